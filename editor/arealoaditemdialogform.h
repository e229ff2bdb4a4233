// Ui_AreaLoadItemDialog: the form of the area load dialog "Flächenlast/Eigengewicht", built in
// code. Group "Allgemeine Angaben" (name, action, load case) and group "Last": unit weight with
// the two directions of the self weight, then the additional area loads in x, y and z; OK,
// Cancel, Help. The form sets no check, enabled or visible state and fills no combo.
#pragma once

class ORVOSpinBox;
class QComboBox;
class QDialog;
class QDialogButtonBox;
class QFormLayout;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpacerItem;
class QVBoxLayout;

class Ui_AreaLoadItemDialog {
public:
    QVBoxLayout *verticalLayout = nullptr;
    QGroupBox *groupBox = nullptr;
    QFormLayout *formLayout = nullptr;
    QLabel *label_13 = nullptr;
    QLineEdit *le_name = nullptr;
    QLabel *label_14 = nullptr;
    QComboBox *cob_Einwirkung = nullptr;
    QLabel *label_15 = nullptr;
    QComboBox *cob_Lastfall = nullptr;
    QGroupBox *groupBox_2 = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *lbAlfa = nullptr;
    QLabel *lb_wichte_e = nullptr;
    QLabel *lb_qy = nullptr;
    ORVOSpinBox *sb_qx = nullptr;
    QLabel *lb_qx = nullptr;
    QLabel *lb_qx_e = nullptr;
    QLabel *lb_qy_e = nullptr;
    QRadioButton *rb_rho_y = nullptr;
    QLabel *lb_qz_e = nullptr;
    QLabel *lb_qz = nullptr;
    QLabel *lb_wichte = nullptr;
    ORVOSpinBox *sb_qz = nullptr;
    ORVOSpinBox *sb_wichte = nullptr;
    ORVOSpinBox *sb_qy = nullptr;
    QRadioButton *rb_rho_z = nullptr;
    QSpacerItem *verticalSpacer = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};
