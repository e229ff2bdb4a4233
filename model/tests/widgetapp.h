// A QApplication for the tests that need widgets (combos, tree views), made for one test suite
// and destroyed after it: the other tests of this binary run without one, so message boxes go
// to standard output there.
#pragma once

#include <QApplication>

#include <gtest/gtest.h>

class WidgetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (QCoreApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "model_tests";
            static char *argv[] = {name, nullptr};
            app = new QApplication(argc, argv);
        }
    }
    static void TearDownTestSuite()
    {
        delete app;
        app = nullptr;
    }
    static inline QApplication *app = nullptr;
};
