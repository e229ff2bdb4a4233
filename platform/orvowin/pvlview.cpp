// Stand-in of the print-list viewer: records the arguments (see pvlview.h).
#include "platform/orvowin/pvlview.h"

#include <string>

namespace {
std::string lastProject;
std::string lastFile;
int calls = 0;
} // namespace

int Quick_PVL_View(const char *projectPath, const char *listFile)
{
    lastProject = projectPath ? projectPath : "";
    lastFile = listFile ? listFile : "";
    ++calls;
    return 0;
}

const char *Last_PVL_View_Project(void) { return lastProject.c_str(); }
const char *Last_PVL_View_File(void) { return lastFile.c_str(); }
int Count_PVL_View_Calls(void) { return calls; }
