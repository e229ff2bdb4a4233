// BrandSchutzPlatteDialog: the modal dialog "Brandschutzplatte [*]" that describes the
// protective board on one side of a timber member for the fire check (EN 1995-1-2, 3.4.3.2)
// and shows the insulation factor k2 the board gives.
//
// Use (the wall check settings and the beam check settings open it the same way):
//
//     BrandSchutzPlatteDialog *d = new BrandSchutzPlatteDialog(this, &type, &thickness, &k2);
//     if (kvt::execModal(d, QDialog::Rejected, "Brandschutzplatte") == QDialog::Accepted)
//         ...  // type, thickness and k2 hold the board's values
//     d->deleteLater();
//
// The three variables are the caller's; the dialog writes all three on OK only, Cancel leaves
// them as they were.
#pragma once

#include "model/kolpverbindung.h"  // the board kinds BOARD_GYPSUM_TYPE_F, BOARD_ROCK_WOOL

#include <QDialog>

class Ui_BrandSchutzPlatteDialog;

// The insulation factor k2 of a board of type boardType and thickness d [mm]: gypsum type F
// 1 - 0.018 d, at least 0.05; rock wool 0.6 from 45 mm on, below 1 - (d - 20) / 25 * 0.4 (not
// limited: above 1 below 20 mm); any other type the given factor, at least 0.05.
double boardInsulationFactor(int boardType, double d, double otherFactor);

class BrandSchutzPlatteDialog : public QDialog {
    Q_OBJECT
public:
    // boardType (0 gypsum type F, 1 rock wool, else none chosen), thickness [mm] and k2 are the
    // caller's variables; none may be null.
    BrandSchutzPlatteDialog(QWidget *parent, int *boardType, double *thickness, double *k2);
    ~BrandSchutzPlatteDialog() override;

    Ui_BrandSchutzPlatteDialog *ui = nullptr;
    bool mainWinHasDirtyChild = false;
    int *boardType = nullptr;
    double *thickness = nullptr;
    double *k2 = nullptr;
    // The factor shown; it reaches *k2 on OK.
    double factor = 0.0;

signals:
    void dirty(bool on = true);

public slots:
    // Writes type (0 when gypsum is chosen, else 1), thickness and factor to the caller.
    void accept() override;
    void shrink();
    // Computes the factor and shows it with three decimals.
    void setActivitys();
};
