// Depth diagrams: quantities that vary over a depth (earth pressures over the depth of a wall,
// stresses over the thickness of a panel) drawn as areas beside a vertical axis, several
// diagrams side by side in one graphic of the print list.
//
// A caller fills one style record for the row, an array of diagram records and, for each side of
// a diagram, an array of depth sections (a depth interval with a value pair at its top and its
// bottom). The caller owns every record; a diagram owns its section arrays and their texts,
// which freeDepthDiagram releases. Allocations go through the guarded allocation of mutools:
// running out of memory ends the program there, or inside a check run throws its recoverable
// abort.
//
// Lengths of the style are centimetres on the printed page; values and depths are in the
// caller's units.
#pragma once

#include <cstdio>

struct ERDDRUCK;

// The style of one row of diagrams (passed by value to depthDiagram).
struct DEPTH_DIAGRAM_STYLE {
    int sideBySide;          // 1: each diagram takes the width of its values; 0: fixed axis spacing
    double firstAxisX;       // x of the first axis when sideBySide is 0
    double axisSpacing;      // distance of the axes when sideBySide is 0
    int equaliseWidths;      // 1: every diagram scaled to the mean width of all diagrams
    double height;           // height of the drawing used for the automatic depth scale
    double width;            // available width of the row
    double minSideWidth;     // width each right side needs at least (a left side counts 1.0)
    double depthScale;       // cm per depth unit; 0 or less: automatic
    double valueScale;       // cm per value unit; 0 or less: automatic
    double headerSpace;      // space beyond the header end of the depth window
    double leftMargin;
    double rightMargin;
    double footSpace;        // space beyond the other end of the depth window (0.5 is added)
    double diagramGap;       // gap between two diagrams
    double axisGap;          // gap between an axis and the values of each side
    double textHeight;       // height of all texts
    int rowsFirst;           // 1: a row that is too wide is split into rows at once
    double depthOrigin;      // depth labels show depth minus this value
    double depthTop;         // first depth of the window
    double depthBottom;      // last depth of the window
    char depthUnit[20];      // unit text behind the depth labels
    int depthDecimals;       // decimals of the depth labels
    int direction;           // 2: headers at depthTop, depth growing away from them
    int clearLabels;         // 1: a value label that would stand on another label of its side
                             // is left out, and with direction 2 the symbols stand above the
                             // depth window (thin layers give more labels than their depth holds)
    int layerLabels;         // 1: the sections of one layer carry its number (DEPTH_SECTION
                             // number, the same in each of its sections, in a row); each
                             // layer gets one value label: its value largest in size, with a
                             // leader at the depth where it lies, the label inside the layer;
                             // the labels of the joints, areas and kinks are left out
};

// One depth interval of a diagram side; the earth-pressure prints use the same record for the
// ordinates of one wall section. Pairs are the values at the section's top and bottom.
struct DEPTH_SECTION {
    int number;
    double auxDouble1;
    double zTop, zBottom;
    double soilValueTop, soilValueBottom;
    double soilValueSlopeTop, soilValueSlopeBottom;
    double horizontalLoadTop, horizontalLoadBottom;
    double cohesion;
    double wallInclination;
    double delta;
    double delta0;
    double slipAngle;
    double kghCal, kgh, k0gh;
    double kghMin;
    double kch;
    double kphCal, kph, k0ph;
    double kHhCal, kHh, k0Hh;
    double auxDouble2;
    double auxDouble3;
    int minimumGoverns;
    double referenceTop, referenceBottom;
    double auxDouble4[12];   // auxDouble4 .. auxDouble15
    double ehTop, ehBottom;  // plotted pair of kinds 0, 1, 3 and 5
    double evTop, evBottom;  // plotted pair of kind 2; the extra pair
    double ewTop, ewBottom;  // plotted pair of kind 4
    double auxDouble16, auxDouble17;
    double lgTop, lgBottom;
    double lcTop, lcBottom;
    double auxDouble18, auxDouble19;
    char *descriptions[5];   // owned texts, none by default
    char *references[5];
};

// One diagram of a row.
struct DEPTH_DIAGRAM {
    int active;              // 0: skipped everywhere
    int kind;                // selects the plotted value pair of the sections
    int showExtra;           // 1: the extra pair (evTop, evBottom) is drawn too
    int patternA, patternB;  // fill patterns; -1: the kind's default
    int colourMode;          // 0 black; other: red and blue
    int colour1, colour2, colour3, colour4;  // -1: the kind's default
    double missingValue;     // a plotted value equal to it counts as no value
    char leftSymbol[21];
    char leftSubscript[21];
    int leftCount;
    DEPTH_SECTION *leftSections;   // owned
    double leftFactor;
    int leftDecimals;
    char leftLegend[101];
    char rightSymbol[21];
    char rightSubscript[21];
    int rightCount;
    DEPTH_SECTION *rightSections;  // owned
    double rightFactor;
    int rightDecimals;
    char rightLegend[101];
};

// Writes the style defaults and returns style.
DEPTH_DIAGRAM_STYLE *initDepthDiagramStyle(DEPTH_DIAGRAM_STYLE *style);
// Writes the diagram defaults and allocates leftCount left and rightCount right sections (none
// for a count of 0 or less), initialised with initDepthSections.
void initDepthDiagram(DEPTH_DIAGRAM *diagram, int leftCount, int rightCount);
// Writes the section defaults into the first count sections; nothing for a count below 1.
void initDepthSections(int count, DEPTH_SECTION *sections);
// Frees the section's ten texts (each pointer becomes none).
void freeDepthSection(DEPTH_SECTION *section);
// Frees the texts of every section and both arrays, right side first; both counts become 0.
void freeDepthDiagram(DEPTH_DIAGRAM *diagram);

// Copies every number field; each of the ten texts of the target is freed and replaced by a copy
// of the source's text.
void copyDepthSection(DEPTH_SECTION *target, const DEPTH_SECTION *source);
// Copies the number fields and the texts; each side of the source with sections gets a new array
// of copied sections in the target (the target's own sections are released first); a side without
// sections leaves the target's side without sections.
void copyDepthDiagram(DEPTH_DIAGRAM *target, const DEPTH_DIAGRAM *source);
// The legend of the active diagrams' symbols of one side (rightSide 1: right, 0: left): the
// symbol with its subscript and the side's legend text; an empty legend when none is active.
void printDepthDiagramLegend(FILE *file, int rightSide, int count, const DEPTH_DIAGRAM *diagrams);

// The pair a diagram of this kind plots: kind 2 evTop/evBottom, 4 ewTop/ewBottom, 6
// referenceTop/referenceBottom, 7 eh minus reference, any other ehTop/ehBottom.
void depthDiagramValues(const DEPTH_SECTION *section, int kind, double *top, double *bottom);
// Whether the extra pair (evTop/evBottom) is drawn too: showExtra set or kind 5.
int depthDiagramShowsExtra(int kind, int showExtra);

// Lays out a row of count diagrams over one depth window and draws it as one graphic block into
// the print list (file none: layout only, the row results are set). soil (or none) gives the
// levels marked on the depth axis: topLevel, the layer boundaries and waterLevel.
// Answers 1 when the row was not drawn because it does not fit (more rows needed, or the width
// is exceeded at a fixed valueScale), -1 when it was drawn after the gaps were shrunk, 0 when
// drawn as it is (also for a count of 0 or less), or the result of a side that failed.
int depthDiagram(FILE *file, DEPTH_DIAGRAM_STYLE style, const ERDDRUCK *soil, int count,
                 const DEPTH_DIAGRAM *diagrams);

// Row results of the last depthDiagram call (process-wide, GUI thread).
// Horizontal scale in cm per value unit; -1.0 before any call.
double getDepthDiagramScale(void);
// Width in cm of the last printed row; 0.0 before any.
double getDepthDiagramWidth(void);
// Rows the row needs at the automatic scale.
int getDepthDiagramRows(void);
// Index of the last diagram that fits at a fixed valueScale (-1: not even the first). A caller
// that prints several rows presets it to -100, which the next call keeps unless it finds a break.
int getDepthDiagramBreakIndex(void);
void presetDepthDiagramBreakIndex(int index);

// One side of one diagram into the open graphic block (called by depthDiagram for the left side 0
// and the right side 1 of each active diagram with sections): the areas between axis and value
// line, joining and closing lines, labels in the column axisX + d (sideMax + gv), marks of the
// kind, arrows of sections without values. axisX, sideMax, gv, u (1 cm across) and w (1 cm along
// the depth) are drawing units, t the text height in depth units. Answers 0, or 1 when the area
// limit of the side was reached.
int drawDepthDiagramSide(const DEPTH_DIAGRAM *diagram, int count, const DEPTH_SECTION *sections,
                         double factor, int decimals, int patternA, int patternB, int colourMode,
                         double missingValue, int kind, int showExtra, int side, double axisX,
                         double sideMax, double gv, double t, double u, double w,
                         const DEPTH_DIAGRAM_STYLE *style);
// One direction arrow with its tip at (x, depth), pointing at the axis from the side.
void drawDepthDiagramArrow(int side, double x, double depth, double u, double w);

// Earth-pressure diagrams in the print list.
// Lays the row out without printing; rows and scale (each optional) get the rows needed and the
// horizontal scale. Answers depthDiagram's result.
int Measure_Erddruck_Diagram(DEPTH_DIAGRAM_STYLE style, const ERDDRUCK *soil, int count,
                             const DEPTH_DIAGRAM *diagrams, int *rows, double *scale);
// Prints the row; a row too wide for the page is printed in several rows, all at the scale
// found for the whole row, with a row position after each. Answers the last depthDiagram result
// (0 everything printed, 1 a row did not fit).
int Print_Erddruck_Diagram(FILE *file, DEPTH_DIAGRAM_STYLE style, const ERDDRUCK *soil,
                           int count, const DEPTH_DIAGRAM *diagrams);
