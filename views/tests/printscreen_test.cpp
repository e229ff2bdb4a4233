// Pictures and print screens of the area view: a hidden view renders off screen into a PNG of
// its size, restores camera, caption and the shown result, and replaces a picture only when the
// new one is complete.
#include "model/kolptreeitem.h"
#include "model/kolpviews.h"
#include "model/resultcaptions.h"
#include "testdata/support/tempdir.h"
#include "views/tests/viewfixture.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <vtkCamera.h>
#include <vtkRenderer.h>
#include <vtkScalarBarActor.h>
#include <vtkUnstructuredGrid.h>

#include <unistd.h>

namespace {

class PrintScreen : public ViewTest {
protected:
    VtkErgArea view;
    TempDir dir{"views-print"};
    int otherLoadCase = 0;
    void SetUp() override
    {
        ViewTest::SetUp();
        view.feNet = &kolp;
        squareNet();
        areaBuffer(2, 18, column(6, 18, {-2, 6, 0, 2, 4}));
        APP_Result_Buffer *other = areaBuffer(2, 18, column(7, 18, {1, 1, 1, 1, 2}));
        other->rows[0] = &otherLoadCase;
        view.resize(640, 400);
    }
    std::string file(const char *name) { return dir.path() + "/" + name; }
    // Pixels that are neither white nor grey: the coloured surface.
    static int colouredPixels(const QImage &image)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 60)
                    ++n;
            }
        return n;
    }
    DRUCKSCREEN_DATA *screenOf(void *object, int component)
    {
        auto *s = new DRUCKSCREEN_DATA(false);
        s->kind = 0;
        s->resultObject = object;
        s->treeType = LastfallType;
        s->subType = LastfallType;
        s->resultType = component;
        return s;
    }
};

} // namespace

TEST_F(PrintScreen, HiddenViewWritesAColouredPictureAndRestoresItself)
{
    view.caption = QStringLiteral("vorher");
    view.showResult(&otherLoadCase, 1, 7, true);
    vtkCamera *cam = view.renderer->GetActiveCamera();
    cam->SetParallelScale(1234);
    std::unique_ptr<DRUCKSCREEN_DATA> screen(screenOf(&loadCase, 6));
    QString text = QStringLiteral("Text des Aufrufers");
    double min = 0, max = 0;
    const std::string name = file("screen.png");
    EXPECT_EQ(view.printScreen(0, name.c_str(), &min, &max, screen.get(), &text), 1);
    EXPECT_EQ(min, -2.0);
    EXPECT_EQ(max, 6.0);
    QImage image(QString::fromStdString(name));
    ASSERT_FALSE(image.isNull());
    // drawn for its frame of 15 x 10 cm at 80 pixels per cm, not at the hidden view's 640 x 400
    EXPECT_EQ(image.size(), QSize(1200, 800));
    EXPECT_GT(colouredPixels(image), 1000);

    // Camera and the caller's text as before; the caption rebuilt from the screen's keys with
    // the last component; the last result shown again.
    EXPECT_EQ(cam->GetParallelScale(), 1234.0);
    EXPECT_EQ(text, QStringLiteral("Text des Aufrufers"));
    QString expected;
    resultCaption(expected, nullptr, LastfallType, 0, LastfallType, 7, false);
    EXPECT_EQ(view.caption, expected);
    EXPECT_EQ(view.lastObject, &otherLoadCase);
    EXPECT_EQ(view.lastComponent, 7);
    view.writeScreenPng(nullptr, &min, &max);
    EXPECT_EQ(min, 1.0);
    EXPECT_EQ(max, 2.0);
    EXPECT_FALSE(view.isVisible());
}

TEST_F(PrintScreen, BeforeAnyResultThePlainNetIsShownAgain)
{
    std::unique_ptr<DRUCKSCREEN_DATA> screen(screenOf(&loadCase, 6));
    const std::string name = file("first.png");
    EXPECT_EQ(view.printScreen(0, name.c_str(), nullptr, nullptr, screen.get(), nullptr), 1);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(name)));
    EXPECT_EQ(view.lastObject, nullptr);
    EXPECT_EQ(view.grid->GetNumberOfCells(), 2);
    EXPECT_FALSE(view.renderer->HasViewProp(view.scalarBar));
    // A deformation screen renders too.
    const std::string deformed = file("deformed.png");
    EXPECT_EQ(view.printScreen(1, deformed.c_str(), nullptr, nullptr, screen.get(), nullptr), 1);
    EXPECT_GT(colouredPixels(QImage(QString::fromStdString(deformed))), 1000);
}

TEST_F(PrintScreen, WithoutFileNameOrScreenNothingHappens)
{
    std::unique_ptr<DRUCKSCREEN_DATA> screen(screenOf(&loadCase, 6));
    view.caption = QStringLiteral("bleibt");
    EXPECT_EQ(view.printScreen(0, nullptr, nullptr, nullptr, screen.get(), nullptr), 0);
    EXPECT_EQ(view.printScreen(0, "", nullptr, nullptr, screen.get(), nullptr), 0);
    const std::string name = file("none.png");
    EXPECT_EQ(view.printScreen(0, name.c_str(), nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(name)));
    EXPECT_EQ(view.caption, QStringLiteral("bleibt"));
    EXPECT_EQ(view.grid.GetPointer(), nullptr);
}

TEST_F(PrintScreen, PictureWithOrWithoutRange)
{
    view.showResult(&loadCase, 1, 6, true);
    double min = 9, max = 9;
    const std::string name = file("only.png");
    EXPECT_EQ(view.writeScreenPng(name.c_str(), nullptr, &max), 1);  // one pointer: no range
    EXPECT_EQ(max, 9.0);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(name)));
    EXPECT_EQ(view.writeScreenPng(nullptr, &min, &max), 1);
    EXPECT_EQ(min, -2.0);
    EXPECT_EQ(max, 6.0);
}

TEST_F(PrintScreen, PicturesAreReplacedOnlyWhenComplete)
{
    view.showResult(&loadCase, 1, 6, true);
    const std::string name = file("keep.png");
    {
        QFile f(QString::fromStdString(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old picture");
    }
    const std::string missing = file("no/such/folder/x.png");
    EXPECT_EQ(view.writeScreenPng(missing.c_str(), nullptr, nullptr), 0);
    if (geteuid() != 0) {  // a folder without write right stops everyone but root
        const QString folder = QString::fromStdString(dir.path());
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(view.writeScreenPng(name.c_str(), nullptr, nullptr), 0);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ExeOwner);
        QFile f(QString::fromStdString(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("old picture"));
    }
    // A complete picture takes the old one's place and leaves no temporary file behind.
    EXPECT_EQ(view.writeScreenPng(name.c_str(), nullptr, nullptr), 1);
    EXPECT_FALSE(QImage(QString::fromStdString(name)).isNull());
    EXPECT_EQ(QDir(QString::fromStdString(dir.path())).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("keep.png")});
}
