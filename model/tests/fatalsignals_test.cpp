// The component's lock file goes when the process ends by a fatal signal: a child process takes
// the lock of a component as the window's opening does and dies by a crash, an abort or a
// termination; the lock file is gone afterwards, and the child died by that very signal.
#include "model/componentlock.h"
#include "model/fatalsignals.h"
#include "model/kolpdata.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(FatalSignals, TheLockFileGoesWithTheProcess)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString base = dir.path() + QStringLiteral("/B");
    const QString lockFile = dir.path() + QStringLiteral("/.B.kolps-lock");
    for (int signal : {SIGSEGV, SIGABRT, SIGTERM}) {
        SCOPED_TRACE(signal);
        std::fflush(stdout);
        const pid_t child = ::fork();
        if (child == 0) {
            const rlimit noCore{0, 0};  // a crash of the child leaves no core file
            ::setrlimit(RLIMIT_CORE, &noCore);
            setComponentFileNames(base, 0);
            int window = 0;
            if (!takeComponentLock(&window) || !QFile::exists(lockFile))
                ::_exit(2);
            ::raise(signal);
            ::_exit(3);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit code " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_FALSE(QFile::exists(lockFile));
    }
    // A path no longer named is left where it is.
    const QString kept = dir.path() + QStringLiteral("/kept");
    QFile(kept).open(QIODevice::WriteOnly);
    const pid_t child = ::fork();
    if (child == 0) {
        removeFileAtFatalSignal(kept);
        keepFileAtFatalSignal(kept);
        ::raise(SIGTERM);
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(QFile::exists(kept));
}
