// The parameter fields of the current check group's settings record; see checkparams.h.
#include "tqvsbnw/checkparams.h"

#include "nad/nadset.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lkomliste.h"

namespace {

// While this is null the settings record is read; an installed source replaces it entirely, with
// no fallback to the record when that source returns false.
bool (*fieldSource)(CheckParameterFields *) = nullptr;

// The settings record of Global_NachweisGruppe, offered while an EC5 annex record is active.
bool settingsFields(CheckParameterFields *fields)
{
    // Both globals are tested before data is read, so a missing group is never dereferenced; a
    // group whose data is null ends in the same refusal below.
    NachweisGruppeData *d = Global_NachweisGruppe && activeEc5Nad
                                ? static_cast<NachweisGruppeData *>(Global_NachweisGruppe->data)
                                : nullptr;
    if (d == nullptr)
        return false;
    *fields = {{&d->holzInt[0], &d->holzInt[1], &d->holzInt[2], &d->moreInt},
               {&d->holzDouble[0], &d->holzDouble[1], &d->holzDouble[2], &d->kmod[0],
                &d->holzDouble[3], &d->moreDouble[0], &d->moreDouble[1], &d->moreDouble[2],
                &d->moreDouble[3], &d->moreDouble[4], &d->moreDouble[5]}};
    return true;
}

}  // namespace

void setCheckParameterFieldsSource(bool (*source)(CheckParameterFields *fields))
{
    fieldSource = source;
}

void getCheckParameterFields(int **i1, int **i2, int **i3, int **i4, double **r1, double **r2,
                             double **r3, double **r4, double **r5, double **r6, double **r7,
                             double **r8, double **r9, double **r10, double **r11)
{
    // Zeroed first, so a member the source leaves unset reaches the caller as null.
    CheckParameterFields fields{};
    // Returns before any write, so the caller's pointers keep their old values; set them to null
    // beforehand to detect this.
    if (!(fieldSource ? fieldSource(&fields) : settingsFields(&fields)))
        return;
    int **ints[4] = {i1, i2, i3, i4};
    // Position alone links argument and field: r4 receives reals[3], which settingsFields fills
    // with &kmod[0], so holzDouble[3] arrives in r5.
    double **reals[11] = {r1, r2, r3, r4, r5, r6, r7, r8, r9, r10, r11};
    for (int i = 0; i < 4; ++i)
        if (ints[i])
            *ints[i] = fields.ints[i];
    for (int i = 0; i < 11; ++i)
        if (reals[i])
            *reals[i] = fields.reals[i];
}
