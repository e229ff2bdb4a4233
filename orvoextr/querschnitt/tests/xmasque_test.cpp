// Cross-section masks: numbering, references, options, predefined and bilinear lines, the text
// format (golden text, round trip, damaged texts, failed allocations) and the German dump.
#include "orvoextr/querschnitt/xmasque.h"

#include "orvoextr/querschnitt/tests/xmfixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>


namespace {

using MasqueTest = MasqueFixture;

// What a writer puts into a stream, as a string.
template <typename F> std::string written(F write) {
    // open_memstream allocates the buffer itself and sets the pointer and the length through these
    // two addresses, so both must outlive the stream.
    char *buf = nullptr;
    size_t len = 0;
    FILE *fp = open_memstream(&buf, &len);
    write(fp);
    // Closing must come before the copy: the pointer and the length are only dependable after a
    // flush or close. The buffer stays allocated after that and belongs to the caller, hence the
    // free below.
    fclose(fp);
    std::string s(buf, len);
    free(buf);
    return s;
}

// A stream reading the given text.
FILE *text_stream(const std::string &text) {
    // The stream reads straight from the string's storage without a copy, so the string must live
    // until fclose. The const_cast is only there because fmemopen takes a plain pointer; mode "r"
    // does not write.
    return fmemopen(const_cast<char *>(text.data()), text.size(), "r");
}

// Returns a mask that the caller must free, or null if the reader rejects the text. The stream is
// closed either way, so nothing in the mask may depend on it.
XMasque *read_text(const std::string &text) {
    FILE *fp = text_stream(text);
    XMasque *m = Read_Masque(fp);
    fclose(fp);
    return m;
}


// Two nodes, one straight edge, a steel line "S235" and a line group of one strip, appended in
// that order (elements 1 to 5).
XMasque *small_mask() {
    XMasque *m = Create_Masque(1, 0);
    XMasque_Node *a = Create_Masque_Node(1, 0.0, 0.0);
    XMasque_Node *b = Create_Masque_Node(2, 0.1, 0.0);
    Add_Masque_Node(m, a);
    Add_Masque_Node(m, b);
    XMasque_Edge *e = Create_Masque_Edge(1, a, b, 0.0);
    Add_Masque_Edge(m, e);
    // The strain fits the strength at a modulus of 210000: 235000 / 210000 = 1.119. The values are
    // betaD, betaZ, epsD, epsZ, epsu and exponent, in that order, as the German dump prints them.
    XMasque_Params p = masque_params(235000, 235000, -1.119, 1.119, 150, 1);
    XMasque_Line *l = Create_Masque_Line(5, 2, "S235", &p);
    Add_Masque_Line(m, l);
    XMasque_Group *g = Create_Masque_Line_Group(7, l);
    // The strip refers to the edge by pointer here; in the text this becomes the edge's element
    // number 3, not its nummer 1.
    Add_Masque_Strip(g, e, 0.01);
    Add_Masque_Group(m, g);
    return m;
}

// Each list starts with its count, and each record with its letter, nummer and element. References
// use element numbers: "3 4" in the group is kind 3 on the line with element 4, although that
// line's nummer is 5. The flag word 4194306 is 0x400002, type 2 plus the bit that announces a
// parameter count, here 14. Names stand between the bytes octal 256 and 257; an octal escape ends
// after three digits, while a hex escape would swallow a following letter such as C.
const std::string small_text =
    "Q 1 0\n2\nN 1 1\n0 0\nN 2 2\n0.1 0\n1\nE 1 3\n0 1 2 0\n1\nM 5 4\n4194306 \256S235\257\n"
    " 14 235000 235000 -1.119 1.119 150 0 1 0 0 0 0 0 0 0\n1\nG 7 5\n3 4\n1\n3 0.01\n";

} // namespace

TEST_F(MasqueTest, NumberingAndLookups) {
    XMasque *m = Create_Masque(1, 0);
    XMasque_Node *a = Create_Masque_Node(10, 0, 0);
    // An element number set before adding is kept and lifts max_element to 7. The next record
    // without one then gets 7 + 1 = 8.
    a->hdr.element = 7;
    ASSERT_EQ(1, Add_Masque_Node(m, a));
    EXPECT_EQ(7, a->hdr.element);
    EXPECT_EQ(7, m->max_element);
    XMasque_Node *b = Create_Masque_Node(10, 1, 0);
    Add_Masque_Node(m, b);
    EXPECT_EQ(8, b->hdr.element);
    EXPECT_EQ(8, m->max_element);
    // equal element numbers are both stored; lookups give the first in list order
    XMasque_Node *c = Create_Masque_Node(11, 2, 0);
    c->hdr.element = 7;
    ASSERT_EQ(1, Add_Masque_Node(m, c));
    // A preset number below the maximum does not lower it: the maximum stays 8 after another 7 is
    // added, so later automatic numbers cannot collide with 8.
    EXPECT_EQ(8, m->max_element);
    EXPECT_EQ(3, Get_Masque_Node_Count(m));
    EXPECT_EQ(a, Find_Masque_Node_By_Element(m, 7));
    EXPECT_EQ(a, Find_Masque_Node_By_Nummer(m, 10));
    EXPECT_EQ(c, Find_Masque_Node_By_Nummer(m, 11));
    EXPECT_EQ(nullptr, Find_Masque_Node_By_Nummer(m, 12));
    EXPECT_EQ(2, Find_Masque_Node_Index(m, c));
    EXPECT_EQ(-1, Find_Masque_Node_Index(m, nullptr));
    // removal hands the record back without freeing it
    EXPECT_EQ(b, Remove_Masque_Node(m, 1));
    // The records behind the removed one move up, so c goes from index 2 to index 1. An index
    // remembered from before a removal is stale.
    EXPECT_EQ(c, Get_Masque_Node(m, 1));
    Free_Masque_Node(b);
    // the numbering is the same for every list
    XMasque_Params p{};
    XMasque_Line *l = Create_Masque_Line(3, 1, nullptr, &p);
    Add_Masque_Line(m, l);
    // The line gets 9 although node 8 has been removed and freed: max_element does not go back,
    // and nodes and lines draw from the same sequence.
    EXPECT_EQ(9, l->hdr.element);
    EXPECT_EQ(-1.0, l->ref_factor);
    EXPECT_EQ(l, Find_Masque_Line_By_Element(m, 9));
    EXPECT_EQ(0, Add_Masque_Group(m, nullptr));
    // Both failing calls return 0 and take nothing over; node a still belongs to m and is freed
    // with it.
    EXPECT_EQ(0, Add_Masque_Node(nullptr, a));
    Free_Masque(m);
}

TEST_F(MasqueTest, ReferencesAreCountedAndNeverFree) {
    XMasque *m = Create_Masque(1, 0);
    XMasque_Node *a = Create_Masque_Node(1, 0, 0), *b = Create_Masque_Node(2, 1, 0);
    Add_Masque_Node(m, a);
    Add_Masque_Node(m, b);
    // The type follows from the rise: 0.05 makes type 1, and setting the rise to 0 afterwards
    // turns it back to 0.
    XMasque_Edge *e = Create_Masque_Edge(1, a, b, 0.05);
    Add_Masque_Edge(m, e);
    EXPECT_EQ(1, e->type);
    Set_Masque_Edge_Stich(e, 0.0);
    EXPECT_EQ(0, e->type);
    EXPECT_EQ(nullptr, Create_Masque_Edge(2, a, nullptr, 0));
    // The refused edge with the missing end node has left no reference on a; the count of 1 comes
    // from the first edge alone.
    EXPECT_EQ(1, Get_Masque_Refs(a));

    XMasque_Params p = masque_params(30000, 0, -2, 0, -3.5, 2);
    XMasque_Line *l = Create_Masque_Line(1, 1, "C", &p);
    Add_Masque_Line(m, l);
    XMasque_Group *pts = Create_Masque_Point_Group(1, l);
    XMasque_Group *area = Create_Masque_Area(2, l);
    XMasque_Group *strips = Create_Masque_Line_Group(3, l);
    XMasque_Group *circle = Create_Masque_Circle(4, l, b, 0.3);
    EXPECT_EQ(nullptr, Create_Masque_Area(5, nullptr));
    for (XMasque_Group *g : {pts, area, strips, circle}) Add_Masque_Group(m, g);
    // Each of the four groups takes its reference on the line when it is created. The refused area
    // without a line adds none.
    EXPECT_EQ(4, Get_Masque_Refs(l));
    EXPECT_EQ(2, Get_Masque_Refs(b)); // edge and circle centre

    ASSERT_NE(nullptr, Add_Masque_Group_Point(pts, a, 5.0));
    EXPECT_EQ(1, Add_Masque_Area_Edge(area, e));
    ASSERT_NE(nullptr, Add_Masque_Strip(strips, e, 0.02));
    // Node a is held by the edge and by the point group. The edge below is likewise held twice, by
    // the area and by the strip.
    EXPECT_EQ(2, Get_Masque_Refs(a));
    EXPECT_EQ(2, Get_Masque_Refs(e));
    // wrong group kinds: nothing stored, no reference taken
    EXPECT_EQ(nullptr, Add_Masque_Strip(pts, e, 0.02));
    EXPECT_EQ(0, Add_Masque_Area_Edge(strips, e));
    EXPECT_EQ(nullptr, Add_Masque_Group_Point(area, a, 1.0));
    EXPECT_EQ(0, Set_Masque_Circle_Radius(pts, 1.0));
    EXPECT_EQ(2, Get_Masque_Refs(e));
    EXPECT_EQ(2, Get_Masque_Refs(a));
    EXPECT_EQ(1, Get_Masque_Strip_Count(strips));
    EXPECT_EQ(0, Get_Masque_Strip_Count(pts));
    // The same setter serves the items of a group; for a strip the value is its thickness, which
    // goes from 0.02 to 0.04.
    Set_Masque_Item_Value(Get_Masque_Strip(strips, 0), 0.04);
    EXPECT_EQ(0.04, Get_Masque_Strip(strips, 0)->thickness);

    // another line for a group: the old line released, the new one referenced
    XMasque_Line *l2 = Create_Masque_Line(2, 2, "S", &p);
    Add_Masque_Line(m, l2);
    // The count of the old line drops from 4 to 3 and that of the new one rises from 0 to 1, so
    // the sum still equals the number of groups.
    Set_Masque_Group_Line(pts, l2);
    EXPECT_EQ(3, Get_Masque_Refs(l));
    EXPECT_EQ(1, Get_Masque_Refs(l2));

    // a released reference leaves the record alone even at zero
    Release_Masque_Ref(l2);
    // The count is a plain number without a floor: one reference released twice gives 1 - 2 = -1,
    // and the line is still in the list.
    Release_Masque_Ref(l2);
    EXPECT_EQ(-1, Get_Masque_Refs(l2));
    EXPECT_EQ(2, Get_Masque_Line_Count(m));
    // The two references are put back so that the count is 1 again, matching the one group that
    // refers to l2, before the mask is freed.
    Add_Masque_Ref(l2);
    Add_Masque_Ref(l2);
    Free_Masque(m);
}

TEST_F(MasqueTest, LineReferencesCopiesAndClones) {
    XMasque_Params p = masque_params(30000, 0, -2, 0, -3.5, 2);
    XMasque_Line *base = Create_Masque_Line(1, 1, "A", &p);
    XMasque_Line *other = Create_Masque_Line(2, 1, "B", &p);
    // These lines are in no mask, so nobody numbers them. The element is set by hand to show that
    // Set_Masque_Line_Ref copies the target's number into ref_element.
    base->hdr.element = 4;
    Set_Masque_Line_Ref(other, base, 0.5);
    EXPECT_EQ(base, other->ref);
    EXPECT_EQ(4, other->ref_element);
    EXPECT_EQ(1, Get_Masque_Refs(base));
    // A clone owns a separate copy of the name and takes its own reference on base, so clone and
    // original can be freed independently.
    XMasque_Line *clone = Clone_Masque_Line(other);
    EXPECT_STREQ("B", clone->name);
    EXPECT_NE(other->name, clone->name);
    EXPECT_EQ(2, Get_Masque_Refs(base));
    XMasque_Line *copy = Create_Masque_Line(9, 2, "C", &p);
    // Copying into an existing line takes over name, reference and factor but leaves the target's
    // nummer at 9. The reference is counted again, which brings base to 3.
    Copy_Masque_Line(copy, other);
    EXPECT_EQ(9, copy->hdr.nummer);
    EXPECT_STREQ("B", copy->name);
    EXPECT_EQ(0.5, copy->ref_factor);
    EXPECT_EQ(3, Get_Masque_Refs(base));
    Set_Masque_Line_Ref(copy, nullptr, -1.0);
    EXPECT_EQ(nullptr, copy->ref);
    EXPECT_EQ(0, copy->ref_element);
    EXPECT_EQ(2, Get_Masque_Refs(base));
    // base has to be freed last: freeing clone and other lowers its count from 2 to 0, which would
    // touch freed memory if base were gone already.
    Free_Masque_Line(copy);
    Free_Masque_Line(clone);
    Free_Masque_Line(other);
    EXPECT_EQ(0, Get_Masque_Refs(base));
    Free_Masque_Line(base);
}

// A line refers to a line earlier in the list: freeing the mask releases all references before
// any line is freed (the sanitizer run sees a use after free otherwise).
TEST_F(MasqueTest, FreeingAMaskWithALineReference) {
    // The number of live blocks is taken before anything is created; the same number after
    // Free_Masque shows that mask, lines, names and user data have all been returned.
    long before = KVTMemLiveBlocks();
    // The second argument asks for user data: with 16 the pointer is not null, with 0, as in the
    // options test, it is null.
    XMasque *m = Create_Masque(1, 16);
    XMasque_Params p = masque_params(30000, 0, -2, 0, -3.5, 2);
    XMasque_Line *first = Create_Masque_Line(1, 1, "A", &p);
    XMasque_Line *second = Create_Masque_Line(2, 1, "B", &p);
    Add_Masque_Line(m, first);
    Add_Masque_Line(m, second);
    Set_Masque_Line_Ref(second, first, 0.5);
    ASSERT_NE(nullptr, Get_Masque_User_Data(m));
    Free_Masque(m);
    EXPECT_EQ(before, KVTMemLiveBlocks());
}

TEST_F(MasqueTest, ReleaseKeepsAMaskWithTheKeepFlag) {
    long before = KVTMemLiveBlocks();
    XMasque *kept = small_mask();
    kept->flags |= XMASQUE_KEEP;
    // This count includes the mask, so an unchanged value after the release shows that not even a
    // part of it was freed.
    long with_mask = KVTMemLiveBlocks();
    Release_Masque(kept);
    EXPECT_EQ(with_mask, KVTMemLiveBlocks());
    EXPECT_EQ(2, Get_Masque_Node_Count(kept));
    // The flag has to be cleared before the mask can go; with it set, Release_Masque does nothing
    // and the blocks would stay allocated.
    kept->flags &= ~(uint32_t)XMASQUE_KEEP;
    Release_Masque(kept);
    EXPECT_EQ(before, KVTMemLiveBlocks());
    Release_Masque(nullptr);
}

TEST_F(MasqueTest, OptionsSwitchAndFlags) {
    XMasque *m = Create_Masque(1, 0);
    EXPECT_EQ(nullptr, Get_Masque_User_Data(m));
    m->flags = XMASQUE_LAWS_VALID;
    // These equal the values a new mask starts with. Setting equal options keeps the laws valid;
    // only a real change, such as 0.0 to 0.1, clears the flag.
    XMasque_Options same = {0, 0.0};
    Set_Masque_Options(m, &same);
    EXPECT_TRUE(m->flags & XMASQUE_LAWS_VALID);
    XMasque_Options other = {0, 0.1};
    Set_Masque_Options(m, &other);
    EXPECT_FALSE(m->flags & XMASQUE_LAWS_VALID);
    XMasque_Options out;
    Get_Masque_Options(m, &out);
    EXPECT_EQ(0.1, out.value);
    m->flags |= XMASQUE_LAWS_VALID;
    Set_Masque_Options(m, nullptr); // back to the default (0, 0.0)
    Get_Masque_Options(m, &out);
    EXPECT_EQ(0, out.flags);
    EXPECT_EQ(0.0, out.value);
    EXPECT_FALSE(m->flags & XMASQUE_LAWS_VALID);

    m->flags = XMASQUE_HULL_VALID | 0x7 | 0x10000 | XMASQUE_KEEP;
    // The return value is the previous state of the switch, not a success code: 0 on the first
    // call, then 1. Switching also invalidates the hull.
    EXPECT_EQ(0, Set_Masque_Switch(m, 1));
    EXPECT_EQ(1, Set_Masque_Switch(m, 0));
    EXPECT_FALSE(m->flags & (XMASQUE_HULL_VALID | XMASQUE_LIMIT_SWITCH));
    // Even with all bits requested the keep flag survives, so clearing flags cannot make a kept
    // mask releasable by accident.
    Clear_Masque_Flags(m, 0xFFFFFFFFu);
    EXPECT_EQ((uint32_t)XMASQUE_KEEP, m->flags);

    // a new group has (0, 1.0); setting gives back the previous options
    XMasque_Params p{};
    XMasque_Line *l = Create_Masque_Line(1, 1, nullptr, &p);
    XMasque_Group *g = Create_Masque_Point_Group(1, l);
    XMasque_Options go = Get_Masque_Group_Options(g);
    EXPECT_EQ(0, go.flags);
    EXPECT_EQ(1.0, go.value);
    XMasque_Options mine = {3, 7.5};
    // The previous options come back by value, so a caller can change them for a while and restore
    // them later. With a null group the defaults are returned, value 1.0.
    XMasque_Options prev = Set_Masque_Group_Options(g, &mine);
    EXPECT_EQ(1.0, prev.value);
    EXPECT_EQ(7.5, Get_Masque_Group_Options(g).value);
    EXPECT_EQ(1.0, Set_Masque_Group_Options(nullptr, &mine).value);
    // The group goes first because it holds a reference on the line; the line must still exist
    // when that is released.
    Free_Masque_Group(g);
    Free_Masque_Line(l);
    Free_Masque(m);
}

TEST_F(MasqueTest, GroupParametersAndPlanes) {
    XMasque_Params out;
    Get_Masque_Group_Params(&out, nullptr, nullptr);
    EXPECT_EQ(23000, out.betaD); // the default block is that of "B35"
    XMasque_Params p = masque_params(30000, 0, -2, 0, -3.5, 2);
    XMasque_Line *l = Create_Masque_Line(1, 1, nullptr, &p);
    XMasque_Group *g = Create_Masque_Area(1, l);
    XMasque_Params repl = masque_params(40000, 0, -2, 0, -3.5, 2);
    // This is an exchange: out receives the old block (30000), then the replacement is stored. It
    // is stored in the line, not in the group, so every other group on the same line sees 40000 as
    // well.
    Get_Masque_Group_Params(&out, g, &repl);
    EXPECT_EQ(30000, out.betaD);
    EXPECT_EQ(40000, l->params.betaD);
    Copy_Masque_Group_Params(&out, g);
    EXPECT_EQ(40000, out.betaD);

    // a plane is stored only while the switches let it act
    XMasque_Plane plane = {0.5, 1.0, 0.0, XMASQUE_PLANE_ACTIVE, 0};
    Set_Masque_Group_Plane(g, &plane);
    EXPECT_EQ(0.0, g->plane.e0);
    // The switches are not tied to a mask or group. The same call with the same plane was ignored
    // just before and is stored now, so they must be set before the plane.
    Set_Masque_Switches(XMASQUE_SWITCH_PLANES);
    Set_Masque_Group_Plane(g, &plane);
    EXPECT_EQ(0.5, g->plane.e0);
    // The plane is e0 plus one slope per coordinate: 0.5 + 2.0 * 1.0 + 3.0 * 0.0 = 2.5. Without
    // its active flag it evaluates to 0 although e0 is still stored.
    EXPECT_DOUBLE_EQ(0.5 + 2.0 * 1.0, Eval_Masque_Plane(&g->plane, 2.0, 3.0));
    g->plane.pflags = 0;
    EXPECT_EQ(0.0, Eval_Masque_Plane(&g->plane, 2.0, 3.0));
    Free_Masque_Group(g);
    Free_Masque_Line(l);

    double a, b;
    // Without a record the defaults 1.0 and 0.1 are delivered, so the outputs are set in either
    // case.
    Get_Masque_Aux_Values(nullptr, &a, &b);
    EXPECT_EQ(1.0, a);
    EXPECT_EQ(0.1, b);
    XMasque_Aux aux;
    Set_Masque_Aux_Values(&aux, 2.0, 3.0);
    Get_Masque_Aux_Values(&aux, &a, &b);
    EXPECT_EQ(2.0, a);
    EXPECT_EQ(3.0, b);
}

// The yield strain is where the elastic line E * eps meets the hardening line through (eu, 1000 f)
// with slope H. That gives (1000 f - H eu) / (E - H), with f scaled by 1000 and strains in mm/m.
TEST_F(MasqueTest, BilinearLineParameters) {
    struct Case {
        double E, f, eu, H;
        double ey, beta, epsu, steigung;
    };
    // The numerator is 235000 - 235.005 = 234764.995 and the strain comes out as 1.11794. The
    // yield stress 210000 * 1.11794 = 234766.7 is therefore slightly below 235000, which is only
    // reached at strain 150.
    const double ey1 = 234764.995 / 209998.4333; // (235000 - 150*1.5667) / (210000 - 1.5667)
    // In the third case a modulus of 1000 would reach only 150000 at strain 150. It is raised to
    // 235000 / 150 = 1566.67, so that the line just reaches the strength at the limit strain.
    const Case cases[] = {
        {210000, 235, 150, 1.5667, ey1, 210000 * ey1, 150, 1.5667},
        {210000, 235, 0, 1.5667, ey1, 210000 * ey1, 150, 1.5667}, // limit strain 0 -> 150
        {1000, 235, 150, 0, 150, 235000, 150, 0},                 // E raised to 235000/150
        {210000, 235, 150, -5, 235000.0 / 210000, 235000, 150, 0}, // negative H -> 0
    };
    for (const Case &c : cases) {
        XMasque_Params p;
        ASSERT_EQ(1, Make_Bilinear_Line_Params(c.E, c.f, c.eu, c.H, &p));
        EXPECT_NEAR(c.ey, p.epsZ, 1e-9);
        EXPECT_NEAR(-c.ey, p.epsD, 1e-9);
        EXPECT_NEAR(c.beta, p.betaD, 1e-6);
        EXPECT_EQ(p.betaD, p.betaZ);
        EXPECT_EQ(c.epsu, p.epsu);
        EXPECT_EQ(1.0, p.exponent);
        EXPECT_NEAR(c.steigung, p.steigung, 1e-12);
        // the hardening line meets (eu, F)
        EXPECT_NEAR(1000 * c.f, p.betaZ + p.steigung * (p.epsu - p.epsZ), 1e-6);
    }
    XMasque_Params p;
    Make_Bilinear_Line_Params(210000, 235, 150, 1.5667, &p);
    EXPECT_NEAR(1.11794, p.epsZ, 1e-5);
    EXPECT_NEAR(234766.7, p.betaD, 0.05);
    // a hardening slope above the modulus is cut to 0.9999 E: the yield strain stays finite
    Make_Bilinear_Line_Params(210000, 235, 150, 300000, &p);
    // 0.9999 * 210000 = 209979 leaves 21 as the divisor E - H. A slope equal to the modulus would
    // make it zero.
    EXPECT_NEAR(0.9999 * 210000, p.steigung, 1e-6);
    EXPECT_TRUE(std::isfinite(p.epsZ));
    EXPECT_EQ(0, Make_Bilinear_Line_Params(210000, 235, 150, 0, nullptr));
}

TEST_F(MasqueTest, PredefinedLines) {
    const XMasque_Line *s = Find_Predefined_Line("BSt 500 S");
    ASSERT_NE(nullptr, s);
    // For these two names nummer is the negative of the digits: 500 gives -500 and 100/115 gives
    // -100115.
    EXPECT_EQ(-500, s->hdr.nummer);
    EXPECT_EQ(500000, s->params.betaD);
    // The strain again follows from a modulus of 210000: 500000 / 210000 = 2.381, negative on the
    // compression side.
    EXPECT_EQ(-2.381, s->params.epsD);
    EXPECT_EQ(5, s->params.epsu);
    EXPECT_EQ(1, s->hdr.refs);
    EXPECT_EQ(2u | XMASQUE_LINE_EXTERN, s->flags);
    const XMasque_Line *c = Find_Predefined_Line("C100/115");
    ASSERT_NE(nullptr, c);
    EXPECT_EQ(-100115, c->hdr.nummer);
    EXPECT_EQ(1.4, c->params.exponent);
    EXPECT_EQ(nullptr, Find_Predefined_Line("C30/35"));
    // Names must match exactly, including upper and lower case. An unknown or null name gives
    // null, so callers must test the result before using params.
    EXPECT_EQ(nullptr, Find_Predefined_Line("bst 500 s"));
    EXPECT_EQ(nullptr, Find_Predefined_Line(nullptr));
}

// ---------------------------------------------------------------- text format

TEST_F(MasqueTest, WritesTheTextFormat) {
    XMasque *m = small_mask();
    EXPECT_EQ(small_text, written([&](FILE *fp) { EXPECT_EQ(1, Write_Masque(fp, m)); }));
    Free_Masque(m);
    XMasque *empty = Create_Masque(3, 0);
    // An empty mask still writes its four counts, for nodes, edges, lines and groups; the reader
    // expects each of them.
    EXPECT_EQ("Q 3 0\n0\n0\n0\n0\n", written([&](FILE *fp) { Write_Masque(fp, empty); }));
    // a missing record stops the writer
    Set_PtrArr_Item(empty->nodes, 0, nullptr);
    // The header and the count 1 are already written when the gap is met. A result of 0 thus means
    // that the stream holds an incomplete text, not an empty one.
    EXPECT_EQ("Q 3 0\n1\n", written([&](FILE *fp) { EXPECT_EQ(0, Write_Masque(fp, empty)); }));
    Free_Masque(empty);
}

TEST_F(MasqueTest, ReadsWhatItWrote) {
    long before = KVTMemLiveBlocks();
    XMasque *m = read_text(small_text);
    ASSERT_NE(nullptr, m);
    EXPECT_EQ(1, m->hdr.nummer);
    // max_element is rebuilt from the element numbers in the text, so records added after reading
    // continue at 6.
    EXPECT_EQ(5, m->max_element);
    XMasque_Node *b = Get_Masque_Node(m, 1);
    EXPECT_EQ(0.1, b->y);
    EXPECT_EQ(0.1, b->yr);
    // Counts are not part of the text; they arise again as the reader links the records. Node b
    // gets its 1 from the edge.
    EXPECT_EQ(1, Get_Masque_Refs(b));
    XMasque_Edge *e = Get_Masque_Edge(m, 0);
    EXPECT_EQ(3, e->hdr.element);
    EXPECT_EQ(b, e->end);
    EXPECT_EQ(1, Get_Masque_Refs(e));
    XMasque_Line *l = Get_Masque_Line(m, 0);
    EXPECT_STREQ("S235", l->name);
    EXPECT_EQ(2u, l->flags); // the file-only bits are dropped
    EXPECT_EQ(-1.119, l->params.epsD);
    EXPECT_EQ(nullptr, l->ref);
    EXPECT_EQ(-1.0, l->ref_factor);
    XMasque_Group *g = Get_Masque_Group(m, 0);
    EXPECT_EQ(7, g->hdr.nummer);
    EXPECT_EQ(l, g->line);
    EXPECT_EQ(0.01, Get_Masque_Strip(g, 0)->thickness);
    EXPECT_EQ(small_text, written([&](FILE *fp) { Write_Masque(fp, m); }));
    Free_Masque(m);
    EXPECT_EQ(before, KVTMemLiveBlocks());
}

TEST_F(MasqueTest, RoundTripOfEveryGroupKindAndALineReference) {
    XMasque *m = small_mask();
    XMasque_Node *a = Get_Masque_Node(m, 0);
    XMasque_Edge *e = Get_Masque_Edge(m, 0);
    XMasque_Line *first = Get_Masque_Line(m, 0);
    XMasque_Params p = masque_params(30000, 0, -2, 0, -3.5, 2);
    // The function number sits in the flag word from bit 24 upwards, so 3u << 24 together with 1
    // means function 3, type 1.
    XMasque_Line *second = Create_Masque_Line(6, 1 | (3u << 24), "C", &p);
    Add_Masque_Line(m, second);
    Set_Masque_Line_Ref(second, first, 0.25);
    XMasque_Line *ext = Create_Masque_Line(7, 1 | XMASQUE_LINE_EXTERN,
                                           "C30/37", &Find_Predefined_Line("C30/37")->params);
    Add_Masque_Line(m, ext);
    XMasque_Group *pts = Create_Masque_Point_Group(8, second);
    Add_Masque_Group_Point(pts, a, 3.14e-4);
    Add_Masque_Group(m, pts);
    XMasque_Group *area = Create_Masque_Area(9, ext);
    Add_Masque_Area_Edge(area, e);
    Add_Masque_Group(m, area);
    Add_Masque_Group(m, Create_Masque_Circle(10, first, a, 0.05));

    // ASSERT_EQ leaves only the lambda when it fails, not the test, so the checks below would
    // still run on a short text.
    std::string text = written([&](FILE *fp) { ASSERT_EQ(1, Write_Masque(fp, m)); });
    // 62914561 is 0x3C00001: function 3, the reference bit 0x800000, the count bit 0x400000 and
    // type 1. The two middle bits exist only in the file.
    EXPECT_NE(std::string::npos, text.find("M 6 6\n62914561 \256C\257\n"));
    // The reference is written as factor and element number, and 4 is the element of the first
    // line, whose nummer is 5. The line referred to comes earlier in the list, so it is known when
    // the reader gets here.
    EXPECT_NE(std::string::npos, text.find(" 0.250000 4\n"));
    XMasque *r = read_text(text);
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(text, written([&](FILE *fp) { Write_Masque(fp, r); }));
    XMasque_Line *rs = Find_Masque_Line_By_Nummer(r, 6);
    EXPECT_EQ(Find_Masque_Line_By_Nummer(r, 5), rs->ref);
    EXPECT_EQ(0.25, rs->ref_factor);
    EXPECT_EQ(3, XMASQUE_LINE_FKT(rs->flags));
    // every reference as in the original
    for (int i = 0; i < Get_Masque_Node_Count(m); i++)
        EXPECT_EQ(Get_Masque_Refs(Get_Masque_Node(m, i)), Get_Masque_Refs(Get_Masque_Node(r, i)));
    for (int i = 0; i < Get_Masque_Line_Count(m); i++)
        EXPECT_EQ(Get_Masque_Refs(Get_Masque_Line(m, i)), Get_Masque_Refs(Get_Masque_Line(r, i)));
    EXPECT_EQ(Get_Masque_Refs(e), Get_Masque_Refs(Get_Masque_Edge(r, 0)));
    XMasque_Group *rc = Find_Masque_Group_By_Nummer(r, 10);
    EXPECT_EQ(XMASQUE_CIRCLE, rc->gtype);
    EXPECT_EQ(0.05, rc->radius);
    EXPECT_EQ(Get_Masque_Node(r, 0), rc->centre);
    Free_Masque(r);
    Free_Masque(m);
}

TEST_F(MasqueTest, ReadsLineVariants) {
    XMasque *m = Create_Masque(1, 0);
    // Reads one line record into the shared mask m. The number that follows in the stream goes to
    // next, or -1 if there is none; it shows how many values the reader has consumed.
    auto read_line = [&](const std::string &text, int *next) {
        FILE *fp = text_stream(text);
        XMasque_Line *l = Read_Masque_Line(fp, m);
        if (next && fscanf(fp, " %d", next) != 1) *next = -1;
        fclose(fp);
        return l;
    };
    int next;
    // without the count bit exactly ten values; parameters 11 to 14 stay 0
    XMasque_Line *ten = read_line("M 1 0 2 \256A\257 1 2 3 4 5 6 7 8 9 10 11 12", &next);
    // Flag word 2 lacks the bit 0x400000, so the 11 in the text is not taken as a parameter and is
    // what next receives.
    ASSERT_NE(nullptr, ten);
    EXPECT_EQ(10, ten->params.phiV);
    EXPECT_EQ(0, ten->params.p10);
    EXPECT_EQ(0, ten->params.p13);
    EXPECT_EQ(11, next);
    // a count of 20 keeps 14 and consumes the rest
    XMasque_Line *twenty = read_line(
        "M 2 0 0x400002 \256B\257 20 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 99", &next);
    ASSERT_NE(nullptr, twenty);
    EXPECT_EQ(14, twenty->params.p13);
    EXPECT_EQ(99, next);
    // a count below 1 reads nothing
    XMasque_Line *none = read_line("M 3 0 4194306 \256N\257 0 77", &next);
    ASSERT_NE(nullptr, none);
    EXPECT_EQ(0, none->params.betaD);
    EXPECT_EQ(77, next);
    // extern: the table's parameters, typ and fkt from the file
    XMasque_Line *ext = read_line("M 4 0 0x2008001 \256C30/37\257", nullptr);
    // 0x2008001 splits into function 2, the extern bit 0x8000 and type 1. With the extern bit no
    // parameters follow the name, because it is looked up among the predefined lines.
    ASSERT_NE(nullptr, ext);
    EXPECT_EQ(30000, ext->params.betaD);
    EXPECT_EQ(-2, ext->params.epsD);
    EXPECT_EQ(-3.5, ext->params.epsu);
    EXPECT_EQ(2, ext->params.exponent);
    EXPECT_EQ(1u, ext->flags & XMASQUE_LINE_TYP_MASK);
    EXPECT_EQ(2, XMASQUE_LINE_FKT(ext->flags));
    EXPECT_EQ(4, ext->hdr.nummer);
    EXPECT_EQ(4, Get_Masque_Line_Count(m));
    // a name of 99 characters is read, one of 100 is not
    std::string n99(99, 'x'), n100(100, 'x');
    XMasque_Line *longest = read_line("M 5 0 2 \256" + n99 + "\257 0 0 0 0 0 0 0 0 0 0", nullptr);
    ASSERT_NE(nullptr, longest);
    EXPECT_EQ(n99, longest->name);
    // Counted only after the good lines, which stay in m. From here on every rejected text must
    // bring the count back to this value.
    long before = KVTMemLiveBlocks();
    const std::string bad[] = {
        "M 6 0 2 \256" + n100 + "\257 0 0 0 0 0 0 0 0 0 0",
        "M 6 0 0x8002 \256C31/37\257",               // unknown predefined name
        "M 6 0 2 \256A\257 1 2 3 x",                  // bad number
        "M 6 0 0x800002 \256A\257 1 2 3 4 5 6 7 8 9 10 0.5 99", // reference to nothing
        "N 6 0 2 \256A\257 1 2 3 4 5 6 7 8 9 10",     // wrong keyword
        "M 6 0 2 A 1 2 3 4 5 6 7 8 9 10",             // no name brackets
        "M 6 0 2 \256A",                              // name not closed
    };
    for (const std::string &t : bad) {
        // The reader reports errors on stdout. Each one is captured separately, so the check below
        // cannot be satisfied by the message of an earlier text.
        testing::internal::CaptureStdout();
        EXPECT_EQ(nullptr, read_line(t, nullptr)) << t;
        EXPECT_NE(std::string::npos, testing::internal::GetCapturedStdout().find("Read_Masque"));
    }
    EXPECT_EQ(5, Get_Masque_Line_Count(m));
    EXPECT_EQ(before, KVTMemLiveBlocks());
    // a line may be read without a mask as long as it names no reference
    const std::string lone = "M 6 0 2 \256A\257 1 2 3 4 5 6 7 8 9 10";
    FILE *fp = text_stream(lone);
    XMasque_Line *alone = Read_Masque_Line(fp, nullptr);
    fclose(fp);
    ASSERT_NE(nullptr, alone);
    // Without a mask there is nothing to draw a number from, so the element stays 0. The line
    // belongs to the caller and is freed here rather than with m.
    EXPECT_EQ(0, alone->hdr.element);
    Free_Masque_Line(alone);
    Free_Masque(m);
}

TEST_F(MasqueTest, EdgeReadingRules) {
    // the file's edge type is ignored: a rise gives type 1
    XMasque *m = read_text("Q 1 0 2 N 1 1 0 0 N 2 2 1 0 1 E 1 3 0 1 2 0.2 0 0");
    ASSERT_NE(nullptr, m);
    // The record reads nummer 1, element 3, type 0, nodes 1 and 2, rise 0.2. The reader passes
    // over the 0 and derives the type from the rise. Line breaks do not matter; any white space
    // separates the values.
    EXPECT_EQ(1, Get_Masque_Edge(m, 0)->type);
    EXPECT_EQ(0.2, Get_Masque_Edge(m, 0)->stich);
    Free_Masque(m);
    // an edge whose start node is not yet read fails the whole mask; nothing is left behind
    long before = KVTMemLiveBlocks();
    testing::internal::CaptureStdout();
    // Nodes are resolved while the edge is being read, so they must precede it. Both nodes have
    // already been built at this point and must be freed again on failure.
    EXPECT_EQ(nullptr, read_text("Q 1 0 2 N 1 1 0 0 N 2 2 1 0 1 E 1 3 0 9 2 0 0 0"));
    EXPECT_EQ("Read_Masque_Edge: Knoten 9 der Kante 1 ist nicht vorher definiert.\n",
              testing::internal::GetCapturedStdout());
    EXPECT_EQ(before, KVTMemLiveBlocks());
}

TEST_F(MasqueTest, DamagedTextsGiveNullAndLeakNothing) {
    struct Case {
        const char *text;
        const char *message;
    };
    // The texts fail at ever different places, so that each time a different part of a half-built
    // mask has to be cleaned up. Most name the first wrong value; "(Zeile 3)" appears where two
    // line breaks precede it. The huge counts are refused because the rest of the text is too
    // short for them.
    const Case cases[] = {
        {"", "Kopfzeile \"Q\" (Querschnitt) nicht lesbar"},
        {"X 1 0 0 0 0 0", "Kennbuchstabe \"X\" gelesen, \"Q\" (Querschnitt) erwartet"},
        {"Q 1 0 x", "Anzahl der Querschnittsknoten nicht lesbar"},
        {"Q 1 0 -1", "Anzahl der Querschnittsknoten nicht lesbar"},
        {"Q 1 0 1 N 1 1 0", "Koordinaten des Knotens 1 nicht lesbar"},
        {"Q 1 0 1 N 1 1 0 0 0 0 1 G 1 2 3 1", "Spannungsdehnungslinie 1 der Gruppe 1"},
        {"Q 1 0 1 N 1 1 0 0 0 1 M 1 2 2 \256A\257 0 0 0 0 0 0 0 0 0 0 1 G 1 3 5 2",
         "unbekannter Gruppentyp 5"},
        {"Q 1 0 1 N 1 1 0 0 0 1 M 1 2 2 \256A\257 0 0 0 0 0 0 0 0 0 0 1 G 1 3 0 2 2 1 1 4 1",
         "Knoten 4 der Gruppe 1"},
        {"Q 1 0 1 N 1 1 0 0 0 1 M 1 2 2 \256A\257 0 0 0 0 0 0 0 0 0 0 1 G 1 3 3 2 1 1 0.01",
         "Kante 1 der Gruppe 1"},
        {"Q 1 0 1 N 1 1 0 0 0 1 M 1 2 2 \256A\257 0 0 0 0 0 0 0 0 0 0 1 G 1 3 2 2 7 0.1",
         "Knoten 7 des Kreises 1"},
        // numbers that are not finite or beyond their range, counts the text cannot hold, a cut
        {"Q 1 0 1 N 1 1 nan 0",
         "Read_Masque_Node: Koordinate y des Knotens 1 = nan (Zeile 1) ist keine endliche Zahl."},
        {"Q 1 0 1 N 1 1 0 1e30", "Read_Masque_Node: Koordinate z des Knotens 1 = 1e+30 (Zeile 1) "
                                 "liegt nicht im Wertebereich bis 1.67772e+07."},
        {"Q 1 0 2 N 1 1 0 0 N 2 2 1 0 1 E 1 3 0 1 2 inf",
         "Read_Masque_Edge: Stich der Kante 1 = inf"},
        {"Q 1 0 1 N 1 1 0 0\n0\n1 M 1 2 2 \256A\257 0 -inf 0 0 0 0 0 0 0 0",
         "Read_Masque_Line: Parameter 2 der Linie 1 = -inf (Zeile 3) ist keine endliche Zahl."},
        {"Q 1 0 1 N 1 1 0 0 0 1 M 1 2 0x800002 \256A\257 0 0 0 0 0 0 0 0 0 0 nan 0",
         "Bezugsfaktor der Linie 1 = nan"},
        {"Q 1 0 2 N 1 1 0 0 N 2 2 1 0 1 E 1 3 0 1 2 0 1 M 1 4 2 \256A\257 0 0 0 0 0 0 0 0 0 0 "
         "1 G 1 5 3 4 1 3 nan",
         "Read_Masque_Group: Streifendicke 1 der Gruppe 1 = nan (Zeile 1) ist keine endliche Zahl."},
        {"Q 1 0 1 N 1 1 0 0 0 1 M 1 2 2 \256A\257 0 0 0 0 0 0 0 0 0 0 1 G 1 3 0 2 1 1 inf",
         "Punktflaeche 1 der Gruppe 1 = inf"},
        {"Q 1 0 1 N 1 1 0 0 0 1 M 1 2 2 \256A\257 0 0 0 0 0 0 0 0 0 0 1 G 1 3 2 2 1 nan",
         "Radius des Kreises 1 = nan"},
        {"Q 1 0 2000000000 N 1 1 0 0",
         "Read_Masque: Anzahl 2000000000 der Querschnittsknoten passt nicht in den Rest der Datei."},
        {"Q 1 0 1 N 1 1 0 0 0 1 M 1 2 0x400002 \256A\257 99999999 1 2",
         "Anzahl 99999999 der Parameter passt nicht"},
        {"Q 1 0 1 N 1 1 0 0 0 1 M 1 2 2 \256A\257 0 0 0 0 0 0 0 0 0 0 1 G 1 3 0 2 2147483647 1 1",
         "Anzahl 2147483647 der Elemente passt nicht"},
        {"Q 1 0 1 N 1 1 0 0 0 1 M 1 2 2 \256A\257 0 0 0 0", "Parameter 5 der Linie 1 nicht lesbar"},
    };
    for (const Case &c : cases) {
        // Counted anew for each case, so that a leak is reported with the text that caused it and
        // does not fail the cases after it.
        long before = KVTMemLiveBlocks();
        testing::internal::CaptureStdout();
        EXPECT_EQ(nullptr, read_text(c.text)) << c.text;
        std::string out = testing::internal::GetCapturedStdout();
        // The message is searched as a part of the output, since many entries give only the
        // telling middle without function name or line.
        EXPECT_NE(std::string::npos, out.find(c.message)) << out;
        EXPECT_EQ(before, KVTMemLiveBlocks()) << c.text;
    }
}

// Cut the text at every place and change single bytes at random: the reader gives a mask or
// NULL, never crashes, and leaves nothing allocated behind once the mask is freed.
TEST_F(MasqueTest, FuzzedTexts) {
    XMasque *m = small_mask();
    XMasque_Node *a = Get_Masque_Node(m, 0);
    // The circle adds a second group kind and a reference to a node, so the damage also reaches
    // that branch of the reader.
    XMasque_Group *c = Create_Masque_Circle(9, Get_Masque_Line(m, 0), a, 0.1);
    Add_Masque_Group(m, c);
    std::string text = written([&](FILE *fp) { Write_Masque(fp, m); });
    Free_Masque(m);
    long before = KVTMemLiveBlocks();
    testing::internal::CaptureStdout();
    // The result goes straight to Free_Masque, which has to accept null because most cuts give no
    // mask.
    for (size_t cut = 0; cut < text.size(); cut++) Free_Masque(read_text(text.substr(0, cut)));
    // The fixed seed makes mt19937 deliver the same sequence on every run, so a failing round can
    // be repeated.
    std::mt19937 rng(110);
    const char alphabet[] = "0123456789 -.xeQNEMG\n\256\257";
    for (int round = 0; round < 2000; round++) {
        std::string t = text;
        // One to three bytes are replaced per round. The alphabet holds digits, signs, record
        // letters and name brackets, which often keeps a text readable far enough to reach the
        // deeper checks.
        for (int k = 0; k < 1 + round % 3; k++)
            t[rng() % t.size()] = alphabet[rng() % (sizeof alphabet - 1)];
        XMasque *r = read_text(t);
        Free_Masque(r);
    }
    testing::internal::GetCapturedStdout();
    // Checked once for all cuts and rounds; a difference shows that something leaked but not in
    // which round.
    EXPECT_EQ(before, KVTMemLiveBlocks());
}

TEST_F(MasqueTest, FailedAllocationsWhileReading) {
    long before = KVTMemLiveBlocks();
    testing::internal::CaptureStdout();
    int failures = 0;
    for (int n = 1; n < 60; n++) {
        // Makes the n-th allocation from here fail, so the loop stops the reader at one allocation
        // after another. It is disarmed with 0 right after reading, before the writer and the
        // checks run.
        KVTMemFailAt(n);
        XMasque *r = read_text(small_text);
        KVTMemFailAt(0);
        if (r) {
            // Once n exceeds the allocations needed the read succeeds. A mask that is returned
            // must be complete, not one that lost a part to the failure.
            EXPECT_EQ(small_text, written([&](FILE *fp) { Write_Masque(fp, r); }));
            Free_Masque(r);
        } else {
            failures++;
        }
        EXPECT_EQ(before, KVTMemLiveBlocks()) << "failing allocation " << n;
    }
    testing::internal::GetCapturedStdout();
    // Guards the test itself: if the failures were never triggered, every round would succeed and
    // the loop would prove nothing.
    EXPECT_GT(failures, 5);
}

TEST_F(MasqueTest, GermanDump) {
    XMasque *m = small_mask();
    // The brackets hold the element number and, after R, the reference count: "5 (4, R1)" is
    // nummer 5, element 4, held once. A group prints its line and edges again as nested entries,
    // with the same counts.
    const std::string expected =
        " Querschnitt 1 (0, R0)\n"
        " Groesste interne Elementnummer: 5\n"
        " *** 2 Querschnittsknoten ***\n"
        " Querschnittsknoten 1 (1, R1)\n"
        "     y = 0, z = 0\n"
        " Querschnittsknoten 2 (2, R1)\n"
        "     y = 0.1, z = 0\n"
        " *** 1 Querschnittskanten ***\n"
        " Querschnittskante 1 (3, R1)\n"
        "     type = 0, anf = 1, end = 2, stich = 0\n"
        " *** 1 Spannungsdehnungslinien ***\n"
        " Spannungsdehnungslinie 5 (4, R1)\n"
        "     typ = 2, fkt = 0 (intern)\n"
        "     name = S235\n"
        "     betaD = 235000 (Druckfestigkeit in kN/m2)\n"
        "     betaZ = 235000 (Zugfestigkeit in kN/m2)\n"
        "     epsD = -1.119 (Dehnung bei Erreichen der Druckfestigkeit in mm/m)\n"
        "     epsZ = 1.119 (Dehnung bei Erreichen der Zugfestigkeit in mm/m)\n"
        "     epsu = 150 (Grenzdehnung in mm/m)\n"
        "     epsV = 0 (Vordehnung in mm/m)\n"
        "     exponent = 1 (Exponent bis zum Erreichen der Rechenfestigkeit)\n"
        "     steigung = 0 (Steigung ftd/fyk)\n"
        " *** 1 Querschnittsgruppen ***\n"
        " Querschnittsgruppe 7 (5, R0)\n"
        " Spannungsdehnungslinie 5 (4, R1)\n"
        " Querschnittsliniengruppe mit 1 Linien:\n"
        " Dicke 0.01 bei  Querschnittskante 1 (3, R1)\n";
    EXPECT_EQ(expected, written([&](FILE *fp) { EXPECT_EQ(1, Dump_Masque(fp, m)); }));

    // the other group kinds and an extern line
    XMasque_Node *a = Get_Masque_Node(m, 0);
    XMasque_Line *ext = Create_Masque_Line(-3037, 1 | XMASQUE_LINE_EXTERN, "C30/37",
                                           &Find_Predefined_Line("C30/37")->params);
    Add_Masque_Line(m, ext);
    // These three groups are not added to m, so they keep element 0, yet each counts as a
    // reference on ext, which is why it shows R3. Node 1 is also at R3, from the edge, the point
    // and the circle.
    XMasque_Group *pts = Create_Masque_Point_Group(8, ext);
    Add_Masque_Group_Point(pts, a, 0.000314);
    XMasque_Group *area = Create_Masque_Area(9, ext);
    Add_Masque_Area_Edge(area, Get_Masque_Edge(m, 0));
    XMasque_Group *circle = Create_Masque_Circle(10, ext, a, 0.2);
    EXPECT_EQ(" Querschnittsgruppe 8 (0, R0)\n Spannungsdehnungslinie -3037 (6, R3)\n"
              " Querschnittspunktgruppe mit 1 Punkten:\n Flaeche 0.000314 bei  "
              "Querschnittsknoten 1 (1, R3)\n",
              written([&](FILE *fp) { Dump_Masque_Group(fp, pts); }));
    EXPECT_EQ(" Querschnittsgruppe 9 (0, R0)\n Spannungsdehnungslinie -3037 (6, R3)\n"
              " Querschnittsflaeche mit 1 Kanten:\n Querschnittskante 1 (3, R2)\n",
              written([&](FILE *fp) { Dump_Masque_Group(fp, area); }));
    EXPECT_EQ(" Querschnittsgruppe 10 (0, R0)\n Spannungsdehnungslinie -3037 (6, R3)\n"
              " Querschnittskreis mit Radius 0.2 und  Querschnittsknoten 1 (1, R3)\n",
              written([&](FILE *fp) { Dump_Masque_Group(fp, circle); }));
    std::string line = written([&](FILE *fp) { Dump_Masque_Line(fp, ext); });
    EXPECT_NE(std::string::npos, line.find("     typ = 1, fkt = 0 (extern)\n"));
    EXPECT_NE(std::string::npos, line.find("     epsu = -3.5 (Grenzdehnung in mm/m)\n"));
    // The groups are in no list and must be freed by hand. This happens before Free_Masque because
    // they hold references to the line, node and edge that m owns.
    Free_Masque_Group(pts);
    Free_Masque_Group(area);
    Free_Masque_Group(circle);
    Free_Masque(m);
}
