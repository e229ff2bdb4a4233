// Test entry of the input print list graphics: one QApplication (offscreen unless the caller chose
// a platform) for the fonts of the print-list viewer, with the "C" numeric locale.
#include "platform/os/numlocale.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    osResetNumericLocale();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
