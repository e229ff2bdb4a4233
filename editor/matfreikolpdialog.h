// MatfreiKolpDialog: the dialog "Freies Material" in which the user describes the wall's own
// layup: name, glued narrow faces, fire-resistant adhesive, shear, rolling shear and torsional
// shear strength, charring rate and the table of board layers (material, grade, direction,
// thickness). OK checks the build-up (at least 3 and at most 20 layers, an odd count, x layers
// outside, at least one y layer), writes the record and computes its section values.
//
// The library button writes the table into the record and shows the template store window
// (PSC_DataStorageManager, kind "BRETTSPERRHOLZ"), where the layup can be saved under a name or
// a stored one loaded into the record; a load refills the dialog. Cancel undoes neither.
#pragma once

#include <QDialog>
#include <QStringList>

#include <array>

struct KOLP_AUFBAU;
class PSC_DataStorageManager;
class Ui_MatfreiKolpDialog;

class MatfreiKolpDialog : public QDialog {
    Q_OBJECT
public:
    MatfreiKolpDialog(QWidget *parent, KOLP_AUFBAU *layup);
    ~MatfreiKolpDialog() override;

    Ui_MatfreiKolpDialog *ui = nullptr;
    KOLP_AUFBAU *layup = nullptr;
    // The texts of the material types 0..3 and, by material type, their grade names.
    QStringList materials;
    std::array<QStringList, 4> grades;
    PSC_DataStorageManager *store = nullptr;

public slots:
    void storedata();
    void initSettings();
    void show_helpview();
    void new_schicht();
    void delSchicht(int row, int column);
    void cal_summe_d(int row, int col);
    void accept() override;
};
