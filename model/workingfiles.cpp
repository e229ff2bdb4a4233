// The component's working folder and the staged save that puts its files in place (see
// workingfiles.h).
#include "model/workingfiles.h"

#include "kvtlib/kvtfile.h"
#include "model/componentlock.h"
#include "model/kolpdata.h"
#include "platform/os/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

const char kJointResultForm[] = "95_fugII_[0-9]{3,}\\.erg";
const char kScreenPictureForm[] = "_dru95_(?:scr|screen[0-9]+)_-?[0-9]+(?:_-?[0-9]+)?\\.";
const char kCutListForm[] = "_cut_-?[0-9]+_-?[0-9]+_-?[0-9]+_-?[0-9]+\\.pvl";

namespace {

QString workFolder;   // the working folder, empty when none is active
QString savedBase;    // the saved component's prefix while one is active

int renameFile(const char *from, const char *to)
{
    return std::rename(from, to);
}

SaveRenameFunction saveRename = renameFile;
MakeFolderFunction makeFolder = ::mkdtemp;
QStringList leftOut;   // the saved result files the opening could not copy (file names)
bool folderMissing = false;  // the last opening found no working folder for its component

QStringList recoveryProblems;  // what the last opening's recovery could not do

// The suffixes, after the prefix's name part, of the files that hold the component's results
// and window state; "II" stands for the two-digit variant index. The files with running numbers
// follow in the forms their writers give them (kJointResultForm, ...).
const char *const kResultSuffixes[] = {
    "95_II_fem.inp", "95_II_fem.net", "95_II_fem.netkey", "95_II_fem.fem", "95_II_fem1.fem", "95_II_fem0.inp",
    "appbuf_II.buf", "NWLB.PVL", "95_II.pvl", "_KVT.pvl", "02.SPF", ".EX2",
    "95_II.ini", "_II.bin", "_II.trs",
};

// The pattern of the form's names after the prefix's name part baseName, for variant index.
QRegularExpression formPattern(const QString &baseName, int index, const QString &form)
{
    return QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(baseName) + QStringLiteral("(?:")
                              + QString(form).replace(QLatin1String("II"), QString::asprintf("%02d", index))
                              + QStringLiteral(")$"));
}

QRegularExpression resultPattern(const QString &baseName, int index)
{
    QStringList alternatives;
    for (const char *suffix : kResultSuffixes)
        alternatives << QRegularExpression::escape(QString::fromLatin1(suffix));
    alternatives << QLatin1String(kJointResultForm) << QLatin1String(kScreenPictureForm) + QStringLiteral("(?:png|bmp)")
                 << QLatin1String(kCutListForm);
    return formPattern(baseName, index, alternatives.join(QLatin1Char('|')));
}

QStringList filesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

QString absoluteBase(const QString &base)
{
    const QFileInfo info(base);
    return info.absoluteDir().absolutePath() + QLatin1Char('/') + info.fileName();
}

// The permission bits of a new file: those of the file it replaces, else 0666 less the umask.
mode_t newFileMode(const char *path)
{
    struct stat st;
    if (::stat(path, &st) == 0)
        return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool exists(const QByteArray &path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0;
}

// Points every component file name but the data file's at prefix, and the runtime's component
// files too.
void nameComponentFiles(const QString &prefix)
{
    const QString dataFile = data_file_name;
    setComponentFileNames(prefix, component_index);
    if (!dataFile.isEmpty())
        data_file_name = dataFile;
    KVTSetComponentPath(QFile::encodeName(prefix).constData());
}

// Takes back or finishes the saves a crash or a kill interrupted, each through its own journal
// (savejournal.h): only files a journal names are renamed or removed. A save that could not be
// taken back, or whose state cannot be told, makes the opened component read-only (its files
// stay as they are until an opening takes them back). The temporaries of the component's copies
// (runs without a working folder) go.
void recoverInterruptedSave(const QString &folder, const QString &baseName, int index)
{
    const QString idx = QString::asprintf("%02d", index);
    const QString dataName = baseName + QLatin1Char('_') + idx + QLatin1String(".inp");
    const QString annexName = baseName + QLatin1Char('_') + idx + QLatin1String(".nad");
    const QRegularExpression result = resultPattern(baseName, index);
    const QRegularExpression temporary(QStringLiteral("^(.*)\\.(?:kvtcopy-|kvtsave-)[A-Za-z0-9]{6}$"));
    auto own = [&](const QString &name) {
        return name == dataName || name == annexName || result.match(name).hasMatch();
    };
    const QDir dir(folder);
    for (const QString &name : filesOf(folder)) {
        const QRegularExpressionMatch m = temporary.match(name);
        if (m.hasMatch() && own(m.captured(1)))
            std::remove(QFile::encodeName(dir.filePath(name)).constData());
    }
    QString readOnly;
    recoveryProblems = recoverSaveJournals(
        folder, baseName,
        [&baseName](const QString &name, int variant) {
            return name == baseName + QString::asprintf("_%02d.nad", variant)
                   || resultPattern(baseName, variant).match(name).hasMatch();
        },
        saveRename, &readOnly);
    if (!readOnly.isEmpty())
        setComponentReadOnly(readOnly);
}

// The root the working folders lie in: TEMP, else TMPDIR (the system's /tmp when TMPDIR is not
// set), each only when it names an existing folder by an absolute path; empty when neither does
// (the folder then lies beside the component, never in a folder made of a missing one's name).
QString workingRoot()
{
    auto usable = [](const QByteArray &path) {
        struct stat st;
        return path.startsWith('/') && ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
    };
    const QByteArray temp = qgetenv("TEMP");
    if (usable(temp))
        return QFile::decodeName(temp);
    const QByteArray tmpdir = qEnvironmentVariableIsEmpty("TMPDIR") ? QByteArray("/tmp") : qgetenv("TMPDIR");
    return usable(tmpdir) ? QFile::decodeName(tmpdir) : QString();
}

// The start time of process pid (clock ticks after boot, /proc/<pid>/stat), empty when it has
// none: with the pid it names a process, whose pid a later one may take.
QByteArray processStartTime(long pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray text = stat.read(4096);
    // The fields after the command name in parentheses: state is field 3, starttime field 22.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 1).simplified().split(' ');
    return fields.size() > 19 ? fields[19] : QByteArray();
}

QByteArray hostName()
{
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return QByteArray(name);
}

// The session's file "owner" in its working folder, locked (flock) for as long as the folder
// is the session's; -1 without one.
int ownerLock = -1;

// Removes the working folders (named prefix...) in root whose session has ended, of any
// component: a folder of this user and host whose "owner" file nobody holds locked and whose
// process no longer runs (its pid is gone, or taken by a process that started at another time).
// A live session's folder, another user's or another host's, and what a symbolic link of such a
// name points to are never touched; nor a folder whose owner file cannot be read.
void removeStaleWorkingFolders(const QString &root, const QString &prefix)
{
    if (root.isEmpty())
        return;
    QDir dir(root);
    const QByteArray host = hostName();
    for (const QString &name :
         dir.entryList({prefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        struct stat st;
        const QByteArray folder = QFile::encodeName(dir.filePath(name));
        if (::lstat(folder.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
            continue;
        const int fd = osOpenRegularFile((folder + "/owner").constData(), 0);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);  // held by its live session (or locks cannot be had here)
            continue;
        }
        QByteArray text(4096, '\0');
        text.resize(int(std::max<ssize_t>(0, ::pread(fd, text.data(), size_t(text.size()), 0))));
        const QList<QByteArray> lines = text.split('\n');
        bool numeric = false;
        const long pid = lines.value(0).toLong(&numeric);
        // Lines: pid, component, host, start time (the first two alone from earlier versions).
        bool ended = numeric && pid > 0 && pid != long(::getpid())
                     && (lines.size() < 4 || lines[2] == host);
        if (ended && (::kill(pid_t(pid), 0) == 0 || errno != ESRCH)) {
            // The pid names a process: the session's own only when it started at the recorded time.
            const QByteArray started = processStartTime(pid);
            ended = lines.size() >= 4 && !lines[3].isEmpty() && !started.isEmpty() && started != lines[3];
        }
        if (ended)
            QDir(QFile::decodeName(folder)).removeRecursively();
        ::close(fd);
    }
}

// Makes a working folder "<prefix><pid>-XXXXXX" with its file "owner" naming the process, the
// component base, the host and the process's start time, locked for the session (ownerLock);
// its path, empty when it cannot be made or its owner file not written.
QString makeWorkingFolder(const QString &prefix, const QString &base)
{
    QByteArray pattern = QFile::encodeName(prefix + QStringLiteral("%1-XXXXXX").arg(::getpid()));
    if (makeFolder(pattern.data()) == nullptr)
        return QString();
    const QString work = QFile::decodeName(pattern);
    // Locked before it is written: an opening that finds it unlocked finds it complete.
    const int fd = ::open((pattern + "/owner").constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    const QByteArray text = QByteArray::number(qint64(::getpid())) + '\n' + QFile::encodeName(base) + '\n'
                            + hostName() + '\n' + processStartTime(long(::getpid())) + '\n';
    if (fd >= 0 && ::flock(fd, LOCK_EX) == 0 && ::write(fd, text.constData(), size_t(text.size())) == text.size()) {
        if (ownerLock >= 0)
            ::close(ownerLock);
        ownerLock = fd;
        return work;
    }
    if (fd >= 0)
        ::close(fd);
    QDir(work).removeRecursively();
    return QString();
}

// Removes the session's working folder, then lets go of its lock.
void removeWorkingFolder(const QString &work)
{
    QDir(work).removeRecursively();
    if (ownerLock >= 0)
        ::close(ownerLock);
    ownerLock = -1;
}

// Copies a saved result file into the working folder; a print list then names the working
// copies of its pictures.
bool copyIn(const QString &source, const QString &target, const QByteArray &savedPrefix,
            const QByteArray &workPrefix)
{
    if (!source.endsWith(QLatin1String(".pvl"), Qt::CaseInsensitive))
        return KVTCopyFile(QFile::encodeName(source).constData(), QFile::encodeName(target).constData(), 0) != 0;
    QFile in(source), out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray text = in.readAll().replace(savedPrefix, workPrefix);
    return out.write(text) == text.size() && out.flush();
}

}  // namespace

QStringList interruptedSaveProblems()
{
    return recoveryProblems;
}

bool workingFilesActive()
{
    return !workFolder.isEmpty();
}

QString savedComponentBase()
{
    return workingFilesActive() ? savedBase : component_base;
}

QString workingFolder()
{
    return workFolder;
}

QString savedFileName(const QString &name)
{
    if (!workingFilesActive() || !name.startsWith(workFolder + QLatin1Char('/')))
        return name;
    return QFileInfo(absoluteBase(savedBase)).absolutePath() + name.mid(workFolder.size());
}

QByteArray savedFileName(const char *name)
{
    return QFile::encodeName(savedFileName(QFile::decodeName(name ? name : "")));
}

QStringList componentResultFiles(const QString &folder, const QString &baseName, int index)
{
    const QRegularExpression pattern = resultPattern(baseName, index);
    QStringList names;
    for (const QString &name : filesOf(folder))
        if (pattern.match(name).hasMatch())
            names << name;
    return names;
}

int removeComponentFilesOfForm(const QString &form)
{
    if (component_base.isEmpty())
        return 0;
    const QFileInfo info(absoluteBase(component_base));
    const QRegularExpression pattern = formPattern(info.fileName(), component_index, form);
    const QDir dir(info.absolutePath());
    int removed = 0;
    for (const QString &name : filesOf(dir.path()))
        if (pattern.match(name).hasMatch() && std::remove(QFile::encodeName(dir.filePath(name)).constData()) == 0)
            ++removed;
    return removed;
}

bool openWorkingFiles()
{
    if (workingFilesActive()) {
        if (component_base.startsWith(workFolder + QLatin1Char('/')))
            return true;
        // The component was named anew since (its names no longer point into the folder): the
        // folder is left over and goes.
        removeWorkingFolder(workFolder);
        workFolder.clear();
        savedBase.clear();
    }
    leftOut.clear();
    folderMissing = false;
    // The folders of this user's sessions that have ended go at every start, whatever they held.
    const QString root = workingRoot();
    removeStaleWorkingFolders(root, QStringLiteral("kolps-"));
    if (component_base.isEmpty())
        return false;
    const QString base = absoluteBase(component_base);
    const QFileInfo info(base);
    const QString folder = info.absolutePath();
    const QString baseName = info.fileName();
    recoveryProblems.clear();
    // An opening that only reads the component (another process may write it) recovers and
    // cleans nothing beside it: what stands there may be the writer's.
    const bool writes = componentReadOnlyReason().isEmpty();
    if (writes) {
        recoverInterruptedSave(folder, baseName, component_index);
        removeStaleWorkingFolders(folder, QStringLiteral(".kolps-"));
    }

    // In TEMP (else TMPDIR), else in a hidden folder beside the component; a folder that cannot
    // take a copy (full) gives way to the next. A saved file that cannot be read is left out and
    // named (workingFilesLeftOut): the save leaves it as it stands.
    QString work;
    const QStringList names = componentResultFiles(folder, baseName, component_index);
    QStringList prefixes{folder + QStringLiteral("/.kolps-")};
    if (!root.isEmpty())
        prefixes.prepend(root + QStringLiteral("/kolps-"));
    for (const QString &prefix : prefixes) {
        work = makeWorkingFolder(prefix, base);
        if (work.isEmpty())
            continue;
        leftOut.clear();
        bool ok = true;
        for (const QString &name : names) {
            const QString source = folder + QLatin1Char('/') + name;
            // Opened without blocking: a FIFO or a device under a result file's name is left out.
            const int readable = osOpenRegularFile(QFile::encodeName(source).constData(), 1);
            if (readable < 0) {
                leftOut << name;
                continue;
            }
            ::close(readable);
            ok = ok && copyIn(source, work + QLatin1Char('/') + name,
                              QFile::encodeName(folder + QLatin1Char('/') + baseName),
                              QFile::encodeName(work + QLatin1Char('/') + baseName));
        }
        if (ok)
            break;
        removeWorkingFolder(work);
        work.clear();
    }
    if (work.isEmpty()) {
        leftOut.clear();
        folderMissing = true;
        return false;
    }
    workFolder = work;
    savedBase = component_base;
    nameComponentFiles(work + QLatin1Char('/') + baseName);
    return true;
}

void closeWorkingFiles()
{
    if (!workingFilesActive())
        return;
    removeWorkingFolder(workFolder);
    workFolder.clear();
    leftOut.clear();
    nameComponentFiles(savedBase);
    savedBase.clear();
}

void setSaveRename(SaveRenameFunction rename)
{
    saveRename = rename ? rename : renameFile;
}

void setMakeWorkingFolder(MakeFolderFunction make)
{
    makeFolder = make ? make : ::mkdtemp;
}

QStringList workingFilesLeftOut()
{
    QStringList files;
    if (workingFilesActive())
        for (const QString &name : leftOut)
            files << QFileInfo(absoluteBase(savedBase)).absolutePath() + QLatin1Char('/') + name;
    return files;
}

bool workingFolderMissing()
{
    return folderMissing && !workingFilesActive();
}

// ---- StagedFiles ------------------------------------------------------------------------------

StagedFiles::~StagedFiles()
{
    if (journal_.kept())
        return;  // a save that could not be taken back: its files stay for the next opening
    for (const Staged &s : staged_)
        if (!s.temporary.isEmpty())
            std::remove(s.temporary.constData());
    journal_.finish();
}

FILE *StagedFiles::open(const QByteArray &path, const char *mode, bool last)
{
    if (last && !journal_.started()) {
        // The journal before the data file's temporary, naming the temporaries made before.
        std::vector<QByteArray> made;
        for (const Staged &s : staged_)
            if (!s.temporary.isEmpty())
                made.push_back(s.temporary);
        if (!journal_.start(path, made))
            return nullptr;
    }
    QByteArray pattern = path + ".tmpXXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return nullptr;
    staged_.push_back({pattern, path, last});
    if (!journal_.addTemporary(pattern, fd)) {
        ::close(fd);
        return nullptr;
    }
    ::fchmod(fd, newFileMode(path.constData()));
    FILE *f = ::fdopen(fd, mode);
    if (f == nullptr)
        ::close(fd);
    return f;
}

bool StagedFiles::close(FILE *f, bool ok)
{
    ok = (std::fflush(f) == 0) && ok;
    ok = (::fsync(::fileno(f)) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}

bool StagedFiles::copy(const QByteArray &source, const QByteArray &path)
{
    FILE *in = std::fopen(source.constData(), "rb");
    if (in == nullptr)
        return false;
    const bool ok = write(path, "wb", [in](FILE *out) {
        char buffer[65536];
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0)
            if (std::fwrite(buffer, 1, got, out) != got)
                return false;
        return std::ferror(in) == 0;
    });
    std::fclose(in);
    return ok;
}

bool StagedFiles::link(const QByteArray &target, const QByteArray &path)
{
    QByteArray from;
    for (const Staged &s : staged_)
        if (s.target == target && !s.temporary.isEmpty() && !s.last)
            from = s.temporary;
    if (from.isEmpty())
        return false;
    QByteArray pattern = path + ".tmpXXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(pattern.constData());
    if (::link(from.constData(), pattern.constData()) != 0)
        return false;
    const int linked = ::open(pattern.constData(), O_RDONLY | O_CLOEXEC);
    const bool ok = linked >= 0 && journal_.addTemporary(pattern, linked);
    if (linked >= 0)
        ::close(linked);
    if (!ok) {
        ::unlink(pattern.constData());
        return false;
    }
    staged_.push_back({pattern, path, false});
    return true;
}

void StagedFiles::remove(const QByteArray &path)
{
    staged_.push_back({QByteArray(), path, false});
}

bool StagedFiles::commit(QByteArray *failed)
{
    for (const Staged &s : staged_) {
        struct stat st;
        if (!s.temporary.isEmpty() && ::stat(s.target.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
            if (failed)
                *failed = s.target;
            return false;
        }
    }
    // Every file but the last in the order staged, then the last.
    std::vector<Staged> order;
    for (int pass = 0; pass < 2; ++pass)
        for (const Staged &s : staged_)
            if (s.last == (pass == 1))
                order.push_back(s);
    // The journal names every step before the first rename.
    std::vector<SaveJournal::Step> steps;
    QByteArray dataTemporary;
    for (const Staged &s : order) {
        if (s.last)
            dataTemporary = s.temporary;
        else
            steps.push_back({s.target, s.temporary, exists(s.target)});
    }
    if (!journal_.commit(steps, dataTemporary)) {
        if (failed)
            *failed = journal_.path();
        return false;
    }
    struct Done {
        QByteArray target;
        bool backup = false;  // the old file is kept under its backup name
        bool placed = false;  // the new file stands at target
    };
    std::vector<Done> done;
    bool ok = true;
    size_t step = 0;
    for (const Staged &s : order) {
        Done d;
        d.target = s.target;
        const QByteArray old = journal_.backupName(s.target);
        if (!s.last && steps[step++].present) {
            d.backup = saveRename(s.target.constData(), old.constData()) == 0;
            ok = d.backup;
        }
        if (ok && !s.temporary.isEmpty())
            ok = d.placed = saveRename(s.temporary.constData(), s.target.constData()) == 0;
        done.push_back(d);
        if (!ok) {
            if (failed)
                *failed = s.target;
            break;
        }
    }
    bool back = true;
    for (auto it = done.rbegin(); it != done.rend(); ++it) {
        const QByteArray old = journal_.backupName(it->target);
        if (!ok) {
            // Back to the old file: the new one goes, the kept one returns.
            if (it->placed && !it->backup)
                back = std::remove(it->target.constData()) == 0 && back;
            if (it->backup)
                back = std::rename(old.constData(), it->target.constData()) == 0 && back;
        } else if (it->backup) {
            std::remove(old.constData());
        }
    }
    if (!back)
        journal_.keep();  // the next opening takes back what is left
    if (ok) {
        staged_.clear();
        journal_.finish();
    }
    return ok;
}

bool stageWorkingFiles(StagedFiles &files, QByteArray *failed)
{
    if (!workingFilesActive())
        return true;
    const QFileInfo info(absoluteBase(savedBase));
    const QString folder = info.absolutePath();
    const QString baseName = info.fileName();
    const QStringList current = componentResultFiles(workFolder, baseName, component_index);
    const QByteArray workPrefix = QFile::encodeName(workFolder + QLatin1Char('/') + baseName);
    const QByteArray savedPrefix = QFile::encodeName(folder + QLatin1Char('/') + baseName);
    // The print lists staged so far by their working file: a list that is one file with another
    // in the working folder (the list and the copy a save keeps) goes beside the component as a
    // second name of that one's staged file, its bytes written once.
    struct StagedList {
        dev_t device;
        ino_t inode;
        QByteArray target;
    };
    std::vector<StagedList> lists;
    for (const QString &name : current) {
        const QByteArray source = QFile::encodeName(workFolder + QLatin1Char('/') + name);
        const QByteArray target = QFile::encodeName(folder + QLatin1Char('/') + name);
        bool staged = true;
        if (name.endsWith(QLatin1String(".pvl"), Qt::CaseInsensitive)) {
            struct stat st;
            const bool known = ::stat(source.constData(), &st) == 0;
            QByteArray sameAs;
            for (const StagedList &l : lists)
                if (known && l.device == st.st_dev && l.inode == st.st_ino)
                    sameAs = l.target;
            // A print list names its pictures by their full names: beside the saved component
            // it names the saved pictures.
            QFile list(QFile::decodeName(source));
            staged = list.open(QIODevice::ReadOnly);
            const QByteArray text = list.readAll().replace(workPrefix, savedPrefix);
            QFile old(QFile::decodeName(target));
            if (staged && old.open(QIODevice::ReadOnly) && old.readAll() == text)
                continue;
            if (staged && !sameAs.isEmpty() && files.link(sameAs, target))
                continue;
            staged = staged && files.write(target, "wb", [&text](FILE *f) {
                return std::fwrite(text.constData(), 1, size_t(text.size()), f) == size_t(text.size());
            });
            if (staged && known)
                lists.push_back({st.st_dev, st.st_ino, target});
        } else if (osFilesEqual(source.constData(), target.constData())) {
            continue;  // a file the session left as it was saved stays as it stands
        } else {
            staged = files.copy(source, target);
        }
        if (!staged) {
            if (failed)
                *failed = target;
            return false;
        }
    }
    for (const QString &name : componentResultFiles(folder, baseName, component_index))
        if (!current.contains(name) && !leftOut.contains(name))
            files.remove(QFile::encodeName(folder + QLatin1Char('/') + name));
    return true;
}
