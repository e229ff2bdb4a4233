// The check settings dialogs of a beam: the timber dialog's form, enabling, effective charring
// depths (EN 1995-1-2, 3.4.2 and 3.4.3, checked by hand), the charring rate field, the board
// dialog of a face and the round trip of the settings block; the steel dialog's six flags.
#include "dialogcatchers.h"
#include "formcheck.h"

#include "editor/beamdindialogs.h"
#include "editor/beamdinforms.h"
#include "editor/brandschutzplattedialog.h"
#include "editor/brandschutzplattedialogform.h"
#include "editor/formbuild.h"
#include "editor/orvospinbox.h"
#include "model/kolpdata.h"
#include "model/kolpverbindung.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <QTest>

#include <gtest/gtest.h>

namespace {

struct BeamDinTest : ::testing::Test {
    int savedTime = 0;
    void SetUp() override
    {
        savedTime = meba95_data.wall.brndTime;
        meba95_data.wall.brndTime = 30;
    }
    void TearDown() override
    {
        meba95_data.wall.brndTime = savedTime;
        EXPECT_EQ(KVTScriptPending(), 0);  // every scripted answer found its box
        KVTScriptClear();
    }
};

// The depth field of face side (0 +m, 1 -m, 2 +n, 3 -n).
QDoubleSpinBox *depth(BeamDinDialog &d, int side)
{
    QDoubleSpinBox *const f[4] = {d.ui->sb_brnd_tiefe_mp, d.ui->sb_brnd_tiefe_mm,
                                  d.ui->sb_brnd_tiefe_np, d.ui->sb_brnd_tiefe_nm};
    return f[side];
}

} // namespace

TEST_F(BeamDinTest, FormShowsTheFireGroupOnly)
{
    KOLP_NW_SETTINGS s;
    BeamDinDialog d(nullptr, &s, 0.8);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Nachweiseinstellungen Stab [*]"));
    Ui_BeamDinDialog &ui = *d.ui;
    for (QWidget *w : {static_cast<QWidget *>(ui.gb_Tragfaehigkeit),
                       static_cast<QWidget *>(ui.cb_NwKnickBrnd_n),
                       static_cast<QWidget *>(ui.cb_NwKnickBrnd_m),
                       static_cast<QWidget *>(ui.cb_NwKnickBrnd_bdk),
                       static_cast<QWidget *>(ui.lb_brand)})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_FALSE(ui.gb_brnd_nchw->isHidden());
    EXPECT_FALSE(ui.sb_brnd_time->isEnabled());
    EXPECT_EQ(ui.sb_brnd_time->value(), 30);
    EXPECT_EQ(ui.gb_Tragfaehigkeit->title(), QStringLiteral("Tragfähigkeitsnachweise"));
    EXPECT_TRUE(ui.lbNwVerformung_7->text().contains(QStringLiteral("Brandbean-")));
    EXPECT_TRUE(ui.lb_brand->text().contains(QStringLiteral("&quot;Tragfähigkeitsnachweise&quot;")));
    checkFormRows(d, {{"BeamDinDialog", "BeamDinDialog", nullptr, {}},
                      {"cb_brnd_seite_mp", "QCheckBox", "text", QStringLiteral("Seite +m")},
                      {"cb_brnd_seite_mm", "QCheckBox", "text", QStringLiteral("Seite -m")},
                      {"cb_brnd_seite_np", "QCheckBox", "text", QStringLiteral("Seite +n")},
                      {"cb_brnd_seite_nm", "QCheckBox", "text", QStringLiteral("Seite -n")},
                      {"cb_brnd_auto_nm", "QCheckBox", "styleSheet",
                       QString::fromLatin1(switchStyleSheet)},
                      {"sb_brnd_k2_np", "ORVOSpinBox", "decimals", 3},
                      {"sb_brnd_tiefe_np", "ORVOSpinBox", "maximum", 9999.0},
                      {"sb_lef_n", "QSpinBox", "maximum", 99999},
                      {"sb_brnd_beta_n_vorgabe", "ORVOSpinBox", "suffix",
                       QStringLiteral("  mm/min")},
                      {"pb_brnd_platte_nm", "QPushButton", "text", QString()},
                      {"line_11", "QFrame", nullptr, {}},
                      {"gb_NwBDK", "QGroupBox", "title", QStringLiteral("Biegedrillknicken")}});
    // The faces' rule, as the check input applies it: +m and -m across the depth h.
    EXPECT_EQ(ui.lb_brnd_seiten->text(),
              QStringLiteral("Der Abbrand der Seiten +m, -m mindert die Höhe h, der Seiten +n, -n "
                             "die Breite b des Querschnitts."));
    EXPECT_TRUE(ui.cb_brnd_seite_mp->toolTip().contains(QStringLiteral("höhe h")));
    EXPECT_TRUE(ui.cb_brnd_seite_nm->toolTip().contains(QStringLiteral("breite b")));
    s.fireCheck = 1;
    s.fireSides[1].exposed = 0;
    s.fireSides[2].boarded = 1;
    s.fireSides[2].tF = 20;
    BeamDinDialog shown(nullptr, &s, 0.8);
    saveDialogPicture(shown, "beamdindialog.png");
}

// A face not exposed has everything disabled and keeps its depth; an exposed face enables by
// protection and t_f switch.
TEST_F(BeamDinTest, FaceFieldsFollowTheirSwitches)
{
    KOLP_NW_SETTINGS s;
    s.fireCheck = 1;
    s.fireSides[3].exposed = 0;
    s.fireSides[3].dEf = 12.345;
    s.fireSides[0].boarded = 1;
    s.fireSides[0].separateTf = 0;
    BeamDinDialog d(nullptr, &s, 0.8);
    Ui_BeamDinDialog &ui = *d.ui;
    for (QWidget *w : {static_cast<QWidget *>(ui.cb_brnd_protected_nm),
                       static_cast<QWidget *>(ui.sb_brnd_tch_nm),
                       static_cast<QWidget *>(ui.sb_brnd_tf_nm),
                       static_cast<QWidget *>(ui.cb_brnd_tf_free_nm),
                       static_cast<QWidget *>(ui.sb_brnd_k2_nm),
                       static_cast<QWidget *>(ui.pb_brnd_platte_nm),
                       static_cast<QWidget *>(ui.sb_brnd_tiefe_nm)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_DOUBLE_EQ(ui.sb_brnd_tiefe_nm->value(), 12.345);
    EXPECT_TRUE(ui.sb_brnd_tch_mp->isEnabled());
    EXPECT_TRUE(ui.cb_brnd_tf_free_mp->isEnabled());
    EXPECT_FALSE(ui.sb_brnd_tf_mp->isEnabled());
    EXPECT_FALSE(ui.pb_brnd_platte_mp->isEnabled());
    ui.cb_brnd_tf_free_mp->setChecked(true);
    EXPECT_TRUE(ui.sb_brnd_tf_mp->isEnabled());
    EXPECT_TRUE(ui.sb_brnd_k2_mp->isEnabled());
    EXPECT_TRUE(ui.pb_brnd_platte_mp->isEnabled());
    EXPECT_FALSE(ui.sb_brnd_tch_mm->isEnabled());  // -m exposed, not protected
    // A new beam's depth is computed; the switch opens it for an entered one.
    EXPECT_FALSE(ui.cb_brnd_auto_mm->isChecked());
    EXPECT_FALSE(ui.sb_brnd_tiefe_mm->isEnabled());
    ui.cb_brnd_auto_mm->setChecked(true);
    EXPECT_TRUE(ui.sb_brnd_tiefe_mm->isEnabled());
}

// A side's switch for its own t_f off: t_f = t_ch in the box, the preview and what OK stores,
// as the check run takes it. Glulam 0.7 mm/min at 60 min, sides +n and -n boarded, t_ch 10,
// t_f 60 typed, k2 0.9:
// - own t_f: 0.9 x 0.7 x (60 - 10) = 31.5 mm behind the board until 60 min, d_ef 38.5;
// - switched off, t_f = t_ch = 10: t_a = min(2 x 10, 10 + 25 / 1.4) = 20, d_char = 1.4 x 10 +
//   0.7 x 40 = 42, d_ef 49.0; a 120 mm wide beam keeps 120 - 2 x 49 = 22 mm (not 43).
// A depth entered on a side is shown, kept through every change and stored as entered.
TEST_F(BeamDinTest, SideWithoutItsOwnTfTakesTchAndAnEnteredDepthStays)
{
    meba95_data.wall.brndTime = 60;
    KOLP_NW_SETTINGS s;
    s.fireCheck = 1;
    s.fireSides[0].exposed = s.fireSides[1].exposed = 0;
    for (int k : {2, 3}) {
        KOLP_FIRE_SIDE &f = s.fireSides[k];
        f.boarded = 1;
        f.tCh = 10;
        f.tF = 60;
        f.separateTf = 1;
        f.k2 = 0.9;
    }
    {
        BeamDinDialog d(nullptr, &s, 0.7);
        Ui_BeamDinDialog &ui = *d.ui;
        EXPECT_NEAR(ui.sb_brnd_tiefe_np->value(), 38.5, 1e-9);
        ui.cb_brnd_tf_free_np->setChecked(false);
        ui.cb_brnd_tf_free_nm->setChecked(false);
        EXPECT_FALSE(ui.sb_brnd_tf_np->isEnabled());
        EXPECT_EQ(ui.sb_brnd_tf_np->value(), 10);
        EXPECT_NEAR(ui.sb_brnd_tiefe_np->value(), 49.0, 1e-9);
        EXPECT_NEAR(ui.sb_brnd_tiefe_nm->value(), 49.0, 1e-9);
        // t_ch changed with the switch off: t_f follows.
        ui.sb_brnd_tch_np->setValue(20);
        EXPECT_EQ(ui.sb_brnd_tf_np->value(), 20);
        ui.sb_brnd_tch_np->setValue(10);
        saveDialogPicture(d, "beamdindialog_tf_off.png");
        d.accept();
    }
    for (int k : {2, 3}) {
        EXPECT_EQ(s.fireSides[k].separateTf, 0) << k;
        EXPECT_EQ(s.fireSides[k].tF, 10) << k;
        EXPECT_NEAR(s.fireSides[k].dEf, 49.0, 1e-9) << k;
    }
    double bFi = 0, hFi = 0;
    fireResidualSection(s, 120, 240, &bFi, &hFi);
    EXPECT_NEAR(bFi, 22.0, 1e-9);
    EXPECT_NEAR(hFi, 240.0, 1e-9);

    // Side -n entered 30 mm: it stays through a change of t_ch and of the rate, OK stores it,
    // and the dialog opened again shows it.
    {
        BeamDinDialog d(nullptr, &s, 0.7);
        Ui_BeamDinDialog &ui = *d.ui;
        ui.cb_brnd_auto_nm->setChecked(true);
        ui.sb_brnd_tiefe_nm->setValue(30.0);
        ui.sb_brnd_tch_nm->setValue(20);
        ui.cb_brnd_beta_benutzer->setChecked(true);
        ui.sb_brnd_beta_n_vorgabe->setValue(0.8);
        EXPECT_DOUBLE_EQ(ui.sb_brnd_tiefe_nm->value(), 30.0);
        // The computed side takes the rate in force at once: t_a = min(20, 10 + 25 / 1.6) = 20,
        // 1.6 x 10 + 0.8 x 40 = 48, d_ef 55.0.
        EXPECT_NEAR(ui.sb_brnd_tiefe_np->value(), 55.0, 1e-9);
        d.accept();
    }
    EXPECT_EQ(s.fireSides[3].depthEditable, 1);
    EXPECT_DOUBLE_EQ(s.fireSides[3].dEf, 30.0);
    BeamDinDialog again(nullptr, &s, 0.7);
    EXPECT_DOUBLE_EQ(again.ui->sb_brnd_tiefe_nm->value(), 30.0);
}

// Protecting a side starts with t_f = t_ch, as on the wall: a new beam's side has no t_f of its
// own, and the own t_f 1 min an older file keeps switched on (never entered for a board) goes
// off when the side is ticked "geschuetzt". An own t_f entered below t_ch is named on OK, the box
// shows t_ch and the dialog stays open; OK again stores t_f = t_ch. One not below t_ch stays.
// Glulam 0.7 mm/min at 60 min, t_ch 10, t_f = t_ch: t_a = min(2 x 10, 10 + 25 / 1.4) = 20,
// d_char = 1.4 x 10 + 0.7 x 40 = 42, d_ef 49.0; own t_f 30, k2 0.9: 0.63 x 20 = 12.6 by t_f,
// t_a = 30 + (25 - 12.6) / 1.4 = 38.857, 1.4 x 8.857 = 12.4, 0.7 x 21.143 = 14.8, d_ef 46.8.
TEST_F(BeamDinTest, ProtectedSideStartsWithTfEqualToTch)
{
    meba95_data.wall.brndTime = 60;
    KOLP_NW_SETTINGS s;
    s.fireCheck = 1;
    EXPECT_EQ(s.fireSides[0].separateTf, 0);
    EXPECT_EQ(s.fireSides[0].tF, s.fireSides[0].tCh);
    s.fireSides[1].separateTf = 10;  // an older file's side
    s.fireSides[1].tF = 1;
    {
        BeamDinDialog d(nullptr, &s, 0.7);
        Ui_BeamDinDialog &ui = *d.ui;
        EXPECT_TRUE(ui.cb_brnd_tf_free_mm->isChecked());
        ui.cb_brnd_protected_mp->setChecked(true);
        ui.cb_brnd_protected_mm->setChecked(true);
        for (QCheckBox *own : {ui.cb_brnd_tf_free_mp, ui.cb_brnd_tf_free_mm})
            EXPECT_FALSE(own->isChecked());
        for (QSpinBox *tf : {ui.sb_brnd_tf_mp, ui.sb_brnd_tf_mm})
            EXPECT_EQ(tf->value(), 10);
        EXPECT_NEAR(ui.sb_brnd_tiefe_mp->value(), 49.0, 1e-9);
        EXPECT_NEAR(ui.sb_brnd_tiefe_mm->value(), 49.0, 1e-9);
        // Own t_f 5 on -m, below t_ch: named, the box shows 10, nothing stored yet.
        ui.cb_brnd_tf_free_mm->setChecked(true);
        ui.sb_brnd_tf_mm->setValue(5);
        QString warning;
        kvt::scriptAction([&warning](QWidget *box) {
            warning = kvt::dialogTexts(qobject_cast<QDialog *>(box));
            return 0;
        });
        // Return in the t_f box, as OK.
        d.show();
        ui.sb_brnd_tf_mm->setFocus();
        QTest::keyClick(ui.sb_brnd_tf_mm, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(warning.contains(QStringLiteral("Seite -m: t_f = 5 min liegt unter t_ch = 10 min")))
            << warning.toStdString();
        EXPECT_TRUE(warning.contains(QStringLiteral("es gilt t_f = t_ch = 10 min"))) << warning.toStdString();
        EXPECT_NE(d.result(), int(QDialog::Accepted));
        EXPECT_EQ(s.fireSides[1].boarded, 0);
        EXPECT_EQ(ui.sb_brnd_tf_mm->value(), 10);
        // Own t_f 30 on +m stays through protection off and on.
        ui.cb_brnd_tf_free_mp->setChecked(true);
        ui.sb_brnd_tf_mp->setValue(30);
        ui.cb_brnd_protected_mp->setChecked(false);
        ui.cb_brnd_protected_mp->setChecked(true);
        EXPECT_TRUE(ui.cb_brnd_tf_free_mp->isChecked());
        EXPECT_NEAR(ui.sb_brnd_tiefe_mp->value(), 46.8, 1e-9);
        saveDialogPicture(d, "beamdindialog_protected.png");
        d.accept();
        EXPECT_EQ(d.result(), int(QDialog::Accepted));
    }
    EXPECT_EQ(s.fireSides[0].boarded, 1);
    EXPECT_NE(s.fireSides[0].separateTf, 0);
    EXPECT_EQ(s.fireSides[0].tF, 30);
    EXPECT_EQ(s.fireSides[1].boarded, 1);
    EXPECT_EQ(s.fireSides[1].tF, 10);
    EXPECT_EQ(fireSideFailureTime(s.fireSides[1]), 10);
    EXPECT_NEAR(s.fireSides[0].dEf, 46.8, 1e-9);
    EXPECT_NEAR(s.fireSides[1].dEf, 49.0, 1e-9);
}

// Effective charring depth d_ef = d_char + k0 d0 (EN 1995-1-2, 4.2.2, d0 = 7 mm, k0 = t/20
// below 20 min). Unprotected: d_char = beta_n t (3.4.2). Protected (3.4.3, k3 = 2): k2 beta_n
// from t_ch to t_f, 2 beta_n from t_f to t_a (25 mm charred), beta_n afterwards; with
// t_f <= t_ch charring starts at t_ch = t_f and t_a = min(2 t_f, t_f + 25 / (k3 beta_n)).
TEST_F(BeamDinTest, EffectiveCharringDepthByHand)
{
    KOLP_NW_SETTINGS s;
    s.userCharringRate = 1;
    s.charringRate = 0.65;
    struct Case {
        int t;
        bool boarded;
        int tCh, tF;
        double k2, dEf;
        const char *what;
    };
    const Case cases[] = {
        {30, false, 10, 1, 0.9, 0.65 * 30 + 7, "unprotected, 26.5"},
        {10, false, 10, 1, 0.9, 0.65 * 10 + 7 * 10 / 20.0, "unprotected below 20 min, 10"},
        // t_f = t_ch = 10, t_a = min(20, 10 + 25/1.3) = 20: 1.3 x 10 + 0.65 x 10 = 19.5.
        {30, true, 10, 1, 0.9, 19.5 + 7, "protected defaults"},
        {60, true, 10, 1, 0.9, 13 + 0.65 * 40 + 7, "protected defaults at 60 min"},
        // t_f 20 > t_ch 10, k2 0.9: 0.585 x 10 = 5.85 by t_f; t_a = 20 + (25 - 5.85)/1.3
        // = 34.7308; 1.3 x 14.7308 = 19.15; 0.65 x 25.2692 = 16.425.
        {60, true, 10, 20, 0.9, 5.85 + 19.15 + 16.425 + 7, "protected, own t_f"},
    };
    for (const Case &c : cases) {
        meba95_data.wall.brndTime = c.t;
        s.fireSides[2].boarded = c.boarded ? 1 : 0;
        s.fireSides[2].tCh = c.tCh;
        s.fireSides[2].tF = c.tF;
        s.fireSides[2].separateTf = 1;  // the own t_f, in force where not below t_ch
        s.fireSides[2].k2 = c.k2;
        BeamDinDialog d(nullptr, &s, 0.8);
        EXPECT_NEAR(depth(d, 2)->value(), c.dEf, 1e-3) << c.what;
    }
    // The material's rate when the user's is off: 0.8 x 30 + 7.
    meba95_data.wall.brndTime = 30;
    s.userCharringRate = 0;
    BeamDinDialog d(nullptr, &s, 0.8);
    EXPECT_NEAR(depth(d, 0)->value(), 31.0, 1e-9);
    // With the depth switch off a value in the box is replaced at the next change.
    depth(d, 0)->setValue(5.0);
    d.ui->sb_brnd_k2_mp->setValue(0.5);
    EXPECT_NEAR(depth(d, 0)->value(), 31.0, 1e-9);
}

TEST_F(BeamDinTest, UserRateOffRestoresTheMaterialRate)
{
    KOLP_NW_SETTINGS s;
    s.fireCheck = 1;
    s.charringRate = 0.5;
    BeamDinDialog d(nullptr, &s, 0.7);
    Ui_BeamDinDialog &ui = *d.ui;
    EXPECT_EQ(ui.sb_brnd_beta_n_vorgabe->value(), 0.7);
    EXPECT_FALSE(ui.sb_brnd_beta_n_vorgabe->isEnabled());
    ui.cb_brnd_beta_benutzer->setChecked(true);
    EXPECT_TRUE(ui.sb_brnd_beta_n_vorgabe->isEnabled());
    EXPECT_TRUE(ui.lb_brnd_beta_n_vorgabe->isEnabled());
    ui.sb_brnd_beta_n_vorgabe->setValue(0.55);
    ui.cb_brnd_beta_benutzer->setChecked(false);
    EXPECT_EQ(ui.sb_brnd_beta_n_vorgabe->value(), 0.7);
    EXPECT_FALSE(ui.lb_brnd_beta_n_vorgabe->isEnabled());
}

// The board dialog of a face: accepted, that face's board and k2 change (gypsum type F, 15 mm:
// k2 = 1 - 0.018 x 15 = 0.73) and its depth follows; cancelled, nothing changes.
TEST_F(BeamDinTest, BoardDialogOfAFace)
{
    KOLP_NW_SETTINGS s;
    s.fireCheck = 1;
    for (KOLP_FIRE_SIDE &f : s.fireSides) {
        f.boarded = 1;
        f.tCh = 10;
        f.tF = 20;
        f.separateTf = 1;
    }
    BeamDinDialog d(nullptr, &s, 0.65);
    Ui_BeamDinDialog &ui = *d.ui;
    const double before = ui.sb_brnd_tiefe_np->value();
    kvt::scriptAction([](QWidget *w) {
        auto *board = qobject_cast<BrandSchutzPlatteDialog *>(w);
        if (board) {
            board->ui->rb_GipsPlatte_Typ_F->setChecked(true);
            board->ui->sb_brnd_platte_d->setValue(15.0);
            board->accept();
        }
        return int(QDialog::Accepted);
    });
    ui.pb_brnd_platte_np->click();
    EXPECT_NEAR(ui.sb_brnd_k2_np->value(), 0.73, 1e-9);
    EXPECT_NEAR(s.fireSides[2].k2, 0.73, 1e-9);
    EXPECT_EQ(s.fireSides[2].boardThickness, 15.0);
    EXPECT_EQ(s.fireSides[2].boardKind, 0);
    EXPECT_NE(ui.sb_brnd_tiefe_np->value(), before);
    EXPECT_EQ(ui.sb_brnd_k2_mp->value(), 0.9);

    kvt::scriptAction([](QWidget *w) {
        auto *board = qobject_cast<BrandSchutzPlatteDialog *>(w);
        if (board)
            board->ui->sb_brnd_platte_d->setValue(40.0);
        return int(QDialog::Rejected);
    });
    ui.pb_brnd_platte_mm->click();
    EXPECT_EQ(ui.sb_brnd_k2_mm->value(), 0.9);
    EXPECT_EQ(s.fireSides[1].k2, 0.9);
    EXPECT_EQ(s.fireSides[1].boardThickness, 20.0);
}

// OK writes every widget back; the hidden buckling and fire-buckling settings pass through;
// Cancel writes nothing.
TEST_F(BeamDinTest, SettingsRoundTrip)
{
    KOLP_NW_SETTINGS s;
    s.bucklingN = 0;
    s.userLengthM = 1;
    s.lengthM = 2345.0;
    s.lengthLtb = 4000.0;
    s.fireBucklingM = 1;
    s.setting1 = 7;
    s.plastic = 1;
    s.fireSides[1].exposed = 0;
    s.fireSides[1].dEf = 11.5;
    const KOLP_NW_SETTINGS original = s;
    {
        BeamDinDialog d(nullptr, &s, 0.8);
        d.ui->gb_brnd_nchw->setChecked(true);
        d.ui->sb_brnd_tch_np->setValue(30);  // not protected: stored, not used
        d.reject();
    }
    EXPECT_EQ(s.fireCheck, original.fireCheck);
    EXPECT_EQ(s.fireSides[2].tCh, original.fireSides[2].tCh);

    meba95_data.wall.brndTime = 60;
    BeamDinDialog d(nullptr, &s, 0.8);
    d.ui->gb_brnd_nchw->setChecked(true);
    d.ui->cb_brnd_protected_np->setChecked(true);
    d.ui->sb_brnd_tch_np->setValue(30);
    d.ui->cb_brnd_auto_nm->setChecked(false);
    d.accept();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(s.bucklingN, 0);
    EXPECT_EQ(s.bucklingM, 1);
    EXPECT_EQ(s.userLengthN, 0);
    EXPECT_EQ(s.userLengthM, 1);
    EXPECT_EQ(s.lengthM, 2345.0);
    EXPECT_EQ(s.lengthLtb, 4000.0);
    EXPECT_EQ(s.loadBearing, 1);
    EXPECT_EQ(s.fireBucklingM, 1);
    EXPECT_EQ(s.fireBucklingN, 0);
    EXPECT_EQ(s.setting1, 7);
    EXPECT_EQ(s.plastic, 1);
    EXPECT_EQ(s.fireCheck, 1);
    EXPECT_EQ(s.fireDuration, 60);
    EXPECT_EQ(s.fireSides[2].boarded, 1);
    EXPECT_EQ(s.fireSides[2].tCh, 30);
    EXPECT_EQ(s.fireSides[3].depthEditable, 0);
    EXPECT_EQ(s.fireSides[1].exposed, 0);
    EXPECT_EQ(s.fireSides[1].dEf, 11.5);
    EXPECT_NEAR(s.fireSides[0].dEf, 0.8 * 60 + 7, 1e-9);
    EXPECT_EQ(s.userCharringRate, 0);
    EXPECT_EQ(s.charringRate, 0.8);
}

TEST_F(BeamDinTest, HelpShowsTheBeamTopic)
{
    KOLP_NW_SETTINGS s;
    BeamDinDialog d(nullptr, &s, 0.8);
    EXPECT_TRUE(helpShows(d.ui->buttonBox, QDialogButtonBox::Help, "stab"));
    EXPECT_FALSE(helpShows(d.ui->buttonBox, QDialogButtonBox::Cancel, "stab"));
}

// The six flags of the steel dialog round trip, plastic and elastic together; the rest of a
// block from the timber dialog is untouched.
TEST_F(BeamDinTest, SteelFlagsRoundTrip)
{
    KOLP_NW_SETTINGS s;
    EXPECT_EQ(s.plastic, 0);
    EXPECT_EQ(s.elastic, 1);
    s.lengthN = 3333.0;
    s.userLengthN = 1;
    s.fireCheck = 1;
    s.fireSides[2].k2 = 0.42;
    s.fireSides[3].dEf = 17.5;
    {
        BeamStDinDialog d(nullptr, &s);
        Ui_BeamStDinDialog &ui = *d.ui;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Nachweiseinstellungen Stab [*]"));
        EXPECT_TRUE(ui.gb_Tragfaehigkeit->isChecked());
        EXPECT_FALSE(ui.cb_plastisch->isChecked());
        EXPECT_TRUE(ui.cb_elastisch->isChecked());
        // The design run does not rate c/t: the box stands off and greyed although the
        // record has it ticked, and the dialog says why beside it.
        EXPECT_EQ(s.classification, 1);
        EXPECT_FALSE(ui.cb_klassifizierung->isChecked());
        EXPECT_FALSE(ui.cb_klassifizierung->isEnabled());
        EXPECT_FALSE(ui.lb_klassifizierung->isHidden());
        EXPECT_EQ(ui.lb_klassifizierung->text(),
                  QStringLiteral("Grenzwerte c/t: nicht gef\u00fchrt: die Bemessung weist nur die Spannungen "
                                 "elastisch nach, c/t ist gesondert nachzuweisen"));
        EXPECT_FALSE(ui.cb_knicktEbene->isChecked());
        EXPECT_TRUE(ui.cb_knicktSenkrecht->isChecked());
        checkFormRows(d, {{"cb_plastisch", "QCheckBox", "text",
                           QStringLiteral("plastischer Querschnittsnachweis (EC3-1-1 6.2.1(6)")},
                          {"cb_klassifizierung", "QCheckBox", "text",
                           QStringLiteral("Grenzwerte c/t (EC3-1-1 Tabelle 5.2)")},
                          {"gb_Tragfaehigkeit", "QGroupBox", "title",
                           QStringLiteral("Tragfähigkeitsnachweise")}});
        EXPECT_FALSE(d.ui->buttonBox->button(QDialogButtonBox::Help));
        saveDialogPicture(d, "beamstdindialog.png");
        ui.cb_plastisch->setChecked(true);
        ui.cb_knicktEbene->setChecked(true);
        ui.cb_knicktSenkrecht->setChecked(false);
        // switching the group off and on again leaves the box greyed
        ui.gb_Tragfaehigkeit->setChecked(false);
        ui.gb_Tragfaehigkeit->setChecked(true);
        EXPECT_FALSE(ui.cb_klassifizierung->isEnabled());
        d.accept();
    }
    EXPECT_EQ(s.plastic, 1);
    EXPECT_EQ(s.elastic, 1);
    EXPECT_EQ(s.classification, 1);  // the user's data are not changed by a box he cannot use
    EXPECT_EQ(s.bucklingInPlane, 1);
    EXPECT_EQ(s.bucklingOutOfPlane, 0);
    EXPECT_EQ(s.loadBearing, 1);
    EXPECT_EQ(s.lengthN, 3333.0);
    EXPECT_EQ(s.userLengthN, 1);
    EXPECT_EQ(s.fireCheck, 1);
    EXPECT_EQ(s.fireSides[2].k2, 0.42);
    EXPECT_EQ(s.fireSides[3].dEf, 17.5);

    BeamStDinDialog d(nullptr, &s);
    d.ui->gb_Tragfaehigkeit->setChecked(false);
    EXPECT_FALSE(d.ui->cb_elastisch->isEnabled());
    d.accept();
    EXPECT_EQ(s.loadBearing, 0);
    EXPECT_EQ(s.elastic, 1);
}
