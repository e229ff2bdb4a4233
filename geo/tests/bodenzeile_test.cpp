// The row editor of the soil layer table: pile-resistance order with its hint, modulus coupling,
// automatic values and limits, checked through the view area's items.
#include "geo/bodenprofil.h"

#include "mutools/mumessage.h"
#include "mutools/tests/sheettestsupport.h"
#include "platform/orvowin/message.h"
#include "testdata/support/keptpictures.h"

#include <initializer_list>
#include <string>
#include <vector>

using namespace sheettest;

namespace {

// The title and lines are copied into strings because the channel they come from is closed again
// after the hint.
struct Hint {
    std::string title;
    std::vector<std::string> lines;
};
std::vector<Hint> g_hints;

// Installed through Set_Message_Hint_Functions. The lines are read from index 0 up to the first
// null, so no line count is needed. Each call adds one Hint, so the size of g_hints tells how
// often the row gave a hint.
int recordHint(int index)
{
    Hint h{Get_Message_Channel_Title(index), {}};
    for (int i = 0; Get_Channel_Message(index, i) != nullptr; ++i)
        h.lines.push_back(Get_Channel_Message(index, i));
    g_hints.push_back(h);
    return 1;
}

// A test sets fields of the shared row, selects columns with columns() and usually calls draw(),
// which may change the row itself. The results are read from the row and, through modeOf() and
// floatOf(), from the items left in the area.
class BodenZeile : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        // The sink captures this, so TearDown has to remove it before the fixture is gone.
        kvt::setPrintMessageSink([this](const QString &text) { messages.push_back(text.toStdString()); });
        Set_Message_Mode(MESSAGE_STDOUT);
        Set_Message_Hint_Functions(nullptr, recordHint);
        g_hints.clear();
        Init_Boden_Profil(&profile);
        Init_Boden_Zeile_Vorlage(&row);
    }
    void TearDown() override
    {
        Set_Message_Hint_Functions(nullptr, nullptr);
        kvt::setPrintMessageSink(nullptr);
        Free_Boden_Schichten(&profile);
        SheetTest::TearDown();
    }
    // A call replaces the whole selection, since every flag is cleared before the listed ones are
    // set. Nothing is laid out until draw() passes the column set on.
    void columns(std::initializer_list<int> on)
    {
        for (int &c : profile.columns)
            c = 0;
        for (int c : on)
            profile.columns[c] = 1;
    }
    void draw()
    {
        // Without clearing, modeOf() could find the item of an earlier pass first. The layout
        // works on the column set chosen just before it, so these steps keep their order.
        Clear_View_Area(area);
        Set_Boden_Spaltensatz(&profile, nullptr);
        Layout_Boden_Spalten(Get_Boden_Spaltensatz());
        EXPECT_EQ(Edit_Boden_Zeile(area, 0, 0, &row), 1);
    }
    // 1 editable, -1 display only (the grey box before it), 0 inactive; -9 when not drawn.
    int modeOf(const double *value)
    {
        // The mode of a field without activity depends on the item directly before it, so items of
        // all types are walked, not just the floats.
        View_Area_Item *before = nullptr;
        for (View_Area_Item *i : items(area)) {
            if (i->type == VA_FLOAT && i->number == value) {
                if (i->activity && *i->activity)
                    return 1;
                return before && before->type == VA_RECT ? -1 : 0;
            }
            before = i;
        }
        return -9;
    }
    View_Area_Item *floatOf(const double *value)
    {
        for (View_Area_Item *i : items(area, VA_FLOAT))
            if (i->number == value)
                return i;
        return nullptr;
    }
    BODEN_PROFIL profile;
    BODEN_ZEILE row;
    std::vector<std::string> messages;
};

}  // namespace

TEST_F(BodenZeile, PileResistancesInOrderOfSettlement)
{
    struct Case {
        std::vector<int> on;
        double q1, q2, q3, failure, limit;
        double e1, e2, e3, eFailure;
        const char *subject;  // null: no hint
    };
    // A value at smaller settlement must not exceed one at larger settlement: 3, 1, 2 becomes 1,
    // 1, 2, because 3 is lowered to 1 and 1 is already below 2. In 5, 0, 3 with column 14 off, the
    // 5 is compared with 3 directly. In the last case both kinds are out of order, yet one hint is
    // expected, for the Mantelwiderstand.
    const std::vector<Case> cases = {
        {{13, 14, 15}, 3, 1, 2, 0, 0, 1, 1, 2, 0, "Spitzenwiderstand"},
        {{13, 14, 15}, 1, 2, 3, 0, 0, 1, 2, 3, 0, nullptr},
        {{13, 14, 15}, 2, 2, 2, 0, 0, 2, 2, 2, 0, nullptr},  // equal values stay
        {{13, 14}, 2, 1, 0, 0, 0, 2, 1, 0, 0, nullptr},      // no check without column 15
        {{13, 15}, 5, 0, 3, 0, 0, 3, 0, 3, 0, "Spitzenwiderstand"},
        {{}, 0, 0, 0, 5, 4, 0, 0, 0, 4, "Mantelwiderstand"},  // even with 16, 17 off
        {{13, 14, 15}, 3, 1, 2, 5, 4, 1, 1, 2, 4, "Mantelwiderstand"},
    };
    for (const Case &k : cases) {
        columns({});
        for (int c : k.on)
            profile.columns[c] = 1;
        // All five inputs are written again because draw() lowers them in place.
        row.qbk1 = k.q1, row.qbk2 = k.q2, row.qbk3 = k.q3;
        row.qskFailure = k.failure, row.qskLimit = k.limit;
        g_hints.clear();
        draw();
        EXPECT_EQ(row.qbk1, k.e1);
        EXPECT_EQ(row.qbk2, k.e2);
        EXPECT_EQ(row.qbk3, k.e3);
        EXPECT_EQ(row.qskFailure, k.eFailure);
        if (k.subject == nullptr) {
            EXPECT_TRUE(g_hints.empty());
            continue;
        }
        ASSERT_EQ(g_hints.size(), 1u);
        EXPECT_EQ(g_hints[0].title, std::string("Hinweis zu ") + k.subject);
        ASSERT_EQ(g_hints[0].lines.size(), 3u);
        // The octal escapes are raw single bytes, unlike the UTF-8 text that the message sink
        // delivers through toStdString().
        EXPECT_NE(g_hints[0].lines[0].find(std::string("Der ") + k.subject +
                                           " bei kleinerer Setzung kann den bei gr\224\341erer"),
                  std::string::npos);
        EXPECT_NE(g_hints[0].lines[2].find(
                      "              >>> Der Wert bei kleinerer Setzung wird entsprechend angepasst! <<<"),
                  std::string::npos);
    }
    EXPECT_EQ(Get_Current_Message_Channel() >= 0 ? Count_Channel_Messages(Get_Current_Message_Channel()) : 0, 0)
        << "the channel is closed after the hint";

    // No free channel: the values are still lowered, no hint.
    std::vector<int> taken;
    for (int c; (c = Open_Message_Channel()) >= 0;)
        taken.push_back(c);
    columns({13, 14, 15});
    row.qbk1 = 3, row.qbk2 = 1, row.qbk3 = 2;
    g_hints.clear();
    draw();
    EXPECT_EQ(row.qbk1, 1.0);
    EXPECT_TRUE(g_hints.empty());
    // Channels outlive the test; left open, they would keep later tests from getting a hint.
    for (int c : taken)
        Close_Message_Channel(c);
}

TEST_F(BodenZeile, ModulusCoupling)
{
    columns({18, 19, 20, 21, 22});
    // With 2 the em values are the input and es = kappa · em follows, so es is drawn display only.
    row.modulusInput = 2;
    row.kappa = 2.0;
    row.emTop = 5.0;
    row.emBottom = 6.0;
    draw();
    EXPECT_EQ(row.esTop, 10.0);  // 2 · 5
    EXPECT_EQ(row.esBottom, 12.0);
    EXPECT_EQ(modeOf(&row.esTop), -1);
    EXPECT_EQ(modeOf(&row.esBottom), -1);
    EXPECT_EQ(modeOf(&row.emTop), 1);
    EXPECT_EQ(items(area, VA_PICTURE_BUTTON).size() + items(area, VA_PICTURE).size() > 0, true);

    row.modulusInput = 1;
    row.esTop = 9.0;
    draw();
    EXPECT_EQ(row.emTop, 4.5);  // 9 / 2
    EXPECT_EQ(modeOf(&row.esTop), 1);
    EXPECT_EQ(modeOf(&row.emTop), -1);

    row.modulusInput = 0;  // neither: es first from em, then em from es
    row.emTop = 3.0;
    draw();
    // The 9.0 left in es is overwritten with 2 · 3 = 6, and em = 6 / 2 gives 3 back.
    EXPECT_EQ(row.esTop, 6.0);
    EXPECT_EQ(row.emTop, 3.0);
    EXPECT_EQ(modeOf(&row.esTop), -1);
    EXPECT_EQ(modeOf(&row.emTop), -1);

    // modulusInput is still 0 and kappa still 2, so only the missing column 20 turns the coupling
    // off.
    columns({18, 19, 21, 22});  // without kappa: all editable, nothing computed
    row.esTop = 7.0;
    row.emTop = 1.0;
    draw();
    EXPECT_EQ(row.esTop, 7.0);
    EXPECT_EQ(modeOf(&row.esTop), 1);
    EXPECT_EQ(modeOf(&row.emBottom), 1);
    EXPECT_EQ(modeOf(&row.kappa), -9);
}

TEST_F(BodenZeile, AutomaticValuesLimitsAndSoilKinds)
{
    columns({0, 1, 4, 9, 11, 25, 26, 29});
    row.soilType = BODEN_BINDIG;
    row.deltaAGiven = 0;
    row.kaghGiven = 1;
    // Above the limit of 50 on purpose: drawing must cut the value and report it.
    row.kagh = 60.0;
    draw();
    EXPECT_EQ(row.isBindig, 1);
    EXPECT_EQ(row.isNichtBindig, 0);
    EXPECT_EQ(modeOf(&row.cohesion), 1);
    EXPECT_EQ(modeOf(&row.qc), 0);
    EXPECT_EQ(modeOf(&row.topLevel), -1);
    EXPECT_EQ(modeOf(&row.deltaA), -1);
    ASSERT_NE(floatOf(&row.deltaA)->text2, nullptr);
    EXPECT_STREQ(floatOf(&row.deltaA)->text2, "autom.");
    EXPECT_EQ(modeOf(&row.fA), 1);
    EXPECT_EQ(row.kagh, 50.0);
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find("Kagh darf den Wert 50.000 nicht überschreiten"), std::string::npos)
        << messages.back();
    // Field positions: x + 45 + the column's position, y + 10.
    EXPECT_EQ(floatOf(&row.fA)->x1, 45 + Get_Boden_Spalte_X(26) + 7);

    // deltaA and fA exclude each other: once deltaA is given, it becomes editable and fA goes
    // inactive.
    row.deltaAGiven = 1;
    draw();
    EXPECT_EQ(modeOf(&row.deltaA), 1);
    EXPECT_EQ(modeOf(&row.fA), 0);
}

TEST_F(BodenZeile, HeadingLegendAndPicture)
{
    columns({1, 3, 8, 13, 14, 25, 26});
    Set_Boden_Spaltensatz(&profile, nullptr);
    const int total = Layout_Boden_Spalten(Get_Boden_Spaltensatz());
    Init_Boden_Spalten(profile.columns);
    Clear_View_Area(area);
    // The heading and legend functions take no area, so the target is selected first, and again
    // after the row has been drawn.
    Layout_Select_Area(area);
    Draw_Boden_Tabellenkopf(0, 60);
    row.deltaAGiven = 1;
    row.deltaA = 20.0;
    EXPECT_EQ(Edit_Boden_Zeile(area, 0, 60, &row), 1);
    Layout_Select_Area(area);
    Draw_Boden_Legende(10, 120);
    // The heading line over the whole table; the unit of φ centred over its column.
    bool line = false;
    for (View_Area_Item *i : items(area, VA_LINE))
        line = line || (i->y1 == 51 && i->x1 == 0 && i->x2 == total + 44);
    EXPECT_TRUE(line);
    // Legend: from column 3 on, the two tip columns once, 18 px apart.
    View_Area_Item *tip = labelWithText(area, "Pfahlspitzenwiderstand");
    ASSERT_NE(tip, nullptr);
    int tips = 0;
    // A label may have no text, and a std::string must not be built from null.
    for (View_Area_Item *i : items(area, VA_LABEL))
        tips += std::string(i->text ? i->text : "") == "Pfahlspitzenwiderstand";
    EXPECT_EQ(tips, 1);
    EXPECT_EQ(labelWithText(area, "Schichtdicke")->y1, 120);
    EXPECT_EQ(labelWithText(area, "Reibungswinkel")->y1, 138);
    EXPECT_EQ(labelWithText(area, "Reibungswinkel")->x1, 60);
    paint();
    keepPicture(grabArea(), "kolps-bodenzeile.png");
}
