// Whole-line reading (see mulines.h).
#include "mutools/mulines.h"

bool Read_Whole_Line(FILE *fp, std::string *line)
{
    line->clear();
    int c;
    while ((c = std::fgetc(fp)) != EOF) {
        line->push_back(static_cast<char>(c));
        if (c == '\n')
            break;
    }
    return !line->empty();
}

void Strip_Line_End(std::string *line)
{
    if (!line->empty() && line->back() == '\n')
        line->pop_back();
    if (!line->empty() && line->back() == '\r')
        line->pop_back();
}
