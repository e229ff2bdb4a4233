// KolpDinDialog: the modal dialog "Nachweiseinstellungen Brettsperrholz [*]" with the design
// check settings of the wall panel: the load-bearing checks and the shear method, the fire
// check with the two panel sides and their protective boards, the deflection limits and the two
// lists of deflection check points (in-plane and plate). It edits the check settings of the
// project's wall (meba95_data.wall) and writes them on OK only; the one exception is the
// protective board dialog of a side, which writes that side's board type, thickness and k2
// when it is confirmed.
//
// Use (the wall settings dialog and the main window):
//
//     KolpDinDialog *d = new KolpDinDialog(this, wallItem);   // wallItem may be null
//     const int result = kvt::execModal(d, QDialog::Rejected, "Nachweiseinstellungen");
//     d->deleteLater();
//     if (result == QDialog::Accepted)
//         ...  // mark the data changed
//
// The point tables follow the calculation mode (calc_mode): Scheibe edits the in-plane points,
// Platte the plate points, Faltwerk both; on OK the list of every edited table is replaced by
// the table's rows, their scene items and tree rows made through the registered EditorHost.
//
// Also here: ComboBoxItemDelegateScheibe, the direction editor of the in-plane point table.
#pragma once

#include "model/kolppoints.h"

#include <QDialog>
#include <QStyledItemDelegate>

class KOLPItem;
class QAbstractButton;
class Ui_KolpDinDialog;
struct KOLP_AUFBAU;
struct KOLP_WAND;

// A combo box over "x-Richtung" (item data 0), "y-Richtung" (1) and "α" (2); the cell's text
// selects the entry with exactly that text (none matching: the first stays), and the chosen
// entry's text goes back into the cell.
class ComboBoxItemDelegateScheibe : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
};

class KolpDinDialog : public QDialog {
    Q_OBJECT
public:
    // Columns of the two point tables.
    enum ScheibeColumn { SC_X, SC_Y, SC_RICHTUNG, SC_ALPHA, SC_L, SC_KRAGARM, SC_FIXPUNKT,
                         SC_DELETE, SC_COUNT };
    enum PlatteColumn { PC_X, PC_Y, PC_L, PC_KRAGARM, PC_FIXPUNKT, PC_DELETE, PC_COUNT };

    // wall: the wall's scene item, kept only; the settings are those of meba95_data.wall.
    KolpDinDialog(QWidget *parent, KOLPItem *wall);
    ~KolpDinDialog() override;

    Ui_KolpDinDialog *ui = nullptr;
    bool mainWinHasDirtyChild = false;
    KOLPItem *wall = nullptr;
    // The active layup of the wall (own or catalogue), null when the catalogue has none.
    const KOLP_AUFBAU *layup = nullptr;
    // The axis of the cover layers (0 along x, 1 along y), the wall's outerLayerAxis.
    int coverAxis = 0;

    // Opened from the wall dialog, the fire rows and "Brandquerschnitt" show the layup and the
    // cover axis chosen there (not stored before its OK), so that they mark the same layers as
    // its "Aufbau".
    void useLayup(const KOLP_AUFBAU *shown, int axis);

public slots:
    // Stores the settings, replaces the point lists of the edited tables and writes the six
    // deflection limits into the current check definition, when there is one.
    void accept() override;
    void shrink();
    // Enabling of the load-bearing and fire widgets, board spacing, t_f and charring depths.
    void setActivitys();
    // The six limit boxes: locked on the recommended values while the box is checked.
    void setActivitysVerf();
    // The charring rate box: enabled for a user rate, else showing the layup's beta_n; the
    // depths follow the rate in force.
    void set_beta_n();
    // "Brandquerschnitt": the layers left of the active layup once the charring depths of the
    // exposed sides are removed, as the fire check takes them (layers along the outer layers'
    // axis in bold, as in the print list).
    void showResidualLayup();
    // Runs the protective board dialog of the side of the sending button; its result.
    int PlatteEinstellungen();
    // Help opens the help page "din".
    void slotHelp(QAbstractButton *button);
    // A row of the in-plane table for the point (null: a new point).
    void AddPointScheibe(KOLP_WAND_NW_VERF_SCHEIBE_POINT *p);
    void AddPointScheibe();
    void NewPointScheibe();
    // Removes the row when the delete column was clicked.
    void DelPointScheibe(int row, int col);
    // After a direction change: the angle cell is editable for "α", else locked on 0 or 90.
    void ActivityPointScheibe(int row, int col);
    void AddPointPlatte(KOLP_WAND_NW_VERF_PLATTE_POINT *p);
    void AddPointPlatte();
    void NewPointPlatte();
    void DelPointPlatte(int row, int col);

private:
    void setupScheibeTable();
    void setupPlatteTable();
    void initSettings();
    void storeSettings();
    void storeScheibePoints();
    void storePlattePoints();
    // The first row of the plate table without a span (empty or not above 0), -1 when every
    // row has one or the table is not built.
    int plattePointWithoutSpan() const;
    void showCharDepth(int side);

    KOLP_WAND *wand = nullptr;
    bool scheibeTableBuilt = false;
    bool platteTableBuilt = false;
    // The user's six limits as stored when the dialog opened: OK stores a limit only when it
    // was changed, so that an OK without a change leaves the limits (and those of the check
    // definition) as they are stored.
    int shownLimits[6] = {};
    // The user's own limits while the boxes show the annex's (the EC5 switch on): switching it
    // off shows them again, and OK with the switch on keeps them.
    int userLimits[6] = {};
    bool boxesShowStandard = false;
    // The six limits OK stores: the boxes' with the switch off, else the user's kept ones.
    void limitsToStore(int values[6]) const;
};
