// The wall settings dialog and its form: the bare form; loading; the rectangle taken over as a
// polygon; adding and removing corners; product line, type, layer label and board values; OK
// with the outline, the margins, the service class, the calculation mode and the input origin;
// Cancel disabled; Help.
#include "editor/kolpitemdialog.h"

#include "Meba76qt/clt/cltcatalog.h"
#include "Meba76qt/clt/kolpaufbau.h"
#include "editor/editorhost.h"
#include "editor/kolpitem.h"
#include "editor/kolpdindialog.h"
#include "editor/kolpdindialogform.h"
#include "editor/kolpitemdialogform.h"
#include "editor/orvospinbox.h"
#include "model/kolpdata.h"
#include "model/kolptreeitem.h"
#include "platform/orvowin/helpview.h"
#include "platform/orvowin/script.h"
#include "platform/text/dostext.h"
#include "formcheck.h"
#include "scriptedbox.h"
#include "tqvsbnw/checkparams.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Stands in for the editor. It records each mode passed to set_calc_modus in order, so a test can
// see how often the dialog reported one; the other calls do nothing.
struct ModeHost : EditorHost {
    QList<int> modes;
    void setDirty(int, int, int) override {}
    void set_statusKosLabel(double, double) override {}
    QPixmap woodPixmap() const override { return QPixmap(); }
    void set_calc_modus(int mode) override { modes.append(mode); }
};

class KolpItemDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        KVTScriptClear();
        // The copies must be taken before the lines below overwrite the shared record, because
        // TearDown writes them back.
        savedWall = meba95_data.wall;
        savedMode = calc_mode;
        // A default-built wall supplies the product line, the type and the object distance, so
        // these values follow the defaults of KOLP_WAND rather than numbers repeated here.
        KOLP_WAND fresh;
        meba95_data.wall.productLine = fresh.productLine;
        meba95_data.wall.productType = fresh.productType;
        meba95_data.wall.userLayup = 0;
        meba95_data.wall.outerLayerAxis = 1;
        meba95_data.wall.shape = 0;
        meba95_data.wall.serviceClass = 1;
        // The same 5000 x 2800 as the polygon of the wall item below, so record and item agree
        // when a dialog opens.
        meba95_data.wall.width = 5000;
        meba95_data.wall.height = 2800;
        meba95_data.wall.fibreAngle = 0;
        // the minimal object distance of a new wall (standard), whatever a test before set
        meba95_data.wall.defaultFemRand = fresh.defaultFemRand;
        meba95_data.wall.femRand = fresh.femRand;
        meba95_data.wall.outline.clear();
        std::strcpy(meba95_data.wall.name, "Wand");
        meba95_data.inputOriginMode = 0;
        // 11 and 22 match no corner of the wall, so an origin that OK has computed can be told
        // from one left alone.
        meba95_data.inputOriginX = 11;
        meba95_data.inputOriginY = 22;
        calc_mode = CALC_SCHEIBE;
        // The link through which OK can pass a new name on to the tree entry.
        wall.setTreeItem(&tree);
    }
    void TearDown() override
    {
        KVTScriptClear();
        // The host is a local object of a test, and the global pointer to it must not outlive that
        // test. The parameter source is taken back for the same reason of isolation.
        setEditorHost(nullptr);
        setCheckParameterFieldsSource(nullptr);
        // The wall and the calculation mode as the test found them: the tests of other dialogs
        // in this process read both (a joint's minima follow the layup and its cover layers).
        meba95_data.wall = savedWall;
        calc_mode = savedMode;
    }
    KOLP_WAND savedWall;
    CALCULATION_MODES savedMode = CALC_SCHEIBE;
    QPointF row(KOLPItemDialog &d, int r)
    {
        QAbstractItemModel *m = d.ui->twKoordinaten->model();
        return QPointF(m->index(r, 0).data(Qt::EditRole).toDouble(),
                       m->index(r, 1).data(Qt::EditRole).toDouble());
    }
    // Clicks the real button, so a test also covers the connection from the button box to the
    // dialog's OK handling.
    void ok(KOLPItemDialog &d) { d.ui->buttonBox->button(QDialogButtonBox::Ok)->click(); }

    // Members are destroyed in reverse order: the tree entry, the wall, then the scene. The wall
    // has thus left the scene before the scene goes, which would otherwise delete it as one of its
    // own items.
    QGraphicsScene scene;
    KOLPItem wall{QStringLiteral("Wand"), QPolygonF(QRectF(-2500, -1400, 5000, 2800)), &scene};
    KOLP_TreeItem tree{QStringLiteral("Wand"), 0};
    QStringList texts;
};

} // namespace

TEST(KolpItemForm, BareForm)
{
    // A plain QDialog carries the form, so what is checked here comes from setupUi alone, without
    // anything the wall dialog adds when it loads.
    QDialog dialog;
    Ui_KOLPItemDialog form;
    form.setupUi(&dialog);
    EXPECT_EQ(dialog.objectName(), "KOLPItemDialog");
    EXPECT_EQ(dialog.size(), QSize(758, 637));
    EXPECT_EQ(dialog.windowTitle(), "Scheibe [*]");
    EXPECT_EQ(dialog.font().family(), "Arial");
    EXPECT_EQ(dialog.font().pointSize(), 10);

    checkFormRows(dialog, {
        {"gbCalcMode", "QGroupBox", "title", QString::fromUtf8("Berechnungsmodus")},
        {"rbCalcScheibe", "QRadioButton", "text", QString::fromUtf8("Scheibe (Lasten senkrecht zur Systemebene unber.)")},
        {"rbCalcPlatte", "QRadioButton", "text", QString::fromUtf8("Platte  (Lasten in Richtung der Systemebene unber.)")},
        {"rbCalcFaltwerk", "QRadioButton", "text", QString::fromUtf8("Faltwerk  (alle Lasten werden berücksichtigt)")},
        {"gb_wandtyp", "QGroupBox", "title", QString::fromUtf8("Material")},
        {"label_11", "QLabel", "text", QString::fromUtf8("Name")},
        {"le_name", "QLineEdit", "text", QString()},
        {"rb_nkl1", "QRadioButton", "text", QString::fromUtf8("Nutzungsklasse 1")},
        {"rb_nkl2", "QRadioButton", "text", QString::fromUtf8("Nutzungsklasse 2")},
        {"wd_hersteller", "QWidget", nullptr, {}},
        {"hll_hersteller", "QLabel", "text", QString::fromUtf8("Hersteller")},
        {"cob_hersteller", "QComboBox", nullptr, {}},
        {"hll_hersteller_typ", "QLabel", "text", QString::fromUtf8("Typ")},
        {"cob_hersteller_typ", "QComboBox", nullptr, {}},
        {"lb_KOLP_Aufbau", "QLabel", "text", QString()},
        {"lb_KOLP_Aufbau_2", "QLabel", "text", QString::fromUtf8("Aufbau")},
        {"cb_hersteller_benutzerdef", "QCheckBox", "text", QString()},
        {"pb_hersteller_benutzerdef", "QPushButton", "text", QString::fromUtf8("Benutzerdefiniert")},
        {"rb_decklagen_x", "QRadioButton", "text", QString::fromUtf8("Decklagen horizontal (x-Richtung)")},
        {"rb_decklagen_y", "QRadioButton", "text", QString::fromUtf8("Decklagen vertikal (y-Richtung)")},
        {"sb_alfa_faser", "ORVOSpinBox", nullptr, {}},
        {"label", "QLabel", "text", QString::fromUtf8("Faserwinkel")},
        {"label_2", "QLabel", "text", QString::fromUtf8("°")},
        {"cb_schmal_verleimt", "QCheckBox", "text", QString::fromUtf8("Schmalflächen verleimt")},
        {"gb_geometrie", "QGroupBox", "title", QString::fromUtf8("Geometrie (alle Maße in [mm])")},
        {"rb_form_polygon", "QRadioButton", "text", QString::fromUtf8("Polygon")},
        {"rb_form_rechteck", "QRadioButton", "text", QString::fromUtf8("Rechteck")},
        {"gb_Rechteck", "QGroupBox", "title", QString::fromUtf8("Rechteck")},
        {"lbl_breite", "QLabel", "text", QString::fromUtf8("Breite")},
        {"sb_breite", "QSpinBox", nullptr, {}},
        {"lbl_hoehe", "QLabel", "text", QString::fromUtf8("Höhe")},
        {"sb_hoehe", "QSpinBox", nullptr, {}},
        {"gbKoordinaten", "QGroupBox", "title", QString::fromUtf8("Eckpunktkoordinaten")},
        {"twKoordinaten", "QTableWidget", nullptr, {}},
        {"pbAddPointPre", "QPushButton", "text", QString::fromUtf8("Punkt anfügen vor aktueller Zeile")},
        {"pbAddPointPost", "QPushButton", "text", QString::fromUtf8("Punkt anfügen hinter aktueller Zeile")},
        {"pbDIN", "QPushButton", "text", QString()},
        {"pbCalculation", "QPushButton", "text", QString()},
        {"pbDetailPkt", "QPushButton", "text", QString()},
        {"buttonBox", "QDialogButtonBox", nullptr, {}},
    });
    // The form itself selects nothing; the choices come from the wall data when the real dialog
    // loads.
    for (QRadioButton *b : dialog.findChildren<QRadioButton *>()) {
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    }
    for (const char *g :
         {"gbCalcMode", "gb_wandtyp", "gb_geometrie", "gb_Rechteck", "gbKoordinaten"})
        EXPECT_TRUE(dialog.findChild<QGroupBox *>(g)->isFlat()) << g;
    // Radio buttons with the same parent exclude one another unless they are in button groups. The
    // two groups keep the service class and the cover axis independent.
    EXPECT_EQ(form.buttonGroup->buttons(),
              (QList<QAbstractButton *>{form.rb_nkl1, form.rb_nkl2}));
    EXPECT_EQ(form.buttonGroup_2->buttons(),
              (QList<QAbstractButton *>{form.rb_decklagen_x, form.rb_decklagen_y}));
    EXPECT_EQ(form.pbCalculation->toolTip(), "Berechnungseinstellungen");
    EXPECT_EQ(form.pbDetailPkt->toolTip(), "Detailnachweispunkte");
    EXPECT_EQ(form.pbDIN->iconSize(), QSize(31, 29));
    EXPECT_EQ(form.sb_alfa_faser->toolTip(), "Verdrehung der Faser im Uhrzeigersinn");
    EXPECT_EQ(form.buttonBox->standardButtons(),
              QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    EXPECT_EQ(form.cob_hersteller->count(), 0);
    EXPECT_EQ(form.pb_hersteller_benutzerdef->minimumWidth(), 180);

    // Sizes in whole millimetres, 0 to 99999.
    for (QSpinBox *box : {form.sb_breite, form.sb_hoehe}) {
        EXPECT_EQ(box->value(), 0);
        EXPECT_EQ(box->minimum(), 0);
        EXPECT_EQ(box->maximum(), 99999);
    }
    // The fibre angle: 0.00 to 90.00, a comma reads as a point.
    dialog.show();
    EXPECT_EQ(form.sb_alfa_faser->text(), "0.00");
    // Selecting the old text makes the typed keys replace "0.00" instead of being inserted into
    // it.
    form.sb_alfa_faser->findChild<QLineEdit *>()->selectAll();
    QTest::keyClicks(form.sb_alfa_faser, "12,5");
    // Makes the spin box read the typed text at once, without waiting for Enter or a change of
    // focus.
    form.sb_alfa_faser->interpretText();
    EXPECT_DOUBLE_EQ(form.sb_alfa_faser->value(), 12.5);
    // A value above the range is held at the maximum, so 120 becomes 90.00.
    form.sb_alfa_faser->setValue(120.0);
    EXPECT_EQ(form.sb_alfa_faser->text(), "90.00");

    // The bare corner table: five columns, headers on the first two only.
    EXPECT_EQ(form.twKoordinaten->columnCount(), 5);
    EXPECT_EQ(form.twKoordinaten->rowCount(), 0);
    EXPECT_EQ(form.twKoordinaten->horizontalHeaderItem(0)->text(), "x [mm]");
    EXPECT_EQ(form.twKoordinaten->horizontalHeaderItem(1)->text(), "y [mm]");
    for (int c = 2; c < 5; ++c)
        EXPECT_EQ(form.twKoordinaten->horizontalHeaderItem(c), nullptr) << c;
    EXPECT_EQ(form.twKoordinaten->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_TRUE(form.twKoordinaten->alternatingRowColors());
}

// The build-up label reads as the print list writes it: the thicknesses joined by one hyphen,
// none at the ends and none doubled, whichever layers are bold (those along x).
TEST(KolpAufbauLabel, SpansByDirection)
{
    KOLP_AUFBAU a;
    std::memset(&a, 0, sizeof a);
    const double d[5] = {40, 20, 20, 30, 40};
    // All five thicknesses are set once; each case changes only the number of layers and their
    // directions, so layers beyond the count must not appear in the label.
    for (int i = 0; i < 5; ++i)
        a.schicht[i].d = d[i];
    struct Case {
        int layers;
        std::vector<int> directions;
        int xKey;
        const char *shown, *bold;
    };
    // A layer is bold when its direction equals xKey. Directions 0, 1, 0 with key 0 make the first
    // and third layers bold, 40.0 and 20.0; with key 1 only the middle one, 20.0.
    const Case cases[] = {
        {3, {0, 1, 0}, 0, "40.0-20.0-20.0", "40.0|20.0"},
        {3, {1, 0, 1}, 0, "40.0-20.0-20.0", "20.0"},      // formerly "-40.0-20.0--20.0"
        {3, {0, 1, 1}, 0, "40.0-20.0-20.0", "40.0"},      // formerly "40.0--20.0--20.0"
        {3, {0, 1, 0}, 1, "40.0-20.0-20.0", "20.0"},      // cover layers along y
        {5, {0, 1, 0, 1, 0}, 0, "40.0-20.0-20.0-30.0-40.0", "40.0|20.0|40.0"},
        {1, {1}, 0, "40.0", ""},
    };
    for (const Case &c : cases) {
        a.anz_schichten = c.layers;
        for (int i = 0; i < c.layers; ++i)
            a.schicht[i].richtung = c.directions[size_t(i)];
        const QString html = kolpAufbauLabelText(&a, c.xKey);
        SCOPED_TRACE(html.toStdString());
        // The label is parsed as rich text, so the check is on what a reader sees and not on how
        // the markup is written.
        QTextDocument doc;
        doc.setHtml(html);
        EXPECT_EQ(doc.toPlainText().toStdString(), c.shown);
        QStringList bold;
        // Neighbouring text of one format forms a single fragment. The hyphens are not bold, so
        // they keep bold layers apart, and a bold hyphen would show up in the joined list.
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().fontWeight() > QFont::Normal)
                    bold << it.fragment().text();
        EXPECT_EQ(bold.join(QLatin1Char('|')).toStdString(), c.bold);
    }
    // Without a record the label is empty, not an empty HTML frame.
    EXPECT_EQ(kolpAufbauLabelText(nullptr), "");
}

TEST_F(KolpItemDialogTest, LoadsTheWallAndTitleFollowsTheMode)
{
    // These values differ from those of SetUp, so a field that the dialog failed to load would be
    // noticed.
    meba95_data.wall.serviceClass = 2;
    meba95_data.wall.outerLayerAxis = 0;
    meba95_data.wall.fibreAngle = 12.5;
    // The width box holds whole millimetres and the fraction is cut off: 4999.9 shows as 4999, not
    // 5000.
    meba95_data.wall.width = 4999.9;
    // The literal is split after \x9a because a hex escape takes in every hex digit that follows,
    // and the e of "enwand" is one.
    std::strcpy(meba95_data.wall.name, "Au\x9a" "enwand");  // Ü in the 8-bit text
    KOLPItemDialog d(nullptr, &wall, false);
    EXPECT_EQ(d.windowTitle(), "Scheibe [*]");
    EXPECT_TRUE(d.ui->rbCalcScheibe->isChecked());
    EXPECT_TRUE(d.ui->rb_nkl2->isChecked());
    EXPECT_TRUE(d.ui->rb_decklagen_x->isChecked());
    EXPECT_TRUE(d.ui->rb_form_rechteck->isChecked());
    EXPECT_EQ(d.ui->sb_breite->value(), 4999);
    EXPECT_DOUBLE_EQ(d.ui->sb_alfa_faser->value(), 12.5);
    EXPECT_EQ(d.ui->le_name->text(), "AuÜenwand");
    EXPECT_TRUE(d.ui->cb_schmal_verleimt->isHidden());
    EXPECT_EQ(d.ui->cob_hersteller->count(), KOLP_HERSTELLER_ANZAHL);
    // The selection is compared through the item data, which holds the product number, so the test
    // does not depend on the order of the list.
    EXPECT_EQ(d.ui->cob_hersteller->currentData().toInt(), meba95_data.wall.productLine);
    EXPECT_EQ(d.ui->cob_hersteller_typ->currentData().toInt(), meba95_data.wall.productType);
    // Shape 0 is the rectangle: its size fields are open and the corner table is locked. The
    // button for an own layup is locked as well, because userLayup is 0.
    EXPECT_TRUE(d.ui->gb_Rechteck->isEnabled());
    EXPECT_FALSE(d.ui->gbKoordinaten->isEnabled());
    EXPECT_FALSE(d.ui->pb_hersteller_benutzerdef->isEnabled());
    EXPECT_TRUE(d.ui->buttonBox->button(QDialogButtonBox::Cancel)->isEnabled());

    const struct {
        CALCULATION_MODES mode;
        const char *title;
        QRadioButton *Ui_KOLPItemDialog::*button;
    } modes[] = {{CALC_PLATTE, "Platte [*]", &Ui_KOLPItemDialog::rbCalcPlatte},
                 {CALC_FALTWERK, "Faltwerk [*]", &Ui_KOLPItemDialog::rbCalcFaltwerk}};
    for (const auto &m : modes) {
        // The mode is set before the dialog is built, since the title and the radio button are
        // expected to be right as soon as it exists.
        calc_mode = m.mode;
        KOLPItemDialog e(nullptr, &wall, false);
        EXPECT_EQ(e.windowTitle(), m.title);
        EXPECT_TRUE((e.ui->*m.button)->isChecked());
    }
}

TEST_F(KolpItemDialogTest, RectangleTakenOverAsPolygon)
{
    // The corners are half the size to each side of the centre, cut to whole millimetres: 5001 / 2
    // gives 2500, the same as for 5000. After No the table keeps the stored outline of three
    // corners.
    const struct {
        int width;
        int answer;
        QList<QPointF> corners;
    } cases[] = {
        {5000, QMessageBox::Yes, {{-2500, -1400}, {2500, -1400}, {2500, 1400}, {-2500, 1400}}},
        {5001, QMessageBox::Yes, {{-2500, -1400}, {2500, -1400}, {2500, 1400}, {-2500, 1400}}},
        {5000, QMessageBox::No, {{1, 2}, {3, 4}, {5, 6}}},
    };
    for (const auto &c : cases) {
        meba95_data.wall.outline = {{1, 2}, {3, 4}, {5, 6}};
        meba95_data.wall.width = c.width;
        KOLPItemDialog d(nullptr, &wall, false);
        texts.clear();
        // The answer is prepared before the switch, because the question opens inside setChecked
        // and would wait for a user.
        answerBox(&texts, c.answer);
        d.ui->rb_form_polygon->setChecked(true);
        EXPECT_EQ(texts, QStringList{"Sollen die Koordinaten des Rechtecks übernommen werden?"});
        QList<QPointF> rows;
        for (int r = 0; r < d.ui->twKoordinaten->rowCount(); ++r)
            rows.append(row(d, r));
        EXPECT_EQ(rows, c.corners) << c.width;
        EXPECT_TRUE(d.ui->gbKoordinaten->isEnabled());
        EXPECT_FALSE(d.ui->gb_Rechteck->isEnabled());
        // Back to the rectangle asks nothing.
        d.ui->rb_form_rechteck->setChecked(true);
        // Still one text in the list, the one from the first switch, so no second question came
        // up.
        EXPECT_EQ(texts.size(), 1);
    }
}

TEST_F(KolpItemDialogTest, CornersAreAddedAndRemoved)
{
    meba95_data.wall.shape = 1;
    meba95_data.wall.outline = {{0, 0}, {1000, 0}, {1000, 1000}};
    KOLPItemDialog d(nullptr, &wall, false);
    QTableWidget *t = d.ui->twKoordinaten;
    // Two columns for the coordinates and a third that holds a widget in each row; DelPoint reacts
    // only to this third column, number 2.
    EXPECT_EQ(t->columnCount(), 3);
    EXPECT_EQ(t->horizontalHeaderItem(2)->text(), "");
    EXPECT_EQ(t->currentRow(), 2);
    EXPECT_TRUE(t->cellWidget(0, 2));
    // Three corners stay.
    d.DelPoint(1, 2);
    EXPECT_EQ(t->rowCount(), 3);

    t->setCurrentCell(1, 0);
    d.ui->pbAddPointPost->click();
    ASSERT_EQ(t->rowCount(), 4);
    // The new row is really empty. The validity of the variant is checked because row() would read
    // the empty cells as 0.
    EXPECT_FALSE(t->model()->index(2, 0).data(Qt::EditRole).isValid());
    EXPECT_EQ(row(d, 3), QPointF(1000, 1000));
    EXPECT_TRUE(t->item(2, 0)->flags() & Qt::ItemIsEditable);

    // The current cell is set again so that the next insertion refers to row 1, whatever the first
    // one made current. Inserting before it gives (0, 0), empty, (1000, 0), empty, (1000, 1000).
    t->setCurrentCell(1, 0);
    d.ui->pbAddPointPre->click();
    EXPECT_EQ(t->rowCount(), 5);
    EXPECT_EQ(row(d, 2), QPointF(1000, 0));

    // Column 1 removes nothing. The two calls with column 2 each take the top row, which leaves
    // (1000, 0), empty, (1000, 1000).
    d.DelPoint(0, 1);
    EXPECT_EQ(t->rowCount(), 5);
    d.DelPoint(0, 2);
    d.DelPoint(0, 2);
    EXPECT_EQ(t->rowCount(), 3);
    EXPECT_EQ(row(d, 2), QPointF(1000, 1000));
}

TEST_F(KolpItemDialogTest, ProductLineRefillsTypesThenLabelAndBoardValues)
{
    // Board width and axis distance typed in the check settings (150 and 160 mm): opening the
    // dialog leaves them.
    meba95_data.wall.brettBreite = 150;
    meba95_data.wall.brettAchs = 160;
    KOLPItemDialog d(nullptr, &wall, false);  // cover layers along y: the cross layers bold
    const KOLP_AUFBAU *shown =
        cltTypeRecord(meba95_data.wall.productLine, meba95_data.wall.productType);
    ASSERT_TRUE(shown);
    // If the catalogue width were also 150, the check that the stored 150 survives would prove
    // nothing.
    ASSERT_NE(int(shown->b_x), 150);
    EXPECT_EQ(d.ui->lb_KOLP_Aufbau->text(), kolpAufbauLabelText(shown, 1));
    EXPECT_EQ(meba95_data.wall.brettBreite, 150);
    EXPECT_EQ(meba95_data.wall.brettAchs, 160);
    // Redrawing the label (the cover axis, the own layup's tick) writes nothing either.
    d.ui->rb_decklagen_x->setChecked(true);
    d.ui->rb_decklagen_y->setChecked(true);
    EXPECT_EQ(meba95_data.wall.brettBreite, 150);

    // Another line with a different first type: the label must show that line's first type.
    int other = -1;
    // Takes the first line that differs from the current one, has at least one type and has
    // another board width. The count is tested before the record is read, so a line without types
    // is never dereferenced.
    for (int line = 0; line < KOLP_HERSTELLER_ANZAHL && other < 0; ++line)
        if (line != meba95_data.wall.productLine && cltProductLineTypeCount(line) > 0 &&
            cltTypeRecord(line, 0)->b_x != shown->b_x)
            other = line;
    ASSERT_GE(other, 0);
    QStringList order;
    QObject::connect(d.ui->cob_hersteller_typ, &QComboBox::currentTextChanged,
                     [&] { order << "typ"; });
    // The index is looked up by the product number, because a position in the list need not equal
    // that number.
    d.ui->cob_hersteller->setCurrentIndex(d.ui->cob_hersteller->findData(other));
    const KOLP_AUFBAU *first = cltTypeRecord(other, 0);
    EXPECT_EQ(d.ui->cob_hersteller_typ->count(), cltProductLineTypeCount(other));
    EXPECT_EQ(d.ui->cob_hersteller_typ->currentIndex(), 0);
    EXPECT_EQ(d.ui->cob_hersteller_typ->currentText(), fromDosText(first->name));
    EXPECT_EQ(d.ui->lb_KOLP_Aufbau->text(), kolpAufbauLabelText(first, 1));
    // Choosing a type writes its board width and axis distance into the wall at once, before OK;
    // this is why Cancel has something to take back.
    EXPECT_EQ(meba95_data.wall.brettBreite, int(first->b_x));
    EXPECT_EQ(meba95_data.wall.brettAchs, int(first->e_x));

    // Cancel goes back to the line and the boards the dialog found.
    d.reject();
    EXPECT_EQ(meba95_data.wall.brettBreite, 150);
    EXPECT_EQ(meba95_data.wall.brettAchs, 160);
    EXPECT_EQ(meba95_data.wall.productLine, KOLP_WAND().productLine);

    // Values the check settings stored after the type was chosen (their OK acts at once) stand
    // after the cancel.
    KOLPItemDialog e(nullptr, &wall, false);
    e.ui->cob_hersteller->setCurrentIndex(e.ui->cob_hersteller->findData(other));
    EXPECT_EQ(meba95_data.wall.brettBreite, int(first->b_x));
    // Plays the part of the check settings by changing the width while the dialog is open. The
    // axis distance below also keeps the value of the chosen type, so one changed value is enough
    // for Cancel to leave both alone.
    meba95_data.wall.brettBreite = 170;
    e.reject();
    EXPECT_EQ(meba95_data.wall.brettBreite, 170);
    EXPECT_EQ(meba95_data.wall.brettAchs, int(first->e_x));
}

TEST_F(KolpItemDialogTest, OwnLayupGivesTheMarginsAndTheLabel)
{
    // An own layup 30 x / 40 y / 20 x (90 mm in all; the margins take the record's total), the
    // cover layers along x.
    meba95_data.wall.outerLayerAxis = 0;
    meba95_data.wall.userLayup = 1;
    std::memset(&meba95_data.wall.layup, 0, sizeof meba95_data.wall.layup);
    KOLP_AUFBAU &own = meba95_data.wall.layup;
    own.anz_schichten = 3;
    const double thick[3] = {30.0, 40.0, 20.0};
    for (int i = 0; i < 3; ++i) {
        own.schicht[i].d = thick[i];
        own.schicht[i].richtung = i % 2;
    }
    // Deliberately not the sum of the layers, 30 + 40 + 20 = 90, so the tests can tell the stored
    // total from a computed one.
    own.d_gesamt = 123.0;
    meba95_data.wall.brettBreite = 150;
    // The exact markup for cover axis 0: layers 1 and 3 have direction 0 and get weight 600, while
    // the middle layer and the hyphens stay normal.
    const QString ownText =
        QStringLiteral("<html><head/><body><p>"
                       "<span style=\" font-size:10pt; font-weight:600;\">30.0</span>"
                       "<span style=\" font-size:10pt;\">-</span>"
                       "<span style=\" font-size:10pt;\">40.0</span>"
                       "<span style=\" font-size:10pt;\">-</span>"
                       "<span style=\" font-size:10pt; font-weight:600;\">20.0</span>"
                       "</p></body></html>");
    KOLPItemDialog d(nullptr, &wall, false);
    const KOLP_AUFBAU *catalogue =
        cltTypeRecord(meba95_data.wall.productLine, meba95_data.wall.productType);
    // Makes sure that the own layup and the catalogue type have different labels; otherwise the
    // switching below could not be seen.
    ASSERT_NE(kolpAufbauLabelText(catalogue), ownText);
    EXPECT_EQ(d.ui->lb_KOLP_Aufbau->text(), ownText);
    // The board values stay as stored.
    EXPECT_EQ(meba95_data.wall.brettBreite, 150);
    // Unticked: the catalogue type; ticked again: the own layup.
    d.ui->cb_hersteller_benutzerdef->setChecked(false);
    EXPECT_EQ(d.ui->lb_KOLP_Aufbau->text(), kolpAufbauLabelText(catalogue, 0));
    d.ui->cb_hersteller_benutzerdef->setChecked(true);
    EXPECT_EQ(d.ui->lb_KOLP_Aufbau->text(), ownText);
    // Cover layers along y: the layers along x are the cross layer, bold as the print list and
    // "Brandquerschnitt" mark them (the layer whose orientation is the cover axis 1).
    d.ui->rb_decklagen_y->setChecked(true);
    EXPECT_EQ(d.ui->lb_KOLP_Aufbau->text(),
              QStringLiteral("<html><head/><body><p>"
                             "<span style=\" font-size:10pt;\">30.0</span>"
                             "<span style=\" font-size:10pt;\">-</span>"
                             "<span style=\" font-size:10pt; font-weight:600;\">40.0</span>"
                             "<span style=\" font-size:10pt;\">-</span>"
                             "<span style=\" font-size:10pt;\">20.0</span>"
                             "</p></body></html>"));
    saveDialogPicture(d, "kolpitemdialog_own_layup_cover_y.png");
    // The check settings opened from here show the residual section of the layup and cover axis
    // chosen here (stored: cover layers along x), the same layer bold.
    QString residual;
    // The script is set before the click because the opened dialog blocks. It reads the label
    // while that dialog exists and then closes it as rejected, so nothing is stored.
    kvt::scriptAction([&](QWidget *box) {
        if (auto *din = qobject_cast<KolpDinDialog *>(box))
            residual = din->ui->lb_brnd_querschnitt->text();
        return int(QDialog::Rejected);
    });
    d.ui->pbDIN->click();
    EXPECT_EQ(residual, QStringLiteral("Brandquerschnitt: 30.0-<b>40.0</b>-20.0 mm"));
    // The printed text must mark the same layer as the label and the residual section: with axis 1
    // the middle layer of 40.0.
    const std::string printed = cltLayupText(&own, 1, 0);
    EXPECT_EQ(printed, "30.0-" CLT_BOLD_ON "40.0" CLT_BOLD_OFF "-20.0");
    d.ui->rb_decklagen_x->setChecked(true);
    EXPECT_EQ(d.ui->lb_KOLP_Aufbau->text(), ownText);
    EXPECT_EQ(std::string(cltLayupText(&own, 0, 0)), CLT_BOLD_ON "30.0" CLT_BOLD_OFF "-40.0-" CLT_BOLD_ON "20.0" CLT_BOLD_OFF);
    // With the own layup ticked, the product line and its type are locked and the button for the
    // own layup is open.
    EXPECT_FALSE(d.ui->cob_hersteller->isEnabled());
    EXPECT_FALSE(d.ui->hll_hersteller_typ->isEnabled());
    EXPECT_TRUE(d.ui->pb_hersteller_benutzerdef->isEnabled());
    ok(d);
    // The margins show the minimal object distance (the standard: 123 mm, at most 20 mm), not
    // the layup's thickness.
    EXPECT_EQ(meba95_data.wall.femRand, 20.0);
    EXPECT_EQ(wall.FemRand, QMarginsF(20, 20, 20, 20));
    // Reopened, the dialog shows the own layup again.
    KOLPItemDialog again(nullptr, &wall, false);
    EXPECT_EQ(again.ui->lb_KOLP_Aufbau->text(), ownText);
    // Closed by reject, so this dialog writes nothing before the wall is changed for the next
    // step.
    again.reject();

    // With the catalogue type instead of the own layup, the standard distance again comes out as
    // 20 mm.
    meba95_data.wall.userLayup = 0;
    KOLPItemDialog e(nullptr, &wall, false);
    ok(e);
    EXPECT_EQ(wall.FemRand.left(), 20.0);

    // An own layup of 12 mm in all: the standard minimal object distance follows it to 12 mm; a
    // distance the user set (50 mm, not "standard") stays whatever the layup.
    for (int standard : {1, 0}) {
        SCOPED_TRACE(standard);
        meba95_data.wall.userLayup = 0;
        meba95_data.wall.defaultFemRand = standard;
        meba95_data.wall.femRand = standard ? 20.0 : 50.0;
        // own still refers to the layup inside the wall record. Only the total changes and the
        // three layers still add up to 90 mm, yet the margin becomes 12: the total is what counts.
        own.d_gesamt = 12.0;
        KOLPItemDialog thin(nullptr, &wall, false);
        // The own layup is ticked in the dialog and not set in the record beforehand, so the
        // margin has to follow the choice made there when OK is pressed.
        thin.ui->cb_hersteller_benutzerdef->setChecked(true);
        ok(thin);
        EXPECT_EQ(meba95_data.wall.femRand, standard ? 12.0 : 50.0);
        EXPECT_EQ(wall.FemRand.left(), meba95_data.wall.femRand);
        EXPECT_EQ(wall.FemRand.bottom(), meba95_data.wall.femRand);
    }
}

TEST_F(KolpItemDialogTest, OkWritesWallItemModeOriginAndServiceClass)
{
    // The lambda below captures nothing, so it can reach this variable only because it is static.
    // -7 is no valid index, which makes an untouched value easy to recognise.
    static int serviceIndex = -7;
    setCheckParameterFieldsSource([](CheckParameterFields *out) {
        *out = CheckParameterFields{};
        out->ints[0] = &serviceIndex;
        return true;
    });
    ModeHost host;
    setEditorHost(&host);
    // In this mode OK computes the origin from the wall. For 5000 x 2800 around the centre the
    // result is (2500, 1400), the lower right corner, as y grows downward.
    meba95_data.inputOriginMode = 3;
    {
        KOLPItemDialog d(nullptr, &wall, false);
        d.ui->le_name->setText("Giebelwand");
        d.ui->rb_nkl2->setChecked(true);
        d.ui->rbCalcPlatte->setChecked(true);
        d.ui->sb_alfa_faser->setValue(30);
        d.ui->rb_decklagen_x->setChecked(true);
        ok(d);
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    const KOLP_WAND &w = meba95_data.wall;
    EXPECT_STREQ(w.name, "Giebelwand");
    EXPECT_EQ(w.serviceClass, 2);
    // The wall counts service classes from 1, while the check parameter holds an index from 0, so
    // class 2 is written as 1.
    EXPECT_EQ(serviceIndex, 1);
    EXPECT_EQ(w.outerLayerAxis, 0);
    EXPECT_DOUBLE_EQ(w.fibreAngle, 30.0);
    EXPECT_EQ(calc_mode, CALC_PLATTE);
    // The list holds a single entry: the dialog reported the new mode exactly once.
    EXPECT_EQ(host.modes, QList<int>{1});
    EXPECT_EQ(meba95_data.inputOriginX, 2500);
    EXPECT_EQ(meba95_data.inputOriginY, 1400);
    // The name goes to three places: the wall record, the graphics item and the entry in the tree.
    EXPECT_EQ(wall.name, "Giebelwand");
    EXPECT_EQ(tree.data(Qt::DisplayRole).toString(), "Giebelwand");

    // A polygon with an empty cell: stored as 0; the free origin mode keeps the origin.
    meba95_data.inputOriginMode = 5;
    meba95_data.wall.outline = {{0, 0}, {3000, 100}, {0, 2000}};
    {
        KOLPItemDialog d(nullptr, &wall, false);
        // With signals blocked, the switch to the polygon does not open the question about taking
        // over the rectangle, which has no prepared answer here. The table therefore keeps the
        // outline that was loaded.
        d.ui->rb_form_polygon->blockSignals(true);
        d.ui->rb_form_polygon->setChecked(true);
        QAbstractItemModel *m = d.ui->twKoordinaten->model();
        // Empties the y value of the second corner, which was 100, so that the 0 found after OK
        // cannot be the loaded number.
        m->setData(m->index(1, 1), QVariant());
        ok(d);
    }
    EXPECT_EQ(w.shape, 1);
    EXPECT_EQ(w.outline, (QVector<QPointF>{{0, 0}, {3000, 0}, {0, 2000}}));
    EXPECT_EQ(wall.polygon(), QPolygonF(w.outline));
    EXPECT_EQ(meba95_data.inputOriginX, 2500);

    // Without a check definition only the wall changes.
    setCheckParameterFieldsSource(nullptr);
    // Set back to the marker, because the first OK left a valid index here that would hide a
    // further write.
    serviceIndex = -7;
    KOLPItemDialog d(nullptr, &wall, false);
    d.ui->rb_nkl1->setChecked(true);
    ok(d);
    EXPECT_EQ(meba95_data.wall.serviceClass, 1);
    EXPECT_EQ(serviceIndex, -7);
}

TEST_F(KolpItemDialogTest, DisabledCancelKeepsTheTreeText)
{
    // The third argument is what locks Cancel. It also keeps OK from renaming the tree entry,
    // although the new name is still stored in the wall record.
    KOLPItemDialog d(nullptr, &wall, true);
    EXPECT_FALSE(d.ui->buttonBox->button(QDialogButtonBox::Cancel)->isEnabled());
    d.ui->le_name->setText("Neu");
    ok(d);
    EXPECT_EQ(tree.data(Qt::DisplayRole).toString(), "Wand");
    EXPECT_STREQ(meba95_data.wall.name, "Neu");
}

TEST_F(KolpItemDialogTest, CalculationSettingsAcceptedSetNodeDistanceAndMargins)
{
    meba95_data.feModel.tolerance = 10;
    meba95_data.feModel.toleranceIsStandard = 1;
    meba95_data.wall.femRand = 20;
    meba95_data.wall.defaultFemRand = 1;
    // Four different margins, so a change to any side would be seen and none of them looks like a
    // computed distance.
    wall.FemRand = QMarginsF(1, 2, 3, 4);
    KOLPItemDialog d(nullptr, &wall, false);

    // Cancelled: nothing changes.
    KVTScriptAnswer(QDialog::Rejected);
    d.ui->pbCalculation->click();
    EXPECT_EQ(meba95_data.feModel.tolerance, 10);
    EXPECT_EQ(wall.FemRand, QMarginsF(1, 2, 3, 4));

    QString shown;
    kvt::scriptAction([&shown](QWidget *box) {
        shown = box->metaObject()->className();
        // The fields are found by object name, since the script only receives a plain QWidget.
        // Unticking both defaults makes the numbers count as the user's own: toleranceIsStandard
        // and defaultFemRand both end at 0.
        box->findChild<QCheckBox *>("cb_defaultminDeltaPoint")->setChecked(false);
        box->findChild<QSpinBox *>("sb_minDeltaPoint")->setValue(25);
        box->findChild<QCheckBox *>("cb_defaultFemRand")->setChecked(false);
        box->findChild<QSpinBox *>("sb_FemRand")->setValue(35);
        box->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        return QDialog::Accepted;
    });
    // Called directly instead of through the button, because a click does not hand back the result
    // code.
    EXPECT_EQ(d.EditCalcDialog(), QDialog::Accepted);
    EXPECT_EQ(shown, "KolpCalcDialog");
    EXPECT_EQ(meba95_data.feModel.tolerance, 25);
    EXPECT_EQ(meba95_data.feModel.toleranceIsStandard, 0);
    EXPECT_EQ(meba95_data.wall.femRand, 35);
    // The margins of the item follow as soon as the calculation settings are accepted, before the
    // wall dialog itself gets its OK.
    EXPECT_EQ(wall.FemRand, QMarginsF(35, 35, 35, 35));

    // The check settings open on the wall.
    kvt::scriptAction([&shown](QWidget *box) {
        // The class name is enough to prove which dialog was opened; rejecting it keeps the wall
        // unchanged for the checks that follow.
        shown = box->metaObject()->className();
        return QDialog::Rejected;
    });
    d.ui->pbDIN->click();
    EXPECT_EQ(shown, "KolpDinDialog");
    // The detail points of the wall area.
    EXPECT_TRUE(d.ui->pbDetailPkt->isEnabled());
    kvt::scriptAction([&shown](QWidget *box) {
        shown = box->metaObject()->className();
        return QDialog::Rejected;
    });
    d.ui->pbDetailPkt->click();
    EXPECT_EQ(shown, "DetailPunktDialog");

    // OK of the wall settings keeps the 35 mm the user set, in the record and in the margins.
    ok(d);
    EXPECT_EQ(meba95_data.wall.femRand, 35);
    EXPECT_EQ(meba95_data.wall.defaultFemRand, 0);
    EXPECT_EQ(wall.FemRand, QMarginsF(35, 35, 35, 35));
}

TEST_F(KolpItemDialogTest, HelpOpensWand)
{
    KOLPItemDialog d(nullptr, &wall, false);
    d.ui->buttonBox->button(QDialogButtonBox::Help)->click();
    // An assertion and not an expectation, because the window is dereferenced below.
    ASSERT_TRUE(kvt::helpWindow());
    EXPECT_EQ(kvt::helpTopicShown(), QStringLiteral("wand"));
    // The help window is not owned by this test's dialog, so it is closed here and does not stay
    // open for later tests.
    kvt::helpWindow()->close();
    // The input stops one character short of the name's size, which leaves room for the
    // terminating zero in the char array.
    EXPECT_TRUE(d.ui->le_name->maxLength() == KOLP_NAME_SIZE - 1);
}

TEST_F(KolpItemDialogTest, Picture)
{
    // The polygon shape with four corners gives a picture with the corner table filled and open
    // for editing.
    meba95_data.wall.shape = 1;
    meba95_data.wall.outline = {{-2500, -1400}, {2500, -1400}, {2500, 1400}, {-2500, 1400}};
    KOLPItemDialog d(nullptr, &wall, false);
    saveDialogPicture(d, "kolpitemdialog.png");
}
