// The state shared by the drawing-block writer, its shapes, texts and colours and the plot file
// (mupvlplot.h); internal to these files.
#pragma once

#include <cstdio>

namespace pvlplot {

struct WriterState {
    double xScale = 1.0;
    double yScale = 1.0;
    double smallerScale = 1.0;
    double largerScale = 1.0;
    double rotation = 0.0;
    double textAngle = 0.0;
    int xDirection = 1;
    int yDown = 0;
    int mirrorMode = 0;
    double mirrorSum = 0.0;
    double orientation = 1.0;
    double box[4] = {1e100, 1e100, -1e100, -1e100};
    int fillPatterns = 1;
    int rgbMode = 1;
};

struct PlotState {
    double scale = 1.0;
    int colours = 5;
    int pen = 0;
    int filling = 0;
    int linetype = 0;
    int font = 0;
    int point = 1;
    int segment = 1;
};

extern WriterState writer;
extern PlotState plot;

// The part of a block opener that does not depend on the box: the current block file, the
// scales, the rotation, text angle 0 and the toggle of staggered dimension texts 0.
void startBlock(FILE *fp, double xScale, double yScale, double rotation);

// The world point turned by the block rotation (in place).
void turn(double &x, double &y);
// Turned by the negative rotation.
void unturn(double &x, double &y);
// Paper coordinates of an already turned point.
inline double paperX(double x) { return x * writer.xScale; }
inline double paperY(double y) { return y * writer.yScale; }
// The drawing box grows by a world point.
void extendBox(double x, double y);
// A plot y value: mirrored about the mirror sum in mirror mode 2.
double plotY(double y);
// Whether area records go to the plot file (open and a filling of 0 or more).
bool plotAreas();

// The plot line record of two turned points (mirrored here).
void plotLine(double x1, double y1, double x2, double y2);

// Forms of a ring segment; the point is a plot point (already mirrored).
enum SegmentForm { kPolygonSegment, kRectSegment, kRectClosing, kArcSegment };
// One segment pointing to the next point, or back to first when closing (radius for arcs).
void plotSegment(SegmentForm form, double x, double y, int first, bool closing,
                 double radius = 0.0);
// A ring of n plot points: segments 0..n-2 point on, the last back to the ring's first point.
// The closing segment takes closingForm (the outer ring of a filled rectangle: kRectClosing).
void plotRing(SegmentForm form, int n, const double *x, const double *y, SegmentForm closingForm);
// The two half-circle segments of a circle about a plot centre.
void plotCircleRing(double xc, double yc, double r);

} // namespace pvlplot
