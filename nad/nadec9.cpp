// Defaults of the aluminium part of a national annex.
#include "nad/nadec9.h"

#include "nad/nadscan.h"

#include <cmath>
#include <iterator>

// Supplies the default aluminium factors and moves them between the record and its text block.
// Writing knows the current layout only, while reading also takes older ones by consuming
// successive slices of the file-order table. Comparing and copying use a second table with the
// same members in another order. Reordering the file table changes both the format and the slices.
NadEc9Params *initEc9Nad(NadEc9Params *rec)
{
  if (!rec)
    return nullptr;
  rec->nationalRules = 0;
  rec->version = NAD_EC9_VERSION;
  // EN 1999-1-1 6.1.3(1) and 8.1.1(2), recommended values.
  rec->gammaM0 = 1.1;
  rec->gammaM1 = 1.1;
  rec->gammaM2 = 1.25;
  rec->gammaMp = 1.25;
  rec->gammaMw = 1.25;
  rec->gammaMsSer = 1.1;
  rec->gammaMsUlt = 1.25;
  rec->gammaMa = 3.0;
  rec->gammaMpSer = 1.0;
  rec->constantC = 1.2;
  return rec;
}

NadEc9Params *initEc9NadNational(NadEc9Params *rec)
{
  if (!initEc9Nad(rec))
    return nullptr;
  rec->nationalRules = 1;
  return rec;
}

NadEc9Params *setEc9NationalRules(NadEc9Params *rec, int value)
{
  if (rec)
    rec->nationalRules = value;
  return rec;
}

namespace {

// The ten factors (for comparing and copying).
constexpr double NadEc9Params::*kEc9Factors[] = {
    &NadEc9Params::gammaM0,    &NadEc9Params::gammaM1,    &NadEc9Params::gammaM2,
    &NadEc9Params::gammaMp,    &NadEc9Params::gammaMw,    &NadEc9Params::gammaMsSer,
    &NadEc9Params::gammaMsUlt, &NadEc9Params::gammaMa,    &NadEc9Params::gammaMpSer,
    &NadEc9Params::constantC};

// The values of the current layout after nationalRules, in file order.
constexpr double NadEc9Params::*kEc9FileOrder[] = {
    &NadEc9Params::gammaM0,    &NadEc9Params::gammaM2,    &NadEc9Params::gammaMp,
    &NadEc9Params::gammaMw,    &NadEc9Params::gammaMsSer, &NadEc9Params::gammaMsUlt,
    &NadEc9Params::gammaMa,    &NadEc9Params::gammaMpSer, &NadEc9Params::constantC,
    &NadEc9Params::gammaM1};

bool readEc9Values(FILE *fp, NadEc9Params *rec, double NadEc9Params::*const *fields, int n)
{
  // The table pointer may start in the middle of a table, so the caller must keep n within the
  // entries left there.
  for (int i = 0; i < n; ++i)
    if (!nadScanDouble(fp, &(rec->*fields[i])))
      return false;
  return true;
}

} // namespace

void writeEc9Nad(FILE *fp, const NadEc9Params *rec)
{
  if (!fp || !rec)
    return;
  if (std::fprintf(fp, " %d\n", static_cast<int>(NAD_EC9_VERSION)) < 0 ||
      std::fprintf(fp, " %d\n", rec->nationalRules) < 0)
    return;
  const int n = static_cast<int>(std::size(kEc9FileOrder));
  // Only the last value brings the line break, so the ten values share one line, with gammaM1 at
  // its end.
  for (int i = 0; i < n; ++i)
    if (std::fprintf(fp, i == n - 1 ? " %lf\n" : " %lf", rec->*kEc9FileOrder[i]) < 0)
      return;
}

int readEc9Nad(FILE *fp, NadEc9Params *rec)
{
  if (!fp || !rec)
    return 0;
  // Members that a shorter layout lacks keep these defaults: version 1 ends after gammaMp, so
  // gammaMw stays 1.25 and constantC 1.2.
  initEc9Nad(rec);
  int32_t version = 0;
  if (!nadScanInt(fp, &version) || !nadScanInt(fp, &rec->nationalRules))
    return 0;
  // The record remembers the layout it was read from; writeEc9Nad ignores this and writes the
  // current version number.
  rec->version = version;
  if (version <= 0)
    return 1;
  if (!nadScanDouble(fp, &rec->gammaM0))
    return 0;
  // For version 5 the value copied from gammaM0 is provisional, because gammaM1 comes last in that
  // layout and replaces it.
  if (version == 4) {
    if (!nadScanDouble(fp, &rec->gammaM1))
      return 0;
  } else {
    rec->gammaM1 = rec->gammaM0;
  }
  // gammaM2, gammaMp | gammaMw .. gammaMpSer | C | gammaM1, cut by the layout version.
  if (!readEc9Values(fp, rec, kEc9FileOrder + 1, 2))
    return 0;
  if (version <= 1)
    return 1;
  if (!readEc9Values(fp, rec, kEc9FileOrder + 3, 5))
    return 0;
  if (version <= 2)
    return 1;
  // Index 8 is constantC and index 9 gammaM1. A version 3 block therefore holds nine values,
  // versions 4 and 5 ten.
  if (!readEc9Values(fp, rec, kEc9FileOrder + 8, 1))
    return 0;
  if (version < 5)
    return 1;
  return readEc9Values(fp, rec, kEc9FileOrder + 9, 1) ? 1 : 0;
}

int compareEc9Nad(const NadEc9Params *a, const NadEc9Params *b)
{
  if (!a || !b || a->nationalRules != b->nationalRules)
    return 0;
  for (auto field : kEc9Factors)
    if (std::fabs(a->*field - b->*field) > 0.0001)
      return 0;
  return 1;
}

void copyEc9Nad(NadEc9Params *dst, const NadEc9Params *src)
{
  if (!dst || !src)
    return;
  dst->nationalRules = src->nationalRules;
  for (auto field : kEc9Factors)
    dst->*field = src->*field;
}
