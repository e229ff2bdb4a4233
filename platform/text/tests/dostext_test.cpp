// The 8-bit text conversion against an oracle written out here: the code page 850 table as
// published, with the Greek and sign rows of the program's own 8-bit text laid over it.
#include "platform/text/dostext.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>

namespace {

// Code page 850, bytes 0x80..0xFF.
const char16_t kCp850[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

// The rows the program's 8-bit text lays over code page 850 (Symbol-font Greek order).
const std::map<int, char16_t> kReplaced = {
    {0x0F, 0x00A4}, {0x14, 0x00B6}, {0x15, 0x00A7},
    {0x86, 0x2225}, {0x87, 0x22A5}, {0x88, 0x21D2}, {0x89, 0x0089}, {0x8C, 0x2300},
    {0x9F, 0x0083}, {0xA0, 0x0391}, {0xA1, 0x0392}, {0xA2, 0x03A7}, {0xA3, 0x0394},
    {0xA4, 0x0395}, {0xA5, 0x03A6}, {0xA6, 0x0393}, {0xA7, 0x0396}, {0xA8, 0x0399},
    {0xA9, 0x0398}, {0xAA, 0x039A}, {0xAD, 0x039D}, {0xAE, 0x039F}, {0xAF, 0x03A0},
    {0xB0, 0x0398}, {0xB1, 0x03A1}, {0xB2, 0x03A3}, {0xB3, 0x03A4}, {0xB4, 0x00A6},
    {0xB5, 0x0396}, {0xB6, 0x03A9}, {0xB7, 0x039E}, {0xB8, 0x03A8}, {0xB9, 0x0396},
    {0xBA, 0x03B1}, {0xBB, 0x03B2}, {0xBC, 0x03C7}, {0xBD, 0x03B4}, {0xBE, 0x03B5},
    {0xBF, 0x03C6}, {0xC0, 0x03B3}, {0xC1, 0x03B7}, {0xC2, 0x03B9}, {0xC3, '+'},
    {0xC4, '-'},    {0xC5, 0x03BB}, {0xC6, 0x03BC}, {0xC7, 0x03BD}, {0xC8, 0x03BF},
    {0xC9, 0x03C0}, {0xCA, 0x03B8}, {0xCB, 0x03C1}, {0xCC, 0x03C3}, {0xCD, '-'},
    {0xCE, '+'},    {0xD0, 0x03C9}, {0xD1, 0x03BE}, {0xD2, 0x03C8}, {0xD3, 0x03B6},
    {0xD4, 0x03C5}, {0xD5, 0x03BA}, {0xD6, 0x03C4}, {0xD7, 0x039B}, {0xD8, 0x039C},
    {0xD9, 0x03A5}, {0xDA, 0x03C6}, {0xDB, '_'},    {0xDC, '_'},    {0xDF, 0x2022},
    {0xF2, 0x2264}, {0xF3, 0x2270}, {0xF7, 0x2245}, {0xF9, 0x2074}, {0xFA, 0x00B3},
    {0xFE, '_'},    {0xFF, ' '},
};

char16_t expectedChar(int byte)
{
    auto it = kReplaced.find(byte);
    if (it != kReplaced.end())
        return it->second;
    return byte < 128 ? char16_t(byte) : kCp850[byte - 128];
}

std::string write(const QString &s)
{
    std::unique_ptr<char, decltype(&std::free)> p(toDosText(s), &std::free);
    return p ? std::string(p.get()) : std::string("<null>");
}

QString str(std::initializer_list<char16_t> chars)
{
    QString s;
    for (char16_t c : chars)
        s.append(QChar(c));
    return s;
}

} // namespace

TEST(DosText, ReadingTableMatchesAllRows)
{
    for (int b = 1; b < 256; ++b) {
        const char text[2] = {char(b), 0};
        const QString s = fromDosText(text);
        ASSERT_EQ(s.size(), 1) << "byte " << b;
        EXPECT_EQ(s.at(0).unicode(), expectedChar(b)) << std::hex << "byte 0x" << b;
    }
}

TEST(DosText, NullAndEmpty)
{
    EXPECT_TRUE(fromDosText(nullptr).isEmpty());
    EXPECT_TRUE(fromDosText("").isEmpty());
    char *empty = toDosText(QString());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty[0], '\0');
    std::free(empty);
}

TEST(DosText, GermanLettersRoundTrip)
{
    const QString umlauts = QString::fromUtf8("äöüÄÖÜß");
    EXPECT_EQ(write(umlauts), "\x84\x94\x81\x8E\x99\x9A\xE1");
    EXPECT_EQ(roundTripDosText(umlauts), umlauts);
}

TEST(DosText, GreekCapitalsAndAllListedLettersRoundTrip)
{
    // Alpha, Beta, Chi, Delta, Epsilon, Phi, Gamma, Zeta, Iota, Theta, Kappa.
    const QString caps = str({0x391, 0x392, 0x3A7, 0x394, 0x395, 0x3A6, 0x393, 0x396, 0x399,
                              0x398, 0x39A});
    EXPECT_EQ(write(caps), "\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7\xA8\xA9\xAA");
    EXPECT_EQ(roundTripDosText(caps), caps);
    // Every Greek letter or sign of the reading table is written to a byte that reads it back.
    for (const auto &[byte, ch] : kReplaced) {
        if (ch < 0x80 || ch == 0x0083 || ch == 0x00A4 || ch == 0x00B6 || ch == 0x00A7 ||
            ch == 0x00A6)
            continue;
        const QString s{QChar(ch)};
        EXPECT_EQ(roundTripDosText(s), s) << std::hex << "U+" << int(ch);
    }
}

TEST(DosText, DuplicateRowsWriteBackToTheirFirstCode)
{
    struct Case { const char *in; const char *out; };
    const Case cases[] = {
        {"\xB5", "\xA7"}, {"\xB9", "\xA7"}, {"\xB0", "\xA9"}, {"\xDA", "\xBF"}, {"\xFC", "\xFA"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(write(fromDosText(c.in)), c.out) << int(static_cast<unsigned char>(c.in[0]));
}

TEST(DosText, LookAlikesOfWindows1252)
{
    struct Case { char16_t ch; const char *out; char16_t back; };
    const Case cases[] = {
        {0x00BE, "\xF3", 0x2270}, // three quarters
        {0x00B7, "\xDF", 0x2022}, // middle dot -> bullet
        {0x20AC, "\x80", 0x00C7}, // euro -> C cedilla
        {0x201C, "\"", u'"'},     // curly quotation marks -> straight
        {0x201D, "\"", u'"'},
        {0x2019, "'", u'\''},
        {0x2013, "-", u'-'},
        {0x00A0, " ", u' '},      // no-break space
    };
    for (const Case &c : cases) {
        const QString s{QChar(c.ch)};
        EXPECT_EQ(write(s), c.out) << std::hex << "U+" << int(c.ch);
        EXPECT_EQ(roundTripDosText(s), QString(QChar(c.back))) << std::hex << "U+" << int(c.ch);
    }
}

TEST(DosText, BoxDrawingBytesReadAsAscii)
{
    EXPECT_EQ(fromDosText("\xC3\xC4\xCD\xCE\xDB\xDC\xFE\xFF"), QString("+--+___ "));
}

TEST(DosText, UnrepresentableCharactersKeepPositions)
{
    // Cyrillic Zhe between Latin letters.
    EXPECT_EQ(write(str({u'a', 0x0416, u'b', 0x03B1})), std::string("a?b\xBA"));
    // A character outside the basic multilingual plane takes one position, not two.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80") + QChar(0x03B1) + QChar(0x00B2);
    EXPECT_EQ(write(emoji), std::string("?\xBA\xFD"));
}

TEST(DosText, WritingTableOfWindows1252)
{
    // Latin-1 letters and signs (Windows-1252 0xA0..0xFF) go to their code page 850 code, taken
    // from the published table above; the no-break space becomes a blank, the middle dot 0xDF,
    // and superscript three its own row 0xFA.
    for (int cp = 0xA0; cp <= 0xFF; ++cp) {
        int expected = -1;
        for (int k = 0; k < 128; ++k)
            if (kCp850[k] == cp)
                expected = 0x80 + k;
        if (cp == 0xA0)
            expected = 0x20;
        else if (cp == 0xB7)
            expected = 0xDF;
        else if (cp == 0xB3)
            expected = 0xFA;
        ASSERT_NE(expected, -1) << std::hex << cp;
        const std::string out = write(QString(QChar(char16_t(cp))));
        ASSERT_EQ(out.size(), 1u) << std::hex << "U+" << cp;
        EXPECT_EQ(static_cast<unsigned char>(out[0]), expected) << std::hex << "U+" << cp;
    }
    // The characters of Windows-1252 0x80..0x9F: a look-alike or the byte itself; the bullet
    // (0x95) has an explicit code of its own.
    struct Case { char16_t ch; unsigned char out; };
    const Case high[] = {
        {0x20AC, 0x80}, {0x201A, 0x2C}, {0x0192, 0x9F}, {0x201E, 0x2C}, {0x2026, 0x5F},
        {0x2020, 0xFD}, {0x2021, 0xFC}, {0x02C6, 0x88}, {0x2030, 0x25}, {0x0160, 0x53},
        {0x2039, 0x3C}, {0x0152, 0x4F}, {0x017D, 0x8E}, {0x2018, 0x60}, {0x2019, 0x27},
        {0x201C, 0x22}, {0x201D, 0x22}, {0x2022, 0xDF}, {0x2013, 0x2D}, {0x2014, 0x5F},
        {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x73}, {0x203A, 0x3E}, {0x0153, 0x6F},
        {0x017E, 0x9E}, {0x0178, 0x59},
    };
    for (const Case &c : high) {
        const std::string out = write(QString(QChar(c.ch)));
        ASSERT_EQ(out.size(), 1u) << std::hex << "U+" << int(c.ch);
        EXPECT_EQ(static_cast<unsigned char>(out[0]), c.out) << std::hex << "U+" << int(c.ch);
    }
    // The text ends at an embedded zero character, as the 8-bit text ends at its zero byte.
    EXPECT_EQ(write(QString("a") + QChar(0) + QString("b")), "a");
}
