// Ui_LineLoadItemDialog: the form of the line load dialog "Linienlast[*]", built in code. From
// top to bottom: "Allgemeine Angaben" (name, action, load case), "Ausrichtung" (input mode and
// orientation), the switch for the automatic cut, "Knotenkoordinaten" (shared with the line
// support form), "Lastordinaten" (start and end of the x/l, y/m and z ordinates with their
// "konstant" switches, and the load direction), OK, Cancel and Help. The dialog fills the
// combos and every field.
#pragma once

#include "editor/lineinputform.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QLineEdit;

class Ui_LineLoadItemDialog : public LineInputWidgets {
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
    QCheckBox *cbMetaLine = nullptr;
    QGroupBox *groupBox_3 = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    ORVOSpinBox *sb_qlxe = nullptr;
    QLabel *lb_Last_qy = nullptr;
    QCheckBox *cbLoadParallelConstant = nullptr;
    QComboBox *cob_Lasttyp = nullptr;
    QLabel *lbl_Last_a = nullptr;
    QCheckBox *cbLoadSenkrechtConstant = nullptr;
    ORVOSpinBox *sb_qmya = nullptr;
    QLabel *lbl_Last_e = nullptr;
    QLabel *label_4 = nullptr;
    ORVOSpinBox *sb_qlxa = nullptr;
    ORVOSpinBox *sb_qmye = nullptr;
    QLabel *lb_Last_qx = nullptr;
    QLabel *lb_Last_qz = nullptr;
    ORVOSpinBox *sb_qlza = nullptr;
    ORVOSpinBox *sb_qlze = nullptr;
    QCheckBox *cbLoadPlatteConstant = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};
