// Defaults of the masonry part of a national annex.
#include "nad/nadec6.h"

#include "nad/nadscan.h"

#include <cmath>

// Sets up, stores, reads, compares and copies the masonry factors and their nationalRules flag.
// The national set-up builds on the plain one and then overrides part of it. Writer and reader
// rely on the same order of values, so a change to one needs the same change in the other.
NadEc6Params *initEc6Nad(NadEc6Params *rec)
{
  if (!rec)
    return nullptr;
  rec->nationalRules = 0;
  rec->gammaMMasonry = 1.5;
  rec->gammaMMasonryAcc = 1.5;
  rec->gammaMMasonryQuake = 1.5;
  rec->gammaMMasonrySls = 1.0;
  return rec;
}

NadEc6Params *initEc6NadNational(NadEc6Params *rec)
{
  if (!initEc6Nad(rec))
    return nullptr;
  // The other two factors keep the plain values, so the record ends with 1.5, 1.3, 1.2 and 1.0.
  rec->nationalRules = 1;
  rec->gammaMMasonryAcc = 1.3;
  rec->gammaMMasonryQuake = 1.2;
  return rec;
}

NadEc6Params *setEc6NationalRules(NadEc6Params *rec, int value)
{
  if (rec)
    rec->nationalRules = value;
  return rec;
}

namespace {

// The four factors in block order.
constexpr double NadEc6Params::*kEc6Factors[] = {
    &NadEc6Params::gammaMMasonry, &NadEc6Params::gammaMMasonryAcc,
    &NadEc6Params::gammaMMasonryQuake, &NadEc6Params::gammaMMasonrySls};

} // namespace

void writeEc6Nad(FILE *fp, const NadEc6Params *rec)
{
  if (!fp || !rec)
    return;
  std::fprintf(fp, " %d\n", 1);
  std::fprintf(fp, " %d\n", rec->nationalRules);
  std::fprintf(fp, " %lf %lf %lf", rec->gammaMMasonry, rec->gammaMMasonryAcc,
               rec->gammaMMasonryQuake);
  std::fprintf(fp, " %lf\n", rec->gammaMMasonrySls);
}

void readEc6Nad(FILE *fp, NadEc6Params *rec)
{
  if (!fp || !rec)
    return;
  // Reading starts from zeros, not from the values of initEc6Nad, so a block cut off after two
  // factors leaves the fourth at 0.
  rec->nationalRules = 0;
  for (auto field : kEc6Factors)
    rec->*field = 0.0;
  int32_t version = 0;
  if (!nadScanInt(fp, &version) || !nadScanInt(fp, &rec->nationalRules) || version <= 0)
    return;
  for (auto field : kEc6Factors)
    if (!nadScanDouble(fp, &(rec->*field)))
      return;
}

int compareEc6Nad(const NadEc6Params *a, const NadEc6Params *b)
{
  if (!a || !b || a->nationalRules != b->nationalRules)
    return 0;
  // The tolerance is far wider than the six-decimal rounding of writeEc6Nad, so that rounding
  // alone cannot make two records differ.
  for (auto field : kEc6Factors)
    if (std::fabs(a->*field - b->*field) > 0.0001)
      return 0;
  return 1;
}

void copyEc6Nad(NadEc6Params *dst, const NadEc6Params *src)
{
  if (!dst || !src)
    return;
  dst->nationalRules = src->nationalRules;
  for (auto field : kEc6Factors)
    dst->*field = src->*field;
}
