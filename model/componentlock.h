// One process writes a component at a time.
//
// The opening of a component takes its write lock: the hidden file ".<name>.kolps-lock" beside
// the data file, held with flock(2) for as long as the window is open and naming the holder in
// its text (process id, host, user, time of the opening). The lock covers every variant of the
// component, as the variants share files (the print list of the descriptions, the export file).
// The kernel lets go of the lock when its process ends, also by a crash or a kill, so the next
// opening takes it over and writes its own name in.
//
// Every user who may write the folder takes part: the lock file is made readable and writable
// for all (0666 whatever the umask), and a lock file that this user may only read is locked
// through a read-only descriptor (and then replaced by one that names this process, where the
// folder lets it). An opening that cannot be sure it is the only writer (the holder lives, the
// lock file cannot be opened or locked, a folder or a link stands under its name, it was
// replaced again and again while being locked) opens the component read-only and says why: its
// save is refused with that reason, and nothing beside the component is changed by it (no
// recovery of an interrupted save, no cleaning of the holder's files). Its save tries the lock
// again: once the lock is free and the data file is still the one the window opened, it takes
// the lock and saves.
#pragma once

#include <QString>

class ComponentLock {
public:
    // Tries to take the lock of the component under prefix base (a path without the variant).
    explicit ComponentLock(const QString &base);
    ~ComponentLock();
    ComponentLock(const ComponentLock &) = delete;
    ComponentLock &operator=(const ComponentLock &) = delete;

    // True when this object holds the lock: the component may be written.
    bool held() const { return fd_ >= 0; }
    // Why the component may not be written when the lock is not held (German, whole sentences,
    // naming the holder where the lock file names one); empty when it is held.
    QString reason() const { return reason_; }
    // Who holds the lock when another process does (German, for messages: "Benutzer ... auf
    // Rechner ... (Prozess ..., seit ...)"); empty otherwise.
    QString holder() const { return holder_; }
    // The lock file.
    QString path() const { return path_; }

private:
    bool replaceUnwritableFile(int lockedFd);

    QString path_;
    QString holder_;
    QString reason_;
    int fd_ = -1;
};

// The lock of the component named by component_base, for the window owner: taken at its opening
// and shared by every window of this process on the component. False when it cannot be had:
// the component is then open read-only (componentReadOnlyReason says why), and the data file as
// it stands now is noted for retakeComponentLock.
bool takeComponentLock(const void *owner);
// Lets go of owner's share of the lock (the lock goes with the last share) and ends the
// read-only state of its opening.
void releaseComponentLock(const void *owner);
// For the save of a component opened read-only because its lock could not be had: tries the
// lock again and takes it when it is free, the data file is still the one of the opening and no
// interrupted save of the component stands; the read-only state then ends. Else the state's
// reason becomes the present one. True when the component may be saved.
bool retakeComponentLock();

// Empty while the open component may be saved; else why it may not (German, for messages).
QString componentReadOnlyReason();
// Marks the open component read-only for reason (an interrupted save that could not be taken
// back); an empty reason ends the state.
void setComponentReadOnly(const QString &reason);
