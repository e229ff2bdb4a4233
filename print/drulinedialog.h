// The dialog of one print graphic made of result diagrams along a line (a cut line, a beam or a
// line support): size of the diagrams, which result rows are printed, the cut line's coordinate
// table, three caption and three sub-caption lines, and a preview or print of this one graphic
// as a temporary print list of its own. Only a cut line's preview draws the diagrams.
//
// Also the value source and the label of a cut line's XY diagrams, which the print start's
// cut-line lists use as well.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>

#include "platform/orvogrft/xyplot.h"

#include <cstdio>

class Ui_DruLineDialog;
struct DRUCKSCREEN_DATA;
struct KOLP_CUTLINE;

// The context the XY-diagram calls hand to cutLinePlotValues.
struct CutLinePlotContext {
    int unused = 0;
    int state = -1;               // -1 while the header is prepared, then 0
    KOLP_CUTLINE *line = nullptr;
    int segments = 0;             // number of samples - 1
};

// The value source of a cut-line diagram: axis -1 gives -1, -1; axis 0 takes the stations, a
// positive axis the values of the cut line's current diagram: first := array[index], second :=
// array[index + 1], or array[0] for the last sample. Another negative axis, a missing cut line
// or array, or an index outside the samples leave both unchanged.
void cutLinePlotValues(int axis, int index, void *context, double *first, double *second);

// The descriptor of a cut line's XY diagrams (one curve, the values from cutLinePlotValues) on
// the context, which gets the cut line; the segment count and the x length from the line's
// current samples, the axis code as given. The caller sets the extremes before each frame.
XYPlotDescriptor cutLinePlotDescriptor(CutLinePlotContext *context, KOLP_CUTLINE *line, int axisCode);

// The label of one diagram from the row name in 8-bit print-list text: "min/max" with both
// values (3 decimals) and the integral (2 decimals): its total when the diagram has a positive
// and a negative part, else "negative + positive = total", then the integral's unit (the cut
// line's integralUnit, converted to print-list text; nothing when empty). The name is written as
// it is; a number that rounds to zero has no minus sign.
QByteArray cutLinePlotLabel(const QByteArray &name, double min, double max, double pos, double neg,
                            const QString &unit);

class DruLineDialog : public QDialog {
    Q_OBJECT
public:
    // The record is not owned and must outlive the dialog.
    DruLineDialog(QWidget *parent, DRUCKSCREEN_DATA *record);
    ~DruLineDialog() override;

    Ui_DruLineDialog *ui;

public slots:
    // Stores the form and the table's names and marks into the record, then closes accepted.
    // Kind, result codes, rotation and frame stay.
    void accept() override;
    void shrink();
    // Enables the caption groups by their switches; a copy button restores its own line from
    // the record, and so does a change of a table row for the first sub-caption line.
    void setActivitys();
    // Writes the temporary print list from the form and shows it (viewer button) or prints it
    // (printer button); the warning box when it cannot be made.
    void pvlPreview();
    // Loads the fields from the record; the first call also builds the table of result rows,
    // later calls leave the table as the user set it.
    void initSettings();
    // The automatic first sub-caption line: beams and line supports the names of the active
    // rows joined by ", ", a cut line "Schnittlinie " and the first row's name, else empty.
    QString getTempUnter1();

private:
    // The temporary print list of this graphic from the form (unsaved edits included); for a
    // cut line its coordinate table and the diagrams of the ticked rows, computed anew by the
    // main window's cut-line view. False when the list cannot be created.
    bool writePvlFile();
    // The cut-line part of the list: the coordinate table and the diagrams.
    void writeCutLine(FILE *fp, KOLP_CUTLINE *line);

    DRUCKSCREEN_DATA *record_;
};
