// Defaults of the aluminium part of a national annex.
#include "nad/nadec9.h"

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
