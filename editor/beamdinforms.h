// The forms of the two check settings dialogs of a beam, built in code:
//   Ui_BeamDinDialog "Nachweiseinstellungen Stab [*]" of a timber beam: the load-bearing group
//     with the three buckling cases (each "Knicklänge = Stablänge" or "Knicklänge vorgeben" with
//     its length), then the fire group: the required duration, the user charring rate and one
//     table row per face of the beam (+m, -m, +n, -n) with exposure, protection, t_ch, t_f,
//     k2 with the board button and the effective charring depth; then OK, Cancel, Help.
//   Ui_BeamStDinDialog "Nachweiseinstellungen Stab [*]" of a steel profile: the cross-section
//     and buckling checks to run; then OK, Cancel.
// Filling and enabling belong to the dialogs (beamdindialogs.h).
#pragma once

class ORVOSpinBox;
class QCheckBox;
class QDialog;
class QDialogButtonBox;
class QDoubleSpinBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpacerItem;
class QSpinBox;
class QVBoxLayout;

class Ui_BeamDinDialog {
public:
    QVBoxLayout *verticalLayout_5 = nullptr;
    QGroupBox *gb_Tragfaehigkeit = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QGroupBox *gb_NwKnick_n = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QRadioButton *rb_lefn = nullptr, *rb_lefn_frei = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QLabel *lb_lef_n = nullptr;
    QSpinBox *sb_lef_n = nullptr;
    QLabel *lb_lef_n_2 = nullptr;
    QGroupBox *gb_NwKnick_m = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QRadioButton *rb_lefm = nullptr, *rb_lefm_frei = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QLabel *lb_lef_m = nullptr;
    QSpinBox *sb_lef_m = nullptr;
    QLabel *lb_lef_m_2 = nullptr;
    QGroupBox *gb_NwBDK = nullptr;
    QVBoxLayout *verticalLayout_4 = nullptr;
    QRadioButton *rb_lef_bdk = nullptr, *rb_lef_bdk_frei = nullptr;
    QHBoxLayout *horizontalLayout_4 = nullptr;
    QLabel *lb_lef_bdk = nullptr;
    QSpinBox *sb_lef_bdk = nullptr;
    QLabel *lb_lef_bdk_2 = nullptr;

    QGroupBox *gb_brnd_nchw = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QHBoxLayout *horizontalLayout_6 = nullptr;
    QLabel *lbBrand = nullptr;
    QSpinBox *sb_brnd_time = nullptr;
    QLabel *lbBrand_2 = nullptr;
    QHBoxLayout *horizontalLayout_5 = nullptr;
    QCheckBox *cb_brnd_beta_benutzer = nullptr;
    QLabel *lb_brnd_beta_n_vorgabe = nullptr;
    ORVOSpinBox *sb_brnd_beta_n_vorgabe = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *lbNwVerformung_7 = nullptr, *lbNwVerformung_8 = nullptr, *lbNwVerformung_9 = nullptr,
           *lbNwVerformung_10 = nullptr;
    QLabel *lbBrand_3 = nullptr, *lbBrand_4 = nullptr, *lbBrand_5 = nullptr, *lbBrand_6 = nullptr,
           *lbBrand_7 = nullptr;
    QFrame *line = nullptr;
    QFrame *line_3 = nullptr, *line_4 = nullptr, *line_5 = nullptr, *line_6 = nullptr;
    QFrame *line_8 = nullptr, *line_9 = nullptr, *line_10 = nullptr, *line_11 = nullptr;
    // Side +m (mp), -m (mm), +n (np), -n (nm).
    QCheckBox *cb_brnd_seite_mp = nullptr, *cb_brnd_seite_mm = nullptr,
              *cb_brnd_seite_np = nullptr, *cb_brnd_seite_nm = nullptr;
    QCheckBox *cb_brnd_protected_mp = nullptr, *cb_brnd_protected_mm = nullptr,
              *cb_brnd_protected_np = nullptr, *cb_brnd_protected_nm = nullptr;
    QSpinBox *sb_brnd_tch_mp = nullptr, *sb_brnd_tch_mm = nullptr, *sb_brnd_tch_np = nullptr,
             *sb_brnd_tch_nm = nullptr;
    QSpinBox *sb_brnd_tf_mp = nullptr, *sb_brnd_tf_mm = nullptr, *sb_brnd_tf_np = nullptr,
             *sb_brnd_tf_nm = nullptr;
    QCheckBox *cb_brnd_tf_free_mp = nullptr, *cb_brnd_tf_free_mm = nullptr,
              *cb_brnd_tf_free_np = nullptr, *cb_brnd_tf_free_nm = nullptr;
    ORVOSpinBox *sb_brnd_k2_mp = nullptr, *sb_brnd_k2_mm = nullptr, *sb_brnd_k2_np = nullptr,
                *sb_brnd_k2_nm = nullptr;
    QPushButton *pb_brnd_platte_mp = nullptr, *pb_brnd_platte_mm = nullptr,
                *pb_brnd_platte_np = nullptr, *pb_brnd_platte_nm = nullptr;
    QDoubleSpinBox *sb_brnd_tiefe_mp = nullptr, *sb_brnd_tiefe_mm = nullptr,
                   *sb_brnd_tiefe_np = nullptr, *sb_brnd_tiefe_nm = nullptr;
    QCheckBox *cb_brnd_auto_mp = nullptr, *cb_brnd_auto_mm = nullptr, *cb_brnd_auto_np = nullptr,
              *cb_brnd_auto_nm = nullptr;
    QCheckBox *cb_NwKnickBrnd_n = nullptr, *cb_NwKnickBrnd_m = nullptr,
              *cb_NwKnickBrnd_bdk = nullptr;
    QLabel *lb_brand = nullptr;
    QLabel *lb_brnd_seiten = nullptr;  // which dimension each side's charring reduces
    QDialogButtonBox *buttonBox = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);

private:
    void setupBuckling(QDialog *dialog);
    void setupFire(QDialog *dialog);
};

class Ui_BeamStDinDialog {
public:
    QVBoxLayout *verticalLayout_2 = nullptr;
    QGroupBox *gb_Tragfaehigkeit = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QCheckBox *cb_plastisch = nullptr;
    QLabel *label = nullptr;
    QCheckBox *cb_elastisch = nullptr;
    QCheckBox *cb_klassifizierung = nullptr;
    QLabel *lb_klassifizierung = nullptr;  // why the c/t limits are not rated, where they are not
    QCheckBox *cb_knicktEbene = nullptr;
    QCheckBox *cb_knicktSenkrecht = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};
