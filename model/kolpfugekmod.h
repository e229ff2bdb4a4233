// Whether a joint's splice board has a modification factor k_mod in the wall's service class.
// EN 1995-1-1 Table 3.1 gives OSB/2 none in service class 2 and OSB/3, OSB/4 none in service
// class 3: such a board cannot be rated. The joint dialog says so when the board is chosen, and
// the check names the joint as not rated with this reason instead of rating it with k_mod 0.
#pragma once

#include <string>

struct KOLP_FUGE;

// The reason a splice board of material and grade cannot be rated in the service class (8-bit
// text, e.g. "OSB 2 hat in Nutzungsklasse 2 keinen Modifikationsbeiwert kmod (DIN EN 1995-1-1,
// Tab. 3.1)"); empty where it has a k_mod for every load-duration class (ständig to sehr kurz),
// for metal boards and for the joint types without a board.
std::string boardKmodGap(int connectionType, int material, int grade, int serviceClass);

// boardKmodGap of a designed joint in the wall's service class; empty for a joint that is not
// designed.
std::string jointKmodGap(const KOLP_FUGE *joint);

// The line that names such a joint as not checked: "<name>: nicht nachgewiesen: <reason>";
// empty where jointKmodGap is.
std::string jointKmodNote(const KOLP_FUGE *joint);
