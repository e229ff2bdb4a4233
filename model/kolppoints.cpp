// Points of the project: the detail point's constructor and the check level read back from its
// name.
#include "model/kolppoints.h"

#include "model/kolpbase.h"

#if __has_include("model/codenames.h")
#include "model/codenames.h"
#define KOLP_HAVE_CODENAMES 1
#endif

DetailPunkt::DetailPunkt(KOLP_TreeItem *treeItem_, const QString &name_, int kind_, int level_,
                         double x_, double y_, double s_)
    : name(name_), kind(kind_), level(level_), id(0), x(x_), y(y_), s(s_), treeItem(treeItem_)
{
    id = nextElementId();
}

#ifndef KOLP_HAVE_CODENAMES
// The level names as the code-name functions give them; used until those are part of the
// build (the same texts, compared the same way).
static QString checkLevelName(int level)
{
    static const char *const names[] = {"minimal", "standard", "maximal"};
    return level >= 0 && level <= 2 ? QString::fromLatin1(names[level]) : QStringLiteral("---");
}
#endif

int checkLevelFromText(const QString &text)
{
    for (int level = 0; level <= 2; ++level) {
        if (QString(checkLevelName(level)) == text)
            return level;
    }
    return -1;
}
