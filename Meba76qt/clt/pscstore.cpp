// The template store: entry list, store file and the free layup's payload (see pscstore.h).
#include "Meba76qt/clt/pscstore.h"

#include "Meba76qt/clt/kolpaufbau.h"
#include "kvtlib/kvtread.h"
#include "mutools/ttool.h"
#include "platform/orvowin/curob.h"
#include "platform/orvowin/environment.h"
#include "platform/os/numlocale.h"
#include "platform/os/readrule.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

// The process-wide state of the store.
struct PscState {
    PSC_StorOb *first = nullptr;
    PSC_StorOb *current = nullptr;
    int changed = 0;
    char kind[PSC_KEY_LEN + 1] = "";
    char nameBuffer[PSC_KEY_LEN + 1] = "";
    void *record = nullptr;
    PSC_PAYLOAD_FCT reader = nullptr;
    PSC_PAYLOAD_FCT writer = nullptr;
    std::string path;
    uint32_t (*clock)(void) = nullptr;
    FILE *(*tempOpener)(const char *path) = nullptr;
};

PscState &store()
{
    static PscState state;
    return state;
}

const char *const weekdayNames[7] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                     "Donnerstag", "Freitag", "Samstag"};

// Copies at most PSC_KEY_LEN bytes of text into a field of PSC_KEY_LEN + 1 bytes.
void copyKey(char *field, const char *text)
{
    std::snprintf(field, PSC_KEY_LEN + 1, "%s", text ? text : "");
}

void freeList()
{
    PSC_StorOb *ob = store().first;
    while (ob) {
        PSC_StorOb *next = ob->next;
        std::free(ob);
        ob = next;
    }
    store().first = nullptr;
    store().current = nullptr;
}

// DRAM/<program string>.PSC, or empty when either part is missing.
std::string formStorePath()
{
    const char *dram = KVTGetEnv("DRAM");
    const char *program = CurOb_Programstring();
    if (!dram || !*dram || !program || !*program)
        return std::string();
    return std::string(dram) + "/" + program + ".PSC";
}

// One line of at most PSC_LINE_LEN characters without its line end; the rest of a longer line
// is passed over. False at the end of the file.
bool readLine(FILE *fp, std::string &line)
{
    line.clear();
    int c;
    bool any = false;
    while ((c = std::fgetc(fp)) != EOF) {
        any = true;
        if (c == '\n')
            break;
        if (line.size() < PSC_LINE_LEN)
            line.push_back(static_cast<char>(c));
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return any;
}

bool startsWith(const std::string &line, const char *prefix)
{
    return line.compare(0, std::strlen(prefix), prefix) == 0;
}

uint32_t now()
{
    if (store().clock)
        return store().clock();
    return static_cast<uint32_t>(std::time(nullptr));
}

// The text trimmed of blanks at both ends and cut to PSC_KEY_LEN characters.
std::string entryName(const char *text)
{
    std::string name = Trim_Blanks(text);
    if (name.size() > PSC_KEY_LEN)
        name.resize(PSC_KEY_LEN);
    return name;
}

bool listed(const PSC_StorOb *ob)
{
    return ob->state > 0;
}

// The whole store file, or false when it exists but cannot be read.
bool readWholeFile(const std::string &path, std::string &content)
{
    content.clear();
    FILE *fp = std::fopen(path.c_str(), "rb");
    if (!fp)
        return errno == ENOENT;
    char buffer[8192];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, fp)) > 0)
        content.append(buffer, n);
    const bool ok = !std::ferror(fp);
    std::fclose(fp);
    return ok;
}

bool writeText(FILE *fp, const std::string &text)
{
    return text.empty() || std::fwrite(text.data(), 1, text.size(), fp) == text.size();
}

std::string headerLines(const char *kind, const char *name, uint32_t seconds)
{
    return std::string("##### ") + kind + "\r\n~~~~~ " + name + "\r\n~~~~~ " +
           std::to_string(static_cast<unsigned long>(seconds)) + "\r\n";
}

// Position after the third line end from pos (the end of the content when there are fewer).
size_t afterThreeLines(const std::string &content, size_t pos)
{
    for (int i = 0; i < 3 && pos < content.size(); ++i) {
        const size_t end = content.find('\n', pos);
        pos = end == std::string::npos ? content.size() : end + 1;
    }
    return pos;
}

} // namespace

void PSC_SavedText(uint32_t seconds, char out[50])
{
    const time_t t = static_cast<time_t>(seconds);
    struct tm local;
    if (!localtime_r(&t, &local)) {
        out[0] = '\0';
        return;
    }
    // Composed in a roomy buffer: any real date fits the 49 characters of the field.
    char text[160];
    std::snprintf(text, sizeof text, "gespeichert am %s, %d. %d. %d %d:%02d Uhr",
                  weekdayNames[local.tm_wday % 7], local.tm_mday, local.tm_mon + 1,
                  local.tm_year + 1900, local.tm_hour, local.tm_min);
    const size_t n = strnlen(text, 49);
    std::memcpy(out, text, n);
    out[n] = '\0';
}

void PSC_SetClock(uint32_t (*clock)(void))
{
    store().clock = clock;
}

void PSC_SetTempFileOpener(FILE *(*opener)(const char *path))
{
    store().tempOpener = opener;
}

void PSC_Setup(const char *kind, void *record, PSC_PAYLOAD_FCT reader, PSC_PAYLOAD_FCT writer)
{
    PscState &s = store();
    copyKey(s.kind, kind);
    std::snprintf(s.nameBuffer, sizeof s.nameBuffer, "%-48.48s", " ");
    read_storobs(s.kind);
    s.changed = 0;
    s.record = record;
    s.reader = reader;
    s.writer = writer;
}

void PSC_Release(void)
{
    freeList();
}

const char *PSC_StorePath(void)
{
    return store().path.c_str();
}

int read_storobs(const char *kind)
{
    PscState &s = store();
    freeList();
    s.path = formStorePath();
    if (s.path.empty())
        return 0;
    FILE *fp = std::fopen(s.path.c_str(), "rb");
    if (!fp)
        return 0;
    PSC_StorOb *last = nullptr;
    std::string line, nameLine, timeLine;
    long pos = std::ftell(fp);
    while (readLine(fp, line)) {
        const long next = std::ftell(fp);
        if (!startsWith(line, "##### ")) {
            pos = next;
            continue;
        }
        // A header: two "~~~~~ " lines must follow, else the scan goes on after the key line.
        const long headerPos = pos;
        if (!readLine(fp, nameLine) || !startsWith(nameLine, "~~~~~ ") ||
            !readLine(fp, timeLine) || !startsWith(timeLine, "~~~~~ ")) {
            std::fseek(fp, next, SEEK_SET);
            pos = next;
            // The entry is not listed: the user hears of it with the lines of the other readers.
            readRefuseText(s.path, readLineAt(fp) - 1, "Vorlage",
                           "Kopfzeile ohne ihre Namens- und Zeitzeile", readSkipsRecord);
            continue;
        }
        PSC_StorOb *ob = static_cast<PSC_StorOb *>(std::calloc(1, sizeof(PSC_StorOb)));
        if (!ob)
            break;
        ob->offset = static_cast<int32_t>(headerPos);
        copyKey(ob->kind, line.c_str() + 6);
        copyKey(ob->name, nameLine.c_str() + 6);
        ob->savedTime = static_cast<uint32_t>(std::strtoul(timeLine.c_str() + 6, nullptr, 10));
        ob->state = std::strcmp(ob->kind, kind ? kind : "") == 0 ? PSC_LISTED : PSC_OTHER_KIND;
        PSC_SavedText(ob->savedTime, ob->savedText);
        ob->prev = last;
        if (last)
            last->next = ob;
        else
            s.first = ob;
        last = ob;
        pos = std::ftell(fp);
    }
    readClose(fp);
    return PSC_ListedCount();
}

PSC_StorOb *PSC_FirstStorob(void)
{
    return store().first;
}

int PSC_ListedCount(void)
{
    int n = 0;
    for (PSC_StorOb *ob = store().first; ob; ob = ob->next)
        n += listed(ob) ? 1 : 0;
    return n;
}

PSC_StorOb *PSC_ListedStorob(int r)
{
    if (r < 0)
        return nullptr;
    for (PSC_StorOb *ob = store().first; ob; ob = ob->next)
        if (listed(ob) && r-- == 0)
            return ob;
    return nullptr;
}

int PSC_CurrentRow(void)
{
    int r = 0;
    for (PSC_StorOb *ob = store().first; ob; ob = ob->next) {
        if (!listed(ob))
            continue;
        if (ob == store().current)
            return r;
        ++r;
    }
    return -1;
}

PSC_StorOb *PSC_CurrentStorob(void)
{
    return store().current;
}

void PSC_SelectListed(int r)
{
    if (PSC_StorOb *ob = PSC_ListedStorob(r))
        store().current = ob;
}

int PSC_Changed(void)
{
    return store().changed;
}

const char *PSC_NameBuffer(void)
{
    return store().nameBuffer;
}

void PSC_SetNameBuffer(const char *text)
{
    copyKey(store().nameBuffer, text);
}

int store_new_storob(const char *kind, const char *text, int (*confirmOverwrite)(const char *text))
{
    const std::string name = entryName(text);
    if (name.empty())
        return PSC_EMPTY_NAME;
    if (store().path.empty() && formStorePath().empty())
        return PSC_NO_PATH;
    PSC_StorOb *existing = nullptr;
    for (PSC_StorOb *ob = store().first; ob && !existing; ob = ob->next)
        if (listed(ob) && name == ob->name && std::strcmp(ob->kind, kind) == 0)
            existing = ob;
    int oldState = 0;
    if (existing) {
        if (!confirmOverwrite || !confirmOverwrite(text))
            return PSC_DECLINED;
        oldState = existing->state;
        existing->state = PSC_DELETED;
    }
    const int result = rewrite_storobs(kind, name.c_str());
    if (result != PSC_DONE) {
        if (existing)
            existing->state = oldState;
        return result;
    }
    read_storobs(store().kind);
    return PSC_DONE;
}

int load_storob(void)
{
    PscState &s = store();
    if (!s.current || !s.reader)
        return PSC_FAILED;
    FILE *fp = std::fopen(s.path.c_str(), "rb");
    if (!fp)
        return PSC_FAILED;
    if (std::fseek(fp, s.current->offset, SEEK_SET) != 0) {
        readClose(fp);
        return PSC_FAILED;
    }
    std::string line;
    for (int i = 0; i < 3; ++i)
        readLine(fp, line);
    const int ok = s.reader(fp, s.record);
    readClose(fp);
    return ok ? PSC_DONE : PSC_BAD_PAYLOAD;
}

int rename_storob(const char *text)
{
    PSC_StorOb *ob = store().current;
    if (!ob)
        return PSC_FAILED;
    const std::string name = entryName(text);
    if (name.empty())
        return PSC_FAILED;
    copyKey(ob->name, name.c_str());
    ob->state = PSC_RENAMED;
    store().changed = 1;
    return PSC_DONE;
}

int delete_storob(void)
{
    PSC_StorOb *ob = store().current;
    if (!ob)
        return PSC_FAILED;
    ob->state = PSC_DELETED;
    PSC_StorOb *successor = ob->next;
    while (successor && !listed(successor))
        successor = successor->next;
    PSC_StorOb *predecessor = ob->prev;
    while (predecessor && !listed(predecessor))
        predecessor = predecessor->prev;
    store().current = successor ? successor : predecessor;
    store().changed = 1;
    return PSC_DONE;
}

int rewrite_storobs(const char *kind, const char *newName)
{
    PscState &s = store();
    if (s.path.empty())
        s.path = formStorePath();
    if (s.path.empty())
        return PSC_NO_PATH;
    std::string old;
    if (!readWholeFile(s.path, old) || (s.first && old.empty()))
        return PSC_WRITE_FAILED;
    const std::string temp = s.path + "~";
    FILE *fp = s.tempOpener ? s.tempOpener(temp.c_str()) : std::fopen(temp.c_str(), "wb");
    if (!fp)
        return PSC_WRITE_FAILED;

    bool ok = true;
    for (PSC_StorOb *ob = s.first; ob && ok; ob = ob->next) {
        if (ob->state == PSC_DELETED)
            continue;
        size_t from = std::min(static_cast<size_t>(ob->offset), old.size());
        const size_t to =
            ob->next ? std::min(static_cast<size_t>(ob->next->offset), old.size()) : old.size();
        if (ob->state == PSC_RENAMED) {
            ok = writeText(fp, headerLines(ob->kind, ob->name, ob->savedTime));
            from = std::min(afterThreeLines(old, from), to);
        }
        if (ok && to > from)
            ok = writeText(fp, old.substr(from, to - from));
    }
    if (ok && newName) {
        ok = writeText(fp, headerLines(kind, entryName(newName).c_str(), now()));
        if (ok && s.writer)
            ok = s.writer(fp, s.record) != 0;
        ok = ok && writeText(fp, "\r\n");
    }
    ok = std::fflush(fp) == 0 && !std::ferror(fp) && ok;
    ok = std::fclose(fp) == 0 && ok;
    if (ok)
        ok = std::rename(temp.c_str(), s.path.c_str()) == 0;
    if (!ok) {
        std::remove(temp.c_str());
        return PSC_WRITE_FAILED;
    }
    s.changed = 0;
    return PSC_DONE;
}

// ---- The free layup's payload ------------------------------------------------------------------

int write_matfrei_object(FILE *fp, void *record)
{
    const KOLP_AUFBAU *a = static_cast<const KOLP_AUFBAU *>(record);
    if (!fp || !a)
        return 0;
    CNumericLocale cLocale;
    char name[KOLP_NAME_LEN];
    std::snprintf(name, sizeof name, "%s", a->name);
    Mask_Blanks(name);
    if (name[0] == '\0')
        std::snprintf(name, sizeof name, "\xfe");
    const int layers = std::max(0, std::min<int>(a->anz_schichten, KOLP_MAX_SCHICHTEN));
    bool ok = std::fprintf(fp, " %d\r\n", 1) > 0 && std::fprintf(fp, " %s\r\n", name) > 0 &&
              std::fprintf(fp, " %d  %lf  %lf %d\r\n", a->schmal_verleimt, a->f_v, a->f_tor,
                           layers) > 0;
    for (int i = 0; i < layers && ok; ++i) {
        const KOLP_SCHICHT &l = a->schicht[i];
        ok = std::fprintf(fp, " %d  %d %d  %lf\r\n", l.richtung, l.material, l.guete, l.d) > 0;
    }
    return ok && !std::ferror(fp) ? 1 : 0;
}

int read_matfrei_object(FILE *fp, void *record)
{
    KOLP_AUFBAU *a = static_cast<KOLP_AUFBAU *>(record);
    if (!fp || !a)
        return 0;
    CNumericLocale cLocale;
    KOLP_AUFBAU *copy = static_cast<KOLP_AUFBAU *>(std::malloc(sizeof(KOLP_AUFBAU)));
    if (!copy)
        return 0;
    std::memcpy(copy, a, sizeof(KOLP_AUFBAU));
    int version = 0;
    char name[KOLP_NAME_LEN];
    bool ok = std::fscanf(fp, " %d", &version) == 1 && std::fscanf(fp, " %255s", name) == 1 &&
              std::fscanf(fp, " %d %lf %lf %d", &copy->schmal_verleimt, &copy->f_v, &copy->f_tor,
                          &copy->anz_schichten) == 4 &&
              copy->anz_schichten >= 0 && copy->anz_schichten <= KOLP_MAX_SCHICHTEN;
    for (int i = 0; ok && i < copy->anz_schichten; ++i) {
        KOLP_SCHICHT &l = copy->schicht[i];
        ok = std::fscanf(fp, " %d %d %d %lf", &l.richtung, &l.material, &l.guete, &l.d) == 4;
    }
    if (ok) {
        Unmask_Blanks(name);
        // The empty name travels as one masked blank.
        if (std::strcmp(name, " ") == 0)
            name[0] = '\0';
        std::memcpy(copy->name, name, sizeof name);
        std::memcpy(a, copy, sizeof(KOLP_AUFBAU));
    }
    std::free(copy);
    return ok ? 1 : 0;
}
