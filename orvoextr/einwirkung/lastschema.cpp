// The load-structuring assistant: template table, offered flags, the two sheets, the ordering of
// the editor's lists and the helpers of the create routines; see lastschema.h.
#include "orvoextr/einwirkung/lastschema.h"

#include "kvtlib/kvtread.h"
#include "mutools/viewarea.h"
#include "orvoextr/einwirkung/einwtree.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Both pages, the flag functions and the table share this one record, which lasts from run to run,
// so the sheet position, the selected line and the table are found again the next time. kSlots
// supplies slots 0 to 7; slots 8 and 9 keep the null page set here and therefore do not count as
// offered.
struct AssistantState {
  Lastschema table[LASTSCHEMA_SLOTS];
  // Set per slot once kSlots has been copied into it, so a later fillTable leaves an entry alone
  // that was changed through the pointer of Lastschema_Table.
  bool filled[LASTSCHEMA_SLOTS] = {};
  // Counts offered templates, not slots; lineOfSlot and slotOfLine translate between the two.
  int selectedLine = -1;
  int current = -1;          // slot of the current template
  int cx = -1, cy = -1;      // sheet centre, -1: not yet placed
  AssistantState()
  {
    for (Lastschema &l : table) {
      l.offered = 0;
      std::snprintf(l.name, sizeof l.name, " ");
      l.page = nullptr;
      l.create = nullptr;
    }
  }
};

// A local static is built on first use, so the flags can be set before the assistant has ever run.
AssistantState &as()
{
  static AssistantState a;
  return a;
}

struct SlotDef {
  const char *name;
  void (*page)(int, int);
  void (*create)(void);
};

// The position is the slot number. The flags address templates by it and pageOne ties its
// descriptions to slots 0 and 2, so a new order here would attach both to other templates. Umlauts
// are octal escapes of the 8-bit text; an octal escape ends after three digits, whereas a
// hexadecimal one would swallow a following letter such as the e after \341.
const SlotDef kSlots[8] = {
    {"DIN 1055-100 / Eurocode", Build_Lastschema_Page_DIN1055, Create_Lastschema_DIN1055},
    {"Stra\341enbr\201cken (EC1/FB101)", Build_Lastschema_Page_Strassenbruecke_EC,
     Create_Lastschema_Strassenbruecke_EC},
    {"Stahlbau nach DIN 18800", Build_Lastschema_Page_Stahlbau, Create_Lastschema_Stahlbau},
    {"Eisenbahnbr\201cken (EC1/FB101)", Build_Lastschema_Page_Eisenbahnbruecke_EC,
     Create_Lastschema_Eisenbahnbruecke_EC},
    {"Stra\341enbr\201cken (DIN 1072)", Build_Lastschema_Page_Strassenbruecke_DIN1072,
     Create_Lastschema_Strassenbruecke_DIN1072},
    {"Gehwegbr\201cken (DIN 1072)", Build_Lastschema_Page_Gehwegbruecke_DIN1072,
     Create_Lastschema_Gehwegbruecke_DIN1072},
    {"Gehwegbr\201cken (EC1/FB101)", Build_Lastschema_Page_Gehwegbruecke_EC,
     Create_Lastschema_Gehwegbruecke_EC},
    {"Eisenbahnbr\201cken (DIN 1072)", Build_Lastschema_Page_Eisenbahnbruecke_DIN1072,
     Create_Lastschema_Eisenbahnbruecke_DIN1072},
};

void fillTable()
{
  AssistantState &a = as();
  for (int i = 0; i < 8; ++i) {
    if (a.filled[i])
      continue;
    std::snprintf(a.table[i].name, sizeof a.table[i].name, "%s", kSlots[i].name);
    a.table[i].page = kSlots[i].page;
    a.table[i].create = kSlots[i].create;
    a.filled[i] = true;
  }
}

// A flag alone is not enough: a slot without a page function gets no line, so page 2 cannot be
// opened with a null pointer.
bool offered(int i) { return as().table[i].offered != 0 && as().table[i].page; }

// Line of slot i in the list of page 1, -1 when it is not offered.
int lineOfSlot(int i)
{
  if (!offered(i))
    return -1;
  int line = -1;
  for (int j = 0; j <= i; ++j)
    if (offered(j))
      ++line;
  return line;
}

// Inverse of lineOfSlot by trial; -1 when no slot has that line. The test for line >= 0 is needed
// because lineOfSlot answers -1 for a slot that is not offered, so "no selection" would otherwise
// match the first such slot.
int slotOfLine(int line)
{
  for (int i = 0; i < LASTSCHEMA_SLOTS; ++i)
    if (line >= 0 && lineOfSlot(i) == line)
      return i;
  return -1;
}

// The sheet rectangle around the centre, fitted to the screen; the centre follows the fit.
void placeSheet(int &x1, int &y1, int &x2, int &y2)
{
  AssistantState &a = as();
  x1 = a.cx - 166, y1 = a.cy - 210, x2 = a.cx + 165, y2 = a.cy + 210;
  // The check may shift the rectangle through the pointers. The centre is then taken back from the
  // left and top edge with the same offsets: a centre at x 100 gives x1 = -66, and if the check
  // moved that to 0, cx would become 166.
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  a.cx = x1 + 166;
  a.cy = y1 + 210;
}

// Adds the distance the user has dragged the sheet to the stored centre, so the next page opens
// where the last one was left. Both pages call it before they undefine the sheet whose
// displacement it asks for.
void closeSheet()
{
  AssistantState &a = as();
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  a.cx += dx;
  a.cy += dy;
}

// The code is what the page loops compare with the result of Edit_Prop_Sheet. Callers pad shorter
// labels with blanks to the nine characters of "abbrechen", which keeps the buttons of a row
// equally long.
int textButton(int x, int y, int code, const char *text, int colour)
{
  const int b = Add_Single_Button_to_PS(x, y, 1, code, text, nullptr, 0);
  Set_TextStyle_of_Button_PS(b, 1, 1, colour, GetKVTColor(-5));
  return b;
}

// The help page of both pages (the help button and F1).
const char kHelpTopic[] = "XEINW_LASTSCHEMA";

// The description panel of page 1 lies below the template list (its five rows reach y 271),
// so that the list never covers the description.
constexpr int kPanelTop = 276;

// Page 1: the template list. 1 "abbrechen", 2 "weiter".
int pageOne()
{
  AssistantState &a = as();
  int x1, y1, x2, y2;
  placeSheet(x1, y1, x2, y2);
  // The previous buffering mode is kept and put back after the sheet is gone.
  const int buffered = pxBuff(-1);
  ScopedPropSheet sheet(x1, y1, x2, y2, 1, 0, "Assistent zur Laststrukturierung", 8, 1);
  Set_Windows_Break_Button(1);
  Set_KeyboardBreakEvent_to_PS(1);
  static const struct {
    int x, y;
    const char *text;
  } intro[] = {
      {45, 66, "Es sind zur Zeit weder Einwirkungen noch"},
      {51, 82, "Lastf\204lle definiert. Dieser Assistent will"},
      {45, 98, "Ihnen dabei helfen, aus wenigen Angaben"},
      {51, 114, "eine Grundstruktur f\201r die Belastung zu"},
      {54, 130, "generieren. Diese Struktur kann sp\204ter"},
      {71, 146, "nach Belieben ver\204ndert werden."},
      {55, 180, "W\204hlen Sie ein Lastschema"},
  };
  for (const auto &t : intro)
    Draw_Funny_Text_to_PS(x1 + t.x, y1 + t.y, t.text, 4096, 2);
  const int list = Add_Stringlist_to_PS(x1 + 45, y1 + 187, 1, 3, 26, 5, 10, &a.selectedLine);
  // Lines are added in slot order, the same order in which lineOfSlot counts; the two must agree
  // or a click would choose another template.
  for (int i = 0; i < LASTSCHEMA_SLOTS; ++i)
    if (offered(i))
      Fill_Stringlist_of_PS(Stringlist_of_PS(list), BLACK_CI, a.table[i].name);
  textButton(x1 + 44, y1 + 371, 1, "abbrechen", RED_CI);
  Add_Help_to_PS(x1 + 155, y1 + 372, 1, 0, 0, kHelpTopic);
  textButton(x1 + 196, y1 + 371, 2, "weiter   ", GetKVTColor(-7));
  Activate_Prop_Sheet();
  Change_Activity_PS(list, 1); // shows the preselected line

  static const char *const slot0[] = {
      "F\201r Stahlbetonbauten oder gemischte Systeme",
      "mit Stahlbetonanteilen, die nach DIN 1055-100",
      "oder Eurocode \201berlagert werden m\201ssen. Auch",
      "f\201r Stahlbaukonstruktionen gem\204\341 DIN 18800,",
      "die nach DIN 1055-100 \201berlagert werden sollen."};
  static const char *const slot2[] = {
      "F\201r Stahlkonstruktionen gem\204\341 DIN 18800, die",
      "nach den Regeln der DIN 18800 \201berlagert wer-",
      "den sollen. Auch f\201r Holzbauten und gemischte",
      "Systeme ohne Stahlbetontragglieder."};
  int code = 0;
  do {
    int dx = 0, dy = 0;
    // Asked anew in each round, since the sheet may have been dragged during the last edit. The
    // rectangle is drawn at screen positions and needs the displacement added; the texts are given
    // at the undisplaced sheet position.
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    const int fg = pxQFgc();
    pxFgc(MENUE_CI);
    pxRect(x1 + 5 + dx, y1 + kPanelTop + dy, x1 + 327 + dx, y1 + kPanelTop + 86 + dy);
    pxFgc(fg);
    const char *const *lines = nullptr;
    int n = 0;
    // The test for >= 0 keeps an empty selection from matching a slot that is not offered, as both
    // are -1. For templates other than slots 0 and 2, n stays 0 and the panel stays blank.
    if (a.selectedLine >= 0 && a.selectedLine == lineOfSlot(0))
      lines = slot0, n = 5;
    else if (a.selectedLine >= 0 && a.selectedLine == lineOfSlot(2))
      lines = slot2, n = 4;
    for (int i = 0; i < n; ++i)
      Draw_Funny_Text_to_PS(x1 + 30, y1 + kPanelTop + 16 + 15 * i, lines[i], 4096, 2);
    pxFlsh();
    code = Edit_Prop_Sheet();
    // "weiter" without a chosen template stays on this page
    if (code == 2 && slotOfLine(a.selectedLine) < 0)
      code = 3;
  } while (code != 1 && code != 2);
  closeSheet();
  sheet.undefine();
  pxBuff(buffered);
  // Set only on "weiter", where the loop has already made sure that the line belongs to a slot.
  // pageTwo relies on this and indexes the table without a further test.
  if (code == 2)
    a.current = slotOfLine(a.selectedLine);
  return code;
}

// The view area of page 2 in the sheet (left, top, right, bottom); the vertical slider takes 17 px
// of its width.
const int kPageTwoArea[4] = {14, 53, 322, 363};

// Page 2: the template's inputs. 1 "abbrechen", 2 "fertig", 3 "zurück".
int pageTwo()
{
  // Expects current to name an offered slot, as pageOne leaves it on "weiter".
  AssistantState &a = as();
  const Lastschema &t = a.table[a.current];
  int x1, y1, x2, y2;
  placeSheet(x1, y1, x2, y2);
  const int buffered = pxBuff(-1);
  ScopedPropSheet sheet(x1, y1, x2, y2, 1, 0, "Assistent zur Laststrukturierung", 8, 1);
  Set_Windows_Break_Button(1);
  Set_KeyboardBreakEvent_to_PS(1);
  const int *r = kPageTwoArea;
  // Code 4 reports that the input area was entered. The area ends 20 px before the right edge of
  // the view area, leaving the strip of the slider free.
  Add_Escape_Area_to_PS(x1 + r[0], y1 + r[1], x1 + r[2] - 20, y1 + r[3], 1, 4);
  const int area = Define_View_Area(x1 + r[0], y1 + r[1], x1 + r[2], y1 + r[3], 0, 1);
  // The page function runs once with 1 to build its items before the sheet is activated, and with
  // 0 after each edit of the view area, when the inputs may have changed.
  t.page(area, 1);
  textButton(x1 + 23, y1 + 378, 1, "abbrechen", RED_CI);
  textButton(x1 + 120, y1 + 378, 3, "zur\201ck   ", Nearest_RGB_Color(0, 131, 255));
  textButton(x1 + 217, y1 + 378, 2, "fertig   ", GetKVTColor(-7));
  Add_Help_to_PS(x1 + 302, y1 + 379, 1, 0, 0, kHelpTopic);
  Activate_Prop_Sheet();
  Update_View_Area(area);
  int code = 0;
  // Only the three buttons' codes leave the loop; code 4 hands control to the view area and any
  // other code just waits again.
  for (;;) {
    code = Edit_Prop_Sheet();
    if (code == 4) {
      Edit_View_Area(area);
      t.page(area, 0);
    } else if (code == 1 || code == 2 || code == 3) {
      break;
    }
  }
  closeSheet();
  Undefine_View_Area(area);
  sheet.undefine();
  pxBuff(buffered);
  return code;
}

// Exchanges two nodes of a doubly linked list (adjacent or not).
template <class T>
void insertBefore(EinwList<T> &list, T *node, T *before)
{
  // The node must not be linked anywhere when it comes in. A null "before" appends at the tail.
  // The predecessor is read from "before" first, because its prev is overwritten below.
  node->next = before;
  node->prev = before ? before->prev : list.last;
  if (node->prev)
    node->prev->next = node;
  else
    list.first = node;
  if (before)
    before->prev = node;
  else
    list.last = node;
}

// Closes the gap by relinking each neighbour, or the list's end where there is none. The list's
// count is left as it is, so a detached node has to be put back, as exchange does.
template <class T>
void detach(EinwList<T> &list, T *node)
{
  (node->prev ? node->prev->next : list.first) = node->next;
  (node->next ? node->next->prev : list.last) = node->prev;
  node->prev = node->next = nullptr;
}

// p must stand ahead of q. Neighbours need their own branch: p's successor would be q itself, and
// q would be inserted before itself. Otherwise both successors are noted before detaching, so A p
// B q C becomes A q B p C. Nodes move, not their contents, so pointers to them stay valid.
template <class T>
void exchange(EinwList<T> &list, T *p, T *q)
{
  if (p->next == q) {
    detach(list, q);
    insertBefore(list, q, p);
    return;
  }
  T *afterP = p->next, *afterQ = q->next;
  detach(list, p);
  detach(list, q);
  insertBefore(list, q, afterP);
  insertBefore(list, p, afterQ);
}

// p runs from the head; the first later node with a smaller number is exchanged with it and the
// walk starts again.
template <class T>
void sortByNummer(EinwList<T> &list)
{
  // For 3, 1, 2 the 3 is exchanged with 1, giving 1, 3, 2; in the next walk 1 stays and 3 is
  // exchanged with 2. Equal numbers are not exchanged with each other, but their order may still
  // turn: 2a, 2b, 1 becomes 1, 2b, 2a.
  T *p = list.first;
  while (p && p->next) {
    T *q = p->next;
    while (q && q->nummer >= p->nummer)
      q = q->next;
    if (!q) {
      p = p->next;
      continue;
    }
    exchange(list, p, q);
    // After the exchange p stands further back, so going on from it would pass over the nodes now
    // ahead of it.
    p = list.first;
  }
}

} // namespace

// Hands out the live table, not a copy: changes take effect in the next run of the assistant.
Lastschema *Lastschema_Table(void)
{
  fillTable();
  return as().table;
}

// Returns 0 without opening a sheet when nothing is offered. "zurück" on page 2 starts the loop
// again with page 1, while the selected line is kept.
int Run_Lastschema_Assistent(void)
{
  AssistantState &a = as();
  if (a.cx == -1 && a.cy == -1) {
    a.cx = NPIXEL_X / 2;
    a.cy = NPIXEL_Y / 2;
  }
  fillTable();
  bool any = false;
  for (int i = 0; i < LASTSCHEMA_SLOTS; ++i)
    any = any || offered(i);
  if (!any)
    return 0;
  for (;;) {
    if (pageOne() == 1)
      return 0;
    const int code = pageTwo();
    if (code == 1)
      return 0;
    // The create routine only adds nodes to the editor's lists, so the tree is rebuilt and redrawn
    // afterwards to show them.
    if (code == 2) {
      a.table[a.current].create();
      Build_Einw_Tree(0);
      redrawTreeView(Einw_Editor().tree);
      return 1;
    }
  }
}

// Slots from n on keep their flags, and a preselect outside the range leaves the selected line
// unchanged.
int Set_Lastschema_Flags(const int *flags, int preselect, int n)
{
  if (!flags || n <= 0)
    return 0;
  AssistantState &a = as();
  for (int i = 0; i < n && i < LASTSCHEMA_SLOTS; ++i) {
    a.table[i].offered = flags[i];
    if (preselect == i) {
      int count = 0;
      for (int j = 0; j <= i; ++j)
        count += a.table[j].offered != 0;
      a.selectedLine = count - 1;
    }
  }
  return 1;
}

// Each output may be null and is then left out.
int Get_Lastschema_Flags(int *flags, int *preselect, int *size, int n)
{
  AssistantState &a = as();
  if (preselect)
    *preselect = 0;
  int count = 0;
  for (int i = 0; i < n && i < LASTSCHEMA_SLOTS; ++i) {
    if (flags)
      flags[i] = a.table[i].offered;
    count += a.table[i].offered != 0;
    if (preselect && count - 1 == a.selectedLine)
      *preselect = i;
  }
  if (size)
    *size = LASTSCHEMA_SLOTS;
  return 1;
}

int Lastschema_Selected_Line(void) { return as().selectedLine; }

void Lastschema_Centre(int *x, int *y)
{
  if (x)
    *x = as().cx;
  if (y)
    *y = as().cy;
}

// Unlike Lastschema_Centre this writes through all four pointers without a test, so none may be
// null.
void Lastschema_Page_Two_Area(int *x1, int *y1, int *x2, int *y2)
{
  *x1 = kPageTwoArea[0], *y1 = kPageTwoArea[1], *x2 = kPageTwoArea[2], *y2 = kPageTwoArea[3];
}

void Sort_Einwirkungen_By_Nummer(void) { sortByNummer(Einw_Editor().einwirkungen); }
void Sort_Lastfaelle_By_Nummer(void) { sortByNummer(Einw_Editor().lastfaelle); }
void Sort_Imperfektionen_By_Nummer(void) { sortByNummer(Einw_Editor().imperfektionen); }

void Reset_Lastschema_For_Tests(void)
{
  // Also clears the filled marks, so the table is blank until the next fillTable.
  as() = AssistantState();
  lastschema::resetBuilding();
  lastschema::resetSteel();
  lastschema::resetBridges();
}

// ---- helpers of the create routines ------------------------------------------------------------

namespace lastschema {

int alwaysOn = 1;

// 2.0 gives 2, 2.3 gives 3, and a NaN fails the comparison and gives 0.
int countOf(double v) { return v > 0 ? int(std::ceil(v)) : 0; }

// Cuts toward zero, so 2.3 gives 2 here but 3 in countOf.
int truncated(double v) { return int(v); }

void countField(int area, int x, int y, double *v, const char *format, int maximum,
                const char *name)
{
  Add_Float_to_View_Area(area, x, y, v, format, 4096, BLACK_CI, &alwaysOn);
  Set_Float_Rule_of_View_Area(area, 0, maximum, 0, name, "-");
}

namespace {
template <size_t N>
void putName(char (&field)[N], const char *text, int width)
{
  // Width 0 stores the text unpadded. The field's own size limits the copy, so a longer text is
  // cut and still terminated.
  std::snprintf(field, N, "%s", width > 0 ? Pad_Blanks(text, width) : text);
}
} // namespace

void startRun(Run &run)
{
  EinwEditorState &s = Einw_Editor();
  run = Run();
  // Restarting a counter while nodes of its kind exist would hand out an identifier twice.
  if (s.einwirkungen.count == 0)
    s.einwirkungIds = 0;
  if (s.lastfaelle.count == 0)
    s.lastfallIds = 0;
}

// Once a constructor has failed, run.stopped makes this and the other node helpers return at once.
// A create routine can therefore pass a null result on to folder or loadCase without testing it.
// The number is raised only after the node exists, so a failure leaves no gap.
EinwTreeEinwirkung *action(Run &run, const char *name, int art, int kategorie, bool fixedName)
{
  if (run.stopped)
    return nullptr;
  EinwTreeEinwirkung *e = New_EinwTree_Einwirkung();
  if (!e) {
    run.stopped = true;
    return nullptr;
  }
  putName(e->name, name, fixedName ? 0 : 24);
  e->nummer = ++run.einwNummer;
  e->art = art;
  e->kategorie = kategorie;
  e->open = 2;
  return e;
}

// Without a parent the folder hangs directly under the action. Folders take no number from the
// run.
EinwTreeLastfallGruppe *folder(Run &run, EinwTreeEinwirkung *e, const char *name, int typ,
                               int brueckenTyp, EinwTreeLastfallGruppe *parent)
{
  if (run.stopped)
    return nullptr;
  EinwTreeLastfallGruppe *g = New_EinwTree_LastfallGruppe();
  if (!g) {
    run.stopped = true;
    return nullptr;
  }
  putName(g->name, name, 31);
  g->typ = typ;
  g->brueckenTyp = brueckenTyp;
  g->einwirkung = e;
  g->parent = parent;
  g->open = 2;
  return g;
}

// Numbers run on through all actions of a run, not per action. A null g puts the load case
// directly under the action.
EinwTreeLastfall *loadCase(Run &run, EinwTreeEinwirkung *e, EinwTreeLastfallGruppe *g,
                           const char *name, int typ, int gruppe)
{
  if (run.stopped)
    return nullptr;
  EinwTreeLastfall *l = New_EinwTree_Lastfall();
  if (!l) {
    run.stopped = true;
    return nullptr;
  }
  putName(l->name, name, 24);
  l->nummer = ++run.lfNummer;
  l->typ = typ;
  l->altGruppe = gruppe;
  l->gruppe = g;
  l->einwirkung = e;
  return l;
}

// The format must hold exactly one int conversion: "Wind %d" with count 2.4 gives Wind 1, Wind 2
// and Wind 3.
void plainCases(Run &run, EinwTreeEinwirkung *e, const char *format, double count, int group)
{
  for (int k = 1; k <= countOf(count); ++k) {
    char name[48];
    std::snprintf(name, sizeof name, format, k);
    loadCase(run, e, nullptr, name, group ? EINW_LF_ALTERNATIV : EINW_LF_ADDITIV,
             group ? group : 1);
  }
}

// Returns the number from 1, while the name is stored from index 0. There are at most ten groups:
// an eleventh call leaves the number at 10 and replaces the name of group 10.
int openGroup(Run &run, const char *name)
{
  if (run.groups < 10)
    ++run.groups;
  Set_Alt_Group_Name(run.groups - 1, Pad_Blanks(name, 41));
  return run.groups;
}

// Numbers start at 1 on each call, as the run keeps no counter for imperfections. Each one begins
// without rows.
void imperfections(Run &run, double count)
{
  for (int k = 1; k <= countOf(count) && !run.stopped; ++k) {
    EinwTreeImperfektion *m = New_EinwTree_Imperfektion();
    if (!m) {
      run.stopped = true;
      return;
    }
    char name[32];
    std::snprintf(name, sizeof name, "Imperfektion (%d)", k);
    putName(m->name, name, 24);
    m->nummer = k;
    m->typ = 1;
    m->rows = nullptr;
    m->rowCount = 0;
    m->exchangeInt = 1;
    m->eigenform = 1;
    m->exzentrizitaet = 0.0;
    m->kriechzahl = 2.5;
  }
}

} // namespace lastschema
