// Shared fixture of the thin-walled section model tests: a clean module, captured messages, the
// I section of a rolled profile and the area sums of the wall outlines.
#pragma once

#include "orvoextr/querschnitt/dwqb.h"
#include "orvoextr/querschnitt/xmasque.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

class DwqbTest : public ::testing::Test {
protected:
    void SetUp() override { Reset_DWQB_Module_For_Tests(); }
    void TearDown() override { Reset_DWQB_Module_For_Tests(); }

    static DWQB_Line *Line(int nummer)
    {
        for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next)
            if (l->nummer == nummer)
                return l;
        return nullptr;
    }
    static DWQB_Node *Node(int nummer)
    {
        DWQB_Node *hit = nullptr;
        for (DWQB_Node *n = Get_DWQB_First_Node(); n; n = n->next)
            if (n->nummer == nummer)
                hit = n;
        return hit;
    }
    static void Wall(int nummer, int anf, int end, double t, double stich = 0.0,
                     const double rad[4] = nullptr, double rot_anf = 0.0, double rot_end = 0.0)
    {
        double par[9] = {t, t, stich, rot_anf, rot_end, 0, 0, 0, 0};
        if (rad)
            for (int i = 0; i < 4; ++i)
                par[5 + i] = rad[i];
        Add_DWQB_Line(nummer, 0, anf, end, par);
    }

    // I section of height h, width b, web s, flanges t with the flange centre lines at
    // z = t/2 - h and z = -t/2; r the radius of the four web-flange corners.
    static constexpr double h = 30.0, b = 15.0, s = 0.71, t = 1.07;
    static void Build_I(double r)
    {
        Reset_DWQB();
        Add_DWQB_Node(1, 0, t / 2 - h);
        Add_DWQB_Node(2, -b / 2, t / 2 - h);
        Add_DWQB_Node(3, -b, t / 2 - h);
        Add_DWQB_Node(4, 0, -t / 2);
        Add_DWQB_Node(5, -b / 2, -t / 2);
        Add_DWQB_Node(6, -b, -t / 2);
        const double r3[4] = {0, 0, 0, r}, r2[4] = {0, 0, r, 0}, rw[4] = {r, r, r, r};
        Wall(1, 1, 2, t, 0, r3);
        Wall(2, 3, 2, t, 0, r2);
        Wall(3, 2, 5, s, 0, rw);
        Wall(4, 4, 5, t, 0, r2);
        Wall(5, 6, 5, t, 0, r3);
    }

    // Closed rectangular tube b x hh (centre lines) of thickness tt, corner at the origin.
    static void Build_Tube(double b, double hh, double tt)
    {
        Add_DWQB_Node(1, 0, 0);
        Add_DWQB_Node(2, b, 0);
        Add_DWQB_Node(3, b, hh);
        Add_DWQB_Node(4, 0, hh);
        for (int i = 1; i <= 4; ++i)
            Wall(i, i, i % 4 + 1, tt);
    }

    // Channel: web (t 0.6) on y = 0 from z = -10 to 10, flanges (t 1) 8 long towards +y.
    static void Build_Channel()
    {
        Add_DWQB_Node(1, 8, 10);
        Add_DWQB_Node(2, 0, 10);
        Add_DWQB_Node(3, 0, -10);
        Add_DWQB_Node(4, 8, -10);
        Wall(1, 1, 2, 1.0);
        Wall(2, 2, 3, 0.6);
        Wall(3, 3, 4, 1.0);
    }

    // Runs the section values in outline mode; the result, what it printed in *out.
    static int Run_Outline(std::string *out = nullptr)
    {
        DWQB_Current_Section.flags |= DWQB_FLAG_OUTLINE;
        testing::internal::CaptureStdout();
        const int r = _Init_Result_Buffer();
        const std::string s = testing::internal::GetCapturedStdout();
        if (out)
            *out = s;
        return r;
    }

    // Builds the topology and the outlines; returns what they printed.
    static std::string Outlines()
    {
        testing::internal::CaptureStdout();
        _Set_Line_Outlines(_Winged_Edge_Structure());
        return testing::internal::GetCapturedStdout();
    }

    // Area sums (A, Iy, Iz, Iyy, Iyz, Izz, ...) of all valid outline pieces of all walls, the arc
    // pieces taken as their sampling chords.
    static void Outline_Sums(double sums[DWQB_AREA_RECORD])
    {
        struct Acc {
            double *sums;
            int started;
        } acc{sums, 0};
        for (int i = 0; i < DWQB_AREA_RECORD; ++i)
            sums[i] = 0.0;
        for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next)
            for (const DWQB_Outline_Segment &sg : l->seg)
                if (DWQB_Segment_Valid(&sg))
                    Walk_DWQB_Segment_Pieces(
                        &sg, -1,
                        [](double y1, double z1, double y2, double z2, double, double, void *u) {
                            Acc *a = static_cast<Acc *>(u);
                            Add_DWQB_Edge(a->sums, &a->started, y1, z1, y2, z2);
                            return 1;
                        },
                        &acc);
    }

    // Each wall's ten pieces form a closed counter-clockwise loop, every piece ending where the
    // next begins.
    static void Expect_Closed_Loops()
    {
        for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
            SCOPED_TRACE("wall " + std::to_string(l->nummer));
            double area = 0.0;
            for (int i = 0; i < 10; ++i) {
                const DWQB_Outline_Segment &a = l->seg[i], &n = l->seg[(i + 1) % 10];
                ASSERT_TRUE(a.flags & DWQB_SEG_SET) << "slot " << i;
                double ay, az, ny, nz;
                Get_DWQB_Line_Point(1.0, &a, &ay, &az);
                Get_DWQB_Line_Point(-1.0, &n, &ny, &nz);
                EXPECT_NEAR(ay, ny, 1e-9) << "slot " << i;
                EXPECT_NEAR(az, nz, 1e-9) << "slot " << i;
                double e[10];
                DWQB_Edge_Integrals(a.y1, a.z1, a.y2, a.z2, e);
                area += e[0];
            }
            EXPECT_GT(area, 0.0);
        }
    }
};

// The same with the mask library put back to its start values around each test.
class DwqbMaskTest : public DwqbTest {
protected:
    void SetUp() override
    {
        DwqbTest::SetUp();
        Reset_Masque_Module_For_Tests();
    }
    void TearDown() override
    {
        DwqbTest::TearDown();
        Reset_Masque_Module_For_Tests();
    }
    // One straight wall along z, 20 long and t thick, centred on the origin.
    static void Build_Bar(double thick)
    {
        Add_DWQB_Node(1, 0, -10);
        Add_DWQB_Node(2, 0, 10);
        Wall(1, 1, 2, thick);
    }
};
