// The regions of the panel's checks around singular points; see singularregions.h.
#include "tqvsbnw/calc/singularregions.h"

// Before the Qt headers: the engine records have members named like a Qt keyword.
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/extreval.h"
#include "orvoextr/extrem/extrkern.h"
#include "orvoextr/extrem/nwengine.h"
#include "orvoextr/extrem/nwpktsys.h"

#include "tqvsbnw/calc/resultsources.h"
#include "tqvsbnw/designrun.h"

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

const int COMPONENTS = 18;

std::vector<SingularRegion> regions;
std::vector<int> regionOfNode;
std::map<std::pair<int, int>, std::vector<double>> ratedRows;
// The load cases' field at the samples of a region: (region, load case) -> samples x 18.
std::map<std::pair<int, int>, std::vector<double>> sampleRows;
// A combination's rated rows in a region: (extremization or collective, region) -> per
// component and side (extremization) or once (collective) a row of 18, empty when the
// combination has no load case in the run; with the check and the combination's number and ID
// they were made for (a group's generated collectives may be made anew for another check).
struct CombinationRows {
    bool made = false;
    const void *check = nullptr;
    int number = 0, id = 0;
    std::vector<double> rows;
};
std::map<std::pair<const void *, int>, CombinationRows> combinationRows;

// The slot of the combination's rows in region r; fresh when they must be made (the slot is then
// cleared and marked for the combination).
CombinationRows *cachedRows(const void *object, const KVTExportHead &head, int r, bool *fresh)
{
    CombinationRows &c = combinationRows[{object, r}];
    const void *check = Get_Calculating_Nachweis();
    *fresh = !(c.made && c.check == check && c.number == head.number && c.id == head.ID);
    if (*fresh) {
        c.made = true;
        c.check = check;
        c.number = head.number;
        c.id = head.ID;
        c.rows.clear();
    }
    return &c;
}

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

// The engine's load-case source over the samples of a region (user: the region's index): the
// field of the load case at every sample, interpolated from the nodes' own values.
int sampleLoadCase(Lastfall *loadCase, void *user, Result_Values *out)
{
    const int r = *static_cast<const int *>(user);
    // The run's load case of the number, as the kind's own rows are found (the check's actions
    // are read back from the run's input, so the record is another than the run's).
    int lc = loadCaseIndex(loadCase);
    for (int i = 0; lc < 0 && loadCase && loadCaseAt(i); ++i)
        if (loadCaseNumberAt(i) == loadCase->head.number)
            lc = i;
    if (lc < 0 || r < 0 || size_t(r) >= regions.size())
        return 0;
    const std::vector<SingularRegion::Sample> &samples = regions[size_t(r)].samples;
    std::vector<double> &rows = sampleRows[{r, lc}];
    if (rows.empty()) {
        rows.assign(samples.size() * COMPONENTS, 0.0);
        for (size_t s = 0; s < samples.size(); ++s)
            for (int k = 0; k < 3; ++k) {
                double node[COMPONENTS];
                areaNodeRow(lc, samples[s].nodes[k], node);
                for (int c = 0; c < COMPONENTS; ++c)
                    rows[s * COMPONENTS + size_t(c)] += samples[s].weights[k] * node[c];
            }
    }
    out->values = rows.data();
    out->rows = int(samples.size());
    out->components = COMPONENTS;
    out->stride = COMPONENTS;
    return 1;
}

// The region of a net node of the running block that has samples, else -1.
int ratedRegionOf(int point)
{
    const int r = singularRegionOfNode(point + Get_Point_Block_Start());
    return r >= 0 && !regions[size_t(r)].samples.empty() ? r : -1;
}

// The extremization's rows in region r: for each force component and side the row of the
// combination and sample where the component is largest (side 1) or smallest (side 0).
const std::vector<double> &envelopeRows(Extremierung *e, int r)
{
    bool fresh = false;
    std::vector<double> &rows = cachedRows(e, e->head, r, &fresh)->rows;
    if (!fresh)
        return rows;
    const int count = int(regions[size_t(r)].samples.size());
    // Per sample a min and a max area of one group of 18 per component.
    const int stride = 2 * COMPONENTS * COMPONENTS;
    std::vector<double> envelope(size_t(count) * size_t(stride), 0.0);
    Result_MinMax result{envelope.data(), count, COMPONENTS, stride, 0, COMPONENTS * COMPONENTS, 0};
    int user = r, ok = 0, hasData = 0;
    LastkollektivGruppe *group = (e->head.type & EXTR_GRUPPE) ? Get_Extremierung_LastkollektivGruppe(e) : nullptr;
    if (group) {
        Eval_Gruppe_Context K{};
        K.lastfallSource = sampleLoadCase;
        K.user = &user;
        K.rows = count;
        K.components = COMPONENTS;
        K.result = result;
        ok = Eval_LastkollektivGruppe(group, &K);
        hasData = K.hasData;
    } else if (!(e->head.type & EXTR_GRUPPE)) {
        Eval_MinMax_Context E{};
        E.lastfallSource = sampleLoadCase;
        E.user = &user;
        E.result = result;
        ok = Eval_Extremierung(e, &E);
        hasData = E.hasData;
    }
    if (!ok || !hasData)
        return rows;
    rows.assign(size_t(2 * COMPONENTS * COMPONENTS), 0.0);
    for (int c = FIRST_FORCE; c <= LAST_FORCE; ++c)
        for (int side = 0; side < 2; ++side) {
            const double *best = nullptr;
            for (int s = 0; s < count; ++s) {
                const double *g = (side ? Get_MinMax_Row_Max(&result, s) : Get_MinMax_Row_Min(&result, s)) +
                                  size_t(c) * COMPONENTS;
                if (!best || (side ? g[c] > best[c] : g[c] < best[c]))
                    best = g;
            }
            std::memcpy(&rows[size_t(2 * c + side) * COMPONENTS], best, sizeof(double) * COMPONENTS);
        }
    return rows;
}

// The collective's row in region r: each force component's value of largest magnitude over the
// samples.
const std::vector<double> &collectiveRow(Lastkollektiv *k, int r)
{
    bool fresh = false;
    std::vector<double> &rated = cachedRows(k, k->head, r, &fresh)->rows;
    if (!fresh)
        return rated;
    const int count = int(regions[size_t(r)].samples.size());
    std::vector<double> values(size_t(count) * COMPONENTS, 0.0);
    int user = r;
    Eval_Single_Context S{};
    S.lastfallSource = sampleLoadCase;
    S.user = &user;
    S.result = Result_Values{values.data(), count, COMPONENTS, COMPONENTS};
    if (!Eval_Lastkollektiv(k, &S) || !S.hasData)
        return rated;
    rated.assign(COMPONENTS, 0.0);
    for (int s = 0; s < count; ++s)
        for (int c = FIRST_FORCE; c <= LAST_FORCE; ++c) {
            const double v = values[size_t(s) * COMPONENTS + size_t(c)];
            if (std::fabs(v) > std::fabs(rated[size_t(c)]))
                rated[size_t(c)] = v;
        }
    return rated;
}

}  // namespace

void prepareSingularRegions()
{
    regions.clear();
    ratedRows.clear();
    sampleRows.clear();
    combinationRows.clear();
    const int count = kolp().netNodes.size();
    regionOfNode.assign(size_t(count), -1);
    const double r = singularRatingDistance(meba95_data);
    std::vector<FeSingularPoint> places;
    for (const FeSingularPoint &p : singularPoints(meba95_data))
        if (singularInCalculationMode(meba95_data, p))
            places.push_back(p);
    // Places whose circles overlap (centres closer than 2 r) form one region.
    std::vector<size_t> group(places.size());
    for (size_t i = 0; i < places.size(); ++i)
        group[i] = i;
    auto root = [&](size_t i) {
        while (group[i] != i)
            i = group[i] = group[group[i]];
        return i;
    };
    for (size_t i = 0; i < places.size(); ++i)
        for (size_t j = i + 1; j < places.size(); ++j)
            if (distance(places[i].x, places[i].y, places[j].x, places[j].y) < 2.0 * r)
                group[root(j)] = root(i);
    for (size_t i = 0; i < places.size(); ++i) {
        if (root(i) != i)
            continue;
        SingularRegion region;
        region.centre = places[i];
        region.radius = r;
        for (size_t j = i; j < places.size(); ++j)
            if (root(j) == i)
                region.centres.push_back(places[j]);
        // The samples of each circle outside the region's other circles.
        for (const FeSingularPoint &p : region.centres)
            for (int k = 0; k < CIRCLE_SAMPLES; ++k) {
                const double a = 2.0 * M_PI * k / CIRCLE_SAMPLES;
                const double x = p.x + r * std::cos(a), y = p.y + r * std::sin(a);
                bool covered = false;
                for (const FeSingularPoint &o : region.centres)
                    covered = covered || (&o != &p && distance(x, y, o.x, o.y) < r * (1.0 - 1e-9));
                SingularRegion::Sample s;
                if (!covered && findSample(x, y, &s))
                    region.samples.push_back(s);
            }
        regions.push_back(region);
    }
    // Each node goes to the region of the nearest place within its radius.
    for (int i = 0; i < count; ++i) {
        const FeNetNode &n = kolp().netNodes.at(i);
        double best = 0.0;
        for (size_t k = 0; k < regions.size(); ++k)
            for (const FeSingularPoint &p : regions[k].centres) {
                const double d = distance(n.x, n.y, p.x, p.y);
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

void rateSingularRegionEnvelope(int point, int component, int side, void *extremization, double *row)
{
    const int r = ratedRegionOf(point);
    if (r < 0 || !extremization || !row || component < FIRST_FORCE || component > LAST_FORCE)
        return;
    const std::vector<double> &rows = envelopeRows(static_cast<Extremierung *>(extremization), r);
    if (rows.empty())
        return;
    const double *rated = &rows[size_t(2 * component + (side ? 1 : 0)) * COMPONENTS];
    for (int c = FIRST_FORCE; c <= LAST_FORCE; ++c)
        row[c] = rated[c];
}

void rateSingularRegionCollective(int point, void *collective, double *row)
{
    const int r = ratedRegionOf(point);
    if (r < 0 || !collective || !row)
        return;
    const std::vector<double> &rated = collectiveRow(static_cast<Lastkollektiv *>(collective), r);
    if (rated.empty())
        return;
    for (int c = FIRST_FORCE; c <= LAST_FORCE; ++c)
        row[c] = rated[size_t(c)];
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
                  centre.kind == FeSingularPoint::SupportEnd || centre.kind == FeSingularPoint::BeamEnd ? "Endpunkt"
                  : centre.kind == FeSingularPoint::OpeningCorner || centre.kind == FeSingularPoint::OutlineCorner
                      ? "Eckpunkt"
                      : "Mittelpunkt");
    return text;
}

std::string singularRegionPlace(int point)
{
    const int r = singularRegionOfNode(point);
    if (r < 0)
        return std::string();
    const SingularRegion &region = regions[size_t(r)];
    std::string places;
    for (size_t k = 0; k < region.centres.size(); ++k)
        places += (k == 0 ? "" : k + 1 == region.centres.size() ? " und " : ", ") +
                  singularPointText(meba95_data, region.centres[k]);
    char radius[80];
    std::snprintf(radius, sizeof radius, ": bewertet im Abstand r = %.0f mm)", region.radius);
    return " (Bereich um " + places + radius;
}

std::vector<std::string> singularRegionNotes(int joint)
{
    std::vector<std::string> notes;
    const double radius = singularRatingDistance(meba95_data);
    for (const FeSingularPoint &p : singularPoints(meba95_data))
        if (singularInCalculationMode(meba95_data, p) &&
            (joint < 0 || (p.kind == FeSingularPoint::BeamCrossing && p.joint == joint)))
            notes.push_back(singularRegionNote(p, radius));
    return notes;
}
