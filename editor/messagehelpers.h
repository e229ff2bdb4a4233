// Small helpers for dialogs: standard message boxes titled with the application's name, a
// question with two named buttons and a delete confirmation; the filter strings of file dialogs
// from format lists or MIME types and the table of MIME types and their extensions behind
// them; and three small conversions.
//
// The boxes wait through the platform's scripted modal (kvt::execModal), so tests answer them
// from the script queue: an action may click a button of the box, a fixed answer 1 stands for
// the accepting button and any other for the rejecting one.
#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

// Information and warning boxes with one OK button. The title reads "<application> - title";
// an empty informative text leaves the informative area out. With a parent the box is
// window-modal, without one application-modal.
void showInformation(QWidget *parent, const QString &title, const QString &text,
                     const QString &informativeText);
void showWarning(QWidget *parent, const QString &title, const QString &text,
                 const QString &informativeText);
// A question with a yes button (the default) and a no button; true when yes was clicked.
// Closing the box counts as no.
bool askQuestion(QWidget *parent, const QString &title, const QString &text,
                 const QString &informativeText, const QString &yesText, const QString &noText);
// "&Delete" (the default) or "Do &Not Delete" (both translated); true when deletion was
// confirmed.
bool confirmDelete(QWidget *parent, const QString &title, const QString &text,
                   const QString &informativeText);

// Whole hours, minutes within the hour and seconds within the minute of a duration; each
// pointer may be null. Hours are not wrapped.
void splitMilliseconds(int milliseconds, int *hours, int *minutes, int *seconds);
// Canonical path of the program's folder, or of its sub-folder when that exists.
QString applicationPath(const QString &subFolder = QString());
// "description (*.a *.b)" with the formats sorted; "description (*.*)" without formats.
QString fileDialogFilter(const QString &description, const QList<QByteArray> &formats);
// total spread over parts, larger shares first; empty for fewer than one part.
std::vector<int> distributeEvenly(int total, int parts);

// Adds the lines of a mime.types file ("type ext ext ...") to the process-wide table; a file
// that cannot be opened adds nothing.
void readMimeTypes(const QString &path);
// Loads the table from /etc/mime.types (and the program's resources) unless it holds entries.
void mimeTypeTable();
// fileDialogFilter over the extensions of the given MIME types.
QString mimeFileDialogFilter(const QString &description, const QStringList &mimeTypes);
// The extensions of the given MIME types; "wav" besides when the first type is an audio type.
QSet<QString> mimeExtensions(const QStringList &mimeTypes);
