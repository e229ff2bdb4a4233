// The EC2 record preset by concrete standard; see nadec2.h.
#include "nad/nadec2.h"

#include "nad/naddisplay.h"

#include <cstring>

namespace {

template <size_t N>
void set(double (&target)[N], const double (&values)[N])
{
  std::memcpy(target, values, sizeof target);
}

// The DIN 1045-1 values over the Eurocode defaults.
void presetDin1045(NadEc2Params *r)
{
  set(r->cMinDur, {0.0, 0.0, 1.0, 2.0, 2.0, 2.5, 4.0, 4.0, 4.0, 4.0, 4.0, 4.0});
  set(r->deltaCDurGamma, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.5, 0.0, 1.0, 0.5, 0.0});
  set(r->gammaC, {1.5, 1.5, 1.5, 1.3});
  set(r->gammaS, {1.15, 1.15, 1.15, 1.0});
  r->deltaCDev = 1.5;
  r->alphaCc = 0.85;
  r->alphaCcPl = 0.85;
  r->alphaCtPl = 1.0;
  r->alphaLcc = 0.75;
  r->alphaLct = 1.0;
  r->gammaCE = 1.5;
  r->asMinBeamFactor = 1.0;
  r->asMinColumnFactor = 0.15;
  r->asVminWallFactor = 0.0015;
  r->asMinBeamLowerBound = 0.0;
  r->asMinColumnLowerBound = 0.0;
  set(r->redistK, {0.64, 0.8, 0.72, 0.8, 0.7, 0.85});
  r->spareFactor = 0.8;
  r->cRdC = 0.15;
  r->vMin = 0.0;
  r->k1Shear = 0.12;
  r->nuV = 0.75;
  r->nuT = 0.75;
  r->vLMin = 0.0;
  r->k1Light = 0.12;
  r->nuL = 0.75;
  r->nuLT = 0.75;
  r->cotThetaMin = 0.5773503;
  r->cotThetaMax = 3.0;
  r->nu1 = 0.75;
  r->nu1L = 0.75;
  r->kFlange = 0.0;
  if (getDin1045Edition() == 1) {
    set(r->roughnessC, {2.4, 2.0, 1.4, 0.0});
    set(r->roughnessMu, {1.0, 0.7, 0.6, 0.5});
    set(r->roughnessNu, {0.75, 0.75, 0.75, 0.75});
  } else {
    set(r->roughnessC, {0.5, 0.4, 0.2, 0.0});
    set(r->roughnessMu, {0.9, 0.7, 0.6, 0.5});
    set(r->roughnessNu, {0.7, 0.5, 0.2, 0.0});
  }
  r->rhoWMin = 0.16;
  r->kP = 1.0;
  r->k3Crack = 0.0;
  r->k4Crack = 1.0 / 3.6;
  r->k1Fatigue = 1.0;
  set(r->kSystem, {1.0, 0.8, 0.6, 0.7, 2.4});
  r->beta1 = 0.25;
  r->lambdaCFactor = 0.0;
  r->kHsc = 1.0;
  r->kmHsc = 1.0;
  r->lambdaLim = 16.0;
  set(r->bridgeGammaC, {1.5, 1.5, 1.5, 1.3});
  set(r->bridgeGammaS, {1.15, 1.15, 1.15, 1.0});
  r->bridgeCRdC = 0.15;
  r->bridgeVMin = 0.0;
  r->bridgeK1Shear = 0.12;
  r->bridgeCotThetaMin = 0.5773503;
  r->bridgeCotThetaMax = 3.0;
  r->bridgeNu1 = 0.75;
  r->bridgeK1Fatigue = 1.0;
  r->bridgeAsMinColumnFactor = 0.15;
  r->bridgeAsMinColumnLowerBound = 0.0;
  r->k2Form = 1;
  r->k4Form = 1;
}

} // namespace

void presetEc2NadForStandard(int code, NadEc2Params *rec)
{
  if (!rec)
    return;
  double stressK[5], rSup[2], rInf[2];
  std::memcpy(stressK, rec->bridgeStressK, sizeof stressK);
  std::memcpy(rSup, rec->prestressRSup, sizeof rSup);
  std::memcpy(rInf, rec->prestressRInf, sizeof rInf);
  // initEc2Nad sets nationalRules 0, version 20, the reserved fields 0 and the name tables.
  initEc2Nad(rec);
  if (code == 4 || code == 21)
    return;
  presetDin1045(rec);
  std::memcpy(rec->bridgeStressK, stressK, sizeof stressK);
  std::memcpy(rec->prestressRSup, rSup, sizeof rSup);
  std::memcpy(rec->prestressRInf, rInf, sizeof rInf);
}
