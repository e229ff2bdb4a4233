// The net sizes of the analysis input along lines: CLUSTER sizes for the lines where the field has
// a thin layer (loaded lines, line supports, joint lines, beams and opening edges) and MAXELE for
// the interior, so that the values the checks read there do not follow the net density.
//
// A cross-laminated panel is soft in shear in its plane (G / E about 0.02 to 0.06). Along a line
// that carries a load, holds the panel or bounds an opening, the in-plane field then changes in a
// layer whose depth is the wavelength of what the line carries times sqrt(G / E) / (2 pi): with a
// load of wavelength lambda along an edge, the stress function of the orthotropic plane decays
// across the edge as exp(-2 pi y sqrt(E / G) / lambda). The linear triangle needs three to four
// elements over that depth to give the edge values within a few per cent. The wavelength is the
// shortest span of the panel: its smaller side or the smaller side of its smallest opening. The
// interior needs the wavelength (at least a third of the panel's smaller side) over about thirty
// elements. The generator grades from the line
// sizes to the interior size by its own gradient rule.
//
// Both sizes are absolute, so the net at the lines is the same at every density; the density
// keeps governing the grading and, where it is finer, the interior. Below the default density
// the generator's grading is steeper and the cells next to a line coarser, which the line size
// makes up for. A net that would exceed the node budget gets larger sizes and says so
// (coarsened): its values at the lines are then not converged.
#include "fe/feinpformat.h"
#include "fe/femodel.h"
#include "fe/kolpnet.h"
#include "fe/lineclip.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/kolpgeometry.h"
#include "model/kolploads.h"
#include "model/kolprecords.h"
#include "Meba76qt/clt/cltsection.h"
#include "platform/os/numlocale.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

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

// Nodes the generator's net takes about (an equilateral triangle net of size h has 2 / (sqrt(3) h^2)
// nodes per area): the interior at its size and, along each refined line, the graded band from
// the line size up to the interior size at the generator's gradient g per unit length.
double estimatedNodes(double area, double lineLength, double h, double interior, double gradient)
{
    const double perArea = 2.0 / std::sqrt(3.0);
    const double band = lineLength * std::max(0.0, 1.0 / h - 1.0 / interior) / gradient;
    return perArea * (area / (interior * interior) + band);
}

bool refineAlongLines = true;

}  // namespace

bool netRefinementAlongLines()
{
    return refineAlongLines;
}

void setNetRefinementAlongLines(bool on)
{
    refineAlongLines = on;
}

FeNetRefinement FeModel::netRefinement(MEBA95_DATA &d, double density) const
{
    using R = FeNetRefinement;
    FeNetRefinement r;
    if (!refineAlongLines)
        return r;
    KOLP_AUFBAU L{};
    if (const KOLP_AUFBAU *active = d.wall.aufbau())
        L = *active;
    const double e = std::max(cltMembraneModulus(&L, 0), cltMembraneModulus(&L, 1));
    const double g = cltPlaneShearModulus(&L);
    const QPolygonF outline = wallOutlinePolygon(d);
    const double panel = smallerSide(outline);
    double span = panel;
    for (int a = 0; a < areas.size(); ++a) {
        const double side = smallerSide(areaPolygon(a));
        if (side > 0.0)
            span = std::min(span, side);
    }
    if (!(e > 0.0) || !(g > 0.0) || !(span > 0.0))
        return r;

    r.layerDepth = std::sqrt(g / e) * span / (2.0 * M_PI);
    r.requiredLineSize = std::max(R::minimalLineSize, r.layerDepth / R::elementsOverLayer);
    // A small opening asks fine lines around itself, not a fine interior everywhere: the
    // interior's span is at least a third of the panel's smaller side.
    const double interiorSpan = std::max(span, panel / 3.0);
    r.requiredInteriorSize = std::max(r.requiredLineSize, interiorSpan / R::elementsOverSpan);

    // The lines: each item's model lines as the writer writes them, and every opening's edges.
    auto addLines = [&](const QList<int> &ids) {
        for (int id : ids)
            if (id >= 0 && id < lines.size() && !lines[id]->suppressed && !r.lines.contains(id))
                r.lines.append(id);
    };
    for (const KOLP_LINELOAD *l : d.lineLoads)
        if (l != nullptr)
            addLines(itemLines(l->feLine, l->cutWithOpenings, QLineF(l->x1, l->y1, l->x2, l->y2)));
    for (const KOLP_LINESUPPORT *s : d.lineSupports)
        if (s != nullptr)
            addLines(itemLines(s->feGroup, s->cutWithOpenings, QLineF(s->x1, s->y1, s->x2, s->y2)));
    for (const KOLP_FUGE *j : d.joints)
        if (j != nullptr)
            addLines(itemLines(j->lineGroup, j->autoClip, QLineF(j->x1, j->y1, j->x2, j->y2)));
    for (const KOLP_BEAM *b : d.beams)
        if (b != nullptr)
            addLines(itemLines(b->feGroup, 0, QLineF()));
    for (const FeArea &area : areas)
        addLines(area.lineIds);

    // Below the default density the generator's cells next to a line grade up faster: the line
    // size shrinks with the density so that the band next to the line stays as fine.
    const double D = generatorDensity(density);
    const double gradient = R::gradientPerLength / D;
    r.lineSize = r.requiredLineSize * std::min(1.0, D / R::standardDensity);
    r.interiorSize = r.requiredInteriorSize;

    double length = 0.0;
    for (int id : r.lines)
        length += lineLength(id);
    const double area = std::fabs(outline.boundingRect().width() * outline.boundingRect().height());
    if (estimatedNodes(area, length, r.lineSize, r.interiorSize, gradient) > R::nodeBudget) {
        // The interior first, then the lines: the smallest sizes that keep the estimate within
        // the budget.
        const double perArea = 2.0 / std::sqrt(3.0);
        const double interiorShare = 0.5 * R::nodeBudget / perArea;
        r.interiorSize = std::max(r.interiorSize, std::sqrt(area / interiorShare));
        const double rest = R::nodeBudget / perArea - area / (r.interiorSize * r.interiorSize);
        const double inverse = 1.0 / r.interiorSize + rest * gradient / std::max(length, 1.0);
        r.lineSize = std::max(r.lineSize, 1.0 / inverse);
        r.coarsened = true;
    }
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
        for (int id : r.lines)
            std::fprintf(file, FEINP_CLUSTER_LINE, id + 1, r.lineSize * lengthFactor);
        std::fprintf(file, FEINP_CLUSTER_END);
    }
    // MAXELE caps the generator's raw sizes, which are sizes times its density.
    std::fprintf(file, FEINP_MAXELE, r.interiorSize * generatorDensity(density) * lengthFactor);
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
    // The default net grades from the line size at the generator's gradient over the density 2.
    double distance = HUGE_VAL;
    for (int id : r.lines) {
        if (id < 0 || id >= model.lines.size())
            continue;
        const QLineF l(model.points.value(model.lines[id]->start), model.points.value(model.lines[id]->end));
        distance = std::min(distance, pointLineDistance(QPointF(n->x, n->y), l));
    }
    const double graded =
        r.requiredLineSize + FeNetRefinement::gradientPerLength / FeNetRefinement::standardDensity * distance;
    at.required = std::min(r.requiredInteriorSize, graded);
    at.converged = at.size <= 1.5 * at.required;
    return at;
}

std::string netSizeNote(const FeNetSizeAt &at)
{
    if (!(at.size > 0.0))
        return std::string();
    char text[200];
    if (at.converged || !(at.required > 0.0))
        std::snprintf(text, sizeof text, ", Elementgr\224\341e %.0f mm", at.size);
    else
        std::snprintf(text, sizeof text,
                      ", Elementgr\224\341e %.0f mm (Netz dort gr\224ber als %.0f mm: Wert nicht konvergiert)",
                      at.size, at.required);
    return text;
}
