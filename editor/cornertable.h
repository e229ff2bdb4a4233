// The corner table of the polygon dialogs (openings, partial area loads, wall outline), set up by
// setupPointTable and filled row by row with insertPointRow (editor/tablewidget.h).
#pragma once

#include <QPolygonF>

class QObject;
class QTableWidget;

// The row an add button inserts at: before the current row (pre), after it (post); for another
// sender the given row.
int addButtonRow(const QTableWidget *table, const QObject *sender, const QObject *pre,
                 const QObject *post, int row);
// Replaces the rows by the points.
void fillCornerTable(QTableWidget *table, const QPolygonF &points);
// The corners as entered; an empty or unreadable cell counts as 0.
QPolygonF cornerTablePoints(const QTableWidget *table);
