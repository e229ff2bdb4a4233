// XY diagrams of the print lists, written as drawing blocks.
#include "platform/orvogrft/xyplot.h"
#include "platform/orvogrft/pvllayout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

struct Group {
    double width = 16.0;   // cm
    double height = 5.0;
    double factor = 0.5;
    int count = 0;
    int drawn = 0;
};
Group group;

// Texts of the size of the running text; the bold title no larger than the headings above it.
constexpr double textHeight = 0.2;   // cm
constexpr double lineStep = 0.3;
constexpr double axisMargin = 1.6;   // room for the value labels left of the diagram

// The text lines of a title or label: the lines after the first (the line of three numbers),
// leading blanks removed.
std::vector<std::string> textLines(const char *text)
{
    std::vector<std::string> lines;
    if (!text)
        return lines;
    std::string s(text);
    size_t start = 0;
    bool first = true;
    while (start <= s.size()) {
        size_t end = s.find('\n', start);
        if (end == std::string::npos)
            end = s.size();
        std::string line = s.substr(start, end - start);
        if (!first) {
            line.erase(0, line.find_first_not_of(' ') == std::string::npos
                              ? line.size()
                              : line.find_first_not_of(' '));
            lines.push_back(line);
        }
        first = false;
        start = end + 1;
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

int openBlock(FILE *fp, double width, double height)
{
    std::fprintf(fp, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n%d\n", -1);
    return std::fprintf(fp, "%lf %lf %lf %lf\n", 0.0, width, 0.0, height);
}

int text(FILE *fp, double x, double y, int alignment, const std::string &t)
{
    return std::fprintf(fp, " 9 %lf %lf %lf %lf %d \256%s\257\n", x, y, x, y, alignment,
                        t.c_str());
}

int line(FILE *fp, double x1, double y1, double x2, double y2)
{
    return std::fprintf(fp, " 1  %lf %lf %lf %lf\n", x1, y1, x2, y2);
}

// A value as the axis writes it; a value that rounds to zero is "0.000", never "-0.000".
std::string number(double v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f", std::fabs(v) < 0.0005 ? 0.0 : v);
    return buffer;
}

} // namespace

int printXYPlotSimpleHeader(FILE *fp, XYPlotDescriptor *, int, float factor, float width,
                            float height, const char *title, int count)
{
    if (!fp)
        return 0;
    group.width = width > 0 ? width : 16.0;
    group.height = height > 0 ? height : 5.0;
    group.factor = factor > 0 && factor <= 1 ? factor : 0.5;
    group.count = count;
    group.drawn = 0;
    const std::vector<std::string> lines = textLines(title);
    const double h = std::max(1.0, lineStep * double(lines.size()) + 0.3);
    // The title stays on the page of the first diagram below it.
    PVL_reserveSpaceCM(fp, h + group.height);
    openBlock(fp, group.width, h);
    std::fprintf(fp, " 13 %lf\n 7 5\n", textHeight);
    double y = h - 0.2 - textHeight;
    for (const std::string &l : lines) {
        text(fp, 0.0, y, 209, l);
        y -= lineStep;
    }
    return std::fprintf(fp, " -1\n");
}

int printXYPlotSimpleFrame(FILE *fp, XYPlotDescriptor *d, const char *label)
{
    if (!fp || !d)
        return 0;
    const double W = group.width, H = group.height;
    const double left = axisMargin, right = std::max(left + 1.0, left + (W - left) * group.factor);
    const double bottom = 0.7, top = H - 0.3;

    // The value range always holds 0; utilisations reach 1 at least.
    double lo = std::min(double(d->minValue), 0.0), hi = std::max(double(d->maxValue), 0.0);
    if (d->axisCode == XYPLOT_AXIS_UTILISATION)
        hi = std::max(hi, 1.0);
    if (!(hi - lo > 1e-12)) {
        lo -= 1.0;
        hi += 1.0;
    }
    const double pad = (hi - lo) * 0.05;
    lo -= pad;
    hi += pad;
    const bool inverted = d->axisCode == XYPLOT_AXIS_INVERTED;
    // Values that all print as 0.000 are drawn on the zero line: the noise of a rigid joint's
    // motions is no result to draw at full height under a label of zeros.
    const bool flat = std::fabs(d->minValue) < 0.0005 && std::fabs(d->maxValue) < 0.0005;
    auto py = [&](double v) {
        if (flat)
            v = 0.0;
        const double t = inverted ? (hi - v) / (hi - lo) : (v - lo) / (hi - lo);
        return bottom + t * (top - bottom);
    };
    double length = d->length;
    if (!(length > 0) && d->values && d->segmentCount > 0) {
        double a = 0, b = 0;
        d->values(0, d->segmentCount - 1, d->context, &a, &b);
        length = std::max(a, b);
    }
    auto px = [&](double x) { return length > 0 ? left + x / length * (right - left) : left; };

    openBlock(fp, W, H);
    std::fprintf(fp, " 6 %lf\n50 0 0 0\n", 0.0);
    line(fp, left, bottom, right, bottom);
    line(fp, right, bottom, right, top);
    line(fp, right, top, left, top);
    line(fp, left, top, left, bottom);
    std::fprintf(fp, "50 100 0 0\n");
    line(fp, left, py(0.0), right, py(0.0));

    static const int colours[2][3] = {{0, 0, 180}, {255, 0, 0}};
    for (int c = 1; c <= std::min(d->curveCount, 2) && d->values; ++c) {
        std::fprintf(fp, "50 %d %d %d\n 6 %lf\n", colours[c - 1][0], colours[c - 1][1],
                     colours[c - 1][2], 0.02);
        // The second curve (the maximum of a min/max diagram) is dashed, the first solid.
        if (c == 2)
            std::fprintf(fp, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
        for (int i = 0; i < d->segmentCount; ++i) {
            double x0 = 0, x1 = 0, v0 = 0, v1 = 0;
            d->values(0, i, d->context, &x0, &x1);
            d->values(c, i, d->context, &v0, &v1);
            line(fp, px(x0), py(v0), px(x1), py(v1));
        }
    }

    std::fprintf(fp, " 38 %d %s %d\n", 0, " ", 0);
    // The marks: a diamond on each curve at each station that a segment holds.
    for (int c = 1; c <= std::min(d->curveCount, 2) && d->marks && d->markCount > 0 && d->values; ++c) {
        std::fprintf(fp, "50 0 0 0\n 6 %lf\n", 0.02);
        const double r = 0.08;
        for (int k = 0; k < d->markCount; ++k) {
            const double x = d->marks[k];
            for (int i = 0; i < d->segmentCount; ++i) {
                double x0 = 0, x1 = 0, v0 = 0, v1 = 0;
                d->values(0, i, d->context, &x0, &x1);
                if (x < std::min(x0, x1) - 1e-6 || x > std::max(x0, x1) + 1e-6)
                    continue;
                d->values(c, i, d->context, &v0, &v1);
                const double t = x1 != x0 ? (x - x0) / (x1 - x0) : 0.0;
                const double cx = px(x), cy = py(v0 + t * (v1 - v0));
                line(fp, cx - r, cy, cx, cy + r);
                line(fp, cx, cy + r, cx + r, cy);
                line(fp, cx + r, cy, cx, cy - r);
                line(fp, cx, cy - r, cx - r, cy);
                break;
            }
        }
    }
    std::fprintf(fp, "50 0 0 0\n 6 %lf\n 13 %lf\n 7 0\n", 0.0, textHeight * 0.8);
    // The value axis is labelled at the curve's minimum and maximum. Two labels that would
    // touch (values close together) move apart about their middle to a clear gap between them,
    // the larger value on its own side, both within the frame's height; the same written value
    // is written once.
    const std::string maxText = number(d->maxValue), minText = number(d->minValue);
    double yMax = py(d->maxValue), yMin = py(d->minValue);
    const double labelStep = textHeight * 0.8 * 1.6;
    if (minText != maxText && std::fabs(yMax - yMin) < labelStep) {
        const double middle = std::clamp((yMax + yMin) / 2.0, bottom + labelStep / 2.0, top - labelStep / 2.0);
        const double side = yMax >= yMin ? 1.0 : -1.0;
        yMax = middle + side * labelStep / 2.0;
        yMin = middle - side * labelStep / 2.0;
    }
    text(fp, left - 0.1, yMax, 212, maxText);
    if (minText != maxText)
        text(fp, left - 0.1, yMin, 212, minText);
    // The station axis from 0 to the length, with its unit.
    char station[64];
    std::snprintf(station, sizeof station, "%.0f mm", length);
    text(fp, left, bottom - 0.45, 209, "0");
    text(fp, right, bottom - 0.45, 212, station);

    std::fprintf(fp, " 13 %lf\n", textHeight);
    double y = top - textHeight;
    for (const std::string &l : textLines(label)) {
        text(fp, right + 0.5, y, 209, l);
        y -= lineStep;
    }
    // Two curves: a legend tells the minimum (solid) from the maximum (dashed) in one line.
    if (d->curveCount >= 2 && d->values && d->segmentCount > 0) {
        const double x = right + 0.5, mid = y + 0.1;
        for (int c = 1; c <= 2; ++c) {
            const double at = x + (c - 1) * 1.6;
            std::fprintf(fp, "50 %d %d %d\n 6 %lf\n", colours[c - 1][0], colours[c - 1][1],
                         colours[c - 1][2], 0.02);
            if (c == 2)
                std::fprintf(fp, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
            line(fp, at, mid, at + 0.6, mid);
            std::fprintf(fp, " 38 %d %s %d\n50 0 0 0\n 6 %lf\n", 0, " ", 0, 0.0);
            text(fp, at + 0.7, y, 209, c == 1 ? "min" : "max");
        }
    }
    ++group.drawn;
    return std::fprintf(fp, " -1\n");
}
