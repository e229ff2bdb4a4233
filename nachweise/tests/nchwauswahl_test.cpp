// The Lastfall selection under bridge folders and the selectable list drawn with pixel graphics.
#include "nchwfixture.h"

#include "nachweise/nchwauswahl.h"
#include "nachweise/nchwtabellen.h"

#include "kvtlib/kvtmem.h"
#include "kvtlib/kvtwin.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"
#include "testdata/support/keptpictures.h"

#include <QColor>
#include <QImage>
#include <QWidget>

namespace {

class NchwAuswahlTest : public NchwTest {
protected:
    void SetUp() override
    {
        NchwTest::SetUp();
        Init_Nchw_Einwirkungen(2);
        Add_Nchw_Einwirkung(1, nullptr, "Eigengewicht", 1, 0, 0, 0, 0);
        Add_Nchw_Einwirkung(2, nullptr, "Verkehr", 2, 0, 0, 3, 0);
        Init_Nchw_LastfallGruppen(2);
        Add_Nchw_LastfallGruppe(nullptr, "alternative Erdbebenlast", 1, -1, 'w', 0);
        Add_Nchw_LastfallGruppe(nullptr, "alternative Sonderlast", 1, -1, 'x', 1);
        Init_Nchw_Lastfaelle(4);
        Add_Nchw_Lastfall(1, nullptr, "Platte", 0, 0);
        Add_Nchw_Lastfall(2, nullptr, "Ausbau", 0, 0);
        Add_Nchw_Lastfall(3, nullptr, "Erdbeben x", 1, -1);
        Add_Nchw_Lastfall(4, nullptr, "Anprall", 1, -2);
        Init_Nchw_Imperfektionen(1);
        Add_Nchw_Imperfektion(1, nullptr, "Schiefstellung");
        Link_Nchw_Tabellen();
    }
    void TearDown() override
    {
        Init_Nchw_Einwirkungen(0);
        Init_Nchw_LastfallGruppen(0);
        Init_Nchw_Lastfaelle(0);
        Init_Nchw_Imperfektionen(0);
        Set_Nchw_Einwirkung_Filter(0);
        NchwTest::TearDown();
    }
    NchwTreeNachweis check = {};
};

TEST_F(NchwAuswahlTest, SeismicAndAccidentalFoldersTogetherWarnOrAreDeselected)
{
    for (int n : {1, 3, 4})
        Find_Nchw_Lastfall(n)->selected = 1;
    std::string shown;
    kvt::scriptAction([&](QWidget *box) {
        shown = (box->windowTitle() + "|" + kvt::messageText(box)).toStdString();
        return 1;
    });
    int count = 0;
    NchwFaktorzeile *rows = Get_Nchw_Lastfall_Auswahl(&check, &count, 1);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(count, 3);  // every selected Lastfall; a check without bridge rules: 1, 1, 1, 0
    EXPECT_EQ(rows[1].nummer, 3);
    EXPECT_DOUBLE_EQ(rows[1].psiLead, 1.0);
    EXPECT_DOUBLE_EQ(rows[1].gammaSup, 1.0);
    EXPECT_DOUBLE_EQ(rows[1].gammaInf, 0.0);
    KVTFree("t", 0, "null", rows);
    EXPECT_EQ(shown.substr(0, shown.find('\n')),
              "Warnung|Die aktuelle Auswahl enth\xC3\xA4lt sowohl Sonderlasten als");

    // Filtered: the seismic and accidental Lastfälle are deselected first, no message; the
    // remaining one lies in no bridge folder and gives no row.
    count = 9;
    rows = Get_Nchw_Lastfall_Auswahl(&check, &count, 0);
    EXPECT_EQ(KVTScriptPending(), 0);
    EXPECT_EQ(Find_Nchw_Lastfall(3)->selected, 0);
    EXPECT_EQ(Find_Nchw_Lastfall(4)->selected, 0);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(count, 0);
    KVTFree("t", 0, "null", rows);
}

// The part of the screen the tests look at is cleared; the list looks its colours up at each
// drawing, so whatever palette earlier tests left, it draws the colours asked for.
void clearScreen()
{
    pxResetView();
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(0, 0, 700, 500);
}

// The colour of a screen pixel as a palette colour value.
QRgb colourOf(int index)
{
    int r, g, b;
    pxQCR(index, &r, &g, &b);
    return qRgb(r, g, b);
}

TEST_F(NchwAuswahlTest, ListRowsToggleOnClicksAndRubberBandsAndShowTheLegend)
{
    clearScreen();
    Set_Nchw_Auswahl_Modus(NCHW_LISTE_LASTFAELLE, 2, 0, 14, 200);
    const int back = Nearest_Color_Index(255, 251, 240);
    const int selected = Nearest_Color_Index(160, 224, 128);
    const int legend = Nearest_Color_Index(90, 130, 170);
    QImage &screen = pxScreenImage();

    Draw_Nchw_Lastfall_Auswahl(0, 0, -1, -1, -1, -1);
    // Entry i has its text line at y = 21 + 16 i; its rectangle starts 19 pixels left of x = 30.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(screen.pixel(12, 21 + 16 * i - 10), colourOf(back)) << i;
    // Permanent Lastfälle show the symbol, so the legend follows in the next column (fewer than
    // ten rows are left after four Lastfälle, a blank row, the heading and one imperfection).
    EXPECT_EQ(screen.pixel(212, 21 + 40), colourOf(legend));

    // A click on the second row (its point twice) selects it.
    Draw_Nchw_Lastfall_Auswahl(0, 0, 40, 32, 40, 32);
    EXPECT_EQ(Find_Nchw_Lastfall(2)->selected, 1);
    EXPECT_EQ(Find_Nchw_Lastfall(1)->selected, 0);
    EXPECT_EQ(screen.pixel(12, 37 - 10), colourOf(selected));
    // A rubber band over rows 3 and 4 toggles both; one outside every row changes nothing.
    Draw_Nchw_Lastfall_Auswahl(0, 0, 25, 50, 60, 66);
    EXPECT_EQ(Find_Nchw_Lastfall(3)->selected, 1);
    EXPECT_EQ(Find_Nchw_Lastfall(4)->selected, 1);
    Draw_Nchw_Lastfall_Auswahl(0, 0, 190, 5, 195, 8);
    EXPECT_EQ(Find_Nchw_Lastfall(2)->selected + Find_Nchw_Lastfall(3)->selected, 2);
    // A click 10 pixels behind the label of a permanent Lastfall toggles its symbol instead.
    const int end = 30 + Text_Width_Font(Find_Nchw_Lastfall(1)->label, 4096);
    Draw_Nchw_Lastfall_Auswahl(0, 0, end + 10, 18, end + 10, 18);
    EXPECT_EQ(Find_Nchw_Lastfall(1)->unguenstig, 0);
    EXPECT_EQ(Find_Nchw_Lastfall(1)->selected, 0);
    // The imperfection stands after a blank row and the heading: row 6, y = 21 + 96.
    Draw_Nchw_Lastfall_Auswahl(0, 0, 40, 113, 40, 113);
    EXPECT_EQ(Find_Nchw_Imperfektion(1)->selected, 1);

    keepPicture(screen.copy(0, 0, 420, 160), "nchw_auswahl.png");
}

TEST_F(NchwAuswahlTest, TheEinwirkungListFiltersKindsAndHasNoLegend)
{
    clearScreen();
    Set_Nchw_Auswahl_Modus(NCHW_LISTE_EINWIRKUNGEN, 0, 0, 99999, 200);
    Set_Nchw_Einwirkung_Filter(1);
    const int legend = Nearest_Color_Index(90, 130, 170);
    Draw_Nchw_Lastfall_Auswahl(0, 0, 40, 16, 40, 16);  // the first listed row
    EXPECT_EQ(Find_Nchw_Einwirkung(1)->selected, 0);   // permanent: not listed
    EXPECT_EQ(Find_Nchw_Einwirkung(2)->selected, 1);
    QImage &screen = pxScreenImage();
    for (int y = 0; y < 160; ++y)
        ASSERT_NE(screen.pixel(212, y), colourOf(legend)) << y;
}

} // namespace

namespace {

TEST_F(NchwAuswahlTest, TheAreaCallbackFillsTheAreaAndRemembersTheScrollOffset)
{
    Init_Prop_Sheets();
    clearScreen();
    ASSERT_GT(Define_Prop_Sheet(100, 100, 600, 400, 1, 0, "Auswahl", 10, 1), 0);
    Set_Nchw_Auswahl_Modus(NCHW_LISTE_LASTFAELLE, 1, 3, 14, 150);  // mode 3: no symbol
    const int area = Add_Scrollable_Area_to_PS(120, 150, 580, 380, 1, 5, 16, 16,
                                               Draw_Nchw_Lastfall_Auswahl_Callback, nullptr, 1);
    ASSERT_GT(area, 0);
    Resize_Origin_of_Scrollable_Area_PS(area, 900, 200);
    Activate_Prop_Sheet();
    Set_Scrollable_Area_PS(area, 40, 0);
    Paint_Scrollable_Area_PS(area);
    EXPECT_EQ(Get_Nchw_Auswahl_Scroll(), 40);
    int x1, y1;
    Inquire_Prop_Sheet_Displacement(&x1, &y1);
    const QImage &screen = pxScreenImage();
    const QRgb back = colourOf(Nearest_Color_Index(255, 251, 240));
    EXPECT_EQ(screen.pixel(500, 300), back);
    keepPicture(screen.copy(100, 100, 501, 301), "nchw_auswahl_area.png");
    // No symbol and hence no legend under generation mode 3.
    const QRgb legend = colourOf(Nearest_Color_Index(90, 130, 170));
    for (int x = 121; x < 580; ++x)
        ASSERT_NE(screen.pixel(x, 200), legend) << x;
    Undefine_Prop_Sheet();
}

} // namespace
