// Drawing codes of graphics blocks and stripes (see pvlgraphic.h).
#include "platform/pvlview/pvlgraphic.h"
#include "platform/os/readrule.h"

#include "platform/orvowin/px/pxgraf.h"
#include "platform/pvlview/pvlpagelayout.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImageReader>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kBands = 12;
// How far the drawing of a graphic may reach beyond its box, cm.
constexpr double kEdgeRoom = 0.1;
constexpr size_t kMaxEmbeddedBytes = 16u << 20;
// Contour pictures of more triangles than this are drawn as one picture of kContourDotsPerCm
// (about 300 per inch, at most kMaxContourDots along a side); fewer are drawn as polygons.
constexpr size_t kVectorContourTriangles = 3000;
constexpr double kContourDotsPerCm = 120.0;
constexpr double kMaxContourDots = 4000.0;

std::string trimmed(const std::string &s)
{
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return std::string();
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// One code line: its numbers (up to the first token that is not one) and the rest of the line.
struct CodeLine {
    std::vector<double> numbers;
    bool finite = true;
    std::string rest;  // trimmed
    // The text between the bytes 0xAE and 0xAF, or the rest when it has none.
    std::string text() const
    {
        const size_t open = rest.find('\xAE');
        if (open == std::string::npos)
            return rest;
        const size_t close = rest.find('\xAF', open + 1);
        return rest.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    }
};

CodeLine splitCode(const std::string &line)
{
    CodeLine c;
    size_t stop = 0;
    c.numbers = pvlNumbers(line, &c.finite, &stop);
    c.rest = trimmed(line.substr(std::min(stop, line.size())));
    return c;
}

// The size in cm that the root element of an SVG picture gives (width and height with a unit;
// plain numbers and px at 90 per inch), else the renderer's default size at 90 per inch.
QSizeF svgSize(const QByteArray &bytes, const QSvgRenderer &renderer)
{
    auto length = [](QStringRef v) {
        static const struct {
            const char *unit;
            double cm;
        } units[] = {{"cm", 1}, {"mm", 0.1}, {"in", 2.54}, {"pt", 2.54 / 72}, {"pc", 2.54 / 6},
                     {"px", 2.54 / 90}};
        v = v.trimmed();
        double factor = 2.54 / 90;
        for (const auto &u : units)
            if (v.endsWith(QLatin1String(u.unit))) {
                factor = u.cm;
                v.chop(2);
                break;
            }
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok && d > 0 && !v.endsWith('%') ? d * factor : -1.0;
    };
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("svg")) {
                const double w = length(xml.attributes().value(QLatin1String("width")));
                const double h = length(xml.attributes().value(QLatin1String("height")));
                if (w > 0 && h > 0)
                    return QSizeF(w, h);
            }
            break;
        }
    }
    return QSizeF(renderer.defaultSize()) * (2.54 / 90.0);
}

// A raster picture decoded from its bytes (the format from the suffix, else from the bytes); a
// null image when it cannot be decoded or would take more than kMaxPixels pixels.
constexpr qint64 kMaxPixels = 64ll << 20;
QImage decodeImage(const QByteArray &bytes, const QString &suffix)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, attempt == 0 ? suffix.toLatin1() : QByteArray());
        const QSize size = reader.size();
        if (size.isValid() && qint64(size.width()) * size.height() > kMaxPixels)
            return QImage();
        const QImage image = reader.read();
        if (!image.isNull())
            return image;
    }
    return QImage();
}

// The graphics font sized in pixels.
QFont graphicFont(double pixelSize, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    f.setBold(bold);
    return f;
}

// The drawing state of a block.
struct State {
    QColor pen = Qt::black, fill = Qt::black;
    int pattern = 0;
    double width = 0.018;  // cm
    std::vector<double> dashes;
    double textHeight = 0.25;
    double textAngle = 0;  // degrees
    bool bold = false, narrow = false, background = false;
};

double classWidth(int penClass)
{
    switch (penClass) {
    case 1: return 0.013;
    case 3: return 0.05;
    case 4: return 0.025;
    default: return 0.018;
    }
}

// The polyline cut into its dashes (lengths in cm along the line, alternating dash and gap).
std::vector<QPolygonF> dashed(const QPolygonF &line, const std::vector<double> &pattern)
{
    double period = 0;
    for (double d : pattern)
        period += d;
    if (pattern.size() < 2 || period < 0.005)  // below 0.05 mm a period looks solid anyway
        return {line};
    std::vector<QPolygonF> out;
    size_t k = 0;
    double left = pattern[0];  // of the current dash or gap
    bool on = true;
    QPolygonF cur;
    for (int i = 0; i + 1 < line.size(); ++i) {
        QPointF a = line[i];
        const QPointF b = line[i + 1];
        double len = std::hypot(b.x() - a.x(), b.y() - a.y());
        if (on && cur.isEmpty())
            cur << a;
        // at most a bounded number of pieces: a long line with tiny dashes stays drawable
        int guard = 0;
        while (len > 1e-12 && guard++ < 100000) {
            const double step = std::min(left, len);
            const QPointF p = a + (b - a) * (step / len);
            if (on)
                cur << p;
            a = p;
            len -= step;
            left -= step;
            if (left <= 1e-12) {
                if (on && cur.size() >= 2)
                    out.push_back(cur);
                cur.clear();
                on = !on;
                k = (k + 1) % pattern.size();
                left = pattern[k];
                if (on)
                    cur << a;
            }
        }
    }
    if (on && cur.size() >= 2)
        out.push_back(cur);
    return out;
}

// A polygon clipped to the part where the linear value v satisfies sign · (v - level) >= 0.
struct ValuePoint {
    QPointF p;
    double v;
};
std::vector<ValuePoint> clipAtLevel(const std::vector<ValuePoint> &poly, double level, double sign)
{
    std::vector<ValuePoint> out;
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        const ValuePoint &a = poly[i], &b = poly[(i + 1) % n];
        const double da = sign * (a.v - level), db = sign * (b.v - level);
        if (da >= 0)
            out.push_back(a);
        if ((da >= 0) != (db >= 0)) {
            const double t = da / (da - db);
            out.push_back({a.p + (b.p - a.p) * t, level});
        }
    }
    return out;
}

double polygonArea(const QPolygonF &p)
{
    double a = 0;
    for (int i = 0; i < p.size(); ++i) {
        const QPointF &u = p[i], &w = p[(i + 1) % p.size()];
        a += u.x() * w.y() - w.x() * u.y();
    }
    return std::fabs(a) / 2;
}


// A triangle of a contour picture: its corners on the page with their values, and the range
// of the bands it is drawn in.
struct ContourTriangle {
    ValuePoint corner[3];
    double a = 0, b = 0;
};

// One block's drawing.
struct Drawer {
    Drawer(const PvlBlock &b, std::vector<PvlShape> &o, PvlLog &l, const QRectF &r)
        : block(b), out(o), log(l), box(r)
    {
    }
    const PvlBlock &block;
    std::vector<PvlShape> &out;
    PvlLog &log;
    QRectF box;
    double x1 = 0, y1 = 0, sx = 1, sy = 1;
    double unit = 1;   // page cm per drawing unit
    double paper = 1;  // page cm per paper cm of the codes (below 1 in a shrunk box)
    State state;
    std::vector<State> stack;
    std::vector<CodeLine> parsed;  // the block's code lines, read once by draw()
    // contours
    bool haveRange = false;
    double lo = 0, hi = 0;
    double ownLo = 1e300, ownHi = -1e300;
    bool contours = false;
    std::vector<ContourTriangle> pendingContour;

    QPointF map(double x, double y) const
    {
        return {box.left() + (x - x1) * sx * unit, box.bottom() - (y - y1) * sy * unit};
    }

    PvlShape shape(PvlShape::Kind kind) const
    {
        PvlShape s;
        s.kind = kind;
        // A drawing may reach its box's edge: the lines there (a wall's outline, the end ticks of
        // a chain) keep their whole width.
        s.clip = box.adjusted(-kEdgeRoom, -kEdgeRoom, kEdgeRoom, kEdgeRoom);
        return s;
    }
    void line(const QPolygonF &points, const QColor &colour, double width, bool dashes = false)
    {
        const std::vector<double> none;
        std::vector<double> pattern;
        for (double d : state.dashes)
            pattern.push_back(d * paper);
        for (const QPolygonF &piece : dashed(points, dashes ? pattern : none)) {
            PvlShape s = shape(PvlShape::Line);
            s.points = piece;
            s.color = colour;
            s.width = width;
            out.push_back(s);
        }
    }
    void fill(const QPolygonF &points, const QColor &colour, int pattern)
    {
        PvlShape s = shape(PvlShape::Fill);
        s.points = points;
        s.color = colour;
        s.pattern = pattern;
        out.push_back(s);
    }
    // A text at page point at; align 200 + h + v (+256, +512, +1024 turned), extra angle.
    void text(const QPointF &at, const QString &glyphs, int align, double angle)
    {
        PvlShape s = shape(PvlShape::Text);
        s.text = glyphs;
        s.anchor = at;
        s.capHeight = state.textHeight * paper;
        s.bold = state.bold;
        s.narrow = state.narrow;
        s.background = state.background;
        s.color = state.pen;
        const int a = std::max(0, align - 200);
        const int h = a & 7, v = a & 0xF8 & 0xFF;
        double turn = 0;
        if (a & 256)
            turn = 90;
        else if (a & 512)
            turn = 180;
        else if (a & 1024)
            turn = 270;
        s.angle = turn + angle;
        const double w = pvlTextWidth(glyphs, s.bold, s.narrow, s.capHeight);
        const double fh = (h & 4) ? 1.0 : (h & 2) ? 0.5 : 0.0;
        const double base = v >= 24 ? s.capHeight : v >= 8 ? s.capHeight / 2 : 0.0;
        s.box = QRectF(-fh * w, base - s.capHeight, w, s.capHeight);
        out.push_back(s);
    }

    // ---- pictures ------------------------------------------------------------------------

    void missingPicture(const QPointF &topLeft, const QString &name)
    {
        const double w = 2 * paper, h = 1 * paper;
        const QRectF r(topLeft, QSizeF(w, h));
        line(QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft(), r.topLeft()}),
             Qt::black, 0);
        const State keep = state;
        state.textHeight = 0.15;
        state.pen = Qt::black;
        state.background = false;
        text(r.center(), name, 210, 0);
        state = keep;
    }
    // Places a picture: size from its natural size, or fitted into fit (cm) when given.
    // factor scales the natural size; dpi is the resolution of a raster picture without one.
    void picture(const QPointF &topLeft, const QString &file, const QByteArray &bytes,
                 const QString &suffix, const QString &shown, const QSizeF &fit, const QSizeF &factor,
                 double dpi)
    {
        PvlShape s = shape(PvlShape::Picture);
        s.name = shown;
        QSizeF natural;
        if (suffix.compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
            QSvgRenderer r(bytes);
            if (r.isValid() && !r.defaultSize().isEmpty()) {
                s.svg = std::make_shared<const QByteArray>(bytes);
                natural = svgSize(bytes, r);
            }
        } else {
            QImage image = decodeImage(bytes, suffix);
            if (!image.isNull()) {
                // a picture without a resolution of its own reports Qt's default of 96 per inch
                const int dpm = image.dotsPerMeterX();
                const double res = (dpm <= 0 || std::abs(dpm - 3780) <= 1) ? dpi : dpm * 0.0254;
                natural = QSizeF(image.width() / res * 2.54, image.height() / res * 2.54);
                s.image = std::make_shared<const QImage>(std::move(image));
            }
        }
        if (natural.isEmpty()) {
            log.once("Bild nicht lesbar", file.toStdString());
            missingPicture(topLeft, shown);
            return;
        }
        QSizeF size;
        if (fit.isValid() && !fit.isEmpty()) {
            const double k = std::min(fit.width() / natural.width(), fit.height() / natural.height());
            size = natural * k;
        } else {
            size = QSizeF(natural.width() * factor.width(), natural.height() * factor.height());
        }
        s.rect = QRectF(topLeft, size * paper);
        out.push_back(s);
    }
    void pictureFile(const QPointF &topLeft, const std::string &name, const QSizeF &fit,
                     const QSizeF &factor, double dpi)
    {
        const QString shown = QFileInfo(QString::fromLocal8Bit(name.c_str()).replace('\\', '/')).fileName();
        const QString file = pvlResolvePicture(name);
        QFile f(file);
        if (file.isEmpty() || !f.open(QIODevice::ReadOnly) || f.size() > qint64(kMaxEmbeddedBytes)) {
            log.once("Bild nicht gefunden", name);
            missingPicture(topLeft, shown);
            return;
        }
        picture(topLeft, file, f.readAll(), QFileInfo(file).suffix(), shown, fit, factor, dpi);
    }

    // ---- codes -----------------------------------------------------------------------------

    // The points of a code 18 polygon: n points on this line and, when they run over, on the
    // following lines (consumed).
    QPolygonF polygon(const CodeLine &c, size_t &i, bool &ok)
    {
        const int n = c.numbers.size() >= 2 ? readToInt(c.numbers[1]) : 0;
        std::vector<double> v(c.numbers.begin() + std::min<size_t>(2, c.numbers.size()), c.numbers.end());
        ok = c.finite && n >= 0 && n <= 100000;
        while (ok && v.size() < static_cast<size_t>(2 * n) && i + 1 < block.codes.size()) {
            const CodeLine &more = parsed[i + 1];
            if (more.numbers.empty() || !more.rest.empty())
                break;
            ++i;
            ok = more.finite;
            v.insert(v.end(), more.numbers.begin(), more.numbers.end());
        }
        QPolygonF p;
        for (int k = 0; ok && k < n && static_cast<size_t>(2 * k + 1) < v.size(); ++k)
            p << map(v[2 * k], v[2 * k + 1]);
        return p;
    }

    // A contour triangle with the band range in force where it stands; it is drawn with the
    // triangles around it when the next other code comes (flushContour).
    void contour(const CodeLine &c)
    {
        const std::vector<double> &n = c.numbers;
        ContourTriangle t;
        for (int k = 0; k < 3; ++k)
            t.corner[k] = {map(n[1 + 3 * k], n[2 + 3 * k]), n[3 + 3 * k]};
        t.a = haveRange ? lo : ownLo;
        t.b = haveRange ? hi : ownHi;
        contours = true;
        lo = t.a, hi = t.b;
        pendingContour.push_back(t);
    }

    // The triangles read so far, drawn before whatever the next code draws.
    void flushContour()
    {
        std::vector<ContourTriangle> triangles;
        triangles.swap(pendingContour);
        if (triangles.size() > kVectorContourTriangles) {
            rasterContour(triangles);
            return;
        }
        for (const ContourTriangle &t : triangles)
            bandPieces(t);
    }

    // One triangle cut at the band limits, each piece filled in its band's colour.
    void bandPieces(const ContourTriangle &t)
    {
        const std::vector<ValuePoint> tri(std::begin(t.corner), std::end(t.corner));
        if (!(t.b > t.a)) {
            QPolygonF p;
            for (const ValuePoint &q : tri)
                p << q.p;
            fill(p, pvlContourColour(kBands / 2, kBands + 1), 64);
            return;
        }
        const double d = (t.b - t.a) / kBands;
        for (int band = 0; band < kBands; ++band) {
            std::vector<ValuePoint> piece = tri;
            if (band > 0)
                piece = clipAtLevel(piece, t.a + band * d, +1);
            if (band + 1 < kBands && piece.size() >= 3)
                piece = clipAtLevel(piece, t.a + (band + 1) * d, -1);
            QPolygonF p;
            for (const ValuePoint &q : piece)
                p << q.p;
            if (p.size() >= 3 && polygonArea(p) > 1e-10)
                fill(p, pvlContourColour(band, kBands), 64);
        }
    }

    // A fine net as one picture: every dot takes the band of the value interpolated at its
    // centre, so the band limits are those of the pieces, sharp to a dot, and the page holds one
    // picture instead of a polygon per band and triangle (a net of 50 000 triangles gave pages of
    // several MB that a reader took seconds to show). Dots no triangle covers stay transparent.
    void rasterContour(const std::vector<ContourTriangle> &triangles)
    {
        QRectF bounds;
        for (const ContourTriangle &t : triangles) {
            const QPolygonF corners({t.corner[0].p, t.corner[1].p, t.corner[2].p});
            if (std::all_of(corners.begin(), corners.end(),
                            [](const QPointF &q) { return std::isfinite(q.x()) && std::isfinite(q.y()); }))
                bounds |= corners.boundingRect();
        }
        bounds = bounds.intersected(box.adjusted(-kEdgeRoom, -kEdgeRoom, kEdgeRoom, kEdgeRoom));
        if (bounds.isEmpty())
            return;
        const double perCm = std::min(kContourDotsPerCm, kMaxContourDots / std::max(bounds.width(), bounds.height()));
        const int w = std::max(1, static_cast<int>(std::ceil(bounds.width() * perCm)));
        const int h = std::max(1, static_cast<int>(std::ceil(bounds.height() * perCm)));
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        image.setDotsPerMeterX(static_cast<int>(std::lround(perCm * 100)));
        image.setDotsPerMeterY(static_cast<int>(std::lround(perCm * 100)));
        QRgb colours[kBands];
        for (int band = 0; band < kBands; ++band)
            colours[band] = pvlContourColour(band, kBands).rgb();
        const QRgb even = pvlContourColour(kBands / 2, kBands + 1).rgb();
        for (const ContourTriangle &t : triangles) {
            // the corners in dots of the picture
            double x[3], y[3];
            bool finite = true;
            for (int k = 0; k < 3; ++k) {
                x[k] = (t.corner[k].p.x() - bounds.left()) * perCm;
                y[k] = (t.corner[k].p.y() - bounds.top()) * perCm;
                finite = finite && std::isfinite(x[k]) && std::isfinite(y[k]) && std::isfinite(t.corner[k].v);
            }
            const double det = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
            if (!finite || !std::isfinite(det) || !(std::fabs(det) > 1e-12))
                continue;
            // the dots whose centres may lie in the triangle, clipped to the picture before
            // they are counted in whole dots
            auto dot = [](double v, int last) { return static_cast<int>(std::clamp(v, 0.0, double(last))); };
            const int i0 = dot(std::floor(std::min({x[0], x[1], x[2]}) - 0.5), w - 1);
            const int i1 = dot(std::ceil(std::max({x[0], x[1], x[2]}) - 0.5), w - 1);
            const int j0 = dot(std::floor(std::min({y[0], y[1], y[2]}) - 0.5), h - 1);
            const int j1 = dot(std::ceil(std::max({y[0], y[1], y[2]}) - 0.5), h - 1);
            const bool banded = t.b > t.a;
            const double d = banded ? (t.b - t.a) / kBands : 1.0;
            // a dot centre on an edge shared by two triangles belongs to both: no gap between them
            const double eps = -1e-9;
            for (int j = j0; j <= j1; ++j) {
                auto *line = reinterpret_cast<QRgb *>(image.scanLine(j));
                const double py = j + 0.5;
                for (int i = i0; i <= i1; ++i) {
                    const double px = i + 0.5;
                    const double l1 = ((px - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (py - y[0])) / det;
                    const double l2 = ((x[1] - x[0]) * (py - y[0]) - (px - x[0]) * (y[1] - y[0])) / det;
                    const double l0 = 1.0 - l1 - l2;
                    if (l0 < eps || l1 < eps || l2 < eps)
                        continue;
                    if (!banded) {
                        line[i] = even;
                        continue;
                    }
                    const double v = l0 * t.corner[0].v + l1 * t.corner[1].v + l2 * t.corner[2].v;
                    const double k = std::floor((v - t.a) / d);
                    line[i] = colours[!(k > 0) ? 0 : k >= kBands - 1 ? kBands - 1 : static_cast<int>(k)];
                }
            }
        }
        PvlShape s = shape(PvlShape::Picture);
        s.rect = QRectF(bounds.topLeft(), QSizeF(w / perCm, h / perCm));
        s.image = std::make_shared<const QImage>(std::move(image));
        out.push_back(s);
    }

    void legend()
    {
        // The labels stand at the band limits, centred on them: the scale keeps half a label
        // inside the box at either end, so that no label reaches above the box into a caption.
        const double textHeight = 0.18, w = 0.35;
        const double cell = std::min(0.3, std::max(0.0, box.height() - textHeight) / kBands);
        const double base = box.bottom() - textHeight / 2;
        const double left = box.right() + 0.3;
        const State keep = state;
        state = State();
        state.textHeight = textHeight;
        for (int k = 0; k < kBands; ++k) {
            const double bottom = base - k * cell;
            const QRectF r(left, bottom - cell, w, cell);
            QPolygonF p({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
            fill(p, hi > lo ? pvlContourColour(k, kBands) : pvlContourColour(kBands / 2, kBands + 1), 64);
            out.back().clip = QRectF();
            line(QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft(), r.topLeft()}),
                 Qt::black, 0);
            out.back().clip = QRectF();
        }
        for (int k = 0; k <= kBands; k += 3) {
            const double v = k == kBands ? hi : lo + (hi - lo) * k / kBands;
            text(QPointF(left + w + 0.08, base - k * cell),
                 QString::fromStdString(pvlLegendValue(v)), 209, 0);
            out.back().clip = QRectF();
        }
        state = keep;
    }

    void symbol(const QPointF &at, const std::string &name)
    {
        const double s = paper;
        auto pt = [&](double dx, double dy) { return QPointF(at.x() + dx * s, at.y() - dy * s); };
        const double w = 0.01 * s;
        if (name == "Okay_Box" || name == "Empty_Box") {
            const double h = 0.15;
            fill(QPolygonF({pt(-h, -h), pt(h, -h), pt(h, h), pt(-h, h)}), Qt::white, 64);
            line(QPolygonF({pt(-h, -h), pt(h, -h), pt(h, h), pt(-h, h), pt(-h, -h)}), Qt::black, w);
            if (name == "Okay_Box")
                line(QPolygonF({pt(-0.1, 0.0), pt(-0.03, -0.09), pt(0.11, 0.1)}), Qt::black, 0.025 * s);
        } else if (name == "MomPf-" || name == "MomPf+") {
            // three quarters of a circle, open at the top right; the head at the arc's end
            const double r = 0.3, dir = name == "MomPf+" ? 1.0 : -1.0;
            const double start = 45, sweep = 270 * dir;
            const double from = dir > 0 ? start : start + 90;
            QPolygonF arc;
            const int n = 36;
            for (int k = 0; k <= n; ++k) {
                const double a = (from + sweep * k / n) * kPi / 180;
                arc << pt(r * std::cos(a), r * std::sin(a));
            }
            line(arc, state.pen, 0.018 * s);
            const double end = (from + sweep) * kPi / 180;
            const QPointF tip = arc.back();
            // the head points along the direction of turning
            const double tx = -std::sin(end) * dir, ty = std::cos(end) * dir;
            const double len = 0.12, half = 0.05;
            const QPointF back(tip.x() - tx * len * s, tip.y() + ty * len * s);
            const QPointF side(-ty * half * s, -tx * half * s);
            fill(QPolygonF({tip, back + side, back - side}), state.pen, 64);
        } else if (name == "Global_Node_Mask") {
            const double r = 0.06;
            QPolygonF disc;
            for (int k = 0; k < 24; ++k) {
                const double a = 2 * kPi * k / 24;
                disc << pt(r * std::cos(a), r * std::sin(a));
            }
            fill(disc, Qt::white, 64);
            disc << disc.front();
            line(disc, Qt::black, 0.015 * s);
        } else {
            log.once("unbekanntes Symbol", name);
            const double h = 0.08;
            line(QPolygonF(QVector<QPointF>{pt(-h, -h), pt(h, h)}), state.pen, 0);
            line(QPolygonF(QVector<QPointF>{pt(-h, h), pt(h, -h)}), state.pen, 0);
        }
    }

    // Record 75; i moves past the embedded bytes.
    void pictureRecord(const CodeLine &c, size_t &i)
    {
        const std::vector<double> &n = c.numbers;
        const unsigned flags = readToBits(n[1]);
        size_t k = 4;
        auto next = [&](double missing) { return k < n.size() ? n[k++] : (++k, missing); };
        const double dpi = (flags & 0x30) ? next(300) : 300;
        double f1 = 1, f2 = 1, w = 10, h = 10;
        if (flags & 0x1)
            f1 = next(1), f2 = next(1);
        if (flags & 0xE)
            w = next(10), h = next(10);
        const QPointF at = map(n[2], n[3]);
        const QSizeF fit = (flags & 0xE) ? QSizeF(w, h) : QSizeF();
        const QSizeF factor(f1 > 0 ? f1 : 1, f2 > 0 ? f2 : 1);
        const double res = dpi > 0 ? dpi : 300;
        const std::string name = c.text();
        if (!(flags & 0x1000)) {
            pictureFile(at, name, fit, factor, res);
            return;
        }
        // the bytes: "{", hex lines, "}"
        QByteArray hex;
        bool open = false, closed = false, tooLarge = false;
        const size_t first = i;
        while (i + 1 < block.codes.size() && !closed) {
            const std::string &l = block.codes[++i];
            // a line that is not one run of hex digits ends bytes whose "}" is missing: it is a
            // code again
            if (open && trimmed(l).find_first_not_of("0123456789abcdefABCDEF{}") != std::string::npos) {
                --i;
                break;
            }
            for (char ch : l) {
                if (ch == '{') {
                    open = true;
                } else if (ch == '}') {
                    closed = true;
                    break;
                } else if (open && std::isxdigit(static_cast<unsigned char>(ch))) {
                    if (static_cast<size_t>(hex.size()) < 2 * kMaxEmbeddedBytes)
                        hex.append(ch);
                    else
                        tooLarge = true;
                }
            }
            if (!open)
                break;  // no bytes follow: the line is a code of its own
        }
        // the line looked at for "{" is a code of its own (none when the record was the last line)
        if (!open && i > first)
            --i;
        const QString shown = QString::fromLocal8Bit(name.c_str());
        if (tooLarge || !closed) {
            log.once(tooLarge ? "eingebettetes Bild zu groß" : "eingebettetes Bild ohne Ende");
            missingPicture(at, shown);
            return;
        }
        QString suffix = shown;
        while (suffix.startsWith('.'))
            suffix.remove(0, 1);
        picture(at, QStringLiteral("(eingebettet)"), QByteArray::fromHex(hex), suffix, shown, fit,
                factor, res);
    }

    void draw()
    {
        // Every line is read once: a contour picture has tens of thousands of them.
        parsed.clear();
        parsed.reserve(block.codes.size());
        for (const std::string &l : block.codes)
            parsed.push_back(splitCode(l));
        // the block's own value range, for contour triangles without a code 72
        for (const CodeLine &c : parsed) {
            if (c.finite && c.numbers.size() >= 10 && c.numbers[0] == 46)
                for (int k = 0; k < 3; ++k) {
                    ownLo = std::min(ownLo, c.numbers[3 + 3 * k]);
                    ownHi = std::max(ownHi, c.numbers[3 + 3 * k]);
                }
        }
        for (size_t i = 0; i < block.codes.size(); ++i) {
            const CodeLine &c = parsed[i];
            if (c.numbers.empty()) {
                if (!c.rest.empty())
                    log.once("unlesbare Zeichenzeile", c.rest);
                continue;
            }
            if (!pendingContour.empty() && !(c.finite && c.numbers[0] == 46))
                flushContour();
            if (!c.finite) {
                log.once("Zeichenzeile mit ungültiger Zahl übergangen");
                if (c.numbers[0] == 18) {
                    bool ok = true;
                    polygon(c, i, ok);  // its continuation lines go with it
                }
                continue;
            }
            const size_t at = i;
            if (!code(c, i))
                log.once("unvollständige Zeichenzeile übergangen", trimmed(block.codes[i]));
            i = std::max(i, at);  // a code never steps back behind its own line
        }
        flushContour();
        if (contours)
            legend();
    }

    // One code; false when its fields are missing.
    bool code(const CodeLine &c, size_t &i)
    {
        const std::vector<double> &n = c.numbers;
        const int code = readToInt(n[0]);
        auto need = [&](size_t count) { return n.size() >= count; };
        switch (code) {
        case 1:
            if (!need(5))
                return false;
            line(QPolygonF(QVector<QPointF>{map(n[1], n[2]), map(n[3], n[4])}), state.pen, state.width * paper, true);
            return true;
        case 2:
        case 3:
            if (!need(3))
                return false;
            text(map(n[1], n[2]), pvlPlainGlyphs(pvlWithoutNegativeZero(c.text(), false)), 201, code == 3 ? state.textAngle : 0);
            return true;
        case 9:
        case 10:
            if (!need(6))
                return false;
            text(map(n[1], n[2]), pvlPlainGlyphs(pvlWithoutNegativeZero(c.text(), false)), readToInt(n[5]),
                 code == 10 ? state.textAngle : 0);
            return true;
        case 4:
            if (!need(2))
                return false;
            state.width = classWidth(readToInt(n[1]));
            return true;
        case 6:
            if (!need(2))
                return false;
            state.width = std::clamp(n[1], 0.0, 2.0);
            return true;
        case 7:
            if (!need(2))
                return false;
            state.bold = n[1] >= 5;
            return true;
        case 8:
            if (!need(2))
                return false;
            state.narrow = readToInt(n[1]) == 6;
            return true;
        case 13:
            if (!need(2))
                return false;
            state.textHeight = std::clamp(n[1], 0.0, 30.0);
            return true;
        case 14:
            if (!need(2))
                return false;
            state.textAngle = n[1];
            return true;
        case 23:
            if (!need(2))
                return false;
            state.background = readToInt(n[1]) == 1;
            return true;
        case 16: case 21: case 52: case 53: case 59: case 60: case 61:
            return true;
        case 18: {
            bool ok = true;
            const QPolygonF p = polygon(c, i, ok);
            if (!ok || p.size() < 3) {
                log.once("Vieleck mit weniger als drei Punkten übergangen");
                return true;
            }
            fill(p, state.fill, state.pattern);
            return true;
        }
        case 20:
            if (!need(2))
                return false;
            state.pattern = (n[1] >= 0 && n[1] <= 64) ? readToInt(n[1]) : 0;
            return true;
        case 24: {
            if (!need(5))
                return false;
            const QPointF a = map(n[1], n[2]), b = map(n[3], n[4]);
            fill(QPolygonF({a, QPointF(b.x(), a.y()), b, QPointF(a.x(), b.y())}), state.fill, state.pattern);
            return true;
        }
        case 27:
            if (!need(3))
                return false;
            pictureFile(map(n[1], n[2]), c.rest, QSizeF(), QSizeF(1, 1), 300);
            return true;
        case 30:
            if (stack.size() < 1000)
                stack.push_back(state);
            return true;
        case 31:
            if (!stack.empty()) {
                state = stack.back();
                stack.pop_back();
            }
            return true;
        case 34:
            if (!need(3))
                return false;
            symbol(map(n[1], n[2]), c.rest);
            return true;
        case 38: {
            if (!need(2))
                return false;
            const int count = readToInt(n[1]);
            state.dashes.clear();
            bool positive = false;
            for (int k = 0; k < count && k < 64 && static_cast<size_t>(2 + k) < n.size(); ++k) {
                state.dashes.push_back(std::max(0.0, n[2 + static_cast<size_t>(k)]));
                positive = positive || n[2 + static_cast<size_t>(k)] > 0;
            }
            if (!positive || state.dashes.size() < 2)
                state.dashes.clear();
            return true;
        }
        case 46:
            if (!need(10))
                return false;
            contour(c);
            return true;
        case 50:
        case 51: {
            if (!need(4))
                return false;
            const QColor col(std::clamp(readToInt(n[1]), 0, 255), std::clamp(readToInt(n[2]), 0, 255),
                             std::clamp(readToInt(n[3]), 0, 255));
            (code == 50 ? state.pen : state.fill) = col;
            return true;
        }
        case 62:
            if (!need(2))
                return false;
            state.fill = pvlPaletteColour(readToInt(n[1]));
            return true;
        case 72:
            if (!need(3))
                return false;
            haveRange = true;
            lo = std::min(n[1], n[2]);
            hi = std::max(n[1], n[2]);
            return true;
        case 75:
            if (!need(4))
                return false;
            pictureRecord(c, i);
            return true;
        default:
            log.once("unbekannter Zeichencode " + std::to_string(code) + " übergangen");
            return true;
        }
    }
};

} // namespace

QString pvlPictureFolder()
{
    QString data = qEnvironmentVariable("DATA");
    while (data.endsWith('/') || data.endsWith('\\'))
        data.chop(1);
    return data + QStringLiteral("/pvlfont");
}

QString pvlResolvePicture(const std::string &raw)
{
    QString name = QString::fromLocal8Bit(trimmed(raw).c_str());
    if (name.isEmpty())
        return QString();
    name.replace(QLatin1String("%FONT%"), pvlPictureFolder(), Qt::CaseInsensitive);
    name.replace('\\', '/');
    QStringList candidates;
    if (name.endsWith(QLatin1String(".ocm"), Qt::CaseInsensitive)) {
        const QString base = name.left(name.size() - 4);
        for (const char *ext : {".svg", ".png", ".bmp"})
            candidates << base + QLatin1String(ext);
    }
    candidates << name;
    for (const QString &c : candidates) {
        const QString found = QDir::isAbsolutePath(c) ? pxFindIgnoringCase(QStringLiteral("/"), c.mid(1))
                                                      : pxFindIgnoringCase(pvlPictureFolder(), c);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

QColor pvlContourColour(int band, int bands)
{
    // blue, cyan, green, yellow, red at equal distances
    static const double stops[5][3] = {{0, 0, 255}, {0, 255, 255}, {0, 255, 0}, {255, 255, 0}, {255, 0, 0}};
    const double t = bands > 1 ? std::clamp(static_cast<double>(band) / (bands - 1), 0.0, 1.0) : 0.5;
    const double at = t * 4;
    const int seg = std::min(3, static_cast<int>(at));
    const double f = at - seg;
    int rgb[3];
    for (int k = 0; k < 3; ++k)
        rgb[k] = static_cast<int>(std::lround(stops[seg][k] + (stops[seg + 1][k] - stops[seg][k]) * f));
    return QColor(rgb[0], rgb[1], rgb[2]);
}

std::string pvlLegendValue(double v)
{
    // Three significant digits in fixed notation (a legend of forces in the thousands reads
    // "1235", not "1.23e+03"), at most the four decimals the graphic carries.
    int decimals = 4;
    if (std::isfinite(v) && std::fabs(v) >= 1e-4)
        decimals = std::clamp(2 - static_cast<int>(std::floor(std::log10(std::fabs(v)))), 0, 4);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string text(buf);
    // Trailing zeros dropped as "%g" drops them; a value rounded to zero has no sign.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

double pvlTextWidth(const QString &text, bool bold, bool narrow, double capHeight)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))  // no fonts without one
        return 0.75 * capHeight * text.size() * (narrow ? kPvlNarrow : 1.0);
    const QFontMetricsF m(graphicFont(1000, bold));
    const double cap = m.capHeight() > 0 ? m.capHeight() : 730;
    return m.horizontalAdvance(text) / cap * capHeight * (narrow ? kPvlNarrow : 1.0);
}

QFont pvlGraphicFont(double capHeight, bool bold)
{
    static double ratio = 0;  // cap height per pixel of size
    if (ratio <= 0) {
        const QFontMetricsF m(graphicFont(1000, false));
        ratio = m.capHeight() > 0 ? m.capHeight() / 1000 : 0.73;
    }
    return graphicFont(capHeight / ratio, bold);
}

void pvlDrawBlock(const PvlBlock &block, const PvlItem &box, std::vector<PvlShape> &out, PvlLog &log)
{
    Drawer d(block, out, log, QRectF(box.x, box.y, box.w, box.h));
    const auto &f = block.frame;
    const bool framed = block.kind == PvlBlock::Graphic || block.stripeFrame;
    d.x1 = framed ? f[0] : 0;
    d.y1 = framed ? f[2] : 0;
    d.sx = framed && f[1] < f[0] ? -1 : 1;
    d.sy = framed && f[3] < f[2] ? -1 : 1;
    d.unit = box.unit * box.scale;
    d.paper = box.scale;
    d.draw();
}
