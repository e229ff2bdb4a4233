// The exchange block "EINWIRK-2003": the model's writer (golden text), the model's merge, the
// editor's reader and writer, the round trip model -> editor -> model and the print of the load
// structure.
#include "einwfixture.h"

#include "kvtlib/kvtfile.h"
#include "orvoextr/einwirkung/einwblock.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "testdata/support/openfiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstring>
#include <string>

namespace {

// Rewinds first, because callers hand over a stream still positioned behind their last write, and
// leaves it at end of file; closing it stays with the caller. The bytes are taken as they are, so
// the name brackets 0xAE and 0xAF and the byte 1 inside notes arrive unchanged.
std::string readAll(FILE *f)
{
  std::rewind(f);
  std::string s;
  // An int, so that EOF stays distinct from the byte 0xFF.
  int c;
  while ((c = std::fgetc(f)) != EOF)
    s += char(c);
  return s;
}

// The stream comes back at its start, ready for a reader, and belongs to the caller, whose fclose
// also removes the temporary file. The text must not contain a zero byte, since fputs stops there.
FILE *fileWith(const std::string &text)
{
  FILE *f = std::tmpfile();
  std::fputs(text.c_str(), f);
  std::rewind(f);
  return f;
}

// Serves as a snapshot for comparing states of the model, but has a side effect: the writer stores
// the ids and defaults it fills in back in the records. A test that relies on matching by id
// either calls this first or sets the id by hand.
std::string modelBlock()
{
  FILE *f = std::tmpfile();
  EXPECT_EQ(Write_Einwirkungen_Block(f), 1);
  std::string s = readAll(f);
  std::fclose(f);
  return s;
}

// Notes are released with KVTFree, so a text put into a record must come from the same allocator;
// a string literal would not do.
char *heapText(const char *t) { return KVTStrdup(__FILE__, __LINE__, "null", t); }

// Global because the hook is a plain function without a context argument; SetUp puts the count
// back to 0.
int g_missingCalls = 0;
void blockMissing() { ++g_missingCalls; }

// Keeps pointers to the records that fixture() creates, so that the tests can check by identity
// whether a merge kept a record or built a new one. A pointer is usable only until the group is
// freed or a merge drops the record.
class BlockTest : public EinwTest
{
protected:
  Einwirkung *A = nullptr, *B = nullptr, *I = nullptr;
  LastfallGruppe *FA = nullptr, *FB1 = nullptr, *FB2 = nullptr;
  Lastfall *L1 = nullptr, *L2 = nullptr, *L3 = nullptr, *M1 = nullptr, *M2 = nullptr,
           *M3 = nullptr;
  LastfallAnhang *anhang = nullptr;
  // A member instead of a local of fixture(), so that the address given to the attachment stays
  // valid for the whole test.
  int typeDatum = 42;

  void SetUp() override
  {
    EinwTest::SetUp();
    // Each test starts without a model. The pointer is cleared after the release, because TearDown
    // or the test itself frees the group again.
    Free_EinwirkungsGruppe(Global_EinwirkungsGruppe);
    Global_EinwirkungsGruppe = nullptr;
    g_missingCalls = 0;
  }
  void TearDown() override
  {
    Free_EinwirkungsGruppe(Global_EinwirkungsGruppe);
    Global_EinwirkungsGruppe = nullptr;
    // The hook table outlives the test, so a hook left set would go on counting calls made by
    // later tests.
    Einw_Nchw_Services.On_Einwirk_Block_Missing = nullptr;
    EinwTest::TearDown();
  }

  // Two actions (the first with id, action type and category 0), nested folders with ids that
  // are not their rows, load cases with and without folder (one with id 0 and one without name),
  // three imperfections (rows; manual with id 0; type 2 without list) and one note of each kind.
  void fixture()
  {
    EinwirkungsGruppe *g = Global_EinwirkungsGruppe = Create_EinwirkungsGruppe();
    // Id 0 stands for "not numbered yet". The highest id among the ordinary actions is 5 (B), so
    // the writer gives this one 6; the 9999999 of the imperfection action does not count.
    A = New_Einwirkung(g, 0, 0, 0, 1, 0, "Eigengewicht", 0, nullptr);
    B = New_Einwirkung(g, 1, 2, 3, 2, 5, "Nutzlast", 0, nullptr);
    B->flags |= EINWIRKUNG_SCHWINGUNG;
    B->duration = 1 | KLED_AUTO; // the automatic class of category 3
    I = New_Einwirkung(g, 1, 0, 0, 9999999, 9999999, "Imperfektionen", 0, nullptr);
    I->flags |= EINWIRKUNG_IMPERFEKTION;
    // The ids 5, 7 and 9 of the folders differ from their rows 1, 2 and 3 on purpose: the block
    // refers to folders by row, so a writer that used ids would be noticed.
    FA = New_LastfallGruppe(A, 1000, 4, 1, 5, "Bruecke", 0, nullptr, nullptr);
    FB1 = New_LastfallGruppe(B, 30, 0, 2, 7, "Alternativen", 0, nullptr, nullptr);
    FB2 = New_LastfallGruppe(B, 0, 0, 3, 9, "Teile", 0, nullptr, FB1);
    // The highest load case id is 7, so this one with id 0 is written with 8.
    L1 = New_Lastfall(A, 1, 1, 0, "Staendig", 0, nullptr, nullptr);
    // The type 31 splits in the block into type 2 and alternative group 2, while the type 0 of L3
    // is written as 999 with group 1.
    L2 = New_Lastfall(B, 31, 2, 7, "Wohnen", 0, nullptr, FB1);
    L3 = New_Lastfall(B, 0, 3, 3, "", 0, nullptr, FB2);
    anhang = New_LastfallAnhang(L2, 0, &typeDatum);
    // Imperfections are load cases whose numbers and ids are shifted by 50000: number 50001 and id
    // 50002 appear in the block as 1 and 2.
    M1 = New_Lastfall(I, 1, 50001, 50002, "Schief", 0, nullptr, nullptr);
    KVTParam p;
    Init_KVTParam(&p);
    Init_Imperfektion_Param_N(&p, 2);
    // Elements 5 and 6 are the load case numbers of the two rows and doubles 2 and 3 their
    // factors. Elements 3 and 4 start at 0 so that the test can see the writer fill them.
    p.ints[1] = 1, p.ints[2] = 3, p.ints[3] = 0, p.ints[4] = 0, p.ints[5] = 11, p.ints[6] = 12;
    p.doubles[0] = 0.2, p.doubles[1] = 1.5, p.doubles[2] = 1.0, p.doubles[3] = 0.5;
    Set_Lastfall_Param(M1, 2, &p);
    Free_KVTParam(&p);
    M2 = New_Lastfall(I, 1, 50002, 0, "Manuell", 0, nullptr, nullptr);
    M3 = New_Lastfall(I, 1, 50003, 50004, "Ohne", 0, nullptr, nullptr);
    // Type 2 without a parameter list: the writer has to put defaults into the line, here 0 rows,
    // 1, 1, 0.1 and 2.5.
    Set_Lastfall_Param(M3, 2, nullptr);
    Set_KVTExportHead_Text(heapText("Anmerkung A"), &A->head);
    Set_KVTExportHead_Text(heapText("Teil"), &FB2->head);
    Set_KVTExportHead_Text(heapText("Zeile 1\nZeile 2"), &L2->head);
    Set_KVTExportHead_Text(heapText("Imp"), &M1->head);
    ed().norm = 1;
  }
};

// Sections in order: actions, folders, load cases, imperfections, ten group names, notes, each
// closed by -1. The header gives count and highest id of the actions (2, 6), load cases (3, 8) and
// imperfections (3, 5), then the folder count 3 and the standard 1. Action references count from
// 0, folder references from 1 with 0 for none: "Teile" has parent row 2 and action 1. A note line
// holds the kind, the row from 0 and the text length; "Zeile 1", byte 1 for the line break and
// "Zeile 2" make 15.
const char kFixtureBlock[] =
    "\nEINWIRK-2003 7\n"
    " 2 6 3 8 3 5 3 1\n"
    " 6 1 1 1 0 0 0 2 \256Eigengewicht\257\n"
    " 5 2 2 3 1 1 1 2 \256Nutzlast\257\n"
    " -1\n"
    " 2 4 0 0 0 0 2 \256Bruecke\257\n"
    " 1 0 0 0 0 1 2 \256Alternativen\257\n"
    " 999 0 0 0 2 1 2 \256Teile\257\n"
    " -1\n"
    " 8 1 1 1 0 0 \256Staendig\257\n"
    " 7 2 2 2 1 2 \256Wohnen\257\n"
    " 3 3 999 1 1 3 \256 \257\n"
    " -1\n"
    " 2 1 2 2 1 3 0.200000 1.500000 \256Schief\257\n"
    " 11 1.000000\n"
    " 12 0.500000\n"
    " 5 2 1 0 0 0 0.0 0.0 \256Manuell\257\n"
    " 4 3 2 0 1 1 0.100000 2.500000 \256Ohne\257\n"
    " -1\n"
    " 0 \256\257\n 1 \256\257\n 2 \256\257\n 3 \256\257\n 4 \256\257\n"
    " 5 \256\257\n 6 \256\257\n 7 \256\257\n 8 \256\257\n 9 \256\257\n"
    " -1\n"
    " 1 0 TXB11\n\256Anmerkung A\257\n"
    " 2 2 TXB4\n\256Teil\257\n"
    " 3 1 TXB15\n\256Zeile 1\001Zeile 2\257\n"
    " 4 0 TXB3\n\256Imp\257\n"
    " -1\n";

} // namespace

// Compares the complete text first and then looks into the records, because the writer changes the
// model it writes.
TEST_F(BlockTest, ModelWriterNumbersAndWritesTheFixture)
{
  fixture();
  EXPECT_EQ(modelBlock(), kFixtureBlock);
  // the numbering stays in the model
  EXPECT_EQ(A->head.ID, 6);
  // Action type and category were 0 in the fixture; the 1 written for each is also stored.
  EXPECT_EQ(A->actionType, 1);
  EXPECT_EQ(A->category, 1);
  EXPECT_EQ(L1->head.ID, 8);
  EXPECT_EQ(M2->head.ID, 50005);
  // Both elements were 0 before writing.
  EXPECT_EQ(M1->param->ints[3], 5);
  EXPECT_EQ(M1->param->ints[4], 2);

  // a variable action of action type 0 becomes 2
  B->actionType = 0;
  EXPECT_NE(modelBlock().find(" 5 2 2 3 1 1 1 2 \256Nutzlast"), std::string::npos);

  // no group, and an empty one: seven zeros, the standard, empty sections, ten empty names
  const std::string empty = "\nEINWIRK-2003 7\n 0 0 0 0 0 0 0 1\n -1\n -1\n -1\n -1\n"
                            " 0 \256\257\n 1 \256\257\n 2 \256\257\n 3 \256\257\n 4 \256\257\n"
                            " 5 \256\257\n 6 \256\257\n 7 \256\257\n 8 \256\257\n 9 \256\257\n"
                            " -1\n -1\n";
  // The standard belongs to the editor state and not to the group, so the 1 set by fixture() is
  // still written after the group has gone.
  Free_EinwirkungsGruppe(Global_EinwirkungsGruppe);
  Global_EinwirkungsGruppe = nullptr;
  EXPECT_EQ(modelBlock(), empty);
  Global_EinwirkungsGruppe = Create_EinwirkungsGruppe();
  EXPECT_EQ(modelBlock(), empty);
  EXPECT_EQ(Write_Einwirkungen_Block(nullptr), 0);
}

// Comments edited in the editor reach the model: a removed or emptied one goes (the block
// carries every comment its writer has), a changed one replaces the old; a damaged comment in
// the block fails the read.
TEST_F(BlockTest, EditedCommentsReachTheModel)
{
  fixture();
  // Writing the block gives the model its ids, and the editor then holds the same ones; the merge
  // at the end finds the records through them.
  FILE *f = fileWith(modelBlock());
  readActionsBlock(f);
  std::fclose(f);
  EinwTreeEinwirkung *a = ed().einwirkungen.first;
  // The list follows the block's order, so the second load case is L2.
  EinwTreeLastfall *l2 = ed().lastfaelle.first->next;
  // The node owns its note, so the old text is released before the pointer is replaced.
  KVTFree(__FILE__, __LINE__, "null", a->notes);
  a->notes = nullptr;
  KVTFree(__FILE__, __LINE__, "null", l2->notes);
  l2->notes = heapText("");
  // The last folder is row 3, "Teile", which lies inside the first folder of B.
  KVTFree(__FILE__, __LINE__, "null", ed().gruppen.last->notes);
  ed().gruppen.last->notes = heapText("neu\nzweite Zeile");
  FILE *back = std::tmpfile();
  EXPECT_EQ(writeActionsBlock(back), 1);
  std::rewind(back);
  EXPECT_EQ(Read_Einwirkungen_Block(back), 1);
  std::fclose(back);
  EXPECT_EQ(A->head.text, nullptr);
  EXPECT_EQ(L2->head.text, nullptr);
  // Looked up again instead of using FB2, because the read rebuilds the folders.
  EXPECT_STREQ(Get_Einwirkung_LastfallGruppe(B, 1)->head.text, "neu\nzweite Zeile");
  // The untouched note is the counter-check: it has to survive the same pass.
  EXPECT_STREQ(M1->head.text, "Imp");

  std::string damaged = modelBlock();
  const size_t at = damaged.find(" 4 0 TXB3\n");
  ASSERT_NE(at, std::string::npos);
  // Same length, other content: the line now announces 9 characters while the text has 3, so the
  // closing bracket is not where the length puts it.
  damaged.replace(at, 10, " 4 0 TXB9\n");
  f = fileWith(damaged);
  EXPECT_EQ(Read_Einwirkungen_Block(f), 0);
  std::fclose(f);
}

TEST_F(BlockTest, ModelReadsItsOwnBlockBackWhole)
{
  fixture();
  // Taken after the numbering, so a second writing can be compared with it byte for byte.
  const std::string before = modelBlock();
  FILE *f = fileWith(before);
  // A value different from the block's, so that the 1 expected below can only come from the block.
  ed().norm = 3;
  EXPECT_EQ(Read_Einwirkungen_Block(f), 1);
  std::fclose(f);
  EXPECT_EQ(modelBlock(), before);
  EXPECT_EQ(ed().norm, 1);
  // Pointer comparisons: actions and load cases have to be the same records, since data such as
  // the attachment of L2 is not in the block and would be lost with a new record.
  EXPECT_EQ(Get_EinwirkungsGruppe_Einwirkung(Global_EinwirkungsGruppe, 0), A);
  EXPECT_EQ(Get_Einwirkung_Lastfall(B, 0), L2);
  EXPECT_EQ(Get_Lastfall_Anhang(L2, 0), anhang);
  // folders are rebuilt with the ids 1..n in block order and the same shape
  LastfallGruppe *f3 = Get_Einwirkung_LastfallGruppe(B, 1);
  ASSERT_NE(f3, nullptr);
  EXPECT_EQ(f3->head.ID, 3);
  EXPECT_EQ(f3->parent, Get_Einwirkung_LastfallGruppe(B, 0));
  EXPECT_EQ(L3->gruppe, f3);
  // The block's 999 becomes type 0 again, and the single blank written for the nameless load case
  // becomes an empty name.
  EXPECT_EQ(f3->head.type, 0u);
  EXPECT_STREQ(L3->head.name, "");
}

// The model goes through its own writer, the editor's reader and writer, and the model's reader.
// Equal snapshots at both ends show that neither side loses or reinterprets a column.
TEST_F(BlockTest, RoundTripThroughTheEditorKeepsTheModel)
{
  fixture();
  const std::string before = modelBlock();
  FILE *f = fileWith(before);
  readActionsBlock(f);
  std::fclose(f);
  // Two and not three: the action that collects the imperfections has no line in the block. The
  // assertions also protect the accesses through first and last below.
  ASSERT_EQ(ed().einwirkungen.count, 2);
  ASSERT_EQ(ed().gruppen.count, 3);
  ASSERT_EQ(ed().lastfaelle.count, 3);
  ASSERT_EQ(ed().imperfektionen.count, 3);
  EXPECT_EQ(ed().norm, 1);
  EXPECT_EQ(trimmed(ed().einwirkungen.first->name), "Eigengewicht");
  // The editor pads action names with blanks to 24 characters and folder names to 31. They go back
  // into the block padded, so the final comparison also shows that the model's reader cuts the
  // blanks off.
  EXPECT_EQ(std::strlen(ed().einwirkungen.first->name), 24u);
  EXPECT_EQ(std::strlen(ed().gruppen.first->name), 31u);
  EXPECT_STREQ(ed().einwirkungen.first->notes, "Anmerkung A");
  EXPECT_STREQ(ed().lastfaelle.first->next->notes, "Zeile 1\nZeile 2");
  EXPECT_EQ(ed().imperfektionen.first->rowCount, 2);
  // Row 3 names parent row 2, which the editor's reader has turned into a pointer.
  EXPECT_EQ(ed().gruppen.last->parent, ed().gruppen.first->next);

  FILE *back = std::tmpfile();
  EXPECT_EQ(writeActionsBlock(back), 1);
  std::rewind(back);
  EXPECT_EQ(Read_Einwirkungen_Block(back), 1);
  std::fclose(back);
  EXPECT_EQ(modelBlock(), before);
  EXPECT_EQ(Get_EinwirkungsGruppe_Einwirkung(Global_EinwirkungsGruppe, 1), B);
  EXPECT_EQ(Get_Einwirkung_Lastfall(A, 0), L1);
  EXPECT_EQ(Get_Einwirkung_Lastfall(I, 0), M1);
  EXPECT_EQ(Get_Lastfall_Anhang(L2, 0), anhang);
  EXPECT_EQ(B->duration, 1 | KLED_AUTO);
}

// Each table row replaces sections of the block and is merged into a fresh fixture. The rows share
// the action lines, so the differences come from the folder, load case and imperfection sections.
TEST_F(BlockTest, MergeRulesOfTheModelReader)
{
  struct Case {
    const char *what;
    const char *cases;       // the load-case section
    const char *folders;     // the folder section
    const char *imperf;      // imperfection section
    // The eight header numbers in the order of the block: count and highest id of actions, load
    // cases and imperfections, folder count, standard.
    int header[8];
  };
  // The ids 6 and 5 address A and B. The new name of A shows that the line reached the existing
  // record.
  const char *actions = " 6 1 1 1 0 0 0 2 \256Eigengewicht neu\257\n 5 2 2 3 1 2 1 2 \256Nutzlast\257\n -1\n";
  const std::string tail = " -1\n -1\n";
  const Case cases[] = {
      // L2 moves to A; kind code 3 drops L3; action index -1 drops L1
      {"moves", " 8 1 1 1 -1 0 \256Staendig\257\n 7 2 2 2 0 0 \256Wohnen\257\n 3 3 3 1 1 0 \256X\257\n -1\n",
       " -1\n", " -1\n", {2, 6, 3, 8, 0, 0, 0, 0}},
      // a folder without action is skipped; the ids count on per line
      {"folders", " 7 2 1 1 1 2 \256Wohnen\257\n 3 3 1 1 1 1 \256Teil\257\n -1\n",
       " 1 0 0 0 0 1 2 \256Weg\257\n 0 0 0 0 0 -1 2 \256ohne\257\n -1\n", " -1\n", {2, 6, 2, 8, 0, 0, 2, 0}},
      // an imperfection of type 1: 50000 + number, type 0, no list
      {"imperfection", " -1\n", " -1\n", " 4 6 1 0 0 0 0.0 0.0 \256Manuell\257\n -1\n", {2, 6, 0, 8, 1, 5, 0, 0}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // A merge drops and moves records, so the next row needs new ones; fixture() also resets the
    // member pointers.
    Free_EinwirkungsGruppe(Global_EinwirkungsGruppe);
    fixture();
    char header[120];
    std::snprintf(header, sizeof header, "\nEINWIRK-2003 7\n %d %d %d %d %d %d %d %d\n", c.header[0],
                  c.header[1], c.header[2], c.header[3], c.header[4], c.header[5], c.header[6], c.header[7]);
    // Folders come before load cases in the block, unlike the order of the struct's members,
    // because load case lines refer to folder rows.
    FILE *f = fileWith(std::string(header) + actions + c.folders + c.cases + c.imperf +
                       " 0 \256\257\n -1\n" + tail);
    // actions' ids before the merge: A had 0, so its id 6 comes with the block
    A->head.ID = 6;
    EXPECT_EQ(Read_Einwirkungen_Block(f), 1);
    std::fclose(f);
    EinwirkungsGruppe *g = Global_EinwirkungsGruppe;
    const bool imperfection = std::string(c.what) == "imperfection";
    EXPECT_EQ(Count_EinwirkungsGruppe_Einwirkungen(g), imperfection ? 3 : 2)
        << "without imperfections in the block the imperfection action goes";
    EXPECT_STREQ(A->head.name, "Eigengewicht neu");
    if (std::string(c.what) == "moves") {
      EXPECT_EQ(Count_Einwirkung_Lastfaelle(A), 1);
      EXPECT_EQ(Get_Einwirkung_Lastfall(A, 0), L2);
      EXPECT_EQ(L2->owner, A);
      EXPECT_EQ(Count_Einwirkung_Lastfaelle(B), 0);
      EXPECT_EQ(Find_Lastfall_ById(g, 3), nullptr);
      EXPECT_EQ(Find_Lastfall_ById(g, 8), nullptr);
      // Changing the owner must not cost the load case its attachment.
      EXPECT_EQ(Get_Lastfall_Anhang(L2, 0), anhang);
    } else if (std::string(c.what) == "folders") {
      ASSERT_EQ(Count_Einwirkung_LastfallGruppen(B), 1);
      LastfallGruppe *weg = Get_Einwirkung_LastfallGruppe(B, 0);
      EXPECT_EQ(weg->head.ID, 1);
      // Block type 1 without a group turns into the model's type 30.
      EXPECT_EQ(weg->head.type, 30u);
      EXPECT_EQ(L2->gruppe, nullptr) << "its folder 2 had no action";
      EXPECT_EQ(L3->gruppe, weg);
      EXPECT_EQ(Count_Einwirkung_LastfallGruppen(A), 0);
    } else {
      Einwirkung *imp = Get_EinwirkungsGruppe_Einwirkung(g, 2);
      ASSERT_NE(imp, nullptr);
      EXPECT_TRUE(imp->flags & EINWIRKUNG_IMPERFEKTION);
      ASSERT_EQ(Count_Einwirkung_Lastfaelle(imp), 1);
      Lastfall *m = Get_Einwirkung_Lastfall(imp, 0);
      // The line starts with "4 6", which gives id 50000 + 4 and number 50000 + 6. The id decides
      // the match, so M3 is kept although its number was 50003, and it loses its type 2.
      EXPECT_EQ(m->head.number, 50006);
      EXPECT_EQ(m->head.ID, 50004);
      EXPECT_EQ(m, M3) << "id 50004 keeps its record";
      EXPECT_EQ(m->imperfType, 0);
      EXPECT_EQ(m->param, nullptr);
    }
  }
}

// Separates two kinds of failure: a block refused at its keyword line leaves the model alone,
// whereas one that breaks off later has already been merged in part.
TEST_F(BlockTest, InvalidOrDamagedBlocks)
{
  // no keyword, or version 8 or 2: 0 and nothing changed
  for (const char *text : {" 2 6 3 8 3 5 3 1\n -1\n", "\nEINWIRK-2003 8\n 0 0 0 0 0 0 0 0\n",
                           "\nEINWIRK-2003 2\n 0 0 0 0 0 0 0\n"}) {
    Free_EinwirkungsGruppe(Global_EinwirkungsGruppe);
    fixture();
    // The snapshot numbers the records before the read, so that the second one differs only if the
    // read changed something.
    const std::string before = modelBlock();
    FILE *f = fileWith(text);
    EXPECT_EQ(Read_Einwirkungen_Block(f), 0);
    std::fclose(f);
    EXPECT_EQ(modelBlock(), before);
  }
  EXPECT_EQ(Read_Einwirkungen_Block_If(nullptr), 0);

  // a block damaged in the load cases: the actions are merged, every unconfirmed load case goes
  Free_EinwirkungsGruppe(Global_EinwirkungsGruppe);
  fixture();
  // Only B (id 5) and L2 (id 7) are confirmed; the line of load case 3 breaks off after three
  // values.
  FILE *f = fileWith("\nEINWIRK-2003 7\n 1 5 2 8 0 0 0 0\n 5 9 2 3 1 2 1 2 \256Nutz\257\n -1\n -1\n"
                     " 7 2 2 2 0 0 \256Wohnen\257\n 3 3 1");
  EXPECT_EQ(Read_Einwirkungen_Block(f), 0);
  std::fclose(f);
  EinwirkungsGruppe *g = Global_EinwirkungsGruppe;
  ASSERT_EQ(Count_EinwirkungsGruppe_Einwirkungen(g), 1);
  // B moves up to position 0, because A and the imperfection action are not in the block.
  EXPECT_EQ(Get_EinwirkungsGruppe_Einwirkung(g, 0), B);
  EXPECT_EQ(B->head.number, 9);
  EXPECT_EQ(Count_Lastfaelle(g), 1);
  EXPECT_EQ(Get_Einwirkung_Lastfall(B, 0), L2);

  // a note for a record that does not exist is dropped; a block without group creates it
  Free_EinwirkungsGruppe(Global_EinwirkungsGruppe);
  Global_EinwirkungsGruppe = nullptr;
  // The second note names load case row 4, which does not exist, and the read still succeeds.
  f = fileWith("\nEINWIRK-2003 7\n 1 5 0 0 0 0 0 0\n 5 9 2 3 1 2 1 2 \256Nutz\257\n -1\n -1\n -1\n"
               " -1\n -1\n 1 0 TXB1\n\256a\257\n 3 4 TXB1\n\256b\257\n -1\n");
  EXPECT_EQ(Read_Einwirkungen_Block(f), 1);
  std::fclose(f);
  ASSERT_NE(Global_EinwirkungsGruppe, nullptr);
  Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(Global_EinwirkungsGruppe, 0);
  ASSERT_NE(a, nullptr);
  EXPECT_STREQ(a->head.text, "a");
  // The action line's columns 3 and 5 to 7 give type 2, the vibration flag, class 2 and the
  // automatic mark.
  EXPECT_EQ(a->actionType, 2);
  EXPECT_EQ(a->duration, 2 | KLED_AUTO);
  EXPECT_TRUE(a->flags & EINWIRKUNG_SCHWINGUNG);
}

TEST_F(BlockTest, EditorReaderVersions)
{
  // version 1: six header values, no folders, load cases without folder column; KLED 0 for the
  // first action and 2 for later ones; names padded to 24
  FILE *f = fileWith("x\nEINWIRK-2001\n 2 4 1 3 0 0\n 3 1 1 1 0 \256G\257\n 4 2 2 1 2 \256Q\257\n -1\n"
                     " 3 7 2 4 1 \256Lastfall mit sehr langem Namen ueber 24\257\n -1\n -1\n"
                     " 1 \256Gruppe B\257\n -1\n");
  readActionsBlock(f);
  std::fclose(f);
  ASSERT_EQ(actions().size(), 2u);
  EXPECT_EQ(actions()[0]->kled, 0);
  EXPECT_EQ(actions()[1]->kled, 2);
  EXPECT_EQ(actions()[1]->open, 2);
  // Both values come from the header, whose pairs are 2 and 4 for the actions and 1 and 3 for the
  // load cases.
  EXPECT_EQ(ed().einwirkungIds, 4);
  EXPECT_EQ(ed().lastfallIds, 3);
  ASSERT_EQ(loadCases().size(), 1u);
  EXPECT_EQ(loadCases()[0]->einwirkung, actions()[1]);
  EXPECT_EQ(loadCases()[0]->altGruppe, 4);
  // The name is cut at 24 characters, which is where "langem" ends.
  EXPECT_EQ(std::string(loadCases()[0]->name), "Lastfall mit sehr langem");
  EXPECT_STREQ(Get_Alt_Group_Name(1), "B: Gruppe B");

  // version 2: seven values with folders; folder names padded to 31
  f = fileWith("\nEINWIRK-2003 2\n 1 1 1 1 0 0 1\n 1 1 2 5 2 \256Q\257\n -1\n"
               " 1 0 0 0 0 0 2 \256O\257\n -1\n 1 1 1 1 0 1 \256L\257\n -1\n -1\n -1\n");
  readActionsBlock(f);
  std::fclose(f);
  ASSERT_EQ(folders().size(), 1u);
  EXPECT_EQ(std::strlen(folders()[0]->name), 31u);
  EXPECT_EQ(loadCases()[0]->gruppe, folders()[0]);
  EXPECT_STREQ(Get_Alt_Group_Name(1), "B: ") << "the names come with the block";

  // version 8: the warning, then read as version 7
  Messages m;
  // The expected message is announced before the read that raises it.
  m.expect(1);
  f = fileWith("\nEINWIRK-2003 8\n 1 1 0 0 0 0 0 4\n 1 1 1 1 0 0 1 2 \256G\257\n -1\n -1\n -1\n -1\n"
               " -1\n -1\n");
  readActionsBlock(f);
  std::fclose(f);
  ASSERT_EQ(m.titles.size(), 1u);
  EXPECT_EQ(m.titles[0], "Warnung");
  EXPECT_EQ(m.texts[0], QString::fromUtf8("Die das System beschreibende Datei wurde mit\neiner j\u00fcngeren "
                                          "Version des Eingabemoduls erzeugt.\nDer Versuch, die "
                                          "Struktur von Einwirkungen und\nLastf\u00e4llen einzulesen, "
                                          "kann hierbei fehlschlagen!"));
  EXPECT_EQ(actions().size(), 1u);
  EXPECT_EQ(ed().norm, 4);
  EXPECT_EQ(actions()[0]->kledAuto, 1);
  EXPECT_EQ(actions()[0]->kled, 0) << "automatic class of a permanent action";

  // a malformed line ends the reading with the nodes read so far
  f = fileWith("\nEINWIRK-2003 7\n 2 2 0 0 0 0 0 0\n 1 1 1 1 0 0 0 2 \256G\257\n 2 x\n");
  // The header promises two actions; the first one read stays and the second line ends the
  // reading.
  readActionsBlock(f);
  std::fclose(f);
  EXPECT_EQ(actions().size(), 1u);

  // neither keyword: the lists stay empty and the check module's hook is told
  Einw_Nchw_Services.On_Einwirk_Block_Missing = blockMissing;
  f = fileWith("nothing here\n");
  readActionsBlock(f);
  std::fclose(f);
  // The action of the preceding read has gone too, so the lists are emptied even when no keyword
  // is found.
  EXPECT_EQ(actions().size(), 0u);
  EXPECT_EQ(g_missingCalls, 1);
}

TEST_F(BlockTest, EditorWriterRowsOrphansRowsAndNamedGroups)
{
  EinwTreeEinwirkung *e = newAction(3, "Wind");
  // The class is automatic but still 0, so the writer has to work it out from the category.
  e->art = 2, e->kategorie = 8, e->kledAuto = 1, e->kled = 0;
  EinwTreeLastfallGruppe *top = newFolder("oben", e, nullptr);
  EinwTreeLastfallGruppe *sub = newFolder("unten", e, top);
  sub->typ = 1;
  EinwTreeLastfall *l = newCase(4, "Sog", e, sub);
  l->typ = 2, l->altGruppe = 3;
  // Without action and folder the line carries -1 for the action and 0 for the folder.
  EinwTreeLastfall *orphan = newCase(5, "frei", nullptr, nullptr);
  orphan->typ = 1, orphan->altGruppe = 1;
  EinwTreeImperfektion *m = New_EinwTree_Imperfektion();
  m->nummer = 1, m->typ = 2, m->eigenform = 2, m->exchangeInt = 1, m->kriechzahl = 2.5;
  // Padded to 24 characters as the editor's reader does, since the writer copies the name as it
  // stands.
  std::snprintf(m->name, sizeof m->name, "%-24s", "Schief");
  // Taken from the library's allocator because the node owns its rows.
  m->rows = static_cast<EinwImperfektionRow *>(KVTCalloc(__FILE__, __LINE__, "null", 1, sizeof(EinwImperfektionRow)));
  m->rows[0] = {4, 1.5};
  m->rowCount = 1;
  // Index 2 is the third group. Unlike the model's writer, which lists ten names, the editor's
  // writer lists just the named group.
  Set_Alt_Group_Name(2, "Schnee");
  FILE *f = std::tmpfile();
  EXPECT_EQ(writeActionsBlock(f), 1);
  const std::string text = readAll(f);
  std::fclose(f);
  const std::string expected =
      "\nEINWIRK-2003 7\n 1 1 2 2 1 1 2 0\n"
      " 1 3 2 8 1 3 1 2 \256Wind                    \257\n -1\n"
      " 0 0 0 0 0 0 2 \256oben                           \257\n"
      " 1 0 0 0 1 0 2 \256unten                          \257\n -1\n"
      " 1 4 2 3 0 2 \256Sog                     \257\n"
      " 2 5 1 1 -1 0 \256frei                    \257\n -1\n"
      " 1 1 2 1 1 2 0.000000 2.500000 \256Schief                  \257\n"
      "     4 1.500000\n -1\n"
      " 2 \256Schnee\257\n -1\n -1\n";
  EXPECT_EQ(text, expected) << "wind gets its automatic class 3 before writing";
  EXPECT_EQ(e->kled, 3);
  // The body is the same text without the keyword line, the form in which the definitions store
  // keeps an entry.
  FILE *body = std::tmpfile();
  Write_Actions_Block_Body(body);
  EXPECT_EQ(readAll(body), expected.substr(std::strlen("\nEINWIRK-2003 7\n")));
  std::fclose(body);
  EXPECT_EQ(writeActionsBlock(nullptr), 0);
}

TEST_F(BlockTest, PrintPassesTheModelThroughTheEditor)
{
  QTemporaryDir dir;
  const QByteArray prefix = QDir(dir.path()).filePath("B001").toLocal8Bit();
  // The path is a prefix, not a directory: the exchange file becomes "B001ZMRA.TMP" inside the
  // temporary directory.
  KVTSetComponentPath(prefix.constData());
  fixture();
  FILE *out = std::tmpfile();
  EXPECT_EQ(Print_Einwirkungen(nullptr), 0);
  EXPECT_EQ(Print_Einwirkungen(out), 1);
  // Finding names from both an action and an imperfection shows that the model reached the print
  // through the exchange file.
  const std::string printed = readAll(out);
  std::fclose(out);
  EXPECT_NE(printed.find("Nutzlast"), std::string::npos);
  EXPECT_NE(printed.find("Schief"), std::string::npos);
  EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath("B001ZMRA.TMP")));
  EXPECT_EQ(descriptorsOpenOn("B001ZMRA.TMP"), 0) << "the removed exchange file is still held open";
  EXPECT_EQ(ed().einwirkungen.count, 0) << "the editor's lists are freed";

  // a component path that leaves no room for the exchange file's name
  const std::string longPath = dir.path().toStdString() + "/" + std::string(255, 'x');
  // The print has to give up before it writes anything, so the output stays empty.
  KVTSetComponentPath(longPath.c_str());
  out = std::tmpfile();
  EXPECT_EQ(Print_Einwirkungen(out), 0);
  EXPECT_EQ(readAll(out), "");
  std::fclose(out);
  // The setting is global and would otherwise reach into later tests.
  KVTSetComponentPath("");
}
