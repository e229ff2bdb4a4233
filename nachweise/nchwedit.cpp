// The editing entries and the exchange-file passes; see nchwedit.h.
#include "nachweise/nchwedit.h"

#include "nachweise/nchwbericht.h"
#include "nachweise/nchwblock.h"
#include "nachweise/nchweinst.h"
#include "nachweise/nchwgen.h"
#include "nachweise/nchwverwaltung.h"
#include "nachweise/nchwzustand.h"
#include "orvoextr/einwirkung/einwblock.h"
#include "orvoextr/einwirkung/einwcheck.h"
#include "orvoextr/einwirkung/einwdialog.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/einwstate.h"
#include "platform/os/readrule.h"
#include "orvoextr/einwirkung/einwtree.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/einwirkung/lkomregel.h"

#include "kvtlib/kvtfile.h"
#include "platform/orvowin/curob.h"
#include "platform/orvowin/process.h"
#include "platform/os/files.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

enum { EXTERNAL = 0x1000, VIEW_BITS = 0x20, LF_TYPES = 0x40, ORDNER_TYPES = 0x800 };
enum { EXCHANGE_SIZE = 261 };

struct Settings {
  int optionWord = 0x1028;
  int view[2] = {1, 0};
  int ordnerTypen[4] = {0, 999, 1, 0};
  int ordnerTypCount = 3;
  int lfTypen[3] = {1, 999, 2};
  int lfTypCount = 3;
  // the checks
  int checkOptionWord = 0x1FA0;
  int annexValue = 0;
  std::string defFile = "nachweis.def";
  bool defFileSet = false;
  bool buttonsRegistered = false;
  Nchw_Error_Hook errorHook = nullptr;
  void (*callback)(void) = nullptr;
};
Settings g_settings;

int copyList(int *target, int capacity, const int *values, int n)
{
  n = values ? std::clamp(n, 0, capacity) : 0;
  std::copy(values, values + n, target);
  return n;
}

void reportError(int code)
{
  if (g_settings.errorHook)
    g_settings.errorHook(code);
}

// Closes and removes the exchange file and frees the actions editor's lists.
int finishActions(FILE *f, const char *name, int result)
{
  if (f)
    readClose(f);
  if (name && *name)
    std::remove(name);
  Free_Einw_Tree();
  if (result == 0)
    reportError(1);
  return result;
}

// What an editor's block writer puts out now, as text: the block before the dialog compared with
// the block after it tells whether the user's OK changed anything. Empty when no memory stream
// could be made (then every OK counts as a change).
template <class Write> std::string editorBlockText(Write write)
{
  return osWrittenText([write](FILE *f) {
    write(f);
    return true;
  });
}

// Whether the actions editor's block (as write writes it) is the one written before the dialog,
// the display standard taken as it was then.
bool actionsBlockAsBefore(const std::string &before, int norm, int (*write)(FILE *) = writeActionsBlock)
{
  EinwEditorState &s = Einw_Editor();
  const int shown = s.norm;
  s.norm = norm;
  const bool same = editorBlockText(write) == before;
  s.norm = shown;
  return same;
}

// Closes a written file; false when the stream showed an error.
bool closeWritten(FILE *f)
{
  const bool ok = f && !std::ferror(f);
  return (f ? std::fclose(f) == 0 : false) && ok;
}

// The external editor program: the program folder first, then $EXEC; empty when neither holds it.
std::string editorProgram(const char *program)
{
  for (const char *dir : {CurOb_Programpath(), static_cast<const char *>(std::getenv("EXEC"))}) {
    if (!dir || !*dir)
      continue;
    std::string path(dir);
    if (path.back() != '/')
      path += '/';
    path += program;
    if (::access(path.c_str(), X_OK) == 0)
      return path;
  }
  return {};
}

// Starts the program with the exchange file and the basic name and waits for its end.
bool runEditorProgram(const char *program, const char *exchange)
{
  const std::string path = editorProgram(program);
  if (path.empty())
    return false;
  const char *argv[] = {path.c_str(), exchange, CurOb_Basicname(), nullptr};
  KVTSpawnv(0, path.c_str(), argv);
  return true;
}

// The actions editor's state block and the model's actions block (the start of an external
// editor's file).
void writeActionsPart(FILE *f)
{
  Einw_State state{};
  Get_Einwirkungen_State(&state);
  Write_Einwirkungen_State(f, &state);
  Write_Einwirkungen_Block(f);
}

template <class T, class Count, class Get> T *findById(Count count, Get get, int id)
{
  for (int i = 0; i < count(); ++i) {
    T *x = get(i);
    if (x && x->head.ID == id)
      return x;
  }
  return nullptr;
}

Lastfall *lastfallById(int id)
{
  if (id < 0)
    return nullptr;
  EinwirkungsGruppe *g = Global_EinwirkungsGruppe;
  for (int i = 0; i < Count_EinwirkungsGruppe_Einwirkungen(g); ++i) {
    const Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(g, i);
    for (int j = 0; j < Count_Einwirkung_Lastfaelle(a); ++j) {
      Lastfall *lc = Get_Einwirkung_Lastfall(a, j);
      if (lc && lc->head.ID == id)
        return lc;
    }
  }
  return nullptr;
}

Einwirkung *einwirkungById(int id)
{
  EinwirkungsGruppe *g = Global_EinwirkungsGruppe;
  for (int i = 0; id >= 0 && i < Count_EinwirkungsGruppe_Einwirkungen(g); ++i) {
    Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(g, i);
    if (a && a->head.ID == id)
      return a;
  }
  return nullptr;
}

// The selection after an edit: the load case selected before (or by the dialog) when it exists,
// else the action selected before (or by the dialog) with its first load case, else the first
// action with load cases and its first load case.
void renewSelection(Einw_Edit_Optionen *o, int e, int l, const Einw_Dialog_Options &record)
{
  o->einwirkung = nullptr;
  o->lastfall = lastfallById(l >= 0 ? l : record.lastfallId);
  if (o->lastfall) {
    o->einwirkung = o->lastfall->owner;
    return;
  }
  o->einwirkung = einwirkungById(e >= 0 ? e : record.einwirkungId);
  if (o->einwirkung && Count_Einwirkung_Lastfaelle(o->einwirkung) > 0) {
    o->lastfall = Get_Einwirkung_Lastfall(o->einwirkung, 0);
    return;
  }
  EinwirkungsGruppe *g = Global_EinwirkungsGruppe;
  for (int i = 0; i < Count_EinwirkungsGruppe_Einwirkungen(g); ++i) {
    Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(g, i);
    if (a && Count_Einwirkung_Lastfaelle(a) > 0) {
      o->einwirkung = a;
      o->lastfall = Get_Einwirkung_Lastfall(a, 0);
      return;
    }
  }
}

// ---- the checks ---------------------------------------------------------------------------------

// The position (from 1) of the check among the checks the block carries, -1 for none: the
// identifier the editor and the read-back model give it.
int blockCheckId(const Nachweis *check)
{
  int id = 0;
  for (int i = 0; check && i < Count_NachweisGruppe_Nachweise(Global_NachweisGruppe); ++i) {
    const Nachweis *n = Get_NachweisGruppe_Nachweis(Global_NachweisGruppe, i);
    if (!n)
      continue;
    ++id;
    if (n == check)
      return id;
  }
  return -1;
}

// The model's check that the block names with the identifier (its position from 1 among the
// checks), null for none: the inverse of blockCheckId while the model was not read back.
Nachweis *checkAtBlockId(int id)
{
  for (int i = 0; id > 0 && i < Count_NachweisGruppe_Nachweise(Global_NachweisGruppe); ++i) {
    Nachweis *n = Get_NachweisGruppe_Nachweis(Global_NachweisGruppe, i);
    if (n && --id == 0)
      return n;
  }
  return nullptr;
}

template <class T> int blockObjectId(const T *object, int first, int (*count)(const Nachweis *),
                                     T *(*get)(const Nachweis *, int))
{
  int id = first;
  for (int i = 0; object && i < Count_NachweisGruppe_Nachweise(Global_NachweisGruppe); ++i) {
    const Nachweis *n = Get_NachweisGruppe_Nachweis(Global_NachweisGruppe, i);
    for (int j = 0; n && j < count(n); ++j) {
      const T *x = get(n, j);
      if (!x)
        continue;
      if (x == object)
        return id;
      ++id;
    }
  }
  return -1;
}

void annexAction() { Edit_Annex_Button(); }
void annexActionIfSet()
{
  if (g_settings.annexValue != 0)
    Edit_Annex_Button();
}

// The extra buttons of the check dialog, once per program run; again when the list was
// emptied since (Clear_Nachweise_Dialog_Buttons), so the dialog never opens without them.
void registerButtons()
{
  if (g_settings.buttonsRegistered && Count_Nachweise_Dialog_Buttons() > 0)
    return;
  g_settings.buttonsRegistered = true;
  const int o = Global_Nachweis_Optionen;
  if (o & 0x10)
    Add_Nachweise_Dialog_Button(NCHW_ANNEX_BUTTON_PICTURE,
                                "Parameter der nationalen\nAnwendungsdokumente (EC2)", annexAction);
  else if ((o & 0x20) && g_settings.annexValue != 0)
    Add_Nachweise_Dialog_Button(NCHW_ANNEX_BUTTON_PICTURE,
                                "Parameter der nationalen\nAnwendungsdokumente", annexActionIfSet);
  // The detail-point button acts through a detail-point hook; none is installed in this
  // system (Edit_Detailpunkte_Button answers 0), so the button shows greyed, without action.
  if (o & 0x08)
    Add_Nachweise_Dialog_Button("dtlnchwb.bmp",
                                (o & 0x40) ? "Kontrollpunkte\nbearbeiten"
                                           : "Detailnachweispunkte\nbearbeiten",
                                nullptr);
}

int failChecks(FILE *f, const char *name, int code, int result)
{
  if (f)
    readClose(f);
  if (name && *name)
    std::remove(name);
  reportError(code);
  return result;
}

// Reads the edited checks back from the exchange file and removes it.
bool readChecksBack(const char *name)
{
  FILE *f = std::fopen(name, "r");
  if (!f)
    return false;
  const bool ok = Read_Nachweise_Block(f) == 1;
  readClose(f);
  return ok;
}

void setDefinitionsOnce()
{
  if (!g_settings.defFileSet) {
    Set_Nachweis_Def_File(g_settings.defFile.c_str());
    g_settings.defFileSet = true;
  }
}

} // namespace

void Set_Einw_Edit_Flags(int optionWord) { g_settings.optionWord = optionWord; }

void Set_Einw_Edit_View(int first, int second)
{
  g_settings.view[0] = first;
  g_settings.view[1] = second;
}

void Set_Einw_Edit_Tables(const int *ordnerTypen, int ordnerTypCount, const int *lfTypen,
                          int lfTypCount)
{
  g_settings.ordnerTypCount = copyList(g_settings.ordnerTypen, 4, ordnerTypen, ordnerTypCount);
  g_settings.lfTypCount = copyList(g_settings.lfTypen, 3, lfTypen, lfTypCount);
}

void Build_Einw_Dialog_Record(const Einw_Edit_Optionen *o, Einw_Dialog_Options *r, int normen[6],
                              int lfTypen[3], int ordnerTypen[4])
{
  const int e = o && o->einwirkung ? o->einwirkung->head.ID : -1;
  const int l = o && o->lastfall ? o->lastfall->head.ID : -1;
  r->flags = (o ? o->flags : 0) | 0x9E0;
  r->einwirkungId = r->protEinwirkungId = e;
  r->lastfallId = r->protLastfallId = l;
  r->imperfektionId = r->protImperfektionId = -1;
  r->normCount = 0;
  if (o && (o->flags & VIEW_BITS)) {
    for (int bit = 0; bit <= 5; ++bit)
      if (o->viewWord & (1 << bit))
        normen[r->normCount++] = bit;
  } else {
    normen[r->normCount++] = o ? o->viewWord : 0;
  }
  r->normen = normen;
  static const int lfDefault[3] = {1, 999, 2}, ordnerDefault[4] = {0, 999, 1, 2};
  if (o && (o->flags & LF_TYPES))
    r->lfTypCount = copyList(lfTypen, 3, o->lfTypen, o->lfTypCount);
  else
    r->lfTypCount = copyList(lfTypen, 3, lfDefault, 3);
  r->lfTypen = lfTypen;
  if (o && (o->flags & ORDNER_TYPES))
    r->ordnerTypCount = copyList(ordnerTypen, 4, o->ordnerTypen, o->ordnerTypCount);
  else
    r->ordnerTypCount = copyList(ordnerTypen, 4, ordnerDefault, 4);
  r->ordnerTypen = ordnerTypen;
}

int Edit_Einwirkungen(Einw_Edit_Optionen *options)
{
  const bool external = options && (options->flags & EXTERNAL);
  const int e = options && options->einwirkung ? options->einwirkung->head.ID : -1;
  const int l = options && options->lastfall ? options->lastfall->head.ID : -1;
  Einw_Dialog_Options record{};
  int normen[6], lfTypen[3], ordnerTypen[4];
  Build_Einw_Dialog_Record(options, &record, normen, lfTypen, ordnerTypen);
  char name[EXCHANGE_SIZE] = "";
  bool notesOnly = false;
  if (!external) {
    FILE *f = Pass_Model_To_Actions_Editor(name, sizeof name);
    if (!f)
      return finishActions(nullptr, nullptr, 0);
    const int shownNorm = Einw_Editor().norm;
    const std::string before = editorBlockText(writeActionsBlock);
    const std::string beforeWithoutNotes = editorBlockText(writeActionsBlockWithoutNotes);
    if (std::ferror(f) || actionsDialog(options ? &record : nullptr) == 0)
      return finishActions(f, name, 0);
    // An OK that changed nothing leaves the model's records (and the results that name them)
    // as they are. The display standard is the dialog's own (it sets it from the standards it
    // offers); the model keeps none, so it is no change.
    if (!before.empty() && actionsBlockAsBefore(before, shownNorm)) {
      if (options)
        renewSelection(options, e, l, record);
      return finishActions(f, name, 2);
    }
    // Only the notes changed: the actions and load cases are the records they were, so the
    // checks that follow them stay as they are (their block is not written anew).
    notesOnly = !beforeWithoutNotes.empty() && actionsBlockAsBefore(beforeWithoutNotes, shownNorm,
                                                                     writeActionsBlockWithoutNotes);
    readClose(f);
    f = std::fopen(name, "w");
    if (!f || writeActionsBlock(f) != 1 || !closeWritten(f))
      return finishActions(nullptr, name, 0);
  } else {
    if (!Einw_Exchange_File_Name(name, sizeof name))
      return finishActions(nullptr, nullptr, 0);
    FILE *f = std::fopen(name, "w+");
    if (!f)
      return finishActions(nullptr, name, 0);
    writeActionsPart(f);
    Write_Einwirkungen_Args(f, &record);
    if (!closeWritten(f) || !runEditorProgram("ACTEDIT", name))
      return finishActions(nullptr, name, 0);
  }
  FILE *f = std::fopen(name, "r");
  if (!f)
    return finishActions(nullptr, name, 0);
  const int read = Read_Einwirkungen_Block(f);
  readClose(f);
  std::remove(name);
  if (read == 1 && options)
    renewSelection(options, e, l, record);
  // a position with checks: the checks follow the changed actions
  if (!notesOnly && Count_NachweisGruppe_Nachweise(Global_NachweisGruppe) > 0)
    Sync_Nachweise();
  Free_Einw_Tree();
  if (read != 1)
    reportError(1);
  return 1;
}

int Window_Edit_Einwirkungen(void)
{
  Einw_Edit_Optionen o{};
  o.flags = (g_settings.optionWord | 0xA40) & ~EXTERNAL;
  o.viewWord = (o.flags & VIEW_BITS) ? g_settings.view[0] : g_settings.view[1];
  o.lfTypCount = g_settings.lfTypCount;
  o.lfTypen = g_settings.lfTypen;
  o.ordnerTypCount = g_settings.ordnerTypCount;
  o.ordnerTypen = g_settings.ordnerTypen;
  return Edit_Einwirkungen(&o);
}

// ---- the checks ---------------------------------------------------------------------------------

void Set_Nchw_Edit_Options(int annexValue, int optionen, const char *defFile, int optionWord)
{
  g_settings.annexValue = annexValue;
  Global_Nachweis_Optionen = optionen;
  g_settings.defFile = defFile ? defFile : "nachweis.def";
  g_settings.checkOptionWord = optionWord;
}

int Get_Nchw_Edit_Flags(void) { return g_settings.checkOptionWord; }

void Set_Nchw_Error_Hook(Nchw_Error_Hook hook) { g_settings.errorHook = hook; }

int Edit_Nachweise(Nchw_Edit_Optionen *options)
{
  Nachweise_Args args = Default_Nachweise_Args();
  if (options) {
    args.optionFlags = options->flags | 0x80;
    args.selected[0] = blockCheckId(options->nachweis);
    args.selected[1] = blockObjectId<Extremierung>(options->extremierung, 1,
                                                   Count_Nachweis_Extremierungen,
                                                   Get_Nachweis_Extremierung);
    args.selected[2] = blockObjectId<Lastkollektiv>(options->lastkollektiv, 1000001,
                                                    Count_Nachweis_Lastkollektive,
                                                    Get_Nachweis_Lastkollektiv);
    args.selected[3] = -1;
    args.callback = options->callback;
  }
  const bool external = options && (options->flags & EXTERNAL);
  char name[EXCHANGE_SIZE] = "";
  if (!Einw_Exchange_File_Name(name, sizeof name))
    return failChecks(nullptr, nullptr, 2, 0);
  if (!external) {
    if (!Fill_Editor_Trees(name))
      return failChecks(nullptr, name, 2, 0);
    registerButtons();
    // no generation pass may rebuild the editor tree under the open dialog
    Block_LkomRegel_Generation(1);
    const std::string before = editorBlockText(writeChecksBlock);
    const int result = checksDialog(options ? &args : nullptr);
    const bool unchanged = !before.empty() && editorBlockText(writeChecksBlock) == before;
    Block_LkomRegel_Generation(0);
    if (result == 0)
      return failChecks(nullptr, name, 2, 0);
    // An OK that changed nothing leaves the model's checks (and the results that name them)
    // as they are.
    if (unchanged) {
      std::remove(name);
      if (options)
        options->nachweis = checkAtBlockId(args.selected[0]);
      return 2;
    }
    FILE *f = std::fopen(name, "w");
    if (!f)
      return failChecks(nullptr, name, 2, 0);
    writeChecksBlock(f);
    if (!closeWritten(f))
      return failChecks(nullptr, name, 2, 0);
  } else {
    FILE *f = std::fopen(name, "w+");
    if (!f)
      return failChecks(nullptr, name, 2, 0);
    writeActionsPart(f);
    Nachweis_Settings settings{};
    Get_Nachweis_Settings(&settings);
    Write_Nachweise_State(f, &settings);
    Write_Nachweise_Block(f);
    Write_Nachweise_Args(f, options ? &args : nullptr);
    if (!closeWritten(f) || !runEditorProgram("CHKEDIT", name))
      return failChecks(nullptr, name, 2, 0);
  }
  // an editor that removed the file edited nothing; one that damaged it leaves the checks
  FILE *f = std::fopen(name, "r");
  if (!f)
    return failChecks(nullptr, name, 2, 0);
  const bool read = Read_Nachweise_Block(f) == 1;
  if (!read)
    return failChecks(f, name, 2, 1);
  readClose(f);
  if (options) {
    options->nachweis = args.selected[0] >= 0 ? Find_NachweisGruppe_Nachweis_ById(
                                                    Global_NachweisGruppe, args.selected[0])
                                              : nullptr;
  }
  std::remove(name);
  return 1;
}

int Window_Edit_Nachweise(Nachweis *check)
{
  Nchw_Edit_Optionen o{};
  o.flags = g_settings.checkOptionWord & ~EXTERNAL;
  o.nachweis = check;
  o.callback = g_settings.callback;
  return Edit_Nachweise(&o);
}

int Sync_Nachweise(void)
{
  // Without the check types the editor reads no tree, and writing it back would empty the
  // model's checks: the pass is refused.
  char name[EXCHANGE_SIZE] = "";
  if (!Einw_Exchange_File_Name(name, sizeof name) || !Load_Nachweis_Def())
    return failChecks(nullptr, nullptr, 3, 0);
  if (!Fill_Editor_Trees(name))
    return failChecks(nullptr, name, 3, 0);
  Regenerate_Nachweise();
  FILE *f = std::fopen(name, "w");
  if (!f)
    return failChecks(nullptr, name, 3, 0);
  writeChecksBlock(f);
  if (!closeWritten(f) || !readChecksBack(name))
    return failChecks(nullptr, name, 3, 0);
  std::remove(name);
  return 1;
}

int Print_Nachweise(FILE *printFile)
{
  char name[EXCHANGE_SIZE] = "";
  if (!printFile || !Einw_Exchange_File_Name(name, sizeof name))
    return 0;
  Block_LkomRegel_Generation(1);
  bool ok = Fill_Editor_Trees(name) == 1;
  if (ok)
    Print_Nachweise_Settings(printFile);
  Block_LkomRegel_Generation(0);
  std::remove(name);
  return ok && !std::ferror(printFile) ? 1 : 0;
}

int Sync_Einwirkungen_Nachweise_To_Trees(void)
{
  char name[EXCHANGE_SIZE] = "";
  if (!Einw_Exchange_File_Name(name, sizeof name))
    return failChecks(nullptr, nullptr, 3, 0);
  const int ok = Fill_Editor_Trees(name);
  std::remove(name);
  if (!ok)
    reportError(3);
  return ok;
}

int Load_NachweisGruppe(FILE *file)
{
  if (!file)
    return 0;
  setDefinitionsOnce();
  Free_NachweisGruppe(Global_NachweisGruppe);
  Global_NachweisGruppe = Read_NachweisGruppe(file, Global_EinwirkungsGruppe);
  if (!Global_NachweisGruppe)
    return 0;
  Sync_Nachweise();
  return 1;
}

int Merge_Load_NachweisGruppe(FILE *file)
{
  if (!file)
    return 0;
  if (!Global_NachweisGruppe)
    return Load_NachweisGruppe(file);
  setDefinitionsOnce();
  if (!Merge_NachweisGruppe(file, Global_EinwirkungsGruppe, Global_NachweisGruppe))
    return 0;
  Sync_Nachweise();
  return 1;
}

NachweisGruppe *Sync_Model_Copy(NachweisGruppe *checks, EinwirkungsGruppe *actions)
{
  char name[EXCHANGE_SIZE] = "";
  if (!Einw_Exchange_File_Name(name, sizeof name) || !Load_Nachweis_Def())
    return nullptr;
  EinwirkungsGruppe *savedActions = Global_EinwirkungsGruppe;
  NachweisGruppe *savedChecks = Global_NachweisGruppe;
  Factory_Table savedFactories;
  Get_Nachweis_Factories(&savedFactories);
  const Factory_Table *savedReading = Get_Nachweis_Reading_Table();
  Global_EinwirkungsGruppe = actions;
  Global_NachweisGruppe = checks;
  NachweisGruppe *copy = nullptr;
  if (Fill_Editor_Trees(name)) {
    FILE *f = std::fopen(name, "w");
    if (f) {
      writeChecksBlock(f);
      // the reader must not free the caller's group
      Global_NachweisGruppe = nullptr;
      if (closeWritten(f) && readChecksBack(name))
        copy = Global_NachweisGruppe;
    }
  }
  std::remove(name);
  Free_Einw_Tree();
  Global_EinwirkungsGruppe = savedActions;
  Global_NachweisGruppe = savedChecks;
  Set_Nachweis_Factories(&savedFactories);
  Set_Nachweis_Reading_Table(savedReading);
  return copy;
}
