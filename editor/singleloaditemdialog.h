// SingleLoadItemDialog: the modal dialog "Einzellast[*]" of one single load: name, action and
// load case (from the actions tree), the position relative to the input origin (whole
// millimetres) and the six components; only the groups of the calculation mode can be edited.
// The force-and-angle input and the hole-bearing option are hidden: the record's input mode and
// bearing-force flag pass through, its angle and hole diameter come back as their (hidden)
// boxes hold them. OK refuses a position inside an opening with the collision message;
// otherwise it writes the record and the item and, when load cases are offered, gives both the
// chosen load case.
#pragma once

#include "editor/elementitemdialog.h"

struct KOLP_SINGLELOAD;
class QStandardItemModel;
class SingleLoadItem;
class Ui_SingleLoadItemDialog;

class SingleLoadItemDialog : public ElementItemDialog {
    Q_OBJECT
public:
    // model: the main window's actions tree, whose action nodes fill the action combo.
    SingleLoadItemDialog(QWidget *parent, QStandardItemModel *model, KOLP_TreeItem *item);
    ~SingleLoadItemDialog() override;

    Ui_SingleLoadItemDialog *ui = nullptr;
    SingleLoadItem *item = nullptr;
    KOLP_SINGLELOAD *record = nullptr;

public slots:
    void accept() override;
    // The load cases of the newly chosen action; its first load case becomes current.
    void update_cob_Lastfall(int index);
    // Converts between the two in-plane inputs (components and force with angle) and enables
    // the fields of the checked input and the hole diameter with its option.
    void setActivitys();
};
