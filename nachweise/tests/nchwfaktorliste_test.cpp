// Factor lists: the recomputation by edit mode, the text form, preparing a list for the editor,
// and the editor driven by the scripted input (menus, the standard type, the filter, OK and
// cancel).
#include "nchwfixture.h"

#include "nachweise/nchwbruecke.h"
#include "nachweise/nchwdienste.h"
#include "nachweise/nchwfaktorliste.h"
#include "nachweise/nchwtabellen.h"

#include "kvtlib/kvtmem.h"
#include "mutools/viewarea.h"
#include "orvoextr/einwirkung/einwtree.h"
#include "platform/orvowin/px/pxfont.h"
#include "platform/os/readrule.h"
#include "testdata/support/keptpictures.h"

#include <QImage>

#include <cstdlib>
#include <cstring>

namespace {

// A list of the type with entries (number, psi, gammaF), factor psi * gammaF.
Faktorliste *liste(int typ, std::initializer_list<FaktorEintrag> eintraege)
{
    auto *l = static_cast<Faktorliste *>(KVTCalloc("t", 0, "Faktorliste", 1, sizeof(Faktorliste)));
    l->typ = typ;
    l->count = static_cast<int>(eintraege.size());
    l->eintraege = static_cast<FaktorEintrag *>(
        KVTCalloc("t", 0, "Faktorliste", eintraege.size() + 1, sizeof(FaktorEintrag)));
    int i = 0;
    for (FaktorEintrag e : eintraege) {
        e.faktor = e.psi * e.gammaF;
        l->eintraege[i++] = e;
    }
    return l;
}

std::string text(const Faktorliste *l)
{
    char *buffer = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&buffer, &size);
    Write_Faktorliste(f, l);
    std::fclose(f);
    std::string s(buffer, size);
    std::free(buffer);
    return s;
}

Faktorliste *read(std::string s, Faktorliste *old)
{
    FILE *f = fmemopen(&s[0], s.size(), "r");
    Faktorliste *l = Read_Faktorliste(f, old);
    std::fclose(f);
    return l;
}

class NchwFaktorlisteTest : public NchwEinwTest {
protected:
    void SetUp() override
    {
        NchwEinwTest::SetUp();
        pxResetState();
        KVTClearInput();
        Init_Prop_Sheets();
        Set_Picture_Path(KOLPS_SOURCE_DIR "/data");
    }
    void TearDown() override
    {
        KVTSetIdleScript({});
        KVTClearInput();
        NchwEinwTest::TearDown();
    }
    // Load cases 1, 2, 3 in bridge folders G1 (101), Rf (113) and G3 (103) of one action in
    // the actions editor; the user factors give G3 no psi.
    void bridge(bool userFactors)
    {
        EinwTreeEinwirkung *e = New_EinwTree_Einwirkung();
        e->nummer = 1;
        e->art = 2;
        std::snprintf(e->name, sizeof e->name, "%-24s", "Br\x81" "cke");
        int nummer = 1;
        for (int kind : {101, 113, 103}) {
            EinwTreeLastfallGruppe *g = New_EinwTree_LastfallGruppe();
            g->typ = EINW_ORDNER_BRUECKE;
            g->brueckenTyp = kind - 101;
            g->einwirkung = e;
            EinwTreeLastfall *l = New_EinwTree_Lastfall();
            l->nummer = nummer++;
            l->einwirkung = e;
            l->gruppe = g;
            const char *name = kind == 113 ? "Verkehr" : "Eigengewicht";
            std::snprintf(l->name, sizeof l->name, "%-24s", name);
        }
        if (userFactors) {
            double f1[30], f2[30];
            for (int i = 0; i < 30; ++i) {
                f1[i] = i == 2 ? 0.0 : 1.0;
                f2[i] = 1.35;
            }
            f1[113 - 101] = 0.4;
            f2[113 - 101] = 1.5;
            Set_Benutzerfaktoren(30, f1, f2);
        }
    }
    // Runs the editor; steps[i] runs at the i-th wait and returns the key that ends it (Enter
    // OK, Esc cancel) or 0 to go on.
    Faktorliste *run(Faktorliste *list, const std::vector<std::function<int()>> &steps)
    {
        size_t step = 0;
        KVTSetIdleScript([&] {
            const int key = step < steps.size() ? steps[step++]() : 27;
            if (key)
                KVTPostKey(key);
        });
        Faktorliste *r = Edit_Faktoren("Kombinationsbeiwerte", list);
        KVTSetIdleScript({});
        return r;
    }
    // The check editor's tables with load cases of the numbers under one action.
    static void tables(std::initializer_list<int> numbers)
    {
        Init_Nchw_Einwirkungen(1);
        Add_Nchw_Einwirkung(1, nullptr, "G", 1, 0, 0, 0, 0);
        Init_Nchw_LastfallGruppen(0);
        Init_Nchw_Lastfaelle(static_cast<int>(numbers.size()));
        for (int n : numbers)
            Add_Nchw_Lastfall(n, nullptr, "LF", 0, 0);
        Link_Nchw_Tabellen();
    }
    static std::vector<View_Area_Item *> items(int type)
    {
        return areaItems(Faktoren_View_Area(), type);
    }
    static bool shows(const char *label)
    {
        for (View_Area_Item *i : items(VA_LABEL))
            if (i->text && std::strcmp(i->text, label) == 0)
                return true;
        return false;
    }
    // Opens the menu of the word (0 Typ ... 3 Auswahl) and chooses its entry (1 or 2).
    static void menu(int word, int entry)
    {
        static const char *const line = "Typ   Ansicht   Bearbeiten   Auswahl";
        static const char *const words[4] = {"Typ", "Ansicht", "Bearbeiten", "Auswahl"};
        Pop_RFont(4096);
        const int vor = static_cast<int>(std::strstr(line, words[word]) - line);
        const int dx = 14 + Text_Extent_Width(line, vor) + 5;
        Push_RFont();
        KVTScriptAnswer(entry);
        clickSheetAt(dx, 45);
    }
    static void clickArea()
    {
        const Scrollable_View_Area *s = View_Area_Slot(Faktoren_View_Area());
        KVTPostMouse(KVT_LEFT_DOWN, s->x2 - 30, s->y2 - 10);
        KVTPostMouse(KVT_LEFT_UP, s->x2 - 30, s->y2 - 10);
    }
};

TEST_F(NchwFaktorlisteTest, UpdateSplitsOrMultipliesByEditMode)
{
    tables({1, 2});
    Init_Faktoren_Tabelle(nullptr);
    ASSERT_EQ(Count_Faktoren_Tabelle(), 2);
    struct Case {
        int modus;
        FaktorEintrag vorher, nachher;
    } cases[] = {
        {1, {1, 0, 0, 0.8}, {1, 0.8, 1.0, 0.8}},      // below 1: psi
        {1, {1, 0, 0, 1.35}, {1, 1.0, 1.35, 1.35}},   // from 1 on: gammaF
        {1, {1, 0.5, 0.5, 0}, {1, 1.0, 1.0, 1.0}},    // factor 0 becomes 1
        {0, {1, 0.0, 1.5, 9}, {1, 1.0, 1.5, 1.5}},    // psi 0 becomes 1
        {0, {1, 0.7, 0.0, 9}, {1, 0.7, 1.0, 0.7}},    // gammaF 0: factor = psi, gammaF 1
        {0, {1, 0.6, 1.35, 0}, {1, 0.6, 1.35, 0.81}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.modus << " factor " << c.vorher.faktor);
        *Get_Faktoren_Eintrag(0) = c.vorher;
        *Get_Faktoren_Eintrag(1) = {2, 0, 0, 0};
        Get_Nchw_Lastfall(0)->selected = 1;
        Get_Nchw_Lastfall(1)->selected = 0;
        Set_Faktoren_Modus(c.modus);
        Update_Faktoren();
        const FaktorEintrag &e = *Get_Faktoren_Eintrag(0);
        EXPECT_NEAR(e.psi, c.nachher.psi, 1e-12);
        EXPECT_NEAR(e.gammaF, c.nachher.gammaF, 1e-12);
        EXPECT_NEAR(e.faktor, c.nachher.faktor, 1e-12);
        EXPECT_DOUBLE_EQ(Get_Faktoren_Eintrag(1)->psi, 0.0) << "inactive entries stay";
    }
}

TEST_F(NchwFaktorlisteTest, TextFormReadsBackWithoutFactors)
{
    Faktorliste *l = liste(0, {{3, 0.8, 1.35, 0}, {7, 1.0, 1.5, 0}});
    const std::string s = text(l);
    EXPECT_EQ(s, " 2 0\n 3 0.80 1.35\n 7 1.00 1.50\n");
    Faktorliste *r = read(s, nullptr);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(text(r), s);
    EXPECT_DOUBLE_EQ(r->eintraege[0].faktor, 0.0) << "not read";
    // loaded into the working table the factor is psi * gammaF and the load case active
    tables({3, 4});
    Init_Faktoren_Tabelle(r);
    EXPECT_NEAR(Get_Faktoren_Eintrag(0)->faktor, 1.08, 1e-12);
    EXPECT_EQ(Get_Nchw_Lastfall(0)->selected, 1);
    EXPECT_EQ(Get_Nchw_Lastfall(1)->selected, 0);
    EXPECT_DOUBLE_EQ(Get_Faktoren_Eintrag(1)->faktor, 0.0);

    // A short header or a missing entry gives no list; the old one stays the caller's.
    for (const char *bad : {" 2\n", "", " x 1\n", " 2 0\n 3 0.80 1.35\n"})
        EXPECT_EQ(read(bad, r), nullptr) << bad;
    EXPECT_EQ(r->count, 2);
    Faktorliste *leer = read(" 0 1\n", r);  // frees r
    ASSERT_NE(leer, nullptr);
    EXPECT_EQ(leer->count, 0);
    EXPECT_EQ(leer->typ, 1);
    Free_Faktorliste(leer);
    Free_Faktorliste(l);
}

// A factor that is not finite, negative or beyond any real factor fails its line, named with
// the file and the line; the other lines are read on. A count the rest of the file cannot hold
// and a cut list give no list, and the old one stays the caller's.
TEST_F(NchwFaktorlisteTest, DamagedFactorLinesAreLeftOutWithTheirLine)
{
    readRefusalsTake();
    Faktorliste *r = read(" 6 0\n 3 0.80 1.35\n 5 nan 1.50\n 7 1.00 inf\n 8 1e300 1.0\n"
                          " 9 0.60 1.50\n 11 -0.5 1.0\n",
                          nullptr);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(text(r), " 2 0\n 3 0.80 1.35\n 9 0.60 1.50\n");
    const std::string skipped = " ung\u00fcltig, der Satz wird \u00fcbergangen";
    EXPECT_EQ(readRefusalsTake(),
              std::vector<std::string>({
                  "Datei Faktorliste, Zeile 3, \u03c8 (Lastfall 5): nan" + skipped,
                  "Datei Faktorliste, Zeile 4, \u03b3F (Lastfall 7): inf" + skipped,
                  "Datei Faktorliste, Zeile 5, \u03c8 (Lastfall 8): 1e+300" + skipped,
                  "Datei Faktorliste, Zeile 7, \u03c8 (Lastfall 11): -0.5" + skipped,
              }));
    // Nothing of a refused line reaches the working table: its load case stays inactive.
    tables({3, 5, 9});
    Init_Faktoren_Tabelle(r);
    EXPECT_NEAR(Get_Faktoren_Eintrag(0)->faktor, 1.08, 1e-12);
    EXPECT_EQ(Get_Nchw_Lastfall(1)->selected, 0);
    EXPECT_DOUBLE_EQ(Get_Faktoren_Eintrag(1)->psi, 0.0);
    EXPECT_NEAR(Get_Faktoren_Eintrag(2)->faktor, 0.9, 1e-12);

    for (const char *bad : {" 2000000 0\n 3 0.80 1.35\n", " 3 0\n 3 0.80 1.35\n 5 0.9"})
        EXPECT_EQ(read(bad, r), nullptr) << bad;
    EXPECT_EQ(r->count, 2);
    EXPECT_EQ(readRefusalsTake(),
              std::vector<std::string>({"Datei Faktorliste, Zeile 1, Anzahl: 2000000 Eintr\u00e4ge "
                                        "passen nicht in den Rest der Datei, das Lesen endet hier"}));
    Free_Faktorliste(r);
}

TEST_F(NchwFaktorlisteTest, PrepareNewAndReset)
{
    bridge(false);
    // Without user factors nothing standard exists: no list, user-defined.
    EXPECT_EQ(Prepare_Faktorliste(nullptr), nullptr);
    EXPECT_EQ(Get_Faktoren_Typ(), FAKTORLISTE_BENUTZER);
    EXPECT_EQ(Count_Faktoren_Tabelle(), 3);
    // A user-defined list is loaded and returned as a copy.
    Faktorliste *p = Prepare_Faktorliste(liste(0, {{2, 0.5, 1.2, 0}}));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->count, 1);
    EXPECT_NEAR(p->eintraege[0].faktor, 0.6, 1e-12);
    EXPECT_EQ(Find_Nchw_Lastfall(2)->selected, 1);
    Find_Nchw_Lastfall(3)->selected = 1;
    Faktorliste *n = New_Faktorliste(p);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->count, 2) << "the active entries";
    EXPECT_EQ(n->typ, FAKTORLISTE_BENUTZER);
    EXPECT_EQ(Reset_Faktorliste(n, 0), nullptr);

    // With user factors: the standard table.
    Set_Benutzerfaktoren(1, std::array<double, 1>{0.9}.data(), std::array<double, 1>{1.1}.data());
    Faktorliste *s = Reset_Faktorliste(nullptr, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->typ, FAKTORLISTE_STANDARD);
    EXPECT_EQ(Get_Faktoren_Typ(), FAKTORLISTE_STANDARD);
    ASSERT_EQ(s->count, 1) << "only G1 has factors";
    EXPECT_EQ(s->eintraege[0].nummer, 1);
    EXPECT_NEAR(s->eintraege[0].faktor, 0.99, 1e-12);
    Faktorliste *s2 = Prepare_Faktorliste(s);  // a standard list is built anew
    ASSERT_NE(s2, nullptr);
    EXPECT_EQ(s2->typ, FAKTORLISTE_STANDARD);
    Free_Faktorliste(s2);
}

TEST_F(NchwFaktorlisteTest, WithoutLoadCasesOnlyTheMessage)
{
    Set_Benutzerfaktoren(0, nullptr, nullptr);
    std::vector<std::string> boxes;
    collectBoxes(boxes, 1);
    Faktorliste *r = Edit_Faktoren("Kombinationsbeiwerte", liste(0, {{1, 1, 1, 0}}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Es sind zur Zeit keine Lastf\xC3\xA4lle definiert!");
    EXPECT_EQ(Count_Prop_Sheets(), 0);
    ASSERT_NE(r, nullptr) << "the prepared list";
    EXPECT_EQ(r->count, 0);
    Free_Faktorliste(r);
}

TEST_F(NchwFaktorlisteTest, StandardTypeCannotBeEdited)
{
    bridge(true);
    std::string title;
    QRect rect;
    bool standard = false, note = false, hint = false;
    double psiBefore = -1, psiAfter = -1;
    int modeAfterMenu = -1, activeAfter = -1, rows = 0;
    Faktorliste *r = run(nullptr, {[&] {
                                       title = Prop_Sheet_Window()->windowTitle().toStdString();
                                       rect = Prop_Sheet_Window()->screenRect();
                                       keepPicture(Prop_Sheet_Window()->grab(), "faktoren_standard.png");
                                       standard = shows("Typ: standard");
                                       note = shows("Da die Hauptspurlasten alternativ sind, "
                                                    "werden die Teilsicherheitsbeiwerte");
                                       hint = shows("Beim Standardtyp sind die Faktoren nicht "
                                                    "editierbar.");
                                       rows = static_cast<int>(items(VA_CHECKBOX).size());
                                       psiBefore = *items(VA_FLOAT)[0]->number;
                                       *items(VA_FLOAT)[0]->number = 5.0;
                                       *items(VA_CHECKBOX)[0]->value = 0;
                                       clickArea();
                                       return 0;
                                   },
                                   [&] {
                                       psiAfter = *items(VA_FLOAT)[0]->number;
                                       activeAfter = *items(VA_CHECKBOX)[0]->value;
                                       menu(2, 2);  // "Faktoren editieren" is disabled
                                       return 0;
                                   },
                                   [&] {
                                       modeAfterMenu = Get_Faktoren_Modus();
                                       return 27;
                                   }});
    EXPECT_EQ(title, "Kombinationsbeiwerte");
    EXPECT_EQ(rect.width(), 449);
    EXPECT_EQ(rect.height(), 439);
    EXPECT_TRUE(standard);
    EXPECT_TRUE(note);
    EXPECT_TRUE(hint);
    EXPECT_EQ(rows, 3);
    EXPECT_DOUBLE_EQ(psiBefore, 1.0);
    EXPECT_DOUBLE_EQ(psiAfter, 1.0) << "the edit is taken back";
    EXPECT_EQ(activeAfter, 1);
    EXPECT_EQ(modeAfterMenu, 0);
    // cancel: the prepared standard list (G1 1.0 x 1.35, Rf 0.4 x 1.5)
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->typ, FAKTORLISTE_STANDARD);
    ASSERT_EQ(r->count, 2);
    EXPECT_NEAR(r->eintraege[0].faktor, 1.35, 1e-12);
    EXPECT_NEAR(r->eintraege[1].faktor, 0.6, 1e-12);
    Free_Faktorliste(r);
}

TEST_F(NchwFaktorlisteTest, UserDefinedListFilterResetAndOk)
{
    bridge(true);
    int rowsAll = 0, rowsActive = 0;
    std::vector<std::string> boxes;
    bool user = false, standardAfter = false;
    int filterAfter = -1;
    Faktorliste *r = run(liste(0, {{2, 0.8, 1.0, 0}}),
                         {[&] {
                              user = shows("Typ: benutzerdefiniert");
                              rowsAll = static_cast<int>(items(VA_CHECKBOX).size());
                              keepPicture(Prop_Sheet_Window()->grab(), "faktoren_benutzer.png");
                              menu(1, 2);  // "nur aktivierte Lastfälle anzeigen"
                              return 0;
                          },
                          [&] {
                              rowsActive = static_cast<int>(items(VA_CHECKBOX).size());
                              menu(1, 1);  // all again
                              return 0;
                          },
                          [&] {
                              // mode 1: a factor typed is split into psi and gammaF
                              menu(2, 2);
                              return 0;
                          },
                          [&] {
                              // the factor field of load case 2 (second row)
                              *items(VA_FLOAT)[5]->number = 1.2;
                              clickArea();
                              return 0;
                          },
                          [&] { return 13; }});
    EXPECT_TRUE(user);
    EXPECT_EQ(rowsAll, 3);
    EXPECT_EQ(rowsActive, 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->typ, FAKTORLISTE_BENUTZER);
    ASSERT_EQ(r->count, 1);
    EXPECT_EQ(r->eintraege[0].nummer, 2);
    EXPECT_DOUBLE_EQ(r->eintraege[0].psi, 1.0);
    EXPECT_DOUBLE_EQ(r->eintraege[0].gammaF, 1.2);

    // "standard" asks and on yes takes the standard table with the filter on.
    r = run(r, {[&] {
                    menu(0, 1);
                    collectBoxes(boxes, 1, 1);  // after the menu's answer
                    return 0;
                },
                [&] {
                    standardAfter = shows("Typ: standard");
                    filterAfter = Get_Faktoren_Filter();
                    return 13;
                }});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Auf \"standard\" zur\xC3\xBC" "cksetzen?");
    EXPECT_TRUE(standardAfter);
    EXPECT_EQ(filterAfter, 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->typ, FAKTORLISTE_STANDARD);
    EXPECT_EQ(r->count, 2);
    Free_Faktorliste(r);
}

} // namespace
