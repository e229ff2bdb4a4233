// Ui_FugeItemDialog: the form of the joint dialog "Fuge[*]" (720 x 663, icon ":/but_fuge.png"),
// built in code. Three tabs over the button box (OK, Cancel, Help):
//   "Position/Berechnung" (tab): name, orientation and input mode ("Ausrichtung"), end points
//     with length and angle ("Knotenkoordinaten", both from lineinputform.h), the automatic
//     clipping option and "Berechnung" with "Fuge bemessen" and the in-plane and plate springs
//     (per spring the modes "auto", "gelenkig", "starr", "frei" and the value);
//   "Stoßtyp" (tab_1): connection type, principle sketch, splice board material, direction and
//     grade, and the geometry (spacings, rows, edge distance, board width and thickness);
//   "Verbindungsmittel" (tab_2): on the left the fastener tree, diameter, length and grade (the
//     dialog adds the fastener panels below); on the right the options, the arrangement and the
//     result boxes (capacities in green, the error in red).
#pragma once

#include "editor/lineinputform.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QTabWidget;
class QTreeWidget;
class QWidget;

// One spring of the joint: its label, the four mode buttons in their group and the value.
struct FugeSpringRow {
    QLabel *label = nullptr;
    QRadioButton *automatic = nullptr, *hinged = nullptr, *rigid = nullptr, *free = nullptr;
    QButtonGroup *group = nullptr;
    ORVOSpinBox *value = nullptr;

    // The mode (FugeSpringMode) of the checked button, `unchecked` when none is checked.
    int mode(int unchecked) const;
    // The button of the mode checked (any other mode: "frei").
    void setMode(int mode) const;
};

class Ui_FugeItemDialog {
public:
    QVBoxLayout *verticalLayout_15 = nullptr;
    QTabWidget *tabWidget = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    // Tab "Position/Berechnung".
    QWidget *tab = nullptr;
    QGroupBox *groupBox = nullptr;
    QLabel *label_11 = nullptr;
    QLineEdit *le_name = nullptr;
    // groupBox_4 "Ausrichtung" (buttonGroup_2 orientation, buttonGroup_3 input mode) and
    // groupBox_2 "Knotenkoordinaten" (label_7 "Ende").
    LineInputWidgets input;
    QGroupBox *&groupBox_4 = input.groupBox_4;
    QGroupBox *&groupBox_2 = input.groupBox_2;
    QRadioButton *&rbLineHorizontal = input.rbLineHorizontal;
    QRadioButton *&rbLineVertikal = input.rbLineVertikal;
    QRadioButton *&rbLineFree = input.rbLineFree;
    QRadioButton *&rb_Koor = input.rb_Koor;
    QRadioButton *&rb_l_alfa = input.rb_l_alfa;
    QSpinBox *&sb_xa = input.sb_xa;
    QSpinBox *&sb_ya = input.sb_ya;
    QSpinBox *&sb_xe = input.sb_xe;
    QSpinBox *&sb_ye = input.sb_ye;
    QSpinBox *&sb_l = input.sb_l;
    ORVOSpinBox *&sb_alfa = input.sb_alfa;
    QCheckBox *cbMetaLine = nullptr;
    QGroupBox *groupBox_7 = nullptr;
    QCheckBox *cb_Bemessung = nullptr;
    QGroupBox *gb_Feder_Scheibe = nullptr;
    // Below the in-plane springs of a designed joint whose c_m,n is "starr": what that means
    // for the moment about the normal at the joint's ends, and the connection's own stiffness.
    QLabel *lb_Feder_cmn_starr = nullptr;
    QGroupBox *gb_Feder_Platte = nullptr;
    FugeSpringRow cpl, cpm, cmn, cpn, cml, cmm;
    // The value boxes under their form names; the mode buttons are rb_Feder_<spring>_auto,
    // _gelenk, _starr, _frei of the rows.
    ORVOSpinBox *&sb_Feder_cpl = cpl.value;
    ORVOSpinBox *&sb_Feder_cpm = cpm.value;
    ORVOSpinBox *&sb_Feder_cmn = cmn.value;
    ORVOSpinBox *&sb_Feder_cpn = cpn.value;
    ORVOSpinBox *&sb_Feder_cml = cml.value;
    ORVOSpinBox *&sb_Feder_cmm = cmm.value;

    // Tab "Stoßtyp".
    QWidget *tab_1 = nullptr;
    QGroupBox *groupBox_3 = nullptr;
    QRadioButton *rbDeckOben = nullptr, *rbDeckUnten = nullptr, *rbDeckBeidseitg = nullptr;
    QRadioButton *rbVollgewinde = nullptr, *rbSLOT = nullptr;
    QRadioButton *rbX_FIX_C45 = nullptr, *rbX_FIX_C90 = nullptr;
    QGroupBox *groupBox_6 = nullptr;
    QLabel *lb_pic_fugentyp = nullptr;
    QGroupBox *gbDeckbrett = nullptr;
    QRadioButton *rbDeckSperrholz = nullptr, *rbDeckNH = nullptr, *rbDeckOSB = nullptr;
    QRadioButton *rbDeckStahl = nullptr, *rbDeckAlu = nullptr;
    QWidget *wdDeckbrettAusrichtung = nullptr;
    QRadioButton *rb_deckbrett_para = nullptr, *rb_deckbrett_senk = nullptr;
    QComboBox *cobDecklageGuete = nullptr;
    QLabel *lbl_deck_kmod_hinweis = nullptr;  // notice: the board has no k_mod in the service class
    QGroupBox *groupBox_5 = nullptr;
    QLabel *lb_N_3 = nullptr;
    QSpinBox *sb_Vm_a1 = nullptr;
    QCheckBox *cb_Vm_a1 = nullptr;
    QComboBox *cob_reihig = nullptr;
    QLabel *lb_Vm_a2 = nullptr;
    QSpinBox *sb_Vm_a2 = nullptr;
    QCheckBox *cb_Vm_a2 = nullptr;
    QLabel *lb_N_4 = nullptr;
    QSpinBox *sb_VM_rand = nullptr;
    QCheckBox *cb_Vm_rand = nullptr;
    QLabel *lb_deck_b = nullptr;
    QSpinBox *sb_deck_b = nullptr;
    QCheckBox *cbDeckbrett_min = nullptr;
    QLabel *lb_deck_t = nullptr;
    ORVOSpinBox *sb_deck_t = nullptr;
    QLabel *lb_tgap = nullptr;
    QSpinBox *sb_tgap = nullptr;
    QLabel *lb_bin = nullptr;
    QSpinBox *sb_bin = nullptr;

    // Tab "Verbindungsmittel".
    QWidget *tab_2 = nullptr;
    QGroupBox *gb_Verbindungsmittel = nullptr;
    QVBoxLayout *vl_vm_sp1 = nullptr;
    QTreeWidget *tree_vm = nullptr;
    QLabel *lbl_vm_d = nullptr, *lbl_vm_l = nullptr, *lbl_vm_guete = nullptr;
    QComboBox *cob_vm_d = nullptr, *cob_vm_l = nullptr, *cob_vm_guete = nullptr;
    QLabel *lbl_katalog_fehlt = nullptr;  // notice: the family's catalogue file is missing
    QLabel *lbl_fuk = nullptr;
    ORVOSpinBox *sb_frei_fuk = nullptr;
    QLabel *lbl_sd_guete = nullptr;
    QComboBox *cob_sd_guete = nullptr;
    QVBoxLayout *verticalLayout_10 = nullptr;
    QGroupBox *gb_vm_options = nullptr;
    QCheckBox *cb_vorgebohrt = nullptr, *cb_vorgebohrt_12_8_1_8 = nullptr;
    QLabel *lbl_vorgebohrt_hinweis = nullptr;  // notice: the dialog ticked "vorgebohrt" itself
    QButtonGroup *buttonGroup = nullptr;
    QCheckBox *cb_mindestdicke_t = nullptr, *cb_geharzt = nullptr;
    QCheckBox *cb_fichte_tanne_kiefer = nullptr, *cb_douglasie = nullptr;
    QCheckBox *cb_passbolzen = nullptr, *cb_gewindestange = nullptr;
    QGroupBox *gbAnordnung = nullptr;
    QRadioButton *rbVmBeidseitig = nullptr, *rbVmWechselseitig = nullptr;
    QGroupBox *vm_erg_widerstand = nullptr;
    QLabel *lb_FxRk0 = nullptr, *lb_FyRk0 = nullptr, *lb_FaxRkZug10 = nullptr;
    QLabel *lb_FvRk_2 = nullptr, *lb_FaxRkZug20 = nullptr, *lb_FaxRkDruck10 = nullptr;
    QLabel *lb_FheadRk0 = nullptr;
    QLabel *lb_FxRk = nullptr, *lb_FyRk = nullptr, *lb_Faxk_t1 = nullptr, *lb_FvRk = nullptr;
    QLabel *lb_Faxk_t2 = nullptr, *lb_Faxk_c = nullptr, *lb_FheadRk = nullptr;
    QLabel *lb_message = nullptr;
    QGroupBox *vm_erg_fehler = nullptr;
    QLabel *lb_fehler_2 = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};

namespace Ui {
class FugeItemDialog : public Ui_FugeItemDialog {};
} // namespace Ui
