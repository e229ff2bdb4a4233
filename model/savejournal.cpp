// The journal of a save and the recovery of an interrupted one (see savejournal.h).
#include "model/savejournal.h"

#include "platform/os/files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kMagic[] = "KOLPS-SAVE-JOURNAL 1";
const qint64 kMaxJournalSize = 4 << 20;  // far more than the lines of a save's files

// What identifies a data file: the file itself (inode, size) and its bytes. The modification time
// is recorded as well but never compared: a touch, a backup tool or a copy changes it.
struct Identity {
    bool exists = false;
    quint64 inode = 0;
    quint64 size = 0;
    qint64 mtime = 0;     // nanoseconds
    QByteArray sha256;    // hexadecimal
};

// What a look at a file of the component's folder found.
enum class Look { Missing, Regular, NotRegular, Unreadable };

// Opens path for reading without blocking (a FIFO or a device under the name never makes the
// opening wait), following a symbolic link only with followLink; the descriptor of a regular
// file (st its status), else -1 with look saying why.
int openRegular(const QByteArray &path, bool followLink, Look *look, struct stat *st)
{
    const int fd = osOpenRegularFile(path.constData(), followLink ? 1 : 0);
    if (fd < 0) {
        *look = errno == ENOENT                    ? Look::Missing
                : errno == EINVAL || errno == ELOOP ? Look::NotRegular
                                                    : Look::Unreadable;
        return -1;
    }
    if (::fstat(fd, st) != 0) {
        ::close(fd);
        *look = Look::Unreadable;
        return -1;
    }
    *look = Look::Regular;
    return fd;
}

// The identity of the regular file path (look Regular; a data file that is a link is read through
// it), or why there is none.
Identity identityOf(const QByteArray &path, Look *look)
{
    Identity id;
    struct stat st {};
    const int fd = openRegular(path, true, look, &st);
    if (fd < 0)
        return id;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    char buffer[65536];
    ssize_t got;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR))
        if (got > 0)
            hash.addData(buffer, int(got));
    ::close(fd);
    if (got < 0) {
        *look = Look::Unreadable;
        return id;
    }
    id.exists = true;
    id.inode = quint64(st.st_ino);
    id.size = quint64(st.st_size);
    id.mtime = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    id.sha256 = hash.result().toHex();
    return id;
}

Identity identityOf(const QByteArray &path)
{
    Look look;
    return identityOf(path, &look);
}

// True when the file found holds the bytes the identity recorded (both absent counts as well).
bool sameContent(const Identity &found, const Identity &recorded)
{
    return found.exists == recorded.exists
           && (!found.exists || (found.size == recorded.size && found.sha256 == recorded.sha256));
}

QByteArray identityText(const Identity &id)
{
    if (!id.exists)
        return "0 0 0 0 -";
    return "1 " + QByteArray::number(id.inode) + ' ' + QByteArray::number(id.size) + ' ' + QByteArray::number(id.mtime)
           + ' ' + id.sha256;
}

QByteArray encoded(const QByteArray &name)
{
    return name.toPercentEncoding();
}

QByteArray fileNameOf(const QByteArray &path)
{
    const int slash = path.lastIndexOf('/');
    return slash < 0 ? path : path.mid(slash + 1);
}

QByteArray folderOf(const QByteArray &path)
{
    const int slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

qint64 nowNanoseconds()
{
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// ---- reading a journal: outside input, every name checked for its form ----------------------

// A file name of the component's folder: no folder part, no parent.
bool plainName(const QByteArray &name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\0');
}

// name is a temporary of target: "<target>.tmp" and six letters or digits, as mkstemp makes them.
bool temporaryOf(const QByteArray &name, const QByteArray &target)
{
    static const QRegularExpression six(QStringLiteral("^[A-Za-z0-9]{6}$"));
    return name.size() == target.size() + 10 && name.startsWith(target + ".tmp")
           && six.match(QString::fromLatin1(name.right(6))).hasMatch();
}

bool number(const QByteArray &text, quint64 *value)
{
    bool ok = false;
    *value = text.toULongLong(&ok);
    return ok;
}

struct Entry {
    QByteArray target;
    QByteArray temporary;   // empty for a removal
    quint64 temporaryInode = 0;
    quint64 temporarySize = 0;
    QByteArray backup;      // empty for a new file
    quint64 oldInode = 0;
};

struct Journal {
    QByteArray name;        // of the journal file
    QByteArray id;
    qint64 time = 0;
    QByteArray dataName;
    int index = 0;
    std::vector<std::pair<QByteArray, quint64>> temporaries;  // name, inode
    bool committed = false;
    Identity oldData;
    Identity newData;
    std::vector<Entry> entries;
};

bool parseIdentity(const QList<QByteArray> &f, int at, Identity *id)
{
    if (f.size() < at + 5 || (f[at] != "0" && f[at] != "1"))
        return false;
    id->exists = f[at] == "1";
    if (!id->exists)
        return true;
    quint64 mtime = 0;
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    if (!number(f[at + 1], &id->inode) || !number(f[at + 2], &id->size) || !number(f[at + 3], &mtime)
        || !hex.match(QString::fromLatin1(f[at + 4])).hasMatch())
        return false;
    id->mtime = qint64(mtime);
    id->sha256 = f[at + 4];
    return true;
}

// Reads the journal text of j (name, id, data file and variant set from its file name); false
// when a line is not of its form or names a file the save could not have written.
bool parseJournal(const QByteArray &text, Journal &j, const std::function<bool(const QString &, int)> &own)
{
    QList<QByteArray> lines = text.split('\n');
    lines.removeLast();  // the text after the last line end: empty, or a line cut by the stop
    if (lines.size() < 3 || lines[0] != kMagic)
        return false;
    const QList<QByteArray> idLine = lines[1].split(' ');
    bool timeOk = false;
    if (idLine.size() != 3 || idLine[0] != "id" || idLine[1] != j.id)
        return false;
    j.time = idLine[2].toLongLong(&timeOk);
    if (!timeOk || lines[2] != "data " + encoded(j.dataName))
        return false;
    auto target = [&](const QByteArray &name) {
        return plainName(name) && name != j.dataName && own(QFile::decodeName(name), j.index);
    };
    const QByteArray backupSuffix = "." + j.id + ".kolps-old";
    bool ended = false;
    for (int i = 3; i < lines.size(); ++i) {
        if (ended)
            return false;
        const QList<QByteArray> f = lines[i].split(' ');
        QList<QByteArray> names;
        for (const QByteArray &field : f)
            names << QByteArray::fromPercentEncoding(field);
        if (f[0] == "tmp" && !j.committed && f.size() == 3) {
            const QByteArray &name = names[1];
            quint64 inode = 0;
            if (!plainName(name) || !number(f[2], &inode) || name.size() <= 10
                || !temporaryOf(name, name.left(name.size() - 10))
                || !(name.left(name.size() - 10) == j.dataName || target(name.left(name.size() - 10))))
                return false;
            j.temporaries.emplace_back(name, inode);
        } else if (f[0] == "commit" && !j.committed && f.size() == 11) {
            if (!parseIdentity(f, 1, &j.oldData) || !parseIdentity(f, 6, &j.newData) || !j.newData.exists)
                return false;
            j.committed = true;
        } else if (f[0] == "put" && j.committed && f.size() == 7) {
            Entry e;
            e.target = names[1];
            e.temporary = names[2];
            if (!target(e.target) || !temporaryOf(e.temporary, e.target) || !number(f[3], &e.temporaryInode)
                || !number(f[4], &e.temporarySize) || !number(f[6], &e.oldInode))
                return false;
            if (f[5] != "-") {
                e.backup = names[5];
                if (e.backup != e.target + backupSuffix)
                    return false;
            }
            j.entries.push_back(e);
        } else if (f[0] == "del" && j.committed && f.size() == 4) {
            Entry e;
            e.target = names[1];
            e.backup = names[2];
            if (!target(e.target) || e.backup != e.target + backupSuffix || !number(f[3], &e.oldInode))
                return false;
            j.entries.push_back(e);
        } else if (f[0] == "end" && j.committed && f.size() == 1) {
            ended = true;
        } else {
            return false;
        }
    }
    // A commit without its end was cut while it was written: no rename was made.
    if (j.committed && !ended) {
        j.committed = false;
        j.entries.clear();
    }
    return true;
}

// A file of the component's folder as lstat finds it (a link is not followed). A name that
// cannot be looked at counts as a file that is not the one sought.
struct Found {
    bool exists = false;
    bool regular = false;
    quint64 inode = 0;
    quint64 size = 0;
    // The regular file of the given inode.
    bool is(quint64 fileInode) const { return exists && regular && inode == fileInode; }
};

Found found(const QByteArray &path)
{
    Found f;
    struct stat st;
    if (::lstat(path.constData(), &st) != 0) {
        f.exists = errno != ENOENT;
        return f;
    }
    f.exists = true;
    f.regular = S_ISREG(st.st_mode);
    f.inode = quint64(st.st_ino);
    f.size = quint64(st.st_size);
    return f;
}

// One step of a recovery: from renamed to to, or removed (to empty). A step that must succeed
// stops the recovery when it fails (a taking back that cannot go on).
struct Action {
    QByteArray from;
    QByteArray to;
    bool mustSucceed = false;
};

// What the recovery of one journal does, or why it cannot tell what stands (German; the journal
// and every file then stay as they are).
struct Plan {
    std::vector<Action> actions;
    QString unclear;
};

// The recovery of journal j, decided on the files' inodes and contents (never their times):
// - The files only this save made or kept (its temporaries and kept old files) must be the very
//   files it made or kept; a copy of the folder gives them other inodes, and then nothing can be
//   told of the files beside them.
// - The data file's bytes tell where the save stopped: still the old ones, it stopped before its
//   data file went in place (every target goes back); the new ones, it went in place (the kept old
//   files go); neither, a newer save stands (the kept old files go). Where the save did not change
//   the data file's bytes, the targets tell: all in place is the same as the data file in place.
// - A kept old file goes only while its target holds a file; a file goes back only over the very
//   file the save put there (or an empty name).
Plan planRecovery(const Journal &j, const std::function<QByteArray(const QByteArray &)> &at)
{
    Plan plan;
    auto path = [&at](const QByteArray &name) { return QFile::decodeName(at(name)); };
    auto unclear = [&plan](const QString &why) {
        plan.actions.clear();
        plan.unclear = why;
        return plan;
    };
    auto changed = [&](const QByteArray &name) {
        return unclear(QStringLiteral("die Datei %1 ist nicht mehr die, die die Speicherung angelegt oder "
                                      "aufbewahrt hat (der Ordner wurde kopiert, oder die Datei wurde ersetzt)")
                           .arg(path(name)));
    };
    std::vector<Action> temporaries;
    for (const auto &t : j.temporaries) {
        const Found f = found(at(t.first));
        if (f.is(t.second))
            temporaries.push_back({t.first, QByteArray(), false});
        else if (f.exists && j.committed)
            return changed(t.first);
        // Before the commit nothing was renamed: a file of the temporary's name that is not the
        // one the save made is not the save's and stays.
    }
    for (const Entry &e : j.entries) {
        if (!e.backup.isEmpty() && found(at(e.backup)).exists && !found(at(e.backup)).is(e.oldInode))
            return changed(e.backup);
        if (e.temporary.isEmpty() || !found(at(e.temporary)).exists)
            continue;
        if (!found(at(e.temporary)).is(e.temporaryInode))
            return changed(e.temporary);
        const bool listed = std::any_of(temporaries.begin(), temporaries.end(),
                                        [&e](const Action &a) { return a.from == e.temporary; });
        if (!listed)
            temporaries.push_back({e.temporary, QByteArray(), false});
    }
    if (!j.committed) {
        plan.actions = temporaries;
        return plan;
    }

    Look look = Look::Missing;
    const Identity data = identityOf(at(j.dataName), &look);
    if (look == Look::NotRegular)
        return unclear(QStringLiteral("die Eingabedatei ist keine gew\u00f6hnliche Datei"));
    if (look == Look::Unreadable)
        return unclear(QStringLiteral("die Eingabedatei ist nicht lesbar"));
    if (look == Look::Missing && j.oldData.exists)
        return unclear(QStringLiteral("die Eingabedatei fehlt"));
    const bool isOld = sameContent(data, j.oldData);
    const bool isNew = sameContent(data, j.newData);
    const bool allPlaced = std::all_of(j.entries.begin(), j.entries.end(), [&](const Entry &e) {
        const Found t = found(at(e.target));
        return e.temporary.isEmpty() ? !t.exists : t.is(e.temporaryInode);
    });
    auto foreign = [&](const QByteArray &target) {
        return unclear(QStringLiteral("die Datei %1 ist weder ihre alte noch die von der Speicherung geschriebene")
                           .arg(path(target)));
    };
    if (isOld && !(isNew && allPlaced)) {
        // Stopped before its data file went in place: every target back, the last first.
        for (auto e = j.entries.rbegin(); e != j.entries.rend(); ++e) {
            const Found t = found(at(e->target));
            if (!e->backup.isEmpty()) {
                if (found(at(e->backup)).exists) {
                    // Over nothing or over the very file the save put there.
                    if (t.exists && (e->temporary.isEmpty() || !t.is(e->temporaryInode)))
                        return foreign(e->target);
                    plan.actions.push_back({e->backup, e->target, true});
                } else if (!t.is(e->oldInode)) {
                    // Not yet kept aside, so the old file must still stand.
                    if (t.exists)
                        return foreign(e->target);
                    return unclear(QStringLiteral("die Datei %1 und ihre Sicherung %2 fehlen beide")
                                       .arg(path(e->target), path(e->backup)));
                }
            } else if (t.exists) {
                if (!t.is(e->temporaryInode) || t.size != e->temporarySize)
                    return foreign(e->target);
                plan.actions.push_back({e->target, QByteArray(), true});
            }
        }
    } else {
        // The save stands, or a newer one: the kept old files go, each while its target holds a
        // file (a removal of the save itself needs none).
        for (const Entry &e : j.entries) {
            const Found t = found(at(e.target));
            if (!isNew && !e.temporary.isEmpty() && t.is(e.temporaryInode))
                return unclear(QStringLiteral("die Eingabedatei ist weder die alte noch die neue dieser Speicherung, "
                                              "die Datei %1 aber noch die von ihr geschriebene")
                                   .arg(path(e.target)));
            if (e.backup.isEmpty() || !found(at(e.backup)).exists)
                continue;
            if ((!isNew || !e.temporary.isEmpty()) && !(t.exists && t.regular))
                return unclear(QStringLiteral("die Datei %1 fehlt, ihre Sicherung %2 steht noch")
                                   .arg(path(e.target), path(e.backup)));
            plan.actions.push_back({e.backup, QByteArray(), false});
        }
    }
    plan.actions.insert(plan.actions.end(), temporaries.begin(), temporaries.end());
    return plan;
}

}  // namespace

// ---- SaveJournal ------------------------------------------------------------------------------

SaveJournal::SaveJournal()
{
    id_ = QByteArray::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, '0');
}

QByteArray SaveJournal::backupName(const QByteArray &target) const
{
    return target + '.' + id_ + ".kolps-old";
}

bool SaveJournal::start(const QByteArray &dataFile, const std::vector<QByteArray> &temporaries)
{
    folder_ = folderOf(dataFile);
    dataName_ = fileNameOf(dataFile);
    const QByteArray path = dataFile + '.' + id_ + ".kolps-journal";
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, QByteArray(kMagic) + "\nid " + id_ + ' ' + QByteArray::number(nowNanoseconds())
                                          + "\ndata " + encoded(dataName_) + '\n');
    ::close(fd);
    path_ = path;
    if (!written) {
        ok_ = false;
        return false;
    }
    for (const QByteArray &t : temporaries) {
        const int tfd = ::open(t.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        const bool added = tfd >= 0 && addTemporary(t, tfd);
        if (tfd >= 0)
            ::close(tfd);
        if (!added)
            return false;
    }
    return true;
}

bool SaveJournal::append(const QByteArray &lines, bool sync)
{
    if (!started() || !ok_)
        return false;
    const int fd = ::open(path_.constData(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
    ok_ = fd >= 0 && writeAll(fd, lines) && (!sync || ::fsync(fd) == 0);
    if (fd >= 0)
        ok_ = (::close(fd) == 0) && ok_;
    return ok_;
}

bool SaveJournal::addTemporary(const QByteArray &temporary, int fd)
{
    if (!started())
        return true;
    struct stat st;
    if (folderOf(temporary) != folder_ || ::fstat(fd, &st) != 0) {
        ok_ = false;
        return false;
    }
    return append("tmp " + encoded(fileNameOf(temporary)) + ' ' + QByteArray::number(quint64(st.st_ino)) + '\n',
                  false);
}

bool SaveJournal::commit(const std::vector<Step> &steps, const QByteArray &dataTemporary)
{
    if (!started())
        return true;
    QByteArray lines = "commit " + identityText(identityOf(folder_ + '/' + dataName_)) + ' '
                       + identityText(identityOf(dataTemporary)) + '\n';
    for (const Step &s : steps) {
        if (folderOf(s.target) != folder_)
            return false;
        const QByteArray name = fileNameOf(s.target);
        struct stat old {};
        if (s.present && ::lstat(s.target.constData(), &old) != 0)
            return false;
        const QByteArray backup = s.present ? encoded(name + '.' + id_ + ".kolps-old") : QByteArray("-");
        if (s.temporary.isEmpty()) {
            if (s.present)
                lines += "del " + encoded(name) + ' ' + backup + ' ' + QByteArray::number(quint64(old.st_ino)) + '\n';
            continue;
        }
        struct stat t;
        if (folderOf(s.temporary) != folder_ || ::lstat(s.temporary.constData(), &t) != 0)
            return false;
        lines += "put " + encoded(name) + ' ' + encoded(fileNameOf(s.temporary)) + ' '
                 + QByteArray::number(quint64(t.st_ino)) + ' ' + QByteArray::number(quint64(t.st_size)) + ' ' + backup
                 + ' ' + QByteArray::number(quint64(old.st_ino)) + '\n';
    }
    return append(lines + "end\n", true);
}

void SaveJournal::finish()
{
    if (started() && !kept_)
        ::unlink(path_.constData());
    path_.clear();
}

// ---- recovery ---------------------------------------------------------------------------------

const char kSaveNotTakenBack[] =
    "Eine unterbrochene Speicherung des Bauteils lie\u00df sich nicht zur\u00fccknehmen; gespeichert werden "
    "kann erst nach einer \u00d6ffnung, die sie zur\u00fccknimmt.";
const char kSaveUnclear[] =
    "Eine unterbrochene Speicherung des Bauteils l\u00e4sst sich weder sicher abschlie\u00dfen noch "
    "zur\u00fccknehmen; gespeichert werden kann erst, wenn ihr Protokoll gepr\u00fcft und entfernt ist.";

QStringList recoverSaveJournals(const QString &folder, const QString &baseName,
                                const std::function<bool(const QString &name, int index)> &own,
                                int (*rename)(const char *from, const char *to), QString *readOnly)
{
    QStringList problems;
    auto stop = [readOnly](const char *reason) {
        if (readOnly && readOnly->isEmpty())
            *readOnly = QString::fromUtf8(reason);
    };
    const QRegularExpression journalName(QStringLiteral("^(") + QRegularExpression::escape(baseName)
                                         + QStringLiteral("_(\\d{2,3})\\.inp)\\.([0-9a-f]{8})\\.kolps-journal$"));
    const QByteArray dir = QFile::encodeName(folder);
    auto at = [&dir](const QByteArray &name) { return dir + '/' + name; };
    std::vector<Journal> journals;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        const QRegularExpressionMatch m = journalName.match(name);
        if (!m.hasMatch())
            continue;
        Journal j;
        j.name = QFile::encodeName(name);
        j.dataName = QFile::encodeName(m.captured(1));
        j.index = m.captured(2).toInt();
        j.id = m.captured(3).toLatin1();
        QByteArray text;
        struct stat st {};
        Look look = Look::Missing;
        const int fd = openRegular(at(j.name), false, &look, &st);
        if (fd >= 0 && st.st_size <= kMaxJournalSize) {
            text.resize(int(st.st_size));
            text.resize(int(std::max<ssize_t>(0, ::pread(fd, text.data(), size_t(text.size()), 0))));
        }
        if (fd >= 0)
            ::close(fd);
        if (look == Look::NotRegular) {
            problems << QStringLiteral("Das Protokoll %1 einer unterbrochenen Speicherung ist keine gew\u00f6hnliche "
                                       "Datei; es bleibt stehen, und keine Datei wurde nach ihm ge\u00e4ndert.")
                            .arg(QFile::decodeName(at(j.name)));
        } else if (text.isEmpty() || !parseJournal(text, j, own)) {
            problems << QStringLiteral("Das Protokoll %1 einer unterbrochenen Speicherung ist nicht lesbar; "
                                       "es bleibt stehen, und keine Datei wurde nach ihm ge\u00e4ndert.")
                            .arg(QFile::decodeName(at(j.name)));
        } else {
            journals.push_back(j);
        }
    }
    // A journal that cannot be read may name any of the files the others name: none is acted on.
    if (!problems.isEmpty()) {
        stop(kSaveUnclear);
        return problems;
    }
    // The latest save first: a save stopped while an earlier one's journal stood is taken back
    // before that one.
    std::sort(journals.begin(), journals.end(), [](const Journal &a, const Journal &b) { return a.time > b.time; });
    for (const Journal &j : journals) {
        const Plan plan = planRecovery(j, at);
        if (!plan.unclear.isEmpty()) {
            problems << QStringLiteral("Die unterbrochene Speicherung von %1 l\u00e4sst sich nicht sicher beurteilen: "
                                       "%2. Ihr Protokoll %3 bleibt stehen, und keine Datei wurde nach ihm "
                                       "ge\u00e4ndert.")
                            .arg(QFile::decodeName(at(j.dataName)), plan.unclear, QFile::decodeName(at(j.name)));
            stop(kSaveUnclear);
            break;  // the earlier saves' journals stay as well
        }
        QByteArray stuck;
        for (const Action &a : plan.actions) {
            const bool done = a.to.isEmpty() ? std::remove(at(a.from).constData()) == 0
                                             : rename(at(a.from).constData(), at(a.to).constData()) == 0;
            if (!done && a.mustSucceed) {
                stuck = a.to.isEmpty() ? a.from : a.to;
                break;
            }
        }
        if (!stuck.isEmpty()) {
            problems << QStringLiteral("Die unterbrochene Speicherung von %1 konnte nicht zur\u00fcckgenommen "
                                       "werden: die Datei %2 lie\u00df sich nicht wiederherstellen. Ihr "
                                       "Protokoll %3 bleibt f\u00fcr die n\u00e4chste \u00d6ffnung stehen.")
                            .arg(QFile::decodeName(at(j.dataName)), QFile::decodeName(at(stuck)),
                                 QFile::decodeName(at(j.name)));
            stop(kSaveNotTakenBack);
            continue;  // the journal and the temporaries stay as they are
        }
        ::unlink(at(j.name).constData());
    }
    return problems;
}
