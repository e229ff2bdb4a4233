// Contents of the shipped annexes; see nadshipped.h.
#include "nad/nadshipped.h"

#include "nad/nadfill.h"

namespace {

// DIN EN 1992-1-1/NA and DIN EN 1992-2/NA where they deviate from the recommended values.
void germanConcrete(NadEc2Params *r)
{
  r->nationalRules = 1;
  nadSetValues(r->gammaC, {1.5, 1.5, 1.5, 1.3});            // 2.4.2.4(1)
  nadSetValues(r->gammaS, {1.15, 1.15, 1.15, 1.0});
  nadSetValues(r->cMinDur, {0.0, 1.0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0}); // Tab. 4.4DE
  nadSetValues(r->deltaCDurGamma, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.5, 0.0, 1.0, 0.5, 0.0});
  r->deltaCDev = 1.5;                                     // 4.4.1.3(1)P
  r->alphaCc = 0.85;                                      // 3.1.6(1)P
  r->alphaCt = 0.85;                                      // 3.1.6(2)P
  r->gammaCE = 1.5;                                       // 5.8.6(3)
  nadSetValues(r->redistK, {0.64, 0.8, 0.72, 0.8, 0.7, 0.85}); // 5.5(4), k2 and k4 as plain values
  r->k2Form = 1;
  r->k4Form = 1;
  r->cRdC = 0.15;                                         // 6.2.2(1)
  r->k1Shear = 0.12;
  r->cotThetaMax = 3.0;                                   // 6.2.3(2)
  r->rhoWMin = 0.16;                                      // 9.2.2(5), with f_ctm
  r->lambdaLim = 16.0;                                    // 5.8.3.1(1): 16/n^1/2
  r->kHsc = 1.0;
  r->kmHsc = 1.0;
  // Bridges.
  r->bridgeAlphaCc = 0.85;
  r->bridgeCRdC = 0.15;
  r->bridgeK1Shear = 0.12;
  r->bridgeCotThetaMax = 1.75;
  r->bridgeNu1 = 0.75;
  r->bridgeNu1Form = 1;
  r->bridgeK1Fatigue = 1.0;
  r->bridgeAsMinColumnFactor = 0.15;
  r->bridgeAsMinColumnLowerBound = 0.003;
  nadSetValues(r->bridgeGammaC, {1.5, 1.5, 1.5, 1.3});
  nadSetValues(r->bridgeGammaS, {1.15, 1.15, 1.15, 1.0});
}

// DIN EN 1995-1-1/NA: the NA-DE rules switched on, gamma_M 1.3 for every wood-based panel,
// k_cr by the German rule, k_shape = 1 + 0.05 h/b <= 1.3, k_mod of wind as the mean of "kurz"
// and "sehr kurz" (Tabelle NA.1).
void germanTimber(NadEc5Params *r)
{
  r->nationalRules = 1;
  r->useTableNA1 = 1;
  r->useNA11 = 1;
  r->useTableNA4 = 1;
  r->useTableNA15 = 1;
  r->threadedRodsNA = 1;
  r->ltbNA = 1;
  r->windKmodMean = 1;
  r->gammaMPanels = 1.3;
  r->kcrRule = 2;
  r->useNA20 = 1;
  r->useNA21 = 1;
  r->useNA816 = 1;
  r->useNA7 = 1;
  r->kShapeFactor = 0.05;
  r->kShapeMax = 1.3;
}

} // namespace

void buildShippedNadSet(int german, NadParameterSet *set)
{
  if (!set)
    return;
  *set = NadParameterSet{};
  resetNadParameterSet(set);
  if (!german) {
    setNadSetName(set, "EC-Standardparameter");
    return;
  }
  set->flagNumber = NAD_FLAG_GERMANY;
  set->nationalRules = 1;
  setNadSetName(set, "Deutschland");
  germanConcrete(&set->ec2);
  initEc3NadNational(&set->ec3);
  germanTimber(&set->ec5);
  initEc6NadNational(&set->ec6);
  initEc9NadNational(&set->ec9);
}
