// Timber part of a national annex: defaults, "#EC5" block, comparison and copy.
#include "nad/nadec5.h"

#include "nad/nadscan.h"
#include "nad/nadsection.h"

#include <cstring>

NadEc5Params *initEc5Nad(NadEc5Params *rec)
{
  if (!rec)
    return nullptr;
  std::memset(rec, 0, sizeof *rec);
  rec->nationalRules = 0;
  rec->version = NAD_EC5_VERSION;
  rec->useTableNA1 = 0;
  rec->useNA11 = 0;
  // EN 1995-1-1 Table 2.3 (partial factors for material properties and resistances).
  rec->gammaMPanels = 1.2;
  rec->gammaMParticleBoard = 1.3;
  rec->gammaMHardFibreboard = 1.3;
  rec->gammaMMediumFibreboard = 1.3;
  rec->gammaMMdf = 1.3;
  rec->gammaMSoftFibreboard = 1.3;
  rec->gammaMConnections = 1.3;
  rec->gammaMNailPlates = 1.25;
  rec->gammaMSteelInConnections = 1.3;
  rec->gammaMGypsum = 1.3;
  rec->useTableNA4 = 0;
  rec->useTableNA15 = 0;
  rec->threadedRodsNA = 0;
  rec->ltbNA = 0;
  rec->simplifiedFastenerNA = 0;
  rec->windKmodMean = 0;
  rec->fireFlag = 1;
  rec->gammaMSolid = 1.3;
  rec->gammaMGlulam = 1.3;
  rec->gammaMAccidental = 1.0;
  rec->gammaMFire = 1.0;
  // EN 1995-1-1 Table 3.1, solid timber and glulam: rows ständig ... sehr kurz, columns
  // service classes 1, 2, 3.
  static const double kmod[5][3] = {
      {0.60, 0.60, 0.50}, {0.70, 0.70, 0.55}, {0.80, 0.80, 0.65},
      {0.90, 0.90, 0.70}, {1.10, 1.10, 0.90}};
  std::memcpy(rec->kmod, kmod, sizeof kmod);
  // EN 1995-1-1 Table 3.2, solid timber and glulam.
  rec->kdef[0] = 0.6;
  rec->kdef[1] = 0.8;
  rec->kdef[2] = 2.0;
  static const double limits[3][2] = {{300, 150}, {200, 100}, {300, 150}};
  std::memcpy(rec->deflectionLimits, limits, sizeof limits);
  rec->kcrRule = 1;
  rec->wNetFinCombination = 1;
  rec->kcrSolid = 0.67;
  rec->kcrOther = 1.0;
  rec->useNA20 = 0;
  rec->useNA21 = 0;
  rec->useNA816 = 0;
  rec->useNA7 = 0;
  rec->kShapeFactor = 0.15;
  rec->kShapeMax = 2.0;
  rec->nci633Factor = 1.0;
  rec->gammaMClt = 1.3;
  return rec;
}

void writeEc5Nad(FILE *fp, const NadEc5Params *r)
{
  if (!fp || !r)
    return;
  // One check per line: the writer stops at the first line that cannot be written.
  if (std::fprintf(fp, " %d\n", static_cast<int>(NAD_EC5_VERSION)) < 0) return;
  if (std::fprintf(fp, " %d\n", r->nationalRules) < 0) return;
  if (std::fprintf(fp, " %d\n", r->useTableNA1) < 0) return;
  if (std::fprintf(fp, " %d %lf %lf %lf\n", r->kcrRule == 0 ? 1 : 0, r->kcrSolid, r->kcrSolid,
                   r->kcrOther) < 0) return;
  if (std::fprintf(fp, " %d\n", r->useNA11) < 0) return;
  if (std::fprintf(fp, " %lf %lf %lf %lf %lf %lf\n", r->gammaMSolid, r->gammaMGlulam,
                   r->gammaMPanels, r->gammaMParticleBoard, r->gammaMHardFibreboard,
                   r->gammaMMediumFibreboard) < 0) return;
  if (std::fprintf(fp, " %lf %lf %lf %lf %lf\n", r->gammaMMdf, r->gammaMSoftFibreboard,
                   r->gammaMConnections, r->gammaMNailPlates, r->gammaMAccidental) < 0) return;
  if (std::fprintf(fp, " %lf %lf\n", r->gammaMSteelInConnections, r->gammaMGypsum) < 0) return;
  if (std::fprintf(fp, " %d\n", r->useTableNA4) < 0) return;
  if (std::fprintf(fp, " %d\n", r->useTableNA15) < 0) return;
  if (std::fprintf(fp, " %d\n", r->threadedRodsNA) < 0) return;
  if (std::fprintf(fp, " %d %d\n", r->ltbNA, r->simplifiedFastenerNA) < 0) return;
  if (std::fprintf(fp, " %d %.2f %.2f %.2f\n", r->windKmodMean, r->gammaMSolid, r->gammaMGlulam,
                   r->gammaMAccidental) < 0) return;
  for (int sc = 0; sc < 3; ++sc)
    if (std::fprintf(fp, " %.2f %.2f %.2f %.2f %.2f\n", r->kmod[0][sc], r->kmod[1][sc],
                     r->kmod[2][sc], r->kmod[3][sc], r->kmod[4][sc]) < 0) return;
  if (std::fprintf(fp, " %.2f %.2f %.2f\n", r->kdef[0], r->kdef[1], r->kdef[2]) < 0) return;
  // The limits, k_cr, the deflection combination and the fire factor form one text line.
  for (int span = 0; span < 2; ++span)
    if (std::fprintf(fp, " %.0f %.0f %.0f", r->deflectionLimits[NAD_W_INST][span],
                     r->deflectionLimits[NAD_W_FIN][span],
                     r->deflectionLimits[NAD_W_NET_FIN][span]) < 0) return;
  if (std::fprintf(fp, " %d %.2f %.2f", r->kcrRule, r->kcrSolid, r->kcrOther) < 0) return;
  if (std::fprintf(fp, " %d", r->wNetFinCombination) < 0) return;
  if (std::fprintf(fp, " %d %.2f\n", r->fireFlag, r->gammaMFire) < 0) return;
  // NA.21 stands before NA.20.
  if (std::fprintf(fp, " %d  \n", r->useNA21) < 0) return;
  if (std::fprintf(fp, " %d  \n", r->useNA20) < 0) return;
  if (std::fprintf(fp, " %d  \n", r->useNA816) < 0) return;
  if (std::fprintf(fp, " %d  \n", r->useNA7) < 0) return;
  if (std::fprintf(fp, " %f %f %f\n", r->kShapeFactor, r->kShapeMax, r->nci633Factor) < 0) return;
  std::fprintf(fp, " %lf \n", r->gammaMClt);
}

namespace {

// Reads the groups that a block of version v carries, in file order. Returns false at the first
// failed scan. The flags tell which of the NA-DE switches were read.
bool readEc5Groups(FILE *fp, NadEc5Params *r, int v, bool readNA[4])
{
  // Always: NA.1, then k_cr in the layout of the first versions (superseded by the later line).
  if (!nadScanInt(fp, &r->useTableNA1)) return false;
  if (!nadSkipInt(fp) || !nadSkipDouble(fp) || !nadSkipDouble(fp) || !nadSkipDouble(fp))
    return false;
  if (v < 2) return true;
  if (!nadScanInt(fp, &r->useNA11)) return false;
  if (v < 3) return true;
  // Solid timber and glulam stand again, rounded, in the line of version 7; the copies here are
  // dropped, as is the accidental factor at the end of the next group.
  if (!nadSkipDouble(fp) || !nadSkipDouble(fp)) return false;
  if (!nadScanDouble(fp, &r->gammaMPanels) || !nadScanDouble(fp, &r->gammaMParticleBoard) ||
      !nadScanDouble(fp, &r->gammaMHardFibreboard) ||
      !nadScanDouble(fp, &r->gammaMMediumFibreboard)) return false;
  if (!nadScanDouble(fp, &r->gammaMMdf) || !nadScanDouble(fp, &r->gammaMSoftFibreboard) ||
      !nadScanDouble(fp, &r->gammaMConnections) || !nadScanDouble(fp, &r->gammaMNailPlates) ||
      !nadSkipDouble(fp)) return false;
  if (!nadScanDouble(fp, &r->gammaMSteelInConnections) || !nadScanDouble(fp, &r->gammaMGypsum))
    return false;
  if (!nadScanInt(fp, &r->useTableNA4)) return false;
  if (v < 4) return true;
  if (!nadScanInt(fp, &r->useTableNA15)) return false;
  if (v < 5) return true;
  if (!nadScanInt(fp, &r->threadedRodsNA)) return false;
  if (v < 6) return true;
  if (!nadScanInt(fp, &r->ltbNA) || !nadScanInt(fp, &r->simplifiedFastenerNA)) return false;
  if (v < 7) return true;
  if (!nadScanInt(fp, &r->windKmodMean) || !nadScanDouble(fp, &r->gammaMSolid) ||
      !nadScanDouble(fp, &r->gammaMGlulam) || !nadScanDouble(fp, &r->gammaMAccidental))
    return false;
  for (int sc = 0; sc < 3; ++sc)
    for (int ldc = 0; ldc < 5; ++ldc)
      if (!nadScanDouble(fp, &r->kmod[ldc][sc])) return false;
  if (!nadScanDoubles(fp, r->kdef, 3)) return false;
  for (int span = 0; span < 2; ++span)
    for (int w = 0; w < 3; ++w)
      if (!nadScanDouble(fp, &r->deflectionLimits[w][span])) return false;
  if (v < 8) return true;
  if (!nadScanInt(fp, &r->kcrRule) || !nadScanDouble(fp, &r->kcrSolid) ||
      !nadScanDouble(fp, &r->kcrOther)) return false;
  if (v < 9) return true;
  if (!nadScanInt(fp, &r->wNetFinCombination)) return false;
  if (v < 10) return true;
  if (!nadScanInt(fp, &r->fireFlag) || !nadScanDouble(fp, &r->gammaMFire)) return false;
  if (v < 11) return true;
  if (!nadScanInt(fp, &r->useNA21)) return false;
  readNA[0] = true;
  if (v < 12) return true;
  if (!nadScanInt(fp, &r->useNA20)) return false;
  readNA[1] = true;
  if (v < 13) return true;
  if (!nadScanInt(fp, &r->useNA816)) return false;
  readNA[2] = true;
  if (v < 14) return true;
  if (!nadScanInt(fp, &r->useNA7)) return false;
  readNA[3] = true;
  if (v < 15) return true;
  if (!nadScanDouble(fp, &r->kShapeFactor) || !nadScanDouble(fp, &r->kShapeMax)) return false;
  if (v < 16) return true;
  if (!nadScanDouble(fp, &r->nci633Factor)) return false;
  if (v < 17) return true;
  return nadScanDouble(fp, &r->gammaMClt);
}

} // namespace

namespace {

int readEc5Body(FILE *fp, NadEc5Params *rec, int inAnnexFile)
{
  if (!rec)
    return 1;
  initEc5Nad(rec);
  if (!fp) {
    rec->version = 0;
    return 1;
  }
  if (!inAnnexFile && nadFindBlockTitle(fp, " EC5 Parameter") != NAD_SECTION_FOUND)
    return 0;

  int32_t v = 0;
  if (!nadScanInt(fp, &v))
    return 1;
  rec->version = v;
  if (!nadScanInt(fp, &rec->nationalRules))
    return 1;

  bool readNA[4] = {false, false, false, false};
  if (v == 0 && !nadSkipDouble(fp))
    return 1;
  if (v > 0 && !readEc5Groups(fp, rec, v, readNA))
    return 1;

  // Older blocks: the NA-DE switches they lack follow the national-rules flag of the block.
  const int32_t national = rec->nationalRules != 0 ? 1 : 0;
  int32_t *switches[4] = {&rec->useNA21, &rec->useNA20, &rec->useNA816, &rec->useNA7};
  for (int i = 0; i < 4; ++i)
    if (!readNA[i])
      *switches[i] = national;
  if (v < 15 && national) {
    rec->kShapeFactor = 0.05;
    rec->kShapeMax = 1.3;
  }
  return 0;
}

} // namespace

int readEc5Nad(FILE *fp, NadEc5Params *rec, int inAnnexFile)
{
  const int result = readEc5Body(fp, rec, inAnnexFile);
  if (!fp || !rec)
    return result;
  NadEc5Params d;
  initEc5Nad(&d);
  using R = NadEc5Params;
  static const NadFactor<R> factors[] = {
      {&R::gammaMPanels, "gammaMPanels"},
      {&R::gammaMParticleBoard, "gammaMParticleBoard"},
      {&R::gammaMHardFibreboard, "gammaMHardFibreboard"},
      {&R::gammaMMediumFibreboard, "gammaMMediumFibreboard"},
      {&R::gammaMMdf, "gammaMMdf"},
      {&R::gammaMSoftFibreboard, "gammaMSoftFibreboard"},
      {&R::gammaMConnections, "gammaMConnections"},
      {&R::gammaMNailPlates, "gammaMNailPlates"},
      {&R::gammaMSteelInConnections, "gammaMSteelInConnections"},
      {&R::gammaMGypsum, "gammaMGypsum"},
      {&R::gammaMSolid, "gammaMSolid"},
      {&R::gammaMGlulam, "gammaMGlulam"},
      {&R::gammaMAccidental, "gammaMAccidental"},
      {&R::gammaMFire, "gammaMFire"},
      {&R::gammaMClt, "gammaMClt"}};
  nadKeepPositive(rec, d, factors);
  return result;
}

int compareEc5Nad(const NadEc5Params *a, const NadEc5Params *b)
{
  if (!a || !b)
    return 1;
  if (a->version < 10 || b->version < 10)
    return 0;
  // Every field but version, fireFlag and gammaMFire, compared exactly.
  using R = NadEc5Params;
  static const int32_t R::*const ints[] = {
      &R::nationalRules, &R::useTableNA1, &R::useNA11, &R::useTableNA4, &R::useTableNA15,
      &R::threadedRodsNA, &R::ltbNA, &R::simplifiedFastenerNA, &R::windKmodMean, &R::kcrRule,
      &R::wNetFinCombination, &R::useNA20, &R::useNA21, &R::useNA816, &R::useNA7};
  static const double R::*const reals[] = {
      &R::gammaMPanels, &R::gammaMParticleBoard, &R::gammaMHardFibreboard,
      &R::gammaMMediumFibreboard, &R::gammaMMdf, &R::gammaMSoftFibreboard, &R::gammaMConnections,
      &R::gammaMNailPlates, &R::gammaMSteelInConnections, &R::gammaMGypsum, &R::gammaMSolid,
      &R::gammaMGlulam, &R::gammaMAccidental, &R::kcrSolid, &R::kcrOther, &R::kShapeFactor,
      &R::kShapeMax, &R::nci633Factor, &R::gammaMClt};
  for (auto m : ints)
    if (a->*m != b->*m)
      return 1;
  for (auto m : reals)
    if (a->*m != b->*m)
      return 1;
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 3; ++j)
      if (a->kmod[i][j] != b->kmod[i][j])
        return 1;
  for (int i = 0; i < 3; ++i) {
    if (a->kdef[i] != b->kdef[i])
      return 1;
    for (int j = 0; j < 2; ++j)
      if (a->deflectionLimits[i][j] != b->deflectionLimits[i][j])
        return 1;
  }
  return 0;
}

void copyEc5Nad(NadEc5Params *dst, const NadEc5Params *src)
{
  if (!dst || !src || dst == src)
    return;
  const int32_t version = dst->version;
  *dst = *src;
  dst->version = version;
}

NadEc5Params *setEc5NationalRules(NadEc5Params *rec, int value)
{
  if (rec)
    rec->nationalRules = value;
  return rec;
}

int checkEc5Nad(void)
{
  return 0;
}
