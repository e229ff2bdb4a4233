// The spacings and splice board limits of the joint dialog: the minimum spacing along the joint
// (a1) and of the rows (a2) from the rules of the CLT side face and of the board, the minimum
// board width with its edge distances, the "min" boxes that make the values follow them, and
// the range of the board thickness.
#include "editor/fugeitemdialog.h"

#include "editor/formbuild.h"
#include "editor/fugeitemdialogform.h"
#include "editor/orvospinbox.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/clt/kolpaufbau.h"
#include "Meba76qt/fastener/cltspacings.h"
#include "Meba76qt/fastener/fastenerspacings.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/kolpfugekmod.h"
#include "platform/text/dostext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringList>

#include <algorithm>
#include <cmath>

// Sets the range from the ticked board kind and the panel thickness T, which counts as 0 without a
// layup. The floors 7, 25 and 1.1 mm lie above the minima 6, 24 and 0.1 mm, so the range never
// inverts, however thin the panel. OSB on both sides of a 40 mm panel: h = 19, so the maximum is
// 19 mm; at T = 12, h = 5 and the floor of 7 mm takes over.
void FugeItemDialog::limitBoardThickness()
{
    const double T = wallLayup ? wallLayup->d_gesamt : 0.0;
    const bool bothSides = ui->rbDeckBeidseitg->isChecked();
    // Boards on both sides leave at least 2 mm of panel between them.
    const double h = T * 0.5 - 1.0;
    double minimum = 0.1, maximum = 0.0;
    if (ui->rbDeckOSB->isChecked()) {
        minimum = 6.0;
        maximum = bothSides ? std::max(std::min(h, 30.0), 7.0) : 30.0;
    } else if (ui->rbDeckNH->isChecked()) {
        minimum = 24.0;
        maximum = bothSides ? std::max(std::min(h, 300.0), 25.0) : 300.0;
    } else {
        // The other materials leave 30 mm of panel as well. On both sides the tighter limit holds:
        // T = 50 gives min(24, 20) = 20 mm, T = 100 gives min(49, 70) = 49 mm.
        maximum = bothSides ? std::max(std::min(h, T - 30.0), 1.1) : std::max(T - 30.0, 1.1);
    }
    ui->sb_deck_t->setMaximum(maximum);
    ui->sb_deck_t->setMinimum(minimum);
}

// --- minimum spacings, edge distances and board width ----------------------------------------

int FugeItemDialog::boardMaterialOfForm(int unchanged) const
{
    if (ui->rbDeckSperrholz->isChecked())
        return MAT_SPERRHOLZ;
    if (ui->rbDeckOSB->isChecked())
        return MAT_OSB;
    if (ui->rbDeckNH->isChecked())
        return MAT_NADELHOLZ;
    if (ui->rbDeckStahl->isChecked())
        return MAT_STAHLBLECH;
    if (ui->rbDeckAlu->isChecked())
        return MAT_ALUBLECH;
    return unchanged;
}

// The board the form describes now, so that a change of the board in the form changes the
// minima at once.
FugeItemDialog::BoardMember FugeItemDialog::formBoard() const
{
    BoardMember b{boardMaterialOfForm(fuge ? fuge->boardMaterial : MAT_SPERRHOLZ),
                  fuge ? fuge->boardGrade : 0, ui->sb_deck_t->value()};
    // An empty list, or one without a selection, yields an invalid QVariant; the grade of the
    // record then stands.
    const QVariant grade = ui->cobDecklageGuete->currentData(Qt::UserRole);
    if (grade.isValid())
        b.grade = grade.toInt();
    return b;
}

// The gap text is the start of the sentence and its emptiness the verdict: with no gap the label
// still gets the rest of the sentence, but stays hidden.
void FugeItemDialog::showBoardKmodNotice()
{
    // Only a designed joint is rated.
    const int type = !ui->cb_Bemessung->isChecked()     ? -1
                     : ui->rbDeckOben->isChecked()      ? FUGE_STOSSBRETT_OBEN
                     : ui->rbDeckUnten->isChecked()     ? FUGE_STOSSBRETT_UNTEN
                     : ui->rbDeckBeidseitg->isChecked() ? FUGE_STOSSBRETT_BEIDSEITIG
                                                        : -1;
    const BoardMember b = formBoard();
    const std::string gap =
        boardKmodGap(type, b.material, b.grade, meba95_data.wall.serviceClass);
    ui->lbl_deck_kmod_hinweis->setText(
        fromDosText(gap.c_str()) +
        QStringLiteral(": die Fuge kann so nicht nachgewiesen werden."));
    ui->lbl_deck_kmod_hinweis->setVisible(!gap.empty());
}

// Angle of the joint in radians from its start and end points, within -π to π. atan2 also copes
// with a vertical joint (equal x gives ±π/2) and with coinciding points (0).
double FugeItemDialog::jointAngle() const
{
    return std::atan2(double(ui->sb_ye->value() - ui->sb_ya->value()),
                      double(ui->sb_xe->value() - ui->sb_xa->value()));
}

// Angle between the joint and the grain of the outer layers, which a layer axis of 1 turns by 90°.
// The sum is not brought back into a range, because the users below take only the absolute sine
// and cosine.
double FugeItemDialog::grainAngleOfJoint() const
{
    double theta = jointAngle();
    if (meba95_data.wall.outerLayerAxis == 1)
        theta += M_PI / 2.0;
    return theta;
}

namespace {

bool boardConnection(const Ui_FugeItemDialog *ui)
{
    return ui->rbDeckOben->isChecked() || ui->rbDeckUnten->isChecked() ||
           ui->rbDeckBeidseitg->isChecked();
}

// a1 (along) or a2 (across) of the board for the fastener.
double boardSpacing(const FugeItemDialog::BoardMember &b, const FugeFastenerData &f, bool along)
{
    if (along)
        return minSpacingA1(b.material, b.grade, b.thickness, f.fastenerType, f.d,
                            f.stapleGrainAngle, f.predrilled, f.fittedBolt, f.douglas,
                            f.userAssy.assyPlus, 0.0);
    return minSpacingA2(b.material, b.grade, b.thickness, f.fastenerType, f.d, f.stapleGrainAngle,
                        f.predrilled, f.fittedBolt, f.userAssy.assyPlus, 90.0);
}

} // namespace

// Fills f from the form as well as the four terms. The floor of 0.0001 under c and s keeps the
// callers' divisions finite: for a joint along the grain a2 / s becomes huge and drops out of
// their std::min.
void FugeItemDialog::cltSpacingTerms(FugeFastenerData *f, double *a1, double *a2, double *c,
                                     double *s)
{
    const double theta = grainAngleOfJoint();
    readFastenerSettings(f);
    *a1 = cltMinSpacingA1(wallLayup, f->fastenerType, f->d, f->fittedBolt, 0.0);
    *a2 = cltMinSpacingA2(wallLayup, f->fastenerType, f->d, f->fittedBolt);
    *c = std::max(std::fabs(std::cos(theta)), 0.0001);
    *s = std::max(std::fabs(std::sin(theta)), 0.0001);
}

double FugeItemDialog::computeMinA1()
{
    FugeFastenerData f;
    double a1 = 0.0, a2 = 0.0, c = 1.0, s = 1.0;
    cltSpacingTerms(&f, &a1, &a2, &c, &s);
    // Two fasteners r apart along the joint lie r·c apart along the grain and r·s across it;
    // reaching either minimum is enough, hence the smaller quotient. With a1 = 60, a2 = 40 and 30°
    // this is min(69.3, 80) = 69.3 mm.
    const double r = std::min(a1 / c, a2 / s);
    // Fully threaded screws are answered before the board is looked at, so only the CLT counts for
    // them. Any other connection without a board has no minimum here and yields 0.
    if (ui->rbVollgewinde->isChecked())
        return r;
    if (!boardConnection(ui))
        return 0.0;
    // A board with its grain parallel to the joint is spaced by its a1 in this direction,
    // otherwise by its a2.
    const double b = boardSpacing(formBoard(), f, ui->rb_deckbrett_para->isChecked());
    return std::max(r, b);
}

double FugeItemDialog::computeMinA2()
{
    FugeFastenerData f;
    double a1 = 0.0, a2 = 0.0, c = 1.0, s = 1.0;
    cltSpacingTerms(&f, &a1, &a2, &c, &s);
    // The rows are spaced at right angles to the joint, so cosine and sine change places against
    // computeMinA1().
    const double r2 = std::min(a2 / c, a1 / s);
    if (ui->rbVollgewinde->isChecked())
        return a2;
    if (!boardConnection(ui))
        return 0.0;
    // The flag is the inverse of the one in computeMinA1(): across the joint, a parallel board is
    // spaced by its a2.
    const double b = boardSpacing(formBoard(), f, !ui->rb_deckbrett_para->isChecked());
    return std::min(r2, b);
}

// Both output pointers may be null. The width is returned unrounded; setRuleMinimum() rounds it
// up.
double FugeItemDialog::computeMinBoardWidth(double *boardEdge, double *jointEdge)
{
    const double theta = grainAngleOfJoint();
    // No floor is needed here, as these terms are factors and not divisors.
    const double c = std::fabs(std::cos(theta)), s = std::fabs(std::sin(theta));
    FugeFastenerData f;
    readFastenerSettings(&f);
    const BoardMember b = formBoard();
    // The board's long edge runs beside the joint when its grain is parallel, so the edge distance
    // a4,t applies; otherwise the fasteners face its end grain and a3,t applies.
    const double eb =
        ui->rb_deckbrett_para->isChecked()
            ? minEdgeDistanceA4t(b.material, b.grade, b.thickness, f.fastenerType, f.d,
                                 f.predrilled, f.fittedBolt, f.douglas, f.userAssy.assyPlus, 90.0)
            : minEndDistanceA3t(b.material, b.grade, b.thickness, f.fastenerType, f.d,
                                f.predrilled, f.fittedBolt, f.douglas, f.userAssy.assyPlus, 0.0);
    // A joint along the grain (s = 0) takes the full a4,t, one across it (c = 0) the full a3,t; in
    // between the larger weighted share counts.
    const double ec =
        std::max(c * cltMinEdgeDistanceA4t(wallLayup, f.fastenerType, f.d, f.fittedBolt, 90.0),
                 s * cltMinEndDistanceA3t(wallLayup, f.fastenerType, f.d, f.fittedBolt, 0.0));
    const int rows = ui->cob_reihig->currentData(Qt::UserRole).toInt();
    // With n rows on each side of the joint there are 2·(n - 1) row gaps, and both edge distances
    // occur on each side. Two rows, a2 = 20, eb = 15 and ec = 25 give 2·20 + 2·40 + 1 = 121 mm; a
    // single row gives 81 mm.
    const double width = (2 * rows - 2) * computeMinA2() + 2.0 * (eb + ec) + 1.0;
    if (boardEdge)
        *boardEdge = eb;
    if (jointEdge)
        *jointEdge = ec;
    return width;
}

namespace {

// Dynamic properties on the spin boxes hold the current minimum and its rule. The marking, the
// list of low values and the "min" boxes read them there, so the minimum must be set before any of
// these run.
const char *const kRuleMinimum = "kolpsRuleMinimum";
const char *const kRule = "kolpsRule";

// Shows whether the field lies below its rule minimum: red, with the minimum and its rule in the
// tool tip. The field keeps its value and its own range; only its "min" box makes it follow.
void markRuleMinimum(QSpinBox *box)
{
    const QVariant minimum = box->property(kRuleMinimum);
    // A disabled field never counts as below. Code that enables or disables a field therefore has
    // to mark it again afterwards.
    const bool below = box->isEnabled() && minimum.isValid() && box->value() < minimum.toInt();
    box->setStyleSheet(below ? QStringLiteral("QSpinBox { color: #c00000; }") : QString());
    box->setToolTip(below ? QStringLiteral("unter dem Mindestwert %1 mm: %2")
                                .arg(minimum.toInt())
                                .arg(box->property(kRule).toString())
                          : QString());
}

void setRuleMinimum(QSpinBox *box, double minimum, const QString &rule)
{
    // The property is still unset on the first call only, so the signal is connected once. This
    // test must stay ahead of setProperty(), or the connection would never be made.
    if (!box->property(kRuleMinimum).isValid())
        QObject::connect(box, QOverload<int>::of(&QSpinBox::valueChanged), box,
                         [box] { markRuleMinimum(box); });
    // Rounds up to whole millimetres: 60.2 becomes 61. The 1e-9 keeps floating point noise from
    // turning 60.0000000001 into 61.
    box->setProperty(kRuleMinimum, spinBoxInt(std::ceil(minimum - 1e-9)));
    box->setProperty(kRule, rule);
    markRuleMinimum(box);
}

} // namespace

// One line for each field that markRuleMinimum() would show in red, by the same test. Fields that
// were never given a minimum are skipped.
QStringList FugeItemDialog::valuesBelowMinimum() const
{
    const std::pair<QSpinBox *, const char *> fields[] = {
        {ui->sb_Vm_a1, "Verbindungsmittelabstand in Fugenrichtung a1"},
        {ui->sb_Vm_a2, "Reihenabstand a2"},
        {ui->sb_VM_rand, "Verbindungsmittelabstand vom Fugenrand (1. Reihe)"},
        {ui->sb_deck_b, "Breite des Stoßbretts"}};
    QStringList lines;
    for (const auto &f : fields) {
        const QVariant minimum = f.first->property(kRuleMinimum);
        if (f.first->isEnabled() && minimum.isValid() && f.first->value() < minimum.toInt())
            lines << QStringLiteral("%1: %2 mm, Mindestwert %3 mm (%4)")
                         .arg(QString::fromUtf8(f.second))
                         .arg(f.first->value())
                         .arg(minimum.toInt())
                         .arg(f.first->property(kRule).toString());
    }
    return lines;
}

// Gives the missed minimum for a1, a2 and the board width in this order, and 0 for a field that is
// disabled or meets its rule.
void FugeItemDialog::minimaBelow(double minima[3]) const
{
    const QSpinBox *fields[3] = {ui->sb_Vm_a1, ui->sb_Vm_a2, ui->sb_deck_b};
    for (int i = 0; i < 3; ++i) {
        const QVariant minimum = fields[i]->property(kRuleMinimum);
        const bool below = fields[i]->isEnabled() && minimum.isValid() && fields[i]->value() < minimum.toInt();
        minima[i] = below ? minimum.toInt() : 0.0;
    }
}

// True when each value below its minimum is already in the record together with that same minimum.
// With a1 = 50 under a minimum of 60, the record must hold spacing 50 and keptMinA1 60; if either
// the rule or the value has changed since, the answer is false. With nothing below, both counts
// are 0 and the answer is true.
bool FugeItemDialog::belowMinimumAsKept() const
{
    if (!fuge)
        return false;
    double minima[3];
    minimaBelow(minima);
    const double values[3] = {double(ui->sb_Vm_a1->value()), double(ui->sb_Vm_a2->value()),
                              double(ui->sb_deck_b->value())};
    const double stored[3] = {fuge->spacing, fuge->rowSpacing, fuge->boardWidth};
    const double kept[3] = {fuge->keptMinA1, fuge->keptMinA2, fuge->keptMinBoardWidth};
    int below = 0;
    for (int i = 0; i < 3; ++i) {
        if (minima[i] > 0.0 && (kept[i] != minima[i] || stored[i] != values[i]))
            return false;
        below += minima[i] > 0.0 ? 1 : 0;
    }
    // A value below a minimum that is not kept (the edge distance) is asked for.
    return below == valuesBelowMinimum().size();
}

// The SLOT and X-fix connectors have fixed spacings and bypass the fastener and board rules
// altogether.
double FugeItemDialog::minA1ForConnection()
{
    if (ui->rbSLOT->isChecked())
        return 320.0;
    if (ui->rbX_FIX_C45->isChecked() || ui->rbX_FIX_C90->isChecked())
        return 300.0;
    return computeMinA1();
}

void FugeItemDialog::set_min_a1()
{
    const QString rule = ui->rbSLOT->isChecked() ? QStringLiteral("Mindestabstand des SLOT-Verbinders")
                         : ui->rbX_FIX_C45->isChecked() || ui->rbX_FIX_C90->isChecked()
                             ? QStringLiteral("Mindestabstand des X-fix-Verbinders")
                             : QStringLiteral("Mindestabstand a1 nach den Regeln für "
                                              "Brettsperrholz und Stoßbrett");
    setRuleMinimum(ui->sb_Vm_a1, minA1ForConnection(), rule);
    // Takes the rounded minimum from the property, so the field gets exactly the number it is
    // checked against.
    if (ui->cb_Vm_a1->isChecked())
        ui->sb_Vm_a1->setValue(ui->sb_Vm_a1->property(kRuleMinimum).toInt());
    ui->sb_Vm_a1->setEnabled(!ui->cb_Vm_a1->isChecked());
    // Marked again because the enabled state has just changed, which valueChanged does not report.
    markRuleMinimum(ui->sb_Vm_a1);
}

void FugeItemDialog::set_min_a2()
{
    setRuleMinimum(ui->sb_Vm_a2, computeMinA2(),
                   QStringLiteral("Mindestabstand a2 der Reihen nach den Regeln für "
                                  "Brettsperrholz und Stoßbrett"));
    if (ui->cb_Vm_a2->isChecked()) {
        ui->sb_Vm_a2->setValue(ui->sb_Vm_a2->property(kRuleMinimum).toInt());
        ui->sb_Vm_a2->setEnabled(false);
    } else {
        // With a single row there is no row spacing to enter; the field stays disabled and thus is
        // never reported as too low.
        ui->sb_Vm_a2->setEnabled(ui->cob_reihig->currentData(Qt::UserRole).toInt() >= 2);
    }
    markRuleMinimum(ui->sb_Vm_a2);
}

void FugeItemDialog::showBoardWidthMinimum()
{
    double boardEdge = 0.0, jointEdge = 0.0;
    // One calculation serves both fields: the width for the board, and jointEdge for the first
    // row's distance.
    const double width = computeMinBoardWidth(&boardEdge, &jointEdge);
    setRuleMinimum(ui->sb_deck_b, width,
                   QStringLiteral("Reihenabstände + 2 × (Randabstand im Stoßbrett %1 mm + "
                                  "Randabstand zum Fugenrand %2 mm) + 1 mm")
                       .arg(boardEdge, 0, 'f', 1)
                       .arg(jointEdge, 0, 'f', 1));
    // The first row's distance from the joint edge takes its minimum as the floor of its field:
    // below it the rows lose the lever of their couple.
    ui->sb_VM_rand->setMinimum(spinBoxInt(std::ceil(jointEdge - 1e-9)));
    setRuleMinimum(ui->sb_VM_rand, jointEdge,
                   QStringLiteral("Randabstand a3,t/a4,t der Verbindungsmittel im Brettsperrholz"));
}

// Ticking "min" for the width also ticks the boxes of the edge distance and the row spacing and
// locks them, since the minimum width is calculated from just those two minima. Unticking unlocks
// them but leaves them ticked.
void FugeItemDialog::adaptBoardWidth()
{
    showBoardWidthMinimum();
    const bool min = ui->cbDeckbrett_min->isChecked();
    if (min) {
        ui->sb_deck_b->setValue(ui->sb_deck_b->property(kRuleMinimum).toInt());
        ui->cb_Vm_rand->setChecked(true);
        ui->cb_Vm_a2->setChecked(true);
    }
    ui->cb_Vm_rand->setEnabled(!min);
    ui->cb_Vm_a2->setEnabled(!min);
    // The field also stays locked while its "min" box is itself disabled.
    ui->sb_deck_b->setEnabled(!min && ui->cbDeckbrett_min->isEnabled());
    markRuleMinimum(ui->sb_deck_b);
}

// Refreshes the minima first, as the value is copied from the property they set. The enabled state
// is left alone; adaptEdgeDistance() sets it.
void FugeItemDialog::followMinEdgeDistance()
{
    showBoardWidthMinimum();
    if (ui->cb_Vm_rand->isChecked())
        ui->sb_VM_rand->setValue(ui->sb_VM_rand->property(kRuleMinimum).toInt());
}

// Counterpart for the board width: it updates the value and the marking without touching the other
// "min" boxes, which adaptBoardWidth() does.
void FugeItemDialog::followMinBoardWidth()
{
    showBoardWidthMinimum();
    if (ui->cbDeckbrett_min->isChecked())
        ui->sb_deck_b->setValue(ui->sb_deck_b->property(kRuleMinimum).toInt());
    markRuleMinimum(ui->sb_deck_b);
}

void FugeItemDialog::adaptEdgeDistance()
{
    followMinEdgeDistance();
    ui->sb_VM_rand->setEnabled(!ui->cb_Vm_rand->isChecked());
    // Must follow setEnabled(), as the marking depends on whether the field is enabled.
    markRuleMinimum(ui->sb_VM_rand);
}
