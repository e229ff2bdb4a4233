// The corner table of the polygon dialogs.
#include "editor/cornertable.h"

#include "editor/delegates.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

void setupCornerTable(QTableWidget *table, QObject *delegateParent)
{
    table->setHorizontalHeaderLabels({QStringLiteral("x [mm]"), QStringLiteral("y [mm]"), QString()});
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    table->setItemDelegateForColumn(0, new SpinBoxDelegate(delegateParent, 0, -99999, 99999, 100));
    table->setItemDelegateForColumn(1, new SpinBoxDelegate(delegateParent, 1, -99999, 99999, 100));
}

bool insertCornerRow(QTableWidget *table, int row)
{
    if (row < 0 || row > table->rowCount())
        return false;
    table->insertRow(row);
    for (int c = 0; c < 2; ++c) {
        auto *cell = new QTableWidgetItem();
        cell->setFlags(Qt::ItemIsEditable | Qt::ItemIsEnabled);
        table->setItem(row, c, cell);
    }
    auto *trash = new QLabel();
    trash->setStyleSheet(QStringLiteral("image: url(:/images/images/trash.png);"));
    table->setCellWidget(row, 2, trash);
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    return true;
}

int addButtonRow(const QTableWidget *table, const QObject *sender, const QObject *pre,
                 const QObject *post, int row)
{
    if (sender && sender == pre)
        return table->currentRow();
    if (sender && sender == post)
        return table->currentRow() + 1;
    return row;
}

void fillCornerTable(QTableWidget *table, const QPolygonF &points)
{
    while (table->rowCount() > 0)
        table->removeRow(table->rowCount() - 1);
    table->setColumnCount(3);
    for (const QPointF &p : points) {
        const int row = table->rowCount();
        insertCornerRow(table, row);
        table->item(row, 0)->setData(Qt::EditRole, p.x());
        table->item(row, 1)->setData(Qt::EditRole, p.y());
    }
    table->resizeRowsToContents();
}

QPolygonF cornerTablePoints(const QTableWidget *table)
{
    QPolygonF points;
    for (int row = 0; row < table->rowCount(); ++row) {
        double v[2] = {0.0, 0.0};
        for (int c = 0; c < 2; ++c) {
            if (const QTableWidgetItem *cell = table->item(row, c)) {
                bool ok = false;
                const double d = cell->data(Qt::EditRole).toDouble(&ok);
                v[c] = ok ? d : 0.0;
            }
        }
        points.append(QPointF(v[0], v[1]));
    }
    return points;
}
