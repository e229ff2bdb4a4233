// The refusals of every number field of a form: each names the field by its label (in „…“, on
// one line, never the stand-in "Eingabefeld") and ends its range with a unit of the program's
// fields or says that the number has none.
#pragma once

#include "platform/orvowin/numberfields.h"

#include <QAbstractSpinBox>
#include <QRegularExpression>
#include <QSet>
#include <QWidget>

#include <gtest/gtest.h>

// The units the program's number fields are given in.
inline const QSet<QString> &numberFieldUnits()
{
    static const QSet<QString> units = {
        "mm",    "cm",   "m",     "°",     "%",     "kN",   "kNm",   "kN/m",  "kNm/m", "kN/m²",
        "kN/m³", "N/mm", "N/mm²", "N/mm³", "mm/min", "min", "Minuten", "kN/mm", "kNm/rad", "Jahre", "px",
        "pt",    "kg/m³", "MN/m", "MN/m²", "MN/m³", "kN/m/m", "kNm/m/rad", "kNm/rad/m", "N"};
    return units;
}

// Checks the refusal of each enabled or disabled number field of form for a text that is no
// number and one out of range; returns the number of fields checked.
inline int expectNumberFieldMessagesNamed(QWidget &form, const char *what)
{
    static const QRegularExpression named(QStringLiteral("^„([^“\\n]+)“: "));
    static const QRegularExpression range(
        QStringLiteral("bis -?[0-9]+(?:\\.[0-9]+)? (\\(ohne Einheit\\)|[^ .\\n]+(?: [^ .\\n]+)?)\\.$"));
    int checked = 0;
    for (QAbstractSpinBox *field : form.findChildren<QAbstractSpinBox *>()) {
        if (field->isReadOnly())
            continue;
        ++checked;
        SCOPED_TRACE(std::string(what) + " " + field->objectName().toStdString());
        for (const QString &typed : {QStringLiteral("abc"), QStringLiteral("1e308")}) {
            const kvt::NumberFieldReading r = kvt::readNumberField(field, typed);
            EXPECT_FALSE(r.ok) << typed.toStdString();
            const QStringList lines = r.message.split(QLatin1Char('\n'));
            const QRegularExpressionMatch name = named.match(r.message);
            EXPECT_TRUE(name.hasMatch()) << r.message.toStdString();
            // the sentence with the range is the message's last (out of range) or its second
            const QString rangeLine =
                typed == QLatin1String("abc") ? lines.value(1) : lines.value(0);
            const QRegularExpressionMatch unit = range.match(rangeLine);
            EXPECT_TRUE(unit.hasMatch()) << r.message.toStdString();
            if (unit.hasMatch() && unit.captured(1) != QLatin1String("(ohne Einheit)")) {
                EXPECT_TRUE(numberFieldUnits().contains(unit.captured(1)))
                    << unit.captured(1).toStdString() << " in " << r.message.toStdString();
            }
        }
    }
    return checked;
}
