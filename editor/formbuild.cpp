// Building blocks of the code-written dialog forms.
#include "editor/formbuild.h"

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
