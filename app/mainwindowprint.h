// The pieces of the print start that write the cut-line list files: the value source of their
// XY diagrams and the label of one diagram.
#pragma once

#include <QByteArray>
#include <QString>

struct KOLP_CUTLINE;

// The context the XY-diagram calls hand to cutLinePlotSegment.
struct CutLinePlotContext {
    int unused = 0;
    int state = -1;               // -1 while the header is prepared, then 0
    KOLP_CUTLINE *line = nullptr;
    int segments = 0;             // number of samples - 1
};

// The value source of a cut-line diagram: kind -1 gives -1, -1; kind 0 takes the stations, a
// positive kind the values of the cut line's current diagram: first := array[index], second :=
// array[index + 1], or array[0] for the last sample. Another negative kind, a missing cut line
// or an index outside the samples leave both unchanged.
void cutLinePlotSegment(int kind, int index, void *context, double *first, double *second);

// The label of one diagram: the plot name (blanks become line breaks, in the 8-bit text),
// "min/max" with both values (3 decimals) and the integral (2 decimals): its total when the
// diagram has a positive and a negative part, else "negative + positive = total".
QByteArray cutLinePlotLabel(const QString &plotName, double min, double max, double pos, double neg);
