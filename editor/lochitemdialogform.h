// Ui_LochItemDialog: the form of the opening dialog "Öffnung [*]", built in code. It creates,
// lays out and labels the widgets with their object names, ranges and German texts: six flat
// groups side by side (general, anchor point, size, circle segment, polygon corners, edge beams)
// above the button box. The dialog fills, shows, hides and relabels them.
#pragma once

class QCheckBox;
class QDialog;
class QDialogButtonBox;
class QFormLayout;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpacerItem;
class QSpinBox;
class QTableWidget;
class QVBoxLayout;

class Ui_LochItemDialog {
public:
    QVBoxLayout *verticalLayout_3 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QGroupBox *gb_geometrie = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QLabel *label_13 = nullptr;
    QLineEdit *le_name = nullptr;
    QRadioButton *rb_form_rechteck = nullptr;
    QRadioButton *rb_form_polygon = nullptr;
    QRadioButton *rb_form_kreis = nullptr;
    QRadioButton *rb_form_kreisSeg = nullptr;
    QSpacerItem *verticalSpacer = nullptr;
    QLabel *label_4 = nullptr;
    QSpacerItem *verticalSpacer_2 = nullptr;
    QGroupBox *gb_ankerpunkt = nullptr;
    QFormLayout *formLayout_2 = nullptr;
    QLabel *lbl_ankerpunkt = nullptr;
    QLabel *lbl_breite_3 = nullptr;
    QSpinBox *sb_x0 = nullptr;
    QLabel *lbl_hoehe_2 = nullptr;
    QSpinBox *sb_y0 = nullptr;
    QSpacerItem *verticalSpacer_3 = nullptr;
    QGroupBox *gb_masse = nullptr;
    QFormLayout *formLayout = nullptr;
    QLabel *lbl_breite = nullptr;
    QSpinBox *sb_breite = nullptr;
    QLabel *lbl_hoehe = nullptr;
    QSpinBox *sb_hoehe = nullptr;
    QGroupBox *gb_segment = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QSpinBox *sb_seg_xa = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *label = nullptr;
    QSpinBox *sb_seg_ya = nullptr;
    QLabel *label_7 = nullptr;
    QSpacerItem *verticalSpacer_4 = nullptr;
    QSpinBox *sb_seg_ye = nullptr;
    QSpinBox *sb_seg_xe = nullptr;
    QSpinBox *sb_seg_h2 = nullptr;
    QLabel *label_2 = nullptr;
    QSpinBox *sb_seg_h1 = nullptr;
    QPushButton *pbSwap = nullptr;
    QCheckBox *cbSeg1 = nullptr;
    QCheckBox *cbSeg2 = nullptr;
    QGroupBox *gbKoordinaten = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QTableWidget *twKoordinaten = nullptr;
    QPushButton *pbAddPointPre = nullptr;
    QPushButton *pbAddPointPost = nullptr;
    QGroupBox *gb_beam = nullptr;
    QGridLayout *gridLayout = nullptr;
    QCheckBox *cb_beamTop = nullptr;
    QPushButton *pb_beamTop = nullptr;
    QCheckBox *cb_beamBottom = nullptr;
    QPushButton *pb_beamBottom = nullptr;
    QCheckBox *cb_beamLeft = nullptr;
    QPushButton *pb_beamLeft = nullptr;
    QCheckBox *cb_beamRight = nullptr;
    QPushButton *pb_beamRight = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    // Builds the form on the dialog and connects the button box's accepted() to the dialog's
    // accept() and rejected() to reject().
    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};
