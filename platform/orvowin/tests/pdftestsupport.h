// Support of the printing and viewer tests: the bytes of a written file and the pages of a PDF.
#pragma once

#include <QFile>
#include <QString>

#include <string>

inline std::string contents(const std::string &path)
{
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// The page objects of a PDF ("/Type /Page", not the page tree "/Type /Pages").
inline int pageObjects(const std::string &pdf)
{
    int n = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        n += pdf.compare(at, 12, "/Type /Pages") != 0;
    return n;
}
