// TXB text blocks and delimited strings: chunking, round trips with line ends, cut strings and
// the trim/pad helpers.
#include "kvtlib/kvttext.h"
#include "kvtlib/tests/streams.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct FreeDeleter {
    void operator()(char *p) const { std::free(p); }
};
using Text = std::unique_ptr<char, FreeDeleter>;

std::string pattern(size_t n)
{
    std::string s;
    for (size_t i = 0; i < n; ++i)
        s.push_back(static_cast<char>('a' + i % 26));
    return s;
}

// Splits the written block into its lines.
std::vector<std::string> lines(const std::string &bytes)
{
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t nl; (nl = bytes.find('\n', start)) != std::string::npos; start = nl + 1)
        out.push_back(bytes.substr(start, nl - start));
    return out;
}

TEST(TextBlock, ChunksOfHundredCharacters)
{
    struct Case {
        size_t length;
        std::vector<size_t> chunks;
    };
    const Case cases[] = {{230, {100, 100, 30}}, {100, {100}}, {101, {100, 1}}, {1, {1}}};
    for (const Case &c : cases) {
        const std::string text = pattern(c.length);
        std::string bytes = writtenBytes([&](FILE *fp) { Write_Text_Block(fp, text.c_str()); });
        auto l = lines(bytes);
        ASSERT_EQ(l.size(), c.chunks.size() + 1) << c.length;
        EXPECT_EQ(l[0], "TXB" + std::to_string(c.length));
        size_t pos = 0;
        for (size_t i = 0; i < c.chunks.size(); ++i) {
            EXPECT_EQ(l[i + 1], "\xAE" + text.substr(pos, c.chunks[i]) + "\xAF");
            pos += c.chunks[i];
        }
        TempStream s(bytes);
        Text back(Read_Text_Block(s));
        ASSERT_TRUE(back) << c.length;
        EXPECT_EQ(std::string(back.get()), text);
    }
}

TEST(TextBlock, LineEndsSurviveTheRoundTripAndCountOnce)
{
    std::string text;
    for (int i = 0; i < 12; ++i)
        text += "Zeile " + std::to_string(i) + " mit Bemerkung\n";
    text += "Ende \x81\x84\x94";
    std::string bytes = writtenBytes([&](FILE *fp) { Write_Text_Block(fp, text.c_str()); });
    EXPECT_EQ(lines(bytes)[0], "TXB" + std::to_string(text.size()));
    // Line ends inside the text are stored as byte 1; CR LF files read alike.
    for (const std::string &stored : {bytes, crlf(bytes)}) {
        TempStream s(stored + "NEXT\n");
        Text back(Read_Text_Block(s));
        ASSERT_TRUE(back);
        EXPECT_EQ(std::string(back.get()), text);
        EXPECT_EQ(s.rest().substr(0, 1 + (stored.size() != bytes.size())),
                  stored.size() != bytes.size() ? "\r\n" : "\n");
    }
}

TEST(TextBlock, NullEmptyAndBrokenBlocks)
{
    std::string bytes = writtenBytes([](FILE *fp) {
        Write_Text_Block(fp, nullptr);
        Write_Text_Block(fp, "");
    });
    EXPECT_EQ(bytes, "TXB0\nTXB0\n");
    TempStream s(bytes);
    EXPECT_EQ(Read_Text_Block(s), nullptr);
    EXPECT_EQ(Read_Text_Block(s), nullptr);

    // No block at all: null, and the character read is consumed.
    TempStream t("  X123");
    EXPECT_EQ(Read_Text_Block(t), nullptr);
    EXPECT_EQ(t.rest(), "123");

    // A chunk missing: the text read so far is returned.
    TempStream u("TXB150\n\xAE" + pattern(100) + "\xAF\nNEXT " + std::string(60, '-') + "\n");
    Text partial(Read_Text_Block(u));
    ASSERT_TRUE(partial);
    EXPECT_EQ(std::string(partial.get()), pattern(100));

    // Chunks longer than the declared length never grow the text beyond it.
    TempStream v("TXB5\n\xAE" "abcdefgh\xAF\n");
    Text cut(Read_Text_Block(v));
    EXPECT_STREQ(cut.get(), "abcde");
    EXPECT_EQ(Read_Text_Block(nullptr), nullptr);
}

// The chunk bytes 0xAE and 0xAF (the guillemets of the code page) and the line-end mark inside a
// text are stored as quotes and a blank: the block keeps its stated length and reads back whole.
TEST(TextBlock, ChunkBytesInTheTextAreStoredAsPlainCharacters)
{
    const std::string text = "\xAEwichtig\xAF\x01" + pattern(120);
    const std::string bytes = writtenBytes([&](FILE *fp) { Write_Text_Block(fp, text.c_str()); });
    TempStream s(bytes + "NEXT\n");
    char *back = nullptr;
    EXPECT_EQ(Read_Text_Block_Checked(s, &back), 1);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::string(back), "\"wichtig\" " + pattern(120));
    std::free(back);
    EXPECT_EQ(s.rest(), "\nNEXT\n");
}

// The checked reader tells an empty block (1, no text) from a short one (2, the text read) and
// from a damaged head (0).
TEST(TextBlock, CheckedReaderNamesDamage)
{
    struct Case {
        std::string bytes;
        int result;
        const char *text;
    };
    const Case cases[] = {{"TXB0\n", 1, nullptr},
                          {"TXB3\n\xAE" "abc\xAF\n", 1, "abc"},
                          {"TXB9\n\xAE" "abc\xAF\n#EOC\n", 2, "abc"},
                          {"TXB-2\n", 0, nullptr},
                          {"TXBx\n", 0, nullptr},
                          {"XYZ", 0, nullptr},
                          {"TXB2000000000\n\xAE" "abc\xAF\n", 0, nullptr},
                          // A chunk beyond the stated length and a NUL byte inside the text are
                          // damage, not a shorter text.
                          {"TXB5\n\xAE" "abcdefgh\xAF\n", 3, "abcde"},
                          {std::string("TXB5\n\xAE" "ab\0de\xAF\n", 10), 3, "ab"}};
    for (const Case &c : cases) {
        TempStream s(c.bytes);
        char *text = nullptr;
        EXPECT_EQ(Read_Text_Block_Checked(s, &text), c.result) << c.bytes;
        if (c.text)
            EXPECT_STREQ(text, c.text) << c.bytes;
        else
            EXPECT_EQ(text, nullptr) << c.bytes;
        std::free(text);
    }
}

TEST(TextBlock, StatedLengthBeyondTheFileIsRefused)
{
    // A damaged head line states two gigabytes; the file holds a few bytes.
    TempStream huge("TXB2000000000\n\xAE" "abc\xAF\n");
    EXPECT_EQ(Read_Text_Block(huge), nullptr);
    // One more character stated than the rest of the file holds: refused; exactly as many: read.
    const std::string chunk = "\xAE" "abc\xAF";
    TempStream over("TXB" + std::to_string(chunk.size() + 1) + chunk);
    EXPECT_EQ(Read_Text_Block(over), nullptr);
    TempStream exact("TXB" + std::to_string(chunk.size()) + chunk);
    Text text(Read_Text_Block(exact));
    EXPECT_STREQ(text.get(), "abc");
}

TEST(DelimitedString, WriteAndCutRead)
{
    std::string bytes = writtenBytes([](FILE *fp) {
        EXPECT_EQ(Write_Bracketed_String(fp, "C24"), 0);
        EXPECT_EQ(Write_Bracketed_String(fp, nullptr), 0);
        EXPECT_EQ(Write_Delimited_String(fp, "abcdefgh", '\'', '\''), 0);
    });
    EXPECT_EQ(bytes, "\xAE" "C24\xAF\xAE\xAF'abcdefgh'");
    EXPECT_EQ(Write_Bracketed_String(nullptr, "x"), 1);

    TempStream s(bytes + " rest");
    char buf[5];
    EXPECT_EQ(Read_Delimited_String(s, buf, 5, 0xAE, 0xAF), 3);
    EXPECT_STREQ(buf, "C24");
    EXPECT_EQ(Read_Delimited_String(s, buf, 5, 0xAE, 0xAF), 0);
    EXPECT_STREQ(buf, "");
    // A string of 8 characters into size 5: 4 stored, the rest dropped with the closing byte.
    EXPECT_EQ(Read_Delimited_String(s, buf, 5, '\'', '\''), 4);
    EXPECT_STREQ(buf, "abcd");
    EXPECT_EQ(s.rest(), " rest");

    TempStream t("\n x'abc'");
    EXPECT_EQ(Read_Delimited_String(t, buf, 5, '\'', '\''), 0);
    EXPECT_EQ(t.rest(), "'abc'");
    EXPECT_EQ(Read_Delimited_String(t, nullptr, 5, 0, 0), -1);
    EXPECT_EQ(Read_Delimited_String(t, buf, 0, 0, 0), -1);
    EXPECT_EQ(Read_Delimited_String(nullptr, buf, 5, 0, 0), -1);
}

TEST(TextHelpers, TrimPadAndCopies)
{
    struct Case {
        const char *text;
        int flags;
        const char *result;
    };
    const Case trims[] = {
        {"  ab c \t\n", TRIM_LEADING | TRIM_TRAILING, "ab c"},
        {"  ab  ", TRIM_LEADING, "ab  "},
        {"  ab  ", TRIM_TRAILING, "  ab"},
        {" \t \n ", TRIM_LEADING | TRIM_TRAILING, ""},
        {" \t ", TRIM_LEADING, ""},
        {"", TRIM_LEADING, ""},
    };
    for (const Case &c : trims) {
        char buf[32];
        std::strcpy(buf, c.text);
        EXPECT_EQ(Trim_String(buf, c.flags), static_cast<int>(std::strlen(c.result)));
        EXPECT_STREQ(buf, c.result);
    }
    EXPECT_EQ(Trim_String(nullptr, 3), 0);

    char dst[8];
    EXPECT_EQ(Copy_String_Trim_Pad("  ab  ", dst, 8, 1 | 2 | 4), 7);
    EXPECT_STREQ(dst, "ab     ");
    EXPECT_EQ(Copy_String_Trim_Pad("abcdefghij", dst, 8, 0), 7);
    EXPECT_STREQ(dst, "abcdefg");
    EXPECT_EQ(Copy_String_Trim_Pad(nullptr, dst, 8, 4), 7);
    EXPECT_STREQ(dst, "       ");
    EXPECT_EQ(Copy_String_Trim_Pad("x", nullptr, 8, 0), 0);
    EXPECT_EQ(Copy_String_Trim_Pad("x", dst, 0, 0), 0);

    Text copy(Alloc_Text_Copy("abcdef", 3));
    EXPECT_STREQ(copy.get(), "abc");
    Text shortCopy(Alloc_Text_Copy("ab", 5));
    EXPECT_EQ(std::memcmp(shortCopy.get(), "ab\0\0\0\0", 6), 0);
    Text nullCopy(Alloc_Text_Copy(nullptr, 0));
    EXPECT_STREQ(nullCopy.get(), "\n");

    EXPECT_EQ(Text_Bytes("abc"), 4);
    EXPECT_EQ(Text_Bytes(nullptr), 0);
    EXPECT_EQ(Free_If(std::malloc(4)), nullptr);
    EXPECT_EQ(Free_If(nullptr), nullptr);
}

} // namespace
