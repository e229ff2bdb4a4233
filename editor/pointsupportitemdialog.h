// PointSupportItemDialog: the modal dialog "Punktlager[*]" of one point support. It shows the
// name, the position relative to the input origin (whole millimetres) and, per degree of
// freedom, fixed / free / spring with the spring constant; only the groups of the calculation
// mode can be edited (Scheibe: the plane group, Platte: the plate group, Faltwerk: both), and
// the turn of the support's axes ("Lagerdrehung", degrees from the panel's x towards its y, the
// turn the analysis holds the support in). OK refuses a position inside an opening with the
// collision message; otherwise it writes the record and the item. A turn left as shown keeps
// the record's angle as it is (a whole turn more or a second decimal included).
#pragma once

#include "editor/elementitemdialog.h"

struct KOLP_POINTSUPPORT;
class PointSupportItem;
class Ui_PointSupportItemDialog;

class PointSupportItemDialog : public ElementItemDialog {
    Q_OBJECT
public:
    PointSupportItemDialog(QWidget *parent, KOLP_TreeItem *item);
    ~PointSupportItemDialog() override;

    Ui_PointSupportItemDialog *ui = nullptr;
    PointSupportItem *item = nullptr;
    KOLP_POINTSUPPORT *record = nullptr;
    double shownTurn = 0.0;  // the turn the form was filled with

    // Fills the form from the record.
    void fillFromRecord();

public slots:
    void accept() override;
    // Each spring box is enabled exactly while its "Feder" button is checked.
    void setEnables(bool state);
    void setEnables();
};
