// The extremization engine: for one block of points it computes the governing results of every
// design check of a check group. Each check combines load-case results into its load
// collectives (superposition), its load-collective groups (alternatives over generated
// collectives) and its extremizations (alternatives with min/max tracking), runs the check
// type's point callbacks on them and keeps the envelope of all of them in a Nachweis_Result;
// the total step folds each check into the group's result table.
//
// The engine knows nothing of any check kind: everything kind-specific comes in through three
// tables of the check type's descriptor (result getters, point callbacks, hooks). The records
// below live for one object of one check and one block, except the NachweisGruppe_Result, which
// the application layer creates per block. Failures go into the error table (nwreport.h).
#pragma once

#include "orvoextr/extrem/extrinfo.h"
#include "orvoextr/extrem/extrkern.h"

#include <cstdio>

struct Nachweis;
struct NachweisData;
struct NachweisGruppe;
struct Extremierung;
struct Lastkollektiv;
struct LastkollektivGruppe;
struct Nachweis_Node_Data;
struct Lastkollektiv_Result;
struct Extremierung_Result;
struct LastkollektivGruppe_Result;
struct Nachweis_Result;

// ---- Plug-in tables of a check type ----------------------------------------------------------

// Getters answer nonzero when they filled the out block; number and ID are those of the object.
typedef int (*GetResult_Single)(int number, int id, void *user, Result_Values *out);
typedef int (*GetResult_Envelope)(int number, int id, void *user, Result_MinMax *out);
typedef int (*GetResult_Point_Single)(int number, int id, int point, void *user,
                                      Result_Values *out);
typedef int (*GetResult_Point_Envelope)(int number, int id, int point, void *user,
                                        Result_MinMax *out);

struct GetResult_Table {
    int components;                           // n: result values per point
    GetResult_Single lastfall;                // a load case
    GetResult_Single lastkollektiv;           // a whole load collective
    GetResult_Envelope extremierung;          // the stored envelope of an action
    GetResult_Point_Single pointLastfall;     // the same for one point (point-wise calculation)
    GetResult_Point_Single pointLastkollektiv;
    GetResult_Point_Envelope pointExtremierung;
    void *user;  // handed to every getter
    // Components that lead a group of the envelopes: the first `leading` ones are extremized,
    // the others ride along in their groups (0: every component leads). A calculation point by
    // point keeps a group for every component.
    int leading;
};

struct Result_Source {
    void *application1;
    int rows;
    void *application2;
    GetResult_Table *getResult;
};

// Status bits answered by the callbacks belong to the application; the engine only ORs them
// into the status word of the point.
typedef int (*Node_Point_Callback)(NachweisData *data, int point, Nachweis_Node_Data *node);
typedef int (*Extremierung_Point_Callback)(NachweisData *data, int point, int component,
                                           int side, double *group, double *checkValues,
                                           void *object, ExtrInfo_Entry *source);
typedef int (*Lastkollektiv_Point_Callback)(NachweisData *data, int point, double *values,
                                            double *checkValues, void *object,
                                            ExtrInfo_Entry *source);
typedef int (*Total_Point_Callback)(int first, NachweisData *data, int point,
                                    double *checkValues, double *tableRow, ExtrInfo_Entry *source,
                                    ExtrInfo *tableSources);
typedef int (*Value_Point_Callback)(NachweisData *data, int point, int *status,
                                    double *checkValues);
typedef int (*Row_Point_Callback)(NachweisData *data, int point, int *status, int m,
                                  double *minPart, double *maxPart);

struct Point_Callback_Table {
    int checkValues;  // m: check values per point (0 = none)
    Node_Point_Callback node;  // present: the check is calculated point by point
    Extremierung_Point_Callback extremierung;
    Lastkollektiv_Point_Callback lastkollektiv;
    // The total step: per point once for every check value on each side; an item without check
    // values (m = 0) once per point with no values and no source entry.
    Total_Point_Callback total;
    Value_Point_Callback value;
    Row_Point_Callback row;
};

// Every hook is optional and answers nonzero for success; user is the table's slot 10.
struct Nachweis_Hook_Table {
    int (*Init_Nachweis)(NachweisData *, Nachweis *, void *user, int source);
    int (*Init_Extremierung)(NachweisData *, Nachweis *, Extremierung *, void *user, int source);
    int (*Exit_Extremierung)(NachweisData *, Nachweis *, Extremierung *, Extremierung_Result *,
                             void *user, int source);
    int (*Init_Lastkollektiv)(NachweisData *, Nachweis *, Lastkollektiv *, void *user,
                              int source);
    int (*Exit_Lastkollektiv)(NachweisData *, Nachweis *, Lastkollektiv *, Lastkollektiv_Result *,
                              void *user, int source);
    int (*Init_LastkollektivGruppe)(NachweisData *, Nachweis *, LastkollektivGruppe *,
                                    void *user, int source);
    int (*Init_LastkollektivGruppenLastkollektiv)(NachweisData *, Nachweis *,
                                                  LastkollektivGruppe *, Lastkollektiv *,
                                                  void *user, int source);
    int (*Exit_LastkollektivGruppenLastkollektiv)(NachweisData *, Nachweis *,
                                                  LastkollektivGruppe *, Lastkollektiv *,
                                                  Lastkollektiv_Result *, void *user,
                                                  int source);
    int (*Exit_LastkollektivGruppe)(NachweisData *, Nachweis *, LastkollektivGruppe *,
                                    LastkollektivGruppe_Result *, void *user, int source);
    int (*Exit_Nachweis)(NachweisData *, Nachweis *, Nachweis_Result *, void *user, int source);
    void *user;
    int (*Init_ExtremierungTotal)(NachweisData *, Nachweis *, Extremierung *, void *user,
                                  int source);
    int (*Exit_ExtremierungTotal)(NachweisData *, Nachweis *, Extremierung *, Nachweis_Result *,
                                  void *user, int source);
};

// The engine's part of a check type's descriptor (the application record that NachweisData
// links); the application may keep further fields behind these, which the engine never reads.
struct NachweisTypDescriptor {
    int points;               // rows of every result of the main source
    const int *pointObjects;  // object index of each point, or null
    int objects;              // length of the selection flags of NachweisData
    void *application1;
    void *application2;
    GetResult_Table *getResult;
    Point_Callback_Table *callbacks;
    Nachweis_Hook_Table *hooks;
    int nSources;
    Result_Source *sources;
};

// The descriptor linked by the data (null without data or descriptor).
const NachweisTypDescriptor *Get_NachweisData_Descriptor(const NachweisData *data);

typedef int (*Nachweis_Filter_Callback)(Nachweis *check, void *user);

struct Nachweis_Visitor_Table {
    int (*nachweisBegin)(NachweisGruppe *, Nachweis *, void *user);
    int (*extremierung)(NachweisGruppe *, Nachweis *, Extremierung *, void *user);
    int (*lastkollektiv)(NachweisGruppe *, Nachweis *, Lastkollektiv *, void *user);
    int (*gruppeBegin)(NachweisGruppe *, Nachweis *, LastkollektivGruppe *, void *user);
    int (*gruppeMember)(NachweisGruppe *, Nachweis *, LastkollektivGruppe *, Lastkollektiv *,
                        void *user);
    int (*gruppeEnd)(NachweisGruppe *, Nachweis *, LastkollektivGruppe *, void *user);
    int (*nachweisEnd)(NachweisGruppe *, Nachweis *, void *user);
    void *user;
};

// ---- Result records -------------------------------------------------------------------------
//
// Every record's values are one zeroed allocation of rows x stride doubles (at least one),
// followed by one status word per row. Envelopes of width w with l leading components hold per
// row the l min groups (offset 0) and the l max groups (offset l*w); l is w but for a getter
// table that names fewer leading components (the component envelopes; check values always lead).

struct Lastkollektiv_Result {  // stride n + m
    int hasData;
    Result_Values values;       // n components
    Result_Values checkValues;  // m check values
    int *status;
    ExtrInfo *sources;  // r rows, one extra column (the source of the whole row), or null
};

struct Extremierung_Result {  // stride 2 (l n + l m + m^2), l the leading components
    int hasData;
    Result_MinMax values;
    Result_Values groupCheckValues;  // per row the m check values of each of the 2l groups
    Result_MinMax checkValues;
    int *status;
    ExtrInfo *sources;       // r x n
    ExtrInfo *checkSources;  // r x m
};

// Group flags (the group's own flag word).
enum { GRUPPE_MIT_LASTKOLLEKTIVEN = 1, GRUPPE_MIT_HOOKS = 0x10000000 };

struct LastkollektivGruppe_Result {  // k member slots; stride k (n + m) + 2 l n + 2 m^2
    int hasData;
    int flags;
    int slots;                        // k
    Result_Values members;            // k groups of n values per row
    Result_MinMax values;
    Result_Values memberCheckValues;  // k groups of m values per row
    Result_MinMax checkValues;
    int *status;
    ExtrInfo *sources;
    ExtrInfo *checkSources;
};

struct Nachweis_Result {  // stride 2 l n + 2 m^2
    int hasData;
    Result_MinMax values;
    Result_MinMax checkValues;
    int *status;
    ExtrInfo *sources;
    ExtrInfo *checkSources;
};

struct NachweisGruppe_Result {
    int hasData;
    double *values;
    int rows;
    int columns;
    int stride;
    int *status;
    ExtrInfo *sources;  // rows, one extra column per table column
};

Lastkollektiv_Result *Create_Lastkollektiv_Result(Nachweis *check, int source);
void Free_Lastkollektiv_Result(Lastkollektiv_Result *r);
Extremierung_Result *Create_Extremierung_Result(Nachweis *check, int source);
void Free_Extremierung_Result(Extremierung_Result *r);
LastkollektivGruppe_Result *Create_LastkollektivGruppe_Result(LastkollektivGruppe *group,
                                                              int source);
void Free_LastkollektivGruppe_Result(LastkollektivGruppe_Result *r);
Nachweis_Result *Create_Nachweis_Result(Nachweis *check, int source);
void Free_Nachweis_Result(Nachweis_Result *r);
// The rows of a check group's table are the block's member points (source -1 of the row filter).
NachweisGruppe_Result *Create_NachweisGruppe_Result(int rows, int columns);
void Free_NachweisGruppe_Result(NachweisGruppe_Result *r);

// Fold an object's record into a check's envelope as one more alternative: 1, 0 when a record
// is missing; a source without data changes nothing.
int Extr_Lastkollektiv_Result(Lastkollektiv_Result *s, Nachweis_Result *t);
int Extr_Extremierung_Result(Extremierung_Result *s, Nachweis_Result *t);
int Extr_LastkollektivGruppe_Result(LastkollektivGruppe_Result *s, Nachweis_Result *t);
int Extr_Nachweis_Result(Nachweis_Result *s, Nachweis_Result *t);

// ---- Engine state ---------------------------------------------------------------------------

// The source-recording switch: while set, every result record gets source tables. Returns the
// previous setting.
int Set_Nachweis_Source_Recording(int on);
int Get_Nachweis_Source_Recording(void);
// Which rows the source tables keep: (source index of the record, row) -> nonzero to keep the
// row's sources. A check run whose sources are read only at some points (the printed and
// exported ones) keeps only those; the values of every row are made all the same. Null (the
// default) keeps every row. Returns the previous filter.
typedef int (*Source_Row_Filter)(int source, int row);
Source_Row_Filter Set_Nachweis_Source_Row_Filter(Source_Row_Filter filter);
// The check whose total step runs (null otherwise).
Nachweis *Get_Current_Nachweis(void);
// The check being calculated (Calc_Nachweis_Result: from its Init_Nachweis to its total step,
// its point routines included; null otherwise).
Nachweis *Get_Calculating_Nachweis(void);
// Test support: switch off, every row kept, no current check.
void Reset_Nachweis_Engine_State(void);

// ---- Calculation ----------------------------------------------------------------------------

int Calc_Nachweis_Result(NachweisGruppe *group, NachweisGruppe_Result *table, int source,
                         Nachweis_Filter_Callback filter, void *filterUser);
int _Calc_Nachweis_Result(Nachweis *check, NachweisGruppe_Result *table, int source);
int Store_Nachweis_Total(NachweisData *data, Nachweis *check, Nachweis_Result *result,
                         NachweisGruppe_Result *table, Total_Point_Callback total);
int Apply_Point_Value_Callbacks(NachweisData *data, int *status, Result_MinMax *checkValues,
                                Value_Point_Callback value, Row_Point_Callback row);
typedef int (*NachweisGruppe_Row_Callback)(int hasData, int row, double *values,
                                           ExtrInfo *sources, void *user);
int Apply_NachweisGruppe_Row_Callback(NachweisGruppe_Result *table,
                                      NachweisGruppe_Row_Callback callback, void *user);
typedef int (*NachweisGruppe_Copy_Callback)(int sourceStatus, int targetStatus, int sourceRow,
                                            int targetRow, double *sourceValues,
                                            double *targetValues, ExtrInfo *sourceSources,
                                            ExtrInfo *targetSources);
int Copy_To_NachweisGruppe_Result(NachweisGruppe_Result *source, NachweisGruppe_Result *target,
                                  int first, NachweisGruppe_Copy_Callback callback);
int Visit_NachweisGruppe(NachweisGruppe *group, const Nachweis_Visitor_Table *visitor,
                         Nachweis_Filter_Callback filter, void *user);
int Visit_Nachweis(NachweisGruppe *group, Nachweis *check, const Nachweis_Visitor_Table *visitor,
                   void *user);
int Visit_Nachweis_LastkollektivGruppe(NachweisGruppe *group, Nachweis *check,
                                       LastkollektivGruppe *g,
                                       const Nachweis_Visitor_Table *visitor, void *user);
// The situation bits (0x100000 accidental, 0x200000 earthquake) of the extremization that a
// load collective's generating group owns; 0 when either is missing.
int Test_Linked_Flag_100000(const void *record);
int Test_Linked_Flag_200000(const void *record);

int Calc_Lastkollektiv_Nachweis_Result(Nachweis *check, Lastkollektiv *k, Nachweis_Result *target,
                                       int source);
int Calc_LastkollektivGruppe_Nachweis_Result(Nachweis *check, LastkollektivGruppe *g,
                                             Nachweis_Result *target, int source);
int Calc_Extremierung_Nachweis_Result(Nachweis *check, Extremierung *e, Nachweis_Result *target,
                                      int source);
int Calc_Extremierung_Result(Nachweis *check, Extremierung *e, Nachweis_Result *target,
                             Extremierung_Result **out, int source);

// ---- Point-wise calculation through temp.xtr ------------------------------------------------

// One slot of a point's buffer: one side of a component of an envelope, or one collective.
struct Nachweis_Node_Slot {
    int component;  // -1 for a slot that is not one side of a component
    int side;       // 0 min, 1 max, -1 none
    int number;     // load-collective slots: the collective's number and ID, else -1
    int id;
    int *flags;     // {set flag, status bits}
    double *values;       // n component values
    double *checkValues;  // m check values
    void *object;  // extremization, load collective, the group's extremization or its member
    ExtrInfo_Entry *source;
};

struct Nachweis_Node_Data {
    int point;
    int slots;
    Nachweis_Node_Slot *slot;
    double *buffer;  // slots (n + m) doubles, then 2 * slots ints
    int bufferBytes;
    int slotCapacity;
    int nDoubles;
    int nInts;
    ExtrInfo *sources;  // nSources embedded one-row tables
    int nSources;
};

int _Calc_Nachweis_Result_1(Nachweis *check, Nachweis_Result **out, int source);
int Fill_Nachweis_Node_Data(Nachweis *check, Nachweis_Node_Data *node);
void Init_Nachweis_Node_Data(Nachweis_Node_Data *node);
void Reset_Nachweis_Node_Data(Nachweis_Node_Data *node);
void Free_Nachweis_Node_Data(Nachweis_Node_Data *node);
int Write_Nachweis_Node_Data(FILE *file, Nachweis_Node_Data *node);
int Read_Nachweis_Node_Data(FILE *file, Nachweis_Node_Data *node);
int Copy_ExtrInfo_Entry(ExtrInfo_Entry *source, ExtrInfo *target, int row, int column);
