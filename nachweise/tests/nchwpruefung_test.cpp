// The consistency report: the four examinations into a view area and the report sheet.
#include "nchwfixture.h"

#include "nachweise/nchwfaktoren.h"
#include "nachweise/nchwobjekte.h"
#include "nachweise/nchwpruefung.h"
#include "nachweise/nchwtabellen.h"

#include "kvtlib/kvtmem.h"
#include "mutools/viewarea.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/px/pxgraf.h"
#include "testdata/support/keptpictures.h"

#include <QWidget>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Builds a small fixed load model, lets Pruefe_Nachweise write its findings into a view area and
// compares the area's labels with the expected texts. A test creates checks with newCheck() and
// lkom(), calls run(), and reads the outcome through lines() or has(). The checks share the one
// `typ` of the fixture, so a change to it between two runs affects them together. The load tables
// are global, which is why TearDown empties them again.
class NchwPruefungTest : public NchwTest {
protected:
    void SetUp() override
    {
        NchwTest::SetUp();
        // G (permanent): LF 1; Q (variable): LF 2, 3 and 4 (3 and 4 in alternative group 2);
        // imperfections 1 and 2.
        Init_Nchw_Einwirkungen(2);
        Add_Nchw_Einwirkung(1, nullptr, "G", 1, 0, 0, 0, 0);
        Add_Nchw_Einwirkung(2, nullptr, "Q", 2, 0, 0, 2, 0);
        Init_Nchw_LastfallGruppen(0);
        Init_Nchw_Lastfaelle(4);
        // The fourth argument is the zero-based position of the action: 0 puts load case 1 under
        // G, 1 puts the others under Q. The last one is the alternative group, 0 for none.
        Add_Nchw_Lastfall(1, nullptr, "Eigengewicht", 0, 0);
        Add_Nchw_Lastfall(2, nullptr, "Nutzlast", 1, 0);
        Add_Nchw_Lastfall(3, nullptr, "Wind links", 1, 2);
        Add_Nchw_Lastfall(4, nullptr, "Wind rechts", 1, 2);
        Init_Nchw_Imperfektionen(2);
        Add_Nchw_Imperfektion(1, nullptr, "Schiefstellung");
        Add_Nchw_Imperfektion(2, nullptr, "Vorkruemmung");
        Link_Nchw_Tabellen();
        typ.nachweistyp = 221;
        typ.regelDefault = 2;
        typ.grenzDefault = 1;
        typ.kombiDefault = 1;
        typ.rechenmodus = 1;
        typ.charScale = 1.0;
        pxResetState();
        Init_Prop_Sheets();
        Define_Prop_Sheet(0, 0, 599, 599, 1, 0, "t", 10, 1);
        area = Define_View_Area(10, 40, 590, 590, 0, 1);
    }
    void TearDown() override
    {
        // The area goes before the sheet it was defined on. The limit and the object list are
        // global too, so they are reset here even though only one test sets them.
        Undefine_View_Area(area);
        while (Count_Prop_Sheets() > 0)
            Undefine_Prop_Sheet();
        Set_Lkom_Limit(-1, "");
        Init_Objektliste(4, 0);
        Init_Nchw_Einwirkungen(0);
        Init_Nchw_Lastfaelle(0);
        Init_Nchw_Imperfektionen(0);
        NchwTest::TearDown();
    }
    NchwTreeNachweis *newCheck(int nummer)
    {
        // Flag value 1 makes the check active; with 0 the report just says that it is deactivated.
        NchwTreeNachweis *n = New_Nchw_Nachweis();
        n->nummer = nummer;
        n->flags = 1;
        n->typ = &typ;
        return n;
    }
    static NchwTreeLastkollektiv *lkom(NchwTreeNachweis *n, std::initializer_list<int> numbers)
    {
        NchwTreeLastkollektiv *k = New_Nchw_Lastkollektiv(n);
        k->nummer = 1;
        // Positive numbers are load cases and negative ones imperfections. One row more than
        // needed is allocated and stays zeroed, so an empty list still gets a valid block.
        k->zeilen = static_cast<NchwTreeLastkollektivZeile *>(
            KVTCalloc("t", 0, "null", numbers.size() + 1, sizeof(NchwTreeLastkollektivZeile)));
        for (int v : numbers)
            k->zeilen[k->zeilenCount++] = {v, 1, 1.0, 1.0, 1.0};
        return k;
    }
    // The report's lines: bold ones with "B:" before them.
    static std::vector<std::string> lines(int a)
    {
        std::vector<std::string> out;
        // Labels come out in the order of the chain, so comparing whole vectors also checks the
        // order of the report.
        for (View_Area_Item *i = View_Area_Slot(a)->first; i; i = i->next)
            if (i->type == VA_LABEL)
                out.push_back((i->x2 == 1 ? "B:" : "") + std::string(i->text));  // x2: the style, 1 bold
        return out;
    }
    bool has(const std::string &line) const
    {
        // Compares whole lines, including the "B:" mark. An EXPECT_FALSE with a wrong prefix or a
        // misspelt text would pass without testing anything.
        const std::vector<std::string> l = lines(area);
        return std::find(l.begin(), l.end(), line) != l.end();
    }
    int run()
    {
        // Without clearing, a second run would leave the lines of the first in the area, and has()
        // would still find them.
        Clear_View_Area(area);
        return Pruefe_Nachweise(area, 105);
    }

    NchwTypDef typ = {};
    int area = -1;
};

TEST_F(NchwPruefungTest, NoChecksGiveTheFourStatusLines)
{
    // The four status lines are written but not counted: the result is the number of findings, not
    // of lines.
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(lines(area), (std::vector<std::string>{"Nachweise \x06", "Extremierungen \x06",
                                                     "Lastkollektive \x06",
                                                     "Nachweisobjekte \x06"}));
    // The sheet adds the closing line.
    std::vector<std::string> shown;
    std::string title;
    // Title and lines are copied inside the script, while the sheet is open; key 27 then closes it
    // so that Show_Nachweis_Pruefung can return.
    runDialog({[&] {
                   title = Prop_Sheet_Window()->windowTitle().toStdString();
                   shown = lines(Nchw_Pruefung_Area());
                   keepPicture(Prop_Sheet_Window()->grab(), "pruefung.png");
                   KVTPostKey(27);
               }},
              [] { Show_Nachweis_Pruefung(); });
    EXPECT_EQ(title, "Überpüfung des aktuellen Zustandes");
    EXPECT_NE(std::find(shown.begin(), shown.end(),
                        "B:keine auf Fehler hinweisende Datenzust\x84nde entdeckt."),
              shown.end());
}

TEST_F(NchwPruefungTest, ChecksRulesCollectivesAndObjects)
{
    // This check has no rules or collectives either, yet it yields just the deactivation line: an
    // inactive check is not examined further.
    NchwTreeNachweis *inactive = newCheck(1);
    inactive->flags = 0;
    newCheck(2);  // neither rules nor collectives
    NchwTreeNachweis *check = newCheck(3);
    NchwTreeExtremierung *leer = Append_Nchw_Extremierung(check);
    leer->nummer = 1;
    NchwTreeExtremierung *udef = Append_Nchw_Extremierung(check);
    // Type 2 is user-defined and basis 1 means load cases. Number 99 is outside the four that
    // exist, and the single row differs from the standard table, so this rule gives two lines.
    udef->nummer = 2;
    udef->typ = 2;
    udef->basis = 1;
    udef->zeilen = static_cast<NchwFaktorzeile *>(KVTCalloc("t", 0, "null", 2, sizeof(NchwFaktorzeile)));
    udef->zeilen[0] = {99, 1, 1, 1.35, 1};
    udef->zeilenCount = 1;
    // LF 3 twice, LF 4 of the same group, LF 1 (permanent) missing, two imperfections, a zero
    lkom(check, {3, 2, 3, 4, -1, -2, 0, 7, -9});
    // an object selection with a number its kind no longer holds
    typ.auswahlCount = 1;
    typ.auswahlKind[0] = 4;
    std::strcpy(typ.auswahlTitel[0], "Decken");
    // The first element of the selection is its count, the numbers follow: {2, 11, 12}. Only
    // object 11 is in the list of kind 4, so 12 is reported.
    Init_Objektliste(4, 2);
    Add_Objekt(4, 11, "Decke");
    check->auswahl[0] = 2;
    check->objekte[0] = static_cast<int *>(KVTMalloc("t", 0, "list", 3 * sizeof(int)));
    check->objekte[0][0] = 2;
    check->objekte[0][1] = 11;
    check->objekte[0][2] = 12;
    // the limit warning comes after the examinations
    Set_Lkom_Limit(1, "KOLPS");
    int warnings = 0;
    // Registered before run(), because the message box opens inside that call.
    kvt::scriptAction([&warnings](QWidget *) {
        ++warnings;
        return 1;
    });

    const int findings = run();
    EXPECT_EQ(warnings, 1);
    // The collective's rows 3, 2, 3, 4, -1, -2, 0, 7, -9 first give the invalid entries in row
    // order (0, 7, -9), then the notes on the whole: 1 missing, 3 doubled, 3 and 4 from one group,
    // several imperfections. Group 2 is printed as B. Bold and plain lines both count as findings.
    const std::vector<std::string> expected = {
        "Der Nachweis 1 ist deaktiviert.",
        "B:Dem Nachweis 2 sind weder Extremierungsvorschriften noch Lastkollektive zugeordnet.",
        "B:Nachweis 3 - Extremierung 1: Die Tabelle ist leer.",
        "B:Nachweis 3 - Extremierung 2: Der Lastfall 99 existiert nicht.",
        "Nachweis 3 - Extremierung 2: Der Tabelleninhalt entspricht nicht dem Standard.",
        "B:Nachweis 3 - Lastkollektiv 1: Nulleintrag in Nummernspalte.",
        "B:Nachweis 3 - Lastkollektiv 1: Der Lastfall 7 existiert nicht.",
        "B:Nachweis 3 - Lastkollektiv 1: Die Imperfektion -9 existiert nicht.",
        "Nachweis 3 - Lastkollektiv 1:  LF:1 (st\x84ndige Last) ist nicht aufgef\x81hrt.",
        "Nachweis 3 - Lastkollektiv 1:  LF:3 ist mehrfach aufgef\x81hrt.",
        "Nachweis 3 - Lastkollektiv 1:  Es sind mehrere Lastf\x84lle der alt. Gruppe B "
        "aufgef\x81hrt.",
        "Nachweis 3 - Lastkollektiv 1:  Es sind mehrere Imperfektionen aufgef\x81hrt.",
        "B:Nachweis 3: Objektnr. 12 (Typ:Decken) existiert nicht."};
    EXPECT_EQ(lines(area), expected);
    EXPECT_EQ(findings, int(expected.size()));

    // Type 989 does not ask for the permanent load cases; a standard table gives no finding.
    typ.nachweistyp = 989;
    int count = 0, r, b, g, k;
    KVTFree("t", 0, "null", udef->zeilen);
    // The type is switched before this call, so the table matches the standard the report will
    // compare with. The old rows are freed first since the pointer is overwritten, and the basis
    // has to be taken over along with the rows.
    udef->zeilen = Calc_Standard_Extremierung(check, &count, &r, &b, &g, &k);
    udef->zeilenCount = count;
    udef->basis = b;
    run();
    EXPECT_FALSE(has("Nachweis 3 - Lastkollektiv 1:  LF:1 (st\x84ndige Last) ist nicht "
                     "aufgef\x81hrt."));
    EXPECT_FALSE(has("Nachweis 3 - Extremierung 2: Der Tabelleninhalt entspricht nicht dem "
                     "Standard."));
}

TEST_F(NchwPruefungTest, ObjectModesOfACheck)
{
    NchwTreeNachweis *n = newCheck(5);
    // An empty rule is enough to keep the check from being reported as having neither rules nor
    // collectives.
    Append_Nchw_Extremierung(n)->zeilenCount = 0;
    typ.auswahlCount = 2;
    std::strcpy(typ.auswahlTitel[0], "Decken");
    std::strcpy(typ.auswahlTitel[1], "W\x84nde");
    // Kind 0 has a selection without entries and kind 1 is switched off, so the first line names
    // the empty kind and the second the total of 0. Setting kind 1 to "all" is enough to remove
    // the second.
    n->auswahl[0] = 2;  // selected but empty
    n->auswahl[1] = 1;  // none
    run();
    EXPECT_TRUE(has("B:Dem Nachweis 5 sind keine Decken zugeordnet."));
    EXPECT_TRUE(has("B:Der Nachweis 5 wird mit 0 Objekten gef\x81hrt."));
    n->auswahl[1] = 0;  // all
    run();
    EXPECT_FALSE(has("B:Der Nachweis 5 wird mit 0 Objekten gef\x81hrt."));
}

} // namespace
