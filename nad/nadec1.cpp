// Wind and snow tables of a national annex: defaults and the variant choice.
//
// The table files belong to the wind and snow part of the annex program; until they are read
// the tables stay undefined (all pointers null) and only the two switches carry values.
#include "nad/nadec1.h"

NadEc1Params *initEc1Nad(NadEc1Params *rec)
{
  if (!rec)
    return nullptr;
  rec->switch1 = 2;
  rec->switch2 = 2;
  loadEc1Nad(0, "EC-Standardparameter", rec);
  return rec;
}

int readWuslTabsDef(NadEc1Params *rec)
{
  (void)rec;
  return 0;
}

void loadEc1Nad(int annexNumber, const char *annexName, NadEc1Params *rec)
{
  (void)annexNumber;
  (void)annexName;
  (void)rec;
}

void selectEc1Variant(NadEc1Params *rec, int nationalRules)
{
  if (!rec)
    return;
  rec->kind = nationalRules == 0 ? 1 : 2;
  Ec1Table *unloaded = rec->tables[nationalRules == 0 ? 7 : 8];
  if (unloaded)
    unloaded->loaded = 0;
}
