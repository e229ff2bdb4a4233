// The index of the design-check results: one entry per labelled row (layer) of the application
// result buffers, so a buffer with k labelled rows is named by k entries; the lookup of the
// buffer and row of a result object; and the deflection switches of a check's parameter record.
//
// The table grows with the results (no fixed number of entries); its first resultItemCount
// entries are valid.
#pragma once

#include <vector>

struct APP_Result_Buffer;
struct NachweisData;

struct ResultItem {
    APP_Result_Buffer *buffer;
    int row;
};

extern std::vector<ResultItem> resultItemTable;
extern int resultItemCount;

// Appends an entry; true.
bool appendResultItem(APP_Result_Buffer *buffer, int row);

// 1 when the check switches the instantaneous (first integer parameter), the final (second) or
// the net final deflection check (third) on, else 0; 0 for a null record.
int hasInstDeflectionCheck(const NachweisData *data);
int hasFinDeflectionCheck(const NachweisData *data);
int hasNetFinDeflectionCheck(const NachweisData *data);

// The first buffer of the application result list whose owner kind (objtype) is kind and one of
// whose layer owners is source; its layout family goes to *layout and the layer to *row (each
// only when the pointer is not null). Null when there is none or source is null (unresolved
// layers belong to no object); the outputs are then untouched.
APP_Result_Buffer *findResultNode(int kind, const void *source, int *layout, int *row);

// Empties the index and fills it anew from the application result list: every row whose source
// record is resolved and has a short label, in buffer order and row order.
void rebuildResultItems();

// Whether the design run's member check rates the width-to-thickness ratio (c/t) of a steel or
// aluminium section. It does not (the elastic section check only), so U_c/t is no result of the
// run: the lists print it as "nicht gef\201hrt" and the views and print lists offer no U_c/t
// diagram, never a value that reads as a check met.
bool steelClassCheckRuns();

// Why the c/t limits are "nicht gef\201hrt" where a list names them (8-bit text).
const char *steelClassNotRatedReason();
