// The print-list viewer of liborvowin: shows a print list (PVL format) in its window.
//
// Until the viewer window exists this is a stand-in that records the arguments of the last call
// and shows nothing; the viewer replaces it in place.
#pragma once

// Shows the print list listFile; names in it that begin with "%PROJ%" are relative to
// projectPath. Returns 0.
int Quick_PVL_View(const char *projectPath, const char *listFile);

// The arguments of the last Quick_PVL_View call (empty before the first) and the number of calls.
const char *Last_PVL_View_Project(void);
const char *Last_PVL_View_File(void);
int Count_PVL_View_Calls(void);
