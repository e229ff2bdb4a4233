// The splitter between the panes of the main window (trees, editor view, result views and
// tables). Its handles show the cursor chosen when the splitter was built, and leaving a handle
// removes the application's topmost override cursor, so a cursor that a drag or a wait set
// does not stick once the pointer is elsewhere.
#pragma once

#include <QCursor>
#include <QSplitter>
#include <QSplitterHandle>

class ORVOSplitter : public QSplitter
{
    Q_OBJECT
public:
    ORVOSplitter(Qt::Orientation orientation, const QCursor &cursor, QWidget *parent = nullptr);
    ~ORVOSplitter() override;

protected:
    // Every handle gets the orientation and cursor given at construction; a later
    // setOrientation does not change the orientation of the handles made afterwards.
    QSplitterHandle *createHandle() override;

private:
    Qt::Orientation m_orientation;
    QCursor m_cursor;
};

class ORVOSplitterHandle : public QSplitterHandle
{
    Q_OBJECT
public:
    ORVOSplitterHandle(Qt::Orientation orientation, const QCursor &cursor, QSplitter *parent);
    ~ORVOSplitterHandle() override;

protected:
    void enterEvent(QEvent *event) override;
    // Pops the application's topmost override cursor (nothing when there is none).
    void leaveEvent(QEvent *event) override;

private:
    QCursor m_cursor;
};
