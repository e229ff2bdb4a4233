// The design-check run: what it saves and restores, its files, the order of the kinds, the
// load-case buffers it leaves, the dispatch, the load-case array, and the recoverable abort.
#include "tqvsbnw/tests/runfixture.h"

#include "tqvsbnw/kindentries.h"

#include "kvtlib/kvtmem.h"
#include "mutools/mutra.h"
#include "orvoextr/extrem/appresult.h"
#include "orvoextr/extrem/appstore.h"
#include "orvoextr/einwirkung/lastobjekt.h"
#include "orvoextr/extrem/nwlfres.h"
#include "orvoextr/extrem/nwpktsys.h"

#include <new>
#include <vector>

namespace {

// Fake analysis results: three points per kind with key 1 and positions (i, 10 i); component c
// of load case lc at point p is kind * 1000 + lc * 100 + p * 10 + c.
template <int K> const double *fakeValues(int lc, int p)
{
    static double row[18];
    for (int c = 0; c < 18; ++c)
        row[c] = K * 1000 + lc * 100 + p * 10 + c;
    return row;
}
// Each kind's point rows have the length its kind run reads (area 2, beam 1, line supports,
// spring lines and joints 7, point supports 9): the key 1, the position (i, 10 i) and zeros.
int fakePoint(int i, int *key, double *values, void *)
{
    *key = 1;
    values[0] = i;
    values[1] = 10 * i;
    return 1;
}
template <int K> void fakeDescribe(APP_Point_Rows *out)
{
    *out = APP_Point_Rows{};
    out->memberTableSize = 1;
    out->points = 3;
    out->values = K == 1 ? 2 : K == 2 ? 1 : K == 4 ? 9 : 7;
    out->point = fakePoint;
}
int fakeMode = 0;
int currentMode() { return fakeMode; }

DesignRunEnvironment fakeEnvironment()
{
    DesignRunEnvironment e;
    e.calcMode = currentMode;
    e.sources[1] = {fakeDescribe<1>, fakeValues<1>};
    e.sources[2] = {fakeDescribe<2>, fakeValues<2>};
    e.sources[3] = {fakeDescribe<3>, fakeValues<3>};
    e.sources[4] = {fakeDescribe<4>, fakeValues<4>};
    e.sources[5] = {fakeDescribe<5>, fakeValues<5>};
    e.sources[6] = {fakeDescribe<6>, fakeValues<6>};
    e.sources[7] = {fakeDescribe<7>, fakeValues<7>};
    return e;
}

// What the spies saw.
struct Seen {
    std::vector<int> kinds;
    std::vector<std::string> names;
    std::vector<bool> inputExists;
    std::vector<int> runModes;
};
Seen seen;
std::string componentDir;  // the test's component folder

void spyFinisher(DetailKindSlot *slot)
{
    seen.kinds.push_back(slot->kind);
    seen.names.push_back(std::string(checkActionsInputName) + "|" + checkPointsInputName);
    seen.runModes.push_back(checkRunMode);
}

int sentinelClass(int, int) { return 42; }
void sentinelFiller(Nachweis_Hook_Table *, int) {}
KindSummaryHooks sentinelSummary(int) { return {}; }
void sentinelOps(DetailKindOps *, int) {}

class DesignRun : public DesignRunTest {
protected:
    void SetUp() override
    {
        DesignRunTest::SetUp();
        seen = Seen{};
        componentDir = dir.path();
        fakeMode = 0;
        setDesignRunEnvironment(fakeEnvironment());
    }
    void spyAllKinds()
    {
        for (int i = 0; i < designRunContext.slotCount; ++i)
            designRunContext.kindSlots[i].finisher = spyFinisher;
    }
    // The load-case buffers of the list (the kinds' check results stand between them).
    static std::vector<APP_Result_Buffer *> loadCaseBuffers()
    {
        std::vector<APP_Result_Buffer *> v;
        for (APP_Result_Buffer *b : appResultList)
            if (b->resultType == 2)
                v.push_back(b);
        return v;
    }
    bool anyKindFile()
    {
        for (int k = 1; k <= 7; ++k)
            if (exists(xtrFileName("sys", k)) || exists(xtrFileName("nwp", k)))
                return true;
        return false;
    }
};

}  // namespace

TEST_F(DesignRun, WithoutActionsOrChecksNothingIsTouched)
{
    APP_Result_Buffer *old = Create_APP_Result_Buffer(1, 2, 1, 0, 0, 1, 1);
    touch("NWLB.PVL");
    Global_NachweisGruppe = nullptr;
    startDesignRun();
    Global_NachweisGruppe = checks;
    Global_EinwirkungsGruppe = nullptr;
    startDesignRun();
    Global_EinwirkungsGruppe = actions;
    ASSERT_EQ(appResultList.size(), 1u);
    EXPECT_EQ(appResultList[0], old);
    EXPECT_TRUE(exists("NWLB.PVL"));
}

TEST_F(DesignRun, EverythingTheRunChangesComesBack)
{
    spyAllKinds();
    designRunContext.kindSlots[0].finisher = [](DetailKindSlot *slot) {
        spyFinisher(slot);
        seen.inputExists.push_back(std::filesystem::exists(componentDir + "/NWIN.TMP"));
    };
    touch("NWLB.PVL");
    checkMaterialClassHook = sentinelClass;
    checkResultHookFiller = sentinelFiller;
    checkSummaryHookSupplier = sentinelSummary;
    checkKindOpsFiller = sentinelOps;
    Set_NWDP_Flags(0x0B);
    checkExtendedOutputPoints = 5;
    startDesignRun();
    EXPECT_FALSE(designRunAborted());
    // During the run both input names named the check input file, which existed.
    ASSERT_EQ(seen.names.size(), 6u);
    for (const std::string &n : seen.names)
        EXPECT_EQ(n, "NWIN.TMP|NWIN.TMP");
    EXPECT_EQ(seen.inputExists, std::vector<bool>{true});
    EXPECT_EQ(seen.kinds, (std::vector<int>{1, 2, 3, 4, 6, 7}));
    // Afterwards: the file gone, the list removed, names, callbacks, words and groups back.
    EXPECT_FALSE(exists("NWIN.TMP"));
    EXPECT_FALSE(exists("NWLB.PVL"));
    EXPECT_STREQ(checkActionsInputName, "XXAL.EIN");
    EXPECT_STREQ(checkPointsInputName, "XXPV.EIN");
    EXPECT_EQ(checkMaterialClassHook, &sentinelClass);
    EXPECT_EQ(checkResultHookFiller, &sentinelFiller);
    EXPECT_EQ(checkSummaryHookSupplier, &sentinelSummary);
    EXPECT_EQ(checkKindOpsFiller, &sentinelOps);
    EXPECT_EQ(Get_NWDP_Flags(), 0x0B);
    EXPECT_EQ(checkExtendedOutputPoints, 5);
    EXPECT_EQ(Global_EinwirkungsGruppe, actions);
    EXPECT_EQ(Global_NachweisGruppe, checks);
}

TEST_F(DesignRun, RunModeFollowsTheCalculationMode)
{
    spyAllKinds();
    // calc_mode 0/1/2 give run modes 1/0/2; any other mode keeps the previous run's.
    const int modes[][2] = {{0, 1}, {1, 0}, {2, 2}, {7, 2}, {0, 1}, {7, 1}};
    for (const auto &m : modes) {
        seen = Seen{};
        fakeMode = m[0];
        startDesignRun();
        ASSERT_FALSE(seen.runModes.empty());
        EXPECT_EQ(seen.runModes[0], m[1]) << m[0];
        EXPECT_EQ(designRunMode(), m[1]);
    }
}

TEST_F(DesignRun, EveryKindLeavesItsLoadCaseBufferAndNoFile)
{
    startDesignRun();
    EXPECT_FALSE(anyKindFile());
    EXPECT_FALSE(exists("NWIN.TMP"));
    const std::vector<APP_Result_Buffer *> buffers = loadCaseBuffers();
    ASSERT_EQ(buffers.size(), 6u);
    const int kinds[6] = {1, 2, 3, 4, 6, 7};
    for (int i = 0; i < 6; ++i) {
        const APP_Result_Buffer *b = buffers[size_t(i)];
        EXPECT_EQ(b->owner, kinds[i]);
        EXPECT_EQ(b->resultType, 2);
        EXPECT_EQ(b->npoint, 3);
        EXPECT_EQ(b->ncomp, kinds[i] == 1 ? 18 : 12);
        ASSERT_EQ(b->rowCount(), 2);
        EXPECT_EQ(b->rows[0], lc1);
        EXPECT_EQ(b->rows[1], lc2);
        EXPECT_EQ(b->layerIds, (std::vector<int>{1, 2}));
        // Load case 1 (row 1), point 2, component 3; positions as the descriptor gave them.
        EXPECT_EQ(b->values[size_t(b->layerStride + 2 * b->pointStride + 3)], kinds[i] * 1000 + 100 + 20 + 3);
        EXPECT_EQ(b->positions[size_t(2 * b->npos)], 2.0);
    }
    // Every row is labelled by its load case: "E1/L1", "E1/L2" per buffer.
    int loadCaseItems = 0;
    for (int k = 0; k < resultItemCount; ++k)
        loadCaseItems += resultItemTable[size_t(k)].buffer->resultType == 2;
    EXPECT_EQ(loadCaseItems, 12);
    char label[100];
    ASSERT_EQ(Format_Result_Short_Label(label, sizeof label, 2, resultItemTable[1].buffer->rows[size_t(resultItemTable[1].row)]), 1);
    EXPECT_STREQ(label, "E1/L2");
    int layout = 0, row = -1;
    EXPECT_EQ(findResultNode(1, lc2, &layout, &row), appResultList[0]);
    EXPECT_EQ(layout, 2);
    EXPECT_EQ(row, 1);
    // A second run starts from an empty list.
    const size_t total = appResultList.size();
    startDesignRun();
    EXPECT_EQ(loadCaseBuffers().size(), 6u);
    EXPECT_EQ(appResultList.size(), total);
}

TEST_F(DesignRun, AKindWithoutSourceIsSkippedAndItsFilesStillGo)
{
    DesignRunEnvironment e = fakeEnvironment();
    e.sources[3] = KindResultSource{};
    setDesignRunEnvironment(e);
    touch(xtrFileName("nwp", 3));
    startDesignRun();
    EXPECT_EQ(loadCaseBuffers().size(), 5u);
    EXPECT_FALSE(anyKindFile());
}

TEST_F(DesignRun, DispatchCallsTheModeEntryAndRestoresTheKindHook)
{
    static int calls[4];
    static Lastfall_Kind_Hook hookDuringEntry;
    for (int &c : calls)
        c = 0;
    DetailKindEntries saved = *detailKindEntries(2);
    *detailKindEntries(2) = {[] { ++calls[0]; hookDuringEntry = Get_Lastfall_Kind_Hook(); },
                             [] { ++calls[1]; }, [] { ++calls[2]; }, [] { ++calls[3]; }};
    Lastfall_Kind_Hook before = Set_Lastfall_Kind_Hook(nullptr);
    APP_Result_Buffer buffer;
    DetailKindSelection sel{2, &buffer, nullptr};
    const int table[][2] = {{0, 0}, {1, 1}, {2, 3}};  // run mode -> entry (flag 0x10000 clear)
    for (const auto &m : table) {
        checkRunMode = m[0];
        dispatchDetailKinds(&sel);
        EXPECT_EQ(calls[m[1]], 1) << m[0];
    }
    checkRunMode = 1;
    checkRunFlags = 0x10000;
    dispatchDetailKinds(&sel);  // the second in-plane entry
    EXPECT_EQ(calls[1], 1);
    EXPECT_EQ(calls[2], 1);
    EXPECT_EQ(hookDuringEntry, &loadCaseKindHook);
    EXPECT_EQ(currentKindBuffer(), &buffer);
    // Kinds 0 and 8 run nothing; the hook is back every time.
    for (int kind : {0, 8}) {
        DetailKindSelection none{kind, &buffer, nullptr};
        dispatchDetailKinds(&none);
        EXPECT_EQ(Get_Lastfall_Kind_Hook(), nullptr);
    }
    dispatchDetailKinds(nullptr);
    EXPECT_EQ(currentKindBuffer(), nullptr);
    EXPECT_EQ(calls[0] + calls[1] + calls[2] + calls[3], 4);
    *detailKindEntries(2) = saved;
    Set_Lastfall_Kind_Hook(before);
}

TEST_F(DesignRun, LoadCaseKindHookByFolderType)
{
    LastfallGruppe folder{};
    EXPECT_EQ(loadCaseKindHook(nullptr, nullptr), 1);
    const int types[][2] = {{0, 1}, {1, 1}, {30, 30}, {1000, 1}};
    for (const auto &t : types) {
        folder.head.type = unsigned(t[0]);
        EXPECT_EQ(loadCaseKindHook(&folder, nullptr), t[1]) << t[0];
    }
}

TEST(DesignRunNames, PerKindFileNames)
{
    EXPECT_STREQ(xtrFileName("sys", 3), "sys3.xtr");
    EXPECT_STREQ(xtrFileName(nullptr, 3), "3.xtr");
    EXPECT_STREQ(xtrFileName("nwp", 12), "nwp12.xtr");
}

TEST_F(DesignRun, LoadCasesInWalkOrderAndEmptiedWhenNoneAreLeft)
{
    Einwirkung *Q = New_Einwirkung(actions, 1, 2, 0, 2, 2, "Q", 0, nullptr);
    Lastfall *lc3 = New_Lastfall(Q, 0, 3, 3, "LF3", 0, nullptr, nullptr);
    DesignRunContext &ctx = designRunContext;
    EXPECT_EQ(collectLoadCases(actions, nullptr), 0);
    ASSERT_EQ(collectLoadCases(actions, &ctx), 1);
    ASSERT_EQ(ctx.loadCaseCount, 3);
    EXPECT_EQ(loadCaseByIndex(0), lc1);
    EXPECT_EQ(loadCaseByIndex(1), lc2);
    EXPECT_EQ(loadCaseByIndex(2), lc3);
    EXPECT_EQ(loadCaseByIndex(3), nullptr);
    EXPECT_EQ(loadCaseByIndex(-1), nullptr);
    EXPECT_EQ(loadCaseIndex(lc3), 2);
    EXPECT_EQ(loadCaseIndex(nullptr), -1);
    Lastfall *stranger = Create_Lastfall(0, 9, 9, "X", 0, nullptr, nullptr, nullptr);
    EXPECT_EQ(loadCaseIndex(stranger), -1);
    Free_Lastfall(stranger);
    EXPECT_EQ(loadCaseNumberAt(1), 2);
    EXPECT_EQ(loadCaseNumberAt(5), 0);
    EXPECT_EQ(loadCaseAt(2), lc3);
    // No load cases left: the array and its count are empty.
    EinwirkungsGruppe *empty = Create_EinwirkungsGruppe();
    EXPECT_EQ(collectLoadCases(empty, &ctx), 1);
    EXPECT_EQ(ctx.loadCaseCount, 0);
    EXPECT_EQ(ctx.loadCases, nullptr);
    EXPECT_EQ(loadCaseIndex(lc1), -1);
    Free_EinwirkungsGruppe(empty);
}

TEST(DesignRunStreams, StreamWithoutErrorPasses)
{
    FILE *f = std::tmpfile();
    EXPECT_EQ(streamHasNoError(f), 1);
    std::fclose(f);
    EXPECT_EQ(streamHasNoError(nullptr), 0);
}

// ---- Abort ------------------------------------------------------------------------------------

namespace {

DetailKindEntries savedEntries;
void (*failure)() = nullptr;
bool damagePointFile = false;  // the kind-run skeleton's test spoils the kind's point file

class DesignRunAbort : public DesignRun {
protected:
    void SetUp() override
    {
        DesignRun::SetUp();
        savedEntries = *detailKindEntries(3);
        checkMaterialClassHook = sentinelClass;
        Set_NWDP_Flags(0x0B);
        hookBefore = Set_Lastfall_Kind_Hook(nullptr);
    }
    void TearDown() override
    {
        *detailKindEntries(3) = savedEntries;
        setDesignRunInputHook(nullptr);
        failure = nullptr;
        Set_Lastfall_Kind_Hook(hookBefore);
        DesignRun::TearDown();
    }
    // Runs with a box answer and checks what every abort must leave behind.
    void runAndExpectAbort(const QString &text)
    {
        touch("NWLB.PVL");
        answerBox();
        startDesignRun();
        EXPECT_TRUE(designRunAborted());
        EXPECT_EQ(boxes, QStringList{QStringLiteral("Fehler: ") + text});
        EXPECT_NE(file("nw.erf").find(text.toStdString()), std::string::npos);
        EXPECT_EQ(Global_EinwirkungsGruppe, actions);
        EXPECT_EQ(Global_NachweisGruppe, checks);
        EXPECT_STREQ(checkActionsInputName, "XXAL.EIN");
        EXPECT_STREQ(checkPointsInputName, "XXPV.EIN");
        EXPECT_EQ(checkMaterialClassHook, &sentinelClass);
        EXPECT_EQ(Get_NWDP_Flags(), 0x0B);
        EXPECT_EQ(Get_Lastfall_Kind_Hook(), nullptr);
        EXPECT_FALSE(exists("NWIN.TMP"));
        EXPECT_FALSE(exists("NWLB.PVL"));
        EXPECT_FALSE(anyKindFile());
        EXPECT_TRUE(appResultList.empty());
        EXPECT_EQ(resultItemCount, 0);
        EXPECT_EQ(findResultNode(1, lc1, nullptr, nullptr), nullptr);
        // The next run goes through.
        setDesignRunInputHook(nullptr);
        failure = nullptr;
        damagePointFile = false;
        startDesignRun();
        EXPECT_FALSE(designRunAborted());
        EXPECT_EQ(loadCaseBuffers().size(), 6u);
    }
    Lastfall_Kind_Hook hookBefore = nullptr;
};

}  // namespace

TEST_F(DesignRunAbort, DamagedInputFile)
{
    setDesignRunInputHook([] {
        std::ofstream(componentDir + "/NWIN.TMP") << "EINWIRK\nkaputt\n";
    });
    runAndExpectAbort(QStringLiteral("Fehler beim Lesen der Einwirkungen !!!"));
}

TEST_F(DesignRunAbort, ResultReadFailureInsideAKind)
{
    failure = [] { Lastfall_Result_Error(0); };
    detailKindEntries(3)->inPlane = [] { if (failure) failure(); };
    runAndExpectAbort(QStringLiteral("Fehler beim Lesen der Lastfallergebnisse !!!"));
}

// A container of the run that cannot get its memory (std::bad_alloc) ends the run as its own
// abort does, with the German text.
TEST_F(DesignRunAbort, AContainerWithoutMemory)
{
    failure = [] { throw std::bad_alloc(); };
    detailKindEntries(3)->inPlane = [] { if (failure) failure(); };
    touch("NWLB.PVL");
    answerBox();
    startDesignRun();
    EXPECT_TRUE(designRunAborted());
    const std::string text = "Fehler beim Berechnen der Nachweisergebnisse: Speicher nicht ausreichend.";
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Fehler: ") + QString::fromStdString(text))) << boxes[0].toStdString();
    EXPECT_EQ(designRunAbortText().rfind(text, 0), 0u);
    EXPECT_NE(file("nw.erf").find(text), std::string::npos);
    EXPECT_EQ(Global_NachweisGruppe, checks);
    EXPECT_TRUE(appResultList.empty());
    EXPECT_FALSE(exists("NWIN.TMP"));
    EXPECT_FALSE(exists("NWLB.PVL"));
    EXPECT_FALSE(anyKindFile());
    failure = nullptr;
    startDesignRun();
    EXPECT_FALSE(designRunAborted());
    EXPECT_TRUE(designRunAbortText().empty());
}

TEST_F(DesignRunAbort, MemoryThatCannotBeHad)
{
    failure = [] { Check_Alloc(nullptr); };
    detailKindEntries(3)->inPlane = [] { if (failure) failure(); };
    touch("NWLB.PVL");
    answerBox();
    startDesignRun();
    EXPECT_TRUE(designRunAborted());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Fehler: ")));
    EXPECT_EQ(Global_NachweisGruppe, checks);
    EXPECT_TRUE(appResultList.empty());
    EXPECT_FALSE(exists("NWIN.TMP"));
    EXPECT_FALSE(anyKindFile());
    failure = nullptr;
    startDesignRun();
    EXPECT_FALSE(designRunAborted());
}

// ---- Kind-run skeleton ----------------------------------------------------------------------------

namespace {

std::vector<std::pair<int, int>> blocks;
std::vector<int> pointCounts;
int failAtInKind = 0;  // the allocation of the kind run that fails (0: none)

void skeletonRun()
{
    KVTMemFailAt(failAtInKind);
    if (damagePointFile)
        std::ofstream(componentDir + "/sys3.xtr", std::ios::trunc) << "x";
    KindRunSetup setup;
    setup.kind = 3;
    setup.pointsSection = "3DETAILPOINTS";
    setup.setDescriptorBlock = [](int start, int count) {
        blocks.push_back({start, count});
        pointCounts.push_back(Get_Point_Count());
    };
    runKindSkeleton(setup);
}

}  // namespace

class KindSkeleton : public DesignRunAbort {
protected:
    void SetUp() override
    {
        DesignRunAbort::SetUp();
        blocks.clear();
        pointCounts.clear();
        damagePointFile = false;
        failAtInKind = 0;
        detailKindEntries(3)->inPlane = skeletonRun;
    }
};

TEST_F(KindSkeleton, AllPointsOfTheKindFormOneBlock)
{
    startDesignRun();
    EXPECT_FALSE(designRunAborted());
    // The kind's three points from its point file, told to the descriptors and cleared again.
    EXPECT_EQ(blocks, (std::vector<std::pair<int, int>>{{0, 3}, {0, 0}}));
    EXPECT_EQ(pointCounts.front(), 3);
    EXPECT_EQ(Get_Point_Count(), 0);
    EXPECT_EQ(loadCaseBuffers().size(), 6u);
}

// Each allocation in turn from the start of a kind's run (and, past its last one, of the kinds
// after it) cannot be had: the run ends as failed every time, with no check result left, never
// as a success with what the failure left out.
TEST_F(KindSkeleton, EveryAllocationThatFailsEndsTheRun)
{
    int failures = 0;
    for (int k = 1; k <= 5000; ++k) {
        SCOPED_TRACE(k);
        failAtInKind = k;
        const long before = KVTMemFailedAllocations();
        answerBox();
        startDesignRun();
        KVTMemFailAt(0);
        KVTScriptClear();
        if (KVTMemFailedAllocations() == before)
            break;  // past the kind run's last allocation
        ++failures;
        ASSERT_TRUE(designRunAborted());
        EXPECT_FALSE(designRunAbortText().empty());
        EXPECT_TRUE(appResultList.empty());
    }
    failAtInKind = 0;
    EXPECT_GT(failures, 10);
    startDesignRun();
    EXPECT_FALSE(designRunAborted());
}

TEST_F(KindSkeleton, ADamagedPointFileAbortsTheRun)
{
    damagePointFile = true;
    runAndExpectAbort(QStringLiteral("Fehler beim Lesen der Nachweisinformationen !!!"));
}
