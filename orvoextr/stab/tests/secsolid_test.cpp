// Member solids: side faces per outline edge with normals away from the material, end faces with
// holes joined by their marks, positions scaled into the member's unit, a model's outlines, and
// the outline set released afterwards.
#include "orvoextr/stab/secmodel.h"
#include "orvoextr/stab/secoutline.h"
#include "orvoextr/stab/secsolid.h"
#include "mutools/tests/pvlbytes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

const double P[3] = {0, 0, 0}, Q[3] = {5, 0, 0};
const double EX[3] = {1, 0, 0}, EY[3] = {0, 1, 0}, EZ[3] = {0, 0, 1};

std::vector<std::string> solidLines(SECTION_MODEL *model)
{
    const std::string s = bytesOf([&](FILE *f) { Write_Member_Solid(model, f, 7, 1, P, Q, EX, EY, EZ); });
    std::vector<std::string> lines;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    return lines;
}

void square(double y0, double z0, double b, double h, int sign)
{
    Next_Outline();
    Add_Outline_Point(y0, z0, 0);
    Add_Outline_Point(y0 + b, z0, 0);
    Add_Outline_Point(y0 + b, z0 + h, 0);
    Add_Outline_Point(y0, z0 + h, 0);
    Close_Outline(sign);
}

// Face headers and the corner marks of each face.
struct Face {
    std::string header, normal;
    std::vector<int> marks;
    std::vector<std::string> corners;
};
std::vector<Face> faces(const std::vector<std::string> &lines)
{
    std::vector<Face> out;
    for (size_t i = 0; i < lines.size();) {
        Face f;
        f.header = lines[i];
        int n = 0;
        std::sscanf(f.header.c_str(), "%d", &n);
        f.normal = lines[i + 1];
        for (int k = 0; k < n; ++k) {
            f.corners.push_back(lines[i + 2 + k]);
            f.marks.push_back(std::stoi(lines[i + 2 + k]));
        }
        out.push_back(f);
        i += 2 + n;
    }
    return out;
}

TEST(MemberSolid, RectangleSideAndEndFaces)
{
    Begin_Outlines(1, 1);
    square(0, 0, 10, 20, 1);
    ASSERT_EQ(Finish_Outlines(), 1);
    const std::vector<Face> f = faces(solidLines(nullptr));
    ASSERT_EQ(f.size(), 6u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f[i].header, "4 7 1");
        EXPECT_EQ(f[i].marks, std::vector<int>({0, 0, 0, 0}));
    }
    // Edge (0,0)→(10,0): normal −z (the material lies at z > 0), corners k at P, k+1 at P,
    // k+1 at Q, k at Q, lengths × 0.01.
    EXPECT_EQ(f[0].normal, "0.00000 0.00000 -0.01000");
    EXPECT_EQ(f[0].corners[1], " 0 0.00000 0.10000 0.00000 0.00000 0.00000 0.00000");
    EXPECT_EQ(f[0].corners[2], " 0 5.00000 0.10000 0.00000 0.00000 0.00000 0.00000");
    EXPECT_EQ(f[1].normal, "0.00000 0.01000 0.00000");  // edge at y = 10: +y
    EXPECT_EQ(f[4].header, "4 7 0");
    EXPECT_EQ(f[4].normal, "-0.01000 0.00000 0.00000");
    EXPECT_EQ(f[5].normal, "0.01000 0.00000 0.00000");
    EXPECT_EQ(f[4].marks, std::vector<int>({1, 1, 1, 1}));
    // Corner normal at the start face: 0.01·(−e_x + c_y·e_y + c_z·e_z)/√2 with c of edge (0,0)→(10,0).
    EXPECT_EQ(f[4].corners[0], " 1 0.00000 0.00000 0.00000 -0.00707 0.00000 -0.00707");
    EXPECT_EQ(Get_Outline_Count(), 0);
}

TEST(MemberSolid, HollowSectionFromOutlinesAndFromAModel)
{
    Begin_Outlines(2, 1);
    square(0, 0, 10, 20, 1);
    square(1, 1, 8, 18, -1);
    ASSERT_EQ(Finish_Outlines(), 1);
    std::vector<Face> f = faces(solidLines(nullptr));
    ASSERT_EQ(f.size(), 10u);
    EXPECT_EQ(f[8].header, "11 7 0");
    EXPECT_EQ(f[8].marks, std::vector<int>({1, 1, 1, 1, 0, 999, 1, 1, 1, 0, 999}));
    EXPECT_EQ(f[8].corners[4].substr(2, 23), f[8].corners[0].substr(2, 23));  // back to the outer start
    EXPECT_EQ(f[8].corners[10], " 999 0.00000 0.00000 0.00000 0.00000 0.00000 0.00000");
    EXPECT_EQ(Get_Outline_Count(), 0);

    std::unique_ptr<SECTION_MODEL, void (*)(SECTION_MODEL *)> box(Make_Box_Model(20, 10, 1, 1),
                                                                   Free_Section_Model);
    f = faces(solidLines(box.get()));
    ASSERT_EQ(f.size(), 10u);
    EXPECT_EQ(f[9].header, "11 7 0");
    EXPECT_EQ(Get_Outline_Count(), 0);
    // A model without walls writes nothing.
    std::unique_ptr<SECTION_MODEL, void (*)(SECTION_MODEL *)> empty(New_Section_Model(1, 0),
                                                                     Free_Section_Model);
    EXPECT_TRUE(solidLines(empty.get()).empty());
}

}  // namespace
