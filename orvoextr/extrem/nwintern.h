// Pieces shared by the source files of the extremization engine (nwresult.cpp, nwcalc.cpp,
// nwobjekt.cpp, nwpunkt.cpp): the view of one check for one source index, owners that free the
// engine's records on every path (a getter of the check run may throw CheckRunAbort), the
// getter adapters of the evaluation functions and the fold of one row of check values.
#pragma once

#include "orvoextr/extrem/extreval.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/nwengine.h"
#include "orvoextr/extrem/nwreport.h"

#include <memory>

// Sizes of the records of a check for a source index: rows, components n, check values m, and
// the components l (1 .. n) that lead a group of the component envelopes.
struct Engine_Sizes {
    int rows = 0;
    int n = 0;
    int m = 0;
    int l = 0;
};
Engine_Sizes Get_Engine_Sizes(const NachweisTypDescriptor *desc, int source);
// The getter table of a source index: the main table for -1, the table of further source i,
// else null.
GetResult_Table *Get_Engine_Getter(const NachweisTypDescriptor *desc, int source);

// What the object calculations need of a check: its data and descriptor, the tables for the
// source index (point callbacks only for the main source) and the sizes.
struct Engine_Check {
    Nachweis *check = nullptr;
    NachweisData *data = nullptr;
    const NachweisTypDescriptor *desc = nullptr;
    GetResult_Table *getter = nullptr;
    Point_Callback_Table *callbacks = nullptr;  // null for a further source
    Nachweis_Hook_Table *hooks = nullptr;
    int source = -1;
    Engine_Sizes size;

    // False when the check, its data or its descriptor is missing.
    bool open(Nachweis *n, int sourceIndex);
    int number() const { return check ? check->head.number : 0; }
    void *user() const { return hooks ? hooks->user : nullptr; }
    bool active(int point) const;
    // Member hooks are on for a group flag word with GRUPPE_MIT_HOOKS and a member hook present.
    bool memberHooks(int groupFlags) const
    {
        return (groupFlags & GRUPPE_MIT_HOOKS) && hooks &&
               (hooks->Init_LastkollektivGruppenLastkollektiv ||
                hooks->Exit_LastkollektivGruppenLastkollektiv);
    }
};

// Calls an optional hook of the check's table with (data, check, args..., user word, source);
// true when it is missing or answers nonzero. A zero answer is reported with the message (check
// number, object number) when one is given.
template <class Hook, class... Args>
bool Call_Engine_Hook(const Engine_Check &c, Hook Nachweis_Hook_Table::*slot, const char *message,
                      int object, Args... args)
{
    Hook hook = c.hooks ? c.hooks->*slot : nullptr;
    if (!hook || hook(c.data, c.check, args..., c.user(), c.source))
        return true;
    if (message)
        Print_NWER_Message(message, c.number(), object);
    return false;
}

// Exit_LastkollektivGruppenLastkollektiv with its message (check, group and member numbers).
bool Exit_Member_Hook(const Engine_Check &c, LastkollektivGruppe *g, Lastkollektiv *member,
                      Lastkollektiv_Result *r);

// Active unless the map sends the point to an object in range whose selection bit is clear.
bool Is_Engine_Point_Active(const NachweisData *data, const NachweisTypDescriptor *desc,
                            int point);

// ---- Owners -----------------------------------------------------------------------------------

template <class T, void (*Free)(T *)> struct Engine_Free {
    void operator()(T *p) const { Free(p); }
};
using Owned_Lastkollektiv_Result =
    std::unique_ptr<Lastkollektiv_Result, Engine_Free<Lastkollektiv_Result, Free_Lastkollektiv_Result>>;
using Owned_Extremierung_Result =
    std::unique_ptr<Extremierung_Result, Engine_Free<Extremierung_Result, Free_Extremierung_Result>>;
using Owned_Gruppe_Result =
    std::unique_ptr<LastkollektivGruppe_Result,
                    Engine_Free<LastkollektivGruppe_Result, Free_LastkollektivGruppe_Result>>;
using Owned_Nachweis_Result =
    std::unique_ptr<Nachweis_Result, Engine_Free<Nachweis_Result, Free_Nachweis_Result>>;
using Owned_ExtrInfo = std::unique_ptr<ExtrInfo, Engine_Free<ExtrInfo, Free_ExtrInfo>>;

// Publishes a check as the current check and restores the previous one when it goes.
class Current_Nachweis_Scope {
public:
    explicit Current_Nachweis_Scope(Nachweis *check);
    ~Current_Nachweis_Scope();
    Current_Nachweis_Scope(const Current_Nachweis_Scope &) = delete;
    Current_Nachweis_Scope &operator=(const Current_Nachweis_Scope &) = delete;

private:
    Nachweis *previous_;
};

// ---- Getter adapters --------------------------------------------------------------------------

// The adapters' user word: the getter table and, for the per-point getters, the point.
struct Getter_Adapter {
    GetResult_Table *table;
    int point;  // -1: the block getters
    int rows;   // rows of the target: a longer answer is cut to them
};
// Fill the source slots of the evaluation records from the table (null stays null).
void Set_MinMax_Adapters(Eval_MinMax_Context *E, Getter_Adapter *a);
void Set_Single_Adapters(Eval_Single_Context *S, Getter_Adapter *a);
void Set_Gruppe_Adapters(Eval_Gruppe_Context *K, Getter_Adapter *a);

// ---- Row helpers ------------------------------------------------------------------------------

// Folds one row of m check values into row `row` of a check-value envelope: initialises the row
// while *status is 0, else extremizes; the sources of the envelope take the chain of src (when
// both exist). Then ORs bits into *status.
void Fold_Check_Row(Result_MinMax *env, ExtrInfo *envSources, int row, int *status,
                    double *values, ExtrInfo_Entry *src, int bits);
// Puts a context item naming the extremization or the group (with the entry's component and
// side) in front of every entry of an envelope's source table.
void Prefix_Envelope_Sources(ExtrInfo *t, Extremierung *e, LastkollektivGruppe *g);
// Puts the extremization or the group in front of every source chain of a check-value table
// (the combination that gave a U names the rule or k_mod case it came from), as an item of no
// component: its text names no side.
void Prefix_Check_Sources(ExtrInfo *t, Extremierung *e, LastkollektivGruppe *g);
// Address of group j of a side (0 min, 1 max) of row i.
double *Envelope_Group(const Result_MinMax *b, int row, int j, int side);
// The value callback on one row of check values and, as Apply_Point_Value_Callbacks, on an
// envelope.
void Apply_Value_Callback_Rows(const Engine_Check &c, Result_Values *view, int *status);
