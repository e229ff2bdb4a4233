// The print of the load structure; see einwprint.h.
#include "orvoextr/einwirkung/einwprint.h"

#include "orvoextr/einwirkung/einwpages.h"
#include "orvoextr/einwirkung/einwstate.h"
#include "orvoextr/einwirkung/einwtree.h"

#include "kvtlib/kvtfile.h"
#include "kvtlib/kvtread.h"
#include "platform/orvowin/pvlview.h"

#include <string>

namespace {

// When an action is printed, its own line takes slot 0, which leaves 28 slots for folders nested
// below it.
enum { STACK_MAX = 29 };

// The x positions of the vertical lines that continue past the current row.
int g_stack[STACK_MAX];
// Depth and stack are shared by the whole recursion, so each folder that pushes a slot has to pop
// it again before its next sibling is printed. A slot holding 0 is still counted, but its line has
// ended.
int g_depth = 0;

// " 1 e 0 e 58" for every open line on the stack.
void continuationLines(FILE *f)
{
  // A slot set to 0 belongs to a level whose last child is already drawn; skipping it keeps a line
  // from running on below that child.
  for (int i = 0; i < g_depth; ++i)
    if (g_stack[i] != 0)
      std::fprintf(f, " 1 %d 0 %d 58\n", g_stack[i], g_stack[i]);
}

// The vertical line at p (ending at the row's middle for the last child) and the horizontal
// one from p to the object's picture at q.
void connector(FILE *f, int p, int q, bool last)
{
  // Heights count upward from the row's bottom: 58 is the top edge, 30 the middle. The last
  // child's line therefore covers 30 to 58 and joins only the row above, while the others cover 0
  // to 58 and also reach the row below.
  if (last)
    std::fprintf(f, " 1 %d 30 %d 58\n", p, p);
  else
    std::fprintf(f, " 1 %d  0 %d 58\n", p, p);
  std::fprintf(f, " 1 %d 30 %d 30\n", p, q);
}

// The last child of a container: the last of its load cases, else the last of its folders.
template <class FolderTest, class CaseTest>
const void *lastChild(FolderTest inFolder, CaseTest inCase)
{
  // Load cases take precedence because the callers print all folders of a container before its
  // load cases. The walk must follow the same list order as those print loops, otherwise the line
  // would end at the wrong row. An empty container gives null, which no row matches.
  const EinwEditorState &s = Einw_Editor();
  const void *last = nullptr;
  for (EinwTreeLastfall *l = s.lastfaelle.first; l; l = l->next)
    if (inCase(l))
      last = l;
  if (last)
    return last;
  for (EinwTreeLastfallGruppe *g = s.gruppen.first; g; g = g->next)
    if (inFolder(g))
      last = g;
  return last;
}

// Used for load cases directly below an action; those in a folder show the folder's type instead.
// Group 1 gives "A" and group 3 gives "C". The alternative text sits in a static buffer that the
// next such call overwrites.
const char *lastfallTypText(const EinwTreeLastfall *l)
{
  static char text[40];
  switch (l->typ) {
  case EINW_LF_ALTERNATIV:
    std::snprintf(text, sizeof text, "alternativ in Gruppe %c", 'A' + l->altGruppe - 1);
    return text;
  case EINW_AUFTEILEN: return "additiv (nicht aufgeteilt)";
  case EINW_LF_ADDITIV: return "additiv";
  default: return "?????";
  }
}

// Lists the groups A to J that have a name. The table's head is written with the first name found,
// so when all ten are blank neither head nor end mark appears.
void writeGroupTable(FILE *f)
{
  bool written = false;
  for (int i = 0; i < 10; ++i) {
    const char *name = Get_Alt_Group_Name(i) + 3; // behind "A: "
    if (Length_Without_Blanks(name) == 0)
      continue;
    if (!written) {
      std::fputs("#SHOWTABLE\n", f);
      std::fputs(" 0 1 0\n", f);
      std::fputs(" Bezeichnungen der alternativen Gruppen\n", f);
      std::fputs(" 1 0 -1 -1 1\n", f);
      std::fputs(" 7\n", f);
      std::fputs(" Gruppe  Bezeichnung\n", f);
      written = true;
    }
    std::fprintf(f, "    %c    %s\n", 'A' + i, name);
  }
  if (written)
    std::fputs("#END_OF_TEXT\n\n", f);
}

void writeHead(FILE *f)
{
  std::fputs("#STRIPEGRAFIC\n", f);
  // The remark lines fit the page's width in the remark style (125 characters).
  std::fputs("1 0 5\n", f);
  std::fputs(" Beschreibung der Belastungsstruktur\n", f);
  std::fputs(" \n", f);
  std::fputs(" Auf der linken Seite sind die Beziehungen der Einwirkungen, Lastfallordner und "
             "Lastf\204lle zueinander in einer\n", f);
  // The umlauts are octal escapes, which end after three digits. A hexadecimal escape would
  // swallow the "be" that follows here, since both letters are hex digits.
  std::fputs(" Baumstruktur dargestellt. Auf der rechten Seite sind die \201berlagerungsspezifischen "
             "Eigenschaften den links stehenden\n", f);
  std::fputs(" Objekten zugeordnet angegeben. Ein Lastfallordner entspricht \201berlagerungstechnisch "
             "einer Extremierung der in ihm\n", f);
  std::fputs(" definierten Objekte und kann seinerseits wiederum additiv oder alternativ "
             "\201berlagert werden.\n", f);
  std::fputs("0 0 0\n", f);
  std::fputs("-2\n", f);
  // the legend
  std::fputs("0 2200 0 85\n", f);
  std::fputs("7 4\n", f);
  std::fputs(" 2 0 46 \256verwendete Symbole:\257\n", f);
  std::fputs("27 500 89 %FONT%\\EINWIRKUNG.OCM\n", f);
  std::fputs(" 2 590 46 \256Einwirkung\257\n", f);
  std::fputs("27 860 87 %FONT%\\LCSEFOLDER.OCM\n", f);
  std::fputs(" 2 950 46 \256Lastfallordner\257\n", f);
  std::fputs("27 1285 87 %FONT%\\LOADCASE.OCM\n", f);
  std::fputs(" 2 1360 46 \256Lastfall\257\n", f);
  std::fputs("27 1550 89 %FONT%\\IMPRFOLDER.OCM\n", f);
  std::fputs(" 2 1640 46 \256Imperfektionsf\204lle\257\n", f);
  std::fputs(" 1 0 15 2200 15\n", f);
  std::fputs("0\n", f);
}

// Writes the action's row, then its top-level folders with everything below them, then the load
// cases that hang directly on the action.
void writeEinwirkung(FILE *f, EinwTreeEinwirkung *e)
{
  const EinwEditorState &s = Einw_Editor();
  std::fputs("65 260\n", f);
  std::fputs("27 0 59 %FONT%\\EINWIRKUNG.OCM\n", f);
  std::fputs("7 4\n", f);
  std::fprintf(f, " 2 90 16 \256%d: %s\257\n", e->nummer, e->name);
  std::fprintf(f, " 2 92 16 \256%d: %s\257\n", e->nummer, e->name);
  const std::string text = Describe_Einwirkung(e->art, e->kategorie);
  std::fprintf(f, " 2 900 16 \256%s\257\n", text.c_str());
  std::fprintf(f, " 2 902 16 \256%s\257\n", text.c_str());
  std::fputs("0\n", f);

  // Only folders without a parent are picked here; nested ones are reached through the recursion
  // in Print_Ordner_Stripe and would otherwise be printed twice.
  auto topFolder = [e](const EinwTreeLastfallGruppe *g) { return g->einwirkung == e && !g->parent; };
  auto ownCase = [e](const EinwTreeLastfall *l) { return l->einwirkung == e && !l->gruppe; };
  const void *last = lastChild(topFolder, ownCase);
  // This restarts the stack for each action, since the last folder of the previous action may have
  // set slot 0 to 0. The 25 matches the folders' start at 45, because a folder draws its connector
  // at x - 20.
  g_stack[0] = 25;
  g_depth = 1;
  for (EinwTreeLastfallGruppe *g = s.gruppen.first; g; g = g->next)
    if (topFolder(g))
      Print_Ordner_Stripe(f, g, 45, g == last);
  for (EinwTreeLastfall *l = s.lastfaelle.first; l; l = l->next) {
    if (!ownCase(l))
      continue;
    std::fputs("58 58\n", f);
    std::fputs("27 45 53 %FONT%\\LOADCASE.OCM\n", f);
    std::fputs("7 4\n", f);
    std::fprintf(f, " 2 135 16 \256%d: %s\257\n", l->nummer, l->name);
    std::fprintf(f, "2 900 16 \256%s\257\n", lastfallTypText(l));
    // No continuation lines are needed at this level, as the action's own line at 25 is the only
    // one open.
    std::fputs(l == last ? " 1 25 30 25 58\n" : " 1 25  0 25 58\n", f);
    std::fputs(" 1 25 30 45 30\n", f);
    std::fputs("0\n", f);
  }
}

} // namespace

// Prints the folder's row and, recursively, its contents. The caller must have put the line of the
// enclosing level on top of the stack and passes in last whether this is that level's final row.
void Print_Ordner_Stripe(FILE *f, EinwTreeLastfallGruppe *folder, int x, int last)
{
  if (!f || !folder)
    return;
  const EinwEditorState &s = Einw_Editor();
  // This has to happen before continuationLines, which would otherwise draw the parent's line
  // through the full height of this row and on past the last child.
  if (last && g_depth > 0)
    g_stack[g_depth - 1] = 0;
  // The right column tells how the folder is combined within its parent, so the parent's type is
  // shown, not its own. The string copy is independent of the static buffer that later calls
  // refill.
  const std::string parentText = Get_Ordner_Typ_Text(folder->parent);
  std::fputs("58 58\n", f);
  std::fprintf(f, "27 %d 53 %%FONT%%\\LCSEFOLDER.OCM\n", x);
  std::fputs("7 4\n", f);
  std::fprintf(f, " 2 %d 16 \256%s\257\n", x + 90, folder->name);
  std::fprintf(f, " 2 %d 16 \256%s\257\n", x + 91, folder->name);
  std::fprintf(f, " 2 900 16 \256%s\257\n", parentText.c_str());
  std::fprintf(f, " 2 901 16 \256%s\257\n", parentText.c_str());
  continuationLines(f);
  connector(f, x - 20, x, last != 0);
  std::fputs("0\n", f);

  // Deeper than the stack reaches, the folder pushes nothing and so pops nothing: the lines of
  // the upper levels stay right.
  const bool pushed = g_depth < STACK_MAX;
  // A folder at x = 45 pushes 70; its subfolders start at 90 and draw their connector at 90 - 20 =
  // 70, exactly on that line.
  if (pushed)
    g_stack[g_depth++] = x + 25;
  auto subFolder = [folder](const EinwTreeLastfallGruppe *g) { return g->parent == folder; };
  auto ownCase = [folder](const EinwTreeLastfall *l) { return l->gruppe == folder; };
  const void *lastOne = lastChild(subFolder, ownCase);
  for (EinwTreeLastfallGruppe *g = s.gruppen.first; g; g = g->next)
    if (subFolder(g))
      Print_Ordner_Stripe(f, g, x + 45, g == lastOne);
  if (pushed)
    --g_depth;

  // Load cases in a folder are labelled with the folder's type; their own type is not printed.
  const std::string ownText = Get_Ordner_Typ_Text(folder);
  for (EinwTreeLastfall *l = s.lastfaelle.first; l; l = l->next) {
    if (!ownCase(l))
      continue;
    std::fputs("58 58\n", f);
    std::fprintf(f, "27 %d 53 %%FONT%%\\LOADCASE.OCM\n", x + 45);
    std::fputs("7 4\n", f);
    std::fprintf(f, " 2 %d 16 \256%d: %s\257\n", x + 135, l->nummer, l->name);
    std::fprintf(f, " 2 900 16 \256%s\257\n", ownText.c_str());
    // The folder's own slot is popped by now, so this draws just the outer levels; connector adds
    // the folder's line at x + 25.
    continuationLines(f);
    connector(f, x + 25, x + 45, l == lastOne);
    std::fputs("0\n", f);
  }
}

void Print_Belastungsstruktur(FILE *f)
{
  if (!f)
    return;
  const EinwEditorState &s = Einw_Editor();
  Set_Auto_KLED();
  writeGroupTable(f);
  writeHead(f);
  for (EinwTreeEinwirkung *e = s.einwirkungen.first; e; e = e->next)
    writeEinwirkung(f, e);
  // Load cases without an action follow at the left edge, without lines. The test looks at the
  // action alone, so a load case inside a folder must carry its action too, or it would appear
  // here a second time.
  for (EinwTreeLastfall *l = s.lastfaelle.first; l; l = l->next) {
    if (l->einwirkung)
      continue;
    std::fputs("58 58\n", f);
    std::fputs("27 0 53 %FONT%\\LOADCASE.OCM\n", f);
    std::fputs("7 4\n", f);
    std::fprintf(f, " 2 90 16 \256%d: %s\257\n", l->nummer, l->name);
    std::fputs("2 900 16 \256bleibt bei den Nachweisen unber\201cksichtigt\257\n", f);
    std::fputs("0\n", f);
  }
  if (!s.imperfektionen.first)
    return;
  std::fputs("58 58\n", f);
  std::fputs("27 0 53 %FONT%\\IMPRFOLDER.OCM\n", f);
  std::fputs("7 4\n", f);
  std::fputs(" 2 90 16 \256Imperfektionsf\204lle\257\n", f);
  std::fputs(" 2 92 16 \256Imperfektionsf\204lle\257\n", f);
  std::fputs("0\n", f);
  // The list is printed completely and in order, so a missing successor is enough to recognise the
  // last row and end the line at its middle.
  for (EinwTreeImperfektion *m = s.imperfektionen.first; m; m = m->next) {
    std::fputs("58 58\n", f);
    std::fputs("27 45 53 %FONT%\\IMPERFEKTION.OCM\n", f);
    std::fputs("7 4\n", f);
    std::fprintf(f, " 2 135 16 \256%d: %s\257\n", m->nummer, m->name);
    std::fputs(m->next ? " 1 25  0 25 58\n" : " 1 25 30 25 58\n", f);
    std::fputs(" 1 25 30 45 30\n", f);
    std::fputs("0\n", f);
  }
}

// Null stands for "no parent folder" and gives "additiv". Other results share one static buffer,
// so a caller that needs the text beyond the next call must copy it.
const char *Get_Ordner_Typ_Text(const EinwTreeLastfallGruppe *folder)
{
  static char text[80];
  if (!folder)
    return "additiv";
  switch (folder->typ) {
  case EINW_ORDNER_ADDITIV: std::snprintf(text, sizeof text, "allgemein additiv"); break;
  case EINW_ORDNER_ALTERNATIV: std::snprintf(text, sizeof text, "allgemein alternativ"); break;
  case EINW_ORDNER_BRUECKE:
    // Outside 0 to 26 the lookup would return an empty text, so question marks are printed
    // instead.
    if (folder->brueckenTyp >= 0 && folder->brueckenTyp < EINW_BRUECKEN_TYPEN)
      std::snprintf(text, sizeof text, "Br\201ckenbau: %s", Einw_Brueckentyp_Text(folder->brueckenTyp));
    else
      std::snprintf(text, sizeof text, "Br\201ckenbau:  ??? ");
    break;
  case EINW_AUFTEILEN: std::snprintf(text, sizeof text, "additiv (nicht aufgeteilt)"); break;
  default: std::snprintf(text, sizeof text, "?????"); break;
  }
  return text;
}

// Returns 1 once the file is written and handed to the viewer, and 0 when it cannot be opened, a
// write fails or its name cannot be formed.
int Show_Belastungsstruktur(void)
{
  FILE *f = KVTOpenComponentFile("_EINW.PVL", "w");
  if (!f)
    return 0;
  Print_Belastungsstruktur(f);
  // The stream's error flag stays set after a failed write, so one query covers all the output
  // before it; it must come before fclose, which ends the stream.
  const bool ok = !std::ferror(f);
  std::fclose(f);
  char name[261];
  if (!ok || !KVTComponentFileName(name, "_EINW.PVL", sizeof name))
    return 0;
  Quick_PVL_View(KVTComponentPath(), name);
  return 1;
}
