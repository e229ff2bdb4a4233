// Records of the load structure: generic lists, kinds, imperfection numbers, construction and
// release, iterators, lookups, compaction, the permanent-load sum, factories and the persistent
// text form.
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/extrem/tests/checkfixture.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/einwirkung/lastmodell.h"

#include "kvtlib/kvtmem.h"
#include "platform/os/readrule.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Reading table, writing map and kind hook are module-wide, so they are reset before and after
// each test; otherwise a table or hook set by one test would act in the next.
class Loadcase : public ::testing::Test {
protected:
    void SetUp() override { Reset_Loadcase_Module_State(); }
    void TearDown() override
    {
        // Disarms an allocation failure that a test left pending when an ASSERT ended it early,
        // before the reset runs.
        KVTMemFailAt(0);
        Reset_Loadcase_Module_State();
    }
};

// Many tests compare groups through this text instead of field by field. EXPECT is used because
// ASSERT needs a function that returns void.
std::string written(EinwirkungsGruppe *g)
{
    FILE *f = std::tmpfile();
    EXPECT_EQ(Write_EinwirkungsGruppe(f, g), 1);
    std::string s = contentsOf(f);
    std::fclose(f);
    return s;
}

// Gives null if the reader refuses the text; otherwise the caller owns the group and must free it.
EinwirkungsGruppe *readBack(const std::string &text)
{
    FILE *f = streamOf(text);
    EinwirkungsGruppe *g = Read_EinwirkungsGruppe(f);
    std::fclose(f);
    return g;
}

}  // namespace

TEST_F(Loadcase, GenericListFamily)
{
    // Null list: neutral answers from every operation.
    Lastfall *x = Create_Lastfall(0, 1, 1, "x", 0, nullptr, nullptr, nullptr);
    EXPECT_EQ(Count_List_Objs(nullptr), 0);
    EXPECT_EQ(IndexOf_List_Obj(nullptr, x), -1);
    EXPECT_EQ(Get_List_Obj(nullptr, 0), nullptr);
    EXPECT_EQ(Add_List_Obj(nullptr, x), 0);
    EXPECT_EQ(Insert_List_Obj(nullptr, 0, x), 0);
    EXPECT_EQ(Remove_List_Obj(nullptr, 0), nullptr);
    EXPECT_EQ(Swap_List_Objs(nullptr, 0, 0), 0);
    EXPECT_EQ(Find_List_Obj_ByNummer(nullptr, 1), nullptr);
    EXPECT_EQ(Find_List_Obj_ByName(nullptr, "x"), nullptr);

    Einwirkung *a = Create_Einwirkung(0, 1, 1, 1, 1, "A", 0, nullptr);
    // b takes position 0 and noName position 1, so the valid insert positions below are 0 to 2.
    Lastfall *b = New_Lastfall(a, 0, 2, 20, "B", 0, nullptr, nullptr);
    Lastfall *noName = New_Lastfall(a, 0, 3, 30, nullptr, 0, nullptr, nullptr);
    PTRARR *list = a->lastfaelle;
    EXPECT_EQ(Insert_List_Obj(list, 3, x), 0);   // count + 1
    EXPECT_EQ(Insert_List_Obj(list, -1, x), 0);
    EXPECT_EQ(Insert_List_Obj(list, 2, x), 1);   // count: appends
    EXPECT_EQ(Get_List_Obj(list, 2), x);
    EXPECT_EQ(IndexOf_List_Obj(list, x), 2);
    // A null record is refused here, whereas Set_PtrArr_Item further down may put null into a
    // slot.
    EXPECT_EQ(Add_List_Obj(list, nullptr), 0);
    // Position 3 is one past the last of three; the next line shows that the refused swap moved
    // nothing.
    EXPECT_EQ(Swap_List_Objs(list, 0, 3), 0);
    EXPECT_EQ(Get_List_Obj(list, 0), b);
    // The order is now x, noName, b.
    EXPECT_EQ(Swap_List_Objs(list, 0, 2), 1);
    EXPECT_EQ(Get_List_Obj(list, 0), x);
    EXPECT_EQ(Find_List_Obj_ByName(list, nullptr), nullptr);  // though noName has no name
    EXPECT_EQ(Find_List_Obj_ByName(list, "B"), b);
    // Names are compared with regard to case.
    EXPECT_EQ(Find_List_Obj_ByName(list, "b"), nullptr);
    EXPECT_EQ(Find_List_Obj_ById(list, 30), noName);
    // Remove does not free: the record is still usable and freed by the test.
    EXPECT_EQ(Remove_List_Obj(list, 0), x);
    // Taking out x left two records, so position 2 no longer exists.
    EXPECT_EQ(Remove_List_Obj(list, 2), nullptr);
    EXPECT_STREQ(x->head.name, "x");
    Free_Lastfall(x);

    // Sorting (B, null, A, null) by number gives (A, B, null, null); the comparison does not
    // overflow for numbers far apart.
    PTRARR *s = Create_PtrArr(0);
    // The numbers lie 4000000000 apart, more than a 32-bit int holds, so comparing by subtraction
    // would give the wrong sign. The ids 5 and 4 run against the numbers, so sorting by id must
    // turn the order round.
    Lastfall *la = Create_Lastfall(0, -2000000000, 5, "A", 0, nullptr, nullptr, nullptr);
    Lastfall *lb = Create_Lastfall(0, 2000000000, 4, "B", 0, nullptr, nullptr, nullptr);
    // Slot 1 is never set. It stays null but counts, which is why the list has 4 entries with two
    // records.
    Set_PtrArr_Item(s, 0, lb);
    Set_PtrArr_Item(s, 2, la);
    Set_PtrArr_Item(s, 3, nullptr);
    ASSERT_EQ(Count_List_Objs(s), 4);
    Sort_List_Objs_ByNummer(s);
    EXPECT_EQ(Get_List_Obj(s, 0), la);
    EXPECT_EQ(Get_List_Obj(s, 1), lb);
    EXPECT_EQ(Get_List_Obj(s, 2), nullptr);
    EXPECT_EQ(Get_List_Obj(s, 3), nullptr);
    Sort_List_Objs_ById(s);
    EXPECT_EQ(Get_List_Obj(s, 0), lb);
    // Both records are freed before the array, so releasing the array must not touch what its
    // slots point at.
    Free_Lastfall(la);
    Free_Lastfall(lb);
    Free_PtrArr(s);
    // Frees b and noName with their action; x had left the list and was freed above.
    Free_Einwirkung(a);
}

namespace {
// The hook is a plain function without a user pointer, so the answer it should give and the
// arguments it saw pass through these variables.
int hookAnswer = 0;
const Nachweis *hookSaw = nullptr;
const LastfallGruppe *hookFolder = nullptr;
int answeringHook(const LastfallGruppe *folder, const Nachweis *check)
{
    hookFolder = folder;
    hookSaw = check;
    return hookAnswer;
}
}  // namespace

TEST_F(Loadcase, KindsOfLoadCasesAndFolders)
{
    Einwirkung *a = Create_Einwirkung(0, 1, 1, 1, 1, "A", 0, nullptr);
    LastfallGruppe *parent = New_LastfallGruppe(a, 0, 0, 1, 1, "P", 0, nullptr, nullptr);
    LastfallGruppe *child = New_LastfallGruppe(a, 1, 0, 2, 2, "C", 0, nullptr, parent);
    Lastfall *free33 = New_Lastfall(a, 33, 1, 1, "L", 0, nullptr, nullptr);
    // Its own type 35 shows that a load case in a folder takes its kind from the folder and not
    // from its own type word.
    Lastfall *inFolder = New_Lastfall(a, 35, 2, 2, "M", 0, nullptr, parent);

    // kindNoHook is the expected kind of the load case while no hook is set, base the expected
    // base kind. A folder of type 30 makes its load cases 56, type 0 gives 0, and both 1 and 1000
    // end at 1.
    struct Row { unsigned folderType; int kindNoHook; int base; };
    for (Row r : {Row{0, 0, 0}, Row{30, 56, 56}, Row{1, 1, 1}, Row{1000, 1, 1}}) {
        parent->head.type = r.folderType;
        EXPECT_EQ(Get_Lastfall_Kind(inFolder, nullptr), r.kindNoHook) << r.folderType;
        EXPECT_EQ(Get_Lastfall_Base_Kind(inFolder), r.base) << r.folderType;
        // For a folder inside a folder, a parent of type 0 gives 1, unlike the load case, which
        // gets 0.
        EXPECT_EQ(Get_Lastfall_Gruppe_Kind(child), r.folderType == 30 ? 56 : 1);
        // The folder's own kind keeps 30 as it is; the 56 appears only for what lies inside the
        // folder.
        EXPECT_EQ(Get_LastfallGruppe_Kind(parent, nullptr), r.folderType == 30 ? 30 : 1);
    }
    EXPECT_EQ(Get_Lastfall_Kind(free33, nullptr), 33);
    EXPECT_EQ(Get_Lastfall_Base_Kind(free33), 33);
    EXPECT_EQ(Get_Lastfall_Kind(nullptr, nullptr), 1);
    EXPECT_EQ(Get_Lastfall_Gruppe_Kind(parent), 1);  // no parent
    EXPECT_EQ(Get_LastfallGruppe_Kind(nullptr, nullptr), 1);

    // With a hook the hook decides folders.
    EXPECT_EQ(Set_Lastfall_Kind_Hook(answeringHook), nullptr);
    EXPECT_EQ(Get_Lastfall_Kind_Hook(), answeringHook);
    parent->head.type = 0;
    // Each tuple holds the hook's answer, the expected kind of the load case and that of the
    // nested folder. An answer of 0 gives 1 for the load case and 0 for the folder, the reverse of
    // what type 0 gives without a hook.
    for (auto [answer, lcKind, folderKind] : {std::tuple{0, 1, 0}, {30, 56, 56}, {1, 1, 1}, {7, 1, 1}}) {
        hookAnswer = answer;
        EXPECT_EQ(Get_Lastfall_Kind(inFolder, nullptr), lcKind) << answer;
        EXPECT_EQ(Get_Lastfall_Gruppe_Kind(child), folderKind) << answer;
        EXPECT_EQ(hookFolder, parent);
        // The folder's own kind is the hook's answer unchanged, even for 7, which becomes 1 for
        // the things inside.
        EXPECT_EQ(Get_LastfallGruppe_Kind(parent, nullptr), answer);
        EXPECT_EQ(Get_Lastfall_Base_Kind(inFolder), 0);  // never asks
    }
    EXPECT_EQ(Get_Lastfall_Kind(free33, nullptr), 33);  // no folder: its type word

    // The hook gets the check that owns the row's extremization.
    Nachweis check{};
    // Zero-filled records are enough here: the path to the check runs from the row to its
    // extremization and on to that one's owner, and either link may be null.
    Extremierung e{};
    ExtremierungsZeile row{};
    row.owner = &e;
    // hookAnswer is still 7 from the last round of the loop, hence the kind 1.
    EXPECT_EQ(Get_Lastfall_Kind(inFolder, &row), 1);
    EXPECT_EQ(hookSaw, nullptr);  // extremization without owner
    e.owner = &check;
    Get_Lastfall_Kind(inFolder, &row);
    EXPECT_EQ(hookSaw, &check);
    row.owner = nullptr;
    Get_Lastfall_Kind(inFolder, &row);
    EXPECT_EQ(hookSaw, nullptr);

    EXPECT_EQ(Set_Lastfall_Kind_Hook(nullptr), answeringHook);
    // The type code is the low four bits of the type word: 35 is 0x23, which leaves 3.
    EXPECT_EQ(Get_Type_Code(inFolder), 35 & 0xF);
    EXPECT_EQ(Get_Type_Code(nullptr), 0);
    Free_Einwirkung(a);
}

TEST_F(Loadcase, ImperfectionNumbers)
{
    // 50000 itself is still an ordinary number. Imperfections start above it, so 50001 is
    // imperfection 1.
    Lastfall *lc = Create_Lastfall(0, 50000, 50000, "L", 0, nullptr, nullptr, nullptr);
    EXPECT_EQ(Is_Imperfektion(lc), 0);
    EXPECT_EQ(Get_Imperfektion_Nummer(lc), -1);
    lc->head.number = 50001;
    EXPECT_EQ(Is_Imperfektion(lc), 1);
    EXPECT_EQ(Get_Imperfektion_Nummer(lc), 1);
    // The number alone decides whether a load case is an imperfection. With number 12 even the ID
    // 50007 gives -1; with number 50002 the same ID gives 50007 - 50000 = 7.
    lc->head.number = 12;
    lc->head.ID = 50007;
    EXPECT_EQ(Get_Imperfektion_Id(lc), -1);
    lc->head.number = 50002;
    EXPECT_EQ(Get_Imperfektion_Id(lc), 7);
    EXPECT_EQ(To_Imperfektion_Nummer(3), 50003);
    EXPECT_EQ(To_Imperfektion_Id(3), 50003);
    EXPECT_EQ(Is_Imperfektion(nullptr), 0);
    EXPECT_EQ(Get_Imperfektion_Nummer(nullptr), -1);
    // Takes the size of the first value and the sign of the second, with 0.0 counted as positive.
    EXPECT_EQ(Copy_Sign(-2.0, 1.0), 2.0);
    EXPECT_EQ(Copy_Sign(2.0, -0.5), -2.0);
    EXPECT_EQ(Copy_Sign(-2.0, 0.0), 2.0);
    Free_Lastfall(lc);
}

namespace {
int freedTypeData = 0;
// Counts the release and frees the block with KVTFree, the counterpart of the KVTMalloc in
// createData, so the live block count stays exact.
void countingFree(void *data, const Type_Ops *)
{
    ++freedTypeData;
    KVTFree("test", 0, "null", data);
}
void *createData(void *)
{
    return KVTMalloc("test", 0, "null", 8);
}
const Type_Ops countingOps = {5, createData, countingFree, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
const Type_Ops *countingFactory(int)
{
    return &countingOps;
}
// The same factory stands in all four slots, so whichever kind of record asks gets counted data.
const Factory_Table countingTable = {{countingFactory, countingFactory, countingFactory,
                                      countingFactory}};
}  // namespace

TEST_F(Loadcase, FreeingAnActionFreesEverythingOnce)
{
    // Every record gets counted type data; freeing the action releases each exactly once (the
    // address sanitizer reports any double free or leak).
    Set_Loadcase_Reading_Table(&countingTable);
    freedTypeData = 0;
    // Taken before the first record is made, so the comparison at the end covers records, names,
    // lists and type data together.
    const long before = KVTMemLiveBlocks();
    Einwirkung *a = Create_Einwirkung(0, 1, 1, 1, 1, "A", 0, nullptr);
    LastfallGruppe *f = New_LastfallGruppe(a, 0, 0, 1, 1, "F", 0, nullptr, nullptr);
    Lastfall *lc = New_Lastfall(a, 0, 1, 1, "L", 0, nullptr, f);
    New_LastfallAnhang(lc, 0, nullptr);
    New_LastfallAnhang(lc, 0, nullptr);
    // The load case owns its derived action, so freeing the outer action must reach this one and
    // the load case made in it.
    lc->derived = Create_Einwirkung(0, 1, 1, 9, 9, "D", 0, nullptr);
    New_Lastfall(lc->derived, 0, 1, 1, "DL", 0, nullptr, nullptr);
    KVTParam p;
    Init_KVTParam(&p);
    ASSERT_EQ(Init_Imperfektion_Param_N(&p, 2), 1);
    // The load case keeps a copy of the list. Therefore p is freed by the test, before the blocks
    // are compared, or its own memory would look like a leak.
    ASSERT_EQ(Set_Lastfall_Param(lc, 2, &p), 1);
    Free_Einwirkung(a);
    EXPECT_EQ(freedTypeData, 7);  // action, folder, load case, 2 attachments, derived, its case
    Free_KVTParam(&p);
    EXPECT_EQ(KVTMemLiveBlocks(), before);
}

// Lets the first, second, third allocation and so on of each constructor fail in turn, and checks
// that a failed call gives back all it had taken.
TEST_F(Loadcase, FailingConstructorsLeaveNothing)
{
    Set_Loadcase_Reading_Table(&countingTable);
    Einwirkung *owner = Create_Einwirkung(0, 1, 1, 1, 1, "O", 0, nullptr);
    EinwirkungsGruppe *group = Create_EinwirkungsGruppe();
    using Make = void *(*)(Einwirkung *, EinwirkungsGruppe *);
    using Release = void (*)(void *);
    // The makers and releasers are plain function pointers, so the lambdas below capture nothing
    // and get the owner and the group as arguments.
    struct Maker {
        const char *what;
        Make make;
        Release release;  // null: the owner holds the record
    };
    const std::vector<Maker> makers = {
        {"group", [](Einwirkung *, EinwirkungsGruppe *) -> void * { return Create_EinwirkungsGruppe(); },
         [](void *r) { Free_EinwirkungsGruppe(static_cast<EinwirkungsGruppe *>(r)); }},
        {"action", [](Einwirkung *, EinwirkungsGruppe *) -> void * { return Create_Einwirkung(0, 1, 1, 1, 1, "A", 0, nullptr); },
         [](void *r) { Free_Einwirkung(static_cast<Einwirkung *>(r)); }},
        {"folder", [](Einwirkung *o, EinwirkungsGruppe *) -> void * { return Create_LastfallGruppe(0, 0, 1, 1, "F", 0, nullptr, o, nullptr); },
         [](void *r) { Free_LastfallGruppe(static_cast<LastfallGruppe *>(r)); }},
        {"load case", [](Einwirkung *o, EinwirkungsGruppe *) -> void * { return Create_Lastfall(0, 1, 1, "L", 0, nullptr, o, nullptr); },
         [](void *r) { Free_Lastfall(static_cast<Lastfall *>(r)); }},
        {"attachment", [](Einwirkung *, EinwirkungsGruppe *) -> void * { return Create_LastfallAnhang(0, nullptr, nullptr); },
         [](void *r) { Free_LastfallAnhang(static_cast<LastfallAnhang *>(r)); }},
        {"new action", [](Einwirkung *, EinwirkungsGruppe *g) -> void * { return New_Einwirkung(g, 0, 1, 1, 2, 2, "N", 0, nullptr); }, nullptr},
        {"new load case", [](Einwirkung *o, EinwirkungsGruppe *) -> void * { return New_Lastfall(o, 0, 1, 1, "L", 0, nullptr, nullptr); }, nullptr},
    };
    for (const Maker &m : makers) {
        // The loop has no upper bound and ends with the first call that succeeds. A constructor
        // with three allocations fails for n = 1, 2 and 3 and passes with n = 4.
        for (int n = 1;; ++n) {
            const long before = KVTMemLiveBlocks();
            KVTMemFailAt(n);
            void *r = m.make(owner, group);
            // Disarmed at once: in the successful round the failure has not struck yet and would
            // hit a later allocation.
            KVTMemFailAt(0);
            if (r) {
                // Success at n = 1 would mean that the failing allocation was never reached and
                // the maker had tested nothing.
                EXPECT_GT(n, 1) << m.what;  // at least one allocation could fail
                if (m.release)
                    m.release(r);
                break;
            }
            // For the two makers that append, this also covers a failure while the record is being
            // hung into its owner's list.
            EXPECT_EQ(KVTMemLiveBlocks(), before) << m.what << " failing at " << n;
        }
    }
    // Frees the action that the "new action" maker appended.
    Free_EinwirkungsGruppe(group);
    Free_Einwirkung(owner);  // holds the appended load case

    // The parameter list: twice leaves one copy, the second; a failed copy leaves none.
    Lastfall *lc = Create_Lastfall(0, 50001, 50001, "I", 0, nullptr, nullptr, nullptr);
    KVTParam one, two;
    Init_KVTParam(&one);
    Init_KVTParam(&two);
    Init_Imperfektion_Param_N(&one, 1);
    Init_Imperfektion_Param_N(&two, 3);
    const long before = KVTMemLiveBlocks();
    ASSERT_EQ(Set_Lastfall_Param(lc, 2, &one), 1);
    const long withOne = KVTMemLiveBlocks();
    ASSERT_EQ(Set_Lastfall_Param(lc, 2, &two), 1);
    // The list has five fixed integers and one for each row, so three rows give 8; the first
    // integer holds the row count.
    EXPECT_EQ(lc->param->nInts, 8);
    EXPECT_EQ(lc->param->ints[0], 3);
    EXPECT_EQ(KVTMemLiveBlocks(), withOne);  // the first copy went
    // The second allocation fails, so the copy breaks off half made. By then the old copy is gone:
    // the list ends null, the type stays 2 and no block is left over.
    KVTMemFailAt(2);
    EXPECT_EQ(Set_Lastfall_Param(lc, 2, &one), 0);
    KVTMemFailAt(0);
    EXPECT_EQ(lc->param, nullptr);
    EXPECT_EQ(lc->imperfType, 2);
    EXPECT_EQ(KVTMemLiveBlocks(), before);
    // Type 1 needs no list, so null is accepted.
    EXPECT_EQ(Set_Lastfall_Param(lc, 1, nullptr), 1);
    EXPECT_EQ(lc->imperfType, 1);
    Free_KVTParam(&one);
    Free_KVTParam(&two);
    Free_Lastfall(lc);

    KVTParam d;
    Init_KVTParam(&d);
    ASSERT_EQ(Init_Imperfektion_Param(&d), 1);
    // Five integers are the fixed part alone, without any row.
    EXPECT_EQ(d.nInts, 5);
    EXPECT_EQ(d.ints[1], 1);
    EXPECT_EQ(d.ints[2], 1);
    EXPECT_EQ(d.ints[3], 5);
    EXPECT_EQ(d.ints[4], 2);
    EXPECT_DOUBLE_EQ(d.doubles[0], 0.1);
    EXPECT_DOUBLE_EQ(d.doubles[1], 2.5);
    Free_Imperfektion_Param(&d);
    EXPECT_EQ(Init_Imperfektion_Param(nullptr), 0);
}

namespace {

// A group of two actions with load cases 1, 2 (action 1) and 3 (action 2).
struct SmallGroup {
    // a1 has type word 0 and a2 has 1, which the sum test further down relies on as permanent and
    // variable. The load cases are numbered 1 to 3 through both actions, with equal ids.
    SmallGroup()
    {
        g = Create_EinwirkungsGruppe();
        a1 = New_Einwirkung(g, 0, 1, 1, 1, 1, "A1", 0, nullptr);
        a2 = New_Einwirkung(g, 1, 2, 1, 2, 2, "A2", 0, nullptr);
        l1 = New_Lastfall(a1, 1, 1, 1, "L1", 0, nullptr, nullptr);
        l2 = New_Lastfall(a1, 1, 2, 2, "L2", 0, nullptr, nullptr);
        l3 = New_Lastfall(a2, 1, 3, 3, "L3", 0, nullptr, nullptr);
    }
    // Frees whatever the tests hang into the group as well; records they delete themselves must be
    // out of the lists by then.
    ~SmallGroup() { Free_EinwirkungsGruppe(g); }
    EinwirkungsGruppe *g;
    Einwirkung *a1, *a2;
    Lastfall *l1, *l2, *l3;
};

}  // namespace

TEST_F(Loadcase, Iterators)
{
    {
        SmallGroup s;
        int calls = 0;
        // The answer -1 deletes the record just visited and the walk goes on. Three calls show
        // that none is skipped when the list closes up, and the last answer is also the result of
        // the walk.
        EXPECT_EQ(ForEach_Lastfall(s.g, [](Lastfall *, int *, void *u) {
                      ++*static_cast<int *>(u);
                      return -1;
                  }, &calls), -1);
        EXPECT_EQ(calls, 3);
        EXPECT_EQ(Count_Lastfaelle(s.g), 0);
        EXPECT_EQ(ForEach_Einwirkung(s.g, [](Einwirkung *, int *, void *) { return -1; }, nullptr), -1);
        EXPECT_EQ(Count_EinwirkungsGruppe_Einwirkungen(s.g), 0);
        // The actions are deleted, so these pointers are cleared; the destructor uses g alone.
        s.a1 = s.a2 = nullptr;
    }
    {
        EinwirkungsGruppe *empty = Create_EinwirkungsGruppe();
        int calls = 0;
        auto count = [](Lastfall *, int *, void *u) { ++*static_cast<int *>(u); return 1; };
        // With nothing to visit the result is 0, the same value that a stopping callback gives, so
        // the two cannot be told apart by it.
        EXPECT_EQ(ForEach_Lastfall(empty, count, &calls), 0);
        EXPECT_EQ(ForEach_Lastfall(nullptr, count, &calls), 0);
        EXPECT_EQ(calls, 0);
        Free_EinwirkungsGruppe(empty);
    }
    {
        // A callback that moves the position: after the first load case jump to action 2;
        // empty slots are skipped.
        SmallGroup s;
        // l2 now stands in the list twice. Taking out slot 1 leaves it in there once, so the
        // destructor frees it once, and keeps the empty slot in front of it.
        Set_PtrArr_Item(s.a1->lastfaelle, 3, s.l2);  // slots: l1, l2, null, l2
        Remove_Einwirkung_Lastfall(s.a1, 1);          // l1, null, l2
        std::vector<Lastfall *> seen;
        EXPECT_EQ(ForEach_Lastfall(s.g, [](Lastfall *lc, int *, void *u) {
                      static_cast<std::vector<Lastfall *> *>(u)->push_back(lc);
                      // 2 lets the walk go on just as 1 does.
                      return 2;
                  }, &seen), 2);
        EXPECT_EQ(seen, (std::vector<Lastfall *>{s.l1, s.l2, s.l3}));
        seen.clear();
        ForEach_Lastfall(s.g, [](Lastfall *lc, int *pos, void *u) {
            static_cast<std::vector<Lastfall *> *>(u)->push_back(lc);
            // pos[0] is the position of the action in the group and pos[1] that of the load case
            // in the action. The walk adds one to pos[1] afterwards, hence -1 to land on the first
            // load case.
            if (pos[0] == 0) {
                pos[0] = 1;
                pos[1] = -1;  // the iterator moves on to position 0 of action 2
            }
            return 1;
        }, &seen);
        EXPECT_EQ(seen, (std::vector<Lastfall *>{s.l1, s.l3}));
        // Stop at once.
        seen.clear();
        EXPECT_EQ(ForEach_Lastfall(s.g, [](Lastfall *lc, int *, void *u) {
                      static_cast<std::vector<Lastfall *> *>(u)->push_back(lc);
                      return 0;
                  }, &seen), 0);
        EXPECT_EQ(seen.size(), 1u);
    }
    {
        // Attachments: own ones, those of derived actions and of the sum action by flag bits;
        // the delete callback removes the one named and stops.
        SmallGroup s;
        LastfallAnhang *own = New_LastfallAnhang(s.l1, 0, nullptr);
        // The derived action hangs on the load case l2 and not in the group's list, so its
        // attachments are visited only when the flags ask for them.
        s.l2->derived = Create_Einwirkung(0, 1, 1, 7, 7, "D", 0, nullptr);
        Lastfall *dl = New_Lastfall(s.l2->derived, 0, 1, 1, "DL", 0, nullptr, nullptr);
        LastfallAnhang *inDerived = New_LastfallAnhang(dl, 0, nullptr);
        int calls = 0;
        auto count = [](LastfallAnhang *, int *, void *u) { ++*static_cast<int *>(u); return 1; };
        EXPECT_EQ(ForEach_LastfallAnhang(s.g, count, &calls, ANHANG_EIGENE), 1);
        EXPECT_EQ(calls, 1);
        calls = 0;
        ForEach_LastfallAnhang(s.g, count, &calls, ANHANG_EIGENE | ANHANG_ABGELEITET);
        EXPECT_EQ(calls, 2);
        // The callback gets the address of a variable that holds the wanted record, not the record
        // itself.
        void *key = inDerived;
        EXPECT_EQ(ForEach_LastfallAnhang(s.g, Delete_LastfallAnhang_Callback, &key,
                                         ANHANG_EIGENE | ANHANG_ABGELEITET), -1);
        EXPECT_EQ(Count_Lastfall_Anhaenge(dl), 0);
        EXPECT_EQ(Count_Lastfall_Anhaenge(s.l1), 1);
        New_LastfallAnhang(s.l3, 0, nullptr);
        // Takes only the attachments of load cases in a2; the one on l1 is still there two lines
        // on.
        EXPECT_EQ(Remove_Anhaenge_Of_Einwirkung(s.g, s.a2, ANHANG_EIGENE), -1);
        EXPECT_EQ(Count_Lastfall_Anhaenge(s.l3), 0);
        EXPECT_EQ(Get_Lastfall_Anhang(s.l1, 0), own);
        Remove_All_Anhaenge(s.g, ANHANG_EIGENE);
        EXPECT_EQ(Count_Lastfall_Anhaenge(s.l1), 0);
    }
    {
        SmallGroup s;
        void *key = s.l2;
        // The walk ends with 0 here, not with the -1 of the attachment callback, so the removal
        // shows in the count, which falls from 3 to 2.
        EXPECT_EQ(ForEach_Lastfall(s.g, Delete_Lastfall_Callback, &key), 0);
        EXPECT_EQ(Count_Lastfaelle(s.g), 2);
        EXPECT_EQ(Find_Lastfall_ById(s.g, 2), nullptr);
    }
}

TEST_F(Loadcase, LookupsMaximaAndDeletion)
{
    SmallGroup s;
    // Shares number 1 with l1 but lies in the second action, so a search in list order meets l1
    // first.
    Lastfall *dup = New_Lastfall(s.a2, 1, 1, 9, "dup", 0, nullptr, nullptr);
    EXPECT_EQ(Find_Lastfall_ByNummer(s.g, 1), s.l1);  // the first match wins
    EXPECT_EQ(Find_Lastfall_ById(s.g, 9), dup);
    EXPECT_EQ(Count_Lastfaelle(s.g), 4);
    EXPECT_EQ(Get_Lastfall(s.g, -1), nullptr);
    EXPECT_EQ(Get_Lastfall(s.g, 4), nullptr);
    // Positions run on through the actions: l1 and l2 are 0 and 1, l3 is 2 and dup is 3.
    EXPECT_EQ(Get_Lastfall(s.g, 2), s.l3);
    EXPECT_EQ(IndexOf_Lastfall(s.g, dup), 3);
    EXPECT_EQ(IndexOf_Lastfall(s.g, nullptr), -1);

    Einwirkung *imp = New_Einwirkung(s.g, 1, 0, 0, 9999999, 9999999, "Imperfektionen", 0, nullptr);
    imp->flags |= EINWIRKUNG_IMPERFEKTION;
    New_Lastfall(imp, 0, 50003, 50003, "I", 0, nullptr, nullptr);
    New_Lastfall(imp, 0, 40, 41, "plain in imp", 0, nullptr, nullptr);
    New_Lastfall(s.a1, 0, 50009, 50009, "I2", 0, nullptr, nullptr);
    // I2 with number 50009 lies in a1 too but is passed over, since imperfection numbers would
    // push the next free number above 50000.
    EXPECT_EQ(Max_Lastfall_Nummer(s.a1), 2);
    EXPECT_EQ(Max_Lastfall_Id(s.a2), 9);
    // The plain number 40 inside the imperfection action does count here, whereas its id 41 is
    // left out on the next line.
    EXPECT_EQ(Max_EinwirkungsGruppe_Lastfall_Nummer(s.g), 40);
    EXPECT_EQ(Max_EinwirkungsGruppe_Lastfall_Id(s.g), 9);  // the imperfection action left out
    // The imperfection action with its 9999999 is left out, so the highest remains that of a2.
    EXPECT_EQ(Max_Einwirkung_Nummer(s.g), 2);
    EXPECT_EQ(Max_Einwirkung_Id(s.g), 2);
    EXPECT_EQ(Max_Lastfall_Nummer(nullptr), 0);
    EXPECT_EQ(Check_Id(s.l1), 1);
    // An id of 0 does not pass as valid.
    s.l1->head.ID = 0;
    EXPECT_EQ(Check_Id(s.l1), -1);
    EXPECT_EQ(Check_Id(nullptr), -1);

    LastfallGruppe *f = New_LastfallGruppe(s.a2, 0, 0, 1, 5, "F", 0, nullptr, nullptr);
    EXPECT_EQ(Find_LastfallGruppe_ById(s.a2, 5), f);
    EXPECT_EQ(Delete_LastfallGruppe(s.g, f), 1);
    // The folder is already freed, so this second call may compare its address with those in the
    // lists but must not read through it.
    EXPECT_EQ(Delete_LastfallGruppe(s.g, f), 0);
    EXPECT_EQ(Delete_Lastfall(s.g, dup), 1);
    EXPECT_EQ(Delete_Einwirkung(s.g, imp), 1);
    EXPECT_EQ(Delete_Einwirkung(s.g, imp), 0);
    EXPECT_EQ(Find_EinwirkungsGruppe_Einwirkung_ByName(s.g, "A2"), s.a2);
}

TEST_F(Loadcase, CompactionKeepsBareActionsAndSorts)
{
    EinwirkungsGruppe *g = Create_EinwirkungsGruppe();
    Einwirkung *a3 = New_Einwirkung(g, 0, 1, 1, 3, 3, "A3", 0, nullptr);
    Einwirkung *bare = New_Einwirkung(g, 0, 1, 1, 2, 2, "bare", 0, nullptr);
    // The empty slot sits between the actions, so a1 lands in slot 3; compaction has to close the
    // gap and sort.
    Set_PtrArr_Item(g->einwirkungen, 2, nullptr);
    Einwirkung *a1 = New_Einwirkung(g, 0, 1, 1, 1, 1, "A1", 0, nullptr);
    Lastfall *l5 = New_Lastfall(a3, 1, 5, 5, "L5", 0, nullptr, nullptr);
    Lastfall *l4 = New_Lastfall(a3, 1, 4, 4, "L4", 0, nullptr, nullptr);
    New_LastfallAnhang(l5, 0, nullptr);                  // no type data: dropped
    // Serves just as a non-null address that marks the attachment as having type data. It is a
    // local variable, so it must be taken out again before the attachment is freed.
    int data = 0;
    LastfallAnhang *kept = New_LastfallAnhang(l5, 0, &data);
    // The owner links are broken here so that the checks below show compaction setting them anew.
    kept->owner = nullptr;
    l4->owner = nullptr;
    // The result is the number of actions left. The empty slot is gone, and the numbers 3, 2, 1
    // have become 1, 2, 3.
    EXPECT_EQ(Compact_EinwirkungsGruppe(g, 0), 3);
    EXPECT_EQ(Get_EinwirkungsGruppe_Einwirkung(g, 0), a1);
    EXPECT_EQ(Get_EinwirkungsGruppe_Einwirkung(g, 1), bare);
    EXPECT_EQ(Get_EinwirkungsGruppe_Einwirkung(g, 2), a3);
    EXPECT_EQ(Get_Einwirkung_Lastfall(a3, 0), l4);
    EXPECT_EQ(l4->owner, a3);
    ASSERT_EQ(Count_Lastfall_Anhaenge(l5), 1);
    EXPECT_EQ(kept->owner, l5);
    kept->typeData = nullptr;  // not owned by the test's record
    // Flag bits: load cases left bare, then actions left bare, go.
    EXPECT_EQ(Compact_EinwirkungsGruppe(g, 3), 0);
    Free_EinwirkungsGruppe(g);
}

namespace {
int merges = 0;
// Counts the call and reports success without moving any data.
int countMerge(LastfallAnhang *, Lastfall *)
{
    ++merges;
    return 1;
}
const Type_Ops mergeOps = {1, nullptr, nullptr, nullptr, nullptr, countMerge, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
const Type_Ops *mergeFactory(int)
{
    return &mergeOps;
}
// Only the first slot has a factory; the other three are null.
const Factory_Table mergeTable = {{mergeFactory, nullptr, nullptr, nullptr}};
}  // namespace

TEST_F(Loadcase, PermanentLoadSum)
{
    SmallGroup s;
    // With the default factories no action can merge: no sum.
    EXPECT_EQ(Add_Summe_Staendige_Lasten(s.g), 0);
    EXPECT_EQ(s.g->summe, nullptr);

    Set_Loadcase_Reading_Table(&mergeTable);
    s.a1->head.type = 1;  // all variable
    merges = 0;
    ASSERT_EQ(Add_Summe_Staendige_Lasten(s.g), 1);
    ASSERT_NE(s.g->summe, nullptr);
    // The name is stored in the DOS code page, where 0x84 is the umlaut a. The n after it is no
    // hex digit, so the escape ends there.
    EXPECT_STREQ(s.g->summe->head.name, "Summe st\x84ndige Lasten");
    // Even with variable actions alone the sum action gets its one load case S, just with nothing
    // merged into it.
    ASSERT_EQ(Count_Einwirkung_Lastfaelle(s.g->summe), 1);
    EXPECT_STREQ(Get_Einwirkung_Lastfall(s.g->summe, 0)->head.name, "S");
    EXPECT_EQ(Get_Einwirkung_Lastfall(s.g->summe, 0)->head.type, 98u);

    // Permanent: additive cases merge into S, an alternative case and a case in an alternative
    // folder get copies of their own.
    s.a1->head.type = 0;
    // This gives one load case for each path: l1 is additive, l2 is alternative by its own type
    // 31, and l4 is alternative through its folder of type 30.
    s.l2->head.type = 31;
    LastfallGruppe *alt = New_LastfallGruppe(s.a1, 30, 0, 1, 1, "Alt", 0, nullptr, nullptr);
    Lastfall *l4 = New_Lastfall(s.a1, 1, 4, 4, "L4", 0, nullptr, alt);
    for (Lastfall *lc : {s.l1, s.l2, l4})
        New_LastfallAnhang(lc, 0, nullptr);
    New_LastfallAnhang(s.l3, 0, nullptr);  // variable action: skipped
    merges = 0;
    // The second call replaces the earlier sum and does not add to it: one S plus the copies of l2
    // and l4 make three load cases, not four.
    ASSERT_EQ(Add_Summe_Staendige_Lasten(s.g), 1);
    // One merge for each attachment in a1, whether it went into S or into a copy.
    EXPECT_EQ(merges, 3);
    ASSERT_EQ(Count_Einwirkung_Lastfaelle(s.g->summe), 3);
    EXPECT_EQ(Get_Einwirkung_Lastfall(s.g->summe, 1)->head.type, 31u);
    // l4 has type 1 itself, but its copy has no folder to take a kind from, so the 56 that the
    // folder gave it is written into the type word.
    EXPECT_EQ(Get_Einwirkung_Lastfall(s.g->summe, 2)->head.type, 56u);
    EXPECT_EQ(Get_Einwirkung_Lastfall(s.g->summe, 2)->owner, s.g->summe);
    Free_Summe_Staendige_Lasten(s.g);
    EXPECT_EQ(s.g->summe, nullptr);

    EinwirkungsGruppe *none = Create_EinwirkungsGruppe();
    // This action has no load case, so there is nothing to build a sum from, although its type
    // word is 0.
    New_Einwirkung(none, 0, 1, 1, 1, 1, "A", 0, nullptr);
    EXPECT_EQ(Add_Summe_Staendige_Lasten(none), 0);
    EXPECT_EQ(none->summe, nullptr);
    Free_EinwirkungsGruppe(none);
}

TEST_F(Loadcase, CopyOfTheGroup)
{
    SmallGroup s;
    LastfallGruppe *p = New_LastfallGruppe(s.a1, 30, 0, 1, 7, "P", 0, nullptr, nullptr);
    LastfallGruppe *c = New_LastfallGruppe(s.a1, 1, 0, 2, 8, "C", 0, nullptr, p);
    // l2 lies in the inner of two nested folders, so the copy has to carry over both the link from
    // load case to folder and the one from folder to folder.
    s.l2->gruppe = c;
    Lastfall *imp = New_Lastfall(s.a2, 0, 50001, 50001, "I", 0, nullptr, nullptr);
    KVTParam prm;
    Init_KVTParam(&prm);
    Init_Imperfektion_Param_N(&prm, 1);
    Set_Lastfall_Param(imp, 2, &prm);
    Free_KVTParam(&prm);
    EinwirkungsGruppe *copy = Copy_EinwirkungsGruppe(s.g, nullptr, nullptr, 0);
    ASSERT_NE(copy, nullptr);
    // Equal text stands for equal content; the lines after it check what the text cannot show,
    // namely that the copy has records of its own and links among them.
    EXPECT_EQ(written(copy), written(s.g));
    Einwirkung *a1 = Get_EinwirkungsGruppe_Einwirkung(copy, 0);
    EXPECT_NE(a1, s.a1);
    EXPECT_EQ(Find_Einwirkung_LastfallGruppe_ById(a1, 8)->parent,
              Find_Einwirkung_LastfallGruppe_ById(a1, 7));
    Free_EinwirkungsGruppe(copy);
    // Of the four load cases the imperfection is left out. l2 is kept, but its folder link becomes
    // null because the folders are not copied.
    copy = Copy_EinwirkungsGruppe(s.g, nullptr, nullptr, COPY_OHNE_IMPERFEKTIONEN | COPY_OHNE_GRUPPEN);
    EXPECT_EQ(Count_Lastfaelle(copy), 3);
    EXPECT_EQ(Find_Lastfall_ById(copy, 2)->gruppe, nullptr);
    Free_EinwirkungsGruppe(copy);
}

// ---- Factories and the persistent form --------------------------------------------------------

namespace {
int writes = 0;
int writeMarker(FILE *f, void *, const Type_Ops *)
{
    ++writes;
    // Reports success as 1, since a writer that answers 0 would fail the whole group.
    return std::fprintf(f, "DATA\n") > 0;
}
const Type_Ops writingOps = {4, nullptr, nullptr, nullptr, writeMarker, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
int readerAsked = 0;
// Answers null, so the records get no type data, and merely counts how often the reader asks.
const Type_Ops *askedFactory(int)
{
    ++readerAsked;
    return nullptr;
}
const Factory_Table askedTable = {{askedFactory, askedFactory, askedFactory, askedFactory}};
}  // namespace

TEST_F(Loadcase, WritingMapAndTableSwap)
{
    SmallGroup s;
    // The operations are set on four records by hand: two actions, l1 and its attachment. That
    // gives the four writes expected below.
    for (Einwirkung *a : {s.a1, s.a2})
        a->ops = &writingOps;
    s.l1->ops = &writingOps;
    New_LastfallAnhang(s.l1, 0, nullptr)->ops = &writingOps;
    writes = 0;
    const std::string own = written(s.g);
    EXPECT_EQ(writes, 4);
    // The property line of an action starts with the index of its operations, here 4, and the type
    // data follows on the next line.
    EXPECT_NE(own.find("4 1 1 1 0\nDATA\n"), std::string::npos);

    // The export's map: every slot answers null, so nothing is written behind the indices.
    FILE *f = std::tmpfile();
    writes = 0;
    ASSERT_EQ(Write_EinwirkungsGruppe_Ops(f, s.g, Loadcase_Export_Factories()), 1);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(Get_Loadcase_Writing_Map(), nullptr);  // restored
    const std::string plain = contentsOf(f);
    std::fclose(f);
    EXPECT_EQ(plain.find("DATA"), std::string::npos);
    // With no operations found the index is written as 0, which tells the reader that no data
    // follows.
    EXPECT_NE(plain.find("0 1 1 1 0\n"), std::string::npos);
    // Once the operations are gone, the ordinary writer must give the same text as the export map
    // did.
    for (Einwirkung *a : {s.a1, s.a2})
        a->ops = nullptr;
    s.l1->ops = nullptr;
    Get_Lastfall_Anhang(s.l1, 0)->ops = nullptr;
    EXPECT_EQ(plain, written(s.g));

    // The reading table is swapped in for the read only, also when the read fails.
    readerAsked = 0;
    f = streamOf(plain);
    EinwirkungsGruppe *g = Read_EinwirkungsGruppe_Ops(f, &askedTable);
    std::fclose(f);
    ASSERT_NE(g, nullptr);
    // One question for each record read: two actions, three load cases and one attachment. There
    // is no folder in this group.
    EXPECT_EQ(readerAsked, 2 + 3 + 1);
    EXPECT_EQ(Get_Loadcase_Reading_Table(), Default_Loadcase_Factories());
    Free_EinwirkungsGruppe(g);
    // Half of the text breaks off inside the records, so the read fails after the table was
    // swapped in.
    f = streamOf(plain.substr(0, plain.size() / 2));
    EXPECT_EQ(Read_EinwirkungsGruppe_Ops(f, &askedTable), nullptr);
    std::fclose(f);
    EXPECT_EQ(Get_Loadcase_Reading_Table(), Default_Loadcase_Factories());

    // The settable set is copied in and out and never asked by readers.
    Factory_Table t;
    Set_Loadcase_Factories(&askedTable);
    Get_Loadcase_Factories(&t);
    EXPECT_EQ(t.factory[2], askedFactory);
    // Null brings back the default factories, seen here in the load case slot.
    Set_Loadcase_Factories(nullptr);
    Get_Loadcase_Factories(&t);
    EXPECT_EQ(t.factory[2], Default_Lastfall_Factory);
}

namespace {

// Two actions; nested folders with the child before its parent, a load case in a folder, a note,
// and an imperfection of type 2 with two parameter rows.
EinwirkungsGruppe *fixture()
{
    EinwirkungsGruppe *g = Create_EinwirkungsGruppe();
    Einwirkung *a = New_Einwirkung(g, 0, 1, 1, 1, 10, "Eigengewicht", 0, nullptr);
    // The note is handed to the head and not freed here. Its line break tests how multi-line text
    // is stored.
    char *note = KVTStrdup("test", 0, "null", "Notiz\nZeile 2");
    Set_KVTExportHead_Text(note, &a->head);
    // Created without a parent and linked two lines on, because the child must come first in the
    // list while its parent does not exist yet.
    LastfallGruppe *child = New_LastfallGruppe(a, 1, 0, 2, 21, "Kind", 0, nullptr, nullptr);
    LastfallGruppe *parent = New_LastfallGruppe(a, 30, 0, 1, 20, "Eltern", 0, nullptr, nullptr);
    child->parent = parent;
    New_Lastfall(a, 1, 1, 11, "LF1", 0, nullptr, child);
    Einwirkung *imp =
        New_Einwirkung(g, 1, 0, 0, 9999999, 9999999, "Imperfektionen", 0, nullptr);
    imp->flags |= EINWIRKUNG_IMPERFEKTION;
    Lastfall *i1 = New_Lastfall(imp, 0, 50001, 50001, "Imp1", 0, nullptr, nullptr);
    KVTParam p;
    Init_KVTParam(&p);
    // Two rows make 5 + 2 = 7 integers and 2 + 2 = 4 doubles. Entries 5 and 6 of the integers and
    // 2 and 3 of the doubles belong to the rows; the ones before keep their defaults.
    Init_Imperfektion_Param_N(&p, 2);
    p.ints[5] = 3;
    p.ints[6] = 4;
    p.doubles[2] = 1.35;
    p.doubles[3] = 1.0;
    Set_Imperfektion_Param(i1, &p);
    Free_KVTParam(&p);
    return g;
}

// A head line holds type word in hex, number, quoted name, id and a mark for a text block; in that
// text a line break becomes \001. An action's property line holds index, action type, category,
// flags and duration. A folder names its parent by id, -1 for none, and a load case its folder
// likewise. "0 2" is index and imperfection type, the type being left out when it is 0; "7 4 0"
// gives the list's counts, starting with integers and doubles. A load case ends with its
// attachment count.
const char golden[] =
    "2\n"
    "0x0 1 \256Eigengewicht\257 10 1\n"
    "TXB13\n"
    "\256Notiz\001Zeile 2\257\n"
    "#EOC\n"
    "0 1 1 1 0\n"
    "2\n"
    "0x1 2 \256Kind\257 21 0\n"
    "20\n"
    "0 0\n"
    "0x1e 1 \256Eltern\257 20 0\n"
    "-1\n"
    "0 0\n"
    "1\n"
    "0x1 1 \256LF1\257 11 0\n"
    "21\n"
    "0\n"
    "0\n"
    "0x1 9999999 \256Imperfektionen\257 9999999 0\n"
    "0 0 0 3 0\n"
    "0\n"
    "1\n"
    "0x0 50001 \256Imp1\257 50001 0\n"
    "-1\n"
    "0 2\n"
    "7 4 0\n"
    " 2 1 1 5 2 3 4\n"
    " 1.000000e-01 2.500000e+00 1.350000e+00 1.000000e+00\n"
    "0\n";

}  // namespace

TEST_F(Loadcase, GoldenTextRoundTrip)
{
    EinwirkungsGruppe *g = fixture();
    const std::string text = written(g);
    EXPECT_EQ(text, golden);
    Free_EinwirkungsGruppe(g);

    g = readBack(golden);
    ASSERT_NE(g, nullptr);
    // Writing what was just read closes the circle: anything the reader dropped or changed would
    // show here.
    EXPECT_EQ(written(g), golden);
    Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(g, 0);
    EXPECT_STREQ(a->head.text, "Notiz\nZeile 2");
    LastfallGruppe *child = Get_Einwirkung_LastfallGruppe(a, 0);
    // The child stands before its parent in the text, so its parent id 20 can only be resolved
    // once the folders of the action have been read.
    EXPECT_EQ(child->parent, Get_Einwirkung_LastfallGruppe(a, 1));
    EXPECT_EQ(child->owner, a);
    EXPECT_EQ(Get_Einwirkung_Lastfall(a, 0)->gruppe, child);
    EXPECT_EQ(Get_Einwirkung_Lastfall(a, 0)->owner, a);
    Lastfall *i1 = Find_Lastfall_ByNummer(g, 50001);
    ASSERT_NE(i1, nullptr);
    EXPECT_EQ(i1->imperfType, 2);
    EXPECT_DOUBLE_EQ(i1->param->doubles[2], 1.35);
    Free_EinwirkungsGruppe(g);

    // An action without folders and load cases: head line, property line, "0", "0".
    g = Create_EinwirkungsGruppe();
    // The five numbers differ, so a mix-up shows in the text: type 1, number 4 and id 5 stand in
    // the head line, action type 2 and category 3 in the property line.
    New_Einwirkung(g, 1, 2, 3, 4, 5, "V", 0, nullptr);
    EXPECT_EQ(written(g), "1\n0x1 4 \256V\257 5 0\n0 2 3 1 0\n0\n0\n");
    // A load case with an imperfection type out of range, or of type 2 without list, is not
    // written.
    Lastfall *bad = New_Lastfall(Get_EinwirkungsGruppe_Einwirkung(g, 0), 0, 1, 1, "B", 0, nullptr,
                                 nullptr);
    // First a list is missing for type 2, then type 3 lies outside the range 0 to 2; the writer
    // refuses both, as the reader does below.
    bad->imperfType = 2;
    FILE *f = std::tmpfile();
    EXPECT_EQ(Write_EinwirkungsGruppe(f, g), 0);
    bad->imperfType = 3;
    EXPECT_EQ(Write_EinwirkungsGruppe(f, g), 0);
    std::fclose(f);
    Free_EinwirkungsGruppe(g);
}

TEST_F(Loadcase, ReaderForms)
{
    const std::string head = "1\n0x0 1 \256A\257 1 0\n";
    struct Case {
        const char *what;
        std::string text;
        bool ok;
    };
    // Each refused text departs from the accepted form in one place. In "parent of another action"
    // folder 7 does exist, but in action A, and a parent is looked up only within the same action.
    const std::vector<Case> cases = {
        {"empty group", "0\n", true},
        {"type index only", head + "0 1 1 1 0\n0\n1\n0x1 1 \256L\257 1 0\n-1\n0\n0\n", true},
        {"imperfection type 2 wants a list", head + "0 1 1 1 0\n0\n1\n0x1 1 \256L\257 1 0\n-1\n0 2\n0\n", false},
        {"imperfection type 3", head + "0 1 1 1 0\n0\n1\n0x1 1 \256L\257 1 0\n-1\n0 3\n0\n", false},
        {"folder id names no folder", head + "0 1 1 1 0\n0\n1\n0x1 1 \256L\257 1 0\n4\n0\n0\n", false},
        {"parent id names no folder", head + "0 1 1 1 0\n1\n0x1 1 \256F\257 1 0\n9\n0 0\n0\n", false},
        {"parent of another action",
         "2\n0x0 1 \256A\257 1 0\n0 1 1 1 0\n1\n0x1 1 \256F\257 7 0\n-1\n0 0\n0\n"
         "0x0 2 \256B\257 2 0\n0 1 1 1 0\n1\n0x1 1 \256G\257 8 0\n7\n0 0\n0\n", false},
        {"folder without bridge subtype", head + "0 1 1 1 0\n1\n0x1 1 \256F\257 1 0\n-1\n0\n", false},
        {"cut file", head + "0 1 1 1 0\n0\n1\n0x1 1 \256L\257 1 0\n", false},
        {"no count", "", false},
    };
    for (const Case &c : cases) {
        EinwirkungsGruppe *g = readBack(c.text);
        EXPECT_EQ(g != nullptr, c.ok) << c.what;
        if (g && std::string(c.what) == "empty group") {
            EXPECT_EQ(Count_EinwirkungsGruppe_Einwirkungen(g), 0);
        }
        if (g && std::string(c.what) == "type index only") {
            // A line with the index alone means imperfection type 0.
            EXPECT_EQ(Get_Lastfall(g, 0)->imperfType, 0);
        }
        Free_EinwirkungsGruppe(g);
    }

    // Old layout: flags bit 0 clear, no folder block and no folder lines; the action gets the bit.
    EinwirkungsGruppe *g = readBack(head + "0 2 1\n1\n0x1 1 \256L\257 1 0\n0 1\n0\n");
    ASSERT_NE(g, nullptr);
    Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(g, 0);
    EXPECT_EQ(a->actionType, 2);
    EXPECT_EQ(a->category, 1);
    EXPECT_EQ(a->duration, 0);
    EXPECT_EQ(a->flags, EINWIRKUNG_MIT_GRUPPEN);
    EXPECT_EQ(Get_Einwirkung_Lastfall(a, 0)->imperfType, 1);
    // Written back, the group takes the current form: flags and duration on the property line, a
    // folder count of 0 and -1 for the missing folder.
    EXPECT_EQ(written(g), head + "0 2 1 1 0\n0\n1\n0x1 1 \256L\257 1 0\n-1\n0 1\n0\n");
    Free_EinwirkungsGruppe(g);
}

// Every count stands on a line of its own: a further number on its line fails the group, named,
// before the number is taken for the first record's type (an attachment's, here) and the lines
// after it for that record's data.
TEST_F(Loadcase, CountWithAFurtherNumberOnItsLineFailsTheGroup)
{
    const std::string head = "1\n0x0 1 \256A\257 1 0\n0 1 1 1 0\n0\n1\n0x1 1 \256L\257 1 0\n-1\n0\n";
    // Empties the list of refusals, so the count of one further down belongs to this read alone.
    readRefusalsTake();
    EinwirkungsGruppe *g = readBack(head + "1 1\n0 0\n0 0\n");
    EXPECT_EQ(g, nullptr);
    Free_EinwirkungsGruppe(g);
    std::vector<std::string> lines = readRefusalsTake();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Zeile 9, Anzahl der Eintr\u00e4ge: 1 und weitere Angabe \"1\" in einer Zeile, "
                            "das Lesen endet hier"),
              std::string::npos)
        << lines[0];
    // the load case count and the action count alike; a count alone with CR LF is good
    for (const std::string &text : {std::string("1\n0x0 1 \256A\257 1 0\n0 1 1 1 0\n0\n0 7\n"), std::string("1 0\n0x0 1 \256A\257 1 0\n0 1 1 1 0\n0\n0\n")}) {
        g = readBack(text);
        EXPECT_EQ(g, nullptr) << text;
        Free_EinwirkungsGruppe(g);
    }
    // One refusal for each of the two texts.
    EXPECT_EQ(readRefusalsTake().size(), 2u);
    g = readBack(head + "0\r\n");
    EXPECT_NE(g, nullptr);
    Free_EinwirkungsGruppe(g);
}

// Counts beyond the int range or beyond what the rest of the file can hold fail the group before
// anything is sized from them; they are never wrapped into a small count that reads as good.
TEST_F(Loadcase, CountsTheFileCannotHoldFailTheGroup)
{
    const std::string head = "1\n0x0 1 \256A\257 1 0\n";
    // A complete action without folders and load cases, so the text would read well if a wrapped
    // count of 1 were taken for good.
    const std::string action = "0x0 1 \256A\257 1 0\n0 1 1 1 0\n0\n0\n";
    const struct {
        const char *what;
        std::string text;
    } cases[] = {
        {"action count wrapping to 1", "4294967297\n" + action},
        {"folder count wrapping to 0", head + "0 1 1 1 0\n4294967296\n0\n"},
        {"folder count wrapping to the largest int", head + "0 1 1 1 0\n-2147483649\n0\n"},
        {"folder count beyond the file", head + "0 1 1 1 0\n1000000\n0\n"},
        {"load case count beyond the file", head + "0 1 1 1 0\n0\n2147483647\n"},
    };
    for (const auto &c : cases) {
        EinwirkungsGruppe *g = readBack(c.text);
        EXPECT_EQ(g, nullptr) << c.what;
        Free_EinwirkungsGruppe(g);
    }
    // The counter-check: the same action behind a plain count of 1 is read, so the refusal above
    // came from the count.
    EinwirkungsGruppe *g = readBack("1\n" + action);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(Count_EinwirkungsGruppe_Einwirkungen(g), 1);
    Free_EinwirkungsGruppe(g);
}

TEST_F(Loadcase, ExportServicesCarryTheLoadStructure)
{
    Install_Loadcase_Export_Services();
    const Export_Ext17_Services *s = Get_Export_Ext17_Services();
    ASSERT_NE(s, nullptr);
    EinwirkungsGruppe *g = fixture();
    int visited = 0;
    // The service passes load cases as untyped pointers, so the callback takes void * and merely
    // counts.
    EXPECT_EQ(s->ForEach_Lastfall(g, [](void *, int *, void *u) { ++*static_cast<int *>(u); return 1; },
                                  &visited), 1);
    // LF1 and Imp1, one in each action.
    EXPECT_EQ(visited, 2);
    FILE *f = std::tmpfile();
    // Only the load structure goes through the export here; the place for the checks is null in
    // the write, the read and the release.
    ASSERT_EQ(Write_KVTExport_EinwNchw(f, g, nullptr), 1);
    std::rewind(f);
    void *actions = nullptr;
    ASSERT_EQ(Read_KVTExport_EinwNchw(f, &actions, nullptr), 1);
    std::fclose(f);
    ASSERT_NE(actions, nullptr);
    // The export must bring the group back unchanged, down to the note, the nested folders and the
    // parameter list.
    EXPECT_EQ(written(static_cast<EinwirkungsGruppe *>(actions)), golden);
    Free_KVTExport_EinwNchw(actions, nullptr);
    Free_EinwirkungsGruppe(g);
    // The installed services are shared by the whole program, so they are taken out again for the
    // tests that follow.
    Install_Export_Ext17_Services(nullptr);
}
