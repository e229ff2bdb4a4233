// The definitions store Einwirk.def (DRAM set to a temporary folder): saving, the scan, loading,
// renaming, deleting, failures that leave the store as it was, and the sheet "Import / Export".
#include "einwfixture.h"

#include "orvoextr/einwirkung/einwblock.h"
#include "orvoextr/einwirkung/einwstore.h"
#include "orvoextr/einwirkung/einwpages.h"
#include "platform/orvowin/px/pxwindow.h"
#include "testdata/support/keptpictures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

namespace {

std::string fileText(const QString &path)
{
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    return "<none>";
  return f.readAll().toStdString();
}

// The assertion sits in a void helper, so a failure leaves the helper but not the calling test.
// The old content of the file is replaced.
void writeFile(const QString &path, const std::string &text)
{
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text.data(), qint64(text.size()));
}

// Runs the current tree through the same block writer and returns the bytes, so the tests pin the
// store's headers and order, not the block format itself. The result depends on the tree at the
// moment of the call.
std::string body()
{
  FILE *f = std::tmpfile();
  Write_Actions_Block_Body(f);
  std::rewind(f);
  std::string s;
  int c;
  while ((c = std::fgetc(f)) != EOF)
    s += char(c);
  std::fclose(f);
  return s;
}

// Builds the header that saving is expected to write: a blank line, the number, version 7 and the
// name between the bytes 0xAE and 0xAF. The format pads the name with blanks to 28 characters and
// cuts it there.
std::string header(int n, const char *name)
{
  char h[80];
  std::snprintf(h, sizeof h, "\n#%d 7 \256%-28.28s\257\n", n, name);
  return h;
}


// Gives each test its own empty folder through DRAM, so no test sees another's store. The member
// dir removes the folder when the fixture object goes, which is after TearDown.
class StoreTest : public EinwTest
{
protected:
  QTemporaryDir dir;
  QString store;
  void SetUp() override
  {
    EinwTest::SetUp();
    Set_Picture_Path(KOLPS_SOURCE_DIR "/data");
    qputenv("DRAM", dir.path().toLocal8Bit());
    // This only composes the path. The file itself appears with the first save or writeFile.
    store = QDir(dir.path()).filePath("Einwirk.def");
  }
  void TearDown() override
  {
    // The variable would otherwise name a folder that no longer exists. Unsetting it a second
    // time, after a test that did so itself, does no harm.
    qunsetenv("DRAM");
    EinwTest::TearDown();
  }
  // Frees the tree first, so that the next saved entry holds this one action and its one load case
  // and nothing from the entry before.
  static void oneAction(const char *name)
  {
    Free_Einw_Tree();
    EinwTreeEinwirkung *e = newAction(1, name);
    e->art = 1;
    newCase(1, "Eigengewicht", e, nullptr);
  }
  // Offers room for EINW_STORE_ENTRIES records and cuts the vector to the count the scan returns.
  // The records are copies of what the file held at that moment, so the tests scan again after a
  // change.
  std::vector<EinwDefinition> scan()
  {
    std::vector<EinwDefinition> v(EINW_STORE_ENTRIES);
    v.resize(size_t(Scan_Einwirkung_Definitions(v.data(), EINW_STORE_ENTRIES)));
    return v;
  }
};

} // namespace

TEST_F(StoreTest, SaveAppendsEntriesAndRefusesABlankName)
{
  oneAction("Halle");
  // Taken now because oneAction("Werk") below frees this tree, while the second comparison still
  // needs these bytes.
  const std::string first = body();
  EXPECT_EQ(Save_Einwirkung_Definition("Halle"), 1);
  EXPECT_EQ(fileText(store), header(0, "Halle") + first);
  // Checks the helper itself against a literal: "Halle" has 5 characters, so 23 blanks follow.
  EXPECT_EQ(header(0, "Halle"), "\n#0 7 \256Halle                       \257\n");
  oneAction("Werk");
  EXPECT_EQ(Save_Einwirkung_Definition("Werk"), 1);
  // The second entry takes number 1 and the first stays unchanged. body() now describes the tree
  // of "Werk".
  EXPECT_EQ(fileText(store), header(0, "Halle") + first + header(1, "Werk") + body());
  EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath("Einwirk.de#")));

  Messages m;
  m.expect(1);
  const std::string before = fileText(store);
  EXPECT_EQ(Save_Einwirkung_Definition("   "), 0);
  ASSERT_EQ(m.texts.size(), 1u);
  EXPECT_EQ(m.texts[0], QString::fromUtf8("Bitte w\u00e4hlen Sie eine lesbare Bezeichnung."));
  EXPECT_EQ(fileText(store), before);

  const std::vector<EinwDefinition> e = scan();
  ASSERT_EQ(e.size(), 2u);
  EXPECT_STREQ(e[1].name, "Werk                        ");
  EXPECT_EQ(e[1].number, 1);
  EXPECT_EQ(e[1].version, 7);
}

TEST_F(StoreTest, LoadRenameAndDelete)
{
  const char *names[3] = {"Eins", "Zwei", "Drei"};
  std::string parts[3];
  for (int i = 0; i < 3; ++i) {
    oneAction(names[i]);
    // Kept before the next pass replaces the tree. These strings are the yardstick for the
    // deletions further down.
    parts[i] = header(i, names[i]) + body();
    ASSERT_EQ(Save_Einwirkung_Definition(names[i]), 1);
  }
  // renaming keeps the entry loadable in its version
  std::vector<EinwDefinition> e = scan();
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(Rename_Einwirkung_Definition(&e[1], "Zweiter Name"), 1);
  // Read back from the file, so the check does not depend on the record that was handed to the
  // rename.
  e = scan();
  ASSERT_EQ(e.size(), 3u);
  // A renamed entry carries its name unpadded, unlike a saved one, whose name is filled up to 28
  // characters.
  EXPECT_STREQ(e[1].name, "Zweiter Name");
  EXPECT_EQ(e[1].version, 7);
  Free_Einw_Tree();
  EXPECT_EQ(Load_Einwirkung_Definition(&e[1]), 1);
  ASSERT_EQ(actions().size(), 1u);
  // The rename touches the header alone. The action inside the entry is still called "Zwei".
  EXPECT_EQ(trimmed(actions()[0]->name), "Zwei");
  EXPECT_EQ(loadCases().size(), 1u);

  // deleting the second of three keeps the others byte for byte
  EXPECT_EQ(Delete_Einwirkung_Definition(&e[1]), 1);
  // The entries are not renumbered: "Drei" keeps its #2, so after the deletion position 1 in the
  // scan holds number 2.
  EXPECT_EQ(fileText(store), parts[0] + parts[2]);
  e = scan();
  ASSERT_EQ(e.size(), 2u);
  // the last entry: everything before its '#' stays, with the line end of its blank line
  EXPECT_EQ(Delete_Einwirkung_Definition(&e[1]), 1);
  EXPECT_EQ(fileText(store), parts[0] + "\n");
  EXPECT_EQ(scan().size(), 1u);
}

TEST_F(StoreTest, ScanLimitsOldHeadersAndDamage)
{
  std::string text;
  for (int i = 0; i < 34; ++i)
    text += header(i, ("E" + std::to_string(i)).c_str()) + " 0 0 0 0 0 0 0 0\n -1\n -1\n -1\n -1\n -1\n -1\n";
  writeFile(store, text);
  // 34 headers were written, so the last one falls outside the list.
  EXPECT_EQ(scan().size(), 33u);
  // a header with an empty name ends the list; a header without version is version 1
  writeFile(store, "\n#0 \256Alt\257\n 1 1 0 0 0 0\n 1 1 1 1 2 \256G\257\n -1\n -1\n -1\n -1\n" +
                       header(1, "Neu") + "\n#2 7 \256\257\n" + header(3, "weg"));
  std::vector<EinwDefinition> e = scan();
  // "Alt" and "Neu" remain. The entry "weg" is well formed but stands behind the empty name and is
  // not reached.
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].version, 1);
  EXPECT_STREQ(e[0].name, "Alt");
  // an old entry loads in version 1 and its rename writes an explicit version 1
  EXPECT_EQ(Load_Einwirkung_Definition(&e[0]), 1);
  ASSERT_EQ(actions().size(), 1u);
  EXPECT_EQ(actions()[0]->open, 2);
  EXPECT_EQ(Rename_Einwirkung_Definition(&e[0], "Alt, neu benannt"), 1);
  // rfind with position 0 looks at the very start only, so this is a prefix test. The old body has
  // to follow the new header unchanged.
  EXPECT_EQ(fileText(store).rfind("\n#0 1 \256Alt, neu benannt\257\n 1 1 0 0 0 0\n", 0), 0u);
  e = scan();
  ASSERT_EQ(e.size(), 2u);
  // The body is still in the old layout, so the header must go on saying 1. With 7 the entry would
  // be announced in a layout it does not have.
  EXPECT_EQ(e[0].version, 1);
  Free_Einw_Tree();
  EXPECT_EQ(Load_Einwirkung_Definition(&e[0]), 1);
  EXPECT_EQ(actions().size(), 1u);
  // names longer than 31 characters are cut
  writeFile(store, "\n#0 7 \256" + std::string(60, 'x') + "\257\n");
  e = scan();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(std::string(e[0].name), std::string(31, 'x'));
}

TEST_F(StoreTest, FailuresLeaveTheStoreAsItWas)
{
  oneAction("Halle");
  ASSERT_EQ(Save_Einwirkung_Definition("Halle"), 1);
  const std::string before = fileText(store);
  // the copy cannot be written: a folder stands in its place
  ASSERT_TRUE(QDir(dir.path()).mkdir("Einwirk.de#"));
  Messages m;
  // One box for the failed save and one for the failed delete.
  m.expect(2);
  EXPECT_EQ(Save_Einwirkung_Definition("Werk"), 0);
  std::vector<EinwDefinition> e = scan();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(Delete_Einwirkung_Definition(&e[0]), 0);
  ASSERT_EQ(m.texts.size(), 2u);
  EXPECT_EQ(m.texts[0], "Einwirk.def konnte nicht geschrieben werden.");
  EXPECT_EQ(fileText(store), before);
  // without DRAM nothing is read or written
  qunsetenv("DRAM");
  EXPECT_EQ(scan().size(), 0u);
  EXPECT_EQ(Save_Einwirkung_Definition("Werk"), 0);
  char path[300];
  EXPECT_EQ(Einw_Store_Path(path, sizeof path), nullptr);
}

TEST_F(StoreTest, SheetLoadsOverTheTreeAfterTheWarning)
{
  // an entry with a "manual" and an "Eigenwert" imperfection and two actions out of order
  EinwTreeEinwirkung *b = newAction(2, "B");
  // Created after "B" on purpose: the list order is 2, 1, so the order found after loading shows
  // that it was sorted.
  newAction(1, "A");
  newCase(1, "L", b, nullptr);
  for (int typ = 1; typ <= 2; ++typ) {
    EinwTreeImperfektion *m = New_EinwTree_Imperfektion();
    m->nummer = typ, m->typ = typ;
  }
  ASSERT_EQ(Save_Einwirkung_Definition("Halle"), 1);
  // Puts something else into the tree, since the warning is about actions and load cases that are
  // already there.
  oneAction("jetzt");
  ed().imperfektionFlags = 1; // only "manuell"
  Messages m;
  runSheet({[] { pressControl(Einw_Store_Control(EINW_STORE_LOAD_PAGE)); },
            [&m] {
              EXPECT_EQ(ActivState_of_Button_PS(Einw_Store_Control(EINW_STORE_LOAD_OK)), 1);
              keepPicture(Prop_Sheet_Window()->grab(), "einwstore_laden.png");
              // Announced before the button is pressed, because the warning comes up while the
              // press is being handled.
              m.expect(1, 1);
              pressControl(Einw_Store_Control(EINW_STORE_LOAD_OK));
            }},
           [] { Manage_Einwirkung_Definitions(); });
  ASSERT_EQ(m.titles.size(), 1u);
  EXPECT_EQ(m.titles[0], "Warnung");
  EXPECT_TRUE(m.texts[0].startsWith(QString::fromUtf8("Es sind bereits Einwirkungen und/oder Lastf\u00e4lle\n")));
  EXPECT_TRUE(m.texts[0].endsWith("Wollen Sie das wirklich?"));
  // Two, not three: the loaded entry replaces "jetzt" instead of being added to it.
  ASSERT_EQ(actions().size(), 2u);
  EXPECT_EQ(trimmed(actions()[0]->name), "A") << "sorted by number";
  // The entry was saved with types 1 and 2. With the flags at 1, type 2 is dropped on loading.
  ASSERT_EQ(ed().imperfektionen.count, 1);
  EXPECT_EQ(ed().imperfektionen.first->typ, 1);

  // a store without entries greys load, rename and delete; the last page used comes first
  QFile::remove(store);
  runSheet({[] {
              // No page is chosen first, since the sheet opens again on the load page of the
              // previous run. State -1 is the greyed one, 1 above the usable one.
              EXPECT_EQ(ActivState_of_Button_PS(Einw_Store_Control(EINW_STORE_LOAD_OK)), -1);
              pressControl(Einw_Store_Control(EINW_STORE_RENAME_PAGE));
            },
            [] {
              EXPECT_EQ(ActivState_of_Button_PS(Einw_Store_Control(EINW_STORE_RENAME_NAME)), -1);
              pressControl(Einw_Store_Control(EINW_STORE_SAVE_PAGE));
            },
            [] {
              keepPicture(Prop_Sheet_Window()->grab(), "einwstore_sichern.png");
              // 27 is the Escape key, which ends the sheet without saving.
              KVTPostKey(27);
            }},
           [] { Manage_Einwirkung_Definitions(); });
}
