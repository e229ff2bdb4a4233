// The application result buffers of the design checks: one buffer per stored result table, for a
// number of points and layers the result components that the check type's dump column selector
// asks for. The layers are the result objects (load cases, extremizations, load collectives,
// groups, checks); each layer has an id, a number, flag words and an owner record of the load
// and check model.
//
// The current list is appResultList (appresultfile.h); the check run stores into it, the main
// window writes it into the component's result-buffer file and reads it back.
#pragma once

#include "orvoextr/extrem/extrkern.h"

#include <vector>

struct APP_DumpItem;
struct Extremierung;
struct Extremierung_Result;
struct Lastkollektiv;
struct Lastkollektiv_Result;
struct LastkollektivGruppe;
struct LastkollektivGruppe_Result;
struct Nachweis;
struct NachweisData;
struct NachweisGruppe;
struct NachweisGruppe_Result;
struct Nachweis_Result;

struct APP_Result_Buffer {
    int owner = 0;             // object type code (1 area, 2/3/6 lines, 4 point supports ...)
    int resultType = 0;        // result type code, see Get_Result_LType
    std::vector<void *> rows;  // layer owners, one per layer: load cases (family 2), actions
                               // (60), extremizations (7), load collectives (11), groups (21),
                               // checks (15), the check group (5); null when not known
    int id = 0;                // running number of the process (never reused)
    int nflag = 0;             // flag words per point and layer
    int npos = 0;              // position values per point
    int ncomp = 0;             // components per point
    int npoint = 0;            // points
    int pointStride = 0;       // ncomp
    int layerStride = 0;       // ncomp x npoint
    std::vector<double> positions;   // npoint x npos
    std::vector<double> values;      // nlayer x npoint x ncomp, layer by layer, point by point
    std::vector<int> pointFlags;     // nlayer x npoint x nflag
    std::vector<int> layerFlags;     // nlayer x nflag: OR of the layer's point flags
    std::vector<int> layerIds;       // source id of each layer (1, 2, ... at creation)
    std::vector<int> layerNumbers;   // number of each layer's result object (0 at creation)
    int rowCount() const { return static_cast<int>(rows.size()); }  // layers
};

// A list of buffers that is not the current one.
struct APP_Result_List {
    std::vector<APP_Result_Buffer *> buffers;
};

// The layout family of a result type code: the code modulo 100, then 6..9 give 7, 10..13 give
// 11, 14..17 give 15, 20..23 give 21; other values unchanged.
int Get_Result_LType(int code);

// ---- List -----------------------------------------------------------------------------------------

// A new buffer (counts below 0 taken as 0) appended to the current list; null when it cannot be
// allocated (nothing linked).
APP_Result_Buffer *Create_APP_Result_Buffer(int objtype, int ltype, int npoint, int nflag, int npos,
                                            int ncomp, int nlayer);
// Buffers that could not be made since the program started (memory, or more values than a table
// holds): a caller whose store gave nothing compares two readings to tell a lost result from a
// result with nothing to store.
long APP_Result_Buffers_Not_Made();
// Unlinks and frees the buffer; 1, 0 for null.
int Free_APP_Result_Buffer(APP_Result_Buffer *buffer);
APP_Result_Buffer *Find_APP_Result_Buffer(int objtype, int ltype);
int Count_APP_Result_Buffers();
int Count_APP_Result_Layers();
typedef int (*APP_Result_Walker)(APP_Result_Buffer *buffer, void *user);
// Calls the callback for every buffer from the first: 0 stops (and is returned), a negative
// answer frees the buffer and goes on. The last answer (made positive); 1 without callback or
// buffers.
int Walk_APP_Result_Buffers(APP_Result_Walker callback, void *user);
// The same from the buffer first (the first of the list for null).
int Walk_APP_Result_List(APP_Result_Buffer *first, APP_Result_Walker callback, void *user);
// From the buffer first: a positive answer moves the buffer into the returned list, a negative
// one frees it, 0 keeps it.
APP_Result_List Extract_APP_Result_Buffers(APP_Result_Buffer *first, APP_Result_Walker callback,
                                           void *user);
// The current list into the record (which takes it over; the current list is left empty).
int Save_APP_Result_List(APP_Result_List *list);
// Frees the current list and makes the saved one current (empty for null); 1.
int Restore_APP_Result_List(APP_Result_List *list);
// Frees the buffer when it is in the list: 1, else 0.
int Remove_APP_Result_Buffer(APP_Result_List *list, APP_Result_Buffer *buffer);
int Free_APP_Result_List(APP_Result_List *list);
// Moves every buffer of other behind (in front of) the buffer, at the end (front) for null; 0
// when the buffer is not in the list or a record is missing.
int Insert_APP_Result_List_After(APP_Result_List *list, APP_Result_List *other,
                                 APP_Result_Buffer *buffer);
int Insert_APP_Result_List_Before(APP_Result_List *list, APP_Result_List *other,
                                  APP_Result_Buffer *buffer);
// Every layer's flag words become the OR of its points' flag words; 1, 0 for null.
int Update_APP_Result_Layer_Flags(APP_Result_Buffer *buffer);

// ---- Accessors (0 and a cleared view out of range) --------------------------------------------

int Get_APP_Result_Row(APP_Result_Buffer *buffer, int layer, Result_Values *view);
int Get_APP_Result_MinMax_Row(APP_Result_Buffer *buffer, int layer, Result_MinMax *view);
int Get_APP_Result_Value(APP_Result_Buffer *buffer, int layer, int point, Result_Values *view);
int Get_APP_Result_MinMax_Value(APP_Result_Buffer *buffer, int layer, int point, Result_MinMax *view);

// ---- Stores from the engine's records -----------------------------------------------------------
//
// One-layer buffers whose columns the dump column selector of the point callbacks chooses for
// (dump kind, check type); 1 stored, 0 for a missing or empty record, no selector or a failed
// creation.

int Store_APP_Result_LT11(int checkType, Nachweis *check, const Lastkollektiv *lk,
                          Lastkollektiv_Result *r, int objtype);
int Store_APP_Result_LT7(int checkType, Nachweis *check, const Extremierung *e,
                         Extremierung_Result *r, int objtype);
int Store_APP_Result_LT7b(int checkType, Nachweis *check, const Extremierung *e,
                          Nachweis_Result *r, int objtype);
int Store_APP_Result_LT21(int checkType, Nachweis *check, const LastkollektivGruppe *g,
                          LastkollektivGruppe_Result *r, int objtype);
int Store_APP_Result_LT15(int checkType, Nachweis *check, Nachweis_Result *r, int objtype);
int Store_APP_Result_LT5(NachweisGruppe_Result *r, int objtype);
// The block of points the stores fill while a check run goes over a kind's points in blocks:
// with total > 0 the stores of the block that begins at point start write its rows from start on
// into layers of total points; the first block (start 0) makes the layers, every later block
// continues the one the same store made before (matched in the order they were made, by owner,
// type, layer number and id). Total 0 (the start state): every store makes a layer of its rows.
void Set_APP_Result_Block(int start, int total);
// The common part of the envelope stores.
int Store_APP_Result_MinMax(int checkType, int dumpKind, int ltype, int objtype, int layerNumber,
                            int layerId, const Result_MinMax &values, const Result_MinMax &checks,
                            const int *status, int hasData);

// For every point the OR of its flag words over all layers; with bit 28, Report_Point_Flag.
void Report_APP_Result_Flags(APP_Result_Buffer *buffer, NachweisData *data, Nachweis *check,
                             const char *kind, int object);

// ---- Labels -------------------------------------------------------------------------------------

// Short label by the code's family: "E2/L7", "I3", "Zusammenfassung", "NW3/EX8", "NW3/LG2/LK4",
// "Nachw. 3", "NW3/LG2", "Einw. 4", "Imperf."; cut to size - 1. 1 when written.
int Format_Result_Short_Label(char *text, int size, int code, const void *object);
enum {
    LABEL_CHECK_NUMBER = 0x01,
    LABEL_CHECK_NAME = 0x02,
    LABEL_OBJECT_TEXT = 0x10,
    LABEL_OBJECT_NAME = 0x20,
};
// Long label ("Nachweis 3: Schub: Extremierung 8: Extr"); cut to size - 1. 1 when written.
int Format_Result_Long_Label(char *text, int size, int options, int code, const void *object);

// ---- Factor table _BOP.EIN ----------------------------------------------------------------------

// Ten factors for the type code: above 30 1, 1 and the eight stored (read once per process from
// _BOP.EIN, defaults 1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15); 1 and 9: 0, 1.75 and eight 1.0;
// otherwise ten 1.0.
void Get_BOP_Factors(int type, double factors[10]);
// The same with the eight values f1..f8 of a record (above 30: 1, 1, f1, f2, f3, f4, f7, f8, f5,
// f6); without holder or record the stored factors.
void Get_BOP_Factors_From_Record(const double *const *holder, int type, double factors[10]);
// _BOP.EIN is read again at the next call (tests).
void Reset_BOP_Factors();
