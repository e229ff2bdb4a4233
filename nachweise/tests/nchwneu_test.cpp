// A new check: the automatic extremization rules, the standard generation rule and the dialog
// "einen neuen Nachweis hinzufügen" (list sheet and tree sheet).
#include "nchwfixture.h"

#include "nachweise/nchwfaktoren.h"
#include "nachweise/nchwlkom.h"
#include "nachweise/nchwneu.h"
#include "nachweise/nchwtabellen.h"

#include "kvtlib/kvtmem.h"
#include "mutools/viewarea.h"
#include "nachweise/nchwstruktur.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/px/pxgraf.h"
#include "testdata/support/keptpictures.h"

#include <QLineEdit>
#include <QWidget>

#include <string>
#include <vector>

namespace {

// Tests how a new check gets its rules, first by direct calls and then through the scripted
// dialog. The base fixture supplies linked action and load case tables plus one type; its tests
// call the creating functions on a bare check and read the resulting lists. The derived dialog
// fixture adds a definition file and two existing checks, steers New_Nachweis_Dialog with posted
// mouse and key events, and inspects the check tree afterwards. Tables have to be filled and
// linked before rules are created from them, and the tear-down empties them before the base class
// cleans up.
class NchwNeuTest : public NchwTest {
protected:
    void SetUp() override
    {
        NchwTest::SetUp();
        // G permanent, Q variable (category A), S snow (category index 6), A accidental,
        // E seismic; one load case each.
        Init_Nchw_Einwirkungen(5);
        Add_Nchw_Einwirkung(1, nullptr, "G", 1, 0, 0, 0, 0);
        Add_Nchw_Einwirkung(2, nullptr, "Q", 2, 0, 0, 2, 0);
        Add_Nchw_Einwirkung(3, nullptr, "S", 2, 6, 0, 3, 0);
        Add_Nchw_Einwirkung(4, nullptr, "A", 99, 0, 0, 4, 0);
        Add_Nchw_Einwirkung(5, nullptr, "E", 100, 0, 0, 3, 0);
        Init_Nchw_LastfallGruppen(0);
        Init_Nchw_Lastfaelle(5);
        // The loop index is the row of the action, so load case 11 belongs to G, 12 to Q and 15 to
        // E.
        for (int i = 0; i < 5; ++i)
            Add_Nchw_Lastfall(11 + i, nullptr, "LF", i, 0);
        Init_Nchw_Imperfektionen(1);
        Add_Nchw_Imperfektion(1, nullptr, "Schiefstellung");
        // Linked once all rows are in place; a test that changes the number of rows has to link
        // again.
        Link_Nchw_Tabellen();
        typ.nachweistyp = 221;
        typ.grenzMask = 1;
        typ.regelMask = 2;
        typ.regelDefault = 2;
        typ.grenzDefault = 1;
        typ.kombiDefault = 1;
        typ.rechenmodus = 1;
        typ.charScale = 1.0;
    }
    void TearDown() override
    {
        Init_Lkom_Generation();
        Init_Nchw_Einwirkungen(0);
        Init_Nchw_Lastfaelle(0);
        Init_Nchw_Imperfektionen(0);
        NchwTest::TearDown();
    }
    static std::string trimmed(const char *s)
    {
        std::string t(s);
        // For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
        // result is empty.
        return t.substr(0, t.find_last_not_of(' ') + 1);
    }
    // Gives name and number of the extremizations in list order, so that one comparison covers
    // names, order and numbering.
    static std::vector<std::string> rules(const NchwTreeNachweis *n)
    {
        std::vector<std::string> out;
        for (const NchwTreeExtremierung *e = n->firstExtr; e; e = e->next)
            out.push_back(trimmed(e->name) + " " + std::to_string(e->nummer));
        return out;
    }
    NchwTypDef typ = {};
};

// The check starts with one rule of typ 1 and one of typ 2. The call drops the first, puts the
// automatic rules in front of the second and numbers the list anew, so "eigene" ends as 5.
TEST_F(NchwNeuTest, AutomaticRulesInTheirOrder)
{
    NchwTreeNachweis *check = New_Nchw_Nachweis();
    check->typ = &typ;
    NchwTreeExtremierung *standard = Append_Nchw_Extremierung(check);
    standard->typ = 1;
    std::strcpy(standard->name, "Standardkombination");
    NchwTreeExtremierung *udef = Append_Nchw_Extremierung(check);
    udef->typ = 2;
    std::strcpy(udef->name, "eigene");
    // Appending does not keep the count here; it is set by hand to match the two rules.
    check->extrCount = 2;
    Set_Nachweis_Rest(15);
    int boxes = 0;
    // A scripted answer keeps a message box from blocking the test, and the counter shows that
    // none came up.
    kvt::scriptAction([&boxes](QWidget *) {
        ++boxes;
        return 1;
    });
    for (int pass = 0; pass < 2; ++pass) {  // a second call gives the same set
        Create_Auto_Extremierungen(check);
        EXPECT_EQ(rules(check),
                  (std::vector<std::string>{"automatisch (suv Bs) 1", "automatisch (ag Bs) 2",
                                            "automatisch (NdT) 3", "automatisch (Erdbeben) 4",
                                            "eigene 5"}));
        EXPECT_EQ(check->extrCount, 5);
    }
    EXPECT_EQ(boxes, 0);
    KVTScriptClear();
    // Both global switches must stand at 0 after the calls, or they would influence whatever runs
    // next.
    EXPECT_EQ(Get_Nchw_Warnungen_Unterdrueckt(), 0);
    EXPECT_EQ(Get_Nchw_Tiefebene_Modus(), 0);
    // the NdT rule: the snow row 1.0 / 1.0, 2.3 / 0; Eurocode, actions, Tragfähigkeit
    const NchwTreeExtremierung *ndt = check->firstExtr->next->next;
    EXPECT_EQ(ndt->autoKind, 4);
    EXPECT_EQ(ndt->regel, 2);
    EXPECT_EQ(ndt->basis, 0);
    EXPECT_EQ(ndt->grenzStd, 1);
    // The expectations in the loop run only if the row exists; the flag makes a missing snow row a
    // failure.
    bool snow = false;
    for (int i = 0; i < ndt->zeilenCount; ++i)
        if (ndt->zeilen[i].nummer == 3) {
            snow = true;
            EXPECT_DOUBLE_EQ(ndt->zeilen[i].psiLead, 1.0);
            EXPECT_DOUBLE_EQ(ndt->zeilen[i].psiAcc, 1.0);
            EXPECT_DOUBLE_EQ(ndt->zeilen[i].gammaSup, 2.3);
            EXPECT_DOUBLE_EQ(ndt->zeilen[i].gammaInf, 0.0);
        }
    EXPECT_TRUE(snow);
    // the accidental rule holds A, not E; the seismic one E, not A
    auto holds = [](const NchwTreeExtremierung *e, int nummer) {
        for (int i = 0; i < e->zeilenCount; ++i)
            if (e->zeilen[i].nummer == nummer)
                return true;
        return false;
    };
    // Second and fourth rule of the list. These pointers are good only until the next
    // Create_Auto_Extremierungen, which removes the rules behind them.
    const NchwTreeExtremierung *ag = check->firstExtr->next, *eq = ndt->next;
    EXPECT_TRUE(holds(ag, 4));
    EXPECT_FALSE(holds(ag, 5));
    EXPECT_TRUE(holds(eq, 5));
    EXPECT_FALSE(holds(eq, 4));

    // Switch 2 without an accidental action; no action at all gives only "suv Bs".
    Set_Nachweis_Rest(3);
    // The index counts from 0, so 3 is action A with number 4; kind 2 turns it into a variable
    // action.
    Get_Nchw_Einwirkung(3)->kind = 2;
    Create_Auto_Extremierungen(check);
    EXPECT_EQ(rules(check), (std::vector<std::string>{"automatisch (suv Bs) 1", "eigene 2"}));
    Init_Nchw_Einwirkungen(0);
    Init_Nchw_Lastfaelle(0);
    Link_Nchw_Tabellen();
    // All switches are on again, yet only one automatic rule appears: the others need a matching
    // action in the table.
    Set_Nachweis_Rest(15);
    Create_Auto_Extremierungen(check);
    EXPECT_EQ(rules(check), (std::vector<std::string>{"automatisch (suv Bs) 1", "eigene 2"}));
}

TEST_F(NchwNeuTest, StandardGenerationRule)
{
    NchwTreeNachweis *check = New_Nchw_Nachweis();
    check->typ = &typ;
    // Index 1 is action Q; its selection has to turn up as value 1 in items[1].
    Get_Nchw_Einwirkung(1)->selected = 1;
    NchwTreeLkomRegel *r = Create_Standard_LkomRegel(check);
    ASSERT_NE(r, nullptr);
    // The name has exactly 30 characters and fills the padded width, so it compares equal without
    // trimming.
    EXPECT_EQ(std::string(r->name), "Standardgenerierungsvorschrift");
    EXPECT_EQ(r->nummer, 1);
    EXPECT_EQ(r->generiert, 0);
    EXPECT_EQ(r->regel, 1);  // Eurocode
    EXPECT_EQ(r->grenz, 0);
    EXPECT_EQ(r->kombi, 0);
    EXPECT_EQ(r->faktorQuelle, 1);
    EXPECT_EQ(r->situation, 0);
    // The items follow the tables: five actions at 0 to 4, five load cases at 5 to 9, the
    // imperfection at 10.
    ASSERT_EQ(r->itemCount, 11);
    EXPECT_EQ(r->items[1].kind, 1);
    EXPECT_EQ(r->items[1].nummer, 2);
    EXPECT_EQ(r->items[1].value, 1);
    EXPECT_EQ(r->items[5].kind, 2);
    EXPECT_EQ(r->items[5].nummer, 11);
    EXPECT_EQ(r->items[5].value, 3);
    EXPECT_EQ(r->items[10].kind, 3);
    EXPECT_EQ(r->items[10].nummer, 1);
    // DIN 1055-100 Tragfähigkeit: the global variant - 1; a default of none of the values: 0
    typ.regelDefault = 1;
    // Variant 3 must give kombi 2, although kombiDefault is still 1, which would give 0.
    Set_Nachweis_GammaG_Variante(3);
    EXPECT_EQ(Create_Standard_LkomRegel(check)->kombi, 2);
    typ.regelDefault = 2;
    // Now the type's own default counts. The values map to positions, 1 to 0, 2 to 1 and 4 to 2,
    // so 4 gives kombi 2, while 3 is none of them and falls back to 0.
    typ.grenzDefault = 2;
    typ.kombiDefault = 4;
    EXPECT_EQ(Create_Standard_LkomRegel(check)->kombi, 2);
    typ.kombiDefault = 3;
    EXPECT_EQ(Create_Standard_LkomRegel(check)->kombi, 0);
    // The item table cannot be had: no rule.
    NchwTreeLkomRegel *last = check->lastRegel;
    KVTMemFailAt(2);
    EXPECT_EQ(Create_Standard_LkomRegel(check), nullptr);
    // The failure is switched off before the list is examined, so that later allocations work
    // again.
    KVTMemFailAt(0);
    // The failed call must leave no half-built rule behind: the last rule is the old one and has
    // no successor.
    EXPECT_EQ(check->lastRegel, last);
    EXPECT_EQ(last->next, nullptr);
}

class NchwNeuDialogTest : public NchwNeuTest {
protected:
    void SetUp() override
    {
        NchwNeuTest::SetUp();
        // two types without "#STRUCTURE": 531 with extremizations in every mode, 532 without
        const std::string rest = " \xAEzweiter Text\xAF \xAEH\xAF\n 10 20 30\n -1\n 1 0 5 \xAE"
                                 "Bauteile\xAF\n 1.0\n";
        // The literal in rest is split before "Bauteile" because B and a are hexadecimal digits,
        // which the escape \xAE would otherwise take in.
        write("nachweis.def", "\xAE\xAF\n531 4 7 7 1 1 7 1 2 2 1\n\xAEHolz\xAF" + rest +
                                  "532 2 0 7 1 1 7 1 2 2 1\n\xAEStahl\xAF" + rest + "#COLORS\n");
        ASSERT_EQ(Load_Nachweis_Def(), 1);
        // The gap between 3 and 7 lets a test see a new check sorted in between, and 7 makes 8 the
        // proposed number.
        for (int n : {3, 7}) {
            NchwTreeNachweis *c = New_Nchw_Nachweis();
            c->nummer = n;
        }
        pxResetState();
        Init_Prop_Sheets();
    }
    static QLineEdit *field(int control)
    {
        // The cast gives null if the control is not a line edit, and the callers use the result at
        // once.
        return qobject_cast<QLineEdit *>(Prop_Sheet_Control_Widget(Nchw_Neu_Control(control)));
    }
    // Types the text into a field of the sheet.
    static void typeInto(int control, const char *text)
    {
        QWidget *w = Prop_Sheet_Control_Widget(Nchw_Neu_Control(control));
        // The widget's geometry is relative to the sheet, while the mouse takes screen positions,
        // hence the sheet's corner is added. The click gives the field the input; the typed text
        // replaces what stood there, so "5" over a proposed 8 gives 5.
        const QPoint p = w->geometry().center() + Prop_Sheet_Window()->screenRect().topLeft();
        KVTPostMouse(KVT_LEFT_DOWN, p.x(), p.y());
        KVTPostMouse(KVT_LEFT_UP, p.x(), p.y());
        for (const char *c = text; *c; ++c)
            KVTPostKey(*c);
        KVTPostKey(13);
    }
    // A fixed point, (324, 353), that has to follow if the button moves in the list sheet.
    static void ok() { clickSheetAt(344 - 20, 369 - 16); }
    static std::vector<int> numbers()
    {
        std::vector<int> v;
        for (const NchwTreeNachweis *n = First_Nchw_Nachweis(); n; n = n->next)
            v.push_back(n->nummer);
        return v;
    }
};

// The texts are fetched inside the first step because the sheet exists only while the dialog runs;
// they are compared after it has closed.
TEST_F(NchwNeuDialogTest, ListSheetCreatesTheCheckWithItsStandardRule)
{
    std::string title, proposed;
    runDialog({[&] {
                   title = Prop_Sheet_Window()->windowTitle().toStdString();
                   proposed = field(NEU_NUMMER)->text().toStdString();
                   keepPicture(Prop_Sheet_Window()->grab(), "neuer_nachweis.png");
                   typeInto(NEU_NUMMER, "5");
               },
               [&] { ok(); }},
              [] { New_Nachweis_Dialog(); });
    EXPECT_EQ(title, "einen neuen Nachweis hinzufügen");
    EXPECT_EQ(proposed, "8");
    EXPECT_EQ(numbers(), (std::vector<int>{3, 5, 7}));
    // Second in the list, since 5 was sorted between 3 and 7.
    const NchwTreeNachweis *n = First_Nchw_Nachweis()->next;
    EXPECT_EQ(trimmed(n->name), "Holz");  // a blank name takes the type's
    EXPECT_EQ(n->flags, 1);
    EXPECT_EQ(n->auswahl[0], 5);
    EXPECT_EQ(n->treeStyle, 2);
    EXPECT_EQ(n->typ, Find_Nchw_Typ(531));
    ASSERT_NE(n->firstExtr, nullptr);
    const NchwTreeExtremierung *e = n->firstExtr;
    // Names are padded with blanks to 30 characters, here 19 letters and 11 blanks.
    EXPECT_EQ(std::string(e->name), "Standardkombination           ");
    EXPECT_EQ(e->nummer, 1);
    EXPECT_EQ(e->typ, 1);
    EXPECT_EQ(e->autoKind, 0);
    EXPECT_EQ(e->paar, 0);
    int count = 0, r, b, g, k;
    // The reference table is computed afresh from the same check. The caller owns it and frees it
    // below; the cast is needed because the function takes a non-const pointer.
    NchwFaktorzeile *standard = Calc_Standard_Extremierung(const_cast<NchwTreeNachweis *>(n),
                                                           &count, &r, &b, &g, &k);
    EXPECT_EQ(Compare_Faktorzeilen(e->zeilen, e->zeilenCount, standard, count), 0);
    EXPECT_EQ(e->regelStd, r);
    KVTFree("t", 0, "null", standard);
}

TEST_F(NchwNeuDialogTest, CopyNumberZeroCancelAndTheStandardGenerationRule)
{
    // The second type (no extremizations) with the standard-rule switch: code 2 copies its name.
    Nachweis_Settings settings;
    // Read, changed in one field and written back, so the other settings keep their values.
    Get_Nachweis_Settings(&settings);
    settings.standardRegel = 1;
    Set_Nachweis_Settings(&settings);
    std::string shown;
    kvt::scriptAction([&shown](QWidget *box) {
        shown = kvt::messageText(box).toStdString();
        return 1;
    });
    std::string copied;
    // List lines count from 0, so 1 picks type 532. It has to be chosen before the copy button is
    // pressed, which takes the name of the chosen type.
    runDialog({[&] { clickListLine(Nchw_Neu_Control(NEU_LISTE), 1); },
               [&] {
                   QWidget *w = Prop_Sheet_Control_Widget(Nchw_Neu_Control(NEU_KOPIE));
                   const QPoint p = w->geometry().center() + Prop_Sheet_Window()->screenRect().topLeft();
                   KVTPostMouse(KVT_LEFT_DOWN, p.x(), p.y());
                   KVTPostMouse(KVT_LEFT_UP, p.x(), p.y());
               },
               [&] {
                   copied = field(NEU_NAME)->text().toStdString();
                   typeInto(NEU_NUMMER, "0");
               },
               [&] { ok(); }},
              [] { New_Nachweis_Dialog(); });
    EXPECT_EQ(copied, "Stahl");
    EXPECT_EQ(shown, "Nachweisnummer muß\ngrößer als 0 sein!");
    // The refused 0 does not end the dialog without a result: the check is created with number 1
    // and goes to the head of the list.
    EXPECT_EQ(numbers(), (std::vector<int>{1, 3, 7}));
    const NchwTreeNachweis *n = First_Nchw_Nachweis();
    EXPECT_EQ(trimmed(n->name), "Stahl");
    // Type 532 allows no extremization, so unlike the check of type 531 this one gets no standard
    // combination.
    EXPECT_EQ(n->firstExtr, nullptr);
    ASSERT_NE(n->firstRegel, nullptr);
    EXPECT_EQ(n->regelCount, 1);
    EXPECT_EQ(trimmed(n->firstRegel->name), "Standardgenerierungsvorschrift");
    // Create_Standard_LkomRegel alone leaves 0 here; a positive number shows that the dialog also
    // ran the generation.
    EXPECT_GT(n->firstRegel->generiert, 0);

    // Cancel creates nothing.
    runDialog({}, [] { New_Nachweis_Dialog(); });
    EXPECT_EQ(numbers(), (std::vector<int>{1, 3, 7}));
}

TEST_F(NchwNeuDialogTest, TheShippedTreeChoosesTheType)
{
    // Removes checks 3 and 7 of the set-up, so that only number 4 and the new check remain in the
    // list.
    Free_Nchw_Tree();
    Set_CurOb_Privat_Datapath(KOLPS_SOURCE_DIR "/data");
    ASSERT_EQ(Load_Nachweis_Def(), 1);
    ASSERT_EQ(Nchw_Definitions_Read(), 1);
    New_Nchw_Nachweis()->nummer = 4;
    std::string title;
    runDialog({[&] {
                   title = Prop_Sheet_Window()->windowTitle().toStdString();
                   // The area exists only while the dialog is open, so the click position is
                   // worked out inside the step: below the tree's header, 7 pixels into the first
                   // row.
                   const Scrollable_View_Area *a = View_Area_Slot(Nchw_Typ_Baum_Area());
                   const int y = a->y1 + NCHW_BAUM_KOPF + 7;  // the first row: 999
                   KVTPostMouse(KVT_LEFT_DOWN, a->x1 + 60, y);
                   KVTPostMouse(KVT_LEFT_UP, a->x1 + 60, y);
               },
               [&] { clickSheetAt(589 - 20, 385 - 20); }},
              [] { New_Nachweis_Dialog(); });
    EXPECT_EQ(title, "einen neuen Nachweis hinzufügen");
    EXPECT_EQ(numbers(), (std::vector<int>{4, 5}));
    const NchwTreeNachweis *n = First_Nchw_Nachweis()->next;
    EXPECT_EQ(n->typ->nachweistyp, 999);
    // No name was typed, so the chosen type supplies it, as in the list sheet.
    EXPECT_EQ(trimmed(n->name), "Ergebnisliste ohne Nachweis");
}

} // namespace
