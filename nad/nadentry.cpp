// Entry points of the annex library; see nadentry.h.
#include "nad/nadentry.h"

#include "nad/nadfile.h"
#include "nad/nadprint.h"
#include "nad/nadsheets.h"

// Passes calls on to the annex functions unchanged; paired names share one target, so a change to
// the target affects both, while nadToolNoop does nothing.
void writeActiveNadBlock(FILE *fp)
{
  writeActiveNad(fp);
}

void writeActiveNadBlock2(FILE *fp)
{
  writeActiveNad(fp);
}

int nadToolNoop(void)
{
  return 0;
}

void printNadLoadFactors1(FILE *fp)
{
  printNadLoadFactors(fp);
}

void printNadLoadFactors2(FILE *fp)
{
  printNadLoadFactors(fp);
}

int openNadSelection2(void)
{
  return nadSelectionSheet();
}
