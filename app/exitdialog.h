// ExitDialog "Beenden": the question of the action "Ende". Its exec() result is 0 to go on
// working ("&abbrechen", Escape or the close box), 1 to end with saving, 2 to end without
// saving. The form Ui::ExitDialog is built in code.
#pragma once

#include <QDialog>

class QPushButton;
class QVBoxLayout;

namespace Ui {

class ExitDialog {
public:
    QVBoxLayout *verticalLayout = nullptr;
    QPushButton *butAbbruch = nullptr;
    QPushButton *butExitNoSave = nullptr;
    QPushButton *butExitSave = nullptr;

    void setupUi(QDialog *dialog);
};

} // namespace Ui

class ExitDialog : public QDialog, public Ui::ExitDialog {
    Q_OBJECT
public:
    ExitDialog();

public slots:
    // Ends the dialog with the code of the button that sent the click.
    void button_slot();
};

// The question "Programm beenden ohne vorherige Datensicherung": true for Yes (No is the
// default, and Escape answers it).
bool confirmEndWithoutSaving();
// True when the program may end without saving: the window is not marked modified, or the
// question above is answered with Yes.
bool askEndWithoutSaving(QWidget *window);
