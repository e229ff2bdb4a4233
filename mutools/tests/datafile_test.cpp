// Versioned data files: version checks, since-versions and defaults, text tokens, counted blocks,
// comments and the version stack.

#include "mutools/datafile.h"
#include "mutools/mumessage.h"
#include "mutools/mutra.h"

#include "platform/orvowin/message.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A stream over the text (a temporary file, rewound).
FILE *streamOf(const std::string &text)
{
    // tmpfile opens in binary update mode, so bytes such as 0x8C and the line ends reach the
    // reader unchanged. The rewind is also needed because an update stream may not go from writing
    // to reading without repositioning.
    FILE *f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    return f;
}

// Reads back what a writer has put out so far. The stream is left at its end, so a test that wants
// to parse it afterwards has to rewind it first.
std::string contentOf(FILE *f)
{
    std::fflush(f);
    std::rewind(f);
    std::string s;
    // An int, so that a byte 0xFF stays distinct from EOF.
    int c;
    while ((c = std::getc(f)) != EOF)
        s.push_back(static_cast<char>(c));
    return s;
}

// Collects the printed messages and owns the streams from open() and scratch(). A failing ASSERT
// leaves the test body at once; TearDown still closes the files.
class DataFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The sink captures this, so TearDown has to remove it before the fixture dies, or a later
        // message would write into a dead vector.
        kvt::setPrintMessageSink([this](const QString &text) { messages.push_back(text.toStdString()); });
        Set_Message_Mode(MESSAGE_STDOUT);
    }
    void TearDown() override
    {
        kvt::setPrintMessageSink(nullptr);
        for (FILE *f : files)
            std::fclose(f);
    }
    FILE *open(const std::string &text)
    {
        files.push_back(streamOf(text));
        return files.back();
    }
    FILE *scratch()
    {
        files.push_back(std::tmpfile());
        return files.back();
    }
    std::vector<std::string> messages;
    std::vector<FILE *> files;
};

TEST_F(DataFileTest, CommentsAndBlankLinesBeforeTheVersion)
{
    // 1.18 is older than the program's 1.27, so the file is accepted. The 42 proves that the
    // comment after the version number is skipped up to the line end.
    FILE *f = open("# Bodenprofile\n\n   # zweite Zeile\n\t\n 1.180000  # Datenversionsnummer\n 42 ");
    EXPECT_EQ(Begin_Data_Read(f, 1.27), 0);
    EXPECT_DOUBLE_EQ(Get_Data_Version(), 1.18);
    EXPECT_EQ(Read_Data_Int(), 42);
}

TEST_F(DataFileTest, VersionChecks)
{
    // newer file: the message in message mode 0, whatever mode was set
    EXPECT_EQ(Begin_Data_Read(open(" 1.300000  # Datenversionsnummer\n"), 1.27), 2);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Alte Programmversion -> kann Daten nicht lesen!");
    // The mode from SetUp is in force again after the message.
    EXPECT_EQ(Get_Message_Mode(), MESSAGE_STDOUT);

    // A negative version gives -1. A file without any number and a null stream both give 1.
    EXPECT_EQ(Begin_Data_Read(open(" -1.000000\n 7"), 1.27), -1);
    EXPECT_EQ(Begin_Data_Read(open("# nur Kommentar\n"), 1.27), 1);
    EXPECT_EQ(Begin_Data_Read(nullptr, 1.27), 1);

    // Equal versions pass: file 1.0 against program 1.0. The structure's 1.5 is then newer than
    // the 1.2 the caller knows, which gives 2 and the second message.
    EXPECT_EQ(Begin_Data_Read(open(" 1.0\n 1.5 # Strukturversionsnummer\n"), 1.0), 0);
    EXPECT_EQ(Begin_Struct_Read(1.2), 2);
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(Data_Read_Level(), 1);  // entered also when refused
    // A caller owes this call even after a refused Begin_Struct_Read, or the level would stay at
    // 1.
    End_Struct_Read();
    EXPECT_EQ(Data_Read_Level(), 0);
}

TEST_F(DataFileTest, ValuesNewerThanTheFileTakeTheirDefaults)
{
    // The file has version 1.18, so a value marked as new since 1.22 is not in it and must come
    // from the default without moving the read position.
    FILE *f = open(" 1.18\n 5 2.5e+00 x wort text");
    ASSERT_EQ(Begin_Data_Read(f, 1.3), 0);
    int i = 99;
    double d = 0;
    char text[DATA_TEXT_SIZE] = "alt";
    EXPECT_EQ(Read_Data_Value(&i, 'i', 1.22, -0.5), 0);
    EXPECT_EQ(i, -1);  // half away from zero
    // 2.5 gives 3 here and -0.5 gave -1; truncation or rounding half to even would give 2 and 0.
    EXPECT_EQ(Read_Data_Value(&i, 'i', 1.22, 2.5), 0);
    EXPECT_EQ(i, 3);
    EXPECT_EQ(Read_Data_Value(&d, 'd', 1.22, 0.7), 0);
    EXPECT_DOUBLE_EQ(d, 0.7);
    // A numeric default means nothing for a text, so the old "alt" is replaced by an empty string.
    EXPECT_EQ(Read_Data_Value(text, 's', 1.22, 0), 0);
    EXPECT_STREQ(text, "");
    // Returns the value itself, here 1.5 rounded to 2, and not a status.
    EXPECT_EQ(Read_Data_Int_Since(1.22, 1.5), 2);
    // An unknown type letter is an error even where just a default is due.
    EXPECT_EQ(Read_Data_Value(&i, 'x', 1.22, 0), 1);
    // nothing was read: the values of the file are all still there
    EXPECT_EQ(Read_Data_Value(&i, 'i', 1.18, 0), 0);
    // A since-version equal to the file's own counts as present: 1.18 against 1.18 reads the 5.
    EXPECT_EQ(i, 5);
    // Since 0 lies below the file's version, so the value is read from the file.
    EXPECT_EQ(Read_Data_Value(&d, 'd', 0, 0), 0);
    EXPECT_DOUBLE_EQ(d, 2.5);
    char c = 0;
    EXPECT_EQ(Read_Data_Value(&c, 'c', 0, 0), 0);
    EXPECT_EQ(c, 'x');
    // Steps over "wort" without storing it; the next read therefore gets "text".
    EXPECT_EQ(Skip_Data_Value_Current('s'), 0);
    EXPECT_EQ(Read_Data_Value(text, 's', 0, 0), 0);
    EXPECT_STREQ(text, "text");
    EXPECT_EQ(Read_Data_Value(text, 's', 0, 0), 1);  // end of file
    // The result is the value itself, so at the end of the file this 1 looks like a stored 1. Code
    // that must tell them apart needs the status of Read_Data_Value.
    EXPECT_EQ(Read_Data_Int(), 1);
}

TEST_F(DataFileTest, ReadDataTextRoundsTheVersionDifference)
{
    FILE *f = open(" 1.20\n eins zwei drei");
    ASSERT_EQ(Begin_Data_Read(f, 1.3), 0);
    char text[DATA_TEXT_SIZE];
    EXPECT_EQ(Read_Data_Text(text, 1.205, "vorgabe"), 0);  // 1.20 - 1.205 rounds to 0.00
    EXPECT_STREQ(text, "eins");
    EXPECT_EQ(Read_Data_Value(text, 't', 1.205, 0), 0);    // strictly newer: not read
    EXPECT_STREQ(text, "");
    // A full hundredth survives the rounding: 1.20 - 1.21 = -0.01, so the file counts as older and
    // the default is used.
    EXPECT_EQ(Read_Data_Text(text, 1.21, "vorgabe"), 0);
    EXPECT_STREQ(text, "vorgabe");
    EXPECT_EQ(Read_Data_Text(text, 1.21, nullptr), 0);
    EXPECT_STREQ(text, "");
    // The three calls that fell back to a default took no token, so "zwei" is still next after
    // "eins".
    EXPECT_EQ(Read_Data_Value(text, 't', 1.2, 0), 0);
    EXPECT_STREQ(text, "zwei");
}

TEST_F(DataFileTest, TextTokensRoundTrip)
{
    FILE *f = scratch();
    ASSERT_EQ(Begin_Data_Write(f, 1.0), 0);
    EXPECT_EQ(Write_Data_Value("Schluffiger Sand", 't'), 0);
    // An empty text needs a visible token of its own. Tokens are split at blanks, so writing
    // nothing would shift the following values by one.
    EXPECT_EQ(Write_Data_Value("", 't'), 0);
    EXPECT_EQ(Write_Data_Value(" ", 't'), 0);
    EXPECT_EQ(Write_Data_Dummy('i'), 0);
    EXPECT_EQ(Write_Data_Dummy('d'), 0);
    EXPECT_EQ(Write_Data_Dummy('c'), 0);
    EXPECT_EQ(Write_Data_Dummy('t'), 0);
    // The unknown type is refused and leaves no trace in the expected content below.
    EXPECT_EQ(Write_Data_Value("x", 'q'), 1);
    EXPECT_EQ(Write_Data_Comment("Ende"), 0);
    const std::string s = contentOf(f);
    // Each value stands between two blanks, hence the double blanks. The blank inside the text
    // became 0x8C, which keeps it one token. The dummies are 0, -1, * and *** for i, d, c and t.
    EXPECT_EQ(s, " 1.000000  # Datenversionsnummer\n"
                 " Schluffiger\x8cSand  !\xA7$%&/()=?  \x8c  0  -1.000000e+00  *  *** # Ende\n");

    std::rewind(f);
    ASSERT_EQ(Begin_Data_Read(f, 1.0), 0);
    char text[DATA_TEXT_SIZE];
    ASSERT_EQ(Read_Data_Value(text, 't', 0, 0), 0);
    EXPECT_STREQ(text, "Schluffiger Sand");
    ASSERT_EQ(Read_Data_Value(text, 't', 0, 0), 0);
    EXPECT_STREQ(text, "");
    ASSERT_EQ(Read_Data_Value(text, 't', 0, 0), 0);
    EXPECT_STREQ(text, "");  // a lone blank reads back empty
    // The first dummy follows the three texts, so its 0 shows that no token was lost or split.
    EXPECT_EQ(Read_Data_Int(), 0);
}

TEST_F(DataFileTest, LongTokensAreCutAndTheNextValueStillReads)
{
    const std::string longWord(300, 'a');
    FILE *f = open(" 1.0\n " + longWord + " 17\n");
    ASSERT_EQ(Begin_Data_Read(f, 1.0), 0);
    // The buffer is larger than needed and filled with 'z', so that a write beyond the limit shows
    // up as a changed byte.
    char text[DATA_TEXT_SIZE + 20];
    std::memset(text, 'z', sizeof text);
    ASSERT_EQ(Read_Data_Value(text, 's', 0, 0), 0);
    // 254 characters and the terminator at index 254 make 255 bytes.
    EXPECT_EQ(std::strlen(text), 254u);
    EXPECT_EQ(text[255], 'z');  // nothing written past the 255 bytes
    // The remaining 300 - 254 = 46 letters must be consumed with the token, or this read would
    // meet them instead of the 17.
    EXPECT_EQ(Read_Data_Int(), 17);

    // written: at most 254 characters of a text
    FILE *w = scratch();
    Begin_Data_Write(w, 1.0);
    Write_Data_Value(longWord.c_str(), 't');
    EXPECT_EQ(contentOf(w), " 1.000000  # Datenversionsnummer\n " + std::string(254, 'a') + " ");
}

TEST_F(DataFileTest, LongCommentLinesAreSkippedWhole)
{
    FILE *w = scratch();
    Begin_Data_Write(w, 1.0);
    // The 99 stands behind 400 letters. If the reader dropped just the first part of such a line,
    // it would take the 99 for the next value.
    const std::string comment(400, 'k');
    Write_Data_Comment((comment + " 99").c_str());
    int value = 5;
    Write_Data_Value(&value, 'i');
    std::rewind(w);
    ASSERT_EQ(Begin_Data_Read(w, 1.0), 0);
    EXPECT_EQ(Read_Data_Int(), 5);
}

TEST_F(DataFileTest, CountedBlocks)
{
    FILE *w = scratch();
    Begin_Data_Write(w, 1.0);
    // The line break and the # belong to the text. A block is read by its byte count, so neither
    // may end it or start a comment.
    char *text = Safe_Strdup("Zeile 1\nZeile # 2");
    char *none = nullptr;
    EXPECT_EQ(Write_Data_Block(&text), 0);
    // A null text is valid and is stored as 0 bytes; a null address, as in the next call, is an
    // error.
    EXPECT_EQ(Write_Data_Block(&none), 0);
    EXPECT_EQ(Write_Data_Block(nullptr), 1);
    std::rewind(w);
    ASSERT_EQ(Begin_Data_Read(w, 1.0), 0);
    char *read = Safe_Strdup("alt");
    ASSERT_EQ(Read_Data_Block(&read, 0, nullptr), 0);
    ASSERT_NE(read, nullptr);
    EXPECT_STREQ(read, text);
    ASSERT_EQ(Read_Data_Block(&read, 0, nullptr), 0);
    EXPECT_EQ(read, nullptr);  // 0 bytes: a null text
    // newer than the file: the default copied, or null
    ASSERT_EQ(Read_Data_Block(&read, 2.0, "Vorgabe"), 0);
    EXPECT_STREQ(read, "Vorgabe");
    ASSERT_EQ(Read_Data_Block(&read, 2.0, nullptr), 0);
    EXPECT_EQ(read, nullptr);
    EXPECT_EQ(Read_Data_Block(nullptr, 0, nullptr), 1);
    Safe_Free(&text);

    // The counts fail in different ways: 1048577 is one more than 2^20, -1 is negative, 10
    // promises more bytes than "kurz" has, and "wort" is no number.
    struct Case {
        const char *file;
    } bad[] = {{" 1.0\n 1048577 x"}, {" 1.0\n -1 x"}, {" 1.0\n 10 kurz"}, {" 1.0\n wort"}};
    for (const Case &c : bad) {
        ASSERT_EQ(Begin_Data_Read(open(c.file), 1.0), 0);
        char *t = Safe_Strdup("alt");
        EXPECT_EQ(Read_Data_Block(&t, 0, nullptr), 1) << c.file;
        // After a failure the pointer is null, so a caller cannot go on with the old text by
        // mistake.
        EXPECT_EQ(t, nullptr) << c.file;
    }
}

TEST_F(DataFileTest, TellAndSeek)
{
    FILE *f = open(" 1.0\n 10 20 30");
    ASSERT_EQ(Begin_Data_Read(f, 1.0), 0);
    EXPECT_EQ(Get_Data_Read_File(), f);
    EXPECT_EQ(Read_Data_Int(), 10);
    // Taken after the 10, so seeking back here makes the 20 the next value again.
    const long at = Tell_Data_Read();
    EXPECT_EQ(Read_Data_Int(), 20);
    EXPECT_EQ(Read_Data_Int(), 30);
    Seek_Data_Read(at);
    EXPECT_EQ(Read_Data_Int(), 20);
}

TEST_F(DataFileTest, StructureLevelsAndTheirVersions)
{
    std::string text = " 1.0\n";
    // One data version and 20 structure versions, 1.0 to 20.0, so that each level can be
    // recognised by its number.
    for (int i = 1; i <= 20; ++i)
        text += " " + std::to_string(i) + ".0\n";
    ASSERT_EQ(Begin_Data_Read(open(text), 1.0), 0);
    for (int i = 1; i <= 19; ++i) {
        // 100 is above all versions in the file, so no level is refused as too new. The data
        // version and 19 structures fill the 20 places.
        ASSERT_EQ(Begin_Struct_Read(100), 0) << i;
        EXPECT_DOUBLE_EQ(Get_Data_Version(), i);
    }
    EXPECT_EQ(Begin_Struct_Read(100), 1);  // the stack holds 20 versions
    EXPECT_EQ(Data_Read_Level(), 20);
    EXPECT_DOUBLE_EQ(Get_Data_Version(), 19);
    End_Struct_Read();  // balanced with the refused one
    EXPECT_DOUBLE_EQ(Get_Data_Version(), 19);
    End_Struct_Read();
    EXPECT_DOUBLE_EQ(Get_Data_Version(), 18);
    // Replaces the version of the current level; the 1.0 at the bottom is unchanged when the stack
    // is unwound below.
    Set_Data_Version(3.5);
    EXPECT_DOUBLE_EQ(Get_Data_Version(), 3.5);
    // 18 levels are open here, so 7 of the 25 calls are surplus. The level must stop at 0 and the
    // data version must stay readable.
    for (int i = 0; i < 25; ++i)
        End_Struct_Read();
    EXPECT_EQ(Data_Read_Level(), 0);
    EXPECT_DOUBLE_EQ(Get_Data_Version(), 1.0);
}

TEST_F(DataFileTest, EncodeAndDecode)
{
    // Encoding works in place and makes an empty text one character longer, so the buffer needs
    // room for two bytes.
    char a[8] = "";
    EXPECT_EQ(Encode_Data_Text(a), 1);
    EXPECT_STREQ(a, "\x8c");
    // The result is the length before decoding, 1, although the text is empty afterwards.
    EXPECT_EQ(Decode_Data_Text(a), 1);
    EXPECT_STREQ(a, "");
    char b[] = "a b c";
    EXPECT_EQ(Encode_Data_Text(b), 5);
    // The literal is split because b and c are hex digits and would otherwise be read as part of
    // the escape.
    EXPECT_STREQ(b, "a\x8c" "b\x8c" "c");
    EXPECT_EQ(Decode_Data_Text(b), 5);
    EXPECT_STREQ(b, "a b c");
}

TEST_F(DataFileTest, WritersWithoutAStream)
{
    // With no stream the writers report 1 to the caller and do not touch a file.
    Begin_Data_Write(nullptr, 1.0);
    int i = 1;
    EXPECT_EQ(Write_Data_Value(&i, 'i'), 1);
    EXPECT_EQ(Write_Data_Newline(), 1);
    EXPECT_EQ(Begin_Struct_Write(1.0), 1);
    EXPECT_EQ(Get_Data_Write_File(), nullptr);
}

} // namespace
