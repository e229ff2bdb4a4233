// The net sizes of the analysis input: CLUSTER sizes for the lines where the field has a thin
// layer (loaded lines, line supports, joint lines, beams and opening edges), SIZEPLACES around the
// check points, GRADING for how fast the generator's sizes grow away from them, and MAXELE for
// the interior, so that the values the checks read there do not follow the net density.
//
// A cross-laminated panel is soft in shear in its plane (G / E about 0.02 to 0.06). Along a line
// that carries a load, holds the panel or bounds an opening, the in-plane field then changes in a
// layer whose depth is the wavelength of what the line carries times sqrt(G / E) / (2 pi): with a
// load of wavelength lambda along an edge, the stress function of the orthotropic plane decays
// across the edge as exp(-2 pi y sqrt(E / G) / lambda). Each line is sized by its own wavelength:
// the length of its item (an opening's edge: the opening's smaller side), shortened by the
// smaller side of every opening close enough to shape the field along it (nearer than its larger
// side) and by the panel's smaller side. The linear triangle needs three elements over that
// depth to give the values beside a line within a few per cent; where a load enters, the force
// parallel to the loaded edge changes fastest across it and asks nine; a line support, whose
// reactions come from the node forces, one and a half. The interior needs the
// panel's shortest span (at least a third of its smaller side) over about 24 elements; the field
// around a check point, within a third of that span, 0.4 of the interior's size (the field there
// follows the net around it, not only the element that holds the point). Away from the lines the generator grows its sizes at GRADING
// over the density, on a size matrix as fine as the finest line, so that the fine band along a
// line is about one line size deep.
//
// The sizes are absolute, so the net at the lines is the same at every density; the density
// keeps governing the grading and, where it is finer, the interior. Below the default density
// the generator's grading is steeper and the cells next to a line coarser, which the line sizes
// make up for. A net that would exceed the node budget gets every size raised by one factor and
// says so (coarsened): its values at the lines are then not converged.
#include "fe/feinpformat.h"
#include "fe/femodel.h"
#include "fe/fesingular.h"
#include "fe/kolpnet.h"
#include "fe/lineclip.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/kolpgeometry.h"
#include "model/kolploads.h"
#include "model/kolppoints.h"
#include "model/kolprecords.h"
#include "Meba76qt/clt/cltsection.h"
#include "platform/os/numlocale.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// The generator's clamp of the density it reads.
double generatorDensity(double density)
{
    return std::clamp(density, 1.2, 8.0);
}

// The smaller side of the polygon's bounding box [mm]; 0 for an empty one.
double smallerSide(const QPolygonF &polygon)
{
    const QRectF r = polygon.boundingRect();
    return std::min(r.width(), r.height());
}

// The distance between two segments [mm]: 0 where they cross.
double segmentDistance(const QLineF &a, const QLineF &b)
{
    if (a.intersects(b, nullptr) == QLineF::BoundedIntersection)
        return 0.0;
    return std::min({pointLineDistance(a.p1(), b), pointLineDistance(a.p2(), b),
                     pointLineDistance(b.p1(), a), pointLineDistance(b.p2(), a)});
}

// The distance between a segment and a closed polygon's outline [mm].
double outlineDistance(const QLineF &line, const QPolygonF &polygon)
{
    double distance = HUGE_VAL;
    for (int i = 0; i < polygon.size(); ++i)
        distance = std::min(distance, segmentDistance(line, QLineF(polygon[i], polygon[(i + 1) % polygon.size()])));
    return distance;
}

// Nodes the generator's net takes about (an equilateral triangle net of size h has 2 / (sqrt(3)
// h^2) nodes per area): the interior at its size H, along each refined line of length L and size
// h the graded band up to H at the size gradient g, L (1 / h - 1 / H) / g, and around each place
// of size p and radius R its disc, pi R^2 (1 / p^2 - 1 / H^2), and the graded ring beyond it,
// 2 pi / g^2 (ln(H / p) + p / H - 1) + 2 pi R (1 / p - 1 / H) / g.
double estimatedNodes(double area, const QList<double> &lengths, const QList<double> &sizes, int places,
                      double placeSize, double radius, double interior, double gradient,
                      const QList<FeNetRefinement::Ring> &rings,
                      const std::function<double(QPointF, double, double)> &onPanel)
{
    double band = 0.0;
    for (int i = 0; i < lengths.size(); ++i)
        band += lengths[i] * std::max(0.0, 1.0 / sizes[i] - 1.0 / interior) / gradient;
    if (places > 0 && placeSize > 0.0 && placeSize < interior)
        band += places * (M_PI * radius * radius * (1.0 / (placeSize * placeSize) - 1.0 / (interior * interior)) +
                          2.0 * M_PI / (gradient * gradient) *
                              (std::log(interior / placeSize) + placeSize / interior - 1.0) +
                          2.0 * M_PI * radius * (1.0 / placeSize - 1.0 / interior) / gradient);
    // A force's rings: each ring's annulus at its own size (the innermost its whole disc), the part
    // of it on the panel.
    for (int i = 0; i < rings.size(); ++i) {
        const FeNetRefinement::Ring &ring = rings[i];
        const bool inner = i == 0 || rings[i - 1].at != ring.at;
        const double hole = inner ? 0.0 : rings[i - 1].radius;
        if (ring.size < interior)
            band += M_PI * (ring.radius * ring.radius - hole * hole) * onPanel(ring.at, hole, ring.radius) *
                    (1.0 / (ring.size * ring.size) - 1.0 / (interior * interior));
    }
    return 2.0 / std::sqrt(3.0) * (area / (interior * interior) + band);
}

}  // namespace

FeNetRefinement FeModel::netRefinement(MEBA95_DATA &d, double density) const
{
    using R = FeNetRefinement;
    FeNetRefinement r;
    KOLP_AUFBAU L{};
    if (const KOLP_AUFBAU *active = d.wall.aufbau())
        L = *active;
    const double e = std::max(cltMembraneModulus(&L, 0), cltMembraneModulus(&L, 1));
    const double g = cltPlaneShearModulus(&L);
    const QPolygonF outline = wallOutlinePolygon(d);
    const double panel = smallerSide(outline);
    double span = panel;
    QList<QPolygonF> openings;
    for (int a = 0; a < areas.size(); ++a) {
        openings.append(areaPolygon(a));
        const double side = smallerSide(openings.last());
        if (side > 0.0)
            span = std::min(span, side);
    }
    if (!(e > 0.0) || !(g > 0.0) || !(span > 0.0))
        return r;
    const double depthPerWavelength = std::sqrt(g / e) / (2.0 * M_PI);
    // A small opening asks fine lines around itself, not a fine interior everywhere: the
    // interior's span is at least a third of the panel's smaller side.
    const double interiorSpan = std::max(span, panel / 3.0);
    r.requiredInteriorSize = interiorSpan / R::elementsOverSpan;

    // The wavelength along a piece: its own, the panel's smaller side, and the smaller side of
    // every opening nearer to it than the opening's larger side (other than the one it bounds).
    auto wavelength = [&](const QLineF &piece, double own, int bounds) {
        double lambda = std::min(own, panel);
        for (int a = 0; a < openings.size(); ++a) {
            const QRectF box = openings[a].boundingRect();
            const double side = std::min(box.width(), box.height());
            if (a != bounds && side > 0.0 && outlineDistance(piece, openings[a]) < std::max(box.width(), box.height()))
                lambda = std::min(lambda, side);
        }
        return lambda;
    };
    auto addLines = [&](const QList<int> &ids, double own, int bounds, double elements) {
        for (int id : ids) {
            if (id < 0 || id >= lines.size() || lines[id]->suppressed)
                continue;
            const QLineF piece(points.value(lines[id]->start), points.value(lines[id]->end));
            const double size =
                std::max(R::minimalLineSize, wavelength(piece, own, bounds) * depthPerWavelength / elements);
            const int at = r.lines.indexOf(id);
            if (at < 0) {
                r.lines.append(id);
                r.requiredLineSizes.append(size);
            } else {
                r.requiredLineSizes[at] = std::min(r.requiredLineSizes[at], size);
            }
        }
    };
    for (const KOLP_LINELOAD *l : d.lineLoads)
        if (l != nullptr) {
            const QLineF line(l->x1, l->y1, l->x2, l->y2);
            addLines(itemLines(l->feLine, l->cutWithOpenings, line), line.length(), -1, R::elementsOverLoadLayer);
        }
    for (const KOLP_LINESUPPORT *s : d.lineSupports)
        if (s != nullptr) {
            const QLineF line(s->x1, s->y1, s->x2, s->y2);
            addLines(itemLines(s->feGroup, s->cutWithOpenings, line), line.length(), -1,
                     R::elementsOverSupportLayer);
        }
    for (const KOLP_FUGE *j : d.joints)
        if (j != nullptr) {
            const QLineF line(j->x1, j->y1, j->x2, j->y2);
            addLines(itemLines(j->lineGroup, j->autoClip, line), line.length(), -1, R::elementsOverLayer);
        }
    for (const KOLP_BEAM *b : d.beams)
        if (b != nullptr)
            addLines(itemLines(b->feGroup, 0, QLineF()), QLineF(b->x1, b->y1, b->x2, b->y2).length(), -1,
                     R::elementsOverLayer);
    for (int a = 0; a < areas.size(); ++a)
        addLines(areas[a].lineIds, smallerSide(openings[a]), a, R::elementsOverLayer);
    // A door or another opening past the panel's edge is cut into the outline: its jambs and head
    // are outline lines, sized by the opening's smaller side as an opening's edges are.
    for (const KOLP_LOCH *o : d.openings) {
        if (o == nullptr || !o->onEdge)
            continue;
        const QPolygonF hole = holeOutline(o);
        QList<int> edges;
        for (int id = 0; id < lines.size(); ++id) {
            if (lines[id] == nullptr || lines[id]->suppressed)
                continue;
            const QPointF a = points.value(lines[id]->start), b = points.value(lines[id]->end);
            if (onEdgeOf(hole, a) && onEdgeOf(hole, b) && onEdgeOf(hole, (a + b) / 2.0))
                edges.append(id);
        }
        addLines(edges, smallerSide(hole), -1, R::elementsOverLayer);
    }

    // The check points, where the checks read the field: held at a finer size around them.
    for (const DetailPunkt *p : d.detailPoints)
        if (p != nullptr)
            r.places.append(QPointF(p->x, p->y));
    for (const KOLP_BEAM *b : d.beams)
        if (b != nullptr)
            for (const DetailPunkt *p : b->detailPoints)
                if (p != nullptr)
                    r.places.append(QPointF(p->x, p->y));
    for (const KOLP_WAND_NW_VERF_SCHEIBE_POINT &p : d.wall.scheibePoints)
        r.places.append(QPointF(p.x, p.y));
    for (const KOLP_WAND_NW_VERF_PLATTE_POINT &p : d.wall.plattePoints)
        r.places.append(QPointF(p.x, p.y));
    r.placeRadius = interiorSpan / 3.0;
    // The places where a concentrated force enters the panel in the calculated mode: point loads,
    // point supports and a beam crossing a joint, where the beam's force passes the joint through
    // the one node the beam and the joint's springs share; and a beam's end, where the beam hands
    // its force over to the panel along a short length of its own stiffness (its rings half as
    // fine).
    QList<QPair<QPointF, double>> forces;
    for (const FeSingularPoint &p : singularPoints(d))
        if ((p.kind == FeSingularPoint::PointLoad || p.kind == FeSingularPoint::PointSupport ||
             p.kind == FeSingularPoint::BeamCrossing || p.kind == FeSingularPoint::BeamEnd) &&
            singularInCalculationMode(d, p))
            forces.append({QPointF(p.x, p.y), p.kind == FeSingularPoint::BeamEnd ? R::beamEndElementsPerDistance
                                                                          : R::forceElementsPerDistance});
    const double ratingDistance = singularRatingDistance(d);
    // The share of the annulus between the radii around a place that lies on the panel (inside its
    // outline, outside its openings), by samples over the annulus.
    auto onPanel = [&](QPointF at, double from, double to) {
        int on = 0, all = 0;
        for (int k = 0; k < 8; ++k) {
            const double rho = std::sqrt(from * from + (to * to - from * from) * (k + 0.5) / 8.0);
            for (int a = 0; a < 32; ++a, ++all) {
                const QPointF p = at + rho * QPointF(std::cos(2.0 * M_PI * (a + 0.5) / 32.0),
                                                     std::sin(2.0 * M_PI * (a + 0.5) / 32.0));
                bool inside = outline.containsPoint(p, Qt::OddEvenFill);
                for (const QPolygonF &opening : openings)
                    inside = inside && !opening.containsPoint(p, Qt::OddEvenFill);
                on += inside ? 1 : 0;
            }
        }
        return double(on) / all;
    };

    r.requiredLineSize = r.requiredInteriorSize;
    for (double h : r.requiredLineSizes)
        r.requiredLineSize = std::min(r.requiredLineSize, h);
    r.layerDepth = r.requiredLineSize * R::elementsOverLoadLayer;

    // Below the default density the generator's cells next to a line grade up faster: the line
    // sizes shrink with the density so that the band next to the line stays as fine.
    const double D = generatorDensity(density);
    const double lineShare = std::min(1.0, D / R::standardDensity);
    QList<double> lengths;
    for (int id : r.lines)
        lengths.append(lineLength(id));
    const double area = std::fabs(outline.boundingRect().width() * outline.boundingRect().height());
    // Within the budget: above the default density the grading first goes back towards the
    // default's (the generator's sizes grow at GRADING over the density), then one factor raises
    // every size until the estimate keeps within the budget.
    double factor = 1.0, grading = D;
    for (int step = 0; step < 400; ++step) {
        const double gradient = R::gradientPerLength / grading;
        r.lineSizes.clear();
        for (double h : r.requiredLineSizes)
            r.lineSizes.append(std::min(h * lineShare * factor, r.requiredInteriorSize * factor));
        r.interiorSize = r.requiredInteriorSize * factor;
        r.placeSize = R::checkPointShare * r.interiorSize;
        r.forceRings.clear();
        for (const auto &[at, elements] : forces)
            for (int k = 0; k < R::ringCount; ++k) {
                const double radius = ratingDistance * double(1 << k);
                r.forceRings.append({at, std::min(radius / elements * factor, r.interiorSize), radius});
            }
        r.estimatedNodes = estimatedNodes(area, lengths, r.lineSizes, r.places.size(), r.placeSize, r.placeRadius,
                                          r.interiorSize, gradient, r.forceRings, onPanel);
        if (r.estimatedNodes <= R::nodeBudget)
            break;
        if (grading > R::standardDensity) {
            grading = std::max(R::standardDensity, grading / 1.1);
        } else {
            factor *= 1.1;
            r.coarsened = true;
        }
    }
    r.grading = R::gradientPerLength * D / grading;
    r.lineSize = r.interiorSize;
    for (double h : r.lineSizes)
        r.lineSize = std::min(r.lineSize, h);
    return r;
}

void FeModel::writeNetRefinement(FILE *file, const FeNetRefinement &r, double density,
                                 double lengthFactor, bool clusterOpen) const
{
    if (file == nullptr || !(r.interiorSize > 0.0))
        return;
    CNumericLocale numbers;
    if (!r.lines.isEmpty()) {
        if (!clusterOpen)
            std::fprintf(file, FEINP_CLUSTER_HEAD);
        for (int i = 0; i < r.lines.size(); ++i)
            std::fprintf(file, FEINP_CLUSTER_LINE, r.lines[i] + 1, r.lineSizes[i] * lengthFactor);
        std::fprintf(file, FEINP_CLUSTER_END);
    }
    // MAXELE caps the generator's raw sizes, which are sizes times its density; GRADING is the
    // raw sizes' gradient away from the lines (a ratio of lengths).
    std::fprintf(file, FEINP_MAXELE, r.interiorSize * generatorDensity(density) * lengthFactor);
    std::fprintf(file, FEINP_GRADING, r.grading);
    if (!r.places.isEmpty() || !r.forceRings.isEmpty()) {
        std::fprintf(file, FEINP_SIZEPLACES_HEAD, int(r.places.size() + r.forceRings.size()));
        for (const QPointF &p : r.places)
            std::fprintf(file, FEINP_SIZEPLACE, p.x() * lengthFactor, p.y() * lengthFactor,
                         r.placeSize * lengthFactor, r.placeRadius * lengthFactor);
        for (const FeNetRefinement::Ring &ring : r.forceRings)
            std::fprintf(file, FEINP_SIZEPLACE, ring.at.x() * lengthFactor, ring.at.y() * lengthFactor,
                         ring.size * lengthFactor, ring.radius * lengthFactor);
        std::fprintf(file, FEINP_SIZEPLACES_END);
    }
}

FeNetSizeAt netSizeAt(const MEBA95_KOLP &kolp, const FeModel &model, double x, double y)
{
    FeNetSizeAt at;
    const int node = kolp.nearestNetNode(x, y);
    if (node < 0)
        return at;
    const FeNetNode *n = &kolp.netNodes[node];
    double sum = 0.0;
    int edges = 0;
    for (const FeNetElement &e : kolp.netElements) {
        for (int k = 0; k < 3; ++k) {
            if (e.nodes[k] != n)
                continue;
            for (const FeNetNode *o : {e.nodes[(k + 1) % 3], e.nodes[(k + 2) % 3]}) {
                if (o != nullptr) {
                    sum += std::hypot(o->x - n->x, o->y - n->y);
                    ++edges;
                }
            }
        }
    }
    if (edges == 0)
        return at;
    at.size = sum / edges;
    const FeNetRefinement &r = model.refinement;
    if (!(r.interiorSize > 0.0))
        return at;
    // The default net grades from each line's size at the generator's gradient over the density 2.
    const double gradient = FeNetRefinement::gradientPerLength / FeNetRefinement::standardDensity;
    at.required = r.requiredInteriorSize;
    for (int i = 0; i < r.lines.size(); ++i) {
        const int id = r.lines[i];
        if (id < 0 || id >= model.lines.size())
            continue;
        const QLineF l(model.points.value(model.lines[id]->start), model.points.value(model.lines[id]->end));
        const double h = i < r.requiredLineSizes.size() ? r.requiredLineSizes[i] : r.requiredLineSize;
        at.required = std::min(at.required, h + gradient * pointLineDistance(QPointF(n->x, n->y), l));
    }
    at.error = netForceError(kolp, node);
    at.coarsened = r.coarsened;
    at.converged = at.size <= 1.5 * at.required;
    return at;
}

double netForceError(const MEBA95_KOLP &kolp, int node)
{
    if (node < 0 || node >= kolp.netNodes.size())
        return 0.0;
    const FeNetNode *n = &kolp.netNodes[node];
    const int cases = n->inPlaneResults.size();
    double worst = 0.0;
    for (int lc = 0; lc < cases; ++lc) {
        double largest = 0.0, spread = 0.0;
        for (int c = 4; c < 7; ++c)
            largest = std::max(largest, std::fabs(n->inPlaneResults[lc].value(c)));
        for (const FeNetElement &e : kolp.netElements) {
            if (e.nodes[0] != n && e.nodes[1] != n && e.nodes[2] != n)
                continue;
            for (int c = 4; c < 7; ++c) {
                double lo = HUGE_VAL, hi = -HUGE_VAL;
                for (const FeNetNode *o : e.nodes) {
                    if (o == nullptr || lc >= o->inPlaneResults.size())
                        continue;
                    lo = std::min(lo, o->inPlaneResults[lc].value(c));
                    hi = std::max(hi, o->inPlaneResults[lc].value(c));
                }
                if (hi >= lo)
                    spread = std::max(spread, hi - lo);
            }
        }
        if (largest > 0.0)
            worst = std::max(worst, spread / 3.0 / largest);
    }
    return worst;
}

std::string netSizeNote(const FeNetSizeAt &at)
{
    if (!(at.size > 0.0))
        return std::string();
    char text[300];
    if (at.converged || !(at.required > 0.0)) {
        std::snprintf(text, sizeof text, ", Elementgr\224\341e %.0f mm", at.size);
        return text;
    }
    char estimate[60] = "";
    if (at.error > 0.0)
        std::snprintf(estimate, sizeof estimate, ", gesch\204tzter Fehler %.1f %%", 100.0 * at.error);
    std::snprintf(text, sizeof text,
                  ", Elementgr\224\341e %.0f mm (Netz dort gr\224ber als %.0f mm%s: Wert nicht konvergiert%s)",
                  at.size, at.required, at.coarsened ? ", f\201r die Knotenzahl vergr\224bert" : "", estimate);
    return text;
}
