// KolpCalcDialog: the modal dialog "Berechnungseinstellungen" for the FE net of the wall: net
// density, minimal node distance, minimal object distance and the radius of the Gauss smoothing
// of results, each with a "standard" box that puts and keeps its standard value; its annex
// button opens the selection of the national annex.
//
// The caller hands the locations of the eight stored values (the dialog writes them on OK
// only, a number only when its field was changed, so that an OK without a change keeps every
// digit) and the standard of the minimal object distance:
//
//     KolpCalcDialog *d = new KolpCalcDialog(this, &kolp.density, &minDeltaPoint,
//         &kolp.defaultDensity, &feModel.toleranceIsStandard, &wall.femRand,
//         &wall.defaultFemRand, wall.calcLayupLimit(), &kolp.defaultSmoothing,
//         &kolp.gaussRadius);
//     if (kvt::execModal(d, QDialog::Rejected, "Berechnungseinstellungen") == QDialog::Accepted)
//         feModel.tolerance = minDeltaPoint;  // and the wall item's FemRand margins
//     d->deleteLater();
//
// The net density is stored as 1.0 ... 8.0 and shown as 1 ... 100 (linear, 1 <-> 1.0,
// 100 <-> 8.0), offered from 4 (1.21) on; the distances and the radius in mm as whole numbers,
// the minimal node distance from 5 mm on. OK keeps a stored density whose screen value was not
// changed.
#pragma once

#include <QDialog>

class QAbstractButton;
class Ui_KolpCalcDialog;

// The net density between its stored form (1.0 ... 8.0) and the screen scale (1 ... 100).
double densityFromScreen(int n);
int densityToScreen(double stored);

// The national-annex selection dialog is made by the annex selection through this maker: a
// window without parent that has the signal naChanged() and is shown with show(). Without a
// maker (or when it gives null) the annex button of the dialog is disabled.
using NaSelectDialogMaker = QWidget *(*)();
void setNaSelectDialogMaker(NaSelectDialogMaker maker);

class KolpCalcDialog : public QDialog {
    Q_OBJECT
public:
    // None of the pointers may be null; femRandStandard is the standard of the minimal object
    // distance (the wall's calcLayupLimit).
    KolpCalcDialog(QWidget *parent, double *density, double *minDeltaPoint, int *defaultDensity,
                   int *defaultMinDeltaPoint, double *femRand, int *defaultFemRand,
                   double femRandStandard, int *defaultFemSmooth, double *femSmooth);
    ~KolpCalcDialog() override;

    double *density = nullptr;
    double *minDeltaPoint = nullptr;
    int *defaultDensity = nullptr;
    int *defaultMinDeltaPoint = nullptr;
    double *femRand = nullptr;
    int *defaultFemRand = nullptr;
    double *femSmooth = nullptr;
    int *defaultFemSmooth = nullptr;
    double femRandStandard = 0.0;
    QWidget *naSelectDialog = nullptr;  // owned, null without annex selection
    Ui_KolpCalcDialog *ui = nullptr;

    // Standard values on the screen.
    static const int standardDensity = 15;
    static const int standardMinDeltaPoint = 10;
    static const int standardFemSmooth = 0;
    // The smallest values the dialog offers: each value it takes is the value used. The net
    // generator raises a density below 1.2 to 1.2, so that the screen values 1 to 3 (1.00, 1.07,
    // 1.14) would all give the net of 1.2; 4 is 1.21. A stored node distance below 5 mm is
    // raised to 5 mm when the project is read again.
    static constexpr int minimumDensity = 4;
    static constexpr int minimumMinDeltaPoint = 5;

public slots:
    // Stores the four values and the four "standard" flags.
    void accept() override;
    void shrink();
    // Puts the standard value into every row whose "standard" box is checked and disables its
    // slider and spin box; enables the other rows. The state is not used.
    void set_activity(int state);
    // The annex was changed: the timber formulas take the EC5 values of the new annex.
    void na_select_click();
    // Help opens the help page "kolp_calc".
    void slotHelp(QAbstractButton *button);

private:
    void initSettings();
};
