// Member stress-point table in both modes and its plate rows (hand values in cm).
#include "orvoextr/querschnitt/tests/dwqbfixture.h"

#include <cmath>
#include <string>

namespace {
DWQB_Stress_Table &T() { return DWQB_Current_Stress_Table; }

class TableTest : public DwqbTest {
protected:
    static void Run(bool outline)
    {
        if (outline)
            DWQB_Current_Section.flags |= DWQB_FLAG_OUTLINE;
        testing::internal::CaptureStdout();
        ASSERT_EQ(_Init_Result_Buffer(), 0);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        // The centre-line run leaves the saved arrays to its caller (the profile conversion).
        if (!outline) {
            ASSERT_EQ(Save_DWQB_Arrays(), 0);
        }
    }
    static int Row(int nummer)
    {
        for (int r = 0; r < DWQB_Current_Section.n_lines_saved; ++r)
            if (DWQB_Current_Section.line_nr[r] == nummer)
                return r;
        return -1;
    }
    static int Index(int row, int point, int position) { return row * 33 + point * 3 + position; }
};
} // namespace

TEST_F(TableTest, NoSavedLines)
{
    DWQB_Section &S = DWQB_Current_Section;
    S.n_lines_saved = 0;
    S.values[DWQB_VAL_ALPHA] = 0.3;
    S.values[DWQB_VAL_YM] = 4.0;
    T().n_rows = 7;
    T().row_class[0] = 5;
    T().py[0] = 9.0;
    EXPECT_EQ(Fill_DWQB_Stress_Table(), 0);
    EXPECT_EQ(Fill_DWQB_Plate_Rows(), 0);
    EXPECT_EQ(T().n_rows, 0);
    EXPECT_EQ(T().n_points, 0);
    EXPECT_EQ(T().n_values, 0);
    EXPECT_EQ(T().alpha, 0.3);
    EXPECT_EQ(T().yM, 4.0);
    EXPECT_EQ(T().cos_alpha, std::cos(0.3));
    EXPECT_EQ(T().sin_alpha, std::sin(0.3));
    EXPECT_EQ(T().row_class[0], 5); // nothing else written
    EXPECT_EQ(T().py[0], 9.0);
}

TEST_F(TableTest, FacePointsOfAStraightWallInBothModes)
{
    for (bool outline : {false, true}) {
        SCOPED_TRACE(outline);
        Reset_DWQB_Module_For_Tests();
        Add_DWQB_Node(1, 0, 0);
        Add_DWQB_Node(2, 10, 0);
        Wall(1, 1, 2, 2.0);
        Run(outline);
        ASSERT_EQ(Fill_DWQB_Stress_Table(), 0);
        EXPECT_EQ(T().n_rows, 1);
        EXPECT_EQ(T().n_points, 11);
        EXPECT_EQ(T().n_values, 33);
        for (int j = 0; j <= 10; ++j) {
            EXPECT_NEAR(T().py[Index(0, j, 0)], j, 1e-6);
            EXPECT_NEAR(T().pz[Index(0, j, 0)], 0.0, 1e-12);
            EXPECT_NEAR(T().pz[Index(0, j, 1)], 1.0, 1e-12);  // left face
            EXPECT_NEAR(T().pz[Index(0, j, 2)], -1.0, 1e-12); // right face
            EXPECT_NEAR(T().py[Index(0, j, 2)], j, 1e-6);
            // Normal stress at the faces: 1/A everywhere; in outline mode +-1/I1 with
            // I1 = 10 * 8/12 (the centre lines of a flat wall carry no I1, the coefficient is 0).
            EXPECT_NEAR(T().s_M1[Index(0, j, 1)], outline ? 1 / (80 / 12.0) : 0.0, 1e-9);
            EXPECT_NEAR(T().s_N[Index(0, j, 2)], 1 / 20.0, 1e-12);
        }
    }
}

TEST_F(TableTest, ISectionCentreLineAndOutlineMode)
{
    struct Case {
        bool outline;
        double I1, A;
    } cases[] = {{false, 8149.074, 52.6403}, {true, 7998.987, 51.8806}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.outline);
        Reset_DWQB_Module_For_Tests();
        Build_I(0.0);
        Run(c.outline);
        ASSERT_EQ(Fill_DWQB_Stress_Table(), 0);
        ASSERT_EQ(T().n_rows, 5);
        // Upper flange (wall 4 runs towards -y): the right face is the top at z = 0, 15 above
        // the centroid.
        const int f = Row(4), web = Row(3);
        for (int j : {0, 3, 10}) {
            EXPECT_NEAR(T().pz[Index(f, j, 2)], 0.0, 1e-6);
            EXPECT_NEAR(T().s_M1[Index(f, j, 2)], 15 / c.I1, 1e-3 * 15 / c.I1);
            EXPECT_NEAR(T().s_N[Index(f, j, 1)], 1 / c.A, 1e-6);
        }
        // Web middle under V2: the flows of the wall axes in both modes.
        EXPECT_NEAR(std::fabs(T().t_V2[Index(web, 5, 0)]), 0.052964, 1e-6);
        EXPECT_NEAR(T().t_V2[Index(web, 5, 1)], T().t_V2[Index(web, 5, 0)], 1e-15);
        // Torsion: 0 on the axis, -+ t/It on the faces (no cell).
        const double It = DWQB_Current_Section.values[DWQB_VAL_IT];
        EXPECT_NEAR(T().t_T[Index(web, 5, 0)], 0.0, 1e-15);
        // The centre-line table takes t from the saved arrays (single precision).
        EXPECT_NEAR(T().t_T[Index(web, 5, 1)], -s / It, 1e-8);
        EXPECT_NEAR(T().t_T[Index(web, 5, 2)], s / It, 1e-8);
        // Bimoment at a flange tip: omega/I_omega with omega = b/2 (h - t)/2.
        const double Iw = t * b * b * b * (h - t) * (h - t) / 24;
        EXPECT_NEAR(std::fabs(T().s_B[Index(Row(1), 0, 0)]), b / 2 * (h - t) / 2 / Iw, 1e-8);
    }
}

TEST_F(TableTest, PlateRowsOfTheChannel)
{
    Build_Channel();
    Run(false);
    ASSERT_EQ(Fill_DWQB_Stress_Table(), 0);
    // Point 10 of row 2 at the left face is index 97: the end of the lower flange, t/2 above.
    EXPECT_NEAR(T().py[97], 8.0, 1e-6);
    EXPECT_NEAR(T().pz[97], -9.5, 1e-6);
    Line(1)->chain_rev_anf = 1;
    ASSERT_EQ(Fill_DWQB_Plate_Rows(), 0);
    // Chain codes 2, 3, 1 give the plate kinds 0, 2, 1.
    const int expect[3] = {0, 2, 1};
    for (int n = 1; n <= 3; ++n) {
        const int r = Row(n);
        DWQB_Line *l = Line(n);
        EXPECT_EQ(T().row_class[r], expect[n - 1]) << n;
        EXPECT_NEAR(T().ct[r], std::fabs(l->c_chain / l->t_chain), 1e-12);
        EXPECT_EQ(T().row_points[r][1], 33 * l->chain_last + (l->chain_rev_end == 1 ? 30 : 0));
    }
    EXPECT_EQ(T().row_points[Row(1)][0], 33 * Line(1)->chain_first + 30);
    // Other codes leave the row unclassified; a missing wall ends with 11 (10 for the table),
    // the rows before it stay filled.
    Line(2)->chain_code = -2;
    DWQB_Current_Section.line_nr[2] = 99;
    EXPECT_EQ(Fill_DWQB_Plate_Rows(), 11);
    EXPECT_EQ(T().row_class[0], Row(1) == 0 ? 0 : T().row_class[0]);
    EXPECT_EQ(T().row_class[1], -2);
    EXPECT_EQ(T().ct[1], 0.0);
    EXPECT_EQ(Fill_DWQB_Stress_Table(), 10);
}
