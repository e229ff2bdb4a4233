// Keyword-line finder of the analysis files. See keyword.h.
#include "solvex/runtime/keyword.h"

#include <cstring>

namespace solvexrt {

namespace {

// Reads the rest of the current physical line, so that the next fgets starts a new line.
void skip_rest_of_line(FILE *fp)
{
    int c;
    while ((c = fgetc(fp)) != EOF && c != '\n') {
    }
}

}  // namespace

bool Starts_With_Keyword(const char *line, const char *keyword)
{
    const size_t klen = keyword ? strlen(keyword) : 0;
    if (klen == 0 || strncmp(line, keyword, klen) != 0) return false;
    const char next = line[klen];
    return next == '\0' || next == '\n' || next == '\r' || next == ' ' || next == '\t' ||
           (next >= '0' && next <= '9');
}

int Find_Keyword_Value(const char *keyword, FILE *fp, int *count)
{
    if (!keyword || !fp) return 0;
    const size_t klen = strlen(keyword);
    char line[512];

    rewind(fp);
    while (fgets(line, sizeof line, fp)) {
        const size_t len = strlen(line);
        // A piece that does not end with a line feed is the start of a long line; its rest is
        // skipped so that it can never be taken for a line of its own.
        const bool complete = len > 0 && line[len - 1] == '\n';
        if (Starts_With_Keyword(line, keyword)) {
            if (count) {
                int value;
                if (sscanf(line + klen, "%d", &value) == 1) *count = value;
            }
            if (!complete) skip_rest_of_line(fp);
            return 1;
        }
        if (!complete) skip_rest_of_line(fp);
    }
    return 0;
}

}  // namespace solvexrt
