// Read access of the fastener design to the catalogue tables: counts, values by index and by
// name, look-ups by diameter and by length, the choice lists of diameters and lengths, the
// approval reference of a screw family and small conversions of connector codes and board grades.
//
// Every operation takes a fastener type code and reaches its family's table:
//   screw and nail families  0..24, 34..42, 47..60 (fastener tables)
//   connector families       25..28, 31..33 (connector tables)
//   built-in lists           29 dowels, 30 bolts
//   no table                 43..46, negative codes, 61 and above: 0, 0.0 or an empty list
// (The Simpson connector nails and screws 45 and 46 have tables that the joint dialog reads
// directly; the design side reaches them through no operation here.)
//
// Nothing here reads a file: the tables are loaded before the first access. An entry or length
// index within the 30 slots of a table is not tested against the table's counts; an index
// outside 0..29 gives 0 or 0.0.
#pragma once

#include "platform/orvowin/stringlist.h"

// Number of entries of the family; for 29 and 30 the length of the built-in list.
int catalogueCount(int type);
// n_l of a screw or nail entry; 0 for every other type.
int catalogueLengthCount(int type, int entry);
// Length k of a screw or nail entry (mm); 0.0 for every other type.
double catalogueLength(int type, int entry, int k);
// Effective thread length belonging to length k (mm); 0.0 for every other type.
double catalogueThreadLength(int type, int entry, int k);
// d of a screw or nail entry, dc of a connector, the built-in diameter of 29 and 30 (mm).
double fastenerDiameter(int type, int entry);
// A named value of a screw or nail entry: "d", "d1", "dk", "ds", "fak_lef", "k", "xLE100",
// "xLE200", "xGT200", or "n_l" as a double. Keys are exact; another key gives 0.0.
double fastenerValue(int type, int entry, const char *key);
// A named dimension of a connector entry (types 25..28, 31..33): "dc", "hc", "he", "t", "r",
// "t1", "a1", "a2", "d1" .. "d5", "h1" .. "h3", "db_min", "db_max", "F". Another type or key
// gives 0.0.
double connectorValue(int type, int entry, const char *key);

// Index of the last entry whose diameter lies within 0.001 mm of d (strictly), 0 when none does.
// Screw and nail families and the built-in lists 29 and 30; 0 for every other type.
int catalogueIndexByDiameter(int type, double d);
// Index of the last length of the entry within 0.01 mm of the given length, 0 when none.
int catalogueIndexByLength(int type, int entry, double length);

// Choice lists. Each first builds the tables of the material module (the ASSY and SPAX lists,
// the Steico product tables, the material names). Items are {colour, text}; a call overwrites
// the first *count items of its list and leaves the rest; the list stays valid until the next
// call of the same operation. count may be null.
// Lengths of an entry, "%3.0f mm" (60 gives " 60 mm").
PS_LIST_ITEM *catalogueLengthList(int type, int entry, int colour, int *count);
// Diameters of the family, "%6.2f mm" (4 gives "  4.00 mm"): d, dc of connectors, or the
// built-in diameters.
PS_LIST_ITEM *catalogueDiameterList(int type, int colour, int *count);
// The same into a second list, so that two diameter lists can be shown at the same time.
PS_LIST_ITEM *catalogueDiameterList2(int type, int colour, int *count);

// Text appended to a screw name in prints: the general approval (no annex) or the European
// technical assessment (with an annex) of the SPAX, ASSY and Simpson families (", ETA-12/0114"),
// an empty text for every other type. Static buffer, rebuilt on each call.
const char *approvalReference(int type);

// Board thickness (mm) of the Fermacell grades "10 mm", "12,5 mm", "15 mm", "18 mm", "25 mm"
// (indices 0..4); 0.0 otherwise.
double fermacellThickness(int grade);
// Thickness (mm) of the beech LVL board grades "S 40 mm" (0), "S 60 mm" (1), "Q 40 mm" (2);
// 0.0 otherwise.
double baubuchePlateThickness(int grade);

// The second connector of the pairs A1/B1, C1/C2, C10/C11 (25 -> 31, 26 -> 32, 28 -> 33) and
// back (31 -> 25, 32 -> 26, 33 -> 28); every other code unchanged.
int partnerConnectorType(int type);
int primaryConnectorType(int type);
