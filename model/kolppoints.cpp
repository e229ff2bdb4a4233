// Points of the project: the detail point's constructor and the check level read back from its
// name.
#include "model/kolppoints.h"

#include "model/kolpbase.h"

#include "model/codenames.h"

DetailPunkt::DetailPunkt(KOLP_TreeItem *treeItem_, const QString &name_, int kind_, int level_,
                         double x_, double y_, double s_)
    : name(name_), kind(kind_), level(level_), id(0), x(x_), y(y_), s(s_), treeItem(treeItem_)
{
    id = nextTransientElementId();
}


int checkLevelFromText(const QString &text)
{
    for (int level = 0; level <= 2; ++level) {
        if (QString(checkLevelName(level)) == text)
            return level;
    }
    return -1;
}
