// The dialogs' table widget (see tablewidget.h).
#include "editor/tablewidget.h"

#include "editor/delegates.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>

TableWidget::TableWidget(QWidget *parent) : QTableWidget(parent)
{
}

QLabel *TableWidget::setCellPixmap(int row, int column, const QString &fileName)
{
    auto *container = new QWidget;
    auto *label = new QLabel;
    if (!fileName.isEmpty())
        label->setPixmap(QPixmap(fileName));
    auto *layout = new QHBoxLayout(container);
    layout->addWidget(label);
    layout->setAlignment(Qt::AlignCenter);
    layout->setContentsMargins(0, 0, 0, 0);
    setCellWidget(row, column, container);
    return label;
}

QLabel *trashCellLabel()
{
    auto *label = new QLabel;
    label->setStyleSheet(QStringLiteral("image: url(:/images/images/trash.png);"));
    return label;
}

int insertPointRow(QTableWidget *table, int row)
{
    if (row < 0 || row > table->rowCount())
        row = table->rowCount();
    table->insertRow(row);
    for (int c = 0; c < 2; ++c) {
        auto *cell = new QTableWidgetItem();
        cell->setFlags(Qt::ItemIsEditable | Qt::ItemIsEnabled);
        table->setItem(row, c, cell);
    }
    table->setCellWidget(row, 2, trashCellLabel());
    return row;
}

void setupPointTable(QTableWidget *table, QObject *owner)
{
    table->setColumnCount(3);
    table->setHorizontalHeaderLabels(
        {QStringLiteral("x [mm]"), QStringLiteral("y [mm]"), QString()});
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    table->setItemDelegateForColumn(0, new SpinBoxDelegate(owner, 0, -99999, 99999, 100));
    table->setItemDelegateForColumn(1, new SpinBoxDelegate(owner, 1, -99999, 99999, 100));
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
        insertPointRow(table, row);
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
