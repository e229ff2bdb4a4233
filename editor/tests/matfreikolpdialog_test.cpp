// The free-layup dialog and its form: widgets and settings of the form; new rows, the material
// switch, the thickness sum, the layer checks of OK in their order, storing into the layup
// record, the library button, a template loaded from the store, and Help.
#include "editor/matfreikolpdialog.h"

#include "Meba76qt/HolzGueten/tests/annexfixture.h"
#include "Meba76qt/clt/kolpaufbau.h"
#include "editor/delegates.h"
#include "editor/matfreikolpdialogform.h"
#include "editor/orvospinbox.h"
#include "editor/pscstoragemanager.h"
#include "platform/orvowin/helpview.h"
#include "platform/orvowin/script.h"
#include "formcheck.h"
#include "scriptedbox.h"
#include "testdata/support/tempdir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

KOLP_AUFBAU layup(std::initializer_list<std::pair<double, int>> layers)
{
    KOLP_AUFBAU a;
    std::memset(&a, 0, sizeof a);
    std::strcpy(a.name, "Eigen 3s");
    a.f_v = 2.5;
    a.f_r = 1.1;
    a.f_tor = 2.4;
    a.beta_n = 0.65;
    a.klebstoff_temp = 1;
    for (const auto &l : layers) {
        KOLP_SCHICHT &s = a.schicht[a.anz_schichten++];
        s.d = l.first;
        s.richtung = l.second;
        s.material = 0;
        s.guete = 5;
    }
    return a;
}

class MatfreiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("DRAM", dir.path().c_str(), 1);
        KVTScriptClear();
    }
    void TearDown() override
    {
        KVTScriptClear();
        unsetenv("DRAM");
    }
    QString cell(MatfreiKolpDialog &d, int r, int c)
    {
        return d.ui->table_schicht->model()->index(r, c).data().toString();
    }
    void setCell(MatfreiKolpDialog &d, int r, int c, const QVariant &v)
    {
        QAbstractItemModel *m = d.ui->table_schicht->model();
        m->setData(m->index(r, c), v, Qt::EditRole);
    }
    RuleSet eurocode{true};
    TempDir dir{"matfrei"};
    KOLP_AUFBAU record = layup({{40, 0}, {20, 1}, {40, 0}});
    QStringList texts;
};

} // namespace

TEST(MatfreiForm, WidgetsSettingsAndTexts)
{
    QDialog dialog;
    dialog.setObjectName("schon benannt");
    Ui_MatfreiKolpDialog form;
    form.setupUi(&dialog);
    EXPECT_EQ(dialog.objectName(), "schon benannt");
    EXPECT_EQ(dialog.size(), QSize(596, 637));
    EXPECT_EQ(dialog.windowTitle(), "Freies Material [*]");
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(dialog.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(dialog.font().family(), "Arial");

    checkFormRows(dialog, {
        {"label", "QLabel", "text", QString::fromUtf8("Name")},
        {"name", "QLineEdit", "text", QString()},
        {"groupBox_2", "QGroupBox", "title", QString::fromUtf8("Parameter")},
        {"cb_Klebstoff", "QCheckBox", "text", QString::fromUtf8("Klebstoff temperaturbeständig")},
        {"cb_schmal_verleimt", "QCheckBox", "text", QString::fromUtf8("Schmalflächen verleimt")},
        {"label_2", "QLabel", "text", QString::fromUtf8("Schubfestigkeit")},
        {"label_3", "QLabel", "text", QString::fromUtf8("Rollschubfestigkeit")},
        {"label_7", "QLabel", "text", QString::fromUtf8("Torsionsschubfestigkeit")},
        {"label_4", "QLabel", "text", QString::fromUtf8("N/mm²")},
        {"label_5", "QLabel", "text", QString::fromUtf8("N/mm²")},
        {"label_8", "QLabel", "text", QString::fromUtf8("N/mm²")},
        {"label_10", "QLabel", "text", QString::fromUtf8("mm/min")},
        {"groupBox", "QGroupBox", "title", QString::fromUtf8("Brettlagen")},
        {"pb_new_lage", "QPushButton", "text", QString::fromUtf8("&neue Brettlage")},
        {"pb_bibliothek", "QPushButton", "text", QString()},
        {"table_schicht", "QTableWidget", nullptr, {}},
        {"buttonBox", "QDialogButtonBox", nullptr, {}},
        {"label_9", "QLabel", nullptr, {}},
        {"label_6", "QLabel", nullptr, {}},
    });
    EXPECT_TRUE(form.label_9->text().contains("Ideelle Abbrandgeschwindigkeit β"));
    EXPECT_TRUE(form.label_6->text().contains("Σ d [mm]"));
    EXPECT_EQ(form.label_2->buddy(), form.sb_schubfestigkeit);
    EXPECT_EQ(form.label_6->buddy(), form.sb_summe_d);

    for (ORVOSpinBox *box : {form.sb_schubfestigkeit, form.sb_rollschubfestigkeit,
                             form.sb_torsionsschubfestigkeit, form.sb_beta}) {
        EXPECT_EQ(box->decimals(), 3);
        EXPECT_DOUBLE_EQ(box->minimum(), 0.001);
        EXPECT_DOUBLE_EQ(box->singleStep(), 0.1);
    }
    EXPECT_EQ(form.sb_beta->text(), "0.700");
    EXPECT_TRUE(form.sb_summe_d->isReadOnly());
    EXPECT_EQ(form.sb_summe_d->buttonSymbols(), QAbstractSpinBox::NoButtons);
    EXPECT_EQ(form.sb_summe_d->decimals(), 1);
    EXPECT_DOUBLE_EQ(form.sb_summe_d->maximum(), 999.0);
    EXPECT_EQ(form.table_schicht->columnCount(), 5);
    EXPECT_EQ(form.table_schicht->selectionMode(), QAbstractItemView::NoSelection);
    EXPECT_EQ(form.table_schicht->editTriggers(), QAbstractItemView::AllEditTriggers);
    EXPECT_FALSE(form.table_schicht->tabKeyNavigation());
    EXPECT_EQ(form.buttonBox->standardButtons(),
              QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
}

TEST_F(MatfreiTest, LoadsTheRecordAndAddsRowsByIndex)
{
    MatfreiKolpDialog d(nullptr, &record);
    EXPECT_EQ(d.windowTitle(), "Freies Material [*]");
    EXPECT_EQ(d.ui->name->text(), "Eigen 3s");
    EXPECT_TRUE(d.ui->cb_Klebstoff->isChecked());
    EXPECT_DOUBLE_EQ(d.ui->sb_torsionsschubfestigkeit->value(), 2.4);
    EXPECT_DOUBLE_EQ(d.ui->sb_rollschubfestigkeit->value(), 1.1);
    EXPECT_DOUBLE_EQ(d.ui->sb_summe_d->value(), 100.0);
    ASSERT_EQ(d.ui->table_schicht->rowCount(), 3);
    EXPECT_EQ(cell(d, 1, 2), "y-Richtung");

    // Row 3 is y and row 4 x, whatever the row above says.
    d.ui->pb_new_lage->click();
    d.ui->pb_new_lage->click();
    EXPECT_EQ(cell(d, 3, 2), "y-Richtung");
    EXPECT_EQ(cell(d, 4, 2), "x-Richtung");
    EXPECT_EQ(cell(d, 4, 0), "Nadelvollholz");
    EXPECT_EQ(cell(d, 4, 1), "C24");
    EXPECT_DOUBLE_EQ(d.ui->table_schicht->model()->index(4, 3).data(Qt::EditRole).toDouble(),
                     40.0);
    EXPECT_DOUBLE_EQ(d.ui->sb_summe_d->value(), 180.0);
    EXPECT_TRUE(d.ui->table_schicht->cellWidget(4, 4));

    // The sum follows an edit and a removal at once; other clicks remove nothing.
    setCell(d, 4, 3, 25.0);
    EXPECT_DOUBLE_EQ(d.ui->sb_summe_d->value(), 165.0);
    d.delSchicht(4, 3);
    d.delSchicht(-1, 4);
    EXPECT_EQ(d.ui->table_schicht->rowCount(), 5);
    d.delSchicht(3, 4);
    EXPECT_EQ(d.ui->table_schicht->rowCount(), 4);
    EXPECT_DOUBLE_EQ(d.ui->sb_summe_d->value(), 125.0);
    // The field shows at most 999.
    for (int i = 0; i < 30; ++i)
        d.new_schicht();
    setCell(d, 0, 3, 41.0);
    EXPECT_DOUBLE_EQ(d.ui->sb_summe_d->value(), 999.0);
}

// A new own layup (no product values yet) shows the standard values and OK stores them, so
// that no check rates it against a strength of zero; values given stay (above).
TEST_F(MatfreiTest, NewLayupStartsWithTheStandardValues)
{
    KOLP_AUFBAU fresh{};
    MatfreiKolpDialog d(nullptr, &fresh);
    EXPECT_DOUBLE_EQ(d.ui->sb_schubfestigkeit->value(), 2.5);
    EXPECT_DOUBLE_EQ(d.ui->sb_rollschubfestigkeit->value(), 1.0);
    EXPECT_DOUBLE_EQ(d.ui->sb_torsionsschubfestigkeit->value(), 2.5);
    EXPECT_DOUBLE_EQ(d.ui->sb_beta->value(), 0.7);
    d.storedata();
    EXPECT_DOUBLE_EQ(fresh.f_v, 2.5);
    EXPECT_DOUBLE_EQ(fresh.f_r, 1.0);
    EXPECT_DOUBLE_EQ(fresh.f_tor, 2.5);
    EXPECT_DOUBLE_EQ(fresh.beta_n, 0.7);
}

TEST_F(MatfreiTest, ChoosingHardwoodPutsItsFirstGrade)
{
    MatfreiKolpDialog d(nullptr, &record);
    setCell(d, 0, 1, "D30");
    QTableWidget *table = d.ui->table_schicht;
    auto *delegate = table->itemDelegateForColumn(0);
    QStyleOptionViewItem option;
    std::unique_ptr<QWidget> editor(
        delegate->createEditor(table, option, table->model()->index(0, 0)));
    auto *combo = qobject_cast<QComboBox *>(editor.get());
    ASSERT_TRUE(combo);
    combo->setCurrentIndex(combo->findText("Laubholz"));
    delegate->setModelData(combo, table->model(), table->model()->index(0, 0));
    EXPECT_EQ(cell(d, 0, 0), "Laubholz");
    EXPECT_EQ(cell(d, 0, 1), "D18");
}

TEST_F(MatfreiTest, OkChecksTheLayersInOrder)
{
    const struct {
        std::vector<int> directions;
        const char *message;
    } cases[] = {
        {{1, 1}, "Mindestens  3 Schichten erforderlich!"},
        {{0, 1, 0, 1}, "Die erste und letzte Schicht müssen immer in x-Richtung zeigen!"},
        {{0, 1, 1, 0}, "Die Schichtanzahl muss ungerade sein!"},
        {{0, 0, 0}, "Mindestens eine Schicht muss in y-Richtung zeigen!"},
        {std::vector<int>(21, 0), nullptr},
    };
    for (const auto &c : cases) {
        KOLP_AUFBAU before = record;
        MatfreiKolpDialog d(nullptr, &record);
        d.ui->table_schicht->setRowCount(0);
        for (size_t i = 0; i < c.directions.size(); ++i) {
            d.new_schicht();
            setCell(d, int(i), 2, c.directions[i] ? "y-Richtung" : "x-Richtung");
        }
        if (!c.message)
            for (int i = 1; i < 20; i += 2)
                setCell(d, i, 2, "y-Richtung");
        texts.clear();
        QStringList titles;
        answerBox(&texts, QMessageBox::Ok, &titles);
        d.show();
        d.ui->buttonBox->button(QDialogButtonBox::Ok)->click();
        const QString expected = c.message ? QString::fromUtf8(c.message)
                                           : QStringLiteral("Höchstens 20 Schichten möglich!");
        EXPECT_EQ(texts, QStringList{expected});
        EXPECT_EQ(titles, QStringList{"Fehler"});
        EXPECT_TRUE(d.isVisible()) << expected.toStdString();
        EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0) << expected.toStdString();
    }
}

TEST_F(MatfreiTest, OkStoresFieldsLayersAndSectionValues)
{
    MatfreiKolpDialog d(nullptr, &record);
    d.ui->name->setText("Meine Wand 5s");
    d.ui->cb_schmal_verleimt->setChecked(true);
    d.ui->cb_Klebstoff->setChecked(false);
    d.ui->sb_schubfestigkeit->setValue(3.1);
    d.ui->sb_rollschubfestigkeit->setValue(1.25);
    d.ui->sb_torsionsschubfestigkeit->setValue(2.0);
    d.ui->sb_beta->setValue(0.8);
    d.new_schicht();
    d.new_schicht();
    setCell(d, 1, 0, "Laubholz");
    setCell(d, 1, 1, "D30");
    setCell(d, 2, 0, "Brettschichtholz EC");
    setCell(d, 2, 1, "GL24h");
    setCell(d, 3, 0, "Sperrholz");  // not in the list
    setCell(d, 4, 1, "C99");        // no such grade
    setCell(d, 4, 3, 30.0);
    QSignalSpy accepted(&d, &QDialog::accepted);
    d.ui->buttonBox->button(QDialogButtonBox::Ok)->click();
    ASSERT_EQ(accepted.count(), 1);

    EXPECT_STREQ(record.name, "Meine Wand 5s");
    EXPECT_EQ(record.schmal_verleimt, 1);
    EXPECT_EQ(record.klebstoff_temp, 0);
    EXPECT_DOUBLE_EQ(record.f_v, 3.1);
    EXPECT_DOUBLE_EQ(record.f_r, 1.25);
    EXPECT_DOUBLE_EQ(record.f_tor, 2.0);
    EXPECT_DOUBLE_EQ(record.beta_n, 0.8);
    ASSERT_EQ(record.anz_schichten, 5);
    const int materials[5] = {0, 1, 2, -1, 0};
    const int grades[5] = {5, 2, 2, 0, -1};
    const int directions[5] = {0, 1, 0, 1, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(record.schicht[i].material, materials[i]) << i;
        EXPECT_EQ(record.schicht[i].guete, grades[i]) << i;
        EXPECT_EQ(record.schicht[i].richtung, directions[i]) << i;
    }
    EXPECT_DOUBLE_EQ(record.schicht[4].d, 30.0);
    // Section values: 40 + 20 + 40 + 40 + 30 mm, x layers 40 + 40 + 30.
    EXPECT_DOUBLE_EQ(record.d_gesamt, 170.0);
    EXPECT_DOUBLE_EQ(record.d_x, 110.0);
    EXPECT_DOUBLE_EQ(record.d_y, 60.0);
}

TEST_F(MatfreiTest, LibraryStoresTheTableFirstAndLoadingRefills)
{
    auto d = std::make_unique<MatfreiKolpDialog>(nullptr, &record);
    d->new_schicht();
    d->new_schicht();
    d->ui->name->setText("fünf Lagen");
    d->ui->pb_bibliothek->click();
    EXPECT_TRUE(d->store->isVisible());
    EXPECT_EQ(record.anz_schichten, 5);
    EXPECT_DOUBLE_EQ(record.d_gesamt, 180.0);
    EXPECT_STREQ(record.name, "f\x81nf Lagen");

    // Saved as a template, then the record changes and the template is loaded back.
    d->store->le_bezeichnung->setText("5s");
    d->store->pb_save->click();
    EXPECT_FALSE(d->store->isVisible());
    d->reject();
    EXPECT_EQ(record.anz_schichten, 5);

    record.anz_schichten = 3;
    record.f_r = 1.7;
    record.beta_n = 0.9;
    record.klebstoff_temp = 0;
    std::strcpy(record.name, "anders");
    d = std::make_unique<MatfreiKolpDialog>(nullptr, &record);
    EXPECT_EQ(d->ui->table_schicht->rowCount(), 3);
    d->ui->pb_bibliothek->click();
    d->store->tabWidget->setCurrentIndex(1);
    d->store->lw_laden->setCurrentRow(0);
    d->store->pb_laden->click();
    EXPECT_EQ(d->ui->table_schicht->rowCount(), 5);
    EXPECT_EQ(d->ui->name->text(), "fünf Lagen");
    EXPECT_DOUBLE_EQ(d->ui->sb_summe_d->value(), 180.0);
    EXPECT_DOUBLE_EQ(record.f_r, 1.7);
    EXPECT_DOUBLE_EQ(record.beta_n, 0.9);
    EXPECT_EQ(record.klebstoff_temp, 0);
}

TEST_F(MatfreiTest, HelpAndButtonIcons)
{
    MatfreiKolpDialog d(nullptr, &record);
    for (auto b : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel, QDialogButtonBox::Help}) {
        QPushButton *button = d.ui->buttonBox->button(b);
        EXPECT_TRUE(button->text().isEmpty());
        EXPECT_TRUE(button->isFlat());
        EXPECT_FALSE(button->icon().isNull());
    }
    d.ui->buttonBox->button(QDialogButtonBox::Help)->click();
    ASSERT_TRUE(kvt::helpWindow());
    EXPECT_EQ(kvt::helpTopicShown(), QStringLiteral("kolp_frei"));
    kvt::helpWindow()->close();
}

TEST_F(MatfreiTest, Picture)
{
    MatfreiKolpDialog d(nullptr, &record);
    d.new_schicht();
    d.new_schicht();
    setCell(d, 1, 0, "Laubholz");
    setCell(d, 1, 1, "D24");
    saveDialogPicture(d, "matfreikolpdialog.png");
}
