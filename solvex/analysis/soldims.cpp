// Analysis dimensions of solvex, set once the system kind is known.
//
// Both systems carry three freedoms per node (wall u, v and rotation; plate w and two rotations);
// they differ in the results per node (plate three moments and two shear forces, wall three
// membrane forces) and in the values kept per line-support element (the wall adds the six values
// in global x, y).
#include "solvex/analysis/femmodel.h"
#include "solvex/analysis/solver.h"

#include "solvex/elements/fe_element.h"

void Init_Solver_Dimensions()
{
    FEM_MODEL &m = fem_model;
    const bool wall = m.system == 2;
    m.freedoms = 3;
    m.packed_triangle = 45;
    m.packed_line = 21;
    m.packed_spring = 78;
    m.node_results = wall ? 3 : 5;
    m.linesupport_values = wall ? 12 : 6;
    // The element family of the system, set up on its first use and kept.
    if (wall)
        FE_Init_Membrane_Descriptors_Once();
    else
        FE_Init_Plate_Descriptors_Once();
    const int nlc = m.n_loadcases > 0 ? m.n_loadcases : 1;
    m.summary = static_cast<double *>(
        FEM_Alloc(static_cast<long long>(nlc) * FEM_SUMMARY_STRIDE * static_cast<long long>(sizeof(double))));
}
