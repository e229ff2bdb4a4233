// The index of the design-check results: one entry per labelled row (layer) of the application
// result buffers, so a buffer with k labelled rows is named by k entries; the lookup of the
// buffer and row of a result object; and the deflection switches of a check's parameter record.
#pragma once

struct APP_Result_Buffer;
struct NachweisData;

struct ResultItem {
    APP_Result_Buffer *buffer;
    int row;
};

constexpr int RESULT_ITEM_MAX = 1000;
extern ResultItem resultItemTable[RESULT_ITEM_MAX];
extern int resultItemCount;

// Appends an entry; false when the index is full.
bool appendResultItem(APP_Result_Buffer *buffer, int row);

// 1 when the check switches the instantaneous (first integer parameter) or the final deflection
// check (second) on, else 0; 0 for a null record. The net final deflection is never offered.
int hasInstDeflectionCheck(const NachweisData *data);
int hasFinDeflectionCheck(const NachweisData *data);
int hasNetFinDeflectionCheck(const NachweisData *data);

// The first buffer of the application result list whose owner kind (objtype) is kind and one of
// whose layer owners is source; its layout family goes to *layout and the layer to *row (each
// only when the pointer is not null). Null when there is none or source is null (unresolved
// layers belong to no object); the outputs are then untouched.
APP_Result_Buffer *findResultNode(int kind, const void *source, int *layout, int *row);

// Empties the index and fills it anew from the application result list, one entry per row of
// each buffer (every row of a read buffer counts as labelled).
void rebuildResultItems();
