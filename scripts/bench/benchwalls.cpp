// bench-walls: makes the components of the net benchmark (scripts/bench-net.sh) from a copy of the
// shipped example wall, with the model's own records and its own save, as a user's save leaves
// them.
//
//   bench-walls <identifier> <case> [density]
//
// The identifier names the copy (a path prefix such as /tmp/x/component/wand, variant 0); the
// example's layup, actions, checks, detail point and print settings stay, its line support
// runs along the new foot, its top line load along the new top edge and its wind load along the
// new left edge. Cases (x to the right, y downwards, the origin in the wall's middle, mm):
//   larger  6000 x 3000: a window 1200 x 1200 at (-2000, -700) and a door 1000 x 2200 at
//           (1200, -600) reaching 100 past the foot, whose support the door cuts;
//   joint   the larger wall with a designed joint across it at x = 0 (a splice board on the top
//           face, screwed, rigid) and a timber beam 100 x 200 C24 (a lintel) 100 above the
//           door's head, 300 past either jamb;
//   long    12 000 x 3000: four windows 1000 x 1200 with their heads at y = -900, one in each
//           field between three designed joints at x = -3000, 0 and 3000, the top load
//           10 kN/m.
// With a density (1 to 8) the net density is that one, not the standard one.
// Exit code 0 when the component was saved; else what failed goes to standard error.
#include "kvtlib/kvtfile.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/kolpgeometry.h"
#include "model/kolploads.h"
#include "model/kolprecords.h"
#include "model/programfolders.h"
#include "platform/orvowin/curob.h"
#include "platform/text/dostext.h"
#include "testdata/support/jointrecord.h"

#include <QApplication>
#include <QFile>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int fail(const char *what)
{
    std::fprintf(stderr, "bench-walls: %s\n", what);
    return 1;
}

// The wall's size; the support along the foot, the top load along the top edge and the wind
// load along the left edge (the example's horizontal and vertical line loads).
void resize(MEBA95_DATA &d, double width, double height, double topLoad)
{
    const double x = width / 2.0, y = height / 2.0;
    d.wall.width = width;
    d.wall.height = height;
    d.wall.outline = wallOutlinePolygon(d);
    for (KOLP_LINESUPPORT *s : d.lineSupports) {
        s->x1 = -x;
        s->x2 = x;
        s->y1 = s->y2 = y;
    }
    for (KOLP_LINELOAD *l : d.lineLoads) {
        if (l->y1 == l->y2) {
            l->x1 = -x;
            l->x2 = x;
            l->y1 = l->y2 = -y;
            if (topLoad > 0.0)
                l->qmStart = l->qmEnd = topLoad;
        } else {
            l->x1 = l->x2 = -x;
            l->y1 = -y;
            l->y2 = y;
        }
    }
}

// A designed joint across the wall at x, as the joint tests build it; false when its
// connection cannot be set up.
bool addJoint(MEBA95_DATA &d, double x)
{
    auto *joint = new KOLP_FUGE(x, -d.wall.height / 2.0, x, d.wall.height / 2.0, int(d.joints.size()) + 1, nullptr);
    makeScrewedBoard(*joint);
    d.joints.append(joint);
    const int code = joint->setupConnection();
    return code == 0 || code >= 1000;
}

void largerWall(MEBA95_DATA &d)
{
    resize(d, 6000.0, 3000.0, 0.0);
    // The door cuts the support along the foot ("mit Öffnungen schneiden").
    for (KOLP_LINESUPPORT *s : d.lineSupports)
        s->cutWithOpenings = 1;
    KOLP_LOCH *window = d.openings.value(0);
    window->x = -2000.0;
    window->y = -700.0;
    window->x2 = window->x + window->b;
    window->y2 = window->y + window->h;
    d.openings.append(new KOLP_LOCH(1200.0, -600.0, 1000.0, 2200.0, 2));
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return fail("usage: bench-walls <identifier> larger|joint|long [density]");
    QApplication app(argc, argv);
    const QString kind = QString::fromLocal8Bit(argv[2]);
    const double density = argc > 3 ? std::atof(argv[3]) : 0.0;
    if (argc > 3 && !(density >= 1.0 && density <= 8.0))
        return fail("the density is one from 1 to 8");

    // The component as kolpsapp opens it.
    Set_CurOb_Component(argv[1]);
    KVTSetComponentPath(argv[1]);
    setProgramFolders(QString::fromLocal8Bit(qgetenv("EXEC")));
    basic_name = fromDosText(CurOb_Basicname());
    setComponentFileNames(QString::fromLocal8Bit(argv[1]), 0);
    MEBA95_DATA &d = meba95_data;
    if (!QFile::exists(data_file_name) || d.read_data() == 0 || d.openings.size() != 1
        || d.lineSupports.size() != 1)
        return fail("the example's data file was not read as the shipped one");

    if (kind == QLatin1String("larger") || kind == QLatin1String("joint")) {
        largerWall(d);
        if (kind == QLatin1String("joint")) {
            if (!addJoint(d, 0.0))
                return fail("the joint's connection cannot be set up");
            d.beams.append(new KOLP_BEAM(900.0, -700.0, 2500.0, -700.0, 1, -99, nullptr));
        }
    } else if (kind == QLatin1String("long")) {
        resize(d, 12000.0, 3000.0, 10.0);
        qDeleteAll(d.openings);
        d.openings.clear();
        int number = 1;
        for (double x : {-4500.0, -1500.0, 1500.0, 4500.0})
            d.openings.append(new KOLP_LOCH(x - 500.0, -900.0, 1000.0, 1200.0, number++));
        for (double x : {-3000.0, 0.0, 3000.0})
            if (!addJoint(d, x))
                return fail("a joint's connection cannot be set up");
    } else {
        return fail("the case is larger, joint or long");
    }
    if (density > 0.0) {
        d.kolp.density = density;
        d.kolp.defaultDensity = 0;
    }
    if (d.write_data() != 0)
        return fail("the component could not be saved");
    return 0;
}
