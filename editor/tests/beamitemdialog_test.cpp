// The beam dialog: opening on the record, materials and grades, end points by coordinates or by
// length and angle, the 90° turn, OK (collision refusal, record, item, tree, list, edge-beam
// flag, detail points), Cancel, the check settings and detail point buttons, help and picture.
#include "detailpointfixture.h"
#include "dialogcatchers.h"
#include "formcheck.h"

#include "editor/beamdindialogs.h"
#include "editor/beamdinforms.h"
#include "editor/beamitemdialog.h"
#include "editor/beamitemdialogform.h"
#include "editor/detailpunktdialogs.h"
#include "editor/orvospinbox.h"
#include "Meba76qt/HolzGueten/holzbrand.h"
#include "orvoextr/stab/stprofil.h"
#include "tqvsbnw/nachweisinput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <cmath>
#include <cstring>

namespace {

// Every scripted answer a test queues is taken by the box it was meant for.
struct BeamDialog : DetailPointFixture {
    void TearDown() override
    {
        EXPECT_EQ(KVTScriptPending(), 0);
        KVTScriptClear();
        DetailPointFixture::TearDown();
    }
};

QStringList comboTexts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

void selectMaterial(Ui_BeamItemDialog &ui, int type)
{
    ui.cob_Mat->setCurrentIndex(ui.cob_Mat->findData(type));
}

// A copy of the record's plain fields (everything the dialog may write).
struct BeamSnapshot {
    double x1, y1, x2, y2, E, b, h;
    int materialType, grade, notRotated, glue, kh, orientation, inputMode;
    QByteArray name, profileName;
    explicit BeamSnapshot(const KOLP_BEAM &r)
        : x1(r.x1), y1(r.y1), x2(r.x2), y2(r.y2), E(r.E), b(r.b), h(r.h),
          materialType(r.materialType), grade(r.grade), notRotated(r.notRotated),
          glue(r.glueLinesInPlane), kh(r.raiseByKh), orientation(r.orientation),
          inputMode(r.inputMode), name(r.name), profileName(r.profileName)
    {
    }
    bool operator==(const BeamSnapshot &o) const
    {
        return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2 && E == o.E && b == o.b &&
               h == o.h && materialType == o.materialType && grade == o.grade &&
               notRotated == o.notRotated && glue == o.glue && kh == o.kh &&
               orientation == o.orientation && inputMode == o.inputMode && name == o.name &&
               profileName == o.profileName;
    }
};

} // namespace

TEST_F(BeamDialog, NewBeamOpensOnItsRecord)
{
    KOLP_BEAM *r = nullptr;
    BeamItem *b = beam(0, 0, 1000, 0, &r);
    BeamItemDialog d(nullptr, b->treeItem);
    Ui_BeamItemDialog &ui = *d.ui;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Stab[*]"));
    EXPECT_EQ(comboTexts(ui.cob_Mat),
              QStringList({"Nadelvollholz", "Laubholz", "Brettschichtholz EC",
                           "Brettschichtholz DIN", "Stahlprofil"}));
    EXPECT_EQ(ui.cob_Mat->itemData(4).toInt(), 12);
    EXPECT_EQ(ui.cob_Mat->currentText(), QStringLiteral("Nadelvollholz"));
    EXPECT_EQ(ui.cob_Guete->currentText(), QStringLiteral("C24 (S10)"));
    EXPECT_EQ(ui.cob_Guete->currentData().toInt(), 5);
    EXPECT_EQ(ui.le_name->text(), QStringLiteral("Stab 1"));
    EXPECT_EQ(ui.le_name->maxLength(), 15);
    EXPECT_EQ(ui.sb_b->value(), 100);
    EXPECT_EQ(ui.sb_h->value(), 200);
    EXPECT_EQ(ui.pb_profilmanager->text(), QStringLiteral("HE100B"));
    EXPECT_TRUE(ui.input.rb_Koor->isChecked());
    EXPECT_TRUE(ui.input.rbLineHorizontal->isChecked());
    EXPECT_TRUE(ui.sb_E->isHidden());
    EXPECT_TRUE(ui.lb_E->isHidden());
    EXPECT_FALSE(ui.pb_profilmanager->isEnabled());
    checkFormRows(d, {{"BeamItemDialog", "BeamItemDialog", nullptr, {}},
                      {"groupBox_5", "QGroupBox", "title", QStringLiteral("Ausrichtung")},
                      {"gb_Koordinaten", "QGroupBox", "title", QStringLiteral("Knotenkoordinaten")},
                      {"groupBox_3", "QGroupBox", "title", QStringLiteral("Material")},
                      {"groupBox_4", "QGroupBox", "title", QStringLiteral("Querschnitt")},
                      {"label_7", "QLabel", "text", QStringLiteral("Ende")},
                      {"sb_l", "QSpinBox", "minimum", -99999},
                      {"sb_l", "QSpinBox", "maximum", 99999},
                      {"sb_alfa", "ORVOSpinBox", "maximum", 360.0},
                      {"sb_E", "QSpinBox", "maximum", 99999999},
                      {"sb_b", "QSpinBox", "minimum", 10},
                      {"cb_dreh90", "QCheckBox", "text",
                       QStringLiteral("Querschnitt um 90° drehen")},
                      {"cb_kh", "QCheckBox", "text",
                       QStringLiteral("fm,k und ft0,k mit dem Beiwert kh erhöhen")},
                      {"lbl_h", "QLabel", "text", QStringLiteral("Höhe[mm] (in der Ebene)")},
                      {"pbDetailPkt", "QPushButton", "toolTip",
                       QStringLiteral("Detailnachweispunkte")}});
    saveDialogPicture(d, "beamitemdialog.png");
}

// Each material selects its grade list; steel enables the profile and shows the turn, glulam
// the glue-joint option.
TEST_F(BeamDialog, MaterialChoosesGradesAndFields)
{
    BeamItem *b = beam(0, 0, 1000, 0);
    BeamItemDialog d(nullptr, b->treeItem);
    Ui_BeamItemDialog &ui = *d.ui;
    struct Case {
        int type;
        const char *grade;
        int count;
        bool glue;
    };
    for (const Case &c : {Case{1, "D18", 8, false}, Case{2, "GL20h", 14, true},
                          Case{3, "GL24h (BS11)", 8, true}, Case{0, "C24 (S10)", 12, false},
                          Case{12, "S235 (St37)", 2, false}}) {
        selectMaterial(ui, c.type);
        EXPECT_EQ(ui.cob_Guete->currentText(), QString::fromLatin1(c.grade)) << c.type;
        EXPECT_EQ(ui.cob_Guete->count(), c.count) << c.type;
        EXPECT_EQ(ui.cb_BSH_Klebefungen_in_scheibenrichtung->isVisibleTo(&d), c.glue) << c.type;
        const bool steel = c.type == 12;
        EXPECT_EQ(ui.sb_b->isEnabled(), !steel);
        EXPECT_EQ(ui.sb_h->isEnabled(), !steel);
        EXPECT_EQ(ui.cb_kh->isEnabled(), !steel);
        EXPECT_EQ(ui.pb_profilmanager->isEnabled(), steel);
        EXPECT_EQ(ui.cb_dreh90->isVisibleTo(&d), steel);
    }
    EXPECT_EQ(comboTexts(ui.cob_Guete), QStringList({"S235 (St37)", "S355 (St52)"}));
    EXPECT_EQ(ui.cob_Guete->itemData(0).toInt(), 5);
    EXPECT_EQ(ui.cob_Guete->itemData(1).toInt(), 7);
}

// A grade the list does not hold selects none and is stored as 0; a material the dialog does
// not offer selects none and is stored as 0; the hidden modulus passes through.
TEST_F(BeamDialog, UnknownGradeAndMaterialStoreZero)
{
    KOLP_BEAM *r = nullptr;
    BeamItem *b = beam(0, 0, 1000, 0, &r);
    r->grade = 40;
    r->E = 11600.7;
    {
        BeamItemDialog d(nullptr, b->treeItem);
        EXPECT_EQ(d.ui->cob_Guete->currentIndex(), -1);
        d.accept();
        ASSERT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(r->grade, 0);
    EXPECT_EQ(r->materialType, 0);
    EXPECT_EQ(r->E, 11600.0);

    r->materialType = 7;
    r->grade = 3;
    BeamItemDialog d(nullptr, b->treeItem);
    EXPECT_EQ(d.ui->cob_Mat->currentIndex(), -1);
    EXPECT_EQ(d.ui->cob_Guete->currentText(), QStringLiteral("C20"));
    EXPECT_TRUE(d.ui->sb_b->isEnabled());
    d.accept();
    EXPECT_EQ(r->materialType, 0);
    EXPECT_EQ(r->grade, 3);
}

TEST_F(BeamDialog, CoordinatesGiveLengthAndAngle)
{
    BeamItem *b = beam(0, 0, 1000, 0);
    BeamItemDialog d(nullptr, b->treeItem);
    LineInputWidgets &in = d.ui->input;
    // Horizontal: the end's y follows the start and is locked; length |dx| also leftwards,
    // where the line runs at 180 degrees.
    in.sb_ya->setValue(200);
    EXPECT_EQ(in.sb_ye->value(), 200);
    EXPECT_FALSE(in.sb_ye->isEnabled());
    EXPECT_EQ(in.sb_alfa->value(), 0.0);
    in.sb_xe->setValue(-500);
    EXPECT_EQ(in.sb_l->value(), 500);
    EXPECT_EQ(in.sb_alfa->value(), 180.0);
    EXPECT_FALSE(in.sb_l->isEnabled());

    in.rbLineFree->setChecked(true);
    struct Case {
        int xe, ye, length;
        double angle;
    };
    in.sb_xa->setValue(0);
    in.sb_ya->setValue(0);
    for (const Case &c : {Case{100, 100, 141, 45.0}, Case{100, -100, 141, 315.0},
                          Case{-100, 0, 100, 180.0}, Case{0, 250, 250, 90.0}}) {
        in.sb_xe->setValue(c.xe);
        in.sb_ye->setValue(c.ye);
        EXPECT_EQ(in.sb_l->value(), c.length) << c.xe << "," << c.ye;
        EXPECT_NEAR(in.sb_alfa->value(), c.angle, 1e-4) << c.xe << "," << c.ye;
    }
    // (0, 0)-(100, 100) switched to length and angle keeps its end; recomputed from the length
    // shown it would be 141 x (cos 45°, sin 45°) = (99.70, 99.70), truncated (99, 99). The end
    // follows the start moved; a changed angle takes the length shown: 141 x (cos 90°, sin 90°).
    in.sb_xe->setValue(100);
    in.sb_ye->setValue(100);
    in.rb_l_alfa->setChecked(true);
    EXPECT_EQ(in.sb_xe->value(), 100);
    EXPECT_EQ(in.sb_ye->value(), 100);
    EXPECT_FALSE(in.sb_xe->isEnabled());
    EXPECT_TRUE(in.sb_alfa->isEnabled());
    in.sb_xa->setValue(10);
    EXPECT_EQ(in.sb_xe->value(), 110);
    EXPECT_EQ(in.sb_ye->value(), 100);
    in.sb_alfa->setValue(90.0);
    EXPECT_EQ(in.sb_xe->value(), 10);
    EXPECT_EQ(in.sb_ye->value(), 141);
}

TEST_F(BeamDialog, LengthAndAngleGiveTheEnd)
{
    KOLP_BEAM *r = nullptr;
    BeamItem *b = beam(100, -300, 100, 200, &r);
    r->inputMode = 1;
    BeamItemDialog d(nullptr, b->treeItem);
    LineInputWidgets &in = d.ui->input;
    ASSERT_TRUE(in.rb_l_alfa->isChecked());
    ASSERT_TRUE(in.rbLineVertikal->isChecked());
    EXPECT_EQ(in.sb_l->value(), 500);
    EXPECT_FALSE(in.sb_alfa->isEnabled());
    in.sb_l->setValue(800);
    EXPECT_EQ(in.sb_alfa->value(), 90.0);
    EXPECT_EQ(in.sb_xe->value(), 100);
    EXPECT_EQ(in.sb_ye->value(), 500);  // ya + L
    // Oblique, 60°: end = start + 800 (cos 60°, sin 60°) = (100 + 400, -300 + 692.82), each
    // truncated.
    in.rbLineFree->setChecked(true);
    in.sb_alfa->setValue(60.0);
    EXPECT_EQ(in.sb_xe->value(), 500);
    EXPECT_EQ(in.sb_ye->value(), 392);
    d.accept();
    EXPECT_EQ(QLineF(r->x1, r->y1, r->x2, r->y2), QLineF(100, -300, 500, 392));
    EXPECT_EQ(r->orientation, 2);
    EXPECT_EQ(r->inputMode, 1);
}

// A beam of 12000 mm shows its length and keeps its end in length and angle input; turned to the
// left (180 degrees, horizontal) its end lies 12000 mm left of the start.
TEST_F(BeamDialog, LongBeamKeepsItsLength)
{
    BeamItem *b = beam(-6000, 0, 6000, 0);
    BeamItemDialog d(nullptr, b->treeItem);
    LineInputWidgets &in = d.ui->input;
    EXPECT_EQ(in.sb_l->value(), 12000);
    in.rb_l_alfa->setChecked(true);
    EXPECT_EQ(in.sb_xe->value(), 6000);
    in.rbLineFree->setChecked(true);
    in.sb_alfa->setValue(180.0);
    in.rbLineHorizontal->setChecked(true);
    EXPECT_EQ(in.sb_alfa->value(), 180.0);
    EXPECT_EQ(in.sb_xe->value(), -18000);
    EXPECT_EQ(in.sb_ye->value(), 0);
    EXPECT_FALSE(in.endBeyondFields());
}

// The turn exchanges the shown sizes; a steel profile's b and h are stored exchanged.
TEST_F(BeamDialog, TurnExchangesWidthAndHeight)
{
    KOLP_BEAM *r = nullptr;
    BeamItem *b = beam(0, 0, 1000, 0, &r);
    std::strcpy(r->profileName, "IPE200");  // h 20 cm, b 10 cm
    BeamItemDialog d(nullptr, b->treeItem);
    Ui_BeamItemDialog &ui = *d.ui;
    selectMaterial(ui, 12);
    ui.cob_Guete->setCurrentIndex(1);
    ui.sb_b->setValue(120);
    ui.sb_h->setValue(340);
    ui.cb_dreh90->setChecked(true);
    EXPECT_EQ(ui.sb_b->value(), 340);
    EXPECT_EQ(ui.sb_h->value(), 120);
    d.accept();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(r->materialType, 12);
    EXPECT_EQ(r->grade, 7);
    EXPECT_EQ(r->notRotated, 0);
    EXPECT_EQ(r->b, 200.0);
    EXPECT_EQ(r->h, 100.0);
    EXPECT_EQ(r->profile.values[STEEL_PROFILE_IY], Find_Steel_Profile("IPE200")->values[STEEL_PROFILE_IY]);

    BeamItemDialog again(nullptr, b->treeItem);
    EXPECT_TRUE(again.ui->cb_dreh90->isChecked());
    again.ui->cb_dreh90->setChecked(false);
    again.accept();
    EXPECT_EQ(r->notRotated, 1);
    EXPECT_EQ(r->b, 100.0);
    EXPECT_EQ(r->h, 200.0);
}

// A stored profile the catalogue does not hold: OK is refused with a message, nothing changes.
TEST_F(BeamDialog, UnknownProfileRefusesOk)
{
    KOLP_BEAM *r = nullptr;
    BeamItem *b = beam(0, 0, 1000, 0, &r);
    r->materialType = 12;
    r->grade = 5;
    std::strcpy(r->profileName, "HEM999");
    const BeamSnapshot before(*r);
    BeamItemDialog d(nullptr, b->treeItem);
    d.ui->le_name->setText(QStringLiteral("neu"));
    MessageCatcher msg;
    msg.arm();
    d.accept();
    EXPECT_EQ(msg.shown, 1);
    EXPECT_EQ(msg.text, QStringLiteral("Das Profil HEM999 ist im Profilkatalog nicht vorhanden."));
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_TRUE(BeamSnapshot(*r) == before);
}

// A beam into an opening: the critical collision box, the dialog stays open, the record stays;
// Cancel afterwards leaves the record as it was (the opening wrote nothing, not even the
// orientation the end points give).
TEST_F(BeamDialog, CollisionIsRefusedAndCancelKeepsTheRecord)
{
    opening(1000, -200, 400, 400);
    KOLP_BEAM *r = nullptr;
    BeamItem *b = beam(0, 500, 2000, 500, &r);
    r->orientation = 2;  // disagrees with the end points
    BeamItemDialog d(nullptr, b->treeItem);
    EXPECT_TRUE(d.ui->input.rbLineHorizontal->isChecked());
    EXPECT_EQ(r->orientation, 2);
    const BeamSnapshot before(*r);
    d.ui->input.sb_ya->setValue(0);
    d.ui->le_name->setText(QStringLiteral("neu"));
    selectMaterial(*d.ui, 2);
    QString text;
    int icon = -1;
    kvt::scriptAction([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        text = box ? box->text() : QString();
        icon = box ? int(box->icon()) : -1;
        return int(QMessageBox::Ok);
    });
    d.accept();
    EXPECT_EQ(text, QStringLiteral("Kollision mit Element: Öffnung 1 vom Typ: Öffnung"));
    EXPECT_EQ(icon, int(QMessageBox::Critical));
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_TRUE(BeamSnapshot(*r) == before);
    EXPECT_EQ(b->pos(), QPointF(0, 500));
    d.reject();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_TRUE(BeamSnapshot(*r) == before);
    EXPECT_EQ(b->name, QStringLiteral("Stab 1"));
}

TEST_F(BeamDialog, OkUpdatesRecordItemTreeListAndDetailPoints)
{
    setEditorHost(&host);
    meba95_data.inputOriginX = 1000;
    meba95_data.inputOriginY = 500;
    KOLP_BEAM *r = nullptr;
    BeamItem *b = beam(-1500, 0, 1500, 0, &r, 3);
    ASSERT_EQ(b->edgeBeam, 1);
    QListWidget list;
    auto *entry = new QListWidgetItem(QStringLiteral("alt"), &list);
    b->treeItem->setData(pointerVariant(entry), ListEntryRole);
    beamPoint(b, 500);
    QPointer<DetailPointBeamItem> beyond = beamPoint(b, 2500);
    const int pointRows = beamPoints->rowCount();

    BeamItemDialog d(nullptr, b->treeItem);
    Ui_BeamItemDialog &ui = *d.ui;
    EXPECT_EQ(ui.input.sb_xa->value(), -2500);
    EXPECT_EQ(ui.input.sb_ya->value(), -500);
    ui.input.sb_xe->setValue(-500);  // model x 500: 2000 long
    ui.le_name->setText(QStringLiteral("Träger"));
    selectMaterial(ui, 2);
    ui.cob_Guete->setCurrentIndex(2);
    ui.cb_BSH_Klebefungen_in_scheibenrichtung->setChecked(true);
    ui.cb_kh->setChecked(true);
    ui.sb_b->setValue(160);
    ui.sb_h->setValue(480);
    r->ownerOpening = -99;  // the opening gave the beam up meanwhile
    d.accept();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(QLineF(r->x1, r->y1, r->x2, r->y2), QLineF(-1500, 0, 500, 0));
    EXPECT_DOUBLE_EQ(b->x1(), -1500);
    EXPECT_DOUBLE_EQ(b->x2(), 500);
    EXPECT_STREQ(r->name, "Tr\x84ger");
    EXPECT_EQ(b->name, QStringLiteral("Träger"));
    EXPECT_EQ(b->toolTip(), QStringLiteral("Träger"));
    EXPECT_EQ(b->treeItem->text(), QStringLiteral("Träger"));
    EXPECT_EQ(entry->text(), QStringLiteral("Träger"));
    EXPECT_EQ(r->materialType, 2);
    EXPECT_EQ(r->grade, 2);
    EXPECT_EQ(r->glueLinesInPlane, 1);
    EXPECT_EQ(r->raiseByKh, 1);
    EXPECT_EQ(r->b, 160.0);
    EXPECT_EQ(r->h, 480.0);
    EXPECT_EQ(r->notRotated, 1);
    EXPECT_EQ(b->edgeBeam, 0);
    // The point at 2500 lies beyond the new end: record, item and tree row are gone.
    ASSERT_EQ(r->detailPoints.size(), 1);
    ASSERT_EQ(b->detailItems.size(), 1);
    EXPECT_TRUE(beyond.isNull());
    EXPECT_EQ(beamPoints->rowCount(), pointRows - 1);
    EXPECT_EQ(b->detailItems[0]->dataRecord(), r->detailPoints[0]);
    EXPECT_EQ(b->detailItems[0]->pos(), QPointF(-1000, 0));
    b->treeItem->setData(QVariant(), ListEntryRole);
}

// k_h of EN 1995-1-1: the option reaches the member check. Solid softwood 3.2(3):
// k_h = min((150/h)^0.2, 1.3) for h < 150; glulam 3.3(3): min((600/h)^0.1, 1.1).
TEST_F(BeamDialog, KhOptionRaisesTheStrengthsByEn1995)
{
    KOLP_BEAM *r = nullptr;
    BeamItem *b = beam(0, 0, 1000, 0, &r);
    {
        BeamItemDialog d(nullptr, b->treeItem);
        d.ui->sb_b->setValue(100);
        d.ui->sb_h->setValue(120);
        d.ui->cb_kh->setChecked(true);
        d.accept();
    }
    ASSERT_EQ(r->raiseByKh, 1);
    BeamNachweisInput in;
    r->fillNachweisInput(&in, false);
    EXPECT_NEAR(in.khy, 1.045640, 1e-6);  // (150/120)^0.2 = e^(0.2 ln 1.25)
    EXPECT_NEAR(in.khz, 1.084472, 1e-6);  // (150/100)^0.2
    EXPECT_NEAR(in.kht, 1.045640, 1e-6);  // larger side 120
    EXPECT_NEAR(in.fmk / in.fmk2, 1.045640 / 1.084472, 1e-6);

    {
        BeamItemDialog d(nullptr, b->treeItem);
        d.ui->cb_kh->setChecked(false);
        d.accept();
    }
    r->fillNachweisInput(&in, false);
    EXPECT_EQ(in.khy, 1.0);
    EXPECT_EQ(in.khz, 1.0);

    {
        BeamItemDialog d(nullptr, b->treeItem);
        selectMaterial(*d.ui, 2);
        d.ui->sb_b->setValue(100);
        d.ui->sb_h->setValue(400);
        d.ui->cb_kh->setChecked(true);
        d.accept();
    }
    r->fillNachweisInput(&in, false);
    EXPECT_NEAR(in.kht, 1.041380, 1e-6);  // (600/400)^0.1
    EXPECT_NEAR(in.khy, 1.1, 1e-12);      // (600/100)^0.1 = 1.196 capped at 1.1
}

// The check settings work on a copy: accepted it goes into the record at once, rejected the
// record keeps its block. Timber opens BeamDinDialog with beta_n of the stored material; the
// steel entry opens BeamStDinDialog.
TEST_F(BeamDialog, CheckSettingsOnACopy)
{
    KOLP_BEAM *r = nullptr;
    BeamItem *b = beam(0, 0, 1000, 0, &r);
    r->materialType = 2;
    r->grade = 1;
    BeamItemDialog d(nullptr, b->treeItem);
    double shownBeta = -1;
    kvt::scriptAction([&](QWidget *w) {
        auto *din = qobject_cast<BeamDinDialog *>(w);
        if (!din)
            return int(QDialog::Rejected);
        shownBeta = din->ui->sb_brnd_beta_n_vorgabe->value();
        din->ui->cb_brnd_seite_mp->setChecked(false);
        din->ui->gb_brnd_nchw->setChecked(true);
        din->accept();
        return int(QDialog::Accepted);
    });
    d.DinEinstellungen();
    EXPECT_NEAR(shownBeta, charringRateBetaN(2, 1), 1e-12);
    EXPECT_NEAR(shownBeta, 0.7, 1e-12);  // glulam, EN 1995-1-2 Table 3.1
    EXPECT_EQ(r->checkSettings.fireSides[0].exposed, 0);
    EXPECT_EQ(r->checkSettings.fireCheck, 1);

    kvt::scriptAction([](QWidget *w) {
        auto *din = qobject_cast<BeamDinDialog *>(w);
        if (din)
            din->ui->cb_brnd_seite_mp->setChecked(true);
        return int(QDialog::Rejected);
    });
    d.DinEinstellungen();
    EXPECT_EQ(r->checkSettings.fireSides[0].exposed, 0);

    selectMaterial(*d.ui, 12);
    bool steelDialog = false;
    kvt::scriptAction([&](QWidget *w) {
        auto *st = qobject_cast<BeamStDinDialog *>(w);
        steelDialog = st != nullptr;
        if (st) {
            st->ui->cb_plastisch->setChecked(true);
            st->accept();
        }
        return int(QDialog::Accepted);
    });
    d.DinEinstellungen();
    EXPECT_TRUE(steelDialog);
    EXPECT_EQ(r->checkSettings.plastic, 1);
    // Cancel of the beam dialog keeps the accepted settings.
    d.reject();
    EXPECT_EQ(r->checkSettings.plastic, 1);
}

// The fire settings preview the material the beam dialog shows, not the one stored: a new beam
// (C24, 0.8 mm/min) switched to GL24h with its dialog still open shows beta_n 0.7 mm/min
// (EN 1995-1-2, Table 3.1, glulam) and on the unprotected side +m at 30 min d_ef = 0.7 x 30 +
// 7 = 28.0 mm, what the check takes after OK (not 0.8 and 0.8 x 30 + 7 = 31.0 mm).
TEST_F(BeamDialog, FireSettingsTakeTheMaterialShownNow)
{
    const int savedTime = meba95_data.wall.brndTime;
    meba95_data.wall.brndTime = 30;
    KOLP_BEAM *r = nullptr;
    BeamItem *b = beam(0, 0, 1000, 0, &r);
    EXPECT_NEAR(charringRateBetaN(r->materialType, r->grade), 0.8, 1e-12);
    BeamItemDialog d(nullptr, b->treeItem);
    selectMaterial(*d.ui, 2);
    d.ui->cob_Guete->setCurrentIndex(d.ui->cob_Guete->findText(QStringLiteral("GL24h")));
    ASSERT_GE(d.ui->cob_Guete->currentIndex(), 0);
    double shownBeta = -1, shownDepth = -1;
    kvt::scriptAction([&](QWidget *w) {
        auto *din = qobject_cast<BeamDinDialog *>(w);
        if (din) {
            shownBeta = din->ui->sb_brnd_beta_n_vorgabe->value();
            shownDepth = din->ui->sb_brnd_tiefe_mp->value();
        }
        return int(QDialog::Rejected);
    });
    d.DinEinstellungen();
    EXPECT_NEAR(shownBeta, 0.7, 1e-12);
    EXPECT_NEAR(shownDepth, 28.0, 1e-9);
    d.accept();
    EXPECT_EQ(r->materialType, 2);
    EXPECT_NEAR(charringRateBetaN(r->materialType, r->grade), shownBeta, 1e-12);
    meba95_data.wall.brndTime = savedTime;
}

TEST_F(BeamDialog, DetailPointButtonOpensTheBeamTable)
{
    KOLP_BEAM *r = nullptr;
    BeamItem *b = beam(0, 0, 300, 400, &r);
    BeamItemDialog d(nullptr, b->treeItem);
    DetailPunktDialog *shown = nullptr;
    double length = 0;
    int mode = -1;
    kvt::scriptAction([&](QWidget *w) {
        shown = qobject_cast<DetailPunktDialog *>(w);
        if (shown) {
            length = shown->beamLength;
            mode = shown->mode;
        }
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(d.EditDetailPtsDialog(), QDialog::Rejected);
    ASSERT_TRUE(shown);
    EXPECT_EQ(mode, 1);
    EXPECT_DOUBLE_EQ(length, 500.0);
}

TEST_F(BeamDialog, HelpShowsTheBeamTopic)
{
    BeamItem *b = beam(0, 0, 1000, 0);
    BeamItemDialog d(nullptr, b->treeItem);
    EXPECT_FALSE(helpShows(d.ui->buttonBox, QDialogButtonBox::Ok, "stab"));
    EXPECT_TRUE(helpShows(d.ui->buttonBox, QDialogButtonBox::Help, "stab"));
    EXPECT_EQ(d.result(), 0);
}
