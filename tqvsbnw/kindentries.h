// The entry points of the detail-kind modules that the frame dispatches to, their default
// detail-point records and the support rule of the load-case kind hook.
//
// The member entries (memberkind.cpp) and the support and joint entries (supportkinds.cpp) run
// their kinds' checks; the default records are plain static records. The area kind (kind 1)
// checks the panel with the data layer's checks: its entries are defined there
// (tqvsbnw/calc/areakind.h) and installed into the frame's entry table by
// installDesignRunSources.
#pragma once

struct APP_DetailPoint;
struct LastfallGruppe;
struct Nachweis;

// Kind 1, area points: the plate, in-plane and folded-plate entries and the default record.
void areaPlateEntry();
void areaWallEntry();
void areaFoldedEntry();
// Copies the default record out / in (null in leaves it unchanged).
void getAreaDefaultPoint(APP_DetailPoint *out);
void setAreaDefaultPoint(const APP_DetailPoint *in);
// The default record itself, which the kind-1 run hands to the detail-point reader.
const APP_DetailPoint *areaDefaultPoint();

// Kind 2, points on beams: plate, first and second in-plane and folded-plate entries.
void memberPlateEntry();
void memberWallEntry();
void memberWallEntry2();
void memberFoldedEntry();
void getMemberDefaultPoint(APP_DetailPoint *out);
void setMemberDefaultPoint(const APP_DetailPoint *in);

// Kinds 3, 4, 6 and 7 (supports and joints): one family of modules with a plate, in-plane and
// folded-plate entry each.
void supportKindPlate(int kind);
void supportKindWall(int kind);
void supportKindFolded(int kind);
void supportKindPlate3();
void supportKindWall3();
void supportKindFolded3();
void supportKindPlate4();
void supportKindWall4();
void supportKindFolded4();
void supportKindPlate6();
void supportKindWall6();
void supportKindFolded6();
void supportKindPlate7();
void supportKindWall7();
void supportKindFolded7();

// The support rule for a load-case folder of header type 1000: 1 or 30.
int loadCaseClass(const LastfallGruppe *folder, const Nachweis *check);
