// AreaLoadItemDialog: the modal dialog "Flächenlast/Eigengewicht" of the area load: name, action
// and load case, the unit weight with the direction of the self weight and the additional area
// loads qx, qy (modes Scheibe, Faltwerk) and qz (Platte, Faltwerk). The direction can be chosen
// only in mode Faltwerk; in Scheibe (Platte) OK turns a self weight in z (y) into the mode's
// direction with a warning. OK never refuses.
#pragma once

#include "editor/elementitemdialog.h"

struct KOLP_AREALOAD;
class AreaLoadItem;
class QStandardItemModel;
class Ui_AreaLoadItemDialog;

class AreaLoadItemDialog : public ElementItemDialog {
    Q_OBJECT
public:
    // model: the main window's actions tree, whose action nodes fill the action combo.
    AreaLoadItemDialog(QWidget *parent, QStandardItemModel *model, KOLP_TreeItem *item);
    ~AreaLoadItemDialog() override;

    KOLP_AREALOAD *record = nullptr;
    Ui_AreaLoadItemDialog *ui = nullptr;
    AreaLoadItem *item = nullptr;

public slots:
    void accept() override;
    // The load cases of the newly chosen action; its first load case becomes current.
    void update_cob_Lastfall(int index);
    void update_cob_Lastfall();
    void setActivitys() {}
};
