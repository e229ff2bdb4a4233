// Test entry of the views: the VTK widget's surface format is set before the QApplication
// exists, and the tests run on an X server. Under ctest cmake/xvfb-test.sh provides it; a run
// by hand without a display starts itself again under xvfb-run. Where neither a display nor
// xvfb-run is there, VTK cannot render (it aborts the process): every test is skipped with
// that reason.
#include "testdata/support/keepgldriver.h"

#include <QApplication>
#include <QSurfaceFormat>
#include <QVTKOpenGLNativeWidget.h>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

bool hasDisplay()
{
    const char *display = std::getenv("DISPLAY");
    return display && *display;
}

// Starts the same command again under xvfb-run; returns only when that is impossible.
void restartUnderXvfb(int argc, char **argv)
{
    if (std::getenv("KOLPS_VIEWS_XVFB_RESTART"))
        return;  // already tried once
    setenv("KOLPS_VIEWS_XVFB_RESTART", "1", 1);
    std::vector<std::string> args = {"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"};
    for (int i = 0; i < argc; ++i)
        args.emplace_back(argv[i]);
    std::vector<char *> cargs;
    for (std::string &a : args)
        cargs.push_back(a.data());
    cargs.push_back(nullptr);
    execvp(cargs[0], cargs.data());
}

class NoDisplay : public ::testing::Environment {
public:
    void SetUp() override
    {
        GTEST_SKIP() << "no X display and no xvfb-run: the VTK views cannot be rendered here";
    }
};

}  // namespace

int main(int argc, char **argv)
{
    keepSoftwareGlDriverLoaded();
    if (!hasDisplay())
        restartUnderXvfb(argc, argv);
    const bool display = hasDisplay();
    if (!display)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QSurfaceFormat::setDefaultFormat(QVTKOpenGLNativeWidget::defaultFormat());
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    if (!display)
        ::testing::AddGlobalTestEnvironment(new NoDisplay);
    return RUN_ALL_TESTS();
}
