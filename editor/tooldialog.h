// ToolDialog: the toolbox dialog "Verschieben/Verdrehen" that moves, rotates and aligns the
// selected elements (or the element of one tree entry). This first form offers the shift in x
// and y; OK hands the values to the main window through dataChanged, and the alignment guide
// follows alignChanged.
#pragma once

#include "editor/toolboxdata.h"

#include <QDialog>

class QModelIndex;
class ORVOSpinBox;

class ToolDialog : public QDialog {
    Q_OBJECT
public:
    // index: the tree entry the dialog was opened for, or null for the current selection; kept
    // (not owned) while the dialog runs.
    ToolDialog(QWidget *parent, QModelIndex *index);

    ToolBoxDATA data;           // starts from toolBoxSettings
    bool mainWinHasDirtyChild = false;
    ORVOSpinBox *dxBox = nullptr;
    ORVOSpinBox *dyBox = nullptr;

signals:
    void dataChanged(ToolBoxDATA &data);
    void alignChanged(ToolBoxDATA &data);

public slots:
    void setMainWinHasDirtyChild(bool value);
    // Shows the alignment guide of the current values.
    void slotAlign();
    // Takes the shift, stores the values as the toolbox settings and applies them.
    void accept() override;
};
