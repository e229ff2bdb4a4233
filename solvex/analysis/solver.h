// Equation solver of solvex: assembly into a variable band, node-by-node elimination with an
// out-of-core store, back substitution for all load cases at once, and the stress recovery.
//
// Node k (its band number from the renumbering) carries the equations 3k, 3k + 1 and 3k + 2. Each
// equation owns a row of the upper triangle from its diagonal to the right; the three rows of a
// node are one contiguous block of L, L - 1 and L - 2 values. A node's rows are allocated when a
// node within its reach is assembled, eliminated as soon as every element at the node is in, and
// written to "FEM.OOC" in the working folder when the booked memory passes the limit. The pivot
// rows are kept unscaled; back substitution divides by the pivot.
//
// Under calculation mode 1 the whole pass (assembly, elimination, back substitution, stress
// recovery) is repeated as the crack iteration until no crack opens or grows or the iteration
// limit is reached.
#pragma once

#include <cstdio>

struct FEM_NODE;

// Solves the analysis model for all load cases and recovers the element results. A pivot that is
// not positive (or not a number) prints "Zero Error: Node %d (%f)" and ends the process with exit
// code 0 (the model is not held: a stop on the input). A swap file that cannot be written or read
// back ends it with its message and solvexrt::EXIT_RUN_FAILED.
void Calc_Stresses();

// Called by the memory account when the booked total would pass the limit: writes the rows of the
// eliminated nodes to the swap file and frees them. Does nothing while swapping is not allowed.
void Swap_Out_Blocks();

// Pivot statistics of the run: smallest, largest, and the mean of the pivots of one elimination
// (the sum of p / 3N over the run divided by the number of passes). All 0 before the first pivot.
void Track_Pivot(double p);
void Get_Pivot_Statistics(double *smallest, double *mean, double *largest);

// Summary array: kind 0 applied loads, kind 1 support reactions; load cases from 1. Per load case
// FEM_SUMMARY_STRIDE values: the sums x, y, z of the loads, those of the reactions, then the gross
// amounts (|x| + |y| + |z| of every single contribution) of the loads and of the reactions.
constexpr int FEM_SUMMARY_STRIDE = 8;
void Add_Summary(int kind, int lc, double x, double y, double z);
void Clear_Summary();
// Component c (0 x, 1 y, 2 z) of kind `kind` for load case lc (from 1).
double Summary_Value(int kind, int lc, int c);
// The gross amount of kind `kind` for load case lc: the scale of its sums, which a load case whose
// forces cancel (or that has none) leaves near 0.
double Summary_Gross(int kind, int lc);

// Adds a slanted point support (angle in degrees, three spring values) to the diagonal block of a
// node whose rows are being assembled.
void Add_Slant_Springs(FEM_NODE *node, double angle, const double k[3]);

// Adds a packed element matrix (upper triangle by columns) over `count` nodes into the band rows;
// every node must have rows. An entry outside a row is a broken band invariant and ends the
// process with solvexrt::EXIT_RUN_FAILED after one console line.
void Scatter_Packed_Matrix(FEM_NODE *const *nodes, int count, const double *matrix);

// Displacement (freedom 0..2) of a node in load case lc (from 1), valid after Calc_Stresses.
double Node_Displacement(const FEM_NODE *node, int freedom, int lc);

// Pass counter of the crack iteration: 0 in the first pass.
int Solver_Pass();
// Number of passes run by the last Calc_Stresses.
int Solver_Passes_Run();

// Work figures of the last run, for the tests and the benchmark.
struct SOLVER_STATISTICS {
    long long nodes_spilled;    // node blocks written to the swap file
    long long bytes_spilled;    // bytes written to it
    long long nodes_read_back;  // node blocks read back in back substitution
    long long peak_booked;      // largest booked total seen by the solver
    long long peak_booked_elimination;       // ... during assembly and elimination
    long long peak_booked_back_substitution; // ... during back substitution
    double ms_assembly;         // element matrices and loads, scatter, row allocation (all passes)
    double ms_elimination;      // elimination of the equations
    double ms_spill_write;      // writing rows to the swap file (not part of the assembly)
    double ms_spill_read;       // reading them back (part of the back substitution)
    double ms_back_substitution;
    double ms_stress_recovery;
};
const SOLVER_STATISTICS *Solver_Statistics();

// Clears the solver's run state (pivot statistics, running row length, swap state, counters).
void Reset_Solver_State();

// Swap file name in the working folder.
extern const char *const FEM_SWAP_FILE_NAME;
