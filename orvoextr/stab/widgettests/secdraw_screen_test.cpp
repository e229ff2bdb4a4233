// Screen drawings of profiles: scaling into the rectangle, the ruler's calls and transforms, the
// round bar as a circle touching the shorter side, the default colours and a picture of an I
// section with its ruler.
#include "orvoextr/stab/secdraw.h"
#include "mutools/tests/pvlbytes.h"
#include "orvoextr/stab/secmodel.h"
#include "orvoextr/stab/stprofil.h"
#include "platform/orvowin/px/pxgraf.h"
#include "platform/orvowin/px/pxlineal.h"

#include <QColor>
#include <QDir>
#include <gtest/gtest.h>

namespace {

QColor at(int x, int y) { return pxScreenImage().pixelColor(x, y); }

class ProfileScreen : public ::testing::Test {
  protected:
    void SetUp() override
    {
        pxResetState();
        Reset_Lineal_State();
        Set_Profile_Draw_Colors(PROFILE_DEFAULT_COLOR, PROFILE_DEFAULT_COLOR, 1,
                                PROFILE_DEFAULT_COLOR, PROFILE_DEFAULT_COLOR);
    }
};

STEEL_PROFILE bar(int type, float h, float b)
{
    STEEL_PROFILE p{};
    p.type = type;
    p.values[STEEL_PROFILE_H] = h;
    p.values[STEEL_PROFILE_B] = b;
    return p;
}

TEST_F(ProfileScreen, WideBarScaledByItsWidthWithTheRuler)
{
    const STEEL_PROFILE f = bar('F', 5, 10);
    Draw_Bar_Profile(&f, 100, 100, 300, 300);  // s = min(200/10, 200/5) = 20
    const QColor fill(129, 157, 186);
    EXPECT_EQ(at(102, 150), fill);  // touches the left and right sides
    EXPECT_EQ(at(298, 150), fill);
    EXPECT_EQ(at(200, 250), QColor(Qt::white));  // below the bar (height 100 pixels)
    EXPECT_EQ(at(100, 150), QColor(Qt::black));  // edge

    const LINEAL_STATE &L = Get_Lineal_State();
    EXPECT_EQ(L.type, 15);
    EXPECT_EQ(L.band, Nearest_RGB_Color(237, 228, 203));
    EXPECT_EQ(L.frame, Nearest_RGB_Color(168, 137, 57));
    EXPECT_EQ(L.mode, 4);
    EXPECT_EQ(L.code, 17);
    EXPECT_EQ(L.x1, 80);
    EXPECT_EQ(L.y1, 80);
    EXPECT_EQ(L.x2, 320);  // X(y_min) + 20
    EXPECT_EQ(L.y2, 220);  // Y(z_max) + 20
    EXPECT_EQ(L.draw_count, 1);
    EXPECT_EQ(L.world_to_x, &Lineal_World_To_Screen_X);
    EXPECT_EQ(at(80, 150), QColor(168, 137, 57));  // frame
    EXPECT_EQ(at(240, 85), QColor(237, 228, 203)); // band (between labels)
    // The y axis is mirrored: y = b at the left; the transforms invert each other to a pixel.
    EXPECT_EQ(Lineal_World_To_Screen_X(10), 100);
    EXPECT_EQ(Lineal_World_To_Screen_Y(5), 200);
    for (int x : {100, 137, 299})
        EXPECT_LE(std::abs(Lineal_World_To_Screen_X(Lineal_Screen_To_World_X(x)) - x), 1);
    for (int y : {100, 163, 200})
        EXPECT_LE(std::abs(Lineal_World_To_Screen_Y(Lineal_Screen_To_World_Y(y)) - y), 1);

    // Ruler off: no ruler call.
    Set_Profile_Draw_Colors(Nearest_RGB_Color(255, 0, 0), PROFILE_DEFAULT_COLOR, 0, 0, 0);
    Draw_Bar_Profile(&f, 400, 100, 600, 300);
    EXPECT_EQ(Get_Lineal_State().draw_count, 1);
    EXPECT_EQ(at(500, 150), QColor(255, 0, 0));
}

TEST_F(ProfileScreen, RoundBarTouchesTheShorterSide)
{
    const STEEL_PROFILE o = bar('O', 10, 0);
    Draw_Bar_Profile(&o, 100, 100, 400, 200);  // s = min(300/10, 100/10) = 10, circle of 100 px
    const QColor fill(129, 157, 186);
    EXPECT_EQ(at(150, 150), fill);            // centre
    EXPECT_EQ(at(150, 102), fill);            // near the top side
    EXPECT_EQ(at(150, 198), fill);            // near the bottom side
    EXPECT_EQ(at(250, 150), QColor(Qt::white)); // beyond the circle
    const STEEL_PROFILE none = bar('D', 10, 10);
    Draw_Bar_Profile(&none, 500, 100, 600, 200);
    EXPECT_EQ(at(550, 150), QColor(Qt::white));
}

TEST_F(ProfileScreen, ISectionPicture)
{
    // s = min(300/15, 300/30) = 10: the section fills x 100..250, y 100..400.
    Draw_Steel_Profile("IPE300", 100, 100, 400, 400);
    const QColor fill(129, 157, 186);
    EXPECT_EQ(at(110, 105), fill);  // top flange at the top
    EXPECT_EQ(at(175, 250), fill);  // web
    EXPECT_EQ(at(220, 250), QColor(Qt::white));
    EXPECT_EQ(at(250, 105), QColor(Qt::black));  // flange tip edge
    EXPECT_EQ(Get_Lineal_State().draw_count, 1);
    // The joint of web and flange is not drawn: the web's end inside the flange (z = tf/2).
    for (int y = 102; y <= 109; ++y)
        EXPECT_EQ(at(175, y), fill) << y;
    keepPicture(pxScreenImage().copy(60, 60, 380, 380), "profile_ipe300_screen.png");
    Draw_Steel_Profile("NOSUCH1", 500, 100, 600, 200);
    EXPECT_EQ(Get_Lineal_State().draw_count, 1);
}

}  // namespace

// The print-list graphic of an I section and of a box's outline set on a page of the viewer.
#include "orvoextr/stab/secoutline.h"
#include "platform/pvlview/pvldocument.h"
#include "platform/pvlview/pvlpagelayout.h"
#include "platform/pvlview/pvlpainter.h"
#include "testdata/support/keptpictures.h"

#include <cstdio>

namespace {


TEST(ProfileGraficPage, ISectionAndHollowSectionOnAPage)
{
    const std::string ipe = bytesOf([](FILE *f) { Grafic_Steel_Profile(f, "IPE300", 0, 0, 6, 12); });
    const std::string rhs = bytesOf([](FILE *f) {
        Begin_Outlines(2, 1);
        Next_Outline();
        for (const double *p : {(const double[]){0, 0}, (const double[]){20, 0},
                                (const double[]){20, 10}, (const double[]){0, 10}})
            Add_Outline_Point(p[0], p[1], 0);
        Close_Outline(1);
        Next_Outline();
        for (const double *p : {(const double[]){1, 1}, (const double[]){19, 1},
                                (const double[]){19, 9}, (const double[]){1, 9}})
            Add_Outline_Point(p[0], p[1], 0);
        Close_Outline(-1);
        Finish_Outlines();
        Grafic_Section_Outlines(f, 0, 0, 12, 6);
        Free_Section_Outlines();
    });
    ASSERT_FALSE(ipe.empty());
    ASSERT_FALSE(rhs.empty());
    const std::string page = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 6 0 12\n" + ipe + " -1\n" +
                             "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 12 0 6\n" + rhs + " -1\n";
    PvlDocument doc;
    doc.readText(page, QString(), QString());
    PvlLayout layout(doc);
    const QImage image = PvlPainter(layout).render(0, 100);
    ASSERT_FALSE(image.isNull());
    keepPicture(image, "profile_printlist_page.png");
    // Both graphics were laid out and painted: filled and edged pixels on the page.
    int dark = 0, filled = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            const int g = qGray(image.pixel(x, y));
            dark += g < 128;
            filled += g >= 128 && g < 250;
        }
    EXPECT_GT(dark, 500);
    EXPECT_GT(filled, 2000);
}

}  // namespace
