// The numeric locale of the C runtime. QCoreApplication's constructor calls setlocale(LC_ALL, "")
// on Linux, so under a German environment printf would write "1,5" from then on. Numbers in
// files are always written and read in the "C" locale: every program calls osResetNumericLocale
// right after creating its QApplication (or QCoreApplication). The Qt user interface keeps its
// own QLocale (German) for what the user sees.
#pragma once

// Sets LC_NUMERIC back to "C"; the other categories stay as the environment made them.
void osResetNumericLocale(void);

#include <locale.h>

// For its lifetime the calling thread formats and reads numbers (printf, scanf) in the "C"
// locale, whatever the process-wide locale says; the thread's previous locale comes back after.
class OsCNumericScope {
public:
    OsCNumericScope();
    ~OsCNumericScope();
    OsCNumericScope(const OsCNumericScope &) = delete;
    OsCNumericScope &operator=(const OsCNumericScope &) = delete;

private:
    locale_t c_;
    locale_t old_;
};
