// The number fields of the dialogs (spin boxes) take what the user typed or refuse it: they never
// keep a different number that merely looks plausible. Qt's spin boxes drop the keys they do not
// expect ("1e308" becomes 1308, "−40" becomes 40), bound a number to their range, round it to
// their decimals and read "," as a group separator without a word; a guarded dialog instead lets
// any text be typed, reads it when the field is left, on Return, before a step (arrow keys,
// PageUp/PageDown, the wheel, the arrows of the box) and on the dialog's OK, and refuses a text
// that is no number, lies outside the field's range, has more decimals than the field keeps (as
// typed: "12.25" has two) or ends with another unit than the field's, with a German message
// that names the field by its label, its range and its unit. The field then keeps the typed text
// and the dialog stays open; a refused step does not step.
//
// A number is read with a point or a comma as the decimal separator, a "-" or "−" as the sign,
// an exponent ("1e3") and the field's suffix or its own unit typed after it ("3000 mm") allowed.
// The unit of a field: its "unit" property ("-" for a number without unit), its suffix, a unit
// in brackets at the end of its name ("d [mm]"), or the unit label after it in its layout.
#pragma once

#include <QModelIndex>
#include <QString>

class QAbstractSpinBox;
class QDialog;
class QWidget;

namespace kvt {

// The reading of a typed text for a field: ok with the value, or the refusal's message.
struct NumberFieldReading {
    bool ok = false;
    double value = 0.0;
    QString message;
    QString typed;  // the text as the user typed it (see readNumberField)
};

// The rule of a number field that is no spin box (a field drawn on a sheet): its range, the
// decimals it keeps, its unit ("-" for a number without unit) and its name as the messages give
// it („Windlasten“).
struct NumberRule {
    double minimum = 0.0, maximum = 0.0;
    int decimals = 0;
    QString unit;
    QString name;
};

// Reads a typed text under the rule: as readNumberField does for a spin box.
NumberFieldReading readNumberText(const QString &typed, const NumberRule &rule);

// Reads text as the value of the field (a QSpinBox or a QDoubleSpinBox); without text, the
// text the field shows now. The prefix and suffix the field shows are no part of the text the
// messages quote, nor of the text a refused field keeps ("14 cm" typed over the number of "12 mm"
// is refused as „14 cm“ and the field shows "14 cm", not "14 cm mm").
NumberFieldReading readNumberField(const QAbstractSpinBox *field, const QString &text);
NumberFieldReading readNumberField(const QAbstractSpinBox *field);
// The refusal: the message in a box over the field's window (over parent without a field),
// then the focus back to the field when it still exists.
void refuseNumberField(QAbstractSpinBox *field, const QString &message, QWidget *parent = nullptr);

// The name the messages give the field: its "fieldName" property, else the label beside it in
// its layout (or the label whose buddy it is), on one line without a closing ":" or "=".
QString numberFieldName(const QAbstractSpinBox *field);

// The refusal of a text in a table cell whose editor the table has closed: the message is shown
// over window once the editor is gone, or by the guarded OK of the dialog when that comes first
// (the dialog then stays open). A cell whose row was deleted meanwhile (the click that left the
// cell deleted its row) gives no message: its text is gone with it.
void refuseClosedCell(QWidget *window, const QString &message,
                      const QModelIndex &cell = QModelIndex());

// True while the refusal's message of the field is shown (its focus went to the message box).
bool numberFieldRefusing(const QWidget *field);

// Guards one field: any text can be typed, and the value changes only when a text is taken (no
// keyboard tracking); leaving the field sets a number it takes as its value and keeps a refused
// text as typed, marked red with the message as tool tip; Return or a step in it shows the
// refusal at once; Ctrl+A selects the number without prefix, suffix or unit.
void guardNumberField(QAbstractSpinBox *field);
// Guards the editor of a table cell: as a field, and once the table has closed it (hidden) the
// dialog's OK no longer reads it.
void guardCellEditor(QAbstractSpinBox *editor);

// Guards every number field of the dialog (once; later calls do nothing): any text can be typed,
// and the OK of the dialog's button boxes runs the dialog's accept only when every enabled field
// takes its text.
void guardNumberFields(QDialog *dialog);

// The check the guarded OK makes: true when every enabled field of the dialog takes its text
// (the values are then set); else the message of the first refused field is shown, that field
// gets the focus and false is returned.
bool numberFieldsAccepted(QDialog *dialog);

} // namespace kvt
