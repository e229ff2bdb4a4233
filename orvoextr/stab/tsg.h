// Shear stresses of the parts of the current thin-walled section: the eight internal forces of a
// check point are shared over the walls of the section's line-value list (one row per wall, or per
// leaf piece of an arc wall), with each part's shear forces, torsion share, largest shear stress
// and shear utilisation, and the residuals of the section's equilibrium.
//
// Units: kN, cm (moments kNcm), stresses kN/cm2. Forces in the order N, Vy, Vz, Mxp, My, Mz, Mxs, B.
#pragma once

#include <cstdint>

struct DWQB_Line_Values;
struct DWQB_Line_Value_Subs;
struct DWQB_Line_Value_List;

// One row of a table (nine values, as Calc_TSG_Shear_Stress writes them).
enum {
    TSG_ROW_LINE,       // line number
    TSG_ROW_Y,          // y, z of the part
    TSG_ROW_Z,
    TSG_ROW_OMEGA,      // mean sectorial coordinate of the part
    TSG_ROW_VY,         // the part's shear force in y and in z
    TSG_ROW_VZ,
    TSG_ROW_TORSION,    // the part's share of the primary torsion moment
    TSG_ROW_TAU,        // largest shear stress
    TSG_ROW_UTIL,       // sqrt(3) tau / f_y
    TSG_ROW_VALUES
};

// Header and rows in one block (rows directly after the header).
struct TSG_Table {
    double *rows;       // count rows of TSG_ROW_VALUES doubles
    int32_t count, capacity;
    int32_t list_value; // the list's cell count
    double umax;        // largest row utilisation, 0 for an empty table
    double vy_residual; // -Vy + sum of the parts' Vy
    double vz_residual; // -Vz + sum of the parts' Vz
    double reserved;    // always 0
    double mx_residual; // -(Mxp + Mxs) + sum of the parts' moments about the list's pole
};

// Row i of a table.
inline double *TSG_Row(TSG_Table *table, int i) { return table->rows + i * TSG_ROW_VALUES; }
inline const double *TSG_Row(const TSG_Table *table, int i) { return table->rows + i * TSG_ROW_VALUES; }

// Fills the table in *slot (reused when its capacity suffices, else replaced) with one row per
// list item (leaf mode 0) or per leaf piece (leaf mode 1), at least minCapacity rows allocated.
// 1, or 0 without slot, forces or list (slot unchanged), when the block cannot be allocated
// (slot NULL) or a part is missing.
int Make_TSG_Table(const double *forces, const DWQB_Line_Value_List *list, double fy, TSG_Table **slot,
                   int minCapacity, int leafMode);
void Free_TSG_Table(TSG_Table *table);

// Leaves of a sub-list: 1 when it is missing or has at most one entry, else the sum of the
// leaves of its entries' sub-lists.
int Count_TSG_Leaves(const DWQB_Line_Value_Subs *subs);
// Rows a table of the list would get in the leaf mode.
int Count_TSG_Parts(const DWQB_Line_Value_List *list, int leafMode);
// The part at a row position, the index of its list item and the leaves before it inside that item
// (-1 for an item without sub-list, and always in leaf mode 0); NULL beyond the parts.
const DWQB_Line_Values *Get_TSG_Part(const DWQB_Line_Value_List *list, int position, int leafMode,
                                     int *itemIndex, int *leafOffset);
const DWQB_Line_Values *Get_TSG_Part_Alias(const DWQB_Line_Value_List *list, int position, int leafMode,
                                           int *itemIndex, int *leafOffset);
// Leaf k of an item (the item itself when it has no pieces or k lies beyond them), and the leaves
// before it.
const DWQB_Line_Values *Find_TSG_Leaf(const DWQB_Line_Values *item, int k, int *before);
int Calc_TSG_Part_Stress(const double *forces, const DWQB_Line_Values *part, double fy, double *row);
