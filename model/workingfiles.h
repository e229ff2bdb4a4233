// The component's working files: nothing beside the saved data file changes before the user saves.
//
// When the window opens a component, openWorkingFiles copies the saved component's result files
// (analysis files, result buffers, joint results, check list, pictures, print lists, window
// settings) into a working folder of the program's own and points every component file name
// (component_base, the names setComponentFileNames forms but the data file's, the runtime's
// component path) at the copies there. Edits, runs and prints change only the copies; outdated
// results stay beside the saved data file until a save replaces or removes them.
// MEBA95_DATA::write_data puts the working files in place beside the data file through
// SavedComponentWrite, the data file last; leaving without a save removes the working folder
// (closeWorkingFiles), and the saved files stay as they were.
//
// The working folder lies in TEMP (else TMPDIR, else /tmp when TMPDIR is not set) and is named
// "kolps-<pid>-XXXXXX"; its file "owner" names the process, the saved component, the host and the
// process's start time, and the session holds it locked. Every opening removes this user's
// folders whose session has ended (a crash, a kill), of any component, the temporaries an
// interrupted save left beside the component, and takes back the files a save had put in place
// before it was interrupted ahead of the data file.
#pragma once

#include "model/savejournal.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// True while a working folder stands in for the component's result files.
bool workingFilesActive();
// The saved component's prefix: the one the working folder stands in for, else component_base.
QString savedComponentBase();
// The working folder (empty when none is active).
QString workingFolder();

// The name of the saved file a working file stands in for (what messages name); any other name
// as it is.
QString savedFileName(const QString &name);
// The same for a name in the file system's encoding, as messages print it.
QByteArray savedFileName(const char *name);

// Opens the working folder for the component set by setComponentFileNames: cleans what crashed
// runs and interrupted saves left, copies the saved result files in and switches the names. The
// folder lies in TEMP (else TMPDIR), else (neither an existing folder, or unwritable or full) in
// a hidden folder ".kolps-<pid>-XXXXXX" beside the component. A saved result file that cannot be
// read (a broken link, or not a regular file: a FIFO, a device) is left out:
// workingFilesLeftOut names it, and a save leaves it as it stands. False (and the names stay
// those of the saved component) when no folder could be had at all (workingFolderMissing);
// nothing beside the component has changed then.
bool openWorkingFiles();
// The saved result files (full names) the active working folder's opening left out.
QStringList workingFilesLeftOut();
// True when the last opening of a component found no working folder: its runs would write
// beside the saved files, so the window refuses them.
bool workingFolderMissing();
// What the last opening could not take back of an interrupted save (German lines for a message;
// empty when nothing was left). The opening of a component that is open read-only elsewhere
// leaves everything beside it as it stands.
QStringList interruptedSaveProblems();
// Removes the working folder and names the saved component's files again; nothing without a
// working folder.
void closeWorkingFiles();

// The file names (without folder) among the files of folder that belong to the component's
// results under prefix name part baseName and variant index: what a save carries beside the
// data file and an opening copies into the working folder.
QStringList componentResultFiles(const QString &folder, const QString &baseName, int index);

// The forms the writers give the result files with running numbers, as regular expressions of
// the name after the component prefix ("II" the two-digit variant index): a joint result file
// "95_fugII_%03d.erg", a print-screen picture "_dru95_<kind>_%d.png" or "_dru95_<kind>_%d_%d.png"
// (kind "scr" or "screen%d"; the picture form ends at the dot, before "png" or "bmp"), a
// cut-line list "_cut_%d_%d_%d_%d.pvl". Anchored so, they never take in the files of a component
// whose name begins with this one's ("P_cut_1" beside "P").
extern const char kJointResultForm[];
extern const char kScreenPictureForm[];
extern const char kCutListForm[];

// Removes the files beside component_base whose name is its name part followed by a name of
// form (the variant component_index); the number removed. Nothing without a component.
int removeComponentFilesOfForm(const QString &form);

// The rename a save puts its files in place with (rename(2) unless a test sets another): 0 on
// success, as rename.
using SaveRenameFunction = int (*)(const char *from, const char *to);
void setSaveRename(SaveRenameFunction rename);
// The maker of a working folder (mkdtemp(3) unless a test sets another): the pattern's path, or
// null when no folder was made.
using MakeFolderFunction = char *(*)(char *pattern);
void setMakeWorkingFolder(MakeFolderFunction make);

// The files of one save: each written completely to a temporary file beside its target first,
// then all put in place, the file marked last (the data file) after every other; a rename that
// fails puts every file already replaced back (each replaced file is kept as
// "<name>.<id>.kolps-old" until the last rename stands), so the folder holds the old files or the
// new ones. The save's journal (savejournal.h), beside the data file from its first temporary to
// the end, lets an opening do the same after a crash. Temporaries left when the object goes (a
// failed write, no commit) are removed; a failed taking back keeps them with the journal.
class StagedFiles {
public:
    StagedFiles() = default;
    StagedFiles(const StagedFiles &) = delete;
    StagedFiles &operator=(const StagedFiles &) = delete;
    ~StagedFiles();

    // Writes the content to a temporary beside path (write returns false on a failed write);
    // false also when the temporary cannot be made, written, flushed or closed. last: the file
    // put in place after all others (the data file).
    template <class Fn>
    bool write(const QByteArray &path, const char *mode, Fn write, bool last = false)
    {
        FILE *f = open(path, mode, last);
        if (f == nullptr)
            return false;
        const bool ok = write(f);
        return close(f, ok);
    }
    // A copy of source staged for path.
    bool copy(const QByteArray &source, const QByteArray &path);
    // path staged as a second name of the file staged for target (a hard link of its temporary),
    // so that the bytes are written once. False when target has no staged file or the link
    // cannot be made; nothing is staged for path then.
    bool link(const QByteArray &target, const QByteArray &path);
    // path removed with the commit (kept as its backup until the commit stands).
    void remove(const QByteArray &path);

    // Puts every file in place; true when all are. A target that cannot be replaced (a folder of
    // its name) is found before any file is renamed; a failed rename takes back the renames made.
    // failed (when given) names the target that failed.
    bool commit(QByteArray *failed = nullptr);

private:
    FILE *open(const QByteArray &path, const char *mode, bool last);
    bool close(FILE *f, bool ok);

    struct Staged {
        QByteArray temporary;  // empty for a removal
        QByteArray target;
        bool last = false;
    };
    std::vector<Staged> staged_;
    SaveJournal journal_;
};

// Stages, for a save, a copy of every result file of the working folder beside the saved
// component and the removal of every saved result file the working folder no longer holds
// (nothing without a working folder). False, naming the file in failed, when a copy could not be
// staged.
bool stageWorkingFiles(StagedFiles &files, QByteArray *failed);
