// Plastic values and plate chains of the thin-walled model.
#include "orvoextr/querschnitt/tests/dwqbfixture.h"

#include <cmath>

namespace {
double *V() { return DWQB_Current_Section.values; }

void Set_Lengths()
{
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next)
        l->length = std::hypot(l->end->y - l->anf->y, l->end->z - l->anf->z);
}
} // namespace

using PlatesTest = DwqbTest;

TEST_F(PlatesTest, PlasticValuesOfOneWall)
{
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Straight_Line(1, 1, 2, 2.0);
    Set_Lengths();
    // Started away from the centre, the vertical axis ends at it.
    Calc_DWQB_Plastic(20.0, 1.0, 0.0);
    EXPECT_NEAR(V()[DWQB_VAL_Y_PL], 5.0, 0.001);
    EXPECT_NEAR(V()[DWQB_VAL_Z_PL], 0.0, 0.001);
    EXPECT_NEAR(V()[DWQB_VAL_WPL_Z], 2.0 * 100.0 / 4, 0.01); // t L^2 / 4
    Reset_DWQB();
    V()[DWQB_VAL_WPL_Y] = V()[DWQB_VAL_WPL_Z] = 9.0;
    V()[DWQB_VAL_Y_PL] = 4.0;
    Calc_DWQB_Plastic(0.0, 1.0, 1.0);
    EXPECT_EQ(V()[DWQB_VAL_WPL_Y], 0.0);
    EXPECT_EQ(V()[DWQB_VAL_WPL_Z], 0.0);
    EXPECT_EQ(V()[DWQB_VAL_Y_PL], 4.0);
}

TEST_F(PlatesTest, ChainsOfAChannelAndOfCollinearWalls)
{
    Build_Channel();
    Set_Lengths();
    EXPECT_EQ(Calc_DWQB_Plate_Chains(0, 0), 3);
    EXPECT_EQ(Line(1)->chain_code, 2); // free tip first, connected at the web
    EXPECT_EQ(Line(2)->chain_code, 3);
    EXPECT_EQ(Line(3)->chain_code, 1);
    EXPECT_EQ(Line(2)->c_chain, 20.0);
    EXPECT_EQ(Line(2)->t_chain, 0.6);

    // Two collinear walls through a node with two walls, the far end a T: one chain.
    Reset_DWQB();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 5, 0);
    Add_DWQB_Node(3, 10, 0);
    Add_DWQB_Node(4, 10, 5);
    Add_DWQB_Node(5, 10, -5);
    Add_DWQB_Straight_Line(1, 1, 2, 1.0);
    Add_DWQB_Straight_Line(2, 3, 2, 2.0);
    Add_DWQB_Straight_Line(3, 4, 3, 1.0);
    Add_DWQB_Straight_Line(4, 3, 5, 1.0);
    Set_Lengths();
    // The walls of the T's flange meet at a node of three walls: two chains.
    EXPECT_EQ(Calc_DWQB_Plate_Chains(0, 0), 3);
    EXPECT_EQ(Line(1)->chain_code, 2);
    EXPECT_EQ(Line(2)->chain_code, -2);
    EXPECT_EQ(Line(1)->c_chain, 10.0);
    EXPECT_EQ(Line(2)->c_chain, 10.0);
    EXPECT_DOUBLE_EQ(Line(1)->t_chain, 1.5);
    EXPECT_EQ(Line(1)->chain_first, 0);
    EXPECT_EQ(Line(1)->chain_last, 1);
    EXPECT_EQ(Line(1)->chain_rev_anf, 0);
    EXPECT_EQ(Line(1)->chain_rev_end, 0); // the end node is the anf of the last wall
    EXPECT_EQ(Line(3)->chain_code, 2);
    EXPECT_EQ(Line(4)->chain_code, 1);

    // Walls meeting at 179.95 degrees whose angle difference is near -pi.
    Reset_DWQB();
    const double a = (180.0 - 179.95) * M_PI / 180;
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 0, 10);
    Add_DWQB_Node(3, 10 * std::sin(a), 20);
    Add_DWQB_Straight_Line(1, 1, 2, 1.0);
    Add_DWQB_Straight_Line(2, 2, 3, 1.0);
    Set_Lengths();
    EXPECT_EQ(Calc_DWQB_Plate_Chains(0, 0), 1);
    EXPECT_NEAR(Line(1)->c_chain, 20.0, 1e-5);
}

TEST_F(PlatesTest, OutlineModeChains)
{
    // A wall with kenn 1 stays out of the chains.
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 10, 0);
    Add_DWQB_Node(3, 10, 10);
    const double par[9] = {1, 1, 0, 0, 0, 0, 0, 0, 0};
    Add_DWQB_Straight_Line(1, 1, 2, 1.0);
    Add_DWQB_Line(2, 1, 2, 3, par);
    Set_Lengths();
    EXPECT_EQ(Calc_DWQB_Plate_Chains(1, 0), 1);
    EXPECT_EQ(Line(2)->chain_code, -2);
    EXPECT_EQ(Line(2)->c_chain, 0.0);
    EXPECT_EQ(Line(1)->chain_code, 2); // no continuation at its end: connected

    // Fillets: the narrow rule takes them off at connected ends, the wide rule does not.
    Reset_DWQB();
    Build_I(1.5);
    Outlines();
    Set_Lengths();
    Calc_DWQB_Plate_Chains(1, 0);
    const DWQB_Line *web = Line(3);
    EXPECT_EQ(web->chain_code, 3);
    EXPECT_NEAR(web->c_chain, (h - 2 * t) - 2 * 1.5, 1e-9); // flat part between the fillets
    EXPECT_NEAR(web->frac_anf, 1.5 / (h - t) + t / 2 / (h - t), 1e-9);
    EXPECT_NEAR(web->t_chain, s, 1e-12);
    Calc_DWQB_Plate_Chains(1, 1);
    EXPECT_EQ(web->c_chain, h - t);
    EXPECT_EQ(web->frac_anf, 0.0);
}
