// Clipboard for 8-bit texts (offscreen platform: the clipboard lives in the process).
#include "platform/orvowin/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstring>

TEST(KVTClipboard, ConvertsAtTheBoundary)
{
    ASSERT_EQ(KVTSetClipboardText("Gr\x94\xE1" "e \xA0\xBA"), 1);  // CP850 ö ß, Greek Α α
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("Größe Αα"));

    QGuiApplication::clipboard()->setText(QString::fromUtf8("Fl\u00e4che\r\n\u20ac"));
    char buf[64];
    int n = KVTGetClipboardText(buf, sizeof buf);
    EXPECT_EQ(n, 9);
    EXPECT_STREQ(buf, "Fl\x84" "che\r\n\x80");  // euro written as 0x80
}

TEST(KVTClipboard, LengthAndCut)
{
    ASSERT_EQ(KVTSetClipboardText("abcdef", 3), 1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("abc"));
    char buf[3];
    EXPECT_EQ(KVTGetClipboardText(buf, sizeof buf), 2);  // cut at size - 1
    EXPECT_STREQ(buf, "ab");
    EXPECT_EQ(KVTGetClipboardText(buf, 0), 0);
    EXPECT_EQ(KVTGetClipboardText(nullptr, 5), 0);
    EXPECT_EQ(KVTSetClipboardText(nullptr), 0);
}

TEST(KVTClipboard, EmptyClipboard)
{
    QGuiApplication::clipboard()->clear();
    char buf[8] = "xxxxxxx";
    EXPECT_EQ(KVTGetClipboardText(buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "");
}
