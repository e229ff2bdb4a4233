// The shipped profile data: sources, section values, the two lookup files and the family lists.
#include "orvoextr/stab/profship.h"

#include "orvoextr/stab/profil.h"
#include "orvoextr/stab/stprofil.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

#include <dirent.h>

namespace {

const double pi = 3.14159265358979323846;

// Cuts a row at each comma. There is no quoting and blanks are kept, so a cell can hold no comma,
// and a blank after a number makes toNumber reject it.
std::vector<std::string> splitRow(const std::string &line)
{
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, ','))
        cells.push_back(cell);
    // std::getline yields nothing after a final comma, so the empty last cell is added by hand:
    // "a,b," gives three cells, not two. The exact cell counts in readSource depend on this.
    if (!line.empty() && line.back() == ',')
        cells.emplace_back();
    return cells;
}

// Accepts a cell only when strtod uses it up to its end, so "12x" and an empty cell fail. strtod
// also reads "inf" and "nan" and turns an overflow into infinity; isfinite rejects these. value is
// overwritten even when the result is false.
bool toNumber(const std::string &text, double &value)
{
    char *end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0' && std::isfinite(value);
}

// Takes cm and cm4. zs and ys are the centroid's distances from one edge, h and b the full
// extents, so each axis gets one modulus per edge: iy = 60, zs = 2, h = 8 gives WY = 30 and WY2 =
// 60 / 6 = 10. A distance that is not positive gives 0 instead of a division by zero.
void setModuli(float v[39], double iy, double zs, double h, double iz, double ys, double b)
{
    v[STEEL_PROFILE_IY] = float(iy);
    v[STEEL_PROFILE_IZ] = float(iz);
    v[STEEL_PROFILE_ZS] = float(zs);
    v[STEEL_PROFILE_YS] = float(ys);
    v[STEEL_PROFILE_WY] = zs > 0.0 ? float(iy / zs) : 0.0f;
    v[STEEL_PROFILE_WY2] = h - zs > 0.0 ? float(iy / (h - zs)) : 0.0f;
    v[STEEL_PROFILE_WZ] = ys > 0.0 ? float(iz / ys) : 0.0f;
    v[STEEL_PROFILE_WZ2] = b - ys > 0.0 ? float(iz / (b - ys)) : 0.0f;
}

// A doubly symmetric I section from its dimensions [mm], area [mm2] and moments [mm4]: the
// dimensions, area, centroid and the elastic moduli in cm units.
void setSymmetricI(float v[39], double h, double b, double tw, double tf, double a, double iy,
                   double iz)
{
    v[STEEL_PROFILE_H] = float(h / 10.0);
    v[STEEL_PROFILE_B] = float(b / 10.0);
    v[STEEL_PROFILE_TW] = float(tw / 10.0);
    v[STEEL_PROFILE_TF] = float(tf / 10.0);
    v[STEEL_PROFILE_A] = float(a / 100.0);
    // mm4 become cm4 by 1e4. By symmetry the centroid lies at half the extent, hence the 20: h =
    // 200 mm gives zs = 10 cm within a height of 20 cm.
    setModuli(v, iy / 1e4, h / 20.0, h / 10.0, iz / 1e4, b / 20.0, b / 10.0);
}

// The spandrel of a fillet or a rounded corner (square r x r less a quarter circle): area, its
// centroid's distance r(10 − 3π)/(12 − 3π) from both walls, and its own second moment about the
// centroid (r⁴(1 − 5π/16) about a wall less the parallel-axis part).
struct Spandrel {
    double a, e, i;
};

// For r = 10 the area is 21.46 and the centroid lies 2.23 from both walls. For r = 0 all three
// values are 0, so callers need no special case for sharp corners.
Spandrel spandrel(double r)
{
    const double a = (1.0 - pi / 4.0) * r * r;
    const double e = r * (10.0 - 3.0 * pi) / (12.0 - 3.0 * pi);
    return {a, e, r * r * r * r * (1.0 - 5.0 * pi / 16.0) - a * e * e};
}

// Stores the float's bits lowest byte first whatever the byte order of the machine, so the files
// come out the same everywhere: 1.0f (0x3F800000) becomes 00 00 80 3F.
void put32(unsigned char *p, float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(bits >> (8 * i));
}

// Writes bytes to path + ".tmp"; on failure no temp file is left.
bool writeTemp(const std::string &path, const std::vector<unsigned char> &bytes, std::string &error)
{
    const std::string temp = path + ".tmp";
    FILE *fp = std::fopen(temp.c_str(), "wb");
    bool ok = fp && std::fwrite(bytes.data(), 1, bytes.size(), fp) == bytes.size();
    // fclose stands before ok so that it runs even after a short write. Its own result counts too,
    // because buffered bytes may reach the disk only here and a full disk can show up this late.
    if (fp)
        ok = std::fclose(fp) == 0 && ok;
    if (!ok) {
        std::remove(temp.c_str());
        error = "Die Datei " + path + " kann nicht geschrieben werden.";
    }
    return ok;
}

// Writes the files as one: all are written to temp files first, and only when every one was
// written do they replace the previous files, so a failed run leaves the previous pair as it was.
bool writeFiles(const std::vector<std::pair<std::string, const std::vector<unsigned char> *>> &files,
                std::string &error)
{
    // Counts the temp files that are complete. The one that failed has already been removed by
    // writeTemp and is not counted.
    size_t written = 0;
    while (written < files.size() && writeTemp(files[written].first, *files[written].second, error))
        ++written;
    // Stays 0 when a temp file could not be written. The clean-up loop then covers each temp file
    // of this run, and the comparison at the end reports the failure.
    size_t renamed = 0;
    if (written == files.size()) {
        for (; renamed < files.size(); ++renamed) {
            const std::string &path = files[renamed].first;
            if (std::rename((path + ".tmp").c_str(), path.c_str()) != 0) {
                error = "Die Datei " + path + " kann nicht geschrieben werden.";
                break;
            }
        }
    }
    // The temp files this run wrote and did not put in place.
    for (size_t i = renamed; i < written; ++i)
        std::remove((files[i].first + ".tmp").c_str());
    return renamed == files.size();
}

bool readSource(const std::string &folder, const std::string &file,
                std::vector<SHIPPED_PROFILE> &profiles, std::string &error)
{
    std::ifstream in(folder + "/" + file);
    if (!in) {
        error = "Die Profilquelle " + file + " kann nicht gelesen werden.";
        return false;
    }
    const bool tabulated = file == "tee.csv";
    const bool channels = file == "upn.csv";
    const bool tubes = file == "tubes.csv";
    const bool hollow = file == "hollow.csv";
    const bool angles = file == "angles.csv";
    const bool sloped = file == "din-i.csv";
    const char type = file == "upn.csv" ? 'U' : file == "tee.csv" ? 'T' : tubes ? 'K' : hollow ? 'R'
                      : angles ? 'L' : 'D';
    // 0 means that no "# series," line has been met yet. Data rows are refused until one gives a
    // positive number, which then holds for all rows up to the next such line.
    int series = 0;
    std::vector<double> thicknesses;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // With CR LF line ends the CR would stay in the last cell, and toNumber would reject it.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Must be tested before the comment lines are skipped, as this line starts with '#' as
        // well. The 9 is the length of "# series,".
        if (line.rfind("# series,", 0) == 0)
            series = std::atoi(line.c_str() + 9);
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> cells = splitRow(line);
        std::vector<double> n(cells.size(), 0.0);
        bool ok = series > 0;
        // Tube rows begin with one text cell, the others with two (name and alternative name). n
        // keeps the numbering of cells, so n[i] is the number in column i and the text columns
        // stay 0.
        for (size_t i = tubes ? 1 : 2; i < cells.size(); ++i)
            ok = ok && toNumber(cells[i], n[i]);
        // A "T" row sets the list of wall thicknesses for the "D" rows after it, and a later one
        // replaces it.
        if (tubes && ok && cells[0] == "T") {
            thicknesses.assign(n.begin() + 1, n.end());
            continue;
        }
        if (tubes) {
            // A "D" row holds a diameter and the first and last index into the thickness list,
            // both included and counted from 0. Without an earlier "T" row the list is empty and
            // the upper bound fails. After thicknesses 2.6, 3.2 and 4, the row D,48.3,1,2 gives
            // R48.3X3.2 and R48.3X4.0.
            ok = ok && cells.size() == 4 && cells[0] == "D" && n[2] >= 0 && n[3] >= n[2] &&
                 n[3] < double(thicknesses.size());
            for (int k = ok ? int(n[2]) : 1; ok && k <= int(n[3]); ++k) {
                SHIPPED_PROFILE p{};
                char name[40];
                // One decimal is all the name keeps, so two sizes that differ only beyond it get
                // the same name, which Write_Profile_Files refuses as a duplicate.
                std::snprintf(name, sizeof name, "R%.1fX%.1f", n[1], thicknesses[size_t(k)]);
                p.name = name;
                p.type = 'K';
                p.series = series;
                Round_Tube_Values(n[1], thicknesses[size_t(k)], p.values);
                profiles.push_back(p);
            }
        } else {
            ok = ok && cells.size() == (tabulated ? 13u : hollow ? 5u : sloped ? 8u : channels ? 10u : 7u) &&
                 !cells[0].empty();
            // Columns 2 to 5 must be greater than 0, as far as the row has them, because the
            // formulas divide by some of these dimensions. Columns 6 and 7 may be 0, which stands
            // for a sharp corner where they hold a radius.
            for (size_t i = 2; ok && i < 8 && i < cells.size(); ++i)
                ok = n[i] >= 0.0 && (i > 5 || n[i] > 0.0);
            // Two walls must leave an opening, or the inner rectangle that Hollow_Section_Values
            // subtracts would have no positive size: 100 x 60 with t = 30 is refused.
            ok = ok && (!hollow || 2.0 * n[4] < std::min(n[2], n[3]));
            // The thickness must be less than the shorter leg, otherwise the six corners would no
            // longer outline an angle.
            ok = ok && (!angles || n[4] < std::min(n[2], n[3]));
            if (ok) {
                SHIPPED_PROFILE p{};
                p.name = cells[0];
                p.altName = cells[1];
                p.type = type;
                p.series = series;
                float *v = p.values;
                // Tees are taken from the table, not calculated. Only the lengths in columns 2 to
                // 7 are in mm and divided by 10; area, moments and centroid distances go in
                // undivided, as setModuli expects cm units.
                if (tabulated) {
                    for (int i = 0; i < 4; ++i)
                        v[i] = float(n[size_t(i) + 2] / 10.0);
                    v[STEEL_PROFILE_A] = float(n[8]);
                    v[STEEL_PROFILE_R1] = float(n[6] / 10.0);
                    v[STEEL_PROFILE_R2] = float(n[7] / 10.0);
                    setModuli(v, n[9], n[11], n[2] / 10.0, n[10], n[12], n[3] / 10.0);
                } else if (hollow) {
                    Hollow_Section_Values(n[2], n[3], n[4], v);
                } else if (channels) {
                    Channel_Section_Values(n[2], n[3], n[4], n[5], n[6], n[7], n[8], n[9], v);
                } else if (sloped) {
                    // This source has no slope column, so 14 % applies to all its rows.
                    Sloped_I_Section_Values(n[2], n[3], n[4], n[5], n[6], n[7], 14.0, v);
                } else if (angles) {
                    Angle_Section_Values(n[2], n[3], n[4], n[5], n[6], v);
                } else {
                    Rolled_I_Section_Values(n[2], n[3], n[4], n[5], n[6], v);
                }
                profiles.push_back(p);
            }
        }
        // number also counts blank and comment lines, so it matches the line shown in an editor.
        if (!ok) {
            error = "Fehlerhafte Zeile " + std::to_string(number) + " in der Profilquelle " + file + ".";
            return false;
        }
    }
    return true;
}

} // namespace

// Adds up two flanges, the web and four fillet spandrels in closed form. Because of the double
// symmetry the centroid is known beforehand, and each part needs only its own moment and its
// distance from the centre.
void Rolled_I_Section_Values(double h, double b, double tw, double tf, double r, float v[39])
{
    std::fill(v, v + 39, 0.0f);
    // mm throughout, converted at the end.
    const Spandrel fillet = spandrel(r);
    const double af = fillet.a, ef = fillet.e, ifc = fillet.i;
    const double hw = h - 2.0 * tf;
    const double a = 2.0 * b * tf + hw * tw + 4.0 * af;
    const double zf = h / 2.0 - tf / 2.0;       // flange centre from the centroid
    const double zfil = h / 2.0 - tf - ef;      // fillet centroid from the centroid, along z
    const double yfil = tw / 2.0 + ef;          // and along y
    // Each part adds its own second moment plus area times distance squared. The web is centred on
    // the axis and has no distance term.
    const double iy = 2.0 * (b * tf * tf * tf / 12.0 + b * tf * zf * zf) + tw * hw * hw * hw / 12.0 +
                      4.0 * (ifc + af * zfil * zfil);
    const double iz = 2.0 * tf * b * b * b / 12.0 + hw * tw * tw * tw / 12.0 +
                      4.0 * (ifc + af * yfil * yfil);
    // The first moment of one half, doubled: a flange, half the web with its centroid at hw / 4,
    // and the two fillets on that side.
    const double wply = 2.0 * (b * tf * zf + tw * (hw / 2.0) * (hw / 4.0) + 2.0 * af * zfil);
    const double wplz = 2.0 * (2.0 * tf * (b / 2.0) * (b / 4.0) + hw * (tw / 2.0) * (tw / 4.0) +
                               2.0 * af * yfil);
    // Diameter of the circle that touches the outer flange face and both fillets where web and
    // flange meet. For tw = tf = r = 10 it is (225 + 400 - 100) / 30 = 17.5. It enters the torsion
    // constant to the fourth power as the share of the two junctions.
    const double d = ((r + tw / 2.0) * (r + tw / 2.0) + (r + tf) * (r + tf) - r * r) / (2.0 * r + tf);
    const double it = 2.0 / 3.0 * (b - 0.63 * tf) * tf * tf * tf + hw * tw * tw * tw / 3.0 +
                      2.0 * (tw / tf) * (0.145 + 0.1 * r / tf) * d * d * d * d;
    // Counts the flanges alone: each has tf·b³/12 at (h - tf)/2 from the centre, and two of them
    // squared out give the divisor 24. The result is in mm6, hence 1e6 further down.
    const double iw = tf * b * b * b * (h - tf) * (h - tf) / 24.0;
    setSymmetricI(v, h, b, tw, tf, a, iy, iz);
    v[STEEL_PROFILE_WPLY] = float(wply / 1e3);
    v[STEEL_PROFILE_WPLZ] = float(wplz / 1e3);
    v[STEEL_PROFILE_IT] = float(it / 1e4);
    v[STEEL_PROFILE_IW] = float(iw / 1e6);
    v[STEEL_PROFILE_R1] = float(r / 10.0);
}

namespace {

// A rectangle b x h with its four corners rounded by r (four spandrels taken off): area, I about
// the axis parallel to b, plastic modulus about it.
struct Rounded {
    double a, i, wpl;
};

// h is the side across the bending axis, so callers swap h and b for the other axis. With r = 0
// the plain rectangle remains: h = 10, b = 6 gives area 60, I = 500 and plastic modulus 150.
Rounded roundedRectangle(double h, double b, double r)
{
    const Spandrel s = spandrel(r);
    const double d = h / 2.0 - s.e;
    return {b * h - 4.0 * s.a, b * h * h * h / 12.0 - 4.0 * (s.i + s.a * d * d),
            b * h * h / 4.0 - 4.0 * s.a * d};
}

} // namespace

void Hollow_Section_Values(double h, double b, double t, float v[39])
{
    std::fill(v, v + 39, 0.0f);
    // The corner radii go by wall thickness in three steps, and the limits 6 and 10 belong to the
    // lower step. t = 8 gives 20 outside and 12 inside. The two differ by exactly t in each step,
    // which keeps the wall equally thick round the corner, so both lines must be changed together.
    const double ro = t <= 6.0 ? 2.0 * t : t <= 10.0 ? 2.5 * t : 3.0 * t;
    const double ri = t <= 6.0 ? t : t <= 10.0 ? 1.5 * t : 2.0 * t;
    // The section is the outer rounded rectangle less the inner one. Both share a centre, so
    // areas, moments and plastic moduli can simply be subtracted.
    const Rounded oy = roundedRectangle(h, b, ro), iy = roundedRectangle(h - 2 * t, b - 2 * t, ri);
    const Rounded oz = roundedRectangle(b, h, ro), iz = roundedRectangle(b - 2 * t, h - 2 * t, ri);
    // Torsion works on the middle line of the wall: rc is its corner radius, p its length and am
    // the area it encloses. Each rounded corner shortens the line by rc·(2 - π/2), four of them by
    // 2·rc·(4 - π).
    const double rc = (ro + ri) / 2.0;
    const double p = 2.0 * (b - t) + 2.0 * (h - t) - 2.0 * rc * (4.0 - pi);
    const double am = (b - t) * (h - t) - rc * rc * (4.0 - pi);
    const double k = 2.0 * am * t / p;
    v[STEEL_PROFILE_H] = float(h / 10.0);
    v[STEEL_PROFILE_B] = float(b / 10.0);
    v[STEEL_PROFILE_TW] = v[STEEL_PROFILE_TF] = float(t / 10.0);
    v[STEEL_PROFILE_A] = float((oy.a - iy.a) / 100.0);
    setModuli(v, (oy.i - iy.i) / 1e4, h / 20.0, h / 10.0, (oz.i - iz.i) / 1e4, b / 20.0, b / 10.0);
    v[STEEL_PROFILE_WPLY] = float((oy.wpl - iy.wpl) / 1e3);
    v[STEEL_PROFILE_WPLZ] = float((oz.wpl - iz.wpl) / 1e3);
    // The open-strip part t³·p/3 plus the closed-cell part, which with k inserted is 4·am²·t/p.
    v[STEEL_PROFILE_IT] = float((t * t * t * p / 3.0 + 2.0 * k * am) / 1e4);
    v[STEEL_PROFILE_R1] = float(ro / 10.0);
    v[STEEL_PROFILE_R2] = float(ri / 10.0);
}

namespace {

using Outline = std::vector<std::pair<double, double>>;

// A polygon with some corners rounded: each rounded corner becomes an arc of 64 chords tangent
// to both edges (centre on the corner's bisector at r / sin(φ/2)).
Outline roundedPolygon(const Outline &corners, const std::vector<double> &radii)
{
    Outline out;
    const size_t n = corners.size();
    for (size_t i = 0; i < n; ++i) {
        const auto &v = corners[i], &prev = corners[(i + n - 1) % n], &next = corners[(i + 1) % n];
        const double r = radii[i];
        if (r <= 0.0) {
            out.push_back(v);
            continue;
        }
        // Unit vectors along the edge into the corner and the edge out of it. Neighbouring corners
        // must not coincide and a rounded corner must not be straight, or the divisions by these
        // lengths would be by zero.
        double d1y = v.first - prev.first, d1z = v.second - prev.second;
        double d2y = next.first - v.first, d2z = next.second - v.second;
        const double l1 = std::hypot(d1y, d1z), l2 = std::hypot(d2y, d2z);
        d1y /= l1, d1z /= l1, d2y /= l2, d2z /= l2;
        // The angle between the two edges. The clamp is needed because rounding can push the
        // product slightly past 1, where acos gives NaN.
        const double phi = std::acos(std::clamp(-(d1y * d2y + d1z * d2z), -1.0, 1.0));
        double by = d2y - d1y, bz = d2z - d1z;
        const double lb = std::hypot(by, bz);
        by /= lb, bz /= lb;
        // tangent is the distance from the corner to where the arc begins and ends, centre the
        // distance to its middle point. At a right angle these are r and 1.414·r.
        const double tangent = r / std::tan(phi / 2.0), centre = r / std::sin(phi / 2.0);
        const double cy = v.first + by * centre, cz = v.second + bz * centre;
        const double a1 = std::atan2(v.second - tangent * d1z - cz, v.first - tangent * d1y - cy);
        const double a2 = std::atan2(v.second + tangent * d2z - cz, v.first + tangent * d2y - cy);
        // Brings the difference into -π to π, so the arc takes the short way even when the two
        // angles lie on either side of atan2's jump. The sign lets the same code round outward and
        // inward corners in either orientation.
        const double turn = std::remainder(a2 - a1, 2.0 * pi);
        for (int k = 0; k <= 64; ++k)
            out.emplace_back(cy + r * std::cos(a1 + turn * k / 64), cz + r * std::sin(a1 + turn * k / 64));
    }
    return out;
}

// Area, centroid and second moments about the centroid (iyy about the y axis, from z) of a
// simple polygon by Green's theorem; the sign of the area follows the orientation.
struct OutlineValues {
    double a, ys, zs, iyy, izz, iyz;
};

// Sums one term per edge, the last point joining the first. The area and all moments carry the
// sign of the orientation, the centroid does not, since the sign cancels. The rectangle (0,0),
// (2,0), (2,3), (0,3) gives area 6, centroid (1, 1.5) and iyy = 18 - 6·1.5² = 4.5.
OutlineValues outlineValues(const Outline &p)
{
    double a = 0, sy = 0, sz = 0, iyy = 0, izz = 0, iyz = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const double y0 = p[i].first, z0 = p[i].second;
        const double y1 = p[(i + 1) % p.size()].first, z1 = p[(i + 1) % p.size()].second;
        const double c = y0 * z1 - y1 * z0;
        a += c / 2.0;
        sy += (y0 + y1) * c / 6.0;
        sz += (z0 + z1) * c / 6.0;
        iyy += (z0 * z0 + z0 * z1 + z1 * z1) * c / 12.0;
        izz += (y0 * y0 + y0 * y1 + y1 * y1) * c / 12.0;
        iyz += (y0 * z1 + 2.0 * y0 * z0 + 2.0 * y1 * z1 + y1 * z0) * c / 24.0;
    }
    // An empty outline, as clipBelow returns when nothing lies below the limit, ends here instead
    // of dividing by zero.
    if (a == 0.0)
        return {0, 0, 0, 0, 0, 0};
    const double ys = sy / a, zs = sz / a;
    return {a, ys, zs, iyy - a * zs * zs, izz - a * ys * ys, iyz - a * ys * zs};
}

// The part of the polygon on the side coordinate < limit (coordinate 0: y, 1: z).
Outline clipBelow(const Outline &p, int coordinate, double limit)
{
    Outline out;
    auto c = [coordinate](const std::pair<double, double> &q) { return coordinate ? q.second : q.first; };
    for (size_t i = 0; i < p.size(); ++i) {
        const auto &a = p[i], &b = p[(i + 1) % p.size()];
        const bool ina = c(a) < limit, inb = c(b) < limit;
        if (ina)
            out.push_back(a);
        // Ends on different sides imply different coordinates, so the division is sound. If the
        // cut splits the outline into pieces, they stay joined by edges running along the limit
        // line; these enclose no area and leave the sums right.
        if (ina != inb) {
            const double f = (limit - c(a)) / (c(b) - c(a));
            out.emplace_back(a.first + f * (b.first - a.first), a.second + f * (b.second - a.second));
        }
    }
    return out;
}

// Plastic modulus of a section symmetric to the line coordinate = mid: twice the first moment
// of the half before it about it.
double symmetricPlasticModulus(const Outline &p, int coordinate, double mid)
{
    const OutlineValues half = outlineValues(clipBelow(p, coordinate, mid));
    return 2.0 * std::fabs(half.a) * std::fabs(mid - (coordinate ? half.zs : half.ys));
}

// Plastic modulus about the equal-area line coordinate = m between lo and hi (bisection): the
// first moments of the two parts about it.
double equalAreaPlasticModulus(const Outline &p, int coordinate, double lo, double hi)
{
    const double total = std::fabs(outlineValues(p).a);
    // The line sought stays between lo and hi: the area below lo is less than half, that below hi
    // at least half. Sixty halvings take the interval to the limit of double precision.
    for (int step = 0; step < 60; ++step) {
        const double m = (lo + hi) / 2.0;
        (std::fabs(outlineValues(clipBelow(p, coordinate, m)).a) < total / 2.0 ? lo : hi) = m;
    }
    const double m = (lo + hi) / 2.0;
    const OutlineValues below = outlineValues(clipBelow(p, coordinate, m));
    const double cBelow = coordinate ? below.zs : below.ys;
    // The part beyond the line: the rest of the first moment about the line.
    const OutlineValues all = outlineValues(p);
    const double cAll = coordinate ? all.zs : all.ys;
    const double aBelow = std::fabs(below.a), aAll = std::fabs(all.a);
    // The first moment of the whole about the line is the sum of both parts, so the upper part
    // follows without a second clip. For a strip of length 4 and width 1 cut at 2, it is 0 -
    // 2·(-1) = 2, and the result is 2 + 2 = 4.
    const double sAbove = aAll * (cAll - m) - aBelow * (cBelow - m);
    return aBelow * std::fabs(m - cBelow) + std::fabs(sAbove);
}

} // namespace

void Angle_Section_Values(double h, double b, double t, double r1, double r2, float v[39])
{
    std::fill(v, v + 39, 0.0f);
    // In the catalogue's place: y across (the vertical leg at y = b), z down (the horizontal leg
    // at z = h).
    const Outline outline = roundedPolygon(
        {{b, h}, {0, h}, {0, h - t}, {b - t, h - t}, {b - t, 0}, {b, 0}}, {0, 0, r2, r1, r2, 0});
    const OutlineValues o = outlineValues(outline);
    const double a = std::fabs(o.a), ys = o.ys, zs = o.zs;
    // The sign of iyz says which way the axes turn, so fabs would lose it. It is corrected by the
    // orientation of the outline instead.
    const double iyy = std::fabs(o.iyy), izz = std::fabs(o.izz), iyz = o.a < 0 ? -o.iyz : o.iyz;
    // Angle from the y axis to the axis of the greater moment, which is why i1 = m + r belongs to
    // it. atan2 copes with equal legs, where iyy - izz is 0: iyz is negative in this position, so
    // alpha is 45° and its tangent 1.
    const double alpha = std::atan2(-2.0 * iyz, iyy - izz) / 2.0;
    const double m = (iyy + izz) / 2.0, r = std::sqrt((iyy - izz) * (iyy - izz) / 4.0 + iyz * iyz);
    // Greatest distances from the centroid in the turned axes. Starting from 0 is right because
    // the outline reaches to both sides of its centroid, so the minima end up negative and the
    // maxima positive.
    double uMin = 0, uMax = 0, vMin = 0, vMax = 0;
    for (const auto &p : outline) {
        const double u = (p.first - ys) * std::cos(alpha) + (p.second - zs) * std::sin(alpha);
        const double w = (p.second - zs) * std::cos(alpha) - (p.first - ys) * std::sin(alpha);
        uMin = std::min(uMin, u), uMax = std::max(uMax, u), vMin = std::min(vMin, w), vMax = std::max(vMax, w);
    }
    const double i1 = m + r, i2 = m - r;
    v[STEEL_PROFILE_H] = float(h / 10.0);
    v[STEEL_PROFILE_B] = float(b / 10.0);
    v[STEEL_PROFILE_TW] = v[STEEL_PROFILE_TF] = float(t / 10.0);
    v[STEEL_PROFILE_A] = float(a / 100.0);
    v[STEEL_PROFILE_ZS] = float(zs / 10.0);
    v[STEEL_PROFILE_YS] = float(ys / 10.0);
    v[STEEL_PROFILE_TAN_ALPHA] = float(std::tan(alpha));
    v[STEEL_PROFILE_IY] = float(i1 / 1e4);
    v[STEEL_PROFILE_IZ] = float(i2 / 1e4);
    // Moments and moduli refer to the turned principal axes, whereas ZS and YS above are measured
    // along the legs. setModuli, which divides by those distances, therefore cannot be used here.
    v[STEEL_PROFILE_WY] = float(i1 / vMax / 1e3);
    v[STEEL_PROFILE_WY2] = float(i1 / -vMin / 1e3);
    v[STEEL_PROFILE_WZ] = float(i2 / uMax / 1e3);
    v[STEEL_PROFILE_WZ2] = float(i2 / -uMin / 1e3);
    // Plate formula of the angle: a·D⁴ + ((h − t − 0.315·t)·t³ + (b − 0.315·t)·t³)/3 with the
    // junction factor a = 0.076 and D = 2·(2t − √2·t).
    const double d = 2.0 * (2.0 * t - std::sqrt(2.0 * t * t));
    v[STEEL_PROFILE_IT] = float((0.076 * d * d * d * d + ((h - 1.315 * t) + (b - 0.315 * t)) * t * t * t / 3.0) / 1e4);
    v[STEEL_PROFILE_R1] = float(r1 / 10.0);
    v[STEEL_PROFILE_R2] = float(r2 / 10.0);
}

void Channel_Section_Values(double h, double b, double tw, double tf, double r1, double r2,
                            double slope, double reference, float v[39])
{
    // Clears all 39 values, because entries not set below, IT and IW among them, are written to
    // the files as they stand.
    std::fill(v, v + 39, 0.0f);
    // The web at y = 0 .. tw, the flanges towards y = b; tf is the thickness at `reference` from
    // the tip, the inner faces falling by slope % towards the tips.
    const double k = slope / 100.0;
    // The thickness runs in a straight line from tip to web. For b = 100, tw = tf = 10, slope 8
    // and reference 50 the tip has 10 - 4 = 6 and the web face 10 + 0.08·40 = 13.2. Slope 0 gives
    // parallel flanges.
    const double tTip = tf - k * reference, tWeb = tf + k * (b - tw - reference);
    const Outline outline = roundedPolygon(
        {{0, 0}, {b, 0}, {b, tTip}, {tw, tWeb}, {tw, h - tWeb}, {b, h - tTip}, {b, h}, {0, h}},
        {0, 0, r2, r1, r1, r2, 0, 0});
    const OutlineValues o = outlineValues(outline);
    v[STEEL_PROFILE_H] = float(h / 10.0);
    v[STEEL_PROFILE_B] = float(b / 10.0);
    v[STEEL_PROFILE_TW] = float(tw / 10.0);
    v[STEEL_PROFILE_TF] = float(tf / 10.0);
    v[STEEL_PROFILE_A] = float(std::fabs(o.a) / 100.0);
    // ys is measured from the outer web face at y = 0, so WZ belongs to the back of the web and
    // WZ2 to the flange tips.
    setModuli(v, std::fabs(o.iyy) / 1e4, h / 20.0, h / 10.0, std::fabs(o.izz) / 1e4, o.ys / 10.0, b / 10.0);
    v[STEEL_PROFILE_WPLY] = float(symmetricPlasticModulus(outline, 1, h / 2.0) / 1e3);
    // The channel has no symmetry in y, so the dividing line must be searched for between 0 and b.
    v[STEEL_PROFILE_WPLZ] = float(equalAreaPlasticModulus(outline, 0, 0.0, b) / 1e3);
    v[STEEL_PROFILE_R1] = float(r1 / 10.0);
    v[STEEL_PROFILE_R2] = float(r2 / 10.0);
    v[STEEL_PROFILE_SLOPE] = float(slope);
}

void Sloped_I_Section_Values(double h, double b, double tw, double tf, double r1, double r2,
                             double slope, float v[39])
{
    std::fill(v, v + 39, 0.0f);
    // The inner flange faces fall by slope % towards the tips; tf is the thickness a quarter of
    // the width from the tip.
    const double k = slope / 100.0, reach = (b - tw) / 2.0;
    // For b = 100, tw = tf = 10 and slope 14 the tip has 10 - 3.5 = 6.5 and the web face 10 +
    // 0.14·(45 - 25) = 12.8.
    const double tTip = tf - k * b / 4.0, tWeb = tf + k * (reach - b / 4.0);
    const double yr = b / 2.0 + tw / 2.0, yl = b / 2.0 - tw / 2.0;
    const Outline outline = roundedPolygon(
        {{0, 0}, {b, 0}, {b, tTip}, {yr, tWeb}, {yr, h - tWeb}, {b, h - tTip}, {b, h}, {0, h},
         {0, h - tTip}, {yl, h - tWeb}, {yl, tWeb}, {0, tTip}},
        {0, 0, r2, r1, r1, r2, 0, 0, r2, r1, r1, r2});
    const OutlineValues o = outlineValues(outline);
    const double a = std::fabs(o.a), iy = std::fabs(o.iyy), iz = std::fabs(o.izz);
    setSymmetricI(v, h, b, tw, tf, a, iy, iz);
    v[STEEL_PROFILE_WPLY] = float(symmetricPlasticModulus(outline, 1, h / 2.0) / 1e3);
    v[STEEL_PROFILE_WPLZ] = float(symmetricPlasticModulus(outline, 0, b / 2.0) / 1e3);
    v[STEEL_PROFILE_R1] = float(r1 / 10.0);
    v[STEEL_PROFILE_R2] = float(r2 / 10.0);
    v[STEEL_PROFILE_SLOPE] = float(slope);
}

void Round_Tube_Values(double d, double t, float v[39])
{
    std::fill(v, v + 39, 0.0f);
    // Works in cm from here on, so the results need no further conversion: d = 100, t = 5 gives
    // diameters 10 and 9 and an area of 14.92 cm2.
    const double dc = d / 10.0, tc = t / 10.0, di = dc - 2.0 * tc;
    const double i = pi * (dc * dc * dc * dc - di * di * di * di) / 64.0;
    v[STEEL_PROFILE_H] = float(dc);
    v[STEEL_PROFILE_B] = float(dc);
    v[STEEL_PROFILE_TW] = float(tc);
    v[STEEL_PROFILE_A] = float(pi * (dc * dc - di * di) / 4.0);
    setModuli(v, i, dc / 2.0, dc, i, dc / 2.0, dc);
    v[STEEL_PROFILE_WPLY] = v[STEEL_PROFILE_WPLZ] = float((dc * dc * dc - di * di * di) / 6.0);
    // For a circular ring the torsion constant is the polar moment, the sum of the two equal
    // bending moments.
    v[STEEL_PROFILE_IT] = float(2.0 * i);
}

bool Read_Profile_Sources(const std::string &folder, std::vector<SHIPPED_PROFILE> &profiles,
                          std::string &error)
{
    DIR *dir = opendir(folder.c_str());
    if (!dir) {
        error = "Der Ordner der Profilquellen " + folder + " fehlt.";
        return false;
    }
    std::vector<std::string> files;
    while (const dirent *e = readdir(dir)) {
        const std::string name = e->d_name;
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".csv") == 0)
            files.push_back(name);
    }
    closedir(dir);
    // readdir promises no order. Sorting fixes the order of the list and which faulty file is
    // reported first.
    std::sort(files.begin(), files.end());
    for (const std::string &file : files)
        if (!readSource(folder, file, profiles, error))
            return false;
    return true;
}

// Builds all three files in memory and touches the disk only at the end, so a refused name leaves
// the existing files alone.
bool Write_Profile_Files(const std::vector<SHIPPED_PROFILE> &profiles, const std::string &folder,
                         std::string &error)
{
    std::vector<const SHIPPED_PROFILE *> sorted;
    for (const SHIPPED_PROFILE &p : profiles)
        sorted.push_back(&p);
    // Upper-case names without blanks: byte order is also the order without regard to case.
    std::sort(sorted.begin(), sorted.end(),
              [](const SHIPPED_PROFILE *a, const SHIPPED_PROFILE *b) { return a->name < b->name; });
    for (size_t i = 1; i < sorted.size(); ++i)
        if (sorted[i]->name == sorted[i - 1]->name) {
            error = "Der Profilname " + sorted[i]->name + " kommt mehrfach vor.";
            return false;
        }
    // The position of the type letter is the code stored in each catalogue record (D = 0, U = 1, T
    // = 2), so the order must not change. p.type must be one of these letters, as the strchr
    // result is used unchecked.
    const char letters[] = "DUTLRKZEFO";
    std::vector<unsigned char> catalogue;
    struct TableRow {
        std::string name;
        const SHIPPED_PROFILE *p;
    };
    std::vector<TableRow> table;
    for (size_t i = 0; i < sorted.size(); ++i) {
        const SHIPPED_PROFILE &p = *sorted[i];
        // The names lie in bytes 5 to 43, ahead of the values at 44, which leaves 39 bytes for
        // both. The limit of 15 keeps at least one blank in the 16-byte name field of PROFIL.
        if (p.name.size() + p.altName.size() > 39 || p.name.size() > 15 || p.altName.size() > 15) {
            error = "Der Profilname " + p.name + " ist zu lang.";
            return false;
        }
        unsigned char rec[STEEL_PROFILE_RECORD_SIZE] = {0};
        const int code = int(std::strchr(letters, p.type) - letters);
        const int n = int(i % 8);  // rotation of the name bytes, varying per record
        rec[0] = static_cast<unsigned char>(code << 4 | n);
        rec[1] = static_cast<unsigned char>(p.name.size());
        rec[2] = static_cast<unsigned char>(p.altName.size());
        rec[3] = static_cast<unsigned char>(p.series);
        const std::string names = p.name + p.altName;
        for (size_t k = 0; k < names.size(); ++k) {
            const unsigned c = static_cast<unsigned char>(names[k]);
            // Turns the byte left by n bits; 'H' (0x48) becomes 0x90 for n = 1 and 0x21 for n = 2.
            // A reader needs n from the low half of byte 0 to turn it back.
            rec[5 + k] = static_cast<unsigned char>((c << n | c >> (8 - n)) & 0xff);
        }
        for (int k = 0; k < STEEL_PROFILE_VALUES; ++k) {
            // A copy, because the changes below apply to the catalogue alone; PROFIL further down
            // takes the same p.values unchanged.
            float value = p.values[k];
            if (k == 12 || k == 13)
                value *= 10.0f;
            else if (k == STEEL_PROFILE_B && p.type == 'Z')
                value = (value + p.values[STEEL_PROFILE_TW]) / 2.0f;
            put32(rec + 44 + 4 * k, value);
        }
        catalogue.insert(catalogue.end(), rec, rec + sizeof rec);
        // Either name gets a row of its own with the same values, so the profile can be found
        // under both.
        table.push_back({p.name, &p});
        if (!p.altName.empty())
            table.push_back({p.altName, &p});
    }
    // Sorted afresh, since the alternative names fall in between the others. The check below also
    // catches an alternative name equal to another profile's name.
    std::sort(table.begin(), table.end(),
              [](const TableRow &a, const TableRow &b) { return a.name < b.name; });
    std::vector<unsigned char> profil;
    std::vector<std::pair<std::string, char>> listed;
    for (size_t i = 0; i < table.size(); ++i) {
        if (i > 0 && table[i].name == table[i - 1].name) {
            error = "Der Profilname " + table[i].name + " kommt mehrfach vor.";
            return false;
        }
        unsigned char rec[160];
        std::memset(rec, ' ', 16);
        std::memcpy(rec, table[i].name.data(), table[i].name.size());
        // P0..P8 = values 0..8, P9..P23 = 10..24, P24..P26 = 25..27, P27 = 29, P29..P33 = 30..34.
        const float *v = table[i].p->values;
        // P28 and P34 are not assigned below and stay 0; values 9, 28 and those from 35 on are not
        // carried over. The record adds up to 16 + 35·4 + 4 = 160 bytes.
        float pv[35] = {0};
        for (int k = 0; k <= 8; ++k)
            pv[k] = v[k];
        for (int k = 9; k <= 26; ++k)
            pv[k] = v[k + 1];
        pv[27] = v[29];
        for (int k = 29; k <= 33; ++k)
            pv[k] = v[k + 1];
        for (int k = 0; k < 35; ++k)
            put32(rec + 16 + 4 * k, pv[k]);
        rec[156] = 'S';
        rec[157] = ' ';
        rec[158] = ' ';
        rec[159] = static_cast<unsigned char>(table[i].p->type);
        profil.insert(profil.end(), rec, rec + sizeof rec);
        listed.emplace_back(table[i].name, table[i].p->type);
    }
    const std::string text = Profile_Family_List_Text(listed);
    const std::vector<unsigned char> lists(text.begin(), text.end());
    return writeFiles({{folder + "/Steelcat.bin", &catalogue},
                       {folder + "/PROFIL", &profil},
                       {folder + "/" PROFILE_FAMILY_LIST_FILE, &lists}},
                      error);
}
