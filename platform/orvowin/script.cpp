// Scripted answers (see script.h).
#include "platform/orvowin/script.h"

#include "platform/orvowin/numberfields.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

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

int execModal(QDialog *dialog, int defaultAnswer, const char *what)
{
    if (!dialog)
        return defaultAnswer;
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
