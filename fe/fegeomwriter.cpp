// The geometry and support writer of the analysis input: the model build from the panel records,
// the dropping of lines inside openings and outside the wall, the blocks POINTS, LINES,
// SPLITLINES, AREAS and, for a calculation pass, POINTSUPPORT, SLANTSUPPORT, LINESUPPORT, SPRINGLINES and
// BEAMS; the removal of an item's lines inside openings; and the load merge that turns
// <base>0.inp into <base>.inp. Block layouts: feinpformat.h.
//
// Every number is written and read in the "C" numeric locale, whatever locale the program runs
// in. The writers write only the open files they are handed; write errors show at
// ferror/fclose, which the calculation run checks.
#include "fe/femodel.h"

#include "fe/feinpformat.h"
#include "fe/fesingular.h"
#include "fe/kolpnet.h"
#include "fe/lineclip.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/kolpgeometry.h"
#include "model/kolploads.h"
#include "model/kolppoints.h"
#include "model/kolprecords.h"
#include "platform/os/numlocale.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The writer's lists, filled while the model is built (model indices).
struct BuildLists {
    QList<int> outlinePoints;
    QList<int> outlineLines;
    QList<int> innerLines;
    QList<int> innerPoints;
    QList<int> pointSupportPoints;
    QList<int> detailPoints;
};

// The lines that stand for an addLine result: the line itself, or for a composite record its
// first piece and its further pieces, so that outline chains stay closed.
void appendLineIds(QList<int> &out, int result, const IdGroup *group)
{
    if (result >= 0) {
        out.append(result);
    } else if (group != nullptr) {
        out.append(group->id);
        out.append(group->ids);
    }
}

void appendUnique(QList<int> &list, int value)
{
    if (!list.contains(value))
        list.append(value);
}

// Value of a support direction: fixed 1e9, free 0, else the spring constant.
double supportValue(int mode, double spring)
{
    if (mode == 1)
        return FE_RIGID_STIFFNESS;
    if (mode == 0)
        return 0.0;
    return spring;
}

// True when no piece is longer than 0.01 mm: a crossing computed in floating point may leave a
// line end a few 1e-13 mm beyond an edge, which must not count as a part outside an opening or
// inside the wall.
bool nothingLeft(const QList<QLineF> &pieces)
{
    for (const QLineF &piece : pieces)
        if (piece.length() >= 0.01)
            return false;
    return true;
}

// Number of entries of all lists.
int totalCount(const QList<QList<int>> &lists)
{
    int total = 0;
    for (const QList<int> &ids : lists)
        total += ids.size();
    return total;
}

// Unit factors of the analysis input.
struct Factors {
    explicit Factors(bool knm)
        : length(knm ? 0.001 : 1.0), pointRotation(knm ? 1.0 : 1e6),
          lineTranslation(knm ? 1.0 : 0.001), lineRotation(knm ? 1.0 : 1000.0),
          modulus(knm ? 1000.0 : 1.0), area(knm ? 1e-6 : 1.0), inertia(knm ? 1e-12 : 1.0)
    {
    }
    double length, pointRotation, lineTranslation, lineRotation, modulus, area, inertia;
};

}  // namespace

QList<int> FeModel::itemLines(const IdGroup *group, int cut, const QLineF &itemLine) const
{
    if (group == nullptr)
        return {};
    QList<int> ids{group->id};
    ids.append(group->listIds());
    QList<int> out = orderedGroupLines(group, uniqueIds(ids));
    if (cut) {
        out = removeLinesInsideAreas(out, itemLine);
        out = withoutSuppressed(out);
    }
    return out;
}

// Adds an item's segment; the group record goes to *group. Step 1 of the choice of inner lines:
// a line of its own (not composite) of an item is an inner line. The item's link to an edge
// does not decide it: a link of an old file, of a top, left or right edge beam, or of an item
// whose opening was moved without it names no line the item lies on, and a line that is not
// inner gets no net nodes. Where the item does lie on the outline or a hole, its line is one of
// theirs after the overlaps are resolved, and the writer takes it off the inner lines again.
static int addItemSegment(FeModel &model, double x1, double y1, double x2, double y2,
                          IdGroup **group, BuildLists &lists)
{
    const int a = model.addPoint(x1, y1);
    const int b = model.addPoint(x2, y2);
    const int r = model.addLine(a, b, 0.0, group);
    if (r != -1)
        appendUnique(lists.innerLines, r);
    return r;
}

// Adds the vertices of a closed outline and its edges, the closing edge included.
static void addClosedOutline(FeModel &model, const QPolygonF &vertices, QList<int> &pointIds,
                             QList<int> &lineIds)
{
    for (const QPointF &p : vertices)
        pointIds.append(model.addPoint(p.x(), p.y()));
    for (int k = 0; k < pointIds.size(); ++k) {
        IdGroup *g = nullptr;
        const int r = model.addLine(pointIds[k], pointIds[(k + 1) % pointIds.size()], 0.0, &g);
        appendLineIds(lineIds, r, g);
    }
}

// Builds the model from the panel; false (model cleared) for an outline of fewer than 3 points.
static bool buildModel(FeModel &model, MEBA95_DATA &d, const QPolygonF &outline,
                       BuildLists &lists, QList<int> &singleLoadPoints)
{
    model.clear();
    if (outline.size() < 3)
        return false;

    addClosedOutline(model, outline, lists.outlinePoints, lists.outlineLines);

    // Openings: overlapping holes are united into the first one; every other hole becomes one
    // area. The FE polygon and the merged flag live only for this build.
    const int n = d.openings.size();
    QVector<QPolygonF> fePolygon(n);
    QVector<bool> merged(n, false);
    auto isHole = [&](int i) { return d.openings[i] != nullptr && !d.openings[i]->onEdge && !merged[i]; };
    auto polygonOf = [&](int i) {
        return fePolygon[i].size() > 3 ? fePolygon[i] : openingOutlinePolygon(d.openings[i], false);
    };
    for (int i = 0; i < n; ++i) {
        if (!isHole(i))
            continue;
        for (int j = 0; j < n; ++j) {
            if (j == i || !isHole(j))
                continue;
            const QPolygonF pi = polygonOf(i);
            const QPolygonF pj = polygonOf(j);
            if (pi.intersects(pj)) {
                fePolygon[i] = pi.united(pj);
                merged[j] = true;
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        if (isHole(i) && (d.openings[i]->shape == 1 || d.openings[i]->shape == 2))
            if (fePolygon[i].size() <= 3)
                fePolygon[i] = openingOutlinePolygon(d.openings[i], false);
    }
    for (int i = 0; i < n; ++i) {
        if (!isHole(i))
            continue;
        const KOLP_LOCH *o = d.openings[i];
        QPolygonF vertices;
        if (fePolygon[i].size() > 3) {
            vertices = fePolygon[i];
            if (vertices.first() == vertices.last())
                vertices.removeLast();
        } else if (o->shape == 0) {
            vertices << QPointF(o->x, o->y) << QPointF(o->x + o->b, o->y)
                     << QPointF(o->x + o->b, o->y + o->h) << QPointF(o->x, o->y + o->h);
        } else {
            vertices = openingOutlinePolygon(o, false);
        }
        if (vertices.isEmpty())
            continue;
        FeArea area;
        addClosedOutline(model, vertices, area.pointIds, area.lineIds);
        model.areas.append(area);
    }

    // A fixed point gets a model point, which the record keeps.
    auto addFixedPoint = [&](double x, double y, int &index) {
        index = model.addPoint(x, y);
        lists.innerPoints.append(index);
        lists.detailPoints.append(index);
    };
    for (KOLP_POINTSUPPORT *s : d.pointSupports) {
        if (s == nullptr)
            continue;
        const int p = model.addPoint(s->x, s->y);
        lists.pointSupportPoints.append(p);
        s->opt1 = p + 1;  // the FE point number, which the result reader matches
        lists.innerPoints.append(p);
    }
    for (KOLP_LINESUPPORT *s : d.lineSupports)
        if (s != nullptr)
            addItemSegment(model, s->x1, s->y1, s->x2, s->y2, &s->feGroup, lists);
    for (KOLP_FUGE *j : d.joints)
        if (j != nullptr)
            addItemSegment(model, j->x1, j->y1, j->x2, j->y2, &j->lineGroup, lists);
    for (KOLP_BEAM *b : d.beams) {
        if (b == nullptr)
            continue;
        addItemSegment(model, b->x1, b->y1, b->x2, b->y2, &b->feGroup, lists);
        for (DetailPunkt *p : b->detailPoints)
            if (p != nullptr && p->isFixPoint)
                addFixedPoint(p->x, p->y, p->linkId);
    }
    for (KOLP_SINGLELOAD *l : d.singleLoads) {
        if (l == nullptr)
            continue;
        const int p = model.addPoint(l->x, l->y);
        lists.innerPoints.append(p);
        singleLoadPoints.append(p);
    }
    for (KOLP_LINELOAD *l : d.lineLoads)
        if (l != nullptr)
            addItemSegment(model, l->x1, l->y1, l->x2, l->y2, &l->feLine, lists);

    // Step 2 of the choice of inner lines: cut items and items of several lines.
    auto addInner = [&](const IdGroup *group, int cut, const QLineF &line) {
        const QList<int> ids = model.itemLines(group, cut, line);
        if (cut || ids.size() > 1)
            for (int id : ids)
                appendUnique(lists.innerLines, id);
    };
    for (const KOLP_LINELOAD *l : d.lineLoads)
        if (l != nullptr)
            addInner(l->feLine, l->cutWithOpenings, QLineF(l->x1, l->y1, l->x2, l->y2));
    for (const KOLP_LINESUPPORT *s : d.lineSupports)
        if (s != nullptr)
            addInner(s->feGroup, s->cutWithOpenings, QLineF(s->x1, s->y1, s->x2, s->y2));

    for (DetailPunkt *p : d.detailPoints)
        if (p != nullptr && p->isFixPoint)
            addFixedPoint(p->x, p->y, p->linkId);
    for (KOLP_WAND_NW_VERF_SCHEIBE_POINT &p : d.wall.scheibePoints)
        if (p.fixedPoint)
            addFixedPoint(p.x, p.y, p.nodeIndex);
    for (KOLP_WAND_NW_VERF_PLATTE_POINT &p : d.wall.plattePoints)
        if (p.fixedPoint)
            addFixedPoint(p.x, p.y, p.nodeIndex);

    // Crossings: every line against the earlier ones; pieces appended by the inner calls wait
    // for the next turn.
    const int count = model.lines.size();
    for (int k = 0; k < count; ++k) {
        const int before = model.lines.size();
        model.intersectLine(k);
        const int after = model.lines.size();
        for (int l = before; l < after; ++l)
            model.intersectLine(l);
    }
    model.resolveOverlaps();
    model.markDegenerateLines();
    return true;
}

QList<int> FeModel::removeLinesInsideAreas(const QList<int> &ids, const QLineF &itemLine) const
{
    auto near = [](const QPointF &a, const QPointF &b) {
        return std::fabs(a.x() - b.x()) < 0.01 && std::fabs(a.y() - b.y()) < 0.01;
    };
    QList<int> matches;
    for (int a = 0; a < areas.size(); ++a) {
        QPolygonF polygon = areaPolygon(a);
        if (polygon.size() < 3)
            continue;
        const QList<QLineF> pieces = intersectLinePolygon(polygon, itemLine);
        for (int id : ids) {
            if (!validLine(id))
                continue;
            const QPointF s = points[lines[id]->start];
            const QPointF e = points[lines[id]->end];
            for (const QLineF &piece : pieces) {
                if ((near(s, piece.p1()) && near(e, piece.p2())) ||
                    (near(s, piece.p2()) && near(e, piece.p1())))
                    appendUnique(matches, id);
            }
        }
    }
    QList<int> out = ids;
    for (int id : matches)
        out.removeOne(id);
    return out;
}

int FeModel::writeFeGeometry(FILE *file, QList<int> &singleLoadPoints, int mode)
{
    if (file == nullptr)
        return 1;
    MEBA95_DATA &d = meba95_data;
    const double gamma = d.emodByGamma ? 1.3 : 1.0;
    const Factors f(d.unitsKNm != 0);
    const QPolygonF outline = wallOutlinePolygon(d);
    BuildLists lists;
    if (!buildModel(*this, d, outline, lists, singleLoadPoints))
        return 1;

    CNumericLocale cLocale;
    fprintf(file, FEINP_POINTS_HEAD, int(points.size()));
    for (int k = 0; k < points.size(); ++k)
        fprintf(file, FEINP_POINT, k + 1, points[k].x() * f.length, points[k].y() * f.length);

    lists.innerLines = expandLineIds(lists.innerLines);
    lists.outlineLines = expandLineIds(lists.outlineLines);
    for (FeArea &area : areas)
        area.lineIds = areaOutlineLines(expandLineIds(area.lineIds));

    // Lines inside an opening or outside the wall are not written.
    for (int a = 0; a < areas.size(); ++a) {
        QPolygonF polygon = areaPolygon(a);
        if (polygon.size() < 3)
            continue;
        for (int i = 0; i < lines.size(); ++i) {
            if (areas[a].lineIds.contains(i))
                continue;
            if (nothingLeft(subtractPolygonFromLine(polygon, segment(i)))) {
                lines[i]->suppressed = 1;
                lists.innerLines.removeAll(i);
            }
        }
    }
    QPolygonF wall = outline;
    for (int i = 0; i < lines.size(); ++i) {
        if (lists.outlineLines.contains(i))
            continue;
        if (nothingLeft(intersectLinePolygon(wall, segment(i)))) {
            lines[i]->suppressed = 1;
            lists.innerLines.removeAll(i);
        }
    }

    fprintf(file, FEINP_LINES_HEAD, countWrittenLines());
    for (int i = 0; i < lines.size(); ++i) {
        const IdGroup *l = lines[i];
        if (!l->suppressed)
            fprintf(file, FEINP_LINE, i + 1, l->start + 1, l->end + 1, l->sag);
    }
    fprintf(file, "\n");

    // Hole lines are written with their holes, outline lines with the outline: a line listed
    // twice (an item along an edge that the model split) makes the net generator fail.
    for (const FeArea &area : areas)
        for (int id : area.lineIds)
            lists.innerLines.removeAll(id);
    for (int id : lists.outlineLines)
        lists.innerLines.removeAll(id);
    QList<int> innerPoints;
    for (int p : uniqueIds(lists.innerPoints))
        if (!isLineEnd(p))
            innerPoints.append(p);

    QList<QList<int>> jointLines;
    for (const KOLP_FUGE *j : d.joints)
        if (j != nullptr)
            jointLines.append(
                itemLines(j->lineGroup, j->autoClip, QLineF(j->x1, j->y1, j->x2, j->y2)));
    if (!jointLines.isEmpty()) {
        const int total = totalCount(jointLines);
        fprintf(file, FEINP_SPLITLINES_HEAD, total);
        for (const QList<int> &ids : jointLines)
            for (int id : ids)
                fprintf(file, FEINP_SPLITLINE, id + 1);
    }

    fprintf(file, FEINP_AREAS_HEAD, 1);
    fprintf(file, FEINP_AREA, int(lists.outlineLines.size()), int(areas.size()),
            int(lists.innerLines.size()), int(innerPoints.size()));
    for (int id : lists.outlineLines)
        fprintf(file, FEINP_AREA_OUTLINE_LINE, id + 1);
    fprintf(file, "\n");
    for (const FeArea &area : areas) {
        fprintf(file, FEINP_AREA_HOLE_COUNT, int(area.lineIds.size()));
        for (int id : area.lineIds)
            fprintf(file, FEINP_AREA_HOLE_LINE, id + 1);
        fprintf(file, "\n");
    }
    if (!lists.innerLines.isEmpty()) {
        for (int id : lists.innerLines)
            fprintf(file, FEINP_AREA_INNER_LINE, id + 1);
        fprintf(file, "\n");
    }
    if (!innerPoints.isEmpty()) {
        for (int p : innerPoints)
            fprintf(file, FEINP_AREA_INNER_POINT, p + 1);
        fprintf(file, "\n");
    }
    fprintf(file, "\n");
    writeSingularPointClusters(file, *this, d, f.length);

    if (mode == MODE_NET)
        return 0;
    const bool plate = mode == MODE_PLATTE;

    // A support turned in the drawing (the toolbox adds its turn to the record's angle) holds its
    // x and y directions turned by that angle: it goes to the slanted supports, whose records
    // carry the angle; an unturned one (a whole number of turns) stays a plain point support.
    QList<KOLP_POINTSUPPORT *> pointSupports;
    QList<int> points, slantPoints;
    QList<double> slantAngles;
    QList<KOLP_POINTSUPPORT *> slantSupports;
    {
        int i = 0;
        for (KOLP_POINTSUPPORT *s : d.pointSupports) {
            if (s == nullptr)
                continue;
            const int p = lists.pointSupportPoints.value(i++) + 1;
            s->opt1 = p;
            const double turn = pointSupportTurn(s->alpha);
            if (turn == 0.0) {
                pointSupports.append(s);
                points.append(p);
            } else {
                slantSupports.append(s);
                slantPoints.append(p);
                slantAngles.append(turn);
            }
        }
    }
    auto pointT = [&](int m, double k) { return supportValue(m, k) / gamma; };
    auto pointR = [&](int m, double k) { return supportValue(m, k) * f.pointRotation / gamma; };
    if (!pointSupports.isEmpty()) {
        fprintf(file, FEINP_POINTSUPPORT_HEAD, int(pointSupports.size()));
        for (int i = 0; i < pointSupports.size(); ++i) {
            const KOLP_POINTSUPPORT *s = pointSupports[i];
            if (plate)
                fprintf(file, FEINP_POINTSUPPORT_PLATE, points[i], pointT(s->modeZ, s->kZ),
                        pointR(s->modeMx, s->kMx), pointR(s->modeMy, s->kMy));
            else
                fprintf(file, FEINP_POINTSUPPORT_SCHEIBE, points[i], pointT(s->modeX, s->kX),
                        pointT(s->modeY, s->kY), pointR(s->modeMz, s->kMz));
        }
        fprintf(file, "\n");
    }
    if (!slantSupports.isEmpty()) {
        fprintf(file, FEINP_SLANTSUPPORT_HEAD, int(slantSupports.size()));
        for (int i = 0; i < slantSupports.size(); ++i) {
            const KOLP_POINTSUPPORT *s = slantSupports[i];
            if (plate)
                fprintf(file, FEINP_SLANTSUPPORT_PLATE, slantPoints[i], slantAngles[i],
                        pointT(s->modeZ, s->kZ), pointR(s->modeMx, s->kMx), pointR(s->modeMy, s->kMy));
            else
                fprintf(file, FEINP_SLANTSUPPORT_SCHEIBE, slantPoints[i], slantAngles[i],
                        pointT(s->modeX, s->kX), pointT(s->modeY, s->kY), pointR(s->modeMz, s->kMz));
        }
        fprintf(file, "\n");
    }

    QList<const KOLP_LINESUPPORT *> lineSupports;
    QList<QList<int>> supportLines;
    for (const KOLP_LINESUPPORT *s : d.lineSupports) {
        if (s == nullptr)
            continue;
        lineSupports.append(s);
        supportLines.append(
            itemLines(s->feGroup, s->cutWithOpenings, QLineF(s->x1, s->y1, s->x2, s->y2)));
    }
    if (!lineSupports.isEmpty()) {
        const int total = totalCount(supportLines);
        fprintf(file, FEINP_LINESUPPORT_HEAD, total);
        for (int i = 0; i < lineSupports.size(); ++i) {
            const KOLP_LINESUPPORT *s = lineSupports[i];
            auto t = [&](int m, double k) { return supportValue(m, k) / gamma * f.lineTranslation; };
            auto r = [&](int m, double k) { return supportValue(m, k) / gamma * f.lineRotation; };
            for (int id : supportLines[i]) {
                if (plate)
                    fprintf(file, FEINP_LINESUPPORT_PLATE, id + 1, t(s->modeZ, s->kZ),
                            r(s->modeRotAlong, s->kRotAlong), r(s->modeRotAcross, s->kRotAcross));
                else
                    fprintf(file, FEINP_LINESUPPORT_SCHEIBE, id + 1, t(s->modeAlong, s->kAlong),
                            t(s->modeAcross, s->kAcross), r(s->modeRotZ, s->kRotZ));
            }
        }
        fprintf(file, "\n");
    }

    if (!jointLines.isEmpty()) {
        const int total = totalCount(jointLines);
        fprintf(file, FEINP_SPRINGLINES_HEAD, total);
        int k = 0;
        for (const KOLP_FUGE *j : d.joints) {
            if (j == nullptr)
                continue;
            // The joint's springs are in kN/m2 and kNm/m per unit length of the joint; the line
            // factors bring them to the analysis units (N-mm: x 0.001 to N/mm2, x 1000 to Nmm/mm).
            const double s = f.lineTranslation / gamma;
            const double r = f.lineRotation / gamma;
            for (int id : jointLines[k]) {
                if (plate)
                    fprintf(file, FEINP_SPRINGLINE_PLATE, id + 1, j->federCpn() * s,
                            j->federCml() * r, j->federCmm() * r);
                else
                    fprintf(file, FEINP_SPRINGLINE_SCHEIBE, id + 1, j->federCpl() * s,
                            j->federCpm() * s, j->federCmn() * r);
            }
            ++k;
        }
        fprintf(file, "\n");
    }

    QList<KOLP_BEAM *> beams;
    QList<QList<int>> beamLines;
    for (KOLP_BEAM *b : d.beams) {
        if (b == nullptr)
            continue;
        beams.append(b);
        beamLines.append(itemLines(b->feGroup, 0, QLineF()));
    }
    if (!beams.isEmpty()) {
        const int total = totalCount(beamLines);
        fprintf(file, FEINP_BEAMS_HEAD, total);
        for (int i = 0; i < beams.size(); ++i) {
            KOLP_BEAM section = *beams[i];
            section.calcSectionValues();
            const double e = section.E * f.modulus / gamma;
            const double g = section.G * f.modulus / gamma;
            const double area = section.A * f.area;
            const double inPlane = section.Iy * f.inertia;
            const double outOfPlane = section.Iz * f.inertia;
            const double torsion = section.It * f.inertia;
            for (int id : beamLines[i]) {
                if (plate)
                    fprintf(file, FEINP_BEAM_PLATE, id + 1, e, e, g, g, outOfPlane, outOfPlane,
                            torsion, torsion);
                else
                    fprintf(file, FEINP_BEAM_SCHEIBE, id + 1, e, e, area, area, inPlane, inPlane);
            }
        }
        fprintf(file, "\n");
    }
    return 0;
}

// ---- Load merge ---------------------------------------------------------------------------------

namespace {

enum LoadBlock { NO_BLOCK, POINT_BLOCK, AREA_BLOCK, LINE_BLOCK };

LoadBlock loadBlockOf(const std::string &line)
{
    if (line.compare(0, 9, FEINP_KEY_LINELOADS) == 0)
        return LINE_BLOCK;
    if (line.compare(0, 10, FEINP_KEY_POINTLOADS) == 0)
        return POINT_BLOCK;
    if (line.compare(0, 9, FEINP_KEY_AREALOADS) == 0)
        return AREA_BLOCK;
    return NO_BLOCK;
}

// One line of the file, of any length, without its line end; false at the end of the file.
bool readLine(FILE *in, std::string &line, bool &hadNewline)
{
    line.clear();
    hadNewline = false;
    int c;
    while ((c = fgetc(in)) != EOF) {
        if (c == '\n') {
            hadNewline = true;
            return true;
        }
        line.push_back(char(c));
    }
    return !line.empty();
}

struct LoadEntry {
    int loadCase = -1;
    int target = -1;
    int direction = 0;
    double v[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
};

// The count behind the keyword, -1 when none can be read.
int blockCount(const std::string &line)
{
    const size_t blank = line.find_first_of(" \t\r");
    if (blank == std::string::npos)
        return -1;
    const char *start = line.c_str() + blank;
    char *end = nullptr;
    const long n = std::strtol(start, &end, 10);
    if (end == start || n < 0 || n > 100000000)
        return -1;
    return int(n);
}

void parseEntry(LoadBlock block, const std::string &text, LoadEntry &e)
{
    const char *s = text.c_str();
    double *v = e.v;
    switch (block) {
    case POINT_BLOCK:
        sscanf(s, FEINP_READ_POINTLOAD, &e.loadCase, &e.target, &v[0], &v[1], &v[2], &v[3], &v[4],
               &v[5]);
        break;
    case AREA_BLOCK:
        sscanf(s, FEINP_READ_AREALOAD, &e.loadCase, &e.target, &v[0], &v[1], &v[2], &v[3], &v[4],
               &v[5], &v[6], &v[7], &v[8]);
        break;
    case LINE_BLOCK:
        sscanf(s, FEINP_READ_LINELOAD, &e.loadCase, &e.target, &e.direction, &v[0], &v[1], &v[2],
               &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11]);
        break;
    case NO_BLOCK:
        break;
    }
}

// The value positions (from 0) that the merge sums, by block and mode.
std::vector<int> summedValues(LoadBlock block, int mode)
{
    switch (block) {
    case POINT_BLOCK:
        return mode == 0 ? std::vector<int>{0, 1, 5} : std::vector<int>{2, 3, 4};
    case AREA_BLOCK:
        return mode == 0 ? std::vector<int>{0, 1, 2, 3, 4, 5} : std::vector<int>{6, 7, 8};
    case LINE_BLOCK:
        return mode == 0 ? std::vector<int>{0, 1, 2, 3} : std::vector<int>{4, 5};
    case NO_BLOCK:
        break;
    }
    return {};
}

void writeMergedBlock(FILE *out, LoadBlock block, int mode, const std::vector<LoadEntry> &entries)
{
    const int n = int(entries.size());
    if (block == POINT_BLOCK)
        fprintf(out, FEINP_POINTLOADS_MERGED_HEAD, n);
    else if (block == AREA_BLOCK)
        fprintf(out, FEINP_AREALOADS_MERGED_HEAD, n);
    else
        fprintf(out, FEINP_LINELOADS_MERGED_HEAD, n);
    for (const LoadEntry &e : entries) {
        const double *v = e.v;
        if (block == POINT_BLOCK) {
            if (mode == 0)
                fprintf(out, FEINP_POINTLOAD_SCHEIBE, e.loadCase, e.target, v[0], v[1], v[5]);
            else
                fprintf(out, FEINP_POINTLOAD_PLATE, e.loadCase, e.target, v[2], v[3], v[4]);
        } else if (block == AREA_BLOCK) {
            if (mode == 0)
                fprintf(out, FEINP_AREALOAD_MERGED_SCHEIBE, e.loadCase, e.target, v[0], v[1], v[2],
                        v[3], v[4], v[5]);
            else
                fprintf(out, FEINP_AREALOAD_MERGED_PLATE, e.loadCase, e.target, v[6], v[7], v[8]);
        } else if (mode == 0) {
            fprintf(out, FEINP_LINELOAD_MERGED_SCHEIBE, e.loadCase, e.target, e.direction, v[0],
                    v[1], v[2], v[3], v[4], v[5]);
        } else {
            fprintf(out, FEINP_LINELOAD_MERGED_PLATE, e.loadCase, e.target, e.direction, v[4],
                    v[5]);
        }
    }
}

}  // namespace

int FeModel::mergeFeLoads(FILE *in, FILE *out, int mode) const
{
    if (in == nullptr || out == nullptr)
        return 1;
    CNumericLocale cLocale;
    std::string line;
    bool newline = false;
    while (readLine(in, line, newline)) {
        const LoadBlock block = loadBlockOf(line);
        if (block == NO_BLOCK) {
            fputs(line.c_str(), out);
            if (newline)
                fputc('\n', out);
            continue;
        }
        const int count = blockCount(line);
        const std::vector<int> summed = summedValues(block, mode);
        std::vector<LoadEntry> entries;
        for (int i = 0; i < count; ++i) {
            std::string text;
            if (!readLine(in, text, newline))
                break;
            LoadEntry e;
            parseEntry(block, text, e);
            bool found = false;
            for (LoadEntry &m : entries) {
                if (m.loadCase == e.loadCase && m.target == e.target) {
                    for (int k : summed)
                        m.v[k] += e.v[k];
                    found = true;
                    break;
                }
            }
            if (!found)
                entries.push_back(e);
        }
        writeMergedBlock(out, block, mode, entries);
    }
    return 1;
}
