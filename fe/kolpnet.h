// MEBA95_KOLP: the analysis net and result container of the panel, one member of the project
// data object.
//
// Declared so far: the load-case numbers, the five net settings stored in the project data file,
// the triangle net (nodes and elements, which the wall item draws) and the input geometry read
// back from the analysis input for checking (points, lines, areas), and the result records along
// spring lines of joints and along beams, which the design-check run reads. The other result
// lists and the readers follow with the analysis run.
//
// The net lists hold their records by value in QLists, whose element addresses stay valid while
// the list grows, so elements can point at their nodes and lines at their points.
#pragma once

#include <QList>
#include <QVector>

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

// A net triangle; its nodes are records of MEBA95_KOLP::netNodes.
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
    ~MEBA95_KOLP();
    MEBA95_KOLP(const MEBA95_KOLP &) = delete;
    MEBA95_KOLP &operator=(const MEBA95_KOLP &) = delete;

    // Frees every area's outline and hole outlines and every line's arc, then empties the area,
    // line and point lists.
    void clearInputAreas();

    // Load-case numbers of the analysis in result-file order.
    QList<int> loadCaseNumbers;

    // Net settings, stored in the project data file.
    double gaussRadius = 0.0;    // radius [mm] of the Gauss smoothing; 0 = none
    double poisson = 0.0;
    int defaultSmoothing = 1;    // "standard" box of the smoothing radius
    int defaultDensity = 1;      // "standard" box of the net density
    double density = 2.0;        // net density factor 1..8

    // Input geometry read back from the analysis input.
    QList<FeInputPoint> inputPoints;
    QList<FeInputLine> inputLines;
    QList<FeInputArea> inputAreas;

    // Results along spring lines of joints and along beams, in result-file order.
    QList<FeSpringResult> springResultList;
    QList<FeBeamResult> beamResultList;

    // The triangle net.
    QList<FeNetNode> netNodes;
    QList<FeNetElement> netElements;
};
