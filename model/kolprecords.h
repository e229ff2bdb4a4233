// Element records of openings, supports and beams.
//
// Plain records without virtual operations, created with new by the code that adds an element
// and owned by the element's tree node; the lists of MEBA95_DATA hold the same pointers. Every
// constructor sets every field and draws a new element number (see kolpbase.h). Coordinates are
// mm in the wall's system; -99 means no reference, -1 nothing chosen yet.
#pragma once

#include "model/kolpbase.h"
#include "model/kolpverbindung.h"
#include "orvoextr/stab/stprofil.h"

#include <QList>
#include <QPolygonF>
#include <QString>

#include <cstdint>

struct BeamNachweisInput;
struct DetailPunkt;
struct IdGroup;

// Edge-beam slots of a rectangular opening. The anchor is the top-left corner and scene y grows
// downwards; the bottom edge (y + h, "unten") holds the beam the opening owns.
enum {
    LOCH_EDGE_TOP = 0,
    LOCH_EDGE_BOTTOM = 1,
    LOCH_EDGE_LEFT = 2,
    LOCH_EDGE_RIGHT = 3,
    LOCH_OWNED_EDGE = LOCH_EDGE_BOTTOM
};

// An opening.
struct KOLP_LOCH {
    // A rectangle at (x, y) of width b and height h.
    KOLP_LOCH(double x, double y, double b, double h, int number);

    QPolygonF points;       // polygon corners (shape 3), relative to the anchor
    QString text;
    char name[KOLP_NAME_SIZE];
    uint8_t onEdge;
    uint8_t pending;
    int shape;              // 0 rectangle, 1 circle, 2 circle segment(s), 3 polygon
    int id;
    int linkId;             // -99
    int option1;            // editor switch of the first sag
    int option2;            // editor switch of the second sag
    int edgeBeam[4];        // element numbers of the edge beams, -99 none (slots above)
    int edgeBeamFlag[4];    // the bottom slot's flag marks a beam owned by the opening
    double b;               // width; diameter of a circle
    double h;               // height
    double factor1, factor2;
    double x, y;            // anchor point
    double x2, y2;          // end point P2 of a segment
    double sag1;            // height of the first arc over the chord
    double sag2;            // height of the second arc
    double minX, minY, maxX, maxY;  // extents, kept by the geometry helpers
};

// A point support. Support condition codes: 0 free, 1 rigid, 2 spring.
struct KOLP_POINTSUPPORT {
    KOLP_POINTSUPPORT(double x, double y, int number);

    char name[KOLP_NAME_SIZE];
    double x, y;
    double alpha;           // rotation of the support axes [degrees]
    int modeX, modeY, modeZ;
    int modeMx, modeMy, modeMz;
    int id;
    int linkId;             // -99
    int opt1;               // FE point number the geometry writer gave it; -1 before
    int reserved;
    double kX, kY, kZ;      // [kN/m]
    double kMx, kMy, kMz;   // [kNm]
};

// A line support.
struct KOLP_LINESUPPORT {
    KOLP_LINESUPPORT(double x1, double y1, double x2, double y2, int number, IdGroup *feGroup);

    // Direction factor of result diagrams at a net node: -1 when the node lies at the start
    // point (x1, y1) within 0.1 mm, else +1.
    int orientationAt(double nodeX, double nodeY) const;
    // The FE lines of the support in chain order from its start (FeModel::orderedGroupLines of
    // the last model build); as for KOLP_BEAM::feLines.
    QList<int> feLines() const;

    char name[KOLP_NAME_SIZE];
    double x1, y1, x2, y2;
    int modeAlong, modeAcross, modeZ;
    int modeRotAlong, modeRotAcross, modeRotZ;
    int id;
    int linkId;             // -99
    int orientation;
    int inputMode;
    int cutWithOpenings;    // cut the line at openings and panel edges before the analysis
    double kAlong, kAcross, kZ;           // [kN/m2]
    double kRotAlong, kRotAcross, kRotZ;  // [kNm/m]
    IdGroup *feGroup;       // FE lines along the support; null until the net exists
};

// A beam lying in the wall. b is the width at right angles to the wall plane, h the height in
// the plane.
struct KOLP_BEAM {
    KOLP_BEAM(double x1, double y1, double x2, double y2, int number, int ownerOpening,
              IdGroup *feGroup);

    // Recomputes E, G, A, Iy, Iz, It, Wt, kShape (metal sections also b and h from the profile:
    // A and I_t of the profile row, Iy in the plane and Iz out of it by steelBeamMoments, E and G
    // of the steel or aluminium grade, Wt and kShape 0).
    void calcSectionValues();
    // Stores the profile name (cut to 39 characters) and copies its catalogue row; a name the
    // catalogue does not know gets the "HE100B" row (zeros when that is missing too).
    void setProfile(const QString &name);
    // True for a steel or aluminium beam whose profile name the catalogue does not know: its
    // analysis takes the stand-in row and it is not checked until the user picks a profile.
    bool profileUnknown() const;
    // After the beam was moved or edited: removes the detail points beyond the beam's end and
    // puts the others on the beam at their distance s from (x1, y1). A beam of length 0 keeps
    // the points with s <= 0 at (x1, y1). A removed point whose tree node exists goes through
    // the removal hook (the node frees it); otherwise the record is freed here.
    void trimDetailPoints();
    // The FE lines of the beam in chain order (FeModel::orderedGroupLines of the last model
    // build): with pieces all ids of its group, else the group's own ids, or its own line when
    // it has none. Empty without a group.
    QList<int> feLines() const;
    // Fills the member-check input of this beam; fireCase reduces the section by the charring
    // depths of the exposed sides (never below 0).
    void fillNachweisInput(BeamNachweisInput *input, bool fireCase) const;

    char name[KOLP_NAME_SIZE];
    double x1, y1, x2, y2;
    double r1, r2;
    int materialType;       // MaterialType; 12 steel, 16 aluminium take a profile
    int grade;
    int matOpt1, matOpt2, matOpt3;
    int id;
    int ownerOpening;       // opening whose edge beam this is; -99 for a free beam
    int notRotated;         // 0 when "Querschnitt um 90° drehen" is chosen
    int glueLinesInPlane;   // "Klebefugen in Scheibenrichtung"
    int raiseByKh;          // raise fm,k and ft0,k by k_h
    int orientation;
    int inputMode;
    char profileName[KOLP_PROFILE_SIZE];
    STEEL_PROFILE profile;  // copy of the catalogue row (cm units)
    double E;               // [N/mm2]
    double G;               // [N/mm2]
    double A;               // [mm2]
    double Iy, Iz;          // [mm4]
    double It;              // [mm4]
    double b;               // [mm]
    double h;               // [mm]
    double Wt;              // [mm3]
    double kShape;
    QList<DetailPunkt *> detailPoints;
    KOLP_VERBINDUNG connection;
    KOLP_NW_SETTINGS checkSettings;
    IdGroup *feGroup;
};

// k_shape of a rectangular section b x h by the rule of the annex in force (its factor and cap),
// the recommended 0.15 and 2.0 without one.
double annexTorsionShapeFactor(double b, double h);

// Torsion constant It and torsion section modulus Wt of a rectangle a x b (either order). A side
// of zero or less gives 0 for both.
void torsionConstant(double a, double b, double &It, double &Wt);

// The second moments [cm4] a steel beam of this catalogue row is analysed with, lying in the
// panel that holds it along its length: about the profile's own axes through the centroid
// (Steel_Profile_Axes), for a section whose principal axes are turned (an angle) the geometric
// ones, the product moment taken by the panel's hold. Upright (web in the panel's plane) it bends
// in the plane about the profile's y axis and out of it about z; turned the other way round.
void steelBeamMoments(const STEEL_PROFILE &profile, bool turned, double *inPlane, double *outOfPlane);

// The catalogue row of a steel profile name, the "HE100B" row for an unknown name, zeros when
// neither is in the catalogue.
STEEL_PROFILE steelProfileRow(const char *name);
