// The row layout of the depth diagram: extents, horizontal and depth scale, the graphic block
// with headers, sides and axes, the depth labels of the soil record, and the earth-pressure rows
// printed row by row; see depthdiagram.h.
#include "geo/depthdiagram.h"
#include "geo/depthdiagramprivate.h"
#include "geo/erddruck.h"

#include "mutools/mupvldraw.h"
#include "mutools/mupvlplot.h"
#include "mutools/mupvlwrt.h"
#include "mutools/mutra.h"
#include "mutools/ttool.h"
#include "platform/orvogrft/pvllayout.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

// Row results, kept between calls.
int breakIndex = -1;
int rows = 1;
double valueScale = -1.0;
// Changes only when a row is drawn, whereas rows and valueScale are also set by a call that only
// lays out.
double rowWidth = 0.0;
int minimumMark = 0;
const char MINIMUM_TEXT[] = "M";

const double NO_LOWER = 1.0e100;

// The work arrays of one call, one entry per diagram.
struct Extents {
    double *leftFactor, *rightFactor, *leftMin, *leftMax, *rightMin, *rightMax;
    // One allocation is cut into six runs of n doubles; with n = 3, leftMin starts at element 6. n
    // must be at least 1, which depthDiagram checks beforehand. The entries are filled by
    // depthDiagram before they are read.
    explicit Extents(int n)
    {
        double *block = static_cast<double *>(
            Safe_Realloc(nullptr, sizeof(double) * 6 * static_cast<size_t>(n), 1));
        leftFactor = block;
        rightFactor = block + n;
        leftMin = block + 2 * n;
        leftMax = block + 3 * n;
        rightMin = block + 4 * n;
        rightMax = block + 5 * n;
    }
    // leftFactor points at the start of the block, so freeing it releases all six arrays, on every
    // return path of depthDiagram.
    ~Extents() { Safe_Free(&leftFactor); }
    // A copy would free the same block a second time.
    Extents(const Extents &) = delete;
    Extents &operator=(const Extents &) = delete;
};

bool hasSections(int count, const DEPTH_SECTION *sections)
{
    return count > 0 && sections != nullptr;
}

// Calls f with every value a side shows: its plotted pair (a missing value counts as 0) and,
// with the extra pair, evTop/evBottom as they are.
template <class F>
void forEachValue(const DEPTH_DIAGRAM &d, int count, const DEPTH_SECTION *sections, F f)
{
    if (!hasSections(count, sections))
        return;
    const int extra = depthDiagramShowsExtra(d.kind, d.showExtra);
    for (int i = 0; i < count; ++i) {
        double top, bottom;
        depthDiagramValues(&sections[i], d.kind, &top, &bottom);
        // A missing value is usually a huge number such as -1.0e100; passed on as it is, it would
        // blow up the extents and push the scale towards zero.
        f(top == d.missingValue ? 0.0 : top);
        f(bottom == d.missingValue ? 0.0 : bottom);
        if (extra) {
            f(sections[i].evTop);
            f(sections[i].evBottom);
        }
    }
}

// Unscaled extent of a side: 0 and 0 without sections.
void sideRange(const DEPTH_DIAGRAM &d, int count, const DEPTH_SECTION *sections, double *low,
               double *high)
{
    // Returning here keeps the start values of plus and minus 1.0e100 from reaching the caller as
    // an extent.
    if (!hasSections(count, sections)) {
        *low = *high = 0.0;
        return;
    }
    *low = NO_LOWER;
    *high = -NO_LOWER;
    // The axis is not included by itself: values from 5 to 20 give 5 and 20, unlike the scaled
    // extents in depthDiagram, which start at 0.
    forEachValue(d, count, sections, [&](double v) {
        *low = std::min(*low, v);
        *high = std::max(*high, v);
    });
}

// Width estimate of a subscript in average characters (one unit less per markup byte).
double subscriptWidth(const char *text)
{
    double width = 0.0;
    for (const unsigned char *c = reinterpret_cast<const unsigned char *>(text); *c; ++c) {
        switch (*c) {
        case ' ': case ',': case '/': case ':': case ';': case 'I': width += 0.5; break;
        case '+': width += 1.0555555555555556; break;
        case '-': width += 0.6111111111111112; break;
        case '1': width += 0.888888888888889; break;
        case 'A': case 'B': case 'E': case 'K': case 'P': case 'S': case 'V': case 'X': case 'Y':
            width += 1.2222222222222223;
            break;
        case 'C': case 'D': case 'R': case 'U': case 'w': width += 1.3333333333333333; break;
        case 'F': case 'Z': width += 1.1111111111111112; break;
        case 'G': width += 1.4166666666666665; break;
        case 'H': width += 1.3611111111111112; break;
        case 'J': width += 0.9166666666666666; break;
        case 'M': width += 1.5555555555555554; break;
        case 'N': width += 1.2777777777777777; break;
        case 'O': case 'Q': width += 1.4444444444444444; break;
        case 'T': width += 1.3888888888888888; break;
        case 'W': width += 1.7222222222222223; break;
        case 'c': case 'k': case 's': case 'v': case 'x': case 'y': case 'z':
            width += 0.9444444444444444;
            break;
        case 'f': case 't': width += 0.5277777777777778; break;
        case 'i': case 'j': case 'l': width += 0.41666666666666663; break;
        case 'm': width += 1.5277777777777777; break;
        case 'r': width += 0.6388888888888888; break;
        default: width += 1.0; break;
        }
    }
    // Every byte, markup included, has added its width above, so one unit is taken off for each
    // byte that MT_String_Length does not count. Without markup, "Hh" gives 1.3611 + 1.0 = 2.3611.
    return width - static_cast<double>(std::strlen(text) - MT_String_Length(text));
}

// A symbol or subscript of a diagram, read within its 21 bytes.
template <size_t N>
std::string bounded(const char (&text)[N])
{
    // Looks at no more than N - 1 bytes, so a field filled without a terminator gives 20
    // characters.
    return std::string(text, strnlen(text, N - 1));
}

// The format must take exactly one int. Used here only between Open_Pvl_Grafic_XY and the line
// that closes the block.
void code(const char *format, int value)
{
    std::fprintf(Grafic_File, format, value);
}

void penBlack()
{
    Grafic_Pen_RGB(0, 0, 0);
}

// A depth label: the level triangle at the depth label column with the text, and its line to
// the axis.
void depthLabel(double depth, double gv, const char *format, const DEPTH_DIAGRAM_STYLE &s)
{
    // The format takes a double and then a string; depth 3.5 with origin 0, two decimals and unit
    // "m" gives "3.50 m". Only the text is shifted by depthOrigin, the mark stays at the true
    // depth.
    char text[51];
    std::snprintf(text, sizeof text, format, depth - s.depthOrigin, s.depthUnit);
    Grafic_Level_Triangle(-gv, depth, text, 0, 0.6);
    Grafic_Line(-gv, depth, 0.0, depth);
}

bool inWindow(double z, const DEPTH_DIAGRAM_STYLE &s)
{
    // Rounding to five decimals lets a depth summed from layer thicknesses count as inside when it
    // misses an end by a tiny error: 100.000001 still lies in a window ending at 100.
    return Round_Decimals(z - s.depthTop, 5) >= 0.0 && Round_Decimals(s.depthBottom - z, 5) >= 0.0;
}

// Reads soil without a check, so the caller must pass a record.
void depthLabels(const ERDDRUCK *soil, const DEPTH_DIAGRAM &first, double gv,
                 const DEPTH_DIAGRAM_STYLE &s)
{
    penBlack();
    code(" 4 %d\n", 1);
    char format[32];
    // The unit is read within its 20 bytes, also when the caller left it unterminated.
    std::snprintf(format, sizeof format, "%%.%df %%.%ds", std::max(0, std::min(s.depthDecimals, 15)),
                  static_cast<int>(sizeof s.depthUnit) - 1);
    depthLabel(s.depthTop, gv, format, s);
    if (Round_Decimals(soil->topLevel - s.depthTop, 5) >= 0.0)
        depthLabel(soil->topLevel, gv, format, s);
    // The sum runs over every layer, also those outside the window, because each boundary depends
    // on all layers above it. A topLevel of 0 with thicknesses 2 and 3 gives boundaries at 2 and
    // 5.
    double z = soil->topLevel;
    for (int i = 0; soil->layers != nullptr && i < soil->layerCount; ++i) {
        z += soil->layers[i].thickness;
        if (inWindow(z, s))
            depthLabel(z, gv, format, s);
    }
    depthLabel(s.depthBottom, gv, format, s);
    // The water level is marked only when the first diagram has kind 1, 2 or 4, and it stands
    // halfway across the gap on the other side of the axis from the depth labels.
    if ((first.kind == 1 || first.kind == 2 || first.kind == 4) && inWindow(soil->waterLevel, s)) {
        char text[51];
        std::snprintf(text, sizeof text, format, soil->waterLevel - s.depthOrigin, s.depthUnit);
        Grafic_Level_Triangle_Bars(gv * 0.5, soil->waterLevel, text, 0.6);
    }
}

}  // namespace

namespace depthrow {

void markMinimum()
{
    minimumMark = 1;
}

const char *minimumText()
{
    return MINIMUM_TEXT;
}

void decimalsFormat(char *format, int size, int decimals)
{
    // The clamp keeps the format valid: -1 gives "%.0f" and 20 gives "%.15f".
    std::snprintf(format, static_cast<size_t>(size), "%%.%df", std::max(0, std::min(decimals, 15)));
}

}  // namespace depthrow

double getDepthDiagramScale(void)
{
    return valueScale;
}

double getDepthDiagramWidth(void)
{
    return rowWidth;
}

int getDepthDiagramRows(void)
{
    return rows;
}

int getDepthDiagramBreakIndex(void)
{
    return breakIndex;
}

void presetDepthDiagramBreakIndex(int index)
{
    breakIndex = index;
}

// Works in stages: factors, scaled extents with the break test, horizontal scale, then the
// drawing. The row results are set before the drawing starts, so a layout-only call delivers them
// too. The style is a copy, so gaps and text height shrunk here do not reach the caller, but they
// do reach drawDepthDiagramSide.
int depthDiagram(FILE *file, DEPTH_DIAGRAM_STYLE s, const ERDDRUCK *soil, int n,
                 const DEPTH_DIAGRAM *diagrams)
{
    // Leaves the row results of the previous call in place.
    if (n <= 0 || diagrams == nullptr)
        return 0;
    // Set again through markMinimum while the sides are drawn and read after the last one, so it
    // must be cleared for each row.
    minimumMark = 0;
    // The preset -100 survives so that the caller can tell "no break found" from -1, "not even the
    // first diagram fits".
    if (breakIndex != -100)
        breakIndex = -1;
    Extents e(n);

    // Factors: with equalised widths every diagram is scaled to the mean width of all.
    if (s.equaliseWidths) {
        // leftMax serves as scratch space for the unscaled widths here and is reset before the
        // extents are collected. Left values 0 to 10 with right values 0 to 30 give 40.
        double sum = 0.0;
        for (int k = 0; k < n; ++k) {
            const DEPTH_DIAGRAM &d = diagrams[k];
            double lmin, lmax, rmin, rmax;
            sideRange(d, d.leftCount, d.leftSections, &lmin, &lmax);
            sideRange(d, d.rightCount, d.rightSections, &rmin, &rmax);
            e.leftMax[k] = d.active ? std::max(std::fabs(lmax), std::fabs(rmin)) +
                                          std::max(std::fabs(lmin), std::fabs(rmax))
                                    : 0.0;
            sum += e.leftMax[k];
        }
        for (int k = 0; k < n; ++k) {
            const double width = e.leftMax[k];
            // Two diagrams of widths 40 and 20 have the mean 30 and get the factors 0.75 and 1.5.
            // These replace the diagrams' own factors; a width of 0 takes 1.0 to avoid a division
            // by zero.
            e.leftFactor[k] = e.rightFactor[k] = width > 0.0 ? sum / n / width : 1.0;
        }
    } else {
        for (int k = 0; k < n; ++k) {
            e.leftFactor[k] = diagrams[k].leftFactor;
            e.rightFactor[k] = diagrams[k].rightFactor;
        }
    }

    // Scaled extents, and the break test of a fixed horizontal scale.
    double leftWidth = 0.0, rightWidth = 0.0;
    int leftSides = 0, rightSides = 0, result = 0;
    bool broken = false;
    int index = breakIndex;
    for (int k = 0; k < n; ++k) {
        const DEPTH_DIAGRAM &d = diagrams[k];
        // Starting at 0 keeps the axis inside each extent, so the minima are never positive and
        // the maxima never negative.
        e.leftMin[k] = e.leftMax[k] = e.rightMin[k] = e.rightMax[k] = 0.0;
        if (d.active) {
            forEachValue(d, d.leftCount, d.leftSections, [&](double v) {
                e.leftMin[k] = std::min(e.leftMin[k], v * e.leftFactor[k]);
                e.leftMax[k] = std::max(e.leftMax[k], v * e.leftFactor[k]);
            });
            forEachValue(d, d.rightCount, d.rightSections, [&](double v) {
                e.rightMin[k] = std::min(e.rightMin[k], v * e.rightFactor[k]);
                e.rightMax[k] = std::max(e.rightMax[k], v * e.rightFactor[k]);
            });
            leftWidth += e.leftMax[k] - e.leftMin[k];
            rightWidth += e.rightMax[k] - e.rightMin[k];
            leftSides += hasSections(d.leftCount, d.leftSections) ? 1 : 0;
            rightSides += hasSections(d.rightCount, d.rightSections) ? 1 : 0;
        }
        // Tested after each diagram with the sides counted so far; broken keeps the first break,
        // so later diagrams cannot move the index.
        if (s.width > 0.0 && s.valueScale > 0.0 && !broken) {
            const int sides = leftSides + rightSides;
            if (s.valueScale * rightWidth >
                s.width - (s.leftMargin + s.rightMargin + sides * s.axisGap +
                           (sides - 1) * s.diagramGap)) {
                // The last diagram that still fits; -1 when k is 0.
                index = k - 1;
                result = 1;
                broken = true;
            }
        }
    }
    breakIndex = index;
    rows = 1;

    // Horizontal scale.
    const int sides = leftSides + rightSides;
    // Captures by reference, so each call sees the current rows and the shrunk gaps. One diagram
    // with both sides and the default style leaves 5 - (0.25 + 0.25 + 2 * 1.0 + 0.5) = 2.0 cm.
    auto freeWidth = [&]() {
        return rows * s.width -
               (s.leftMargin + s.rightMargin + sides * s.axisGap + (sides - 1) * s.diagramGap);
    };
    double hscale;
    if (s.valueScale > 0.0) {
        hscale = s.valueScale;
    } else if (leftWidth + rightWidth <= 0.01) {
        // With practically no values to show, this fixed scale avoids dividing by a sum near zero.
        hscale = 10.0;
    } else {
        // Whether the row fits depends on the number of sides, not on the size of their values;
        // the values only enter the scale afterwards.
        const double needed = rightSides * s.minSideWidth + leftSides;
        double available = freeWidth();
        double shrink = 1.0;
        bool added = false, shrunk = false;
        // Text stays at 0.15 cm or more, and the axis gap grows by the same ratio as the text.
        // Once the text is at this minimum, the ratio cancels each further shrink of the axis gap.
        auto textHeightRule = [&]() {
            if (s.textHeight < 0.15) {
                s.axisGap *= 0.15 / s.textHeight;
                s.textHeight = 0.15;
            }
        };
        // The gaps are shrunk first, unless rowsFirst is set, and rows are added only after that.
        // With the default style and one two-sided diagram, 3.0 cm are needed and 2.0 are free;
        // the steps 0.9, 0.8, 0.7 and 0.6 free about 2.3, 2.78, 2.996 and 3.2 cm, so the row is
        // drawn with the result -1.
        while (needed > available) {
            if (rows == 1 && !s.rowsFirst) {
                shrink -= 0.1;
                // The factors multiply up: five steps from 0.9 to 0.5 bring the margins to about
                // 0.15 of their size. The rounding makes the sixth step, nominally 0.4, fail the
                // test reliably despite the error of repeated subtraction.
                if (Round_Decimals(shrink, 5) > 0.4) {
                    s.leftMargin *= shrink;
                    s.rightMargin *= shrink;
                    s.diagramGap *= shrink;
                    s.axisGap *= shrink;
                    s.textHeight *= shrink;
                    textHeightRule();
                    shrunk = true;
                } else {
                    shrink = 1.0;
                    rows = 2;
                    textHeightRule();
                    added = true;
                    shrunk = false;
                }
            } else {
                // Another row adds nothing without a positive width: the row cannot be laid out.
                if (s.width <= 0.0) {
                    added = true;
                    break;
                }
                // With rowsFirst, four right sides and otherwise default style, 8 cm are needed;
                // one, two and three rows free -1, 4 and 9 cm, so rows ends at 3.
                ++rows;
                added = true;
                shrunk = false;
            }
            available = freeWidth();
        }
        result = added ? 1 : (shrunk ? -1 : 0);
        hscale = available / (leftWidth + rightWidth);
    }
    // Stored before the early return, because Print_Erddruck_Diagram takes the scale from here
    // after a result of 1 and Measure_Erddruck_Diagram after a layout-only call.
    valueScale = hscale;
    // Nothing has been written so far, so a row that does not fit leaves no trace in the file. A
    // result of -1 goes on to the drawing.
    if (result == 1 || file == nullptr)
        return result;

    // Depth scale and the lengths derived from both scales.
    const double window = s.depthBottom - s.depthTop;
    // The default style gives (5.0 - 0.7) / 100 = 0.043 cm per depth unit. A window of almost no
    // depth takes 10.0 instead of dividing by it.
    const double dscale = s.depthScale > 0.0 ? s.depthScale
                          : window <= 0.01   ? 10.0
                                             : (s.height - (s.headerSpace + s.footSpace)) / window;
    // Page lengths become drawing units by dividing by the scale of their direction: at 0.5 cm per
    // value unit a gap of 1 cm is 2 units wide.
    const double gv = s.axisGap / hscale, gd = s.diagramGap / hscale;
    const double u = 1.0 / hscale, w = 1.0 / dscale, t = s.textHeight / dscale;

    // The drawing box.
    const double x1 = -s.leftMargin / hscale - (soil != nullptr ? gv : 0.0);
    const double x2 = s.sideBySide ? leftWidth + rightWidth + s.rightMargin / hscale + sides * gv +
                                         (sides - 1) * gd
                                   : x1 + s.width / hscale + gv;
    // The headers stand at h, the window end next to y2. sign turns an offset so that subtracting
    // sign * w moves away from the window in both directions.
    double y1, y2, h, sign;
    if (s.direction == 2) {
        y1 = s.depthBottom + (s.footSpace + 0.5) * w;
        y2 = s.depthTop - s.headerSpace * w;
        h = s.depthTop;
        sign = 1.0;
    } else {
        y1 = s.depthTop - (s.footSpace + 0.5) * w;
        y2 = s.depthBottom + s.headerSpace * w;
        h = s.depthBottom;
        sign = -1.0;
    }
    Open_Pvl_Grafic_XY(file, x1, y1, x2, y2, hscale, dscale, 0.0, nullptr);
    rowWidth = (x2 - x1) * hscale;
    std::fprintf(Grafic_File, " 13 %lf\n", s.textHeight);
    code(" 8 %d\n", 6);
    std::fprintf(Grafic_File, " 38 %d %s %d\n", 0, " ", 0);

    int sideResult = 0;
    double x = s.sideBySide ? 0.0 : s.firstAxisX / hscale;
    for (int k = 0; k < n && sideResult <= 0; ++k) {
        const DEPTH_DIAGRAM &d = diagrams[k];
        if (!d.active)
            continue;
        const bool left = hasSections(d.leftCount, d.leftSections);
        const bool right = hasSections(d.rightCount, d.rightSections);
        if (s.sideBySide) {
            // Right values below zero reach left of the axis and left values extend by leftMax, so
            // the axis moves right by both amounts. Left 0 to 10, right -2 to 8 and gv 1 put the
            // first axis at 2 + 1 + 10 = 13.
            if (right)
                x -= e.rightMin[k];
            if (left)
                x += gv + e.leftMax[k];
        }
        penBlack();
        // With clear labels the symbol stands in the header space above the depth window, clear
        // of the value labels at the window's first depth in the same column.
        const bool above = s.clearLabels && s.direction == 2;
        const double hy = above ? h - 0.2 * w : h;
        const int hv = above ? 0 : 2;
        if (left) {
            const std::string symbol = bounded(d.leftSymbol), subscript = bounded(d.leftSubscript);
            const double lx = x - e.leftMax[k] - gv;
            code(" 7 %d\n", 4);
            // The symbol stands 0.06 cm further from the window than its subscript.
            Grafic_Text_Printf(lx, hy - sign * w * 0.06, hv, 3, "%s", symbol.c_str());
            code(" 7 %d\n", 3);
            // The subscript follows at 0.174 cm for each byte of the symbol.
            Grafic_Text_Printf(lx + symbol.size() * u * 0.174, hy, hv, 3, "%s", subscript.c_str());
        }
        if (right) {
            const std::string symbol = bounded(d.rightSymbol), subscript = bounded(d.rightSubscript);
            const double rx = x + gv + e.rightMax[k];
            code(" 7 %d\n", 3);
            Grafic_Text_Printf(rx, hy, hv, 1, "%s", subscript.c_str());
            code(" 7 %d\n", 4);
            // On the right the subscript is placed first and the symbol is moved left by its
            // estimated width: an estimate of 2.0 moves it 0.29 cm.
            Grafic_Text_Printf(rx - u * subscriptWidth(subscript.c_str()) * 0.145,
                               hy - sign * w * 0.06, hv, 1, "%s", symbol.c_str());
        }
        code(" 4 %d\n", 1);
        code(" 7 %d\n", 4);
        if (left)
            sideResult = drawDepthDiagramSide(&d, d.leftCount, d.leftSections, e.leftFactor[k],
                                              d.leftDecimals, d.patternA, d.patternB,
                                              d.colourMode, d.missingValue, d.kind, d.showExtra,
                                              0, x, e.leftMax[k], gv, t, u, w, &s);
        if (right)
            sideResult = drawDepthDiagramSide(&d, d.rightCount, d.rightSections,
                                              e.rightFactor[k], d.rightDecimals, d.patternA,
                                              d.patternB, d.colourMode, d.missingValue, d.kind,
                                              d.showExtra, 1, x, e.rightMax[k], gv, t, u, w, &s);
        // A failed side ends the row without its axis, depth labels or note, but the block is
        // still closed below.
        if (sideResult > 0)
            break;
        penBlack();
        code(" 4 %d\n", 3);
        Grafic_Line(x, s.depthTop, x, s.depthBottom);
        if (s.sideBySide) {
            // Moves past what lies right of the axis: the right values with their gap and the
            // negative left values. In the example with the axis at 13 and gd 0.5, the next
            // diagram starts at 13 + 1 + 8 + 0.5 = 22.5.
            if (right)
                x += gv + e.rightMax[k];
            if (left)
                x -= e.leftMin[k];
            x += gd;
        } else {
            x += s.axisSpacing / hscale;
        }
    }

    if (sideResult <= 0) {
        if (soil != nullptr)
            depthLabels(soil, diagrams[0], gv, s);
        if (minimumMark) {
            penBlack();
            code(" 7 %d\n", 3);
            char note[100];
            // Explains the marker that a side has written next to its values, using the same text
            // as minimumText.
            std::snprintf(note, sizeof note, "%s - Mindesterddruck ma\341gebend", MINIMUM_TEXT);
            Grafic_Text_Printf(0.0, s.depthBottom + 0.3 * w, 2, 3, "%s", note);
        }
    }
    // A failed side closes the block like a finished row, so that no open block stays behind.
    std::fprintf(Grafic_File, " -1\n");
    PVL_setYPositionCM(file, 1, minimumMark ? -0.2 : -0.5);
    // A failed side takes precedence over the layout result, which can only be 0 or -1 at this
    // point.
    return sideResult > 0 ? sideResult : result;
}

int Measure_Erddruck_Diagram(DEPTH_DIAGRAM_STYLE style, const ERDDRUCK *soil, int count,
                             const DEPTH_DIAGRAM *diagrams, int *rowsOut, double *scaleOut)
{
    // Without a file depthDiagram stops before the drawing, and the values are then read from the
    // shared row results, which the next call overwrites.
    const int r = depthDiagram(nullptr, style, soil, count, diagrams);
    if (rowsOut != nullptr)
        *rowsOut = rows;
    if (scaleOut != nullptr)
        *scaleOut = valueScale;
    return r;
}

int Print_Erddruck_Diagram(FILE *file, DEPTH_DIAGRAM_STYLE style, const ERDDRUCK *soil,
                           int count, const DEPTH_DIAGRAM *diagrams)
{
    int r = depthDiagram(file, style, soil, count, diagrams);
    // Without a positive width depthDiagram makes no break test, so there is no index at which to
    // split the row.
    if (r <= 0 || style.width <= 0.0)
        return r;
    // The row needs more room: print it in rows at the scale of the whole row.
    style.valueScale = valueScale;
    // Each pass tries all remaining diagrams, takes the break index and prints those up to it. Of
    // five diagrams with a break index of 2, the first three are printed, then start is 3 and two
    // remain.
    int start = 0, remaining = count;
    while (remaining > 0) {
        // Must be preset before each try, because depthDiagram resets any other value to -1.
        breakIndex = -100;
        r = depthDiagram(file, style, soil, remaining, diagrams + start);
        if (r <= 0) {
            Pvl_Set_Y_Position_Mode4(file);
            return r;
        }
        const int b = breakIndex;
        // Either not even the first remaining diagram fits (-1) or the call failed without a break
        // (-100); going on would make no progress.
        if (b < 0)
            return r;
        // Read into b beforehand, because this call sets breakIndex anew.
        r = depthDiagram(file, style, soil, b + 1, diagrams + start);
        if (r != 0)
            return r;
        Pvl_Set_Y_Position_Mode4(file);
        remaining -= b + 1;
        start = count - remaining;
    }
    return r;
}
