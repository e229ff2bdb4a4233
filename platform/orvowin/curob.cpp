// The current object (see curob.h): command line, environment and the description file.
#include "platform/orvowin/curob.h"

#include "platform/text/dostext.h"
#include "platform/os/osenv.h"
#include "platform/os/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdlib>
#include <string>

namespace {

struct CurrentObject {
    bool filled = false;
    std::string identifier;
    int application = 0;
    int objectId = 0;
    std::string basicname, filername, suffixname, programname, programstring, versionstring;
    std::string programpath, datapath;
};

CurrentObject &cur()
{
    static CurrentObject c;
    return c;
}

std::string &kvtDataPath()
{
    static std::string p;
    return p;
}

std::string dosText(const QString &text)
{
    char *bytes = toDosText(text);
    std::string s = bytes ? bytes : "";
    std::free(bytes);
    return s;
}

std::string withoutTrailingSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The command line as bytes: the application's (Qt options removed) or the process's own.
QList<QByteArray> commandLine()
{
    QList<QByteArray> args;
    if (QCoreApplication::instance()) {
        for (const QString &a : QCoreApplication::arguments())
            args << QFile::encodeName(a);
        return args;
    }
    QFile f(QStringLiteral("/proc/self/cmdline"));
    if (f.open(QIODevice::ReadOnly)) {
        QByteArray all = f.readAll();
        if (all.endsWith('\0'))
            all.chop(1);
        args = all.split('\0');
    }
    return args;
}

std::string runningProgramFolder()
{
    if (QCoreApplication::instance())
        return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    QFileInfo exe(QStringLiteral("/proc/self/exe"));
    return QFile::encodeName(QFileInfo(exe.symLinkTarget()).absolutePath()).toStdString();
}

// Reads the description file; relative paths count from its folder.
void readDescription(const QString &file, CurrentObject &c)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QDir base = QFileInfo(file).absoluteDir();
    auto path = [&base](const QString &value) {
        if (value.isEmpty())
            return std::string();
        return withoutTrailingSlash(QFile::encodeName(QDir::cleanPath(base.absoluteFilePath(value)))
                                        .toStdString());
    };
    while (!f.atEnd()) {
        QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        int gap = 0;
        while (gap < line.size() && !line.at(gap).isSpace())
            ++gap;
        if (gap == line.size())
            gap = -1;
        QString key = (gap < 0 ? line : line.left(gap)).toUpper();
        QString value = gap < 0 ? QString() : line.mid(gap + 1).trimmed();
        bool ok = false;
        if (key == QLatin1String("APPLICATION")) {
            int n = value.toInt(&ok);
            if (ok)
                c.application = n;
        } else if (key == QLatin1String("OBJECT")) {
            int n = value.toInt(&ok);
            if (ok)
                c.objectId = n;
        } else if (key == QLatin1String("BASICNAME")) {
            c.basicname = dosText(value);
        } else if (key == QLatin1String("FILER")) {
            c.filername = dosText(value);
        } else if (key == QLatin1String("SUFFIX")) {
            c.suffixname = dosText(value);
        } else if (key == QLatin1String("PROGRAM")) {
            c.programname = dosText(value);
        } else if (key == QLatin1String("PROGRAMSTRING")) {
            c.programstring = dosText(value);
        } else if (key == QLatin1String("VERSION")) {
            c.versionstring = dosText(value);
        } else if (key == QLatin1String("PROGRAMPATH")) {
            c.programpath = path(value);
        } else if (key == QLatin1String("DATAPATH")) {
            c.datapath = path(value);
        }
    }
}

void fill(const char *identifier, bool fromCommandLine)
{
    CurrentObject c;
    c.filled = true;
    QList<QByteArray> args = commandLine();
    if (fromCommandLine)
        c.identifier = args.size() > 1 ? args.at(1).toStdString() : std::string();
    else
        c.identifier = identifier ? identifier : "";

    // Defaults from the command line and the environment.
    c.basicname = dosText(QFile::decodeName(osFileNamePart(c.identifier.c_str())));
    c.programname = args.isEmpty() ? std::string()
                                   : dosText(QFileInfo(QFile::decodeName(args.at(0))).fileName());
    c.programpath = withoutTrailingSlash(runningProgramFolder());
    if (QCoreApplication::instance())
        c.versionstring = dosText(QCoreApplication::applicationVersion());
    if (const char *data = osGetEnv("DATA")) {
        c.datapath = withoutTrailingSlash(data);
    } else {
        char cwd[4096];
        c.datapath = osGetCwd(cwd, sizeof cwd) ? cwd : "";
    }

    // The description file.
    QString file;
    if (const char *named = osGetEnv("KVT_COMPONENT_FILE"))
        file = QFile::decodeName(named);
    else if (!c.identifier.empty())
        file = QFile::decodeName(QByteArray::fromStdString(c.identifier + ".kvt"));
    if (!file.isEmpty())
        readDescription(file, c);
    if (c.programstring.empty())
        c.programstring = c.programname;
    cur() = c;
}

const CurrentObject &ensure()
{
    if (!cur().filled)
        fill(nullptr, true);
    return cur();
}

} // namespace

int CurOb_Application_Number(void) { return ensure().application; }
int CurOb_Object_Id(void) { return ensure().objectId; }
const char *CurOb_Basicname(void) { return ensure().basicname.c_str(); }
const char *CurOb_Filername(void) { return ensure().filername.c_str(); }
const char *CurOb_Suffixname(void) { return ensure().suffixname.c_str(); }
const char *CurOb_Programname(void) { return ensure().programname.c_str(); }
const char *CurOb_Programstring(void) { return ensure().programstring.c_str(); }
const char *CurOb_Versionstring(void) { return ensure().versionstring.c_str(); }
const char *CurOb_Programpath(void) { return ensure().programpath.c_str(); }
const char *CurOb_Privat_Datapath(void) { return ensure().datapath.c_str(); }
const char *CurOb_Component(void) { return ensure().identifier.c_str(); }

void Set_CurOb_Privat_Datapath(const char *path)
{
    ensure();
    cur().datapath = withoutTrailingSlash(path ? path : "");
}

void Set_KVT_Data_Path(const char *path)
{
    kvtDataPath() = withoutTrailingSlash(path ? path : "");
}

const char *KVT_Data_Path(void)
{
    return kvtDataPath().c_str();
}

void Set_CurOb_Component(const char *identifier)
{
    fill(identifier, false);
}
