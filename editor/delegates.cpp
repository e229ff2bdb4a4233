// Item delegates of the dialogs' tables (see delegates.h).
#include "editor/delegates.h"

#include "editor/orvospinbox.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/HolzGueten/materialnamen.h"
#include "model/codenames.h"
#include "platform/orvowin/numberfields.h"
#include "platform/text/dostext.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QKeyEvent>
#include <QLocale>
#include <QStringListModel>
#include <QTableView>

// ---- SpinBoxDelegate ---------------------------------------------------------------------------

SpinBoxDelegate::SpinBoxDelegate(QObject *parent, int decimals, double minimum, double maximum,
                                 double step)
    : QStyledItemDelegate(parent), decimals(decimals), minimum(minimum), maximum(maximum),
      step(step)
{
}

// Takes effect for editors created afterwards; one already open keeps its limits.
void SpinBoxDelegate::setRange(double minimum, double maximum)
{
    this->minimum = minimum;
    this->maximum = maximum;
}

// Used by new editors and by displayText(), so cells show the new number of decimals at their next
// repaint, which this call does not trigger.
void SpinBoxDelegate::setDecimals(int decimals)
{
    this->decimals = decimals;
}

// The option is const, hence the copy. The base class fills in the model's data afterwards, so an
// alignment supplied by the model under Qt::TextAlignmentRole still takes precedence.
void SpinBoxDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    QStyleOptionViewItem aligned(option);
    aligned.displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    QStyledItemDelegate::paint(painter, aligned, index);
}

// The view calls this first, then setEditorData() to fill the editor and setModelData() to store
// the result. Those two cast the editor without a check and so rely on the type created here.
QWidget *SpinBoxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                       const QModelIndex &index) const
{
    auto *editor = new ORVOSpinBox(parent);
    // The locale first: the decimals and the range are then applied under it.
    editor->setLocale(QLocale(QLocale::German, QLocale::Germany));
    editor->setMinimum(minimum);
    editor->setMaximum(maximum);
    editor->setDecimals(decimals);
    editor->setSingleStep(step);
    editor->setFrame(false);
    editor->setAlignment(Qt::AlignRight);
    // A refused text is named by its column.
    if (index.model())
        editor->setProperty("fieldName",
                            index.model()->headerData(index.column(), Qt::Horizontal).toString());
    kvt::guardCellEditor(editor);
    return editor;
}

void SpinBoxDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *spinBox = static_cast<QDoubleSpinBox *>(editor);
    // An empty or non-numeric cell starts at 0. The spin box rounds and bounds what it shows, but
    // the cell itself is untouched until setModelData().
    spinBox->setValue(index.model()->data(index, Qt::EditRole).toDouble());
}

void SpinBoxDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                   const QModelIndex &index) const
{
    auto *spinBox = static_cast<QDoubleSpinBox *>(editor);
    // The cell takes the number typed or keeps its value with a message, never a bounded one.
    const kvt::NumberFieldReading r = kvt::readNumberField(spinBox);
    if (!r.ok) {
        // The table closes the editor right after this (the cell was left): the message comes
        // once it is closed, over the window, and uses nothing of the editor.
        kvt::refuseClosedCell(editor->window(), r.message, index);
        return;
    }
    spinBox->setValue(r.value);
    // The value read from the text is stored, not spinBox->value(), which would be rounded to the
    // decimals and forced into the range.
    model->setData(index, r.value, Qt::EditRole);
}

// Sees the editor's events before the editor does. Returning true swallows an event, so the base
// class can neither commit nor close; whatever is not stopped here goes on to the base class and
// gets the usual handling.
bool SpinBoxDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *editor = qobject_cast<QAbstractSpinBox *>(object);
    if (!editor)
        return QStyledItemDelegate::eventFilter(object, event);
    // The refusal's message box took the focus: the editor stays open with the typed text.
    if (kvt::numberFieldRefusing(editor) &&
        event->type() == QEvent::FocusOut)
        return true;
    if (event->type() == QEvent::KeyPress) {
        // These are the keys on which the base class commits and closes. Escape is not among them,
        // so an unreadable entry can still be abandoned.
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab: {
            // A refused text: one message, and the editor stays open with the text typed (the
            // table would commit and close it).
            const kvt::NumberFieldReading r = kvt::readNumberField(editor);
            if (!r.ok) {
                kvt::refuseNumberField(editor, r.message);
                return true;
            }
            // A readable text goes on to the base class, whose commit leads to setModelData(),
            // where the text is read once more.
            break;
        }
        default: break;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

void SpinBoxDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                           const QModelIndex &) const
{
    // The editor covers the cell exactly, without the adjustments the base class makes for the
    // style.
    editor->setGeometry(option.rect);
}

// The view's locale is ignored: with two decimals 1234.5 appears as 1234.50, while the German
// editor shows a decimal comma. A value that is no number appears as 0.
QString SpinBoxDelegate::displayText(const QVariant &value, const QLocale &) const
{
    // QString::number writes the "C" form: a point and no group separators.
    return QString::number(value.toDouble(), 'f', decimals);
}

void SpinBoxDelegate::valueChanged(double)
{
    // Works only as a slot: called directly there is no sender, and nothing is committed.
    if (auto *spinBox = qobject_cast<QDoubleSpinBox *>(sender()))
        emit commitData(spinBox);
}

// ---- ComboBoxDelegate --------------------------------------------------------------------------

namespace {

// Material types of the timber families, in the order of the family list.
const int kFamilyTypes[] = {MAT_NADELHOLZ, MAT_LAUBHOLZ, MAT_BSH_EC, MAT_BSH_DIN};

// The material library answers in the program's 8-bit code page.
QStringList gradeNames(int type)
{
    QStringList names;
    const int count = timberGradeCount(type);
    for (int grade = 0; grade < count; ++grade)
        names << fromDosText(materialGradeName(type, grade));
    return names;
}

} // namespace

// The kind fixes the list offered at first: 0, 1 and 7 fixed texts, 2 the timber families, 3 to 6
// the grades of one family. Other kinds start with an empty list. The view is optional; without it
// the link between family and grade column is off.
ComboBoxDelegate::ComboBoxDelegate(QObject *parent, int kind, QTableView *view)
    : QItemDelegate(parent), listModel(new QStringListModel(this)), view(view), kind(kind)
{
    switch (kind) {
    case 0:
        fixedItems << QStringLiteral("Frei") << QStringLiteral("Zement-Estrich")
                   << QStringLiteral("Anhydrit-Estrich") << QStringLiteral("Gussasphalt-Estrich");
        break;
    case 1:
        fixedItems << layerRichtungName(0) << layerRichtungName(1);
        break;
    case 7:
        fixedItems << checkLevelName(0) << checkLevelName(1) << checkLevelName(2);
        break;
    default:
        break;
    }
    for (int type : kFamilyTypes)
        familyNames << fromDosText(materialGradeText(type, -1));
    // Loaded for each kind, because an editor in column 1 may need the grades of whichever family
    // its row names.
    gradesType0 = gradeNames(MAT_NADELHOLZ);
    gradesType1 = gradeNames(MAT_LAUBHOLZ);
    gradesType2 = gradeNames(MAT_BSH_EC);
    gradesType3 = gradeNames(MAT_BSH_DIN);

    switch (kind) {
    case 0:
    case 1:
    case 7: listModel->setStringList(fixedItems); break;
    case 2: listModel->setStringList(familyNames); break;
    case 3: listModel->setStringList(gradesType0); break;
    case 4: listModel->setStringList(gradesType1); break;
    // Kinds 5 and 6 run against the family order: 5 offers the grades of family 3 and 6 those of
    // family 2, so kind - 3 is not the family number.
    case 5: listModel->setStringList(gradesType3); break;
    case 6: listModel->setStringList(gradesType2); break;
    default: break;
    }
}

// Returns a reference to a member, valid as long as the delegate lives. Numbers outside 0 to 2 all
// give the last family, so callers check the range first.
const QStringList &ComboBoxDelegate::gradesOfFamily(int family) const
{
    switch (family) {
    case 0: return gradesType0;
    case 1: return gradesType1;
    case 2: return gradesType2;
    default: return gradesType3;
    }
}

QWidget *ComboBoxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                        const QModelIndex &index) const
{
    auto *editor = new QComboBox(parent);
    // In column 1 the list follows the family text in column 0 of the same row. Kind 7 is
    // excluded, so its check levels stay in place in that column too.
    if (kind != 7 && index.column() == 1 && view && view->model()) {
        const QAbstractItemModel *model = view->model();
        const QString family =
            model->data(model->index(index.row(), 0, index.parent()), Qt::EditRole).toString();
        const int position = familyNames.indexOf(family);
        // A text that names no family keeps the list the last grade editor offered.
        if (position >= 0 && position <= 3)
            listModel->setStringList(gradesOfFamily(position));
    }
    // The texts are copied into the editor, so a later change of the shared list does not reach a
    // box that is already open.
    editor->addItems(listModel->stringList());
    editor->setFrame(false);
    // activated() comes only from a choice by the user, not from setCurrentIndex(), so filling the
    // editor does not commit. A choice is stored at once, without leaving the cell.
    connect(editor, QOverload<int>::of(&QComboBox::activated), this,
            &ComboBoxDelegate::emitCommitData);
    return editor;
}

void ComboBoxDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        const QString text = index.model()->data(index, Qt::DisplayRole).toString();
        // A text missing from the list gives -1, which leaves the box with nothing selected.
        combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        return;
    }
    QItemDelegate::setEditorData(editor, index);
}

// Stores the chosen text and, in column 0 of a delegate with a view, also puts the first grade of
// the new family into column 1, since the old grade may not exist there.
void ComboBoxDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                    const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo) {
        QItemDelegate::setModelData(editor, model, index);
        return;
    }
    const QString text = combo->currentText();
    model->setData(index, text, Qt::EditRole);
    if (index.column() != 0 || !view || !view->model())
        return;
    // The position in the box is taken as the family number. This fits only a list in family
    // order, as kind 2 has it; the kind itself is not checked here.
    const int position = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (position < 0 || position > 3)
        return;
    const QStringList &grades = gradesOfFamily(position);
    // first() must not be called on an empty list; the grade cell then keeps its text.
    if (grades.isEmpty())
        return;
    QAbstractItemModel *viewModel = view->model();
    viewModel->setData(viewModel->index(index.row(), 1, index.parent()), grades.first(),
                       Qt::EditRole);
}

void ComboBoxDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                            const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

// The view answers commitData by calling setModelData(); the editor stays open because closeEditor
// is not emitted.
void ComboBoxDelegate::emitCommitData()
{
    if (auto *widget = qobject_cast<QWidget *>(sender()))
        emit commitData(widget);
}

// ---- tv_ComboBoxDelegate -----------------------------------------------------------------------

tv_ComboBoxDelegate::tv_ComboBoxDelegate(QObject *parent, const QStringList &items)
    : QStyledItemDelegate(parent), items(items)
{
}

// Offers the same list, given at construction, in each cell; unlike ComboBoxDelegate it does not
// commit on a choice but when the editor is left.
QWidget *tv_ComboBoxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                           const QModelIndex &) const
{
    auto *editor = new QComboBox(parent);
    for (const QString &item : items)
        editor->addItem(QIcon(), item);
    return editor;
}

void tv_ComboBoxDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        const QString text =
            index.model() ? index.model()->data(index, Qt::EditRole).toString() : QString();
        // MatchFixedString ignores case, so "abc" finds "ABC". An unknown text leaves the box on
        // its first entry, which a commit would then write to the cell.
        const int position = combo->findText(text, Qt::MatchFixedString);
        if (position >= 0)
            combo->setCurrentIndex(position);
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void tv_ComboBoxDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                       const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        model->setData(index, combo->currentText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}
