// Post-view counters, row numbering, index file and load-collective texts of a check run.
#include "orvoextr/extrem/nwpvw.h"

#include "kvtlib/kvtfile.h"
#include "orvoextr/extrem/nwdump.h"
#include "orvoextr/extrem/nwpktsys.h"
#include "orvoextr/extrem/nwrun.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Indexed by PostView_Series, so the order must follow that enum: PVW_EXTREMIERUNG = 1 gives "X",
// PVW_SUMMARY = 4 gives "T".
const char *const LETTERS[PVW_SERIES] = {"A", "X", "N", "G", "T"};
// Indexed by PostView_Level; Add_PostView_Index_Entry checks the level against 0 to 2 before
// reading it.
const char *const LEVEL_TEXT[3] = {"Extremierung", "Lastkollektiv", "Lastkollektivgruppe"};

// Process-wide numbering state. current is the next number to hand out, blockStart the value to go
// back to before each block, preset the start set from outside, and highest the largest value
// current has reached, which going back to a block start does not lower.
struct Counters {
    int current[PVW_SERIES] = {};
    int blockStart[PVW_SERIES] = {};
    int preset[PVW_SERIES] = {};
    int highest[PVW_SERIES] = {};
    int append = 0;
} K;

struct Index {
    FILE *fp = nullptr;
    int level = -1;  // open level kind, -1 none
} I;

bool validSeries(int s) { return s >= 0 && s < PVW_SERIES; }

} // namespace

char *Next_PVW_Name(int series, char *buffer, size_t size)
{
    // An unknown series is counted and named as a summary file, so the array accesses below stay
    // in range.
    if (!validSeries(series))
        series = PVW_SUMMARY;
    // The name gets the number before the increment, while highest follows the incremented one.
    // After files 0, 1 and 2, highest is therefore 3, the next free number.
    int n = K.current[series]++;
    K.highest[series] = std::max(K.highest[series], K.current[series]);
    return Make_PVW_Name(buffer, size, LETTERS[series], n);
}

int Get_PVW_Counter(int series) { return validSeries(series) ? K.current[series] : 0; }
void Save_PostView_Block_Start() { std::copy(K.current, K.current + PVW_SERIES, K.blockStart); }
void Reset_PostView_To_Block_Start() { std::copy(K.blockStart, K.blockStart + PVW_SERIES, K.current); }

void Set_PostView_Start(const int *record, int n)
{
    if (!record)
        return;
    for (int k = 0; k < std::min(n, (int)PVW_SERIES); ++k)
        K.preset[k] = record[k];
}

int Restart_PostView_Counters(int flag)
{
    for (int k = 0; k < PVW_SERIES; ++k) {
        // blockStart is set too, otherwise the next Reset_PostView_To_Block_Start would bring back
        // the numbers of the previous run.
        K.current[k] = K.blockStart[k] = K.preset[k];
        K.highest[k] = std::max(K.highest[k], K.preset[k]);
    }
    // With append set, Is_First_PostView_Block answers 0 even for the block at 0, so
    // Open_PostView_File opens with "a" and writes no head.
    K.append = flag == 0;
    return flag == 0;
}

int Get_PostView_Max(int *record, int n)
{
    if (n < 1)
        return 0;
    n = std::min(n, (int)PVW_SERIES);
    // A null record is allowed: nothing is copied, but the clipped n is still returned.
    for (int k = 0; k < n && record; ++k)
        record[k] = K.highest[k];
    return n;
}

int Get_PostView_Append() { return K.append; }
void Reset_PostView_Counters() { K = Counters(); }

int Get_PostView_Rows(int point, int *first)
{
    // Signed numbers of the whole list: block views start at the block, so read them through
    // a full block and restore the caller's block afterwards.
    int start = Get_Point_Block_Start(), count = Get_Point_Block_Count();
    Set_Point_Block(0, Get_Point_Count());
    // Each point before this one adds its rows. With signed numbers -1, 2, 3, point 2 has 1 + 2 =
    // 3 rows before it, so first becomes 4 and the result is 2.
    int row = 0;
    for (int p = 0; p < point && p < Get_Point_Count(); ++p)
        row += Get_Point_Signed_Number(p) > 0 ? 2 : 1;
    int rows = Get_Point_Signed_Number(point) > 0 ? 2 : 1;
    Set_Point_Block(start, count);
    if (first)
        *first = row + 1;
    return rows;
}

void For_PostView_Rows(int count, const std::function<void(int row, int i)> &write)
{
    for (int i = 0; i < count && i < Get_Point_Block_Count(); ++i) {
        int first = 0;
        // Rows are counted from the first point of the whole list, so numbering continues across
        // blocks, while the callback gets i relative to the block.
        const int rows = Get_PostView_Rows(Get_Point_Block_Start() + i, &first);
        for (int k = 0; k < rows; ++k)
            write(first + k, i);
    }
}

int Open_PostView_Index(const char *name, const KVTExportHead *check, const char *caption)
{
    if (I.fp)
        Close_PostView_Index(nullptr, 0);
    if (!name)
        return 0;
    int number = 0;
    const char *title = nullptr, *subtitle = nullptr;
    PostView_Title_Callback cb = Get_PostView_Title_Callback();
    // Both the callback and the default are asked for kind 5 and may decline with 0; the fallback
    // below then replaces all three values.
    int answered = cb ? cb(check, 5, &number, &title, &subtitle)
                      : Get_PostView_Title_Default(check, 5, &number, &title, &subtitle);
    if (!answered) {
        number = check ? check->number : 0;
        title = caption;
        subtitle = check ? check->name : nullptr;
    }
    I.fp = KVTOpenComponentFile(name, "w");
    I.level = -1;
    if (!I.fp)
        return 0;
    // The octal escapes are the single bytes 0xAE and 0xAF that bracket each text. Null or empty
    // titles become one blank, so the brackets are not left empty.
    fprintf(I.fp, "%s %d\n0\n%d \256%s\257 \256%s\257\n", "POSTVIEW", 200, number,
            title && *title ? title : " ", subtitle && *subtitle ? subtitle : " ");
    return 1;
}

void Add_PostView_Index_Entry(int level, int levelNumber, const char *fileName)
{
    if (!I.fp || level < 0 || level > 2 || !fileName)
        return;
    // A level is opened only when its kind changes, so levelNumber counts only for the first entry
    // of a run. Levels 0, 0, 1 give one heading with two files, a "-1", then a second heading;
    // returning to level 0 later would open a new heading.
    if (I.level != level) {
        if (I.level >= 0)
            fputs("-1\n", I.fp);
        fprintf(I.fp, "1\n%d \256%s\257\n", levelNumber, LEVEL_TEXT[level]);
        I.level = level;
    }
    fprintf(I.fp, "0 \256%s\257\n", fileName);
}

void Close_PostView_Index(const char *summaryName, int levelNumber)
{
    if (!I.fp)
        return;
    // The order matters: the last data level must be ended before the summary level begins, and
    // the final "-1" ends the list of levels.
    if (I.level >= 0)
        fputs("-1\n", I.fp);
    fprintf(I.fp, "1\n%d \256%s\257\n", levelNumber, "Zusammenfassung Nachweis");
    fprintf(I.fp, "0 \256%s\257\n-1\n", summaryName ? summaryName : "");
    fputs("-1\n", I.fp);
    fclose(I.fp);
    I = Index();
}

int Is_PostView_Index_Open() { return I.fp != nullptr; }

int Copy_Lastkollektiv_Text(FILE *text, int key, FILE *out)
{
    if (!text || !out)
        return 0;
    char open[32], close[32];
    // Precision 10 pads with zeros, so key 42 gives "#{0000000042". The later comparison covers
    // just this length, so text after the key on a marker line is ignored.
    snprintf(open, sizeof open, "#{%10.10d", key);
    snprintf(close, sizeof close, "#}%10.10d", key);
    rewind(text);
    char line[201];
    bool inside = false, found = false, lineStart = true;
    while (fgets(line, sizeof line, text)) {
        // Lines longer than the buffer arrive in pieces. Only a piece that begins a line may be a
        // marker, so marker-like text further along a long line is copied as text.
        bool starts = lineStart;
        size_t len = strlen(line);
        lineStart = len > 0 && line[len - 1] == '\n';
        if (starts && !inside && strncmp(line, open, strlen(open)) == 0) {
            inside = found = true;
            continue;
        }
        // Copying stops at the first close marker, so only the first block of a key is taken.
        // Without a close marker the copy runs to the end of the file and still returns 1.
        if (starts && inside && strncmp(line, close, strlen(close)) == 0)
            break;
        if (inside)
            fputs(line, out);
    }
    return found ? 1 : 0;
}

int Is_First_PostView_Block()
{
    return Get_Point_Block_Start() == 0 && Get_Knoten_Block_Start() == 0 && !K.append;
}

FILE *Open_PostView_File(int series, const char *fixedName, const KVTExportHead *object, int kind,
                         char *name, size_t size)
{
    const APP_Callbacks &cb = Get_APP_Callbacks();
    // The skip filter is asked before a name is taken, so a skipped file uses up no number of its
    // series.
    if (!name || size == 0 || (cb.postViewSkip && (cb.postViewSkip(object, kind, 0) & 1)))
        return nullptr;
    if (fixedName)
        snprintf(name, size, "%s", fixedName);
    else
        Next_PVW_Name(series, name, size);
    const bool first = Is_First_PostView_Block();
    // Appending finds the right file only if the series gives the same name in each block, so the
    // counters must be put back with Reset_PostView_To_Block_Start before a later block.
    FILE *fp = KVTOpenComponentFile(name, first ? "w" : "a");
    if (fp && first)
        Write_Dump_Head(fp, object, kind);
    return fp;
}

void Close_PostView_File(FILE *fp, const char *name, int level, int kind, NachweisData *data)
{
    if (!fp)
        return;
    // ferror must be read before fclose, which ends the stream. fclose can itself fail when it
    // writes out buffered data, so both results decide about the index entry.
    const bool ok = !ferror(fp);
    if (fclose(fp) == 0 && ok && level >= 0)
        Add_PostView_Index_Entry(level, Get_PostView_Level_Number(kind, data), name);
}

int Get_PostView_Level_Number(int kind, NachweisData *data)
{
    const APP_Callbacks &cb = Get_APP_Callbacks();
    return cb.postViewLevel ? cb.postViewLevel(kind, data) : 0;
}

std::vector<APP_DumpItem> Get_Dump_Columns(int kind, int checkType, bool node,
                                           const std::vector<APP_DumpItem> &defaults)
{
    const APP_Callbacks &cb = Get_APP_Callbacks();
    Dump_Column_Callback selector = node ? cb.nodeDumpColumns : cb.dumpColumns;
    int count = 0;
    const APP_DumpItem *items = nullptr;
    // The selector's array is copied into the returned vector. An answer with a null array or a
    // count below 1 is treated like no answer.
    if (selector && selector(kind, checkType, &count, &items) && items && count > 0)
        return std::vector<APP_DumpItem>(items, items + count);
    return defaults;
}
