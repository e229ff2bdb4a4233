// Node renumbering and the scatter of line-element matrices into the band rows.
#include "fixture.h"

#include "solvex/analysis/femnet.h"
#include "solvex/analysis/solver.h"

#include <set>

namespace {

// The band method's renumbering (up to nine start nodes); the sparse method takes the first.
class RenumberTest : public FemTest
{
protected:
    void SetUp() override
    {
        FemTest::SetUp();
        Set_Solver_Method(SOLVER_BAND);
    }
    void TearDown() override
    {
        Set_Solver_Method(SOLVER_SPARSE);
        FemTest::TearDown();
    }
    void read_net(const std::vector<NetNode> &nodes, const std::vector<std::vector<int>> &tris)
    {
        write(".net", net_text(nodes, tris));
        ASSERT_EQ(Read_FEM_Net(), 1);
    }

    // 4 x 4 nodes on a unit grid, numbered row by row; each cell split by the diagonal from its
    // lower right to its upper left corner.
    void read_grid()
    {
        std::vector<NetNode> nodes;
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i) nodes.push_back({double(i), double(j), 3, 1, 0.0});
        std::vector<std::vector<int>> tris;
        auto p = [](int i, int j) { return j * 4 + i + 1; };
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                tris.push_back({p(i, j), p(i + 1, j), p(i, j + 1)});
                tris.push_back({p(i + 1, j), p(i + 1, j + 1), p(i, j + 1)});
            }
        read_net(nodes, tris);
    }

    int profile() const
    {
        int sum = 0;
        for (FEM_NODE *n = fem_model.nodes; n; n = n->next) sum += n->profile_width;
        return sum;
    }

    void expect_index_complete()
    {
        ASSERT_NE(fem_model.equation_index, nullptr);
        std::set<FEM_NODE *> seen;
        for (int e = 0; e < fem_model.n_nodes; ++e) {
            ASSERT_NE(fem_model.equation_index[e], nullptr);
            EXPECT_EQ(fem_model.equation_index[e]->equation, e);
            seen.insert(fem_model.equation_index[e]);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), fem_model.n_nodes);
    }
};

TEST_F(RenumberTest, OneTriangle)
{
    read_net({{0, 0, 1, 1, 0}, {1, 0, 1, 2, 0}, {0, 1, 1, 3, 0}}, {{1, 2, 3}});
    EXPECT_EQ(Number_From_Start_Node(node(1)), 3);
    EXPECT_EQ(node(1)->profile_width, 2);
    EXPECT_EQ(node(2)->profile_width, 1);
    EXPECT_EQ(node(3)->profile_width, 0);

    ASSERT_EQ(Optimize_Bandwidth(), 1);
    // Starts 1, 3, 2; the next last node (3) was a start already. All profiles are 3, so the
    // first attempt's numbering is kept.
    EXPECT_EQ(fem_model.renumber_attempts, 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(node(i)->equation, i - 1);
    EXPECT_EQ(profile(), 3);
    expect_index_complete();
}

TEST_F(RenumberTest, StopsWhenTheLastNodeReachedWasAStartNode)
{
    // Two triangles of a square: from node 1 the last node reached is 4, from 4 it is 1 again.
    read_net({{0, 0, 3, 1, 0}, {1, 0, 3, 1, 0}, {0, 1, 3, 1, 0}, {1, 1, 3, 1, 0}}, {{1, 2, 3}, {2, 4, 3}});
    ASSERT_EQ(Optimize_Bandwidth(), 1);
    EXPECT_EQ(fem_model.renumber_attempts, 2);
    expect_index_complete();
}

TEST_F(RenumberTest, GridProfileIsBelowTheNaturalRowOrdering)
{
    read_grid();
    // Level structure from node 1 (the anti-diagonals), worked by hand: profile 46, while the
    // natural row ordering of this grid has the widths 4 (12 nodes), 1 (3 nodes), 0: 51.
    EXPECT_EQ(Number_From_Start_Node(node(1)), 46);
    EXPECT_EQ(fem_model.largest_level_width, 4);
    EXPECT_EQ(node(16)->equation, 15);
    EXPECT_EQ(node(6)->equation, 3);   // (1, 1)
    EXPECT_EQ(node(3)->equation, 4);   // (2, 0)
    EXPECT_EQ(node(9)->equation, 5);   // (0, 2)

    ASSERT_EQ(Optimize_Bandwidth(), 1);
    expect_index_complete();
    EXPECT_LE(profile(), 46);
    EXPECT_EQ(fem_model.largest_level_width, 4);
}

TEST_F(RenumberTest, SpringElementsJoinTheTwoSidesOfASplitLine)
{
    // Two triangles without a common node; a line spring joins edge 2-3 with its copy 5-6.
    read_net({{0, 0, 3, 1, 0}, {1, 0, 3, 1, 0}, {1, 1, 3, 1, 0}, {2, 2, 3, 1, 0}, {1, 0, 4, 2, 0}, {1, 1, 4, 3, 0}},
             {{1, 2, 3}, {4, 6, 5}});
    EXPECT_EQ(Optimize_Bandwidth(), 0);  // not connected: stops, no index
    EXPECT_EQ(fem_model.equation_index, nullptr);

    FEM_SPRING_ELEMENT spring{};
    spring.a = node(2);
    spring.b = node(3);
    spring.a2 = node(5);
    spring.b2 = node(6);
    fem_model.spring_elements.append(&spring);
    ASSERT_EQ(Optimize_Bandwidth(), 1);
    expect_index_complete();
    fem_model.spring_elements = FEM_LIST<FEM_SPRING_ELEMENT>();
}

TEST_F(RenumberTest, LineElementMatrixGoesToTheBandRowsOfItsEquations)
{
    // Four nodes with the given equation numbers; the element joins nodes ia and ib. With
    // duplicates, node 0 is doubled by node 3 and node 1 by node 2 (a line support then goes to
    // the duplicates). A chain whose two ends are one node must stay inside its rows.
    struct Case { int kind; int eq[4]; int ia, ib; bool duplicates; };
    for (const Case &c : {Case{2, {1, 0, 2, 3}, 0, 1, false}, Case{2, {0, 3, 1, 2}, 0, 1, false},
                          Case{1, {0, 1, 2, 3}, 0, 1, true}, Case{4, {2, 0, 1, 3}, 0, 0, false}}) {
        SCOPED_TRACE(c.kind);
        FEM_NODE nodes[4];
        std::vector<std::vector<double>> rows(12, std::vector<double>(12, 0.0));
        double *ptr[12];
        for (int i = 0; i < 12; ++i) ptr[i] = rows[i].data();
        for (int k = 0; k < 4; ++k) {
            nodes[k].band_rows = &ptr[3 * k];
            nodes[k].equation = c.eq[k];
            nodes[k].row_length = 12;
            nodes[k].block_state = 1;  // rows being assembled
        }
        if (c.duplicates) {
            nodes[0].duplicate = &nodes[3];
            nodes[1].duplicate = &nodes[2];
        }
        double matrix[21];
        for (int i = 0; i < 21; ++i) matrix[i] = i + 1;

        FEM_BEAM_ELEMENT beam{};
        FEM_LINESUPPORT_ELEMENT support{};
        FEM_CHAIN_ELEMENT chain{};
        void *element = nullptr;
        FEM_NODE *a = &nodes[c.ia], *b = &nodes[c.ib];
        if (c.kind == 2) { beam.a = a; beam.b = b; beam.matrix = matrix; element = &beam; }
        if (c.kind == 1) { support.a = a; support.b = b; support.matrix = matrix; element = &support; }
        if (c.kind == 4) { chain.a = a; chain.b = b; chain.matrix = matrix; element = &chain; }
        Add_Line_Element_Matrix(c.kind, element);

        // Expected: entry (i, j) of the element, i <= j, at the global equations of its freedoms,
        // in the upper triangle of the global matrix.
        FEM_NODE *target[2] = {c.duplicates ? a->duplicate : a, c.duplicates ? b->duplicate : b};
        double global[12][12] = {};
        for (int j = 0; j < 6; ++j)
            for (int i = 0; i <= j; ++i) {
                int gi = 3 * target[i / 3]->equation + i % 3, gj = 3 * target[j / 3]->equation + j % 3;
                if (gi > gj) std::swap(gi, gj);
                global[gi][gj] += matrix[j * (j + 1) / 2 + i];
            }
        for (int k = 0; k < 4; ++k)
            for (int r = 0; r < 3; ++r)
                for (int p = 0; p < 12; ++p) {
                    const int row = 3 * nodes[k].equation + r;
                    const double want = row + p < 12 ? global[row][row + p] : 0.0;
                    EXPECT_EQ(nodes[k].band_rows[r][p], want) << "node " << k << " row " << r << " entry " << p;
                }
    }
}

}  // namespace
