#include "orvoextr/xmasque.h"

void Release_Masque(XMasque *mask)
{
    // No mask can be built yet, so no slot ever holds one.
    (void)mask;
}
