// Editing a number cell of a table as the user does: open its editor, type, end with Return,
// Enter, Tab, Escape or a click on another cell; and the check of every gesture after a refused
// and after a taken text (at most one message, the editor open with the typed text or closed
// with the old value or the number typed).
#pragma once

#include "editor/orvospinbox.h"
#include "platform/orvowin/script.h"
#include "testdata/support/keptmessages.h"
#include "testdata/support/typedtext.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace celledit {

enum Gesture { Return, Enter, Tab, Escape, ClickElsewhere };

inline const char *gestureName(Gesture g)
{
    static const char *const names[] = {"Return", "Enter", "Tab", "Escape", "click elsewhere"};
    return names[g];
}

// What came of one edit.
struct Outcome {
    int messages = 0;
    QString message;
    bool editorOpen = false;
    QString editorText;
    double cell = 0.0;
};

// Brings the table to the front of the stacked pages (tabs) that hold it.
inline void showTable(QTableWidget *table)
{
    for (QWidget *w = table; w && w->parentWidget(); w = w->parentWidget())
        if (auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget()))
            stack->setCurrentWidget(w);
}

// Opens the editor of the cell (row, column) of the shown table, types text and ends with the
// gesture; "elsewhere" is the cell (row, other) clicked with the mouse.
inline Outcome edit(QTableWidget *table, int row, int column, int other, const QString &text,
             Gesture gesture)
{
    Outcome o;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QModelIndex index = table->model()->index(row, column);
    table->setCurrentIndex(index);
    if (!table->indexWidget(index))
        table->edit(index);
    auto *box = qobject_cast<ORVOSpinBox *>(table->indexWidget(index));
    EXPECT_TRUE(box);
    if (!box)
        return o;
    box->setFocus();
    typeIntoNumberField(box, text);
    const int queued = 3;
    for (int i = 0; i < queued; ++i)
        kvt::scriptAction([&o](QWidget *w) {
            if (auto *m = qobject_cast<QMessageBox *>(w))
                o.message = m->text();
            // while a box waits for the user its loop deletes what the table closed meanwhile
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return int(QMessageBox::Ok);
        });
    switch (gesture) {
    case Return: QTest::keyClick(box, Qt::Key_Return); break;
    case Enter: QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier); break;
    case Tab: QTest::keyClick(box, Qt::Key_Tab); break;
    case Escape: QTest::keyClick(box, Qt::Key_Escape); break;
    case ClickElsewhere: {
        const QRect cell = table->visualRect(table->model()->index(row, other));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        break;
    }
    }
    // the queued commit of Return, a message posted once the editor is closed, the deletion
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    o.messages = queued - KVTScriptPending();
    KVTScriptClear();
    if (auto *open = qobject_cast<ORVOSpinBox *>(table->indexWidget(index))) {
        o.editorOpen = true;
        o.editorText = open->findChild<QLineEdit *>()->text();
    }
    o.cell = index.data(Qt::EditRole).toDouble();
    return o;
}

// Opens the editor of the cell (row, column) and types text into it; the editor (null when the
// cell opened none).
inline ORVOSpinBox *openAndType(QTableWidget *table, int row, int column, const QString &text)
{
    const QModelIndex index = table->model()->index(row, column);
    table->setCurrentIndex(index);
    table->edit(index);
    auto *box = qobject_cast<ORVOSpinBox *>(table->indexWidget(index));
    if (box) {
        box->setFocus();
        typeIntoNumberField(box, text);
    }
    return box;
}

// Answers the next count message boxes with OK and keeps their texts in shown.
using ::keepMessages;

// Every gesture after a refused and after a taken text in the cell (row, column), whose value
// before is old; other is a column to click.
inline void expectEveryGesture(QWidget &window, QTableWidget *table, int row, int column, int other,
                        const QString &refused, const QString &taken, double takenValue)
{
    showTable(table);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (Gesture g : {Return, Enter, Tab, Escape, ClickElsewhere}) {
        SCOPED_TRACE(gestureName(g));
        const double old = table->model()->index(row, column).data(Qt::EditRole).toDouble();
        // refused: Return, Enter and Tab keep the editor open with the text; Escape and a click
        // elsewhere close it and the cell keeps its value; a message except after Escape
        Outcome o = edit(table, row, column, other, refused, g);
        EXPECT_EQ(o.messages, g == Escape ? 0 : 1) << o.message.toStdString();
        if (g != Escape) {
            EXPECT_FALSE(o.message.contains(QLatin1Char('\n') + refused)) << o.message.toStdString();
            EXPECT_TRUE(o.message.contains(refused)) << o.message.toStdString();
        }
        const bool staysOpen = g == Return || g == Enter || g == Tab;
        EXPECT_EQ(o.editorOpen, staysOpen);
        if (staysOpen) {
            EXPECT_EQ(o.editorText, refused);
        }
        EXPECT_DOUBLE_EQ(o.cell, old);
        // close a still open editor without taking its text
        if (o.editorOpen)
            edit(table, row, column, other, QString::number(old, 'f', 0), Escape);
        // taken: no message; the cell gets the number except after Escape
        o = edit(table, row, column, other, taken, g);
        EXPECT_EQ(o.messages, 0) << o.message.toStdString();
        EXPECT_DOUBLE_EQ(o.cell, g == Escape ? old : takenValue);
        if (o.editorOpen)
            edit(table, row, column, other, taken, Escape);
        if (g != Escape)
            table->model()->setData(table->model()->index(row, column), old, Qt::EditRole);
    }
}

} // namespace celledit
