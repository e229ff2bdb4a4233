// Cut lines, views, print screens with their pictures, and the removal of the result files in
// a temporary component folder.
#include "model/kolpdata.h"
#include "model/kolpviews.h"

#include "kvtlib/kvtfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace {

void touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write("x");
}

// A component "B1" in a fresh temporary folder, set as the process's component.
class ComponentFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        base = dir.path() + QStringLiteral("/B1");
        KVTSetComponentPath(QFile::encodeName(base).constData());
        setComponentFileNames(base, 0);
    }
    void TearDown() override
    {
        qDeleteAll(meba95_data.printScreens);
        meba95_data.printScreens.clear();
        setComponentFileNames(QString(), 0);
        KVTSetComponentPath("");
    }
    bool exists(const QString &name) const { return QFile::exists(dir.path() + '/' + name); }

    QTemporaryDir dir;
    QString base;
};

}  // namespace

TEST(KolpCutLine, Defaults)
{
    KOLP_CUTLINE c(-1);
    EXPECT_STREQ(c.name, "Schnitt");
    EXPECT_EQ(c.kind, 0);
    EXPECT_EQ(c.pointCount, 2);
    EXPECT_DOUBLE_EQ(c.d, 800.0);
    EXPECT_TRUE(c.points.isEmpty());
    EXPECT_EQ(c.linkId, -99);
    EXPECT_EQ(c.reserved, -1);
    EXPECT_TRUE(c.summary.isEmpty());
}

TEST(AnsichtData, OwnedAndSharedCells)
{
    ANSICHT_DATA owned(false);
    EXPECT_EQ(owned.name, QStringLiteral("Konturplot"));
    ASSERT_NE(owned.nodeCell, nullptr);
    ASSERT_NE(owned.treeTypeCell, nullptr);
    EXPECT_EQ(*owned.resultTypeCell, 0);
    EXPECT_DOUBLE_EQ(owned.clippingRange[0], owned.distance);

    ANSICHT_DATA shared(QStringLiteral("Ansicht 2"), true);
    EXPECT_EQ(shared.name, QStringLiteral("Ansicht 2"));
    EXPECT_EQ(shared.nodeCell, nullptr);
    EXPECT_EQ(shared.subTypeCell, nullptr);
}

TEST(PictureNames, PrefixKindAndSubNumber)
{
    setComponentFileNames(QStringLiteral("/p/W1"), 0);
    EXPECT_STREQ(druPictureNamePng(0, nullptr, 7, -1), "/p/W1_dru95_scr_7.png");
    EXPECT_STREQ(druPictureNamePng(1, nullptr, 7, -1), "%PROJ%_dru95_scr_7.png");
    EXPECT_STREQ(druPictureNamePng(0, nullptr, 7, 2), "/p/W1_dru95_scr_7_2.png");
    EXPECT_STREQ(druPictureNamePng(0, nullptr, 3, 0), "/p/W1_dru95_scr_3_0.png");
    EXPECT_STREQ(druPictureNamePng(1, "screen4", 3, -1), "%PROJ%_dru95_screen4_3.png");
    EXPECT_STREQ(druPictureNameBmp(0, nullptr, 7, -1), "/p/W1_dru95_scr_7.bmp");
    // One buffer per function, overwritten by its next call.
    const char *first = druPictureNamePng(0, nullptr, 1, -1);
    EXPECT_EQ(druPictureNamePng(0, nullptr, 2, -1), first);
    EXPECT_STREQ(first, "/p/W1_dru95_scr_2.png");
    // A component identifier too long for the buffer is cut, never overrun.
    setComponentFileNames(QString(400, QLatin1Char('a')), 0);
    EXPECT_EQ(std::strlen(druPictureNamePng(0, nullptr, 1, -1)), 287u);
    setComponentFileNames(QString(), 0);
}

TEST_F(ComponentFolder, PrintScreenOwnsViewAndLinePlotAndRemovesItsPictures)
{
    const int before = meba95_data.lastId;
    auto *s = new DRUCKSCREEN_DATA("a", "b", "c", "d", "e", "f", 1.5, 2.5);
    EXPECT_EQ(s->id, before + 1);
    EXPECT_EQ(s->kind, 0);
    EXPECT_EQ(s->treeType, -1);
    EXPECT_EQ(s->partnerType, -1);
    EXPECT_DOUBLE_EQ(s->graphicWidth, 12.0);
    EXPECT_DOUBLE_EQ(s->graphicHeight, 5.0);
    EXPECT_DOUBLE_EQ(s->r1, 1.5);
    EXPECT_EQ(s->captionOn, 1);
    EXPECT_EQ(s->screenActive, 1);
    EXPECT_EQ(s->frameOn, 1);
    EXPECT_EQ(s->subCaptionSmall, QStringLiteral("f"));
    ASSERT_NE(s->view, nullptr);
    EXPECT_FALSE(s->view->sharedCells);
    EXPECT_NE(s->view->nodeCell, nullptr);
    EXPECT_NE(s->view->resultTypeCell, nullptr);
    EXPECT_NE(s->view->subTypeCell, nullptr);
    EXPECT_NE(s->view->treeTypeCell, nullptr);
    ASSERT_NE(s->linePlot, nullptr);
    EXPECT_EQ(s->linePlot->name, QStringLiteral("Linienplot"));

    const QString png = QStringLiteral("B1_dru95_scr_%1.png").arg(s->id);
    const QString bmp = QStringLiteral("B1_dru95_scr_%1.bmp").arg(s->id);
    touch(dir.path() + '/' + png);
    touch(dir.path() + '/' + bmp);
    delete s;
    EXPECT_FALSE(exists(png));
    EXPECT_FALSE(exists(bmp));

    // The reader's form: its own sizes and marks; a missing picture is no problem.
    DRUCKSCREEN_DATA r(true);
    EXPECT_DOUBLE_EQ(r.graphicWidth, 15.0);
    EXPECT_DOUBLE_EQ(r.graphicHeight, 10.0);
    EXPECT_EQ(r.opt3, 1);
    EXPECT_TRUE(r.view->sharedCells);
    EXPECT_EQ(r.view->nodeCell, nullptr);
}

TEST_F(ComponentFolder, DeleteResultFilesKeepsTheInput)
{
    // The files of components whose names begin with "B1" ("B1_x", "B1_dru95_a", "B195_fug00_b")
    // stay: each pattern takes only the names its writer forms.
    const char *const neighbours[] = {"B1_view.png", "B1_x_dru95_scr_1.png", "B1_dru95_a_dru95_scr_1.png",
                                      "B1_dru95_a_dru95_scr_1.bmp", "B195_fug00_b95_fug00_000.erg",
                                      "B1_x95_00_fem.fem"};
    for (const char *name : neighbours)
        touch(dir.path() + '/' + name);
    for (const char *name : {"B195_00_fem.inp", "B195_00_fem.net", "B195_00_fem.fem",
                             "B195_00_fem1.fem", "B195_00_fem0.inp", "B195_fug00_000.erg",
                             "B195_fug00_012.erg", "B1NWLB.PVL", "B1appbuf_00.buf", "B1_dru95_screen2_4_1.png",
                             "B1_00.inp", "B1_00.bin", "Other.png", "B1_notes.txt", "B195_fug01_000.erg",
                             "B195_00.pvl", "B1_KVT.pvl", "B102.SPF"})
        touch(dir.path() + '/' + name);
    auto *s = new DRUCKSCREEN_DATA(false);
    const QString png = QStringLiteral("B1_dru95_scr_%1.png").arg(s->id);
    const QString bmp = QStringLiteral("B1_dru95_scr_%1.bmp").arg(s->id);
    touch(dir.path() + '/' + png);
    touch(dir.path() + '/' + bmp);
    meba95_data.printScreens.append(s);
    meba95_data.printScreens.append(new DRUCKSCREEN_DATA(false));  // no pictures at all

    s->sourceState = ScreenSourcePresent;
    s->resultObject = s;
    deleteResultFiles();
    // The screens are input: they stay, without results until the next binding.
    ASSERT_EQ(meba95_data.printScreens.size(), 2);
    EXPECT_EQ(s->sourceState, ScreenNoResults);
    EXPECT_EQ(s->resultObject, nullptr);
    for (const char *gone : {"B195_00_fem.inp", "B195_00_fem.net", "B195_00_fem.fem",
                             "B195_00_fem1.fem", "B195_fug00_000.erg", "B195_fug00_012.erg",
                             "B1NWLB.PVL", "B1appbuf_00.buf", "B1_dru95_screen2_4_1.png"})
        EXPECT_FALSE(exists(gone)) << gone;
    for (const char *kept : neighbours)
        EXPECT_TRUE(exists(kept)) << kept;
    EXPECT_FALSE(exists(png));
    EXPECT_FALSE(exists(bmp));
    // The input, another variant's joint results, the raw analysis input (rewritten by the next
    // run) and the print list stay.
    for (const char *kept : {"B1_00.inp", "B1_00.bin", "Other.png", "B1_notes.txt", "B195_fug01_000.erg",
                             "B195_00_fem0.inp", "B195_00.pvl", "B1_KVT.pvl", "B102.SPF"})
        EXPECT_TRUE(exists(kept)) << kept;

    // Nothing left to remove: a second run is harmless.
    EXPECT_EQ(deleteResultFiles(), 0);
}

// What a run and a print start leave goes: the results, the raw analysis input, the print list,
// its plot file and cut-line lists; the copy a save keeps, another component's list and the
// input stay.
TEST_F(ComponentFolder, DeleteRunFilesKeepsTheInputAndTheSavedCopy)
{
    for (const char *name : {"B195_00_fem.fem", "B195_00_fem0.inp", "B1NWLB.PVL", "B1appbuf_00.buf",
                             "B195_00.pvl", "B102.SPF", "B1_cut_7_65638_1_4.pvl", "B1_cut_8_1_0_2.pvl",
                             "B1_KVT.pvl", "B1_00.inp", "B295_00.pvl", "B1_tmp.pvl", "B1_cut_195_00.pvl",
                             "B1_cut_1_cut_1_2_3_4.pvl", "B1_cut_1_KVT.pvl", "B1_cut_-1_2_3_-4.pvl"})
        touch(dir.path() + '/' + name);
    meba95_data.printScreens.append(new DRUCKSCREEN_DATA(false));
    deleteRunFiles();
    EXPECT_EQ(meba95_data.printScreens.size(), 1);
    for (const char *gone : {"B195_00_fem.fem", "B195_00_fem0.inp", "B1NWLB.PVL", "B1appbuf_00.buf",
                             "B195_00.pvl", "B102.SPF", "B1_cut_7_65638_1_4.pvl", "B1_cut_8_1_0_2.pvl",
                             "B1_cut_-1_2_3_-4.pvl"})
        EXPECT_FALSE(exists(gone)) << gone;
    // The lists of the component "B1_cut_1" beside it stay.
    for (const char *kept : {"B1_KVT.pvl", "B1_00.inp", "B295_00.pvl", "B1_tmp.pvl", "B1_cut_195_00.pvl",
                             "B1_cut_1_cut_1_2_3_4.pvl", "B1_cut_1_KVT.pvl"})
        EXPECT_TRUE(exists(kept)) << kept;
}

TEST_F(ComponentFolder, WithoutAComponentNoFileIsTouched)
{
    touch(dir.path() + QStringLiteral("/picture.png"));
    touch(dir.path() + QStringLiteral("/95_00_fem.inp"));
    meba95_data.printScreens.append(new DRUCKSCREEN_DATA(false));
    setComponentFileNames(QString(), 0);
    KVTSetComponentPath("");
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    EXPECT_EQ(deleteResultFiles(), 0);
    QDir::setCurrent(saved);
    EXPECT_EQ(meba95_data.printScreens.size(), 1);
    EXPECT_TRUE(exists(QStringLiteral("picture.png")));
    EXPECT_TRUE(exists(QStringLiteral("95_00_fem.inp")));
}
