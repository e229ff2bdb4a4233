// The exchange with 7Q-QELM: the exchange file QELM.EIN, the conversion file, export files, the
// program's start (a script in its place) and the member operations around the store.
#include "orvoextr/stab/membersection.h"
#include "orvoextr/stab/qimport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "kvtlib/kvtfile.h"
#include "platform/orvowin/curob.h"
#include "profilefixture.h"

namespace {

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Export text of a thin-walled section: a plate 20 cm high and 1 cm thick.
std::string plateText(const std::string &name24, const char *extra = "")
{
    return "\nOBJECT\n1 1000 1001\n\xAE" + name24 + "\xAF\n\nNODES 2\n1 0 0\n2 0 20\n"
           "\nLINES 1\n1 1 2 1\n" + extra;
}

const char kScript[] = "#!/bin/sh\n"
                       "d=$(dirname \"$0\")\n"
                       "printf '%s\\n' \"$0\" \"$@\" > \"$d/args.txt\"\n"
                       "if [ -f \"$2\" ]; then cp \"$2\" \"$d/given.txt\"; fi\n"
                       "if [ -f \"$d/reply\" ]; then cp \"$d/reply\" \"$2\"; fi\n"
                       "if [ -f \"$d/cancel\" ]; then rm -f \"$2\"; fi\n";

class QelmExchangeTest : public ProfileFiles {
protected:
    void SetUp() override
    {
        ProfileFiles::SetUp();
        savedComponent = KVTComponentPath();
        std::filesystem::create_directories(dir.file("comp"));
        KVTSetComponentPath(dir.file("comp/B001").c_str());
        Clear_Imported_Sections();
        Reset_Qelm_State_For_Tests();
        Reset_Qelm_Exchange_For_Tests();
        Reset_DWQB_Module_For_Tests();
        Reset_Profile_Converter_For_Tests();
        DWQB_Run_Mode = 1;
    }
    void TearDown() override
    {
        DWQB_Run_Mode = 0;
        Reset_Profile_Converter_For_Tests();
        Reset_DWQB_Module_For_Tests();
        Clear_Imported_Sections();
        Reset_Qelm_State_For_Tests();
        Reset_Qelm_Exchange_For_Tests();
        KVTSetComponentPath(savedComponent.c_str());
        ProfileFiles::TearDown();
    }
    std::string comp(const std::string &suffix) const { return dir.file("comp/B001" + suffix); }
    std::string qelm(const std::string &file) const { return dir.file("exec/7Q-QELM/" + file); }
    // The script as Q; with viewer also Shapeview (the full installation).
    void installScript(bool viewer = false)
    {
        std::filesystem::create_directories(dir.file("exec/7Q-QELM"));
        chmod(dir.write("exec/7Q-QELM/Q", kScript).c_str(), 0755);
        if (viewer)
            chmod(dir.write("exec/7Q-QELM/Shapeview", "#!/bin/sh\n").c_str(), 0755);
    }
    static ImportedSection *entry(int type, const std::string &name, const std::string &text)
    {
        ImportedSection *e = New_Imported_Section();
        e->type = type;
        Rename_Imported_Section(e, name.c_str());
        Set_Imported_Section_Text(e, text.c_str());
        return e;
    }
    std::string savedComponent;
};

std::string pad24(const std::string &s) { return s + std::string(24 - s.size(), ' '); }

// ---- QELM.EIN ----------------------------------------------------------------------------------

const char kNewLines[] = "\nNEWLINES\n1 1 2 0 0 1 1.5 0 0 2 3 4 5 1 90 180 0\n -1\n"
                         "\nFEMVALUES\n10 1 2 3 4 5 6 7 8 9 10\n";

TEST_F(QelmExchangeTest, ExchangeFileWithAndWithoutTheFullInstallation)
{
    entry(1, "Blech", plateText(pad24("Blech"), kNewLines));
    entry(1, "Leer", "\nOBJECT\n1 0 0\n\xAE" + pad24("Leer") + "\xAF\n");  // no NODES
    entry(2, "Rund",
          "\nOBJECT\n2 0 0\n\xAE" + pad24("Rund") + "\xAF\nPOLYS 0\n2\n1 0 0 0\n2 1 1 0.5\n");
    const std::string head1 = "\n#Q000001\n 1 %d /\n '" + pad24("Blech") + "' /\n";
    const std::string plate = " 2 /\n 1 0.000000 0.000000 /\n 2 0.000000 20.000000 /\n"
                              " 1 /\n 1 1 2 1.000000 /\n";
    const std::string rest = "\n#Q000002\n 1 %d /\n '" + pad24("Leer") + "' /\n -1\n"
                             "\n#Q000003\n 2 %d /\n '" + pad24("Rund") + "' /\n"
                             " 0 /\n 2 /\n 1 0.000000 0.000000 0.000000 /\n"
                             " 2 1.000000 1.000000 0.500000 /\n";
    auto withFlag = [](std::string s, int flag) {
        for (size_t at; (at = s.find("%d")) != std::string::npos;)
            s.replace(at, 2, std::to_string(flag));
        return s;
    };
    ASSERT_EQ(Write_QELM_File(), 1);
    EXPECT_EQ(readFile(comp("QELM.EIN")), withFlag(head1 + plate + rest, 0));

    installScript(true);
    Enable_Qelm_Options();
    ASSERT_EQ(Write_QELM_File(), 1);
    // Kind, number, nodes, three reals, four reals, the angles 90 and 180 degrees in radians;
    // then code 44 with p1, p2, p5 ... p10.
    const std::string full = " 1 /\n 0 1 1 2 1.000000 1.500000 0.000000 2.000000 3.000000 "
                             "4.000000 5.000000 1.570796 3.141593 /\n"
                             " 44 1.000000 2.000000 5.000000 6.000000 7.000000 8.000000 "
                             "9.000000 10.000000 /\n";
    EXPECT_EQ(readFile(comp("QELM.EIN")), withFlag(head1 + plate + full + rest, 1));

    // A node line too long to be read whole is a damaged block, written as a missing one.
    Clear_Imported_Sections();
    entry(1, "Lang", "\nOBJECT\n1 0 0\n\xAE" + pad24("Lang") + "\xAF\nNODES 1\n1 0 " +
                         std::string(300, '1') + "\n");
    ASSERT_EQ(Write_QELM_File(), 1);
    EXPECT_EQ(readFile(comp("QELM.EIN")), "\n#Q000001\n 1 1 /\n '" + pad24("Lang") + "' /\n -1\n");
}

TEST_F(QelmExchangeTest, GivenValuesCodeFollowsTheFemValuesLine)
{
    installScript(true);
    Enable_Qelm_Options();
    const struct { const char *tail; const char *line; } cases[] = {
        {"\nFEMVALUES\n10 1 2 3 4 5 6 7 8 9 10\n",
         " 44 1.000000 2.000000 5.000000 6.000000 7.000000 8.000000 9.000000 10.000000 /\n"},
        {"\nFEMVALUES\n5 1 2 3 4 5 6 7 8 9 10\n",  // eleven values but a count below 10
         " 12 1.000000 2.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /\n"},
        {"\nFEMVALUES\n2 1.5 2.5\n",
         " 12 1.500000 2.500000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /\n"},
        {"\nFEMVALUES\n3 1.5\n",
         " 4 1.500000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /\n"},
        {"\nFEMVALUES\n0 1.5\n",
         " 0 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /\n"},
        {"",  // no FEMVALUES; no NEWLINES either
         " 0 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /\n"},
    };
    for (const auto &c : cases) {
        Clear_Imported_Sections();
        entry(1, "Blech", plateText(pad24("Blech"), c.tail));
        ASSERT_EQ(Write_QELM_File(), 1);
        const std::string text = readFile(comp("QELM.EIN"));
        const size_t end = text.rfind('\n', text.size() - 2);
        EXPECT_EQ(text.substr(end + 1), c.line) << c.tail;
        EXPECT_NE(text.find(" 1 /\n 1 1 2 1.000000 /\n -1\n"), std::string::npos);
    }
}

TEST_F(QelmExchangeTest, WrittenExchangeFileFeedsTheSectionConverter)
{
    ImportedSection *e = entry(1, "Blech", plateText(pad24("Blech")));
    MemberSection rec{};
    Init_Member_Section(&rec);
    Set_Imported_Member_Section(&rec, 5, 100, e);
    ASSERT_EQ(Write_QELM_File(), 1);
    ASSERT_EQ(Make_Member_Section_DWQB(&rec, 0.5, nullptr, 1), 1);
    EXPECT_NEAR(DWQB_Current_Section.values[DWQB_VAL_A], 20.0, 1e-9);  // 20 cm x 1 cm
    EXPECT_NEAR(DWQB_Current_Section.values[DWQB_VAL_I1], 20.0 * 20 * 20 / 12, 1e-6);
    Release_Member_Section(&rec);

    // A component folder that does not exist: the message and failure.
    KVTSetComponentPath(dir.file("missing/B001").c_str());
    testing::internal::CaptureStdout();
    EXPECT_EQ(Write_QELM_File(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[Meldung]\nDateieröffnungsfehler:\n\nDie Querschnittsdatei kann\n"
              "nicht erzeugt werden!\n");
}

// ---- Conversion file ---------------------------------------------------------------------------

TEST_F(QelmExchangeTest, ConversionFileIsExactAndReadsBack)
{
    entry(1, "Blech", plateText(pad24("Blech")));
    entry(2, "Rund", "\nOBJECT\n2 0 0\n\xAE" + pad24("Rund") + "\xAF\n");
    ASSERT_EQ(Write_Conversion_File(-1), 1);
    const std::string one = plateText(pad24("Blech")), two = "\nOBJECT\n2 0 0\n\xAE" + pad24("Rund") + "\xAF\n";
    const std::string golden = "ZEMRA-QELM-ConversionFile V.1\n"
                               "\n@SYNC1@\n1 " + std::to_string(one.size() + 1) + " \xAE" +
                               pad24("Blech") + "\xAF" + one + "\n" +
                               "\n@SYNC2@\n2 " + std::to_string(two.size() + 1) + " \xAE" +
                               pad24("Rund") + "\xAF" + two + "\n";
    EXPECT_EQ(readFile(comp(".GRQ")), golden);

    // Read back into an equal store; a member's entry survives the reload outside the store.
    MemberSection rec{};
    Init_Member_Section(&rec);
    Set_Imported_Member_Section(&rec, 5, 100, Imported_Section_At(1));
    ImportedSection *old1 = Imported_Section_At(1);
    ASSERT_EQ(Read_Conversion_File(-1), 2);
    ASSERT_EQ(Count_Imported_Sections(), 2);
    EXPECT_EQ(Compare_Imported_Sections(Imported_Section_At(1), old1), 0);
    EXPECT_EQ(Imported_Section_Type(Imported_Section_At(2)), 2);
    EXPECT_STREQ(Imported_Section_At(2)->text, two.c_str());
    EXPECT_EQ(Imported_Section_Position(rec.imported), 0);
    SectionDescription d{};
    ShapeDimensions dims{};
    char name[MEMBER_SECTION_PADDED_NAME];
    EXPECT_EQ(Get_Member_Section_At(&rec, 0, &d, &dims, name), 0);
    Release_Member_Section(&rec);  // frees the old entry

    // Variants carry their number; an empty store removes the file.
    ASSERT_EQ(Write_Conversion_File(2), 1);
    EXPECT_EQ(readFile(comp("2.GRQ")), golden);
    Clear_Imported_Sections();
    ASSERT_EQ(Write_Conversion_File(2), 1);
    EXPECT_FALSE(std::filesystem::exists(comp("2.GRQ")));
    EXPECT_TRUE(std::filesystem::exists(comp(".GRQ")));
}

TEST_F(QelmExchangeTest, DamagedConversionFileLoadsTheEntriesBeforeTheDamage)
{
    auto block = [](int k, const std::string &name, const std::string &text, int length = -1) {
        return "\n@SYNC" + std::to_string(k) + "@\n1 " +
               std::to_string(length == -1 ? int(text.size()) + 1 : length) + " \xAE" + name +
               "\xAF" + text + "\n";
    };
    const std::string ok1 = block(1, pad24("A"), "\nOBJECT\nA\n"), ok2 = block(2, pad24("B"), "\nB\n");
    const struct { std::string third; int loaded; } cases[] = {
        {block(3, std::string(23, 'C'), "\nC\n"), 2},       // a name of 23 characters
        {block(3, pad24("C"), "\nC\n", -5), 2},             // negative length
        {block(3, pad24("C"), "\nC\n", 100000), 2},         // longer than the rest
        {block(4, pad24("C"), "\nC\n"), 2},                 // no @SYNC3@
        {block(3, pad24("C"), "\nC\n"), 3},
    };
    for (const auto &c : cases) {
        dir.write("comp/B001.GRQ", "ZEMRA-QELM-ConversionFile V.1\n" + ok1 + ok2 + c.third);
        EXPECT_EQ(Read_Conversion_File(-1), c.loaded) << c.third;
        EXPECT_EQ(Count_Imported_Sections(), c.loaded);
        EXPECT_STREQ(Imported_Section_At(2)->text, "\nB\n");
    }
    std::filesystem::remove(comp(".GRQ"));
    EXPECT_EQ(Read_Conversion_File(-1), 0);
    EXPECT_EQ(Count_Imported_Sections(), 0);

    // A name holding a bracket byte is stored with a blank in its place, so that the file
    // still reads back whole.
    ASSERT_EQ(Rename_Imported_Section(entry(1, "X", "\nOBJECT\n1 0 0\n\xAE" + pad24("X") + "\xAF\n"),
                                      "X\xAFY"),
              1);
    entry(1, "B", "\nB\n");
    ASSERT_EQ(Write_Conversion_File(-1), 1);
    ASSERT_EQ(Read_Conversion_File(-1), 2);
    EXPECT_STREQ(Imported_Section_Name(Imported_Section_At(1)), pad24("X Y").c_str());
    EXPECT_STREQ(Imported_Section_At(1)->text, ("\nOBJECT\n1 0 0\n\xAE" + pad24("X Y") + "\xAF\n").c_str());
    Clear_Imported_Sections();

    // A failed write keeps the old file and says so (the o-umlaut of "können" as 0x94).
    entry(1, "A", "\nA\n");
    KVTSetComponentPath(dir.file("missing/B001").c_str());
    testing::internal::CaptureStdout();
    EXPECT_EQ(Write_Conversion_File(-1), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[Meldung]\nDateieröffnungsfehler:\nDie aus 7Q-QELM importierten\n"
              "Querschnitte können nicht\ngesichert werden!\n");
}

TEST_F(QelmExchangeTest, OtherConversionFilesAndPromotion)
{
    for (const char *f : {"B001.GRQ", "B0012.GRQ", "B00117.GRQ", "B001XXAL.GRQ", "B001.EIN",
                          "C0012.GRQ", "B0012.GRQX"})
        dir.write(std::string("comp/") + f, f);
    EXPECT_EQ(Delete_Other_Conversion_Files(), 2);
    for (const char *f : {"B001.GRQ", "B001XXAL.GRQ", "B001.EIN", "C0012.GRQ", "B0012.GRQX"})
        EXPECT_TRUE(std::filesystem::exists(dir.file(std::string("comp/") + f))) << f;
    EXPECT_FALSE(std::filesystem::exists(comp("2.GRQ")));
    EXPECT_FALSE(std::filesystem::exists(comp("17.GRQ")));

    dir.write("comp/B0013.GRQ", "drei");
    EXPECT_EQ(Promote_Conversion_File(3), 1);
    EXPECT_EQ(readFile(comp(".GRQ")), "drei");
    EXPECT_FALSE(std::filesystem::exists(comp("3.GRQ")));
    EXPECT_EQ(Promote_Conversion_File(4), 0);
    EXPECT_EQ(readFile(comp(".GRQ")), "drei");

    // The ending is a suffix of the component's names only.
    EXPECT_EQ(Set_Conversion_Ending(""), 0);
    EXPECT_EQ(Set_Conversion_Ending("/../x.GRQ"), 0);
    EXPECT_EQ(Set_Qelm_Export_File_Name("sub/XPRT.TMP"), 0);
    ASSERT_EQ(Set_Conversion_Ending(".QQ"), 1);
    entry(1, "A", "\nA\n");
    ASSERT_EQ(Write_Conversion_File(-1), 1);
    EXPECT_TRUE(std::filesystem::exists(comp(".QQ")));
}

// ---- Export files ------------------------------------------------------------------------------

TEST_F(QelmExchangeTest, ExportFileFromArraysIsExactAndReadsBack)
{
    const QELM_EXPORT_NODE nodes[2] = {{1, 0, 0}, {2, 0, 20.5}};
    const QELM_EXPORT_LINE lines[1] = {{7, 1, 2, 0, 1.0, 2.0, 0.25, 15, 30, {1, 2, 3, 4}}};
    const QELM_EXPORT_VALUES values = {3, {10, 20, 30}};
    const QELM_EXPORT_ARRAYS data = {"Steg", 0, 2, 1, nodes, lines, &values};
    ImportedSection *e = Write_Export_File_From_Arrays(&data);
    ASSERT_NE(e, nullptr);
    const std::string golden = "\nOBJECT\n1 1000 1001\n\xAE" + pad24("Steg") + "\xAF\n"
                               "\nNODES 2\n1 0 0\n2 0 20.5\n"
                               "\nLINES 1\n7 1 2 1.5\n"
                               "\nNEWLINES\n7 1 2 0 0 1 2 0.25 0 1 2 3 4 1 15 30 0\n -1\n"
                               "\nFEMVALUES\n3 10 20 30\n";
    EXPECT_EQ(readFile(comp("XPRT.TMP")), golden);
    EXPECT_EQ(Imported_Section_Type(e), 1);
    EXPECT_STREQ(Imported_Section_Name(e), pad24("Steg").c_str());
    EXPECT_STREQ(e->text, golden.c_str());
    EXPECT_EQ(e->length, int(golden.size()) + 1);
    EXPECT_EQ(Imported_Section_Position(e), 1);
    // The name on the line after the numbers is the one a renaming changes.
    ASSERT_EQ(Rename_Imported_Section(e, "Flansch"), 1);
    EXPECT_EQ(std::string(e->text).substr(0, 47), "\nOBJECT\n1 1000 1001\n\xAE" + pad24("Flansch") + "\xAF\n");
    ASSERT_EQ(Rename_Imported_Section(e, "Steg"), 1);

    // Read back through the exchange file with the full installation: the values reach it.
    installScript(true);
    Enable_Qelm_Options();
    ASSERT_EQ(Write_QELM_File(), 1);
    const std::string q = readFile(comp("QELM.EIN"));
    EXPECT_NE(q.find(" 1 /\n 0 7 1 2 1.000000 2.000000 0.250000 1.000000 2.000000 3.000000 "
                     "4.000000 0.261799 0.523599 /\n"
                     " 12 10.000000 20.000000 0.000000"),
              std::string::npos)
        << q;

    // Without a name of the request: the current object's basic name, else "QImport"; a name
    // longer than 24 characters is cut.
    const QELM_EXPORT_ARRAYS unnamed = {nullptr, 5, 2, 1, nodes, lines, nullptr};
    const std::string savedObject = CurOb_Component();
    Set_CurOb_Component(comp("").c_str());
    EXPECT_STREQ(Imported_Section_Name(Write_Export_File_From_Arrays(&unnamed)),
                 pad24("B001").c_str());
    EXPECT_EQ(readFile(comp("XPRT.TMP")).find("\nFEMVALUES"), std::string::npos);
    Set_CurOb_Component(nullptr);
    EXPECT_STREQ(Imported_Section_Name(Write_Export_File_From_Arrays(&unnamed)),
                 pad24("QImport").c_str());
    Set_CurOb_Component(savedObject.c_str());
    const QELM_EXPORT_ARRAYS longName = {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 5, 2, 1, nodes, lines, nullptr};
    EXPECT_STREQ(Imported_Section_Name(Write_Export_File_From_Arrays(&longName)),
                 "ABCDEFGHIJKLMNOPQRSTUVWX");
}

TEST_F(QelmExchangeTest, ShortExportFormAndRefusedRequests)
{
    QELM_EXPORT_LINES_REQUEST r{};
    r.name = "Kurz";
    r.number = 3;
    r.n_nodes = 2;
    r.n_lines = 1;
    r.node = [](int i, int *nr, double *y, double *z, void *) {
        *nr = i + 1, *y = 0, *z = 10.0 * i;
        return 1;
    };
    r.line = [](int, int *nr, int *a, int *b, double *t, void *) {
        *nr = 1, *a = 1, *b = 2, *t = 0.8;
        return 1;
    };
    ASSERT_NE(Write_Export_File_Lines(&r), nullptr);
    EXPECT_EQ(readFile(comp("XPRT.TMP")), "\nOBJECT\n1 2 3\n\xAE" + pad24("Kurz") +
                                              "\xAF\n\nNODES 2\n1 0 0\n2 0 10\n\nLINES 1\n1 1 2 0.8\n");

    // A failing callback keeps the previous export file; counts above 100 are refused.
    const std::string before = readFile(comp("XPRT.TMP"));
    r.line = [](int, int *, int *, int *, double *, void *) { return 0; };
    EXPECT_EQ(Write_Export_File_Lines(&r), nullptr);
    EXPECT_EQ(readFile(comp("XPRT.TMP")), before);
    r.n_nodes = 0;
    EXPECT_EQ(Write_Export_File_Lines(&r), nullptr);
    r.n_nodes = 101;
    testing::internal::CaptureStdout();
    EXPECT_EQ(Write_Export_File_Lines(&r), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[Meldung]\nEs sind zuviele Knoten im 7Q-QELM-Profil vorhanden.\n");
    EXPECT_EQ(Count_Imported_Sections(), 1);

    // An export file without OBJECT, or with a name not of 24 characters: the entry is empty.
    ImportedSection *e = entry(1, "X", "x");
    for (const std::string &text : {std::string("\nNODES 1\n"),
                                   "\nOBJECT\n1 0 0\n\xAE" + std::string(23, 'N') + "\xAF\n"}) {
        dir.write("comp/B001XPRT.TMP", text);
        EXPECT_EQ(Read_Export_File(e), 0);
        EXPECT_EQ(Imported_Section_Type(e), 0);
        EXPECT_EQ(e->length, 0);
        EXPECT_EQ(e->text, nullptr);
    }
}

// ---- 7Q-QELM -------------------------------------------------------------------------------------

TEST_F(QelmExchangeTest, MissingProgramShowsTheInstallationError)
{
    const std::string box = "[Meldung]\nINSTALLATIONSFEHLER ?\n" + [] {
        std::string rule;
        for (int i = 0; i < 21; ++i)
            rule += "\u2022";  // byte 0xDF in the glyph table of the message boxes
        return rule;
    }() + "\nDas Programm 7Q-QELM\nist nicht verfügbar.\n";
    ImportedSection *e = entry(1, "A", plateText(pad24("A")));
    testing::internal::CaptureStdout();
    EXPECT_EQ(Run_Qelm(1, e), nullptr);  // EXEC names a folder without the program
    EXPECT_EQ(testing::internal::GetCapturedStdout(), box);
    std::filesystem::create_directories(dir.file("exec/7Q-QELM"));
    chmod(dir.write("exec/7Q-QELM/Q", kScript).c_str(), 0644);  // present but not a program
    testing::internal::CaptureStdout();
    EXPECT_EQ(Run_Qelm(1, e), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), box);
    unsetenv("EXEC");
    testing::internal::CaptureStdout();
    EXPECT_EQ(Run_Qelm(1, nullptr), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), box);
    EXPECT_EQ(Count_Imported_Sections(), 1);
}

TEST_F(QelmExchangeTest, ProgramGetsItsArgumentsAndItsResultIsRead)
{
    installScript();
    const std::string given = plateText(pad24("Alt"));
    ImportedSection *e = entry(1, "Alt", given);
    testing::internal::CaptureStdout();
    // The program writes nothing: the given entry comes back as it was handed over.
    EXPECT_EQ(Run_Qelm(3, e), e);
    EXPECT_EQ(readFile(qelm("args.txt")),
              qelm("Q") + "\n3\n" + comp("XPRT.TMP") + "\n7Q-TRAV\n0\n");
    EXPECT_EQ(readFile(qelm("given.txt")), given);
    EXPECT_STREQ(e->text, given.c_str());

    // A new section from the program: a new entry without a given one, else the given entry.
    const std::string reply = "\nOBJECT\n2 0 0\n\xAE" + pad24("Neu") + "\xAF\nPOLYS 0\n";
    dir.write("exec/7Q-QELM/reply", reply);
    std::filesystem::remove(qelm("given.txt"));
    ImportedSection *n = Run_Qelm(1, nullptr);
    ASSERT_NE(n, nullptr);
    EXPECT_NE(n, e);
    EXPECT_FALSE(std::filesystem::exists(qelm("given.txt")));
    EXPECT_EQ(Imported_Section_Type(n), 2);
    EXPECT_STREQ(n->text, reply.c_str());
    EXPECT_EQ(Run_Qelm(2, e), e);  // type 1 does not match 2: nothing handed over
    EXPECT_FALSE(std::filesystem::exists(qelm("given.txt")));
    EXPECT_EQ(Imported_Section_Type(e), 2);
    EXPECT_STREQ(Imported_Section_Name(e), pad24("Neu").c_str());

    // No result from this run: the export file left by the run before is not taken for one.
    std::filesystem::remove(qelm("reply"));
    ASSERT_TRUE(std::filesystem::exists(comp("XPRT.TMP")));
    EXPECT_EQ(Run_Qelm(1, nullptr), nullptr);
    // Cancelled (the program removes the file it was given): the entry stays as it was.
    dir.write("exec/7Q-QELM/cancel", "");
    EXPECT_EQ(Run_Qelm(2, e), e);
    EXPECT_TRUE(std::filesystem::exists(qelm("given.txt")));
    EXPECT_STREQ(e->text, reply.c_str());
    std::filesystem::remove(qelm("cancel"));

    // The caller's name and the full installation reach the program as given.
    installScript(true);
    Enable_Qelm_Options();
    ASSERT_EQ(Set_Caller_Name("KOLPS; echo x"), 1);
    Run_Qelm(1, nullptr);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(readFile(qelm("args.txt")),
              qelm("Q") + "\n1\n" + comp("XPRT.TMP") + "\nKOLPS; echo x\n1\n");
    EXPECT_NE(output.find("[Meldung]\n    Warte auf\n    7Q-QELM\n \n"), std::string::npos);
    EXPECT_EQ(Count_Imported_Sections(), 2);  // e and n
}

// ---- Member sections around the store ----------------------------------------------------------

TEST_F(QelmExchangeTest, EditingAMemberSectionInTheProgram)
{
    MemberSection plain{}, a{}, b{};
    Init_Member_Section(&plain);
    EXPECT_EQ(Edit_Imported_Member_Section(&plain), 0);  // not an imported section
    EXPECT_EQ(Edit_Imported_Member_Section(nullptr), 0);

    ImportedSection *e = entry(1, "Alt", plateText(pad24("Alt")));
    Init_Member_Section(&a);
    Init_Member_Section(&b);
    Set_Imported_Member_Section(&a, 5, 100, e);
    Copy_Member_Section(&b, &a);
    ASSERT_EQ(e->references, 2);

    // Not installed: both keep their section, the store is unchanged.
    testing::internal::CaptureStdout();
    ASSERT_EQ(Edit_Imported_Member_Section(&a), 1);
    EXPECT_EQ(a.imported, e);
    EXPECT_EQ(Count_Imported_Sections(), 1);

    // Unchanged by the program: the copy merges back into the shared entry.
    installScript();
    ASSERT_EQ(Edit_Imported_Member_Section(&a), 1);
    EXPECT_EQ(a.imported, e);
    EXPECT_EQ(e->references, 2);
    EXPECT_EQ(Count_Imported_Sections(), 1);

    // An unreadable result: the member keeps its section.
    dir.write("exec/7Q-QELM/reply", "kein Export\n");
    ASSERT_EQ(Edit_Imported_Member_Section(&a), 1);
    EXPECT_EQ(a.imported, e);
    EXPECT_EQ(Count_Imported_Sections(), 1);

    // A changed section: a takes the new entry, b keeps the old one.
    dir.write("exec/7Q-QELM/reply", plateText(pad24("Neu")));
    ASSERT_EQ(Edit_Imported_Member_Section(&a), 1);
    testing::internal::GetCapturedStdout();
    ASSERT_NE(a.imported, e);
    EXPECT_EQ(b.imported, e);
    EXPECT_EQ(e->references, 1);
    EXPECT_EQ(a.imported->references, 1);
    EXPECT_STREQ(Imported_Section_Name(a.imported), pad24("Neu").c_str());
    EXPECT_EQ(Count_Imported_Sections(), 2);
    EXPECT_NE(readFile(comp("QELM.EIN")).find("#Q000002\n 1 0 /\n '" + pad24("Neu")),
              std::string::npos);

    // Saved, and loaded again: only what members refer to is kept.
    Release_Member_Section(&b);
    ASSERT_EQ(Save_Imported_Sections(), 1);
    EXPECT_EQ(Count_Imported_Sections(), 1);
    ASSERT_EQ(Load_Imported_Sections(), 1);
    ASSERT_EQ(Count_Imported_Sections(), 1);
    EXPECT_STREQ(Imported_Section_Name(Imported_Section_At(1)), pad24("Neu").c_str());
    EXPECT_EQ(Imported_Section_Position(a.imported), 0);  // the member's entry left the store
    EXPECT_NE(readFile(comp("QELM.EIN")).find("#Q000001\n 1 0 /\n '" + pad24("Neu")),
              std::string::npos);
    Release_Member_Section(&a);
}

} // namespace
