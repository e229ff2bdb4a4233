// LineSupportItemDialog: the modal dialog "Linienlager[*]" of one line support: name, input mode
// and orientation, the automatic cut with openings and edges (meta line), the end points
// relative to the input origin (or start, length and angle) and the six bearing conditions with
// their spring constants; only the groups of the calculation mode can be edited. OK refuses a
// line that runs into an opening (unless it is a meta line) with the collision message and the
// tip picture; otherwise it writes record, item, tree text and result-list entry.
#pragma once

#include "editor/elementitemdialog.h"

struct KOLP_LINESUPPORT;
class LineSupportItem;
class Ui_LineSupportItemDialog;

class LineSupportItemDialog : public ElementItemDialog {
    Q_OBJECT
public:
    LineSupportItemDialog(QWidget *parent, KOLP_TreeItem *item);
    ~LineSupportItemDialog() override;

    Ui_LineSupportItemDialog *ui = nullptr;
    LineSupportItem *item = nullptr;
    KOLP_LINESUPPORT *record = nullptr;

public slots:
    void accept() override;
    void setAlfa();
    // Spring boxes follow their "Feder" buttons; the coordinate fields follow input mode and
    // orientation (lineinputform.h).
    void setActivitys();

private:
    void fillFromRecord();
};
