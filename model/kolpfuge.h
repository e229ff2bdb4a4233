// KOLP_FUGE, the record of one joint: a straight line in the panel along which two parts of a
// CLT panel meet and are connected.
//
// Declared here: the stored fields from name to autoClip with the fastener sub-record, the
// FE line group, and the five fixed-size blocks of the joint result file
// "%s95_fug%02d_%03d.erg" (screws45Governing, fastenerResult, boardResult, governingInput,
// governingForces, stored as raw bytes in this order). Of the result blocks only the fields that
// the calculation start resets are laid out so far; the rest of each block is reserved until the
// joint check defines it. Lengths mm, angles degrees, forces N.
#pragma once

#include "model/kolpbase.h"
#include "model/kolpverbindung.h"

#include <cstdint>

struct IdGroup;

// How the joint is connected.
enum FugeConnectionType {
    FUGE_STOSSBRETT_OBEN = 0,
    FUGE_STOSSBRETT_UNTEN = 1,
    FUGE_STOSSBRETT_BEIDSEITIG = 2,
    FUGE_SLOT = 3,
    FUGE_XFIX_C45 = 4,
    FUGE_XFIX_C90 = 5,
    FUGE_VG_SCHRAUBEN_45 = 6
};

// How a joint spring is obtained: 0 "frei" (the user value), 1 "auto", 2 "gelenkig", 3 "starr".
enum FugeSpringMode { FUGE_FEDER_FREI = 0, FUGE_FEDER_AUTO = 1, FUGE_FEDER_GELENKIG = 2,
                      FUGE_FEDER_STARR = 3 };

// Governing result of the joint check (fastener or board utilisation).
struct alignas(8) FugeResultBlock {
    double connectorUtilisation;  // SLOT or X-fix connection
    double fastenerUtilisation;
    double boardUtilisation;
    int32_t governingPoint;       // index of the governing check point along the joint, -1 none
    unsigned char reserved[832 - 3 * sizeof(double) - sizeof(int32_t)];
};

// The governing values of the crossed 45° screws.
struct alignas(8) FugeScrew45Data {
    unsigned char reserved[752];
};

// The joint-check input of the governing check point.
struct alignas(8) FugeNachweisInput {
    unsigned char reserved[1152];
};

// Design forces of the governing check point.
struct alignas(8) FugeForceBlock {
    unsigned char reserved[56];
};

static_assert(sizeof(FugeResultBlock) == 832, "joint result file block");
static_assert(sizeof(FugeScrew45Data) == 752, "joint result file block");
static_assert(sizeof(FugeNachweisInput) == 1152, "joint result file block");
static_assert(sizeof(FugeForceBlock) == 56, "joint result file block");

struct KOLP_FUGE {
    KOLP_FUGE(double x1, double y1, double x2, double y2, int number, IdGroup *lineGroup);

    // Sets the utilisations of both result blocks to 0.0 and their governing point to -1.
    void resetResults();
    // Fills the joint-check input of one check point. The joint check is not built yet: it
    // fills nothing.
    void fastenerInput(FugeNachweisInput *input) const;

    // Distance of the start and end point [mm].
    double length() const;
    // Relative position (0 to 1) along the joint of result point i: the points lie one spacing
    // apart, centred on the joint; 0.5 when fewer than two spacings fit (or without a spacing).
    double relativePosition(int i) const;
    // The joint's springs by their modes (FugeSpringMode): "frei" the user value, "gelenkig"
    // 0.0, "starr" 1.3e6. The automatic value needs the connection computation of the joint
    // check, which is not built yet: "auto" gives 0.0 until then.
    double federCpl() const;
    double federCpm() const;
    double federCmn() const;
    double federCpn() const;
    double federCml() const;
    double federCmm() const;

    char name[KOLP_NAME_SIZE];     // "Fuge %d" / "Fuge"
    FugeFastenerData fastener;
    int connectionType;            // FugeConnectionType
    int rowCount;                  // 1..5
    int boardMaterial;             // MaterialType of the splice board
    int boardGrade;
    int reservedFlag;
    int boardCrosswise;            // 1: face grain of the board perpendicular to the joint
    int autoA1;
    int autoA2;
    int autoBoard;
    int autoEdgeDistance;
    double reservedLength;
    double spacing;                // fastener spacing e_x along the joint
    double rowSpacing;
    double boardWidth;
    double boardThickness;
    double slotGap;
    double slotDepth;
    double minEdgeDistance;
    double edgeDistance;
    double x1, y1, x2, y2;
    int number;                    // element number
    int reservedId;                // -99
    int lineOrientation;           // 0 horizontal, 1 vertical, 2 oblique
    int lineInput;                 // 0 coordinates, 1 length and angle
    int bemessen;                  // "Fuge bemessen"
    int modeCpl, modeCpm, modeCmn, modeCpn, modeCml, modeCmm;  // FugeSpringMode
    double userCpl, userCpm, userCmn, userCpn, userCml, userCmm;
    int autoClip;                  // cut the joint line at openings and panel edges
    IdGroup *lineGroup;            // FE lines of the joint, set by the analysis export

    // Blocks of the joint result file.
    FugeScrew45Data screws45Governing;
    FugeResultBlock fastenerResult;
    FugeResultBlock boardResult;
    FugeNachweisInput governingInput;
    FugeForceBlock governingForces;
};
