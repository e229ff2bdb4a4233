// Taking over generated load collectives ("Übernahmemodus"): which method the numbers allow, the
// take-over into the check (at once, or stored as a generation rule) and the sheet that asks.
#pragma once

#include "nachweise/nchwtree.h"

enum { UEBERNAHME_SOFORT = 0, UEBERNAHME_REGEL = 1, UEBERNAHME_KEINE = 2 };

// What the sheet offers for n generated load collectives under the limits (counting maximum,
// immediate generation, stored rule; a rule limit of 0 or less allows no stored rules).
struct NchwUebernahmeMethoden {
    int regelZeile;     // the line "Generierungsvorschrift speichern" is listed
    int sofortRot;      // "Generierung jetzt durchführen" is not allowed (red)
    int regelRot;       // the stored rule is not allowed (red)
    int wahl;           // the preselected line: UEBERNAHME_*
    int keineMethode;   // no method is left: only cancel
};
NchwUebernahmeMethoden Nchw_Uebernahme_Methoden(int n, int maximum, int direkt, int speicher,
                                               int regelBearbeitet, int regelnVerboten);

// Takes the generation's result into the check. UEBERNAHME_SOFORT: the generated load collectives
// follow the check's own (removed first unless keepExisting) and all are numbered from 1; an
// edited rule is removed (when something was generated). UEBERNAHME_REGEL: the check's load
// collectives are removed unless keepExisting, the generated ones discarded and the settings
// stored in the edited rule or a new one ("Generierungsvorschrift %d") with the count. The rule
// stored, else NULL.
NchwTreeLkomRegel *Nchw_Lkom_Uebernehmen(NchwTreeNachweis *check, NchwTreeLkomRegel *edited,
                                         int method, int keepExisting);

// The sheet "Übernahmemodus" (428 x 380) for the n load collectives of the last generation:
// 1 after OK with a method (taken over as above), 0 after cancel (nothing changed). The
// keep-existing flag follows the check box either way.
int Nchw_Uebernahmemodus(NchwTreeNachweis *check, NchwTreeLkomRegel *edited, int regelnVerboten);
int Get_Nchw_Lkom_Behalten(void);
// While the sheet is open (tests): its list and check box.
int Nchw_Uebernahme_Liste(void);
int Nchw_Uebernahme_Loeschen(void);
