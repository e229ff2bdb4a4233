// Points where the annex core reaches the display options and the annex dialogs.
//
// The display options (the application definitions of the installed programs) and the warning
// sheet belong to the annex pages and dialogs; the core calls them through these functions. The
// warning sheet is counted so that a caller (and a test) can tell that a requested annex was not
// found.
#pragma once

// Reads the application definitions once per run (naddisplay.cpp).
void scanAppNadDefinitions(void);

// Tells the user that the requested annex was not found and inForce is active instead. Returns 1
// when the user asked to choose another annex, else 0.
int nadWarningSheet(const char *requested, const char *inForce);

// How many times the warning sheet was shown in this process.
int nadWarningSheetCalls(void);

// Called by the check module's annex button before it opens the annex selection; does nothing.
void Prepare_NAD_Selection(void);
// Opens the annex selection sheet (nadSelectionSheet): 1 after OK, 0 after cancel.
int openNadSelection(void);
