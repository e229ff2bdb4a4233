// A Qt application for the window tests of libraries whose other tests run without one (their
// messages then go to standard output): made on first use, on the offscreen platform unless the
// caller chose one. Each test runs in its own process under ctest.
#pragma once

#include <QApplication>

inline void ensureTestApplication()
{
    static int argc = 1;
    static char name[] = "kolps_tests";
    static char *argv[] = {name, nullptr};
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
}
