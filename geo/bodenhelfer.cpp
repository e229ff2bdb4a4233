// Soil colours and fill patterns, and the depth helpers of a soil profile; see bodenprofil.h.
#include "geo/bodenprofil.h"

#include "mutools/mupvlplot.h"
#include "mutools/ttool.h"
#include "platform/orvowin/px/pxgraf.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// ---- colours and patterns ----------------------------------------------------------------------

struct ColourPoint {
    double x;
    int r, g, b;
};

const ColourPoint COHESIVE_PRINT[] = {{1, 128, 128, 0}, {15, 238, 130, 238}, {25, 165, 62, 42}};
const ColourPoint COHESIVE_SCREEN[] = {{1, 230, 230, 0}, {15, 244, 181, 244}, {25, 213, 120, 80}};
const ColourPoint FRICTION_PRINT[] = {
    {30, 255, 255, 0}, {35, 255, 166, 0}, {40, 210, 210, 210}, {45, 128, 128, 128}};
const ColourPoint FRICTION_SCREEN[] = {
    {30, 255, 255, 170}, {35, 255, 225, 170}, {40, 215, 215, 215}, {45, 140, 140, 140}};

const double COHESIVE_BOUNDS[8] = {3, 6, 9, 12, 15, 18, 21, 24};
const int COHESIVE_PATTERNS[8] = {26, 29, 59, 15, 31, 23, 32, 53};
const double FRICTION_BOUNDS[8] = {30, 31.5, 33, 34.4, 36, 37.5, 39, 41.5};
const int FRICTION_PATTERNS[8] = {2, 3, 4, 5, 6, 7, 8, 25};

int patternAlternation = 0;
int lastPattern = -1;

// The scale variable: true with v the cohesive strength K, false with v = phi.
bool cohesiveScale(double phi, double cohesion, double cu, double *v)
{
    double k = std::max(cohesion, (cu - 60.0) / 7.6);
    if (Round_Decimals(cu, 2) > 0.0 && k <= 1.0)
        k = 1.0;
    if (Round_Decimals(k, 2) > 0.0) {
        *v = k;
        return true;
    }
    *v = phi;
    return false;
}

// Difference v - x rounded to 2 decimals.
double diff(double v, double x)
{
    return Round_Decimals(v - x, 2);
}

int roundHalfAway(double v)
{
    return static_cast<int>(v >= 0 ? std::floor(v + 0.5) : -std::floor(-v + 0.5));
}

void interpolate(const ColourPoint *t, int n, double v, int *r, int *g, int *b)
{
    if (diff(v, t[0].x) <= 0.0) {
        *r = t[0].r, *g = t[0].g, *b = t[0].b;
        return;
    }
    if (diff(v, t[n - 1].x) >= 0.0) {
        *r = t[n - 1].r, *g = t[n - 1].g, *b = t[n - 1].b;
        return;
    }
    for (int i = 0; i + 1 < n; ++i) {
        if (diff(v, t[i].x) >= 0.0 && diff(v, t[i + 1].x) <= 0.0) {
            const double f = (v - t[i].x) / (t[i + 1].x - t[i].x);
            *r = roundHalfAway(t[i].r + f * (t[i + 1].r - t[i].r));
            *g = roundHalfAway(t[i].g + f * (t[i + 1].g - t[i].g));
            *b = roundHalfAway(t[i].b + f * (t[i + 1].b - t[i].b));
            return;
        }
    }
}

}  // namespace

int Boden_Farbe(double phi, double cohesion, double cu, int print)
{
    double v = 0.0;
    const bool cohesive = cohesiveScale(phi, cohesion, cu, &v);
    const ColourPoint *table = cohesive ? (print ? COHESIVE_PRINT : COHESIVE_SCREEN)
                                        : (print ? FRICTION_PRINT : FRICTION_SCREEN);
    int r = 0, g = 0, b = 0;
    interpolate(table, cohesive ? 3 : 4, v, &r, &g, &b);
    return print ? Pack_RGB(r, g, b) : Nearest_RGB_Color(r, g, b);
}

int Boden_Bildschirmfarbe(double phi, double cohesion, double cu)
{
    return Boden_Farbe(phi, cohesion, cu, 0);
}

int Boden_Druckfarbe(double phi, double cohesion, double cu)
{
    return Boden_Farbe(phi, cohesion, cu, 1);
}

int Boden_Fuellmuster(double phi, double cohesion, double cu)
{
    double v = 0.0;
    const bool cohesive = cohesiveScale(phi, cohesion, cu, &v);
    const double *bounds = cohesive ? COHESIVE_BOUNDS : FRICTION_BOUNDS;
    int position = 7;
    if (diff(v, bounds[7]) < 0.0) {
        for (position = 0; position < 7 && diff(bounds[position], v) < 0.0; ++position) {
        }
    }
    if (patternAlternation != 0 && position == lastPattern)
        position = std::min(position + 1, 7);
    lastPattern = position;
    return cohesive ? COHESIVE_PATTERNS[position] : FRICTION_PATTERNS[position];
}

void Set_Boden_Muster_Wechsel(int on)
{
    patternAlternation = on;
}

// ---- depth helpers -----------------------------------------------------------------------------

namespace {

bool hasLayers(const BODEN_PROFIL *p)
{
    return p != nullptr && p->layers != nullptr && p->count > 0;
}

}  // namespace

const BODEN_SCHICHT *Find_Schicht_At_Depth(const BODEN_PROFIL *p, double z1, double z2)
{
    if (!hasLayers(p))
        return nullptr;
    const double z = z1 + z2;
    double bottom = p->topLevel;
    for (int i = 0; i < p->count; ++i) {
        bottom += p->layers[i].thickness;
        if (Round_Decimals(bottom - z, 3) >= 0.0)
            return &p->layers[i];
    }
    return &p->layers[p->count - 1];
}

double Get_Schicht_Oberkante(const BODEN_PROFIL *p, const BODEN_SCHICHT *layer)
{
    if (!hasLayers(p))
        return -100.0;
    double top = p->topLevel;
    for (int i = 0; i < p->count; ++i) {
        if (&p->layers[i] == layer)
            return top;
        top += p->layers[i].thickness;
    }
    return -100.0;
}

double Get_Schicht_Unterkante(const BODEN_PROFIL *p, const BODEN_SCHICHT *layer)
{
    return Get_Schicht_Oberkante(p, layer) + (layer != nullptr ? layer->thickness : 0.0);
}

int Get_Profil_Bodentyp(const BODEN_PROFIL *p)
{
    if (!hasLayers(p))
        return -1;
    const int first = p->layers[0].soilType;
    for (int i = 0; i < p->count; ++i) {
        const int t = p->layers[i].soilType;
        if (t != first && first >= 0 && first <= 2 && t >= 0 && t <= 2)
            return 3;
        if (t < 0 || t > 2)
            return -1;
    }
    return first;
}

double Calc_Schicht_Mittelwert(double length, double z, int n, const double *t, const double *v)
{
    if (n <= 0)
        return 0.0;
    if (length <= 0.0) {
        double bottom = 0.0;
        for (int i = 0; i < n; ++i) {
            bottom += t[i];
            if (bottom >= z)
                return v[i];
        }
        return 0.0;  // a start below the last layer
    }
    const double e = z + length;
    double sum = 0.0, total = 0.0, d = z;
    int i = 0;
    for (; i < n; ++i) {
        sum += t[i];
        total += std::max(t[i] - d, 0.0) * v[i];
        if (!(e > sum))
            break;
        d = std::max(d - t[i], 0.0);
    }
    if (i < n && e < sum)
        total -= (sum - e) * v[i];
    return total / length;
}

double Calc_Mittlere_Wichte(const BODEN_PROFIL *p, double z1, double z2, double zw)
{
    if (!hasLayers(p))
        return 0.0;
    std::vector<double> lengths, weights;
    bool passed = false;
    double d = 0.0;
    for (int i = 0; i < p->count; ++i) {
        const BODEN_SCHICHT &l = p->layers[i];
        if (passed) {
            lengths.push_back(l.thickness);
            weights.push_back(l.gammaBuoyant);
        } else if (Round_Decimals(std::fabs(d - zw), 3) == 0.0) {
            lengths.push_back(l.thickness);
            weights.push_back(l.gammaBuoyant);
            passed = true;
        } else {
            const double b = i == p->count - 1 ? d + 1000.0 : d + l.thickness;
            if (zw < b) {
                lengths.push_back(zw - d);
                weights.push_back(l.gamma);
                lengths.push_back(b - zw);
                weights.push_back(l.gammaBuoyant);
                passed = true;
            } else {
                lengths.push_back(l.thickness);
                weights.push_back(l.gamma);
            }
        }
        d += l.thickness;
    }
    return Calc_Schicht_Mittelwert(std::max(z2 - z1, 0.0), z1, static_cast<int>(lengths.size()),
                                   lengths.data(), weights.data());
}

double Calc_Rechteck_Restflaeche(double N, double mB, double mA, double a, double b, double *aEff,
                                 double *bEff)
{
    if (N > -0.00001 && N < 0.00001) {
        *aEff = *bEff = 0.0;
        return 0.0;
    }
    *aEff = std::max(a - 2.0 * std::fabs(mA / N), 0.0);
    *bEff = std::max(b - 2.0 * std::fabs(mB / N), 0.0);
    return *aEff * *bEff;
}

double Calc_Kreis_Restflaeche(double N, double m1, double m2, double r, double *rEff)
{
    if (N > -0.00001 && N < 0.00001) {
        *rEff = 0.0;
        return 0.0;
    }
    const double e = std::sqrt((m1 / N) * (m1 / N) + (m2 / N) * (m2 / N));
    *rEff = std::max(r - e, 0.0);
    return M_PI * *rEff * *rEff;
}
