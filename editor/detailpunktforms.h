// The forms of the detail point dialogs, built in code:
//   - Ui_DetailPunktDialog "Detailnachweispunkte": the table of points (its columns are set by
//     the dialog), the button "Punkt anfügen" and OK, Cancel, Help;
//   - Ui_DetailPunktSingleDialog "Detailnachweispunkt": x, y, the check level "Umfang" and
//     "Fixpunkt" of one point, then OK and Cancel.
#pragma once

class QCheckBox;
class QComboBox;
class QDialog;
class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QSpinBox;
class QTableWidget;
class QVBoxLayout;

class Ui_DetailPunktDialog {
public:
    QVBoxLayout *verticalLayout = nullptr;
    QTableWidget *twDtlPoints = nullptr;
    // Where a beam's point is checked: at the net node nearest to it unless it is a fixed point
    // (the dialog fills it for a beam, hides it for the wall area).
    QLabel *lbNode = nullptr;
    QPushButton *pbAddPoint = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    void setupUi(QDialog *dialog);
};

class Ui_DetailPunktSingleDialog {
public:
    QVBoxLayout *verticalLayout = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label_3 = nullptr;
    QSpinBox *sb_x = nullptr;
    QSpinBox *sb_y = nullptr;
    QComboBox *cob_umfang = nullptr;
    QCheckBox *cb_isFixPoint = nullptr;
    QSpacerItem *verticalSpacer = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    void setupUi(QDialog *dialog);
};
