// Test entry of liborvogrft: a QApplication on the offscreen platform (the tree-view symbols draw
// into the pixel screen), then the GoogleTest cases.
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
