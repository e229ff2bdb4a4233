// Leaving the main window and saving the project: the action "Ende" with its exit dialog (asked
// only when something is unsaved), the window's close box and the action "Eingabedaten
// speichern", which saves the results with the data file they belong to.
//
// A save that fails keeps everything the user entered: write_data leaves the previous data file
// and shows one box naming the file; the window then stays open and keeps its modified mark.
#include "app/exitdialog.h"
#include "app/mainwindow.h"
#include "editor/graphicsscene.h"
#include "model/componentlock.h"
#include "model/kolpdata.h"
#include "model/kolpviews.h"
#include "model/workingfiles.h"
#include "orvoextr/extrem/appresultfile.h"
#include "orvoextr/einwirkung/nwmessage.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "platform/os/files.h"
#include "platform/orvowin/script.h"
#include "platform/text/dostext.h"
#include "tqvsbnw/calc/resultsources.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>

#include <cstdio>
#include <new>

bool confirmEndWithoutSaving()
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Achtung"),
                    QStringLiteral("Programm beenden\nohne vorherhige\nDatensicherung ?"),
                    QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    return kvt::execModal(&box, QMessageBox::No, "Achtung") == QMessageBox::Yes;
}

// True when the program may end without saving: the window has no unsaved changes, or the user
// answers the question with Yes.
bool askEndWithoutSaving(QWidget *window)
{
    return !window->isWindowModified() || confirmEndWithoutSaving();
}

namespace {

int writeResultBuffers(FILE *file, void *)
{
    // What governs the overall utilisation and the member check parts the run could not make
    // follow the buffers, so that the list of the reopened component names them as right after
    // the run.
    return Write_APP_Result_Buffers(file, Global_EinwirkungsGruppe) == 1 && writeOverallGoverning(file) == 1 &&
                   writeMemberPartsNotMade(file) == 1
               ? 1
               : 0;
}

// The design-check result buffers into appbuf_file_name. They go through a temporary file that
// replaces the old file only after every buffer was written and the file closed, so a failed
// write never leaves a cut file in place of the stored results. Failing is silent: the stored
// results are then those of the previous save.
void writeResultBufferFile()
{
    osReplaceFile(QFile::encodeName(appbuf_file_name).constData(), writeResultBuffers, nullptr);
}

// Saving the project: the data file with the window settings and the results that belong to it
// (the design-check result buffers and the copy of the print list), so that a later start finds
// the results the saved data file announces. The settings and results are written into the
// working files first and go in place with the data file (see write_data). False when the data
// file was not written (write_data has named it, or the user kept a refused file with "Nein");
// nothing beside the component has changed then. ending: the save of "Ende mit Speichern", which
// leaves the copy of every current print list behind.
bool writeProjectFiles(MainWindow &w, bool ending)
{
    const bool replacesRefused = meba95_data.holdsRefusedFile();
    int written = 1;
    QString failure;
    try {
        // Memory the guarded allocation cannot get on the way ends the save, not the program.
        CheckRunScope recoverable;
        written = meba95_data.write_data([&w, ending, replacesRefused] {
            // The raw analysis input and the print list of the refused file are that file's, not
            // the input's now in its place (write_data has removed its results).
            if (replacesRefused)
                deleteRunFiles();
            w.saveWindowSettings();
            writeResultBufferFile();
            // The print list's copy, only of a print list made from the input just saved: a print
            // list written before the last change of the input describes another component, and the
            // copy of an earlier save would too. A missing print list means there is nothing to copy.
            // A current list already copied (or found so when the component was opened) leaves the
            // copy as it is. The copy is a second name of the list's file, so that its bytes are
            // written once: a new print list, like a save, puts a new file in place of its name.
            if (!w.printListCurrent || !QFile::exists(pvl_file_name)) {
                QFile::remove(kvt_pvl_file_name);
            } else if (w.printListUncopied || ending) {
                osLinkOrCopyFile(QFile::encodeName(pvl_file_name).constData(),
                                 QFile::encodeName(kvt_pvl_file_name).constData());
            }
        });
    } catch (const std::bad_alloc &) {
        failure = QStringLiteral("Speicher nicht ausreichend");
    } catch (const CheckRunAbort &abort) {
        failure = fromDosText(abort.text().c_str()).trimmed();
        while (failure.endsWith(QLatin1Char('!')))
            failure.chop(1);
    }
    if (!failure.isEmpty()) {
        // The files are written to temporaries and put in place last: a save that ends on the
        // way leaves every saved file as it was.
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"),
                        failure + QStringLiteral(": die Eingabe wurde nicht gespeichert.\n"
                                                 "Die gespeicherte Datei ist unver\u00e4ndert."),
                        QMessageBox::Ok);
        kvt::execModal(&box, QMessageBox::Ok, "Speichern");
        written = 1;
    }
    if (written == 2) {
        // The user kept the file that was refused at the opening: nothing failed.
        if (w.statusLabel)
            w.statusLabel->setText(QStringLiteral("Nicht gespeichert: %1 bleibt, wie sie ist")
                                       .arg(QDir::toNativeSeparators(savedFileName(data_file_name))));
        return false;
    }
    if (written != 0) {
        // The box write_data showed goes; the status line keeps saying that nothing was saved.
        if (w.statusLabel)
            w.statusLabel->setText(QStringLiteral("Speichern fehlgeschlagen: die Eingabe ist nicht in %1 "
                                                  "gespeichert, die gespeicherte Datei ist unver\u00e4ndert")
                                       .arg(QDir::toNativeSeparators(savedFileName(data_file_name))));
        return false;
    }
    if (w.printListCurrent && QFile::exists(pvl_file_name) && (w.printListUncopied || ending))
        w.printListUncopied = false;
    w.runSinceSave = false;
    // A window opened read-only whose save took the lock over writes from now on.
    w.setWindowTitle(mainWindowTitle());
    return true;
}

} // namespace

void MainWindow::disconnectSelectionSync()
{
    if (scene)
        disconnect(scene, &QGraphicsScene::selectionChanged, this, &MainWindow::sync_selections_tree);
    connectTreeSelections(false);
}

void MainWindow::ExitClicked()
{
    // Nothing unsaved (neither input nor results since the data file was read or written):
    // the program ends without a question and keeps the results that belong to the file.
    if (!isWindowModified() && meba95_data.calc_state == meba95_data.loadedCalcState) {
        disconnectSelectionSync();
        QCoreApplication::quit();
        return;
    }
    ExitDialog dialog;
    switch (kvt::execModal(&dialog, 0, "Beenden")) {
    case 2:
        leaveWithoutSaving();
        QCoreApplication::quit();
        break;
    case 1:
        if (!writeProjectFiles(*this, true))
            return;  // write_data has named the file; the window and its input stay
        disconnectSelectionSync();
        QCoreApplication::quit();
        break;
    default:
        break;
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!askEndWithoutSaving(this)) {
        event->ignore();
        return;
    }
    leaveWithoutSaving();
    QCoreApplication::exit(32768);
}

void MainWindow::leaveWithoutSaving()
{
    disconnectSelectionSync();
    // Without a working folder the runs wrote beside the data file: after a run or a change since
    // the data file was read or written, those files (the analysis, the check results, the
    // pictures and the print list made from them) are no longer the file's, and a later opening
    // would take them for its results. They go; the component then opens without results.
    // (Beside a refused file nothing is removed: it is that file's.) A change that left the
    // results standing (a cut line deleted, a view stored) clears only the saved bit 0x02.
    // With a working folder the files beside the data file are untouched: the folder goes with
    // the window (closeWorkingFiles).
    // Without any working folder nothing was run: the files beside the data file are the saved
    // ones. A window that only reads the component (another process writes it) removes nothing
    // of it.
    const int savedBit = 0x02;
    if (!workingFilesActive() && !workingFolderMissing() && componentReadOnlyReason().isEmpty()
        && (runSinceSave || (meba95_data.calc_state | savedBit) != (meba95_data.loadedCalcState | savedBit)))
        deleteRunFiles();
}

bool MainWindow::fileSave()
{
    if (!writeProjectFiles(*this, false))
        return false;  // the modified mark stays: the input is not on disk
    setDirty(-1, -1, 0);
    return true;
}
