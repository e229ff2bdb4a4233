// Annex files, the annex list and the migration of the old annex defaults file; see nadfile.h.
#include "nad/nadfile.h"

#include "kvtlib/kvtmem.h"
#include "kvtlib/kvtread.h"
#include "kvtlib/kvttext.h"
#include "nad/nadscan.h"
#include "platform/orvowin/environment.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"

#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

const char kGermany[] = "Deutschland";

std::string joinEnv(const char *variable, const std::string &rest)
{
  const char *folder = KVTGetEnv(variable);
  if (!folder)
    return std::string();
  return std::string(folder) + "/" + rest;
}

// The header line: flag number, bracketed name, national-rules flag.
bool writeHeader(FILE *fp, const NadParameterSet *set)
{
  return std::fprintf(fp, "NAD/Version 1\n\n") >= 0 &&
         std::fprintf(fp, " %d \256%s\257 %d\n", set->flagNumber, set->name,
                      set->nationalRules) >= 0;
}

// The first-use step of the writers: with no current annex, the list and "Deutschland".
void ensureCurrentNad(void)
{
  if (!currentNad) {
    nadList();
    setCurrentNad(kGermany);
    selectCurrentNad();
  }
}

// Appends one entry to the annex list; false when the list is full.
bool appendEntry(const char *name, int flag, int fileNumber)
{
  if (nadCount >= NAD_LIST_MAX)
    return false;
  nadNames[nadCount] = KVTStrdup(__FILE__, __LINE__, "null", name ? name : "");
  if (!nadNames[nadCount])
    return false;
  nadFlagNumbers[nadCount] = flag;
  nadFileNumbers[nadCount] = fileNumber;
  ++nadCount;
  return true;
}

// Drops the rest of the current line, line end included.
void skipRestOfLine(FILE *fp)
{
  int c;
  while ((c = std::fgetc(fp)) != EOF && c != '\n') {
  }
}

// Reads a name between 0xAE and 0xAF into a buffer of KVT_NAME_SIZE bytes: at most 99 bytes are
// kept and the rest of a longer name is dropped with its closing byte, so that what follows the
// name is read in its place.
int readName(FILE *fp, char (&name)[KVT_NAME_SIZE])
{
  const int length = Read_Delimited_String(fp, name, KVT_NAME_SIZE, KVT_NAME_OPEN, KVT_NAME_CLOSE);
  if (length < 0)
    name[0] = '\0';
  return length;
}

// Writes the annex file at path through a temporary beside it: the old file is replaced only
// when the new one was written completely. False on any failure, with errno telling the cause.
bool writeNadFileReplacing(const std::string &path, const NadParameterSet *set)
{
  auto write = [](FILE *fp, void *context) {
    return writeNadFile(fp, static_cast<const NadParameterSet *>(context));
  };
  return osReplaceFile(path.c_str(), write, const_cast<NadParameterSet *>(set)) == 1;
}

bool atLineStart(FILE *fp)
{
  const long pos = std::ftell(fp);
  if (pos <= 0)
    return true;
  if (std::fseek(fp, pos - 1, SEEK_SET) != 0)
    return true;
  return std::fgetc(fp) == '\n';
}

} // namespace

// ---- Paths ------------------------------------------------------------------------------------

std::string nadUserFilePath(int n)
{
  return joinEnv("DRAM", "NADS/" + std::to_string(n) + ".NAD");
}

std::string nadShippedFilePath(const char *builtInName)
{
  return joinEnv("DATA", std::string("NAD/") + (builtInName ? builtInName : "") + ".NAD");
}

std::string nadOldDefaultsPath(void)
{
  return joinEnv("DRAM", "NADs-EC2.DEF");
}

// ---- Annex file -------------------------------------------------------------------------------

namespace {

// The annex file frame with its blocks.
int writeNadText(FILE *fp, const NadParameterSet *set)
{
  if (!writeHeader(fp, set))
    return 0;
  if (std::fprintf(fp, "\n\n#EC0\n") < 0)
    return 0;
  writeEc0Factors(fp, &set->ec0);
  if (std::fprintf(fp, "\n\n#EC2\n") < 0)
    return 0;
  writeEc2Nad(fp, &set->ec2);
  if (std::fprintf(fp, "\n\n#EC3\n") < 0)
    return 0;
  writeEc3Nad(fp, &set->ec3);
  if (std::fprintf(fp, "\n\n#EC5\n") < 0)
    return 0;
  writeEc5Nad(fp, &set->ec5);
  if (std::fprintf(fp, "\n\n#EC6\n") < 0)
    return 0;
  writeEc6Nad(fp, &set->ec6);
  if (std::fprintf(fp, "\n\n#EC9\n") < 0)
    return 0;
  writeEc9Nad(fp, &set->ec9);
  return std::ferror(fp) ? 0 : 1;
}

// Reads the written text back as a reader would and tells whether it refused nothing: a value
// that a reader refuses (nan, inf, a partial factor that is not positive, also after the
// rounding of the file's format) is never written.
bool readsBackWhole(char *text, size_t size)
{
  FILE *back = fmemopen(text, size, "r");
  if (!back)
    return false;
  auto check = std::make_unique<NadParameterSet>();
  resetNadParameterSet(check.get());
  const long before = nadRefusedValues;
  const bool quiet = nadRefusalsQuiet;
  nadRefusalsQuiet = true;
  const int read = readNadFile(back, check.get());
  nadRefusalsQuiet = quiet;
  readClose(back);
  return read == 1 && nadRefusedValues == before;
}

} // namespace

int writeNadFile(FILE *fp, const NadParameterSet *set)
{
  if (!fp || !set)
    return 0;
  char *text = nullptr;
  size_t size = 0;
  FILE *memory = open_memstream(&text, &size);
  if (!memory)
    return 0;
  const int written = writeNadText(memory, set);
  if (std::fclose(memory) != 0 || !written) {
    std::free(text);
    return 0;
  }
  if (!readsBackWhole(text, size)) {
    std::free(text);
    std::printf("Nationaler Anhang \"%s\": ungültige Werte (nan, inf oder ein "
                "Teilsicherheitsbeiwert nicht größer 0) werden nicht gespeichert\n",
                set->name);
    std::fflush(stdout);
    return 0;
  }
  const bool stored = std::fwrite(text, 1, size, fp) == size;
  std::free(text);
  return stored && !std::ferror(fp) ? 1 : 0;
}

int readNadFile(FILE *fp, NadParameterSet *set)
{
  if (!fp || !set)
    return 0;
  std::rewind(fp);
  int version;
  if (std::fscanf(fp, "NAD/Version %d", &version) != 1)
    return 0;
  int flag;
  if (std::fscanf(fp, "%d", &flag) == 1)
    set->flagNumber = flag;
  // The name may hold up to 99 characters in the file; the set keeps 27 of them.
  char name[KVT_NAME_SIZE];
  readName(fp, name);
  setNadSetName(set, name);
  int national;
  if (std::fscanf(fp, "%d", &national) == 1)
    set->nationalRules = national;

  if (Find_Keyword_Value("#EC0", fp, nullptr))
    readEc0Factors(fp, &set->ec0, 1);
  if (Find_Keyword_Value("#EC2", fp, nullptr))
    readEc2Nad(fp, &set->ec2);
  if (Find_Keyword_Value("#EC3", fp, nullptr))
    readEc3Nad(fp, &set->ec3, 1);
  if (Find_Keyword_Value("#EC5", fp, nullptr))
    readEc5Nad(fp, &set->ec5, 1);
  if (Find_Keyword_Value("#EC6", fp, nullptr))
    readEc6Nad(fp, &set->ec6);
  if (Find_Keyword_Value("#EC9", fp, nullptr))
    readEc9Nad(fp, &set->ec9);
  return 1;
}

int loadNadFile(int n, const char *builtInName, NadParameterSet *set)
{
  if (!set)
    return 0;
  const std::string path = n > 0 ? nadUserFilePath(n) : nadShippedFilePath(builtInName);
  if (path.empty())
    return 0;
  FILE *fp = std::fopen(path.c_str(), "r");
  if (!fp)
    return 0;
  if (!readNadFile(fp, set)) {
    readClose(fp);
    return 0;
  }
  set->userAnnex = n > 0 ? 1 : 0;
  loadEc1Nad(n, set->name, &set->ec1);
  selectEc1Variant(&set->ec1, set->nationalRules);
  setEc2NationalRules(&set->ec2, set->nationalRules);
  setEc3NationalRules(&set->ec3, set->nationalRules);
  setEc5NationalRules(&set->ec5, set->nationalRules);
  setEc6NationalRules(&set->ec6, set->nationalRules);
  setEc9NationalRules(&set->ec9, set->nationalRules);
  readClose(fp);
  return 1;
}

int saveNadFile(int n, const NadParameterSet *set)
{
  const std::string path = nadUserFilePath(n);
  if (path.empty())
    return 0;
  if (!set)
    return std::remove(path.c_str()) == 0 ? 1 : 0;
  if (writeNadFileReplacing(path, set))
    return 1;
  const int cause = errno;
  std::printf("Nationaler Anhang %d: %s konnte nicht gespeichert werden (%s); die bisherige Datei "
              "bleibt unverändert\n",
              n, path.c_str(), std::strerror(cause));
  std::fflush(stdout);
  return 0;
}

int writeNadEc2File(const char *base)
{
  if (!base)
    return 0;
  ensureCurrentNad();
  const std::string path = std::string(base) + "_EC2.NAD";
  return writeNadFileReplacing(path, &activeNadSet) ? 1 : 0;
}

// ---- Annex list -------------------------------------------------------------------------------

void nadList(void)
{
  Safeguard_Proper_Version();

  if (nadCount == 0) {
    appendEntry("EC-Standardparameter", NAD_FLAG_STANDARD, 0);
    appendEntry(kGermany, NAD_FLAG_GERMANY, 0);
  }
  while (nadCount > 2) {
    --nadCount;
    KVTFree(__FILE__, __LINE__, "null", nadNames[nadCount]);
    nadNames[nadCount] = nullptr;
  }

  if (KVTGetEnv("DRAM")) {
    // The user annexes are numbered without gaps: the first missing number ends the scan.
    for (int n = 1; nadCount < NAD_LIST_MAX; ++n) {
      FILE *fp = std::fopen(nadUserFilePath(n).c_str(), "r");
      if (!fp)
        break;
      skipRestOfLine(fp);
      int flag = 0;
      if (std::fscanf(fp, " %d", &flag) != 1)
        flag = 0;
      char name[KVT_NAME_SIZE];
      readName(fp, name);
      readClose(fp);
      if (!appendEntry(name, flag, n))
        break;
    }
  }

  if (!currentNad)
    setCurrentNad(kGermany);
}

bool nadNextOldBlock(FILE *fp)
{
  if (!fp)
    return false;
  if (!atLineStart(fp))
    skipRestOfLine(fp);
  static const char kKey[] = "#NAD";
  for (;;) {
    // At the start of a line: compare its first bytes with the keyword.
    int matched = 0;
    int c = 0;
    while (matched < 4 && (c = std::fgetc(fp)) == kKey[matched])
      ++matched;
    if (matched == 4)
      return true;
    if (c == EOF)
      return false;
    if (c != '\n')
      skipRestOfLine(fp);
  }
}

void Safeguard_Proper_Version(void)
{
  const char *dram = KVTGetEnv("DRAM");
  if (!dram) {
    std::printf("Safeguard_Proper_Version: ERROR %d\n", 1);
    std::fflush(stdout);
    return;
  }
  const std::string folder = std::string(dram) + "/NADS";
  if (osIsDirectory(folder.c_str()))
    return;
  std::error_code error;
  std::filesystem::create_directory(folder, error);
  if (error || !osIsDirectory(folder.c_str())) {
    std::printf("Safeguard_Proper_Version: ERROR %d\n", 2);
    std::fflush(stdout);
    return;
  }
  if (osAccess(folder.c_str(), 6) != 0) {
    std::printf("Safeguard_Proper_Version: ERROR %d\n", 3);
    std::fflush(stdout);
    return;
  }

  FILE *fp = std::fopen(nadOldDefaultsPath().c_str(), "r");
  if (!fp)
    return;
  // Every migrated annex starts from the defaults, so that a block without a section does not
  // take it over from the block before.
  static NadParameterSet migrated;
  for (int k = 1; nadNextOldBlock(fp); ++k) {
    resetNadParameterSet(&migrated);
    int flag = NAD_FLAG_STANDARD;
    if (std::fscanf(fp, " %d", &flag) != 1)
      flag = NAD_FLAG_STANDARD;
    char name[KVT_NAME_SIZE];
    readName(fp, name);
    readEc2Nad(fp, &migrated.ec2);
    readEc3Nad(fp, &migrated.ec3, 0);
    readEc5Nad(fp, &migrated.ec5, 0);
    readEc0Factors(fp, &migrated.ec0, 0);
    migrated.flagNumber = flag;
    migrated.nationalRules = 0;
    setNadSetName(&migrated, name);
    writeNadFileReplacing(folder + "/" + std::to_string(k) + ".NAD", &migrated);
  }
  readClose(fp);
}

// ---- Active annex in other files --------------------------------------------------------------

void readActiveNad(FILE *fp)
{
  char name[KVT_NAME_SIZE] = "";
  if (fp && Find_Keyword_Value("ACTIV_NADNAME", fp, nullptr) &&
      readName(fp, name) > 0) {
    setActiveNadByName(name);
    return;
  }
  nadList();
  setCurrentNad(kGermany);
  selectCurrentNad();
}

std::string readActiveNadName(FILE *fp, int *line)
{
  char name[KVT_NAME_SIZE] = "";
  if (line)
    *line = 0;
  if (fp && Find_Keyword_Value("ACTIV_NADNAME", fp, nullptr) && readName(fp, name) > 0) {
    if (line) {
      // The line breaks before the name's end, counted from the start.
      const long end = std::ftell(fp);
      std::rewind(fp);
      int breaks = 0;
      for (long i = 0; i < end; ++i)
        if (std::getc(fp) == '\n')
          ++breaks;
      *line = breaks + 1;
    }
    return name;
  }
  return std::string();
}

void writeActiveNad(FILE *fp)
{
  ensureCurrentNad();
  if (fp)
    std::fprintf(fp, "\n\nACTIV_NADNAME\n\256%s\257\n", currentNad);
}
