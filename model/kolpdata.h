// The project data object MEBA95_DATA with the wall record KOLP_WAND: the whole input of the
// component and the state of its calculation. Exactly one instance exists, the global
// meba95_data, built before main and destroyed at process exit.
//
// The element lists hold pointers but do not own the records: the element's tree node deletes
// its record; cut lines, print screens and stored views are deleted by the commands that remove
// them (and the print screens by deleteResultFiles). The wall's check points are held by value.
//
// Also here: the calculation mode and the per-component file names of the process.
#pragma once

#include "Meba76qt/clt/kolpaufbau.h"
#include "fe/femodel.h"
#include "fe/kolpnet.h"
#include "model/druckein.h"
#include "model/kolpbase.h"
#include "model/kolppoints.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QSettings>
#include <QString>
#include <QVector>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QModelIndex;
class QProgressBar;
class QStandardItemModel;
struct PTRARR;
struct KOLP_LOCH;
struct KOLP_BEAM;
struct KOLP_LINESUPPORT;
struct KOLP_POINTSUPPORT;
struct KOLP_AREALOAD;
struct KOLP_PARTLOAD;
struct KOLP_LINELOAD;
struct KOLP_SINGLELOAD;
struct KOLP_FUGE;
struct KOLP_CUTLINE;
struct DRUCKSCREEN_DATA;
struct ANSICHT_DATA;
struct PrintLoadWalk;
struct Nachweis;
struct APP_Result_Buffer;

// Calculation modes: in-plane (Scheibe), plate (Platte), folded plate (Faltwerk).
enum CALCULATION_MODES { CALC_SCHEIBE = 0, CALC_PLATTE = 1, CALC_FALTWERK = 2 };
extern CALCULATION_MODES calc_mode;

// The recommended deflection limits n of l/n of EN 1995-1-1 Table 7.2: w_inst, w_fin, w_net,fin,
// each for a span and a cantilever.
extern const int recommendedDeflectionLimits[6];
// The limits of Table 7.2 as the annex in force holds them (its page "Verformungsgrenzwerte",
// whose defaults are recommendedDeflectionLimits), in the same order; the recommended values
// without an annex.
void standardDeflectionLimits(double limits[6]);

// The wall panel.
struct KOLP_WAND {
    // The active layup: the own layup when userLayup is set, else the catalogue record of the
    // product line and type (null when the catalogue has no such type).
    const KOLP_AUFBAU *aufbau() const;
    // The fibre angle in degrees.
    double faserwinkel() const;
    // Total thickness of the active layup in mm, at most 20.0 (the wall thickness when there is
    // no layup record).
    double calcLayupLimit() const;
    // The six deflection limits n of l/n that the checks and their print take, in the order
    // w_inst, w_fin, w_net,fin, each for a span and a cantilever: the limits of EN 1995-1-1
    // Table 7.2 of the annex in force (standardDeflectionLimits) while durchbEc5Standard is set
    // (the settings dialog shows them then), else the user's stored durchbGrenz... values.
    void deflectionLimits(double limits[6]) const;
    // Extents as integers (truncated towards zero): a rectangle is centred on the origin, a
    // polygon gives its outline's extreme coordinate (index receives the first point that has
    // it); an empty polygon gives INT_MIN for maxima and sizes, INT_MAX for minima; another shape
    // gives 0.
    int breite() const;
    int hoehe() const;
    int minX(int *index = nullptr) const;
    int maxX(int *index = nullptr) const;
    int minY(int *index = nullptr) const;
    int maxY(int *index = nullptr) const;

    char name[KOLP_NAME_SIZE] = "Wand";
    // These six stay together in this order (copied as a block).
    int productLine = 1;
    int productType = 11;
    int userLayup = 0;         // 1: the own layup is used
    int outerLayerAxis = 1;    // 0: outer layers along x, 1: along y
    int shape = 0;             // 0 rectangle centred on the origin, 1 polygon (outline)
    int serviceClass = 1;
    double width = 5000.0;
    double height = 2800.0;
    double femRand = 20.0;     // minimal object distance for the net
    double fibreAngle = 0.0;
    double thickness = 140.0;
    int id = 0;
    int defaultFemRand = 1;
    QVector<QPointF> outline;
    KOLP_AUFBAU layup{};       // own layup
    KOLP_AUFBAU checkLayup{};  // layup record of the design-check run

    // Check settings.
    int nwTragfaehigkeit = 1;  // the panel's load-bearing checks ("Tragfähigkeitsnachweise")
    int nwNormalVertikal = 1;
    int nwNormalKnick = 1;
    int nwSchub = 1;
    int brettBreite = 185;
    int brettAchs = 185;
    int eBrettEqualBBrett = 1;
    int nwTorsionSchub = 1;
    int nwSetting1 = 1;
    int nwSetting2 = 100;
    int schubZiziva = 1;       // 0 when "rb_Schub_BSP_Handbuch" is chosen
    int brndNchw = 0;
    int brndTime = 30;
    int brndBetaBenutzer = 0;
    int brndSeiteV = 0, brndProtectedV = 0, brndTchV = 0, brndTfV = 0, brndTfFreeV = 0,
        brndAutoV = 0;
    int brndPlatteV = 0;
    double brndK2V = 0.0;
    double brndValueV = 2.0;
    double brndTiefeV = 0.0;
    double brndPlatteWertV = 0.0, brndPlatteWertH = 0.0;
    int brndSeiteH = 0, brndProtectedH = 0, brndTchH = 0, brndTfH = 0, brndTfFreeH = 0,
        brndAutoH = 0;
    int brndPlatteH = 0;
    double brndK2H = 0.0;
    double brndValueH = 2.0;
    double brndTiefeH = 0.0;
    double brndResult = 0.0;
    double brndBetaNVorgabe = 0.7;
    int verfNchw = 1;
    int durchbEc5Standard = 1;
    double durchbGrenzInstN = 300.0, durchbGrenzInstK = 150.0;
    double durchbGrenzFinN = 200.0, durchbGrenzFinK = 100.0;
    double durchbGrenzNetfinN = 300.0, durchbGrenzNetfinK = 150.0;

    // Deflection and fastener check points; see kolppoints.h for their upkeep.
    QList<KOLP_WAND_NW_VERF_SCHEIBE_POINT> scheibePoints;
    QList<KOLP_WAND_NW_VERF_PLATTE_POINT> plattePoints;
};

class MEBA95_DATA : public QObject {
    Q_OBJECT
public:
    MEBA95_DATA();
    ~MEBA95_DATA() override;

    double inputOriginX = 0.0;
    double inputOriginY = 0.0;
    int inputOriginMode = 0;   // 0 centre, 1 top left, 2 top right, 3 bottom right, 4 bottom left, 5 free
    int unitsKNm = 1;          // "Berechnung in kN und m"
    int emodByGamma = 1;       // "Lastfaelle Emod durch gamma"
    int shearFlexible = 1;     // "Schubweich rechnen"
    int plateTheory = 0;       // 0 "automatisch", 1 "Kirchhoff", 2 "Mindlin"
    int shearForceMethod = 0;  // 0 "Stoffgesetz", 1 "Gleichgewicht"
    KOLP_WAND wall;
    QVector<KOLP_LOCH *> openings;
    QVector<KOLP_BEAM *> beams;
    QVector<KOLP_LINESUPPORT *> lineSupports;
    QVector<KOLP_POINTSUPPORT *> pointSupports;
    QVector<KOLP_AREALOAD *> areaLoads;
    QVector<KOLP_PARTLOAD *> partLoads;
    QVector<KOLP_LINELOAD *> lineLoads;
    QVector<KOLP_SINGLELOAD *> singleLoads;
    QVector<KOLP_FUGE *> joints;
    QVector<KOLP_CUTLINE *> cutLines;
    QVector<DetailPunkt *> detailPoints;
    QList<DRUCKSCREEN_DATA *> printScreens;
    QList<ANSICHT_DATA *> viewList;
    int newProject = 1;        // 1 until a project data file has been read completely
    // The data file that the last read refused (written by a newer version, or damaged), and the
    // copy of it kept beside it (empty when no copy could be made); both empty when the last read
    // took its file or found none. A save over the refused file asks first.
    QString refusedFile;
    QString refusedCopy;
    // True while the component's data file is the one the last read refused: the results and
    // pictures beside it belong to that file, and nothing removes them until a save replaces it.
    bool holdsRefusedFile() const;
    // What the readers skipped or kept at a default while the last read took its file: one line
    // each (file, line, field, what and why), empty when every row was taken as it stands. The
    // window shows them and counts the component as changed. skippedReported counts them all,
    // also those beyond the kept lines.
    std::vector<std::string> skippedRows;
    long skippedReported = 0;
    // True while read_data reads a file: no record freed on the way removes a picture beside the
    // component (a print screen that fails or is skipped is the file's, and a fresh id is no
    // picture's).
    bool readingFile = false;
    // The ids of print screens the saved data file still names but the window no longer holds
    // (skipped by the last read, or gone with a deleted cut line): their pictures stay beside
    // the file until the next save, which removes those that no print screen of the window
    // holds. An exit without saving leaves the folder as the saved file needs it.
    QList<int> picturesUntilSave;
    uint8_t hasFireCheck = 0;
    uint8_t hasDeflectionCheck = 0;
    uint8_t uiFlag = 0;
    QSettings settings;
    FeModel feModel;
    MEBA95_KOLP kolp;
    int calc_state = 0;        // 0x01 started, 0x02 saved, 0x04/0x08 load-case results, 0x10 checks
    int loadedCalcState = 0;
    double checkValue = 0.0;   // maximum utilisation of the component
    DRUCKEIN_DATA druckEinData;
    int printCount = 0;
    QString calcMessage;
    int lastId = 0;            // highest element number handed out
    // The counter the data file stores: the file's own counter, raised by every number handed
    // to a record whose number the file keeps. Detail points, whose numbers the file does not
    // keep and which draw new ones at every opening, leave it, so that a save without a change
    // writes the counter the file had.
    int storedLastId = 0;
    PTRARR *printLists[4] = {nullptr, nullptr, nullptr, nullptr};  // input print list work lists
    int actionsPresent = 0;
    int checksPresent = 0;

    // ---- Input print list: overview graphics, joints and load plots (defined in print/) --------
    // Drawing state of the graphic being written: its scale (paper cm per model mm), the two
    // dimension chains (the work lists printLists[2] and [3]: points dimensioned in x and in y),
    // the element kinds whose symbols add their points to both chains, the row of the wall's
    // overall dimensions (0: none) and the wall's extent in drawing coordinates as the chain pins
    // (x chain (xmin, y'min), (xmax, y'min); y chain (xmin, y'max), (xmax, y'min)).
    double graphicScale = 0.0;
    PTRARR *&dimChainX = printLists[2];
    PTRARR *&dimChainY = printLists[3];
    int dimOpenings = 0;
    int dimBeams = 0;
    int dimLineSupports = 0;
    int dimPointSupports = 0;
    int dimJoints = 0;
    int dimOverallRow = 0;
    double wallRefPoints[8] = {0, 0, 0, 0, 0, 0, 0, 0};

    // The scale that fits the wall (with withLoads also the load arrows of the given line or
    // single load, or of all loads when both are null) into a box of width x height cm less the
    // margins (counts of 0.6 cm); reduced to the scale list unless exactFit is set. The extent in
    // drawing coordinates (x, y' = maxY - y) is returned with the margins added. 0 (and the
    // message of a too small scale) when nothing can be drawn in the box.
    double fitGraphicScale(double width, double height, double *xmin, double *ymin, double *xmax,
                           double *ymax, int left, int right, int top, int bottom,
                           const KOLP_LINELOAD *lineLoad, const KOLP_SINGLELOAD *singleLoad,
                           int withLoads, int exactFit);
    // The element symbols in the open graphic block, drawn at graphicScale.
    void drawWall();
    void drawOpening(int index);
    void drawBeam(int index);
    void drawLineSupport(int index);
    void drawPointSupport(int index);
    void drawJoint(int index);
    // The system graphic ("Wandscheibe"), the graphic of all joints ("Alle Fugen"), the joints
    // section ("Fugen") and the load plot of one load or (all null) of all loads.
    void printSystemGraphic(FILE *fp, int level);
    void printAllJointsGraphic(FILE *fp, int level);
    void printJoints(FILE *fp, int level);
    void printLoadPlot(FILE *fp, KOLP_PARTLOAD *partLoad, KOLP_LINELOAD *lineLoad,
                       KOLP_SINGLELOAD *singleLoad);

    // The chapter "Systembeschreibung": wall, layup, fire and deflection settings, static values,
    // strengths, then the element sections and the graphics asked for in the print settings.
    void printSystemDescription(FILE *fp);
    // Fire settings of the wall and of one beam (the beam's only with its own exposed sides).
    void printWallFireProtection(FILE *fp, int level);
    void printBeamFireProtection(FILE *fp, int beamIndex, int level);
    // Deflection limits and check points of the wall's deflection check.
    void printDeflectionInput(FILE *fp, int level);
    // The element lists; each writes nothing for an empty list.
    void printOpenings(FILE *fp, int level);
    void printLineSupports(FILE *fp, int level);
    void printPointSupports(FILE *fp, int level);
    void printBeams(FILE *fp, int level);
    // The loads in the shape of the load tree printModel (nothing when it is null): actions,
    // groups, load cases, one table per kind of load, corner tables of polygonal partial loads,
    // the load plots asked for. The walk's tables and collected loads live in walk.
    void printLoadTree(FILE *fp);
    void printLoadTreeLevel(FILE *fp, const QModelIndex &parent, PrintLoadWalk &walk);
    // The four load tables: a record adds its row (the first one starts the table), null with
    // the table's state at 2 prints it (and the plots of its loads) and ends it.
    void printAreaLoadTable(int &state, FILE *fp, const KOLP_AREALOAD *load, PrintLoadWalk &walk);
    void printPartLoadTable(int &state, FILE *fp, KOLP_PARTLOAD *load, PrintLoadWalk &walk);
    void printLineLoadTable(int &state, FILE *fp, KOLP_LINELOAD *load, PrintLoadWalk &walk);
    void printSingleLoadTable(int &state, FILE *fp, KOLP_SINGLELOAD *load, PrintLoadWalk &walk);
    // Corner-point tables of polygonal partial loads, under the title printed once per level.
    void printPartLoadPolygons(int &state, FILE *fp, const KOLP_PARTLOAD *load);

    // ---- Result print list (defined in print/) ----------------------------------------------
    // The whole print list of the component into pvl_file_name (written beside it and renamed
    // over it when complete): remarks, annex, input, loads, check settings, load-case and check
    // results, selected graphics, detail checks and the summary. M is the input tree's model,
    // kept as printModel. 0 when written, -1 when the list could not be created or written (the
    // message on standard output; an earlier list stays as it was). The message log prints on
    // the console while the list is written.
    int printAll(QStandardItemModel *M);
    // Shows or prints pvl_file_name under the busy picture; the box "Die Druckliste kann nicht
    // erzeugt werden!" when it is missing.
    void Print_PvlView();
    void Print_PvlPrint();
    // The bodies of the chapters "Lastfallergebnisse" and "Nachweisergebnisse".
    void printLoadCaseChapter(FILE *fp);
    void printCheckChapter(FILE *fp);
    // The chapter "Ausgewählte Grafiken" of the marked print screens (with printScreens set).
    void printSelectedGraphics(FILE *fp);
    // Per load case the load and reaction sums (kN), and the point-support reactions.
    void printLoadSumTables(FILE *fp);
    void printPointSupportLoadCaseResults(FILE *fp);
    // The smallest and largest point-support reactions of the check in the buffer's row.
    void printPointSupportCheckResults(FILE *fp, APP_Result_Buffer *buffer, int row);
    // The deflections at the wall's check points of a deflection check.
    void printCheckPointResults(FILE *fp, Nachweis *check);
    // The diagram and contour blocks of areas, beams, line supports and joints.
    void printLoadCaseAreaResults(FILE *fp);
    void printCheckAreaResults(FILE *fp, Nachweis *check);
    void printBeamLoadCaseResults(FILE *fp);
    void printBeamCheckResults(FILE *fp, APP_Result_Buffer *buffer, int row);
    void printLineSupportLoadCaseResults(FILE *fp);
    void printLineSupportCheckResults(FILE *fp, APP_Result_Buffer *buffer, int row);
    void printJointLoadCaseResults(FILE *fp);
    void printJointCheckResults(FILE *fp, APP_Result_Buffer *buffer, int row);
    // The verification of the governing fastener of a designed joint, one block per connection
    // type: the values the joint check stored in the joint, at its governing point.
    void printFastenerCheckScrewCross(FILE *fp, const KOLP_FUGE *joint);
    void printFastenerCheckBoardOneSide(FILE *fp, const KOLP_FUGE *joint);
    void printFastenerCheckBoardsBothSides(FILE *fp, const KOLP_FUGE *joint);
    void printFastenerCheckSlot(FILE *fp, const KOLP_FUGE *joint);
    void printFastenerCheckXfix(FILE *fp, const KOLP_FUGE *joint);
    // The verification of the governing splice board: one face (types 0, 1), both faces (type 2).
    void printSpliceBoardCheck(FILE *fp, const KOLP_FUGE *joint);
    void printSpliceBoardsCheck(FILE *fp, const KOLP_FUGE *joint);
    // The blocks of the governing fastener (and splice board) at the result points of the check's
    // row that carry the joint's stamps.
    void printGoverningJointBlocks(FILE *fp, const KOLP_FUGE *joint, APP_Result_Buffer *buffer, int row);
    // The fastener block of the joint's connection type; false for a type without one.
    bool printFastenerBlock(FILE *fp, const KOLP_FUGE *joint);

    // Empties the results of kolp (MEBA95_KOLP::clearResults: the net, the settings, the input
    // geometry and the load-case numbers stay); returns 1.
    int clear_result_Felder(MEBA95_KOLP &kolp);
    // Index of the first joint, cut line, beam or line support with this id; -1 when none.
    int jointIndex(int id) const;
    int cutLineIndex(int id) const;
    int beamIndex(int id) const;
    int lineSupportIndex(int id) const;
    // Index of the first point support whose FE point number (the one the geometry writer
    // gave it) is pointNumber, not its id; -1 when none.
    int pointSupportIndex(int pointNumber) const;
    // 1 when the panel or any beam has detail points, else 0.
    int hasDetailPoints() const;
    // The beam whose detail points hold running number n (0-based, counted over the beams in
    // list order); its index goes to beamIndex (unless null). Without beams: null and index 0.
    // An n at or beyond the total answers the last beam and the number of beams.
    KOLP_BEAM *beamOfDetailPoint(int n, int *beamIndex) const;

    // Run-time members.
    QStandardItemModel *printModel = nullptr;
    QLabel *statusLabel = nullptr;
    QProgressBar *progressBar = nullptr;

public slots:
    // ---- Calculation run (fe/fecalcrun.cpp, fe/feresultreader.cpp) --------------------------
    // The whole run: net, then per pass (plate, in-plane, by calc_mode) the analysis and the
    // results. onlyLoad: nothing is solved, the stored result files are read again. 1 when the
    // last pass read results, else 0; emits calc_ready with the same value.
    int cal_lastfaelle(bool onlyLoad);
    int cal_lastfaelle();
    // Writes the geometry-only input, runs meshex and reads its net into the member container
    // (kolp gives the net density). 0 net read, 1 no supports, input refused or meshex not
    // started, 2 meshex ended by a signal, 3 no net file, -1 input file not writable.
    int cal_NET_kolp(MEBA95_KOLP &kolp, bool deleteFiles);
    int cal_NET_kolp(MEBA95_KOLP &kolp);
    // Writes the analysis input of one pass (0 in-plane, 1 plate) and, unless onlyLoad, runs
    // solvex. 0 solvex ran (or onlyLoad), 1 no supports, input refused or solvex not started,
    // 2 solvex ended by a signal, -1 a file could not be opened. brand has no effect.
    int cal_FEM_kolp(MEBA95_KOLP &kolp, bool onlyLoad, bool brand,
                     CALCULATION_MODES calc_mode_local);
    int cal_FEM_kolp(MEBA95_KOLP &kolp, bool onlyLoad, bool brand);
    int cal_FEM_kolp(MEBA95_KOLP &kolp, bool onlyLoad);
    int cal_FEM_kolp(MEBA95_KOLP &kolp);
    // Reads the result file of a pass (1 plate, 0 in-plane, other: sum blocks only) into kolp.
    // 1 when the file is missing or damaged (kolp unchanged), else 0.
    int read_FEM_kolp(MEBA95_KOLP &kolp, CALCULATION_MODES calc_mode_local);
    int read_FEM_kolp(MEBA95_KOLP &kolp);
    // Reads the net of an earlier analysis: 1 no supports, 0 no analysis input or net read,
    // 3 input present but no net file.
    int load_FEM_AppResultBuffer();

    // Writes the project data file data_file_name, then the annex-choice file
    // (annexChoiceFileName) of the annex in force: 0 after a complete write of both (then bit
    // 0x02 is set in calc_state and data_saved is emitted), 1 when a file could not be written
    // (a data file that could not be written leaves the previous one unchanged); one message box
    // names the file. Over a file that the
    // last read refused it writes only when the user says yes to the question; otherwise it
    // returns 2 (a failed write returns 1) and the file stays as it is. After the yes and a complete write, the result
    // files and pictures kept beside the refused file go (unless check results are held).
    // resultsWritten (when given) writes the result files that go with the saved input into
    // their working files before the save puts them in place (after the data file's commit
    // without a working folder).
    int write_data(const std::function<void()> &resultsWritten = {});
    // The result files as a save leaves them (see write_data).
    void tidyResultFiles(bool replacedRefused);
    // The text write_data would write now into the data file and the annex-choice file, one
    // after the other (empty when it cannot be formed), with no file written.
    QByteArray inputText();
    // The same with every real number of the data file's lines in all its digits: what a
    // dialog's OK changed is the difference of this text before and after (a change the file's
    // precision rounds away, 0.0004 to 0.0002 written "0.000", is still one).
    QByteArray comparedInput();
    // Reads the project data file: its version after a complete read, 0 after a read error
    // (message box with the line; a version that is no whole number from 0 up counts as one) or
    // for a file of a newer version, the process-wide file version when there is no file. A
    // refused file is copied beside itself (refusedCopy) and nothing of the component is
    // removed; the result files of a version below 22 are removed only after a complete read.
    // Nothing of a refused file stays in the object: the records it gave are freed, and the
    // fields it filled and the action and check groups are as before the read (for the start of
    // the program: a new component).
    // The refusal box names why, as the readers' lines say; what a complete read skipped is
    // left in skippedRows. A file is complete only where its last group ends at its end.
    int read_data();

private:
    // The end of a calculation run without results: calc_state back to 1 (unless onlyLoad),
    // calc_ready(0), result 0.
    int endWithoutResults(bool onlyLoad);

signals:
    void data_saved();
    void calc_ready(int err);
};

extern MEBA95_DATA meba95_data;

// Format version of the last project data file read (0 before any).
extern int dataFileVersion;

struct KOLP_FUGE;
// The joint result file "%s95_fug%02d_%03d.erg" of the joint at index in the joint list: its
// name, and writing (through a temporary file) and reading the five result blocks; without a
// component (component_base empty) nothing is written or read. 1 on success; a missing file
// leaves the blocks as they were. A damaged file (cut short, a number that is not finite or
// beyond readValueLimit, a governing point or station outside the joint) is named in a reader's
// line (readRefuse) and its results count as missing: the blocks stay and the joint's results
// are reset (KOLP_FUGE::resetResults). The joint-check input's layup reference is written as
// zeros and read as the wall's current layup.
QString jointResultFileName(int index);
int writeJointResultFile(int index, const KOLP_FUGE *joint);
int readJointResultFile(int index, KOLP_FUGE *joint);

// Per-component file names, formed from the component identifier and the variant index. They
// carry no folder unless the identifier does.
extern QString component_base;
extern int component_index;
extern QString data_file_name;      // "%s_%02d.inp"
extern QString pvl_file_name;       // "%s95_%02d.pvl"
extern QString kvt_pvl_file_name;   // "%s_KVT.pvl"
extern QString ini_file_name;       // "%s95_%02d.ini"
extern QString bin_file_name;       // "%s_%02d.bin"
extern QString trs_file_name;       // "%s_%02d.trs"
extern QString fem_base_name;       // "%s95_%02d_fem"
extern QString appbuf_file_name;    // "%sappbuf_%02d.buf"
extern QString tmp_pvl_file_name;   // "%s_tmp.pvl"

// Sets component_base and component_index and forms every file name from them.
void setComponentFileNames(const QString &base, int index);
// The component's annex-choice file beside the project data file ("%s_%02d.nad" beside
// "%s_%02d.inp"; empty without a data file name): the "ACTIV_NADNAME" block naming the national
// annex the saved input and the results kept with it belong to, then the line "0". Written with
// the project data file, applied when it is read.
QString annexChoiceFileName();

// The annex the component's annex-choice file named when it was applied.
struct KeptAnnex {
    QString file;           // the annex-choice file
    std::string requested;  // the annex it names ("Deutschland" without the file)
    int line = 0;           // the line of the name, 0 without one
    bool found = true;      // false: the annex has vanished, "Deutschland" is in force instead
    bool fileThere = false; // the annex-choice file could be opened
    bool named = false;     // ... and named an annex
};
// Puts the annex that the component's annex-choice file names in force, unless it already is:
// without the file "Deutschland"; a vanished annex gives "Deutschland" with the warning sheet.
// MEBA95_DATA::read_data calls it before the first record.
KeptAnnex applyKeptAnnex();
// The values of the annex in force as its file holds them: part of the compared input, so that
// an edit of the annex's values counts as a change of the component.
QByteArray annexValuesText();
