// The QObject side of the element item pattern.
#include "editor/elementitem.h"

#include "model/kolptreeitem.h"

#include <QAction>

QString htmlUnescaped(const QString &text)
{
    QString plain = text;
    plain.replace(QLatin1String("&lt;"), QLatin1String("<"));
    plain.replace(QLatin1String("&gt;"), QLatin1String(">"));
    plain.replace(QLatin1String("&quot;"), QLatin1String("\""));
    // Last, so that an escaped entity such as "&amp;lt;" comes back as "&lt;".
    plain.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return plain;
}

void ElementItemBase::setName(const QString &text)
{
    name = text;
    graphicsItem()->setToolTip(text);
    emit NameChanged(name);
}

void ElementItemBase::setFemRand(int v)
{
    announceGeometryChange();
    m_femRand = v;
}

void ElementItemBase::setCollisionRand(int v)
{
    announceGeometryChange();
    m_collisionRand = v;
}

void ElementItemBase::setShapeMode(int v)
{
    announceGeometryChange();
    m_shapeMode = v;
}

void *ElementItemBase::dataRecord() const
{
    if (!treeItem)
        return nullptr;
    const QVariant v = treeItem->data(RecordRole);
    if (v.userType() == QMetaType::VoidStar)
        return v.value<void *>();
    if (v.canConvert<void *>())
        return v.value<void *>();
    return nullptr;
}

void ElementItemBase::tagMenuActions()
{
    const QVariant index = QVariant::fromValue(treeItem ? treeItem->index() : QModelIndex());
    for (QAction *a : {deleteAction, editAction, toFrontAction, toBackAction, moveRotateAction})
        if (a)
            a->setData(index);
}
