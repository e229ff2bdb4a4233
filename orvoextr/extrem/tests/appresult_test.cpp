// Application result buffers: the list and its walks, the result-buffer file, the stores from the
// engine's records, labels, the factor table and the fillers.
#include "orvoextr/extrem/appresult.h"

#include "orvoextr/extrem/appresultfile.h"
#include "orvoextr/extrem/appstore.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/nwdump.h"
#include "orvoextr/extrem/nwengine.h"
#include "orvoextr/extrem/nwlfres.h"
#include "orvoextr/extrem/nwrun.h"
#include "orvoextr/extrem/tests/checkfixture.h"
#include "orvoextr/extrem/tests/checkrunfixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Drives the process-wide list of result buffers through its life: buffers are created, filled by
// the store calls or by block callbacks, walked, moved between lists, written to a file and read
// back, and matched to their owning objects. The list, the callbacks and the BOP factors are state
// shared between the tests, so the fixture clears them before and after each test. A test can
// therefore index appResultList from 0 in the order of its own create and store calls. The stores
// need a dumpColumns callback first, and the block position set between them decides which rows
// they fill.
class AppResultBuffers : public CheckRunTest {
protected:
    // The base class runs first because it points the component folder at a fresh directory;
    // forgetting the factors makes the next Get_BOP_Factors look there and not reuse an earlier
    // test's values.
    void SetUp() override
    {
        CheckRunTest::SetUp();
        Free_APP_Result_Buffers();
        Clear_APP_Callbacks();
        Reset_BOP_Factors();
    }
    // The fixture's own state goes before the base class takes the component folder away, so no
    // factors read from this test's folder stay behind.
    void TearDown() override
    {
        Free_APP_Result_Buffers();
        Clear_APP_Callbacks();
        Reset_BOP_Factors();
        CheckRunTest::TearDown();
    }
    // Result types in list order, so that one comparison covers both which buffers are there and
    // how they are ordered.
    std::vector<int> types()
    {
        std::vector<int> t;
        for (APP_Result_Buffer *b : appResultList)
            t.push_back(b->resultType);
        return t;
    }
};

TEST_F(AppResultBuffers, CreateFindAndWalk)
{
    APP_Result_Buffer *a = Create_APP_Result_Buffer(1, 7, 3, 1, 1, 4, 2);
    APP_Result_Buffer *b = Create_APP_Result_Buffer(1, 11, -2, -1, 0, 2, 1);  // negative counts: 0
    APP_Result_Buffer *c = Create_APP_Result_Buffer(2, 7, 0, 0, 0, 0, 0);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(b->npoint, 0);
    EXPECT_EQ(b->nflag, 0);
    EXPECT_EQ(a->layerIds, (std::vector<int>{1, 2}));
    // 3 points * 4 components; both layers together hold 24 values.
    EXPECT_EQ(a->layerStride, 12);
    EXPECT_EQ(c->id, b->id + 1);
    EXPECT_EQ(Find_APP_Result_Buffer(2, 7), c);
    EXPECT_EQ(Find_APP_Result_Buffer(2, 11), nullptr);
    EXPECT_EQ(Count_APP_Result_Buffers(), 3);
    EXPECT_EQ(Count_APP_Result_Layers(), 3);

    // Layer flags: the OR of the points' flag words.
    a->pointFlags = {1, 2, 4, 8, 0, 0x10};
    // Three points per layer: 1 | 2 | 4 = 7 for the first, 8 | 0 | 0x10 = 0x18 for the second.
    EXPECT_EQ(Update_APP_Result_Layer_Flags(a), 1);
    EXPECT_EQ(a->layerFlags, (std::vector<int>{7, 0x18}));

    // Accessors: layer 1, point 2 of a buffer with 4 components (min/max pairs of 2).
    for (size_t k = 0; k < a->values.size(); ++k)
        a->values[k] = double(k);
    Result_Values v;
    Result_MinMax mm;
    // Index 1 * 12 + 2 * 4 = 20; each value equals its index, so the result shows the position
    // read.
    ASSERT_EQ(Get_APP_Result_Value(a, 1, 2, &v), 1);
    EXPECT_EQ(v.values[0], 20.0);
    ASSERT_EQ(Get_APP_Result_MinMax_Row(a, 1, &mm), 1);
    // The max half starts after the 2 min components: 12 + 2 * 4 + 2 = 22.
    EXPECT_EQ(Get_MinMax_Row_Max(&mm, 2)[0], 22.0);
    // Layer 2 is one past the last. The refusal also resets the pointer v still held from the call
    // above, so the old row cannot be read by mistake.
    EXPECT_EQ(Get_APP_Result_Value(a, 2, 0, &v), 0);
    EXPECT_EQ(v.values, nullptr);
    EXPECT_EQ(Get_APP_Result_MinMax_Value(a, 0, 3, &mm), 0);

    // A walk stops at 0; freeing every buffer empties the list and answers 1.
    static int seen;
    // Static so that the lambda can use it without a capture, since only a captureless lambda
    // converts to a function pointer; set here because a static keeps its value if the test is
    // repeated in one process.
    seen = 0;
    EXPECT_EQ(Walk_APP_Result_Buffers([](APP_Result_Buffer *, void *) { return ++seen == 2 ? 0 : 5; }, nullptr), 0);
    EXPECT_EQ(seen, 2);
    // The answer -1 frees the visited buffer and the walk goes on, so a, b and c must not be used
    // from here on.
    EXPECT_EQ(Walk_APP_Result_Buffers([](APP_Result_Buffer *, void *) { return -1; }, nullptr), 1);
    EXPECT_TRUE(appResultList.empty());
    EXPECT_EQ(Walk_APP_Result_Buffers(nullptr, nullptr), 1);
    EXPECT_EQ(Free_APP_Result_Buffer(nullptr), 0);
}

TEST_F(AppResultBuffers, SizesBeyondTheLimitAreRefusedAndNothingIsLinked)
{
    // About 8e27 values, which overflows even a 64-bit product.
    EXPECT_EQ(Create_APP_Result_Buffer(1, 2, 2000000000, 1, 2, 2000000000, 2000000000), nullptr);
    // 65536 * 65536 = 2^32 wraps to 0 in 32 bits and would look like an empty buffer.
    EXPECT_EQ(Create_APP_Result_Buffer(1, 2, 65536, 1, 1, 65536, 1), nullptr);
    // 1000 * 1000 * 3000 = 3e9: each count is small, but the product is above the int range.
    EXPECT_EQ(Create_APP_Result_Buffer(1, 2, 1000, 1, 1, 1000, 3000), nullptr);
    EXPECT_TRUE(appResultList.empty());
}

TEST_F(AppResultBuffers, ExtractSaveRestoreAndInsert)
{
    for (int t : {7, 11, 15, 21, 5})
        Create_APP_Result_Buffer(0, t, 1, 0, 0, 1, 1);
    // From the second buffer: 11 and 21 move, 15 is freed, 7 and 5 stay.
    APP_Result_List moved = Extract_APP_Result_Buffers(appResultList[1], [](APP_Result_Buffer *b, void *) {
        // The answer decides: 1 moves the buffer to the returned list, 0 leaves it, -1 frees it.
        // The 7 would get a 1 as well; it stays because the extraction starts behind it.
        return b->resultType == 15 ? -1 : b->resultType == 5 ? 0 : 1;
    }, nullptr);
    ASSERT_EQ(moved.buffers.size(), 2u);
    EXPECT_EQ(types(), (std::vector<int>{7, 5}));

    APP_Result_List saved;
    // Saving takes the buffers out of the global list, so new ones can be collected separately
    // until the restore puts the old ones back.
    Save_APP_Result_List(&saved);
    EXPECT_TRUE(appResultList.empty());
    Create_APP_Result_Buffer(0, 60, 1, 0, 0, 1, 1);
    Restore_APP_Result_List(&saved);  // the 60 buffer is freed
    EXPECT_EQ(types(), (std::vector<int>{7, 5}));

    APP_Result_List list;
    Save_APP_Result_List(&list);
    APP_Result_Buffer *first = list.buffers[0];
    APP_Result_Buffer *stranger = moved.buffers[0];
    APP_Result_List other;
    // Made by hand and so in no list but this one; once inserted it is freed with the global list.
    other.buffers = {new APP_Result_Buffer};
    other.buffers[0]->resultType = 2;
    EXPECT_EQ(Insert_APP_Result_List_After(&list, &other, stranger), 0);  // not in the list
    // A refused insert leaves the buffers with their source list, which still owns them.
    EXPECT_EQ(other.buffers.size(), 1u);
    // Gives 7, 2, 5 and hands over ownership: the emptied source cannot free the buffer a second
    // time.
    EXPECT_EQ(Insert_APP_Result_List_After(&list, &other, first), 1);
    EXPECT_TRUE(other.buffers.empty());
    EXPECT_EQ(Insert_APP_Result_List_Before(&list, &moved, nullptr), 1);  // at the front
    Restore_APP_Result_List(&list);
    EXPECT_EQ(types(), (std::vector<int>{11, 21, 7, 2, 5}));
    // The first global buffer is the 11 that once was in moved, but the insert emptied moved, so
    // there is nothing to remove.
    EXPECT_EQ(Remove_APP_Result_Buffer(&moved, appResultList[0]), 0);
    APP_Result_List empty;
    EXPECT_EQ(Free_APP_Result_List(&empty), 1);
}

// The file of buffers: load cases with an action group, an action buffer, an empty buffer.
TEST_F(AppResultBuffers, FileRoundTrip)
{
    // The rows hold plain pointers to these load cases. This object goes at the end of the body,
    // before TearDown frees the buffers, so freeing a buffer must not touch its owners.
    LoadFixture load;
    // 2 points * 3 components * 2 layers = 12 values, with one position per point and one flag
    // word per point and layer.
    APP_Result_Buffer *lc = Create_APP_Result_Buffer(4, 2, 2, 1, 1, 3, 2);
    lc->rows = {load.lc103, load.imp3};
    lc->values = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    lc->positions = {0.5, 1.5};
    lc->pointFlags = {1, 2, 3, 4};
    lc->layerNumbers = {103, 50003};
    Update_APP_Result_Layer_Flags(lc);
    APP_Result_Buffer *act = Create_APP_Result_Buffer(4, 60, 1, 0, 0, 1, 1);
    act->rows = {load.q};
    Create_APP_Result_Buffer(9, 15, 0, 0, 0, 0, 0);
    const int lastId = appResultList.back()->id;

    FILE *fp = tmpfile();
    ASSERT_EQ(Write_APP_Result_Buffers(fp, load.group), 1);
    // 4 + (28 + 16 + 96 + 16 + 8 + 16 + 8) + (28 + 8 + 8 + 4) + 28 bytes.
    EXPECT_EQ(contentsOf(fp).size(), 4u + 188u + 48u + 28u);
    rewind(fp);
    // Reading replaces the list, which gives 3 buffers and not 6; lc and act are gone from here
    // on.
    ASSERT_EQ(Read_APP_Result_Buffers(fp, load.group, nullptr), 1);
    ASSERT_EQ(appResultList.size(), 3u);
    APP_Result_Buffer *r = appResultList[0];
    EXPECT_GT(r->id, lastId);
    EXPECT_EQ(r->rows, (std::vector<void *>{load.lc103, load.imp3}));
    EXPECT_EQ(r->values, (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(r->positions, (std::vector<double>{0.5, 1.5}));
    EXPECT_EQ(r->layerFlags, (std::vector<int>{3, 7}));
    EXPECT_EQ(r->layerNumbers, (std::vector<int>{103, 50003}));
    EXPECT_EQ(appResultList[1]->rows, (std::vector<void *>{load.q}));
    EXPECT_EQ(appResultList[2]->rowCount(), 0);

    // Without an action group the load cases are stored as -1 and read back as null owners.
    rewind(fp);
    // The rewind before it is also what C asks for between reading and writing on one update
    // stream; the new data overwrites the old from the start.
    ASSERT_EQ(Write_APP_Result_Buffers(fp, nullptr), 1);
    rewind(fp);
    ASSERT_EQ(Read_APP_Result_Buffers(fp, load.group, nullptr), 1);
    EXPECT_EQ(appResultList[0]->rows, (std::vector<void *>{nullptr, nullptr}));

    // Cut inside the third buffer: 0, the first two stay.
    std::string bytes = contentsOf(fp);
    fclose(fp);
    // The third buffer is just its 28-byte header, so 24 bytes of it are left.
    fp = streamOf(bytes.substr(0, bytes.size() - 4));
    EXPECT_EQ(Read_APP_Result_Buffers(fp, nullptr, nullptr), 0);
    // Two and not three: the old list has already been dropped, and the buffers read in full
    // before the failure are kept.
    EXPECT_EQ(appResultList.size(), 2u);
    fclose(fp);
}

TEST_F(AppResultBuffers, FailedWriteAnswersZero)
{
    // 100 * 8 * 3 = 2400 doubles are 19200 bytes, more than a usual stdio buffer, so the device
    // error can come up during the writes and not just at a final flush.
    Create_APP_Result_Buffer(4, 7, 100, 1, 1, 8, 3);
    FILE *full = fopen("/dev/full", "w");
    if (!full)
        GTEST_SKIP() << "no /dev/full";
    EXPECT_EQ(Write_APP_Result_Buffers(full, nullptr), 0);
    fclose(full);
    EXPECT_EQ(Write_APP_Result_Buffers(nullptr, nullptr), 0);
}

TEST_F(AppResultBuffers, DamagedHeadersAllocateNothing)
{
    // A header promising 10^9 values (and one whose product wraps in 32 bit) in a 200-byte file.
    const std::vector<std::vector<int32_t>> heads = {
        {1, 4, 7, 0, 0, 1000, 1000, 1000},
        {1, 4, 7, 0, 0, 65536, 65536, 1},
        {1, 4, 7, 0, -1, 1, 1, 1},
    };
    for (const auto &h : heads) {
        std::string bytes(reinterpret_cast<const char *>(h.data()), h.size() * 4);
        // The filling leaves 168 bytes after the count and the header, so the first two cases fail
        // on the size they promise and not on a cut header.
        bytes.resize(200, '\0');
        FILE *fp = streamOf(bytes);
        EXPECT_EQ(Read_APP_Result_Buffers(fp, nullptr, nullptr), 0);
        EXPECT_TRUE(appResultList.empty());
        fclose(fp);
    }
}

// A dump column selector: kind 7/15/14 the max of component 1 and the min of check value 0; kind
// 6 component 0 and check value 0; kind 8 summary column 1.
int selector(int kind, int, int *count, const APP_DumpItem **items)
{
    // Static because the caller gets a pointer that must outlast the call. Each pair is {source,
    // index}, the form the Pick functions take. The kind is not the buffer's resultType: the LT11
    // store below gets the kind 6 pair, the LT5 store the kind 8 column.
    static const APP_DumpItem envelope[2] = {{3, 1}, {4, 0}}, single[2] = {{0, 0}, {1, 0}}, summary[1] = {{1, 1}};
    *items = kind == 6 ? single : kind == 8 ? summary : envelope;
    *count = kind == 8 ? 1 : 2;
    return 1;
}

TEST_F(AppResultBuffers, StoresFromEngineRecords)
{
    // An envelope of 2 points, 2 components, 1 check value (rows: min groups, max groups of the
    // components, then the check values).
    std::vector<double> comps(2 * 8), checks(2 * 2);
    // Each row of 8 has its min groups at 0 and its max groups at 4, two values per group. Max
    // group 1, entry 1 is thus 4 + 2 + 1 = 7; the -99 at 5 shows up if the wrong group is picked.
    for (int i = 0; i < 2; ++i) {
        comps[size_t(8 * i + 4 + 2 + 1)] = 10 + i;  // max group of component 1, its component 1
        comps[size_t(8 * i + 4 + 0 + 1)] = -99;     // max group of component 0 (not picked)
        checks[size_t(2 * i)] = 0.5 + i;            // min of check value 0
    }
    Result_MinMax values{comps.data(), 2, 2, 8, 0, 4, 0}, checkValues{checks.data(), 2, 1, 2, 0, 1, 0};
    // One low and one high bit, to show that the whole word passes through.
    int status[2] = {4, 0x10000000};
    Nachweis *check = Create_Nachweis(0, 3, 3, "Schub", 0, nullptr);
    Extremierung *e = Create_Extremierung(2, 8, 8, "Extr");

    EXPECT_EQ(Store_APP_Result_MinMax(0, 7, 7, 1, 3, 8, values, checkValues, status, 1), 0);  // no selector
    EXPECT_TRUE(appResultList.empty());
    Get_APP_Callbacks().dumpColumns = selector;
    Nachweis_Result nr{1, values, checkValues, status, nullptr, nullptr};
    // The layer gets the check's 3 as layerNumber and the extremization's 8 as layerId; the LT15
    // store has no second object and uses the check's 3 as id.
    ASSERT_EQ(Store_APP_Result_LT7b(0, check, e, &nr, 1), 1);
    ASSERT_EQ(Store_APP_Result_LT15(0, check, &nr, 1), 1);
    // A record marked as empty is refused even though its arrays are still filled.
    nr.hasData = 0;
    EXPECT_EQ(Store_APP_Result_LT15(0, check, &nr, 1), 0);
    APP_Result_Buffer *b = appResultList[0];
    EXPECT_EQ(b->values, (std::vector<double>{10, 0.5, 11, 1.5}));
    EXPECT_EQ(b->pointFlags, (std::vector<int>{4, 0x10000000}));
    EXPECT_EQ(b->layerFlags, (std::vector<int>{0x10000004}));
    EXPECT_EQ(b->layerNumbers[0], 3);
    EXPECT_EQ(b->layerIds[0], 8);
    EXPECT_EQ(appResultList[1]->layerIds[0], 3);

    // A load collective: component 0 and check value 0 of each point's rows.
    double lkValues[4] = {1, 2, 3, 4}, lkChecks[2] = {0.25, 0.75};
    Lastkollektiv *lk = Create_Lastkollektiv(0, 5, 5, "LK");
    Lastkollektiv_Result lr{1, {lkValues, 2, 2, 2}, {lkChecks, 2, 1, 1}, status, nullptr};
    ASSERT_EQ(Store_APP_Result_LT11(0, check, lk, &lr, 2), 1);
    EXPECT_EQ(appResultList[2]->values, (std::vector<double>{1, 0.25, 3, 0.75}));
    EXPECT_EQ(appResultList[2]->resultType, 11);
    EXPECT_EQ(appResultList[2]->layerIds[0], 5);

    // The check-group summary: column 1 of each row; owner the global check group.
    NachweisGruppe_Result *sum = Create_NachweisGruppe_Result(2, 2);
    sum->hasData = 1;
    sum->values[1] = 7;
    // Beyond the range of stored values, so it arrives as 1e30.
    sum->values[sum->stride + 1] = 3e30;
    ASSERT_EQ(Store_APP_Result_LT5(sum, 6), 1);
    EXPECT_EQ(appResultList[3]->values, (std::vector<double>{7, 1e30}));
    EXPECT_EQ(appResultList[3]->rows[0], (void *)Global_NachweisGruppe);
    EXPECT_EQ(appResultList[3]->layerIds[0], 1);
    // The buffers hold copies of the values and plain pointers to the owners, so these objects may
    // go before TearDown frees the buffers.
    Free_NachweisGruppe_Result(sum);
    Free_Lastkollektiv(lk);
    Free_Extremierung(e);
    Free_Nachweis(check);
}

// A run over blocks of points: each block's stores fill their rows of one layer of all points,
// the layers going on in the order the first block made them (also two stores of one object, the
// extremization and the check's total of it); a store whose first block had no data makes its
// layer of all points when it has; back at total 0 a store makes a layer of its own rows.
TEST_F(AppResultBuffers, StoresOfBlocksFillLayersOfAllPoints)
{
    std::vector<double> comps(2 * 8), checks(2 * 2);
    Result_MinMax values{comps.data(), 2, 2, 8, 0, 4, 0}, checkValues{checks.data(), 2, 1, 2, 0, 1, 0};
    // Refills the same two rows in place; values and checkValues are views of these arrays, so one
    // record serves both blocks. block(10) gives 10, 11 with check values 1, 2; block(20) gives
    // 20, 21 with 2, 3.
    auto block = [&](double base) {
        for (int i = 0; i < 2; ++i) {
            comps[size_t(8 * i + 4 + 2 + 1)] = base + i;
            checks[size_t(2 * i)] = base / 10 + i;
        }
    };
    int first[2] = {4, 0}, second[2] = {0, 0x10000000};
    Nachweis *check = Create_Nachweis(0, 3, 3, "Schub", 0, nullptr);
    Extremierung *e = Create_Extremierung(2, 8, 8, "Extr");
    Get_APP_Callbacks().dumpColumns = selector;
    Nachweis_Result nr{1, values, checkValues, first, nullptr, nullptr};

    Set_APP_Result_Block(0, 4);
    block(10);
    ASSERT_EQ(Store_APP_Result_LT7b(0, check, e, &nr, 1), 1);
    ASSERT_EQ(Store_APP_Result_LT15(0, check, &nr, 1), 1);
    // Rows 2 and 3 of 4. Stores find their layers again by the order of the calls, so this block
    // has to repeat LT7b and LT15 as the first one did.
    Set_APP_Result_Block(2, 4);
    block(20);
    nr.status = second;
    ASSERT_EQ(Store_APP_Result_LT7b(0, check, e, &nr, 1), 1);
    ASSERT_EQ(Store_APP_Result_LT15(0, check, &nr, 1), 1);
    ASSERT_EQ(Store_APP_Result_LT7(0, check, e, nullptr, 1), 0);
    Extremierung_Result er{};
    er.hasData = 1;
    er.values = values;
    er.checkValues = checkValues;
    er.status = second;
    ASSERT_EQ(Store_APP_Result_LT7(0, check, e, &er, 1), 1);  // no layer of this store before
    ASSERT_EQ(appResultList.size(), 3u);
    for (APP_Result_Buffer *b : appResultList) {
        EXPECT_EQ(b->npoint, 4);
        // The third layer missed the first block, so its rows 0 and 1 keep flag 0 and, below,
        // value 0.
        EXPECT_EQ(b->pointFlags, (std::vector<int>{b == appResultList[2] ? 0 : 4, 0, 0, 0x10000000}));
    }
    EXPECT_EQ(appResultList[0]->values, (std::vector<double>{10, 1, 11, 2, 20, 2, 21, 3}));
    EXPECT_EQ(appResultList[1]->values, appResultList[0]->values);
    EXPECT_EQ(appResultList[1]->layerIds[0], 3);
    EXPECT_EQ(appResultList[0]->layerFlags, (std::vector<int>{0x10000004}));
    EXPECT_EQ(appResultList[2]->values, (std::vector<double>{0, 0, 0, 0, 20, 2, 21, 3}));

    // The block position holds until it is set again; without this the next store would fill the
    // 4-point layers.
    Set_APP_Result_Block(0, 0);
    ASSERT_EQ(Store_APP_Result_LT15(0, check, &nr, 1), 1);
    EXPECT_EQ(appResultList.back()->npoint, 2);
    Free_Extremierung(e);
    Free_Nachweis(check);
}

TEST_F(AppResultBuffers, Labels)
{
    LoadFixture load;
    Nachweis *check = Create_Nachweis(0, 3, 3, "Schub  ", 0, nullptr);
    LastkollektivGruppe *g = Create_LastkollektivGruppe(0, 2, 2, "Gen", 0, nullptr);
    // Owners are set by hand and not through an Add call, so the test frees these objects itself.
    // lk reaches the check through its group, lk5 directly.
    g->owner = check;
    Lastkollektiv *lk = Create_Lastkollektiv(0, 4, 4, "LK4");
    lk->gruppe = g;
    Lastkollektiv *lk5 = Create_Lastkollektiv(0, 5, 5, "");
    lk5->owner = check;
    Extremierung *e = Create_Extremierung(2, 8, 8, "Extr");
    e->owner = check;
    Extremierung *top = Create_Extremierung(2, 3, 3, "");
    Extremierung *sub = Create_Extremierung(2, 1, 1, "");
    Add_Extremierung_Unterextremierung(top, sub);
    Lastfall *lc7 = New_Lastfall(load.q, 0, 7, 7, "Q7", 0, nullptr, nullptr);

    char text[100];
    // A size of 4 leaves room for three characters and the terminator: NW3/LG2/LK4 is cut to NW3
    // and the answer is still 1.
    struct Short {
        int code;
        const void *object;
        int size;
        const char *label;
    } shorts[] = {
        {11, lk, 100, "NW3/LG2/LK4"}, {11, lk, 4, "NW3"},  {2, lc7, 100, "E2/L7"}, {2, load.imp3, 100, "I3"},
        {105, nullptr, 100, "Zusammenfassung"}, {8, e, 100, "NW3/EX8"}, {16, check, 100, "Nachw. 3"},
        {21, g, 100, "NW3/LG2"}, {60, load.q, 100, "Einw. 2"}, {60, load.imp, 100, "Imperf."},
    };
    for (const Short &c : shorts) {
        EXPECT_EQ(Format_Result_Short_Label(text, c.size, c.code, c.object), 1) << c.label;
        EXPECT_STREQ(text, c.label);
    }
    EXPECT_EQ(Format_Result_Short_Label(text, 100, 30, e), 0);

    // The options are bits, as the rows show: 0x01 the check's number, 0x02 its name, 0x10 the
    // object's number, 0x20 its name. With 0x10 alone, a collective that has a check still starts
    // with the separator, while the unowned sub-extremization does not. Trailing blanks of a name
    // are dropped.
    struct Long {
        int options, code;
        const void *object;
        const char *label;
    } longs[] = {
        {0x33, 7, e, "Nachweis 3: Schub: Extremierung 8: Extr"},
        {0x3, 7, e, "Nachweis 3: Schub"},
        {0x10, 11, lk5, ": Lastkollektiv 5"},
        {0x10, 7, sub, "Extremierung 3/1"},
        {0x30, 2, lc7, "Einwirkung 2: Lastfall 7: Q7"},
        {0x30, 2, load.imp3, "Imperfektion 3: I3"},
        {0x21, 15, check, "Nachweis 3: Zusammenfassung"},
        {0x10, 20, g, ": Lastkollektiv-Generierung 2"},
        {0x20, 5, nullptr, "Zusammenfassung aller Nachweise"},
        {0x10, 60, load.imp, "Imperfektionen"},
    };
    for (const Long &c : longs) {
        EXPECT_EQ(Format_Result_Long_Label(text, 100, c.options, c.code, c.object), 1) << c.label;
        EXPECT_STREQ(text, c.label);
    }
    EXPECT_EQ(Format_Result_Long_Label(text, 100, 0x01, 2, lc7), 0);  // no text without 0x10 / 0x20
    Free_Lastkollektiv(lk);
    Free_Lastkollektiv(lk5);
    Free_LastkollektivGruppe(g);
    Free_Extremierung(e);
    Free_Extremierung(top);
    Free_Nachweis(check);
}

TEST_F(AppResultBuffers, BopFactors)
{
    double f[10];
    Get_BOP_Factors(31, f);  // no file: the defaults
    EXPECT_EQ(std::vector<double>(f, f + 10), (std::vector<double>{1, 1, 1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15}));
    {
        std::ofstream out(KVTComponentFile("_BOP.EIN"));
        // A heading line, then pairs in order. Three pairs replace f[2] to f[7]; the fourth line
        // is not taken, so f[8] and f[9] keep 1.5 and 1.15.
        out << "V1\n 1.4 1.1\n 1.2 1.05\n 1.6 1.2\n 9 9\n";
    }
    Get_BOP_Factors(31, f);  // read once per process: still the defaults
    EXPECT_EQ(f[2], 1.5);
    Reset_BOP_Factors();
    Get_BOP_Factors(31, f);
    EXPECT_EQ(std::vector<double>(f, f + 10), (std::vector<double>{1, 1, 1.4, 1.1, 1.2, 1.05, 1.6, 1.2, 1.5, 1.15}));
    Get_BOP_Factors(9, f);
    EXPECT_EQ(std::vector<double>(f, f + 10), (std::vector<double>{0, 1.75, 1, 1, 1, 1, 1, 1, 1, 1}));
    Get_BOP_Factors(12, f);
    EXPECT_EQ(std::vector<double>(f, f + 10), std::vector<double>(10, 1.0));
    const double record[8] = {11, 12, 13, 14, 15, 16, 17, 18};
    const double *holder = record;
    // The last two pairs change places: 17, 18 go to f[6] and f[7], 15, 16 to f[8] and f[9].
    Get_BOP_Factors_From_Record(&holder, 40, f);
    EXPECT_EQ(std::vector<double>(f, f + 10), (std::vector<double>{1, 1, 11, 12, 13, 14, 17, 18, 15, 16}));
}

TEST_F(AppResultBuffers, PickersAndSourceIds)
{
    const APP_DumpItem items[5] = {{0, 1}, {1, 0}, {7, 0}, {0, -1}, {1, 1}};
    const double first[2] = {1, 5e-31}, second[2] = {3e30, -3e30};
    double t[5] = {9, 9, 9, 9, 9};
    // Entry by entry: 5e-31 is taken as 0; 3e30 is cut to 1e30; source 7 does not exist and gives
    // 0; index -1 leaves the 9 in place; -3e30 is cut to -1e30.
    Pick_Result_Values(t, items, 5, first, second);
    EXPECT_EQ(std::vector<double>(t, t + 5), (std::vector<double>{0, 1e30, 0, 9, -1e30}));

    const double b[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    // Kind 3 with stride 3: b[2 * 3]; kind 9 with stride 3: h + 2 l = 1 + 2 * 2; with all strides
    // 1 the index itself (0x10002 is past the block, so use index 5 as h 0, l 5 -> 5).
    const APP_DumpItem strided[3] = {{3, 2}, {9, (1 << 16) | 2}, {12, 0}};
    Pick_Result_Values_Strided(t, strided, 3, 3, b, 3, b, 3, b, 3, nullptr);
    EXPECT_EQ(std::vector<double>(t, t + 3), (std::vector<double>{6, 5, 0}));
    const APP_DumpItem unit[1] = {{10, 5}};
    Pick_Result_Values_Strided(t, unit, 1, 1, b, 1, b, 1, b, 1, b);
    EXPECT_EQ(t[0], 5);

    // Starting at -1 shows that both outputs are written, also when the split answers 0.
    int a = -1, n = -1;
    EXPECT_EQ(Split_Source_Id(Make_Source_Id(5, 1234), &a, &n), 1);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(n, 1234);
    EXPECT_EQ(Split_Source_Id(77, &a, &n), 0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(n, 77);
}

// Generated collectives of a group come from its type data.
struct Generated {
    std::vector<Lastkollektiv *> members;
};
int genCount(LastkollektivGruppe *g, const Type_Ops *) { return int(static_cast<Generated *>(g->data)->members.size()); }
Lastkollektiv *genGet(LastkollektivGruppe *g, int i, const Type_Ops *)
{
    return static_cast<Generated *>(g->data)->members[size_t(i)];
}

TEST_F(AppResultBuffers, OwnersResolvedByFamily)
{
    NachweisGruppe *group = Create_NachweisGruppe_Empty();
    Nachweis *check = New_NachweisGruppe_Nachweis(group, 0, 3, 3, "N", 0, nullptr);
    Extremierung *e = New_Nachweis_Extremierung(check, 2, 8, 8, "E");
    Lastkollektiv *lk = Create_Lastkollektiv(0, 4, 4, "LK");
    Add_Nachweis_Lastkollektiv(check, lk);
    Generated gen;
    gen.members.push_back(Create_Lastkollektiv(0, 7, 7, "gen"));
    Type_Ops ops{};
    ops.count = genCount;
    ops.get = genGet;
    LastkollektivGruppe *g = Create_LastkollektivGruppe(0, 5, 5, "G", 0, &gen);
    g->ops = &ops;
    Add_Nachweis_LastkollektivGruppe(check, g);

    // layerNumbers names the check and layerIds the object inside it: 8 is e, while 9 does not
    // exist and gets a null owner.
    APP_Result_Buffer *b7 = Create_APP_Result_Buffer(0, 7, 1, 0, 0, 1, 2);
    b7->layerNumbers = {3, 3};
    b7->layerIds = {8, 9};
    APP_Result_Buffer *b11 = Create_APP_Result_Buffer(0, 111, 1, 0, 0, 1, 2);
    b11->layerNumbers = {3, 3};
    // A packed id: top bit set, 5 from bit 18 on and 7 in the low bits, meaning collective 7 of
    // generation group 5. Resolving also replaces it by the plain 7.
    b11->layerIds = {4, int(0x80000000u | (5u << 18) | 7u)};
    APP_Result_Buffer *b5 = Create_APP_Result_Buffer(0, 5, 1, 0, 0, 1, 1);
    APP_Result_Buffer *b15 = Create_APP_Result_Buffer(0, 15, 1, 0, 0, 1, 1);
    b15->layerNumbers = {4};  // no such check
    // Answers 1 although two owners are not found; those rows are just null.
    EXPECT_EQ(Resolve_All_APP_Result_Owners(group), 1);
    EXPECT_EQ(b7->rows, (std::vector<void *>{e, nullptr}));
    EXPECT_EQ(b11->rows, (std::vector<void *>{lk, gen.members[0]}));
    EXPECT_EQ(b11->layerIds[1], 7);
    EXPECT_EQ(b5->rows[0], (void *)group);
    EXPECT_EQ(b15->rows[0], nullptr);
    // gen and ops are locals the group does not own, so both links are cut before
    // Free_NachweisGruppe frees the tree; the generated member is freed by hand for the same
    // reason.
    g->ops = nullptr;
    g->data = nullptr;
    Free_Lastkollektiv(gen.members[0]);
    Free_NachweisGruppe(group);
}

// Three load cases (ids 100001, 100002, 200007) over 4 points of 2 components: value 100 lc +
// 10 p + c.
bool missingBlock = false;
const double *layoutBlock(int layer, int point, void *)
{
    // Static so that the returned row stays valid after the call; a place per layer and point
    // keeps earlier rows intact.
    static double v[3][4][2];
    for (int c = 0; c < 2; ++c)
        v[layer][point][c] = 100.0 * layer + 10.0 * point + c;
    return missingBlock && layer == 2 && point == 3 ? nullptr : v[layer][point];
}

TEST_F(AppResultBuffers, BufferWithBlocksAsALoadCaseSet)
{
    APP_Point_Rows points;
    points.points = 4;
    points.values = 1;
    points.point = [](int i, int *member, double *values, void *) {
        *member = 1;
        values[0] = 0.5 * i;
        return 1;
    };
    APP_Layer_Layout layout;
    layout.layers = 3;
    layout.points = 4;
    layout.components = 2;
    // The ids are kind * 100000 + number: 200007 splits into kind 2 and number 7 when the set is
    // opened.
    layout.id = [](int layer, void *) { return layer == 2 ? 200007 : 100001 + layer; };
    layout.user = &points;
    layout.owner = [](int layer, void *user) -> void * { return layer == 1 ? user : nullptr; };
    layout.block = layoutBlock;
    missingBlock = true;  // the buffer is freed
    EXPECT_EQ(Create_APP_Result_With_Blocks(2, 2, points, layout), nullptr);
    EXPECT_TRUE(appResultList.empty());
    missingBlock = false;
    APP_Result_Buffer *b = Create_APP_Result_With_Blocks(2, 2, points, layout);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->positions, (std::vector<double>{0, 0.5, 1, 1.5}));
    EXPECT_EQ(b->rows[1], (void *)&points);
    EXPECT_EQ(b->values[size_t(2 * b->layerStride + 3 * 2 + 1)], 231.0);

    Lastfall_Result_Set set;
    ASSERT_EQ(Open_Lastfall_Result_Set_Memory(b, &set), 1);
    EXPECT_EQ(set.numbers, (std::vector<int>{1, 2, 7}));
    EXPECT_EQ(set.kinds, (std::vector<int>{1, 1, 2}));
    // Loads a window of 2 points from point 1 with 2 components; the getters below count points
    // from the start of this window.
    ASSERT_EQ(Read_Lastfall_Result_Block_Memory(2, 1, 2, &set), 1);
    Lastfall_Result_Row row;
    ASSERT_EQ(Get_Lastfall_Result_Row(7, 3, &set, 2, 0, &row), 1);
    EXPECT_EQ(row.values[0], 210.0);  // load case 7, point 1
    ASSERT_EQ(Get_Lastfall_Result_Value(2, 2, 1, &set, 1, 0, &row), 1);
    EXPECT_EQ(row.values[1], 121.0);  // load case 2, window point 1 = point 2, component 1
    EXPECT_EQ(Read_Lastfall_Result_Block_Memory(2, 3, 2, &set), 0);   // past the points
    EXPECT_EQ(Read_Lastfall_Result_Block_Memory(3, 0, 1, &set), 0);   // more components than held
    // Layers would overlap, so opening has to fail; it also clears the numbers left from the first
    // opening.
    b->layerStride = 7;  // smaller than 4 points x 2
    EXPECT_EQ(Open_Lastfall_Result_Set_Memory(b, &set), 0);
    EXPECT_TRUE(set.numbers.empty());
    Free_Lastfall_Result_Set_Memory(&set);
}

} // namespace
