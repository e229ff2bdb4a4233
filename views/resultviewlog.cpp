/*
 * Counts logged calls by prefix; the added parenthesis keeps "zoom" from matching "zoomIn()".
 */
#include "views/resultviewlog.h"

int ResultViewLog::count(const QString &name) const
{
    const QString head = name + QLatin1Char('(');
    int n = 0;
    for (const QString &c : calls)
        if (c.startsWith(head))
            ++n;
    return n;
}
