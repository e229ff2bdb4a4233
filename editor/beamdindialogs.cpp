// The check settings dialogs of a beam.
#include "editor/beamdindialogs.h"

#include "editor/beamdinforms.h"
#include "editor/brandschutzplattedialog.h"
#include "editor/elementitemdialog.h"
#include "editor/formbuild.h"
#include "editor/orvospinbox.h"
#include "Meba76qt/HolzGueten/holzbrand.h"
#include "model/kolpdata.h"
#include "model/kolpverbindung.h"
#include "platform/orvowin/helpview.h"
#include "platform/orvowin/script.h"
#include "platform/text/dostext.h"
#include "tqvsbnw/resultindex.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringList>

namespace {

// The widgets of one face of the beam in the fire table.
struct FaceWidgets {
    // face() fills this struct by position. Several neighbours share a type, so swapping two of
    // them would still compile and would quietly exchange, say, t_ch and t_f.
    QCheckBox *exposed;
    QCheckBox *boarded;
    QSpinBox *tCh;
    QSpinBox *tF;
    QCheckBox *separateTf;
    ORVOSpinBox *k2;
    QPushButton *board;
    QDoubleSpinBox *dEf;
    QCheckBox *depthEditable;
};

// Face 0 +m, 1 -m, 2 +n, 3 -n: the order of KOLP_NW_SETTINGS::fireSides.
FaceWidgets face(const Ui_BeamDinDialog *ui, int side)
{
    // The suffixes mp, mm, np and nm of the widget names stand for the same four faces.
    switch (side) {
    case 0:
        return {ui->cb_brnd_seite_mp, ui->cb_brnd_protected_mp, ui->sb_brnd_tch_mp,
                ui->sb_brnd_tf_mp,    ui->cb_brnd_tf_free_mp,   ui->sb_brnd_k2_mp,
                ui->pb_brnd_platte_mp, ui->sb_brnd_tiefe_mp,   ui->cb_brnd_auto_mp};
    case 1:
        return {ui->cb_brnd_seite_mm, ui->cb_brnd_protected_mm, ui->sb_brnd_tch_mm,
                ui->sb_brnd_tf_mm,    ui->cb_brnd_tf_free_mm,   ui->sb_brnd_k2_mm,
                ui->pb_brnd_platte_mm, ui->sb_brnd_tiefe_mm,   ui->cb_brnd_auto_mm};
    case 2:
        return {ui->cb_brnd_seite_np, ui->cb_brnd_protected_np, ui->sb_brnd_tch_np,
                ui->sb_brnd_tf_np,    ui->cb_brnd_tf_free_np,   ui->sb_brnd_k2_np,
                ui->pb_brnd_platte_np, ui->sb_brnd_tiefe_np,   ui->cb_brnd_auto_np};
    // Takes face 3 and would also take any other number; callers stay within 0 to 3.
    default:
        return {ui->cb_brnd_seite_nm, ui->cb_brnd_protected_nm, ui->sb_brnd_tch_nm,
                ui->sb_brnd_tf_nm,    ui->cb_brnd_tf_free_nm,   ui->sb_brnd_k2_nm,
                ui->pb_brnd_platte_nm, ui->sb_brnd_tiefe_nm,   ui->cb_brnd_auto_nm};
    }
}

// The side as the face's widgets set it, on the stored side (board kind and thickness, which
// only the board dialog changes). A switch for the own t_f left on keeps its stored value (a
// new beam's settings hold 10), so that an OK without a change leaves the input unchanged.
KOLP_FIRE_SIDE sideOfWidgets(const FaceWidgets &f, KOLP_FIRE_SIDE r)
{
    // r is a copy, so the stored side does not change. setActivitys() can therefore use this
    // function for a trial calculation, and accept() assigns the result.
    r.exposed = f.exposed->isChecked() ? 1 : 0;
    r.boarded = f.boarded->isChecked() ? 1 : 0;
    r.tCh = f.tCh->value();
    r.tF = f.tF->value();
    // A stored 10 stays 10 while the box is ticked, a stored 0 becomes 1, and an unticked box
    // gives 0.
    r.separateTf = f.separateTf->isChecked() ? (r.separateTf != 0 ? r.separateTf : 1) : 0;
    r.k2 = f.k2->value();
    r.dEf = f.dEf->value();
    r.depthEditable = f.depthEditable->isChecked() ? 1 : 0;
    return r;
}

// One buckling case: its group, the two radio buttons, the length and its labels, and the
// fields of the settings.
struct BucklingCase {
    // Lets one loop handle all three cases when loading, enabling and storing.
    QGroupBox *group;
    QRadioButton *byMember, *given;
    QSpinBox *length;
    QLabel *label, *unit;
    // These point into the settings record itself: writing through them changes the record at
    // once, so only accept() does so.
    int *checked, *userLength;
    double *value;
};

void bucklingCases(const Ui_BeamDinDialog *ui, KOLP_NW_SETTINGS *s, BucklingCase out[3])
{
    // The order is buckling n, buckling m, lateral torsional buckling. The array is rebuilt by
    // each caller and holds no state of its own.
    out[0] = {ui->gb_NwKnick_n, ui->rb_lefn,    ui->rb_lefn_frei, ui->sb_lef_n,   ui->lb_lef_n,
              ui->lb_lef_n_2,   &s->bucklingN,  &s->userLengthN,  &s->lengthN};
    out[1] = {ui->gb_NwKnick_m, ui->rb_lefm,    ui->rb_lefm_frei, ui->sb_lef_m,   ui->lb_lef_m,
              ui->lb_lef_m_2,   &s->bucklingM,  &s->userLengthM,  &s->lengthM};
    out[2] = {ui->gb_NwBDK,     ui->rb_lef_bdk, ui->rb_lef_bdk_frei, ui->sb_lef_bdk,
              ui->lb_lef_bdk,   ui->lb_lef_bdk_2, &s->lateralTorsional, &s->userLengthLtb,
              &s->lengthLtb};
}

int flag(bool on)
{
    return on ? 1 : 0;
}

} // namespace

int requiredFireDuration()
{
    // The duration comes from the global wall data, so it is the same for each beam.
    return meba95_data.wall.brndTime;
}

// The dialog keeps the pointer s and writes through it, so the record must outlive the dialog.
// beta is the charring rate that applies while the user sets none.
BeamDinDialog::BeamDinDialog(QWidget *parent, KOLP_NW_SETTINGS *s, double beta)
    : QDialog(parent), ui(new Ui_BeamDinDialog), settings(s), betaN(beta)
{
    ui->setupUi(this);
    // The hidden widgets are still filled by fillFromRecord() and read by accept(), so their
    // stored values survive an OK.
    for (QWidget *w : {static_cast<QWidget *>(ui->gb_Tragfaehigkeit),
                       static_cast<QWidget *>(ui->cb_NwKnickBrnd_n),
                       static_cast<QWidget *>(ui->cb_NwKnickBrnd_m),
                       static_cast<QWidget *>(ui->cb_NwKnickBrnd_bdk),
                       static_cast<QWidget *>(ui->lb_brand)})
        w->hide();
    // Shows the wall's duration for information; it cannot be changed here.
    ui->sb_brnd_time->setEnabled(false);
    showCharredDimensions();
    // Filling, enabling and the charring rate come before the connections below, so no slot runs
    // on half-filled widgets. For the same reason the two slots are called by hand here.
    fillFromRecord();
    setActivitys();
    set_beta_n();

    // toggled reports switching off as well as on, so one button of each pair is enough.
    for (QRadioButton *b : {ui->rb_lefn, ui->rb_lefm, ui->rb_lef_bdk})
        connect(b, &QRadioButton::toggled, this, &BeamDinDialog::setActivitys);
    for (int side = 0; side < 4; ++side) {
        // f lives only for this pass of the loop; the lambda below takes a copy of its pointers.
        const FaceWidgets f = face(ui, side);
        for (QCheckBox *c : {f.exposed, f.boarded, f.separateTf, f.depthEditable})
            connect(c, &QCheckBox::toggled, this, &BeamDinDialog::setActivitys);
        for (QSpinBox *b : {f.tCh, f.tF})
            connect(b, QOverload<int>::of(&QSpinBox::valueChanged), this,
                    &BeamDinDialog::setActivitys);
        // k2 enters the computed depth, so a change must refresh the depth shown.
        connect(f.k2, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &BeamDinDialog::setActivitys);
        connect(f.board, &QPushButton::clicked, this, &BeamDinDialog::PlatteEinstellungen);
        // A side just protected starts with t_f = t_ch unless an own t_f not below t_ch stands
        // (an older file's side holds the switch on with t_f 1 min, never entered for a board).
        connect(f.boarded, &QCheckBox::toggled, this, [f](bool on) {
            // Example: with t_ch 20 and an own t_f of 1 the switch goes off, and its toggled
            // signal makes setActivitys() show 20 as t_f. An own t_f of 25 would stay.
            if (on && f.separateTf->isChecked() && f.tF->value() < f.tCh->value())
                f.separateTf->setChecked(false);
        });
    }
    connect(ui->sb_brnd_time, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &BeamDinDialog::setActivitys);
    connect(ui->cb_brnd_beta_benutzer, &QCheckBox::toggled, this, &BeamDinDialog::set_beta_n);
    // The charring rate in force enters the depths shown.
    connect(ui->sb_brnd_beta_n_vorgabe, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &BeamDinDialog::setActivitys);
    // The signal comes for every button of the box; slotHelp() picks out Help.
    connect(ui->buttonBox, &QDialogButtonBox::clicked, this, &BeamDinDialog::slotHelp);
    adjustSize();
}

BeamDinDialog::~BeamDinDialog()
{
    delete ui;
}

void BeamDinDialog::fillFromRecord()
{
    KOLP_NW_SETTINGS &s = *settings;
    ui->gb_Tragfaehigkeit->setChecked(s.loadBearing != 0);
    BucklingCase cases[3];
    bucklingCases(ui, settings, cases);
    for (const BucklingCase &c : cases) {
        // Group tick, choice of length and length value are loaded separately, so a given length
        // stays in its field even while the member's length is chosen.
        c.group->setChecked(*c.checked != 0);
        (*c.userLength != 0 ? c.given : c.byMember)->setChecked(true);
        // The record holds the length as a double while the box takes whole numbers, hence the
        // conversion.
        c.length->setValue(spinBoxInt(*c.value));
    }
    ui->gb_brnd_nchw->setChecked(s.fireCheck != 0);
    // Taken from the wall data, not from the duration stored in s; accept() then writes the
    // displayed value into the record.
    ui->sb_brnd_time->setValue(requiredFireDuration());
    ui->cb_brnd_beta_benutzer->setChecked(s.userCharringRate != 0);
    // Without a user rate, set_beta_n() replaces this value with betaN right after loading.
    ui->sb_brnd_beta_n_vorgabe->setValue(s.charringRate);
    for (int side = 0; side < 4; ++side) {
        const FaceWidgets f = face(ui, side);
        const KOLP_FIRE_SIDE &r = s.fireSides[side];
        f.exposed->setChecked(r.exposed != 0);
        f.boarded->setChecked(r.boarded != 0);
        f.separateTf->setChecked(r.separateTf != 0);
        f.depthEditable->setChecked(r.depthEditable != 0);
        f.tCh->setValue(r.tCh);
        f.tF->setValue(r.tF);
        f.k2->setValue(r.k2);
        // The stored depth lasts only for an entered depth or an unexposed side; for the others
        // setActivitys() puts the computed one in its place.
        f.dEf->setValue(r.dEf);
    }
    ui->cb_NwKnickBrnd_n->setChecked(s.fireBucklingN != 0);
    ui->cb_NwKnickBrnd_m->setChecked(s.fireBucklingM != 0);
    ui->cb_NwKnickBrnd_bdk->setChecked(s.fireBucklingLtb != 0);
}

void BeamDinDialog::showCharredDimensions()
{
    // Each side's name goes into one of the two lists according to fireSideReducesDepth(), so the
    // text and the tool tips follow the same rule.
    QStringList depth, width;
    for (int side = 0; side < 4; ++side) {
        const QString name = QString::fromLatin1(fireSideName(side));
        const bool h = fireSideReducesDepth(side);
        (h ? depth : width) << name;
        face(ui, side).exposed->setToolTip(
            h ? tr("Der Abbrand dieser Seite mindert die Querschnittshöhe h.")
              : tr("Der Abbrand dieser Seite mindert die Querschnittsbreite b."));
    }
    // Both lists are inserted by a single arg() call, %1 taking the height sides and %2 the width
    // sides.
    ui->lb_brnd_seiten->setText(
        tr("Der Abbrand der Seiten %1 mindert die Höhe h, der Seiten %2 die Breite b des "
           "Querschnitts.")
            .arg(depth.join(QStringLiteral(", ")), width.join(QStringLiteral(", "))));
}

double BeamDinDialog::charringRate() const
{
    // The rate in force, read from the widgets so that the depths shown react before OK.
    return ui->cb_brnd_beta_benutzer->isChecked() ? ui->sb_brnd_beta_n_vorgabe->value() : betaN;
}

void BeamDinDialog::setActivitys()
{
    BucklingCase cases[3];
    bucklingCases(ui, settings, cases);
    for (const BucklingCase &c : cases) {
        // The length field and its two labels are usable only for a length the user gives.
        const bool given = c.given->isChecked();
        c.label->setEnabled(given);
        c.length->setEnabled(given);
        c.unit->setEnabled(given);
    }
    const double t = ui->sb_brnd_time->value();
    for (int side = 0; side < 4; ++side) {
        const FaceWidgets f = face(ui, side);
        // The conditions build on one another: an own t_f needs a boarded side, and a boarded side
        // needs an exposed one. Clearing the exposed box disables the rest but leaves the ticks,
        // so they return when it is set again.
        const bool exposed = f.exposed->isChecked();
        const bool boarded = exposed && f.boarded->isChecked();
        const bool ownTf = boarded && f.separateTf->isChecked();
        f.boarded->setEnabled(exposed);
        f.tCh->setEnabled(boarded);
        f.separateTf->setEnabled(boarded);
        f.tF->setEnabled(ownTf);
        f.k2->setEnabled(ownTf);
        f.board->setEnabled(ownTf);
        // An entered depth needs only exposure, not a board.
        f.dEf->setEnabled(exposed && f.depthEditable->isChecked());
        // This setValue() can call the slot again through valueChanged. With t_ch 20 and t_f 10
        // the nested call finds both at 20; setting an equal value sends no signal, so the
        // recursion ends there.
        if (!f.separateTf->isChecked())
            f.tF->setValue(f.tCh->value());  // t_f = t_ch, as the check takes it
    }
    // The depths after the enabling, as the check takes them: an entered depth stays, every
    // other exposed side shows the computed one. A depth field changed here triggers nothing.
    for (int side = 0; side < 4; ++side) {
        const FaceWidgets f = face(ui, side);
        // The side is assembled from the current widgets, so the depth is a preview of the input
        // on the screen. Only board kind and thickness come from the stored record.
        if (f.exposed->isChecked() && !f.depthEditable->isChecked())
            f.dEf->setValue(fireSideCharDepth(sideOfWidgets(f, settings->fireSides[side]),
                                              charringRate(), t));
    }
}

void BeamDinDialog::set_beta_n()
{
    // Switching the user rate off overwrites the typed rate with betaN; switching it on again
    // starts from betaN.
    const bool user = ui->cb_brnd_beta_benutzer->isChecked();
    ui->lb_brnd_beta_n_vorgabe->setEnabled(user);
    ui->sb_brnd_beta_n_vorgabe->setEnabled(user);
    if (!user)
        ui->sb_brnd_beta_n_vorgabe->setValue(betaN);
    // Needed besides the signal from setValue(), which does not come when the box already holds
    // the value or when the user rate is switched on.
    setActivitys();
}

int BeamDinDialog::PlatteEinstellungen()
{
    // The four board buttons share this slot, and sender() tells which one was pressed. Outside
    // such a click no face matches, side reaches 4 and the call returns Rejected.
    int side = 0;
    while (side < 4 && face(ui, side).board != sender())
        ++side;
    if (side == 4)
        return QDialog::Rejected;
    // A reference to the stored side, because board kind and thickness have no widget in this
    // dialog.
    KOLP_FIRE_SIDE &r = settings->fireSides[side];
    auto *d = new BrandSchutzPlatteDialog(this, &r.boardKind, &r.boardThickness, &r.k2);
    // The result is copied into the k2 field only after OK. accept() reads k2 from that field, so
    // without the copy it would write the old value back over the new one.
    const int result = kvt::execModal(d, QDialog::Rejected, "Brandschutzplatte");
    if (result == QDialog::Accepted)
        face(ui, side).k2->setValue(r.k2);
    // The board dialog is a child of this one and would otherwise stay in memory until this dialog
    // is destroyed.
    d->deleteLater();
    return result;
}

void BeamDinDialog::accept()
{
    // An own t_f below t_ch is not taken without a word: the box shows t_ch, the t_f in force,
    // and the dialog stays open.
    for (int side = 0; side < 4; ++side) {
        // The whole check runs before the first write, so an early return leaves the fields that
        // accept() stores untouched. It stops at the first side concerned; the next OK finds the
        // following one.
        const FaceWidgets f = face(ui, side);
        if (!fireSideTfBelowTch(sideOfWidgets(f, settings->fireSides[side])))
            continue;
        // %3 occurs twice in the text, and a single arg() fills both places.
        showElementMessage(QStringLiteral("Warnung"),
                           tr("Seite %1: t_f = %2 min liegt unter t_ch = %3 min. Die "
                              "Brandschutzbekleidung versagt frühestens mit dem Beginn des "
                              "Abbrands: es gilt t_f = t_ch = %3 min.")
                               .arg(QString::fromLatin1(fireSideName(side)))
                               .arg(f.tF->value())
                               .arg(f.tCh->value()),
                           QStringLiteral(":/warning_msg_symbol.png"));
        // With t_ch 20 and t_f 15 the box changes to 20, so pressing OK again passes this side.
        f.tF->setValue(f.tCh->value());
        f.tF->setFocus();
        return;
    }
    KOLP_NW_SETTINGS &s = *settings;
    s.loadBearing = flag(ui->gb_Tragfaehigkeit->isChecked());
    BucklingCase cases[3];
    bucklingCases(ui, settings, cases);
    // The assignments go through the pointers of bucklingCases() straight into the settings. The
    // length is stored even when its group is not ticked.
    for (const BucklingCase &c : cases) {
        *c.checked = flag(c.group->isChecked());
        *c.userLength = flag(c.given->isChecked());
        *c.value = c.length->value();
    }
    s.fireCheck = flag(ui->gb_brnd_nchw->isChecked());
    // Stores the wall's duration with the beam, as the locked box shows it.
    s.fireDuration = ui->sb_brnd_time->value();
    s.userCharringRate = flag(ui->cb_brnd_beta_benutzer->isChecked());
    // While no user rate is set, the box holds betaN, so the record gets the rate in force in both
    // cases.
    s.charringRate = ui->sb_brnd_beta_n_vorgabe->value();
    // The stored side goes in as the base, which carries its board kind and thickness over.
    for (int side = 0; side < 4; ++side)
        s.fireSides[side] = sideOfWidgets(face(ui, side), s.fireSides[side]);
    s.fireBucklingN = flag(ui->cb_NwKnickBrnd_n->isChecked());
    s.fireBucklingM = flag(ui->cb_NwKnickBrnd_m->isChecked());
    s.fireBucklingLtb = flag(ui->cb_NwKnickBrnd_bdk->isChecked());
    QDialog::accept();
}

void BeamDinDialog::shrink()
{
    adjustSize();
}

void BeamDinDialog::slotHelp(QAbstractButton *button)
{
    // OK and Cancel arrive here too and are ignored. The cast brings both pointers to the same
    // type for the comparison.
    if (button == static_cast<QAbstractButton *>(ui->buttonBox->button(QDialogButtonBox::Help)))
        Helpview("stab");
}

// Like the dialog above, this one keeps the pointer s and writes to the record only in accept().
// No field depends on another, so no slots are connected here.
BeamStDinDialog::BeamStDinDialog(QWidget *parent, KOLP_NW_SETTINGS *s)
    : QDialog(parent), ui(new Ui_BeamStDinDialog), settings(s)
{
    ui->setupUi(this);
    fillFromRecord();
    adjustSize();
}

BeamStDinDialog::~BeamStDinDialog()
{
    delete ui;
}

void BeamStDinDialog::fillFromRecord()
{
    const KOLP_NW_SETTINGS &s = *settings;
    ui->gb_Tragfaehigkeit->setChecked(s.loadBearing != 0);
    ui->cb_plastisch->setChecked(s.plastic != 0);
    ui->cb_elastisch->setChecked(s.elastic != 0);
    ui->cb_klassifizierung->setChecked(s.classification != 0);
    // The answer is kept in a member because accept() must treat the classification box by the
    // same result.
    classRated = steelClassCheckRuns();
    if (!classRated) {
        // A ticked box the run does not follow would promise a check the print list then
        // reports as not made: the box says so where it is ticked.
        ui->cb_klassifizierung->setChecked(false);
        // Disabled as well as unticked, so the user cannot set a tick that would have no effect.
        // The reason comes as DOS text and is converted for the label.
        ui->cb_klassifizierung->setEnabled(false);
        ui->lb_klassifizierung->setText(QStringLiteral("Grenzwerte c/t: nicht gef\u00fchrt: ") +
                                        fromDosText(steelClassNotRatedReason()));
        ui->lb_klassifizierung->show();
    }
    ui->cb_knicktEbene->setChecked(s.bucklingInPlane != 0);
    ui->cb_knicktSenkrecht->setChecked(s.bucklingOutOfPlane != 0);
}

void BeamStDinDialog::accept()
{
    KOLP_NW_SETTINGS &s = *settings;
    s.loadBearing = flag(ui->gb_Tragfaehigkeit->isChecked());
    s.plastic = flag(ui->cb_plastisch->isChecked());
    s.elastic = flag(ui->cb_elastisch->isChecked());
    // When the class is not rated, the box is empty only because fillFromRecord() cleared it.
    // Skipping the assignment keeps the stored choice: a 1 in the record stays 1 although the box
    // shows no tick.
    if (classRated)
        s.classification = flag(ui->cb_klassifizierung->isChecked());
    s.bucklingInPlane = flag(ui->cb_knicktEbene->isChecked());
    s.bucklingOutOfPlane = flag(ui->cb_knicktSenkrecht->isChecked());
    QDialog::accept();
}

void BeamStDinDialog::shrink()
{
    adjustSize();
}
