// Names of the data model's codes: both directions, case rules and the texts of unknown codes.
#include "model/codenames.h"
#include "model/kolppoints.h"

#include <gtest/gtest.h>

TEST(LoadDurationClass, NamesReadBackInEveryCase)
{
    for (int code = 0; code <= 8; ++code) {
        const QString name = loadDurationClassName(code, true);
        EXPECT_EQ(loadDurationClassFromText(name), code) << code;
        // Case folding keeps the sharp s one letter; the full upper case "SS" is another text.
        if (!name.contains(QChar(0xDF))) {
            EXPECT_EQ(loadDurationClassFromText(name.toUpper()), code) << code;
        }
    }
    EXPECT_EQ(loadDurationClassFromText(QString::fromUtf8("AUßERGEWÖHNLICH")), 6);
    EXPECT_EQ(loadDurationClassName(0, false), QString::fromUtf8("ständig"));
    EXPECT_EQ(loadDurationClassName(6, false), QString::fromUtf8("außergewöhnlich"));
    EXPECT_EQ(loadDurationClassFromText("kurz"), 3);
    EXPECT_EQ(loadDurationClassFromText("Kurz"), 3);
    EXPECT_EQ(loadDurationClassFromText("KURZ"), 3);
    EXPECT_EQ(loadDurationClassFromText(QString::fromUtf8("STÄNDIG")), 0);
    EXPECT_EQ(loadDurationClassFromText("sehr kurz"), 4);
    // Not a name: the first class.
    EXPECT_EQ(loadDurationClassFromText("sehr  kurz"), 0);
    EXPECT_EQ(loadDurationClassFromText(""), 0);
    EXPECT_EQ(loadDurationClassFromText("Frei"), 8);
}

TEST(LoadDurationClass, CombinedClassHasTwoTexts)
{
    EXPECT_EQ(loadDurationClassName(5, true), "kurz/sehr kurz");
    EXPECT_EQ(loadDurationClassName(5, false), QString(14, QChar('-')));
    EXPECT_EQ(loadDurationClassFromText("kurz/sehr kurz"), 5);
    EXPECT_EQ(loadDurationClassFromText(QString(14, QChar('-'))), 5);
    EXPECT_EQ(loadDurationClassFromText(QString(13, QChar('-'))), 0);
    // Only class 5 depends on the switch.
    EXPECT_EQ(loadDurationClassName(4, false), "sehr kurz");
    EXPECT_TRUE(loadDurationClassName(9, true).isEmpty());
    EXPECT_TRUE(loadDurationClassName(-1, false).isEmpty());
}

TEST(CheckLevel, NamesAndUnknownLevels)
{
    EXPECT_EQ(checkLevelName(0), "minimal");
    EXPECT_EQ(checkLevelName(1), "standard");
    EXPECT_EQ(checkLevelName(2), "maximal");
    EXPECT_EQ(checkLevelName(3), "---");
    EXPECT_EQ(checkLevelName(-1), "---");
}

TEST(PointDirection, NamesAndReadingBack)
{
    KOLP_WAND_NW_VERF_SCHEIBE_POINT point;
    EXPECT_EQ(point.direction, 1);
    EXPECT_EQ(richtungName(point), "y-Richtung");
    setRichtungFromText(point, "X-RICHTUNG");
    EXPECT_EQ(point.direction, 0);
    EXPECT_EQ(richtungName(point), "x-Richtung");
    setRichtungFromText(point, QString(QChar(0x03B1)));
    EXPECT_EQ(point.direction, 2);
    EXPECT_EQ(richtungName(point), QString(QChar(0x03B1)));
    // The capital alpha is the same name without regard to case.
    setRichtungFromText(point, "y-richtung");
    EXPECT_EQ(point.direction, 1);
    setRichtungFromText(point, QString(QChar(0x0391)));
    EXPECT_EQ(point.direction, 2);

    // Texts that are no direction keep the previous one.
    for (const char *text : {"", "z-Richtung", "a"}) {
        setRichtungFromText(point, text);
        EXPECT_EQ(point.direction, 2) << text;
    }
    point.direction = 3;
    EXPECT_TRUE(richtungName(point).isEmpty());
    point.direction = -1;
    EXPECT_TRUE(richtungName(point).isEmpty());
}

TEST(LayerDirection, EverythingButYIsX)
{
    EXPECT_EQ(layerRichtungName(1), "y-Richtung");
    for (int code : {0, 2, -1})
        EXPECT_EQ(layerRichtungName(code), "x-Richtung") << code;
    EXPECT_EQ(layerRichtungFromText("Y-RICHTUNG"), 1);
    EXPECT_EQ(layerRichtungFromText("x-Richtung"), 0);
    EXPECT_EQ(layerRichtungFromText("Richtung"), 0);
    EXPECT_EQ(layerRichtungFromText(""), 0);
}
