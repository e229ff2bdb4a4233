// Test entry of the app library: one QApplication for all tests, offscreen unless the
// caller chose a platform (test discovery runs without the test environment). The GL driver
// stays loaded for the leak check of the entry that draws the result views.
#include "testdata/support/keepgldriver.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // The display entry draws the result views with VTK.
    keepSoftwareGlDriverLoaded();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
