// The print-list viewer and printer of liborvowin: show and print a print list (PVL format).
//
// Reading, page layout and painting are the viewer engine of platform/pvlview; the viewer window
// is PvlViewWindow (pvlviewwindow.h).
#pragma once

#include <string>

class PvlLayout;
class QString;
class QWidget;

// Shows the print list listFile in a viewer window "Druckliste - <title>"; names in it that
// begin with "%PROJ%" are relative to projectPath. The list is read and laid out at once, so the
// caller may remove the file when the call has returned. The window is not modal: the call
// returns at once, and several windows may be open. A list that cannot be read gives the box
// "Die Druckliste <Datei> kann nicht gelesen werden." and no window. Returns 1 when a window
// was opened, else 0 (also without a QApplication, where no window can exist).
int Quick_PVL_View(const char *projectPath, const char *listFile);
// The window the last successful Quick_PVL_View call opened, while it is open (else null).
QWidget *Last_PVL_View_Window(void);
// The help topic F1 opens in the viewer windows opened from now on (none before the first call).
void Set_PVL_View_Help(const char *topic);

// How the viewer names files to the user. savedName gives, for a file the program works on, the
// name of the saved file it stands for: the viewer's title, the PDF's default folder and name,
// the print job and the messages use it. workingFolder gives the folder of the program's working
// files, which the program removes: a file the user saves through the viewer's dialog is never
// put there. Null for either: the name as it stands, no such folder (the defaults). The program
// installs its own at start.
using PvlSavedNameFunction = QString (*)(const QString &name);
using PvlWorkingFolderFunction = QString (*)();
void Set_PVL_File_Names(PvlSavedNameFunction savedName, PvlWorkingFolderFunction workingFolder);
// The name the viewer shows for name, and whether path lies in the working folder.
QString Pvl_Saved_Name(const QString &name);
bool Pvl_In_Working_Folder(const QString &path);

// The arguments of the last Quick_PVL_View call (empty before the first) and the number of calls:
// callers' tests check what they asked to be shown.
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
// failed write keeps the previous PDF. A list that the viewer window last opened by
// Quick_PVL_View shows (same project path and list, the file unchanged since it was read: same
// file, size and times) is written from the window's pages without reading it again. Returns 1
// on success, else 0.
int Pvl_Write_Pdf(const char *projectPath, const char *listFile, const char *pdfPath);

namespace kvt {

// The print dialog for the laid-out pages (title docName) and the printing; true when printed.
bool printPvlLayout(const PvlLayout &layout, const QString &docName);
// Writes the laid-out pages as PDF to pdfPath; a failed write keeps an existing file. True when
// written.
bool writePvlPdf(const PvlLayout &layout, const QString &pdfPath);
// The error box of the print-list functions with its title and one line.
void pvlFileBox(const char *title, const std::string &line);

} // namespace kvt
