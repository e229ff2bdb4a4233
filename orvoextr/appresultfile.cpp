#include "orvoextr/appresultfile.h"

#include "orvoextr/appresult.h"

#include <cstdint>

std::vector<APP_Result_Buffer *> appResultList;

void Free_APP_Result_Buffers()
{
    for (APP_Result_Buffer *b : appResultList)
        delete b;
    appResultList.clear();
}

namespace {

// Largest row count a header may name: more rows than a result table can hold mark a damaged
// file.
constexpr int32_t maxRows = 1000000;
constexpr int32_t maxBuffers = 100000;

bool readInt(FILE *file, int32_t *value)
{
    return std::fread(value, sizeof(int32_t), 1, file) == 1;
}

} // namespace

int Read_APP_Result_Buffers(FILE *file, EinwirkungsGruppe *, NachweisGruppe *, int freeOld)
{
    if (freeOld == 1)
        Free_APP_Result_Buffers();
    if (!file)
        return 0;
    int32_t count = 0;
    if (!readInt(file, &count) || count < 0 || count > maxBuffers)
        return 0;
    for (int32_t i = 0; i < count; ++i) {
        int32_t header[7];
        for (int32_t &h : header) {
            if (!readInt(file, &h)) {
                Free_APP_Result_Buffers();
                return 0;
            }
        }
        if (header[2] < 0 || header[2] > maxRows) {
            Free_APP_Result_Buffers();
            return 0;
        }
        auto *b = new APP_Result_Buffer;
        b->owner = header[0];
        b->resultType = header[1];
        b->rows.assign(static_cast<size_t>(header[2]), nullptr);
        appResultList.push_back(b);
    }
    return 1;
}
