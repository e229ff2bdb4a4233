// Memory account and lookups of the analysis model.
#include "fixture.h"

#include <unistd.h>

namespace {

int spill_calls = 0;
void count_spill()
{
    ++spill_calls;
}

using MemoryTest = FemTest;

TEST_F(MemoryTest, BooksAllocationsAndReleases)
{
    void *p = FEM_Alloc(1000);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(static_cast<unsigned char *>(p)[999], 0);  // zeroed
    EXPECT_EQ(fem_model.booked, 1000);
    EXPECT_EQ(FEM_Alloc(-400), nullptr);
    EXPECT_EQ(fem_model.booked, 600);
    EXPECT_EQ(FEM_Alloc(0), nullptr);
    EXPECT_EQ(fem_model.booked, 600);
    EXPECT_EQ(FEM_Memory_Left(), 671088640LL - 600);
    void *q = FEM_Alloc(300);
    EXPECT_EQ(fem_model.booked, 900);
    FEM_Free(q, 300);  // the block goes back and its release is booked
    EXPECT_EQ(fem_model.booked, 600);
    FEM_Free(nullptr, 300);
    EXPECT_EQ(fem_model.booked, 600);
}

TEST_F(MemoryTest, SpillHookRunsOnlyAboveTheLimitAndMemoryLeftNeverNegative)
{
    Set_FEM_Spill_Hook(count_spill);
    spill_calls = 0;
    fem_model.booked = 671088640LL - 100;
    FEM_Alloc(100);  // exactly at the limit: no spill
    EXPECT_EQ(spill_calls, 0);
    EXPECT_EQ(FEM_Memory_Left(), 0);
    fem_model.booked = 671088640LL - 50;
    FEM_Alloc(100);
    EXPECT_EQ(spill_calls, 1);
    EXPECT_EQ(fem_model.booked, 671088640LL + 50);
    EXPECT_EQ(FEM_Memory_Left(), 0);
    Set_FEM_Spill_Hook(nullptr);
}

// A block the memory cannot give (2^62 bytes) ends the run with the message and the failing
// code 2: neither solvex's 1 (the analysis reached its end) nor its 0 (a stop on the input).
using MemoryDeathTest = FemTest;

TEST_F(MemoryDeathTest, AFailedAllocationEndsTheRunWithItsMessageAndAFailingCode)
{
    EXPECT_EXIT(
        {
            dup2(2, 1);  // the console line to stderr, where the matcher reads
            FEM_Alloc(1LL << 62);
        },
        ::testing::ExitedWithCode(2), "(^|\n)Speicher nicht ausreichend!\n$");
}

using LookupTest = FemTest;

TEST_F(LookupTest, BeamJointIsRigidOnlyWhenAllThreeFactorsReachOne)
{
    FEM_BEAMJOINT joints[2] = {{7, {1.0, 1.0, 1.0}, {1.0, 0.0, 1.0}}, {7, {0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}}};
    fem_model.beamjoints = joints;
    fem_model.n_beamjoints = 2;
    double f[3] = {9, 9, 9};
    EXPECT_EQ(Get_BeamJoint(7, 0, f), 0);  // the first record with the id counts
    EXPECT_EQ(Get_BeamJoint(7, 1, f), 1);
    EXPECT_EQ(f[1], 0.0);
    EXPECT_EQ(Get_BeamJoint(8, 0, f), 0);
    fem_model.beamjoints = nullptr;
    fem_model.n_beamjoints = 0;
}

TEST_F(LookupTest, AreaLoadValuesAndGradientFlag)
{
    FEM_AREALOAD loads[2] = {{1, 1, {1.0, 0.0, 0.0, 2.0, 0.0, 0.5, 3.0, 0.0, 0.0}},
                             {2, 1, {1.0, 0.0, 0.0, 2.0, 0.0, 0.0, 3.0, 0.1, 0.0}}};
    fem_model.arealoads = loads;
    fem_model.n_arealoads = 2;
    double p[2];
    fem_model.system = 2;  // wall: x and y load
    EXPECT_EQ(Get_AreaLoad(1, 1, 4.0, 2.0, p), 2);  // y gradient of the y load
    EXPECT_DOUBLE_EQ(p[0], 1.0);
    EXPECT_DOUBLE_EQ(p[1], 2.0 + 0.5 * 2.0);
    EXPECT_EQ(Get_AreaLoad(2, 1, 4.0, 2.0, p), 1);  // the z gradient does not count for the wall
    fem_model.system = 1;  // plate: z load
    EXPECT_EQ(Get_AreaLoad(2, 1, 4.0, 2.0, p), 2);
    EXPECT_DOUBLE_EQ(p[0], 3.0 + 0.1 * 4.0);
    EXPECT_EQ(Get_AreaLoad(1, 2, 0, 0, p), 0);
    EXPECT_EQ(p[0], 0.0);
    fem_model.arealoads = nullptr;
    fem_model.n_arealoads = 0;
}

TEST_F(LookupTest, SupportsAndLoadsPickTheSystemComponents)
{
    FEM_POINTSUPPORT ps[1] = {{3, {1, 2, 3, 4, 5, 6}}};
    FEM_POINTLOAD pl[1] = {{2, 3, {10, 20, 30, 40, 50, 60}}};
    fem_model.pointsupports = ps;
    fem_model.n_pointsupports = 1;
    fem_model.pointloads = pl;
    fem_model.n_pointloads = 1;
    struct Case { int system; double k[3], ks[3], load[3]; };
    for (const Case &c : {Case{1, {3, 4, 5}, {3, 5, 4}, {30, 40, 50}}, Case{2, {1, 2, 6}, {1, 2, 6}, {10, 20, 60}}}) {
        fem_model.system = c.system;
        double k[3], ks[3], v[3];
        ASSERT_EQ(Get_PointSupport(3, k), 1);
        ASSERT_EQ(Get_PointSupport_Swapped(3, ks), 1);
        ASSERT_EQ(Get_PointLoad(2, 3, v), 1);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(k[i], c.k[i]);
            EXPECT_EQ(ks[i], c.ks[i]);
            EXPECT_EQ(v[i], c.load[i]);
        }
    }
    double k[3] = {1, 1, 1};
    EXPECT_EQ(Get_PointSupport(4, k), 0);
    EXPECT_EQ(k[0], 0.0);
    EXPECT_EQ(Get_PointLoad(1, 3, k), 0);
    fem_model = FEM_MODEL();
}

TEST_F(LookupTest, ElementsAtANodeSkipAssembledOnes)
{
    FEM_NODE n[5];
    FEM_BEAM_ELEMENT beams[3] = {};
    beams[0].a = &n[0]; beams[0].b = &n[1]; beams[0].flag = 1;  // assembled: skipped
    beams[1].a = &n[1]; beams[1].b = &n[2];
    beams[2].a = &n[2]; beams[2].b = &n[1];
    for (FEM_BEAM_ELEMENT &b : beams) fem_model.beam_elements.append(&b);
    EXPECT_EQ(Find_Beam_Element_At_Node(&n[1]), &beams[1]);
    EXPECT_EQ(Find_Beam_Element_At_Node(&n[0]), nullptr);
    beams[1].flag = 1;
    EXPECT_EQ(Find_Beam_Element_At_Node(&n[1]), &beams[2]);  // as its second node
    EXPECT_EQ(Find_LineSupport_Element_At_Node(&n[1]), nullptr);

    // Springs count all four nodes; the walk from the head looks at no flag.
    FEM_SPRING_ELEMENT springs[2] = {};
    springs[0].a = &n[0]; springs[0].b = &n[1]; springs[0].a2 = &n[3]; springs[0].b2 = &n[4];
    springs[1].a = &n[1]; springs[1].b = &n[2]; springs[1].a2 = &n[4]; springs[1].b2 = &n[3]; springs[1].flag = 1;
    for (FEM_SPRING_ELEMENT &e : springs) fem_model.spring_elements.append(&e);
    EXPECT_EQ(Find_Spring_Element_At_Node(&n[4]), &springs[0]);
    springs[0].flag = 1;
    EXPECT_EQ(Find_Spring_Element_At_Node(&n[4]), nullptr);
    FEM_NODE *four[4];
    ASSERT_EQ(Next_Spring_Element_At_Node(1, &n[4], four), 1);
    EXPECT_EQ(four[3], &n[4]);
    ASSERT_EQ(Next_Spring_Element_At_Node(0, &n[4], four), 1);
    EXPECT_EQ(four[2], &n[4]);
    EXPECT_EQ(Next_Spring_Element_At_Node(0, &n[4], four), 0);
    EXPECT_EQ(Next_Spring_Element_At_Node(1, &n[0], four), 1);
    EXPECT_EQ(Next_Spring_Element_At_Node(0, &n[0], four), 0);
    fem_model = FEM_MODEL();
}

}  // namespace
