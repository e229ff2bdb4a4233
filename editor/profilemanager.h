// Hand-over to the outside profile manager, the program of the program family in which the user
// picks a steel profile for a beam.
//
// Two programs can serve: the new manager EXEC/Tarvex (window "KVT - Profilmanager 2.0"), used
// when that file exists when the manager is first started in this process, else the old
// EXEC/PROFILE (window "KVT - Profilmanager"). The program is started with the arguments
// "TRANSFER" and, for the new one, "DEFAULT=<profile>" (blanks written as '~') and
// "FILTER=<family letters>" where set; it writes the chosen profile's name as the first line
// of TEMP/PROFIL, which is read, trimmed and deleted here. A stand-in of the new manager lives
// in platform/profilmanager.
//
// Use (the beam dialog):
//
//     setProfileManagerFilter("DRKUL");
//     setProfileManagerDefault(record->profileName);   // "HE 100 B" goes as "HE~100~B"
//     if (const char *name = startProfileManager(1))
//         ...  // take the profile over
#pragma once

// Window titles, the argument builder and the answer reader shared with the member sections'
// launcher.
#include "orvoextr/stab/profmgr.h"

// The families the manager may offer (null: no filter argument) and the profile it preselects
// (null: no default argument); each replaces the one before and is kept for later starts. They
// are the settings of the member sections (Set_Profile_Manager_Filter/_Default): one state.
void setProfileManagerFilter(const char *filter);
void setProfileManagerDefault(const char *profile);

// Runs the manager and waits until its window has closed. Returns the chosen name without
// leading and trailing blanks (valid until the next call), or null when nothing was chosen:
// EXEC or TEMP not set, the manager cannot be started, no answer file, or an empty first line.
// When the manager's window is open already, the warning "Der Profilmanager ist bereits
// aktiv. ..." (title "Achtung!") is shown and null returned without starting a second copy.
// transfer: 1 asks for the hand-over ("TRANSFER"); with 0 the manager is only shown.
const char *startProfileManager(int transfer);

// Forgets which manager was found, so that the next start looks again (tests; a real process
// decides once).
void resetProfileManagerKind();
