// The dialogs' table widget (see tablewidget.h).
#include "editor/tablewidget.h"

#include <QHBoxLayout>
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
