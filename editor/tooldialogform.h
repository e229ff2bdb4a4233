// Ui_ToolDialog: the form of the toolbox "Toolbox", built in code: three columns (align, move,
// rotate), each headed by its radio button of the exclusive buttonGroup, over the button box.
#pragma once

class QButtonGroup;
class QDialog;
class QDialogButtonBox;
class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;

class Ui_ToolDialog {
public:
    QRadioButton *rb_align = nullptr;
    QGroupBox *gb_align = nullptr;
    QLabel *lbl_ax = nullptr;
    QSpinBox *sb_ax = nullptr;
    QRadioButton *rb_align_xl = nullptr;
    QRadioButton *rb_align_xr = nullptr;
    QFrame *line = nullptr;
    QLabel *lbl_ay = nullptr;
    QSpinBox *sb_ay = nullptr;
    QRadioButton *rb_align_yo = nullptr;
    QRadioButton *rb_align_yu = nullptr;
    QRadioButton *rb_move = nullptr;
    QGroupBox *gb_move = nullptr;
    QLabel *label = nullptr;
    QSpinBox *sb_dx = nullptr;
    QLabel *label_2 = nullptr;
    QSpinBox *sb_dy = nullptr;
    QRadioButton *rb_rotate = nullptr;
    QGroupBox *gb_rotate = nullptr;
    QLabel *label_5 = nullptr;
    QLabel *label_3 = nullptr;
    QSpinBox *sb_xm = nullptr;
    QLabel *label_4 = nullptr;
    QSpinBox *sb_ym = nullptr;
    QLabel *label_6 = nullptr;
    QSpinBox *sb_alfa = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    QButtonGroup *buttonGroup = nullptr;

    void setupUi(QDialog *dialog);
};
