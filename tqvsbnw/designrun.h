// The design-check run: after the analysis it hands the load model to the check library through
// the check input file "NWIN.TMP", builds for every detail kind (1, 2, 3, 4, 6, 7) its point file
// and its load-case result buffer from the analysis results, dispatches the kind, closes the
// library run, restores everything it changed and indexes the results.
//
// A damaged input or result file, a check that fails, memory that cannot be had (also a
// container's std::bad_alloc, a result buffer that cannot be made), or a made check left without
// the results of an element it rates (DesignRunEnvironment::missingResults) ends the run (never
// the program): every value the run changed is put back, the scratch files and the report
// channels are dropped, no partial results stay, and the abort's text is shown in a box titled
// "Fehler".
//
// The results of the analysis reach the run through the kinds' result sources, which the data
// layer installs (setDesignRunEnvironment).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct APP_Point_Rows;
struct APP_Result_Buffer;
struct DetailKindOps;
struct EinwirkungsGruppe;
struct Lastfall;
struct NachweisGruppe;

// ---- Context and kind slots ------------------------------------------------------------------

struct DetailKindSlot;
typedef void (*DetailKindFinisher)(DetailKindSlot *slot);

struct DetailKindSlot {
    APP_Result_Buffer *buffer;  // the kind's load-case buffer while the finisher runs
    APP_Result_Buffer *second;  // never filled by the run
    DetailKindFinisher finisher;
    int kind;
};

struct DesignRunContext {
    DetailKindSlot *kindSlots;  // the kinds in the order the run finishes them
    int slotCount;          // 6
    Lastfall **loadCases;   // owned; the records are not
    int loadCaseCount;
};
extern DesignRunContext designRunContext;

// ---- Result sources of the kinds -------------------------------------------------------------

// What the analysis results give one kind: its point descriptor (points with their key and
// coordinates, the binding of the detail points), its value reader (the row of components of
// load-case row i at point j, owned by the reader) and the length of that row (none: 18 for
// kind 1, 12 for the others).
struct KindResultSource {
    void (*describe)(APP_Point_Rows *out) = nullptr;
    const double *(*values)(int loadCase, int point) = nullptr;
    int (*components)() = nullptr;
};
// One thing a run leaves unchecked, named once in the run's message table, in the check list
// and in the print list's summary: an element that no check covers or whose check cannot be made
// (a beam, a joint, the panel), a check that is not made, or a part of a made check that is not.
struct UncheckedNote {
    enum Kind { Beam, Joint, Panel, Check, Part };
    Kind kind;
    std::string subject;  // the element or check named; several notes of one subject count once
    std::string text;     // the 8-bit German line
};
// The checks of the group switched off ("aktiviert" cleared), one note each with that reason.
// The run's check input holds no such check: the run takes these notes from the project's
// checks before it writes its input.
std::vector<UncheckedNote> switchedOffCheckNotes(const NachweisGruppe *checks);
// The status of a run that leaves things unchecked, counted by what they are: "1 Stab nicht
// nachgewiesen", "2 Fugen nicht nachgewiesen", "Bauteil nicht nachgewiesen", "1 Nachweis nicht
// geführt", "1 Nachweisteil nicht geführt", joined by ", " (UTF-8); empty for none.
std::string uncheckedCountText(const std::vector<UncheckedNote> &notes);
// The same for the last run; "kein Nachweis geführt" alone when it made no check at all.
std::string designRunUncheckedText();

struct DesignRunEnvironment {
    int (*calcMode)() = nullptr;        // 0 Scheibe, 1 Platte, 2 Faltwerk
    KindResultSource sources[8];         // by kind
    // The material class of kind-2 point id (1 timber, 2 steel or aluminium, 0 no beam).
    int (*memberMaterialClass)(int point) = nullptr;
    // The beam of kind-2 point id as the user knows it: its number and the position of the point
    // along the whole beam from its start point (m), and where the user entered the point (m; -1
    // for a point the user did not enter); 0 when the point lies on no beam (none: the points are
    // named by their analysis line).
    int (*memberPointPlace)(int point, int *beamNumber, double *s, double *entered) = nullptr;
    // The section and fire values of a run and its descriptor callbacks, prepared before the
    // library run opens (none: nothing prepared).
    void (*prepareCheckSections)() = nullptr;
    // The run's kind-operations filler (none: the static tables of the kinds).
    void (*kindOpsFiller)(DetailKindOps *out, int kind) = nullptr;
    // Writes the kinds' detail-point sections behind the checks of the check input file; 1 when
    // written (none: no section, every point takes its kind's default record).
    int (*writeDetailPoints)(FILE *file) = nullptr;
    // The elements and checks the run's checks leave unchecked (none: nothing is left out).
    std::vector<UncheckedNote> (*uncheckedNotes)(const NachweisGruppe *checks) = nullptr;
    // Whether the run makes any check of the group (none: every run makes one).
    bool (*anyCheckMade)(const NachweisGruppe *checks) = nullptr;
    // Why a run that ended without an error still lacks results of a check it made (the kind of
    // an element the check rates gave none): the run then ends as failed with this text; empty
    // when nothing is missing (none: nothing is looked for).
    std::string (*missingResults)(const NachweisGruppe *checks) = nullptr;
    // Notices on elements the run checked, shown in the run's message table after what it left
    // unchecked (none: no notice).
    std::vector<std::string> (*runNotices)(const NachweisGruppe *checks) = nullptr;
    // Notes of the run that ask for no answer (how it rated a region), written into the message
    // table after the notices without showing it (none: no note).
    std::vector<std::string> (*runNotes)(const NachweisGruppe *checks) = nullptr;
};
void setDesignRunEnvironment(const DesignRunEnvironment &environment);
const DesignRunEnvironment &designRunEnvironment();
// The calculation mode of the run: 0 Scheibe, 1 Platte, 2 Faltwerk (-1 unknown).
int designRunCalculationMode();
// 1 when the active timber annex merges the short-term and instantaneous load-duration classes
// into class 5 (the merge flag of the load-duration class queries), else 0.
int mergedLoadDurationClasses();

// ---- The run ----------------------------------------------------------------------------------

// The entry of the main window. Does nothing without action group or check group.
void startDesignRun();
// True after a run that ended in an abort, until the next run starts.
bool designRunAborted();
// The abort's text (8-bit, its lines joined by line ends) after such a run; empty otherwise.
const std::string &designRunAbortText();
// The elements and checks the last run left unchecked ("nicht nachgewiesen", "nicht geführt"):
// each is named once in the run's message table at its end and in a block at the end of the
// check list; the texts, and the notes with what each names.
const std::vector<std::string> &designRunUncheckedNotes();
const std::vector<UncheckedNote> &designRunUnchecked();
// Input file, kind defaults, the kinds, closing, restoring; the result of the final walk over the
// result buffers.
int runDesignChecks(int options);
// Run mode from calc_mode, input names and the four callbacks of the run, opening of the
// library run. 1 once the run is open.
int installCheckCallbacks(int options);
// The run mode that installCheckCallbacks derived last (1 at start).
int designRunMode();

// ---- Load cases -------------------------------------------------------------------------------

// The group's load cases in ForEach_Lastfall order into the context (an empty array for none).
// 1 when the array holds exactly the group's load cases, else 0 (also for a null context).
int collectLoadCases(EinwirkungsGruppe *group, DesignRunContext *ctx);
struct LoadCaseCursor {
    Lastfall **array;
    int capacity;
    int count;
};
int appendLoadCase(Lastfall *lc, int *position, void *cursor);
Lastfall *loadCaseByIndex(int index);
// Index of the record in the array; -1 for null, an empty array or a record not in it.
int loadCaseIndex(const Lastfall *lc);
Lastfall *loadCaseAt(int index);
int loadCaseNumberAt(int index);
// 1 when the stream's error indicator is clear.
int streamHasNoError(FILE *file);

// ---- Kinds ------------------------------------------------------------------------------------

// The finisher of the run: the kind's point file from its source, the kind's buffer and dispatch,
// then removal of its check-parameter and point files. A point file that cannot be written ends
// the run (a fatal message: inside a run its abort).
void finishKind(DetailKindSlot *slot);
// Builds the kind's load-case buffer from the descriptor and the value reader, dispatches the
// kind and leaves the buffer in the list. The result of removing the point file.
int finishDetailKind(DetailKindSlot *slot, const APP_Point_Rows *descriptor);

// ---- Test seams -------------------------------------------------------------------------------

// Called right after the check input file was written (null: none).
void setDesignRunInputHook(void (*hook)());
// The slots back to the run's finishers, the context emptied.
void resetDesignRun();
