// The check library's hooks; see libhooks.h.
#include "tqvsbnw/libhooks.h"

// Gives the check library's callbacks empty bodies, so its calls link, ignore their arguments and
// return immediately.
void Hook_RunStart(int)
{
}

void Hook_RunEnd(void)
{
}

void Hook_Progress(int, int, int)
{
}

void Hook_ProgressText(int, const char *)
{
}

void Hook_ProgressEnd(void)
{
}

void Hook_LoopStart(void)
{
}

void Hook_GroupStart(void)
{
}

void Hook_Checkpoint(int)
{
}

void Hook_PointDone(void)
{
}
