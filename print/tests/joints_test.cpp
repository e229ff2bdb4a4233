// The joints section: the table of joint lines and springs, the texts of each joint and the
// placement of its sketches.
#include "print/tests/printfixture.h"

#include "Meba76qt/fastenertype.h"

namespace {

class Joints : public PrintFixture {
protected:
    KOLP_FUGE *addJoint(int type)
    {
        KOLP_FUGE *j = new KOLP_FUGE(0, -1400, 0, 1400, meba95_data.joints.size() + 1, nullptr);
        std::snprintf(j->name, sizeof j->name, "Fuge %d", static_cast<int>(meba95_data.joints.size()) + 1);
        j->connectionType = type;
        j->bemessen = 1;
        j->boardWidth = 100;
        j->boardThickness = 24;
        j->spacing = 100;
        j->edgeDistance = 30;
        j->fastener.fastenerType = VM_SCHRAUBE_1A;
        j->fastener.d = 5;
        j->fastener.dk = 10;
        j->fastener.length = 80;
        meba95_data.joints.append(j);
        return j;
    }
    std::string print()
    {
        return bytesOf([](FILE *fp) { meba95_data.printJoints(fp, 2); });
    }
};

} // namespace

TEST_F(Joints, NoJointsNoSection)
{
    EXPECT_EQ(print(), "");
}

TEST_F(Joints, TableColumnsByModeAndSpringTexts)
{
    // The user's values print as typed in the dialog (kN/m2, kNm/m); an automatic value in the
    // same units: the X-fix at s = 400 has 2e4 / 400 = 50 N/mm2 = 50000 kN/m2.
    KOLP_FUGE *j = addJoint(FUGE_SLOT);
    j->modeCpl = FUGE_FEDER_FREI;
    j->userCpl = 25000.0;       // kN/m2
    j->modeCpm = FUGE_FEDER_STARR;
    j->modeCmn = FUGE_FEDER_FREI;
    j->userCmn = 25.0;          // kNm/m
    j->modeCpn = FUGE_FEDER_GELENKIG;
    j->modeCml = FUGE_FEDER_FREI;
    j->userCml = 1e9;           // too long for the cell: with its exponent
    j->modeCmm = FUGE_FEDER_STARR;
    KOLP_FUGE *x = addJoint(FUGE_XFIX_C90);
    x->spacing = 400;
    x->modeCpl = x->modeCpm = FUGE_FEDER_AUTO;
    const struct {
        CALCULATION_MODES mode;
        bool inPlane, plate;
    } cases[] = {{CALC_SCHEIBE, true, false}, {CALC_PLATTE, false, true}, {CALC_FALTWERK, true, true}};
    for (const auto &c : cases) {
        calc_mode = c.mode;
        const std::string b = print();
        EXPECT_NE(b.find("Fugen"), std::string::npos);
        EXPECT_NE(b.find("y\316\\e\316r"), std::string::npos);
        EXPECT_EQ(b.find("Feder-m\316\\n\316r") != std::string::npos, c.inPlane);
        EXPECT_EQ(b.find("Feder-p\316\\l\316r") != std::string::npos, c.inPlane);
        EXPECT_EQ(b.find("Feder-p\316\\n\316r") != std::string::npos, c.plate);
        EXPECT_EQ(b.find("Feder-m\316\\m\316r") != std::string::npos, c.plate);
        EXPECT_EQ(b.find("   25000") != std::string::npos, c.inPlane) << b;
        EXPECT_EQ(countOf(b, "   50000"), c.inPlane ? 2u : 0u);
        EXPECT_EQ(b.find("      25 ") != std::string::npos || b.find("      25\n") != std::string::npos,
                  c.inPlane);
        EXPECT_EQ(b.find("  starr ") != std::string::npos, true);
        EXPECT_EQ(b.find("gelenkig") != std::string::npos, c.plate);
        EXPECT_EQ(b.find("1.00e+09") != std::string::npos, c.plate);
        EXPECT_NE(b.find("Sto\341 mittels Rothoblaas SLOT 90"), std::string::npos);
    }
}

// A spring of a few kNm/m keeps its digits (4.32 printed as "4" before): three significant ones.
TEST_F(Joints, SmallSpringsKeepTheirDigits)
{
    calc_mode = CALC_SCHEIBE;
    KOLP_FUGE *j = addJoint(FUGE_SLOT);
    j->modeCmn = FUGE_FEDER_FREI;
    j->userCmn = 4.32;
    j->modeCpl = FUGE_FEDER_FREI;
    j->userCpl = 0.0125;
    const std::string b = print();
    EXPECT_NE(b.find("    4.32"), std::string::npos) << b;
    EXPECT_NE(b.find("  0.0125"), std::string::npos) << b;
}

// The table cell holds the first 19 characters of a longer name; the joint's heading the whole.
TEST_F(Joints, LongNameIsCutToItsTableCell)
{
    KOLP_FUGE *j = addJoint(FUGE_SLOT);
    std::snprintf(j->name, sizeof j->name, "%s", "Fuge an der Nordseite mit Schraube");
    const std::string b = print();
    EXPECT_EQ(countOf(b, "Fuge an der Nordsei"), 2u) << b;
    EXPECT_EQ(countOf(b, "Fuge an der Nordseite mit Schraube"), 1u);
}

TEST_F(Joints, ConnectionTextsAndJointsThatAreNotDesigned)
{
    const char *texts[] = {"eingelassenes Sto\341brett oben", "eingelassenes Sto\341brett unten",
                           "eingelassenes Sto\341brett beidseitig", "Rothoblaas SLOT 90",
                           "X-fix C 45", "X-fix C 90", "Vollgewindeschrauben unter 45\370"};
    for (int type = 0; type <= 6; ++type)
        addJoint(type);
    addJoint(9);
    KOLP_FUGE *off = addJoint(0);
    off->bemessen = 0;
    const std::string b = print();
    for (const char *t : texts)
        EXPECT_EQ(countOf(b, std::string("\316bSto\341 mittels ") + t + "\n"), 1u) << t;
    EXPECT_EQ(countOf(b, "\316bSto\341 mittels undefiniert"), 1u);
    // the joint that is not designed: its heading and the one line
    const size_t at = b.rfind("Fuge 9");   // its heading, after the table
    ASSERT_NE(at, std::string::npos);
    const std::string tail = b.substr(at);
    EXPECT_NE(tail.find("\316bSto\341 wird nicht bemessen!"), std::string::npos);
    EXPECT_EQ(tail.find("Sto\341 mittels"), std::string::npos);
    EXPECT_EQ(tail.find("Verbindungsmittel"), std::string::npos);
}

// The board's grain is stored relative to the joint; its words name the wall's axis it runs in
// (the axis along a joint drawn either way, the other one across it), and only the relation
// for a skew joint.
TEST_F(Joints, BoardDirectionNamesTheWallsAxis)
{
    KOLP_FUGE *j = addJoint(FUGE_STOSSBRETT_OBEN);
    j->boardMaterial = 6;
    struct Case {
        double x1, y1, x2, y2;
        int crosswise;
        const char *words;
    };
    const Case cases[] = {
        {0, -1400, 0, 1400, 0, "Decklagen in y-Richtung (parallel zur Fuge)\n"},
        {0, 1400, 0, -1400, 1, "Decklagen in x-Richtung (senkrecht zur Fuge)\n"},
        {-2000, 300, 2000, 300, 0, "Decklagen in x-Richtung (parallel zur Fuge)\n"},
        {2000, 300, -2000, 300, 1, "Decklagen in y-Richtung (senkrecht zur Fuge)\n"},
        {0, 0, 1000, 1000, 0, "Decklagen parallel zur Fuge\n"},
        {0, 0, 1000, 1000, 1, "Decklagen senkrecht zur Fuge\n"},
    };
    for (const Case &c : cases) {
        j->x1 = c.x1;
        j->y1 = c.y1;
        j->x2 = c.x2;
        j->y2 = c.y2;
        j->boardCrosswise = c.crosswise;
        const std::string b = print();
        EXPECT_NE(b.find(c.words), std::string::npos) << c.words << b;
        EXPECT_EQ(countOf(b, "Decklagen "), 1u) << c.words;
    }
}

TEST_F(Joints, CoverLayerAndStiffnessLines)
{
    KOLP_FUGE *top = addJoint(FUGE_STOSSBRETT_OBEN);
    top->boardMaterial = 6;
    top->boardCrosswise = 1;
    std::string b = print();
    EXPECT_NE(b.find("Eingelassene Decklage oben aus "), std::string::npos);
    EXPECT_NE(b.find("Dicke t=24.00 mm, Breite = 100.0 mm"), std::string::npos);
    // the board across the vertical joint runs in x, as the wall's axes are named
    EXPECT_NE(b.find("Decklagen in x-Richtung (senkrecht zur Fuge)"), std::string::npos);
    EXPECT_NE(b.find("E\316\\l\316r = "), std::string::npos);
    EXPECT_NE(b.find("\316_Verbindungsmittel"), std::string::npos);
    top->connectionType = FUGE_STOSSBRETT_UNTEN;
    top->boardCrosswise = 0;
    b = print();
    EXPECT_NE(b.find("Eingelassene Decklage unten aus "), std::string::npos);
    EXPECT_NE(b.find("Decklagen in y-Richtung\n"), std::string::npos);
    EXPECT_NE(b.find("E\316\\l\316r = "), std::string::npos);
    top->connectionType = FUGE_STOSSBRETT_BEIDSEITIG;
    top->boardMaterial = 0;
    top->twoSides.staggered = 1;
    b = print();
    EXPECT_NE(b.find("Fasern in y-Richtung (parallel zur Fuge)"), std::string::npos);
    // a softwood board laid across the joint says so: the check rates it by its fibres
    top->boardCrosswise = 1;
    EXPECT_NE(print().find("Fasern in x-Richtung (senkrecht zur Fuge)"), std::string::npos);
    top->boardCrosswise = 0;
    EXPECT_EQ(b.find("E\316\\l\316r = "), std::string::npos);
    EXPECT_NE(b.find("Verbindungsmittel wechselseitig anordnen"), std::string::npos);
    top->twoSides.staggered = 0;
    EXPECT_NE(print().find("Verbindungsmittel beidseitig anordnen"), std::string::npos);
}

TEST_F(Joints, CrossedScrewsWarnAboutTheEdgeDistance)
{
    KOLP_FUGE *j = addJoint(FUGE_VG_SCHRAUBEN_45);
    j->fastener.fastenerType = VM_SCHRAUBE_1A;
    j->fastener.d = 8;
    for (double length : {80.0, 400.0}) {
        j->fastener.length = length;
        const std::string b = print();
        // the joint's own values after its set-up decide
        const FastenerSpacings &side = j->screws45.capacity.sideFace1;
        const bool exceeded = std::max(side.at0.a4t, side.at90.a4t) >
                              0.25 * j->screws45.screwLength / 1.4142135623730951;
        EXPECT_EQ(b.find("Achtung! Mindestabstand a4,t senkrecht zur Faserrichtung zum "
                         "beanspruchten Rand unterschritten ") != std::string::npos,
                  exceeded)
            << length;
    }
}

TEST_F(Joints, SketchesSideBySideOrOneBelowTheOther)
{
    addJoint(FUGE_STOSSBRETT_OBEN);
    DRUCKEIN_DATA &p = meba95_data.druckEinData;
    p.jointSketchPlan = p.jointSketchSection = 1;
    p.jointSketchPlanWidth = 8;
    p.jointSketchPlanHeight = p.jointSketchSectionHeight = 6;
    p.jointSketchSectionWidth = 8.9;
    std::string b = print();
    const size_t anchor = b.find("#SETYPOSCM\n 768 0\n#STOREYPOS\n");
    ASSERT_NE(anchor, std::string::npos);
    const size_t planAt = b.find("Draufsicht", anchor);
    const size_t restore = b.find("#RESTOREYPOS\n", anchor);
    const size_t margin = b.find("#SETMARGINSCM\n", restore);
    const size_t sectionAt = b.find("Schnitt", anchor);
    ASSERT_NE(margin, std::string::npos);
    EXPECT_LT(planAt, restore);
    EXPECT_LT(margin, sectionAt);
    // the section sketch at the margin in force + 8 + 1.5 cm
    const size_t before = b.rfind("#SETMARGINSCM\n", anchor);
    ASSERT_NE(before, std::string::npos);
    double left0 = 0, left1 = 0;
    int flags = 0;
    ASSERT_EQ(std::sscanf(b.c_str() + before, "#SETMARGINSCM\n %d %lf", &flags, &left0), 2);
    ASSERT_EQ(std::sscanf(b.c_str() + margin, "#SETMARGINSCM\n %d %lf", &flags, &left1), 2);
    EXPECT_NEAR(left1 - left0, 9.5, 1e-9);
    EXPECT_NE(b.find("#SETYPOSCM\n 4 0.35\n", sectionAt), std::string::npos);
    // the slot is free again: the next store takes slot 0
    EXPECT_EQ(Pvl_Store_Y_Position(std::tmpfile()), 0);
    Pvl_Free_Y_Positions();

    p.jointSketchSectionWidth = 9;   // 8 + 9 = 17: one below the other
    b = print();
    EXPECT_EQ(b.find("#STOREYPOS"), std::string::npos);
    EXPECT_LT(b.find("Draufsicht"), b.find("Schnitt"));
}
