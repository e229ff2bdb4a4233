// The result print list's shared pieces that are not members of the project data object: the
// values of one diagram along a beam, line support or joint (ObjectResultSeries) with the value
// source of the XY diagrams, the names of the cut lists written beside the list, turning a
// picture file, and the log of the print-list calls. The members of MEBA95_DATA that write the
// result print list and hand it to the viewer are declared in model/kolpdata.h.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>
#include <vector>

// Why the component has no check results (UTF-8, one or more sentences; empty: not known). A
// list printed without them (printAll) says at its head that it holds the input alone, and its
// summary gives no utilisation, only this reason.
void setPrintListMissingResults(const QString &reason);

struct APP_Result_Buffer;
struct FeBeamResult;
struct FeLineResult;
struct FeSpringResult;
struct KOLP_FUGE;
struct FugeBoardNode;
struct FugeBoardNodes;
struct Nachweis;
struct FugeForceBlock;

// The values of one diagram along one object for one result source. The three result lists
// refer to records of the analysis results (not owned); exactly one of them is filled, the one of
// the object's kind. The three value arrays are owned: released by newArrays and the destructor.
struct ObjectResultSeries {
    ObjectResultSeries() = default;
    ~ObjectResultSeries();
    ObjectResultSeries(const ObjectResultSeries &) = delete;
    ObjectResultSeries &operator=(const ObjectResultSeries &) = delete;

    // Releases the arrays held and makes new ones of points doubles each (array b only when
    // componentB is not -1); segmentCount becomes points - 1. A failed allocation ends the
    // program with the message of the guarded allocation.
    void newArrays(int points);
    // Releases the three arrays.
    void freeArrays();
    // True when none of the three result lists holds an entry (no diagram).
    bool empty() const { return beamResults.empty() && lineResults.empty() && springResults.empty(); }

    int objectIndex = -1;                          // position in the beam, support or joint list
    std::vector<FeBeamResult *> beamResults;       // null entries are lines without results
    std::vector<FeLineResult *> lineResults;
    std::vector<FeSpringResult *> springResults;
    // The object's start and end as entered [mm]: beams and line supports are drawn from the
    // start to the end, whichever way their analysis lines run. Both equal (as made): the
    // records' chain order.
    double startX = 0.0, startY = 0.0, endX = 0.0, endY = 0.0;
    int row = 0;                                   // row of the result source in the buffer
    int componentA = -1;                           // first curve
    int componentB = -1;                           // second curve, -1 for none
    APP_Result_Buffer *buffer = nullptr;
    double *x = nullptr;                           // position of each point
    double *a = nullptr;                           // component a at each point
    double *b = nullptr;                           // component b at each point
    int segmentCount = 0;                          // points - 1
};

// The value source of the XY diagrams (the argument order of their callback): the entries index
// and index + 1 of one array of the series into first and second. Kind 0 the positions (0, 0
// without them), 1 array a, 2 array b, -1 the pair -1, -1; any other positive kind, or 1 and 2
// without their array, 0, 0. Nothing is written for a kind below -1 or a series without result
// entries (null included).
void plotSegmentValues(int kind, int index, void *series, double *first, double *second);

// Fills the series of a beam for its components a and b (-1 none) from the records of its
// beam-result list, null records and records without nodes skipped. With the object's start and
// end given, the records are taken in the order of their middles along the entered line and each
// is walked from its end nearer the start; else in list order, a record walked backwards when its
// last node differs from the first node of the next record that has nodes. x runs along the net
// nodes (mm) from the start and two records meet at one shared x. yMin/yMax become
// the diagram's range (both curves, 0 included, 10 % margins), smallest/largest the values'
// extremes (1e21/-1e21 without points). newArrays makes new arrays (always when array b is
// wanted and missing); otherwise those of the previous call with the same points are refilled.
// A value missing from its buffer counts as 0 in the curve and not in the range.
void collectBeamSeries(ObjectResultSeries &series, float &yMin, float &yMax, float &smallest,
                       float &largest, bool newArrays);
// The same for a line support: values as the buffer stores them (kN/m, kNm/m), the
// direction-dependent components multiplied by direction; a record without results is a flat zero over its FE
// line's length (two points). yMin/yMax are the values' extremes (not widened). integral, when
// given, receives the trapezoid integral of curve a over the plotted x (kN/m x mm).
void collectLineSupportSeries(ObjectResultSeries &series, float &yMin, float &yMax, float *integral,
                              bool newArrays, int direction = 1);

// The same for a joint at its fastener places, where the check computed its results: the points
// of its spring-line records (null records and records without points add nothing), x = joint
// length x relative position, in order along the joint. The check's results (component a from 24)
// are steps over each place's share of the joint (jointPlaceShare: half way to the neighbouring
// places, the first and the last to the joint's ends); other components join the places. yMin/yMax become the range (both curves, 0 included, 10 % margins),
// smallest/largest the values' extremes (1e21/-1e21 without points). Without a row for the
// source the arrays are not filled.
void collectJointSeries(const KOLP_FUGE *joint, ObjectResultSeries &series, float &yMin, float &yMax,
                        float &smallest, float &largest, bool newArrays);
// The same node by node along the whole joint from a buffer of the joints' spring lines (kind 6,
// one column per node of the spring result list in list order): x is each node's distance from
// the joint's start, each record walked from its end nearer the start; a record without nodes
// (or a placeholder) adds two zero points one spring-line length apart after the last point.
void collectJointNodeSeries(const KOLP_FUGE *joint, ObjectResultSeries &series, float &yMin, float &yMax,
                            float &smallest, float &largest, bool newArrays);
// Whether a component of the joint check's row (24 + the row index) is one of the splice board's
// own values (edge stresses, shear stresses, U_sigma, U_tau, U_Deckbrett), which the check keeps
// at every node of the joint (KOLP_FUGE::boardNodes).
bool isBoardNodeComponent(int component);
// The board's values of the series' components at its nodes: x the node's station, a and b the
// values (new arrays); yMin/yMax the range (0 included), smallest/largest the extremes of both
// curves.
void collectBoardNodeSeries(const std::vector<FugeBoardNode> &nodes, ObjectResultSeries &series, float &yMin,
                            float &yMax, float &smallest, float &largest);
// The board's node values of the check (by its number); null without any (a joint of other
// connections, results of an older file, a check that did not rate the joint).
const FugeBoardNodes *boardNodesOfCheck(const KOLP_FUGE *joint, const Nachweis *check);
// The board's governing place among the node values: the station of the largest U_Deckbrett
// (the first on a tie), the block's station where the joint's governing board state has that U.
double boardGoverningStation(const KOLP_FUGE *joint, const FugeBoardNodes &nodes);

// The text "Bemessungsschnittgrößen" and the one-row table of a joint's design internal forces
// at its governing point by the calculation mode: V_n,d, M_l,d, M_m,d (plate) and N_l,d, V_m,d,
// M_n,d (in plane), forces in kN/m and moments in kNm/m, width 10, 3 decimals.
void printJointDesignForces(FILE *fp, const FugeForceBlock &forces);

// "%s_cut_%d_%d_%d_%d.pvl": "%PROJ%" (prefixFlag not 0) or the component identifier, then the
// four numbers in this order.
QString cutListFileName(int prefixFlag, int a, int b, int c, int d);

// Turns the picture by 270 degrees about its centre (smooth resampling) and saves it over the
// file, in the format of its suffix; written beside it first and renamed when complete. 1 when
// done, 0 when the picture cannot be read or written (the file is then unchanged).
int rotatePictureFile(const char *fileName);

// The print-list calls made so far ("printAll", "Print_PvlPrint", "Print_PvlView"), oldest first,
// so that a caller can follow what was asked.
QStringList &printServiceCalls();
