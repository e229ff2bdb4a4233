// The DIN 1054 safety factor records: standard values against the tables of the standard, the
// comparisons, the storage in data files and the print.
#include "geo/tsb1054.h"

#include "geo/tests/depthtestsupport.h"
#include "mutools/datafile.h"
#include "mutools/mupvlwrt.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

namespace {

// The four group bits together are 0x2 + 0x4 + 0x8 + 0x10 = 30. The storage test relies on this
// when it finds the flags written as the decimal number 542.
const int ALL_EC7 = TSB_EC7_EQU | TSB_EC7_GEO2 | TSB_EC7_GEO3 | TSB_EC7_SLS;

// A record of junk values: initialisation must write every value it promises.
template <class R>
R junk()
{
    // R must hold nothing but doubles ahead of flags, because the loop below fills that stretch as
    // one array of doubles. Everything from flags onwards stays at zero from the memset. The 7.0
    // is no standard factor, so a value that initialisation skips shows up in the comparisons.
    R r;
    std::memset(&r, 0, sizeof r);
    double *d = reinterpret_cast<double *>(&r);
    for (size_t i = 0; i < offsetof(R, flags) / sizeof(double); ++i)
        d[i] = 7.0;
    return r;
}

// DIN 1054:2021-04 table A 2.1, gamma_G of GEO-2 (permanent actions in general): 1.35 / 1.20 /
// 1.10 in BS-P / BS-T / BS-A and 1.10 in BS-E; 2010-12 the same with BS-E 1.00.
TEST(Tsb1054, StandardValuesOfTheEditions)
{
    // Factors are indexed [row][situation], the situations running BS-P, BS-T, BS-A, BS-E.
    // Comparing four neighbouring doubles therefore checks one row of the table in the standard.
    TSB_1054_EC7 r = junk<TSB_1054_EC7>();
    Init_TSB_1054_2021(&r, 1, 1, ALL_EC7);
    EXPECT_EQ(std::vector<double>(r.actions[3], r.actions[3] + 4), (std::vector<double>{1.35, 1.20, 1.10, 1.10}));
    EXPECT_EQ(std::vector<double>(r.actions[1], r.actions[1] + 4), (std::vector<double>{0.90, 0.90, 0.95, 0.95}));
    EXPECT_EQ(std::vector<double>(r.resistances[7], r.resistances[7] + 4),
              (std::vector<double>{1.15, 1.15, 1.15, 1.10}));
    EXPECT_EQ(std::vector<double>(r.resistances[2], r.resistances[2] + 4),
              (std::vector<double>{1.25, 1.15, 1.10, 1.10}));
    EXPECT_EQ(r.slsG, 1.0);
    EXPECT_EQ(r.slsQ, 1.0);
    EXPECT_EQ(r.flags, ALL_EC7);
    // The switches start at zero from junk(), so finding 1 in all of them shows that
    // initialisation turns the rows on.
    for (const auto &group : r.rowSwitches)
        for (int sw : group)
            EXPECT_EQ(sw, 1);

    // The same record is initialised again without clearing it first. A BS-E value left over from
    // 2021, such as the 1.10 of row 3, would fail the checks for 1.00 that follow.
    Init_TSB_1054_2010(&r, 1, 1, ALL_EC7);
    EXPECT_EQ(std::vector<double>(r.actions[3], r.actions[3] + 4), (std::vector<double>{1.35, 1.20, 1.10, 1.00}));
    EXPECT_EQ(std::vector<double>(r.resistances[7], r.resistances[7] + 4),
              (std::vector<double>{1.15, 1.15, 1.15, 1.00}));
    for (const auto &row : r.actions)
        EXPECT_EQ(row[3], 1.0);

    // Both halves off: only flags and switches change.
    TSB_1054_EC7 k = junk<TSB_1054_EC7>();
    // One switch is set to 0 by hand, so that the 1 expected below has to come from an
    // initialisation that is told to leave both halves of the factors alone.
    k.rowSwitches[8][2] = 0;
    // The second argument selects the actions and the third the resistances. With both at 0 the
    // SLS pair keeps its 7.0 as well, while the flags are taken over and the row switches return
    // to 1.
    Init_TSB_1054_2021(&k, 0, 0, 0x4);
    EXPECT_EQ(k.actions[3][0], 7.0);
    EXPECT_EQ(k.resistances[15][3], 7.0);
    EXPECT_EQ(k.slsQ, 7.0);
    EXPECT_EQ(k.flags, 0x4);
    EXPECT_EQ(k.rowSwitches[8][2], 1);
    // Actions alone: the resistances stay.
    Init_TSB_1054_2021(&k, 1, 0, 0x4);
    EXPECT_EQ(k.actions[6][2], 1.10);
    EXPECT_EQ(k.resistances[4][0], 7.0);

    // DIN 1054:2005-01 tables 2 and 3, DIN 1054:1976-11 global factors.
    TSB_1054_2005 f = junk<TSB_1054_2005>();
    // This edition has three load cases instead of four situations, so its rows are compared over
    // three values.
    Init_TSB_1054_2005(&f, 1, 1, 0xF);
    EXPECT_EQ(std::vector<double>(f.actions[5], f.actions[5] + 3), (std::vector<double>{1.35, 1.20, 1.10}));
    EXPECT_EQ(std::vector<double>(f.actions[4], f.actions[4] + 3), (std::vector<double>{1.80, 1.60, 1.35}));
    EXPECT_EQ(std::vector<double>(f.resistances[0], f.resistances[0] + 3), (std::vector<double>{1.40, 1.30, 1.20}));
    EXPECT_EQ(f.slsG, 1.0);
    GSB_1054_1976 g;
    Init_GSB_1054_1976(&g);
    EXPECT_EQ(std::vector<double>(g.factors[0], g.factors[0] + 3), (std::vector<double>{2.00, 1.50, 1.30}));
    EXPECT_EQ(std::vector<double>(g.factors[6], g.factors[6] + 3), (std::vector<double>{2.00, 2.00, 1.75}));

    // Copies: every field, the 2010 entry the same.
    TSB_1054_EC7 c = junk<TSB_1054_EC7>();
    r.rowSwitches[7][1] = 0;
    // r holds the 2010 values at this point, so gamma_G for BS-E must arrive as 1.00. The junk
    // value 7.0 or the 1.10 of 2021 would mean that the copy did not come from r.
    Copy_TSB_1054_2010(&c, &r);
    EXPECT_EQ(c.actions[3][3], 1.00);
    EXPECT_EQ(c.rowSwitches[7][1], 0);
    EXPECT_EQ(c.flags, ALL_EC7);
}

TEST(Tsb1054, Comparisons)
{
    TSB_1054_EC7 r;
    // No group on: standard whatever the values.
    Init_TSB_1054_2021(&r, 1, 1, 0);
    // One value in each compared part is set far from the standard. With flags 0 no group is
    // compared, so both functions still answer 1.
    r.actions[0][0] = r.resistances[0][0] = r.slsG = 9.0;
    EXPECT_EQ(Is_Standard_Actions_1054_2021(&r), 1);
    EXPECT_EQ(Is_Standard_Resistances_1054_2021(&r), 1);

    // A 2010 record with gamma_G BS-E 1.10: not 2010 (1.00) but 2021.
    Init_TSB_1054_2010(&r, 1, 1, ALL_EC7);
    // This single change already separates the record from 2010. To pass as 2021 it also needs the
    // BS-E values 0.95 in row 1 and 1.10 in row 6, which are set before the second comparison. The
    // remaining action values of the two editions agree.
    r.actions[3][3] = 1.10;
    EXPECT_EQ(Is_Standard_Actions_1054_2010(&r), 0);
    r.actions[1][3] = 0.95;
    r.actions[6][3] = 1.10;
    EXPECT_EQ(Is_Standard_Actions_1054_2021(&r), 1);

    // Each case puts one value into an otherwise standard 2021 record; standard is the answer
    // expected from the comparison of the resistances.
    struct Case {
        const char *what;
        int flags;
        int row;
        int situation;
        double value;
        int standard;
    };
    // Three rules are separated here. A value counts if its group bit is set, pile rows drop out
    // with 0x200, and small deviations are tolerated: against 1.30 the value 1.301 still passes
    // and 1.306 does not. The last case shows that a row hidden by its switch is still compared,
    // so hiding a row does not make a changed value standard.
    const Case resistances[] = {
        {"GEO-3 value with 0x8 clear", 0x4, 2, 0, 1.5, 1},
        {"GEO-3 value with 0x8 set", 0xC, 2, 0, 1.5, 0},
        {"off by 0.001", 0xC, 4, 1, 1.301, 1},
        {"off by 0.006", 0xC, 4, 1, 1.306, 0},
        {"pile row with piles left out", 0x4 | 0x200, 8, 2, 2.0, 1},
        {"pile row", 0x4, 8, 2, 2.0, 0},
        {"pull-out row hidden by its switch", 0x4, 11, 3, 2.0, 0},
    };
    for (const Case &c : resistances) {
        SCOPED_TRACE(c.what);
        Init_TSB_1054_2021(&r, 1, 1, c.flags);
        // Initialisation sets the switches back to 1, so this one has to be cleared again after it
        // in each pass. It belongs to row 11, the row used by the last case.
        r.rowSwitches[7][1] = 0;
        r.resistances[c.row][c.situation] = c.value;
        EXPECT_EQ(Is_Standard_Resistances_1054_2021(&r), c.standard);
    }
    // SLS pair only with 0x10.
    Init_TSB_1054_2021(&r, 1, 1, 0x2);
    r.slsQ = 1.2;
    EXPECT_EQ(Is_Standard_Actions_1054_2021(&r), 1);
    // Setting the bit in the same record, with slsQ still at 1.2, turns the answer from 1 to 0.
    // The value was there before but took no part in the comparison.
    r.flags |= 0x10;
    EXPECT_EQ(Is_Standard_Actions_1054_2021(&r), 0);

    // 2005 and 1976 compare every factor whatever the flags.
    TSB_1054_2005 f;
    // Flags 0 would make an EC7 record standard whatever it holds. Here the changed slsG is still
    // found, so the flags cannot be used to exclude a group from this comparison.
    Init_TSB_1054_2005(&f, 1, 1, 0);
    EXPECT_EQ(Is_Standard_Actions_1054_2005(&f), 1);
    f.slsG = 1.1;
    EXPECT_EQ(Is_Standard_Actions_1054_2005(&f), 0);
    f.resistances[11][2] = 1.3;
    EXPECT_EQ(Is_Standard_Resistances_1054_2005(&f), 0);
    GSB_1054_1976 g;
    Init_GSB_1054_1976(&g);
    EXPECT_EQ(Is_Standard_GSB_1054_1976(&g), 1);
    // Row 8 and load case 2 are the last entry of the 9 x 3 factors, so the comparison has to run
    // to the very end to notice the change.
    g.factors[8][2] = 1.76;
    EXPECT_EQ(Is_Standard_GSB_1054_1976(&g), 0);
}

// ---- storage ------------------------------------------------------------------------------------

int tokens(const std::string &line)
{
    std::istringstream in(line);
    int n = 0;
    for (std::string t; in >> t;)
        ++n;
    return n;
}

using Tsb1054File = DataFileMessages;

TEST_F(Tsb1054File, EC7RoundTripAndLayout)
{
    TSB_1054_EC7 r, back;
    // 0x200 is added so that the stored flags hold more than the group bits: 30 + 512 = 542, the
    // number expected on the last line.
    Init_TSB_1054_2021(&r, 1, 1, ALL_EC7 | 0x200);
    // The changed entries lie in the last action row and the last resistance row. A row lost or
    // shifted on the way through the file would move them and break the comparison after reading.
    r.actions[8][3] = 1.45;
    r.resistances[15][0] = 1.55;
    r.slsG = 1.05;
    FILE *f = std::tmpfile();
    // The nested writers take no stream argument. They write to the one set here, so this call has
    // to come first; the reading side works the same way with Begin_Data_Read.
    Begin_Data_Write(f, 1.0);
    EXPECT_EQ(Write_TSB_1054_EC7_Nested(&r), 0);
    const std::vector<std::string> lines = linesOf(contentOf(f));
    // The 16 lines are the data version, the structure version, four situations of three lines,
    // the SLS pair and the flags: 1 + 1 + 12 + 1 + 1.
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[1], " 1.200000 # Strukturversionsnummer");
    // The file is ordered by situation, while memory is ordered by row. Each situation writes its
    // 9 actions on one line and its 16 resistances on two, split into 4 and 12.
    for (int bs = 0; bs < 4; ++bs) {
        EXPECT_EQ(tokens(lines[static_cast<size_t>(2 + 3 * bs)]), 9);
        EXPECT_EQ(tokens(lines[static_cast<size_t>(3 + 3 * bs)]), 4);
        EXPECT_EQ(tokens(lines[static_cast<size_t>(4 + 3 * bs)]), 12);
    }
    EXPECT_EQ(lines[14], " 1.050000e+00  1.000000e+00 ");
    EXPECT_EQ(lines[15], " 542 ");

    std::rewind(f);
    // The target starts with the 2010 values and flags 0, which differ from the stored record. The
    // equality checked below can then come from the file alone.
    Init_TSB_1054_2010(&back, 1, 1, 0);
    back.rowSwitches[7][0] = 0;
    ASSERT_EQ(Begin_Data_Read(f, 1.0), 0);
    EXPECT_EQ(Read_TSB_1054_2021_Nested(&back), 0);
    // An exact comparison works although the file holds decimal text. The factors have two
    // decimals and are written with six, so reading gives the same double again, for example 1.45
    // from 1.450000e+00.
    EXPECT_EQ(std::memcmp(back.actions, r.actions, sizeof r.actions), 0);
    EXPECT_EQ(std::memcmp(back.resistances, r.resistances, sizeof r.resistances), 0);
    EXPECT_EQ(back.slsG, 1.05);
    EXPECT_EQ(back.flags, ALL_EC7 | 0x200);
    EXPECT_EQ(back.rowSwitches[7][0], 0);  // not stored
    std::fclose(f);

    // Its own file: the data version line first.
    f = std::tmpfile();
    EXPECT_EQ(Write_TSB_1054_2010(f, &r), 0);
    std::rewind(f);
    // Initialising again removes the 1.45 read before. The 2010 value in this place is 1.0, so the
    // check below proves that the second file was read.
    Init_TSB_1054_2010(&back, 1, 1, 0);
    EXPECT_EQ(Read_TSB_1054_2010(f, &back), 0);
    EXPECT_EQ(back.actions[8][3], 1.45);
    EXPECT_EQ(contentOf(f).substr(0, 32), " 1.000000  # Datenversionsnummer");
    std::fclose(f);
}

// Structure 1.0: per situation 9 actions, 4 and 8 resistances (rows 4, 5, 8, 9); the missing
// rows get the 2010 values of their situation.
TEST_F(Tsb1054File, OlderNewerAndFailing)
{
    std::ostringstream text;
    text << " 1.0  # Datenversionsnummer\n 1.0 # Strukturversionsnummer\n";
    // The third line of a situation fills rows 4, 5, 8 and 9 in this order. Its 1.4 and 1.5 at the
    // end therefore belong to rows 8 and 9, not to 6 and 7.
    for (int bs = 0; bs < 4; ++bs)
        text << " 1.3 0.9 1.5 1.3 1.0 1.2 1.5 1.0 1.3\n 1 1 1.2 1.2\n 1.4 1.1 1.4 1.5\n";
    text << " 1.1 1.2\n 12\n";
    FILE *f = streamOf(text.str());
    TSB_1054_EC7 r;
    // Starting from 2021 values makes the filling of missing rows visible. Row 7 holds 1.10 for
    // BS-E before the read and must hold 1.00 afterwards, so the reader sets the row and does not
    // merely leave it as it was.
    Init_TSB_1054_2021(&r, 1, 1, 0);
    EXPECT_EQ(Read_TSB_1054_2010(f, &r), 0);
    std::fclose(f);
    EXPECT_EQ(std::vector<double>(r.resistances[6], r.resistances[6] + 4), (std::vector<double>{1.10, 1.10, 1.10, 1.00}));
    EXPECT_EQ(std::vector<double>(r.resistances[7], r.resistances[7] + 4), (std::vector<double>{1.15, 1.15, 1.15, 1.00}));
    EXPECT_EQ(std::vector<double>(r.resistances[10], r.resistances[10] + 4), (std::vector<double>{1.40, 1.30, 1.20, 1.00}));
    EXPECT_EQ(std::vector<double>(r.resistances[14], r.resistances[14] + 4), (std::vector<double>{1.10, 1.10, 1.10, 1.00}));
    EXPECT_EQ(r.resistances[8][3], 1.4);
    EXPECT_EQ(r.resistances[9][0], 1.5);
    EXPECT_EQ(r.actions[0][3], 1.3);
    EXPECT_EQ(r.slsG, 1.1);
    EXPECT_EQ(r.slsQ, 1.2);
    EXPECT_EQ(r.flags, 12);

    // A newer structure fails after the message; a cut one fails with what was read.
    f = streamOf(" 1.0  # Datenversionsnummer\n 1.3 # Strukturversionsnummer\n 1.1");
    EXPECT_EQ(Read_TSB_1054_2021(f, &r), 1);
    std::fclose(f);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Alte Programmversion -> kann Daten nicht lesen!");
    // Reading stops at the third number, "nan". By then 1.7 and 1.8 are already in rows 0 and 1 of
    // BS-P, while row 2 keeps the 1.5 of the file read before. A failed read can thus leave a
    // record that is partly new.
    f = streamOf(" 1.0 \n 1.2 \n 1.7 1.8 nan");
    EXPECT_EQ(Read_TSB_1054_2021(f, &r), 1);
    std::fclose(f);
    EXPECT_EQ(r.actions[1][0], 1.8);
    EXPECT_EQ(r.actions[2][0], 1.5);

    // A stream that cannot be written.
    f = std::fopen("/dev/null", "r");
    EXPECT_EQ(Write_TSB_1054_EC7(f, &r), 1);
    Begin_Data_Write(f, 1.0);
    TSB_1054_2005 g;
    Init_TSB_1054_2005(&g, 1, 1, 0);
    EXPECT_EQ(Write_TSB_1054_2005(&g), 1);
    std::fclose(f);
    // This device can be opened for writing but reports a full disk once data reaches it. A short
    // record may sit in the stream buffer until it is flushed, so the error can appear later than
    // the print calls. Systems without the device skip the check.
    if ((f = std::fopen("/dev/full", "w")) != nullptr) {
        EXPECT_EQ(Write_TSB_1054_EC7(f, &r), 1);
        std::fclose(f);
    }
    // The writer still refers to the stream that was closed above. Resetting it keeps later tests
    // from writing through a closed FILE.
    Begin_Data_Write(nullptr, 1.0);
}

TEST_F(Tsb1054File, Edition2005And1976)
{
    TSB_1054_2005 r, back;
    Init_TSB_1054_2005(&r, 1, 1, 0x3);
    r.resistances[7][1] = 1.17;
    FILE *f = std::tmpfile();
    Begin_Data_Write(f, 1.0);
    EXPECT_EQ(Write_TSB_1054_2005(&r), 0);
    const std::vector<std::string> lines = linesOf(contentOf(f));
    // Two version lines, the SLS pair and two lines for each of the three load cases make 9. The
    // flags are not among them, which is why reading leaves them alone further down.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[1], " 1.300000 # Strukturversionsnummer");
    EXPECT_EQ(tokens(lines[2]), 2);
    EXPECT_EQ(tokens(lines[3]), 11);
    // There are 12 resistance rows but 13 numbers, because the eighth number is a placeholder.
    // From row 7 on, a value stands one place further along the line than its row index: row 7 is
    // v[8].
    EXPECT_EQ(tokens(lines[4]), 13);
    std::istringstream row(lines[6]);  // LF 2 resistances: the placeholder 8th
    std::vector<double> v;
    for (double x; row >> x;)
        v.push_back(x);
    EXPECT_EQ(v[7], 0.0);
    EXPECT_EQ(v[8], 1.17);
    std::fclose(f);

    // Read back with something else in the placeholder: ignored; the flags stay.
    std::string text = " 1.0\n" + lines[1] + "\n" + lines[2] + "\n";
    for (int lf = 0; lf < 3; ++lf) {
        std::string res = lines[static_cast<size_t>(4 + 2 * lf)];
        // The writer uses exponent notation, where a number other than zero starts with a digit
        // from 1 to 9. The text searched for therefore matches a zero and finds the placeholder.
        const size_t at = res.find("0.000000e+00");
        res.replace(at, 12, "9.9");
        text += lines[static_cast<size_t>(3 + 2 * lf)] + "\n" + res + "\n";
    }
    f = streamOf(text);
    // With both halves at 0 no factor is written into back, so the factors compared below come
    // from the file. The flags value 0x8 differs from the 0x3 of the written record and must
    // survive the read.
    Init_TSB_1054_2005(&back, 0, 0, 0x8);
    ASSERT_EQ(Begin_Data_Read(f, 1.0), 0);
    EXPECT_EQ(Read_TSB_1054_2005(&back), 0);
    std::fclose(f);
    EXPECT_EQ(std::memcmp(back.actions, r.actions, sizeof r.actions), 0);
    EXPECT_EQ(std::memcmp(back.resistances, r.resistances, sizeof r.resistances), 0);
    EXPECT_EQ(back.flags, 0x8);

    // Structure 1.1: rows 3 and 4 of the actions take the standard values, row 7 is read.
    std::ostringstream old;
    old << " 1.0\n 1.1\n 1.0 1.0\n";
    // The nine actions fill rows 0 to 2 and then 5 to 10. The sixth number, 1.1, is therefore row
    // 7 and the last, 1.2, is row 10. The resistances already have 13 numbers with the placeholder
    // in the eighth place.
    for (int lf = 0; lf < 3; ++lf)
        old << " 0.9 1.1 1.4 1.3 1.2 1.1 1.4 1.3 1.2\n 1.4 1.1 1.2 1.3 1.4 1.15 1.1 0 1.25 1.25 1.4 1.1 1.4\n";
    f = streamOf(old.str());
    ASSERT_EQ(Begin_Data_Read(f, 1.0), 0);
    EXPECT_EQ(Read_TSB_1054_2005(&back), 0);
    std::fclose(f);
    EXPECT_EQ((std::vector<double>{back.actions[3][0], back.actions[3][1], back.actions[3][2]}),
              (std::vector<double>{1.35, 1.30, 1.20}));
    EXPECT_EQ((std::vector<double>{back.actions[4][0], back.actions[4][1], back.actions[4][2]}),
              (std::vector<double>{1.80, 1.60, 1.35}));
    EXPECT_EQ(back.actions[7][1], 1.1);
    EXPECT_EQ(back.actions[10][2], 1.2);

    // 1976: 27 values on one line, LF 1 first.
    GSB_1054_1976 g, h;
    Init_GSB_1054_1976(&g);
    // Row 8 of the first load case is the ninth number on the line. With 14 characters to a number
    // it starts at 8 * 14 = 112, where the text is checked below.
    g.factors[8][0] = 2.5;
    f = std::tmpfile();
    Begin_Data_Write(f, 1.0);
    EXPECT_EQ(Write_GSB_1054_1976(&g), 0);
    const std::vector<std::string> gl = linesOf(contentOf(f));
    ASSERT_EQ(gl.size(), 3u);
    EXPECT_EQ(tokens(gl[2]), 27);
    EXPECT_EQ(gl[2].substr(8 * 14, 14), " 2.500000e+00 ");
    std::rewind(f);
    Init_GSB_1054_1976(&h);
    ASSERT_EQ(Begin_Data_Read(f, 1.0), 0);
    EXPECT_EQ(Read_GSB_1054_1976(&h), 0);
    EXPECT_EQ(h.factors[8][0], 2.5);
    std::fclose(f);
}

// ---- print ------------------------------------------------------------------------------------

int countOf(const std::string &text, const std::string &piece)
{
    int n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++n;
    return n;
}

// The literature list is shared by all print functions and numbers its entries in the order in
// which they are added. Clearing it before each test makes the first standard cited [1], and
// clearing it afterwards leaves nothing for later tests.
class Tsb1054Print : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Clear_Pvl_Literature();
        Init_Pvl_Writer(6, 1, 0);
    }
    void TearDown() override { Clear_Pvl_Literature(); }
};

const char LIT_2021[] = "DIN 1054: Baugrund - Sicherheitsnachweise im Erd- und Grundbau - Erg\204nzende "
                        "Regeln zu DIN EN 1997-1, April 2021";

TEST_F(Tsb1054Print, StandardValuesInOneSentence)
{
    TSB_1054_EC7 r;
    Init_TSB_1054_2021(&r, 1, 1, ALL_EC7);
    const std::string text = captured([&](FILE *f) { Print_Actions_1054_2021(f, 1, &r); });
    EXPECT_NE(text.find("Teilsicherheitsbeiwerte auf der Einwirkungsseite\n"), std::string::npos);
    EXPECT_NE(text.find("Entsprechend [1] Tabelle A 2.1\n"), std::string::npos);
    // A record with standard values gets the sentence and no table. Tests that look at the table
    // therefore change at least one value first.
    EXPECT_EQ(text.find("#SHOWTABLE"), std::string::npos);
    ASSERT_EQ(Count_Pvl_Literature(), 1);
    const std::string list = captured([](FILE *f) { Print_Pvl_Literature(f); });
    EXPECT_NE(list.find(LIT_2021), std::string::npos);

    // Heading level -1: the long sentence alone. Resistances of the same record: the entry once.
    const std::string bare = captured([&](FILE *f) { Print_Resistances_1054_2021(f, -1, &r); });
    EXPECT_EQ(bare.find("#BOOKMARK"), std::string::npos);
    EXPECT_NE(bare.find(" Teilsicherheitsbeiwerte auf der Widerstandsseite entsprechen [1] Tabellen A 2.2 "
                        "und A 2.3\n"),
              std::string::npos);
    EXPECT_EQ(Count_Pvl_Literature(), 1);
    const std::string bareActions = captured([&](FILE *f) { Print_Actions_1054_2021(f, -1, &r); });
    EXPECT_NE(bareActions.find(" Teilsicherheitsbeiwerte auf der Einwirkungsseite entsprechen [1] Tabelle A 2.1\n"),
              std::string::npos);

    // A 2010 record in the same list: a second entry.
    TSB_1054_EC7 old;
    Init_TSB_1054_2010(&old, 1, 1, ALL_EC7);
    const std::string t2010 = captured([&](FILE *f) { Print_Actions_1054_2010(f, 1, &old); });
    EXPECT_NE(t2010.find("Entsprechend [2] Tabelle A 2.1"), std::string::npos);
    EXPECT_EQ(Count_Pvl_Literature(), 2);

    // 2005: the same sentence with and without a heading.
    TSB_1054_2005 f5;
    Init_TSB_1054_2005(&f5, 1, 1, 0xF);
    EXPECT_NE(captured([&](FILE *f) { Print_Actions_1054_2005(f, -1, &f5); })
                  .find("Entsprechend [3] Tab.2, inklusive der Berichtigungen 1 bis 4."),
              std::string::npos);
    EXPECT_NE(captured([&](FILE *f) { Print_Resistances_1054_2005(f, 2, &f5); }).find("Entsprechend [3] Tab.3."),
              std::string::npos);

    // 1976 at its standard values: nothing at all, the literature list unchanged.
    GSB_1054_1976 g;
    Init_GSB_1054_1976(&g);
    // The list stays at the three entries made by 2021, 2010 and 2005, because a standard 1976
    // record returns before it cites its source.
    EXPECT_EQ(captured([&](FILE *f) { Print_GSB_1054_1976(f, 1, &g); }), "");
    EXPECT_EQ(Count_Pvl_Literature(), 3);
}

// One EQU value changed (gamma_G,dst BS-T 1.20 for 1.05): the remark and the table with that cell
// alone in bold.
TEST_F(Tsb1054Print, ChangedValueInBold)
{
    TSB_1054_EC7 r;
    Init_TSB_1054_2021(&r, 1, 1, ALL_EC7);
    r.actions[0][1] = 1.20;
    const std::string text = captured([&](FILE *f) { Print_Actions_1054_2021(f, 1, &r); });
    EXPECT_NE(text.find(" Die fettgedruckten Werte entsprechen nicht [1] Tabelle A 2.1\n"), std::string::npos);
    const PrintedTable t = firstTable(text, false);
    EXPECT_EQ(t.columns, 6);
    // Nine action rows, two SLS rows and four headings make 15. The headings stand at 0, 4, 9 and
    // 12, so the groups hold 3, 4, 2 and 2 rows.
    ASSERT_EQ(t.rows.size(), 15u);
    EXPECT_EQ(countOf(text, "\316b 1.20\316r"), 1);
    // The blank after the bold mark matters. Bold values start with it, while the group headings
    // go from bold straight to underline and are not counted.
    EXPECT_EQ(countOf(text, "\316b "), 1);
    EXPECT_NE(t.rows[1].find("\300\316\\G,dst\316r   1.10 \316b 1.20\316r  1.00  1.00"), std::string::npos);
    // EQU, GEO-2, GEO-3 headings "---", the SLS rows empty value cells.
    for (size_t i : {0u, 4u, 9u})
        EXPECT_EQ(t.rows[i].substr(t.rows[i].size() - 24), "   ---   ---   ---   ---") << i;
    // The GEO-3 heading is longer than its column: cut there with its markup closed, so the
    // "---" cells are not printed bold and underlined.
    EXPECT_NE(t.rows[9].find("\316b\316_GEO-3: Grenzzustand des Versagens durch Verlustes der "
                             "Gesamtsta\316r "),
              std::string::npos)
        << t.rows[9];
    EXPECT_EQ(t.rows[12].find("SLS: Grenzzustand der Gebrauchstauglichkeit"), 6u);
    EXPECT_EQ(t.rows[12].find("---"), std::string::npos);
    EXPECT_NE(t.rows[13].find("\300\316\\G\316r = 1.000 f\201r st\204ndige Einwirkungen bzw. Beanspruchungen"),
              std::string::npos);
    EXPECT_NE(t.rows[5].find("Beanspruchungen aus st\204ndige Einwirkungen allgemein"), std::string::npos);
    EXPECT_NE(t.rows[6].find("Erdruhedruck"), std::string::npos);

    // Only the SLS pair in use with one value changed: three rows, no bold.
    Init_TSB_1054_2021(&r, 1, 1, 0x10);
    // The pair has no cells of its own, its values stand in the running text. The change still
    // brings out the table, but there is no cell to set in bold.
    r.slsQ = 1.05;
    const std::string sls = captured([&](FILE *f) { Print_Actions_1054_2021(f, 1, &r); });
    const PrintedTable s = firstTable(sls, false);
    ASSERT_EQ(s.rows.size(), 3u);
    EXPECT_NE(s.rows[2].find("\300\316\\Q\316r = 1.050 f\201r ver\204nderliche Einwirkungen"), std::string::npos);
    EXPECT_EQ(countOf(sls, "\316b "), 0);
}

TEST_F(Tsb1054Print, RowCountsOfTheTables)
{
    TSB_1054_2005 f5;
    Init_TSB_1054_2005(&f5, 1, 1, 0x1 | 0x2 | 0x4 | 0x8);
    // The changed value is needed to get a table at all. The number of columns follows from the
    // edition: two for text and symbol and one for each load case, so 5 here and 6 for the four
    // situations of EC7.
    f5.actions[0][0] = 1.0;
    const PrintedTable a5 = firstTable(captured([&](FILE *f) { Print_Actions_1054_2005(f, 1, &f5); }), false);
    EXPECT_EQ(a5.rows.size(), 17u);
    EXPECT_EQ(a5.columns, 5);
    Init_TSB_1054_2005(&f5, 1, 1, 0x2 | 0x4);
    f5.resistances[11][2] = 1.3;
    const std::string r5text = captured([&](FILE *f) { Print_Resistances_1054_2005(f, 1, &f5); });
    const PrintedTable r5 = firstTable(r5text, false);
    EXPECT_EQ(r5.rows.size(), 21u);
    EXPECT_EQ(countOf(r5text, "\316b 1.30\316r"), 1);
    EXPECT_NE(r5text.find("Die fettgedruckten Werte entsprechen nicht [1] Tab.3."), std::string::npos);
    // These two bits take 7 of the 21 rows out. The changed value in row 11 keeps the record off
    // the standard, so the table is still printed.
    f5.flags |= 0x200 | 0x400;
    EXPECT_EQ(firstTable(captured([&](FILE *f) { Print_Resistances_1054_2005(f, 1, &f5); }), false).rows.size(), 14u);

    TSB_1054_EC7 r;
    Init_TSB_1054_2021(&r, 1, 1, 0x4 | 0x8);
    r.resistances[13][0] = 1.5;
    const PrintedTable ec7 = firstTable(captured([&](FILE *f) { Print_Resistances_1054_2021(f, 1, &r); }), false);
    EXPECT_EQ(ec7.rows.size(), 29u);
    EXPECT_EQ(ec7.columns, 6);
    // Piles left out and the GEO-2 pull-out switches all off: 6 + 4 rows fewer, one GEO-3
    // pull-out row switched off.
    r.flags |= 0x200;
    // Three switches remove four rows: when the whole group is off, its heading goes as well. In
    // total 29 - 6 - 4 - 1 = 18 rows remain.
    r.rowSwitches[7][0] = r.rowSwitches[7][1] = r.rowSwitches[7][2] = 0;
    r.rowSwitches[8][1] = 0;
    EXPECT_EQ(firstTable(captured([&](FILE *f) { Print_Resistances_1054_2021(f, 1, &r); }), false).rows.size(), 18u);
}

TEST_F(Tsb1054Print, GlobalFactorsOf1976)
{
    GSB_1054_1976 g;
    Init_GSB_1054_1976(&g);
    // The second load case of row 3 becomes 1.40 between 1.50 and 1.20. Unlike the standard
    // record, a changed one prints its nine rows and adds the standard to the literature list.
    g.factors[3][1] = 1.4;
    const std::string text = captured([&](FILE *f) { Print_GSB_1054_1976(f, 1, &g); });
    EXPECT_NE(text.find("Erforderlich Sicherheiten\n"), std::string::npos);
    EXPECT_NE(text.find("Die fettgedruckten Werte entsprechen nicht dem Standard nach [1]."), std::string::npos);
    const PrintedTable t = firstTable(text, false);
    ASSERT_EQ(t.rows.size(), 9u);
    EXPECT_EQ(t.columns, 5);
    EXPECT_NE(t.rows[0].find("\301\316\\p\316r"), std::string::npos);
    EXPECT_NE(t.rows[3].find("\301\316\\g\316r"), std::string::npos);
    EXPECT_NE(t.rows[3].find(" 1.50 \316b 1.40\316r  1.20"), std::string::npos) << t.rows[3];
    EXPECT_EQ(Count_Pvl_Literature(), 1);
}

}  // namespace
