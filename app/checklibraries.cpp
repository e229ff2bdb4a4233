/*
 * Takes the set-up values for action and check editing and passes them on to the editors' own
 * receivers. Each setter follows the same path: it keeps the values in globals of this unit, adds
 * a readable line to the shared call list and then forwards them. Array sizes are limited for the
 * copies kept here, while the log and the forwarded call may carry the caller's raw numbers.
 */
#include "app/checklibraries.h"

#include "nachweise/nchwedit.h"
#include "orvoextr/einwirkung/einwtree.h"
#include "orvoextr/einwirkung/lastschema.h"

#include <algorithm>

EinwirkungEditOptions einwirkungEditOptions;
NachweisEditOptions nachweisEditOptions;

namespace {

int einwirkungSwitches[9] = {};
int einwirkungSelectedSwitch = 0;
int einwirkungTypeFlags[2] = {0, 0};
int einwirkungMode = 0;

// Writes an array as {1,2,3}; a null pointer or a count of zero or less gives {}.
QString ints(const int *values, int count)
{
    QStringList parts;
    for (int i = 0; values && i < count; ++i)
        parts << QString::number(values[i]);
    return QLatin1Char('{') + parts.join(QLatin1Char(',')) + QLatin1Char('}');
}

} // namespace

QStringList &checkLibraryCalls()
{
    // The list is handed out by modifiable reference, so the setters append to it directly and a
    // caller can clear it.
    static QStringList calls;
    return calls;
}

void Set_Einwirkung_Edit_Flags(int flags)
{
    einwirkungEditOptions.flags = flags;
    checkLibraryCalls() << QStringLiteral("Set_Einwirkung_Edit_Flags(%1)").arg(flags);
    Set_Einw_Edit_Flags(flags);
}

void Set_Einwirkung_Edit_Selection(int first, int second)
{
    einwirkungEditOptions.selection[0] = first;
    einwirkungEditOptions.selection[1] = second;
    checkLibraryCalls() << QStringLiteral("Set_Einwirkung_Edit_Selection(%1,%2)").arg(first).arg(second);
    Set_Einw_Edit_View(first, second);
}

void Set_Einwirkung_Edit_Tables(const int *table1, int count1, const int *table2, int count2)
{
    EinwirkungEditOptions &o = einwirkungEditOptions;
    // The kept tables have room for three entries, so a count of 5 keeps the first three. Slots
    // beyond the count hold whatever an earlier call left. The log and the forwarded call use the
    // full count, so the caller's arrays must really be that long.
    o.count1 = std::clamp(count1, 0, 3);
    o.count2 = std::clamp(count2, 0, 3);
    std::copy(table1, table1 + o.count1, o.table1);
    std::copy(table2, table2 + o.count2, o.table2);
    checkLibraryCalls() << QStringLiteral("Set_Einwirkung_Edit_Tables(%1,%2,%3,%4)")
                               .arg(ints(table1, count1))
                               .arg(count1)
                               .arg(ints(table2, count2))
                               .arg(count2);
    // the first table holds the folder types, the second the load-case kinds
    Set_Einw_Edit_Tables(table1, count1, table2, count2);
}

int Set_Einwirkung_Switches(const int *list, int selector, int count)
{
    const int n = std::clamp(count, 0, 9);
    // A null list stores zeros; switches from n on keep their values from an earlier call.
    for (int i = 0; i < n; ++i)
        einwirkungSwitches[i] = list ? list[i] : 0;
    // The index is held within the stored switches: with 4 switches, selector 7 becomes 3. The
    // inner max keeps the upper bound at 0 when there are none, because std::clamp needs bounds in
    // order.
    einwirkungSelectedSwitch = std::clamp(selector, 0, std::max(n - 1, 0));
    checkLibraryCalls() << QStringLiteral("Set_Einwirkung_Switches(%1,%2,%3)")
                               .arg(ints(list, n))
                               .arg(selector)
                               .arg(count);
    // The load-structuring assistant offers the templates switched on here.
    Set_Lastschema_Flags(list, selector, n);
    return einwirkungSelectedSwitch;
}

void Set_Einwirkung_Type_Flags(int type, int flags)
{
    einwirkungTypeFlags[0] = type;
    einwirkungTypeFlags[1] = flags;
    checkLibraryCalls() << QStringLiteral("Set_Einwirkung_Type_Flags(%1,%2)").arg(type).arg(flags);
    Set_Einw_Norm(type, flags);
}

int Set_Einwirkung_Mode(int value)
{
    einwirkungMode = value;
    checkLibraryCalls() << QStringLiteral("Set_Einwirkung_Mode(%1)").arg(value);
    // The result is the editor's answer, not the mode stored above.
    return Set_Einw_KLED_Option(value);
}

void Set_Nachweis_Edit_Options(int optionWord, int blockValue, const char *defFile, int flags)
{
    nachweisEditOptions.optionWord = optionWord;
    nachweisEditOptions.blockValue = blockValue;
    // A null file name is kept as an empty string, but the call below passes the original pointer
    // on, null included.
    nachweisEditOptions.defFile = QString::fromLatin1(defFile ? defFile : "");
    nachweisEditOptions.flags = flags;
    checkLibraryCalls() << QStringLiteral("Set_Nachweis_Edit_Options(%1,%2,%3,%4)")
                               .arg(optionWord)
                               .arg(blockValue)
                               .arg(nachweisEditOptions.defFile)
                               .arg(flags);
    // annex value, the check module's option word, definitions file, check editing option word
    Set_Nchw_Edit_Options(optionWord, blockValue, defFile, flags);
}

