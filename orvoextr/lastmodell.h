// The load and check model: actions (Einwirkung) with their load cases and load-case groups, and
// design checks (Nachweis) with their extremizations and load collectives, with the accessors
// that the data model and the main window read.
//
// The records are plain structs with public lists; whoever builds a group owns its records (the
// editors and readers of the actions and checks fill them). Every record begins with the same
// head; a name is an 8-bit text that may be null and is not owned by the record.
#pragma once

#include <vector>

struct RecordHead {
    int type = 0;
    int number = 0;
    int id = 0;
    const char *name = nullptr;
};

struct Lastfall;
struct LastfallGruppe;
struct Nachweis;

// Bit of Einwirkung::flags marking an imperfection action.
constexpr int EINWIRKUNG_IMPERFEKTION = 2;

struct Einwirkung {
    RecordHead head;                       // type 0 permanent, 1 variable
    int flags = 0;
    void *typeData = nullptr;
    std::vector<Lastfall *> lastfaelle;
    std::vector<LastfallGruppe *> gruppen;
};

struct LastfallGruppe {
    RecordHead head;
    LastfallGruppe *enclosing = nullptr;   // enclosing group, null at the top
    RecordHead *reference = nullptr;       // reference record, may be null
};

struct Lastfall {
    RecordHead head;
    LastfallGruppe *gruppe = nullptr;
    void *treeItem = nullptr;              // the load case's node in the actions tree, not owned
};

struct EinwirkungsGruppe {
    RecordHead head;
    std::vector<Einwirkung *> einwirkungen;
};

// Parameter record of a check: its type id first, then the integer switches (the first two
// switch the instantaneous and the final deflection check).
struct NachweisData {
    int typeId = 0;
    int intParams[8] = {0, 0, 0, 0, 0, 0, 0, 0};
};

struct Extremierung {
    RecordHead head;
    Nachweis *nachweis = nullptr;          // the check it belongs to
};

struct Lastkollektiv {
    RecordHead head;
    Nachweis *nachweis = nullptr;
};

struct Nachweis {
    RecordHead head;
    NachweisData *data = nullptr;
    std::vector<Extremierung *> extremierungen;
    std::vector<Lastkollektiv *> kollektive;
};

struct NachweisGruppe {
    RecordHead head;
    std::vector<Nachweis *> nachweise;
};

// Counts give 0 and accessors null for a null record or an index out of range.
int Count_EinwirkungsGruppe_Einwirkungen(const EinwirkungsGruppe *group);
Einwirkung *Get_EinwirkungsGruppe_Einwirkung(const EinwirkungsGruppe *group, int index);
int Count_Einwirkung_Lastfaelle(const Einwirkung *action);
Lastfall *Get_Einwirkung_Lastfall(const Einwirkung *action, int index);
int Count_Einwirkung_LastfallGruppen(const Einwirkung *action);
LastfallGruppe *Get_Einwirkung_LastfallGruppe(const Einwirkung *action, int index);
int Count_NachweisGruppe_Nachweise(const NachweisGruppe *group);
Nachweis *Get_NachweisGruppe_Nachweis(const NachweisGruppe *group, int index);
int Count_Nachweis_Extremierungen(const Nachweis *check);
Extremierung *Get_Nachweis_Extremierung(const Nachweis *check, int index);
int Count_Nachweis_Lastkollektive(const Nachweis *check);
Lastkollektiv *Get_Nachweis_Lastkollektiv(const Nachweis *check, int index);

// The check type id (first field of the parameter record); 0 without check or record.
int Get_Nachweis_Typ(const Nachweis *check);

// The kind of a load-case group read from its enclosing group: 1 when either is null; with the
// kind hook installed 0 when it answers 0, 56 when it answers 30, else 1; without the hook 56
// when the enclosing group's type is 30, else 1.
int Get_Lastfall_Gruppe_Kind(const LastfallGruppe *group);
// Installed by the design-check run while it runs (null removes it); asked with the enclosing
// group.
void setLastfallGruppeKindHook(int (*hook)(const LastfallGruppe *enclosing));

// 1 for a null group; the group's type without reference record; else 0, 56 or 1 for a
// reference record of type 0, 30 or another type.
int Get_LastfallGruppe_Own_Kind(const LastfallGruppe *group);
