// AreaLoadItemDialog: the modal dialog "Flächenlast/Eigengewicht" of the area load: name, action
// and load case, the unit weight with the direction of the self weight and the additional area
// loads qx, qy (modes Scheibe, Faltwerk) and qz (Platte, Faltwerk). The direction can be chosen
// only in mode Faltwerk; in Scheibe (Platte) OK turns a self weight in z (y) into the mode's
// direction with a warning. Self-weight belongs to a permanent action: a new load starts with
// the unit weight 0 while a non-permanent action is chosen (until the user types a weight), and
// OK asks before it adds a typed weight to such an action.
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

private:
    // The action chosen in the combo (null without one).
    const struct Einwirkung *chosenAction() const;
    // A new load's unit weight follows the chosen action: the default for a permanent one, 0
    // for any other, until the user types a weight.
    void weightOfAction();
    // False when the user keeps the dialog open rather than add self-weight to a non-permanent
    // action.
    bool confirmWeight();

    bool weightFollowsAction = false;
    bool settingWeight = false;
    double defaultWeight = 0.0;
};
