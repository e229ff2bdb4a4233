// The journal of a save: what an opening needs to take back or finish exactly the save that was
// interrupted (a crash, a kill), and nothing else.
//
// A save writes its journal "<data file>.<id>.kolps-journal" beside the data file before its
// first temporary, adds each temporary it makes, and before its first rename records every step
// it will take: each target with its temporary, the name its old file is kept under
// ("<target>.<id>.kolps-old") or that it is new, and the data file it replaces (inode, size,
// modification time and SHA-256, or that there was none) and the one it puts in place. The
// journal goes last, after the save's files are all in place or all back.
//
// An opening reads the journals of its component (every variant: the variants share files) and
// decides on the files' inodes and contents, never their times (a touch, a backup tool or a copy
// changes those): a save whose data file still holds the bytes it replaced is taken back; one
// whose data file holds the bytes it put in place is finished (its kept old files go); one whose
// data file holds neither (a newer save stands) keeps the files as they stand and only loses its
// own leftovers. A kept old file goes only while its target holds a file. A file is renamed or
// removed only when the journal names it in the expected form, beside the data file, and it is
// the very file the save made or kept (its inode). Where the opening cannot tell what stands (a
// journal that cannot be read, a data file that cannot be read, files of the save that are no
// longer the ones it made, as after a copy of the folder), the journal and every file stay as
// they are and the component opens read-only with the reason. Journals and data files are opened
// so that a FIFO or a device under their names never blocks.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class SaveJournal {
public:
    SaveJournal();
    SaveJournal(const SaveJournal &) = delete;
    SaveJournal &operator=(const SaveJournal &) = delete;

    // Starts the journal of a save of dataFile beside it, naming the temporaries already made.
    // False when it cannot be written.
    bool start(const QByteArray &dataFile, const std::vector<QByteArray> &temporaries);
    bool started() const { return !path_.isEmpty(); }
    // The journal's path (empty before start).
    const QByteArray &path() const { return path_; }
    // Adds a temporary the save made (open is its descriptor). False when it cannot be written.
    bool addTemporary(const QByteArray &temporary, int fd);

    // The name the old file of target is kept under until the save stands.
    QByteArray backupName(const QByteArray &target) const;

    struct Step {
        QByteArray target;
        QByteArray temporary;  // empty for a removal
        bool present = false;  // target stands (its old file is kept under backupName)
    };
    // Records the steps of the save (every file but the data file, in their order) and the data
    // file's temporary before the first rename. False when the journal cannot be written or a
    // file is not beside the data file.
    bool commit(const std::vector<Step> &steps, const QByteArray &dataTemporary);

    // The save's files are all in place or all back: the journal goes.
    void finish();
    // Taking back failed: the journal stays for the next opening.
    void keep() { kept_ = true; }
    bool kept() const { return kept_; }

private:
    bool append(const QByteArray &lines, bool sync);

    QByteArray id_;
    QByteArray folder_;
    QByteArray dataName_;
    QByteArray path_;
    bool ok_ = true;
    bool kept_ = false;
};

// Takes back or finishes the saves of component baseName (any variant) whose journals stand in
// folder. own(name, index) is true for a file a save of variant index may write besides its data
// and annex files. rename is the rename to use (0 on success). Returns the lines of what could not
// be done (German, for a message); readOnly (when given) is set to the reason the component opens
// read-only when a save could not be taken back or what stands could not be told (its files then
// stay as they are until an opening succeeds), and left as it is otherwise.
QStringList recoverSaveJournals(const QString &folder, const QString &baseName,
                                const std::function<bool(const QString &name, int index)> &own,
                                int (*rename)(const char *from, const char *to), QString *readOnly);
