// Centre-line models of thin-walled sections and the models of catalogue profiles.
#include "orvoextr/secmodel.h"

#include "kvtlib/kvtmem.h"
#include "orvoextr/stprofil.h"

#include <algorithm>
#include <cmath>

namespace {

// Builds centre-line models of thin-walled sections: nodes joined by wall lines that carry
// thicknesses, end angles, fillet radii and an arc rise. Make_Profile_Section_Model turns a
// profile's dimensions into a node table and a wall table according to its type, and buildModel
// copies both into a model from New_Section_Model. A model's size is fixed when it is created, and
// the setters reject indexes outside it. The caller owns the result and releases it with
// Free_Section_Model.
const double degrees = 57.29577951308232;

// Wall data of one builder row: nodes, thicknesses, start/end angles, fillets, rise.
struct Wall {
    // Node indexes count from 0. The tables below fill the fields by position, with each fillet
    // pair as start, then end.
    int start, end;
    double t1, t2, a1, a2, f1s, f1e, f2s, f2e, rise;
};

// The setters' answers are not read, so the tables must hold valid node indexes; a rejected row
// would leave its line unset.
SECTION_MODEL *buildModel(const double (*nodes)[2], int n, const Wall *walls, int m)
{
    SECTION_MODEL *model = New_Section_Model(n, m);
    if (!model)
        return nullptr;
    for (int i = 0; i < n; ++i)
        Set_Section_Model_Node(model, i, nodes[i][0], nodes[i][1]);
    for (int j = 0; j < m; ++j) {
        const Wall &w = walls[j];
        Set_Section_Model_Line(model, j, w.start, w.end, w.rise, w.t1, w.t2, w.a1, w.a2, w.f1s,
                               w.f1e, w.f2s, w.f2e);
    }
    return model;
}

// Measures how far two arcs are from sharing a tangent where they meet at (c, o) on the ellipse.
// The radii r1 and r2 belong to circles centred on the y and z axes that pass through (ay, 0) and
// (0, az) and through the meeting point. The result is the cross product of the two radius
// directions, zero when they are collinear. With ay = az = 1 and c = 0.8, o is 0.6, both radii are
// 1 and the residual is 0.
double ellipseResidual(double az, double ay, double c, double *o)
{
    *o = az / ay * std::sqrt(std::max(ay * ay - c * c, 0.0));
    // c must differ from ay, and o from az, or the divisions lose their finite value.
    const double r1 = ((ay - c) * (ay - c) + *o * *o) / (2.0 * (ay - c));
    const double r2 = (c * c + (az - *o) * (az - *o)) / (2.0 * (az - *o));
    return (c - (ay - r1)) * (*o - (az - r2)) - c * *o;
}

} // namespace

SECTION_MODEL *New_Section_Model(int n, int m)
{
    if (n < 0 || m < 0)
        return nullptr;
    auto *model = static_cast<SECTION_MODEL *>(KVTCalloc(__FILE__, __LINE__, "null", 1, sizeof(SECTION_MODEL)));
    if (!model)
        return nullptr;
    model->node_count = n;
    model->line_count = m;
    // At least one element is requested even for a count of 0, so a null block below can only mean
    // a failed allocation.
    model->node_block = static_cast<SECTION_NODE *>(KVTCalloc(__FILE__, __LINE__, "null", size_t(std::max(n, 1)), sizeof(SECTION_NODE)));
    model->line_block = static_cast<SECTION_LINE *>(KVTCalloc(__FILE__, __LINE__, "null", size_t(std::max(m, 1)), sizeof(SECTION_LINE)));
    model->nodes = static_cast<SECTION_NODE **>(KVTCalloc(__FILE__, __LINE__, "null", size_t(std::max(n, 1)), sizeof(SECTION_NODE *)));
    model->lines = static_cast<SECTION_LINE **>(KVTCalloc(__FILE__, __LINE__, "null", size_t(std::max(m, 1)), sizeof(SECTION_LINE *)));
    if (!model->node_block || !model->line_block || !model->nodes || !model->lines) {
        Free_Section_Model(model);
        return nullptr;
    }
    // The pointer tables refer into the two blocks; their entries are not allocations of their
    // own.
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

int Set_Section_Model_Line(SECTION_MODEL *model, int j, int start, int end, double rise,
                           double tStart, double tEnd, double angleStart, double angleEnd,
                           double fillet1Start, double fillet1End, double fillet2Start,
                           double fillet2End)
{
    // All indexes are checked before anything is written, so a rejected call changes neither the
    // line nor the node counts.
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
    // Each call adds one to both end nodes, so a line should be set just once.
    ++model->nodes[start]->line_count;
    ++model->nodes[end]->line_count;
    return 1;
}

void Free_Section_Model(SECTION_MODEL *model)
{
    if (!model)
        return;
    // The outlines belong to the lines and must go before the block that holds their pointers. The
    // loop uses the block, not the pointer table, because a partly built model can lack the table.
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

// Finds the meeting point (c, o) of the arcs that replace a quarter ellipse, by secant iteration
// on ellipseResidual. The rises are the heights of the arcs above their chords, which run through
// the meeting points.
void Solve_Ellipse_Arcs(double az, double ay, double *c, double *o, double *riseY, double *riseZ)
{
    double cp = 0.8 * ay, cq = 0.7 * ay, op = 0.0, oq = 0.0;
    double fp = ellipseResidual(az, ay, cp, &op);
    double fq = ellipseResidual(az, ay, cq, &oq);
    // If both starting residuals are equal the loop does not run and 0.7·ay stands, as can happen
    // for a circle, where every point fits.
    double cn = cq, on = oq;
    // Secant steps; the point whose residual lies farther from the new one is dropped.
    for (int step = 0; fp != fq && step < 100; ++step) {
        // Zero of the straight line through both points: residuals 0.3 at 0.8 and −0.1 at 0.7 give
        // 0.29 / 0.4 = 0.725.
        cn = (fp * cq - fq * cp) / (fp - fq);
        const double fn = ellipseResidual(az, ay, cn, &on);
        if (!std::isfinite(fn))
            break;
        if (std::fabs(fp - fn) > std::fabs(fq - fn)) {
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

SECTION_MODEL *Make_Profile_Section_Model(const STEEL_PROFILE *profile)
{
    if (!profile)
        return nullptr;
    const float *v = profile->values;
    const double h = v[STEEL_PROFILE_H], b = v[STEEL_PROFILE_B], tw = v[STEEL_PROFILE_TW],
                 tf = v[STEEL_PROFILE_TF];
    // Negative radii count as no rounding.
    const double r1 = std::max<double>(v[STEEL_PROFILE_R1], 0.0),
                 r2 = std::max<double>(v[STEEL_PROFILE_R2], 0.0),
                 r3 = std::max<double>(v[STEEL_PROFILE_R3], 0.0);
    const double s = v[STEEL_PROFILE_SLOPE], sw = v[STEEL_PROFILE_STEM_SLOPE];
    const int type = profile->type;

    // Sloped flanges: the centre line from z_tip at the tip to z_web at the web.
    double alpha = 0.0, zTip = tf / 2.0, zWeb = tf / 2.0;
    const double q = b - tw / 2.0;
    if (s > 0.0 && (type == 'D' || type == 'T' || type == 'U')) {
        // The slope is in percent and belongs to one face only, so the centre line tilts by half
        // its angle: 8 % is about 4.57° on the face and 2.29° here.
        alpha = std::atan2(s, 100.0) / 2.0;
        const double t = std::tan(alpha);
        if (type == 'U') {
            // The catalogue's unit is cm; the rule compares the height in mm.
            const bool deep = 10.0 * h > 300.0;
            const int series = profile->series;
            // e is the distance from the tip at which the flange has its nominal thickness tf. A
            // height of exactly 300 mm does not count as deep.
            const double e = series == 16 || ((series == 15 || series == 54) && deep) ? q / 2.0 : b / 2.0;
            zTip = tf / 2.0 - e * t;
            zWeb = tf / 2.0 + (q - e) * t;
        } else {
            // Here tf holds halfway between tip and web, b/4 from each. With b = 10, tf = 0.8 and
            // 14 % slope the centre line lies at about 0.226 at the tip and 0.574 at the web.
            zTip = tf / 2.0 - b / 4.0 * t;
            zWeb = tf / 2.0 + b / 4.0 * t;
        }
    }
    // Thickness is measured across the tilted centre line, hence the cosine. Without a slope both
    // values equal tf.
    const double tTip = 2.0 * zTip / std::cos(alpha), tWeb = 2.0 * zWeb / std::cos(alpha);
    const double deg = alpha * degrees;

    switch (type) {
    case 'D': {
        // The flange halves run from the tips to the web. Running the other way swaps the sides of
        // the fillet pairs, so mirrored halves carry r2 and r1 in different pairs, and the angle
        // changes sign.
        const double nodes[][2] = {{b, zTip}, {b / 2, zWeb}, {0, zTip},
                                   {b, h - zTip}, {b / 2, h - zWeb}, {0, h - zTip}};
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
        // Both stem faces slope by sw percent, so the thickness is tw at mid-height: sw = 2 over a
        // length of 9.4 gives delta 0.188, added at the flange and taken off at the foot.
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
        // The last wall runs from web to tip, so its thicknesses, angle and radii appear in
        // reverse order.
        const double nodes[][2] = {{0, zTip}, {q, zWeb}, {q, h - zWeb}, {0, h - zTip}};
        const Wall walls[] = {
            {0, 1, tTip, tWeb, -deg, 0, r2, r1, 0, 0, 0},
            {1, 2, tw, tw, 0, 0, r1, r1, 0, 0, 0},
            {2, 3, tWeb, tTip, 0, deg, r1, r2, 0, 0, 0},
        };
        return buildModel(nodes, 4, walls, 3);
    }
    case 'Z': {
        // The flanges leave the web on opposite sides, so r1 sits on opposite faces at the web's
        // two ends.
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
        // Only series 60 rounds the outer faces too: r2 at the tips and r3 at the corner.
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
        // All walls run towards growing y or z, so the inner side changes pairs between opposite
        // walls; r2 is the inner radius throughout, r1 the outer.
        const double nodes[][2] = {{b - t / 2, t / 2}, {t / 2, t / 2}, {b - t / 2, h - t / 2}, {t / 2, h - t / 2}};
        const Wall walls[] = {
            {1, 0, t, t, 0, 0, r2, r2, r1, r1, 0},
            {0, 2, t, t, 0, 0, r2, r2, r1, r1, 0},
            {1, 3, t, t, 0, 0, r1, r1, r2, r2, 0},
            {3, 2, t, t, 0, 0, r1, r1, r2, r2, 0},
        };
        return buildModel(nodes, 4, walls, 4);
    }
    case 'K': {
        // Two half circles join opposite ends of a diameter, with the centre-line radius as rise.
        // Both take the same sign because they run in opposite directions: h = 10 and t = 1 give
        // nodes at 9.5 and 0.5 and a rise of −4.5.
        const double t = tw, rise = -(h - t) / 2.0;
        const double nodes[][2] = {{h - t / 2, h / 2}, {t / 2, h / 2}};
        const Wall walls[] = {
            {0, 1, t, t, 0, 0, 0, 0, 0, 0, rise},
            {1, 0, t, t, 0, 0, 0, 0, 0, 0, rise},
        };
        return buildModel(nodes, 2, walls, 2);
    }
    case 'F': {
        // A single wall along y at mid-height, with the full height as its thickness.
        const double nodes[][2] = {{0, h / 2}, {b, h / 2}};
        const Wall walls[] = {{0, 1, h, h, 0, 0, 0, 0, 0, 0, 0}};
        return buildModel(nodes, 2, walls, 1);
    }
    case 'E': {
        // Semi-axes of the wall's centre line, half a thickness inside the outer ellipse. The
        // nodes go round in one sense, so one sign of rise bends all four arcs outwards.
        const double ay = (b - tf) / 2.0, az = (h - tf) / 2.0, yc = b / 2.0, zc = h / 2.0;
        double c = 0, o = 0, riseY = 0, riseZ = 0;
        Solve_Ellipse_Arcs(az, ay, &c, &o, &riseY, &riseZ);
        const double nodes[][2] = {{yc + c, zc + o}, {yc - c, zc + o}, {yc - c, zc - o}, {yc + c, zc - o}};
        const Wall walls[] = {
            {0, 1, tf, tf, 0, 0, 0, 0, 0, 0, -riseZ},
            {1, 2, tf, tf, 0, 0, 0, 0, 0, 0, -riseY},
            {2, 3, tf, tf, 0, 0, 0, 0, 0, 0, -riseZ},
            {3, 0, tf, tf, 0, 0, 0, 0, 0, 0, -riseY},
        };
        return buildModel(nodes, 4, walls, 4);
    }
    // Other types yield no model, and nothing has been allocated by then.
    default:
        return nullptr;
    }
}
