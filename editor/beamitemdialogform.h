// Ui_BeamItemDialog: the form of the beam dialog "Stab[*]", built in code. Left column: the name
// ("Allgemeine Angaben"), input mode and orientation ("Ausrichtung") and the end points with
// length and angle ("Knotenkoordinaten"), the two groups shared with the line dialogs
// (lineinputform.h) under the beam form's names; right column: material type and grade with
// the k_h and glue-joint options ("Material"; the hidden modulus field) and the section
// ("Querschnitt": width, height, the steel profile button, the 90° turn). Below: the check
// settings and detail point buttons and OK, Cancel, Help.
#pragma once

#include "editor/lineinputform.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;

class Ui_BeamItemDialog {
public:
    // The shared input groups: groupBox_5 "Ausrichtung" (input.groupBox_4, renamed) with
    // rb_Koor, rb_l_alfa, rbLineHorizontal, rbLineVertikal, rbLineFree; gb_Koordinaten
    // (input.groupBox_2, renamed) with sb_xa, sb_ya, sb_xe, sb_ye, sb_l, sb_alfa.
    LineInputWidgets input;

    QVBoxLayout *verticalLayout_6 = nullptr;
    QHBoxLayout *horizontalLayout_5 = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QGroupBox *groupBox = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QLabel *label_11 = nullptr;
    QLineEdit *le_name = nullptr;
    QGroupBox *groupBox_5 = nullptr;
    QGroupBox *gb_Koordinaten = nullptr;

    QVBoxLayout *verticalLayout_2 = nullptr;
    QGroupBox *groupBox_3 = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *label_10 = nullptr, *label_13 = nullptr;
    QComboBox *cob_Mat = nullptr, *cob_Guete = nullptr;
    QCheckBox *cb_kh = nullptr;
    QCheckBox *cb_BSH_Klebefungen_in_scheibenrichtung = nullptr;
    QLabel *lb_E = nullptr;
    QSpinBox *sb_E = nullptr;
    QGroupBox *groupBox_4 = nullptr;
    QGridLayout *gridLayout_3 = nullptr;
    QLabel *lbl_b = nullptr, *lbl_h = nullptr;
    QSpinBox *sb_b = nullptr, *sb_h = nullptr;
    QLabel *lb_profilmanager = nullptr;
    QPushButton *pb_profilmanager = nullptr;
    QCheckBox *cb_dreh90 = nullptr;

    QHBoxLayout *horizontalLayout_4 = nullptr;
    QPushButton *pbDIN = nullptr;
    QPushButton *pbDetailPkt = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};
