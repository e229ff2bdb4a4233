// Load-case result sets of the points of a check kind: the binary result file of a kind (load-case
// results or load-collective results) and the rows of the current block of points in memory.
//
// File layout (little-endian): six int32 header words (load-case count, reserved, point count,
// component count, load-case stride, data offset), the int32 load-case ids (kind * 100000 +
// number), then float64 values at data offset + (load case * stride + point * components +
// component) * 8.
#pragma once

#include <cstdio>
#include <vector>

// Options of Open_Lastfall_Result_Set_Options.
struct Lastfall_Result_Options {
    const char *mode = "rb";
    int added = 0;                   // load cases appended to the set (zero rows)
    const int *addedIds = nullptr;   // their ids
    int dumpFlags = 6;
};

// A load-case result set; owned by its user. All fields are zero when closed; the destructor
// closes a set still open.
struct Lastfall_Result_Set {
    FILE *file = nullptr;
    std::vector<int> numbers;  // load-case number per position (id % 100000)
    std::vector<int> kinds;    // id / 100000
    int count = 0;             // file load cases + added ones
    int fileCount = 0;
    int pointCount = 0;
    int componentCount = 0;
    long long stride = 0;      // values from one load case to the next
    long long dataOffset = 0;
    long long largestRow = 0;
    // Block
    int kept = 0;              // components kept per point
    int blockStart = 0;
    int blockCount = 0;
    long long perLoadCase = 0; // block count * kept
    long long loaded = 0;      // number of values in memory
    std::vector<double> values;
    // A set over a result buffer: its values (load case by load case, the set's stride apart);
    // the block is then a window onto them (appstore.h).
    const double *memory = nullptr;

    Lastfall_Result_Set() = default;
    Lastfall_Result_Set(const Lastfall_Result_Set &) = delete;
    Lastfall_Result_Set &operator=(const Lastfall_Result_Set &) = delete;
    ~Lastfall_Result_Set();
};

// Row descriptor of the getters.
struct Lastfall_Result_Row {
    const double *values = nullptr;
    int count = 0;
    int value = 0;
    int stride = 0;
};

// Opens the component file with the suffix. 1 when opened, and also when the file does not
// exist (the set is left unchanged); 0 on a bad header, a short read or a file that does not
// hold what its header promises (the set is closed).
int Open_Lastfall_Result_Set(const char *suffix, Lastfall_Result_Set *set);
int Open_Lastfall_Result_Set_Options(const char *suffix, const Lastfall_Result_Options *options,
                                     Lastfall_Result_Set *set);
// Reads the rows of points start..start+count-1 of every load case, components per point the
// larger of the wanted and the stored count (the extra ones 0). fn(load case, point, row) is
// called for every row read; a 0 fails the read. A set without a file gives 1 and no rows.
int Read_Lastfall_Result_Block(int components, int start, int count, Lastfall_Result_Set *set,
                               int (*fn)(int loadCase, int point, double *row));
void Free_Lastfall_Result_Block(Lastfall_Result_Set *set);
// Count, numbers (id % 100000), kinds (id / 100000) and the largest row from the ids (the point
// and component counts and the stride set before).
void Set_Lastfall_Result_Ids(Lastfall_Result_Set *set, const int *ids, int n);
void Close_Lastfall_Result_Set(Lastfall_Result_Set *set);
// The row of the load case at the 1-based position (whose number must be n). count <= 0 gives a
// zeroed descriptor and 1. A mismatch writes the fatal message "Fehler beim Lesen der
// Lastfallergebnisse (LF %d) !!!" (inside a check run: CheckRunAbort) and gives 0.
int Get_Lastfall_Result_Row(int n, int position, Lastfall_Result_Set *set, int count, int value,
                            Lastfall_Result_Row *out);
// The row of block point b of that load case, count 1.
int Get_Lastfall_Result_Value(int n, int position, int b, Lastfall_Result_Set *set, int count,
                              int value, Lastfall_Result_Row *out);
// The fatal message of a failed load-case read (number n > 0 named); 0.
int Lastfall_Result_Error(int n);
