// The analysis model of points, lines and areas from which the analysis input file is written.
//
// One FeModel is a member of the project data object. writeFeGeometry clears and rebuilds it from
// the panel records before every analysis input file (fegeomwriter.cpp); it keeps its content
// until the next build, so that the load writer, the result reader and the result views work on
// the model of the last written file.
//
// The model keeps its line network planar and free of duplicates while items are added one by
// one: a new point on a line splits that line, a new line is split at every point on it, crossing
// lines are cut at their crossing, lines lying along each other are cut into non-overlapping
// pieces, and a line asked for twice (in either direction) is found again. Every split is
// recorded in the line's group (IdGroup), so that an item maps to the chain of model lines that
// stand for it.
//
// points, lines and lineGroups are append-only between two calls of clear: an index, once handed
// out, always denotes the same point or line. The line records are allocated one by one and owned
// by the model, so a pointer to one stays valid until clear. Every coincidence and on-line test
// uses tolerance (mm), the calculation setting "minimaler Knotenabstand [mm]".
#pragma once

#include "fe/idgroup.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QVector>

#include <cstdio>
#include <string>

class MEBA95_DATA;

// One opening outline of the model: the lines of its edges and its vertices, in outline order.
struct FeArea {
    QList<int> lineIds;   // results of addLine (closing edge included), composite entries expanded
    QList<int> pointIds;  // results of addPoint
};

// The element sizes the analysis input asks of the net generator (fenetrefine.cpp), in mm.
struct FeNetRefinement {
    // Elements over the depth of the field's layer along a line where a force enters (line loads),
    // along joints, beams and opening edges, and along line supports (whose reactions the checks
    // read from the node forces, which converge as the displacements do); elements over
    // the shortest span in the interior; the smallest line size; the generator's gradient of its
    // raw sizes per unit length (GRADING: sizes grow by it over the density); the density at
    // which the line sizes are taken as they are; the size around a check point as a part of the
    // interior's, held within a third of the shortest span around it.
    static constexpr double elementsOverLoadLayer = 9.0;
    static constexpr double elementsOverLayer = 3.0;
    static constexpr double elementsOverSupportLayer = 1.5;
    static constexpr double elementsOverSpan = 24.0;
    static constexpr double minimalLineSize = 3.0;
    static constexpr double gradientPerLength = 0.6;
    static constexpr double standardDensity = 2.0;
    static constexpr double checkPointShare = 0.4;
    // The node budget follows from the memory the whole calculation may take: what it takes
    // without a net and what every node of the estimate adds (solver, result files, the check
    // run's node records and the views). Measured over the whole calculation with its print list:
    // the example, 15 308 nodes, 330 MB at its peak; a 12 x 3 m wall with four windows and three
    // joints at density 8, 169 344 nodes, 1 659 MB: 8.6 kB per node above about 200 MB. The nets
    // the generator makes have up to 1.4 times the nodes estimated for them (estimatedNodes), so
    // an estimated node is counted at 12.5 kB.
    static constexpr double runMemory = 1.5e9;
    static constexpr double baseMemory = 0.25e9;
    static constexpr double memoryPerNode = 12.5e3;
    static constexpr double nodeBudget = (runMemory - baseMemory) / memoryPerNode;

    double layerDepth = 0.0;            // depth of the field's layer along the finest line
    double requiredLineSize = 0.0;      // the finest size the lines ask at the default density
    double requiredInteriorSize = 0.0;  // what the shortest span asks
    double lineSize = 0.0;              // the finest size written for a line
    double interiorSize = 0.0;          // written as the cap of the interior; 0: nothing written
    double placeSize = 0.0;             // written for every check point (SIZEPLACES)
    double placeRadius = 0.0;           // the radius it holds within
    double estimatedNodes = 0.0;        // the net's nodes as estimated for the written sizes
    double grading = 0.0;               // written GRADING: gradientPerLength, slower where the budget asks
    bool coarsened = false;             // sizes raised above the required ones for the budget
    QList<int> lines;                   // the refined model lines
    QList<double> requiredLineSizes;    // per refined line: what its layer asks
    QList<double> lineSizes;            // per refined line: the size written
    QList<QPointF> places;              // the check points [mm]
    // Where a concentrated force enters (a point load, a point support, a beam crossing a joint)
    // the field falls off as 1 / r in a band that is narrow in a panel soft in shear: the net is
    // held at r / forceElementsPerDistance out to ringCount doublings of the rating distance, ring
    // by ring, so that the field beyond the rating circle is that of the converged net. A beam's
    // end spreads its force over a short length of the beam: r / beamEndElementsPerDistance.
    static constexpr double forceElementsPerDistance = 30.0;
    static constexpr double beamEndElementsPerDistance = 15.0;
    static constexpr int ringCount = 4;
    struct Ring {
        QPointF at;     // mm
        double size;    // mm
        double radius;  // mm
    };
    QList<Ring> forceRings;             // written with the check points (SIZEPLACES)
};

// A copy of the polygon, its points in reverse order when asked.
QPolygonF polygonCopy(const QPolygonF &polygon, bool reverse);

class FeModel {
public:
    // The standard tolerance, which the "standard" box of the calculation settings puts.
    static constexpr double standardTolerance = 10.0;
    // Modes of writeFeGeometry.
    enum { MODE_SCHEIBE = 0, MODE_PLATTE = 1, MODE_NET = 3 };

    FeModel();
    ~FeModel();
    FeModel(const FeModel &) = delete;
    FeModel &operator=(const FeModel &) = delete;
    // Moving hands the records over; the moved-from model is empty with the standard tolerance.
    FeModel(FeModel &&other) noexcept;
    FeModel &operator=(FeModel &&other) noexcept;

    // Empties points, lines, lineGroups (destroying their records) and areas; the tolerance and
    // its flag stay.
    void clear();

    // Index of the point at (x, y): an existing point that coincides, else a new one, which
    // splits every line it lies on.
    int addPoint(double x, double y);
    // Index of the line from start to end with the relative sag, or -1 when a composite record
    // of lineGroups represents it; *group (when given) always receives the record that stands for
    // the requested line.
    int addLine(int start, int end, double sag, IdGroup **group);
    // First line with these current (input) end points in either direction, the sag negated for
    // the reverse direction (within 0.001); -1 if none.
    int findLine(int a, int b, double sag) const;
    int findLineByInput(int a, int b, double sag) const;
    // Split the line (and every line of its group) at the point; number of lines appended.
    int splitLineAtPoint(int point, int line);
    // The same for a record that is not (yet) in lines, and every record of its group.
    int splitGroupAtPoint(int point, IdGroup *group);
    // Cut the line and every earlier line that it crosses at the crossing.
    void intersectLine(int line);
    // Cut lines that lie along each other into non-overlapping pieces.
    void resolveOverlaps();
    // Suppress every line from a point to itself.
    void markDegenerateLines();

    int countWrittenLines() const;
    bool isLineEnd(int point) const;
    QList<int> linesAtPoint(int point) const;
    QList<int> withoutSuppressed(const QList<int> &ids) const;
    QList<int> lineAndPartIds(int line) const;
    // Each id followed by the ids of its parts, repeats removed; entries that are no line index
    // are dropped.
    QList<int> expandLineIds(const QList<int> &ids) const;
    double lineLength(int line) const;
    double pointDistance(int a, int b) const;
    double distanceToPoint(const QPointF &position, int point) const;

    // The lines of the group in chain order from its input start to its input end. ids is the
    // group's id followed by its listIds, repeats removed. A gap at the chain end is bridged with
    // model lines met there that run towards the input end; when that fails, the group's lines
    // that the chain did not reach follow the chain, so no line of the group is lost.
    QList<int> orderedGroupLines(const IdGroup *group, const QList<int> &ids) const;
    // The listed lines in chain order from start towards end; the chain built so far when no
    // listed line continues it.
    QList<int> chainOrder(int start, int end, const QList<int> &ids) const;
    // Lines along the straight path from start to end, in chain order; what was collected when no
    // line continues towards the end.
    QList<int> pathBetweenPoints(int start, int end) const;
    // An opening's line list reduced to a simple outline (no suppressed line, at most two lines
    // at a point).
    QList<int> areaOutlineLines(const QList<int> &ids) const;
    QPolygonF areaPolygon(int area) const;
    // True when the position is strictly nearer to the line's start point than to its end point.
    bool isNearerToStart(double x, double y, int line) const;

    // ---- Writers of the analysis input (fegeomwriter.cpp) -----------------------------------------

    // Builds the model from the panel (the global project data object) and writes the geometry
    // blocks, in modes 0 (in-plane) and 1 (plate) also the support, spring and beam blocks.
    // singleLoadPoints receives one model point per single load. 1 without writing for a null
    // file (model untouched) or a wall outline of fewer than 3 points (model cleared), else 0.
    int writeFeGeometry(FILE *file, QList<int> &singleLoadPoints, int mode);
    // The line and interior sizes of the net for the panel at the net density (layup, shortest
    // span, refined lines), from the model as built; interiorSize 0 without a layup.
    FeNetRefinement netRefinement(MEBA95_DATA &d, double density) const;
    // Writes the CLUSTER sizes of the refined lines (lengths times lengthFactor, the file's unit),
    // into the CLUSTER block already begun when clusterOpen, and then MAXELE; nothing for a
    // refinement without an interior size.
    void writeNetRefinement(FILE *file, const FeNetRefinement &r, double density, double lengthFactor,
                            bool clusterOpen) const;
    // The refinement written with the last geometry (all modes write the same).
    FeNetRefinement refinement;
    // Writes CALCPARAM and, for pass 0 (in-plane) or 1 (plate), SYSTEM, DENSITY and the one
    // MATERIAL record of the wall's active layup in the unit system of the calculation options
    // (moduli / gamma with "Lastfaelle Emod durch gamma"); the material values are kept in the
    // project's MEBA95_KOLP in N/mm2 and mm. 0 after a pass 0 or 1, 1 for another pass (only
    // CALCPARAM written). fesystemwriter.cpp.
    int writeFeSystem(FILE *file, int pass);
    // The ids without the model lines that equal a piece of the item's line inside an opening
    // (either direction, each coordinate within 0.01); one occurrence of each removed.
    QList<int> removeLinesInsideAreas(const QList<int> &ids, const QLineF &itemLine) const;
    // Copies the raw analysis input to the file that solvex reads, merging the load entries of
    // POINTLOADS, AREALOADS and LINELOADS that share load case and target. Returns 1.
    int mergeFeLoads(FILE *in, FILE *out, int mode) const;
    // Writes LOADCASES, POINTLOADS, AREALOADS, LINELOADS and ELEMENTLOADS of pass mode (0
    // in-plane, 1 plate) from the load records of the project; singleLoadPoints holds the model
    // point of every single load (writeFeGeometry). Resets and accumulates the partial loads'
    // resultants in the plate pass. 1 without writing for a null file, else 0. feloadwriter.cpp.
    int writeFeLoads(FILE *file, const QList<int> &singleLoadPoints, int mode);
    // The model lines of an item in chain order (its group's id and parts, repeats removed);
    // with the cut option without the lines inside openings and without suppressed lines. Empty
    // without a group.
    QList<int> itemLines(const IdGroup *group, int cut, const QLineF &itemLine) const;

    // 1 while the tolerance takes its standard value (check box "standard").
    int toleranceIsStandard;
    // Minimal node distance [mm]; always positive for a new component.
    double tolerance;
    QVector<FeArea> areas;
    // The model lines (owned); the line number in the analysis input is the index + 1.
    QList<IdGroup *> lines;
    // Composite records made by addLine for requested lines that existing lines represent (owned).
    QList<IdGroup *> lineGroups;
    // The model points; the point number in the analysis input is the index + 1.
    QVector<QPointF> points;

    // resolveOverlaps visits at most this many times the line count (at its start, at least 1)
    // lines as the line it cuts; reaching the cap is reported in the message log. Never reached
    // on real panels; tests lower it.
    int overlapVisitFactor = 1000;

private:
    bool validLine(int line) const { return line >= 0 && line < lines.size(); }
    bool hasEnd(int line, int point) const;
    int otherEnd(int line, int point) const;
    QLineF segment(int line) const;
    bool onSegment(int point, int line) const;
    // Records line in the group of record (ids and children).
    void record(IdGroup *group, int line);
    // Step 2 of splitLineAtPoint for one record; the duplicate rule of splitGroupAtPoint with
    // groupRule set.
    int splitRecordAtPoint(int point, IdGroup *record, bool groupRule);
    // The piece from a to b: an existing line with sag 0, else a new line; its index.
    int pieceBetween(int a, int b);
    void cutAtCrossing(int line, int v, const QPointF &q);
    // The first listed line not in the chain that has the point as an end point; -1 if none.
    int continuation(const QList<int> &ids, const QList<int> &chain, int point) const;
    // The chain walk of chainOrder; *last receives the point reached.
    QList<int> chainWalk(int start, int end, const QList<int> &ids, int *last) const;
};

// The element size of the net at a place and the size the refinement asks there, in mm.
struct FeNetSizeAt {
    // The error of the in-plane forces the net is meant to keep within at a place the checks read.
    static constexpr double targetError = 0.03;
    double size = 0.0;      // mean edge length of the net triangles at the nearest node
    double required = 0.0;  // what the default net asks at that distance from the refined lines
    double error = 0.0;     // estimated relative error of the node's in-plane forces (netForceError)
    bool converged = true;  // size within 1.5 times required
    bool coarsened = false; // the net's sizes were raised for the node budget
};
class MEBA95_KOLP;
// At the net node nearest to (x, y) [mm] of the net in kolp; sizes 0 without a net.
FeNetSizeAt netSizeAt(const MEBA95_KOLP &kolp, const FeModel &model, double x, double y);
// ", Elementgröße 9 mm" and, where the net is coarser than the place asks, that its value has
// not converged, with the estimated error and whether the net was coarsened for the node budget
// (text in the lists' 8-bit code page); empty without a net.
std::string netSizeNote(const FeNetSizeAt &at);
// The estimated relative error of the in-plane forces at a node of the net (Zienkiewicz-Zhu, with
// the node averages as the recovered field): over the triangles around the node, the element's
// constant force differs from the recovered field by about the spread of the recovered values
// over the element, and the node average by a third of it; the largest over the load cases and
// the three forces, over the largest force at the node. 0 for a node without results.
double netForceError(const MEBA95_KOLP &kolp, int node);
