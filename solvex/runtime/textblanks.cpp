// Blank masking and trimming of 8-bit texts. See textblanks.h.
#include "solvex/runtime/textblanks.h"

#include <cstring>

namespace solvexrt {

int Mask_Blanks(char *text)
{
    if (!text) return 0;
    int n = 0;
    for (unsigned char *p = reinterpret_cast<unsigned char *>(text); *p; ++p, ++n) {
        if (*p == ' ') *p = 254;
        else if (*p == '\n') *p = 253;
        else if (*p == '\r') *p = 252;
    }
    return n;
}

int Unmask_Blanks(char *text)
{
    if (!text) return 0;
    int n = 0;
    for (unsigned char *p = reinterpret_cast<unsigned char *>(text); *p; ++p, ++n) {
        if (*p == 254) *p = ' ';
        else if (*p == 253) *p = '\n';
        else if (*p == 252) *p = '\r';
    }
    return n;
}

char *Trim_Blanks(const char *text)
{
    static char buffer[512];
    buffer[0] = '\0';
    if (!text) return buffer;
    size_t len = strnlen(text, sizeof buffer - 1);
    memcpy(buffer, text, len);
    buffer[len] = '\0';
    while (len > 0 && buffer[len - 1] == ' ') buffer[--len] = '\0';
    size_t start = 0;
    while (buffer[start] == ' ') ++start;
    if (start > 0) memmove(buffer, buffer + start, len - start + 1);
    return buffer;
}

}  // namespace solvexrt
