// Files removed at a fatal signal (see fatalsignals.h). The handler only calls unlink, sigaction
// and raise, which are async-signal-safe, on paths encoded when they were registered.
#include "model/fatalsignals.h"

#include <QFile>

#include <csignal>
#include <cstring>
#include <unistd.h>

namespace {

const int kSlots = 8;
const size_t kPathSize = 4096;
char paths[kSlots][kPathSize];
volatile sig_atomic_t used[kSlots];

const int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTERM, SIGINT, SIGHUP, SIGQUIT};
const int kSignalCount = int(sizeof kSignals / sizeof kSignals[0]);
struct sigaction previous[kSignalCount];
bool installed = false;

void onFatalSignal(int signal)
{
    for (int i = 0; i < kSlots; ++i)
        if (used[i])
            ::unlink(paths[i]);
    // The handler before takes the signal, raised again once this handler returns.
    for (int i = 0; i < kSignalCount; ++i)
        if (kSignals[i] == signal)
            ::sigaction(signal, &previous[i], nullptr);
    ::raise(signal);
}

void install()
{
    if (installed)
        return;
    installed = true;
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < kSignalCount; ++i)
        ::sigaction(kSignals[i], &action, &previous[i]);
}

} // namespace

void removeFileAtFatalSignal(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty() || size_t(name.size()) >= kPathSize)
        return;
    install();
    int free = -1;
    for (int i = 0; i < kSlots; ++i) {
        if (used[i] && name == paths[i])
            return;
        if (!used[i] && free < 0)
            free = i;
    }
    if (free < 0)
        return;
    std::memcpy(paths[free], name.constData(), size_t(name.size()) + 1);
    used[free] = 1;
}

void keepFileAtFatalSignal(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    for (int i = 0; i < kSlots; ++i)
        if (used[i] && name == paths[i])
            used[i] = 0;
}
