// Process-wide switches of the member-section modules.
#include "orvoextr/dwqb.h"

int profileManagerSwitch = 0;
