// Message boxes and the message line of liborvowin.
//
// A message box is built line by line and then shown:
//     Init_Message(); Set_Message_Title("Fehler"); Fill_Message("Zeile 1"); Fill_Message("Zeile 2");
//     Draw_Message();                 // modal, waits for OK
//     if (Answer_is_Yes(1)) ...       // modal yes/no question on the same lines
//     Show_Message(); ... Quit_Message();  // non-modal wait box while the caller computes
// Texts are 8-bit in the program's code page (CP850 letters, Greek from 160) and are converted
// with fromDosText. The modal boxes wait in a nested event loop and can be answered by the
// scripted-answer queue (platform/orvowin/script.h). Without a QApplication, or when called
// from another thread, a box is written to standard output instead (title, then the lines) and
// answers with the script or its default.
#pragma once

#include <functional>

class QString;
class QWidget;

// Starts a new box: no title, no lines, no symbol.
void Init_Message(void);
// Appends one line (null counts as an empty line). The text is taken as it is, never as a format.
void Fill_Message(const char *line);
// Appends one line written in UTF-8 (the readers' message lines, whose quotes and ellipsis the
// 8-bit text cannot carry). A box of more than messageScrollLines lines shows them in a
// scrollable area.
void Fill_Message_Utf8(const char *line);
constexpr int messageScrollLines = 20;
// Title of the box (null or empty: "Meldung").
void Set_Message_Title(const char *title);
// Symbol of the box: 0 the box's own (none; a question mark for Answer_is_Yes), 1 information,
// 2 warning, 3 question, 4 waiting (hourglass, shown as information), 5 error; other values as
// 0. a, b and c place the symbol in the maker's layout (callers pass 1, 0, 0 or 1, 10, 10); the
// Qt box lays out itself and ignores them.
void Set_Message_Symbol(int symbol, int a, int b, int c);

// Shows the box modally with an OK button and returns 1 when it is closed (OK, Escape or the
// window's close box); a scripted answer is returned as it is.
int Draw_Message(void);
// Shows the box modally as a question with the buttons "Ja" and "Nein"; defaultAnswer nonzero
// makes "Ja" the default button. Returns 1 for yes, 0 for no (Escape and the close box: no).
int Answer_is_Yes(int defaultAnswer);

// Shows the box without waiting and without buttons and returns at once: the wait box of long
// runs. It is painted before Show_Message returns and stays on the screen until Quit_Message;
// a second Show_Message replaces its content. Returns 1 when a window is shown, 0 when the box
// went to standard output.
int Show_Message(void);
// Closes the box of Show_Message (nothing when none is shown).
void Quit_Message(void);

// Formats printf-style and shows the text on the message line: the registered sink (for
// example the main window's status line), else standard output with a line end. Callers that
// pass outside text use "%s". The text is 8-bit; the sink receives it converted.
void PrintMessage(const char *format, ...) __attribute__((format(printf, 1, 2)));

namespace kvt {

// Registers the sink of PrintMessage; an empty function goes back to standard output.
void setPrintMessageSink(std::function<void(const QString &text)> sink);

// The text of a message box (its lines joined by '\n'); empty for other widgets.
QString messageText(QWidget *box);
// The box shown by Show_Message, or null.
QWidget *shownMessageBox();

// On: boxes and questions go to standard output as without a window, even in a process that
// has a QApplication (a console tool, or tests of the console form in a binary whose window
// tests made one). Off at start.
void setMessagesOnConsole(bool on);

} // namespace kvt
