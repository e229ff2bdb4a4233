// Test support of the result views: the load-case result buffers that the design-check run
// builds from the analysis results, made directly from a result container so that the views can
// be tested before the check run exists. One buffer per owner kind (1 area net, 2 beams, 3 line
// supports, 7 joints), one layer per load case of the container with the given owner, rows as
// the check run's value readers build them: 18 components per net node (kind 1), 12 per beam or
// line-support node and per joint result point; positions x and y in metres (kind 1), the
// position along the beam in metres (kind 2), the position along the line or joint in
// millimetres followed by 1 ... 6 (kinds 3 and 7). Joint rows hold the differences across the
// joint (node minus its twin) and the spring values, interpolated at the result point.
#pragma once

#include <vector>

class MEBA95_KOLP;
struct APP_Result_Buffer;

struct LoadCaseBuffers {
    APP_Result_Buffer *area = nullptr;
    APP_Result_Buffer *beams = nullptr;
    APP_Result_Buffer *lineSupports = nullptr;
    APP_Result_Buffer *joints = nullptr;
};

// Builds the four buffers (linked into the application result list) from kolp for the current
// calc_mode and the joints of the project data object; owners holds one owner per load case of
// kolp.loadCaseNumbers (missing ones null).
LoadCaseBuffers makeLoadCaseBuffers(const MEBA95_KOLP &kolp, const std::vector<void *> &owners);
