// XY diagrams in a print list; see xyplot.h.
#include "platform/orvogrft/xyplot.h"

#include "platform/os/numlocale.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

// The open group: the size of its diagrams, the height factor and the title still to print.
struct XYPlotGroup {
    double width = 17.0;
    double height = 3.0;
    double factor = 0.5;
    std::string title;
    bool titlePending = false;
};

XYPlotGroup group;

void line(FILE *f, double x1, double y1, double x2, double y2)
{
    std::fprintf(f, " 1  %lf %lf %lf %lf\n", x1, y1, x2, y2);
}

// A caption group: its line of three counts (title, heading and remark lines) and the text
// lines. A text line that holds line breaks of its own (a name split into words) would leave the
// counts short and the reader out of step: the counts are written for the lines there are, the
// difference going to the last group given. Without text the group without lines.
void captionLines(FILE *f, const char *text)
{
    if (!text || !*text) {
        std::fputs(" 0 0 0\n", f);
        return;
    }
    std::string all(text);
    if (all.back() != '\n')
        all += '\n';
    const size_t firstEnd = all.find('\n');
    int counts[3] = {0, 0, 0};
    if (std::sscanf(all.substr(0, firstEnd).c_str(), "%d %d %d", &counts[0], &counts[1], &counts[2]) != 3) {
        std::fputs(" 0 0 0\n", f);
        return;
    }
    const std::string lines = all.substr(firstEnd + 1);
    const int present = static_cast<int>(std::count(lines.begin(), lines.end(), '\n'));
    const int difference = present - (counts[0] + counts[1] + counts[2]);
    int last = counts[2] > 0 ? 2 : counts[1] > 0 ? 1 : 0;
    counts[last] = std::max(0, counts[last] + difference);
    std::fprintf(f, "%d %d %d\n", counts[0], counts[1], counts[2]);
    std::fputs(lines.c_str(), f);
}

} // namespace

void printXYPlotSimpleHeader(FILE *file, XYPlotDescriptor *descriptor, int, double factor,
                             float width, float height, const char *title, int)
{
    if (!file || !descriptor)
        return;
    group.width = width > 0 ? width : 17.0;
    group.height = height > 0 ? height : 3.0;
    group.factor = factor > 0 && factor <= 1 ? factor : 1.0;
    group.title = title ? title : "";
    group.titlePending = true;
}

void printXYPlotSimpleFrame(FILE *file, XYPlotDescriptor *d, const char *label)
{
    if (!file || !d)
        return;
    CNumericLocale cLocale;
    const double W = group.width, H = group.height;
    std::fputs("#SHOWGRAFIC\n", file);
    captionLines(file, group.titlePending ? group.title.c_str() : nullptr);
    group.titlePending = false;
    captionLines(file, label);
    std::fprintf(file, "%d\n", -1);
    std::fprintf(file, "%lf %lf %lf %lf\n", 0.0, W, 0.0, H);

    // Paper coordinates: x over the width, the value range (with 0) over factor x height.
    const double lo = std::min(0.0, double(d->yMin)), hi = std::max(0.0, double(d->yMax));
    const double range = hi - lo > 0 ? hi - lo : 1.0;
    const double usable = group.factor * H;
    const double bottom = (H - usable) / 2;
    const double xLength = d->xLength > 0 ? double(d->xLength) : 1.0;
    auto px = [&](double x) { return x / xLength * W; };
    auto py = [&](double v) { return bottom + (v - lo) / range * usable; };

    std::fprintf(file, " 6 %lf\n", 0.018);
    line(file, 0, 0, W, 0);
    line(file, W, 0, W, H);
    line(file, W, H, 0, H);
    line(file, 0, H, 0, 0);
    line(file, 0, py(0), W, py(0));

    std::fprintf(file, " 6 %lf\n", 0.04);
    if (d->valueSource) {
        for (int curve = 1; curve <= std::max(1, d->curveCount); ++curve) {
            for (int i = 0; i < d->segmentCount; ++i) {
                double x1 = 0, x2 = 0, v1 = 0, v2 = 0;
                d->valueSource(0, i, d->context, &x1, &x2);
                d->valueSource(curve, i, d->context, &v1, &v2);
                if (!std::isfinite(x1) || !std::isfinite(x2) || !std::isfinite(v1) || !std::isfinite(v2))
                    continue;
                line(file, px(x1), py(v1), px(x2), py(v2));
            }
        }
    }
    std::fputs(" -1\n", file);
}
