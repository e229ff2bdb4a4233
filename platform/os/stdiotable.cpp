// The program's table of stdio functions (see stdiotable.h).
#include "platform/os/stdiotable.h"

#include <cstdarg>

namespace {

int forwardFscanf(FILE *fp, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const int result = std::vfscanf(fp, format, args);
    va_end(args);
    return result;
}

int forwardFprintf(FILE *fp, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const int result = std::vfprintf(fp, format, args);
    va_end(args);
    return result;
}

int forwardSscanf(const char *text, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const int result = std::vsscanf(text, format, args);
    va_end(args);
    return result;
}

int boundedSprintf(char *buffer, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const int wanted = std::vsnprintf(buffer, KVT_SPRINTF_MAX, format, args);
    va_end(args);
    return wanted < KVT_SPRINTF_MAX ? wanted : KVT_SPRINTF_MAX - 1;
}

FILE *tableFopen(const char *name, const char *mode) { return std::fopen(name, mode); }
int tableFclose(FILE *fp) { return std::fclose(fp); }
size_t tableFread(void *d, size_t s, size_t n, FILE *fp) { return std::fread(d, s, n, fp); }
size_t tableFwrite(const void *d, size_t s, size_t n, FILE *fp) { return std::fwrite(d, s, n, fp); }
int tableFerror(FILE *fp) { return std::ferror(fp); }
int tableFseek(FILE *fp, long offset, int origin) { return std::fseek(fp, offset, origin); }
long tableFtell(FILE *fp) { return std::ftell(fp); }
int tableFsetpos(FILE *fp, const fpos_t *pos) { return std::fsetpos(fp, pos); }
int tableFgetpos(FILE *fp, fpos_t *pos) { return std::fgetpos(fp, pos); }
char *tableFgets(char *b, int size, FILE *fp) { return std::fgets(b, size, fp); }
int tableFgetc(FILE *fp) { return std::fgetc(fp); }
int tableFputs(const char *t, FILE *fp) { return std::fputs(t, fp); }
int tableFputc(int c, FILE *fp) { return std::fputc(c, fp); }
int tableUngetc(int c, FILE *fp) { return std::ungetc(c, fp); }

} // namespace

const KVT_STDIO_TABLE osStdioFunctions = {
    KVT_STDIO_COUNT, tableFopen,    tableFclose,    tableFread,  tableFwrite,
    tableFerror,     forwardFscanf, forwardFprintf, tableFseek,  tableFtell,
    tableFsetpos,    tableFgetpos,  tableFgets,     tableFgetc,  tableFputs,
    tableFputc,      tableUngetc,   forwardSscanf,  boundedSprintf,
};
