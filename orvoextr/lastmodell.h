// The load and check model: the load structure of lastfall.h, and design checks (Nachweis) with
// their extremizations, extremization rows and load collectives, with the accessors that the
// data model and the main window read.
#pragma once

#include "orvoextr/lastfall.h"

#include <vector>

// The check records are plain structs with public lists; whoever builds a group owns its records.
// Every record begins with the object head; its name is an 8-bit text the record does not own.

struct Nachweis;

// Parameter record of a check: its type id first, then the integer switches (the first two
// switch the instantaneous and the final deflection check).
struct NachweisData {
    int typeId = 0;
    int intParams[8] = {0, 0, 0, 0, 0, 0, 0, 0};
};

struct Extremierung {
    KVTExportHead head{};
    Nachweis *nachweis = nullptr;          // the check it belongs to
};

// A row of an extremization: an action (kind 1) or a load case (kind 2) with four factors.
struct ExtremierungsZeile {
    int kind = 0;
    void *target = nullptr;
    double f1 = 0, f2 = 0, f3 = 0, f4 = 0;
    Extremierung *owner = nullptr;
};

struct Lastkollektiv {
    KVTExportHead head{};
    Nachweis *nachweis = nullptr;
};

struct Nachweis {
    KVTExportHead head{};
    NachweisData *data = nullptr;
    std::vector<Extremierung *> extremierungen;
    std::vector<Lastkollektiv *> kollektive;
};

struct NachweisGruppe {
    KVTExportHead head{};
    std::vector<Nachweis *> nachweise;
};

// Counts give 0 and accessors null for a null record or an index out of range.
int Count_NachweisGruppe_Nachweise(const NachweisGruppe *group);
Nachweis *Get_NachweisGruppe_Nachweis(const NachweisGruppe *group, int index);
int Count_Nachweis_Extremierungen(const Nachweis *check);
Extremierung *Get_Nachweis_Extremierung(const Nachweis *check, int index);
int Count_Nachweis_Lastkollektive(const Nachweis *check);
Lastkollektiv *Get_Nachweis_Lastkollektiv(const Nachweis *check, int index);

// The check type id (first field of the parameter record); 0 without check or record.
int Get_Nachweis_Typ(const Nachweis *check);
