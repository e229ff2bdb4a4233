// XY diagrams of the print lists: a group of diagrams under a title, each diagram drawn from the
// values that the descriptor's callback hands out segment by segment, with its label beside it.
// Both calls write drawing blocks of the print list ("#SHOWGRAFIC", code lines, " -1") into an
// open print-list file; the print-list viewer draws them.
//
// Titles and labels begin with a line of three numbers (0, 1, n); the n + 1 lines after it are
// the text ("0 1 0\n Schnittgrößen %s\n", "0 1 2\n N [kN]\n min/max\n1.000 / 2.000"). The texts are
// 8-bit print-list texts and are written as they are (never used as a format).
#pragma once

#include <cstdio>

// The value callback: for curve 0 the x values, for curve 1 or 2 the values of that curve, at
// the ends of segment i (points i and i + 1) into first and second; curve -1 gives -1, -1.
typedef void (*XYPlotValues)(int curve, int segment, void *context, double *first,
                             double *second);

// The axis codes: values drawn downward (the usual), upward, and utilisations (upward, the
// range reaching at least 1).
enum { XYPLOT_AXIS_UPRIGHT = 28732, XYPLOT_AXIS_INVERTED = 28733, XYPLOT_AXIS_UTILISATION = 28730 };

struct XYPlotDescriptor {
    int reserved[5] = {};
    int segmentCount = 0;       // number of points - 1
    int curveCount = 1;         // 1, or 2 for min/max diagrams
    XYPlotValues values = nullptr;
    void *context = nullptr;    // handed to the callback
    int zero = 0;
    float length = 0.0f;        // length of the x axis [mm]
    float minValue = 0.0f;      // smallest and largest y value
    float maxValue = 0.0f;
    int axisCode = XYPLOT_AXIS_INVERTED;
    // Stations (x values, as the callback's) where every curve is marked with a small diamond,
    // e.g. the places whose values the line joins; none when null or count 0.
    const double *marks = nullptr;
    int markCount = 0;
};

// Opens a group of count diagrams of width x height cm under the title: writes the title block
// and keeps the size and the factor (the part of the width the diagram takes; the label takes
// the rest) for the frames that follow. mode is kept for the callers (0). Returns what the last
// write returned; 0 without file.
int printXYPlotSimpleHeader(FILE *fp, XYPlotDescriptor *descriptor, int mode, float factor,
                            float width, float height, const char *title, int count);
// One diagram of the open group: frame, zero line, the curves from the callback (curve 2
// dashed; no curve below one segment) over the
// descriptor's x length and value range (which always contains 0), the extreme values at the
// value axis and the label beside the diagram. A range whose ends both print as 0.000 (below
// 0.0005 in size) draws its curves on the zero line. 0 without file or descriptor.
int printXYPlotSimpleFrame(FILE *fp, XYPlotDescriptor *descriptor, const char *label);
