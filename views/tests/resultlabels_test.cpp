// Value-axis labels of the line diagrams and the component sets.
#include "views/resultlabels.h"

#include <gtest/gtest.h>

namespace {

// Checks the label functions by table: a row gives a component and a check type, with the texts
// expected for line supports, joints and beams under that same pair. The first test walks the
// rows, then the joint check's higher components, and last scans the labels' characters. The
// second covers integral units and component sets, naming near non-members too, so that a shifted
// boundary fails. "---" stands for no label.
struct LabelCase {
    int component, checkType;
    const char *lineSupport, *joint, *beam;
};

} // namespace

TEST(ResultLabels, LabelsOfTheThreeElementKinds)
{
    // Check type -1 gives the plain result names. The kinds can differ within a row: component 10
    // under -1 is my for a line support, mm for a joint and My for a beam. Under 221, components
    // 18 to 23 are the maxima of 6 to 11.
    const LabelCase cases[] = {
        {0, -1, "ux [mm]", "Δux [mm]", "ux [mm]"},
        {2, -1, "uz [mm]", "Δuz [mm]", "uz [mm]"},
        {3, -1, "---", "Δφx [-]", "---"},
        {5, -1, "---", "Δφz [-]", "---"},
        {6, -1, "pl [kN/m]", "pl [kN/m]", "N [kN]"},
        {7, -1, "pm [kN/m]", "pm [kN/m]", "Vy [kN]"},
        {8, -1, "pn [kN/m]", "pn [kN/m]", "Vz [kN]"},
        {9, -1, "mt [kNm/m]", "mt [kNm/m]", "Mt [kNm]"},
        {10, -1, "my [kNm/m]", "mm [kNm/m]", "My [kNm]"},
        {11, -1, "mz [kNm/m]", "mn [kNm/m]", "Mz [kNm]"},
        {12, -1, "---", "---", "---"},
        {18, -1, "---", "---", "---"},
        {24, -1, "---", "---", "---"},
        {-1, -1, "---", "---", "---"},
        {0, 221, "---", "min/max ux [mm]", "min/max ux [mm]"},
        {1, 211, "---", "min/max uy [mm]", "min/max uy [mm]"},
        {3, 221, "---", "---", "---"},
        {6, 221, "min/max pl [kN/m]", "min/max pl [kN/m]", "min/max N [kN]"},
        {8, 224, "min/max pn [kN/m]", "min/max pn [kN/m]", "min/max Vz [kN]"},
        {9, 211, "min/max mt [kNm/m]", "min/max mt [kNm/m]", "min/max Mt [kNm]"},
        {10, 221, "min/max my [kNm/m]", "min/max Mm [kNm/m]", "min/max My [kNm]"},
        {11, 221, "min/max mz [kNm/m]", "min/max Mn [kNm/m]", "min/max Mz [kNm]"},
        {17, 221, "---", "---", "---"},
        {18, 221, "---", "max pl [kN/m]", "max N [kN]"},
        {19, 221, "---", "max pm [kN/m]", "max Vy [kN]"},
        {20, 221, "---", "max pn [kN/m]", "max Vz [kN]"},
        {21, 221, "---", "max mt [kNm/m]", "max Mt [kNm]"},
        {22, 221, "---", "max Mm [kNm/m]", "max My [kNm]"},
        {23, 221, "---", "max Mn [kNm/m]", "max Mz [kNm]"},
        {24, 221, "---", "U [-]", "U [-]"},
        {25, 221, "---", "k mod [-]", "kmod [-]"},
        {26, 221, "---", "σ c0/t0 [N/mm²]", "σ c0/t0 [N/mm²]"},
        {27, 221, "---", "σ t0 [N/mm²]", "σ c0/t0 [N/mm²]"},
        {28, 221, "---", "τ y [N/mm²]", "τz [N/mm²]"},
        {29, 221, "---", "σ mz [N/mm²]", "τt [N/mm²]"},
        {30, 221, "---", "U σ [-]", "Uσ [-]"},
        {31, 221, "---", "U τ [-]", "Uσ [-]"},
        {32, 221, "---", "---", "Uτ [-]"},
        {33, 221, "---", "---", "---"},
        {24, 224, "---", "---", "U [-]"},
        {32, 224, "---", "---", "Uτ [-]"},
        {24, 211, "---", "---", "σ min/max [N/mm²]"},
        {25, 211, "---", "---", "σ max [N/mm²]"},
        {26, 211, "---", "---", "τd [N/mm²]"},
        {27, 211, "---", "---", "U [-]"},
        {28, 211, "---", "---", "max|σ| [N/mm²]"},
        {29, 211, "---", "---", "σ sv [N/mm²]"},
        {31, 211, "---", "---", "Uc/t [-]"},
        {32, 211, "---", "---", "---"},
        {24, 300, "---", "---", "---"},
    };
    // The expected texts hold Greek letters as UTF-8 bytes, so they are decoded before the
    // comparison; the streamed pair names the failing row.
    for (const LabelCase &c : cases) {
        EXPECT_EQ(lineSupportResultLabel(c.component, c.checkType), QString::fromUtf8(c.lineSupport))
            << c.component << " " << c.checkType;
        EXPECT_EQ(jointResultLabel(c.component, c.checkType), QString::fromUtf8(c.joint))
            << c.component << " " << c.checkType;
        EXPECT_EQ(beamResultLabel(c.component, c.checkType), QString::fromUtf8(c.beam))
            << c.component << " " << c.checkType;
    }
    // The joint check's further utilisations and forces, named as the print list's joint
    // diagrams name them; the other check types and the gaps keep "---".
    const std::pair<int, const char *> jointDesign[] = {
        {35, "U VM [-]"},   {36, "U Fv [-]"},   {37, "U Fax [-]"},     {38, "U kom [-]"},
        {39, "U m [-]"},    {42, "U σ [-]"},    {43, "U τ pl [-]"},    {44, "U τ sc [-]"},
        {48, "U Deckbr [-]"}, {51, "F x,d [N]"}, {52, "F y,d [N]"},   {53, "U x [-]"},
        {54, "U y [-]"},    {55, "U xy [-]"},   {34, "---"},           {56, "---"}};
    // Each component is asked under 224 too: 36 reads "U Fv [-]" under 221 but "---" under 224.
    for (const auto &j : jointDesign) {
        EXPECT_EQ(jointResultLabel(j.first, 221), QString::fromUtf8(j.second)) << j.first;
        EXPECT_EQ(jointResultLabel(j.first, 224), QStringLiteral("---")) << j.first;
    }
    // Only the listed characters: Δ φ σ τ ² and ASCII.
    const QString allowed = QStringLiteral("\u0394\u03C6\u03C3\u03C4\u00B2");
    for (int type : {-1, 211, 221, 224})
        for (int k = 0; k < 34; ++k)
            for (const QString &l : {lineSupportResultLabel(k, type), jointResultLabel(k, type),
                                     beamResultLabel(k, type)})
                for (QChar ch : l)
                    EXPECT_TRUE(ch.unicode() < 128 || allowed.contains(ch)) << l.toStdString();
}

TEST(ResultLabels, IntegralUnitsAndComponentSets)
{
    // Summing along a line takes away the "per metre": component 6 is labelled [kN/m] on supports
    // and joints, its integral [kN]. The range runs from -1 to 39 so that both sides of 6 to 11
    // must give "---".
    for (int k = -1; k < 40; ++k) {
        const char *unit = k >= 6 && k <= 8 ? "[kN]" : k >= 9 && k <= 11 ? "[kNm]" : "---";
        EXPECT_EQ(integralUnitLabel(k), QString::fromLatin1(unit)) << k;
    }
    // 18, 19, 21 and 22 are 6, 7, 9 and 10 moved by 12, the maxima of the same quantities.
    for (int k : {6, 7, 9, 10, 18, 19, 21, 22})
        EXPECT_TRUE(isDirectionDependentComponent(unsigned(k))) << k;
    // The cast turns -1 into the largest unsigned value, which must fall outside the set as well.
    for (int k : {8, 11, 20, 23, -1, 0, 5, 24})
        EXPECT_FALSE(isDirectionDependentComponent(unsigned(k))) << k;
    for (int k : {24, 27, 30, 31, 32})
        EXPECT_TRUE(isUninvertedLineComponent(unsigned(k))) << k;
    // The gaps between 24 and 32 are listed, so a plain range test would fail.
    for (int k : {25, 26, 28, 29, 33, 23, 0, -1})
        EXPECT_FALSE(isUninvertedLineComponent(unsigned(k))) << k;
    for (int q : {36, 51, 52, 53, 54, 55})
        EXPECT_TRUE(isUninvertedCutLineComponent(q)) << q;
    // 50 and 56 border the run 51 to 55; 35 and 37 border the single 36.
    for (int q : {50, 56, 35, 37, 0, -1})
        EXPECT_FALSE(isUninvertedCutLineComponent(q)) << q;
    EXPECT_EQ(invertValueAxis, 1);
}
