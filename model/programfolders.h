// Process-wide names that kolpsapp's entry sets once, beside the per-component file names of
// kolpdata.h: the basic name of the component and the two program folders.
#pragma once

#include <QString>

// The component's basic name (window title, print lists).
extern QString basic_name;
// EXEC + "/7q-kolps/": the folder of the programs and of their style sheets.
extern QString program_folder;
// EXEC + "/7q-tqv90/data/": the data folder of the sibling product (pictures of print lists and
// of the joint dialog).
extern QString sibling_data_folder;

// Forms program_folder and sibling_data_folder from the value of EXEC (empty when unset).
void setProgramFolders(const QString &exec);
