// The check editor's "#NACHWEISE" block of the calculation input, written from its own tree of
// checks (the model writes the same block from the check group; both agree in the entry flag
// words 1 action rows, 16 the DIN 18800 rule, 256 accidental, 512 earthquake).
#pragma once

#include "nachweise/nchwtree.h"

#include <cstdio>

// The writers of the entries of a check, each called with the file, the check, the entry and
// its flag word.
struct NchwCalcInputWriters {
    int (*extremierung)(FILE *file, NchwTreeNachweis *check, NchwTreeExtremierung *extr,
                        int flags);
    int (*lkom)(FILE *file, NchwTreeNachweis *check, NchwTreeLastkollektiv *lkom, int flags);
    int (*regel)(FILE *file, NchwTreeNachweis *check, NchwTreeLkomRegel *rule, int flags);
};
// Write_Extremierung_Eintrag, Write_Lkom_Eintrag, Write_Regel_Kopf.
const NchwCalcInputWriters *Default_Nchw_Calc_Input_Writers(void);

// The objects of an object class (the check type's object-list index): their count, the numbers
// in *numbers. The application installs the source; without one a class has no objects.
typedef int (*NchwObjektQuelle)(int objektKlasse, const int **numbers);
void Set_Nchw_Objekt_Quelle(NchwObjektQuelle source);
// The objects of the class from the installed source (0 and NULL without one).
int Get_Nchw_Objekte(int objektKlasse, const int **numbers);

// Applies the national annex, then writes "\n#NACHWEISE\n", every active check that has
// something to check (linear checks only with the first switch, nonlinear ones only with the
// second) and " 0 /". writers NULL: the defaults. 1 when the file shows no error afterwards.
int Write_Nchw_Calc_Input(FILE *file, int linear, int nonlinear,
                          const NchwCalcInputWriters *writers);
int Write_Nchw_Calc_Input_Default(FILE *file, int linear, int nonlinear);

// The flag word of an extremization entry: 1 rows of actions, +16 the DIN 18800 rule, +256 a row
// of an accidental action, +512 a row of a seismic action.
int Get_Extremierung_Flags(const NchwTreeExtremierung *extr);
