// Folder search with wildcards: DOSFindFirstFile / DOSFindNext / DOSFindClose and
// DOSFindFirstDirectory.
#include "platform/os/find.h"
#include "testdata/support/tempdir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

void touch(const std::string &path, const std::string &content = "")
{
    std::ofstream(path, std::ios::binary) << content;
}

std::vector<std::string> findAll(const std::string &pattern, bool folders = false)
{
    std::vector<std::string> names;
    DOS_FIND_DATA f;
    int rc = folders ? DOSFindFirstDirectory(pattern.c_str(), &f)
                     : DOSFindFirstFile(pattern.c_str(), &f);
    for (; rc == 0; rc = DOSFindNext(&f))
        names.push_back(f.name);
    DOSFindClose(&f);
    return names;
}

} // namespace

TEST(DosFind, EnumeratesB001PngAndNothingElse)
{
    TempDir dir;
    const std::string d = dir.path() + "/";
    for (const char *n : {"B001.png", "B001_02.png", "B001x.PNG", "B001a.png.bak", "B002.png",
                          "B001.pn", "xB001.png", "B00.png", "B001_02.jpg"})
        touch(d + n, "12345");
    mkdir((d + "B001dir.png").c_str(), 0755);  // a folder is not a file

    std::vector<std::string> found = findAll(d + "B001*.png");
    // Windows ignored the case of letters; B001x.PNG matches as it did there.
    EXPECT_EQ(found, (std::vector<std::string>{"B001.png", "B001_02.png", "B001x.PNG"}));
}

TEST(DosFind, DeliversSizeAndKind)
{
    TempDir dir;
    touch(dir.path() + "/B001.png", "12345");
    DOS_FIND_DATA f;
    ASSERT_EQ(DOSFindFirstFile((dir.path() + "/B001*.png").c_str(), &f), 0);
    EXPECT_STREQ(f.name, "B001.png");
    EXPECT_EQ(f.kind, DOS_FIND_FILE);
    EXPECT_EQ(f.size, 5);
    EXPECT_EQ(DOSFindNext(&f), 1);
    EXPECT_EQ(DOSFindNext(&f), 1);
    DOSFindClose(&f);
    DOSFindClose(&f);  // twice is harmless
    EXPECT_EQ(DOSFindNext(&f), -1);
}

TEST(DosFind, NothingFoundClosesTheSearch)
{
    TempDir dir;
    DOS_FIND_DATA f;
    EXPECT_EQ(DOSFindFirstFile((dir.path() + "/*.png").c_str(), &f), 1);
    EXPECT_EQ(f.search, nullptr);
    DOSFindClose(&f);
    EXPECT_EQ(DOSFindFirstFile((dir.path() + "/missing/*.png").c_str(), &f), 1);
    EXPECT_EQ(DOSFindFirstFile(nullptr, &f), -1);
    EXPECT_EQ(DOSFindFirstFile("*", nullptr), -1);
}

TEST(DosFind, QuestionMarkIsExactlyOneCharacter)
{
    TempDir dir;
    for (const char *n : {"A1.DEF", "A12.DEF", "A.DEF"})
        touch(dir.path() + "/" + n);
    EXPECT_EQ(findAll(dir.path() + "/A?.DEF"), (std::vector<std::string>{"A1.DEF"}));
    EXPECT_EQ(findAll(dir.path() + "/A??.DEF"), (std::vector<std::string>{"A12.DEF"}));
}

TEST(DosFind, StarDotStarTakesEveryName)
{
    TempDir dir;
    for (const char *n : {"noext", "a.b", ".hidden"})
        touch(dir.path() + "/" + n);
    EXPECT_EQ(findAll(dir.path() + "/*.*"),
              (std::vector<std::string>{".hidden", "a.b", "noext"}));
    EXPECT_EQ(findAll(dir.path() + "/*"),
              (std::vector<std::string>{".hidden", "a.b", "noext"}));
}

TEST(DosFind, DirectoriesOnly)
{
    TempDir dir;
    mkdir((dir.path() + "/7q-kolps").c_str(), 0755);
    mkdir((dir.path() + "/7q-tqv90").c_str(), 0755);
    touch(dir.path() + "/file");
    EXPECT_EQ(findAll(dir.path() + "/*.*", true),
              (std::vector<std::string>{"7q-kolps", "7q-tqv90"}));
    EXPECT_EQ(findAll(dir.path() + "/*.*"), (std::vector<std::string>{"file"}));
}

TEST(DosFind, WildcardRule)
{
    EXPECT_EQ(DOSWildcardMatch("APP*.DEF", "app0106.def"), 1);
    EXPECT_EQ(DOSWildcardMatch("APP*.DEF", "APP0106.DEFX"), 0);
    EXPECT_EQ(DOSWildcardMatch("*a*b*c", "xxaxxbxxcc"), 1);
    EXPECT_EQ(DOSWildcardMatch("*a*b*c", "xxaxxcxxb"), 0);
    EXPECT_EQ(DOSWildcardMatch("", ""), 1);
    EXPECT_EQ(DOSWildcardMatch("?", ""), 0);
    EXPECT_EQ(DOSWildcardMatch("B001*", "B001\xE4.png"), 1);  // 8-bit bytes pass
    EXPECT_EQ(DOSWildcardMatch("[ab]", "a"), 0);              // no character classes
    EXPECT_EQ(DOSWildcardMatch("[ab]", "[ab]"), 1);
}
