// Ui_KOLPItemDialog: the form of the wall settings dialog, built in code. Left column: the
// calculation mode and the material group (name, service class, product line and type with the
// layer label, the own layup, outer-layer direction, fibre angle); right column: the shape, the
// rectangle's size and the corner table; below them the buttons of the check settings, the
// calculation settings and the detail points, and OK, Cancel, Help. The form selects no button
// and fills no list; the dialog loads the wall.
#pragma once

class ORVOSpinBox;
class QButtonGroup;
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
class QWidget;

class Ui_KOLPItemDialog {
public:
    QVBoxLayout *verticalLayout_6 = nullptr;
    QHBoxLayout *horizontalLayout_5 = nullptr;
    QVBoxLayout *verticalLayout_5 = nullptr;
    QGroupBox *gbCalcMode = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QRadioButton *rbCalcScheibe = nullptr;
    QRadioButton *rbCalcPlatte = nullptr;
    QRadioButton *rbCalcFaltwerk = nullptr;
    QGroupBox *gb_wandtyp = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QLabel *label_11 = nullptr;
    QLineEdit *le_name = nullptr;
    QRadioButton *rb_nkl1 = nullptr;
    QRadioButton *rb_nkl2 = nullptr;
    QWidget *wd_hersteller = nullptr;
    QFormLayout *formLayout_2 = nullptr;
    QLabel *hll_hersteller = nullptr;
    QComboBox *cob_hersteller = nullptr;
    QLabel *hll_hersteller_typ = nullptr;
    QComboBox *cob_hersteller_typ = nullptr;
    QLabel *lb_KOLP_Aufbau = nullptr;
    QLabel *lb_KOLP_Aufbau_2 = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QCheckBox *cb_hersteller_benutzerdef = nullptr;
    QPushButton *pb_hersteller_benutzerdef = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    QRadioButton *rb_decklagen_x = nullptr;
    QRadioButton *rb_decklagen_y = nullptr;
    QGridLayout *gridLayout = nullptr;
    ORVOSpinBox *sb_alfa_faser = nullptr;
    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    QCheckBox *cb_schmal_verleimt = nullptr;
    QSpacerItem *verticalSpacer = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QGroupBox *gb_geometrie = nullptr;
    QHBoxLayout *horizontalLayout_4 = nullptr;
    QRadioButton *rb_form_polygon = nullptr;
    QRadioButton *rb_form_rechteck = nullptr;
    QGroupBox *gb_Rechteck = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QLabel *lbl_breite = nullptr;
    QSpinBox *sb_breite = nullptr;
    QLabel *lbl_hoehe = nullptr;
    QSpinBox *sb_hoehe = nullptr;
    QGroupBox *gbKoordinaten = nullptr;
    QVBoxLayout *verticalLayout_4 = nullptr;
    QTableWidget *twKoordinaten = nullptr;
    QPushButton *pbAddPointPre = nullptr;
    QPushButton *pbAddPointPost = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QPushButton *pbDIN = nullptr;
    QPushButton *pbCalculation = nullptr;
    QPushButton *pbDetailPkt = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    QButtonGroup *buttonGroup_2 = nullptr;
    QButtonGroup *buttonGroup = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};

namespace Ui {
class KOLPItemDialog : public Ui_KOLPItemDialog {};
} // namespace Ui
