// The free-layup dialog (see matfreikolpdialog.h).
#include "editor/matfreikolpdialog.h"

#include "Meba76qt/HolzGueten/materialnamen.h"
#include "Meba76qt/clt/cltsection.h"
#include "Meba76qt/clt/kolpaufbau.h"
#include "Meba76qt/clt/pscstore.h"
#include "editor/delegates.h"
#include "editor/editorresources.h"
#include "editor/matfreikolpdialogform.h"
#include "editor/orvospinbox.h"
#include "editor/plainmessage.h"
#include "editor/pscstoragemanager.h"
#include "editor/tablewidget.h"
#include "model/codenames.h"
#include "platform/orvowin/helpview.h"
#include "platform/text/dostext.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Grade counts of the material types 0..3 offered in the grade column.
const int kGradeCounts[4] = {12, 8, 14, 8};

// Column order of the layer table. Header labels, delegates and cell access go by these numbers,
// and the form creates five columns to match. COL_GRADE to COL_TRASH must stay adjacent because
// one loop sets their width mode.
enum { COL_MATERIAL, COL_GRADE, COL_DIRECTION, COL_D, COL_TRASH };

void showError(const QString &text)
{
    plainMessage(nullptr, QStringLiteral("Fehler"), text,
                 QPixmap(QStringLiteral(":/error_msg_symbol.png")));
}

} // namespace

// Keeps the caller's pointer, not a copy, so the record must outlive the dialog. Widgets and grade
// lists have to exist before the closing initSettings, which fills the table through new_schicht.
MatfreiKolpDialog::MatfreiKolpDialog(QWidget *parent, KOLP_AUFBAU *layup)
    : QDialog(parent), ui(new Ui_MatfreiKolpDialog), layup(layup)
{
    initEditorResources();
    ui->setupUi(this);
    // A text's position in these lists is the number kept in the record: storedata turns cell
    // texts back into numbers with indexOf. initSettings must therefore take its cell texts from
    // the same functions.
    for (int type = 0; type < 4; ++type) {
        materials << fromDosText(materialGradeText(type, -1));
        for (int g = 0; g < kGradeCounts[type]; ++g)
            grades[type] << fromDosText(materialGradeName(type, g));
    }

    const struct {
        QDialogButtonBox::StandardButton button;
        const char *icon;
    } buttons[] = {{QDialogButtonBox::Ok, ":/images/images/orvo_ok.png"},
                   {QDialogButtonBox::Cancel, ":/images/images/orvo_abbruch.png"},
                   {QDialogButtonBox::Help, ":/images/images/orvo_hilfe.png"}};
    for (const auto &b : buttons) {
        // button() returns null for a standard button the box lacks, so the form must keep the
        // three listed here.
        QPushButton *button = ui->buttonBox->button(b.button);
        button->setText(QString());
        button->setFlat(true);
        button->setIconSize(QSize(30, 28));
        button->setIcon(QIcon(QString::fromLatin1(b.icon)));
    }

    store = new PSC_DataStorageManager("BRETTSPERRHOLZ", "Brettsperrholz", layup,
                                       read_matfrei_object, write_matfrei_object);
    store->setWindowFlags(store->windowFlags() | Qt::Window);

    QTableWidget *table = ui->table_schicht;
    table->setHorizontalHeaderLabels({QStringLiteral("Holzart"), QStringLiteral("  Holzgüte  "),
                                      QStringLiteral(" Ausrichtung "), QStringLiteral(" d [mm] "),
                                      QString()});
    table->horizontalHeader()->setSectionResizeMode(COL_MATERIAL, QHeaderView::Stretch);
    for (int c = COL_GRADE; c <= COL_TRASH; ++c)
        table->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    table->setItemDelegateForColumn(COL_MATERIAL, new ComboBoxDelegate(this, 2, table));
    table->setItemDelegateForColumn(COL_GRADE, new ComboBoxDelegate(this, 3, table));
    table->setItemDelegateForColumn(COL_DIRECTION, new ComboBoxDelegate(this, 1, table));
    table->setItemDelegateForColumn(COL_D, new SpinBoxDelegate(this, 1, 4.0, 99.0, 1.0));

    ui->name->setMaxLength(KOLP_NAME_LEN - 1);

    // Qt runs slots in the order of their connection, so the record holds the table's present
    // state before the store window is shown.
    connect(ui->pb_bibliothek, &QPushButton::clicked, this, &MatfreiKolpDialog::storedata);
    connect(ui->pb_bibliothek, &QPushButton::clicked, store, &QWidget::show);
    connect(ui->pb_new_lage, &QPushButton::clicked, this, &MatfreiKolpDialog::new_schicht);
    connect(table, &QTableWidget::cellClicked, this, &MatfreiKolpDialog::delSchicht);
    connect(table, &QTableWidget::cellChanged, this, &MatfreiKolpDialog::cal_summe_d);
    connect(ui->buttonBox, &QDialogButtonBox::helpRequested, this,
            &MatfreiKolpDialog::show_helpview);
    connect(store, &QDialog::accepted, this, &MatfreiKolpDialog::initSettings);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &MatfreiKolpDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    initSettings();
}

// The store is created without a parent, so nothing else deletes it; the form's widgets go with
// the dialog as its children.
MatfreiKolpDialog::~MatfreiKolpDialog()
{
    delete store;
    delete ui;
}

void MatfreiKolpDialog::initSettings()
{
    // Silences cellChanged while the rows are filled; otherwise cal_summe_d would add up a
    // half-filled table after each thickness. The view still follows its model, and the sum is set
    // once at the end.
    const QSignalBlocker noSum(ui->table_schicht);
    ui->name->setText(fromDosText(layup->name));
    ui->cb_schmal_verleimt->setChecked(layup->schmal_verleimt != 0);
    ui->cb_Klebstoff->setChecked(layup->klebstoff_temp != 0);
    // A new own layup shows the standard product values; values given stay.
    KOLP_AUFBAU shown = *layup;
    // Works on the copy; the record gets these values only when storedata reads the fields back.
    cltOwnLayupDefaults(&shown);
    ui->sb_schubfestigkeit->setValue(shown.f_v);
    ui->sb_torsionsschubfestigkeit->setValue(shown.f_tor);
    ui->sb_rollschubfestigkeit->setValue(shown.f_r);
    ui->sb_beta->setValue(shown.beta_n);

    QTableWidget *table = ui->table_schicht;
    // new_schicht appends, so the table must be empty for row i to be layer i, also when a load
    // refills it.
    table->setRowCount(0);
    double sum = 0.0;
    // The cap keeps a larger count in the record from reading past the layer array.
    const int layers = std::min<int>(layup->anz_schichten, KOLP_MAX_SCHICHTEN);
    for (int i = 0; i < layers; ++i) {
        const KOLP_SCHICHT &s = layup->schicht[i];
        new_schicht();
        QAbstractItemModel *model = table->model();
        model->setData(model->index(i, COL_MATERIAL),
                       fromDosText(materialGradeText(s.material, -1)), Qt::EditRole);
        model->setData(model->index(i, COL_GRADE),
                       fromDosText(materialGradeName(s.material, s.guete)), Qt::EditRole);
        model->setData(model->index(i, COL_DIRECTION), layerRichtungName(s.richtung),
                       Qt::EditRole);
        model->setData(model->index(i, COL_D), s.d, Qt::EditRole);
        sum += s.d;
    }
    table->resizeRowsToContents();
    ui->sb_summe_d->setValue(sum);
}

// Appends a layer with start values: first material, its sixth grade, thickness 40. The direction
// follows the row number, so rows 0, 1, 2 become x, y, x, a build-up that accept takes. Outside
// initSettings the thickness entry also updates the sum through cellChanged.
void MatfreiKolpDialog::new_schicht()
{
    QTableWidget *table = ui->table_schicht;
    const int r = table->rowCount();
    table->insertRow(r);
    table->setCellWidget(r, COL_TRASH, trashCellLabel());
    QAbstractItemModel *model = table->model();
    model->setData(model->index(r, COL_MATERIAL), materials.value(0), Qt::EditRole);
    model->setData(model->index(r, COL_GRADE), grades[0].value(5), Qt::EditRole);
    model->setData(model->index(r, COL_DIRECTION), layerRichtungName(r % 2 == 1 ? 1 : 0),
                   Qt::EditRole);
    model->setData(model->index(r, COL_D), 40.0, Qt::EditRole);
    table->setRowHeight(r, 20);
}

// Reacts to clicks in the last column only. The other rows keep their directions: removing row 1
// from x, y, x, y, x leaves x, x, y, x, which accept refuses for its even count.
void MatfreiKolpDialog::delSchicht(int row, int column)
{
    if (row < 0 || column != COL_TRASH)
        return;
    ui->table_schicht->removeRow(row);
    // The sum follows at once, not only with the next edit.
    cal_summe_d(0, COL_D);
}

// Adds up all rows afresh instead of applying a difference, so the row argument is not needed. A
// cell without a number counts as 0.
void MatfreiKolpDialog::cal_summe_d(int, int col)
{
    if (col != COL_D && col != COL_TRASH)
        return;
    QAbstractItemModel *model = ui->table_schicht->model();
    double sum = 0.0;
    for (int r = 0; r < model->rowCount(); ++r)
        sum += model->data(model->index(r, COL_D), Qt::EditRole).toDouble();
    ui->sb_summe_d->setValue(sum);
}

// Writes the whole form into the record without checking the build-up. accept checks first, but
// the library button comes here directly, so the row count is capped again below.
void MatfreiKolpDialog::storedata()
{
    char *name = toDosText(ui->name->text());
    // Cuts a long name to the field and still terminates it. The converted text is a heap copy to
    // be freed here; free accepts null.
    std::snprintf(layup->name, sizeof layup->name, "%s", name ? name : "");
    std::free(name);
    layup->schmal_verleimt = ui->cb_schmal_verleimt->isChecked() ? 1 : 0;
    layup->klebstoff_temp = ui->cb_Klebstoff->isChecked() ? 1 : 0;
    layup->f_v = ui->sb_schubfestigkeit->value();
    layup->f_r = ui->sb_rollschubfestigkeit->value();
    layup->beta_n = ui->sb_beta->value();
    layup->f_tor = ui->sb_torsionsschubfestigkeit->value();

    QAbstractItemModel *model = ui->table_schicht->model();
    const int rows = std::min(model->rowCount(), static_cast<int>(KOLP_MAX_SCHICHTEN));
    layup->anz_schichten = rows;
    for (int i = 0; i < rows; ++i) {
        KOLP_SCHICHT &s = layup->schicht[i];
        auto text = [&](int column) { return model->data(model->index(i, column)).toString(); };
        s.material = materials.indexOf(text(COL_MATERIAL));
        // indexOf gives -1 for an unknown text, which must not become an index into grades.
        if (s.material >= 0 && s.material <= 3)
            s.guete = grades[s.material].indexOf(text(COL_GRADE));
        s.richtung = layerRichtungFromText(text(COL_DIRECTION));
        s.d = model->data(model->index(i, COL_D), Qt::EditRole).toDouble();
    }
    // Comes last because the section values depend on the layers and the count written above.
    cltSectionValues(layup);
}

// Checks the build-up in turn and stops at the first failure with the dialog open and the record
// unwritten. x, y, x passes; x, x, x fails for want of a y layer.
void MatfreiKolpDialog::accept()
{
    QAbstractItemModel *model = ui->table_schicht->model();
    const int n = model->rowCount();
    auto direction = [&](int row) {
        return layerRichtungFromText(model->data(model->index(row, COL_DIRECTION)).toString());
    };
    bool anyY = false;
    for (int r = 0; r < n; ++r)
        anyY = anyY || direction(r) == 1;
    if (n < 3) {
        showError(QStringLiteral("Mindestens  3 Schichten erforderlich!"));
        return;
    }
    // Needs the count check above: with an empty table, n - 1 would ask for row -1.
    if (direction(0) != 0 || direction(n - 1) != 0) {
        showError(
            QStringLiteral("Die erste und letzte Schicht müssen immer in x-Richtung zeigen!"));
        return;
    }
    if (n % 2 == 0) {
        showError(QStringLiteral("Die Schichtanzahl muss ungerade sein!"));
        return;
    }
    if (!anyY) {
        showError(QStringLiteral("Mindestens eine Schicht muss in y-Richtung zeigen!"));
        return;
    }
    // Must precede storedata, which would drop the surplus rows silently. An even count such as 22
    // has already been refused above; 21 gets here.
    if (n > KOLP_MAX_SCHICHTEN) {
        showError(QStringLiteral("Höchstens 20 Schichten möglich!"));
        return;
    }
    storedata();
    QDialog::accept();
}

void MatfreiKolpDialog::show_helpview()
{
    Helpview("kolp_frei");
}
