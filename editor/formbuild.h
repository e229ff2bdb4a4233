// Small builders shared by the forms written in code: a widget or layout created with its object
// name, as Designer's generated code does it.
#pragma once

#include <QLayout>
#include <QString>
#include <QWidget>

// A widget of class W with the given parent and object name.
template <class W> W *formWidget(QWidget *parent, const char *name)
{
    W *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// A layout of class L installed on the widget (null: a layout to be added to another one).
template <class L> L *formLayout(QWidget *on, const char *name)
{
    L *layout = on ? new L(on) : new L();
    layout->setObjectName(QString::fromLatin1(name));
    return layout;
}
