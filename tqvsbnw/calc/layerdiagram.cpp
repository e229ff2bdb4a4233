// The layer stress diagram of the plate checks: bending stress, shear stress and utilisation of
// one direction through the thickness of the layup as a row of three depth diagrams, and at the
// detail level "maximal" the table of the values at both faces and the middle of every layer. See
// panelcheck.h.
#include "tqvsbnw/calc/panelcheck.h"

#include "Meba76qt/clt/cltsection.h"
#include "geo/depthdiagram.h"
#include "geo/erddruck.h"
#include "model/kolpdata.h"
#include "mutools/mupvlwrt.h"
#include "mutools/mutra.h"
#include "platform/orvogrft/pvllayout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The range of the diagrams' height, cm (that of the print settings' field).
const double SMALLEST_HEIGHT = 3.0;
const double LARGEST_HEIGHT = 99.99;
// Layout flags of the print list before a depth diagram.
const int DIAGRAM_LAYOUT_FLAGS = 0x280;

const int BOTTOM = 0, MIDDLE = 1, TOP = 2;

// The three values of a layer that a curve plots.
using LayerValues = const double *(*)(const KOLP_LAYER_CHECK &);
const double *sigmaOf(const KOLP_LAYER_CHECK &c)
{
    return c.sigma;
}
const double *tauOf(const KOLP_LAYER_CHECK &c)
{
    return c.tau;
}
const double *etaOf(const KOLP_LAYER_CHECK &c)
{
    return c.eta;
}

// One curve: two sections per layer (bottom to middle, middle to top), the last layer first.
void fillCurve(DEPTH_DIAGRAM *d, const KOLP_DIRECTION_VALUES &record, int n, LayerValues values,
               const char *symbol, const char *subscript)
{
    d->kind = 0;
    d->showExtra = 0;
    d->colourMode = 1;
    d->rightDecimals = 3;
    std::snprintf(d->rightSymbol, sizeof d->rightSymbol, "%s", symbol);
    std::snprintf(d->rightSubscript, sizeof d->rightSubscript, "%s", subscript);
    d->rightCount = 2 * n;
    d->rightSections = static_cast<DEPTH_SECTION *>(
        Safe_Realloc(nullptr, sizeof(DEPTH_SECTION) * static_cast<size_t>(2 * n), 1));
    initDepthSections(2 * n, d->rightSections);
    DEPTH_SECTION *s = d->rightSections;
    for (int i = n - 1; i >= 0; --i) {
        const KOLP_LAYER_CHECK &c = record.layerChecks[i];
        const double *v = values(c);
        for (int half = 0; half < 2; ++half, ++s) {
            s->number = i + 1;  // the layer: its label is its own largest value
            s->zTop = c.zPoint[BOTTOM + half];
            s->zBottom = c.zPoint[MIDDLE + half];
            s->ehTop = v[BOTTOM + half];
            s->ehBottom = v[MIDDLE + half];
        }
    }
}

// The table of the full detail: per layer, first to last, a row at each of its faces and one at
// its middle, each with the layer's number, so that at a joint both layers' values stand (a
// stress jumps there: a cross layer carries no bending stress of the direction). A layer without
// thickness (charred away) has no rows.
void writeTable(FILE *file, const KOLP_AUFBAU *layup, const KOLP_DIRECTION_VALUES &record, int n,
                bool x)
{
    int layers = 0;
    for (int i = 0; i < n; ++i)
        layers += record.layerChecks[i].zPoint[TOP] > record.layerChecks[i].zPoint[BOTTOM];
    if (layers == 0)
        return;
    const int rows = 3 * layers;
    double *data = static_cast<double *>(
        Safe_Realloc(nullptr, sizeof(double) * static_cast<size_t>(7 * rows), 1));
    double *number = data, *z = data + rows, *es = data + 2 * rows, *sigma = data + 3 * rows,
           *fm = data + 4 * rows, *tau = data + 5 * rows, *fv = data + 6 * rows;
    // E.S of the layers that carry in the record's direction (orientation code of the record).
    auto esAt = [&](const KOLP_SCHICHT &s, int at) {
        const double xSet[3] = {s.S_x_unten, s.S_x_mitte, s.S_x_oben};
        const double ySet[3] = {s.S_y_unten, s.S_y_mitte, s.S_y_oben};
        return record.direction == 0 ? xSet[at] : ySet[at];
    };
    int row = 0;
    auto put = [&](int layer, int at) {
        const KOLP_LAYER_CHECK &c = record.layerChecks[layer];
        number[row] = layer + 1;
        z[row] = c.zPoint[at];
        es[row] = esAt(layup->schicht[layer], at);
        sigma[row] = c.sigma[at];
        fm[row] = c.fmd;
        tau[row] = c.tau[at];
        fv[row] = c.fvd;
        ++row;
    };
    for (int i = 0; i < n; ++i) {
        if (!(record.layerChecks[i].zPoint[TOP] > record.layerChecks[i].zPoint[BOTTOM]))
            continue;
        put(i, TOP);
        put(i, MIDDLE);
        put(i, BOTTOM);
    }

    PvlTabellenSpalte *columns = nullptr;
    Alloc_Pvl_Columns(10, &columns);
    struct Heading {
        const char *title, *unit;
        int width, decimals;
        const double *values;
    };
    const Heading headings[7] = {
        {"Lage", "", 5, 0, number},
        {"z", "mm", 8, 1, z},
        // E (MN/m2) times the static moment per metre of width (m3/m).
        {x ? "ES\316\\x\316r" : "ES\316\\y\316r", "MNm/m", 14, 3, es},
        {x ? "\314\316\\mx,d\316r" : "\314\316\\my,d\316r", "N/mm\316/2", 9, 3, sigma},
        {x ? "f\316\\mx,d\316r" : "f\316\\my,d\316r", "N/mm\316/2", 9, 2, fm},
        {x ? "\326\316\\vx,d\316r" : "\326\316\\vy,d\316r", "N/mm\316/2", 9, 3, tau},
        {x ? "f\316\\vx,d\316r" : "f\316\\vy,d\316r", "N/mm\316/2", 9, 2, fv},
    };
    for (int i = 0; i < 7; ++i) {
        PvlTabellenSpalte &c = columns[i];
        std::snprintf(c.heading, sizeof c.heading, "%s", headings[i].title);
        std::snprintf(c.unit, sizeof c.unit, "%s", headings[i].unit);
        c.width = headings[i].width;
        c.decimals = headings[i].decimals;
        c.data = headings[i].values;
    }
    // The title above the table (a caption: the table's column lines do not run through it).
    // B of the direction record: E (kN/m2) times I (m4) of the strip of 1 m width, kNm2/m.
    char title[160];
    std::snprintf(title, sizeof title,
                  x ? "Festigkeiten und statische Werte: Biegesteifigkeit B\316\\x\316r = %.3lf "
                      "kNm\375/m"
                    : "Festigkeiten und statische Werte: Biegesteifigkeit B\316\\y\316r = %.3lf "
                      "kNm\375/m",
                  record.bendingStiffness);
    const int captionCounts[3] = {0, 0, 1};
    const char *const captions[1] = {title};
    PvlTabelle(file, 7, rows, columns, nullptr, nullptr, 0, 0, captionCounts, captions, 0, nullptr);
    Safe_Free(&columns);
    Safe_Free(&data);
}

}  // namespace

double layerDiagramHeight()
{
    const double h = meba95_data.druckEinData.detailPointPlotHeight;
    return std::isfinite(h) && h >= SMALLEST_HEIGHT ? std::min(h, LARGEST_HEIGHT) : SMALLEST_HEIGHT;
}

void fillLayerStressCurves(const KOLP_DIRECTION_VALUES *record, int n, int direction,
                           DEPTH_DIAGRAM *diagrams)
{
    const bool x = direction == 1;
    fillCurve(&diagrams[0], *record, n, sigmaOf, "\314", x ? "mx,d" : "my,d");
    fillCurve(&diagrams[1], *record, n, tauOf, "\326", x ? "x,d" : "y,d");
    fillCurve(&diagrams[2], *record, n, etaOf, "U", "Total");
}

void drawLayerStressDiagram(FILE *file, const KOLP_AUFBAU *layup,
                            const KOLP_DIRECTION_VALUES *record, int direction, int fullDetail)
{
    PVL_setFlags(file, DIAGRAM_LAYOUT_FLAGS);
    const bool x = direction == 1;
    const int n = layup != nullptr ? std::min(record->layerCount, layup->anz_schichten) : 0;

    DEPTH_DIAGRAM_STYLE style;
    initDepthDiagramStyle(&style);
    style.height = layerDiagramHeight();
    style.width = 15.0;
    style.axisGap = 2.0;
    style.rowsFirst = 1;
    style.equaliseWidths = 1;
    std::strcpy(style.depthUnit, "mm");
    style.depthDecimals = 0;
    style.direction = 2;
    style.clearLabels = 1;
    style.layerLabels = 1;
    double low = 1e30, high = -1e30;
    for (int i = 0; i < n; ++i) {
        const KOLP_LAYER_CHECK &c = record->layerChecks[i];
        low = std::min({low, c.zPoint[BOTTOM], c.zPoint[TOP]});
        high = std::max({high, c.zPoint[BOTTOM], c.zPoint[TOP]});
    }
    if (n > 0) {
        style.depthTop = low;
        style.depthBottom = high;
    }

    auto *diagrams =
        static_cast<DEPTH_DIAGRAM *>(Safe_Realloc(nullptr, sizeof(DEPTH_DIAGRAM) * 3, 1));
    for (int i = 0; i < 3; ++i)
        initDepthDiagram(&diagrams[i], 0, 0);
    fillLayerStressCurves(record, n, direction, diagrams);

    ERDDRUCK axis;
    Init_Erddruck(&axis, 0, 0, 1, nullptr);
    axis.layers[0].thickness = layup != nullptr ? layup->d_gesamt : 0.0;

    if (depthDiagram(file, style, &axis, 3, diagrams) >= 1) {
        style.rowsFirst = 0;
        style.minSideWidth = 1.0;
        depthDiagram(file, style, &axis, 3, diagrams);
    }
    Pvl_Skip_Lines(file, -1.0);
    for (int i = 0; i < 3; ++i)
        freeDepthDiagram(&diagrams[i]);
    Safe_Free(&diagrams);
    Free_Erddruck(&axis);

    if (fullDetail && n > 0)
        writeTable(file, layup, *record, n, x);
}
