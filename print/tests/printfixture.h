// The fixture of the input print list tests: a wall of 5000 x 2800 mm (x -2500..2500, y
// -1400..1400) with the layup 40/20/40 in a fresh project, the component in a temporary folder,
// the bytes a writer produces and the print-list viewer's layout of them.
#pragma once

#include "kvtlib/ptrarr.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/kolploads.h"
#include "model/kolprecords.h"
#include "model/tests/projectreset.h"
#include "mutools/mupvlwrt.h"
#include "mutools/tests/pvlbytes.h"
#include "platform/pvlview/pvlgraphic.h"
#include "platform/pvlview/pvlpagelayout.h"
#include "platform/pvlview/pvlpainter.h"
#include "testdata/support/tempdir.h"

#include "platform/orvowin/pvlview.h"
#include "platform/orvowin/script.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>

struct Polygon {
    int n;
    QRectF box;
};

// The polygons " 18 n x y ..." (paper cm) in order: their point count and extent.
inline std::vector<Polygon> polygonsOf(const std::string &bytes)
{
    std::vector<Polygon> out;
    std::vector<double> previous;
    for (const std::vector<double> &v : codeLines(bytes, " 18 ")) {
        // a shape filled and then outlined by the same polygon counts once
        if (v == previous)
            continue;
        previous = v;
        const int n = static_cast<int>(v[0]);
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (int k = 0; k < n; ++k) {
            x0 = std::min(x0, v[static_cast<size_t>(1 + 2 * k)]);
            x1 = std::max(x1, v[static_cast<size_t>(1 + 2 * k)]);
            y0 = std::min(y0, v[static_cast<size_t>(2 + 2 * k)]);
            y1 = std::max(y1, v[static_cast<size_t>(2 + 2 * k)]);
        }
        out.push_back({n, QRectF(QPointF(x0, y0), QPointF(x1, y1))});
    }
    return out;
}

// A text of the drawing codes as written (between the bytes 0xAE and 0xAF).
inline std::string codeText(const std::string &text)
{
    return "\256" + text + "\257";
}

inline std::string fileBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs fn with the process's file size limit at bytes (a full disk for every file written in
// it; the signal of an exceeded limit ignored, so that the write fails instead).
template <class Fn>
void withFileSizeLimit(rlim_t bytes, Fn fn)
{
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
    fn();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, handler);
}

// Clicks a preview's viewer button while the disk is full (a file size limit of 100 bytes):
// the title of the box it showed (empty without one) and the count of viewer calls it made.
inline std::pair<QString, int> previewOnAFullDisk(QAbstractButton *viewer)
{
    QString title;
    kvt::scriptAction([&title](QWidget *box) {
        title = box->windowTitle();
        return 0;
    });
    const int views = Count_PVL_View_Calls();
    testing::internal::CaptureStdout();
    withFileSizeLimit(100, [viewer] { viewer->click(); });
    testing::internal::GetCapturedStdout();
    return {title, Count_PVL_View_Calls() - views};
}

// The graphics of a laid-out print list: each graphic item with its page's shapes.
struct LaidOutGraphic {
    PvlItem box;
    std::vector<PvlShape> shapes;
};

inline std::vector<LaidOutGraphic> laidOutGraphics(const PvlLayout &layout)
{
    std::vector<LaidOutGraphic> out;
    for (const PvlPage &page : layout.pages())
        for (const PvlItem &item : page.items)
            if (item.kind == PvlItem::Graphic) {
                LaidOutGraphic g;
                g.box = item;
                for (int k = item.shapeBegin; k < item.shapeEnd; ++k)
                    g.shapes.push_back(page.shapes[static_cast<size_t>(k)]);
                out.push_back(g);
            }
    return out;
}

// The centre of the fill shapes of that colour (page cm); false when there is none.
// With largest set only the largest such shape counts (the wall, not the dimension dots drawn
// in the fill colour of the moment).
inline bool fillCentre(const LaidOutGraphic &g, const QColor &colour, QPointF *centre,
                       QRectF *bounds = nullptr, bool largest = false)
{
    QRectF all;
    for (const PvlShape &s : g.shapes) {
        if (s.kind != PvlShape::Fill || s.color.rgb() != colour.rgb())
            continue;
        const QRectF r = s.points.boundingRect();
        if (largest)
            all = r.width() * r.height() > all.width() * all.height() ? r : all;
        else
            all = all.isNull() ? r : all.united(r);
    }
    if (all.isNull())
        return false;
    *centre = all.center();
    if (bounds)
        *bounds = all;
    return true;
}

// The position of the last of the parts when they all stand in b in this order, else npos.
inline size_t inOrder(const std::string &b, std::initializer_list<std::string> parts)
{
    size_t at = 0;
    for (const std::string &p : parts) {
        at = b.find(p, at);
        if (at == std::string::npos)
            return at;
    }
    return at;
}

class PrintFixture : public ::testing::Test {
protected:
    static bool has(const std::string &b, const std::string &part)
    {
        return b.find(part) != std::string::npos;
    }
    void SetUp() override
    {
        resetProject();
        resetDrawingState();
        Init_Pvl_Writer(3, 1, 0);
        KOLP_WAND &w = meba95_data.wall;
        w.width = 5000;
        w.height = 2800;
        w.userLayup = 1;
        KOLP_AUFBAU &a = w.layup;
        a = KOLP_AUFBAU{};
        const double t[3] = {40, 20, 40};
        for (double d : t) {
            KOLP_SCHICHT &s = a.schicht[a.anz_schichten++];
            s.material = 0;
            s.guete = 5;
            s.richtung = a.anz_schichten % 2;
            s.d = d;
            a.d_gesamt += d;
        }
        setComponentFileNames(QString::fromStdString(dir.file("wand")), 0);
    }
    // The drawing state of the print graphics as a fresh process has it.
    static void resetDrawingState()
    {
        MEBA95_DATA &d = meba95_data;
        d.graphicScale = 0.0;
        d.dimOpenings = d.dimBeams = d.dimLineSupports = d.dimPointSupports = d.dimJoints = 0;
        d.dimOverallRow = 0;
        d.unitsKNm = 1;
        for (PTRARR *chain : {d.dimChainX, d.dimChainY})
            while (Get_PtrArr_Count(chain) > 0)
                std::free(Remove_PtrArr_Item(chain, Get_PtrArr_Count(chain) - 1));
    }
    void TearDown() override
    {
        // Viewer windows a test opened have no owner: they go with the test, or the end of the
        // program would find them unfreed.
        QList<QPointer<QWidget>> viewers;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->inherits("PvlViewWindow"))
                viewers << window;
        for (const QPointer<QWidget> &window : viewers)
            delete window.data();
        resetProject();
        resetDrawingState();
        setComponentFileNames(QString(), 0);
    }
    std::string spf() const { return dir.file("wand02.SPF"); }

    TempDir dir{"kolps-print"};
};
