// Wind and snow tables: the definitions file, the values files and their blocks, write and read
// back, the variant choice, and the safe replacement of the user values file.
#include "nad/nadec1.h"

#include "kvtlib/kvtmem.h"

#include "nadfixture.h"

#include <cmath>


namespace {

// Tables 1 (2 x 3), 8 and 9 (1 x 2).
const char kDefinitions[] =
    "WUSL-Tabellen\n"
    "#TAB1\nWindzonen\nq_ref in kN/m2\n10 20 1 2\n110 80 3 4\n3 2 %6.3f\n"
    "#TAB8\nSchnee ohne NA\ns_k\n0 0 0 0\n10 10 0 0\n2 1 x\n"
    "#TAB9\nSchnee mit NA\ns_k\n0 0 0 0\n10 10 0 0\n2 1 x\n";

class Ec1 : public NadFixture {
public:
  void SetUp() override
  {
    NadFixture::SetUp();
    writeText(data / "NAD" / "WUSL-Tabs.def", kDefinitions);
  }
  void TearDown() override
  {
    freeEc1Tables(&rec);
    NadFixture::TearDown();
  }
  NadEc1Params rec{};
};

} // namespace

TEST_F(Ec1, DefinitionsGiveTheTablesTheirShape)
{
  ASSERT_EQ(readWuslTabsDef(&rec), 3);
  const Ec1Table *t = rec.tables[0];
  ASSERT_NE(t, nullptr);
  EXPECT_STREQ(t->title, "Windzonen");
  EXPECT_STREQ(t->text, "q_ref in kN/m2");
  EXPECT_STREQ(t->formatText, "%6.3f");
  EXPECT_EQ(t->columns, 3);
  EXPECT_EQ(t->rows, 2);
  EXPECT_EQ(t->width, 100);
  EXPECT_EQ(t->height, 60);
  EXPECT_EQ(t->c, 3);
  EXPECT_EQ(t->loaded, 0);
  EXPECT_EQ(rec.tables[1], nullptr);
  EXPECT_NE(rec.tables[8], nullptr);

  // A definition that breaks off ends the reading; the complete ones stay.
  writeText(data / "NAD" / "WUSL-Tabs.def",
            "#TAB2\nA\nB\n1 2 3 4\n5 6 7 8\n1 1 y\n#TAB3\nC\nD\n1 2\n");
  EXPECT_EQ(readWuslTabsDef(&rec), 1);
  EXPECT_EQ(rec.tables[0], nullptr);   // earlier tables dropped
  EXPECT_NE(rec.tables[1], nullptr);
  EXPECT_EQ(rec.tables[2], nullptr);

  // A missing definitions file gives 0 tables and leaves the record.
  fs::remove(data / "NAD" / "WUSL-Tabs.def");
  EXPECT_EQ(readWuslTabsDef(&rec), 0);
  EXPECT_NE(rec.tables[1], nullptr);
}

TEST_F(Ec1, ValuesBlocks)
{
  ASSERT_EQ(readWuslTabsDef(&rec), 3);
  writeText(data / "NAD" / "WUSL-Tabs.val",
            "#NAD\nDeutschland 2\n2\n\n~DATA\n1 3 4\n\n"
            "~TAB4\nkeine Definition\n 7 7 7\n 7 7 7\n"
            "~TAB1\nWerte DE\n 0.1 0.2 0.3\n 0.4 0.5 0.6\n\n"
            "~TAB99\n 12 0 1 2 3 4 5 6 7 8 9 10 11 12\n\n"
            "#NAD\nOesterreich\n1\n~DATA\n1 9 9\n"
            "#NAD\nDeutschland\n5\n~TAB1\nspaeter\n 9 9 9\n 9 9 9\n");
  loadEc1Nad(0, "Deutschland", &rec);
  const Ec1Table *t = rec.tables[0];
  EXPECT_EQ(t->loaded, 1);
  EXPECT_STREQ(t->valuesTitle, "spaeter");   // the later block "Deutschland" is read as well
  loadEc1File((data / "NAD" / "WUSL-Tabs.val").c_str(), "Deutschland 2", &rec);
  EXPECT_STREQ(t->valuesTitle, "Werte DE");
  EXPECT_DOUBLE_EQ(t->values[5], 0.6);
  EXPECT_EQ(rec.kind, 2);
  EXPECT_EQ(rec.switch1, 3);
  EXPECT_EQ(rec.switch2, 4);
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(rec.settings[i], i + 1) << i;   // 11 and 12 are not taken
  // "Oesterreich" right after a matching block is not examined: its switches stay unread.
  EXPECT_EQ(rec.switch1, 3);
  // The undefined table 4 took nothing: table 1 holds its own values.
  EXPECT_DOUBLE_EQ(t->values[0], 0.1);

  // selectEc1Variant: flag 0 unloads table 8, else table 9.
  rec.tables[7]->loaded = rec.tables[8]->loaded = 1;
  selectEc1Variant(&rec, 0);
  EXPECT_EQ(rec.kind, 1);
  EXPECT_EQ(rec.tables[7]->loaded, 0);
  EXPECT_EQ(rec.tables[8]->loaded, 1);
  selectEc1Variant(&rec, 1);
  EXPECT_EQ(rec.kind, 2);
  EXPECT_EQ(rec.tables[8]->loaded, 0);
}

TEST_F(Ec1, WrittenBlockReadsBackAndCompares)
{
  ASSERT_EQ(readWuslTabsDef(&rec), 3);
  Ec1Table *t = rec.tables[0];
  for (int i = 0; i < 6; ++i)
    t->values[i] = 1.0 / (i + 3);             // three decimals survive
  t->loaded = 1;
  t->valuesTitle = KVTStrdup(__FILE__, __LINE__, "null", "eigene Werte");
  rec.switch1 = 1;
  rec.switch2 = 0;
  rec.settings[9] = 42;
  rec.kind = 2;
  ASSERT_EQ(writeEc1File(0, "Meins", &rec), 1);
  NadEc1Params other{};
  ASSERT_EQ(readWuslTabsDef(&other), 3);
  ASSERT_EQ(writeEc1File(1, "Zweites", &other), 1);   // appended after "Meins"
  loadEc1Nad(1, "Meins", &other);
  EXPECT_EQ(other.kind, 2);
  EXPECT_EQ(other.switch1, 1);
  EXPECT_EQ(other.switch2, 0);
  EXPECT_EQ(other.settings[9], 42);
  EXPECT_STREQ(other.tables[0]->valuesTitle, "eigene Werte");
  for (int i = 0; i < 6; ++i)
    EXPECT_NEAR(other.tables[0]->values[i], std::round(1000.0 / (i + 3)) / 1000, 1e-12) << i;
  EXPECT_EQ(other.tables[7]->loaded, 0);   // not loaded, not written
  // 1/3 against 0.333 is more than 0.0001 apart.
  EXPECT_EQ(compareEc1Nad(&other, &rec), 1);
  copyEc1Nad(&rec, &other);
  EXPECT_EQ(compareEc1Nad(&other, &rec), 0);
  EXPECT_STREQ(rec.tables[0]->valuesTitle, "benutzerdefiniert, editierbar");
  rec.settings[0] = 1;
  EXPECT_EQ(compareEc1Nad(&other, &rec), 1);
  rec.settings[0] = 0;
  other.tables[8]->loaded = 1;   // loaded on one side only
  EXPECT_EQ(compareEc1Nad(&other, &rec), 1);
  freeEc1Tables(&other);
}

TEST_F(Ec1, FailedReplaceKeepsTheValuesFile)
{
  ASSERT_EQ(readWuslTabsDef(&rec), 3);
  rec.tables[0]->loaded = 1;
  rec.tables[0]->valuesTitle = KVTStrdup(__FILE__, __LINE__, "null", std::string(400, 'x').c_str());
  ASSERT_EQ(writeEc1File(0, "Alt", &rec), 1);
  const fs::path file = dram / "WUSL-NADs.def";
  const std::string before = readText(file);
  ASSERT_GT(before.size(), 400u);

  // Writes beyond 256 bytes fail while the new block is written.
  int written = -1;
  withFileSizeLimit(256, [&] { written = writeEc1File(0, "Neu", &rec); });
  EXPECT_EQ(written, 0);
  EXPECT_EQ(readText(file), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(dram), fs::directory_iterator()), 1);
  unsetenv("DRAM");
  EXPECT_EQ(writeEc1File(0, "Neu", &rec), 0);
}
