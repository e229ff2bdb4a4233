// The active national annex, its list and its getters; see nadset.h.
#include "nad/nadset.h"

#include "kvtlib/kvtmem.h"
#include "nad/naddisplay.h"
#include "nad/nadfile.h"
#include "nad/nadhooks.h"
#include "nad/nadmaterial.h"

#include <cstring>
#include <string>

NadParameterSet activeNadSet = {-1, -1, -1, {0}, {}, {}, {}, {}, {}, {}, {}};

NadEc3Params *activeEc3Nad = nullptr;
NadEc5Params *activeEc5Nad = nullptr;
NadEc9Params *activeEc9Nad = nullptr;

int32_t nadCount = 0;
char *nadNames[NAD_LIST_MAX] = {};
int32_t nadFlagNumbers[NAD_LIST_MAX] = {};
int32_t nadFileNumbers[NAD_LIST_MAX] = {};
char *currentNad = nullptr;
int32_t currentNadFlagNumber = 0;
int32_t ec1DefsPending = 1;

namespace {

// The concrete materials of the runtime layer read their partial factors from the active annex.
[[maybe_unused]] const bool ec2SourceInstalled = (Install_EC2_Annex_Source(), true);

const char kGermany[] = "Deutschland";
const char kStandardEntry[] = "EC-Standardparameter";

// The defaults reset of the active set: the EC1 table definitions once, then the defaults.
void resetActiveSet(void)
{
  if (ec1DefsPending)
    readWuslTabsDef(&activeNadSet.ec1);
  resetNadParameterSet(&activeNadSet);
  ec1DefsPending = 0;
}

// First-use steps 1 and 2: the display options, and the list and "Deutschland" when no annex
// is current yet.
void firstUseCurrent(void)
{
  scanAppNadDefinitions();
  if (!currentNad) {
    nadList();
    setCurrentNad(kGermany);
    selectCurrentNad();
  }
}

// Every step of first use: a set still marked never loaded (the list was built by a dialog
// before any getter ran) gets the defaults without any file.
void firstUse(void)
{
  firstUseCurrent();
  if (activeNadSet.flagNumber < 0)
    resetActiveSet();
}

} // namespace

void resetNadParameterSet(NadParameterSet *set)
{
  if (!set)
    return;
  set->flagNumber = NAD_FLAG_STANDARD;
  set->userAnnex = 0;
  set->nationalRules = 0;
  setNadSetName(set, "EC-Standard");
  initEc0Nad(&set->ec0);
  initEc1Nad(&set->ec1);
  initEc2Nad(&set->ec2);
  initEc3Nad(&set->ec3);
  initEc5Nad(&set->ec5);
  initEc6Nad(&set->ec6);
  initEc9Nad(&set->ec9);
}

void setNadSetName(NadParameterSet *set, const char *name)
{
  if (!set)
    return;
  // Names in the files may hold up to 99 characters; the set keeps the first 27.
  std::memset(set->name, 0, sizeof set->name);
  if (name)
    std::strncpy(set->name, name, sizeof set->name - 1);
}

void setCurrentNad(const char *name)
{
  // A copy first: name may be currentNad itself.
  char *copy = name ? KVTStrdup(__FILE__, __LINE__, "null", name) : nullptr;
  if (currentNad)
    KVTFree(__FILE__, __LINE__, "null", currentNad);
  currentNad = copy;
}

// ---- Getters ----------------------------------------------------------------------------------

NadEc0Params *getEc0Nad(void)
{
  firstUse();
  return &activeNadSet.ec0;
}

NadEc1Params *getEc1Nad(void)
{
  firstUse();
  return &activeNadSet.ec1;
}

NadEc2Params *getEc2Nad(void)
{
  firstUse();
  return &activeNadSet.ec2;
}

NadEc3Params *getEc3Nad(void)
{
  firstUse();
  return &activeNadSet.ec3;
}

NadEc5Params *getEc5Nad(void)
{
  firstUse();
  return &activeNadSet.ec5;
}

NadEc6Params *getEc6Nad(void)
{
  firstUse();
  return &activeNadSet.ec6;
}

NadEc9Params *getEc9Nad(void)
{
  firstUse();
  return &activeNadSet.ec9;
}

int getNadNationalRules(void)
{
  firstUse();
  return activeNadSet.nationalRules;
}

const char *currentNadName(void)
{
  firstUseCurrent();
  return currentNad ? currentNad : kGermany;
}

const char *currentNadLabel(void)
{
  static std::string label;
  const char *name = currentNadName();
  if (std::strcmp(name, kGermany) == 0 || std::strcmp(name, kStandardEntry) == 0)
    return name;
  label = name;
  label += " (benutzerdefiniert)";
  return label.c_str();
}

int currentNadFlag(void)
{
  firstUseCurrent();
  return currentNadFlagNumber;
}

// ---- Choice of the current annex ---------------------------------------------------------------

int selectCurrentNad(void)
{
  int entry = -1;
  if (currentNad)
    for (int i = 0; i < nadCount; ++i)
      if (nadNames[i] && std::strcmp(nadNames[i], currentNad) == 0) {
        entry = i;
        break;
      }
  int flag;
  int fileNumber;
  if (entry < 0) {
    setCurrentNad(kGermany);
    entry = 1;
  }
  if (entry < nadCount) {
    flag = nadFlagNumbers[entry];
    fileNumber = nadFileNumbers[entry];
  } else {
    // The list was never built: the shipped "Deutschland".
    flag = NAD_FLAG_GERMANY;
    fileNumber = 0;
  }
  currentNadFlagNumber = flag;
  const char *builtIn = entry == 0 ? "Standard" : kGermany;
  resetActiveSet();
  return loadNadFile(fileNumber, builtIn, &activeNadSet);
}

void setActiveNadByName(const char *name)
{
  // The requested name is copied before the current one is released: name may point into it.
  const std::string requested = name ? name : "";
  const bool given = name != nullptr;
  nadList();
  setCurrentNad(nullptr);
  if (!given || requested == "lokale Definitionen") {
    setCurrentNad(kGermany);
    selectCurrentNad();
    return;
  }
  setCurrentNad(requested.c_str());
  selectCurrentNad();
  if (currentNad && requested == currentNad)
    return;
  nadWarningSheet(requested.c_str(), currentNadName());
}

// ---- Reset ------------------------------------------------------------------------------------

void resetNadModule(void)
{
  resetNadDisplayOptions();
  for (int i = 0; i < nadCount; ++i) {
    KVTFree(__FILE__, __LINE__, "null", nadNames[i]);
    nadNames[i] = nullptr;
  }
  nadCount = 0;
  setCurrentNad(nullptr);
  currentNadFlagNumber = 0;
  ec1DefsPending = 1;
  // The set is cleared in place, so that pointers into it stay valid.
  freeEc1Tables(&activeNadSet.ec1);
  std::memset(&activeNadSet, 0, sizeof activeNadSet);
  activeNadSet.flagNumber = -1;
  activeNadSet.userAnnex = -1;
  activeNadSet.nationalRules = -1;
}
