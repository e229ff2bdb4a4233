// Concrete part of a national annex: defaults, "#EC2" block, check, comparison and copy.
#include "nad/nadec2.h"

#include "nad/nadfile.h"
#include "nad/nadfill.h"
#include "nad/nadscan.h"
#include "nad/nadset.h"

#include <cmath>
#include <cstddef>
#include <cstring>

namespace {

// The reals of the record (fields cMinDur to prestressRInf) lie side by side, as do the switches
// (asMinBeamForm to bridgeNu1Form); comparison walks them as arrays.
const int kRealCount = 135;
const int kSwitchCount = 19;
static_assert(offsetof(NadEc2Params, prestressRInf) + sizeof(double[2]) -
                      offsetof(NadEc2Params, cMinDur) == kRealCount * sizeof(double),
              "the reals of NadEc2Params must be contiguous");
static_assert(offsetof(NadEc2Params, bridgeNu1Form) + sizeof(int32_t) -
                      offsetof(NadEc2Params, asMinBeamForm) == kSwitchCount * sizeof(int32_t),
              "the switches of NadEc2Params must be contiguous");

// Copies of the reals and of the switches, read through the record's bytes.
void realsOf(const NadEc2Params *r, double (&out)[kRealCount])
{
  std::memcpy(out, reinterpret_cast<const char *>(r) + offsetof(NadEc2Params, cMinDur),
              sizeof out);
}

void switchesOf(const NadEc2Params *r, int32_t (&out)[kSwitchCount])
{
  std::memcpy(out, reinterpret_cast<const char *>(r) + offsetof(NadEc2Params, asMinBeamForm),
              sizeof out);
}

void copyNameTables(NadEc2Params *r)
{
  static const char exposure[12][5] = {"---", "X0 ", "XC1", "XC2", "XC3", "XC4",
                                       "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
  static const char roughness[4][11] = {"verzahnt", "rau", "glatt", "sehr glatt"};
  // Code page 850: \204 = ä, \341 = ß, \224 = ö.
  static const char situations[4][21] = {"st\204ndig/ver\204nderlich", "Erm\201dung", "Erdbeben",
                                         "au\341ergew\224hnlich"};
  std::memcpy(r->exposureClassNames, exposure, sizeof exposure);
  std::memcpy(r->roughnessNames, roughness, sizeof roughness);
  std::memcpy(r->situationNames, situations, sizeof situations);
}

} // namespace

// ---- Defaults and copies ----------------------------------------------------------------------

void initEc2Nad(NadEc2Params *r)
{
  if (!r)
    return;
  std::memset(r, 0, sizeof *r);
  r->nationalRules = 0;
  r->version = NAD_EC2_VERSION;
  copyNameTables(r);
  // EN 1992-1-1 recommended values; covers in cm.
  nadSetValues(r->cMinDur, {0.0, 1.0, 1.5, 2.5, 2.5, 3.0, 3.5, 4.0, 4.5, 3.5, 4.0, 4.5});
  nadSetValues(r->gammaC, {1.5, 1.5, 1.5, 1.2});
  nadSetValues(r->gammaS, {1.15, 1.15, 1.15, 1.0});
  r->gammaCSls = 1.0;
  r->gammaSSls = 1.0;
  r->deltaCDev = 1.0;
  r->deltaCDurSt = 0.0;
  r->deltaCDurAdd = 0.0;
  r->alphaCc = 1.0;
  r->alphaCt = 1.0;
  r->alphaCcPl = 0.8;
  r->alphaCtPl = 0.8;
  r->alphaLcc = 0.85;
  r->alphaLct = 0.85;
  r->gammaCE = 1.2;
  r->asMinBeamFactor = 0.26;
  r->asMinColumnFactor = 0.1;
  r->asVminWallFactor = 0.002;
  r->asMinBeamLowerBound = 0.0013;
  r->asMinColumnLowerBound = 0.002;
  nadSetValues(r->redistK, {0.44, 1.25, 0.54, 1.25, 0.7, 0.8});
  r->spareFactor = 0.7;
  r->cRdC = 0.18;
  r->vMin = 0.0525;
  r->k1Shear = 0.15;
  r->nuV = 0.6;
  r->nuT = 0.6;
  r->cLRdC = 0.15;
  r->vLMin = 0.042;
  r->k1Light = 0.15;
  r->nuL = 0.5;
  r->nuLT = 0.5;
  r->cotThetaMin = 1.0;
  r->cotThetaMax = 2.5;
  r->nu1 = 0.6;
  r->nu1L = 0.5;
  r->alphaCw = 1.0;
  r->kFlange = 0.4;
  nadSetValues(r->roughnessC, {0.5, 0.4, 0.2, 0.05});
  nadSetValues(r->roughnessMu, {0.9, 0.7, 0.6, 0.5});
  nadSetValues(r->roughnessNu, {0.6, 0.6, 0.6, 0.6});
  r->rhoWMin = 0.08;
  r->cotThetaTensionFlange = 1.0;
  r->cotThetaCompressionFlange = 1.2;
  r->kP = 1.5;
  r->k3Crack = 3.4;
  r->k4Crack = 0.425;
  r->k1Fatigue = 0.85;
  r->gammaFFat = 1.0;
  nadSetValues(r->kSystem, {1.0, 1.3, 1.5, 1.2, 0.4});
  r->k1BarSpacing = 1.0;
  r->beta1 = 0.15;
  r->beta2 = 0.25;
  r->theta0Denominator = 200;
  r->gammaMFi = 1.0;
  r->lambdaCFactor = 0.5;
  r->kHsc = 1.1;
  r->kmHsc = 0.95;
  r->lambdaLim = 10.78;
  nadSetValues(r->bridgeGammaC, {1.5, 1.5, 1.5, 1.2});
  nadSetValues(r->bridgeGammaS, {1.15, 1.15, 1.15, 1.0});
  r->bridgeAlphaCc = 0.85;
  r->bridgeAlphaCt = 1.0;
  r->bridgeCRdC = 0.18;
  r->bridgeVMin = 0.0525;
  r->bridgeK1Shear = 0.15;
  r->bridgeCotThetaMin = 1.0;
  r->bridgeCotThetaMax = 2.5;
  r->bridgeAlphaCw = 1.0;
  r->bridgeNu1 = 0.6;
  r->bridgeK1Fatigue = 0.85;
  nadSetValues(r->bridgeStressK, {0.6, 0.45, 0.8, 1.0, 0.65});
  r->bridgeAsMinColumnFactor = 0.1;
  r->bridgeAsMinColumnLowerBound = 0.002;
  nadSetValues(r->prestressRSup, {1.05, 1.10});
  nadSetValues(r->prestressRInf, {0.95, 0.90});
  r->asMinBeamForm = 2;
  r->asMinColumnForm = 2;
  r->asVminWallForm = 2;
  r->k2Form = 2;
  r->k4Form = 2;
  r->vMinForm = 2;
  r->nuVForm = 2;
  r->vLMinForm = 2;
  r->nuLForm = 2;
  r->nu1Form = 2;
  r->nu1LForm = 2;
  r->rhoWMinForm = 2;
  r->lambdaCForm = 1;
  r->steelClassFire = 0;
  r->hscClass = 1;
  r->lambdaLimForm = 2;
  r->bridgeAsMinColumnForm = 2;
  r->bridgeVMinForm = 2;
  r->bridgeNu1Form = 2;
  r->reservedReal1 = 0.0;
  r->reservedReal2 = 0.0;
  r->reservedChoice = 0;
}

void copyEc2Nad(NadEc2Params *dst, const NadEc2Params *src)
{
  if (!dst || !src || dst == src)
    return;
  const int32_t version = dst->version;
  const double reserved1 = dst->reservedReal1;
  const double reserved2 = dst->reservedReal2;
  *dst = *src;
  dst->version = version;
  dst->reservedReal1 = reserved1;
  dst->reservedReal2 = reserved2;
}

void copyEc2NadChecked(NadEc2Params *dst, const NadEc2Params *src)
{
  if (dst && src)
    copyEc2Nad(dst, src);
}

void initEc2NadGerman(NadEc2Params *rec)
{
  if (!rec)
    return;
  // The shipped annex "Deutschland" is read once per process into a set of its own; when it
  // cannot be read, its EC2 record keeps the defaults.
  static NadParameterSet *german = nullptr;
  if (!german) {
    initEc2Nad(rec);
    static NadParameterSet privateSet;
    resetNadParameterSet(&privateSet);
    loadNadFile(0, "Deutschland", &privateSet);
    german = &privateSet;
  }
  copyEc2Nad(rec, &german->ec2);
}

NadEc2Params *setEc2NationalRules(NadEc2Params *rec, int value)
{
  if (rec)
    rec->nationalRules = value;
  return rec;
}

// ---- Block writer -----------------------------------------------------------------------------

void writeEc2Nad(FILE *fp, const NadEc2Params *r)
{
  if (!fp || !r)
    return;
  // Line 1 to 7: the layout of the first version, the reals with six decimals.
  std::fprintf(fp, " %d %d", r->k2Form, r->k4Form);
  std::fprintf(fp, " %d %d", r->asMinBeamForm, r->vMinForm);
  std::fprintf(fp, " %d %d", r->nuVForm, r->vLMinForm);
  std::fprintf(fp, " %d %d", r->nuLForm, r->nu1Form);
  std::fprintf(fp, " %d %lf", r->rhoWMinForm, r->deltaCDev);
  std::fprintf(fp, " %lf %lf", r->deltaCDurSt, r->deltaCDurAdd);
  std::fprintf(fp, " %lf %lf\n", r->gammaFFat, r->alphaCt);

  std::fprintf(fp, " %lf %lf", r->asMinBeamFactor, r->rhoWMin);
  std::fprintf(fp, " %lf %lf", r->cotThetaTensionFlange, r->cotThetaCompressionFlange);
  std::fprintf(fp, " %lf %lf", r->redistK[0], r->redistK[1]);
  std::fprintf(fp, " %lf %lf\n", r->redistK[2], r->redistK[3]);

  std::fprintf(fp, " %lf %lf", r->redistK[4], r->redistK[5]);
  std::fprintf(fp, " %lf %lf", r->nuT, r->cRdC);
  std::fprintf(fp, " %lf %lf", r->vMin, r->k1Shear);
  std::fprintf(fp, " %lf %lf", r->nuV, r->cLRdC);
  std::fprintf(fp, " %lf %lf\n", r->vLMin, r->k1Light);

  std::fprintf(fp, " %lf %lf", r->nuL, r->cotThetaMin);
  std::fprintf(fp, " %lf %lf", r->cotThetaMax, r->reservedReal2);
  std::fprintf(fp, " %lf %lf", r->nu1, r->alphaCw);
  std::fprintf(fp, " %lf %lf", r->kFlange, r->k1Fatigue);
  std::fprintf(fp, " %lf %lf\n", r->k3Crack, r->k4Crack);

  for (int i = 0; i < 4; ++i)
    std::fprintf(fp, " %lf %lf", r->roughnessC[i], r->roughnessMu[i]);
  std::fprintf(fp, "\n");
  for (int i = 0; i < 12; ++i)
    std::fprintf(fp, " %lf", r->cMinDur[i]);
  std::fprintf(fp, "\n");
  for (int i = 0; i < 12; ++i)
    std::fprintf(fp, " %lf", r->deltaCDurGamma[i]);
  std::fprintf(fp, "\n");

  // Line 8: the layout version; every later line was added by a version of its own.
  std::fprintf(fp, " %d\n", static_cast<int>(NAD_EC2_VERSION));
  std::fprintf(fp, " %d %lf %lf\n", r->nu1LForm, r->nu1L, r->reservedReal1);
  std::fprintf(fp, " %d %lf %d %lf\n", r->asMinColumnForm, r->asMinColumnFactor,
               r->asVminWallForm, r->asVminWallFactor);
  std::fprintf(fp, " %d %lf %d\n", r->lambdaCForm, r->lambdaCFactor, r->steelClassFire);
  for (int i = 0; i < 5; ++i)
    std::fprintf(fp, " %lf", r->kSystem[i]);
  std::fprintf(fp, "\n");
  std::fprintf(fp, " %lf %lf %lf\n", r->alphaCc, r->alphaCcPl, r->alphaCtPl);
  std::fprintf(fp, " %lf\n", r->kP);
  std::fprintf(fp, " %lf %lf %lf %lf %lf %lf %lf %lf\n", r->beta1, r->nuLT, r->k1BarSpacing,
               r->beta2, r->gammaCSls, r->gammaSSls, r->asMinColumnLowerBound,
               r->asMinBeamLowerBound);
  for (int i = 0; i < 4; ++i)
    std::fprintf(fp, " %lf %lf", r->gammaC[i], r->gammaS[i]);
  std::fprintf(fp, "\n");
  std::fprintf(fp, " %d %d\n", r->reservedChoice, r->nationalRules);
  for (int i = 0; i < 4; ++i)
    std::fprintf(fp, " %lf", r->roughnessNu[i]);
  std::fprintf(fp, "\n");
  std::fprintf(fp, " %lf %lf\n", r->alphaLcc, r->alphaLct);
  std::fprintf(fp, " %d %lf\n", r->hscClass, r->kHsc);
  std::fprintf(fp, " %lf\n", r->gammaCE);
  std::fprintf(fp, " %lf\n", r->kmHsc);
  std::fprintf(fp, " %d %lf\n", r->lambdaLimForm, r->lambdaLim);
  std::fprintf(fp, " %lf\n", r->spareFactor);
  std::fprintf(fp, " %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", r->bridgeAlphaCc,
               r->bridgeAlphaCt, r->bridgeCRdC, r->bridgeVMin, r->bridgeK1Shear,
               r->bridgeCotThetaMin, r->bridgeCotThetaMax, r->bridgeAlphaCw, r->bridgeNu1,
               r->bridgeK1Fatigue, r->bridgeAsMinColumnFactor, r->bridgeAsMinColumnLowerBound);
  std::fprintf(fp, " %d %d %d\n", r->bridgeAsMinColumnForm, r->bridgeVMinForm, r->bridgeNu1Form);
  std::fprintf(fp, " %lf  %lf  %lf  %lf %lf\n", r->bridgeStressK[0], r->bridgeStressK[1],
               r->bridgeStressK[2], r->bridgeStressK[3], r->bridgeStressK[4]);
  for (int i = 0; i < 4; ++i)
    std::fprintf(fp, " %lf %lf", r->bridgeGammaC[i], r->bridgeGammaS[i]);
  std::fprintf(fp, "\n");
  std::fprintf(fp, " %lf %lf", r->prestressRSup[0], r->prestressRInf[0]);
  std::fprintf(fp, " %lf %lf", r->prestressRSup[1], r->prestressRInf[1]);
  std::fprintf(fp, "\n");
  std::fprintf(fp, " %lf", r->theta0Denominator);
  std::fprintf(fp, " %lf\n", r->gammaMFi);
}

// ---- Block reader -----------------------------------------------------------------------------

namespace {

// The lines that a block of version V carries after the version line (lines 9 to 30 of the
// writer). False at the first value that cannot be read.
bool readEc2VersionedLines(FILE *fp, NadEc2Params *r, int V)
{
  char word[64];
  const bool v12 = V == 12; // version 12 wrote words in the places of three reals
  auto realOrWord = [&](double *value) {
    return v12 ? nadScanWord(fp, word) : nadScanDouble(fp, value);
  };
  // Line 9.
  if (!nadScanInt(fp, &r->nu1LForm) || !nadScanDouble(fp, &r->nu1L) ||
      !realOrWord(&r->reservedReal1))
    return false;
  if (V < 2) return true;
  if (!nadScanInt(fp, &r->asMinColumnForm) || !nadScanDouble(fp, &r->asMinColumnFactor) ||
      !nadScanInt(fp, &r->asVminWallForm) || !nadScanDouble(fp, &r->asVminWallFactor))
    return false;
  if (V < 3) return true;
  if (!nadScanInt(fp, &r->lambdaCForm) || !nadScanDouble(fp, &r->lambdaCFactor) ||
      !nadScanInt(fp, &r->steelClassFire))
    return false;
  if (V == 19 && !nadScanDouble(fp, &r->gammaMFi))
    return false;
  if (V < 4) return true;
  if (!nadScanDoubles(fp, r->kSystem, 5)) return false;
  if (V < 5) return true;
  if (!nadScanDouble(fp, &r->alphaCc) || !nadScanDouble(fp, &r->alphaCcPl) ||
      !nadScanDouble(fp, &r->alphaCtPl))
    return false;
  if (V < 6) return true;
  if (!nadScanDouble(fp, &r->kP)) return false;
  if (V < 7) return true;
  // Lines 15 to 19.
  if (!nadScanDouble(fp, &r->beta1) || !nadScanDouble(fp, &r->nuLT) ||
      !nadScanDouble(fp, &r->k1BarSpacing) || !nadScanDouble(fp, &r->beta2) ||
      !realOrWord(&r->gammaCSls) || !realOrWord(&r->gammaSSls) ||
      !nadScanDouble(fp, &r->asMinColumnLowerBound) ||
      !nadScanDouble(fp, &r->asMinBeamLowerBound))
    return false;
  for (int i = 0; i < 4; ++i)
    if (!nadScanDouble(fp, &r->gammaC[i]) || !nadScanDouble(fp, &r->gammaS[i]))
      return false;
  if (!nadScanInt(fp, &r->reservedChoice) || !nadScanInt(fp, &r->nationalRules)) return false;
  if (!nadScanDoubles(fp, r->roughnessNu, 4)) return false;
  if (!nadScanDouble(fp, &r->alphaLcc) || !nadScanDouble(fp, &r->alphaLct)) return false;
  if (V < 8) return true;
  if (!nadScanInt(fp, &r->hscClass) || !nadScanDouble(fp, &r->kHsc)) return false;
  if (V < 9) return true;
  if (!nadScanDouble(fp, &r->gammaCE)) return false;
  if (V < 10) return true;
  if (!nadScanDouble(fp, &r->kmHsc)) return false;
  if (V < 11) return true;
  if (!nadScanInt(fp, &r->lambdaLimForm) || !nadScanDouble(fp, &r->lambdaLim)) return false;
  if (V < 12) return true;
  if (!nadScanDouble(fp, &r->spareFactor)) return false;
  if (V < 15) return true;
  double *bridge[12] = {&r->bridgeAlphaCc, &r->bridgeAlphaCt, &r->bridgeCRdC, &r->bridgeVMin,
                        &r->bridgeK1Shear, &r->bridgeCotThetaMin, &r->bridgeCotThetaMax,
                        &r->bridgeAlphaCw, &r->bridgeNu1, &r->bridgeK1Fatigue,
                        &r->bridgeAsMinColumnFactor, &r->bridgeAsMinColumnLowerBound};
  for (double *value : bridge)
    if (!nadScanDouble(fp, value))
      return false;
  if (!nadScanInt(fp, &r->bridgeAsMinColumnForm) || !nadScanInt(fp, &r->bridgeVMinForm) ||
      !nadScanInt(fp, &r->bridgeNu1Form))
    return false;
  if (V < 16) return true;
  if (!nadScanDoubles(fp, r->bridgeStressK, 5)) return false;
  if (V < 17) return true;
  for (int i = 0; i < 4; ++i)
    if (!nadScanDouble(fp, &r->bridgeGammaC[i]) || !nadScanDouble(fp, &r->bridgeGammaS[i]))
      return false;
  for (int i = 0; i < 2; ++i)
    if (!nadScanDouble(fp, &r->prestressRSup[i]) || !nadScanDouble(fp, &r->prestressRInf[i]))
      return false;
  if (V < 18) return true;
  if (!nadScanDouble(fp, &r->theta0Denominator)) return false;
  if (V < 20) return true;
  return nadScanDouble(fp, &r->gammaMFi);
}

// Values an older layout lacks or wrote in an older meaning.
void bringEc2UpToDate(NadEc2Params *r, int V)
{
  if (V <= 6) {
    // v_min was written without the factor 1.5 of the later layout; torsion had no nu of its own.
    r->vMin = 1.5 * r->vMin;
    r->nuT = r->nuV;
    r->nuLT = r->nuL;
  }
  if (V <= 13) {
    r->gammaCSls = 1.0;
    r->gammaSSls = 1.0;
  }
  if (V > 16)
    return;
  if (r->nationalRules == 0) {
    nadSetValues(r->bridgeGammaC, {1.5, 1.5, 1.5, 1.2});
    nadSetValues(r->bridgeGammaS, {1.15, 1.15, 1.15, 1.0});
    r->prestressRSup[0] = 1.0;
    r->prestressRSup[1] = 1.0;
    r->prestressRInf[0] = 1.0;
    return;
  }
  // German annex: the bridge values of the German national annex to EN 1992-2.
  if (V <= 14) {
    r->bridgeAlphaCc = 0.85;
    r->bridgeAlphaCt = 1.0;
    r->bridgeCRdC = 0.15;
    r->bridgeVMin = 0.0525;
    r->bridgeK1Shear = 0.12;
    r->bridgeCotThetaMin = 1.0;
    r->bridgeCotThetaMax = 1.75;
    r->bridgeAlphaCw = 1.0;
    r->bridgeNu1 = 0.75;
    r->bridgeK1Fatigue = 1.0;
    r->bridgeAsMinColumnFactor = 0.15;
    r->bridgeAsMinColumnLowerBound = 0.003;
    r->bridgeAsMinColumnForm = 2;
    r->bridgeVMinForm = 2;
    r->bridgeNu1Form = 1;
  }
  if (V <= 15)
    nadSetValues(r->bridgeStressK, {0.6, 0.45, 0.8, 1.0, 0.65});
  nadSetValues(r->bridgeGammaC, {1.5, 1.5, 1.5, 1.3});
  nadSetValues(r->bridgeGammaS, {1.15, 1.15, 1.15, 1.0});
  nadSetValues(r->prestressRSup, {1.05, 1.10});
  nadSetValues(r->prestressRInf, {0.95, 0.90});
}

} // namespace

namespace {

int readEc2Body(FILE *fp, NadEc2Params *r)
{
  if (!r)
    return 1;
  initEc2Nad(r);
  if (!fp)
    return 1;

  // Lines 1 to 7; the place of reservedReal2 is read as a word, since version 12 wrote text there.
  int32_t *firstInts[9] = {&r->k2Form, &r->k4Form, &r->asMinBeamForm, &r->vMinForm, &r->nuVForm,
                           &r->vLMinForm, &r->nuLForm, &r->nu1Form, &r->rhoWMinForm};
  for (int32_t *value : firstInts)
    if (!nadScanInt(fp, value))
      return 1;
  double *line1[5] = {&r->deltaCDev, &r->deltaCDurSt, &r->deltaCDurAdd, &r->gammaFFat,
                      &r->alphaCt};
  for (double *value : line1)
    if (!nadScanDouble(fp, value))
      return 1;
  double *line2[8] = {&r->asMinBeamFactor, &r->rhoWMin, &r->cotThetaTensionFlange,
                      &r->cotThetaCompressionFlange, &r->redistK[0], &r->redistK[1],
                      &r->redistK[2], &r->redistK[3]};
  for (double *value : line2)
    if (!nadScanDouble(fp, value))
      return 1;
  double *line3[10] = {&r->redistK[4], &r->redistK[5], &r->nuT, &r->cRdC, &r->vMin,
                       &r->k1Shear, &r->nuV, &r->cLRdC, &r->vLMin, &r->k1Light};
  for (double *value : line3)
    if (!nadScanDouble(fp, value))
      return 1;
  char reservedWord[64];
  if (!nadScanDouble(fp, &r->nuL) || !nadScanDouble(fp, &r->cotThetaMin) ||
      !nadScanDouble(fp, &r->cotThetaMax) || !nadScanWord(fp, reservedWord))
    return 1;
  double *line4[6] = {&r->nu1, &r->alphaCw, &r->kFlange, &r->k1Fatigue, &r->k3Crack,
                      &r->k4Crack};
  for (double *value : line4)
    if (!nadScanDouble(fp, value))
      return 1;
  for (int i = 0; i < 4; ++i)
    if (!nadScanDouble(fp, &r->roughnessC[i]) || !nadScanDouble(fp, &r->roughnessMu[i]))
      return 1;
  if (!nadScanDoubles(fp, r->cMinDur, 12) || !nadScanDoubles(fp, r->deltaCDurGamma, 12))
    return 1;

  int32_t V;
  if (!nadScanInt(fp, &V))
    return 1;
  if (V != 12 && !nadWordToDouble(reservedWord, &r->reservedReal2))
    return 1;
  if (V > 0 && !readEc2VersionedLines(fp, r, V))
    return 1;

  bringEc2UpToDate(r, V);
  r->version = V;
  checkEc2Nad(r, 0);
  return 0;
}

} // namespace

int readEc2Nad(FILE *fp, NadEc2Params *r)
{
  const int result = readEc2Body(fp, r);
  if (!fp || !r)
    return result;
  NadEc2Params d;
  initEc2Nad(&d);
  nadKeepPositive(r->gammaC, d.gammaC, 4, "gammaC");
  nadKeepPositive(r->gammaS, d.gammaS, 4, "gammaS");
  using R = NadEc2Params;
  static const NadFactor<R> factors[] = {{&R::gammaCSls, "gammaCSls"},
                                         {&R::gammaSSls, "gammaSSls"},
                                         {&R::gammaCE, "gammaCE"},
                                         {&R::gammaFFat, "gammaFFat"}};
  nadKeepPositive(r, d, factors);
  nadKeepPositive(r->bridgeGammaC, d.bridgeGammaC, 4, "bridgeGammaC");
  nadKeepPositive(r->bridgeGammaS, d.bridgeGammaS, 4, "bridgeGammaS");
  return result;
}

// ---- Check and comparison ---------------------------------------------------------------------

int checkEc2Nad(NadEc2Params *r, int repair)
{
  if (!r)
    return 0;
  r->gammaMFi = 1.0;
  if (r->nationalRules != 0) {
    r->kHsc = 1.0;
    r->kmHsc = 1.0;
  }
  int outOfRange = 0;
  auto test = [&](int32_t *value, bool valid, int32_t repaired) {
    if (valid)
      return;
    ++outOfRange;
    if (repair)
      *value = repaired;
  };
  int32_t *forms[] = {&r->asMinBeamForm, &r->asMinColumnForm, &r->asVminWallForm, &r->k2Form,
                      &r->k4Form, &r->vMinForm, &r->nuVForm, &r->vLMinForm, &r->nuLForm,
                      &r->nu1Form, &r->nu1LForm, &r->rhoWMinForm, &r->lambdaLimForm,
                      &r->bridgeAsMinColumnForm, &r->bridgeVMinForm, &r->bridgeNu1Form};
  for (int32_t *form : forms)
    test(form, *form == 1 || *form == 2, 2);
  test(&r->steelClassFire, r->steelClassFire == 0 || r->steelClassFire == 1, 0);
  test(&r->hscClass, r->hscClass >= 1 && r->hscClass <= 3, 1);
  test(&r->reservedChoice, r->reservedChoice >= 0 && r->reservedChoice <= 2, 1);
  return outOfRange;
}

int compareEc2Nad(const NadEc2Params *a, const NadEc2Params *b)
{
  if (!a || !b)
    return 1;
  if (a->version <= 0 || b->version <= 0)
    return 0;
  if (a->nationalRules != b->nationalRules || a->reservedChoice != b->reservedChoice)
    return 1;
  int32_t sa[kSwitchCount], sb[kSwitchCount];
  switchesOf(a, sa);
  switchesOf(b, sb);
  for (int i = 0; i < kSwitchCount; ++i)
    if (sa[i] != sb[i])
      return 1;
  double ra[kRealCount], rb[kRealCount];
  realsOf(a, ra);
  realsOf(b, rb);
  for (int i = 0; i < kRealCount; ++i)
    if (std::fabs(ra[i] - rb[i]) > 0.0001)
      return 1;
  return 0;
}
