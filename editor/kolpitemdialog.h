// KOLPItemDialog: the wall settings dialog. It edits the wall as a whole: name, service class,
// CLT product line and type (or the wall's own layup, described in MatfreiKolpDialog), the
// direction of the outer layers, the fibre angle, the calculation mode and the outline as a
// rectangle or a polygon of corner points. Its buttons open the wall's check settings, the
// calculation settings of the net and the detail points of the wall area.
//
// OK writes the wall record (meba95_data.wall), the wall item, the calculation mode, the
// service class of the current check definition and the input origin. Only the sub-dialogs and
// a change of the product line or type act at once: the type the user chooses puts its board
// width and axis distance into the wall's check settings (so that the check settings opened
// next show them); Cancel puts the earlier ones back unless the check settings stored others
// since. Opening the dialog writes nothing.
#pragma once

#include <QDialog>
#include <QString>

#include <utility>

struct KOLP_AUFBAU;
class KOLPItem;
class QAbstractButton;
class Ui_KOLPItemDialog;

// The rich text of the layer label: one span per layer, the layers along the panel's x bold
// ("40.0-", "-20.0-", "40.0"), the others plain; empty for a null layup. xKey is the layer
// orientation that runs along x: 0 with the cover layers along x, 1 with them along y, the key the
// print list and the residual fire section mark their layers by.
QString kolpAufbauLabelText(const KOLP_AUFBAU *layup, int xKey = 0);

class KOLPItemDialog : public QDialog {
    Q_OBJECT
public:
    KOLPItemDialog(QWidget *parent, KOLPItem *wall, bool disableCancel);
    ~KOLPItemDialog() override;

    Ui_KOLPItemDialog *ui = nullptr;
    bool flag = false;
    bool disableCancel = false;
    KOLPItem *wall = nullptr;

public slots:
    void accept() override;
    void reject() override;
    void shrink();
    void setActivitys();
    void setKolpAufbauLabel();
    // The catalogue type chosen by the user: its board width and axis distance into the wall's
    // check settings.
    void takeCatalogueBoards();
    void fill_hersteller_typ();
    int MatFreiEinstellungen();
    void DinEinstellungen();
    // Inserts a corner row: at row (-1 appends), before the current row when the sender is
    // "pbAddPointPre", after it when the sender is "pbAddPointPost".
    void AddPoint(int row);
    void AddPoint();
    // A click into the trash column removes the row while more than 3 remain.
    void DelPoint(int row, int col);
    int EditDetailPtsDialog();
    int EditCalcDialog();
    void slotHelp(QAbstractButton *b);

private:
    void initSettings();

    bool boardsTaken = false;               // a type chosen here wrote the boards
    std::pair<int, int> boardsBefore;       // width and axis distance as the dialog found them
    std::pair<int, int> boardsWritten;      // those the last chosen type wrote
};
