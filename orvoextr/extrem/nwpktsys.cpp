// The point system of a check kind (member and node points, output numbers, rank maps, blocks).
#include "orvoextr/extrem/nwpktsys.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// One point set (member points or node points).
struct PointSet {
    // Number of points, and the length of every per-point vector below.
    int total = 0;
    // Floats per point in values. The first coordinates of them are the position that
    // Find_Nearest_Point compares.
    int stride = 1;
    int coordinates = 1;
    std::vector<int> number;       // signed for member points
    // Position of the point's number in table, or -1 if the number is not there.
    std::vector<int> nodeIndex;
    // The numbers are -1 where the point has no output on that channel, so 0 is a valid number.
    // The orders hold the position in the assignment list.
    std::vector<int> printNo, printOrder, exportNo, exportOrder;
    std::vector<float> values;     // total * stride
    // Bytes of varying length per point, empty where there are none.
    std::vector<std::vector<unsigned char>> extra;
    std::vector<int> table;        // distinct numbers, ascending
    std::vector<int> tableFirst;   // index of the first point of each number
    // The block is a window on the set: the per-point getters count from blockStart, while the
    // search functions run over the whole set.
    int blockStart = 0;
    int blockCount = 0;
    std::vector<int> printRanks, exportRanks;  // sorted output numbers
    int printRankBase = 0, exportRankBase = 0;  // rank of the first entry - 1

    // The assignment resets everything including the shape, so stride and coordinates must be set
    // after it.
    void clear(int s, int c)
    {
        *this = PointSet();
        stride = s;
        coordinates = c;
    }
    // Takes an index relative to the block. It must hold before abs(i) is used to index a vector.
    bool valid(int i) const { return i >= 0 && i < blockCount && blockStart + i < total; }
    int abs(int i) const { return blockStart + i; }
};

// The shapes are kept here as well as in the sets, so that they survive Free_Point_System and
// apply to the next load.
struct APP_PointSystem {
    int pointStride = 1, pointCoordinates = 1;
    int nodeStride = 5, nodeCoordinates = 2;
    PointSet member, node;
};
// The one instance behind all functions below, so a block or a rank map set by one caller holds
// for every later call.
APP_PointSystem PS;

int clampShape(int v) { return v < 1 ? 1 : v; }

// Little-endian word readers with the remaining byte count of the stream.
struct WordReader {
    FILE *fp;
    int64_t left;
    bool word(int32_t *v)
    {
        unsigned char b[4];
        // The byte count is checked before reading, so a word that does not fit in the rest of the
        // stream is refused without moving the position.
        if (left < 4 || fread(b, 1, 4, fp) != 4)
            return false;
        left -= 4;
        *v = (int32_t)((uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24);
        return true;
    }
    bool real(float *v)
    {
        int32_t w;
        if (!word(&w))
            return false;
        uint32_t u = (uint32_t)w;
        // Takes over the bit pattern unchanged. Copying the bytes avoids accessing an integer
        // through a float pointer, which the language does not allow.
        std::memcpy(v, &u, 4);
        return true;
    }
    bool bytes(std::vector<unsigned char> &out, int32_t n)
    {
        // Checked before the resize, so a wrong length in the stream cannot trigger an allocation
        // larger than the rest of the file.
        if (n < 0 || n > left)
            return false;
        out.resize((size_t)n);
        if (n && fread(out.data(), 1, (size_t)n, fp) != (size_t)n)
            return false;
        left -= n;
        return true;
    }
};

// The stride must already be set, since it determines the size of values. The -1 entries mean that
// nothing is assigned yet.
void sizeArrays(PointSet &s, int n)
{
    s.total = n;
    s.number.assign(n, 0);
    s.nodeIndex.assign(n, -1);
    s.printNo.assign(n, -1);
    s.printOrder.assign(n, -1);
    s.exportNo.assign(n, -1);
    s.exportOrder.assign(n, -1);
    s.values.assign((size_t)n * (size_t)s.stride, 0.0f);
    s.extra.assign(n, {});
}

// Distinct numbers of the set (each number that differs from the one before, up to the declared
// size), sorted, and the node index of every point.
void buildTable(PointSet &s, int declared, bool absolute)
{
    s.table.clear();
    s.tableFirst.clear();
    std::vector<std::pair<int, int>> entries;
    int prev = 0;
    // The limit counts changes of number, not distinct numbers. For 3, 3, 5, 3 and a declared size
    // of 4 the entries are (3,0), (5,2) and (3,3), which become table 3, 5 with first points 0 and
    // 2.
    for (int i = 0; i < s.total && (int)entries.size() < declared; ++i) {
        int v = absolute ? std::abs(s.number[i]) : s.number[i];
        // The test for i == 0 is needed because prev starts at 0, which may itself be the first
        // number.
        if (i == 0 || v != prev)
            entries.emplace_back(v, i);
        prev = v;
    }
    // Stable, so that among equal numbers the earliest point stays in front and is the one kept in
    // tableFirst.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const std::pair<int, int> &a, const std::pair<int, int> &b) { return a.first < b.first; });
    for (auto &e : entries)
        if (s.table.empty() || s.table.back() != e.first) {
            s.table.push_back(e.first);
            s.tableFirst.push_back(e.second);
        }
    for (int i = 0; i < s.total; ++i) {
        int v = absolute ? std::abs(s.number[i]) : s.number[i];
        auto it = std::lower_bound(s.table.begin(), s.table.end(), v);
        // Numbers cut off by the declared size are not found and get -1, and nodeOf then reports
        // no node for these points.
        s.nodeIndex[i] = (it != s.table.end() && *it == v) ? (int)(it - s.table.begin()) : -1;
    }
}

void assign(PointSet &s, int point, int v, int order)
{
    // An entry for a point outside the set is ignored and does not make the read fail.
    if (point < 0 || point >= s.total)
        return;
    // The bit selects the channel and is removed from the stored number. A later entry for the
    // same point and channel replaces the earlier one.
    if (v & APP_POINT_BIT28) {
        s.exportNo[point] = v & ~APP_POINT_BIT28;
        s.exportOrder[point] = order;
    } else {
        s.printNo[point] = v;
        s.printOrder[point] = order;
    }
}

// Points, extra blocks and the assignment list of one set. False on a short read.
bool readSet(WordReader &r, PointSet &s, int count, bool extraBlocks, int declared, bool member)
{
    // An empty set takes nothing from the stream, not even the length of an assignment list.
    if (count <= 0)
        return true;
    // Every point needs its number and its row: check the file holds them before allocating.
    int64_t need = (int64_t)count * (4 + 4 * (int64_t)s.stride);
    // With a stride of 5 a point takes at least 4 + 20 = 24 bytes, so 100 points need 2400. The
    // 64-bit calculation keeps large counts from overflowing.
    if (need > r.left)
        return false;
    sizeArrays(s, count);
    for (int i = 0; i < count; ++i) {
        int32_t n;
        if (!r.word(&n))
            return false;
        s.number[i] = n;
        for (int k = 0; k < s.stride; ++k)
            if (!r.real(&s.values[(size_t)i * s.stride + k]))
                return false;
        // With extra blocks, a length word follows the row of each point. A length of zero or less
        // leaves the block empty and reads no further bytes.
        if (extraBlocks) {
            int32_t bytes;
            if (!r.word(&bytes))
                return false;
            if (bytes > 0 && !r.bytes(s.extra[i], bytes))
                return false;
        }
    }
    // Needs the numbers of all points, so it runs after the loop. Member numbers are compared
    // without their sign.
    buildTable(s, declared, member);
    int32_t m;
    if (!r.word(&m))
        return false;
    // Each assignment takes two words, that is 8 bytes, so 10 assignments need 80 bytes still in
    // the file.
    if (m < 0 || (int64_t)m * 8 > r.left)
        return false;
    for (int k = 0; k < m; ++k) {
        int32_t point, v;
        if (!r.word(&point) || !r.word(&v))
            return false;
        assign(s, point, v, k);
    }
    return true;
}

// Makes the whole of each set its block, which is the state after every load.
void resetBlocks()
{
    PS.member.blockStart = 0;
    PS.member.blockCount = PS.member.total;
    PS.node.blockStart = 0;
    PS.node.blockCount = PS.node.total;
}

void setBlock(PointSet &s, int start, int count)
{
    if (count < 0)
        count = 0;
    // The part before the first point is cut off: start -3 with count 10 covers points 0 to 6, so
    // the count becomes 7 if the set is large enough.
    if (start < 0) {
        int end = std::min(std::max(start + count, 0), s.total);
        s.blockStart = 0;
        s.blockCount = end;
    } else if (start >= s.total) {
        // A start behind the last point gives an empty block, so valid() refuses every index.
        s.blockStart = s.total;
        s.blockCount = 0;
    } else {
        s.blockStart = start;
        // With 12 points, start 10 and count 5, only 2 points remain in the block.
        s.blockCount = std::min(count, s.total - start);
    }
}

int countOf(const std::vector<int> &v)
{
    int n = 0;
    for (int x : v)
        n += x >= 0;
    return n;
}

// Ranks count from 1 after base, and -1 means no number or a number that is not in the map. The
// map must be sorted in ascending order.
int rankIn(const std::vector<int> &map, int base, int number)
{
    if (number < 0)
        return -1;
    auto it = std::lower_bound(map.begin(), map.end(), number);
    if (it == map.end() || *it != number)
        return -1;
    // Duplicates share the rank of their first position and still use up places: in 2, 5, 5, 9
    // with base 0, the number 5 has rank 2 and 9 has rank 4.
    return base + (int)(it - map.begin()) + 1;
}

// Drops the -1 entries but keeps duplicates, so the size equals the number of assigned points.
std::vector<int> sortedNumbers(const std::vector<int> &numbers)
{
    std::vector<int> out;
    for (int x : numbers)
        if (x >= 0)
            out.push_back(x);
    std::sort(out.begin(), out.end());
    return out;
}

// Returns the first match as an index into the whole set, not relative to the block, and -1 if the
// node has no output on a requested channel.
int findKnoten(int node, bool print, bool exported)
{
    const PointSet &s = PS.node;
    for (int i = 0; i < s.total; ++i)
        if (s.number[i] == node && ((print && s.printNo[i] >= 0) || (exported && s.exportNo[i] >= 0)))
            return i;
    return -1;
}

} // namespace

// Only stores the shape for the next clearing; points already loaded keep the stride they were
// laid out with.
void Set_Point_Shape(int stride, int coordinates)
{
    PS.pointStride = clampShape(stride);
    // Limited to the stride, because the distance calculation reads this many floats from one row.
    PS.pointCoordinates = std::min(clampShape(coordinates), PS.pointStride);
}
void Set_Knoten_Shape(int stride, int coordinates)
{
    PS.nodeStride = clampShape(stride);
    PS.nodeCoordinates = std::min(clampShape(coordinates), PS.nodeStride);
}
int Get_Point_Stride() { return PS.pointStride; }
int Get_Point_Coordinates() { return PS.pointCoordinates; }
int Get_Knoten_Stride() { return PS.nodeStride; }
int Get_Knoten_Coordinates() { return PS.nodeCoordinates; }

// Besides dropping the points, this passes the stored shapes on to both sets, so a changed shape
// takes effect here.
void Free_Point_System()
{
    PS.member.clear(PS.pointStride, PS.pointCoordinates);
    PS.node.clear(PS.nodeStride, PS.nodeCoordinates);
}

int Read_Point_System(FILE *fp)
{
    Free_Point_System();
    if (!fp)
        return 0;
    // Measures the bytes from the current position to the end and then goes back. If that is not
    // possible, left stays 0 and the first word already fails.
    long pos = ftell(fp);
    int64_t left = 0;
    if (pos >= 0 && fseek(fp, 0, SEEK_END) == 0) {
        long end = ftell(fp);
        left = end > pos ? end - pos : 0;
        fseek(fp, pos, SEEK_SET);
    }
    WordReader r{fp, left};
    int32_t w0, memberTable, members, nodeTable, nodes;
    int ok = 0;
    bool extra = false;
    if (r.word(&w0)) {
        // With the bit set, the first word is a marker whose other bits switch on the extra
        // blocks, and the member table size follows. With the bit clear, the word is itself that
        // size.
        if (w0 & APP_POINT_BIT28) {
            extra = (w0 & ~APP_POINT_BIT28) != 0;
            ok = r.word(&memberTable);
        } else {
            memberTable = w0;
            ok = 1;
        }
    }
    // The order of the calls is the order in the stream. The chain stops at the first failure, so
    // a count that was not read is never used.
    ok = ok && r.word(&members) && r.word(&nodeTable) && r.word(&nodes) &&
         readSet(r, PS.member, members, extra, memberTable, true) &&
         readSet(r, PS.node, nodes, extra, nodeTable, false);
    // Also done after a failed read, so that the blocks agree with the totals the sets now have.
    resetBlocks();
    return ok ? 1 : 0;
}

int Build_Point_System(const APP_PointSystem_Description *d)
{
    Free_Point_System();
    if (!d || d->memberCount < 0 || d->nodeCount < 0)
        return 0;
    Set_Point_Shape(d->pointStride, d->pointCoordinates);
    Set_Knoten_Shape(d->nodeStride, d->nodeCoordinates);
    // The sets were cleared with the old shape above, so they are cleared again to take over the
    // shape of this description.
    PS.member.clear(PS.pointStride, PS.pointCoordinates);
    PS.node.clear(PS.nodeStride, PS.nodeCoordinates);
    int ok = 1;
    // Fills one set from the callbacks of the description. A failure is recorded in the shared ok,
    // which also stops the callback loops of the node set.
    auto build = [&](PointSet &s, int count, int declared, bool member,
                     int (*point)(int, int *, int *, float *, void *),
                     int (*print)(int, int *, int *, void *), int printCount,
                     int (*exported)(int, int *, int *, void *), int exportCount) {
        if (count <= 0)
            return;
        sizeArrays(s, count);
        for (int i = 0; i < count && ok; ++i) {
            int number = 0, flags = 0;
            // The callback writes its floats directly into the row of the point, which has room
            // for s.stride of them.
            if (!point || !point(i, &number, &flags, &s.values[(size_t)i * s.stride], d->user)) {
                ok = 0;
                break;
            }
            // For members bit 0 of the flags alone decides the sign: number 7 with flags 0 is
            // stored as -7, and -7 with flags 1 as 7. Node numbers are taken over unchanged.
            s.number[i] = member ? ((flags & 1) ? std::abs(number) : -std::abs(number)) : number;
        }
        buildTable(s, declared, member);
        // The first pass fills the print channel, the second the export channel, each with k as
        // the order. A positive count without a callback is a failure.
        for (int pass = 0; pass < 2 && ok; ++pass) {
            auto cb = pass ? exported : print;
            int n = pass ? exportCount : printCount;
            for (int k = 0; k < n && ok; ++k) {
                int out = -1, idx = -1;
                if (!cb || !cb(k, &out, &idx, d->user)) {
                    ok = 0;
                    break;
                }
                // Out-of-range points are passed over, as assign() does when reading from a file.
                if (idx < 0 || idx >= s.total)
                    continue;
                (pass ? s.exportNo : s.printNo)[idx] = out;
                (pass ? s.exportOrder : s.printOrder)[idx] = k;
            }
        }
    };
    build(PS.member, d->memberCount, d->memberTableSize, true, d->memberPoint, d->memberPrint,
          d->memberPrintCount, d->memberExport, d->memberExportCount);
    build(PS.node, d->nodeCount, d->nodeTableSize, false, d->nodePoint, d->nodePrint,
          d->nodePrintCount, d->nodeExport, d->nodeExportCount);
    resetBlocks();
    return ok;
}

void Set_Point_Block(int start, int count) { setBlock(PS.member, start, count); }
void Set_Knoten_Block(int start, int count) { setBlock(PS.node, start, count); }
int Get_Point_Block_Start() { return PS.member.blockStart; }
int Get_Point_Block_Count() { return PS.member.blockCount; }
int Get_Knoten_Block_Start() { return PS.node.blockStart; }
int Get_Knoten_Block_Count() { return PS.node.blockCount; }
int Get_Point_Count() { return PS.member.total; }
int Get_Knoten_Count() { return PS.node.total; }
int Get_Point_Signed_Number(int i) { return PS.member.valid(i) ? PS.member.number[PS.member.abs(i)] : 0; }
// The running number from 1 in the whole set, not the member number: with a block starting at 20,
// index 0 gives 21. The index is not checked against the block.
int Get_Point_Number(int i) { return i + PS.member.blockStart + 1; }
int Get_Knoten_Number(int i) { return i + PS.node.blockStart + 1; }

namespace {
// Returns 0 and leaves both outputs untouched if the point is outside the block or has no table
// entry. Either output pointer may be null.
int nodeOf(const PointSet &s, int i, int *number, float **row)
{
    if (!s.valid(i))
        return 0;
    int k = s.nodeIndex[s.abs(i)];
    if (k < 0 || k >= (int)s.table.size())
        return 0;
    if (number)
        *number = s.table[k];
    // Points into the set itself, so a write changes the stored values, and the pointer ends with
    // the next load or release.
    if (row)
        *row = const_cast<float *>(&s.values[(size_t)s.abs(i) * s.stride]);
    return 1;
}
float *valuesOf(const PointSet &s, int i)
{
    return s.valid(i) ? const_cast<float *>(&s.values[(size_t)s.abs(i) * s.stride]) : nullptr;
}
void *extraOf(const PointSet &s, int i)
{
    if (!s.valid(i) || s.extra[s.abs(i)].empty())
        return nullptr;
    return const_cast<unsigned char *>(s.extra[s.abs(i)].data());
}
// Outside the block the answer is -1, the same as for a point without an output number.
int at(const PointSet &s, const std::vector<int> &v, int i) { return s.valid(i) ? v[s.abs(i)] : -1; }
} // namespace

int Get_Point_Node(int i, int *member, float **row) { return nodeOf(PS.member, i, member, row); }
int Get_Knoten_Node(int i, int *node, float **row) { return nodeOf(PS.node, i, node, row); }
float *Get_Point_Values(int i) { return valuesOf(PS.member, i); }
float *Get_Knoten_Values(int i) { return valuesOf(PS.node, i); }
void *Get_Point_Extra(int i) { return extraOf(PS.member, i); }
void *Get_Knoten_Extra(int i) { return extraOf(PS.node, i); }
int Get_Point_Extra_Size(int i) { return PS.member.valid(i) ? (int)PS.member.extra[PS.member.abs(i)].size() : 0; }
int Get_Knoten_Extra_Size(int i) { return PS.node.valid(i) ? (int)PS.node.extra[PS.node.abs(i)].size() : 0; }
int Get_Point_Output_Index(int i) { return at(PS.member, PS.member.printNo, i); }
int Get_Knoten_Output_Index(int i) { return at(PS.node, PS.node.printNo, i); }
int Get_Point_Export_Index(int i) { return at(PS.member, PS.member.exportNo, i); }
int Get_Knoten_Export_Index(int i) { return at(PS.node, PS.node.exportNo, i); }
int Get_Point_Output_Rank(int i)
{
    // Gives -1 for every point until Build_Print_Ranks has filled the map.
    return rankIn(PS.member.printRanks, PS.member.printRankBase, Get_Point_Output_Index(i));
}
int Get_Knoten_Output_Rank(int i)
{
    return rankIn(PS.node.printRanks, PS.node.printRankBase, Get_Knoten_Output_Index(i));
}
int Get_Point_Export_Rank(int i)
{
    return rankIn(PS.member.exportRanks, PS.member.exportRankBase, Get_Point_Export_Index(i));
}
int Get_Knoten_Export_Rank(int i)
{
    return rankIn(PS.node.exportRanks, PS.node.exportRankBase, Get_Knoten_Export_Index(i));
}

// These four count over the whole set, whatever block is active.
int Count_Printed_Points() { return countOf(PS.member.printNo); }
int Count_Printed_Knoten() { return countOf(PS.node.printNo); }
int Count_Exported_Points() { return countOf(PS.member.exportNo); }
int Count_Exported_Knoten() { return countOf(PS.node.exportNo); }

// The two number arrays are indexed over the whole set and need an entry for each point; a null
// array switches its channel off. The result is likewise an index into the whole set, or -1.
int Find_Nearest_Point(int member, const float *coords, const int *print, const int *exported)
{
    const PointSet &s = PS.member;
    int best = -1;
    double bestD = 0.0;
    for (int i = 0; i < s.total; ++i) {
        if (std::abs(s.number[i]) != member)
            continue;
        if (!((print && print[i] >= 0) || (exported && exported[i] >= 0)))
            continue;
        double d = 0.0;
        // Without coordinates every distance is 0, so the first matching point wins. The squared
        // distance is enough, since only the order matters.
        if (coords)
            for (int k = 0; k < s.coordinates; ++k) {
                double e = (double)s.values[(size_t)i * s.stride + k] - coords[k];
                d += e * e;
            }
        // The strict comparison keeps the earlier point when two are equally near.
        if (best < 0 || d < bestD) {
            best = i;
            bestD = d;
        }
    }
    return best;
}
int Find_Point_Printed(int member, const float *coords)
{
    return Find_Nearest_Point(member, coords, PS.member.printNo.data(), nullptr);
}
int Find_Point_Exported(int member, const float *coords)
{
    return Find_Nearest_Point(member, coords, nullptr, PS.member.exportNo.data());
}
int Find_Point_Any(int member, const float *coords)
{
    return Find_Nearest_Point(member, coords, PS.member.printNo.data(), PS.member.exportNo.data());
}
int Find_Knoten_Printed(int node) { return findKnoten(node, true, false); }
int Find_Knoten_Exported(int node) { return findKnoten(node, false, true); }
int Find_Knoten_Any(int node) { return findKnoten(node, true, true); }

void Clear_Output_Ranks()
{
    for (PointSet *s : {&PS.member, &PS.node}) {
        s->printRanks.clear();
        s->exportRanks.clear();
        s->printRankBase = s->exportRankBase = 0;
    }
}

void Build_Print_Ranks()
{
    PS.member.printRanks = sortedNumbers(PS.member.printNo);
    PS.member.printRankBase = 0;
    PS.node.printRanks = sortedNumbers(PS.node.printNo);
    // Node ranks continue after the member ranks: with 3 printed members and 2 printed nodes, the
    // nodes get ranks 4 and 5.
    PS.node.printRankBase = (int)PS.member.printRanks.size();
}

void Build_Export_Ranks()
{
    // Export ranks follow all print ranks, so Build_Print_Ranks must run first. With 3 members and
    // 2 nodes printed, the first exported member has rank 6.
    int base = (int)(PS.member.printRanks.size() + PS.node.printRanks.size());
    PS.member.exportRanks = sortedNumbers(PS.member.exportNo);
    PS.member.exportRankBase = base;
    PS.node.exportRanks = sortedNumbers(PS.node.exportNo);
    PS.node.exportRankBase = base + (int)PS.member.exportRanks.size();
}

// The map stays owned by the set, and the next building or clearing of the ranks makes the pointer
// invalid. It holds the sorted output numbers without the rank base, and n may be null.
const int *Get_Output_Rank_Map(int exportChannel, int node, int *n)
{
    const PointSet &s = node ? PS.node : PS.member;
    const std::vector<int> &m = exportChannel ? s.exportRanks : s.printRanks;
    if (n)
        *n = (int)m.size();
    return m.data();
}
