// LochItemDialog: the modal dialog "Öffnung [*]" that edits one opening: name, shape (rectangle,
// polygon, circle, circle segments), anchor point and size, the chord and sags of a segment and
// the corner points of a polygon. Coordinates are shown relative to the input origin and stored
// absolute. OK checks the polygon's point count and the new anchor point against the other
// elements, then writes the record and updates the opening item and its tree node.
#pragma once

#include <QDialog>
#include <QPolygonF>

class KOLP_TreeItem;
class LochRectItem;
class QAbstractButton;
class QStandardItem;
class Ui_LochItemDialog;
struct KOLP_LOCH;

class LochItemDialog : public QDialog {
    Q_OBJECT
public:
    // The tree node carries the opening item (role 257) and its record (role 258).
    LochItemDialog(QWidget *parent, KOLP_TreeItem *treeItem);
    ~LochItemDialog() override;

    Ui_LochItemDialog *ui = nullptr;
    LochRectItem *item = nullptr;
    KOLP_LOCH *record = nullptr;

public slots:
    void accept() override;
    void shrink();
    void onWandformChanged();
    void addBeam();
    void set_activity(int state);
    void swapCoor();
    // Inserts an empty corner row: after the last row for -1; the two add buttons insert before
    // or after the current row.
    void AddPoint(int row);
    void AddPoint();
    // A click on the trash cell (column 2) removes the row while more than 3 are left.
    void DelPoint(int row, int col);
    void slotHelp(QAbstractButton *button);

private:
    void data2maske();
    void fillTable(const QPolygonF &points);
    // The tree node of the beam with the object id, searched below the opening's grandparent.
    QStandardItem *beamNode(int id) const;

    KOLP_TreeItem *m_treeItem = nullptr;
};
