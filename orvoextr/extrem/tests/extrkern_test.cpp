// Kernels of the result blocks: every expected value below is worked out by hand from the rules
// of superposition (sum of factor times value) and selection (governing alternative per side).
#include "orvoextr/extrem/extrkern.h"

#include "kvtlib/kvtexport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A single-valued block of the given rows with a stride wider than the group.
struct Single {
    std::vector<double> v;
    Result_Values b;
    Single(std::initializer_list<std::vector<double>> rows, int stride)
    {
        v.assign(rows.size() * stride, -999.0);
        int i = 0;
        for (const auto &r : rows) {
            for (size_t k = 0; k < r.size(); ++k)
                v[i * stride + 1 + k] = r[k];  // column 1
            ++i;
        }
        b = {v.data(), int(rows.size()), 0, stride};
    }
};

// A min/max block of n-wide groups with a gap at the start of each row and between the areas.
struct MinMax {
    int n;
    std::vector<double> v;
    Result_MinMax b;
    MinMax(int rows, int n_, double fill = 0.0) : n(n_)
    {
        int stride = 2 * n * n + 5;
        v.assign(rows * stride, fill);
        b = {v.data(), rows, n, stride, 1, 3 + n * n, 0};
    }
    double *group(int row, int side, int j) { return v.data() + row * b.stride + (side ? b.maxOffset : b.minOffset) + j * n; }
    double lead(int row, int side, int j) { return group(row, side, j)[j]; }
    void setGroup(int row, int side, int j, std::vector<double> g)
    {
        for (int k = 0; k < n; ++k)
            group(row, side, j)[k] = g[k];
    }
    std::vector<double> g(int row, int side, int j)
    {
        return std::vector<double>(group(row, side, j), group(row, side, j) + n);
    }
};

using V = std::vector<double>;

TEST(ExtrKernels, InitFromSingleChoosesFactorPerSide)
{
    // v = 0 with (1.35, 1.0): equal products, min takes f2 = 1.0, max f1 = 1.35; the
    // corresponding value 2 differs between the sides. n = 1..3 on the same rule.
    Single s({{0.0, 2.0, -4.0}}, 7);
    for (int n = 1; n <= 3; ++n) {
        MinMax t(2, n);
        Init_MinMax_From_Single(&s.b, 1, n, &t.b, 1, 0, 1.35, 1.0);
        V lo{0.0, 2.0, -4.0};
        EXPECT_EQ(t.g(1, 0, 0), V(lo.begin(), lo.begin() + n));
        V hi{0.0, 2.7, -5.4};
        V got = t.g(1, 1, 0);
        for (int k = 0; k < n; ++k)
            EXPECT_NEAR(got[k], hi[k], 1e-12);
        if (n >= 3) {
            // v = -4: p1 = -5.4 < p2 = -4: min takes 1.35, max 1.0.
            EXPECT_NEAR(t.lead(1, 0, 2), -5.4, 1e-12);
            EXPECT_NEAR(t.lead(1, 1, 2), -4.0, 1e-12);
        }
        EXPECT_EQ(t.g(0, 0, 0)[0], 0.0);  // row 0 untouched
    }
}

TEST(ExtrKernels, AddSingleOneFactorAndTwoFactors)
{
    Single s({{2.0, -1.0}}, 4);
    MinMax t(1, 2, 10.0);
    Add_Single_To_MinMax(&s.b, 1, 2, &t.b, 0, 0, 1.5, 0.0);
    // j = 0, v = 2 >= 0: max group 0 += 1.5*(2, -1); min group 0 unchanged.
    EXPECT_EQ(t.g(0, 1, 0), (V{13.0, 8.5}));
    EXPECT_EQ(t.g(0, 0, 0), (V{10.0, 10.0}));
    // j = 1, v = -1 < 0: min group 1 += ...; max group 1 unchanged.
    EXPECT_EQ(t.g(0, 0, 1), (V{13.0, 8.5}));
    EXPECT_EQ(t.g(0, 1, 1), (V{10.0, 10.0}));

    MinMax u(1, 1, 10.0);
    Single z({{0.0}}, 2);
    Add_Single_To_MinMax(&z.b, 1, 1, &u.b, 0, 0, 1.5, 0.0);  // v = 0 goes to max
    EXPECT_EQ(u.lead(0, 1, 0), 10.0);
    Single w({{4.0}}, 2);
    Add_Single_To_MinMax(&w.b, 1, 1, &u.b, 0, 0, 0.0, 1.5);  // two factors: min += 0, max += 6
    EXPECT_EQ(u.lead(0, 0, 0), 10.0);
    EXPECT_EQ(u.lead(0, 1, 0), 16.0);
}

TEST(ExtrKernels, ExtrSingleSelectsAndKeepsEqualLeads)
{
    MinMax t(1, 2);
    t.setGroup(0, 1, 0, {5.0, 1.0});
    t.setGroup(0, 0, 0, {-1.0, 7.0});
    t.setGroup(0, 1, 1, {0.0, 3.0});
    t.setGroup(0, 0, 1, {0.0, -3.0});
    Single s({{5.0, 4.0}}, 3);
    Extr_Single_To_MinMax(&s.b, 1, 2, &t.b, 0, 0, 1.0, 1.0);
    EXPECT_EQ(t.g(0, 1, 0), (V{5.0, 1.0}));  // equal leading value keeps the stored group
    EXPECT_EQ(t.g(0, 1, 1), (V{5.0, 4.0}));  // 4 > 3
    EXPECT_EQ(t.g(0, 0, 1), (V{0.0, -3.0}));
    Single n({{-2.0, 0.0}}, 3);
    Extr_Single_To_MinMax(&n.b, 1, 2, &t.b, 0, 0, 1.35, 1.0);
    // v = -2: p1 = -2.7 < p2 = -2, min with 1.35: -2.7 < -1 replaces; max with 1.0: -2 < 5.
    EXPECT_NEAR(t.lead(0, 0, 0), -2.7, 1e-12);
    EXPECT_EQ(t.g(0, 1, 0), (V{5.0, 1.0}));
}

TEST(ExtrKernels, ComponentsBehindTheLeadingOnesRideAlong)
{
    // Width 3, component 0 leading: each area holds one group of three; the block's row is
    // 2 x 3 doubles and a sentinel behind it shows that no kernel writes a group for the riding
    // components 1 and 2.
    std::vector<double> v(2 * 3 + 4, -999.0);
    Result_MinMax t{v.data(), 1, 3, 6, 0, 3, 1};
    EXPECT_EQ(Get_MinMax_Groups(&t), 1);
    Single a({{4.0, 1.0, 0.0}}, 4), b({{6.0, 0.0, 1.0}}, 4), c({{-1.0, 0.0, 0.0}}, 4);
    Init_MinMax_From_Single(&a.b, 1, 3, &t, 0, 0, 1.0, 1.0);
    Extr_Single_To_MinMax(&b.b, 1, 3, &t, 0, 0, 1.0, 1.0);
    // Max: 6 > 4 takes b's row with its riding values; min keeps a's.
    EXPECT_EQ(V(v.begin(), v.begin() + 3), (V{4.0, 1.0, 0.0}));
    EXPECT_EQ(V(v.begin() + 3, v.begin() + 6), (V{6.0, 0.0, 1.0}));
    // A summand with factors 1.5 (unfavourable) and 0 (favourable): v = -1 adds 1.5 x c to the min
    // group and nothing to the max group.
    Add_Single_To_MinMax(&c.b, 1, 3, &t, 0, 0, 1.5, 0.0);
    EXPECT_EQ(V(v.begin(), v.begin() + 3), (V{2.5, 1.0, 0.0}));
    EXPECT_EQ(V(v.begin() + 3, v.begin() + 6), (V{6.0, 0.0, 1.0}));
    // A square source (three groups a side) folds into it by its group 0 only.
    MinMax s(1, 3, 0.0);
    s.setGroup(0, 1, 0, {7.0, 0.5, 0.5});
    s.setGroup(0, 0, 0, {3.0, 2.0, 2.0});
    s.setGroup(0, 1, 2, {-50.0, -50.0, 99.0});  // component 2's own max: no group in t
    Extr_MinMax_To_MinMax(&s.b, 0, 3, &t, 0, 0, 1.0, 1.0);
    EXPECT_EQ(V(v.begin(), v.begin() + 3), (V{2.5, 1.0, 0.0}));   // 3 > 2.5 keeps the min
    EXPECT_EQ(V(v.begin() + 3, v.begin() + 6), (V{7.0, 0.5, 0.5}));
    EXPECT_EQ(V(v.begin() + 6, v.end()), V(4, -999.0));
}

TEST(ExtrKernels, SelectMinMaxFactors)
{
    MinMax_Choice lo, hi;
    Select_MinMax_Factors(-2.0, 3.0, -1.0, 1.0, &lo, &hi);
    EXPECT_EQ(hi.which, 2);  // 3 against 2
    EXPECT_EQ(hi.side, 1);
    EXPECT_EQ(lo.which, 1);  // -3 against -2
    EXPECT_EQ(lo.side, 1);
    Select_MinMax_Factors(2.0, 2.0, 1.0, 1.0, &lo, &hi);  // equal products
    EXPECT_EQ(hi.which, 1);
    EXPECT_EQ(lo.which, 2);
}

TEST(ExtrKernels, MinMaxSourceInitAddExtr)
{
    MinMax s(1, 1);
    s.setGroup(0, 0, 0, {-2.0});
    s.setGroup(0, 1, 0, {3.0});
    MinMax t(2, 1);
    Init_MinMax_From_MinMax(&s.b, 0, 1, &t.b, 1, 0, -1.0, 1.0);
    EXPECT_EQ(t.lead(1, 1, 0), 3.0);   // f2 with the max group
    EXPECT_EQ(t.lead(1, 0, 0), -3.0);  // f1 with the max group
    Add_MinMax_To_MinMax(&s.b, 0, 1, &t.b, 1, 0, 1.0, 1.0);  // factors 1/1 still by rule
    EXPECT_EQ(t.lead(1, 1, 0), 6.0);
    EXPECT_EQ(t.lead(1, 0, 0), -5.0);
    MinMax big(1, 1);
    big.setGroup(0, 0, 0, {-4.0});
    big.setGroup(0, 1, 0, {7.0});
    Extr_MinMax_To_MinMax(&big.b, 0, 1, &t.b, 1, 0, 1.0, 1.0);
    EXPECT_EQ(t.lead(1, 1, 0), 7.0);
    EXPECT_EQ(t.lead(1, 0, 0), -5.0);
    Extr_MinMax_To_MinMax(&big.b, 0, 1, &t.b, 1, 0, 1.5, 0.0);
    // max: 1.5*7 = 10.5 against 0*7 = 0; min: 0*(-4) = 0 <= -6? no: 1.5*(-4) = -6 < -5.
    EXPECT_EQ(t.lead(1, 1, 0), 10.5);
    EXPECT_EQ(t.lead(1, 0, 0), -6.0);
}

TEST(ExtrKernels, MaskedKernelsSkipAndInitialise)
{
    Single s({{1.0, 2.0}, {9.0, 9.0}, {-5.0, 4.0}}, 4);
    MinMax t(3, 2, 100.0);
    int flags[3] = {1, 0, 1};
    int tf[3] = {1, 0, 0};
    // Row 0 flagged in the target: compared (100 stays max, 1 becomes min); row 2 is still
    // unflagged: copied whole, although 100 would win the comparison.
    Extr_Single_To_MinMax_Masked(&s.b, 1, 2, &t.b, 0, 0, flags, tf);
    EXPECT_EQ(t.g(0, 1, 0), (V{100.0, 100.0}));
    EXPECT_EQ(t.g(0, 0, 0), (V{1.0, 2.0}));
    EXPECT_EQ(t.g(1, 0, 0), (V{100.0, 100.0}));  // row flag 0: skipped
    EXPECT_EQ(t.g(2, 1, 0), (V{-5.0, 4.0}));
    EXPECT_EQ(t.g(2, 0, 1), (V{-5.0, 4.0}));
    EXPECT_EQ(tf[0], 1);
    EXPECT_EQ(tf[1], 0);
    EXPECT_EQ(tf[2], 1);

    MinMax u(3, 2, 0.0);
    int uf[3] = {7, 7, 7};
    Init_MinMax_From_MinMax_Masked(&t.b, 0, 2, &u.b, 0, 0, flags, uf);
    EXPECT_EQ(u.g(2, 1, 0), (V{-5.0, 4.0}));
    EXPECT_EQ(u.g(1, 1, 0), (V{0.0, 0.0}));
    EXPECT_EQ(uf[1], 7);  // skipped row keeps its target flag
    EXPECT_EQ(uf[2], 1);
}

TEST(ExtrKernels, ZeroWidthOrRowsChangeNothing)
{
    Single s({{1.0}}, 2);
    MinMax t(1, 1, 3.0);
    std::vector<double> before = t.v;
    Init_MinMax_From_Single(&s.b, 1, 0, &t.b, 0, 0, 1.0, 1.0);
    Result_Values empty{s.v.data(), 0, 1, 2};
    Extr_Single_To_MinMax(&empty, 1, 1, &t.b, 0, 0, 1.0, 1.0);
    int f = 1;
    Init_MinMax_From_Single_Masked(&s.b, 1, 0, &t.b, 0, 0, &f, nullptr);
    EXPECT_EQ(t.v, before);
    Result_Values sv{nullptr, 0, 0, 0};
    EXPECT_EQ(Get_Single_Row(&sv, 0), nullptr);
    EXPECT_EQ(Get_MinMax_Row_Max(&t.b, 1), nullptr);
    EXPECT_EQ(Get_MinMax_Row_Max(&t.b, 0), t.group(0, 1, 0));
}

TEST(ExtrKernels, CopyAndAddScaled)
{
    Single s({{2.0, -1.0}, {4.0, 0.5}}, 3);
    std::vector<double> tv(3 * 4, 0.0);
    Result_Values t{tv.data(), 3, 2, 4};
    Copy_Single_Scaled(&s.b, 1, 2, &t, 1, 2, 1.5);
    Add_Single_Scaled(&s.b, 1, 2, &t, 1, 2, -1.0);
    EXPECT_EQ(tv[4 + 2], 1.0);   // 1.5*2 - 2
    EXPECT_EQ(tv[4 + 3], -0.5);  // -1.5 + 1
    EXPECT_EQ(tv[8 + 2], 2.0);
    EXPECT_EQ(tv[0], 0.0);
}

// ---- Source recording -------------------------------------------------------------------------

struct Obj {
    int kind;
    ExtrInfo_Source src;
};

std::string label(ExtrInfo *t, int row, int comp, int side)
{
    char buf[200];
    Format_ExtrInfo_Text(buf, sizeof buf, Get_ExtrInfo_Entry(t, row, comp, side), 0, nullptr);
    return buf;
}

TEST(ExtrKernels, SourceTwinsGiveSameValuesAndChains)
{
    KVTExportHead h1{0, 1, 1, nullptr, nullptr}, h2{0, 2, 2, nullptr, nullptr};
    ExtrInfo_Source d1{EXTR_SRC_LASTFALL, 1.0f, 1.35f, &h1};
    ExtrInfo_Source d2{EXTR_SRC_LASTFALL, 1.0f, 1.5f, &h2};
    Single a({{10.0, 1.0}}, 3), b({{5.0, -2.0}}, 3), c({{-3.0, 4.0}}, 3);
    MinMax plain(1, 2), rec(1, 2);
    ExtrInfo *ti = Create_ExtrInfo(1, 2, 1);
    Init_MinMax_From_Single(&a.b, 1, 2, &plain.b, 0, 0, 1.35, 1.0);
    Init_MinMax_From_Single_Src(&a.b, 1, 2, &rec.b, 0, 0, 1.35, 1.0, &d1, nullptr, ti);
    Add_Single_To_MinMax(&b.b, 1, 2, &plain.b, 0, 0, 1.5, 0.0);
    Add_Single_To_MinMax_Src(&b.b, 1, 2, &rec.b, 0, 0, 1.5, 0.0, &d2, nullptr, ti);
    Extr_Single_To_MinMax(&c.b, 1, 2, &plain.b, 0, 0, 1.0, 1.0);
    Extr_Single_To_MinMax_Src(&c.b, 1, 2, &rec.b, 0, 0, 1.0, 1.0, &d1, &d2, ti);
    EXPECT_EQ(plain.v, rec.v);
    // Component 0: max 1.35*10 + 1.5*5 = 21 from Lf1 then Lf2; min 1.0*10 = 10, then the
    // third source -3 < 10 replaces it with descriptor 2.
    EXPECT_NEAR(rec.lead(0, 1, 0), 21.0, 1e-12);
    EXPECT_EQ(label(ti, 0, 0, 1), "1.35*Lf1+1.5*Lf2");
    EXPECT_EQ(rec.lead(0, 0, 0), -3.0);
    EXPECT_EQ(label(ti, 0, 0, 0), "1.5*Lf2");
    // Component 1 min: 1.0*1 = 1 from descriptor 2 (absent: empty), then -2*1.5 = -3 appended.
    EXPECT_EQ(rec.lead(0, 0, 1), -2.0);
    EXPECT_EQ(label(ti, 0, 1, 0), "1.5*Lf2");

    // Min/max source chains scaled by the chosen factor.
    MinMax t2(1, 2), p2(1, 2);
    ExtrInfo *t2i = Create_ExtrInfo(1, 2, 0);
    Init_MinMax_From_MinMax(&rec.b, 0, 2, &p2.b, 0, 0, 2.0, 1.0);
    Init_MinMax_From_MinMax_Src(&rec.b, 0, 2, &t2.b, 0, 0, 2.0, 1.0, ti, t2i);
    EXPECT_EQ(p2.v, t2.v);
    EXPECT_EQ(label(t2i, 0, 0, 1), "1.35*2*Lf1+1.5*2*Lf2");
    Add_MinMax_To_MinMax_Src(&rec.b, 0, 2, &t2.b, 0, 0, 1.0, 1.0, ti, t2i);
    EXPECT_EQ(label(t2i, 0, 0, 1), "1.35*2*Lf1+1.5*2*Lf2+1.35*Lf1+1.5*Lf2");
    Free_ExtrInfo(t2i);
    Free_ExtrInfo(ti);
}

TEST(ExtrKernels, RowAndMaskedTwinsTakeRowChains)
{
    KVTExportHead h1{0, 1, 1, nullptr, nullptr};
    ExtrInfo_Source d1{EXTR_SRC_LASTFALL, 1.0f, 1.0f, &h1};
    Single s({{2.0}, {-1.0}}, 2);
    ExtrInfo *si = Create_ExtrInfo(2, 0, 1);
    Set_ExtrInfo_Source(&d1, Get_ExtrInfo_Extra_Entry(si, 0, 0));
    d1.factor = 0.5f;
    Set_ExtrInfo_Source(&d1, Get_ExtrInfo_Extra_Entry(si, 1, 0));
    MinMax t(2, 1);
    ExtrInfo *ti = Create_ExtrInfo(2, 1, 0);
    Init_MinMax_From_Single_RowSrc(&s.b, 1, 1, &t.b, 0, 0, 1.35, 1.0, si, ti);
    EXPECT_EQ(label(ti, 0, 0, 1), "1.35*Lf1");
    EXPECT_EQ(label(ti, 0, 0, 0), "Lf1");
    EXPECT_EQ(label(ti, 1, 0, 0), "0.675*Lf1");  // -1: 1.35 on the min side, 1.35*0.5
    int flags[2] = {0, 1}, tf[2] = {1, 1};
    Single n({{7.0}, {-9.0}}, 2);
    Extr_Single_To_MinMax_Masked_Src(&n.b, 1, 1, &t.b, 0, 0, flags, tf, si, ti);
    EXPECT_EQ(t.lead(1, 0, 0), -9.0);
    EXPECT_EQ(label(ti, 1, 0, 0), "0.5*Lf1");
    EXPECT_EQ(label(ti, 0, 0, 1), "1.35*Lf1");  // row 0 skipped
    Free_ExtrInfo(ti);
    Free_ExtrInfo(si);
}

}  // namespace
