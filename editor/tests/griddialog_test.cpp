// The display settings form and dialog: object names, texts and ranges of the form; loading,
// the origin modes, uniform sizes, the live grid pen, Cancel, Restore Defaults, opacity, Help
// and OK with its call to the main window.
#include "editor/editorhost.h"
#include "editor/griddialog.h"
#include "editor/griddialogform.h"
#include "editor/kolpitem.h"
#include "model/kolpdata.h"
#include "platform/orvowin/helpview.h"
#include "platform/orvowin/script.h"
#include "testdata/support/keptpictures.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// Stands in for the main window. The status bar call is recorded so a test can check its arguments
// and count; setDirty is ignored and the wood picture is a null pixmap, so no image file is
// needed.
struct RecordingHost : EditorHost {
    QList<QPointF> statusCalls;
    void setDirty(int, int, int) override {}
    void set_statusKosLabel(double x, double y) override { statusCalls.append(QPointF(x, y)); }
    QPixmap woodPixmap() const override { return QPixmap(); }
};

// Counts darstellungChanged and keeps the record it carried.
struct ChangeCounter {
    // The lambda captures this and the connection has no context object, so it lasts as long as
    // the dialog. Declare the counter after the dialog and let the dialog emit nothing once the
    // counter is gone.
    explicit ChangeCounter(GridDialog &d)
    {
        QObject::connect(&d, &GridDialog::darstellungChanged, [this](DARSTELLUNG_DATA &r) {
            ++count;
            // The address is kept, not a copy, so that a test can check that the signal carries
            // the global record itself.
            last = &r;
        });
    }
    int count = 0;
    DARSTELLUNG_DATA *last = nullptr;
};

class GridDialogTest : public ::testing::Test {
protected:
    // displaySettings and meba95_data are globals that the dialog reads and writes, so every test
    // starts from a default record and a rectangle of 5000 x 2800. The corner origins in the tests
    // are half of these sizes, 2500 and 1400.
    void SetUp() override
    {
        displaySettings = DARSTELLUNG_DATA();
        meba95_data.wall.shape = 0;
        meba95_data.wall.width = 5000;
        meba95_data.wall.height = 2800;
        meba95_data.inputOriginX = 0;
        meba95_data.inputOriginY = 0;
        meba95_data.inputOriginMode = 0;
        setEditorHost(&host);
    }
    void TearDown() override
    {
        // The host is a member of the fixture and dies with it, so the global pointer has to be
        // cleared before that.
        setEditorHost(nullptr);
        displaySettings = DARSTELLUNG_DATA();
        meba95_data.inputOriginX = meba95_data.inputOriginY = 0;
        meba95_data.inputOriginMode = 0;
    }
    // Looks a widget up by its object name and type. A wrong name or a wrong class gives null; the
    // expectation then prints the name, but the null is still returned to the caller.
    template <class W> W *find(GridDialog &d, const char *name)
    {
        W *w = d.findChild<W *>(QString::fromLatin1(name));
        EXPECT_TRUE(w) << name;
        return w;
    }
    RecordingHost host;
};

} // namespace

// Runs setupUi on a plain QDialog, without GridDialog, so it sees the values of the form before
// any record is loaded. That is why the crosses are checked here, while the dialog on a default
// record has the lines checked.
TEST(GridDialogForm, BareFormObjectsTextsAndRanges)
{
    QDialog dialog;
    Ui_GridDialog ui;
    ui.setupUi(&dialog);
    EXPECT_EQ(dialog.objectName(), "GridDialog");
    EXPECT_EQ(dialog.windowTitle(), "Bildschirmeinstellungen");
    EXPECT_FALSE(dialog.windowIcon().isNull());
    EXPECT_TRUE(ui.rb_cross->isChecked());
    EXPECT_FALSE(ui.rb_line->isChecked());
    EXPECT_EQ(ui.sb_x0->value(), 100);
    EXPECT_EQ(ui.sb_y0->value(), 100);

    // One expected property of one object. Going through the property name and a QVariant lets a
    // single loop check labels, sliders, boxes and groups alike.
    struct Row {
        const char *name;
        const char *property;
        QVariant value;
    };
    const Row rows[] = {
        {"rb_KOS_center", "text", "Rechteckmittelp."},
        {"rb_KOS_ol", "text", "oben links"},
        {"rb_KOS_or", "text", "oben rechts"},
        {"rb_KOS_ur", "text", "unten rechts"},
        {"rb_KOS_ul", "text", "unten links"},
        {"rb_KOS_free", "text", "frei"},
        {"lb_x0", "text", "x"},
        {"lb_y0", "text", "y"},
        {"sb_x0", "minimum", -99999}, {"sb_x0", "maximum", 99999}, {"sb_x0", "singleStep", 10},
        {"sb_x0", "suffix", " mm"},
        {"sb_y0", "minimum", -99999}, {"sb_y0", "maximum", 99999}, {"sb_y0", "singleStep", 10},
        {"cb_Lineal", "text", "Lineal"},
        {"hsl_lineal", "minimum", 1}, {"hsl_lineal", "maximum", 100},
        {"gb_raster_on", "title", "Raster anzeigen"}, {"gb_raster_on", "checkable", true},
        {"rb_line", "text", "Linien"},
        {"rb_cross", "text", "Kreuze"},
        {"label_4", "text", "<html><head/><body><p>Δ x</p></body></html>"},
        {"label_5", "text", "<html><head/><body><p>Δ y</p></body></html>"},
        {"sb_dx", "minimum", 10}, {"sb_dx", "maximum", 9999}, {"sb_dx", "singleStep", 10},
        {"sb_dx", "value", 100}, {"sb_dy", "maximum", 9999}, {"sb_dy", "value", 100},
        {"label", "text", "Farbe"},
        {"pb_color_raster", "text", "Farbe"}, {"pb_color_raster", "minimumWidth", 100},
        {"label_2", "text", "Typ"},
        {"cob_line_type", "minimumWidth", 100},
        {"label_3", "text", "Dicke"},
        {"sb_pen_dicke", "maximum", 20}, {"sb_pen_dicke", "suffix", " px"},
        {"lb_cross_l", "text", "<html><head/><body><p>Strichlänge</p></body></html>"},
        {"sb_cross_l", "minimum", 5}, {"sb_cross_l", "maximum", 999}, {"sb_cross_l", "suffix", " mm"},
        {"cb_Cursor_Fadenkreuz", "text", "Fadenkreuz - Cursor"},
        {"groupBox", "title", "Wand"},
        {"cb_maserung", "text", "Holz mit Maserung"},
        {"pb_color_wand", "text", "Farbe"},
        {"cb_FemNetz", "text", "FEM-Netz zeigen"},
        {"lb_cross_l_2", "text", "<html><head/><body><p>Transparenz</p></body></html>"},
        {"sl_transparenz", "minimum", 0}, {"sl_transparenz", "maximum", 255},
        {"gb_kos", "title", "Koordinatenursprung"},
        {"gb_symbols", "title", "Symbolgrößen"}, {"gb_symbols", "checkable", false},
        {"gb_kos_objects", "title", "Koordinatensysteme der Objekte"},
        {"gb_kos_objects", "checkable", true},
        {"cb_kos_beam", "text", "Stäbe"},
        {"hsl_kos_beam", "minimum", 1}, {"hsl_kos_beam", "maximum", 100},
        {"hsl_kos_beam", "singleStep", 10}, {"hsl_kos_beam", "pageStep", 20},
        {"hsl_kos_beam", "minimumWidth", 150},
        {"cb_kos_linesupport", "text", "Linienlager"},
        {"hsl_kos_linesupport", "maximum", 100},
        {"label_10", "text", "Symbolgrößen"},
        {"label_13", "text", "Name"},
        {"label_14", "text", "(x/y)"},
        {"label_11", "text", "Fontgröße"},
        {"cb_kos_k", "toolTip", "Kreuz ein-/ausschalten"},
        {"cb_kos_n", "toolTip", "Beschriftung des Kreuzes"},
        {"cb_kos_n", "text", ""},
        {"hsl_kos_g", "minimum", 1}, {"hsl_kos_g", "maximum", 100},
        {"hsl_kos_f", "minimum", 0}, {"hsl_kos_f", "maximum", 100},
        {"hsl_fuge_f", "pageStep", 20}, {"hsl_verfpkt_g", "minimumWidth", 150},
        {"cb_symbol_equal", "text", "Einheitlich"},
        {"hsl_equal_g", "minimum", 0}, {"hsl_equal_g", "maximum", 99},
        {"hsl_equal_f", "maximum", 99},
    };
    for (const Row &r : rows) {
        QObject *o = dialog.findChild<QObject *>(QString::fromLatin1(r.name));
        // The next line dereferences the object, so a missing name has to end the test here.
        ASSERT_TRUE(o) << r.name;
        // An unknown property name gives an invalid QVariant, which differs from the expected
        // values, so a typing error in the table shows up as a failure.
        EXPECT_EQ(o->property(r.property), r.value) << r.name << "." << r.property;
    }
    EXPECT_TRUE(ui.cb_symbol_equal->font().bold());
    EXPECT_TRUE(ui.hsl_equal_f->font().bold());

    // Rows of the symbol grid: label, slider, name box, coordinate box, font slider.
    struct GridRow {
        // Except for text, which is what the label must say, the strings are object names. Their
        // order follows the columns of the grid.
        int row;
        const char *label, *text, *g, *n, *k, *f;
    };
    const GridRow grid[] = {
        {2, "label_17", "Koordinatenkreuz", "hsl_kos_g", "cb_kos_n", "cb_kos_k", "hsl_kos_f"},
        {3, "label_6", "Punktlager", "hsl_pointsupport_g", "cb_pointsupport_n", "cb_pointsupport_k", "hsl_pointsupport_f"},
        {4, "label_7", "Linienlager", "hsl_linesupport_g", "cb_linesupport_n", "cb_linesupport_k", "hsl_linesupport_f"},
        {5, "label_8", "Einzellast", "hsl_pointload_g", "cb_pointload_n", "cb_pointload_k", "hsl_pointload_f"},
        {6, "label_18", "Flächenlast", "hsl_areaload_g", "cb_areaload_n", "cb_areaload_k", "hsl_areaload_f"},
        {7, "lb_partload", "Teilflächenlast", "hsl_partload_g", "cb_partload_n", "cb_partload_k", "hsl_partload_f"},
        {8, "label_9", "Linienlast", "hsl_lineload_g", "cb_lineload_n", "cb_lineload_k", "hsl_lineload_f"},
        {9, "label_12", "Öffnungen", "hsl_lochrect_g", "cb_lochrect_n", "cb_lochrect_k", "hsl_lochrect_f"},
        {10, "label_15", "Stäbe", "hsl_beam_g", "cb_beam_n", "cb_beam_k", "hsl_beam_f"},
        {11, "lbl_fuge", "Fuge", "hsl_fuge_g", "cb_fuge_n", "cb_fuge_k", "hsl_fuge_f"},
        {12, "label_16", "Detailnachweispunkte", "hsl_detailpkt_g", "cb_detail_pkt_n", "cb_detail_pkt_k", "hsl_detailpkt_f"},
        {13, "lbl_verfpkt", "Nachweispunkte Verf.", "hsl_verfpkt_g", "cb_verf_pkt_n", "cb_verf_pkt_k", "hsl_verfpkt_f"},
        {14, "cb_symbol_equal", "Einheitlich", "hsl_equal_g", "cb_name_equal", "cb_xy_equal", "hsl_equal_f"},
    };
    for (const GridRow &g : grid) {
        // Leaves out text, so that the index in this array is also the column: hsl_fuge_f has
        // index 4 and must lie in row 11, column 4.
        const char *names[] = {g.label, g.g, g.n, g.k, g.f};
        for (int c = 0; c < 5; ++c) {
            QWidget *w = dialog.findChild<QWidget *>(QString::fromLatin1(names[c]));
            ASSERT_TRUE(w) << names[c];
            // For a widget that is not in this layout indexOf gives -1, and getItemPosition then
            // leaves its arguments alone. Starting at -1 makes the comparison below fail instead
            // of reading an unset value.
            int row = -1, col = -1, rs, cs;
            ui.gridLayout->getItemPosition(ui.gridLayout->indexOf(w), &row, &col, &rs, &cs);
            EXPECT_EQ(row, g.row) << names[c];
            EXPECT_EQ(col, c) << names[c];
        }
        // Read as a property because the last row has a check box in the label column, not a
        // QLabel.
        EXPECT_EQ(dialog.findChild<QObject *>(g.label)->property("text").toString(),
                  QString::fromUtf8(g.text));
    }
    const QDialogButtonBox::StandardButtons buttons = ui.buttonBox->standardButtons();
    // Compares the whole set of flags, so an additional button fails as well as a missing one.
    EXPECT_EQ(buttons, QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help |
                           QDialogButtonBox::Apply | QDialogButtonBox::RestoreDefaults);
}

// The record is the default one from SetUp, so the values expected here are the defaults of
// DARSTELLUNG_DATA as the dialog shows them.
TEST_F(GridDialogTest, DefaultRecordLoadsAndLineTypesAreListed)
{
    GridDialog d(nullptr, nullptr);
    EXPECT_TRUE(d.findChild<QRadioButton *>("rb_line")->isChecked());
    QComboBox *types = find<QComboBox>(d, "cob_line_type");
    ASSERT_EQ(types->count(), 5);
    const char *texts[] = {"Durchgezogen", "Gestrichelt", "Gepunktet", "Stich-Punkt",
                           "Stich-Punkt-Punkt"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(types->itemText(i), texts[i]);
        // The item data are the numbers of Qt::PenStyle, which run from SolidLine = 1 to
        // DashDotDotLine = 5. Index 2, the dotted line, therefore carries 3, Qt::DotLine. A new
        // order of the entries must keep text and number together.
        EXPECT_EQ(types->itemData(i).toInt(), i + 1);
    }
    EXPECT_EQ(types->currentIndex(), 0);
    QSpinBox *width = find<QSpinBox>(d, "sb_pen_dicke");
    EXPECT_EQ(width->minimum(), 0);
    // Qt shows the special text instead of the number when the value equals the minimum, here 0.
    EXPECT_EQ(width->specialValueText(), "1 px (fine)");
    EXPECT_EQ(width->value(), 1);
    EXPECT_EQ(find<QSlider>(d, "hsl_kos_f")->value(), 5);
    // The default opacity of 1.0 is the right end of the slider, 255.
    EXPECT_EQ(find<QSlider>(d, "sl_transparenz")->value(), 255);

    d.show();
    EXPECT_TRUE(keepPicture(d.grab(), "griddialog.png"));
}

TEST_F(GridDialogTest, OriginModesSetTheSpinBoxesFromTheWall)
{
    // Mode 3 takes the origin from the wall, so the stored 77 and -12 must not appear. Half the
    // wall size gives 5000 / 2 = 2500 and 2800 / 2 = 1400; y counts downwards, so the lower
    // corners are positive.
    meba95_data.inputOriginMode = 3;  // unten rechts
    meba95_data.inputOriginX = 77;
    meba95_data.inputOriginY = -12;
    GridDialog d(nullptr, nullptr);
    QSpinBox *x = find<QSpinBox>(d, "sb_x0");
    QSpinBox *y = find<QSpinBox>(d, "sb_y0");
    EXPECT_TRUE(find<QRadioButton>(d, "rb_KOS_ur")->isChecked());
    EXPECT_EQ(x->value(), 2500);
    EXPECT_EQ(y->value(), 1400);
    EXPECT_FALSE(x->isEnabled());
    EXPECT_FALSE(y->isEnabled());

    // The order of the rows matters: the free origin keeps what the row before it has set, here
    // the lower left corner with -2500 and 1400.
    struct Case {
        const char *button;
        int x, y;
        bool enabled;
    } cases[] = {
        {"rb_KOS_ol", -2500, -1400, false},
        {"rb_KOS_or", 2500, -1400, false},
        {"rb_KOS_ul", -2500, 1400, false},
        {"rb_KOS_free", -2500, 1400, true},  // keeps the values
        {"rb_KOS_center", 0, 0, false},
    };
    for (const Case &c : cases) {
        // setChecked emits toggled but not clicked, so the dialog has to react to toggled for this
        // to work.
        find<QRadioButton>(d, c.button)->setChecked(true);
        EXPECT_EQ(x->value(), c.x) << c.button;
        EXPECT_EQ(y->value(), c.y) << c.button;
        EXPECT_EQ(x->isEnabled(), c.enabled) << c.button;
        // The label is enabled and disabled together with its spin box.
        EXPECT_EQ(d.findChild<QLabel *>("lb_y0")->isEnabled(), c.enabled) << c.button;
    }
}

// Mode 5 is the free origin, the one mode in which the typed numbers count. OK writes them to both
// records, meba95_data and displaySettings, and passes them to the host.
TEST_F(GridDialogTest, OkStoresTheOriginAndTellsTheStatusBar)
{
    meba95_data.inputOriginMode = 5;
    meba95_data.inputOriginX = 1234.9;
    meba95_data.inputOriginY = -40;
    GridDialog d(nullptr, nullptr);
    // The box holds whole millimetres and the fraction is cut off, not rounded: 1234.9 shows as
    // 1234. OK then stores the 1234.
    EXPECT_EQ(find<QSpinBox>(d, "sb_x0")->value(), 1234);
    EXPECT_TRUE(find<QSpinBox>(d, "sb_x0")->isEnabled());
    find<QSpinBox>(d, "sb_y0")->setValue(300);
    find<QRadioButton>(d, "rb_KOS_free")->setChecked(true);
    ChangeCounter changed(d);
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // OK reaches the main window through the host and does not emit darstellungChanged. The signal
    // belongs to Apply, Cancel, Restore Defaults and the controls that act at once.
    EXPECT_EQ(changed.count, 0);
    EXPECT_EQ(meba95_data.inputOriginX, 1234);
    EXPECT_EQ(meba95_data.inputOriginY, 300);
    EXPECT_EQ(meba95_data.inputOriginMode, 5);
    EXPECT_EQ(displaySettings.kos_x0, 1234);
    EXPECT_EQ(displaySettings.kos_y0, 300);
    // Ends the test if there is no call, because the next line reads the first entry.
    ASSERT_EQ(host.statusCalls.size(), 1);
    EXPECT_EQ(host.statusCalls[0], QPointF(1234, 300));

    // Without a registered main window the call is skipped.
    setEditorHost(nullptr);
    GridDialog again(nullptr, nullptr);
    again.accept();
    EXPECT_EQ(host.statusCalls.size(), 1);
}

TEST_F(GridDialogTest, UniformSizesReachEveryKind)
{
    // 30 is an ordinary size. 0 is allowed on the uniform slider but lies below the range of the
    // sliders of the kinds, so it shows how the two ranges meet.
    for (int uniform : {30, 0}) {
        // SetUp runs once per test and not once per pass, so the second pass needs its own fresh
        // record.
        displaySettings = DARSTELLUNG_DATA();
        GridDialog d(nullptr, nullptr);
        find<QCheckBox>(d, "cb_symbol_equal")->setChecked(true);
        // Checking the uniform box hands control over: the sliders of the kinds are locked and the
        // uniform ones become usable.
        EXPECT_FALSE(find<QSlider>(d, "hsl_beam_g")->isEnabled());
        EXPECT_TRUE(find<QSlider>(d, "hsl_equal_g")->isEnabled());
        find<QSlider>(d, "hsl_equal_g")->setValue(uniform);
        find<QSlider>(d, "hsl_equal_f")->setValue(8);
        // Only the coordinate box is checked, not the one for names, so the loop below can tell
        // whether the two are passed on separately: show_xy becomes 1 and show_name stays 0 for
        // every kind.
        find<QCheckBox>(d, "cb_xy_equal")->setChecked(true);
        d.accept();
        const int stored = uniform == 0 ? 1 : uniform;  // the per-kind minimum is 1
        for (int k = 0; k < DK_COUNT; ++k) {
            EXPECT_EQ(displaySettings.symbol_size[k], stored) << k;
            EXPECT_EQ(displaySettings.font_size[k], 8) << k;
            EXPECT_EQ(displaySettings.show_xy[k], 1) << k;
            EXPECT_EQ(displaySettings.show_name[k], 0) << k;
            // The sliders of the kinds must follow too, not just the record.
            EXPECT_EQ(d.ui->kindSymbol[k]->value(), stored) << k;
            EXPECT_EQ(d.ui->kindFont[k]->value(), 8) << k;
        }
        EXPECT_EQ(displaySettings.symbol_equal, 1);
        // The uniform size keeps the value of its own slider: with 0 the record holds 0 here and 1
        // in symbol_size.
        EXPECT_EQ(displaySettings.equal_symbol_size, uniform);
    }
}

// Follows the announcements through one session: pen width 1, line type 2, Apply 3, Cancel 4. The
// first two change the record at once, the grid distance waits for Apply.
TEST_F(GridDialogTest, GridPenChangesAnnounceAtOnceAndCancelRestoresEverything)
{
    displaySettings.raster_dx = 250;
    // Copied after the distance is set to 250 and before the dialog opens, so it is the state that
    // Cancel has to bring back.
    const DARSTELLUNG_DATA before = displaySettings;
    GridDialog d(nullptr, nullptr);
    ChangeCounter changed(d);
    find<QSpinBox>(d, "sb_pen_dicke")->setValue(4);
    EXPECT_EQ(changed.count, 1);
    EXPECT_EQ(displaySettings.raster_pen.width(), 4);
    find<QComboBox>(d, "cob_line_type")->setCurrentIndex(2);
    EXPECT_EQ(changed.count, 2);
    EXPECT_EQ(displaySettings.raster_pen.style(), Qt::DotLine);
    // Other widgets wait for Apply.
    find<QSpinBox>(d, "sb_dx")->setValue(500);
    EXPECT_EQ(displaySettings.raster_dx, 250);
    d.ui->buttonBox->button(QDialogButtonBox::Apply)->click();
    EXPECT_EQ(changed.count, 3);
    EXPECT_EQ(displaySettings.raster_dx, 500);

    // Cancel comes after Apply on purpose: it goes back to the state at opening, so the applied
    // 500 becomes 250 again, and it announces this so that the drawing can follow.
    d.ui->buttonBox->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(changed.count, 4);
    EXPECT_EQ(changed.last, &displaySettings);
    EXPECT_EQ(displaySettings.raster_pen, before.raster_pen);
    EXPECT_EQ(displaySettings.raster_dx, 250);
}

// Starts from values that differ from the defaults, so that it shows which ones the button
// replaces (sizes, wall colour, opacity) and which ones it leaves alone (grid pen, ruler).
TEST_F(GridDialogTest, RestoreDefaultsSetsFontSlidersToFiftyAndKeepsTheGridPen)
{
    displaySettings.raster_pen = QPen(QBrush(Qt::blue), 5, Qt::DashLine);
    displaySettings.wand_color = QColor(1, 2, 3, 200);
    displaySettings.lineal_on = 0;
    GridDialog d(nullptr, nullptr);
    ChangeCounter changed(d);
    d.ui->buttonBox->button(QDialogButtonBox::RestoreDefaults)->click();
    // A single announcement for the whole reset: the many widgets that change on the way must not
    // announce themselves.
    EXPECT_EQ(changed.count, 1);
    for (int k = 0; k < DK_COUNT; ++k) {
        EXPECT_EQ(d.ui->kindFont[k]->value(), 50) << k;
        EXPECT_EQ(displaySettings.font_size[k], 50) << k;
        EXPECT_EQ(displaySettings.symbol_size[k], 50) << k;
        // After the reset coordinates are shown for two kinds, DK_KOS and DK_DETAILPKT, and the
        // name for DK_KOS alone.
        EXPECT_EQ(displaySettings.show_xy[k], k == DK_KOS || k == DK_DETAILPKT) << k;
        EXPECT_EQ(displaySettings.show_name[k], k == DK_KOS) << k;
    }
    EXPECT_EQ(displaySettings.raster_pen, QPen(QBrush(Qt::blue), 5, Qt::DashLine));
    EXPECT_EQ(d.ui->cob_line_type->currentIndex(), 0);
    // Red, green and blue are replaced, the alpha of 200 is the one set at the start of the test.
    EXPECT_EQ(displaySettings.wand_color, QColor(247, 206, 109, 200));
    EXPECT_EQ(displaySettings.femnetz_on, 1);
    EXPECT_EQ(displaySettings.wand_opacity, 1.0);
    EXPECT_EQ(displaySettings.lineal_on, 0);
    // The live slots are connected again.
    d.ui->sb_pen_dicke->setValue(7);
    EXPECT_EQ(displaySettings.raster_pen.width(), 7);
}

// The slider runs from 0 to 255 and the record holds value / 255, so 128 is stored as about 0.502.
// Reopening has to give the same whole number; the ends and their neighbours 1 and 254 would
// reveal a conversion that is off by one.
TEST_F(GridDialogTest, OpacitySliderValuesComeBackUnchanged)
{
    // Declared before the wall so that it is destroyed after it. A QGraphicsScene deletes the
    // items it still holds, which must not happen to an item on the stack.
    QGraphicsScene scene;
    KOLPItem wall(QStringLiteral("Wand"), QPolygonF(QRectF(-100, -100, 200, 200)), &scene);
    for (int value : {0, 255, 128, 1, 254}) {
        {
            // The inner block destroys this dialog before the next one opens, so the value can
            // come back only through the record.
            GridDialog d(nullptr, &wall);
            d.ui->sl_transparenz->setValue(value);
            d.accept();
        }
        EXPECT_DOUBLE_EQ(displaySettings.wand_opacity, value / 255.0) << value;
        EXPECT_DOUBLE_EQ(wall.opacity(), value / 255.0) << value;
        GridDialog reopened(nullptr, &wall);
        EXPECT_EQ(reopened.ui->sl_transparenz->value(), value);
    }
    // 254 is the last value of the list above; keep the two in step.
    EXPECT_EQ(displaySettings.wand_opacity, 254 / 255.0);
    EXPECT_EQ(wall.brush(), QBrush(displaySettings.wand_color));
}

TEST_F(GridDialogTest, HelpOpensTheTopicAndChangesNothing)
{
    displaySettings.raster_dx = 300;
    GridDialog d(nullptr, nullptr);
    ChangeCounter changed(d);
    // An unapplied change is pending while Help is clicked, so the 300 expected below shows that
    // Help does not store it.
    d.ui->sb_dx->setValue(700);
    d.ui->buttonBox->button(QDialogButtonBox::Help)->click();
    ASSERT_TRUE(kvt::helpWindow());
    EXPECT_TRUE(kvt::helpWindow()->isVisible());
    EXPECT_EQ(changed.count, 0);
    EXPECT_EQ(displaySettings.raster_dx, 300);
    EXPECT_TRUE(host.statusCalls.isEmpty());
    // The help window is reached through a global function and outlives the dialog. Left open, it
    // would still be visible to a later test that checks for it.
    kvt::helpWindow()->close();
}

TEST_F(GridDialogTest, ColourDialogsChangeOnlyWhenAccepted)
{
    GridDialog d(nullptr, nullptr);
    ChangeCounter changed(d);
    // The answer has to be set up before the click, because the colour dialog is answered while
    // the click is still being handled.
    KVTScriptAnswer(QDialog::Rejected);
    d.ui->pb_color_raster->click();
    EXPECT_EQ(changed.count, 0);
    EXPECT_EQ(displaySettings.raster_pen.color(), QColor(Qt::darkGray));

    kvt::scriptAction([](QWidget *box) {
        QColorDialog *dialog = qobject_cast<QColorDialog *>(box);
        // A lambda that returns a value cannot use ASSERT, so the null case is handled by the if
        // that follows.
        EXPECT_TRUE(dialog);
        if (dialog)
            dialog->setCurrentColor(QColor(0, 0, 255));
        return int(QDialog::Accepted);
    });
    d.ui->pb_color_raster->click();
    // An accepted colour is announced at once, like the other changes of the grid pen. The
    // rejected dialog before it has not counted.
    EXPECT_EQ(changed.count, 1);
    EXPECT_EQ(displaySettings.raster_pen.color(), QColor(0, 0, 255));
    // The new colour goes into the existing pen, whose width stays 1.
    EXPECT_EQ(displaySettings.raster_pen.width(), 1);

    kvt::scriptAction([](QWidget *box) {
        if (QColorDialog *dialog = qobject_cast<QColorDialog *>(box))
            dialog->setCurrentColor(QColor(10, 200, 30));
        return int(QDialog::Accepted);
    });
    d.ui->pb_color_wand->click();
    // The wall colour takes effect without Apply as well, unlike the grid distance.
    EXPECT_EQ(changed.count, 2);
    EXPECT_EQ(displaySettings.wand_color, QColor(10, 200, 30));
    // Every prepared answer must have been used; a remaining one would answer a dialog it was not
    // meant for.
    EXPECT_EQ(KVTScriptPending(), 0);
}
