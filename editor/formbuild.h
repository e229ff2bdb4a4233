// Building blocks of the dialog forms that are written in code in the manner of Qt Designer's
// generated classes: a widget or layout created with its object name, and the rich text of a
// label given as runs of plain, bold and subscript text.
#pragma once

#include <QString>
#include <QWidget>

#include <initializer_list>

#include <QFrame>
#include <QSizePolicy>

class ORVOSpinBox;
class QAbstractSpinBox;
class QButtonGroup;
class QCheckBox;
class QDoubleSpinBox;
class QPushButton;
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
// The unit a refused text's message names for each field whose labels do not show it ("-": a
// number without unit).
void setFieldUnit(std::initializer_list<QAbstractSpinBox *> fields, const char *unit);
// The name and unit of a field that no single label beside it gives (a cell of a table of
// fields with headings over several rows).
void setFieldName(QAbstractSpinBox *field, const QString &name, const char *unit);
// One degree of freedom of a support form: the heading in row r over headingSpan columns; in row
// r + 1 the spring label, the spring box (1 decimal, 1.0 to 999999999.0, step 10) and the radio
// buttons "fest", "frei", "Feder" (columns 2 to 4) in their own exclusive button group, a child
// of the dialog.
void formFreedomRows(QDialog *dialog, QGroupBox *box, QGridLayout *grid, int r, int headingSpan,
                     QLabel *&heading, const char *headingName, QLabel *&springLabel,
                     const char *springLabelName, ORVOSpinBox *&spring, const char *springName,
                     QRadioButton *buttons[3], const char *const buttonNames[3],
                     QButtonGroup *&group, const char *groupName);

// The style sheet that draws a text-less check box as a switch (":/switch_off.png",
// ":/switch_on.png", indicator 14 x 14 px, no spacing).
extern const char *const switchStyleSheet;

// The widgets of the fire tables of the check settings forms (wall and beam sides).
// A sunken line of the shape (QFrame::HLine or QFrame::VLine).
QFrame *formSeparator(QWidget *parent, const char *name, QFrame::Shape shape);
// A text-less check box drawn as a switch, with the size policy.
QCheckBox *formSwitchBox(QWidget *parent, const char *name, QSizePolicy::Policy horizontal,
                         QSizePolicy::Policy vertical);
// The button that opens the protective board dialog: no text, icon ":/but_opt1.png" 29 x 19.
QPushButton *formBoardButton(QWidget *parent, const char *name);
// The k2 field: 3 decimals, 0 to 9.99, right-aligned.
ORVOSpinBox *formK2Box(QWidget *parent, const char *name);
// The charring depth field: 3 decimals, 0 to 9999 mm.
QDoubleSpinBox *formDepthBox(QWidget *parent, const char *name);

// The names and units of the fields of one side's row of a fire table ("tch, Seite +z").
void nameFireFields(const char *side, QAbstractSpinBox *tch, QAbstractSpinBox *tf,
                    QAbstractSpinBox *k2, QAbstractSpinBox *depth);

// The texts the fire tables of the wall and beam check settings share, set through Qt's
// translation in the form's context: the duration label "geforderte Brandschutzdauer t_f =" and
// "Minuten", the user charring rate option and its label and suffix, and the column headings
// (firstHeading over the side column: "Brandbean-",
// then "spruchung", "geschützt", "mit t_ch [min]", "t_f", "(t_f = t_ch)", "k2", "Abbrandtiefe",
// "d_ef [mm]").
struct FireTableTexts {
    QLabel *lbBrand, *lbBrand_2;
    QCheckBox *cb_brnd_beta_benutzer;
    QLabel *lb_brnd_beta_n_vorgabe;
    ORVOSpinBox *sb_brnd_beta_n_vorgabe;
    QLabel *lbNwVerformung_7, *lbNwVerformung_8, *lbNwVerformung_9, *lbBrand_3, *lbBrand_4,
        *lbBrand_5, *lbBrand_6, *lbNwVerformung_10, *lbBrand_7;
};
void translateFireTable(const char *context, const FireTableTexts &t, const char *firstHeading);
