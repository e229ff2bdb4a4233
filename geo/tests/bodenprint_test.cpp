// Print of a soil profile: columns by switches and layer kinds, markers and the legend.
#include "geo/bodenprofil.h"

#include "geo/tests/depthtestsupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Prints soil profiles into a captured stream and checks the columns, cells and legend text that
// come out. A holder owns the layer array of one profile; a case switches columns on, sets layer
// fields and calls print(), firstTable() takes the text apart, and cells() splits a row for
// comparison. The column switches start off, so each case turns on what it wants to see.
struct PrintProfile {
    BODEN_PROFIL p;
    explicit PrintProfile(int n)
    {
        Init_Boden_Profil(&p);
        // Init_Boden_Profil has already given the profile a default layer list; it is released
        // here before New_Boden_Schichten overwrites the pointer, otherwise it would leak.
        Free_Boden_Schichten(&p);
        p.count = n;
        New_Boden_Schichten(n, &p.layers);
    }
    ~PrintProfile() { Free_Boden_Schichten(&p); }
    void on(std::initializer_list<int> columns)
    {
        for (int c : columns)
            p.columns[c] = 1;
    }
    std::string print() const
    {
        return captured([&](FILE *f) { Print_Boden_Profil(f, &p, nullptr); });
    }
};

// The cells of a table row, split at blanks.
std::vector<std::string> cells(const std::string &row)
{
    std::vector<std::string> out;
    std::istringstream in(row);
    for (std::string c; in >> c;)
        out.push_back(c);
    return out;
}

}  // namespace

TEST(BodenPrint, DColumnAndLevels)
{
    PrintProfile one(1);
    one.on({1, 3, 4, 5});
    one.p.topLevel = 1.0;
    one.p.layers[0].thickness = 2.5;
    PrintedTable t = firstTable(one.print());
    EXPECT_EQ(t.columns, 3) << "emTop = emBottom of the single layer: no d";
    // The blank in "Schicht 1" splits the name into two cells, so three columns give four entries.
    // The lower level is 1.00 + 2.50 = 3.50.
    EXPECT_EQ(cells(t.rows.at(0)), (std::vector<std::string>{"Schicht", "1", "1.00", "3.50"}));
    // The legend follows without moving up over the last row (the table ends 0.4 cm up).
    EXPECT_EQ(t.after.find(" 1 -0.19"), std::string::npos);
    EXPECT_NE(t.after.find("Kote an Unterkante der Schicht"), std::string::npos);

    PrintProfile two(2);
    two.on({1, 3});
    two.p.layers[0].thickness = 2.0;
    two.p.layers[1].thickness = 4.0;
    t = firstTable(two.print());
    ASSERT_EQ(t.columns, 2);
    EXPECT_EQ(cells(t.rows.at(0)).back(), "2.00");
    // With emTop equal to emBottom the last layer shows no thickness; once emBottom differs, its
    // 4.00 appears.
    EXPECT_EQ(cells(t.rows.at(1)).back(), "---");
    two.p.layers[1].emBottom = 20000.0;
    t = firstTable(two.print());
    EXPECT_EQ(cells(t.rows.at(1)).back(), "4.00");

    // Without layers nothing at all may be printed, not even the headings.
    PrintProfile none(1);
    Free_Boden_Schichten(&none.p);
    none.p.count = 0;
    none.on({1, 3});
    EXPECT_EQ(none.print(), "");
}

TEST(BodenPrint, SoilKindsMarkersAndLegend)
{
    PrintProfile pr(2);
    // Thirteen columns are switched on, one more than the table shows.
    pr.on({0, 8, 9, 10, 11, 12, 13, 14, 15, 18, 19, 25, 26});
    pr.p.layers[0].soilType = BODEN_FELSIG;
    pr.p.layers[0].qu = 25000.0;
    pr.p.layers[1].soilType = BODEN_BINDIG;
    pr.p.layers[1].cohesion = 0.0;
    pr.p.layers[1].cu = 40.0;
    pr.p.layers[1].esTop = 8000.0;
    // The flag makes δ print its value 20.0; the first layer leaves it unset and shows "auto".
    pr.p.layers[1].deltaAGiven = 1;
    pr.p.layers[1].deltaA = 20.0;
    const std::string text = pr.print();
    const PrintedTable t = firstTable(text);
    // Typ, φ, c, c_u, q_u, q_bk ×3, E_s,o, E_s,u, δ, f_δ: no q_c (no non-cohesive layer).
    EXPECT_EQ(t.columns, 12);
    EXPECT_EQ(t.headings.find("q\316\\c\316r"), std::string::npos);
    EXPECT_NE(t.units.find("MN/m\316/2"), std::string::npos);
    const std::vector<std::string> rock = cells(t.rows.at(0)), clay = cells(t.rows.at(1));
    // felsig | 32.5 | c --- | c_u --- | q_u 25.00 MN/m² | 0.0 0.0 0.0 | 10.00 10.00 | auto | 0.667
    EXPECT_EQ(rock, (std::vector<std::string>{"felsig", "32.5", "---", "---", "25.00", "0.0", "0.0",
                                              "0.0", "10.00", "10.00", "auto", "0.667"}));
    EXPECT_EQ(clay, (std::vector<std::string>{"bindig", "32.5", "---", "40.0", "---", "0.0", "0.0",
                                              "0.0", "8.00", "10.00", "20.0", "0.667"}));
    // Counts the hits in the whole text, so that a legend entry printed twice is noticed.
    auto count = [&](const std::string &s) {
        int n = 0;
        for (size_t at = text.find(s); at != std::string::npos; at = text.find(s, at + 1))
            ++n;
        return n;
    };
    // A single entry is expected although three q_bk columns stand in the table.
    EXPECT_EQ(count("Pfahlspitzenwiderstand"), 1);
    EXPECT_EQ(count("E\316\\s,o\316r\316r - Steifemodul (oben)"), 1);
    EXPECT_EQ(count("E\316\\s,u\316r\316r - Steifemodul (unten)"), 1);
    EXPECT_EQ(count(" - Wandreibungswinkel\316r"), 1);  // column 27 off: the short text
}
