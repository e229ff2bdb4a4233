// Component path and files, temporary-file slots and the start-up glue, each in a scratch
// folder of its own.
#include "kvtlib/kvtfile.h"

#include "platform/orvowin/environment.h"
#include "platform/os/osenv.h"
#include "platform/os/paths.h"
#include "platform/os/stdiotable.h"

#include "testdata/support/tempdir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        temp = std::make_unique<TempDir>("kvtfile_test");
        folder = temp->path();
        char cwd[1024];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        startCwd = cwd;
    }
    void TearDown() override
    {
        ASSERT_EQ(chdir(startCwd.c_str()), 0);
        temp.reset();
        KVTSetComponentPath(nullptr);
    }

    void touch(const std::string &name) const
    {
        FILE *fp = std::fopen((folder + "/" + name).c_str(), "w");
        ASSERT_NE(fp, nullptr);
        std::fputs("x\n", fp);
        std::fclose(fp);
    }
    bool exists(const std::string &name) const
    {
        return access((folder + "/" + name).c_str(), F_OK) == 0;
    }

    std::unique_ptr<TempDir> temp;
    std::string folder;
    std::string startCwd;
};

std::string cwd()
{
    char buf[1024];
    return getcwd(buf, sizeof buf) ? buf : "";
}

TEST(ComponentPath, FolderDerivation)
{
    struct Case {
        const char *identifier;
        std::string folder;
    };
    const Case cases[] = {
        {"/home/ing/projekt/B001", "/home/ing/projekt"},
        {"/B001", "/"},
        {"C:name", "C:"},
        {"B001", cwd()},
        {nullptr, cwd()},
    };
    for (const Case &c : cases) {
        KVTSetComponentPath(c.identifier);
        EXPECT_EQ(KVTComponentDir(), c.folder) << (c.identifier ? c.identifier : "null");
        EXPECT_STREQ(KVTComponentPath(), c.identifier ? c.identifier : "");
    }
}

TEST(ComponentPath, OverlongIdentifierMakesEveryNameTooLong)
{
    const std::string id = "/tmp/" + std::string(295, 'p');
    EXPECT_EQ(std::strlen(KVTSetComponentPath(id.c_str())), 260u);
    EXPECT_EQ(std::string(KVTComponentPath()), id.substr(0, 260));
    EXPECT_STREQ(KVTComponentFile(""), KVTComponentPath());
    EXPECT_EQ(KVTComponentFile("x"), nullptr);
    EXPECT_EQ(KVTRemoveComponentFiles("*.png"), -1);
    EXPECT_EQ(KVTOpenComponentFile("x", "w"), nullptr);
    EXPECT_EQ(KVTComponentFileExists("x"), 0);
    EXPECT_EQ(KVTRemoveComponentFile("x"), 1);
    EXPECT_EQ(KVTCopyComponentFile("", "x", 0), 0);
    EXPECT_EQ(KVTRenameComponentFile("", "x"), 0);
    KVTSetComponentPath(nullptr);
}

TEST(ComponentPath, FileNameIntoCallersBuffer)
{
    KVTSetComponentPath("/d/B001");
    char buf[10];
    std::memset(buf, '#', sizeof buf);
    // "/d/B001.png" has 11 characters: 9 fit, and the result says it was cut.
    EXPECT_EQ(KVTComponentFileName(buf, ".png", 10), nullptr);
    EXPECT_STREQ(buf, "/d/B001.p");
    // A 12-character result in room for 10: null, and its first 9 characters.
    EXPECT_EQ(KVTComponentFileName(buf, "X.png", 10), nullptr);
    EXPECT_STREQ(buf, "/d/B001X.");
    char big[32];
    EXPECT_EQ(KVTComponentFileName(big, "XXAL.EIN", sizeof big), big);
    EXPECT_STREQ(big, "/d/B001XXAL.EIN");
    EXPECT_EQ(KVTComponentFileName(big, nullptr, sizeof big), big);
    EXPECT_STREQ(big, "/d/B001");
    EXPECT_EQ(KVTComponentFileName(nullptr, "x", 10), nullptr);
    EXPECT_EQ(KVTComponentFileName(big, "x", 0), nullptr);
    KVTSetComponentPath(nullptr);
}

TEST_F(ScratchFolder, OpenCopyRenameRemove)
{
    KVTSetComponentPath((folder + "/B001").c_str());
    EXPECT_EQ(KVTComponentDir(), folder);
    EXPECT_EQ(std::string(KVTComponentFile("XXAL.EIN")), folder + "/B001XXAL.EIN");

    FILE *fp = KVTOpenComponentFile("XXAL.EIN", "w");
    ASSERT_NE(fp, nullptr);
    std::fputs("EINWIRK-2003\n", fp);
    std::fclose(fp);
    EXPECT_EQ(KVTComponentFileExists("XXAL.EIN"), 1);
    EXPECT_EQ(KVTComponentFileExists("XXAL.BAK"), 0);
    EXPECT_EQ(KVTCopyComponentFile("XXAL.EIN", "XXAL.BAK", 0), 1);
    EXPECT_EQ(KVTCopyComponentFile("XXAL.EIN", "XXAL.BAK", 1), 0); // kept, not overwritten
    EXPECT_EQ(KVTRenameComponentFile("XXAL.BAK", "XXAL.OLD"), 1);
    EXPECT_TRUE(exists("B001XXAL.OLD"));
    EXPECT_FALSE(exists("B001XXAL.BAK"));
    EXPECT_EQ(KVTRenameComponentFile("XXAL.BAK", "XXAL.NEW"), 0);
    EXPECT_EQ(KVTRemoveComponentFile("XXAL.OLD"), 0);
    EXPECT_EQ(KVTRemoveComponentFile("XXAL.OLD"), 1);
    EXPECT_EQ(KVTOpenComponentFile("MISSING", "r"), nullptr);
}

TEST_F(ScratchFolder, WildcardRemovalTakesOnlyTheComponentsFiles)
{
    for (const char *name : {"B001_1.png", "B001_2.png", "B001.PNG", "B001.txt", "B002_1.png"})
        touch(name);
    KVTSetComponentPath((folder + "/B001").c_str());
    EXPECT_EQ(KVTRemoveComponentFiles("*.png"), 3); // names match without regard to case
    EXPECT_FALSE(exists("B001_1.png"));
    EXPECT_FALSE(exists("B001.PNG"));
    EXPECT_TRUE(exists("B001.txt"));
    EXPECT_TRUE(exists("B002_1.png"));
    EXPECT_EQ(KVTRemoveComponentFiles("*.png"), 0);
}

TEST_F(ScratchFolder, TemporaryFileSlots)
{
    const char *oldTemp = KVTGetEnv("TEMP");
    const std::string savedTemp = oldTemp ? oldTemp : "";
    osSetEnv("TEMP", folder.c_str());

    char name[KVT_PATH_MAX];
    ASSERT_EQ(KVTTempFileName(name), name);
    EXPECT_EQ(std::string(name).rfind(folder + "/KVT", 0), 0u) << name;
    EXPECT_NE(access(name, F_OK), 0); // only the name is reserved

    FILE *open[KVT_TEMP_SLOTS];
    for (FILE *&fp : open) {
        fp = KVTOpenTempFile("w+");
        ASSERT_NE(fp, nullptr);
    }
    EXPECT_EQ(KVTOpenTempFile("w+"), nullptr);

    // A stream that was not opened here is neither closed nor freed.
    FILE *foreign = std::tmpfile();
    EXPECT_EQ(KVTCloseTempFile(foreign), 0);
    EXPECT_GE(std::fputs("still open", foreign), 0);
    std::fclose(foreign);
    EXPECT_EQ(KVTCloseTempFile(nullptr), 0);

    // Closing frees the slot and deletes the file; the next open takes the slot.
    EXPECT_EQ(KVTCloseTempFile(open[2]), 1);
    open[2] = KVTOpenTempFile("w+");
    EXPECT_NE(open[2], nullptr);
    EXPECT_EQ(KVTOpenTempFile("w+"), nullptr);
    for (FILE *fp : open)
        EXPECT_EQ(KVTCloseTempFile(fp), 1);
    // Every temporary file is gone again.
    EXPECT_EQ(std::system(("test -z \"$(ls -A '" + folder + "')\"").c_str()), 0);

    osSetEnv("TEMP", savedTemp.empty() ? nullptr : savedTemp.c_str());
}

TEST_F(ScratchFolder, CheckCwdFollowsTheEnvironment)
{
    using ::testing::internal::CaptureStdout;
    using ::testing::internal::GetCapturedStdout;

    osSetEnv("_KVT_CWD_", nullptr);
    const std::string before = cwd();
    CaptureStdout();
    KVTCheckCWD();
    EXPECT_EQ(GetCapturedStdout(), "");
    EXPECT_EQ(cwd(), before);

    osSetEnv("_KVT_CWD_", folder.c_str());
    KVTCheckCWD();
    EXPECT_EQ(cwd(), folder);

    const std::string missing = folder + "/fehlt";
    osSetEnv("_KVT_CWD_", missing.c_str());
    CaptureStdout();
    KVTCheckCWD();
    EXPECT_EQ(GetCapturedStdout(), "KVTCheckCWD: Fehler beim Setzen des CWD=" + missing + "\n");
    EXPECT_EQ(cwd(), folder);
    osSetEnv("_KVT_CWD_", nullptr);
}

TEST_F(ScratchFolder, StartupHandsTheStreamTableToTheLibrary)
{
    osSetEnv("_KVT_CWD_", nullptr);
    SetKVTDllDirectory("/somewhere");
    KVT_STDIO_TABLE other = *osStdioTable();
    KVTSetStdioFctPtr(&other);
    initPlatformGlue();
    EXPECT_EQ(KVTDllDirectory(), nullptr);
    ASSERT_EQ(KVT_STDIO_FCT, osStdioTable());
    EXPECT_EQ(KVT_STDIO_FCT->count, 18);

    // The table's functions work on the program's streams.
    const std::string path = folder + "/table.txt";
    FILE *fp = KVT_STDIO_FCT->fopen(path.c_str(), "w+");
    ASSERT_NE(fp, nullptr);
    KVT_STDIO_FCT->fprintf(fp, "%d %s\n", 42, "Wand");
    KVT_STDIO_FCT->fseek(fp, 0, SEEK_SET);
    int n = 0;
    char word[8];
    EXPECT_EQ(KVT_STDIO_FCT->fscanf(fp, "%d %7s", &n, word), 2);
    EXPECT_EQ(n, 42);
    EXPECT_STREQ(word, "Wand");
    EXPECT_EQ(KVT_STDIO_FCT->fclose(fp), 0);
    char out[16];
    KVT_STDIO_FCT->sprintf(out, "%03d", 7);
    EXPECT_STREQ(out, "007");
    KVTSetStdioFctPtr(nullptr);
}

} // namespace
