// Limits shared by the net generator and the analysis of solvex and meshex: the memory a run may
// use and the distance below which two geometric quantities count as the same.
#pragma once

namespace solvexrt {

// Memory one run may use for its net and its equation system (640 MiB). The analysis spills its
// band matrix to a swap file beyond it; the net generator derives its node budget from it.
constexpr long long MEMORY_LIMIT = 671088640;

// Length below which a distance or an arc's height counts as zero [mm]: the six decimals of the
// net file. An arc whose height (sag times chord) is below it is a straight line.
constexpr double POINT_TOLERANCE = 1e-6;

}  // namespace solvexrt
