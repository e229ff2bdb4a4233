// Scripted work on offscreen property sheets, for the test binaries that link the sheet
// platform: a command run while the waits of its sheets are worked step by step, and a click on
// a control of the current sheet.
#pragma once

#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxinput.h"
#include "platform/orvowin/px/pxwindow.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <functional>
#include <vector>

// Runs a modal dialog (or a command that opens sheets): each step runs at one wait and posts the
// input of the next event; after the last step every wait gets Esc, so a sheet the script did
// not expect ends instead of hanging.
inline void runDialog(const std::vector<std::function<void()>> &steps,
                      const std::function<void()> &dialog)
{
    size_t step = 0;
    KVTSetIdleScript([&] {
        if (step < steps.size())
            steps[step++]();
        else
            KVTPostKey(27);
    });
    dialog();
    KVTSetIdleScript({});
}

// A click into the middle of a control of the current sheet.
inline void clickControl(int handle)
{
    QWidget *w = Prop_Sheet_Control_Widget(handle);
    ASSERT_NE(w, nullptr);
    const QPoint c = Prop_Sheet_Window()->screenRect().topLeft() +
                     w->mapTo(w->window(), w->rect().center());
    KVTPostMouse(KVT_LEFT_DOWN, c.x(), c.y());
    KVTPostMouse(KVT_LEFT_UP, c.x(), c.y());
}
