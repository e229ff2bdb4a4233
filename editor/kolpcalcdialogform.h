// Ui_KolpCalcDialog: the form of the calculation settings dialog "Berechnungseinstellungen",
// built in code. One grid row per setting of the FE net (label, slider, spin box, "standard"
// box), then the annex button and the button box; coupling and filling belong to the dialog.
#pragma once

class QCheckBox;
class QDialog;
class QDialogButtonBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QVBoxLayout;

class Ui_KolpCalcDialog {
public:
    QVBoxLayout *verticalLayout = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    QSlider *sl_minDeltaPoint = nullptr;
    QSpinBox *sb_minDeltaPoint = nullptr;
    QSlider *sl_FemRand = nullptr;
    QSpinBox *sb_Density = nullptr;
    QCheckBox *cb_defaultDensity = nullptr;
    QLabel *label_3 = nullptr;
    QCheckBox *cb_defaultFemRand = nullptr;
    QSlider *sl_FemSmooth = nullptr;
    QCheckBox *cb_defaultFemSmooth = nullptr;
    QSlider *sl_Density = nullptr;
    QSpinBox *sb_FemSmooth = nullptr;
    QCheckBox *cb_defaultminDeltaPoint = nullptr;
    QSpinBox *sb_FemRand = nullptr;
    QLabel *label_4 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QPushButton *pbNAD = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    // Names the dialog "KolpCalcDialog" unless it has a name, sizes it 668 x 220, builds the
    // widgets, sets the texts and connects the button box to accept and reject.
    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};
