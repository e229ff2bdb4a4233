// Building blocks of the dialog forms that are written in code in the manner of Qt Designer's
// generated classes: a widget or layout created with its object name, and the rich text of a
// label given as runs of plain, bold and subscript text.
#pragma once

#include <QString>
#include <QWidget>

#include <initializer_list>

// A new widget (or a layout installed on parent) carrying the object name.
template <class W, class P> W *makeNamed(P *parent, const char *name)
{
    W *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// A new layout not yet installed anywhere, carrying the object name.
template <class L> L *makeLayout(const char *name)
{
    L *l = new L();
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// One run of a rich-text label: UTF-8 text, point size (0: the label's own size), weight 600,
// vertical alignment sub.
struct FormTextRun {
    const char *text;
    int pointSize;
    bool bold;
    bool sub;
};

// The label text of one HTML paragraph made of the runs in order.
QString formRichText(std::initializer_list<FormTextRun> runs);

// A stored real as the value of an integer spin box: cut towards zero; not a number gives 0,
// a value beyond the int range the nearest bound (the spin box then bounds it to its range).
int spinBoxInt(double value);
