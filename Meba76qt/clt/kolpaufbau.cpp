// The catalogue storage: 24 static product-line records, zero until the catalogue is filled.
#include "Meba76qt/clt/kolpaufbau.h"

#include "Meba76qt/clt/cltcatalog.h"

#include <cstring>

namespace {

KOLP_HERSTELLER gLines[KOLP_HERSTELLER_ANZAHL];

}  // namespace

KOLP_HERSTELLER *const cltProductTable[KOLP_HERSTELLER_ANZAHL] = {
    &gLines[0],  &gLines[1],  &gLines[2],  &gLines[3],  &gLines[4],  &gLines[5],
    &gLines[6],  &gLines[7],  &gLines[8],  &gLines[9],  &gLines[10], &gLines[11],
    &gLines[12], &gLines[13], &gLines[14], &gLines[15], &gLines[16], &gLines[17],
    &gLines[18], &gLines[19], &gLines[20], &gLines[21], &gLines[22], &gLines[23],
};

// Compares only line, type index and name, so a copy with altered layers still counts as the
// catalogue type.
int cltIsCatalogueLayup(const KOLP_AUFBAU *a)
{
    if (!a || a->hersteller < 0 || a->hersteller >= KOLP_HERSTELLER_ANZAHL)
        return 0;
    const KOLP_HERSTELLER *line = cltProductTable[a->hersteller];
    // An unfilled line has anz_typen 0, so every index is turned away here.
    if (a->typ < 0 || a->typ >= line->anz_typen)
        return 0;
    // The length limit keeps the comparison inside both name arrays even if neither holds a
    // terminating zero.
    return std::strncmp(a->name, line->typen[a->typ].name, KOLP_NAME_LEN) == 0 ? 1 : 0;
}
