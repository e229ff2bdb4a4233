// Processes and windows of other programs: KVTSpawnv, CheckKVTProcess, ShowKVTProcessWindow,
// FindKVTWindow and KVTSleep of liborvowin, and the window registration of the programs we start.
//
// Programs are started with QProcess and an argument list, never through a shell. The program
// path is used as given ('/' separates folders; a trailing ".exe" that names no file is dropped,
// so "EXEC/Forcepik.exe" starts EXEC/Forcepik); a path without '/' is searched in PATH. The
// argument vector follows spawnv: argv[0] is the program name and is not passed, the arguments
// are argv[1] up to the null pointer. An argument that is valid UTF-8 is passed unchanged; any
// other is taken as 8-bit text of the program's code page and passed converted to UTF-8. The
// started programs inherit the environment, the working directory and standard input, output
// and error.
//
// Window titles. Another program's windows cannot be seen from here on Linux, so a program we
// start tells us its window titles itself: KVTRegisterWindowTitle writes the title into the
// file <folder>/<its process id>, the folder being handed to every started program in the
// environment variable KVT_WINDOW_REGISTRY. One title per line, UTF-8. A stand-in script does
// the same with
//     printf '%s\n' 'KVT - Profilmanager' >> "$KVT_WINDOW_REGISTRY/$$"
// FindKVTWindow counts a title while the program that registered it runs; the file is removed
// with the registry folder when this program ends.
#pragma once

// Starts program with the arguments of argv.
//   mode 0: runs it and waits for its end; returns its exit code, or -1 when it cannot be started
//           or ended by a signal. While waiting on the GUI thread of an application, the
//           application's windows keep being painted (user input waits until the end).
//   mode 1: starts it detached (it outlives this program) and returns at once with its process
//           id, -1 when it cannot be started.
//   mode 2: starts it and returns at once with its process id, -1 when it cannot be started;
//           CheckKVTProcess reports its end and exit code.
// Any other mode, or a null or empty program, gives -1.
int KVTSpawnv(int mode, const char *program, const char *const *argv);

// As KVTSpawnv, for the auxiliary programs a command starts: when the program cannot be started
// (it is missing or not executable) or, in mode 0, is ended by a signal, one German message box
// titled "Hilfsprogramm" names it and its path, so that the command never ends in silence.
// Returns what KVTSpawnv returns.
int KVTSpawnvTold(int mode, const char *program, const char *const *argv);

// As KVTSpawnv mode 0, with the program's standard output and standard error written together
// into outputFile (created or emptied first). Returns the exit code, -1 when the program cannot
// be started or was ended by a signal, or for a null or empty program or file name.
int KVTSpawnvToFile(const char *program, const char *const *argv, const char *outputFile);

// Whether a program started with mode 1 or 2 has ended. Returns 1 when it has ended (or the id
// is none of ours), 0 while it runs. status (may be null) receives the exit code once a mode 2
// program has ended normally, else -1.
int CheckKVTProcess(int processId, int *status);

// Asks a running program that we started and that registered a window title to show its
// window (show is the Windows show command: 1 normal, 3 maximised, 4 without activating; every
// value brings the window up). Returns 1 when the request was handed over, 0 when the program
// does not run or registered no window.
int ShowKVTProcessWindow(int processId, int show);

// Nonzero while a window with the title exists: one of our own visible top-level windows, or a
// window registered by a program we started that still runs. title is 8-bit (Latin-1, as the
// Windows titles were) and length its length in characters; a negative length means up to the
// terminator.
int FindKVTWindow(const char *title, int length);

// Sleeps ms milliseconds. On the GUI thread of an application events other than user input
// are processed meanwhile, so windows are painted and timers run; elsewhere a plain sleep.
void KVTSleep(int ms);

// In a program started by a KOLPS program: registers one of its window titles (8-bit,
// Latin-1) with the program that started it, and from then on shows its top-level windows when
// that program calls ShowKVTProcessWindow. Returns 1 when registered, 0 when the program was
// not started through KVTSpawnv (no KVT_WINDOW_REGISTRY) or the file cannot be written.
int KVTRegisterWindowTitle(const char *title);
// Withdraws a title (null: every title of this program).
void KVTUnregisterWindowTitle(const char *title);
