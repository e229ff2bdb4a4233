// Files that go when the process ends by a fatal signal.
//
// A normal end (also std::exit on the fatal path of the guarded allocation) removes the component
// lock through its owner's destructor. A process killed by a signal runs no destructor: a crash
// (SIGSEGV, SIGBUS, SIGFPE, SIGILL), an abort (SIGABRT, also std::terminate after an exception
// nothing caught) or a termination (SIGTERM, SIGINT, SIGHUP, SIGQUIT). For these the files named
// here are removed in the signal handler, which then hands the signal on to the handler before it
// (by default the end of the process, with its core file and exit status unchanged). SIGKILL
// cannot be caught: its lock file stays, and the next opening takes it over (flock).
#pragma once

#include <QString>

// Removes path when a fatal signal ends the process (at most 8 paths at once; a path longer
// than the handler's buffer is not taken). The handlers are installed at the first call.
void removeFileAtFatalSignal(const QString &path);
// Ends removeFileAtFatalSignal for path.
void keepFileAtFatalSignal(const QString &path);
