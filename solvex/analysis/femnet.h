// The finite-element stage of solvex: the net of <base>.net read into the analysis model, the
// analysis input read and the nodes renumbered.
#pragma once

#include <cstdio>

// Reads <base>.net (NODES with their owner records, ELEMENTS) into the node and triangle lists of
// the analysis model. Returns 0 when the file cannot be opened, when NODES is missing or has
// fewer than 3 nodes, when ELEMENTS is missing or empty, when a node or triangle record is short,
// when a coordinate is not a finite number, or when a triangle names a node that the net does not
// have.
int Read_FEM_Net();

// The finite-element stage: deletes <base>.fem, reads the net and the analysis input, renumbers
// the nodes, solves all load cases and writes <base>.fem. Returns 0 when the net or the input
// cannot be read, the net is not connected, the model cannot be solved or its reactions do not
// balance its loads (a console line says why); 1 when the stage reached its end, also when
// <base>.fem could not be created.
int Make_FEM();

// Adds the reactions of the point and slanted supports of all load cases to the summary (once,
// after the solution; the line supports add theirs in the stress recovery).
void Add_Point_Reactions();

// Relative tolerance of the equilibrium check, a share of the gross load.
constexpr double FEM_BALANCE_TOLERANCE = 1e-6;

// The equilibrium check of the solved model: 1 when in every load case the reaction sums balance
// the load sums in x, y and z to FEM_BALANCE_TOLERANCE of the gross load (of the gross reactions in
// a load case without forces); else 0 after the console line "Zero Error: Lastfall ..." naming the
// load case, the direction and both sums, the line of a system that is not held.
int Loads_Balanced();

// Writes the result sections of all load cases (the model must be solved, its point reactions
// added).
void Write_FEM_Results(FILE *fp);

// Reads the analysis keywords of <base>.inp and builds the boundary elements along the lines.
// Returns 1 on success, 0 on a failure (after at most one console line).
int Read_FEM_Input();

struct FEM_HOLEBEARING;
// Spreads the force of one hole bearing over the ring nodes of its screw hole facing the force.
void Distribute_HoleBearing(FEM_HOLEBEARING *record);
