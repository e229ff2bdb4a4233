// The point system of a check kind: the member points and the node points at which the check run
// makes its detail checks, with their value rows, their node tables, their output numbers (print
// sections in NWDP.TMP, export sections in NWEP.TMP) and the rank maps of those numbers, and the
// current block of points that the check run hands to the engine.
//
// The state is process-wide (one point system per process, the check run works on one kind at a
// time). Every per-point accessor takes a block-relative index i (0 <= i < block count); the
// nearest-point searches work on the whole point list.
#pragma once

#include <cstdio>

// Bit 28 of a word of the point-system file: in word 0 it announces the extra-block flag, in an
// assignment pair it marks an export output number.
const int APP_POINT_BIT28 = 0x10000000;

// Shape constants of the point records (point stride and point coordinates of the member points,
// node stride and node coordinates of the node points); the check run sets them before reading.
// Defaults 1, 1, 5, 2. A stride below 1 is taken as 1, coordinates are cut to the stride.
void Set_Point_Shape(int stride, int coordinates);
void Set_Knoten_Shape(int stride, int coordinates);
int Get_Point_Stride();
int Get_Point_Coordinates();
int Get_Knoten_Stride();
int Get_Knoten_Coordinates();

// Reads the binary point-system file (little-endian int32 / float32 words) from an open stream.
// 1 on success; 0 on a short read, a count the rest of the file cannot hold or a failed
// allocation (the state read so far stays and the block views cover both sets from 0).
int Read_Point_System(FILE *fp);

// Description record of Build_Point_System. Each callback returns 0 to stop the build (result 0).
struct APP_PointSystem_Description {
    int memberTableSize = 0;
    int memberCount = 0;
    int pointStride = 1;
    int pointCoordinates = 1;
    int memberPrintCount = 0;
    int memberExportCount = 0;
    int nodeTableSize = 0;
    int nodeCount = 0;
    int nodeStride = 5;
    int nodeCoordinates = 2;
    int nodePrintCount = 0;
    int nodeExportCount = 0;
    void *user = nullptr;
    // (i, &number, &flags, values of the point's row, user); for member points bit 0 of flags
    // keeps the number positive, otherwise the point gets the negative number.
    int (*memberPoint)(int i, int *number, int *flags, float *values, void *user) = nullptr;
    int (*nodePoint)(int i, int *number, int *flags, float *values, void *user) = nullptr;
    // (k, &output number, &point index, user) for k = 0 .. count-1.
    int (*memberPrint)(int k, int *output, int *point, void *user) = nullptr;
    int (*memberExport)(int k, int *output, int *point, void *user) = nullptr;
    int (*nodePrint)(int k, int *output, int *point, void *user) = nullptr;
    int (*nodeExport)(int k, int *output, int *point, void *user) = nullptr;
};
// Fills the point system from the record instead of a file; the shape constants are taken from
// it. 1 / 0.
int Build_Point_System(const APP_PointSystem_Description *description);

// Frees every array and extra block; all counts and the block become 0.
void Free_Point_System();

// Selects the member points [start, start+count): a negative count is 0; a negative start
// begins at 0 and ends at start+count (kept within 0..total); a start at or past the total gives
// the empty block at the total; otherwise the count is cut to total - start.
void Set_Point_Block(int start, int count);
void Set_Knoten_Block(int start, int count);
int Get_Point_Block_Start();
int Get_Point_Block_Count();
int Get_Knoten_Block_Start();
int Get_Knoten_Block_Count();

int Get_Point_Count();
int Get_Knoten_Count();
// Signed member number of block point i (0 out of range).
int Get_Point_Signed_Number(int i);

// i + block start + 1.
int Get_Point_Number(int i);
int Get_Knoten_Number(int i);

// 1 with the member (node) number and the value row; 0 when i or the point's node index is out
// of range. Either out argument may be null.
int Get_Point_Node(int i, int *member, float **row);
int Get_Knoten_Node(int i, int *node, float **row);
// Value row / extra block of block point i; null out of range or without a block.
float *Get_Point_Values(int i);
float *Get_Knoten_Values(int i);
void *Get_Point_Extra(int i);
void *Get_Knoten_Extra(int i);
int Get_Point_Extra_Size(int i);
int Get_Knoten_Extra_Size(int i);
// Print / export output number of block point i; -1 out of range or without one.
int Get_Point_Output_Index(int i);
int Get_Knoten_Output_Index(int i);
int Get_Point_Export_Index(int i);
int Get_Knoten_Export_Index(int i);
// Rank of the point's output number in its rank map; -1 when absent.
int Get_Point_Output_Rank(int i);
int Get_Knoten_Output_Rank(int i);
int Get_Point_Export_Rank(int i);
int Get_Knoten_Export_Rank(int i);

// Numbers of member (node) points with a print / export output number.
int Count_Printed_Points();
int Count_Printed_Knoten();
int Count_Exported_Points();
int Count_Exported_Knoten();

// Absolute index of the member point of that member, among the points with a print number
// (print array given) or an export number (export array given) of 0 or more, whose first point
// coordinates values are nearest to coords (least sum of squared differences; the first wins a
// tie). -1 when none. The arrays are indexed by absolute point index.
int Find_Nearest_Point(int member, const float *coords, const int *print, const int *exported);
int Find_Point_Printed(int member, const float *coords);
int Find_Point_Exported(int member, const float *coords);
int Find_Point_Any(int member, const float *coords);
// Absolute index of the first node point with that node number among printed / exported /
// either; -1.
int Find_Knoten_Printed(int node);
int Find_Knoten_Exported(int node);
int Find_Knoten_Any(int node);

// Builds the rank maps: the output numbers of each channel and set, sorted ascending, ranked
// from 1 without restarting in the order print/member, print/node, export/member, export/node.
// A channel that is not built (flag 0) keeps empty maps and its ranks are skipped; the export
// ranks always continue after the print ranks built so far.
void Build_Print_Ranks();
void Build_Export_Ranks();
void Clear_Output_Ranks();
// The sorted output numbers of a rank map (print or export, member or node); count through n.
const int *Get_Output_Rank_Map(int exportChannel, int node, int *n);
