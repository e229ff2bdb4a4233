// Message channel, recoverable abort and export sections of a check run (see nwmessage.h).
#include "orvoextr/einwirkung/nwmessage.h"

#include "kvtlib/kvtfile.h"
#include "mutools/mutra.h"
#include "platform/orvowin/message.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>

// ---- Recoverable abort -------------------------------------------------------------------------

namespace {

// Counts the open CheckRunScope objects. While it is above 0, fatal messages and the mutools hook
// throw; at 0 the same calls return.
int scopeDepth = 0;
// Holds the hook found by the outermost scope, so that it can be put back when that scope closes.
Safe_Fatal_Hook outerHook = nullptr;

// Runs as the mutools fatal hook and passes the failure on as an abort with number 0. A null text
// becomes empty because std::string must not be built from null.
void throwOnFatal(const char *text)
{
    if (scopeDepth > 0)
        throw CheckRunAbort(0, text ? text : "");
}

} // namespace

CheckRunScope::CheckRunScope()
{
    // The count is tested before it rises, so nested scopes skip the exchange. A second exchange
    // would store throwOnFatal in outerHook and lose the real outer hook.
    if (scopeDepth++ == 0)
        outerHook = Set_Safe_Fatal_Hook(throwOnFatal);
}

CheckRunScope::~CheckRunScope()
{
    // Mirrors the constructor. When an abort unwinds the stack this runs too, so the outer hook is
    // back before a handler outside the scope starts.
    if (--scopeDepth == 0)
        Set_Safe_Fatal_Hook(outerHook);
}

int Is_CheckRun_Active(void)
{
    return scopeDepth > 0 ? 1 : 0;
}

void Abort_CheckRun(int number, const char *text)
{
    if (scopeDepth > 0)
        throw CheckRunAbort(number, text ? text : "");
}

// ---- Message channel ---------------------------------------------------------------------------

namespace {

enum { CHANNEL_CLOSED, CHANNEL_OPEN, CHANNEL_FAILED };
enum { STAT2_WRITTEN = 1, STAT3_WRITTEN = 2 };

// State of the two channel files between messages. `status` collects the STAT bits already
// written, so nw.rti gets each STAT line once however many messages follow.
struct Channel {
    int state = CHANNEL_CLOSED;
    int status = 0;
    FILE *erf = nullptr;
    FILE *rti = nullptr;
    char name[50] = "";
};
Channel channel;

std::string formatText(const char *format, va_list args)
{
    // Measuring the length consumes an argument list, so the first pass works on a copy and the
    // second on the original.
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // Covers a formatting error (negative) as well as an empty result.
    if (n <= 0)
        return std::string();
    // One extra character takes the terminator vsnprintf writes; the resize below drops it again.
    std::string text(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(&text[0], text.size(), format, args);
    text.resize(static_cast<size_t>(n));
    return text;
}

bool putLine(FILE *file, const char *text)
{
    // The flush makes a full disk show up here, at the message concerned, and not at some later
    // write.
    return std::fputs(text, file) >= 0 && std::fflush(file) == 0 && !std::ferror(file);
}

// Writes the message; false when a file could not be created or written.
bool writeMessage(int number, int severity, const std::string &text)
{
    // The files are opened by the first message, not earlier. If the second one fails, the first
    // stays open until Reset_NW_Message_State, while the caller marks the channel failed.
    if (channel.state == CHANNEL_CLOSED) {
        channel.erf = KVTOpenComponentFile("nw.erf", "w");
        channel.rti = channel.erf ? KVTOpenComponentFile("nw.rti", "w") : nullptr;
        if (!channel.erf || !channel.rti)
            return false;
        channel.state = CHANNEL_OPEN;
        channel.status = 0;
    }
    // Severity 3 keeps the positive number; other severities negate it. A warning 5 for the object
    // N1 becomes "#NO -5 N1 " plus its text, and number 0 takes the #TX form either way.
    int record = number;
    if (severity == 3) {
        if (!(channel.status & STAT3_WRITTEN)) {
            if (!putLine(channel.rti, "STAT 3\n"))
                return false;
            channel.status |= STAT3_WRITTEN;
        }
    } else {
        if (!(channel.status & STAT2_WRITTEN)) {
            if (!putLine(channel.rti, "STAT 2\n"))
                return false;
            channel.status |= STAT2_WRITTEN;
        }
        record = -number;
    }
    bool ok = record != 0 ? std::fprintf(channel.erf, "\n#NO %d %s ", record, channel.name) >= 0
                          : std::fputs("\n#TX\n", channel.erf) >= 0;
    ok = ok && std::fputs(text.c_str(), channel.erf) >= 0 && putLine(channel.erf, "\n");
    return ok;
}

} // namespace

void Print_NW_Message(int number, int severity, const char *format, ...)
{
    // Keeps the low 16 bits: 70000 becomes 4464 and -1 becomes 65535.
    number = static_cast<int>(static_cast<unsigned int>(number) & 0xFFFFu);
    if (severity == 0)
        return;
    va_list args;
    va_start(args, format);
    // Formatted even when the channel has failed, because the abort at the end carries the text.
    const std::string text = format ? formatText(format, args) : std::string();
    va_end(args);
    if (channel.state != CHANNEL_FAILED && !writeMessage(number, severity, text)) {
        // One notice for a channel that cannot be written; later messages are dropped.
        PrintMessage("Fehler beim Schreiben der Fehlermeldung %d !!!\n%s", number,
                     std::strerror(errno));
        channel.state = CHANNEL_FAILED;
    }
    // Comes last, so the record is on file before the exception leaves. Outside a scope
    // Abort_CheckRun returns, and so does this call.
    if (severity == 3)
        Abort_CheckRun(number, text.c_str());
}

const char *Set_NW_Message_Name(const char *name)
{
    if (!name) {
        channel.name[0] = '\0';
        return nullptr;
    }
    std::snprintf(channel.name, sizeof channel.name, "%s", name);
    return channel.name;
}

void Reset_NW_Message_State(void)
{
    if (channel.erf)
        std::fclose(channel.erf);
    if (channel.rti)
        std::fclose(channel.rti);
    channel = Channel();
}

// ---- Export sections ---------------------------------------------------------------------------

namespace {

// The one open section across all export files. A negative `check` or a null `file` means that
// none is open.
struct Section {
    FILE *file = nullptr;
    int point = -1, check = -1, line = -1;
};
FILE *nwep = nullptr;
Section open;
char keyBuffer[64];

} // namespace

const char *Format_Export_Section_Key(int point, int check, int line, int form)
{
    char pointText[16];
    if (point < 0)
        std::snprintf(pointText, sizeof pointText, "******");
    else
        std::snprintf(pointText, sizeof pointText, "%6.6d", point);
    if (form == 0) {
        std::snprintf(keyBuffer, sizeof keyBuffer, "%s", pointText);
        return keyBuffer;
    }
    const char *marker = form == 1 ? "#{" : form == 2 ? "#}" : "#?";
    std::snprintf(keyBuffer, sizeof keyBuffer, "%s%s-%2.2d-%4.4d", marker, pointText, check, line);
    return keyBuffer;
}

FILE *Open_NWEP_File(const char *mode)
{
    // An open file is kept and `mode` ignored. Moving to the end lets the next write append even
    // after a read.
    if (nwep) {
        std::fseek(nwep, 0, SEEK_END);
        return nwep;
    }
    // The default mode allows reading as well, which Copy_NWEP_Section needs on the same stream.
    nwep = KVTOpenComponentFile("NWEP.TMP", mode ? mode : "w+");
    open = Section();
    return nwep;
}

FILE *Get_NWEP_File(void)
{
    return nwep;
}

void Flush_NWEP_File(void)
{
    if (nwep)
        std::fflush(nwep);
}

// `file` is just tested for null; the marker goes to the file in which the section was begun.
// Returns 1 when no section is open, so a repeated call does no harm.
int End_Export_Section(FILE *file)
{
    if (!file)
        return 0;
    if (open.check < 0 || !open.file)
        return 1;
    FILE *target = open.file;
    const char *marker = Format_Export_Section_Key(open.point, open.check, open.line, 2);
    const bool ok = std::fprintf(target, "%s\n", marker) >= 0 && !std::ferror(target);
    open = Section();
    return ok ? 1 : 0;
}

int End_NWEP_Section(void)
{
    return nwep ? End_Export_Section(nwep) : 0;
}

// Closes a pending section, then deletes the file. The result is 1 if the file still exists after
// the removal, 0 if it is gone or was not open.
int Close_NWEP_File(void)
{
    if (!nwep)
        return 0;
    End_Export_Section(nwep);
    std::fclose(nwep);
    nwep = nullptr;
    open = Section();
    KVTRemoveComponentFile("NWEP.TMP");
    return KVTComponentFileExists("NWEP.TMP") ? 1 : 0;
}

// Unlike Close_NWEP_File, writes no close marker and tries the removal even when the file is not
// open.
int Drop_NWEP_File(void)
{
    if (nwep)
        std::fclose(nwep);
    nwep = nullptr;
    open = Section();
    return KVTRemoveComponentFile("NWEP.TMP");
}

void Reset_NWEP_State(void)
{
    if (nwep)
        std::fclose(nwep);
    nwep = nullptr;
    open = Section();
}

int Begin_Export_Section(FILE *file, int point, int check, int line)
{
    if (!file)
        return 0;
    // Beginning the section that is already open adds no second marker. A different key first
    // closes the old section, even one in another file, so sections never nest.
    if (open.check >= 0 && open.file) {
        if (open.file == file && open.point == point && open.check == check && open.line == line)
            return 1;
        if (!End_Export_Section(open.file))
            return 0;
    }
    open.file = file;
    open.point = point;
    open.check = check;
    open.line = line;
    // A negative check writes no marker, and the state just stored counts as "no section open".
    if (check < 0)
        return 0;
    const char *marker = Format_Export_Section_Key(point, check, line, 1);
    return std::fprintf(file, "%s\n", marker) >= 0 && !std::ferror(file) ? 1 : 0;
}

int Begin_NWEP_Section(int point, int check, int line)
{
    return nwep ? Begin_Export_Section(nwep, point, check, line) : 0;
}

int Append_To_NWEP_File(FILE *file, const char *prefix)
{
    if (!file || !nwep)
        return 0;
    std::rewind(file);
    char line[200];
    // fgets returns at most 199 characters, so a line of 450 arrives as 199, 199 and 52. The flag
    // puts the prefix before the first piece alone.
    bool lineStart = true;
    while (std::fgets(line, sizeof line, file)) {
        if (lineStart && prefix)
            std::fputs(prefix, nwep);
        std::fputs(line, nwep);
        lineStart = std::strchr(line, '\n') != nullptr;
    }
    return std::ferror(nwep) ? 0 : 1;
}

// Copies the lines between the markers, without the markers. Scanning goes on after a close
// marker, so several sections with the same key are joined; no match still returns 1.
int Copy_Export_Section(FILE *sectionFile, FILE *target, int point, int check, int line)
{
    if (!sectionFile || !target)
        return 0;
    std::rewind(sectionFile);
    // Both keys come from the same static buffer, so each is copied before the next call replaces
    // it.
    char openMarker[21];
    char closeMarker[21];
    std::snprintf(openMarker, sizeof openMarker, "%s",
                  Format_Export_Section_Key(point, check, line, 1));
    std::snprintf(closeMarker, sizeof closeMarker, "%s",
                  Format_Export_Section_Key(point, check, line, 2));
    char piece[200];
    bool copying = false;
    bool lineStart = true;
    while (std::fgets(piece, sizeof piece, sectionFile)) {
        const bool starts = lineStart;
        lineStart = std::strchr(piece, '\n') != nullptr;
        if (!copying) {
            // Markers count at a line start only; the same characters inside a long line, at the
            // start of a later piece, are taken as content.
            if (starts && std::strncmp(piece, openMarker, std::strlen(openMarker)) == 0)
                copying = true;
            continue;
        }
        if (starts && std::strncmp(piece, closeMarker, std::strlen(closeMarker)) == 0) {
            copying = false;
            continue;
        }
        if (std::fputs(piece, target) < 0 || std::ferror(target))
            return 0;
    }
    // Reading has moved the position, so it is set back to the end for further sections to be
    // appended.
    std::clearerr(sectionFile);
    std::fseek(sectionFile, 0, SEEK_END);
    return 1;
}

int Copy_Export_Section_From(FILE *sectionFile, FILE *target, int point, int check, int line)
{
    return sectionFile ? Copy_Export_Section(sectionFile, target, point, check, line) : 0;
}

int Copy_NWEP_Section(FILE *target, int point, int check, int line)
{
    return nwep ? Copy_Export_Section(nwep, target, point, check, line) : 0;
}
