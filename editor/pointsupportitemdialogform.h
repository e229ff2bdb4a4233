// Ui_PointSupportItemDialog: the form of the point support dialog "Punktlager[*]", built in
// code. Group "Allgemeine Angaben" (name, coordinates, the support's turn "Lagerdrehung"), then
// the groups "Lagerbedingungen Scheibe" (x, y, rotation about z) and "Lagerbedingungen Platte"
// (z, rotations about x and y): per freedom a heading, the radio buttons "fest", "frei",
// "Feder" in their own exclusive button group and the spring constant; then OK, Cancel, Help.
#pragma once

class ORVOSpinBox;
class QButtonGroup;
class QDialog;
class QDialogButtonBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;

class Ui_PointSupportItemDialog {
public:
    QVBoxLayout *verticalLayout = nullptr;
    QGroupBox *groupBox = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *label_11 = nullptr;
    QLineEdit *le_name = nullptr;
    QLabel *label_12 = nullptr;
    QLabel *label_2 = nullptr;
    QSpinBox *sb_x = nullptr;
    QLabel *label_7 = nullptr;
    QLabel *label_3 = nullptr;
    QSpinBox *sb_y = nullptr;
    QLabel *label_20 = nullptr;
    QLabel *lb_alfa = nullptr;
    QLabel *label_21 = nullptr;
    ORVOSpinBox *sb_alfa = nullptr;  // the turn in degrees, one decimal, 0 ... 360
    QLabel *lb_alfa_2 = nullptr;

    QGroupBox *gbScheibe = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QLabel *label_4 = nullptr;
    QLabel *label_5 = nullptr;
    ORVOSpinBox *sb_kx = nullptr;
    QRadioButton *rb_xFest = nullptr;
    QRadioButton *rb_xFrei = nullptr;
    QRadioButton *rb_xFeder = nullptr;
    QLabel *label_8 = nullptr;
    QLabel *label_6 = nullptr;
    ORVOSpinBox *sb_ky = nullptr;
    QRadioButton *rb_yFest = nullptr;
    QRadioButton *rb_yFrei = nullptr;
    QRadioButton *rb_yFeder = nullptr;
    QLabel *label_10 = nullptr;
    QLabel *label_9 = nullptr;
    ORVOSpinBox *sb_kmz = nullptr;
    QRadioButton *rb_mzFest = nullptr;
    QRadioButton *rb_mzFrei = nullptr;
    QRadioButton *rb_mzFeder = nullptr;

    QGroupBox *gbPlatte = nullptr;
    QGridLayout *gridLayout_3 = nullptr;
    QLabel *label_13 = nullptr;
    QLabel *label_15 = nullptr;
    ORVOSpinBox *sb_kz = nullptr;
    QRadioButton *rb_zFest = nullptr;
    QRadioButton *rb_zFrei = nullptr;
    QRadioButton *rb_zFeder = nullptr;
    QLabel *label_16 = nullptr;
    QLabel *label_19 = nullptr;
    ORVOSpinBox *sb_kmx = nullptr;
    QRadioButton *rb_mxFest = nullptr;
    QRadioButton *rb_mxFrei = nullptr;
    QRadioButton *rb_mxFeder = nullptr;
    QLabel *label_17 = nullptr;
    QLabel *label_18 = nullptr;
    ORVOSpinBox *sb_kmy = nullptr;
    QRadioButton *rb_myFest = nullptr;
    QRadioButton *rb_myFrei = nullptr;
    QRadioButton *rb_myFeder = nullptr;

    QButtonGroup *buttonGroup = nullptr;
    QButtonGroup *buttonGroup_2 = nullptr;
    QButtonGroup *buttonGroup_3 = nullptr;
    QButtonGroup *buttonGroup_4 = nullptr;
    QButtonGroup *buttonGroup_5 = nullptr;
    QButtonGroup *buttonGroup_6 = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};
