// Reinforcing bars; see rebars.h.

#include "mutools/rebars.h"

#include "mutools/ttool.h"

#include <cmath>

namespace {

const double DIAMETERS[STANDARD_BAR_DIAMETERS] = {0.006, 0.008, 0.010, 0.012, 0.014,
                                                  0.016, 0.020, 0.025, 0.028, 0.032};
const double PI_4 = 0.785398163397448;
const double FOUR_PI = 1.2732395447351628;  // 4 / π
const double PI = 3.14159265358979323846;

} // namespace

double Standard_Bar_Diameter(int index)
{
    return index >= 0 && index < STANDARD_BAR_DIAMETERS ? DIAMETERS[index] : -1;
}

double Bar_Diameter_Below(double d)
{
    for (int i = STANDARD_BAR_DIAMETERS - 1; i >= 0; --i)
        if (DIAMETERS[i] < d)
            return DIAMETERS[i];
    return -1;
}

double Bar_Axis_Distance(double cover, double stirrup, int layers, double d)
{
    return cover + stirrup + (layers < 2 ? d / 2 : d);
}

int Bar_Count(double area, double d)
{
    return static_cast<int>(std::ceil(area * FOUR_PI / (d * d)));
}

int Bar_Group_Count(double area, double d, int groupSize, double present)
{
    return static_cast<int>(std::ceil((area - present) * FOUR_PI / (d * d * std::abs(groupSize))));
}

double Bar_Area_Per_Length(double spacing, double d)
{
    if (std::fabs(spacing) < 1e-8)
        return 0;
    const double c = d * d * PI_4 / spacing * 100;
    const double whole = std::floor(c);
    return (c - whole > 0.4999 ? whole + 0.5 : whole) * 0.01;
}

int Smallest_Bar_Diameter(double area, int n, int k)
{
    for (int i = 0; i < STANDARD_BAR_DIAMETERS; ++i) {
        const double barArea = Round_Decimals(DIAMETERS[i] * DIAMETERS[i] * n * PI_4, 6);
        if (Round_Decimals(barArea * k - area, 6) >= 0)
            return i;
    }
    return -1;
}

int Select_Bars(double area, int startCount, int first, int last, int k, int *count, int *index)
{
    if (first < 0)
        first = 0;
    if (last > STANDARD_BAR_DIAMETERS - 1)
        last = STANDARD_BAR_DIAMETERS - 1;
    if (first > last || k <= 0)
        return -1;  // no diameter could ever reach the area
    const int start = startCount > 0 ? startCount : 1;
    for (int n = start; n < start + 1000000; ++n)  // bounded: a NaN area never fits
        for (int i = first; i <= last; ++i)
            if (area <= k * Round_Decimals(n * PI_4 * DIAMETERS[i] * DIAMETERS[i], 6)) {
                if (count)
                    *count = n;
                if (index)
                    *index = i;
                return n;
            }
    return -1;
}

double Bar_Area(int n, double d)
{
    return Round_Decimals(n * PI_4 * d * d, 6);
}

double Bundle_Area(int n, int barsPerBundle, double d)
{
    const double a = n * PI_4 * std::sqrt(static_cast<double>(barsPerBundle)) * d *
                     std::sqrt(static_cast<double>(barsPerBundle)) * d;
    return barsPerBundle < 0 || a < 0 ? 0 : a;
}

double Bar_Spacing(double areaPerLength, double d)
{
    if (std::fabs(areaPerLength) < 1e-8)
        return 0;
    return Round_Decimals(d * d * PI_4 / areaPerLength, 6);
}

int Bars_In_Length(double length, double spacing)
{
    const int n = static_cast<int>(std::floor(length / spacing + 1));
    return n < 2 ? 2 : n;
}

int Bar_Gaps_In_Width(double width, double cover, double clearSpacing, double d)
{
    const double room = width - d - 2 * cover;
    if (d + clearSpacing > room)
        return 0;
    return static_cast<int>(std::floor(room / (d + clearSpacing)));
}

double Bar_Chord_On_Circle(int n, double radius)
{
    return n <= 0 ? 1e100 : 2 * radius * std::sin(PI / n);
}

double Bar_Spacing_In_Length(int n, double length)
{
    return n < 2 ? 1e100 : length / (n - 1);
}

int Bars_On_Circle(double spacing, double radius)
{
    double y = spacing / (2 * radius);
    if (!(y < 1))
        y = 1;  // a spacing beyond the diameter (or no radius): two bars opposite
    return static_cast<int>(std::floor(PI / std::atan2(y, std::sqrt(1 - y * y))));
}
