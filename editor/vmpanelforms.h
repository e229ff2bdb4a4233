// The forms of the fastener panels of the joint dialog, written in code in the manner of Qt
// Designer's generated classes (setupUi builds the widgets on the panel, retranslateUi sets the
// texts in the form's translation context, window title "Form"):
//   vm_benutzer_nagel, vm_benutzer_sondernagel, vm_benutzer_klammer, vm_benutzer_schraube: the
//     catalogue fasteners with the checkable box "Benutzerdefiniert, alle Angaben in [mm]"
//     (gb_frei, off: its fields disabled) for the user's own dimensions;
//   vm_benutzer_assy, vm_benutzer_spax: the user-defined ASSY and SPAX screws;
//   vm_spax_assy, vm_unterleg: steel and washer of catalogue SPAX/ASSY screws, washer of bolts;
//   vm_nachweise: five result rows (label, bar, label), created by no dialog.
// Every spin box is an ORVOSpinBox showing its minimum until the dialog fills it; fonts Arial
// 10 pt (vm_nachweise none); radio buttons are exclusive among those with the same parent.
#pragma once

class ORVOSpinBox;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class QVBoxLayout;
class QWidget;

class Ui_vm_benutzer_nagel {
public:
    QVBoxLayout *verticalLayout = nullptr;
    QGroupBox *gb_frei = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *label_37 = nullptr;
    ORVOSpinBox *sb_frei_nagel_d = nullptr;
    QLabel *lbl_br_dk_2 = nullptr;
    ORVOSpinBox *sb_frei_nagel_dk = nullptr;
    QLabel *label_42 = nullptr;
    ORVOSpinBox *sb_frei_nagel_l = nullptr;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

class Ui_vm_benutzer_sondernagel {
public:
    QVBoxLayout *verticalLayout = nullptr;
    QGroupBox *gb_frei = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *label_36 = nullptr, *label_41 = nullptr, *lbl_br_dk = nullptr, *label_43 = nullptr;
    ORVOSpinBox *sb_d = nullptr, *sb_l = nullptr, *sb_dk = nullptr, *sb_lef = nullptr;
    QGroupBox *gb_TFKL = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QFrame *frame = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QRadioButton *rb_TFKL1 = nullptr, *rb_TFKL2 = nullptr, *rb_TFKL3 = nullptr;
    QFrame *frame_2 = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QRadioButton *rb_TFKLA = nullptr, *rb_TFKLD = nullptr, *rb_TFKLB = nullptr;
    QRadioButton *rb_TFKLE = nullptr, *rb_TFKLC = nullptr, *rb_TFKLF = nullptr;
    QButtonGroup *buttonGroup = nullptr;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

class Ui_vm_benutzer_klammer {
public:
    QVBoxLayout *verticalLayout = nullptr;
    QGroupBox *gb_frei = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *label_36 = nullptr, *label_41 = nullptr, *lbl_br_dk = nullptr, *label_43 = nullptr;
    ORVOSpinBox *sb_d = nullptr, *sb_l = nullptr, *sb_br = nullptr, *sb_lef = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QLabel *label = nullptr;
    ORVOSpinBox *sb_winkel_faser = nullptr;
    QLabel *label_2 = nullptr;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

class Ui_vm_benutzer_schraube {
public:
    QVBoxLayout *verticalLayout = nullptr;
    QGroupBox *gb_frei = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *label_32 = nullptr, *label_34 = nullptr, *label_38 = nullptr;
    QLabel *label_33 = nullptr, *label_35 = nullptr;
    ORVOSpinBox *sb_frei_schraube_d = nullptr, *sb_frei_schraube_l = nullptr;
    ORVOSpinBox *sb_frei_schraube_lef = nullptr, *sb_frei_schraube_dk = nullptr;
    ORVOSpinBox *sb_frei_schraube_d1 = nullptr;
    QGroupBox *gb_unterlegscheibe = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QLabel *label_40 = nullptr;
    ORVOSpinBox *sb_frei_schraube_du = nullptr;
    QCheckBox *cb_frei_schraube_du_auto = nullptr;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

// The widgets the ASSY and the SPAX screw forms share under the same object names.
class UserScrewFormWidgets {
public:
    QVBoxLayout *verticalLayout = nullptr;
    QGroupBox *gb_assy_benutzer = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QGridLayout *formLeft = nullptr, *formRight = nullptr;
    QLabel *label_14 = nullptr, *label_15 = nullptr, *label_16 = nullptr, *label_17 = nullptr;
    QLineEdit *le_ben_name = nullptr;
    QComboBox *cob_ben_kopf = nullptr, *cob_ben_gewinde = nullptr, *cob_ben_spitze = nullptr;
    QLabel *label_18 = nullptr, *label_20 = nullptr, *label_19 = nullptr, *label_21 = nullptr;
    ORVOSpinBox *sb_ben_d = nullptr, *sb_ben_l = nullptr, *sb_ben_dk = nullptr;
    ORVOSpinBox *sb_ben_d1 = nullptr;
    QWidget *gb_gewinde = nullptr;
    QGridLayout *gridLayout_gewinde = nullptr;
    QLabel *label = nullptr;
    QLabel *lbl_kopf = nullptr, *lbl_lefk = nullptr, *lbl_lefs = nullptr;
    ORVOSpinBox *sb_ben_lef_k = nullptr, *sb_ben_lef_s = nullptr;
    QRadioButton *rb_mat_c_stahl = nullptr, *rb_mat_e_stahl = nullptr;
    QGroupBox *gb_unterleg = nullptr;
    QGridLayout *gridLayout_unterleg = nullptr;
    QLabel *label_26 = nullptr;
    ORVOSpinBox *sb_ben_du = nullptr;
    QCheckBox *cb_ben_du_auto = nullptr;

protected:
    // Builds the box with the name, head, thread and tip column and the d, l, d_Kopf, d_1
    // column, and the thread-length container with its two columns (not yet placed).
    void setupScrewColumns(QWidget *form);
    void retranslateScrewColumns(const char *context);
};

class Ui_vm_benutzer_assy : public UserScrewFormWidgets {
public:
    QLabel *lbl_lefk_2 = nullptr;  // "Spitze"
    QCheckBox *cb_AssyPlus = nullptr;
    QRadioButton *rb_u_gedreht = nullptr, *rb_u_gepresst = nullptr;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

class Ui_vm_benutzer_spax : public UserScrewFormWidgets {
public:
    QLabel *lbl_spitze = nullptr;  // "Spitze"

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

class Ui_vm_spax_assy {
public:
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QRadioButton *rb_Kohlenstoffstahl = nullptr, *rb_rostfrei = nullptr;
    QGroupBox *gb_unterlegscheibe = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *label_40 = nullptr;
    ORVOSpinBox *sb_frei_du = nullptr;
    QCheckBox *cb_frei_du_auto = nullptr;
    QRadioButton *rb_u_gepresst = nullptr, *rb_u_gedreht = nullptr;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

class Ui_vm_unterleg {
public:
    QVBoxLayout *verticalLayout = nullptr;
    QGroupBox *gb_unterlegscheibe = nullptr;
    QGridLayout *gridLayout_6 = nullptr;
    QLabel *label_40 = nullptr;
    ORVOSpinBox *sb_du = nullptr;
    QCheckBox *cb_du_auto = nullptr;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

class Ui_vm_nachweise {
public:
    QVBoxLayout *verticalLayout = nullptr;
    QGroupBox *gb_ergebnisse = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *lbl_ergebnis_1[5] = {};   // lbl_ergebnis_10 ... lbl_ergebnis_14
    QProgressBar *pgbar_ergebnis[5] = {};  // pgbar_ergebnis_0 ... pgbar_ergebnis_4
    QLabel *lbl_ergebnis_2[5] = {};   // lbl_ergebnis_20 ... lbl_ergebnis_24

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

namespace Ui {
class vm_benutzer_nagel : public Ui_vm_benutzer_nagel {};
class vm_benutzer_sondernagel : public Ui_vm_benutzer_sondernagel {};
class vm_benutzer_klammer : public Ui_vm_benutzer_klammer {};
class vm_benutzer_schraube : public Ui_vm_benutzer_schraube {};
class vm_benutzer_assy : public Ui_vm_benutzer_assy {};
class vm_benutzer_spax : public Ui_vm_benutzer_spax {};
class vm_spax_assy : public Ui_vm_spax_assy {};
class vm_unterleg : public Ui_vm_unterleg {};
class vm_nachweise : public Ui_vm_nachweise {};
} // namespace Ui
