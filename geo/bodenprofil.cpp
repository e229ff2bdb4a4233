// Soil profile and layer records and the data block "BODEN_PROFIL"; see bodenprofil.h.
#include "geo/bodenprofil.h"

#include "geo/datafields.h"
#include "mutools/datafile.h"
#include "mutools/mutra.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void setText(char *destination, size_t size, const char *text)
{
    std::snprintf(destination, size, "%s", text);
}

// The fields every example layer sets besides its own.
BODEN_SCHICHT *example(BODEN_SCHICHT *l, int soilType, const char *name, const char *shortName,
                       double thickness)
{
    l->soilType = soilType;
    setText(l->name, sizeof l->name, name);
    setText(l->shortName, sizeof l->shortName, shortName);
    l->thickness = thickness;
    l->gamma = 19.0;
    l->gammaBuoyant = 11.0;
    l->phi = 32.5;
    l->modulusInput = 0;
    l->kappa = 1.0;
    return l;
}

BODEN_SCHICHT *moduli(BODEN_SCHICHT *l, double value)
{
    l->esTop = l->esBottom = l->emTop = l->emBottom = value;
    return l;
}

BODEN_SCHICHT *cohesive(BODEN_SCHICHT *l, const char *shortName, double thickness, double cu,
                        double modulus)
{
    example(l, BODEN_BINDIG, "Ton", shortName, thickness);
    l->cohesion = 0.0;
    l->cu = cu;
    return moduli(l, modulus);
}

BODEN_SCHICHT *sand(BODEN_SCHICHT *l, const char *shortName, double thickness, double qc)
{
    example(l, BODEN_NICHT_BINDIG, "Sand", shortName, thickness);
    l->qc = qc;
    return moduli(l, 10000.0);
}

}  // namespace

BODEN_SCHICHT *Init_Boden_Schicht(BODEN_SCHICHT *l)
{
    const double topLevel = l->topLevel, bottomLevel = l->bottomLevel;
    std::memset(l, 0, sizeof *l);
    l->topLevel = topLevel;
    l->bottomLevel = bottomLevel;
    l->number = -1;
    l->soilType = BODEN_NICHT_BINDIG;
    setText(l->name, sizeof l->name, "Sand-Tongemisch");
    setText(l->shortName, sizeof l->shortName, "ST*");
    l->thickness = 99.0;
    l->gamma = 19.0;
    l->gammaBuoyant = 11.0;
    l->phi = 32.5;
    l->cohesion = 0.0;
    l->cu = 25.0;
    l->qc = 10000.0;
    l->qu = 25.0;
    l->modulusInput = 0;
    l->esTop = l->esBottom = 10000.0;
    l->kappa = 1.0;
    l->emTop = l->emBottom = 10000.0;
    l->ksTop = l->ksBottom = 10000.0;
    l->deltaAGiven = 0;
    l->deltaA = 27.5;
    l->fA = 2.0 / 3.0;
    l->deltaPGiven = 0;
    l->deltaP = 27.5;
    l->fP = 2.0 / 3.0;
    l->kagh = l->kach = 0.5;
    l->kpgh = l->kpch = 1.0;
    return l;
}

BODEN_SCHICHT *Set_Beispielschicht_1(BODEN_SCHICHT *l) { return cohesive(l, "T", 3.0, 100.0, 1000.0); }
BODEN_SCHICHT *Set_Beispielschicht_2(BODEN_SCHICHT *l) { return sand(l, "S1", 2.5, 7000.0); }
BODEN_SCHICHT *Set_Beispielschicht_3(BODEN_SCHICHT *l) { return sand(l, "S2", 2.5, 11000.0); }
BODEN_SCHICHT *Set_Beispielschicht_4(BODEN_SCHICHT *l) { return sand(l, "S3", 100.0, 17500.0); }
BODEN_SCHICHT *Set_Beispielschicht_5(BODEN_SCHICHT *l) { return sand(l, "S1", 2.0, 10000.0); }
BODEN_SCHICHT *Set_Beispielschicht_6(BODEN_SCHICHT *l) { return cohesive(l, "T", 5.0, 25.0, 2000.0); }
BODEN_SCHICHT *Set_Beispielschicht_7(BODEN_SCHICHT *l) { return sand(l, "S2", 100.0, 15000.0); }

void New_Boden_Schichten(int n, BODEN_SCHICHT **array)
{
    if (n <= 0) {
        *array = nullptr;
        return;
    }
    *array = static_cast<BODEN_SCHICHT *>(
        Safe_Realloc(nullptr, sizeof(BODEN_SCHICHT) * static_cast<size_t>(n), 1));
    for (int i = 0; i < n; ++i) {
        Init_Boden_Schicht(&(*array)[i]);
        std::snprintf((*array)[i].name, sizeof(*array)[i].name, "Schicht %d", i + 1);
    }
}

void Copy_Boden_Schicht(BODEN_SCHICHT *target, const BODEN_SCHICHT *source)
{
    if (target == source)
        return;
    const int number = target->number;
    const double topLevel = target->topLevel, bottomLevel = target->bottomLevel;
    *target = *source;
    target->number = number;
    target->topLevel = topLevel;
    target->bottomLevel = bottomLevel;
}

int Init_Boden_Profil(BODEN_PROFIL *p)
{
    p->topLevel = 0.0;
    p->count = 1;
    p->layers = static_cast<BODEN_SCHICHT *>(Safe_Realloc(nullptr, sizeof(BODEN_SCHICHT), 1));
    Init_Boden_Schicht(p->layers);
    p->auxInt1 = 0;
    p->auxDouble1 = 0.0;
    p->auxDouble2 = 19.0;
    p->auxInt2 = 0;
    p->auxDouble3 = 100.0;
    p->auxDouble4 = 100.0;
    p->auxInt3 = 1;
    Init_Boden_Spaltenbreiten();
    for (int &c : p->columns)
        c = 1;
    Init_Boden_Spalten(p->columns);
    for (int &c : p->columns)
        c = 0;
    return 0;
}

void Copy_Boden_Profil(BODEN_PROFIL *target, const BODEN_PROFIL *source)
{
    if (target == source)
        return;
    target->topLevel = source->topLevel;
    target->auxInt1 = source->auxInt1;
    target->auxDouble1 = source->auxDouble1;
    target->auxDouble2 = source->auxDouble2;
    target->auxInt2 = source->auxInt2;
    target->auxDouble3 = source->auxDouble3;
    target->auxDouble4 = source->auxDouble4;
    target->auxInt3 = source->auxInt3;
    const int n = source->layers != nullptr && source->count > 0 ? source->count : 0;
    if (n == 0) {
        Free_Boden_Schichten(target);
    } else {
        const int old = target->layers != nullptr && target->count > 0 ? target->count : 0;
        target->layers = static_cast<BODEN_SCHICHT *>(
            Safe_Realloc(target->layers, sizeof(BODEN_SCHICHT) * static_cast<size_t>(n), 0));
        for (int i = old; i < n; ++i) {
            std::memset(&target->layers[i], 0, sizeof(BODEN_SCHICHT));
            target->layers[i].number = -1;
        }
        for (int i = 0; i < n; ++i)
            Copy_Boden_Schicht(&target->layers[i], &source->layers[i]);
    }
    target->count = source->count;
}

void Free_Boden_Schichten(BODEN_PROFIL *p)
{
    std::free(p->layers);
    p->layers = nullptr;
}

// ---- data block --------------------------------------------------------------------------------

namespace {

using L = BODEN_SCHICHT;
using P = BODEN_PROFIL;

// The 38 stored values of a layer, in file order (esBottom, emBottom, ksTop and ksBottom of an
// older structure take the modulus just read, set after the read).
const DataField LAYER_FIELDS[] = {
    DATA_I(L, soilType), DATA_T(L, name), DATA_T(L, shortName), DATA_D(L, thickness),
    DATA_D(L, gamma), DATA_D(L, gammaBuoyant), DATA_D(L, phi), DATA_D(L, cohesion),
    DATA_D(L, cu), DATA_D(L, qc), DATA_D(L, qu),
    DATA_DS(L, qbk1, 1.17, 0.0), DATA_DS(L, qbk2, 1.17, 0.0), DATA_DS(L, qbk3, 1.17, 0.0),
    DATA_DS(L, qskFailure, 1.17, 0.0), DATA_DS(L, qskLimit, 1.17, 0.0),
    DATA_IS(L, deltaAGiven, 1.13, 0), DATA_DS(L, deltaA, 1.1, -1.0), DATA_DS(L, fA, 1.1, -1.0),
    DATA_IS(L, deltaPGiven, 1.13, 0), DATA_DS(L, deltaP, 1.13, -1.0), DATA_DS(L, fP, 1.1, -1.0),
    DATA_IS(L, kaghGiven, 1.14, 0), DATA_IS(L, kachGiven, 1.14, 0),
    DATA_DS(L, kagh, 1.14, 0.5), DATA_DS(L, kach, 1.14, 0.5),
    DATA_IS(L, kpghGiven, 1.11, 0), DATA_IS(L, kpchGiven, 1.11, 0),
    DATA_DS(L, kpgh, 1.1, 1.0), DATA_DS(L, kpch, 1.1, 1.0),
    DATA_IS(L, modulusInput, 1.16, 0),
    DATA_D(L, esTop), DATA_DS(L, esBottom, 1.15, 0.0), DATA_D(L, kappa), DATA_D(L, emTop),
    DATA_DS(L, emBottom, 1.15, 0.0), DATA_DS(L, ksTop, 1.12, 0.0), DATA_DS(L, ksBottom, 1.12, 0.0),
};

const DataField PROFILE_HEAD_FIELDS[] = {DATA_D(P, topLevel), DATA_I(P, count)};
const DataField PROFILE_TAIL_FIELDS[] = {
    DATA_IS(P, auxInt1, 1.11, 0), DATA_DS(P, auxDouble1, 1.1, 0.0),
    DATA_DS(P, auxDouble2, 1.1, 19.0), DATA_IS(P, auxInt2, 1.12, 0),
    DATA_D(P, auxDouble3), DATA_D(P, auxDouble4), DATA_I(P, auxInt3),
};

bool older(double since)
{
    return since > Get_Data_Version() + 1e-9;
}

}  // namespace

int Write_Boden_Schichten(int count, const BODEN_SCHICHT *layers)
{
    if (Begin_Struct_Write(BODEN_SCHICHTEN_VERSION) != 0)
        return 1;
    for (int i = 0; layers != nullptr && i < count; ++i) {
        if (Write_Data_Fields(&layers[i], LAYER_FIELDS, 0, Data_Field_Count(LAYER_FIELDS)) != 0 ||
            Write_Data_Newline() != 0)
            return 1;
    }
    return End_Struct_Write();
}

int Write_Boden_Profil(int n, const BODEN_PROFIL *profiles)
{
    if (Write_Data_Comment("BODEN_PROFIL") != 0 || Begin_Struct_Write(BODEN_PROFIL_VERSION) != 0)
        return 1;
    for (int k = 0; k < n; ++k) {
        const BODEN_PROFIL *p = &profiles[k];
        // A profile without its layer array is written with no layers, so the block reads back.
        BODEN_PROFIL head = *p;
        if (p->layers == nullptr || p->count < 0)
            head.count = 0;
        if (Write_Data_Fields(&head, PROFILE_HEAD_FIELDS, 0, 2) != 0 || Write_Data_Newline() != 0 ||
            Write_Boden_Schichten(head.count, p->layers) != 0 ||
            Write_Data_Fields(p, PROFILE_TAIL_FIELDS, 0, Data_Field_Count(PROFILE_TAIL_FIELDS)) != 0)
            return 1;
    }
    if (Write_Data_Newline() != 0 || End_Struct_Write() != 0)
        return 1;
    FILE *f = Get_Data_Write_File();
    return f == nullptr || std::fflush(f) != 0 || std::ferror(f) ? 1 : 0;
}

int Read_Boden_Schichten(int count, BODEN_SCHICHT *layers)
{
    if (Begin_Struct_Read(BODEN_SCHICHTEN_VERSION) != 0)
        return 1;
    for (int i = 0; i < count; ++i) {
        BODEN_SCHICHT *l = &layers[i];
        l->number = i + 1;
        if (Read_Data_Fields(l, LAYER_FIELDS, Data_Field_Count(LAYER_FIELDS)) != 0)
            return 1;
        if (older(1.15)) {
            l->esBottom = l->esTop;
            l->emBottom = l->emTop;
        }
        if (older(1.12))
            l->ksTop = l->ksBottom = l->esTop;
    }
    End_Struct_Read();
    return 0;
}

int Read_Boden_Profil(int n, BODEN_PROFIL *profiles)
{
    if (Begin_Struct_Read(BODEN_PROFIL_VERSION) != 0)
        return 1;
    for (int k = 0; k < n; ++k) {
        BODEN_PROFIL *p = &profiles[k];
        p->layers = nullptr;
        BODEN_PROFIL head = *p;
        if (Read_Data_Fields(&head, PROFILE_HEAD_FIELDS, 2) != 0 || head.count < 0 ||
            head.count > BODEN_MAX_FILE_COUNT)
            return 1;
        p->topLevel = head.topLevel;
        p->count = head.count;
        if (p->count > 0) {
            p->layers = static_cast<BODEN_SCHICHT *>(
                Safe_Realloc(nullptr, sizeof(BODEN_SCHICHT) * static_cast<size_t>(p->count), 1));
            for (int i = 0; i < p->count; ++i)
                Init_Boden_Schicht(&p->layers[i]);
        }
        if (Read_Boden_Schichten(p->count, p->layers) != 0 ||
            Read_Data_Fields(p, PROFILE_TAIL_FIELDS, Data_Field_Count(PROFILE_TAIL_FIELDS)) != 0)
            return 1;
    }
    End_Struct_Read();
    return 0;
}
