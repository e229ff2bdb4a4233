// Section values of member sections given by a few dimensions.
#include "orvoextr/stab/secvalues.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace {

const double pi = 3.14159265358979323846;

// One rectangular plate: area and centre; width along y, height along z.
struct Plate {
    double w, h, y, z;
};

} // namespace

double Calc_Rect_Torsion(double *it, double a, double b)
{
    // The negated comparisons also catch NaN, which a plain a <= 0 would let through into the
    // series.
    if (!(a > 0.0) || !(b > 0.0)) {
        *it = 0.0;
        return 0.0;
    }
    // Sorting the sides makes the result independent of the order of a and b; the series needs the
    // ratio c/d >= 1.
    const double c = std::max(a, b), d = std::min(a, b);
    double s1 = 0.0, s2 = 0.0;
    // The fifth power governs the exit: 1/9⁵ is about 1.7e-5 and 1/11⁵ about 6.2e-6, so the loop
    // leaves at i = 11 with that term already added. A unit square gives I_t of about 0.141 and a
    // torsion modulus of about 0.208.
    for (int i = 1; i <= 29; i += 2) {
        const double x = i * pi * c / (2.0 * d);
        const double t1 = std::tanh(x) / std::pow(i, 5);
        const double t2 = 1.0 / (double(i) * i * std::cosh(x));
        s1 += t1;
        s2 += t2;
        if (std::fabs(t1) < 1e-5 && t2 < 1e-5)
            break;
    }
    *it = c * d * d * d / 3.0 * (1.0 - 0.6274106194662502 * (d / c) * s1);
    return *it / (d * (1.0 - 0.8105694691387022 * s2));
}

// Each dimension branch sets only area, inertias, edge distances and width in local variables; the
// common tail derives the moduli and fills the places. The result is 0 in every case, so it says
// nothing about success.
int Calc_Section_Values(int kind, const float *s, double *values, int n)
{
    if (n < 1 || !values)
        return 0;
    double r[17] = {0};
    if (!s) {
        // Nothing to compute from: zeros as far as n reaches.
    } else if (kind == 1 || kind == 2 || kind == 3 || kind == 4 || kind == 99) {
        double a = 0, iy = 0, iz = 0, it = 0, wt = 0, e1 = 0, e2 = 0, e3 = 0, e4 = 0, w = 0, az = 0,
               ay = 0, zs = 0, height = 0;
        if (kind == 1) {
            const double b = s[0], h = s[1];
            a = b * h;
            iy = h * h * a / 12.0;
            iz = b * b * a / 12.0;
            wt = Calc_Rect_Torsion(&it, b, h);
            // e1 is the positive and e2 the negative edge distance, which gives the moduli in
            // places 2 and 3 opposite signs. For b = 10, h = 20: I_y = 6666.7 and the moduli are
            // 666.7 and -666.7.
            e1 = h / 2.0;
            e2 = -h / 2.0;
            w = b;
            az = ay = 2.0 * a / 3.0;
            zs = h / 2.0;
            height = h;
        } else if (kind == 2) {
            const double a1 = s[0] * s[3], a2 = s[1] * s[2];
            a = a1 + a2;
            height = s[1] + s[3];
            // Measured from the free end of the web. Web 10 x 20 and flange 30 x 10 give (300·25 +
            // 200·10)/500 = 19, hence e1 = 30 - 19 = 11 to the flange face and e2 = -19.
            zs = a != 0.0 ? (a2 * (s[3] + s[1] / 2.0) + a1 * s[3] / 2.0) / a : 0.0;
            const double d2 = zs - s[3] - s[1] / 2.0, d1 = zs - s[3] / 2.0;
            iy = a2 * (d2 * d2 + s[1] * s[1] / 12.0) + a1 * (d1 * d1 + s[3] * s[3] / 12.0);
            iz = (a1 * s[0] * s[0] + a2 * s[2] * s[2]) / 12.0;
            // Torsion comes from the web strip over the full height alone; the flange overhangs
            // are not counted.
            wt = Calc_Rect_Torsion(&it, height, s[0]);
            w = std::max<double>(s[0], s[2]);
            e1 = height - zs;
            e2 = -zs;
            const double sx = a != 0.0 ? (s[1] * a2 + (2.0 * s[1] + s[3]) * a1) / (2.0 * a) : 0.0;
            az = sx != 0.0 ? 2.0 * iy / (sx * sx) : 0.0;
            ay = 2.0 * a / 3.0;
        } else if (kind == 3) {
            const double a1 = s[1] * s[0], a2 = s[2] * s[3], a3 = s[4] * s[5];
            // Plate centres measured from the outer face of the bottom plate, so zs, and with it
            // e1, is the centroid's distance from that face.
            const double c1 = s[0] / 2.0 + s[2] + s[4], c2 = s[2] / 2.0 + s[4], c3 = s[4] / 2.0;
            a = a1 + a2 + a3;
            height = s[2] + s[0] + s[4];
            zs = a != 0.0 ? (a1 * c1 + a2 * c2 + a3 * c3) / a : 0.0;
            iy = a1 * ((zs - c1) * (zs - c1) + s[0] * s[0] / 12.0) +
                 a2 * ((zs - c2) * (zs - c2) + s[2] * s[2] / 12.0) +
                 a3 * ((zs - c3) * (zs - c3) + s[4] * s[4] / 12.0);
            // The plates are centred on one another, so I_z needs no shift terms.
            iz = (a1 * s[1] * s[1] + a2 * s[3] * s[3] + a3 * s[5] * s[5]) / 12.0;
            wt = Calc_Rect_Torsion(&it, s[3], height);
            w = std::max({double(s[1]), double(s[3]), double(s[5])});
            e1 = zs;
            e2 = zs - height;
            // sx is the centroid's height above the top of the bottom plate, and den is twice the
            // static moment below the centroid divided by the web thickness. Flanges 10 x 1 and
            // web 18 x 1 give sx = 9, den = 81 + 10·19 = 271 and, with I_y = 2292.7, a shear area
            // of 16.9.
            const double sx = a != 0.0 ? (s[2] * a2 - s[4] * a3 + (2.0 * s[2] + s[0]) * a1) / (2.0 * a) : 0.0;
            const double den = sx * sx + (a2 != 0.0 ? a3 / a2 : 0.0) * s[2] * (2.0 * sx + s[4]);
            az = den != 0.0 ? 2.0 * iy / den : 0.0;
            ay = 2.0 * a / 3.0;
        } else if (kind == 4) {
            const double ro = s[0] / 2.0, ri = s[1] > 0.0f ? s[1] / 2.0 : 0.0;
            a = pi * (ro * ro - ri * ri);
            iy = iz = pi / 4.0 * (ro * ro * ro * ro - ri * ri * ri * ri);
            // For a circular section the polar moment is the torsion constant, so it is twice I_y.
            it = 2.0 * iy;
            wt = ro != 0.0 ? it / ro : 0.0;
            e1 = ro;
            e2 = -ro;
            w = s[0];
            az = ay = (s[1] <= 0.0f ? 0.75 : 0.5) * a;
            zs = ro;
            height = s[0];
        } else {
            // The factors turn m², m⁴ and m into cm², cm⁴ and cm. No torsion modulus is formed for
            // given values, so place 1 stays 0.
            a = s[0] * 1e4;
            iy = s[1] * 1e8;
            iz = s[2] * 1e8;
            it = s[3] * 1e8;
            const double b = s[4] * 100.0, h = s[5] * 100.0;
            // The edge distance is worked back from the given modulus so that the common tail
            // returns that modulus. I_y = 2000 cm⁴ with W = 2e-4 m³ gives e1 = 10 cm and again 200
            // cm³. The sign of the input is ignored; without a modulus half the depth or width is
            // used.
            e1 = s[9] != 0.0f ? std::fabs(iy * 1e-6 / s[9]) : h / 2.0;
            e2 = s[10] != 0.0f ? -std::fabs(iy * 1e-6 / s[10]) : -h / 2.0;
            e3 = s[11] != 0.0f ? std::fabs(iz * 1e-6 / s[11]) : b / 2.0;
            e4 = s[12] != 0.0f ? -std::fabs(iz * 1e-6 / s[12]) : -b / 2.0;
            w = b;
            az = ay = 2.0 * a / 3.0;
            zs = h / 2.0;
            height = h;
        }
        // Kind 99 has set e3 and e4 from its own moduli; the other kinds are symmetric about z and
        // use half the width.
        if (kind != 99) {
            e3 = w / 2.0;
            e4 = -w / 2.0;
        }
        r[0] = a;
        r[1] = wt;
        r[2] = e1 != 0.0 ? iy / e1 : 0.0;
        r[3] = e2 != 0.0 ? iy / e2 : 0.0;
        r[4] = e3 != 0.0 ? iz / e3 : 0.0;
        r[5] = e4 != 0.0 ? iz / e4 : 0.0;
        r[6] = az;
        r[7] = ay;
        r[8] = iy;
        r[9] = iz;
        r[10] = it;
        r[12] = zs;
        r[13] = -w / 2.0;
        r[14] = w / 2.0;
        r[16] = height;
    } else {
        // Other kinds bring only an area and two moduli, converted from m² and m³ to cm units.
        // Input 3 goes to place 2 and input 2 to place 3; the remaining places stay 0.
        r[0] = s[0] * 1e4;
        r[2] = s[3] * 1e6;
        r[3] = s[2] * 1e6;
    }
    // Places 10 to 16 are overwritten by the copy below, so the zeros last only from place 17 on.
    if (n > 17)
        std::fill(values + 10, values + n, 0.0);
    std::copy(r, r + std::min(n, 17), values);
    return 0;
}

int Calc_Profile_Section_Values(int type, const float *d, int request, PROFILE_SECTION_VALUES *out)
{
    if (!out)
        return 0;
    // Cleared before the input is checked, so a refused call leaves a zeroed record and flags
    // shows which parts were computed.
    std::memset(out, 0, sizeof *out);
    const bool known = type == 1 || type == 2 || type == 3 || type == 4 || type == 5 ||
                       type == 6 || type == 7 || type == 13;
    if (!d || !known)
        return 0;
    // Four floats are read for every type, even the round tube; type 13 needs six. The names fit
    // types 1, 2, 3, 5 and 6 only, so the other types read d again under their own meaning.
    const double h = d[0], b = d[1], tw = d[2], tf = d[3];
    if (request & SECTION_BASIC_VALUES) {
        // Outer box minus inner box. The section is symmetric about both axes, so centroid offsets
        // and angle stay 0 and the minus moduli are the negated plus ones. A 20 x 10 box with 1 cm
        // walls has A = 200 - 18·8 = 56.
        if (type == 4) {
            // Single precision, as the tables of hollow sections.
            const float hf = d[0], bf = d[1], hi = hf - 2.0f * d[3], bi = bf - 2.0f * d[2];
            const float a = hf * bf - hi * bi;
            const float iy = (hf * hf * hf * bf - hi * hi * hi * bi) / 12.0f;
            const float iz = (bf * bf * hf * bf - bi * bi * hi * bi) / 12.0f;
            out->b = bf;
            out->h = hf;
            out->a = a;
            out->i1 = iy;
            out->i2 = iz;
            out->w1Plus = hf != 0.0f ? iy / (hf / 2.0f) : 0.0f;
            out->w1Minus = -out->w1Plus;
            out->w2Plus = bf != 0.0f ? iz / (bf / 2.0f) : 0.0f;
            out->w2Minus = -out->w2Plus;
        } else if (type == 7) {
            // r2 and ri are the squares of the outer and inner radius: D = 10, t = 1 gives 25 and
            // 16, A = 28.27 and I = 28.27·41/4 = 289.8.
            const float r2 = d[0] * d[0] / 4.0f, ri = (d[0] - 2.0f * d[2]) * (d[0] - 2.0f * d[2]) / 4.0f;
            const float a = float(pi) * (r2 - ri);
            const float i = a * (r2 + ri) / 4.0f;
            out->b = out->h = d[0];
            out->a = a;
            out->i1 = out->i2 = i;
            out->w1Plus = out->w2Plus = d[0] != 0.0f ? 2.0f * i / d[0] : 0.0f;
            out->w1Minus = out->w2Minus = -out->w1Plus;
        } else {
            // Open profiles are split into rectangles that do not overlap. A filled corner list
            // also marks the types whose principal axes may be rotated.
            std::vector<Plate> plates;
            std::vector<std::pair<double, double>> corners;
            double width = b, height = h;
            switch (type) {
            case 1:
                plates = std::vector<Plate>{{b, tf, 0, -(h - tf) / 2}, {b, tf, 0, (h - tf) / 2}, {tw, h - 2 * tf, 0, 0}};
                break;
            case 2:
                plates = std::vector<Plate>{{b, tf, 0, -(h - tf) / 2}, {tw, h - tf, 0, tf / 2}};
                break;
            case 3:
                plates = std::vector<Plate>{{b, tf, 0, -(h - tf) / 2}, {b, tf, 0, (h - tf) / 2},
                          {tw, h - 2 * tf, (b - tw) / 2, 0}};
                break;
            case 5:
                // The upright leg takes the full height and the lower leg only b - tw, so the
                // corner square is counted once.
                plates = std::vector<Plate>{{tw, h, (b - tw) / 2, 0}, {b - tw, tf, -tw / 2, (h - tf) / 2}};
                corners = {{b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}, {-b / 2, h / 2 - tf},
                           {b / 2 - tw, h / 2 - tf}, {b / 2 - tw, -h / 2}};
                break;
            case 6:
                // b is the width over both flange tips, so each flange reaches from the far face
                // of the web to its tip and is (b + tw)/2 wide.
                plates = std::vector<Plate>{{(b + tw) / 2, tf, (b - tw) / 4, -(h - tf) / 2},
                          {(b + tw) / 2, tf, -(b - tw) / 4, (h - tf) / 2}, {tw, h - 2 * tf, 0, 0}};
                corners = {{-tw / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, -h / 2 + tf},
                           {tw / 2, -h / 2 + tf}, {tw / 2, h / 2}, {-b / 2, h / 2},
                           {-b / 2, h / 2 - tf}, {-tw / 2, h / 2 - tf}};
                break;
            default: {  // 13: welded I with unequal flanges
                const double hh = d[0], t1 = d[1], t2 = d[2], w = d[3], b1 = d[4], b2 = d[5];
                // The web fills the space between the flanges, hence its centre lies (t1 - t2)/2
                // from the middle of the height.
                plates = std::vector<Plate>{{b1, t1, 0, -(hh - t1) / 2}, {w, hh - t1 - t2, 0, (t1 - t2) / 2},
                          {b2, t2, 0, (hh - t2) / 2}};
                width = std::max(b1, b2);
                height = hh;
                break;
            }
            }
            // Sums about the centre of the bounding box; the shift to the centroid follows once
            // the area is known.
            double a = 0, sy = 0, sz = 0, syy = 0, szz = 0, syz = 0;
            for (const Plate &p : plates) {
                const double ai = p.w * p.h;
                a += ai;
                sy += ai * p.y;
                sz += ai * p.z;
                syy += ai * (p.h * p.h / 12.0 + p.z * p.z);
                szz += ai * (p.w * p.w / 12.0 + p.y * p.y);
                syz += ai * p.y * p.z;
            }
            const double ys = a != 0.0 ? sy / a : 0.0, zs = a != 0.0 ? sz / a : 0.0;
            const double iy = syy - a * zs * zs, iz = szz - a * ys * ys, iyz = syz - a * ys * zs;
            double alpha = 0.0, i1 = iy, i2 = iz;
            // The relative limit keeps rounding noise in I_yz from turning the axes of a section
            // that is practically aligned.
            if (!corners.empty() && std::fabs(iyz) > (std::fabs(iy) + std::fabs(iz)) * 1e-6) {
                const double twoAlpha = std::atan2(-2.0 * iyz, iy - iz);
                alpha = twoAlpha / 2.0;
                const double r = std::sqrt((iy - iz) * (iy - iz) + 4.0 * iyz * iyz) / 2.0;
                const double m = (iy + iz) / 2.0;
                i1 = m + r;
                i2 = m - r;
                if (!(twoAlpha > -pi && twoAlpha < pi)) {
                    std::swap(i1, i2);
                    alpha += pi;
                }
                // Beyond 45° the two axes change roles, so I1 can be the smaller moment. I_y =
                // 200, I_z = 500, I_yz = -200 gives 63.4° with 600 and 100; after the exchange
                // alpha is -26.6°, I1 = 100 and I2 = 600.
                if (std::fabs(alpha) > pi / 4.0) {
                    std::swap(i1, i2);
                    alpha += alpha > 0.0 ? -pi / 2.0 : pi / 2.0;
                }
            }
            // Without rotation two opposite corners of the bounding box already hold the extreme
            // distances; a rotated section needs its real corners.
            if (corners.empty())
                corners = {{-width / 2, -height / 2}, {width / 2, height / 2}};
            // Coordinates are taken from the centroid, so 0 lies between the extremes and is a
            // valid start. The minima are negative, which makes the minus moduli negative.
            double uMin = 0, uMax = 0, vMin = 0, vMax = 0;
            const double c = std::cos(alpha), s = std::sin(alpha);
            for (const auto &p : corners) {
                const double u = (p.first - ys) * c + (p.second - zs) * s;
                const double v = (p.second - zs) * c - (p.first - ys) * s;
                uMin = std::min(uMin, u);
                uMax = std::max(uMax, u);
                vMin = std::min(vMin, v);
                vMax = std::max(vMax, v);
            }
            out->b = width;
            out->h = height;
            out->a = a;
            out->yS = ys;
            out->zS = zs;
            out->alpha = alpha;
            out->i1 = i1;
            out->i2 = i2;
            out->w1Plus = vMax != 0.0 ? i1 / vMax : 0.0;
            out->w1Minus = vMin != 0.0 ? i1 / vMin : 0.0;
            out->w2Plus = uMax != 0.0 ? i2 / uMax : 0.0;
            out->w2Minus = uMin != 0.0 ? i2 / uMin : 0.0;
        }
        out->flags = SECTION_BASIC_VALUES;
    }
    if (request & SECTION_TORSION_VALUE) {
        double it = 0.0;
        if (type == 4) {
            const float t1 = d[2], t2 = d[3];
            // Bredt's formula for a closed cell, with the area enclosed by the wall centre lines.
            // A 20 x 10 box with 1 cm walls has cell = 19·9 = 171, den = 28 and I_t = 2·171²/28,
            // about 2089.
            const float den = t2 * (d[0] - t2) + t1 * (d[1] - t1);
            const float cell = (d[0] - t2) * (d[1] - t1);
            it = den != 0.0f ? 2.0f * t1 * t2 * cell * cell / den : 0.0f;
        } else if (type == 7) {
            const float r2 = d[0] * d[0] / 4.0f, ri = (d[0] - 2.0f * d[2]) * (d[0] - 2.0f * d[2]) / 4.0f;
            it = float(pi) / 2.0f * (r2 * r2 - ri * ri);
        } else if (type == 13) {
            // One junction term per flange: a·D⁴ with a = 0.145·t_min/t_max.
            auto junction = [](double web, double flange) {
                const double tmax = std::max(web, flange), tmin = std::min(web, flange);
                if (flange == 0.0 || tmax == 0.0)
                    return 0.0;
                // Diameter of the circle inscribed where web and flange meet; web 1 and flange 2
                // give 4.25/2 = 2.125. The test above keeps a missing flange from dividing by
                // zero.
                const double dd = (flange * flange + web * web / 4.0) / flange;
                return 0.145 * tmin / tmax * dd * dd * dd * dd;
            };
            const double hh = d[0], t1 = d[1], t2 = d[2], w = d[3], b1 = d[4], b2 = d[5];
            it = junction(w, t2) +
                 (w * w * w * (hh - t1 - t2) + (b1 - 0.63 * t1) * t1 * t1 * t1 + t2 * t2 * t2 * (b2 - 0.63 * t2)) / 3.0 +
                 junction(w, t1);
        } else {
            const double tmax = std::max(tw, tf), tmin = std::min(tw, tf);
            double a = 0.0, dd = 0.0;
            // Types 1 and 2 have a web meeting the middle of a flange; the others meet in a
            // corner, which has a smaller factor and its own circle diameter.
            if (type == 1 || type == 2) {
                a = 0.145 * tmin / (tmax != 0.0 ? tmax : 1.0);
                dd = tf != 0.0 ? (tf * tf + tw * tw / 4.0) / tf : 0.0;
            } else {
                a = 0.076 * tmin / (tmax != 0.0 ? tmax : 1.0);
                dd = 2.0 * (tw + tf - std::sqrt(2.0 * tw * tf));
            }
            if (tmax == 0.0)
                a = 0.0;
            const double d4 = dd * dd * dd * dd, tf3 = tf * tf * tf, tw3 = tw * tw * tw;
            switch (type) {
            case 1: it = 2 * a * d4 + (2 * (b - 0.63 * tf) * tf3 + (h - 2 * tf) * tw3) / 3; break;
            case 2: it = a * d4 + ((h - tf - 0.315 * tw) * tw3 + (b - 0.63 * tf) * tf3) / 3; break;
            case 3: it = 2 * a * d4 + (2 * (b - 0.315 * tf) * tf3 + (h - 2 * tf) * tw3) / 3; break;
            case 5: it = a * d4 + ((h - tf - 0.315 * tw) * tw3 + (b - 0.315 * tf) * tf3) / 3; break;
            default: it = 2 * a * d4 + (2 * ((b + tw) / 2 - 0.315 * tf) * tf3 + (h - 2 * tf) * tw3) / 3; break;
            }
        }
        out->it = it;
        out->flags |= SECTION_TORSION_VALUE;
    }
    return 1;
}
