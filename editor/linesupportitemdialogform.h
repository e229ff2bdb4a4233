// Ui_LineSupportItemDialog: the form of the line support dialog "Linienlager[*]", built in code.
// Left column: the name ("Allgemeine Angaben"), input mode and orientation ("Ausrichtung"), the
// switch for the automatic cut with openings and edges and the coordinates ("Knotenkoordinaten",
// shared with the line load form); right column: the bearing conditions in the plane (along,
// across, rotation about z) and across it (z, rotation about the line and perpendicular to it),
// each "fest", "frei" or "Feder" with its spring constant; then OK, Cancel, Help.
#pragma once

#include "editor/lineinputform.h"

class QCheckBox;
class QDialogButtonBox;
class QLineEdit;

class Ui_LineSupportItemDialog : public LineInputWidgets {
public:
    QVBoxLayout *verticalLayout_6 = nullptr;
    QHBoxLayout *horizontalLayout_4 = nullptr;
    QVBoxLayout *verticalLayout_4 = nullptr;
    QGroupBox *groupBox = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QLabel *label_11 = nullptr;
    QLineEdit *le_name = nullptr;
    QCheckBox *cbMetaLine = nullptr;
    QVBoxLayout *verticalLayout_5 = nullptr;

    QGroupBox *gbSupportScheibe = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QLabel *label_4 = nullptr, *label_5 = nullptr;
    ORVOSpinBox *sb_k_laengs = nullptr;
    QRadioButton *rb_xFest = nullptr, *rb_xFrei = nullptr, *rb_xFeder = nullptr;
    QButtonGroup *buttonGroup = nullptr;
    QLabel *label_8 = nullptr, *label_6 = nullptr;
    ORVOSpinBox *sb_k_quer = nullptr;
    QRadioButton *rb_yFest = nullptr, *rb_yFrei = nullptr, *rb_yFeder = nullptr;
    QButtonGroup *buttonGroup_2 = nullptr;
    QLabel *label_10 = nullptr, *label_9 = nullptr;
    ORVOSpinBox *sb_k_dreh_z = nullptr;
    QRadioButton *rb_mzFest = nullptr, *rb_mzFrei = nullptr, *rb_mzFeder = nullptr;
    QButtonGroup *buttonGroup_3 = nullptr;

    QGroupBox *gbSupportPlatte = nullptr;
    QGridLayout *gridLayout_3 = nullptr;
    QLabel *label_15 = nullptr, *label_16 = nullptr;
    ORVOSpinBox *sb_k_z = nullptr;
    QRadioButton *rb_zFest = nullptr, *rb_zFrei = nullptr, *rb_zFeder = nullptr;
    QButtonGroup *buttonGroup_6 = nullptr;
    QLabel *label_12 = nullptr, *label_14 = nullptr;
    ORVOSpinBox *sb_k_dreh_x = nullptr;
    QRadioButton *rb_mxFest = nullptr, *rb_mxFrei = nullptr, *rb_mxFeder = nullptr;
    QButtonGroup *buttonGroup_7 = nullptr;
    QLabel *label_13 = nullptr, *label_17 = nullptr;
    ORVOSpinBox *sb_k_dreh_y = nullptr;
    QRadioButton *rb_myFest = nullptr, *rb_myFrei = nullptr, *rb_myFeder = nullptr;
    QButtonGroup *buttonGroup_8 = nullptr;

    QDialogButtonBox *buttonBox = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};
