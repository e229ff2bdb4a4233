// PartLoadItemDialog: the modal dialog "Teilflächenlast" of one partial area load: name, action
// and load case, anchor point (relative to the input origin), shape (rectangle with width and
// height, polygon with its corner table, circle with its diameter), the load ordinates at the
// points P1, P2, P3 or "konstant", and a preview of the rectangle or polygon as entered.
//
// OK refuses, with the dialog left open and neither record nor item changed: a polygon of fewer
// than 3 corners; for a varying load two equal point numbers, a number naming no corner (a
// rectangle has the corners 1 to 3 of the load plane, a polygon its table rows) and three
// points on one line, all of which leave the load plane undefined.
#pragma once

#include "editor/elementitemdialog.h"

#include <QWidget>

struct KOLP_PARTLOAD;
class PartLoadItem;
class QPainter;
class QStandardItemModel;
class Ui_PartLoadItemDialog;

class PartLoadItemDialog : public ElementItemDialog {
    Q_OBJECT
public:
    // The preview: the rectangle or polygon of the form, scaled into the widget less a border
    // of one font height, with its corner numbers. A circle, or a shape without extent, draws
    // nothing.
    class PaintWidget : public QWidget {
    public:
        PaintWidget(QWidget *parent, Ui_PartLoadItemDialog *form);
        // Draws the preview with the painter (the widget's size is the area).
        void draw(QPainter *painter) const;

    protected:
        void paintEvent(QPaintEvent *event) override;

    private:
        Ui_PartLoadItemDialog *m_form;
    };

    // model: the main window's actions tree, whose action nodes fill the action combo.
    PartLoadItemDialog(QWidget *parent, QStandardItemModel *model, KOLP_TreeItem *item);
    ~PartLoadItemDialog() override;

    Ui_PartLoadItemDialog *ui = nullptr;
    KOLP_PARTLOAD *record = nullptr;
    PartLoadItem *item = nullptr;
    PaintWidget *paintWidget = nullptr;

public slots:
    void accept() override;
    void onWandformChanged();
    void updatePainting();
    // The load cases of the newly chosen action; its first load case becomes current.
    void update_cob_Lastfall(int index);
    void update_cob_Lastfall();
    // "konstant": the rows 2 and 3 and the point selectors follow row 1 and are disabled.
    void setActivitys();
    // Inserts an empty corner row: -1 appends; the add buttons insert before or after the current
    // row (before nothing when there is no current row).
    void AddPoint(int row);
    void AddPoint();
    // A click on the delete mark (column 2) removes the row while more than 3 are left.
    void updateTable(int row, int col);

private:
    void data2maske();
    // The point selectors may name the corners that exist: 3 for a rectangle or circle, the table
    // rows (at least 1) for a polygon.
    void updatePointLimits();
    // Shows the message of a refused OK ("Fehler", error picture) and returns false.
    bool refuse(const QString &text);
    // The checks of OK on the form; true when the entries can be stored.
    bool entriesValid();
};
