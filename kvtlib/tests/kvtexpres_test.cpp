// Export result values and labels: result tables, block values, object values and frames, the
// bar record of cut points, and the labels of places, parents and elements.
#include "kvtlib/kvtexport.h"
#include "kvtlib/tests/fake_ext17.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

namespace {

struct ExportResults : ::testing::Test {
    fake17::Installed installed;
    fake17::Checks *checks = fake17::makeChecks();
    fake17::Actions *actions = fake17::makeActions();
    KVTExportBlock block{};
    KVTExportObject *object = nullptr;

    ExportResults() { Init_KVTExportBlock(&block); }
    ~ExportResults() override
    {
        Free_KVTExportBlock_Param(&block);
        Free_KVTExportObject(object);
        delete checks;
        delete actions;
    }
    void setObject(unsigned int type, int number, const char *name, int nInts, int nDoubles)
    {
        object = Create_KVTExportObject(type, number, 100, name, 1, nullptr);
        Resize_KVTParam(&object->param, nInts, nDoubles, 0);
        block.object = object;
        block.key[1] = static_cast<int>(type);
    }
};

TEST_F(ExportResults, KmodInBothTables)
{
    Resize_KVTExportBlock(&block, 0, 13, 0);
    for (int i = 0; i < 13; ++i)
        block.param.doubles[i] = 10.0 + i;
    const int codes[] = {24, 13, 6, 99};
    for (int selector : {0, 1}) {
        block.key[6] = selector;
        double out[4];
        ASSERT_EQ(Get_KVTExportBlock_Values(&block, codes, 4, out), 1);
        EXPECT_EQ(out[0], 22.0);
        EXPECT_EQ(out[1], selector == 0 ? 11.0 : 0.0); // "us" only in the node table
        EXPECT_EQ(out[2], selector == 0 ? 0.0 : 16.0); // "N" only in the member table
        EXPECT_EQ(out[3], 0.0);
    }
    block.key[6] = 5;
    double out[2] = {7, 7};
    EXPECT_EQ(Get_KVTExportBlock_Values(&block, codes, 2, out), 0);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(Get_KVTExportBlock_Values(&block, nullptr, 2, out), 1);
    EXPECT_EQ(out[1], 11.0);
    EXPECT_EQ(Get_KVTExportBlock_Kmod(&block), 0.0);
    block.key[6] = 3;
    EXPECT_EQ(Get_KVTExportBlock_Kmod(&block), 22.0);
    EXPECT_STREQ(Find_KVTExport_Table_Entry(Get_KVTExport_Table(3), 7)->name, "V\xC1");
    EXPECT_EQ(Find_KVTExport_Table_Index(Get_KVTExport_Table(2), 23), 11);
}

TEST_F(ExportResults, PlaceTexts)
{
    setObject(KVTEXPORT_NODE, 1, "", 2, 2);
    object->param.ints[0] = 5;
    object->param.ints[1] = 2;
    object->param.doubles[0] = 1.25;
    object->param.doubles[1] = 2.5;
    EXPECT_STREQ(Format_KVTExportObject_Place(&block, nullptr, 0),
                 "Punkt 5 bei x = 1.25 m, y = 2.50 m");
    object->param.ints[1] = 7;
    EXPECT_STREQ(Format_KVTExportObject_Label(&block, nullptr, 0), "Punkt 5");
    Free_KVTExportObject(object);

    setObject(KVTEXPORT_CUT, 2, "", 1, 1);
    object->param.ints[0] = 7;
    object->param.doubles[0] = 1.3;
    EXPECT_STREQ(Format_KVTExportObject_Label(&block, nullptr, 0),
                 "Schnitt 2: Stab 7 bei s = 1.30 m");
    char small[10];
    EXPECT_STREQ(Format_KVTExportObject_Place(&block, small, sizeof small), "Schnitt 2");
    Set_KVTExportHead(KVTEXPORT_CUT, 2, 100, "Auflager links", &object->head);
    EXPECT_STREQ(Format_KVTExportObject_Label(&block, nullptr, 0), "Auflager links");
    EXPECT_STREQ(Format_KVTExportObject_Place(&block, nullptr, 0),
                 "Schnitt 2: Stab 7 bei s = 1.30 m");
    object->head.type = 5;
    EXPECT_STREQ(Format_KVTExportObject_Label(&block, nullptr, 0), "????");
}

TEST_F(ExportResults, ParentAndElementLabels)
{
    fake17::Check *check = checks->checks[0];
    block.key[3] = 10;
    block.parent = check;
    block.element = check->extremization->entry;
    EXPECT_STREQ(Format_KVTExportBlock_Element(&block, nullptr, 0, 0), "Extremierung 3/8: Zeile");
    EXPECT_STREQ(Format_KVTExportBlock_Parent(&block, nullptr, 0, 0), "Nachweis 1: Biegung");
    EXPECT_STREQ(Format_KVTExportBlock_Parent(&block, nullptr, 0, 2), "Nachweis 1");

    block.key[3] = 6; // a generated collective shows its group
    block.element = check->group->generated;
    EXPECT_STREQ(Format_KVTExportBlock_Element(&block, nullptr, 0, 0), "Generierung 6: Gruppe");

    block.key[3] = 1;
    block.parent = actions->actions[0];
    block.element = actions->actions[0]->cases[1];
    EXPECT_STREQ(Format_KVTExportBlock_Element(&block, nullptr, 0, 0), "Lastfall 2: g2");
    EXPECT_STREQ(Format_KVTExportBlock_Parent(&block, nullptr, 0, 0),
                 "Einwirkung 1: Eigengewicht");

    block.key[3] = 0;
    block.parent = block.element = nullptr;
    EXPECT_STREQ(Format_KVTExportBlock_Parent(&block, nullptr, 0, 0), "System");
    block.key[3] = 11;
    EXPECT_STREQ(Format_KVTExportBlock_Parent(&block, nullptr, 0, 0), "????");
    block.key[3] = 4;
    EXPECT_STREQ(Format_KVTExportBlock_Element(&block, nullptr, 0, 0), "????");
}

TEST_F(ExportResults, TitleAndBoundedLabels)
{
    fake17::Check *check = checks->checks[0];
    block.key[3] = 8;
    block.key[4] = 0;
    block.key[6] = 3;
    block.parent = block.element = check;
    Resize_KVTExportBlock(&block, 1, 13, 2);
    const char *strings[] = {"Name", "Titel"};
    Set_KVTParam_Arrays(&block.param, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr,
                        strings, nullptr, 2, nullptr);
    // Kind 8 hides the name and shows the title by its own flags; a caller's bit 0 hides the
    // number. Kind 1 shows the title only when the caller sets bit 2.
    EXPECT_STREQ(Format_KVTExportBlock_Element(&block, nullptr, 0, 0),
                 "Zusammenfassung Nachweis 1 [Titel]");
    EXPECT_STREQ(Format_KVTExportBlock_Element(&block, nullptr, 0, 1),
                 "Zusammenfassung Nachweis [Titel]");
    block.key[3] = 1;
    block.element = actions->actions[1]->cases[0];
    EXPECT_STREQ(Format_KVTExportBlock_Element(&block, nullptr, 0, 0), "Lastfall 1: s");
    EXPECT_STREQ(Format_KVTExportBlock_Element(&block, nullptr, 0, 4), "Lastfall 1 [Titel]: s");
    block.key[3] = 8;
    block.element = check;
    std::string longTitle(40, 't');
    Free_KVTParam(&block.param);
    strings[1] = longTitle.c_str();
    Set_KVTParam_Arrays(&block.param, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr,
                        strings, nullptr, 2, nullptr);
    EXPECT_EQ(std::string(Format_KVTExportBlock_Element(&block, nullptr, 0, 1)),
              "Zusammenfassung Nachweis [" + std::string(17, 't'));
    EXPECT_STREQ(Get_KVTExportBlock_Name(&block), "Name");
    block.key[4] = -1;
    EXPECT_EQ(Get_KVTExportBlock_Title(&block), nullptr);

    // A 199-character name is cut to the shared buffer or to the caller's buffer.
    std::string name(199, 'n');
    Set_KVTExportHead(50, 1, 5, name.c_str(), &check->h.head);
    const char *shared = Format_KVTExportBlock_Parent(&block, nullptr, 0, 0);
    EXPECT_EQ(std::strlen(shared), 99u);
    EXPECT_EQ(std::string(shared).substr(0, 13), "Nachweis 1: n");
    char small[12];
    EXPECT_STREQ(Format_KVTExportBlock_Parent(&block, small, sizeof small, 0), "Nachweis 1:");
}

TEST_F(ExportResults, NodeFrameAndTranspose)
{
    setObject(KVTEXPORT_NODE, 1, "", 0, 12);
    for (int i = 0; i < 12; ++i)
        object->param.doubles[i] = i + 1;
    double frame[12];
    ASSERT_EQ(Get_KVTExportObject_Frame(object, frame, 0, 0), 1);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(frame[i], i + 1);
    ASSERT_EQ(Get_KVTExportObject_Frame(object, frame, 0, 1), 1);
    const double transposed[12] = {1, 2, 3, 4, 7, 10, 5, 8, 11, 6, 9, 12};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(frame[i], transposed[i]) << i;
    EXPECT_EQ(Get_KVTExportObject_Frame(nullptr, frame, 0, 0), 0);
}

TEST_F(ExportResults, CutFrameModes)
{
    setObject(KVTEXPORT_CUT, 1, "", 0, 14);
    double *d = object->param.doubles;
    d[1] = 1.0, d[2] = 2.0, d[3] = 3.0;
    const double axes[9] = {1, 0, 0, 0, 0, 1, 0, -1, 0};
    std::memcpy(d + 4, axes, sizeof axes);
    d[13] = 0.3;
    const double c = std::cos(0.3), s = std::sin(0.3);

    double frame[12];
    Get_KVTExportObject_Frame(object, frame, 2, 0);
    const double mode2[12] = {1, 2, 3, 1, 0, 0, 0, c, s, 0, -s, c};
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(frame[i], mode2[i], 1e-12) << i;

    Get_KVTExportObject_Frame(object, frame, 0, 0);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(frame[3 + i], axes[i]);

    // Mode 1 turns the second and third entry of each row: row (0, 0, 1) becomes (0, -s, c).
    Get_KVTExportObject_Frame(object, frame, 1, 0);
    const double mode1[9] = {1, 0, 0, 0, -s, c, 0, -c, -s};
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(frame[3 + i], mode1[i], 1e-12) << i;
}

TEST_F(ExportResults, BarDataAndObjectValues)
{
    setObject(KVTEXPORT_CUT, 1, "", 3, 1);
    object->param.ints[2] = 42;
    object->param.doubles[0] = 0.5;
    EXPECT_EQ(Get_KVTExportObject_Int2(object), 42);
    EXPECT_EQ(Get_KVTExportObject_Int(object, KVTEXPORT_CUT, 2), 42);
    EXPECT_EQ(Get_KVTExportObject_Int(object, KVTEXPORT_NODE, 2), 0);
    EXPECT_EQ(Get_KVTExportObject_Double(object, KVTEXPORT_CUT, 0), 0.5);

    KVTExportBarData bar{};
    for (int i = 0; i < 5; ++i)
        bar.ints[i] = i + 1;
    for (int i = 0; i < 8; ++i)
        bar.doubles[i] = 0.5 * i;
    std::strcpy(bar.text, "BSH GL24h");
    ASSERT_EQ(Set_KVTExportObject_BarData(object, &bar), 1);
    KVTExportBarData back;
    ASSERT_EQ(Get_KVTExportObject_BarData(object, &back), 1);
    EXPECT_EQ(back.ints[4], 5);
    EXPECT_EQ(back.doubles[7], 3.5);
    EXPECT_STREQ(back.text, "BSH GL24h");
    auto *data = static_cast<KVTExportClassData *>(object->data);
    EXPECT_EQ(data->flags & 1u, 1u);
    ASSERT_EQ(Set_KVTExportObject_BarData(object, nullptr), 1);
    EXPECT_EQ(data->flags & 1u, 0u);
    EXPECT_EQ(Get_KVTParam_String(&data->param, 0), nullptr);
    ASSERT_EQ(Get_KVTExportObject_BarData(object, &back), 1);
    EXPECT_EQ(back.ints[0], 0);

    // Without class data the accessors see zeros.
    KVTExportObject *plain = Create_KVTExportObject(KVTEXPORT_CUT, 1, 1, "", 0, nullptr);
    Resize_KVTParam(&plain->param, 1, 0, 0);
    plain->param.ints[0] = 9;
    EXPECT_EQ(Get_KVTExportObject_Int(plain, KVTEXPORT_CUT, 0), 0);
    EXPECT_EQ(Get_KVTExportObject_BarData(plain, &back), 0);
    EXPECT_EQ(Set_KVTExportObject_BarData(plain, &bar), 0);
    Free_KVTExportObject(plain);
}

} // namespace
