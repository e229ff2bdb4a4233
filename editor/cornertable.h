// The corner table of the polygon dialogs (openings, partial area loads): columns x and y edited
// through spin-box delegates and a third column with the delete mark, one row per corner.
#pragma once

#include <QPolygonF>

class QObject;
class QTableWidget;

// Header labels "x [mm]", "y [mm]" and an empty one; x and y stretch, the mark column fits its
// contents; x is edited with 0 decimals, y with 1, both -99999 ... 99999 in steps of 100. The
// delegates belong to delegateParent.
void setupCornerTable(QTableWidget *table, QObject *delegateParent);
// Inserts an empty corner row before row (row == rowCount appends); a row outside
// 0 ... rowCount inserts nothing. Returns whether a row was inserted.
bool insertCornerRow(QTableWidget *table, int row);
// The row an add button inserts at: before the current row (pre), after it (post); for another
// sender the given row.
int addButtonRow(const QTableWidget *table, const QObject *sender, const QObject *pre,
                 const QObject *post, int row);
// Replaces the rows by the points.
void fillCornerTable(QTableWidget *table, const QPolygonF &points);
// The corners as entered; an empty or unreadable cell counts as 0.
QPolygonF cornerTablePoints(const QTableWidget *table);
