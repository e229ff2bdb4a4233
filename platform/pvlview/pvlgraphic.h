// The drawings of the print-list viewer: the code lines of a graphics block ("#SHOWGRAFIC") or of
// one stripe of a stripe graphic ("#STRIPEGRAFIC") turned into shapes on the page.
//
// A code's point (x, y) maps into the block's box: page X = box left + (x - x1) · sign(x2 - x1),
// page Y = box bottom - (y - y1) · sign(y2 - y1) (times the box's scale); a stripe counts its
// units from its frame's corner (or from 0, 0) with y upwards. Glyphs are never mirrored.
// The frame is in cm, except in a block whose kind line holds a size number (above 3): its box
// is size / PVL_PICTURE_FACTOR cm² large at the frame's aspect ratio and the frame's units are
// stretched onto it; lengths of the codes (text heights, pen widths, dashes) stay paper cm.
//
// The drawing state (pen and fill colour, fill pattern, pen class and width, dash pattern, text
// height, angle, style, font and background) starts fresh in every block; " 30" pushes and " 31"
// pops it. Lines, fills, texts and pictures become PvlShape records in page centimetres, which
// the layout keeps with the page and the painter draws. Lines that cannot be understood are
// skipped with one log line per kind; the rest of the block is drawn.
#pragma once

#include "platform/pvlview/pvldocument.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <memory>
#include <string>
#include <vector>

struct PvlItem;

struct PvlShape {
    enum Kind {
        Line,     // a polyline through points, pen colour and width, dashes already cut
        Fill,     // a polygon filled with pattern and colour (no outline)
        Text,     // a text at a point
        Picture,  // a picture in rect
    };
    Kind kind = Line;
    QPolygonF points;        // page cm
    QColor color = Qt::black;  // pen colour (line, text) or fill colour (fill)
    double width = 0;        // line width in cm; 0 is a hairline
    int pattern = 64;        // fill pattern 0-64
    // Text: drawn with its baseline start at box.left(), 0 of a frame at anchor turned by angle
    // (degrees, counter-clockwise on paper); box is the text's cap box in that frame (y down).
    QString text;
    QPointF anchor;
    double angle = 0;
    double capHeight = 0.25;
    QRectF box;
    bool bold = false, narrow = false, background = false;
    // Picture
    QRectF rect;
    std::shared_ptr<const QByteArray> svg;
    std::shared_ptr<const QImage> image;
    QString name;            // the picture's file name (a missing picture is drawn as a frame)
    // The block's box: nothing of the shape is drawn outside (empty: no clip, the legend).
    QRectF clip;
};

// The folder of the viewer's pictures (%FONT%): DATA/pvlfont.
QString pvlPictureFolder();

// The file of a picture name as a code line gives it ("%FONT%\name", an absolute name with "\" or
// "/"); a name ending in ".ocm" is looked up as the same base name with ".svg", ".png", ".bmp",
// then as itself; letter case does not matter. Empty when nothing is found.
QString pvlResolvePicture(const std::string &name);

// The colour of a contour band k of n (0: blue, via cyan, green and yellow, n - 1: red).
QColor pvlContourColour(int band, int bands);

// The text of a value of a contour legend: three significant digits in fixed notation, at most
// four decimals, trailing zeros dropped ("0.0343", "-1.5", "12", "1235"). The captions of the
// printed contours quote their extremes in the same digits.
std::string pvlLegendValue(double v);

// The shapes of a graphics or stripe block laid out in box (the layout's graphic item).
void pvlDrawBlock(const PvlBlock &block, const PvlItem &box, std::vector<PvlShape> &out, PvlLog &log);

// The width of narrow texts (font code 6) relative to normal ones.
constexpr double kPvlNarrow = 0.85;

// The width of a text of the graphics font (DejaVu Sans) whose capitals are capHeight high (any
// length unit, the result in the same). Bold and narrow (85 % wide) as in the drawing state.
double pvlTextWidth(const QString &text, bool bold, bool narrow, double capHeight);
// The graphics font whose capitals are capHeight pixels high (narrow texts are drawn with it
// squeezed to kPvlNarrow).
QFont pvlGraphicFont(double capHeight, bool bold);
