// Entry points of the detail-kind modules; see kindentries.h.
#include "tqvsbnw/kindentries.h"

#include "orvoextr/nwdetail.h"

namespace {

APP_DetailPoint memberDefault;

void copyOut(const APP_DetailPoint &from, APP_DetailPoint *out)
{
    if (out)
        *out = from;
}

void copyIn(APP_DetailPoint &to, const APP_DetailPoint *in)
{
    if (in)
        to = *in;
}

}  // namespace

void memberPlateEntry() {}
void memberWallEntry() {}
void memberWallEntry2() {}
void memberFoldedEntry() {}
void getMemberDefaultPoint(APP_DetailPoint *out) { copyOut(memberDefault, out); }
void setMemberDefaultPoint(const APP_DetailPoint *in) { copyIn(memberDefault, in); }

void supportKindPlate(int) {}
void supportKindWall(int) {}
void supportKindFolded(int) {}
void supportKindPlate3() { supportKindPlate(3); }
void supportKindWall3() { supportKindWall(3); }
void supportKindFolded3() { supportKindFolded(3); }
void supportKindPlate4() { supportKindPlate(4); }
void supportKindWall4() { supportKindWall(4); }
void supportKindFolded4() { supportKindFolded(4); }
void supportKindPlate6() { supportKindPlate(6); }
void supportKindWall6() { supportKindWall(6); }
void supportKindFolded6() { supportKindFolded(6); }
void supportKindPlate7() { supportKindPlate(7); }
void supportKindWall7() { supportKindWall(7); }
void supportKindFolded7() { supportKindFolded(7); }

int loadCaseClass(const LastfallGruppe *, const Nachweis *)
{
    return 1;
}
