// The legacy annex list; see nadlegacy.h.
#include "nad/nadlegacy.h"

#include "kvtlib/kvtread.h"
#include "kvtlib/kvttext.h"
#include "nad/nadec0.h"
#include "nad/nadfile.h"
#include "nad/nadscan.h"

#include <cmath>
#include <cstring>
#include <new>

namespace {

// Keeps a process-wide, doubly linked list of annexes and a pointer to the current one. The first
// readActiveNadEc2 call fills the list from the old defaults file, then the local definitions in
// the given file are appended and either become current or give way to a matching earlier record.
// Records are linked and counted in appendRecord and unlinked in removeRecord, which keeps head,
// tail and count in step.
LegacyNad *head = nullptr;
LegacyNad *tail = nullptr;
int count = 0;
LegacyNad *current = nullptr;
bool loaded = false;

// Flattens the EC0 defaults into 92 values: four groups of 14 fill 0 to 55, then 12 rows of three
// psi values follow. The last one, i = 11 and j = 2, lands at 56 + 33 + 2 = 91.
void defaultLoadFactors(double *f)
{
  NadEc0Params ec0;
  initEc0Nad(&ec0);
  std::memcpy(f, ec0.buildingPersistent, 14 * sizeof(double));
  std::memcpy(f + 14, ec0.buildingAccidental, 14 * sizeof(double));
  std::memcpy(f + 28, ec0.buildingEarthquake, 14 * sizeof(double));
  std::memcpy(f + 42, ec0.buildingServiceability, 14 * sizeof(double));
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 3; ++j)
      f[56 + 3 * i + j] = ec0.buildingPsi[i][j];
}

// A new record at the end of the list with default records; null when memory is short.
LegacyNad *appendRecord(int flag, int kind, const char *name)
{
  auto *r = new (std::nothrow) LegacyNad{};
  if (!r)
    return nullptr;
  r->flagNumber = flag;
  r->kind = kind;
  std::snprintf(r->name, sizeof r->name, "%s", name);
  initEc2Nad(&r->ec2);
  initEc3Nad(&r->ec3);
  initEc5Nad(&r->ec5);
  defaultLoadFactors(r->loadFactors);
  r->previous = tail;
  if (tail)
    tail->next = r;
  else
    head = r;
  tail = r;
  ++count;
  return r;
}

// A record without a neighbour on one side moves head or tail instead. The current pointer is not
// adjusted, so the caller must point it elsewhere.
void removeRecord(LegacyNad *r)
{
  (r->previous ? r->previous->next : head) = r->next;
  (r->next ? r->next->previous : tail) = r->previous;
  delete r;
  --count;
}

bool sameLoadFactors(const double *a, const double *b)
{
  for (int i = 0; i < LEGACY_NAD_LOAD_FACTORS; ++i)
    if (std::fabs(a[i] - b[i]) > 0.0001)
      return false;
  return true;
}

// One code section flagged national in both records is enough, even if their values differ.
bool bothNational(const LegacyNad *a, const LegacyNad *b)
{
  return (a->ec2.nationalRules && b->ec2.nationalRules) ||
         (a->ec3.nationalRules && b->ec3.nationalRules) ||
         (a->ec5.nationalRules && b->ec5.nationalRules);
}

} // namespace

LegacyNad *newLegacyNad(void)
{
  LegacyNad *r = appendRecord(19, 1, "EC-Standardparameter");
  if (r)
    current = r;
  return r;
}

void readLegacyLoadFactors(FILE *fp, double *f)
{
  char word[64];
  if (!fp || !f || !nadScanWord(fp, word) || std::strcmp(word, "Lastfaktoren") != 0)
    return;
  int32_t version = 0;
  if (!nadScanInt(fp, &version))
    return;
  // Version 0 carries only the first group of 14 before the psi values, so the other three groups
  // keep what the caller put there.
  const int groups = version > 0 ? 4 : 1;
  if (!nadScanDoubles(fp, f, 14 * groups))
    return;
  nadScanDoubles(fp, f + 56, 36);
}

void loadLegacyNadList(void)
{
  LegacyNad *first = newLegacyNad();
  if (first)
    first->kind = 0;
  const std::string path = nadOldDefaultsPath();
  FILE *fp = path.empty() ? nullptr : std::fopen(path.c_str(), "r");
  if (fp) {
    while (nadNextOldBlock(fp)) {
      LegacyNad *r = appendRecord(19, 1, "");
      if (!r)
        break;
      int flag;
      if (std::fscanf(fp, " %d", &flag) == 1)
        r->flagNumber = flag;
      char name[26];
      if (Read_Delimited_String(fp, name, sizeof name, 0xAE, 0xAF) < 0)
        name[0] = '\0';
      std::snprintf(r->name, sizeof r->name, "%s", name);
      // The sections have no keywords of their own here, so these calls must follow the order in
      // the block.
      readEc2Nad(fp, &r->ec2);
      readEc3Nad(fp, &r->ec3, 0);
      readEc5Nad(fp, &r->ec5, 0);
      readLegacyLoadFactors(fp, r->loadFactors);
    }
    readClose(fp);
  }
  // The first record with flag 18 becomes current; without one, the standard record set by
  // newLegacyNad stays current.
  for (LegacyNad *r = head; r; r = r->next)
    if (r->flagNumber == 18) {
      current = r;
      break;
    }
  loaded = true;
}

int readLocalNadDefinitions(FILE *fp)
{
  LegacyNad *local = appendRecord(17, 2, "lokale Definitionen");
  if (!local)
    return 1;
  readEc2Nad(fp, &local->ec2);
  readEc3Nad(fp, &local->ec3, 0);
  readEc5Nad(fp, &local->ec5, 0);
  readLegacyLoadFactors(fp, local->loadFactors);
  current = local;
  // The local record is the last in the list, so the search covers just the older ones and the
  // earliest match wins.
  for (LegacyNad *r = head; r && r != local; r = r->next) {
    const bool equal = compareEc2Nad(&r->ec2, &local->ec2) == 0 &&
                       compareEc3Nad(&r->ec3, &local->ec3) == 0 &&
                       compareEc5Nad(&r->ec5, &local->ec5) == 0 &&
                       sameLoadFactors(r->loadFactors, local->loadFactors);
    if (equal || bothNational(r, local)) {
      // Switching before the removal keeps the current pointer off the deleted record.
      current = r;
      removeRecord(local);
      break;
    }
  }
  return 1;
}

int readActiveNadEc2(FILE *fp)
{
  // The list has to exist first, or the local definitions would have nothing to be matched
  // against.
  if (!loaded)
    loadLegacyNadList();
  if (!fp || !Find_Keyword_Value("ACTIV_NAD_EC2", fp, nullptr))
    return 0;
  return readLocalNadDefinitions(fp);
}

const char *legacyNadName(void)
{
  return current ? current->name : "*** unbekannt ***";
}

int legacyNadCount(void)
{
  return count;
}

const LegacyNad *currentLegacyNad(void)
{
  return current;
}

void freeLegacyNadList(void)
{
  // Pointers handed out by currentLegacyNad and legacyNadName into these records end here.
  // Clearing the loaded flag lets the next readActiveNadEc2 build the list again.
  while (head)
    removeRecord(head);
  current = nullptr;
  loaded = false;
}
