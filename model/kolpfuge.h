// KOLP_FUGE, the record of one joint: a straight line in the panel along which two parts of a
// CLT panel meet and are connected.
//
// Declared here: the stored fields from name to autoClip with the fastener sub-record, the
// FE line group, the governing results, and the working records of the connection computation
// with their governing twins. The joint result file "%s95_fug%02d_%03d.erg" keeps
// screws45Governing, fastenerResult, boardResult, governingInput and governingForces as raw
// bytes in this order. The result blocks hold the joint check's result of the governing point
// (utilisations first, then the point's spring forces, the rest reserved for later fields).
// Lengths mm, angles degrees, forces N.
#pragma once

#include "Meba76qt/fastener/fastenercapacity.h"
#include "Meba76qt/fastener/shearcapacity.h"
#include "model/kolpbase.h"
#include "model/kolpverbindung.h"

#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <string>
#include <vector>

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

// The share [from, to] in mm of place k of the places x along a joint of length L (in order
// along the joint): half the way to its neighbours on either side, the first and the last place
// to the joint's ends. The fasteners' shares (KOLP_FUGE::fastenerShare) and the steps of the
// joint's check diagrams follow this one rule.
void jointPlaceShare(const std::vector<double> &x, size_t k, double L, double *from, double *to);

// The smallest spacing of the fasteners along the joint (a1) and of their rows (a2) the joint
// dialog offers [mm]; a stored spacing below it is damage: the count per metre and the rows'
// lever are made of it.
constexpr double FUGE_MIN_SPACING = 4.0;

// How a joint spring is obtained: 0 "frei" (the user value), 1 "auto", 2 "gelenkig", 3 "starr".
enum FugeSpringMode { FUGE_FEDER_FREI = 0, FUGE_FEDER_AUTO = 1, FUGE_FEDER_GELENKIG = 2,
                      FUGE_FEDER_STARR = 3 };

// Spring forces of a check point per unit joint length (JointForces): along the joint line,
// across it in the panel plane, normal to the panel [kN/m]; moments about the joint line, about
// the across axis and the normal [kNm/m]; the load-duration class of the result.
struct alignas(8) FugeForceBlock {
    double pl, pm, pn;
    double ml, mm, mn;
    int32_t loadDurationClass;
    int32_t reserved;
};
using JointForces = FugeForceBlock;

// The springs of a joint by their axes: translations along l, across m and normal n, then the
// rotations about l, m and n.
enum FugeSpringAxis { FUGE_AXIS_PL = 0, FUGE_AXIS_PM, FUGE_AXIS_PN, FUGE_AXIS_ML, FUGE_AXIS_MM,
                      FUGE_AXIS_MN };

// The joint springs are per unit length of the joint, in the units of the dialog's value fields:
// translations in kN/m2 (kN/m per m of joint), rotations in kNm/m (kNm per radian and m of
// joint), whatever the unit system of the analysis. "starr" stands for these values:
// 1.3e9 kN/m2 = 1.3e6 N/mm2 and 1.3e6 kNm/m.
constexpr double FUGE_RIGID_TRANSLATION = 1.3e9;
constexpr double FUGE_RIGID_ROTATION = 1.3e6;

// The six springs of a joint in axis order (FugeSpringAxis) with their modes, in kN/m2 and
// kNm/m as above; the print lists and the check list read them from here.
struct FugeSprings {
    int mode[6];
    double value[6];
};

// A spring value as the lists and notices write it: three significant digits in fixed notation
// with the trailing zeros dropped (4.32, 43.2, 25, 1300000); 0 as "0".
std::string springValueDigits(double value);

// Result of the joint check at one check point (JointDesignResult), kept as the governing
// fastener state in fastenerResult and the governing board state in boardResult. All zero before
// each point; forces per fastener N (moment Nm), board forces kN/m and kNm/m, stresses and
// strengths N/mm2. A value a connection type does not compute stays 0.
struct alignas(8) FugeResultBlock {
    double connectorUtilisation;  // U: the joint's utilisation, max(U_f, U_b) (SLOT, X-fix: U_f)
    double fastenerUtilisation;   // U_f
    double boardUtilisation;      // U_b
    int32_t governingPoint;       // index of the governing check point along the joint, -1 none
    int32_t sequenceNumber;       // record id given when the state was stored

    // Partial and modification factors.
    double gammaM;                // gamma_M of the timber connection or board
    double kmod;                  // k_mod of the result
    double gammaM2;               // steel, fastener tension
    double gammaM0Steel;          // steel board
    double gammaMAluminium;       // aluminium board
    double kmodPanel;             // k_mod,CLT
    double kmodBoard;             // k_mod,b

    // Design capacities of the fastener (types 0-2, 6) and the connectors (types 3-5).
    double tensionCapacity;       // R_t,d
    double headCapacity;          // R_head,d
    double lateralCapacity;       // R_la,d
    double axialCapacity1;        // R_ax,1,d
    double axialCapacity2;        // R_ax,2,d
    double axialCapacity3;        // R_ax,3,d
    double axialCapacityBoard;    // R_ax,b,d
    double axialCapacity;         // R_ax,d
    double momentCapacity;        // R_M,d (type 6)
    double connectorCapacity1;    // R_1,d
    double connectorCapacity2;    // R_2,d

    // Forces per fastener or connector.
    double connectorForce1;       // F_1
    double connectorForce2;       // F_2 (type 6: F_m)
    double acrossForce;           // P, across force per unit length of types 0-2 [kN/m]
    double forceN;                // F_n
    double forceM;                // F_m
    double forceL;                // F_l
    double moment;                // M (type 6)
    double axialForce;            // F_ax
    double lateralForce;          // F_la

    // Board forces.
    double boardNormalForce;      // N_b
    double boardMoment;           // M_b
    double boardShear;            // V
    double boardShear1;           // V_1
    double boardShear2;           // V_2

    // Board design strengths.
    double fmd, ftd, fcd, fvd1, fvd2;   // section 1 (timber)
    double fmd2, ftd2, fcd2;            // section 2 (timber)
    double fyd, tauyd;                  // metal board

    // Board stresses.
    double sigmaC, sigmaT, sigmaM;      // section 1: normal stress (one of both 0), bending
    double sigmaC2, sigmaT2, sigmaM2;   // section 2
    double tau1, tau2, tau3;
    double sigma1, sigma2, sigma3;      // metal board, sections 1 to 3
    double sigmaV1, sigmaV2, sigmaV3;   // metal board, equivalent stresses

    // Utilisations.
    double lateralUtilisation;          // U_la
    double axialUtilisation;            // U_ax
    double interactionUtilisation;      // U_la^2 + U_ax^2, type 6 its interaction value
    double momentUtilisation;           // U_M (type 6)
    double connectorUtilisation1;       // U_1
    double connectorUtilisation2;       // U_2
    double connectorInteraction;        // U_1^2 + U_2^2
    double sigmaUtilisation1;           // U_sigma,1
    double sigmaUtilisation2;           // U_sigma,2
    double sigmaUtilisation3;           // U_sigma,3 (metal board)
    double sigmaUtilisation;            // max(U_sigma,1, U_sigma,2)
    double tauUtilisation1;             // U_tau,1
    double tauUtilisation2;             // U_tau,2
    double tauUtilisation3;             // U_tau,3 (metal board)
    double tauUtilisation;              // U_tau
    double equivalentUtilisation1;      // U_v of the metal board's sections
    double equivalentUtilisation2;
    double equivalentUtilisation3;

    // The spring forces of the point, set when the state is stored: a stored state carries the
    // forces it was computed from into the joint result file (the board blocks of the print list
    // read the board state's).
    FugeForceBlock forces;
    // Where along the joint the state's forces act, in mm from the joint's start point, when
    // stationSet is FUGE_STATION_NODE: the board's state is rated at the nodes of the fastener's
    // share, so that its place is not the fastener's. FUGE_STATION_PLACE in states of older
    // result files (the point's place); FUGE_STATION_PLACE_ONLY for a board state rated at the
    // fastener's place (station) only, as the forces of its combination at the nodes are not
    // known (a stored load collective that cannot be formed from the run's load cases).
    double station;
    int32_t stationSet;
    int32_t reserved0;
    // The combination whose forces the state holds ("Lastkollektiv 1: LK1", "Extremierung 2:
    // Wind, max pm", "Extremierung 1, Gruppe 2 (kmod = 0.90), max pm (Mittel über den Anteil)"),
    // 8-bit text, empty in states of older result files. Older files held 64 characters and
    // reserved zeros behind them.
    char combination[120];

    unsigned char reserved[832 - 3 * sizeof(double) - 2 * sizeof(int32_t) - 75 * sizeof(double) -
                           sizeof(FugeForceBlock) - sizeof(double) - 2 * sizeof(int32_t) - 120];
};
using JointDesignResult = FugeResultBlock;
// The values of FugeResultBlock::stationSet.
enum { FUGE_STATION_PLACE = 0, FUGE_STATION_NODE = 1, FUGE_STATION_PLACE_ONLY = 2 };

// The splice board's values at one node of the joint, each the largest over the combinations of
// one check (the board is continuous along the joint and rated at every node): the edge
// stresses sigma_t/c,d -+ sigma_m,d and the shear stresses in N/mm2, the utilisations. The
// print list draws the board's diagrams from them, node by node.
struct FugeBoardNode {
    double station = 0.0;  // mm from the joint's start
    double lowerEdge = 0.0, upperEdge = 0.0;
    double tau1 = 0.0, tau2 = 0.0;
    double sigmaUtilisation = 0.0, tauUtilisation1 = 0.0, tauUtilisation2 = 0.0;
    double boardUtilisation = 0.0;
};
// The doubles of a node in the joint result file, in the order of the fields.
enum { FUGE_BOARD_NODE_VALUES = 9 };
static_assert(sizeof(FugeBoardNode) == FUGE_BOARD_NODE_VALUES * sizeof(double), "board node values in a row");
// The board's nodes of one check (the check's number), along the joint.
struct FugeBoardNodes {
    int check = 0;
    std::vector<FugeBoardNode> nodes;
};

// The connection values of the crossed 45° screws: the capacity record of the fastener, then the
// geometry of the crossing.
struct alignas(8) FugeScrew45Data {
    FastenerCapacityResult capacity;
    double crossingDistance;   // distance of the screw crossing from the joint faces
    double threadOverlap;      // 2 l_ef - L
    double screwLength;        // L_c, the screw length that the panel holds
};

// Splice-board values of the joint-check input (connection types 0 to 2): the axial values of the
// connection, then the board section. restThickness stays 0 for a one-sided board, leverPanel for
// two-sided boards.
struct FugeNachweisBoardInput {
    double withdrawalBoard;
    int fastenerType;
    int reserved0;
    double headCapacity;
    double leverBoard;
    double edgeDistanceCopy;
    double restThickness;
    double threadInBoard;
    double axialCapacity;
    double leverPanel;
    // One-sided board: lever, halfWidth, halfNetArea, halfModulus, halfInertia, netLength,
    // netArea, netModulus, netInertia, strengthL1, strengthL2, strengthL3, strengthL4,
    // strengthL4b, strengthL5, ft90L, factorL, strengthM1, strengthM2, strengthM3, strengthM5,
    // ft90M. Two-sided boards: the same without lever (21 values, the last slot 0).
    double section[22];
};

// The joint-check input of one check point: the wall, the joint's settings, then the values of
// its connection type; the capacity record of a fastener connection (types 0 to 2 and 6) ends
// the record, the torsion shape factor of the board section stands before it.
struct alignas(8) FugeNachweisInput {
    int productLine;
    int layupType;
    int userLayup;
    int outerLayersVertical;   // 1: the wall's outer layers run vertically
    int serviceClass;
    int reserved0;
    const KOLP_AUFBAU *layup;  // the wall's layup (not kept in the joint result file)
    int connectionType;
    int rowCount;
    int boardMaterial;
    int boardGrade;
    int reservedFlag;
    int autoA1;
    int autoA2;
    int autoBoard;
    double reservedLength;
    double spacing;
    double rowSpacing;
    double boardWidth;
    double boardThickness;
    double slotGap;
    double slotDepth;
    double minEdgeDistance;
    union {
        FugeNachweisBoardInput board;   // types 0 to 2
        double slotFxRk;                // type 3: F_x,Rk of the SLOT connector
        double connectorFxFy[2];        // types 4 and 5: F_x,Rk and F_y,Rk of the X-fix connector
    } values;
    unsigned char reserved[1152 - 128 - sizeof(FugeNachweisBoardInput) - 8 - 728];
    double torsionShapeFactor;          // of the board section b x t (types 0 to 2)
    FastenerCapacityResult capacity;    // types 0 to 2 and 6
};

// One-sided splice board (connection types 0 and 1): the capacity record, then the board values.
struct FugeOneSideData {
    FastenerCapacityResult capacity;
    double headCapacity;       // F_head
    double withdrawalBoard;    // axial capacity in the board, limited by R_tu,k
    double leverBoard;         // e + (b/2 - e) 2/3
    double edgeDistanceCopy;   // e
    double threadInBoard;      // threaded length in the board
    double axialCapacity;      // F_ax,Rk of the connection
    double leverPanel;         // (H - t) 2/3
};

// Two-sided splice boards (connection type 2).
struct FugeTwoSidesData {
    FastenerCapacityResult capacity;
    double headCapacity;
    double withdrawalBoard;
    double leverBoard;
    double edgeDistanceCopy;
    double threadInBoard;
    double axialCapacity;
    double restThickness;      // H - 2 t
    double effectiveSpacing;   // s, or 2 s with staggered fasteners
    int staggered;             // 0 "beidseitig", 1 "wechselseitig" (set by the dialog)
};

// SLOT connector (connection type 3).
struct FugeSlotData {
    double fxRk;               // F_x,Rk of one connector [N]
    double fcMin;              // compression strength of the panel used [N/mm2]
    double fcMeanA, fcMeanB;
    double spacingFactor;      // k_s
    double effectiveHeight;    // L_eff
    double halfWidth;          // 60 - t_gap / 2
    double layerLengthA, layerLengthB, layerLength;
    double densityTwentiethA, densityTwentiethB;
    double densityA, densityB;
    double connectorHeight;    // height of the connector in the panel
};

// X-fix connectors (connection types 4 and 5).
struct FugeConnectorData {
    double fxRk;
    double fyRk;
    double tRest;              // panel thickness beside the connector
    int connectorType;         // 4 or 5
};

// Section and material values of a one-sided splice board per metre of joint (strengths N/mm2,
// moduli N/mm2, lengths mm).
struct FugeBoardSection1 {
    double eL;
    double strengthL1, strengthL2, strengthL3, strengthL4, strengthL4b, strengthL5;
    double ft90L;
    double factorL;
    double eM;
    double strengthM1, strengthM2, strengthM3, strengthM5;
    double ft90M;
    double netLength, netArea, netModulus, netInertia;
    double halfWidth, halfNetArea, halfModulus, halfInertia;
    double edgeDistance;
    double lever;              // (H - t) 2/3
    double eiL, eiM;
};

// The same of two-sided splice boards.
struct FugeBoardSection2 {
    double eL, eM;
    double strengthL1, strengthL2, strengthL3, strengthL4, strengthL4b, strengthL5;
    double ft90L;
    double strengthM1, strengthM2, strengthM3, strengthM5;
    double ft90M;
    double factorL;
    double restThickness;      // H - 2 t
    double edgeDistance;
    double netLength, netArea, netModulus, netInertia;
    double halfWidth, halfNetArea, halfModulus, halfInertia;
};

static_assert(sizeof(FugeResultBlock) == 832, "joint result file block");
static_assert(offsetof(FugeResultBlock, governingPoint) == 24, "joint result layout");
static_assert(offsetof(FugeResultBlock, forces) == 32 + 75 * sizeof(double),
              "joint result layout");
static_assert(sizeof(FugeScrew45Data) == 752, "joint result file block");
static_assert(sizeof(FugeNachweisInput) == 1152, "joint result file block");
static_assert(offsetof(FugeNachweisInput, values) == 128, "joint-check input layout");
static_assert(offsetof(FugeNachweisInput, capacity) == 1152 - 728, "joint-check input layout");
static_assert(sizeof(FugeForceBlock) == 56, "joint result file block");

// One bolt (shank, washers, head and nut) or one screw or nail (pointed shank, washer when larger
// than the head, head) from (x1, y1) to (x2, y2) in the current print-list graphic.
void boltSymbol(double x1, double y1, double x2, double y2, double d, double head, double washer);
void screwSymbol(double x1, double y1, double x2, double y2, double d, double head,
                 double washer);

// Plane stress transformation by angle degrees: sigma_x', sigma_y', tau' (each output may be null).
void rotateTensor(double sigmaX, double sigmaY, double tau, double angle, double *outX,
                  double *outY, double *outTau);

struct KOLP_FUGE {
    KOLP_FUGE(double x1, double y1, double x2, double y2, int number, IdGroup *lineGroup);

    // Sets the utilisations of both result blocks to 0.0 and their governing point to -1, and
    // drops the board's node values.
    void resetResults();
    // Fills the joint-check input of one check point from the wall and the working records
    // (run setupConnection first): the common part, then the values of the connection type
    // (none above 6). Values a type does not write are 0.
    void fastenerInput(FugeNachweisInput *input) const;
    // Fills the fastener capacity input of a detail check from the fastener (the record and the
    // global fastener message lists are cleared first). Sets the fastener's screwAngle: 90.0 but
    // for SPAX and ASSY screws, the user screw's angle for types 43 and 44.
    void fastenerRecord(FastenerCapacityInput *record);

    // Computes the connection by connectionType (0-2 splice boards, 3 SLOT, 4/5 X-fix, 6 crossed
    // screws) into the working records; any other type changes nothing. Returns a fastener
    // message code: 0 passed, 1..999 an error that stopped the computation (the values computed
    // before it stay), 1000 and up a notice. 168 when the wall has no layup.
    int setupConnection();
    // The three fastener drivers with the angle of the joint line in radians.
    int oneSideConnection(double angle);
    int twoSidesConnection(double angle);
    int crossedScrewsConnection(double angle);
    // The print-list description of the connection (run setupConnection first): the SLOT or
    // X-fix connector, or the fastener with its options, stiffness, rope effect, capacities and
    // spacing.
    void fastenerDescription(FILE *fp) const;
    // The lines of the values the user kept below their minima ("a1 = 40 mm < a1,min = 50 mm,
    // vom Anwender beibehalten"), one per value still below its kept minimum; none where none is.
    void keptBelowMinimumLines(FILE *fp) const;
    // The heading and the cross-section graphic of the joint in the print list; returns what the
    // last graphic write returned.
    int jointSectionDrawing(FILE *fp) const;
    // The drawing box of the cross-section (planExtents: of a view along the joint) with the
    // margins (cm) added, and its scale: the largest listed scale 1/n that fits the print
    // graphic's size (druckEinData's joint section size; 16 x 12 cm when unset).
    double sectionExtents(double *xMin, double *yMin, double *xMax, double *yMax, double left,
                          double right, double bottom, double top) const;
    double planExtents(double *xMin, double *yMin, double *xMax, double *yMax, double left,
                       double right, double bottom, double top) const;
    // Length check of the fastener in the driver's connection: 0, 6 (too short) or 11 (too long).
    int checkFastenerLength(const FastenerConnection &connection) const;
    // Threaded length of the fastener in member 1 (its working t1).
    static double threadInMember1(const FugeFastenerData &data);

    // SLOT, X-fix and splice-board values of the connection computation, from the wall's active
    // layup (its thickness H), service class and outer-layer direction. Each returns 0.
    // slotValues fills slot; xfixValues fills connector for the connector type 4 or 5 (any other
    // type only sets connectorType); the board operations fill boardOneSide / boardTwoSides.
    // Without a layup H counts as 0. A spacing <= 0 gives a net length of 0.
    int slotValues();
    int xfixValues(int type);
    int boardOneSideValues();
    int boardTwoSidesValues();
    // Net section of the splice board: per metre of joint (perMetre set) w = 1000 - d_h 1000 / s,
    // else the half board (b - n 2 d_h) / 2; area t w, modulus t^2 w / 6, inertia t^3 w / 12,
    // cubic t^2 w / 3. d_h = d + 1 for a bolt that is not fitted, else d. Outputs may be null.
    void boardNetSection(int perMetre, double *width, double *area, double *modulus,
                         double *inertia, double *cubic) const;

    // Distance of the start and end point [mm].
    double length() const;
    // Relative position (0 to 1) along the joint of result point i: the points lie one spacing
    // apart, centred on the joint; 0.5 when fewer than two spacings fit (or without a spacing).
    double relativePosition(int i) const;
    // The stations of the fasteners the check places along the joint [mm]: its result points,
    // L times relativePosition(k) for k = 0 to the number of whole spacings in L less 1; one
    // in the middle when fewer than two spacings fit (or without a spacing).
    std::vector<double> fastenerStations() const;
    // The share of the joint [from, to] in mm that the fastener nearest to station s carries:
    // half the way to its neighbours on either side, the first and the last fastener to the
    // joint's ends (a single fastener the whole joint).
    void fastenerShare(double s, double *from, double *to) const;
    // Automatic spring values from the connection, per unit length of the joint, with lengths in
    // mm and forces in N: translations in N/mm2, rotations in Nmm/mm. autoCm is c_m,m (for the
    // splice boards their bending stiffness across the joint).
    double autoCpl() const;
    double autoCpm() const;
    double autoCpn() const;
    double autoCml() const;
    double autoCm() const;
    // c_m,n, the stiffness of the fasteners about the panel normal: each fastener's K_ser times
    // the square of its distance from the joint line, the centre of the group, per unit length
    // with the shares of autoCpl (the rows at e + i a: autoCpl times the mean of the squares).
    // The connectors and crossed screws stand on the joint line: no lever, 0.0.
    double autoCmn() const;
    // The automatic value of one spring (FugeSpringAxis) converted into the units of the value
    // fields: translations x 1000 (N/mm2 -> kN/m2), rotations / 1000 (Nmm/mm -> kNm/m). The
    // only place where the automatic values change their unit.
    double automaticSpring(int axis) const;
    // The joint's springs by their modes (FugeSpringMode) in kN/m2 and kNm/m: "frei" the user
    // value, "auto" automaticSpring, "gelenkig" 0.0, "starr" FUGE_RIGID_TRANSLATION or
    // FUGE_RIGID_ROTATION.
    double spring(int axis) const;
    double federCpl() const;
    double federCpm() const;
    double federCmn() const;
    double federCpn() const;
    double federCml() const;
    double federCmm() const;
    FugeSprings springsInPrintUnits() const;
    // One spring as the lists and notices name it: its mode's word and the value it stands for
    // with its unit ("starr, 1300000 kNm/m", "auto, 4.32 kNm/m"), in the print list's code page.
    std::string springText(int axis) const;

    // "Fuge bemessen" switched on or off. A joint that becomes designed while its spring about
    // the panel normal still stands at the record's default "starr" takes the connection's own
    // stiffness (modeCmnWhenDesigned); a joint designed already keeps its modes.
    void setDesigned(bool designed);
    // The mode of c_m,n that a joint not designed so far takes when it becomes designed: "auto"
    // in place of the default "starr" (a rigid spring about the normal gathers at the joint's
    // ends a moment m_n that follows the net, not the connection: no screwed or nailed
    // connection carries it), any other mode as it is.
    static int modeCmnWhenDesigned(int mode);
    // The spring about the panel normal over the connection's own (automaticSpring): how many
    // times stiffer the analysis takes the joint than its fasteners are; 0.0 where the
    // connection has no stiffness about the normal (connectors and crossed screws on the joint
    // line, no spacing).
    double cmnOverConnection() const;
    // Whether the spring about the panel normal, by its mode, is nearly rigid: within a factor of
    // 100 of "starr" (FUGE_RIGID_ROTATION; "starr" itself, or a value of 13000 kNm/m or more), or
    // 100 times the connection's own stiffness or more (cmnOverConnection), whatever its mode.
    bool nearlyRigidCmn() const;
    // The notice of a designed joint whose spring about the panel normal is nearly rigid
    // (nearlyRigidCmn), in the print list's code page without markup (the dialog, the check's
    // message window and the joint's block of the print list show it): "starr" or the mode and
    // value, what it means, and what "auto" takes; empty for any other joint.
    std::string rigidCmnNotice() const;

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
    // The minima the user kept a1 (spacing), a2 (rowSpacing) and the board width below when the
    // joint dialog asked ("Werte unter dem Mindestwert", "Ja"), in mm; 0 where none is kept. The
    // print list names each value below its kept minimum; the dialog asks again only when a value
    // or its minimum changes.
    double keptMinA1, keptMinA2, keptMinBoardWidth;
    double x1, y1, x2, y2;
    int number;                    // element number
    int reservedId;                // -99
    int lineOrientation;           // 0 horizontal, 1 vertical, 2 oblique
    int lineInput;                 // 0 coordinates, 1 length and angle
    int bemessen;                  // "Fuge bemessen"
    int modeCpl, modeCpm, modeCmn, modeCpn, modeCml, modeCmm;  // FugeSpringMode
    // The user's springs as typed in the dialog: translations kN/m2, rotations kNm/m.
    double userCpl, userCpm, userCmn, userCpn, userCml, userCmm;
    int autoClip;                  // cut the joint line at openings and panel edges
    IdGroup *lineGroup;            // FE lines of the joint, set by the analysis export

    // Governing results of the joint check; with screws45Governing the blocks of the joint
    // result file.
    FugeResultBlock fastenerResult;
    FugeResultBlock boardResult;
    FugeNachweisInput governingInput;
    FugeForceBlock governingForces;
    // The board's values at every node of the joint per check (splice boards; empty in the
    // results of older files, which kept the governing states only); a section of the joint
    // result file after its blocks.
    std::vector<FugeBoardNodes> boardNodes;

    // Working values of the connection computation and their copies at the governing check
    // point.
    FugeSlotData slot, slotGoverning;
    FugeConnectorData connector, connectorGoverning;
    FugeScrew45Data screws45, screws45Governing;
    FugeOneSideData oneSide, oneSideGoverning;
    FugeTwoSidesData twoSides, twoSidesGoverning;
    FugeBoardSection1 boardOneSide, boardOneSideGoverning;
    FugeBoardSection2 boardTwoSides, boardTwoSidesGoverning;
};
