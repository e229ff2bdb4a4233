// The active national annex: one process-wide parameter set, the list of the annexes that can be
// chosen, the current annex name and the getters through which every formula reads the annex.
//
// activeNadSet holds the parameters of exactly one annex at a time, the one named by currentNad.
// Its sub-records never move: a pointer obtained from a getter stays valid for the whole run and
// shows the new values after another annex has been loaded in place. The getters load the list,
// the current annex ("Deutschland" unless chosen otherwise) and its file on first use, so no
// caller has to initialise the module.
//
// The list: entry 0 is always "EC-Standardparameter" (flag 19), entry 1 "Deutschland" (flag 18),
// both with file number 0 (shipped in DATA/NAD); from entry 2 on the user annexes DRAM/NADS/n.NAD
// in the order of n. Names are 8-bit texts of the program's code page.
#pragma once

#include "nad/nadec0.h"
#include "nad/nadec1.h"
#include "nad/nadec2.h"
#include "nad/nadec3.h"
#include "nad/nadec5.h"
#include "nad/nadec6.h"
#include "nad/nadec9.h"

#include <cstdint>

enum {
  NAD_NAME_SIZE = 28,      // name field of NadParameterSet, terminator included
  NAD_LIST_MAX = 300,      // entries of the annex list
  NAD_FLAG_STANDARD = 19,  // flag picture of "EC-Standardparameter"
  NAD_FLAG_GERMANY = 18    // flag picture of "Deutschland"
};

struct NadParameterSet {
  int32_t flagNumber;      // flag picture; -1 while the set has never been loaded
  int32_t userAnnex;       // 1 when loaded from a user annex file; -1 while never loaded
  int32_t nationalRules;   // not 0: rules of the German annex; -1 while never loaded
  char name[NAD_NAME_SIZE];
  NadEc0Params ec0;
  NadEc1Params ec1;
  NadEc2Params ec2;
  NadEc3Params ec3;
  NadEc5Params ec5;
  NadEc6Params ec6;
  NadEc9Params ec9;
};

// The active annex.
extern NadParameterSet activeNadSet;

// The records in use by the steel, timber and aluminium formulas. Their users set them from the
// getters; a null activeEc5Nad tells the timber formulas to use their rules without annex. This
// module never clears them.
extern NadEc3Params *activeEc3Nad;
extern NadEc5Params *activeEc5Nad;
extern NadEc9Params *activeEc9Nad;

// The annex list and the current annex (module state; the list is rebuilt by nadList).
extern int32_t nadCount;
extern char *nadNames[NAD_LIST_MAX];
extern int32_t nadFlagNumbers[NAD_LIST_MAX];
extern int32_t nadFileNumbers[NAD_LIST_MAX];
extern char *currentNad;               // null until first set
extern int32_t currentNadFlagNumber;
extern int32_t ec1DefsPending;         // 1 until the EC1 table definitions are read

// The records of the active annex, after the first-use steps; never null.
NadEc0Params *getEc0Nad(void);
NadEc1Params *getEc1Nad(void);
NadEc2Params *getEc2Nad(void);
NadEc3Params *getEc3Nad(void);
NadEc5Params *getEc5Nad(void);
NadEc6Params *getEc6Nad(void);
NadEc9Params *getEc9Nad(void);
int getNadNationalRules(void);

// The current annex name ("Deutschland" unless chosen otherwise).
const char *currentNadName(void);
// As currentNadName; a name other than "Deutschland" and "EC-Standardparameter" gets
// " (benutzerdefiniert)" appended. The text lives until the next call.
const char *currentNadLabel(void);
int currentNadFlag(void);

// Loads the current annex into activeNadSet; 1 when its file was read, 0 when the defaults stay.
int selectCurrentNad(void);
// Makes the named annex current and loads it; a name not in the list falls back to
// "Deutschland" with the warning sheet. "lokale Definitionen" stands for "Deutschland".
void setActiveNadByName(const char *name);

// Defaults of a parameter set: flag 19, user annex 0, national rules 0, name "EC-Standard" and
// the init* defaults of every record. The EC1 table definitions are kept, so the set must start
// zeroed (static, or value-initialised with {}) before its first reset.
void resetNadParameterSet(NadParameterSet *set);
// Copies name into the set's name field, cut to 27 characters.
void setNadSetName(NadParameterSet *set, const char *name);

// Makes the current annex name a copy of name (null: no current annex).
void setCurrentNad(const char *name);

// Back to the state at program start: empty list, no current annex, activeNadSet marked never
// loaded, EC1 definitions pending. The pointers into activeNadSet stay valid.
void resetNadModule(void);
