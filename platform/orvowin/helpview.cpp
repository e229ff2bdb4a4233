// Help viewer (see helpview.h): one QTextBrowser window, reused for every topic.
#include "platform/orvowin/helpview.h"

#include "platform/text/dostext.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QScreen>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <algorithm>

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

// The key of the topic last shown.
QString &shownTopic()
{
    static QString t;
    return t;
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

// The window F1 was pressed in, for placing the help beside it (see ownerWindow).
QPointer<QWidget> &f1Window()
{
    static QPointer<QWidget> w;
    return w;
}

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
        f1Window() = top;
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

// The window the help is about: the running modal dialog, else the active window, else the
// window F1 was pressed in; never the help window itself. Null when there is none on screen.
QWidget *ownerWindow(QWidget *help)
{
    for (QWidget *w : {QApplication::activeModalWidget(), QApplication::activeWindow(),
                       f1Window().data()}) {
        QWidget *top = w ? w->window() : nullptr;
        if (top && top != help && top->isVisible())
            return top;
    }
    return nullptr;
}

// The frame a window manager puts around the help window: the one measured once the window has
// been shown, else room for a title bar and thin borders.
QMargins frameOf(QWidget *w)
{
    const QRect frame = w->frameGeometry(), inner = w->geometry();
    const QMargins measured(inner.left() - frame.left(), inner.top() - frame.top(),
                            frame.right() - inner.right(), frame.bottom() - inner.bottom());
    // A bottom edge with a grip (openbox: 5 pixels) is allowed for: a guess too small puts the
    // frame's bottom past the screen while the window is hidden and its frame not reported.
    const QMargins least(4, 30, 4, 8);
    return QMargins(std::max(measured.left(), least.left()), std::max(measured.top(), least.top()),
                    std::max(measured.right(), least.right()),
                    std::max(measured.bottom(), least.bottom()));
}

// The window the help was last placed beside.
QPointer<QWidget> &placedBeside()
{
    static QPointer<QWidget> w;
    return w;
}

// The room a window manager's title bar takes beside the title: the window's icon and the
// buttons to minimise, maximise and close, with their spacing.
const int kTitleBarControls = 140;

// Puts the help window (of its wanted size) on the owner's screen beside the owner.
void placeBeside(QWidget *w, QWidget *owner, const QSize &wanted)
{
    placedBeside() = owner;
    QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins frame = frameOf(w);
    const QSize outer(wanted.width() + frame.left() + frame.right(),
                      wanted.height() + frame.top() + frame.bottom());
    const int ownerTitle = owner ? owner->geometry().top() - owner->frameGeometry().top() : 0;
    // The title bar shows the whole title ("Hilfe – " and the page's topic) beside the window
    // manager's icon and buttons: the window is never narrowed below that width.
    QFont titleFont = w->font();
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(w->windowTitle()) +
                           kTitleBarControls + frame.left() + frame.right();
    const QRect place = kvt::helpWindowPlace(screen->availableGeometry(),
                                             owner ? owner->frameGeometry() : QRect(), outer,
                                             ownerTitle, titleWidth);
    w->setGeometry(place.marginsRemoved(frame));
}

// The window the help was opened for closes (hides, not minimised): its help goes with it, so
// that the help of a closed dialog does not stay on the screen.
class OwnerWatch : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() == QEvent::Hide && !event->spontaneous()) ||
            event->type() == QEvent::Destroy) {
            QWidget *help = window();
            if (help && watched == owner.data() && help->isVisible())
                help->close();
        }
        return false;
    }
    void watch(QWidget *w)
    {
        if (owner == w)
            return;
        if (owner)
            owner->removeEventFilter(this);
        owner = w;
        if (w)
            w->installEventFilter(this);
    }
    QPointer<QWidget> owner;
};

OwnerWatch &ownerWatch()
{
    static QPointer<OwnerWatch> watch;
    if (!watch)
        watch = new OwnerWatch(QCoreApplication::instance());
    return *watch;
}

// The size the help window is opened with (it is made smaller only to fit the screen).
const QSize kHelpSize(720, 640);

// A window manager reports the frame it puts around the help window only once the window shows:
// the help is placed with a frame it guessed. Shortly after it shows, with the frame known, a help
// window that stands past the screen's edge (a frame higher than the guess) or over the window it
// helps with is placed once more.
void placeAgainWithItsFrame(QTextBrowser *w)
{
    for (const int delay : {60, 300, 1000})
        QTimer::singleShot(delay, w, [w] {
            QWidget *owner = placedBeside();
            QScreen *screen = owner ? owner->screen() : w->screen();
            if (!w->isVisible() || !screen)
                return;
            const QRect frame = w->frameGeometry();
            const bool offScreen = !screen->availableGeometry().contains(frame);
            const bool over = owner && owner->isVisible() && owner->frameGeometry().intersects(frame);
            if (offScreen || over)
                placeBeside(w, owner, kHelpSize);
        });
}

} // namespace

// The least width of the help window that still reads (a line of about 40 characters): narrower
// room beside the owner is still used rather than covering the owner.
const int kReadableWidth = 300;

QRect kvt::helpWindowPlace(const QRect &screen, const QRect &owner, const QSize &wanted,
                           int ownerTitle, int leastWidth)
{
    const int gap = 4;
    int w = std::min(wanted.width(), screen.width());
    int h = std::min(wanted.height(), screen.height());
    int x = 0;
    if (!owner.isValid()) {
        QRect r(0, 0, w, h);
        r.moveCenter(screen.center());
        return r;
    }
    const int rightRoom = screen.right() - owner.right() - gap;
    const int leftRoom = owner.left() - screen.left() - gap;
    if (rightRoom >= w) {
        x = owner.right() + 1 + gap;
    } else if (leftRoom >= w) {
        x = owner.left() - gap - w;
    } else {
        // Neither side holds the whole width: the wider side, the window narrowed to it, but not
        // below a width that still reads (it then covers as little of the owner as it can).
        // A help that must cover part of the owner anyway covers enough for its whole title.
        const int room = std::max(rightRoom, leftRoom);
        const int readable =
            std::min(w, room >= kReadableWidth ? kReadableWidth : std::max(kReadableWidth, leastWidth));
        if (rightRoom >= leftRoom) {
            w = std::max(rightRoom, readable);
            x = screen.right() + 1 - w;
        } else {
            w = std::max(leftRoom, readable);
            x = screen.left();
        }
    }
    // Level with the owner's top, moved up as far as its bottom must stay on the screen.
    int y = std::max(screen.top(), std::min(owner.top(), screen.bottom() + 1 - h));
    // Over the owner: below its title bar, so that its buttons (close, maximise) stay free.
    if (QRect(x, y, w, h).intersects(owner) && y < owner.top() + ownerTitle) {
        y = std::min(owner.top() + std::max(0, ownerTitle), screen.bottom());
        h = std::min(h, screen.bottom() + 1 - y);
    }
    return QRect(x, y, w, h);
}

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
        w->resize(kHelpSize);
        window() = w;
    }
    const QString page = pageOf(key);
    shownTopic() = key;
    QString topicTitle;
    if (!page.isEmpty()) {
        w->clear();
        w->setSearchPaths({QFileInfo(page).absolutePath()});
        w->setSource(QUrl::fromLocalFile(QFileInfo(page).absoluteFilePath()));
        // The window is titled by the page's topic, not by its key.
        topicTitle = w->documentTitle().trimmed();
        if (topicTitle.isEmpty())
            topicTitle = key;
    } else {
        w->setSource(QUrl());
        w->setHtml(notice(key));
        topicTitle = QStringLiteral("Keine Hilfeseite");
    }
    w->setWindowTitle(QString::fromUtf8("Hilfe – %1").arg(topicTitle));
    QWidget *owner = ownerWindow(w);
    ownerWatch().watch(owner);
    attachToModal(w);
    // On the screen beside the window it helps with: when it opens, and when it stands over
    // that window (opened from another one before).
    const bool place = !w->isVisible() || (owner && owner->frameGeometry().intersects(w->frameGeometry()));
    if (place)
        placeBeside(w, owner, kHelpSize);
    if (w->isMinimized())
        w->showNormal();
    else
        w->show();
    if (place)
        placeAgainWithItsFrame(w);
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

QString helpTopicShown()
{
    return shownTopic();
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
