// String, number and bit tools: rounding, substrings and their ring, text clean-ups, array
// extremes, interpolation against straight-line values and bisection against a known root.
#include "mutools/ttool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator statistics (its runtime exports it; GCC ships no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes(void);
#else
#include <malloc.h>
#endif

namespace {

TEST(Bits, SetClearTestAndModulo32)
{
    int flags = 0;
    EXPECT_EQ(Set_Bit(&flags, 3), 1);
    EXPECT_EQ(flags, 8);
    EXPECT_EQ(Test_Bit(flags, 3), 1);
    EXPECT_EQ(Test_Bit(flags, 35), 1); // 35 mod 32 = 3
    EXPECT_EQ(Set_Bit(&flags, 31), 1);
    EXPECT_EQ(Test_Bit(flags, 31), 1);
    EXPECT_EQ(Clear_Bit(&flags, 3), 1);
    EXPECT_EQ(Test_Bit(flags, 3), 0);
    EXPECT_EQ(Put_Bit(1, &flags, 0), static_cast<int>(0x80000001u));
    EXPECT_EQ(Put_Bit(0, &flags, 31), 1);
}

TEST(Angles, Normalize)
{
    struct Case {
        double a, to360, to180;
    };
    const Case cases[] = {
        {180, 180, -180}, {-90, 270, -90}, {360, 0, 0},   {725, 5, 5},
        {-180, 180, -180}, {179, 179, 179}, {-540, 180, -180},
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(Normalize_Angle360(c.a), c.to360) << c.a;
        EXPECT_DOUBLE_EQ(Normalize_Angle180(c.a), c.to180) << c.a;
    }
}

TEST(RoundDecimals, HalvesRoundUpwards)
{
    struct Case {
        double x;
        int n;
        double expected;
    };
    const Case cases[] = {
        {-1.25, 1, -1.2}, {1.25, 1, 1.3}, {-0.5, 0, 0.0}, {0.5, 0, 1.0},
        {2.5, 0, 3.0},    {-2.5, 0, -2.0}, {1234.5678, 2, 1234.57}, {7.0, -2, 7.0},
        {0.123456789012345678, 14, 0.12345678901235},
        {-3.00000000000000005, 15, -3.0},
        {1e300, 14, 1e300}, // a number far wider than 200 characters of text
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(Round_Decimals(c.x, c.n), c.expected) << c.x << " " << c.n;
}

TEST(Substrings, LeftRightMid)
{
    EXPECT_STREQ(Str_Left("abcdef", 2), "ab");
    EXPECT_STREQ(Str_Left("abc", 10), "abc");
    EXPECT_STREQ(Str_Right("abcdef", 2), "ef");
    EXPECT_STREQ(Str_Right("abc", 10), "abc");
    // The last character is never part of a Str_Mid result.
    EXPECT_STREQ(Str_Mid("abcdef", 2, 10), "cde");
    EXPECT_STREQ(Str_Mid("abcdef", 2, 2), "cd");
    EXPECT_STREQ(Str_Mid("abcdef", 5, 1), "");
    EXPECT_EQ(Str_Mid("abcdef", 6, 1), nullptr);
    EXPECT_EQ(Str_Mid("abcdef", -1, 1), nullptr);
    EXPECT_EQ(Str_Left(nullptr, 1), nullptr);
}

TEST(Substrings, NinthCallReusesTheFirstSlot)
{
    const char *first = Str_Left("first", 5);
    std::string kept[8];
    const char *results[8];
    results[0] = first;
    kept[0] = first;
    for (int i = 1; i < 8; ++i) {
        results[i] = Str_Right("0123456789", i);
        kept[i] = results[i];
    }
    // Eight live substrings are all intact.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(std::string(results[i]), kept[i]);
    const char *ninth = Str_Left("ninth", 2);
    EXPECT_EQ(ninth, first);
    EXPECT_STREQ(first, "ni");
}

// Bytes the heap has handed out and not yet taken back.
size_t heapBytesInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

TEST(Substrings, ReleaseFreesOnlyABufferItsCallGrew)
{
    const size_t big = size_t(8) << 20;
    const std::string text(big, 'x');
    const size_t before = heapBytesInUse();
    // The call grows its slot to hold 8 MB; releasing it gives the memory back.
    const char *grown = Str_Left(text.c_str(), int(big));
    ASSERT_GT(heapBytesInUse(), before + big / 2);
    Str_Release(grown);
    EXPECT_LT(heapBytesInUse(), before + big / 2);

    // The same slot grown again, then reused by a short text eight calls later: that call did
    // not grow it, so releasing its result keeps the buffer (and its text).
    grown = Str_Left(text.c_str(), int(big));
    for (int i = 0; i < 7; ++i)
        Str_Left("abc", 3);
    const char *reused = Str_Left("kurz", 4);
    ASSERT_EQ(reused, grown);
    Str_Release(reused);
    EXPECT_GT(heapBytesInUse(), before + big / 2);
    EXPECT_STREQ(reused, "kurz");
    Str_Release("not a ring buffer");
    for (int i = 0; i < 7; ++i)
        Str_Left("abc", 3);
    // A longer text grows the slot once more; its release frees the buffer for good.
    const char *regrown = Str_Left(std::string(big + 1, 'y').c_str(), int(big + 1));
    Str_Release(regrown);
    EXPECT_LT(heapBytesInUse(), before + big / 2);
    EXPECT_STREQ(Str_Left("abc", 3), "abc");
}

TEST(Texts, CleanUps)
{
    char a[] = "ab   ";
    EXPECT_EQ(Trim_Right_Blanks(a), 3);
    EXPECT_STREQ(a, "ab");
    char blanks[] = "    ";
    EXPECT_EQ(Trim_Right_Blanks(blanks), 4);
    EXPECT_STREQ(blanks, "");
    char none[] = "a\t";
    EXPECT_EQ(Trim_Right_Blanks(none), 0);

    char m[] = "a b\nc\r";
    EXPECT_EQ(Mask_Blanks(m), 6);
    EXPECT_STREQ(m, "a\xFE" "b\xFD" "c\xFC");
    EXPECT_EQ(Unmask_Blanks(m), 6);
    EXPECT_STREQ(m, "a b\nc\r");

    char c[] = "  a \t\n b  c ";
    char *end = Compress_Blanks(c);
    EXPECT_STREQ(c, " a b c ");
    EXPECT_EQ(end, c + 7);
    EXPECT_EQ(Compress_Blanks(nullptr), nullptr);
    char *copy = Compress_Blanks_Copy("x  y");
    EXPECT_STREQ(copy, "x y");
    std::free(copy);

    char p[8] = "ab";
    Pad_To_Width(p, 5);
    EXPECT_STREQ(p, "ab   ");
    Pad_To_Width(p, 1);
    EXPECT_STREQ(p, "a");
}

TEST(Texts, ReplaceCharByText)
{
    int count = -1;
    char text[] = "a;b;;c";
    char *r = Replace_Char_By_Text(text, ";", "<>", &count);
    EXPECT_EQ(count, 3);
    EXPECT_STREQ(r, "a<>b<><>c");
    std::free(r);
    r = Replace_Char_By_Text(text, ";", "", &count);
    EXPECT_STREQ(r, "abc");
    std::free(r);
    char plain[] = "abc";
    EXPECT_EQ(Replace_Char_By_Text(plain, ";", "x", &count), plain);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(Replace_Char_By_Text(nullptr, ";", "x", &count), nullptr);
}

TEST(Texts, FindFromAndWords)
{
    EXPECT_EQ(Find_From(0, "abcabc", "bc"), 1);
    EXPECT_EQ(Find_From(2, "abcabc", "bc"), 4);
    EXPECT_EQ(Find_From(5, "abcabc", "bc"), -1);
    EXPECT_EQ(Find_From(9, "abcabc", "bc"), 0);

    EXPECT_EQ(Count_Words("  eins zwei\tdrei\n"), 3);
    EXPECT_EQ(Count_Words(" \t "), 0);
    int n = 0;
    char **words = nullptr;
    ASSERT_EQ(Split_Words(" Nachweis  GZT 12 ", &n, &words), 1);
    ASSERT_EQ(n, 3);
    EXPECT_STREQ(words[0], "Nachweis");
    EXPECT_STREQ(words[1], "GZT");
    EXPECT_STREQ(words[2], "12");
    for (int i = 0; i < n; ++i)
        std::free(words[i]);
    std::free(words);
    EXPECT_EQ(Split_Words("   ", &n, &words), 0);
    EXPECT_EQ(Split_Words("", &n, &words), 0);
}

TEST(Numbers, SmallTools)
{
    struct Digits {
        int n, digits;
    };
    for (Digits d : {Digits{0, 1}, {9, 1}, {10, 2}, {99, 2}, {100, 3}, {-5, 1}, {2147483647, 10}})
        EXPECT_EQ(Digit_Count(d.n), d.digits) << d.n;

    EXPECT_EQ(Power_Pos(-2.0, 2.0), 0.0);
    EXPECT_EQ(Power_Pos(3.0, 2.0), 9.0);
    EXPECT_DOUBLE_EQ(Power_Pos(8.0, 1.0 / 3.0), 2.0);

    double a = 1, b = 2;
    Exchange_Doubles(&a, &b);
    EXPECT_EQ(a, 2.0);
    EXPECT_EQ(b, 1.0);
}

TEST(Numbers, Extremes)
{
    const double v[] = {3, -1, 7, -1, 7, 2};
    int lo = -1, hi = -1;
    Min_Max_Index(6, v, &lo, &hi);
    EXPECT_EQ(lo, 1); // first of equal values
    EXPECT_EQ(hi, 2);
    lo = hi = -7;
    Min_Max_Index(0, v, &lo, &hi);
    EXPECT_EQ(lo, -7);
    Min_Max_Index(6, v, nullptr, &hi);
    EXPECT_EQ(hi, 2);

    int at = -1;
    EXPECT_EQ(Min_With_Index(v, 6, &at), -1.0);
    EXPECT_EQ(at, 1);
    EXPECT_EQ(Max_With_Index(v, 6, &at), 7.0);
    EXPECT_EQ(at, 2);
    EXPECT_EQ(Min_With_Index(v, 0, &at), 1e31);
    EXPECT_EQ(at, 0);
    EXPECT_EQ(Max_With_Index(v, 0, &at), -1e31);
    // Values beyond the empty-array marks are still found.
    const double huge[] = {1e40, 2e40};
    EXPECT_EQ(Min_With_Index(huge, 2, &at), 1e40);

    EXPECT_EQ(Array_Max(6, v), 7.0);
    EXPECT_EQ(Array_Min(6, v), -1.0);
    EXPECT_EQ(Array_Max_Index(6, v), 2);
    EXPECT_EQ(Array_Min_Index(6, v), 1);
    EXPECT_EQ(Array_Max(0, v), -1e100);
    EXPECT_EQ(Array_Min(0, v), 1e100);
    EXPECT_EQ(Array_Max_Index(0, v), -1);
}

TEST(Numbers, TrapezoidFromResultant)
{
    // Uniform load q = 4 over 3 m: resultant 12 at 1.5 m.
    double s, e;
    EXPECT_EQ(Trapezoid_From_Resultant(&s, &e, 12.0, 1.5, 3.0), &s);
    EXPECT_NEAR(s, 4.0, 1e-12);
    EXPECT_NEAR(e, 4.0, 1e-12);
    // Triangle from 0 to 6 over 3 m: resultant 9 at 2 m.
    Trapezoid_From_Resultant(&s, &e, 9.0, 2.0, 3.0);
    EXPECT_NEAR(s, 0.0, 1e-12);
    EXPECT_NEAR(e, 6.0, 1e-12);
    Trapezoid_From_Resultant(&s, &e, 9.0, 2.0, 0.0);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(e, 0.0);
}

TEST(Interpolation, ColumnRisingAndFalling)
{
    // Rows (x, y): y = 10 x on [0, 1], then slope 20.
    const double rising[] = {0, 0, 1, 10, 2, 30};
    const double falling[] = {2, 30, 1, 10, 0, 0};
    struct Case {
        double x;
        int extrapolate;
        double y;
    };
    const Case cases[] = {
        {0.5, 0, 5},  {1.5, 0, 20}, {2.5, 0, 30}, {2.5, 1, 40},
        {-1, 0, 0},   {-1, 1, -10}, {1.0, 0, 10}, {2.000001, 0, 30.00002},
    };
    for (const Case &c : cases) {
        EXPECT_NEAR(Interpolate_Column(rising, 3, 2, c.x, 0, 1, c.extrapolate), c.y, 1e-9)
            << c.x;
        EXPECT_NEAR(Interpolate_Column(falling, 3, 2, c.x, 0, 1, c.extrapolate), c.y, 1e-9)
            << c.x;
    }
    // Equal abscissae with different ordinates: a jump, reported as 1e100 with the sign of x.
    const double jump[] = {1, 0, 1, 5};
    EXPECT_EQ(Interpolate_Column(jump, 2, 2, 1.0, 0, 1, 1), 1e100);
    EXPECT_EQ(Interpolate_Column(jump, 2, 2, -1.0, 0, 1, 1), -1e100);
}

TEST(Interpolation, TableTwoWayIsBilinear)
{
    // f(x, z) = 2x + 0.1z + 1 on columns z = 0, 10, 20 and rows x = 0, 1, 2.
    auto f = [](double x, double z) { return 2 * x + 0.1 * z + 1; };
    double table[4 * 4] = {0, 0, 10, 20};
    for (int r = 0; r < 3; ++r) {
        table[(r + 1) * 4] = r;
        for (int j = 1; j <= 3; ++j)
            table[(r + 1) * 4 + j] = f(r, table[j]);
    }
    for (double x : {0.0, 0.25, 1.5, 2.0})
        for (double z : {0.0, 5.0, 12.5, 20.0})
            EXPECT_NEAR(Interpolate_Table_2D(table, 3, 3, x, z, 0), f(x, z), 1e-12) << x << " " << z;
    // Beyond the last column: clamped without, prolonged with extrapolation.
    EXPECT_NEAR(Interpolate_Table_2D(table, 3, 3, 1.0, 30.0, 0), f(1.0, 20.0), 1e-12);
    EXPECT_NEAR(Interpolate_Table_2D(table, 3, 3, 1.0, 30.0, 1), f(1.0, 30.0), 1e-12);

    // The same table with falling column abscissae.
    double fallingTable[4 * 4] = {0, 20, 10, 0};
    for (int r = 0; r < 3; ++r) {
        fallingTable[(r + 1) * 4] = r;
        for (int j = 1; j <= 3; ++j)
            fallingTable[(r + 1) * 4 + j] = f(r, fallingTable[j]);
    }
    for (double z : {0.0, 5.0, 12.5, 20.0})
        EXPECT_NEAR(Interpolate_Table_2D(fallingTable, 3, 3, 0.5, z, 0), f(0.5, z), 1e-12) << z;
}

int calls = 0;
double squareMinusTwo(double x)
{
    ++calls;
    return x * x - 2.0;
}

TEST(Bisection, FindsRootOrRefusesSameSign)
{
    EXPECT_NEAR(Bisect_Root(squareMinusTwo, 0.0, 2.0, 1e-12), std::sqrt(2.0), 1e-11);
    calls = 0;
    EXPECT_EQ(Bisect_Root(squareMinusTwo, 2.0, 3.0, 1e-12), -1e100);
    EXPECT_EQ(calls, 2); // only the two ends were evaluated
    // An exact zero at a midpoint is returned at once.
    EXPECT_EQ(Bisect_Root([](double x) { return x - 1.0; }, 0.0, 2.0, 1e-12), 1.0);
}

} // namespace
