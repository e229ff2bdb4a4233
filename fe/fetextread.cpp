// Line readers of the analysis files.
#include "fe/fetextread.h"

#include "kvtlib/kvtread.h"
#include "platform/os/numlocale.h"
#include "platform/os/readrule.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

int parseLineValues(const char *text, const char *kinds, double *values)
{
    if (text == nullptr || kinds == nullptr || values == nullptr)
        return 0;
    CNumericLocale numbers;
    const char *p = text;
    int n = 0;
    for (; kinds[n] != '\0'; ++n) {
        char *end = nullptr;
        double v;
        if (kinds[n] == 'i') {
            errno = 0;
            const long l = std::strtol(p, &end, 10);
            if (end == p || errno != 0 || l < -2147483647L || l > 2147483647L)
                break;
            v = double(l);
        } else {
            v = std::strtod(p, &end);
            if (end == p || !readAccepts(v, readAnyValue))
                break;
        }
        // A number must end at white space or at the end of the text ("12abc" is no number).
        if (*end != '\0' && std::strchr(" \t\r\n\f\v", *end) == nullptr)
            break;
        values[n] = v;
        p = end;
    }
    return n;
}

int readLineValues(FILE *fp, const char *kinds, double *values)
{
    if (fp == nullptr || std::feof(fp))
        return -1;
    const int c = std::getc(fp);
    if (c == EOF)
        return -1;
    std::ungetc(c, fp);
    char line[FETEXT_LINE_SIZE];
    Read_Text_Line(fp, line, sizeof line);
    return parseLineValues(line, kinds, values);
}
