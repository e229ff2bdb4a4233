// The drag-and-drop windows of the generation dialog drawn on the screen, a drag with the
// scripted mouse, the grouping windows with their digit, the factor table of the page
// "Faktorisierung" in a view area, and the progress text of the generation.
#include "nchwfixture.h"

#include "nachweise/nchwlkom.h"
#include "nachweise/nchwlkomfenster.h"
#include "nachweise/nchwtabellen.h"

#include "mutools/viewarea.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"
#include "testdata/support/keptpictures.h"

#include <QImage>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The screen rectangles of the three windows of a page, side by side.
enum { WY1 = 40, WY2 = 199, W1 = 20, W2 = 220, W3 = 420, WB = 179 };

class NchwLkomFensterTest : public NchwTest {
protected:
    void SetUp() override
    {
        NchwTest::SetUp();
        pxResetState();
        KVTClearInput();
        Set_Picture_Path(KOLPS_SOURCE_DIR "/data");
        rule = newCheckWithRule(typ, 3, &check);  // imperfections take part
        // G (permanent), Q1, Q2 (variable, category A) with the Lastfälle 11, 12, 13 and one
        // imperfection.
        Init_Nchw_Einwirkungen(3);
        Init_Nchw_LastfallGruppen(0);
        Init_Nchw_Lastfaelle(3);
        Init_Nchw_Imperfektionen(1);
        Add_Nchw_Einwirkung(1, nullptr, "G", 1, 0, 0, 0, 0);
        Add_Nchw_Einwirkung(2, nullptr, "Q1", 2, 0, 0, 0, 0);
        Add_Nchw_Einwirkung(3, nullptr, "Q2", 2, 0, 0, 0, 0);
        const char *names[3] = {"Eigengewicht", "Nutzlast Decke", "Nutzlast Dach"};
        for (int i = 0; i < 3; ++i)
            Add_Nchw_Lastfall(11 + i, nullptr, names[i], i, 0);
        Add_Nchw_Imperfektion(1, nullptr, "Schiefstellung");
        Link_Nchw_Tabellen();
        Apply_Lkom_Regel(rule);
        Init_Lkom_Faktor_Tabellen();
        Restore_Lkom_Regel_Faktoren(rule);
    }
    void TearDown() override
    {
        Reset_Lkom_Fenster();
        Scroll_Lkom_Gruppierungen(1, 0);
        Set_Lkom_Progress_Anchor(0, 0);
        KVTClearInput();
        M_LEFT = 0;
        Init_Nchw_Einwirkungen(0);
        Init_Nchw_Lastfaelle(0);
        Init_Nchw_Imperfektionen(0);
        NchwTest::TearDown();
    }
    // The three windows of a page (first 21 or 31) painted as the dialog's areas do.
    static void paintPage(int first)
    {
        const int xs[3] = {W1, W2, W3};
        for (int k = 0; k < 3; ++k)
            Scroll_Lkom_Fenster(10 * (first + k), 0, 0, xs[k], WY1, xs[k] + WB, WY2, nullptr);
    }
    // Whether the rectangle holds a pixel of the colour.
    static bool has(int x1, int y1, int x2, int y2, QRgb colour)
    {
        const QImage &img = pxScreenImage();
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if ((img.pixel(x, y) & 0xffffff) == (colour & 0xffffff))
                    return true;
        return false;
    }
    // Text pixels of line i of a window whose left edge is x (the name's box).
    static bool lineHasText(int x, int i)
    {
        const int y = WY1 + 16 * i + 17;
        return has(x + 24, y - 9, x + 100, y + 1, qRgb(0, 0, 0));
    }
    static QRgb sheet()
    {
        int r, g, b;
        pxQCR(GetKVTColor(-1), &r, &g, &b);
        return qRgb(r, g, b);
    }
    static void save(const char *name, int x1, int y1, int x2, int y2)
    {
        keepPicture(pxScreenImage().copy(x1, y1, x2 - x1 + 1, y2 - y1 + 1), QLatin1String(name));
    }

    NchwTypDef typ = {};
    NchwTreeNachweis *check = nullptr;
    NchwTreeLkomRegel *rule = nullptr;
};

TEST_F(NchwLkomFensterTest, WindowsShowTheirListsAndADragMovesTheEntry)
{
    paintPage(21);
    // "günstig und ungünstig" holds the three Lastfälle and the imperfection; the others are
    // empty sheet colour.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(lineHasText(W1, i)) << i;
    EXPECT_FALSE(lineHasText(W1, 4));
    EXPECT_FALSE(has(W2, WY1, W2 + WB, WY2, qRgb(0, 0, 0)));
    EXPECT_EQ(pxScreenImage().pixel(W2 + 50, WY1 + 50) & 0xffffff, sheet() & 0xffffff);
    // The tree picture of the first entry lies around (x + 12, y - 4).
    EXPECT_NE(pxScreenImage().pixel(W1 + 12, WY1 + 17 - 4) & 0xffffff, sheet() & 0xffffff);
    save("lkom_fenster_vorher.png", 0, 0, 620, 220);

    // The line box reaches from x + 6 to x + 43 + the text width and from y - 10 to y + 2.
    EXPECT_EQ(Find_Lkom_Fenster_Eintrag(21, W1 + 30, WY1 + 33 - 4), 1);
    EXPECT_EQ(Find_Lkom_Fenster_Eintrag(21, W1 + 5, WY1 + 33 - 4), -1);
    EXPECT_EQ(Find_Lkom_Fenster_Eintrag(21, W1 + 170, WY1 + 33 - 4), -1);
    EXPECT_EQ(Find_Lkom_Fenster_Eintrag(21, W1 + 30, WY1 + 33 + 3), -1);

    // "Nutzlast Decke" pressed, moved over the page and released in "... immer ungünstig".
    const QImage before = pxScreenImage().copy();
    KVTPostMouse(KVT_LEFT_DOWN, W1 + 40, WY1 + 30);
    ASSERT_EQ(Get_Mouse_Event(), KVT_LEFT_DOWN);
    KVTPostMouse(KVT_MOVE, W1 + 150, WY1 + 60);
    KVTPostMouse(KVT_MOVE, W2 + 60, WY1 + 90);
    KVTPostMouse(KVT_LEFT_UP, W2 + 60, WY1 + 90);
    EXPECT_EQ(Drag_Lkom_Eintrag(21), 1);
    EXPECT_EQ(Count_Lkom_Fenster(21), 3);
    ASSERT_EQ(Count_Lkom_Fenster(22), 1);
    void *p = nullptr;
    Get_Lkom_Fenster_Eintrag(22, 0, &p);
    EXPECT_EQ(p, Find_Nchw_Lastfall(12));
    // Both windows drawn again: window 21 has three lines, 22 one; where the copy passed over
    // the gap between the windows the screen is as before.
    EXPECT_TRUE(lineHasText(W1, 2));
    EXPECT_FALSE(lineHasText(W1, 3));
    EXPECT_TRUE(lineHasText(W2, 0));
    EXPECT_EQ(pxScreenImage().copy(W1 + WB + 1, 0, W2 - W1 - WB - 1, 220),
              before.copy(W1 + WB + 1, 0, W2 - W1 - WB - 1, 220));
    save("lkom_fenster_nachher.png", 0, 0, 620, 220);

    // Released in its own window, or outside every window: nothing moves.
    KVTPostMouse(KVT_LEFT_DOWN, W2 + 40, WY1 + 14);
    Get_Mouse_Event();
    KVTPostMouse(KVT_MOVE, W2 + 60, WY1 + 100);
    KVTPostMouse(KVT_LEFT_UP, W2 + 60, WY1 + 100);
    EXPECT_EQ(Drag_Lkom_Eintrag(22), 0);
    KVTPostMouse(KVT_LEFT_DOWN, W2 + 40, WY1 + 14);
    Get_Mouse_Event();
    KVTPostMouse(KVT_LEFT_UP, W2 + 40, WY2 + 100);
    EXPECT_EQ(Drag_Lkom_Eintrag(22), 0);
    EXPECT_EQ(Count_Lkom_Fenster(22), 1);
    // A press beside every entry starts no drag.
    M_XPOS = W3 + 40;
    M_YPOS = WY1 + 14;
    EXPECT_EQ(Drag_Lkom_Eintrag(23), 0);
}

TEST_F(NchwLkomFensterTest, ScrolledWindowsAndGroupingWindowsWithTheirDigit)
{
    paintPage(31);
    // Scrolled by 16 pixels: the first line moves out, the second takes its place.
    Scroll_Lkom_Fenster(31, 0, 16, W1, WY1, W1 + WB, WY2, nullptr);
    EXPECT_EQ(Find_Lkom_Fenster_Eintrag(31, W1 + 30, WY1 + 17 - 4), 1);
    EXPECT_GE(Lkom_Fenster_Hoehe(31), 16 * 4 + 17);
    EXPECT_EQ(Lkom_Fenster_Hoehe(32), 136);  // room for the digit

    // Lastfall 12 into grouping 1 (left grouping window at page position 0).
    KVTPostMouse(KVT_LEFT_DOWN, W1 + 40, WY1 + 14);
    Get_Mouse_Event();
    KVTPostMouse(KVT_LEFT_UP, W2 + 60, WY1 + 20);
    EXPECT_EQ(Drag_Lkom_Eintrag(31), 1);
    ASSERT_EQ(Count_Lkom_Fenster(32), 1);
    EXPECT_TRUE(lineHasText(W2, 0));
    // The digit "1" stands in its box (x + 40 .. x + 88, top + 55 .. top + 128).
    const QRgb digit = qRgb(200, 210, 230);
    EXPECT_TRUE(has(W2 + 40, WY1 + 55, W2 + 88, WY1 + 128, digit));
    EXPECT_FALSE(has(W2 + 89, WY1 + 55, W2 + WB, WY2, digit));
    save("lkom_gruppierungen.png", 0, 0, 620, 220);

    // The slider at page position 1: the windows show groupings 2 and 3, both empty.
    Scroll_Lkom_Gruppierungen(0, 650);
    EXPECT_FALSE(lineHasText(W2, 0));
    EXPECT_TRUE(has(W2 + 40, WY1 + 55, W2 + 88, WY1 + 128, digit));
    Scroll_Lkom_Gruppierungen(0, 0);
    EXPECT_TRUE(lineHasText(W2, 0));
}

// The factor page in a view area of a sheet: the items are looked up by their texts.
class NchwLkomFaktorSeiteTest : public NchwLkomFensterTest {
protected:
    void SetUp() override
    {
        NchwLkomFensterTest::SetUp();
        Init_Prop_Sheets();
        ASSERT_GT(Define_Prop_Sheet(100, 100, 616, 503, 1, 0, "Generierung von Lastkollektiven",
                                    40, 1),
                  0);
        area = Define_View_Area(110, 140, 606, 450, 0, 1);
        ASSERT_GE(area, 0);
        Set_View_Area_Back_Color(area, Nearest_RGB_Color(255, 251, 240));
    }
    void TearDown() override
    {
        Undefine_All_View_Areas();
        while (Count_Prop_Sheets() > 0)
            Undefine_Prop_Sheet();
        NchwLkomFensterTest::TearDown();
    }
    std::vector<View_Area_Item *> items(int type) const
    {
        std::vector<View_Area_Item *> list;
        for (View_Area_Item *i = View_Area_Slot(area)->first; i; i = i->next)
            if (i->type == type)
                list.push_back(i);
        return list;
    }
    View_Area_Item *withText(int type, const char *text) const
    {
        for (View_Area_Item *i : items(type))
            if (i->text && std::strcmp(i->text, text) == 0)
                return i;
        return nullptr;
    }
    int area = -1;
};

TEST_F(NchwLkomFaktorSeiteTest, StandardFactorsPerEinwirkungAreShownNotEditable)
{
    Draw_Lkom_Faktor_Seite(area);
    View_Area_Item *standard = withText(VA_RADIO, "standard");
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(*standard->value, 1);
    EXPECT_EQ(standard->aux, 1);
    EXPECT_EQ(withText(VA_RADIO, "benutzerdefiniert")->aux, 2);
    // Eurocode Tragfähigkeit: the situation choice; no accidental or seismic Einwirkung.
    View_Area_Item *normal = withText(VA_RADIO, "st\x84ndige und vor\x81" "bergehende Bemessungssituation");
    View_Area_Item *accidental = withText(VA_RADIO, "au\xE1" "ergew\x94" "hnliche Bemessungssituation");
    View_Area_Item *seismic = withText(VA_RADIO, "Erdbeben-Bemessungssituation");
    ASSERT_TRUE(normal && accidental && seismic);
    EXPECT_NE(*normal->activity, 0);
    EXPECT_EQ(*accidental->activity, 0);
    EXPECT_EQ(*seismic->activity, 0);
    ASSERT_NE(withText(VA_LABEL, "Einwirkung"), nullptr);
    EXPECT_NE(withText(VA_LABEL, "dom"), nullptr);
    EXPECT_NE(withText(VA_LABEL, "sup"), nullptr);

    // One check box per Einwirkung, always active; four inactive fields per valid row bound to
    // the factors: G 1.0 / 1.0 / 1.35 / 1.0 (EN 1990 Table A1.2(B)), Q 1.0 / 0.7 / 1.5 / 0.
    const std::vector<View_Area_Item *> boxes = items(VA_CHECKBOX);
    ASSERT_EQ(boxes.size(), 3u + 1u);  // and the imperfection's
    EXPECT_STREQ(boxes[1]->text, "2: Q1");
    EXPECT_NE(*boxes[0]->activity, 0);
    const std::vector<View_Area_Item *> fields = items(VA_FLOAT);
    ASSERT_EQ(fields.size(), 12u + 1u);
    EXPECT_EQ(*fields[0]->activity, 0);
    EXPECT_DOUBLE_EQ(*fields[2]->number, 1.35);
    EXPECT_DOUBLE_EQ(*fields[5]->number, 0.7);
    EXPECT_DOUBLE_EQ(*fields[6]->number, 1.5);
    EXPECT_STREQ(fields[0]->text, "%4.2f");
    // Imperfections take part: one row with its factor 1.0, inactive under standard factors.
    EXPECT_NE(withText(VA_LABEL, "Imperfektion"), nullptr);
    EXPECT_EQ(*boxes[3]->activity, 0);
    EXPECT_DOUBLE_EQ(*fields[12]->number, 1.0);
    EXPECT_EQ(*fields[12]->activity, 0);

    Scrollable_View_Area *s = View_Area_Slot(area);
    View_Area_Paint(s->scrollX, s->scrollY, s->x1, s->y1, s->x2, s->y2, s);
    save("lkom_faktoren_standard.png", 100, 100, 616, 503);
}

TEST_F(NchwLkomFaktorSeiteTest, UserDefinedPerLastfallAndTheOtherCases)
{
    // User-defined factors per Lastfall: the basis choice, editable fields, an invalid row with
    // dashes.
    *Lkom_Faktor_Quelle_Variable() = 2;
    *Lkom_Faktor_Basis_Variable() = 2;
    Get_Lkom_Faktor(2, 0)->valid = 1;
    Get_Lkom_Faktor(2, 0)->gammaUnf = 1.35;
    Get_Lkom_Faktor(2, 1)->valid = 0;
    Get_Lkom_Faktor(2, 2)->valid = 0;
    Draw_Lkom_Faktor_Seite(area);
    EXPECT_EQ(withText(VA_RADIO, "Einwirkungen")->aux, 1);
    EXPECT_EQ(withText(VA_RADIO, "Lastf\x84lle")->aux, 2);
    EXPECT_EQ(withText(VA_RADIO, "Erdbeben-Bemessungssituation"), nullptr);
    EXPECT_NE(withText(VA_LABEL, "Lastfall"), nullptr);
    ASSERT_EQ(items(VA_CHECKBOX).size(), 4u);  // three Lastfälle and the imperfection
    const std::vector<View_Area_Item *> fields = items(VA_FLOAT);
    ASSERT_EQ(fields.size(), 4u + 1u);  // the valid Lastfall row and the imperfection factor
    EXPECT_NE(*fields[0]->activity, 0);
    EXPECT_EQ(fields[2]->number, &Get_Lkom_Faktor(2, 0)->gammaUnf);
    int dashes = 0;
    for (View_Area_Item *i : items(VA_LABEL))
        dashes += i->text && std::strcmp(i->text, "-") == 0;
    EXPECT_EQ(dashes, 8);
    Scrollable_View_Area *s = View_Area_Slot(area);
    View_Area_Paint(s->scrollX, s->scrollY, s->x1, s->y1, s->x2, s->y2, s);
    save("lkom_faktoren_benutzer.png", 100, 100, 616, 503);

    // "charakteristisch": no psi columns and no situation choice; the standard source takes
    // the basis back to Einwirkungen.
    *Lkom_Faktor_Quelle_Variable() = 1;
    Nchw_Lkom_Settings().regel = 3;
    Draw_Lkom_Faktor_Seite(area);
    EXPECT_EQ(*Lkom_Faktor_Basis_Variable(), 1);
    EXPECT_EQ(withText(VA_LABEL, "\xB8"), nullptr);
    EXPECT_EQ(withText(VA_RADIO, "Erdbeben-Bemessungssituation"), nullptr);
    EXPECT_EQ(items(VA_FLOAT).size(), 3u * 2u + 1u);  // two gammas per Einwirkung, imperfection

    // DIN 18800: subscripts "NK" and "HK"; a type of the accidental group forces situation 1
    // with choice 0 inactive and choice 1 active.
    Nchw_Lkom_Settings().regel = 2;
    typ.nachweistyp = 124;
    Draw_Lkom_Faktor_Seite(area);
    EXPECT_NE(withText(VA_LABEL, "NK"), nullptr);
    EXPECT_NE(withText(VA_LABEL, "HK"), nullptr);
    EXPECT_EQ(*Lkom_Situation_Variable(), 1);
    EXPECT_EQ(*withText(VA_RADIO, "st\x84ndige und vor\x81" "bergehende Bemessungssituation")->activity, 0);
    EXPECT_NE(*withText(VA_RADIO, "au\xE1" "ergew\x94" "hnliche Bemessungssituation")->activity, 0);
    *Lkom_Situation_Variable() = 0;

    // Without any check the source becomes user-defined.
    Free_Extr();
    check = nullptr;
    Draw_Lkom_Faktor_Seite(area);
    EXPECT_EQ(*Lkom_Faktor_Quelle_Variable(), 2);
}

TEST_F(NchwLkomFensterTest, ProgressTextAtTheAnchorIsRemovedAgain)
{
    const QRgb back = sheet();
    Set_Lkom_Progress_Anchor(100, 300);
    Show_Lkom_Progress_Text(3, 17);
    EXPECT_TRUE(has(100, 284, 500, 298, qRgb(0, 0, 0)));
    save("lkom_fortschritt.png", 90, 270, 700, 310);
    Show_Lkom_Progress_Text(-1, 0);
    EXPECT_FALSE(has(100, 284, 500, 298, qRgb(0, 0, 0)));
    EXPECT_TRUE(has(100, 284, 500, 298, back));
}

} // namespace
