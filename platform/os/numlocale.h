// The numeric locale of the C runtime. QCoreApplication's constructor calls setlocale(LC_ALL, "")
// on Linux, so under a German environment printf would write "1,5" from then on. Numbers in
// files are always written and read in the "C" locale: every program calls osResetNumericLocale
// right after creating its QApplication (or QCoreApplication). The Qt user interface keeps its
// own QLocale (German) for what the user sees.
#pragma once

// Sets LC_NUMERIC back to "C"; the other categories stay as the environment made them.
void osResetNumericLocale(void);
