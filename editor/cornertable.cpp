// The corner table of the polygon dialogs.
#include "editor/cornertable.h"

#include "editor/tablewidget.h"

#include <QTableWidget>

// Without a current cell currentRow() is -1, so pre yields -1 and post yields 0. The null check
// keeps a missing sender from matching a missing button.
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
        // insertPointRow() has to create the cells of columns 0 and 1, because both are
        // dereferenced right after it.
        insertPointRow(table, row);
        // Stored as a number, not as text, so cornerTablePoints() reads it back without parsing.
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
                // Text is converted in the C form: "1.5" is read, while "1,5" fails and gives 0.
                const double d = cell->data(Qt::EditRole).toDouble(&ok);
                v[c] = ok ? d : 0.0;
            }
        }
        points.append(QPointF(v[0], v[1]));
    }
    return points;
}
