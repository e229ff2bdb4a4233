// Construction-rule check of the joint engine: splitting after EN 1995-1-1 (8.18) and (8.19) by
// hand, the DIN minimum thicknesses and the rules of the screw approvals.
#include "Meba76qt/fastener/fastenerrules.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/HolzGueten/tests/annexfixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The default nail (d 6, 200 long, 60 mm of C24 into 200 mm of C24) with its whole member
// thicknesses and a service class set, as the joint drivers hand it over.
FastenerConnection base(int type = 0, double d = 6)
{
    FastenerConnection c;
    initFastenerConnection(&c);
    c.fastenerType = type;
    c.d = d;
    c.thickness1 = 60;
    c.thickness2 = 200;
    c.serviceClass = 1;
    return c;
}

struct Result {
    bool stop;
    int error;
    int note;
};

Result check(FastenerConnection c, int shearKind = 1)
{
    Result r{};
    r.stop = checkFastenerRules(shearKind, &c, &r.error, &r.note);
    return r;
}

struct Case {
    const char *what;
    bool annex;
    int german;
    std::function<FastenerConnection()> connection;
    int error;
    int note;
};

void runCases(const Case *begin, const Case *end)
{
    for (const Case *c = begin; c != end; ++c) {
        RuleSet rules(c->annex);
        rules.params().nationalRules = c->german;
        const Result r = check(c->connection());
        EXPECT_EQ(r.error, c->error) << c->what;
        EXPECT_EQ(r.note, c->note) << c->what;
        EXPECT_EQ(r.stop, c->error != 0) << c->what;
    }
}

FastenerConnection assy(double d, double t1, double t2)
{
    FastenerConnection c = base(15, d);
    c.predrilled = 1;
    c.stainless = 1;
    c.t1 = t1;
    c.t2 = t2;
    return c;
}

} // namespace

TEST(FastenerRules, GeneralAndNailRules)
{
    // nail d 4 in C24 (350): eq. (8.18) max(7 x 4, (52 - 30) 350 / 400) = 28,
    // eq. (8.19) max(14 x 4, (52 - 30) 350 / 200) = 56
    const Case cases[] = {
        {"glued", true, 0, [] { auto c = base(-1); c.t1 = 1; return c; }, 0, 0},
        {"nail passes", true, 0, [] { return base(0, 4); }, 0, 0},
        {"8.18 member 2", true, 0, [] { auto c = base(0, 4); c.thickness2 = 27.9; return c; },
         15, 0},
        {"8.18 member 1", true, 0, [] { auto c = base(0, 4); c.thickness1 = 27.9; return c; },
         14, 0},
        {"8.18 at 28", true, 0, [] { auto c = base(0, 4); c.thickness1 = 28; return c; }, 0, 0},
        {"8.19 member 2", true, 0,
         [] { auto c = base(0, 4); c.splitSensitive = 1; c.thickness2 = 55.9; return c; }, 19, 0},
        {"8.19 member 1", true, 0,
         [] { auto c = base(0, 4); c.splitSensitive = 1; c.thickness1 = 55.9; return c; }, 18, 0},
        {"8.19 at 56", true, 0,
         [] { auto c = base(0, 4); c.splitSensitive = 1; c.thickness1 = 56; return c; }, 0, 0},
        {"predrilled", true, 0,
         [] { auto c = base(0, 4); c.predrilled = 1; c.thickness1 = 5; return c; }, 0, 0},
        {"d 0.05", true, 0, [] { return base(0, 0.05); }, 4, 0},
        {"length 0.05", true, 0, [] { auto c = base(0, 4); c.length = 0.05; return c; }, 5, 0},
        {"staple fu", true, 0, [] { auto c = base(1, 1.5); c.fuk = 5; return c; }, 87, 0},
        {"din t1", false, 0, [] { auto c = base(0, 4); c.t1 = 23; return c; }, 21, 0},
        {"plates", true, 0,
         [] { auto c = base(30, 12); c.material1 = c.material2 = MAT_STAHLBLECH; return c; }, 12,
         0},
        // the joint must not be computed: 94 stops it
        {"special nail other annex", true, 0, [] { return base(16, 4); }, 94, 0},
        {"special nail german", true, 1, [] { return base(16, 4); }, 0, 0},
        {"special nail short", true, 1, [] { auto c = base(16, 4); c.length = 80; return c; }, 0,
         161},
        {"smooth predrilled german", true, 1,
         [] { auto c = base(0, 4); c.predrilled = 1; return c; }, 0, 159},
        {"staple din member 2", false, 0,
         [] { auto c = base(1, 1.5); c.t2 = 20; c.thickness2 = 20; return c; }, 26, 0},
        {"staple german short", true, 1,
         [] { auto c = base(1, 1.5); c.length = 70; return c; }, 0, 162},
    };
    runCases(std::begin(cases), std::end(cases));
}

TEST(FastenerRules, ScrewApprovals)
{
    const Case cases[] = {
        {"spax angle 20", true, 0, [] { auto c = base(11, 6); c.axisGrainAngle = 20; return c; },
         1013, 0},
        {"spax angle 10 solid", true, 0,
         [] { auto c = base(11, 6); c.axisGrainAngle = 10; return c; }, 0, 1014},
        {"spax gypsum", true, 0,
         [] { auto c = base(11, 6); c.material1 = MAT_GIPSKARTON; c.grade1 = 0; c.t1 = 12.5;
              return c; },
         31, 0},
        {"spax species", true, 0, [] { return base(11, 8); }, 62, 0},
        {"spax species permitted", true, 0,
         [] { auto c = base(11, 8); c.speciesPermitted = 1; return c; }, 0, 0},
        {"spax full thread t1 28", false, 0,
         [] { auto c = base(13, 8); c.speciesPermitted = 1; c.t1 = 28; return c; }, 40, 0},
        {"assy d 4 class 2", true, 0, [] { auto c = base(15, 4); c.serviceClass = 2; return c; },
         65, 0},
        {"assy d 4 class 1", true, 0, [] { return base(15, 4); }, 0, 0},
        {"assy d 6 class 3", true, 0, [] { auto c = base(15, 6); c.serviceClass = 3; return c; },
         64, 0},
        {"assy angle", true, 0,
         [] { auto c = assy(6, 60, 200); c.axisGrainAngle = 20; return c; }, 0, 1015},
        {"assy cylinder head on plate", true, 0,
         [] { auto c = assy(8, 5, 200); c.fastenerType = 14; c.material1 = MAT_STAHLBLECH;
              return c; },
         36, 0},
        {"topix species", true, 0, [] { return base(50, 10); }, 63, 0},
        {"topix thin member 1", true, 0,
         [] { auto c = base(50, 6); c.speciesPermitted = 1; c.thickness1 = 23; return c; }, 21,
         0},
        {"topix hardwood member 2", true, 0,
         [] { auto c = base(50, 8); c.speciesPermitted = 1; c.material2 = MAT_LAUBHOLZ;
              c.grade2 = 2; c.length = 170; return c; },
         139, 0},
    };
    runCases(std::begin(cases), std::end(cases));
}

TEST(FastenerRules, AssyThicknessesAtTheirDiameterBounds)
{
    struct Row {
        double d, t1, t2;
        int error;
    };
    const Row rows[] = {
        {7.99, 23.9, 200, 51}, {7.99, 29, 200, 0},  {8.0, 29.9, 200, 53}, {9.99, 29.9, 200, 53},
        {10, 39.9, 200, 54},   {11.99, 39.9, 200, 54}, {12, 79.9, 200, 55}, {12, 80, 200, 0},
        {7.9, 100, 23.9, 52},  {7.9, 100, 29, 0},   {7.95, 100, 29.9, 57}, {7.95, 25, 25, 57},
        {10, 100, 39.9, 58},   {12, 100, 79.9, 59},  {12, 100, 80, 0},
    };
    RuleSet rules(true);
    for (const Row &r : rows) {
        const Result got = check(assy(r.d, r.t1, r.t2));
        EXPECT_EQ(got.error, r.error) << r.d << " " << r.t1 << " " << r.t2;
    }
}

TEST(FastenerRules, DensitiesStoredAndNullPointers)
{
    RuleSet rules(true);
    KOLP_AUFBAU layup{};
    layup.anz_schichten = 3;
    layup.d_gesamt = 90;
    for (int i = 0; i < 3; ++i) {
        layup.schicht[i].material = MAT_NADELHOLZ;
        layup.schicht[i].guete = 5;
        layup.schicht[i].d = 30;
    }
    FastenerConnection c = base(0, 4);
    c.material1 = MAT_STAHLBLECH;
    c.grade1 = 0;
    c.material2 = MAT_BRETTSPERRHOLZ;
    c.layup2 = &layup;
    c.rho1 = c.rho2 = -1;
    EXPECT_FALSE(checkFastenerRules(1, &c, nullptr, nullptr));
    EXPECT_EQ(c.rho1, 0);
    EXPECT_EQ(c.rho2, 350);
    // the CLT member splits against its layup thickness: 90 mm holds, 27 mm is below (8.18) 28
    layup.d_gesamt = 27;
    int error = -1, note = -1;
    EXPECT_TRUE(checkFastenerRules(1, &c, &error, &note));
    EXPECT_EQ(error, 15);
    EXPECT_EQ(note, 0);
    EXPECT_FALSE(checkFastenerRules(1, nullptr, &error, &note));
    EXPECT_EQ(error, 0);
}
