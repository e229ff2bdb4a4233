// Launch of the outside profile manager, in which the user picks a steel profile: EXEC/Tarvex
// (profile manager 2, which keeps Steelcat.bin; window "KVT - Profilmanager 2.0") while it is
// switched on and installed (stprofil.h), else the older EXEC/PROFILE ("KVT - Profilmanager").
// The manager leaves the chosen name as the first line of TEMP/PROFIL.
//
// The argument builder and the answer reader are shared with the beam dialog's own launcher
// (editor/profilemanager.h), which differs in its wait and its warning.
#pragma once

#include <string>
#include <vector>

// Window titles of the two managers.
extern const char *const profileManagerTitleNew;  // "KVT - Profilmanager 2.0"
extern const char *const profileManagerTitleOld;  // "KVT - Profilmanager"
// The answer line keeps at most this many characters.
enum { PROFILE_ANSWER_SIZE = 100 };

// The argument list of a manager start: the program path, "TRANSFER" when transfer is set, and
// for the new manager (newManager) "DEFAULT=<name>" and "FILTER=<letters>" with the settings
// stored by Set_Profile_Manager_Default/_Filter, where stored, in this order.
std::vector<std::string> Profile_Manager_Arguments(const std::string &program, int transfer,
                                                   int newManager);
// Pointers to the arguments, ended by null, as KVTSpawnv takes them (valid while args lives).
std::vector<const char *> Profile_Manager_Argv(const std::vector<std::string> &args);
// The first line of TEMP/PROFIL (at most PROFILE_ANSWER_SIZE characters) without its line end
// and surrounding blanks, in a buffer valid until the next call; the file is deleted after
// reading. Null without TEMP, without the file or for an empty line.
const char *Read_Profile_Manager_Answer(void);

// Starts the manager and, with transfer, waits while its window is open (a wait box with an
// animation in the middle of the screen, the screen under it restored afterwards) and returns the
// chosen name (valid until the next call). Null without EXEC, when the manager's window is open
// already (a message box says so; nothing is started), for transfer 0 (the older manager is
// started alone and the call returns at once), or when nothing was chosen.
const char *startProfileManager2(int transfer);

// Test support: frames of the animation drawn by the last start, and the highest frame index.
int Profile_Manager_Frames_Drawn(void);
int Profile_Manager_Highest_Frame(void);
