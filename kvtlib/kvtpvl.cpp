// The print-list text writer (see kvtpvl.h).
#include "kvtlib/kvtpvl.h"

#include "kvtlib/kvtfile.h"
#include "kvtlib/kvttext.h"
#include "platform/orvowin/environment.h"
#include "platform/orvowin/process.h"
#include "platform/os/files.h"

#include <cstdarg>
#include <cstring>
#include <string>

namespace {

enum { kTextLimit = 1000, kMaxTabs = 100 };

// Flag bits of a paragraph body that are computed from the record when it is written.
const uint32_t kComputedBits = 0x1 | 0x2 | 0x10 | 0x20 | 0x40 | 0x200 | 0x400 | 0x800;

const PVL_PARA_RECORD kDefaultRecord = {0, nullptr, nullptr, 4, 0.0, 0.0, 2, 2, 0.0, 0.0, 2, 2,
                                        1.0, 0, 0, nullptr, 0};

// The writer's state, one for the process.
struct Writer {
    int state = 0;  // 0 not initialised, 1 ready, 2 line start inside a block, 3 inside a line
    PVL_PARA_RECORD pending = kDefaultRecord;
    PVL_PARA_RECORD written = kDefaultRecord;
    int tabCount = 0;  // 0 none, -1 one single tab, 1..100
    int tabKinds[kMaxTabs] = {};
    double tabPositions[kMaxTabs] = {};
    unsigned pendingTabs = 0;
    unsigned writtenTabs = 0;
};

Writer w;

void initialise()
{
    if (w.state != 0)
        return;
    w.pending = kDefaultRecord;
    w.written = kDefaultRecord;
    w.tabCount = 0;
    w.pendingTabs = 0;
    w.writtenTabs = 0;
    w.state = 1;
}

// The formatted text; false for a format error.
bool formatText(std::string &text, const char *format, va_list ap)
{
    char small[512];
    va_list copy;
    va_copy(copy, ap);
    const int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (n < 0)
        return false;
    if (n < static_cast<int>(sizeof small)) {
        text.assign(small, static_cast<size_t>(n));
        return true;
    }
    text.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(&text[0], text.size(), format, ap);
    text.resize(static_cast<size_t>(n));
    return true;
}

// Writes through the program's stdio table; the result of its fprintf entry (negative when the
// write failed). The text is formatted here and reaches the stream as plain text.
int tablePrintf(FILE *fp, const char *format, va_list ap)
{
    std::string text;
    if (!formatText(text, format, ap))
        return -1;
    return KVT_STDIO_FCT->fprintf(fp, "%s", text.c_str());
}

// tablePrintf; false when the write failed.
bool put(FILE *fp, const char *format, ...) __attribute__((format(printf, 2, 3)));
bool put(FILE *fp, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    const int n = tablePrintf(fp, format, ap);
    va_end(ap);
    return n >= 0;
}

int kindCode(int kind)
{
    if (kind & 2)
        return 2;
    if (kind & 1)
        return 1;
    return 4;
}

bool sameRecord(const PVL_PARA_RECORD &a, const PVL_PARA_RECORD &b)
{
    return a.flags == b.flags && a.hook1 == b.hook1 && a.hook2 == b.hook2 && a.style == b.style &&
           a.offset == b.offset && a.extra == b.extra && a.offsetKind == b.offsetKind &&
           a.extraKind == b.extraKind && a.margin1 == b.margin1 && a.margin2 == b.margin2 &&
           a.margin1Kind == b.margin1Kind && a.margin2Kind == b.margin2Kind &&
           a.factor == b.factor && a.int1 == b.int1 && a.int2 == b.int2 &&
           a.tabHook == b.tabHook && a.user == b.user;
}

void resetPending()
{
    w.pending = kDefaultRecord;
    w.tabCount = 0;
    ++w.pendingTabs;
}

// The tab hook of the pending table.
int writeTabTable(FILE *fp, uint32_t)
{
    if (w.tabCount == -1)
        return PVL_writeSingleTab(fp, w.tabKinds[0], w.tabPositions[0]);
    return PVL_writeTabList(fp, 0, w.tabKinds, w.tabPositions, w.tabCount);
}

void tabsChanged()
{
    ++w.pendingTabs;
    w.pending.tabHook = writeTabTable;
}

// Flags line and value line of an end record; 0x1000 and the value line when the value is
// not 0. The caller writes what follows.
bool writeEndFlags(FILE *fp, uint32_t flags, double value, int valueKind)
{
    if (value != 0.0)
        flags |= 0x1000;
    else
        flags &= ~0x1000u;
    if (!put(fp, "0x%x\n", flags))
        return false;
    if ((flags & 0x1000) && !put(fp, "%d %.6g\n", kindCode(valueKind), value))
        return false;
    return true;
}

// The end-record flags of the block in progress: bits the written record carries over.
uint32_t carriedEndFlags()
{
    uint32_t flags = w.written.flags & 0x2000;
    if ((w.written.flags & 0x80) && (w.pending.flags & 0x80))
        flags |= 0x100;
    return flags;
}

// Writes the text lines; each line starts with one blank.
int writeLines(FILE *fp, const char *text)
{
    const char *p = text;
    while (*p) {
        if (w.state == 2) {
            if (!put(fp, " "))
                return -1;
            w.state = 3;
        }
        const char *end = std::strchr(p, '\n');
        const size_t n = end ? static_cast<size_t>(end - p) : std::strlen(p);
        if (n > 0 && !put(fp, "%.*s", static_cast<int>(n), p))
            return -1;
        p += n;
        if (*p == '\n') {
            if (!put(fp, "\n"))
                return -1;
            w.state = 2;
            ++p;
        }
    }
    return 0;
}

} // namespace

// ---- Attributes ---------------------------------------------------------------------------

void PVL_beginPara(void)
{
    initialise();
    resetPending();
}

void PVL_setParaStyle(int style)
{
    initialise();
    w.pending.style = style;
}

int PVL_getParaStyle(void)
{
    initialise();
    return w.pending.style;
}

void PVL_addParaOffset(double cm)
{
    initialise();
    w.pending.offset += cm;
}

void PVL_setParaMargin(double cm)
{
    initialise();
    w.pending.margin1 = cm;
}

double PVL_getParaMargin(void)
{
    initialise();
    return w.pending.margin1;
}

void PVL_setParaMargin2(double cm)
{
    initialise();
    w.pending.margin2 = cm;
}

double PVL_getParaMargin2(void)
{
    initialise();
    return w.pending.margin2;
}

void PVL_setParaExtra(double value)
{
    initialise();
    w.pending.extra = value;
}

double PVL_getParaExtra(void)
{
    initialise();
    return w.pending.extra;
}

void PVL_setParaFactor(double factor)
{
    initialise();
    w.pending.factor = factor;
}

double PVL_getParaFactor(void)
{
    initialise();
    return w.pending.factor;
}

uint32_t PVL_setParaFlags(uint32_t bits)
{
    initialise();
    w.pending.flags = (w.pending.flags & ~0x188u) | (bits & 0x188u);
    return w.pending.flags;
}

void Init_Pvl_Text_State(void)
{
    initialise();
    w.written.flags |= 0x2000;
}

void PVL_clearTabs(void)
{
    initialise();
    if (w.tabCount != 0) {
        w.tabCount = 0;
        tabsChanged();
    }
}

void PVL_setTabs(int kind, const int *kinds, const double *positions, int n)
{
    initialise();
    if (n <= 0 || !positions) {
        PVL_clearTabs();
        return;
    }
    w.tabCount = n < kMaxTabs ? n : kMaxTabs;
    for (int i = 0; i < w.tabCount; ++i) {
        w.tabKinds[i] = kinds ? kinds[i] : kind;
        w.tabPositions[i] = positions[i];
    }
    tabsChanged();
}

int PVL_setSingleTab(int kind, double position)
{
    initialise();
    if (!(position > 0.0)) {
        PVL_clearTabs();
        return 0;
    }
    w.tabCount = -1;
    w.tabKinds[0] = kind;
    w.tabPositions[0] = position;
    tabsChanged();
    return kind;
}

// ---- Text -------------------------------------------------------------------------------------

int PVL_printf(FILE *fp, const char *format, ...)
{
    if (!fp || !format)
        return -1;
    char text[kTextLimit];
    va_list ap;
    va_start(ap, format);
    const int n = std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    if (n < 0 || n >= kTextLimit)
        return -1;

    initialise();
    switch (w.state) {
    case 1: {
        if (PVL_writePara(fp, &w.pending, 1) != 0 || PVL_writeRecordEnd(fp) != 0)
            return -1;
        w.pending.offset = 0.0;
        w.written = w.pending;
        w.state = 2;
        w.pendingTabs = 0;
        w.writtenTabs = 0;
        break;
    }
    case 2:
    case 3:
        if (sameRecord(w.pending, w.written) && w.pendingTabs == w.writtenTabs)
            break;
        if (w.state == 3) {
            if (!put(fp, "\n"))
                return -1;
            w.state = 2;
        }
        if (PVL_writeEndOfText(fp) != 0 ||
            !writeEndFlags(fp, 0x4 | carriedEndFlags(), w.pending.offset, w.pending.offsetKind))
            return -1;
        w.pending.offset = 0.0;
        if (PVL_writePara(fp, &w.pending, 0) != 0 || PVL_writeRecordEnd(fp) != 0)
            return -1;
        w.written = w.pending;
        w.writtenTabs = w.pendingTabs;
        break;
    default:
        return -1;
    }
    return writeLines(fp, text);
}

int PVL_endText(FILE *fp)
{
    initialise();
    int result = -1;
    if ((w.state == 2 || w.state == 3) && fp) {
        result = 0;
        if (w.state == 3 && !put(fp, "\n"))
            result = -1;
        if (result == 0 && (PVL_writeEndOfText(fp) != 0 ||
                            !writeEndFlags(fp, carriedEndFlags(), w.pending.offset,
                                           w.pending.offsetKind) ||
                            PVL_writeRecordEnd(fp) != 0))
            result = -1;
    }
    w.state = 1;
    resetPending();
    return result;
}

// ---- Low-level records ---------------------------------------------------------------------------

void PVL_defaultParaRecord(PVL_PARA_RECORD *record)
{
    if (record)
        *record = kDefaultRecord;
}

int PVL_writePara(FILE *fp, const PVL_PARA_RECORD *record, int withHead)
{
    if (!fp)
        return -1;
    const PVL_PARA_RECORD &r = record ? *record : kDefaultRecord;
    uint32_t flags = r.flags & ~kComputedBits;
    if (r.hook1)
        flags |= 0x1;
    if (r.hook2)
        flags |= 0x2;
    if (r.offset != 0.0)
        flags |= 0x10;
    if (r.margin1 != 0.0 || r.margin2 != 0.0)
        flags |= 0x20;
    if (r.tabHook)
        flags |= 0x40;
    if (r.int1 != 0 || r.int2 != 0)
        flags |= 0x200;
    if (r.factor != 1.0)
        flags |= 0x400;
    if (r.extra != 0.0)
        flags |= 0x800;

    if (withHead && !put(fp, "\n#SHOWPARA\n"))
        return -1;
    if (!put(fp, "0x%x\n", flags))
        return -1;
    if (r.hook1 && !r.hook1(fp, r.user))
        return -1;
    if (r.hook2 && !r.hook2(fp, r.user))
        return -1;
    if (!put(fp, "%d\n", r.style))
        return -1;
    if ((flags & 0x10) && !put(fp, "%d %.6g\n", kindCode(r.offsetKind), r.offset))
        return -1;
    if ((flags & 0x20) && !put(fp, "%d %.6g %d %.6g\n", kindCode(r.margin1Kind), r.margin1,
                               kindCode(r.margin2Kind), r.margin2))
        return -1;
    if (r.tabHook && !r.tabHook(fp, r.user))
        return -1;
    if ((flags & 0x400) && !put(fp, "%.6g\n", r.factor))
        return -1;
    if ((flags & 0x800) && !put(fp, "%d %.6g\n", kindCode(r.extraKind), r.extra))
        return -1;
    if ((flags & 0x200) && !put(fp, "%d %d\n", r.int1, r.int2))
        return -1;
    return 0;
}

int PVL_writeParaRecord(FILE *fp, const PVL_PARA_RECORD *record)
{
    return PVL_writePara(fp, record, 1);
}

int PVL_writeEndRecord(FILE *fp, const PVL_END_RECORD *end, int final)
{
    if (!fp)
        return -1;
    const PVL_END_RECORD e = end ? *end : PVL_END_RECORD{0, 0.0, 2};
    const uint32_t flags = final ? (e.flags & ~0x4u) : (e.flags | 0x4u);
    if (!writeEndFlags(fp, flags, e.value, e.valueKind))
        return -1;
    return final ? PVL_writeRecordEnd(fp) : 0;
}

int PVL_writeParaChange(FILE *fp, const PVL_END_RECORD *end, const PVL_PARA_RECORD *record)
{
    if (PVL_writeEndRecord(fp, end, 0) != 0)
        return -1;
    return PVL_writePara(fp, record, 0);
}

int PVL_writeParaEnd(FILE *fp, const PVL_END_RECORD *end)
{
    return PVL_writeEndRecord(fp, end, 1);
}

int PVL_writeRecordEnd(FILE *fp)
{
    return fp && put(fp, "-1\n") ? 0 : -1;
}

int PVL_writeEndOfText(FILE *fp)
{
    return fp && put(fp, "#END_OF_TEXT\n") ? 0 : -1;
}

int PVL_writeTabList(FILE *fp, int kind, const int *kinds, const double *positions, int n)
{
    if (!fp)
        return 0;
    if (n < 0 || !positions)
        n = 0;
    if (!put(fp, "0x%x %d\n", 0, n))
        return 0;
    for (int i = 0; i < n; ++i)
        if (!put(fp, "%d %.6g\n", kindCode(kinds ? kinds[i] : kind), positions[i]))
            return 0;
    return 1;
}

int PVL_writeSingleTab(FILE *fp, int kind, double position)
{
    if (!fp)
        return 0;
    return put(fp, "0x%x\n", 2) && put(fp, "%d %.6g\n", kindCode(kind), position) ? 1 : 0;
}

int PVL_writeZeroRecord(FILE *fp)
{
    return fp && put(fp, "0\n\n") ? 0 : -1;
}

// ---- Pictures ---------------------------------------------------------------------------------

void PVL_defaultPictureOptions(PVL_PICTURE_OPTIONS *options)
{
    if (options)
        *options = PVL_PICTURE_OPTIONS{0, 300, 1.0, 1.0, 10.0, 10.0};
}

int PVL_writePicture(FILE *fp, double x, double y, const char *path,
                     const PVL_PICTURE_OPTIONS *options)
{
    if (!fp || !path)
        return -1;
    PVL_PICTURE_OPTIONS o;
    PVL_defaultPictureOptions(&o);
    if (options)
        o = *options;
    if (!put(fp, "75 %d %.6g %.6g", o.flags, x, y))
        return -1;
    if ((o.flags & 0x30) && !put(fp, " %d", o.resolution))
        return -1;
    if ((o.flags & 0x1) && !put(fp, " %.6g %.6g", o.scale1, o.scale2))
        return -1;
    if ((o.flags & 0xE) && !put(fp, " %.6g %.6g", o.size1, o.size2))
        return -1;
    const bool embed = (o.flags & PVL_PICTURE_EMBED) != 0;
    const char *name = path;
    if (embed) {
        const char *dot = std::strrchr(path, '.');
        name = dot ? dot : "";
    }
    // The name between 0xAE and 0xAF, as Write_Delimited_String writes it.
    if (!put(fp, " %c%s%c\n", 0xAE, name, 0xAF))
        return -1;
    if (!embed)
        return 0;

    FILE *picture = std::fopen(path, "rb");
    if (!picture)
        return -1;
    // 64 bytes a line as lower-case hex digits; a full line ends with its line feed.
    static const char kHex[] = "0123456789abcdef";
    bool ok = put(fp, "{");
    std::string line;
    for (int c; ok && (c = std::fgetc(picture)) != EOF;) {
        line += kHex[(c >> 4) & 0xF];
        line += kHex[c & 0xF];
        if (line.size() == 128) {
            ok = put(fp, "%s\n", line.c_str());
            line.clear();
        }
    }
    std::fclose(picture);
    if (ok)
        ok = put(fp, "%s}\n", line.c_str());
    return ok ? 0 : -1;
}

void PVL_defaultPictureInfo(PVL_PICTURE_INFO *info)
{
    if (!info)
        return;
    std::memset(info, 0, sizeof *info);
    std::strcpy(info->name, "???");
    info->resolution = 300;
}

int PVL_writePictureInfo(FILE *fp, const PVL_PICTURE_INFO *info)
{
    if (!fp)
        return 0;
    PVL_PICTURE_INFO i;
    PVL_defaultPictureInfo(&i);
    if (info) {
        i = *info;
        i.name[sizeof i.name - 1] = '\0';
    }
    return put(fp, "PVL_GRAPHIC_Picture_Info\n") && put(fp, "%c%s%c\n", 0xAE, i.name, 0xAF) &&
                   put(fp, "%d %d\n", i.width, i.height) && put(fp, "%d\n", i.resolution) &&
                   put(fp, "%.4f %.4f\n", i.widthCm, i.heightCm)
               ? 1
               : 0;
}

int PVL_readPictureInfo(FILE *fp, PVL_PICTURE_INFO *info)
{
    PVL_defaultPictureInfo(info);
    if (!fp || !info)
        return 0;
    char word[32];
    if (std::fscanf(fp, "%31s", word) != 1 || std::strcmp(word, "PVL_GRAPHIC_Picture_Info") != 0)
        return 0;
    if (Read_Delimited_String(fp, info->name, sizeof info->name, 0xAE, 0xAF) < 0)
        return 0;
    if (std::fscanf(fp, "%d %d", &info->width, &info->height) != 2 ||
        std::fscanf(fp, "%d", &info->resolution) != 1 ||
        std::fscanf(fp, "%lf %lf", &info->widthCm, &info->heightCm) != 2)
        return 0;
    return 1;
}

int PVL_getPictureInfo(const char *picturePath, PVL_PICTURE_INFO *info)
{
    PVL_defaultPictureInfo(info);
    if (!info || !picturePath)
        return 0;
    char answer[260];
    if (!KVTTempFileName(answer))
        return 0;
    const char *exec = KVTGetEnv("EXEC");
    if (!exec) {
        KVTRemoveFile(answer, 0);
        return 0;
    }
    const std::string program = std::string(exec) + "/pixinfo";
    const char *argv[] = {program.c_str(), picturePath, answer, nullptr};
    KVTSpawnv(0, program.c_str(), argv);
    int result = 0;
    if (FILE *fp = std::fopen(answer, "rb")) {
        result = PVL_readPictureInfo(fp, info);
        std::fclose(fp);
    }
    KVTRemoveFile(answer, 0);
    return result;
}

// ---- Graphics header -------------------------------------------------------------------------

void PVL_defaultGraficHeader(PVL_GRAFIC_HEADER *header)
{
    if (header)
        *header = PVL_GRAFIC_HEADER{0, nullptr, nullptr, 1, {0, 10, 0, 5}, 50, {0, 0, 0, 0}, 0};
}

int PVL_writeGraficHeader(FILE *fp, const PVL_GRAFIC_HEADER *header)
{
    if (!fp)
        return -1;
    PVL_GRAFIC_HEADER h;
    PVL_defaultGraficHeader(&h);
    if (header)
        h = *header;
    if (!put(fp, "\n\n#SHOWGRAFIC\n"))
        return -1;
    if (h.caption1 ? !h.caption1(fp, h.user) : !put(fp, "0 0 0\n"))
        return -1;
    if (h.caption2 ? !h.caption2(fp, h.user) : !put(fp, "0 0 0\n"))
        return -1;
    if (h.flags != 0 && !put(fp, "-999 %d ", static_cast<int>(h.flags)))
        return -1;
    if (!put(fp, "%d\n", h.kind))
        return -1;
    if ((h.flags & 0x10000) &&
        !put(fp, "%.6g %.6g %.6g %.6g\n", h.frame2[0], h.frame2[1], h.frame2[2], h.frame2[3]))
        return -1;
    if (!put(fp, "%.6g %.6g %.6g %.6g\n", h.frame[0], h.frame[1], h.frame[2], h.frame[3]))
        return -1;
    if (h.kind == 3 && !put(fp, "%.6g\n", h.value))
        return -1;
    return 0;
}

// ---- Small services ---------------------------------------------------------------------------

const char *PVL_compareSignLE(float a, float b)
{
    if (a < b)
        return "<";
    if (a > b)
        return ">";
    return "\363";
}

const char *PVL_compareSignGE(float a, float b)
{
    if (a > b)
        return ">";
    if (a < b)
        return "<";
    return "\362";
}

const char *PVL_formatShort(const char *format, ...)
{
    static char buffer[100];
    buffer[0] = '\0';
    if (!format)
        return buffer;
    va_list ap;
    va_start(ap, format);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, ap);
    va_end(ap);
    if (n < 0 || n >= static_cast<int>(sizeof buffer))
        buffer[0] = '\0';
    return buffer;
}

void PVL_stripMarkup(char *text, int strip, int convert)
{
    if (!text)
        return;
    if (strip) {
        const char kMarkup = '\316';
        char *out = text;
        for (const char *p = text; *p;) {
            if (*p != kMarkup) {
                *out++ = *p++;
                continue;
            }
            ++p;  // the markup byte
            if (!*p)
                break;
            if (*p == '{') {
                // An embedded command: through the closing brace, never past a line end.
                while (*p && *p != '}' && *p != '\n')
                    ++p;
                if (*p == '}')
                    ++p;
            } else {
                ++p;
            }
        }
        *out = '\0';
    }
    if (convert) {
        static const unsigned char kLatin1[256] = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0xA4,
    0x10, 0x11, 0x12, 0x13, 0xB6, 0xA7, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F,
    0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F,
    0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F,
    0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F,
    0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F,
    0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F,
    0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x7F,
    0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4, 0xC5,
    0xC9, 0xE6, 0xC6, 0xF4, 0xF6, 0xF2, 0xFB, 0xF9, 0xFF, 0xD6, 0xDC, 0xF8, 0xA3, 0xD8, 0xD7, 0x83,
    0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1, 0xAA, 0xBA, 0xBF, 0xAE, 0xAC, 0xBD, 0xBC, 0xA1, 0xAB, 0xBB,
    0x5F, 0x5F, 0x5F, 0xA6, 0xA6, 0xC1, 0xC2, 0xC0, 0xA9, 0xA6, 0xA6, 0x2B, 0x2B, 0xA2, 0xA5, 0x2B,
    0x2B, 0x2D, 0x2D, 0x2B, 0x2D, 0x2B, 0xE3, 0xC3, 0x2B, 0x2B, 0x2D, 0x2D, 0xA6, 0x2D, 0x2B, 0xA4,
    0xF0, 0xD0, 0xCA, 0xCB, 0xC8, 0x69, 0xCD, 0xCE, 0xCF, 0x2B, 0x2B, 0x5F, 0x5F, 0xA6, 0xCC, 0xB7,
    0xD3, 0xDF, 0xD4, 0xD2, 0xF5, 0xD5, 0xB5, 0xFE, 0xDE, 0xDA, 0xDB, 0xD9, 0xFD, 0xDD, 0xAF, 0xB4,
    0xAD, 0xB1, 0x5F, 0xBE, 0xB6, 0xA7, 0xF7, 0xB8, 0xB0, 0xA8, 0xB7, 0xB9, 0xB3, 0xB2, 0x5F, 0x20,        };
        for (unsigned char *p = reinterpret_cast<unsigned char *>(text); *p; ++p)
            *p = kLatin1[*p];
    }
}

int Fprintf_If_Open(FILE *fp, const char *format, ...)
{
    if (!fp || !format)
        return 0;
    va_list ap;
    va_start(ap, format);
    const int n = tablePrintf(fp, format, ap);
    va_end(ap);
    return n;
}
