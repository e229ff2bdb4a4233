// The wall check settings dialog.
#include "editor/kolpdindialog.h"

#include "Meba76qt/clt/cltfire.h"
#include "editor/delegates.h"
#include "editor/editorhost.h"
#include "editor/formbuild.h"
#include "editor/brandschutzplattedialog.h"
#include "editor/kolpdindialogform.h"
#include "editor/orvospinbox.h"
#include "editor/plainmessage.h"
#include "editor/tablewidget.h"
#include "model/codenames.h"
#include "model/kolpdata.h"
#include "platform/orvowin/helpview.h"
#include "platform/orvowin/script.h"
#include "tqvsbnw/checkparams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include <cmath>

namespace {

// The directions of an in-plane point in the order of their codes.
const char *const directionTexts[3] = {"x-Richtung", "y-Richtung", "α"};

// The widgets of one panel side in the fire table (0: +z, the "_v" row; 1: -z, "_h").
struct FireSide {
    // fireSide fills this struct by position. Neighbours of the same type, such as tch and tf or
    // the check boxes, can be swapped without a compile error, so a change of the order here must
    // be repeated in fireSide, and in FireSideMembers to keep the two alike.
    QCheckBox *seite;
    QCheckBox *protectedBox;
    QSpinBox *tch;
    QCheckBox *tfFree;
    QSpinBox *tf;
    ORVOSpinBox *k2;
    QPushButton *platte;
    // Checked means that the user enters the depth: setActivitys then unlocks tiefe, and
    // showCharDepth leaves the number alone. Unchecked, the depth is computed and the box is
    // locked.
    QCheckBox *autoDepth;
    QDoubleSpinBox *tiefe;
};

FireSide fireSide(const Ui_KolpDinDialog *ui, int side)
{
    if (side == 0)
        return {ui->cb_brnd_seite_v, ui->cb_brnd_protected_v, ui->sb_brnd_tch_v,
                ui->cb_brnd_tf_free_v, ui->sb_brnd_tf_v, ui->sb_brnd_k2_v, ui->pb_brnd_platte_v,
                ui->cb_brnd_auto_v, ui->sb_brnd_tiefe_v};
    return {ui->cb_brnd_seite_h, ui->cb_brnd_protected_h, ui->sb_brnd_tch_h,
            ui->cb_brnd_tf_free_h, ui->sb_brnd_tf_h, ui->sb_brnd_k2_h, ui->pb_brnd_platte_h,
            ui->cb_brnd_auto_h, ui->sb_brnd_tiefe_h};
}

// The wall's settings of one side, in the order of FireSide.
struct FireSideMembers {
    // These point straight into the wall, so writing through them changes the wall at once.
    // initSettings only reads them and storeSettings writes them on OK.
    int *seite;
    int *protectedSide;
    int *tch;
    int *tfFree;
    int *tf;
    double *k2;
    int *autoDepth;
    double *tiefe;
};

FireSideMembers fireSideMembers(KOLP_WAND *w, int side)
{
    if (side == 0)
        return {&w->brndSeiteV, &w->brndProtectedV, &w->brndTchV, &w->brndTfFreeV, &w->brndTfV,
                &w->brndK2V, &w->brndAutoV, &w->brndTiefeV};
    return {&w->brndSeiteH, &w->brndProtectedH, &w->brndTchH, &w->brndTfFreeH, &w->brndTfH,
            &w->brndK2H, &w->brndAutoH, &w->brndTiefeH};
}

// The six limit boxes and the wall's limits, in the order of recommendedDeflectionLimits.
void limitFields(const Ui_KolpDinDialog *ui, KOLP_WAND *w, QSpinBox *boxes[6],
                 double *members[6])
{
    // The position is the only link between a limit's box, its member, shownLimits, userLimits,
    // the annex values and the locations fetched in accept. Index 3, for example, is fin_k in each
    // of them, so a new order has to be applied to all.
    QSpinBox *const b[6] = {ui->sb_Durchb_EC5_grenz_inst_n,   ui->sb_Durchb_EC5_grenz_inst_k,
                            ui->sb_Durchb_EC5_grenz_fin_n,    ui->sb_Durchb_EC5_grenz_fin_k,
                            ui->sb_Durchb_EC5_grenz_netfin_n, ui->sb_Durchb_EC5_grenz_netfin_k};
    double *const m[6] = {&w->durchbGrenzInstN,   &w->durchbGrenzInstK,
                          &w->durchbGrenzFinN,    &w->durchbGrenzFinK,
                          &w->durchbGrenzNetfinN, &w->durchbGrenzNetfinK};
    for (int i = 0; i < 6; ++i) {
        boxes[i] = b[i];
        members[i] = m[i];
    }
}

// The check boxes of the settings that are stored as 1/0, with their members.
struct FlagField {
    QCheckBox *box;
    int *member;
};

int flag(bool on)
{
    return on ? 1 : 0;
}

// A real cell: its edit value, 0 for a missing, empty or invalid cell.
double cellValue(const QTableWidget *table, int row, int col)
{
    const QTableWidgetItem *item = table->item(row, col);
    if (!item)
        return 0.0;
    bool ok = false;
    const double v = item->data(Qt::EditRole).toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

// The check state of a cell as stored (0 unchecked, 2 checked).
int cellCheckState(const QTableWidget *table, int row, int col)
{
    const QTableWidgetItem *item = table->item(row, col);
    // The cast relies on Qt's values Unchecked = 0 and Checked = 2. The partial state 1 does not
    // come up, since checkItem sets one of the other two and gives no tristate flag.
    return item ? int(item->checkState()) : 0;
}

// A coordinate cell to the stored absolute value: the nearest whole number (a half up) plus
// the input origin.
double storedCoordinate(double cell, double origin)
{
    // floor(x + 0.5) rounds a half upwards for negative cells too: 2.5 gives 3 and -2.5 gives -2,
    // where std::round would give -3. The origin is added after the rounding and keeps its own
    // fraction.
    return std::floor(cell + 0.5) + origin;
}

QTableWidgetItem *valueItem(double value)
{
    QTableWidgetItem *item = new QTableWidgetItem;
    item->setData(Qt::EditRole, value);
    return item;
}

QTableWidgetItem *checkItem(int state)
{
    QTableWidgetItem *item = new QTableWidgetItem;
    // Without ItemIsEditable the box can be ticked but no text editor opens in the cell. Any state
    // but 0 shows as checked, so a stored 1 comes back from cellCheckState as 2.
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    item->setCheckState(state != 0 ? Qt::Checked : Qt::Unchecked);
    return item;
}

void setHeaders(QTableWidget *table, std::initializer_list<const char *> texts)
{
    QStringList headers;
    for (const char *t : texts)
        headers << QString::fromUtf8(t);
    // The column count must be set first, because setHorizontalHeaderLabels fills just the columns
    // that exist.
    table->setColumnCount(headers.size());
    table->setHorizontalHeaderLabels(headers);
}

void fitTable(QTableWidget *table)
{
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The direction editor.

QWidget *ComboBoxItemDelegateScheibe::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                   const QModelIndex &) const
{
    QComboBox *combo = new QComboBox(parent);
    for (int i = 0; i < 3; ++i)
        combo->addItem(QString::fromUtf8(directionTexts[i]), i);
    return combo;
}

void ComboBoxItemDelegateScheibe::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    QComboBox *combo = qobject_cast<QComboBox *>(editor);
    if (!combo)
        return;
    // A text that is none of the three leaves the new combo box on its first entry, "x-Richtung".
    const int i = combo->findText(index.data(Qt::EditRole).toString(),
                                  Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        combo->setCurrentIndex(i);
}

void ComboBoxItemDelegateScheibe::setModelData(QWidget *editor, QAbstractItemModel *model,
                                               const QModelIndex &index) const
{
    // The cell receives the text and not the code kept as item data, since ActivityPointScheibe
    // and storeScheibePoints read the direction back from the text.
    if (QComboBox *combo = qobject_cast<QComboBox *>(editor))
        model->setData(index, combo->currentText(), Qt::EditRole);
}

// ---------------------------------------------------------------------------------------------
// The dialog.

KolpDinDialog::KolpDinDialog(QWidget *parent, KOLPItem *wall)
    : QDialog(parent), ui(new Ui_KolpDinDialog), wall(wall), wand(&meba95_data.wall)
{
    ui->setupUi(this);
    layup = wand->aufbau();
    coverAxis = wand->outerLayerAxis;
    // The two hidden boxes still carry their settings: initSettings fills them and storeSettings
    // reads them, so the wall's two flags outlast an OK although the user cannot see them.
    ui->cb_NwNormalVertikal->setEnabled(false);
    ui->cb_NwNormalVertikal->hide();
    ui->cb_NwNormalKnick->setEnabled(false);
    ui->cb_NwNormalKnick->hide();

    // Only the tables that fit the calculation mode are built. The flags scheibeTableBuilt and
    // platteTableBuilt then decide what initSettings fills and accept stores, so points of the
    // kind not shown stay untouched in the wall.
    switch (calc_mode) {
    case CALC_SCHEIBE:
        setupScheibeTable();
        ui->tabWidget->setTabEnabled(1, false);
        break;
    case CALC_PLATTE:
        setupPlatteTable();
        ui->tabWidget->setTabEnabled(0, false);
        ui->tabWidget->setCurrentIndex(1);
        break;
    case CALC_FALTWERK:
        setupPlatteTable();
        setupScheibeTable();
        break;
    }

    // Must run after the tables are built, since it adds their rows, and before the connections
    // below; otherwise each value put in would start setActivitys on a half filled form.
    initSettings();
    {
        // The boxes hold the user's stored limits now; the EC5 switch then shows the annex's.
        QSpinBox *boxes[6];
        double *members[6];
        limitFields(ui, wand, boxes, members);
        // shownLimits stays as the mark for "changed by the user", while userLimits follows the
        // user's entries when the EC5 switch goes on. Both must be taken before setActivitysVerf
        // can put the annex's values into the boxes.
        for (int i = 0; i < 6; ++i)
            shownLimits[i] = userLimits[i] = boxes[i]->value();
    }
    // The fields' signals are not connected yet, so the enabling, the depths and the residual
    // layup are brought into line with the stored values by direct calls.
    setActivitys();
    set_beta_n();
    setActivitysVerf();

    for (QCheckBox *box : {ui->cb_NwNormalVertikal, ui->cb_NwTorsionSchub, ui->cb_brnd_seite_v,
                           ui->cb_brnd_protected_v, ui->cb_brnd_tf_free_v, ui->cb_brnd_auto_v,
                           ui->cb_brnd_seite_h, ui->cb_brnd_protected_h, ui->cb_brnd_tf_free_h,
                           ui->cb_brnd_auto_h})
        connect(box, &QCheckBox::toggled, this, &KolpDinDialog::setActivitys);
    // setActivitys itself sets some of these boxes and so is entered again from within. This ends
    // by itself, because valueChanged comes only when the value differs: the inner run finds t_f
    // already equal to t_ch and sets nothing new.
    for (QSpinBox *box : {ui->sb_brnd_time, ui->sb_brnd_tch_v, ui->sb_brnd_tf_v,
                          ui->sb_brnd_tch_h, ui->sb_brnd_tf_h, ui->sb_brettBreite})
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this,
                &KolpDinDialog::setActivitys);
    for (ORVOSpinBox *box : {ui->sb_brnd_k2_v, ui->sb_brnd_k2_h})
        connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &KolpDinDialog::setActivitys);
    connect(ui->cb_eBrett_equal_bBrett, &QCheckBox::stateChanged, this,
            &KolpDinDialog::setActivitys);
    connect(ui->cb_brnd_beta_benutzer, &QCheckBox::toggled, this, &KolpDinDialog::set_beta_n);
    // The charring rate in force enters the depths shown.
    connect(ui->sb_brnd_beta_n_vorgabe, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &KolpDinDialog::setActivitys);
    // Serves typed and computed depths alike, since showCharDepth puts its result into the same
    // boxes.
    for (QDoubleSpinBox *box : {ui->sb_brnd_tiefe_v, ui->sb_brnd_tiefe_h})
        connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &KolpDinDialog::showResidualLayup);
    connect(ui->pb_brnd_platte_v, &QPushButton::clicked, this,
            &KolpDinDialog::PlatteEinstellungen);
    connect(ui->pb_brnd_platte_h, &QPushButton::clicked, this,
            &KolpDinDialog::PlatteEinstellungen);
    connect(ui->cb_Nachw_Durchb_EC5_standard, &QCheckBox::toggled, this,
            &KolpDinDialog::setActivitysVerf);
    connect(ui->buttonBox, &QDialogButtonBox::clicked, this, &KolpDinDialog::slotHelp);
}

KolpDinDialog::~KolpDinDialog()
{
    delete ui;
}

void KolpDinDialog::setupPlatteTable()
{
    QTableWidget *t = ui->twPointPlatteVerf;
    setHeaders(t, {"x\n[mm]", "y\n[mm]", "Stützweite\n[mm]", "Kragarm\n[-]", "Fixpunkt\n[-]",
                   "-"});
    // The loop needs the PC_ codes from x to Fixpunkt to follow one another, and the header texts
    // above must stand in the order of these codes.
    for (int c = PC_X; c <= PC_FIXPUNKT; ++c)
        t->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    t->horizontalHeader()->setSectionResizeMode(PC_DELETE, QHeaderView::Stretch);
    t->setItemDelegateForColumn(PC_X, new SpinBoxDelegate(t, 0, -99999, 99999, 100));
    t->setItemDelegateForColumn(PC_Y, new SpinBoxDelegate(t, 1, -99999, 99999, 100));
    t->setItemDelegateForColumn(PC_L, new SpinBoxDelegate(t, 2, 100, 99999, 100));
    connect(ui->pbAddPointPlatte, &QPushButton::clicked, this, &KolpDinDialog::NewPointPlatte);
    connect(t, &QTableWidget::cellClicked, this, &KolpDinDialog::DelPointPlatte);
    platteTableBuilt = true;
}

void KolpDinDialog::setupScheibeTable()
{
    QTableWidget *t = ui->twPointScheibeVerf;
    setHeaders(t, {"x\n[mm]", "y\n[mm]", "Richtung\n[-]", "α\n[°]", "Stützweite\n[mm]",
                   "Kragarm\n[-]", "Fixpunkt\n[-]", "-"});
    for (int c : {SC_X, SC_Y, SC_ALPHA, SC_L, SC_KRAGARM})
        t->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    t->horizontalHeader()->setSectionResizeMode(SC_RICHTUNG, QHeaderView::Stretch);
    t->setItemDelegateForColumn(SC_X, new SpinBoxDelegate(t, 0, -99999, 99999, 100));
    t->setItemDelegateForColumn(SC_Y, new SpinBoxDelegate(t, 0, -99999, 99999, 100));
    t->setItemDelegateForColumn(SC_RICHTUNG, new ComboBoxItemDelegateScheibe(t));
    t->setItemDelegateForColumn(SC_ALPHA, new SpinBoxDelegate(t, 0, 0, 90, 10));
    t->setItemDelegateForColumn(SC_L, new SpinBoxDelegate(t, 0, 100, 99999, 100));
    connect(ui->pbAddPointScheibe, &QPushButton::clicked, this,
            &KolpDinDialog::NewPointScheibe);
    connect(t, &QTableWidget::cellClicked, this, &KolpDinDialog::DelPointScheibe);
    // Connected before any row exists, so it also fires for the cells that AddPointScheibe puts in
    // one by one; ActivityPointScheibe has to cope with a row that is not complete.
    connect(t, &QTableWidget::cellChanged, this, &KolpDinDialog::ActivityPointScheibe);
    scheibeTableBuilt = true;
}

void KolpDinDialog::initSettings()
{
    const KOLP_WAND &w = *wand;
    ui->gb_Tragfaehigkeit->setChecked(w.nwTragfaehigkeit != 0);
    ui->cb_NwNormalVertikal->setChecked(w.nwNormalVertikal != 0);
    ui->cb_NwNormalKnick->setChecked(w.nwNormalKnick != 0);
    ui->cb_NwSchub->setChecked(w.nwSchub != 0);
    ui->rb_Schub_BSP_Handbuch->setChecked(w.schubZiziva == 0);
    ui->rb_Schub_Ziziva->setChecked(w.schubZiziva == 1);
    ui->cb_NwTorsionSchub->setChecked(w.nwTorsionSchub != 0);
    ui->sb_brettBreite->setValue(w.brettBreite);
    ui->sb_brettAchs->setValue(w.brettAchs);
    ui->cb_eBrett_equal_bBrett->setChecked(w.eBrettEqualBBrett != 0);

    ui->gb_brnd_nchw->setChecked(w.brndNchw != 0);
    ui->sb_brnd_time->setValue(w.brndTime);
    ui->cb_brnd_beta_benutzer->setChecked(w.brndBetaBenutzer != 0);
    ui->sb_brnd_beta_n_vorgabe->setValue(w.brndBetaNVorgabe);
    for (int side = 0; side < 2; ++side) {
        const FireSide s = fireSide(ui, side);
        const FireSideMembers m = fireSideMembers(wand, side);
        s.seite->setChecked(*m.seite != 0);
        s.protectedBox->setChecked(*m.protectedSide != 0);
        s.tch->setValue(*m.tch);
        s.tfFree->setChecked(*m.tfFree != 0);
        s.tf->setValue(*m.tf);
        s.k2->setValue(*m.k2);
        s.autoDepth->setChecked(*m.autoDepth != 0);
        s.tiefe->setValue(*m.tiefe);
    }

    ui->gb_verf_nchw->setChecked(w.verfNchw != 0);
    ui->cb_Nachw_Durchb_EC5_standard->setChecked(w.durchbEc5Standard != 0);
    QSpinBox *boxes[6];
    double *members[6];
    limitFields(ui, wand, boxes, members);
    for (int i = 0; i < 6; ++i)
        boxes[i]->setValue(spinBoxInt(*members[i]));

    // The rows are made from copies: the lists stay as they are until OK.
    if (scheibeTableBuilt) {
        for (KOLP_WAND_NW_VERF_SCHEIBE_POINT p : w.scheibePoints)
            AddPointScheibe(&p);
    }
    if (platteTableBuilt) {
        for (KOLP_WAND_NW_VERF_PLATTE_POINT p : w.plattePoints)
            AddPointPlatte(&p);
    }
}

// Derives the locks and the dependent values from the current state of the fields alone, so it may
// be called at any time and any number of times. Locked fields keep their contents, apart from the
// values that follow another field.
void KolpDinDialog::setActivitys()
{
    ui->cb_NwNormalKnick->setEnabled(ui->cb_NwNormalVertikal->isChecked());
    ui->wd_NwTorsionSchub->setEnabled(ui->cb_NwTorsionSchub->isChecked());
    const bool equal = ui->cb_eBrett_equal_bBrett->isChecked();
    ui->sb_brettAchs->setEnabled(!equal);
    // The axis distance follows the board width while the box is checked: a width of 150 gives an
    // axis distance of 150. The former distance is not kept for the time when the box is unchecked
    // again.
    if (equal)
        ui->sb_brettAchs->setValue(ui->sb_brettBreite->value());

    for (int side = 0; side < 2; ++side) {
        const FireSide s = fireSide(ui, side);
        // The conditions build on one another: a side must be exposed to be protected, and
        // protected to have a free t_f. If the side is switched off while its protection is
        // ticked, prot is false and the fields after it are locked, but the tick stays and takes
        // effect again when the side comes back.
        const bool exposed = s.seite->isChecked();
        const bool prot = exposed && s.protectedBox->isChecked();
        const bool free = prot && s.tfFree->isChecked();
        s.protectedBox->setEnabled(exposed);
        s.tch->setEnabled(prot);
        s.tfFree->setEnabled(prot);
        s.tf->setEnabled(free);
        s.k2->setEnabled(free);
        s.platte->setEnabled(free);
        s.tiefe->setEnabled(exposed && s.autoDepth->isChecked());
        // Tests the box itself and not free, so t_f follows t_ch even on a locked side: with t_ch
        // = 30 and the box unchecked t_f becomes 30.
        if (!s.tfFree->isChecked())
            s.tf->setValue(s.tch->value());  // t_f = t_ch
    }
    // A separate loop, so that the depths are computed from t_f values that are already settled.
    for (int side = 0; side < 2; ++side)
        showCharDepth(side);
    // Needed besides the signal from the depth boxes: switching a side off changes the residual
    // layup while its depth number stays the same, and then no valueChanged comes.
    showResidualLayup();
}

void KolpDinDialog::useLayup(const KOLP_AUFBAU *shown, int axis)
{
    // The pointer is kept and not copied, so the layup must live as long as the dialog shows it.
    // Null is allowed for the text, which then reads "nicht definierter Typ". The charring rate is
    // renewed before setActivitys, so that the rate box already belongs to the new layup.
    layup = shown;
    coverAxis = axis;
    set_beta_n();
    setActivitys();
}

void KolpDinDialog::showResidualLayup()
{
    QString text = QStringLiteral("Brandquerschnitt: ");
    if (!layup) {
        ui->lb_brnd_querschnitt->setText(text + QStringLiteral("nicht definierter Typ"));
        return;
    }
    // A side that is not exposed counts with depth 0, whatever number its locked box still shows.
    double depth[2] = {0.0, 0.0};
    for (int side = 0; side < 2; ++side) {
        const FireSide s = fireSide(ui, side);
        if (s.seite->isChecked())
            depth[side] = s.tiefe->value();
    }
    const int axis = coverAxis;
    KOLP_AUFBAU residual{};
    cltFireResidualLayup(&residual, layup, axis, depth[0], depth[1]);
    QStringList layers;
    for (int i = 0; i < residual.anz_schichten; ++i) {
        const QString d = QString::number(residual.schicht[i].d, 'f', 1);
        // Layers running in the direction of coverAxis are set in bold. Residual layers of 30, 20
        // and 40 with the outer two in that direction read "<b>30.0</b>-20.0-<b>40.0</b> mm".
        layers << (residual.schicht[i].richtung == axis ? QStringLiteral("<b>%1</b>").arg(d) : d);
    }
    text += layers.isEmpty() ? QStringLiteral("keine Lage") : layers.join(QLatin1Char('-')) + QStringLiteral(" mm");
    ui->lb_brnd_querschnitt->setText(text);
}

// The effective charring depth of an exposed side whose depth is not entered by the user, as
// the fire check computes it: the active layup at the required time, the side's start of
// charring and the t_f in force when it is protected (else both 0), k2 of the side, the side's
// stored k3 and the charring rate in force (the user's when chosen, else the layup's).
void KolpDinDialog::showCharDepth(int side)
{
    const FireSide s = fireSide(ui, side);
    if (!s.seite->isChecked() || s.autoDepth->isChecked())
        return;
    const double k3 = side == 0 ? wand->brndValueV : wand->brndValueH;
    const CltFireFace face{1,
                           flag(s.protectedBox->isChecked()),
                           double(s.tch->value()),
                           double(s.tf->value()),
                           flag(s.tfFree->isChecked()),
                           s.k2->value(),
                           k3,
                           0,
                           0.0};
    // The negative number tells the calculation that no user rate is given and the layup's own is
    // to be taken; the value shown in the locked rate box is not used then.
    const double beta =
        ui->cb_brnd_beta_benutzer->isChecked() ? ui->sb_brnd_beta_n_vorgabe->value() : -1.0;
    // The spin box rounds to its number of decimals, and showResidualLayup and storeSettings read
    // this rounded depth back. If the number changes, the signal renews the text of the residual
    // layup.
    s.tiefe->setValue(cltFaceCharDepth(layup, side == 0 ? CLT_FIRE_FACE_TOP : CLT_FIRE_FACE_BOTTOM,
                                       ui->sb_brnd_time->value(), face, beta));
}

void KolpDinDialog::set_beta_n()
{
    const bool user = ui->cb_brnd_beta_benutzer->isChecked();
    ui->lb_brnd_beta_n_vorgabe->setEnabled(user);
    ui->sb_brnd_beta_n_vorgabe->setEnabled(user);
    // Without a user rate the locked box shows the rate of the layup. This overwrites an earlier
    // entry, so choosing the user rate again starts from the layup's value. With no layup the box
    // keeps its number.
    if (!user && layup)
        ui->sb_brnd_beta_n_vorgabe->setValue(layup->beta_n);
    // Called directly, because the rate in force can change while the number in the box stays
    // equal, and in the constructor the signal is not connected yet.
    for (int side = 0; side < 2; ++side)
        showCharDepth(side);
}

// With the EC5 switch on the boxes show, locked, the limits the check then takes (those of the
// annex in force); the user's own limits are kept and come back when the switch goes off, so a
// box always shows the value that is stored and used.
void KolpDinDialog::setActivitysVerf()
{
    const bool standard = ui->cb_Nachw_Durchb_EC5_standard->isChecked();
    QSpinBox *boxes[6];
    double *members[6];
    limitFields(ui, wand, boxes, members);
    double annex[6];
    standardDeflectionLimits(annex);
    for (int i = 0; i < 6; ++i) {
        // The user's limits are saved just on the change from off to on. A second call with the
        // switch on would otherwise save the annex's values as the user's. With 250 entered and
        // 300 from the annex, switching on saves 250 and shows 300, and switching off shows 250
        // again.
        if (standard && !boxesShowStandard)
            userLimits[i] = boxes[i]->value();
        if (standard)
            boxes[i]->setValue(spinBoxInt(annex[i]));
        else if (boxesShowStandard)
            boxes[i]->setValue(userLimits[i]);
        boxes[i]->setEnabled(!standard);
    }
    // Set after the loop, since all six passes must compare with the state before this call.
    boxesShowStandard = standard;
}

void KolpDinDialog::limitsToStore(int values[6]) const
{
    QSpinBox *boxes[6];
    double *members[6];
    limitFields(ui, wand, boxes, members);
    // While the boxes show the annex's limits, the user's own are handed out, so that switching
    // the standard on does not replace them in the wall.
    for (int i = 0; i < 6; ++i)
        values[i] = boxesShowStandard ? userLimits[i] : boxes[i]->value();
}

int KolpDinDialog::PlatteEinstellungen()
{
    // sender() is set only while a signal is being delivered. A direct call, or any other sender,
    // counts as the -z side.
    const bool front = sender() == ui->pb_brnd_platte_v;
    // Type and thickness of the plate have no field in this form and storeSettings does not write
    // them; the plate dialog gets their places in the wall itself.
    int *type = front ? &wand->brndPlatteV : &wand->brndPlatteH;
    double *thickness = front ? &wand->brndPlatteWertV : &wand->brndPlatteWertH;
    double *k2 = front ? &wand->brndK2V : &wand->brndK2H;
    BrandSchutzPlatteDialog *d = new BrandSchutzPlatteDialog(this, type, thickness, k2);
    const int result = kvt::execModal(d, QDialog::Rejected, "Brandschutzplatte");
    // k2 does have a box here, and storeSettings would put the old number back on OK if the box
    // were not brought up to date. Its signal also recomputes the charring depth.
    if (result == QDialog::Accepted)
        (front ? ui->sb_brnd_k2_v : ui->sb_brnd_k2_h)->setValue(*k2);
    d->deleteLater();
    return result;
}

void KolpDinDialog::slotHelp(QAbstractButton *button)
{
    // clicked comes for each button of the box, so the others have to be sorted out here.
    if (button == ui->buttonBox->button(QDialogButtonBox::Help))
        Helpview("din");
}

void KolpDinDialog::AddPointScheibe(KOLP_WAND_NW_VERF_SCHEIBE_POINT *p)
{
    // A null p means a new point with the default values of the struct. Such a point passes
    // through the same lines as a stored one.
    const KOLP_WAND_NW_VERF_SCHEIBE_POINT fresh;
    const KOLP_WAND_NW_VERF_SCHEIBE_POINT &q = p ? *p : fresh;
    QTableWidget *t = ui->twPointScheibeVerf;
    const int row = t->rowCount();
    t->insertRow(row);
    // The table shows coordinates relative to the input origin, and storedCoordinate adds it
    // again: with an origin of 1000 a stored x of 1500 is shown as 500 and goes back as 1500.
    t->setItem(row, SC_X, valueItem(q.x - meba95_data.inputOriginX));
    t->setItem(row, SC_Y, valueItem(q.y - meba95_data.inputOriginY));
    QTableWidgetItem *direction = new QTableWidgetItem;
    direction->setData(Qt::EditRole, richtungName(q));
    t->setItem(row, SC_RICHTUNG, direction);
    t->setItem(row, SC_ALPHA, valueItem(q.alpha));
    t->setItem(row, SC_L, valueItem(q.l));
    t->setItem(row, SC_KRAGARM, checkItem(q.cantilever));
    t->setItem(row, SC_FIXPUNKT, checkItem(q.fixedPoint));
    t->setCellWidget(row, SC_DELETE, trashCellLabel());
    // The angle cell exists now: lock it for the directions x and y.
    ActivityPointScheibe(row, SC_RICHTUNG);
    fitTable(t);
    adjustSize();
}

void KolpDinDialog::AddPointScheibe()
{
    AddPointScheibe(nullptr);
}

void KolpDinDialog::NewPointScheibe()
{
    AddPointScheibe(nullptr);
}

void KolpDinDialog::DelPointScheibe(int row, int col)
{
    // Removes the row from the table alone; the wall's list and its scene items change on OK.
    if (col == SC_DELETE)
        ui->twPointScheibeVerf->removeRow(row);
}

void KolpDinDialog::ActivityPointScheibe(int row, int col)
{
    // The column test also stops a loop: setting the angle below fires cellChanged for the angle
    // column, which ends here.
    if (col != SC_RICHTUNG)
        return;
    QTableWidget *t = ui->twPointScheibeVerf;
    const QTableWidgetItem *directionItem = t->item(row, SC_RICHTUNG);
    KOLP_WAND_NW_VERF_SCHEIBE_POINT p;
    if (directionItem)
        setRichtungFromText(p, directionItem->data(Qt::EditRole).toString());
    QTableWidgetItem *angle = t->item(row, SC_ALPHA);
    if (!angle)
        return;  // the row is being added
    if (p.direction == 2) {
        // The angle keeps the number it has, so a change from "y-Richtung" to "α" starts at 90.
        angle->setFlags(angle->flags() | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    } else {
        // The directions x and y fix the angle at 0 and 90, and storeScheibePoints takes it from
        // this cell. Locking the cell hinders the user only; setData from code still works on it.
        angle->setData(Qt::EditRole, p.direction == 0 ? 0.0 : 90.0);
        angle->setFlags(angle->flags() & ~Qt::ItemIsEnabled);
    }
}

void KolpDinDialog::AddPointPlatte(KOLP_WAND_NW_VERF_PLATTE_POINT *p)
{
    const KOLP_WAND_NW_VERF_PLATTE_POINT fresh;
    const KOLP_WAND_NW_VERF_PLATTE_POINT &q = p ? *p : fresh;
    QTableWidget *t = ui->twPointPlatteVerf;
    const int row = t->rowCount();
    t->insertRow(row);
    t->setItem(row, PC_X, valueItem(q.x - meba95_data.inputOriginX));
    t->setItem(row, PC_Y, valueItem(q.y - meba95_data.inputOriginY));
    // A new point's span starts empty: no number stands for a span the user has not given, and
    // OK refuses the table until it is typed (the limit l/300 of a guessed span would pass or
    // fail the check on a length the plate does not have).
    t->setItem(row, PC_L, p ? valueItem(q.l) : new QTableWidgetItem);
    t->setItem(row, PC_KRAGARM, checkItem(q.cantilever));
    t->setItem(row, PC_FIXPUNKT, checkItem(q.fixedPoint));
    t->setCellWidget(row, PC_DELETE, trashCellLabel());
    fitTable(t);
    adjustSize();
}

void KolpDinDialog::AddPointPlatte()
{
    AddPointPlatte(nullptr);
}

void KolpDinDialog::NewPointPlatte()
{
    AddPointPlatte(nullptr);
}

void KolpDinDialog::DelPointPlatte(int row, int col)
{
    if (col == PC_DELETE)
        ui->twPointPlatteVerf->removeRow(row);
}

void KolpDinDialog::storeSettings()
{
    KOLP_WAND &w = *wand;
    w.nwTragfaehigkeit = flag(ui->gb_Tragfaehigkeit->isChecked());
    // Holds only real check boxes. The group boxes with a tick are no QCheckBox and are therefore
    // written one by one.
    const FlagField flags[] = {
        {ui->cb_NwNormalVertikal, &w.nwNormalVertikal},
        {ui->cb_NwNormalKnick, &w.nwNormalKnick},
        {ui->cb_NwSchub, &w.nwSchub},
        {ui->cb_NwTorsionSchub, &w.nwTorsionSchub},
        {ui->cb_eBrett_equal_bBrett, &w.eBrettEqualBBrett},
        {ui->cb_brnd_beta_benutzer, &w.brndBetaBenutzer},
        {ui->cb_Nachw_Durchb_EC5_standard, &w.durchbEc5Standard},
    };
    for (const FlagField &f : flags)
        *f.member = flag(f.box->isChecked());
    w.schubZiziva = ui->rb_Schub_BSP_Handbuch->isChecked() ? 0 : 1;
    w.brettBreite = ui->sb_brettBreite->value();
    w.brettAchs = ui->sb_brettAchs->value();

    w.brndNchw = flag(ui->gb_brnd_nchw->isChecked());
    w.brndTime = ui->sb_brnd_time->value();
    // Stored in either case, also when it is just the layup's rate on show; brndBetaBenutzer tells
    // whether it counts as the user's.
    w.brndBetaNVorgabe = ui->sb_brnd_beta_n_vorgabe->value();
    for (int side = 0; side < 2; ++side) {
        const FireSide s = fireSide(ui, side);
        const FireSideMembers m = fireSideMembers(wand, side);
        *m.seite = flag(s.seite->isChecked());
        *m.protectedSide = flag(s.protectedBox->isChecked());
        *m.tch = s.tch->value();
        *m.tfFree = flag(s.tfFree->isChecked());
        *m.tf = s.tf->value();
        *m.k2 = s.k2->value();
        *m.autoDepth = flag(s.autoDepth->isChecked());
        *m.tiefe = s.tiefe->value();
    }

    w.verfNchw = flag(ui->gb_verf_nchw->isChecked());
    QSpinBox *boxes[6];
    double *members[6];
    limitFields(ui, wand, boxes, members);
    int values[6];
    limitsToStore(values);
    // The boxes hold whole numbers and the members are doubles. A limit of 333.3 that was shown as
    // 333 and left alone keeps its fraction, because nothing is written for it.
    for (int i = 0; i < 6; ++i)
        if (values[i] != shownLimits[i])
            *members[i] = values[i];
}

// Removes the scene items and tree rows of a list's points (from the end; points without a
// row are skipped) and empties it.
template <class Point> static void dropCheckPoints(QList<Point> &points)
{
    EditorHost *host = editorHost();
    // Removing an item may let the host take points out of this same list, which is why the loop
    // runs from the end and tests the index again. If the pass for index 4 of five points takes
    // out two, three are left and index 3 is skipped.
    for (int i = points.size() - 1; i >= 0; --i) {
        if (i >= points.size())
            continue;  // the host took more than one point out
        if (host && points.at(i).treeItem)
            host->deleteItemNoTree(points.at(i).treeItem);
    }
    // Also drops the points without a tree row, which the loop passed over.
    points.clear();
}

void KolpDinDialog::storeScheibePoints()
{
    QList<KOLP_WAND_NW_VERF_SCHEIBE_POINT> &points = wand->scheibePoints;
    // The whole list is made anew from the table, so the old items must go first or they would
    // stand beside the new ones. Pointers to the former points are not valid after this.
    dropCheckPoints(points);
    const QTableWidget *t = ui->twPointScheibeVerf;
    for (int row = 0; row < t->rowCount(); ++row) {
        KOLP_WAND_NW_VERF_SCHEIBE_POINT p;
        p.x = storedCoordinate(cellValue(t, row, SC_X), meba95_data.inputOriginX);
        p.y = storedCoordinate(cellValue(t, row, SC_Y), meba95_data.inputOriginY);
        if (const QTableWidgetItem *direction = t->item(row, SC_RICHTUNG))
            setRichtungFromText(p, direction->data(Qt::EditRole).toString());
        // Read after the direction, so the angle in the cell is the one that is stored.
        p.alpha = cellValue(t, row, SC_ALPHA);
        p.l = cellValue(t, row, SC_L);
        p.cantilever = cellCheckState(t, row, SC_KRAGARM);
        p.fixedPoint = cellCheckState(t, row, SC_FIXPUNKT);
        // The host gets the address of the element in the list and not of p, which ends with this
        // pass of the loop.
        KOLP_WAND_NW_VERF_SCHEIBE_POINT &stored = appendCheckPoint(points, p);
        if (EditorHost *host = editorHost())
            host->addScheibePointItem(&stored);
    }
}

void KolpDinDialog::storePlattePoints()
{
    QList<KOLP_WAND_NW_VERF_PLATTE_POINT> &points = wand->plattePoints;
    dropCheckPoints(points);
    const QTableWidget *t = ui->twPointPlatteVerf;
    for (int row = 0; row < t->rowCount(); ++row) {
        KOLP_WAND_NW_VERF_PLATTE_POINT p;
        p.x = storedCoordinate(cellValue(t, row, PC_X), meba95_data.inputOriginX);
        p.y = storedCoordinate(cellValue(t, row, PC_Y), meba95_data.inputOriginY);
        // cellValue would turn an empty span into 0; accept has already refused such a table
        // before it comes to this.
        p.l = cellValue(t, row, PC_L);
        p.cantilever = cellCheckState(t, row, PC_KRAGARM);
        p.fixedPoint = cellCheckState(t, row, PC_FIXPUNKT);
        KOLP_WAND_NW_VERF_PLATTE_POINT &stored = appendCheckPoint(points, p);
        if (EditorHost *host = editorHost())
            host->addPlattePointItem(&stored);
    }
}

int KolpDinDialog::plattePointWithoutSpan() const
{
    // In a mode without the plate table there is nothing to check, so OK is not held up.
    if (!platteTableBuilt)
        return -1;
    const QTableWidget *t = ui->twPointPlatteVerf;
    for (int row = 0; row < t->rowCount(); ++row) {
        const QTableWidgetItem *item = t->item(row, PC_L);
        bool ok = false;
        const double l = item ? item->data(Qt::EditRole).toDouble(&ok) : 0.0;
        // Gives the first such row, counted from 0. An empty cell of a new point fails through ok,
        // a typed 0 or a negative number through the last test.
        if (!ok || !std::isfinite(l) || l <= 0.0)
            return row;
    }
    return -1;
}

void KolpDinDialog::accept()
{
    // The check stands before the first write, so a refused OK leaves the settings and both point
    // lists as they were and the dialog open.
    const int missing = plattePointWithoutSpan();
    if (missing >= 0) {
        // The user may be on another tab, where the marked cell would not be seen. The page is
        // found by asking which one contains the table, so the order of the tabs does not matter.
        for (int i = 0; ui->tabWidget && i < ui->tabWidget->count(); ++i)
            if (ui->tabWidget->widget(i)->isAncestorOf(ui->twPointPlatteVerf))
                ui->tabWidget->setCurrentIndex(i);
        ui->twPointPlatteVerf->setCurrentCell(missing, PC_L);
        // Rows are counted from 0 in the table but from 1 in the message: a missing span in row 0
        // is reported as "Zeile 1".
        plainMessage(this, QStringLiteral("Eingabe nicht \u00fcbernommen"),
                     QStringLiteral("Nachweispunkt Platte in Zeile %1: die St\u00fctzweite ist nicht "
                                    "eingegeben. Bitte die St\u00fctzweite des Punktes eingeben.")
                         .arg(missing + 1));
        return;
    }
    // Must come before the limits are copied below, because that loop reads the wall's members,
    // which are written here.
    storeSettings();
    if (scheibeTableBuilt)
        storeScheibePoints();
    if (platteTableBuilt)
        storePlattePoints();

    // Starts as null pointers, so that a limit for which no place is returned is skipped in the
    // loop. The other parameters are not wanted and are passed as nullptr.
    double *limits[6] = {};
    getCheckParameterFields(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, &limits[0], &limits[1], &limits[2], &limits[3],
                            &limits[4], &limits[5]);
    QSpinBox *boxes[6];
    double *members[6];
    limitFields(ui, wand, boxes, members);
    int values[6];
    limitsToStore(values);
    for (int i = 0; i < 6; ++i) {
        // The same condition as in storeSettings, so the check parameters and the wall take over
        // the same changed limits, and an untouched limit is written to neither.
        if (limits[i] && values[i] != shownLimits[i])
            *limits[i] = *members[i];
    }
    // Closes the dialog with the result Accepted, so it has to come after all the storing.
    QDialog::accept();
}

void KolpDinDialog::shrink()
{
    adjustSize();
}
