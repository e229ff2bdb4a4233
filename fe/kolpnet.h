// MEBA95_KOLP: the analysis net and result container of the panel, one member of the project
// data object.
//
// It holds the load-case numbers, the net settings stored in the project data file, the material
// values of the last system block written, the input geometry read back from the analysis input
// for checking (points, lines, areas), the triangle net (nodes and elements, which the wall item
// draws) and the results per load case on the nodes, along line supports, joint springs and
// beams, and at point supports, with the lookups that the views, print lists and checks use.
//
// Load cases are addressed by their position in loadCaseNumbers; nodes by their number, the
// 1-based position in netNodes; FE lines by their number in the analysis input (1-based), while
// the lookups take 0-based line indices of the FE model.
//
// The net lists hold their records by value in QLists, whose element addresses stay valid while
// the list grows, so elements can point at their nodes and lines at their points.
#pragma once

#include <QList>
#include <QVector>

#include <cstdio>

class FeModel;

// A net node with its results. Results are kept per load case, each entry the node's whole row:
// in-plane 7 values (ux, uy, resultant, then four more), plate 8 values (w first).
struct FeNetNode {
    int number = -1;
    int pointNumber = -1;
    int lineNumber = -1;
    int areaNumber = -1;
    int ownerKind = -1;
    int ownerNumber = -1;
    double x = 0.0;  // mm
    double y = 0.0;  // mm
    double lineParameter = 0.0;
    QList<QVector<double>> inPlaneResults;
    QList<QVector<double>> plateResults;
};

// A net triangle; its nodes are records of MEBA95_KOLP::netNodes. A corner whose node number the
// net file names but does not list stays null; every consumer skips such an element.
struct FeNetElement {
    int number = 0;
    int areaNumber = 0;
    FeNetNode *nodes[3] = {nullptr, nullptr, nullptr};
};

// A point of the POINTS section of the analysis input, coordinates as written in the file.
struct FeInputPoint {
    int number = 0;
    double x = 0.0;
    double y = 0.0;
};

// The polyline of a curved line: start point, interior points, end point.
struct FeLineArc {
    int pointCount = 0;
    double centreX = 0.0;
    double centreY = 0.0;
    QVector<double> xs;
    QVector<double> ys;
};

// A line of the LINES section; start and end are records of MEBA95_KOLP::inputPoints.
struct FeInputLine {
    int number = 0;
    double sag = 0.0;
    FeLineArc *arc = nullptr;  // owned; null for a straight line
    FeInputPoint *start = nullptr;
    FeInputPoint *end = nullptr;
};

// A closed boundary (counter-clockwise) or hole (clockwise) as a chain of lines.
struct FeAreaOutline {
    int lineCount = 0;
    QVector<int> reversed;        // per line: 1 when it runs from end to start along the chain
    QVector<FeInputLine *> lines;  // in chain order
};

// An area of the AREAS section. The outline and the hole outlines are owned; the fix lines and
// fix points are records of the line and point lists. A list is sized only when its count is
// positive; entries not yet read are null.
struct FeInputArea {
    int number = 0;
    int holeCount = 0;
    int fixLineCount = 0;
    int fixPointCount = 0;
    FeAreaOutline *outline = nullptr;
    QVector<FeAreaOutline *> holes;
    QVector<FeInputLine *> fixLines;
    QVector<FeInputPoint *> fixPoints;
};

// Results along an FE line with a line support. Per load case one entry, one value per node.
struct FeLineResult {
    bool valid = true;              // false only in placeholder records
    int lineNumber = 0;             // FE line number (from 1)
    int firstResultIndex = 0;       // node entries of all records before this one
    int spare = 0;
    QList<int> nodeNumbers;         // net nodes along the line, in file order
    QList<QVector<double>> inPlane1, inPlane2, inPlane3;
    QList<QVector<double>> plate1, plate2, plate3;
};

// Results along the FE spring lines of a joint.
struct FeSpringResult {
    bool valid = true;              // false only in placeholder records
    int lineNumber = 0;             // FE line number (from 1)
    int firstResultPoint = 0;
    int spare = 0;
    int jointIndex = -1;            // index in the joint list
    QList<int> nodeNumbers;         // net nodes along the line
    QList<QVector<double>> inPlane1, inPlane2;  // per load case, one value per node
    QList<QVector<double>> plate1;
    QList<QVector<double>> plate3;
    QList<QVector<double>> inPlane3;
    QList<QVector<double>> plate2;
    QList<double> positions;        // relative positions of the joint's result points
    int pointOffset = 0;
    int ownIndex = 0;               // index in springResultList
};

// The turn of a point support's axes in degrees, reduced to [0, 360): 0 for a whole number of
// turns (within 1e-9 degrees) and for an angle that is not finite. The analysis holds the support
// along its x and y turned by this angle from the panel's x towards its y, as the drawing turns
// the support's symbol.
double pointSupportTurn(double alpha);

// Turns a pair of components along a support's own x and y (a force or a moment vector in the
// panel's plane) into components along the panel's x and y, for a support turned by `turn`
// degrees; with -turn the panel's pair into the support's own axes.
void turnSupportPair(double turn, double *x, double *y);

// Results at a point support: one value per load case; a support whose record turns its axes
// (pointSupportTurn not 0) has its values along those turned axes, as the analysis gives them.
struct FePointResult {
    int pointNumber = 0;            // FE point number of the support
    int supportIndex = -1;          // index in the point-support list, -1 when none
    int nodeNumber = 0;             // net node number read from the result file
    QList<double> inPlane1, inPlane2, inPlane3;
    QList<double> plate1, plate2, plate3;
};

// The SUMMARY block of one load case and pass: the three rows (global directions) stored column
// by column, then the three numbers of the block's fourth line.
struct FeSummary {
    double values[12] = {};
};

// Results along the FE lines of a beam.
struct FeBeamResult {
    int lineNumber = 0;             // FE line number (from 1)
    int firstResultIndex = 0;
    int spare = 0;
    QList<int> nodeNumbers;
    QList<QVector<double>> inPlane1, inPlane2;
    QList<QVector<double>> plate1, plate2, plate3;
    QList<QVector<double>> inPlane3;
};

class MEBA95_KOLP {
public:
    MEBA95_KOLP() = default;
    // Releases every list and the placeholders handed out.
    ~MEBA95_KOLP();
    MEBA95_KOLP(const MEBA95_KOLP &) = delete;
    MEBA95_KOLP &operator=(const MEBA95_KOLP &) = delete;

    // Frees every area's outline and hole outlines and every line's arc, then empties the area,
    // line and point lists.
    void clearInputAreas();

    // Reads the POINTS, LINES and AREAS sections of an analysis input back into the input lists
    // (emptied first) and checks them: sections present, counts positive, every line between two
    // known and different points, every boundary and hole a closed chain of known lines with an
    // area, fix lines and fix points known. 1 when all passed; 0 after the first problem, shown
    // in a message box titled "Info" (the lists then hold what was read up to it).
    int readInputGeometry(FILE *file);
    // 1 when fewer than two lines were read or no line number repeats and no two lines are
    // identical (same ends and sag, or swapped ends and negated sag); else 0 after a message.
    int checkInputLines();
    // Reads lineCount line numbers and chains them into a closed outline of the area at
    // position (1-based, used in the messages): counter-clockwise for sign +1 (boundary),
    // clockwise for -1 (hole). The new outline (owned by the caller), or null after a message.
    FeAreaOutline *readAreaOutline(FILE *file, int position, int lineCount, int sign);
    // The first point or line with this number; null when none.
    FeInputPoint *findInputPoint(int number);
    FeInputLine *findInputLine(int number);

    // Empties the results: each node's per-load-case rows, the line, spring, beam and point
    // result records, the summaries and the display scales, and frees the placeholders handed
    // out by the lookups. The settings, the input geometry, the net (nodes with their numbers
    // and coordinates, elements pointing at the same nodes) and loadCaseNumbers stay.
    void clearResults();

    // Result lookups by 0-based FE line index; a record matches when its lineNumber is index + 1.
    // One pointer per index, in order. Where no record matches, lineSupportResults and
    // springResults hand out a placeholder (valid false) that the container owns: it stays valid
    // until clearResults, the next read of results or the container's destruction, and callers
    // never free or store it.
    // Line-support placeholder: lineNumber = the index itself, nodeNumbers [-1], one entry [0] in
    // each in-plane list.
    QList<FeLineResult *> lineSupportResults(const QList<int> &lineIndices);
    // Beam records; null where none matches.
    QList<FeBeamResult *> beamResults(const QList<int> &lineIndices);
    // Spring placeholder: lineNumber = index + 1, nodeNumbers the line's start and end point
    // numbers in model (point index + 1; -1 when the index is not a model line), one entry [0] in
    // each in-plane list, no positions.
    QList<FeSpringResult *> springResults(const QList<int> &lineIndices, const FeModel &model);
    // The nodes of the spring records before r in springResultList: the column of r's first node
    // in the node-by-node results of the joints' spring lines; -1 for a record outside the list
    // (a placeholder).
    int springNodeOffset(const FeSpringResult *r) const;

    // Index in netNodes of the node nearest to (x, y) [mm], the first of equal distance; -1
    // without nodes.
    int nearestNetNode(double x, double y) const;
    // Index in netNodes of the node that stands on model point pointIndex (0-based; the node's
    // pointNumber is pointIndex + 1); the node nearest to (x, y) [mm] when no node names that
    // point (a negative index, a net of another model). -1 without nodes.
    int modelPointNetNode(int pointIndex, double x, double y) const;
    // The first node with this number; null when there is none.
    FeNetNode *findNetNode(int number);
    const FeNetNode *findNetNode(int number) const;
    // The node at a 0-based index of netNodes; null outside the list.
    const FeNetNode *nodeAt(int index) const;
    // Distance [mm] between the nodes of the first and last entry of a result record's node
    // numbers; 0 when either is missing.
    double resultLength(const QList<int> &nodeNumbers) const;

    // Load-case numbers of the analysis in result-file order.
    QList<int> loadCaseNumbers;

    // Net settings, stored in the project data file.
    double gaussRadius = 0.0;    // radius [mm] of the Gauss smoothing; 0 = none
    double poisson = 0.0;
    int defaultSmoothing = 1;    // "standard" box of the smoothing radius
    int defaultDensity = 1;      // "standard" box of the net density
    double density = 2.0;        // net density factor 1..8

    // Material values of the last system block written. The moduli and the thickness are in
    // N/mm2 and mm, before the factor of "Berechnung in kN und m" and without the division by
    // gamma.
    int materialCode = -10;      // material type of the panel for the analysis
    int spare = 5;
    int system = 2;              // SYSTEM value of the last pass written (2 in-plane, 1 plate)
    double fibreAngle = 0.0;     // degrees
    double e1 = 11000.0;
    double e2 = 370.0;
    double g = 690.0;
    double gq1 = 0.0;
    double gq2 = 0.0;
    double thickness = 100.0;
    double kappa1 = 0.0;
    double kappa2 = 0.0;
    int materialKind = 0;        // 1 orthotropic plate or in-plane record, 3 shear-flexible plate

    // Input geometry read back from the analysis input.
    QList<FeInputPoint> inputPoints;
    QList<FeInputLine> inputLines;
    QList<FeInputArea> inputAreas;

    // Results in result-file order. The lists hold their records by value; QList keeps each
    // record at its address while the list grows, so the pointers of the lookups stay valid.
    QList<FeLineResult> lineResultList;
    QList<FeSpringResult> springResultList;
    QList<FeBeamResult> beamResultList;
    QList<FePointResult> pointResultList;
    // One per load case and pass read, in reading order.
    QList<FeSummary> summaries;
    QList<double> displacementScales;

    // The triangle net.
    QList<FeNetNode> netNodes;
    QList<FeNetElement> netElements;

private:
    void freePlaceholders();

    QList<FeLineResult *> linePlaceholders_;
    QList<FeSpringResult *> springPlaceholders_;
};

// Builds and attaches the polyline of a curved line (sag, the arc height over the chord, not 0):
// start point, points one angle step apart about the centre, end point; about one point every 5
// degrees. Bulges to the left of the chord from start to end for a positive sag.
void buildLineArc(FeInputLine &line);

// First or last entry of a result record's node numbers minus 1 (a node index); -1 when empty.
int firstNodeIndex(const QList<int> &nodeNumbers);
int lastNodeIndex(const QList<int> &nodeNumbers);
