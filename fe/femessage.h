// The message box of the analysis runs: modal, titled "Info", one OK button and no parent
// window; its lines are 8-bit texts of the program's code page.
#pragma once

enum { FE_BOX_INFO = 1, FE_BOX_WARNING = 2 };

// Shows the box with the symbol (FE_BOX_INFO or FE_BOX_WARNING) and the lines (second line
// only when not null); returns 0, the refusal of the callers.
int showFeMessage(int symbol, const char *line, const char *secondLine = nullptr);
