// The result-buffer file of a component.
#include "orvoextr/extrem/appresultfile.h"

#include "orvoextr/extrem/appresult.h"
#include "orvoextr/extrem/appstore.h"
#include "orvoextr/einwirkung/lastfall.h"

#include <cstdint>

std::vector<APP_Result_Buffer *> appResultList;

void Free_APP_Result_Buffers()
{
    // Deletes each buffer directly; the clear below must follow at once, because the list would
    // otherwise keep pointers to freed buffers.
    for (APP_Result_Buffer *b : appResultList)
        delete b;
    appResultList.clear();
}

namespace {

// The owners of family 2 and 60 are stored as indexes into the action group.
bool storesIndexes(int ltype) { return ltype % 100 == 2 || ltype % 100 == 60; }

// Writes the raw elements in one block, so T must be a plain number type. An empty vector counts
// as written and leaves the file untouched.
template <class T> bool writeAll(FILE *file, const std::vector<T> &v)
{
    return v.empty() || std::fwrite(v.data(), sizeof(T), v.size(), file) == v.size();
}

// Reads as many elements as the vector already holds, so the caller must size it first. Fewer
// elements in the file give false.
template <class T> bool readAll(FILE *file, std::vector<T> &v)
{
    return v.empty() || std::fread(v.data(), sizeof(T), v.size(), file) == v.size();
}

// Bytes left from the current position; -1 when the stream cannot tell.
long long bytesLeft(FILE *file)
{
    long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0)
        return -1;
    long end = std::ftell(file);
    // Puts the position back, since the caller goes on reading from here.
    std::fseek(file, here, SEEK_SET);
    return end < here ? -1 : (long long)end - here;
}

} // namespace

// Writes one buffer in exactly the order in which Read_APP_Result_Buffer takes it back; a change
// here needs the same change there. Once ok is false, the remaining blocks are skipped.
int Write_APP_Result_Buffer(FILE *file, EinwirkungsGruppe *actions, const APP_Result_Buffer *b)
{
    if (!file || !b)
        return 0;
    const int nlayer = b->rowCount();
    const int32_t head[7] = {b->owner, b->resultType, b->nflag, b->npos, b->ncomp, nlayer, b->npoint};
    bool ok = std::fwrite(head, sizeof head, 1, file) == 1 && writeAll(file, b->positions) &&
              writeAll(file, b->values) && writeAll(file, b->pointFlags) && writeAll(file, b->layerFlags);
    if (nlayer > 0)
        ok = ok && writeAll(file, b->layerIds) && writeAll(file, b->layerNumbers);
    if (storesIndexes(b->resultType)) {
        // Starts with -1 for every layer, so without an action group the block still has its full
        // length and the reader stays in step.
        std::vector<int32_t> index(size_t(nlayer), -1);
        for (int j = 0; j < nlayer && actions; ++j) {
            void *owner = b->rows[size_t(j)];
            // The last two digits select the family: type 102 gives 2 and looks up a load case,
            // type 160 gives 60 and looks up an action.
            if (b->resultType % 100 == 2)
                index[size_t(j)] = owner ? IndexOf_Lastfall(actions, static_cast<Lastfall *>(owner)) : -1;
            else
                index[size_t(j)] =
                    owner ? IndexOf_EinwirkungsGruppe_Einwirkung(actions, static_cast<Einwirkung *>(owner)) : -1;
        }
        ok = ok && writeAll(file, index);
    }
    return ok && !std::ferror(file) ? 1 : 0;
}

int Write_APP_Result_Buffers(FILE *file, EinwirkungsGruppe *actions)
{
    if (!file)
        return 0;
    const int32_t count = int32_t(appResultList.size());
    if (std::fwrite(&count, sizeof count, 1, file) != 1)
        return 0;
    for (const APP_Result_Buffer *b : appResultList)
        if (!Write_APP_Result_Buffer(file, actions, b))
            return 0;
    // Flushing brings out write errors that buffering has held back until now.
    return std::fflush(file) == 0 && !std::ferror(file) ? 1 : 0;
}

APP_Result_Buffer *Read_APP_Result_Buffer(FILE *file, EinwirkungsGruppe *actions, NachweisGruppe *checks)
{
    if (!file)
        return nullptr;
    int32_t h[7];
    if (std::fread(h, sizeof h, 1, file) != 1)
        return nullptr;
    const int ltype = h[1];
    // Widened to 64 bit before the size calculation; the negative counts are rejected first.
    const long long nflag = h[2], npos = h[3], ncomp = h[4], nlayer = h[5], npoint = h[6];
    if (nflag < 0 || npos < 0 || ncomp < 0 || nlayer < 0 || npoint < 0)
        return nullptr;
    // Every product in 64 bit: each factor is below 2^31, so no product of three overflows.
    const long long need = 8 * (npos * npoint + npoint * ncomp * nlayer) +
                           4 * (npoint * nflag * nlayer + nflag * nlayer + (nlayer > 0 ? 2 * nlayer : 0) +
                                (storesIndexes(ltype) ? nlayer : 0));
    // Example for type 2 with npoint 10, npos 3, ncomp 2, nlayer 4, nflag 1: 8 * (30 + 80) + 4 *
    // (40 + 4 + 8 + 4) = 1104 bytes needed. When the stream cannot tell its size, left is -1 and
    // the comparison is skipped.
    const long long left = bytesLeft(file);
    if (left >= 0 && need > left)
        return nullptr;
    // The file order differs from the parameter order: npoint is the last number in the file but
    // comes right after the result type here.
    APP_Result_Buffer *b = Create_APP_Result_Buffer(h[0], ltype, h[6], h[2], h[3], h[4], h[5]);
    if (!b)
        return nullptr;
    bool ok = readAll(file, b->positions) && readAll(file, b->values) && readAll(file, b->pointFlags) &&
              readAll(file, b->layerFlags);
    if (nlayer > 0)
        ok = ok && readAll(file, b->layerIds) && readAll(file, b->layerNumbers);
    if (ok && storesIndexes(ltype)) {
        std::vector<int32_t> index(static_cast<size_t>(nlayer));
        ok = readAll(file, index);
        for (size_t j = 0; ok && j < index.size(); ++j) {
            // A negative index, or a missing action group, leaves the layer without an owner.
            if (!actions || index[j] < 0)
                b->rows[j] = nullptr;
            else if (ltype % 100 == 2)
                b->rows[j] = Get_Lastfall(actions, index[j]);
            else
                b->rows[j] = Get_EinwirkungsGruppe_Einwirkung(actions, index[j]);
        }
    }
    if (!ok) {
        Free_APP_Result_Buffer(b);
        return nullptr;
    }
    // Runs after the indexes were turned into pointers, because it fills empty owners and leaves
    // the others alone.
    if (checks)
        Resolve_APP_Result_Owners(checks, b);
    return b;
}

int Read_APP_Result_Buffers(FILE *file, EinwirkungsGruppe *actions, NachweisGruppe *checks, int freeOld)
{
    // The old list is freed before the file is tested, so a null file also leaves an empty list
    // when freeOld is 1.
    if (freeOld == 1)
        Free_APP_Result_Buffers();
    if (!file)
        return 0;
    int32_t count = 0;
    if (std::fread(&count, sizeof count, 1, file) != 1 || count < 0)
        return 0;
    // The returned pointer is tested but not kept, since the buffer is already linked into the
    // list.
    for (int32_t i = 0; i < count; ++i)
        if (!Read_APP_Result_Buffer(file, actions, checks))
            return 0;
    return 1;
}
