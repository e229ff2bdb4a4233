// The program the process tests start. Its arguments are commands, done from left to right:
//   exit N            end with exit code N
//   sleep MS          sleep MS milliseconds
//   touch FILE        create FILE (empty)
//   args FILE         write the remaining arguments into FILE, one per line, and end with 0
//   register TITLE    register a window title (UTF-8 here, Latin-1 for the registration) with
//                     the starting program (KVTRegisterWindowTitle)
//   window TITLE FILE open a hidden window with TITLE, register it, wait until the starting
//                     program has it shown (ShowKVTProcessWindow), then create FILE and end 0
//   locale            create a QApplication, print the number 1.5 with "%g" before and after
//                     osResetNumericLocale as "before=<..> after=<..>", end 0
// Without "exit" it ends with 0.
#include "platform/orvowin/process.h"
#include "platform/os/numlocale.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

void touch(const char *file)
{
    if (FILE *f = std::fopen(file, "w"))
        std::fclose(f);
}

std::string printed(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const char *cmd = argv[i];
        const char *arg = i + 1 < argc ? argv[i + 1] : "";
        if (std::strcmp(cmd, "exit") == 0) {
            return std::atoi(arg);
        } else if (std::strcmp(cmd, "sleep") == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(arg)));
            ++i;
        } else if (std::strcmp(cmd, "touch") == 0) {
            touch(arg);
            ++i;
        } else if (std::strcmp(cmd, "args") == 0) {
            FILE *f = std::fopen(arg, "w");
            if (!f)
                return 2;
            for (int k = i + 2; k < argc; ++k)
                std::fprintf(f, "%s\n", argv[k]);
            std::fclose(f);
            return 0;
        } else if (std::strcmp(cmd, "register") == 0) {
            // Titles arrive as UTF-8 arguments; the registration takes Latin-1, as window titles
            // were on Windows.
            if (!KVTRegisterWindowTitle(QString::fromUtf8(arg).toLatin1().constData()))
                return 3;
            ++i;
        } else if (std::strcmp(cmd, "window") == 0) {
            const char *marker = i + 2 < argc ? argv[i + 2] : "";
            qputenv("QT_QPA_PLATFORM", "offscreen");
            int qargc = 1;
            QApplication app(qargc, argv);
            QWidget w;
            w.setWindowTitle(QString::fromUtf8(arg));
            if (!KVTRegisterWindowTitle(QString::fromUtf8(arg).toLatin1().constData()))
                return 3;
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, [&]() {
                if (w.isVisible()) {
                    touch(marker);
                    app.quit();
                }
            });
            poll.start(20);
            QTimer::singleShot(20000, &app, &QApplication::quit);  // never hang a test
            app.exec();
            return 0;
        } else if (std::strcmp(cmd, "locale") == 0) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            int qargc = 1;
            QApplication app(qargc, argv);
            std::string before = printed(1.5);
            osResetNumericLocale();
            std::printf("before=<%s> after=<%s>\n", before.c_str(), printed(1.5).c_str());
            return 0;
        } else {
            std::fprintf(stderr, "test_helper: unknown command %s\n", cmd);
            return 99;
        }
    }
    return 0;
}
