// The regions of the panel's checks around singular points; see singularregions.h.
#include "tqvsbnw/calc/singularregions.h"

#include "tqvsbnw/calc/resultsources.h"

#include "fe/kolpnet.h"
#include "model/kolpdata.h"
#include "model/kolprecords.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <utility>

namespace {

// Places on the circle: one every 2.5 degrees.
const int CIRCLE_SAMPLES = 144;
// The force components a region rates (n_xx .. v_y); the displacements stay the node's.
const int FIRST_FORCE = 6, LAST_FORCE = 13;

std::vector<SingularRegion> regions;
std::vector<int> regionOfNode;
std::map<std::pair<int, int>, std::vector<double>> ratedRows;

MEBA95_KOLP &kolp()
{
    return meba95_data.kolp;
}

int nodeIndex(const FeNetNode *n)
{
    if (!n)
        return -1;
    const FeNetNode *at = kolp().nodeAt(n->number - 1);
    if (at == n)
        return n->number - 1;
    for (int i = 0; i < kolp().netNodes.size(); ++i)
        if (&kolp().netNodes.at(i) == n)
            return i;
    return -1;
}

// Weights of (x, y) in the triangle; false when it lies outside (beyond a small tolerance).
bool triangleWeights(const FeNetElement &e, double x, double y, double w[3])
{
    if (!e.nodes[0] || !e.nodes[1] || !e.nodes[2])
        return false;
    const double x1 = e.nodes[0]->x, y1 = e.nodes[0]->y;
    const double x2 = e.nodes[1]->x, y2 = e.nodes[1]->y;
    const double x3 = e.nodes[2]->x, y3 = e.nodes[2]->y;
    const double det = (y2 - y3) * (x1 - x3) + (x3 - x2) * (y1 - y3);
    if (std::fabs(det) < 1e-12)
        return false;
    w[0] = ((y2 - y3) * (x - x3) + (x3 - x2) * (y - y3)) / det;
    w[1] = ((y3 - y1) * (x - x3) + (x1 - x3) * (y - y3)) / det;
    w[2] = 1.0 - w[0] - w[1];
    const double eps = -1e-9;
    return w[0] >= eps && w[1] >= eps && w[2] >= eps;
}

bool findSample(double x, double y, SingularRegion::Sample *s)
{
    for (const FeNetElement &e : kolp().netElements) {
        double w[3];
        if (!triangleWeights(e, x, y, w))
            continue;
        for (int k = 0; k < 3; ++k) {
            s->nodes[k] = nodeIndex(e.nodes[k]);
            s->weights[k] = w[k];
            if (s->nodes[k] < 0)
                return false;
        }
        return true;
    }
    return false;
}

double distance(double x1, double y1, double x2, double y2)
{
    return std::hypot(x1 - x2, y1 - y2);
}

}  // namespace

void prepareSingularRegions()
{
    regions.clear();
    ratedRows.clear();
    const int count = kolp().netNodes.size();
    regionOfNode.assign(size_t(count), -1);
    const double r = singularRatingDistance(meba95_data);
    for (const FeSingularPoint &p : singularPoints(meba95_data)) {
        if (!singularInCalculationMode(meba95_data, p))
            continue;
        SingularRegion region;
        region.centre = p;
        region.radius = r;
        for (int k = 0; k < CIRCLE_SAMPLES; ++k) {
            const double a = 2.0 * M_PI * k / CIRCLE_SAMPLES;
            SingularRegion::Sample s;
            if (findSample(p.x + r * std::cos(a), p.y + r * std::sin(a), &s))
                region.samples.push_back(s);
        }
        regions.push_back(region);
    }
    // Each node goes to the region of the nearest centre within its radius.
    for (int i = 0; i < count; ++i) {
        const FeNetNode &n = kolp().netNodes.at(i);
        double best = 0.0;
        for (size_t k = 0; k < regions.size(); ++k) {
            const double d = distance(n.x, n.y, regions[k].centre.x, regions[k].centre.y);
            if (d < regions[k].radius && (regionOfNode[size_t(i)] < 0 || d < best)) {
                regionOfNode[size_t(i)] = int(k);
                best = d;
            }
        }
        if (regionOfNode[size_t(i)] >= 0)
            regions[size_t(regionOfNode[size_t(i)])].nodes.push_back(i);
    }
}

const std::vector<SingularRegion> &singularRegions()
{
    return regions;
}

int singularRegionOfNode(int point)
{
    return point >= 0 && size_t(point) < regionOfNode.size() ? regionOfNode[size_t(point)] : -1;
}

const double *singularRegionRow(int r, int lc)
{
    static const double none[18] = {};
    if (r < 0 || size_t(r) >= regions.size())
        return none;
    std::vector<double> &rated = ratedRows[{r, lc}];
    if (rated.empty()) {
        rated.assign(18, 0.0);
        for (const SingularRegion::Sample &s : regions[size_t(r)].samples) {
            double value[18] = {};
            for (int k = 0; k < 3; ++k) {
                double row[18];
                areaNodeRow(lc, s.nodes[k], row);
                for (int c = FIRST_FORCE; c <= LAST_FORCE; ++c)
                    value[c] += s.weights[k] * row[c];
            }
            for (int c = FIRST_FORCE; c <= LAST_FORCE; ++c)
                if (std::fabs(value[c]) > std::fabs(rated[size_t(c)]))
                    rated[size_t(c)] = value[c];
        }
    }
    return rated.data();
}

void rateSingularRegionNode(int lc, int point, double *row)
{
    const int r = singularRegionOfNode(point);
    if (r < 0)
        return;
    const double *rated = singularRegionRow(r, lc);
    for (int c = FIRST_FORCE; c <= LAST_FORCE; ++c)
        row[c] = rated[c];
}

bool areaFieldAt(int lc, double x, double y, double row[18])
{
    SingularRegion::Sample s;
    if (!findSample(x, y, &s))
        return false;
    std::memset(row, 0, 18 * sizeof(double));
    for (int k = 0; k < 3; ++k) {
        double node[18];
        areaNodeRow(lc, s.nodes[k], node);
        for (int c = 0; c < 18; ++c)
            row[c] += s.weights[k] * node[c];
    }
    return true;
}

std::string singularRegionNote(const FeSingularPoint &centre, double radius)
{
    char text[400];
    std::snprintf(text, sizeof text,
                  "%s: bewertet im Abstand r = %.0f mm (Dicke des Aufbaus) vom %s: die Knoten n\204her "
                  "als r mit den betragsgr\224\341ten Schnittgr\224\341en auf dem Kreis r, nicht mit "
                  "ihren eigenen Werten",
                  singularPointText(meba95_data, centre).c_str(), radius,
                  centre.kind == FeSingularPoint::PointSupport  ? "Mittelpunkt"
                  : centre.kind == FeSingularPoint::SupportEnd ? "Endpunkt"
                                                               : "Eckpunkt");
    return text;
}

std::string singularRegionPlace(int point)
{
    const int r = singularRegionOfNode(point);
    if (r < 0)
        return std::string();
    const SingularRegion &region = regions[size_t(r)];
    char text[400];
    std::snprintf(text, sizeof text, " (Bereich um %s: bewertet im Abstand r = %.0f mm)",
                  singularPointText(meba95_data, region.centre).c_str(), region.radius);
    return text;
}

std::vector<std::string> singularRegionNotes()
{
    std::vector<std::string> notes;
    const double radius = singularRatingDistance(meba95_data);
    for (const FeSingularPoint &p : singularPoints(meba95_data))
        if (singularInCalculationMode(meba95_data, p))
            notes.push_back(singularRegionNote(p, radius));
    return notes;
}
