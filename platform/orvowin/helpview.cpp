// Help viewer (see helpview.h): one QTextBrowser window, reused for every topic.
#include "platform/orvowin/helpview.h"

#include "platform/text/dostext.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTextBrowser>
#include <QUrl>
#include <QWindow>

namespace {

QString &folder()
{
    static QString f;
    return f;
}

// Folders of the help files registered with Append_Helpfile, in order.
QStringList &extraFolders()
{
    static QStringList f;
    return f;
}

// The folder of a help file: the file's path without its extension.
QString folderOfFile(const QString &base, const QString &file)
{
    const QString name = QFileInfo(file).completeBaseName();
    QString dir = name.isEmpty() ? base : (base.isEmpty() ? name : base + QLatin1Char('/') + name);
    return QDir::cleanPath(dir);
}

QPointer<QTextBrowser> &window()
{
    static QPointer<QTextBrowser> w;
    return w;
}

// The page file of a topic, or empty. A topic is one file name: no folders, no "..".
QString pageOf(const QString &topic)
{
    if (topic.isEmpty() || topic.contains(QLatin1Char('/')) ||
        topic.contains(QLatin1Char('\\')) || topic.startsWith(QLatin1Char('.')))
        return QString();
    QStringList folders = extraFolders();
    if (!folder().isEmpty())
        folders.prepend(folder());
    for (const QString &f : folders) {
        const QDir dir(f);
        for (const QString &name : {topic, topic.toLower()})
            for (const char *ext : {".html", ".htm"}) {
                QString file = dir.filePath(name + QLatin1String(ext));
                if (QFileInfo(file).isFile())
                    return file;
            }
    }
    return QString();
}

QString notice(const QString &topic)
{
    QString text =
        QString::fromUtf8("<h2>Keine Hilfeseite</h2><p>Zum Thema „%1“ ist keine Hilfeseite "
                          "vorhanden.</p>")
            .arg(topic.toHtmlEscaped());
    if (folder().isEmpty())
        text += QString::fromUtf8("<p>Die Hilfe ist nicht eingerichtet.</p>");
    else
        text += QString::fromUtf8("<p>Gesucht im Hilfeordner <tt>%1</tt>.</p>")
                    .arg(QDir::toNativeSeparators(folder()).toHtmlEscaped());
    return text;
}

const char *const kTopicProperty = "kvtHelpTopic";

// The Help button of the window's button box (the first box that has one), or null.
QAbstractButton *helpButtonOf(QWidget *window)
{
    for (QDialogButtonBox *box : window->findChildren<QDialogButtonBox *>())
        if (QAbstractButton *b = box->button(QDialogButtonBox::Help))
            return b;
    return nullptr;
}

// F1 in a window that has help of its own: the window's topic, else its Help button.
class HelpKey : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
            return false;
        QWidget *top = static_cast<QWidget *>(watched)->window();
        if (!top || top == window())
            return false;
        const QByteArray topic = top->property(kTopicProperty).toByteArray();
        if (!topic.isEmpty()) {
            Helpview(topic.constData());
            return true;
        }
        if (QAbstractButton *help = helpButtonOf(top); help && help->isEnabled()) {
            help->click();
            return true;
        }
        return false;
    }
};

// A modal dialog blocks every window that is not its own: the help window, opened from it,
// becomes a transient window of the dialog so that it shows in front of it and takes input while
// the dialog runs. Without a modal dialog it stands on its own again.
void attachToModal(QTextBrowser *w)
{
    QWidget *modal = QApplication::activeModalWidget();
    w->winId(); // the native window, to take the transient parent
    QWindow *own = w->windowHandle();
    QWindow *parent = modal && modal != w ? modal->window()->windowHandle() : nullptr;
    if (own && own->transientParent() != parent) {
        const bool visible = w->isVisible();
        // the blocked state of a window is decided when it is shown
        if (visible)
            w->hide();
        own->setTransientParent(parent);
    }
}

} // namespace

int Init_Helpview(const char *path, const char *file)
{
    folder() = folderOfFile(QFile::decodeName(path ? path : ""),
                            QFile::decodeName(file ? file : ""));
    kvt::installHelpKey();
    return QFileInfo(folder()).isDir() ? 1 : 0;
}

int Append_Helpfile(const char *path)
{
    if (!path || !*path)
        return 0;
    const QFileInfo info(QFile::decodeName(path));
    const QString dir = folderOfFile(info.path(), info.fileName());
    if (!extraFolders().contains(dir))
        extraFolders().append(dir);
    return QFileInfo(dir).isDir() ? 1 : 0;
}

int Helpview(const char *topic)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return -1;
    const QString key = fromDosText(topic);
    QTextBrowser *w = window();
    if (!w) {
        w = new QTextBrowser;
        w->setObjectName(QStringLiteral("kvtHelpView"));
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->setOpenExternalLinks(true);
        w->resize(720, 640);
        window() = w;
    }
    const QString page = pageOf(key);
    if (!page.isEmpty()) {
        w->clear();
        w->setSearchPaths({QFileInfo(page).absolutePath()});
        w->setSource(QUrl::fromLocalFile(QFileInfo(page).absoluteFilePath()));
    } else {
        w->setSource(QUrl());
        w->setHtml(notice(key));
    }
    w->setWindowTitle(QString::fromUtf8("Hilfe – %1").arg(key));
    attachToModal(w);
    if (w->isMinimized())
        w->showNormal();
    else
        w->show();
    w->raise();
    w->activateWindow();
    return page.isEmpty() ? 0 : 1;
}

namespace kvt {

QWidget *helpWindow()
{
    return window();
}

QString helpFolder()
{
    return folder();
}

void installHelpKey()
{
    static QPointer<HelpKey> filter;
    if (filter || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    filter = new HelpKey(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

void setHelpTopic(QWidget *window, const char *topic)
{
    if (window)
        window->setProperty(kTopicProperty, QByteArray(topic ? topic : ""));
}

} // namespace kvt
