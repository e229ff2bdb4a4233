// The table widget of the dialog forms (created by its class name): a QTableWidget that can
// show a picture centred in a cell.
#pragma once

#include <QPolygonF>
#include <QTableWidget>

class QLabel;

// A new cell widget showing the trash picture; the dialogs delete a row when its cell is clicked.
QLabel *trashCellLabel();
// Inserts a corner-point row at row (a row outside 0 .. rowCount is appended): empty editable
// cells in columns 0 and 1, the trash picture in column 2. Returns the row inserted.
int insertPointRow(QTableWidget *table, int row);
// Prepares a corner-point table: three columns headed "x [mm]", "y [mm]" and "", the two
// coordinate columns stretched with spin-box editors (-99999 .. 99999, step 100; x with 0, y
// with 1 decimal; the delegates are children of owner), the trash column fitted to its picture.
void setupPointTable(QTableWidget *table, QObject *owner);
// The row an add button inserts at: before the current row (pre), after it (post); for another
// sender the given row.
int addButtonRow(const QTableWidget *table, const QObject *sender, const QObject *pre,
                 const QObject *post, int row);
// Replaces the rows by the points.
void fillCornerTable(QTableWidget *table, const QPolygonF &points);
// The corners as entered; an empty or unreadable cell counts as 0.
QPolygonF cornerTablePoints(const QTableWidget *table);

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
