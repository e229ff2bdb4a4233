/*
 * Defines three process-wide strings and derives the two folder paths from the EXEC value.
 */
#include "model/programfolders.h"

QString basic_name;
QString program_folder;
QString sibling_data_folder;

void setProgramFolders(const QString &exec)
{
    program_folder = exec + QStringLiteral("/7q-kolps/");
    sibling_data_folder = exec + QStringLiteral("/7q-tqv90/data/");
}
