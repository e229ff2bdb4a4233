// Steel part of a national annex: defaults, "#EC3" block, comparison and copy.
#include "nad/nadec3.h"

#include "nad/nadscan.h"
#include "nad/nadsection.h"

#include <cmath>
#include <cstring>

namespace {

const double kTolerance = 0.0001;

bool differ(double a, double b)
{
  return std::fabs(a - b) > kTolerance;
}

} // namespace

// ---- Defaults ---------------------------------------------------------------------------------

NadEc3_1Params *initEc3_1Nad(NadEc3_1Params *p)
{
  if (!p)
    return nullptr;
  std::memset(p, 0, sizeof *p);
  p->version = NAD_EC3_1_VERSION;
  // EN 1993-1-1 6.1(1) note 2B, EN 1993-1-2 2.3(1).
  p->gammaM0 = 1.0;
  p->gammaM1 = 1.0;
  p->gammaM2 = 1.25;
  p->gammaM0Acc = 1.0;
  p->gammaM1Acc = 1.0;
  p->gammaM2Acc = 1.25;
  p->modifyChiLtGeneral = 0;
  p->gammaMFire = 1.0;
  p->lambdaLt0 = 0.4;
  p->betaLt = 0.75;
  p->fGiven = 0;
  p->fValue = 1.0;
  p->kcFromTable = 1;
  p->kcValue = 1.0;
  // EN 1993-1-1 Table 5.1: e0/L = 1/n for the buckling curves a0, a, b, c, d.
  static const double elastic[5] = {350, 300, 250, 200, 150};
  static const double plastic[5] = {300, 250, 200, 150, 100};
  std::memcpy(p->e0Elastic, elastic, sizeof elastic);
  std::memcpy(p->e0Plastic, plastic, sizeof plastic);
  return p;
}

NadEc3_1Params *initEc3_1NadNational(NadEc3_1Params *p)
{
  if (!initEc3_1Nad(p))
    return nullptr;
  p->gammaM1 = 1.1;
  p->gammaM2Acc = 1.15;
  p->modifyChiLtGeneral = 1;
  static const double e0[5] = {600, 550, 350, 250, 150};
  std::memcpy(p->e0Elastic, e0, sizeof e0);
  std::memcpy(p->e0Plastic, e0, sizeof e0);
  return p;
}

NadEc3_8Params *initEc3_8Nad(NadEc3_8Params *p)
{
  if (!p)
    return nullptr;
  std::memset(p, 0, sizeof *p);
  p->version = NAD_EC3_8_VERSION;
  // EN 1993-1-8 Table 2.1.
  p->gammaM3 = 1.25;
  p->gammaM4 = 1.0;
  p->gammaM5 = 1.0;
  p->gammaM6Ser = 1.0;
  p->gammaM7 = 1.1;
  p->gammaM3Ser = 1.1;
  p->shearLagNote = 3;
  p->eta = 1.2;
  // EN 1993-1-9 Table 3.1.
  p->gammaMfTolerantLow = 1.0;
  p->gammaMfSafeLifeLow = 1.15;
  p->gammaMfTolerantHigh = 1.15;
  p->gammaMfSafeLifeHigh = 1.35;
  p->gammaMSerCrane = 1.0;
  return p;
}

NadEc3_8Params *initEc3_8NadNational(NadEc3_8Params *p)
{
  return initEc3_8Nad(p);
}

NadEc3_8Params *initEc3Nad(NadEc3Params *rec)
{
  if (!rec)
    return nullptr;
  rec->nationalRules = 0;
  initEc3_1Nad(&rec->part1);
  return initEc3_8Nad(&rec->part8);
}

NadEc3_8Params *initEc3NadNational(NadEc3Params *rec)
{
  if (!rec)
    return nullptr;
  rec->nationalRules = 1;
  initEc3_1NadNational(&rec->part1);
  return initEc3_8NadNational(&rec->part8);
}

// ---- Block writers ----------------------------------------------------------------------------

void writeEc3_1Block(FILE *fp, const NadEc3_1Params *p)
{
  if (!fp || !p)
    return;
  std::fprintf(fp, " %d", static_cast<int>(NAD_EC3_1_VERSION));
  const double factors[6] = {p->gammaM0, p->gammaM1, p->gammaM2,
                             p->gammaM0Acc, p->gammaM1Acc, p->gammaM2Acc};
  for (double f : factors)
    std::fprintf(fp, " %lf", f);
  std::fprintf(fp, " %d", p->modifyChiLtGeneral);
  std::fprintf(fp, " %lf", p->gammaMFire);
  std::fprintf(fp, "\n");
  std::fprintf(fp, " %lf %lf %d %lf %d %lf\n", p->lambdaLt0, p->betaLt, p->fGiven, p->fValue,
               p->kcFromTable, p->kcValue);
  for (double e : p->e0Elastic)
    std::fprintf(fp, " %lf", e);
  for (double e : p->e0Plastic)
    std::fprintf(fp, " %lf", e);
  std::fprintf(fp, "\n");
}

void writeEc3_8Block(FILE *fp, const NadEc3_8Params *p)
{
  if (!fp || !p)
    return;
  std::fprintf(fp, " %d", static_cast<int>(NAD_EC3_8_VERSION));
  const double factors[6] = {p->gammaM3, p->gammaM4, p->gammaM5,
                             p->gammaM6Ser, p->gammaM7, p->gammaM3Ser};
  for (double f : factors)
    std::fprintf(fp, " %lf", f);
  std::fprintf(fp, "\n");
  std::fprintf(fp, " %d %lf\n", p->shearLagNote, p->eta);
  const double fatigue[4] = {p->gammaMfTolerantLow, p->gammaMfSafeLifeLow,
                             p->gammaMfTolerantHigh, p->gammaMfSafeLifeHigh};
  for (double f : fatigue)
    std::fprintf(fp, " %lf", f);
  std::fprintf(fp, "\n");
  std::fprintf(fp, " %lf\n", p->gammaMSerCrane);
}

void writeEc3Nad(FILE *fp, const NadEc3Params *rec)
{
  if (!fp || !rec)
    return;
  std::fprintf(fp, " EC3-1 Parameter\n");
  writeEc3_1Block(fp, &rec->part1);
  std::fprintf(fp, " EC3-8 Parameter\n");
  writeEc3_8Block(fp, &rec->part8);
}

// ---- Block readers ----------------------------------------------------------------------------

int readEc3_1Block(FILE *fp, NadEc3_1Params *p)
{
  if (!p)
    return 1;
  initEc3_1Nad(p);
  p->version = 0;
  if (!fp)
    return 1;
  int32_t v;
  if (!nadScanInt(fp, &v))
    return 1;
  p->version = v;
  if (!nadScanDouble(fp, &p->gammaM0) || !nadScanDouble(fp, &p->gammaM1) ||
      !nadScanDouble(fp, &p->gammaM2))
    return 1;
  if (v > 0 && (!nadScanDouble(fp, &p->gammaM0Acc) || !nadScanDouble(fp, &p->gammaM1Acc) ||
                !nadScanDouble(fp, &p->gammaM2Acc)))
    return 1;
  if (v > 1 && !nadScanInt(fp, &p->modifyChiLtGeneral))
    return 1;
  if (v > 2 && !nadScanDouble(fp, &p->gammaMFire))
    return 1;
  if (v > 3 && (!nadScanDouble(fp, &p->lambdaLt0) || !nadScanDouble(fp, &p->betaLt) ||
                !nadScanInt(fp, &p->fGiven) || !nadScanDouble(fp, &p->fValue) ||
                !nadScanInt(fp, &p->kcFromTable) || !nadScanDouble(fp, &p->kcValue)))
    return 1;
  if (v > 4) {
    // The bow imperfections close the body; a value that cannot be read keeps its default.
    for (double &e : p->e0Elastic)
      nadScanDouble(fp, &e);
    for (double &e : p->e0Plastic)
      nadScanDouble(fp, &e);
  }
  return 0;
}

int readEc3_8Block(FILE *fp, NadEc3_8Params *p)
{
  if (!p)
    return 1;
  initEc3_8Nad(p);
  p->version = 0;
  if (!fp)
    return 1;
  int32_t v;
  if (!nadScanInt(fp, &v))
    return 1;
  double *factors[6] = {&p->gammaM3, &p->gammaM4, &p->gammaM5,
                        &p->gammaM6Ser, &p->gammaM7, &p->gammaM3Ser};
  for (double *f : factors)
    if (!nadScanDouble(fp, f))
      return 1;
  if (v > 1 && (!nadScanInt(fp, &p->shearLagNote) || !nadScanDouble(fp, &p->eta)))
    return 1;
  if (v > 2 && (!nadScanDouble(fp, &p->gammaMfTolerantLow) ||
                !nadScanDouble(fp, &p->gammaMfSafeLifeLow) ||
                !nadScanDouble(fp, &p->gammaMfTolerantHigh) ||
                !nadScanDouble(fp, &p->gammaMfSafeLifeHigh)))
    return 1;
  if (v > 3 && !nadScanDouble(fp, &p->gammaMSerCrane))
    return 1;
  p->version = v;
  return 0;
}

namespace {

// From the " EC3-1 Parameter" title on: the two bodies of the current layout.
int readEc3Parts(FILE *fp, NadEc3Params *rec)
{
  int found = nadFindBlockTitle(fp, " EC3-1 Parameter");
  if (found != NAD_SECTION_FOUND)
    return found;
  if (readEc3_1Block(fp, &rec->part1) != 0)
    return 1;
  found = nadFindBlockTitle(fp, " EC3-8 Parameter");
  if (found != NAD_SECTION_FOUND)
    return found;
  return readEc3_8Block(fp, &rec->part8);
}

} // namespace

namespace {

int readEc3Body(FILE *fp, NadEc3Params *rec, int inAnnexFile)
{
  rec->nationalRules = 0;
  initEc3_1Nad(&rec->part1);
  initEc3_8Nad(&rec->part8);
  rec->part1.version = 0;
  rec->part8.version = 0;

  if (inAnnexFile)
    return readEc3Parts(fp, rec);

  // Old defaults file: " EC3 Parameter" with the national flag before the two parts, or, in the
  // oldest layout, " EC3-8 Parameter" with the flag, the EC3-1 body and six connection factors.
  int found = nadFindBlockTitle(fp, " EC3 Parameter");
  if (found == NAD_SECTION_FOUND) {
    const int scanned = std::fscanf(fp, "%d", &rec->nationalRules);
    if (scanned != 1)
      return scanned;
    return readEc3Parts(fp, rec);
  }
  found = nadFindBlockTitle(fp, " EC3-8 Parameter");
  if (found != NAD_SECTION_FOUND)
    return found;
  const int scanned = std::fscanf(fp, "%d", &rec->nationalRules);
  if (scanned != 1)
    return scanned;
  if (readEc3_1Block(fp, &rec->part1) != 0)
    return 1;
  double *factors[6] = {&rec->part8.gammaM3, &rec->part8.gammaM4, &rec->part8.gammaM5,
                        &rec->part8.gammaM6Ser, &rec->part8.gammaM7, &rec->part8.gammaM3Ser};
  for (double *f : factors)
    if (!nadScanDouble(fp, f))
      return 1;
  return 0;
}

} // namespace

int readEc3Nad(FILE *fp, NadEc3Params *rec, int inAnnexFile)
{
  if (!fp || !rec)
    return inAnnexFile;
  const int result = readEc3Body(fp, rec, inAnnexFile);
  using P1 = NadEc3_1Params;
  static const NadFactor<P1> factors1[] = {
      {&P1::gammaM0, "gammaM0"},       {&P1::gammaM1, "gammaM1"},
      {&P1::gammaM2, "gammaM2"},       {&P1::gammaM0Acc, "gammaM0Acc"},
      {&P1::gammaM1Acc, "gammaM1Acc"}, {&P1::gammaM2Acc, "gammaM2Acc"},
      {&P1::gammaMFire, "gammaMFire"}};
  P1 defaults1;
  initEc3_1Nad(&defaults1);
  nadKeepPositive(&rec->part1, defaults1, factors1);
  using P8 = NadEc3_8Params;
  static const NadFactor<P8> factors8[] = {
      {&P8::gammaM3, "gammaM3"},
      {&P8::gammaM4, "gammaM4"},
      {&P8::gammaM5, "gammaM5"},
      {&P8::gammaM6Ser, "gammaM6Ser"},
      {&P8::gammaM7, "gammaM7"},
      {&P8::gammaM3Ser, "gammaM3Ser"},
      {&P8::gammaMfTolerantLow, "gammaMfTolerantLow"},
      {&P8::gammaMfSafeLifeLow, "gammaMfSafeLifeLow"},
      {&P8::gammaMfTolerantHigh, "gammaMfTolerantHigh"},
      {&P8::gammaMfSafeLifeHigh, "gammaMfSafeLifeHigh"},
      {&P8::gammaMSerCrane, "gammaMSerCrane"}};
  P8 defaults8;
  initEc3_8Nad(&defaults8);
  nadKeepPositive(&rec->part8, defaults8, factors8);
  return result;
}

// ---- Comparison, copy -------------------------------------------------------------------------

int compareEc3_1Nad(const NadEc3_1Params *a, const NadEc3_1Params *b)
{
  if (!a || !b)
    return 1;
  if (a->version < 2 || b->version < 2)
    return 0;
  using P = NadEc3_1Params;
  static const double P::*const reals[] = {&P::gammaM0, &P::gammaM1, &P::gammaM2,
                                           &P::gammaM0Acc, &P::gammaM1Acc, &P::gammaM2Acc,
                                           &P::gammaMFire, &P::lambdaLt0, &P::betaLt,
                                           &P::fValue, &P::kcValue};
  for (auto m : reals)
    if (differ(a->*m, b->*m))
      return 1;
  for (int i = 0; i < 5; ++i)
    if (differ(a->e0Elastic[i], b->e0Elastic[i]) || differ(a->e0Plastic[i], b->e0Plastic[i]))
      return 1;
  if (a->modifyChiLtGeneral != b->modifyChiLtGeneral || a->fGiven != b->fGiven ||
      a->kcFromTable != b->kcFromTable)
    return 1;
  return 0;
}

int compareEc3_8Nad(const NadEc3_8Params *a, const NadEc3_8Params *b)
{
  if (!a || !b)
    return 1;
  if (a->version <= 0 || b->version <= 0)
    return 0;
  using P = NadEc3_8Params;
  static const double P::*const reals[] = {
      &P::gammaM3, &P::gammaM4, &P::gammaM5, &P::gammaM6Ser, &P::gammaM7, &P::gammaM3Ser,
      &P::eta, &P::gammaMfTolerantLow, &P::gammaMfSafeLifeLow, &P::gammaMfTolerantHigh,
      &P::gammaMfSafeLifeHigh, &P::gammaMSerCrane};
  for (auto m : reals)
    if (differ(a->*m, b->*m))
      return 1;
  return a->shearLagNote != b->shearLagNote ? 1 : 0;
}

int compareEc3Nad(const NadEc3Params *a, const NadEc3Params *b)
{
  if (!a || !b)
    return 1;
  if (a->nationalRules != b->nationalRules)
    return 1;
  if (compareEc3_1Nad(&a->part1, &b->part1) || compareEc3_8Nad(&a->part8, &b->part8))
    return 1;
  return 0;
}

void copyEc3_1Nad(NadEc3_1Params *dst, const NadEc3_1Params *src)
{
  if (!dst || !src || dst == src)
    return;
  const int32_t version = dst->version;
  *dst = *src;
  dst->version = version;
}

void copyEc3_8Nad(NadEc3_8Params *dst, const NadEc3_8Params *src)
{
  if (!dst || !src || dst == src)
    return;
  const int32_t version = dst->version;
  *dst = *src;
  dst->version = version;
}

void copyEc3Nad(NadEc3Params *dst, const NadEc3Params *src)
{
  if (!dst || !src)
    return;
  copyEc3_1Nad(&dst->part1, &src->part1);
  copyEc3_8Nad(&dst->part8, &src->part8);
}

NadEc3Params *setEc3NationalRules(NadEc3Params *rec, int value)
{
  if (rec)
    rec->nationalRules = value;
  return rec;
}

int checkEc3Nad(void) { return 0; }
int checkEc3_1Nad(void) { return 0; }
int checkEc3_8Nad(void) { return 0; }
