// Factors of bridge load cases: the built-in set by check type and kind, the dispatch by design
// situation and options, the notes around the rule tables, the annex rules (default and a
// synthetic record that shows every index), the user factor table and the note on main lanes.
#include "nchwfixture.h"

#include "nachweise/nchwauswahl.h"
#include "nachweise/nchwbruecke.h"
#include "nachweise/nchwdienste.h"
#include "nachweise/nchwfaktorliste.h"
#include "nachweise/nchwtabellen.h"
#include "nachweise/nchwudef.h"

#include "kvtlib/kvtmem.h"
#include "mutools/viewarea.h"
#include "nad/nadset.h"
#include "orvoextr/einwirkung/einwtree.h"
#include "orvoextr/einwirkung/chkexchange.h"
#include "orvoextr/einwirkung/lastschema.h"

#include <array>
#include <map>

namespace {

using F4 = std::array<double, 4>;

NadEc0Params ec0Test;
NadEc0Params *ec0TestQuelle(void) { return &ec0Test; }
NadEc0Params *keinEc0(void) { return nullptr; }

class NchwBrueckeTest : public NchwEinwTest {
protected:
    void SetUp() override
    {
        NchwEinwTest::SetUp();
        BrueckenFaktoren d = Default_Brueckenfaktoren();
        Set_Brueckenfaktoren(&d);
        savedEc2 = *getEc2Nad();
        initEc0Nad(&ec0Test);
        Set_Bruecken_Ec0_Quelle(ec0TestQuelle);
    }
    void TearDown() override
    {
        application(114);
        Set_Bemessungssituation(-1);
        Set_CurOb_Component(nullptr);
        Set_CurOb_Privat_Datapath(dir.path().c_str());
        Set_Bruecken_Ec0_Quelle(nullptr);
        *getEc2Nad() = savedEc2;
        BrueckenFaktoren d = Default_Brueckenfaktoren();
        Set_Brueckenfaktoren(&d);
        NchwEinwTest::TearDown();
    }
    // The current object of an application number.
    void application(int number)
    {
        write("app.kvt", "APPLICATION " + std::to_string(number) + "\n");
        Set_CurOb_Component((dir.path() + "/app").c_str());
        Set_CurOb_Privat_Datapath(dir.path().c_str());
    }
    void bridgeKind(int kind)
    {
        BrueckenFaktoren s = *Get_Brueckenfaktoren();
        s.brueckenArt = kind;
        Set_Brueckenfaktoren(&s);
    }
    // A bridge folder of the kind code in the actions editor (under one action "Brücke").
    EinwTreeLastfallGruppe *folder(int kind)
    {
        if (!action) {
            action = New_EinwTree_Einwirkung();
            action->nummer = 1;
            action->art = 2;
            std::snprintf(action->name, sizeof action->name, "%-24s", "Br\x81" "cke");
        }
        EinwTreeLastfallGruppe *g = New_EinwTree_LastfallGruppe();
        g->typ = EINW_ORDNER_BRUECKE;
        g->brueckenTyp = kind - 101;
        g->einwirkung = action;
        std::snprintf(g->name, sizeof g->name, "%-31s", "Ordner");
        return g;
    }
    // count load cases in a new folder of the kind (numbered from nummer on).
    EinwTreeLastfallGruppe *loadCases(int kind, int count, int nummer)
    {
        EinwTreeLastfallGruppe *g = folder(kind);
        for (int i = 0; i < count; ++i) {
            EinwTreeLastfall *l = New_EinwTree_Lastfall();
            l->nummer = nummer + i;
            l->einwirkung = action;
            l->gruppe = g;
            l->bilder = 1;
            std::snprintf(l->name, sizeof l->name, "%-24s", ("LF " + std::to_string(kind)).c_str());
        }
        return g;
    }
    static F4 f(int typ, int kind, const int *options = nullptr)
    {
        F4 r = {-7, -7, -7, -7};
        Get_Kombinationsfaktoren(typ, kind, options, &r[0], &r[1], &r[2], &r[3]);
        return r;
    }
    static void expectNear(const F4 &got, const F4 &want, const std::string &what)
    {
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(got[i], want[i], 1e-9) << what << " factor " << i + 1;
    }

    NadEc2Params savedEc2{};
    EinwTreeEinwirkung *action = nullptr;
};

std::string name(int typ, int kind, const char *bridge = "road")
{
    return "type " + std::to_string(typ) + " kind " + std::to_string(kind) + " " + bridge;
}

TEST_F(NchwBrueckeTest, BuiltInSetByCheckTypeAndKind)
{
    struct Case {
        int bridge, typ, kind;
        F4 want;
    } cases[] = {
        {0, 1, 105, {1, 1, 0.9, 0.9}},       // prestress, fixed 0.9
        {0, 1, 108, {1, 1, 0.4, 0}},
        {0, 331, 101, {1, 1, 1.35, 1.0}},    // self weight gamma_G
        {0, 331, 107, {1, 1, 0.4, 0}},       // settlement 1.0 x fS 0.4
        {0, 331, 112, {1, 0.3, 1.5, 0}},     // wind psi0 0.3
        {0, 331, 110, {1, 0.8, 0.81, 0}},    // temperature 1.35 x fT 0.6
        {0, 331, 113, {1, 0.4, 1.5, 0}},     // distributed traffic psi0 0.4
        {0, 331, 118, {1, 0.75, 1.5, 0}},    // tandem psi0 0.75
        {0, 331, 114, {1, 0.4, 0.75, 0}},    // footway on a road bridge: 0.5 x 1.5
        {1, 331, 114, {1, 0.4, 1.5, 0}},
        {1, 331, 113, {0, 0, 0, 0}},         // no road traffic on footbridges
        {2, 331, 123, {1, 0.8, 1.45, 0}},    // UIC71 gamma 1.45
        {0, 331, 50, {0, 0, 1.5, 1}},        // other kinds
        {0, 331, 128, {0, 0, 1.5, 1}},
        {0, 332, 118, {0.75, 0.2, 1.0, 0}},
        {0, 333, 119, {1, 1, 1, 1}},
        {0, 62, 106, {1, 1, 1.1, 0.9}},      // built-in scatter of post-tensioning
        {0, 64, 112, {0.6, 0.5, 1, 0}},
        {0, 301, 101, {1, 1, 1.75, 1}},
        {0, 301, 110, {1, 1, 0.6, 0}},       // fT alone
        {0, 999, 107, {1, 1, 1, 0}},
        {0, 321, 115, {0, 0, 0, 0}},         // a kind the rule lists with nothing
        {0, 20, 118, {1, 1, 1, 0}},          // outside the dispatch
    };
    for (const Case &c : cases) {
        bridgeKind(c.bridge);
        expectNear(f(c.typ, c.kind), c.want, name(c.typ, c.kind, c.bridge == 0   ? "road"
                                                                  : c.bridge == 1 ? "foot"
                                                                                  : "rail"));
    }
    bridgeKind(0);
    for (int kind : {0, 1, 101, 107, 118, 127, 200})
        expectNear(f(221, kind), {1, 1, 1, 0}, name(221, kind));

    // Probable settlement drops out once a possible settlement is given, in the rules with gamma
    // settlement; rule 1 keeps it.
    loadCases(108, 1, 1);
    expectNear(f(331, 107), {0, 0, 0, 0}, "331 Sw with Sm");
    expectNear(f(531, 107), {0, 0, 0, 0}, "531 Sw with Sm");
    expectNear(f(1, 107), {1, 1, 1, 1}, "1 Sw with Sm");
}

TEST_F(NchwBrueckeTest, TrackFactorOfTheLoadedTracksStaysInTheBuiltInSet)
{
    bridgeKind(2);
    EXPECT_NEAR(f(62, 123)[0], 0.8, 1e-12) << "no track count: the stored psi1";
    EinwTreeLastfallGruppe *tracks = loadCases(122, 2, 1);
    EXPECT_NEAR(f(62, 123)[0], 0.7, 1e-12);
    loadCases(122, 2, 3);
    EXPECT_NEAR(f(62, 123)[0], 0.6, 1e-12);
    EXPECT_NEAR(Get_Brueckenfaktoren()->psi[2][1][6], 0.6, 1e-12) << "column 7 as well";
    Free_Einw_Tree();
    action = nullptr;
    (void)tracks;
    EXPECT_NEAR(f(62, 123)[0], 0.6, 1e-12) << "kept after the tracks are gone";
    // On a road bridge the railway rows are left alone.
    BrueckenFaktoren d = Default_Brueckenfaktoren();
    Set_Brueckenfaktoren(&d);
    loadCases(122, 2, 1);
    f(62, 123);
    EXPECT_NEAR(Get_Brueckenfaktoren()->psi[2][1][0], 0.8, 1e-12);
}

TEST_F(NchwBrueckeTest, DesignSituationSwitchesTypes61And91)
{
    const int kinds[] = {50, 101, 104, 105, 107, 110, 112, 113, 114, 118, 119, 120, 121, 123};
    auto same = [&](int typ, int as) {
        for (int k : kinds)
            expectNear(f(typ, k), f(as, k), name(typ, k) + " as " + std::to_string(as));
    };
    same(61, 331);
    same(91, 531);
    application(106);
    Set_Bemessungssituation(2);
    same(61, 331);
    application(114);
    Set_Bemessungssituation(2);
    same(61, 333);
    same(91, 533);
    expectNear(f(61, 110), {0.5, 0.5, 0.6, 0}, "61 seismic temperature");
    Set_Bemessungssituation(1);
    same(61, 332);
    same(91, 532);
    application(115);
    Set_Bemessungssituation(0);
    same(61, 331);
}

TEST_F(NchwBrueckeTest, OptionsChooseTheRules)
{
    struct Case {
        int typ, option1, regel;
    } cases[] = {{371, 2, 34}, {371, 1, 8},  {372, 2, 35}, {372, 0, 5},  {373, 2, 36},
                 {373, 3, 9},  {571, 1, 37}, {571, 2, 38}, {571, 3, 29}, {571, 4, 39},
                 {571, 5, -1}, {571, 0, -1}, {572, 1, 40}, {572, 2, 41}, {572, 3, 42},
                 {572, 4, 29}, {572, 5, 43}, {572, 6, -1}, {94, 0, 29},  {221, 0, 0}};
    for (const Case &c : cases) {
        const int options[4] = {c.option1, 0, 0, 0};
        EXPECT_EQ(Bruecken_Regel(c.typ, options), c.regel) << c.typ << " option " << c.option1;
    }
    EXPECT_EQ(Bruecken_Regel(371, nullptr), 8) << "no options: all 0";
    // Vn with the fixed 1.1 / 0.95 of rule 35 against rule 5's built-in scatter.
    const int zwei[4] = {2, 0, 0, 0};
    expectNear(f(372, 106, zwei), {1, 1, 1.1, 0.95}, "372 option 2");
    expectNear(f(372, 106), {1, 1, 1.1, 0.9}, "372 option 0");
    // 571 with an option that names no rule leaves the caller's values.
    const int fuenf[4] = {5, 0, 0, 0};
    expectNear(f(571, 101, fuenf), {-7, -7, -7, -7}, "571 option 5");
}

TEST_F(NchwBrueckeTest, NotesAroundTheTables)
{
    // LM3 under the concrete crack checks by option 4; type 63 always 1.0.
    for (int o4 : {0, 1, 2, 3}) {
        const int options[4] = {0, 0, 0, o4};
        const double want = o4 == 1 ? 1.4 : o4 == 2 ? 1.75 : 1.0;
        expectNear(f(343, 121, options), {1, 1, want, 0}, "343 option 4 " + std::to_string(o4));
        expectNear(f(543, 121, options), {1, 1, want, 0}, "543 option 4 " + std::to_string(o4));
        expectNear(f(63, 121, options), {1, 1, 1.0, 0}, "63 option 4 " + std::to_string(o4));
    }
    // Footbridges carry nothing under rules 6 and 28.
    bridgeKind(1);
    for (int typ : {63, 93})
        for (int kind = 99; kind <= 128; ++kind)
            expectNear(f(typ, kind), {0, 0, 0, 0}, name(typ, kind, "foot"));
    bridgeKind(0);
    expectNear(f(93, 101), {1, 1, 1, 1}, "93 road");

    // German rules of the concrete record: full traffic loads in rule 33.
    struct Case {
        int bridge, kind;
        double national, german;
    } cases[] = {{0, 113, 0.3, 1.0}, {0, 118, 0.7, 1.0}, {0, 114, 0.15, 0.5},
                 {1, 114, 0.3, 1.0}, {2, 114, 0.3, 1.0}, {2, 123, 1.0, 1.0}};
    for (const Case &c : cases) {
        bridgeKind(c.bridge);
        getEc2Nad()->nationalRules = 0;
        EXPECT_NEAR(f(542, c.kind)[2], c.national, 1e-12) << name(542, c.kind);
        getEc2Nad()->nationalRules = 1;
        EXPECT_NEAR(f(542, c.kind)[2], c.german, 1e-12) << name(542, c.kind) << " German";
    }
    bridgeKind(1);
    expectNear(f(542, 113), {0, 0, 0, 0}, "no road traffic on a footbridge, German rules");
}

TEST_F(NchwBrueckeTest, AnnexRulesWithTheAnnexDefaults)
{
    // EN 1990 Tables A2.1 and A2.4(B): temperature psi0 0.6 with gamma 1.5 x fT 0.6; permanent
    // 1.35 / 1.0; distributed traffic psi0 0.4, tandem 0.75 with gamma_Q 1.35 of road traffic.
    expectNear(f(531, 110), {1, 0.6, 0.9, 0}, "531 Tg");
    expectNear(f(531, 101), {1, 1, 1.35, 1.0}, "531 G1");
    expectNear(f(531, 113), {1, 0.4, 1.35, 0}, "531 Rf");
    expectNear(f(531, 118), {1, 0.75, 1.35, 0}, "531 Td");
    expectNear(f(532, 118), {0.75, 0, 1.0, 0}, "532 Td: psi1, psi2 of TS");
    expectNear(f(531, 114), {1, 0.4, 1.35, 0}, "531 Gw: FW psi0, pedestrian gamma_Q");
    bridgeKind(2);
    expectNear(f(531, 123), {1, 0.8, 1.45, 0}, "531 UIC: LM71 psi0, rail gamma_Q");
    bridgeKind(0);
    // No annex record: the annex rules give nothing, the built-in ones are untouched.
    Set_Bruecken_Ec0_Quelle(keinEc0);
    expectNear(f(531, 101), {0, 0, 0, 0}, "531 without annex");
    expectNear(f(542, 101), {0, 0, 0, 0}, "542 without annex");
    expectNear(f(331, 101), {1, 1, 1.35, 1.0}, "331 without annex");
}

TEST_F(NchwBrueckeTest, AnnexIndexesWithASyntheticRecord)
{
    for (int i = 1; i <= 383; ++i)
        *ec0Value(&ec0Test, i) = i / 1000.0;
    getEc2Nad()->prestressRSup[1] = 1.2;
    getEc2Nad()->prestressRInf[1] = 0.8;
    struct Case {
        int bridge, typ, kind;
        F4 want;
    } cases[] = {
        {0, 531, 101, {1, 1, 0.105, 0.106}},        // G persistent
        {0, 532, 120, {1, 1, 0.161, 0.162}},        // AK accidental
        {0, 533, 119, {1, 1, 0.193, 0.194}},        // AE earthquake
        {0, 92, 112, {0.250, 0.251, 0.215, 0.216}},  // road wind psi1, psi2; Q serviceability
        {1, 531, 110, {1, 0.279, 0.0774, 0.078}},   // foot Tk psi0; T x fT
        {2, 531, 114, {1, 0.306, 0.125, 0.126}},    // walkways psi0; Q
        {0, 531, 112, {1, 0.249, 0.125, 0.126}},    // road wind psi0
        {0, 531, 107, {1, 1, 0.113 * 0.4, 0.114 * 0.4}},  // S1 x fS
        {0, 531, 118, {1, 0.225, 0.117, 0.118}},    // TS psi0; QS
        {0, 531, 114, {1, 0.231, 0.119, 0.120}},    // FW psi0; QF
        {2, 531, 124, {1, 0.291, 0.121, 0.122}},    // SW/0 psi0; QE1
        {2, 92, 110, {0.373, 0.374, 0.219, 0.220}},  // rail Tk psi1, psi2; T
        {0, 92, 106, {1, 1, 0.197 * 1.2, 0.198 * 0.8}},  // starred: scatter of the concrete record
        {0, 62, 106, {1, 1, 1.1, 0.9}},             // rule 5 keeps the built-in scatter
    };
    for (const Case &c : cases) {
        bridgeKind(c.bridge);
        expectNear(f(c.typ, c.kind), c.want, name(c.typ, c.kind, c.bridge ? "other" : "road"));
    }
    // Railway traffic psi1 under rule 27 by the number of loaded tracks.
    bridgeKind(2);
    expectNear(f(92, 123), {0.383, 0.290, 0.211, 0.212}, "no track");
    loadCases(122, 1, 1);
    EXPECT_NEAR(f(92, 123)[0], 0.381, 1e-12);
    loadCases(122, 1, 2);
    EXPECT_NEAR(f(92, 125)[0], 0.382, 1e-12);
    loadCases(122, 2, 3);
    EXPECT_NEAR(f(572, 124, std::array<int, 4>{2, 0, 0, 0}.data())[0], 0.383, 1e-12);
}

TEST_F(NchwBrueckeTest, CallersPassTheCheckTypeAndItsOptions)
{
    // The check editor's tables: G1 and an LM3 vehicle in bridge folders.
    Init_Nchw_Einwirkungen(1);
    Add_Nchw_Einwirkung(1, nullptr, "Br\x81" "cke", 2, 0, 0, 0, 0);
    Init_Nchw_LastfallGruppen(2);
    Add_Nchw_LastfallGruppe(nullptr, "Eigengewicht G1", 0, -1, 101, 0);
    Add_Nchw_LastfallGruppe(nullptr, "Fahrzeug LM3", 0, -1, 121, 1);
    Init_Nchw_Lastfaelle(2);
    Add_Nchw_Lastfall(1, nullptr, "G1", 0, -1);
    Add_Nchw_Lastfall(2, nullptr, "LM3", 0, -2);
    Link_Nchw_Tabellen();
    NchwTypDef t = {};
    t.nachweistyp = 331;
    t.regelDefault = 2;  // a rule bit, not a check type
    NchwTreeNachweis *check = fixtureCheck(&t, 1);
    Find_Nchw_Lastfall(1)->selected = 1;
    int count = 0;
    NchwFaktorzeile *rows = Get_Nchw_Lastfall_Auswahl(check, &count, 1);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(rows[0].nummer, 1);
    expectNear({rows[0].psiLead, rows[0].psiAcc, rows[0].gammaSup, rows[0].gammaInf},
               {1, 1, 1.35, 1.0}, "331 G1 through the selection");
    KVTFree("t", 0, "rows", rows);

    // Option 4 of the check reaches the rules from both callers.
    t.nachweistyp = 343;
    check->werte[3] = 2;
    Find_Nchw_Lastfall(1)->selected = 0;
    Find_Nchw_Lastfall(2)->selected = 1;
    rows = Get_Nchw_Lastfall_Auswahl(check, &count, 1);
    ASSERT_NE(rows, nullptr);
    EXPECT_NEAR(rows[0].gammaSup, 1.75, 1e-12);
    KVTFree("t", 0, "rows", rows);
    Set_Udef_Lkom_Check(check);
    NchwTreeLastkollektivZeile *z = Calc_Lkom_Zeilen_Kombifaktoren(&t, &count, 0);
    Set_Udef_Lkom_Check(nullptr);
    ASSERT_NE(z, nullptr);
    ASSERT_EQ(count, 1);
    EXPECT_NEAR(z[0].faktor2, 1.75, 1e-12);
    KVTFree("t", 0, "rows", z);
}

TEST_F(NchwBrueckeTest, RoadBridgeTemplateInTheLoadCaseSelection)
{
    // The actions of the road-bridge template as the check editor's tables; every load case
    // selected, the selection without accidental and seismic ones.
    Create_Lastschema_Strassenbruecke_EC();
    ASSERT_GT(Build_Nchw_Tabellen(0), 0);
    int bridgeCases = 0;
    for (int i = 0; i < Count_Nchw_Lastfaelle(); ++i) {
        NchwLastfall *lf = Get_Nchw_Lastfall(i);
        lf->selected = 1;
        bridgeCases += lf->gruppe && lf->gruppe->typ > 100 &&
                       Get_Bemessungssituation_Of_Typ(lf->gruppe->typ) == 0;
    }
    ASSERT_GT(bridgeCases, 10);
    NchwTypDef t = {};
    t.nachweistyp = 221;  // timber check: no bridge rules
    NchwTreeNachweis *check = fixtureCheck(&t, 1);
    int count = 0;
    NchwFaktorzeile *rows = Get_Nchw_Lastfall_Auswahl(check, &count, 0);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(count, bridgeCases);
    for (int i = 0; i < count; ++i)
        expectNear({rows[i].psiLead, rows[i].psiAcc, rows[i].gammaSup, rows[i].gammaInf},
                   {1, 1, 1, 0}, "row " + std::to_string(i));
    KVTFree("t", 0, "rows", rows);

    // Under the built-in road rule the self weight of the main girders takes gamma_G.
    t.nachweistyp = 331;
    for (int i = 0; i < Count_Nchw_Lastfaelle(); ++i)
        Get_Nchw_Lastfall(i)->selected = 1;
    rows = Get_Nchw_Lastfall_Auswahl(check, &count, 0);
    ASSERT_NE(rows, nullptr);
    bool g1 = false;
    for (int i = 0; i < count; ++i) {
        const NchwLastfall *lf = Find_Nchw_Lastfall(rows[i].nummer);
        if (lf && lf->gruppe && lf->gruppe->typ == 101) {
            g1 = true;
            expectNear({rows[i].psiLead, rows[i].psiAcc, rows[i].gammaSup, rows[i].gammaInf},
                       {1, 1, 1.35, 1.0}, "G1 under 331");
        }
    }
    EXPECT_TRUE(g1);
    KVTFree("t", 0, "rows", rows);
}

TEST_F(NchwBrueckeTest, UserFactorTable)
{
    loadCases(101, 1, 1);
    loadCases(103, 1, 2);
    loadCases(116, 1, 3);
    loadCases(116, 1, 4);
    loadCases(117, 2, 5);
    loadCases(118, 3, 7);
    EXPECT_EQ(Build_Faktor_Tabelle(), nullptr) << "no user factors";

    double f1[40], f2[40];
    for (int i = 0; i < 40; ++i) {
        f1[i] = 1.0;
        f2[i] = 1.0 + i / 10.0;  // kind 101 + i: gamma 1.0 + i/10
    }
    f1[103 - 101] = 0.0;  // G3 inactive
    // A count of 0 marks the factors present and copies nothing: every load case inactive.
    Set_Benutzerfaktoren(0, f1, f2);
    EXPECT_EQ(Benutzerfaktoren_Geladen(), 1);
    Faktorliste *leer = Build_Faktor_Tabelle();
    ASSERT_NE(leer, nullptr);
    EXPECT_EQ(leer->count, 0);
    Free_Faktorliste(leer);

    Set_Benutzerfaktoren(40, f1, f2);  // 30 taken
    Faktorliste *l = Build_Faktor_Tabelle();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->typ, FAKTORLISTE_STANDARD);
    std::map<int, FaktorEintrag> byNumber;
    for (int i = 0; i < l->count; ++i)
        byNumber[l->eintraege[i].nummer] = l->eintraege[i];
    EXPECT_EQ(byNumber.count(2), 0u) << "F1 0: inactive";
    EXPECT_EQ(Find_Nchw_Lastfall(2)->selected, 0);
    EXPECT_EQ(l->count, 8);
    EXPECT_NEAR(byNumber[1].gammaF, 1.0, 1e-12);
    EXPECT_NEAR(byNumber[3].gammaF, 2.5, 1e-12) << "main lane itself undivided";
    EXPECT_NEAR(byNumber[5].gammaF, 2.6 / 2, 1e-12) << "surcharge / two main lanes";
    EXPECT_NEAR(byNumber[6].gammaF, 1.3, 1e-12);
    EXPECT_NEAR(byNumber[7].gammaF, 2.7 / 3, 1e-12) << "tandem / three positions";
    EXPECT_NEAR(byNumber[7].faktor, 0.9, 1e-12);
    Free_Faktorliste(l);
}

TEST_F(NchwBrueckeTest, NoteOnMainLanes)
{
    Init_Prop_Sheets();
    ASSERT_GT(Define_Prop_Sheet(100, 100, 600, 400, 1, 0, "Hinweis", 20, 1), 0);
    const int area = Define_View_Area(110, 140, 590, 390, 0, 1);
    ASSERT_GE(area, 0);
    NchwTypDef t331 = {}, t531 = {};
    t331.nachweistyp = 331;
    t531.nachweistyp = 531;
    fixtureCheck(&t331, 1);
    auto labels = [&] { return areaItems(area, VA_LABEL); };
    EXPECT_EQ(Print_Hauptspur_Hinweis(area, 20), 20 + 5 * 11);
    auto v = labels();
    ASSERT_EQ(v.size(), 5u);
    EXPECT_STREQ(v[0]->text,
                 "Gem\x84\xE1 Stellungnahme Nr. 102.021.150104 des BAST sind die Verkehrslasten");
    EXPECT_STREQ(v[3]->text,
                 "Da die Hauptspurlasten alternativ sind, werden die Teilsicherheitsbeiwerte");
    for (size_t i = 0; i < v.size(); ++i) {
        EXPECT_EQ(v[i]->x1, 15);
        EXPECT_EQ(v[i]->y1, 20 + 11 * static_cast<int>(i));
        EXPECT_EQ(v[i]->font, 4098);
        EXPECT_EQ(v[i]->color, Nearest_Color_Index(100, 160, 180));
    }
    Clear_View_Area(area);
    fixtureCheck(&t531, 2);
    EXPECT_EQ(Print_Hauptspur_Hinweis(area, 0), 22);
    EXPECT_STREQ(labels()[1]->text, "der Hauptspur\x81"
                                    "berlasten durch die Anzahl der alternativen Spuren dividiert.");
    Undefine_All_View_Areas();
    Undefine_Prop_Sheet();
}

} // namespace
