// ToolDialog: the toolbox "Toolbox". The user chooses one of three modes (align, move, rotate),
// enters its values and applies them to the selected elements as often as wanted (Apply sends
// dataChanged with the complete values; the main window carries them out). Every change of the
// alignment values goes to the view's alignment guides (alignChanged). OK applies the values
// shown (unless Apply has just applied them unchanged), keeps them in toolBoxSettings and
// closes; Cancel applies nothing and keeps only the shift that Apply stored.
#pragma once

#include "editor/toolboxdata.h"

#include <QDialog>

class QAbstractButton;
class QModelIndex;
class Ui_ToolDialog;

class ToolDialog : public QDialog {
    Q_OBJECT
public:
    // index: the tree entry the toolbox was opened for, or null for the current selection; kept
    // (not owned) and copied into every record that Apply sends.
    ToolDialog(QWidget *parent, QModelIndex *index);
    ~ToolDialog() override;

    Ui_ToolDialog *ui = nullptr;
    bool mainWinHasDirtyChild = false;
    QModelIndex *index = nullptr;

signals:
    void dataChanged(ToolBoxDATA &data);
    void alignChanged(ToolBoxDATA &data);

public slots:
    // Applies the values shown (dataChanged) unless the last Apply sent exactly these, stores
    // them in toolBoxSettings and closes with Accepted.
    void accept() override;
    void setMainWinHasDirtyChild(bool value);
    // Sends the alignment values of the form (alignChanged).
    void slotAlign();
    void shrink();
    // Help opens the help page "toolbox"; Apply sends the complete values (dataChanged).
    void slotApply(QAbstractButton *button);
    // Enables the column of the chosen mode and the alignment field of the chosen edge.
    void setActivitys();

private:
    // The first checked of the four edges in the order xl, xr, yo, yu; false (mode unchanged)
    // when none is.
    bool checkedAlignMode(ALIGNMODES *mode) const;
    // dx, dy, align, alignX, alignY and alignMode of the form into d.
    void readAlign(ToolBoxDATA &d) const;
    // Every value of the form and the dialog's index into d.
    void readAll(ToolBoxDATA &d) const;
    // Keeps the shift in toolBoxSettings and sends the complete values (dataChanged).
    void applyValues();
    // True when the last Apply sent the values the form shows now.
    bool shownValuesApplied() const;

    bool applied = false;
    ToolBoxDATA lastApplied;
};
