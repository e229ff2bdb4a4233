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
