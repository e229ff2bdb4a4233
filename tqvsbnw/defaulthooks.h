// The small yes/no hooks that the area kind (1) and the member kind (2) consult before they write
// a detail-point message to the check-message log, and the first-call step of the area kind's
// extreme-value hook. None keeps state; every filter lets the message through.
#pragma once

struct ExtrInfo;
struct ExtrInfo_Entry;
struct NachweisData;

// The message filters, asked for the first set bit of a message's flag word in the order 0x80,
// 0x8000 (the member kind also 0x800000). 0: the message is written.
int areaMessageFilter80();
int areaMessageFilter8000();
int memberMessageFilter80();
int memberMessageFilter8000();
int memberMessageFilter800000();

// The decision of the detail-point message hooks: asks the filter of the first tested bit that is
// set in flags (none when no tested bit is set). 1 when the message is written.
int areaMessageWritten(int flags);
int memberMessageWritten(int flags);

// The first-call step of the area kind's extreme-value hook: nothing to do.
void areaExtremeValueFirstCall();
// The area kind's extreme-value hook, the total word of the kind's default check item, which the
// check engine calls once per point in its total step: the first-call step when first is 0;
// tracks nothing and answers 0.
int areaExtremeValueHook(int first, NachweisData *data, int point, double *values,
                         double *summaryRow, ExtrInfo_Entry *entry, ExtrInfo *table);
