// Export file: heads and objects in their text form, the sections and their fixed objects, and
// the section of actions and checks through the service table.
#include "kvtlib/kvtexport.h"
#include "kvtlib/tests/fake_ext17.h"
#include "kvtlib/tests/streams.h"

#include "kvtlib/kvtmem.h"
#include "platform/orvowin/curob.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

struct ObjectDeleter {
    void operator()(KVTExportObject *object) const { Free_KVTExportObject(object); }
};
using Object = std::unique_ptr<KVTExportObject, ObjectDeleter>;

std::string written(const KVTExportObject *object)
{
    return writtenBytes([&](FILE *fp) { EXPECT_EQ(Write_KVTExportObject(fp, object), 1); });
}

TEST(KVTExportObjectText, KindZeroWithoutTexts)
{
    Object object(Create_KVTExportObject(3, 7, 12, "name", 0, nullptr));
    ASSERT_TRUE(object);
    EXPECT_EQ(written(object.get()), "\n0x3 7 \xAEname\xAF 12 0\n0\n0 0 0\n");
}

TEST(KVTExportObjectText, ClassOneWithObjectText)
{
    Object object(Create_KVTExportObject(3, 1, 4, "S", 1, nullptr));
    ASSERT_TRUE(object);
    ASSERT_EQ(Set_KVTExportObject_Text(object.get(), "Hallo"), 1);
    auto *data = static_cast<KVTExportClassData *>(object->data);
    data->flags = 1;
    Resize_KVTParam(&data->param, 1, 0, 0);
    data->param.ints[0] = 9;
    std::string text = written(object.get());
    EXPECT_EQ(text, "\n0x3 1 \xAES\xAF 4 0\n268435457\n0 0 0\nTXB5\n\xAEHallo\xAF\n"
                    "#KXP_OBJECT_EOC\n1\n1 0 0\n 9\n\n#KXP_OBJECT_EOD\n");

    TempStream in(text + "\n0x4 2 \xAEnext\xAF 5 0\n0\n0 0 0\n");
    Object back(Read_KVTExportObject(in));
    ASSERT_TRUE(back);
    EXPECT_STREQ(Get_KVTExportObject_Text(back.get()), "Hallo");
    ASSERT_NE(back->cls, nullptr);
    EXPECT_EQ(back->cls->kind, 1);
    auto *backData = static_cast<KVTExportClassData *>(back->data);
    EXPECT_EQ(backData->flags, 1u);
    EXPECT_EQ(Get_KVTParam_Int(&backData->param, 0), 9);
    Object next(Read_KVTExportObject(in)); // the stream stands after "#KXP_OBJECT_EOD"
    ASSERT_TRUE(next);
    EXPECT_EQ(next->head.ID, 5);
    EXPECT_EQ(Read_KVTExportObject(in), nullptr);
}

TEST(KVTExportObjectText, OtherSelectorKeepsDataUnowned)
{
    int mine = 5;
    Object object(Create_KVTExportObject(4, 1, 1, nullptr, 7, &mine));
    ASSERT_TRUE(object);
    EXPECT_EQ(object->cls, nullptr);
    EXPECT_EQ(object->data, &mine); // freeing the object must leave it alone
    EXPECT_EQ(written(object.get()), "\n0x4 1 \xAE\xAF 1 0\n0\n0 0 0\n");
}

TEST(KVTExportHeadText, TextWithLineEndsReadsBack)
{
    KVTExportHead head{};
    Set_KVTExportHead(0x1234, 3, 8, "Kopf", &head);
    char *text = static_cast<char *>(KVTMalloc("test", __LINE__, "null", 32));
    std::strcpy(text, "eins\nzwei\ndrei\n");
    Set_KVTExportHead_Text(text, &head);
    std::string bytes = writtenBytes([&](FILE *fp) { EXPECT_EQ(Write_KVTExportHead(fp, &head), 1); });
    EXPECT_EQ(bytes.rfind("0x1234 3 \xAEKopf\xAF 8 1\nTXB15\n", 0), 0u);
    TempStream in(bytes + "rest\n");
    KVTExportHead back{};
    ASSERT_EQ(Read_KVTExportHead(in, &back), 1);
    EXPECT_EQ(back.type, 0x1234u);
    EXPECT_EQ(back.ID, 8);
    EXPECT_STREQ(back.text, "eins\nzwei\ndrei\n");
    EXPECT_EQ(in.rest(), "rest\n");
    Free_KVTExportHead(&head);
    Free_KVTExportHead(&back);
}

TEST(KVTExportHeadText, LongNameIsCutAndTheLineStillReads)
{
    std::string name(250, 'n');
    KVTExportHead head{};
    Set_KVTExportHead(3, 1, 77, name.c_str(), &head);
    TempStream in(writtenBytes([&](FILE *fp) { Write_KVTExportHead(fp, &head); }));
    KVTExportHead back{};
    ASSERT_EQ(Read_KVTExportHead(in, &back), 1);
    EXPECT_EQ(std::string(back.name), name.substr(0, 199));
    EXPECT_EQ(back.ID, 77);
    Free_KVTExportHead(&head);
    Free_KVTExportHead(&back);
}

// A user's comment on a record: empty, with the code page's guillemets (the chunk bytes, stored
// as quotes) and line ends; the record behind it reads on. A damaged comment fails the head
// instead of swallowing the records behind it up to some later "#EOC".
TEST(KVTExportHeadText, CommentsReadBackAndADamagedOneFailsTheHead)
{
    struct Case {
        const char *text;
        const char *back;
    };
    const Case cases[] = {{"", nullptr},
                          {"\xAEZitat\xAF: Zeile 1\nZeile 2\n\n\x01", "\"Zitat\": Zeile 1\nZeile 2\n\n "}};
    for (const Case &c : cases) {
        KVTExportHead head{};
        Set_KVTExportHead(0x2, 1, 5, "Lastfall", &head);
        char *text = static_cast<char *>(KVTMalloc("test", __LINE__, "null", 64));
        std::strcpy(text, c.text);
        Set_KVTExportHead_Text(text, &head);
        const std::string bytes = writtenBytes([&](FILE *fp) {
            EXPECT_EQ(Write_KVTExportHead(fp, &head), 1);
            Set_KVTExportHead_Text(nullptr, &head);
            Set_KVTExportHead(0x2, 2, 6, "zweiter", &head);
            EXPECT_EQ(Write_KVTExportHead(fp, &head), 1);
        });
        for (const std::string &stored : {bytes, crlf(bytes)}) {
            TempStream in(stored);
            KVTExportHead back{}, next{};
            ASSERT_EQ(Read_KVTExportHead(in, &back), 1) << stored;
            if (c.back)
                EXPECT_STREQ(back.text, c.back);
            else
                EXPECT_EQ(back.text, nullptr);
            ASSERT_EQ(Read_KVTExportHead(in, &next), 1) << stored;
            EXPECT_STREQ(next.name, "zweiter");
            Free_KVTExportHead(&back);
            Free_KVTExportHead(&next);
        }
        Free_KVTExportHead(&head);
    }
    const std::string second = "0x2 2 \xAEzweiter\xAF 6 1\nTXB3\n\xAE" "abc\xAF\n#EOC\n";
    for (const std::string damaged : {
             "0x2 1 \xAEL\xAF 5 1\nTXB9\n\xAE" "abc\xAF\n#EOC\n",   // a chunk missing
             "0x2 1 \xAEL\xAF 5 1\nTXB3\n\xAE" "abc\xAF\nXX\n#EOC\n", // no "#EOC" behind it
             "0x2 1 \xAEL\xAF 5 1\nTXA3\n\xAE" "abc\xAF\n#EOC\n",   // no block head
             "0x2 1 \xAEL\xAF 5 1\n#EOC\n"}) {
        TempStream in(damaged + second);
        KVTExportHead back{};
        EXPECT_EQ(Read_KVTExportHead(in, &back), 0) << damaged;
        EXPECT_EQ(back.name, nullptr);
        EXPECT_EQ(back.text, nullptr);
        Free_KVTExportHead(&back);
    }
}

TEST(KVTExportHeadText, DamagedHeadsFail)
{
    for (const char *text : {"", "0x3", "0x3 1 name 4 0\n", "zz 1 \xAEn\xAF 1 0\n"}) {
        TempStream in(text);
        KVTExportHead head{};
        EXPECT_EQ(Read_KVTExportHead(in, &head), 0) << text;
        Free_KVTExportHead(&head);
    }
}

TEST(KVTExportSections, TagsAndEndMarkers)
{
    EXPECT_STREQ(KVTExport_Tag_Name(0), "#KXP_??????");
    EXPECT_STREQ(KVTExport_Tag_Name(5), "#KXP_??????");
    EXPECT_STREQ(KVTExport_Tag_Name(4), "#KXP_PARAM");
    std::string bytes = writtenBytes([](FILE *fp) {
        EXPECT_EQ(Write_KVTExport_Tag(fp, 2), 1);
        for (int section = 1; section <= 3; ++section)
            EXPECT_EQ(Write_KVTExport_End(fp, section), 1);
    });
    EXPECT_EQ(bytes.substr(0, 15), "\n#KXP_EINWNCHW\n");
    TempStream in(bytes);
    ASSERT_EQ(Find_KVTExport_Tag(in, 2, 1), 1);
    for (int section = 1; section <= 3; ++section) {
        Object marker(Read_KVTExportObject(in));
        ASSERT_TRUE(marker);
        EXPECT_EQ(marker->head.type, 1u);
        EXPECT_EQ(marker->head.number, section);
        EXPECT_EQ(marker->head.ID, -1);
        EXPECT_STREQ(marker->head.name, "End_Of_KVTExportBlock");
    }
}

TEST(KVTExportSections, HeaderFromTheCurrentObject)
{
    Object header(Create_KVTExport_Header());
    ASSERT_TRUE(header);
    EXPECT_EQ(header->head.type, 2u);
    EXPECT_EQ(header->param.nInts, 3);
    EXPECT_EQ(header->param.ints[0], 1);
    EXPECT_EQ(header->param.ints[1], CurOb_Application_Number());
    EXPECT_EQ(header->param.ints[2], CurOb_Object_Id());
    EXPECT_STREQ(header->param.strings[1], CurOb_Basicname());
    EXPECT_STREQ(header->param.strings[5], CurOb_Versionstring());

    TempStream in(writtenBytes([](FILE *fp) { EXPECT_EQ(Write_KVTExport_Header(fp, nullptr), 1); }));
    Object back(Read_KVTExport_Header(in));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->param.nStrings, 6);
    EXPECT_STREQ(back->param.strings[3], CurOb_Programname());

    Object cut(Create_KVTExportObject(3, 1, 1, "S", 0, nullptr));
    TempStream other(written(cut.get()));
    EXPECT_EQ(Read_KVTExport_Header(other), nullptr);
}

TEST(KVTExportEinwNchw, NothingInstalledFailsTheGroups)
{
    Install_Export_Ext17_Services(nullptr);
    int dummy;
    EXPECT_EQ(Write_KVTExport_EinwNchw(stdout, &dummy, nullptr), 0);
    EXPECT_EQ(Write_KVTExport_EinwNchw(stdout, nullptr, nullptr), 1);
    TempStream in("FAKE-EINW\nFAKE-NCHW\n");
    void *actions = &dummy, *checks = &dummy;
    EXPECT_EQ(Read_KVTExport_EinwNchw(in, &actions, &checks), 0);
    EXPECT_EQ(actions, nullptr);
    EXPECT_EQ(checks, nullptr);
    EXPECT_EQ(Get_KVTExport_Generation_Ops(), nullptr);
}

TEST(KVTExportEinwNchw, RoundTripThroughTheServices)
{
    fake17::Installed installed;
    fake17::Actions *actions = fake17::makeActions();
    fake17::Checks *checks = fake17::makeChecks();
    std::string bytes = writtenBytes(
        [&](FILE *fp) { EXPECT_EQ(Write_KVTExport_EinwNchw(fp, actions, checks), 1); });
    EXPECT_EQ(bytes, "FAKE-EINW\nFAKE-NCHW\n");
    Free_KVTExport_EinwNchw(actions, checks);

    TempStream in(bytes);
    void *readActions = nullptr, *readChecks = nullptr;
    ASSERT_EQ(Read_KVTExport_EinwNchw(in, &readActions, &readChecks), 1);
    EXPECT_NE(readActions, nullptr);
    EXPECT_NE(readChecks, nullptr);
    Free_KVTExport_EinwNchw(readActions, readChecks);

    // Actions that cannot be read: the checks are read past and dropped.
    TempStream broken("KAPUTT\nFAKE-NCHW\n");
    ASSERT_EQ(Read_KVTExport_EinwNchw(broken, &readActions, &readChecks), 0);
    EXPECT_EQ(readActions, nullptr);
    EXPECT_EQ(readChecks, nullptr);
}

TEST(KVTExportEinwNchw, GenerationTableWritesTheGeneratedCollectives)
{
    static int lkomCalls = 0;
    static void *programSlots[3] = {nullptr, nullptr, nullptr};
    Export_Ext17_Services s = fake17::services();
    s.Write_LkomListe = [](FILE *, void *) {
        ++lkomCalls;
        return 1;
    };
    s.generation_ops = programSlots;
    s.generation_ops_count = 3;
    s.generation_write_slot = 1;
    Install_Export_Ext17_Services(&s);
    void *const *ops = Get_KVTExport_Generation_Ops();
    ASSERT_NE(ops, nullptr);
    EXPECT_EQ(Get_KVTExport_Generation_Ops(), ops);
    auto write = reinterpret_cast<int (*)(FILE *, void *, const void *)>(ops[1]);
    ASSERT_NE(write, nullptr);
    EXPECT_EQ(write(stdout, nullptr, ops), 1);
    EXPECT_EQ(lkomCalls, 1);
    EXPECT_EQ(ops[0], nullptr);
    Install_Export_Ext17_Services(nullptr);
}

} // namespace
