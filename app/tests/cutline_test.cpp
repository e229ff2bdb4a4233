// The cut-line dialog and the cut-line commands of the main window.
#include "app/cutlinedialog.h"
#include "app/tests/resultfixture.h"
#include "testdata/support/keptpictures.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

// Counter behind the proposed names "Schnitt n", defined outside this file. It is global and
// outlives a single test, so a test that expects "Schnitt 1" has to set it back to 0 first.
extern int newCutLineNumber;

namespace {

// Gives each row as "x/y" so a whole table compares with one string list. A cell without an item
// reads as empty text, so a row with no items at all gives "/".
QStringList tableRows(QTableWidget *t)
{
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r)
        out << (t->item(r, 0) ? t->item(r, 0)->text() : QString()) + QLatin1Char('/') +
                   (t->item(r, 1) ? t->item(r, 1)->text() : QString());
    return out;
}

} // namespace

class CutLineDialogTest : public WindowTest {};

TEST_F(CutLineDialogTest, ANewCutLineOpensHorizontal)
{
    KOLP_CUTLINE line(1);
    CutLineDialog d(nullptr, &line, 1000, 600);
    const Ui_CutLineDialog *ui = d.ui;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Schnittlinie"));
    EXPECT_EQ(ui->le_name->text(), QStringLiteral("Schnitt 1"));
    EXPECT_TRUE(ui->rb_horizontal->isChecked());
    EXPECT_EQ(ui->sb_y->value(), 0);
    EXPECT_EQ(ui->sb_d->value(), 800);
    EXPECT_EQ(ui->tw_xy->rowCount(), 0);
    // A horizontal line is fixed by its y alone, so x, the point table and the circle's fields are
    // expected to be disabled.
    EXPECT_TRUE(ui->lb_y->isEnabled());
    EXPECT_TRUE(ui->sb_y->isEnabled());
    EXPECT_FALSE(ui->sb_x->isEnabled());
    EXPECT_FALSE(ui->lb_x->isEnabled());
    EXPECT_FALSE(ui->gb_xy->isEnabled());
    EXPECT_FALSE(ui->wd_Circle->isEnabled());
    d.show();
    EXPECT_TRUE(keepPicture(d.grab(), "cutlinedialog.png"));
}

TEST_F(CutLineDialogTest, OkBuildsThePointsOfEachForm)
{
    struct Case {
        const char *button;
        int x, y, xm, ym, d;
        QList<QPointF> expected;
    };
    // The straight lines end half a unit inside the 1000 x 600 area: 1000 / 2 - 0.5 = 499.5 and
    // 600 / 2 - 0.5 = 299.5. The circle gives four points at the centre plus or minus d / 2, in
    // the order top, left, bottom, right: centre (100, -50) with d = 200 starts at (100, -50 +
    // 100) = (100, 50) and ends at (200, -50).
    const Case cases[] = {
        {"rb_horizontal", 0, 200, 0, 0, 800, {QPointF(-499.5, 200), QPointF(499.5, 200)}},
        {"rb_vertikal", 300, 0, 0, 0, 800, {QPointF(300, 299.5), QPointF(300, -299.5)}},
        {"rb_splineCircle", 0, 0, 0, 0, 800,
         {QPointF(0, 400), QPointF(-400, 0), QPointF(0, -400), QPointF(400, 0)}},
        {"rb_splineCircle", 0, 0, 100, -50, 200,
         {QPointF(100, 50), QPointF(0, -50), QPointF(100, -150), QPointF(200, -50)}},
    };
    for (const Case &k : cases) {
        KOLP_CUTLINE line(1);
        // Three old points, a count that none of the forms produces, show that OK replaces the
        // list and does not append to it.
        line.points << QPointF(1, 2) << QPointF(3, 4) << QPointF(5, 6);
        CutLineDialog d(nullptr, &line, 1000, 600);
        d.findChild<QRadioButton *>(QString::fromLatin1(k.button))->setChecked(true);
        d.ui->sb_x->setValue(k.x);
        d.ui->sb_y->setValue(k.y);
        d.ui->sb_xm->setValue(k.xm);
        d.ui->sb_ym->setValue(k.ym);
        d.ui->sb_d->setValue(k.d);
        d.accept();
        EXPECT_EQ(line.points, k.expected) << k.button;
        // pointCount is kept beside the list and has to follow its size on every OK.
        EXPECT_EQ(line.pointCount, k.expected.size());
    }
}

TEST_F(CutLineDialogTest, PointTableRows)
{
    KOLP_CUTLINE line(1);
    line.kind = 2;
    // The fractions show that the table rounds and does not cut off: 10.4 becomes 10 and -20.6
    // becomes -21.
    line.points << QPointF(10.4, -20.6) << QPointF(30, 40);
    CutLineDialog d(nullptr, &line, 1000, 600);
    QTableWidget *t = d.ui->tw_xy;
    // Reopened without decimals.
    EXPECT_EQ(tableRows(t), QStringList({"10/-21", "30/40"}));
    EXPECT_TRUE(d.ui->gb_xy->isEnabled());

    // "hinter aktueller Zeile" with the second row current: the new row is the third.
    t->setCurrentCell(1, 0);
    d.ui->pbAddPointPost->click();
    EXPECT_EQ(tableRows(t), QStringList({"10/-21", "30/40", "0/0"}));
    // The coordinate cells do not delete, the icon does at once.
    d.delXY(0, 0);
    EXPECT_EQ(t->rowCount(), 3);
    // The second argument is the column: 0 and 1 hold the coordinates, 2 the icon. The rows below
    // move up, so the added 0/0 row is row 1 from here on.
    d.delXY(0, 2);
    EXPECT_EQ(tableRows(t), QStringList({"30/40", "0/0"}));

    // OK takes the table's texts as points (a text that is no number gives 0).
    t->item(1, 0)->setText(QStringLiteral("x"));
    t->item(1, 1)->setText(QStringLiteral("-7"));
    d.accept();
    EXPECT_EQ(line.points, QList<QPointF>({QPointF(30, 40), QPointF(0, -7)}));

    // Without a current row "vor" adds nothing, "hinter" inserts at the top.
    KOLP_CUTLINE empty(2);
    empty.kind = 3;
    CutLineDialog e(nullptr, &empty, 1000, 600);
    e.ui->pbAddPointPre->click();
    EXPECT_EQ(e.ui->tw_xy->rowCount(), 0);
    e.addXY(5, 6);
    // Clears the current cell, whatever addXY left there. "Behind" row -1 is then index -1 + 1 =
    // 0, which puts the new row above 5/6.
    e.ui->tw_xy->setCurrentCell(-1, -1);
    e.ui->pbAddPointPost->click();
    EXPECT_EQ(tableRows(e.ui->tw_xy), QStringList({"0/0", "5/6"}));
}

TEST_F(CutLineDialogTest, CircleReplacesTheSplinePoints)
{
    KOLP_CUTLINE line(1);
    line.kind = 2;
    line.points << QPointF(1, 1) << QPointF(2, 2) << QPointF(3, 3);
    CutLineDialog d(nullptr, &line, 1000, 600);
    d.ui->rb_splineCircle->setChecked(true);
    EXPECT_TRUE(d.ui->wd_Circle->isEnabled());
    EXPECT_FALSE(d.ui->gb_xy->isEnabled());
    d.accept();
    // The form is stored as kind 4, and the three spline points give way to the circle's four;
    // with the centre at 0/0 and the diameter 800 the first is (0, 400).
    EXPECT_EQ(line.kind, 4);
    EXPECT_EQ(line.points.size(), 4);
    EXPECT_EQ(line.points[0], QPointF(0, 400));
}

class CutLineCommandTest : public ResultAreaTest {
protected:
    void SetUp() override
    {
        ResultAreaTest::SetUp();
        newCutLineNumber = 0;   // a fresh run
    }
};

TEST_F(CutLineCommandTest, NewCutLinesAreNumberedPerRun)
{
    openProject([] { meba95_data.cutLines << new KOLP_CUTLINE(1) << new KOLP_CUTLINE(2); });
    ASSERT_EQ(w->cutLineTable->rowCount(), 2);
    w->setWindowModified(false);
    QString proposed;
    // The action has to be registered before addCutLine, which runs it while its dialog is open.
    // Returning 0 without accept() stands for Cancel.
    kvt::scriptAction([&](QWidget *box) {
        proposed = static_cast<CutLineDialog *>(box)->ui->le_name->text();
        return 0;
    });
    w->addCutLine();
    // The cancelled dialog adds no line but still uses up its number, so the next proposal is
    // "Schnitt 2".
    EXPECT_EQ(proposed, QStringLiteral("Schnitt 1"));
    EXPECT_EQ(meba95_data.cutLines.size(), 2);
    EXPECT_EQ(w->cutLineTable->rowCount(), 2);
    EXPECT_FALSE(w->isWindowModified());

    kvt::scriptAction([&](QWidget *box) {
        auto *d = static_cast<CutLineDialog *>(box);
        proposed = d->ui->le_name->text();
        d->ui->le_name->setText(QStringLiteral("Schnitt ÄÖÜ ß"));
        // accept() writes the fields into the line, so it has to come after setText; the returned
        // 1 then reports OK to the caller.
        d->accept();
        return 1;
    });
    w->addCutLine();
    EXPECT_EQ(proposed, QStringLiteral("Schnitt 2"));
    ASSERT_EQ(meba95_data.cutLines.size(), 3);
    EXPECT_EQ(w->cutLineTable->item(2, 0)->text(), QStringLiteral("Schnitt ÄÖÜ ß"));
    EXPECT_EQ(w->cutLineTable->currentRow(), 2);
    EXPECT_TRUE(w->druScreenLineAct->isEnabled());
    // isHidden() asks for the widget's own state; isVisible() would also depend on whether its
    // parents are shown.
    EXPECT_FALSE(w->cutLineTable->isHidden());
    EXPECT_FALSE(w->cutLineView.isHidden());
    EXPECT_EQ(w->cutLineView.log.count(QStringLiteral("newErgSpline")), 1);

    // The dialog of the existing line shows the umlauts again.
    kvt::scriptAction([&](QWidget *box) {
        proposed = static_cast<CutLineDialog *>(box)->ui->le_name->text();
        return 0;
    });
    w->cutLineTable->setCurrentCell(2, 0);
    w->editCutLine(w->cutLineTable->item(2, 0));
    EXPECT_EQ(proposed, QStringLiteral("Schnitt ÄÖÜ ß"));
}

TEST_F(CutLineCommandTest, ASecondCutLineRebuildsTheBuiltView)
{
    openProject();
    auto *first = new KOLP_CUTLINE(1);
    first->points << QPointF(0, 0) << QPointF(100, 0);
    // Handed a finished line, addCutLine needs no scripted dialog. The pointer itself goes into
    // the project's list, as the last check shows, so the test must not delete it.
    w->addCutLine(first);
    auto *second = new KOLP_CUTLINE(2);
    w->addCutLine(second);
    // Without a drawn result surface (no display here) the view cannot lay its spline, so
    // the second line asks for the build again; the current line is the new one either way.
    EXPECT_EQ(w->cutLineView.log.count(QStringLiteral("newErgSpline")), 2);
    EXPECT_EQ(w->cutLineView.cutLine, second);
    EXPECT_EQ(w->cutLineTable->currentRow(), 1);
    EXPECT_EQ(meba95_data.cutLines, QVector<KOLP_CUTLINE *>({first, second}));
}

TEST_F(CutLineCommandTest, EditingKeepsTheResults)
{
    openProject([] { meba95_data.cutLines << new KOLP_CUTLINE(1); });
    // Sets the three bits 0x04, 0x08 and 0x10 by hand, so no calculation has to run before the
    // edit.
    meba95_data.calc_state |= 0x1c;
    // Cleared here so that the mark found after the edit can come from the edit alone.
    w->setWindowModified(false);
    kvt::scriptAction([](QWidget *box) {
        auto *d = static_cast<CutLineDialog *>(box);
        d->ui->le_name->setText(QStringLiteral("Mitte"));
        d->ui->rb_vertikal->setChecked(true);
        d->accept();
        return 1;
    });
    w->cutLineTable->setCurrentCell(0, 0);
    w->editCutLine(w->cutLineTable->item(0, 0));
    EXPECT_EQ(w->cutLineTable->item(0, 0)->text(), QStringLiteral("Mitte"));
    EXPECT_EQ(meba95_data.cutLines[0]->kind, 1);
    EXPECT_TRUE(w->isWindowModified());
    // Compared with the full mask, because a plain test for non-zero would still pass if two of
    // the three bits were lost.
    EXPECT_EQ(meba95_data.calc_state & 0x1c, 0x1c);
    // The edited line's row has to be the last thing sent to the view, otherwise it would go on
    // showing the old course.
    EXPECT_EQ(w->cutLineView.log.calls.last(), QStringLiteral("setCutLine(0)"));

    // Cancel changes nothing and does not mark the window.
    w->setWindowModified(false);
    KVTScriptAnswer(0);
    w->editCutLine(w->cutLineTable->item(0, 0));
    EXPECT_FALSE(w->isWindowModified());
}
