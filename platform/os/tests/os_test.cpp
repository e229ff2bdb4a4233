// Tests of the operating-system layer: paths, access, working directory, copy and removal,
// temporary names, environment and clock. The folder search and the numeric locale have files
// of their own.
#include "platform/os/files.h"
#include "platform/os/osenv.h"
#include "platform/os/paths.h"
#include "platform/os/stdiotable.h"
#include "testdata/support/tempdir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

std::string readAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeAll(const std::string &path, const std::string &text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

} // namespace

TEST(OsPaths, JoinUsesOneSlash)
{
    char buf[64];
    EXPECT_STREQ(osJoinPath(buf, sizeof buf, "/exec/7q-kolps", "solvex"), "/exec/7q-kolps/solvex");
    EXPECT_STREQ(osJoinPath(buf, sizeof buf, "/exec/", "solvex"), "/exec/solvex");
    EXPECT_STREQ(osJoinPath(buf, sizeof buf, "", "solvex"), "solvex");
    EXPECT_STREQ(osJoinPath(buf, sizeof buf, nullptr, "solvex"), "solvex");
    char small[8];
    EXPECT_EQ(osJoinPath(small, sizeof small, "/exec", "solvex"), nullptr);
    EXPECT_STREQ(osJoinPath(small, sizeof small, "/ab", "cd"), "/ab/cd");  // 6 + terminator
}

TEST(OsPaths, FileNamePart)
{
    EXPECT_STREQ(osFileNamePart("/a/b/B001.inp"), "B001.inp");
    EXPECT_STREQ(osFileNamePart("B001.inp"), "B001.inp");
    EXPECT_STREQ(osFileNamePart("/a/b/"), "");
    EXPECT_EQ(osFileNamePart(nullptr), nullptr);
}

TEST(OsPaths, FullPathResolvesStepsByText)
{
    char buf[4096];
    EXPECT_STREQ(osFullPath(buf, sizeof buf, "/a/./b//c/../d"), "/a/b/d");
    EXPECT_STREQ(osFullPath(buf, sizeof buf, "/../x"), "/x");
    EXPECT_STREQ(osFullPath(buf, sizeof buf, "/"), "/");
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    std::string expected = std::string(strcmp(cwd, "/") == 0 ? "" : cwd) + "/no/such/file.txt";
    EXPECT_EQ(std::string(osFullPath(buf, sizeof buf, "no/such/./file.txt")), expected);
    EXPECT_EQ(osFullPath(buf, sizeof buf, ""), nullptr);
    char small[4];
    EXPECT_EQ(osFullPath(small, sizeof small, "/abcdef"), nullptr);
}

TEST(OsPaths, AccessModes)
{
    TempDir dir;
    std::string file = dir.path() + "/f.txt";
    writeAll(file, "x");
    EXPECT_EQ(osAccess(file.c_str(), 0), 0);
    EXPECT_EQ(osAccess(file.c_str(), 4), 0);
    EXPECT_EQ(osAccess(file.c_str(), 6), 0);
    EXPECT_EQ(osAccess(file.c_str(), 1), -1);  // not a program
    chmod(file.c_str(), 0755);
    EXPECT_EQ(osAccess(file.c_str(), 1), 0);
    EXPECT_EQ(osAccess((dir.path() + "/missing").c_str(), 0), -1);
    EXPECT_EQ(osAccess(file.c_str(), 3), -1);
    EXPECT_EQ(osAccess(nullptr, 0), -1);
    EXPECT_EQ(osIsFile(file.c_str()), 1);
    EXPECT_EQ(osIsFile(dir.path().c_str()), 0);
    EXPECT_EQ(osIsDirectory(dir.path().c_str()), 1);
    EXPECT_EQ(osIsDirectory(file.c_str()), 0);
}

TEST(OsPaths, WorkingDirectory)
{
    TempDir dir;
    char old[4096];
    ASSERT_NE(osGetCwd(old, sizeof old), nullptr);
    ASSERT_EQ(osSetCwd(dir.path().c_str()), 1);
    char now[4096];
    ASSERT_NE(osGetCwd(now, sizeof now), nullptr);
    char real[4096];
    ASSERT_NE(realpath(dir.path().c_str(), real), nullptr);
    EXPECT_STREQ(now, real);
    EXPECT_EQ(osSetCwd((dir.path() + "/missing").c_str()), 0);
    EXPECT_EQ(osSetCwd(""), 0);
    char tiny[2];
    EXPECT_EQ(osGetCwd(tiny, sizeof tiny), nullptr);
    ASSERT_EQ(osSetCwd(old), 1);
}

TEST(OsFiles, CopyKeepsBytesAndHonoursTheFlag)
{
    TempDir dir;
    std::string a = dir.path() + "/a.bin", b = dir.path() + "/b.bin";
    std::string bytes("ab\0\xE1\r\n\xFF", 7);
    writeAll(a, bytes);
    ASSERT_EQ(KVTCopyFile(a.c_str(), b.c_str(), 1), 1);
    EXPECT_EQ(readAll(b), bytes);
    writeAll(b, "old");
    EXPECT_EQ(KVTCopyFile(a.c_str(), b.c_str(), 1), 0);  // exists: kept
    EXPECT_EQ(readAll(b), "old");
    EXPECT_EQ(KVTCopyFile(a.c_str(), b.c_str(), 0), 1);  // replaced
    EXPECT_EQ(readAll(b), bytes);
    EXPECT_EQ(KVTCopyFile(a.c_str(), a.c_str(), 0), 0);  // onto itself
    EXPECT_EQ(readAll(a), bytes);
    EXPECT_EQ(KVTCopyFile((dir.path() + "/missing").c_str(), b.c_str(), 0), 0);
    EXPECT_EQ(KVTCopyFile(dir.path().c_str(), b.c_str(), 0), 0);  // a folder
    EXPECT_EQ(KVTCopyFile(a.c_str(), (dir.path() + "/no/such/dir/c").c_str(), 0), 0);
    // No scratch file is left behind.
    int count = 0;
    for (const auto &e : std::filesystem::directory_iterator(dir.path())) {
        (void)e;
        ++count;
    }
    EXPECT_EQ(count, 2);
}

// The second name of a file: one file under both names, an old destination replaced only by it,
// and the old destination kept when there is nothing to link.
TEST(OsFiles, LinkGivesTheFileASecondName)
{
    TempDir dir;
    const std::string a = dir.path() + "/a.pvl", b = dir.path() + "/b.pvl";
    writeAll(a, "Liste");
    writeAll(b, "alt");
    ASSERT_EQ(osLinkOrCopyFile(a.c_str(), b.c_str()), 1);
    EXPECT_EQ(readAll(b), "Liste");
    struct stat sa, sb;
    ASSERT_EQ(stat(a.c_str(), &sa), 0);
    ASSERT_EQ(stat(b.c_str(), &sb), 0);
    EXPECT_EQ(sa.st_ino, sb.st_ino);
    EXPECT_EQ(sa.st_nlink, 2u);
    EXPECT_EQ(osLinkOrCopyFile(a.c_str(), b.c_str()), 1);  // already one file
    // A new list put in place of the first name leaves the second as it was.
    writeAll(dir.path() + "/neu.pvl", "Neue Liste");
    ASSERT_EQ(std::rename((dir.path() + "/neu.pvl").c_str(), a.c_str()), 0);
    EXPECT_EQ(readAll(b), "Liste");
    EXPECT_EQ(osLinkOrCopyFile((dir.path() + "/fehlt").c_str(), b.c_str()), 0);
    EXPECT_EQ(osLinkOrCopyFile(dir.path().c_str(), b.c_str()), 0);  // a folder
    EXPECT_EQ(osLinkOrCopyFile(a.c_str(), dir.path().c_str()), 0);  // onto a folder
    EXPECT_EQ(readAll(b), "Liste");
    int count = 0;
    for (const auto &e : std::filesystem::directory_iterator(dir.path())) {
        (void)e;
        ++count;
    }
    EXPECT_EQ(count, 2);  // no scratch name left
}

TEST(OsFiles, CopyKeepsPermissionBits)
{
    TempDir dir;
    std::string a = dir.path() + "/prog", b = dir.path() + "/prog2";
    writeAll(a, "#!/bin/sh\n");
    chmod(a.c_str(), 0750);
    ASSERT_EQ(KVTCopyFile(a.c_str(), b.c_str(), 0), 1);
    struct stat st;
    ASSERT_EQ(stat(b.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0750u);
}

TEST(OsFiles, RemoveFilesOnly)
{
    TempDir dir;
    std::string a = dir.path() + "/a.txt";
    writeAll(a, "x");
    EXPECT_EQ(KVTRemoveFile(a.c_str(), 0), 1);
    EXPECT_EQ(osAccess(a.c_str(), 0), -1);
    EXPECT_EQ(KVTRemoveFile(a.c_str(), 0), 0);
    EXPECT_EQ(KVTRemoveFile(dir.path().c_str(), 0), 0);
    EXPECT_EQ(osIsDirectory(dir.path().c_str()), 1);
    EXPECT_EQ(KVTRemoveFile(nullptr, 0), 0);
}

TEST(OsFiles, TempNamesAreUniqueAndTaken)
{
    TempDir dir;
    char a[512], b[512];
    ASSERT_NE(osTempFileName(a, sizeof a, dir.path().c_str(), "KVT"), nullptr);
    ASSERT_NE(osTempFileName(b, sizeof b, dir.path().c_str(), "KVT"), nullptr);
    EXPECT_STRNE(a, b);
    EXPECT_EQ(std::string(a).rfind(dir.path() + "/KVT", 0), 0u);
    EXPECT_EQ(osIsFile(a), 1);  // created empty
    EXPECT_EQ(readAll(a), "");
    char small[8];
    EXPECT_EQ(osTempFileName(small, sizeof small, dir.path().c_str(), "KVT"), nullptr);
    EXPECT_EQ(osTempFileName(a, sizeof a, (dir.path() + "/missing").c_str(), "KVT"), nullptr);
}

TEST(OsFiles, TempNamesDefaultToTheTempVariable)
{
    TempDir dir;
    std::string old = osGetEnv("TEMP") ? osGetEnv("TEMP") : "";
    ASSERT_EQ(osSetEnv("TEMP", dir.path().c_str()), 1);
    char a[512];
    ASSERT_NE(osTempFileName(a, sizeof a, nullptr, "x"), nullptr);
    EXPECT_EQ(std::string(a).rfind(dir.path() + "/x", 0), 0u);
    osSetEnv("TEMP", old.empty() ? nullptr : old.c_str());
}

TEST(OsFiles, MakeDirectories)
{
    TempDir dir;
    std::string deep = dir.path() + "/a/b/c";
    EXPECT_EQ(osMakeDirectories(deep.c_str()), 1);
    EXPECT_EQ(osIsDirectory(deep.c_str()), 1);
    EXPECT_EQ(osMakeDirectories(deep.c_str()), 1);
    writeAll(dir.path() + "/f", "x");
    EXPECT_EQ(osMakeDirectories((dir.path() + "/f/g").c_str()), 0);
}

TEST(OsEnv, EmptyCountsAsUnset)
{
    ASSERT_EQ(osSetEnv("KOLPS_OS_TEST_VAR", "wert"), 1);
    EXPECT_STREQ(osGetEnv("KOLPS_OS_TEST_VAR"), "wert");
    ASSERT_EQ(osSetEnv("KOLPS_OS_TEST_VAR", ""), 1);
    EXPECT_EQ(osGetEnv("KOLPS_OS_TEST_VAR"), nullptr);
    ASSERT_EQ(osSetEnv("KOLPS_OS_TEST_VAR", nullptr), 1);
    EXPECT_EQ(osGetEnv("KOLPS_OS_TEST_VAR"), nullptr);
    EXPECT_EQ(osSetEnv("A=B", "x"), 0);
    EXPECT_EQ(osSetEnv("", "x"), 0);
    EXPECT_EQ(osGetEnv(nullptr), nullptr);
}

TEST(OsClock, MonotonicMilliseconds)
{
    int64_t t0 = osMilliseconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    int64_t t1 = osMilliseconds();
    EXPECT_GE(t1 - t0, 29);
    EXPECT_LT(t1 - t0, 5000);
}

namespace {

int writeText(FILE *fp, void *context)
{
    return std::fputs(static_cast<const char *>(context), fp) >= 0;
}

int failAfterWriting(FILE *fp, void *)
{
    std::fputs("half", fp);
    return 0;
}

} // namespace

TEST(ReplaceFile, WholeOrNothing)
{
    TempDir dir;
    const std::string path = dir.file("annex.NAD");
    ASSERT_EQ(osReplaceFile(path.c_str(), writeText, const_cast<char *>("old\n")), 1);
    EXPECT_EQ(readAll(path), "old\n");
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);

    // A writer that fails leaves the old file and no temporary behind.
    EXPECT_EQ(osReplaceFile(path.c_str(), failAfterWriting, nullptr), 0);
    EXPECT_EQ(readAll(path), "old\n");
    // A replacement keeps the permission bits of the file it replaces.
    ASSERT_EQ(osReplaceFile(path.c_str(), writeText, const_cast<char *>("new\n")), 1);
    EXPECT_EQ(readAll(path), "new\n");
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
    // A missing folder: nothing can be written.
    EXPECT_EQ(osReplaceFile(dir.file("no/such.NAD").c_str(), writeText, const_cast<char *>("x")), 0);
    EXPECT_EQ(osReplaceFile(nullptr, writeText, nullptr), 0);
}

TEST(StdioTable, SprintfEntryIsBounded)
{
    const KVT_STDIO_TABLE *table = osStdioTable();
    ASSERT_EQ(table->count, KVT_STDIO_COUNT);
    char small[16];
    EXPECT_EQ(table->sprintf(small, "%d-%s", 7, "x"), 3);
    EXPECT_STREQ(small, "7-x");

    // A text longer than the cap stops at KVT_SPRINTF_MAX - 1 characters: the bytes after the
    // cap are never touched.
    std::string buffer(KVT_SPRINTF_MAX + 64, '#');
    const std::string longText(1000, 'a');
    EXPECT_EQ(table->sprintf(&buffer[0], "%s", longText.c_str()), KVT_SPRINTF_MAX - 1);
    EXPECT_EQ(std::strlen(buffer.c_str()), size_t(KVT_SPRINTF_MAX - 1));
    EXPECT_EQ(buffer.substr(KVT_SPRINTF_MAX), std::string(64, '#'));

    // The other entries are the C library's.
    int n = 0;
    char word[8];
    EXPECT_EQ(table->sscanf("12 Wand", "%d %7s", &n, word), 2);
    EXPECT_EQ(n, 12);
}

TEST(TestSupport, TempDirLiesInTmpdirAndFailsLoudly)
{
    TempDir outer;
    const char *saved = std::getenv("TMPDIR");
    const std::string previous = saved != nullptr ? saved : "";
    setenv("TMPDIR", outer.path().c_str(), 1);
    std::string inner;
    {
        TempDir dir("probe");
        inner = dir.path();
        EXPECT_EQ(inner.rfind(outer.path() + "/probe-", 0), 0u) << inner;
        EXPECT_TRUE(std::filesystem::is_directory(inner));
    }
    EXPECT_FALSE(std::filesystem::exists(inner));
    // A folder that cannot be made is an error, never a silent empty path.
    setenv("TMPDIR", outer.file("missing").c_str(), 1);
    EXPECT_THROW(TempDir("probe"), std::runtime_error);
    if (saved != nullptr)
        setenv("TMPDIR", previous.c_str(), 1);
    else
        unsetenv("TMPDIR");
}
