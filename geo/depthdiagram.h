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

// Lays out and draws a row of count diagrams over one depth window into the print list (file
// none: layout only). Answers 1 when the row was not drawn because it does not fit, -1 when it
// was drawn after shrinking the gaps, otherwise 0. The drawing is not built yet: it draws
// nothing and answers 0.
int depthDiagram(FILE *file, DEPTH_DIAGRAM_STYLE style, const ERDDRUCK *soil, int count,
                 const DEPTH_DIAGRAM *diagrams);
