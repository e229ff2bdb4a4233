// The numeric locale of the C runtime. QCoreApplication's constructor calls setlocale(LC_ALL, "")
// on Linux, so under a German environment printf would write "1,5" from then on. Numbers in
// files are always written and read in the "C" locale: every program calls osResetNumericLocale
// right after creating its QApplication (or QCoreApplication). The Qt user interface keeps its
// own QLocale (German) for what the user sees.
#pragma once

#include <clocale>
#include <locale.h>

// Sets LC_NUMERIC back to "C"; the other categories stay as the environment made them.
void osResetNumericLocale(void);

// While an object lives, printf and scanf of the calling thread use the "C" numeric locale,
// whatever the process locale is; the file writers and readers hold one for their whole run.
class CNumericLocale {
public:
    CNumericLocale();
    ~CNumericLocale();
    CNumericLocale(const CNumericLocale &) = delete;
    CNumericLocale &operator=(const CNumericLocale &) = delete;

private:
    locale_t c_;
    locale_t old_;
};
