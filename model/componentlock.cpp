// The write lock of a component (see componentlock.h).
#include "model/componentlock.h"

#include "model/fatalsignals.h"
#include "model/kolpdata.h"
#include "model/workingfiles.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A field of the lock file's text as a message may show it: printable characters only, at most
// 64 of them (the file is another process's, or anybody's).
QString lockField(const QByteArray &bytes)
{
    QString field;
    for (const QChar c : QString::fromUtf8(bytes.left(256)))
        if (c.isPrint() && field.size() < 64)
            field += c;
    return field.trimmed();
}

// Who the text of a lock file names ("Benutzer ... auf Rechner ... (Prozess ..., seit ...)"): its
// lines are the process id, the host, the user and the time of the opening. Empty when it names
// no process.
QString namedIn(const QByteArray &text)
{
    const QList<QByteArray> lines = text.split('\n');
    const QString pid = lines.size() > 0 ? lockField(lines[0]) : QString();
    const QString host = lines.size() > 1 ? lockField(lines[1]) : QString();
    const QString user = lines.size() > 2 ? lockField(lines[2]) : QString();
    const QDateTime since = lines.size() > 3 ? QDateTime::fromString(lockField(lines[3]), Qt::ISODate) : QDateTime();
    bool numeric = false;
    pid.toLongLong(&numeric);
    if (!numeric)
        return QString();
    QString who = QStringLiteral("Benutzer %1 auf Rechner %2 (Prozess %3")
                      .arg(user.isEmpty() ? QStringLiteral("?") : user, host.isEmpty() ? QStringLiteral("?") : host,
                           pid);
    if (since.isValid())
        who += QStringLiteral(", seit ") + since.toString(QStringLiteral("dd.MM.yyyy HH:mm")) + QStringLiteral(" Uhr");
    return who + QLatin1Char(')');
}

// The holder of a lock as the text of its file names it. A process of this host that has ended
// while the lock is held: the holder is another one that could not write its name in (it holds
// the file through a read-only descriptor in a folder that does not let it replace the file).
QString describeHolder(const QByteArray &text)
{
    const QString who = namedIn(text);
    if (who.isEmpty())
        return QStringLiteral("einem anderen Programm (die Sperrdatei nennt keinen Prozess)");
    const QList<QByteArray> lines = text.split('\n');
    const qlonglong pid = lockField(lines.value(0)).toLongLong();
    if (lockField(lines.value(1)) == QSysInfo::machineHostName() && pid > 0 && pid <= 0x7fffffff
        && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return QStringLiteral("einem anderen Programm; die Sperrdatei nennt noch ") + who
               + QStringLiteral(", dessen Prozess beendet ist");
    return who;
}

// " Die Sperrdatei nennt ..." for a message about a lock that could not be taken, when the text
// of the lock file names a process; empty otherwise.
QString namedHolder(const QByteArray &text)
{
    const QString who = namedIn(text);
    return who.isEmpty() ? QString() : QStringLiteral(" Die Sperrdatei nennt ") + who + QLatin1Char('.');
}

QByteArray ownHolderText()
{
    QByteArray user = qgetenv("USER");
    if (const passwd *pw = ::getpwuid(::geteuid()))
        user = pw->pw_name;
    return QByteArray::number(qint64(::getpid())) + '\n' + QSysInfo::machineHostName().toUtf8() + '\n' + user + '\n'
           + QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8() + '\n';
}

QByteArray readLockText(int fd)
{
    char buffer[1024];
    const ssize_t got = ::pread(fd, buffer, sizeof buffer, 0);
    return got > 0 ? QByteArray(buffer, int(got)) : QByteArray();
}

// What an error of a file operation means, in German, for a message.
QString errorText(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("keine Berechtigung");
    case EBADF:
        return QStringLiteral("die Datei ist f\u00fcr diesen Benutzer nur lesbar");
    case EROFS:
        return QStringLiteral("das Dateisystem ist schreibgesch\u00fctzt");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("der Ordner fehlt");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("kein Platz auf dem Datentr\u00e4ger");
    case ENOLCK:
    case EOPNOTSUPP:
    case EINVAL:
        return QStringLiteral("das Dateisystem unterst\u00fctzt keine Dateisperren");
    case EIO:
        return QStringLiteral("Ein-/Ausgabefehler");
    default:
        return QStringLiteral("Fehler %1").arg(error);
    }
}

// The close of every message about a lock that could not be taken for a reason other than its
// holder.
const char kUnsure[] = "; ob ein anderes Programm das Bauteil bearbeitet, l\u00e4sst sich nicht feststellen.";

QString lockPathOf(const QString &base)
{
    const QFileInfo info(base);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".kolps-lock");
}

}  // namespace

ComponentLock::ComponentLock(const QString &base)
{
    path_ = lockPathOf(base);
    const QByteArray path = QFile::encodeName(path_);
    const QString shown = QDir::toNativeSeparators(path_);
    const QString unsure = QString::fromUtf8(kUnsure);
    // A lock file that was removed or replaced between its opening and its lock (its holder let
    // go) is opened anew: only the file that stands under the name counts.
    for (int attempt = 0; attempt < 5; ++attempt) {
        bool readOnly = false;
        int fd = ::open(path.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            // A new lock file, which every user who may write the folder may lock and write.
            fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd < 0 && errno == EEXIST)
                continue;  // another opening made it first
            if (fd < 0) {
                reason_ = QStringLiteral("Die Sperrdatei %1 l\u00e4sst sich nicht anlegen (%2)")
                              .arg(shown, errorText(errno))
                          + unsure;
                return;
            }
            if (::fchmod(fd, 0666) != 0) {
                // The file stays as the umask made it: other users lock it through a read-only
                // descriptor.
            }
        } else if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
            // A lock file this user may only read is locked through a read-only descriptor.
            fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            readOnly = true;
        }
        if (fd < 0) {
            const int error = errno;
            if (error == ENOENT)
                continue;  // removed in between
            if (error == ELOOP)
                reason_ = QStringLiteral("Unter dem Namen der Sperrdatei %1 steht eine Verkn\u00fcpfung").arg(shown);
            else if (error == EISDIR)
                reason_ = QStringLiteral("Unter dem Namen der Sperrdatei %1 steht ein Ordner").arg(shown);
            else
                reason_ = QStringLiteral("Die Sperrdatei %1 l\u00e4sst sich nicht \u00f6ffnen (%2)")
                              .arg(shown, errorText(error));
            reason_ += unsure;
            return;
        }
        struct stat opened;
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            reason_ = (S_ISDIR(opened.st_mode)
                           ? QStringLiteral("Unter dem Namen der Sperrdatei %1 steht ein Ordner")
                           : QStringLiteral("Unter dem Namen der Sperrdatei %1 steht keine gew\u00f6hnliche Datei"))
                          .arg(shown)
                      + unsure;
            ::close(fd);
            return;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            const QByteArray text = readLockText(fd);
            ::close(fd);
            if (error == EWOULDBLOCK) {
                holder_ = describeHolder(text);
                reason_ = QStringLiteral("Das Bauteil wird bereits bearbeitet von ") + holder_ + QLatin1Char('.');
            } else {
                reason_ = QStringLiteral("Die Sperrdatei %1 l\u00e4sst sich nicht sperren (%2)")
                              .arg(shown, errorText(error))
                          + unsure + namedHolder(text);
            }
            return;
        }
        struct stat named;
        if (::lstat(path.constData(), &named) != 0 || opened.st_ino != named.st_ino || opened.st_dev != named.st_dev) {
            ::close(fd);
            continue;
        }
        if (readOnly) {
            // Held; the name in the file stays the previous holder's unless it can be replaced.
            if (!replaceUnwritableFile(fd))
                fd_ = fd;
            return;
        }
        const QByteArray text = ownHolderText();
        if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, text.constData(), size_t(text.size()), 0) != text.size()) {
            // The lock holds without the name in it.
        }
        fd_ = fd;
        return;
    }
    reason_ = QStringLiteral("Die Sperrdatei %1 wurde w\u00e4hrend des Sperrens wieder und wieder ersetzt").arg(shown)
              + unsure;
}

// The lock file is held through a read-only descriptor (another user made it without write
// permission for this one): a new file naming this process, writable for all and locked before
// it appears, takes its name where the folder lets this user replace it. The old file stays
// locked until then, so that no other opening takes the component in between; one that opened
// the old file finds it replaced once it gets its lock, and opens the new one.
bool ComponentLock::replaceUnwritableFile(int lockedFd)
{
    QByteArray temporary = QFile::encodeName(path_) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    const QByteArray text = ownHolderText();
    if (::fchmod(fd, 0666) != 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0
        || ::pwrite(fd, text.constData(), size_t(text.size()), 0) != text.size()
        || ::rename(temporary.constData(), QFile::encodeName(path_).constData()) != 0) {
        ::unlink(temporary.constData());
        ::close(fd);
        return false;
    }
    ::close(lockedFd);
    fd_ = fd;
    return true;
}

ComponentLock::~ComponentLock()
{
    if (fd_ < 0)
        return;
    // Removed while still held, so that no other opening locks the file on its way out.
    keepFileAtFatalSignal(path_);
    ::unlink(QFile::encodeName(path_).constData());
    ::close(fd_);
}

namespace {

QMap<const void *, std::shared_ptr<ComponentLock>> &shares()
{
    static QMap<const void *, std::shared_ptr<ComponentLock>> map;
    return map;
}

// The lock of the component under base: the one a window of this process holds, else a new
// attempt.
std::shared_ptr<ComponentLock> lockOf(const QString &base)
{
    const QString path = lockPathOf(base);
    for (const std::shared_ptr<ComponentLock> &held : shares())
        if (held->path() == path)
            return held;
    return std::make_shared<ComponentLock>(base);
}

// A data file as an opening found it: its device and inode and its content (SHA-256); absent, or
// unknown when it could not be read.
struct DataFileIdentity {
    enum State { Absent, Read, Unknown } state = Unknown;
    dev_t device = 0;
    ino_t inode = 0;
    QByteArray hash;
    bool operator==(const DataFileIdentity &o) const
    {
        return state != Unknown && state == o.state && device == o.device && inode == o.inode && hash == o.hash;
    }
    bool operator!=(const DataFileIdentity &o) const { return !(*this == o); }
};

DataFileIdentity identityOf(const QString &file)
{
    DataFileIdentity id;
    // Without blocking on a FIFO or a device that stands under the name.
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            id.state = DataFileIdentity::Absent;
        return id;
    }
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        char buffer[65536];
        ssize_t got = 0;
        while ((got = ::read(fd, buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR))
            if (got > 0)
                hash.addData(buffer, int(got));
        if (got == 0) {
            id.state = DataFileIdentity::Read;
            id.device = st.st_dev;
            id.inode = st.st_ino;
            id.hash = hash.result();
        }
    }
    ::close(fd);
    return id;
}

// The opening that could not take the lock: its window, the component and its data file as
// the opening found it.
struct Refusal {
    const void *owner = nullptr;
    QString base;
    QString dataFile;
    DataFileIdentity data;
};
std::optional<Refusal> refusal;

QString readOnlyReason;

// The journal of an interrupted save of any variant of the component under base, if one stands.
QString standingJournal(const QString &base)
{
    const QFileInfo info(base);
    const QRegularExpression journal(QStringLiteral("^") + QRegularExpression::escape(info.fileName())
                                     + QStringLiteral("_[0-9]+\\.inp\\..+\\.kolps-journal$"));
    for (const QString &name : QDir(info.absolutePath()).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (journal.match(name).hasMatch())
            return info.absolutePath() + QLatin1Char('/') + name;
    return QString();
}

}  // namespace

bool takeComponentLock(const void *owner)
{
    releaseComponentLock(owner);
    const QString base = savedComponentBase();
    if (base.isEmpty())
        return true;
    const std::shared_ptr<ComponentLock> lock = lockOf(base);
    if (lock->held()) {
        shares().insert(owner, lock);
        // A crash or a kill removes the lock file too (the destructor removes it otherwise).
        if (lock->held())
            removeFileAtFatalSignal(lock->path());
        return true;
    }
    // The data file as it stands before the window reads it: a save once the lock is free
    // writes only over that very file.
    refusal = Refusal{owner, base, data_file_name, identityOf(data_file_name)};
    readOnlyReason = lock->reason();
    return false;
}

void releaseComponentLock(const void *owner)
{
    shares().remove(owner);
    if (refusal && refusal->owner == owner)
        refusal.reset();
    readOnlyReason.clear();
}

bool retakeComponentLock()
{
    if (!refusal)
        return readOnlyReason.isEmpty();
    const std::shared_ptr<ComponentLock> lock = lockOf(refusal->base);
    if (!lock->held()) {
        readOnlyReason = lock->reason();
        return false;
    }
    if (identityOf(refusal->dataFile) != refusal->data) {
        readOnlyReason = QStringLiteral("Die Eingabedatei %1 ist nicht mehr die, die dieses Fenster ge\u00f6ffnet hat "
                                        "(sie wurde inzwischen gespeichert, ersetzt oder entfernt); damit nichts davon "
                                        "\u00fcberschrieben wird, bleibt das Bauteil hier schreibgesch\u00fctzt.")
                             .arg(QDir::toNativeSeparators(refusal->dataFile));
        return false;
    }
    const QString journal = standingJournal(refusal->base);
    if (!journal.isEmpty()) {
        readOnlyReason = QStringLiteral("Neben dem Bauteil steht das Protokoll %1 einer unterbrochenen Speicherung; "
                                        "gespeichert werden kann erst in einem neu ge\u00f6ffneten Fenster, das sie "
                                        "zur\u00fccknimmt.")
                             .arg(QDir::toNativeSeparators(journal));
        return false;
    }
    shares().insert(refusal->owner, lock);
    removeFileAtFatalSignal(lock->path());
    refusal.reset();
    readOnlyReason.clear();
    return true;
}

QString componentReadOnlyReason()
{
    return readOnlyReason;
}

void setComponentReadOnly(const QString &reason)
{
    if (reason.isEmpty())
        refusal.reset();
    readOnlyReason = reason;
}
