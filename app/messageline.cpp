// The window's message line: what the procedural libraries report through PrintMessage (their
// warnings and errors in the message-line mode, the readers' failures, the print list's notes)
// goes to the status line, and once the event loop runs again into one box (an error box when
// an error is among them, else a warning box), so that a user of the window sees it. The fatal path of the guarded allocation shows its message in a
// box before the process ends.
#include "app/startup.h"

#include "mutools/mutra.h"
#include "platform/orvowin/message.h"
#include "platform/text/dostext.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <mutex>

namespace {

// The texts since the last box, each once, in their order.
std::mutex pendingMutex;
QStringList pendingTexts;
bool showPending = false;
QPointer<QLabel> messageLabel;
Safe_Fatal_Hook outerFatalHook = nullptr;

QStringList takePending()
{
    std::lock_guard<std::mutex> lock(pendingMutex);
    showPending = false;
    QStringList texts;
    texts.swap(pendingTexts);
    return texts;
}

// One box of the given texts, a line of the box for every line of a text.
void showTexts(const QStringList &texts, const char *title, int symbol)
{
    if (texts.isEmpty())
        return;
    Init_Message();
    Set_Message_Title(title);
    Set_Message_Symbol(symbol, 1, 0, 0);
    for (const QString &text : texts)
        for (const QString &line : text.split(QLatin1Char('\n')))
            Fill_Message_Utf8(line.trimmed().toUtf8().constData());
    Draw_Message();
}

// Whether the box may come up now: only from the window's own event loop, never inside a box or
// dialog that waits (its nested loop would open a second box inside the first) nor inside the
// event processing of a running computation's wait box.
bool boxOpen = false;

bool atTopEventLoop()
{
    return !boxOpen && QApplication::activeModalWidget() == nullptr && kvt::shownMessageBox() == nullptr;
}

// How long a box waits for the modal wait before it to end; the texts are on the status line
// meanwhile.
constexpr int kRetryMs = 100;

// The box of the texts since the last one: an error box when one of them is an error
// ("FEHLER: ...", as the message log wraps errors), else a warning box. Called elsewhere than
// from the top event loop it tries again later.
void showPendingTexts()
{
    if (!atTopEventLoop()) {
        if (QCoreApplication *app = QCoreApplication::instance())
            QTimer::singleShot(kRetryMs, app, showPendingTexts);
        return;
    }
    const QStringList texts = takePending();
    const bool error = std::any_of(texts.begin(), texts.end(), [](const QString &t) {
        return t.startsWith(QLatin1String("FEHLER"));
    });
    boxOpen = true;
    showTexts(texts, error ? "Fehler" : "Warnung", error ? 5 : 2);
    boxOpen = false;
}

void toMessageLine(const QString &text)
{
    const QString shown = text.trimmed();
    if (shown.isEmpty())
        return;
    bool schedule = false;
    {
        std::lock_guard<std::mutex> lock(pendingMutex);
        if (!pendingTexts.contains(shown))
            pendingTexts << shown;
        schedule = !showPending;
        showPending = true;
    }
    QCoreApplication *app = QCoreApplication::instance();
    if (messageLabel && app && QThread::currentThread() == app->thread())
        messageLabel->setText(QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    if (schedule && app)
        QMetaObject::invokeMethod(app, showPendingTexts, Qt::QueuedConnection);
}

// The end of the program for lack of memory or a broken table: the texts not shown yet and the
// fatal one in one error box, then the process ends (with a failing code, see mutra.h).
void fatalBox(const char *text)
{
    QStringList texts = takePending();
    const QString fatal = fromDosText(text ? text : "").trimmed();
    if (!fatal.isEmpty() && !texts.contains(fatal))
        texts << fatal;
    texts << QStringLiteral("Das Programm wird beendet.");
    showTexts(texts, "Fehler", 5);
}

} // namespace

void installMessageLine(QLabel *line)
{
    messageLabel = line;
    kvt::setPrintMessageSink(toMessageLine);
    const Safe_Fatal_Hook previous = Set_Safe_Fatal_Hook(fatalBox);
    if (previous != fatalBox)
        outerFatalHook = previous;
}

void removeMessageLine()
{
    takePending();
    messageLabel = nullptr;
    kvt::setPrintMessageSink({});
    // Another hook set since (a check run's) stays.
    const Safe_Fatal_Hook current = Set_Safe_Fatal_Hook(outerFatalHook);
    if (current != fatalBox)
        Set_Safe_Fatal_Hook(current);
    outerFatalHook = nullptr;
}
