// Entry points through which the check module and the other programs of the family reach the
// annex functions.
#pragma once

#include "nad/nadhooks.h"  // Prepare_NAD_Selection

#include <cstdio>

// The ACTIV_NADNAME block of the current annex (writeActiveNad).
void writeActiveNadBlock(FILE *fp);
void writeActiveNadBlock2(FILE *fp);
// Answers 0.
int nadToolNoop(void);
// The annex selection sheet (the second entry of the family's programs).
int openNadSelection2(void);
// The load factors of the active annex when annex checks are active (printNadLoadFactors).
void printNadLoadFactors1(FILE *fp);
void printNadLoadFactors2(FILE *fp);
