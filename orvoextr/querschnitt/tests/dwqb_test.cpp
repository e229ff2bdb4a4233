// Thin-walled section model: building the node and line lists (missing and duplicate nodes,
// recycled records, failed allocations), the saved arrays, reset, keys, line lookups, outline
// piece points and the provider slot.
#include "dwqbfixture.h"

#include "kvtlib/kvtmem.h"

#include <cstring>
#include <vector>

namespace {
using ModelTest = DwqbTest;

TEST_F(ModelTest, LinesFindTheirNodesByNumber)
{
    // A line added before its nodes keeps null ends and marks the section incomplete.
    Add_DWQB_Straight_Line(1, 1, 2, 0.5);
    DWQB_Line *l = Line(1);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->anf, nullptr);
    EXPECT_EQ(l->end, nullptr);
    EXPECT_EQ(Get_DWQB_Status(), DWQB_STATUS_MISSING_NODE);
    EXPECT_EQ(l->arc.length, 0.0);
    EXPECT_EQ(l->arc.cos_dir, 1.0);
    EXPECT_EQ(l->arc.tol, 0.001);
    EXPECT_EQ(l->seg[3].flags, DWQB_SEG_UNSET);
    Clear_DWQB();
    EXPECT_EQ(Get_DWQB_Status(), DWQB_STATUS_OK);

    // Duplicate numbers: the later node takes the line, both count it.
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(1, 5, 0);
    Add_DWQB_Node(2, 10, 0);
    const double par[9] = {0.4, 0.8, 0, 0.1, 0.2, 1, 2, 3, 4};
    Add_DWQB_Line(7, 1, 1, 2, par);
    l = Line(7);
    DWQB_Node *first = Get_DWQB_First_Node(), *second = first->next;
    EXPECT_EQ(l->anf, second);
    EXPECT_EQ(first->n_lines, 1);
    EXPECT_EQ(second->n_lines, 1);
    EXPECT_EQ(l->kenn, 1);
    EXPECT_DOUBLE_EQ(l->t_mittel, 0.6);
    EXPECT_EQ(l->rot_end, 0.2);
    EXPECT_EQ(l->rad[3], 4.0);
    EXPECT_DOUBLE_EQ(l->arc.length, 5.0);
    EXPECT_DOUBLE_EQ(l->arc.t_half, 0.3);
    EXPECT_EQ(Get_DWQB_Status(), DWQB_STATUS_OK);

    // Equal start and end numbers count the node twice.
    Add_DWQB_Straight_Line(8, 2, 2, 0.5);
    EXPECT_EQ(Node(2)->n_lines, 3);
    EXPECT_EQ(Line(8)->anf, Line(8)->end);
}

TEST_F(ModelTest, RecordsAreRecycledAndAFailedAllocationIsRefused)
{
    auto build = [] {
        for (int i = 0; i < 30; ++i)
            Add_DWQB_Node(i, i, 0);
        for (int i = 0; i < 29; ++i)
            Add_DWQB_Straight_Line(i, i, i + 1, 1.0);
    };
    build();
    Clear_DWQB();
    const long before = KVTMemLiveBlocks();
    build();
    EXPECT_EQ(KVTMemLiveBlocks(), before);
    EXPECT_EQ(Get_DWQB_Status(), DWQB_STATUS_OK);

    // Use up the free lists, then let the next allocation fail.
    Clear_DWQB();
    int nodes = 0;
    for (long live = KVTMemLiveBlocks(); KVTMemLiveBlocks() == live; ++nodes)
        Add_DWQB_Node(nodes, nodes, 0);
    KVTMemFailAt(1);
    Add_DWQB_Node(9999, 0, 0);
    KVTMemFailAt(0);
    EXPECT_EQ(Get_DWQB_Status(), DWQB_STATUS_MISSING_NODE);
    int count = 0;
    for (DWQB_Node *n = Get_DWQB_First_Node(); n; n = n->next)
        ++count;
    EXPECT_EQ(count, nodes);

    Clear_DWQB();
    int lines = 0;
    for (long live = KVTMemLiveBlocks(); KVTMemLiveBlocks() == live; ++lines)
        Add_DWQB_Straight_Line(lines, 0, 1, 1.0);
    Clear_DWQB(); // the line free list now holds exactly `lines` records
    Add_DWQB_Node(0, 0, 0);
    Add_DWQB_Node(1, 1, 0);
    for (int i = 0; i < lines; ++i)
        Add_DWQB_Straight_Line(i, 0, 1, 1.0);
    ASSERT_EQ(Get_DWQB_Status(), DWQB_STATUS_OK);
    KVTMemFailAt(1);
    Add_DWQB_Straight_Line(5000, 0, 1, 1.0);
    KVTMemFailAt(0);
    EXPECT_EQ(Get_DWQB_Status(), DWQB_STATUS_MISSING_NODE);
    EXPECT_EQ(Line(5000), nullptr);
}

TEST_F(ModelTest, SaveArraysHoldAtMostOneHundredEntries)
{
    struct Case {
        int nodes, lines;
        int result, n_nodes_saved, n_lines_saved;
    };
    for (const Case &c : {Case{0, 0, 0, 0, 0}, Case{100, 100, 0, 100, 100},
                          Case{101, 5, 1, 100, 0}, Case{100, 101, 1, 100, 100}}) {
        SCOPED_TRACE(std::to_string(c.nodes) + " nodes, " + std::to_string(c.lines) + " lines");
        Reset_DWQB();
        for (int i = 0; i < c.nodes; ++i)
            Add_DWQB_Node(10 + i, i, -i);
        for (int j = 0; j < c.lines; ++j)
            Add_DWQB_Straight_Line(j, 10 + j % 3, 11 + j % 3, 0.25 * (j + 1));
        EXPECT_EQ(Save_DWQB_Arrays(), c.result);
        const DWQB_Section &s = DWQB_Current_Section;
        EXPECT_EQ(s.n_nodes_saved, c.n_nodes_saved);
        EXPECT_EQ(s.n_lines_saved, c.n_lines_saved);
        if (c.n_lines_saved > 0) {
            EXPECT_EQ(s.node_nr[99], 109);
            EXPECT_EQ(s.node_z[99], -99.0f);
            EXPECT_EQ(s.line_anf[4], 1);
            EXPECT_EQ(s.line_end[4], 2);
            EXPECT_EQ(s.line_t[4], 1.25f);
        }
    }
    // A line without its start node.
    Reset_DWQB();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Straight_Line(1, 9, 1, 1.0);
    EXPECT_EQ(Save_DWQB_Arrays(), 0);
    EXPECT_EQ(DWQB_Current_Section.line_anf[0], -1);
    EXPECT_EQ(DWQB_Current_Section.line_end[0], 0);
}

TEST_F(ModelTest, ResetClearsTheRecord)
{
    DWQB_Section &s = DWQB_Current_Section;
    std::strcpy(s.name, "HEA 200");
    s.values[0] = 5;
    s.values[48] = 7;
    s.id1 = 1;
    s.id3 = 4;
    s.flags = 0x1001;
    s.n_cells = 2;
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Straight_Line(1, 1, 2, 1);
    Save_DWQB_Arrays();
    Reset_DWQB();
    EXPECT_STREQ(s.name, " ");
    for (double v : s.values)
        EXPECT_EQ(v, 0.0);
    EXPECT_EQ(s.id1, -1);
    EXPECT_EQ(s.id2, -1);
    EXPECT_EQ(s.id3, -1);
    EXPECT_EQ(s.flags, 0);
    EXPECT_EQ(s.n_nodes_saved + s.n_lines_saved + s.n_cells, 0);
    EXPECT_EQ(Get_DWQB_First_Node(), nullptr);
    EXPECT_EQ(Get_DWQB_First_Line(), nullptr);
    EXPECT_EQ(Get_DWQB_Status(), 0);
    DWQB_Values *none = nullptr;
    EXPECT_EQ(Calc_DWQB_Values_Into(none), 0);
}

TEST_F(ModelTest, KeysCompareAndCopyTheirBlocks)
{
    DWQB_Key a{}, b{};
    std::strcpy(reinterpret_cast<char *>(a.data), "IPE 300");
    char block_a[4] = {1, 2, 3, 4};
    a.len = 4;
    a.capacity = 4;
    a.block = block_a;
    EXPECT_EQ(Compare_DWQB_Key(&a, &a), 0);
    EXPECT_EQ(Compare_DWQB_Key(nullptr, &a), -1);
    EXPECT_EQ(Compare_DWQB_Key(nullptr, nullptr), 0);
    EXPECT_EQ(Compare_DWQB_Key(&a, nullptr), 1);

    EXPECT_EQ(Copy_DWQB_Key(&b, &a), 1);
    EXPECT_EQ(b.capacity, 4);
    EXPECT_NE(b.block, a.block);
    EXPECT_EQ(Compare_DWQB_Key(&a, &b), 0);
    static_cast<char *>(b.block)[3] = 9; // differs only in the block
    EXPECT_LT(Compare_DWQB_Key(&a, &b), 0);
    // A missing block of one side.
    DWQB_Key c = a;
    c.block = nullptr;
    EXPECT_EQ(Compare_DWQB_Key(&c, &a), -1);
    EXPECT_EQ(Compare_DWQB_Key(&a, &c), 1);

    // len <= 0 keeps the destination's block and capacity; a larger len grows it.
    void *kept = b.block;
    DWQB_Key empty{};
    EXPECT_EQ(Copy_DWQB_Key(&b, &empty), 1);
    EXPECT_EQ(b.block, kept);
    EXPECT_EQ(b.capacity, 4);
    EXPECT_EQ(b.len, 0);
    char big[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    DWQB_Key d{};
    d.len = 10;
    d.block = big;
    EXPECT_EQ(Copy_DWQB_Key(&b, &d), 1);
    EXPECT_EQ(b.capacity, 10);
    EXPECT_EQ(std::memcmp(b.block, big, 10), 0);
    // A failed growth leaves len 0.
    d.len = 1000;
    KVTMemFailAt(1);
    EXPECT_EQ(Copy_DWQB_Key(&b, &d), 0);
    KVTMemFailAt(0);
    EXPECT_EQ(b.len, 0);
    EXPECT_EQ(Copy_DWQB_Key(nullptr, &d), 0);
    Free_DWQB_Key(&b);
}

TEST_F(ModelTest, LineLookupKeepsItsCache)
{
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 4, 0);
    Add_DWQB_Straight_Line(1, 1, 2, 1);
    Add_DWQB_Straight_Line(2, 2, 1, 1);
    Line(2)->omega_anf = 3.5;
    Line(2)->omega_end = -1.5;
    DWQB_Line *two = Find_DWQB_Line(2);
    ASSERT_EQ(two, Line(2));
    EXPECT_EQ(Get_DWQB_Line_Segments(2), two->seg);
    // Renumber the cached record: the cache still answers for 2, the list search does not.
    two->nummer = 5;
    EXPECT_EQ(Find_DWQB_Line(99), nullptr);
    EXPECT_EQ(Find_DWQB_Line(2), two);
    double wa = 0, we = 0;
    EXPECT_EQ(Get_DWQB_Line_Omega(2, &wa, &we), 0);
    EXPECT_EQ(Get_DWQB_Line_Omega(5, &wa, &we), 1);
    EXPECT_EQ(wa, 3.5);
    EXPECT_EQ(we, -1.5);
    EXPECT_EQ(Get_DWQB_Line_Segments(77), nullptr);
}

TEST_F(ModelTest, PointsOfOutlinePieces)
{
    DWQB_Outline_Segment seg{};
    seg.y1 = 1;
    seg.z1 = 2;
    seg.y2 = 5;
    seg.z2 = -2;
    double y, z;
    Get_DWQB_Line_Point(-1, &seg, &y, &z);
    EXPECT_EQ(y, 1.0);
    EXPECT_EQ(z, 2.0);
    Get_DWQB_Line_Point(1, &seg, &y, &z);
    EXPECT_EQ(y, 5.0);
    EXPECT_EQ(z, -2.0);
    // An arc piece without owner whose rise is within the straight tolerance: the chord middle.
    seg.flags = DWQB_SEG_ARC;
    seg.stich = 0.001 * std::hypot(4.0, 4.0);
    Get_DWQB_Line_Point(0, &seg, &y, &z);
    EXPECT_DOUBLE_EQ(y, 3.0);
    EXPECT_NEAR(z, 0.0, 1e-15);
    // An owned arc piece maps (s, q) linearly onto the owner's arc.
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Wall(1, 1, 2, 2.0, 5.0);
    DWQB_Line *l = Line(1);
    seg.owner = l;
    seg.s1 = -1;
    seg.s2 = 0.5;
    seg.q1 = 1;
    seg.q2 = -1;
    double ey, ez;
    Get_DWQB_Line_Point(0.2, &seg, &y, &z);
    Get_DWQB_Arc_Point(-0.1, -0.2, &l->arc, &ey, &ez);
    EXPECT_DOUBLE_EQ(y, ey);
    EXPECT_DOUBLE_EQ(z, ez);
    Get_DWQB_Line_Point(0.2, nullptr, &y, &z);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(z, 0.0);
    Get_DWQB_Line_Point(0.2, &seg, nullptr, nullptr);
}

// Provider slot -----------------------------------------------------------------------------

struct ProviderLog {
    int created = 0, released = 0;
    std::vector<void *> released_objects;
    bool fail = false;
    int tag = 0;
};

void *Create(double *, void *user)
{
    ProviderLog *log = static_cast<ProviderLog *>(user);
    if (log->fail)
        return nullptr;
    ++log->created;
    return reinterpret_cast<void *>(static_cast<intptr_t>(log->tag * 100 + log->created));
}

void Release(void *object, void *user)
{
    ProviderLog *log = static_cast<ProviderLog *>(user);
    ++log->released;
    log->released_objects.push_back(object);
}

int Evaluate(void *object, void *a, void *, void *, void *, void *e, void *)
{
    return static_cast<int>(reinterpret_cast<intptr_t>(object)) + *static_cast<int *>(a) +
           *static_cast<int *>(e);
}

TEST_F(ModelTest, ProviderSlotCachesItsObjectByKey)
{
    ProviderLog log1, log2;
    log1.tag = 1;
    log2.tag = 2;
    DWQB_Provider_Table t1{Create, Evaluate, Release, &log1}, t2{Create, nullptr, Release, &log2};
    double key = 2.5;

    // Outline mode off: nothing happens.
    Set_DWQB_Provider(&t1);
    EXPECT_EQ(Get_DWQB_Provider_Object(&key), nullptr);
    EXPECT_EQ(log1.created + log1.released, 0);

    DWQB_Current_Section.flags = DWQB_FLAG_OUTLINE;
    void *o1 = Get_DWQB_Provider_Object(&key);
    ASSERT_NE(o1, nullptr);
    double near_key = key + 1e-9;
    EXPECT_EQ(Get_DWQB_Provider_Object(&near_key), o1);
    EXPECT_EQ(log1.created, 1);
    EXPECT_EQ(Peek_DWQB_Provider_Object(), o1);
    int a = 10, e = 5;
    EXPECT_EQ(Call_DWQB_Provider(o1, &a, nullptr, nullptr, nullptr, &e), 101 + 15);

    double far_key = key + 1e-7;
    void *o2 = Get_DWQB_Provider_Object(&far_key);
    EXPECT_EQ(log1.released, 1);
    EXPECT_EQ(log1.released_objects[0], o1);
    EXPECT_EQ(log1.created, 2);
    EXPECT_NE(o2, o1);

    // A new table releases nothing; the next key change releases through the new table.
    EXPECT_EQ(Set_DWQB_Provider(&t2), &t1);
    EXPECT_EQ(Get_DWQB_Provider(), &t2);
    EXPECT_EQ(log1.released + log2.released, 1);
    EXPECT_EQ(Call_DWQB_Provider(o2, &a, nullptr, nullptr, nullptr, &e), 0);
    double key3 = 7.0;
    void *o3 = Get_DWQB_Provider_Object(&key3);
    EXPECT_EQ(log2.released, 1);
    EXPECT_EQ(log2.released_objects[0], o2);
    EXPECT_EQ(log2.created, 1);

    // Clear releases and empties the slot but keeps the key.
    Clear_DWQB();
    EXPECT_EQ(log2.released, 2);
    EXPECT_EQ(log2.released_objects[1], o3);
    EXPECT_EQ(Peek_DWQB_Provider_Object(), nullptr);
    EXPECT_EQ(log2.created, 1); // peeking creates nothing
    EXPECT_NE(Get_DWQB_Provider_Object(&key3), nullptr);
    EXPECT_EQ(log2.released, 2); // same key: nothing to release
    EXPECT_EQ(log2.created, 2);

    // No table: the failure flag is set; the same key calls nothing, a new key tries again.
    Clear_DWQB();
    Set_DWQB_Provider(nullptr);
    double key4 = 9.0;
    EXPECT_EQ(Get_DWQB_Provider_Object(&key4), nullptr);
    Set_DWQB_Provider(&t2);
    log2.fail = true;
    EXPECT_EQ(Get_DWQB_Provider_Object(&key4), nullptr);
    EXPECT_EQ(Peek_DWQB_Provider_Object(), nullptr);
    EXPECT_EQ(log2.created, 2);
    log2.fail = false;
    EXPECT_EQ(Get_DWQB_Provider_Object(&key4), nullptr); // still failed for this key
    EXPECT_EQ(log2.created, 2);
    double key5 = 11.0;
    EXPECT_NE(Get_DWQB_Provider_Object(&key5), nullptr);
    EXPECT_EQ(log2.created, 3);
    EXPECT_EQ(Get_DWQB_Provider_Object(nullptr), nullptr);

    // The mask switch counts as outline mode too.
    Clear_DWQB();
    DWQB_Current_Section.flags = 0;
    profileManagerSwitch = 1;
    EXPECT_NE(Get_DWQB_Provider_Object(&key5), nullptr);
    profileManagerSwitch = 0;
    EXPECT_EQ(Peek_DWQB_Provider_Object(), nullptr);
    Clear_DWQB();
}
} // namespace
