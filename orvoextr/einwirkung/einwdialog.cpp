// The dialog "Verwaltung der Einwirkungen"; see einwdialog.h.
#include "orvoextr/einwirkung/einwdialog.h"

#include "orvoextr/einwirkung/einwpages.h"
#include "orvoextr/einwirkung/einwstate.h"
#include "orvoextr/einwirkung/einwstore.h"
#include "orvoextr/einwirkung/einwtree.h"
#include "orvoextr/einwirkung/lastschema.h"

#include "kvtlib/kvtmem.h"
#include "kvtlib/kvtread.h"
#include "mutools/usercomment.h"
#include "platform/orvowin/helpview.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"

#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Flag bits of the dialog's record.
enum {
  // Bits 0 to 3 and 10 take a function away, bit 7 ties new load cases to a selection, bit 12
  // fills the screen. Bits 5, 6, 9 and 11 declare that the matching lists or identifiers of the
  // record count; without them takeOptions ignores those values even if they are filled in.
  F_NO_STORE = 1 << 0, F_NO_EINWIRKUNG = 1 << 1, F_NO_LASTFALL = 1 << 2,
  F_NO_IMPERFEKTION = 1 << 3, F_NORMEN = 1 << 5, F_LFTYPEN = 1 << 6, F_NEEDS_SELECTION = 1 << 7,
  F_PROTECTED = 1 << 9, F_NO_ORDNER = 1 << 10, F_ORDNERTYPEN = 1 << 11, F_FULL_SCREEN = 1 << 12
};

// The buttons in the order of the strip picture, with their comments. The names of the
// alternative groups A..J are not offered: the model's load structure, as the project data file
// keeps it, has no place for them, so that a name typed here would be gone when the editor opens
// again, and it would never be printed.
using ButtonDef = PS_PictureButton;
// The umlauts are octal codes of the DOS character set (\201 is ü, \204 ä, \224 ö, \232 Ü). An
// octal escape ends after three digits at the latest, so letters may follow directly, as in
// "hinzuf\201gen"; a hexadecimal escape would swallow following letters a to f.
const ButtonDef kButtons[] = {
    {EINW_BTN_STORE, "speichern und laden"},
    {EINW_BTN_EINWIRKUNG, "eine neue\nEinwirkung\nhinzuf\201gen"},
    {EINW_BTN_ORDNER, "einen neuen\nLastfallordner\nhinzuf\201gen"},
    {EINW_BTN_LASTFALL, "einen neuen\nLastfall\nhinzuf\201gen"},
    {EINW_BTN_IMPERFEKTION, "eine neue\nImperfektion\nhinzuf\201gen"},
    {EINW_BTN_NOTES, "benutzerdefinierte\nAnmerkungen"},
    {EINW_BTN_DELETE, "Objekt l\224schen"},
    {EINW_BTN_VIEW, "Darstellungseigenschaften\nder Einwirkungsattribute"},
    {EINW_BTN_OVERVIEW, "aktuelle\nLastfalleigenschaften\nim \232berblick"},
    {EINW_BTN_RENUMBER, "Objekte neu\ndurchnumerieren"},
    {EINW_BTN_CHECK, "Zustand \201berpr\201fen"},
    {EINW_BTN_CANCEL, "Bearbeitung\nabbrechen"},
    {EINW_BTN_HELP, "Hilfe"},
    {EINW_BTN_FINISH, "Bearbeitung\nbeenden"},
};
const int kButtonCount = int(sizeof kButtons / sizeof kButtons[0]);
// Size and spacing of the buttons: a step of 34 with a size of 32 leaves 2 between neighbours.
enum { BUTTON = 32, BUTTON_STEP = 34 };

// State of one dialog run, set back to these defaults when actionsDialog starts and again when it
// ends. An identifier of -1 stands for no protected object.
struct Dialog {
  bool open = false;
  int flags = 0;
  int protEinwirkung = -1, protLastfall = -1, protImperfektion = -1;
  // Handles indexed by button code, not by place in the strip; 0 means no such button. The size
  // relies on EINW_BTN_NOTES being the highest code in kButtons, so a button with a higher code
  // needs a larger array.
  int buttons[EINW_BTN_NOTES + 1] = {};
};
Dialog g_dialog;
// Kept outside Dialog because that record is reset on each run; -1 lets Define_Einw_Sheet start
// from the screen centre.
int g_cx = -1, g_cy = -1;  // the sheet's centre for the program run

// ---- the record ----------------------------------------------------------------------------------

void installList(int *target, int *count, int capacity, const int *values, int n)
{
  // A negative count becomes an empty list and a surplus is cut off: of 9 values for a capacity of
  // 6 the first 6 are taken.
  n = std::clamp(n, 0, capacity);
  for (int i = 0; i < n; ++i)
    target[i] = values[i];
  *count = n;
}

bool inList(const int *list, int n, int value)
{
  return std::find(list, list + n, value) != list + n;
}

// Copies the caller's record into the editor state and g_dialog. The list values are copied too,
// so the editor does not hold on to the caller's arrays. Without a record there are no flags, no
// selection and the full default lists.
void takeOptions(const Einw_Dialog_Options *o)
{
  EinwEditorState &s = Einw_Editor();
  Dialog &d = g_dialog;
  d.flags = o ? o->flags : 0;
  s.dialogOptions = d.flags;
  s.currentEinwirkungId = o ? o->einwirkungId : -1;
  s.currentLastfallId = o ? o->lastfallId : -1;
  s.currentImperfektionId = o ? o->imperfektionId : -1;
  // Without bit 9 the protected identifiers are dropped, whatever the record holds, and
  // deletionForbidden compares against -1.
  const bool prot = o && (d.flags & F_PROTECTED);
  d.protEinwirkung = prot ? o->protEinwirkungId : -1;
  d.protLastfall = prot ? o->protLastfallId : -1;
  d.protImperfektion = prot ? o->protImperfektionId : -1;
  static const int normen[6] = {0, 1, 2, 3, 4, 5}, lfTypen[2] = {1, 2}, ordnerTypen[3] = {0, 1, 2};
  // The flag alone is not enough: a flagged list with a null pointer falls back to the default
  // list, while a flagged list with count 0 is taken as empty.
  if (o && (d.flags & F_NORMEN) && o->normen)
    installList(s.normList, &s.normCount, 6, o->normen, o->normCount);
  else
    installList(s.normList, &s.normCount, 6, normen, 6);
  if (o && (d.flags & F_LFTYPEN) && o->lfTypen)
    installList(s.lfTypList, &s.lfTypCount, 3, o->lfTypen, o->lfTypCount);
  else
    installList(s.lfTypList, &s.lfTypCount, 3, lfTypen, 2);
  if (o && (d.flags & F_ORDNERTYPEN) && o->ordnerTypen)
    installList(s.ordnerTypList, &s.ordnerTypCount, 4, o->ordnerTypen, o->ordnerTypCount);
  else
    installList(s.ordnerTypList, &s.ordnerTypCount, 4, ordnerTypen, 3);
  // The display standard has to be one of those offered. With the list {2, 4} and standard 0 it
  // becomes 2; with an empty list it becomes -1.
  if (!inList(s.normList, s.normCount, s.norm))
    s.norm = s.normCount > 0 ? s.normList[0] : -1;
}

// ---- helpers -------------------------------------------------------------------------------------

// Shows the node's element in the tree and its page.
template <class T>
void showNode(int kind, T *node)
{
  // The refresh comes first because the deletions remove the tree's elements beforehand and a new
  // node may have none yet; node->element is read only afterwards. A null node leads to the start
  // page, whatever kind was passed.
  Refresh_Einw_Tree();
  EinwEditorState &s = Einw_Editor();
  if (node && node->element && s.tree)
    showTreeViewElement(s.tree, node->element, 1);
  Show_Einw_Page(node ? kind : EINW_PAGE_START, node);
}

// The name field of the page shown takes the next keystrokes.
void markName(int code)
{
  // Call it after the page is shown, since the control is looked up by its code. If there is no
  // widget or it is not a line edit, the cast gives null and nothing happens.
  if (auto *edit = qobject_cast<QLineEdit *>(Prop_Sheet_Control_Widget(Einw_Page_Control(code)))) {
    edit->setFocus();
    edit->selectAll();
  }
}

// One more than the highest number in the list, not the count plus one: 1, 2, 5 gives 6, and an
// empty list gives 1. Gaps are not filled again.
template <class T>
int nextNumber(T *first)
{
  int n = 0;
  for (T *x = first; x; x = x->next)
    n = std::max(n, x->nummer);
  return n + 1;
}

void padName(char *name, int width, const char *text)
{
  // Writes at most width characters and the terminator, so the name field must hold width + 1
  // characters, 25 for a width of 24.
  std::snprintf(name, size_t(width) + 1, "%s", Pad_Blanks(text, width));
}

// Only prepares the message; the caller has to bring it up, as Ask_Delete_Lastfall does with
// Answer_is_Yes.
void warning(std::initializer_list<const char *> lines)
{
  Init_Message();
  Set_Message_Title("Warnung");
  Set_Message_Symbol(2, 1, 0, 0);
  for (const char *l : lines)
    Fill_Message(l);
}

// Prepares the message and asks at once; nonzero means the user agreed. With warn the message
// carries the same symbol as a warning.
int question(std::initializer_list<const char *> lines, bool warn)
{
  Init_Message();
  if (warn)
    Set_Message_Symbol(2, 1, 0, 0);
  for (const char *l : lines)
    Fill_Message(l);
  return Answer_is_Yes(1);
}

// ---- activity of the buttons ---------------------------------------------------------------------

bool deletionForbidden()
{
  // Tests the page pointers in the same order as Delete_Selected_Object, so that the permission
  // belongs to the object that would really be deleted. Keep the two in step.
  const EinwEditorState &s = Einw_Editor();
  const Dialog &d = g_dialog;
  if (s.pageEinwirkung)
    return (d.flags & F_NO_EINWIRKUNG) || s.pageEinwirkung->id == d.protEinwirkung;
  if (s.pageGruppe)
    return (d.flags & F_NO_ORDNER) != 0;
  if (s.pageLastfall)
    return (d.flags & F_NO_LASTFALL) || s.pageLastfall->id == d.protLastfall;
  if (s.pageImperfektion)
    return (d.flags & F_NO_IMPERFEKTION) || s.pageImperfektion->id == d.protImperfektion;
  // With no object selected, deletion is possible only on the page of the load cases without
  // action, and there it needs the right to change load cases. On the start page the answer is
  // therefore forbidden.
  return Einw_Shown_Page() != EINW_PAGE_OHNE_NACHWEIS || (d.flags & F_NO_LASTFALL);
}

// The object kind (0 action, 1 folder, 2 load case, 3 imperfection) whose notes button 18 edits,
// -1 for none.
int notesKind()
{
  const EinwEditorState &s = Einw_Editor();
  const bool selected[4] = {s.pageEinwirkung != nullptr, s.pageGruppe != nullptr,
                            s.pageLastfall != nullptr, s.pageImperfektion != nullptr};
  // A selected object counts only when the editor's comment flag for its kind is set; otherwise
  // the notes button stays greyed.
  for (int k = 0; k < 4; ++k)
    if (selected[k] && s.commentFlags[k])
      return k;
  return -1;
}

// The single rule for the activity of a button: 1 active, -1 greyed. It serves as callback when
// the strip is built, for updateButtons and for the Delete key in run.
int activityOf(int code)
{
  const EinwEditorState &s = Einw_Editor();
  const int f = g_dialog.flags;
  auto on = [](bool b) { return b ? 1 : -1; };
  switch (code) {
  case EINW_BTN_STORE: return on(!(f & F_NO_STORE));
  case EINW_BTN_EINWIRKUNG: return on(!(f & F_NO_EINWIRKUNG));
  case EINW_BTN_ORDNER: return on(!(f & F_NO_ORDNER));
  case EINW_BTN_LASTFALL:
    // With bit 7 a load case needs a place to go: an action, folder or load case page has to be
    // shown. An imperfection page does not count.
    return on(!(f & F_NO_LASTFALL) && (!(f & F_NEEDS_SELECTION) || s.pageEinwirkung ||
                                       s.pageGruppe || s.pageLastfall));
  case EINW_BTN_IMPERFEKTION: return on(!(f & F_NO_IMPERFEKTION) && (s.imperfektionFlags & 3));
  case EINW_BTN_NOTES: return on(notesKind() >= 0);
  case EINW_BTN_DELETE: return on(!deletionForbidden());
  // With a single standard on offer there is nothing to choose between.
  case EINW_BTN_VIEW: return on(s.normCount >= 2);
  case EINW_BTN_OVERVIEW:
  case EINW_BTN_CHECK: return on(s.lastfaelle.count > 0);
  case EINW_BTN_RENUMBER:
    return on(s.lastfaelle.count > 0 || s.gruppen.count > 0 || s.imperfektionen.count > 0);
  default: return 1;
  }
}

void updateButtons()
{
  for (const ButtonDef &b : kButtons) {
    // A handle of 0 is a button that was not placed. The activity is changed only where it differs
    // from the current one.
    const int h = g_dialog.buttons[b.code];
    if (h && ActivState_of_Button_PS(h) != activityOf(b.code))
      Change_Activity_PS(h, activityOf(b.code));
  }
}

// ---- drawing -------------------------------------------------------------------------------------

// The strip of picture buttons: the picture drawn where the buttons stand, each button taking the
// pixels under it as its face.
void addButtons(int x, int y)
{
  // The callback reads g_dialog.flags and the editor state, so takeOptions has to run before the
  // strip is built. The handles are written into g_dialog.buttons.
  Add_Picture_Button_Strip_PS("Einwbuts.bmp", x, y, BUTTON, BUTTON_STEP, kButtons, kButtonCount,
                              activityOf, g_dialog.buttons);
}

// The hint beside the tree when the check editor holds checks.
void drawChecksHint(int x, int y)
{
  // The picture is drawn with the sheet's displacement added by hand, while the text calls below
  // take the undisplaced coordinates of the sheet.
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  pxDrawTransparentDIB("infospot.bmp", x + dx, y + dy, x + dx + 31, y + dy + 31, 201, 0, 192, 192,
                       192);
  // Drawn twice, one pixel apart, which makes the heading look bold.
  Draw_Funny_Text_to_PS(x + 40, y + 12, "Es sind bereits Nachweise definiert!", 4096, 0);
  Draw_Funny_Text_to_PS(x + 41, y + 12, "Es sind bereits Nachweise definiert!", 4096, 0);
  static const char *const lines[6] = {"Wenn Sie bei den Einwirkungen und",
                                       "Lastf\204llen strukturelle oder inhaltliche",
                                       "\216nderungen vornehmen, sollten Sie die",
                                       "Extremalbildungsvorschriften und",
                                       "Lastkollektive der bereits beschriebenen",
                                       "Nachweise \201berpr\201fen."};
  // The last line starts at y + 26 + 13 * 5 = y + 91. The hint begins 100 above the lower edge of
  // the dialog, so more lines need more room in actionsDialog.
  for (int i = 0; i < 6; ++i)
    Draw_Funny_Text_to_PS(x + 40, y + 26 + 13 * i, lines[i], 4096, 0);
}

bool checksExist()
{
  // The service is a function pointer that may be unset; in that case there are no checks as far
  // as this dialog is concerned.
  return Einw_Nchw_Services.Count_Nchw_Nachweise && Einw_Nchw_Services.Count_Nchw_Nachweise() > 0;
}

// ---- the notes ----------------------------------------------------------------------------------

void editNotes()
{
  // Picks the title and the address of the object's notes pointer by kind, so that the exchange of
  // the text below is written once for all four kinds.
  EinwEditorState &s = Einw_Editor();
  char title[120];
  char **slot = nullptr;
  switch (notesKind()) {
  case 0:
    std::snprintf(title, sizeof title, "Anmerkungen zur Einwirkung %d: %s", s.pageEinwirkung->nummer,
                  Trim_Blanks(s.pageEinwirkung->name));
    slot = &s.pageEinwirkung->notes;
    break;
  case 1:
    std::snprintf(title, sizeof title, "Anmerkungen zum Lastfallordner %s",
                  Trim_Blanks(s.pageGruppe->name));
    slot = &s.pageGruppe->notes;
    break;
  case 2:
    std::snprintf(title, sizeof title, "Anmerkungen zum Lastfall %d: %s", s.pageLastfall->nummer,
                  Trim_Blanks(s.pageLastfall->name));
    slot = &s.pageLastfall->notes;
    break;
  case 3:
    std::snprintf(title, sizeof title, "Anmerkungen zur Imperfektion %d: %s",
                  s.pageImperfektion->nummer, Trim_Blanks(s.pageImperfektion->name));
    slot = &s.pageImperfektion->notes;
    break;
  default: return;
  }
  // the comment dialog works on a text of its own
  char *copy = *slot ? strdup(*slot) : nullptr;
  char *edited = Edit_User_Comment(copy, title);
  // The same pointer coming back means there is nothing to take over: the copy is freed and the
  // object's notes stay as they are. This also covers null in and null out.
  if (edited == copy) {
    std::free(copy);
    return;
  }
  // The notes belong to the KVT memory, the edited text to malloc. The text is therefore
  // duplicated rather than handed over, and each block goes back to its own allocator. A null
  // result leaves the object without notes.
  KVTFree(__FILE__, __LINE__, "null", *slot);
  *slot = edited ? KVTStrdup(__FILE__, __LINE__, "null", edited) : nullptr;
  std::free(edited);
}

// ---- keys ---------------------------------------------------------------------------------------

// Selects the element one row above (step -1) or below (+1) and shows its page.
void moveSelection(int step)
{
  EinwEditorState &s = Einw_Editor();
  TREEVIEW_SELECTION sel{};
  if (!s.tree || !getTreeViewSelection(s.tree, &sel))
    return;
  // Beyond the first or last row there is no element, and the selection stays where it is.
  TREEVIEW_ELEMENT e = getTreeViewElementAtPosition(s.tree, sel.row + step);
  if (!e)
    return;
  showTreeViewElement(s.tree, e, 1);
  // The select event is passed on explicitly, so that the page follows the new selection.
  Einw_Tree_Event(s.tree, e, TREEVIEW_EVENT_SELECT, 0);
}

// ---- deletion -----------------------------------------------------------------------------------
// The tree's elements go before any node is freed: an element outlives a node that is no longer
// in its list.

void deleteOrphans()
{
  EinwEditorState &s = Einw_Editor();
  Remove_Einw_Tree_Elements(0);
  for (EinwTreeLastfall *l = s.lastfaelle.first; l;) {
    // The successor is read before the deletion, as l is gone afterwards.
    EinwTreeLastfall *next = l->next;
    if (!l->einwirkung)
      Delete_EinwTree_Lastfall(l);
    l = next;
  }
  Refresh_Einw_Tree();
  Show_Einw_Page(EINW_PAGE_START, nullptr);
}

void deleteEinwirkung(EinwTreeEinwirkung *e)
{
  if (!question({"aktuelle Einwirkung l\224schen?"}, false))
    return;
  Remove_Einw_Tree_Elements(0);
  EinwEditorState &s = Einw_Editor();
  // The neighbour to be shown is chosen while e is still linked: the next action, else the
  // previous one, else null and thereby the start page.
  EinwTreeEinwirkung *show = e->next ? e->next : e->prev;
  for (EinwTreeLastfall *l = s.lastfaelle.first; l; l = l->next)
    if (l->einwirkung == e) {
      // The load cases are not deleted here but lose their action and folder, and so become load
      // cases without action. This has to precede the deletion of the folders and the action, or
      // the pointers would refer to freed nodes.
      l->einwirkung = nullptr;
      l->gruppe = nullptr;
    }
  // every folder of the action with its sub-folders (the list changes below each: start again)
  for (EinwTreeLastfallGruppe *g = s.gruppen.first; g;) {
    if (g->einwirkung == e) {
      Delete_EinwTree_LastfallGruppe(g);
      g = s.gruppen.first;
      continue;
    }
    g = g->next;
  }
  Delete_EinwTree_Einwirkung(e);
  showNode(EINW_PAGE_EINWIRKUNG, show);
}

void deleteOrdner(EinwTreeLastfallGruppe *g)
{
  if (!question({"aktuellen Lastfallordner inklusive", "aller hierzu geh\224renden Unterordner",
                 "und Lastf\204lle l\224schen?"},
                true))
    return;
  Remove_Einw_Tree_Elements(0);
  // Read before the folder is freed; it is the page to fall back on when no folder is left.
  EinwTreeEinwirkung *owner = g->einwirkung;
  // The content goes before the neighbour is chosen: sub-folders stand in the same list, so a next
  // or prev taken earlier could be one that is deleted here.
  Delete_LastfallGruppe_Content(g);
  EinwTreeLastfallGruppe *show = g->next ? g->next : g->prev;
  Delete_EinwTree_LastfallGruppe(g);
  if (show)
    showNode(EINW_PAGE_ORDNER, show);
  else
    showNode(EINW_PAGE_EINWIRKUNG, owner);
}

void deleteLastfall(EinwTreeLastfall *l)
{
  if (!Ask_Delete_Lastfall())
    return;
  Remove_Einw_Tree_Elements(0);
  // Neighbour and action are both read before the load case is freed. If no load case is left the
  // action's page follows, and without an action the start page.
  EinwTreeLastfall *show = l->next ? l->next : l->prev;
  EinwTreeEinwirkung *owner = l->einwirkung;
  Delete_EinwTree_Lastfall(l);
  EinwEditorState &s = Einw_Editor();
  s.currentLastfallId = show ? show->id : -1;
  if (show)
    showNode(EINW_PAGE_LASTFALL, show);
  else
    showNode(EINW_PAGE_EINWIRKUNG, owner);
}

void deleteImperfektion(EinwTreeImperfektion *m)
{
  if (!question({"aktuelle Imperfektion l\224schen?"}, false))
    return;
  Remove_Einw_Tree_Elements(0);
  // As with the load cases, the neighbour is taken before the deletion; without one the selection
  // becomes -1 and the start page is shown.
  EinwTreeImperfektion *show = m->next ? m->next : m->prev;
  Delete_EinwTree_Imperfektion(m);
  Einw_Editor().currentImperfektionId = show ? show->id : -1;
  showNode(EINW_PAGE_IMPERFEKTION, show);
}

// ---- the loop -----------------------------------------------------------------------------------

int run()
{
  // Handles one event per turn until the dialog ends: 1 for finish, 0 for cancel. The button
  // activity is brought up to date before each wait, since any event may have changed the
  // selection or the lists.
  EinwEditorState &s = Einw_Editor();
  for (;;) {
    updateButtons();
    int code = Edit_Prop_Sheet();
    // Codes from firstCode upwards belong to the tree view, so the codes of buttons and page
    // controls have to stay below it.
    if (code >= s.frame.firstCode) {
      updateTreeView(s.tree, 0, 0, code);
      continue;
    }
    // Keys are turned into button codes where one fits. After 328 (a row up) or 336 (a row down)
    // the code stays EINW_BTN_KEY and, like any other key, runs on to Edit_Einw_Page in the
    // default branch.
    if (code == EINW_BTN_KEY) {
      if (LAST_SHEET_KEY == 339)
        code = EINW_BTN_DELETE;
      else if (LAST_SHEET_KEY == 315)
        code = EINW_BTN_HELP;  // F1
      else if (LAST_SHEET_KEY == 328 || LAST_SHEET_KEY == 336)
        moveSelection(LAST_SHEET_KEY == 328 ? -1 : 1);
    }
    switch (code) {
    case EINW_BTN_STORE: Manage_Einwirkung_Definitions(); break;
    case EINW_BTN_EINWIRKUNG: Einw_New_Einwirkung(); break;
    case EINW_BTN_LASTFALL: Einw_New_Lastfall(); break;
    case EINW_BTN_IMPERFEKTION: Einw_New_Imperfektion(); break;
    case EINW_BTN_DELETE:
      // The Delete key gets here without the button, even when that is greyed, so the permission
      // is asked again.
      if (activityOf(EINW_BTN_DELETE) == 1)
        Delete_Selected_Object();
      break;
    case EINW_BTN_RENUMBER: Renumber_Einw_Objects(); break;
    case EINW_BTN_ORDNER: Einw_New_Ordner(); break;
    case EINW_BTN_OVERVIEW: Show_Lastfall_Overview(); break;
    case EINW_BTN_CHECK: Check_Einw_Zustand(); break;
    case EINW_BTN_CANCEL: return 0;
    case EINW_BTN_HELP: Helpview(s.helpKey); break;
    case EINW_BTN_FINISH: return 1;
    case EINW_BTN_MOVED:
      if (s.tree)
        redrawTreeView(s.tree);
      break;
    case EINW_BTN_VIEW: Set_Einw_View_Norm(); break;
    case EINW_BTN_NOTES: editNotes(); break;
    // Whatever is not a button of the strip or an event of the window is taken as a control of the
    // page shown.
    default: Edit_Einw_Page(code); break;
    }
  }
}

} // namespace

// ---- new objects --------------------------------------------------------------------------------

EinwTreeEinwirkung *Einw_New_Einwirkung(void)
{
  // This and the other three functions for new objects do not look at the dialog's flags; the
  // greyed buttons keep the user away. A caller from elsewhere has to check the permission itself.
  EinwEditorState &s = Einw_Editor();
  const int nummer = nextNumber(s.einwirkungen.first);
  EinwTreeEinwirkung *e = New_EinwTree_Einwirkung();
  if (!e)
    return nullptr;
  padName(e->name, 24, "neue Einwirkung");
  e->nummer = nummer;
  // The new action is already counted, so 1 means it is the first. The first one starts as
  // permanent with kled 0, later ones as variable with kled 2.
  const bool only = s.einwirkungen.count == 1;
  e->art = only ? EINW_ART_STAENDIG : EINW_ART_VERAENDERLICH;
  e->kategorie = s.lastKategorie;
  e->kled = only ? 0 : 2;
  e->open = 2;
  s.currentEinwirkungId = e->id;
  // The other selections are cleared, so that the new action alone is selected.
  s.currentLastfallId = s.currentImperfektionId = -1;
  showNode(EINW_PAGE_EINWIRKUNG, e);
  markName(20);
  return e;
}

EinwTreeLastfall *Einw_New_Lastfall(void)
{
  EinwEditorState &s = Einw_Editor();
  EinwTreeEinwirkung *e = nullptr;
  EinwTreeLastfallGruppe *g = nullptr;
  // The page shown decides the place: directly below a shown action, beside a shown load case in
  // its folder, or inside a shown folder. On other pages e and g stay null and the load case has
  // no action.
  if (s.pageEinwirkung) {
    e = s.pageEinwirkung;
  } else if (s.pageLastfall) {
    e = s.pageLastfall->einwirkung;
    g = s.pageLastfall->gruppe;
  } else if (s.pageGruppe) {
    e = s.pageGruppe->einwirkung;
    g = s.pageGruppe;
  }
  const int nummer = nextNumber(s.lastfaelle.first);
  EinwTreeLastfall *l = New_EinwTree_Lastfall();
  if (!l)
    return nullptr;
  padName(l->name, 24, "neuer Lastfall");
  l->nummer = nummer;
  l->einwirkung = e;
  l->gruppe = g;
  // The type used last is kept if it is offered, else the first one offered, else -1. With {1, 2}
  // on offer and 3 used last, the new load case gets type 1.
  l->typ = inList(s.lfTypList, s.lfTypCount, s.lastLastfallTyp) ? s.lastLastfallTyp
           : s.lfTypCount > 0                                    ? s.lfTypList[0]
                                                                 : -1;
  // Only an alternative load case takes over the remembered group; other types get 1. The value is
  // stored back below, so after a remembered group 4 and a load case of another type the next
  // alternative one starts with 1.
  l->altGruppe = l->typ == EINW_LF_ALTERNATIV ? s.lastGruppe : 1;
  s.lastLastfallTyp = l->typ;
  s.lastGruppe = l->altGruppe;
  s.currentLastfallId = l->id;
  s.currentEinwirkungId = e ? e->id : -1;
  showNode(EINW_PAGE_LASTFALL, l);
  markName(30);
  return l;
}

EinwTreeLastfallGruppe *Einw_New_Ordner(void)
{
  EinwEditorState &s = Einw_Editor();
  // A folder always belongs to an action, so without one the user gets a message and the caller
  // null.
  if (!s.einwirkungen.first) {
    Init_Message();
    Fill_Message("Erzeugen Sie bitte zun\204chst eine Einwirkung");
    Draw_Message();
    return nullptr;
  }
  EinwTreeEinwirkung *e = nullptr;
  EinwTreeLastfallGruppe *parent = nullptr;
  // A shown folder becomes the parent of the new one, whereas a shown load case yields a folder
  // beside it, under the same parent.
  if (s.pageEinwirkung) {
    e = s.pageEinwirkung;
  } else if (s.pageGruppe) {
    e = s.pageGruppe->einwirkung;
    parent = s.pageGruppe;
  } else if (s.pageLastfall && s.pageLastfall->einwirkung) {
    e = s.pageLastfall->einwirkung;
    parent = s.pageLastfall->gruppe;
  }
  // From the start page, or from a load case without action, the folder goes to the top level of
  // the first action.
  if (!e) {
    e = s.einwirkungen.first;
    parent = nullptr;
  }
  EinwTreeLastfallGruppe *g = New_EinwTree_LastfallGruppe();
  if (!g)
    return nullptr;
  padName(g->name, 31, "Ordner f\201r Lastf\204lle");
  g->einwirkung = e;
  g->parent = parent;
  // Standard 5 forces the bridge type, even if the offered list lacks it. Otherwise the type used
  // last counts if offered, then the first one offered, and with an empty list the additive type.
  g->typ = s.norm == 5 ? EINW_ORDNER_BRUECKE
           : inList(s.ordnerTypList, s.ordnerTypCount, s.lastOrdnerTyp) ? s.lastOrdnerTyp
           : s.ordnerTypCount > 0                                       ? s.ordnerTypList[0]
                                                                        : EINW_ORDNER_ADDITIV;
  g->brueckenTyp = 0;
  g->open = 2;
  s.currentEinwirkungId = e->id;
  s.currentLastfallId = s.currentImperfektionId = -1;
  showNode(EINW_PAGE_ORDNER, g);
  markName(24);
  return g;
}

EinwTreeImperfektion *Einw_New_Imperfektion(void)
{
  EinwEditorState &s = Einw_Editor();
  const int nummer = nextNumber(s.imperfektionen.first);
  EinwTreeImperfektion *m = New_EinwTree_Imperfektion();
  if (!m)
    return nullptr;
  padName(m->name, 24, "neue Imperfektion");
  m->nummer = nummer;
  m->typ = 1;
  m->exchangeInt = 1;
  m->eigenform = 1;
  m->exzentrizitaet = 0.0;
  m->kriechzahl = 2.5;
  s.currentImperfektionId = m->id;
  // Action and load case are deselected; otherwise a remembered load case would win over the
  // imperfection when the dialog is opened again.
  s.currentEinwirkungId = s.currentLastfallId = -1;
  showNode(EINW_PAGE_IMPERFEKTION, m);
  markName(40);
  return m;
}

// ---- deletion -----------------------------------------------------------------------------------

int Ask_Delete_Lastfall(void)
{
  // Asks only; the deletion is left to the caller, which goes on when the result is nonzero.
  warning({"aktuellen Lastfall l\224schen?", " ", "Wenn diesem Lastfall bereits",
           "Lastbilder zugeordnet sind,", "werden diese automatisch", "mitgel\224scht!"});
  return Answer_is_Yes(1);
}

void Delete_Selected_Object(void)
{
  // Acts on the object whose page is shown and does not check the permission; run does so through
  // activityOf beforehand. Further kinds have to be added in deletionForbidden too.
  EinwEditorState &s = Einw_Editor();
  if (s.pageEinwirkung)
    deleteEinwirkung(s.pageEinwirkung);
  else if (s.pageGruppe)
    deleteOrdner(s.pageGruppe);
  else if (s.pageLastfall)
    deleteLastfall(s.pageLastfall);
  else if (s.pageImperfektion)
    deleteImperfektion(s.pageImperfektion);
  else if (Einw_Shown_Page() == EINW_PAGE_OHNE_NACHWEIS)
    deleteOrphans();
}

// ---- the dialog ---------------------------------------------------------------------------------

int actionsDialog(Einw_Dialog_Options *options)
{
  EinwEditorState &s = Einw_Editor();
  Dialog &d = g_dialog;
  // Clears the handles and protection of an earlier run before the options are taken; the later
  // steps read the flags from here.
  d = Dialog();
  takeOptions(options);

  int x = 0, y = 0, w = EINW_DIALOG_WIDTH, h = EINW_DIALOG_HEIGHT;
  std::optional<ScopedPropSheet> sheet;
  if (d.flags & F_FULL_SCREEN) {
    w = NPIXEL_X;
    h = NPIXEL_Y;
    // The full-screen sheet does not use the remembered centre.
    sheet.emplace(0, 0, w - 1, h - 1, 1, 0, "Verwaltung der Einwirkungen", 20, 1);
  } else {
    Define_Einw_Sheet(&g_cx, &g_cy, w, h, "Verwaltung der Einwirkungen", &x, &y, sheet);
    // Define_Einw_Sheet receives the size by value, so its fitting to the screen is repeated here;
    // the page and tree positions below depend on the real size. On a screen 768 high, h is at
    // most 753.
    w = std::min(w, NPIXEL_X - 15);
    h = std::min(h, NPIXEL_Y - 15);
  }
  d.open = true;
  addButtons(x + 10, y + 40);
  // The page stands at the right edge, and the tree gets the width left of it.
  const int pageX = x + w - EINW_PAGE_WIDTH - 8, pageY = y + 78;
  Build_Einw_Pages(pageX, pageY);

  const bool hint = checksExist();
  TREEVIEW_COLOURS saved, colours;
  // The colours apply to tree views in general, not to one tree, so they are saved here and
  // restored at the end.
  getTreeViewColours(&saved);
  colours = saved;
  colours.background = colours.boxBackground = Nearest_Color_Index(255, 251, 240);
  setTreeViewColours(&colours);
  s.frame.x0 = x + 10;
  s.frame.y0 = pageY;
  s.frame.x1 = pageX - 8;
  // With checks defined the tree ends 110 above the lower edge to leave room for the hint,
  // otherwise 8.
  s.frame.y1 = y + h - (hint ? 110 : 8);
  Build_Einw_Tree(1);
  if (s.tree) {
    activateTreeView(s.tree, &s.frame);
    setTreeViewActivity(s.tree, 1);
  }
  // Closing the window, moving it, pressing keys and confirming are given codes of their own,
  // which run then handles like buttons.
  Set_Windows_Break_Button(EINW_BTN_CANCEL);
  Set_MoveButton_ReturnCode(EINW_BTN_MOVED);
  Set_KeyboardEvent_to_PS(EINW_BTN_KEY);
  Set_Windows_OK_Button(EINW_BTN_FINISH);
  Activate_Prop_Sheet();
  if (hint)
    drawChecksHint(x + 10, y + h - 100);

  // the page of the selection, else the start page
  EinwTreeEinwirkung *e = nullptr;
  EinwTreeLastfall *l = nullptr;
  EinwTreeImperfektion *m = nullptr;
  for (EinwTreeEinwirkung *x1 = s.einwirkungen.first; x1 && !e; x1 = x1->next)
    if (x1->id == s.currentEinwirkungId)
      e = x1;
  for (EinwTreeLastfall *x1 = s.lastfaelle.first; x1 && !l; x1 = x1->next)
    if (x1->id == s.currentLastfallId)
      l = x1;
  for (EinwTreeImperfektion *x1 = s.imperfektionen.first; x1 && !m; x1 = x1->next)
    if (x1->id == s.currentImperfektionId)
      m = x1;
  // The load case comes first because a new load case also selects its action: with both
  // identifiers set, the more specific page is meant.
  if (l)
    Show_Einw_Page(EINW_PAGE_LASTFALL, l);
  else if (m)
    Show_Einw_Page(EINW_PAGE_IMPERFEKTION, m);
  else if (e)
    Show_Einw_Page(EINW_PAGE_EINWIRKUNG, e);
  else
    Show_Einw_Page(EINW_PAGE_START, nullptr);

  // Without a single action the load scheme assistant is offered before the loop starts; tree and
  // page are rebuilt only when it reports a result.
  if (!s.einwirkungen.first) {
    if (Run_Lastschema_Assistent()) {
      Refresh_Einw_Tree();
      Show_Einw_Page(EINW_PAGE_START, nullptr);
    }
    Update_Einw_Labels();
  }
  Set_Auto_KLED();

  const int result = run();

  // The limit warning comes after finish and cancel alike, while the sheet is still open.
  Warn_Lastfall_Limit();
  // Tree elements and pages go while the sheet still exists; only then is it closed and the record
  // of the pages dropped.
  Remove_Einw_Tree_Elements(0);
  Hide_Einw_Pages();
  Close_Einw_Sheet(&g_cx, &g_cy);
  Forget_Einw_Pages();
  // The selection goes back to the caller only on finish; after a cancel the record keeps its old
  // identifiers.
  if (result == 1 && options) {
    options->einwirkungId = s.currentEinwirkungId;
    options->lastfallId = s.currentLastfallId;
    options->imperfektionId = s.currentImperfektionId;
  }
  s.dialogOptions = 0;
  d = Dialog();
  setTreeViewColours(&saved);
  return result;
}

int Einw_Dialog_Button(int code)
{
  // Gives 0 while the dialog is closed, for a code outside the array and for a button that was not
  // placed, so callers have to test the handle.
  return g_dialog.open && code >= 0 && code <= EINW_BTN_NOTES ? g_dialog.buttons[code] : 0;
}
