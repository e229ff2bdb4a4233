// Thin-walled section model: cell search and winged-edge topology (links, parts, side marks,
// Euler check) on open, closed, doubled and disconnected sections, and beyond the old table sizes.
#include "dwqbfixture.h"

namespace {
using TopologyTest = DwqbTest;

int Cells()
{
    testing::internal::CaptureStdout();
    Find_DWQB_Cells();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("Chaos"), std::string::npos) << out;
    return DWQB_Current_Section.n_cells;
}

int Parts(std::string *out = nullptr)
{
    testing::internal::CaptureStdout();
    const int parts = _Winged_Edge_Structure();
    const std::string o = testing::internal::GetCapturedStdout();
    if (out)
        *out = o;
    else
        EXPECT_EQ(o, "");
    return parts;
}

// The cell's chain is closed: each edge's end is the next edge's start (cyclically), and each
// edge carries a wall between its two nodes.
int Chain_Length(const DWQB_Cell_Edge *head)
{
    int n = 0;
    const DWQB_Cell_Edge *e = head;
    for (; e; e = e->next, ++n) {
        const DWQB_Cell_Edge *next = e->next ? e->next : head;
        EXPECT_EQ(e->end, next->anf);
        EXPECT_TRUE(e->line && ((e->line->anf == e->anf && e->line->end == e->end) ||
                                (e->line->anf == e->end && e->line->end == e->anf)));
    }
    return n;
}

TEST_F(TopologyTest, SingleWallIsOnePartWithBothSidesOutside)
{
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Wall(1, 1, 2, 1);
    EXPECT_EQ(Parts(), 1);
    DWQB_Line *l = Line(1);
    EXPECT_EQ(l->next_anf, nullptr);
    EXPECT_EQ(l->prev_end, nullptr);
    EXPECT_EQ(l->part, l);
    // One walk covered both sides: it started on the left side.
    EXPECT_EQ(l->outline_l, l);
    EXPECT_EQ(l->outline_r, l);
    EXPECT_EQ(l->flags_l, 0x29 | DWQB_SIDE_OUTSIDE);
    EXPECT_EQ(l->flags_r, 0x26 | DWQB_SIDE_OUTSIDE);
    EXPECT_EQ(Cells(), 0);
}

TEST_F(TopologyTest, ClosedRectangleHasOneCell)
{
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Node(3, 10, 6);
    Add_DWQB_Node(4, 0, 6);
    Wall(1, 1, 2, 1);
    Wall(2, 2, 3, 1);
    Wall(3, 4, 3, 1); // against the others' direction
    Wall(4, 4, 1, 1);
    EXPECT_EQ(Parts(), 1);
    // Inner sides face the cell: the left sides of 1, 2, 4 and the right side of 3.
    for (int n : {1, 2, 4}) {
        EXPECT_TRUE(Line(n)->flags_l & DWQB_SIDE_CELL) << n;
        EXPECT_TRUE(Line(n)->flags_r & DWQB_SIDE_OUTSIDE) << n;
    }
    EXPECT_TRUE(Line(3)->flags_r & DWQB_SIDE_CELL);
    EXPECT_TRUE(Line(3)->flags_l & DWQB_SIDE_OUTSIDE);
    EXPECT_EQ(Line(1)->next_end, Line(2));
    EXPECT_EQ(Line(1)->prev_end, Line(2)); // only two walls at the node
    EXPECT_EQ(Cells(), 1);
    ASSERT_EQ(Get_DWQB_Cell_Count(), 1);
    EXPECT_EQ(Chain_Length(Get_DWQB_Cell(0)), 4);
    Release_DWQB_Cells();
    EXPECT_EQ(Get_DWQB_Cell_Count(), 0);
    EXPECT_EQ(Get_DWQB_Cell(0), nullptr);
}

TEST_F(TopologyTest, StraightWallAndArcBetweenTwoNodes)
{
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Wall(1, 1, 2, 1);
    Wall(2, 1, 2, 1, 3.0);
    EXPECT_EQ(Parts(), 1);
    EXPECT_TRUE(Line(1)->flags_l & DWQB_SIDE_CELL);
    EXPECT_TRUE(Line(2)->flags_r & DWQB_SIDE_CELL);
    EXPECT_TRUE(Line(2)->flags_l & DWQB_SIDE_OUTSIDE);
    EXPECT_EQ(Cells(), 1);
    EXPECT_EQ(Chain_Length(Get_DWQB_Cell(0)), 2);
}

TEST_F(TopologyTest, FreeEndsLooseNodesAndSeparateParts)
{
    // T: the stem's free end turns the walk back on the same wall.
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 5, 0);
    Add_DWQB_Node(3, 10, 0);
    Add_DWQB_Node(4, 5, 8);
    Wall(1, 1, 2, 1);
    Wall(2, 2, 3, 1);
    Wall(3, 2, 4, 1);
    EXPECT_EQ(Parts(), 1);
    DWQB_Line *stem = Line(3);
    EXPECT_EQ(stem->outline_l, stem->outline_r);
    EXPECT_TRUE(stem->flags_l & DWQB_SIDE_OUTSIDE);
    // Around node 2: wall 2 leaves at 0, the stem at pi/2, wall 1 at pi.
    EXPECT_EQ(stem->prev_anf, Line(2));
    EXPECT_EQ(stem->next_anf, Line(1));
    EXPECT_EQ(Line(1)->prev_end, stem);
    EXPECT_EQ(Line(2)->prev_anf, Line(1));
    EXPECT_EQ(Cells(), 0);

    // A node without walls breaks Euler's relation; it also cannot be reached by the cell search.
    Add_DWQB_Node(5, 20, 20);
    std::string out;
    Parts(&out);
    EXPECT_EQ(out, "_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = 5 + 0 - 3 - "
                   "1 = 1 != 0\n");
    EXPECT_EQ(Cells(), -1);

    // A second part.
    Add_DWQB_Node(6, 30, 20);
    Wall(4, 5, 6, 1);
    EXPECT_EQ(Parts(), 2);
    EXPECT_EQ(Line(4)->part, Line(4));
    EXPECT_EQ(Line(3)->part, Line(1));
    EXPECT_EQ(Cells(), -1);
}

TEST_F(TopologyTest, ManyWallsAtANodeAndManyCells)
{
    // 60 walls leaving one hub: within the link limit of 100 walls per node.
    Add_DWQB_Node(0, 0, 0);
    for (int i = 1; i <= 60; ++i) {
        const double a = 2 * M_PI * i / 60.5;
        Add_DWQB_Node(i, 10 * std::cos(a), 10 * std::sin(a));
        Wall(i, 0, i, 0.1);
    }
    EXPECT_EQ(Parts(), 1);
    EXPECT_EQ(Line(1)->next_anf, Line(2));
    EXPECT_EQ(Line(60)->next_anf, Line(1));
    EXPECT_EQ(Cells(), 0);

    // A ladder of 121 rungs between two rails: 120 cells.
    Reset_DWQB();
    for (int i = 0; i <= 120; ++i) {
        Add_DWQB_Node(1000 + i, i, 0);
        Add_DWQB_Node(2000 + i, i, 1);
        Wall(3000 + i, 1000 + i, 2000 + i, 0.1);
        if (i > 0) {
            Wall(i, 1000 + i - 1, 1000 + i, 0.1);
            Wall(500 + i, 2000 + i - 1, 2000 + i, 0.1);
        }
    }
    EXPECT_EQ(Parts(), 1);
    int cell_sides = 0;
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next)
        cell_sides += ((l->flags_l & DWQB_SIDE_CELL) != 0) + ((l->flags_r & DWQB_SIDE_CELL) != 0);
    EXPECT_EQ(cell_sides, 120 * 4);
    EXPECT_EQ(Cells(), 120);
    // Each cycle-closing rung closes one fundamental cycle of the breadth-first tree (back to
    // where the tree branches, so not always a single panel of the ladder).
    for (int c = 0; c < 120; ++c) {
        const int len = Chain_Length(Get_DWQB_Cell(c));
        EXPECT_GE(len, 4) << c;
        EXPECT_EQ(len % 2, 0) << c;
    }
}
} // namespace
