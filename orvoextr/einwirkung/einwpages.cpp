// The property pages of the actions editor; see einwpages.h.
#include "orvoextr/einwirkung/einwpages.h"

#include "orvoextr/einwirkung/einwcheck.h"
#include "orvoextr/einwirkung/einwstate.h"
#include "orvoextr/einwirkung/einwtree.h"
#include "orvoextr/einwirkung/lastschema.h"

#include "kvtlib/kvtmem.h"
#include "kvtlib/kvtread.h"
#include "platform/orvogrft/treeimage.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxfont.h"
#include "platform/orvowin/px/pxgraf.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The ten alternative groups of the load-case page: the first button's top and the row step, so
// that the last row ("J: ...", its label 12 pixels below its button) ends within the page's 449
// pixels.
constexpr int kGroupTop = 290, kGroupStep = 15;

// The index is the bridge type itself: the folder list is filled in this order and
// Einw_Handle_Brueckentyp stores the chosen position unchanged in brueckenTyp, so inserting or
// moving a line changes the meaning of stored types. Umlauts in this file are octal escapes of the
// DOS code page (\204 for a-umlaut, \201 for u-umlaut). An octal escape ends after three digits,
// whereas a hex escape in a word like "Fl\204chen" would swallow the following c.
const char *const kBruecke[EINW_BRUECKEN_TYPEN] = {
    "Eigengewicht G1", "Eigengewicht G2", "Eigengewicht G3", "horizontaler Erddruck",
    "Vorspannung mit sofortigem Verbund", "Vorspannung mit nachtr\204gl. Verbund",
    "wahrscheinliche St\201tzensenkung", "m\224gliche St\201tzensenkung", "Lagerwechsel",
    "alt. gleichm\204\341ige Temperatur", "alt. ungleichm\204\341ige Temperatur",
    "alternative Windlast", "Restfl\204chenlast (p=3.0 kN/m2)", "Gehwegfl\204chenlast (p=5.0 kN/m2)",
    "alternative Spur", "Hauptspur", "Fl\204chen\201berlast einer Hauptspur",
    "Tandem-Stellung einer Hauptspur", "alternative Erdbebenlast", "alternative Sonderlast",
    "Fahrzeug LM3", "alternative Eisenbahnlasttypen", "alternative UIC71-Stellungen",
    "alternative SW/0-Stellungen", "alternative SW/2-Stellungen", "verbundlose Vorspannung",
    "externe Vorspannung"};

// Position equals the stored class: kled runs from 0 to 4 and is also the selected line of the
// KLED list.
const char *const kKled[5] = {"st\204ndig", "lang", "mittel", "kurz", "sehr kurz"};

// Slot 0 is an empty placeholder, so that the kinds 1 to 7 index the table directly.
const char *const kArten[8] = {"", "st\204ndige Lasten", "ver\204nderliche Lasten",
                               "Fl\201ssigkeitsdruck/Maschinenlasten", "Zwang", "Vorspannung",
                               "Sonderlast", "Erdbeben"};

// Category labels for norm 0, indexed by category 1 to 11 with slot 0 unused.
const char *const kKategorien0[12] = {"",
                                      "Nutzlast: Wohn-, B\201ror\204ume",
                                      "Nutzlast: Versammlungs-, Verkaufsr\204ume",
                                      "Nutzlast: Lagerr\204ume",
                                      "Verkehrslast: Fahrzeug bis 30 kN",
                                      "Verkehrslast: Fahrzeug bis 160 kN",
                                      "Verkehrslast: Dachlasten",
                                      "Schneelast",
                                      "Windlast",
                                      "Temperatur",
                                      "Baugrundsetzung",
                                      "sonstige Einwirkungen"};

// Category labels for norm 1. The filled entries (1, 2, 3, 7, 8 and 11) are the same set that
// Einw_Kategorie_Activity calls labelled, so a change here has to be made there as well.
const char *const kKategorien1[12] = {"",
                                      "- Wohn-, B\201ror\204ume",
                                      "- Versammlungs-, Verkaufsr\204ume",
                                      "- Lagerr\204ume",
                                      "",
                                      "",
                                      "",
                                      "Schneelasten",
                                      "Windlasten",
                                      "",
                                      "",
                                      "sonstige Einwirkungen"};

// The labels the action page draws, for the editor's standard.
const char *g_artLabels[8];
// Both label arrays hold pointers into the constant tables above, not copies, so nothing has to be
// freed.
const char *g_katLabels[12];
// While this is false, the next request for a label fills both arrays from the editor's current
// norm. After that they follow a change of norm only through Update_Einw_Labels, or through
// Forget_Einw_Pages, which clears the flag.
bool g_labelsSet = false;

// ---- the page controls -----------------------------------------------------------------------------

struct Pages {
  // True once Build_Einw_Pages has created the controls. Without it Show_Einw_Page still updates
  // the editor state but draws nothing.
  bool built = false;
  // Origin of the page area on the sheet. The drawing helpers take offsets from this point, and
  // the controls are placed relative to it.
  int x = 0, y = 0;
  // Kind of the page on display, -1 while none is shown.
  int shown = -1;
  // action page
  double eNummer = 0;
  // Holds the 24 characters of an action name plus the terminator; the same holds for lName and
  // mName, while oName takes the 31 characters of a folder name.
  char eName[32] = "";
  // The e, o, l and m values are edit buffers bound to the controls by address. Show_Einw_Page
  // copies a node into them, and Edit_Einw_Page hands them to the handlers, which write back to
  // the node.
  int eArt = 1, eKategorie = 11, eSchwingung = 0, eKledAuto = 0, eKled = 0;
  // Control handles, 0 when a control does not exist. Slot 0 of hArt and hKat stays unused so that
  // the kind or category number is the index.
  int hENummer = 0, hEName = 0, hArt[8] = {}, hKat[12] = {}, hSchwingung = 0, hInfo33 = 0,
      hAuto = 0, hKled = 0, hInfo38 = 0;
  // folder page
  char oName[40] = "";
  // List positions counted from 0. For oParent, position 0 is the entry "kein Lastfallordner" and
  // the folders start at 1, matching the row numbers given by Einw_Ordner_Choices.
  int oEinwirkung = 0, oParent = 0, oTyp = 0, oBruecke = 0;
  int hOName = 0, hOEinwirkung = 0, hOParent = 0, hOTyp = 0, hOBruecke = 0;
  // load-case page
  double lNummer = 0;
  char lName[32] = "";
  // lOrdner is a folder row like oParent. lGruppe counts from 1 to 10, whereas the group name
  // functions count from 0.
  int lEinwirkung = 0, lKeine = 0, lOrdner = 0, lTyp = 0, lGruppe = 1;
  int hLNummer = 0, hLName = 0, hLEinwirkung = 0, hKeine = 0, hLOrdner = 0, hLTyp = 0,
      hGruppe[11] = {};
  // imperfection page
  double mNummer = 0;
  char mName[32] = "";
  int mTyp = 1;
  // mEigenform is a whole number in the node but a double here, because the float control writes
  // to a double; the handler converts it back.
  double mEigenform = 1, mExz = 0, mKriech = 0;
  int hMNummer = 0, hMName = 0, hManuell = 0, hEigenwert = 0, hEigenform = 0, hExz = 0,
      hKriech = 0, hTable = 0;
};

// The one set of page data. The controls keep the addresses of its members, so the object has to
// stay in place; Build_Einw_Pages and Forget_Einw_Pages therefore assign a fresh value to it
// instead of replacing the object.
Pages &pg()
{
  static Pages p;
  return p;
}

// Optional callback told of each Show_Einw_Page call; null means nobody listens.
void (*g_pageRecorder)(int, void *) = nullptr;

// Controls of each page (for hiding).
std::vector<int> pageControls(int kind)
{
  const Pages &p = pg();
  std::vector<int> v;
  switch (kind) {
  case EINW_PAGE_EINWIRKUNG:
    v = {p.hENummer, p.hEName, p.hSchwingung, p.hInfo33, p.hAuto, p.hKled, p.hInfo38};
    // The ranges start at 1 to leave out the unused slot 0. The end pointer is one past the last
    // button, so hArt + 8 still includes kind 7.
    v.insert(v.end(), p.hArt + 1, p.hArt + 8);
    v.insert(v.end(), p.hKat + 1, p.hKat + 12);
    break;
  case EINW_PAGE_ORDNER: v = {p.hOName, p.hOEinwirkung, p.hOParent, p.hOTyp, p.hOBruecke}; break;
  case EINW_PAGE_LASTFALL:
    v = {p.hLNummer, p.hLName, p.hLEinwirkung, p.hKeine, p.hLOrdner, p.hLTyp};
    v.insert(v.end(), p.hGruppe + 1, p.hGruppe + 11);
    break;
  case EINW_PAGE_IMPERFEKTION:
    v = {p.hMNummer, p.hMName, p.hManuell, p.hEigenwert, p.hEigenform, p.hExz, p.hKriech, p.hTable};
    break;
  // Information pages and the value -1 for "no page" have no controls and give an empty list, so
  // callers can loop over the result without testing the kind.
  default: break;
  }
  return v;
}

// ---- drawing helpers -----------------------------------------------------------------------------

void text(int dx, int dy, const char *t, bool grey = false, int font = 4096)
{
  // Offsets become sheet coordinates here. The default font 4096 is the one textWidth measures
  // with; the headings pass 4098 instead.
  Draw_Funny_Text_to_PS(pg().x + dx, pg().y + dy, t, font, grey ? 1 : 0);
}

void lines(int dx, int dy, std::initializer_list<const char *> ts, bool grey = false)
{
  for (const char *t : ts) {
    text(dx, dy, t, grey);
    dy += 14;
  }
}

// A tree picture k beside a text on the page (Draw_TreeViewImage centres it on the point).
void picture(int k, int dx, int dy)
{
  // The picture call is given the sheet displacement on top of the page origin, unlike the text
  // and line calls of these helpers. Without it the picture would not line up with the text beside
  // it on a displaced sheet.
  int sx = 0, sy = 0;
  Inquire_Prop_Sheet_Displacement(&sx, &sy);
  Draw_TreeViewImage(TREEVIEW_IMAGE_PICTURE + k, pg().x + dx + sx, pg().y + dy + sy, BLACK_CI);
}

// An arrow pointing left from (dx, dy) to x = tip on the page.
void arrow(int dx, int dy, int tip)
{
  // The shaft lies 4 pixels above dy, so a caller can pass the dy of the text line the arrow
  // belongs to. arrow(48, 36, 30) draws from x = 44 to the tip at x = 30, at height 32, with a
  // head 5 pixels long.
  const int x = pg().x, y = pg().y + dy - 4;
  Draw_Funny_Line_to_PS(1, x + tip, y, x + dx - 4, y);
  Draw_Funny_Line_to_PS(1, x + tip, y, x + tip + 5, y - 4);
  Draw_Funny_Line_to_PS(1, x + tip, y, x + tip + 5, y + 4);
}

// The far corner is inclusive, hence the -1 on width and height. Texts are painted straight onto
// the sheet and do not vanish with the controls, so this has to run before another page is drawn.
void clearPage()
{
  const Pages &p = pg();
  Draw_Funny_Area_to_PS(2, p.x, p.y, p.x + EINW_PAGE_WIDTH - 1, p.y + EINW_PAGE_HEIGHT - 1, 1);
}

// Activities in this file are 1 for usable, -1 for visible but greyed and 0 for hidden. A handle
// of 0 is skipped, which lets the handlers run when no pages have been built.
void setActivity(int handle, int activity)
{
  if (handle)
    Change_Activity_PS(handle, activity);
}

// ---- tree refresh --------------------------------------------------------------------------------

template <class T>
void refreshTree(T *node)
{
  // Does nothing without a tree, so the handlers also work on the data alone. The element is read
  // only after the refresh, so that the node's current tree element is the one brought into view.
  EinwEditorState &s = Einw_Editor();
  if (!s.tree)
    return;
  Refresh_Einw_Tree();
  if (node && node->element)
    showTreeViewElement(s.tree, node->element, 1);
}

// The padded name of a node after an edit: quotes as backquotes.
void storeName(char *nodeName, int width, char *edited)
{
  // The quotes are replaced in the caller's buffer, so the edit field shows the changed text too.
  // The node's name is then cut or padded with blanks to exactly width characters: "Wind" with
  // width 24 gets 20 trailing blanks. nodeName must have room for width + 1 bytes.
  Strip_Quotes(edited);
  std::snprintf(nodeName, size_t(width) + 1, "%-*.*s", width, width, edited);
}

// The position of an action in the list, 0 for none.
int positionOf(const EinwTreeEinwirkung *e)
{
  // Counts from 0, as Get_Nth_Einwirkung expects its position. The result 0 therefore also stands
  // for the first action, and the load-case page asks only when an action is assigned.
  int i = 0;
  for (const EinwTreeEinwirkung *x = Einw_Editor().einwirkungen.first; x; x = x->next, ++i)
    if (x == e)
      return i;
  return 0;
}

// An unknown value selects position 0, which mirrors the type handlers: they take the first list
// entry for a position out of range. With n = 0 the list is not read.
int positionIn(const int *list, int n, int value)
{
  for (int i = 0; i < n; ++i)
    if (list[i] == value)
      return i;
  return 0;
}

// Shows the lines in one message box. A null title skips the title call. Since the box is drawn
// before the function returns, a caller may pass a line held in a local buffer.
void message(const char *title, std::initializer_list<const char *> ls)
{
  Init_Message();
  if (title)
    Set_Message_Title(title);
  Set_Message_Symbol(2, 1, 0, 0);
  for (const char *l : ls)
    Fill_Message(l);
  Draw_Message();
}

// Walks up the parent chain and counts the folder as lying below itself. A null g gives false. The
// walk ends only because the chain has no cycle, which Einw_Ordner_Choices protects by not
// offering such parents.
bool below(const EinwTreeLastfallGruppe *g, const EinwTreeLastfallGruppe *folder)
{
  for (; g; g = g->parent)
    if (g == folder)
      return true;
  return false;
}

// Replaces the whole content of a list. With n = 0 it only empties the list, and values may then
// be null; the folder page uses this before adding its single entry for norm 5.
void fillTypList(int handle, const int *values, int n, const char *(*name)(int))
{
  PS_STRINGLIST *list = Stringlist_of_PS(handle);
  if (!list)
    return;
  Truncate_Stringlist_of_PS(list, 0);
  for (int i = 0; i < n; ++i)
    Fill_Stringlist_of_PS(list, BLACK_CI, name(values[i]));
}

// ---- the show operations ------------------------------------------------------------------------

void drawEinwirkungPage(EinwTreeEinwirkung *e)
{
  // Expects the page to be cleared and its controls hidden, as Show_Einw_Page does first. It
  // paints the texts and sets the activity of every control on this page; the values themselves
  // are already in the bound buffers.
  Pages &p = pg();
  const EinwEditorState &s = Einw_Editor();
  const int norm = s.norm;
  text(10, 20, "Einwirkung   (Nummer und Bezeichnung)");
  text(10, 70, "Einwirkung", false, 4098);
  for (int a = 1; a <= 7; ++a) {
    // For norm 5 this repeats the rule that Einw_Art_Activity also contains, so the two have to be
    // changed together.
    const int act = norm == 5 ? (a == 1 || a == 2 || a == 5 || a == 6 ? 1 : 0) : Einw_Art_Activity(norm, a);
    setActivity(p.hArt[a], act);
    // The label sits 12 pixels below the top of its button and uses the spacing of
    // Build_Einw_Pages. For kind 4 the button starts at 76 + 54 = 130 and the text is at 142.
    if (act != 0)
      text(32, 76 + 18 * (a - 1) + 12, Einw_Shown_Art_Label(a), act != 1);
  }
  // Must match the table of the same name in Build_Einw_Pages, or labels and buttons drift apart.
  // The steps are 15 pixels, except for the gap between 256 and 285 that leaves room for the
  // second heading of norm 0.
  static const int katY[12] = {0, 226, 241, 256, 285, 300, 315, 330, 345, 360, 375, 390};
  for (int k = 1; k <= 11; ++k) {
    const int act = norm == 5 ? 0 : Einw_Kategorie_Activity(norm, e->art, k);
    setActivity(p.hKat[k], act);
    // A visible button need not have a label: with norm 1, category 4 has activity -1 but an empty
    // text, so both are tested.
    if (act != 0 && *Einw_Shown_Kategorie_Label(k))
      text(32, katY[k] + 12, Einw_Shown_Kategorie_Label(k), act != 1);
  }
  // The space around the category buttons is used differently for each norm. The heading colours
  // in the first two cases follow the rules of Einw_Kategorie_Activity, so that a heading is grey
  // when the buttons below it are.
  switch (norm) {
  case 0:
    text(10, 222, "Nutzlast:", e->art != EINW_ART_VERAENDERLICH, 4098);
    text(10, 281, "Verkehrslast:", e->art != EINW_ART_VERAENDERLICH, 4098);
    break;
  case 1:
    text(10, 222, "Nutzlast", e->art == EINW_ART_STAENDIG || e->art == EINW_ART_SONDERLAST, 4098);
    lines(120, 290, {"nicht gekennzeichnete", "Eintr\204ge verhalten sich", "wie ver\204nderliche Lasten!"});
    break;
  case 2:
  case 3:
  case 4: {
    const char *name = norm == 2 ? nullptr : norm == 3 ? "DIN 1045 ('88)" : "DIN 1052 ('88)";
    if (name)
      lines(60, 230, {"Einstellungen zur", name, " "});
    else
      lines(60, 230, {"Einstellungen zur", "Festlegung der", "Teilsicherheitsbeiwerte"});
    lines(60, 272, {"nicht gekennzeichnete", "Eintr\204ge verhalten sich", "wie ver\204nderliche Lasten!"});
    text(60, 328, norm == 2 ? "nach DIN 18800 ist" : norm == 3 ? "nach DIN 1045 ('88) ist" : "nach DIN 1052 ('88) ist");
    lines(60, 342, {"eine Klassifizierung ", "ver\204nderlicher Lasten", "nicht erforderlich."});
    break;
  }
  // Norm 5 ends up here. Its category buttons are all hidden, which frees the area from 230
  // downwards for this text.
  default:
    lines(10, 230, {"Bei den Nachweisen im Br\201ckenbau", "nach EC2-2, FB101/102 und DIN 1072/4227",
                    "werden die \201berlagerungstechnischen", "Eigenschaften der Lastf\204lle allein",
                    "\201ber die Lastfallordner und deren", "br\201ckenbauspezifischen Typisierungen",
                    "gesteuert."});
    break;
  }
  setActivity(p.hENummer, 1);
  setActivity(p.hEName, 1);
  // The fatigue check box and its info button appear only with ec2Option, the duration controls
  // below only with kledOption; otherwise they stay hidden and their labels are not drawn.
  setActivity(p.hSchwingung, s.ec2Option ? 1 : 0);
  setActivity(p.hInfo33, s.ec2Option ? 1 : 0);
  if (s.ec2Option)
    text(32, 426, "Schwingungserzeugend nach EC2");
  setActivity(p.hAuto, s.kledOption ? 1 : 0);
  // With the automatic choice on, the list stays visible but grey, since the class is then
  // computed from kind and category.
  setActivity(p.hKled, s.kledOption ? Einw_KLED_List_Activity(e->kledAuto) : 0);
  setActivity(p.hInfo38, s.kledOption ? 1 : 0);
  if (s.kledOption) {
    text(186, 346, "KLED:", false, 4098);
    text(222, 328, "auto");
  }
}

// Paints the texts, refills the lists that depend on the folder and sets the activities. The lists
// are rebuilt on each showing because actions, folders and names may have changed since the last
// one.
void drawOrdnerPage(EinwTreeLastfallGruppe *g)
{
  Pages &p = pg();
  const EinwEditorState &s = Einw_Editor();
  text(10, 20, "Lastfallordnerbezeichnung");
  text(10, 62, "geh\224rt zur Einwirkung");
  text(10, 150, "in Lastfallordner");
  lines(10, 222, {"alle Elemente der n\204chsten Ebene in diesem", "Ordner verhalten sich \201berlagerungstechnisch"});
  if (g->typ == EINW_ORDNER_BRUECKE)
    text(10, 248, "und sind vom Typ");
  lines(10, 414, {"Dieser Ordner entspricht einer Extremierung", "seiner Elemente und ist vom Typ"});
  // A top-level folder is combined additively. Below another folder the page refers to that parent
  // instead, naming it beside the folder picture.
  if (!g->parent) {
    text(10, 442, "additiv", false, 4098);
  } else {
    text(10, 442, "siehe");
    picture(EINW_PIC_ORDNER, 52, 438);
    text(64, 442, Trim_Blanks(g->parent->name));
  }
  Get_Einwirkung_Choice_List(Stringlist_of_PS(p.hOEinwirkung), 0);
  // Passing g as the folder to exclude keeps g and its subfolders out of the parent list. Choosing
  // one of them would close a loop in the parent chain, and below() would then never end.
  Einw_Ordner_Choices(Stringlist_of_PS(p.hOParent), g->einwirkung, g);
  // Valid only after the call above, which renumbers the rows for this folder. A parent that is
  // not offered has row 0 and shows as "kein Lastfallordner".
  p.oParent = g->parent ? g->parent->row : 0;
  // Norm 5 knows a single folder type, so the list gets just this entry and position 0 is selected
  // whatever typ holds. Einw_Ordner_Activity greys the list at the same time.
  if (s.norm == 5) {
    const char *only = Einw_Ordner_Typ_Name(EINW_ORDNER_BRUECKE);
    fillTypList(p.hOTyp, nullptr, 0, Einw_Ordner_Typ_Name);
    Fill_Stringlist_of_PS(Stringlist_of_PS(p.hOTyp), BLACK_CI, only);
    p.oTyp = 0;
  } else {
    fillTypList(p.hOTyp, s.ordnerTypList, s.ordnerTypCount, Einw_Ordner_Typ_Name);
    p.oTyp = positionIn(s.ordnerTypList, s.ordnerTypCount, g->typ);
  }
  PS_STRINGLIST *bridges = Stringlist_of_PS(p.hOBruecke);
  // The bridge types are fixed, so the list is filled only while it is empty. Without the count
  // test each showing would append all the names again.
  if (bridges && Count_Stringlist_of_PS(bridges) == 0)
    for (const char *b : kBruecke)
      Fill_Stringlist_of_PS(bridges, BLACK_CI, b);
  const EinwOrdnerActivity a = Einw_Ordner_Activity(s.norm, g->typ);
  setActivity(p.hOName, 1);
  setActivity(p.hOEinwirkung, 1);
  setActivity(p.hOParent, 1);
  setActivity(p.hOTyp, a.typList);
  setActivity(p.hOBruecke, a.brueckenList);
}

// The area below the folder list has three forms: a reference to the folder when the load case
// lies in one, a warning for norm 5 without a folder, and otherwise the type list with the
// alternative groups. Einw_Lastfall_Activity hides the type and group controls in the first two
// cases, so they do not cover the text.
void drawLastfallPage(EinwTreeLastfall *l)
{
  Pages &p = pg();
  const EinwEditorState &s = Einw_Editor();
  text(10, 20, "Lastfall   (Nummer und Bezeichnung)");
  text(10, 62, "Lastfall", false, 4098);
  text(10, 84, "geh\224rt zur Einwirkung");
  text(222, 82, "keine");
  text(10, 170, "in Lastfallordner");
  const EinwLastfallActivity a = Einw_Lastfall_Activity(l, s.norm, s.dialogOptions);
  if (l->gruppe) {
    text(10, 260, "Lastfalltyp siehe Ordner");
    picture(EINW_PIC_ORDNER, 16, 276);
    text(28, 280, Trim_Blanks(l->gruppe->name));
  } else if (s.norm == 5) {
    lines(10, 250, {"Ein Lastfall, der keinem br\201ckenbau-", "spezifischen Lastfallordner zugeordnet",
                    "ist, kann bei den Nachweisen nicht", "ber\201cksichtigt werden!"});
  } else {
    text(10, 246, "Lastfalltyp:");
    text(10, kGroupTop - 6, "Gruppenzuordnung");
  }
  Get_Einwirkung_Choice_List(Stringlist_of_PS(p.hLEinwirkung), 0);
  // Nothing is excluded here: a load case contains no folders, so no choice can form a loop. The
  // row below is read after this call because the call assigns it.
  Einw_Ordner_Choices(Stringlist_of_PS(p.hLOrdner), l->einwirkung, nullptr);
  p.lOrdner = l->gruppe ? l->gruppe->row : 0;
  fillTypList(p.hLTyp, s.lfTypList, s.lfTypCount, Einw_Lastfall_Typ_Name);
  p.lTyp = positionIn(s.lfTypList, s.lfTypCount, l->typ);
  setActivity(p.hLNummer, 1);
  setActivity(p.hLName, 1);
  setActivity(p.hKeine, a.keine);
  setActivity(p.hLEinwirkung, a.einwirkung);
  setActivity(p.hLOrdner, a.ordner);
  setActivity(p.hLTyp, a.typ);
  // Buttons count from 1 and group names from 0, hence k - 1. The label offset of 12 pixels and
  // the row step match the button positions in Build_Einw_Pages.
  for (int k = 1; k <= 10; ++k) {
    setActivity(p.hGruppe[k], a.gruppen);
    if (a.gruppen != 0)
      text(32, kGroupTop + kGroupStep * (k - 1) + 12, Get_Alt_Group_Name(k - 1), a.gruppen != 1);
  }
}

void drawImperfektionPage(EinwTreeImperfektion *m)
{
  Pages &p = pg();
  const EinwEditorState &s = Einw_Editor();
  // The texts for the creep values are grey unless the type is 2, the same condition that enables
  // the fields through werte.
  const bool grey = m->typ != 2;
  text(10, 20, "Imperfektion   (Nummer und Bezeichnung)");
  text(10, 70, "Imperfektion", false, 4098);
  text(10, 90, "Imperfektionstyp");
  text(150, 88, "manuell");
  text(150, 106, "Eigenwert");
  lines(10, 134, {"Knickform zur Ber\201cksichtigung", "des Kriechens im Stahlbetonbau"}, grey);
  text(10, 176, "ausgew\204hlte Eigenform  . . . . . . .", grey);
  lines(10, 198, {"zus\204tzliche Ausmitte f\201r", "Knickfigur in m  . . . . . . . . . . . . . ."}, grey);
  text(10, 238, "Kriechzahl f\201r Dauerlast . . . . . . .", grey);
  text(14, 266, "Lastfall", grey);
  text(64, 266, "Faktor", grey);
  lines(150, 290, {"Lastkollektiv, das", "die kriecherzeugende", "Dauerlast repr\204sentiert"}, grey);
  const EinwImperfektionActivity a = Einw_Imperfektion_Activity(m->typ, s.imperfektionFlags);
  setActivity(p.hMNummer, 1);
  setActivity(p.hMName, 1);
  setActivity(p.hManuell, a.manuell);
  setActivity(p.hEigenwert, a.eigenwert);
  setActivity(p.hEigenform, a.werte);
  setActivity(p.hExz, a.werte);
  setActivity(p.hKriech, a.werte);
  setActivity(p.hTable, a.werte);
  Set_Table_Column_Activity_PS(p.hTable, 0, a.werte);
  Set_Table_Column_Activity_PS(p.hTable, 1, a.werte);
  // The table keeps its own cells, so it is emptied first; otherwise a node with fewer rows would
  // still show the last lines of the one before.
  Clear_Table_of_PS(p.hTable);
  // The extra test on rows protects against a count without an array.
  for (int i = 0; i < m->rowCount && m->rows; ++i) {
    char v[32];
    std::snprintf(v, sizeof v, "%d", m->rows[i].lastfall);
    Set_Table_Cell_of_PS(p.hTable, i, 0, v);
    // Six significant digits without trailing zeros: a factor of 1.35 is written as "1.35" and
    // 0.1234567 as "0.123457".
    std::snprintf(v, sizeof v, "%.6g", m->rows[i].faktor);
    Set_Table_Cell_of_PS(p.hTable, i, 1, v);
  }
}

// Shows the explanation for the folder of load cases without an action, and the start text for any
// other kind that reaches it, including a node page that was requested without a node.
void drawInfoPage(int kind)
{
  if (kind == EINW_PAGE_OHNE_NACHWEIS) {
    picture(EINW_PIC_OHNE_NACHWEIS, 24, 40);
    lines(50, 36, {"Dieser Ordner enth\204lt Lastf\204lle", "ohne Einwirkungszuordnung. Diese",
                   "werden von den Nachweisen ignoriert."});
    lines(50, 96, {"Klicken Sie auf das M\201lleimersymbol,", "um den Ordner mit all seinen Last-",
                   "f\204llen zu l\224schen. Bedenken Sie, dass", "dabei gegebenenfalls auch die den",
                   "Lastf\204llen zugeordneten Lastbilder", "verloren gehen."});
    return;
  }
  picture(EINW_PIC_EINWIRKUNG, 24, 40);
  lines(50, 36, {"Klicken Sie auf den nebenstehend", "dargestellten Button, um eine",
                 "neue Einwirkung zu erzeugen."});
  arrow(48, 36, 30);
  // The hint to click on an action in the tree makes sense only when there is at least one.
  if (Einw_Editor().einwirkungen.count > 0) {
    lines(50, 96, {"Klicken Sie im Baumfenster auf", "eine der bereits eingerichteten",
                   "Einwirkungen, um ihre Eigenschaften", "zu bearbeiten."});
    arrow(48, 96, 4);
  }
}

// ---- the table lines of the imperfection page ----------------------------------------------------

void readTable(std::vector<double> &lf, std::vector<double> &f)
{
  const int h = pg().hTable;
  // Collects the filled rows into two vectors of equal length, as Einw_Handle_Lastkollektiv needs
  // them. Rows with both cells empty are skipped, so gaps in the table close up. A missing load
  // case becomes 0 and a missing factor 1: the rows ("3", ""), ("", "") and ("7", "1.35") give lf
  // = {3, 7} and f = {1, 1.35}.
  for (int r = 0; r < Count_Table_Rows_of_PS(h); ++r) {
    const char *a = Get_Table_Cell_of_PS(h, r, 0);
    const char *b = Get_Table_Cell_of_PS(h, r, 1);
    if ((!a || !*a) && (!b || !*b))
      continue;
    lf.push_back(a && *a ? std::atof(a) : 0.0);
    f.push_back(b && *b ? std::atof(b) : 1.0);
  }
}

} // namespace

// ---- texts -----------------------------------------------------------------------------------------

const char *Einw_Brueckentyp_Text(int b) { return b >= 0 && b < EINW_BRUECKEN_TYPEN ? kBruecke[b] : ""; }
// Numbers out of range give an empty text rather than a null pointer, as in the other label
// functions.
const char *Einw_KLED_Text(int k) { return k >= 0 && k < 5 ? kKled[k] : ""; }

const char *Einw_Norm_Text(int norm)
{
  static const char *const names[6] = {"DIN 1055-100 bzw. Eurocode", "Eurocode", "DIN 18800",
                                       "DIN 1045 (1988)", "DIN 1052 (1988)",
                                       "DIN 1072 bzw. Br\201ckenbau"};
  return norm >= 0 && norm < 6 ? names[norm] : "?????";
}

// Also passed to fillTypList as the naming function, so the signature has to stay a plain int to
// text.
const char *Einw_Ordner_Typ_Name(int typ)
{
  switch (typ) {
  case EINW_ORDNER_ADDITIV: return "allgemein additiv";
  case EINW_ORDNER_ALTERNATIV: return "allgemein alternativ";
  case EINW_ORDNER_BRUECKE: return "br\201ckenbauspezifisch";
  case EINW_AUFTEILEN: return "aufteilen";
  default: return "?????";
  }
}

const char *Einw_Lastfall_Typ_Name(int typ)
{
  switch (typ) {
  case EINW_LF_ADDITIV: return "additiv";
  case EINW_LF_ALTERNATIV: return "alternativ";
  case EINW_AUFTEILEN: return "aufteilen";
  default: return "?????";
  }
}

// Gives a text only for the kinds that Einw_Art_Activity reports as 1 under the same norm, and an
// empty string otherwise. Under norm 3, for instance, these are the kinds 1, 2 and 4. The two
// functions have to be kept in step for the norms 0 to 5.
const char *Einw_Art_Label(int norm, int art)
{
  if (art < 1 || art > 7)
    return "";
  bool has;
  switch (art) {
  case 1:
  case 2: has = true; break;
  case 3:
  case 7: has = norm == 0; break;
  case 4: has = norm == 0 || norm == 3; break;
  case 5: has = norm == 0 || norm == 5; break;
  default: has = norm == 0 || norm == 1 || norm == 2 || norm == 5; break;
  }
  return has ? kArten[art] : "";
}

// Only norms 0 and 1 name categories; under the others each category has an empty label.
const char *Einw_Kategorie_Label(int norm, int kategorie)
{
  if (kategorie < 1 || kategorie > 11)
    return "";
  return norm == 0 ? kKategorien0[kategorie] : norm == 1 ? kKategorien1[kategorie] : "";
}

// Has to be called after a change of norm, since the page draws from the stored labels while the
// activities are computed from the current norm.
void Update_Einw_Labels(void)
{
  const int norm = Einw_Editor().norm;
  for (int a = 0; a < 8; ++a)
    g_artLabels[a] = Einw_Art_Label(norm, a);
  for (int k = 0; k < 12; ++k)
    g_katLabels[k] = Einw_Kategorie_Label(norm, k);
  g_labelsSet = true;
}

// Fills the labels on first use, so no caller has to prepare them before showing a page.
const char *Einw_Shown_Art_Label(int art)
{
  if (!g_labelsSet)
    Update_Einw_Labels();
  return art >= 0 && art < 8 ? g_artLabels[art] : "";
}

const char *Einw_Shown_Kategorie_Label(int kategorie)
{
  if (!g_labelsSet)
    Update_Einw_Labels();
  return kategorie >= 0 && kategorie < 12 ? g_katLabels[kategorie] : "";
}

// ---- activity --------------------------------------------------------------------------------------

int Einw_Art_Activity(int norm, int art)
{
  // Norm 5 hides the kinds it does not use (0), while the other norms leave them visible in grey
  // (-1). Kind 3, for example, gives 0 for norm 5, -1 for norm 1 and 1 for norm 0.
  if (norm == 5)
    return art == 1 || art == 2 || art == 5 || art == 6 ? 1 : 0;
  switch (art) {
  case 1:
  case 2: return 1;
  case 3:
  case 5:
  case 7: return norm == 0 ? 1 : -1;
  case 4: return norm == 0 || norm == 3 ? 1 : -1;
  case 6: return norm <= 2 ? 1 : -1;
  default: return 0;
  }
}

// Tells how a category button appears for a norm and the action's kind. Under norm 0 a variable
// action may use all eleven categories, an action of kind EINW_ART_ZWANG only 9 to 11, and the
// other kinds see them greyed. Norms 2 to 4 grey them all, norm 5 hides them.
int Einw_Kategorie_Activity(int norm, int art, int k)
{
  if (k < 1 || k > 11 || norm == 5)
    return 0;
  if (norm == 0) {
    if (k <= 8)
      return art == EINW_ART_VERAENDERLICH ? 1 : -1;
    return art == EINW_ART_VERAENDERLICH || art == EINW_ART_ZWANG ? 1 : -1;
  }
  if (norm == 1) {
    // Has to name exactly the categories with a text in kKategorien1; the rest have no label and
    // so must not be selectable.
    const bool labelled = k <= 3 || k == 7 || k == 8 || k == 11;
    return labelled && art != EINW_ART_STAENDIG && art != EINW_ART_SONDERLAST ? 1 : -1;
  }
  return -1;
}

int Einw_KLED_List_Activity(int kledAuto) { return kledAuto ? -1 : 1; }

EinwOrdnerActivity Einw_Ordner_Activity(int norm, int typ)
{
  // The values follow the member order of the struct, typList before brueckenList. The bridge list
  // is usable only for a folder of the bridge type.
  return {norm == 5 ? -1 : 1, typ == EINW_ORDNER_BRUECKE ? 1 : -1};
}

// Derives the state of the load-case controls from the node alone. Under norm 0, a load case with
// an action, no folder and type EINW_LF_ALTERNATIV gets typ = 1 and gruppen = 1; once it is put
// into a folder both become 0, because the folder then decides the combination.
EinwLastfallActivity Einw_Lastfall_Activity(const EinwTreeLastfall *l, int norm, int flags)
{
  EinwLastfallActivity a{};
  const bool keine = !l->einwirkung;
  // Bit 0x80 locks the "keine" box only while an action is assigned. A load case without an action
  // can still be given one, but cannot lose it again.
  a.keine = (flags & 0x80) && !keine ? -1 : 1;
  a.einwirkung = keine ? -1 : 1;
  // Folders belong to an action, so without one there is nothing to choose from; bit 0x400 greys
  // the list in any case.
  a.ordner = keine || (flags & 0x400) ? -1 : 1;
  a.typ = norm == 5 || l->gruppe ? 0 : keine ? -1 : 1;
  if (l->gruppe || norm == 5)
    a.gruppen = 0;
  else
    a.gruppen = l->einwirkung && l->typ == EINW_LF_ALTERNATIV ? 1 : -1;
  return a;
}

// Bits 1 and 2 of the flag word release the two type buttons, while the value fields depend only
// on the node being of type 2.
EinwImperfektionActivity Einw_Imperfektion_Activity(int typ, int flagWord)
{
  return {flagWord & 1 ? 1 : -1, flagWord & 2 ? 1 : -1, typ == 2 ? 1 : -1};
}

// Numbers the folders of action e from 1 in their row member, sets row to 0 for all others, and
// fills the list, if there is one, in the same order. With folders A and C under e and B under
// another action, the rows are 1, 2 and 0, and the list reads "kein Lastfallordner", A, C. Folders
// equal to or below exclude are left out. The result is the number of folders offered.
int Einw_Ordner_Choices(PS_STRINGLIST *list, const EinwTreeEinwirkung *e,
                        const EinwTreeLastfallGruppe *exclude)
{
  if (list) {
    Truncate_Stringlist_of_PS(list, 0);
    Fill_Stringlist_of_PS(list, Nearest_Color_Index(0, 170, 0), "kein Lastfallordner");
  }
  int n = 0;
  // row is shared by all pages and describes only the latest call. Code that reads row or calls
  // Find_Ordner_By_Row has to run this function first, with the same action and exclusion as the
  // list on display.
  for (EinwTreeLastfallGruppe *g = Einw_Editor().gruppen.first; g; g = g->next) {
    const bool offered = g->einwirkung == e && !(exclude && below(g, exclude));
    g->row = offered ? ++n : 0;
    if (offered && list)
      Fill_Stringlist_of_PS(list, BLACK_CI, Trim_Blanks(g->name));
  }
  return n;
}

// ---- handlers ----------------------------------------------------------------------------------------

namespace {

// The common part of the three number handlers: true when the node takes the new number.
bool newNumber(int &nummer, double *value)
{
  // The entry is cut to a whole number before comparing, so 3.7 on node 3 counts as unchanged and
  // causes no sorting.
  const int v = int(*value);
  if (v == nummer)
    return false;
  // Zero and negative entries are refused by writing the old number back through the pointer;
  // Edit_Einw_Page then repaints the field with it.
  if (*value <= 0) {
    *value = nummer;
    return false;
  }
  nummer = v;
  return true;
}

} // namespace

void Einw_Handle_Einwirkung_Nummer(EinwTreeEinwirkung *e, double *value)
{
  // Sorting comes before the tree refresh, so that the tree is rebuilt in the new order. An
  // unchanged or refused number triggers neither. The load-case and imperfection handlers work the
  // same way.
  if (e && value && newNumber(e->nummer, value)) {
    Sort_Einwirkungen_By_Nummer();
    refreshTree(e);
  }
}

void Einw_Handle_Lastfall_Nummer(EinwTreeLastfall *l, double *value)
{
  if (l && value && newNumber(l->nummer, value)) {
    Sort_Lastfaelle_By_Nummer();
    refreshTree(l);
  }
}

void Einw_Handle_Imperfektion_Nummer(EinwTreeImperfektion *m, double *value)
{
  if (m && value && newNumber(m->nummer, value)) {
    Sort_Imperfektionen_By_Nummer();
    refreshTree(m);
  }
}

// Serves all node types, so it takes the name field and its width separately: 24 characters for
// actions, load cases and imperfections, 31 for folders. The node pointer is only checked, not
// used.
void Einw_Handle_Name(void *node, char *nodeName, int width, char *edited)
{
  if (!node || !nodeName || !edited)
    return;
  const std::string old = Trim_Blanks(nodeName); // Trim_Blanks answers in one static buffer
  // The node's name is padded with blanks, so both sides are trimmed; otherwise leaving the field
  // untouched would look like an edit.
  if (old == Trim_Blanks(edited))
    return;
  storeName(nodeName, width, edited);
  EinwEditorState &s = Einw_Editor();
  if (!s.tree)
    return;
  // The new name appears only after the tree has been emptied and built again; the redraw has to
  // come last.
  Clear_Einw_Tree();
  Build_Einw_Tree(0);
  redrawTreeView(s.tree);
}

// Stores the kind and shows the whole page again, because the category buttons and headings depend
// on it. Choosing the current kind does nothing, so the notes below do not appear twice for one
// choice.
void Einw_Handle_Art(EinwTreeEinwirkung *e, int art)
{
  if (!e || art == e->art)
    return;
  e->art = art;
  // Computed before the page is shown: Show_Einw_Page copies kled into the edit buffer, so the
  // buffer needs no separate update here.
  if (e->kledAuto)
    e->kled = Auto_KLED_Class(e->art, e->kategorie);
  const int norm = Einw_Editor().norm;
  Show_Einw_Page(EINW_PAGE_EINWIRKUNG, e);
  if (norm <= 2 && art == EINW_ART_SONDERLAST)
    message(nullptr, {"Sonderlasten sind der Untersuchung", "von Katastrophenzust\204nden vorbehalten!", " ",
                      "Werden Sonderlasten bei Lastkollektiven", "oder Extremalbildungsvorschriften auf-",
                      "gef\201hrt, so bewirken sie bei Anwendung", "der neuen Normen automatisch eine",
                      "au\341ergew\224hnliche Bemessungssituation!"});
  else if (norm <= 2 && art == EINW_ART_ERDBEBEN)
    message(nullptr, {"Erdbebenlasten sind der Untersuchung", "von Erdbeben vorbehalten!", " ",
                      "Werden Erdbebenlasten bei Lastkollektiven", "oder Extremalbildungsvorschriften auf-",
                      "gef\201hrt, so bewirken sie bei Anwendung", "der neuen Normen automatisch eine",
                      "Erdbebenbemessungssituation!"});
}

// No redraw is needed, as no activity depends on the category. That is why an automatically
// computed class is written to the page buffer as well as to the node.
void Einw_Handle_Kategorie(EinwTreeEinwirkung *e, int kategorie)
{
  if (!e)
    return;
  e->kategorie = kategorie;
  Einw_Editor().lastKategorie = kategorie;
  if (e->kledAuto)
    pg().eKled = e->kled = Auto_KLED_Class(e->art, e->kategorie);
}

void Einw_Handle_Schwingung(EinwTreeEinwirkung *e, int on)
{
  if (e)
    e->schwingung = on;
}

// Switching the automatic on computes the class at once. Switching it off leaves the last class in
// place as the starting point for a manual choice.
void Einw_Handle_KLED_Auto(EinwTreeEinwirkung *e, int on)
{
  if (!e)
    return;
  e->kledAuto = on;
  if (on)
    pg().eKled = e->kled = Auto_KLED_Class(e->art, e->kategorie);
  // Without kledOption the list is hidden, and setting an activity of 1 or -1 would bring it onto
  // the page.
  if (Einw_Editor().kledOption)
    setActivity(pg().hKled, Einw_KLED_List_Activity(on));
}

// Accepts only positions that exist in kKled, so a list without a selection cannot overwrite the
// class.
void Einw_Handle_KLED(EinwTreeEinwirkung *e, int kled)
{
  if (e && kled >= 0 && kled <= 4)
    e->kled = kled;
}

void Einw_Show_EC2_Info(void)
{
  Init_Message();
  Set_Message_Title("Erm\201dungsrelevanz nach Eurocode 2");
  for (const char *l : {"Die Festlegung ist nur f\201r den Erm\201dungsnachweis",
                        "nach Eurocode 2 (EN 1992-1) relevant!", " ",
                        "Aktivieren Sie das Kontrollk\204stchen, wenn die",
                        "aktuell ausgew\204hlte Einwirkung zu den zyklischen,",
                        "zur Erm\201dung f\201hrenden Einwirkungen geh\224rt."})
    Fill_Message(l);
  Draw_Message();
}

void Einw_Show_KLED_Info(void)
{
  Init_Message();
  Set_Message_Title("Klasse der Lasteinwirkungsdauer");
  for (const char *l : {"Die Festlegung ist nur f\201r den Tragf\204higkeitsnachweis",
                        "nach EC5 bzw. DIN 1052:2008-12 (Holzbau) relevant!", " ",
                        "Ordnen Sie der aktuell ausgew\204hlten Einwirkung die",
                        "Klasse der Lasteinwirkungsdauer (KLED) zu."})
    Fill_Message(l);
  Draw_Message();
}

// Moves a folder to another action. The old parent belongs to the former action, and only folders
// of the same action may be parents, so the folder goes to the top level. The change is propagated
// before the tree is refreshed, so the tree is built from the finished state.
void Einw_Handle_Ordner_Einwirkung(EinwTreeLastfallGruppe *g, int position)
{
  EinwTreeEinwirkung *e = Get_Nth_Einwirkung(position);
  if (!g || !e || e == g->einwirkung)
    return;
  g->einwirkung = e;
  g->parent = nullptr;
  Propagate_LastfallGruppe_Einwirkung(g);
  refreshTree(g);
  Show_Einw_Page(EINW_PAGE_ORDNER, g);
}

// The checks never split a load case into sections (no part of this system builds the parts):
// the choice "aufteilen" is refused with a message and the type becomes the additive one, which
// is how the run takes such a load case.
namespace {

// Returns other types unchanged and without a message. The caller passes its own additive value
// and text, as folders and load cases use different constants.
int refusedSplit(int typ, int additive, const char *additiveText)
{
  if (typ != EINW_AUFTEILEN)
    return typ;
  char line[80];
  std::snprintf(line, sizeof line, "Der Typ wird auf \"%s\" gesetzt.", additiveText);
  message("Hinweis", {"Die Nachweise teilen Lastf\204lle nicht abschnittsweise auf:",
                      "ein Lastfall wird als Ganzes angesetzt.", " ", line});
  return additive;
}

} // namespace

void Einw_Handle_Ordner_Typ(EinwTreeLastfallGruppe *g, int position)
{
  const EinwEditorState &s = Einw_Editor();
  // The count is checked first because the fallback below reads entry 0 of the type list.
  if (!g || s.ordnerTypCount <= 0)
    return;
  g->typ = position >= 0 && position < s.ordnerTypCount ? s.ordnerTypList[position] : s.ordnerTypList[0];
  g->typ = refusedSplit(g->typ, EINW_ORDNER_ADDITIV, "allgemein additiv");
  // Remembered after the refusal, so "aufteilen" never becomes the last used type.
  Einw_Editor().lastOrdnerTyp = g->typ;
  Show_Einw_Page(EINW_PAGE_ORDNER, g);
}

void Einw_Handle_Ordner_Parent(EinwTreeLastfallGruppe *g, int position)
{
  if (!g)
    return;
  // The rows may stem from another page or folder, so they are numbered again right before the
  // lookup. The arguments are those used to fill the list; with a different exclusion the same
  // position would name another folder.
  Einw_Ordner_Choices(nullptr, g->einwirkung, g);
  g->parent = Find_Ordner_By_Row(position);
  refreshTree(g);
  Show_Einw_Page(EINW_PAGE_ORDNER, g);
}

// The list position is the bridge type itself, so only the range has to be checked.
void Einw_Handle_Brueckentyp(EinwTreeLastfallGruppe *g, int position)
{
  if (g && position >= 0 && position < EINW_BRUECKEN_TYPEN)
    g->brueckenTyp = position;
}

// As with folders, a new action detaches the load case from its folder, which belongs to the old
// one. Picking the current action again keeps the folder.
void Einw_Handle_Lastfall_Einwirkung(EinwTreeLastfall *l, int position)
{
  EinwTreeEinwirkung *e = Get_Nth_Einwirkung(position);
  if (!l || !e || e == l->einwirkung)
    return;
  l->einwirkung = e;
  l->gruppe = nullptr;
  refreshTree(l);
  Show_Einw_Page(EINW_PAGE_LASTFALL, l);
}

void Einw_Handle_Keine(EinwTreeLastfall *l, int on, int position)
{
  if (!l)
    return;
  // Ticking the box removes the action and, with it, the folder. Show_Einw_Page leaves lEinwirkung
  // alone for a load case without an action, so unticking finds the old position: a load case on
  // action 2 that is ticked and unticked gets action 2 back, but not its folder.
  if (on) {
    l->einwirkung = nullptr;
    l->gruppe = nullptr;
    pg().lEinwirkung = position; // the list keeps the old action's position
    message("Warnung", {"Ein Lastfall ohne", "Einwirkungszuordnung", "kann bei den Nachweisen",
                        "nicht ber\201cksichtigt werden!"});
  } else {
    l->einwirkung = Get_Nth_Einwirkung(position);
  }
  Show_Einw_Page(EINW_PAGE_LASTFALL, l);
  refreshTree(l);
}

// Takes the first allowed type for a position out of range, turns "aufteilen" into the additive
// type and shows the page again, since the group buttons are usable only for the alternative type.
void Einw_Handle_Lastfall_Typ(EinwTreeLastfall *l, int position)
{
  EinwEditorState &s = Einw_Editor();
  if (!l || s.lfTypCount <= 0)
    return;
  l->typ = position >= 0 && position < s.lfTypCount ? s.lfTypList[position] : s.lfTypList[0];
  l->typ = refusedSplit(l->typ, EINW_LF_ADDITIV, "additiv");
  s.lastLastfallTyp = l->typ;
  Show_Einw_Page(EINW_PAGE_LASTFALL, l);
}

// Groups are stored from 1 to 10; other values leave both the node and the remembered group as
// they were.
void Einw_Handle_Gruppe(EinwTreeLastfall *l, int gruppe)
{
  if (!l || gruppe < 1 || gruppe > 10)
    return;
  l->altGruppe = gruppe;
  Einw_Editor().lastGruppe = gruppe;
}

void Einw_Handle_Lastfall_Ordner(EinwTreeLastfall *l, int position)
{
  if (!l)
    return;
  // Numbers the rows without touching a list, with no folder excluded, exactly as the load-case
  // page filled its list.
  Einw_Ordner_Choices(nullptr, l->einwirkung, nullptr);
  l->gruppe = Find_Ordner_By_Row(position);
  refreshTree(l);
  Show_Einw_Page(EINW_PAGE_LASTFALL, l);
}

// Accepts only the two types of the page and shows it again, because type 2 enables the value
// fields and the table.
void Einw_Handle_Imperfektion_Typ(EinwTreeImperfektion *m, int typ)
{
  if (!m || (typ != 1 && typ != 2))
    return;
  m->typ = typ;
  Show_Einw_Page(EINW_PAGE_IMPERFEKTION, m);
  EinwEditorState &s = Einw_Editor();
  if (typ != 2 || s.eigenwertHintShown)
    return;
  // Set in the editor state so that the long note appears only once, however often the type is
  // switched.
  s.eigenwertHintShown = 1;
  Init_Message();
  for (const char *l :
       {"Hinweis zum Imperfektionstyp \"Eigenwert\" bei Stahlbetonnachweisen:", " ",
        "Beim Imperfektionstyp \"Eigenwert\" wird eine Vorverformung ermittelt,",
        "mit der die Auswirkung des Kriechens beim Knicknachweis ber\201cksichtigt",
        "werden kann. Wir empfehlen stattdessen, Kriechen \201ber die Modifikation",
        "der Spannungs-Dehnungslinie (entspr. EC 2, 3.1.4) zu ber\201cksichtigen.", " ",
        "Zur Aktivierung siehe Stabbezogene Bemessungsoptionen, Register Eurocode 2,",
        "Schalttafel \"Kriechen und Schwinden\". Diese gilt dann auch f\201r die",
        "Gebrauchtstauglichkeitsnachweise und ber\201cksichtigt zudem den Schwindeinflu\341.", " ",
        "Auf keinen Fall sollten beide Ans\204tze gleichzeitig verwendet werden!"})
    Fill_Message(l);
  Draw_Message();
}

void Einw_Handle_Eigenform(EinwTreeImperfektion *m, double value)
{
  // Decimals are cut off, not rounded.
  if (m)
    m->eigenform = int(value);
}

void Einw_Handle_Exzentrizitaet(EinwTreeImperfektion *m, double value)
{
  if (m)
    m->exzentrizitaet = value;
}

void Einw_Handle_Kriechzahl(EinwTreeImperfektion *m, double value)
{
  if (m)
    m->kriechzahl = value;
}

// Replaces the load combination of an imperfection; both arrays must have n entries. {3, 7} with
// {1.0, 1.35} becomes the rows (3, 1.0) and (7, 1.35). The node owns the array and it is released
// here.
void Einw_Handle_Lastkollektiv(EinwTreeImperfektion *m, int n, const double *lastfall,
                               const double *faktor)
{
  if (!m)
    return;
  KVTFree(__FILE__, __LINE__, "null", m->rows);
  // Pointer and count are reset before anything can fail, so an empty input or a failed allocation
  // leaves a node with no rows instead of a pointer to released memory.
  m->rows = nullptr;
  m->rowCount = 0;
  if (n <= 0 || !lastfall || !faktor)
    return;
  m->rows = static_cast<EinwImperfektionRow *>(
      KVTCalloc(__FILE__, __LINE__, "null", size_t(n), sizeof(EinwImperfektionRow)));
  if (!m->rows)
    return;
  for (int i = 0; i < n; ++i)
    m->rows[i] = {int(lastfall[i]), faktor[i]};
  // Set last, so that the count never covers rows that have not been filled.
  m->rowCount = n;
}

// ---- pages on a sheet ----------------------------------------------------------------------------

void Build_Einw_Pages(int x, int y)
{
  // Creates the controls of all four node pages at once, one on top of the other. Show_Einw_Page
  // then makes one set visible. Each control gets a code from 19 to 47, which Edit_Einw_Page uses
  // to find the handler, and the address of its value in Pages.
  Pages &p = pg();
  // Clears old handles and values but keeps the object's address, which the controls below are
  // bound to.
  p = Pages();
  p.x = x;
  p.y = y;
  // action page
  p.hENummer = Add_Float_to_PS(x + 10, y + 28, 3, "%3.0f", 0, 19, &p.eNummer);
  p.hEName = Add_Text_to_PS(x + 60, y + 28, 24, 0, 20, p.eName);
  // The seven buttons share code, group and variable; pressing button a stores a in eArt, so the
  // handler receives the kind directly.
  for (int a = 1; a <= 7; ++a)
    p.hArt[a] = Add_Alternativ_Button_to_PS(x + 12, y + 76 + 18 * (a - 1), 0, 21, 1, a, 0, 0, &p.eArt);
  // Same positions as in drawEinwirkungPage, which places the labels by them.
  static const int katY[12] = {0, 226, 241, 256, 285, 300, 315, 330, 345, 360, 375, 390};
  for (int k = 1; k <= 11; ++k)
    p.hKat[k] = Add_Alternativ_Button_to_PS(x + 12, y + katY[k], 0, 22, 2, k, 0, 0, &p.eKategorie);
  p.hSchwingung = Add_Logical_Button_to_PS(x + 12, y + 414, 0, 23, &p.eSchwingung, 0, 0, 0);
  p.hInfo33 = Add_Single_Button_to_PS(x + 254, y + 410, 0, 33, "?", nullptr, 0);
  p.hAuto = Add_Logical_Button_to_PS(x + 222, y + 334, 0, 42, &p.eKledAuto, 0, 0, 0);
  // five entries, three lines shown (the list scrolls)
  p.hKled = Add_Stringlist_to_PS(x + 190, y + 354, 0, 37, 7, 3, 5, &p.eKled);
  // These entries depend on no node or norm, so filling the list once here is enough.
  for (const char *k : kKled)
    Fill_Stringlist_of_PS(Stringlist_of_PS(p.hKled), BLACK_CI, k);
  p.hInfo38 = Add_Single_Button_to_PS(x + 262, y + 330, 0, 38, "?", nullptr, 0);
  // folder page
  p.hOName = Add_Text_to_PS(x + 10, y + 28, 31, 0, 24, p.oName);
  p.hOEinwirkung = Add_Stringlist_to_PS(x + 10, y + 68, 0, 25, 29, 4, 0, &p.oEinwirkung);
  p.hOParent = Add_Stringlist_to_PS(x + 10, y + 156, 0, 27, 29, 3, 0, &p.oParent);
  p.hOTyp = Add_Stringlist_to_PS(x + 10, y + 254, 0, 26, 29, 3, 0, &p.oTyp);
  p.hOBruecke = Add_Stringlist_to_PS(x + 10, y + 314, 0, 28, 29, 5, 0, &p.oBruecke);
  // load-case page
  p.hLNummer = Add_Float_to_PS(x + 10, y + 28, 4, "%4.0f", 0, 29, &p.lNummer);
  p.hLName = Add_Text_to_PS(x + 60, y + 28, 24, 0, 30, p.lName);
  p.hLEinwirkung = Add_Stringlist_to_PS(x + 10, y + 88, 0, 31, 29, 4, 0, &p.lEinwirkung);
  p.hKeine = Add_Logical_Button_to_PS(x + 200, y + 70, 0, 32, &p.lKeine, 0, 0, 0);
  p.hLOrdner = Add_Stringlist_to_PS(x + 10, y + 176, 0, 36, 29, 3, 0, &p.lOrdner);
  p.hLTyp = Add_Stringlist_to_PS(x + 100, y + 234, 0, 34, 10, 2, 0, &p.lTyp);
  for (int k = 1; k <= 10; ++k)
    p.hGruppe[k] = Add_Alternativ_Button_to_PS(x + 12, y + kGroupTop + kGroupStep * (k - 1), 0, 35, 4, k, 0, 0,
                                               &p.lGruppe);
  // imperfection page
  p.hMNummer = Add_Float_to_PS(x + 10, y + 28, 4, "%4.0f", 0, 39, &p.mNummer);
  p.hMName = Add_Text_to_PS(x + 60, y + 28, 24, 0, 40, p.mName);
  // Both buttons report code 41 and write 1 or 2 to mTyp, the values Einw_Handle_Imperfektion_Typ
  // accepts.
  p.hManuell = Add_Alternativ_Button_to_PS(x + 130, y + 76, 0, 41, 5, 1, 0, 0, &p.mTyp);
  p.hEigenwert = Add_Alternativ_Button_to_PS(x + 130, y + 94, 0, 41, 5, 2, 0, 0, &p.mTyp);
  p.hEigenform = Add_Float_to_PS(x + 220, y + 162, 5, "%5.0f", 0, 44, &p.mEigenform);
  p.hExz = Add_Float_to_PS(x + 220, y + 198, 5, "%5.2f", 0, 45, &p.mExz);
  p.hKriech = Add_Float_to_PS(x + 220, y + 224, 5, "%5.2f", 0, 46, &p.mKriech);
  static const PS_TABLE_COLUMN columns[2] = {{"%4.0f", 4, 1, nullptr}, {"%5.3f", 5, 1, "1.000"}};
  p.hTable = Add_Table_to_PS(x + 10, y + 272, 0, 47, 2, columns, 8, 50);
  // Set only when all handles are in place, since the functions below rely on them once this is
  // true.
  p.built = true;
}

// Hides the controls of all four pages, not just the one on display, because they overlap and are
// all present after Build_Einw_Pages.
void Hide_Einw_Pages(void)
{
  Pages &p = pg();
  if (!p.built)
    return;
  for (int kind : {EINW_PAGE_EINWIRKUNG, EINW_PAGE_ORDNER, EINW_PAGE_LASTFALL, EINW_PAGE_IMPERFEKTION})
    for (int h : pageControls(kind))
      setActivity(h, 0);
  p.shown = -1;
}

// For use when the sheet with the controls goes away: the handles are dropped, so later calls
// change the data without drawing. The labels are read afresh for the next sheet, which may have
// another norm.
void Forget_Einw_Pages(void)
{
  pg() = Pages();
  g_labelsSet = false;
}

// Makes a node current and displays it in two steps: first the editor state and the edit buffers
// are filled from the node, then, if there is a sheet, the page is painted. The handlers call it
// after changes that affect other controls.
void Show_Einw_Page(int kind, void *node)
{
  // The recorder sees the request as it was made, before a missing node turns it into the start
  // page.
  if (g_pageRecorder)
    g_pageRecorder(kind, node);
  EinwEditorState &s = Einw_Editor();
  Pages &p = pg();
  // All four pointers are cleared first, so at most one is set afterwards. Edit_Einw_Page passes
  // them to its handlers, and those for the other pages then find null and do nothing.
  s.pageEinwirkung = nullptr;
  s.pageGruppe = nullptr;
  s.pageLastfall = nullptr;
  s.pageImperfektion = nullptr;
  // The cases below read the node without testing it, so a node page without a node becomes the
  // start page here.
  if (!node && (kind == EINW_PAGE_EINWIRKUNG || kind == EINW_PAGE_ORDNER ||
                kind == EINW_PAGE_LASTFALL || kind == EINW_PAGE_IMPERFEKTION))
    kind = EINW_PAGE_START;
  switch (kind) {
  case EINW_PAGE_EINWIRKUNG: {
    auto *e = static_cast<EinwTreeEinwirkung *>(node);
    s.pageEinwirkung = e;
    s.currentEinwirkungId = e->id;
    s.currentLastfallId = s.currentImperfektionId = -1;
    s.lastKategorie = e->kategorie;
    p.eNummer = e->nummer;
    std::snprintf(p.eName, sizeof p.eName, "%.24s", e->name);
    p.eArt = e->art;
    p.eKategorie = e->kategorie;
    p.eSchwingung = e->schwingung;
    p.eKledAuto = e->kledAuto;
    p.eKled = e->kled;
    break;
  }
  case EINW_PAGE_ORDNER: {
    auto *g = static_cast<EinwTreeLastfallGruppe *>(node);
    s.pageGruppe = g;
    s.currentEinwirkungId = g->einwirkung ? g->einwirkung->id : -1;
    std::snprintf(p.oName, sizeof p.oName, "%.31s", g->name);
    p.oEinwirkung = positionOf(g->einwirkung);
    p.oBruecke = g->brueckenTyp;
    // Without a list the call only assigns the rows, so that the parent's row on the next line
    // belongs to this folder.
    Einw_Ordner_Choices(nullptr, g->einwirkung, g);
    p.oParent = g->parent ? g->parent->row : 0;
    p.oTyp = positionIn(s.ordnerTypList, s.ordnerTypCount, g->typ);
    break;
  }
  case EINW_PAGE_LASTFALL: {
    auto *l = static_cast<EinwTreeLastfall *>(node);
    s.pageLastfall = l;
    s.currentLastfallId = l->id;
    s.currentEinwirkungId = l->einwirkung ? l->einwirkung->id : -1;
    s.currentImperfektionId = -1;
    p.lNummer = l->nummer;
    std::snprintf(p.lName, sizeof p.lName, "%.24s", l->name);
    // Without an action the old position is kept, which Einw_Handle_Keine needs to restore the
    // action when the box is unticked.
    if (l->einwirkung)
      p.lEinwirkung = positionOf(l->einwirkung);
    p.lKeine = l->einwirkung ? 0 : 1;
    Einw_Ordner_Choices(nullptr, l->einwirkung, nullptr);
    p.lOrdner = l->gruppe ? l->gruppe->row : 0;
    p.lTyp = positionIn(s.lfTypList, s.lfTypCount, l->typ);
    p.lGruppe = l->altGruppe;
    break;
  }
  case EINW_PAGE_IMPERFEKTION: {
    auto *m = static_cast<EinwTreeImperfektion *>(node);
    s.pageImperfektion = m;
    s.currentImperfektionId = m->id;
    s.currentEinwirkungId = s.currentLastfallId = -1;
    p.mNummer = m->nummer;
    std::snprintf(p.mName, sizeof p.mName, "%.24s", m->name);
    p.mTyp = m->typ;
    p.mEigenform = m->eigenform;
    p.mExz = m->exzentrizitaet;
    p.mKriech = m->kriechzahl;
    break;
  }
  default:
    // the information pages: nothing is current
    s.currentEinwirkungId = s.currentLastfallId = s.currentImperfektionId = -1;
    break;
  }
  // The state above is complete at this point, so the current node and the buffers are right even
  // without a sheet.
  if (!p.built)
    return;
  // Controls of the former page go first, then its painted texts, and only then is the new page
  // drawn.
  Hide_Einw_Pages();
  clearPage();
  // Drawing fills the lists and may still correct a selection, as for the folder type under norm
  // 5. The controls are therefore repainted with their values only after it.
  switch (kind) {
  case EINW_PAGE_EINWIRKUNG: drawEinwirkungPage(s.pageEinwirkung); break;
  case EINW_PAGE_ORDNER: drawOrdnerPage(s.pageGruppe); break;
  case EINW_PAGE_LASTFALL: drawLastfallPage(s.pageLastfall); break;
  case EINW_PAGE_IMPERFEKTION: drawImperfektionPage(s.pageImperfektion); break;
  default: drawInfoPage(kind); break;
  }
  // the controls show the values copied above
  for (int h : pageControls(kind))
    if (h)
      Change_Activity_PS(h, ActivState_of_Button_PS(h));
  // Set at the end because Hide_Einw_Pages has put it back to -1.
  p.shown = kind;
}

void Set_Einw_Page_Recorder(void (*recorder)(int kind, void *node)) { g_pageRecorder = recorder; }

// Called with the code of the control that was used. Its new value is already in Pages, and the
// matching handler moves it into the current node. Returns 1 for a code of these pages and 0 for a
// foreign one, which the caller can then treat itself.
int Edit_Einw_Page(int code)
{
  EinwEditorState &s = Einw_Editor();
  Pages &p = pg();
  EinwTreeEinwirkung *e = s.pageEinwirkung;
  EinwTreeLastfallGruppe *g = s.pageGruppe;
  EinwTreeLastfall *l = s.pageLastfall;
  EinwTreeImperfektion *m = s.pageImperfektion;
  switch (code) {
  case 19: Einw_Handle_Einwirkung_Nummer(e, &p.eNummer); break;
  // The name cases test the node here because e->name is formed before the handler could check for
  // null; the other handlers do that test themselves.
  case 20: if (e) Einw_Handle_Name(e, e->name, 24, p.eName); break;
  case 21: Einw_Handle_Art(e, p.eArt); break;
  case 22: Einw_Handle_Kategorie(e, p.eKategorie); break;
  case 23: Einw_Handle_Schwingung(e, p.eSchwingung); break;
  case 33: Einw_Show_EC2_Info(); break;
  case 37: Einw_Handle_KLED(e, p.eKled); break;
  case 38: Einw_Show_KLED_Info(); break;
  case 42: Einw_Handle_KLED_Auto(e, p.eKledAuto); break;
  case 24: if (g) Einw_Handle_Name(g, g->name, 31, p.oName); break;
  case 25: Einw_Handle_Ordner_Einwirkung(g, p.oEinwirkung); break;
  case 26: Einw_Handle_Ordner_Typ(g, p.oTyp); break;
  case 27: Einw_Handle_Ordner_Parent(g, p.oParent); break;
  case 28: Einw_Handle_Brueckentyp(g, p.oBruecke); break;
  case 29: Einw_Handle_Lastfall_Nummer(l, &p.lNummer); break;
  case 30: if (l) Einw_Handle_Name(l, l->name, 24, p.lName); break;
  case 31: Einw_Handle_Lastfall_Einwirkung(l, p.lEinwirkung); break;
  case 32: Einw_Handle_Keine(l, p.lKeine, p.lEinwirkung); break;
  case 34: Einw_Handle_Lastfall_Typ(l, p.lTyp); break;
  case 35: Einw_Handle_Gruppe(l, p.lGruppe); break;
  case 36: Einw_Handle_Lastfall_Ordner(l, p.lOrdner); break;
  case 39: Einw_Handle_Imperfektion_Nummer(m, &p.mNummer); break;
  case 40: if (m) Einw_Handle_Name(m, m->name, 24, p.mName); break;
  case 41: Einw_Handle_Imperfektion_Typ(m, p.mTyp); break;
  case 44: Einw_Handle_Eigenform(m, p.mEigenform); break;
  case 45: Einw_Handle_Exzentrizitaet(m, p.mExz); break;
  case 46: Einw_Handle_Kriechzahl(m, p.mKriech); break;
  // The table has no bound variable, so the whole content is read back after each change and
  // replaces the rows of the node.
  case 47: {
    std::vector<double> lf, f;
    readTable(lf, f);
    Einw_Handle_Lastkollektiv(m, int(lf.size()), lf.data(), f.data());
    break;
  }
  default: return 0;
  }
  // a field that put its old value back shows it again
  for (int h : pageControls(p.shown))
    if (h)
      Change_Activity_PS(h, ActivState_of_Button_PS(h));
  return 1;
}

// Gives the handle for a code, or 0 without a sheet. The button groups 21, 22 and 35 have several
// controls per code and are reached through the functions below; for 41 the answer is the button
// "manuell".
int Einw_Page_Control(int code)
{
  const Pages &p = pg();
  if (!p.built)
    return 0;
  switch (code) {
  case 19: return p.hENummer; case 20: return p.hEName; case 23: return p.hSchwingung;
  case 33: return p.hInfo33; case 37: return p.hKled; case 38: return p.hInfo38;
  case 42: return p.hAuto; case 24: return p.hOName; case 25: return p.hOEinwirkung;
  case 26: return p.hOTyp; case 27: return p.hOParent; case 28: return p.hOBruecke;
  case 29: return p.hLNummer; case 30: return p.hLName; case 31: return p.hLEinwirkung;
  case 32: return p.hKeine; case 34: return p.hLTyp; case 36: return p.hLOrdner;
  case 39: return p.hMNummer; case 40: return p.hMName; case 41: return p.hManuell;
  case 44: return p.hEigenform; case 45: return p.hExz; case 46: return p.hKriech;
  case 47: return p.hTable;
  default: return 0;
  }
}

// The three button functions return 0 for a number out of range and also before the pages are
// built, since the handles are then 0.
int Einw_Page_Art_Button(int art) { return art >= 1 && art <= 7 ? pg().hArt[art] : 0; }
int Einw_Page_Kategorie_Button(int k) { return k >= 1 && k <= 11 ? pg().hKat[k] : 0; }
int Einw_Page_Group_Button(int gruppe) { return gruppe >= 1 && gruppe <= 10 ? pg().hGruppe[gruppe] : 0; }
int Einw_Shown_Page(void) { return pg().built ? pg().shown : -1; }

// Gives direct access to the edit buffer of a name field. Text written there reaches the node only
// when Edit_Einw_Page is called with the same code.
char *Einw_Page_Name_Buffer(int code)
{
  Pages &p = pg();
  switch (code) {
  case 20: return p.eName;
  case 24: return p.oName;
  case 30: return p.lName;
  case 40: return p.mName;
  default: return nullptr;
  }
}

// ---- "Bezeichnungen der alternativen Gruppen" ---------------------------------------------------

namespace {

// Measures with font 4096, the one text() uses by default, so the result matches what the page
// will draw. The two font calls belong together around the measurement.
int textWidth(const char *t)
{
  Pop_RFont(4096);
  int extent[4] = {0, 0, 0, 0};
  pxQTxX(t, -1, 0, 0, extent);
  Push_RFont();
  return extent[1] - extent[0];
}

// Position of the sheet for the group names, kept between two openings; -1 means that none has
// been stored yet.
int g_groupX = -1, g_groupY = -1;

} // namespace

// Trims and shortens ten names, stores them and repaints the load-case page if it is showing them.
// A null array or entry counts as an empty name.
void Store_Alt_Group_Names(const char *const names[10])
{
  for (int i = 0; i < 10; ++i) {
    // Copied into a string at once because Trim_Blanks answers in a static buffer.
    std::string name = Trim_Blanks(names && names[i] ? names[i] : "");
    if (name.size() > 41)
      name.resize(41);
    char full[64];
    for (;;) {
      // The width is taken with the letter prefix, since the page draws the label that way. With
      // at most 41 characters plus "A: " the text needs 45 bytes, so it fits the buffer.
      std::snprintf(full, sizeof full, "%c: %s", 'A' + i, name.c_str());
      // Cuts one character at a time from the end until the label is at most 250 pixels wide. The
      // test for an empty name ends the loop in any case and keeps pop_back from running on an
      // empty string.
      if (name.empty() || textWidth(full) <= 250)
        break;
      name.pop_back();
    }
    Set_Alt_Group_Name(i, name.c_str());
  }
  EinwEditorState &s = Einw_Editor();
  if (s.pageLastfall && Einw_Shown_Page() == EINW_PAGE_LASTFALL)
    Show_Einw_Page(EINW_PAGE_LASTFALL, s.pageLastfall);
}

// Runs the sheet for the group names. Returns 1 when the names were stored and 0 when the sheet
// was left with code 2.
int Edit_Alt_Group_Names(void)
{
  int x, y;
  std::optional<ScopedPropSheet> sheet;
  Define_Einw_Sheet(&g_groupX, &g_groupY, 400, 290, "Bezeichnungen der alternativen Gruppen", &x, &y,
                    sheet);
  static const PS_TABLE_COLUMN columns[2] = {{nullptr, 1, -2, nullptr}, {nullptr, 40, 1, nullptr}};
  const int table = Add_Table_to_PS(x + 20, y + 50, 1, 3, 2, columns, 10, 10);
  for (int i = 0; i < 10; ++i) {
    const char letter[2] = {char('A' + i), '\0'};
    Set_Table_Cell_of_PS(table, i, 0, letter);
    // Skips the three characters of the prefix "A: ", which has its own column in this table;
    // Store_Alt_Group_Names likewise passes the names on without it.
    Set_Table_Cell_of_PS(table, i, 1, Get_Alt_Group_Name(i) + 3);
  }
  Add_Einw_Sheet_Buttons(x + 250, y + 250, "XEINW_ALTGROUPTEXT");
  Activate_Prop_Sheet();
  int code;
  // Other codes, such as edits in the table, need no action, because the cells are read once at
  // the end.
  while ((code = Edit_Prop_Sheet()) != 1 && code != 2) {
  }
  // The cell texts are copied before the sheet is closed, as the table goes with it. ptrs points
  // into these strings, so they must not be changed between here and the store call.
  std::string names[10];
  const char *ptrs[10];
  for (int i = 0; i < 10; ++i) {
    const char *t = Get_Table_Cell_of_PS(table, i, 1);
    names[i] = t ? t : "";
    ptrs[i] = names[i].c_str();
  }
  // Runs for both ways out; only afterwards is it decided whether the names are taken.
  Close_Einw_Sheet(&g_groupX, &g_groupY);
  if (code != 1)
    return 0;
  Store_Alt_Group_Names(ptrs);
  return 1;
}
