// The check of the analysis input geometry before a net or analysis run: the POINTS, LINES and
// AREAS sections are read back into MEBA95_KOLP and checked; the first problem is shown to the
// user. Messages are the program's 8-bit texts (code page 850).
#include "fe/feinpformat.h"
#include "fe/femessage.h"
#include "fe/fetextread.h"
#include "fe/kolpnet.h"
#include "kvtlib/kvtread.h"
#include "model/kolpdata.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace {

// Shows one message in an information box titled "Info" with an Ok button; returns 0 for the
// callers' "return showInfo(...)".
int showInfo(const char *format, ...) __attribute__((format(printf, 1, 2)));
int showInfo(const char *format, ...)
{
    // vsnprintf stops at the buffer size, so a message beyond 511 characters is cut, not written
    // past the end.
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return showFeMessage(FE_BOX_INFO, text);
}

// The next integer of the stream (across line ends); false when none can be read.
bool readInt(FILE *file, int *value)
{
    // %d skips blanks and line ends first. A token that is no number stays unread in the stream,
    // and both that and the end of the file give false.
    return std::fscanf(file, "%d", value) == 1;
}

// The points a chain reaches through a line: its far end, or its arc points without the one it
// leaves.
void appendReached(const FeInputLine *line, bool backwards, QVector<double> &xs,
                   QVector<double> &ys)
{
    if (line->arc == nullptr) {
        const FeInputPoint *p = backwards ? line->start : line->end;
        xs.append(p->x);
        ys.append(p->y);
        return;
    }
    const FeLineArc &a = *line->arc;
    if (backwards) {
        // Starts at pointCount - 2 because the last arc point is the one being left. With 5
        // points, backwards adds 3, 2, 1, 0 and forwards adds 1 to 4, so joined lines never enter
        // their common point twice.
        for (int i = a.pointCount - 2; i >= 0; --i) {
            xs.append(a.xs[i]);
            ys.append(a.ys[i]);
        }
    } else {
        for (int i = 1; i < a.pointCount; ++i) {
            xs.append(a.xs[i]);
            ys.append(a.ys[i]);
        }
    }
}

}  // namespace

// Linear search; with a repeated number the first entry wins. The result points into inputPoints,
// so it holds only while that list is not extended.
FeInputPoint *MEBA95_KOLP::findInputPoint(int number)
{
    for (FeInputPoint &p : inputPoints)
        if (p.number == number)
            return &p;
    return nullptr;
}

// As for points, the first entry with the number wins. Repeated line numbers are reported only by
// checkInputLines.
FeInputLine *MEBA95_KOLP::findInputLine(int number)
{
    for (FeInputLine &l : inputLines)
        if (l.number == number)
            return &l;
    return nullptr;
}

// Replaces the line's arc by a polyline along the circle through both ends. sag is the rise as a
// fraction of the chord, positive when the arc bulges to the left of the direction from start to
// end. It must not be 0, since the radius divides by the rise; readInputGeometry calls this only
// for lines with a sag.
void buildLineArc(FeInputLine &line)
{
    delete line.arc;
    line.arc = nullptr;
    if (line.start == nullptr || line.end == nullptr)
        return;
    auto *arc = new FeLineArc;
    line.arc = arc;
    const double x1 = line.start->x, y1 = line.start->y;
    const double x2 = line.end->x, y2 = line.end->y;
    const double dx = x2 - x1, dy = y2 - y1;
    const double c = std::hypot(dx, dy);
    // Two points with different numbers may share coordinates. The chord is then 0 and the
    // divisions by c below are impossible, so three coincident points stand in for the arc.
    if (c == 0.0) {
        arc->pointCount = 3;
        arc->xs = {x1, x1, x2};
        arc->ys = {y1, y1, y2};
        return;
    }
    const double h = line.sag * c;
    // r and w carry the sign of h, which puts the centre on the side opposite the bulge. For a
    // chord from (0,0) to (10,0) and sag 0.25: h = 2.5, r = 125 / 20 = 6.25, w = 3.75, centre (5,
    // -3.75).
    const double r = (c * c + 4.0 * h * h) / (8.0 * h);
    const double w = r - h;
    arc->centreX = (x1 + x2) / 2.0 + w * dy / c;
    arc->centreY = (y1 + y2) / 2.0 - w * dx / c;
    double opening = 2.0 * std::atan2(c / 2.0, w);
    // With a negative rise w has the opposite sign, and atan2 yields the rest of the full circle.
    // Sag -0.25 gives 253.74 degrees, and 360 less that is the true 106.26.
    if (h < 0.0)
        opening = 2.0 * M_PI - opening;
    // Keeps each step below 5 degrees: 106.26 / 5 + 1 gives k = 22 inner points, hence 23 steps of
    // 4.62 degrees and 24 points with the ends.
    const int k = int(opening * 57.29578 / 5.0 + 1.0);
    double step;
    if (k > 0) {
        step = opening / (k + 1);
        arc->pointCount = k + 2;
    } else {
        step = opening / 2.0;
        arc->pointCount = 3;
    }
    // An arc bulging to the left runs clockwise from start to end, so its rotation is negative.
    if (line.sag > 0.0)
        step = -step;
    arc->xs.append(x1);
    arc->ys.append(y1);
    for (int i = 1; i <= arc->pointCount - 2; ++i) {
        const double t = i * step;
        const double ux = x1 - arc->centreX, uy = y1 - arc->centreY;
        arc->xs.append(arc->centreX + ux * std::cos(t) - uy * std::sin(t));
        arc->ys.append(arc->centreY + ux * std::sin(t) + uy * std::cos(t));
    }
    // The end is copied, not rotated into place, so rounding cannot open a gap to the next line.
    arc->xs.append(x2);
    arc->ys.append(y2);
}

// Reads lineCount line numbers, orders them into one closed chain and returns it counter-clockwise
// for sign 1, clockwise for sign -1. The caller receives a new object whose lines still point into
// inputLines. Null means failure, already reported unless lineCount was below 1.
FeAreaOutline *MEBA95_KOLP::readAreaOutline(FILE *file, int position, int lineCount, int sign)
{
    QVector<FeInputLine *> given;
    for (int i = 0; i < lineCount; ++i) {
        int number = 0;
        if (!readInt(file, &number)) {
            showInfo("Kapitel AREAS, Position %d: Fehler bei der Umrandungsbeschreibung",
                     position);
            return nullptr;
        }
        FeInputLine *line = findInputLine(number);
        if (line == nullptr) {
            showInfo("Kapitel AREAS, Position %d: Linie %d ist nicht definiert", position, number);
            return nullptr;
        }
        given.append(line);
    }
    if (given.isEmpty())
        return nullptr;

    // Chain from the first line forwards; a line may come again, only not right after itself.
    QVector<FeInputLine *> chain{given[0]};
    QVector<int> reversed{0};
    const FeInputPoint *first = given[0]->start;
    const FeInputPoint *current = given[0]->end;
    int previous = 0;
    // Joints are compared as point pointers, so equal coordinates under different numbers do not
    // connect. Lines A-B, C-B, C-A chain as 1, 2 backwards, 3, with reversed = 0, 1, 0.
    while (current != first) {
        int next = -1;
        bool backwards = false;
        for (int i = 0; i < given.size() && next < 0; ++i) {
            // The line just used also touches the current point; without this skip the chain could
            // turn straight back along it.
            if (i == previous)
                continue;
            if (given[i]->start == current)
                next = i;
            else if (given[i]->end == current) {
                next = i;
                backwards = true;
            }
        }
        if (next < 0) {
            if (chain.size() == lineCount)
                showInfo("Kapitel AREAS, Position %d: Der Polygonzug ist bei Punkt %d nicht "
                         "geschlossen",
                         position, current ? current->number : 0);
            else
                showInfo("Kapitel AREAS, Position %d: Zu viele Linien", position);
            return nullptr;
        }
        // Since lines may be used again, this limit is what guarantees that the loop ends.
        if (chain.size() == lineCount) {
            showInfo("Kapitel AREAS, Position %d: Zu viele Linien", position);
            return nullptr;
        }
        chain.append(given[next]);
        reversed.append(backwards ? 1 : 0);
        current = backwards ? given[next]->start : given[next]->end;
        previous = next;
    }
    // The chain came back to its first point before using as many lines as were announced, for
    // example after 3 of 5.
    if (chain.size() != lineCount) {
        showInfo("Kapitel AREAS, Position %d: Zu viele Linien", position);
        return nullptr;
    }

    // Twice the signed area of the polygon of the points reached, counter-clockwise positive.
    QVector<double> xs, ys;
    for (int i = 0; i < chain.size(); ++i)
        appendReached(chain[i], reversed[i] != 0, xs, ys);
    double twice = 0.0;
    for (int i = 0; i < xs.size(); ++i) {
        // The first point pairs with the last one, which closes the polygon. A rectangle 2 by 1
        // run counter-clockwise sums to 4, twice its area.
        const int p = i == 0 ? xs.size() - 1 : i - 1;
        twice += xs[p] * ys[i] - ys[p] * xs[i];
    }
    // The coordinates are those of the file: mm in N and mm, m in kN and m.
    if (std::fabs(twice) < 0.01) {
        // The literal is split because a hex escape takes in all hex digits that follow, and the c
        // of "che" is one.
        showInfo("Kapitel AREAS, Position %d: Eine Fl\x84"
                 "che ist kleiner als 0.005 %s\xfd",
                 position, meba95_data.unitsKNm ? "m" : "mm");
        return nullptr;
    }

    auto *outline = new FeAreaOutline;
    outline->lineCount = lineCount;
    if ((twice > 0.0) == (sign > 0)) {
        outline->lines = chain;
        outline->reversed = reversed;
    } else {
        for (int i = chain.size() - 1; i >= 0; --i) {
            outline->lines.append(chain[i]);
            outline->reversed.append(reversed[i] != 0 ? 0 : 1);
        }
    }
    return outline;
}

// Returns 1 when all three sections were read, 0 after the first problem. The order is binding:
// lines look up points and areas look up lines, and each list is complete before pointers into it
// are taken. After a failure the entries read so far remain in the lists.
int MEBA95_KOLP::readInputGeometry(FILE *file)
{
    clearInputAreas();
    if (file == nullptr)
        return showInfo("Kapitel POINTS fehlt.");

    int count = 0;
    if (!Find_Keyword_Value(FEINP_KEY_POINTS, file, &count))
        return showInfo("Kapitel POINTS fehlt.");
    if (count < 1)
        return showInfo("Die Anzahl der Punkte ist kleiner oder gleich Null.");
    for (int i = 0; i < count; ++i) {
        double v[3] = {};
        if (readLineValues(file, "idd", v) < 3)
            return showInfo("Formatfehler in Kapitel POINTS.");
        inputPoints.append({int(v[0]), v[1], v[2]});
    }

    count = 0;
    if (!Find_Keyword_Value(FEINP_KEY_LINES, file, &count))
        return showInfo("Kapitel LINES fehlt.");
    if (count < 1)
        return showInfo("Die Anzahl der Linien ist kleiner oder gleich Null.");
    for (int i = 0; i < count; ++i) {
        double v[4] = {};
        if (readLineValues(file, "iiid", v) < 4)
            return showInfo("Formatfehler in Kapitel LINES.");
        FeInputLine line;
        line.number = int(v[0]);
        line.sag = v[3];
        if (int(v[1]) == int(v[2]))
            return showInfo("Linie %d: Anfangspunkt = Endpunkt.", line.number);
        // Stored before its ends are resolved, so the arc is built on the list's own entry and not
        // on a local copy. The reference is used only until the next append.
        inputLines.append(line);
        FeInputLine &stored = inputLines.last();
        stored.start = findInputPoint(int(v[1]));
        if (stored.start == nullptr)
            return showInfo("Der Anfangspunkt %d von Linie %d ist unbekannt.", int(v[1]),
                            line.number);
        stored.end = findInputPoint(int(v[2]));
        if (stored.end == nullptr)
            return showInfo("Der Endpunkt %d von Linie %d ist unbekannt.", int(v[2]),
                            line.number);
        if (stored.sag != 0.0)
            buildLineArc(stored);
    }

    count = 0;
    if (!Find_Keyword_Value(FEINP_KEY_AREAS, file, &count))
        return showInfo("Kapitel AREAS fehlt.");
    if (count < 1)
        return showInfo("Die Anzahl der Fl\x84"
                        "chen ist kleiner oder gleich Null.");
    for (int k = 1; k <= count; ++k) {
        // Header order: area number, outline lines, holes, a fixed 0, fix lines, fix points. "3 4
        // 1 0 0 2" is area 3 with four outline lines, one hole and two fix points.
        int head[6] = {};
        for (int i = 0; i < 6; ++i)
            if (!readInt(file, &head[i]))
                return showInfo("Formatfehler in Kapitel AREAS. (Kopfzeile der %d.ten Fl\x84"
                                "che)",
                                k);
        FeInputArea area;
        area.number = head[0];
        area.holeCount = head[2];
        area.fixLineCount = head[4];
        area.fixPointCount = head[5];
        inputAreas.append(area);
        FeInputArea &a = inputAreas.last();
        const int n = head[1];
        if (n < 2)
            return showInfo("Kapitel AREAS, Fl\x84"
                            "che %d: Die Umfahrungsgeometrie muss aus mindestens 2 Linien "
                            "bestehen",
                            k);
        if (head[3] != 0)
            return showInfo("Kapitel AREAS, Fl\x84"
                            "che %d: Der vierte Parameter der Kopfzeile muss stets 0 sein",
                            k);
        if (a.holeCount < 0)
            return showInfo("Kapitel AREAS, Fl\x84"
                            "che %d: Die Anzahl der Aussparungen muss stets gr\x94\xe1"
                            "er oder gleich 0 sein",
                            k);
        if (a.fixLineCount < 0)
            return showInfo("Kapitel AREAS, Fl\x84"
                            "che %d: Die Anzahl der Fixlinien muss stets gr\x94\xe1"
                            "er oder gleich 0 sein",
                            k);
        if (a.fixPointCount < 0)
            return showInfo("Kapitel AREAS, Fl\x84"
                            "che %d: Die Anzahl der Fixpunkte muss stets gr\x94\xe1"
                            "er oder gleich 0 sein",
                            k);
        a.outline = readAreaOutline(file, k, n, 1);
        // No message here, because readAreaOutline has shown one; n is at least 2, so its silent
        // case cannot arise.
        if (a.outline == nullptr)
            return 0;
        // Every slot starts as null, so a return halfway leaves the unread holes recognisable.
        if (a.holeCount > 0)
            a.holes.fill(nullptr, a.holeCount);
        for (int i = 1; i <= a.holeCount; ++i) {
            int m = 0;
            if (!readInt(file, &m))
                return showInfo("Formatfehler in Kapitel AREAS, Fl\x84"
                                "che %d. Anzahl er Linien der %d.ten Aussparung",
                                k, i);
            if (m < 2)
                return showInfo("Kapitel AREAS, Fl\x84"
                                "che %d, Aussparung %d: Die Umfahrungsgeometrie muss aus "
                                "mindestens 2 Linien bestehen",
                                k, i);
            // Holes run clockwise, opposite to the outline. Messages from this call name the
            // area's position k, not the hole.
            a.holes[i - 1] = readAreaOutline(file, k, m, -1);
            if (a.holes[i - 1] == nullptr)
                return 0;
        }
        if (a.fixLineCount > 0)
            a.fixLines.fill(nullptr, a.fixLineCount);
        for (int i = 0; i < a.fixLineCount; ++i) {
            int number = 0;
            if (!readInt(file, &number))
                return showInfo("Kapitel AREAS, Fl\x84"
                                "che %d: Fehler bei der Fixlinienbeschreibung",
                                k);
            a.fixLines[i] = findInputLine(number);
            if (a.fixLines[i] == nullptr)
                return showInfo("Kapitel AREAS, Fl\x84"
                                "che %d: FixLinie %d ist nicht definiert",
                                k, number);
        }
        if (a.fixPointCount > 0)
            a.fixPoints.fill(nullptr, a.fixPointCount);
        for (int i = 0; i < a.fixPointCount; ++i) {
            int number = 0;
            if (!readInt(file, &number))
                return showInfo("Kapitel AREAS, Fl\x84"
                                "che %d: Fehler bei der FixPunktbeschreibung",
                                k);
            a.fixPoints[i] = findInputPoint(number);
            if (a.fixPoints[i] == nullptr)
                return showInfo("Kapitel AREAS, Fl\x84"
                                "che %d: FixPunkt %d ist nicht definiert",
                                k, number);
        }
    }
    return 1;
}

// Compares every pair of the lines read: first for repeated numbers, then for equal geometry.
// Returns 1 when none clash, 0 after reporting the first pair.
int MEBA95_KOLP::checkInputLines()
{
    if (inputLines.size() < 2)
        return 1;
    for (int i = 0; i < inputLines.size(); ++i)
        for (int j = i + 1; j < inputLines.size(); ++j)
            if (inputLines[i].number == inputLines[j].number)
                return showInfo("doppelte Liniennummer %d entdeckt", inputLines[i].number);
    for (int i = 0; i < inputLines.size(); ++i) {
        const FeInputLine &a = inputLines[i];
        for (int j = i + 1; j < inputLines.size(); ++j) {
            const FeInputLine &b = inputLines[j];
            const bool same = a.start == b.start && a.end == b.end && a.sag == b.sag;
            // Swapping the ends also swaps left and right, so the same arc has the opposite sag: 1
            // to 2 with 0.25 equals 2 to 1 with -0.25. With 0.25 in both they bulge apart and may
            // enclose an area together.
            const bool swapped = a.start == b.end && a.end == b.start && a.sag == -b.sag;
            if (same || swapped)
                return showInfo("die Linien %d und %d sind identisch", a.number, b.number);
        }
    }
    return 1;
}
