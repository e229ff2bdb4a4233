/*
 * Runs two process-wide text channels, one for error lines and one for keyed report sections,
 * together with helpers for comparing integers and setting list entries. Close_NWER_File arms the
 * error channel, the first printed line creates its file, and Include_NWER_Table ends the table
 * and switches the channel off; the counts and the file stay until the next Close_NWER_File. The
 * report channel remembers a single open section, so starting another one first writes the close
 * marker of the one before. Format_Section_Key builds the markers for writing and for searching,
 * which keeps both sides in step.
 */
#include "orvoextr/extrem/nwreport.h"

#include "kvtlib/kvtfile.h"
#include "kvtlib/kvtwin.h"
#include "kvtlib/ptrarr.h"
#include "platform/orvowin/message.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>

namespace {

const char kNwerName[] = "ORVONWER.TMP";
const char kNwdpName[] = "NWDP.TMP";
const char kNwerTitle[] = "Fehlermeldungen und Warnungen";

// The state goes from -1 to 0 in Close_NWER_File, to 1 with the first line, and back to -1 in
// Include_NWER_Table. A failure leads to 2, where further lines are dropped.
struct NwerChannel {
    int state = -1;  // -1 off, 0 enabled, 1 open, 2 failed
    FILE *file = nullptr;
    bool messages = false;  // a warning or an error was written
    int notes = 0;          // notes written (Print_NWER_Note)
    bool created = false;   // the channel wrote ORVONWER.TMP
    NWER_Table_Viewer viewer = nullptr;
    NWER_Table_Viewer notesViewer = nullptr;
} nwer;

// The file is kept with the key because a section may lie in a caller's file instead of NWDP.TMP;
// its close marker must go to that same file.
struct Section {
    FILE *file = nullptr;
    int point = 0, check = 0, line = -1;  // line -1: none open
};

struct NwdpChannel {
    FILE *file = nullptr;
    int flags = 0;
    Section open;
} nwdp;

void failNwer()
{
    // The message comes before fclose, which could change errno. It appears only from state 0 or
    // 1, so a channel that has already failed does not report again.
    if (nwer.state == 0 || nwer.state == 1)
        PrintMessage("Fehler beim Schreiben der Fehlermeldung !!!\n%s", std::strerror(errno));
    if (nwer.file) {
        std::fclose(nwer.file);
        nwer.file = nullptr;
    }
    nwer.state = 2;
}

// Writes the marker of form 1 (open) or 2 (close); true on success.
bool writeMarker(FILE *f, const Section &s, int form)
{
    return std::fprintf(f, "%s\n", Format_Section_Key(s.point, s.check, s.line, form)) > 0 &&
           std::ferror(f) == 0;
}

int fileStillThere(bool keep)
{
    if (keep)
        return KVTComponentFileExists(kNwdpName);
    // Without keep the answer is 1 only when the removal reports nonzero and the file is still
    // there.
    return KVTRemoveComponentFile(kNwdpName) != 0 && KVTComponentFileExists(kNwdpName) ? 1 : 0;
}

int closeNwdp(bool endSection)
{
    if (!nwdp.file)
        return 0;
    // The marker goes to the section's own file, which must still be open here. Drop_NWDP_File
    // passes false and leaves the section without a close marker.
    if (endSection && nwdp.open.line != -1)
        writeMarker(nwdp.open.file, nwdp.open, 2);
    nwdp.open = Section();
    std::fclose(nwdp.file);
    nwdp.file = nullptr;
    return fileStillThere((nwdp.flags & NWDP_KEEP_FILE) != 0);
}

}  // namespace

// ---- Error table ------------------------------------------------------------------------------

int Close_NWER_File(void)
{
    if (nwer.file) {
        std::fclose(nwer.file);
        nwer.file = nullptr;
    }
    // Only a table this channel created is removed; a file of that name from elsewhere is left
    // alone.
    if (nwer.created)
        KVTRemoveComponentFile(kNwerName);
    nwer.created = false;
    nwer.messages = false;
    nwer.notes = 0;
    // State 0 arms the channel: despite the function's name, this call is needed before a run,
    // since in state -1 the print functions write nothing.
    nwer.state = 0;
    return 1;
}

namespace {

// One line of the table; opens the file with the first. The character written last, or the
// channel's state (-1 off, 2 failed).
__attribute__((format(printf, 1, 0))) int writeNwerLine(const char *format, va_list args)
{
    // Neither -1 nor 2 equals '\n', which is how the callers tell a written line from a dropped
    // one.
    if (nwer.state == -1 || nwer.state == 2)
        return nwer.state;
    if (nwer.state == 0) {
        nwer.file = KVTOpenComponentFile(kNwerName, "w");
        if (!nwer.file) {
            failNwer();
            return 2;
        }
        // Set before the head is written, so that Close_NWER_File also removes a file whose head
        // failed.
        nwer.created = true;
        if (std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", nwer.file) < 0) {
            failNwer();
            return 2;
        }
        nwer.state = 1;
    }
    int a = std::fputc(' ', nwer.file);
    int b = std::vfprintf(nwer.file, format, args);
    int c = std::fputc('\n', nwer.file);
    // Flushing after each line makes a write error show at once and keeps the file on disk
    // complete up to the last line.
    if (a == EOF || b < 0 || c == EOF || std::fflush(nwer.file) != 0) {
        failNwer();
        return 2;
    }
    return c;
}

}  // namespace

int Print_NWER_Message(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const int c = writeNwerLine(format, args);
    va_end(args);
    // Only a line that was written completely counts, so a failed write neither makes the table
    // show nor gives it a path.
    if (c == '\n')
        nwer.messages = true;
    return c;
}

int Print_NWER_Note(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const int c = writeNwerLine(format, args);
    va_end(args);
    if (c == '\n')
        ++nwer.notes;
    return c;
}

int NWER_Notes_Count(void) { return nwer.notes; }

const char *NWER_Table_Path(void)
{
    // Still answers after Include_NWER_Table has switched the channel off, because created,
    // messages and notes are cleared only by Close_NWER_File or the reset.
    return nwer.created && (nwer.messages || nwer.notes > 0) && KVTComponentFileExists(kNwerName)
               ? KVTComponentFile(kNwerName)
               : nullptr;
}

const char *NWER_Table_Title(void) { return kNwerTitle; }

int Is_NWER_Enabled(void) { return nwer.state != -1; }

int Include_NWER_Table(void)
{
    bool show = false;
    if (nwer.file) {
        bool ok = std::fputs("#END_OF_TEXT\n", nwer.file) >= 0;
        // fclose stands first in the condition so that the file is closed even when the end line
        // could not be written. A table with either failure is not shown.
        ok = std::fclose(nwer.file) == 0 && ok;
        nwer.file = nullptr;
        show = ok && nwer.messages;
        // Notes alone ask for no answer: the table is kept for the user to open
        // (NWER_Table_Path) and goes only to a notes viewer where one is set.
        if (ok && !nwer.messages && nwer.notes > 0 && nwer.notesViewer)
            nwer.notesViewer(KVTComponentFile(kNwerName), kNwerTitle);
    }
    // The channel goes off whatever the outcome, after a failure too; later lines are dropped
    // until Close_NWER_File arms it again.
    nwer.state = -1;
    if (!show)
        return 0;
    const char *path = KVTComponentFile(kNwerName);
    (nwer.viewer ? nwer.viewer : Show_PVL_Table_File)(path, kNwerTitle);
    return 1;
}

void Set_NWER_Table_Viewer(NWER_Table_Viewer viewer) { nwer.viewer = viewer; }

void Set_NWER_Notes_Viewer(NWER_Table_Viewer viewer) { nwer.notesViewer = viewer; }

// ---- Report sections --------------------------------------------------------------------------

void Set_NWDP_Flags(int flags) { nwdp.flags = flags; }
int Get_NWDP_Flags(void) { return nwdp.flags; }

FILE *Open_NWDP_File(const char *mode)
{
    // An open file is reused and mode is ignored. The seek puts new output at the end, and C
    // requires a positioning call when an update stream changes from reading to writing.
    if (nwdp.file) {
        std::fseek(nwdp.file, 0, SEEK_END);
        return nwdp.file;
    }
    // Both default modes allow reading, which Copy_NWDP_Section needs; "w+" empties an existing
    // file, "a+" keeps it.
    nwdp.file = KVTOpenComponentFile(kNwdpName, mode ? mode : (nwdp.flags & NWDP_APPEND) ? "a+" : "w+");
    nwdp.open = Section();
    return nwdp.file;
}

FILE *Get_NWDP_File(void) { return nwdp.file; }

void Flush_NWDP_File(void)
{
    if (nwdp.file)
        std::fflush(nwdp.file);
}

int Close_NWDP_File(void) { return closeNwdp(true); }
int Drop_NWDP_File(void) { return closeNwdp(false); }

int Begin_Report_Section(FILE *file, int point, int check, int line)
{
    if (!file)
        return 0;
    Section &s = nwdp.open;
    // At most one section is open across all files. Asking again for the open one writes nothing,
    // and the output simply continues in it.
    if (s.line != -1) {
        if (s.file == file && s.point == point && s.check == check) {
            if (s.line == line)
                return 1;
            bool ok = writeMarker(file, s, 2);
            s.line = line;
            ok = ok && writeMarker(file, s, 1);
            if (!ok)
                s = Section();
            return ok ? 1 : 0;
        }
        bool ok = writeMarker(s.file, s, 2);
        s = Section();
        if (!ok)
            return 0;
    }
    // A negative check thus only ends the open section and returns 0.
    if (check < 0)
        return 0;
    s.file = file;
    s.point = point;
    s.check = check;
    // line must not be -1, as that value means no open section and the close marker would never be
    // written.
    s.line = line;
    if (!writeMarker(file, s, 1)) {
        s = Section();
        return 0;
    }
    return 1;
}

int Begin_NWDP_Section(int point, int check, int line)
{
    return nwdp.file ? Begin_Report_Section(nwdp.file, point, check, line) : 0;
}

int End_Report_Section(FILE *file)
{
    if (!file)
        return 0;
    if (nwdp.open.line == -1)
        return 1;
    // The marker goes to the file that holds the section; the file argument is only tested for
    // null.
    bool ok = writeMarker(nwdp.open.file, nwdp.open, 2);
    nwdp.open = Section();
    return ok ? 1 : 0;
}

int End_NWDP_Section(void) { return nwdp.file ? End_Report_Section(nwdp.file) : 0; }

int Append_To_NWDP_File(FILE *file, const char *prefix)
{
    if (!file || !nwdp.file)
        return 0;
    std::rewind(file);
    char buf[512];
    bool lineStart = true;
    while (std::fgets(buf, sizeof buf, file)) {
        // The prefix is written once per real line: a line longer than the buffer comes in several
        // pieces, and only the first has lineStart set.
        if (lineStart && prefix)
            std::fputs(prefix, nwdp.file);
        std::fputs(buf, nwdp.file);
        size_t n = std::strlen(buf);
        lineStart = n > 0 && buf[n - 1] == '\n';
    }
    // Reading to the end set the end-of-file flag; clearing it leaves the stream usable for the
    // caller.
    std::clearerr(file);
    return std::ferror(nwdp.file) ? 0 : 1;
}

int Copy_Report_Section(FILE *sections, FILE *target, int point, int check, int line)
{
    if (!sections || !target)
        return 0;
    std::rewind(sections);
    // The keys are copied because Format_Section_Key returns one shared buffer that its second
    // call overwrites. A normal marker has 16 characters and fits.
    char open[21], close[21];
    std::snprintf(open, sizeof open, "%s", Format_Section_Key(point, check, line, 1));
    std::snprintf(close, sizeof close, "%s", Format_Section_Key(point, check, line, 2));
    size_t nOpen = std::strlen(open), nClose = std::strlen(close);
    char buf[200];
    bool copying = false, lineStart = true;
    while (std::fgets(buf, sizeof buf, sections)) {
        size_t n = std::strlen(buf);
        bool atStart = lineStart;
        lineStart = n > 0 && buf[n - 1] == '\n';
        if (!copying) {
            if (atStart && std::strncmp(buf, open, nOpen) == 0)
                copying = true;
            continue;
        }
        if (atStart && std::strncmp(buf, close, nClose) == 0) {
            // The search goes on after a close marker, so when a key was opened several times all
            // its parts are joined in file order. Finding no section still returns 1.
            copying = false;
            continue;
        }
        if (std::fputs(buf, target) < 0)
            return 0;
    }
    std::clearerr(sections);
    return std::ferror(target) ? 0 : 1;
}

int Copy_Report_Section_From(FILE *sections, FILE *target, int point, int check, int line)
{
    return sections ? Copy_Report_Section(sections, target, point, check, line) : 0;
}

int Copy_NWDP_Section(FILE *target, int point, int check, int line)
{
    if (!nwdp.file)
        return 0;
    int ok = Copy_Report_Section(nwdp.file, target, point, check, line);
    std::fseek(nwdp.file, 0, SEEK_END);  // later sections go to the end again
    return ok;
}

const char *Format_Section_Key(int point, int check, int line, int form)
{
    static char buffer[64];
    switch (form) {
    case 0:
        std::snprintf(buffer, sizeof buffer, "%6.6d", point);
        break;
    case 1:
        // The widths are minimums: 12, 3, 45 gives "#{000012-03-0045", and larger numbers simply
        // take more digits. The result is valid only until the next call.
        std::snprintf(buffer, sizeof buffer, "#{%6.6d-%2.2d-%4.4d", point, check, line);
        break;
    case 2:
        std::snprintf(buffer, sizeof buffer, "#}%6.6d-%2.2d-%4.4d", point, check, line);
        break;
    default:
        std::snprintf(buffer, sizeof buffer, "#?%6.6d-%2.2d-%4.4d", point, check, line);
    }
    return buffer;
}

int Compare_Int(const void *a, const void *b)
{
    int x = *static_cast<const int *>(a), y = *static_cast<const int *>(b);
    // Comparing instead of subtracting avoids overflow for values far apart, such as INT_MIN and
    // 1.
    return x < y ? -1 : x > y ? 1 : 0;
}

int Set_Entry_Values(double a, double b, PTRARR *list, Entry_Value_Callback value,
                     Entry_Filter_Callback filter, int defaultValue, void *user)
{
    if (!list)
        return 0;
    int n = Get_PtrArr_Count(list);
    for (int i = 0; i < n; ++i) {
        void *entry = Get_PtrArr_Item(list, i);
        // The cast relies on each list entry beginning with Entry_Flag_Pair. Null and inactive
        // entries keep their value and are not shown to the filter.
        Entry_Flag_Pair *pair = static_cast<Entry_Flag_Pair *>(entry);
        if (!pair || !pair->active)
            continue;
        if (filter && !filter(entry, user))
            continue;
        pair->value = value ? value(a, b, entry, defaultValue, user) : defaultValue;
    }
    return 1;
}

void Reset_NW_Report_State(void)
{
    // Files are closed without a close marker for an open section. The assignments below also drop
    // the viewers and the NWDP flags.
    if (nwer.file)
        std::fclose(nwer.file);
    nwer = NwerChannel();
    if (nwdp.file)
        std::fclose(nwdp.file);
    nwdp = NwdpChannel();
}
