// Defaults of the masonry part of a national annex.
#include "nad/nadec6.h"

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
