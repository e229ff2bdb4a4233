// The opening dialog and its form: the bare form's widgets, texts and ranges; filling from the
// record relative to the input origin; the shape switches with the polygon table; the checks and
// the write-back of OK; help; and pictures of the dialog in each shape.
#include "editor/editorhost.h"
#include "editor/lochitemdialog.h"
#include "editor/lochitemdialogform.h"
#include "editor/lochrectitem.h"
#include "model/kolpdata.h"
#include "model/kolpgeometry.h"
#include "model/kolprecords.h"
#include "model/kolptreeitem.h"
#include "platform/orvowin/helpview.h"
#include "platform/orvowin/script.h"
#include "testdata/support/keptpictures.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A point-like element of the given type with a name, as the collision test meets it.
class NamedPartner : public QGraphicsObject {
public:
    // The name goes into a dynamic property because the class declares no Q_OBJECT and no property
    // of its own; the collision test expects to read it again in the text of the message box.
    NamedPartner(int code, QPointF at, const QString &name) : m_code(code)
    {
        setPos(at);
        setProperty("name", name);
    }
    // The code passed in stands for the element's type, so a partner can pass as a point support
    // without building a real one.
    int type() const override { return m_code; }
    // A box of 2 × 2 around the item's origin: its centre is the position given to the
    // constructor.
    QRectF boundingRect() const override { return QRectF(-1, -1, 2, 2); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

private:
    int m_code;
};

// The text of the next message box, answered with OK; a picture of it when a file is named.
struct BoxText {
    QString text;
    int count = 0;
    // Has to be called before the step that opens the box, because a modal box would otherwise
    // wait for a user. The action keeps a pointer to this object, which must therefore outlive the
    // box.
    void expect(const QString &picture = QString())
    {
        kvt::scriptAction([this, picture](QWidget *box) {
            if (auto *m = qobject_cast<QMessageBox *>(box))
                text = m->text();
            // The picture is taken while the box is still open, before the returned button ends
            // it.
            if (!picture.isEmpty()) {
                EXPECT_TRUE(keepPicture(box->grab(), picture));
            }
            // Counts each box that reaches the action, whether or not it is a QMessageBox; the
            // text is filled for a QMessageBox only.
            ++count;
            return int(QMessageBox::Ok);
        });
    }
};

// An opening 1000 × 500 at (1100, 1200) with the input origin at (100, 200): record, tree node
// below a wall node and a group node, and its item in a scene.
class LochDialogTest : public ::testing::Test {
protected:
    // Builds the tree as wall, group, opening, and ties node, item and record together. The two
    // origin values differ, so a mix-up of x and y in the conversion would show.
    void SetUp() override
    {
        meba95_data.inputOriginX = 100;
        meba95_data.inputOriginY = 200;
        loch = new KOLP_LOCH(1100, 1200, 1000, 500, 1);
        std::strcpy(loch->name, "Fenster 1");
        auto *wall = new KOLP_TreeItem(QStringLiteral("Wand"), KOLPItemType);
        auto *group = new KOLP_TreeItem(QStringLiteral("Öffnungen"), LochRectItemGroup);
        node = new KOLP_TreeItem(QStringLiteral("Fenster 1"), LochRectItemType);
        model.appendRow(wall);
        wall->appendRow(group);
        group->appendRow(node);
        item = new LochRectItem(nullptr, QStringLiteral("Fenster 1"), QPointF(1100, 1200),
                                openingBoundingRect(loch), &scene);
        item->setTreeItem(node);
        // The node carries the item and the record as untyped pointers under two roles. The dialog
        // is given nothing but the node, and the first dialog test checks that it arrives at these
        // same two objects.
        node->setData(pointerVariant(item), SceneItemRole);
        node->setData(pointerVariant(loch), RecordRole);
    }
    void TearDown() override
    {
        // Scripted answers and the input origin live outside the fixture; clearing them here keeps
        // one test from influencing the next.
        KVTScriptClear();
        meba95_data.inputOriginX = meba95_data.inputOriginY = 0;
        // The record belongs to the node; the scene owns the item.
        node->setData(QVariant(), SceneItemRole);
    }

    // Members are destroyed in reverse order of declaration, so the model with its nodes goes
    // before the scene with its item. Keep the scene declared first.
    QGraphicsScene scene;
    QStandardItemModel model;
    KOLP_LOCH *loch = nullptr;
    KOLP_TreeItem *node = nullptr;
    LochRectItem *item = nullptr;
};

TEST(LochItemDialogForm, BareFormWidgetsTextsAndRanges)
{
    // A plain QDialog carries the form, so the values checked here are those of setupUi alone,
    // before LochItemDialog hides groups, sets titles or fills fields.
    QDialog dialog;
    Ui_LochItemDialog ui;
    ui.setupUi(&dialog);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("LochItemDialog"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Öffnung [*]"));
    EXPECT_EQ(dialog.size(), QSize(1020, 268));
    EXPECT_EQ(dialog.font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(dialog.font().pointSize(), 10);
    EXPECT_FALSE(dialog.windowIcon().isNull());

    // One row per widget: the object name used for the lookup, the exact class name, and the UTF-8
    // text expected in title, label or button.
    struct Text {
        const char *name;
        const char *kind;
        const char *text;
    } texts[] = {
        {"gb_geometrie", "QGroupBox", "Allgemeine Angaben"},
        {"label_13", "QLabel", "Name"},
        {"le_name", "QLineEdit", ""},
        {"rb_form_rechteck", "QRadioButton", "Rechteck"},
        {"rb_form_polygon", "QRadioButton", "Polygon"},
        {"rb_form_kreis", "QRadioButton", "Kreis"},
        {"rb_form_kreisSeg", "QRadioButton", "Kreissegment(e)"},
        {"label_4", "QLabel", "Alle Maße in [mm]"},
        {"gb_ankerpunkt", "QGroupBox", "Ankerpunkt"},
        {"lbl_ankerpunkt", "QLabel", "oben links"},
        {"lbl_breite_3", "QLabel", "x"},
        {"lbl_hoehe_2", "QLabel", "y"},
        {"gb_masse", "QGroupBox", "Maße"},
        {"lbl_breite", "QLabel", "Breite"},
        {"lbl_hoehe", "QLabel", "Höhe"},
        {"gb_segment", "QGroupBox", "Segementkoordinaten"},
        {"label_2", "QLabel", "x"},
        {"label_3", "QLabel", "y"},
        {"label", "QLabel", "Anfang"},
        {"label_7", "QLabel", "Ende"},
        {"pbSwap", "QPushButton", "sw"},
        {"cbSeg1", "QCheckBox", "Segmenthöhe 1"},
        {"cbSeg2", "QCheckBox", "Segmenthöhe 2"},
        {"gbKoordinaten", "QGroupBox", "Eckpunktkoordinaten"},
        {"twKoordinaten", "QTableWidget", ""},
        {"pbAddPointPre", "QPushButton", "Punkt anfügen vor aktueller Zeile"},
        {"pbAddPointPost", "QPushButton", "Punkt anfügen hinter aktueller Zeile"},
        {"gb_beam", "QGroupBox", "Randbalken"},
        {"cb_beamTop", "QCheckBox", "oben"},
        {"pb_beamTop", "QPushButton", "Parameter"},
        {"cb_beamBottom", "QCheckBox", "unten"},
        {"pb_beamBottom", "QPushButton", "Parameter"},
        {"cb_beamLeft", "QCheckBox", "links"},
        {"pb_beamLeft", "QPushButton", "Parameter"},
        {"cb_beamRight", "QCheckBox", "rechts"},
        {"pb_beamRight", "QPushButton", "Parameter"},
        {"buttonBox", "QDialogButtonBox", ""},
    };
    for (const Text &t : texts) {
        auto *w = dialog.findChild<QWidget *>(QString::fromLatin1(t.name));
        // A missing widget ends the test here, because the following lines dereference it.
        ASSERT_TRUE(w) << t.name;
        // The meta object names the exact class, so a widget replaced by a subclass with its own
        // Q_OBJECT would fail, where a qobject_cast would let it pass.
        EXPECT_STREQ(w->metaObject()->className(), t.kind) << t.name;
        // Stays empty for line edit, table and button box, which match none of the three branches
        // below.
        QString shown;
        if (auto *g = qobject_cast<QGroupBox *>(w)) {
            shown = g->title();
            EXPECT_TRUE(g->isFlat()) << t.name;
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            shown = l->text();
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            // Push buttons, check boxes and radio buttons meet here through their common base.
            // None starts checked, the four shape buttons included: the dialog picks the shape
            // from the record.
            shown = b->text();
            EXPECT_FALSE(b->isChecked()) << t.name;
        }
        EXPECT_EQ(shown, QString::fromUtf8(t.text)) << t.name;
    }

    struct Range {
        QSpinBox *box;
        int min, max, value;
    } ranges[] = {
        {ui.sb_x0, -99999, 99999, 0},       {ui.sb_y0, -99999, 99999, 0},
        {ui.sb_breite, 0, 999999, 0},       {ui.sb_hoehe, 0, 999999, 0},
        {ui.sb_seg_xa, -99999, 99999, 0},   {ui.sb_seg_ya, -99999, 99999, 0},
        {ui.sb_seg_xe, -99999, 99999, 0},   {ui.sb_seg_ye, -99999, 99999, 0},
        {ui.sb_seg_h1, 50, 9999, 50},       {ui.sb_seg_h2, 50, 9999, 50},
    };
    for (const Range &r : ranges) {
        const QString name = r.box->objectName();
        EXPECT_EQ(r.box->minimum(), r.min) << name.toStdString();
        EXPECT_EQ(r.box->maximum(), r.max) << name.toStdString();
        EXPECT_EQ(r.box->value(), r.value) << name.toStdString();
        EXPECT_EQ(r.box->alignment(), Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
        // The step width is checked by its effect: one step up takes 0 to 10 and, for the two
        // sags, 50 to 60. This changes the boxes, so it comes after the checks of their start
        // values.
        r.box->stepBy(1);
        EXPECT_EQ(r.box->value(), r.value + 10) << name.toStdString();
    }

    EXPECT_EQ(ui.pbSwap->maximumWidth(), 30);
    EXPECT_FALSE(ui.cbSeg1->isTristate());
    EXPECT_EQ(ui.twKoordinaten->columnCount(), 3);
    EXPECT_EQ(ui.twKoordinaten->rowCount(), 0);
    // The form leaves the headers unset, so the item pointers are null here; texts such as "x
    // [mm]" are there once LochItemDialog has been constructed.
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(ui.twKoordinaten->horizontalHeaderItem(c), nullptr);
    EXPECT_TRUE(ui.twKoordinaten->alternatingRowColors());
    EXPECT_EQ(ui.twKoordinaten->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(ui.twKoordinaten->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(ui.buttonBox->standardButtons(),
              QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);

    // The six groups in one row, left to right, above the button box.
    ASSERT_EQ(ui.horizontalLayout->count(), 6);
    // The pointers are compared with the layout's entries by position, so swapping two groups
    // fails even though the count stays 6.
    QWidget *order[] = {ui.gb_geometrie, ui.gb_ankerpunkt, ui.gb_masse,
                        ui.gb_segment,   ui.gbKoordinaten, ui.gb_beam};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ui.horizontalLayout->itemAt(i)->widget(), order[i]) << i;
    EXPECT_EQ(ui.verticalLayout_3->itemAt(0)->layout(), ui.horizontalLayout);
    EXPECT_EQ(ui.verticalLayout_3->itemAt(1)->widget(), ui.buttonBox);
    EXPECT_EQ(ui.gridLayout_2->itemAtPosition(1, 3)->widget(), ui.pbSwap);
    EXPECT_EQ(ui.gridLayout->itemAtPosition(3, 1)->widget(), ui.pb_beamRight);
    EXPECT_EQ(ui.formLayout_2->itemAt(2, QFormLayout::FieldRole)->widget(), ui.sb_y0);

    // OK ends through the dialog's accept, Cancel through reject.
    ui.buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Rejected is 0 and Accepted is 1; -1 is neither, so the last check passes only if Cancel
    // itself has set the result.
    dialog.setResult(-1);
    ui.buttonBox->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(LochDialogTest, ShowsRelativeToTheOriginAndStoresAbsolute)
{
    LochItemDialog d(nullptr, node);
    EXPECT_EQ(d.item, item);
    EXPECT_EQ(d.record, loch);
    EXPECT_TRUE(d.ui->rb_form_rechteck->isChecked());
    // The form shows the scene position less the input origin: 1100 - 100 = 1000 and 1200 - 200 =
    // 1000.
    EXPECT_EQ(d.ui->sb_x0->value(), 1000);
    EXPECT_EQ(d.ui->sb_y0->value(), 1000);
    EXPECT_EQ(d.ui->sb_breite->value(), 1000);
    EXPECT_EQ(d.ui->sb_hoehe->value(), 500);
    EXPECT_EQ(d.ui->le_name->text(), QStringLiteral("Fenster 1"));
    EXPECT_EQ(d.ui->le_name->maxLength(), 99);
    EXPECT_EQ(d.ui->lbl_ankerpunkt->text(), QStringLiteral("oben links"));
    // The dialog is not shown in this test, so isVisible would be false for all its children;
    // isHidden tells whether a widget was hidden explicitly.
    EXPECT_TRUE(d.ui->gb_beam->isHidden());
    EXPECT_TRUE(d.ui->pbSwap->isHidden());
    EXPECT_FALSE(d.ui->gb_masse->isHidden());
    EXPECT_TRUE(d.ui->gb_segment->isHidden());
    EXPECT_TRUE(d.ui->gbKoordinaten->isHidden());
    EXPECT_EQ(d.ui->twKoordinaten->horizontalHeaderItem(0)->text(), QStringLiteral("x [mm]"));
    // Opening the dialog put the outline into the record's points.
    EXPECT_EQ(loch->points.size(), 4);

    // The umlaut tests the conversion to 8-bit text, the angle brackets that node, item and tool
    // tip receive the name unescaped.
    d.ui->le_name->setText(QStringLiteral("Tür <A>"));
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Nothing but the name was edited, so adding the origin again has to give the old position:
    // 1000 + 100 = 1100 and 1000 + 200 = 1200.
    EXPECT_DOUBLE_EQ(loch->x, 1100.0);
    EXPECT_DOUBLE_EQ(loch->y, 1200.0);
    EXPECT_DOUBLE_EQ(loch->b, 1000.0);
    EXPECT_DOUBLE_EQ(loch->h, 500.0);
    EXPECT_EQ(loch->shape, 0);
    // The byte 0x81 is ü in the DOS code pages 437 and 850, while node and item keep the Unicode
    // text. The escape ends before the r, which is no hex digit.
    EXPECT_STREQ(loch->name, "T\x81r <A>");  // the 8-bit text of the name
    EXPECT_EQ(node->text(), QStringLiteral("Tür <A>"));
    EXPECT_EQ(item->name, QStringLiteral("Tür <A>"));
    EXPECT_EQ(item->toolTip(), QStringLiteral("Tür <A>"));
    EXPECT_EQ(item->pos(), QPointF(1100, 1200));
    EXPECT_EQ(item->rect, QRectF(0, 0, 1000, 500));
}

TEST_F(LochDialogTest, RectangleToPolygonAsksOnceAndTakesTheCorners)
{
    LochItemDialog d(nullptr, node);
    BoxText question;
    // BoxText::expect would answer with OK, but this question needs Yes, so the action is written
    // out. It must be in place before the radio button is switched, since the switch opens the box
    // at once.
    kvt::scriptAction([&question](QWidget *box) {
        question.text = qobject_cast<QMessageBox *>(box)->text();
        ++question.count;
        return int(QMessageBox::Yes);
    });
    d.ui->rb_form_polygon->setChecked(true);
    EXPECT_EQ(question.count, 1);
    EXPECT_EQ(question.text,
              QStringLiteral("Sollen die Koordinaten des Rechtecks übernommen werden?"));
    // The scripted answer has been used up, so it cannot reply to a later box by mistake.
    EXPECT_EQ(KVTScriptPending(), 0);
    QTableWidget *t = d.ui->twKoordinaten;
    ASSERT_EQ(t->rowCount(), 4);
    const QPointF corners[] = {{0, 0}, {1000, 0}, {1000, 500}, {0, 500}};
    // The corners are looked up without regard to their order, as the test does not fix where the
    // outline starts. The list itself keeps the row order, which the removal check below relies
    // on.
    QList<QPointF> shown;
    for (int r = 0; r < 4; ++r)
        shown.append(QPointF(t->item(r, 0)->data(Qt::EditRole).toDouble(),
                             t->item(r, 1)->data(Qt::EditRole).toDouble()));
    for (const QPointF &c : corners)
        EXPECT_TRUE(shown.contains(c)) << c.x() << " " << c.y();
    EXPECT_FALSE(d.ui->gbKoordinaten->isHidden());
    EXPECT_TRUE(d.ui->gb_masse->isHidden());
    // The comparison is exact: a default table item would also be selectable and would fail here.
    EXPECT_EQ(t->item(0, 0)->flags(), Qt::ItemIsEditable | Qt::ItemIsEnabled);
    EXPECT_TRUE(t->cellWidget(0, 2));

    // A trash click on a 4-row table removes that row; on 3 rows nothing.
    emit t->cellClicked(1, 0);
    EXPECT_EQ(t->rowCount(), 4);
    // The signal is emitted directly instead of simulating a mouse click. Column 2 holds the trash
    // widget; the click in column 0 before it left the table alone.
    emit t->cellClicked(1, 2);
    ASSERT_EQ(t->rowCount(), 3);
    QList<QPointF> left;
    for (int r = 0; r < 3; ++r)
        left.append(QPointF(t->item(r, 0)->data(Qt::EditRole).toDouble(),
                            t->item(r, 1)->data(Qt::EditRole).toDouble()));
    // Taking entry 1 out of the old list gives the expected rest, which proves both that row 1
    // went and that the others kept their order.
    shown.removeAt(1);
    EXPECT_EQ(left, shown);
    emit t->cellClicked(0, 2);
    EXPECT_EQ(t->rowCount(), 3);

    // A triangle moved by the user: OK stores shape 3, the points and their extent.
    t->item(0, 0)->setData(Qt::EditRole, 0.0);
    t->item(0, 1)->setData(Qt::EditRole, 0.0);
    t->item(1, 0)->setData(Qt::EditRole, 600.0);
    t->item(1, 1)->setData(Qt::EditRole, 0.0);
    t->item(2, 0)->setData(Qt::EditRole, 200.0);
    // A fractional coordinate shows that the table keeps doubles, unlike the whole-number spin
    // boxes.
    t->item(2, 1)->setData(Qt::EditRole, 450.5);
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(loch->shape, 3);
    EXPECT_EQ(loch->points, QPolygonF({{0, 0}, {600, 0}, {200, 450.5}}));
    // The extent follows from the points: x runs from 0 to 600 and y from 0 to 450.5, replacing
    // the old size of 1000 × 500.
    EXPECT_DOUBLE_EQ(loch->b, 600.0);
    EXPECT_DOUBLE_EQ(loch->h, 450.5);
    EXPECT_EQ(item->rect, QRectF(0, 0, 600, 450.5));
}

TEST_F(LochDialogTest, PolygonRowsAreAddedBeforeAndAfterTheCurrentRow)
{
    // Shape and points are set before the dialog is built, because its constructor fills the table
    // from the record.
    loch->shape = 3;
    loch->points = QPolygonF({{0, 0}, {10, 0}, {10, 10}});
    LochItemDialog d(nullptr, node);
    QTableWidget *t = d.ui->twKoordinaten;
    ASSERT_EQ(t->rowCount(), 3);
    t->setCurrentCell(1, 0);
    // The new row takes index 1 and the former row 1, with x = 10, moves to index 2.
    d.ui->pbAddPointPre->click();
    ASSERT_EQ(t->rowCount(), 4);
    // The new cell has an item but no value yet; an invalid variant differs from a stored 0.
    EXPECT_FALSE(t->item(1, 0)->data(Qt::EditRole).isValid());
    EXPECT_DOUBLE_EQ(t->item(2, 0)->data(Qt::EditRole).toDouble(), 10.0);
    t->setCurrentCell(3, 0);
    // With the last row (3) current, the new row becomes row 4, so this covers adding at the end
    // of the table.
    d.ui->pbAddPointPost->click();
    ASSERT_EQ(t->rowCount(), 5);
    EXPECT_FALSE(t->item(4, 0)->data(Qt::EditRole).isValid());
}

TEST_F(LochDialogTest, TooFewPolygonPointsKeepTheDialogOpen)
{
    loch->shape = 3;
    loch->points = QPolygonF({{0, 0}, {10, 0}, {10, 10}});
    LochItemDialog d(nullptr, node);
    // Removing the row on the table itself bypasses the trash click, which stops at three rows,
    // and so reaches the check in accept.
    d.ui->twKoordinaten->removeRow(2);
    // Would be stored as x = 0 + 100 = 100. That the record still holds 1100 afterwards shows that
    // the points are checked before anything is written.
    d.ui->sb_x0->setValue(0);
    BoxText box;
    box.expect();
    d.accept();
    EXPECT_EQ(box.count, 1);
    EXPECT_EQ(box.text, QStringLiteral("Es müssen mindestens 3 Polygonpunkte eingegeben "
                                       "werden\nBitte korrigieren"));
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(loch->x, 1100.0);
    EXPECT_EQ(loch->points.size(), 3);
}

// A polygon whose sides cross (a bow tie) is refused with its reason and the record keeps its
// corners; with the corners in order it is taken.
TEST_F(LochDialogTest, PolygonWithCrossingSidesKeepsTheDialogOpen)
{
    loch->shape = 3;
    loch->points = QPolygonF({{0, 0}, {400, 0}, {400, 300}, {0, 300}});
    LochItemDialog d(nullptr, node);
    QTableWidget *t = d.ui->twKoordinaten;
    // Swapping the x values of the last two rows gives (0, 0), (400, 0), (0, 300), (400, 300): the
    // side from point 2 to 3 and the side from point 4 to 1 now cross at (200, 150). The message
    // counts points from 1, the table rows from 0.
    t->item(2, 0)->setData(Qt::EditRole, 0.0);
    t->item(3, 0)->setData(Qt::EditRole, 400.0);
    BoxText box;
    box.expect();
    d.accept();
    EXPECT_EQ(box.count, 1);
    EXPECT_EQ(box.text, QStringLiteral("Der Umriss überschneidet sich selbst: die Seite von Punkt 2 "
                                       "nach Punkt 3 trifft die Seite von Punkt 4 nach Punkt 1\n"
                                       "Bitte korrigieren"));
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(loch->points, QPolygonF({{0, 0}, {400, 0}, {400, 300}, {0, 300}}));
    t->item(2, 0)->setData(Qt::EditRole, 400.0);
    t->item(3, 0)->setData(Qt::EditRole, 0.0);
    // A corner different from the stored one: without it the accepted polygon would equal the old
    // record and the write-back could not be seen.
    t->item(3, 1)->setData(Qt::EditRole, 200.0);
    // The same dialog is accepted again after the refusal, this time with no scripted answer
    // because no box is expected.
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(loch->points, QPolygonF({{0, 0}, {400, 0}, {400, 300}, {0, 200}}));
}

TEST_F(LochDialogTest, SegmentSagsAndCircleDiameter)
{
    LochItemDialog d(nullptr, node);
    // Unticking the first arc while the second is off turns the second on.
    d.ui->cbSeg1->setChecked(true);
    // Switching the second arc off while the first is on is allowed; the rule that one arc must
    // remain takes hold with the next line.
    d.ui->cbSeg2->setChecked(false);
    d.ui->cbSeg1->setChecked(false);
    EXPECT_TRUE(d.ui->cbSeg2->isChecked());
    // Each sag field follows its check box, so the automatic switch has to enable the second field
    // as well.
    EXPECT_FALSE(d.ui->sb_seg_h1->isEnabled());
    EXPECT_TRUE(d.ui->sb_seg_h2->isEnabled());

    // A circle of diameter 800.
    d.ui->rb_form_kreis->setChecked(true);
    EXPECT_EQ(d.ui->gb_ankerpunkt->title(), QStringLiteral("Mittelpunkt"));
    EXPECT_EQ(d.ui->lbl_breite->text(), QStringLiteral("Durchmesser"));
    EXPECT_FALSE(d.ui->sb_hoehe->isEnabled());
    // The width field serves as the diameter. The height field is disabled, yet the stored height
    // must follow: 800 instead of the earlier 500.
    d.ui->sb_breite->setValue(800);
    d.accept();
    EXPECT_EQ(loch->shape, 1);
    EXPECT_DOUBLE_EQ(loch->b, 800.0);
    EXPECT_DOUBLE_EQ(loch->h, 800.0);
    EXPECT_EQ(item->rect, QRectF(0, 0, 800, 800));
}

TEST_F(LochDialogTest, SegmentWithoutSecondArcStoresNoSecondSag)
{
    LochItemDialog d(nullptr, node);
    d.ui->rb_form_kreisSeg->setChecked(true);
    EXPECT_FALSE(d.ui->gb_segment->isHidden());
    // A segment is placed by its two chord ends, so their group takes the place of the anchor
    // point.
    EXPECT_TRUE(d.ui->gb_ankerpunkt->isHidden());
    d.ui->cbSeg1->setChecked(true);
    d.ui->cbSeg2->setChecked(false);
    d.ui->sb_seg_xa->setValue(0);
    d.ui->sb_seg_ya->setValue(500);
    d.ui->sb_seg_xe->setValue(1000);
    d.ui->sb_seg_ye->setValue(500);
    d.ui->sb_seg_h1->setValue(300);
    // A value in the field of the arc that is switched off; the record must receive 0 for it, not
    // 700.
    d.ui->sb_seg_h2->setValue(700);
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(loch->shape, 2);
    EXPECT_DOUBLE_EQ(loch->sag1, 300.0);
    EXPECT_DOUBLE_EQ(loch->sag2, 0.0);
    EXPECT_EQ(loch->option1, 1);
    EXPECT_EQ(loch->option2, 0);
    // The chord from (100, 700) to (1100, 700) in the scene.
    EXPECT_DOUBLE_EQ(loch->x, 100.0);
    // The origin is added to both ends of the chord: y = 500 + 200 = 700, x = 0 + 100 and x2 =
    // 1000 + 100.
    EXPECT_DOUBLE_EQ(loch->y, 700.0);
    EXPECT_DOUBLE_EQ(loch->x2, 1100.0);
    EXPECT_DOUBLE_EQ(loch->y2, 700.0);
    EXPECT_EQ(item->pos(), QPointF(100, 700));
    EXPECT_EQ(item->rect, openingBoundingRect(loch));
}

// The opening is tested as the form gives it: the support at x 2200 lies right of the stored
// opening (1100 ... 2100), but inside the one entered 1200 wide (1100 ... 2300).
TEST_F(LochDialogTest, CollisionIsReportedAndChangesNothing)
{
    // The scene takes ownership of the partner. Its y of 1300 lies within the opening's 1200 ...
    // 1700, so x alone decides whether they collide.
    scene.addItem(new NamedPartner(PointSupportItemType, QPointF(2200, 1300),
                                   QStringLiteral("Lager 3")));
    LochItemDialog d(nullptr, node);
    d.ui->le_name->setText(QStringLiteral("neu"));
    d.ui->sb_breite->setValue(1200);
    BoxText box;
    box.expect(QStringLiteral("lochdialog_kollision.png"));
    d.accept();
    // The message joins the partner's name property with a German word for its type code.
    EXPECT_EQ(box.text, QStringLiteral("Kollision mit Element: Lager 3 vom Typ: Punktlager"));
    EXPECT_NE(d.result(), QDialog::Accepted);
    // Name and width were both edited, and neither may have reached the record or the item: the
    // collision is tested before the first write.
    EXPECT_DOUBLE_EQ(loch->b, 1000.0);
    EXPECT_STREQ(loch->name, "Fenster 1");
    EXPECT_EQ(item->name, QStringLiteral("Fenster 1"));
    EXPECT_EQ(item->pos(), QPointF(1100, 1200));
    EXPECT_EQ(item->rect, openingBoundingRect(loch));

    // Moved clear of the support (2300 ... 3500), OK goes through.
    d.ui->sb_x0->setValue(2200);
    // No box is scripted for this call. The opening now starts at 2200 + 100 = 2300, so the
    // support lies 100 to the left of it.
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(loch->x, 2300.0);
    EXPECT_DOUBLE_EQ(loch->b, 1200.0);
    EXPECT_EQ(item->pos(), QPointF(2300, 1200));
}

TEST_F(LochDialogTest, HelpOpensTheOpeningPage)
{
    LochItemDialog d(nullptr, node);
    d.ui->buttonBox->button(QDialogButtonBox::Help)->click();
    ASSERT_TRUE(kvt::helpWindow());
    EXPECT_TRUE(kvt::helpWindow()->isVisible());
    EXPECT_EQ(kvt::helpTopicShown(), QStringLiteral("loch"));
    // Help leaves the record as it was; only OK writes the form back.
    EXPECT_DOUBLE_EQ(loch->x, 1100.0);
    // The help window does not belong to the dialog and would otherwise stay open after this test.
    kvt::helpWindow()->close();
}

// The main window's beam services as the dialog calls them.
struct BeamHost : EditorHost {
    // Plain model indexes lose their validity when the model changes. They can be compared later
    // because this host only notes the request and removes no row.
    QList<QModelIndex> deleted;
    QList<QLineF> created;
    KOLP_TreeItem *answer = nullptr;
    void setDirty(int, int, int) override {}
    void set_statusKosLabel(double, double) override {}
    QPixmap woodPixmap() const override { return QPixmap(); }
    // Makes no beam: it notes the line asked for and hands back the node prepared by the test,
    // null if none was set.
    KOLP_TreeItem *createBeam(bool, int, double x1, double y1, double x2, double y2) override
    {
        created.append(QLineF(x1, y1, x2, y2));
        return answer;
    }
    void deleteItem(QModelIndex &index) override { deleted.append(index); }
};

TEST_F(LochDialogTest, LowerEdgeBeamIsMadeAndDroppedThroughTheMainWindow)
{
    BeamHost host;
    setEditorHost(&host);
    // The beam runs along the lower edge of the opening: y = 1200 + 500 = 1700, from x = 1100 to
    // 1100 + 1000 = 2100.
    auto *beam = new KOLP_BEAM(1100, 1700, 2100, 1700, 1, loch->id, nullptr);
    // A recognisable id: finding 77 in the opening's record later shows that it was read from the
    // record behind the returned node.
    beam->id = 77;
    auto *beamNode = new KOLP_TreeItem(QStringLiteral("Stab 7"), BeamItemType);
    beamNode->setData(pointerVariant(beam), RecordRole);
    model.item(0)->appendRow(beamNode);
    host.answer = beamNode;
    {
        // The inner block ends the dialog's life while the host is still registered.
        LochItemDialog d(nullptr, node);
        d.ui->cb_beamBottom->setChecked(true);
        EXPECT_TRUE(d.ui->pb_beamBottom->isEnabled());
        d.ui->pb_beamBottom->click();
        ASSERT_EQ(host.created.size(), 1);
        EXPECT_EQ(host.created[0], QLineF(1100, 1700, 2100, 1700));
        EXPECT_EQ(loch->edgeBeam[LOCH_EDGE_BOTTOM], 77);
        EXPECT_EQ(d.ui->pb_beamBottom->text(), QStringLiteral("Stab 7"));
        // Unticking drops the beam through the main window at once.
        d.ui->cb_beamBottom->setChecked(false);
        // The request arrives without OK being pressed, so Cancel could not hold it back.
        ASSERT_EQ(host.deleted.size(), 1);
        EXPECT_EQ(host.deleted[0], beamNode->index());
        // The value -99 in the record marks an edge without a beam.
        EXPECT_EQ(loch->edgeBeam[LOCH_EDGE_BOTTOM], -99);
        EXPECT_EQ(d.ui->pb_beamBottom->text(), QStringLiteral("Parameter"));
    }
    // The host lives on this function's stack, so the global pointer to it has to be reset before
    // the function ends.
    setEditorHost(nullptr);
    // The host deleted nothing, so the beam and its node are still in the model. Clearing the
    // owner unties the beam from the opening before the fixture tears both down.
    beam->ownerOpening = -99;
}

// Pictures of the dialog in each shape, as the user sees it.
TEST_F(LochDialogTest, Pictures)
{
    struct Shape {
        int shape;
        const char *file;
    } shapes[] = {{0, "lochdialog_rechteck.png"},
                  {1, "lochdialog_kreis.png"},
                  {2, "lochdialog_segment.png"},
                  {3, "lochdialog_polygon.png"}};
    for (const Shape &s : shapes) {
        // Every pass sets the values for all shapes, whichever is drawn: sag, chord end and option
        // belong to the segment, the points to the polygon.
        loch->shape = s.shape;
        loch->sag1 = 300;
        loch->x2 = loch->x + 1000;
        loch->y2 = loch->y;
        loch->option1 = 1;
        // Set anew in each pass, because opening the dialog for another shape can replace the
        // points with that shape's outline.
        loch->points = QPolygonF({{0, 0}, {800, 0}, {800, 400}, {0, 600}});
        // A fresh dialog for each shape, since the constructor reads the record.
        LochItemDialog d(nullptr, node);
        d.show();
        // Fits the window to the groups left visible for this shape instead of keeping the form's
        // full width of 1020.
        d.adjustSize();
        EXPECT_TRUE(keepPicture(d.grab(), QLatin1String(s.file))) << s.file;
    }
}

} // namespace
