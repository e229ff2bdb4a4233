// Check-editor entry points of the generation of rule groups; see nchwgen.h.
#include "nachweise/nchwgen.h"

int Write_Generated_Lkoms(int, int, FILE *)
{
    return 0;
}
