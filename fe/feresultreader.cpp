// The result file reader: MEBA95_DATA::read_FEM_kolp reads the result file that solvex leaves
// after one calculation pass into MEBA95_KOLP, smooths the element results onto the nodes, and
// links the detail points, check points and joints to the net and to the spring results.
//
// Sections per load case d (1-based): AREARESULTS_d (one record per net node, in node order),
// LINERESULTS_d, SPRINGRESULTS_d, BEAMRESULTS_d (one line per node of each FE line, the rows of a
// line consecutive, ended by "0"), POINTRESULTS_d and SLANTRESULTS_d (net node number of a point
// support and three values, ended by "0"; a turned support's values along its own axes) and SUMMARY_d (three lines of sums and one line of pivot statistics).
//
// Results come back in the unit system of the analysis input; they are brought to N and mm here
// (values per length of line supports and spring lines in N/mm and Nmm/mm), whatever the unit
// system of the analysis. With "Lastfaelle Emod durch gamma" the moduli of the input were divided
// by 1.3, so the displacements (the first three numbers of a node record) are divided by 1.3.
//
// A damaged file counts as missing: the sections of the pass are read into a copy of the results
// and committed only when every load case has its node section with one well-formed record per
// net node (numbered 1 ... n, no further record) and every line, spring and beam record has
// exactly one entry per load case, so an entry always belongs to the load case of its position.
#include "fe/fecalc.h"
#include "fe/fesmooth.h"
#include "fe/fetextread.h"
#include "fe/kolpnet.h"
#include "fe/lineclip.h"
#include "kvtlib/kvtread.h"
#include "model/kolpchecks.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/kolppoints.h"
#include "platform/os/readrule.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Finds the section of the keyword (the first line beginning with it); a line that continues
// the keyword with a number ("LINERESULTS_12" for "LINERESULTS_1") is not the section.
bool findSection(FILE *fp, const char *keyword)
{
    int following = -1;
    return Find_Keyword_Value(keyword, fp, &following) == 1 && following == -1;
}

// The next line of the file into line; false at the end of the file.
bool nextLine(FILE *fp, char *line, int size)
{
    const int c = std::getc(fp);
    if (c == EOF)
        return false;
    std::ungetc(c, fp);
    Read_Text_Line(fp, line, size);
    return true;
}

bool isBlank(const char *line)
{
    for (; *line != '\0'; ++line)
        if (!std::isspace(static_cast<unsigned char>(*line)))
            return false;
    return true;
}

// The next line that is not blank; false at the end of the file.
bool nextFilledLine(FILE *fp, char *line, int size)
{
    while (nextLine(fp, line, size))
        if (!isBlank(line))
            return true;
    return false;
}

// The three value lists of a result record for one pass.
template <typename Record>
struct PassLists {
    QList<QVector<double>> *lists[3];
};

PassLists<FeLineResult> passLists(FeLineResult &r, int pass)
{
    if (pass == 1)
        return {{&r.plate1, &r.plate2, &r.plate3}};
    return {{&r.inPlane1, &r.inPlane2, &r.inPlane3}};
}
PassLists<FeSpringResult> passLists(FeSpringResult &r, int pass)
{
    if (pass == 1)
        return {{&r.plate1, &r.plate2, &r.plate3}};
    return {{&r.inPlane1, &r.inPlane2, &r.inPlane3}};
}
PassLists<FeBeamResult> passLists(FeBeamResult &r, int pass)
{
    if (pass == 1)
        return {{&r.plate1, &r.plate2, &r.plate3}};
    return {{&r.inPlane1, &r.inPlane2, &r.inPlane3}};
}

void markValid(FeLineResult &r, int k)
{
    r.valid = k != -1;
}
void markValid(FeSpringResult &r, int k)
{
    r.valid = k != -1;
}
void markValid(FeBeamResult &, int)
{
}

// Value factors of one section: c1 * f[0], c2 * f[1], c3 * f[2].
struct SectionFactors {
    double f[3];
};

// Line supports and spring lines give values per length (forces per length, kN/m = N/mm, and
// moments per length, kNm/m = 1000 Nmm/mm), beams and point supports forces (kN = 1000 N) and
// moments (kNm = 1e6 Nmm); s is 1000 for an analysis in kN and m, 1 in N and mm.
SectionFactors sectionFactors(const char *section, int pass, double s)
{
    const bool plate = pass == 1;
    if (std::strcmp(section, "LINERESULTS") == 0 || std::strcmp(section, "SPRINGRESULTS") == 0)
        return plate ? SectionFactors{{1.0, s, s}} : SectionFactors{{1.0, 1.0, s}};
    // BEAMRESULTS and POINTRESULTS.
    return plate ? SectionFactors{{s, s * s, s * s}} : SectionFactors{{s, s, s * s}};
}

// The records of one section with the number of entries each held in the pass's lists before
// this read (a second read without emptying the results appends a second set).
template <typename Record>
struct SectionRecords {
    QList<Record> records;
    QVector<int> before;
};

// Reads one line, spring or beam section of load case lc into the records. False when the file
// is damaged: a record's rows not consecutive, or a record that misses an earlier load case.
template <typename Record>
bool readLineSection(FILE *fp, const char *section, int lc, int pass, double s,
                     SectionRecords<Record> &read)
{
    QList<Record> &records = read.records;
    char keyword[64];
    std::snprintf(keyword, sizeof keyword, "%s_%d", section, lc + 1);
    if (!findSection(fp, keyword))
        return true;
    const SectionFactors f = sectionFactors(section, pass, s);
    QHash<int, int> byLine;  // line number -> first record with it
    for (int i = 0; i < records.size(); ++i)
        if (!byLine.contains(records[i].lineNumber))
            byLine.insert(records[i].lineNumber, i);
    int prev = -99;
    char line[FETEXT_LINE_SIZE];
    while (nextLine(fp, line, sizeof line)) {
        double v[5];
        const int got = parseLineValues(line, "iiddd", v);
        if (got == 0)
            continue;
        if (int(v[0]) == 0)
            break;
        if ((pass != 0 && pass != 1) || got < 5)
            continue;
        const int L = int(v[0]), k = int(v[1]);
        const double c[3] = {v[2] * f.f[0], v[3] * f.f[1], v[4] * f.f[2]};
        const auto found = byLine.constFind(L);
        Record *r;
        if (found == byLine.constEnd()) {
            Record fresh;
            markValid(fresh, k);
            fresh.lineNumber = L;
            fresh.nodeNumbers = {k};
            records.append(fresh);
            read.before.append(0);
            byLine.insert(L, records.size() - 1);
            r = &records.last();
        } else {
            r = &records[found.value()];
            if (lc == 0 && !r->nodeNumbers.contains(k))
                r->nodeNumbers.append(k);
        }
        const PassLists<Record> lists = passLists(*r, pass);
        if (L != prev) {
            // A new run of rows: the record must hold one entry of every earlier load case and
            // none of this one yet.
            if (lists.lists[0]->size() != read.before[byLine.value(L)] + lc)
                return false;
            for (QList<QVector<double>> *list : lists.lists)
                list->append(QVector<double>());
        }
        for (int i = 0; i < 3; ++i)
            (*lists.lists[i])[lc].append(c[i]);
        prev = L;
    }
    return true;
}

// After the last load case every record of the file holds one entry per load case. A record of
// the other pass of a folded plate that this file does not name keeps its entries.
template <typename Record>
bool entriesComplete(SectionRecords<Record> &read, int pass, int loadCases)
{
    for (int i = 0; i < read.records.size(); ++i) {
        const int added = passLists(read.records[i], pass).lists[0]->size() - read.before[i];
        if (added != 0 && added != loadCases)
            return false;
    }
    return true;
}

// The records of a list as the start of a read.
template <typename Record>
SectionRecords<Record> startFrom(const QList<Record> &records, int pass)
{
    SectionRecords<Record> read{records, {}};
    for (Record &r : read.records)
        read.before.append(passLists(r, pass).lists[0]->size());
    return read;
}

// The results of one pass before they are committed.
struct PassResults {
    QList<QList<QVector<double>>> nodeRows;  // per load case, one row per node
    SectionRecords<FeLineResult> lines;
    SectionRecords<FeSpringResult> springs;
    SectionRecords<FeBeamResult> beams;
    QList<FePointResult> points;
    QList<FeSummary> summaries;
    QList<double> scales;
};

// Reads the node section of load case lc: exactly n records numbered 1 ... n with count values
// after the node number, and no further record. False when it is damaged or missing.
bool readNodeSection(FILE *fp, int lc, int n, int pass, QList<QVector<double>> &rows)
{
    char keyword[32];
    std::snprintf(keyword, sizeof keyword, "AREARESULTS_%d", lc + 1);
    if (!findSection(fp, keyword))
        return false;
    // One number more than a record holds must not be found.
    const char *kinds = pass == 1 ? "iddddddddd" : "iddddddd";
    const int wanted = int(std::strlen(kinds)) - 1;
    char line[FETEXT_LINE_SIZE];
    rows.clear();
    rows.reserve(n);
    for (int i = 0; i < n; ++i) {
        double v[10];
        if (!nextFilledLine(fp, line, sizeof line) || parseLineValues(line, kinds, v) != wanted ||
            int(v[0]) != i + 1)
            return false;
        rows.append(QVector<double>(v + 1, v + wanted));
    }
    double v[1];
    return !(nextFilledLine(fp, line, sizeof line) && parseLineValues(line, "i", v) == 1);
}

// The node rows of one load case in the units of the data model. False when a converted value
// or resultant is not finite (the file is then damaged).
bool convertNodeRows(QList<QVector<double>> &rows, int pass, double gamma, double s)
{
    for (QVector<double> &row : rows) {
        if (pass == 0) {
            const double a1 = row[0] / gamma, a2 = row[1] / gamma, a3 = row[2] / gamma;
            const double r = std::sqrt(a1 * a1 + a2 * a2);
            row = {a1 * s, a2 * s, r * s, a3, row[3], row[4], row[5]};
        } else {
            const double b1 = row[0] / gamma, b2 = row[1] / gamma, b3 = row[2] / gamma;
            row = {b1 * s, b2, b3, row[3] * s, row[4] * s, row[5] * s, row[6], row[7]};
        }
        for (double v : row)
            if (!std::isfinite(v))
                return false;
    }
    return true;
}

// Context of the smoothing callbacks: the net and the rows of one load case.
struct SmoothContext {
    const MEBA95_KOLP *kolp;
    QList<int> elements;                 // elements with three corner nodes
    QHash<const FeNetNode *, int> index;  // node -> position in netNodes
    QList<QVector<double>> *rows;
    int first;                           // row position of the first of the three smoothed values
};

// The three element results that the smoothing takes, in the converted rows: the wall's forces
// n_x, n_y, n_xy (after u_x, u_y, |u| and the drilling rotation), the plate's moments m_x, m_y,
// m_xy (after w and the two rotations). All three of a pass are smoothed alike, so that the
// checks never combine a smoothed force with a raw one.
int smoothedPosition(int pass)
{
    return pass == 0 ? 4 : 3;
}

void smoothGetPoint(int point, double *xy, void *user)
{
    const auto *c = static_cast<const SmoothContext *>(user);
    xy[0] = c->kolp->netNodes[point].x;
    xy[1] = c->kolp->netNodes[point].y;
}

void smoothGetElement(int element, int *cornerCount, double *corners, double *values, void *user)
{
    const auto *c = static_cast<const SmoothContext *>(user);
    const FeNetElement &e = c->kolp->netElements[c->elements[element]];
    *cornerCount = 3;
    for (int k = 0; k < 3; ++k) {
        corners[2 * k] = e.nodes[k]->x;
        corners[2 * k + 1] = e.nodes[k]->y;
        const QVector<double> &row = (*c->rows)[c->index.value(e.nodes[k])];
        for (int m = 0; m < 3; ++m)
            values[3 * k + m] = row[c->first + m];
    }
}

void smoothPutPoint(int point, const double *values, void *user)
{
    auto *c = static_cast<SmoothContext *>(user);
    QVector<double> &row = (*c->rows)[point];
    for (int m = 0; m < 3; ++m)
        row[c->first + m] = values[m];
}

void smoothRows(const MEBA95_KOLP &kolp, int pass, QList<QVector<double>> &rows)
{
    SmoothContext context{&kolp, {}, {}, &rows, smoothedPosition(pass)};
    for (int i = 0; i < kolp.netNodes.size(); ++i)
        context.index.insert(&kolp.netNodes[i], i);
    for (int e = 0; e < kolp.netElements.size(); ++e) {
        const FeNetElement &el = kolp.netElements[e];
        if (context.index.contains(el.nodes[0]) && context.index.contains(el.nodes[1]) &&
            context.index.contains(el.nodes[2]))
            context.elements.append(e);
    }
    FeSmoothSetup setup;
    setup.elementCount = context.elements.size();
    setup.pointCount = kolp.netNodes.size();
    setup.componentCount = 3;
    setup.radius = kolp.gaussRadius;
    setup.getElement = smoothGetElement;
    setup.getPoint = smoothGetPoint;
    setup.putPoint = smoothPutPoint;
    setup.userData = &context;
    smoothElementResults(setup);
}

// Display scale of one load case: 0.08 times the diagonal of the net over the largest
// displacement (in-plane resultant, in a folded plate with the plate deflection; plate |w|).
// 1.0 when there is no displacement or no node.
double displayScale(const MEBA95_KOLP &kolp, const QList<QVector<double>> &rows, int lc,
                    int pass)
{
    double minX = 1e60, minY = 1e60, maxX = -1e60, maxY = -1e60, m = 0.0;
    for (int i = 0; i < kolp.netNodes.size(); ++i) {
        const FeNetNode &node = kolp.netNodes[i];
        minX = std::min(minX, node.x);
        maxX = std::max(maxX, node.x);
        minY = std::min(minY, node.y);
        maxY = std::max(maxY, node.y);
        const QVector<double> &row = rows[i];
        double value = 0.0;
        if (pass == 0) {
            double sum = row[0] * row[0] + row[1] * row[1];
            if (calc_mode == CALC_FALTWERK && lc < node.plateResults.size() &&
                !node.plateResults[lc].isEmpty())
                sum += node.plateResults[lc][0] * node.plateResults[lc][0];
            value = std::sqrt(sum);
        } else if (pass == 1) {
            value = std::fabs(row[0]);
        }
        m = std::max(m, value);
    }
    if (kolp.netNodes.isEmpty() || !(m > 0.0))
        return 1.0;
    return 0.08 * std::hypot(maxX - minX, maxY - minY) / m;
}

// Reads a point-support section of load case lc (section "POINTRESULTS" of the plain point
// supports or "SLANTRESULTS" of the turned ones, whose values are along the support's own axes);
// the node number on a line is translated to the FE point number of that node.
void readPointSection(FILE *fp, const char *section, int lc, int pass, double s,
                      const MEBA95_KOLP &kolp, const MEBA95_DATA &d,
                      QList<FePointResult> &points)
{
    char keyword[32];
    std::snprintf(keyword, sizeof keyword, "%s_%d", section, lc + 1);
    if (!findSection(fp, keyword))
        return;
    const SectionFactors f = sectionFactors("POINTRESULTS", pass, s);
    char line[FETEXT_LINE_SIZE];
    while (nextLine(fp, line, sizeof line)) {
        double v[4];
        const int got = parseLineValues(line, "iddd", v);
        if (got == 0)
            continue;
        if (int(v[0]) == 0)
            break;
        if ((pass != 0 && pass != 1) || got < 4)
            continue;
        const int k = int(v[0]);
        const FeNetNode *node = kolp.nodeAt(k - 1);
        if (node == nullptr || node->pointNumber <= 0)
            continue;
        const int p = node->pointNumber;
        FePointResult *r = nullptr;
        for (FePointResult &candidate : points)
            if (candidate.pointNumber == p) {
                r = &candidate;
                break;
            }
        if (r == nullptr) {
            FePointResult fresh;
            fresh.pointNumber = p;
            fresh.nodeNumber = k;
            fresh.supportIndex = d.pointSupportIndex(p);
            points.append(fresh);
            r = &points.last();
        }
        QList<double> *lists[3] = {&r->inPlane1, &r->inPlane2, &r->inPlane3};
        if (pass == 1) {
            lists[0] = &r->plate1;
            lists[1] = &r->plate2;
            lists[2] = &r->plate3;
        }
        for (int i = 0; i < 3; ++i)
            lists[i]->append(v[1 + i] * f.f[i]);
    }
}

// The sum block of load case lc: four lines of three numbers, else nothing.
void readSummary(FILE *fp, int lc, QList<FeSummary> &summaries)
{
    char keyword[32];
    std::snprintf(keyword, sizeof keyword, "SUMMARY_%d", lc + 1);
    if (!findSection(fp, keyword))
        return;
    double v[4][3];
    char line[FETEXT_LINE_SIZE];
    for (auto &row : v)
        if (!nextLine(fp, line, sizeof line) || parseLineValues(line, "ddd", row) != 3)
            return;
    FeSummary sum;
    for (int column = 0; column < 3; ++column)
        for (int r = 0; r < 3; ++r)
            sum.values[3 * column + r] = v[r][column];
    for (int c = 0; c < 3; ++c)
        sum.values[9 + c] = v[3][c];
    summaries.append(sum);
}

// Reads every load case of the pass. False when the file is damaged.
bool readPass(FILE *fp, MEBA95_DATA &d, MEBA95_KOLP &kolp, int pass, PassResults &out)
{
    const double gamma = d.emodByGamma ? 1.3 : 1.0;
    const int n = kolp.netNodes.size();
    const int loadCases = kolp.loadCaseNumbers.size();
    const bool nodes = (pass == 0 || pass == 1) && n > 0;
    for (int lc = 0; lc < loadCases; ++lc) {
        const double s = d.unitsKNm ? 1000.0 : 1.0;
        if (nodes) {
            QList<QVector<double>> rows;
            if (!readNodeSection(fp, lc, n, pass, rows))
                return false;
            if (!convertNodeRows(rows, pass, gamma, s))
                return false;
            if (kolp.gaussRadius > 0.0)
                smoothRows(kolp, pass, rows);
            out.scales.append(displayScale(kolp, rows, lc, pass));
            out.nodeRows.append(rows);
        } else {
            char keyword[32];
            std::snprintf(keyword, sizeof keyword, "AREARESULTS_%d", lc + 1);
            if (findSection(fp, keyword))
                out.scales.append(1.0);
        }
        if (!readLineSection(fp, "LINERESULTS", lc, pass, s, out.lines) ||
            !readLineSection(fp, "SPRINGRESULTS", lc, pass, s, out.springs) ||
            !readLineSection(fp, "BEAMRESULTS", lc, pass, s, out.beams))
            return false;
        readPointSection(fp, "POINTRESULTS", lc, pass, s, kolp, d, out.points);
        readPointSection(fp, "SLANTRESULTS", lc, pass, s, kolp, d, out.points);
        readSummary(fp, lc, out.summaries);
    }
    if (pass == 0 || pass == 1)
        return entriesComplete(out.lines, pass, loadCases) &&
               entriesComplete(out.springs, pass, loadCases) &&
               entriesComplete(out.beams, pass, loadCases);
    return true;
}

// Links the result records, the detail and check points and the joints after a pass.
void linkResults(MEBA95_DATA &d, MEBA95_KOLP &kolp)
{
    int first = 0;
    for (FeLineResult &r : kolp.lineResultList) {
        r.firstResultIndex = first;
        first += r.nodeNumbers.size();
    }
    first = 0;
    for (FeBeamResult &r : kolp.beamResultList) {
        r.firstResultIndex = first;
        first += r.nodeNumbers.size();
    }

    // Every detail and check point is bound to its net node here, and only here: a fixed point
    // to the node on the model point the geometry writer gave it at its coordinates, any other
    // point to the nearest node. The model point is looked up again by the coordinates, so that
    // a second pass (or a result file read without a new model) binds the same node.
    auto netNode = [&](bool fixed, double x, double y) {
        int modelPoint = -1;
        if (fixed)
            for (int i = 0; i < d.feModel.points.size() && modelPoint < 0; ++i)
                if (pointsCoincide(d.feModel.points[i].x(), d.feModel.points[i].y(), x, y,
                                   d.feModel.tolerance))
                    modelPoint = i;
        return kolp.modelPointNetNode(modelPoint, x, y);
    };
    for (DetailPunkt *p : d.detailPoints)
        if (p != nullptr)
            p->linkId = netNode(p->isFixPoint != 0, p->x, p->y);
    for (KOLP_WAND_NW_VERF_SCHEIBE_POINT &p : d.wall.scheibePoints)
        p.nodeIndex = netNode(p.fixedPoint != 0, p.x, p.y);
    for (KOLP_WAND_NW_VERF_PLATTE_POINT &p : d.wall.plattePoints)
        p.nodeIndex = netNode(p.fixedPoint != 0, p.x, p.y);

    // Result points of the joints, spread over the spring records of each joint in chain order.
    int count = 0;
    for (int j = 0; j < d.joints.size(); ++j) {
        const KOLP_FUGE *joint = d.joints[j];
        if (joint == nullptr)
            continue;
        const double L = joint->length();
        const bool single = !(joint->spacing > 0.0) || int(L / joint->spacing) < 2;
        bool placed = false;
        double cum = 0.0;
        int i = 0;
        for (FeSpringResult *r : kolp.springResults(jointFeLines(joint), d.feModel)) {
            r->pointOffset = count;
            r->positions.clear();
            r->jointIndex = j;
            const double len = kolp.resultLength(r->nodeNumbers);
            double p = joint->relativePosition(i);
            cum += len;
            while (!placed && cum > p * L) {
                r->positions.append(r->valid ? p : -p);
                ++i;
                p = joint->relativePosition(i);
                placed = single;
            }
            if (r->valid)
                count += r->positions.size();
        }
    }
    for (int k = 0; k < kolp.springResultList.size(); ++k)
        kolp.springResultList[k].ownIndex = k;
    count = 0;
    for (const KOLP_FUGE *joint : d.joints) {
        if (joint == nullptr)
            continue;
        for (int index : jointFeLines(joint))
            for (FeSpringResult &r : kolp.springResultList)
                if (r.lineNumber == index + 1) {
                    r.firstResultPoint = count;
                    count += r.positions.size();
                    break;
                }
    }
}

}  // namespace

QString resultFileName(CALCULATION_MODES pass)
{
    const bool platePassOfFolded = calc_mode == CALC_FALTWERK && pass == CALC_PLATTE;
    return fem_base_name + QLatin1String(platePassOfFolded ? "1.fem" : ".fem");
}

int MEBA95_DATA::read_FEM_kolp(MEBA95_KOLP &kolp)
{
    return read_FEM_kolp(kolp, CALC_SCHEIBE);
}

int MEBA95_DATA::read_FEM_kolp(MEBA95_KOLP &kolp, CALCULATION_MODES calc_mode_local)
{
    const QByteArray name = QFile::encodeName(resultFileName(calc_mode_local));
    FILE *fp = std::fopen(name.constData(), "r");
    if (fp == nullptr)
        return 1;
    const int pass = calc_mode_local;
    PassResults r;
    r.lines = startFrom(kolp.lineResultList, pass);
    r.springs = startFrom(kolp.springResultList, pass);
    r.beams = startFrom(kolp.beamResultList, pass);
    r.points = kolp.pointResultList;
    const bool sound = readPass(fp, *this, kolp, pass, r);
    if (!sound)
        readRefuseText(name.toStdString(), std::max(1, readLineAt(fp) - 1), "Ergebnisse",
                       "Datei beschädigt oder unvollständig",
                       "die Ergebnisse werden nicht übernommen");
    readClose(fp);
    if (!sound)
        return 1;

    for (int e = 0; e < r.nodeRows.size(); ++e) {
        const QList<QVector<double>> &rows = r.nodeRows[e];
        for (int i = 0; i < rows.size(); ++i) {
            QList<QVector<double>> &entries =
                pass == 1 ? kolp.netNodes[i].plateResults : kolp.netNodes[i].inPlaneResults;
            entries.append(rows[i]);
        }
    }
    kolp.lineResultList = r.lines.records;
    kolp.springResultList = r.springs.records;
    kolp.beamResultList = r.beams.records;
    kolp.pointResultList = r.points;
    kolp.summaries.append(r.summaries);
    kolp.displacementScales.append(r.scales);
    linkResults(*this, kolp);
    return 0;
}
