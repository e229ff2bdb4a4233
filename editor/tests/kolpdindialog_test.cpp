// The wall check settings dialog and its form: the form's widgets, the deflection limits, the
// board spacing, the fire table (enabling, charring depth, t_f, board dialog), the two point
// tables (directions, origin, rounding, deletion, calculation modes, bad cells), OK into the
// current check definition, Cancel and Help.
#include "editor/brandschutzplattedialog.h"
#include "editor/brandschutzplattedialogform.h"
#include "editor/editorhost.h"
#include "editor/kolpdindialog.h"
#include "editor/kolpdindialogform.h"
#include "editor/orvospinbox.h"
#include "editor/tests/formcheck.h"
#include "model/kolpdata.h"
#include "model/kolptreeitem.h"
#include "nad/nadec5.h"
#include "nad/nadset.h"
#include "platform/orvowin/helpview.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/script.h"
#include "tqvsbnw/checkparams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts the point items the dialog asks the main window for, in order.
struct PointHost : EditorHost {
    // The dialog's calls for the dirty mark, the status label and the wood picture have no bearing
    // on the point tests, so these overrides do nothing or return an empty pixmap.
    void setDirty(int, int, int) override {}
    void set_statusKosLabel(double, double) override {}
    QPixmap woodPixmap() const override { return QPixmap(); }
    KOLP_TreeItem *addScheibePointItem(KOLP_WAND_NW_VERF_SCHEIBE_POINT *p) override
    {
        // The new row is owned by rows and linked to the point through treeItem, as the tests
        // later check that stored points have a row.
        rows.emplace_back(new KOLP_TreeItem(QStringLiteral("S"), 65561));
        p->treeItem = rows.back().get();
        // The x is taken from the point at the moment of the call, so made shows both the order of
        // the calls and the coordinate after the origin was added back. A point at x = 1 gives "S
        // 1".
        made << QStringLiteral("S %1").arg(p->x);
        return p->treeItem;
    }
    KOLP_TreeItem *addPlattePointItem(KOLP_WAND_NW_VERF_PLATTE_POINT *p) override
    {
        rows.emplace_back(new KOLP_TreeItem(QStringLiteral("P"), 65561));
        p->treeItem = rows.back().get();
        made << QStringLiteral("P %1").arg(p->x);
        return p->treeItem;
    }
    // The item is noted but not destroyed: the tests pass in tree items that live on their own
    // stack, and they compare the recorded addresses afterwards.
    void deleteItemNoTree(KOLP_TreeItem *item) override { deleted << item; }

    // Held by unique_ptr so that the addresses given to the points stay valid while the vector
    // grows. The host therefore has to outlive the use of those pointers.
    std::vector<std::unique_ptr<KOLP_TreeItem>> rows;
    QStringList made;
    QList<KOLP_TreeItem *> deleted;
};

// A layup of three layers 40/20/40 with beta_n 0.65.
void setLayup404(KOLP_WAND &w)
{
    w.userLayup = 1;
    // Starts from an empty layup so that nothing of an earlier one stays in the layers beyond the
    // third.
    w.layup = KOLP_AUFBAU{};
    w.layup.anz_schichten = 3;
    const double d[3] = {40, 20, 40};
    for (int i = 0; i < 3; ++i) {
        w.layup.schicht[i].d = d[i];
        // Alternates 0, 1, 0, so the two outer layers share a direction and the middle one lies
        // across them.
        w.layup.schicht[i].richtung = i % 2;
    }
    // The total is set by hand and has to match the layers, 40 + 20 + 40 = 100. A test that
    // changes the thicknesses must set it again.
    w.layup.d_gesamt = 100;
    w.layup.beta_n = 0.65;
}

// Sets just the position, direction code and angle. Span, check marks, index and tree item keep
// the defaults of the struct; a test that needs them sets them on the stored point.
KOLP_WAND_NW_VERF_SCHEIBE_POINT scheibePoint(double x, double y, int direction, double alpha)
{
    KOLP_WAND_NW_VERF_SCHEIBE_POINT p;
    p.x = x;
    p.y = y;
    p.direction = direction;
    p.alpha = alpha;
    return p;
}

// Leaves the span at the struct's default. The dialog accepts that default on OK, whereas a row
// added in the dialog starts with an empty span and is refused.
KOLP_WAND_NW_VERF_PLATTE_POINT plattePoint(double x, double y)
{
    KOLP_WAND_NW_VERF_PLATTE_POINT p;
    p.x = x;
    p.y = y;
    return p;
}

// The dialog works on global state: the wall and input origin in meba95_data, the calculation
// mode, the editor host and the source of the check definition. The fixture puts these into a
// known state before each test and resets them after it. The active annex is not among them, so a
// test that replaces it must restore it itself.
class KolpDinDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The wall is replaced first and the layup set afterwards; the other way round the fresh
        // wall would wipe the layup.
        meba95_data.wall = KOLP_WAND();
        setLayup404(meba95_data.wall);
        meba95_data.inputOriginX = meba95_data.inputOriginY = 0;
        // In this mode both point tables are filled, which most of the tests rely on. Tests of a
        // single table set the mode themselves before opening the dialog.
        calc_mode = CALC_FALTWERK;
        // Drops scripted answers left over from another test, which would otherwise be used up by
        // the first message or dialog of this one.
        KVTScriptClear();
    }
    void TearDown() override
    {
        // Hosts are locals of the test bodies and are gone by now, so the global pointer is
        // cleared before anything else can reach it.
        setEditorHost(nullptr);
        setCheckParameterFieldsSource(nullptr);
        meba95_data.wall = KOLP_WAND();
        meba95_data.inputOriginX = meba95_data.inputOriginY = 0;
        calc_mode = CALC_SCHEIBE;
        KVTScriptClear();
    }
    // A reference to the global wall, not a copy: values set through it before open() are what the
    // dialog loads, and values read through it after accept() are what OK stored.
    KOLP_WAND &wall() { return meba95_data.wall; }
    std::unique_ptr<KolpDinDialog> open()
    {
        // The dialog loads the wall while it is constructed, so the wall, origin and mode must be
        // set before this call. Later changes to them do not appear in the fields; the tests open
        // a new dialog instead.
        return std::make_unique<KolpDinDialog>(nullptr, nullptr);
    }
    // Chooses a direction in row's direction cell through the column's editor.
    static void chooseDirection(KolpDinDialog &d, int row, const QString &text)
    {
        // The steps a view takes when a cell is edited are done by hand: create the editor, load
        // the cell, choose the entry, write it back. This runs the column's real delegate without
        // showing the dialog.
        QTableWidget *t = d.ui->twPointScheibeVerf;
        const QModelIndex index = t->model()->index(row, KolpDinDialog::SC_RICHTUNG);
        QAbstractItemDelegate *delegate = t->itemDelegateForColumn(KolpDinDialog::SC_RICHTUNG);
        QWidget *editor = delegate->createEditor(t->viewport(), QStyleOptionViewItem(), index);
        auto *combo = qobject_cast<QComboBox *>(editor);
        // A failed ASSERT leaves only this helper; the calling test goes on and reports its own
        // expectations.
        ASSERT_TRUE(combo);
        delegate->setEditorData(combo, index);
        combo->setCurrentIndex(combo->findText(text));
        // Writing the text into the model changes the item, and it is this change that makes the
        // dialog set and lock or release the angle in the next column.
        delegate->setModelData(combo, t->model(), index);
        // The view did not open this editor and so will not remove it.
        delete editor;
    }
    static double cell(QTableWidget *t, int row, int col)
    {
        // The cell must have an item, as the pointer is not checked. Text that is no number, and
        // an empty cell, read as 0, so tests of an empty span look at the variant itself.
        return t->item(row, col)->data(Qt::EditRole).toDouble();
    }
};

} // namespace

// Checks the form alone on a plain QDialog, without the dialog class or the fixture, so the values
// are those setupUi gives and not ones loaded from a wall.
TEST(KolpDinDialogForm, WidgetsTextsRangesAndPlaces)
{
    QDialog dialog;
    Ui_KolpDinDialog ui;
    ui.setupUi(&dialog);
    EXPECT_EQ(dialog.size(), QSize(597, 816));
    EXPECT_TRUE(dialog.isSizeGripEnabled());
    EXPECT_FALSE(dialog.windowIcon().isNull());
    const QString sw = QString::fromLatin1(switchStyleSheet);
    // In Qt AlignTrailing has the same value as AlignRight; both are written out, and the result
    // is the plain integer that the alignment property is compared with.
    const int right = int(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    // Each row names an object, its class, a property and the expected value, and a widget may
    // have several rows. A row with nullptr has no property to compare. Enum and flag values are
    // given as int.
    checkFormRows(dialog, {
        {"KolpDinDialog", "QDialog", "windowTitle", "Nachweiseinstellungen Brettsperrholz [*]"},
        {"verticalLayout_6", "QVBoxLayout", nullptr, {}},
        {"gb_Tragfaehigkeit", "QGroupBox", "title", QString::fromUtf8("Tragfähigkeitsnachweise")},
        {"gb_Tragfaehigkeit", "QGroupBox", "checkable", true},
        {"gb_Tragfaehigkeit", "QGroupBox", "flat", true},
        {"cb_NwNormalVertikal", "QCheckBox", "text", "verikale Scheibennormalspannungen"},
        {"cb_NwNormalKnick", "QCheckBox", "text", "mit Knicksicherheit"},
        {"cb_NwSchub", "QCheckBox", "text", "Scheibenschubspannungen"},
        {"rb_Schub_BSP_Handbuch", "QRadioButton", "text", "Berechnung nach Brettsperrholzhandbuch"},
        {"rb_Schub_Ziziva", "QRadioButton", "text", "Berechnung nach Ziziva"},
        {"cb_NwTorsionSchub", "QCheckBox", "text", "Torsionsschubspannungen im Kreuzungspunkt"},
        {"wd_NwTorsionSchub", "QWidget", nullptr, {}},
        {"lbNwTSchub1", "QLabel", "text", "Breite der Bretter [mm]"},
        {"lbNwTSchub2", "QLabel", "text", "Achsabstand der Bretter [mm]"},
        {"sb_brettBreite", "QSpinBox", "minimum", 20}, {"sb_brettBreite", "QSpinBox", "maximum", 999},
        {"sb_brettBreite", "QSpinBox", "alignment", right},
        {"sb_brettAchs", "QSpinBox", "minimum", 20}, {"sb_brettAchs", "QSpinBox", "maximum", 999},
        {"cb_eBrett_equal_bBrett", "QCheckBox", "text", "ist gleich Breite der Bretter"},
        {"gb_brnd_nchw", "QGroupBox", "title", "Brandschutz"},
        {"gb_brnd_nchw", "QGroupBox", "checkable", true},
        {"gb_brnd_nchw", "QGroupBox", "flat", true},
        {"sb_brnd_time", "QSpinBox", "minimum", 1}, {"sb_brnd_time", "QSpinBox", "maximum", 999},
        {"sb_brnd_time", "QSpinBox", "singleStep", 10},
        {"cb_brnd_beta_benutzer", "QCheckBox", "text", "Abbrandrate benutzerdefiniert"},
        {"sb_brnd_beta_n_vorgabe", "ORVOSpinBox", "decimals", 4},
        {"sb_brnd_beta_n_vorgabe", "ORVOSpinBox", "singleStep", 0.1},
        {"sb_brnd_beta_n_vorgabe", "ORVOSpinBox", "suffix", "  mm/min"},
        {"sb_brnd_beta_n_vorgabe", "ORVOSpinBox", "maximum", 99.99},
        {"cb_brnd_seite_v", "QCheckBox", "text", "Seite +z"},
        {"cb_brnd_seite_h", "QCheckBox", "text", "Seite -z"},
        {"cb_brnd_protected_v", "QCheckBox", "text", ""},
        {"sb_brnd_tch_v", "QSpinBox", "maximum", 999}, {"sb_brnd_tch_h", "QSpinBox", "singleStep", 10},
        {"sb_brnd_tf_v", "QSpinBox", "minimum", 0}, {"sb_brnd_tf_h", "QSpinBox", "alignment", right},
        {"sb_brnd_k2_v", "ORVOSpinBox", "decimals", 3}, {"sb_brnd_k2_v", "ORVOSpinBox", "maximum", 9.99},
        {"sb_brnd_k2_h", "ORVOSpinBox", "minimum", 0.0},
        {"sb_brnd_tiefe_v", "ORVOSpinBox", "decimals", 3},
        {"sb_brnd_tiefe_h", "ORVOSpinBox", "maximum", 9999.0},
        {"pb_brnd_platte_v", "QPushButton", "iconSize", QSize(29, 19)},
        {"pb_brnd_platte_h", "QPushButton", "text", ""},
        {"cb_brnd_tf_free_v", "QCheckBox", "styleSheet", sw},
        {"cb_brnd_tf_free_h", "QCheckBox", "styleSheet", sw},
        {"cb_brnd_auto_v", "QCheckBox", "styleSheet", sw},
        {"cb_brnd_auto_h", "QCheckBox", "styleSheet", sw},
        {"cb_brnd_auto_h", "QCheckBox", "text", ""},
        {"line", "QFrame", "frameShape", int(QFrame::HLine)},
        {"line_8", "QFrame", "frameShape", int(QFrame::VLine)},
        {"line_8", "QFrame", "frameShadow", int(QFrame::Sunken)},
        {"lbNwVerformung_8", "QLabel", "layoutDirection", int(Qt::RightToLeft)},
        {"gb_verf_nchw", "QGroupBox", "title", "Verformungsnachweis"},
        {"gb_verf_nchw", "QGroupBox", "checkable", true},
        {"tabWidget", "QTabWidget", "currentIndex", 0},
        {"tabWidget", "QTabWidget", "count", 3},
        {"twPointScheibeVerf", "QTableWidget", "columnCount", 0},
        {"twPointPlatteVerf", "QTableWidget", "rowCount", 0},
        {"twPointPlatteVerf", "QTableWidget", "sizeAdjustPolicy",
         int(QAbstractScrollArea::AdjustToContents)},
        {"pbAddPointScheibe", "QPushButton", "text", QString::fromUtf8("Punkt anfügen")},
        {"pbAddPointPlatte", "QPushButton", "text", QString::fromUtf8("Punkt anfügen")},
        {"cb_Nachw_Durchb_EC5_standard", "QCheckBox", "text",
         QString::fromUtf8("Empfohlene Grenzwerte gemäß DIN EN 1995-1-1, Tab. 7.2 einhalten")},
        {"label_5", "QLabel", "text", "Nachweis"},
        {"label_6", "QLabel", "text", "normal"},
        {"label_7", "QLabel", "text", "Kragarm"},
        {"sb_Durchb_EC5_grenz_inst_n", "QSpinBox", "value", 300},
        {"sb_Durchb_EC5_grenz_inst_k", "QSpinBox", "value", 150},
        {"sb_Durchb_EC5_grenz_fin_n", "QSpinBox", "value", 200},
        {"sb_Durchb_EC5_grenz_fin_k", "QSpinBox", "value", 100},
        {"sb_Durchb_EC5_grenz_netfin_n", "QSpinBox", "value", 300},
        {"sb_Durchb_EC5_grenz_netfin_k", "QSpinBox", "value", 150},
        {"sb_Durchb_EC5_grenz_inst_n", "QSpinBox", "prefix", "l / "},
        {"sb_Durchb_EC5_grenz_netfin_k", "QSpinBox", "prefix", "l / "},
        {"sb_Durchb_EC5_grenz_fin_k", "QSpinBox", "minimum", 10},
        {"sb_Durchb_EC5_grenz_fin_k", "QSpinBox", "maximum", 999},
        {"sb_Durchb_EC5_grenz_fin_k", "QSpinBox", "singleStep", 10},
        {"buttonBox", "QDialogButtonBox", "standardButtons",
         int(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help)},
    });
    EXPECT_EQ(ui.tabWidget->tabText(0), "Nachweispunkte Scheibe");
    EXPECT_EQ(ui.tabWidget->tabText(1), "Nachweispunkte Platte");
    EXPECT_EQ(ui.tabWidget->tabText(2), "Grenzwerte");
    // The prefix is part of the displayed text but not of the value, so the box with value 300
    // reads "l / 300".
    EXPECT_EQ(ui.sb_Durchb_EC5_grenz_inst_n->text(), "l / 300");
    // These labels hold rich text. The fragments are searched with the neighbouring angle brackets
    // so that they match the text between two tags and not part of an attribute.
    EXPECT_TRUE(ui.lbNwVerformung_7->text().contains(">Brandbean-<"));
    EXPECT_TRUE(ui.lbNwVerformung_8->text().contains(">spruchung<"));
    EXPECT_TRUE(ui.lbNwVerformung_9->text().contains(QString::fromUtf8(">geschützt<")));
    EXPECT_TRUE(ui.lb_brnd_beta_n_vorgabe->text().contains(QString::fromUtf8("β")));
    EXPECT_TRUE(ui.lb_brnd_beta_n_vorgabe->text().contains("font-size:14pt; vertical-align:sub;"));
    EXPECT_TRUE(ui.lbBrand->text().contains("vertical-align:sub;\">f<"));
    EXPECT_TRUE(ui.label_3->text().contains(">net,fin<"));
    EXPECT_EQ(ui.lbNwVerformung_10->font().family(), "Arial");
    EXPECT_EQ(ui.gb_brnd_nchw->font().pointSize(), 10);
    // Places in the fire table and the limit grid.
    EXPECT_EQ(ui.gridLayout->itemAtPosition(3, 1)->widget(), ui.cb_brnd_seite_v);
    // Row 3 of the grid belongs to side +z, whose widgets end in _v, and row 4 to side -z with the
    // ending _h.
    EXPECT_EQ(ui.gridLayout->itemAtPosition(4, 13)->widget(), ui.cb_brnd_auto_h);
    EXPECT_EQ(ui.gridLayout->itemAtPosition(3, 9)->widget(), ui.sb_brnd_k2_v);
    // itemAtPosition finds an item from any cell it covers. Asking for the last cell of the span,
    // not the first, therefore also proves how far the widget reaches.
    EXPECT_EQ(ui.gridLayout->itemAtPosition(1, 10)->widget(), ui.lbBrand_6);  // rows 0-1, cols 9-10
    EXPECT_EQ(ui.gridLayout->itemAtPosition(4, 5)->widget(), ui.line_4);      // rows 3-4
    EXPECT_EQ(ui.gridLayout_3->itemAtPosition(3, 2)->widget(), ui.sb_Durchb_EC5_grenz_fin_k);
    // Clamping of typed values.
    const struct {
        // The table mixes QSpinBox and ORVOSpinBox, whose common base has no value(). The values
        // are therefore set and read through the "value" property.
        QAbstractSpinBox *box;
        const char *typed;
        double expected;
    } clamps[] = {
        {ui.sb_Durchb_EC5_grenz_inst_n, "l / 5", 10}, {ui.sb_Durchb_EC5_grenz_fin_k, "l / 5000", 999},
        {ui.sb_brettBreite, "5", 20}, {ui.sb_brettAchs, "3", 20}, {ui.sb_brnd_time, "0", 1},
        {ui.sb_brnd_k2_v, "20", 9.99},
    };
    for (const auto &c : clamps) {
        // Moves the box away from its starting value first, so that a box which happened to stand
        // on its limit does not pass without the second assignment.
        c.box->setProperty("value", 500);
        // The "l / " is stripped and the rest set as a number: "l / 5" becomes 5 and is raised to
        // the minimum 10, "l / 5000" becomes 5000 and is cut to 999.
        c.box->setProperty("value", QString::fromLatin1(c.typed).remove("l / ").toDouble());
        EXPECT_DOUBLE_EQ(c.box->property("value").toDouble(), c.expected) << c.typed;
    }

    // setupUi names a dialog only when it has no name yet. The unnamed dialog above became
    // "KolpDinDialog"; this one has to keep its own name.
    QDialog named;
    named.setObjectName("eigenerName");
    Ui_KolpDinDialog other;
    other.setupUi(&named);
    EXPECT_EQ(named.objectName(), "eigenerName");
}

// The six limit boxes in the order of recommendedDeflectionLimits.
static std::vector<QSpinBox *> limitBoxes(const KolpDinDialog &d)
{
    // The order is inst, fin, net,fin, each with the normal span before the cantilever. The arrays
    // of expected values use the same indices, so index 5 is the net,fin cantilever limit. The
    // pointers are valid as long as the dialog lives.
    return {d.ui->sb_Durchb_EC5_grenz_inst_n,   d.ui->sb_Durchb_EC5_grenz_inst_k,
            d.ui->sb_Durchb_EC5_grenz_fin_n,    d.ui->sb_Durchb_EC5_grenz_fin_k,
            d.ui->sb_Durchb_EC5_grenz_netfin_n, d.ui->sb_Durchb_EC5_grenz_netfin_k};
}

// The EC5 switch locks the boxes on the limits of the annex in force (without one the recommended
// values); switching it off brings the user's own stored limits back, so a box always shows the
// value that is stored and used, and OK with the switch on keeps the user's limits.
TEST_F(KolpDinDialogTest, RecommendedLimitsLockTheBoxes)
{
    // The fixture does not restore the annex, so the pointer is saved here and put back at the
    // end. The checks in between are EXPECT, which do not leave the test, so the restoring line is
    // reached even when one fails.
    NadEc5Params *const saved = activeEc5Nad;
    activeEc5Nad = nullptr;
    wall().durchbEc5Standard = 0;
    // A fraction is chosen because the boxes hold whole numbers: 400.7 shows as 400, yet must come
    // back from OK as 400.7 as long as the box is not edited.
    wall().durchbGrenzInstN = 400.7;
    wall().durchbGrenzNetfinK = 250;
    auto d = open();
    const std::vector<QSpinBox *> boxes = limitBoxes(*d);
    // 400 and 250 come from the two limits set above; the other four are the defaults of a new
    // wall.
    const int stored[6] = {400, 150, 200, 100, 300, 250};
    const int recommended[6] = {300, 150, 200, 100, 300, 150};
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(boxes[i]->isEnabled()) << i;
        EXPECT_EQ(boxes[i]->value(), stored[i]) << i;
    }
    // Ticking replaces the shown numbers 400 and 250 by 300 and 150 and locks the boxes. The
    // user's numbers have to be kept aside, as unticking below brings them back.
    d->ui->cb_Nachw_Durchb_EC5_standard->setChecked(true);
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(boxes[i]->isEnabled()) << i;
        EXPECT_EQ(boxes[i]->value(), recommended[i]) << i;
    }
    d->ui->cb_Nachw_Durchb_EC5_standard->setChecked(false);
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(boxes[i]->isEnabled()) << i;
        EXPECT_EQ(boxes[i]->value(), stored[i]) << i;
    }
    // This is the one limit edited by hand, so it alone may change in the wall; the others must
    // come through OK as they were stored.
    d->ui->sb_Durchb_EC5_grenz_fin_n->setValue(250);
    d->accept();
    EXPECT_EQ(wall().durchbEc5Standard, 0);
    EXPECT_EQ(wall().durchbGrenzFinN, 250.0);
    EXPECT_EQ(wall().durchbGrenzNetfinK, 250.0);
    EXPECT_EQ(wall().durchbGrenzInstN, 400.7);  // not touched: stored as it was

    wall().durchbEc5Standard = 1;
    wall().durchbGrenzInstN = 500;
    // Opening with the switch already on has to lock the boxes and show 300, not the stored 500,
    // without any click on the switch.
    auto again = open();
    EXPECT_FALSE(again->ui->sb_Durchb_EC5_grenz_inst_n->isEnabled());
    EXPECT_EQ(again->ui->sb_Durchb_EC5_grenz_inst_n->value(), 300);
    activeEc5Nad = saved;
}

// The case of the report: the switch on, the user's stored w_net,fin cantilever l/100. Switching
// it off shows l/100, and OK stores what the boxes show. Ticking the switch and OK keeps the
// user's limits; switching back shows them. The annex's edited table is what the locked boxes
// show and what the check takes.
TEST_F(KolpDinDialogTest, TheSwitchKeepsTheUsersLimitsAndShowsTheAnnexs)
{
    NadEc5Params *const saved = activeEc5Nad;
    NadEc5Params annex;
    // Fills the annex with its starting values. Two of them are then changed, so boxes that still
    // showed the recommended 300 and 150 would be told apart from ones that read this table, with
    // 350 and 175.
    initEc5Nad(&annex);
    annex.deflectionLimits[NAD_W_INST][NAD_SPAN_NORMAL] = 350;
    annex.deflectionLimits[NAD_W_NET_FIN][NAD_SPAN_CANTILEVER] = 175;
    // The global now points to a local of this test and must be set back before the test returns.
    activeEc5Nad = &annex;
    const int annexLimits[6] = {350, 150, 200, 100, 300, 175};
    wall().durchbEc5Standard = 1;
    wall().durchbGrenzNetfinK = 100;
    {
        auto d = open();
        const std::vector<QSpinBox *> boxes = limitBoxes(*d);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(boxes[i]->value(), annexLimits[i]) << i;
        d->ui->cb_Nachw_Durchb_EC5_standard->setChecked(false);
        EXPECT_EQ(d->ui->sb_Durchb_EC5_grenz_netfin_k->value(), 100);
        // Clicks the button instead of calling accept(), so the connection of the button box is
        // tested as well.
        d->ui->buttonBox->button(QDialogButtonBox::Ok)->click();
    }
    EXPECT_EQ(wall().durchbEc5Standard, 0);
    EXPECT_EQ(wall().durchbGrenzNetfinK, 100.0);
    double used[6];
    // Fills the six limits the check uses, in the order of the boxes. With the switch off these
    // are the user's, so the last one is 100 and not the annex's 175.
    wall().deflectionLimits(used);
    EXPECT_EQ(used[5], 100.0);

    wall().durchbGrenzNetfinK = 250;
    {
        auto d = open();
        d->ui->cb_Nachw_Durchb_EC5_standard->setChecked(true);
        d->ui->buttonBox->button(QDialogButtonBox::Ok)->click();
    }
    EXPECT_EQ(wall().durchbEc5Standard, 1);
    EXPECT_EQ(wall().durchbGrenzNetfinK, 250.0);
    // The locked box showed the annex's 350 when OK was pressed. The stored 300 shows that locked
    // values are not written over the user's limits.
    EXPECT_EQ(wall().durchbGrenzInstN, 300.0);
    wall().deflectionLimits(used);
    // With the switch on the same call returns the annex's table, although the wall still stores
    // 300 and 250 as the user's own limits.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(used[i], annexLimits[i]) << i;
    {
        auto d = open();
        d->ui->cb_Nachw_Durchb_EC5_standard->setChecked(false);
        EXPECT_EQ(d->ui->sb_Durchb_EC5_grenz_netfin_k->value(), 250);
        EXPECT_EQ(d->ui->sb_Durchb_EC5_grenz_inst_n->value(), 300);
        // Unticking the switch brought the user's numbers into the boxes, but Cancel must leave
        // the stored switch at 1.
        d->ui->buttonBox->button(QDialogButtonBox::Cancel)->click();
    }
    EXPECT_EQ(wall().durchbEc5Standard, 1);
    activeEc5Nad = saved;
}

TEST_F(KolpDinDialogTest, BoardSpacingFollowsTheWidth)
{
    // With this flag set the spacing box is locked and copies the width: 150 typed as width gives
    // 150 as spacing at once. With the flag cleared the two are independent, and the later width
    // of 120 leaves the spacing at 200.
    wall().eBrettEqualBBrett = 1;
    auto d = open();
    EXPECT_FALSE(d->ui->sb_brettAchs->isEnabled());
    d->ui->sb_brettBreite->setValue(150);
    EXPECT_EQ(d->ui->sb_brettAchs->value(), 150);
    d->ui->cb_eBrett_equal_bBrett->setChecked(false);
    EXPECT_TRUE(d->ui->sb_brettAchs->isEnabled());
    d->ui->sb_brettAchs->setValue(200);
    d->ui->sb_brettBreite->setValue(120);
    EXPECT_EQ(d->ui->sb_brettAchs->value(), 200);
    d->accept();
    EXPECT_EQ(wall().brettBreite, 120);
    EXPECT_EQ(wall().brettAchs, 200);
    EXPECT_EQ(wall().eBrettEqualBBrett, 0);
    // The load-bearing group stays ticked as it opened.
    EXPECT_EQ(wall().nwTragfaehigkeit, 1);
}

TEST_F(KolpDinDialogTest, FireTableEnablingBySideProtectionFailureAndDepth)
{
    struct Case {
        // The four ticks of a side: exposed (s), protected (p), own failure time (f) and own
        // charring depth (a).
        bool s, p, f, a;
    };
    // The second case has the three inner ticks set under a side that is off, where nothing may be
    // enabled. The fourth sets f and a without protection: the depth opens, the failure time stays
    // locked.
    const Case cases[] = {
        {false, false, false, false}, {false, true, true, true}, {true, false, false, false},
        {true, false, true, true},    {true, true, false, false}, {true, true, true, false},
        {true, true, true, true},     {true, false, false, true},
    };
    // One dialog serves both sides and all cases, so each case starts from the state the previous
    // one left. The enabling has to depend on the present ticks alone, not on the order they were
    // set in.
    auto d = open();
    for (int side = 0; side < 2; ++side) {
        const bool v = side == 0;
        Ui_KolpDinDialog *ui = d->ui;
        QCheckBox *S = v ? ui->cb_brnd_seite_v : ui->cb_brnd_seite_h;
        QCheckBox *P = v ? ui->cb_brnd_protected_v : ui->cb_brnd_protected_h;
        QCheckBox *F = v ? ui->cb_brnd_tf_free_v : ui->cb_brnd_tf_free_h;
        QCheckBox *A = v ? ui->cb_brnd_auto_v : ui->cb_brnd_auto_h;
        for (const Case &c : cases) {
            // setChecked also works on a disabled check box, so the whole combination is set even
            // where the user could not reach it.
            S->setChecked(c.s);
            P->setChecked(c.p);
            F->setChecked(c.f);
            A->setChecked(c.a);
            const QString what = QString("side %1 S%2 P%3 F%4 A%5")
                                     .arg(side).arg(c.s).arg(c.p).arg(c.f).arg(c.a);
            SCOPED_TRACE(what.toStdString());
            EXPECT_EQ(P->isEnabled(), c.s);
            EXPECT_EQ((v ? ui->sb_brnd_tch_v : ui->sb_brnd_tch_h)->isEnabled(), c.s && c.p);
            EXPECT_EQ(F->isEnabled(), c.s && c.p);
            // The failure time, k2 and the board button open together, and only when all three
            // ticks are set. For S1 P1 F0 the user can enter t_ch, but these three stay locked.
            const bool sPF = c.s && c.p && c.f;
            EXPECT_EQ((v ? ui->sb_brnd_tf_v : ui->sb_brnd_tf_h)->isEnabled(), sPF);
            EXPECT_EQ((v ? ui->sb_brnd_k2_v : ui->sb_brnd_k2_h)->isEnabled(), sPF);
            EXPECT_EQ((v ? ui->pb_brnd_platte_v : ui->pb_brnd_platte_h)->isEnabled(), sPF);
            // The depth depends on the side and its own tick; protection plays no part, so S1 P0
            // A1 opens it.
            EXPECT_EQ((v ? ui->sb_brnd_tiefe_v : ui->sb_brnd_tiefe_h)->isEnabled(), c.s && c.a);
        }
    }
}

TEST_F(KolpDinDialogTest, CharringDepthAndFailureTime)
{
    // The axis decides which layers are printed in bold in the residual layup: with 0 these are
    // layers 0 and 2.
    wall().outerLayerAxis = 0;  // the outer layers (0 and 2) along x
    wall().brndTime = 30;
    wall().brndSeiteV = 1;
    auto d = open();
    // 40/20/40, beta_n 0.65, 30 min on the face of layer 0: 19.5 mm charred within the first
    // layer, plus k0 d0 = 7 mm.
    EXPECT_NEAR(d->ui->sb_brnd_tiefe_v->value(), 26.5, 1e-9);
    EXPECT_EQ(d->ui->sb_brnd_tiefe_h->value(), 0.0);  // side -z not exposed
    // The residual layup the fire check takes: 40 - 26.5 = 13.5 mm left of layer 0, the layers in
    // x (the outer layers' axis) in bold.
    EXPECT_EQ(d->ui->lb_brnd_querschnitt->text(),
              QStringLiteral("Brandquerschnitt: <b>13.5</b>-20.0-<b>40.0</b> mm"));
    d->ui->cb_brnd_seite_h->setChecked(true);
    EXPECT_NEAR(d->ui->sb_brnd_tiefe_h->value(), 26.5, 1e-9);  // symmetric layup
    EXPECT_EQ(d->ui->lb_brnd_querschnitt->text(),
              QStringLiteral("Brandquerschnitt: <b>13.5</b>-20.0-<b>13.5</b> mm"));
    // A new time recalculates the depth at once: 0.65 x 20 = 13 mm, plus the 7 mm, which still
    // count in full at 20 minutes.
    d->ui->sb_brnd_time->setValue(20);
    EXPECT_NEAR(d->ui->sb_brnd_tiefe_v->value(), 13.0 + 7.0, 1e-9);

    // A depth entered by the user is kept.
    d->ui->cb_brnd_auto_v->setChecked(true);
    // Despite its name, the ticked "auto" box opens the depth for entry. The 33.3 differs from the
    // 33.0 that would be calculated at 40 minutes, so an overwritten entry would be noticed.
    d->ui->sb_brnd_tiefe_v->setValue(33.3);
    d->ui->sb_brnd_time->setValue(40);
    EXPECT_DOUBLE_EQ(d->ui->sb_brnd_tiefe_v->value(), 33.3);
    // 40 min on side -z: 26 + 7 = 33 mm; 40 - 33.3 = 6.7 and 40 - 33 = 7 mm left.
    EXPECT_EQ(d->ui->lb_brnd_querschnitt->text(),
              QStringLiteral("Brandquerschnitt: <b>6.7</b>-20.0-<b>7.0</b> mm"));

    // t_f follows t_ch while the switch is off, at once when it is cleared.
    d->ui->cb_brnd_protected_v->setChecked(true);
    d->ui->cb_brnd_tf_free_v->setChecked(true);
    // While the switch is on the two times are independent: t_ch 20 and t_f 50 stand side by side.
    // Clearing it pulls t_f back to 20, and from then on each new t_ch is copied.
    d->ui->sb_brnd_tch_v->setValue(20);
    d->ui->sb_brnd_tf_v->setValue(50);
    EXPECT_EQ(d->ui->sb_brnd_tf_v->value(), 50);
    d->ui->cb_brnd_tf_free_v->setChecked(false);
    EXPECT_EQ(d->ui->sb_brnd_tf_v->value(), 20);
    d->ui->sb_brnd_tch_v->setValue(30);
    EXPECT_EQ(d->ui->sb_brnd_tf_v->value(), 30);

    d->accept();
    EXPECT_EQ(wall().brndTime, 40);
    EXPECT_EQ(wall().brndSeiteH, 1);
    EXPECT_EQ(wall().brndProtectedV, 1);
    EXPECT_EQ(wall().brndTchV, 30);
    EXPECT_EQ(wall().brndTfV, 30);
    EXPECT_EQ(wall().brndTfFreeV, 0);
    EXPECT_EQ(wall().brndAutoV, 1);
    EXPECT_DOUBLE_EQ(wall().brndTiefeV, 33.3);

    // Reopened, the entered depth is shown again.
    auto again = open();
    // The stored tick has to be loaded together with the depth; without it the dialog would
    // replace 33.3 by the calculated 33.0.
    EXPECT_DOUBLE_EQ(again->ui->sb_brnd_tiefe_v->value(), 33.3);
}

// The depths and "Brandquerschnitt" the dialog shows are those the fire check takes: the
// charring rate in force (the user's when chosen) and each face's stored k3. Layup 60/20/60,
// the layup's beta_n 0.7, the user's 0.8, 60 min:
// - "+z" unprotected: 0.8 x 60 = 48 mm > 25: 25 mm (31.25 min), then 0.8 (60 - 31.25) = 23 mm,
//   all in the 60 mm layer 0: d_char 48, d_ef = 48 + 7 = 55.0 (0.7: 42 + 7 = 49.0);
// - "-z" behind a board, t_ch 10, its own t_f 25, k2 0.8, stored k3 1.5: 0.8 x 0.8 x 15 = 9.6 mm
//   by t_f; t_a = 25 + (25 - 9.6) / (1.5 x 0.8) = 37.83; d_char = 25 + 0.8 (60 - 37.83) = 42.73,
//   d_ef 49.73 (with 0.7: t_a = 25 + (25 - 8.4) / 1.05 = 40.81, d_char = 25 + 0.7 x 19.19 =
//   38.43, d_ef 45.43);
// - the residual layup: 60 - 55 = 5.0, 20, 60 - 49.73 = 10.3 mm.
// The dialog before showed 49.0 and 48.2 (the layup's rate, k3 = 2) where the check took 55.0.
TEST_F(KolpDinDialogTest, ShownDepthsAreTheCheckedOnes)
{
    KOLP_WAND &w = wall();
    const double d[3] = {60, 20, 60};
    // Only the thicknesses change. The alternating directions of the fixture's layup stay, and the
    // total is adjusted below to 60 + 20 + 60 = 140.
    for (int i = 0; i < 3; ++i)
        w.layup.schicht[i].d = d[i];
    w.layup.d_gesamt = 140;
    w.layup.beta_n = 0.7;
    w.outerLayerAxis = 0;
    w.brndNchw = 1;
    w.brndTime = 60;
    w.brndBetaBenutzer = 1;
    w.brndBetaNVorgabe = 0.8;
    w.brndSeiteV = 1;
    // Side -z is exposed, protected and has its own failure time. The last tick matters: without
    // it t_f would follow t_ch, 10 instead of 25.
    w.brndSeiteH = w.brndProtectedH = w.brndTfFreeH = 1;
    w.brndTchH = 10;
    w.brndTfH = 25;
    w.brndK2H = 0.8;
    w.brndValueH = 1.5;
    auto dlg = open();
    Ui_KolpDinDialog *ui = dlg->ui;
    // The expected time is worked out here independently of the dialog: 9.6 mm are charred by t_f,
    // and the 15.4 mm missing to 25 mm go at 1.5 x 0.8 = 1.2 mm/min, which takes 12.83 min after
    // t_f.
    const double tA = 25 + (25 - 0.8 * 0.8 * 15) / (1.5 * 0.8);
    const double bottom = 25 + 0.8 * (60 - tA) + 7;
    // The box has three decimals, so 49.7333 is held as 49.733. The tolerance of 0.001 allows for
    // that rounding.
    EXPECT_NEAR(ui->sb_brnd_tiefe_v->value(), 55.0, 1e-3);
    EXPECT_NEAR(ui->sb_brnd_tiefe_h->value(), bottom, 1e-3);
    EXPECT_NEAR(bottom, 49.733, 1e-3);
    EXPECT_EQ(ui->lb_brnd_querschnitt->text(),
              QStringLiteral("Brandquerschnitt: <b>5.0</b>-20.0-<b>10.3</b> mm"));
    saveDialogPicture(*dlg, "kolpdindialog_fire_user_rate.png");

    // The user's rate off: the layup's 0.7 at once.
    ui->cb_brnd_beta_benutzer->setChecked(false);
    // The same steps with 0.7: 8.4 mm by t_f, then 16.6 mm at 1.05 mm/min. The depth is 45.43 mm,
    // which leaves 14.6 mm of the 60 mm layer, and 60 - 49 = 11.0 mm on the other side.
    const double tA7 = 25 + (25 - 0.8 * 0.7 * 15) / (1.5 * 0.7);
    EXPECT_NEAR(ui->sb_brnd_tiefe_v->value(), 49.0, 1e-3);
    EXPECT_NEAR(ui->sb_brnd_tiefe_h->value(), 25 + 0.7 * (60 - tA7) + 7, 1e-3);
    EXPECT_EQ(ui->lb_brnd_querschnitt->text(),
              QStringLiteral("Brandquerschnitt: <b>11.0</b>-20.0-<b>14.6</b> mm"));
    // On again with a new rate typed: 0.75 x 60 = 45 mm in layer 0, d_ef 52.0.
    ui->cb_brnd_beta_benutzer->setChecked(true);
    ui->sb_brnd_beta_n_vorgabe->setValue(0.75);
    EXPECT_NEAR(ui->sb_brnd_tiefe_v->value(), 52.0, 1e-3);
    // An entered depth is shown as entered and is what the residual layup takes.
    ui->cb_brnd_auto_v->setChecked(true);
    ui->sb_brnd_tiefe_v->setValue(30.0);
    // A rate of 0.9 would give 54 + 7 = 61 mm on side +z. The box must stay at the entered 30,
    // which leaves 60 - 30 = 30.0 mm.
    ui->sb_brnd_beta_n_vorgabe->setValue(0.9);
    EXPECT_DOUBLE_EQ(ui->sb_brnd_tiefe_v->value(), 30.0);
    // Only the start of the text is compared, as the last layer follows the new rate on side -z
    // and is not the matter here.
    EXPECT_TRUE(ui->lb_brnd_querschnitt->text().startsWith(
        QStringLiteral("Brandquerschnitt: <b>30.0</b>-20.0-")));
}

TEST_F(KolpDinDialogTest, CharringRateOfTheLayupOrTheUser)
{
    // A user's rate is stored but its switch is off. The locked box must then show the layup's
    // 0.65, the rate in force, and not the stored 0.8.
    wall().brndBetaNVorgabe = 0.8;
    auto d = open();
    EXPECT_FALSE(d->ui->sb_brnd_beta_n_vorgabe->isEnabled());
    EXPECT_FALSE(d->ui->lb_brnd_beta_n_vorgabe->isEnabled());
    EXPECT_DOUBLE_EQ(d->ui->sb_brnd_beta_n_vorgabe->value(), 0.65);
    d->ui->cb_brnd_beta_benutzer->setChecked(true);
    EXPECT_TRUE(d->ui->sb_brnd_beta_n_vorgabe->isEnabled());
    d->ui->sb_brnd_beta_n_vorgabe->setValue(0.9);
    d->accept();
    EXPECT_EQ(wall().brndBetaBenutzer, 1);
    EXPECT_DOUBLE_EQ(wall().brndBetaNVorgabe, 0.9);
}

TEST_F(KolpDinDialogTest, BoardDialogOfASide)
{
    wall().brndNchw = 1;
    // All three ticks are needed, or the board button of this side would be disabled and the click
    // below would open nothing.
    wall().brndSeiteV = wall().brndProtectedV = wall().brndTfFreeV = 1;
    wall().brndK2V = 0.4;
    wall().brndPlatteV = 1;
    wall().brndPlatteWertV = 30;
    auto d = open();
    EXPECT_DOUBLE_EQ(d->ui->sb_brnd_k2_v->value(), 0.4);
    // Cancelled: nothing changes.
    kvt::scriptAction([](QWidget *box) {
        auto *board = qobject_cast<BrandSchutzPlatteDialog *>(box);
        EXPECT_TRUE(board);
        // Guarded by an if, because ASSERT returns without a value and cannot be used in a lambda
        // that returns int.
        if (board) {
            EXPECT_TRUE(board->ui->rb_Steinwolle_D20->isChecked());
            EXPECT_DOUBLE_EQ(board->ui->sb_brnd_platte_d->value(), 30.0);
            board->ui->sb_brnd_platte_d->setValue(40.0);
        }
        return int(QDialog::Rejected);
    });
    // A click on a disabled button does nothing, and the queued action would then remain for a
    // later dialog.
    ASSERT_TRUE(d->ui->pb_brnd_platte_v->isEnabled());
    // The board dialog is modal, so the action has to be queued before this click; it receives the
    // open dialog, and its return value stands for the user's answer.
    d->ui->pb_brnd_platte_v->click();
    // Nothing pending means the action was used, so the board dialog really opened and the
    // unchanged values below come from its rejection.
    EXPECT_EQ(KVTScriptPending(), 0);
    EXPECT_DOUBLE_EQ(d->ui->sb_brnd_k2_v->value(), 0.4);
    EXPECT_EQ(wall().brndPlatteWertV, 30.0);
    // Accepted: gypsum 15 mm gives 0.73 on side +z only.
    kvt::scriptAction([](QWidget *box) {
        auto *board = qobject_cast<BrandSchutzPlatteDialog *>(box);
        if (board) {
            board->ui->rb_GipsPlatte_Typ_F->setChecked(true);
            board->ui->sb_brnd_platte_d->setValue(15.0);
            // Accepting goes through the dialog's own accept(), so that its values are taken over
            // as with a real OK.
            board->accept();
        }
        return int(QDialog::Accepted);
    });
    d->ui->pb_brnd_platte_v->click();
    EXPECT_EQ(KVTScriptPending(), 0);
    EXPECT_NEAR(d->ui->sb_brnd_k2_v->value(), 0.73, 1e-12);
    EXPECT_EQ(wall().brndPlatteV, 0);
    EXPECT_EQ(wall().brndPlatteWertV, 15.0);
    // The wall already holds the new k2 although the settings dialog is still open: the board's
    // result goes straight into the wall and does not wait for OK.
    EXPECT_NEAR(wall().brndK2V, 0.73, 1e-12);
    EXPECT_EQ(wall().brndPlatteWertH, 0.0);
    EXPECT_DOUBLE_EQ(d->ui->sb_brnd_k2_h->value(), 0.0);
    // The board's values stay even when the settings dialog is cancelled.
    d->reject();
    EXPECT_EQ(wall().brndPlatteWertV, 15.0);
}

TEST_F(KolpDinDialogTest, DirectionsLockTheAngle)
{
    // Direction 2 is a free angle, 0 is x and 1 is y. The x and y points carry angles that do not
    // fit, 45 and 10, so the table must replace them by 0 and 90 when it opens.
    wall().scheibePoints << scheibePoint(0, 0, 2, 30) << scheibePoint(10, 0, 0, 45)
                         << scheibePoint(20, 0, 1, 10);
    auto d = open();
    QTableWidget *t = d->ui->twPointScheibeVerf;
    ASSERT_EQ(t->rowCount(), 3);
    EXPECT_EQ(t->columnCount(), 8);
    EXPECT_EQ(t->horizontalHeaderItem(3)->text(), QString::fromUtf8("α\n[°]"));
    EXPECT_EQ(t->horizontalHeaderItem(4)->text(), QString::fromUtf8("Stützweite\n[mm]"));
    EXPECT_EQ(t->item(0, 2)->text(), QString::fromUtf8("α"));
    // Editable and enabled are checked separately, since a locked angle cell loses the enabled
    // flag while the free one needs both.
    EXPECT_TRUE(t->item(0, 3)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(t->item(0, 3)->flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(cell(t, 0, 3), 30.0);
    // Stored x and y directions open locked on their angles.
    EXPECT_FALSE(t->item(1, 3)->flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(cell(t, 1, 3), 0.0);
    EXPECT_FALSE(t->item(2, 3)->flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(cell(t, 2, 3), 90.0);

    chooseDirection(*d, 0, "x-Richtung");
    EXPECT_EQ(t->item(0, 2)->text(), "x-Richtung");
    EXPECT_EQ(cell(t, 0, 3), 0.0);
    EXPECT_FALSE(t->item(0, 3)->flags() & Qt::ItemIsEnabled);
    chooseDirection(*d, 0, "y-Richtung");
    EXPECT_EQ(cell(t, 0, 3), 90.0);
    chooseDirection(*d, 0, QString::fromUtf8("α"));
    EXPECT_TRUE(t->item(0, 3)->flags() & Qt::ItemIsEnabled);
    t->item(0, 3)->setData(Qt::EditRole, 60.0);
    // An unknown text counts as y.
    t->item(1, 2)->setData(Qt::EditRole, "schräg");
    EXPECT_EQ(cell(t, 1, 3), 90.0);
    d->accept();
    ASSERT_EQ(wall().scheibePoints.size(), 3);
    EXPECT_EQ(wall().scheibePoints[0].direction, 2);
    // The 60 typed into the released cell is stored with direction 2, so a free angle survives
    // earlier changes to x and y.
    EXPECT_EQ(wall().scheibePoints[0].alpha, 60.0);
    EXPECT_EQ(wall().scheibePoints[1].direction, 1);
    EXPECT_EQ(wall().scheibePoints[1].alpha, 90.0);

    // The editor selects the cell's entry; an unknown text leaves the first.
    ComboBoxItemDelegateScheibe delegate;
    // The delegate is tried on a bare one-cell model, so no table and none of the dialog's
    // reactions to a changed item take part.
    QStandardItemModel model(1, 1);
    QWidget parent;
    // Declared after its parent and therefore destroyed first. It then leaves the parent's list of
    // children, and the parent does not delete it a second time.
    std::unique_ptr<QWidget> editor(
        delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
    auto *combo = qobject_cast<QComboBox *>(editor.get());
    ASSERT_TRUE(combo);
    ASSERT_EQ(combo->count(), 3);
    // The data behind an entry is the direction code stored in the point, here 2 for the free
    // angle.
    EXPECT_EQ(combo->itemData(2).toInt(), 2);
    model.setData(model.index(0, 0), "y-Richtung");
    delegate.setEditorData(combo, model.index(0, 0));
    EXPECT_EQ(combo->currentIndex(), 1);
    // This text differs from the entry just in its first letter's case; the editor is still
    // expected to stand on index 1 from the call before.
    model.setData(model.index(0, 0), "Y-Richtung");
    delegate.setEditorData(combo, model.index(0, 0));
    EXPECT_EQ(combo->currentIndex(), 1);
}

TEST_F(KolpDinDialogTest, CoordinatesRelativeToTheOriginAndRounded)
{
    // The wall stores absolute coordinates and the tables show them relative to the origin: 600 -
    // 100 = 500 and 700 - 200 = 500. OK adds the origin again, so an unchanged point keeps its
    // place.
    meba95_data.inputOriginX = 100;
    meba95_data.inputOriginY = 200;
    wall().scheibePoints << scheibePoint(600, 700, 1, 90);
    wall().plattePoints << plattePoint(600, 700);
    {
        auto d = open();
        EXPECT_EQ(cell(d->ui->twPointScheibeVerf, 0, 0), 500.0);
        EXPECT_EQ(cell(d->ui->twPointScheibeVerf, 0, 1), 500.0);
        EXPECT_EQ(cell(d->ui->twPointPlatteVerf, 0, 0), 500.0);
        d->accept();
        EXPECT_EQ(wall().scheibePoints[0].x, 600.0);
        EXPECT_EQ(wall().scheibePoints[0].y, 700.0);
        EXPECT_EQ(wall().plattePoints[0].y, 700.0);
    }
    // With a broken origin the cell shows 600 - 100.4 = 499.6. OK rounds the cell first and adds
    // the origin afterwards, so the stored value is not a whole number.
    meba95_data.inputOriginX = 100.4;
    {
        auto d = open();
        EXPECT_NEAR(cell(d->ui->twPointScheibeVerf, 0, 0), 499.6, 1e-9);
        d->accept();
        EXPECT_NEAR(wall().scheibePoints[0].x, 600.4, 1e-9);  // 500 + 100.4
    }
    meba95_data.inputOriginX = meba95_data.inputOriginY = 0;
    // Halves go upwards, also for negative numbers: 0.5 gives 1, -0.5 gives 0 and -2.5 gives -2.
    // Anything below the half goes down, so -2.51 gives -3.
    const struct {
        double cell, stored;
    } rounding[] = {{0.5, 1}, {-0.5, 0}, {2.49, 2}, {-2.5, -2}, {-2.51, -3}};
    for (const auto &r : rounding) {
        // A new dialog for each value, as the table is loaded from the wall when the dialog is
        // opened.
        auto d = open();
        d->ui->twPointPlatteVerf->item(0, 1)->setData(Qt::EditRole, r.cell);
        d->accept();
        EXPECT_EQ(wall().plattePoints[0].y, r.stored) << r.cell;
    }
    // Empty and invalid coordinate cells are stored as 0, that is the input origin. A span that
    // is no number, empty or not above 0 is refused: OK stores nothing until a span is typed.
    meba95_data.inputOriginX = 50;
    auto d = open();
    d->ui->twPointPlatteVerf->item(0, 0)->setData(Qt::EditRole, QString());
    d->ui->twPointScheibeVerf->item(0, 0)->setData(Qt::EditRole, "x");
    // The default span, kept for comparison: after each refused OK the wall must still hold it.
    const double storedSpan = wall().plattePoints[0].l;
    // The refused spans cover the separate reasons: a text, an empty text, zero and a negative
    // number. The dialog stays in use after each refusal, so the same one is accepted again and
    // again.
    for (const QVariant &span : {QVariant("abc"), QVariant(QString()), QVariant(0.0), QVariant(-5.0)}) {
        d->ui->twPointPlatteVerf->item(0, 2)->setData(Qt::EditRole, span);
        d->accept();
        EXPECT_EQ(wall().plattePoints[0].l, storedSpan) << span.toString().toStdString();
        // The x cell is already empty, yet the point keeps 600: a refused span holds back the
        // other columns too. The 600 is the 600.4 from above, rounded by the first pass of the
        // loop with the origin at 0.
        EXPECT_EQ(wall().plattePoints[0].x, 600.0);
    }
    d->ui->twPointPlatteVerf->item(0, 2)->setData(Qt::EditRole, 3000.0);
    d->accept();
    // The empty cell counts as 0 and the origin is added, which gives 50. The same holds for the
    // "x" typed in the other table.
    EXPECT_EQ(wall().plattePoints[0].x, 50.0);
    EXPECT_EQ(wall().plattePoints[0].l, 3000.0);
    EXPECT_EQ(wall().scheibePoints[0].x, 50.0);
}

TEST_F(KolpDinDialogTest, RowsAddedAndDeletedReplaceThePointsOnOk)
{
    PointHost host;
    setEditorHost(&host);
    wall().scheibePoints << scheibePoint(1, 0, 0, 0) << scheibePoint(2, 0, 1, 90)
                         << scheibePoint(3, 0, 2, 20);
    wall().plattePoints << plattePoint(7, 0);
    // These two rows live on the stack of the test. The host only records the deletion, so their
    // addresses can be compared after OK.
    KOLP_TreeItem old1(QStringLiteral("S"), 65561), old3(QStringLiteral("S"), 65561);
    wall().scheibePoints[0].treeItem = &old1;
    wall().scheibePoints[2].treeItem = &old3;  // the second point has no row
    // The value is that of Qt::Checked, which is 2. The cantilever and fixed point fields hold the
    // check state as it is, not 0 or 1.
    wall().scheibePoints[2].cantilever = 2;
    auto d = open();
    QTableWidget *t = d->ui->twPointScheibeVerf;
    EXPECT_EQ(t->item(2, 5)->checkState(), Qt::Checked);
    EXPECT_EQ(t->item(2, 6)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(t->item(2, 5)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(t->item(2, 5)->flags() & Qt::ItemIsEditable);
    ASSERT_TRUE(qobject_cast<QLabel *>(t->cellWidget(0, 7)));
    EXPECT_EQ(t->cellWidget(0, 7)->styleSheet(), "image: url(:/images/images/trash.png);");
    // The signal is emitted directly, so the test needs no mouse position and no visible table.
    // Deleting hangs on the column: 7 in this table, 5 in the plate table.
    emit t->cellClicked(1, 6);  // not the delete column
    EXPECT_EQ(t->rowCount(), 3);
    // Removes the middle point, the one without a tree item, so that OK has to cope with a gap
    // between the rows it deletes.
    emit t->cellClicked(1, 7);
    ASSERT_EQ(t->rowCount(), 2);
    d->ui->pbAddPointScheibe->click();
    ASSERT_EQ(t->rowCount(), 3);
    EXPECT_EQ(t->item(2, 2)->text(), "y-Richtung");  // a new point's direction
    EXPECT_EQ(cell(t, 2, 3), 90.0);
    EXPECT_FALSE(t->item(2, 3)->flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(cell(t, 2, 4), 1000.0);
    t->item(2, 0)->setData(Qt::EditRole, 9.0);
    t->item(2, 6)->setCheckState(Qt::Checked);
    // Takes away the one stored plate point, so the two rows added next are at 0 and 1 and both
    // have no span.
    emit d->ui->twPointPlatteVerf->cellClicked(0, 5);
    d->ui->pbAddPointPlatte->click();
    d->ui->pbAddPointPlatte->click();
    EXPECT_TRUE(wall().scheibePoints.size() == 3 && host.deleted.isEmpty());  // nothing before OK

    // A new plate point's span starts empty: OK refuses the table, names the first row without
    // a span, puts the cell current and stores nothing.
    QTableWidget *pt = d->ui->twPointPlatteVerf;
    ASSERT_EQ(pt->rowCount(), 2);
    // The value is invalid and not 0, which is how a span not yet entered differs from a typed
    // number.
    EXPECT_FALSE(pt->item(0, 2)->data(Qt::EditRole).isValid());
    EXPECT_TRUE(pt->item(0, 2)->text().isEmpty());
    d->ui->tabWidget->setCurrentIndex(1);
    saveDialogPicture(*d, "kolpdindialog_new_plate_points.png");
    QString refused;
    // Answers the message box and keeps its title and text in one string. It catches refused by
    // reference, so it must run while this test is still active.
    auto refuse = [&](QWidget *box) {
        refused = box->windowTitle() + QLatin1Char('|') + qobject_cast<QMessageBox *>(box)->text();
        return int(QMessageBox::Ok);
    };
    // A queued action answers one box, so it is queued again before the second refused OK.
    kvt::scriptAction(refuse);
    d->accept();
    EXPECT_EQ(refused, QString::fromUtf8("Eingabe nicht übernommen|Nachweispunkt Platte in Zeile 1: "
                                         "die Stützweite ist nicht eingegeben. Bitte die "
                                         "Stützweite des Punktes eingeben."));
    EXPECT_EQ(pt->currentRow(), 0);
    EXPECT_EQ(pt->currentColumn(), 2);
    EXPECT_TRUE(host.deleted.isEmpty());
    EXPECT_EQ(wall().plattePoints.size(), 1);
    // The first typed, the second still empty: the OK button is refused at row 2 and the dialog
    // stays open.
    pt->item(0, 2)->setData(Qt::EditRole, 4000.0);
    kvt::scriptAction(refuse);
    // The dialog is shown so that isVisible() can prove below that the refused OK did not close
    // it. An unshown dialog would be invisible either way.
    d->show();
    d->ui->buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_TRUE(refused.contains(QStringLiteral("Zeile 2:")));
    EXPECT_TRUE(d->isVisible());
    // Rejected is also the result of a dialog that has not finished, so this shows that OK was not
    // carried out.
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_EQ(wall().plattePoints.size(), 1);
    pt->item(1, 2)->setData(Qt::EditRole, 2500.0);

    d->accept();
    // The second point had no tree item and is passed over, which leaves the third point's row and
    // then the first point's.
    EXPECT_EQ(host.deleted, (QList<KOLP_TreeItem *>{&old3, &old1}));  // from the end
    // All rows are made anew, the points of the first table before those of the second, each in
    // table order. The two new plate points were left at x = 0.
    EXPECT_EQ(host.made, (QStringList{"S 1", "S 3", "S 9", "P 0", "P 0"}));
    ASSERT_EQ(wall().scheibePoints.size(), 3);
    ASSERT_EQ(wall().plattePoints.size(), 2);
    for (int i = 0; i < 3; ++i) {
        // The indices are counted again from 0, so the gap of the deleted point is closed and the
        // former third point now has index 1.
        EXPECT_EQ(wall().scheibePoints[i].index, i);
        EXPECT_TRUE(wall().scheibePoints[i].treeItem);
    }
    EXPECT_EQ(wall().scheibePoints[1].x, 3.0);
    EXPECT_EQ(wall().scheibePoints[1].cantilever, 2);
    // The tick set on the new row is stored as the check state 2.
    EXPECT_EQ(wall().scheibePoints[2].fixedPoint, 2);
    EXPECT_EQ(wall().scheibePoints[2].l, 1000.0);
    EXPECT_EQ(wall().plattePoints[1].index, 1);
    EXPECT_EQ(wall().plattePoints[0].l, 4000.0);
    EXPECT_EQ(wall().plattePoints[1].l, 2500.0);
}

TEST_F(KolpDinDialogTest, CalculationModeChoosesTheTables)
{
    wall().scheibePoints << scheibePoint(1, 0, 0, 0);
    wall().plattePoints << plattePoint(7, 0) << plattePoint(8, 0);
    KOLP_TreeItem row(QStringLiteral("P"), 65561);
    wall().plattePoints[0].treeItem = &row;
    PointHost host;
    setEditorHost(&host);

    // In this mode the plate table is not filled. OK therefore must not write it back, or the
    // empty table would wipe the two stored plate points.
    calc_mode = CALC_SCHEIBE;
    auto d = open();
    EXPECT_FALSE(d->ui->tabWidget->isTabEnabled(1));
    EXPECT_TRUE(d->ui->tabWidget->isTabEnabled(0));
    EXPECT_EQ(d->ui->twPointPlatteVerf->rowCount(), 0);
    emit d->ui->twPointScheibeVerf->cellClicked(0, 7);
    d->accept();
    EXPECT_TRUE(wall().scheibePoints.isEmpty());
    ASSERT_EQ(wall().plattePoints.size(), 2);  // untouched, with its row
    // The same pointer as before: the rows of the unused table are neither deleted nor made again.
    EXPECT_EQ(wall().plattePoints[0].treeItem, &row);
    EXPECT_TRUE(host.deleted.isEmpty());

    calc_mode = CALC_PLATTE;
    auto plate = open();
    EXPECT_FALSE(plate->ui->tabWidget->isTabEnabled(0));
    // The first tab is disabled in this mode, so the dialog has to open on the second.
    EXPECT_EQ(plate->ui->tabWidget->currentIndex(), 1);
    // No columns at all shows that the table was not set up, which differs from a table without
    // points.
    EXPECT_EQ(plate->ui->twPointScheibeVerf->columnCount(), 0);
    EXPECT_EQ(plate->ui->twPointPlatteVerf->columnCount(), 6);
    EXPECT_EQ(plate->ui->twPointPlatteVerf->rowCount(), 2);
    plate->accept();
    // Only the first of the two plate points had a row, so one deletion is followed by two new
    // rows.
    EXPECT_EQ(host.deleted, QList<KOLP_TreeItem *>{&row});
    EXPECT_EQ(host.made, (QStringList{"P 7", "P 8"}));

    calc_mode = CALC_FALTWERK;
    // The earlier OK emptied this list, so a point is added to give each table one cell to change.
    wall().scheibePoints << scheibePoint(5, 0, 0, 0);
    auto both = open();
    both->ui->twPointScheibeVerf->item(0, 0)->setData(Qt::EditRole, 6.0);
    both->ui->twPointPlatteVerf->item(1, 0)->setData(Qt::EditRole, 9.0);
    both->accept();
    EXPECT_EQ(wall().scheibePoints[0].x, 6.0);
    EXPECT_EQ(wall().plattePoints[1].x, 9.0);
}

namespace {

// The targets of the fake check definition. They are at file level because the definition hands
// out their addresses and the dialog writes through them.
double fakeFields[11];
int fakeInts[4];

// Points each field of the definition at its fake target and returns true, which tells the caller
// that a current definition exists.
bool fakeDefinition(CheckParameterFields *f)
{
    for (int i = 0; i < 4; ++i)
        f->ints[i] = &fakeInts[i];
    for (int i = 0; i < 11; ++i)
        f->reals[i] = &fakeFields[i];
    return true;
}

} // namespace

TEST_F(KolpDinDialogTest, OkWritesTheLimitsIntoTheCheckDefinition)
{
    // -1 lies outside the range of the limit boxes, so a field that still holds it was not
    // written.
    for (double &v : fakeFields)
        v = -1;
    wall().durchbEc5Standard = 0;
    {
        auto d = open();  // no definition: nothing written, no failure
        d->accept();
    }
    // Installed only after the first dialog was accepted without a source. The fixture removes it
    // again after the test.
    setCheckParameterFieldsSource(fakeDefinition);
    auto d = open();
    // Six different numbers, so two limits written in exchanged places would be noticed.
    const int limits[6] = {310, 160, 210, 110, 320, 170};
    QSpinBox *boxes[6] = {d->ui->sb_Durchb_EC5_grenz_inst_n,   d->ui->sb_Durchb_EC5_grenz_inst_k,
                          d->ui->sb_Durchb_EC5_grenz_fin_n,    d->ui->sb_Durchb_EC5_grenz_fin_k,
                          d->ui->sb_Durchb_EC5_grenz_netfin_n, d->ui->sb_Durchb_EC5_grenz_netfin_k};
    for (int i = 0; i < 6; ++i)
        boxes[i]->setValue(limits[i]);
    d->ui->buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    // The first five real fields belong to other parameters and must keep their -1; the limits
    // take fields 5 to 10 in the order of the boxes.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(fakeFields[i], -1.0) << i;
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(fakeFields[5 + i], double(limits[i])) << i;
}

TEST_F(KolpDinDialogTest, CancelKeepsSettingsAndListsAndHelpOpensItsPage)
{
    wall().scheibePoints << scheibePoint(1, 2, 2, 15);
    wall().plattePoints << plattePoint(3, 4);
    wall().brndNchw = 1;
    // A copy of the wall as it was before the dialog, since wall() itself is the object the dialog
    // could change.
    const KOLP_WAND before = wall();
    auto d = open();
    EXPECT_TRUE(d->ui->gb_brnd_nchw->isChecked());
    d->ui->gb_brnd_nchw->setChecked(false);
    d->ui->sb_brnd_time->setValue(90);
    // The wall's default is the other method, so the 1 expected below shows that this choice was
    // dropped.
    d->ui->rb_Schub_BSP_Handbuch->setChecked(true);
    emit d->ui->twPointScheibeVerf->cellClicked(0, 7);
    d->ui->pbAddPointPlatte->click();
    // Help must not end the dialog: Cancel is clicked afterwards and gives the result.
    d->ui->buttonBox->button(QDialogButtonBox::Help)->click();
    // ASSERT, because the window is used through its pointer further down.
    ASSERT_TRUE(kvt::helpWindow());
    EXPECT_EQ(kvt::helpTopicShown(), QStringLiteral("din"));
    kvt::helpWindow()->close();
    d->ui->buttonBox->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_EQ(wall().brndNchw, 1);
    EXPECT_EQ(wall().brndTime, before.brndTime);
    EXPECT_EQ(wall().schubZiziva, 1);
    // One row was deleted and one added in the tables, yet both lists still have their single
    // point, as the tables reach the wall only through OK.
    ASSERT_EQ(wall().scheibePoints.size(), 1);
    EXPECT_EQ(wall().scheibePoints[0].alpha, 15.0);
    EXPECT_EQ(wall().plattePoints.size(), 1);
}

TEST_F(KolpDinDialogTest, StoresTheCheckSwitches)
{
    wall().schubZiziva = 0;
    wall().nwSchub = 0;
    auto d = open();
    EXPECT_TRUE(d->ui->rb_Schub_BSP_Handbuch->isChecked());
    // The dialog is not shown here, so isVisible() would be false for every widget. isHidden()
    // tells the ones that were hidden on purpose.
    EXPECT_TRUE(d->ui->cb_NwNormalVertikal->isHidden());
    EXPECT_FALSE(d->ui->cb_NwNormalVertikal->isEnabled());
    EXPECT_TRUE(d->ui->cb_NwNormalKnick->isHidden());
    d->ui->rb_Schub_Ziziva->setChecked(true);
    d->ui->cb_NwSchub->setChecked(true);
    d->ui->cb_NwTorsionSchub->setChecked(false);
    // The inputs for the torsion check are locked through the widget that holds them, at once when
    // the check is unticked.
    EXPECT_FALSE(d->ui->wd_NwTorsionSchub->isEnabled());
    d->ui->gb_verf_nchw->setChecked(false);
    d->ui->gb_brnd_nchw->setChecked(true);
    d->accept();
    EXPECT_EQ(wall().schubZiziva, 1);
    EXPECT_EQ(wall().nwSchub, 1);
    EXPECT_EQ(wall().nwTorsionSchub, 0);
    EXPECT_EQ(wall().verfNchw, 0);
    EXPECT_EQ(wall().brndNchw, 1);
    EXPECT_EQ(wall().nwTragfaehigkeit, 1);

    // The group "Tragfähigkeitsnachweise" is unticked by its title box like the fire and the
    // deflection groups: its switches go grey, OK stores 0, the dialog opens again with it
    // unticked, and ticking it again stores 1.
    auto off = open();
    ASSERT_TRUE(off->ui->gb_Tragfaehigkeit->isCheckable());
    EXPECT_TRUE(off->ui->gb_Tragfaehigkeit->isChecked());
    off->ui->gb_Tragfaehigkeit->setChecked(false);
    // An unticked group disables its contents, while the ticks inside keep their state.
    EXPECT_FALSE(off->ui->cb_NwSchub->isEnabled());
    EXPECT_FALSE(off->ui->cb_NwTorsionSchub->isEnabled());
    off->accept();
    EXPECT_EQ(wall().nwTragfaehigkeit, 0);
    auto again = open();
    EXPECT_FALSE(again->ui->gb_Tragfaehigkeit->isChecked());
    // The lock must also be in force when the dialog opens with the stored 0, without a click on
    // the group's box.
    EXPECT_FALSE(again->ui->cb_NwSchub->isEnabled());
    saveDialogPicture(*again, "kolpdindialog_tragfaehigkeit_aus.png");
    again->ui->gb_Tragfaehigkeit->setChecked(true);
    again->accept();
    EXPECT_EQ(wall().nwTragfaehigkeit, 1);
}

// Has no expectation of its own: it fills one side of the fire table and two points, one with a
// free and one with a locked angle, and saves a picture to look at.
TEST_F(KolpDinDialogTest, Picture)
{
    wall().brndNchw = 1;
    wall().brndSeiteV = wall().brndProtectedV = wall().brndTfFreeV = 1;
    wall().brndTchV = 20;
    wall().brndTfV = 40;
    wall().brndK2V = 0.73;
    wall().scheibePoints << scheibePoint(1000, 500, 2, 30) << scheibePoint(-800, 0, 0, 0);
    auto d = open();
    saveDialogPicture(*d, "kolpdindialog.png");
}
