// Print-list tables of the annex records: EC0 load and combination factors, EC6 and EC9.
//
// Texts are the program's 8-bit code (code page 850); in symbols the byte 0xC0 is gamma, 0xB8
// psi, and the markup byte 0xCE with "\\" lowers the text up to 0xCE "r". What is shown follows
// the display options (naddisplay.h).
#pragma once

#include <cstdio>

// The EC0 tables of the active annex: buildings and bridges, as the display options allow.
void printEc0Factors(FILE *fp);
// printEc0Factors when any annex check count (EC2, EC3, EC5, EC6, EC9) is not 0.
void printNadLoadFactors(FILE *fp);
// The EC9 table of the active annex.
void printEc9Nad(FILE *fp);
// The timber (EC5) tables of the active annex. The timber pages of the annex are not printed
// yet: this writes nothing.
void printEc5Nad(FILE *fp);
// The EC6 table of the active annex.
void printEc6Nad(FILE *fp);

// Display switches of the EC9 sections (0: 6.1.3 factors, 1: gamma_M2, 2: connection factors)
// and of the EC6 rows (0: 2.4.3 and 2.4.4, 1: accidental and earthquake).
void selectEc9Sections(int (&shown)[3]);
void selectEc6Sections(int (&shown)[2]);
