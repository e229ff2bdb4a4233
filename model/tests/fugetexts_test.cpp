// Wrapped fastener messages and option texts.
#include "model/fugetexts.h"

#include "Meba76qt/HolzGueten/tests/annexfixture.h"

#include <QStringList>
#include <gtest/gtest.h>

TEST(FugeTexts, WordWrap)
{
    // Ten-letter words at width 60: five per line (a sixth would reach 60).
    const QString word = QStringLiteral("abcdefghij");
    QStringList words;
    for (int i = 0; i < 7; ++i)
        words << word;
    const QString five = QStringList(words.mid(0, 5)).join(QLatin1Char(' '));
    EXPECT_EQ(wrapText(words.join(QLatin1Char(' ')), 60),
              five + QStringLiteral("\n") + word + QStringLiteral(" ") + word +
                  QStringLiteral("\n"));
    EXPECT_EQ(wrapText(QString(), 30), QStringLiteral("\n"));
    // A trailing blank stays before the line feed; two blanks keep an empty word.
    EXPECT_EQ(wrapText(QStringLiteral("ab cd "), 30), QStringLiteral("ab cd \n"));
    EXPECT_EQ(wrapText(QStringLiteral("ab  cd"), 30), QStringLiteral("ab  cd\n"));
    // A word of width characters or more stands alone, uncut.
    EXPECT_EQ(wrapText(QStringLiteral("ab abcdefghij cd"), 10),
              QStringLiteral("ab\nabcdefghij\ncd\n"));
    // A line feed is part of its word.
    EXPECT_EQ(wrapText(QStringLiteral("Fichte\nSchrauben d\xFCrfen"), 12),
              QStringLiteral("Fichte\nSchrauben\nd\xFCrfen\n"));
    EXPECT_EQ(wrappedOptionText("Kiefer\n\xFC" "ber"), QStringLiteral("Kiefer\n\u00fcber\n"));
}

TEST(FugeTexts, MessagesAndNotices)
{
    RuleSet din(false);
    // Width 0 or 1: the converted text unchanged.
    EXPECT_EQ(fastenerMessageString(110, 0),
              QStringLiteral("N\u00e4gelVerbindungsmittel ist zu kurz oder Seitenholz zu dick"));
    EXPECT_EQ(fastenerMessageString(110, 1), fastenerMessageString(110, 0));
    EXPECT_EQ(fastenerMessageString(110, 30),
              QStringLiteral("N\u00e4gelVerbindungsmittel ist zu\nkurz oder Seitenholz zu "
                             "dick\n"));
    EXPECT_EQ(fastenerNoticeString(110, 60),
              QStringLiteral("N\u00e4gel zu kurz oder Seitenholz ist zu dick\n"));
    EXPECT_EQ(fastenerMessageString(0, 0), QString());
    EXPECT_EQ(fastenerNoticeString(24, 60), QStringLiteral("\n"));
}
