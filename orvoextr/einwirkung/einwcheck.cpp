// Tools of the actions dialog: consistency check, overview, renumbering, standard of the
// display, limit warning and the "EINWIRK-ARGS" block; see einwcheck.h.
#include "orvoextr/einwirkung/einwcheck.h"

#include "orvoextr/einwirkung/einwpages.h"
#include "orvoextr/einwirkung/einwstate.h"
#include "orvoextr/einwirkung/einwtree.h"
#include "orvoextr/einwirkung/lastschema.h"

#include "kvtlib/kvtmem.h"
#include "kvtlib/kvtread.h"
#include "mutools/viewarea.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxfont.h"
#include "platform/orvowin/px/pxgraf.h"

#include <algorithm>
#include <cstring>

namespace {

// Builds one message from a format with a number and, optionally, a name. Callers whose format has
// no %s pass "", since printf ignores surplus arguments. The result is cut at 199 characters, so a
// very long name shortens the message instead of overrunning the buffer.
std::string format(const char *f, int n, const char *name)
{
  char text[200];
  std::snprintf(text, sizeof text, f, n, name);
  return text;
}

// The gap is the distance from this line down to the next one; drawLines adds it after drawing, so
// it shapes the space below a line, not above it.
void add(EinwCheckLines &out, int style, const std::string &text, int gap = 15)
{
  out.push_back({style, text, gap});
}

// The check's title, two blanks and the character 6 (drawn as a check mark).
void status(EinwCheckLines &out, const char *title)
{
  add(out, EINW_LINE_STATUS, std::string(title) + "  \006", 20);
}

void hints(EinwCheckLines &out, std::initializer_list<const char *> lines)
{
  // two hint lines take 30 pixels; more take 12 each
  const int gap = std::max(12, 30 / int(lines.size()));
  for (const char *l : lines)
    add(out, EINW_LINE_HINT, l, gap);
}

// Walks the list in its stored order, so the numbers must be 1, 2, 3 ... along the links. A gap
// (1, 2, 4), a duplicate (1, 1, 2) and a wrong order (2, 1) all fail; an empty list passes.
template <class T>
bool continuous(const EinwList<T> &list)
{
  int expected = 1;
  for (const T *n = list.first; n; n = n->next, ++expected)
    if (n->nummer != expected)
      return false;
  return true;
}

// Screen centre of a sheet, kept between two openings. The -1 marks a sheet that has not been
// placed yet; Define_Einw_Sheet then starts it in the middle of the screen.
struct Centre {
  int x = -1, y = -1;
};
// One centre per sheet, so that moving one sheet does not shift where the others open next time.
Centre g_checkCentre, g_overviewCentre, g_renumberCentre, g_viewCentre;

void closeSheet(Centre &c) { Close_Einw_Sheet(&c.x, &c.y); }

// Waits until the sheet's window button (code 1) closes it.
void waitClosed()
{
  // Both the window button and the keyboard break are given code 1 here, the code the loop waits
  // for. The sheets with OK and break buttons use 2 for these instead, see Add_Einw_Sheet_Buttons.
  Set_Windows_Break_Button(1);
  Set_KeyboardBreakEvent_to_PS(1);
  while (Edit_Prop_Sheet() != 1) {
  }
}

// The plain and the bold warning lines both fall to the default black; they differ in the font
// that fontOf returns.
int colourOf(int style)
{
  switch (style) {
  case EINW_LINE_STATUS:
  case EINW_LINE_BOLD_STATUS: return Nearest_Color_Index(0, 120, 0);
  case EINW_LINE_HINT: return Nearest_Color_Index(30, 160, 180);
  default: return BLACK_CI;
  }
}

int fontOf(int style)
{
  switch (style) {
  case EINW_LINE_BOLD: return 0x11000;
  case EINW_LINE_HINT:
  case EINW_LINE_BOLD_STATUS: return 4098;
  default: return 4096;
  }
}

// Leaves *y at the position below the last line, so a caller can go on drawing there.
void drawLines(int area, int *y, const EinwCheckLines &lines)
{
  for (const EinwCheckLine &l : lines) {
    Add_Label_to_View_Area(area, 10, *y, l.text.c_str(), fontOf(l.style), colourOf(l.style), 0);
    *y += l.gap;
  }
}

} // namespace

// ---- the five checks -----------------------------------------------------------------------------

int Check_Einw_Numbering(EinwCheckLines &out)
{
  const EinwEditorState &s = Einw_Editor();
  // The title goes out whether or not something is found; the other checks do the same, so the
  // list also shows which checks ran.
  status(out, "Numerierung der Lastobjekte");
  int n = 0;
  if (!continuous(s.einwirkungen)) {
    add(out, EINW_LINE_NORMAL, "Die Einwirkungsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.");
    ++n;
  }
  if (!continuous(s.lastfaelle)) {
    add(out, EINW_LINE_NORMAL, "Die Lastfallnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.");
    ++n;
  }
  if (!continuous(s.imperfektionen)) {
    add(out, EINW_LINE_NORMAL, "Die Imperfektionsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.");
    ++n;
  }
  if (n)
    hints(out, {"Die Objektnummern lassen sich sehr einfach mit Hilfe der Numerierungsfunktion",
                "(siehe [1-2-3]-Button) in eine ordentliche Form bringen. Beachten Sie, da\341",
                "insbesondere doppelte Objektnummern zu programminternen Irritationen f\201hren."});
  // Counts the object kinds with faulty numbering, 0 to 3, not the objects concerned.
  return n;
}

int Check_Einw_Empty_Einwirkungen(EinwCheckLines &out)
{
  const EinwEditorState &s = Einw_Editor();
  status(out, "Einwirkungen");
  int n = 0;
  for (const EinwTreeEinwirkung *e = s.einwirkungen.first; e; e = e->next) {
    bool used = false;
    // Compares node pointers and not numbers, so duplicate action numbers cannot make an unused
    // action look used. The search ends at the first load case found.
    for (const EinwTreeLastfall *l = s.lastfaelle.first; l && !used; l = l->next)
      used = l->einwirkung == e;
    if (used)
      continue;
    add(out, EINW_LINE_NORMAL,
        format("Der Einwirkung %d: \"%s\" sind keine Lastf\204lle zugeordnet.", e->nummer, Trim_Blanks(e->name)));
    ++n;
  }
  if (n)
    hints(out, {"Einwirkungen, denen keine Lastf\204lle zugeordnet sind, haben keinerlei",
                "Bedeutung. Sie sind \201berfl\201ssig und dienen allein der Verwirrung."});
  return n;
}

int Check_Einw_Orphan_Lastfaelle(EinwCheckLines &out)
{
  const EinwEditorState &s = Einw_Editor();
  status(out, "Lastf\204lle");
  int n = 0;
  for (const EinwTreeLastfall *l = s.lastfaelle.first; l; l = l->next)
    if (!l->einwirkung) {
      add(out, EINW_LINE_NORMAL,
          format("Der Lastfall %d: \"%s\" ist keiner Einwirkung zugeordnet.", l->nummer, Trim_Blanks(l->name)));
      ++n;
    }
  if (n)
    hints(out, {"Ein Lastfall, der keiner Einwirkung zugeordnet ist, bleibt beim",
                "F\201hren der Nachweise unber\201cksichtigt."});
  // Load cases without pictures count as findings only where a picture counter is set. The part
  // reads l->bilder, so the counts must be up to date when the check is called.
  if (s.pictureCounter) {
    int pictures = 0;
    for (const EinwTreeLastfall *l = s.lastfaelle.first; l; l = l->next)
      if (l->bilder <= 0) {
        add(out, EINW_LINE_NORMAL,
            format("Dem Lastfall %d: \"%s\" sind keine Lastbilder zugeordnet.", l->nummer, Trim_Blanks(l->name)));
        ++pictures;
      }
    if (pictures)
      out.back().gap += 5;
    // A load case with neither action nor picture gives two messages and counts twice.
    n += pictures;
  }
  return n;
}

int Check_Einw_Alt_Groups(EinwCheckLines &out)
{
  const EinwEditorState &s = Einw_Editor();
  status(out, "alternative Lastfallgruppen");
  int n = 0;
  // Slots 1 to 10 stand for the groups A to J; slot 0 stays unused so that altGruppe can serve
  // directly as the index.
  int members[11] = {};
  const EinwTreeEinwirkung *owner[11] = {};
  bool mixed[11] = {};
  for (const EinwTreeLastfall *l = s.lastfaelle.first; l; l = l->next) {
    // Load cases inside a folder are left out, as are those without an action, which
    // Check_Einw_Orphan_Lastfaelle already reports.
    if (l->typ != EINW_LF_ALTERNATIV || !l->einwirkung || l->gruppe)
      continue;
    const int g = l->altGruppe;
    // Besides giving the message, this keeps the index within the three arrays. The load case is
    // then left out of the group counts.
    if (g < 1 || g > 10) {
      add(out, EINW_LINE_BOLD,
          format("Lastfall %d: die alternative Lastgruppe ist nicht definiert.", l->nummer, ""));
      ++n;
      continue;
    }
    // The first member fixes the group's action and later members are compared with it. Example:
    // two load cases with altGruppe 3 under different actions give members[3] = 2 and mixed[3] =
    // true, reported as group C.
    if (members[g]++ == 0)
      owner[g] = l->einwirkung;
    else if (owner[g] != l->einwirkung)
      mixed[g] = true;
  }
  int single = 0;
  for (int g = 1; g <= 10; ++g)
    if (members[g] == 1) {
      char text[80];
      // Group 1 becomes 'A' and group 10 becomes 'J'.
      std::snprintf(text, sizeof text, "die alternative Lastgruppe %c enth\204lt nur einen Lastfall.", 'A' + g - 1);
      add(out, EINW_LINE_NORMAL, text);
      ++single;
    }
  if (single)
    hints(out, {"Enth\204lt eine alternative Lastfallgruppe nur einen Lastfall, so verh\204lt",
                "sich dieser (mangels Alternativen) wie ein additiver Lastfall."});
  int different = 0;
  for (int g = 1; g <= 10; ++g)
    if (mixed[g]) {
      char text[100];
      std::snprintf(text, sizeof text,
                    "Lastf\204lle der alternativen Lastgruppe %c geh\224ren zu unterschiedlichen Einwirkungen.",
                    'A' + g - 1);
      add(out, EINW_LINE_BOLD, text);
      ++different;
    }
  if (different)
    hints(out, {"Lastf\204lle derselben alternativen Lastgruppe m\201ssen immer",
                "auch derselben Einwirkung zugeordnet sein."});
  // Adds up load cases without a valid group, groups with one member and groups spread over
  // several actions. A group cannot count in both of the last two, as mixed needs a second member.
  return n + single + different;
}

int Check_Einw_Imperfektionen(EinwCheckLines &out)
{
  const EinwEditorState &s = Einw_Editor();
  // Without imperfection flags the check leaves out even its title line, unlike the other four.
  if (s.imperfektionFlags == 0)
    return 0;
  status(out, "Imperfektionen");
  int n = 0, missing = 0;
  for (const EinwTreeImperfektion *m = s.imperfektionen.first; m; m = m->next) {
    if (m->typ != 2)
      continue;
    // A missing collective is reported once for the imperfection; the continue also keeps the row
    // loop below from reading a null array.
    if (m->rowCount <= 0 || !m->rows) {
      add(out, EINW_LINE_BOLD, format("Imperfektion %d: Angaben zum Lastkollektiv fehlen.", m->nummer, ""));
      ++n;
      continue;
    }
    for (int i = 0; i < m->rowCount; ++i) {
      bool exists = false;
      // Rows name their load case by number, not by pointer, so the list has to be searched for
      // it. With duplicate numbers the first match is enough.
      for (const EinwTreeLastfall *l = s.lastfaelle.first; l && !exists; l = l->next)
        exists = l->nummer == m->rows[i].lastfall;
      if (exists)
        continue;
      char text[120];
      std::snprintf(text, sizeof text,
                    "Imperfektion %d: Der im Lastkollektiv angegebene Lastfall %d existiert nicht.",
                    m->nummer, m->rows[i].lastfall);
      add(out, EINW_LINE_BOLD, text);
      // Counts rows, not imperfections: two rows naming the same absent load case add 2.
      ++missing;
    }
  }
  if (missing)
    hints(out, {"Bei der Lastkollektivbeschreibung von Imperfektionen vom Typ Eigenwert",
                "m\201ssen die dort angegebenen Lastfallnummern auch tats\204chlich existieren."});
  return n + missing;
}

// Runs the five checks in the order in which their lines appear. The result is the sum of their
// findings; the closing line saying that nothing was found is added when that sum is 0.
int Check_Einw_Lines(EinwCheckLines &out)
{
  // Comes first because the orphan check reads the picture count of the load cases.
  Update_Lastbild_Counts();
  int n = Check_Einw_Numbering(out);
  n += Check_Einw_Empty_Einwirkungen(out);
  n += Check_Einw_Orphan_Lastfaelle(out);
  n += Check_Einw_Alt_Groups(out);
  n += Check_Einw_Imperfektionen(out);
  if (n == 0)
    add(out, EINW_LINE_BOLD_STATUS, "keine auf Fehler hinweisende Datenzust\204nde entdeckt.", 20);
  return n;
}

// Draws into an area the caller owns. With y given, drawing starts there and *y ends below the
// last line; with NULL it starts at 0 and the end position is dropped.
int Check_Einw_All(int area, int *y)
{
  EinwCheckLines lines;
  int n = Check_Einw_Lines(lines);
  int start = 0;
  drawLines(area, y ? y : &start, lines);
  // An exceeded limit adds 1 to the findings and shows its own message, but no line in the area.
  // The closing line "keine auf Fehler hinweisende ..." can therefore stand there although the
  // result is 1.
  n += Warn_Lastfall_Limit();
  return n;
}

// Shows the checks in a sheet of its own, below a legend that explains the four line styles. The
// number of findings is not used here, and the limit warning of Check_Einw_All is not raised.
void Check_Einw_Zustand(void)
{
  int x, y;
  std::optional<ScopedPropSheet> sheet;
  Define_Einw_Sheet(&g_checkCentre.x, &g_checkCentre.y, 550, 350,
                    "\232berpr\201fung des aktuellen Zustandes", &x, &y, sheet);
  // Repeats the clamping that Define_Einw_Sheet applies to its own copies of width and height, so
  // that the view area stays inside the sheet on a small screen. Both places must use the same
  // margin of 15.
  int w = std::min(550, NPIXEL_X - 15), h = std::min(350, NPIXEL_Y - 15);
  const int area = Define_View_Area(x + 8, y + 40, x + w - 8, y + h - 8, 0, 1);
  Set_View_Area_Back_Color(area, Nearest_Color_Index(255, 251, 240));
  Add_Picture_to_View_Area(area, "checkpic.bmp", 10, 4, 73, 35, Nearest_Color_Index(255, 255, 0));
  const int grey = Nearest_Color_Index(30, 160, 180), green = Nearest_Color_Index(0, 120, 0);
  Add_Label_to_View_Area(area, 10, 52, "fett gesetzte Warnungen (weisen auf kritische, unzul\204ssige Zust\204nde hin)", 0x11000, BLACK_CI, 0);
  Add_Label_to_View_Area(area, 10, 67, "normal gesetzte Meldungen (weisen auf aussergew\224hnliche Zust\204nde hin)", 4096, BLACK_CI, 0);
  Add_Label_to_View_Area(area, 10, 82, "Statusmeldungen (geben Auskunft \201ber den Verlauf der \232berpr\201fungen)", 4096, green, 0);
  Add_Label_to_View_Area(area, 10, 96, "blass gesetzte Hinweise (geben Tips, wie Missst\204nde behoben werden k\224nnen)", 4098, grey, 0);
  Add_Line_to_View_Area(area, 5, 104, w - 40, 104, BLACK_CI);
  // First line below the legend, whose dividing line lies at 104.
  int ly = 122;
  EinwCheckLines lines;
  Check_Einw_Lines(lines);
  drawLines(area, &ly, lines);
  Update_View_Area(area);
  Activate_Prop_Sheet();
  waitClosed();
  Undefine_View_Area(area);
  closeSheet(g_checkCentre);
}

// ---- limit ------------------------------------------------------------------------------------------

int Warn_Lastfall_Limit(void)
{
  const EinwEditorState &s = Einw_Editor();
  // A negative limit means that there is none. The limit itself is still allowed: with 100, a
  // hundred load cases stay silent and 101 bring the warning. The result 1 goes into the sum of
  // Check_Einw_All.
  if (s.lastfallLimit < 0 || s.lastfaelle.count <= s.lastfallLimit)
    return 0;
  char l1[120], l2[120];
  std::snprintf(l1, sizeof l1, "Das Programm %s beschr\204nkt die m\224gliche Anzahl der", s.limitProgram);
  std::snprintf(l2, sizeof l2, "Lastf\204lle auf maximal %d. Es sind aktuell %d Lastf\204lle definiert.",
                s.lastfallLimit, s.lastfaelle.count);
  Init_Message();
  Set_Message_Title("Warnung");
  Set_Message_Symbol(2, 1, 0, 0);
  Fill_Message(l1);
  Fill_Message(l2);
  Fill_Message("Bitte reduzieren Sie die Anzahl der Lastf\204lle, um einen");
  Fill_Message("konfliktfreien nachfolgenden Rechenlauf zu gew\204hrleisten.");
  Draw_Message();
  return 1;
}

// ---- overview ---------------------------------------------------------------------------------------

int Einw_Overview_Height(int n) { return std::min(17 * n + 105, NPIXEL_Y - 15); }

// A standard outside 0..4 gives the heading without a bracket, which also keeps the index inside
// the table.
std::string Einw_Overview_Heading(void)
{
  static const char *const names[5] = {"(DIN 1055-100)", "(Eurocode)", "(DIN 18800)", "(DIN 1045 '88)",
                                       "(DIN 1052 '88)"};
  const int norm = Einw_Editor().norm;
  std::string h = "Einwirkungszuordnung";
  if (norm >= 0 && norm < 5)
    h += std::string(" ") + names[norm];
  return h;
}

// Works in two passes: the first measures the widest name, the second draws one row per load case
// with the columns placed accordingly.
void Fill_Lastfall_Overview(int area)
{
  const EinwEditorState &s = Einw_Editor();
  int widest = 0;
  for (const EinwTreeLastfall *l = s.lastfaelle.first; l; l = l->next) {
    const int w = Text_Extent_Width(Trim_Blanks(l->name), Length_Without_Blanks(l->name));
    widest = std::max(widest, w);
  }
  // The group column starts at 85 at the least. A widest name of 20 pixels gives max(85, 75) = 85
  // and puts the actions at 145; one of 100 pixels gives 155 and 215.
  const int nameX = 40, gruppeX = std::max(85, nameX + widest + 15), einwX = gruppeX + 60;
  Add_Label_to_View_Area(area, 8, 16, "Lastfall", 0x11000, BLACK_CI, 0);
  Add_Label_to_View_Area(area, gruppeX, 16, "Gruppe", 0x11000, BLACK_CI, 0);
  Add_Label_to_View_Area(area, einwX, 16, Einw_Overview_Heading().c_str(), 0x11000, BLACK_CI, 0);
  int y = 40;
  // The step of 17 pixels per row matches the 17 * n in Einw_Overview_Height; change both
  // together.
  for (const EinwTreeLastfall *l = s.lastfaelle.first; l; l = l->next, y += 17) {
    char number[16];
    std::snprintf(number, sizeof number, "%3d", l->nummer);
    Add_Label_to_View_Area(area, nameX - 6, y, number, 0x11000, BLACK_CI, 1);
    Add_Label_to_View_Area(area, nameX, y, Trim_Blanks(l->name), 4096, BLACK_CI, 0);
    // Formed before altGruppe is checked, but used only when alt below is true, so the letter
    // shown lies between A and J.
    const char letter[2] = {char('A' + l->altGruppe - 1), '\0'};
    const bool alt = l->typ == EINW_LF_ALTERNATIV && l->altGruppe >= 1 && l->altGruppe <= 10;
    Add_Label_to_View_Area(area, gruppeX + 20, y, alt ? letter : "-", 4096, BLACK_CI, 0);
    if (const EinwTreeEinwirkung *e = l->einwirkung) {
      std::string t = format("%d: %s", e->nummer, Trim_Blanks(e->name));
      const char *d = Describe_Einwirkung(e->art, e->kategorie);
      // The bracket is left out when there is no description, so that no empty "()" follows the
      // name.
      if (*d)
        t += std::string(" (") + d + ")";
      Add_Label_to_View_Area(area, einwX, y, t.c_str(), 4096, BLACK_CI, 0);
    } else {
      Add_Label_to_View_Area(area, einwX, y,
                             "keine Zuordnung (wird bei den Nachweisen nicht ber\201cksichtigt)", 4096,
                             RED_CI, 0);
    }
  }
  // After the loop y lies one row below the last one. With three rows it is 91, so the column
  // lines end at 81, just under the last row at 74.
  Add_Line_to_View_Area(area, gruppeX - 8, 4, gruppeX - 8, y - 10, BLACK_CI);
  Add_Line_to_View_Area(area, einwX - 8, 4, einwX - 8, y - 10, BLACK_CI);
  Add_Line_to_View_Area(area, 2, 24, 660, 24, BLACK_CI);
}

void Show_Lastfall_Overview(void)
{
  const int h = Einw_Overview_Height(Einw_Editor().lastfaelle.count);
  // Clamped as in Define_Einw_Sheet, so that the view area below fits the sheet;
  // Einw_Overview_Height has already clamped the height.
  const int w = std::min(700, NPIXEL_X - 15);
  int x, y;
  std::optional<ScopedPropSheet> sheet;
  Define_Einw_Sheet(&g_overviewCentre.x, &g_overviewCentre.y, w, h,
                    "\232bersicht \201ber alle definierten Lastf\204lle", &x, &y, sheet);
  const int area = Define_View_Area(x + 8, y + 40, x + w - 8, y + h - 8, 0, 1);
  Set_View_Area_Back_Color(area, Nearest_Color_Index(255, 251, 240));
  Fill_Lastfall_Overview(area);
  Update_View_Area(area);
  Activate_Prop_Sheet();
  waitClosed();
  Undefine_View_Area(area);
  closeSheet(g_overviewCentre);
}

// ---- renumbering ------------------------------------------------------------------------------------

void Einw_Renumber_Boxes(int on[3], int activity[3])
{
  const EinwEditorState &s = Einw_Editor();
  const int counts[3] = {s.einwirkungen.count, s.lastfaelle.count, s.imperfektionen.count};
  for (int i = 0; i < 3; ++i) {
    on[i] = counts[i] > 0 ? 1 : 0;
    activity[i] = counts[i] > 0 ? 1 : -1;
  }
}

// Actions and imperfections are numbered in list order. Load cases follow the structure instead:
// for each action first its folders, then its load cases outside folders, and at the end those
// without an action. One counter runs through, so no number is given twice.
void Renumber_Einw(int einwirkungen, int lastfaelle, int imperfektionen)
{
  EinwEditorState &s = Einw_Editor();
  if (einwirkungen) {
    int n = 1;
    for (EinwTreeEinwirkung *e = s.einwirkungen.first; e; e = e->next)
      e->nummer = n++;
  }
  if (lastfaelle) {
    int counter = 1;
    for (EinwTreeEinwirkung *e = s.einwirkungen.first; e; e = e->next) {
      for (EinwTreeLastfallGruppe *g = s.gruppen.first; g; g = g->next)
        if (g->einwirkung == e && !g->parent)
          Number_LastfallGruppe_Lastfaelle(g, &counter);
      for (EinwTreeLastfall *l = s.lastfaelle.first; l; l = l->next)
        if (l->einwirkung == e && !l->gruppe)
          l->nummer = counter++;
    }
    // Orphans come last, so assigned load cases keep an unbroken range from 1. Example: three load
    // cases under actions and two without get 1 to 3 and 4 to 5.
    for (EinwTreeLastfall *l = s.lastfaelle.first; l; l = l->next)
      if (!l->einwirkung)
        l->nummer = counter++;
    // The numbers were given by structure, not by list position. Without sorting,
    // Check_Einw_Numbering, which follows the list, would still find the order broken.
    Sort_Lastfaelle_By_Nummer();
  }
  if (imperfektionen) {
    int n = 1;
    for (EinwTreeImperfektion *m = s.imperfektionen.first; m; m = m->next)
      m->nummer = n++;
  }
}

int Renumber_Einw_Objects(void)
{
  int on[3], activity[3];
  Einw_Renumber_Boxes(on, activity);
  int x, y;
  std::optional<ScopedPropSheet> sheet;
  Define_Einw_Sheet(&g_renumberCentre.x, &g_renumberCentre.y, 330, 240, "Objekte neu durchnumerieren",
                    &x, &y, sheet);
  static const char *const intro[4] = {"Bei Best\204tigung des Eigenschaftsblattes werden",
                                       "die unten ausgew\204hlten Objekttypen in der",
                                       "Reihenfolge ihres Auftretens im Baumfenster",
                                       "mit '1' beginnend neu durchnumeriert."};
  static const char *const kinds[3] = {"Einwirkungen", "Lastf\204lle", "Imperfektionen"};
  for (int i = 0; i < 3; ++i) {
    // The box works directly on on[i], so the array holds the user's choice when the loop below
    // ends.
    const int box = Add_Logical_Button_to_PS(x + 30, y + 118 + 24 * i, activity[i], 10 + i, &on[i], 0, 0, 0);
    Add_Aligned_Connected_Text_to_Button_of_PS(box, kinds[i], 4096, BLACK_CI);
  }
  const int ok = Add_Einw_Sheet_Buttons(x + 180, y + 200, "XEINW_RENUMBER");
  Activate_Prop_Sheet();
  for (int i = 0; i < 4; ++i)
    Draw_Funny_Text_to_PS(x + 20, y + 55 + 14 * i, intro[i], 4096, 0);
  Move_Mouse_Cursor_to_Button_of_PS(ok);
  int code;
  // Waits for OK (1) or break (2); other codes keep the sheet open.
  while ((code = Edit_Prop_Sheet()) != 1 && code != 2) {
  }
  closeSheet(g_renumberCentre);
  // After a break nothing has been changed yet, as the numbering starts only below.
  if (code != 1)
    return 0;
  Renumber_Einw(on[0], on[1], on[2]);
  EinwEditorState &s = Einw_Editor();
  // The nodes on display are noted before the tree is refreshed, so that showing their pages again
  // does not depend on what the refresh leaves in the state. Renumbering changes the nodes in
  // place, so the pointers still hold after it.
  EinwTreeEinwirkung *e = s.pageEinwirkung;
  EinwTreeLastfall *l = s.pageLastfall;
  EinwTreeImperfektion *m = s.pageImperfektion;
  Refresh_Einw_Tree();
  if (e)
    Show_Einw_Page(EINW_PAGE_EINWIRKUNG, e);
  if (l)
    Show_Einw_Page(EINW_PAGE_LASTFALL, l);
  if (m)
    Show_Einw_Page(EINW_PAGE_IMPERFEKTION, m);
  return 1;
}

// ---- standard of the display ------------------------------------------------------------------------

void Apply_Einw_View_Norm(int position)
{
  EinwEditorState &s = Einw_Editor();
  // The position is an index into normList, not a standard itself. One outside the list, or an
  // empty list, gives standard 0.
  s.norm = position >= 0 && position < s.normCount ? s.normList[position] : 0;
  Update_Einw_Labels();
  // An action page on display is hidden and shown again so that it is built with the new standard;
  // other pages are left alone.
  if (s.pageEinwirkung && Einw_Shown_Page() == EINW_PAGE_EINWIRKUNG) {
    // Kept in a local variable because the state's own pointer need not outlast Hide_Einw_Pages.
    EinwTreeEinwirkung *e = s.pageEinwirkung;
    Hide_Einw_Pages();
    Show_Einw_Page(EINW_PAGE_EINWIRKUNG, e);
  }
}

int Set_Einw_View_Norm(void)
{
  EinwEditorState &s = Einw_Editor();
  int x, y;
  std::optional<ScopedPropSheet> sheet;
  Define_Einw_Sheet(&g_viewCentre.x, &g_viewCentre.y, 300, 250, "Darstellungsoptionen", &x, &y, sheet);
  // Stays at the first entry when the present standard is not in the list; confirming then
  // switches to that entry.
  int position = 0;
  for (int i = 0; i < s.normCount; ++i)
    if (s.normList[i] == s.norm)
      position = i;
  const int list = Add_Stringlist_to_PS(x + 30, y + 80, 1, 10, 21, 6, 6, &position);
  for (int i = 0; i < s.normCount; ++i)
    Fill_Stringlist_of_PS(Stringlist_of_PS(list), BLACK_CI, Einw_Norm_Text(s.normList[i]));
  Add_Einw_Sheet_Buttons(x + 150, y + 210, "XEINW_VIEW");
  Activate_Prop_Sheet();
  Draw_Funny_Text_to_PS(x + 20, y + 55, "Die Eigenschaften der Einwirkungen", 4096, 0);
  Draw_Funny_Text_to_PS(x + 20, y + 69, "werden dargestellt, wie sie nach", 4096, 0);
  Draw_Funny_Text_to_PS(x + 20, y + 196, "ber\201cksichtigt werden.", 4096, 0);
  int code;
  while ((code = Edit_Prop_Sheet()) != 1 && code != 2) {
  }
  closeSheet(g_viewCentre);
  if (code != 1)
    return 0;
  Apply_Einw_View_Norm(position);
  return 1;
}

// ---- "EINWIRK-ARGS" -------------------------------------------------------------------------------

namespace {

int g_defaultNormen[6] = {0, 1, 2, 3, 4, 5};
int g_defaultLfTypen[2] = {1, 2};
int g_defaultOrdnerTypen[3] = {0, 1, 2};
// Used by the writer for NULL options and by the reader as the starting value. Its lists are
// static arrays, so this record must not go to Free_Einwirkungen_Args.
const Einw_Dialog_Options kDefaultOptions = {0, -1, -1, -1, -1, -1, -1, 6, g_defaultNormen,
                                             2, g_defaultLfTypen, 3, g_defaultOrdnerTypen};
enum { ARGS_LIST_MAX = 1000 };  // no list of the dialog holds more

// A missing list or a negative count becomes 0, so the counts in the block agree with the values
// that follow and a null list is not read.
int listCount(int n, const int *values) { return values && n > 0 ? n : 0; }

} // namespace

// Writes the counts first, so that the reader can size its memory before the values come. For NULL
// options the counts are "6 2 3", followed by flags 0, two lines "-1 -1 -1" and 11 list values,
// one per line.
int Write_Einwirkungen_Args(FILE *file, const Einw_Dialog_Options *o)
{
  if (!file)
    return 0;
  if (!o)
    o = &kDefaultOptions;
  const int n1 = listCount(o->normCount, o->normen), n2 = listCount(o->lfTypCount, o->lfTypen),
            n3 = listCount(o->ordnerTypCount, o->ordnerTypen);
  // In embedded mode the keyword line is left out; the reader then skips its keyword search. Both
  // sides must see the same setting, or the reader misses the block or takes the keyword for a
  // count.
  if (!Einw_Editor().embeddedBlocks)
    std::fprintf(file, "\nEINWIRK-ARGS %d\n", 7);
  std::fprintf(file, "%d %d %d\n", n1, n2, n3);
  std::fprintf(file, "%d\n", o->flags);
  std::fprintf(file, "%d %d %d\n", o->einwirkungId, o->lastfallId, o->imperfektionId);
  std::fprintf(file, "%d %d %d\n", o->protEinwirkungId, o->protLastfallId, o->protImperfektionId);
  for (int i = 0; i < n1; ++i)
    std::fprintf(file, "%d\n", o->normen[i]);
  for (int i = 0; i < n2; ++i)
    std::fprintf(file, "%d\n", o->lfTypen[i]);
  for (int i = 0; i < n3; ++i)
    std::fprintf(file, "%d\n", o->ordnerTypen[i]);
  return std::ferror(file) ? 0 : 1;
}

// Returns one allocated record that the caller releases with Free_Einwirkungen_Args, or NULL when
// the file or keyword is missing, a count is out of range, memory runs out or a value cannot be
// read. The version behind the keyword is not looked at.
Einw_Dialog_Options *Read_Einwirkungen_Args(FILE *file)
{
  if (!file)
    return nullptr;
  if (!Einw_Editor().embeddedBlocks && !Find_Keyword_Value("EINWIRK-ARGS", file, nullptr))
    return nullptr;
  int n[3];
  if (std::fscanf(file, " %d%d%d", &n[0], &n[1], &n[2]) != 3)
    return nullptr;
  // Checked before the sum is formed: with at most 3 * 1000 values neither the addition nor the
  // size below can overflow, and a negative count cannot turn into a huge size_t.
  for (int k : n)
    if (k < 0 || k > ARGS_LIST_MAX)
      return nullptr;
  const size_t values = size_t(n[0] + n[1] + n[2]);
  // Record and lists share one block, the integers directly behind the record, so a single free
  // releases everything.
  auto *o = static_cast<Einw_Dialog_Options *>(
      KVTMalloc(__FILE__, __LINE__, "null", sizeof(Einw_Dialog_Options) + values * sizeof(int)));
  if (!o)
    return nullptr;
  *o = kDefaultOptions;
  // The three lists lie one after the other in file order. Counts 6, 2 and 3 put them at offsets
  // 0, 6 and 8 of 11 integers. The pointers copied from the defaults are replaced here, so the
  // static arrays are not written to.
  int *lists = reinterpret_cast<int *>(o + 1);
  o->normCount = n[0];
  o->normen = lists;
  o->lfTypCount = n[1];
  o->lfTypen = lists + n[0];
  o->ordnerTypCount = n[2];
  o->ordnerTypen = lists + n[0] + n[1];
  // The && chain stops at the first line that cannot be read, and ok then keeps the loop below
  // from starting.
  bool ok = std::fscanf(file, " %d", &o->flags) == 1 &&
            std::fscanf(file, " %d%d%d", &o->einwirkungId, &o->lastfallId, &o->imperfektionId) == 3 &&
            std::fscanf(file, " %d%d%d", &o->protEinwirkungId, &o->protLastfallId, &o->protImperfektionId) == 3;
  // One loop fills all three lists, as they adjoin in memory in the order in which the writer put
  // them out.
  for (size_t i = 0; ok && i < values; ++i)
    ok = std::fscanf(file, " %d", &lists[i]) == 1;
  if (!ok) {
    KVTFree(__FILE__, __LINE__, "null", o);
    return nullptr;
  }
  return o;
}

// Takes a record from Read_Einwirkungen_Args; its lists go with it and must not be used or freed
// separately afterwards.
void Free_Einwirkungen_Args(Einw_Dialog_Options *options) { KVTFree(__FILE__, __LINE__, "null", options); }

// ---- sheets ---------------------------------------------------------------------------------------

void Define_Einw_Sheet(int *cx, int *cy, int w, int h, const char *title, int *x, int *y,
                       std::optional<ScopedPropSheet> &sheet)
{
  // First opening: the centre moves from -1 to the middle of the screen and is stored for the
  // caller.
  if (*cx < 0) {
    *cx = NPIXEL_X / 2;
    *cy = NPIXEL_Y / 2;
  }
  // Changes only the local copies. A caller that lays out a view area by width and height has to
  // clamp its own values alike.
  w = std::min(w, NPIXEL_X - 15);
  h = std::min(h, NPIXEL_Y - 15);
  // The far corner is inclusive, hence the -1: centre 512 and width 550 give x1 = 237 and x2 =
  // 786.
  int x1 = *cx - w / 2, y1 = *cy - h / 2, x2 = x1 + w - 1, y2 = y1 + h - 1;
  // Gets the corners by address and may change them, so x and y are handed out after it; the
  // callers place their controls relative to these.
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  sheet.emplace(x1, y1, x2, y2, 1, 0, title, 20, 1);
  *x = x1;
  *y = y1;
}

void Close_Einw_Sheet(int *cx, int *cy)
{
  // The displacement has to be asked for while the sheet still exists. Added to the centre, it
  // makes the next opening appear where the user left the sheet.
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  *cx += dx;
  *cy += dy;
  Undefine_Prop_Sheet();
}

// Places break, help and OK from left to right, 45 pixels apart, and returns the OK button, to
// which a caller can move the mouse. OK ends Edit_Prop_Sheet with 1, break with 2.
int Add_Einw_Sheet_Buttons(int x, int y, const char *topic)
{
  Add_Single_Button_to_PS(x, y, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS(x + 45, y, 1, 0, 0, topic);
  const int ok = Add_Single_Button_to_PS(x + 90, y, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
  // Closing by the window button or the keyboard gives the same code 2 as the break button, so the
  // callers treat it as a cancel.
  Set_Windows_Break_Button(2);
  Set_KeyboardBreakEvent_to_PS(2);
  return ok;
}
