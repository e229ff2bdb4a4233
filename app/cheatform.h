// CheatForm "Cheatcodes": the expert options of the analysis (units, moduli by the partial
// factor, shear flexibility, plate theory, shear-force method). No menu leads to it; the main
// window's slot cheat_codes opens it. The options live in meba95_data and are not saved with
// the project, so every start of the program begins with their defaults.
#pragma once

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QGroupBox;
class QRadioButton;

class CheatForm : public QDialog {
public:
    CheatForm();

    // Stores the choices in meba95_data, invalidates every result (setDirty(1, 1, 1) on the
    // main window, even without a change) and accepts.
    void accept() override;

    QGroupBox *gbEinheiten = nullptr;
    QRadioButton *rbKNm = nullptr;         // "Berechnung in kN und m"
    QRadioButton *rbNmm = nullptr;         // "Berechnung in N und mm"
    QCheckBox *cbEmodGamma = nullptr;      // "Lastfaelle Emod durch gamma"
    QCheckBox *cbSchubweich = nullptr;     // "Schubweich rechnen"
    QGroupBox *gbTheorie = nullptr;
    QRadioButton *rbAuto = nullptr;        // "automatisch"
    QRadioButton *rbKirchhoff = nullptr;   // "Kirchhoff"
    QRadioButton *rbMindlin = nullptr;     // "Mindlin"
    QGroupBox *gbQuerkraft = nullptr;
    QRadioButton *rbStoffgesetz = nullptr; // "Stoffgesetz"
    QRadioButton *rbGleichgewicht = nullptr; // "Gleichgewicht"
    QDialogButtonBox *buttonBox = nullptr;
};
