// Building blocks of the dialog forms that are written in code in the manner of Qt Designer's
// generated classes: a widget or layout created with its object name, and the rich text of a
// label given as runs of plain, bold and subscript text.
#pragma once

#include <QString>
#include <QWidget>

#include <initializer_list>

class ORVOSpinBox;
class QButtonGroup;
class QDialog;
class QGridLayout;
class QGroupBox;
class QLabel;
class QRadioButton;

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

// A flat group box in the form font (Arial 10 pt).
QGroupBox *formGroupBox(QDialog *dialog, const char *name);
// A label in the form font.
QLabel *formLabel(QWidget *parent, const char *name);
// One degree of freedom of a support form: the heading in row r over headingSpan columns; in row
// r + 1 the spring label, the spring box (1 decimal, 1.0 to 999999999.0, step 10) and the radio
// buttons "fest", "frei", "Feder" (columns 2 to 4) in their own exclusive button group, a child
// of the dialog.
void formFreedomRows(QDialog *dialog, QGroupBox *box, QGridLayout *grid, int r, int headingSpan,
                     QLabel *&heading, const char *headingName, QLabel *&springLabel,
                     const char *springLabelName, ORVOSpinBox *&spring, const char *springName,
                     QRadioButton *buttons[3], const char *const buttonNames[3],
                     QButtonGroup *&group, const char *groupName);
