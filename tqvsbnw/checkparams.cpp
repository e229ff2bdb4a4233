// The parameter fields of the current check definition; see checkparams.h.
#include "tqvsbnw/checkparams.h"

namespace {

bool (*fieldSource)(CheckParameterFields *) = nullptr;

}  // namespace

void setCheckParameterFieldsSource(bool (*source)(CheckParameterFields *fields))
{
    fieldSource = source;
}

void getCheckParameterFields(int **i1, int **i2, int **i3, int **i4, double **r1, double **r2,
                             double **r3, double **r4, double **r5, double **r6, double **r7,
                             double **r8, double **r9, double **r10, double **r11)
{
    CheckParameterFields fields{};
    if (fieldSource == nullptr || !fieldSource(&fields))
        return;
    int **ints[4] = {i1, i2, i3, i4};
    double **reals[11] = {r1, r2, r3, r4, r5, r6, r7, r8, r9, r10, r11};
    for (int i = 0; i < 4; ++i)
        if (ints[i])
            *ints[i] = fields.ints[i];
    for (int i = 0; i < 11; ++i)
        if (reals[i])
            *reals[i] = fields.reals[i];
}
