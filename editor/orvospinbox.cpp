// The decimal spin box (see orvospinbox.h).
#include "editor/orvospinbox.h"

#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <cmath>

ORVOSpinBox::ORVOSpinBox(QWidget *parent)
    : QDoubleSpinBox(parent), decimalSeparator(QStringLiteral(","))
{
    // An optional minus, digits, at most one separator, at most nine decimals, then the suffix
    // (a new box has none; it is matched literally).
    QString pattern = QStringLiteral("-?[0-9]*[.");
    if (decimalSeparator != QLatin1String("."))
        pattern += decimalSeparator;
    pattern += QStringLiteral("]?[0-9]{0,9}") + QRegularExpression::escape(suffix());
    // The spin box owns the validator; it replaces the one the base class gave the line edit.
    auto *validator = new QRegularExpressionValidator(QRegularExpression(pattern), this);
    lineEdit()->setValidator(validator);
    setAlignment(Qt::AlignRight);
}

QValidator::State ORVOSpinBox::validate(QString &, int &) const
{
    return QValidator::Acceptable;
}

double ORVOSpinBox::valueFromText(const QString &text) const
{
    QString number = text;
    number.replace(QRegularExpression(QStringLiteral(",")), QStringLiteral("."));
    if (!suffix().isEmpty())
        number.remove(suffix(), Qt::CaseSensitive);
    // QString::toDouble reads the "C" syntax whatever the locale; no number gives 0.
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

QString ORVOSpinBox::textFromValue(double value) const
{
    QString text = QDoubleSpinBox::textFromValue(value);
    // The base class wrote the box's own locale; under the program both are German. Without
    // group separators (the base class drops them) the only comma left is the decimal one.
    text.replace(QLocale().decimalPoint(), QLatin1Char('.'));
    text.replace(locale().decimalPoint(), QLatin1Char('.'));
    return text;
}
