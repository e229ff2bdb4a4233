// Item delegates of the dialogs' small tables: a decimal spin box with fixed decimals and range,
// a combo box over one of a few fixed lists (screed types, directions, check levels, timber
// families and grades; a grade cell offers the grades of the family chosen in the same row),
// and a plain combo box over a list given by the caller.
#pragma once

#include <QItemDelegate>
#include <QStringList>
#include <QStyledItemDelegate>

class QStringListModel;
class QTableView;

// Numeric cells: an ORVOSpinBox editor, and the value shown with a point and the delegate's
// number of decimals, right-aligned, whatever the application's locale.
class SpinBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    SpinBoxDelegate(QObject *parent, int decimals, double minimum, double maximum, double step);

    // Editors created afterwards use the new values.
    void setRange(double minimum, double maximum);
    void setDecimals(int decimals);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    // Takes the number typed so far, confirmed or not; a text the cell does not take (no number,
    // out of range, too many decimals) is refused with a message naming the column, its range
    // and unit, shown once the editor is closed, and the cell keeps its value.
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    // Return, Enter, Tab and Backtab with a refused text in the editor: the message, and the
    // editor stays open with the text typed; with a number the cell takes, the table's own
    // handling (commit, close, next cell).
    bool eventFilter(QObject *object, QEvent *event) override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    QString displayText(const QVariant &value, const QLocale &locale) const override;

public slots:
    // Announces commitData for the spin box that sent the signal.
    void valueChanged(double value);

private:
    int decimals;
    double minimum;
    double maximum;
    double step;
};

// Combo-box cells over the list of a kind:
//   0 screed types, 1 "x-Richtung"/"y-Richtung", 2 the timber families of material types 0..3,
//   3 grades of type 0, 4 of type 1, 5 of type 3, 6 of type 2, 7 check levels, other: empty.
// Except for kind 7, an editor in column 1 offers the grades of the family named in column 0 of
// the same row of view's model (the last list it offered when that is no family name), and
// choosing a family in column 0 writes that family's first grade into column 1.
class ComboBoxDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    ComboBoxDelegate(QObject *parent, int kind, QTableView *view = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    // Selects the item whose text equals the cell's text exactly; none when no item does.
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

public slots:
    void emitCommitData();

private:
    const QStringList &gradesOfFamily(int family) const;

    QStringList fixedItems;
    QStringList familyNames;
    QStringList gradesType0;
    QStringList gradesType1;
    QStringList gradesType2;
    QStringList gradesType3;
    // The list new editors receive; a grade editor of another family's row replaces it.
    QStringListModel *listModel;
    QTableView *view;
    int kind;
};

// Combo-box cells over the caller's items; the cell's text selects an item without regard to
// case, and a text that names none leaves the first item current.
class tv_ComboBoxDelegate : public QStyledItemDelegate
{
public:
    tv_ComboBoxDelegate(QObject *parent, const QStringList &items);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

private:
    QStringList items;
};
