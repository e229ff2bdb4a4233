// Property-sheet pages of the DIN 1054 safety factors and their editing dialog, checked through
// the view area's items and scripted input on offscreen sheets.
#include "geo/tsb1054.h"

#include "mutools/registersheet.h"
#include "mutools/tests/sheettestsupport.h"
#include "testdata/support/keptpictures.h"

#include <cstring>
#include <string>

using namespace sheettest;

namespace {

const int ALL_EC7 = TSB_EC7_EQU | TSB_EC7_GEO2 | TSB_EC7_GEO3 | TSB_EC7_SLS;
// The tests find the restore link by this text. Its colour and the presence of a hotspot tell
// whether it can be clicked.
const char LINK[] = ">> Standardwerte wieder herstellen <<";
// The origin handed to the page functions. Expected places are written as offsets from it, and the
// height a page returns is also counted from Y.
const int X = 10, Y = 30;

class Tsb1054Pages : public SheetTest
{
protected:
    // Items keep the colours they were given when drawn, so a changed record shows on the page
    // only after another redraw. The area is cleared first; otherwise the lookups below could find
    // items of the previous drawing.
    void redraw(const std::function<int()> &page)
    {
        Clear_View_Area(area);
        Layout_Select_Area(area);
        height = page();
    }
    View_Area_Item *label(const char *text) { return labelWithText(area, text); }
    // A field is recognised by the address of the number it edits, not by its value. The items
    // point straight into the record, so the record has to live as long as they are in use.
    View_Area_Item *field(const double *value)
    {
        for (View_Area_Item *i : items(area, VA_FLOAT))
            if (i->number == value)
                return i;
        return nullptr;
    }
    bool lineAt(int y, int x2)
    {
        for (View_Area_Item *i : items(area, VA_LINE))
            if (i->y1 == y && i->y2 == y && i->x1 == X && i->x2 == x2)
                return true;
        return false;
    }
    int height = 0;
};

}  // namespace

TEST_F(Tsb1054Pages, ActionsPage2021LayoutColoursAndRestore)
{
    TSB_1054_EC7 r;
    Init_TSB_1054_2021(&r, 1, 1, ALL_EC7);
    // This change must neither activate the link of the actions page nor be undone when the link
    // is clicked later.
    r.resistances[0][0] = 1.7;
    auto draw = [&] { return Draw_Actions_Page_1054_2021(area, X, Y, &r); };
    redraw(draw);
    EXPECT_EQ(height, 427);  // last SLS line
    const int grey = Nearest_RGB_Color(198, 195, 198);
    struct Place {
        const char *text;
        int x, y;
    };
    // An x of -1 means that the horizontal place is not checked.
    const Place places[] = {
        {"Teilsicherheitsbeiwerte f\201r Einwirkungen und Beanspruchnungen", X + 87, Y},
        {LINK, X + 160, Y + 28},
        {"(entspr. DIN 1054:2021 Tab.A 2.1)", X + 200, Y + 38},
        {"Einwirkung", X, Y + 66},
        {"Formelzeichen", X + 260, Y + 66},
        {"Lastfall", X + 400, Y + 60},
        {"BS-E", X + 510, Y + 73},
        {"EQU: Grenzzustand des Verlustes der Lagesicherheit", X, Y + 102},
        {"Ung\201nstige st\204ndige Einwirkungen", X, Y + 123},
        {"g\201nstige st\204ndige Einwirkungen", X, Y + 235},  // row 4
        {"(nur im Sonderfall nach 7.6.3.1 A(2))", X, Y + 245},
        {"St\204ndige Einwirkungen aus Erdruhedruck", X, Y + 266},  // row 5: 31 below row 4
        {"GEO-3: Grenzzustand des Versagens durch Verlustes der Gesamtstandsicherheit", X, Y + 315},
        {"SLS: Grenzzustand der Gebrauchstauglichkeit", X, Y + 385},
        {"f\201r ver\204nderliche Einwirkungen", -1, Y + 427},
    };
    for (const Place &p : places) {
        View_Area_Item *l = label(p.text);
        ASSERT_NE(l, nullptr) << p.text;
        if (p.x >= 0) {
            EXPECT_EQ(l->x1, p.x) << p.text;
        }
        EXPECT_EQ(l->y1, p.y) << p.text;
    }
    // The rule is two pixels thick, drawn as two lines. It ends at X + 550 for four value columns
    // and at X + 500 for the three of the 2005 edition, since a column is 50 wide.
    EXPECT_TRUE(lineAt(Y + 78, X + 550));
    EXPECT_TRUE(lineAt(Y + 79, X + 550));
    EXPECT_EQ(label(LINK)->color, grey);
    EXPECT_EQ(label("(entspr. DIN 1054:2021 Tab.A 2.1)")->color, grey);
    EXPECT_TRUE(items(area, VA_HOTSPOT).empty()) << "a standard page's link is not clickable";
    ASSERT_NE(field(&r.actions[0][0]), nullptr);
    // Fields at x + 350 … 500; the toolkit draws a field 7 px right of its place.
    EXPECT_EQ(field(&r.actions[0][0])->x1, X + 350 + 7);
    EXPECT_EQ(field(&r.actions[0][3])->x1, X + 500 + 7);
    EXPECT_EQ(field(&r.actions[0][0])->color, BLACK_CI);
    ASSERT_NE(field(&r.slsQ), nullptr);

    // 1.351 for 1.35: the field red, the page still standard to 2 decimals.
    r.actions[3][0] = 1.351;
    redraw(draw);
    EXPECT_EQ(field(&r.actions[3][0])->color, Nearest_RGB_Color(255, 0, 0));
    EXPECT_EQ(field(&r.actions[3][1])->color, BLACK_CI);
    EXPECT_EQ(label(LINK)->color, grey);

    // 1.40: the link active; a click on it resets actions and SLS, keeps resistances and flags.
    r.actions[3][0] = 1.40;
    r.slsG = 1.2;
    redraw(draw);
    EXPECT_EQ(label(LINK)->color, Nearest_RGB_Color(0, 0, 160));
    auto spots = items(area, VA_HOTSPOT);
    ASSERT_EQ(spots.size(), 1u);
    // The drawn items have to be shown before the click. The click is then queued and is handled
    // by Edit_View_Area, which runs the action behind the hotspot.
    Update_View_Area(area);
    // Hotspot places are relative to the area, so its screen corner is added. The small offsets
    // put the click inside the spot and not on its edge.
    click(AX1 + spots[0]->x1 + 5, AY1 + spots[0]->y2 - 3);
    Edit_View_Area(area);
    // The reset has changed the record but not the items, so the black field and the grey link
    // appear only after drawing again.
    redraw(draw);
    EXPECT_EQ(r.actions[3][0], 1.35);
    EXPECT_EQ(r.slsG, 1.0);
    EXPECT_EQ(r.resistances[0][0], 1.7);
    EXPECT_EQ(r.flags, ALL_EC7);
    EXPECT_EQ(field(&r.actions[3][0])->color, BLACK_CI);
    EXPECT_EQ(label(LINK)->color, grey);
    paint();
    keepPicture(grabArea(), "kolps-tsb1054-actions.png");
}

TEST_F(Tsb1054Pages, ResistancePagesAndOtherEditions)
{
    TSB_1054_EC7 r;
    Init_TSB_1054_2021(&r, 1, 1, TSB_EC7_GEO2 | TSB_EC7_NO_PILES);
    // With all switches off, the pull-out heading disappears along with its rows. Together with
    // the flag for the piles this leaves the shortest GEO-2 page.
    std::memset(r.rowSwitches, 0, sizeof r.rowSwitches);
    auto draw = [&] { return Draw_Resistances_Page_1054_2021(area, X, Y, &r); };
    redraw(draw);
    EXPECT_NE(label("Gleitwiderstand"), nullptr);
    EXPECT_EQ(label("Druckpf\204hle"), nullptr);
    EXPECT_EQ(label("Herauszieh-Widerst\204nde"), nullptr);
    EXPECT_EQ(field(&r.resistances[6][0]), nullptr);
    EXPECT_EQ(label("(entspr. DIN 1054:2021 Tab.A 2.2 und A.2.3)")->x1, X + 173);
    // rule 74, heading 102, sub 123, rows 144, 165, continuation 181, sub 202, rows 223, 244
    EXPECT_EQ(height, 244);
    EXPECT_EQ(label("Gleitwiderstand")->y1, Y + 244);

    r.flags = TSB_EC7_GEO2;
    // One switch is enough to bring the heading back. It shows row 11 alone, while the
    // neighbouring row for flexible elements stays hidden.
    r.rowSwitches[7][1] = 1;
    redraw(draw);
    EXPECT_NE(label("Druckpf\204hle"), nullptr);
    EXPECT_NE(label("Herauszieh-Widerst\204nde"), nullptr);
    EXPECT_NE(label("Verpressk\224rper von Verpressankern"), nullptr);
    EXPECT_EQ(label("Flexible Bewehrungselemente"), nullptr);
    EXPECT_NE(field(&r.resistances[11][0]), nullptr);

    r.flags = 0;  // no group: title, link, note, headings and rule only
    redraw(draw);
    EXPECT_EQ(height, 74);
    EXPECT_EQ(items(area, VA_FLOAT).size(), 0u);

    // 2010: its own note; its standard BS-E values.
    Init_TSB_1054_2010(&r, 1, 1, TSB_EC7_EQU);
    redraw([&] { return Draw_Actions_Page_1054_2010(area, X, Y, &r); });
    EXPECT_NE(label("(entspr. DIN 1054:2010 Tab.A 2.1)"), nullptr);
    EXPECT_EQ(field(&r.actions[0][3])->color, BLACK_CI);
    EXPECT_EQ(label(LINK)->color, Nearest_RGB_Color(198, 195, 198));

    // 2005: the load-case columns, rule to x + 500, offsets 57/130/145 and 127/130/180.
    TSB_1054_2005 s;
    Init_TSB_1054_2005(&s, 1, 1, TSB_2005_GZ1A | TSB_2005_GZ1B | TSB_2005_GZ1C | TSB_2005_GZ2);
    redraw([&] { return Draw_Actions_Page_1054_2005(area, X, Y, &s); });
    EXPECT_EQ(label("Teilsicherheitsbeiwerte f\201r Einwirkungen und Beanspruchnungen")->x1, X + 57);
    EXPECT_EQ(label(LINK)->x1, X + 130);
    EXPECT_EQ(label("(entspr. DIN 1054 (1.05) Tab.2, inkl.Ber.1-4)")->x1, X + 145);
    EXPECT_EQ(label("LF 3")->x1, X + 460);
    EXPECT_EQ(label("BS-E"), nullptr);
    EXPECT_TRUE(lineAt(Y + 78, X + 500));
    // The third load case stands in the same column as BS-A on the EC7 pages: 350 + 2 * 50 = 450,
    // plus the 7 pixels added by the toolkit.
    EXPECT_EQ(field(&s.actions[0][2])->x1, X + 450 + 7);
    paint();
    keepPicture(grabArea(), "kolps-tsb1054-actions2005.png");
    redraw([&] { return Draw_Resistances_Page_1054_2005(area, X, Y, &s); });
    EXPECT_EQ(label("Teilsicherheitsbeiwerte f\201r Widerst\204nde")->x1, X + 127);
    EXPECT_EQ(label("(entspr. DIN 1054 (1.05) Tab.3)")->x1, X + 180);
    EXPECT_NE(label("aufgrund von Erfahrungswerten"), nullptr);

    // 1976: one page, always 323, a changed value red.
    GSB_1054_1976 g;
    Init_GSB_1054_1976(&g);
    g.factors[3][1] += 0.5;
    redraw([&] { return Draw_GSB_Page_1054_1976(area, X, Y, &g); });
    EXPECT_EQ(height, 323);
    EXPECT_EQ(label("Gleiten")->y1, Y + 155);
    EXPECT_EQ(field(&g.factors[3][1])->y1, field(&g.factors[3][0])->y1);
    EXPECT_EQ(field(&g.factors[3][1])->color, Nearest_RGB_Color(255, 0, 0));
    EXPECT_EQ(field(&g.factors[3][0])->color, BLACK_CI);
    // This page offers no restore link, not even with a changed factor.
    EXPECT_EQ(label(LINK), nullptr);
    paint();
    keepPicture(grabArea(), "kolps-gsb1976.png");
}

namespace {

class Tsb1054Dialog : public SheetTest
{
protected:
    // The base fixture opens a sheet of its own. It is removed because the dialog under test
    // creates and runs another one.
    void SetUp() override
    {
        SheetTest::SetUp();
        removeSheet();
    }
    // Runs the dialog; at each wait script(step) runs, then a click into the shown page's area
    // ends the wait. shown counts the waits.
    int run(const std::function<int()> &dialog, const std::function<void(int)> &script)
    {
        shown = 0;
        KVTSetIdleScript([this, script] {
            script(shown++);
            // A dialog that the script does not end is cancelled at the seventh wait, so a failing
            // test cannot hang.
            if (shown > 6)
                Cancel_Register_Sheet();
            // The click near the lower right corner of the visible page makes the wait return, so
            // the dialog goes round its loop and notices what the script changed or requested.
            Scrollable_View_Area *a = View_Area_Slot(Register_Page_Area(Current_Register_Page()));
            if (a)
                click(a->x2 - 5, a->y2 - 5);
        });
        const int result = dialog();
        // The script holds a pointer to this fixture, so it must not stay installed after the
        // dialog has returned.
        KVTSetIdleScript({});
        return result;
    }
    int shown = 0;
};

}  // namespace

TEST_F(Tsb1054Dialog, SizesTitlesAndNothingToEdit)
{
    TSB_1054_EC7 r;
    Init_TSB_1054_2021(&r, 1, 1, ALL_EC7);
    int h = 0, w = 0;
    const char *title = nullptr;
    int sheetHeight = 0;
    EXPECT_EQ(run([&] { return Edit_Sicherheitsbeiwerte_1054(nullptr, nullptr, nullptr, &r, 3); },
                  [&](int step) {
                      if (step == 0) {
                          int x1, y1, x2, y2;
                          Register_Sheet_Frame(&x1, &y1, &x2, &y2);
                          sheetHeight = y2 - y1;
                          keepPicture(pxScreenImage().copy(x1, y1, x2 - x1 + 1, y2 - y1 + 1), "kolps-tsb1054-dialog.png");
                      }
                      Cancel_Register_Sheet();
                  }),
              0);
    EXPECT_GT(shown, 0);
    EXPECT_GT(sheetHeight, 600);
    // The size and title describe the dialog that ran last, so they are asked for after run(). The
    // height is that of the taller page: 600 from 505 and 600 here, 290 from 235 and 290 below.
    Sicherheitsbeiwerte_1054_Sheet_Size(&h, &w, &title);
    EXPECT_EQ(h, 600);  // actions 505, resistances 600
    EXPECT_EQ(w, 590);
    EXPECT_STREQ(title, "Sicherheitsbeiwerte DIN 1054:2021-04");

    r.flags = TSB_EC7_GEO2 | TSB_EC7_NO_PILES;  // 235 and 290
    run([&] { return Edit_Sicherheitsbeiwerte_1054(nullptr, nullptr, nullptr, &r, 3); },
        [](int) { Cancel_Register_Sheet(); });
    Sicherheitsbeiwerte_1054_Sheet_Size(&h, nullptr, nullptr);
    EXPECT_EQ(h, 290);

    GSB_1054_1976 g;
    Init_GSB_1054_1976(&g);
    // The 1976 record opens its sheet although the last argument is 0. For the 2021 record the
    // same 0 opens nothing, as checked further down.
    run([&] { return Edit_Sicherheitsbeiwerte_1054(&g, nullptr, nullptr, nullptr, 0); },
        [&](int step) {
            if (step == 0) {
                int x1, y1, x2, y2;
                Register_Sheet_Frame(&x1, &y1, &x2, &y2);
                keepPicture(pxScreenImage().copy(x1, y1, x2 - x1 + 1, y2 - y1 + 1), "kolps-gsb1976-dialog.png");
            }
            Cancel_Register_Sheet();
        });
    EXPECT_GT(shown, 0);
    Sicherheitsbeiwerte_1054_Sheet_Size(&h, &w, &title);
    EXPECT_EQ(h, 350);
    EXPECT_EQ(w, 530);
    EXPECT_STREQ(title, "Sicherheitsbeiwerte DIN 1054:1976-11");

    // Nothing to edit: no sheet.
    EXPECT_EQ(run([&] { return Edit_Sicherheitsbeiwerte_1054(nullptr, nullptr, nullptr, &r, 0); },
                  [](int) {}),
              0);
    EXPECT_EQ(shown, 0);
    // The value 2 alone does not open a sheet for this record, while 3 does.
    EXPECT_EQ(run([&] { return Edit_Sicherheitsbeiwerte_1054(nullptr, nullptr, nullptr, &r, 2); },
                  [](int) {}),
              0);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(run([&] { return Edit_Sicherheitsbeiwerte_1054(nullptr, nullptr, nullptr, nullptr, 1); },
                  [](int) {}),
              0);
    EXPECT_EQ(shown, 0);
}

TEST_F(Tsb1054Dialog, CancelRestoresEveryRecordConfirmKeeps)
{
    TSB_1054_EC7 r, r2010;
    Init_TSB_1054_2021(&r, 1, 1, ALL_EC7);
    Init_TSB_1054_2010(&r2010, 1, 1, ALL_EC7);
    r.actions[3][0] = 1.6;  // not standard: the link is active
    r.rowSwitches[7][2] = 1;
    // Taken before the dialog starts and including the 1.6 that is not standard. Cancelling must
    // lead back to this state and not to the standard values.
    const TSB_1054_EC7 before = r;
    bool restored = false;
    EXPECT_EQ(run([&] { return Edit_Sicherheitsbeiwerte_1054(nullptr, nullptr, &r2010, &r, 3); },
                  [&](int step) {
                      const int area = Register_Page_Area(Current_Register_Page());
                      if (step == 0) {
                          // These lines stand in for a user's edits: a factor, the flags, a row
                          // switch and a value in the second record. They are made while the sheet
                          // is running, after the dialog has had the chance to save the old state.
                          r.resistances[1][0] = 3.0;
                          r.flags = TSB_EC7_GEO2;
                          r.rowSwitches[7][2] = 0;
                          r2010.slsQ = 2.0;
                          auto spots = items(area, VA_HOTSPOT);
                          ASSERT_EQ(spots.size(), 1u);
                          Scrollable_View_Area *a = View_Area_Slot(area);
                          // The spot is given in page coordinates, so the scroll offset is
                          // subtracted to reach its place on the screen.
                          click(a->x1 + spots[0]->x1 + 5 - a->scrollX,
                                a->y1 + spots[0]->y2 - 3 - a->scrollY);
                      } else if (step == 1) {
                          restored = r.actions[3][0] == 1.35;
                          Cancel_Register_Sheet();
                      }
                  }),
              0);
    EXPECT_TRUE(restored) << "the restore link reset the actions while the sheet ran";
    // The whole record is compared, so the flags and row switches must be back along with the
    // factors.
    EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);
    EXPECT_EQ(r2010.slsQ, 1.0) << "every record passed is put back";

    EXPECT_EQ(run([&] { return Edit_Sicherheitsbeiwerte_1054(nullptr, nullptr, nullptr, &r, 3); },
                  [&](int) {
                      r.actions[1][2] = 0.8;
                      // Accepting ends the dialog with 1, whereas cancelling gives 0, and the
                      // value set during the run stays in the record.
                      Accept_Register_Sheet();
                  }),
              1);
    EXPECT_EQ(r.actions[1][2], 0.8);
}
