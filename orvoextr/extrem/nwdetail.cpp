// Detail and control points of a check run.
#include "orvoextr/extrem/nwdetail.h"

#include "kvtlib/kvtread.h"
#include "kvtlib/kvttext.h"
#include "orvoextr/extrem/nwpktsys.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Coordinates of a member-point line used for the nearest-point search.
const int MAX_COORDS = 20;

// Reads per-point settings from a check file and answers lookups by point. A read first empties
// the lists and sets the output flags from the print counts, then builds each record from a copy
// of the default record, so the defaults have to be in place before parsing starts. Records whose
// point or node is found are stored under its absolute index; the others are dropped. The getters
// search these lists and fall back to the default record. All of it lives in S and is shared by
// the detail and control readers.
struct DetailState {
    std::vector<APP_DetailPoint> members, nodes;
    APP_DetailPoint defaultMember, defaultNode;
    int memberFlag = 0, nodeFlag = 0;
} S;

bool memberWanted(const APP_DetailPoint &r) { return r.value(9) != 0; }
// A node record can ask for output through word 18 as well as word 9; a member record uses word 9
// alone.
bool nodeWanted(const APP_DetailPoint &r) { return r.value(9) != 0 || r.value(18) != 0; }

void start(const APP_DetailPoint *defMember, const APP_DetailPoint *defNode)
{
    // The flags start from the print counts and can only be raised during a read, not lowered.
    S.memberFlag = Count_Printed_Points() > 0;
    S.nodeFlag = Count_Printed_Knoten() > 0;
    S.members.clear();
    S.nodes.clear();
    if (defMember)
        S.defaultMember = *defMember;
    if (defNode)
        S.defaultNode = *defNode;
}

// Used when the keyword is not found. Once a block is found, the records stored from it decide
// whether the flags are raised.
void flagsFromDefaults()
{
    if (memberWanted(S.defaultMember))
        S.memberFlag = 1;
    if (nodeWanted(S.defaultNode))
        S.nodeFlag = 1;
}

bool readInt(FILE *fp, int *v) { return fscanf(fp, " %d", v) == 1; }
bool readFloat(FILE *fp, float *v) { return fscanf(fp, " %f", v) == 1; }

// " %d" value count (0..18 as is, anything else 18) and the values into words 1...
bool readValues(FILE *fp, APP_DetailPoint &r)
{
    int m;
    if (!readInt(fp, &m))
        return false;
    if (m < 0 || m > DETAIL_VALUES)
        m = DETAIL_VALUES;
    // Only m words are requested, so with a count of 5 the words 6 to 18 keep the values of the
    // default record.
    return Read_Ints(fp, r.values, m) > 0;
}

// Count line of a part: the number, the rest of the line dropped.
bool readCount(FILE *fp, int *n)
{
    if (!readInt(fp, n))
        return false;
    Skip_Line(fp);
    return true;
}

bool readNodes(FILE *fp, int count, int coordinates)
{
    for (int k = 0; k < count; ++k) {
        APP_DetailPoint r = S.defaultNode;
        int node;
        if (!readInt(fp, &node))
            return false;
        // Node coordinates are read just to get past them; the node is found by its number alone.
        for (int c = 0; c < coordinates; ++c) {
            float f;
            if (!readFloat(fp, &f))
                return false;
        }
        if (!readValues(fp, r))
            return false;
        Skip_Line(fp);
        r.index = Find_Knoten_Printed(node);
        if (r.index >= 0) {
            S.nodes.push_back(r);
            if (nodeWanted(r))
                S.nodeFlag = 1;
        }
    }
    return true;
}

bool readMembers(FILE *fp, int count, int coordinates)
{
    for (int k = 0; k < count; ++k) {
        APP_DetailPoint r = S.defaultMember;
        int member;
        float coords[MAX_COORDS] = {};
        if (!readInt(fp, &member))
            return false;
        for (int c = 0; c < coordinates; ++c) {
            float f;
            if (!readFloat(fp, &f))
                return false;
            // Coordinates beyond the twentieth are still read, so that the value count after them
            // is met at the right place, but they are not stored.
            if (c < MAX_COORDS)
                coords[c] = f;
        }
        if (!readValues(fp, r))
            return false;
        Skip_Line(fp);
        r.index = Find_Point_Printed(member, coords);
        if (r.index >= 0) {
            S.members.push_back(r);
            if (memberWanted(r))
                S.memberFlag = 1;
        }
    }
    return true;
}

const APP_DetailPoint *findRecord(const std::vector<APP_DetailPoint> &list, int key,
                                  const APP_DetailPoint &fallback)
{
    // The first match wins, so a later record for the same point has no effect. The returned
    // pointer refers into the list and must not be kept across the next read, which clears it.
    for (const APP_DetailPoint &r : list)
        if (r.index == key)
            return &r;
    return &fallback;
}

} // namespace

int Read_DetailPoints(FILE *fp, const char *keyword, const APP_DetailPoint *defaultMember,
                      const APP_DetailPoint *defaultNode)
{
    return Read_DetailPoint_Blocks(fp, keyword, Get_Point_Coordinates(), defaultMember, nullptr, 0,
                                   defaultNode);
}

// On a read error the result is 0, but records stored up to then remain in the lists.
int Read_DetailPoint_Blocks(FILE *fp, const char *keyword, int coordinates,
                            const APP_DetailPoint *defaultMember, const char *keyword2,
                            int coordinates2, const APP_DetailPoint *defaultNode)
{
    start(defaultMember, defaultNode);
    const char *first = keyword2 ? keyword2 : keyword ? keyword : "DETAILPOINTS";
    // A missing file or block is not an error: the run goes on with the default records.
    if (!fp || !Find_Keyword_Line(fp, first, 1)) {
        flagsFromDefaults();
        return 1;
    }
    int count;
    if (!readCount(fp, &count))
        return 0;
    if (keyword2) {
        // Under keyword2 a count line of 0 comes first and the node count second.
        if (count != 0 || !readCount(fp, &count))
            return 0;
    }
    if (!readNodes(fp, count, keyword2 && coordinates2 > 0 ? coordinates2 : 0))
        return 0;
    if (keyword2) {
        // With no separate member block to read, the node records already stored count as a full
        // success.
        if (!keyword || strcmp(keyword, keyword2) == 0 || !Find_Keyword_Line(fp, keyword, 1))
            return 1;
        // The member block opens with a node count that must be 0, followed by the member count.
        if (!readCount(fp, &count) || count != 0)
            return 0;
    }
    if (!readCount(fp, &count))
        return 0;
    return readMembers(fp, count, std::max(coordinates, 0)) ? 1 : 0;
}

int Read_ControlPoints(FILE *fp, const char *keyword, int memberKind,
                       const APP_DetailPoint *defaultMember, int nodeKind,
                       const APP_DetailPoint *defaultNode)
{
    start(defaultMember, defaultNode);
    if (!fp || !Find_Keyword_Line(fp, keyword ? keyword : "CONTROLPOINTS", 1)) {
        flagsFromDefaults();
        return 1;
    }
    int version;
    if (!readInt(fp, &version) || version > 1)
        return 0;
    for (;;) {
        int kind, count;
        if (!readInt(fp, &kind))
            return 0;
        // A kind below 1 is the end mark. If the file ends without it, the read fails.
        if (kind < 1)
            return 1;
        if (!readInt(fp, &count))
            return 0;
        if (count < 1)
            continue;
        bool member = kind == memberKind;
        bool node = !member && kind == nodeKind;
        // Entries of an unknown kind are read in full to reach the next group, but are not stored.
        for (int k = 0; k < count; ++k) {
            APP_DetailPoint r = member ? S.defaultMember : S.defaultNode;
            int sw1, sw2;
            if (fscanf(fp, " %d%d%d%d", &r.number, &sw1, &sw2, &r.number2) != 4 ||
                !readFloat(fp, &r.position))
                return 0;
            // Any nonzero switch counts as set: 0 and 5 in the file give 2.
            r.switches = (sw1 != 0) + 2 * (sw2 != 0);
            // The block returned is owned here; it is copied into the record and then freed.
            char *text = Read_Text_Block(fp);
            r.text = text ? text : "";
            free(text);
            if (!readValues(fp, r))
                return 0;
            if (member) {
                // The position becomes the first coordinate and the remaining ones are zero.
                float coords[MAX_COORDS] = {r.position};
                r.index = Find_Point_Any(r.number, coords);
                if (r.index >= 0) {
                    S.members.push_back(r);
                    if (memberWanted(r))
                        S.memberFlag = 1;
                }
            } else if (node) {
                r.index = Find_Knoten_Any(r.number);
                if (r.index >= 0) {
                    S.nodes.push_back(r);
                    if (nodeWanted(r))
                        S.nodeFlag = 1;
                }
            }
        }
    }
}

const APP_DetailPoint *Get_DetailPoint_Data(int i)
{
    // Records hold absolute indices: with a block start of 40, point 3 is looked up as 43.
    return findRecord(S.members, i + Get_Point_Block_Start(), S.defaultMember);
}
const APP_DetailPoint *Get_KnotenPoint_Data(int i)
{
    return findRecord(S.nodes, i + Get_Knoten_Block_Start(), S.defaultNode);
}
int Count_DetailPoints() { return (int)S.members.size(); }
int Count_KnotenPoints() { return (int)S.nodes.size(); }
int Get_DetailPoint_Output_Flag() { return S.memberFlag; }
int Get_KnotenPoint_Output_Flag() { return S.nodeFlag; }
void Free_DetailPoints()
{
    // Flags and default records stay, so the getters then return the defaults.
    S.members.clear();
    S.nodes.clear();
}
void Reset_DetailPoints() { S = DetailState(); }
