// Counted, checked lines of the project data file; see datafileio.h.
#include "model/datafileio.h"

#include "mutools/ttool.h"
#include "platform/text/dostext.h"

#include <cctype>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

int dataFileFailWriteAtLine = 0;

namespace {

thread_local bool fullPrecision = false;

// The format with every conversion of a real number (flags, width, precision and length
// included) replaced by "%.17g"; the arguments stay as they are, doubles all.
std::string withFullPrecision(const char *format)
{
    std::string out;
    for (const char *p = format; *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        const char *start = p++;
        if (*p == '%') {
            out += "%%";
            continue;
        }
        while (*p && std::strchr("-+ #0123456789.lLhjzt", *p))
            ++p;
        if (*p == '\0')
            return out.append(start);
        if (std::strchr("fFeEgGaA", *p))
            out += "%.17g";
        else
            out.append(start, size_t(p - start + 1));
    }
    return out;
}

} // namespace

DataFileFullPrecision::DataFileFullPrecision() : outer_(fullPrecision)
{
    fullPrecision = true;
}

DataFileFullPrecision::~DataFileFullPrecision()
{
    fullPrecision = outer_;
}

int dataFilePrintf(FILE *file, int *line, const char *format, ...)
{
    if (file == nullptr || line == nullptr)
        return 0;
    if (dataFileFailWriteAtLine > 0 && *line + 1 == dataFileFailWriteAtLine)
        return 0;
    const std::string full = fullPrecision ? withFullPrecision(format) : std::string();
    va_list args;
    va_start(args, format);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const int written = std::vfprintf(file, fullPrecision ? full.c_str() : format, args);
#pragma GCC diagnostic pop
    va_end(args);
    if (written < 0 || std::ferror(file))
        return 0;
    ++*line;
    return 1;
}

int dataFileWriteToken(FILE *file, int *line, const char *lead, const char *text)
{
    std::string buffer = text ? text : "";
    // 252-254 would come back as line breaks and blanks.
    for (char &c : buffer) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u == 252)
            c = '3';
        else if (u == 253)
            c = '2';
        else if (u == 254)
            c = '?';
        else if (c == '\t' || c == '\v' || c == '\f')
            c = ' ';  // other white space would split the token
    }
    Mask_Blanks(&buffer[0]);
    if (buffer.empty() && lead[0] == ' ' && lead[1] == '\0')
        buffer = "\xfe";
    return dataFilePrintf(file, line, "%s%s\n", lead, buffer.c_str());
}

int dataFileWriteText(FILE *file, int *line, const char *lead, const QString &text)
{
    char *dos = toDosText(text);
    const int ok = dataFileWriteToken(file, line, lead, dos ? dos : "");
    std::free(dos);
    return ok;
}

DataFileSource *dataFileSource = nullptr;

int dataFileReadValues(FILE *file, int *line, double *values, int count)
{
    if (file == nullptr || line == nullptr)
        return 0;
    const DataFileSource fallback;
    const DataFileSource &s = dataFileSource ? *dataFileSource : fallback;
    // Each number is one whole token: "1,5e3" is no number (not 1 followed by a damaged rest),
    // and the line that stops the reading says which token it found.
    std::string token;
    for (int i = 0; i < count; ++i) {
        if (!readToken(file, &token)) {
            readRefuseText(s.name, *line, "Zahl " + std::to_string(i + 1),
                           "Dateiende statt einer Zahl", readStops);
            return 0;
        }
        if (!readNumberText(token, &values[i])) {
            readRefuseText(s.name, *line, "Zahl " + std::to_string(i + 1),
                           "\u201e" + readTokenShown(token) + "\u201c ist keine Zahl", readStops);
            return 0;
        }
    }
    for (int i = 0; i < count; ++i) {
        if (readAccepts(values[i]))
            continue;
        readRefuse(s.name, *line, "Zahl " + std::to_string(i + 1), values[i],
                   s.consequence ? s.consequence : "es gilt 0");
        values[i] = 0.0;
        if (dataFileSource)
            ++dataFileSource->refused;
    }
    ++*line;
    return 1;
}

int dataFileReadToken(FILE *file, int *line, QByteArray &token, int maxBytes)
{
    token.clear();
    if (file == nullptr || line == nullptr)
        return 0;
    int c = std::getc(file);
    while (c != EOF && std::isspace(c))
        c = std::getc(file);
    if (c == EOF)
        return 0;
    while (c != EOF && !std::isspace(c)) {
        if (token.size() < maxBytes)
            token.append(static_cast<char>(c));
        c = std::getc(file);
    }
    if (c != EOF)
        std::ungetc(c, file);
    Unmask_Blanks(token.data());
    ++*line;
    return 1;
}

int dataFileReadName(FILE *file, int *line, char *field, int size)
{
    QByteArray token;
    if (!dataFileReadToken(file, line, token, size - 1))
        return 0;
    if (token == " ")
        token.clear();
    std::snprintf(field, static_cast<size_t>(size), "%s", token.constData());
    return 1;
}

int dataFileReadText(FILE *file, int *line, QString &text, int maxBytes)
{
    QByteArray token;
    if (!dataFileReadToken(file, line, token, maxBytes))
        return 0;
    text = fromDosText(token.constData()).mid(2);
    return 1;
}

int dataFileReadPlainText(FILE *file, int *line, QString &text, int maxBytes)
{
    QByteArray token;
    if (!dataFileReadToken(file, line, token, maxBytes))
        return 0;
    if (token == " ")
        token.clear();
    text = fromDosText(token.constData());
    return 1;
}
