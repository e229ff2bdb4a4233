// Typing into a widget as the keyboard does: each character one key press carrying its text, so
// that characters without a key of their own ("−", "ü") arrive as typed.
#pragma once

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>

inline void typeText(QWidget *target, const QString &text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(target, &press);
    }
}

// Replaces the text of a number field's editor with text, typed.
inline void typeIntoNumberField(QAbstractSpinBox *field, const QString &text)
{
    auto *edit = field->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    if (!edit)
        return;
    edit->selectAll();
    typeText(edit, text);
}
