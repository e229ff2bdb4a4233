// Application result buffers: creation and release, the process-wide list, the layout families
// and the row and value accessors.
#include "orvoextr/appresult.h"

#include "kvtlib/kvtmem.h"
#include "orvoextr/extrkern.h"

#include <cstdint>
#include <cstring>

APP_Result_Buffer *appResultFirst = nullptr;
APP_Result_Buffer *appResultLast = nullptr;

namespace {

int bufferCounter = 0;

// Largest block a buffer may ask for; larger products of the counts are refused like a failed
// allocation (they also guard the size arithmetic against overflow).
constexpr uint64_t maxBlockBytes = uint64_t(1) << 40;

uint64_t alignUp(uint64_t n, uint64_t a)
{
    return (n + a - 1) / a * a;
}

// a x b x c bytes, or a value beyond maxBlockBytes when the product does not fit.
uint64_t bytes(uint64_t a, uint64_t b, uint64_t c)
{
    uint64_t ab = 0, abc = 0;
    if (__builtin_mul_overflow(a, b, &ab) || __builtin_mul_overflow(ab, c, &abc)
        || abc > maxBlockBytes)
        return maxBlockBytes + 1;
    return abc;
}

void unlink(APP_Result_Buffer *b)
{
    if (b->prev)
        b->prev->next = b->next;
    else if (appResultFirst == b)
        appResultFirst = b->next;
    if (b->next)
        b->next->prev = b->prev;
    else if (appResultLast == b)
        appResultLast = b->prev;
    b->prev = b->next = nullptr;
}

void clearView(Result_Values *out)
{
    if (out)
        *out = Result_Values{nullptr, 0, 0, 0};
}

} // namespace

APP_Result_Buffer *Create_APP_Result_Buffer(int objtype, int ltype, int npoint, int nflag,
                                            int npos, int ncomp, int nlayer)
{
    npoint = npoint < 0 ? 0 : npoint;
    nflag = nflag < 0 ? 0 : nflag;
    npos = npos < 0 ? 0 : npos;
    ncomp = ncomp < 0 ? 0 : ncomp;
    nlayer = nlayer < 0 ? 0 : nlayer;
    const uint64_t P = uint64_t(npoint), L = uint64_t(nlayer);
    // Block order: positions, values, point flags, layer flags, layer ids, layer numbers,
    // layer owners (each array aligned for its type).
    const uint64_t LP = bytes(L, P, 1);
    const uint64_t positionsAt = 0;
    const uint64_t valuesAt = positionsAt + bytes(P, uint64_t(npos), sizeof(double));
    const uint64_t pointFlagsAt = valuesAt + bytes(LP, uint64_t(ncomp), sizeof(double));
    const uint64_t layerFlagsAt = pointFlagsAt + bytes(LP, uint64_t(nflag), sizeof(int));
    const uint64_t layerIdsAt = layerFlagsAt + bytes(L, uint64_t(nflag), sizeof(int));
    const uint64_t layerNumbersAt = layerIdsAt + L * sizeof(int);
    const uint64_t ownersAt = alignUp(layerNumbersAt + L * sizeof(int), alignof(void *));
    const uint64_t total = ownersAt + L * sizeof(void *);
    // The layer stride is an int: a layer of more values than an int counts is refused too.
    if (total > maxBlockBytes || P * uint64_t(ncomp) > uint64_t(INT32_MAX))
        return nullptr;

    auto *b = static_cast<APP_Result_Buffer *>(
        KVTCalloc(__FILE__, __LINE__, "null", 1, sizeof(APP_Result_Buffer)));
    if (!b)
        return nullptr;
    if (npoint == 0 && nflag == 0 && npos == 0 && ncomp == 0 && nlayer == 0) {
        b->block = nullptr;
    } else {
        b->block = KVTCalloc(__FILE__, __LINE__, "null", 1, size_t(total ? total : 1));
        if (!b->block) {
            KVTFree(__FILE__, __LINE__, "null", b);
            return nullptr;
        }
        char *base = static_cast<char *>(b->block);
        b->positions = reinterpret_cast<double *>(base + positionsAt);
        b->values = reinterpret_cast<double *>(base + valuesAt);
        b->pointFlags = reinterpret_cast<int *>(base + pointFlagsAt);
        b->layerFlags = reinterpret_cast<int *>(base + layerFlagsAt);
        b->layerIds = reinterpret_cast<int *>(base + layerIdsAt);
        b->layerNumbers = reinterpret_cast<int *>(base + layerNumbersAt);
        b->layerOwners = reinterpret_cast<void **>(base + ownersAt);
        for (int i = 0; i < nlayer; ++i)
            b->layerIds[i] = i + 1;
    }
    b->id = ++bufferCounter;
    b->objtype = objtype;
    b->ltype = ltype;
    b->nflag = nflag;
    b->npos = npos;
    b->ncomp = ncomp;
    b->nlayer = nlayer;
    b->npoint = npoint;
    b->pointStride = ncomp;
    b->layerStride = ncomp * npoint;
    b->prev = appResultLast;
    b->next = nullptr;
    if (appResultLast)
        appResultLast->next = b;
    else
        appResultFirst = b;
    appResultLast = b;
    return b;
}

int Free_APP_Result_Buffer(APP_Result_Buffer *buffer)
{
    if (!buffer)
        return 0;
    unlink(buffer);
    KVTFree(__FILE__, __LINE__, "null", buffer->block);
    KVTFree(__FILE__, __LINE__, "null", buffer);
    return 1;
}

void Free_All_APP_Result_Buffers()
{
    while (appResultFirst)
        Free_APP_Result_Buffer(appResultFirst);
}

APP_Result_Buffer *Find_APP_Result_Buffer(int objtype, int ltype)
{
    for (APP_Result_Buffer *b = appResultFirst; b; b = b->next)
        if (b->objtype == objtype && b->ltype == ltype)
            return b;
    return nullptr;
}

int Count_APP_Result_Buffers()
{
    int n = 0;
    for (APP_Result_Buffer *b = appResultFirst; b; b = b->next)
        ++n;
    return n;
}

int Get_Result_LType(int code)
{
    int f = code % 100;
    if (f >= 6 && f <= 9)
        return 7;
    if (f >= 10 && f <= 13)
        return 11;
    if (f >= 14 && f <= 17)
        return 15;
    if (f >= 20 && f <= 23)
        return 21;
    return f;
}

int Get_APP_Result_Row(const APP_Result_Buffer *buffer, int layer, Result_Values *out)
{
    if (!buffer || layer < 0 || layer >= buffer->nlayer || !out) {
        clearView(out);
        return 0;
    }
    out->values = buffer->values ? buffer->values + size_t(layer) * size_t(buffer->layerStride)
                                 : nullptr;
    out->rows = buffer->npoint;
    out->components = buffer->ncomp;
    out->stride = buffer->pointStride;
    return 1;
}

int Get_APP_Result_Value(const APP_Result_Buffer *buffer, int layer, int point,
                         Result_Values *out)
{
    if (!buffer || layer < 0 || layer >= buffer->nlayer || point < 0 || point >= buffer->npoint
        || !out) {
        clearView(out);
        return 0;
    }
    out->values = buffer->values ? buffer->values + size_t(layer) * size_t(buffer->layerStride)
                                       + size_t(point) * size_t(buffer->pointStride)
                                 : nullptr;
    out->rows = 1;
    out->components = buffer->ncomp;
    out->stride = buffer->pointStride;
    return 1;
}
