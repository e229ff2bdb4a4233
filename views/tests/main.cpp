// Test entry of the views: the VTK widget's surface format is set before the QApplication
// exists, and the tests run on the X server that xvfb-run provides.
#include <QApplication>
#include <QSurfaceFormat>
#include <QVTKOpenGLNativeWidget.h>

#include <gtest/gtest.h>

#include <clocale>

#include <dlfcn.h>

int main(int argc, char **argv)
{
    // Mesa's software renderer is unloaded when the last GL display closes; the blocks its own
    // statics still hold then look lost to the leak check of the sanitizer build. Loaded once
    // more and never unloaded, the driver keeps them reachable. Without the file nothing changes.
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_LAZY | RTLD_NODELETE);
    QSurfaceFormat::setDefaultFormat(QVTKOpenGLNativeWidget::defaultFormat());
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
