// Export file reader: key lines, block search, reading a whole file into its record with the
// binding of blocks to objects and load-combination elements, the order of blocks, the list
// families of the record, and damaged files.
#include "kvtlib/kvtexport.h"
#include "kvtlib/tests/fake_ext17.h"
#include "kvtlib/tests/streams.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Key {
    int k[KVTEXPORT_KEYS];
};

// Section 4 blocks of the fixture: on the cut point (type 3, ID 100) one block of each kind
// family, on the node (type 4, ID 200) one, and one whose object is missing.
const std::vector<Key> kBlocks = {
    {{100, 3, 0, 9, 0, 0, 1}},  {{200, 4, 21, 1, 0, 0, 0}}, {{100, 3, 5, 8, 0, 0, 1}},
    {{100, 3, 8, 10, 0, 0, 1}}, {{99, 3, 11, 1, 0, 0, 1}},  {{100, 3, 2, 4, 0, 0, 1}},
    {{100, 3, 61, 6, 0, 0, 1}}, {{100, 3, 2, 3, 0, 0, 1}},  {{100, 3, 11, 1, 0, 0, 1}},
};

// The whole file as the check run writes it, through the writers of the library.
std::string exportFile(bool withParam = true)
{
    return writtenBytes([&](FILE *fp) {
        fake17::Actions *actions = fake17::makeActions();
        fake17::Checks *checks = fake17::makeChecks();
        Write_KVTExport_Tag(fp, 1);
        Write_KVTExport_Header(fp, nullptr);
        Write_KVTExport_End(fp, 1);
        Write_KVTExport_Tag(fp, 2);
        Write_KVTExport_EinwNchw(fp, actions, checks);
        Write_KVTExport_End(fp, 2);
        Free_KVTExport_EinwNchw(actions, checks);
        Write_KVTExport_Tag(fp, 3);
        KVTExportObject *node = Create_KVTExportObject(4, 5, 200, "", 1, nullptr);
        KVTExportObject *cut = Create_KVTExportObject(3, 2, 100, "", 1, nullptr);
        for (KVTExportObject *object : {node, cut}) {
            Write_KVTExportObject(fp, object);
            Free_KVTExportObject(object);
        }
        Write_KVTExport_End(fp, 3);
        if (!withParam)
            return;
        Write_KVTExport_Tag(fp, 4);
        for (size_t i = 0; i < kBlocks.size(); ++i) {
            KVTExportBlock *block = Create_KVTExportBlock();
            std::copy(kBlocks[i].k, kBlocks[i].k + KVTEXPORT_KEYS, block->key);
            Resize_KVTExportBlock(block, 0, 13, 0);
            block->param.doubles[0] = static_cast<double>(i);
            Write_KVTExport_Block(fp, block);
            Free_KVTExportBlock(block);
        }
    });
}

class ExportFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char name[] = "/tmp/kvtexpfile_XXXXXX";
        int fd = mkstemp(name);
        ASSERT_GE(fd, 0);
        close(fd);
        path = name;
    }
    void TearDown() override
    {
        Free_KVTExportFile(&file);
        std::remove(path.c_str());
    }
    void store(const std::string &bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    int read(const int *pattern = nullptr, KVTExportBlock_Filter filter = nullptr)
    {
        return Read_KVTExportFile(path.c_str(), pattern, &file, filter, nullptr);
    }
    std::vector<int> kindsOfObject(int type)
    {
        std::vector<int> kinds;
        for (int i = 0; i < Count_KVTExportFile_Blocks(&file); ++i) {
            KVTExportBlock *block = Get_KVTExportFile_Block(&file, i);
            if (block->key[1] == type)
                kinds.push_back(block->key[3]);
        }
        return kinds;
    }

    fake17::Installed installed;
    std::string path;
    KVTExportFile file{};
};

TEST_F(ExportFileTest, ReadsBindsAndSortsTheBlocks)
{
    store(exportFile());
    testing::internal::CaptureStdout();
    ASSERT_EQ(read(), 1);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Find_KVTExportParam_Obj: (type=3, ID=99) nicht gefunden\n"),
              std::string::npos);

    ASSERT_NE(file.header, nullptr);
    EXPECT_EQ(file.path, path);
    ASSERT_EQ(Count_KVTExportFile_Objects(&file), 2);
    EXPECT_EQ(Get_KVTExportFile_Object(&file, 0)->head.type, 3u); // sorted by type first
    ASSERT_EQ(Count_KVTExportFile_Blocks(&file), 8);
    // Action kinds (by the action's number), check kinds (extremization pair by rank), kind 9.
    EXPECT_EQ(kindsOfObject(3), (std::vector<int>{1, 3, 10, 4, 6, 8, 9}));
    EXPECT_EQ(Get_KVTExportFile_Block(&file, 7)->key[1], 4);

    KVTExportBlock *kind3 = Get_KVTExportFile_Block(&file, 1);
    ASSERT_EQ(kind3->key[3], 3);
    EXPECT_STREQ(static_cast<KVTExportHead *>(kind3->element)->name, "Schnee");
    EXPECT_EQ(kind3->parent, kind3->element);
    KVTExportBlock *kind4 = Get_KVTExportFile_Block(&file, 3);
    EXPECT_STREQ(static_cast<KVTExportHead *>(kind4->element)->name, "Extremierung max");
    KVTExportBlock *kind1 = Get_KVTExportFile_Block(&file, 0);
    EXPECT_STREQ(static_cast<KVTExportHead *>(kind1->element)->name, "g1");
    EXPECT_STREQ(static_cast<KVTExportHead *>(kind1->parent)->name, "Eigengewicht");
    EXPECT_EQ(kind1->object, Find_KVTExport_Object(3, 100, &file));
    EXPECT_NE(kind1->table, nullptr);
    EXPECT_EQ(Get_KVTExportBlock_Double(kind1, 0), 8.0); // the ninth block written
}

TEST_F(ExportFileTest, PatternAndFilterSelectBlocks)
{
    store(exportFile());
    const int cutsOnly[KVTEXPORT_KEYS] = {-1, 3, -1, -1, -1, -1, -1};
    testing::internal::CaptureStdout();
    ASSERT_EQ(read(cutsOnly), 1);
    EXPECT_EQ(Count_KVTExportFile_Blocks(&file), 7);
    EXPECT_TRUE(kindsOfObject(4).empty());
    Free_KVTExportFile(&file);

    ASSERT_EQ(read(nullptr, [](KVTExportBlock *block, void *) { return block->key[3] != 8 ? 1 : 0; }),
              1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Count_KVTExportFile_Blocks(&file), 7);
    EXPECT_EQ(kindsOfObject(3), (std::vector<int>{1, 3, 10, 4, 6, 9}));
}

TEST_F(ExportFileTest, HandWrittenFile)
{
    // Written from the file's forms; two blocks, one with a missing element.
    store("\n#KXP_HEADER\n\n0x2 1 \xAEKVTExportObject_Header\xAF 0 0\n0\n3 0 0\n 1 106 0\n"
          "\n0x1 1 \xAE" "End_Of_KVTExportBlock\xAF -1 0\n0\n0 0 0\n"
          "\n#KXP_EINWNCHW\nFAKE-EINW\nFAKE-NCHW\n"
          "\n0x1 2 \xAE" "End_Of_KVTExportBlock\xAF -1 0\n0\n0 0 0\n"
          "\n#KXP_OBJECTS\n\n0x4 3 \xAE\xAF 7 0\n0\n2 2 0\n 1 2\n 1.25 2.5\n"
          "\n0x1 3 \xAE" "End_Of_KVTExportBlock\xAF -1 0\n0\n0 0 0\n"
          "\n#KXP_PARAM\n\n<KXP\n7|4|12|1|-1|-1|0\n0 1 0\n 4.5\n"
          "\n<KXP\n7|4|77|1|0|0|0\n0 0 0\n");
    testing::internal::CaptureStdout();
    ASSERT_EQ(read(), 1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find(
                  "Find_KVTExportParam_Loadcomb: (type=1, ID=77) nicht gefunden"),
              std::string::npos);
    ASSERT_EQ(Count_KVTExportFile_Blocks(&file), 1);
    KVTExportBlock *block = Get_KVTExportFile_Block(&file, 0);
    EXPECT_EQ(block->key[4], -1);
    EXPECT_EQ(block->object, Find_KVTExport_Object(4, 7, &file));
    EXPECT_EQ(Get_KVTExportBlock_Double(block, 0), 4.5);
}

TEST_F(ExportFileTest, MissingParamSectionLeavesTheRecordEmpty)
{
    store(exportFile(false));
    EXPECT_EQ(read(), 0);
    EXPECT_EQ(file.objects, nullptr);
    EXPECT_EQ(file.header, nullptr);
    EXPECT_EQ(file.path[0], '\0');
    EXPECT_EQ(Read_KVTExportFile("/nonexistent/x.EX2", nullptr, &file, nullptr, nullptr), 0);
}

TEST_F(ExportFileTest, NothingInstalledStopsAtSectionTwo)
{
    store(exportFile());
    Install_Export_Ext17_Services(nullptr);
    EXPECT_EQ(read(), 0);
    EXPECT_EQ(Count_KVTExportFile_Objects(&file), 0);
}

TEST_F(ExportFileTest, TruncatedAndDamagedFilesNeverCrash)
{
    std::string whole = exportFile();
    testing::internal::CaptureStdout();
    for (size_t length = 0; length < whole.size(); length += 5) {
        store(whole.substr(0, length));
        read();
        Free_KVTExportFile(&file);
    }
    unsigned seed = 7;
    for (int round = 0; round < 200; ++round) {
        std::string damaged = whole;
        for (int k = 0; k < 4; ++k) {
            seed = seed * 1103515245u + 12345u;
            damaged[(seed >> 8) % damaged.size()] = static_cast<char>(seed >> 24);
        }
        store(damaged);
        read();
        Free_KVTExportFile(&file);
    }
    testing::internal::GetCapturedStdout();
}

TEST(KVTExportKey, KeyLines)
{
    int key[KVTEXPORT_KEYS];
    {
        TempStream in("1|3|5\nrest");
        ASSERT_EQ(Read_KVTExport_Key(in, key), 1);
        EXPECT_EQ(std::vector<int>(key, key + 7), (std::vector<int>{1, 3, 5, -1, -1, -1, -1}));
        EXPECT_EQ(in.rest(), "rest");
    }
    {
        TempStream in("1|2|3|4|5|6|7|8\nrest");
        ASSERT_EQ(Read_KVTExport_Key(in, key), 1);
        EXPECT_EQ(std::vector<int>(key, key + 7), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
        EXPECT_EQ(in.rest(), "rest");
    }
    for (const char *bad : {"1;3\n", "", "x|1\n", "1|"}) {
        TempStream in(bad);
        EXPECT_EQ(Read_KVTExport_Key(in, key), 0) << bad;
    }
    TempStream in("\n<KXP\n1;3\n0 0 0\n\n<KXP\n1|3\n0 0 0\n");
    KVTExportBlock block;
    Init_KVTExportBlock(&block);
    EXPECT_EQ(Find_KVTExport_Block(in, nullptr, &block), 0); // a malformed line ends the search
    Free_KVTExportBlock_Param(&block);
    std::string line = writtenBytes([](FILE *fp) {
        const int k[KVTEXPORT_KEYS] = {1, -1, 3, 4, 5, 6, 7};
        Write_KVTExport_Key(fp, k);
    });
    EXPECT_EQ(line, "1|-1|3|4|5|6|7\n");
}

TEST(KVTExportLists, FamiliesOnTheRecord)
{
    KVTExportFile file{};
    ASSERT_EQ(Init_KVTExportFile(&file), 1);
    KVTExportObject *a = Create_KVTExportObject(3, 9, 1, "a", 0, nullptr);
    KVTExportObject *b = Create_KVTExportObject(3, 2, 2, "b", 0, nullptr);
    EXPECT_EQ(Add_KVTExportFile_Object(&file, a), 1);
    EXPECT_EQ(Insert_KVTExportFile_Object(&file, 3, b), 0);
    EXPECT_EQ(Insert_KVTExportFile_Object(&file, 1, b), 1);
    EXPECT_EQ(IndexOf_KVTExportFile_Object(&file, b), 1);
    EXPECT_EQ(Find_KVTExportFile_Object_ByName(&file, "b"), b);
    EXPECT_EQ(Find_KVTExportFile_Object_ById(&file, 1), a);
    Sort_KVTExportFile_Objects(&file);
    EXPECT_EQ(Get_KVTExportFile_Object(&file, 0), b);
    EXPECT_EQ(Swap_KVTExportFile_Objects(&file, 0, 2), 0);
    EXPECT_EQ(Swap_KVTExportFile_Objects(&file, 0, 1), 1);
    EXPECT_EQ(Find_KVTExportFile_Object_ByNummer(&file, 9), a);

    KVTExportBlock *x = Create_KVTExportBlock();
    KVTExportBlock *y = Create_KVTExportBlock();
    x->key[1] = 4;
    x->key[2] = 10;
    y->key[1] = 3;
    y->key[2] = 20;
    Add_KVTExportFile_Block(&file, x);
    Add_KVTExportFile_Block(&file, y);
    EXPECT_EQ(Find_KVTExportFile_Block_ByType(&file, 3), y);
    EXPECT_EQ(Find_KVTExportFile_Block_ByElement(&file, 10), x);
    Sort_KVTExportFile_Blocks(&file);
    EXPECT_EQ(Get_KVTExportFile_Block(&file, 0), y);
    EXPECT_EQ(Remove_KVTExportFile_Block(&file, 0), y);
    Free_KVTExportBlock(y);
    EXPECT_EQ(Count_KVTExportFile_Blocks(&file), 1);

    EXPECT_EQ(Count_KVTExportFile_Objects(nullptr), 0);
    EXPECT_EQ(IndexOf_KVTExportFile_Block(nullptr, x), -1);
    EXPECT_EQ(Get_KVTExportFile_Block(nullptr, 0), nullptr);
    Free_KVTExportFile(&file);
    EXPECT_EQ(file.blocks, nullptr);
}

} // namespace
