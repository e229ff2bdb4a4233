// The load writer of the analysis input: LOADCASES, POINTLOADS, AREALOADS, LINELOADS and
// ELEMENTLOADS of one calculation pass, after the geometry and the system blocks. Record layouts:
// feinpformat.h.
//
// The in-plane pass (mode 0) writes the forces and loads in the panel's plane, the plate pass
// (mode 1) those at right angles to it and the partial area loads, split onto the net triangles.
// Loads are entered in kN and m; "Berechnung in N und mm" converts them (forces kN -> N, moments
// kNm -> Nmm, area loads kN/m2 -> N/mm2). Line-load ordinates in kN/m equal N/mm and are written
// as entered in both unit settings.
#include "fe/feinpformat.h"
#include "fe/feloaddist.h"
#include "fe/femodel.h"
#include "fe/kolpnet.h"
#include "model/kolpdata.h"
#include "model/kolpgeometry.h"
#include "model/kolploads.h"
#include "mutools/mumessage.h"
#include "platform/os/numlocale.h"

#include <QLineF>

#include <cmath>
#include <cstdio>
#include <exception>

namespace {

// Unit factors of the load blocks.
struct LoadFactors {
    explicit LoadFactors(bool knm)
        : force(knm ? 1.0 : 1000.0), moment(knm ? 1.0 : 1e6), area(knm ? 1.0 : 0.001),
          selfWeight(knm ? 0.001 : 1e-6), coordinate(knm ? 0.001 : 1.0)
    {
    }
    double force, moment, area, selfWeight, coordinate;
};

template <typename Record>
int nonNullCount(const QVector<Record *> &records)
{
    return int(records.size() - records.count(nullptr));
}

// 1-based position of the load case in the run's list; 0 when the run does not hold it.
int loadCaseNumber(const MEBA95_KOLP &kolp, int loadCase)
{
    return kolp.loadCaseNumbers.indexOf(loadCase) + 1;
}

// The FE lines of a line load.
QList<int> lineLoadLines(const FeModel &model, const KOLP_LINELOAD *l)
{
    return model.itemLines(l->feLine, l->cutWithOpenings, QLineF(l->x1, l->y1, l->x2, l->y2));
}

// The ordinates of one pair at the start and end of one FE line of the load.
struct Ends {
    double start, end;
};

// The load's pair (qStart, qEnd) on the FE line: interpolated over the straight distances of the
// line's ends from the load's start point, or the load's own ordinates (exchanged when the load
// runs against its line group).
Ends ordinatesOnLine(const FeModel &model, const KOLP_LINELOAD *l, int line, bool interpolate,
                     bool reversed, double qStart, double qEnd)
{
    if (!interpolate)
        return reversed ? Ends{qEnd, qStart} : Ends{qStart, qEnd};
    const QPointF a = model.points.value(model.lines[line]->start);
    const QPointF b = model.points.value(model.lines[line]->end);
    const double L = l->length();
    const double d1 = std::hypot(a.x() - l->x1, a.y() - l->y1);
    const double d2 = std::hypot(b.x() - l->x1, b.y() - l->y1);
    if (!(L > 0.0))
        return {qStart, qEnd};
    return {qStart + (qEnd - qStart) * d1 / L, qStart + (qEnd - qStart) * d2 / L};
}

void writeElementLoad(FILE *file, const FeElementLoad &r, int lc, const LoadFactors &f)
{
    const double *v = r.values;
    const double *c = r.corners;
    const double q = f.area, k = f.coordinate;
    switch (r.type) {
    case 1:
        std::fprintf(file, FEINP_ELEMENTLOAD_TYPE1, r.elementIndex, lc, 1, v[0] * q, v[1] * q,
                     v[2] * q);
        break;
    case 2:
        std::fprintf(file, FEINP_ELEMENTLOAD_TYPE2, r.elementIndex, lc, 2, v[0] * q, v[1] * q,
                     v[2] * q, v[3] * q, v[4] * q, v[5] * q, v[6] * q, v[7] * q, v[8] * q);
        break;
    case 3:
        std::fprintf(file, FEINP_ELEMENTLOAD_TYPE3, r.elementIndex, lc, 3, c[0] * k, c[1] * k,
                     c[2] * k, c[3] * k, c[4] * k, c[5] * k, v[0] * q, v[1] * q, v[2] * q);
        break;
    default:
        std::fprintf(file, FEINP_ELEMENTLOAD_TYPE4, r.elementIndex, lc, 4, c[0] * k, c[1] * k,
                     v[0] * q, v[1] * q, v[2] * q, c[2] * k, c[3] * k, v[3] * q, v[4] * q,
                     v[5] * q, c[4] * k, c[5] * k, v[6] * q, v[7] * q, v[8] * q);
        break;
    }
}

}  // namespace

int FeModel::writeFeLoads(FILE *file, const QList<int> &singleLoadPoints, int mode)
{
    if (file == nullptr)
        return 1;
    CNumericLocale cLocale;
    MEBA95_DATA &d = meba95_data;
    const MEBA95_KOLP &kolp = d.kolp;
    const LoadFactors f(d.unitsKNm != 0);
    const bool plate = mode == MODE_PLATTE;

    std::fprintf(file, FEINP_LOADCASES, int(kolp.loadCaseNumbers.size()));

    // Point loads at the model points that the geometry writer made for them, one per load in
    // list order (null entries have none).
    std::fprintf(file, FEINP_POINTLOADS_HEAD, nonNullCount(d.singleLoads));
    int single = 0;
    for (const KOLP_SINGLELOAD *l : d.singleLoads) {
        if (l == nullptr)
            continue;
        const int lc = loadCaseNumber(kolp, l->loadCase);
        const int point = singleLoadPoints.value(single++, -1) + 1;
        if (plate)
            std::fprintf(file, FEINP_POINTLOAD_PLATE, lc, point, l->fz * f.force,
                         l->mx * f.moment, l->my * f.moment);
        else
            std::fprintf(file, FEINP_POINTLOAD_SCHEIBE, lc, point, l->fx * f.force,
                         l->fy * f.force, l->mz * f.moment);
    }

    // Area loads over the panel with the self weight of its layup.
    const KOLP_AUFBAU *layup = d.wall.aufbau();
    const double thickness = layup != nullptr ? layup->d_gesamt : d.wall.thickness;
    std::fprintf(file, FEINP_AREALOADS_HEAD, nonNullCount(d.areaLoads));
    for (const KOLP_AREALOAD *l : d.areaLoads) {
        if (l == nullptr)
            continue;
        const int lc = loadCaseNumber(kolp, l->loadCase);
        const double g = f.selfWeight * l->gamma * thickness;
        if (plate)
            std::fprintf(file, FEINP_AREALOAD_PLATE, lc, l->kind + 1,
                         l->qz * f.area + (l->weightDirection == 1 ? g : 0.0));
        else
            std::fprintf(file, FEINP_AREALOAD_SCHEIBE, lc, l->kind + 1, l->qx * f.area,
                         l->qy * f.area + (l->weightDirection == 0 ? g : 0.0));
    }

    // Line loads: one record per FE line of each load.
    QList<QList<int>> loadLines;
    int lineCount = 0;
    for (const KOLP_LINELOAD *l : d.lineLoads) {
        loadLines.append(l != nullptr ? lineLoadLines(*this, l) : QList<int>());
        lineCount += loadLines.last().size();
    }
    std::fprintf(file, FEINP_LINELOADS_HEAD, lineCount);
    for (int i = 0; i < d.lineLoads.size(); ++i) {
        const KOLP_LINELOAD *l = d.lineLoads[i];
        if (l == nullptr)
            continue;
        const QList<int> &ids = loadLines[i];
        const int lc = loadCaseNumber(kolp, l->loadCase);
        const bool interpolate = l->cutWithOpenings != 0 || ids.size() > 1;
        const bool reversed = loadStartsAtNode(l);
        const double alpha = std::atan2(l->y2 - l->y1, l->x2 - l->x1);
        for (int id : ids) {
            auto pair = [&](double qs, double qe) {
                return ordinatesOnLine(*this, l, id, interpolate, reversed, qs, qe);
            };
            if (plate) {
                const Ends z = pair(l->qzStart, l->qzEnd);
                std::fprintf(file, FEINP_LINELOAD_PLATE, lc, id + 1, z.start, z.end);
                continue;
            }
            Ends x = pair(l->qlStart, l->qlEnd);
            Ends y = pair(l->qmStart, l->qmEnd);
            if (l->loadType == 1) {
                const double sx = std::fabs(std::sin(alpha)), sy = std::fabs(std::cos(alpha));
                x = {x.start * sx, x.end * sx};
                y = {y.start * sy, y.end * sy};
            } else if (l->loadType == 2) {
                // x holds the component along the load's line (l), y the one across it (m).
                const double c = std::cos(alpha), s = std::sin(alpha);
                const Ends along = x, across = y;
                x = {along.start * c - across.start * s, along.end * c - across.end * s};
                y = {along.start * s + across.start * c, along.end * s + across.end * c};
            }
            std::fprintf(file, FEINP_LINELOAD_SCHEIBE, lc, id + 1, x.start, x.end, y.start, y.end);
        }
    }

    // Partial area loads onto the net triangles, plate pass only. The resultant is kept in kN
    // in both unit settings (load in kN/m2 times area in mm2 times 1e-6).
    if (!plate) {
        std::fprintf(file, FEINP_ELEMENTLOADS_HEAD, 0);
        return 0;
    }
    QList<QList<FeElementLoad>> pieces;
    int pieceCount = 0;
    for (KOLP_PARTLOAD *l : d.partLoads) {
        if (l == nullptr) {
            pieces.append(QList<FeElementLoad>());
            continue;
        }
        if (!l->constant && !l->hasPlane())
            Put_Warning("Teilfl\x84" "chenlast %s: die Bezugspunkte legen keine Ebene fest, "
                        "die Last wirkt konstant mit %g kN/m\xfd",
                        l->name, l->qz1);
        l->resultant[0] = l->resultant[1] = l->resultant[2] = 0.0;
        if (partLoadOutlineFault(l))
            Put_Warning("Teilfl\x84" "chenlast %s: der Umriss ist ung\x81ltig, die Last wird "
                        "nicht angesetzt", l->name);
        try {
            pieces.append(distributePartialLoad(*l, kolp));
        } catch (const std::exception &) {
            Put_Warning("Teilfl\x84" "chenlast %s: der Umriss l\x84sst sich nicht mit dem Netz "
                        "verschneiden, die Last wird nicht angesetzt", l->name);
            l->resultant[2] = 0.0;
            pieces.append(QList<FeElementLoad>());
        }
        pieceCount += pieces.last().size();
    }
    std::fprintf(file, FEINP_ELEMENTLOADS_HEAD, pieceCount);
    for (int i = 0; i < d.partLoads.size(); ++i) {
        KOLP_PARTLOAD *l = d.partLoads[i];
        if (l == nullptr)
            continue;
        const int lc = loadCaseNumber(kolp, l->loadCase);
        for (const FeElementLoad &r : pieces[i])
            writeElementLoad(file, r, lc, f);
        l->resultant[2] *= 1e-6;
    }
    return 0;
}
