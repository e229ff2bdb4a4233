// The design-check run; see designrun.h.
#include "tqvsbnw/designrun.h"

#include "tqvsbnw/kindentries.h"
#include "tqvsbnw/kindframe.h"
#include "tqvsbnw/resulthooks.h"
#include "tqvsbnw/resultindex.h"
#include "tqvsbnw/runguard.h"

#include "kvtlib/kvtfile.h"
#include "nad/nadset.h"
#include "orvoextr/extrem/appresult.h"
#include "orvoextr/extrem/appresultfile.h"
#include "orvoextr/extrem/appstore.h"
#include "orvoextr/einwirkung/chkinput.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/extrem/nwchannel.h"
#include "orvoextr/extrem/nwdetail.h"
#include "orvoextr/extrem/nwfiles.h"
#include "orvoextr/einwirkung/nwmessage.h"
#include "orvoextr/extrem/nwpktsys.h"
#include "orvoextr/extrem/nwreport.h"
#include "orvoextr/extrem/nwsection.h"
#include "platform/orvowin/message.h"

#include <cstdlib>
#include <new>
#include <set>

namespace {

const char *const inputFile = "NWIN.TMP";
const char *const listFile = "NWLB.PVL";

DetailKindSlot slotTable[6] = {
    {nullptr, nullptr, finishKind, 1}, {nullptr, nullptr, finishKind, 2},
    {nullptr, nullptr, finishKind, 3}, {nullptr, nullptr, finishKind, 4},
    {nullptr, nullptr, finishKind, 6}, {nullptr, nullptr, finishKind, 7},
};

DesignRunEnvironment environment;
int runMode = 1;
bool aborted = false;
std::string abortText;
const char *const outOfMemoryText =
    "Fehler beim Berechnen der Nachweisergebnisse: Speicher nicht ausreichend.\n"
    "Die Nachweise wurden nicht gef\201hrt; es liegen keine Nachweisergebnisse vor.";
std::vector<std::string> uncheckedNotes;
std::vector<UncheckedNote> unchecked;
// The last run made no check at all.
bool madeNone = false;
void (*inputHook)() = nullptr;

// Saved by installCheckCallbacks, put back by runDesignChecks.
const char *savedActionsName = nullptr;
const char *savedPointsName = nullptr;
ResultHookFiller savedFiller = nullptr;
SummaryHookSupplier savedSummary = nullptr;
MaterialClassHook savedMaterial = nullptr;
KindOpsFiller savedKindOps = nullptr;

Lastfall *listGet(const LastfallListe *, int index)
{
    return loadCaseByIndex(index);
}

int listFilter(const LastfallListe *, const Lastfall *lc)
{
    return loadCaseIndex(lc);
}

// The final step of the check input file: the detail-point sections, then the error test.
int closeCheckInput(FILE *file)
{
    if (environment.writeDetailPoints && !environment.writeDetailPoints(file))
        return 0;
    return streamHasNoError(file);
}

// The load-case layers of a kind's buffer: one per load case of the run.
struct KindLayers {
    const double *(*values)(int, int);
};

int layerId(int layer, void *)
{
    return loadCaseNumberAt(layer);
}

void *layerOwner(int layer, void *)
{
    return loadCaseAt(layer);
}

const double *layerBlock(int layer, int point, void *user)
{
    return static_cast<KindLayers *>(user)->values(layer, point);
}

// The block "Nicht nachgewiesen" at the end of the check list: one line per element the run
// left unchecked; nothing when there is none.
void appendUncheckedBlock()
{
    if (uncheckedNotes.empty())
        return;
    const char *path = KVTComponentFile(listFile);
    FILE *list = std::fopen(path ? path : listFile, "ab");
    if (!list)
        return;
    std::fputs("\n#SHOWTABLE\n1 0 0\n Nicht nachgewiesen\n0 0 -1 -1\n", list);
    for (const std::string &note : uncheckedNotes)
        std::fprintf(list, "   %s\n", note.c_str());
    std::fputs("#END_OF_TEXT\n", list);
    std::fclose(list);
}

// The failure of a kind whose load-case results cannot be read from the analysis.
std::string kindWithoutResultsText(int kind)
{
    const char *what = kind == 1 ? "des Bauteils" : kind == 2 ? "der St\204be" : kind == 3 ? "der Linienlager"
                     : kind == 4 ? "der Punktlager" : kind == 6 ? "der Fugenfedern" : "der Fugen";
    return std::string("Fehler beim Berechnen der Nachweisergebnisse: die Lastfallergebnisse ") + what +
           " fehlen in den Ergebnissen der Berechnung.\n"
           "Die Nachweise wurden nicht gef\201hrt; es liegen keine Nachweisergebnisse vor.";
}

void removeKindFiles(int kind)
{
    KVTRemoveComponentFile(xtrFileName("nwp", kind));
    KVTRemoveComponentFile(xtrFileName("sys", kind));
}

// What an abort leaves to clean up once the guards have put the run's values back.
void recoverFromAbort(const CheckRunAbort &abort)
{
    Restore_Nachweis_Input(inputFile);
    Close_NWND_Spool();
    Close_EXND_Spool();
    Drop_NWDP_File();
    Drop_NWEP_File();
    KVTRemoveComponentFile("NWND.TMP");
    KVTRemoveComponentFile("EXND.TMP");
    closeResultSource(&kindResultSource(0));
    closeResultSource(&kindResultSource(1));
    dispatchDetailKinds(nullptr);
    Free_Point_System();
    Free_DetailPoints();
    for (int i = 0; i < designRunContext.slotCount; ++i) {
        designRunContext.kindSlots[i].buffer = designRunContext.kindSlots[i].second = nullptr;
        removeKindFiles(designRunContext.kindSlots[i].kind);
    }
    KVTRemoveComponentFile(listFile);
    Include_NWER_Table();
    // No partial results may look complete.
    Free_APP_Result_Buffers();
    rebuildResultItems();
    aborted = true;
    abortText = abort.text();
    Init_Message();
    Set_Message_Title("Fehler");
    Fill_Message(abort.text().c_str());
    Draw_Message();
}

}  // namespace

DesignRunContext designRunContext = {slotTable, 6, nullptr, 0};

void setDesignRunEnvironment(const DesignRunEnvironment &e)
{
    environment = e;
}

const DesignRunEnvironment &designRunEnvironment()
{
    return environment;
}

bool designRunAborted()
{
    return aborted;
}

const std::string &designRunAbortText()
{
    return abortText;
}

const std::vector<std::string> &designRunUncheckedNotes()
{
    return uncheckedNotes;
}

const std::vector<UncheckedNote> &designRunUnchecked()
{
    return unchecked;
}

std::string uncheckedCountText(const std::vector<UncheckedNote> &notes)
{
    std::set<std::string> subjects[5];
    for (const UncheckedNote &n : notes)
        subjects[n.kind].insert(n.subject);
    std::string text;
    auto add = [&text](const std::string &part) {
        text += (text.empty() ? "" : ", ") + part;
    };
    const size_t beams = subjects[UncheckedNote::Beam].size();
    const size_t joints = subjects[UncheckedNote::Joint].size();
    const size_t checks = subjects[UncheckedNote::Check].size();
    if (!subjects[UncheckedNote::Panel].empty())
        add("Bauteil nicht nachgewiesen");
    if (beams)
        add(std::to_string(beams) + (beams == 1 ? " Stab" : " St\u00e4be") + " nicht nachgewiesen");
    if (joints)
        add(std::to_string(joints) + (joints == 1 ? " Fuge" : " Fugen") + " nicht nachgewiesen");
    if (checks)
        add(std::to_string(checks) + (checks == 1 ? " Nachweis" : " Nachweise") +
            " nicht gef\u00fchrt");
    const size_t parts = subjects[UncheckedNote::Part].size();
    if (parts)
        add(std::to_string(parts) + (parts == 1 ? " Nachweisteil" : " Nachweisteile") +
            " nicht gef\u00fchrt");
    return text;
}

std::string designRunUncheckedText()
{
    return madeNone ? std::string("kein Nachweis gef\u00fchrt") : uncheckedCountText(unchecked);
}

int designRunMode()
{
    return runMode;
}

void startDesignRun()
{
    if (!Global_EinwirkungsGruppe || !Global_NachweisGruppe)
        return;
    aborted = false;
    abortText.clear();
    uncheckedNotes.clear();
    unchecked.clear();
    madeNone = false;
    Free_APP_Result_Buffers();
    // Every kind run appends to the named list in the component folder; the previous run's list
    // goes.
    const char *listPath = KVTComponentFile(listFile);
    Set_Print_List_Name(listPath ? listPath : listFile);
    KVTRemoveComponentFile(listFile);
    try {
        CheckRunScope scope;
        collectLoadCases(Global_EinwirkungsGruppe, &designRunContext);
        runDesignChecks(0);
        // A check made without the results of an element it rates (a kind that checked nothing)
        // is no success: the summary would read the results of the others as the whole.
        const std::string missing =
            environment.missingResults ? environment.missingResults(Global_NachweisGruppe) : std::string();
        if (!missing.empty())
            throw CheckRunAbort(0, missing);
    } catch (const CheckRunAbort &abort) {
        recoverFromAbort(abort);
        return;
    } catch (const std::bad_alloc &) {
        // Memory a table of the run could not get (the C++ containers throw): the same end as
        // the run's own abort.
        Print_NW_Message(0, 3, "%s", outOfMemoryText);
        recoverFromAbort(CheckRunAbort(0, outOfMemoryText));
        return;
    }
    appendUncheckedBlock();
    rebuildResultItems();
}

std::vector<UncheckedNote> switchedOffCheckNotes(const NachweisGruppe *checks)
{
    std::vector<UncheckedNote> notes;
    const int n = checks ? Count_NachweisGruppe_Nachweise(checks) : 0;
    for (int i = 0; i < n; ++i) {
        const Nachweis *check = Get_NachweisGruppe_Nachweis(checks, i);
        if (!check || Is_Nachweis_Aktiv(check))
            continue;
        const std::string name = check->head.name ? check->head.name : "";
        notes.push_back({UncheckedNote::Check, name,
                         name + ": nicht gef\201hrt: deaktiviert (Nachweisverwaltung > \"aktiviert\")"});
    }
    return notes;
}

int runDesignChecks(int options)
{
    DesignRunContext &ctx = designRunContext;
    // Every value the run changes is saved here and comes back on every path out.
    SavedValue<const char *> actionsName(checkActionsInputName);
    SavedValue<const char *> pointsName(checkPointsInputName);
    SavedValue<ResultHookFiller> filler(checkResultHookFiller);
    SavedValue<SummaryHookSupplier> summary(checkSummaryHookSupplier);
    SavedValue<MaterialClassHook> material(checkMaterialClassHook);
    SavedValue<KindOpsFiller> kindOps(checkKindOpsFiller);
    SavedValue<DescriptorMaker> maker(checkDescriptorMaker);
    SavedValue<DescriptorSelector> selector(checkDescriptorSelector);
    SavedValue<DescriptorBlockSetter> block(checkDescriptorBlock);
    SavedValue<int> extended(checkExtendedOutputPoints);
    RestoreOnExit<int> outputControl(Get_NWDP_Flags(), [](int flags) { Set_NWDP_Flags(flags); });

    // The project's checks switched off: the input below leaves them out.
    const std::vector<UncheckedNote> switchedOff = switchedOffCheckNotes(Global_NachweisGruppe);
    // 1. The check input file; the project's groups are parked until the guard goes.
    LastfallListe list{ctx.loadCaseCount, listGet, listFilter, nullptr};
    NachweisInputOptionen writerOptions{NWIN_EXPAND | NWIN_SLS, nullptr};
    const int written = Write_Nachweis_Input_File(inputFile, &list, closeCheckInput, &writerOptions);
    Nachweis_Input_Guard input(inputFile);
    if (written) {
        if (inputHook)
            inputHook();
        // 2. Output control: the kinds append to the list and write their point summaries.
        checkExtendedOutputPoints = 1;
        Set_NWDP_Flags(outputControl.saved() & ~(CHANNEL_NO_CLOSE | CHANNEL_NO_SUMMARY));
        // 3., 4. The default records of kinds 1 and 2 ask for the extended check table and
        // the source line of the utilisation.
        APP_DetailPoint d;
        getAreaDefaultPoint(&d);
        if (d.values[8] == 0) {
            d.values[8] = d.values[17] = 1;
            setAreaDefaultPoint(&d);
        }
        getMemberDefaultPoint(&d);
        if (d.values[8] == 0) {
            d.values[8] = d.values[17] = 1;
            setMemberDefaultPoint(&d);
        }
        // 5.-8. The library run with the kinds.
        if (installCheckCallbacks(options)) {
            for (int i = 0; i < ctx.slotCount; ++i)
                if (ctx.kindSlots && ctx.kindSlots[i].finisher)
                    ctx.kindSlots[i].finisher(&ctx.kindSlots[i]);
            // What the checks left out is named once, in the message table shown at the end.
            unchecked = environment.uncheckedNotes
                            ? environment.uncheckedNotes(Global_NachweisGruppe)
                            : std::vector<UncheckedNote>();
            for (const UncheckedNote &note : switchedOff) {
                bool named = false;
                for (const UncheckedNote &other : unchecked)
                    named = named || other.text == note.text;
                if (!named)
                    unchecked.push_back(note);
            }
            madeNone = environment.anyCheckMade && !environment.anyCheckMade(Global_NachweisGruppe);
            uncheckedNotes.clear();
            for (const UncheckedNote &note : unchecked)
                uncheckedNotes.push_back(note.text);
            for (const std::string &note : uncheckedNotes)
                Print_NWER_Message("%s", note.c_str());
            if (environment.runNotices)
                for (const std::string &notice : environment.runNotices(Global_NachweisGruppe))
                    Print_NWER_Message("%s", notice.c_str());
            if (environment.runNotes)
                for (const std::string &note : environment.runNotes(Global_NachweisGruppe))
                    Print_NWER_Note("%s", note.c_str());
            closeCheckRun();
        }
        checkActionsInputName = savedActionsName;
        checkPointsInputName = savedPointsName;
        checkResultHookFiller = savedFiller;
        checkSummaryHookSupplier = savedSummary;
        checkMaterialClassHook = savedMaterial;
        checkKindOpsFiller = savedKindOps;
    }
    // 9. The project's groups back, the input file removed.
    Restore_Nachweis_Input(inputFile);
    // 10. The sources of the stored results.
    return Walk_APP_Result_Buffers(resolveResultSources, nullptr);
}

int designRunCalculationMode()
{
    return environment.calcMode ? environment.calcMode() : -1;
}

int mergedLoadDurationClasses()
{
    return activeEc5Nad && activeEc5Nad->windKmodMean ? 1 : 0;
}

int installCheckCallbacks(int options)
{
    const int mode = designRunCalculationMode();
    if (mode == 0)
        runMode = 1;
    else if (mode == 1)
        runMode = 0;
    else if (mode == 2)
        runMode = 2;
    // The section preparation also installs the descriptor callbacks (runDesignChecks puts the
    // previous ones back).
    if (environment.prepareCheckSections)
        environment.prepareCheckSections();
    savedActionsName = checkActionsInputName;
    savedPointsName = checkPointsInputName;
    checkActionsInputName = checkPointsInputName = inputFile;
    savedFiller = checkResultHookFiller;
    savedSummary = checkSummaryHookSupplier;
    savedMaterial = checkMaterialClassHook;
    savedKindOps = checkKindOpsFiller;
    checkResultHookFiller = fillResultHooks;
    checkSummaryHookSupplier = summaryHooks;
    checkMaterialClassHook = materialClassHook;
    checkKindOpsFiller = environment.kindOpsFiller ? environment.kindOpsFiller : fillKindOps;
    return openCheckRun(runMode, options, 0x10307);
}

// ---- Load cases ---------------------------------------------------------------------------------

int appendLoadCase(Lastfall *lc, int *, void *user)
{
    LoadCaseCursor *cursor = static_cast<LoadCaseCursor *>(user);
    if (cursor->count < cursor->capacity)
        cursor->array[cursor->count] = lc;
    ++cursor->count;
    return 1;
}

int collectLoadCases(EinwirkungsGruppe *group, DesignRunContext *ctx)
{
    if (!ctx)
        return 0;
    const int n = Count_Lastfaelle(group);
    if (n != ctx->loadCaseCount) {
        if (n <= 0) {
            // No load cases: nothing of the previous run may stay.
            std::free(ctx->loadCases);
            ctx->loadCases = nullptr;
            ctx->loadCaseCount = 0;
            return n == 0 ? 1 : 0;
        }
        void *grown = std::realloc(ctx->loadCases, sizeof(Lastfall *) * size_t(n));
        if (!grown)
            return 0;
        ctx->loadCases = static_cast<Lastfall **>(grown);
        ctx->loadCaseCount = n;
    }
    if (n <= 0)
        return 1;
    LoadCaseCursor cursor{ctx->loadCases, n, 0};
    const int walked = ForEach_Lastfall(group, appendLoadCase, &cursor);
    return walked > 0 && cursor.count == ctx->loadCaseCount ? 1 : 0;
}

Lastfall *loadCaseByIndex(int index)
{
    const DesignRunContext &c = designRunContext;
    return c.loadCases && index >= 0 && index < c.loadCaseCount ? c.loadCases[index] : nullptr;
}

int loadCaseIndex(const Lastfall *lc)
{
    const DesignRunContext &c = designRunContext;
    if (!lc || !c.loadCases)
        return -1;
    for (int i = 0; i < c.loadCaseCount; ++i)
        if (c.loadCases[i] == lc)
            return i;
    return -1;
}

Lastfall *loadCaseAt(int index)
{
    return loadCaseByIndex(index);
}

int loadCaseNumberAt(int index)
{
    const Lastfall *lc = loadCaseByIndex(index);
    return lc ? lc->head.number : 0;
}

int streamHasNoError(FILE *file)
{
    return file && !std::ferror(file) ? 1 : 0;
}

// ---- Kinds --------------------------------------------------------------------------------------

void finishKind(DetailKindSlot *slot)
{
    if (!slot)
        return;
    const int kind = slot->kind;
    APP_Point_Rows descriptor;
    const KindResultSource *source = kind >= 0 && kind < 8 ? &environment.sources[kind] : nullptr;
    if (source && source->describe) {
        source->describe(&descriptor);
        // A kind whose points cannot be written is no kind without checks: its checks are not
        // made, and the run ends as failed rather than leave them out in silence.
        if (!Write_Point_System_File(xtrFileName("sys", kind), descriptor)) {
            removeKindFiles(kind);
            Print_NW_Message(0, 3, "Fehler beim Schreiben der Nachweispunkte !!!");
            return;
        }
        finishDetailKind(slot, &descriptor);
    }
    removeKindFiles(kind);
}

int finishDetailKind(DetailKindSlot *slot, const APP_Point_Rows *descriptor)
{
    if (!slot || !descriptor)
        return 1;
    const int kind = slot->kind;
    const bool known = kind == 1 || kind == 2 || kind == 3 || kind == 4 || kind == 6 || kind == 7;
    const KindResultSource *source = known ? &environment.sources[kind] : nullptr;
    const int components = source && source->components ? source->components() : kind == 1 ? 18 : 12;
    KindLayers layers{source ? source->values : nullptr};
    if (slot->buffer)
        Free_APP_Result_Buffer(slot->buffer);
    if (slot->second)
        Free_APP_Result_Buffer(slot->second);
    slot->buffer = slot->second = nullptr;
    if (layers.values) {
        APP_Layer_Layout layout;
        layout.layers = designRunContext.loadCaseCount;
        layout.points = descriptor->points;
        layout.components = components;
        layout.user = &layers;
        layout.id = layerId;
        layout.owner = layerOwner;
        layout.block = layerBlock;
        const long before = APP_Result_Buffers_Not_Made();
        slot->buffer = Create_APP_Result_With_Blocks(kind, 2, *descriptor, layout);
        // Without its load-case results the kind would check nothing and the run would end
        // without its results: the run ends as failed.
        if (!slot->buffer && descriptor->points > 0)
            Print_NW_Message(0, 3, "%s",
                             APP_Result_Buffers_Not_Made() != before ? outOfMemoryText
                                                                     : kindWithoutResultsText(kind).c_str());
    }
    const DetailKindSelection selection{kind, slot->buffer, slot->second};
    dispatchDetailKinds(&selection);
    // The buffer stays in the list, where the views and print lists find it.
    slot->buffer = slot->second = nullptr;
    dispatchDetailKinds(nullptr);
    return KVTRemoveComponentFile(xtrFileName("sys", kind));
}

// ---- Test seams ---------------------------------------------------------------------------------

void setDesignRunInputHook(void (*hook)())
{
    inputHook = hook;
}

void resetDesignRun()
{
    uncheckedNotes.clear();
    unchecked.clear();
    for (int i = 0; i < 6; ++i)
        slotTable[i] = DetailKindSlot{nullptr, nullptr, finishKind, slotTable[i].kind};
    designRunContext.kindSlots = slotTable;
    designRunContext.slotCount = 6;
    std::free(designRunContext.loadCases);
    designRunContext.loadCases = nullptr;
    designRunContext.loadCaseCount = 0;
    aborted = false;
    abortText.clear();
    inputHook = nullptr;
    runMode = 1;
}
