// The detail point dialogs and their forms: the table in both modes (values relative to the
// origin, new rows, unchanged values kept, trash, collision refusal, replacing the whole set,
// help), the single point dialog (origin, truncation, level, collision, a beam point kept on its
// beam), and pictures of the dialogs and items.
#include "detailpointfixture.h"
#include "dialogcatchers.h"

#include "editor/delegates.h"
#include "editor/detailpunktdialogs.h"
#include "editor/detailpunktforms.h"
#include "editor/displaysettings.h"
#include "editor/orvospinbox.h"
#include "platform/orvowin/script.h"

#include <QLabel>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGraphicsView>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <memory>

namespace {

using DetailDialogs = DetailPointFixture;


// The text the table shows in a cell (through the column's delegate for numbers).
QString shown(const QTableWidget *table, int row, int column)
{
    // Only the display text is rounded, not the cell's value: for 1012.6 with origin 1000 this
    // gives "13" while the cell still holds 12.6, so a test on the raw data would miss what the
    // user reads.
    const QModelIndex index = table->model()->index(row, column);
    const QVariant value = index.data(Qt::DisplayRole);
    auto *delegate = qobject_cast<QStyledItemDelegate *>(table->itemDelegateForColumn(column));
    if (delegate && value.type() == QVariant::Double)
        return delegate->displayText(value, QLocale());
    return value.toString();
}

// A snapshot of the record pointers, not of the records. Comparing two snapshots therefore tells
// whether the same objects are still in the list, not whether equal ones are.
QList<DetailPunkt *> areaList()
{
    return QList<DetailPunkt *>::fromVector(meba95_data.detailPoints);
}

} // namespace

// The bare form comes without columns, because the dialog's constructor adds them by mode: five
// for area points, four for a beam. The numbers checked here are those of setupUi alone.
TEST_F(DetailDialogs, TableFormIsEmpty)
{
    QDialog dialog;
    Ui_DetailPunktDialog form;
    form.setupUi(&dialog);
    EXPECT_EQ(dialog.objectName(), "DetailPunktDialog");
    EXPECT_EQ(dialog.size(), QSize(390, 285));
    EXPECT_EQ(dialog.windowTitle(), "Detailnachweispunkte");
    EXPECT_EQ(dialog.font().family(), "Arial");
    EXPECT_EQ(form.twDtlPoints->columnCount(), 0);
    EXPECT_EQ(form.twDtlPoints->rowCount(), 0);
    EXPECT_EQ(form.twDtlPoints->editTriggers(), QAbstractItemView::AllEditTriggers);
    EXPECT_EQ(form.twDtlPoints->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(form.twDtlPoints->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_TRUE(form.twDtlPoints->alternatingRowColors());
    EXPECT_EQ(form.pbAddPoint->text(), "Punkt anfügen");
    EXPECT_EQ(form.buttonBox->standardButtons(),
              QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);

    QDialog single;
    Ui_DetailPunktSingleDialog singleForm;
    singleForm.setupUi(&single);
    EXPECT_EQ(single.size(), QSize(332, 107));
    EXPECT_EQ(single.windowTitle(), "Detailnachweispunkt");
    EXPECT_EQ(singleForm.sb_x->maximum(), 99999);
    EXPECT_EQ(singleForm.sb_y->singleStep(), 100);
    EXPECT_EQ(singleForm.cb_isFixPoint->text(), "Fixpunkt");
    EXPECT_EQ(singleForm.buttonBox->standardButtons(),
              QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
}

// Origin (1000, 500): (1500, 700) shows 500 / 200 and is stored back unchanged; a new row shows
// -1000 / -500, "standard", unchecked; 12.6 shows 13 and stays 12.6; every new point is
// "Punkt 1"; a checked "Fixpunkt" gives a fixed point.
TEST_F(DetailDialogs, AreaTableShowsRelativeValuesAndReplacesThePoints)
{
    // The host has to be set before OK. Without it accept changes the records but builds no scene
    // items, as the test of the beam of length 0 shows.
    setEditorHost(&host);
    meba95_data.inputOriginX = 1000;
    meba95_data.inputOriginY = 500;
    DetailPunkt *first = nullptr;
    areaPoint(1500, 700, &first);
    first->level = 2;
    // Relative to the origin this is (12.6, -100). The fraction is there to tell a stored value
    // from a displayed one, since writing back the shown 13 would give 1013.
    areaPoint(1012.6, 400);
    // Mode 0 is the area table, which needs no length, beam record or beam item. Mode 1 takes all
    // three.
    DetailPunktDialog d(nullptr, 0, 0, nullptr, nullptr);
    QTableWidget *t = d.ui->twDtlPoints;
    ASSERT_EQ(t->columnCount(), 5);
    EXPECT_EQ(t->horizontalHeaderItem(2)->text(), "Umfang");
    ASSERT_EQ(t->rowCount(), 2);
    EXPECT_EQ(shown(t, 0, 0), "500");
    EXPECT_EQ(shown(t, 0, 1), "200");
    EXPECT_EQ(shown(t, 0, 2), "maximal");
    EXPECT_EQ(shown(t, 1, 0), "13");
    // The last row is the current one after loading, here row 1 of two.
    EXPECT_EQ(t->currentRow(), 1);
    // The new point lies at the absolute (0, 0), so the row shows 0 - 1000 and 0 - 500.
    d.ui->pbAddPoint->click();
    ASSERT_EQ(t->rowCount(), 3);
    EXPECT_EQ(shown(t, 2, 0), "-1000");
    EXPECT_EQ(shown(t, 2, 1), "-500");
    EXPECT_EQ(shown(t, 2, 2), "standard");
    EXPECT_EQ(t->item(2, 3)->checkState(), Qt::Unchecked);
    // The cell is neither editable nor selectable, so the check box is the one way to change it,
    // although the table has all edit triggers on.
    EXPECT_EQ(t->item(2, 3)->flags(), Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    t->item(2, 3)->setCheckState(Qt::Checked);
    // Nothing changes before OK.
    EXPECT_EQ(meba95_data.detailPoints.size(), 2);

    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    ASSERT_EQ(meba95_data.detailPoints.size(), 3);
    // The records are read again from the list and not through the pointer first, because OK
    // replaces the whole set and the old record may no longer be used.
    const DetailPunkt *a = meba95_data.detailPoints[0];
    EXPECT_EQ(a->x, 1500);
    EXPECT_EQ(a->y, 700);
    EXPECT_EQ(a->level, 2);
    // Subtracting the origin and adding it again can cost the last bits of a double, hence the
    // comparison with a tolerance. It is still far too narrow to let 1013 pass.
    EXPECT_DOUBLE_EQ(meba95_data.detailPoints[1]->x, 1012.6);
    const DetailPunkt *c = meba95_data.detailPoints[2];
    EXPECT_EQ(c->x, 0);
    EXPECT_EQ(c->y, 0);
    EXPECT_EQ(c->level, 1);
    EXPECT_EQ(c->isFixPoint, 1);
    EXPECT_EQ(areaPoints->rowCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(meba95_data.detailPoints[i]->name, "Punkt 1");
        EXPECT_EQ(meba95_data.detailPoints[i]->kind, 0);
        EXPECT_EQ(areaPoints->child(i)->text(), "Punkt 1");
        // As the three names are equal, the text cannot tell the rows apart. The record pointer in
        // the row proves that row i belongs to point i.
        EXPECT_EQ(areaPoints->child(i)->data(RecordRole), pointerVariant(meba95_data.detailPoints[i]));
    }
    // The path from a record to its scene item leads over its tree row. The role holds an untyped
    // pointer, so the cast is right only for a row of an area point.
    auto *fixed = static_cast<DetailPointAreaItem *>(variantPointer(c->treeItem->data(SceneItemRole)));
    QColor red(Qt::red);
    red.setAlphaF(0.7);
    EXPECT_EQ(fixed->flagColor(), red);
    // Two, not three: the third row was added in the dialog and had no item before OK.
    EXPECT_EQ(host.deleted, 2);
}

TEST_F(DetailDialogs, TrashRemovesRowAtOnceAndEmptyTableDeletesAll)
{
    setEditorHost(&host);
    // A QPointer turns null when its object is destroyed, so the items can still be asked about
    // after OK has deleted them.
    QPointer<DetailPointAreaItem> i1 = areaPoint(0, 0);
    QPointer<DetailPointAreaItem> i2 = areaPoint(100, 0);
    DetailPunktDialog d(nullptr, 0, 0, nullptr, nullptr);
    // The arguments are row and column. Column 1 holds a coordinate and is ignored; the trash is
    // the last column, 4 here and 3 in the beam table.
    d.DelPoint(0, 1);
    EXPECT_EQ(d.ui->twDtlPoints->rowCount(), 2);
    d.DelPoint(0, 4);
    EXPECT_EQ(d.ui->twDtlPoints->rowCount(), 1);
    EXPECT_EQ(meba95_data.detailPoints.size(), 2);
    // The rows have moved up, so row 0 is now the former second point.
    d.DelPoint(0, 4);
    d.accept();
    EXPECT_TRUE(meba95_data.detailPoints.isEmpty());
    EXPECT_EQ(areaPoints->rowCount(), 0);
    EXPECT_TRUE(i1.isNull());
    EXPECT_TRUE(i2.isNull());
}

// A refused OK must leave records, tree and dialog as they were, so the points have to be tested
// before the first old one is removed.
TEST_F(DetailDialogs, CollisionRefusesAndKeepsOldPoints)
{
    setEditorHost(&host);
    opening(0, 0, 400, 300);
    areaPoint(-1000, 0);
    const QList<DetailPunkt *> before = areaList();
    DetailPunktDialog d(nullptr, 0, 0, nullptr, nullptr);
    // The two new rows are 1 and 2; row 0 is the existing point at (-1000, 0), outside the
    // opening.
    d.AddPoint();
    d.AddPoint();
    QTableWidget *t = d.ui->twDtlPoints;
    t->item(1, 0)->setData(Qt::EditRole, 100.0);
    t->item(1, 1)->setData(Qt::EditRole, 100.0);
    t->item(2, 0)->setData(Qt::EditRole, 200.0);
    t->item(2, 1)->setData(Qt::EditRole, 200.0);
    MessageCatcher msg;
    // The catcher must be armed before accept, because the message box opens inside that call and
    // waits there for an answer.
    msg.arm();
    d.accept();
    EXPECT_EQ(msg.shown, 1);
    EXPECT_EQ(msg.text, "Kollision mit Element: Öffnung 1 vom Typ: " +
                            elementTypeName(LochRectItemType));
    EXPECT_TRUE(msg.picture);
    EXPECT_NE(d.result(), QDialog::Accepted);
    // The comparison is by pointer: deleting the points and building equal ones again would fail
    // here.
    EXPECT_EQ(areaList(), before);
    EXPECT_EQ(areaPoints->rowCount(), 1);
    KVTScriptClear();

    // Moved out of the opening, OK replaces all points.
    t->item(1, 0)->setData(Qt::EditRole, -100.0);
    // Row 1 is now at (-100, 100), left of the opening, and row 2 at (200, 400), past its edge at
    // y = 300.
    t->item(2, 1)->setData(Qt::EditRole, 400.0);
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(meba95_data.detailPoints.size(), 3);
}

TEST_F(DetailDialogs, HelpTopicsByMode)
{
    // The area points' page names the component of the calculation mode.
    const CALCULATION_MODES saved = calc_mode;
    // std::pair deduces const char * for the topics, although the literals differ in length. So
    // the three pairs have one type, which the braced list needs.
    for (const auto &[mode, topic] : {std::pair{CALC_SCHEIBE, "detail_wand"}, std::pair{CALC_PLATTE, "detail_area"},
                                      std::pair{CALC_FALTWERK, "detail_faltwerk"}}) {
        calc_mode = mode;
        DetailPunktDialog area(nullptr, 0, 0, nullptr, nullptr);
        EXPECT_TRUE(helpShows(area.ui->buttonBox, QDialogButtonBox::Help, topic)) << topic;
        // The counter-check: another button must not lead to the topic. helpShows hides the help
        // window first, so the page opened by the line before does not count.
        EXPECT_FALSE(helpShows(area.ui->buttonBox, QDialogButtonBox::Cancel, topic)) << topic;
    }
    // The mode is a global that outlives the test. The EXPECT checks above do not leave the
    // function on failure, so this line is reached even then.
    calc_mode = saved;
    KOLP_BEAM *r = nullptr;
    BeamItem *b = beam(-1500, 0, 1500, 0, &r);
    DetailPunktDialog onBeam(nullptr, 1, 3000, r, b);
    EXPECT_TRUE(helpShows(onBeam.ui->buttonBox, QDialogButtonBox::Help, "detail_beam"));
}

// Beam (0, 0)-(3000, 0), L = 3000: s = 1500 becomes (1500, 0); the editor stops at 3000; OK
// removes the three old points (items and rows) before it builds the new ones.
TEST_F(DetailDialogs, BeamModeUsesStationsAndReplacesThePoints)
{
    setEditorHost(&host);
    KOLP_BEAM *r = nullptr;
    BeamItem *b = beam(0, 0, 3000, 0, &r);
    QList<QPointer<DetailPointBeamItem>> old;
    for (double s : {500.0, 1000.0, 2000.0})
        old.append(beamPoint(b, s));
    // The editor's limit of L applies to typed numbers; a station that is merely loaded is not cut
    // down to it.
    r->detailPoints[2]->s = 3500;  // a station beyond L taken from a record is kept
    DetailPunktDialog d(nullptr, 1, 3000, r, b);
    QTableWidget *t = d.ui->twDtlPoints;
    ASSERT_EQ(t->columnCount(), 4);
    EXPECT_EQ(t->horizontalHeaderItem(0)->text(), "s [mm]");
    // The dialog says where a point between two nodes is checked (the wall's table does not).
    EXPECT_FALSE(d.ui->lbNode->isHidden());
    EXPECT_EQ(d.ui->lbNode->text(), QString::fromUtf8("Ein Punkt ohne Fixpunkt wird am nächsten "
                                                      "Netzknoten des Stabes nachgewiesen; die "
                                                      "Druckliste nennt dann beide Stellen."));
    EXPECT_TRUE(DetailPunktDialog(nullptr, 0, 0, nullptr, nullptr).ui->lbNode->isHidden());
    savePicture(d, "detailpunktdialog_stab.png");
    ASSERT_EQ(t->rowCount(), 3);
    EXPECT_EQ(shown(t, 1, 0), "1000");
    QStyleOptionViewItem option;
    // The editor is also a child of the table's viewport. Being declared after the dialog, it is
    // destroyed first and leaves its parent; in the reverse order it would be deleted twice.
    std::unique_ptr<QWidget> editor(
        d.spinDelegate->createEditor(t->viewport(), option, t->model()->index(0, 0)));
    auto *box = qobject_cast<QDoubleSpinBox *>(editor.get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->maximum(), 3000);
    EXPECT_EQ(box->minimum(), 0);
    // Row 0 with s = 500 goes, which leaves 1000 and 3500. The next line turns the 1000 into 1500.
    d.DelPoint(0, 3);
    t->item(0, 0)->setData(Qt::EditRole, 1500.0);
    d.accept();
    ASSERT_EQ(r->detailPoints.size(), 2);
    EXPECT_EQ(r->detailPoints[0]->x, 1500);
    EXPECT_EQ(r->detailPoints[0]->y, 0);
    EXPECT_EQ(r->detailPoints[0]->kind, 1);
    EXPECT_EQ(r->detailPoints[1]->s, 3500);
    // The position is extended along the beam's direction beyond its end at x = 3000, not clamped
    // to it.
    EXPECT_EQ(r->detailPoints[1]->x, 3500);
    for (const auto &p : old)
        EXPECT_TRUE(p.isNull());
    // Three, although two rows were left: the item of the trashed row is removed on OK together
    // with the others.
    EXPECT_EQ(host.deleted, 3);
    EXPECT_EQ(beamPoints->rowCount(), 2);
    ASSERT_EQ(b->detailItems.size(), 2);
    EXPECT_EQ(b->detailItems[0]->pos(), QPointF(1500, 0));
    // Item and beam share one record object; a copy in the item would let the two drift apart.
    EXPECT_EQ(b->detailItems[0]->dataRecord(), r->detailPoints[0]);
}

// A beam of length 0: the stations run from 0 to 0 and the points sit at the start.
TEST_F(DetailDialogs, BeamOfLengthZeroPutsPointsAtItsStart)
{
    KOLP_BEAM *r = nullptr;
    BeamItem *b = beam(200, 300, 200, 300, &r);
    // With L = 0 the beam has no direction and a ratio s / L has no value, so the position has to
    // come from the start point (200, 300) itself.
    DetailPunktDialog d(nullptr, 1, 0, r, b);
    d.AddPoint();
    d.accept();
    ASSERT_EQ(r->detailPoints.size(), 1);
    EXPECT_EQ(r->detailPoints[0]->x, 200);
    EXPECT_EQ(r->detailPoints[0]->y, 300);
    // Without a main window only the records change (no tree row owns them here).
    EXPECT_TRUE(b->detailItems.isEmpty());
    // The list is cleared after the deletion so that no dangling pointers stay behind in the
    // beam's record.
    qDeleteAll(r->detailPoints);
    r->detailPoints.clear();
}

TEST_F(DetailDialogs, SinglePointShowsTruncatedRelativeValues)
{
    DetailPunkt *record = nullptr;
    DetailPointAreaItem *item = areaPoint(123.7, -123.7, &record);
    record->x = 123.7;
    record->y = -123.7;
    record->level = 2;
    {
        DetailPunktSingleDialog d(nullptr, item->treeItem);
        EXPECT_EQ(d.ui->sb_x->value(), 123);
        // The whole-number box cuts towards zero: -123.7 gives -123, where both rounding and
        // flooring would give -124.
        EXPECT_EQ(d.ui->sb_y->value(), -123);
        EXPECT_EQ(d.ui->cob_umfang->count(), 3);
        EXPECT_EQ(d.ui->cob_umfang->currentText(), "maximal");
        d.ui->cb_isFixPoint->setChecked(true);
        d.accept();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        // OK stores what the boxes show, so the fraction is lost even if just the check box was
        // touched. The table dialog differs here and keeps an unchanged 12.6.
        EXPECT_EQ(record->x, 123.0);
        EXPECT_EQ(record->y, -123.0);
        EXPECT_EQ(record->isFixPoint, 1);
        EXPECT_EQ(item->pos(), QPointF(123, -123));
    }
    // A level outside 0 ... 2 selects nothing and is stored as 0.
    record->level = 7;
    // A negative origin raises the shown values: 0 - (-2500) = 2500 and 0 - (-1400) = 1400. OK
    // adds the origin again and gets back to 0.
    meba95_data.inputOriginX = -2500;
    meba95_data.inputOriginY = -1400;
    record->x = 0;
    record->y = 0;
    DetailPunktSingleDialog d(nullptr, item->treeItem);
    EXPECT_EQ(d.ui->sb_x->value(), 2500);
    EXPECT_EQ(d.ui->sb_y->value(), 1400);
    EXPECT_EQ(d.ui->cob_umfang->currentIndex(), -1);
    d.accept();
    EXPECT_EQ(record->x, 0);
    EXPECT_EQ(record->y, 0);
    EXPECT_EQ(record->level, 0);
}

TEST_F(DetailDialogs, SingleAreaPointInOpeningIsRefused)
{
    opening(0, 0, 400, 300);
    DetailPunkt *record = nullptr;
    DetailPointAreaItem *item = areaPoint(-1000, 0, &record);
    DetailPunktSingleDialog d(nullptr, item->treeItem);
    // The point (100, 100) lies inside the opening, which spans 0 to 400 by 0 to 300.
    d.ui->sb_x->setValue(100);
    d.ui->sb_y->setValue(100);
    MessageCatcher msg;
    msg.arm();
    d.accept();
    EXPECT_EQ(msg.shown, 1);
    EXPECT_TRUE(msg.text.startsWith("Kollision mit Element: Öffnung 1 vom Typ: "));
    EXPECT_NE(d.result(), QDialog::Accepted);
    // Record and item are both checked, since a refusal that came after one of them was written
    // would leave tree and drawing apart.
    EXPECT_EQ(record->x, -1000);
    EXPECT_EQ(item->pos(), QPointF(-1000, 0));
}

// A beam point is not tested against the openings and stays on its beam: the entered point is
// projected onto the beam, the station clamped to 0 ... L.
TEST_F(DetailDialogs, SingleBeamPointStaysOnItsBeam)
{
    // The opening spans x from 0 to 400 and y from -200 to 100, so the beam on y = 0 runs through
    // it. The first case lands at (200, 0), inside, and must still be accepted.
    opening(0, -200, 400, 300);
    KOLP_BEAM *r = nullptr;
    BeamItem *b = beam(-1000, 0, 2000, 0, &r);
    DetailPointBeamItem *p = beamPoint(b, 500);
    // The single dialog changes the record in place, so this pointer and the item stay valid
    // through the loop. The table dialog would replace both.
    DetailPunkt *record = p->dataRecord();
    const struct {
        QPoint entered;
        double s;
        QPointF at;
    } cases[] = {{{200, 50}, 1200, {200, 0}}, {{5000, -10}, 3000, {2000, 0}},
                 {{-4000, 0}, 0, {-1000, 0}}};
    // Stations count from the start at x = -1000: x = 200 gives s = 1200 and drops the 50 beside
    // the beam. x = 5000 would give 6000 and is clamped to 3000, x = -4000 would give -3000 and is
    // clamped to 0.
    for (const auto &c : cases) {
        DetailPunktSingleDialog d(nullptr, p->treeItem);
        d.ui->sb_x->setValue(c.entered.x());
        d.ui->sb_y->setValue(c.entered.y());
        d.accept();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(record->s, c.s);
        EXPECT_EQ(QPointF(record->x, record->y), c.at);
        EXPECT_EQ(p->pos(), c.at);
    }
    // The -1 shows that the function really writes the station, even when start and end coincide
    // and there is nothing to project onto.
    double s = -1;
    EXPECT_EQ(projectOntoBeam(QPointF(5, 5), QPointF(5, 5), QPointF(100, 0), &s), QPointF(5, 5));
    EXPECT_EQ(s, 0);
}

TEST_F(DetailDialogs, Pictures)
{
    setEditorHost(&host);
    areaPoint(-300, 200);
    DetailPunkt *fixed = nullptr;
    areaPoint(300, 200, &fixed);
    // Setting the flag after the item exists is enough, because the flag colour is taken from the
    // record when it is asked for.
    fixed->isFixPoint = 1;
    DetailPunktDialog table(nullptr, 0, 0, nullptr, nullptr);
    EXPECT_TRUE(savePicture(table, "detailpunktdialog.png"));
    DetailPunktSingleDialog single(nullptr, fixed->treeItem);
    EXPECT_TRUE(savePicture(single, "detailpunktsingledialog.png"));

    displaySettings.show_name[DK_BEAM] = 1;
    displaySettings.show_xy[DK_DETAILPKT] = 1;
    KOLP_BEAM *r = nullptr;
    BeamItem *b = beam(-2000, -600, 1500, -600, &r);
    beamPoint(b, 1000);
    beamPoint(b, 2500);
    KOLP_BEAM *steel = nullptr;
    beam(-2000, 800, 1500, 1100, &steel);
    steel->materialType = 12;
    new DetailPointVerfItem(wall, QStringLiteral("S"), -1200, 300, &scene);
    new DetailPointVerfItem(wall, QStringLiteral("P"), 1200, 300, &scene);
    opening(-400, -200, 600, 400);
    // The wall from (-2500, -1400) to (2500, 1400) with a margin of 100 on each side.
    scene.setSceneRect(-2600, -1500, 5200, 3000);
    QGraphicsView view(&scene);
    view.resize(1100, 660);
    // The scale depends on the view's size, so the fit has to follow the resize. The width decides
    // here: 1100 / 5200 is less than 660 / 3000.
    view.fitInView(scene.sceneRect(), Qt::KeepAspectRatio);
    EXPECT_TRUE(savePicture(view, "beam_detailpoints.png"));
}
