// Centre-line models of thin-walled sections and the models of catalogue profiles.
#include "orvoextr/stab/secmodel.h"

#include "kvtlib/kvtmem.h"
#include "orvoextr/stab/stprofil.h"

#include <algorithm>
#include <array>
#include <vector>
#include <cmath>

namespace {

// Radians times this give degrees, the unit of the wall angles in the rows below.
const double degrees = 57.29577951308232;

// Wall data of one builder row: nodes, thicknesses, start/end angles, fillets, rise.
struct Wall {
    // The rows are filled by position, so the field order here must match the tables. Start and
    // end are node indices and fix the wall's direction, on which the meaning of its two sides
    // depends.
    int start, end;
    // t1 and t2 are the thicknesses at start and end; f1 and f2 are the fillets of side 1 and side
    // 2, each at start and end. Side 1 lies towards smaller y for a wall running to larger z, and
    // towards smaller z for a wall running to smaller y; reversing a wall swaps its sides. A
    // negative rise bulges the wall towards side 2.
    double t1, t2, a1, a2, f1s, f1e, f2s, f2e, rise;
};

// Makes a model from node and wall tables. The caller owns the result and releases it with
// Free_Section_Model; null means that the allocation failed.
SECTION_MODEL *buildModel(const double (*nodes)[2], int n, const Wall *walls, int m)
{
    SECTION_MODEL *model = New_Section_Model(n, m);
    if (!model)
        return nullptr;
    for (int i = 0; i < n; ++i)
        Set_Section_Model_Node(model, i, nodes[i][0], nodes[i][1]);
    for (int j = 0; j < m; ++j) {
        const Wall &w = walls[j];
        // The return value is not looked at, so the node indices in a table have to be right: a
        // row with a bad index would leave its line zeroed. The rise moves from last place in the
        // row to fourth in the call.
        Set_Section_Model_Line(model, j, w.start, w.end, w.rise, w.t1, w.t2, w.a1, w.a2, w.f1s,
                               w.f1e, w.f2s, w.f2e);
    }
    return model;
}

// Measures how far two arcs replacing a quarter of an ellipse are from meeting smoothly. ay and az
// are the half axes, c is the y of the joint, and o returns its z on the ellipse. The clamp keeps
// the root real if the solver steps beyond ay.
double ellipseResidual(double az, double ay, double c, double *o)
{
    *o = az / ay * std::sqrt(std::max(ay * ay - c * c, 0.0));
    // Radius from rise and half chord: this arc passes through (ay, 0) and (c, ±o), with rise ay -
    // c and half chord o. c must differ from ay, or the divisor is zero.
    const double r1 = ((ay - c) * (ay - c) + *o * *o) / (2.0 * (ay - c));
    // The same for the arc through (0, az) and (±c, o), with rise az - o and half chord c.
    const double r2 = (c * c + (az - *o) * (az - *o)) / (2.0 * (az - *o));
    // Cross product of the two radii drawn from the arc centres (ay - r1, 0) and (0, az - r2) to
    // the joint. It is zero when they lie on one line, which is when both arcs have the same
    // tangent there.
    return (c - (ay - r1)) * (*o - (az - r2)) - c * *o;
}

} // namespace

// The two blocks hold the nodes and lines, and the pointer tables only point into them. Zeroed
// memory matters: the wall counts of the nodes start at 0 and the outline pointers at null.
SECTION_MODEL *New_Section_Model(int n, int m)
{
    if (n < 0 || m < 0)
        return nullptr;
    auto *model = static_cast<SECTION_MODEL *>(KVTCalloc(__FILE__, __LINE__, "null", 1, sizeof(SECTION_MODEL)));
    if (!model)
        return nullptr;
    // The counts are stored before the allocations because Free_Section_Model, called when one of
    // them fails, loops over line_count.
    model->node_count = n;
    model->line_count = m;
    // At least one element is requested, so a model without nodes or lines is not mistaken for a
    // failed allocation.
    model->node_block = static_cast<SECTION_NODE *>(KVTCalloc(__FILE__, __LINE__, "null", size_t(std::max(n, 1)), sizeof(SECTION_NODE)));
    model->line_block = static_cast<SECTION_LINE *>(KVTCalloc(__FILE__, __LINE__, "null", size_t(std::max(m, 1)), sizeof(SECTION_LINE)));
    model->nodes = static_cast<SECTION_NODE **>(KVTCalloc(__FILE__, __LINE__, "null", size_t(std::max(n, 1)), sizeof(SECTION_NODE *)));
    model->lines = static_cast<SECTION_LINE **>(KVTCalloc(__FILE__, __LINE__, "null", size_t(std::max(m, 1)), sizeof(SECTION_LINE *)));
    if (!model->node_block || !model->line_block || !model->nodes || !model->lines) {
        Free_Section_Model(model);
        return nullptr;
    }
    for (int i = 0; i < n; ++i)
        model->nodes[i] = &model->node_block[i];
    for (int j = 0; j < m; ++j)
        model->lines[j] = &model->line_block[j];
    return model;
}

int Set_Section_Model_Node(SECTION_MODEL *model, int i, double y, double z)
{
    if (!model || i < 0 || i >= model->node_count)
        return 0;
    model->nodes[i]->y = y;
    model->nodes[i]->z = z;
    return 1;
}

// Call it once per line: each call raises the wall count of both end nodes again. A bad line or
// node index returns 0 and changes nothing.
int Set_Section_Model_Line(SECTION_MODEL *model, int j, int start, int end, double rise,
                           double tStart, double tEnd, double angleStart, double angleEnd,
                           double fillet1Start, double fillet1End, double fillet2Start,
                           double fillet2End)
{
    if (!model || j < 0 || j >= model->line_count || start < 0 || start >= model->node_count ||
        end < 0 || end >= model->node_count)
        return 0;
    SECTION_LINE *line = model->lines[j];
    line->start = start;
    line->end = end;
    line->rise = rise;
    line->t_start = tStart;
    line->t_end = tEnd;
    line->angle_start = angleStart;
    line->angle_end = angleEnd;
    line->fillet_1_start = fillet1Start;
    line->fillet_1_end = fillet1End;
    line->fillet_2_start = fillet2Start;
    line->fillet_2_end = fillet2End;
    // This count tells the drawing code which nodes are joints: 1 is a free wall end, more than 1
    // a node shared by walls.
    ++model->nodes[start]->line_count;
    ++model->nodes[end]->line_count;
    return 1;
}

void Free_Section_Model(SECTION_MODEL *model)
{
    if (!model)
        return;
    // The line block can be missing when New_Section_Model gives up halfway. The outlines belong
    // to the lines and must go before the block that holds their pointers.
    if (model->line_block)
        for (int j = 0; j < model->line_count; ++j) {
            KVTFree(__FILE__, __LINE__, "null", model->line_block[j].outline_y);
            KVTFree(__FILE__, __LINE__, "null", model->line_block[j].outline_z);
        }
    KVTFree(__FILE__, __LINE__, "null", model->node_block);
    KVTFree(__FILE__, __LINE__, "null", model->line_block);
    KVTFree(__FILE__, __LINE__, "null", model->nodes);
    KVTFree(__FILE__, __LINE__, "null", model->lines);
    KVTFree(__FILE__, __LINE__, "null", model);
}

// Finds the joint (c, o) at which the two arcs of a quarter ellipse share a tangent, and the rises
// of the side arc (riseY) and of the top or bottom arc (riseZ) above their chords.
void Solve_Ellipse_Arcs(double az, double ay, double *c, double *o, double *riseY, double *riseZ)
{
    // The search starts from 0.8 and 0.7 of the half width. If both residuals are equal at once,
    // the loop does not run and 0.7 · ay is the result.
    double cp = 0.8 * ay, cq = 0.7 * ay, op = 0.0, oq = 0.0;
    double fp = ellipseResidual(az, ay, cp, &op);
    double fq = ellipseResidual(az, ay, cq, &oq);
    double cn = cq, on = oq;
    // Secant steps; the point whose residual lies farther from the new one is dropped.
    for (int step = 0; fp != fq && step < 100; ++step) {
        // Zero of the straight line through the two points (cp, fp) and (cq, fq).
        cn = (fp * cq - fq * cp) / (fp - fq);
        const double fn = ellipseResidual(az, ay, cn, &on);
        if (!std::isfinite(fn))
            break;
        if (std::fabs(fp - fn) > std::fabs(fq - fn)) {
            // An equal residual would make the next divisor zero; near the solution, where the
            // residuals no longer change, this is also how the search ends.
            if (fn == fq)
                break;
            cp = cn;
            fp = fn;
        } else {
            if (fn == fp)
                break;
            cq = cn;
            fq = fn;
        }
    }
    *c = cn;
    *o = on;
    *riseY = ay - cn;
    *riseZ = az - on;
}

// Works out the flange centre lines first and then picks the node and wall table by the type
// letter. y runs across the width and z down from the top face at 0. The caller frees the model;
// null comes back for a type without a table, such as a round bar, as well as for a failed
// allocation.
SECTION_MODEL *Make_Profile_Section_Model(const STEEL_PROFILE *profile)
{
    if (!profile)
        return nullptr;
    const float *v = profile->values;
    const double h = v[STEEL_PROFILE_H], b = v[STEEL_PROFILE_B], tw = v[STEEL_PROFILE_TW],
                 tf = v[STEEL_PROFILE_TF];
    // Negative radii count as no fillet.
    const double r1 = std::max<double>(v[STEEL_PROFILE_R1], 0.0),
                 r2 = std::max<double>(v[STEEL_PROFILE_R2], 0.0),
                 r3 = std::max<double>(v[STEEL_PROFILE_R3], 0.0);
    const double s = v[STEEL_PROFILE_SLOPE], sw = v[STEEL_PROFILE_STEM_SLOPE];
    const int type = profile->type;

    // Sloped flanges: the centre line from z_tip at the tip to z_web at the web.
    double alpha = 0.0, zTip = tf / 2.0, zWeb = tf / 2.0;
    // Distance from the flange tip to the centre line of a channel's web.
    const double q = b - tw / 2.0;
    if (s > 0.0 && (type == 'D' || type == 'T' || type == 'U')) {
        // One flange face is level and the other slopes by s percent, so the centre line between
        // them has half the slope angle.
        alpha = std::atan2(s, 100.0) / 2.0;
        const double t = std::tan(alpha);
        if (type == 'U') {
            // The catalogue's unit is cm; the rule compares the height in mm.
            const bool deep = 10.0 * h > 300.0;
            const int series = profile->series;
            // Distance from the tip at which the centre line lies at tf / 2. With b = 10 and tw =
            // 1 it is 4.75 for q / 2 and 5 for b / 2. A height of exactly 300 mm still counts as
            // not deep.
            const double e = series == 16 || ((series == 15 || series == 54) && deep) ? q / 2.0 : b / 2.0;
            zTip = tf / 2.0 - e * t;
            zWeb = tf / 2.0 + (q - e) * t;
        } else {
            // tf / 2 applies midway between tip and web centre. With b = 10, tf = 1 and a slope of
            // 14 the tangent is about 0.0697, so zTip is 0.326 and zWeb 0.674.
            zTip = tf / 2.0 - b / 4.0 * t;
            zWeb = tf / 2.0 + b / 4.0 * t;
        }
    }
    // Thickness is measured square to the inclined centre line, hence the division by the cosine.
    // Without a slope alpha is 0 and both values are simply tf, so the same tables serve parallel
    // flanges.
    const double tTip = 2.0 * zTip / std::cos(alpha), tWeb = 2.0 * zWeb / std::cos(alpha);
    const double deg = alpha * degrees;

    switch (type) {
    case 'D': {
        // Nodes lie on centre lines. Each flange is split at the web, because walls can only join
        // at nodes.
        const double nodes[][2] = {{b, zTip}, {b / 2, zWeb}, {0, zTip},
                                   {b, h - zTip}, {b / 2, h - zWeb}, {0, h - zTip}};
        // Half flanges run from tip to web, so tTip comes first. Only the tip end gets an angle,
        // whose sign changes with the wall's direction and between top and bottom. The fillets are
        // on the side facing the other flange, which is side 1 or 2 depending on direction.
        const Wall walls[] = {
            {0, 1, tTip, tWeb, deg, 0, 0, 0, r2, r1, 0},
            {2, 1, tTip, tWeb, -deg, 0, r2, r1, 0, 0, 0},
            {1, 4, tw, tw, 0, 0, r1, r1, r1, r1, 0},
            {3, 4, tTip, tWeb, -deg, 0, r2, r1, 0, 0, 0},
            {5, 4, tTip, tWeb, deg, 0, 0, 0, r2, r1, 0},
        };
        return buildModel(nodes, 6, walls, 5);
    }
    case 'T': {
        // Both stem faces slope by sw percent, so tw applies at half the stem length. With sw = 2,
        // a stem of 10 and tw = 1, delta is 0.2 and the stem tapers from 1.2 to 0.8.
        const double delta = sw > 0.0 ? sw * 0.01 * (h - zWeb) : 0.0;
        const double nodes[][2] = {{b, zTip}, {b / 2, zWeb}, {0, zTip}, {b / 2, h}};
        const Wall walls[] = {
            {0, 1, tTip, tWeb, deg, 0, 0, 0, r2, r1, 0},
            {2, 1, tTip, tWeb, -deg, 0, r2, r1, 0, 0, 0},
            {1, 3, tw + delta, tw - delta, 0, 0, r1, r3, r1, r3, 0},
        };
        return buildModel(nodes, 4, walls, 3);
    }
    case 'U': {
        // The web is on the right and the flanges open towards y = 0.
        const double nodes[][2] = {{0, zTip}, {q, zWeb}, {q, h - zWeb}, {0, h - zTip}};
        // The last wall runs from web to tip, so its thicknesses, angle and fillets are in the
        // reverse order of the first wall's.
        const Wall walls[] = {
            {0, 1, tTip, tWeb, -deg, 0, r2, r1, 0, 0, 0},
            {1, 2, tw, tw, 0, 0, r1, r1, 0, 0, 0},
            {2, 3, tWeb, tTip, 0, deg, r1, r2, 0, 0, 0},
        };
        return buildModel(nodes, 4, walls, 3);
    }
    case 'Z': {
        // The top flange goes to the right of the web and the bottom one to the left, so b spans
        // both.
        const double nodes[][2] = {{b, tf / 2}, {b / 2, tf / 2}, {b / 2, h - tf / 2}, {0, h - tf / 2}};
        const Wall walls[] = {
            {0, 1, tf, tf, 0, 0, 0, 0, r2, r1, 0},
            {1, 2, tw, tw, 0, 0, 0, r1, r1, 0, 0},
            {2, 3, tf, tf, 0, 0, r1, r2, 0, 0, 0},
        };
        return buildModel(nodes, 4, walls, 3);
    }
    case 'L': {
        const double t = tw;
        const bool s60 = profile->series == 60;
        // Series 60 has rounding on the outer side as well: r2 at the leg ends and r3 at the
        // corner. Other series keep the outer side sharp.
        const double tip2 = s60 ? r2 : 0.0, corner2 = s60 && r3 > 0.0 ? r3 : 0.0;
        const double nodes[][2] = {{b - t / 2, 0}, {b - t / 2, h - t / 2}, {0, h - t / 2}};
        const Wall walls[] = {
            {0, 1, t, t, 0, 0, r2, r1, tip2, corner2, 0},
            {1, 2, t, t, 0, 0, r1, r2, corner2, tip2, 0},
        };
        return buildModel(nodes, 3, walls, 2);
    }
    case 'R': {
        const double t = tw;
        const double nodes[][2] = {{b - t / 2, t / 2}, {t / 2, t / 2}, {b - t / 2, h - t / 2}, {t / 2, h - t / 2}};
        // Inside corners get r2 and outside corners r1. The left and bottom walls have their inner
        // face on side 2, so their radii are swapped.
        const Wall walls[] = {
            {1, 0, t, t, 0, 0, r2, r2, r1, r1, 0},
            {0, 2, t, t, 0, 0, r2, r2, r1, r1, 0},
            {1, 3, t, t, 0, 0, r1, r1, r2, r2, 0},
            {3, 2, t, t, 0, 0, r1, r1, r2, r2, 0},
        };
        return buildModel(nodes, 4, walls, 4);
    }
    case 'K': {
        // The rise of each wall equals the radius of the centre line, which makes it a half
        // circle.
        const double t = tw, rise = -(h - t) / 2.0;
        const double nodes[][2] = {{h - t / 2, h / 2}, {t / 2, h / 2}};
        // The second wall runs back from node 1 to node 0, so the same rise bulges it the other
        // way and the two halves close the ring.
        const Wall walls[] = {
            {0, 1, t, t, 0, 0, 0, 0, 0, 0, rise},
            {1, 0, t, t, 0, 0, 0, 0, 0, 0, rise},
        };
        return buildModel(nodes, 2, walls, 2);
    }
    case 'F': {
        const double nodes[][2] = {{0, h / 2}, {b, h / 2}};
        // A single level wall across the width b, with the bar's height h as its thickness.
        const Wall walls[] = {{0, 1, h, h, 0, 0, 0, 0, 0, 0, 0}};
        return buildModel(nodes, 2, walls, 1);
    }
    case 'E':
        return Make_Ellipse_Tube_Model(h, b, tf);
    default:
        return nullptr;
    }
}

// Four arcs stand in for the elliptical centre line, whose half axes are the outer ones less t /
// 2.
SECTION_MODEL *Make_Ellipse_Tube_Model(double h, double b, double t)
{
    const double ay = (b - t) / 2.0, az = (h - t) / 2.0, yc = b / 2.0, zc = h / 2.0;
    double c = 0, o = 0, riseY = 0, riseZ = 0;
    Solve_Ellipse_Arcs(az, ay, &c, &o, &riseY, &riseZ);
    const double nodes[][2] = {{yc + c, zc + o}, {yc - c, zc + o}, {yc - c, zc - o}, {yc + c, zc - o}};
    // The walls go round the tube in one sense, so equal signs of the rise bulge all four
    // outwards. Top and bottom arcs use riseZ, the side arcs riseY.
    const Wall walls[] = {
        {0, 1, t, t, 0, 0, 0, 0, 0, 0, -riseZ},
        {1, 2, t, t, 0, 0, 0, 0, 0, 0, -riseY},
        {2, 3, t, t, 0, 0, 0, 0, 0, 0, -riseZ},
        {3, 0, t, t, 0, 0, 0, 0, 0, 0, -riseY},
    };
    return buildModel(nodes, 4, walls, 4);
}

// ---- Sections given by their dimensions: walls without fillets, end angles 0.

namespace {

Wall plate(int start, int end, double t, double rise = 0.0)
{
    return Wall{start, end, t, t, 0, 0, 0, 0, 0, 0, rise};
}

// The cast relies on std::array<double, 2> being laid out like double[2].
SECTION_MODEL *build(const std::vector<std::array<double, 2>> &nodes, const std::vector<Wall> &walls)
{
    return buildModel(reinterpret_cast<const double(*)[2]>(nodes.data()), static_cast<int>(nodes.size()),
                      walls.data(), static_cast<int>(walls.size()));
}

}  // namespace

SECTION_MODEL *Make_Unequal_I_Model(double h, double b1, double b2, double t1, double t2, double tw)
{
    // Both flanges are centred on the wider one. With b1 = 20 and b2 = 30 the web is at y = 15 and
    // the top flange reaches from 5 to 25.
    const double w = std::max(b1, b2), yw = w / 2.0;
    return build({{yw + b1 / 2, t1 / 2}, {yw, t1 / 2}, {yw - b1 / 2, t1 / 2},
                  {yw + b2 / 2, h - t2 / 2}, {yw, h - t2 / 2}, {yw - b2 / 2, h - t2 / 2}},
                 {plate(0, 1, t1), plate(1, 2, t1), plate(1, 4, tw), plate(3, 4, t2), plate(4, 5, t2)});
}

// h and b are outer dimensions and the nodes sit half a thickness inside. For h = 20, b = 10 and
// walls of 1 they are at y = 0.5 and 9.5 and z = 0.5 and 19.5.
SECTION_MODEL *Make_Box_Model(double h, double b, double tf, double tw)
{
    return build({{b - tw / 2, tf / 2}, {tw / 2, tf / 2}, {b - tw / 2, h - tf / 2}, {tw / 2, h - tf / 2}},
                 {plate(0, 1, tf), plate(0, 2, tw), plate(1, 3, tw), plate(2, 3, tf)});
}

SECTION_MODEL *Make_Channel_Model(double h, double b, double tf, double tw)
{
    return build({{b - tw / 2, tf / 2}, {0, tf / 2}, {b - tw / 2, h - tf / 2}, {0, h - tf / 2}},
                 {plate(0, 1, tf), plate(0, 2, tw), plate(2, 3, tf)});
}

// The web's lower node is its free end, so it lies at the full height h and not on a flange centre
// line.
SECTION_MODEL *Make_Tee_Model(double h, double b, double tf, double tw)
{
    return build({{b, tf / 2}, {b / 2, tf / 2}, {0, tf / 2}, {b / 2, h}},
                 {plate(0, 1, tf), plate(1, 2, tf), plate(1, 3, tw)});
}

// t2 belongs to the upright leg on the right, t1 to the level leg at the bottom.
SECTION_MODEL *Make_Angle_Model(double h, double b, double t1, double t2)
{
    return build({{b - t2 / 2, 0}, {b - t2 / 2, h - t1 / 2}, {0, h - t1 / 2}},
                 {plate(0, 1, t2), plate(1, 2, t1)});
}

SECTION_MODEL *Make_Z_Model(double h, double b, double tf, double tw)
{
    return build({{b, tf / 2}, {b / 2, tf / 2}, {b / 2, h - tf / 2}, {0, h - tf / 2}},
                 {plate(0, 1, tf), plate(1, 2, tw), plate(2, 3, tf)});
}

// Stands upright, unlike the catalogue's flat bar, which lies level.
SECTION_MODEL *Make_Flat_Model(double h, double t)
{
    return build({{t / 2, 0}, {t / 2, h}}, {plate(0, 1, t)});
}

SECTION_MODEL *Make_Tube_Model(double h, double b, double t)
{
    // On a circle every joint position satisfies the tangent condition, so the ellipse solver
    // would have nothing to find; a round tube is built from two half circles instead.
    if (h != b)
        return Make_Ellipse_Tube_Model(h, b, t);
    const double rise = -(h - t) / 2.0;
    return build({{h - t / 2, h / 2}, {t / 2, h / 2}}, {plate(0, 1, t, rise), plate(1, 0, t, rise)});
}

SECTION_MODEL *Make_Twin_Web_Model(double h, double b, double tf, double tw, double e)
{
    // e is measured from the flange edge to the web's centre line, so the flange projects past the
    // web only if e exceeds half the web thickness. Each flange is then split at both webs.
    if (e > tw / 2) {
        const double zt = tf / 2, zb = h - tf / 2;
        return build({{b, zt}, {b - e, zt}, {e, zt}, {0, zt}, {b, zb}, {b - e, zb}, {e, zb}, {0, zb}},
                     {plate(0, 1, tf), plate(1, 2, tf), plate(2, 3, tf), plate(1, 5, tw), plate(2, 6, tw),
                      plate(4, 5, tf), plate(5, 6, tf), plate(6, 7, tf)});
    }
    return build({{b, tf / 2}, {0, tf / 2}, {b, h - tf / 2}, {0, h - tf / 2}},
                 {plate(0, 1, tf), plate(0, 2, tw), plate(1, 3, tw), plate(2, 3, tf)});
}

namespace {

// Top plate of the girders: its nodes right to left and walls, the webs' top node indices.
struct Girder_Top {
    std::vector<std::array<double, 2>> nodes;
    std::vector<Wall> walls;
    // right and left are indices into nodes and remain valid while further nodes are only
    // appended; yr and yl are the y of the web centre lines.
    int right = 0, left = 0;
    double yr = 0, yl = 0;
    bool overhang = false;
};

Girder_Top girderTop(double b, double t1, double tw, double f)
{
    Girder_Top g;
    // f runs from the plate edge to the web's centre line. With b = 40, tw = 1 and f = 5 the webs
    // are at 35 and 5 and the plate has three walls; with f = 0 they move to 39.5 and 0.5, flush
    // with the edges, and one wall is enough.
    g.overhang = f > tw / 2;
    const double z = t1 / 2;
    if (g.overhang) {
        g.yr = b - f;
        g.yl = f;
        g.nodes = {{b, z}, {g.yr, z}, {g.yl, z}, {0, z}};
        g.walls = {plate(0, 1, t1), plate(1, 2, t1), plate(2, 3, t1)};
        g.right = 1;
        g.left = 2;
    } else {
        g.yr = b - tw / 2;
        g.yl = tw / 2;
        g.nodes = {{g.yr, z}, {g.yl, z}};
        g.walls = {plate(0, 1, t1)};
        g.right = 0;
        g.left = 1;
    }
    return g;
}

}  // namespace

SECTION_MODEL *Make_Box_Girder_Model(double h, double b, double t1, double t2, double tw, double f,
                                     double g)
{
    Girder_Top top = girderTop(b, t1, tw, f);
    std::vector<std::array<double, 2>> nodes = top.nodes;
    std::vector<Wall> walls = top.walls;
    // Index of the first bottom node; the walls below count from it, right web first, then left.
    const int n0 = static_cast<int>(nodes.size());
    if (g > t2 / 2) {
        // Bottom plate raised to z = h − g between the webs; the webs go on to z = h as legs.
        const double zp = h - g;
        // The webs are split at the plate's height so that plate, web and leg meet in one node.
        nodes.insert(nodes.end(), {{top.yr, zp}, {top.yl, zp}, {top.yr, h}, {top.yl, h}});
        walls.push_back(plate(top.right, n0, tw));
        walls.push_back(plate(top.left, n0 + 1, tw));
        walls.push_back(plate(n0, n0 + 1, t2));
        walls.push_back(plate(n0, n0 + 2, tw));
        walls.push_back(plate(n0 + 1, n0 + 3, tw));
    } else {
        // Without legs the plate's lower face is flush with z = h.
        const double zp = h - t2 / 2;
        nodes.insert(nodes.end(), {{top.yr, zp}, {top.yl, zp}});
        walls.push_back(plate(top.right, n0, tw));
        walls.push_back(plate(top.left, n0 + 1, tw));
        walls.push_back(plate(n0, n0 + 1, t2));
    }
    return build(nodes, walls);
}

SECTION_MODEL *Make_Twin_Web_Plate_Model(double h, double b, double t1, double t2, double tw, double f,
                                         double g, double p)
{
    Girder_Top top = girderTop(b, t1, tw, f);
    std::vector<std::array<double, 2>> nodes = top.nodes;
    std::vector<Wall> walls = top.walls;
    // The bottom plate shows outside the web only if g, its reach from the web's centre line,
    // passes the web's outer face.
    const bool outer = g > tw / 2;
    // It shows inside only if the width p left after the outer part passes the inner face as well.
    const bool inner = outer ? p > g + tw / 2 : p > tw;
    // With any plate the web ends on the plate's centre line, otherwise at the full height.
    const double zp = (outer || inner) ? h - t2 / 2 : h;
    // Per web (sign +1 right, −1 left, outward = away from the middle): the plate's tips.
    struct Web_Bottom {
        int web = -1;
        std::vector<std::array<double, 2>> tips;  // right to left
    };
    Web_Bottom wb[2];
    const double yw[2] = {top.yr, top.yl};
    for (int k = 0; k < 2; ++k) {
        const double out = k == 0 ? 1.0 : -1.0;
        if (outer) {
            // With webs at 35 and 5, g = 3 and p = 10, the right plate reaches from 38 to 28 and
            // the left one from 2 to 12.
            const double tipOut = yw[k] + out * g;
            if (inner) {
                const double tipIn = tipOut - out * p;
                wb[k].tips = {{tipOut, zp}, {tipIn, zp}};
            } else {
                wb[k].tips = {{tipOut, zp}};
            }
        } else if (inner) {
            // Where the webs are flush with the top plate, p counts from the section's edge: b =
            // 40 and p = 6 put the tips at 34 and 6.
            const double from = top.overhang ? yw[k] : (k == 0 ? b : 0.0);
            wb[k].tips = {{from - out * p, zp}};
        }
    }
    // Bottom nodes right to left: for each web its plate tips and the web's foot, in y order.
    const int n0 = static_cast<int>(nodes.size());
    std::vector<std::array<double, 2>> bottom;
    int foot[2];
    for (int k = 0; k < 2; ++k) {
        std::vector<std::array<double, 2>> pts = wb[k].tips;
        pts.push_back({yw[k], zp});
        // Tips are entered outer one first, which for the left web is left to right; sorting by
        // falling y gives both webs the same order and puts the foot between its tips.
        std::sort(pts.begin(), pts.end(), [](const std::array<double, 2> &a, const std::array<double, 2> &c) {
            return a[0] > c[0];
        });
        for (const auto &q : pts) {
            // Exact equality works because the foot's y is a copy of yw[k] and the tips lie beyond
            // the web's faces. Each pass must find it, as foot has no start value.
            if (q[0] == yw[k])
                foot[k] = n0 + static_cast<int>(bottom.size());
            bottom.push_back(q);
        }
    }
    nodes.insert(nodes.end(), bottom.begin(), bottom.end());
    walls.push_back(plate(top.right, foot[0], tw));
    walls.push_back(plate(top.left, foot[1], tw));
    // Bottom plate walls right to left between neighbouring nodes of the same web.
    int idx = n0;
    for (int k = 0; k < 2; ++k) {
        const int count = static_cast<int>(wb[k].tips.size()) + 1;
        // Stopping one short of count leaves the gap between the two plates open. With n0 = 4 and
        // three nodes per web the walls are 4-5, 5-6, 7-8 and 8-9, and the web feet are nodes 5
        // and 8.
        for (int i = 0; i + 1 < count; ++i)
            walls.push_back(plate(idx + i, idx + i + 1, t2));
        idx += count;
    }
    return build(nodes, walls);
}
