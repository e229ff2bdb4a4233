// Fastener message texts, compared byte by byte in the program's 8-bit code page.
#include "Meba76qt/fastener/fastenermessage.h"
#include "Meba76qt/HolzGueten/tests/annexfixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string message(int code)
{
    const char *text = fastenerMessage(code);
    return text ? std::string(text) : std::string("<null>");
}

} // namespace

TEST(FastenerMessage, CodeZeroIsNullInBothRuleSets)
{
    for (bool annex : {false, true}) {
        RuleSet rules(annex);
        EXPECT_EQ(fastenerMessage(0), nullptr);
    }
}

TEST(FastenerMessage, TextsByRuleSet)
{
    struct Case {
        int code;
        bool annex;
        const char *text;
    } cases[] = {
        {6, false, "Verbindungsmittel ist zu kurz "},
        {11, true, "Verbindungsmittel ist zu lang"},
        {117, false,
         "Mindestabstand a4,t senkrecht zur Faserrichtung zum beanspruchten Rand unterschritten "},
        {55, true, "gem\x84\xE1 ETA-11/019, A.2.4.2 muss die Seitenholzdicke mindestens 80 mm "
                   "betragen"},
        {55, false, "gem\x84\xE1 Z-9.1-614, 4.5 muss die Seitenholzdicke mindestens 40 mm betragen"},
        {14, false, "Seitenholz zu d\x81nn, Spaltgefahr gem. Gl. (218)"},
        {14, true, "Seitenholz zu d\x81nn, Spaltgefahr gem. Gl. (8.18)"},
        {61, false, "gem\x84\xE1 Z-9.1-614, 1.2 d\x81rfen Schrauben \x8C \xF2 8 mm ohne Vorbohren "
                    "nur in die Holzarten Fichte, Tanne oder Kiefer eingeschraubt werden"},
        {62, false, "gem\x84\xE1 ETA-11/0190, 4.2 d\x81rfen Schrauben \x8C \xF2 8 mm nur in die "
                    "Holzarten Fichte, Tanne oder Kiefer eingeschraubt werden"},
        {65, true, "Schrauben mit d\xF3" "4 d\x81rfen nur in NKL 1 verwendet werden "
                   "(ETA-11/0190, 1.2)"},
        {133, false, "Der charaktistische Wert des Ausziehparameters fax,k muss >= 50E-6 "
                     "\xCB\xCB sein "},
        {107, true, "Nagelabst\x84nde zu gro\xE1 (Seitenholz ist zu lang)"},
        {1002, true, "Bei einschnittigen Verbindungen mit Holzschrauben darf der "
                     "charakteristische Wert der Tragf\x84higkeit Fv,Rk infolge der Seilwirkung um "
                     "einen Anteil \xA3Rk erh\x94ht werden "},
        {1019, true, "Minimaler Abstand a1 unterschritten "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        RuleSet rules(c.annex);
        EXPECT_EQ(message(c.code), c.text);
    }
}

TEST(FastenerMessage, GermanAnnexNotices)
{
    RuleSet rules(true);
    rules.params().nationalRules = 0;
    EXPECT_EQ(message(1000), " ");
    EXPECT_EQ(message(1001), " ");
    rules.params().nationalRules = 1;
    const std::string text = message(1000);
    EXPECT_EQ(text.rfind("gem\x84\xE1 Zulassung ETA-03/0050 f\x81r Fermacellplatten", 0), 0u);
    EXPECT_NE(text.find("Anteil \xA3" "Fv,Rk erh\x94ht werden "), std::string::npos);
    EXPECT_EQ(text.back(), ' ');
    EXPECT_NE(message(1001).find("Sondern\x84geln der Tragf\x84higkeitsklasse 3"),
              std::string::npos);
}

TEST(FastenerMessage, CodesWithoutTextGiveAnEmptyText)
{
    // Each preceded by a code that has a text, so that a stale buffer would show.
    struct Case {
        int code;
        bool annex;
    } cases[] = {{5, false}, {5, true}, {171, false}, {171, true}, {13, false}, {51, false},
                 {1000, false}, {1019, false}, {999, true}, {-3, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        RuleSet rules(c.annex);
        ASSERT_NE(message(12), "");
        EXPECT_EQ(message(c.code), "");
    }
}

namespace {

std::string notice(int code, bool latin1 = false)
{
    const char *text = latin1 ? fastenerNoticeLatin1(code) : fastenerNotice(code);
    return text ? std::string(text) : std::string("<null>");
}

} // namespace

TEST(FastenerNotice, TextsByRuleSet)
{
    struct Case {
        bool annex;
        int code;
        const char *text;
    } cases[] = {
        {false, 110, "N\x84gel zu kurz oder Seitenholz ist zu dick"},
        {true, 110, "N\x84gelVerbindungsmittel ist zu kurz oder Seitenholz zu dick"},
        {true, 168, "Fv,Rk nicht ermittelbar "},
        {false, 168, "Rk nicht ermittelbar "},
        {true, 103, "Einpressd\x81" "bel sind in Verbindung mit Laubholz nicht erlaubt "},
        {false, 103, ""},
        {false, 104, "Einpressd\x81" "bel sind in Verbindung mit Laubholz nicht erlaubt"},
        {false, 6,
         "Das Verbindungsmittel ist zu kurz und dringt nicht tief genug in das Seitenholz ein. "
         "W\x84hlen Sie ein l\x84ngeres Verbindungsmittel "},
        {true, 1006,
         "gem\x84\xE1 ETA-11/0190, 4.2 d\x81rfen Schrauben mit \x8C \xF2 8 mm ohne Vorbohren nur "
         "in die Holzarten Fichte, Tanne oder Kiefer eingeschraubt werden "},
        {true, 1023, "Der charaktistische Wert des Ausziehparameters fhead,k muss >= 100E-6 "
                     "\xCB\xCB sein "},
        // Codes read as fastenerMessage has them: 1004 has no text without annex.
        {false, 1004, ""},
        {false, 24, ""},
        {true, 24, ""},
    };
    for (const Case &c : cases) {
        RuleSet rules(c.annex);
        rules.params().nationalRules = 1;
        EXPECT_EQ(notice(c.code), c.text) << c.code << " " << c.annex;
    }
    RuleSet rules(true);
    rules.params().nationalRules = 1;
    EXPECT_EQ(notice(1004), message(1004));
    EXPECT_EQ(notice(0), "<null>");
    EXPECT_EQ(fastenerNoticeLatin1(0), nullptr);
    rules.params().nationalRules = 0;
    EXPECT_EQ(notice(1001), " ");
    EXPECT_EQ(notice(1000), " ");
}

TEST(FastenerNotice, OwnBuffersAndNoStaleText)
{
    RuleSet rules(false);
    // A code without a notice gives "", not the notice formatted before it.
    EXPECT_NE(notice(110), "");
    EXPECT_EQ(notice(24), "");
    EXPECT_NE(message(24), "");
    // The notice and the message tables do not share a buffer.
    const char *kept = fastenerNotice(168);
    fastenerMessage(110);
    fastenerNoticeLatin1(1022);
    EXPECT_STREQ(kept, "Rk nicht ermittelbar ");
}

TEST(FastenerNotice, Latin1Texts)
{
    RuleSet din(false);
    EXPECT_EQ(notice(1022, true),
              "gem\xE4\xDF ETA-19/0553, Anhang B m\xFCssen bei Douglasien und bei nicht "
              "vorgebohrten Schrauben die Mindestabst\xE4nde in Faserrichtung um 50% "
              "erh\xF6ht werden ");
    EXPECT_EQ(notice(1006, true),
              "gem\xE4\xDF ETA-11/0190, 4.2 d\xFCrfen Schrauben mit d>= 8 mm ohne Vorbohren nur "
              "in die Holzarten Fichte, Tanne oder Kiefer eingeschraubt werden ");
    EXPECT_EQ(notice(1003, true),
              "Bei Verbindungen mit Passbolzen darf der charakteristische Wert der "
              "Tragf\xE4higkeit Rk infolge des Einh\xE4ngeeffektes um einen Anteil dsRk "
              "erh\xF6ht werden ");
    EXPECT_NE(notice(1023, true).find("\xCB\xCB sein "), std::string::npos);
    RuleSet annex(true);
    EXPECT_NE(notice(1003, true).find("um einen Anteil dFv,Rk erh\xF6ht"), std::string::npos);
}
