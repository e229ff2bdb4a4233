// Guarded number fields of the dialogs (see numberfields.h).
#include "platform/orvowin/numberfields.h"

#include "platform/orvowin/script.h"

#include <QAbstractSpinBox>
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
#include <QPointer>
#include <QSpinBox>
#include <QTextDocument>

#include <cmath>

namespace kvt {

namespace {

const char *const kGuarded = "kvtNumberFieldsGuarded";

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

// The label beside the field in its layout: step -1 before it (its name), +1 after it (its unit).
const QLabel *besideLabel(const QAbstractSpinBox *field, int step)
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
            const int c = step < 0 ? column - 1 : column + columns;
            if (QLayoutItem *item = c >= 0 ? grid->itemAtPosition(row, c) : nullptr)
                beside = item->widget();
        } else if (auto *form = qobject_cast<QFormLayout *>(layout); form && step < 0) {
            beside = form->labelForField(const_cast<QAbstractSpinBox *>(field));
        } else if (QLayoutItem *item = layout->itemAt(index + step)) {
            beside = item->widget();
        }
        return qobject_cast<const QLabel *>(beside);
    }
    return nullptr;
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

QString unitOf(const QAbstractSpinBox *field, const FieldFormat &format)
{
    if (!format.suffix.trimmed().isEmpty())
        return format.suffix.trimmed();
    if (const QLabel *label = besideLabel(field, +1)) {
        const QString text = plainLabelText(label);
        // a unit is short and has no blank ("mm", "kN/m²", "[kN/m]")
        if (!text.isEmpty() && text.size() <= 12 && !text.contains(QLatin1Char(' ')))
            return text;
    }
    return QString();
}

QString rangeText(const QAbstractSpinBox *field, const FieldFormat &format)
{
    const QString unit = unitOf(field, format);
    QString text = QStringLiteral("%1 bis %2")
                       .arg(QString::number(format.minimum, 'f', format.decimals),
                            QString::number(format.maximum, 'f', format.decimals));
    if (!unit.isEmpty())
        text += QLatin1Char(' ') + unit;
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

// Leaving a field or Return in it: a number the field takes is set as its value; a refused text
// stays as typed (Qt would put the old value back) and is marked; Return tells why at once.
class FieldGuard : public QObject
{
public:
    FieldGuard(QAbstractSpinBox *field) : QObject(field), watched(field) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A field being destroyed still gets its last focus-out as a plain QWidget: the cast
        // finds no spin box then, and the guard stays out of it.
        QAbstractSpinBox *field = qobject_cast<QAbstractSpinBox *>(watched.data());
        const bool leave = event->type() == QEvent::FocusOut;
        bool enter = false;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        }
        if ((!leave && !enter) || busy || !field || field->isReadOnly())
            return false;
        busy = true;
        const NumberFieldReading r = readNumberField(field, fieldText(field));
        markField(field, r);
        if (r.ok)
            takeReading(field, r.value);
        else if (enter)
            refuseNumberField(field, r.message);
        busy = false;
        return !r.ok;
    }

private:
    QPointer<QObject> watched;
    bool busy = false;
};

} // namespace

void refuseNumberField(QAbstractSpinBox *field, const QString &message)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Eingabe nicht übernommen"), message,
                    QMessageBox::Ok, field ? field->window() : nullptr);
    execModal(&box, QMessageBox::Ok, "Eingabe nicht übernommen");
    if (field) {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    }
}

NumberFieldReading readNumberField(const QAbstractSpinBox *field)
{
    return readNumberField(field, field ? fieldText(field) : QString());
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
    text = text.trimmed();
    text.replace(QChar(0x2212), QLatin1Char('-'));
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const QString name = numberFieldName(field);
    const QString range = rangeText(field, format);
    const QString shown = typed.trimmed();
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v) || text.contains(QLatin1Char(' '))) {
        r.message = QStringLiteral("%1: „%2“ ist keine Zahl.\nZulässig ist %3.")
                        .arg(name, shown, range);
        return r;
    }
    if (v < format.minimum || v > format.maximum) {
        r.message = QStringLiteral("%1: %2 liegt außerhalb des zulässigen Bereichs %3.\n"
                                   "Der Wert wird nicht übernommen.")
                        .arg(name, shown, range);
        return r;
    }
    const double scale = std::pow(10.0, format.decimals);
    const double kept = std::round(v * scale) / scale;
    if (std::fabs(kept - v) > 1e-9 * std::max(1.0, std::fabs(v))) {
        r.message = format.decimals == 0
                        ? QStringLiteral("%1: %2 ist keine ganze Zahl.\nZulässig ist %3.")
                              .arg(name, shown, range)
                        : QStringLiteral("%1: %2 hat mehr als %3 Nachkommastelle%4.\nZulässig "
                                         "ist %5.")
                              .arg(name, shown)
                              .arg(format.decimals)
                              .arg(format.decimals == 1 ? QString() : QStringLiteral("n"))
                              .arg(range);
        return r;
    }
    r.ok = true;
    r.value = kept;
    return r;
}

QString numberFieldName(const QAbstractSpinBox *field)
{
    QString name = field->property("fieldName").toString();
    if (name.isEmpty())
        for (const QLabel *label : field->window()->findChildren<QLabel *>())
            if (label->buddy() == field) {
                name = plainLabelText(label);
                break;
            }
    if (name.isEmpty())
        if (const QLabel *label = besideLabel(field, -1))
            name = plainLabelText(label);
    // a note in brackets after the name is left out ("Wichte (die resultierende ...)")
    const int bracket = name.indexOf(QLatin1Char('('));
    if (bracket > 0)
        name = name.left(bracket).trimmed();
    while (name.endsWith(QLatin1Char(':')) || name.endsWith(QLatin1Char('=')))
        name = name.left(name.size() - 1).trimmed();
    if (name.isEmpty())
        name = field->accessibleName();
    return name.isEmpty() ? QStringLiteral("Eingabefeld") : QStringLiteral("„%1“").arg(name);
}

bool numberFieldsAccepted(QDialog *dialog)
{
    if (!dialog)
        return true;
    const QList<QAbstractSpinBox *> fields = dialog->findChildren<QAbstractSpinBox *>();
    for (QAbstractSpinBox *f : fields) {
        FieldFormat format;
        if (!f->isEnabled() || f->isReadOnly() || !formatOf(f, &format))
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
        if (f->isEnabled() && !f->isReadOnly() && formatOf(f, &format))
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
    auto *guard = new FieldGuard(field);
    field->installEventFilter(guard);
    if (QLineEdit *edit = editOf(field)) {
        // Any text can be typed; it is read when the field is left or OK is pressed.
        edit->setValidator(nullptr);
        edit->installEventFilter(guard);
    }
}

void guardNumberFields(QDialog *dialog)
{
    if (!dialog || dialog->property(kGuarded).toBool())
        return;
    dialog->setProperty(kGuarded, true);
    for (QAbstractSpinBox *f : dialog->findChildren<QAbstractSpinBox *>())
        guardNumberField(f);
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
