// The refusals of the number fields of every editor form and table: each names its field by the
// label on one line and gives the range with the field's unit.
#include "editor/arealoaditemdialogform.h"
#include "editor/beamdinforms.h"
#include "editor/beamitemdialogform.h"
#include "editor/brandschutzplattedialogform.h"
#include "editor/delegates.h"
#include "editor/detailpunktdialogs.h"
#include "editor/detailpunktforms.h"
#include "editor/fugeitemdialogform.h"
#include "editor/griddialogform.h"
#include "editor/kolpcalcdialogform.h"
#include "editor/kolpdindialog.h"
#include "editor/kolpdindialogform.h"
#include "editor/kolpitemdialogform.h"
#include "editor/lineloaditemdialogform.h"
#include "editor/linesupportitemdialogform.h"
#include "editor/lochitemdialogform.h"
#include "editor/matfreikolpdialog.h"
#include "editor/matfreikolpdialogform.h"
#include "editor/orvospinbox.h"
#include "editor/partloaditemdialogform.h"
#include "editor/pointsupportitemdialogform.h"
#include "editor/singleloaditemdialogform.h"
#include "editor/tablewidget.h"
#include "editor/tooldialogform.h"
#include "editor/vmpanelforms.h"
#include "Meba76qt/clt/kolpaufbau.h"
#include "model/kolpdata.h"
#include "testdata/support/tempdir.h"
#include "testdata/support/numberfieldcheck.h"

#include <QDialog>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds the editor forms and the cell editors of the tables and passes them to a shared checker
// of number field messages. checkForm sets a form up in a bare dialog, and checkTable lets the
// delegate of each number column create its editor. Both return a count, and the tests compare the
// sum, so forms or tables whose fields are no longer found don't pass unnoticed. The table test
// also sets an environment variable and global data, which have to be in place before the dialog
// concerned is built.
template <class Form>
int checkForm(const char *name)
{
    QDialog dialog;
    // Form needs no more than a default constructor and setupUi(QDialog *), so a new form can be
    // added to the list below without further code. The widgets become children of dialog, which
    // deletes them.
    Form ui;
    ui.setupUi(&dialog);
    return expectNumberFieldMessagesNamed(dialog, name);
}

// The editor of each number column of a table, as the table's delegate builds it for row 0.
int checkTable(QTableWidget *table, const char *name)
{
    int checked = 0;
    // The editor is created for an index in row 0, which would be invalid in a table without rows.
    if (table->rowCount() == 0)
        table->insertRow(0);
    for (int c = 0; c < table->columnCount(); ++c) {
        // The cast gives null for a column with another delegate or none; such columns are skipped
        // and don't count.
        auto *delegate = qobject_cast<SpinBoxDelegate *>(table->itemDelegateForColumn(c));
        if (!delegate)
            continue;
        // A new holder for each column, so the checker meets this column's editor alone.
        QDialog holder;
        QStyleOptionViewItem option;
        // Declared after holder and therefore deleted before it. The editor then takes itself off
        // its parent; the other way round both would delete it.
        std::unique_ptr<QWidget> editor(
            delegate->createEditor(&holder, option, table->model()->index(0, c)));
        const std::string what = std::string(name) + " column " + std::to_string(c);
        checked += expectNumberFieldMessagesNamed(holder, what.c_str());
    }
    return checked;
}

} // namespace

TEST(NumberFieldMessages, EveryFieldOfTheEditorFormsNamesItsLabelAndUnit)
{
    int checked = 0;
    checked += checkForm<Ui_AreaLoadItemDialog>("Flächenlast");
    checked += checkForm<Ui_BeamDinDialog>("Balken DIN");
    checked += checkForm<Ui_BeamStDinDialog>("Stahlbalken DIN");
    checked += checkForm<Ui_BeamItemDialog>("Balken");
    checked += checkForm<Ui_BrandSchutzPlatteDialog>("Brandschutzplatte");
    checked += checkForm<Ui_DetailPunktDialog>("Detailpunkte");
    checked += checkForm<Ui_DetailPunktSingleDialog>("Detailpunkt");
    checked += checkForm<Ui_FugeItemDialog>("Fuge");
    checked += checkForm<Ui_GridDialog>("Raster");
    checked += checkForm<Ui_KolpCalcDialog>("Berechnungseinstellungen");
    checked += checkForm<Ui_KolpDinDialog>("Nachweiseinstellungen");
    checked += checkForm<Ui_KOLPItemDialog>("Wand");
    checked += checkForm<Ui_LineLoadItemDialog>("Linienlast");
    checked += checkForm<Ui_LineSupportItemDialog>("Linienlager");
    checked += checkForm<Ui_LochItemDialog>("Öffnung");
    checked += checkForm<Ui_MatfreiKolpDialog>("Freies Material");
    checked += checkForm<Ui_PartLoadItemDialog>("Teilflächenlast");
    checked += checkForm<Ui_PointSupportItemDialog>("Punktlager");
    checked += checkForm<Ui_SingleLoadItemDialog>("Einzellast");
    checked += checkForm<Ui_ToolDialog>("Werkzeug");
    checked += checkForm<Ui_vm_benutzer_nagel>("Nagel");
    checked += checkForm<Ui_vm_benutzer_sondernagel>("Sondernagel");
    checked += checkForm<Ui_vm_benutzer_klammer>("Klammer");
    checked += checkForm<Ui_vm_benutzer_schraube>("Schraube");
    checked += checkForm<Ui_vm_benutzer_assy>("ASSY");
    checked += checkForm<Ui_vm_benutzer_spax>("SPAX");
    checked += checkForm<Ui_vm_spax_assy>("SPAX/ASSY");
    checked += checkForm<Ui_vm_unterleg>("Unterlegscheibe");
    checked += checkForm<Ui_vm_nachweise>("Nachweise");
    // A lower bound, so a new field needs no change here, while losing a large share of them
    // fails.
    EXPECT_GT(checked, 100);
}

TEST(NumberFieldMessages, EveryNumberColumnOfTheEditorTablesNamesItsTitleAndUnit)
{
    int checked = 0;
    {
        TempDir dir("numberfieldmessages");
        // DRAM names a folder that belongs to this block, so it is set before the dialog is built
        // and removed before dir goes out of scope.
        setenv("DRAM", dir.path().c_str(), 1);
        // Declared outside the dialog's block, because the dialog gets a pointer to it and has to
        // be gone first.
        KOLP_AUFBAU record{};
        {
            MatfreiKolpDialog layers(nullptr, &record);
            // The object names used with findChild must match those in the dialogs: an unknown
            // name gives null, and checkTable needs a table.
            checked += checkTable(layers.findChild<QTableWidget *>("table_schicht"), "Brettlagen");
        }
        unsetenv("DRAM");
    }
    // a folded plate has the check points of the plate and of the diaphragm
    meba95_data.wall = KOLP_WAND();
    calc_mode = CALC_FALTWERK;
    {
        KolpDinDialog checks(nullptr, nullptr);
        checked += checkTable(checks.findChild<QTableWidget *>("twPointPlatteVerf"), "Platte");
        checked += checkTable(checks.findChild<QTableWidget *>("twPointScheibeVerf"), "Scheibe");
    }
    // calc_mode is global and keeps its value, so the folded plate mode is left before the next
    // dialogs are built.
    calc_mode = CALC_SCHEIBE;
    for (int mode : {0, 1}) {
        DetailPunktDialog points(nullptr, mode, 3000, nullptr, nullptr);
        checked += checkTable(points.findChild<QTableWidget *>("twDtlPoints"), "Detailpunkte");
    }
    QDialog holder;
    QTableWidget corners(&holder);
    // Gives the table its columns and delegates. A bare QTableWidget has no columns, and
    // checkTable would count 0.
    setupPointTable(&corners, &holder);
    checked += checkTable(&corners, "Koordinaten");
    // d; x, y, Stützweite; x, y, α, Stützweite; x, y and s of the detail points; x, y
    EXPECT_EQ(checked, 13);
}
