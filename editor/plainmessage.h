// Message boxes of the dialogs that use Qt's standard buttons and the caller's title as it
// stands (no application name added, an empty title stays empty): a box with OK and a question
// with Yes and No. Both wait through the platform's scripted modal (kvt::execModal), so tests
// answer them from the script queue; a scripted answer without a click counts as Yes when it is
// QMessageBox::Yes or 1.
#pragma once

#include <QPixmap>
#include <QString>

class QWidget;

// With a pixmap the box shows it in place of a standard icon.
void plainMessage(QWidget *parent, const QString &title, const QString &text,
                  const QPixmap &icon = QPixmap());
// True for Yes. Without a user the default answer is taken.
bool plainQuestion(QWidget *parent, const QString &title, const QString &text, bool defaultYes);
