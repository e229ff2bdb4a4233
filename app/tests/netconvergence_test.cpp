// The shipped example calculated at the net the program makes by default, against the converged
// field of the same analysis input.
#include "fe/kolpnet.h"
#include "model/kolpdata.h"
#include "model/kolploads.h"
#include "model/kolppoints.h"
#include "model/kolprecords.h"
#include "windowfixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// A node result column of the first load case, interpolated linearly over the net triangle that
// holds (x, y) (mm, the panel's coordinates); NaN outside the net.
double fieldAt(const MEBA95_KOLP &kolp, double x, double y, int column)
{
    const double tolerance = -1e-9;
    for (const FeNetElement &e : kolp.netElements) {
        const FeNetNode *a = e.nodes[0], *b = e.nodes[1], *c = e.nodes[2];
        if (!a || !b || !c)
            continue;
        const double det = (b->y - c->y) * (a->x - c->x) + (c->x - b->x) * (a->y - c->y);
        if (det == 0.0)
            continue;
        const double l1 = ((b->y - c->y) * (x - c->x) + (c->x - b->x) * (y - c->y)) / det;
        const double l2 = ((c->y - a->y) * (x - c->x) + (a->x - c->x) * (y - c->y)) / det;
        const double l3 = 1.0 - l1 - l2;
        if (l1 < tolerance || l2 < tolerance || l3 < tolerance)
            continue;
        auto value = [&](const FeNetNode *n) { return n->inPlaneResults.value(0).value(column); };
        return l1 * value(a) + l2 * value(b) + l3 * value(c);
    }
    return std::nan("");
}

// A value of the first load case at a place and the converged value it is held to: the node
// column's value, or its magnitude times a factor where magnitude is not 0.
struct ConvergedValue {
    const char *name;
    double x, y;  // mm
    int column;
    double converged;
    const char *unit;
    double magnitude = 0.0;
};

// Prints how many nodes the net has and each value against its converged one, and expects each
// within the share of it.
void expectConverged(const MEBA95_KOLP &kolp, const std::vector<ConvergedValue> &table, double share)
{
    std::printf("units %d, %d nodes\n", meba95_data.unitsKNm, int(kolp.netNodes.size()));
    for (const ConvergedValue &v : table) {
        double value = fieldAt(kolp, v.x, v.y, v.column);
        if (v.magnitude != 0.0)
            value = std::fabs(value) * v.magnitude;
        std::printf("  %s: %.3f %s (converged %.3f %s, %+.1f %%)\n", v.name, value, v.unit, v.converged, v.unit,
                    100.0 * (value - v.converged) / std::fabs(v.converged));
        EXPECT_NEAR(value, v.converged, share * std::fabs(v.converged)) << v.name;
    }
}

// Calculates the open component at the default net density 2 in kN and m, then in N and mm, and
// holds the table's values to their converged ones in each.
void expectConvergedInBothUnitSystems(MainWindow &w, const std::vector<ConvergedValue> &table, double share)
{
    for (int knm : {1, 0}) {
        SCOPED_TRACE(knm);
        meba95_data.unitsKNm = knm;
        calculateAtNetDensity(w, 2.0);
        ASSERT_TRUE(meba95_data.calc_state & 0x10);
        expectConverged(meba95_data.kolp, table, share);
    }
}

} // namespace

// The example wall (4000 x 2800 mm, the window 1200 x 1200 mm, the foot held, 20 kN/m on the top
// edge in load case 1) at the default net density 2. The converged values come from solvex on the
// same analysis input (E_x 2.4176e6, E_y 6.0440e6, G 1.3269e5 kN/m2, t 0.14 m) with uniform nets
// of 62.5, 31.3 and 15.6 mm (MAXELE 0.125, 0.0625, 0.03125 m at density 2; 3 077, 11 965 and
// 46 823 nodes), extrapolated after Richardson (first order, h halved each time: v + (v - v_coarser)),
// and from an independent code's quadratic elements:
// - n_xx at the top edge above the window's middle: -39.03, -43.72, -46.28 -> -48.8 kN/m (the
//   quadratic elements -48.92), and 110 mm below it -18.08 kN/m;
// - n_yy at the top edge at x = 1000 mm -20.00 kN/m (the load), n_xx there 12.82 kN/m;
// - n_xy and n_yy at the check point "Über dem Fenster" (-500, -1000): |n_xy| 10.67, 11.08,
//   11.20 -> 11.25 kN/m; n_yy -17.64, -16.51, -16.09 -> -15.9 kN/m (-15.95 from the quadratic
//   elements);
// - the top edge's deflection above the window's middle: 0.4213, 0.4272, 0.4295 -> 0.431 mm.
// The net the program made before the lines were refined gave -22.5 kN/m, 6.8 and -21.6 kN/m and
// 0.369 mm; the node forces as plain means of their triangles' (before the patch recovery) gave
// n_xx -47.96 kN/m at the top edge above the window and 12.56 kN/m at x = 1000 mm (2.0 % low
// each; -48.09 and 12.61 kN/m still at density 8), now -48.52 and 12.76 kN/m. Every value within
// 3 % of the converged one, in both unit systems.
TEST_F(WindowTest, TheExampleAtTheDefaultNetGivesTheConvergedField)
{
    ShippedExampleRun run(dir.path());
    auto w = open();
    ASSERT_EQ(meba95_data.kolp.density, 2.0);
    // The node records hold u_x, u_y, |u| in mm, the rotation, n_xx, n_yy, n_xy in kN/m = N/mm
    // in both unit systems. The analysis runs with E / 1.3 ("Lastfälle Emod durch gamma") and
    // the reader divides the displacements by 1.3 again: the converged 0.431 mm is 0.3315 mm.
    ASSERT_TRUE(meba95_data.emodByGamma);
    expectConvergedInBothUnitSystems(*w,
                                     {{"n_xx top edge above the window", 0.0, -1400.0, 4, -48.92, "kN/m"},
                                      {"n_xx 110 mm below", 0.0, -1290.0, 4, -18.08, "kN/m"},
                                      {"n_yy top edge at x = 1000 mm", 1000.0, -1400.0, 5, -20.00, "kN/m"},
                                      {"n_xx top edge at x = 1000 mm", 1000.0, -1400.0, 4, 12.82, "kN/m"},
                                      {"|n_xy| at the check point", -500.0, -1000.0, 6, 11.25, "kN/m", 1.0},
                                      {"n_yy at the check point", -500.0, -1000.0, 5, -15.95, "kN/m"},
                                      {"u_y top edge above the window", 0.0, -1400.0, 1, 0.4310, "mm", 1.3}},
                                     0.03);
    w.reset();
    dropExampleChecks();
}

// A point load of 30 kN pressing on the example's top edge at x = 1000 mm, in load case 1 with
// the 20 kN/m. In a panel soft in shear (E_y / G = 46) the force stays in a narrow band below
// the load and n_yy falls off as 1 / r there. The converged values come from solvex on the same
// analysis input with the net held at 16, 8 and 4 mm within 200 mm of the vertical below the load
// (62.5 mm elsewhere), extrapolated after Richardson with the observed order: n_yy 300 mm below
// the load -224.6, -237.2, -241.6 -> -243.9 kN/m; 500 mm below -152.8, -156.9, -157.8 ->
// -158.1 kN/m; 800 mm below -110.9, -111.9, -112.2 -> -112.2 kN/m. The net the program made before
// it held the field around a force gave -186.6, -134.1 and -103.5 kN/m (24 %, 15 % and 8 % low,
// on the unsafe side). Every value within 5 % of the converged one, in both unit systems.
TEST_F(WindowTest, APointLoadOnTheTopEdgeAtTheDefaultNetGivesTheConvergedField)
{
    ShippedExampleRun run(dir.path());
    auto w = open();
    auto *force = new KOLP_SINGLELOAD(1000.0, -1400.0, 1);
    force->fy = 30.0;  // kN, pressing on the edge
    force->loadCase = meba95_data.lineLoads.value(0) ? meba95_data.lineLoads[0]->loadCase : 1;
    meba95_data.singleLoads << force;
    expectConvergedInBothUnitSystems(*w,
                                     {{"n_yy 300 mm below the load", 1000.0, -1100.0, 5, -243.9, "kN/m"},
                                      {"n_yy 500 mm below the load", 1000.0, -900.0, 5, -158.1, "kN/m"},
                                      {"n_yy 800 mm below the load", 1000.0, -600.0, 5, -112.2, "kN/m"}},
                                     0.05);
    w.reset();
    dropExampleChecks();
}

// The example wall with a door in place of its window (800 x 2200 mm, x = -400 .. 400 mm, from
// y = -700 mm through the foot, the foot's support cut by it), 20 kN/m on the top edge. The
// converged values come from solvex on the same analysis input with every size of its net halved
// and quartered (10 835, 19 966 and 42 348 nodes), extrapolated after Richardson, and agree with
// uniform nets of 62.5, 31.3 and 15.6 mm: n_yy at the door's jamb 300 mm below its head -74.51,
// -74.16, -73.97 -> -73.8 kN/m; n_yy in the pier 300 mm beside the jamb at mid-height -30.04,
// -29.81, -29.73 -> -29.7 kN/m; n_xx in the lintel zone 100 mm above the door's head 9.80, 9.60,
// 9.45 -> 9.35 kN/m and 100 mm below the top edge -13.08, -12.97, -12.68 -> -12.6 kN/m; n_xx at the
// top edge above the door -45.22, -45.79 -> -46.3 kN/m. Before the door's jambs and head were
// refined the jamb gave -64.2 kN/m (13 % low); before the node forces were recovered from patches
// the top edge above the door gave -43.96 kN/m (5.1 % low; -44.66 kN/m still at density 8), now
// -45.82 kN/m. Every value within 5 % of the converged one, in both unit systems.
TEST_F(WindowTest, ADoorAtTheDefaultNetGivesTheConvergedField)
{
    ShippedExampleRun run(dir.path());
    auto w = open();
    qDeleteAll(meba95_data.openings);
    meba95_data.openings.clear();
    meba95_data.openings << new KOLP_LOCH(-400.0, -700.0, 800.0, 2200.0, 1);
    for (KOLP_LINESUPPORT *s : meba95_data.lineSupports)
        s->cutWithOpenings = 1;
    expectConvergedInBothUnitSystems(*w,
                                     {{"n_yy at the jamb", 400.0, -400.0, 5, -73.8, "kN/m"},
                                      {"n_yy in the pier", 700.0, 0.0, 5, -29.7, "kN/m"},
                                      {"n_xx above the door's head", 0.0, -800.0, 4, 9.35, "kN/m"},
                                      {"n_xx below the top edge", 0.0, -1300.0, 4, -12.6, "kN/m"},
                                      {"n_xx at the top edge above the door", 0.0, -1400.0, 4, -46.3, "kN/m"}},
                                     0.05);
    ASSERT_EQ(meba95_data.openings.size(), 1);
    EXPECT_TRUE(meba95_data.openings[0]->onEdge);
    w.reset();
    dropExampleChecks();
}

// A timber lintel 100 x 200 mm C24 over the example's window, 100 mm above its head and 300 mm
// past either jamb (x = -900 .. 900 mm, y = -500 mm), joined to the panel along its length. Its
// ends are singular places, rated on the circle of the layup's thickness (r = 140 mm) around them.
// The largest magnitude of each force on the circle around the right end, from solvex on the same
// analysis input with the net around the ends held at r / 60 out to eight times the rating
// distance, at densities 2, 4 and 8: |n_xx| 4.834, 4.863, 4.850 -> 4.85 kN/m; |n_yy| 46.733,
// 46.726, 46.733 -> 46.73 kN/m; |n_xy| 5.620, 5.615, 5.610 -> 5.61 kN/m. The net the program made
// before the ends were held gave |n_xx| 4.406 kN/m (9 % low) and needed density 8 for 4.710. Each
// within 5 % of the converged one at the default net, in both unit systems.
TEST_F(WindowTest, ALintelsEndAtTheDefaultNetGivesTheConvergedFieldOnItsCircle)
{
    ShippedExampleRun run(dir.path());
    auto w = open();
    meba95_data.beams << new KOLP_BEAM(-900.0, -500.0, 900.0, -500.0, 1, -99, nullptr);
    const struct {
        const char *name;
        int column;
        double converged;  // kN/m
    } table[] = {{"|n_xx|", 4, 4.85}, {"|n_yy|", 5, 46.73}, {"|n_xy|", 6, 5.61}};
    for (int knm : {1, 0}) {
        SCOPED_TRACE(knm);
        meba95_data.unitsKNm = knm;
        calculateAtNetDensity(*w, 2.0);
        ASSERT_TRUE(meba95_data.calc_state & 0x10);
        std::printf("units %d, %d nodes\n", knm, int(meba95_data.kolp.netNodes.size()));
        for (const auto &v : table) {
            double largest = 0.0;
            for (int k = 0; k < 72; ++k) {
                const double a = 2.0 * M_PI * k / 72.0;
                const double f = fieldAt(meba95_data.kolp, 900.0 + 140.0 * std::cos(a), -500.0 + 140.0 * std::sin(a),
                                         v.column);
                if (std::isfinite(f))
                    largest = std::max(largest, std::fabs(f));
            }
            std::printf("  %s on the circle: %.3f kN/m (converged %.3f kN/m, %+.1f %%)\n", v.name, largest,
                        v.converged, 100.0 * (largest - v.converged) / v.converged);
            EXPECT_NEAR(largest, v.converged, 0.05 * v.converged) << v.name;
        }
    }
    w.reset();
    dropExampleChecks();
}
