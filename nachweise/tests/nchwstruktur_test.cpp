// The "#COLORS" and "#STRUCTURE" sections of nachweis.def, the shipped tree and the check-type
// selection sheet.
#include "nchwfixture.h"

#include "nachweise/nchwstruktur.h"

#include "mutools/viewarea.h"
#include "platform/orvowin/px/pxgraf.h"
#include "testdata/support/keptpictures.h"

#include <QColor>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Fixture for tests that feed a small nachweis.def to the loader and compare the resulting tree.
// load() writes and parses the file, while trimmed() and shape() turn nodes into strings, so that
// a whole tree can be compared in one assertion.
class NchwStrukturTest : public NchwTest {
protected:
    // A catalogue of the types 531 "Holz" and 532 "Stahl", then the sections.
    int load(const std::string &sections, std::string *output = nullptr)
    {
        // Both types share the same tail, so they differ only in number, figures and name. Texts
        // in the file stand between the bytes 0xAE and 0xAF.
        std::string types;
        for (const char *t : {"531 4 7 7 1 1 7 1 2 2 1\n\xAEHolz\xAF", "532 12 1 2 2 2 5 2 4 4 2\n\xAEStahl\xAF"})
            types += std::string(t) + " \xAEzweiter Text\xAF \xAEH\xAF\n 10 20 30\n -1\n 0\n 1.0\n";
        write("nachweis.def", "\xAE\xAF\n" + types + sections);
        // Format errors in the sections are printed to stdout, so the output is captured during
        // the load and handed to tests that check the message.
        testing::internal::CaptureStdout();
        // Loading is expected to return 1 even when the sections are faulty. Their success is
        // reported separately by Nchw_Definitions_Read(), which is what load() returns.
        EXPECT_EQ(Load_Nachweis_Def(), 1);
        std::fflush(stdout);
        const std::string out = testing::internal::GetCapturedStdout();
        if (output)
            *output = out;
        return Nchw_Definitions_Read();
    }
    static std::string trimmed(const char *name)
    {
        std::string s(name);
        // For a text that is empty or all blanks, find_last_not_of gives npos, and npos + 1 wraps
        // to 0, so the result is an empty string.
        return s.substr(0, s.find_last_not_of(' ') + 1);
    }
    // The tree as "name(child, child)" lists.
    static std::string shape(const NchwStrukturKnoten *n)
    {
        std::string s;
        // Siblings are walked by the loop and children by recursion. A folder A holding Holz,
        // followed by a leaf B, gives "A(Holz), B". A null start gives "".
        for (; n; n = n->next) {
            s += trimmed(n->name);
            if (n->firstChild)
                s += "(" + shape(n->firstChild) + ")";
            if (n->next)
                s += ", ";
        }
        return s;
    }
};

TEST_F(NchwStrukturTest, FolderWithOneTypeAndItsColours)
{
    // The literal is split before F because F is a hex digit and would otherwise be read as part
    // of the \xAE escape. The five numbers after an entry are one flag and four indices into the
    // colour table, here 1 and then 2, 3, 4, 5.
    ASSERT_EQ(load("#COLORS\n2 10 20 30\n3 40 50 60\n4 70 80 90\n40 1 1 1\n5 100 110 120\n"
                   "-1 0 0 0\n6 1 2 3\n#STRUCTURE\n* \xAE" "F\xAF 0 0 0 0 0 { + 531 1 2 3 4 5 } #\n"),
              1);
    const NchwStrukturKnoten *root = Nchw_Struktur_Root();
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->name, "ROOT");
    EXPECT_EQ(root->expanded, 1);
    const NchwStrukturKnoten *folder = root->firstChild;
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->id, 0);
    EXPECT_STREQ(folder->name, "F");
    // The flag is 0 for the folder and 1 for type 531. The flag 1 adds 0x10000, hence 0x11000 for
    // the type below.
    EXPECT_EQ(folder->style, 0x1000);
    EXPECT_EQ(folder->expanded, 0);
    EXPECT_EQ(folder->next, nullptr);
    EXPECT_EQ(folder->labelColour, 0);  // entry 0 not set: colour index 0
    const NchwStrukturKnoten *type = folder->firstChild;
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->id, 531);
    EXPECT_EQ(trimmed(type->name), "Holz");
    EXPECT_EQ(type->parent, folder);
    EXPECT_EQ(type->style, 0x11000);
    EXPECT_EQ(type->labelColour, Nearest_RGB_Color(10, 20, 30));
    EXPECT_EQ(type->markColour, Nearest_RGB_Color(40, 50, 60));
    EXPECT_EQ(type->background, Nearest_RGB_Color(70, 80, 90));
    EXPECT_EQ(type->selectedBackground, Nearest_RGB_Color(100, 110, 120));  // after index 40
    EXPECT_EQ(Nchw_Struktur_Farbe(6), 0);  // after -1 nothing is read
}

TEST_F(NchwStrukturTest, BadAndMissingSections)
{
    // Each case gives the sections, the expected return of load(), the exact stdout text and the
    // expected tree in shape() notation. An unknown type number such as 777 is no error and gets a
    // placeholder name. After a format error, the entries read before it stay in the tree. If
    // either section header is absent, the result is 0 with no message and no tree.
    struct Case {
        const char *sections;
        int result;
        const char *output;
        const char *tree;
    } cases[] = {
        {"#COLORS\n#STRUCTURE\n+ 777 0 -1 -1 -1 -1 #", 1, "", "????????"},
        {"#COLORS\n#STRUCTURE\n+ 531 + 0 #", 0,
         "Formatfehler in Nachweis.def (Kap. STRUCTURE); Nachweis-Id?\n", "Holz"},
        {"#COLORS\n#STRUCTURE\n+ 531 x #", 0,
         "Formatfehler in Nachweis.def (Kap. STRUCTURE); erwarte * + { }\n", "Holz"},
        {"#COLORS\n", 0, "", ""},
        {"#STRUCTURE\n+ 531 #", 0, "", ""},
        // an entry after a closing brace at the top level is read but not shown
        {"#COLORS\n#STRUCTURE\n+ 531 } + 532 #", 1, "", "Holz"},
        // without the five numbers the defaults stay
        {"#COLORS\n#STRUCTURE\n* \xAE" "A\xAF { + 531 } * \xAE" "B\xAF { + 532 } } #", 1, "",
         "A(Holz), B(Stahl)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sections);
        // Every case starts without the tree of the one before, so an expected empty tree can't be
        // confused with leftovers.
        Free_Nchw_Tree();
        std::string output;
        EXPECT_EQ(load(c.sections, &output), c.result);
        EXPECT_EQ(output, c.output);
        const NchwStrukturKnoten *root = Nchw_Struktur_Root();
        // The root may be null when no structure was read, and shape() must not be reached through
        // it then.
        EXPECT_EQ(root ? shape(root->firstChild) : "", c.tree);
    }
    // This looks at the tree left by the last case, whose folder A has no numbers. That case must
    // therefore stay last in the table.
    const NchwStrukturKnoten *a = Nchw_Struktur_Root()->firstChild;
    EXPECT_EQ(a->labelColour, BLACK_CI);
    EXPECT_EQ(a->background, WHITE_CI);
    EXPECT_EQ(a->style, 0x1000);
}

TEST_F(NchwStrukturTest, TheShippedTreeNamesEveryTypeOnce)
{
    Set_CurOb_Privat_Datapath(KOLPS_SOURCE_DIR "/data");
    for (int pass = 0; pass < 2; ++pass) {  // a second reading replaces the tree
        Free_Nchw_Tree();
        ASSERT_EQ(Load_Nachweis_Def(), 1);
        ASSERT_EQ(Nchw_Definitions_Read(), 1);
        const NchwStrukturKnoten *root = Nchw_Struktur_Root();
        EXPECT_EQ(shape(root->firstChild),
                  "Ergebnisliste ohne Nachweis, Holzbau(Holz: Tragf\x84higkeit (EN 1995-1-1), "
                  "Holz: Durchbiegung (EN 1995-1-1), Holz: Tragf\x84higkeit im Brandfall (EN "
                  "1995-1-2)), Stahl und Aluminium(Stahl/Aluminium: Tragf\x84higkeit von St\x84" "ben)");
    }
    // A multiset keeps duplicates, so a type listed twice in the tree would give a count of 2 and
    // fail below.
    std::multiset<int> ids;
    // The lambda calls itself, which needs a named std::function captured by reference. Entries
    // with id 0, such as folders, are walked through but not collected.
    std::function<void(const NchwStrukturKnoten *)> walk = [&](const NchwStrukturKnoten *n) {
        for (; n; n = n->next) {
            if (n->id > 0)
                ids.insert(n->id);
            walk(n->firstChild);
        }
    };
    walk(Nchw_Struktur_Root()->firstChild);
    // This goes from the definitions to the tree, and the size check covers the whole tree: 1
    // entry at the top, 3 under Holzbau and 1 under Stahl und Aluminium make 5.
    for (const NchwTypDef *t = First_Nchw_Typ(); t; t = t->next)
        EXPECT_EQ(ids.count(t->nachweistyp), 1u) << t->nachweistyp;
    EXPECT_EQ(ids.size(), 5u);
    EXPECT_EQ(Nchw_Struktur_Root()->firstChild->next->style, 0x11000);
}

TEST_F(NchwStrukturTest, DescriptionOfACheckType)
{
    ASSERT_EQ(load("#COLORS\n#STRUCTURE\n+ 531 + 532 #"), 1);
    Set_Nchw_Rechenmodus(1);  // Platte: 531 allows both, 532 only load collectives
    NchwTypDef *holz = Find_Nchw_Typ(531);
    // The full list fixes the order of headings, which start with #, and their lines. The index
    // checks for 532 rely on the same order.
    EXPECT_EQ(Nchw_Typ_Beschreibung(holz),
              (std::vector<std::string>{
                  "#BEZEICHNUNG:", "Holz", "zweiter Text", "interne Nummer = 531", "#MATERIAL:",
                  "Holz", "#KOMBINATIONSTYPEN:", "Extremierungen erlaubt", "Lastkollektive erlaubt",
                  "#NACHWEISTYP:", "Tragf\x84higkeitsnachweis", "#KOMBINATIONSREGEL:", "Eurocode",
                  "#OPTIONEN:", "keine", "#RECHENMODUS:", "lineare Schnittgr\x94\xE1" "enberechnung"}));
    NchwTypDef *stahl = Find_Nchw_Typ(532);
    const std::vector<std::string> s = Nchw_Typ_Beschreibung(stahl);
    EXPECT_EQ(s[5], "alle Materialien");
    EXPECT_EQ(stahl->material, 63);
    EXPECT_EQ(s[7], "Extremierungen nicht m\x94glich");
    EXPECT_EQ(s[8], "Lastkollektive erforderlich");
    EXPECT_EQ(s[10], "Gebrauchstauglichkeitsnachweis");
    // Type 532 has an extra heading and line here that 531 lacks. What follows moves down by two,
    // so the rule is at index 14 instead of 12.
    EXPECT_EQ(s[11], "#KOMBINATION:");
    EXPECT_EQ(s[12], "selten oder quasist\x84ndig");
    EXPECT_EQ(s[14], "DIN 18800");
}

TEST_F(NchwStrukturTest, SelectionSheetPicksATypeFromTheTree)
{
    ASSERT_EQ(load("#COLORS\n#STRUCTURE\n* \xAE" "Holzbau\xAF 1 -1 -1 -1 -1 { + 531 0 -1 -1 -1 -1 } "
                   "+ 532 0 -1 -1 -1 -1 #"),
              1);
    pxResetState();
    Init_Prop_Sheets();
    // Computes the click position from the area's current corner, the header height and the row
    // height; the 7 moves it down from the row's top edge. Rows count visible entries only, so the
    // same row number means different entries once a folder opens or closes.
    auto clickRow = [](int row) {
        const Scrollable_View_Area *a = View_Area_Slot(Nchw_Typ_Baum_Area());
        const int y = a->y1 + NCHW_BAUM_KOPF + NCHW_BAUM_ZEILE * row + 7;
        KVTPostMouse(KVT_LEFT_DOWN, a->x1 + 60, y);
        KVTPostMouse(KVT_LEFT_UP, a->x1 + 60, y);
    };
    std::string title;
    QRect rect;
    std::vector<int> okActivity;
    NchwTypDef *result = nullptr;
    // Records the state of the OK button, -1 for inactive and 1 for active, to be compared after
    // the dialog has closed.
    auto ok = [&] { okActivity.push_back(ActivState_of_Button_PS(Nchw_Typ_Auswahl_OK_Button())); };
    // Each step reads the effect of the click posted by the step before, so the order matters.
    // Closed, the rows are Holzbau, 532; open, they are Holzbau, 531, 532.
    runDialog({[&] {
                   title = Prop_Sheet_Window()->windowTitle().toStdString();
                   rect = Prop_Sheet_Window()->screenRect();
                   ok();
                   clickRow(0);  // the folder opens
               },
               [&] {
                   ok();  // a folder: OK stays inactive
                   clickRow(1);  // 531 under it
               },
               [&] {
                   ok();
                   keepPicture(Prop_Sheet_Window()->grab(), "typ_auswahl.png");
                   clickRow(0);  // the folder closes: 532 moves up
               },
               [&] { clickRow(1); },
               [&] {
                   ok();
                   KVTPostKey(13);
                   // The point lies 20 pixels in from the bottom right corner of the 589 x 385
                   // sheet, the size checked below.
                   clickSheetAt(589 - 20, 385 - 20);  // OK
               }},
              [&] { result = Select_Nachweistyp(); });
    EXPECT_EQ(title, "einen neuen Nachweis hinzufügen");
    EXPECT_EQ(rect.size(), QSize(589, 385));
    // The four entries come from steps 1, 2, 3 and 5: nothing chosen, folder chosen, 531 chosen,
    // 532 chosen.
    EXPECT_EQ(okActivity, (std::vector<int>{-1, -1, 1, 1}));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->nachweistyp, 532);
    EXPECT_EQ(Count_Prop_Sheets(), 0);

    // Cancel gives nothing.
    runDialog({}, [&] { result = Select_Nachweistyp(); });
    // The variable still held 532 from the first dialog, so the null must come from the second
    // call.
    EXPECT_EQ(result, nullptr);
}

} // namespace
