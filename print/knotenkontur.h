// Contour pictures of the area results in the result print list: per result component one small
// picture of the net, each triangle with the values at its corners, under a heading and the
// smallest and largest value; the pictures of one series stand side by side in rows of 16 cm.
#pragma once

#include <cstdio>

class MEBA95_DATA;
class MEBA95_KOLP;
class QPolygonF;
struct Lastfall;
struct Nachweis;
struct NachweisGruppe;

// The pictures of one series. caption holds six lines of at most 79 characters; the caption
// steps fill lines 2 and 3. The picture step adapts width or height to the outline's proportions
// and the adapted value holds for the rest of the series.
struct ContourPictureSettings {
    char caption[6][80] = {};
    const void *resultObject = nullptr;  // the design check or load case shown
    double pictureWidth = 4.5;           // cm
    double pictureHeight = 11.0;         // cm
};

// The series of a design check (flags: its area flag word) and of a load case (flags:
// areaLoadCaseFlags). Nothing at all without file, nodes, object or a node-result buffer of the
// object.
void printNodeContourPlots(Nachweis *check, MEBA95_KOLP &net, const QPolygonF &outline, const int *flags,
                           FILE *file);
// The picture of the governing U of every node over all checks (column 10 of the buffer of the
// summary of all checks, whose row is the check group); nothing without that buffer.
void printGoverningContourPlot(const NachweisGruppe *group, MEBA95_KOLP &net, const QPolygonF &outline,
                               FILE *file);
// In the check results, after the checks: "Alle Nachweise" with that picture, when the area
// utilisation pictures (flags 0x21) of more than one check (221, 222, 224) are printed.
void printGoverningAreaResults(MEBA95_DATA &d, FILE *fp);
void printLoadCaseContourPlots(Lastfall *loadCase, MEBA95_KOLP &net, const QPolygonF &outline,
                               const int *flags, FILE *file);

// The caption lines 2 (heading) and 3 (smallest and largest value over the nodes that have one)
// of the component from the table of load-case results, of the extremes of a check and of the
// deflection check. A component the table does not list leaves the lines as they were.
void setLoadCaseContourCaptions(ContourPictureSettings &settings, MEBA95_KOLP &net, int component);
void setExtremeContourCaptions(ContourPictureSettings &settings, MEBA95_KOLP &net, int component);
void setDeflectionContourCaptions(ContourPictureSettings &settings, MEBA95_KOLP &net, int component);

// One picture: the caption block, then the net's triangles (points in cm from the outline's lower
// corner, model y growing downward as on screen) with the component's values; triangles with a
// node that has no value are left out. Nothing when the outline has no extent.
void nodeContourPrint(FILE *file, ContourPictureSettings &settings, MEBA95_KOLP &net, const QPolygonF &outline,
                      int component);

// Places the print position for the next picture of a series (width 0: starts a series).
void advanceContourLayout(FILE *file, double width);
