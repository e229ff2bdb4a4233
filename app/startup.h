// kolpsapp's entry: prepares the process, forms the component's names from the command line
// ("kolpsapp identifier (not read) variant-index"), builds, shows and runs the main window.
#pragma once

#include <QTranslator>

#include <functional>
#include <memory>

class MainWindow;
class QLabel;

// The variant index: argument 3 read as a decimal number; 0 when it is missing or not a number.
int variantIndexArgument(int argc, char **argv);

// Takes the component from the command line (argc >= 2): the runtime's component path, the
// program folders from EXEC, the private data path, the basic name of the current object and
// the per-component file names (identifier whole, any length; variant index as above).
void setComponentFromArguments(int argc, char **argv);

// Installs the German texts of Qt's own widgets (standard buttons "Abbrechen", ...): the
// program's resource ":translations/qtbase_de" when it carries one, else "qtbase_de" of the Qt
// installation's translations folder. Returns the installed translator, null when neither is
// there (Qt's English texts stay).
std::unique_ptr<QTranslator> installQtBaseTranslator();

// The window's one way of writing numbers, as the print list and the data files write them: a
// decimal point and no group separator (the default QLocale of the widgets). A comma is never
// read as a group separator; the decimal fields (ORVOSpinBox) take it as the decimal point.
void installUserLocale();

// Names the program's help: the pages of "7Q_KOLPS.HLP" in the folder "help" of the private data
// path (DATA/help/7Q_KOLPS/<topic>.html). Returns 1 when that folder exists.
int initProgramHelp();

// Installs the editor's beam dialog and the timber and steel check-settings dialogs as the
// makers the main window opens them through.
void installBeamDialogs();

// Installs the program's actions and checks editors, the analysis and the design-check run after
// it as the main window's commands reach them (tests restore the defaults with empty functions),
// the services through which a check run's export file carries the actions and checks, and the
// counter of the component's active checks by type that the annex prints follow.
void installEditorsAndCalculation();

// The whole start-up; returns the process exit code (0 after the usage text, else 1). shown, when
// given, is called once the main window shows, before the event loop runs (a driver that works
// the window, as the example run does).
// Shows what a reader skipped in a file read on the user's behalf after the start (an annex,
// a catalogue, a profile list): the lines the readers' rule stores, in one message once the
// event loop runs again.
void installReadReportBox();

// The window's message line: everything the libraries report through PrintMessage shows on
// line (the status line's message label; null while the window is being built: the box alone)
// and, once the event loop runs again, in one warning box; the fatal path of the guarded
// allocation shows its message in an error box before the program ends. removeMessageLine goes
// back to standard output and the previous fatal hook.
void installMessageLine(QLabel *line);
void removeMessageLine();

int kolpsMain(int argc, char **argv, const std::function<void(MainWindow *)> &shown = {});
