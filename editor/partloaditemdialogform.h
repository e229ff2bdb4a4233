// Ui_PartLoadItemDialog: the form of the partial area load dialog "Teilflächenlast", built in
// code. Left column: "Allgemeine Angaben" (name, action, load case), "Ankerpunkt" (x, y),
// "Form" (rectangle, polygon, circle with width and height); right column: "Lastordinaten"
// ("konstant", three rows of point number and qx, qy, qz) and "Eckpunktkoordinaten" (corner
// table with its two add buttons); OK, Cancel, Help below. The form sets no check, enabled or
// visible state and fills no combo or table.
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
class QPushButton;
class QRadioButton;
class QSpacerItem;
class QSpinBox;
class QTableWidget;
class QVBoxLayout;

class Ui_PartLoadItemDialog {
public:
    QVBoxLayout *verticalLayout_7 = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QVBoxLayout *vl_1 = nullptr;
    QGroupBox *groupBox = nullptr;
    QFormLayout *formLayout_3 = nullptr;
    QLabel *label_13 = nullptr;
    QLineEdit *le_name = nullptr;
    QLabel *label_14 = nullptr;
    QComboBox *cob_Einwirkung = nullptr;
    QLabel *label_15 = nullptr;
    QComboBox *cob_Lastfall = nullptr;
    QGroupBox *gb_ankerpunkt = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QGridLayout *gridLayout = nullptr;
    QSpinBox *sb_y0 = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label_3 = nullptr;
    QSpinBox *sb_x0 = nullptr;
    QLabel *lbl_ankerpunkt = nullptr;
    QGroupBox *gb_masse = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QVBoxLayout *verticalLayout_4 = nullptr;
    QRadioButton *rb_form_rechteck = nullptr;
    QRadioButton *rb_form_polygon = nullptr;
    QRadioButton *rb_form_kreis = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QLabel *lbl_breite = nullptr;
    QSpinBox *sb_breite = nullptr;
    QLabel *lbl_breite_e = nullptr;
    QLabel *lbl_hoehe = nullptr;
    QSpinBox *sb_hoehe = nullptr;
    QLabel *lbl_hoehe_e = nullptr;
    QVBoxLayout *vl_2 = nullptr;
    QGroupBox *groupBox_3 = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QCheckBox *cbLoadKonstant = nullptr;
    QGridLayout *gridLayout_3 = nullptr;
    QLabel *lb_Punkt = nullptr;
    QLabel *lb_Last_qx = nullptr;
    QLabel *lb_Last_qy = nullptr;
    QLabel *lb_Last_qz = nullptr;
    ORVOSpinBox *sb_qx1 = nullptr;
    ORVOSpinBox *sb_qy1 = nullptr;
    ORVOSpinBox *sb_qz1 = nullptr;
    ORVOSpinBox *sb_qx2 = nullptr;
    ORVOSpinBox *sb_qy2 = nullptr;
    ORVOSpinBox *sb_qz2 = nullptr;
    ORVOSpinBox *sb_qx3 = nullptr;
    ORVOSpinBox *sb_qy3 = nullptr;
    ORVOSpinBox *sb_qz3 = nullptr;
    QSpinBox *sb_p1 = nullptr;
    QSpinBox *sb_p2 = nullptr;
    QSpinBox *sb_p3 = nullptr;
    QGroupBox *gbKoordinaten = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QTableWidget *twKoordinaten = nullptr;
    QPushButton *pbAddPointPre = nullptr;
    QPushButton *pbAddPointPost = nullptr;
    QSpacerItem *verticalSpacer = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};
