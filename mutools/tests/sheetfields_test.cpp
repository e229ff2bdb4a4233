// Sheet input fields: number fields with display factors and limits, int proxies, the per-depth
// registries, display-only mode, check boxes, text fields and choice lists.
#include "sheettestsupport.h"

#include "kvtlib/kvtwin.h"
#include "mutools/mumessage.h"
#include "mutools/shade.h"
#include "mutools/viewprivate.h"
#include "platform/orvowin/message.h"
#include "testdata/support/keptpictures.h"

#include <QString>

#include <string>

using namespace sheettest;
using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStdout;

namespace {

// Collects in line the messages that the limit checks put out, so a test can count and read them.
// Tests that use limits, factors or int fields end with Release_Page_Values, because those
// registries live outside the fixture and hold pointers to the test's variables.
class FieldTest : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        // The sink captures this fixture, so TearDown has to replace it before the object is gone.
        kvt::setPrintMessageSink([this](const QString &text) { line.push_back(text); });
        Set_Message_Mode(MESSAGE_LINE);
    }
    void TearDown() override
    {
        kvt::setPrintMessageSink({});
        SheetTest::TearDown();
    }
    // Uses the formatter of the view area itself, so the comparison covers padding and decimals as
    // the field would show them.
    std::string shown(const View_Area_Item *item)
    {
        char work[viewarea::WORK_BUFFER];
        viewarea::formatFloat(item, work);
        return work;
    }
    // Edits the number field whose text starts at content point (x, y).
    void enter(int x, int y, const char *text)
    {
        Update_View_Area(area);
        // Clicks 4 pixels to the right of the text start and 4 above its base line, which is
        // inside the first character. The click is queued before the edit begins, and the keys
        // follow from withKeys.
        click(AX1 + x + 4, AY1 + y - 4);
        withKeys(keysOf(text), [this] { return Edit_View_Area(area); });
    }
    std::vector<QString> line;
};

TEST_F(FieldTest, WidthZeroAddsNothingButTheLimitsStillApply)
{
    int mode = 1;
    double v = 2.5;
    EXPECT_EQ(Layout_Float_Field(10, 30, &v, 0, 2, &mode), 0);
    // A width of 0 leaves out the drawing but not the check: 2.5 exceeds the upper limit of 2 and
    // is set to it. The message gives the limit with the field's two decimals, 2.00.
    EXPECT_EQ(Layout_Float_Min(10, 30, &v, 1, 0, 2, 0, 2, "Wert", &mode), 0);
    EXPECT_TRUE(items(area).empty());
    EXPECT_DOUBLE_EQ(v, 2);
    ASSERT_EQ(line.size(), 1u);
    EXPECT_TRUE(line[0].contains(QString::fromUtf8("Wert darf den Wert 2.00 nicht überschreiten")))
        << line[0].toStdString();
    v = -0.004; // rounds to 0.00 at two decimals: within the limits, no message
    Layout_Float_Min(10, 30, &v, 1, 8, 2, 0, 2, "Wert", &mode);
    EXPECT_EQ(line.size(), 1u);
    v = -1;
    // No area is selected now, so nothing can be drawn, but the value is still raised from -1 to
    // the lower limit of 0.5 and reported.
    Layout_Select_Area(-1);
    Layout_Float_Min(10, 30, &v, 1, 8, 1, 0.5, 2, "Dicke", &mode);
    EXPECT_DOUBLE_EQ(v, 0.5);
    ASSERT_EQ(line.size(), 2u);
    EXPECT_TRUE(line[1].contains("Dicke darf den Wert 0.5 nicht unterschreiten"));
    // a name with a percent sign is text, never a format
    v = 5;
    Layout_Float_Min(10, 30, &v, 1, 8, 0, 0, 2, "100%s", &mode);
    ASSERT_EQ(line.size(), 3u);
    EXPECT_TRUE(line[2].contains("100%s darf den Wert 2"));
}

TEST_F(FieldTest, NumberFieldsFormatAndWidth)
{
    int mode = 1;
    double v = 3.14159;
    EXPECT_EQ(Layout_Float_Field(10, 30, &v, 6, 2, &mode), 6 * 8 + 15);
    auto floats = items(area, VA_FLOAT);
    ASSERT_EQ(floats.size(), 1u);
    // The text begins 7 pixels after the field's left edge, which is why other tests click and
    // type from x 17 for a field at 10.
    EXPECT_EQ(floats[0]->x1, 17);
    EXPECT_EQ(shown(floats[0]), "  3.14");
    EXPECT_EQ(*floats[0]->activity, 1);
    EXPECT_EQ(floats[0]->color, Layout_Get_Text_Color());
    int x1, x2, y1, y2, last;
    Layout_Last_Item(&x1, &x2, &y1, &y2, &last);
    EXPECT_EQ(x1, 10);
    EXPECT_EQ(x2, 10 + 63);
    // Note the order x1, x2, y1, y2. The box is 6 * 8 + 15 = 63 wide and reaches from 13 above the
    // base line to 5 below it.
    EXPECT_EQ(y1, 17);
    EXPECT_EQ(y2, 35);
    EXPECT_EQ(last, 1);
    // a coloured field keeps the text colour of the layout
    const int text = Layout_Get_Text_Color();
    Layout_Float(10, 60, &v, 6, 2, RED_CI, &mode);
    EXPECT_EQ(items(area, VA_FLOAT).back()->color, RED_CI);
    EXPECT_EQ(Layout_Get_Text_Color(), text);
    // inactive mode: grey, fixed inactive
    int off = 0;
    // Mode 0 overrides colour and activity: the field turns grey and points to a fixed 0, so it
    // takes no input.
    Layout_Float_Field(10, 90, &v, 6, 2, &off);
    EXPECT_EQ(items(area, VA_FLOAT).back()->color, Nearest_RGB_Color(198, 195, 198));
    EXPECT_EQ(*items(area, VA_FLOAT).back()->activity, 0);
}

TEST_F(FieldTest, DisplayOnlyFieldsShadeAndLeaveTheBackgroundGrey)
{
    // Mode -1 means display only, as against 0 for inactive: the field gets a grey ground and a
    // shaded text colour and cannot be edited.
    int display = -1;
    double v = 1;
    Layout_Float_Field(10, 30, &v, 4, 1, &display);
    auto rects = items(area, VA_RECT);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0]->color, Nearest_RGB_Color(220, 220, 220));
    EXPECT_EQ(rects[0]->x1, 10);
    EXPECT_EQ(rects[0]->x2, 10 + 4 * 8 + 14);
    const View_Area_Item *field = items(area, VA_FLOAT).front();
    EXPECT_EQ(field->color, Shade_Color(Layout_Get_Text_Color(), 40));
    EXPECT_EQ(*field->activity, 0);
    // The grey stays set after the field, so a label laid out next stands on the same ground. It
    // lasts until the caller chooses another colour, as is done further down.
    EXPECT_EQ(Layout_Get_Back_Color(), Nearest_RGB_Color(220, 220, 220));
    Layout_Label(10, 60, "noch grau", &display);
    EXPECT_EQ(Layout_Get_Back_Color(), Nearest_RGB_Color(220, 220, 220));

    // the check box draws its white square and leaves the background as it found it
    const int cream = Nearest_RGB_Color(255, 251, 240);
    Layout_Set_Back_Color(cream);
    Clear_View_Area(area);
    int on = 1, mode = 1;
    const int w = Layout_Checkbox(10, 60, "mit Fugen", &on, &mode);
    EXPECT_EQ(w, Label_Width("mit Fugen", 0x1000) + 20);
    rects = items(area, VA_RECT);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0]->color, Nearest_RGB_Color(255, 255, 255));
    EXPECT_EQ(Layout_Get_Back_Color(), cream);
    const View_Area_Item *box = items(area, VA_CHECKBOX).front();
    EXPECT_EQ(box->x1, 30);
    // In a check box item x2 does not hold a coordinate but the mark for bold drawing; x1 is where
    // the text starts, 20 pixels after the box.
    EXPECT_EQ(box->x2, 1) << "drawn bold while set";
    // display only: the text once more as a label
    Layout_Checkbox(10, 90, "fest", &on, &display);
    EXPECT_NE(labelWithText(area, "fest"), nullptr);
    EXPECT_EQ(Layout_Checkbox(10, 120, "", &on, &mode), 13);
}

TEST_F(FieldTest, DensityFieldClampsWhatIsEntered)
{
    double rho = 1800;
    // Without a mode pointer the field is active, as the edits below show. Its width is 8 * 8 + 15
    // = 79.
    EXPECT_EQ(Layout_Density_Field(10, 30, &rho, nullptr), 79);
    enter(17, 30, "2500");
    // Input is held between 500 and 2200: 2500 becomes 2200, 400 becomes 500, and 1234.5 lies
    // within and is kept with its fraction.
    EXPECT_DOUBLE_EQ(rho, 2200);
    enter(17, 30, "400");
    EXPECT_DOUBLE_EQ(rho, 500);
    enter(17, 30, "1234.5");
    EXPECT_DOUBLE_EQ(rho, 1234.5);
    int limits = 0;
    Count_Page_Values(0, &limits, nullptr, nullptr);
    EXPECT_EQ(limits, 1);
    Release_Page_Values(0, 1);
}

TEST_F(FieldTest, DisplayFactorIsAppliedOncePerPageAndDividedBackAtItsEnd)
{
    int mode = 1;
    double force = 25000;
    EXPECT_EQ(Layout_Float_Factor(10, 30, &force, 0.001, 8, 3, &mode), 79);
    // The factor is multiplied into the caller's variable, not just into the text: 25000 * 0.001 =
    // 25. Until the page is released the variable holds the displayed unit, so code that reads it
    // in between sees 25.
    EXPECT_DOUBLE_EQ(force, 25);
    EXPECT_EQ(shown(items(area, VA_FLOAT).front()), "  25.000");
    Layout_Float_Factor(10, 60, &force, 0.001, 8, 3, &mode);
    EXPECT_DOUBLE_EQ(force, 25) << "a second field does not multiply again";
    int factors = 0;
    Count_Page_Values(0, nullptr, nullptr, &factors);
    // One entry for two fields on the same variable; that entry is how the second field knows the
    // factor has been applied.
    EXPECT_EQ(factors, 1);
    // the chain of the two fields: Esc leaves the second
    Update_View_Area(area);
    click(AX1 + 21, AY1 + 26);
    std::vector<int> keys = keysOf("30");
    keys.push_back(27);
    withKeys(keys, [this] { return Edit_View_Area(area); });
    // Still in the displayed unit. The release divides by the factor, 30 / 0.001 = 30000, and
    // removes the entry, so a later page can apply the factor afresh.
    EXPECT_DOUBLE_EQ(force, 30);
    Release_Page_Values(0, 1);
    EXPECT_DOUBLE_EQ(force, 30000);
    Count_Page_Values(0, nullptr, nullptr, &factors);
    EXPECT_EQ(factors, 0);
    // factor 1 registers nothing
    Layout_Symbol_Float(10, 90, "F", "Ed", &force, 1, 8, 1, "kN", &mode);
    Count_Page_Values(0, nullptr, nullptr, &factors);
    EXPECT_EQ(factors, 0);
}

TEST_F(FieldTest, IntFieldsShareOneProxyPerPage)
{
    int mode = 1;
    int layers = 7, other = 3;
    // The value -99999999 stands for an int that has no proxy, which is also the answer for other
    // further down.
    EXPECT_EQ(Get_Int_Proxy(&layers), -99999999);
    Layout_Int_Field(10, 30, &layers, 3, &mode);
    Layout_Int_Field(10, 60, &layers, 3, &mode);
    auto floats = items(area, VA_FLOAT);
    ASSERT_EQ(floats.size(), 2u);
    // Both fields point to the same double, so an entry in one is seen by the other and the int
    // cannot be written back with two different values.
    EXPECT_EQ(floats[0]->number, floats[1]->number);
    EXPECT_EQ(shown(floats[0]), "  7");
    int proxies = 0;
    Count_Page_Values(0, nullptr, &proxies, nullptr);
    EXPECT_EQ(proxies, 1);
    EXPECT_EQ(Get_Int_Proxy(&layers), 7);
    EXPECT_EQ(Get_Int_Proxy(&other), -99999999);
    // Changes the int and its proxy together. Changing the int alone would be undone at the
    // release, when the proxy is written back over it. For an int without proxy the call does
    // nothing.
    Set_Int_Proxy(&layers, 12);
    EXPECT_EQ(layers, 12);
    EXPECT_DOUBLE_EQ(*floats[0]->number, 12);
    Set_Int_Proxy(&other, 5);
    EXPECT_EQ(other, 3);
    // the proxy is written back rounded half away from zero
    *floats[0]->number = -2.5;
    // With 0 as second argument the values are written back but the entries stay, so the page can
    // go on; with 1 the entries are removed as well.
    Release_Page_Values(0, 0);
    EXPECT_EQ(layers, -3);
    Count_Page_Values(0, nullptr, &proxies, nullptr);
    EXPECT_EQ(proxies, 1) << "kept without the release option";
    Release_Page_Values(0, 1);
    Count_Page_Values(0, nullptr, &proxies, nullptr);
    EXPECT_EQ(proxies, 0);
    // the limited field clamps the proxy first
    int count = 40;
    Layout_Int_Field_Limited(10, 90, &count, 2, 1, 20, &mode);
    // The int itself is already 20 before the release, not just the proxy shown in the field.
    EXPECT_EQ(count, 20);
    Release_Page_Values(0, 1);
}

TEST_F(FieldTest, RegistriesKeepTheirEntriesPerDepth)
{
    int mode = 1;
    int a = 1, b = 2;
    double f = 1000;
    // The depth is a global setting that decides which registry the following fields use. Entries
    // are found by depth and address together, so a on depth 2 does not meet its entry on depth 1.
    Set_Layout_Page_Depth(1);
    Layout_Int_Field(10, 30, &a, 3, &mode);
    Set_Layout_Page_Depth(2);
    Layout_Int_Field(10, 60, &b, 3, &mode);
    Layout_Int_Field(10, 60, &a, 3, &mode); // the same int on another page: an entry of its own
    Layout_Float_Factor(10, 90, &f, 0.01, 6, 1, &mode);
    EXPECT_DOUBLE_EQ(f, 10);
    int p1 = 0, p2 = 0, f2 = 0;
    Count_Page_Values(1, nullptr, &p1, nullptr);
    Count_Page_Values(2, nullptr, &p2, &f2);
    EXPECT_EQ(p1, 1);
    EXPECT_EQ(p2, 2);
    EXPECT_EQ(f2, 1);
    Release_Page_Values(2, 1);
    // Releasing depth 2 divides f back, 10 / 0.01 = 1000, and leaves the entry of depth 1
    // untouched.
    EXPECT_DOUBLE_EQ(f, 1000);
    Count_Page_Values(1, nullptr, &p1, nullptr);
    Count_Page_Values(2, nullptr, &p2, &f2);
    EXPECT_EQ(p1, 1);
    EXPECT_EQ(p2, 0);
    EXPECT_EQ(f2, 0);
    // the tenth depth is served, an eleventh is ignored like a full registry
    Set_Layout_Page_Depth(9);
    EXPECT_NE(Int_Field_Proxy(&b), nullptr);
    Set_Layout_Page_Depth(10);
    EXPECT_EQ(Int_Field_Proxy(&b), nullptr);
    double g = 5;
    Layout_Float_Factor(10, 120, &g, 100, 6, 1, &mode);
    // With no registry to remember the factor, it is not applied either; otherwise nothing could
    // divide the value back later.
    EXPECT_DOUBLE_EQ(g, 5);
    // Set back by hand, since the depth would otherwise carry over into the tests that follow.
    Set_Layout_Page_Depth(0);
    Release_Page_Values(1, 1);
    Release_Page_Values(9, 1);
}

TEST_F(FieldTest, AFullProxyRegistryShowsTheIntDisplayOnly)
{
    int mode = 1;
    // Made at full length from the start, because the registry keeps the addresses of the elements
    // and a growing vector would move them. The two extra ints are the ones that find no room.
    std::vector<int> ints(LAYOUT_REGISTRY_SIZE + 2, 4);
    for (int i = 0; i < LAYOUT_REGISTRY_SIZE; ++i)
        ASSERT_NE(Int_Field_Proxy(&ints[static_cast<size_t>(i)]), nullptr);
    Clear_View_Area(area);
    CaptureStdout();
    // The width is the same as for an editable field, 3 * 8 + 15 = 39, so the layout does not
    // shift when the registry is full; the number appears as a label on the grey ground instead.
    EXPECT_EQ(Layout_Int_Field(10, 30, &ints[LAYOUT_REGISTRY_SIZE], 3, &mode), 39);
    Layout_Int_Field(10, 60, &ints[LAYOUT_REGISTRY_SIZE + 1], 3, &mode);
    const std::string out = GetCapturedStdout();
    EXPECT_EQ(out, "maximale Anzahl Int-Felder erreicht\n") << "logged once";
    EXPECT_TRUE(items(area, VA_FLOAT).empty());
    EXPECT_NE(labelWithText(area, "  4"), nullptr);
    EXPECT_EQ(items(area, VA_RECT).size(), 2u);
    // Has to come before ints goes out of scope, because the release writes through the stored
    // addresses.
    Release_Page_Values(0, 1);
}

TEST_F(FieldTest, TextFieldsArePaddedAndCut)
{
    int mode = 1;
    char name[16] = "abc";
    Layout_Fixed_Text_Field(10, 30, name, 6, &mode);
    // The caller's buffer itself is changed: shorter text is filled with blanks up to the length,
    // longer text is cut there. The buffer needs room for the length plus the terminator.
    EXPECT_STREQ(name, "abc   ");
    std::strcpy(name, "abcdefgh");
    Layout_Fixed_Text_Field(10, 30, name, 4, &mode);
    EXPECT_STREQ(name, "abcd");
    char empty[4] = "";
    EXPECT_EQ(Layout_Text_Field(10, 60, empty, 0, &mode), 13);
    EXPECT_EQ(Layout_Text_Field(10, 60, name, 0, &mode), Text_Width_Font("abcd", 0) + 16);
    char wide[32] = "Decke";
    // Capacity and visible width are separate: 20 characters are stored and 8 are shown, and the
    // field is 8 * 8 + 19 = 83 wide. For a text item y2 carries the visible count, not a
    // coordinate.
    EXPECT_EQ(Layout_Text_Field_Width(10, 90, wide, 20, 8, &mode), 8 * 8 + 19);
    EXPECT_EQ(std::strlen(wide), 20u);
    EXPECT_EQ(items(area, VA_TEXT).back()->y2, 8) << "visible characters";
    // a field wider than the buffer pads only to the buffer's capacity
    char small[6] = "ab";
    EXPECT_EQ(Layout_Text_Field_Width(10, 120, small, 5, 10, &mode), 10 * 8 + 19);
    EXPECT_STREQ(small, "ab   ");
}

TEST_F(FieldTest, ChoiceListsAndGradeLists)
{
    const char texts[3][8] = {"C20/25", "-------", "C30/37"};
    const int colours[3] = {BLACK_CI, RED_CI, BLACK_CI};
    int widest = 0;
    for (const char *t : {"C20/25", "-------", "C30/37"})
        widest = std::max(widest, Text_Width_Font(t, 0x1000) + 3);
    // The widest entry is cut down to a multiple of 8 before 33 is added: a width of 55 would give
    // 48 + 33 = 81. The other font counts 2 pixels more before the division.
    EXPECT_EQ(Stringlist_Width(&texts[0][0], 8, 3, 0x1000), widest / 8 * 8 + 33);
    EXPECT_EQ(Stringlist_Width(&texts[0][0], 8, 3, 0x11000), (widest + 2) / 8 * 8 + 33);
    int index = 0, mode = 1;
    // Neither a list without entries nor one with a length of 1 per entry, which leaves room for
    // no more than the terminator, is drawn; both return 0.
    EXPECT_EQ(Layout_Stringlist(10, 30, &texts[0][0], colours, 8, 0, &index, &mode), 0);
    EXPECT_EQ(Layout_Stringlist(10, 30, &texts[0][0], colours, 1, 3, &index, &mode), 0);
    EXPECT_EQ(Layout_Stringlist(10, 30, &texts[0][0], colours, 8, 3, &index, &mode),
              widest / 8 * 8 + 33);
    const View_Area_Item *list = items(area, VA_STRINGLIST).front();
    const auto *entries = reinterpret_cast<const PS_LIST_ITEM *>(list->object3);
    EXPECT_STREQ(entries[2].text, "C30/37");
    EXPECT_EQ(entries[1].color, RED_CI);

    int flags[4] = {0, GRADE_LIST_SEPARATOR, GRADE_LIST_SEPARATOR, 0};
    char grades[4][8] = {"C20/25", "-------", "-------", "C30/37"};
    GRADE_LIST g{0, 0, 4, 8, &grades[0][0], nullptr, flags, nullptr};
    struct Case {
        int index, expected;
    };
    // An index on a separator moves up to the nearest grade before it: from 2 past 1 to 0, and
    // from 1 to 0. Indices 3 and 0 are grades and stay.
    for (const Case &c : {Case{2, 0}, Case{1, 0}, Case{3, 3}, Case{0, 0}}) {
        int i = c.index;
        Layout_Grade_List(10, 60, &g, &i, &mode);
        EXPECT_EQ(i, c.expected) << c.index;
    }
    // Now no grade stands before the separator at 0, so the search upwards finds nothing and the
    // index has to stay at 0 instead of becoming negative.
    flags[0] = GRADE_LIST_SEPARATOR;
    int first = 0;
    Layout_Grade_List(10, 60, &g, &first, &mode);
    EXPECT_EQ(first, 0);
}

TEST_F(FieldTest, RadiosAndSwitches)
{
    int choice = 2, on = 1, off = 0;
    const int w = Layout_Radio(10, 30, "zweiachsig", 2, &choice, &on);
    EXPECT_EQ(w, Label_Width("zweiachsig", 0x1000) + 20);
    const View_Area_Item *radio = items(area, VA_RADIO).front();
    // As with the check box, x2 is the bold mark and not a coordinate. It is 1 here because the
    // radio's own number 2 equals choice, and 0 for the radio numbered 1.
    EXPECT_EQ(radio->x2, 1) << "drawn bold while chosen";
    EXPECT_EQ(radio->value, &choice);
    EXPECT_EQ(Layout_Radio(10, 60, "", 1, &choice, &on), 13);
    EXPECT_EQ(items(area, VA_RADIO).back()->x2, 0);
    Clear_View_Area(area);
    Layout_Radio_Switch(area, 10, 30, 2, &choice, "a.bmp", "b.bmp", "c.bmp", "d.bmp", &off);
    // The chosen state picks within a pair and the mode picks the pair: chosen but inactive gives
    // the third picture, not set but active gives the second.
    EXPECT_STREQ(items(area, VA_PICTURE).back()->text, "c.bmp");
    Layout_Switch(area, 10, 60, &off, "a.bmp", "b.bmp", "c.bmp", "d.bmp", &on);
    EXPECT_STREQ(items(area, VA_PICTURE).back()->text, "b.bmp");
    int x1, x2, y1, y2, mode;
    Layout_Last_Item(&x1, &x2, &y1, &y2, &mode);
    EXPECT_EQ(x1, 10);
    EXPECT_EQ(x2, 22);
    EXPECT_EQ(y1, 50);
    EXPECT_EQ(y2, 62);
}

TEST_F(FieldTest, PictureOfTheFields)
{
    int on = 1, display = -1, off = 0, choice = 1, check = 1;
    double thickness = 0.2, rho = 1800, force = 12500;
    int layers = 5;
    char name[24] = "Schicht 1";
    const char grades[3][8] = {"C20/25", "C25/30", "C30/37"};
    int index = 1;
    Layout_Float_Labelled(20, 30, "Dicke", &thickness, 6, 3, "m", &on);
    Layout_Label(20, 60, "Wichte", &on);
    Layout_Density_Field(100, 60, &rho, &on);
    Layout_Symbol_Float(20, 90, "N", "Ed", &force, 0.001, 8, 2, "kN", &on);
    Layout_Int_Field(20, 120, &layers, 3, &display);
    Layout_Text_Field(120, 120, name, 0, &on);
    Layout_Radio(20, 150, "einachsig", 1, &choice, &on);
    Layout_Radio(150, 150, "zweiachsig", 2, &choice, &on);
    // A ground other than white makes the white square of the check boxes visible in the kept
    // picture.
    Layout_Set_Back_Color(Nearest_RGB_Color(255, 251, 240));
    Layout_Checkbox(20, 180, "mit Fugen", &check, &on);
    Layout_Checkbox(150, 180, "gesperrt", &check, &off);
    Layout_Stringlist(20, 210, &grades[0][0], nullptr, 8, 3, &index, &on);
    Update_View_Area(area);
    paint();
    EXPECT_TRUE(keepPicture(grabArea(), "layout_fields.png"));
    // Registered here are the density limits and the display factor of force, both tied to locals
    // of this test; they have to be let go before it returns.
    Release_Page_Values(0, 1);
}

} // namespace
