// The table widget of the dialog forms (created by its class name): a QTableWidget that can
// show a picture centred in a cell.
#pragma once

#include <QTableWidget>

class QLabel;

class TableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit TableWidget(QWidget *parent = nullptr);

    // Puts the picture of fileName, centred, into the cell (replacing any widget there) and
    // returns its label. An empty file name, or a file that cannot be read, leaves the label
    // empty.
    QLabel *setCellPixmap(int row, int column, const QString &fileName);
};
