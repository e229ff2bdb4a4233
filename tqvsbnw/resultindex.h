// The index of the design-check results: one entry per labelled row of the application result
// buffers, so a buffer with k labelled rows is named by k entries; and the deflection switches
// of a check's parameter record.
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

// Empties the index and fills it anew from the application result list, one entry per row of
// each buffer (every row of a read buffer counts as labelled).
void rebuildResultItems();
