// Console log, stopwatches for calculation times, text replacement in files, and the stack of
// periodic callbacks of the property sheets.
//
// The console log writes to standard output and can be switched off. The 100 stopwatches
// report through it while time measuring is on. The sheet engine calls one periodic function
// while a sheet waits; a dialog pushes its own and pops it when it closes, which installs the
// one of the dialog below again.
#pragma once

#include <cstdint>

// ---- Console log -----------------------------------------------------------------------------------

// On (nonzero, the initial state) or off.
void Set_Console_Log(int flag);
// While the log is on: printf to standard output and flush. Returns the characters written, 0
// when the log is off. Outside text goes through "%s".
int Console_Log(const char *format, ...) __attribute__((format(printf, 1, 2)));

// ---- Time measuring --------------------------------------------------------------------------------

enum { TIME_MEASURE_TIMERS = 100 };

// Switching on always logs "\n>> Rechenzeitmessung aktiviert\n"; switching off logs
// "\n>> Rechenzeitmessung deaktiviert\n" only when measuring was on.
void Set_Time_Measuring(int on);
// While measuring is on, for timer 0..99: the start time of the timer becomes now (the first
// start of the run clears all start times first).
void Start_Time_Measure(int timer);
// While measuring is on, for timer 0..99: logs the seconds since the timer's start as
// ">> Rechenzeit %2d: %10.2f sec (%s)\n" (without " (%s)" for a null text). The start time
// stays, so later stops measure from the same start.
void Stop_Time_Measure(int timer, const char *text);
// The millisecond clock of the stopwatches (a monotonic clock); null puts osMilliseconds back.
// Tests set their own.
typedef int64_t (*TIME_MEASURE_CLOCK)(void);
void Set_Time_Measure_Clock(TIME_MEASURE_CLOCK clock);

// ---- Text replacement ------------------------------------------------------------------------------

// Replaces every occurrence of pattern by replacement in every line of the text file. The file
// is written anew beside itself (path + ".tmp") and renamed over the old one in one step, so a
// failure leaves the old file as it was. Returns the number of replacements, -1 on any error
// (a null argument, an empty pattern, a file that cannot be read or written).
int Replace_In_File(const char *path, const char *pattern, const char *replacement);

// ---- Periodic callbacks of the property sheets -----------------------------------------------------

typedef void (*SOMETIMES_FUNC)(void);

// Pushes the callback and installs it.
void Push_Sometimes_Func(SOMETIMES_FUNC callback);
// Removes the top callback (nothing on an empty stack) and installs the new top one, or none.
void Pop_Sometimes_Func(void);
// Installs none; the stack stays.
void Suspend_Sometimes_Func(void);
// Installs the top callback again (none for an empty stack).
void Resume_Sometimes_Func(void);
// Empties the stack and installs none.
void Clear_Sometimes_Funcs(void);
// Number of callbacks on the stack.
int Count_Sometimes_Funcs(void);
// Where the callbacks are installed: the sheet engine's Set_CallSometimesFunc_to_PS unless a
// test puts its own recorder here (null goes back to the engine).
typedef void (*SOMETIMES_INSTALLER)(SOMETIMES_FUNC callback);
void Set_Sometimes_Installer(SOMETIMES_INSTALLER installer);
