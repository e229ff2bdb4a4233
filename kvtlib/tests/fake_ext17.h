// Test helper: a small stand-in for the records of actions, load cases and checks, installed as
// the export file's service table. Two actions with three load cases, one check with one
// extremization (one record in its sub-list), one explicit and one generated load collective;
// every record begins with a KVTExportHead. The groups are written as one keyword line each and
// read back as a fresh copy of the same records.
#pragma once

#include "kvtlib/kvtexport.h"

#include <cstring>
#include <vector>

namespace fake17 {

// Every record begins with its head, so the record's address is the head's address.
struct Head {
    KVTExportHead head{};
    Head(int number, int id, const char *name) { Set_KVTExportHead(50, number, id, name, &head); }
    ~Head() { Free_KVTExportHead(&head); }
    Head(const Head &) = delete;
    Head &operator=(const Head &) = delete;
};

struct LoadCase {
    Head h;
    void *action; // directly after the head, as the reader expects
};

struct Action {
    Head h;
    std::vector<LoadCase *> cases;
    ~Action()
    {
        for (LoadCase *c : cases)
            delete c;
    }
};

struct CollectiveGroup;
struct Collective {
    Head h;
    CollectiveGroup *group;
};

struct CollectiveGroup {
    Head h;
    Collective *generated = nullptr;
    ~CollectiveGroup() { delete generated; }
};

struct Entry {
    Head h;
};

struct Extremization {
    Head h;
    PTRARR *list = Create_PtrArr(0);
    Entry *entry = new Entry{{8, 8, "Zeile"}};
    ~Extremization()
    {
        Free_PtrArr(list);
        delete entry;
    }
};

struct Check {
    Head h;
    Extremization *extremization = new Extremization{{3, 2, "Extremierung max"}};
    Collective *explicitCollective = new Collective{{4, 40, "LK explizit"}, nullptr};
    CollectiveGroup *group = new CollectiveGroup{{6, 60, "Gruppe"}};
    ~Check()
    {
        delete extremization;
        delete explicitCollective;
        delete group;
    }
};

struct Actions {
    std::vector<Action *> actions;
    ~Actions()
    {
        for (Action *a : actions)
            delete a;
    }
};

struct Checks {
    Head h{0, 0, "Nachweise"};
    std::vector<Check *> checks;
    ~Checks()
    {
        for (Check *c : checks)
            delete c;
    }
};

inline Actions *makeActions()
{
    Actions *group = new Actions;
    Action *a1 = new Action{{1, 1, "Eigengewicht"}, {}};
    a1->cases = {new LoadCase{{1, 11, "g1"}, a1}, new LoadCase{{2, 12, "g2"}, a1}};
    Action *a2 = new Action{{2, 2, "Schnee"}, {}};
    a2->cases = {new LoadCase{{1, 21, "s"}, a2}};
    group->actions = {a1, a2};
    return group;
}

inline Checks *makeChecks()
{
    Checks *group = new Checks;
    Check *check = new Check{{1, 5, "Biegung"}};
    check->group->generated = new Collective{{7, 61, "Generiert"}, check->group};
    Insert_PtrArr_Item(check->extremization->list, 0, check->extremization->entry);
    group->checks.push_back(check);
    return group;
}

template <typename T>
void *rec(T *record)
{
    return record;
}
template <typename T>
T *from(void *record)
{
    return static_cast<T *>(record);
}

inline int walk(const std::vector<void *> &records, KVTExport_Walk callback, void *data)
{
    if (callback == nullptr)
        return 0;
    for (size_t i = 0; i < records.size(); ++i) {
        int index = static_cast<int>(i);
        if (callback(records[i], &index, data) == 0)
            return 0;
    }
    return 1;
}

inline Export_Ext17_Services services()
{
    Export_Ext17_Services s{};
    s.ForEach_Einwirkung = [](void *group, KVTExport_Walk cb, void *data) {
        std::vector<void *> all;
        for (Action *a : static_cast<Actions *>(group)->actions)
            all.push_back(rec(a));
        return walk(all, cb, data);
    };
    s.ForEach_Lastfall = [](void *group, KVTExport_Walk cb, void *data) {
        std::vector<void *> all;
        for (Action *a : static_cast<Actions *>(group)->actions)
            for (LoadCase *c : a->cases)
                all.push_back(rec(c));
        return walk(all, cb, data);
    };
    s.ForEach_Nachweis = [](void *group, KVTExport_Walk cb, void *data) {
        std::vector<void *> all;
        for (Check *c : from<Checks>(group)->checks)
            all.push_back(rec(c));
        return walk(all, cb, data);
    };
    s.Count_Nachweis_Extremierungen = [](void *) { return 1; };
    s.Get_Nachweis_Extremierung = [](void *check, int i) {
        return i == 0 ? rec(from<Check>(check)->extremization) : nullptr;
    };
    s.Count_Nachweis_Lastkollektive = [](void *) { return 1; };
    s.Get_Nachweis_Lastkollektiv = [](void *check, int i) {
        return i == 0 ? rec(from<Check>(check)->explicitCollective) : nullptr;
    };
    s.Count_Nachweis_LastkollektivGruppen = [](void *) { return 1; };
    s.Get_Nachweis_LastkollektivGruppe = [](void *check, int i) {
        return i == 0 ? rec(from<Check>(check)->group) : nullptr;
    };
    s.Count_LastkollektivGruppe_Lastkollektive = [](void *) { return 1; };
    s.Get_LastkollektivGruppe_Lastkollektiv = [](void *group, int i) {
        return i == 0 ? rec(from<CollectiveGroup>(group)->generated) : nullptr;
    };
    s.Get_Extremierung_Liste = [](void *e) { return from<Extremization>(e)->list; };
    s.Get_Lastkollektiv_Gruppe = [](void *c) { return rec(from<Collective>(c)->group); };
    s.Write_EinwirkungsGruppe_Ops = [](FILE *fp, void *, const void *) {
        return std::fputs("FAKE-EINW\n", fp) >= 0 ? 1 : 0;
    };
    s.Read_EinwirkungsGruppe_Ops = [](FILE *fp, const void *) -> void * {
        char word[16] = "";
        if (std::fscanf(fp, " %15s", word) != 1 || std::strcmp(word, "FAKE-EINW") != 0)
            return nullptr;
        return makeActions();
    };
    s.Write_NachweisGruppe_Ops = [](FILE *fp, void *, const void *) {
        return std::fputs("FAKE-NCHW\n", fp) >= 0 ? 1 : 0;
    };
    s.Read_NachweisGruppe_Ops = [](FILE *fp, void *, const void *) -> void * {
        char word[16] = "";
        if (std::fscanf(fp, " %15s", word) != 1 || std::strcmp(word, "FAKE-NCHW") != 0)
            return nullptr;
        return rec(makeChecks());
    };
    s.Free_EinwirkungsGruppe = [](void *group) { delete static_cast<Actions *>(group); };
    s.Free_NachweisGruppe = [](void *group) { delete from<Checks>(group); };
    return s;
}

// Installs the fake for the life of the guard.
struct Installed {
    Installed()
    {
        Export_Ext17_Services s = services();
        Install_Export_Ext17_Services(&s);
    }
    ~Installed() { Install_Export_Ext17_Services(nullptr); }
};

} // namespace fake17
