// Numeric tables of the field element types, computed once by exact rational arithmetic.
//
// Internal to the element library: FE_Init_Field_Types (fe_element.cpp) calls FE_Build_Tables
// once and binds the table sets to the field types. The shape index follows FE_ALL_SHAPES:
// LINE2, LINE3, LINE4, LINE3R2, LINE4R2, TRI3, TRI6, TRI9, TRI6R3, TRI9R3, QUAD4, QUAD8, QUAD12,
// QUAD8R4, QUAD12R4.
#pragma once

#include "solvex/elements/fe_element.h"

enum
{
    FE_SHAPE_COUNT = 15
};

// Fills the fifteen table sets (by shape index) and the two quadrature sets (2x2, 3x3).
void FE_Build_Tables(FE_TABLE_SET sets[FE_SHAPE_COUNT], FE_QUADRATURE quadratures[2]);
// A table built by FE_Build_Tables, by name; null when unknown.
const FE_TABLE *FE_Lookup_Table(const char *name);
