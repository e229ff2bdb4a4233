// Guarded number fields of the dialogs (see numberfields.h).
#include "platform/orvowin/numberfields.h"

#include "platform/orvowin/script.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QTextDocument>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace kvt {

namespace {

const char *const kGuarded = "kvtNumberFieldsGuarded";
const char *const kRefusing = "kvtNumberFieldRefusing";
const char *const kCellEditor = "kvtCellEditor";
const char *const kRefusedCell = "kvtRefusedCell";
const char *const kRefusedCellIndex = "kvtRefusedCellIndex";

struct FieldFormat {
    double minimum = 0.0, maximum = 0.0;
    int decimals = 0;
    QString prefix, suffix;
};

bool formatOf(const QAbstractSpinBox *field, FieldFormat *format)
{
    if (auto *i = qobject_cast<const QSpinBox *>(field)) {
        *format = {double(i->minimum()), double(i->maximum()), 0, i->prefix(), i->suffix()};
        return true;
    }
    if (auto *d = qobject_cast<const QDoubleSpinBox *>(field)) {
        *format = {d->minimum(), d->maximum(), d->decimals(), d->prefix(), d->suffix()};
        return true;
    }
    return false;
}

QLineEdit *editOf(const QAbstractSpinBox *field)
{
    return field->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
}

// The layout that holds w as one of its own items, searched from root; index gets the item.
QLayout *layoutHolding(QLayout *root, const QWidget *w, int *index)
{
    if (!root)
        return nullptr;
    for (int i = 0; i < root->count(); ++i) {
        QLayoutItem *item = root->itemAt(i);
        if (!item)
            continue;
        if (item->widget() == w) {
            *index = i;
            return root;
        }
        if (QLayout *inner = layoutHolding(item->layout(), w, index))
            return inner;
    }
    return nullptr;
}

// True for a widget that names nothing beside a field: a label without text, a slider coupled
// with the field.
bool silent(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text().trimmed().isEmpty() && label->pixmap(Qt::ReturnByValue).isNull();
    return qobject_cast<const QAbstractSlider *>(w) != nullptr;
}

QString plainLabelText(const QLabel *label);

// True for a label with a letter in its text: one that can name a field.
bool namesSomething(const QLabel *label)
{
    for (const QChar c : plainLabelText(label))
        if (c.isLetter())
            return true;
    return false;
}

// The widget beside the field in its layout, step -1 before it, +1 after it; in a grid across
// empty cells and silent widgets (an empty label, the slider coupled with the field).
const QWidget *besideWidget(const QAbstractSpinBox *field, int step)
{
    for (const QWidget *p = field->parentWidget(); p; p = p->parentWidget()) {
        int index = -1;
        QLayout *layout = layoutHolding(p->layout(), field, &index);
        if (!layout)
            continue;
        QWidget *beside = nullptr;
        if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(index, &row, &column, &rows, &columns);
            for (int c = step < 0 ? column - 1 : column + columns;
                 !beside && c >= 0 && c < grid->columnCount(); c += step)
                if (QLayoutItem *item = grid->itemAtPosition(row, c))
                    if (item->widget() && !silent(item->widget()))
                        beside = item->widget();
        } else if (auto *form = qobject_cast<QFormLayout *>(layout); form && step < 0) {
            beside = form->labelForField(const_cast<QAbstractSpinBox *>(field));
        } else {
            // across spacers and silent widgets
            for (int i = index + step; !beside && i >= 0 && i < layout->count(); i += step)
                if (QLayoutItem *item = layout->itemAt(i))
                    if (item->widget() && !silent(item->widget()))
                        beside = item->widget();
        }
        return beside;
    }
    return nullptr;
}

// The label that begins the field's row of a grid ("in l-Richtung (längs) [kN/m²]" before the
// radio buttons of a spring and its field), or null.
const QLabel *rowLabel(const QAbstractSpinBox *field)
{
    for (const QWidget *p = field->parentWidget(); p; p = p->parentWidget()) {
        int index = -1;
        QLayout *layout = layoutHolding(p->layout(), field, &index);
        if (!layout)
            continue;
        auto *grid = qobject_cast<QGridLayout *>(layout);
        if (!grid)
            return nullptr;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        for (int c = column - 1; c >= 0; --c) {
            QLayoutItem *item = grid->itemAtPosition(row, c);
            auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
            if (label && namesSomething(label))
                return label;
        }
        return nullptr;
    }
    return nullptr;
}

// The label beside the field: step -1 before it (its name), +1 after it (its unit).
const QLabel *besideLabel(const QAbstractSpinBox *field, int step)
{
    return qobject_cast<const QLabel *>(besideWidget(field, step));
}

// In a grid laid out as a table of fields (columns titled by a label above, rows named by a
// label on the left: "Anfang" / "Ende" under "x [mm]" / "y [mm]"): the title of the field's
// column, the nearest label above it across the fields of that column, and the name of its
// row, the nearest label to its left across fields. Null where there is none.
struct GridTitles {
    const QLabel *column = nullptr;
    const QLabel *row = nullptr;
};

GridTitles gridTitles(const QAbstractSpinBox *field)
{
    GridTitles t;
    for (const QWidget *p = field->parentWidget(); p; p = p->parentWidget()) {
        int index = -1;
        QLayout *layout = layoutHolding(p->layout(), field, &index);
        if (!layout)
            continue;
        auto *grid = qobject_cast<QGridLayout *>(layout);
        if (!grid)
            return t;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        const auto at = [grid](int r, int c) -> QWidget * {
            QLayoutItem *item = grid->itemAtPosition(r, c);
            return item ? item->widget() : nullptr;
        };
        for (int r = row - 1; r >= 0; --r) {
            QWidget *w = at(r, column);
            if (auto *label = qobject_cast<QLabel *>(w)) {
                int lr = 0, lc = 0, lrows = 0, lcolumns = 0;
                grid->getItemPosition(grid->indexOf(label), &lr, &lc, &lrows, &lcolumns);
                if (lcolumns == 1 && lc == column)
                    t.column = label;
                break;
            }
            if (!qobject_cast<QAbstractSpinBox *>(w))
                break;
        }
        for (int c = column - 1; c >= 0; --c) {
            QWidget *w = at(row, c);
            if (auto *label = qobject_cast<QLabel *>(w)) {
                if (!namesSomething(label))
                    continue;  // a "/" between two fields
                t.row = label;
                break;
            }
            if (w && !qobject_cast<QAbstractSpinBox *>(w))
                break;
        }
        // a row of a table of fields holds more than one field ("Durchmesser" below the
        // "x [mm]" of the centre's row is no x)
        bool another = false;
        for (int c = 0; c < grid->columnCount(); ++c) {
            QWidget *w = c == column ? nullptr : at(row, c);
            another = another || qobject_cast<QAbstractSpinBox *>(w);
        }
        if (!another)
            t.column = nullptr;
        return t;
    }
    return t;
}

QString plainLabelText(const QLabel *label)
{
    QString text = label->text();
    if (Qt::mightBeRichText(text)) {
        QTextDocument doc;
        doc.setHtml(text);
        text = doc.toPlainText();
    }
    text.remove(QLatin1Char('&'));
    return text.simplified();
}

QString bracketUnit(const QString &text);

// Where a unit in brackets ends a label or column title ("Stützweite [mm]"), or -1.
int bracketUnitAt(const QString &text)
{
    static const QRegularExpression bracket(QStringLiteral("\\s*\\[([^\\[\\]]*)\\]\\s*$"));
    const QRegularExpressionMatch m = bracket.match(text);
    return m.hasMatch() ? m.capturedStart() : -1;
}

// The text without a closing ":" or "=".
QString withoutClosingSign(QString text)
{
    text = text.trimmed();
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QLatin1Char('=')))
        text = text.left(text.size() - 1).trimmed();
    return text;
}

// A label's text as a name: a note in round brackets left out ("Breite [mm] (senkrecht zur
// Ebene)"), then the unit in square brackets at its end and a closing ":" or "=".
QString labelName(QString text)
{
    text = text.simplified();
    const int note = text.indexOf(QLatin1Char('('));
    if (note > 0)
        text = text.left(note).trimmed();
    text = withoutClosingSign(text);
    if (const int at = bracketUnitAt(text); at > 0)
        text = text.left(at).trimmed();
    return withoutClosingSign(text);
}

// The unit in square brackets of a label's text, before a note in round brackets.
QString labelUnit(QString text)
{
    static const QRegularExpression note(QStringLiteral("\\([^()]*\\)"));
    return bracketUnit(withoutClosingSign(text.simplified().remove(note)));
}

// The unit in brackets that ends the text ("mm" of "Stützweite [mm]"), or empty.
QString bracketUnit(const QString &text)
{
    const int at = bracketUnitAt(text);
    if (at < 0)
        return QString();
    QString unit = text.mid(at).trimmed();
    return unit.mid(1, unit.size() - 2).trimmed();
}

// True for a text that names a unit: in brackets ("[kN/m]"), or made of the units of the
// program's fields ("mm", "kN/m²", "mm/min", "°"). A single letter beside a field is more often
// the name of the next field ("y") than a unit; it counts only inside a composed unit.
bool looksLikeUnit(const QString &text)
{
    if (text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']')))
        return true;
    static const QRegularExpression unit(
        QStringLiteral("^(mm|cm|dm|m|km|kN|MN|Nm|kNm|kNcm|kg|°|%|‰|min|Minuten|Pa|kPa|MPa|GPa|"
                       "px|pt|°C|kJ|Jahre|rad|N|mm²|cm²|m²|mm³|cm³|m³|mm⁴|cm⁴|m⁴)"
                       "(/(mm|cm|m|min|s|h|d|a|kg|t|K|mm²|cm²|m²|m³|mm³))?$"));
    return unit.match(text).hasMatch();
}

// The field's unit: its "unit" property ("-" for a number without unit), its suffix, a unit in
// brackets at the end of its name (a column title "d [mm]"), or the label after it when that
// names a unit.
QString unitOf(const QAbstractSpinBox *field, const FieldFormat &format)
{
    const QString declared = field->property("unit").toString().trimmed();
    if (!declared.isEmpty())
        return declared;
    if (!format.suffix.trimmed().isEmpty())
        return format.suffix.trimmed();
    const QString inName = labelUnit(field->property("fieldName").toString());
    if (!inName.isEmpty())
        return inName;
    if (const QLabel *label = besideLabel(field, +1)) {
        const QString text = plainLabelText(label);
        if (looksLikeUnit(text))
            return text.startsWith(QLatin1Char('[')) ? text.mid(1, text.size() - 2).trimmed()
                                                    : text;
    }
    const GridTitles titles = gridTitles(field);
    for (const QLabel *label : {titles.column, besideLabel(field, -1), rowLabel(field)}) {
        const QString inLabel = label ? labelUnit(plainLabelText(label)) : QString();
        if (!inLabel.isEmpty())
            return inLabel;
    }
    return QString();
}

// A unit that stands for a number without one.
bool noUnit(const QString &unit)
{
    return unit == QLatin1String("-") || unit == QString(QChar(0x2013));
}

QString rangeText(const NumberRule &rule)
{
    QString text = QStringLiteral("%1 bis %2")
                       .arg(QString::number(rule.minimum, 'f', rule.decimals),
                            QString::number(rule.maximum, 'f', rule.decimals));
    if (noUnit(rule.unit))
        text += QStringLiteral(" (ohne Einheit)");
    else if (!rule.unit.isEmpty())
        text += QLatin1Char(' ') + rule.unit;
    return text;
}

QString fieldText(const QAbstractSpinBox *field)
{
    const QLineEdit *edit = editOf(field);
    return edit ? edit->text() : field->text();
}

// Shows whether the field's text is refused: red, with the message as its tool tip.
void markField(QAbstractSpinBox *field, const NumberFieldReading &r)
{
    field->setProperty("kvtNumberRefused", !r.ok);
    if (QLineEdit *edit = editOf(field)) {
        // a refused text stays as typed, after the field's prefix ("l / 0") and without the
        // suffix the field echoed after it
        FieldFormat format;
        const QString kept = formatOf(field, &format) ? format.prefix + r.typed : r.typed;
        if (!r.ok && !r.typed.isEmpty() && edit->text().trimmed() != kept.trimmed())
            edit->setText(kept);
        edit->setStyleSheet(r.ok ? QString() : QStringLiteral("QLineEdit { color: #c00000; }"));
        edit->setToolTip(r.ok ? QString() : r.message);
    }
}

// Sets a field's value from a reading taken, so that the spin box shows and keeps that number.
void takeReading(QAbstractSpinBox *field, double value)
{
    if (auto *i = qobject_cast<QSpinBox *>(field))
        i->setValue(int(value));
    else if (auto *d = qobject_cast<QDoubleSpinBox *>(field))
        d->setValue(value);
}

// A typed number: digits with at most one point, an optional sign and exponent. decimals gets
// the number of decimals it has as typed (trailing zeros of the fraction and the exponent
// counted in: "12.50" has 1, "1.25e2" none, "5e-3" three).
bool numberSyntax(const QString &text, int *decimals)
{
    static const QRegularExpression number(
        QStringLiteral("^[+-]?([0-9]*)(?:\\.([0-9]*))?(?:[eE]([+-]?[0-9]+))?$"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch() || (m.capturedLength(1) == 0 && m.capturedLength(2) == 0))
        return false;
    QString fraction = m.captured(2);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    // An exponent is bounded before it is subtracted: beyond a million decimals every field
    // refuses alike, and an exponent near the end of the range of long long would overflow.
    constexpr long long kBound = 1000000;
    bool ok = false;
    long long exponent = m.captured(3).isEmpty() ? 0 : m.captured(3).toLongLong(&ok);
    if (!m.captured(3).isEmpty() && !ok)  // more digits than any exponent has
        exponent = m.captured(3).startsWith(QLatin1Char('-')) ? -kBound : kBound;
    exponent = std::max(-kBound, std::min(kBound, exponent));
    *decimals = int(std::max(0LL, std::min(kBound, fraction.size() - exponent)));
    return true;
}

// text without the unit typed at its end (blank or not): true when that unit is the field's
// own. other gets a unit of another kind ("14 cm" in a mm field), else stays empty.
bool stripTypedUnit(QString *text, const QString &unit, QString *other)
{
    static const QRegularExpression numberThenUnit(
        QStringLiteral("^([+-]?[0-9.]*[0-9][0-9.]*(?:[eE][+-]?[0-9]+)?)"
                       "\\s*([^\\s0-9.+-][^\\s]*(?:\\s*/\\s*[^\\s]+)?)$"));
    const QRegularExpressionMatch m = numberThenUnit.match(*text);
    if (!m.hasMatch())
        return false;
    QString typed = m.captured(2);
    typed.remove(QLatin1Char(' '));
    QString own = unit;
    own.remove(QLatin1Char(' '));
    // "m2" for "m²" is the same unit written without the superscript
    const auto plain = [](QString u) {
        return u.replace(QChar(0x00B2), QLatin1Char('2')).replace(QChar(0x00B3), QLatin1Char('3'));
    };
    if (!own.isEmpty() && !noUnit(own) && plain(typed) == plain(own)) {
        *text = m.captured(1);
        return true;
    }
    // a unit of the program's fields ("cm", "kN", "[t]"); "12a" or "1e" is no number at all
    if (looksLikeUnit(typed))
        *other = typed;
    return false;
}

// A key, turn of the wheel or press on the arrows that steps the field's value.
bool isStep(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        switch (static_cast<const QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: return true;
        default: return false;
        }
    case QEvent::Wheel: return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // a press on the spin box itself, not on its text, is one on its arrows
        return static_cast<const QMouseEvent *>(event)->button() == Qt::LeftButton;
    default: return false;
    }
}

// Selects the number of the field's text, without its prefix, suffix or a unit typed after it.
void selectNumber(QAbstractSpinBox *field)
{
    QLineEdit *edit = editOf(field);
    FieldFormat format;
    if (!edit || !formatOf(field, &format))
        return;
    const QString text = edit->text();
    int begin = 0, end = text.size();
    if (!format.prefix.isEmpty() && text.startsWith(format.prefix))
        begin = format.prefix.size();
    if (!format.suffix.isEmpty() && end - begin >= format.suffix.size() &&
        text.endsWith(format.suffix))
        end -= format.suffix.size();
    while (begin < end && text.at(begin).isSpace())
        ++begin;
    while (end > begin && text.at(end - 1).isSpace())
        --end;
    // the number as the reading sees it (each replacement keeps the length)
    QString number = text.mid(begin, end - begin);
    number.replace(QChar(0x2212), QLatin1Char('-'));
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    QString other;
    if (stripTypedUnit(&number, unitOf(field, format), &other))
        end = begin + number.size();
    edit->setSelection(begin, end - begin);
}

// True when the user works in the field: it has the focus, or it is the one its window gives
// the focus to (a window that is not active keeps that).
bool userIsIn(const QWidget *field)
{
    if (field->hasFocus())
        return true;
    const QWidget *window = field->window();
    return window && window->focusWidget() == field;
}

// A turn of the wheel over a field the user is not in (a spin box, a list box, a slider of a
// dialog) changes nothing there: the wheel event is passed on, ignored, to what holds the field
// (a scroll area scrolls), and the field does not take the focus from the wheel either.
class WheelGuard : public QObject
{
public:
    explicit WheelGuard(QObject *parent) : QObject(parent) {}
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        auto *field = qobject_cast<QWidget *>(object);
        if (!field || userIsIn(field))
            return false;
        // QApplication offers an event that was ignored to the parent widget
        event->ignore();
        return true;
    }
};

// Puts the wheel guard on the field: a field the wheel would give the focus takes it from a
// click or the Tab key only.
void guardWheel(QWidget *field, QObject *guard)
{
    if ((field->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
        field->setFocusPolicy(Qt::StrongFocus);
    field->installEventFilter(guard);
}

// Leaving a field, Return in it or a step: a number the field takes is set as its value (a step
// then starts from it); a refused text stays as typed (Qt would put the old value back or read
// a number of its own) and is marked; Return and a step tell why at once and do not step.
class FieldGuard : public QObject
{
public:
    FieldGuard(QAbstractSpinBox *field) : QObject(field), watched(field) {}
    bool eventFilter(QObject *object, QEvent *event) override
    {
        // A field being destroyed still gets its last focus-out as a plain QWidget: the cast
        // finds no spin box then, and the guard stays out of it.
        QAbstractSpinBox *field = qobject_cast<QAbstractSpinBox *>(watched.data());
        if (!field || field->isReadOnly())
            return false;
        // While its message is up the field keeps its text: Qt's own reading on focus-out
        // would replace it.
        if (busy)
            return event->type() == QEvent::FocusOut;
        // The refusal's mark goes with the refused text: when the text shown is one the field
        // takes (a number typed over it, a value the dialog set, which Qt writes without a
        // signal), the red and the message go before it is drawn.
        if (event->type() == QEvent::Paint && object != field &&
            field->property("kvtNumberRefused").toBool() && readNumberField(field).ok) {
            NumberFieldReading taken;
            taken.ok = true;
            markField(field, taken);
            return false;
        }
        // Keys, the wheel and presses reach the spin box; its line edit gets them from there.
        if (object != field && event->type() != QEvent::FocusOut)
            return false;
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->matches(QKeySequence::SelectAll)) {
            selectNumber(field);
            return true;
        }
        const bool leave = event->type() == QEvent::FocusOut;
        bool enter = false;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        }
        const bool step = isStep(event);
        // the wheel over a field the user is not in is the wheel guard's (no reading either)
        if (event->type() == QEvent::Wheel && !userIsIn(field))
            return false;
        if (!leave && !enter && !step)
            return false;
        busy = true;
        const NumberFieldReading r = readNumberField(field, fieldText(field));
        markField(field, r);
        if (r.ok) {
            takeReading(field, r.value);
        } else if (enter || step) {
            // the message's loop may destroy the field (a table closing its cell editor), and
            // this guard with it
            QPointer<FieldGuard> self(this);
            refuseNumberField(field, r.message);
            if (!self)
                return true;
        }
        busy = false;
        return !r.ok;
    }

private:
    QPointer<QObject> watched;
    bool busy = false;
};

} // namespace

void refuseNumberField(QAbstractSpinBox *field, const QString &message, QWidget *parent)
{
    // The box's loop may destroy the field (a table's cell editor): it is used only while it
    // exists.
    QPointer<QAbstractSpinBox> alive(field);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Eingabe nicht übernommen"), message,
                    QMessageBox::Ok, field ? field->window() : parent);
    if (field)
        field->setProperty(kRefusing, true);
    execModal(&box, QMessageBox::Ok, "Eingabe nicht übernommen");
    if (alive) {
        alive->setProperty(kRefusing, false);
        alive->setFocus(Qt::OtherFocusReason);
        selectNumber(alive);
    }
}

namespace {

// The message of a refused cell that window still has to show, taken from it: empty when there
// is none or when the cell's row was deleted since.
QString takeRefusedCell(QWidget *window)
{
    const QString text = window->property(kRefusedCell).toString();
    const QVariant cell = window->property(kRefusedCellIndex);
    window->setProperty(kRefusedCell, QString());
    window->setProperty(kRefusedCellIndex, QVariant());
    if (cell.canConvert<QPersistentModelIndex>() && !cell.value<QPersistentModelIndex>().isValid())
        return QString();
    return text;
}

} // namespace

void refuseClosedCell(QWidget *window, const QString &message, const QModelIndex &cell)
{
    if (!window)
        return;
    window->setProperty(kRefusedCell, message);
    // the cell is followed through rows inserted and deleted before the message is shown
    window->setProperty(kRefusedCellIndex, cell.isValid() ? QVariant::fromValue(QPersistentModelIndex(cell))
                                                          : QVariant());
    QPointer<QWidget> alive(window);
    QMetaObject::invokeMethod(
        window,
        [alive] {
            // the dialog's OK may have told it already
            if (!alive)
                return;
            const QString text = takeRefusedCell(alive);
            if (!text.isEmpty() && alive->isVisible())
                refuseNumberField(nullptr, text, alive);
        },
        Qt::QueuedConnection);
}

bool numberFieldRefusing(const QWidget *field)
{
    return field && field->property(kRefusing).toBool();
}

NumberFieldReading readNumberField(const QAbstractSpinBox *field)
{
    return readNumberField(field, field ? fieldText(field) : QString());
}

namespace {

// Reads text (the prefix and suffix of its field taken off) under the rule; shown is the text the
// messages quote.
NumberFieldReading readUnderRule(QString text, const QString &shown, const NumberRule &rule)
{
    NumberFieldReading r;
    r.typed = shown;
    text = text.trimmed();
    text.replace(QChar(0x2212), QLatin1Char('-'));
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    QString otherUnit;
    stripTypedUnit(&text, rule.unit, &otherUnit);
    const QString &name = rule.name;
    const QString range = rangeText(rule);
    if (!otherUnit.isEmpty()) {
        r.message = noUnit(rule.unit) || rule.unit.isEmpty()
                        ? QStringLiteral("%1: „%2“ – das Feld nimmt eine Zahl ohne Einheit "
                                         "auf.\nZulässig ist %3.")
                              .arg(name, shown, range)
                        : QStringLiteral("%1: „%2“ – das Feld nimmt Werte in %3 auf; %4 wird "
                                         "nicht umgerechnet.\nZulässig ist %5.")
                              .arg(name, shown, rule.unit, otherUnit, range);
        return r;
    }
    int decimals = 0;
    if (!numberSyntax(text, &decimals)) {
        r.message = QStringLiteral("%1: „%2“ ist keine Zahl.\nZulässig ist %3.")
                        .arg(name, shown, range);
        return r;
    }
    // a number too large for a double ("1e400") lies outside every range
    bool ok = false;
    const double v = text.toDouble(&ok);
    const bool tooSmallForADouble = !ok && decimals > rule.decimals;
    if (!tooSmallForADouble &&
        (!ok || !std::isfinite(v) || v < rule.minimum || v > rule.maximum)) {
        r.message = QStringLiteral("%1: %2 liegt außerhalb des zulässigen Bereichs %3.\n"
                                   "Der Wert wird nicht übernommen.")
                        .arg(name, shown, range);
        return r;
    }
    // the decimals as typed: "78856602.95" has two, whatever a double makes of it
    if (decimals > rule.decimals) {
        r.message = rule.decimals == 0
                        ? QStringLiteral("%1: %2 ist keine ganze Zahl.\nZulässig ist %3.")
                              .arg(name, shown, range)
                        : QStringLiteral("%1: %2 hat mehr als %3 Nachkommastelle%4.\nZulässig "
                                         "ist %5.")
                              .arg(name, shown)
                              .arg(rule.decimals)
                              .arg(rule.decimals == 1 ? QString() : QStringLiteral("n"))
                              .arg(range);
        return r;
    }
    r.ok = true;
    r.value = v;
    return r;
}

} // namespace

NumberFieldReading readNumberText(const QString &typed, const NumberRule &rule)
{
    return readUnderRule(typed, typed.trimmed(), rule);
}

NumberFieldReading readNumberField(const QAbstractSpinBox *field, const QString &typed)
{
    NumberFieldReading r;
    FieldFormat format;
    if (!field || !formatOf(field, &format)) {
        r.message = QStringLiteral("Das Feld nimmt keine Zahl auf.");
        return r;
    }
    QString text = typed.trimmed();
    // the text a field shows for its minimum ("1 px (fine)")
    if (!field->specialValueText().isEmpty() && text == field->specialValueText().trimmed()) {
        r.ok = true;
        r.value = format.minimum;
        return r;
    }
    if (!format.prefix.isEmpty() && text.startsWith(format.prefix))
        text = text.mid(format.prefix.size());
    if (!format.suffix.isEmpty() && text.endsWith(format.suffix))
        text.chop(format.suffix.size());
    // The prefix and the suffix are the field's own: the user typed what lies between them
    // ("14 cm" typed over the number of "12 mm" reads "14 cm mm").
    const NumberRule rule{format.minimum, format.maximum, format.decimals, unitOf(field, format),
                          numberFieldName(field)};
    return readUnderRule(text, text.trimmed(), rule);
}

QString numberFieldName(const QAbstractSpinBox *field)
{
    // a column title may break its line ("Stützweite\n[mm]"); the unit in brackets at its end
    // goes to the range
    QString name = field->property("fieldName").toString().simplified();
    if (name.isEmpty())
        for (const QLabel *label : field->window()->findChildren<QLabel *>())
            if (label->buddy() == field) {
                name = plainLabelText(label);
                break;
            }
    if (name.isEmpty()) {
        const GridTitles titles = gridTitles(field);
        if (titles.column) {
            // a field of a table of fields: its row's name and its column's title ("Anfang x")
            const QString title = labelName(plainLabelText(titles.column));
            name = titles.row ? labelName(plainLabelText(titles.row)) + QLatin1Char(' ') + title
                              : title;
        } else if (const QLabel *label = besideLabel(field, -1)) {
            name = plainLabelText(label);
        } else if (auto *box = qobject_cast<const QCheckBox *>(besideWidget(field, -1))) {
            // a field a check box switches on ("Segmenthöhe 1")
            name = box->text();
            name.remove(QLatin1Char('&'));
        } else if (const QLabel *label = rowLabel(field)) {
            name = plainLabelText(label);
        }
    }
    name = labelName(name);
    if (name.isEmpty())
        name = field->accessibleName();
    return name.isEmpty() ? QStringLiteral("Eingabefeld") : QStringLiteral("„%1“").arg(name);
}

bool numberFieldsAccepted(QDialog *dialog)
{
    if (!dialog)
        return true;
    // a cell left with a refused text just before OK was pressed (its message not yet shown)
    const QString refusedCell = takeRefusedCell(dialog);
    if (!refusedCell.isEmpty()) {
        refuseNumberField(nullptr, refusedCell, dialog);
        return false;
    }
    const QList<QAbstractSpinBox *> fields = dialog->findChildren<QAbstractSpinBox *>();
    // a table's cell editor that was closed (hidden, its deletion pending) holds no input
    const auto closedCellEditor = [](const QAbstractSpinBox *f) {
        return f->property(kCellEditor).toBool() && f->isHidden();
    };
    for (QAbstractSpinBox *f : fields) {
        FieldFormat format;
        if (!f->isEnabled() || f->isReadOnly() || closedCellEditor(f) || !formatOf(f, &format))
            continue;
        const NumberFieldReading r = readNumberField(f, fieldText(f));
        markField(f, r);
        if (!r.ok) {
            refuseNumberField(f, r.message);
            return false;
        }
    }
    for (QAbstractSpinBox *f : fields) {
        FieldFormat format;
        if (f->isEnabled() && !f->isReadOnly() && !closedCellEditor(f) && formatOf(f, &format))
            takeReading(f, readNumberField(f, fieldText(f)).value);
    }
    return true;
}

void guardNumberField(QAbstractSpinBox *field)
{
    FieldFormat format;
    if (!field || field->property(kGuarded).toBool() || !formatOf(field, &format))
        return;
    field->setProperty(kGuarded, true);
    // The value changes when the typed text is taken, not with each key: a half-typed or refused
    // text never reaches the value (nor the fields that follow it) bounded to the range.
    field->setKeyboardTracking(false);
    // installed first, the wheel guard sees the wheel after the field's own guard
    guardWheel(field, new WheelGuard(field));
    auto *guard = new FieldGuard(field);
    field->installEventFilter(guard);
    if (QLineEdit *edit = editOf(field)) {
        // Any text can be typed; it is read when the field is left or OK is pressed.
        edit->setValidator(nullptr);
        edit->installEventFilter(guard);
    }
}

void guardCellEditor(QAbstractSpinBox *editor)
{
    if (!editor)
        return;
    editor->setProperty(kCellEditor, true);
    guardNumberField(editor);
}

void guardNumberFields(QDialog *dialog)
{
    if (!dialog || dialog->property(kGuarded).toBool())
        return;
    dialog->setProperty(kGuarded, true);
    for (QAbstractSpinBox *f : dialog->findChildren<QAbstractSpinBox *>())
        guardNumberField(f);
    // the wheel changes no choice of a list box or slider the user is not in either (a scroll
    // bar scrolls: it never takes the focus)
    auto *wheel = new WheelGuard(dialog);
    for (QComboBox *c : dialog->findChildren<QComboBox *>())
        guardWheel(c, wheel);
    for (QAbstractSlider *s : dialog->findChildren<QAbstractSlider *>())
        if (!qobject_cast<QScrollBar *>(s))
            guardWheel(s, wheel);
    for (QDialogButtonBox *box : dialog->findChildren<QDialogButtonBox *>()) {
        const bool byPointer = QObject::disconnect(box, &QDialogButtonBox::accepted, dialog,
                                                   &QDialog::accept);
        const bool byName = QObject::disconnect(box, SIGNAL(accepted()), dialog, SLOT(accept()));
        if (byPointer || byName)
            QObject::connect(box, &QDialogButtonBox::accepted, dialog, [dialog] {
                if (numberFieldsAccepted(dialog))
                    dialog->accept();
            });
    }
}

} // namespace kvt
