// TXB text blocks and delimited strings (see kvttext.h).
#include "kvtlib/kvttext.h"

#include "kvtlib/kvtread.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/stat.h>

namespace {

// Stand-in for a line end inside a chunk.
const char kLineEndMark = 1;
// Upper bound of chunks read for one block, against damaged files.
const int kMaxChunks = 100000;

// Bytes left in fp from its position: -1 when the stream is no regular file (a pipe) or its
// position is unknown.
long remainingBytes(FILE *fp)
{
    struct stat info;
    if (fstat(fileno(fp), &info) != 0 || !S_ISREG(info.st_mode))
        return -1;
    const long position = std::ftell(fp);
    if (position < 0)
        return -1;
    return info.st_size > position ? static_cast<long>(info.st_size - position) : 0;
}

// The byte a text character is stored as inside a chunk: a line end as the mark; the name bytes
// and the mark itself, which would end or corrupt the chunk, as the nearest plain characters.
char storedChar(char c)
{
    switch (static_cast<unsigned char>(c)) {
    case '\n': return kLineEndMark;
    case KVT_NAME_OPEN:
    case KVT_NAME_CLOSE: return '"';
    case static_cast<unsigned char>(kLineEndMark): return ' ';
    default: return c;
    }
}

bool isSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

} // namespace

void Write_Text_Block(FILE *fp, const char *text)
{
    if (fp == nullptr)
        return;
    const size_t length = text != nullptr ? std::strlen(text) : 0;
    std::fprintf(fp, "TXB%d\n", static_cast<int>(length));
    char chunk[TXB_CHUNK];
    for (size_t pos = 0; pos < length; pos += TXB_CHUNK) {
        size_t n = length - pos < TXB_CHUNK ? length - pos : TXB_CHUNK;
        for (size_t i = 0; i < n; ++i)
            chunk[i] = storedChar(text[pos + i]);
        std::putc(KVT_NAME_OPEN, fp);
        std::fwrite(chunk, 1, n, fp);
        std::putc(KVT_NAME_CLOSE, fp);
        std::putc('\n', fp);
    }
}

int Read_Text_Block_Checked(FILE *fp, char **text)
{
    if (text == nullptr)
        return 0;
    *text = nullptr;
    if (fp == nullptr)
        return 0;
    int c;
    do
        c = std::getc(fp);
    while (c == ' ' || c == '\n' || c == '\r');
    int length = 0;
    if (c != 'T' || std::fscanf(fp, "XB%d", &length) != 1 || length < 0)
        return 0;
    if (length == 0)
        return 1;
    // Every character of the text takes at least one byte of the file: a stated length beyond
    // what is left of a regular file is a damaged head line and is refused.
    const long remaining = remainingBytes(fp);
    if (remaining >= 0 && length > remaining)
        return 0;
    // The text grows with the chunks actually read, so that a stream of unknown length never
    // makes the reader ask for the stated size at once.
    std::string read;
    char chunk[KVT_TEXT_SIZE];
    // A text that runs beyond its stated length, or holds a NUL byte (which would end it early in
    // memory), is damaged: a reader that took it would keep a shortened text in silence.
    bool damaged = false;
    for (int chunks = 0; static_cast<int>(read.size()) < length && chunks < kMaxChunks; ++chunks) {
        int n = Read_Bracketed_Text(fp, chunk);
        if (n < 0)
            break;
        const int room = length - static_cast<int>(read.size());
        if (n > room) {
            n = room;
            damaged = true;
        }
        for (int i = 0; i < n; ++i) {
            if (chunk[i] == '\0') {
                damaged = true;
                break;
            }
            read.push_back(chunk[i] == kLineEndMark ? '\n' : chunk[i]);
        }
        if (damaged)
            break;
    }
    *text = static_cast<char *>(std::malloc(read.size() + 1));
    if (*text == nullptr)
        return 0;
    std::memcpy(*text, read.c_str(), read.size() + 1);
    if (damaged)
        return 3;
    return static_cast<int>(read.size()) == length ? 1 : 2;
}

char *Read_Text_Block(FILE *fp)
{
    char *text = nullptr;
    Read_Text_Block_Checked(fp, &text);
    return text;
}

char *Alloc_Text_Copy(const char *text, int n)
{
    if (n < 0)
        return nullptr;
    size_t bytes = static_cast<size_t>(n) + 1;
    if (text == nullptr && bytes < 2)
        bytes = 2;
    char *copy = static_cast<char *>(std::calloc(bytes, 1));
    if (copy == nullptr)
        return nullptr;
    if (text == nullptr)
        copy[0] = '\n';
    else
        std::memcpy(copy, text, strnlen(text, static_cast<size_t>(n)));
    return copy;
}

int Text_Bytes(const char *text)
{
    return text != nullptr ? static_cast<int>(std::strlen(text)) + 1 : 0;
}

void *Free_If(void *block)
{
    std::free(block);
    return nullptr;
}

int Write_Bracketed_String(FILE *fp, const char *text)
{
    return Write_Delimited_String(fp, text, KVT_NAME_OPEN, KVT_NAME_CLOSE);
}

int Write_Delimited_String(FILE *fp, const char *text, int open, int close)
{
    if (fp == nullptr)
        return 1;
    int written = std::fprintf(fp, "%c%s%c", open, text != nullptr ? text : "", close);
    return written < 0 || std::ferror(fp) ? 1 : 0;
}

int Read_Delimited_String(FILE *fp, char *buffer, int size, int open, int close)
{
    if (fp == nullptr || buffer == nullptr || size <= 0)
        return -1;
    buffer[0] = '\0';
    int c;
    do
        c = std::getc(fp);
    while (c != EOF && std::isspace(c));
    if (c == EOF || c != static_cast<unsigned char>(open))
        return 0;
    int stored = 0;
    while ((c = std::getc(fp)) != EOF && c != static_cast<unsigned char>(close)) {
        if (stored < size - 1)
            buffer[stored++] = static_cast<char>(c);
    }
    buffer[stored] = '\0';
    return stored;
}

int Trim_String(char *text, int flags)
{
    if (text == nullptr || text[0] == '\0')
        return 0;
    size_t length = std::strlen(text);
    if (flags & TRIM_TRAILING) {
        while (length > 0 && isSpace(text[length - 1]))
            --length;
        text[length] = '\0';
    }
    if (flags & TRIM_LEADING) {
        size_t start = 0;
        while (start < length && isSpace(text[start]))
            ++start;
        if (start > 0) {
            std::memmove(text, text + start, length - start + 1);
            length -= start;
        }
    }
    return static_cast<int>(length);
}

int Copy_String_Trim_Pad(const char *source, char *destination, int size, int flags)
{
    if (destination == nullptr || size <= 0)
        return 0;
    size_t room = static_cast<size_t>(size) - 1;
    size_t length = source != nullptr ? strnlen(source, room) : 0;
    std::memcpy(destination, source != nullptr ? source : "", length);
    destination[length] = '\0';
    length = static_cast<size_t>(Trim_String(destination, flags & (TRIM_LEADING | TRIM_TRAILING)));
    if (flags & PAD_TO_SIZE) {
        std::memset(destination + length, ' ', room - length);
        length = room;
        destination[length] = '\0';
    }
    return static_cast<int>(length);
}
