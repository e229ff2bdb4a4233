// Ui_SingleLoadItemDialog: the form of the single load dialog "Einzellast[*]", built in code.
// Groups "Allgemeine Angaben" (name, action, load case), "Knotenkoordinaten" (x, y),
// "Lastordinaten Scheibe" (forces x, y and moment Mz, or force and angle; the hole-bearing
// force with its hole diameter) and "Lastordinaten Platte" (Fz, Mx, My), then OK, Cancel, Help.
// The form sets no check, enabled or visible state and fills no combo.
#pragma once

class ORVOSpinBox;
class QCheckBox;
class QComboBox;
class QDialog;
class QDialogButtonBox;
class QFormLayout;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;

class Ui_SingleLoadItemDialog {
public:
    QVBoxLayout *verticalLayout_4 = nullptr;
    QGroupBox *groupBox = nullptr;
    QFormLayout *formLayout = nullptr;
    QLabel *label_13 = nullptr;
    QLineEdit *le_name = nullptr;
    QLabel *label_14 = nullptr;
    QComboBox *cob_Einwirkung = nullptr;
    QLabel *label_15 = nullptr;
    QComboBox *cob_Lastfall = nullptr;
    QGroupBox *groupBox_2 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *label_2 = nullptr;
    QSpinBox *sb_x = nullptr;
    QLabel *label_4 = nullptr;
    QLabel *label_3 = nullptr;
    QSpinBox *sb_y = nullptr;
    QLabel *label_5 = nullptr;
    QGroupBox *gbScheibe = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QRadioButton *rb_Load_xy = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *lb_Fx = nullptr;
    ORVOSpinBox *sb_fx = nullptr;
    QLabel *lb_Efx = nullptr;
    QLabel *lb_Fy = nullptr;
    ORVOSpinBox *sb_fy = nullptr;
    QLabel *lb_Efy = nullptr;
    QLabel *lb_Mz = nullptr;
    ORVOSpinBox *sb_mz = nullptr;
    QLabel *lb_EMz = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QRadioButton *rb_Load_alfa = nullptr;
    QGridLayout *gridLayout_3 = nullptr;
    QLabel *lb_Fxy_2 = nullptr;
    QLabel *lb_Fxy = nullptr;
    ORVOSpinBox *sb_fxy = nullptr;
    ORVOSpinBox *sb_Fxy_alfa = nullptr;
    QLabel *lb_Fxy_alfa_2 = nullptr;
    QLabel *lb_Fxy_alfa = nullptr;
    QCheckBox *cb_screwhole = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QLabel *lb_screwhole_d = nullptr;
    ORVOSpinBox *sb_screwhole_d = nullptr;
    QLabel *lb_screwhole_d_2 = nullptr;
    QGroupBox *gbPlatte = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QLabel *lb_Fz = nullptr;
    QLabel *lb_EMy = nullptr;
    QLabel *lb_EMx = nullptr;
    ORVOSpinBox *sb_my = nullptr;
    QLabel *lb_Efz = nullptr;
    ORVOSpinBox *sb_fz = nullptr;
    ORVOSpinBox *sb_mx = nullptr;
    QLabel *lb_My = nullptr;
    QLabel *lb_Mx = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};
