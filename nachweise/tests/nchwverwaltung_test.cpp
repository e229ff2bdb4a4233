// The check management dialog "Verwaltung der Nachweise" (offscreen, scripted): its refusals, the
// sheet with its buttons and extra buttons, the check page's fields, the table modes of the
// load-collective page, duplication, the endings and the record.
#include "nachweise/nchwverwaltung.h"

#include "nchwfixture.h"

#include "nachweise/nchwbaum.h"
#include "nachweise/nchwseiten.h"
#include "nachweise/nchwtabellen.h"
#include "nad/nadset.h"
#include "nad/nadsheets.h"
#include "platform/orvowin/message.h"
#include "mutools/viewarea.h"
#include "platform/orvowin/px/pxgraf.h"
#include "platform/orvowin/stringlist.h"
#include "testdata/support/keptpictures.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

#include <algorithm>

namespace {

// Counts the runs of extraAction, so a test can see that a click reached the action and how often.
// It outlives the single test, which is why SetUp puts it back to 0.
int g_extraRuns = 0;
void extraAction() { ++g_extraRuns; }

// Fixture for the scripted dialog. A test first fills the tables and adds its checks, then gives
// runDialog a list of steps and a function that opens the dialog. A step ends with the posted
// click or key, and the step after it looks at the effect. The helpers use ASSERT, which leaves
// only the helper or the step it stands in, not the whole test.
class NchwVerwaltungTest : public NchwTest {
protected:
    void SetUp() override
    {
        NchwTest::SetUp();
        pxResetState();
        Init_Prop_Sheets();
        Set_Picture_Path(KOLPS_SOURCE_DIR "/data");
        // The extra buttons are registered before a dialog exists and stay registered outside the
        // fixture, so they are cleared here and again in TearDown.
        Clear_Nachweise_Dialog_Buttons();
        g_extraRuns = 0;
    }
    void TearDown() override
    {
        Clear_Nachweise_Dialog_Buttons();
        // No script and no queued input may be left for the next test.
        KVTSetIdleScript({});
        KVTClearInput();
        NchwTest::TearDown();
    }
    // Puts the shipped nachweis.def into the directory of the test through write(). The dialog
    // refuses to open before this has been done.
    void definitions()
    {
        QFile f(KOLPS_SOURCE_DIR "/data/nachweis.def");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        write("nachweis.def", f.readAll().toStdString());
    }
    // The editor's tables: actions G (permanent) and Q with one load case each, as asked.
    static void tables(int actions, int loadCases)
    {
        Init_Nchw_Einwirkungen(actions);
        // The number starts at 1 while i starts at 0: tables(2, 2) gives action 1 "G" with kind 1
        // and action 2 "Q" with kind 2.
        for (int i = 0; i < actions; ++i)
            Add_Nchw_Einwirkung(i + 1, nullptr, i ? "Q" : "G", i ? 2 : 1, 0, 0, 0, 0);
        Init_Nchw_LastfallGruppen(0);
        Init_Nchw_Lastfaelle(loadCases);
        // The fourth argument is the zero-based i, next to the one-based number. With tables(2,
        // 2), load case 1 gets 0 and load case 2 gets 1.
        for (int i = 0; i < loadCases; ++i)
            Add_Nchw_Lastfall(i + 1, nullptr, i ? "q" : "g", i, 0);
        Init_Nchw_Imperfektionen(0);
        // Linking comes last, when all four tables have their size and contents, the empty ones
        // included.
        Link_Nchw_Tabellen();
    }
    // A check of type 221 with one load collective of two rows.
    static NchwTreeNachweis *check(int nummer)
    {
        NchwTreeNachweis *n = New_Nchw_Nachweis();
        n->nummer = nummer;
        n->typ = Find_Nchw_Typ(221);
        n->flags = 1;
        // The name is padded with blanks to a fixed width, the form the dialog also leaves behind
        // after an edit.
        std::snprintf(n->name, sizeof n->name, "%-50s", "Wand");
        NchwTreeLastkollektiv *k = New_Nchw_Lastkollektiv(n);
        // The counter is kept in step with the list by hand. The duplication test starts from this
        // 1 and expects 2.
        ++n->lkomCount;
        k->nummer = 4;
        std::snprintf(k->name, sizeof k->name, "%-30s", "mein Kollektiv");
        k->regel = 2;
        k->zeilenCount = 2;
        k->zeilen = static_cast<NchwTreeLastkollektivZeile *>(
            std::calloc(2, sizeof(NchwTreeLastkollektivZeile)));
        // The last value of a row is the product of the two before it: 1.0 x 1.35 = 1.35, and 0.7
        // x 1.5 = 1.05 in the second row. The duplication test looks for that 1.05 in the copy.
        k->zeilen[0] = {1, 1, 1.0, 1.35, 1.35};
        k->zeilen[1] = {2, 1, 0.7, 1.5, 1.05};
        return n;
    }
    // Posts a left click on the middle of the button with this code. The position is the corner of
    // the sheet on the screen plus the middle of the button within its window.
    static void press(int code)
    {
        QWidget *w = Prop_Sheet_Control_Widget(Nchw_Dialog_Button(code));
        ASSERT_NE(w, nullptr);
        const QPoint c = Prop_Sheet_Window()->screenRect().topLeft() +
                         w->mapTo(w->window(), w->rect().center());
        KVTPostMouse(KVT_LEFT_DOWN, c.x(), c.y());
        KVTPostMouse(KVT_LEFT_UP, c.x(), c.y());
    }
    // Clicks into the field first so that it takes the keys, then posts the text character by
    // character and ends the entry with Enter (13).
    static void typeInto(int handle, const char *text)
    {
        QWidget *w = Prop_Sheet_Control_Widget(handle);
        ASSERT_NE(w, nullptr);
        const QPoint p = Prop_Sheet_Window()->screenRect().topLeft() +
                         w->mapTo(w->window(), w->rect().center());
        KVTPostMouse(KVT_LEFT_DOWN, p.x(), p.y());
        KVTPostMouse(KVT_LEFT_UP, p.x(), p.y());
        for (const char *c = text; *c; ++c)
            KVTPostKey(*c);
        KVTPostKey(13);
    }
    // The tests below read the result as 1 for usable, -1 for greyed and 0 for a control that the
    // page does not use.
    static int activity(int code) { return ActivState_of_Button_PS(Nchw_Dialog_Button(code)); }
};

}  // namespace

// Goes through the refusals one after the other: no definition file, no actions, actions but no
// load cases. Each time the call returns 0 and no sheet is left open.
TEST_F(NchwVerwaltungTest, RefusesWithoutDefinitionsActionsOrLoadCases)
{
    // definitions() has not run yet, so the test directory has no nachweis.def from it.
    EXPECT_EQ(checksDialog(nullptr), 0);
    EXPECT_EQ(Count_Prop_Sheets(), 0);

    definitions();
    // With 0 actions both tables are empty and the message names the actions, so these are checked
    // before the load cases. With 1 action the message moves on to the load cases.
    for (int actions : {0, 1}) {
        tables(actions, 0);
        QString text;
        // The answer has to be in place before checksDialog is called, because the message box
        // opens and closes within that call.
        kvt::scriptAction([&](QWidget *box) {
            text = kvt::messageText(box);
            return 1;
        });
        EXPECT_EQ(checksDialog(nullptr), 0);
        EXPECT_EQ(text, actions ? QString::fromUtf8("Es sind aktuell\n(noch) keine\nLastfälle\ndefiniert!")
                                : "Es sind aktuell\n(noch) keine\nEinwirkungen\ndefiniert!");
        EXPECT_EQ(Count_Prop_Sheets(), 0);
        EXPECT_EQ(Is_Nchw_Dialog_Open(), 0);
    }
}

// One run through the dialog in four steps: the look of the sheet and a click on an extra button,
// then the number field, the name field and the end button.
TEST_F(NchwVerwaltungTest, SheetButtonsAndCheckPage)
{
    definitions();
    tables(2, 2);
    NchwTreeNachweis *n = check(2);
    // Codes are given in the order of adding: this button becomes 47, the next 48 and the one
    // without an action 49.
    Add_Nachweise_Dialog_Button("dtlnchwb.bmp", "Kontrollpunkte\nbearbeiten", extraAction);
    Add_Nachweise_Dialog_Button("dtlnchwb.bmp", "zweiter", extraAction);
    Add_Nachweise_Dialog_Button("dtlnchwb.bmp", "ohne Aktion", nullptr);
    Nachweise_Args args = Default_Nachweise_Args();
    // 0x0FA0 sets bits 5 and 7 to 11. Bit 5 is the one that greys the generation button, checked
    // in the first step.
    args.optionFlags = 0x0FA0;
    // The selection is a position counted from 1, not the number of the check: the only check has
    // the number 2 and is still selected with 1.
    args.selected[0] = 1;
    // Starts at a value that differs from both results, 0 for cancel and 1 for the end button, so
    // a call that never came back cannot pass.
    int result = -1;
    runDialog({[&] {
                   const QRect r = Prop_Sheet_Window()->screenRect();
                   EXPECT_EQ(r.size(), QSize(NCHW_DIALOG_WIDTH, NCHW_DIALOG_HEIGHT));
                   EXPECT_EQ(Prop_Sheet_Window()->windowTitle(), "Verwaltung der Nachweise");
                   EXPECT_EQ(Is_Nchw_Dialog_Open(), 1);
                   // bit 5 greys the generation; the comment switch is off
                   EXPECT_EQ(activity(NCHW_BTN_GENERIEREN), -1);
                   EXPECT_EQ(activity(NCHW_BTN_ANMERKUNGEN), -1);
                   EXPECT_EQ(activity(NCHW_BTN_NACHWEIS), 1);
                   // the extra buttons at the right end, 37 pixels apart
                   QWidget *b47 = Prop_Sheet_Control_Widget(Nchw_Dialog_Button(47));
                   QWidget *b48 = Prop_Sheet_Control_Widget(Nchw_Dialog_Button(48));
                   // Leaves the step before the positions are read through a null pointer.
                   ASSERT_TRUE(b47 && b48);
                   EXPECT_EQ(b48->x() - b47->x(), 37);
                   // Three buttons of 37 pixels and a margin of 10 put the first one 121 pixels
                   // before the right edge, and the second one 84 pixels before it.
                   EXPECT_EQ(b47->x(), NCHW_DIALOG_WIDTH - (3 * 37 + 10));
                   // a button without an action is greyed
                   EXPECT_EQ(activity(47), 1);
                   EXPECT_EQ(activity(49), -1);
                   EXPECT_TRUE(b47->toolTip().startsWith("Kontrollpunkte"));
                   // the tree: root, the check, its load collective
                   const auto rows = treeViewTestRows(Nchw_Tree_Window().tree);
                   // Stops here if the number of rows is wrong, since the next lines index into
                   // them.
                   ASSERT_EQ(rows.size(), 3u);
                   EXPECT_EQ(rows[1].text, "2: Wand");
                   EXPECT_EQ(rows[2].text, "4: mein Kollektiv");
                   EXPECT_EQ(Nchw_Page_State().nachweis, n);
                   keepPicture(Prop_Sheet_Window()->grab(), "verwaltung.png");
                   press(47);
               },
               [&] {
                   EXPECT_EQ(g_extraRuns, 1);
                   typeInto(Nchw_Page_State().nachweisControls[NACHWEIS_SEITE_NUMMER], "0");
               },
               [&] {
                   // The entry 0 is not taken over but becomes 1, in the check itself and in the
                   // value the page holds for its field.
                   EXPECT_EQ(n->nummer, 1);
                   EXPECT_DOUBLE_EQ(Nchw_Page_State().nachweisNummer, 1);
                   typeInto(Nchw_Page_State().nachweisControls[NACHWEIS_SEITE_NAME], "Peter's");
               },
               [&] {
                   // The apostrophe is stored as a backtick, and the name is filled up with blanks
                   // to its full length again.
                   EXPECT_EQ(std::string(n->name).substr(0, 8), "Peter`s ");
                   EXPECT_EQ(std::strlen(n->name), size_t(NCHW_NAME_LEN));
                   press(NCHW_BTN_ENDE);
               }},
              [&] { result = checksDialog(&args); });
    EXPECT_EQ(result, 1);
    // The selection is written back on a normal end; -1 in the second place means that nothing is
    // selected there.
    EXPECT_EQ(args.selected[0], 1);
    EXPECT_EQ(args.selected[1], -1);
    EXPECT_EQ(Is_Nchw_Dialog_Open(), 0);
    EXPECT_EQ(Count_Prop_Sheets(), 0);
    EXPECT_EQ(Nchw_Tree_Window().tree, nullptr);
    // The check lives longer than the dialog, so its link to the tree element must be cleared
    // along with the tree.
    EXPECT_EQ(n->treeElement, nullptr);
}

// The annex button shows the flag of the annex in force: the EU flag (19) with
// "EC-Standardparameter", the German flag (18) with "Deutschland"; never a fixed picture.
TEST_F(NchwVerwaltungTest, AnnexButtonShowsTheFlagOfTheAnnexInForce)
{
    definitions();
    tables(2, 2);
    check(2);
    const std::string data = dir.path() + "/data";
    // QFile::copy does not create directories, so the target has to exist before the loop.
    QDir().mkpath(QString::fromStdString(data + "/NAD"));
    for (const char *f : {"Standard.NAD", "Deutschland.NAD", "EuroFlags.bmp"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(KOLPS_SOURCE_DIR "/data/NAD/") + f,
                                QString::fromStdString(data + "/NAD/" + f)));
    const char *before = std::getenv("DATA");
    // The text is copied because setenv may invalidate the pointer from getenv. The pointer is
    // later only compared with null, to tell an unset variable from an empty one.
    const std::string saved = before ? before : "";
    setenv("DATA", data.c_str(), 1);
    const QImage strip(QString::fromStdString(data + "/NAD/EuroFlags.bmp"));
    // The strip holds 20 flags of 19 pixels one below the other. Flag 19 is the last and takes up
    // the rows 361 to 379.
    ASSERT_EQ(strip.height(), 19 * 20);
    for (const auto &c : {std::make_pair("EC-Standardparameter", 19), std::make_pair("Deutschland", 18)}) {
        // The module is reset in each round, and the name and flag in force are confirmed before
        // the dialog opens, so a wrong picture cannot come from a wrong annex.
        resetNadModule();
        setActiveNadByName(c.first);
        ASSERT_STREQ(currentNadName(), c.first);
        ASSERT_EQ(currentNadFlag(), c.second);
        // Without this the second round would add its button to the one of the first.
        Clear_Nachweise_Dialog_Buttons();
        Add_Nachweise_Dialog_Button(NCHW_ANNEX_BUTTON_PICTURE, "Parameter der nationalen\nAnwendungsdokumente",
                                    extraAction);
        Nachweise_Args args = Default_Nachweise_Args();
        args.optionFlags = 0x0FA0;
        args.selected[0] = 1;
        QRgb shown = 0;
        runDialog({[&] {
                       QWidget *b = Prop_Sheet_Control_Widget(Nchw_Dialog_Button(NCHW_BTN_EXTRA));
                       ASSERT_NE(b, nullptr);
                       // the flag's pixel (12, 9), the flag (26 x 19) in the middle of the 32 x 32 face
                       const QPoint at = Prop_Sheet_Window()->screenRect().topLeft() +
                                         b->mapTo(b->window(), QPoint((32 - 26) / 2 + 12, (32 - 19) / 2 + 9));
                       // Read from the composed screen, so it is what the user would see. The
                       // point is (15, 15) on the button: 3 + 12 across and, with 13 / 2 cut to 6,
                       // 6 + 9 down.
                       shown = pxScreenImage().pixel(at);
                       keepPicture(Prop_Sheet_Window()->grab(), QStringLiteral("verwaltung-annex-%1.png").arg(c.second));
                       press(NCHW_BTN_ENDE);
                   }},
                  [&] { checksDialog(&args); });
        // The same pixel in the strip: row 19 x 19 + 9 = 370 for the EU flag and 19 x 18 + 9 = 351
        // for the German one.
        EXPECT_EQ(shown, strip.pixel(12, 19 * c.second + 9)) << c.first;
    }
    resetNadModule();
    if (before)
        setenv("DATA", saved.c_str(), 1);
    else
        unsetenv("DATA");
}

// A check added while no object is shown (the dialog of a component without checks) stands in
// the tree window at once, below its root.
TEST_F(NchwVerwaltungTest, ANewCheckStandsInTheTreeAtOnce)
{
    definitions();
    tables(2, 2);
    Nachweise_Args args = Default_Nachweise_Args();
    QStringList before, after;
    // Collects the texts of the top lines and of their direct children only. The load collective
    // that check() adds lies one level deeper and is therefore missing from the expected lists. If
    // the widget is no tree, the list stays empty.
    auto shown = [] {
        QStringList texts;
        auto *t = qobject_cast<QTreeWidget *>(treeViewWidget(Nchw_Tree_Window().tree));
        for (int i = 0; t && i < t->topLevelItemCount(); ++i) {
            texts << t->topLevelItem(i)->text(0);
            for (int k = 0; k < t->topLevelItem(i)->childCount(); ++k)
                texts << t->topLevelItem(i)->child(k)->text(0);
        }
        return texts;
    };
    runDialog({[&] {
                   before = shown();
                   check(3);
                   // check() only extends the data; this call brings the new check into the
                   // window. Both states are read in one step, so no other input comes between
                   // them.
                   Build_Nchw_Tree(0);
                   after = shown();
                   press(NCHW_BTN_ENDE);
               }},
              [&] { checksDialog(&args); });
    EXPECT_EQ(before, QStringList{"Nachweise"});
    EXPECT_EQ(after, (QStringList{"Nachweise", "3: Wand"}));
}

// Two runs on the same check: the first is cancelled and must leave the arguments alone, the
// second duplicates the collective and ends normally.
TEST_F(NchwVerwaltungTest, LoadCollectiveDuplicationAndTableModes)
{
    definitions();
    tables(2, 2);
    NchwTreeNachweis *n = check(2);
    NchwTreeLastkollektiv *k = n->firstLkom;
    Nachweise_Args args = Default_Nachweise_Args();
    // 1000001 selects the first load collective. The last digits are its position, not its number
    // 4; after the duplication the copy is found as 1000002.
    args.selected[2] = 1000001;
    int result = -1;
    runDialog({[&] {
                   EXPECT_EQ(Nchw_Page_State().lkom, k);
                   press(NCHW_BTN_ABBRECHEN);
               }},
              [&] { result = checksDialog(&args); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(args.selected[2], 1000001) << "nothing written back after cancel";

    // duplication and the modes work on the shown load collective
    runDialog({[&] {
                   const int *h = Nchw_Page_State().lkomControls;
                   QWidget *w = Prop_Sheet_Control_Widget(h[LKOM_SEITE_DUPLIZIEREN]);
                   ASSERT_NE(w, nullptr);
                   // The same click as in press(), which cannot be used here because this button
                   // is known by a handle of the page and not by a dialog code.
                   const QPoint c = Prop_Sheet_Window()->screenRect().topLeft() +
                                    w->mapTo(w->window(), w->rect().center());
                   KVTPostMouse(KVT_LEFT_DOWN, c.x(), c.y());
                   KVTPostMouse(KVT_LEFT_UP, c.x(), c.y());
               },
               [&] {
                   // Without a second collective, lastLkom would still be the original and the
                   // checks below would compare it with itself.
                   ASSERT_EQ(n->lkomCount, 2);
                   NchwTreeLastkollektiv *copy = n->lastLkom;
                   // The copy gets the next number, 4 + 1 = 5, and a name made from it instead of
                   // "mein Kollektiv": 15 characters and 15 blanks fill the 30.
                   EXPECT_EQ(copy->nummer, 5);
                   EXPECT_EQ(std::string(copy->name), std::string("Lastkollektiv 5") + std::string(15, ' '));
                   EXPECT_EQ(copy->regel, 2);
                   ASSERT_EQ(copy->zeilenCount, 2);
                   // The rows must be an array of their own, otherwise a change in the copy would
                   // also change the original.
                   EXPECT_NE(copy->zeilen, k->zeilen);
                   EXPECT_DOUBLE_EQ(copy->zeilen[1].produkt, 1.05);
                   EXPECT_EQ(Nchw_Page_State().lkom, copy);
                   press(NCHW_BTN_ENDE);
               }},
              [&] { result = checksDialog(&args); });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(args.selected[2], 1000002) << "the copy, second collective of the block";
}

namespace {

// A click on line `row` of a one-line choice list: the list is scrolled to the line first.
void clickListRow(int handle, int row)
{
    auto *w = qobject_cast<QListWidget *>(Prop_Sheet_Control_Widget(handle));
    ASSERT_NE(w, nullptr);
    // The item of a row outside the list would be null, and the lines below use it without asking.
    ASSERT_LT(row, w->count());
    w->scrollToItem(w->item(row));
    // visualItemRect counts from the viewport, so the mapping starts there; starting from the list
    // itself would leave out its frame.
    const QPoint p = Prop_Sheet_Window()->screenRect().topLeft() +
                     w->viewport()->mapTo(w->window(), w->visualItemRect(w->item(row)).center());
    KVTPostMouse(KVT_LEFT_DOWN, p.x(), p.y());
    KVTPostMouse(KVT_LEFT_UP, p.x(), p.y());
}

} // namespace

// A type with two object classes: the options area ends 2 x 26 pixels higher, the heading and
// the last two choice lists stand under it with the class names and the check's modes, and each
// object selection is usable only in mode 2. A type without classes and the locked choice lists
// of the editing entry give the full area and no lists.
TEST_F(NchwVerwaltungTest, CheckPageListsTheObjectClassesUnderAShortenedOptionsArea)
{
    definitions();
    // Loaded before check() looks up the type, because this test goes on to change the type
    // itself.
    ASSERT_EQ(Load_Nachweis_Def(), 1);
    tables(2, 2);
    NchwTreeNachweis *a = check(1);
    NchwTreeNachweis *b = check(2);
    b->typ = Find_Nchw_Typ(222);
    NchwTypDef *t = a->typ;
    ASSERT_TRUE(t && b->typ);
    ASSERT_EQ(b->typ->auswahlCount, 0);
    // Gives the loaded type two classes directly, without a definition file of its own. The change
    // holds for both dialogs of this test.
    t->auswahlCount = 2;
    std::snprintf(t->auswahlTitel[0], sizeof t->auswahlTitel[0], "%s", "Decken");
    // The texts of the page are in the DOS character set, where \x84 is "ä" and \x81 is "ü".
    std::snprintf(t->auswahlTitel[1], sizeof t->auswahlTitel[1], "%s", "W\x84nde");
    a->auswahl[0] = 1;  // "nicht für Decken"
    a->auswahl[1] = 2;  // "für ausgewählte Wände"
    std::vector<std::string> texts;
    // From here on each text the page draws is appended to the local vector, so headings() counts
    // since the last clear().
    Set_Nchw_Page_Text_Recorder(&texts);
    const std::string heading = "Der Nachweis wird gef\x81hrt .......";
    auto headings = [&] { return std::count(texts.begin(), texts.end(), heading); };
    // bottom edge of the options area relative to the sheet origin
    auto areaBottom = [] {
        // The area is held in screen coordinates; taking off the origin of the sheet makes the
        // result independent of where the window stands. -1 means there is no area.
        const NchwPageState &s = Nchw_Page_State();
        const Scrollable_View_Area *v = View_Area_Slot(s.nachweisArea);
        return v ? v->y2 - s.originY : -1;
    };
    auto state = [](int control) {
        return ActivState_of_Button_PS(Nchw_Page_State().nachweisControls[control]);
    };
    auto handle = [](int control) { return Nchw_Page_State().nachweisControls[control]; };

    Nachweise_Args args = Default_Nachweise_Args();
    args.selected[0] = 1;
    int result = -1;
    runDialog({[&] {
                   ASSERT_EQ(Nchw_Page_State().nachweis, a);
                   EXPECT_EQ(areaBottom(), 410 - 2 * 26);
                   EXPECT_EQ(headings(), 1);
                   // the first list is not used; the last two carry the classes in order
                   EXPECT_EQ(state(NACHWEIS_SEITE_AUSWAHL1), 0);
                   EXPECT_EQ(state(NACHWEIS_SEITE_OBJEKTE1), 0);
                   EXPECT_EQ(state(NACHWEIS_SEITE_AUSWAHL2), 1);
                   EXPECT_EQ(state(NACHWEIS_SEITE_AUSWAHL3), 1);
                   EXPECT_EQ(listLines(handle(NACHWEIS_SEITE_AUSWAHL2)),
                             (std::vector<std::string>{"f\x81r alle Decken", "nicht f\x81r Decken",
                                                       "f\x81r ausgew\x84hlte Decken"}));
                   EXPECT_EQ(listLines(handle(NACHWEIS_SEITE_AUSWAHL3))[2],
                             "f\x81r ausgew\x84hlte W\x84nde");
                   // The page counts by list and the check by class, so auswahl[0] = 1 appears at
                   // index 1 and auswahl[1] = 2 at index 2.
                   EXPECT_EQ(Nchw_Page_State().nachweisAuswahl[1], 1);
                   EXPECT_EQ(Nchw_Page_State().nachweisAuswahl[2], 2);
                   // Class 0 is in mode 1, so its object selection is shown but greyed; class 1 is
                   // in mode 2 and can be used.
                   EXPECT_EQ(state(NACHWEIS_SEITE_OBJEKTE2), -1);
                   EXPECT_EQ(state(NACHWEIS_SEITE_OBJEKTE3), 1);
                   // the lists stand under the shortened area and within the pane
                   QWidget *l2 = Prop_Sheet_Control_Widget(handle(NACHWEIS_SEITE_AUSWAHL2));
                   QWidget *l3 = Prop_Sheet_Control_Widget(handle(NACHWEIS_SEITE_AUSWAHL3));
                   ASSERT_TRUE(l2 && l3);
                   // Brings the origin of the page from screen coordinates into those of the
                   // window, in which the widgets give their positions.
                   const int top = Nchw_Page_State().originY - Prop_Sheet_Window()->screenRect().y();
                   EXPECT_GT(l2->y() - top, 410 - 2 * 26);
                   EXPECT_LT(l3->geometry().bottom() - top, 424);
                   keepPicture(Prop_Sheet_Window()->grab(), "nchw_klassen.png");
                   clickListRow(handle(NACHWEIS_SEITE_AUSWAHL2), 2);
               },
               [&] {
                   // "für ausgewählte Decken": mode 2 of the first class, its selection usable
                   EXPECT_EQ(a->auswahl[0], 2);
                   EXPECT_EQ(a->auswahl[1], 2);
                   EXPECT_EQ(state(NACHWEIS_SEITE_OBJEKTE2), 1);
                   // a check of a type without classes: full area, no lists, no heading
                   texts.clear();
                   Show_Nchw_Nachweis_Page(b);
                   EXPECT_EQ(areaBottom(), 410);
                   EXPECT_EQ(headings(), 0);
                   for (int c : {NACHWEIS_SEITE_AUSWAHL1, NACHWEIS_SEITE_AUSWAHL2,
                                 NACHWEIS_SEITE_AUSWAHL3, NACHWEIS_SEITE_OBJEKTE2,
                                 NACHWEIS_SEITE_OBJEKTE3})
                       EXPECT_EQ(state(c), 0) << c;
                   // and back: the area is shortened again
                   Show_Nchw_Nachweis_Page(a);
                   EXPECT_EQ(areaBottom(), 410 - 2 * 26);
                   // The mode chosen by the click comes back from the check after the other check
                   // was shown in between.
                   EXPECT_EQ(Nchw_Page_State().nachweisAuswahl[1], 2);
                   press(NCHW_BTN_ENDE);
               }},
              [&] { result = checksDialog(&args); });
    EXPECT_EQ(result, 1);

    // the editing entry's record locks the choice lists: the page shows none of them
    args = Default_Nachweise_Args();
    args.optionFlags = 0x0FA0;
    args.selected[0] = 1;
    texts.clear();
    runDialog({[&] {
                   ASSERT_EQ(Nchw_Page_State().nachweis, a);
                   EXPECT_EQ(areaBottom(), 410);
                   EXPECT_EQ(headings(), 0);
                   EXPECT_EQ(state(NACHWEIS_SEITE_AUSWAHL2), 0);
                   EXPECT_EQ(state(NACHWEIS_SEITE_OBJEKTE3), 0);
                   press(NCHW_BTN_ENDE);
               }},
              [&] { result = checksDialog(&args); });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(a->auswahl[0], 2) << "modes kept";
    // The recorder points to the local vector and must be taken away before that goes out of
    // scope.
    Set_Nchw_Page_Text_Recorder(nullptr);
}
