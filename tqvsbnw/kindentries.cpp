// Entry points of the detail-kind modules; see kindentries.h.
#include "tqvsbnw/kindentries.h"

#include "tqvsbnw/kindframe.h"

#include "orvoextr/nwdetail.h"

namespace {

// File-local and static, so a stored default stays in force for later reads until the next set
// replaces it.
APP_DetailPoint areaDefault;
APP_DetailPoint memberDefault;

void copyOut(const APP_DetailPoint &from, APP_DetailPoint *out)
{
    // With a null target the get does nothing.
    if (out)
        *out = from;
}

void copyIn(APP_DetailPoint &to, const APP_DetailPoint *in)
{
    if (in)
        to = *in;
}

}  // namespace

void areaPlateEntry() {}
void areaWallEntry() {}
void areaFoldedEntry() {}
// Hands out a copy, so edits to it reach the default only through setAreaDefaultPoint.
void getAreaDefaultPoint(APP_DetailPoint *out) { copyOut(areaDefault, out); }
void setAreaDefaultPoint(const APP_DetailPoint *in) { copyIn(areaDefault, in); }

void memberPlateEntry() {}
void memberWallEntry() {}
void memberWallEntry2() {}
void memberFoldedEntry() {}
void getMemberDefaultPoint(APP_DetailPoint *out) { copyOut(memberDefault, out); }
void setMemberDefaultPoint(const APP_DetailPoint *in) { copyIn(memberDefault, in); }

void prepareCheckSections() {}

void kindOpsFiller(DetailKindOps *out, int kind)
{
    // Passes both arguments on unchanged; what happens for a kind out of range is decided in
    // fillKindOps.
    fillKindOps(out, kind);
}
