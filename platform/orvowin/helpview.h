// The help viewer of liborvowin: a non-modal window that shows the HTML page of a help topic.
//
// Init_Helpview(path, file) names the help: the pages of the help file "7Q_KOLPS.HLP" in the
// folder path are the files <path>/7Q_KOLPS/<topic>.html (the file name without its extension
// is the folder; ".htm" and a lower-case topic are tried as well). Links and pictures of a
// page are taken relative to it. Topics are 8-bit topic keys ("haupt", "fugen",
// "XEINW_GLOBAL").
#pragma once

class QString;
class QWidget;

// Sets the help folder (see above). Returns 1 when the folder exists, else 0 (Helpview then
// shows its notice). With a QApplication it also makes F1 the help key of every dialog (see
// kvt::installHelpKey).
int Init_Helpview(const char *path, const char *file);

// Opens the help window on the topic's page, or brings the open window up on it. The window is
// titled "Hilfe – " and the page's title (the topic as an engineer names it; "Keine Hilfeseite"
// for the notice) and stands on the screen beside the window it helps with (helpWindowPlace). It
// closes with that window: a dialog's help goes when the dialog closes.
// A topic without a page shows a German notice in the window instead, never an error. Returns 1 when
// the page is shown, 0 when the notice is, -1 without QApplication (nothing is shown).
int Helpview(const char *topic);

// Registers a further help file: the pages of <path> are looked up in the folder of its name
// without extension (as for Init_Helpview) after the folder of Init_Helpview, in registration
// order. A file registered before is not added again. Returns 1 when its folder exists, else 0
// (it is registered either way, so a folder made later is found).
int Append_Helpfile(const char *path);

class QRect;
class QSize;

namespace kvt {

// The place of the help window (frame rectangles, wanted its size with frame) on a screen's
// available area beside the window it helps with (owner; an invalid rectangle: centred on the
// screen): to the right of the owner when the help fits there, else to its left, else on the
// wider side narrowed to the room there (not below 300 pixels; when even 300 do not fit, not
// below leastWidth either, the width its title needs); level with the owner's top but moved up so that it ends above the screen's
// bottom; never larger than the screen. A help that covers part of the owner (a maximised main
// window) starts below the owner's title bar (ownerTitle pixels high), clear of its buttons.
QRect helpWindowPlace(const QRect &screen, const QRect &owner, const QSize &wanted,
                      int ownerTitle = 0, int leastWidth = 0);

// The help window (object name "kvtHelpView"), or null before the first Helpview.
QWidget *helpWindow();
// The folder Init_Helpview set (empty before).
QString helpFolder();
// The topic key the help window was last opened on (empty before the first Helpview); the
// window's title names the topic itself.
QString helpTopicShown();

// Makes F1 the help key of every window but the main window (once per application): F1 in a
// window that names a topic (setHelpTopic) opens that topic; in a dialog whose button box has a
// Help button it presses that button, so the dialog opens its own topic. Other windows keep the
// key (a property sheet reads it from its input queue).
void installHelpKey();
// The topic F1 opens in window (a top-level widget); an empty topic takes it back.
void setHelpTopic(QWidget *window, const char *topic);

} // namespace kvt
