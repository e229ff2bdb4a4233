// The point table of the cut-line dialog: each gesture after a refused and after a taken text in
// a coordinate cell, and the refusals of its fields name the label and the unit.
#include "app/cutlinedialog.h"
#include "app/tests/windowfixture.h"
#include "editor/tests/celleditorgestures.h"
#include "testdata/support/numberfieldcheck.h"

#include <QAbstractSpinBox>
#include <QPushButton>
#include <QTableWidget>

class CutLineCellsTest : public WindowTest {};

TEST_F(CutLineCellsTest, CoordinateCellsAfterARefusedAndATakenText)
{
    KOLP_CUTLINE line(1);
    line.kind = 2;  // open spline: the point table is enabled
    line.points << QPointF(100, 200) << QPointF(300, 400);
    CutLineDialog d(nullptr, &line, 1000, 600);
    auto *table = d.findChild<QTableWidget *>("tw_xy");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->rowCount(), 2);
    // "2500,5" is no whole number: no step makes 25006 of it, no cell takes it
    celledit::expectEveryGesture(d, table, 0, 0, 1, QStringLiteral("2500,5"),
                                 QStringLiteral("2500 mm"), 2500.0);
    celledit::expectEveryGesture(d, table, 1, 1, 0, QStringLiteral("1e308"),
                                 QStringLiteral("-250"), -250.0);
}

TEST_F(CutLineCellsTest, RefusalsNameTheLabelAndTheUnit)
{
    KOLP_CUTLINE line(1);
    CutLineDialog d(nullptr, &line, 1000, 600);
    EXPECT_EQ(expectNumberFieldMessagesNamed(d, "Schnittlinie"), 5);
    // the centre's fields under the column titles "x [mm]" and "y [mm]", the diameter by its
    // own label
    const std::pair<const char *, const char *> names[] = {
        {"sb_x", "„x“: 1e9 liegt außerhalb des zulässigen Bereichs -9999999 bis 9999999 mm."},
        {"sb_xm", "„Mittelpunkt x“: 1e9 liegt außerhalb des zulässigen Bereichs -9999999 bis "
                  "9999999 mm."},
        {"sb_ym", "„Mittelpunkt y“: 1e9 liegt außerhalb des zulässigen Bereichs -9999999 bis "
                  "9999999 mm."},
        {"sb_d", "„Durchmesser“: 1e9 liegt außerhalb des zulässigen Bereichs 100 bis 9999 mm."}};
    for (const auto &n : names) {
        auto *field = d.findChild<QAbstractSpinBox *>(QLatin1String(n.first));
        ASSERT_TRUE(field) << n.first;
        EXPECT_EQ(kvt::readNumberField(field, QStringLiteral("1e9"))
                      .message.split('\n')
                      .value(0)
                      .toStdString(),
                  n.second);
    }
    auto *table = d.findChild<QTableWidget *>("tw_xy");
    table->insertRow(0);
    int columns = 0;
    for (int c = 0; c < 2; ++c) {
        QDialog holder;
        QStyleOptionViewItem option;
        std::unique_ptr<QWidget> editor(table->itemDelegateForColumn(c)->createEditor(
            &holder, option, table->model()->index(0, c)));
        columns += expectNumberFieldMessagesNamed(holder, "Schnittlinie Tabelle");
    }
    EXPECT_EQ(columns, 2);
}
