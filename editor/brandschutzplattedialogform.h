// Ui_BrandSchutzPlatteDialog: the form of the fire-protection board dialog "Brandschutzplatte",
// built in code. The two board kinds (exclusive radio buttons), the board thickness and the
// label of the insulation factor k2; choosing, filling and computing belong to the dialog.
#pragma once

class ORVOSpinBox;
class QDialog;
class QDialogButtonBox;
class QHBoxLayout;
class QLabel;
class QRadioButton;
class QSpacerItem;
class QVBoxLayout;

class Ui_BrandSchutzPlatteDialog {
public:
    QVBoxLayout *verticalLayout = nullptr;
    QRadioButton *rb_GipsPlatte_Typ_F = nullptr;
    QRadioButton *rb_Steinwolle_D20 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *label = nullptr;
    ORVOSpinBox *sb_brnd_platte_d = nullptr;
    QLabel *lb_k2a = nullptr;
    QLabel *lb_k2 = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    // Names the dialog "BrandSchutzPlatteDialog" unless it has a name, sizes it 428 x 124,
    // builds the widgets, sets the texts and connects the button box to accept and reject.
    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};
