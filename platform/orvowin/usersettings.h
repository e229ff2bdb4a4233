// User settings of the program and the special-character chooser of the dialog toolkit.
#pragma once

// Reads the user setting name into buffer (at most size - 1 characters and the terminating zero).
// An environment variable of the same name overrides the program's settings (QSettings of the
// organisation "KOLPS", application "kolps"). Returns 1 when the setting exists, else 0 (the buffer
// then holds an empty text).
int KVTGetUserString(const char *name, char *buffer, int size);

// A small modal chooser of the sheet font's special characters (alpha, epsilon, gamma, per mille,
// squared, cubed, diameter, sigma). Returns the chosen 8-bit code, or -1 when cancelled. Tests
// answer it with KVTScriptAnswer: the 1-based place of the character, 0 cancels.
int Get_UserSelected_SpecialCharacter(void);
// The codes offered, in their order, and their number.
const unsigned char *Special_Character_Codes(int *count);
