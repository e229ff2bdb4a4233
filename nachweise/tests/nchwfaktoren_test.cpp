// Standard factor rows (per Einwirkung and per Lastfall) and the choice of the four factor
// tables for a combination rule, limit state and combination type.
#include "nchwfixture.h"

#include "nachweise/nchwauswahl.h"
#include "nachweise/nchwfaktoren.h"
#include "nachweise/nchwtabellen.h"

#include "kvtlib/kvtmem.h"
#include "nad/nadset.h"
#include "platform/orvowin/message.h"

#include <QWidget>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The actions of the fixture: number, kind code, category index.
struct Aktion {
    // kategorie is a zero-based index into the psi tables, so it is one less than the category
    // number: wind stands in category 8 and reads entry 7. kind chooses the position in the
    // six-entry gamma tables.
    int nummer, kind, kategorie, schwingung;
};
// Tests name actions by nummer, but the load cases link to them by position in this array. The two
// part after number 7: number 8 is left out, so number 9 stands at index 7. Numbers 1 and 2 must
// stay the permanent action and the category A action, because the decision table reads its rows G
// and Q by them.
const Aktion AKTIONEN[] = {
    {1, 1, 0, 0},     // permanent
    {2, 2, 0, 0},     // variable, category A (Wohn- und Aufenthaltsräume)
    {3, 2, 7, 0},     // wind (category 8)
    {4, 3, 0, 0},     // liquid pressure
    {5, 4, 9, 1},     // restraint, category 10, fatigue switch on
    {6, 5, 0, 0},     // prestress
    {7, 6, 0, 0},     // kind code 6 (position 5)
    {9, 99, 0, 0},    // Sonderlast
    {10, 100, 0, 0},  // Erdbeben
    {11, 2, 11, 0},   // category index above 10: never a row
    {12, 2, 5, 0},    // variable, category 6 (psi 0 in the Eurocode tables)
};

// Gives each test one check of type 221 and a table of actions with one load case per action. The
// tests then vary the type, the selection and the global switches, and look at the factor rows
// that come back.
class NchwFaktorTest : public NchwTest {
protected:
    void SetUp() override
    {
        NchwTest::SetUp();
        const int n = static_cast<int>(std::size(AKTIONEN));
        Init_Nchw_Einwirkungen(n);
        Init_Nchw_LastfallGruppen(0);
        Init_Nchw_Lastfaelle(n);
        Init_Nchw_Imperfektionen(0);
        // Each load case gets the number 100 + nummer and refers to its action by index i, so load
        // case 109 belongs to action 9 at index 7. The rows per load case can therefore be checked
        // with the same numbers plus 100.
        for (int i = 0; i < n; ++i) {
            const Aktion &a = AKTIONEN[i];
            Add_Nchw_Einwirkung(a.nummer, nullptr, "E", a.kind, a.kategorie, a.schwingung, 0, 0);
            Add_Nchw_Lastfall(100 + a.nummer, nullptr, "LF", i, 0);
        }
        // Comes after both tables are filled, since the load cases point into the action table by
        // index.
        Link_Nchw_Tabellen();
        check = New_Nchw_Nachweis();
        // The check keeps a pointer to the fixture's typ, so a test that changes typ later changes
        // what the check sees without setting it again.
        check->typ = &typ;
        typ.nachweistyp = 221;
        typ.extrMask = 7;
        // These defaults are what Calc_Standard_Extremierung hands back as rule, limit state and
        // combination type when a test leaves them alone: 2, 1 and 2.
        typ.regelDefault = 2;
        typ.grenzDefault = 1;
        typ.kombiDefault = 2;
        // The annex parameters are shared by the whole process. Both switches are kept for
        // TearDown and set to 0, so that the expected psi values do not depend on what ran before.
        NadEc1Params *nad = getEc1Nad();
        savedSwitches[0] = nad->switch1;
        savedSwitches[1] = nad->switch2;
        nad->switch1 = nad->switch2 = 0;
    }
    void TearDown() override
    {
        // Puts the shared annex switches back, also after a test that left them at other values.
        getEc1Nad()->switch1 = savedSwitches[0];
        getEc1Nad()->switch2 = savedSwitches[1];
        Init_Nchw_Einwirkungen(0);
        Init_Nchw_Lastfaelle(0);
        NchwTest::TearDown();
    }
    // Selects exactly the actions (and their Lastfälle) with these numbers.
    static void select(const std::vector<int> &numbers)
    {
        // Writes the flag of every action, not just of the listed ones, so a selection from an
        // earlier step cannot linger. The load case 100 + nummer has to exist for each action, as
        // the result of the search is used without a check.
        for (int i = 0; i < Count_Nchw_Einwirkungen(); ++i) {
            NchwEinwirkung *e = Get_Nchw_Einwirkung(i);
            e->selected = std::find(numbers.begin(), numbers.end(), e->nummer) != numbers.end();
            Find_Nchw_Lastfall(100 + e->nummer)->selected = e->selected;
        }
    }
    // Collects the text of every message box shown (up to eight) and answers it.
    void collectMessages()
    {
        // Queues eight answers because the number of boxes is what the tests want to find out.
        // Answers that were not used stay queued, so callers run KVTScriptClear after the
        // calculation.
        for (int k = 0; k < 8; ++k)
            kvt::scriptAction([this](QWidget *box) {
                // The text is kept before the box is answered, in the order the boxes appear,
                // which lets a test compare both number and wording.
                messages.push_back(kvt::messageText(box).toStdString());
                return 1;
            });
    }
    // Gives every overridable table values that name it: table t holds t + 1 + k / 100.
    static void markTables()
    {
        // Overwrites the shared tables in place. Entry 5 of the table at index 3 becomes 4.05, for
        // example, so a value in a row tells both the table and the position it was taken from,
        // even where the real tables hold equal numbers.
        int n = 0;
        const NchwWerteTabelle *t = Nchw_Werte_Tabellen(&n);
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < t[i].count; ++k)
                t[i].values[k] = i + 1 + k / 100.0;
    }

    NchwTypDef typ = {};
    NchwTreeNachweis *check = nullptr;
    std::vector<std::string> messages;
    int savedSwitches[2] = {0, 0};
};

using Rows = std::unique_ptr<NchwFaktorzeile, void (*)(NchwFaktorzeile *)>;
// Takes over rows allocated by the library and releases them with KVTFree, the counterpart of
// their allocation. A null result is fine, since unique_ptr does not call its deleter for null,
// and assigning new rows frees the previous ones.
Rows owned(NchwFaktorzeile *rows)
{
    return Rows(rows, [](NchwFaktorzeile *r) { KVTFree("test", 0, "null", r); });
}

// The number is that of an action for rows per action and that of a load case for rows per load
// case. A null result means the row was dropped, which several tests expect.
const NchwFaktorzeile *rowOf(const NchwFaktorzeile *rows, int count, int nummer)
{
    for (int i = 0; i < count; ++i)
        if (rows[i].nummer == nummer)
            return &rows[i];
    return nullptr;
}

// ---- rows from given tables ------------------------------------------------------------------

TEST_F(NchwFaktorTest, KindCodesChooseGammaPositionsAndPsiComesFromTheCategory)
{
    // The values name their own place: the tens digit tells favourable (2) from unfavourable (1),
    // the units digit is the position. A gammaInf of 23 can only come from position 3 of the
    // favourable table.
    const double fav[6] = {20, 21, 22, 23, 24, 25};
    const double unf[6] = {10, 11, 12, 13, 14, 15};
    double lead[11], acc[11];
    for (int c = 0; c < 11; ++c) {
        // Lead and accompanying values differ by a factor of ten, so swapped tables would show.
        // Category index 7 gives 0.8 and 0.08.
        lead[c] = 0.1 * (c + 1);
        acc[c] = 0.01 * (c + 1);
    }
    // Ten actions are selected and nine rows are expected, because the action with category index
    // 11 lies outside the eleven psi entries 0 to 10.
    select({1, 2, 3, 4, 5, 6, 7, 9, 10, 11});
    int count = 0;
    Rows rows = owned(Calc_Standard_Extremierung_Faktoren(0, fav, unf, lead, acc, &count, 1));
    ASSERT_TRUE(rows);
    ASSERT_EQ(count, 9);  // number 11 has category index 11
    struct Expected {
        int nummer;
        double psiLead, psiAcc, sup, inf;
    };
    // Kinds 1 to 5 take gamma positions 0 to 4, while 6, 99 and 100 share position 5. Only
    // variable actions and the restraint read the psi tables here. For number 5 the lead value
    // lead[9] is 1.0 anyway, so it is psiAcc, acc[9] = 0.1, that shows the category is used.
    for (const Expected &e : {Expected{1, 1.0, 1.0, 10, 20}, Expected{2, 0.1, 0.01, 11, 21},
                              Expected{3, 0.8, 0.08, 11, 21}, Expected{4, 1.0, 1.0, 12, 22},
                              Expected{5, 1.0, 0.1, 13, 23}, Expected{6, 1.0, 1.0, 14, 24},
                              Expected{7, 1.0, 1.0, 15, 25}, Expected{9, 1.0, 1.0, 15, 25},
                              Expected{10, 1.0, 1.0, 15, 25}}) {
        const NchwFaktorzeile *r = rowOf(rows.get(), count, e.nummer);
        ASSERT_NE(r, nullptr) << e.nummer;
        EXPECT_DOUBLE_EQ(r->psiLead, e.psiLead) << e.nummer;
        EXPECT_DOUBLE_EQ(r->psiAcc, e.psiAcc) << e.nummer;
        EXPECT_DOUBLE_EQ(r->gammaSup, e.sup) << e.nummer;
        EXPECT_DOUBLE_EQ(r->gammaInf, e.inf) << e.nummer;
    }
    // The Lastfall rows carry the Lastfall numbers and their Einwirkung's factors.
    rows = owned(Calc_Standard_Extremierung_Faktoren(1, fav, unf, lead, acc, &count, 1));
    ASSERT_EQ(count, 9);
    // Load case 103 belongs to action 3, wind with category index 7, hence lead[7] = 0.8.
    EXPECT_DOUBLE_EQ(rowOf(rows.get(), count, 103)->psiLead, 0.8);
}

// The last argument 0 turns on the filter that the test above switches off with 1. Rows per action
// and rows per load case use different conditions on the gammas, so the same selection gives two
// rows one way and three the other.
TEST_F(NchwFaktorTest, FilteredRowsDropWhatCannotActEinwirkungenByTheUnfavourableGamma)
{
    // Position 2, used by liquid pressure, has favourable 1 and unfavourable 0. This is the pair
    // that separates the two filter conditions.
    const double fav[6] = {1, 0, 1, 0, 1, 0};
    const double unf[6] = {1.35, 1.5, 0, 1, 1, 0};
    // Entry 5 is 0 here and in acc, so action 12 can contribute neither as leading nor as
    // accompanying action and drops out for both kinds of rows.
    double lead[11] = {1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1};
    double acc[11] = {0.7, 0.7, 1, 0.7, 0.7, 0, 0.5, 0.6, 0.6, 1, 0.8};
    select({1, 2, 4, 12});
    int count = 0;
    Rows rows = owned(Calc_Standard_Extremierung_Faktoren(0, fav, unf, lead, acc, &count, 0));
    ASSERT_EQ(count, 2);
    // Read by index on purpose: the rows keep the order of the action table.
    EXPECT_EQ(rows.get()[0].nummer, 1);
    EXPECT_EQ(rows.get()[1].nummer, 2);  // 4: unfavourable gamma 0; 12: psi 0
    rows = owned(Calc_Standard_Extremierung_Faktoren(1, fav, unf, lead, acc, &count, 0));
    // Load cases 101, 102 and 104 remain.
    ASSERT_EQ(count, 3);
    EXPECT_NE(rowOf(rows.get(), count, 104), nullptr);  // favourable gamma 1 keeps it
    EXPECT_EQ(rowOf(rows.get(), count, 112), nullptr);
}

TEST_F(NchwFaktorTest, NoSelectionGivesNullAndLeavesTheCount)
{
    select({});
    // 77 is a marker that no calculation would give. It shows that the count is not written when
    // nothing is selected, so a caller has to test the returned pointer and not the count.
    int count = 77;
    const double g[6] = {1, 1, 1, 1, 1, 1};
    const double p[11] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(Calc_Standard_Extremierung_Faktoren(0, g, g, p, p, &count, 1), nullptr);
    EXPECT_EQ(Calc_Standard_Extremierung_Faktoren(1, g, g, p, p, &count, 1), nullptr);
    EXPECT_EQ(count, 77);
    EXPECT_EQ(Get_Nchw_Lastfall_Auswahl(check, &count, 1), nullptr);
    EXPECT_EQ(count, 77);
}

// ---- decision table of Calc_Faktorzeilen -------------------------------------------------------

struct Fall {
    const char *name;
    // regel holds bit values: 1 and 2 for the DIN and Eurocode cases, 4 for DIN 18800, 8 for
    // characteristic, 16 for DIN 1072. grenz is 1 or 2 for ultimate and serviceability limit
    // state, kombi 1, 2 or 4. paar picks among the DIN gamma pairs 0 to 2; 3 yields no rows.
    int regel, perLastfall, grenz, kombi, paar, nachweistyp, kombiDefault, snow;
    // Must begin with 1 and 2. A third entry, if present, is the accidental or seismic action, and
    // the loop checks it on its own.
    std::vector<int> selected;
    // The four tables expected (psi_lead, psi_acc, gamma_sup, gamma_inf); null: no rows.
    const double *psiLead, *psiAcc, *gammaSup, *gammaInf;
    std::vector<const char *> firstLines;  // first line of each message box
};

// Runs each case through Calc_Faktorzeilen and recognises the chosen tables by their marked
// values. Adding a case needs only a new entry in the list, with the boxes it shows.
TEST_F(NchwFaktorTest, CalcFaktorzeilenChoosesTheTablesOfTheSituation)
{
    // The cases hold pointers to the tables, not copies, so the comparisons below read the marks
    // and not the real factors.
    markTables();
    const Fall faelle[] = {
        {"DIN Tragfaehigkeit pair 1", 1, 0, 1, 1, 1, 221, 2, 0, {1, 2},
         DIN1045_psi_X, DIN1045_psi_0, DIN1045_gamma_sup1_linear_nor1,
         DIN1045_gamma_inf1_linear_nor1, {}},
        {"DIN one accidental", 1, 0, 1, 1, 1, 221, 2, 0, {1, 2, 9},
         DIN1045_psi_1, DIN1045_psi_2, DIN1045_gamma_sup1_linear_spe1,
         DIN1045_gamma_inf1_linear_spe1, {"Einwirkungen vom Typ \"Sonderlast\" bewirken"}},
        {"DIN seismic", 1, 1, 1, 1, 2, 221, 2, 0, {1, 2, 10},
         DIN1045_psi_2, DIN1045_psi_2, DIN1045_gamma_sup1_linear_spe2,
         DIN1045_gamma_inf1_linear_spe2, {"Einwirkungen vom Typ \"Erdbeben\" bewirken"}},
        {"DIN single partial factor", 1, 0, 1, 1, 0, 221, 1, 0, {1, 2},
         DIN1045_psi_mued, DIN1045_psi_mued, DIN1045_gamma_sup1_linear_mued,
         DIN1045_gamma_inf1_linear_mued, {}},
        {"DIN 71", 1, 0, 1, 1, 0, 71, 2, 0, {1, 2}, DIN1045_psi_1, DIN1045_psi_2,
         DIN1045_gamma_sup1_linear_spec, DIN1045_gamma_inf1_linear_spec, {}},
        {"DIN 82", 1, 0, 1, 1, 0, 82, 2, 0, {1, 2}, DIN1045_psi_2, DIN1045_psi_2,
         DIN1045_gamma_sup1_linear_spec, DIN1045_gamma_inf1_linear_spec, {}},
        {"DIN pair 3", 1, 0, 1, 1, 3, 221, 2, 0, {1, 2}, nullptr, nullptr, nullptr, nullptr, {}},
        {"DIN snow", 1, 0, 1, 1, 0, 221, 2, 1, {1, 2}, DIN1045_psi_X, DIN1045_psi_0snow,
         DIN1045_gamma_sup1_linear_norm, DIN1045_gamma_inf1_linear_norm, {}},
        {"DIN Gebrauch selten", 1, 0, 2, 1, 0, 221, 2, 0, {1, 2}, DIN1045_psi_X, DIN1045_psi_0,
         gamma_sup_gebrauch_allways, gamma_inf_gebrauch_allways, {}},
        {"DIN Gebrauch haeufig snow, accidental", 1, 0, 2, 2, 0, 221, 2, 1, {1, 2, 9},
         DIN1045_psi_1snow, DIN1045_psi_2snow, gamma_sup_gebrauch_allways,
         gamma_inf_gebrauch_allways, {"Sonderlasten werden beim"}},
        {"DIN Gebrauch quasi", 1, 0, 2, 4, 0, 221, 2, 0, {1, 2}, DIN1045_psi_2, DIN1045_psi_2,
         gamma_sup_gebrauch_allways, gamma_inf_gebrauch_allways, {}},
        {"DIN Gebrauch type 3", 1, 0, 2, 3, 0, 221, 2, 0, {1, 2}, nullptr, nullptr, nullptr,
         nullptr, {}},
        {"EC fatigue", 2, 0, 1, 1, 0, 43, 2, 0, {1, 2, 9}, Eurocode_psi_1, Eurocode_psi_2,
         Eurocode_gamma_sup_gebrauch, Eurocode_gamma_inf_gebrauch,
         {"Sonder- und Erdbebenlasten werden"}},
        {"EC accidental", 2, 1, 1, 1, 0, 221, 2, 0, {1, 2, 9}, Eurocode_psi_1, Eurocode_psi_2,
         Eurocode_gamma_sup1_spec, Eurocode_gamma_inf1_spec,
         {"Einwirkungen vom Typ \"Sonderlast\" bewirken"}},
        {"EC seismic", 2, 0, 1, 1, 0, 221, 2, 0, {1, 2, 10}, Eurocode_psi_erdbeben,
         Eurocode_psi_erdbeben, Eurocode_gamma_sup_erdbeben, Eurocode_gamma_inf_erdbeben,
         {"Einwirkungen vom Typ \"Erdbeben\" bewirken"}},
        {"EC fire 224", 2, 0, 1, 1, 0, 224, 2, 0, {1, 2}, Eurocode_psi_1, Eurocode_psi_2,
         Eurocode_gamma_sup1_spec, Eurocode_gamma_inf1_spec, {}},
        {"EC normal", 2, 0, 1, 1, 0, 221, 2, 0, {1, 2}, Eurocode_psi_X, Eurocode_psi_0,
         Eurocode_gamma_sup1_norm, Eurocode_gamma_inf1_norm, {}},
        {"EC Gebrauch selten", 2, 0, 2, 1, 0, 221, 2, 0, {1, 2}, Eurocode_psi_X, Eurocode_psi_0,
         Eurocode_gamma_sup_gebrauch, Eurocode_gamma_inf_gebrauch, {}},
        {"EC Gebrauch haeufig", 2, 0, 2, 2, 0, 221, 2, 0, {1, 2}, Eurocode_psi_1, Eurocode_psi_2,
         Eurocode_gamma_sup_gebrauch, Eurocode_gamma_inf_gebrauch, {}},
        {"EC Gebrauch quasi seismic", 2, 0, 2, 4, 0, 221, 2, 0, {1, 2, 10}, Eurocode_psi_2,
         Eurocode_psi_2, Eurocode_gamma_sup_gebrauch, Eurocode_gamma_inf_gebrauch,
         {"Sonder- und Erdbebenlasten werden"}},
        {"EC limit state 3", 2, 0, 3, 1, 0, 221, 2, 0, {1, 2}, nullptr, nullptr, nullptr,
         nullptr, {}},
        {"DIN 18800 normal", 4, 0, 1, 1, 0, 211, 2, 0, {1, 2}, DIN18800_psi_N, DIN18800_psi_H,
         DIN18800_gamma_sup1_norm, DIN18800_gamma_inf1_norm, {}},
        {"DIN 18800 accidental", 4, 0, 2, 1, 0, 211, 2, 0, {1, 2, 9}, DIN18800_psi_H,
         DIN18800_psi_H, DIN18800_gamma_sup1_spec, DIN18800_gamma_inf1_spec,
         {"Einwirkungen vom Typ \"Sonderlast\" bewirken"}},
        {"charakteristisch 1", 8, 0, 1, 1, 0, 1, 2, 0, {1, 2}, DIN1045_psi_X, DIN1045_psi_X,
         gamma_altenorm_NCHW001_sup, gamma_altenorm_allways_inf, {}},
        {"charakteristisch 2", 8, 0, 1, 1, 0, 2, 2, 0, {1, 2}, DIN1045_psi_X, DIN1045_psi_X,
         gamma_altenorm_NCHW002_sup, gamma_altenorm_allways_inf, {}},
        {"charakteristisch", 8, 0, 2, 1, 0, 221, 2, 0, {1, 2}, DIN1045_psi_X, DIN1045_psi_X,
         gamma_altenorm_allways_sup, gamma_altenorm_allways_inf, {}},
        {"DIN 1072", 16, 0, 1, 1, 0, 221, 2, 0, {1, 2}, nullptr, nullptr, nullptr, nullptr, {}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        typ.nachweistyp = f.nachweistyp;
        typ.kombiDefault = f.kombiDefault;
        // Set for each case, with 0 as well, so the snow variant of one case does not reach the
        // next.
        Set_Nachweis_Snow(f.snow);
        select(f.selected);
        messages.clear();
        collectMessages();
        // Starts at -1 so that the 0 expected for cases without rows proves that the function
        // wrote it. This differs from Calc_Standard_Extremierung_Faktoren, which leaves the count
        // alone.
        int count = -1;
        Rows rows = owned(Calc_Faktorzeilen(check, &count, f.regel, f.perLastfall, f.grenz,
                                            f.kombi, f.paar));
        // Drops the answers this case did not use; otherwise they would pile up from case to case.
        KVTScriptClear();
        // Has to stop the test on a mismatch, since the loop below uses the same index for both
        // lists.
        ASSERT_EQ(messages.size(), f.firstLines.size());
        for (size_t m = 0; m < messages.size(); ++m)
            EXPECT_EQ(messages[m].substr(0, messages[m].find('\n')), f.firstLines[m]);
        // A null psiLead stands for all four tables: the combination has no rule, and neither rows
        // nor a count may come back.
        if (!f.psiLead) {
            EXPECT_FALSE(rows);
            EXPECT_EQ(count, 0);
            continue;
        }
        ASSERT_TRUE(rows);
        ASSERT_EQ(count, static_cast<int>(f.selected.size()));
        // Rows per load case carry 100 + nummer. In the case "DIN seismic" the three rows are
        // therefore 101, 102 and 110.
        const int base = f.perLastfall ? 100 : 0;
        const NchwFaktorzeile *g = rowOf(rows.get(), count, base + 1);
        const NchwFaktorzeile *q = rowOf(rows.get(), count, base + 2);
        ASSERT_TRUE(g && q);
        // The permanent action keeps psi 1.0 although the tables hold marks, so its psi does not
        // come from them.
        EXPECT_DOUBLE_EQ(g->psiLead, 1.0);
        EXPECT_DOUBLE_EQ(g->psiAcc, 1.0);
        EXPECT_DOUBLE_EQ(g->gammaSup, f.gammaSup[0]);
        EXPECT_DOUBLE_EQ(g->gammaInf, f.gammaInf[0]);
        // Entry 0 is category A of action 2, while its gamma below sits at position 1 for variable
        // actions. The two indexes are independent.
        EXPECT_DOUBLE_EQ(q->psiLead, f.psiLead[0]);
        EXPECT_DOUBLE_EQ(q->psiAcc, f.psiAcc[0]);
        EXPECT_DOUBLE_EQ(q->gammaSup, f.gammaSup[1]);
        EXPECT_DOUBLE_EQ(q->gammaInf, f.gammaInf[1]);
        if (f.selected.size() > 2) {  // the accidental or seismic action: position 5
            const NchwFaktorzeile *x = rowOf(rows.get(), count, base + f.selected[2]);
            ASSERT_NE(x, nullptr);
            EXPECT_DOUBLE_EQ(x->gammaSup, f.gammaSup[5]);
            EXPECT_DOUBLE_EQ(x->gammaInf, f.gammaInf[5]);
        }
    }
}

TEST_F(NchwFaktorTest, SeveralAccidentalActionsAddTheCountBlock)
{
    collectMessages();
    select({1, 9, 10});
    // Turns the earthquake into a second accidental action, so that 9 and 10 together call for the
    // extra block about several of them.
    Find_Nchw_Einwirkung(10)->kind = 99;
    int count = 0;
    Rows rows = owned(Calc_Faktorzeilen(check, &count, 1, 0, 1, 1, 0));
    KVTScriptClear();
    // The warning about the number is appended to the message on the situation and does not open a
    // box of its own.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Einwirkungen vom Typ \"Sonderlast\" bewirken\n"
                           "eine \"au\xC3\x9F" "ergew\xC3\xB6hnliche Bemessungssituation\"!\n"
                           " \n------- WARNUNG: -------\nEs sind mehrere\nSonderlastf\xC3\xA4lle\n"
                           "ausgew\xC3\xA4hlt !?!\n-----------------------------");
    messages.clear();
    collectMessages();
    // The same selection under rule 2 gives a differently worded block, which speaks of actions
    // instead of load cases.
    rows = owned(Calc_Faktorzeilen(check, &count, 2, 0, 1, 1, 0));
    KVTScriptClear();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Es sind mehr als eine\nSonderlasteinwirkung"), std::string::npos);
    // Suppressed warnings: no box, the same rows.
    messages.clear();
    Set_Nchw_Warnungen_Unterdrueckt(1);
    rows = owned(Calc_Faktorzeilen(check, &count, 2, 0, 1, 1, 0));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(count, 3);
}

TEST_F(NchwFaktorTest, TheNorthGermanPlainTakesTheAccidentalSituation)
{
    markTables();
    // With this mode a selection of only permanent and variable actions is treated like one with
    // an accidental action: the box appears, and psi_1 and the accidental gammas replace the
    // normal tables.
    Set_Nchw_Tiefebene_Modus(1);
    select({1, 2});
    collectMessages();
    int count = 0;
    Rows rows = owned(Calc_Faktorzeilen(check, &count, 2, 0, 1, 1, 0));
    KVTScriptClear();
    ASSERT_EQ(messages.size(), 1u);
    // One line break means the block about several accidental actions is absent, as none is
    // selected.
    EXPECT_EQ(std::count(messages[0].begin(), messages[0].end(), '\n'), 1);  // W1, two lines
    ASSERT_EQ(count, 2);
    EXPECT_DOUBLE_EQ(rowOf(rows.get(), count, 2)->psiLead, Eurocode_psi_1[0]);
    EXPECT_DOUBLE_EQ(rowOf(rows.get(), count, 2)->gammaSup, Eurocode_gamma_sup1_spec[1]);
}

TEST_F(NchwFaktorTest, FatigueActionsGetPsiOneAndNoAnnexAdjustment)
{
    // Type 43 leads the Eurocode rule to the fatigue tables. Action 5 has its fatigue switch on
    // and gets psi 1.0 for both values, not those of its category; action 2 has it off and keeps
    // the values of category A.
    typ.nachweistyp = 43;
    select({2, 5});
    int count = 0;
    Rows rows = owned(Calc_Faktorzeilen(check, &count, 2, 0, 1, 1, 0));
    ASSERT_EQ(count, 2);
    const NchwFaktorzeile *zwang = rowOf(rows.get(), count, 5);
    EXPECT_DOUBLE_EQ(zwang->psiLead, 1.0);
    EXPECT_DOUBLE_EQ(zwang->psiAcc, 1.0);
    EXPECT_DOUBLE_EQ(zwang->gammaSup, 1.0);  // Eurocode_gamma_sup_gebrauch at Zwang
    EXPECT_DOUBLE_EQ(zwang->gammaInf, 0.0);
    const NchwFaktorzeile *q = rowOf(rows.get(), count, 2);
    EXPECT_DOUBLE_EQ(q->psiLead, 0.5);  // Eurocode psi_1, category A
    EXPECT_DOUBLE_EQ(q->psiAcc, 0.3);   // Eurocode psi_2
}

TEST_F(NchwFaktorTest, TheAnnexSwitchesMakeTheAccompanyingPsiLead)
{
    // Type 224 takes psi_1 as leading and psi_2 as accompanying value, which makes the exchange
    // visible. In each group only the value 2 brings it about: switch 1 acts on category A, switch
    // 2 on wind.
    typ.nachweistyp = 224;
    select({1, 2, 3, 5});
    for (int s1 : {2, 1}) {
        for (int s2 : {2, 0}) {
            getEc1Nad()->switch1 = s1;
            getEc1Nad()->switch2 = s2;
            int count = 0;
            Rows rows = owned(Calc_Faktorzeilen(check, &count, 2, 0, 1, 1, 0));
            // All four rows stay in each combination, also when the leading value of wind becomes
            // 0.0.
            ASSERT_EQ(count, 4);
            // Category A (index 0): psi_1 0.5 leads unless switch 1 is 2, then psi_2 0.3.
            EXPECT_DOUBLE_EQ(rowOf(rows.get(), count, 2)->psiLead, s1 == 2 ? 0.3 : 0.5);
            // Wind (index 7): psi_1 0.2, psi_2 0; the third value decides.
            EXPECT_DOUBLE_EQ(rowOf(rows.get(), count, 3)->psiLead, s2 == 2 ? 0.0 : 0.2);
            // Zwang of category 10 (index 9): 1.0 and 1.0 either way; permanent untouched.
            EXPECT_DOUBLE_EQ(rowOf(rows.get(), count, 1)->psiLead, 1.0);
        }
    }
}

// ---- standard extremization ----------------------------------------------------------------

TEST_F(NchwFaktorTest, HandCheckAgainstEN1990TablesA1)
{
    // EN 1990 Table A1.2(B): gamma_G,sup 1.35, gamma_G,inf 1.00, gamma_Q 1.5 (0 favourable);
    // Table A1.1: psi_0 = 0.7 for category A.
    int count = 0, r = 0, b = -1, l = 0, k = 0;
    Rows rows = owned(Calc_Standard_Extremierung(check, &count, &r, &b, &l, &k));
    ASSERT_TRUE(rows);
    // Rule, limit state and combination type are the defaults of the type. The variables start
    // with other values, so each check proves that its result was written.
    EXPECT_EQ(r, 2);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(l, 1);
    EXPECT_EQ(k, 2);
    const NchwFaktorzeile *g = rowOf(rows.get(), count, 1);
    const NchwFaktorzeile *q = rowOf(rows.get(), count, 2);
    ASSERT_TRUE(g && q);
    EXPECT_DOUBLE_EQ(g->psiLead, 1.0);
    EXPECT_DOUBLE_EQ(g->psiAcc, 1.0);
    EXPECT_DOUBLE_EQ(g->gammaSup, 1.35);
    EXPECT_DOUBLE_EQ(g->gammaInf, 1.0);
    EXPECT_DOUBLE_EQ(q->psiLead, 1.0);
    EXPECT_DOUBLE_EQ(q->psiAcc, 0.7);
    EXPECT_DOUBLE_EQ(q->gammaSup, 1.5);
    EXPECT_DOUBLE_EQ(q->gammaInf, 0.0);
    // Every Einwirkung of kind below 99 is selected; accidental and seismic are not.
    EXPECT_EQ(Find_Nchw_Einwirkung(9)->selected, 0);
    // No selection was made beforehand: the calculation sets the flags itself from the kinds, and
    // a selection made earlier would be replaced.
    EXPECT_EQ(Find_Nchw_Einwirkung(10)->selected, 0);
    EXPECT_EQ(Find_Nchw_Einwirkung(4)->selected, 1);
    ASSERT_NE(rowOf(rows.get(), count, 4), nullptr);  // liquid pressure
    EXPECT_DOUBLE_EQ(rowOf(rows.get(), count, 4)->gammaSup, 1.35);
    EXPECT_EQ(rowOf(rows.get(), count, 9), nullptr);
}

TEST_F(NchwFaktorTest, StandardExtremizationFollowsTheTypeAndTheSettings)
{
    // Starts at 5 to show that the refusal below sets the count to 0.
    int count = 5, r = 0, b = 0, l = 0, k = 0;
    // The type no longer covers the present calculation mode, so no rows are made until the mode
    // is changed to 1 a few lines down.
    typ.extrMask = 2;  // only Platte
    EXPECT_EQ(Calc_Standard_Extremierung(check, &count, &r, &b, &l, &k), nullptr);
    EXPECT_EQ(count, 0);
    Set_Nchw_Rechenmodus(1);
    Rows rows = owned(Calc_Standard_Extremierung(check, &count, &r, &b, &l, &k));
    EXPECT_TRUE(rows);

    // Eurocode Tragfähigkeit for type 224: psi_1 / psi_2 and the accidental gammas; the
    // category-6 action (psi 0 and 0) is dropped.
    typ.nachweistyp = 224;
    rows = owned(Calc_Standard_Extremierung(check, &count, &r, &b, &l, &k));
    ASSERT_TRUE(rows);
    EXPECT_EQ(rowOf(rows.get(), count, 12), nullptr);
    EXPECT_DOUBLE_EQ(rowOf(rows.get(), count, 2)->psiLead, 0.5);
    EXPECT_DOUBLE_EQ(rowOf(rows.get(), count, 2)->gammaSup, 1.0);
    EXPECT_DOUBLE_EQ(rowOf(rows.get(), count, 1)->gammaSup, 1.0);

    // DIN 1055-100: the global partial-factor variant chooses the gamma pair.
    typ.nachweistyp = 221;
    typ.regelDefault = 1;
    // kombiDefault is still 2 from SetUp. With 1, the DIN rule would take the tables of the single
    // partial factor, as the decision table shows, and the variant could not be read from the
    // permanent action's gamma.
    for (auto [variant, sup] : {std::pair{1, 1.35}, std::pair{2, 1.1}, std::pair{3, 1.05}}) {
        Set_Nachweis_GammaG_Variante(variant);
        rows = owned(Calc_Standard_Extremierung(check, &count, &r, &b, &l, &k));
        ASSERT_TRUE(rows);
        EXPECT_DOUBLE_EQ(rowOf(rows.get(), count, 1)->gammaSup, sup) << variant;
    }

    // "charakteristisch" selects every action.
    typ.regelDefault = 8;
    // Unlike the Eurocode run in the test above, kinds 99 and 100 are selected too and get rows.
    rows = owned(Calc_Standard_Extremierung(check, &count, &r, &b, &l, &k));
    EXPECT_EQ(r, 8);
    EXPECT_EQ(Find_Nchw_Einwirkung(9)->selected, 1);
    EXPECT_EQ(Find_Nchw_Einwirkung(10)->selected, 1);
    EXPECT_NE(rowOf(rows.get(), count, 10), nullptr);

    // Gebrauchstauglichkeit with a type bit outside 1, 2, 4: no rows.
    typ.regelDefault = 2;
    typ.grenzDefault = 2;
    typ.kombiDefault = 3;
    EXPECT_EQ(Calc_Standard_Extremierung(check, &count, &r, &b, &l, &k), nullptr);
}

TEST_F(NchwFaktorTest, PsiTwoOfSingleActions)
{
    Set_Nachweis_Snow(1);
    // A free-standing action outside the tables: these functions need only its kind and category.
    NchwEinwirkung e = {};
    e.kind = 2;
    e.kategorie = 6;  // snow
    // The snow switch changes the DIN value; the Eurocode value on the next line stays 0.0 with
    // the switch on.
    EXPECT_DOUBLE_EQ(Get_Einwirkung_Psi2_DIN(&e), 0.2);  // psi2 snow variant
    EXPECT_DOUBLE_EQ(Get_Einwirkung_Psi2_EC(&e), 0.0);
    EXPECT_DOUBLE_EQ(Get_Einwirkung_Psi1_EC(&e), 0.2);
    e.kind = 4;
    EXPECT_DOUBLE_EQ(Get_Einwirkung_Psi2_EC(&e), 1.0);  // restraint up to category 8
    e.kategorie = 8;
    // Index 8 is category 9, the first beyond the fixed 1.0 for restraint, so here the value comes
    // from the psi table.
    EXPECT_DOUBLE_EQ(Get_Einwirkung_Psi2_EC(&e), 0.0);
    e.kind = 1;
    EXPECT_DOUBLE_EQ(Get_Einwirkung_Psi2_EC(&e), 1.0);
    // A null action counts as one without reduction.
    EXPECT_DOUBLE_EQ(Get_Einwirkung_Psi2_DIN(nullptr), 1.0);
    e.kind = 2;
    e.kategorie = 11;
    // An index beyond the table gives 1.0 here, whereas the row functions leave out such an action
    // altogether.
    EXPECT_DOUBLE_EQ(Get_Einwirkung_Psi2_EC(&e), 1.0);
}

} // namespace
