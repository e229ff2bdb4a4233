// One process writes a component at a time.
//
// The opening of a component takes its write lock: the hidden file ".<name>.kolps-lock" beside
// the data file, held with flock(2) for as long as the window is open and naming the holder in
// its text (process id, host, user, time of the opening). The lock covers every variant of the
// component, as the variants share files (the print list of the descriptions, the export file).
// The kernel lets go of the lock when its process ends, also by a crash or a kill, so the next
// opening takes it over and writes its own name in. A second opening while the holder lives is
// told who holds it and opens the component read-only: its save is refused with that reason,
// and nothing beside the component is changed by it (no recovery of an interrupted save either).
#pragma once

#include <QString>

class ComponentLock {
public:
    // Tries to take the lock of the component under prefix base (a path without the variant).
    explicit ComponentLock(const QString &base);
    ~ComponentLock();
    ComponentLock(const ComponentLock &) = delete;
    ComponentLock &operator=(const ComponentLock &) = delete;

    // True when this object holds the lock.
    bool held() const { return fd_ >= 0; }
    // True when the component may be written: the lock is held, or no lock file can be had
    // there at all (a folder without locks, where a save fails on its own).
    bool writable() const { return held() || holder_.isEmpty(); }
    // Who holds the lock when another process does (German, for messages: "Benutzer ... auf
    // Rechner ... (Prozess ..., seit ...)"); empty otherwise.
    QString holder() const { return holder_; }
    // The lock file.
    QString path() const { return path_; }

private:
    QString path_;
    QString holder_;
    int fd_ = -1;
};

// The lock of the component named by component_base, for the window owner: taken at its opening
// and shared by every window of this process on the component. False when another process
// holds it: the component is then open read-only (componentReadOnlyReason says why).
bool takeComponentLock(const void *owner);
// Lets go of owner's share of the lock (the lock goes with the last share) and ends the
// read-only state of its opening.
void releaseComponentLock(const void *owner);

// Empty while the open component may be saved; else why it may not (German, for messages).
QString componentReadOnlyReason();
// Marks the open component read-only for reason (an interrupted save that could not be taken
// back); an empty reason ends the state.
void setComponentReadOnly(const QString &reason);
