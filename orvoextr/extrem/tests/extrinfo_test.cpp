// Source tables of extreme values: pool handling, the file forms and the labels.
#include "orvoextr/extrem/extrinfo.h"

#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/tests/checkfixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Bare model records: only the head number is read by the labels.
struct Model {
    Lastfall lf[5]{};
    Lastfall imp{};
    Nachweis nw{};
    Extremierung ex2{}, ex6{}, ex3{}, ex3_1{};
    Lastkollektiv lk5{};
    LastkollektivGruppe gr7{};
    Model()
    {
        for (int i = 0; i < 5; ++i)
            lf[i].head.number = i;
        // With this number the same kind of source is expected to print as "Ip4", not as "Lf" and
        // the number, so the label and file form tests depend on it.
        imp.head.number = 50004;
        nw.head.number = 3;
        ex2.head.number = 2;
        ex6.head.number = 6;
        ex3.head.number = 3;
        ex3_1.head.number = 1;
        // The label of a child joins both numbers, here "Ex3/1". The pointer leads into this same
        // object, so a copied Model would still refer to the ex3 of the one it was copied from.
        ex3_1.parent = &ex3;
        lk5.head.number = 5;
        gr7.head.number = 7;
    }
};

// Owns a table of two rows, two components and one extra entry per row, and frees it at scope end.
// Copying a Table would free the same pointer twice.
struct Table {
    ExtrInfo *t = Create_ExtrInfo(2, 2, 1);
    ~Table() { Free_ExtrInfo(t); }
    ExtrInfo_Entry *e(int row = 0, int comp = 0, int side = 1) { return Get_ExtrInfo_Entry(t, row, comp, side); }
};

// The source record lives only for this call, so the later checks rely on the append storing its
// contents. ASSERT_EQ leaves only this helper when it fails; the calling test goes on.
void add(ExtrInfo_Entry *e, int kind, float f, float c, void *ref)
{
    ExtrInfo_Source s{kind, f, c, ref};
    ASSERT_EQ(Append_ExtrInfo_Source(&s, e), 1);
}

// size is what the formatter is told, so that truncation can be tested; it must not exceed the 200
// bytes of buf. The length check makes this helper unsuitable for broken chains, where the
// formatter returns -1.
std::string text(const ExtrInfo_Entry *e, int options = 0, int size = 200,
                 const char *const *names = nullptr)
{
    char buf[200];
    int n = Format_ExtrInfo_Text(buf, size, e, options, names);
    EXPECT_EQ(n, int(std::strlen(buf)));
    return buf;
}

TEST(ExtrInfo, PoolGrowsOnceAndIsReused)
{
    Table tb;
    Model m;
    // Entries per row: 2 components times 2 sides plus 1 extra.
    EXPECT_EQ(tb.t->stride, 5);
    ExtrInfo_Source s{EXTR_SRC_LASTFALL, 1, 1, &m.lf[1]};
    KVTMemFailAt(1);  // the first growth fails: nothing changes
    EXPECT_EQ(Append_ExtrInfo_Source(&s, tb.e(1, 1, 0)), 0);
    KVTMemFailAt(0);
    EXPECT_EQ(tb.t->capacity, 0);
    EXPECT_EQ(tb.e(1, 1, 0)->count, 0);
    for (int k = 0; k < 3; ++k)
        add(tb.e(1, 1, 0), EXTR_SRC_LASTFALL, 1, 1, &m.lf[1]);
    EXPECT_EQ(tb.t->capacity, 2 * 2 + 100);
    EXPECT_EQ(tb.t->longestChain, 3);
    EXPECT_EQ(Reset_ExtrInfo(tb.t), 1);
    EXPECT_EQ(tb.t->longestChain, 0);
    EXPECT_EQ(tb.e(1, 1, 0)->count, 0);
    // Exactly as many appends as the pool has slots. They fit without growth only if the reset
    // gave back the three used before.
    for (int k = 0; k < 104; ++k)
        add(tb.e(0, 0, 1), EXTR_SRC_LASTFALL, 1, 1, &m.lf[1]);
    EXPECT_EQ(tb.t->capacity, 104);  // second point: no growth
    // Clearing returns the whole chain to the free list, and the next append, to a different
    // entry, must draw from there.
    Clear_ExtrInfo_Entry(tb.e(0, 0, 1));
    EXPECT_EQ(tb.t->freeList->count, 104);
    add(tb.e(0, 1, 1), EXTR_SRC_LASTFALL, 1, 1, &m.lf[1]);
    EXPECT_EQ(tb.t->capacity, 104);
    // Rows run from 0 to 1 and the only extra index is 0, so this call and the next are just out
    // of range and must give null.
    EXPECT_EQ(Get_ExtrInfo_Entry(tb.t, 2, 0, 1), nullptr);
    EXPECT_EQ(Get_ExtrInfo_Extra_Entry(tb.t, 0, 1), nullptr);
    EXPECT_NE(Get_ExtrInfo_Extra_Entry(tb.t, 1, 0), nullptr);
}

TEST(ExtrInfo, SetClearPrependAndBrokenIndex)
{
    Table tb;
    Model m;
    add(tb.e(), EXTR_SRC_LASTFALL, 1, 1.5f, &m.lf[2]);
    // A null source is reported as failure, yet the old chain is still dropped.
    EXPECT_EQ(Set_ExtrInfo_Source(nullptr, tb.e()), 0);
    EXPECT_EQ(tb.e()->count, 0);
    add(tb.e(), EXTR_SRC_LASTFALL, 1, 1.5f, &m.lf[2]);
    ExtrInfo_Source ex{EXTR_SRC_EXTREMIERUNG, 0, -1, &m.ex2};
    EXPECT_EQ(Prepend_ExtrInfo_Source(&ex, tb.e()), 1);
    EXPECT_EQ(text(tb.e()), "Ex2:1.5*Lf2");
    // Same chain scaled onto itself.
    EXPECT_EQ(Set_ExtrInfo_Chain(tb.e(), tb.e(), 2.0), 1);
    // Scaling multiplies only the first of the two factors (1 becomes 2) and leaves 1.5 alone, so
    // the label shows them separately. Source and target being one entry must not lose the chain.
    EXPECT_EQ(text(tb.e()), "Ex2:1.5*2*Lf2");
    // An index far beyond the 104 slots. Formatting must report -1, with or without a buffer, and
    // appending must refuse instead of following it.
    tb.e()->first = 5000;
    EXPECT_EQ(Format_ExtrInfo_Text(nullptr, 0, tb.e(), 0, nullptr), -1);
    char buf[50];
    EXPECT_EQ(Format_ExtrInfo_Text(buf, 50, tb.e(), 0, nullptr), -1);
    EXPECT_STREQ(buf, "");
    ExtrInfo_Source s{EXTR_SRC_LASTFALL, 1, 1, &m.lf[1]};
    EXPECT_EQ(Append_ExtrInfo_Source(&s, tb.e()), 0);
    // Now the free list is broken while its count still promises slots. The target entry is a
    // healthy empty one, so the refusal can only come from checking the free index.
    tb.t->freeList->first = 5000;
    tb.t->freeList->count = 3;
    EXPECT_EQ(Append_ExtrInfo_Source(&s, tb.e(0, 1, 0)), 0);
}

TEST(ExtrInfo, Labels)
{
    Model m;
    // Used with option 8. For a prefix source the first number is then the component index and the
    // second the side: 1 gives max, 0 gives min, and -1 gives just the index counted from one, as
    // in "[2]".
    const char *names[] = {"N", "M"};
    struct Case {
        std::vector<ExtrInfo_Source> items;
        int options;
        const char *expected;
    };
    // Takes the factors in the order of the record, but the label prints the second one first:
    // lf(1, 0.9f, 1.35f) reads "1.35*0.9*Lf1".
    auto lf = [&](int i, float f, float c) { return ExtrInfo_Source{EXTR_SRC_LASTFALL, f, c, &m.lf[i]}; };
    ExtrInfo_Source nw{EXTR_SRC_NACHWEIS, 1, 1, &m.nw};
    ExtrInfo_Source ex2{EXTR_SRC_EXTREMIERUNG, 0, 1, &m.ex2};
    ExtrInfo_Source ex6{EXTR_SRC_EXTREMIERUNG, 0, 1, &m.ex6};
    ExtrInfo_Source lk5{EXTR_SRC_LK_PREFIX, 1, 1, &m.lk5};
    ExtrInfo_Source gr7{EXTR_SRC_GRUPPE, 0, 1, &m.gr7};
    Case cases[] = {
        {{lf(1, 1, 1.35f), lf(2, 1, 1.5f)}, 0, "1.35*Lf1+1.5*Lf2"},
        {{lf(1, 1, 1.5f), lf(2, 1, 1.5f)}, 0, "1.5*(Lf1+Lf2)"},
        {{lf(1, 0.9f, 1.35f)}, 0, "1.35*0.9*Lf1"},
        {{lf(1, 1, 1), lf(2, 1, 1)}, 0, "Lf1+Lf2"},
        {{{EXTR_SRC_LASTFALL, 1, 1, &m.imp}}, 0, "Ip4"},
        {{nw, ex2, lk5, gr7, lf(1, 1, 1.35f), lf(2, 1, 1.5f)}, 0, "Nw3:Ex2:Lk5:Gr7:1.35*Lf1+1.5*Lf2"},
        {{nw, ex2, lk5, gr7, lf(1, 1, 1.35f), lf(2, 1, 1.5f)}, 31, "1.35*Lf1+1.5*Lf2"},
        {{ex2, lf(1, 1, 1.5f), ex6, lf(2, 1, 1.5f)}, 0, "Ex2:1.5*Lf1Ex6:+1.5*Lf2"},
        {{lf(1, 1, 1.5f), lf(2, 1, 1.5f), lf(3, 1, 1.5f)}, 0, "1.5*(Lf1+Lf2+Lf3)"},
        {{lf(1, 1, 1.5f), lf(2, 1, 1.5f), lf(3, 1, 1.35f)}, 0, "1.5*(Lf1+Lf2)+1.35*Lf3"},
        {{lf(1, -1, 1), lf(2, -0.5f, 1)}, 0, "-1*Lf1+-0.5*Lf2"},
        {{{EXTR_SRC_EXTREMIERUNG, 0, 1, &m.ex3_1}, lf(1, 1, 1)}, 0, "Ex3/1:Lf1"},
        {{ex2, lf(1, 1, 1)}, 8, "Ex2[max N]:Lf1"},
        {{{EXTR_SRC_GRUPPE, 1, 0, &m.gr7}}, 8, "Gr7[min M]:"},
        {{{EXTR_SRC_GRUPPE, 1, -1, &m.gr7}}, 8, "Gr7[2]:"},
        {{lf(1, 0, 1.35f)}, 0, ""},
        {{lf(1, 1, 1), {EXTR_SRC_LASTFALL, 1, 1, nullptr}}, 0, "Lf1+??"},
    };
    for (const Case &c : cases) {
        Table tb;
        for (const ExtrInfo_Source &s : c.items)
            ASSERT_EQ(Append_ExtrInfo_Source(&s, tb.e()), 1);
        EXPECT_EQ(text(tb.e(), c.options, 200, names), c.expected) << c.expected;
    }
    Table tb;
    // Case 5 is the long label with all four prefixes; inserting a case before it shifts this
    // index.
    for (const ExtrInfo_Source &s : cases[5].items)
        Append_ExtrInfo_Source(&s, tb.e());
    // Size 12 leaves 11 characters beside the terminator: 8 of the label and 3 dots. Below that
    // only the dots that fit remain, down to an empty string at size 1.
    EXPECT_EQ(text(tb.e(), 0, 12), "Nw3:Ex2:...");
    const char *shortOnes[] = {"", ".", "..", "..."};
    for (int size = 1; size <= 4; ++size)
        EXPECT_EQ(text(tb.e(), 0, size), shortOnes[size - 1]);
}

TEST(ExtrInfo, ContextAndCollectiveRows)
{
    Model m;
    Lastkollektiv *k = Create_Lastkollektiv(0, 5, 5, "LK");
    Add_Lastkollektiv_Zeile(k, 2, &m.lf[1], 1.35, 1.0);
    Add_Lastkollektiv_Zeile(k, 2, &m.lf[2], 1.5, 0.7);
    Table src;
    add(src.e(), EXTR_SRC_LASTFALL, 1, 1.5f, &m.lf[3]);
    Table tb;
    ExtrInfo_Context c{src.e(), 1, 1, k, &m.ex2, &m.gr7, &m.nw};
    // The reference of a context source is the context record itself. The factor 2 reaches the
    // chain taken from src (1.5*2*Lf3) but not the rows of the collective, which keep their own
    // factors.
    ExtrInfo_Source s{EXTR_SRC_CONTEXT | EXTR_SRC_LK_ZEILEN, 2, 1, &c};
    ASSERT_EQ(Append_ExtrInfo_Source(&s, tb.e()), 1);
    EXPECT_EQ(text(tb.e()), "Nw3:Ex2:Gr7:Lk5:1.35*Lf1+1.5*0.7*Lf2+1.5*2*Lf3");
    ASSERT_EQ(Append_ExtrInfo_Context(0, 0, k, nullptr, &m.gr7, nullptr, EXTR_SRC_OHNE_LK_PREFIX | EXTR_SRC_CHAIN, 1, 1, tb.e(1)),
              1);
    EXPECT_EQ(tb.e(1)->count, 0);  // no prefix for group and collective, no rows asked for
    Free_Lastkollektiv(k);
}

TEST(ExtrInfo, PrintWrapsAtPlus)
{
    Model m;
    Table tb;
    // The middle factor differs from its neighbours, so no bracket forms and each term begins at a
    // "+" where the line may break.
    for (int i = 1; i <= 3; ++i)
        add(tb.e(), EXTR_SRC_LASTFALL, 1, i == 2 ? 1.5f : 1.35f, &m.lf[i]);
    // "1.35*Lf1+1.5*Lf2+1.35*Lf3"
    FILE *f = std::tmpfile();
    // The width excludes the lead: "1.35*Lf1" has 8 characters and gets 4 fill characters to reach
    // 12. The last line is not filled.
    EXPECT_EQ(Print_ExtrInfo_Text(f, tb.e(), 0, "Q: ", 12, "   ", 12, '_', nullptr), 1);
    EXPECT_EQ(contentsOf(f), "Q: 1.35*Lf1____\n   +1.5*Lf2____\n   +1.35*Lf3");
    std::fclose(f);
    f = std::tmpfile();
    // A width of 0 for the following lines ends the output after the first; the rest of the label
    // is dropped.
    EXPECT_EQ(Print_ExtrInfo_Text(f, tb.e(), 0, nullptr, 12, "x", 0, 0, nullptr), 1);
    EXPECT_EQ(contentsOf(f), "1.35*Lf1");
    std::fclose(f);
    f = std::tmpfile();
    EXPECT_EQ(Print_ExtrInfo_Text(f, tb.e(), 0, nullptr, 4, "", 30, 0, nullptr), 1);
    EXPECT_EQ(contentsOf(f), "1.35\n*Lf1+1.5*Lf2+1.35*Lf3");  // no "+" inside the width
    std::fclose(f);
    Table zero;
    add(zero.e(), EXTR_SRC_LASTFALL, 0, 1.35f, &m.lf[1]);
    f = std::tmpfile();
    // The zero factor makes the label empty, and then not even the lead is written, though the
    // call succeeds.
    EXPECT_EQ(Print_ExtrInfo_Text(f, zero.e(), 0, "lead", 10, "", 10, 0, nullptr), 1);
    EXPECT_EQ(contentsOf(f), "");
    std::fclose(f);
}

TEST(ExtrInfo, FormsRoundTripAndRejectOtherSizes)
{
    Model m;
    for (bool asText : {false, true}) {
        Table tb;
        add(tb.e(0, 1, 1), EXTR_SRC_LASTFALL, 1, 1.35f, &m.lf[1]);
        add(tb.e(0, 1, 1), EXTR_SRC_LASTFALL, 1, 1.5f, &m.lf[2]);
        add(tb.e(1, 0, 0), EXTR_SRC_LASTFALL, 0.9f, 1.35f, &m.lf[3]);
        // Leaves a used and released slot in the pool, so that the forms are written from a table
        // whose slots are not simply filled in order.
        Clear_ExtrInfo_Entry(tb.e(1, 0, 0));
        add(Get_ExtrInfo_Extra_Entry(tb.t, 1, 0), EXTR_SRC_LASTFALL, 1, 1, &m.imp);
        FILE *f = std::tmpfile();
        ASSERT_EQ((asText ? Write_ExtrInfo_Text : Write_ExtrInfo)(f, tb.t), 1);
        if (asText) {
            std::string s = contentsOf(f);
            // Eleven in hex with the lowest byte first; four groups of three characters and the
            // newline make the 13 compared.
            EXPECT_EQ(s.substr(0, 13), " 0b 00 00 00\n");  // N = 2*5 + 1
        }
        std::rewind(f);
        Table back;
        ASSERT_EQ((asText ? Read_ExtrInfo_Text : Read_ExtrInfo)(f, back.t), 1);
        EXPECT_EQ(text(back.e(0, 1, 1)), "1.35*Lf1+1.5*Lf2");
        EXPECT_EQ(text(Get_ExtrInfo_Extra_Entry(back.t, 1, 0)), "Ip4");
        // Three live sources: two in the chain and one in the extra entry. The cleared one must
        // count as free after reading.
        EXPECT_EQ(back.t->freeList->count, back.t->capacity - 3);
        add(back.e(1, 1, 0), EXTR_SRC_LASTFALL, 1, 1, &m.lf[4]);  // the free list works
        EXPECT_EQ(back.t->capacity, 104);
        std::rewind(f);
        ExtrInfo *other = Create_ExtrInfo(3, 2, 1);
        // Filled beforehand to show that a refused read also empties the target and returns its
        // slot to the free list.
        add(Get_ExtrInfo_Entry(other, 0, 0, 0), EXTR_SRC_LASTFALL, 1, 1, &m.lf[4]);
        EXPECT_EQ((asText ? Read_ExtrInfo_Text : Read_ExtrInfo)(f, other), 0);
        EXPECT_EQ(Get_ExtrInfo_Entry(other, 0, 0, 0)->count, 0);
        EXPECT_EQ(other->freeList->count, other->capacity);
        Free_ExtrInfo(other);
        std::fclose(f);
        // A damaged form (cut short) leaves an empty consistent table.
        FILE *g = std::tmpfile();
        // The binary form is used here in both passes of the loop.
        Write_ExtrInfo(g, tb.t);
        std::string bytes = contentsOf(g);
        std::fclose(g);
        FILE *cut = streamOf(bytes.substr(0, bytes.size() / 2));
        Table dam;
        EXPECT_EQ(Read_ExtrInfo(cut, dam.t), 0);
        EXPECT_EQ(dam.e(0, 1, 1)->count, 0);
        std::fclose(cut);
    }
}

// A table keeping rows 0 and 2 of three: entries of those rows only, none for row 1 (every
// operation on its null entry does nothing), a pool sized by the kept rows, the same labels, a
// copy of its shape that keeps the same rows, and the file forms of the kept rows.
TEST(ExtrInfo, ATableKeepsTheRowsItIsGiven)
{
    Model m;
    const unsigned char keep[3] = {1, 0, 1};
    ExtrInfo *t = Create_ExtrInfo_Rows(3, 2, 1, keep);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->keptRows, 2);
    EXPECT_EQ(Is_ExtrInfo_Row_Kept(t, 0), 1);
    EXPECT_EQ(Is_ExtrInfo_Row_Kept(t, 1), 0);
    // Row 3 lies behind the map of three; it must be answered with 0, not looked up.
    EXPECT_EQ(Is_ExtrInfo_Row_Kept(t, 3), 0);
    EXPECT_EQ(Get_ExtrInfo_Entry(t, 1, 0, 0), nullptr);
    EXPECT_EQ(Get_ExtrInfo_Extra_Entry(t, 1, 0), nullptr);
    ExtrInfo_Source s{EXTR_SRC_LASTFALL, 1, 1.5f, &m.lf[2]};
    EXPECT_EQ(Append_ExtrInfo_Source(&s, Get_ExtrInfo_Entry(t, 1, 0, 0)), 0);
    EXPECT_EQ(Prepend_ExtrInfo_Source(&s, Get_ExtrInfo_Extra_Entry(t, 1, 0)), 0);
    add(Get_ExtrInfo_Entry(t, 2, 1, 1), EXTR_SRC_LASTFALL, 1, 1.35f, &m.lf[1]);
    add(Get_ExtrInfo_Entry(t, 2, 1, 1), EXTR_SRC_LASTFALL, 1, 1.5f, &m.lf[2]);
    add(Get_ExtrInfo_Extra_Entry(t, 0, 0), EXTR_SRC_LASTFALL, 1, 1, &m.imp);
    EXPECT_EQ(t->capacity, 2 * 2 + 100);
    EXPECT_EQ(text(Get_ExtrInfo_Entry(t, 2, 1, 1)), "1.35*Lf1+1.5*Lf2");
    // Rows 0 and 2 hold distinct entries.
    EXPECT_EQ(Get_ExtrInfo_Entry(t, 0, 1, 1)->count, 0);
    EXPECT_EQ(text(Get_ExtrInfo_Extra_Entry(t, 0, 0)), "Ip4");
    EXPECT_EQ(Get_ExtrInfo_Extra_Entry(t, 2, 0)->count, 0);
    ExtrInfo *like = Create_ExtrInfo_Like(t);
    ASSERT_NE(like, nullptr);
    EXPECT_EQ(like->keptRows, 2);
    EXPECT_EQ(Get_ExtrInfo_Entry(like, 1, 1, 1), nullptr);
    ASSERT_NE(Get_ExtrInfo_Entry(like, 2, 1, 1), nullptr);
    // Source first, target second: the chain moves from t into the table of the same shape, each
    // term scaled by 2.
    EXPECT_EQ(Set_ExtrInfo_Chain(Get_ExtrInfo_Entry(t, 2, 1, 1), Get_ExtrInfo_Entry(like, 2, 1, 1), 2.0), 1);
    EXPECT_EQ(text(Get_ExtrInfo_Entry(like, 2, 1, 1)), "1.35*2*Lf1+1.5*2*Lf2");
    FILE *f = std::tmpfile();
    ASSERT_EQ(Write_ExtrInfo(f, t), 1);
    std::rewind(f);
    // Takes its shape from t, because the reader accepts only a table with the same number of
    // entries.
    ExtrInfo *back = Create_ExtrInfo_Like(t);
    ASSERT_EQ(Read_ExtrInfo(f, back), 1);
    EXPECT_EQ(text(Get_ExtrInfo_Entry(back, 2, 1, 1)), "1.35*Lf1+1.5*Lf2");
    EXPECT_EQ(text(Get_ExtrInfo_Extra_Entry(back, 0, 0)), "Ip4");
    std::rewind(f);
    ExtrInfo *all = Create_ExtrInfo(3, 2, 1);
    EXPECT_EQ(Read_ExtrInfo(f, all), 0);  // another number of entries
    std::fclose(f);
    Free_ExtrInfo(all);
    Free_ExtrInfo(back);
    Free_ExtrInfo(like);
    Free_ExtrInfo(t);
    // Short of memory for the row map or the entries: no table, nothing left.
    for (int at : {1, 2, 3}) {
        // The failure is moved from the first to the third allocation, so each step of the
        // creation must release what the earlier ones obtained. The block count taken before
        // arming proves it.
        const long before = KVTMemLiveBlocks();
        KVTMemFailAt(at);
        EXPECT_EQ(Create_ExtrInfo_Rows(3, 2, 1, keep), nullptr) << at;
        // Disarm before the next pass, or a pending failure could hit an unrelated allocation.
        KVTMemFailAt(0);
        EXPECT_EQ(KVTMemLiveBlocks(), before) << at;
    }
}

}  // namespace
