// Soil profiles: records and defaults, the data block, the parameter columns and their layout,
// colours and fill patterns, and the depth helpers (hand values in the comments).
#include "geo/bodenprofil.h"

#include "geo/tests/depthtestsupport.h"
#include "mutools/datafile.h"
#include "mutools/mupvlplot.h"
#include "platform/orvowin/px/pxgraf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Checks the soil profile functions against values worked out by hand: defaults, copying, the data
// block, the column layout and texts, the colours and patterns, and the depth helpers. A holder
// initialises a profile and releases its layers at the end. The block cases write a profile to a
// temporary file and read text back through the data file functions. Column texts, column
// positions and the pattern alternation are kept between calls, so a case sets them up before it
// reads them, and the changed texts and the alternation are reset afterwards.
struct Profile {
    BODEN_PROFIL p;
    Profile() { Init_Boden_Profil(&p); }
    ~Profile() { Free_Boden_Schichten(&p); }
    // Layers of the given thicknesses (defaults otherwise).
    void layers(std::initializer_list<double> thicknesses)
    {
        // The old list goes first, so a case can call this repeatedly on the same profile.
        // Pointers taken from p.layers before the call are no longer valid after it.
        Free_Boden_Schichten(&p);
        p.count = static_cast<int>(thicknesses.size());
        New_Boden_Schichten(p.count, &p.layers);
        int i = 0;
        for (double t : thicknesses)
            p.layers[i++].thickness = t;
    }
};

std::string written(int n, const BODEN_PROFIL *profiles)
{
    // Write_Boden_Profil takes no stream; it writes to the one named in Begin_Data_Write. The
    // content has to be fetched before fclose, which deletes a temporary file.
    FILE *f = std::tmpfile();
    Begin_Data_Write(f, 1.0);
    EXPECT_EQ(Write_Boden_Profil(n, profiles), 0);
    std::string s = contentOf(f);
    std::fclose(f);
    return s;
}

}  // namespace

TEST(BodenProfil, DefaultsExamplesAndLists)
{
    Profile a;
    EXPECT_EQ(a.p.count, 1);
    EXPECT_EQ(a.p.topLevel, 0.0);
    const BODEN_SCHICHT &l = a.p.layers[0];
    EXPECT_STREQ(l.name, "Sand-Tongemisch");
    EXPECT_STREQ(l.shortName, "ST*");
    EXPECT_EQ(l.number, -1);
    EXPECT_EQ(l.thickness, 99.0);
    EXPECT_EQ(l.phi, 32.5);
    EXPECT_EQ(l.cu, 25.0);
    EXPECT_EQ(l.qc, 10000.0);
    EXPECT_DOUBLE_EQ(l.fA, 2.0 / 3.0);
    EXPECT_EQ(l.kagh, 0.5);
    EXPECT_EQ(l.kpch, 1.0);
    for (int c = 0; c < BODEN_SPALTEN; ++c)
        EXPECT_EQ(a.p.columns[c], 0) << c;
    EXPECT_EQ(a.p.auxInt1, 0);
    EXPECT_EQ(a.p.auxDouble1, 0.0);
    EXPECT_EQ(a.p.auxDouble2, 19.0);
    EXPECT_EQ(a.p.auxInt2, 0);
    EXPECT_EQ(a.p.auxDouble3, 100.0);
    EXPECT_EQ(a.p.auxDouble4, 100.0);
    EXPECT_EQ(a.p.auxInt3, 1);
    // Init also set the column texts as if all columns were on: partner texts qualified.
    EXPECT_STREQ(Get_Boden_Spalte(18)->label, "Steifemodul (oben)");
    EXPECT_STREQ(Get_Boden_Spalte(4)->index, "o");

    // The invalid address is a marker and is not dereferenced: a count of 0 or below must set the
    // pointer to null, not leave it as it was.
    BODEN_SCHICHT *list = reinterpret_cast<BODEN_SCHICHT *>(0x1);
    New_Boden_Schichten(0, &list);
    EXPECT_EQ(list, nullptr);
    list = reinterpret_cast<BODEN_SCHICHT *>(0x1);
    New_Boden_Schichten(-2, &list);
    EXPECT_EQ(list, nullptr);
    New_Boden_Schichten(3, &list);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list[i].name, "Schicht " + std::to_string(i + 1));
        EXPECT_STREQ(list[i].shortName, "ST*");
        EXPECT_EQ(list[i].esTop, 10000.0);
    }

    // Example 1 sets its fields and nothing else (a marked field stays).
    BODEN_SCHICHT e = list[0];
    // Two values that differ from the defaults, so a write to either field by example 1 would
    // show.
    e.qc = 1234.0;
    e.deltaA = 17.0;
    Set_Beispielschicht_1(&e);
    EXPECT_STREQ(e.name, "Ton");
    EXPECT_STREQ(e.shortName, "T");
    EXPECT_EQ(e.soilType, BODEN_BINDIG);
    EXPECT_EQ(e.thickness, 3.0);
    EXPECT_EQ(e.cu, 100.0);
    EXPECT_EQ(e.esTop, 1000.0);
    EXPECT_EQ(e.emBottom, 1000.0);
    EXPECT_EQ(e.qc, 1234.0);
    EXPECT_EQ(e.deltaA, 17.0);
    EXPECT_EQ(e.ksTop, 10000.0);
    // Example 4 is laid over the result of example 1 without a reset, so fields it leaves alone
    // still carry the values of example 1.
    Set_Beispielschicht_4(&e);
    EXPECT_STREQ(e.shortName, "S3");
    EXPECT_EQ(e.qc, 17500.0);
    EXPECT_EQ(e.cu, 100.0);  // not an example-4 field
    // No profile owns this list, so it is released directly.
    std::free(list);
}

TEST(BodenProfil, CopyKeepsSwitchesNumbersAndLevels)
{
    // The target starts with its single default layer, so copying two layers has to enlarge its
    // list.
    Profile src, dst;
    src.layers({2.0, 3.0});
    src.p.topLevel = 1.5;
    src.p.auxInt3 = 7;
    src.p.layers[1].phi = 40.0;
    src.p.layers[1].number = 9;
    src.p.layers[1].topLevel = 3.5;
    src.p.columns[8] = 1;
    dst.p.columns[3] = 1;
    dst.p.layers[0].number = 4;
    dst.p.layers[0].topLevel = -7.0;
    Copy_Boden_Profil(&dst.p, &src.p);
    EXPECT_EQ(dst.p.count, 2);
    EXPECT_EQ(dst.p.topLevel, 1.5);
    EXPECT_EQ(dst.p.auxInt3, 7);
    EXPECT_EQ(dst.p.layers[1].phi, 40.0);
    EXPECT_STREQ(dst.p.layers[1].name, "Schicht 2");
    EXPECT_EQ(dst.p.layers[0].number, 4);        // the target's number kept
    EXPECT_EQ(dst.p.layers[0].topLevel, -7.0);   // and its level
    // The target had no second layer, so there is no number or level of its own to keep. The check
    // rules out the source's 9 and 3.5 and does not ask for a particular value.
    EXPECT_NE(dst.p.layers[1].number, 9);
    EXPECT_NE(dst.p.layers[1].topLevel, 3.5);
    // The column switches stay those of the target: its column 3 remains on and the source's
    // column 8 is not taken over.
    EXPECT_EQ(dst.p.columns[3], 1);
    EXPECT_EQ(dst.p.columns[8], 0);
}

// Gives the block tests the list of messages that the data file functions issue.
class BodenBlock : public DataFileMessages
{
};

TEST_F(BodenBlock, TwoProfilesRoundTrip)
{
    Profile a, b;
    a.layers({2.0, 3.0});
    std::strcpy(a.p.layers[0].name, "Sand mit Kies");
    // An empty name would vanish in a text whose fields are separated by blanks. The writer
    // therefore puts a fixed mark in its place, looked for below, and the reader turns it back
    // into an empty name.
    a.p.layers[1].name[0] = '\0';
    a.p.layers[1].qbk2 = 1500.0;
    a.p.layers[1].deltaAGiven = 1;
    a.p.layers[1].ksBottom = 4000.0;
    a.p.auxInt3 = 5;
    a.p.auxDouble1 = 0.25;
    b.p.topLevel = 2.5;
    b.p.auxInt1 = 3;
    // These are plain struct copies that share the layer pointers with a and b. The holders still
    // release the lists, so the array must not.
    BODEN_PROFIL two[2] = {a.p, b.p};
    const std::string text = written(2, two);
    EXPECT_NE(text.find("# BODEN_PROFIL\n 1.120000 # Strukturversionsnummer\n"), std::string::npos);
    EXPECT_NE(text.find(" 1.170000 # Strukturversionsnummer\n"), std::string::npos);
    // Blanks inside a name are written as the byte \214, which keeps the name a single word;
    // reading restores them.
    EXPECT_NE(text.find("Sand\214mit\214Kies"), std::string::npos);
    EXPECT_NE(text.find("!\247$%&/()=?"), std::string::npos);
    // The second profile's topLevel and count continue the line of the first's auxInt3.
    EXPECT_NE(text.find(" 5  2.500000e+00  1 \n"), std::string::npos) << text;

    // The first line of the written text is cut off at its line break and replaced by a data
    // version line, which Begin_Data_Read needs in front of the block.
    FILE *f = streamOf(" 1.0 # Datenversionsnummer\n" + text.substr(text.find('\n') + 1));
    ASSERT_EQ(Begin_Data_Read(f, 1.0), 0);
    BODEN_PROFIL r[2];
    // The records are zeroed, not initialised, so there is no default list that the reader's
    // allocation could leak. The lists it allocates are released by hand at the end.
    std::memset(r, 0, sizeof r);
    ASSERT_EQ(Read_Boden_Profil(2, r), 0);
    std::fclose(f);
    EXPECT_EQ(Data_Read_Level(), 0);
    ASSERT_EQ(r[0].count, 2);
    EXPECT_STREQ(r[0].layers[0].name, "Sand mit Kies");
    EXPECT_STREQ(r[0].layers[1].name, "");
    EXPECT_EQ(r[0].layers[0].number, 1);
    EXPECT_EQ(r[0].layers[1].number, 2);
    EXPECT_EQ(r[0].layers[1].qbk2, 1500.0);
    EXPECT_EQ(r[0].layers[1].deltaAGiven, 1);
    EXPECT_EQ(r[0].layers[1].ksBottom, 4000.0);
    EXPECT_EQ(r[0].auxInt3, 5);
    EXPECT_EQ(r[0].auxDouble1, 0.25);
    EXPECT_EQ(r[1].topLevel, 2.5);
    EXPECT_EQ(r[1].count, 1);
    EXPECT_EQ(r[1].auxInt1, 3);
    EXPECT_EQ(r[1].auxInt3, 1);
    EXPECT_STREQ(r[1].layers[0].name, "Sand-Tongemisch");
    std::free(r[0].layers);
    std::free(r[1].layers);
}

TEST_F(BodenBlock, OlderNewerAndDamagedBlocks)
{
    // Layer structure 1.1: soilType..qu, deltaA, fA, fP, kpgh, kpch, esTop, kappa, emTop.
    const std::string head = " 1.0 # Datenversionsnummer\n# BODEN_PROFIL\n 1.12 # x\n 0.5 1\n";  // topLevel, count
    // One layer in the old field order, from soil type 1 to emTop 4000. The seven values on the
    // last line are the auxiliary fields from auxInt1 to auxInt3, here equal to their defaults.
    FILE *f = streamOf(head + " 1.1 # x\n 1 Ton T 3 19 11 30 5 40 9000 25 20 0.6 0.7 1.2 1.3 "
                              "8000 2 4000\n 0 0 19 0 100 100 1\n");
    ASSERT_EQ(Begin_Data_Read(f, 1.0), 0);
    BODEN_PROFIL r;
    std::memset(&r, 0, sizeof r);
    ASSERT_EQ(Read_Boden_Profil(1, &r), 0);
    std::fclose(f);
    const BODEN_SCHICHT &l = r.layers[0];
    EXPECT_EQ(l.soilType, 1);
    EXPECT_STREQ(l.name, "Ton");
    EXPECT_EQ(l.qu, 25.0);
    // Fields that the old structure does not hold get fixed values: 0 for q_bk and the limit, -1
    // for deltaP, 0 for the "given" flags and 0.5 for kagh and kach.
    EXPECT_EQ(l.qbk1, 0.0);
    EXPECT_EQ(l.qskLimit, 0.0);
    EXPECT_EQ(l.deltaA, 20.0);
    EXPECT_EQ(l.fA, 0.6);
    EXPECT_EQ(l.deltaP, -1.0);
    EXPECT_EQ(l.fP, 0.7);
    EXPECT_EQ(l.deltaAGiven + l.deltaPGiven + l.kaghGiven + l.kachGiven + l.kpghGiven +
                  l.kpchGiven, 0);
    EXPECT_EQ(l.kagh, 0.5);
    EXPECT_EQ(l.kach, 0.5);
    EXPECT_EQ(l.kpgh, 1.2);
    EXPECT_EQ(l.kpch, 1.3);
    EXPECT_EQ(l.modulusInput, 0);
    EXPECT_EQ(l.esTop, 8000.0);
    // The old structure has just one value per modulus, and it serves for top and bottom: 8000 for
    // Es and 4000 for Em. The ks values also take the 8000 of esTop.
    EXPECT_EQ(l.esBottom, 8000.0);
    EXPECT_EQ(l.kappa, 2.0);
    EXPECT_EQ(l.emTop, 4000.0);
    EXPECT_EQ(l.emBottom, 4000.0);
    EXPECT_EQ(l.ksTop, 8000.0);
    EXPECT_EQ(l.ksBottom, 8000.0);
    std::free(r.layers);

    // A newer block structure: the reader's message and 1.
    f = streamOf(" 1.0 # Datenversionsnummer\n# BODEN_PROFIL\n 1.13 # x\n 0.5 1\n");
    ASSERT_EQ(Begin_Data_Read(f, 1.0), 0);
    std::memset(&r, 0, sizeof r);
    // Structure 1.13 is above the 1.12 that the writer puts out, so the reader refuses the block
    // with one message instead of guessing its fields.
    EXPECT_EQ(Read_Boden_Profil(1, &r), 1);
    std::fclose(f);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Alte Programmversion -> kann Daten nicht lesen!"), std::string::npos);

    // Damaged counts fail without allocating; a cut layer keeps what was read.
    for (const char *count : {"-1", "100001"}) {
        // head ends with the count 1 and a line break; cutting two characters lets the damaged
        // count take the place of the 1.
        f = streamOf(head.substr(0, head.size() - 2) + count + "\n 1.17 # x\n");
        ASSERT_EQ(Begin_Data_Read(f, 1.0), 0);
        std::memset(&r, 0, sizeof r);
        EXPECT_EQ(Read_Boden_Profil(1, &r), 1) << count;
        // The record was zeroed before the call, so a null pointer here proves that nothing was
        // allocated for the bad count.
        EXPECT_EQ(r.layers, nullptr);
        std::fclose(f);
    }
    // The text breaks off after gamma, the fifth field of the layer.
    f = streamOf(head + " 1.17 # x\n 2 Fels F 4.5 22");
    ASSERT_EQ(Begin_Data_Read(f, 1.0), 0);
    std::memset(&r, 0, sizeof r);
    EXPECT_EQ(Read_Boden_Profil(1, &r), 1);
    std::fclose(f);
    // Even after a failed read the layer list may be allocated, so the caller has to release it.
    ASSERT_NE(r.layers, nullptr);
    EXPECT_EQ(r.layers[0].soilType, 2);
    EXPECT_EQ(r.layers[0].thickness, 4.5);
    EXPECT_EQ(r.layers[0].gamma, 22.0);
    std::free(r.layers);

    // A write that fails is reported.
    Profile a;
    // On Linux this device opens normally but fails each write for lack of space. As stdio buffers
    // output, the failure may surface only at a flush, and the writer still has to return 1.
    f = std::fopen("/dev/full", "w");
    ASSERT_NE(f, nullptr);
    Begin_Data_Write(f, 1.0);
    EXPECT_EQ(Write_Boden_Profil(1, &a.p), 1);
    std::fclose(f);
}

TEST(BodenSpalten, LayoutAndTexts)
{
    int on[BODEN_SPALTEN];
    for (int &c : on)
        c = 1;
    // The width of the type list is taken from the call, not fixed, because the positions behind
    // column 0 shift by it.
    const int W = Init_Bodentyp_Liste();
    EXPECT_GT(W, 33);
    // The list is one run of characters, with "bindig" starting at offset 13.
    EXPECT_EQ(std::string(Get_Bodentyp_Liste() + 13), "bindig");
    const int total = Layout_Boden_Spalten(on);
    // col 1: 19·8+15 = 167 + 3; col 2 47 + 3 + 2 (group); col 0 the list; col 3 behind it + 3 + 2.
    EXPECT_EQ(Get_Boden_Spalte_X(1), 0);
    EXPECT_EQ(Get_Boden_Spalte_X(2), 170);
    // Column 0 stands behind column 2, not at the front: 170 + 47 + 3 + 2 = 222. Column 3 then
    // starts at 222 + W + 5 = 227 + W.
    EXPECT_EQ(Get_Boden_Spalte_X(0), 222);
    EXPECT_EQ(Get_Boden_Spalte_Pixel(0), W);
    EXPECT_EQ(Get_Boden_Spalte_X(3), 227 + W);
    EXPECT_EQ(Get_Boden_Spalte_X(18), 1214 + W);  // 13 px radio room
    EXPECT_EQ(Get_Boden_Spalte_X(21), 1411 + W);
    EXPECT_EQ(Get_Boden_Spalte_X(25), 1678 + W);  // 15 px switch room
    EXPECT_EQ(total, 2223 + W);
    EXPECT_EQ(Boden_Tabellenbreite(on), total + 44);

    int some[BODEN_SPALTEN] = {};
    some[18] = some[21] = 1;  // no kappa: no radio room
    Layout_Boden_Spalten(some);
    EXPECT_EQ(Get_Boden_Spalte_X(18), 0);
    EXPECT_EQ(Get_Boden_Spalte_X(21), 66);
    // A column that is off gets the position -1000 and the width 0, so a position is meaningful
    // only for a column that is on.
    EXPECT_EQ(Get_Boden_Spalte_X(3), -1000);
    EXPECT_EQ(Get_Boden_Spalte_Pixel(3), 0);
    int alone[BODEN_SPALTEN] = {};
    alone[19] = 1;
    EXPECT_EQ(Layout_Boden_Spalten(alone), 69);  // 63 + 4 + 2
    EXPECT_EQ(Get_Boden_Spalte_X(19), 0);

    // Partner texts.
    on[5] = 0;
    // Without their partners 5 and 19, columns 4 and 18 lose the addition that tells top from
    // bottom: the index "o" and the "(oben)" disappear. Column 21 keeps its "(oben)".
    on[19] = 0;
    Init_Boden_Spalten(on);
    EXPECT_STREQ(Get_Boden_Spalte(4)->symbol, "z");
    EXPECT_STREQ(Get_Boden_Spalte(4)->index, "");
    EXPECT_STREQ(Get_Boden_Spalte(18)->symbol, "E");
    EXPECT_STREQ(Get_Boden_Spalte(18)->index, "s");
    EXPECT_STREQ(Get_Boden_Spalte(18)->label, "Steifemodul");
    EXPECT_STREQ(Get_Boden_Spalte(21)->label, "Zusammendr\201ckungsmodul (oben)");
    EXPECT_STREQ(Get_Boden_Spalte(6)->unit, "kN/m\372");

    // Renaming: cut to the fields, other columns ignored.
    const std::string longText(150, 'x');
    Set_Boden_Spalte_Text(3, longText.c_str());
    // The text is cut so that the terminating null still fits: 99 characters for a label, 29 for a
    // symbol.
    EXPECT_EQ(std::strlen(Get_Boden_Spalte(3)->label), 99u);
    Set_Boden_Spalte_Symbol(3, longText.c_str());
    EXPECT_EQ(std::strlen(Get_Boden_Spalte(3)->symbol), 29u);
    // 33 and -1 are not valid columns; both calls must return without writing anywhere.
    Set_Boden_Spalte_Index(33, "x");
    Set_Boden_Spalte_Einheit(-1, "x");
    EXPECT_EQ(Get_Boden_Spalte(33), nullptr);
    // Restores the standard texts. The renamed ones would otherwise remain for whatever uses the
    // columns next.
    Init_Boden_Spalten(on);
    EXPECT_STREQ(Get_Boden_Spalte(3)->label, "Schichtdicke");
}

TEST(BodenFarben, ColoursAndPatterns)
{
    // One soil by φ, c and c_u, with the print colour and the fill pattern expected for it.
    struct Case {
        double phi, c, cu;
        int r, g, b, pattern;
    };
    const Case cases[] = {
        {32.5, 0, 0, 255, 211, 0, 4},     // G = 255 + 0.5·(166 − 255) = 210.5 → 211
        {30, 0, 30, 128, 128, 0, 26},     // t < 0, c_u > 0 → K = 1
        {30, 0, 250, 165, 62, 42, 53},    // K = 190 / 7.6 = 25
        {45, 0, 0, 128, 128, 128, 25},
        {50, 0, 0, 128, 128, 128, 25},
        {20, 0, 0, 255, 255, 0, 2},
        {30, 8, 0, 183, 129, 119, 59},    // K 8 halfway 1..15: 128 + 0.5·110, 128 + 0.5·2, 0.5·238
    };
    // Alternation has to be off here, otherwise the pattern would depend on how often the function
    // was called before.
    Set_Boden_Muster_Wechsel(0);
    for (const Case &k : cases) {
        int r, g, b;
        Unpack_RGB(Boden_Druckfarbe(k.phi, k.c, k.cu), &r, &g, &b);
        EXPECT_EQ(r, k.r) << k.phi << " " << k.c << " " << k.cu;
        EXPECT_EQ(g, k.g) << k.phi << " " << k.c << " " << k.cu;
        EXPECT_EQ(b, k.b) << k.phi << " " << k.c << " " << k.cu;
        EXPECT_EQ(Boden_Fuellmuster(k.phi, k.c, k.cu), k.pattern) << k.phi << " " << k.c;
    }
    EXPECT_EQ(Boden_Fuellmuster(41.6, 0, 0), 25);
    // 41.5 already belongs to the same step as 41.6 and gives pattern 25.
    EXPECT_EQ(Boden_Fuellmuster(41.5, 0, 0), 25);
    EXPECT_EQ(Boden_Fuellmuster(39.0, 0, 0), 8);
    // The expected colour goes through the same nearest-colour search, so the check holds whatever
    // palette is in use.
    EXPECT_EQ(Boden_Bildschirmfarbe(32.5, 0, 0), Nearest_RGB_Color(255, 240, 170));

    Set_Boden_Muster_Wechsel(1);
    // With alternation on, the result depends on the preceding calls: 4, 5 and 4 again for the
    // same soil. The order of these lines is therefore part of the test.
    EXPECT_EQ(Boden_Fuellmuster(32, 0, 0), 4);
    EXPECT_EQ(Boden_Fuellmuster(32, 0, 0), 5);
    EXPECT_EQ(Boden_Fuellmuster(32, 0, 0), 4);
    EXPECT_EQ(Boden_Fuellmuster(45, 0, 0), 25);  // position 7 twice stays 7
    EXPECT_EQ(Boden_Fuellmuster(45, 0, 0), 25);
    Set_Boden_Muster_Wechsel(0);
}

TEST(BodenTiefen, LayersLevelsAndMeans)
{
    Profile a;
    a.layers({2.0, 3.0, 5.0});
    a.p.topLevel = 1.5;
    const BODEN_SCHICHT *L = a.p.layers;
    // The layers end at 3.5, 6.5 and 11.5. A depth exactly on a lower edge belongs to the layer
    // above it, while 3.501 is already in the next one. Depths above the profile give the first
    // layer, depths below it the last.
    EXPECT_EQ(Find_Schicht_At_Depth(&a.p, 3.5, 0.0), &L[0]);
    EXPECT_EQ(Find_Schicht_At_Depth(&a.p, 3.0, 0.5005), &L[0]);
    EXPECT_EQ(Find_Schicht_At_Depth(&a.p, 3.501, 0.0), &L[1]);
    EXPECT_EQ(Find_Schicht_At_Depth(&a.p, 50.0, 0.0), &L[2]);
    EXPECT_EQ(Find_Schicht_At_Depth(&a.p, -5.0, 0.0), &L[0]);
    EXPECT_DOUBLE_EQ(Get_Schicht_Oberkante(&a.p, &L[1]), 3.5);
    EXPECT_DOUBLE_EQ(Get_Schicht_Unterkante(&a.p, &L[1]), 6.5);
    BODEN_SCHICHT foreign;
    Init_Boden_Schicht(&foreign);
    foreign.thickness = 4.0;
    // A layer that is not in the list gets the marker -100 as its upper edge. The lower edge
    // simply adds the thickness, -100 + 4 = -96, so it has no marker value of its own.
    EXPECT_EQ(Get_Schicht_Oberkante(&a.p, &foreign), -100.0);
    EXPECT_EQ(Get_Schicht_Unterkante(&a.p, &foreign), -96.0);

    const double t[3] = {2, 3, 5}, v[3] = {19, 20, 21};
    // Mean weighted by thickness: (2·19 + 3·20 + 5·21) / 10 = 20.3. Starting at 1 over a length of
    // 3 it is (1·19 + 2·20) / 3 = 59 / 3.
    EXPECT_NEAR(Calc_Schicht_Mittelwert(10, 0, 3, t, v), 20.3, 1e-12);
    EXPECT_NEAR(Calc_Schicht_Mittelwert(3, 1, 3, t, v), 59.0 / 3.0, 1e-12);
    // The length of 20 reaches beyond the layers, which end at 10. The missing part counts as 0
    // but stays in the divisor: 203 / 20 = 10.15.
    EXPECT_NEAR(Calc_Schicht_Mittelwert(20, 0, 3, t, v), 10.15, 1e-12);
    EXPECT_EQ(Calc_Schicht_Mittelwert(0, 2, 3, t, v), 19.0);  // boundary: upper layer
    EXPECT_EQ(Calc_Schicht_Mittelwert(0, 2.1, 3, t, v), 20.0);
    // A length of 0 asks for the value at a point; below the last layer that is 0, and so is the
    // mean without layers.
    EXPECT_EQ(Calc_Schicht_Mittelwert(0, 11, 3, t, v), 0.0);
    EXPECT_EQ(Calc_Schicht_Mittelwert(5, 0, 0, t, v), 0.0);

    for (int i = 0; i < 3; ++i) {
        // Above the water depth the weights 19, 20, 21 count, below it the buoyant 11, 12, 13.
        // Depths run from the top of the first layer; the topLevel of 1.5 does not enter.
        a.p.layers[i].gamma = 19 + i;
        a.p.layers[i].gammaBuoyant = 11 + i;
    }
    // zw 3: (2·19 + 1·20 + 2·12 + 5·13) / 10 = 14.7; zw 0: (22 + 36 + 65) / 10 = 12.3;
    // zw 6: (38 + 60 + 21 + 4·13) / 10 = 17.1.
    EXPECT_NEAR(Calc_Mittlere_Wichte(&a.p, 0, 10, 3), 14.7, 1e-12);
    EXPECT_NEAR(Calc_Mittlere_Wichte(&a.p, 0, 10, 0), 12.3, 1e-12);
    EXPECT_NEAR(Calc_Mittlere_Wichte(&a.p, 0, 10, 6), 17.1, 1e-12);

    double ae, be, re;
    // Each side shrinks by twice the eccentricity, the first side with the second moment and the
    // other way round. The remaining area is 2.6 · 1.8 = 4.68.
    EXPECT_NEAR(Calc_Rechteck_Restflaeche(100, 10, 20, 3, 2, &ae, &be), 4.68, 1e-12);
    EXPECT_NEAR(ae, 2.6, 1e-12);  // 3 − 2·20/100
    EXPECT_NEAR(be, 1.8, 1e-12);  // 2 − 2·10/100
    // Without a vertical force there is no eccentricity to divide out; the area and both sides
    // must be 0.
    EXPECT_EQ(Calc_Rechteck_Restflaeche(0, 10, 20, 3, 2, &ae, &be), 0.0);
    EXPECT_EQ(ae + be, 0.0);
    // The two moments combine to sqrt(30² + 40²) = 50, and 50 / 100 gives the eccentricity. The
    // radius becomes 3 − 0.5 = 2.5.
    EXPECT_NEAR(Calc_Kreis_Restflaeche(100, 30, 40, 3, &re), M_PI * 6.25, 1e-12);  // e = 0.5
    EXPECT_NEAR(re, 2.5, 1e-12);
    EXPECT_EQ(Calc_Kreis_Restflaeche(0, 0, 0, 3, &re), 0.0);
    EXPECT_EQ(re, 0.0);

    struct TypeCase {
        std::vector<int> types;
        int expected;
    };
    // Equal types give that type, and a mix of 0 and 1 gives 3. The order matters with an invalid
    // type: in 0, 1, 5 the mix comes before the 5 and the result stays 3, whereas in 0, 5, 1 the 5
    // comes first and gives -1.
    for (const TypeCase &k : std::vector<TypeCase>{
             {{0, 0}, 0}, {{2}, 2}, {{0, 1, 5}, 3}, {{0, 5, 1}, -1}, {{-1, 0}, -1}}) {
        a.layers({1.0, 1.0, 1.0});
        // Three layers are allocated for the longest case; count then limits how many of them are
        // looked at.
        a.p.count = static_cast<int>(k.types.size());
        for (int i = 0; i < a.p.count; ++i)
            a.p.layers[i].soilType = k.types[i];
        EXPECT_EQ(Get_Profil_Bodentyp(&a.p), k.expected);
    }
    // The holder frees the same profile again at the end of the test, so Free_Boden_Schichten must
    // leave it in a state that can be freed twice.
    Free_Boden_Schichten(&a.p);
    EXPECT_EQ(Get_Profil_Bodentyp(&a.p), -1);
    EXPECT_EQ(Find_Schicht_At_Depth(&a.p, 1, 0), nullptr);
}
