// The description of a check in the options area, the dialog "Nachweisoptionen" and the
// description of a type in the new-check list.
#include "nchwfixture.h"

#include "kvtlib/kvtwin.h"
#include "mutools/viewarea.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"
#include "testdata/support/keptpictures.h"

#include <QCheckBox>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Shows checks and types in the options area and edits option values in the dialog, using two
// types loaded from a small definition file: 222 with five options and 224 with none. SetUp builds
// one active check of type 222 with default values. Display tests make a view area current, draw
// into it and read the label items back as text. Dialog tests run modally, so an idle script feeds
// them clicks and keys while they wait. Drawing can also write to the type itself, which two tests
// rely on.
class NchwOptionenTest : public NchwTest {
protected:
    void SetUp() override
    {
        NchwTest::SetUp();
        Init_Prop_Sheets();  // the palette is kept: the selection list maps its colours once
        KVTClearInput();
        // Texts stand between the bytes AE and AF in the DOS character set. A literal is split
        // where the next letter is a hex digit, as in "\xAE" "EN", because the escape would
        // otherwise swallow the E. In type 222, "(3 0)" makes option 4 depend on option 3; -1 ends
        // the options, so type 224 has none.
        write("nachweis.def",
              "\xAE\xAF\n"
              "222 4 7 3 2 2 7 1 2 2 1 \xAEHolz: Durchbiegung\xAF \xAE" "EN 1995-1-1\xAF "
              "\xAENCHW_222\xAF 0 0 0\n"
              " 3 L 0 # 10 \xAE" "Anfangsdurchbiegung\xAF\n"
              " 4 L 1 (3 0) 30 \xAE" "davon abh\x84ngig\xAF\n"
              " 5 T 8 4098 10 \xAEHinweis\xAF\n"
              " 6 A 1 1 1 # 10 \xAEVariante 1\xAF\n"
              " 7 A 0 1 2 # 10 \xAEVariante 2\xAF\n"
              " -1 0 1.0\n"
              "224 4 1 0 5 1 7 1 2 2 1 \xAEHolz: Brand\xAF \xAE" "EN 1995-1-2\xAF "
              "\xAENCHW_224\xAF 0 0 0 -1 0 1.0\n#COLORS\n");
        ASSERT_EQ(Load_Nachweis_Def(), 1);
        check = New_Nchw_Nachweis();
        check->typ = First_Nchw_Typ();
        check->flags = 1;
        // The values are indexed by the option's position in the type, not by its number: option 3
        // is werte[0], option 7 is werte[4].
        for (int i = 0; i < check->typ->optionCount; ++i)
            check->werte[i] = check->typ->options[i].defaultValue;
    }
    void TearDown() override
    {
        // The idle script goes first, since it may hold references to locals of a finished test
        // and must not run while windows are being closed.
        KVTSetIdleScript({});
        KVTClearInput();
        Undefine_All_View_Areas();
        while (Count_Prop_Sheets() > 0)
            Undefine_Prop_Sheet();
        Set_Nchw_Optionen_Area(-1);
        NchwTest::TearDown();
    }
    // The texts of the labels of the view area, in order.
    static std::vector<std::string> labels(int area)
    {
        std::vector<std::string> out;
        for (View_Area_Item *i = View_Area_Slot(area)->first; i; i = i->next)
            if (i->type == VA_LABEL && i->text)
                out.push_back(i->text);
        return out;
    }
    // The area needs a sheet to stand on, so one is opened if none exists. Area, type and current
    // check must all be set before the drawing call, which takes no arguments. The area stays open
    // for the caller, and TearDown removes it.
    int showIn(NchwTypDef *typ)
    {
        if (Count_Prop_Sheets() == 0)
            Define_Prop_Sheet(100, 100, 500, 560, 1, 0, "Verwaltung der Nachweise", 20, 1);
        const int area = Define_View_Area(110, 140, 450, 540, 0, 0);
        Set_View_Area_Back_Color(area, Nearest_RGB_Color(255, 255, 255));
        Set_Nchw_Optionen_Area(area);
        check->typ = typ;
        Set_Nchw_Current_Nachweis(check);
        Show_Nachweis_Optionen();
        return area;
    }
    NchwTreeNachweis *check = nullptr;
};

// Compares whole labels, so a text that was broken into several lines is not found by its full
// wording.
bool contains(const std::vector<std::string> &v, const std::string &s)
{
    return std::find(v.begin(), v.end(), s) != v.end();
}

TEST_F(NchwOptionenTest, TheOptionsAreaDescribesTheCheck)
{
    const int area = showIn(First_Nchw_Typ());
    const std::vector<std::string> l = labels(area);
    for (const char *s : {"NACHWEISTYP:", "Holz", "EN 1995-1-1", "Gebrauchstauglichkeitsnachweis",
                          "f\x81r frei w\x84hlbare Kombinationen", "Extremierungen erlaubt",
                          "Lastkollektive erlaubt", "Kombinationsregel: Eurocode",
                          "lineare Schnittgr\x94\xE1" "enberechnung", "Anfangsdurchbiegung",
                          "davon abh\x84ngig", "Hinweis"})
        EXPECT_TRUE(contains(l, s)) << s;
    EXPECT_FALSE(contains(l, "Der Nachweis ist deaktiviert!"));
    Scrollable_View_Area *s = View_Area_Slot(area);
    // Paints the area directly with its own rectangle, without waiting for a paint event. The
    // corners are inclusive, hence the picture size: 450 - 110 + 1 = 341 and 540 - 140 + 1 = 401.
    View_Area_Paint(0, 0, s->x1, s->y1, s->x2, s->y2, s);
    keepPicture(pxScreenImage().copy(110, 140, 341, 401), "nchw_optionen.png");

    // In Platte only extremizations are possible: "erforderlich" and "nicht möglich".
    Set_Nchw_Rechenmodus(2);
    // Clearing the flags switches off the active state that SetUp gave the check, which brings up
    // the deactivated label.
    check->flags = 0;
    Show_Nachweis_Optionen();
    const std::vector<std::string> l2 = labels(area);
    EXPECT_TRUE(contains(l2, "Der Nachweis ist deaktiviert!"));
    EXPECT_TRUE(contains(l2, "Extremierungen erforderlich"));
    EXPECT_TRUE(contains(l2, "Lastkollektive nicht m\x94glich"));
}

// In the check manager's narrow area (278 pixels inside its slider) the values stand under their
// labels, and a value wider than the area is broken at its blanks into lines that fit; in a wide
// area they stand beside them.
TEST_F(NchwOptionenTest, LongValuesAreBrokenIntoLinesThatFitTheArea)
{
    Define_Prop_Sheet(100, 100, 500, 560, 1, 0, "Verwaltung der Nachweise", 20, 1);
    std::snprintf(check->typ->text, sizeof check->typ->text, "%s",
                  "Brettsperrholz, st\x84ndige und vor\x81" "bergehende Bemessungssituation");
    Set_Nchw_Current_Nachweis(check);
    struct Case {
        int right, vSlider;
        bool under;
    };
    // the manager's area: 278 pixels inside its slider; a wide one of 390 pixels
    for (const Case c : {Case{405, 1, true}, Case{500, 0, false}}) {
        // The width is 405 - 110 = 295 pixels with a slider, or 500 - 110 = 390 without one.
        const int area = Define_View_Area(110, 140, c.right, 540, 0, c.vSlider);
        Set_Nchw_Optionen_Area(area);
        Show_Nachweis_Optionen();
        const Scrollable_View_Area *s = View_Area_Slot(area);
        // labelColumn becomes the right end of the widest heading, valueX the left edge of the
        // values, taken from "Holz". Items before "Holz" are not measured as values, because
        // valueX is still -1 then.
        int labelColumn = 0, valueX = -1;
        std::vector<std::string> pieces;
        for (View_Area_Item *i = s->first; i; i = i->next) {
            if (i->type != VA_LABEL || !i->text)
                continue;
            const std::string t = i->text;
            if (t == "NACHWEISTYP:" || t == "LASTKOMBINATIONEN:" || t == "RECHENMODUS:")
                labelColumn = std::max(labelColumn, i->x1 + Text_Width_Font(i->text, i->font));
            if (t == "Holz")
                valueX = i->x1;
            if (i->x1 == valueX) {
                EXPECT_LE(i->x1 + Text_Width_Font(i->text, i->font), s->x2 - s->x1) << t;
                if (i->font == 4098)  // the type's second text is drawn in its own font
                    pieces.push_back(t);
            }
        }
        ASSERT_GT(labelColumn, 0);
        // Values that start left of where the headings end can only stand under them; beside them
        // they would start further right.
        EXPECT_EQ(valueX < labelColumn, c.under) << c.right;
        ASSERT_GE(pieces.size(), c.under ? 2u : 1u);
        std::string joined;
        for (const std::string &p : pieces)
            joined += (joined.empty() ? "" : " ") + p;
        // Joining the pieces with single blanks must give the original text, so breaking loses no
        // word and splits none.
        EXPECT_EQ(joined, check->typ->text);
        // Removed inside the loop so that the second case starts with an area of its own.
        Undefine_View_Area(area);
    }
}

TEST_F(NchwOptionenTest, AnUnknownLimitStateMaskIsShownIrrelevantAndBecomesZero)
{
    NchwTypDef *brand = Find_Nchw_Typ(224);
    ASSERT_NE(brand, nullptr);
    ASSERT_EQ(brand->grenzMask, 5);
    const int area = showIn(brand);
    const std::vector<std::string> l = labels(area);
    EXPECT_TRUE(contains(l, "Nachweistyp irelevant"));
    EXPECT_TRUE(contains(l, "nicht vorhanden"));
    // The drawing itself resets the mask in the type, so 5 is gone for later users of this
    // definition too.
    EXPECT_EQ(brand->grenzMask, 0);
}

TEST_F(NchwOptionenTest, ADependentOptionIsGreyedWhileItsOptionIsOff)
{
    NchwTypDef *t = First_Nchw_Typ();
    std::vector<bool> enabledBefore, enabledAfter;
    // Type 222 yields two check boxes, for options 3 and 4. They are looked up anew on each call,
    // so no pointer is kept between steps.
    auto boxes = [] {
        return Prop_Sheet_Window()->findChildren<QCheckBox *>();
    };
    auto clickWidget = [](QWidget *w) {
        // Aims 5 pixels in from the left at half height, where the box is. The window's position
        // is added because posted mouse events use screen coordinates.
        const QPoint p = w->mapTo(Prop_Sheet_Window(), QPoint(5, w->height() / 2)) +
                         Prop_Sheet_Window()->geometry().topLeft();
        KVTPostMouse(KVT_LEFT_DOWN, p.x(), p.y());
        KVTPostMouse(KVT_LEFT_UP, p.x(), p.y());
    };
    std::vector<std::function<void()>> steps = {
        [&] {
            for (QCheckBox *b : boxes())
                enabledBefore.push_back(b->isEnabled());
            // The click is only queued here, so its effect on the second box can be seen in the
            // next step at the earliest.
            clickWidget(boxes().at(0));
        },
        [&] {
            for (QCheckBox *b : boxes())
                enabledAfter.push_back(b->isEnabled());
            keepPicture(Prop_Sheet_Window()->grab().toImage(), "nchw_optionsdialog.png");
            KVTPostKey(13);  // OK
        }};
    size_t next = 0;
    // Called whenever the dialog is idle. Each call runs one step, and once the steps are used up
    // it does nothing.
    KVTSetIdleScript([&] {
        if (next < steps.size())
            steps[next++]();
    });
    // Option 3 starts off while its dependent option 4 is on. Greying must not clear that value:
    // werte[1] is still 1 at the end.
    int werte[NCHW_MAX_OPTIONEN] = {0, 1, 0, 1, 0};
    EXPECT_EQ(Edit_Nachweis_Optionen(t, werte), 1);
    KVTSetIdleScript({});
    EXPECT_EQ(enabledBefore, (std::vector<bool>{true, false}));
    EXPECT_EQ(enabledAfter, (std::vector<bool>{true, true}));
    EXPECT_EQ(werte[0], 1);
    EXPECT_EQ(werte[1], 1);
    EXPECT_EQ(werte[3], 1);
}

TEST_F(NchwOptionenTest, BreakKeepsTheValuesAndATypeWithoutOptionsSaysSo)
{
    // Esc ends the dialog with 0, and the caller's array keeps its contents.
    KVTSetIdleScript([] { KVTPostKey(27); });
    int werte[NCHW_MAX_OPTIONEN] = {0, 1};
    EXPECT_EQ(Edit_Nachweis_Optionen(First_Nchw_Typ(), werte), 0);
    KVTSetIdleScript({});
    EXPECT_EQ(werte[0], 0);
    EXPECT_EQ(Count_Prop_Sheets(), 0);

    std::string shown;
    kvt::scriptAction([&](QWidget *box) {
        shown = kvt::messageText(box).toStdString();
        return 1;
    });
    // Without options the call reports this in a message box and returns 0, the same result as a
    // cancelled dialog.
    EXPECT_EQ(Edit_Nachweis_Optionen(Find_Nchw_Typ(224), werte), 0);
    EXPECT_EQ(shown, "F\xC3\xBCr den aktuell ausgew\xC3\xA4hlten\nNachweis sind keine optionalen\n"
                     "Einstellungen verf\xC3\xBCgbar");
}

TEST_F(NchwOptionenTest, TheTypeDescriptionOfTheNewCheckList)
{
    NchwTypDef *brand = Find_Nchw_Typ(224);
    // 77 is not a material the display knows; drawing replaces it with 63 in the type itself.
    brand->material = 77;
    Show_Nchw_Typ(0, 0, 399, 199, 1);
    EXPECT_EQ(brand->material, 63);
    // The corners 0 to 399 and 0 to 199 are inclusive, which makes 400 by 200 pixels. The pixel
    // checked below lies near the lower right corner, so the fill must reach that far.
    QImage img = pxScreenImage().copy(0, 0, 400, 200);
    keepPicture(img, "nchw_typ.png");
    int r, g, b;
    pxQCR(GetKVTColor(-1), &r, &g, &b);
    EXPECT_EQ(img.pixel(395, 195), qRgb(r, g, b));  // filled in the background colour
}

} // namespace
