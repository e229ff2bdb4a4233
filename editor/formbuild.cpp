// Building blocks of the code-written dialog forms.
#include "editor/formbuild.h"

#include "editor/formwidgets.h"
#include "editor/orvospinbox.h"

#include <QButtonGroup>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <climits>
#include <cmath>

QString formRichText(std::initializer_list<FormTextRun> runs)
{
    QString html = QStringLiteral("<html><head/><body><p>");
    for (const FormTextRun &run : runs) {
        QString style;
        if (run.pointSize > 0)
            style += QStringLiteral(" font-size:%1pt;").arg(run.pointSize);
        if (run.bold)
            style += QStringLiteral(" font-weight:600;");
        if (run.sub)
            style += QStringLiteral(" vertical-align:sub;");
        const QString text = QString::fromUtf8(run.text).toHtmlEscaped();
        if (style.isEmpty())
            html += text;
        else
            html += QStringLiteral("<span style=\"%1\">%2</span>").arg(style, text);
    }
    html += QStringLiteral("</p></body></html>");
    return html;
}

int spinBoxInt(double value)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? 0 : (value > 0 ? INT_MAX : INT_MIN);
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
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
    spring = formDecimalBox(box, springName, 1, 1, 999999999, 10, 1);
    grid->addWidget(spring, r + 1, 1);
    group = new QButtonGroup(dialog);
    group->setObjectName(QString::fromLatin1(groupName));
    group->setExclusive(true);
    for (int i = 0; i < 3; ++i) {
        buttons[i] = makeFormWidget<QRadioButton>(box, buttonNames[i]);
        buttons[i]->setFont(formFont());
        group->addButton(buttons[i]);
        grid->addWidget(buttons[i], r + 1, 2 + i);
    }
}
