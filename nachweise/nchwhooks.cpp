// Hooks of the check module; see nchwhooks.h.
#include "nachweise/nchwhooks.h"

#include "orvoextr/einwirkung/einwtree.h"

#include <cstdlib>

void *Create_Lastfall_NchwData(void) { return nullptr; }
void *Create_Imperfektion_NchwData(void) { return nullptr; }

void Free_Lastfall_NchwData(void *data)
{
    if (data)
        std::free(data);
}

void Free_Imperfektion_NchwData(void *data)
{
    if (data)
        std::free(data);
}

void On_Einwirk_Block_Missing(void) {}
void On_Nachweise_Block_Missing(void) {}

void Print_Nachweis_Option_Extra(FILE *, int, int, const void *, int, int) {}

void Install_Nchw_Einw_Hooks(void)
{
    // only the four data hooks: the table slots belong to Install_Einw_Nchw_Services
    EinwNchwServices &s = Einw_Nchw_Services;
    s.Create_Lastfall_NchwData = Create_Lastfall_NchwData;
    s.Create_Imperfektion_NchwData = Create_Imperfektion_NchwData;
    s.Free_Lastfall_NchwData = Free_Lastfall_NchwData;
    s.Free_Imperfektion_NchwData = Free_Imperfektion_NchwData;
}
