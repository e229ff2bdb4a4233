// The journal of a save and the recovery of an interrupted one (see savejournal.h).
#include "model/savejournal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kMagic[] = "KOLPS-SAVE-JOURNAL 1";
const qint64 kMaxJournalSize = 4 << 20;  // far more than the lines of a save's files

// What identifies a data file: the file itself (inode, size, modification time) and its bytes.
struct Identity {
    bool exists = false;
    quint64 inode = 0;
    quint64 size = 0;
    qint64 mtime = 0;     // nanoseconds
    QByteArray sha256;    // hexadecimal
    bool operator==(const Identity &o) const
    {
        return exists == o.exists
               && (!exists || (inode == o.inode && size == o.size && mtime == o.mtime && sha256 == o.sha256));
    }
};

Identity identityOf(const QByteArray &path)
{
    Identity id;
    struct stat st;
    if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return id;
    QFile file(QFile::decodeName(path));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return id;
    id.exists = true;
    id.inode = quint64(st.st_ino);
    id.size = quint64(st.st_size);
    id.mtime = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    id.sha256 = hash.result().toHex();
    return id;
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

// The regular file path, when it is the file of the given inode.
bool isFileOf(const QByteArray &path, quint64 inode)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && quint64(st.st_ino) == inode;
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

QStringList recoverSaveJournals(const QString &folder, const QString &baseName,
                                const std::function<bool(const QString &name, int index)> &own,
                                int (*rename)(const char *from, const char *to), bool *failed)
{
    QStringList problems;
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
        struct stat st;
        const int fd = ::open(at(j.name).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxJournalSize) {
            text.resize(int(st.st_size));
            text.resize(int(std::max<ssize_t>(0, ::pread(fd, text.data(), size_t(text.size()), 0))));
        }
        if (fd >= 0)
            ::close(fd);
        if (text.isEmpty() || !parseJournal(text, j, own)) {
            problems << QStringLiteral("Das Protokoll %1 einer unterbrochenen Speicherung ist nicht lesbar; "
                                       "es bleibt stehen, und keine Datei wurde nach ihm ge\u00e4ndert.")
                            .arg(QFile::decodeName(at(j.name)));
            continue;
        }
        journals.push_back(j);
    }
    // The latest save first: a save stopped while an earlier one's journal stood is taken back
    // before that one.
    std::sort(journals.begin(), journals.end(), [](const Journal &a, const Journal &b) { return a.time > b.time; });
    for (const Journal &j : journals) {
        auto removeOwn = [&](const QByteArray &name, quint64 inode) {
            if (isFileOf(at(name), inode))
                std::remove(at(name).constData());
        };
        auto removeBackups = [&] {
            for (const Entry &e : j.entries)
                if (!e.backup.isEmpty())
                    removeOwn(e.backup, e.oldInode);
        };
        if (j.committed) {
            const Identity data = identityOf(at(j.dataName));
            if (data == j.newData) {
                removeBackups();  // the save stands: its kept old files go
            } else if (data == j.oldData) {
                // Stopped before its data file went in place: every target back, the last first.
                QByteArray stuck;
                for (auto e = j.entries.rbegin(); e != j.entries.rend() && stuck.isEmpty(); ++e) {
                    if (!e->backup.isEmpty()) {
                        if (isFileOf(at(e->backup), e->oldInode)
                            && rename(at(e->backup).constData(), at(e->target).constData()) != 0)
                            stuck = e->target;
                    } else {
                        struct stat st;
                        if (isFileOf(at(e->target), e->temporaryInode) && ::lstat(at(e->target).constData(), &st) == 0
                            && quint64(st.st_size) == e->temporarySize && std::remove(at(e->target).constData()) != 0)
                            stuck = e->target;
                    }
                }
                if (!stuck.isEmpty()) {
                    problems << QStringLiteral("Die unterbrochene Speicherung von %1 konnte nicht zur\u00fcckgenommen "
                                               "werden: die Datei %2 lie\u00df sich nicht wiederherstellen. Ihr "
                                               "Protokoll %3 bleibt f\u00fcr die n\u00e4chste \u00d6ffnung stehen.")
                                    .arg(QFile::decodeName(at(j.dataName)), QFile::decodeName(at(stuck)),
                                         QFile::decodeName(at(j.name)));
                    if (failed)
                        *failed = true;
                    continue;  // the journal and the temporaries stay as they are
                }
            } else {
                removeBackups();  // a newer save stands: its files stay as they are
            }
        }
        for (const auto &t : j.temporaries)
            removeOwn(t.first, t.second);
        ::unlink(at(j.name).constData());
    }
    return problems;
}
