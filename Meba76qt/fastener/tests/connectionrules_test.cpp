// Construction rules of the capacity driver: splitting thickness after EN 1995-1-1 (8.18) and
// (8.19) by hand, the DIN minimum thicknesses and the rules of the screw approvals.
#include "Meba76qt/fastener/connectionrules.h"
#include "Meba76qt/HolzGueten/holzdichte.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/HolzGueten/tests/annexfixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Nail d 3 through softwood C24 (350) into softwood, single shear, not predrilled.
FastenerCapacityInput nail()
{
    FastenerCapacityInput in{};
    in.fastenerType = 0;
    in.d = 3;
    in.length = 100;
    in.shearPlanes = 1;
    in.material1 = in.material2 = MAT_NADELHOLZ;
    in.grade1 = in.grade2 = 5;
    in.t1 = 30;
    in.t2 = 20;
    in.fu = 600;
    in.serviceClass1 = in.serviceClass2 = 1;
    return in;
}

FastenerCapacityInput screw(int type, double d, double t1, double t2)
{
    FastenerCapacityInput in = nail();
    in.fastenerType = type;
    in.d = d;
    in.length = 200;
    in.t1 = t1;
    in.t2 = t2;
    in.softwoodOnly = 1;
    return in;
}

struct Case {
    const char *what;
    bool annex;
    int german;
    std::function<FastenerCapacityInput()> input;
    int code;
};

void runCases(const Case *begin, const Case *end)
{
    for (const Case *c = begin; c != end; ++c) {
        RuleSet rules(c->annex);
        rules.params().nationalRules = c->german;
        EXPECT_EQ(checkConnectionRules(c->input()), c->code) << c->what;
    }
}

} // namespace

TEST(ConnectionRules, NailsAndGeneralRules)
{
    // C24 is 350 in both rule sets: t_req = max(14 x 3, (39 - 30) 350 / 200) = 42, with the wider
    // edge distances max(7 x 3, (39 - 30) 350 / 400) = 21.
    double rho = 0;
    materialDensity(MAT_NADELHOLZ, 5, 30, &rho, nullptr);
    ASSERT_EQ(rho, 350);
    const Case cases[] = {
        {"t2 20 din", false, 0, nail, 26},
        {"t2 20 annex", true, 0, nail, 15},
        {"t2 20 rule", true, 0, [] { auto in = nail(); in.spacingRule = 1; return in; }, 19},
        {"t2 20 double", true, 0, [] { auto in = nail(); in.shearPlanes = 2; return in; }, 16},
        {"t2 60 din", false, 0, [] { auto in = nail(); in.t2 = 60; return in; }, 14},
        {"t2 60 annex", true, 0, [] { auto in = nail(); in.t2 = 60; return in; }, 14},
        {"t1 42", true, 0, [] { auto in = nail(); in.t1 = 42; in.t2 = 60; return in; }, 0},
        {"t1 42 din", false, 0, [] { auto in = nail(); in.t1 = 42; in.t2 = 60; return in; }, 0},
        {"predrilled", true, 0, [] { auto in = nail(); in.predrilled = 1; return in; }, 0},
        {"din t1 23.9", false, 0,
         [] { auto in = nail(); in.t1 = 23.9; in.t2 = 60; in.predrilled = 1; return in; }, 21},
        {"din t1 24", false, 0,
         [] { auto in = nail(); in.t1 = 24; in.t2 = 60; in.predrilled = 1; return in; }, 0},
        {"staple fu 5", true, 0,
         [] { auto in = nail(); in.fastenerType = 1; in.fu = 5; return in; }, 87},
        {"nail fu 5", true, 0,
         [] { auto in = nail(); in.fu = 5; in.t1 = 42; in.t2 = 60; return in; }, 0},
        {"special nail annex", true, 0, [] { auto in = nail(); in.fastenerType = 16; return in; },
         94},
        {"special nail german", true, 1,
         [] { auto in = nail(); in.fastenerType = 16; return in; }, 15},
        {"special nail din", false, 0,
         [] { auto in = nail(); in.fastenerType = 16; return in; }, 26},
        {"two plates", true, 0,
         [] { auto in = nail(); in.material1 = in.material2 = MAT_STAHLBLECH; return in; }, 12},
        {"glued", false, 0,
         [] { auto in = nail(); in.fastenerType = -1; in.t1 = 1; return in; }, 0},
        {"bolt din t2", false, 0,
         [] { auto in = nail(); in.fastenerType = 30; in.d = 12; in.t2 = 23; return in; }, 26},
    };
    runCases(std::begin(cases), std::end(cases));
}

TEST(ConnectionRules, SpaxScrews)
{
    const Case cases[] = {
        {"13 t1 28", false, 0, [] { return screw(13, 8, 28, 200); }, 40},
        {"13 d10 t1 35", false, 0, [] { return screw(13, 10, 35, 200); }, 41},
        {"13 d12 t1 50", false, 0, [] { return screw(13, 12, 50, 200); }, 42},
        {"13 t2 29", false, 0, [] { return screw(13, 8, 40, 29); }, 43},
        {"13 predrilled", false, 0,
         [] { auto in = screw(13, 12, 50, 200); in.predrilled = 1; return in; }, 0},
        {"13 predrilled 28", false, 0,
         [] { auto in = screw(13, 8, 28, 200); in.predrilled = 1; return in; }, 0},
        {"kerto washer", true, 0,
         [] {
             auto in = screw(11, 12, 100, 200);
             in.material1 = MAT_KERTO_S;
             in.grade1 = 0;
             in.washerDiameter = -1;
             in.headDiameter = 20;
             return in;
         },
         38},
        {"osb member 2", true, 0,
         [] {
             auto in = screw(11, 8, 5, 20);
             in.material2 = MAT_OSB;
             return in;
         },
         69},
        {"gypsum member 1", true, 0,
         [] { auto in = screw(11, 8, 12.5, 100); in.material1 = MAT_GIPSKARTON; return in; },
         31},
        {"hardwood", true, 0,
         [] { auto in = screw(11, 8, 40, 100); in.material2 = MAT_LAUBHOLZ; in.grade2 = 2;
              return in; },
         68},
        {"species", true, 0,
         [] { auto in = screw(11, 8, 40, 100); in.softwoodOnly = 0; return in; }, 62},
        {"passes", true, 0, [] { return screw(11, 8, 40, 100); }, 0},
    };
    runCases(std::begin(cases), std::end(cases));
}

TEST(ConnectionRules, AssyScrewsAndConnectors)
{
    double rho = 0;
    materialDensity(MAT_LAUBHOLZ, 2, 40, &rho, nullptr);   // the hardwood of the DIN cases
    ASSERT_GE(rho, 500);
    const Case cases[] = {
        // t2 25: above d 7.9 member 2 needs 30 mm, member 1 only above 7.99
        {"7.95", true, 0,
         [] { auto in = screw(15, 7.95, 25, 25); in.predrilled = 1; return in; }, 57},
        {"7.9", true, 0, [] { auto in = screw(15, 7.9, 25, 25); in.predrilled = 1; return in; },
         0},
        {"8.0 member 1", true, 0,
         [] { auto in = screw(15, 8, 25, 40); in.predrilled = 1; return in; }, 53},
        {"d 10", true, 0, [] { auto in = screw(15, 10, 39, 80); in.predrilled = 1; return in; },
         54},
        {"d 12", true, 0, [] { auto in = screw(15, 12, 80, 79); in.predrilled = 1; return in; },
         59},
        {"cylinder head plate", true, 0,
         [] { auto in = screw(14, 8, 5, 100); in.material1 = MAT_STAHLBLECH; return in; }, 36},
        {"countersunk plate", true, 0,
         [] { auto in = screw(15, 8, 5, 100); in.material1 = MAT_STAHLBLECH; return in; }, 0},
        {"d 4 class 2", true, 0,
         [] { auto in = screw(15, 4, 30, 30); in.serviceClass2 = 2; return in; }, 65},
        {"d 4 class 1", true, 0, [] { return screw(15, 4, 30, 30); }, 0},
        {"d 6 class 3", true, 0,
         [] { auto in = screw(15, 6, 30, 30); in.serviceClass1 = 3; return in; }, 64},
        {"connector hardwood", false, 0,
         [] {
             auto in = screw(26, 65, 100, 100);
             in.material1 = MAT_LAUBHOLZ;
             in.grade1 = 2;
             return in;
         },
         102},
        {"connector 32 density", false, 0,
         [] {
             auto in = screw(32, 65, 100, 100);
             in.material1 = MAT_LAUBHOLZ;
             in.grade1 = 2;
             return in;
         },
         48},
        {"ring class 3 german", true, 1,
         [] { auto in = screw(25, 65, 100, 100); in.serviceClass2 = 3; return in; }, 86},
        {"ring class 3 other annex", true, 0,
         [] { auto in = screw(25, 65, 100, 100); in.serviceClass2 = 3; return in; }, 0},
        {"ring on a plate din", false, 0,
         [] { auto in = screw(25, 65, 100, 10); in.material2 = MAT_STAHLBLECH; return in; }, 0},
        {"ring without solid din", false, 0,
         [] {
             auto in = screw(25, 65, 100, 100);
             in.material1 = MAT_SPERRHOLZ;
             in.material2 = MAT_SPERRHOLZ;
             in.grade1 = in.grade2 = 0;
             return in;
         },
         49},
    };
    runCases(std::begin(cases), std::end(cases));
}
