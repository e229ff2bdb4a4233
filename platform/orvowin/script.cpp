// Scripted answers (see script.h).
#include "platform/orvowin/script.h"

#include "platform/orvowin/numberfields.h"

#include <QAbstractButton>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <deque>

namespace {

struct Entry {
    bool hasAction;
    int answer;
    kvt::ScriptAction action;
};

std::deque<Entry> &queue()
{
    static std::deque<Entry> q;
    return q;
}

// Widens its dialog to the width of its whole title as the dialog shows.
class TitleWidth : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (dialog && event->type() == QEvent::Show && !event->spontaneous()) {
            const int width = std::min(kvt::titleBarWidth(dialog), dialog->maximumWidth());
            if (dialog->width() < width)
                dialog->resize(width, dialog->height());
        }
        return false;
    }
};

} // namespace

void KVTScriptAnswer(int answer)
{
    queue().push_back({false, answer, {}});
}

void KVTScriptClear(void)
{
    queue().clear();
}

int KVTScriptPending(void)
{
    return int(queue().size());
}

namespace kvt {

void scriptAction(ScriptAction action)
{
    queue().push_back({true, 0, std::move(action)});
}

bool takeScriptedAnswer(QWidget *box, int *answer)
{
    if (queue().empty())
        return false;
    Entry e = std::move(queue().front());
    queue().pop_front();
    int a = e.hasAction ? (e.action ? e.action(box) : 0) : e.answer;
    if (answer)
        *answer = a;
    return true;
}

bool noUserCanAnswer()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return true;
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

namespace {
UnattendedHandler unattended = nullptr;
}

void setUnattendedHandler(UnattendedHandler handler)
{
    unattended = handler;
}

QString dialogTexts(QDialog *dialog)
{
    if (!dialog)
        return QString();
    QStringList lines;
    if (!dialog->windowTitle().isEmpty())
        lines << dialog->windowTitle();
    if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
        lines << box->text();
        if (!box->informativeText().isEmpty())
            lines << box->informativeText();
    } else {
        for (QLabel *label : dialog->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                lines << label->text();
    }
    return lines.join(QLatin1Char('\n'));
}

int titleBarWidth(const QWidget *window)
{
    if (!window || window->windowTitle().isEmpty())
        return 0;
    // Title bars set their text in bold, and beside it stand the window's icon and its three
    // buttons (minimise, maximise, close), each about as wide as two text lines are high.
    QFont bold = window->font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    return fm.horizontalAdvance(window->windowTitle()) + 8 * fm.height() + 16;
}

void widenForTitle(QDialog *dialog)
{
    const int width = titleBarWidth(dialog);
    if (width <= 0)
        return;
    // A message box sizes itself to its text and buttons and adds only 50 pixels to its title's
    // width: a short message under a long title has its title cut by the window manager.
    // A spacer as wide as the whole title bar keeps the title readable. Any other dialog (an
    // input dialog asking for a name: "Ansicht speichern") is at least that wide.
    auto *box = qobject_cast<QMessageBox *>(dialog);
    auto *grid = box ? qobject_cast<QGridLayout *>(box->layout()) : nullptr;
    if (!box) {
        // A layout that fixes the dialog's smallest size (QInputDialog makes one as it shows)
        // overrides a minimum width: the dialog is widened as it shows instead.
        if (!dialog->property("kvtTitleWidth").toBool()) {
            dialog->installEventFilter(new TitleWidth(dialog));
            dialog->setProperty("kvtTitleWidth", true);
        }
        return;
    }
    if (!grid || box->property("kvtTitleSpacer").toBool())
        return;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
    box->setProperty("kvtTitleSpacer", true);
}

void germanButtonTexts(QDialog *dialog)
{
    auto *box = qobject_cast<QMessageBox *>(dialog);
    if (!box)
        return;
    // The program speaks German whether or not Qt's own translation is installed.
    const struct {
        QMessageBox::StandardButton which;
        const char *text;
    } texts[] = {{QMessageBox::Yes, "Ja"},
                 {QMessageBox::No, "Nein"},
                 {QMessageBox::Cancel, "Abbrechen"},
                 {QMessageBox::Abort, "Abbrechen"},
                 {QMessageBox::Close, "Schlie\u00dfen"},
                 {QMessageBox::Retry, "Wiederholen"},
                 {QMessageBox::Ignore, "Ignorieren"}};
    for (const auto &t : texts)
        if (QAbstractButton *button = box->button(t.which))
            button->setText(QString::fromUtf8(t.text));
}

int execModal(QDialog *dialog, int defaultAnswer, const char *what)
{
    if (!dialog)
        return defaultAnswer;
    widenForTitle(dialog);
    germanButtonTexts(dialog);
    if (unattended)
        unattended(dialog, what);
    // Its number fields take what is typed or refuse it with a message.
    guardNumberFields(dialog);
    const bool scripted = KVTScriptPending() > 0;
    if (scripted || noUserCanAnswer()) {
        QPointer<QDialog> guard(dialog);
        // Answered from inside the nested loop, once the dialog is shown.
        QTimer::singleShot(0, dialog, [guard, defaultAnswer, what]() {
            if (!guard)
                return;
            int answer = defaultAnswer;
            if (!takeScriptedAnswer(guard, &answer))
                std::fprintf(stderr, "kvt: %s answered with its default %d (no user, no script)\n",
                             what ? what : "wait", defaultAnswer);
            guard->done(answer);
        });
    }
    return dialog->exec();
}

} // namespace kvt
