// Print-list tables of the annex records: EC0 load and combination factors, EC2, EC3, EC5, EC6
// and EC9.
//
// Texts are the program's 8-bit code (code page 850); in symbols the byte 0xC0 is gamma, 0xB8
// psi, and the markup byte 0xCE with "\\" lowers the text up to 0xCE "r". What is shown follows
// the display options (naddisplay.h).
#pragma once

#include "nad/nadec2.h"

#include <cstdio>

// The EC0 tables of the active annex: buildings and bridges, as the display options allow.
void printEc0Factors(FILE *fp);
// printEc0Factors when any annex check count (EC2, EC3, EC5, EC6, EC9) is not 0.
void printNadLoadFactors(FILE *fp);
// The EC9 table of the active annex.
void printEc9Nad(FILE *fp);
// The EC6 table of the active annex.
void printEc6Nad(FILE *fp);

// Display switches of the EC9 sections (0: 6.1.3 factors, 1: gamma_M2, 2: connection factors)
// and of the EC6 rows (0: 2.4.3 and 2.4.4, 1: accidental and earthquake).
void selectEc9Sections(int (&shown)[3]);
void selectEc6Sections(int (&shown)[2]);

// ---- EC2: EN 1992-1-1 buildings, EN 1992-1-2 fire, EN 1992-2 bridges ----------------------------
// The 33 display switches of the EC2 rows (1 = shown), by the display options: a rule string
// gives them position by position, an application without rule strings its own set; the building
// (30) or the bridge rows (31) always stay.
void selectEc2Sections(int (&shown)[33]);
// The heading table and the building, fire (position 27) and bridge (position 31) tables of the
// active annex; a form switch of 1 prints the value, 2 the formula with its coefficient.
void printEc2Nad(FILE *fp);
// One table each; they return the record, or null when nothing was written.
const NadEc2Params *printEc2NadBuilding(FILE *fp);
const NadEc2Params *printEc2NadFire(FILE *fp);
const NadEc2Params *printEc2NadBridges(FILE *fp);

// ---- EC3 ----------------------------------------------------------------------------------------
// The eleven display switches: 0 partial factors 6.1, 1 gamma_M2, 2 its connection reading, 3
// EN 1993-1-8, 4 accidental situation, 5 lateral-torsional buckling, 6 EN 1993-1-5, 7 EN 1993-1-9,
// 8 EN 1993-6, 9 EN 1993-1-2, 10 bow imperfections.
void selectEc3Sections(int (&shown)[11]);
// The heading table and the tables of EN 1993-1-1 (and -1-2), -1-8, -1-5, -1-9 and 1993-6.
void printEc3Nad(FILE *fp);
void printEc3_1Nad(FILE *fp);
void printEc3ConnectionsNad(FILE *fp);
void printEc3PlateBucklingNad(FILE *fp);
void printEc3FatigueNad(FILE *fp);
void printEc3CraneNad(FILE *fp);

// ---- EC5 ----------------------------------------------------------------------------------------
// The nine display sections: 0 NCI 6.3.3(2) and the line of the frame programs, 1 material
// factors, 2 k_mod, 3 k_def, 4 deflection limits, 5 crack factor, 6 net final deflection, 7 the
// annex table, 8 torsion.
void selectEc5Sections(int (&shown)[9]);
// The EC5 tables of the active annex; 0 without annex or annex table, else the result of the
// last write.
int printEc5Nad(FILE *fp);

// The annex tables of the Eurocodes whose checks the component holds (by the annex check counts):
// EC2, EC3, EC5, EC6 and EC9 in this order.
void printAllNadTables(FILE *fp);
