// The settings panel that shows how many of the four program hints the user switched off (with
// the check box of the hint window) and switches them all on again with one picture button.
#pragma once

enum { PROGRAM_HINTS = 4 };

// Paints the panel into the view area registered under areaKey (made the layout target), for an
// area width pixels wide. switches: four ints, 1 the hint is shown, 0 switched off. A press of the
// button is taken at the next call: all four become 1. Called again after every change.
void Paint_Hint_Reactivation(int areaKey, int *switches, int width);
// The variable of the picture button (1 after a press until the next paint).
int *Hint_Reactivation_Request(void);
