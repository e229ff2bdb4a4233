// XY diagrams of liborvogrft in an open print list: a group of diagrams under a title, each
// diagram a graphics block ("#SHOWGRAFIC") of the print list.
//
// printXYPlotSimpleHeader opens the group: it remembers the size of the diagrams, the height
// factor and the title and writes nothing yet. Each printXYPlotSimpleFrame then writes one block:
//
//   #SHOWGRAFIC
//   <title lines>                the group's title, only above the first diagram (else " 0 0 0")
//   <label lines>                the diagram's label, printed below it
//   -1                           a plain drawing
//   0.000000 <w> 0.000000 <h>    the block's paper box in cm (x to the right, y upwards)
//    6 0.018000                  the frame (four lines) and the zero line, thin
//    1  x1 y1 x2 y2 ...
//    6 0.040000                  the curves, one line per segment
//    1  x1 y1 x2 y2 ...
//    -1
//
// Titles and labels are caption groups of the print list: a line of three counts (title,
// heading and remark lines) and that many text lines, such as "0 1 0\n Schnitt 1\n"; when a text
// holds more lines than its counts say (a name split into words), the last group given gets the
// difference, so the print list stays readable. The x axis
// runs from 0 to xLength across the width; the values from min(yMin, 0) to max(yMax, 0) fill
// factor times the height, centred, so the zero line is always inside the frame. Numbers are
// written in the "C" notation. A null file or descriptor writes nothing.
#pragma once

#include <cstdio>

// The value source of a diagram: for segment i the pair (i, i + 1) of curve 0 (the x values) or
// of curve k >= 1 (the values of curve k); curve -1 gives -1, -1.
using XYPlotValueSource = int (*)(int curve, int segment, void *context, double *first,
                                  double *second);

// The record both diagram calls take.
struct XYPlotDescriptor {
    int reserved[5] = {0, 0, 0, 0, 0};
    int segmentCount = 0;         // number of points - 1
    int curveCount = 1;           // 1, or 2 for min/max diagrams
    XYPlotValueSource valueSource = nullptr;
    void *context = nullptr;      // handed to the value source
    int unused = 0;
    float xLength = 0.0f;         // length of the x axis
    float yMin = 0.0f;            // smallest and largest value of the current diagram
    float yMax = 0.0f;
    int axisCode = 0;             // 28733; 28730 utilisation; 28732 cut-line diagrams
};

void printXYPlotSimpleHeader(FILE *file, XYPlotDescriptor *descriptor, int flags, double factor,
                             float width, float height, const char *title, int count);
void printXYPlotSimpleFrame(FILE *file, XYPlotDescriptor *descriptor, const char *label);
