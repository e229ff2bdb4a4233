// The frame of the detail kinds of a design-check run: the run state that the check library
// reads (input names, run mode, options and flags, the word of points with extended output,
// the callback slots the run fills), opening and closing a library run, the dispatch of a kind
// to its mode entry, the ten output operations of a kind and their installation, the kind-run
// skeleton every kind follows, the per-kind file names and the small helpers every kind calls.
//
// Detail kinds: 1 area points of the panel, 2 points on beams, 3 line supports, 4 point
// supports, 5 (known, never finished by the run), 6 joint spring lines node by node, 7 joints at
// their result points. Run modes: 0 plate, 1 in-plane, 2 folded plate.
//
// All state is process-wide and lives on the GUI thread.
#pragma once

#include "orvoextr/extrem/nwlfres.h"
#include "orvoextr/extrem/nwengine.h"
#include "orvoextr/extrem/nwrun.h"

#include <cstdio>
#include <string>

struct APP_Result_Buffer;
struct APP_DetailPoint;
struct LastfallGruppe;
struct Nachweis;
struct NachweisGruppe_Result;

// ---- Run state read by the check library -------------------------------------------------------

// Names of the actions input file and of the detail-point input file ("XXAL.EIN", "XXPV.EIN";
// both "NWIN.TMP" while a design-check run lasts). Component file suffixes.
extern const char *checkActionsInputName;
extern const char *checkPointsInputName;
// Run mode (0 plate, 1 in-plane, 2 folded plate), run options and run flags of the open run.
extern int checkRunMode;
extern int checkRunOptions;
extern int checkRunFlags;
// Set when a detail point asks for extended output; copied into a kind's state per block walk.
extern int checkExtendedOutputPoints;

// ---- Callback slots filled by the design-check run ----------------------------------------------

// The output operations of a detail kind, called while the library writes a point's output.
// Their forms are those of the engine's point callbacks (nwrun.h) that installKindOps sets from
// them: slot 0 the heading filter, slots 1 and 2 the point's section, slots 4 to 6 the three
// check-start calls, slot 7 the check end in the spool, slot 3 the check end in the point's
// section (the extreme block: per point and component the whole row at that component's minimum
// and maximum, with its source table), slot 8 the point summary, slot 9 the text of an
// extremization heading; last whether a check applies at a point (null: every check).
struct DetailKindOps {
    int (*pointOutputMask)(int point);
    void (*writePointHeader)(int point);
    void (*writePointLoadCases)(int point);
    Check_End2_Callback writePointResult;
    Check_Start_Callback beginCheckOutput;
    Check_Start_Callback beginExtremizationOutput;
    Check_Start_Callback writeExtremizationReport;
    Check_End_Callback writeExtremeValues;
    void (*writePointSummary)(int point, int status, const double *row, const void *sources);
    const char *(*componentName)(int component, int side, Extremierung *extremization);
    int (*checkApplies)(int point, const NachweisData *data);
};

// The pair the library calls around the computation of all checks of one block of points.
struct KindSummaryHooks {
    int (*begin)(NachweisGruppe_Result *result);
    int (*end)(NachweisGruppe_Result *result);
};

typedef void (*ResultHookFiller)(Nachweis_Hook_Table *out, int kind);
typedef KindSummaryHooks (*SummaryHookSupplier)(int kind);
typedef int (*MaterialClassHook)(int kind, int id);
typedef void (*KindOpsFiller)(DetailKindOps *out, int kind);
// The three check-type descriptor callbacks: make a kind's descriptor set, select the descriptor
// of (kind, check type, variant A), and tell a kind's set the points of the current block (for
// kind 7 rows points at the int length of the rows the engine combines; null otherwise).
typedef void (*DescriptorMaker)(int kind);
typedef NachweisTypDescriptor *(*DescriptorSelector)(int kind, int checkType, int variantA);
typedef void (*DescriptorBlockSetter)(int kind, int count, const void *rows);

extern ResultHookFiller checkResultHookFiller;
extern SummaryHookSupplier checkSummaryHookSupplier;
extern MaterialClassHook checkMaterialClassHook;
extern KindOpsFiller checkKindOpsFiller;
extern DescriptorMaker checkDescriptorMaker;
extern DescriptorSelector checkDescriptorSelector;
extern DescriptorBlockSetter checkDescriptorBlock;
// The name of the user's detail point at a check point of kind 1 (area) or 2 (beam), in the
// 8-bit code page, empty when none stands there; installed with the project's data (null: the
// labels carry no names).
typedef std::string (*DetailPointNamer)(int kind, int point);
extern DetailPointNamer checkDetailPointName;
// Writes "Detailpunkt <Name>: " into text when a detail point of that name stands at the point;
// the count of bytes written (0 without a name).
int writeDetailPointLead(char *text, int size, int kind, int point);
// The operations of the running kind, as installKindOps set them.
extern DetailKindOps checkKindOps;
// The result-hook table of the running kind, as setupKindRun and the kind run fill it.
extern Nachweis_Hook_Table checkKindResultHooks;
// The summary pair of the running kind.
extern KindSummaryHooks checkKindSummary;

// The static operations tables: one entry per kind 1..7 (index 0 unused). The kind modules fill
// their column; kind 5 stays empty.
extern DetailKindOps kindOpsTable[8];

// ---- Per-kind file names ------------------------------------------------------------------------

// "%s%d.xtr" of prefix (null counts as empty) and kind in one static buffer that every call
// overwrites.
const char *xtrFileName(const char *prefix, int kind);

// ---- Opening, closing, dispatch -----------------------------------------------------------------

// Stores mode, options and flags, closes the message table of a previous run and reads the
// actions from the actions input file into the global action group. 1 when read; a failed read
// writes "Fehler beim Lesen der Einwirkungen !!!" with severity 3 (a recoverable abort inside a
// check run) and gives 0 outside one.
int openCheckRun(int mode, int options, int flags);
// Copies the library's message table into the report.
void closeCheckRun();

// A kind's selection for the dispatch: kind, its load-case buffer and a second buffer (null).
struct DetailKindSelection {
    int kind;
    APP_Result_Buffer *buffer;
    APP_Result_Buffer *second;
};
// Installs loadCaseKindHook while it runs the entry of (run mode, kind) (kind 2 in mode 1: the
// second in-plane entry under run flag 0x10000, else the first); a kind outside 1..7 calls
// nothing. Without a selection the current kind buffers are cleared. The previous load-case
// kind hook is restored on every path.
void dispatchDetailKinds(const DetailKindSelection *selection);
// The current kind buffers (null outside a dispatch).
APP_Result_Buffer *currentKindBuffer();
APP_Result_Buffer *currentKindSecondBuffer();

// The mode entries of a kind: plate, in-plane, second in-plane (kind 2), folded plate.
struct DetailKindEntries {
    void (*plate)();
    void (*inPlane)();
    void (*inPlane2)();
    void (*folded)();
};
// The entries of kind 1..7 (an empty record for other kinds); a test may replace them.
DetailKindEntries *detailKindEntries(int kind);

// The load-case kind during a dispatch: a folder of header type 1000 by loadCaseClass, type 30
// gives 30, every other folder (and none) 1.
int loadCaseKindHook(const LastfallGruppe *folder, const Nachweis *check);

// ---- Operations ---------------------------------------------------------------------------------

// The kind's column of the static tables (all slots empty outside 1..7).
void fillKindOps(DetailKindOps *out, int kind);
// Fills the operations through the installed kind-operations filler (fillKindOps without one),
// makes them the running kind's operations and sets the library's point callbacks from them
// (slots 1 and 2 both run in the point's section, slot 1 first).
void installKindOps(int kind);
// Resets the library's run state for a kind and sets its callback slots: the labelled-output
// test (answers run flag 0x100), the summary pair from the installed supplier.
void setupKindRun(int kind);
// The installed material-class hook's answer; without one kinds 1 and 2 take the first setting
// of the point's detail record, kinds 3 to 7 give 999, others 0.
int materialClassOf(int kind, int id);
// The fatal exit of a kind run: inside a check run the recoverable abort (CheckRunAbort), never
// the end of the process.
[[noreturn]] void fatalCheckExit(int status);

// ---- Result sources of a kind run ----------------------------------------------------------------

// Opens a source over the current kind's load-case buffer (the name is not used: under the run
// flags both sources are the buffer). 1 / 0.
int openResultSource(const char *name, Lastfall_Result_Set *source);
// Positions the source on points [first, first + count). 1 / 0.
int readResultBlock(int components, int first, int count, Lastfall_Result_Set *source);
void closeResultSource(Lastfall_Result_Set *source);
// The two sources of the running kind (closed on an abort).
Lastfall_Result_Set &kindResultSource(int which);
// Reads a kind's point file into the library's point set. 1 / 0.
int readKindPointSet(FILE *file);
// For 1-based row index of the second source whose row number has the low part number: the
// high part; 0 without source, out of range or a different low part.
int pointSubNumber(int number, int index);

// The resets around every mode entry's kind run (the second acts on its first call only).
void beginPointRoutine();
void initPointRoutineOnce();

// ---- Kind-run skeleton ---------------------------------------------------------------------------

// What a kind run brings to the skeleton.
struct KindRunSetup {
    int kind = 0;
    const char *pointsSection = nullptr;  // "1DETAILPOINTS" ...
    int components1 = 12;                  // components of result source 1 / source 2
    int components2 = 12;
    int groupIndexColumns = 0;             // group-index argument
    const APP_DetailPoint *defaultPoint = nullptr;
    // Kind steps (each optional): record callbacks, descriptors and hook table from the
    // buffer's view, reading the checks (1 / 0), telling the descriptors the block (count 0
    // clears it).
    void (*installRecordCallbacks)() = nullptr;
    void (*prepareDescriptors)() = nullptr;
    int (*readChecks)(FILE *actions) = nullptr;
    void (*setDescriptorBlock)(int start, int count) = nullptr;
    // Points per block (0: all points form one block). The kind's steps then take block points
    // (block-relative indexes, Get_Point_Block_Start() gives the first one's place).
    int blockPoints = 0;
};
// The area points (one per node of the net) run in blocks of at most this many (0: all points in
// one block); the engine's tables hold one block, so the run's memory stays bounded however fine
// the net.
inline constexpr int kDefaultKindBlockPoints = 1000;
extern int kindBlockPoints;
// Runs the skeleton: set-up, point file, checks, detail points, point-group index, both
// sources, the points block by block (setup.blockPoints), closing. Read errors go to the library's messages and end
// in fatalCheckExit (a recoverable abort inside a run), and so does a check that fails. 1 after a
// complete run, 0 after a failed check outside a run.
int runKindSkeleton(const KindRunSetup &setup);

// Test support: the frame's run state back to its start values.
void resetKindFrame();

// The remark under the heading of every table of the combination extremes: what the underline
// of a row marks.
inline constexpr const char *kExtremeRowLegend = "Unterstrichen: der Wert, dessen min/max die Zeile angibt";
