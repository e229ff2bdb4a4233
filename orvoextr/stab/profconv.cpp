// Conversion of a member-section description into the current thin-walled section: shape
// builders for standard and parametric shapes, table values of standard profiles, sections given
// by values, the wall classification for the width-to-thickness check and the cache of the last
// converted section.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "kvtlib/kvtread.h"
#include "mutools/mutext.h"
#include "membersection.h"
#include "profil.h"
#include "secvalues.h"

// Builds one section at a time into the shared DWQB_Current_Section and DWQB_Current_Stress_Table.
// Make_Profile_DWQB first reduces its input to a ProfileKey; if that equals the saved key, the
// section already built is kept. Otherwise both targets are cleared and one of three paths runs:
// plain values, an imported section from the exchange file, or walls drawn from a shape, centred,
// placed and then given table or formula values. On the two wall paths the stress table is filled
// last, because it needs the final geometry. The kind field of the stress table is the validity
// mark: 0 after a failure, the mode after a success.
int32_t Profile_Converter_Options = 0x1E;

namespace {

const double kPi = 3.14159265358979323846;

// The section key: everything that decides the built section. Compared bytewise, so every key is
// zeroed before it is filled.
struct ProfileKey {
    // placed is 1 only when a shift or angle differs from zero, so a placement of zeros gives the
    // same key as no placement at all.
    int32_t kind, profileNumber, placed;
    float values[PROFILE_VALUE_COUNT];
    double dy, dz, angle;
    char name[36];
    char prefix;
    char pad[7];
};

// Kind held by the saved key while nothing is cached, so that a bytewise comparison with a
// described section fails.
const int32_t kNoSection = 99999;

// Key of the last section whose build was started, and the number of builds. The key stays saved
// after a failed build too; the kind of the stress table then tells that no section is there.
struct ConverterState {
    ProfileKey saved{};
    int builds = 0;
    ConverterState() { saved.kind = kNoSection; }
};
ConverterState conv;

// Wall i (from 0) with its plate kind and c/t; the table points at its ends.
void classify(int i, int kind, double ct)
{
    // Every wall owns a block of 33 table points and its ends are entries 0 and 30 of that block:
    // wall 2 points at 66 and 96.
    DWQB_Stress_Table &T = DWQB_Current_Stress_Table;
    T.row_class[i] = kind;
    T.ct[i] = ct;
    T.row_points[i][0] = 33 * i;
    T.row_points[i][1] = 33 * i + 30;
}

// anf and end are node numbers counted from 1. In the tables below, kind 0 is a wall whose free
// edge is at anf, kind 1 one with the free edge at end, kind 2 a wall held at both ends, and -1 a
// piece of a round tube. The order of the two nodes therefore has to agree with the kind.
struct Wall {
    int anf, end;
    double t;
    int kind;
    double ct;
};

void addWalls(const double (*nodes)[2], int nNodes, const Wall *walls, int nWalls)
{
    // Nodes go in before the walls that name them, numbered from 1 in array order. Reordering a
    // node table means renumbering the walls of that shape.
    for (int k = 0; k < nNodes; ++k)
        Add_DWQB_Node(k + 1, nodes[k][0], nodes[k][1]);
    for (int k = 0; k < nWalls; ++k) {
        Add_DWQB_Straight_Line(k + 1, walls[k].anf, walls[k].end, walls[k].t);
        classify(k, walls[k].kind, walls[k].ct);
    }
}

bool startsWith(const char *s, const char *p) { return std::strncmp(s, p, std::strlen(p)) == 0; }

// Shape code of a name when the profile table does not know its family.
int shapeByName(const char *name)
{
    // Only the first letter is made upper case. The prefix comparisons see the name as written, so
    // "m..." is still found as a hollow section while "t..." misses the T rule.
    const unsigned char c = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(name[0])));
    // Tested first; the -1 makes buildShape refuse the name, and the caller then goes on to
    // buildComposite.
    if (startsWith(name, "Q23") || startsWith(name, "Q24") || startsWith(name, "Q22") ||
        startsWith(name, "Q31"))
        return -1;  // composite shapes
    if (startsWith(name, "DIL"))
        return SHAPE_I;
    if (startsWith(name, "1/2I") || startsWith(name, "T") || c == 0xAB)
        return SHAPE_T;
    // Has to stand before the switch, where the first letter alone would turn "RR" into a round
    // tube.
    if (startsWith(name, "QR") || startsWith(name, "RR") || c == 'M')
        return SHAPE_RECT_HOLLOW;
    switch (c) {
    case 'H': case 'I': case 'S': case 'W': return SHAPE_I;
    case 'C': case 'U': return SHAPE_CHANNEL;
    case 'L': return SHAPE_ANGLE;
    case 'Z': return SHAPE_Z;
    case 'R': return SHAPE_ROUND_TUBE;
    default: return SHAPE_UNKNOWN;
    }
}

// Builds the walls of the shape; false when no rule knows the shape.
bool buildShape(int shape, const float *P, int profileNumber)
{
    const double h = P[0], b = P[1], s = P[2];
    double t = P[3];
    const double m = std::min(s, t);
    switch (shape) {
    case SHAPE_I: {
        // Only a standard profile has a fillet radius in P[25]. Without one, the smaller of the
        // two thicknesses is deducted from the flat widths in its place.
        const double rr = profileNumber > 0 ? P[25] : 0.0;
        const double r = rr <= 0.01 ? m : rr;
        // Flat widths run from fillet to fillet. With h 200, b 100, s 5.6, t 8.5 and r 12 the
        // flange gives (50 - 2.8 - 12) / 8.5 = 4.14 and the web (200 - 17 - 24) / 5.6 = 28.4.
        const double cf = (b / 2 - s / 2 - r) / t, cw = (h - 2 * t - 2 * r) / s;
        const double n[6][2] = {{0, t / 2 - h}, {-b / 2, t / 2 - h}, {-b, t / 2 - h},
                                {0, -t / 2},    {-b / 2, -t / 2},    {-b, -t / 2}};
        const Wall w[5] = {{1, 2, t, 0, cf}, {3, 2, t, 0, cf}, {2, 5, s, 2, cw},
                           {4, 5, t, 0, cf}, {6, 5, t, 0, cf}};
        addWalls(n, 6, w, 5);
        return true;
    }
    case SHAPE_T: {
        const double cf = ((b - s) / 2 - m) / t, cw = (h - t - m) / s;
        // Node 4 is the free tip of the web, so it lies on the outer edge z = 0 and not half a
        // thickness inside as the flange nodes do.
        const double n[4][2] = {{0, t / 2 - h}, {-b / 2, t / 2 - h}, {-b, t / 2 - h}, {-b / 2, 0}};
        const Wall w[3] = {{1, 2, t, 0, cf}, {3, 2, t, 0, cf}, {4, 2, s, 0, cw}};
        addWalls(n, 4, w, 3);
        return true;
    }
    case SHAPE_CHANNEL: {
        const double cf = (b - s / 2 - m) / t, cw = (h - 2 * t - 2 * m) / s;
        const double n[4][2] = {{-b, t / 2 - h}, {-s / 2, t / 2 - h}, {-s / 2, -t / 2}, {-b, -t / 2}};
        // The lower flange runs from the web outwards, the opposite way to the upper one, and
        // therefore has kind 1 instead of 0.
        const Wall w[3] = {{1, 2, t, 0, cf}, {2, 3, s, 2, cw}, {3, 4, t, 1, cf}};
        addWalls(n, 4, w, 3);
        return true;
    }
    case SHAPE_ANGLE: {
        // An angle given with one thickness has it in both legs. The minimum is then taken anew as
        // mm, because m was formed while t was still zero.
        if (std::fabs(t) < 0.01)
            t = s;
        const double mm = std::min(s, t);
        const double n[3][2] = {{-s / 2, -h}, {-s / 2, -t / 2}, {-b, -t / 2}};
        const Wall w[2] = {{1, 2, s, 0, (h - mm - t / 2) / s}, {3, 2, t, 0, (b - s / 2 - mm) / t}};
        addWalls(n, 3, w, 2);
        return true;
    }
    case SHAPE_Z: {
        const double cf = ((b - s) / 2 - m) / t, cw = (h - 2 * t - 2 * m) / s;
        const double n[4][2] = {{0, t / 2 - h}, {-b / 2, t / 2 - h}, {-b / 2, -t / 2}, {-b, -t / 2}};
        const Wall w[3] = {{1, 2, t, 0, cf}, {2, 3, s, 2, cw}, {4, 3, t, 0, cf}};
        addWalls(n, 4, w, 3);
        return true;
    }
    case SHAPE_RECT_HOLLOW: {
        const double cf = (b - 2 * s - 2 * m) / t, cw = (h - 2 * t - 2 * m) / s;
        // The four corners close into a ring through the walls 1-2, 2-4, 4-3 and 3-1; no wall has
        // a free edge, so all are of kind 2.
        const double n[4][2] = {{-s / 2, -t / 2}, {s / 2 - b, -t / 2}, {-s / 2, t / 2 - h},
                                {s / 2 - b, t / 2 - h}};
        const Wall w[4] = {{1, 2, t, 2, cf}, {2, 4, s, 2, cw}, {4, 3, t, 2, cf}, {3, 1, s, 2, cw}};
        addWalls(n, 4, w, 4);
        return true;
    }
    case SHAPE_ROUND_TUBE: {
        // The circle becomes a polygon of 16 straight walls with its nodes on the mid-wall radius,
        // 22.5 degrees apart. For D 100 and wall 5, R is 47.5, node 1 lies at the top at (-50,
        // -97.5) and node 9 at the bottom at (-50, -2.5).
        const double D = P[0], wt = P[2], R = (D - wt) / 2;
        double n[16][2];
        for (int k = 0; k < 16; ++k) {
            const double phi = k * 22.5 * kPi / 180.0;
            n[k][0] = -D / 2 - R * std::sin(phi);
            n[k][1] = -D / 2 - R * std::cos(phi);
        }
        Wall w[16];
        // Two chains of eight walls, both starting at the bottom node 9 and meeting at the top
        // node 1, one on each side.
        const int ends[16][2] = {{9, 8}, {8, 7}, {7, 6}, {6, 5}, {5, 4}, {4, 3}, {3, 2}, {2, 1},
                                 {9, 10}, {10, 11}, {11, 12}, {12, 13}, {13, 14}, {14, 15},
                                 {15, 16}, {16, 1}};
        // Each piece carries the D/t of the whole tube, not a c/t of its own. A zero thickness
        // gives 0 here instead of a division by zero.
        for (int k = 0; k < 16; ++k)
            w[k] = {ends[k][0], ends[k][1], wt, -1, wt != 0.0 ? D / wt : 0.0};
        addWalls(n, 16, w, 16);
        return true;
    }
    default:
        return false;
    }
}

// The composite shapes Q31, Q23, Q24 and Q22 from their values; false for other names.
bool buildComposite(const char *name, const float *Pin)
{
    // Worked on as a copy in double, since zero lengths are replaced below and the caller's values
    // belong to the saved key.
    double P[8];
    for (int i = 0; i < 8; ++i)
        P[i] = Pin[i];
    const bool q31 = startsWith(name, "Q31"), q23 = startsWith(name, "Q23");
    const bool q24 = startsWith(name, "Q24"), q22 = startsWith(name, "Q22");
    if (q22) {
        const double cf1 = (P[4] / 2 - P[3] / 2 - std::min(P[1], P[3])) / P[1];
        const double cw = (P[0] - 2 * std::min({P[1], P[2], P[3]}) - P[1] - P[2]) / P[3];
        const double cf2 = (P[5] / 2 - P[3] / 2 - std::min(P[2], P[3])) / P[2];
        const double n[6][2] = {{P[4] / 2, P[1] / 2 - P[0]}, {0, P[1] / 2 - P[0]},
                                {-P[4] / 2, P[1] / 2 - P[0]}, {P[5] / 2, -P[2] / 2},
                                {0, -P[2] / 2}, {-P[5] / 2, -P[2] / 2}};
        const Wall w[5] = {{1, 2, P[1], 0, cf1}, {3, 2, P[1], 0, cf1}, {2, 5, P[3], 2, cw},
                           {4, 5, P[2], 0, cf2}, {6, 5, P[2], 0, cf2}};
        addWalls(n, 6, w, 5);
        return true;
    }
    if (!q31 && !q23 && !q24)
        return false;
    // Without an overhang the tip node would fall on the web node and give a wall of zero length,
    // which the wall check rejects. A tiny length keeps the node and wall numbering the same for
    // every case.
    if (P[2] == 0.0)
        P[2] = 0.001;
    // Q31 takes its lower overhang from P[2] and does not use P[3], so only the other two shapes
    // need this.
    if (!q31 && P[3] == 0.0)
        P[3] = 0.001;
    // P[6] is the thickness of both webs together, so w is that of one. zt is the centre line of
    // the upper plate: P[5] 20 and P[7] 500 give -490.
    const double w = P[6] / 2, zt = P[5] / 2 - P[7], mh = std::min({P[1], P[5], w});
    // Tip, web, middle, web and tip of the upper plate, symmetric about y = 0: P[4] 400 and P[2]
    // 50 give 200, 150, 0, -150, -200.
    const double top[5] = {P[4] / 2, P[4] / 2 - P[2], 0, P[2] - P[4] / 2, -P[4] / 2};
    double n[11][2];
    for (int k = 0; k < 5; ++k)
        n[k][0] = top[k], n[k][1] = zt;
    int nNodes = 10;
    Wall walls[10];
    // Closed box: the lower plate repeats the y values of the upper one. Each plate is split at y
    // = 0, but both halves carry the c/t of the full clear width between the webs.
    if (q31) {
        for (int k = 0; k < 5; ++k)
            n[5 + k][0] = top[k], n[5 + k][1] = -P[1] / 2;
        const double c[5] = {(P[2] - w / 2) / P[1], (P[4] - 2 * P[2] - w) / P[1],
                             (P[7] - 2 * mh - P[1] - P[5]) / w, (P[2] - w / 2) / P[5],
                             (P[4] - 2 * P[2] - w) / P[5]};
        const Wall ws[10] = {{6, 7, P[1], 0, c[0]},  {8, 7, P[1], 2, c[1]}, {7, 2, w, 2, c[2]},
                             {1, 2, P[5], 0, c[3]},  {2, 3, P[5], 2, c[4]}, {10, 9, P[1], 0, c[0]},
                             {8, 9, P[1], 2, c[1]},  {9, 4, w, 2, c[2]},    {5, 4, P[5], 0, c[3]},
                             {4, 3, P[5], 2, c[4]}};
        std::copy(ws, ws + 10, walls);
    } else if (q23) {
        // Each web stands on a lower flange of its own, P[0] wide and reaching P[3] outwards from
        // the web line. The two flanges do not meet, which is why this shape needs an eleventh
        // node.
        const double a = P[4] / 2 - P[2];
        const double bottom[6] = {a + P[3], a, a + P[3] - P[0], -(a + P[3] - P[0]), -a, -a - P[3]};
        for (int k = 0; k < 6; ++k)
            n[5 + k][0] = bottom[k], n[5 + k][1] = -P[1] / 2;
        nNodes = 11;
        const double c[5] = {(P[3] - w / 2) / P[1], (P[3] - w / 2) / P[1],
                             (P[7] - 2 * mh - P[1] - P[5]) / w, (P[2] - w / 2) / P[5],
                             (P[4] - w) / P[5]};
        const Wall ws[10] = {{6, 7, P[1], 0, c[0]},  {8, 7, P[1], 0, c[1]},  {7, 2, w, 2, c[2]},
                             {1, 2, P[5], 0, c[3]},  {2, 3, P[5], 2, c[4]},  {11, 10, P[1], 0, c[0]},
                             {9, 10, P[1], 0, c[1]}, {10, 4, w, 2, c[2]},    {5, 4, P[5], 0, c[3]},
                             {4, 3, P[5], 2, c[4]}};
        std::copy(ws, ws + 10, walls);
    } else {
        // The lower plate sits at height P[3] between the webs, and the webs run on below it to
        // free ends at z = 0.
        const double a = P[4] / 2 - P[2];
        const double lower[5][2] = {{a, -P[3]}, {0, -P[3]}, {-a, -P[3]}, {a, 0}, {-a, 0}};
        for (int k = 0; k < 5; ++k)
            n[5 + k][0] = lower[k][0], n[5 + k][1] = lower[k][1];
        const double c[5] = {(P[3] - P[1] / 2) / w, (P[0] - w) / P[1],
                             (P[7] - P[3] - P[1] - P[5]) / w, (P[2] - w / 2) / P[5],
                             (P[4] - w) / P[5]};
        const Wall ws[10] = {{9, 6, w, 0, c[0]},    {7, 6, P[1], 2, c[1]}, {6, 2, w, 2, c[2]},
                             {1, 2, P[5], 0, c[3]}, {2, 3, P[5], 2, c[4]}, {10, 8, w, 0, c[0]},
                             {7, 8, P[1], 2, c[1]}, {8, 4, w, 2, c[2]},    {5, 4, P[5], 0, c[3]},
                             {4, 3, P[5], 2, c[4]}};
        std::copy(ws, ws + 10, walls);
    }
    addWalls(n, nNodes, walls, 10);
    return true;
}

// Section by values (no walls): values, and two or four stress points.
void buildByValues(const float *P, int mode, const double *placement)
{
    DWQB_Section &S = DWQB_Current_Section;
    DWQB_Stress_Table &T = DWQB_Current_Stress_Table;
    double *v = S.values;
    // A value that is not given yields the factor 0, so that force adds no stress, and nothing is
    // divided by zero.
    auto inv = [](double x) { return x != 0.0 ? 1.0 / x : 0.0; };
    v[DWQB_VAL_A] = P[0];
    v[DWQB_VAL_IY0] = v[DWQB_VAL_IY] = v[DWQB_VAL_I1] = P[1];
    v[DWQB_VAL_IZ0] = v[DWQB_VAL_IZ] = v[DWQB_VAL_I2] = P[5];
    v[DWQB_VAL_YS] = P[11], v[DWQB_VAL_ZS] = P[12];
    v[DWQB_VAL_W1O] = P[2], v[DWQB_VAL_W1U] = P[3];
    v[DWQB_VAL_ZMIN] = P[15], v[DWQB_VAL_ZMAX] = P[16];
    // With no walls to measure, the smaller of width and depth serves as thickness.
    const double e = std::min(P[14] - P[13], P[16] - P[15]);
    v[DWQB_VAL_TMAX] = e;
    T.n_rows = 0;
    T.n_points = 1;
    const bool four = mode == 1 || mode == 2 || mode == 5 || mode == 6 || mode == 7;
    if (four) {
        v[DWQB_VAL_YMIN] = P[13], v[DWQB_VAL_YMAX] = P[14];
        v[DWQB_VAL_IT] = P[10];
        v[DWQB_VAL_W2O] = P[6], v[DWQB_VAL_W2U] = P[7];
        // The corners in order: (ymax, zmax), (ymin, zmax), (ymax, zmin), (ymin, zmin). The
        // modulus choices below rely on it: i < 2 is the zmax edge and even i the ymax edge.
        const double py[4] = {P[14], P[13], P[14], P[13]}, pz[4] = {P[16], P[16], P[15], P[15]};
        for (int i = 0; i < 4; ++i) {
            T.py[i] = py[i], T.pz[i] = pz[i], T.p_t[i] = e;
            T.s_N[i] = inv(P[0]);
            T.s_M1[i] = inv(i < 2 ? P[2] : P[3]);
            T.s_M2[i] = inv(i % 2 == 0 ? P[6] : P[7]);
            T.t_T[i] = inv(P[9]);
            // Modes 1 and 2 use the given shear values. The others take 1.5 / A, the peak shear of
            // a solid rectangle; the caller changes 1 and 2 into 5 and 6 for solid sections to get
            // here.
            if (mode == 1 || mode == 2)
                T.t_V1[i] = inv(P[8]), T.t_V2[i] = inv(P[4]);
            else
                T.t_V1[i] = T.t_V2[i] = P[0] != 0.0 ? 1.5 / P[0] : 0.0;
        }
        T.n_values = 4;
    } else {
        const double pz[2] = {P[16], P[15]};
        for (int i = 0; i < 2; ++i) {
            T.pz[i] = pz[i], T.p_t[i] = e;
            T.s_N[i] = inv(P[0]);
            T.s_M1[i] = inv(i == 0 ? P[2] : P[3]);
            T.t_V2[i] = inv(P[4]);
        }
        T.n_values = 2;
    }
    if (placement) {
        // Shifts first, then turns about the origin. With dy 2, dz 0 and 90 degrees the point (1,
        // 0) goes to (3, 0) and on to (0, 3); turning first would give (2, 1).
        const double c = std::cos(placement[2]), s = std::sin(placement[2]);
        auto move = [&](double &y, double &z) {
            const double y0 = y + placement[0], z0 = z + placement[1];
            y = c * y0 - s * z0, z = s * y0 + c * z0;
        };
        move(v[DWQB_VAL_YS], v[DWQB_VAL_ZS]);
        move(v[DWQB_VAL_YM], v[DWQB_VAL_ZM]);
        // A turned rectangle has other extremes, so the edges are taken anew from the moved
        // points.
        double ymin = 1e300, ymax = -1e300, zmin = 1e300, zmax = -1e300;
        for (int i = 0; i < T.n_values; ++i) {
            move(T.py[i], T.pz[i]);
            ymin = std::min(ymin, T.py[i]), ymax = std::max(ymax, T.py[i]);
            zmin = std::min(zmin, T.pz[i]), zmax = std::max(zmax, T.pz[i]);
        }
        v[DWQB_VAL_YMIN] = ymin, v[DWQB_VAL_YMAX] = ymax;
        v[DWQB_VAL_ZMIN] = zmin, v[DWQB_VAL_ZMAX] = zmax;
    }
}

// The outline box of the built walls before centring.
struct OutlineBox {
    double ymin, zmin, ymax, zmax;
};

// Table values of a standard profile handed to the section-value run. The table gives the
// centroid in the profile's own drawing: P6 below its top face (the flange of a T, the tip of an
// angle's upright leg), P7 from its y = 0 side: the web's back of a channel, the toe of an
// angle's lower leg (the upright leg stands at y = b there), half the width of the symmetric
// shapes. The walls are built with the top face at the box's zmin, a channel's back at its ymax
// and an angle's lower toe at its ymin; the centroid is then moved with the box centre to the
// origin.
void standardProfileValues(const float *P, int shape, const OutlineBox &box, bool turned,
                           const double *placement)
{
    DWQB_Section &S = DWQB_Current_Section;
    double *v = S.values;
    // Each option bit releases one group of table values: 0x2 basic, 0x4 torsion, 0x8 warping,
    // 0x10 plastic. The flag set with a group marks its values as given.
    const int32_t o = Profile_Converter_Options;
    if (o & 0x2) {
        const double yc = (box.ymin + box.ymax) / 2, zc = (box.zmin + box.zmax) / 2;
        S.flags |= DWQB_GIVEN_BASIC;
        v[DWQB_VAL_A] = P[4];
        // box dates from before centring, so subtracting its centre gives the centroid in centred
        // coordinates. For a T 100 high with P[6] 30, zmin is -100 and zc -50, hence zS = -100 +
        // 30 + 50 = -20.
        v[DWQB_VAL_YS] = (shape == SHAPE_ANGLE ? box.ymin + P[7] : box.ymax - P[7]) - yc;
        v[DWQB_VAL_ZS] = box.zmin + P[6] - zc;
        v[DWQB_VAL_ALPHA] = std::atan(P[8]);
        v[DWQB_VAL_I1] = P[13], v[DWQB_VAL_I2] = P[18];
        // The signs are forced, whatever the table holds: the O moduli are positive and the U
        // moduli negative.
        v[DWQB_VAL_W1O] = std::fabs(P[15]), v[DWQB_VAL_W1U] = -std::fabs(P[14]);
        v[DWQB_VAL_W2O] = std::fabs(P[20]), v[DWQB_VAL_W2U] = -std::fabs(P[19]);
    }
    // Both plastic moduli must be there; a table row with only one of them counts as having none.
    if ((o & 0x10) && P[17] > 0 && P[22] > 0) {
        S.flags |= DWQB_GIVEN_PLASTIC;
        v[DWQB_VAL_WPL_Y] = P[17], v[DWQB_VAL_WPL_Z] = P[22];
    }
    if ((o & 0x4) && P[23] > 0) {
        S.flags |= DWQB_GIVEN_IT;
        v[DWQB_VAL_IT] = P[23];
    }
    if ((o & 0x8) && P[24] > 0) {
        S.flags |= DWQB_GIVEN_IOMEGA;
        v[DWQB_VAL_IOMEGA] = P[24];
    }
    const bool turnedAngle = placement && placement[2] != 0.0;
    if (turned) {
        // A quarter turn takes (y, z) to (-z, y). The main values change places instead of alpha
        // growing by 90 degrees. The second axis also changes direction, so its two edges swap:
        // W2O 30 and W2U -20 become W1O 20 and W1U -30, which keeps the signs.
        const double ys = v[DWQB_VAL_YS], zs = v[DWQB_VAL_ZS];
        v[DWQB_VAL_YS] = -zs, v[DWQB_VAL_ZS] = ys;
        std::swap(v[DWQB_VAL_I1], v[DWQB_VAL_I2]);
        const double w1o = v[DWQB_VAL_W1O], w1u = v[DWQB_VAL_W1U];
        v[DWQB_VAL_W1O] = -v[DWQB_VAL_W2U], v[DWQB_VAL_W1U] = -v[DWQB_VAL_W2O];
        v[DWQB_VAL_W2O] = w1o, v[DWQB_VAL_W2U] = w1u;
        if (!turnedAngle)
            std::swap(v[DWQB_VAL_WPL_Y], v[DWQB_VAL_WPL_Z]);
    }
    if (placement) {
        // Same order as for the walls, shift and then turn, so that the centroid stays in step
        // with the moved geometry.
        v[DWQB_VAL_ALPHA] += placement[2];
        const double c = std::cos(placement[2]), s = std::sin(placement[2]);
        const double y0 = v[DWQB_VAL_YS] + placement[0], z0 = v[DWQB_VAL_ZS] + placement[1];
        v[DWQB_VAL_YS] = c * y0 - s * z0, v[DWQB_VAL_ZS] = s * y0 + c * z0;
    }
}

// Parametric section values in closed form for the kinds that have formulas.
void parametricValues(int kind, const float *P)
{
    // Bits 13 to 16 of the options, moved down to the places of bits 1 to 4. The default 0x1E has
    // none of them, so parametric shapes then get no formula values.
    const int32_t m = (Profile_Converter_Options & 0x1E000) >> 12;
    if (m == 0)
        return;
    PROFILE_SECTION_VALUES r{};
    if (!Calc_Profile_Section_Values(kind, P, m & (SECTION_BASIC_VALUES | SECTION_TORSION_VALUE), &r))
        return;
    DWQB_Section &S = DWQB_Current_Section;
    double *v = S.values;
    // r.flags tells which groups were really calculated; only those are marked as given.
    if (r.flags & SECTION_BASIC_VALUES) {
        S.flags |= DWQB_GIVEN_BASIC;
        v[DWQB_VAL_A] = r.a;
        v[DWQB_VAL_YS] = r.yS, v[DWQB_VAL_ZS] = r.zS;
        v[DWQB_VAL_ALPHA] = r.alpha;
        v[DWQB_VAL_I1] = r.i1, v[DWQB_VAL_I2] = r.i2;
        v[DWQB_VAL_W1O] = r.w1Plus, v[DWQB_VAL_W1U] = r.w1Minus;
        v[DWQB_VAL_W2O] = r.w2Plus, v[DWQB_VAL_W2U] = r.w2Minus;
    }
    if (r.flags & SECTION_TORSION_VALUE) {
        S.flags |= DWQB_GIVEN_IT;
        v[DWQB_VAL_IT] = r.it;
    }
}

// Marks the stress table as invalid and passes the code on. The saved key stays, so repeating the
// same request returns 1 at once without another build.
int fail(int res)
{
    DWQB_Current_Stress_Table.kind = 0;
    return res;
}

} // namespace

int Clear_Profile_Stress_Table(void)
{
    DWQB_Stress_Table &T = DWQB_Current_Stress_Table;
    T.kind = T.n_rows = T.n_points = T.n_values = 0;
    // Clears everything from alpha to the end of the structure. Apart from the four counters
    // above, members declared before alpha keep their contents, so the order of the declarations
    // matters here.
    char *from = reinterpret_cast<char *>(&T.alpha);
    std::memset(from, 0, reinterpret_cast<char *>(&T + 1) - from);
    // Belongs to alpha = 0; a zero left by the memset would not be a cosine of that angle.
    T.cos_alpha = 1.0;
    return 0;
}

// Returns how many dimensions the kind uses. P must have room for PROFILE_VALUE_COUNT values, and
// D for eight with kinds 8 to 10. A null D means all dimensions are zero. name may be null;
// otherwise it needs at least 16 bytes, and it is left as it was for kinds without a name of their
// own.
int Parametric_Profile_Values(int kind, float *P, const float *D, char *name)
{
    static const float zeros[8] = {};
    if (!D)
        D = zeros;
    std::fill(P, P + PROFILE_VALUE_COUNT, 0.0f);
    auto setName = [name](const char *n) {
        if (name)
            std::strcpy(name, n);
    };
    switch (kind) {
    case 8: case 9: case 10:
        std::copy(D, D + 8, P);
        // The name matters beyond display: these kinds have no shape code, and the builder picks
        // their rule by it.
        setName(kind == 8 ? "Q31" : kind == 9 ? "Q23" : "Q24");
        return 8;
    case 13:
        std::copy(D, D + 6, P);
        setName("Q22");
        return 6;
    case 6:
        // D[1] is the width of one flange including the web, while the Z builder wants the overall
        // width, in which the web counts once: 80 with a web of 10 gives 150.
        P[0] = D[0], P[1] = 2 * D[1] - D[2], P[2] = D[2], P[3] = D[3];
        setName("Z-Querschnitt  ");
        return 4;
    default: break;
    }
    std::copy(D, D + 4, P);
    const char *letter = nullptr;
    switch (kind) {
    case 1: case 14: letter = "I"; break;
    case 2: letter = "T"; break;
    case 3: letter = "U"; break;
    case 4: letter = "M"; break;
    case 5: letter = "L"; break;
    case 7: letter = "R"; break;
    default: break;
    }
    if (letter) {
        char n[20];
        std::snprintf(n, sizeof n, "%s-Querschnitt  ", letter);
        setName(n);
    }
    return 4;
}

int Make_Profile_DWQB_Plain(const SectionDescription *descr, const char *paddedName,
                            const ShapeDimensions *dims, int mode, FILE *exchange, FILE *messages)
{
    return Make_Profile_DWQB(nullptr, descr, paddedName, dims, mode, exchange, messages);
}

// Returns 0 with the kind of the stress table set to mode, or a positive code. mode must not be 0,
// because kind 0 stands for a failed build. Null descr or paddedName returns 1 before anything is
// touched. exchange is needed only for kind 99, and messages may be null for a standard profile.
int Make_Profile_DWQB(const double *placement, const SectionDescription *descr,
                      const char *paddedName, const ShapeDimensions *dims, int mode,
                      FILE *exchange, FILE *messages)
{
    if (!descr || !paddedName)
        return 1;
    ProfileKey key;
    // Also zeroes the padding between members, which memcmp would otherwise compare as random
    // bytes.
    std::memset(&key, 0, sizeof key);
    // The name starts at the fifth character and the first one is the prefix. Blanks are cut on
    // both sides so that differently padded spellings give the same key. At most 35 characters are
    // kept, which leaves the terminating zero in key.name.
    if (std::strlen(paddedName) > 4) {
        char name[40];
        std::strncpy(name, paddedName + 4, 35);
        name[35] = '\0';
        const char *b = name;
        while (*b == ' ')
            ++b;
        size_t n = std::strlen(b);
        while (n > 0 && b[n - 1] == ' ')
            --n;
        std::memcpy(key.name, b, n);
    }
    key.prefix = paddedName[0];
    key.kind = descr->kind;
    key.profileNumber = descr->profileNumber;
    if (placement) {
        key.placed = placement[0] != 0.0 || placement[1] != 0.0 || placement[2] != 0.0;
        key.dy = placement[0], key.dz = placement[1], key.angle = placement[2];
    }
    static const ShapeDimensions noDims{};
    const float *D = dims ? dims->d : noDims.d;
    float *P = key.values;
    bool solid = false, solidStandard = false;
    int solidShape = 0;
    if (key.kind < 0) {
        // The factors are powers of 100, as for metres to centimetres: area 100², inertia 100⁴,
        // moduli 100³. An area of 0.005 becomes 50. The moduli get fixed signs, P[2] positive and
        // P[3] negative.
        P[0] = static_cast<float>(1e4 * D[0]);
        P[1] = static_cast<float>(1e8 * D[1]);
        P[2] = static_cast<float>(std::fabs(1e6 * D[3]));
        P[3] = static_cast<float>(-std::fabs(1e6 * D[2]));
    } else if (key.kind == 99) {
        // values stay 0
    } else if (key.profileNumber > 0) {
        const int shape = Profile_Family(key.name);
        if (shape == SHAPE_FLAT || shape == SHAPE_ROUND_BAR) {
            solid = solidStandard = true;
            solidShape = shape;
        } else {
            // A standard profile is always filed as kind 0, whatever kind the description carries;
            // the reuse test below and the choice of table values later depend on it.
            key.kind = 0;
            const ProfileKey &s = conv.saved;
            // If only the prefix or placement has changed, the table values of the saved key are
            // still right and the lookup is spared.
            if (s.kind == 0 && s.profileNumber == key.profileNumber &&
                std::memcmp(s.name, key.name, sizeof key.name) == 0) {
                std::memcpy(P, s.values, sizeof key.values);
            } else {
                char code[8] = {};
                Lookup_Profile(key.name, P, code);
                if (code[0] == 'E' && messages)
                    std::fprintf(messages, " %s\n", "Profil nicht bekannt.");
            }
        }
    } else if (key.kind == 11 || key.kind == 12) {
        solid = true;
    } else {
        // Starts with the given name, so a kind that sets none keeps it.
        char name[36] = {};
        std::memcpy(name, key.name, sizeof name);
        Parametric_Profile_Values(key.kind, P, D, name);
        Copy_Bounded(key.name, name, sizeof key.name);
        if (key.kind == 14)
            key.prefix = '-';
    }
    if (solid) {
        // Rectangle (type 1) from width and depth, round bar (type 4) from the diameter.
        float in[2];
        int type;
        if (solidStandard) {
            float T[PROFILE_VALUE_COUNT] = {};
            char code[8] = {};
            Lookup_Profile(key.name, T, code);
            type = solidShape == SHAPE_FLAT ? 1 : 4;
            // Solid sections leave through the values path, which does not look at the prefix. The
            // turn is therefore made here by exchanging the two sides.
            if (type == 1 && key.prefix == '-')
                in[0] = T[0], in[1] = T[1];
            else if (type == 1)
                in[0] = T[1], in[1] = T[0];
            else
                in[0] = T[0], in[1] = 0.0f;
        } else {
            type = key.kind == 11 ? 1 : 4;
            if (type == 1)
                in[0] = D[1], in[1] = D[0];
            else
                in[0] = D[0], in[1] = D[1];
        }
        double r[17] = {};
        Calc_Section_Values(type, in, r, 17);
        std::fill(P, P + PROFILE_VALUE_COUNT, 0.0f);
        // P[i] takes r[map[i]], bringing the results into the layout buildByValues reads: the
        // moment of inertia in P[1], for example, comes from r[8].
        const int map[11] = {0, 8, 2, 3, 6, 9, 4, 5, 7, 1, 10};
        for (int i = 0; i < 11; ++i)
            P[i] = static_cast<float>(r[map[i]]);
        // Edges are taken relative to r[11] and r[12], while P[11] and P[12] stay 0, which puts
        // the centroid at the origin. Edges 0 and 10 with r[11] = 5 become -5 and 5.
        P[13] = static_cast<float>(r[13] - r[11]);
        P[14] = static_cast<float>(r[14] - r[11]);
        P[15] = static_cast<float>(r[15] - r[12]);
        P[16] = static_cast<float>(r[16] - r[12]);
        if (mode == 1)
            mode = 5;
        else if (mode == 2)
            mode = 6;
        // From here on the solid section is one given by values, and the key identifies it by
        // them.
        key.kind = -1;
        key.profileNumber = 0;
    }

    DWQB_Stress_Table &T = DWQB_Current_Stress_Table;
    // On a hit the built section stays and only the mode is entered. Kind 0 means the last build
    // of this very key failed, so it is not tried again.
    if (std::memcmp(&key, &conv.saved, sizeof key) == 0) {
        if (T.kind == 0)
            return 1;
        T.kind = mode;
        return 0;
    }
    // Saved before the build, so that a failing description is remembered as well.
    conv.saved = key;
    ++conv.builds;
    // Both resets must precede the builders: classify writes wall rows into the stress table while
    // the walls are being added.
    Reset_DWQB();
    Clear_Profile_Stress_Table();
    DWQB_Section &S = DWQB_Current_Section;

    if (key.kind < 0) {
        buildByValues(P, mode, key.placed ? placement : nullptr);
        T.kind = mode;
        return 0;
    }
    if (key.kind == 99) {
        if (!exchange || !Find_Keyword_Line(exchange, key.name, 1))
            return fail(99);
        int kenns[DWQB_SAVED_MAX];
        double params[DWQB_SAVED_MAX][9];
        if (Read_Imported_Section(exchange, messages, kenns, params) != 0)
            return fail(99);
        // The import fills the saved arrays of the section; the nodes and lines are entered again
        // from them. line_anf and line_end are positions in those arrays and are turned into node
        // numbers through node_nr.
        for (int i = 0; i < S.n_nodes_saved; ++i)
            Add_DWQB_Node(S.node_nr[i], S.node_y[i], S.node_z[i]);
        for (int i = 0; i < S.n_lines_saved; ++i)
            Add_DWQB_Line(S.line_nr[i], kenns[i], S.node_nr[S.line_anf[i]],
                          S.node_nr[S.line_end[i]], params[i]);
        if (key.placed) {
            // The imported section keeps its coordinates; only a placement moves it.
            const double p[3] = {key.dy, key.dz, key.angle};
            Move_DWQB_Section(p);
            const double c = std::cos(key.angle), sn = std::sin(key.angle);
            // The saved arrays were filled before the move, so they need the same shift and turn
            // by hand. Inputs are taken by value, which lets the shear centre below be both source
            // and target.
            auto move = [&](double y, double z, double &yo, double &zo) {
                yo = c * (y + key.dy) - sn * (z + key.dz);
                zo = sn * (y + key.dy) + c * (z + key.dz);
            };
            for (int i = 0; i < S.n_nodes_saved; ++i) {
                double y, z;
                move(S.node_y[i], S.node_z[i], y, z);
                S.node_y[i] = static_cast<float>(y), S.node_z[i] = static_cast<float>(z);
            }
            if (S.flags & DWQB_GIVEN_SHEAR_CENTRE)
                move(S.values[DWQB_VAL_YM], S.values[DWQB_VAL_ZM], S.values[DWQB_VAL_YM],
                     S.values[DWQB_VAL_ZM]);
        }
        int res = _Init_Result_Buffer();
        if (res > 0)
            return fail(res);
        // Imported walls have not been through classify, so their plate rows are filled here,
        // after the stress table.
        if ((res = Fill_DWQB_Stress_Table()) > 0 || (res = Fill_DWQB_Plate_Rows()) > 0)
            return fail(res);
        T.kind = mode;
        return 0;
    }

    S.id1 = 0;
    int shape = key.profileNumber > 0 || key.kind == 0 ? Profile_Family(key.name) : SHAPE_UNKNOWN;
    // A parametric kind fixes the shape by itself, and the family found by name is not used. Kinds
    // 8, 9, 10 and 13 remain unknown here and reach buildComposite through their Q names.
    if (key.kind > 0) {
        static const int kShapeOfKind[8] = {0, SHAPE_I, SHAPE_T, SHAPE_CHANNEL, SHAPE_RECT_HOLLOW,
                                            SHAPE_ANGLE, SHAPE_Z, SHAPE_ROUND_TUBE};
        shape = key.kind <= 7 ? kShapeOfKind[key.kind] : key.kind == 14 ? SHAPE_I : SHAPE_UNKNOWN;
    }
    if (shape == SHAPE_UNKNOWN)
        shape = shapeByName(key.name);
    if (!buildShape(shape, P, key.profileNumber))
        buildComposite(key.name, P);
    // The section keeps only 27 characters, fewer than the key, so two long names can look alike
    // here and still be told apart by the cache.
    std::strncpy(S.name, key.name, 27);
    S.name[27] = '\0';
    // A name the profile table does not hold builds its shape from zero dimensions: walls without
    // length or thickness fail the conversion here, before the outline box walks the faces of a
    // ring that has collapsed into a point.
    if (const int status = Check_DWQB_Walls())
        return fail(status);

    // Centre the bounding box at the origin, turned by 90 degrees when asked.
    OutlineBox box{0, 0, 0, 0};
    if (Get_DWQB_Outline_Box(&box.ymin, &box.zmin, &box.ymax, &box.zmax)) {
        const double yc = (box.ymin + box.ymax) / 2, zc = (box.zmin + box.zmax) / 2;
        const bool turned = key.prefix == '-';
        if (turned) {
            // The shift comes before the turn, so the quarter turn is made about the centre of the
            // box, which stays at the origin.
            const double p[3] = {-yc, -zc, kPi / 2};
            Move_DWQB_Section(p);
        } else if (yc != 0.0 || zc != 0.0) {
            const double p[3] = {-yc, -zc, 0.0};
            Move_DWQB_Section(p);
        }
    }
    // Applied after centring, so dy, dz and the angle refer to the centre of the outline box,
    // unlike an imported section, which is placed from its own coordinates.
    if (key.placed) {
        const double p[3] = {key.dy, key.dz, key.angle};
        Move_DWQB_Section(p);
    }
    // Comes after both moves so that the arrays hold the final position.
    if (Save_DWQB_Arrays() != 0)
        return fail(1);
    // The given values and their flags have to be in place before the result buffer and the stress
    // table are set up. Kind 14 falls in neither branch and gets no given values.
    if (key.kind == 0 && key.profileNumber > 0)
        standardProfileValues(P, shape, box, key.prefix == '-', key.placed ? placement : nullptr);
    else if (key.kind >= 1 && key.kind <= 13)
        parametricValues(key.kind, P);

    int res = _Init_Result_Buffer();
    if (res > 0)
        return fail(res);
    res = Fill_DWQB_Stress_Table();
    if (res > 0)
        return fail(res);
    T.kind = mode;
    return 0;
}

// Forces the next call to build again and to look the profile up again. The current section, its
// stress table and the build counter are left alone.
void Reset_Profile_Section_Cache(void)
{
    conv.saved.kind = kNoSection;
}

int Profile_Section_Builds(void) { return conv.builds; }

// Empty unless the last conversion was an imported section that succeeded. The pointer leads into
// the saved key, so its text changes with the next build.
const char *Current_Imported_Section_Name(void)
{
    return conv.saved.kind == 99 && DWQB_Current_Stress_Table.kind != 0 ? conv.saved.name : "";
}

// Also sets the build counter back to 0 and restores the default options.
void Reset_Profile_Converter_For_Tests(void)
{
    conv = ConverterState();
    Profile_Converter_Options = 0x1E;
    Clear_Profile_Stress_Table();
}
