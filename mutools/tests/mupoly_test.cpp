// Polygon section values against closed forms (unit square, rectangle, an L shape summed from
// its two rectangles) and the tolerant double sorts.
#include "mutools/mupoly.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const double kSquareX[] = {0, 1, 1, 0};
const double kSquareY[] = {0, 0, 1, 1};
const double kSquareCwX[] = {0, 0, 1, 1};
const double kSquareCwY[] = {0, 1, 1, 0};

TEST(PolygonValues, UnitSquareBothOrientations)
{
    EXPECT_DOUBLE_EQ(Polygon_Area(4, kSquareX, kSquareY), 1.0);
    EXPECT_DOUBLE_EQ(Polygon_Perimeter(4, kSquareX, kSquareY), 4.0);
    POLY_POINT c = Polygon_Centroid_Point(4, kSquareX, kSquareY);
    EXPECT_DOUBLE_EQ(c.x, 0.5);
    EXPECT_DOUBLE_EQ(c.y, 0.5);
    EXPECT_DOUBLE_EQ(Polygon_Moment_X(4, kSquareX, kSquareY), 0.5);
    EXPECT_DOUBLE_EQ(Polygon_Moment_Y(4, kSquareX, kSquareY), 0.5);
    EXPECT_DOUBLE_EQ(Polygon_Inertia_X(4, kSquareX, kSquareY), 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(Polygon_Inertia_Y(4, kSquareX, kSquareY), 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(Polygon_Inertia_XY(4, kSquareX, kSquareY), 0.25);

    // Clockwise: the area stays positive, the moments change their sign; the centroid is a
    // ratio of two signed values and stays.
    EXPECT_DOUBLE_EQ(Polygon_Area(4, kSquareCwX, kSquareCwY), 1.0);
    EXPECT_DOUBLE_EQ(Polygon_Moment_X(4, kSquareCwX, kSquareCwY), -0.5);
    EXPECT_DOUBLE_EQ(Polygon_Inertia_X(4, kSquareCwX, kSquareCwY), -1.0 / 3.0);
    EXPECT_DOUBLE_EQ(Polygon_Inertia_XY(4, kSquareCwX, kSquareCwY), -0.25);
    c = Polygon_Centroid_Point(4, kSquareCwX, kSquareCwY);
    EXPECT_DOUBLE_EQ(c.x, 0.5);
    EXPECT_DOUBLE_EQ(c.y, 0.5);
}

TEST(PolygonValues, LShapeEqualsItsTwoRectangles)
{
    // [0,3] x [0,1] plus [0,1] x [1,3].
    const double x[] = {0, 3, 3, 1, 1, 0};
    const double y[] = {0, 0, 1, 1, 3, 3};
    // Rectangle sums: A = 3 + 2; S_x = 3 * 0.5 + 2 * 2; S_y = 3 * 1.5 + 2 * 0.5;
    // I_x = 3 * 1^3 / 3 + 1 * (3^3 - 1^3) / 3; I_y = 1 * 3^3 / 3 + 2 * 1^3 / 3;
    // I_xy = (9/2)(1/2) + (1/2)(9/2 - 1/2).
    EXPECT_DOUBLE_EQ(Polygon_Area(6, x, y), 5.0);
    EXPECT_DOUBLE_EQ(Polygon_Perimeter(6, x, y), 12.0);
    double xs = 0, ys = 0;
    EXPECT_EQ(Polygon_Centroid(6, x, y, &xs, &ys), 0);
    EXPECT_DOUBLE_EQ(xs, 5.5 / 5.0);
    EXPECT_DOUBLE_EQ(ys, 5.5 / 5.0);
    EXPECT_DOUBLE_EQ(Polygon_Inertia_X(6, x, y), 1.0 + 26.0 / 3.0);
    EXPECT_DOUBLE_EQ(Polygon_Inertia_Y(6, x, y), 9.0 + 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(Polygon_Inertia_XY(6, x, y), 9.0 / 4.0 + 2.0);
}

TEST(PolygonValues, EmptyAndNullGiveNeutralResults)
{
    EXPECT_EQ(Polygon_Area(0, kSquareX, kSquareY), 0.0);
    EXPECT_EQ(Polygon_Area(4, nullptr, kSquareY), 0.0);
    EXPECT_EQ(Polygon_Perimeter(-1, kSquareX, kSquareY), 0.0);
    double xs = 0, ys = 0;
    Polygon_Centroid(0, kSquareX, kSquareY, &xs, &ys);
    EXPECT_TRUE(std::isnan(xs));
    EXPECT_TRUE(std::isnan(ys));
}

TEST(PolygonValues, EquivalentRectangle)
{
    // Axis-parallel 2 x 1 rectangle away from the origin: I1 = I_x = 2/12, I2 = I_y = 8/12, so
    // h / b = 1/2 with b h = 2.
    std::vector<double> x = {3, 5, 5, 3};
    std::vector<double> y = {1, 1, 2, 2};
    double b = 0, h = 0, angle = 1;
    EXPECT_EQ(Polygon_Equivalent_Rectangle(4, x.data(), y.data(), &b, &h, &angle), 0);
    EXPECT_NEAR(angle, 0.0, 1e-12);
    EXPECT_NEAR(b, 2.0, 1e-12);
    EXPECT_NEAR(h, 1.0, 1e-12);
    EXPECT_EQ(x, (std::vector<double>{-1, 1, 1, -1}));
    EXPECT_EQ(y, (std::vector<double>{-0.5, -0.5, 0.5, 0.5}));

    // A square has equal moments and no product moment: angle 0, not NaN.
    std::vector<double> sx(kSquareX, kSquareX + 4), sy(kSquareY, kSquareY + 4);
    Polygon_Equivalent_Rectangle(4, sx.data(), sy.data(), &b, &h, &angle);
    EXPECT_EQ(angle, 0.0);
    EXPECT_DOUBLE_EQ(b, 1.0);
    EXPECT_DOUBLE_EQ(h, 1.0);

    // The same rectangle turned by 30 degrees about its centre keeps b and h. The angle is
    // atan(2 Ixy / (Ix - Iy)) / 2 with Ixy = +integral of x y dA, which for a counter-clockwise
    // turn t is -t.
    const double t = M_PI / 6.0;
    std::vector<double> rx, ry;
    const double cx[] = {-1, 1, 1, -1}, cy[] = {-0.5, -0.5, 0.5, 0.5};
    for (int i = 0; i < 4; ++i) {
        rx.push_back(cx[i] * std::cos(t) - cy[i] * std::sin(t));
        ry.push_back(cx[i] * std::sin(t) + cy[i] * std::cos(t));
    }
    Polygon_Equivalent_Rectangle(4, rx.data(), ry.data(), &b, &h, &angle);
    EXPECT_NEAR(angle, -t, 1e-12);
    EXPECT_NEAR(b, 2.0, 1e-12);
    EXPECT_NEAR(h, 1.0, 1e-12);
}

TEST(Sorts, IndexSortsAndExtremes)
{
    const double v[] = {3.0, 1.0, 2.0};
    int index[3] = {9, 9, 9};
    Sort_Index_Doubles(3, v, index, 1);
    EXPECT_EQ(std::vector<int>(index, index + 3), (std::vector<int>{1, 2, 0}));
    Sort_Index_Doubles(3, v, index, 0);
    EXPECT_EQ(std::vector<int>(index, index + 3), (std::vector<int>{0, 2, 1}));
    Sort_Index_Doubles_Asc(v, index, 3);
    EXPECT_EQ(std::vector<int>(index, index + 3), (std::vector<int>{1, 2, 0}));

    const int iv[] = {7, -2, 5, 100000};
    int iindex[4];
    Sort_Index_Ints(4, iv, iindex, 0);
    EXPECT_EQ(std::vector<int>(iindex, iindex + 4), (std::vector<int>{3, 0, 2, 1}));

    const double e[] = {5, 7, 7};
    EXPECT_EQ(Index_Of_Extreme(3, e, 1), 1);
    EXPECT_EQ(Index_Of_Extreme(3, e, 0), 0);
    EXPECT_EQ(Index_Of_Extreme(1, e, 1), 0);
    EXPECT_EQ(Index_Of_Extreme(3, nullptr, 1), 0);
}

TEST(Sorts, ToleranceMakesCloseValuesEqual)
{
    // 1.000001 and 1.000002 are equal in every double sort: neither extreme moves past the
    // first, and the unique sort keeps one of them at any number of decimals.
    const double close[] = {1.000001, 1.000002};
    EXPECT_EQ(Index_Of_Extreme(2, close, 1), 0);
    EXPECT_EQ(Index_Of_Extreme(2, close, 0), 0);
    double values[] = {1.000002, 1.000001, 0.5};
    Sort_Doubles(3, values, 1);
    EXPECT_EQ(values[0], 0.5);
    int index[2];
    Sort_Index_Doubles(2, close, index, 0);
    EXPECT_EQ(index[0] + index[1], 1);
    double unique[] = {1.000001, 1.000002};
    EXPECT_EQ(Sort_Unique_Doubles(2, unique, 1, 10), 2); // distinct at 10 decimals
}

TEST(Sorts, UniqueAndPairs)
{
    double v[] = {2.0, 1.008, 1.0, 1.004};
    EXPECT_EQ(Sort_Unique_Doubles(4, v, 1, 2), 2);
    EXPECT_EQ(v[0], 1.0);
    EXPECT_EQ(v[1], 2.0);
    double d[] = {1.0, 3.0, 2.0};
    EXPECT_EQ(Sort_Unique_Doubles(3, d, 0, 2), 3);
    EXPECT_EQ(std::vector<double>(d, d + 3), (std::vector<double>{3, 2, 1}));
    EXPECT_EQ(Sort_Unique_Doubles(0, d, 1, 2), 0);

    // 2 and 2.004 sort apart (beyond 1e-5) but are one run at 2 decimals: the run is ordered
    // by the companions, as is the run of the two 1s.
    double values[] = {2.0, 1.0, 2.004, 1.0};
    double companions[] = {5, 3, 1, 2};
    Sort_Pairs_Doubles(4, values, 1, companions, 1, 2);
    EXPECT_EQ(std::vector<double>(values, values + 4), (std::vector<double>{1, 1, 2.004, 2}));
    EXPECT_EQ(std::vector<double>(companions, companions + 4), (std::vector<double>{2, 3, 1, 5}));
    // Without the tie flag the values decide alone.
    double v2[] = {2.0, 1.0, 2.004};
    double c2[] = {5, 3, 1};
    Sort_Pairs_Doubles(3, v2, 0, c2, 0, 2);
    EXPECT_EQ(std::vector<double>(v2, v2 + 3), (std::vector<double>{2.004, 2, 1}));
    EXPECT_EQ(std::vector<double>(c2, c2 + 3), (std::vector<double>{1, 5, 3}));

    double a = 1, b = 2;
    Swap_Doubles(&a, &b);
    EXPECT_EQ(a, 2);
    float fa = 1, fb = 2;
    Swap_Floats(&fa, &fb);
    EXPECT_EQ(fb, 1);
}

} // namespace
