// Export texts of imported sections for the tests and the store entries made of them.
#pragma once

#include "orvoextr/stab/qimport.h"

#include <string>

// An equal-leg angle drawn as centre lines: nodes (0, 0), (10, 0), (10, 10), two walls of 1 cm,
// centroid (7.5, 2.5), shear centre at the corner, principal axes at 45 degrees. NEWLINES carries
// both walls (kind 0) and a line of another kind, which is no wall.
inline const char *angleExportText()
{
    return "7Q-QELM export\n"
           "OBJECT\n"
           "1 0 0 \xAE" "L-Winkel                \xAF\n"
           "NODES 3\n"
           "1 0 0\n"
           "2 10 0\n"
           "3 10 10\n"
           "LINES 2\n"
           "1 1 2 1\n"
           "2 2 3 1\n"
           "NEWLINES\n"
           "1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n"
           "3 1 3 0 0 0.5 0.5 0 1 0 0 0 0 1 0 0 0\n"
           "2 2 3 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n"
           " -1\n"
           "VALUES\n"
           ".A__20\n"
           ".I11334.17\n"
           ".I2284.17\n"
           ".W1+-26.71\n"
           ".IT_0.6667\n"
           ".CM_0\n"
           ".EY_7.5\n"
           ".EZ_2.5\n"
           ".YMN-7.5\n"
           ".YMX3\n"
           ".ZMN-3\n"
           ".ZMX7.5\n"
           ".YM_10\n"
           ".ZM_0\n"
           ".ALF45\n"
           ".rom2.5\n";
}

// A new store entry of the given type, name and text.
inline ImportedSection *importedEntry(int type, const char *name, const std::string &text)
{
    ImportedSection *e = New_Imported_Section();
    e->type = type;
    Set_Imported_Section_Text(e, text.c_str());
    Rename_Imported_Section(e, name);
    return e;
}
