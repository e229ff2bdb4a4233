// The main-window splitter: cursors of its handles and the override cursor on leaving a handle.
#include "app/orvosplitter.h"
#include "testdata/support/keptpictures.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Tests a splitter that takes its orientation and cursor at construction and passes both on to the
// handles it makes, and how a handle treats the application's override cursors. Those cursors form
// one stack shared by the whole process, so the helper can count them only by popping until none
// is left. Each call therefore also empties the stack: a second call in a row returns 0, and the
// cursor test uses it both to clear leftovers and to measure what remains.
int overrideDepth()
{
    int depth = 0;
    while (QGuiApplication::overrideCursor()) {
        QGuiApplication::restoreOverrideCursor();
        ++depth;
    }
    return depth;
}

} // namespace

TEST(ORVOSplitter, EveryHandleShowsTheSplittersCursor)
{
    struct Case {
        Qt::Orientation orientation;
        Qt::CursorShape shape;
    };
    for (const Case &c : {Case{Qt::Horizontal, Qt::SplitHCursor}, Case{Qt::Vertical, Qt::SplitVCursor}}) {
        QWidget parent;
        // The parent on the stack owns the splitter and, through it, the labels, so each round
        // frees its own widgets.
        auto *splitter = new ORVOSplitter(c.orientation, QCursor(c.shape), &parent);
        EXPECT_EQ(splitter->parentWidget(), &parent);
        EXPECT_EQ(splitter->orientation(), c.orientation);
        for (int i = 0; i < 3; ++i)
            splitter->addWidget(new QLabel(QString::number(i)));
        // Inserting between existing widgets makes a handle by another route than appending; 3 + 1
        // widgets give the four handles checked below.
        splitter->insertWidget(1, new QLabel("neu"));
        ASSERT_EQ(splitter->count(), 4);
        for (int i = 0; i < splitter->count(); ++i) {
            QSplitterHandle *handle = splitter->handle(i);
            ASSERT_TRUE(qobject_cast<ORVOSplitterHandle *>(handle)) << i;
            EXPECT_EQ(handle->cursor().shape(), c.shape) << i;
            EXPECT_EQ(handle->orientation(), c.orientation);
        }
    }
}

TEST(ORVOSplitter, HandlesKeepTheOrientationGivenAtConstruction)
{
    ORVOSplitter splitter(Qt::Horizontal, QCursor(Qt::SplitHCursor));
    splitter.setOrientation(Qt::Vertical);
    splitter.addWidget(new QLabel("a"));
    splitter.addWidget(new QLabel("b"));
    // The handle made after the change is built for the stored orientation.
    EXPECT_EQ(splitter.handle(1)->orientation(), Qt::Horizontal);
    EXPECT_EQ(splitter.handle(1)->cursor().shape(), Qt::SplitHCursor);
}

TEST(ORVOSplitter, LeavingAHandlePopsOneOverrideCursor)
{
    ORVOSplitter splitter(Qt::Vertical, QCursor(Qt::SplitVCursor));
    splitter.addWidget(new QLabel("a"));
    splitter.addWidget(new QLabel("b"));
    QSplitterHandle *handle = splitter.handle(1);

    // Called for its side effect: a leftover override cursor would falsify the depth counted
    // below.
    overrideDepth();
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(handle, &enter);
    ASSERT_TRUE(QGuiApplication::overrideCursor());
    // Entering must neither push nor pop: the cursor set last is still on top.
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(handle, &leave);
    ASSERT_TRUE(QGuiApplication::overrideCursor());
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Two pushed, one popped by the leave event, one left; counting it empties the stack for the
    // next step.
    EXPECT_EQ(overrideDepth(), 1);

    // Without an override cursor leaving changes nothing.
    QApplication::sendEvent(handle, &leave);
    EXPECT_FALSE(QGuiApplication::overrideCursor());
    EXPECT_EQ(handle->cursor().shape(), Qt::SplitVCursor);
}

TEST(ORVOSplitter, Picture)
{
    QWidget window;
    window.resize(360, 200);
    auto *h = new ORVOSplitter(Qt::Horizontal, QCursor(Qt::SplitHCursor), &window);
    auto *v = new ORVOSplitter(Qt::Vertical, QCursor(Qt::SplitVCursor));
    v->addWidget(new QLabel("Systembaum"));
    v->addWidget(new QLabel("Lastfallbaum"));
    h->addWidget(v);
    h->addWidget(new QLabel("Editor"));
    // The window has no layout, so the outer splitter is sized by hand to fill it.
    h->setGeometry(0, 0, 360, 200);
    window.show();
    EXPECT_TRUE(keepPicture(window.grab(), "orvosplitter.png"));
}
