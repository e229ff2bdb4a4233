// Result captions and the line-plot rows of print screens.
#include "model/resultcaptions.h"

#include "model/kolpdata.h"
#include "model/kolptreeitem.h"
#include "model/kolpviews.h"
#include "orvoextr/einwirkung/lastmodell.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const QString SQ = QString(QChar(0x00B2));
const QString S = QString(QChar(0x03C3));
const QString T = QString(QChar(0x03C4));

}  // namespace

TEST(ResultCaption, LoadCaseForms)
{
    QString out = QStringLiteral("alt");
    const QString v = QStringLiteral("1.5");
    ASSERT_TRUE(resultCaption(out, nullptr, LastfallType, 0, 0, 0, false));
    EXPECT_EQ(out, QStringLiteral("ux \n[mm]"));
    ASSERT_TRUE(resultCaption(out, nullptr, LastfallType, 0, 0, 0, true));
    EXPECT_EQ(out, QStringLiteral("[mm]"));
    ASSERT_TRUE(resultCaption(out, &v, LastfallType, 0, 0, 0, true));
    EXPECT_EQ(out, QStringLiteral("ux = 1.5 [mm]"));
    ASSERT_TRUE(resultCaption(out, &v, LastfallType, 0, 0, 11, false));
    EXPECT_EQ(out, QStringLiteral("mxy = 1.5 [kNm/m]"));
    ASSERT_TRUE(resultCaption(out, nullptr, LastfallType, 0, 0, 13, false));
    EXPECT_EQ(out, QStringLiteral("qy \n[kN/m]"));

    out = QStringLiteral("alt");
    EXPECT_FALSE(resultCaption(out, nullptr, LastfallType, 0, 0, 4, false));
    EXPECT_FALSE(resultCaption(out, nullptr, LastfallType, 0, 0, 14, false));
    EXPECT_TRUE(resultCaption(out, nullptr, NachweisType, 100, 0, 36, false));
    EXPECT_TRUE(resultCaption(out, nullptr, 12345, 221, 0, 36, false));
    EXPECT_TRUE(resultCaption(out, nullptr, NachweisType, 221, 0, 42, false));
    EXPECT_EQ(out, QStringLiteral("alt"));
}

TEST(ResultCaption, CheckKeys)
{
    const QString v = QStringLiteral("0.8");
    struct Case {
        int check, sub, type;
        const QString *value;
        QString expected;
    };
    const std::vector<Case> cases = {
        {221, ExtremierungType, 0, nullptr, "min ux \n[mm]"},
        {221, ZusammenfassungType, 18, nullptr, "max uz \n[mm]"},
        {221, ExtremierungType, 25, nullptr, "max mxx\n[kNm/m]"},
        {221, ExtremierungType, 27, nullptr, "max mxy\n[kNm/m]"},
        {224, ExtremierungType, 6, nullptr, "min nxx\n[kN/m]"},
        {222, ExtremierungType, 29, &v, "max qy = 0.8 [kN/m]"},
        {221, Lastfallkollektiv, 6, nullptr, "nxx\n[kN/m]"},
        {221, Lastfallkollektiv, 1, nullptr, "uy \n[mm]"},
        {222, 0, 43, nullptr, "wz,fin \n[mm]"},
        {222, 0, 43, &v, "wz,fin = 0.8 [mm]"},
        {222, 0, 44, nullptr, "wz,fin,req \n[mm]"},
        {222, 0, 44, &v, "wz,fin,req = 0.8 [mm]"},
        {222, 0, 51, nullptr, "Uxy,0\n[-]"},
        {222, 0, 52, &v, "Uz = 0.8 [-]"},
        {221, 0, 36, &v, "U =0.8 [-]"},
        {221, 0, 36, nullptr, "U [-]"},
        {224, 0, 37, &v, "kmod = 0.8 [-]"},
        {221, 0, 38, &v, S + "xx,min = 0.8  [N/mm" + SQ + "]"},
        {221, 0, 38, nullptr, S + "xx,min\n [N/mm" + SQ + "]"},
        {221, 0, 47, nullptr, T + "xy\n [N/mm" + SQ + "]"},
        {221, 0, 44, &v, "U" + S + " = 0.8 [-]"},
        {221, 0, 45, nullptr, "U" + T},
        {221, 0, 49, nullptr, T + "tor,nxy\n[N/mm]"},
        {221, 0, 50, &v, T + "Mphi,tor = 0.8 [Nmm]"},
        {221, 0, 52, nullptr, "U" + S + "yy\n[-]"},
        {221, 0, 55, &v, "U" + T + "tor = 0.8 [-]"},
    };
    for (const Case &c : cases) {
        QString out;
        EXPECT_TRUE(resultCaption(out, c.value, NachweisType, c.check, c.sub, c.type, false));
        EXPECT_EQ(out, c.expected) << c.check << " " << c.sub << " " << c.type;
    }
    QString unit;
    ASSERT_TRUE(resultCaption(unit, nullptr, NachweisType, 221, 0, 40, true));
    EXPECT_EQ(unit, " [N/mm" + SQ + "]");
}

TEST(ResultCaption, CutLineUnitsAndElementCaptions)
{
    QString out = QStringLiteral("alt");
    ASSERT_TRUE(resultCaptionUnits(out, LastfallType, 0, 1));
    EXPECT_EQ(out, "[mm" + SQ + "]");
    ASSERT_TRUE(resultCaptionUnits(out, LastfallType, 0, 10));
    EXPECT_EQ(out, QStringLiteral("[kNm]"));
    // A check's moment integrates to kNm as a load case's does (kNm/m over the stations).
    ASSERT_TRUE(resultCaptionUnits(out, NachweisType, 221, 10));
    EXPECT_EQ(out, QStringLiteral("[kNm]"));
    EXPECT_FALSE(resultCaptionUnits(out, LastfallType, 0, 5));
    EXPECT_TRUE(out.isEmpty());
    // A deflection [mm] over mm: mm².
    ASSERT_TRUE(resultCaptionUnits(out, NachweisType, 222, 40));
    EXPECT_EQ(out, "[mm" + SQ + "]");
    ASSERT_TRUE(resultCaptionUnits(out, NachweisType, 224, 40));
    EXPECT_EQ(out, QStringLiteral("[N/mm]"));
    ASSERT_TRUE(resultCaptionUnits(out, NachweisType, 100, 10));
    EXPECT_TRUE(out.isEmpty());

    ASSERT_TRUE(supportResultCaption(out, 6));
    EXPECT_EQ(out, QStringLiteral("pl[kN/m]"));
    ASSERT_TRUE(supportResultCaption(out, 11));
    EXPECT_EQ(out, QStringLiteral("my [kNm/m]"));
    EXPECT_FALSE(supportResultCaption(out, 12));
    EXPECT_EQ(out, QStringLiteral("my [kNm/m]"));

    ASSERT_TRUE(beamResultCaption(out, NachweisType, 211, 27));
    EXPECT_EQ(out, QStringLiteral("U"));
    ASSERT_TRUE(beamResultCaption(out, NachweisType, 211, 28));
    EXPECT_EQ(out, "max |" + S + "| [N/mm" + SQ + "]");
    ASSERT_TRUE(beamResultCaption(out, NachweisType, 221, 9));
    EXPECT_EQ(out, QStringLiteral("min/max Mt [kNm]"));
    ASSERT_TRUE(beamResultCaption(out, LastfallType, 0, 11));
    EXPECT_EQ(out, QStringLiteral("Mz [kNm]"));
    EXPECT_FALSE(beamResultCaption(out, LastfallType, 0, 28));
    EXPECT_FALSE(beamResultCaption(out, NachweisType, 221, 29));
    ASSERT_TRUE(beamResultCaption(out, NachweisType, 100, 29));
    EXPECT_EQ(out, QStringLiteral("Mz [kNm]"));

    EXPECT_EQ(resultUnitCaption(false), S + QChar(0x2080));
    EXPECT_EQ(sigma90Caption(true), S + QChar(0x2089) + QChar(0x2080) + " [N/mm" + SQ + "]");
    EXPECT_EQ(tauXyCaption(false), T + "xy");
}

namespace {

class PrintScreenRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        data.typ = 221;
        check.data = &data;
        collective.owner = &check;
    }
    void TearDown() override { calc_mode = CALC_SCHEIBE; }
    std::vector<int> types() const
    {
        return std::vector<int>(screen.linePlot->values1.begin(), screen.linePlot->values1.end());
    }
    NachweisData data{};
    Nachweis check{};
    Lastkollektiv collective{};
    DRUCKSCREEN_DATA screen{false};
};

}  // namespace

TEST_F(PrintScreenRows, AreaPicturePointsTheViewAtTheKey)
{
    screen.linePlot->captions << QStringLiteral("alt");
    screen.buildCaptions(0, LastfallType, &check, 0, 8, -1);
    EXPECT_EQ(screen.linePlot->captions, QStringList{QStringLiteral("alt")});
    EXPECT_EQ(screen.resultObject, &check);
    EXPECT_EQ(screen.view->nodeCell, &screen.resultObject);
    EXPECT_EQ(screen.view->resultTypeCell, &screen.resultType);
    EXPECT_EQ(screen.view->treeTypeCell, &screen.treeType);
    EXPECT_EQ(*screen.view->resultTypeCell, 8);
    EXPECT_EQ(*screen.view->treeTypeCell, LastfallType);
}

TEST_F(PrintScreenRows, BeamsLineSupportsAndCutLines)
{
    struct Case {
        CALCULATION_MODES mode;
        int screenType, treeType, resultType;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {CALC_FALTWERK, 3, LastfallType, -1, {6, 7, 11, 8, 9, 10}},
        {CALC_SCHEIBE, 3, LastfallType, -1, {6, 7, 11}},
        {CALC_SCHEIBE, 3, NachweisType, -1, {6, 7, 11, 43, 44, 46, 28, 30, 31, 7}},
        {CALC_PLATTE, 4, LastfallType, 12, {}},
        {CALC_PLATTE, 4, LastfallType, 6, {6}},
        {CALC_FALTWERK, 4, LastfallType, -1, {6, 7, 11, 8, 9, 10}},
        {CALC_PLATTE, 5, LastfallType, -1, {9, 10, 11, 2}},
        {CALC_SCHEIBE, 5, LastfallType, -1, {6, 7, 8, 0, 1}},
    };
    for (const Case &c : cases) {
        calc_mode = c.mode;
        screen.buildCaptions(c.screenType, c.treeType, &check, 0, c.resultType, -1);
        EXPECT_EQ(types(), c.expected) << c.mode << " " << c.screenType << " " << c.resultType;
    }
    calc_mode = CALC_FALTWERK;
    screen.buildCaptions(3, LastfallType, nullptr, 0, -1, -1);
    EXPECT_EQ(screen.linePlot->captions,
              (QStringList{"N [kN]", "Vy [kN]", "Mz [kNm]", "Vz [kN]", "Mt [kNm]", "My [kNm]"}));
    calc_mode = CALC_SCHEIBE;
    screen.buildCaptions(3, NachweisType, &check, 0, -1, -1);
    EXPECT_EQ(screen.linePlot->captions.last(), QStringLiteral("min/max Vy [kN]"));
    EXPECT_EQ(screen.linePlot->partnerTypes.first(), 18);
    EXPECT_EQ(screen.linePlot->partnerTypes.last(), -1);
    EXPECT_EQ(screen.linePlot->values2, (QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    screen.buildCaptions(4, LastfallType, nullptr, 0, 6, -1);
    EXPECT_EQ(screen.linePlot->captions, QStringList{QStringLiteral("pl[kN/m]")});

    data.typ = 300;
    screen.buildCaptions(5, NachweisType, &check, 0, -1, -1);
    EXPECT_TRUE(screen.linePlot->captions.isEmpty());
}

TEST_F(PrintScreenRows, EveryRowHasItsOwnCaption)
{
    // A load collective of check 221 on a cut line: the collective captions exist for 6 to 11
    // only; 22 to 27 are accepted without text and stay empty (never the previous row's).
    calc_mode = CALC_SCHEIBE;
    screen.buildCaptions(5, NachweisType, &collective, Lastfallkollektiv, -1, -1);
    EXPECT_EQ(types(), (std::vector<int>{6, 7, 8, 22, 23, 24, 38, 39, 40, 41, 47, 48, 49, 43, 51,
                                         52, 53, 54, 55, 36}));
    const QStringList &c = screen.linePlot->captions;
    EXPECT_EQ(c.at(2), QStringLiteral("nxy\n[kN/m]"));
    EXPECT_EQ(c.at(3), QString());
    EXPECT_EQ(c.at(5), QString());
    EXPECT_EQ(c.last(), QStringLiteral("U [-]"));

    // A check node without minimum and maximum: 6 to 27 empty.
    calc_mode = CALC_FALTWERK;
    screen.buildCaptions(5, NachweisType, &check, 0, -1, -1);
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(screen.linePlot->captions.at(i).isEmpty()) << i;
    EXPECT_EQ(screen.linePlot->captions.at(12), S + "xx,min\n [N/mm" + SQ + "]");
}
