// The print-list viewer and printer of liborvowin: show and print a print list (PVL format).
//
// Reading, page layout and painting are the viewer engine of platform/pvlview. Quick_PVL_View is
// still a stand-in that records the arguments of its last call and shows nothing; the viewer
// window replaces it in place.
#pragma once

// Shows the print list listFile; names in it that begin with "%PROJ%" are relative to
// projectPath. Returns 0.
int Quick_PVL_View(const char *projectPath, const char *listFile);

// The arguments of the last Quick_PVL_View call (empty before the first) and the number of calls.
const char *Last_PVL_View_Project(void);
const char *Last_PVL_View_File(void);
int Count_PVL_View_Calls(void);

// Prints the print list: reads and lays it out (a list that cannot be read gives the box "Die
// Druckliste <Datei> kann nicht gelesen werden."), then asks with the print dialog. The dialog
// is a modal wait of the scripted-answer queue: a scripted action may set the dialog's printer
// to a PDF file and accept (the pages go to that file) or answer 0 (cancel). Returns 1 when the
// pages were printed, else 0.
int Quick_PVL_Print(const char *projectPath, const char *listFile);

// Writes the pages of the print list to the PDF file pdfPath (A4, high resolution). The file is
// written beside the target under a temporary name and renamed over it only when complete, so a
// failed write keeps the previous PDF. Returns 1 on success, else 0.
int Pvl_Write_Pdf(const char *projectPath, const char *listFile, const char *pdfPath);
