// Fastener messages and option texts as wrapped Qt strings.
#include "model/fugetexts.h"

#include "Meba76qt/fastener/fastenermessage.h"
#include "platform/text/dostext.h"

#include <QStringList>

QString wrapText(const QString &text, int width)
{
    const QStringList words = text.split(QLatin1Char(' '));
    QString result;
    int i = 0;
    while (i < words.size()) {
        QString line = words.at(i++);
        while (i < words.size() && line.size() + words.at(i).size() < width)
            line += QLatin1Char(' ') + words.at(i++);
        result += line + QLatin1Char('\n');
    }
    return result;
}

QString fastenerMessageString(int code, int width)
{
    const QString text = fromDosText(fastenerMessage(code));
    return width > 1 ? wrapText(text, width) : text;
}

QString fastenerNoticeString(int code, int width)
{
    return wrapText(fromDosText(fastenerNotice(code)), width);
}

QString wrappedOptionText(const char *latin1)
{
    return wrapText(QString::fromLatin1(latin1 ? latin1 : ""), 50);
}
