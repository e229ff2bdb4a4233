// The entry of a two-level tree widget (groups holding entries) by the data of its column 0 under
// Qt::UserRole, as the joint dialog's fastener tree lists the fasteners by their code.
#pragma once

#include <QTreeWidget>

// Null when no entry carries the data.
inline QTreeWidgetItem *treeItemWithData(QTreeWidget *tree, int data)
{
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem *group = tree->topLevelItem(g);
        for (int i = 0; i < group->childCount(); ++i)
            if (group->child(i)->data(0, Qt::UserRole).toInt() == data)
                return group->child(i);
    }
    return nullptr;
}
