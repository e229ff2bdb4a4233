// Load-case result sets of the points of a check kind.
#include "orvoextr/extrem/nwlfres.h"

#include "kvtlib/kvtfile.h"
#include "orvoextr/einwirkung/nwmessage.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <new>

namespace {

// Shifting single bytes gives the same result on a host of either byte order. Each byte is widened
// to uint32_t first, because a byte of 128 or more shifted by 24 would overflow a signed int.
int32_t le32(const unsigned char *b)
{
    return (int32_t)((uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24);
}

// Takes the bytes from the highest down, so that b[0] ends in the lowest eight bits. memcpy then
// moves the bit pattern into the double, where a pointer cast would break the aliasing rules.
double le64(const unsigned char *b)
{
    uint64_t u = 0;
    for (int k = 7; k >= 0; --k)
        u = u << 8 | b[k];
    double d;
    std::memcpy(&d, &u, 8);
    return d;
}

// Reads at the current file position, so consecutive calls take the header and then the ids behind
// it. With n = 0 it succeeds without touching the file.
bool readWords(FILE *fp, int32_t *w, int n)
{
    std::vector<unsigned char> b((size_t)n * 4);
    if (n && fread(b.data(), 1, b.size(), fp) != b.size())
        return false;
    for (int k = 0; k < n; ++k)
        w[k] = le32(&b[(size_t)k * 4]);
    return true;
}

// Reads n doubles at the byte offset.
bool readDoubles(FILE *fp, long long offset, double *out, long long n)
{
    if (n <= 0)
        return true;
    if (fseeko(fp, (off_t)offset, SEEK_SET) != 0)
        return false;
    std::vector<unsigned char> b((size_t)n * 8);
    if (fread(b.data(), 1, b.size(), fp) != b.size())
        return false;
    for (long long k = 0; k < n; ++k)
        out[k] = le64(&b[(size_t)k * 8]);
    return true;
}

// Puts the file position back after measuring, because the caller goes on to read the header from
// there. Gives -1 when the end cannot be reached.
long long fileSize(FILE *fp)
{
    off_t pos = ftello(fp);
    if (fseeko(fp, 0, SEEK_END) != 0)
        return -1;
    off_t end = ftello(fp);
    fseeko(fp, pos, SEEK_SET);
    return end;
}

} // namespace

Lastfall_Result_Set::~Lastfall_Result_Set() { Close_Lastfall_Result_Set(this); }

int Open_Lastfall_Result_Set(const char *suffix, Lastfall_Result_Set *set)
{
    return Open_Lastfall_Result_Set_Options(suffix, nullptr, set);
}

int Open_Lastfall_Result_Set_Options(const char *suffix, const Lastfall_Result_Options *options,
                                     Lastfall_Result_Set *set)
{
    static const Lastfall_Result_Options defaults;
    if (!options)
        options = &defaults;
    if (!set)
        return 0;
    FILE *fp = KVTOpenComponentFile(suffix, options->mode ? options->mode : "rb");
    // This return has to stay ahead of the close below: a missing file must leave a set that is
    // already open as it was.
    if (!fp)
        return 1;
    Close_Lastfall_Result_Set(set);
    set->file = fp;
    int32_t h[6];
    long long size = fileSize(fp);
    // The stride must hold at least the values of one load case: 10 points with 3 components need
    // 30 or more. The products are formed in long long, since two valid int32 counts can overflow
    // an int.
    bool ok = readWords(fp, h, 6) && h[0] >= 0 && h[1] >= 0 && h[2] >= 0 && h[3] >= 0 &&
              (long long)h[4] >= (long long)h[2] * h[3] && h[5] >= 0;
    // The ids and the last value the header promises must lie inside the file.
    if (ok) {
        long long ids = 24 + 4LL * h[0];
        // The last load case needs just its values, not a full stride. With 2 load cases, stride
        // 40, 10 points of 3 components and data offset 32, the end is 32 + (40 + 30) * 8 = 592
        // bytes.
        long long end = h[0] > 0 ? h[5] + ((long long)(h[0] - 1) * h[4] + (long long)h[2] * h[3]) * 8 : 0;
        ok = size >= 0 && ids <= size && end <= size;
    }
    int added = std::max(options->added, 0);
    std::vector<int32_t> ids;
    if (ok) {
        try {
            ids.resize((size_t)h[0]);
        } catch (const std::bad_alloc &) {
            ok = false;
        }
        ok = ok && readWords(fp, ids.data(), h[0]);
    }
    if (!ok) {
        // The file already belongs to the set here, so closing the set closes it too.
        Close_Lastfall_Result_Set(set);
        return 0;
    }
    set->fileCount = h[0];
    set->pointCount = h[2];
    set->componentCount = h[3];
    set->stride = h[4];
    set->dataOffset = h[5];
    // Added ids go behind those of the file. Their positions are therefore above fileCount, where
    // Read_Lastfall_Result_Block reads nothing and leaves zeros. Without addedIds the added count
    // has no effect.
    for (int k = 0; k < added && options->addedIds; ++k)
        ids.push_back(options->addedIds[k]);
    // Has to follow the assignments above, because largestRow is computed from the point count,
    // component count and stride.
    Set_Lastfall_Result_Ids(set, ids.data(), (int)ids.size());
    return 1;
}

// Appends to numbers and kinds, so both must be empty on entry, as Close_Lastfall_Result_Set
// leaves them. The id 200017 becomes kind 2 and number 17.
void Set_Lastfall_Result_Ids(Lastfall_Result_Set *set, const int *ids, int n)
{
    set->count = n;
    for (int k = 0; k < n; ++k) {
        set->numbers.push_back(ids[k] % 100000);
        set->kinds.push_back(ids[k] / 100000);
    }
    long long row = std::max({(long long)set->pointCount * set->componentCount,
                              (long long)set->componentCount, (long long)set->count * set->stride});
    set->largestRow = row < 0 ? 1 : row;
}

void Free_Lastfall_Result_Block(Lastfall_Result_Set *set)
{
    if (!set)
        return;
    // Swapping with a temporary gives the memory back; clear() would keep the capacity.
    std::vector<double>().swap(set->values);
    set->kept = set->blockStart = set->blockCount = 0;
    set->perLoadCase = set->loaded = 0;
}

// Can be called again on a closed set, as the destructor does. The buffer behind memory is not
// owned, so the pointer is dropped without freeing it.
void Close_Lastfall_Result_Set(Lastfall_Result_Set *set)
{
    if (!set)
        return;
    Free_Lastfall_Result_Block(set);
    if (set->file)
        fclose(set->file);
    set->file = nullptr;
    set->memory = nullptr;
    std::vector<int>().swap(set->numbers);
    std::vector<int>().swap(set->kinds);
    set->count = set->fileCount = set->pointCount = set->componentCount = 0;
    set->stride = set->dataOffset = set->largestRow = 0;
}

int Read_Lastfall_Result_Block(int components, int start, int count, Lastfall_Result_Set *set,
                               int (*fn)(int loadCase, int point, double *row))
{
    if (!set)
        return 0;
    Free_Lastfall_Result_Block(set);
    if (!set->file)
        return 1;
    // The sum is taken in long long, so that a large start plus count cannot wrap and pass the
    // check.
    if (components < 0 || start < 0 || count < 0 || (long long)start + count > set->pointCount)
        return 0;
    // With 3 stored and 5 wanted components each point takes 5 slots, and the last two keep the
    // 0.0 of the assignment below.
    int kept = std::max(components, set->componentCount);
    long long per = (long long)count * kept;
    try {
        // Sized for count, not fileCount, so that added load cases get their zero rows.
        set->values.assign((size_t)(per * set->count), 0.0);
    } catch (const std::bad_alloc &) {
        return 0;
    } catch (const std::length_error &) {
        return 0;
    }
    set->kept = kept;
    set->blockStart = start;
    set->blockCount = count;
    set->perLoadCase = per;
    set->loaded = per * set->count;
    bool ok = true;
    const int stored = set->componentCount;
    for (int lc = 0; lc < set->fileCount && ok; ++lc) {
        // With data offset 32, stride 40, 3 stored components, load case 1 and start 2, the
        // position is 32 + (40 + 6) * 8 = 400.
        long long at = set->dataOffset + ((long long)lc * set->stride + (long long)start * stored) * 8;
        double *dst = set->values.data() + per * lc;
        // Rows of equal width lie in memory just as in the file and are read in one go. Wider rows
        // must be placed point by point.
        if (kept == stored) {
            ok = readDoubles(set->file, at, dst, per);
        } else {
            for (int p = 0; p < count && ok; ++p)
                ok = readDoubles(set->file, at + (long long)p * stored * 8, dst + (long long)p * kept, stored);
        }
        // fn may change the row in place. It gets the load case from 0 and the point relative to
        // start, and is not called for added load cases.
        for (int p = 0; p < count && ok && fn; ++p)
            ok = fn(lc, p, dst + (long long)p * kept) != 0;
    }
    if (!ok) {
        Free_Lastfall_Result_Block(set);
        return 0;
    }
    return 1;
}

// Returns 0 so that a getter can report and fail in one statement.
int Lastfall_Result_Error(int n)
{
    if (n > 0)
        Print_NW_Message(0, 3, "Fehler beim Lesen der Lastfallergebnisse (LF %d) !!!", n);
    else
        Print_NW_Message(0, 3, "Fehler beim Lesen der Lastfallergebnisse !!!");
    return 0;
}

namespace {
// Checks the position and the number; the values of that load case or null without a block.
bool findRow(int n, int position, const Lastfall_Result_Set *set, const double **row)
{
    if (!set || position < 1 || position > set->count)
        return false;
    // A set without numbers skips this comparison and is checked by position alone.
    if (!set->numbers.empty() && set->numbers[(size_t)position - 1] != n)
        return false;
    // A result buffer holds all points, so the window starts blockStart rows into it. The values
    // read from a file begin with the block itself and need no shift. In both cases perLoadCase is
    // the step to the next load case.
    const double *data = set->memory ? set->memory + (long long)set->blockStart * set->kept
                                     : set->values.empty() ? nullptr : set->values.data();
    *row = data ? data + set->perLoadCase * (position - 1) : nullptr;
    return true;
}
} // namespace

int Get_Lastfall_Result_Row(int n, int position, Lastfall_Result_Set *set, int count, int value,
                            Lastfall_Result_Row *out)
{
    if (!out)
        return 0;
    *out = Lastfall_Result_Row();
    // Comes before the lookup, so a request for nothing succeeds even with a position that does
    // not exist.
    if (count <= 0)
        return 1;
    const double *row = nullptr;
    if (!findRow(n, position, set, &row))
        return Lastfall_Result_Error(n);
    *out = {row, count, value, set->kept};
    return 1;
}

int Get_Lastfall_Result_Value(int n, int position, int b, Lastfall_Result_Set *set, int count,
                              int value, Lastfall_Result_Row *out)
{
    if (!out)
        return 0;
    *out = Lastfall_Result_Row();
    if (count <= 0)
        return 1;
    const double *row = nullptr;
    // b counts from the start of the block. While blockCount is 0 every b fails with the message,
    // whereas Get_Lastfall_Result_Row succeeds with null values when no block is loaded.
    if (!findRow(n, position, set, &row) || b < 0 || b >= set->blockCount)
        return Lastfall_Result_Error(n);
    *out = {row ? row + (long long)b * set->kept : nullptr, 1, value, set->kept};
    return 1;
}
