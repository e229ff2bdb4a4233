// Table-driven checks of the forms written in code: each named widget exists, has the given
// class and, when a text is given, shows it (label or button text, group box title, line edit
// contents).
#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <initializer_list>

struct FormWidget {
    const char *name;
    const char *kind;
    const char *text; // UTF-8; null: not checked
};

inline QString shownText(QWidget *widget)
{
    if (auto *l = qobject_cast<QLabel *>(widget))
        return l->text();
    if (auto *b = qobject_cast<QAbstractButton *>(widget))
        return b->text();
    if (auto *g = qobject_cast<QGroupBox *>(widget))
        return g->title();
    if (auto *e = qobject_cast<QLineEdit *>(widget))
        return e->text();
    return QString();
}

inline void expectWidgets(QWidget *form, std::initializer_list<FormWidget> widgets)
{
    for (const FormWidget &w : widgets) {
        QWidget *widget = form->findChild<QWidget *>(QString::fromLatin1(w.name));
        ASSERT_TRUE(widget) << w.name;
        EXPECT_STREQ(widget->metaObject()->className(), w.kind) << w.name;
        if (w.text) {
            EXPECT_EQ(shownText(widget), QString::fromUtf8(w.text)) << w.name;
        }
    }
}
