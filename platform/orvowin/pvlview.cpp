// Print-list viewer and printing of print lists (see pvlview.h).
#include "platform/orvowin/pvlview.h"

#include "platform/orvowin/helpview.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/pvlviewwindow.h"
#include "platform/orvowin/script.h"
#include "platform/os/files.h"
#include "platform/pvlview/pvlpainter.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryFile>

#include <cstdio>
#include <memory>
#include <string>

#include <sys/stat.h>

namespace {
std::string lastProject;
std::string lastFile;
int calls = 0;

QString local(const char *s) { return QString::fromLocal8Bit(s ? s : ""); }

// Reads the print list; false when it cannot be read.
bool readList(const char *projectPath, const char *listFile, PvlDocument &document)
{
    return listFile && *listFile && document.read(local(listFile), local(projectPath));
}

void cannotRead(const char *title, const char *listFile)
{
    kvt::pvlFileBox(title, std::string("Die Druckliste ") + Pvl_Saved_Name(local(listFile)).toLocal8Bit().toStdString() +
                               " kann nicht gelesen werden.");
}

// The pages on the printer's paper, one sheet each. False when the printer cannot be opened.
bool printPages(QPrinter &printer, const PvlLayout &layout)
{
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const PvlPainter pages(layout);
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    for (size_t i = 0; i < layout.pages().size(); ++i) {
        if (i > 0 && !printer.newPage())
            return false;
        pages.paint(painter, static_cast<int>(i), QRectF(0, 0, paper.width(), paper.height()));
    }
    return painter.end();
}

void setUpA4(QPrinter &printer)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

} // namespace

void kvt::pvlFileBox(const char *title, const std::string &line)
{
    Init_Message();
    Set_Message_Title(title);
    Set_Message_Symbol(5, 1, 0, 0);
    Fill_Message(line.c_str());
    Draw_Message();
}

namespace {
QPointer<PvlViewWindow> lastWindow;
// What the last window read: the list file, its project path and the file's identity just before
// it was read (all zero when it could not be had).
struct ListStamp {
    bool valid = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modified = 0;  // ns
    long long changed = 0;   // ns
    bool operator==(const ListStamp &o) const
    {
        return valid && o.valid && device == o.device && inode == o.inode && size == o.size &&
               modified == o.modified && changed == o.changed;
    }
};
std::string shownFile;
std::string shownProject;
ListStamp shownStamp;
std::string helpTopic;
PvlSavedNameFunction savedNameOf = nullptr;
PvlWorkingFolderFunction workingFolderOf = nullptr;

// The path with every link resolved, also for a file not yet there (its folder's).
QString resolvedPath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    const QString folder = info.absoluteDir().canonicalPath();
    return folder.isEmpty() ? info.absoluteFilePath() : folder + QLatin1Char('/') + info.fileName();
}

ListStamp stampOf(const char *file)
{
    ListStamp s;
    struct stat st;
    if (!file || !*file || ::stat(file, &st) != 0 || !S_ISREG(st.st_mode))
        return s;
    s.valid = true;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    s.modified = (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
    s.changed = (long long)st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec;
    return s;
}

// The pages of the viewer window last opened on listFile of projectPath, while it is open and
// the file is still the one it read (same file, size and times); null otherwise.
const PvlLayout *shownLayout(const char *projectPath, const char *listFile)
{
    if (!lastWindow || !listFile || shownFile != listFile || shownProject != (projectPath ? projectPath : ""))
        return nullptr;
    return shownStamp == stampOf(listFile) ? &lastWindow->layout() : nullptr;
}
} // namespace

void Set_PVL_File_Names(PvlSavedNameFunction savedName, PvlWorkingFolderFunction workingFolder)
{
    savedNameOf = savedName;
    workingFolderOf = workingFolder;
}

QString Pvl_Saved_Name(const QString &name)
{
    return savedNameOf ? savedNameOf(name) : name;
}

bool Pvl_In_Working_Folder(const QString &path)
{
    const QString folder = workingFolderOf ? workingFolderOf() : QString();
    if (folder.isEmpty() || path.isEmpty())
        return false;
    const QString root = resolvedPath(folder);
    const QString target = resolvedPath(path);
    return target == root || target.startsWith(root + QLatin1Char('/'));
}

int Quick_PVL_View(const char *projectPath, const char *listFile)
{
    lastProject = projectPath ? projectPath : "";
    lastFile = listFile ? listFile : "";
    ++calls;
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return 0;
    // The identity before the reading: a list replaced while it is read is read again for a PDF.
    const ListStamp stamp = stampOf(listFile);
    auto document = std::make_unique<PvlDocument>();
    if (!readList(projectPath, listFile, *document)) {
        cannotRead("Druckliste", listFile);
        return 0;
    }
    auto *window = new PvlViewWindow(std::move(document), local(listFile));
    if (!helpTopic.empty())
        kvt::setHelpTopic(window, helpTopic.c_str());
    window->show();
    window->raise();
    lastWindow = window;
    shownFile = listFile ? listFile : "";
    shownProject = projectPath ? projectPath : "";
    shownStamp = stamp;
    return 1;
}

QWidget *Last_PVL_View_Window(void) { return lastWindow.data(); }

void Set_PVL_View_Help(const char *topic) { helpTopic = topic ? topic : ""; }

const char *Last_PVL_View_Project(void) { return lastProject.c_str(); }
const char *Last_PVL_View_File(void) { return lastFile.c_str(); }
int Count_PVL_View_Calls(void) { return calls; }

bool kvt::printPvlLayout(const PvlLayout &layout, const QString &docName)
{
    QPrinter printer(QPrinter::HighResolution);
    setUpA4(printer);
    printer.setDocName(docName);
    printer.setFromTo(1, static_cast<int>(layout.pages().size()));
    QPrintDialog dialog(&printer);
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    if (kvt::execModal(&dialog, QDialog::Rejected, "Drucken der Druckliste") != QDialog::Accepted)
        return false;
    return printPages(printer, layout);
}

int Quick_PVL_Print(const char *projectPath, const char *listFile)
{
    PvlDocument document;
    if (!readList(projectPath, listFile, document)) {
        cannotRead("Drucken", listFile);
        return 0;
    }
    const PvlLayout layout(document);
    return kvt::printPvlLayout(layout, layout.title().isEmpty() ? QFileInfo(Pvl_Saved_Name(local(listFile))).fileName()
                                                                : layout.title())
               ? 1
               : 0;
}

bool kvt::writePvlPdf(const PvlLayout &layout, const QString &pdfPath)
{
    if (pdfPath.isEmpty())
        return false;
    const QFileInfo target(pdfPath);
    // the temporary file beside the target, so that the rename stays on one file system
    QTemporaryFile temp(target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
    if (!temp.open())
        return false;
    temp.close();
    QPrinter printer(QPrinter::HighResolution);
    setUpA4(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(temp.fileName());
    printer.setDocName(layout.title());
    if (!printPages(printer, layout) || QFileInfo(temp.fileName()).size() == 0)
        return false;
    // The temporary file is private (0600); the PDF gets the permissions of the file it
    // replaces, or those a new file gets under the umask, before it takes the target's place.
    const QByteArray targetName = QFile::encodeName(target.absoluteFilePath());
    if (::chmod(QFile::encodeName(temp.fileName()).constData(),
                static_cast<mode_t>(osReplacementMode(targetName.constData())))
        != 0)
        return false;
    if (std::rename(QFile::encodeName(temp.fileName()).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        return false;
    temp.setAutoRemove(false);  // it is the target now
    return true;
}

int Pvl_Write_Pdf(const char *projectPath, const char *listFile, const char *pdfPath)
{
    if (!pdfPath || !*pdfPath)
        return 0;
    // The list a viewer window shows is laid out already: its pages are written as they are.
    if (const PvlLayout *shown = shownLayout(projectPath, listFile))
        return kvt::writePvlPdf(*shown, local(pdfPath)) ? 1 : 0;
    PvlDocument document;
    if (!readList(projectPath, listFile, document))
        return 0;
    const PvlLayout layout(document);
    return kvt::writePvlPdf(layout, local(pdfPath)) ? 1 : 0;
}
