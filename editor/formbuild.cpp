// Building blocks of the code-written dialog forms.
#include "editor/formbuild.h"

#include "editor/formwidgets.h"
#include "editor/orvospinbox.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QIcon>
#include <QPushButton>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <climits>
#include <cmath>

// Creates and fills the widgets that several dialog forms share, from plain labels and switches to
// the rows of one degree of freedom. The makers hand a parent to the new widget, so Qt deletes it
// with that parent and callers hold a borrowed pointer. Texts come in a separate step:
// translateFireTable needs the widgets to exist already, and turns text runs into HTML through
// formRichText before it looks up the translation. Names and units travel as dynamic properties on
// the fields, set by setFieldUnit and setFieldName.
QString formRichText(std::initializer_list<FormTextRun> runs)
{
    QString html = QStringLiteral("<html><head/><body><p>");
    for (const FormTextRun &run : runs) {
        QString style;
        // Size 0 adds no style, so a run that is neither bold nor subscript then goes in without a
        // span and takes the label's own font.
        if (run.pointSize > 0)
            style += QStringLiteral(" font-size:%1pt;").arg(run.pointSize);
        if (run.bold)
            style += QStringLiteral(" font-weight:600;");
        if (run.sub)
            style += QStringLiteral(" vertical-align:sub;");
        // Escaping keeps characters such as < and & in a run visible as text instead of being read
        // as markup.
        const QString text = QString::fromUtf8(run.text).toHtmlEscaped();
        // A run {"f", 12, false, true} becomes a span with " font-size:12pt; vertical-align:sub;".
        // The two-argument arg fills both places in one pass, so a "%1" inside the text is not
        // replaced.
        if (style.isEmpty())
            html += text;
        else
            html += QStringLiteral("<span style=\"%1\">%2</span>").arg(style, text);
    }
    html += QStringLiteral("</p></body></html>");
    return html;
}

// The range tests must come before the cast, because converting a double that does not fit into
// int is undefined behaviour in C++.
int spinBoxInt(double value)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? 0 : (value > 0 ? INT_MAX : INT_MIN);
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
    // The cast drops the fraction: 2.9 gives 2 and -2.9 gives -2.
    return int(value);
}

QGroupBox *formGroupBox(QDialog *dialog, const char *name)
{
    auto *box = makeFormWidget<QGroupBox>(dialog, name);
    box->setFont(formFont());
    box->setFlat(true);
    return box;
}

QLabel *formLabel(QWidget *parent, const char *name)
{
    auto *l = makeFormWidget<QLabel>(parent, name);
    l->setFont(formFont());
    return l;
}

// The pointers are used without a test, so none may be null. A later call replaces the unit set
// before.
void setFieldUnit(std::initializer_list<QAbstractSpinBox *> fields, const char *unit)
{
    for (QAbstractSpinBox *f : fields)
        f->setProperty("unit", QString::fromUtf8(unit));
}

void setFieldName(QAbstractSpinBox *field, const QString &name, const char *unit)
{
    field->setProperty("fieldName", name);
    field->setProperty("unit", QString::fromUtf8(unit));
}

// Creates the widgets and hands them back through the reference parameters and the buttons array,
// which needs room for three. Label and button texts are left to the caller, and no button is
// checked yet.
void formFreedomRows(QDialog *dialog, QGroupBox *box, QGridLayout *grid, int r, int headingSpan,
                     QLabel *&heading, const char *headingName, QLabel *&springLabel,
                     const char *springLabelName, ORVOSpinBox *&spring, const char *springName,
                     QRadioButton *buttons[3], const char *const buttonNames[3],
                     QButtonGroup *&group, const char *groupName)
{
    heading = formLabel(box, headingName);
    grid->addWidget(heading, r, 0, 1, headingSpan);
    springLabel = formLabel(box, springLabelName);
    grid->addWidget(springLabel, r + 1, 0);
    // The box starts at its minimum of 1.0; one step up gives 11.0, and a step down from 5.0 stops
    // at 1.0.
    spring = formDecimalBox(box, springName, 1, 1, 999999999, 10, 1);
    grid->addWidget(spring, r + 1, 1);
    // Radio buttons with the same parent exclude one another by default. A group for each degree
    // of freedom keeps a choice in one row from clearing the choice in another row of the same
    // box.
    group = new QButtonGroup(dialog);
    group->setObjectName(QString::fromLatin1(groupName));
    group->setExclusive(true);
    for (int i = 0; i < 3; ++i) {
        buttons[i] = makeFormWidget<QRadioButton>(box, buttonNames[i]);
        buttons[i]->setFont(formFont());
        // Added without an id, so Qt assigns negative ones starting at -2. Tell the buttons apart
        // by pointer or array position, not by ids 0 to 2.
        group->addButton(buttons[i]);
        grid->addWidget(buttons[i], r + 1, 2 + i);
    }
}

// A const pointer at file scope would normally be local to this file; the extern declaration in
// the header is what lets other files link to it.
const char *const switchStyleSheet =
    "QCheckBox {\n"
    "    spacing: 0px;\n"
    "}\n"
    "QCheckBox::indicator {\n"
    "    width: 14px;\n"
    "    height: 14px;\n"
    "}\n"
    "QCheckBox::indicator:unchecked {\n"
    "    image: url(:/switch_off.png);\n"
    "}\n"
    "QCheckBox::indicator:checked {\n"
    "    image: url(:/switch_on.png);\n"
    "}";

QFrame *formSeparator(QWidget *parent, const char *name, QFrame::Shape shape)
{
    QFrame *f = makeNamed<QFrame>(parent, name);
    f->setFrameShape(shape);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

QCheckBox *formSwitchBox(QWidget *parent, const char *name, QSizePolicy::Policy horizontal,
                         QSizePolicy::Policy vertical)
{
    QCheckBox *c = makeNamed<QCheckBox>(parent, name);
    c->setSizePolicy(horizontal, vertical);
    // The sheet is set on the check box itself, so a later setStyleSheet call on it replaces the
    // switch drawing.
    c->setStyleSheet(QString::fromLatin1(switchStyleSheet));
    return c;
}

QPushButton *formBoardButton(QWidget *parent, const char *name)
{
    QPushButton *b = makeNamed<QPushButton>(parent, name);
    b->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    b->setIcon(QIcon(QStringLiteral(":/but_opt1.png")));
    // This is an upper limit: Qt scales a larger picture down to it but does not enlarge a smaller
    // one.
    b->setIconSize(QSize(29, 19));
    return b;
}

ORVOSpinBox *formK2Box(QWidget *parent, const char *name)
{
    ORVOSpinBox *s = makeNamed<ORVOSpinBox>(parent, name);
    s->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    s->setDecimals(3);
    s->setRange(0.0, 9.99);
    return s;
}

// Handed out as the Qt base class although the object is an ORVOSpinBox. Alignment is not set
// here, unlike in formK2Box.
QDoubleSpinBox *formDepthBox(QWidget *parent, const char *name)
{
    // The decimal box of the forms: a point shown, a point or a comma taken.
    QDoubleSpinBox *s = makeNamed<ORVOSpinBox>(parent, name);
    s->setDecimals(3);
    s->setRange(0.0, 9999.0);
    return s;
}

// The prefixes are fixed texts that do not pass through translation; only the side varies between
// rows.
void nameFireFields(const char *side, QAbstractSpinBox *tch, QAbstractSpinBox *tf,
                    QAbstractSpinBox *k2, QAbstractSpinBox *depth)
{
    const QString s = QString::fromUtf8(side);
    setFieldName(tch, QStringLiteral("tch, ") + s, "min");
    setFieldName(tf, QStringLiteral("tf, ") + s, "min");
    setFieldName(k2, QStringLiteral("k2, ") + s, "-");
    setFieldName(depth, QStringLiteral("Abbrandtiefe def, ") + s, "mm");
}

// Every pointer in t must be set, since each is used without a test. The function only sets texts,
// so it can run again after a language change.
void translateFireTable(const char *context, const FireTableTexts &t, const char *firstHeading)
{
    auto tr = [context](const char *text) { return QCoreApplication::translate(context, text); };
    // The complete HTML is the lookup key. Changing a size, a space or the split into runs
    // therefore changes the key, and a translation entry that no longer matches leaves the source
    // text showing.
    auto trRich = [&tr](std::initializer_list<FormTextRun> runs) {
        return tr(formRichText(runs).toUtf8().constData());
    };
    t.lbBrand->setText(trRich({{"geforderte Brandschutzdauer t", 10, false, false},
                               {"f", 12, false, true},
                               {" =", 10, false, false}}));
    t.lbBrand_2->setText(trRich({{"Minuten", 0, false, false}}));
    t.cb_brnd_beta_benutzer->setText(tr("Abbrandrate benutzerdefiniert"));
    t.lb_brnd_beta_n_vorgabe->setText(trRich(
        {{"β", 0, false, false}, {"n ", 14, false, true}, {"=", 0, false, false}}));
    t.sb_brnd_beta_n_vorgabe->setSuffix(tr("  mm/min"));
    // The caller's heading becomes part of the key too, so each different firstHeading needs its
    // own translation entry. The next label continues the word: "Brandbean-", then "spruchung".
    t.lbNwVerformung_7->setText(trRich({{firstHeading, 0, false, false}}));
    t.lbNwVerformung_8->setText(trRich({{"spruchung", 0, false, false}}));
    t.lbNwVerformung_9->setText(trRich({{"geschützt", 0, false, false}}));
    t.lbBrand_3->setText(trRich(
        {{"mit t", 10, false, false}, {"ch", 12, false, true}, {" [min]", 10, false, false}}));
    t.lbBrand_4->setText(trRich({{"t", 10, false, false}, {"f", 12, false, true}}));
    t.lbBrand_5->setText(trRich({{"(t", 10, false, false},
                                 {"f ", 12, false, true},
                                 {"=", 10, false, false},
                                 {"", 12, false, true},
                                 {"t", 10, false, false},
                                 {"ch", 12, false, true},
                                 {")", 10, false, false}}));
    t.lbBrand_6->setText(trRich({{"k", 10, false, false}, {"2", 12, false, true}}));
    t.lbNwVerformung_10->setText(trRich({{"Abbrandtiefe", 0, false, false}}));
    t.lbBrand_7->setText(trRich(
        {{"d", 10, false, false}, {"ef", 12, false, true}, {" [mm]", 10, false, false}}));
}
