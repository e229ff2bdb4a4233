// Environment, DLL folder and the stdio table (see environment.h).
#include "platform/orvowin/environment.h"

#include "platform/os/osenv.h"

#include <cstdarg>
#include <string>

namespace {

std::string dllDirectory;
bool dllDirectorySet = false;

// The variadic entries forward to the v-functions of the C library.
int defaultFscanf(FILE *fp, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int r = std::vfscanf(fp, format, ap);
    va_end(ap);
    return r;
}

int defaultFprintf(FILE *fp, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int r = std::vfprintf(fp, format, ap);
    va_end(ap);
    return r;
}

int defaultSscanf(const char *text, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int r = std::vsscanf(text, format, ap);
    va_end(ap);
    return r;
}

int defaultSprintf(char *buffer, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int r = std::vsprintf(buffer, format, ap);
    va_end(ap);
    return r;
}

FILE *defaultFopen(const char *name, const char *mode) { return std::fopen(name, mode); }
int defaultFclose(FILE *fp) { return std::fclose(fp); }
size_t defaultFread(void *d, size_t s, size_t n, FILE *fp) { return std::fread(d, s, n, fp); }
size_t defaultFwrite(const void *d, size_t s, size_t n, FILE *fp) { return std::fwrite(d, s, n, fp); }
int defaultFerror(FILE *fp) { return std::ferror(fp); }
int defaultFseek(FILE *fp, long off, int origin) { return std::fseek(fp, off, origin); }
long defaultFtell(FILE *fp) { return std::ftell(fp); }
int defaultFsetpos(FILE *fp, const fpos_t *pos) { return std::fsetpos(fp, pos); }
int defaultFgetpos(FILE *fp, fpos_t *pos) { return std::fgetpos(fp, pos); }
char *defaultFgets(char *b, int n, FILE *fp) { return std::fgets(b, n, fp); }
int defaultFgetc(FILE *fp) { return std::fgetc(fp); }
int defaultFputs(const char *t, FILE *fp) { return std::fputs(t, fp); }
int defaultFputc(int c, FILE *fp) { return std::fputc(c, fp); }
int defaultUngetc(int c, FILE *fp) { return std::ungetc(c, fp); }

const KVT_STDIO_TABLE defaultTable = {
    KVT_STDIO_COUNT, defaultFopen,  defaultFclose, defaultFread,   defaultFwrite,
    defaultFerror,   defaultFscanf, defaultFprintf, defaultFseek,  defaultFtell,
    defaultFsetpos,  defaultFgetpos, defaultFgets, defaultFgetc,   defaultFputs,
    defaultFputc,    defaultUngetc, defaultSscanf, defaultSprintf,
};

} // namespace

const KVT_STDIO_TABLE *KVT_STDIO_FCT = &defaultTable;

const char *KVTGetEnv(const char *name)
{
    return osGetEnv(name);
}

int SetKVTDllDirectory(const char *folder)
{
    dllDirectorySet = folder != nullptr;
    dllDirectory = folder ? folder : "";
    return 1;
}

const char *KVTDllDirectory(void)
{
    return dllDirectorySet ? dllDirectory.c_str() : nullptr;
}

int KVTSetStdioFctPtr(const KVT_STDIO_TABLE *table)
{
    if (!table || table->count != KVT_STDIO_COUNT) {
        KVT_STDIO_FCT = &defaultTable;
        return 0;
    }
    KVT_STDIO_FCT = table;
    return 1;
}

const KVT_STDIO_TABLE *KVTDefaultStdioTable(void)
{
    return &defaultTable;
}
