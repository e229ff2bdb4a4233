// Hooks of the check library: the functions it calls at fixed points of its computation (run
// start and end, progress, loops, groups, finished points). This system shows no progress of its
// own during a check run and never interrupts the library, so every hook does nothing.
#pragma once

// When the check-result files of a kind run are set up.
void Hook_RunStart(int state);
// When the library ends a started run state, and at the end of the file release without one.
void Hook_RunEnd(void);
// Progress: level 0 the whole run (number of checks), 1 a check, 2 the items of a check.
void Hook_Progress(int level, int ignored, int value);
// After a progress caption of the level was formatted.
void Hook_ProgressText(int level, const char *text);
// End of a progress span.
void Hook_ProgressEnd(void);
// Before a loop over result items.
void Hook_LoopStart(void);
// Before a load-collective group is processed.
void Hook_GroupStart(void);
// At loop boundaries of the extremization.
void Hook_Checkpoint(int flag);
// At the end of each point routine.
void Hook_PointDone(void);
