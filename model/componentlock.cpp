// The write lock of a component (see componentlock.h).
#include "model/componentlock.h"

#include "model/fatalsignals.h"
#include "model/workingfiles.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <memory>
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

// Who the text of a lock file names: its lines are the process id, the host, the user and the
// time of the opening.
QString describeHolder(const QByteArray &text)
{
    const QList<QByteArray> lines = text.split('\n');
    const QString pid = lines.size() > 0 ? lockField(lines[0]) : QString();
    const QString host = lines.size() > 1 ? lockField(lines[1]) : QString();
    const QString user = lines.size() > 2 ? lockField(lines[2]) : QString();
    const QDateTime since = lines.size() > 3 ? QDateTime::fromString(lockField(lines[3]), Qt::ISODate) : QDateTime();
    bool numeric = false;
    pid.toLongLong(&numeric);
    if (!numeric)
        return QStringLiteral("einem anderen Programm (die Sperrdatei nennt keinen Prozess)");
    QString who = QStringLiteral("Benutzer %1 auf Rechner %2 (Prozess %3")
                      .arg(user.isEmpty() ? QStringLiteral("?") : user, host.isEmpty() ? QStringLiteral("?") : host,
                           pid);
    if (since.isValid())
        who += QStringLiteral(", seit ") + since.toString(QStringLiteral("dd.MM.yyyy HH:mm")) + QStringLiteral(" Uhr");
    return who + QLatin1Char(')');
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

}  // namespace

ComponentLock::ComponentLock(const QString &base)
{
    const QFileInfo info(base);
    path_ = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".kolps-lock");
    const QByteArray path = QFile::encodeName(path_);
    // A lock file that was removed between its opening and its lock (its holder let go) is
    // opened anew: only the file that stands under the name counts.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0)
            return;  // no lock can be had here (a folder without write permission)
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK) {
                holder_ = describeHolder(readLockText(fd));
            }
            ::close(fd);
            return;  // held by another process, or a file system without locks
        }
        struct stat opened, named;
        if (::fstat(fd, &opened) != 0 || ::lstat(path.constData(), &named) != 0 || opened.st_ino != named.st_ino
            || opened.st_dev != named.st_dev) {
            ::close(fd);
            continue;
        }
        const QByteArray text = ownHolderText();
        if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, text.constData(), size_t(text.size()), 0) != text.size()) {
            // The lock holds without the name in it.
        }
        fd_ = fd;
        return;
    }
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

QString readOnlyReason;

}  // namespace

bool takeComponentLock(const void *owner)
{
    releaseComponentLock(owner);
    const QString base = savedComponentBase();
    if (base.isEmpty())
        return true;
    const QFileInfo info(base);
    const QString path = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".kolps-lock");
    std::shared_ptr<ComponentLock> lock;
    for (const std::shared_ptr<ComponentLock> &held : shares())
        if (held->path() == path)
            lock = held;
    if (!lock)
        lock = std::make_shared<ComponentLock>(base);
    if (lock->writable()) {
        shares().insert(owner, lock);
        // A crash or a kill removes the lock file too (the destructor removes it otherwise).
        if (lock->held())
            removeFileAtFatalSignal(lock->path());
        return true;
    }
    readOnlyReason = QStringLiteral("Das Bauteil wird bereits bearbeitet von ") + lock->holder() + QLatin1Char('.');
    return false;
}

void releaseComponentLock(const void *owner)
{
    shares().remove(owner);
    readOnlyReason.clear();
}

QString componentReadOnlyReason()
{
    return readOnlyReason;
}

void setComponentReadOnly(const QString &reason)
{
    readOnlyReason = reason;
}
