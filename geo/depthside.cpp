// One side of a depth diagram: areas, outlines, joining and closing lines, labels, marks and
// arrows; see depthdiagram.h.
#include "geo/depthdiagram.h"
#include "geo/depthdiagramprivate.h"

#include "mutools/mupoly.h"
#include "mutools/mupvlplot.h"
#include "mutools/ttgeom.h"
#include "mutools/ttool.h"
#include "platform/orvowin/px/pxgraf.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

const double PI = 3.141592653589793;

void pen(int colour)
{
    int r, g, b;
    pxQCR(colour, &r, &g, &b);
    Grafic_Pen_RGB(r, g, b);
}

void penBlack()
{
    Grafic_Pen_RGB(0, 0, 0);
}

// Work state of one area: where it begins and ends and its extreme value with its depth.
struct Area {
    double begin, end, extreme, extremeZ;
};

struct KinkCandidate {
    double measure, z, value;
};

// A point of the value line of the section records (uncut): depth and scaled eh value.
struct RecordPoint {
    double z, v;
};

class SideDrawer {
public:
    SideDrawer(const DEPTH_DIAGRAM *diagram, int count, const DEPTH_SECTION *sections,
               double factor, int decimals, int patternA, int patternB, int colourMode,
               double missingValue, int kind, int showExtra, int side, double axisX,
               double sideMax, double gv, double t, double u, double w,
               const DEPTH_DIAGRAM_STYLE *style)
        : diagram_(diagram), n_(count), sections_(sections), factor_(factor),
          colourMode_(colourMode), missing_(missingValue), kind_(kind),
          extra_(depthDiagramShowsExtra(kind, showExtra) != 0), side_(side), axisX_(axisX),
          sideMax_(sideMax), t_(t), u_(u), w_(w), style_(*style)
    {
        d_ = side == 1 ? 1.0 : -1.0;
        xL_ = axisX + d_ * (sideMax + gv);
        hcode_ = side == 1 ? 1 : 3;
        delta_ = w / 15.0;
        depthrow::decimalsFormat(format_, sizeof format_, decimals);
        limit_ = 3 * std::max(count, 2);
        joint_ = kind == 0 || kind == 3 || kind == 5;
        choosePatterns(patternA, patternB);
        chooseColours();
    }

    int draw();

private:
    void choosePatterns(int patternA, int patternB);
    void chooseColours();
    double X(double v) const { return axisX_ + d_ * v; }
    double inner(double v) const { return side_ == 1 ? std::min(axisX_, X(v)) : std::max(axisX_, X(v)); }
    double outer(double v) const { return side_ == 1 ? std::max(axisX_, X(v)) : std::min(axisX_, X(v)); }
    // The depths a label at y takes on the page: type 0 stands above its point, type 2 hangs
    // below it (the depth grows down the page with direction 2, up it otherwise).
    // With clear labels a label stands inside its section on the page: the code of the text
    // below its point where the depth grows down the page.
    int placed(int vcode) const { return style_.clearLabels && style_.direction == 2 && vcode != 4 ? 2 - vcode : vcode; }
    std::pair<double, double> labelBand(double y, int vcode) const
    {
        const bool below = (placed(vcode) == 2) == (style_.direction == 2);
        return below ? std::make_pair(y, y + t_) : std::make_pair(y - t_, y);
    }
    // Whether a label at y stays clear of the labels already set on this side (thin layers
    // give more labels than their depth holds: the later one is left out).
    bool clear(double y, int vcode) const
    {
        if (!style_.clearLabels)
            return true;
        const std::pair<double, double> b = labelBand(y, vcode);
        const double gap = 0.1 * t_;
        for (const auto &o : labels_)
            if (b.first < o.second + gap && o.first < b.second + gap)
                return false;
        return true;
    }
    // A value label of at most 50 characters, unless it would stand on another one.
    bool label(double y, int vcode, double value)
    {
        if (!clear(y, vcode))
            return false;
        labels_.push_back(labelBand(y, vcode));
        char text[51];
        std::snprintf(text, sizeof text, format_, value / factor_);
        Grafic_Text_Printf_Rotated(xL_, y, placed(vcode), hcode_, "%s", text);
        return true;
    }
    void sectionLine(double z, double v) { Grafic_Line(inner(v), z, xL_, z); }
    void strokes(double z)
    {
        const double x = axisX_ + d_ * u_ / 10.0;
        Grafic_Line(axisX_, z, x, z + w_ / 20.0);
        Grafic_Line(axisX_, z, x, z - w_ / 20.0);
    }
    void arrows(double zTop, double zBottom);
    bool polygon(double vT, double vB, double zT, double zB, bool negative, int pattern,
                 int fillColour, int lineColour);
    void areas(int i, double top, double bottom, double zT, double zB);
    void simpleScheme(double top, double bottom, double zT, double zB);
    void jointScheme(int i, double top, double bottom, double zT, double zB);
    void kinkTest(int i, double v, double zT);
    void endPhase();
    void layerLabels();
    double ehAt(const DEPTH_SECTION &s, double z) const;

    const DEPTH_DIAGRAM *diagram_;
    int n_;
    const DEPTH_SECTION *sections_;
    double factor_;
    int colourMode_;
    double missing_;
    int kind_;
    bool extra_;
    int side_;
    double axisX_, sideMax_, t_, u_, w_;
    DEPTH_DIAGRAM_STYLE style_;
    double d_, xL_, delta_;
    int hcode_;
    char format_[16];
    int limit_;
    bool joint_;
    int patternA_ = 19, patternB_ = 11;
    int colour_[4] = {0, 0, 0, 0};

    std::vector<std::pair<double, double>> labels_;  // the depth bands of the labels set
    std::vector<Area> areas_;
    std::vector<double> endLabels_, jumps_;
    std::vector<KinkCandidate> kinks_;
    int drawn_ = 0;
    double firstZ_ = 0.0;
    // The section drawn last, and the last drawn section of positive thickness.
    double lastZ_ = 0.0, lastV_ = 0.0;
    double posZ_ = 0.0, posV_ = 0.0, posExtra_ = 0.0;
    // The last polygon written for the current section.
    std::vector<double> polyX_, polyY_;
};

void SideDrawer::choosePatterns(int patternA, int patternB)
{
    const bool fine = kind_ == 3 || kind_ == 5;
    if (patternA >= 0) {
        patternA_ = patternA;
    } else {
        switch (kind_) {
        case 1: case 3: case 4: case 5: case 6: case 7: patternA_ = 32; break;
        case 2: patternA_ = 12; break;
        default: patternA_ = 19; break;
        }
    }
    patternB_ = patternB >= 0 ? patternB : (fine ? 29 : 11);
}

void SideDrawer::chooseColours()
{
    const bool brown = kind_ == 1 || kind_ == 2 || kind_ == 6 || kind_ == 7;
    if (brown) {
        const int brownRed = Nearest_RGB_Color(200, 80, 40), plain = Nearest_RGB_Color(166, 117, 68);
        colour_[0] = colour_[2] = brownRed;
        colour_[1] = colour_[3] = plain;
    } else if (colourMode_ == 0) {
        for (int &c : colour_)
            c = Nearest_RGB_Color(0, 0, 0);
    } else {
        colour_[0] = Nearest_RGB_Color(0, 0, 255);
        colour_[1] = Nearest_RGB_Color(255, 0, 0);
        colour_[2] = Nearest_RGB_Color(100, 100, 255);
        colour_[3] = Nearest_RGB_Color(255, 100, 100);
    }
    const int given[4] = {diagram_->colour1, diagram_->colour2, diagram_->colour3,
                          diagram_->colour4};
    for (int i = 0; i < 4; ++i)
        if (given[i] >= 0)
            colour_[i] = given[i];
}

void SideDrawer::arrows(double zTop, double zBottom)
{
    const double len = zBottom - zTop;
    const int n = std::max(1, static_cast<int>(std::floor(len / w_ * 3.0 + 0.5)));
    for (int j = 0; j < n; ++j)
        drawDepthDiagramArrow(side_, axisX_, zTop + j * len / n, u_, w_);
    drawDepthDiagramArrow(side_, axisX_, zBottom, u_, w_);
}

// The part of the line vT (at zT) to vB (at zB) on one side of the axis as a polygon between the
// axis and the line, filled and with its value line. Answers whether one was written.
bool SideDrawer::polygon(double vT, double vB, double zT, double zB, bool negative, int pattern,
                         int fillColour, int lineColour)
{
    const double a = Round_Decimals(vT, 4), b = Round_Decimals(vB, 4);
    const bool onTop = negative ? a < 0.0 : a > 0.0;
    const bool onBottom = negative ? b < 0.0 : b > 0.0;
    if (!onTop && !onBottom)
        return false;
    const double zc = onTop && onBottom ? 0.0 : zT + (0.0 - vT) * (zB - zT) / (vB - vT);
    if (onTop && onBottom) {
        polyX_ = {X(vT), X(vB), axisX_, axisX_};
        polyY_ = {zT, zB, zB, zT};
    } else if (onTop) {
        polyX_ = {X(vT), axisX_, axisX_};
        polyY_ = {zT, zc, zT};
    } else {
        polyX_ = {axisX_, X(vB), axisX_};
        polyY_ = {zc, zB, zB};
    }
    Grafic_Fill_Pattern(pattern);
    pen(fillColour);
    Grafic_Fill_Polygon(static_cast<int>(polyX_.size()), polyX_.data(), polyY_.data());
    pen(lineColour);
    Grafic_Line(polyX_[0], polyY_[0], polyX_[1], polyY_[1]);
    return true;
}

// The areas: a new one begins where the values change sign inside a section.
void SideDrawer::areas(int i, double top, double bottom, double zT, double zB)
{
    if (drawn_ == 0)
        areas_.push_back({zT, zT, 0.0, zT});
    Area &current = areas_.back();
    const bool change = (top >= 0.0 && bottom < 0.0) || (top < 0.0 && bottom >= 0.0);
    if (!change) {
        if (top >= 0.0 && bottom >= 0.0) {
            const bool atTop = top > bottom;
            const double v = atTop ? top : bottom;
            if (v >= current.extreme) {
                current.extreme = v;
                current.extremeZ = atTop ? zT : zB;
            }
        } else {
            const bool atTop = top < bottom;
            const double v = atTop ? top : bottom;
            if (v <= current.extreme) {
                current.extreme = v;
                current.extremeZ = atTop ? zT : zB;
            }
        }
        current.end = zB;
        return;
    }
    if (i == 0) {
        current.extreme = top;
        current.extremeZ = zT;
    }
    const double zc = zT + (0.0 - top) * (zB - zT) / (bottom - top);
    current.end = zc;
    // The limit of the side's areas; each section opens at most one, so it is not reached.
    if (static_cast<int>(areas_.size()) < limit_)
        areas_.push_back({zc, zB, bottom, zB});
}

void SideDrawer::simpleScheme(double top, double bottom, double zT, double zB)
{
    const double len = zB - zT;
    sectionLine(zT, top);
    if ((kind_ == 1 || kind_ == 4 || kind_ == 6 || kind_ == 7) && top > d_ * u_ / 10.0 &&
        len > w_ / 10.0)
        strokes(zT);
    if (kind_ == 2 && len > 2.0 * w_ / 10.0) {
        const double s = bottom >= 0.0 ? 1.0 : -1.0;
        const double dx = -d_ * s * u_ / 10.0;
        Grafic_Line(axisX_ + dx, zT + w_ / 20.0, axisX_ + dx, zB - w_ / 20.0);
        const double headZ = bottom >= 0.0 ? zB - 1.5 * w_ / 10.0 : zT + 1.5 * w_ / 10.0;
        const double tipZ = bottom >= 0.0 ? zB - w_ / 20.0 : zT + w_ / 20.0;
        Grafic_Line(axisX_ + 0.5 * dx, headZ, axisX_ + dx, tipZ);
        Grafic_Line(axisX_ + 1.5 * dx, headZ, axisX_ + dx, tipZ);
    }
    if (len > t_ + 2.0 * delta_) {
        const bool room = len > 2.0 * t_ + 2.0 * delta_;
        if (room || top > bottom)
            label(zT + delta_, 0, top);
        if (room || bottom > top)
            label(zB - delta_, 2, bottom);
    }
}

void SideDrawer::jointScheme(int i, double top, double bottom, double zT, double zB)
{
    const bool down = style_.direction == 2;
    if (drawn_ == 0)
        sectionLine(zT, top);
    if (i == 0) {
        label(zT + delta_, down ? 0 : 2, top);
        endLabels_.push_back(zT);
        if (n_ == 1) {
            label(zB - delta_, down ? 2 : 0, bottom);
            endLabels_.push_back(zB);
        }
        return;
    }
    const double jump = std::fabs(top - lastV_);
    const double step = std::fabs(top - bottom);
    if (drawn_ > 0 && Round_Decimals(jump, 2) != 0.0 && sideMax_ != 0.0 &&
        jump / std::fabs(sideMax_) > 0.05) {
        label(lastZ_ - delta_, 2, lastV_);
        sectionLine(zT, top);
        label(zT + delta_, 0, top);
        endLabels_.push_back(zT);
        jumps_.push_back(zT);
    } else if (Round_Decimals(std::fabs(zT - zB), 2) == 0.0 && Round_Decimals(step, 2) != 0.0 &&
               sideMax_ != 0.0 && step / std::fabs(sideMax_) > 0.05) {
        label(zT - delta_ / 2.0 - t_, 2, top);
        sectionLine(zT, top);
        label(zT + delta_ / 2.0 + t_, 0, bottom);
        endLabels_.push_back(zT);
        jumps_.push_back(zT);
    } else {
        kinkTest(i, top, zT);
    }
    if (i == n_ - 1) {
        label(zB - delta_, down ? 2 : 0, bottom);
        endLabels_.push_back(zB);
    }
}

// A kink of the value line at the section's top: the slope before it falls to the slope after.
void SideDrawer::kinkTest(int i, double v, double zT)
{
    auto point = [&](int section, bool top) {
        const DEPTH_SECTION &s = sections_[section];
        return RecordPoint{top ? s.zTop : s.zBottom, (top ? s.ehTop : s.ehBottom) * factor_};
    };
    auto same = [&](double z) { return Round_Decimals(z - zT, 2) == 0.0; };
    // Before: the top of section i - 1, then back through bottoms and tops to the top of 0.
    int j = i - 1;
    bool top = true;
    RecordPoint before = point(j, true);
    while (same(before.z) && !(j == 0 && top)) {
        if (top) {
            --j;
            top = false;
        } else {
            top = true;
        }
        before = point(j, top);
    }
    // After: the bottom of section i, then on through tops and bottoms to the last bottom.
    j = i;
    top = false;
    RecordPoint after = point(j, false);
    while (same(after.z) && !(j == n_ - 1 && !top)) {
        if (!top) {
            ++j;
            top = true;
        } else {
            top = false;
        }
        after = point(j, top);
    }
    if (same(before.z) || same(after.z))
        return;
    if (!(std::fabs(v) > 0.1 * std::fabs(sideMax_ / factor_)))
        return;
    if (!kinks_.empty() && Round_Decimals(zT - kinks_.back().z, 2) == 0.0)
        return;
    const double slopeBefore = ((v - before.v) / u_) / ((zT - before.z) / w_);
    const double slopeAfter = ((after.v - v) / u_) / ((after.z - zT) / w_);
    if (slopeBefore > slopeAfter && static_cast<int>(kinks_.size()) < limit_)
        kinks_.push_back({slopeBefore - slopeAfter, zT, v});
}

double SideDrawer::ehAt(const DEPTH_SECTION &s, double z) const
{
    const double len = s.zBottom - s.zTop;
    const double f = len != 0.0 ? (z - s.zTop) / len : 0.0;
    return s.ehTop + (s.ehBottom - s.ehTop) * f;
}

void SideDrawer::endPhase()
{
    const bool down = style_.direction == 2;
    std::vector<double> L = {sections_[0].zTop, sections_[n_ - 1].zBottom};
    L.insert(L.end(), jumps_.begin(), jumps_.end());
    for (const Area &a : areas_) {
        const double z = a.extremeZ;
        bool atEnd = false;
        for (double e : endLabels_)
            atEnd = atEnd || Round_Decimals(std::fabs(z - e), 1) == 0.0;
        if (!atEnd) {
            const bool first = Round_Decimals(z - firstZ_, 5) == 0.0;
            const double y = first ? (down ? z + delta_ : z - delta_) : (down ? z - delta_ : z + delta_);
            if (clear(y, first ? 0 : 2)) {
                Grafic_Line(outer(a.extreme), z, xL_, z);
                label(y, first ? 0 : 2, a.extreme);
                L.push_back(z);
            }
        }
        // (with clear labels the signs of the areas are left to the values' own signs: a
        // sign in a thin layer would stand on its hatching)
        if (colourMode_ == 0 || style_.clearLabels)
            continue;
        const bool groups = colourMode_ != 2;
        if (groups) {
            Grafic_Code_61();
            Grafic_Code_59();
        }
        const double zm = (a.begin + a.end) / 2.0;
        double s = 0.0;
        for (int i = 0; i < n_; ++i) {
            const DEPTH_SECTION &sec = sections_[i];
            double top, bottom;
            depthDiagramValues(&sec, kind_, &top, &bottom);
            if (top == missing_ || bottom == missing_)
                continue;
            if (sec.zTop <= zm && zm < sec.zBottom)
                s += ehAt(sec, zm) * factor_;
        }
        if (side_ == 0)
            s = -s;
        const double r = u_ * t_ / w_;
        if (std::fabs(s) > std::fabs(r)) {
            Grafic_Push_State();
            Grafic_Fill_Pattern(0);
            Grafic_Fill_Circle_Uniform(axisX_ + s / 2.0, zm, r);
            Grafic_Arc(axisX_ + s / 2.0, zm, r, 0.0, 360.0);
            Grafic_Pop_State();
            Grafic_Text_Rotated(axisX_ + s / 2.0, zm, a.extreme > 0.0 ? "+" : "-");
        }
        if (groups)
            Grafic_Code_60();
    }

    // At most three kinks, the sharpest first, clear of the labels already placed.
    const int count = static_cast<int>(kinks_.size());
    if (count == 0)
        return;
    std::vector<double> measures(kinks_.size());
    for (size_t k = 0; k < kinks_.size(); ++k)
        measures[k] = kinks_[k].measure;
    std::vector<int> order(kinks_.size());
    Sort_Index_Doubles(count, measures.data(), order.data(), 0);
    const int n = std::min(static_cast<int>(std::floor(0.33 * count + 0.5)), 3);
    for (int k = 0; k < n; ++k) {
        const KinkCandidate &c = kinks_[static_cast<size_t>(order[static_cast<size_t>(k)])];
        if (c.measure < 0.5)
            break;
        bool clear = c.z - L[0] >= 2.0 * delta_ + 2.0 * t_;
        for (double e : L)
            clear = clear && std::fabs(c.z - e) >= 2.0 * delta_ + t_;
        if (!clear || !this->clear(c.z - delta_, down ? 2 : 0))
            continue;
        Grafic_Line(outer(c.value), c.z, xL_, c.z);
        label(c.z - delta_, down ? 2 : 0, c.value);
        L.push_back(c.z);
    }
}

// One label per layer (a run of sections with the same number): the value largest in size at
// the ends of its sections, where it lies, so that a label at a layer's face is that layer's
// value and not its neighbour's. The label stands inside the layer: below a fibre at the layer's
// upper face on the page, above one at its lower face, centred on one inside it. The largest
// values are set first, so that where two labels cannot both stand clear the smaller one is left
// out. A layer whose value rounds to zero at the label's decimals, or without thickness in the
// window, gets none. Bands and depths are in depth units: "deeper" is towards depthBottom
// whatever the direction of the page.
void SideDrawer::layerLabels()
{
    struct Fibre {
        double z, v, zFirst, zLast;
    };
    std::vector<Fibre> fibres;
    const double windowTop = style_.depthTop, windowBottom = style_.depthBottom;
    for (int i = 0; i < n_;) {
        int j = i;
        Fibre f{0.0, 0.0, 0.0, 0.0};
        bool any = false;
        for (; j < n_ && sections_[j].number == sections_[i].number; ++j) {
            const DEPTH_SECTION &s = sections_[j];
            double top, bottom;
            depthDiagramValues(&s, kind_, &top, &bottom);
            if (top == missing_ || bottom == missing_ || s.zBottom < windowTop ||
                s.zTop > windowBottom)
                continue;
            const double z[2] = {std::max(s.zTop, windowTop), std::min(s.zBottom, windowBottom)};
            const double len = s.zBottom - s.zTop;
            auto valueAt = [&](double at) {
                return (len != 0.0 ? top + (bottom - top) * (at - s.zTop) / len : top) * factor_;
            };
            if (!any) {
                f.zFirst = z[0];
                f.z = z[0];
                f.v = valueAt(z[0]);
                any = true;
            }
            f.zLast = z[1];
            for (double at : z) {
                const double v = valueAt(at);
                if (std::fabs(v) > std::fabs(f.v)) {
                    f.v = v;
                    f.z = at;
                }
            }
        }
        i = j;
        char text[51];
        std::snprintf(text, sizeof text, format_, std::fabs(f.v) / factor_);
        if (any && f.zLast > f.zFirst && std::atof(text) != 0.0)
            fibres.push_back(f);
    }
    std::stable_sort(fibres.begin(), fibres.end(), [](const Fibre &a, const Fibre &b) {
        return std::fabs(a.v) > std::fabs(b.v);
    });
    // The code whose label band runs from its point to larger depths (or to smaller ones).
    auto codeTowards = [this](bool deeper) {
        return (labelBand(0.0, 0).first == 0.0) == deeper ? 0 : 2;
    };
    const double tiny = 1e-9 * std::max(1.0, std::fabs(windowBottom - windowTop));
    for (const Fibre &f : fibres) {
        double y = f.z - t_ / 2.0;  // a fibre inside the layer: the label centred on it
        int vcode = codeTowards(true);
        bool centred = true;
        if (f.z - f.zFirst <= tiny) {
            y = f.z + delta_;
            centred = false;
        } else if (f.zLast - f.z <= tiny) {
            y = f.z - delta_;
            vcode = codeTowards(false);
            centred = false;
        }
        if (!clear(y, vcode))
            continue;
        // A label centred on its fibre stands in the label gap at the fibre's own depth: its leader
        // ends at the diagram's outer edge, short of the gap, so that it never runs through the
        // text. A label beside its fibre takes the leader up to the label column.
        Grafic_Line(outer(f.v), f.z, centred ? X(sideMax_) : xL_, f.z);
        label(y, vcode, f.v);
    }
}

int SideDrawer::draw()
{
    if (Round_Decimals(factor_, 3) <= 0.0 || n_ <= 0 || sections_ == nullptr)
        return 0;
    const double windowTop = style_.depthTop, windowBottom = style_.depthBottom;
    for (int i = 0; i < n_; ++i) {
        const DEPTH_SECTION &s = sections_[i];
        double top, bottom;
        depthDiagramValues(&s, kind_, &top, &bottom);
        const bool values = top != missing_ && bottom != missing_;
        top *= factor_;
        bottom *= factor_;
        double exTop = extra_ ? s.evTop * factor_ : top;
        double exBottom = extra_ ? s.evBottom * factor_ : bottom;
        double zT = s.zTop, zB = s.zBottom;
        if (zB < windowTop || zT > windowBottom)
            continue;
        // The cut to the window, both pairs interpolated to it.
        auto at = [&](double a, double b, double z) {
            return zB != zT ? a + (b - a) * (z - zT) / (zB - zT) : a;
        };
        if (zT < windowTop || zB > windowBottom) {
            const double cutT = std::max(zT, windowTop), cutB = std::min(zB, windowBottom);
            if (values) {
                const double t0 = at(top, bottom, cutT), b0 = at(top, bottom, cutB);
                const double t1 = at(exTop, exBottom, cutT), b1 = at(exTop, exBottom, cutB);
                top = t0;
                bottom = b0;
                exTop = t1;
                exBottom = b1;
            }
            zT = cutT;
            zB = cutB;
        }
        if (!values) {
            arrows(zT, zB);
            continue;
        }
        const bool first = drawn_ == 0;
        if (first)
            firstZ_ = zT;
        areas(i, top, bottom, zT, zB);

        // The areas of the section: negative and positive parts of the lower and the upper line.
        Grafic_Push_State();
        const double loT = std::min(top, exTop), hiT = std::max(top, exTop);
        const double loB = std::min(bottom, exBottom), hiB = std::max(bottom, exBottom);
        bool written = false;
        const bool loNegative =
            polygon(loT, loB, zT, zB, true, patternA_, colour_[1], colour_[1]);
        written = loNegative;
        if (loNegative)
            polygon(hiT, hiB, zT, zB, true, patternB_, colour_[3], colour_[1]);
        written = polygon(hiT, hiB, zT, zB, false, patternA_, colour_[0], colour_[0]) || written;
        written = polygon(loT, loB, zT, zB, false, patternB_, colour_[2], colour_[0]) || written;
        if (s.minimumGoverns && written) {
            const int m = static_cast<int>(polyX_.size());
            double cx = 0.0, cy = 0.0;
            if (Polygon_Area(m, polyX_.data(), polyY_.data()) > 0.0)
                Polygon_Centroid(m, polyX_.data(), polyY_.data(), &cx, &cy);
            if (!std::isfinite(cx) || !std::isfinite(cy) ||
                Polygon_Area(m, polyX_.data(), polyY_.data()) <= 0.0) {
                // Without area the centroid is undefined: the mean of the points.
                cx = cy = 0.0;
                for (int k = 0; k < m; ++k) {
                    cx += polyX_[static_cast<size_t>(k)] / m;
                    cy += polyY_[static_cast<size_t>(k)] / m;
                }
            }
            penBlack();
            std::fprintf(Grafic_File, " 7 %d\n", 3);
            Grafic_Text(cx, cy, depthrow::minimumText());
            depthrow::markMinimum();
        }
        Grafic_Pop_State();

        penBlack();
        if (style_.layerLabels) {
            if (first)
                Grafic_Line(axisX_, zT, X(top), zT);  // the outline's closing line
        } else if (joint_) {
            jointScheme(i, top, bottom, zT, zB);
        } else {
            simpleScheme(top, bottom, zT, zB);
        }

        // The line that joins the section to the last one of positive thickness.
        if (!first) {
            const double a = Round_Decimals(top, 4), b = Round_Decimals(posV_, 4);
            const double px = X(posV_);
            if (a > 0.0 && b > 0.0) {
                pen(colour_[0]);
                Grafic_Line(X(top), zT, px, posZ_);
            } else if (a > 0.0) {
                pen(colour_[0]);
                Grafic_Line(X(top), zT, axisX_, posZ_);
                pen(colour_[1]);
                Grafic_Line(axisX_, zT, px, posZ_);
            } else if (b < 0.0) {
                pen(colour_[1]);
                Grafic_Line(X(top), zT, px, posZ_);
            } else {
                pen(colour_[1]);
                Grafic_Line(X(top), zT, axisX_, posZ_);
                pen(colour_[0]);
                Grafic_Line(axisX_, zT, px, posZ_);
            }
            penBlack();
            if (extra_) {
                const double ea = Round_Decimals(exTop, 4), eb = Round_Decimals(posExtra_, 4);
                if (ea >= 0.0 && eb >= 0.0) {
                    pen(colour_[0]);
                    Grafic_Line(X(exTop), zT, X(posExtra_), posZ_);
                } else if (ea <= 0.0 && eb <= 0.0) {
                    pen(colour_[1]);
                    Grafic_Line(X(exTop), zT, X(posExtra_), posZ_);
                }
                penBlack();
            }
        }
        lastZ_ = zB;
        lastV_ = bottom;
        if (first || Round_Decimals(zB - zT, 4) > 0.0) {
            posZ_ = zB;
            posV_ = bottom;
            posExtra_ = exBottom;
        }
        ++drawn_;
    }

    if (static_cast<int>(areas_.size()) >= limit_)
        return 1;
    if (drawn_ == 0)
        return 0;
    if (style_.layerLabels) {
        Grafic_Line(axisX_, lastZ_, X(lastV_), lastZ_);
        layerLabels();
        return 0;
    }
    sectionLine(lastZ_, lastV_);
    if (kind_ == 1 || kind_ == 7)
        strokes(lastZ_);
    if (joint_)
        endPhase();
    return 0;
}

}  // namespace

void drawDepthDiagramArrow(int side, double x, double depth, double u, double w)
{
    double px[7] = {0.0, 10.0, 5.0, 11.0, 5.0, 0.0, 4.0};
    double py[7] = {0.0, 11.5, 11.5, 20.0, 20.0, 9.0, 9.0};
    Transform_Points(px, py, 7, 0.0, 0.0, side == 1 ? PI / 2.0 : -PI / 2.0, 1.0);
    for (int k = 0; k < 7; ++k) {
        px[k] = x + px[k] * 0.02 * u;
        py[k] = depth + py[k] * 0.02 * w;
    }
    Grafic_Push_State();
    Grafic_Fill_Pattern(0);
    Grafic_Fill_Polygon(7, px, py);
    Grafic_Polyline(7, px, py);
    Grafic_Pop_State();
}

int drawDepthDiagramSide(const DEPTH_DIAGRAM *diagram, int count, const DEPTH_SECTION *sections,
                         double factor, int decimals, int patternA, int patternB, int colourMode,
                         double missingValue, int kind, int showExtra, int side, double axisX,
                         double sideMax, double gv, double t, double u, double w,
                         const DEPTH_DIAGRAM_STYLE *style)
{
    SideDrawer drawer(diagram, count, sections, factor, decimals, patternA, patternB, colourMode,
                      missingValue, kind, showExtra, side, axisX, sideMax, gv, t, u, w, style);
    return drawer.draw();
}
