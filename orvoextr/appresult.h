// The application result buffers of the design checks: one buffer per result table, its rows
// labelled by records of the load and check model.
#pragma once

#include <vector>

struct APP_Result_Buffer {
    int owner = 0;             // owner code (1 area, 2/3/6 lines, 4 point supports ...)
    int resultType = 0;        // result type code, see Get_Result_LType
    std::vector<void *> rows;  // row records: load cases (family 2), extremizations (7), load
                               // collectives (11, 21), checks (15)
    int rowCount() const { return static_cast<int>(rows.size()); }
};

// The layout family of a result type code: the code modulo 100, then 6..9 give 7, 10..13 give
// 11, 14..17 give 15, 20..23 give 21; other values unchanged.
int Get_Result_LType(int code);
