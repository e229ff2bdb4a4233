// Keyword-line readers: number lines, text lines, bracketed names and keyword finders.
// See kvtread.h. All reads are bounded by the buffer sizes given; line ends may be LF or CR LF.
#include "kvtlib/kvtread.h"

#include <cstdlib>
#include <cstring>

namespace {

// Longest keyword compared by Find_Keyword_Line.
const size_t kKeywordMax = 100;
// Bytes of a line Find_Keyword_Value keeps (510 and the terminating zero).
const int kValueSegmentSize = 511;
const int kFixedSize = 512;

// One byte of the stream. A reader's stream belongs to the one reader that opened it, so the
// byte is taken without the stream's lock: the keyword finders read a result file of several
// MB byte by byte, once per section they look for, and the lock per byte was most of their time.
inline int readByte(FILE *fp)
{
    return getc_unlocked(fp);
}

bool isLineSpace(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isTokenSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Longest token the number-line readers try as a number; a longer token is no number.
const size_t kTokenMax = 511;

// Drops the rest of the current line with its line end; c is the character just read.
void dropRestOfLine(FILE *fp, int c)
{
    while (c != EOF && c != '\n')
        c = readByte(fp);
}

// Reads one line of any length and parses up to n values from it with the given scanf
// conversion: skips white space, tries one value per token, stops at the first token that is no
// number. The whole line is consumed, its line end included, so that the tail of a long line is
// never taken for the next line; only one token at a time is held.
template <typename T>
int readNumberLine(FILE *fp, const char *conversion, T *values, int n)
{
    if (values == nullptr)
        return 0;
    int parsed = 0;
    int result = 0;
    int c = fp != nullptr ? readByte(fp) : EOF;
    if (c != EOF) {
        result = 1;
        char token[kTokenMax + 1];
        bool parsing = n > 0;
        while (c != EOF && c != '\n' && parsing) {
            if (isTokenSpace(static_cast<char>(c))) {
                c = readByte(fp);
                continue;
            }
            size_t length = 0;
            bool tooLong = false;
            while (c != EOF && c != '\n' && !isTokenSpace(static_cast<char>(c))) {
                if (length < kTokenMax)
                    token[length++] = static_cast<char>(c);
                else
                    tooLong = true;
                c = readByte(fp);
            }
            token[length] = '\0';
            T value;
            if (tooLong || std::sscanf(token, conversion, &value) != 1)
                break;
            values[parsed++] = value;
            parsing = parsed < n;
        }
        dropRestOfLine(fp, c);
    }
    for (int i = parsed; i < n; ++i)
        values[i] = 0;
    return result;
}

template <typename T>
int readNumbers(FILE *fp, const char *conversion, T *values, int n)
{
    if (fp == nullptr || values == nullptr || n <= 0)
        return 0;
    int count = 0;
    while (count < n && std::fscanf(fp, conversion, &values[count]) == 1)
        ++count;
    for (int i = count; i < n; ++i)
        values[i] = 0;
    return count;
}

// Skips blanks, tabs and line ends and returns the first other character (consumed).
int skipLineSpace(FILE *fp)
{
    int c;
    do
        c = readByte(fp);
    while (c != EOF && isLineSpace(c));
    return c;
}

} // namespace

int Read_Line_Doubles(FILE *fp, double *values, int n)
{
    return readNumberLine(fp, "%lf", values, n);
}

int Read_Line_Ints(FILE *fp, int *values, int n)
{
    return readNumberLine(fp, "%i", values, n);
}

int Read_Doubles(FILE *fp, double *values, int n)
{
    return readNumbers(fp, " %lf", values, n);
}

int Read_Ints(FILE *fp, int *values, int n)
{
    return readNumbers(fp, " %i", values, n);
}

int Skip_Blanks(FILE *fp)
{
    if (fp == nullptr)
        return EOF;
    return skipLineSpace(fp);
}

void Skip_Line(FILE *fp)
{
    if (fp == nullptr)
        return;
    int c;
    do
        c = readByte(fp);
    while (c != EOF && c != '\n');
}

int Read_Text_Line(FILE *fp, char *buffer, int size)
{
    if (buffer == nullptr || size < 1)
        return -1;
    buffer[0] = '\0';
    if (fp == nullptr)
        return 1;
    int stored = 0;
    int c;
    while ((c = readByte(fp)) != EOF && c != '\n') {
        if (c == '\r') {
            // A CR right before the LF (or the end of the file) is part of the line end.
            int next = readByte(fp);
            if (next == '\n' || next == EOF)
                break;
            std::ungetc(next, fp);
        }
        if (stored < size - 1)
            buffer[stored++] = static_cast<char>(c);
    }
    buffer[stored] = '\0';
    return stored + 1;
}

char *Read_Line_NoNL(char *buffer, int size, FILE *fp)
{
    if (buffer == nullptr || size <= 0 || fp == nullptr)
        return nullptr;
    if (std::fgets(buffer, size, fp) == nullptr)
        return nullptr;
    size_t len = std::strlen(buffer);
    if (len > 0 && buffer[len - 1] == '\n')
        buffer[--len] = '\0';
    if (len > 0 && buffer[len - 1] == '\r')
        buffer[--len] = '\0';
    return buffer;
}

int Read_Bracketed_Name(FILE *fp, char *buffer)
{
    if (buffer == nullptr)
        return 0;
    buffer[0] = '\0';
    if (fp == nullptr)
        return 0;
    if (skipLineSpace(fp) != KVT_NAME_OPEN)
        return 0;
    int stored = 0;
    int c = EOF;
    while (stored < KVT_NAME_SIZE - 1) {
        c = readByte(fp);
        if (c == EOF || c == KVT_NAME_CLOSE)
            break;
        buffer[stored++] = static_cast<char>(c);
    }
    if (stored == KVT_NAME_SIZE - 1) {
        // 99 bytes stored without their closing byte yet: the next byte is either the closing
        // byte or the hundredth byte of an over-long name; both are consumed, the rest of an
        // over-long name stays in the stream.
        readByte(fp);
    }
    buffer[stored] = '\0';
    return stored;
}

int Read_Bracketed_Text(FILE *fp, char *buffer)
{
    if (buffer == nullptr)
        return -1;
    buffer[0] = '\0';
    if (fp == nullptr)
        return -1;
    if (skipLineSpace(fp) != KVT_NAME_OPEN)
        return -1;
    int stored = 0;
    while (stored < KVT_TEXT_SIZE - 1) {
        int c = readByte(fp);
        if (c == EOF || c == KVT_NAME_CLOSE)
            break;
        buffer[stored++] = static_cast<char>(c);
    }
    buffer[stored] = '\0';
    return stored;
}

int Find_Keyword_Line(FILE *fp, const char *keyword, int rewind_first)
{
    if (fp == nullptr || keyword == nullptr || keyword[0] == '\0')
        return 0;
    const size_t length = strnlen(keyword, kKeywordMax);
    if (rewind_first)
        std::rewind(fp);
    // Each line is examined exactly once: its first characters are compared with the keyword,
    // then the rest of the line is dropped. A line shorter than the keyword never matches.
    for (;;) {
        size_t compared = 0;
        bool match = true;
        int c = EOF;
        while (compared < length) {
            c = readByte(fp);
            if (c == EOF)
                return 0;
            if (c == '\n')
                break;
            if (c != static_cast<unsigned char>(keyword[compared]))
                match = false;
            ++compared;
        }
        if (c == '\n' && compared < length)
            continue;
        Skip_Line(fp);
        if (match)
            return 1;
    }
}

int Find_Keyword_Value(const char *keyword, FILE *fp, int *value)
{
    if (fp == nullptr || keyword == nullptr || keyword[0] == '\0')
        return 0;
    const size_t length = std::strlen(keyword);
    std::rewind(fp);
    char segment[kValueSegmentSize];
    for (;;) {
        // One line at a time, read byte by byte to its line end: its first bytes are kept, the
        // rest of a long line is read past, so that a keyword standing at column 511 is never
        // taken for the start of a line of its own. A NUL byte is a byte of its line like any
        // other (a search that measured the line by its text length took the line for an
        // unfinished one and dropped the next line with it).
        size_t got = 0;
        int c;
        while ((c = readByte(fp)) != EOF && c != '\n')
            if (got < sizeof segment - 1)
                segment[got++] = static_cast<char>(c);
        if (got == 0 && c == EOF)
            return 0;
        segment[got] = '\0';
        if (got >= length && std::memcmp(segment, keyword, length) == 0) {
            int number;
            if (value != nullptr && std::sscanf(segment + length, "%d", &number) == 1)
                *value = number;
            return 1;
        }
        if (c == EOF)
            return 0;
    }
}

const char *Trim_Blanks(const char *text)
{
    static char buffer[kFixedSize];
    buffer[0] = '\0';
    if (text == nullptr)
        return buffer;
    size_t length = strnlen(text, kFixedSize - 1);
    size_t start = 0;
    while (start < length && text[start] == ' ')
        ++start;
    while (length > start && text[length - 1] == ' ')
        --length;
    std::memcpy(buffer, text + start, length - start);
    buffer[length - start] = '\0';
    return buffer;
}

const char *Pad_Blanks(const char *text, int width)
{
    static char buffer[kFixedSize];
    if (width < 0)
        width = 0;
    if (width > kFixedSize - 1)
        width = kFixedSize - 1;
    size_t length = text != nullptr ? strnlen(text, static_cast<size_t>(width)) : 0;
    if (length > 0)
        std::memcpy(buffer, text, length);
    std::memset(buffer + length, ' ', static_cast<size_t>(width) - length);
    buffer[width] = '\0';
    return buffer;
}

int Length_Without_Blanks(const char *text)
{
    if (text == nullptr)
        return 0;
    size_t length = std::strlen(text);
    while (length > 0 && text[length - 1] == ' ')
        --length;
    return static_cast<int>(length);
}
