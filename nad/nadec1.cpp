// Wind and snow tables of a national annex: the definitions file, the values files, defaults,
// comparison and copy.
#include "nad/nadec1.h"

#include "kvtlib/kvtmem.h"
#include "nad/nadscan.h"
#include "nad/nadset.h"
#include "platform/orvowin/environment.h"
#include "platform/os/files.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Keeps the wind and snow tables of a national annex in memory and moves their values between
// records and text files. The definitions must be read first, because they create the tables and
// fix their sizes; value blocks only fill tables that already exist. Loading finds a block by its
// name line and then reads its sections, and writing produces the same sections again. A table's
// loaded flag decides whether it is written, compared or copied. The record owns its tables and
// their texts, which freeEc1Tables releases. This count must match the array sizes in
// NadEc1Params.
const int kTables = 10;
const char kEditedTitle[] = "benutzerdefiniert, editierbar";

// Reads one line into buf (at most size - 1 characters; the rest of a longer line is dropped)
// without its line end. False at the end of the file.
bool readLine(FILE *fp, char *buf, int size)
{
  if (!std::fgets(buf, size, fp))
    return false;
  size_t len = std::strlen(buf);
  if (len > 0 && buf[len - 1] == '\n') {
    // A line end in the buffer means the line was read whole. Otherwise the buffer was full or the
    // file ended, and the rest is skipped so that the next call starts on a new line.
    buf[--len] = '\0';
  } else {
    int c;
    while ((c = std::fgetc(fp)) != EOF && c != '\n') {
    }
  }
  // Removes the carriage return that a file with Windows line ends leaves when read without
  // translation.
  if (len > 0 && buf[len - 1] == '\r')
    buf[--len] = '\0';
  return true;
}

bool beginsWith(const char *line, const char *prefix)
{
  return std::strncmp(line, prefix, std::strlen(prefix)) == 0;
}

// Null becomes an empty text. The copy belongs to the caller and is released with KVTFree, not
// with free.
char *copyText(const char *text)
{
  return KVTStrdup(__FILE__, __LINE__, "null", text ? text : "");
}

// Each part goes back the way it was obtained: texts through KVTFree, the values from calloc
// through free, and the table itself, made with new, through delete.
void freeTable(Ec1Table *t)
{
  if (!t)
    return;
  KVTFree(__FILE__, __LINE__, "null", t->title);
  KVTFree(__FILE__, __LINE__, "null", t->text);
  KVTFree(__FILE__, __LINE__, "null", t->valuesTitle);
  KVTFree(__FILE__, __LINE__, "null", t->formatText);
  std::free(t->values);
  delete t;
}

// Reads the five lines of a definition after its "#TAB" line; null when one is missing or
// unreadable.
Ec1Table *readDefinition(FILE *fp)
{
  // All five lines are parsed before anything is allocated, so the early returns have nothing to
  // release.
  char title[199], text[199], line[199];
  if (!readLine(fp, title, sizeof title) || !readLine(fp, text, sizeof text))
    return nullptr;
  int x, y, a, b, x2, y2, c, d, columns, rows;
  char format[199];
  if (!readLine(fp, line, sizeof line) || std::sscanf(line, "%d%d%d%d", &x, &y, &a, &b) != 4)
    return nullptr;
  if (!readLine(fp, line, sizeof line) ||
      std::sscanf(line, "%d%d%d%d", &x2, &y2, &c, &d) != 4)
    return nullptr;
  format[0] = '\0';
  // The format word is optional, so two converted fields are enough. The width 198 leaves room for
  // the terminator in format.
  if (!readLine(fp, line, sizeof line) || std::sscanf(line, "%d%d%198s", &columns, &rows, format) < 2)
    return nullptr;
  // A table holds at most 10000 values; a size outside that is a damaged definition.
  if (columns < 0 || rows < 0 || (columns > 0 && rows > 10000 / columns))
    return nullptr;
  auto *t = new Ec1Table{};
  t->title = copyText(title);
  t->text = copyText(text);
  t->formatText = copyText(format);
  t->columns = columns;
  t->rows = rows;
  t->x = x;
  t->y = y;
  t->a = a;
  t->b = b;
  // The file gives two corners, the table keeps one corner and a size: x = 10 and x2 = 110 give a
  // width of 100.
  t->width = x2 - x;
  t->height = y2 - y;
  t->c = c;
  t->d = d;
  // The extra element keeps the request above zero bytes for a table with no rows or columns.
  // calloc makes the values zero until a block is loaded.
  t->values = static_cast<double *>(std::calloc(static_cast<size_t>(rows * columns) + 1,
                                                sizeof(double)));
  return t;
}

// An unset variable gives an empty path, which callers test before opening a file.
std::string dataPath(const char *variable, const char *rest)
{
  const char *folder = KVTGetEnv(variable);
  return folder ? std::string(folder) + "/" + rest : std::string();
}

// Carries the name and the record through the single context pointer of the write callback.
struct Ec1Block {
  const char *name;
  const NadEc1Params *rec;
};

// Serves both as the callback of osReplaceFile and as a direct call when appending. The keyword,
// name and kind lines come in the order in which loadEc1File reads them.
int writeEc1Block(FILE *fp, void *context)
{
  const auto *block = static_cast<const Ec1Block *>(context);
  std::fprintf(fp, "#NAD\n%s\n%d\n\n", block->name, block->rec->kind);
  writeEc1Tables(fp, block->rec);
  return std::ferror(fp) ? 0 : 1;
}

} // namespace

NadEc1Params *initEc1Nad(NadEc1Params *rec)
{
  if (!rec)
    return nullptr;
  rec->switch1 = 2;
  rec->switch2 = 2;
  // Fills only tables that are already defined, so readWuslTabsDef has to run before. The switches
  // set above remain if the block is not found.
  loadEc1Nad(0, "EC-Standardparameter", rec);
  return rec;
}

void freeEc1Tables(NadEc1Params *rec)
{
  if (!rec)
    return;
  for (Ec1Table *&t : rec->tables) {
    freeTable(t);
    t = nullptr;
  }
}

int readWuslTabsDef(NadEc1Params *rec)
{
  if (!rec)
    return 0;
  // The file is opened before anything is dropped, so a missing file leaves the record whole.
  const std::string path = dataPath("DATA", "NAD/WUSL-Tabs.def");
  FILE *fp = path.empty() ? nullptr : std::fopen(path.c_str(), "r");
  if (!fp)
    return 0;
  std::memset(rec->settings, 0, sizeof rec->settings);
  freeEc1Tables(rec);
  int count = 0;
  char line[199];
  while (readLine(fp, line, sizeof line)) {
    if (!beginsWith(line, "#TAB"))
      continue;
    // atoi skips blanks and gives 0 without a number, so such a line is passed over like one
    // outside 1 to 10.
    const int n = std::atoi(line + 4);
    if (n < 1 || n > kTables)
      continue;
    Ec1Table *t = readDefinition(fp);
    if (!t)
      break;
    // A number defined twice frees the earlier table before its pointer is replaced.
    freeTable(rec->tables[n - 1]);
    rec->tables[n - 1] = t;
    ++count;
  }
  readClose(fp);
  return count;
}

void readEc1Tables(FILE *fp, NadEc1Params *rec)
{
  if (!fp || !rec)
    return;
  char line[299];
  while (readLine(fp, line, sizeof line)) {
    if (beginsWith(line, "#NAD"))
      return;
    if (beginsWith(line, "~DATA")) {
      int first, s1, s2;
      // The first number is read only to reach the two switches, which change only when all three
      // are present. The rest of the line is consumed by the next readLine.
      if (std::fscanf(fp, "%d%d%d", &first, &s1, &s2) == 3) {
        rec->switch1 = s1;
        rec->switch2 = s2;
      }
      continue;
    }
    if (!beginsWith(line, "~TAB"))
      continue;
    const int n = std::atoi(line + 4);
    if (n == 99) {
      int count, ignored;
      if (std::fscanf(fp, "%d%d", &count, &ignored) != 2)
        continue;
      // Limits the count from the file to the size of the settings array; a negative count reads
      // nothing.
      if (count > kTables)
        count = kTables;
      for (int i = 0; i < count; ++i)
        if (!nadScanInt(fp, &rec->settings[i]))
          break;
      continue;
    }
    if (n < 1 || n > kTables || !rec->tables[n - 1])
      continue;   // a table without definition: its lines are passed over
    Ec1Table *t = rec->tables[n - 1];
    char title[299];
    if (!readLine(fp, title, sizeof title))
      return;
    KVTFree(__FILE__, __LINE__, "null", t->valuesTitle);
    t->valuesTitle = copyText(title);
    // The number of values comes from the definition, not from the block, so the block must have
    // been written for the same table size.
    nadScanDoubles(fp, t->values, t->rows * t->columns);
    t->loaded = 1;
  }
}

void loadEc1File(const char *path, const char *annexName, NadEc1Params *rec)
{
  if (!path || !annexName || !rec)
    return;
  FILE *fp = std::fopen(path, "r");
  if (!fp)
    return;
  char line[299];
  while (readLine(fp, line, sizeof line)) {
    // A matching block is read up to and including the "#NAD" line that ends it.
    while (beginsWith(line, "#NAD")) {
      if (!readLine(fp, line, sizeof line))
        break;
      // Compares only the beginning of the line, so a block whose name continues after annexName
      // matches too.
      if (!beginsWith(line, annexName))
        break;
      int kind;
      if (std::fscanf(fp, "%d", &kind) == 1)
        rec->kind = kind;
      readEc1Tables(fp, rec);
      line[0] = '\0';
    }
  }
  readClose(fp);
}

void loadEc1Nad(int annexNumber, const char *annexName, NadEc1Params *rec)
{
  // Number 0 selects the file of shipped annexes, every other number the user's own file.
  const std::string path = annexNumber != 0 ? dataPath("DRAM", "WUSL-NADs.def")
                                            : dataPath("DATA", "NAD/WUSL-Tabs.val");
  if (!path.empty())
    loadEc1File(path.c_str(), annexName, rec);
}

void loadDin1055Ec1(void)
{
  loadEc1Nad(0, "DIN 1055-(4+5)", getEc1Nad());
}

void writeEc1Tables(FILE *fp, const NadEc1Params *rec)
{
  if (!fp || !rec)
    return;
  // The leading 1 fills the place of the number that readEc1Tables drops.
  std::fprintf(fp, "~DATA\n%d %d %d\n\n", 1, rec->switch1, rec->switch2);
  for (int n = 1; n <= kTables; ++n) {
    const Ec1Table *t = rec->tables[n - 1];
    // A table left out here is not reset on reading: readEc1Tables only ever sets the loaded flag,
    // so the receiving record keeps its earlier state for it.
    if (!t || !t->loaded)
      continue;
    std::fprintf(fp, "~TAB%d\n%s\n", n, t->valuesTitle ? t->valuesTitle : "");
    for (int r = 0; r < t->rows; ++r) {
      for (int c = 0; c < t->columns; ++c)
        std::fprintf(fp, " %6.3f", t->values[r * t->columns + c]);
      std::fprintf(fp, "\n");
    }
    std::fprintf(fp, "\n");
  }
  // Count and a second number that the reader ignores, followed by the settings on the same line.
  std::fprintf(fp, "~TAB99\n %d 0", kTables);
  for (int i = 0; i < kTables; ++i)
    std::fprintf(fp, " %d", rec->settings[i]);
  std::fprintf(fp, "\n\n");
}

int writeEc1File(int append, const char *annexName, const NadEc1Params *rec)
{
  if (!annexName || !rec)
    return 0;
  const std::string path = dataPath("DRAM", "WUSL-NADs.def");
  if (path.empty())
    return 0;
  Ec1Block block{annexName, rec};
  if (!append)
    return osReplaceFile(path.c_str(), writeEc1Block, &block) == 1 ? 1 : 0;
  FILE *fp = std::fopen(path.c_str(), "a");
  if (!fp)
    return 0;
  const int written = writeEc1Block(fp, &block);
  // fclose stands first so that the file is closed even after a failed write. It also reports
  // errors that appear only when the buffer is flushed.
  return std::fclose(fp) == 0 && written ? 1 : 0;
}

void selectEc1Variant(NadEc1Params *rec, int nationalRules)
{
  if (!rec)
    return;
  rec->kind = nationalRules == 0 ? 1 : 2;
  // Index 7 is table 8 and index 8 is table 9. Only the flag is cleared and nothing here sets the
  // other one again, so changing the variant back needs a fresh load.
  Ec1Table *unloaded = rec->tables[nationalRules == 0 ? 7 : 8];
  if (unloaded)
    unloaded->loaded = 0;
}

int compareEc1Nad(const NadEc1Params *a, const NadEc1Params *b)
{
  if (!a || !b)
    return 1;
  for (int n = 0; n < kTables; ++n) {
    const Ec1Table *ta = a->tables[n];
    const Ec1Table *tb = b->tables[n];
    // A table defined in only one of the records does not count as a difference.
    if (!ta || !tb)
      continue;
    if ((ta->loaded != 0) != (tb->loaded != 0))
      return 1;
    if (!ta->loaded)
      continue;
    if (ta->rows != tb->rows || ta->columns != tb->columns)
      return 1;
    for (int i = 0; i < ta->rows * ta->columns; ++i)
      if (std::fabs(ta->values[i] - tb->values[i]) > 0.0001)
        return 1;
  }
  // Settings and switches must match exactly; kind is not compared.
  if (std::memcmp(a->settings, b->settings, sizeof a->settings) != 0 ||
      a->switch1 != b->switch1 || a->switch2 != b->switch2)
    return 1;
  return 0;
}

void copyEc1Nad(NadEc1Params *dst, const NadEc1Params *src)
{
  if (!dst || !src)
    return;
  for (int n = 0; n < kTables; ++n) {
    Ec1Table *t = dst->tables[n];
    // Skips a table shared with the source, as when a record is copied onto itself; its title
    // would otherwise be replaced.
    if (!t || t == src->tables[n])
      continue;
    const Ec1Table *s = src->tables[n];
    if (!s || !s->loaded) {
      t->loaded = 0;
      continue;
    }
    // The target's size; values beyond the source's are zero.
    const int count = t->rows * t->columns;
    // Values are copied by running index: a target of 12 values and a source of 8 leaves indices 8
    // to 11 at zero.
    const int have = s->rows * s->columns;
    for (int i = 0; i < count; ++i)
      t->values[i] = i < have ? s->values[i] : 0.0;
    KVTFree(__FILE__, __LINE__, "null", t->valuesTitle);
    t->valuesTitle = copyText(kEditedTitle);
    t->loaded = 1;
  }
  // kind is not copied, so the target keeps its own variant.
  std::memcpy(dst->settings, src->settings, sizeof dst->settings);
  dst->switch1 = src->switch1;
  dst->switch2 = src->switch2;
}

int checkEc1Nad(void)
{
  return 0;
}
