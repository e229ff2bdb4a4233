// Result cut lines, stored result views, print screens with their line-plot selection, the
// names of the print screens' pictures, and the removal of every result file of the component.
//
// A print screen owns its view and its line-plot record; its pictures exist only while the
// screen exists. Cut lines and print screens draw element numbers; views do not.
#pragma once

#include "model/kolpbase.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdio>

// A result cut line. The samples of its last diagram (stations, positions and values, the
// extremes, the length and the integrals) are kept at run time for the print lists and are not
// stored in the project data file; the record owns the sample arrays (KVTMalloc).
struct KOLP_CUTLINE {
    explicit KOLP_CUTLINE(int number);
    ~KOLP_CUTLINE();
    KOLP_CUTLINE(const KOLP_CUTLINE &) = delete;
    KOLP_CUTLINE &operator=(const KOLP_CUTLINE &) = delete;

    // Frees the sample arrays; the sample count becomes 0.
    void freeSamples();

    char name[KOLP_NAME_SIZE];
    QList<QPointF> points;  // support points of a spline cut line (plane z = 0)
    int kind;               // 0 horizontal, 1 vertical, 2 open spline, 3 closed spline, 4 circle
    int pointCount;
    int id;
    int linkId;             // -99
    double x;               // x of a vertical line
    double y;               // y of a horizontal line
    double xm, ym;          // centre of a circle
    double d;               // diameter of a circle
    int reserved;           // -1
    int reservedInts[5];
    QString integralUnit;   // texts of the cut line's result views
    QString valueCaption;
    QString summary;

    // Samples of the last diagram.
    int sampleCount = 0;
    double *sampleS = nullptr;      // station along the line [mm]
    double *sampleX = nullptr;      // position in the result view's frame (y up)
    double *sampleY = nullptr;
    double *sampleValue = nullptr;
    double minValue = 0.0;
    double maxValue = 0.0;
    double length = 0.0;            // station of the last sample
    double positiveIntegral = 0.0;  // >= 0
    double negativeIntegral = 0.0;  // <= 0
};

// A stored result view: camera and result selection of an area result view. The four value
// cells are owned by the view (sharedCells false) or point into a live result view.
struct ANSICHT_DATA {
    explicit ANSICHT_DATA(bool sharedCells);
    ANSICHT_DATA(const QString &name, bool sharedCells);
    ~ANSICHT_DATA();
    ANSICHT_DATA(const ANSICHT_DATA &) = delete;
    ANSICHT_DATA &operator=(const ANSICHT_DATA &) = delete;

    QString name;           // "Konturplot"
    QString text;
    double focalPoint[3];
    double position[3];
    double viewUp[3];
    double clippingRange[2];
    int viewKind;           // 0 contour, 1 deformation
    double distance;
    double parallelScale;
    double zoom;
    void **nodeCell;        // result node (a pointer at full size)
    int *resultTypeCell;
    int *subTypeCell;
    int *treeTypeCell;
    int viewOpt1;           // position in the result-type combo
    int viewOpt2;           // position in the load-case combo
    int viewType;           // position in the result-quantity combo
    // The result source by identity, as a print screen keeps it: the id of the check whose
    // results the view shows (0 for load-case results) and the id of its load case or
    // extremization entry. A view of an older data file has boundById 0 and is found by its
    // combo positions until it is bound.
    int sourceCheckId;
    int sourceEntryId;
    int boundById;
    bool sharedCells;

private:
    void init(bool sharedCells);
};

// The line-plot selection of a print screen: which element and which quantities.
struct LINIENPLOT_DATA {
    LINIENPLOT_DATA();

    int elementId;          // beam, line support, cut line or joint shown
    int feReference;        // kept; never a pointer
    double bounds[4];       // x min, x max, y min, y max
    QString name;           // "Linienplot"
    QStringList captions;   // one per plotted quantity
    QList<int> values1;     // result types
    QList<int> partnerTypes;  // not stored in the data file
    QList<int> values2;     // active marks
};

// A print screen: a picture of a result view for the print list.
struct DRUCKSCREEN_DATA {
    // A screen made by the print-screen commands.
    DRUCKSCREEN_DATA(const QString &captionLarge, const QString &captionMedium,
                     const QString &captionSmall, const QString &subCaptionLarge,
                     const QString &subCaptionMedium, const QString &subCaptionSmall, double r1,
                     double r2);
    // A screen that the data-file reader fills; sharedCells goes to its view.
    explicit DRUCKSCREEN_DATA(bool sharedCells);
    // Removes the screen's two pictures (not while a data file is read, nor beside a refused
    // one, nor when MEBA95_DATA::picturesUntilSave holds its id: those pictures are the saved
    // file's), then frees its view and line-plot record.
    ~DRUCKSCREEN_DATA();

    // The name of the element the screen shows (the wall for kinds 0 and 1; the beam, line
    // support, cut line or joint of the line plot's elementId for kinds 3 to 6); empty for
    // another kind or an element that no longer exists.
    QString objectName() const;
    // Binds the screen to a result key and rebuilds its line-plot rows: stores treeType, node
    // (as resultObject), resultType and partnerType; a negative screenType uses kind. Area
    // pictures (0 to 2) point their view's cells at resultObject, resultType, treeType and
    // subType and build no rows; beams (3), line supports (4) and cut lines (5) get one row per
    // captioned component of the calculation mode.
    void buildCaptions(int screenType, int treeType, void *node, int subType, int resultType,
                       int partnerType);
    DRUCKSCREEN_DATA(const DRUCKSCREEN_DATA &) = delete;
    DRUCKSCREEN_DATA &operator=(const DRUCKSCREEN_DATA &) = delete;

    int kind;               // 0 contour, 1 deformation, 3 beam, 4 line support, 5 cut line
    void *resultObject;     // result entry the screen is bound to; not stored
    int treeType;
    int subType;
    int resultType;
    int partnerType;
    int printCutCoordinates;
    double graphicWidth;    // cm
    double graphicHeight;   // cm
    double r1, r2;
    int rotate90;
    int captionOn;
    int subCaptionOn;
    int id;
    int screenActive;       // print mark
    int frameOn;
    int opt3;
    // The result source by identity, stored with the screen: the id of the check whose results
    // it shows (0 for load-case results) and the id of the load case, extremization, load
    // collective or check summary (an entry of the type subType). A screen of an older data file
    // has boundById 0 and names its source by its view's combo positions until it is bound.
    int sourceCheckId;
    int sourceEntryId;
    int boundById;
    // Whether the source and the quantity were found when the screen was last bound
    // (ScreenSourceState); not stored.
    int sourceState;
    QString captionLarge, captionMedium, captionSmall;
    QString subCaptionLarge, subCaptionMedium, subCaptionSmall;
    ANSICHT_DATA *view;         // owned
    LINIENPLOT_DATA *linePlot;  // owned
    char pictureFile[260];      // written by the print start; not stored

private:
    void init(bool sharedCells);
};

// What binding a print screen to the current results found.
enum ScreenSourceState {
    ScreenSourcePresent = 0,
    ScreenSourceGone = 1,       // its load case, extremization or check is no longer there
    ScreenQuantityGone = 2,     // its source is there, its result quantity is not
    ScreenNoResults = 3,        // no results are there: the next print after a calculation draws it
};

// The screen's result quantity with its unit on one line ("nxx [kN/m]"); empty when the
// quantity has no caption.
QString screenQuantityCaption(const DRUCKSCREEN_DATA &s);
// Why a screen whose results are gone is not printed, naming its load case or extremization
// (the name stored with the screen) and its quantity; empty for a screen whose results are
// there.
QString screenSourceGoneText(const DRUCKSCREEN_DATA &s);

// Picture names of print screens: "%s_dru95_%s_%d.png" (prefix, kind, number), with a
// sub-number other than -1 "%s_dru95_%s_%d_%d.png". A non-zero prefix flag gives "%PROJ%",
// zero the component identifier; a null kind is "scr". Each function returns its own buffer,
// overwritten by its next call; a name is cut to 287 characters.
const char *druPictureNamePng(int prefixFlag, const char *kind, int number, int subNumber);
const char *druPictureNameBmp(int prefixFlag, const char *kind, int number, int subNumber);

// The print screens lose their results: each keeps its definition and its source's ids, holds no
// result record and counts as without results (ScreenNoResults) until it is bound again.
void unbindPrintScreens();
// The name a print screen goes by in the list and the window: its caption lines joined by " / ",
// else "Druckgrafik <place>" (place counted from 1 in the list).
QString printScreenName(const DRUCKSCREEN_DATA &s, int place);

// Unbinds the print screens (unbindPrintScreens) and removes the analysis files
// <fem base>.inp, .net with its key .netkey, .fem and <fem base>1.fem, the result buffer file, the joint result files
// "95_fugNN_%03d.erg", the check list "NWLB.PVL" and the print screens' pictures "_dru95_...png"
// and ".bmp" of the component, each in the form its writer gives it (workingfiles.h: another
// component's files whose names begin with this one's stay); missing
// files are skipped; with a working folder (workingfiles.h) these are its copies. Returns the
// number of pictures (.png) removed. Without a component identifier, and while the component's data
// file is one the last read refused (MEBA95_DATA::holdsRefusedFile) and no working folder stands
// in for it, only the screens are unbound. Without jointResultFiles the joint result files stay
// (a save that has just written them). With keepNet the net file and its key (".net",
// ".netkey") stay: the calculation's own net, which solvex takes over when its key names the
// input solvex reads.
int deleteResultFiles(bool jointResultFiles = true, bool keepNet = false);
// Everything a calculation and a print start leave beside the data file: what deleteResultFiles
// removes, the raw analysis input <fem base>0.inp, the print list (pvl_file_name), its plot
// file "02.SPF" and the cut-line lists "_cut_%d_%d_%d_%d.pvl". The copy of the print list a save keeps
// ("_KVT.pvl") stays. Without a component, and beside a refused data file without a working
// folder, only the screens are unbound (as in deleteResultFiles).
void deleteRunFiles();

// The view block of the project data file: the six lines of a view and, when linePlot is given,
// the lines of a print screen's line plot. writeViewBlock returns 0 without a file, 1 after all
// lines, and after a failed line the counter plus 1 (which it stores). readViewBlock returns 1,
// or 0 at the first line that did not give its values; each line read advances the counter. A
// view without its own cells writes 0 for a missing cell and reads into scratch.
int writeViewBlock(FILE *file, int *lineCounter, ANSICHT_DATA *view, LINIENPLOT_DATA *linePlot);
int readViewBlock(FILE *file, int *lineCounter, ANSICHT_DATA *view, LINIENPLOT_DATA *linePlot);
