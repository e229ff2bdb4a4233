#include "orvoextr/appresultfile.h"

#include "orvoextr/appresult.h"

#include <cstdint>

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
        Free_All_APP_Result_Buffers();
    if (!file)
        return 0;
    int32_t count = 0;
    if (!readInt(file, &count) || count < 0 || count > maxBuffers)
        return 0;
    for (int32_t i = 0; i < count; ++i) {
        int32_t header[7];
        for (int32_t &h : header) {
            if (!readInt(file, &h)) {
                Free_All_APP_Result_Buffers();
                return 0;
            }
        }
        if (header[2] < 0 || header[2] > maxRows) {
            Free_All_APP_Result_Buffers();
            return 0;
        }
        if (!Create_APP_Result_Buffer(header[0], header[1], 0, 0, 0, 0, header[2])) {
            Free_All_APP_Result_Buffers();
            return 0;
        }
    }
    return 1;
}
