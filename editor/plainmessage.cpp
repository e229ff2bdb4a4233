// Message boxes with standard buttons (see plainmessage.h).
#include "editor/plainmessage.h"

#include "platform/orvowin/script.h"

#include <QAbstractButton>
#include <QMessageBox>

// Both functions build a QMessageBox on the stack, run it through kvt::execModal with the default
// answer as fallback, and read the result before the box goes out of scope.
void plainMessage(QWidget *parent, const QString &title, const QString &text, const QPixmap &icon)
{
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    if (!icon.isNull())
        box.setIconPixmap(icon);
    box.setStandardButtons(QMessageBox::Ok);
    kvt::execModal(&box, QMessageBox::Ok, "Meldung");
}

bool plainQuestion(QWidget *parent, const QString &title, const QString &text, bool defaultYes)
{
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
    const int answer =
        kvt::execModal(&box, defaultYes ? QMessageBox::Yes : QMessageBox::No, "Frage");
    // A clicked button decides by identity. The number returned by execModal counts only when no
    // button was clicked.
    if (box.clickedButton())
        return box.clickedButton() == box.button(QMessageBox::Yes);
    return answer == QMessageBox::Yes || answer == 1;
}
