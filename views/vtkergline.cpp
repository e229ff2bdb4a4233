// The line-diagram view: construction, pictures, and the diagrams of line supports, beams and
// joints.
#include "views/vtkergline.h"

#include "fe/femodel.h"
#include "fe/idgroup.h"
#include "fe/kolpnet.h"
#include "model/kolpchecks.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/kolprecords.h"
#include "model/kolpviews.h"
#include "model/workingfiles.h"
#include "mutools/mumessage.h"
#include "orvoextr/extrem/appresult.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "platform/text/dostext.h"
#include "tqvsbnw/resultindex.h"
#include "views/charthelpers.h"
#include "views/resultlabels.h"

#include <QFile>
#include <QPointF>
#include <QSplitter>

#include <vtkAxis.h>
#include <vtkChartXY.h>
#include <vtkContextScene.h>
#include <vtkContextView.h>
#include <vtkFloatArray.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkPNGWriter.h>
#include <vtkPlot.h>
#include <vtkPlotPoints.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkTable.h>

#include <algorithm>
#include <array>
#include <vector>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

constexpr double rangeStart = 1e301;
enum Column { colS = 0, colZero = 1, colValue = 2, colCompanion = 3 };

// The rows of the element kind's item in the result object's buffer. A row outside the item (or
// no item at all) reads as null: the value block has ended.
struct ValueBlock {
    Result_Values view{};
    int checkType = -1;

    ValueBlock(void *object, int kind)
    {
        int family = 0, item = 0;
        APP_Result_Buffer *buffer = findResultNode(kind, object, &family, &item);
        if (!buffer)
            return;
        Get_APP_Result_Row(buffer, item, &view);
        const void *owner = buffer->rows[size_t(item)];
        if (family == 15)
            checkType = Get_Nachweis_Typ(static_cast<const Nachweis *>(owner));
        else if (family == 7)
            checkType = Get_Nachweis_Typ(
                owner ? static_cast<const Extremierung *>(owner)->owner : nullptr);
    }
    const double *row(int r) const
    {
        if (!view.values || r < 0 || r >= view.rows)
            return nullptr;
        return view.values + size_t(r) * size_t(view.stride);
    }
    // Component c of a row; 0 beyond the row's width.
    double value(const double *row, int c) const
    {
        return c >= 0 && c < view.components ? row[c] : 0.0;
    }
};

QString fromRecordName(const char *name)
{
    return fromDosText(name);
}

} // namespace

// One record of an element in the common form of the node-chain diagrams.
struct VtkErgLineChainRecord {
    bool present = false;         // false for a null entry
    bool hasNodes = false;
    int lineIndex = -1;           // 0-based FE line of a record without result nodes
    const QList<int> *nodes = nullptr;
    int firstRow = 0;
};

// The records of one element in list order.
struct VtkErgLine::Chain {
    using Record = VtkErgLineChainRecord;
    QVector<Record> records;
    int component = 0;
    int companion = -1;
    int sign1 = 1, sign2 = 1;
    bool linesWithoutNodes = false;   // line supports: such a line keeps its length in s
    bool integral = false;
    QPointF along;                    // the entered direction from A to E; null: none given
};

struct VtkErgLine::Collected {
    ValueBlock *block = nullptr;
    std::vector<std::array<double, 3>> table;  // s, first and second series of each row
    int rows = 0;                     // rows drawn
    double s = 0.0;                   // final position
    double ax = 0.0, ay = 0.0, ex = 0.0, ey = 0.0;
};

// ---- Construction and pictures -------------------------------------------------------------

VtkErgLine::VtkErgLine()
{
    renderWindow = vtkSmartPointer<vtkGenericOpenGLRenderWindow>::New();
    renderer = vtkSmartPointer<vtkRenderer>::New();
    contextView = vtkSmartPointer<vtkContextView>::New();
    setCursor(Qt::CrossCursor);
    renderWindow->AddRenderer(renderer);
    setRenderWindow(renderWindow);
    contextView->SetRenderWindow(renderWindow);
    contextView->GetRenderer()->SetBackground(1, 1, 1);
    fontDir = systemFontsFolder();
    fontCalibri = fontDir + QStringLiteral("calibri.ttf");
    fontArial = fontDir + QStringLiteral("arial.ttf");
    fontTahoma = fontDir + QStringLiteral("tahoma.ttf");
    positionAxisTitle = QStringLiteral("s [mm]");
    valueAxisTitle = QStringLiteral("---");
}

VtkErgLine::~VtkErgLine() = default;

int VtkErgLine::writeScreenPng(const char *file, int, int)
{
    if (!file)
        return 1;
    log.record(QStringLiteral("writeScreenPng(%1)").arg(QString::fromLocal8Bit(file)));
    const bool ok = *file
                    && writeRenderersPng(this, renderWindow,
                                         {renderer.Get(), contextView->GetRenderer()}, printing,
                                         QFile::decodeName(file), pngWriter);
    renderWindow->SetOffScreenRendering(0);
    if (!ok) {
        Put_Message("Das Bild %s konnte nicht geschrieben werden.", savedFileName(file).constData());
        return 0;
    }
    return 1;
}

int VtkErgLine::writePicture(const char *fileName, int a, int b)
{
    return writeScreenPng(fileName, a, b);
}

void VtkErgLine::writeElementDiagramPng(const char *file, void *object, int kind, int index,
                                        int component, int companion)
{
    if (!file || !object)
        return;
    printing = true;
    if (kind == 3 && index >= 0 && index < meba95_data.lineSupports.size() && feNet) {
        const KOLP_LINESUPPORT *support = meba95_data.lineSupports[index];
        showLineSupportDiagram(object, 3, component, companion, fromRecordName(support->name),
                               feNet->lineSupportResults(support->feLines()), {}, 1,
                               QLineF(support->x1, support->y1, support->x2, support->y2));
        writeScreenPng(file, 0, 0);
    } else if (kind == 2 && index >= 0 && index < meba95_data.beams.size() && feNet) {
        const KOLP_BEAM *beam = meba95_data.beams[index];
        showBeamDiagram(object, 2, component, companion, fromRecordName(beam->name),
                        feNet->beamResults(beam->feLines()), {},
                        QLineF(beam->x1, beam->y1, beam->x2, beam->y2));
        writeScreenPng(file, 0, 0);
    }
    printing = false;
    renderWindow->SetOffScreenRendering(0);
}

void VtkErgLine::writePrintScreenDiagramPng(const char *file, int, int, DRUCKSCREEN_DATA *screen,
                                            int component, int companion)
{
    if (!file || !screen)
        return;
    printing = true;
    const int id = screen->linePlot ? screen->linePlot->elementId : -1;
    if (screen->kind == 4 && feNet) {
        const int i = meba95_data.lineSupportIndex(id);
        if (i >= 0 && i < meba95_data.lineSupports.size() && screen->resultObject) {
            const KOLP_LINESUPPORT *support = meba95_data.lineSupports[i];
            showLineSupportDiagram(screen->resultObject, 3, component, companion,
                                   fromRecordName(support->name),
                                   feNet->lineSupportResults(support->feLines()), {}, 1,
                                   QLineF(support->x1, support->y1, support->x2, support->y2));
        }
    } else if (screen->kind == 3 && feNet) {
        const int i = meba95_data.beamIndex(id);
        if (i >= 0 && i < meba95_data.beams.size() && screen->resultObject) {
            const KOLP_BEAM *beam = meba95_data.beams[i];
            showBeamDiagram(screen->resultObject, 2, component, companion,
                            fromRecordName(beam->name), feNet->beamResults(beam->feLines()), {},
                            QLineF(beam->x1, beam->y1, beam->x2, beam->y2));
        }
    }
    writeScreenPng(file, 0, 0);
    printing = false;
}

// ---- Diagrams ------------------------------------------------------------------------------

void VtkErgLine::newTable(bool withCompanion)
{
    table = vtkSmartPointer<vtkTable>::New();
    const char *names[] = {"X Axis", "0", "Wert 1", "Wert 2"};
    for (int c = 0; c < (withCompanion ? 4 : 3); ++c) {
        auto column = vtkSmartPointer<vtkFloatArray>::New();
        column->SetName(names[c]);
        table->AddColumn(column);
    }
    interactor = renderWindow->GetInteractor();
    valueMin = companionMin = rangeStart;
    valueMax = companionMax = -rangeStart;
    positiveArea = negativeArea = 0.0;
}

namespace {

// Writes row r of the collection (rows not written hold 0).
void setRow(std::vector<std::array<double, 3>> &rows, int r, double s, double w1, double w2)
{
    if (size_t(r) >= rows.size())
        rows.resize(size_t(r) + 1, {0.0, 0.0, 0.0});
    rows[size_t(r)] = {s, w1, w2};
}

const FeNetNode *netNode(const MEBA95_KOLP *net, int number)
{
    return net ? net->nodeAt(number - 1) : nullptr;
}

} // namespace

namespace {

// The two end points of a chain record in stored order: the first and last net node of a record
// with result nodes, the model line's end points of a record without; false when neither is
// known.
bool recordEnds(const VtkErgLineChainRecord &rec, const MEBA95_KOLP *net, QPointF *a, QPointF *b)
{
    if (rec.hasNodes) {
        const FeNetNode *first = netNode(net, rec.nodes->first());
        const FeNetNode *last = netNode(net, rec.nodes->last());
        if (!first || !last)
            return false;
        *a = QPointF(first->x, first->y);
        *b = QPointF(last->x, last->y);
        return true;
    }
    const FeModel &model = meba95_data.feModel;
    if (rec.lineIndex < 0 || rec.lineIndex >= model.lines.size())
        return false;
    const IdGroup *line = model.lines[rec.lineIndex];
    if (line->start < 0 || line->start >= model.points.size() || line->end < 0
        || line->end >= model.points.size())
        return false;
    *a = model.points[line->start];
    *b = model.points[line->end];
    return true;
}

// The direction of an element along its chain of lines: from the middle of its first record to
// the middle of its last one (the records follow the element from its start to its end). Null
// for a single record, whose stored order is kept.
QPointF chainDirection(const QVector<VtkErgLineChainRecord> &records, bool withoutNodes,
                       const MEBA95_KOLP *net)
{
    QPointF first, last;
    bool haveFirst = false;
    int drawn = 0;
    for (const VtkErgLineChainRecord &rec : records) {
        QPointF a, b;
        if (!rec.present || (!rec.hasNodes && !withoutNodes) || !recordEnds(rec, net, &a, &b))
            continue;
        ++drawn;
        last = (a + b) / 2.0;
        if (!haveFirst) {
            first = last;
            haveFirst = true;
        }
    }
    return drawn >= 2 ? last - first : QPointF();
}

// True when a record runs against the element's direction and is drawn from its last end.
bool runsBackwards(const QPointF &a, const QPointF &b, const QPointF &direction)
{
    return QPointF::dotProduct(b - a, direction) < 0.0;
}

// The records from the element's start A to its end E as entered: a chain whose records follow
// each other the other way is turned round, and each record then runs along too.
void orderAlong(QVector<VtkErgLineChainRecord> &records, bool withoutNodes, const MEBA95_KOLP *net,
                const QLineF &entered, QPointF *along)
{
    *along = entered.p2() - entered.p1();
    if (along->isNull())
        return;
    const QPointF stored = chainDirection(records, withoutNodes, net);
    if (QPointF::dotProduct(stored, *along) < 0.0)
        std::reverse(records.begin(), records.end());
}

} // namespace

void VtkErgLine::collectChain(const Chain &chain, Collected &out)
{
    const ValueBlock &block = *out.block;
    bool blockOk = block.view.values != nullptr;
    double s = 0.0;
    int r = 0;
    bool first = true;
    const bool withCompanion = chain.companion >= 0;
    // Each record is drawn in the direction of the element, whatever the order of its nodes
    // in the result file and whatever record follows it (a line inside an opening has none).
    const QPointF direction = chain.along.isNull()
                                  ? chainDirection(chain.records, chain.linesWithoutNodes, feNet)
                                  : chain.along;
    for (int k = 0; k < chain.records.size() && blockOk; ++k) {
        const Chain::Record &rec = chain.records[k];
        if (!rec.present)
            continue;
        if (!rec.hasNodes) {
            if (!chain.linesWithoutNodes)
                continue;
            const double L = meba95_data.feModel.lineLength(rec.lineIndex);
            QPointF a, b;
            if (recordEnds(rec, feNet, &a, &b)) {
                if (runsBackwards(a, b, direction))
                    std::swap(a, b);
                if (first) {
                    out.ax = a.x();
                    out.ay = a.y();
                    first = false;
                }
                out.ex = b.x();
                out.ey = b.y();
            }
            for (double at : {s, s + L})
                setRow(out.table, r++, at, 0.0, 0.0);
            s += L;
            continue;
        }
        const QList<int> &nodes = *rec.nodes;
        QPointF a, b;
        const bool reverse = recordEnds(rec, feNet, &a, &b) && runsBackwards(a, b, direction);
        const int m = nodes.size();
        double x = 0.0, y = 0.0;
        for (int j = 0; j < m; ++j) {
            const int p = reverse ? m - 1 - j : j;
            const double *values = block.row(rec.firstRow + p);
            if (!values) {
                blockOk = false;
                break;
            }
            if (const FeNetNode *n = netNode(feNet, nodes[p])) {
                x = n->x;
                y = n->y;
            }
            if (first) {
                out.ax = x;
                out.ay = y;
                first = false;
            }
            out.ex = x;
            out.ey = y;
            const double u1 = chain.sign1 * block.value(values, chain.component);
            const double w1 = u1;
            valueMin = std::min(valueMin, w1);
            valueMax = std::max(valueMax, w1);
            double w2 = 0.0;
            if (withCompanion) {
                w2 = chain.sign2 * block.value(values, chain.companion);
                companionMin = std::min(companionMin, w2);
                companionMax = std::max(companionMax, w2);
            }
            setRow(out.table, r, s, w1, w2);
            double sNext = s;
            if (j < m - 1) {
                const int pn = reverse ? p - 1 : p + 1;
                const FeNetNode *a = netNode(feNet, nodes[p]);
                const FeNetNode *b = netNode(feNet, nodes[pn]);
                if (a && b)
                    sNext = s + std::hypot(b->x - a->x, b->y - a->y);
                const double *nextValues = block.row(rec.firstRow + pn);
                // Values per length (kN/m, kNm/m) over the segment's length in m.
                if (chain.integral && nextValues)
                    integrateSegment(u1, chain.sign1 * block.value(nextValues, chain.component),
                                     (sNext - s) * 0.001, &positiveArea, &negativeArea);
            }
            s = sNext;
            ++r;
        }
    }
    out.rows = r;
    out.s = s;
}

namespace {

// The unit of a diagram's integral in its title; null (no integral in the title) for the
// components whose integral has no unit of its own (displacements, rotations: "---").
QString titleIntegralUnit(int component)
{
    const QString unit = integralUnitLabel(component);
    return unit.startsWith(QLatin1Char('[')) ? unit : QString();
}

// A chain record of a line result record; firstRow is the record's first row of the item.
template <class Result>
VtkErgLineChainRecord chainRecord(const Result *l, bool valid, int firstRow)
{
    VtkErgLineChainRecord rec;
    rec.present = l != nullptr;
    if (l) {
        rec.hasNodes = valid && !l->nodeNumbers.isEmpty();
        // A placeholder carries the 0-based line index itself as its line number.
        rec.lineIndex = valid ? l->lineNumber - 1 : l->lineNumber;
        rec.nodes = &l->nodeNumbers;
        rec.firstRow = firstRow;
    }
    return rec;
}

} // namespace

void VtkErgLine::drawChain(Chain &chain, void *object, int kind, int sign,
                           QString (*label)(int, int), const QString &integralUnit,
                           const QList<int> &sizes)
{
    chain.sign1 = isDirectionDependentComponent(unsigned(chain.component)) ? sign : 1;
    chain.sign2 = isDirectionDependentComponent(unsigned(chain.companion)) ? sign : 1;
    newTable(chain.companion >= 0);
    ValueBlock block(object, kind);
    Collected data;
    data.block = &block;
    collectChain(chain, data);
    valueAxisTitle = label(chain.component, block.checkType);
    buildChart(data, chain.companion, false, integralUnit, sizes);
}

void VtkErgLine::showLineSupportDiagram(void *object, int kind, int component, int companion,
                                        const QString &name, const QList<FeLineResult *> &lines,
                                        const QList<int> &sizes, int sign, const QLineF &entered)
{
    log.record(QStringLiteral("showLineSupportDiagram(%1,%2,%3,%4,%5)")
                   .arg(kind)
                   .arg(component)
                   .arg(companion)
                   .arg(name)
                   .arg(sign));
    elementName = name;
    Chain chain;
    for (const FeLineResult *l : lines)
        chain.records.append(chainRecord(l, l && l->valid, l ? l->firstResultIndex : 0));
    chain.component = component;
    chain.companion = companion;
    chain.linesWithoutNodes = true;
    chain.integral = true;
    orderAlong(chain.records, true, feNet, entered, &chain.along);
    drawChain(chain, object, kind, sign, lineSupportResultLabel, titleIntegralUnit(component),
              sizes);
}

void VtkErgLine::showBeamDiagram(void *object, int kind, int component, int companion,
                                 const QString &name, const QList<FeBeamResult *> &lines,
                                 const QList<int> &sizes, const QLineF &entered)
{
    log.record(QStringLiteral("showBeamDiagram(%1,%2,%3,%4)")
                   .arg(kind)
                   .arg(component)
                   .arg(companion)
                   .arg(name));
    elementName = name;
    Chain chain;
    for (const FeBeamResult *l : lines)
        chain.records.append(chainRecord(l, true, l ? l->firstResultIndex : 0));
    chain.component = component;
    chain.companion = companion;
    orderAlong(chain.records, false, feNet, entered, &chain.along);
    drawChain(chain, object, kind, 1, beamResultLabel, QString(), sizes);
}

void VtkErgLine::showJointNodeDiagram(void *object, int kind, int component, int companion,
                                      const QString &name, const QList<FeSpringResult *> &lines,
                                      const QList<int> &sizes, int sign, const QLineF &entered)
{
    elementName = name;
    Chain chain;
    // The node-by-node results of the spring lines hold one row per node of the spring result
    // list, record after record.
    for (const FeSpringResult *l : lines)
        chain.records.append(chainRecord(l, l && l->valid, l && feNet ? feNet->springNodeOffset(l) : -1));
    chain.component = component;
    chain.companion = companion;
    chain.linesWithoutNodes = true;
    chain.integral = true;
    orderAlong(chain.records, true, feNet, entered, &chain.along);
    drawChain(chain, object, kind, sign, jointResultLabel, titleIntegralUnit(component), sizes);
}

void VtkErgLine::showJointDiagram(void *object, int kind, int component, int companion,
                                  const QString &name, const QList<FeSpringResult *> &lines,
                                  const QList<int> &sizes, KOLP_FUGE *joint)
{
    log.record(QStringLiteral("showJointDiagram(%1,%2,%3,%4)")
                   .arg(kind)
                   .arg(component)
                   .arg(companion)
                   .arg(name));
    elementName = name;
    // The forces and motions (components below 24) along the whole joint, node by node from its
    // spring lines, whatever the fastener spacing; the check's results at the fastener places.
    if (kind == 7 && component < 24 && companion < 24 && ValueBlock(object, 6).view.values) {
        showJointNodeDiagram(object, 6, component, companion, name, lines, sizes, 1,
                             joint ? QLineF(joint->x1, joint->y1, joint->x2, joint->y2) : QLineF());
        return;
    }
    const bool withCompanion = companion >= 0;
    newTable(withCompanion);
    ValueBlock block(object, kind);
    Collected data;
    data.block = &block;
    const double L = joint ? joint->length() : 0.0;
    // The check computed its results at the fastener places only: a line without places adds
    // nothing. Each check value (from 24) holds over its fastener's share of the joint (a step),
    // as the check takes it; the crosses of the screwed joint stand at the places themselves, and
    // the forces of results without node-wise rows join the places.
    const bool crosses = joint && joint->connectionType == 6
                         && (component == 24 || (component >= 36 && component <= 39));
    const bool steps = joint && !crosses && component >= 24;
    std::vector<std::pair<double, const double *>> places;
    bool blockOk = block.view.values != nullptr;
    for (const FeSpringResult *l : lines) {
        if (!blockOk)
            break;
        if (!l || !l->valid)
            continue;  // a placeholder holds no result point
        for (int i = 0; i < l->positions.size(); ++i) {
            const double *values = block.row(l->firstResultPoint + i);
            if (!values) {
                blockOk = false;
                break;
            }
            places.emplace_back(L * l->positions[i], values);
        }
    }
    std::stable_sort(places.begin(), places.end(),
                     [](const std::pair<double, const double *> &a, const std::pair<double, const double *> &b) {
                         return a.first < b.first;
                     });
    std::vector<double> xs;
    for (const std::pair<double, const double *> &place : places)
        xs.push_back(place.first);
    double s = 0.0;
    int r = 0;
    for (size_t k = 0; k < places.size(); ++k) {
        const std::pair<double, const double *> &place = places[k];
        const double w1 = block.value(place.second, component);
        valueMin = std::min(valueMin, w1);
        valueMax = std::max(valueMax, w1);
        double w2 = 0.0;
        if (withCompanion) {
            w2 = block.value(place.second, companion);
            companionMin = std::min(companionMin, w2);
            companionMax = std::max(companionMax, w2);
        }
        s = place.first;
        if (steps) {
            double from = s, to = s;
            jointPlaceShare(xs, k, L, &from, &to);
            setRow(data.table, r++, from, w1, w2);
            s = to;
        }
        setRow(data.table, r++, s, w1, w2);
    }
    data.rows = r;
    data.s = s;
    if (joint) {
        data.ax = joint->x1;
        data.ay = joint->y1;
        data.ex = joint->x2;
        data.ey = joint->y2;
    }
    valueAxisTitle = jointResultLabel(component, block.checkType);
    buildChart(data, companion, crosses, QString(), sizes);
}

void VtkErgLine::buildChart(const Collected &data, int companion, bool points,
                            const QString &integralUnit, const QList<int> &sizes)
{
    const bool withCompanion = companion >= 0;
    table->SetNumberOfRows(data.rows);
    for (int r = 0; r < data.rows; ++r) {
        const std::array<double, 3> &row = data.table[size_t(r)];
        table->SetValue(r, colS, row[0]);
        table->SetValue(r, colZero, 0.0);
        table->SetValue(r, colValue, row[1]);
        if (withCompanion)
            table->SetValue(r, colCompanion, row[2]);
    }
    contextView->GetScene()->ClearItems();
    contextView->GetRenderer()->SetBackground(1, 1, 1);
    chart = vtkSmartPointer<vtkChartXY>::New();
    const QByteArray font = fontFileFor(fontTahoma);
    const char *fontFile = font.isEmpty() ? nullptr : font.constData();
    prepareChart(chart, fontFile);
    contextView->GetScene()->AddItem(chart);
    addZeroLine(chart, 0, data.s);

    // A line needs two points: a diagram of fewer rows shows its zero line only.
    const int type = points ? vtkChart::POINTS : vtkChart::LINE;
    vtkPlot *first = points || data.rows >= 2 ? chart->AddPlot(type) : nullptr;
    if (first) {
        first->SetLegendVisibility(true);
        first->SetInputData(table, colS, colValue);
        if (withCompanion)
            first->SetColor(0, 0, 255, 255);
        else
            first->SetColor(0, 0, 180, 255);
        first->SetWidth(1.0);
    }
    vtkPlot *second = nullptr;
    if (first && withCompanion) {
        second = chart->AddPlot(type);
        second->SetLegendVisibility(true);
        second->SetInputData(table, colS, colCompanion);
        second->SetColor(255, 0, 0, 255);
        second->SetWidth(1.0);
    }
    if (points) {
        for (vtkPlot *plot : {first, second}) {
            if (auto *p = vtkPlotPoints::SafeDownCast(plot)) {
                p->SetMarkerStyle(vtkPlotPoints::CROSS);
                p->SetMarkerSize(12);
                p->SetWidth(2.0);
            }
        }
    }

    double range[2] = {valueMin, valueMax};
    if (withCompanion) {
        range[0] = std::min(range[0], companionMin);
        range[1] = std::max(range[1], companionMax);
    }
    // Every line diagram (supports, beams, joints) puts its larger values upwards, as the print
    // list does, so that screen and print read in one direction.
    setFixedAxisRange(chart->GetAxis(vtkAxis::LEFT), range, false);
    // VTK's own ticks leave a short pane (a diagram under the main view) with the label "0"
    // only: about one labelled value per 60 px of height
    setValueAxisTicks(chart->GetAxis(vtkAxis::LEFT), range[0], range[1], height() / 60);
    styleChartAxes(chart->GetAxis(vtkAxis::BOTTOM), chart->GetAxis(vtkAxis::LEFT), fontFile);

    auto mm = [](double v) { return QString::number(v, 'f', 0); };
    positionAxisTitle = QStringLiteral("s [mm] von A(") + mm(data.ax) + QStringLiteral("/")
                        + mm(data.ay) + QStringLiteral(") ----- E(") + mm(data.ex)
                        + QStringLiteral("/") + mm(data.ey) + QStringLiteral(")");
    chart->GetAxis(vtkAxis::BOTTOM)->SetTitle(positionAxisTitle.toStdString());
    chart->GetAxis(vtkAxis::LEFT)->SetTitle(valueAxisTitle.toStdString());

    if (withCompanion) {
        valueMin = std::min(valueMin, companionMin);
        valueMax = std::max(valueMax, companionMax);
    }
    QString title = QStringLiteral("min/max = ") + fixedText(valueMin, 4) + QStringLiteral(" / ")
                    + fixedText(valueMax, 4);
    // The extremes in the unit of the value axis, as the cut lines give theirs.
    const QString unit = captionUnit(valueAxisTitle);
    if (!unit.isEmpty())
        title += QLatin1Char(' ') + unit;
    if (!integralUnit.isNull() && !withCompanion)
        title += QStringLiteral(" ,  ") + integralText(positiveArea, negativeArea, integralUnit);
    chart->SetTitle(title.toStdString());

    if (!printing)
        show();
    contextView->GetScene()->SetDirty(true);
    if (isVisible() && renderWindow->GetReadyForRendering())
        renderWindow->Render();
    else
        update();
    if (resultSplitter && !sizes.isEmpty())
        resultSplitter->setSizes(sizes);
}

// ---- The main window's calls with the line results by address ------------------------------

void VtkErgLine::showBeamDiagram(void *object, int kind, int component, int companion,
                                 const QString &name, const QList<FeBeamResult *> *lines,
                                 const QList<int> &sizes, const QLineF &entered)
{
    showBeamDiagram(object, kind, component, companion, name,
                    lines ? *lines : QList<FeBeamResult *>(), sizes, entered);
}

void VtkErgLine::showLineSupportDiagram(void *object, int kind, int component, int companion,
                                        const QString &name, const QList<FeLineResult *> *lines,
                                        const QList<int> &sizes, int sign, const QLineF &entered)
{
    showLineSupportDiagram(object, kind, component, companion, name,
                           lines ? *lines : QList<FeLineResult *>(), sizes, sign, entered);
}

void VtkErgLine::showJointDiagram(void *object, int kind, int component, int companion,
                                  const QString &name, const QList<FeSpringResult *> *lines,
                                  const QList<int> &sizes, KOLP_FUGE *joint)
{
    showJointDiagram(object, kind, component, companion, name,
                     lines ? *lines : QList<FeSpringResult *>(), sizes, joint);
}
