// The main window's splitter and its handles (see orvosplitter.h).
#include "app/orvosplitter.h"

#include <QGuiApplication>

ORVOSplitter::ORVOSplitter(Qt::Orientation orientation, const QCursor &cursor, QWidget *parent)
    : QSplitter(nullptr), m_orientation(orientation), m_cursor(cursor)
{
    setParent(parent);
    setOrientation(orientation);
}

ORVOSplitter::~ORVOSplitter() = default;

QSplitterHandle *ORVOSplitter::createHandle()
{
    auto *handle = new ORVOSplitterHandle(m_orientation, m_cursor, this);
    handle->setCursor(m_cursor);
    return handle;
}

ORVOSplitterHandle::ORVOSplitterHandle(Qt::Orientation orientation, const QCursor &cursor,
                                       QSplitter *parent)
    : QSplitterHandle(orientation, parent), m_cursor(cursor)
{
    setCursor(m_cursor);
}

ORVOSplitterHandle::~ORVOSplitterHandle() = default;

void ORVOSplitterHandle::enterEvent(QEvent *)
{
    // The handle's own cursor does the work; nothing else happens on entering.
}

void ORVOSplitterHandle::leaveEvent(QEvent *)
{
    QGuiApplication::restoreOverrideCursor();
}
