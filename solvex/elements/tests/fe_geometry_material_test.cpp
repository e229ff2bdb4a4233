// Geometry records and material matrices against hand calculations.
#include "solvex/elements/fe_geometry.h"
#include "solvex/elements/fe_material.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Checks line and triangle geometry first, then the material matrices and records built on them.
// Each test fills a geometry record from corner points and passes it, or a plain tensor array, to
// the routine under test, comparing the result with numbers worked out by hand. Symmetric tensors
// are packed by columns of the upper triangle: 11, 12, 22, 13, 23, 33. The record tests must build
// the geometry before the material, because the material values are scaled by its Jacobian or
// length. Exact comparison is used where the arithmetic has no rounding, and a tolerance where
// sines and cosines enter.
const double kPi = 3.14159265358979323846;
}

TEST(FeGeometry, LineRecordAngleAndTurn)
{
    FE_LINE_GEOMETRY line;
    const double p1[2] = {0, 0}, p2[2] = {3, 4};
    EXPECT_EQ(FE_Line_Geometry(&line, p1, p2), 1);
    EXPECT_DOUBLE_EQ(line.length, 5.0);
    // The record holds dx/L² and dy/L², here 3/25 and 4/25, which is the derivative of a parameter
    // running from 0 to 1 along the line. One multiplication by the length therefore gives the
    // unit direction.
    EXPECT_DOUBLE_EQ(line.xi_x, 0.12);
    EXPECT_DOUBLE_EQ(line.xi_y, 0.16);
    EXPECT_DOUBLE_EQ(line.length * line.xi_x, 0.6); // direction (0.6, 0.8)
    EXPECT_DOUBLE_EQ(line.length * line.xi_y, 0.8);
    EXPECT_DOUBLE_EQ(FE_Line_Angle(&line), std::atan2(4.0, 3.0));
    // The 99s are padding between the vectors; the check on v[2] shows that the turn touches two
    // components per vector and skips the rest of the stride.
    double v[6] = {3, 4, 99, 0, 5, 99}; // two vectors at stride 3
    FE_Line_Rotate_Vectors(&line, v, 3, 2);
    // Along the line: 0.6 * 3 + 0.8 * 4 = 5; across it: -0.8 * 3 + 0.6 * 4 = 0.
    EXPECT_NEAR(v[0], 5.0, 1e-15);
    EXPECT_NEAR(v[1], 0.0, 1e-15);
    EXPECT_EQ(v[2], 99.0);
    EXPECT_NEAR(v[3], 4.0, 1e-15); // (0, 5): along 4, across 3
    EXPECT_NEAR(v[4], 3.0, 1e-15);
    double a[2], b[2];
    FE_Line_End_Points(&line, a, b);
    EXPECT_EQ(b[0], 3.0);
    EXPECT_EQ(b[1], 4.0);
}

TEST(FeGeometry, ZeroLengthLine)
{
    FE_LINE_GEOMETRY line;
    const double p[2] = {2, 2};
    // Coincident end points are reported by the return value 0, and the derivatives are set to
    // zero instead of being divided by L² = 0, so the record can still be read.
    EXPECT_EQ(FE_Line_Geometry(&line, p, p), 0);
    EXPECT_EQ(line.length, 0.0);
    EXPECT_EQ(line.xi_x, 0.0);
    EXPECT_EQ(line.xi_y, 0.0);
    EXPECT_EQ(FE_Line_Angle(&line), 0.0);
}

TEST(FeGeometry, ValueDifferences)
{
    const double values[6] = {1, 10, 0, 3, 14, 0}; // two nodes, stride 3
    double out[4];
    // The first output row is node 1 itself, (1, 10); the second is node 2 minus node 1, (3 - 1,
    // 14 - 10). The third value of each node lies in the stride and is not used.
    FE_Line_Value_Differences(values, 3, out, 2, 2);
    EXPECT_EQ(out[0], 1.0);
    EXPECT_EQ(out[1], 10.0);
    EXPECT_EQ(out[2], 2.0);
    EXPECT_EQ(out[3], 4.0);
    const double tri[3] = {2, 5, 7};
    double c[3];
    // Both differences are taken from the first corner, not from the neighbour: 5 - 2 = 3 and 7 -
    // 2 = 5.
    FE_Tri_Value_Differences(tri, 1, c, 1, 1);
    EXPECT_EQ(c[0], 2.0);
    EXPECT_EQ(c[1], 3.0);
    EXPECT_EQ(c[2], 5.0);
}

TEST(FeGeometry, TriangleRecordAndLocalPoint)
{
    FE_TRI_GEOMETRY tri;
    const double c1[2] = {0, 0}, c2[2] = {2, 0}, c3[2] = {0, 1};
    EXPECT_EQ(FE_Tri_Geometry(&tri, c1, c2, c3), 1);
    // The determinant is twice the signed area: 2 * 1 - 0 * 0 = 2 for a triangle of area 1.
    EXPECT_EQ(tri.det, 2.0);
    EXPECT_EQ(FE_Tri_Orientation(&tri), 1);
    const double p[2] = {1, 0.5};
    double l[2];
    FE_Local_Point(&tri, p, l);
    EXPECT_DOUBLE_EQ(l[0], 0.5);
    EXPECT_DOUBLE_EQ(l[1], 0.5);
    // Local coordinates of the corners are (0,0), (1,0), (0,1).
    FE_Local_Point(&tri, c2, l);
    EXPECT_DOUBLE_EQ(l[0], 1.0);
    EXPECT_DOUBLE_EQ(l[1], 0.0);
    double a[2], b[2], c[2];
    FE_Tri_Corners(&tri, a, b, c);
    EXPECT_EQ(b[0], 2.0);
    EXPECT_EQ(c[1], 1.0);
    // Area coordinates (0,0), (1,0), (0,1) span the triangle itself.
    const double r0[2] = {0, 0}, r1[2] = {1, 0}, r2[2] = {0, 1};
    EXPECT_DOUBLE_EQ(FE_Tri_Subtriangle_Det(&tri, r0, r1, r2), tri.det);
    // Swapping two corners reverses the sense of rotation, so the sign flips while the size stays.
    EXPECT_DOUBLE_EQ(FE_Tri_Subtriangle_Det(&tri, r0, r2, r1), -tri.det);
    // The hypotenuse from (1,0) to (0,1) in area coordinates is sqrt(5) long.
    EXPECT_DOUBLE_EQ(FE_Tri_Segment_Length(&tri, r1, r2), std::sqrt(5.0));

    FE_TRI_GEOMETRY cw;
    // A clockwise triangle is still valid and returns 1; only the sign of det and the orientation
    // tell it apart.
    EXPECT_EQ(FE_Tri_Geometry(&cw, c1, c3, c2), 1);
    EXPECT_EQ(cw.det, -2.0);
    EXPECT_EQ(FE_Tri_Orientation(&cw), -1);

    FE_TRI_GEOMETRY flat;
    const double d3[2] = {4, 0};
    // The three points lie on the x axis, so det is 0. The call returns 0 and the inverse Jacobian
    // entries are zeroed rather than divided by det.
    EXPECT_EQ(FE_Tri_Geometry(&flat, c1, c2, d3), 0);
    EXPECT_EQ(flat.j11, 0.0);
    EXPECT_EQ(flat.j22, 0.0);
    EXPECT_EQ(FE_Tri_Orientation(&flat), 0);
}

TEST(FeGeometry, BarycentricMap)
{
    // Centroid of three vertices, contiguous and strided storage.
    const double v[6] = {0, 0, 3, 0, 0, 6};
    const double strided[9] = {0, 0, -1, 3, 0, -1, 0, 6, -1};
    // Only two of the three weights are given; the last vertex gets the remainder 1 - 1/3 - 1/3.
    // This yields x = 3/3 = 1 and y = 6/3 = 2.
    const double lambda[2] = {1.0 / 3.0, 1.0 / 3.0};
    double out[2], out2[2];
    FE_Barycentric_Map(2, v, 2, lambda, 2, out, 2, 2, 1);
    FE_Barycentric_Map(2, strided, 3, lambda, 2, out2, 2, 2, 1);
    EXPECT_DOUBLE_EQ(out[0], 1.0);
    EXPECT_DOUBLE_EQ(out[1], 2.0);
    // The stride changes only where values are read, not the arithmetic, so both results must
    // match exactly.
    EXPECT_EQ(out[0], out2[0]);
    EXPECT_EQ(out[1], out2[1]);
    // Free coordinate 1 selects vertex 0, all free coordinates 0 the last vertex.
    const double ends[4] = {1, 0, 0, 0};
    double pts[4];
    FE_Barycentric_Map(2, v, 2, ends, 2, pts, 2, 2, 2);
    EXPECT_EQ(pts[0], 0.0);
    EXPECT_EQ(pts[1], 0.0);
    EXPECT_EQ(pts[2], 0.0);
    EXPECT_EQ(pts[3], 6.0);
    // n = 0 copies the single vertex.
    double one[2];
    // With no free coordinates the single vertex carries the full weight 1; v + 2 makes that
    // vertex (3, 0).
    FE_Barycentric_Map(0, v + 2, 2, lambda, 0, one, 2, 2, 1);
    EXPECT_EQ(one[0], 3.0);
}

TEST(FeMaterial, MembraneMatrices)
{
    double D[6];
    EXPECT_EQ(FE_Plane_Stress_Matrix(D, 1.0, 0.0, 1.0), 1);
    const double iso[6] = {1, 0, 1, 0, 0, 0.5};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(D[k], iso[k]) << k;
    // E = 8, nu = 0.6, t = 2: e = 16 / 0.64 = 25.
    FE_Plane_Stress_Matrix(D, 8.0, 0.6, 2.0);
    // D11 = e = 25, D12 = nu e = 15, and the shear term is e (1 - nu) / 2 = 25 * 0.4 / 2 = 5.
    EXPECT_DOUBLE_EQ(D[0], 25.0);
    EXPECT_DOUBLE_EQ(D[1], 15.0);
    EXPECT_DOUBLE_EQ(D[5], 5.0);
    EXPECT_EQ(FE_Plane_Stress_Matrix(nullptr, 1, 0, 1), 0);

    // Success is 3 here but 1 for the isotropic matrix, so callers should not test for 1; a null
    // output array gives 0 in both.
    EXPECT_EQ(FE_Orthotropic_Membrane_Matrix(D, 12.0, 6.0, 0.0, 3.0, 0.0, 2.0), 3);
    const double ortho[6] = {24, 0, 12, 0, 0, 6};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(D[k], ortho[k]) << k;
    // nu = 0.5, E1 = 8, E2 = 4: m = 1 - 0.5 * 0.5 * 2 = 0.5; D = (t/m) [8, 4; 4, 4], G m t/m.
    FE_Orthotropic_Membrane_Matrix(D, 8.0, 4.0, 0.5, 3.0, 0.0, 1.0);
    EXPECT_DOUBLE_EQ(D[0], 16.0);
    EXPECT_DOUBLE_EQ(D[1], 8.0);
    EXPECT_DOUBLE_EQ(D[2], 8.0);
    EXPECT_DOUBLE_EQ(D[5], 3.0);
    EXPECT_EQ(FE_Orthotropic_Membrane_Matrix(nullptr, 1, 1, 0, 1, 0, 1), 0);
}

TEST(FeMaterial, RotationsSwapTheAxes)
{
    double D[6] = {5, 0, 2, 0, 0, 1};
    // A quarter turn exchanges D11 and D22 and leaves the shear term alone. The last argument
    // scales the whole tensor, as the factor 2 further down shows.
    FE_Rotate_Membrane_Tensor(D, kPi / 2, 1.0);
    EXPECT_NEAR(D[0], 2.0, 1e-14);
    EXPECT_NEAR(D[2], 5.0, 1e-14);
    EXPECT_NEAR(D[5], 1.0, 1e-14);
    EXPECT_NEAR(D[1], 0.0, 1e-14);
    EXPECT_NEAR(D[3], 0.0, 1e-14);
    EXPECT_NEAR(D[4], 0.0, 1e-14);
    // 45 degrees, isotropic stays isotropic: D = (1, 0, 1, 0, 0, 0.5).
    double I[6] = {1, 0, 1, 0, 0, 0.5};
    FE_Rotate_Membrane_Tensor(I, kPi / 4, 2.0);
    EXPECT_NEAR(I[0], 2.0, 1e-14);
    EXPECT_NEAR(I[1], 0.0, 1e-14);
    EXPECT_NEAR(I[3], 0.0, 1e-14);
    EXPECT_NEAR(I[5], 1.0, 1e-14);
    // Orthotropic at 45 degrees (E1 = 2, E2 = 0 stiffness only along 1, no shear):
    // D = 2 (c^2, s^2, cs) (c^2, s^2, cs)^T = 0.5 for every entry.
    double R[6] = {2, 0, 0, 0, 0, 0};
    FE_Rotate_Membrane_Tensor(R, kPi / 4, 1.0);
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(R[k], 0.5, 1e-14) << k;

    double K[3] = {7, 0, 0};
    FE_Rotate_Line_Tensor(K, kPi / 2, 1.0);
    EXPECT_NEAR(K[0], 0.0, 1e-14);
    EXPECT_NEAR(K[1], 0.0, 1e-14);
    EXPECT_NEAR(K[2], 7.0, 1e-14);
    // 30 degrees: k11' = c^2 k, k12' = c s k, k22' = s^2 k.
    double K2[3] = {4, 0, 0};
    // With c² = 3/4, s² = 1/4 and cs = sqrt(3)/4, the stiffness 4 splits into 3, sqrt(3) and 1.
    FE_Rotate_Line_Tensor(K2, kPi / 6, 1.0);
    EXPECT_NEAR(K2[0], 3.0, 1e-14);
    EXPECT_NEAR(K2[1], std::sqrt(3.0), 1e-14);
    EXPECT_NEAR(K2[2], 1.0, 1e-14);

    double beam[4] = {4, 0, 0, 3};
    // Two separate factors apply: 4 * 2 = 8 for the first entry and 3 * 5 = 15 for the fourth. The
    // angle 0 leaves no rounding, so the comparison is exact.
    FE_Rotate_Plate_Beam_Tensor(beam, 0.0, 2.0, 5.0);
    EXPECT_EQ(beam[0], 8.0);
    EXPECT_EQ(beam[3], 15.0);

    double plate[9] = {5, 0, 2, 0, 0, 1, 3, 0, 1};
    // Entries 0 to 5 are turned as a membrane tensor and scaled by 2, entries 6 to 8 as a line
    // tensor and scaled by 10. After the quarter turn (5, 2) becomes (2 * 2, 5 * 2) and (3, 1)
    // becomes (1 * 10, 3 * 10).
    FE_Rotate_Plate_Tensor(plate, kPi / 2, 2.0, 10.0);
    EXPECT_NEAR(plate[0], 4.0, 1e-13);
    EXPECT_NEAR(plate[2], 10.0, 1e-13);
    EXPECT_NEAR(plate[6], 10.0, 1e-13);
    EXPECT_NEAR(plate[8], 30.0, 1e-13);
}

TEST(FeMaterial, PseudoInverse)
{
    struct Case
    {
        // Order k11, k12, k22, the same for the inverse. For (2, 1, 1) the determinant is 2 * 1 -
        // 1 * 1 = 1, giving (k22, -k12, k11) = (1, -1, 2).
        double k[3];
        double inv[3];
    } cases[] = {
        {{4, 0, 0}, {0.25, 0, 0}},
        {{0, 0, 0}, {0, 0, 0}},
        {{0, 0, 5}, {0, 0, 0.2}},
        {{2, 1, 1}, {1, -1, 2}},    // det 1
        {{1, 1, 1}, {1, 0, 0}},     // singular, k11 != 0
    };
    for (const Case &c : cases) {
        double inv[3];
        FE_Sym2_Pseudo_Inverse(c.k, inv);
        for (int k = 0; k < 3; ++k)
            EXPECT_DOUBLE_EQ(inv[k], c.inv[k]);
    }
}

TEST(FeMaterial, MembraneRecordOfARightTriangle)
{
    // Triangle (0,0), (2,0), (0,1): det 2, inverse Jacobian (0.5, 0; 0, 1).
    FE_TRI_GEOMETRY tri;
    const double c1[2] = {0, 0}, c2[2] = {2, 0}, c3[2] = {0, 1};
    FE_Tri_Geometry(&tri, c1, c2, c3);
    const double D[6] = {4, 1, 2, 0, 0, 1};
    FE_MEMBRANE_MATERIAL m;
    EXPECT_EQ(FE_Init_Membrane_Material(&tri, &m, D, 1), 1);
    EXPECT_EQ(FE_Init_Membrane_Material(nullptr, &m, D, 1), 0);
    EXPECT_EQ(m.kind, 1);
    // S = inverse of [4 1 0; 1 2 0; 0 0 1] = (1/7) [2 -1; -1 4] and 1.
    EXPECT_DOUBLE_EQ(m.S[0], 2.0 / 7.0);
    EXPECT_DOUBLE_EQ(m.S[1], -1.0 / 7.0);
    EXPECT_DOUBLE_EQ(m.S[2], 4.0 / 7.0);
    EXPECT_DOUBLE_EQ(m.S[5], 1.0);
    // du/dxi: strain (0.5, 0, 0) -> stresses (2, 0.5, 0).
    EXPECT_DOUBLE_EQ(m.gradient[0], 2.0);
    EXPECT_DOUBLE_EQ(m.gradient[1], 0.5);
    EXPECT_DOUBLE_EQ(m.gradient[2], 0.0);
    // dv/deta: strain (0, 1, 0) -> stresses (1, 2, 0).
    EXPECT_DOUBLE_EQ(m.gradient[9], 1.0);
    EXPECT_DOUBLE_EQ(m.gradient[10], 2.0);
    // Reference stiffness (u,u) block at (xi, xi): det * 0.5 * 4 * 0.5 = 2; (u,v) block at
    // (xi, eta): det * (0.5, 0, 0) . D (0, 1, 0) = 2 * 0.5 * 1 = 1; (u,u) at (eta, eta): det *
    // (0, 0, 1) . D (0, 0, 1) = 2.
    EXPECT_DOUBLE_EQ(m.reference[0], 2.0);
    // Blocks have four entries for the pairs of local derivatives; 4 + 1 is the (xi, eta) entry of
    // the second block.
    EXPECT_DOUBLE_EQ(m.reference[4 + 1], 1.0);
    EXPECT_DOUBLE_EQ(m.reference[3], 2.0);
    const double singular[6] = {1, 1, 1, 0, 0, 0};
    // Rows 1 and 2 are equal and the shear term is 0, so no inverse exists; all of S must then be
    // zero, not infinite or left over from the previous call.
    FE_Init_Membrane_Material(&tri, &m, singular, 3);
    for (double s : m.S)
        EXPECT_EQ(s, 0.0);
}

TEST(FeMaterial, PlateRecordAndBeamSection)
{
    FE_TRI_GEOMETRY tri;
    const double c1[2] = {0, 0}, c2[2] = {1, 0}, c3[2] = {0, 1};
    FE_Tri_Geometry(&tri, c1, c2, c3);
    const double plate[9] = {2, 0, 2, 0, 0, 1, 4, 0, 0};
    FE_PLATE_MATERIAL m;
    FE_Plate_Material_Record(&m, &tri, plate);
    EXPECT_DOUBLE_EQ(m.bending_inverse[0], 0.5);
    EXPECT_DOUBLE_EQ(m.shear_inverse[0], 0.25);
    // The shear part (4, 0, 0) is singular, yet its stiff direction is still inverted to 0.25
    // while the other stays 0.
    EXPECT_DOUBLE_EQ(m.shear_inverse[2], 0.0);
    EXPECT_EQ(m.results[12], 4.0);
    EXPECT_EQ(m.results[15], 0.0);
    EXPECT_EQ(m.stiffness[16], 4.0); // det 1
    EXPECT_EQ(m.stiffness[0], 2.0);

    FE_LINE_GEOMETRY line;
    const double p1[2] = {0, 0}, p2[2] = {0, 2};
    FE_Line_Geometry(&line, p1, p2);
    const double tensor[4] = {6, 0, 4, 3};
    FE_PLATE_BEAM_SECTION s;
    FE_Plate_Beam_Section(&s, &line, tensor);
    EXPECT_DOUBLE_EQ(s.inverse[0], 1.0 / 6.0);
    EXPECT_DOUBLE_EQ(s.inverse[2], 0.25);
    EXPECT_DOUBLE_EQ(s.inverse_k4, 1.0 / 3.0);
    // The line is 2 long, so results hold tensor values over the length: 6/2 = 3 and 4/2 = 2. The
    // fourth tensor value gives the stiffness 3/2 = 1.5.
    EXPECT_DOUBLE_EQ(s.results[0], 3.0);
    EXPECT_DOUBLE_EQ(s.results[3], 2.0);
    EXPECT_DOUBLE_EQ(s.stiffness[4], 1.5);
    const double zero_k4[4] = {6, 0, 4, 0};
    FE_Plate_Beam_Section(&s, &line, zero_k4);
    // A zero fourth value yields the inverse 0 instead of a division by zero.
    EXPECT_EQ(s.inverse_k4, 0.0);
}

TEST(FeMaterial, PseudoInverseOfATurnedRankOneTensor)
{
    // E A along the y axis, turned there by 90 degrees: cos(pi/2) is not exactly 0, so k11 and
    // the determinant are rounding noise. The pseudo-inverse must still be (0, 0, 1/(E A)).
    double t[3] = {20.0, 0.0, 0.0};
    FE_Rotate_Line_Tensor(t, kPi / 2, 1.0);
    double inv[3];
    FE_Sym2_Pseudo_Inverse(t, inv);
    // The check is exact because noise must be dropped, not inverted: k11 is about 20 * (6e-17)² =
    // 7.5e-32, whose reciprocal would be about 1e31.
    EXPECT_EQ(inv[0], 0.0);
    EXPECT_EQ(inv[1], 0.0);
    EXPECT_DOUBLE_EQ(inv[2], 0.05);
    // An inclined rank-one tensor keeps the (1/k11, 0, 0) branch.
    double u[3] = {20.0, 0.0, 0.0};
    FE_Rotate_Line_Tensor(u, kPi / 3, 1.0);
    FE_Sym2_Pseudo_Inverse(u, inv);
    // At 60 degrees k11 = 20 * 1/4 = 5, k22 = 15 and k12² = 75, so the determinant vanishes up to
    // rounding and must be treated as zero.
    EXPECT_NEAR(inv[0], 1.0 / 5.0, 1e-14);
    EXPECT_EQ(inv[1], 0.0);
    EXPECT_EQ(inv[2], 0.0);
}
