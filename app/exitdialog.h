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

// True when the program may end without saving: the window is not marked modified, or the
// question "Programm beenden ohne vorherige Datensicherung" is answered with Yes (No is the
// default).
bool askEndWithoutSaving(QWidget *window);
