// The catalogue of check types from nachweis.def and the nodes of the check tree.
#include "nchwfixture.h"

#include "kvtlib/kvtmem.h"
#include "kvtlib/kvtwin.h"
#include "platform/orvowin/message.h"

#include <QWidget>

#include <cstdio>

namespace {

using NchwTypDefTest = NchwTest;

// One check type in the file's form: the eleven numbers, texts, colour, options, selections and
// the scale (left out when scale is empty).
std::string typ(const std::string &numbers, const std::string &name, const std::string &options,
                const std::string &scale = "1.0")
{
    // The fixed part supplies one colour line, -1 to end the options and a single selection (count
    // 1, kind 2, value 5). "\xAE" stands apart from "Bauteile" because a hex escape swallows each
    // hex digit that follows, and B and a are hex digits.
    return numbers + "\n\xAE" + name + "\xAF \xAEzweiter Text\xAF \xAEHILFE_" + name.substr(0, 3) +
           "\xAF\n 10 20 30\n" + options + " -1\n 1 2 5 \xAE" "Bauteile\xAF\n" + scale + "\n";
}

// Returns what the loader printed and hands its return code back through result, so a test can
// check both from one call.
std::string loadWithOutput(int *result)
{
    testing::internal::CaptureStdout();
    *result = Load_Nachweis_Def();
    // Pushes text still held in the stdio buffer into the capture before it is fetched.
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

TEST_F(NchwTypDefTest, TypesAreReadUntilOneIsIncomplete)
{
    // An empty text pair precedes the first type. Masks may be written in hexadecimal: 0x7 arrives
    // as extrMask 7 and 0x3 as regelMask 3. Type 123 is complete, so its absence below can only
    // come from reading having stopped at 122.
    write("nachweis.def", "\xAE\xAF\n" + typ("121 4 0x7 3 1 1 7 2 0x3 1 1", "Holz", "") +
                              typ("122 2 1 0 2 2 4 4 2 2 2", "Stahl", "", "") +
                              typ("123 1 1 1 1 1 1 1 1 1 1", "Beton", "") + "#COLORS\n");
    // An incomplete type does not turn the return value into a failure.
    ASSERT_EQ(Load_Nachweis_Def(), 1);
    NchwTypDef *t = First_Nchw_Typ();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->nachweistyp, 121);
    EXPECT_EQ(t->material, 4);
    EXPECT_EQ(t->extrMask, 7);
    EXPECT_EQ(t->lkomMask, 3);
    EXPECT_EQ(t->kombiDefault, 2);
    EXPECT_EQ(t->regelMask, 3);
    EXPECT_EQ(t->rechenmodus, 1);
    // The name is padded with blanks to 50 characters: 4 for "Holz" plus 46. Code that displays or
    // compares it has to allow for the padding.
    EXPECT_EQ(std::string(t->name), "Holz" + std::string(46, ' '));
    EXPECT_STREQ(t->text, "zweiter Text");
    EXPECT_STREQ(t->help, "HILFE_Hol");
    EXPECT_EQ(t->color[2], 30);
    EXPECT_EQ(t->auswahlCount, 1);
    EXPECT_EQ(t->auswahlKind[0], 2);
    EXPECT_EQ(t->auswahlWert[0], 5);
    EXPECT_STREQ(t->auswahlTitel[0], "Bauteile");
    EXPECT_DOUBLE_EQ(t->charScale, 1.0);
    // The second type lacks its scale: it stays in the list and reading ends there.
    ASSERT_NE(t->next, nullptr);
    EXPECT_EQ(t->next->nachweistyp, 122);
    EXPECT_EQ(t->next->prev, t);
    EXPECT_EQ(t->next->next, nullptr);
    EXPECT_EQ(Find_Nchw_Typ(123), nullptr);
    // Load_Nachweis_Def returned 1 for the same file, so the two results are not interchangeable.
    EXPECT_EQ(Nchw_Definitions_Read(), 0);
}

TEST_F(NchwTypDefTest, OptionsBeyondTwentyOverwriteTheLastRecord)
{
    std::string options;
    // Writes 22 options, two more than a type can hold, each a checkbox without dependency, with
    // ids 1 to 22.
    for (int id = 1; id <= 22; ++id)
        options += " " + std::to_string(id) + " L 0 # 10 \xAEOption " + std::to_string(id) +
                   "\xAF\n";
    write("nachweis.def", "\xAE\xAF\n" + typ("221 4 7 7 1 1 7 1 2 2 1", "Holz", options));
    int result = 0;
    const std::string out = loadWithOutput(&result);
    ASSERT_EQ(result, 1);
    // One line for each surplus option, here ids 21 and 22.
    EXPECT_EQ(out, "maximale Anzahl von <IndivNachweisPropsButtons> erreicht!!\n"
                   "maximale Anzahl von <IndivNachweisPropsButtons> erreicht!!\n");
    const NchwTypDef *t = First_Nchw_Typ();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->optionCount, 20);
    // Ids 20, 21 and 22 were stored in index 19 one after the other and the last one stays; index
    // 18 still holds id 19, so the earlier records are untouched.
    EXPECT_EQ(t->options[19].id, 22);
    EXPECT_STREQ(t->options[19].text, "Option 22");
    EXPECT_EQ(t->options[18].id, 19);
}

TEST_F(NchwTypDefTest, OptionKindsDependenciesAndTheSheetSize)
{
    // The letter after the id selects the layout. L is a checkbox with default, dependency (# for
    // none) and indent; A is a radio button with default, group and value before these; T is a
    // text with y step, value and indent. A leading "Y 6" adds a y step of 6 to the option, and
    // "(3 0)" fills both dependency fields.
    const std::string options = " 3 L 1 # 10 \xAE" "Anfangsdurchbiegung\xAF\n"
                                " 4 Y 6 L 1 (3 0) 25 \xAE  abh\x84ngig  \xAF\n"
                                " 5 A 1 2 7 # 10 \xAEVariante A\xAF\n"
                                " 6 T 12 4098 0 \xAEHinweis\xAF\n";
    write("nachweis.def", "\xAE\xAF\n" + typ("222 4 7 7 2 2 7 1 2 2 1", "Durchbiegung", options));
    ASSERT_EQ(Load_Nachweis_Def(), 1);
    const NchwTypDef *t = First_Nchw_Typ();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->optionCount, 4);
    const NchwOption &dep = t->options[1];
    EXPECT_EQ(dep.kind, NCHW_OPTION_CHECKBOX);
    EXPECT_EQ(dep.yStep, 6);
    EXPECT_EQ(dep.dependency, 3);
    EXPECT_EQ(dep.dependency2, 0);
    EXPECT_EQ(dep.xIndent, 25);
    const NchwOption &radio = t->options[2];
    EXPECT_EQ(radio.kind, NCHW_OPTION_RADIO);
    EXPECT_EQ(radio.defaultValue, 1);
    EXPECT_EQ(radio.group, 2);
    EXPECT_EQ(radio.value, 7);
    const NchwOption &text = t->options[3];
    EXPECT_EQ(text.kind, NCHW_OPTION_TEXT);
    EXPECT_EQ(text.yStep, 12);
    EXPECT_EQ(text.value, 4098);
    EXPECT_EQ(text.xIndent, 0);

    // width = max(170, indent + 50 (box) or + 30 (text) + width of the trimmed text + 20);
    // height = 90 + sum of (y step + 19).
    int width = 170;
    // The second label is given without the blanks it has in the file, since the width is measured
    // on the trimmed text. The minimum of 170 applies if no label needs more.
    for (auto [indent, box, label] : {std::tuple{10, 50, "Anfangsdurchbiegung"},
                                      std::tuple{25, 50, "abh\x84ngig"},
                                      std::tuple{10, 50, "Variante A"},
                                      std::tuple{0, 30, "Hinweis"}})
        width = std::max(width, indent + box + Text_Width_Font(label, 4096) + 20);
    EXPECT_EQ(t->sheetWidth, width);
    // With these steps the sum is 90 + 19 + 25 + 19 + 31 = 184.
    EXPECT_EQ(t->sheetHeight, 90 + (0 + 19) + (6 + 19) + (0 + 19) + (12 + 19));
}

TEST_F(NchwTypDefTest, AMissingFileIsReportedAndALoadedCatalogueIsNotReadAgain)
{
    std::string shown;
    // The script has to be in place before the load, because the message box opens inside that
    // call; the 1 is the answer given to the box.
    kvt::scriptAction([&](QWidget *box) {
        shown = kvt::messageText(box).toStdString();
        return 1;
    });
    EXPECT_EQ(Load_Nachweis_Def(), 0);
    // The literal is split after \xB6 because the following "ff" would otherwise be read as part
    // of the hex escape.
    EXPECT_EQ(shown, "Dateier\xC3\xB6" "ffungsfehler:\n" + dir.path() + "/nachweis.def");

    // The failed attempt leaves nothing behind that blocks a retry: once the file exists, the same
    // call succeeds.
    write("nachweis.def", "\xAE\xAF\n" + typ("221 4 7 7 1 1 7 1 2 2 1", "Holz", ""));
    ASSERT_EQ(Load_Nachweis_Def(), 1);
    // The file now holds no types. That the list is still there after the next call shows that the
    // file was not read again.
    write("nachweis.def", "\xAE\xAF\n");
    EXPECT_EQ(Load_Nachweis_Def(), 1);
    EXPECT_NE(First_Nchw_Typ(), nullptr);
    Free_Nchw_Tree();
    EXPECT_EQ(First_Nchw_Typ(), nullptr);
    // Freeing the tree makes the next call read the file again. The result is 1 although the list
    // is empty, so callers must still check First_Nchw_Typ for null.
    EXPECT_EQ(Load_Nachweis_Def(), 1);
    EXPECT_EQ(First_Nchw_Typ(), nullptr);
}

TEST_F(NchwTypDefTest, TheShippedCatalogueLoadsTheFiveTypes)
{
    Set_CurOb_Privat_Datapath(KOLPS_SOURCE_DIR "/data");
    int result = 0;
    // Empty output means that the shipped file triggers neither the option limit message nor a
    // rejected scale.
    EXPECT_EQ(loadWithOutput(&result), "");
    ASSERT_EQ(result, 1);
    int n = 0;
    for (const NchwTypDef *t = First_Nchw_Typ(); t; t = t->next)
        ++n;
    EXPECT_EQ(n, 5);
    const NchwTypDef *holz = Find_Nchw_Typ(221);
    ASSERT_NE(holz, nullptr);
    EXPECT_EQ(holz->material, 4);
    EXPECT_EQ(holz->extrMask, 7);
    EXPECT_EQ(holz->lkomMask, 7);
    EXPECT_EQ(holz->grenzDefault, 1);
    EXPECT_EQ(holz->regelDefault, 2);
    EXPECT_EQ(holz->rechenmodus, 1);
    const NchwTypDef *durchbiegung = Find_Nchw_Typ(222);
    ASSERT_NE(durchbiegung, nullptr);
    EXPECT_EQ(durchbiegung->grenzMask, 2);
    EXPECT_EQ(durchbiegung->kombiMask, 7);
    ASSERT_EQ(durchbiegung->optionCount, 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(durchbiegung->options[k].id, k + 1);
        EXPECT_EQ(durchbiegung->options[k].kind, NCHW_OPTION_CHECKBOX);
    }
    EXPECT_EQ(Find_Nchw_Typ(224)->grenzDefault, 1);
    EXPECT_EQ(Find_Nchw_Typ(211)->material, 2);
    // Find_Nchw_Typ gives null for an unknown number, so 999 is a real entry; with 221, 222, 224
    // and 211 it makes up the five types counted above.
    EXPECT_NE(Find_Nchw_Typ(999), nullptr);
}

// ---- nodes ---------------------------------------------------------------------------------

TEST_F(NchwTypDefTest, AllocatorsLinkNodesAndFreeExtrReleasesEverythingOnce)
{
    // The count is compared with this starting value, not with zero, so blocks that are already
    // live do not matter.
    const long before = KVTMemLiveBlocks();
    NchwTreeNachweis *a = New_Nchw_Nachweis();
    NchwTreeNachweis *b = New_Nchw_Nachweis();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(First_Nchw_Nachweis(), a);
    EXPECT_EQ(a->next, b);
    EXPECT_EQ(b->prev, a);
    EXPECT_EQ(a->nummer, 0);
    EXPECT_EQ(a->extrCount, 0);

    // Appending first and prepending second makes the two ends differ: e0 must become the head
    // while e1 stays the tail.
    NchwTreeExtremierung *e1 = Append_Nchw_Extremierung(a);
    NchwTreeExtremierung *e0 = Prepend_Nchw_Extremierung(a);
    ASSERT_TRUE(e0 && e1);
    EXPECT_EQ(a->firstExtr, e0);
    EXPECT_EQ(a->lastExtr, e1);
    EXPECT_EQ(e1->owner, a);
    // The arrays, the note and the object list hung on the nodes from here on come from the KVT
    // allocator. Free_Extr must release them together with their nodes, or the live block count
    // below stays above its starting value.
    e1->zeilen = static_cast<NchwFaktorzeile *>(KVTCalloc("t", 0, "null", 2, sizeof(NchwFaktorzeile)));
    NchwTreeLastkollektiv *k = New_Nchw_Lastkollektiv(a);
    ASSERT_NE(k, nullptr);
    k->zeilen = static_cast<NchwTreeLastkollektivZeile *>(
        KVTCalloc("t", 0, "null", 3, sizeof(NchwTreeLastkollektivZeile)));
    NchwTreeLkomRegel *r = New_Nchw_LkomRegel(b);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->faktorQuelle, 1);
    EXPECT_EQ(r->situation, 1);
    EXPECT_EQ(r->items, nullptr);
    EXPECT_EQ(b->firstRegel, r);
    r->items = static_cast<NchwLkomRegelItem *>(KVTCalloc("t", 0, "null", 4, sizeof(NchwLkomRegelItem)));
    b->notes = KVTStrdup("t", 0, "null", "Anmerkung");
    b->objekte[1] = static_cast<int *>(KVTCalloc("t", 0, "null", 3, sizeof(int)));
    // Makes b current so that Free_Extr has a pointer to reset; otherwise it would refer to a
    // freed node.
    Set_Nchw_Current_Nachweis(b);

    Free_Extr();
    EXPECT_EQ(First_Nchw_Nachweis(), nullptr);
    EXPECT_EQ(Get_Nchw_Current_Nachweis(), nullptr);
    EXPECT_EQ(KVTMemLiveBlocks(), before);
    Free_Extr();  // an empty list: nothing to do
    EXPECT_EQ(KVTMemLiveBlocks(), before);
}

TEST_F(NchwTypDefTest, AllocationFailuresShowTheirMessage)
{
    struct Case {
        int which;
        const char *line;
    };
    // Created while allocation still works, because the other three allocators need a check to
    // attach their node to.
    NchwTreeNachweis *check = New_Nchw_Nachweis();
    ASSERT_NE(check, nullptr);
    for (const Case c : {Case{0, "Nachweis kann nicht erzeugt werden!"},
                         Case{1, "Lastkollektiv kann nicht erzeugt werden!"},
                         Case{2, "Lastkollektiv-Generierungsvorschrift kann nicht erzeugt werden!"},
                         Case{3, "Extremierung kann nicht erzeugt werden!"}}) {
        std::string shown;
        kvt::scriptAction([&](QWidget *box) {
            shown = (box->windowTitle() + "|" + kvt::messageText(box)).toStdString();
            return 1;
        });
        // Makes the next allocation fail; the 0 after the call switches this off again, so that
        // later allocations work.
        KVTMemFailAt(1);
        // The casts to void * give the branches, which return different node types, one common
        // type.
        void *node = c.which == 0   ? static_cast<void *>(New_Nchw_Nachweis())
                     : c.which == 1 ? static_cast<void *>(New_Nchw_Lastkollektiv(check))
                     : c.which == 2 ? static_cast<void *>(New_Nchw_LkomRegel(check))
                                    : static_cast<void *>(Append_Nchw_Extremierung(check));
        KVTMemFailAt(0);
        EXPECT_EQ(node, nullptr) << c.line;
        EXPECT_EQ(shown, std::string("Speicherallokierungsfehler|") + c.line);
    }
    // A failed allocation must leave no half-linked node: the check has no successor and its three
    // child lists are still empty.
    EXPECT_EQ(check->next, nullptr);
    EXPECT_EQ(check->firstLkom, nullptr);
    EXPECT_EQ(check->firstRegel, nullptr);
    EXPECT_EQ(check->firstExtr, nullptr);
}

TEST_F(NchwTypDefTest, AScaleThatIsNoFactorLeavesTheValuesUnscaled)
{
    // Not a number, infinite and negative values are refused, and so is 1e308, which is finite and
    // positive but far too large. The second column is the value as the message prints it.
    const struct {
        const char *scale;
        const char *shown;
    } cases[] = {{"nan", "nan"}, {"-inf", "-inf"}, {"-2", "-2"}, {"1e308", "1e+308"}};
    for (const auto &c : cases) {
        write("nachweis.def", "\xAE\xAF\n" + typ("121 4 0x7 3 1 1 7 2 0x3 1 1", "Holz", "", c.scale) +
                                  typ("122 2 1 0 2 2 4 4 2 2 2", "Stahl", "", "1.3") + "#COLORS\n");
        int result = 0;
        const std::string out = loadWithOutput(&result);
        ASSERT_EQ(result, 1);
        EXPECT_NE(out.find("Datei " + dir.path() + "/nachweis.def, Zeile 7, Nachweistyp 121 Faktor "
                           "charakteristisch: " + c.shown + " ung\u00fcltig, der Vorgabewert bleibt"),
                  std::string::npos)
            << out;
        NchwTypDef *t = First_Nchw_Typ();
        ASSERT_NE(t, nullptr);
        EXPECT_DOUBLE_EQ(t->charScale, 1.0);
        ASSERT_NE(t->next, nullptr);
        // Unlike a missing scale, a refused one does not end reading: the second type is loaded
        // with its own 1.3.
        EXPECT_DOUBLE_EQ(t->next->charScale, 1.3);
        // Without this the next round would keep the catalogue already loaded and its scale would
        // go unread.
        Free_Nchw_Tree();
    }
}

} // namespace
