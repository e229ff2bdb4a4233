// The shipped example as the user prints it: the wall of 4000 x 2800 mm with its window (lower
// edge 600 mm above the foot), the line support at its foot and 20 kN/m on its top edge. The
// print-list viewer's layout of the system graphic and the load plots must show the panel as
// the screen does (model y downwards), and a page is rendered for a look.
#include "print/tests/printfixture.h"

#include "Meba76qt/clt/cltcatalog.h"
#include "model/kolptreeitem.h"
#include "model/kolptrees.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "platform/text/dostext.h"
#include "testdata/support/keptpictures.h"

#include <QStandardItemModel>

#include <QDir>
#include <QFile>
#include <QImage>

#include <cmath>

namespace {

class Example : public PrintFixture {
protected:
    // The example's actions and checks read by the test are the test's to free.
    void TearDown() override
    {
        Free_NachweisGruppe(Global_NachweisGruppe);
        Free_EinwirkungsGruppe(Global_EinwirkungsGruppe);
        Global_NachweisGruppe = nullptr;
        Global_EinwirkungsGruppe = nullptr;
        PrintFixture::TearDown();
    }
};

// The bounds of the white fill inside the wall's box (the window).
bool windowBox(const LaidOutGraphic &g, const QRectF &wall, QRectF *box)
{
    for (const PvlShape &s : g.shapes)
        if (s.kind == PvlShape::Fill && s.pattern == 0 && s.color == QColor(Qt::white) &&
            wall.contains(s.points.boundingRect()) && s.points.boundingRect().width() > 0.5) {
            *box = s.points.boundingRect();
            return true;
        }
    return false;
}

// Open arrowheads of the blue load lines whose tip lies on the page height y: legs from the
// tip upwards (a head pointing down).
int headsPointingDownAt(const LaidOutGraphic &g, double y)
{
    int heads = 0;
    for (const PvlShape &s : g.shapes) {
        if (s.kind != PvlShape::Line || s.color != QColor(0, 0, 255) || s.points.size() != 2)
            continue;
        const QPointF a = s.points[0], b = s.points[1];
        const QPointF low = a.y() > b.y() ? a : b, high = a.y() > b.y() ? b : a;
        if (std::fabs(low.y() - y) < 0.03 && low.y() - high.y() > 0.02 &&
            std::fabs(low.x() - high.x()) > 0.005)
            ++heads;
    }
    return heads;
}

} // namespace

TEST_F(Example, InputGraphicsReadLikeTheScreen)
{
    const QString source = QStringLiteral(KOLPS_SOURCE_DIR "/examples/wand/wand_00.inp");
    ASSERT_TRUE(QFile::copy(source, QString::fromStdString(dir.file("wand_00.inp"))));
    MEBA95_DATA &d = meba95_data;
    ASSERT_EQ(d.read_data(), 53);
    ASSERT_EQ(d.openings.size(), 1);
    ASSERT_EQ(d.lineSupports.size(), 1);
    ASSERT_EQ(d.lineLoads.size(), 2);
    calc_mode = CALC_SCHEIBE;
    DRUCKEIN_DATA &p = d.druckEinData;
    p.systemPlotFlags = 0x01;
    p.singleLoadPlotFlags = 0x01;
    p.totalLoadPlotFlags = 0x01;
    p.totalLoadPlotWidth = 17;
    p.totalLoadPlotHeight = 12;
    KOLP_LINELOAD *top = d.lineLoads[0];
    ASSERT_DOUBLE_EQ(top->y1, -1400);

    const std::string list = bytesOf([&](FILE *fp) {
        d.printSystemGraphic(fp, 2);
        d.printLoadPlot(fp, nullptr, top, nullptr);
        d.printLoadPlot(fp, nullptr, nullptr, nullptr);
    });
    PvlDocument doc;
    doc.readText(list);
    const PvlLayout layout(doc);
    const std::vector<LaidOutGraphic> g = laidOutGraphics(layout);
    ASSERT_EQ(g.size(), 3u);

    // the system graphic: the window's lower edge 600 / 2800 of the height above the foot, the
    // foot support on the lower edge
    QPointF centre, support;
    QRectF wall, window;
    ASSERT_TRUE(fillCentre(g[0], QColor(216, 168, 110), &centre, &wall, true));
    ASSERT_TRUE(windowBox(g[0], wall, &window));
    EXPECT_NEAR((wall.bottom() - window.bottom()) / wall.height(), 600.0 / 2800.0, 0.005);
    EXPECT_NEAR((window.top() - wall.top()) / wall.height(), 1000.0 / 2800.0, 0.005);
    ASSERT_TRUE(fillCentre(g[0], QColor(184, 159, 11), &support));
    EXPECT_NEAR(support.y(), wall.bottom(), 0.02);
    EXPECT_NEAR(wall.width() / wall.height(), 4000.0 / 2800.0, 0.01);

    // the load plots: the arrows of the top edge's load stand on that edge and point down
    for (size_t k = 1; k < 3; ++k) {
        QRectF w;
        ASSERT_TRUE(fillCentre(g[k], QColor(216, 168, 110), &centre, &w, true));
        EXPECT_GE(headsPointingDownAt(g[k], w.top()), 4) << k;
    }

    // a look at the pages: the system graphic and the plot of all loads
    for (size_t page = 0; page < layout.pages().size(); ++page) {
        const QImage image = PvlPainter(layout).render(static_cast<int>(page), 100);
        keepPicture(image, QStringLiteral("print95-example-%1.png").arg(page));
    }
}

TEST_F(Example, InputChapterAndLoadListing)
{
    const QString source = QStringLiteral(KOLPS_SOURCE_DIR "/examples/wand/wand_00.inp");
    ASSERT_TRUE(QFile::copy(source, QString::fromStdString(dir.file("wand_00.inp"))));
    MEBA95_DATA &d = meba95_data;
    ASSERT_EQ(d.read_data(), 53);
    calc_mode = CALC_SCHEIBE;
    d.druckEinData.systemPlotFlags = 0x01;
    d.druckEinData.singleLoadPlotFlags = 0;
    d.druckEinData.totalLoadPlotFlags = 0;

    // The load tree as the main window shows it: the actions, groups and load cases, and each
    // load below its load case. The nodes own the loads.
    QStandardItemModel model;
    auto *all = new KOLP_TreeItem(QStringLiteral("Gesamte Belastung"), GesamteBelastungType);
    model.invisibleRootItem()->appendRow(all);
    ASSERT_EQ(buildEinwirkungTree(all), 1);
    for (KOLP_LINELOAD *l : d.lineLoads) {
        QStandardItem *lc = findTreeItem(all, LastfallType, l->loadCase);
        ASSERT_NE(lc, nullptr) << l->loadCase;
        auto *n = new KOLP_TreeItem(fromDosText(l->name), LineLoadItemType);
        n->setData(pointerVariant(l), RecordRole);
        lc->appendRow(n);
    }
    d.printModel = &model;
    const std::string list = bytesOf([&](FILE *fp) {
        Print_Pvl_Heading(fp, 1, "%s", "Eingabedaten");
        d.printSystemDescription(fp);
        Print_Pvl_Heading(fp, 1, "%s", "Einwirkungen / Lasten");
        d.printLoadTree(fp);
    });
    d.printModel = nullptr;

    EXPECT_NE(list.find("Systembeschreibung"), std::string::npos);
    EXPECT_NE(list.find("Systeml\204nge l = 4000 mm, Systemh\224he h = 2800 mm"), std::string::npos);
    EXPECT_NE(list.find(cltLayupText(d.wall.aufbau(), d.wall.outerLayerAxis, 1)), std::string::npos);
    EXPECT_EQ(countOf(list, "\316tRechteckige \231ffnungen"), 1u);
    EXPECT_NE(list.find("1200"), std::string::npos);
    EXPECT_EQ(countOf(list, "\316tLinienlager"), 1u);
    EXPECT_EQ(list.find("Punktlager"), std::string::npos);
    EXPECT_EQ(list.find("Fugen"), std::string::npos);
    const std::string loads = list.substr(list.find("Einwirkungen / Lasten"));
    // Two actions with one load case each (bold lines), and one line-load table per load case.
    EXPECT_EQ(countOf(loads, "\316b"), 4u);
    EXPECT_NE(inOrder(loads, {"\316b1: ", "\316b", "qy(m)\316\\a\316r", "\316b2: ", "\316b",
                              "qy(m)\316\\a\316r"}),
              std::string::npos);
    EXPECT_EQ(countOf(loads, "qy(m)\316\\a\316r"), 2u);
    EXPECT_NE(loads.find("20.00"), std::string::npos);

    PvlDocument doc;
    doc.readText(list);
    const PvlLayout layout(doc);
    for (size_t page = 0; page < layout.pages().size(); ++page) {
        const QImage image = PvlPainter(layout).render(static_cast<int>(page), 100);
        keepPicture(image, QStringLiteral("print96-example-%1.png").arg(page));
    }
}
