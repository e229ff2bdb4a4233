// How a call ended the program's event loop: the exits of the main window end it with
// QCoreApplication::quit or exit, which a test must catch in a loop of its own.
#pragma once

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <functional>

inline constexpr int Stayed = -1;

// Runs f inside the application's event loop and tells how the loop ended: 0 after quit(),
// the code of exit(code), Stayed when f left the program running.
inline int exitCodeOf(const std::function<void()> &f)
{
    // f runs in a loop nested in the application's loop: QCoreApplication::exit/quit end every
    // running loop of the thread with their code, and the nested loop tells whether an exit was
    // already asked for, so a slow run after f cannot overwrite the program's code with Stayed.
    // (The application's exec is needed: only it clears the "quit now" mark a former exit left.)
    int code = Stayed;
    QTimer::singleShot(0, [&] {
        QEventLoop loop;
        QTimer stay;
        stay.setSingleShot(true);
        QObject::connect(&stay, &QTimer::timeout, [&loop] {
            if (loop.isRunning())
                loop.exit(Stayed);
        });
        QTimer::singleShot(0, &loop, [&] {
            f();
            stay.start(50);
        });
        code = loop.exec();
        if (code == Stayed)
            QCoreApplication::exit(Stayed);
    });
    const bool quitOnLast = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::exec();
    QApplication::setQuitOnLastWindowClosed(quitOnLast);
    return code;
}

