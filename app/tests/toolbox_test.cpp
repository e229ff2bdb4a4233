// The toolbox actions on the elements of the chosen tree rows: move, align, rotate, with the
// write-back into the records and the change notification.
#include "app/tests/windowfixture.h"

#include "editor/beamitem.h"
#include "editor/graphicsscene.h"
#include "editor/lochrectitem.h"
#include "editor/pointsupportitem.h"
#include "editor/singleloaditem.h"
#include "editor/toolboxdata.h"
#include "editor/tooldialog.h"
#include "editor/tooldialogform.h"
#include "model/kolploads.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastmodell.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QDialogButtonBox>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTreeView>

namespace {

ToolBoxDATA moveBy(double dx, double dy)
{
    ToolBoxDATA d;
    d.align = false;
    d.move = 1;
    d.dx = dx;
    d.dy = dy;
    return d;
}

ToolBoxDATA rotateBy(double angle, double xm, double ym)
{
    ToolBoxDATA d;
    d.align = false;
    d.move = 0;
    d.rotate = 1;
    d.angle = angle;
    d.xm = xm;
    d.ym = ym;
    return d;
}

ToolBoxDATA alignTo(ALIGNMODES mode, double x, double y)
{
    ToolBoxDATA d;
    d.align = true;
    d.alignMode = mode;
    d.alignX = x;
    d.alignY = y;
    return d;
}

} // namespace

class ToolboxTest : public WindowTest {
protected:
    // A wide wall with an opening 1000 wide, a point support, a beam drawn right to left and a
    // point load (5, 0) in load case 11.
    void SetUp() override
    {
        WindowTest::SetUp();
        writeProject([] {
            MEBA95_DATA &d = meba95_data;
            d.wall.width = 12000.0;
            d.wall.height = 6000.0;
            d.openings << new KOLP_LOCH(-4000.0, -2000.0, 1000.0, 600.0, 1);
            d.pointSupports << new KOLP_POINTSUPPORT(0.0, 500.0, 1);
            d.beams << new KOLP_BEAM(3000.0, 1000.0, 1000.0, 1000.0, 1, -99, nullptr);
            setSelfWeightAction();
            auto *load = new KOLP_SINGLELOAD(2000.0, -1000.0, 1);
            load->loadCase = 11;
            load->fx = 5.0;
            load->fy = 0.0;
            d.singleLoads << load;
        });
        w = open();
    }
    void TearDown() override
    {
        w.reset();
        WindowTest::TearDown();
    }
    void apply(QStandardItem *row, ToolBoxDATA d)
    {
        QModelIndex index = row->index();
        d.index = &index;
        w->applyToolboxSelection(d);
    }
    std::unique_ptr<MainWindow> w;
};

TEST_F(ToolboxTest, MoveAndAlign)
{
    // Nothing selected, opened from the menu: no change, no notification.
    meba95_data.calc_state = 0x10;
    ToolBoxDATA none = moveBy(100, 100);
    w->applyToolboxSelection(none);
    EXPECT_EQ(meba95_data.calc_state, 0x10);
    EXPECT_EQ(meba95_data.pointSupports[0]->x, 0.0);

    // The selected point support by (100, -50); twice (10, 0) moves 20.
    w->treeSystem->selectionModel()->select(w->pointSupportGroup->child(0)->index(),
                                            QItemSelectionModel::Select);
    ToolBoxDATA d = moveBy(100, -50);
    w->applyToolboxSelection(d);
    EXPECT_EQ(meba95_data.pointSupports[0]->x, 100.0);
    EXPECT_EQ(meba95_data.pointSupports[0]->y, 450.0);
    EXPECT_EQ(meba95_data.calc_state & 0x10, 0);
    ToolBoxDATA ten = moveBy(10, 0);
    w->applyToolboxSelection(ten);
    w->applyToolboxSelection(ten);
    EXPECT_EQ(meba95_data.pointSupports[0]->x, 120.0);

    // The opening right-aligned at 5000 (collision margin 0): its left edge at 4000.
    auto *opening = static_cast<LochRectItem *>(sceneItemOf(w->lochGroup->child(0)));
    opening->setCollisionRand(0);
    apply(w->lochGroup->child(0), alignTo(ALIGN_XR, 5000, 0));
    EXPECT_EQ(meba95_data.openings[0]->x, 4000.0);
    EXPECT_EQ(opening->getShapeMode(), 1);
    apply(w->lochGroup->child(0), alignTo(ALIGN_YU, 0, -2500));
    EXPECT_EQ(meba95_data.openings[0]->y, -2500.0);

    // The beam drawn right to left, left-aligned at 500: its start (the right end) on the line.
    apply(w->beamGroup->child(0), alignTo(ALIGN_XL, 500, 0));
    EXPECT_EQ(meba95_data.beams[0]->x1, 500.0);
    EXPECT_EQ(meba95_data.beams[0]->x2, -1500.0);
    EXPECT_EQ(meba95_data.beams[0]->y1, 1000.0);

    // A group row changes nothing, and the results stay.
    meba95_data.calc_state = 0x10;
    apply(w->lochGroup, moveBy(100, 0));
    EXPECT_EQ(meba95_data.openings[0]->x, 4000.0);
    EXPECT_EQ(meba95_data.calc_state & 0x10, 0x10);
}

TEST_F(ToolboxTest, Rotate)
{
    // A point support about its own position: stays, turns by 90.
    KOLP_POINTSUPPORT *support = meba95_data.pointSupports[0];
    support->alpha = 30.0;
    apply(w->pointSupportGroup->child(0), rotateBy(90, 0, 500));
    EXPECT_EQ(support->x, 0.0);
    EXPECT_EQ(support->y, 500.0);
    EXPECT_EQ(support->alpha, 120.0);
    EXPECT_EQ(static_cast<PointSupportItem *>(sceneItemOf(w->pointSupportGroup->child(0)))->angle, 120.0);

    // The point load (5, 0) by 90 about the origin: (0, 5) up to rounding, at (1000, 2000).
    QStandardItem *loadRow = w->gesamteBelastungItem->child(0)->child(0)->child(0);
    apply(loadRow, rotateBy(90, 0, 0));
    KOLP_SINGLELOAD *load = meba95_data.singleLoads[0];
    EXPECT_NEAR(load->fx, 0.0, 1e-12);
    EXPECT_NE(load->fx, 0.0);  // the sine and cosine as computed, no exact special case
    EXPECT_DOUBLE_EQ(load->fy, 5.0);
    EXPECT_EQ(load->x, 1000.0);
    EXPECT_EQ(load->y, 2000.0);

    // The beam by 90 about its start: it now runs from (3000, 1000) to (3000, -1000).
    apply(w->beamGroup->child(0), rotateBy(90, 3000, 1000));
    const KOLP_BEAM *beam = meba95_data.beams[0];
    EXPECT_EQ(beam->x1, 3000.0);
    EXPECT_EQ(beam->y1, 1000.0);
    EXPECT_EQ(beam->x2, 3000.0);
    EXPECT_EQ(beam->y2, -1000.0);

    // A rectangular opening turned by 0 (and then 360) becomes a polygon of its four corners.
    KOLP_LOCH *loch = meba95_data.openings[0];
    for (double angle : {0.0, 360.0}) {
        apply(w->lochGroup->child(0), rotateBy(angle, 0, 0));
        EXPECT_EQ(loch->shape, 3) << angle;
        EXPECT_EQ(loch->points.size(), 4) << angle;
        EXPECT_NEAR(loch->x, -4000.0, 1e-9) << angle;
        EXPECT_NEAR(loch->x2, -3000.0, 1e-9) << angle;
    }
    // By 90 about its anchor: the outline turns, the anchor stays.
    apply(w->lochGroup->child(0), rotateBy(90, loch->x, loch->y));
    EXPECT_NEAR(loch->x, -4000.0, 1e-9);
    ASSERT_EQ(loch->points.size(), 4);
    EXPECT_NEAR(loch->points[1].x(), 0.0, 1e-9);  // (1000, 0) turned to (0, 1000)
    EXPECT_NEAR(loch->points[1].y(), 1000.0, 1e-9);
}

TEST_F(ToolboxTest, ContextMenuToolboxAppliesToItsRow)
{
    // Opened for the point support's row (nothing selected): Apply moves that support.
    w->treeToolBoxAct->setData(QVariant::fromValue(w->pointSupportGroup->child(0)->index()));
    w->treeToolBoxAct->setEnabled(true);
    bool seen = false;
    kvt::scriptAction([&seen](QWidget *box) {
        auto *d = qobject_cast<ToolDialog *>(box);
        if (!d)
            return 0;
        seen = true;
        d->ui->rb_move->setChecked(true);
        d->ui->sb_dx->setValue(250);
        d->ui->sb_dy->setValue(0);
        d->ui->buttonBox->button(QDialogButtonBox::Apply)->click();
        return 0;  // then Cancel
    });
    w->treeToolBoxAct->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(meba95_data.pointSupports[0]->x, 250.0);
    EXPECT_EQ(toolBoxSettings.dx, 250.0);  // Cancel keeps the applied shift
    toolBoxSettings = ToolBoxDATA();
}

// OK of the toolbox acts as every dialog's OK: "Verdrehen" confirmed with OK (three times, as a
// user would turn by 90 three times) turns the support each time and marks the component; Return
// does the same; Apply then OK turns once; Escape turns nothing.
TEST_F(ToolboxTest, OkTurnsTheSelectionAndMarks)
{
    KOLP_POINTSUPPORT *support = meba95_data.pointSupports[0];
    w->treeToolBoxAct->setData(QVariant::fromValue(w->pointSupportGroup->child(0)->index()));
    w->treeToolBoxAct->setEnabled(true);
    enum Close { Ok, Return, ApplyThenOk, Escape };
    const auto turn = [this](Close close) {
        kvt::scriptAction([close](QWidget *box) {
            auto *d = qobject_cast<ToolDialog *>(box);
            if (!d)
                return 0;
            d->ui->rb_rotate->setChecked(true);
            d->ui->sb_alfa->setValue(90);
            d->ui->sb_xm->setValue(0);
            d->ui->sb_ym->setValue(500);
            if (close == ApplyThenOk)
                d->ui->buttonBox->button(QDialogButtonBox::Apply)->click();
            if (close == Return || close == Escape) {
                QKeyEvent key(QEvent::KeyPress, close == Return ? Qt::Key_Return : Qt::Key_Escape,
                              Qt::NoModifier);
                QApplication::sendEvent(d, &key);
            } else {
                d->ui->buttonBox->button(QDialogButtonBox::Ok)->click();
            }
            return d->result();
        });
        w->treeToolBoxAct->trigger();
    };
    support->alpha = 0.0;
    ASSERT_FALSE(w->isWindowModified());
    for (int k = 1; k <= 3; ++k) {
        turn(Ok);
        EXPECT_EQ(support->alpha, 90.0 * k);
    }
    EXPECT_TRUE(w->isWindowModified());
    turn(Return);
    EXPECT_EQ(support->alpha, 360.0);
    turn(ApplyThenOk);
    EXPECT_EQ(support->alpha, 450.0);
    turn(Escape);
    EXPECT_EQ(support->alpha, 450.0);
    EXPECT_EQ(support->x, 0.0);  // the centre is the support's own place
    EXPECT_EQ(support->y, 500.0);
    toolBoxSettings = ToolBoxDATA();
}
