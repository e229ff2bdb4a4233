// The check editor's "#NACHWEISE" block, and the same block read by the model.
#include "nchwdruckfixture.h"

#include "nachweise/nchwcalc.h"
#include "nachweise/nchweinst.h"

#include "orvoextr/einwirkung/chkinput.h"
#include "orvoextr/extrem/tests/checkfixture.h"

namespace {

// Returns the number of objects of a class and points numbers at their list. The arrays are
// static, so the pointer stays valid after the call. For an unknown class it returns 0 and leaves
// numbers unset, so callers must look at the count first.
int objekte(int klasse, const int **numbers)
{
    static const int k5[] = {10, 11, 12};
    static const int k6[] = {20};
    static const int k7[] = {30, 31};
    switch (klasse) {
    case 5: *numbers = k5; return 3;
    case 6: *numbers = k6; return 1;
    case 7: *numbers = k7; return 2;
    default: return 0;
    }
}

// Recording entry writers: one line per entry with its number and flag word.
int extrWriter(FILE *f, NchwTreeNachweis *, NchwTreeExtremierung *e, int flags)
{
    // fprintf gives a negative value on failure, so the comparison yields 1 for a written line and
    // 0 for an error.
    return std::fprintf(f, "E%d %d\n", e->nummer, flags) > 0;
}
int lkomWriter(FILE *f, NchwTreeNachweis *, NchwTreeLastkollektiv *k, int flags)
{
    return std::fprintf(f, "L%d %d\n", k->nummer, flags) > 0;
}
int regelWriter(FILE *f, NchwTreeNachweis *, NchwTreeLkomRegel *r, int flags)
{
    return std::fprintf(f, "R%d %d\n", r->nummer, flags) > 0;
}
const NchwCalcInputWriters recording = {extrWriter, lkomWriter, regelWriter};

NchwOption option(int id, int kind, int group = 0, int value = 0)
{
    NchwOption o{};
    o.id = id;
    o.kind = kind;
    o.group = group;
    o.value = value;
    return o;
}

// Each test gets a new fixture object, so a test may change typ without affecting the next one.
// The object source and the extremization switch live outside the object, which is why TearDown
// resets both.
class NchwCalcTest : public NchwDruckTest {
protected:
    void SetUp() override
    {
        NchwDruckTest::SetUp();
        Set_Nchw_Objekt_Quelle(objekte);
        // G, Q, Q2, S (accidental) and E (seismic) with Lastfälle 101 .. 105.
        setupAktionen({{1, 1, 0, 0, 0}, {2, 2, 0, 3, 0}, {3, 2, 0, 1, 0}, {4, 99, 0, 4, 0},
                       {5, 100, 0, 2, 0}},
                      0, {101, 102, 103, 104, 105});
        typ.nachweistyp = 211;
        typ.rechenmodus = 1;
        typ.auswahlCount = 3;
        typ.auswahlKind[0] = 5;
        typ.auswahlKind[1] = 6;
        typ.auswahlKind[2] = 7;
        // Two check boxes of id 4, two radio buttons of id 5, id 2, an id above 99, a text.
        const NchwOption options[] = {option(4, 1), option(4, 1), option(5, 2, 1, 1),
                                      option(5, 2, 1, 2), option(2, 1), option(150, 1),
                                      option(3, 3)};
        typ.optionCount = 7;
        std::copy(std::begin(options), std::end(options), typ.options);
        // Copied only after typ is complete. The copy then differs in type number and calculation
        // mode and has neither object selections nor options, so its checks write an empty
        // parameter line and no object rows.
        nichtlinear = typ;
        nichtlinear.nachweistyp = 212;
        nichtlinear.rechenmodus = 2;
        nichtlinear.auswahlCount = 0;
        nichtlinear.optionCount = 0;
    }
    void TearDown() override
    {
        Set_Nchw_Objekt_Quelle(nullptr);
        Set_Nachweis_Extremierung_Mode(1);
        NchwDruckTest::TearDown();
    }
    // The check keeps a pointer to the type, not a copy, so a later change to typ also applies to
    // checks already made. active becomes the whole flags word; with 0 the writer skips the check.
    NchwTreeNachweis *newCheck(int nummer, NchwTypDef *t, int active = 1)
    {
        NchwTreeNachweis *c = New_Nchw_Nachweis();
        c->typ = t;
        c->flags = active;
        c->nummer = nummer;
        std::snprintf(c->name, sizeof c->name, "Holz");
        return c;
    }
    // A failed write is reported with EXPECT, so the text written so far still reaches the
    // caller's comparison.
    std::string block(int linear = 1, int nonlinear = 1)
    {
        return captured([&](FILE *f) {
            EXPECT_EQ(Write_Nchw_Calc_Input(f, linear, nonlinear, &recording), 1);
        });
    }
    NchwTypDef typ{}, nichtlinear{};
};

// The writer pads the name to 50 characters within the quotes: 4 for Holz plus 46 blanks.
const std::string NAME = "'Holz" + std::string(46, ' ') + "'";

TEST_F(NchwCalcTest, ChecksEntriesParametersAndObjects)
{
    NchwTreeNachweis *c = newCheck(1, &typ);
    // One value per option, in the order of typ.options. Id 4 has 1 and 7 and is written as 7, id
    // 5 takes 8 from its first radio button, and id 2 takes 3. Ids 1 and 3 give 0, the latter
    // being a text. The 5 of id 150 does not appear, so the line ends at id 5.
    const int werte[] = {1, 7, 8, 9, 3, 5, 0};
    std::copy(std::begin(werte), std::end(werte), c->werte);
    c->auswahl[0] = 0;  // all three objects of class 5
    c->auswahl[1] = 1;  // none
    c->auswahl[2] = 2;  // the list
    // The first element is the count, so two object numbers need three ints. The numbers are
    // written in list order, 31 before 30.
    c->objekte[2] = static_cast<int *>(KVTCalloc("test", __LINE__, "null", 3, sizeof(int)));
    c->objekte[2][0] = 2;
    c->objekte[2][1] = 31;
    c->objekte[2][2] = 30;
    // Basis 0 means the rows name actions 1 and 4, while E2 with basis 1 names Lastfälle 101 and
    // 105.
    NchwTreeExtremierung *e1 = addExtremierung(c, 1, "E1", 0, {{1, 1, 1, 1, 1}, {4, 1, 1, 1, 0}});
    e1->regel = 4;
    addExtremierung(c, 2, "E2", 1, {{101, 1, 1, 1, 1}, {105, 1, 1, 1, 0}});
    addLkom(c, 1, "K1", {{101, 1.0, 1.35}, {104, 1.0, 1.0}});
    // Unlike the helpers for the other entries, nothing here raises a counter, yet the check's
    // header line must end with 1 rule.
    NchwTreeLkomRegel *r = New_Nchw_LkomRegel(c);
    r->nummer = 1;
    newCheck(2, &typ, 0);                                            // inactive
    newCheck(3, &typ);                                               // nothing to check
    addLkom(newCheck(4, &nichtlinear), 1, "K1", {{101, 1.0, 1.0}});  // nonlinear
    // The header holds number, type, 2 extremizations, 1 load collective, 5 parameters, the name
    // and 1 rule. Class 6 has no row because its selection is "none".
    const std::string c1 = " 1 211 2 1 5 " + NAME
                           + " 1 /\n /\n"
                             " 0 3 0 7 8 /\n"
                             "E1 273\nE2 512\nL1 256\nR1 0\n"
                             "    10 5 /\n    11 5 /\n    12 5 /\n    31 7 /\n    30 7 /\n";
    const std::string c4 = " 4 212 0 1 0 " + NAME + " 0 /\n /\n /\nL1 0\n";
    EXPECT_EQ(block(), "\n#NACHWEISE\n" + c1 + c4 + " 0 /\n");
    // The two switches select by the type's calculation mode: typ has mode 1 and nichtlinear mode
    // 2.
    EXPECT_EQ(block(1, 0), "\n#NACHWEISE\n" + c1 + " 0 /\n");
    EXPECT_EQ(block(0, 1), "\n#NACHWEISE\n" + c4 + " 0 /\n");

    // Without the extremization switch the extremizations neither count nor are written.
    Set_Nachweis_Extremierung_Mode(0);
    const std::string out = block(1, 0);
    // The search text runs from the header to R1 without a gap, so an E line before L1 would make
    // it fail. The object rows after it are not compared here.
    EXPECT_NE(out.find(" 1 211 0 1 5 " + NAME + " 1 /\n /\n 0 3 0 7 8 /\nL1 256\nR1 0\n"),
              std::string::npos)
        << out;
}

TEST_F(NchwCalcTest, ExtremizationsOnlyCountWithTheSwitch)
{
    typ.auswahlCount = 0;
    typ.optionCount = 0;
    addExtremierung(newCheck(1, &typ), 1, "E1", 1, {{102, 1, 1, 1, 1}});
    EXPECT_EQ(block(), "\n#NACHWEISE\n 1 211 1 0 0 " + NAME + " 0 /\n /\n /\nE1 0\n 0 /\n");
    // The check's only entry no longer counts, so the whole check drops out and just the closing 0
    // remains.
    Set_Nachweis_Extremierung_Mode(0);
    EXPECT_EQ(block(), "\n#NACHWEISE\n 0 /\n");
}

// The default writers' block read by the model: the same checks, types, rows and the integer
// parameters at the places of their option ids.
TEST_F(NchwCalcTest, ModelReadsTheBlock)
{
    LoadFixture lf;  // Lastfälle 101 .. 104 of the model
    // Replaces the five actions of SetUp, since the model has no Lastfall 105 that a row could
    // refer to.
    setupAktionen({{1, 1, 0, 0, 0}, {2, 2, 0, 3, 0}, {3, 2, 0, 1, 0}, {4, 99, 0, 4, 0}}, 0,
                  {101, 102, 103, 104});
    typ.auswahlCount = 0;
    NchwTreeNachweis *c = newCheck(3, &typ);
    const int werte[] = {1, 7, 8, 9, 3, 5, 0};
    std::copy(std::begin(werte), std::end(werte), c->werte);
    addExtremierung(c, 1, "E1", 1, {{101, 1.0, 1.0, 1.35, 1.0}, {102, 1.0, 0.7, 1.5, 0.0}});
    addLkom(c, 2, "K2", {{101, 1.0, 1.35}, {104, 1.0, 1.0}});
    FILE *f = std::tmpfile();
    ASSERT_EQ(Write_Nchw_Calc_Input_Default(f, 1, 1), 1);
    // The stream must be repositioned between writing and reading, and the reader has to start at
    // the top of the block.
    std::rewind(f);
    NachweisGruppe *checks = nullptr;
    ASSERT_EQ(Read_Nachweise(f, lf.group, &checks, nullptr, nullptr, nullptr, 0, 0, nullptr,
                             nullptr),
              1);
    std::fclose(f);
    ASSERT_EQ(Count_NachweisGruppe_Nachweise(checks), 1);
    const Nachweis *n = Get_NachweisGruppe_Nachweis(checks, 0);
    EXPECT_EQ(n->head.number, 3);
    EXPECT_EQ(Get_Nachweis_Typ(n), 211);
    const NachweisData *d = Get_Nachweis_Data(n);
    ASSERT_NE(d, nullptr);
    // Index i holds option id i + 1, so ints[3] is the 7 of id 4. These are the values of the
    // parameter line in the first test.
    const int ints[] = {0, 3, 0, 7, 8};  // option ids 1 .. 5
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(d->ints[i], ints[i]) << "id " << i + 1;
    ASSERT_EQ(Count_Nachweis_Extremierungen(n), 1);
    const Extremierung *e = Get_Nachweis_Extremierung(n, 0);
    ASSERT_EQ(Count_Extremierung_Zeilen(e), 2);
    // The file holds only the number 102; the reader must have turned it into the model's own load
    // case.
    EXPECT_EQ(Get_Extremierung_Zeile(e, 1)->target, lf.lc102);
    ASSERT_EQ(Count_Nachweis_Lastkollektive(n), 1);
    const Lastkollektiv *k = Get_Nachweis_Lastkollektiv(n, 0);
    EXPECT_EQ(k->head.number, 2);
    // Lastfall 104 belongs to the fourth action, the accidental one, and that marks the
    // collective.
    EXPECT_TRUE(k->head.type & EXTR_AUSSERGEWOEHNLICH);
    ASSERT_EQ(Count_Lastkollektiv_Zeilen(k), 2);
    EXPECT_EQ(Get_Lastkollektiv_Zeile(k, 1)->target, lf.lc104);
    Free_NachweisGruppe(checks);
}

} // namespace
