// Detail and control points of a check run: the per-point settings of a check kind read from the
// check-point file ("DETAILPOINTS" / "<k>DETAILPOINTS" and the older "CONTROLPOINTS" block), held
// per point set and matched to the points of the point system (nwpktsys.h).
//
// The lists are process-wide; each read starts by emptying them. The default records persist
// between reads and are replaced only when a read is given new ones.
#pragma once

#include <cstdio>
#include <string>

// Number of values of a detail record (words 1..18).
const int DETAIL_VALUES = 18;

// One detail record. The members follow the word order of the record layout of the check-point
// data (word 0 .. word 24); the text of a control point is an owned text of its own.
struct APP_DetailPoint {
    int index = -1;                  // word 0: absolute 0-based point index (the key)
    int values[DETAIL_VALUES] = {};  // words 1..18: value k is values[k - 1]
    int word19 = 0;                  // kept from the default record
    int number = 0;                  // word 20: member or node number of a control point
    int switches = 0;                // word 21: bit 0 first switch, bit 1 second switch
    int number2 = 0;                 // word 22: second number of a control point
    float position = 0.0f;           // word 23: position along the member in m
    int word24 = 0;                  // kept from the default record
    std::string text;                // word 25: text of a control point (empty for detail points)

    int value(int k) const { return k >= 1 && k <= DETAIL_VALUES ? values[k - 1] : 0; }
};

// Reads the detail block with the point-coordinates count of the point system. keyword null
// for "DETAILPOINTS"; default records null keep the previous ones. 1 success, 0 read error.
int Read_DetailPoints(FILE *fp, const char *keyword, const APP_DetailPoint *defaultMember,
                      const APP_DetailPoint *defaultNode);
// The full form: node part under keyword2 (when given, else under keyword) and member part under
// keyword; a node line holds coordinates2 coordinates only with keyword2.
int Read_DetailPoint_Blocks(FILE *fp, const char *keyword, int coordinates,
                            const APP_DetailPoint *defaultMember, const char *keyword2,
                            int coordinates2, const APP_DetailPoint *defaultNode);
// Reads the "CONTROLPOINTS" block (keyword null) with the kinds of member and node entries.
int Read_ControlPoints(FILE *fp, const char *keyword, int memberKind,
                       const APP_DetailPoint *defaultMember, int nodeKind,
                       const APP_DetailPoint *defaultNode);

// The first record of block point i (block-relative), or the default record of the set.
const APP_DetailPoint *Get_DetailPoint_Data(int i);
const APP_DetailPoint *Get_KnotenPoint_Data(int i);
// Numbers of records in the lists.
int Count_DetailPoints();
int Count_KnotenPoints();
// Detail-output flags of the member and node points, set by every read.
int Get_DetailPoint_Output_Flag();
int Get_KnotenPoint_Output_Flag();
// Empties both lists.
void Free_DetailPoints();
// Empties the lists, restores default records and flags (tests).
void Reset_DetailPoints();
