// Scripted answers for tests: every modal wait and message box of the library asks this queue
// before it waits for the user. A queued answer is taken in order; the box is still built and
// shown, so a test can look at it, and it is answered as soon as its nested event loop runs.
//
//     KVTScriptAnswer(1);                       // the next Answer_is_Yes says yes
//     kvt::scriptAction([](QWidget *box) {      // look at the next box, then answer
//         EXPECT_EQ(kvt::messageText(box), "Zeile 1\nZeile 2");
//         return 1;
//     });
//
// Without a queued answer a box waits for the user, except on the platforms "offscreen" and
// "minimal" (tests, no user): there it answers its default at once and writes one line saying
// so to standard error, so a forgotten answer never hangs a test run.
#pragma once

#include <functional>

class QDialog;
class QString;
class QWidget;

// Appends a fixed answer to the queue.
void KVTScriptAnswer(int answer);
// Empties the queue.
void KVTScriptClear(void);
// Number of answers waiting.
int KVTScriptPending(void);

namespace kvt {

// An answer that looks at the box first; it returns the answer.
using ScriptAction = std::function<int(QWidget *box)>;
void scriptAction(ScriptAction action);

// For the library's waits: when an answer is queued, removes it and returns true with the
// answer (an action is called with box). Returns false when the queue is empty.
bool takeScriptedAnswer(QWidget *box, int *answer);

// True when no user can answer (platform "offscreen" or "minimal"): an unscripted wait then
// takes its default answer at once.
bool noUserCanAnswer();

// A program that runs with nobody to answer at all (the example run of the run command) sets a
// handler that every modal wait calls first, with the dialog and the name of the wait; it tells
// what the dialog says and ends the program, so that the run never sits waiting for a click.
// Null (the default) waits as usual.
using UnattendedHandler = void (*)(QDialog *dialog, const char *what);
void setUnattendedHandler(UnattendedHandler handler);
// The texts a dialog shows: its title, then its message (a message box's text and further text)
// or else every label, one a line.
QString dialogTexts(QDialog *dialog);

// The width a window needs for its whole title in the window manager's title bar: the title in
// bold and the room of the icon and buttons beside it; 0 without a title.
int titleBarWidth(const QWidget *window);
// A dialog is given at least that width (execModal does it for every dialog; a message box gets
// a spacer of that width, as it sizes itself to its text).
void widenForTitle(QDialog *dialog);

// A message box's standard buttons get their German texts ("Ja", "Nein", "Abbrechen", ...)
// whether or not Qt's translation is installed (execModal does it for every box); any other
// dialog is left as it is.
void germanButtonTexts(QDialog *dialog);

// Runs the nested event loop of a modal dialog: a scripted answer (or, without user, the
// default) ends it with done(answer) once it is shown; otherwise QDialog::exec() and the
// dialog's result. what names the wait in the line written without user. Returns the answer.
int execModal(QDialog *dialog, int defaultAnswer, const char *what);

} // namespace kvt
