// Hooks of the check module that the actions editor and the check editor call: the check data of
// load-case and imperfection nodes (none in this system), the reactions to a missing actions or
// checks block, and the extra print of a check option (all without effect).
#pragma once

#include <cstdio>

void *Create_Lastfall_NchwData(void);
void *Create_Imperfektion_NchwData(void);
// Free the datum when it is not NULL.
void Free_Lastfall_NchwData(void *data);
void Free_Imperfektion_NchwData(void *data);
void On_Einwirk_Block_Missing(void);
void On_Nachweise_Block_Missing(void);
// Called by the print of the check settings before each option of a check; writes nothing.
void Print_Nachweis_Option_Extra(FILE *file, int typId, int value, const void *options,
                                 int optionIndex, int extra);
// Puts the four check-data hooks into the actions editor's service table (at start-up).
void Install_Nchw_Einw_Hooks(void);
