// Binary files of a check run: point system, load-case and load-collective result files.
#include "orvoextr/extrem/nwfiles.h"

#include "kvtlib/kvtfile.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/nwpktsys.h"
#include "orvoextr/extrem/nwrun.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <vector>

namespace {

// Builds the bytes by shifting, lowest first, so the file is little-endian on any host: 0x12345678
// is stored as 78 56 34 12. The cast to unsigned keeps the shifts well defined for negative values
// such as the -1 of an unused ID slot.
bool putWord(FILE *fp, int32_t v)
{
    unsigned char b[4];
    for (int k = 0; k < 4; ++k)
        b[k] = (unsigned char)((uint32_t)v >> (8 * k));
    return fwrite(b, 1, 4, fp) == 4;
}

// Moves the bit pattern over with memcpy, which avoids an aliasing violation, and lets putWord
// settle the byte order.
bool putFloat(FILE *fp, float f)
{
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return putWord(fp, (int32_t)u);
}

bool putDouble(FILE *fp, double d)
{
    uint64_t u;
    std::memcpy(&u, &d, 8);
    unsigned char b[8];
    for (int k = 0; k < 8; ++k)
        b[k] = (unsigned char)(u >> (8 * k));
    return fwrite(b, 1, 8, fp) == 8;
}

// Inverse of putWord; on a short read *v keeps its old value, so callers must test the answer
// first.
bool getWord(FILE *fp, int32_t *v)
{
    unsigned char b[4];
    if (fread(b, 1, 4, fp) != 4)
        return false;
    *v = (int32_t)((uint32_t)b[0] | ((uint32_t)b[1] << 8) | ((uint32_t)b[2] << 16) | ((uint32_t)b[3] << 24));
    return true;
}

// Closes the file; 1 when every write succeeded and the close too.
int finish(FILE *fp, bool ok)
{
    // Takes the stream's error flag before fclose destroys it. fclose stands first in the return
    // expression, so the handle is released even after a failed write, and an error while flushing
    // the last buffer still turns the answer to 0.
    ok = ok && !ferror(fp);
    return fclose(fp) == 0 && ok ? 1 : 0;
}

// The member points: number and values (float32) per point; false when a callback or a write fails.
bool writePoints(FILE *fp, const APP_Point_Rows &p, const std::function<bool(int)> &after)
{
    // Clamped because the callback fills a fixed array of APP_ROW_VALUES doubles; a larger request
    // would read past it.
    const int values = std::min(std::max(p.values, 0), APP_ROW_VALUES);
    for (int i = 0; i < p.points; ++i) {
        int member = 0;
        // Zeroed anew for each point, so a value the callback leaves unset is written as 0 and not
        // as the previous point's value.
        double row[APP_ROW_VALUES] = {};
        if (!p.point || !p.point(i, &member, row, p.user) || !putWord(fp, member))
            return false;
        for (int k = 0; k < values; ++k)
            if (!putFloat(fp, (float)row[k]))
                return false;
        if (!after(i))
            return false;
    }
    return true;
}

// A null callback writes nothing and counts as success, which lets the callers pass an optional
// list without testing it.
bool writePairs(FILE *fp, int count, int (*pair)(int, int *, int *, void *), void *user)
{
    for (int i = 0; i < count && pair; ++i) {
        int point = 0, output = 0;
        if (!pair(i, &point, &output, user) || !putWord(fp, point) || !putWord(fp, output))
            return false;
    }
    return true;
}

} // namespace

int Write_Point_System_File(const char *name, const APP_Point_Rows &p)
{
    FILE *fp = name ? KVTOpenComponentFile(name, "wb") : nullptr;
    if (!fp)
        return 0;
    // Layout: four header words, then per point its number and floats, then the assignment count
    // and the pairs. With three values a point takes 4 + 3 * 4 = 16 bytes. The && chain stops at
    // the first failed write, so nothing is appended behind a gap.
    bool ok = putWord(fp, p.memberTableSize) && putWord(fp, p.points) && putWord(fp, 0) && putWord(fp, 0) &&
              writePoints(fp, p, [](int) { return true; }) && putWord(fp, p.assignments) &&
              (p.points <= 0 || writePairs(fp, p.assignments, p.pair, p.user));
    return finish(fp, ok);
}

int Write_Point_System_File_Ext(const char *name, const APP_Point_Rows_Ext &x)
{
    FILE *fp = name ? KVTOpenComponentFile(name, "wb") : nullptr;
    if (!fp)
        return 0;
    const APP_Point_Rows &p = x.rows;
    // Runs after each point's floats. With a positive extraFlag it adds a length word and that
    // many raw bytes; an empty block is just the length word 0, and its byte pointer may then be
    // null.
    auto block = [&](int i) {
        if (x.extraFlag <= 0)
            return true;
        int n = 0;
        const unsigned char *bytes = nullptr;
        if (!x.block || !x.block(i, &n, &bytes, p.user) || n < 0 || (n > 0 && !bytes) || !putWord(fp, n))
            return false;
        return n == 0 || fwrite(bytes, 1, size_t(n), fp) == size_t(n);
    };
    // Both pair lists follow one common count, so a list without a callback must not be counted,
    // as writePairs writes nothing for it. With 5 and 2 pairs the word is 7 and the second list
    // begins at the sixth pair.
    const int pairs = (p.pair ? p.assignments : 0) + (x.pair2 ? x.assignments2 : 0);
    // The leading word is extraFlag with bit 0x10000000 set, e.g. 0x10000001 for a flag of 1; the
    // plain variant has no such word and begins with the member table size.
    bool ok = putWord(fp, x.extraFlag | 0x10000000) && putWord(fp, p.memberTableSize) && putWord(fp, p.points) &&
              putWord(fp, 0) && putWord(fp, 0) && writePoints(fp, p, block) && putWord(fp, pairs) &&
              writePairs(fp, p.assignments, p.pair, p.user) && writePairs(fp, x.assignments2, x.pair2, p.user);
    return finish(fp, ok);
}

// Copies the records as they lie in memory, without the byte ordering of putWord, so the file
// follows the host's layout and padding. A null record ends the run with 0, and what was written
// until then stays on disk.
int Write_Record_File(const char *name, int count, int size, const void *(*record)(int, void *), void *user)
{
    FILE *fp = name ? KVTOpenComponentFile(name, "wb") : nullptr;
    if (!fp)
        return 0;
    bool ok = record && size >= 0;
    for (int i = 0; ok && i < count; ++i) {
        const void *r = record(i, user);
        ok = r && fwrite(r, 1, size_t(size), fp) == size_t(size);
    }
    return finish(fp, ok);
}

// ---- Load-case result files ---------------------------------------------------------------------

namespace {

// Values go out point by point with the components of a point side by side; the block callback is
// asked once per point and must deliver at least f.components doubles.
bool writeEntryValues(FILE *fp, int k, const APP_Result_File &f)
{
    for (int p = 0; p < f.points; ++p) {
        const double *block = f.block ? f.block(k, p, f.user) : nullptr;
        if (!block)
            return false;
        for (int c = 0; c < f.components; ++c)
            if (!putDouble(fp, block[c]))
                return false;
    }
    return true;
}

// Six words, 24 bytes: entries used, 0, points, components, doubles per entry, and the byte offset
// of the first value behind the ID table. Three entries give 24 + 4 * 3 = 36.
bool writeHeader(FILE *fp, int used, const APP_Result_File &f)
{
    return putWord(fp, used) && putWord(fp, 0) && putWord(fp, f.points) && putWord(fp, f.components) &&
           putWord(fp, f.points * f.components) && putWord(fp, 24 + 4 * f.entries);
}

} // namespace

int Write_Matrix_Result_File(const char *name, const APP_Result_File &f)
{
    FILE *fp = name && f.entries >= 0 ? KVTOpenComponentFile(name, "wb") : nullptr;
    if (!fp)
        return 0;
    bool ok = writeHeader(fp, f.entries, f);
    for (int k = 0; ok && k < f.entries; ++k)
        ok = f.id && putWord(fp, f.id(k, f.user));
    for (int k = 0; ok && k < f.entries; ++k)
        ok = writeEntryValues(fp, k, f);
    return finish(fp, ok);
}

// Prepares a file for entries that arrive one at a time: the used count is 0 and each ID slot
// holds -1 until its entry is written. The mode must allow reading, because
// Write_Matrix_Result_Entry reads the header back. The caller owns the returned handle.
FILE *Create_Matrix_Result_File(const char *name, const APP_Result_File &f)
{
    FILE *fp = name && f.entries >= 0 ? KVTOpenComponentFile(name, "w+b") : nullptr;
    if (!fp)
        return nullptr;
    bool ok = writeHeader(fp, 0, f);
    for (int k = 0; ok && k < f.entries; ++k)
        ok = putWord(fp, -1);
    if (!ok || fflush(fp) != 0) {
        fclose(fp);
        return nullptr;
    }
    return fp;
}

int Write_Matrix_Result_Entry(FILE *fp, int k, const APP_Result_File &f)
{
    if (!fp || k < 0 || k >= f.entries || !f.id || fseek(fp, 0, SEEK_SET) != 0)
        return 0;
    int32_t h[6];
    for (int32_t &w : h)
        if (!getWord(fp, &w))
            return 0;
    // The file must have been created with the same shape. The last test makes sure ID slot k ends
    // before the values begin: slot 2 ends at byte 4 * 2 + 28 = 36, which just fits a table of
    // three.
    if (h[2] != f.points || h[3] != f.components || (long long)h[4] != (long long)f.points * f.components ||
        (long long)h[5] < 4LL * k + 28)
        return 0;
    // The seek is also required by stdio, which demands a repositioning between reading and
    // writing on one stream.
    bool ok = fseek(fp, 24 + 4L * k, SEEK_SET) == 0 && putWord(fp, f.id(k, f.user));
    // The used count only grows, so rewriting an earlier entry does not lower it. Writing entry 2
    // first sets it to 3 while slots 0 and 1 still hold -1.
    if (ok && h[0] < k + 1)
        ok = fseek(fp, 0, SEEK_SET) == 0 && putWord(fp, k + 1);
    // Entries have a fixed size, so the position follows from k: with offset 36 and 2 points of 5
    // components, entry 2 starts at 36 + 8 * 2 * 10 = 196.
    ok = ok && fseek(fp, long(h[5] + 8LL * k * h[4]), SEEK_SET) == 0 && writeEntryValues(fp, k, f);
    return ok && fflush(fp) == 0 ? 1 : 0;
}

int Put_Matrix_Result_Entry(FILE *fp, int k, const APP_Result_File &f) { return Write_Matrix_Result_Entry(fp, k, f); }

int Close_Result_File(FILE *fp) { return fp && fclose(fp) == 0 ? 1 : 0; }

// ---- Load-collective enumeration ----------------------------------------------------------------

namespace {

// Calls fn(load collective) in enumeration order until it answers false; false then.
bool forEachActive(NachweisGruppe *group, Check_Type_Filter filter, const std::function<bool(Lastkollektiv *)> &fn)
{
    for (int c = 0; c < Count_NachweisGruppe_Nachweise(group); ++c) {
        Nachweis *n = Get_NachweisGruppe_Nachweis(group, c);
        // An inactive or filtered check drops out with its groups and takes up no positions; a
        // null filter admits every type.
        if (!n || (n->head.type & NACHWEIS_INAKTIV) || (filter && !filter(n->typ)))
            continue;
        // A check's own collectives come before those of its groups. This order defines the entry
        // index in the result files, so counting, lookup and writing share this one walk and must
        // be given the same filter.
        for (int k = 0; k < Count_Nachweis_Lastkollektive(n); ++k)
            if (!fn(Get_Nachweis_Lastkollektiv(n, k)))
                return false;
        for (int g = 0; g < Count_Nachweis_LastkollektivGruppen(n); ++g) {
            LastkollektivGruppe *grp = Get_Nachweis_LastkollektivGruppe(n, g);
            for (int k = 0; k < Count_LastkollektivGruppe_Lastkollektive(grp); ++k)
                if (!fn(Get_LastkollektivGruppe_Lastkollektiv(grp, k)))
                    return false;
        }
    }
    return true;
}

} // namespace

int Count_Active_Lastkollektive(NachweisGruppe *group, Check_Type_Filter filter)
{
    int n = 0;
    forEachActive(group, filter, [&](Lastkollektiv *) { return ++n > 0; });
    return n;
}

int IndexOf_Active_Lastkollektiv(NachweisGruppe *group, Check_Type_Filter filter, const Lastkollektiv *lk)
{
    if (!lk)
        return -1;
    int position = 0, found = -1;
    // Matches by ID and not by address, so another record with the same ID is found too; among
    // duplicates the first position wins. Answering false ends the walk.
    forEachActive(group, filter, [&](Lastkollektiv *k) {
        if (k && k->head.ID == lk->head.ID) {
            found = position;
            return false;
        }
        ++position;
        return true;
    });
    return found;
}

int Write_Lastkollektiv_Result_Files(const char *const names[], const APP_Result_Channels &ch,
                                     NachweisGruppe *group, Check_Type_Filter filter)
{
    std::vector<std::pair<FILE *, const APP_Result_File *>> open;
    auto closeAll = [&]() {
        for (auto &o : open)
            fclose(o.first);
    };
    // At most ten channels are opened; one without a description or name is skipped. If a file
    // cannot be created, the ones already open are closed before giving up.
    for (int c = 0; c < std::min(ch.count, 10); ++c) {
        if (!ch.files[c] || !names || !names[c])
            continue;
        FILE *fp = Create_Matrix_Result_File(names[c], *ch.files[c]);
        if (!fp) {
            closeAll();
            return 0;
        }
        open.push_back({fp, ch.files[c]});
    }
    int position = 0;
    bool ok = forEachActive(group, filter, [&](Lastkollektiv *lk) {
        // The collective callback runs before its entry is written to the open files, so it can
        // prepare what their id and block callbacks then deliver.
        if (!ch.collective || !ch.collective(lk, ch.user))
            return false;
        // The same position is used in each file. It must stay below that file's entries,
        // otherwise the write is refused and the whole run answers 0.
        for (auto &o : open)
            if (!Put_Matrix_Result_Entry(o.first, position, *o.second))
                return false;
        ++position;
        return true;
    });
    // The close call stands left of && so that it runs even when ok is already false; the other
    // way round, handles would leak after a failure.
    for (auto &o : open)
        ok = Close_Result_File(o.first) && ok;
    return ok ? 1 : 0;
}

int Write_Lastkollektiv_Text_Placeholders(FILE *fp, NachweisGruppe *group)
{
    if (!fp)
        return 0;
    int (*key)(Lastkollektiv *) = Get_APP_Callbacks().textKey;
    forEachActive(group, nullptr, [&](Lastkollektiv *lk) {
        const int k = key ? key(lk) : 0;
        // The precision pads the key with zeros to ten digits: 42 gives a block from #{0000000042
        // to #}0000000042. Without a textKey callback the key is 0.
        fprintf(fp, "#{%10.10d\n0 0 0 0 0 0 0 0 0\n0\n#}%10.10d\n", k, k);
        return true;
    });
    return ferror(fp) ? 0 : 1;
}

// ---- Records, selections, lists -----------------------------------------------------------------

namespace {

// Clears the whole array first, so the source must not overlap it, then copies at most N elements.
// A text that fills the array gets no terminating zero.
template <class T, size_t N> void fillPart(T (&part)[N], const T *source, int n)
{
    std::fill(part, part + N, T());
    if (source && n > 0)
        std::copy(source, source + std::min(size_t(n), N), part);
}

} // namespace

namespace {

template <class Record>
int fillRecord(Record *r, const int *values, int nValues, const int *ints, int nInts, const char *text, int length)
{
    if (!r)
        return 0;
    fillPart(r->values, values, nValues);
    fillPart(r->ints, ints, nInts);
    fillPart(r->text, text, length);
    return 1;
}

} // namespace

int Fill_Point_Record_A(APP_Point_Record_A *r, const int *values, int nValues, const int *ints, int nInts,
                        const char *text, int length)
{
    return fillRecord(r, values, nValues, ints, nInts, text, length);
}

int Fill_Point_Record_B(APP_Point_Record_B *r, const int *values, int nValues, const int *ints, int nInts,
                        const char *text, int length)
{
    return fillRecord(r, values, nValues, ints, nInts, text, length);
}

namespace {

// Lets the callback fill a view of all rows and narrows it to row b without copying, so the result
// still points into the callback's storage. With b = 3 and stride 8 the pointer moves on by 24
// elements. If the row does not exist or the callback declines, the view is emptied.
template <class View, class Fill> int selectRow(Fill fill, void *user, int a, int b, int c, View *view)
{
    if (!view)
        return 0;
    if (!fill || b < 0 || !fill(user, a, c, view) || b >= view->rows) {
        *view = View{};
        return 0;
    }
    view->values += (long)b * view->stride;
    view->rows = 1;
    return 1;
}

} // namespace

int Select_Result_Values_Row(Result_Values_Fill fill, void *user, int a, int b, int c, Result_Values *view)
{
    return selectRow(fill, user, a, b, c, view);
}

int Select_Result_MinMax_Row(Result_MinMax_Fill fill, void *user, int a, int b, int c, Result_MinMax *view)
{
    return selectRow(fill, user, a, b, c, view);
}

int Init_Number_List(int count, APP_Number_List *list)
{
    if (!list)
        return 0;
    // Releases the former numbers, so the list must be initialized or empty before the first call.
    // A count of 0 or less leaves it empty and is a success.
    Free_Number_List(list);
    if (count <= 0)
        return 1;
    list->numbers = new (std::nothrow) int[size_t(count)];
    if (!list->numbers)
        return 0;
    list->count = count;
    for (int k = 0; k < count; ++k)
        list->numbers[k] = k + 1;
    return 1;
}

void Free_Number_List(APP_Number_List *list)
{
    if (!list)
        return;
    // Resetting the record after the delete makes a second call, or a following Init, delete null,
    // which does nothing.
    delete[] list->numbers;
    *list = APP_Number_List();
}

int Init_Result_Selection(int m, int n, APP_Result_Selection *s)
{
    if (!s)
        return 0;
    Free_Result_Selection(s);
    m = std::max(m, 0);
    n = std::max(n, 0);
    // One element more than needed, so each array exists even for a size of 0. The trailing
    // parentheses zero the flags, meaning nothing is selected at first.
    s->flags = new (std::nothrow) int[size_t(m) + 1]();
    s->numbers = new (std::nothrow) int[size_t(n) + 1];
    s->indexes = new (std::nothrow) int[size_t(n) + 1];
    // Any of the three allocations may have failed; the release handles the mix, since deleting
    // null does nothing.
    if (!s->flags || !s->numbers || !s->indexes) {
        Free_Result_Selection(s);
        return 0;
    }
    s->m = m;
    s->n = n;
    // Numbers count from 1 and indexes from 0: n = 3 gives 1, 2, 3 and 0, 1, 2.
    for (int k = 0; k < n; ++k) {
        s->numbers[k] = k + 1;
        s->indexes[k] = k;
    }
    return 1;
}

void Free_Result_Selection(APP_Result_Selection *s)
{
    if (!s)
        return;
    delete[] s->flags;
    delete[] s->numbers;
    delete[] s->indexes;
    *s = APP_Result_Selection();
}
