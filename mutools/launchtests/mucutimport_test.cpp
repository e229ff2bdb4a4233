// Cut-force import against stand-ins of Partpick, Forcepik and 7za: both result formats, the
// question for the same component, archived components, and damaged result files.
#include "mutools/mucutimport.h"
#include "mutools/launchtests/stand_ins.h"

#include "kvtlib/kvtexport.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/process.h"

#include <QString>

#include <cstring>

namespace {

const char kForcepikTitle[] = "KVT - Schnittgrößenauswahl";

// Runs each import against a scripted Forcepik in a temporary folder. A test prepares the result
// file with nextResult, calls the import and checks what the Cut_ functions hand out.
class CutImport : public AuxFolders {
protected:
    void SetUp() override
    {
        AuxFolders::SetUp();
        // Forcepik hands over the prepared result and keeps a copy of the export file it got.
        standIn("Forcepik", kForcepikTitle,
                "cp \"$1\" \"$TEMP/seen.EX2\" 2>/dev/null; "
                "cp \"$TEMP/next.res\" \"$TEMP/Forcepik.res\" 2>/dev/null");
        component = Picked_Component{};
        std::strcpy(component.name, "Decke");
        // The path has no extension; the export file next to it is B1.EX2, and the import is
        // expected to pass that name on.
        std::snprintf(component.path, sizeof component.path, "%s/B1", temp.path().c_str());
        writeFile(temp.file("B1.EX2"), "export B1");
    }
    void TearDown() override
    {
        // Drops the loaded results, so that no test sees those of the one before it.
        Free_Cut_Import();
        AuxFolders::TearDown();
    }
    void nextResult(const std::string &bytes) { writeFile(temp.file("next.res"), bytes); }

    Picked_Component component;
};

// Two results of three values each: a line of values, then a line with number, value and two texts
// between the bytes AE and AF. The literals are split where a, b or c would otherwise extend the
// hex escape.
const std::string kSingle = "V:1\n2 3\n 1.5 2.5 3.5\n 7 0.25 \xAE" "a\xAF \xAE\xAF\n"
                            " 4 5 6\n 8 0.5 \xAE" "b\xAF \xAE" "c\xAF\n";

TEST_F(CutImport, SingleFormatWithoutInfo)
{
    nextResult(kSingle);
    ASSERT_EQ(Import_BeamCutResults0(&component, 1, 2, 3, 4), 2);
    EXPECT_EQ(arguments("Forcepik"),
              (std::vector<std::string>{temp.file("B1.EX2"), "1", "2", "3", "4"}));
    EXPECT_EQ(readFile(temp.file("seen.EX2")), "export B1");
    EXPECT_EQ(Cut_Result_Number(0), 7);
    EXPECT_DOUBLE_EQ(Cut_Result_Value(1), 0.5);
    EXPECT_STREQ(Cut_Result_Text1(0), "a");
    EXPECT_EQ(Cut_Result_Text2(0), nullptr); // length 0: no text
    EXPECT_STREQ(Cut_Result_Text2(1), "c");
    // These texts come from the Info section, which this file does not have.
    for (auto text : {Cut_Result_Text3, Cut_Result_Text4, Cut_Result_Text5, Cut_Result_Text6,
                      Cut_Result_Text7})
        EXPECT_EQ(text(0), nullptr);
    // One element more than the file has values: the fourth must keep its -1, which shows that no
    // more than three are written.
    float values[4] = {-1, -1, -1, -1};
    ASSERT_EQ(Cut_Result_Values(1, values), 1);
    EXPECT_EQ(values[0], 4.0f);
    EXPECT_EQ(values[2], 6.0f);
    EXPECT_EQ(values[3], -1.0f);
    // Index 2 is one past the last result, so the call must report 0 and leave the array alone.
    float untouched[3] = {-1, -1, -1};
    EXPECT_EQ(Cut_Result_Values(2, untouched), 0);
    EXPECT_EQ(untouched[0], -1.0f);
    EXPECT_EQ(Cut_Result_Number(-1), 0);
    EXPECT_STREQ(Cut_Component_Path(), component.path);
}

TEST_F(CutImport, InfoSection)
{
    std::string info;
    // Five texts, t3 to t7, for each of the two results.
    for (int r = 0; r < 2; ++r)
        for (int k = 3; k <= 7; ++k)
            info += "\xAEt" + std::to_string(k) + "\xAF ";
    nextResult(kSingle + "2 Info\n" + info);
    ASSERT_EQ(Import_BeamCutResults0(&component, 0, 0, 0, 0), 2);
    EXPECT_STREQ(Cut_Result_Text3(1), "t3");
    EXPECT_STREQ(Cut_Result_Text7(1), "t7");

    // The count 3 does not match the two results: the info texts are dropped, but the results
    // themselves still load.
    nextResult(kSingle + "3 Info\n" + info);
    ASSERT_EQ(Import_BeamCutResults0(&component, 0, 0, 0, 0), 2);
    EXPECT_EQ(Cut_Result_Text3(0), nullptr);
}

// On a busy machine the program may tell its window only after the launcher's polls for it
// (3 s): the import still waits for the program's end and reads its result, and no window is
// left open for the next start.
TEST_F(CutImport, ProgramThatShowsItsWindowLate)
{
    standIn("Forcepik", "",
            "sleep 3.5; printf '%s\\n' '" + std::string(kForcepikTitle)
                + "' >> \"$KVT_WINDOW_REGISTRY/$$\"; "
                  "cp \"$TEMP/next.res\" \"$TEMP/Forcepik.res\"");
    nextResult(kSingle);
    ASSERT_EQ(Import_BeamCutResults0(&component, 0, 0, 0, 0), 2);
    EXPECT_STREQ(Cut_Result_Text1(0), "a");
    // The title is given here with one byte for each special letter, which makes 26 bytes. The
    // result 0 means that no such window is left.
    EXPECT_EQ(FindKVTWindow("KVT - Schnittgr\xF6\xDF" "enauswahl", 26), 0);
}

// Builds a file with the given number of objects, whose IDs count up from 100. The results part is
// fixed at two rows of 12 values for two objects, value v of row r being r * 100 + v.
std::string multiResult(int objects)
{
    std::string text = "MULTICUT 4\n" + std::to_string(objects) + "\n";
    for (int k = 0; k < objects; ++k)
        text += "\n0x3 " + std::to_string(k + 1) + " \xAE\xAF " + std::to_string(100 + k)
                + " 0\n0\n0 0 0\n";
    text += "RESULTS\n1 1\n";
    for (int r = 0; r < 2; ++r) {
        for (int v = 0; v < 12; ++v)
            text += " " + std::to_string(r * 100 + v);
        text += "\n " + std::to_string(r + 1) + " 1.0 \xAEx\xAF \xAEy\xAF\n";
    }
    return text;
}

TEST_F(CutImport, MultiObjectFormat)
{
    const char *texts[] = {"Stab 1", "Stab 2"};
    nextResult(multiResult(2));
    ASSERT_EQ(Import_BeamCutMultiResults0(&component, 1, 2, 3, 4, 2, texts), 2);
    // Three more than the five arguments of a single-format import.
    EXPECT_EQ(arguments("Forcepik").size(), 8u);
    ASSERT_NE(Cut_Export_Object(1), nullptr);
    EXPECT_EQ(Cut_Export_Object(1)->head.ID, 101);
    EXPECT_EQ(Cut_Object_Result_Count(0), 1);
    float values[12];
    ASSERT_EQ(Cut_Result_Values(1, values), 1);
    // Last value of the second row: 1 * 100 + 11.
    EXPECT_EQ(values[11], 111.0f);

    // The next import frees the objects: a single-format import hands out none.
    nextResult(kSingle);
    ASSERT_EQ(Import_BeamCutResults0(&component, 0, 0, 0, 0), 2);
    EXPECT_EQ(Cut_Export_Object(0), nullptr);

    // The number of objects must match the number of texts; otherwise the import fails and hands
    // out no objects.
    nextResult(multiResult(1)); // one object for two texts
    EXPECT_EQ(Import_BeamCutMultiResults0(&component, 1, 2, 3, 4, 2, texts), 0);
    EXPECT_EQ(Cut_Export_Object(0), nullptr);

    // The array holds only two texts, so a count of 11 has to be refused before the texts are
    // read.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Import_BeamCutMultiResults0(&component, 1, 2, 3, 4, 11, texts), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Import_BeamCutMultiResults0: n=11 ? to much :-(\n");
}

TEST_F(CutImport, SameComponentQuestion)
{
    // This import makes the component the previous one, which the question below refers to.
    nextResult(kSingle);
    ASSERT_EQ(Import_BeamCutResults0(&component, 0, 0, 0, 0), 2);
    QString asked;
    // Answers the box with 1, so the same component is imported again without Partpick, and keeps
    // its text for the check.
    kvt::scriptAction([&](QWidget *box) {
        asked = kvt::messageText(box);
        return 1;
    });
    EXPECT_EQ(Import_BeamCutResults(0, 0, 0, 0), 2);
    EXPECT_EQ(asked, "Gleiches Bauteil\n(Decke)\nwie zuvor?");

    standIn("Partpick", "KVT - Bauteilauswahl", ""); // cancelled: no result file
    // Answering 0 leads on to Partpick. As that leaves no result file, the import returns 0 and
    // the earlier results are gone too.
    KVTScriptAnswer(0);
    EXPECT_EQ(Import_BeamCutResults(0, 0, 0, 0), 0);
    EXPECT_EQ(arguments("Partpick"), (std::vector<std::string>{"3"}));
    EXPECT_EQ(Cut_Result_Number(0), 0);
}

TEST_F(CutImport, ArchivedComponent)
{
    // Writes a file named by the third argument into the folder given by the fourth, after
    // removing its -o prefix.
    standIn("7za", "", "printf 'aus dem Archiv' > \"${4#-o}/$3\"", "0");
    component.archived = 1;
    std::snprintf(component.archive, sizeof component.archive, "%s/arch.7z", temp.path().c_str());
    writeFile(component.archive, "7z");
    nextResult(kSingle);
    ASSERT_EQ(Import_BeamCutResults0(&component, 0, 0, 0, 0), 2);
    EXPECT_EQ(arguments("Forcepik")[0], temp.file("AAAA.EX2"));
    EXPECT_EQ(readFile(temp.file("seen.EX2")), "aus dem Archiv");
    // The unpacked export file is temporary and must be gone after the import.
    EXPECT_FALSE(fileExists(temp.file("AAAA.EX2")));

    // A failing unpacker must make the import return 0, although a usable result file is still
    // prepared.
    standIn("7za", "", "exit 2", "0");
    EXPECT_EQ(Import_BeamCutResults0(&component, 0, 0, 0, 0), 0);
}

TEST_F(CutImport, TruncatedResultFilesLoadNothing)
{
    const char *texts[] = {"a", "b"};
    std::string multi = multiResult(2);
    // The cuts fall in the first word, in the head of the first object, halfway, and just before
    // the two texts of the last result.
    for (size_t length : {size_t(0), size_t(5), size_t(20), multi.size() / 2, multi.size() - 8}) {
        nextResult(multi.substr(0, length));
        EXPECT_EQ(Import_BeamCutMultiResults0(&component, 0, 0, 0, 0, 2, texts), 0) << length;
        EXPECT_EQ(Cut_Export_Object(0), nullptr);
    }
    // Length 12 ends after the first value, 1.5. Leaving off 15 bytes removes exactly the last
    // line, so the second result has values but no number or texts.
    for (size_t length : {size_t(3), size_t(12), kSingle.size() - 15}) {
        nextResult(kSingle.substr(0, length));
        EXPECT_EQ(Import_BeamCutResults0(&component, 0, 0, 0, 0), 0) << length;
        EXPECT_EQ(Cut_Result_Text1(0), nullptr);
    }
    // Random damage: any result, but never a crash or a leak.
    unsigned seed = 99;
    // The fixed seed makes every run damage the same bytes. Even rounds use the single format, odd
    // rounds the multi-object one, with up to five bytes replaced in each.
    for (int round = 0; round < 6; ++round) {
        std::string damaged = round % 2 ? multi : kSingle;
        for (int k = 0; k < 5; ++k) {
            seed = seed * 1103515245u + 12345u;
            // Position and new byte come from different bits of the same number; the remainder
            // keeps the position inside the text.
            damaged[(seed >> 8) % damaged.size()] = static_cast<char>(seed >> 24);
        }
        nextResult(damaged);
        if (round % 2)
            Import_BeamCutMultiResults0(&component, 0, 0, 0, 0, 2, texts);
        else
            Import_BeamCutResults0(&component, 0, 0, 0, 0);
    }
    unsetenv("TEMP");
    EXPECT_EQ(Import_BeamCutResults0(&component, 0, 0, 0, 0), 0);
}

} // namespace
