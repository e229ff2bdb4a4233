// Processes, window titles and sleeping (see process.h).
#include "platform/orvowin/process.h"

#include "platform/orvowin/message.h"
#include "platform/text/dostext.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QProcess>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

const char kRegistryVariable[] = "KVT_WINDOW_REGISTRY";

// One started program: mode 0 while KVTSpawnv waits for it, mode 1 (detached) and mode 2.
struct Spawned {
    qint64 pid;
    QProcess *process;  // mode 2 while it runs (deleted once its end is seen), else null
    bool ended;
    int exitCode;       // -1 unless a mode 0 or 2 program ended normally
};

// The table lives as long as the process: a program started in mode 2 may outlive its caller, so
// its QProcess (whose destructor would kill it) is never deleted at exit, and the table stays
// reachable to the very end instead of being torn down by the static destructors.
std::vector<Spawned> &spawned()
{
    static auto *table = new std::vector<Spawned>;
    return *table;
}

// The folder our started programs register their window titles in; made on first use and
// removed when this program ends.
QString registryFolder()
{
    static std::unique_ptr<QTemporaryDir> dir;
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kvt-windows-XXXXXX"));
        if (!dir->isValid())
            return QString();
    }
    return dir->isValid() ? dir->path() : QString();
}

bool onGuiThread()
{
    QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// A process that is not our child: alive while it exists and is no zombie.
bool processAlive(qint64 pid)
{
    if (pid <= 0)
        return false;
    if (kill(pid_t(pid), 0) != 0 && errno != EPERM)
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        QByteArray line = stat.readAll();
        int close = line.lastIndexOf(')');
        if (close >= 0 && close + 2 < line.size() && line.at(close + 2) == 'Z')
            return false;
    }
    return true;
}

// Removes what an ended program registered, so that a later program with the same process id
// starts clean.
void forgetRegistration(qint64 pid)
{
    QString folder = registryFolder();
    if (folder.isEmpty())
        return;
    QString base = folder + QLatin1Char('/') + QString::number(pid);
    QFile::remove(base);
    QFile::remove(base + QStringLiteral(".show"));
}

void markEnded(Spawned &s, int exitCode)
{
    s.ended = true;
    s.exitCode = exitCode;
    forgetRegistration(s.pid);
}

// Updates the entry and tells whether its program still runs.
bool stillRuns(Spawned &s)
{
    if (s.ended)
        return false;
    if (s.process) {
        if (s.process->state() != QProcess::NotRunning)
            s.process->waitForFinished(0);
        if (s.process->state() != QProcess::NotRunning)
            return true;
        int code = s.process->exitStatus() == QProcess::NormalExit ? s.process->exitCode() : -1;
        delete s.process;
        s.process = nullptr;
        markEnded(s, code);
        return false;
    }
    if (processAlive(s.pid))
        return true;
    markEnded(s, -1);
    return false;
}

Spawned *findSpawned(qint64 pid)
{
    for (Spawned &s : spawned())
        if (s.pid == pid)
            return &s;
    return nullptr;
}

// Lists a started program. An older entry with the same process id belongs to a program that
// has ended (the id was reused): it goes, without touching the registry, which the new program
// may already have written.
void addSpawned(qint64 pid, QProcess *process)
{
    auto &table = spawned();
    for (auto it = table.begin(); it != table.end();) {
        if (it->pid != pid) {
            ++it;
            continue;
        }
        if (it->process) {
            it->process->waitForFinished(0);
            if (it->process->state() == QProcess::NotRunning)
                delete it->process;
        }
        it = table.erase(it);
    }
    table.push_back({pid, process, false, -1});
}

// Valid UTF-8 is passed as it is; anything else is 8-bit text of the program's code page.
QString argumentText(const char *arg)
{
    QByteArray bytes(arg);
    QString utf8 = QString::fromUtf8(bytes);
    if (utf8.toUtf8() == bytes)
        return utf8;
    return fromDosText(arg);
}

QString programPath(const char *program)
{
    QString path = QFile::decodeName(program);
    if (path.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) && !QFileInfo::exists(path)) {
        QString plain = path.left(path.size() - 4);
        if (QFileInfo::exists(plain))
            return plain;
    }
    return path;
}

void prepare(QProcess &p, const char *program, const char *const *argv)
{
    p.setProgram(programPath(program));
    QStringList args;
    if (argv && argv[0])
        for (const char *const *a = argv + 1; *a; ++a)
            args << argumentText(*a);
    p.setArguments(args);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QString registry = registryFolder();
    if (!registry.isEmpty())
        env.insert(QString::fromLatin1(kRegistryVariable), registry);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.setInputChannelMode(QProcess::ForwardedInputChannel);
}

// Titles a started program registered (empty when none).
QStringList registeredTitles(qint64 pid)
{
    QString folder = registryFolder();
    if (folder.isEmpty())
        return {};
    QFile f(folder + QLatin1Char('/') + QString::number(pid));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList titles;
    for (const QByteArray &line : f.readAll().split('\n')) {
        QByteArray l = line;
        if (l.endsWith('\r'))
            l.chop(1);
        if (!l.isEmpty())
            titles << QString::fromUtf8(l);
    }
    return titles;
}

QString widgetTitle(const QWidget *w)
{
    QString t = w->windowTitle();
    t.replace(QLatin1String("[*]"), w->isWindowModified() ? QStringLiteral("*") : QString());
    return t;
}

// ---- Registration in a started program ------------------------------------------------------

QString ownRegistryFile()
{
    QByteArray folder = qgetenv(kRegistryVariable);
    if (folder.isEmpty())
        return QString();
    return QFile::decodeName(folder) + QLatin1Char('/') + QString::number(getpid());
}

QStringList &ownTitles()
{
    static QStringList titles;
    return titles;
}

bool writeOwnTitles()
{
    QString file = ownRegistryFile();
    if (file.isEmpty())
        return false;
    if (ownTitles().isEmpty())
        return QFile::remove(file) || !QFile::exists(file);
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    for (const QString &t : ownTitles())
        out.write(t.toUtf8() + '\n');
    return out.commit();
}

// Brings up our top-level windows with a registered title.
void showOwnWindows()
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!ownTitles().contains(widgetTitle(w)))
                continue;
            if (w->isMinimized())
                w->showNormal();
            else
                w->show();
            w->raise();
            w->activateWindow();
        }
    } else if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        for (QWindow *w : QGuiApplication::topLevelWindows()) {
            if (!ownTitles().contains(w->title()))
                continue;
            w->showNormal();
            w->raise();
            w->requestActivate();
        }
    }
}

void takeShowRequest()
{
    QString request = ownRegistryFile() + QStringLiteral(".show");
    if (!QFile::exists(request))
        return;
    QFile::remove(request);
    showOwnWindows();
}

// Watches the registry folder for show requests (needs the application's event loop).
void watchShowRequests()
{
    static QFileSystemWatcher *watcher = nullptr;
    if (watcher || !onGuiThread())
        return;
    QByteArray folder = qgetenv(kRegistryVariable);
    if (folder.isEmpty())
        return;
    watcher = new QFileSystemWatcher(QCoreApplication::instance());
    watcher->addPath(QFile::decodeName(folder));
    QObject::connect(watcher, &QFileSystemWatcher::directoryChanged, watcher,
                     [](const QString &) { takeShowRequest(); });
}

} // namespace

namespace {

// Waits for the end of a started program (mode 0), listed while it runs so that FindKVTWindow
// sees its windows meanwhile; deletes the process and returns its exit code, -1 when it was
// ended by a signal.
int waitForEnd(QProcess *p, qint64 pid)
{
    addSpawned(pid, nullptr);
    if (onGuiThread()) {
        while (p->state() != QProcess::NotRunning && !p->waitForFinished(20))
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    } else {
        p->waitForFinished(-1);
    }
    int result = p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
    delete p;
    if (Spawned *s = findSpawned(pid))
        markEnded(*s, result);
    return result;
}

} // namespace

int KVTSpawnv(int mode, const char *program, const char *const *argv)
{
    if (!program || !*program || mode < 0 || mode > 2)
        return -1;
    if (mode == 1) {
        QProcess p;
        prepare(p, program, argv);
        qint64 pid = 0;
        if (!p.startDetached(&pid) || pid <= 0)
            return -1;
        addSpawned(pid, nullptr);
        return int(pid);
    }
    auto *p = new QProcess;
    prepare(*p, program, argv);
    p->start();
    if (!p->waitForStarted(-1)) {
        delete p;
        return -1;
    }
    qint64 pid = p->processId();
    if (mode == 2) {
        addSpawned(pid, p);
        return int(pid);
    }
    return waitForEnd(p, pid);
}

int KVTSpawnvTold(int mode, const char *program, const char *const *argv)
{
    const int result = KVTSpawnv(mode, program, argv);
    if (result != -1)
        return result;
    const QString path = program ? QFile::decodeName(program) : QString();
    const bool present = !path.isEmpty() && QFileInfo(path).isFile();
    const QString name = QFileInfo(path).fileName();
    const QString first = present ? QStringLiteral("Das Hilfsprogramm \u201E%1\u201C wurde unerwartet beendet.")
                                  : QStringLiteral("Das Hilfsprogramm \u201E%1\u201C konnte nicht gestartet werden.");
    const QString second = present ? QStringLiteral("Programmdatei: %1").arg(path)
                                   : QStringLiteral("Die Programmdatei %1 fehlt oder ist nicht ausf\u00FChrbar.").arg(path);
    Init_Message();
    Set_Message_Title("Hilfsprogramm");
    for (const QString &line : {first.arg(name), second}) {
        char *text = toDosText(line);
        Fill_Message(text ? text : "");
        std::free(text);
    }
    Draw_Message();
    return result;
}

int KVTSpawnvToFile(const char *program, const char *const *argv, const char *outputFile)
{
    if (!program || !*program || !outputFile || !*outputFile)
        return -1;
    auto *p = new QProcess;
    prepare(*p, program, argv);
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->setStandardOutputFile(QFile::decodeName(outputFile), QIODevice::Truncate);
    p->start();
    if (!p->waitForStarted(-1)) {
        delete p;
        return -1;
    }
    return waitForEnd(p, p->processId());
}

int CheckKVTProcess(int processId, int *status)
{
    Spawned *s = findSpawned(processId);
    if (!s) {
        if (status)
            *status = -1;
        return 1;
    }
    if (stillRuns(*s))
        return 0;
    if (status)
        *status = s->exitCode;
    return 1;
}

int ShowKVTProcessWindow(int processId, int show)
{
    Spawned *s = findSpawned(processId);
    if (!s || !stillRuns(*s) || registeredTitles(s->pid).isEmpty())
        return 0;
    QSaveFile request(registryFolder() + QLatin1Char('/') + QString::number(s->pid) +
                      QStringLiteral(".show"));
    if (!request.open(QIODevice::WriteOnly))
        return 0;
    request.write(QByteArray::number(show) + '\n');
    return request.commit() ? 1 : 0;
}

int FindKVTWindow(const char *title, int length)
{
    if (!title)
        return 0;
    int n = length < 0 ? int(std::strlen(title)) : int(strnlen(title, size_t(length)));
    const QString wanted = QString::fromLatin1(title, n);
    if (onGuiThread()) {
        if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && widgetTitle(w) == wanted)
                    return 1;
        }
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            for (QWindow *w : QGuiApplication::topLevelWindows())
                if (w->isVisible() && w->title() == wanted)
                    return 1;
        }
    }
    for (Spawned &s : spawned()) {
        if (s.ended || !(s.process ? stillRuns(s) : processAlive(s.pid)))
            continue;
        if (registeredTitles(s.pid).contains(wanted))
            return 1;
    }
    return 0;
}

void KVTSleep(int ms)
{
    if (ms < 0)
        ms = 0;
    if (!onGuiThread()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return;
    }
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    qint64 left = ms - clock.elapsed();
    if (left > 0)  // the loop ended early (the application is quitting)
        std::this_thread::sleep_for(std::chrono::milliseconds(left));
}

int KVTRegisterWindowTitle(const char *title)
{
    if (!title || ownRegistryFile().isEmpty())
        return 0;
    QString t = QString::fromLatin1(title);
    if (!ownTitles().contains(t))
        ownTitles() << t;
    // Watch before the title is published: a show request can only come once another program
    // sees the title, and one written before the watcher existed would never be noticed.
    watchShowRequests();
    if (!writeOwnTitles())
        return 0;
    return 1;
}

void KVTUnregisterWindowTitle(const char *title)
{
    if (title)
        ownTitles().removeAll(QString::fromLatin1(title));
    else
        ownTitles().clear();
    writeOwnTitles();
}
