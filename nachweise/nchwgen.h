// Entry points of the check editor that the check model calls when it generates the load
// collectives of its rule groups: the regeneration of the editor tree and the calculation-input
// lines of the collectives generated for one rule.
#pragma once

#include <cstdio>

// Rebuilds the standard extremizations and every generation rule of the editor tree; 1 when
// something changed or a rule was regenerated, 0 (nothing done) with an empty load-case table.
int Regenerate_Nachweise(void);
// Writes the collectives generated afresh for rule node m of check node n (positions from 0 in
// list order) in the form Read_LkomListe reads (Write_Regel_Lkoms); the number written, 0 for a
// negative position, no file, no such node or nothing to write, -1 after a write error.
int Write_Generated_Lkoms(int n, int m, FILE *file);
