// Test entry of the editor library: one QApplication (offscreen unless the caller chose a
// platform) under the German locale that the program's entry installs, with the "C" numeric
// locale of the C runtime.
#include "platform/os/numlocale.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    osResetNumericLocale();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
