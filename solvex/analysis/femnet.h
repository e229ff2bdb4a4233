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
// cannot be read, the net is not connected or the model cannot be solved (a console line says
// why); 1 when the stage reached its end, also when <base>.fem could not be created.
int Make_FEM();

// Writes the result sections of all load cases (the model must be solved).
void Write_FEM_Results(FILE *fp);

// Reads the analysis keywords of <base>.inp and builds the boundary elements along the lines.
// Returns 1 on success, 0 on a failure (after at most one console line).
int Read_FEM_Input();

struct FEM_HOLEBEARING;
// Spreads the force of one hole bearing over the ring nodes of its screw hole facing the force.
void Distribute_HoleBearing(FEM_HOLEBEARING *record);
