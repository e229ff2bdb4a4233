// The wall settings dialog (see kolpitemdialog.h).
#include "editor/kolpitemdialog.h"

#include "Meba76qt/clt/cltcatalog.h"
#include "Meba76qt/clt/kolpaufbau.h"
#include "editor/delegates.h"
#include "editor/detailpunktdialogs.h"
#include "editor/editorhost.h"
#include "editor/editorresources.h"
#include "editor/kolpcalcdialog.h"
#include "editor/kolpdindialog.h"
#include "editor/kolpitem.h"
#include "editor/kolpitemdialogform.h"
#include "editor/matfreikolpdialog.h"
#include "editor/orvospinbox.h"
#include "editor/plainmessage.h"
#include "editor/tablewidget.h"
#include "model/kolpdata.h"
#include "model/kolptreeitem.h"
#include "platform/orvowin/helpview.h"
#include "platform/orvowin/script.h"
#include "platform/text/dostext.h"
#include "tqvsbnw/checkparams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

KOLP_WAND &wand()
{
    return meba95_data.wall;
}

void setAllMargins(KOLPItem *wall, double margin)
{
    if (wall)
        wall->FemRand = QMarginsF(margin, margin, margin, margin);
}

} // namespace

QString kolpAufbauLabelText(const KOLP_AUFBAU *layup, int xKey)
{
    if (!layup)
        return QString();
    // The thicknesses joined by one plain hyphen each, as the print list writes the build-up
    // ("40.0-20.0-40.0"): no hyphen at either end and none doubled, so that no thickness reads
    // as a negative number. The layers along x are bold.
    QString text = QStringLiteral("<html><head/><body><p>");
    const int n = std::max(0, std::min<int>(layup->anz_schichten, KOLP_MAX_SCHICHTEN));
    const QString plain = QStringLiteral(" font-size:10pt;");
    const QString bold = QStringLiteral(" font-size:10pt; font-weight:600;");
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            text += QStringLiteral("<span style=\"%1\">-</span>").arg(plain);
        text += QStringLiteral("<span style=\"%1\">%2</span>")
                    .arg(layup->schicht[i].richtung == xKey ? bold : plain,
                         QString::number(layup->schicht[i].d, 'f', 1));
    }
    return text + QStringLiteral("</p></body></html>");
}

KOLPItemDialog::KOLPItemDialog(QWidget *parent, KOLPItem *wall, bool disableCancel)
    : QDialog(parent), ui(new Ui_KOLPItemDialog), disableCancel(disableCancel), wall(wall)
{
    initEditorResources();
    ui->setupUi(this);
    ui->cb_schmal_verleimt->hide();
    ui->gbCalcMode->show();
    switch (calc_mode) {
    case CALC_SCHEIBE: setWindowTitle(QStringLiteral("Scheibe [*]")); break;
    case CALC_PLATTE: setWindowTitle(QStringLiteral("Platte [*]")); break;
    case CALC_FALTWERK: setWindowTitle(QStringLiteral("Faltwerk [*]")); break;
    }
    if (disableCancel)
        ui->buttonBox->button(QDialogButtonBox::Cancel)->setEnabled(false);
    // The name field holds what the record's 99 bytes can carry.
    ui->le_name->setMaxLength(KOLP_NAME_SIZE - 1);

    QTableWidget *table = ui->twKoordinaten;
    setupPointTable(table, this);

    connect(ui->pbAddPointPre, &QPushButton::clicked, this,
            QOverload<>::of(&KOLPItemDialog::AddPoint));
    connect(ui->pbAddPointPost, &QPushButton::clicked, this,
            QOverload<>::of(&KOLPItemDialog::AddPoint));
    connect(table, &QTableWidget::cellClicked, this, &KOLPItemDialog::DelPoint);

    initSettings();
    setKolpAufbauLabel();
    setActivitys();

    connect(ui->cb_hersteller_benutzerdef, &QCheckBox::toggled, this,
            &KOLPItemDialog::setActivitys);
    connect(ui->cb_hersteller_benutzerdef, &QCheckBox::toggled, this,
            &KOLPItemDialog::setKolpAufbauLabel);
    for (QRadioButton *cover : {ui->rb_decklagen_x, ui->rb_decklagen_y})
        connect(cover, &QRadioButton::toggled, this, &KOLPItemDialog::setKolpAufbauLabel);
    connect(ui->rb_form_rechteck, &QRadioButton::toggled, this, &KOLPItemDialog::setActivitys);
    connect(ui->rb_form_polygon, &QRadioButton::toggled, this, &KOLPItemDialog::setActivitys);
    connect(ui->pb_hersteller_benutzerdef, &QPushButton::clicked, this,
            &KOLPItemDialog::MatFreiEinstellungen);
    connect(ui->pbDIN, &QPushButton::clicked, this, &KOLPItemDialog::DinEinstellungen);
    connect(ui->pbDetailPkt, &QPushButton::clicked, this, &KOLPItemDialog::EditDetailPtsDialog);
    connect(ui->pbCalculation, &QPushButton::clicked, this, &KOLPItemDialog::EditCalcDialog);
    connect(ui->cob_hersteller, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KOLPItemDialog::takeCatalogueBoards);
    connect(ui->cob_hersteller_typ, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KOLPItemDialog::takeCatalogueBoards);
    connect(ui->cob_hersteller, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KOLPItemDialog::setKolpAufbauLabel);
    connect(ui->cob_hersteller_typ, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KOLPItemDialog::setKolpAufbauLabel);
    connect(ui->buttonBox, &QDialogButtonBox::clicked, this, &KOLPItemDialog::slotHelp);
    adjustSize();
}

KOLPItemDialog::~KOLPItemDialog()
{
    delete ui;
}

void KOLPItemDialog::initSettings()
{
    const KOLP_WAND &w = wand();
    for (int i = 0; i < KOLP_HERSTELLER_ANZAHL; ++i)
        ui->cob_hersteller->addItem(fromDosText(cltProductName(i)), i);
    ui->cob_hersteller->setCurrentIndex(ui->cob_hersteller->findData(w.productLine));
    fill_hersteller_typ();
    ui->cob_hersteller_typ->setCurrentIndex(ui->cob_hersteller_typ->findData(w.productType));
    connect(ui->cob_hersteller, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KOLPItemDialog::fill_hersteller_typ);

    if (w.serviceClass == 1)
        ui->rb_nkl1->setChecked(true);
    else if (w.serviceClass == 2)
        ui->rb_nkl2->setChecked(true);
    ui->cb_hersteller_benutzerdef->setChecked(w.userLayup != 0);
    if (w.outerLayerAxis == 0)
        ui->rb_decklagen_x->setChecked(true);
    else if (w.outerLayerAxis == 1)
        ui->rb_decklagen_y->setChecked(true);

    ui->sb_hoehe->setValue(static_cast<int>(w.height));
    ui->sb_breite->setValue(static_cast<int>(w.width));
    ui->sb_alfa_faser->setValue(w.fibreAngle);
    ui->le_name->setText(fromDosText(w.name));
    if (w.shape == 0)
        ui->rb_form_rechteck->setChecked(true);
    else if (w.shape == 1)
        ui->rb_form_polygon->setChecked(true);

    QTableWidget *table = ui->twKoordinaten;
    table->clearContents();
    table->setRowCount(0);
    table->setColumnCount(3);
    for (const QPointF &p : w.outline) {
        AddPoint(-1);
        const int r = table->rowCount() - 1;
        table->model()->setData(table->model()->index(r, 0), p.x(), Qt::EditRole);
        table->model()->setData(table->model()->index(r, 1), p.y(), Qt::EditRole);
    }
    table->setCurrentCell(table->rowCount() - 1, 0);
    table->resizeRowsToContents();

    switch (calc_mode) {
    case CALC_SCHEIBE: ui->rbCalcScheibe->setChecked(true); break;
    case CALC_PLATTE: ui->rbCalcPlatte->setChecked(true); break;
    case CALC_FALTWERK: ui->rbCalcFaltwerk->setChecked(true); break;
    }
}

void KOLPItemDialog::fill_hersteller_typ()
{
    const QVariant data = ui->cob_hersteller->currentData();
    const KOLP_HERSTELLER *line = cltProductLineRecord(data.isValid() ? data.toInt() : 0);
    const QSignalBlocker block(ui->cob_hersteller_typ);
    ui->cob_hersteller_typ->clear();
    if (!line)
        return;
    for (int t = 0; t < line->anz_typen && t < KOLP_MAX_TYPEN; ++t)
        ui->cob_hersteller_typ->addItem(fromDosText(line->typen[t].name), t);
}

// The catalogue layup of the product line and type chosen in the combos, null without one.
static const KOLP_AUFBAU *chosenCatalogueLayup(const Ui_KOLPItemDialog *ui)
{
    const QVariant line = ui->cob_hersteller->currentData();
    const QVariant type = ui->cob_hersteller_typ->currentData();
    return line.isValid() && type.isValid() ? cltTypeRecord(line.toInt(), type.toInt()) : nullptr;
}

// The layup the component is calculated with as the dialog stands: the own layup while
// "Benutzerdefiniert" is ticked, else the catalogue type chosen.
static const KOLP_AUFBAU *chosenLayup(const Ui_KOLPItemDialog *ui)
{
    return ui->cb_hersteller_benutzerdef->isChecked() ? &wand().layup : chosenCatalogueLayup(ui);
}

// The cover axis as OK stores it: 0 along x, else 1.
static int chosenCoverAxis(const Ui_KOLPItemDialog *ui)
{
    return ui->rb_decklagen_x->isChecked() ? 0 : 1;
}

void KOLPItemDialog::takeCatalogueBoards()
{
    const KOLP_AUFBAU *catalogue = chosenCatalogueLayup(ui);
    if (!catalogue)
        return;
    KOLP_WAND &w = wand();
    if (!boardsTaken) {
        boardsTaken = true;
        boardsBefore = {w.brettBreite, w.brettAchs};
    }
    w.brettBreite = static_cast<int>(catalogue->b_x);
    w.brettAchs = static_cast<int>(catalogue->e_x);
    boardsWritten = {w.brettBreite, w.brettAchs};
}

void KOLPItemDialog::reject()
{
    // The boards of a type chosen here go with the choice, unless the check settings stored
    // other values since.
    KOLP_WAND &w = wand();
    if (boardsTaken && w.brettBreite == boardsWritten.first && w.brettAchs == boardsWritten.second) {
        w.brettBreite = boardsBefore.first;
        w.brettAchs = boardsBefore.second;
    }
    QDialog::reject();
}

void KOLPItemDialog::setKolpAufbauLabel()
{
    // "Aufbau" shows the layup the component is calculated with. Its bold layers are those along
    // the panel's x, as the print list and "Brandquerschnitt" mark them: with the cover layers
    // along y (vertical) the cross layers.
    ui->lb_KOLP_Aufbau->setText(kolpAufbauLabelText(chosenLayup(ui), chosenCoverAxis(ui)));
}

void KOLPItemDialog::setActivitys()
{
    const bool own = ui->cb_hersteller_benutzerdef->isChecked();
    ui->pb_hersteller_benutzerdef->setEnabled(own);
    ui->cob_hersteller->setEnabled(!own);
    ui->cob_hersteller_typ->setEnabled(!own);
    ui->hll_hersteller->setEnabled(!own);
    ui->hll_hersteller_typ->setEnabled(!own);
    ui->gb_Rechteck->setEnabled(ui->rb_form_rechteck->isChecked());
    ui->gbKoordinaten->setEnabled(ui->rb_form_polygon->isChecked());

    if (sender() != ui->rb_form_polygon || !ui->rb_form_polygon->isChecked())
        return;
    if (!plainQuestion(this, QString(),
                       QStringLiteral("Sollen die Koordinaten des Rechtecks übernommen werden?"),
                       true))
        return;
    QTableWidget *table = ui->twKoordinaten;
    for (int r = table->rowCount() - 1; r >= 0; --r)
        table->removeRow(r);
    const int b = ui->sb_breite->value();
    const int h = ui->sb_hoehe->value();
    const int corners[4][2] = {{b / -2, h / -2}, {b / 2, h / -2}, {b / 2, h / 2}, {b / -2, h / 2}};
    for (const auto &c : corners) {
        AddPoint(-1);
        const int r = table->rowCount() - 1;
        table->model()->setData(table->model()->index(r, 0), c[0], Qt::EditRole);
        table->model()->setData(table->model()->index(r, 1), c[1], Qt::EditRole);
    }
}

void KOLPItemDialog::AddPoint()
{
    AddPoint(-1);
}

void KOLPItemDialog::AddPoint(int row)
{
    QTableWidget *table = ui->twKoordinaten;
    if (row == -1)
        row = table->rowCount();
    row = addButtonRow(table, sender(), ui->pbAddPointPre, ui->pbAddPointPost, row);
    insertPointRow(table, row);
    table->resizeRowsToContents();
}

void KOLPItemDialog::DelPoint(int row, int col)
{
    if (row >= 0 && col == 2 && ui->twKoordinaten->rowCount() > 3)
        ui->twKoordinaten->removeRow(row);
}

int KOLPItemDialog::MatFreiEinstellungen()
{
    auto *dialog = new MatfreiKolpDialog(this, &wand().layup);
    const int result = kvt::execModal(dialog, QDialog::Rejected, "Freies Material");
    dialog->deleteLater();
    setKolpAufbauLabel();
    return result;
}

void KOLPItemDialog::DinEinstellungen()
{
    auto *dialog = new KolpDinDialog(this, wall);
    dialog->useLayup(chosenLayup(ui), chosenCoverAxis(ui));
    kvt::execModal(dialog, QDialog::Rejected, "Nachweiseinstellungen");
    dialog->deleteLater();
}

int KOLPItemDialog::EditDetailPtsDialog()
{
    auto *dialog = new DetailPunktDialog(this, 0, 0, nullptr, nullptr);
    const int result = kvt::execModal(dialog, QDialog::Rejected, "Detailnachweispunkte");
    dialog->deleteLater();
    return result;
}

int KOLPItemDialog::EditCalcDialog()
{
    KOLP_WAND &w = wand();
    double minDeltaPoint = meba95_data.feModel.tolerance;
    auto *dialog = new KolpCalcDialog(
        this, &meba95_data.kolp.density, &minDeltaPoint, &meba95_data.kolp.defaultDensity,
        &meba95_data.feModel.toleranceIsStandard, &w.femRand, &w.defaultFemRand,
        w.calcLayupLimit(), &meba95_data.kolp.defaultSmoothing, &meba95_data.kolp.gaussRadius);
    const int result = kvt::execModal(dialog, QDialog::Rejected, "Berechnungseinstellungen");
    dialog->deleteLater();
    if (result == 1) {
        meba95_data.feModel.tolerance = minDeltaPoint;
        setAllMargins(wall, w.femRand);
    }
    return result;
}

void KOLPItemDialog::slotHelp(QAbstractButton *b)
{
    if (b && b == ui->buttonBox->button(QDialogButtonBox::Help))
        Helpview("wand");
}

void KOLPItemDialog::shrink()
{
    adjustSize();
}

void KOLPItemDialog::accept()
{
    KOLP_WAND &w = wand();
    const double femRandStandardBefore = w.calcLayupLimit();
    const QVariant line = ui->cob_hersteller->currentData();
    const QVariant type = ui->cob_hersteller_typ->currentData();
    if (line.isValid())
        w.productLine = line.toInt();
    if (type.isValid())
        w.productType = type.toInt();
    if (ui->rb_nkl1->isChecked())
        w.serviceClass = 1;
    else if (ui->rb_nkl2->isChecked())
        w.serviceClass = 2;
    int *serviceClassIndex = nullptr;
    getCheckParameterFields(&serviceClassIndex, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr);
    if (serviceClassIndex)
        *serviceClassIndex = w.serviceClass - 1;
    w.userLayup = ui->cb_hersteller_benutzerdef->isChecked() ? 1 : 0;
    w.outerLayerAxis = ui->rb_decklagen_x->isChecked() ? 0 : 1;
    w.height = ui->sb_hoehe->value();
    w.width = ui->sb_breite->value();
    w.fibreAngle = ui->sb_alfa_faser->value();
    char *name = toDosText(ui->le_name->text());
    std::snprintf(w.name, sizeof w.name, "%s", name ? name : "");
    std::free(name);

    QTableWidget *table = ui->twKoordinaten;
    w.outline.clear();
    for (int r = 0; r < table->rowCount(); ++r)
        w.outline.append(QPointF(table->model()->index(r, 0).data(Qt::EditRole).toDouble(),
                                 table->model()->index(r, 1).data(Qt::EditRole).toDouble()));

    // The minimal object distance belongs to the calculation settings: a value the user set there
    // stays; one that takes the standard follows a layup changed here (its thickness, at most
    // 20 mm). The wall item's margins always show it, as after the calculation settings.
    if (w.defaultFemRand && w.calcLayupLimit() != femRandStandardBefore)
        w.femRand = w.calcLayupLimit();
    setAllMargins(wall, w.femRand);
    if (wall)
        wall->name = ui->le_name->text();

    if (ui->rb_form_rechteck->isChecked()) {
        w.shape = 0;
        if (wall) {
            wall->setBreite(w.width);
            wall->setHoehe(w.height);
        }
    } else if (ui->rb_form_polygon->isChecked()) {
        w.shape = 1;
        if (wall)
            wall->setPolygon(QPolygonF(w.outline));
    }

    int mode = -1;
    if (ui->rbCalcScheibe->isChecked())
        mode = CALC_SCHEIBE;
    else if (ui->rbCalcPlatte->isChecked())
        mode = CALC_PLATTE;
    else if (ui->rbCalcFaltwerk->isChecked())
        mode = CALC_FALTWERK;
    if (mode >= 0) {
        calc_mode = static_cast<CALCULATION_MODES>(mode);
        if (EditorHost *host = editorHost())
            host->set_calc_modus(mode);
    }

    switch (meba95_data.inputOriginMode) {
    case 0: meba95_data.inputOriginX = 0; meba95_data.inputOriginY = 0; break;
    case 1: meba95_data.inputOriginX = w.minX(); meba95_data.inputOriginY = w.minY(); break;
    case 2: meba95_data.inputOriginX = w.maxX(); meba95_data.inputOriginY = w.minY(); break;
    case 3: meba95_data.inputOriginX = w.maxX(); meba95_data.inputOriginY = w.maxY(); break;
    case 4: meba95_data.inputOriginX = w.minX(); meba95_data.inputOriginY = w.maxY(); break;
    default: break;
    }

    if (!disableCancel && wall && wall->treeItem)
        wall->treeItem->setData(ui->le_name->text(), Qt::DisplayRole);
    QDialog::accept();
}
