// Launchers of the family's auxiliary programs in the folder EXEC: the cut-force selection
// Forcepik, the component selection Partpick, the plan editor Sheetora and the picture viewer
// Pixmira, and the extraction of one file from a component archive with the 7-Zip console
// program 7za.
//
// Programs are started with argument lists, never through a shell. The program file is
// EXEC/<name> (an existing EXEC/<name>.exe is taken too). While Forcepik, Partpick or Sheetora
// has its window open, a waiting box is drawn in the middle of the screen and the calling thread
// polls the window title (the programs register their titles, see platform/orvowin/process.h);
// the wait ends once the window has closed and the program has ended, however long the program
// takes to show its window. The box is shown in a window of its own, modal to the application,
// whose button "Warten beenden" (or Escape, Return) lets the user end the wait for a program that
// hangs: the launcher then returns as for a program that could not be started, and the program
// goes on on its own. The windows stay painted while the box waits.
// Texts shown are code page 850; the titles waited for are Latin-1.
#pragma once

// The component that runPartpick read from Partpick's result file; one static record that every
// call overwrites.
typedef struct Picked_Component {
    int number1;
    int number2;
    int archived;       // non-zero: the component's files lie in an archive
    char name[40];      // the component's name shown to the user
    char text2[40];
    char text3[40];
    char path[260];     // path prefix of the component's files (export file: path + ".EX2")
    char text5[40];
    char text6[40];
    char archive[260];  // the archive, read only when archived is non-zero
} Picked_Component;

// 1 when the program file of Forcepik in EXEC can be run, else 0 (also without EXEC).
int Forcepik_Installed(void);

// Starts Forcepik with the export file, the four numbers and, when count is not 0, the count and
// its texts (none for a negative count), and waits while its window is open. 1 afterwards; 0
// when Forcepik is already running, EXEC is not set, the program cannot be started or the user
// ended the wait.
int runForcepik(const char *exportFile, int number1, int number2, int number3, int number4,
                int count, const char *const *texts);

// Starts Partpick with the mode, waits while its window is open, then reads and deletes
// TEMP/Partpick.tmp. The record, or null when Partpick is already running, EXEC or TEMP is not
// set, the program cannot be started, the user ended the wait or the result file does not exist.
Picked_Component *runPartpick(int mode);

// Starts Sheetora with one or two arguments (argument2 may be null) and waits while its window is
// open; 1 afterwards, 0 as runForcepik.
int runSheetora(const char *argument1, const char *argument2);
int runSheetora1(const char *argument);

// Shows the picture viewer with the file: raises the viewer started before while it still runs,
// else starts Pixmira without waiting. Missing EXEC or program: a message box.
void runPixmira(const char *file);

// Extracts member (without folder names) from archive into the folder target with 7za
// (EXEC/7za, or 7za from the search path), overwriting; 7za's output goes to TEMP/7zprot.txt.
// 0 success; 1 archive not readable; 2 target not writable; 3 EXEC not set; 4 TEMP not set;
// 5 7za missing or failed, or the member is not in the target folder afterwards.
int extractFromArchive(const char *archive, const char *member, const char *target);
