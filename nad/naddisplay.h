// Display options of the annex pages and prints, the annex check counts and the designations of
// the standards.
//
// Each installed application of the program family may describe its use of the annexes in an
// application definition file EXEC/<folder>/APPnnnn.DEF: "#NADS" with a number (0: no annexes; a
// positive number: the mask of the Eurocodes used; a negative number: ten rule strings of "0"
// and "1" follow, one per Eurocode 0 to 9, one character per rule position), "#NAME" and
// "#SERVICE" with bracketed texts, "#GROUP" whose next bracketed text replaces the service. The
// running application (CurOb_Application_Number) chooses its definition; the pages and prints
// then show only the rules that application uses. Without a definition every rule is shown.
#pragma once

#include "nad/nadhooks.h"

#include <cstdio>

enum { NAD_APP_MAX = 300 };

struct NadAppDefinition {
  char *name;             // upper case
  char *service;
  char *ruleStrings[10];  // per Eurocode 0 to 9; null when not given
  int annexMask;
  int applicationNumber;
  int detailed;           // 1 when the rule strings were given
};

// scanAppNadDefinitions (nadhooks.h) reads the definitions once per run.
// Number of definitions read and definition i (null outside the range).
int nadAppDefinitionCount(void);
const NadAppDefinition *nadAppDefinition(int i);
// The current application number, chosen on the first call: the running application's when a
// definition has it (the display is then filtered), else 0 (every rule shown).
int selectNadApplication(void);
// 1 when rule position pos of Eurocode ec is to be shown.
int isAnnexPartShown(int ec, int pos);
// 1 when no application is chosen or the chosen one gave rule strings.
int hasAnnexRuleStrings(void);
// 1 when the display is filtered for the chosen application.
int nadDisplayFiltered(void);
// Chooses the display: filter for the definition with the given application number, or (0, or
// a number without definition) show every rule.
void setNadDisplayApplication(int applicationNumber);

// Active checks of the check types of a Eurocode's annex tables, counted through the check
// editor's counter (set by the check module; without one every count is 0).
void setNadCheckCounter(int (*countOfType)(int checkType));
int countEc2Checks(void);
int countEc3Checks(void);
int countEc5Checks(void);
int countEc6Checks(void);   // no check type: always 0
int countEc9Checks(void);
int countOtherAnnexChecks(void);

// Designation of a standard by its code: long or short form, with or without its edition. The
// text lives in one static buffer until the next call; "" for an unknown code.
const char *standardDesignation(int code, int withEdition, int shortForm);

// The literature lines naming a standard: title, edition, amendments and commentaries, and for
// the annex "Deutschland" (exact name) the national annex and supplementary standards. The lines
// live in ten static buffers of 110 bytes until the next call, which overwrites them; the first
// n pointers of lines are set. Returns n: 0 for the codes 6 and 7, one empty line for an unknown
// code (above 33 or negative).
struct StandardReferenceLines {
  const char *line[6];
};
int standardReferenceLines(int code, StandardReferenceLines *lines);
void setDin1045Edition(int edition);
int getDin1045Edition(void);
void setEnv1992Switch(int value);
int getEnv1992Switch(void);

// Back to the state at program start (definitions unread, nothing chosen); for tests.
void resetNadDisplayOptions(void);
