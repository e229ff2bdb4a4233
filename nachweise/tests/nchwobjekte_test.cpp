// Check objects: the lists, the counted selections, the regeneration's cleaning and the
// selection sheet "Auswahl der %s".
#include "nchwfixture.h"

#include "nachweise/nchwobjekte.h"
#include "nachweise/nchwtabellen.h"

#include "kvtlib/kvtmem.h"
#include "kvtlib/kvtwin.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/px/pxgraf.h"
#include "testdata/support/keptpictures.h"

#include <QWidget>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Object index i of kind 2 carries number 101 + i here, and the tests check what the list and
// selection functions do with those numbers. Selections travel as heap lists whose first element
// is the count: counted builds them, the functions under test take them in, and values unpacks and
// frees what comes back. The marks on the objects are a second state, shared through the global
// lists and read back by selectedNumbers. Sheet steps post mouse and key events to a queue, so a
// step sees what the step before it caused.
class NchwObjekteTest : public NchwTest {
protected:
    void TearDown() override
    {
        // The object lists are global and outlive a test, so every kind is set back to size 0
        // before the base fixture goes.
        for (int k = 0; k < NCHW_OBJEKT_ARTEN; ++k)
            Init_Objektliste(k, 0);
        NchwTest::TearDown();
    }
    // n objects numbered 101.. in kind 2.
    static void objects(int n)
    {
        Init_Objektliste(2, n);
        for (int i = 0; i < n; ++i)
            Add_Objekt(2, 101 + i, ("Wand " + std::to_string(i + 1)).c_str());
    }
    // Builds the counted form: counted({104, 999, 102}) gives {3, 104, 999, 102}. The tag and name
    // given to KVTMalloc match those in values, which frees such lists.
    static int *counted(std::initializer_list<int> numbers)
    {
        int *l = static_cast<int *>(KVTMalloc("t", 0, "list", sizeof(int) * (numbers.size() + 1)));
        l[0] = int(numbers.size());
        int i = 1;
        for (int v : numbers)
            l[i++] = v;
        return l;
    }
    // Consumes the list: after the call the pointer is dead, so a field that held it has to be
    // cleared. A null list gives an empty vector, the same as a count of 0.
    static std::vector<int> values(int *list)
    {
        std::vector<int> v;
        if (list)
            v.assign(list + 1, list + 1 + list[0]);
        KVTFree("t", 0, "list", list);
        return v;
    }
    // Reads the marks rather than any returned list. The number is computed from the index, so
    // this holds only after objects has filled kind 2.
    static std::vector<int> selectedNumbers()
    {
        std::vector<int> v;
        for (int i = 0; i < Count_Objekte(2); ++i)
            if (Objekt_Selected(2, i))
                v.push_back(101 + i);
        return v;
    }
    // Press at a point, move to a second one (when different), release.
    static void drag(int x1, int y1, int x2, int y2)
    {
        KVTPostMouse(KVT_LEFT_DOWN, x1, y1);
        // Equal points post no move at all, a pure click. Otherwise the midpoint comes first, so
        // the sheet sees the pointer travelling before it arrives.
        if (x1 != x2 || y1 != y2) {
            KVTPostMouse(KVT_MOVE, (x1 + x2) / 2, (y1 + y2) / 2);
            KVTPostMouse(KVT_MOVE, x2, y2);
        }
        KVTPostMouse(KVT_LEFT_UP, x2, y2);
    }
    static QPoint centreOf(int index)
    {
        int x1, y1, x2, y2;
        EXPECT_TRUE(Objekt_Eintrag_Rect(index, &x1, &y1, &x2, &y2));
        return QPoint((x1 + x2) / 2, (y1 + y2) / 2);
    }
};

TEST_F(NchwObjekteTest, ListsLabelsAndSelections)
{
    // Room for two entries, so number 9 below is dropped without disturbing the first two.
    Init_Objektliste(1, 2);
    Add_Objekt(1, 7, "   Decke ueber EG   ");
    Add_Objekt(1, 8, "Ein sehr langer Name eines Bauteils im Obergeschoss");
    Add_Objekt(1, 9, "voll");  // the list is full
    Add_Objekt(9, 1, "keine Art");
    Add_Objekt(4, 1, "ohne Liste");
    EXPECT_EQ(Count_Objekte(1), 2);
    EXPECT_STREQ(Objekt_Label(1, 0), "7: Decke ueber EG");
    // The label is cut at 30 characters: "8: " takes 3 and 27 remain for the name, the last of
    // them a blank that stays.
    EXPECT_STREQ(Objekt_Label(1, 1), "8: Ein sehr langer Name eines ");
    EXPECT_EQ(std::string(Objekt_Label(1, 1)).size(), 30u);
    EXPECT_EQ(Objekt_Label_Breite(1), Text_Width(Objekt_Label(1, 1)));
    EXPECT_EQ(Count_Objekte(4), 0);
    // The number comes first and the kind second, the reverse of Add_Objekt.
    EXPECT_EQ(Objekt_Existiert(8, 1), 1);
    EXPECT_EQ(Objekt_Existiert(9, 1), 0);
    EXPECT_EQ(Objekt_Existiert(8, 9), 0);

    // Exactly the given numbers are marked, in list order; the given list is freed.
    objects(5);
    // Taken before counted allocates. The count can only match again if the input list is released
    // as well as the result that values frees.
    const long before = KVTMemLiveBlocks();
    EXPECT_EQ(values(Set_Objektauswahl(counted({104, 999, 102}), 2)),
              (std::vector<int>{102, 104}));
    EXPECT_EQ(KVTMemLiveBlocks(), before);
    EXPECT_EQ(selectedNumbers(), (std::vector<int>{102, 104}));
    // When no given number exists in the kind, the result is a null pointer and not a list with
    // count 0.
    EXPECT_EQ(Set_Objektauswahl(counted({999}), 2), nullptr);
    EXPECT_EQ(Set_Objektauswahl(nullptr, 2), nullptr);
}

TEST_F(NchwObjekteTest, RegenerationCleansSelectionsOfFilledKindsOnly)
{
    Init_Nchw_Einwirkungen(1);
    Add_Nchw_Einwirkung(1, nullptr, "G", 1, 0, 0, 0, 0);
    Init_Nchw_Lastfaelle(1);
    Add_Nchw_Lastfall(1, nullptr, "LF", 0, 0);
    Link_Nchw_Tabellen();
    // The type links each selection slot to an object kind: slot 0 to kind 2, filled below with
    // 101 to 105, and slot 1 to kind 5, which has no list.
    NchwTypDef typ = {};
    typ.auswahlKind[0] = 2;
    typ.auswahlKind[1] = 5;
    NchwTreeNachweis *check = New_Nchw_Nachweis();
    check->typ = &typ;
    check->auswahl[0] = check->auswahl[1] = 2;
    check->objekte[0] = counted({103, 150});
    check->objekte[1] = counted({7});
    objects(5);
    Regenerate_Nachweise();
    // 150 is not among 101 to 105 and goes; 103 stays. The regeneration may replace the list, so
    // the field is read again here.
    EXPECT_EQ(values(check->objekte[0]), (std::vector<int>{103}));
    check->objekte[0] = nullptr;
    EXPECT_EQ(values(check->objekte[1]), (std::vector<int>{7}));  // kind 5 never filled
    check->objekte[1] = nullptr;
    Init_Nchw_Einwirkungen(0);
    Init_Nchw_Lastfaelle(0);
}

TEST_F(NchwObjekteTest, SheetSelectsByButtonsClicksAndRubberBand)
{
    // An empty kind: the message and no sheet.
    Init_Objektliste(3, 4);
    std::string shown;
    kvt::scriptAction([&shown](QWidget *box) {
        shown = kvt::messageText(box).toStdString();
        return 1;
    });
    EXPECT_EQ(Select_Objekte(3, "Decken", nullptr), nullptr);
    EXPECT_EQ(shown, "Es existieren aktuell keine\nNachweisobjekte vom Typ\nDecken");
    EXPECT_EQ(Select_Objekte(9, "x", nullptr), nullptr);

    objects(45);
    pxResetState();
    Init_Prop_Sheets();
    std::string title;
    QSize size;
    int columns = 0;
    std::vector<std::vector<int>> states;
    int *result = nullptr;
    auto state = [&] { states.push_back(selectedNumbers()); };
    // The x offset picks the button; all buttons clicked this way share one row of the sheet.
    auto clickButton = [](int dx) { clickSheetAt(dx, 39 + 8); };
    runDialog({[&] {
                   title = Prop_Sheet_Window()->windowTitle().toStdString();
                   size = Prop_Sheet_Window()->screenRect().size();
                   columns = Objekt_Spalten();
                   state();
                   // Two of 45 objects are selected, so inverting leaves 43, and inverting again
                   // must restore exactly 101 and 102.
                   clickButton(226 + 20);  // invert
               },
               [&] {
                   state();
                   clickButton(226 + 20);  // invert again
               },
               [&] {
                   state();
                   const QPoint p = centreOf(3);  // a click toggles the entry under it only
                   // A shift of 3 by 2 pixels still counts as a click, so index 3 (number 104) is
                   // toggled and no band is drawn.
                   drag(p.x(), p.y(), p.x() + 3, p.y() + 2);
               },
               [&] {
                   state();
                   // from entry 18 (column 1, row 19) to entry 39 (column 2, row 20): the
                   // entries of rows 19 and 20 in both columns
                   const QPoint a = centreOf(18), b = centreOf(39);
                   // Columns hold 20 rows, so the band covers indices 18, 19, 38 and 39, which are
                   // numbers 119, 120, 139 and 140. They join the existing selection instead of
                   // replacing it.
                   drag(a.x(), a.y(), b.x(), b.y());
               },
               [&] {
                   state();
                   keepPicture(Prop_Sheet_Window()->grab(), "objekte.png");
                   clickSheetAt(606 - 30, 39 + 8);  // OK
               }},
              [&] { result = Select_Objekte(2, "W\x84nde", counted({101, 102})); });
    EXPECT_EQ(title, "Auswahl der Wände");
    EXPECT_EQ(size, QSize(606, 429));
    EXPECT_EQ(columns, 3);
    ASSERT_EQ(states.size(), 5u);
    EXPECT_EQ(states[0], (std::vector<int>{101, 102}));
    EXPECT_EQ(states[1].size(), 43u);
    EXPECT_EQ(states[2], (std::vector<int>{101, 102}));
    EXPECT_EQ(states[3], (std::vector<int>{101, 102, 104}));
    EXPECT_EQ(states[4], (std::vector<int>{101, 102, 104, 119, 120, 139, 140}));
    EXPECT_EQ(values(result), states[4]);

    // The third column holds five entries; cancel returns the given list; OK with nothing
    // selected returns none.
    int *given = counted({130});
    runDialog({[&] {
        int x1, y1, x2, y2;
        EXPECT_TRUE(Objekt_Eintrag_Rect(44, &x1, &y1, &x2, &y2));
        EXPECT_FALSE(Objekt_Eintrag_Rect(45, &x1, &y1, &x2, &y2));
        int c1, d1, c2, d2;
        Objekt_Eintrag_Rect(40, &c1, &d1, &c2, &d2);
        EXPECT_EQ(d1, Prop_Sheet_Window()->screenRect().top() + 74 + 6);  // row 0 of column 3
        // Index 44 lies four rows below index 40, and a row is 16 pixels high.
        EXPECT_EQ(y1 - d1, 4 * 16);
        KVTPostKey(27);
    }},
              [&] { result = Select_Objekte(2, "W\x84nde", given); });
    // Cancel hands back the very same pointer, so the list is still valid and can be passed in
    // again below.
    EXPECT_EQ(result, given);
    runDialog({[&] { clickButton(121 + 20); },  // none
               [&] { clickSheetAt(606 - 30, 39 + 8); }},
              [&] { result = Select_Objekte(2, "W\x84nde", given); });
    EXPECT_EQ(result, nullptr);
}

} // namespace
