// Ui_KolpDinDialog: the form of the wall check settings dialog "Nachweiseinstellungen
// Brettsperrholz [*]", built in code. Three flat group boxes above the button box: the
// load-bearing checks ("Tragfähigkeitsnachweise"), the fire check with one table row per panel
// side ("Brandschutz") and the deflection check with the two check-point tables and the limit
// values ("Verformungsnachweis"). Filling, enabling and the table columns belong to the dialog.
#pragma once

#include "editor/formbuild.h"  // switchStyleSheet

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
class QTabWidget;
class QTableWidget;
class QVBoxLayout;
class QWidget;

class Ui_KolpDinDialog {
public:
    QVBoxLayout *verticalLayout_6 = nullptr;
    // Load-bearing checks.
    QGroupBox *gb_Tragfaehigkeit = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QCheckBox *cb_NwNormalVertikal = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QSpacerItem *horizontalSpacer_2 = nullptr;
    QCheckBox *cb_NwNormalKnick = nullptr;
    QCheckBox *cb_NwSchub = nullptr;
    QRadioButton *rb_Schub_BSP_Handbuch = nullptr;
    QRadioButton *rb_Schub_Ziziva = nullptr;
    QCheckBox *cb_NwTorsionSchub = nullptr;
    QWidget *wd_NwTorsionSchub = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QSpinBox *sb_brettAchs = nullptr;
    QCheckBox *cb_eBrett_equal_bBrett = nullptr;
    QLabel *lbNwTSchub1 = nullptr;
    QLabel *lbNwTSchub2 = nullptr;
    QSpinBox *sb_brettBreite = nullptr;
    QSpacerItem *horizontalSpacer_3 = nullptr;
    // Fire check.
    QGroupBox *gb_brnd_nchw = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QHBoxLayout *horizontalLayout_6 = nullptr;
    QLabel *lbBrand = nullptr;
    QSpinBox *sb_brnd_time = nullptr;
    QLabel *lbBrand_2 = nullptr;
    QSpacerItem *horizontalSpacer_4 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QCheckBox *cb_brnd_beta_benutzer = nullptr;
    QLabel *lb_brnd_beta_n_vorgabe = nullptr;
    ORVOSpinBox *sb_brnd_beta_n_vorgabe = nullptr;
    QSpacerItem *horizontalSpacer_5 = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *lbBrand_5 = nullptr;
    QSpinBox *sb_brnd_tf_v = nullptr;
    QSpinBox *sb_brnd_tf_h = nullptr;
    ORVOSpinBox *sb_brnd_k2_h = nullptr;
    QSpinBox *sb_brnd_tch_v = nullptr;
    QFrame *line_4 = nullptr;
    QPushButton *pb_brnd_platte_v = nullptr;
    QCheckBox *cb_brnd_auto_v = nullptr;
    QCheckBox *cb_brnd_tf_free_h = nullptr;
    QLabel *lbBrand_4 = nullptr;
    QFrame *line_5 = nullptr;
    QFrame *line_10 = nullptr;
    QLabel *lbNwVerformung_8 = nullptr;
    QFrame *line_9 = nullptr;
    QLabel *lbBrand_6 = nullptr;
    QLabel *lbNwVerformung_7 = nullptr;
    QCheckBox *cb_brnd_seite_h = nullptr;
    QPushButton *pb_brnd_platte_h = nullptr;
    QCheckBox *cb_brnd_seite_v = nullptr;
    QCheckBox *cb_brnd_protected_v = nullptr;
    QFrame *line_8 = nullptr;
    QLabel *lbBrand_3 = nullptr;
    QSpinBox *sb_brnd_tch_h = nullptr;
    QDoubleSpinBox *sb_brnd_tiefe_v = nullptr;
    QCheckBox *cb_brnd_auto_h = nullptr;
    QFrame *line_11 = nullptr;
    QFrame *line_6 = nullptr;
    QLabel *lbNwVerformung_10 = nullptr;
    QLabel *lbBrand_7 = nullptr;
    ORVOSpinBox *sb_brnd_k2_v = nullptr;
    QCheckBox *cb_brnd_tf_free_v = nullptr;
    QLabel *lbNwVerformung_9 = nullptr;
    QFrame *line_3 = nullptr;
    QFrame *line = nullptr;
    QDoubleSpinBox *sb_brnd_tiefe_h = nullptr;
    // The residual layup of the fire check from the shown charring depths.
    QLabel *lb_brnd_querschnitt = nullptr;
    QCheckBox *cb_brnd_protected_h = nullptr;
    QSpacerItem *horizontalSpacer_6 = nullptr;
    // Deflection check.
    QGroupBox *gb_verf_nchw = nullptr;
    QVBoxLayout *verticalLayout_4 = nullptr;
    QTabWidget *tabWidget = nullptr;
    QWidget *tabPointScheibeVerf = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QTableWidget *twPointScheibeVerf = nullptr;
    QPushButton *pbAddPointScheibe = nullptr;
    QWidget *tabPointPlatteVerf = nullptr;
    QVBoxLayout *verticalLayout_5 = nullptr;
    QTableWidget *twPointPlatteVerf = nullptr;
    QPushButton *pbAddPointPlatte = nullptr;
    QWidget *tabVerfGrenz = nullptr;
    QVBoxLayout *verticalLayout_7 = nullptr;
    QCheckBox *cb_Nachw_Durchb_EC5_standard = nullptr;
    QGridLayout *gridLayout_3 = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QLabel *label = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    QSpinBox *sb_Durchb_EC5_grenz_netfin_n = nullptr;
    QLabel *label_6 = nullptr;
    QHBoxLayout *horizontalLayout_5 = nullptr;
    QLabel *label_3 = nullptr;
    QSpacerItem *horizontalSpacer_7 = nullptr;
    QSpinBox *sb_Durchb_EC5_grenz_inst_n = nullptr;
    QFrame *line_2 = nullptr;
    QSpinBox *sb_Durchb_EC5_grenz_fin_k = nullptr;
    QSpinBox *sb_Durchb_EC5_grenz_netfin_k = nullptr;
    QSpinBox *sb_Durchb_EC5_grenz_fin_n = nullptr;
    QLabel *label_7 = nullptr;
    QSpinBox *sb_Durchb_EC5_grenz_inst_k = nullptr;
    QLabel *label_5 = nullptr;
    QHBoxLayout *horizontalLayout_4 = nullptr;
    QLabel *label_2 = nullptr;
    QSpacerItem *horizontalSpacer_8 = nullptr;
    QSpacerItem *verticalSpacer = nullptr;
    QSpacerItem *horizontalSpacer_9 = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

    // Names the dialog "KolpDinDialog" unless it has a name, sizes it 597 x 816, builds the
    // widgets, sets the texts, connects the button box to accept and reject and makes the
    // first tab current.
    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);

private:
    void setupLoadBearing(QDialog *dialog);
    void setupFire(QDialog *dialog);
    void setupDeflection(QDialog *dialog);
};
