// The numeric input field of the dialogs. The program runs under the German locale, whose
// decimal separator is a comma; this box nevertheless always shows a point, accepts a point or
// a comma when the user types, and lets the user type nothing but a plain decimal number: an
// optional minus, digits, one separator and at most nine further digits. The Designer forms
// create it by its class name in place of a QDoubleSpinBox; decimals, range, step and
// alignment are set through the base class.
#pragma once

#include <QDoubleSpinBox>

class ORVOSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit ORVOSpinBox(QWidget *parent = nullptr);

    // Always Acceptable: the line edit's own validator has already refused what cannot be
    // read, and the base class bounds the value to the range when it takes it over.
    QValidator::State validate(QString &input, int &pos) const override;
    // Reads a point or a comma as the decimal separator; text that is no number gives 0.
    double valueFromText(const QString &text) const override;
    // The base class's text with the decimal point of the default locale (and of the box's own
    // locale, when it differs) replaced by ".".
    QString textFromValue(double value) const override;

private:
    QString decimalSeparator;
};
