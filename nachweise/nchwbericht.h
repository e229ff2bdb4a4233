// The print-list report of the check settings: the explanation of the combination factors, the
// national annex in use and, per active check of the check editor's tree, its type, options,
// extremization rules, load collectives and generation rules with their factor tables.
#pragma once

#include <cstdio>

// Writes the report into the open print list. Nothing when the tree has no check or the options,
// rules and objects sections are all switched off. 1 when the file shows no error afterwards.
int Print_Nachweise_Settings(FILE *file);

// The switches of the report (all 1 at start): the options, rules (extremization rules, load
// collectives, generation rules) and objects sections, and the table switch (one table of all
// load collectives of a check in place of one table per load collective).
void Set_Nachweis_Print_Switches(int optionen, int regeln, int objekte, int tabellen);
void Get_Nachweis_Print_Switches(int *optionen, int *regeln, int *objekte, int *tabellen);
// Bookmarks of the report (0 at start) and the prefix of the checks' bookmark titles (at most 43
// characters kept; NULL: none).
void Set_Nachweis_Print_Bookmarks(int on, const char *prefix);

// The printer of one object of a check in the report's objects section (check type or its
// negation, check number, option values, object class, object number; -1 closes the class).
// Prints nothing in this program.
void Print_Nchw_Objekt(FILE *file, int typ, int checkNummer, const int *werte, int objektKlasse,
                       int objekt);
