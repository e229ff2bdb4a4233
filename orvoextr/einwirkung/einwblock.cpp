// The exchange block "EINWIRK-2003" on the model side and on the editor side; see einwblock.h.
#include "orvoextr/einwirkung/einwblock.h"

#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/einwprint.h"
#include "orvoextr/einwirkung/einwstate.h"
#include "orvoextr/einwirkung/einwtree.h"
#include "orvoextr/einwirkung/lastmodell.h"

#include "kvtlib/kvtfile.h"
#include "kvtlib/kvtmem.h"
#include "kvtlib/kvtread.h"
#include "kvtlib/kvttext.h"
#include "platform/orvowin/message.h"
#include "platform/os/readrule.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Both sides write this keyword with EINW_BLOCK_VERSION behind it, and the readers pick the layout
// by that number.
const char kKeyword[] = "EINWIRK-2003";
// Read on the editor side alone, where it stands for layout version 1; no version number is taken
// from its line.
const char kOldKeyword[] = "EINWIRK-2001";
// Rows of an imperfection beyond reason mark a damaged block.
const int kMaxRows = 100000;
// Identity of the imperfection action.
const int kImperfektionenId = 9999999;

// In the counted sections readEnd expects this mark behind the last record. In the sections of
// group names and notes, which carry no count, the mark itself ends the reading.
void endSection(FILE *f) { std::fputs(" -1\n", f); }

// A name between the name bytes; an empty or missing name as a single blank.
void writeName(FILE *f, const char *name)
{
  // The blank matters to the model side: readModelName takes a result of 0 or less as damage, so a
  // record written with nothing between the two bytes would make the whole block unreadable there.
  std::fprintf(f, "\256%s\257\n", name && *name ? name : " ");
}

// " kind index " and the note as a text block.
void writeNote(FILE *f, int kind, int index, const char *text)
{
  std::fprintf(f, " %d %d ", kind, index);
  Write_Text_Block(f, text);
}

// The %d conversion skips blanks and line ends, so the layout of the lines carries no meaning; the
// readers depend on the order of the values alone.
bool readInt(FILE *f, int *v) { return std::fscanf(f, "%d", v) == 1; }

bool readInts(FILE *f, int *v, int n)
{
  for (int i = 0; i < n; ++i)
    if (!readInt(f, &v[i]))
      return false;
  return true;
}

// Guards the counts of the header: with a count of 2 and three records in the file, the next
// integer is the third record's first value and not -1, and the section is refused.
bool readEnd(FILE *f)
{
  int v = 0;
  return readInt(f, &v) && v == -1;
}

// ---- model side: the lists of the group ---------------------------------------------------------

bool isImperfektionAction(const Einwirkung *a) { return a && (a->flags & EINWIRKUNG_IMPERFEKTION); }

// The actions of sections 3 to 5 (imperfection actions left out), or the imperfection actions.
std::vector<Einwirkung *> actionsOf(EinwirkungsGruppe *g, bool imperfektion)
{
  // The order is that of the group. The file refers to actions by their position in this list, so
  // the same list has to serve for writing the actions and for looking up positions.
  std::vector<Einwirkung *> v;
  for (int i = 0; i < Count_EinwirkungsGruppe_Einwirkungen(g); ++i) {
    Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(g, i);
    if (a && isImperfektionAction(a) == imperfektion)
      v.push_back(a);
  }
  return v;
}

std::vector<LastfallGruppe *> foldersOf(const std::vector<Einwirkung *> &actions)
{
  // Folders are strung together action by action. The file names a folder by its place in this
  // order plus 1, and notes address it by the same place counted from 0.
  std::vector<LastfallGruppe *> v;
  for (Einwirkung *a : actions)
    for (int i = 0; i < Count_Einwirkung_LastfallGruppen(a); ++i)
      if (LastfallGruppe *f = Get_Einwirkung_LastfallGruppe(a, i))
        v.push_back(f);
  return v;
}

std::vector<Lastfall *> loadCasesOf(const std::vector<Einwirkung *> &actions)
{
  std::vector<Lastfall *> v;
  for (Einwirkung *a : actions)
    for (int i = 0; i < Count_Einwirkung_Lastfaelle(a); ++i)
      if (Lastfall *lc = Get_Einwirkung_Lastfall(a, i))
        v.push_back(lc);
  return v;
}

int positionIn(const std::vector<Einwirkung *> &v, const Einwirkung *a)
{
  // A result of -1 is written as it is; blockAction answers null for it on reading.
  for (size_t i = 0; i < v.size(); ++i)
    if (v[i] == a)
      return int(i);
  return -1;
}

int folderCode(unsigned int type)
{
  // folderType turns the codes back: 30 goes out as 1, 1000 as 2 and 0 as 999, and each returns
  // unchanged. Other types share code 0 and come back as type 1.
  switch (type) {
  case 30: return 1;
  case 1000: return 2;
  case 0: return 999;
  default: return 0;
  }
}

unsigned int folderType(int code)
{
  switch (code) {
  case 2: return 1000;
  case 999: return 0;
  case 1: return 30;
  default: return 1;
  }
}

// Numbering of the model-side writer: ids, action types and categories of 0 or less, and the
// fixed positions of the imperfection parameter lists. The three highest ids.
void numberModel(const std::vector<Einwirkung *> &actions, const std::vector<Lastfall *> &cases,
                 const std::vector<Lastfall *> &imperfections, int maxIds[3])
{
  // The highest id is found before any is given out, so a new id cannot meet one further down the
  // list: ids 3, 0, 7, 0 give a maximum of 7 and become 3, 8, 7, 9. The numbers are stored in the
  // model itself, because the merge on reading finds its records by these ids.
  int maxA = 0, maxL = 0, maxI = 0;
  for (Einwirkung *a : actions)
    maxA = std::max(maxA, a->head.ID);
  for (Einwirkung *a : actions) {
    if (a->head.ID <= 0)
      a->head.ID = ++maxA;
    // The reader turns this round: action type 1 gives the type word 0, any other the type word 1.
    if (a->actionType <= 0)
      a->actionType = (a->head.type & ~MODELL_MARKE) == 0 ? 1 : 2;
    if (a->category <= 0)
      a->category = 1;
  }
  for (Lastfall *lc : cases)
    maxL = std::max(maxL, lc->head.ID);
  for (Lastfall *lc : cases)
    if (lc->head.ID <= 0)
      lc->head.ID = ++maxL;
  // Imperfections are counted above IMPERFEKTION_OFFSET, and the maximum is kept without it, since
  // the file holds their ids without the offset too.
  for (Lastfall *lc : imperfections)
    if (lc->head.ID > IMPERFEKTION_OFFSET)
      maxI = std::max(maxI, lc->head.ID - IMPERFEKTION_OFFSET);
  for (Lastfall *lc : imperfections) {
    if (lc->head.ID <= 0)
      lc->head.ID = IMPERFEKTION_OFFSET + ++maxI;
    if (lc->param && lc->param->nInts >= 5) {
      // These agree with the places where the rows begin: whole numbers from ints[5], factors from
      // doubles[2].
      lc->param->ints[3] = 5;
      lc->param->ints[4] = 2;
    }
  }
  maxIds[0] = maxA;
  maxIds[1] = maxL;
  maxIds[2] = maxI;
}

void writeModelImperfektion(FILE *f, const Lastfall *lc)
{
  // The number decides for both values whether the offset is taken off. A number of
  // IMPERFEKTION_OFFSET + 4 is written as 4, and readModelImperfektionen adds the offset again.
  const bool offset = lc->head.number > IMPERFEKTION_OFFSET;
  const int id = offset ? lc->head.ID - IMPERFEKTION_OFFSET : -1;
  const int nummer = offset ? lc->head.number - IMPERFEKTION_OFFSET : -1;
  if (lc->imperfType != 2) {
    // Types other than 2 go out as type 1 with a row count of 0, so no rows may follow this line.
    std::fprintf(f, " %d %d %d 0 0 0 0.0 0.0 ", id, nummer, 1);
    writeName(f, lc->head.name);
    return;
  }
  const KVTParam *p = lc->param;
  if (!p || p->nInts < 5 || p->nDoubles < 2) {
    // A type 2 record whose list is missing or too short still gets a complete line with fixed
    // values and no rows, which keeps the reader in step.
    std::fprintf(f, " %d %d 2 %d %d %d %f %f ", id, nummer, 0, 1, 1, 0.1, 2.5);
    writeName(f, lc->head.name);
    return;
  }
  // only the rows the list holds
  const int n = std::max(0, std::min({p->ints[0], p->nInts - 5, p->nDoubles - 2}));
  // The count written has to equal the rows that follow, because the reader takes exactly that
  // many. With ints[0] = 6, nInts = 9 and nDoubles = 10 it is min(6, 4, 8) = 4, and four rows are
  // written.
  std::fprintf(f, " %d %d 2 %d %d %d %f %f ", id, nummer, n, p->ints[1], p->ints[2], p->doubles[0],
               p->doubles[1]);
  writeName(f, lc->head.name);
  for (int k = 0; k < n; ++k)
    std::fprintf(f, " %d %f\n", p->ints[5 + k], p->doubles[2 + k]);
}

// ---- model side: reading -------------------------------------------------------------------------

// The name of a line without trailing blanks: at most 99 characters; an empty or missing name is
// a damaged line.
bool readModelName(FILE *f, char *name)
{
  if (Read_Bracketed_Name(f, name) <= 0)
    return false;
  Trim_String(name, TRIM_TRAILING);
  return true;
}

// Switches bare construction on for the records created in its scope and puts the previous setting
// back at the end, also on an early return or continue. Keeping the previous value lets such
// scopes nest.
struct BareRecords {
  int previous;
  BareRecords() : previous(Set_Loadcase_Bare_Construction(1)) {}
  ~BareRecords() { Set_Loadcase_Bare_Construction(previous); }
};

int markAction(Einwirkung *a, int *p, void *u) { return Mark_Einwirkung(a, p, u); }
int markCase(Lastfall *lc, int *p, void *u) { return Mark_Lastfall(lc, p, u); }
int markFolder(LastfallGruppe *f, int *p, void *u) { return Mark_LastfallGruppe(f, p, u); }
int purgeCase(Lastfall *lc, int *p, void *u) { return Purge_If_Marked(lc, p, u); }
int deleteFolder(LastfallGruppe *f, int *p, void *u) { return Delete_If_Marked(f, p, u); }
// A marked action goes with every load case still in it: the check model loses its references to
// them first.
int purgeAction(Einwirkung *a, int *p, void *u)
{
  if ((a->head.type & MODELL_MARKE) && Global_NachweisGruppe)
    for (int i = 0; i < Count_Einwirkung_Lastfaelle(a); ++i)
      if (Lastfall *lc = Get_Einwirkung_Lastfall(a, i))
        Remove_NachweisGruppe_Referenzen(Global_NachweisGruppe, lc);
  return Purge_If_Marked(a, p, u);
}

void purgeMarked(EinwirkungsGruppe *g)
{
  // Works on the marks Read_Einwirkungen_Block sets at its start. A record confirmed by the block
  // has had its type word set again without MODELL_MARKE and stays. Load cases and folders go
  // before the actions that hold them.
  ForEach_Lastfall(g, purgeCase, nullptr);
  ForEach_LastfallGruppe(g, deleteFolder, nullptr);
  ForEach_Einwirkung(g, purgeAction, nullptr);
}

// Takes the load case out of whichever action holds it.
void takeOut(EinwirkungsGruppe *g, Lastfall *lc)
{
  // Searches the lists of the actions and does not rely on lc->owner. A newly created load case is
  // found in none of them, and then nothing happens.
  for (int k = 0; k < Count_EinwirkungsGruppe_Einwirkungen(g); ++k) {
    Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(g, k);
    const int i = IndexOf_Einwirkung_Lastfall(a, lc);
    if (i >= 0) {
      Remove_Einwirkung_Lastfall(a, i);
      return;
    }
  }
}

// Places the load case at *pos in the owner's list (swapped there when it is the owner's already,
// else taken out of its old action and inserted). false when it could not be inserted (then the
// load case belongs to no list).
bool place(EinwirkungsGruppe *g, Einwirkung *owner, Lastfall *lc, int *pos)
{
  // *pos counts the load cases already placed. For a list A, B, C and a block order C, A, B: C is
  // swapped from 2 to 0 (C, B, A), A from 2 to 1 (C, A, B), and B already stands at 2. An entry in
  // front of *pos has had its turn and is not moved.
  const int i = IndexOf_Einwirkung_Lastfall(owner, lc);
  if (i >= 0) {
    if (i >= *pos)
      Swap_Einwirkung_Lastfaelle(owner, i, *pos);
  } else {
    takeOut(g, lc);
    // *pos is advanced for a repeated load case as well and can run past the end of the list; the
    // minimum then turns the insertion into an append.
    if (!Insert_Einwirkung_Lastfall(owner, std::min(*pos, Count_Einwirkung_Lastfaelle(owner)), lc))
      return false;
  }
  lc->owner = owner;
  ++*pos;
  return true;
}

// A load case that could not be placed: gone with its check references.
void drop(Lastfall *lc)
{
  // The check references are removed while the load case still exists; after Free_Lastfall they
  // would point to released memory.
  if (Global_NachweisGruppe)
    Remove_NachweisGruppe_Referenzen(Global_NachweisGruppe, lc);
  Free_Lastfall(lc);
}

// The existing load case with the id (its folder cleared, its head set), or a new one.
Lastfall *confirmCase(EinwirkungsGruppe *g, unsigned int type, int number, int id,
                      const char *name)
{
  // The search covers the whole group and not just the new owner, so a load case moved to another
  // action in the editor remains the same object and pointers to it stay valid. A null result
  // makes the callers end the reading.
  Lastfall *lc = Find_Lastfall_ById(g, id);
  if (lc) {
    lc->gruppe = nullptr;
    if (!Set_KVTExportHead(type, number, id, name, &lc->head))
      return nullptr;
    return lc;
  }
  BareRecords bare;
  return Create_Lastfall(type, number, id, name, 0, nullptr, nullptr, nullptr);
}

bool readModelActions(FILE *f, EinwirkungsGruppe *g, int version, int count)
{
  char name[KVT_NAME_SIZE];
  for (int i = 0; i < count; ++i) {
    // The fifth integer depends on the version: in version 3 it is the open state, from version 4
    // on the vibration flag. Version 5 adds kled and later versions kledAuto, each in front of the
    // open state, which is read just to get past it.
    int v[5];
    if (!readInts(f, v, 5))
      return false;
    int ec2 = 0, kled = 0, kledAuto = 0, open = 0;
    bool ok = true;
    switch (version) {
    case 3: open = v[4]; break;
    case 4: ec2 = v[4]; ok = readInt(f, &open); break;
    case 5: ec2 = v[4]; ok = readInt(f, &kled) && readInt(f, &open); break;
    default: ec2 = v[4]; ok = readInt(f, &kled) && readInt(f, &kledAuto) && readInt(f, &open); break;
    }
    if (!ok || !readModelName(f, name))
      return false;
    const int id = v[0], number = v[1], type = v[2], category = v[3];
    const unsigned int word = type == 1 ? 0 : 1;
    Einwirkung *a = Find_EinwirkungsGruppe_Einwirkung_ById(g, id);
    if (a) {
      // Actions of the block are collected at the front in block order. With model ids 1, 2, 3 and
      // a block of 3, 1, the first swap gives 3, 2, 1 and the second 3, 1, 2; action 2 keeps its
      // mark behind them and is purged later. An action found in front of i was therefore named
      // before.
      const int at = IndexOf_EinwirkungsGruppe_Einwirkung(g, a);
      if (at < i)
        return false; // the id stands twice in the block
      if (!Set_KVTExportHead(word, number, id, name, &a->head))
        return false;
      Swap_EinwirkungsGruppe_Einwirkungen(g, at, i);
    } else {
      BareRecords bare;
      a = Create_Einwirkung(word, type, category, number, id, name, 0, nullptr);
      if (!a)
        continue;
      if (!Insert_EinwirkungsGruppe_Einwirkung(g, i, a)) {
        Free_Einwirkung(a);
        continue;
      }
    }
    a->actionType = type;
    a->category = category;
    // The id may have belonged to the imperfection action; this section describes ordinary ones,
    // so the flag goes.
    a->flags &= ~EINWIRKUNG_IMPERFEKTION;
    a->flags = ec2 ? (a->flags | EINWIRKUNG_SCHWINGUNG) : (a->flags & ~EINWIRKUNG_SCHWINGUNG);
    // One word holds both values: the class in the bits of KLED_MASK and KLED_AUTO as a flag
    // beside it. Write_Einwirkungen_Block splits them again.
    a->duration = (kled & KLED_MASK) | (kledAuto ? KLED_AUTO : 0);
  }
  return readEnd(f);
}

// The action a line names: one of the block's actions (positions 0 .. count - 1).
Einwirkung *blockAction(EinwirkungsGruppe *g, int index, int count)
{
  // The limit keeps lines from reaching actions of the old model that stand behind those of the
  // block. The mark is tested as well, since an action still marked is about to be purged.
  if (index < 0 || index >= count)
    return nullptr;
  Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(g, index);
  return a && !(a->head.type & MODELL_MARKE) ? a : nullptr;
}

// Sets the parents of the new folders; a parent that would close a ring is dropped.
void linkParents(const std::vector<LastfallGruppe *> &folders, const std::vector<int> &parents)
{
  // Runs after all folders exist, because a parent may stand behind its child in the file. The
  // search stays within the folder's own action. If folder 1 names 2 and folder 2 names 1, the
  // first link is set; for the second the walk goes 1, 2, meets the folder itself and leaves it
  // without parent. Since each link is tested before it is set, the walk always ends.
  for (size_t k = 0; k < folders.size(); ++k) {
    LastfallGruppe *f = folders[k];
    if (parents[k] <= 0)
      continue;
    LastfallGruppe *p = Find_LastfallGruppe_ById(f->owner, parents[k]);
    for (LastfallGruppe *up = p; up; up = up->parent)
      if (up == f) {
        p = nullptr;
        break;
      }
    f->parent = p;
  }
}

bool readModelFolders(FILE *f, EinwirkungsGruppe *g, int count, int actions)
{
  // folders are never merged: every folder the model had goes, and no load case keeps one
  ForEach_LastfallGruppe(g, deleteFolder, nullptr);
  for (int k = 0; k < Count_EinwirkungsGruppe_Einwirkungen(g); ++k) {
    Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(g, k);
    for (int i = 0; i < Count_Einwirkung_Lastfaelle(a); ++i)
      if (Lastfall *lc = Get_Einwirkung_Lastfall(a, i))
        lc->gruppe = nullptr;
  }
  std::vector<LastfallGruppe *> created;
  std::vector<int> parents;
  char name[KVT_NAME_SIZE];
  // The id is the row in the section, counted from 1, which is also how parents and load cases
  // name a folder. Of the seven integers v[0] is the type code, v[1] the subtype, v[4] the
  // parent's row and v[5] the action's position; the others are not used here.
  for (int id = 1; id <= count; ++id) {
    int v[7];
    if (!readInts(f, v, 7) || !readModelName(f, name))
      return false;
    // a folder without action is left out; the ids count on, so that the others keep theirs
    Einwirkung *owner = blockAction(g, v[5], actions);
    if (!owner)
      continue;
    BareRecords bare;
    LastfallGruppe *folder =
        Create_LastfallGruppe(folderType(v[0]), v[1], id, id, name, 0, nullptr, owner, nullptr);
    if (!folder)
      return false;
    if (!Add_Einwirkung_LastfallGruppe(owner, folder)) {
      Free_LastfallGruppe(folder);
      return false;
    }
    created.push_back(folder);
    parents.push_back(v[4]);
  }
  linkParents(created, parents);
  return readEnd(f);
}

bool readModelCases(FILE *f, EinwirkungsGruppe *g, int count, int actions)
{
  char name[KVT_NAME_SIZE];
  // The start value -2 differs from a written -1, so the first line always opens a new run. pos is
  // the place within one action and begins again at 0 when the action index changes.
  int lastIndex = -2, pos = 0;
  for (int k = 0; k < count; ++k) {
    int v[6];
    if (!readInts(f, v, 6) || !readModelName(f, name))
      return false;
    const int code = v[2];
    unsigned int type;
    if (code == 2)
      type = unsigned(v[3] + 29);
    else if (code == 999)
      type = 0;
    else if (code == 1)
      type = 1;
    else
      continue;
    if (v[4] != lastIndex) {
      lastIndex = v[4];
      pos = 0;
    }
    Einwirkung *owner = blockAction(g, v[4], actions);
    if (!owner)
      continue; // a load case without action: it stays unconfirmed and goes
    Lastfall *lc = confirmCase(g, type, v[1], v[0], name);
    if (!lc)
      return false;
    if (!place(g, owner, lc, &pos)) {
      drop(lc);
      continue;
    }
    // Folder ids equal their rows, so the row serves as id. The search is limited to the owner: a
    // folder of another action is not found.
    if (v[5] > 0)
      lc->gruppe = Find_LastfallGruppe_ById(owner, v[5]);
  }
  return readEnd(f);
}

Einwirkung *imperfektionAction(EinwirkungsGruppe *g)
{
  // An existing imperfection action is taken over and its head set anew, which also removes the
  // mark and saves it from the purge. A new one is appended, so the positions of the block's
  // actions do not shift.
  Einwirkung *a = nullptr;
  for (int i = 0; i < Count_EinwirkungsGruppe_Einwirkungen(g) && !a; ++i) {
    Einwirkung *x = Get_EinwirkungsGruppe_Einwirkung(g, i);
    if (isImperfektionAction(x))
      a = x;
  }
  if (!a) {
    BareRecords bare;
    a = Create_Einwirkung(1, 0, 0, kImperfektionenId, kImperfektionenId, "Imperfektionen", 0,
                          nullptr);
    if (!a)
      return nullptr;
    if (!Add_EinwirkungsGruppe_Einwirkung(g, a)) {
      Free_Einwirkung(a);
      return nullptr;
    }
  }
  if (!Set_KVTExportHead(1, kImperfektionenId, kImperfektionenId, "Imperfektionen", &a->head))
    return nullptr;
  a->actionType = a->category = a->duration = 0;
  a->flags |= EINWIRKUNG_IMPERFEKTION;
  return a;
}

bool readModelImperfektionen(FILE *f, EinwirkungsGruppe *g, int count)
{
  // Without imperfections the old imperfection action is not touched; it keeps its mark and goes
  // in the purge.
  if (count <= 0)
    return readEnd(f);
  Einwirkung *owner = imperfektionAction(g);
  char name[KVT_NAME_SIZE];
  int pos = 0;
  for (int k = 0; k < count; ++k) {
    int v[6];
    double d[2];
    // names trimmed like the others: the editor pads them
    if (!readInts(f, v, 6) || std::fscanf(f, "%lf%lf", &d[0], &d[1]) != 2 ||
        !readModelName(f, name))
      return false;
    KVTParam list;
    // Initialised for every type, so that the common Free_KVTParam below is valid also when no
    // list was built.
    Init_KVTParam(&list);
    const bool eigenwert = v[2] == 2;
    if (eigenwert) {
      const int n = v[3];
      // The count comes from the file and determines the size of the lists, so it is checked
      // before anything is allocated for it.
      if (n < 0 || n > kMaxRows || !Init_Imperfektion_Param_N(&list, n))
        return false;
      list.ints[1] = v[4];
      list.ints[2] = v[5];
      list.doubles[0] = d[0];
      list.doubles[1] = d[1];
      for (int r = 0; r < n; ++r)
        if (std::fscanf(f, " %d%lf", &list.ints[5 + r], &list.doubles[2 + r]) != 2) {
          Free_KVTParam(&list);
          return false;
        }
    }
    bool ok = true;
    // Without an owner the record is passed over, but its name and rows have been read by now, so
    // the next record starts at the right place.
    if (owner) {
      // The offset is added to id and number alike and separates imperfections from ordinary load
      // cases, as both are looked up by id in the same group.
      Lastfall *lc = confirmCase(g, 1, v[1] + IMPERFEKTION_OFFSET, v[0] + IMPERFEKTION_OFFSET, name);
      ok = lc && Set_Lastfall_Param(lc, eigenwert ? 2 : 0, eigenwert ? &list : nullptr);
      if (lc && ok && !place(g, owner, lc, &pos))
        drop(lc);
    }
    Free_KVTParam(&list);
    if (!ok)
      return false;
  }
  return readEnd(f);
}

// The names of the alternative groups: the model keeps none; empty names are read like others.
bool skipGroupNames(FILE *f)
{
  // Accepts a length of 0, unlike readModelName: the model-side writer puts out ten names with
  // nothing between the name bytes.
  char text[KVT_TEXT_SIZE];
  for (;;) {
    int n = 0;
    if (!readInt(f, &n))
      return false;
    if (n == -1)
      return true;
    if (Read_Bracketed_Text(f, text) < 0)
      return false;
  }
}

// The records that notes of the kind address, in the order of their indices (counted as the
// model-side writer counts them).
std::vector<KVTExportHead *> noteHeads(EinwirkungsGruppe *g, int kind)
{
  // Indices start at 0. Kind 1 counts the imperfection action as well, while kinds 2 and 3 pass
  // over its contents and kind 4 takes nothing else. Marked records must be gone by now, or they
  // would shift the indices.
  std::vector<KVTExportHead *> heads;
  if (kind == 1) {
    for (int i = 0; i < Count_EinwirkungsGruppe_Einwirkungen(g); ++i)
      if (Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(g, i))
        heads.push_back(&a->head);
  } else if (kind == 2) {
    for (LastfallGruppe *x : foldersOf(actionsOf(g, false)))
      heads.push_back(&x->head);
  } else if (kind == 3 || kind == 4) {
    for (Lastfall *x : loadCasesOf(actionsOf(g, kind == 4)))
      heads.push_back(&x->head);
  }
  return heads;
}

// The notes section: a block of this version carries every note its writer's records have, so a
// record the section leaves out has none (a note removed in the editor goes from the model).
bool readModelNotes(FILE *f, EinwirkungsGruppe *g)
{
  for (int kind = 1; kind <= 4; ++kind)
    for (KVTExportHead *h : noteHeads(g, kind))
      Set_KVTExportHead_Text(nullptr, h);
  for (;;) {
    int kind = 0, index = 0;
    if (!readInt(f, &kind))
      return false;
    if (kind < 0)
      return true;
    if (!readInt(f, &index))
      return false;
    char *text = nullptr;
    if (Read_Text_Block_Checked(f, &text) != 1) {
      std::free(text);
      return false;
    }
    const std::vector<KVTExportHead *> heads = noteHeads(g, kind);
    // The text goes over to the record's head here and is released just in the other branch. An
    // index outside the list does not count as damage on this side.
    if (text && index >= 0 && size_t(index) < heads.size())
      Set_KVTExportHead_Text(text, heads[size_t(index)]);
    else
      std::free(text);
  }
}

// Steps 4 to 9 of the merge; false at the first damage.
bool readModelBody(FILE *f, EinwirkungsGruppe *g, int version)
{
  int h[8];
  // Counts stand at h[0], h[2], h[4] and h[6], and h[7] is the norm; a norm outside 0 to 5 leaves
  // the current one. The highest ids between them are not used on the model side.
  if (!readInts(f, h, 8))
    return false;
  if (h[7] >= 0 && h[7] <= 5)
    Einw_Editor().norm = h[7];
  if (!readModelActions(f, g, version, h[0]))
    return false;
  // An action that could not be created leaves fewer than the header announces. The later sections
  // name actions by position and folders by row, so the order actions, folders, load cases has to
  // be kept.
  const int actions = std::min(h[0], Count_EinwirkungsGruppe_Einwirkungen(g));
  if (!readModelFolders(f, g, h[6], actions) || !readModelCases(f, g, h[2], actions) ||
      !readModelImperfektionen(f, g, h[4]))
    return false;
  return version < 7 || skipGroupNames(f);
}

// ---- editor side ------------------------------------------------------------------------------

template <class T>
int positionOf(const T *first, const T *node)
{
  // Positions start at 0; a null or foreign node gives -1. nthOf is the inverse.
  int i = 0;
  for (const T *x = first; x; x = x->next, ++i)
    if (x == node)
      return i;
  return -1;
}

template <class T>
T *nthOf(T *first, int n)
{
  // Rows in the file start at 1, so callers pass row - 1; row 0, meaning none, becomes -1 and
  // gives null here.
  if (n < 0)
    return nullptr;
  for (T *x = first; x; x = x->next, --n)
    if (n == 0)
      return x;
  return nullptr;
}

int writeEditorBlock(FILE *f, bool keyword, bool notes = true)
{
  if (!f)
    return 0;
  // Brings the automatic classes up to date before e->kled is written below. Without keyword just
  // the body is written, as Read_Actions_Block_Version expects it; without notes their section is
  // missing altogether, including its end mark.
  Set_Auto_KLED();
  EinwEditorState &s = Einw_Editor();
  if (keyword)
    std::fprintf(f, "\n%s %d\n", kKeyword, int(EINW_BLOCK_VERSION));
  std::fprintf(f, " %d %d %d %d %d %d %d %d\n", s.einwirkungen.count, s.einwirkungIds,
               s.lastfaelle.count, s.lastfallIds, s.imperfektionen.count, s.imperfektionIds,
               s.gruppen.count, s.norm);
  for (EinwTreeEinwirkung *e = s.einwirkungen.first; e; e = e->next) {
    std::fprintf(f, " %d %d %d %d %d %d %d %d ", e->id, e->nummer, e->art, e->kategorie,
                 e->schwingung, e->kled, e->kledAuto, e->open);
    writeName(f, e->name);
  }
  endSection(f);
  // Rows are given out in a pass of their own, since a parent may stand behind its child and its
  // row is needed when the child is written. The load cases further down use the same rows.
  int row = 0;
  for (EinwTreeLastfallGruppe *g = s.gruppen.first; g; g = g->next)
    g->row = ++row;
  for (EinwTreeLastfallGruppe *g = s.gruppen.first; g; g = g->next) {
    std::fprintf(f, " %d %d 0 0 %d %d %d ", g->typ, g->brueckenTyp, g->parent ? g->parent->row : 0,
                 positionOf(s.einwirkungen.first, g->einwirkung), g->open);
    writeName(f, g->name);
  }
  endSection(f);
  for (EinwTreeLastfall *l = s.lastfaelle.first; l; l = l->next) {
    std::fprintf(f, " %d %d %d %d %d %d ", l->id, l->nummer, l->typ, l->altGruppe,
                 positionOf(s.einwirkungen.first, l->einwirkung), l->gruppe ? l->gruppe->row : 0);
    writeName(f, l->name);
  }
  endSection(f);
  for (EinwTreeImperfektion *m = s.imperfektionen.first; m; m = m->next) {
    std::fprintf(f, " %d %d %d %d %d %d %f %f ", m->id, m->nummer, m->typ, m->rowCount,
                 m->exchangeInt, m->eigenform, m->exzentrizitaet, m->kriechzahl);
    writeName(f, m->name);
    for (int r = 0; m->rowCount > 0 && m->rows && r < m->rowCount; ++r)
      std::fprintf(f, "     %d %f\n", m->rows[r].lastfall, m->rows[r].faktor);
  }
  endSection(f);
  for (int n = 0; n < 10; ++n) {
    // The first three characters of a stored name are not part of what is exchanged. Blank names
    // are left out, which does no harm because each line carries its group number.
    const char *name = s.altGroupNames[n] + 3;
    if (Length_Without_Blanks(name) > 0) {
      std::fprintf(f, " %d ", n);
      writeName(f, name);
    }
  }
  endSection(f);
  if (!notes)
    return std::ferror(f) ? 0 : 1;
  // The index advances for records without a note too, because the reader finds the record by its
  // position in the list.
  int i = 0;
  for (EinwTreeEinwirkung *e = s.einwirkungen.first; e; e = e->next, ++i)
    if (e->notes)
      writeNote(f, 1, i, e->notes);
  i = 0;
  for (EinwTreeLastfallGruppe *g = s.gruppen.first; g; g = g->next, ++i)
    if (g->notes)
      writeNote(f, 2, i, g->notes);
  i = 0;
  for (EinwTreeLastfall *l = s.lastfaelle.first; l; l = l->next, ++i)
    if (l->notes)
      writeNote(f, 3, i, l->notes);
  i = 0;
  for (EinwTreeImperfektion *m = s.imperfektionen.first; m; m = m->next, ++i)
    if (m->notes)
      writeNote(f, 4, i, m->notes);
  endSection(f);
  // The error state of a stream stays set once a write has failed, so one query at the end covers
  // the writes before it.
  return std::ferror(f) ? 0 : 1;
}

// A name of the editor: up to 255 characters read (an empty one allowed), cut or blank-padded to
// width. false when the opening byte is missing.
bool readEditorName(FILE *f, char *name, int width)
{
  // The buffer must hold width + 1 bytes; callers pass 24 with 28 bytes or 31 with 32.
  char text[KVT_TEXT_SIZE];
  if (Read_Bracketed_Text(f, text) < 0)
    return false;
  std::snprintf(name, size_t(width) + 1, "%s", Pad_Blanks(text, width));
  return true;
}

void versionWarning()
{
  // The octal escapes are the letters ü and ä in the OEM code page. The message does not stop
  // anything: the caller goes on reading afterwards.
  Init_Message();
  Set_Message_Title("Warnung");
  Set_Message_Symbol(2, 1, 0, 0);
  Fill_Message("Die das System beschreibende Datei wurde mit");
  Fill_Message("einer j\201ngeren Version des Eingabemoduls erzeugt.");
  Fill_Message("Der Versuch, die Struktur von Einwirkungen und");
  Fill_Message("Lastf\204llen einzulesen, kann hierbei fehlschlagen!");
  Draw_Message();
}

bool readEditorActions(FILE *f, int version, int count)
{
  for (int i = 0; i < count; ++i) {
    int v[4];
    if (!readInts(f, v, 4))
      return false;
    // Versions before 5 carry no class: the first action then starts with 0 and the others with 2.
    // Before version 6 kledAuto stays 0.
    int ec2 = 0, kled = i == 0 ? 0 : 2, kledAuto = 0, open = 0;
    bool ok = true;
    if (version <= 3)
      ok = readInt(f, &open);
    else if (version == 4)
      ok = readInt(f, &ec2) && readInt(f, &open);
    else if (version == 5)
      ok = readInt(f, &ec2) && readInt(f, &kled) && readInt(f, &open);
    else
      ok = readInt(f, &ec2) && readInt(f, &kled) && readInt(f, &kledAuto) && readInt(f, &open);
    char name[28];
    if (!ok || !readEditorName(f, name, 24))
      return false;
    EinwTreeEinwirkung *e = New_EinwTree_Einwirkung();
    if (!e)
      return false;
    e->id = v[0];
    e->nummer = v[1];
    e->art = v[2];
    e->kategorie = v[3];
    e->schwingung = ec2;
    e->kled = kled;
    e->kledAuto = kledAuto;
    e->open = open;
    std::memcpy(e->name, name, sizeof e->name);
  }
  // Called once the whole list is built and before the end mark is checked.
  Set_Auto_KLED();
  return readEnd(f);
}

// Damage ends the loop but not the function, so the folders read up to then still get their
// parents. The linking walks the list and the parents vector in step and relies on new folders
// standing in the list in the order of reading.
bool readEditorFolders(FILE *f, int count)
{
  EinwEditorState &s = Einw_Editor();
  std::vector<int> parents;
  bool ok = true;
  for (int k = 0; k < count && ok; ++k) {
    int v[7];
    char name[32];
    if (!readInts(f, v, 7) || !readEditorName(f, name, 31)) {
      ok = false;
      break;
    }
    EinwTreeLastfallGruppe *g = New_EinwTree_LastfallGruppe();
    if (!g) {
      ok = false;
      break;
    }
    g->typ = v[0];
    g->brueckenTyp = v[1];
    g->einwirkung = nthOf(s.einwirkungen.first, v[5]);
    g->open = v[6];
    std::memcpy(g->name, name, sizeof g->name);
    parents.push_back(v[4]);
  }
  // parents by row; a row that would close a ring is dropped
  int k = 0;
  for (EinwTreeLastfallGruppe *g = s.gruppen.first; g && size_t(k) < parents.size(); g = g->next, ++k) {
    EinwTreeLastfallGruppe *p = nthOf(s.gruppen.first, parents[size_t(k)] - 1);
    for (EinwTreeLastfallGruppe *up = p; up; up = up->parent)
      if (up == g) {
        p = nullptr;
        break;
      }
    g->parent = p;
  }
  return ok && readEnd(f);
}

bool readEditorCases(FILE *f, int version, int count)
{
  EinwEditorState &s = Einw_Editor();
  for (int k = 0; k < count; ++k) {
    // Version 1 has five integers and no folder; v[5] then stays 0, and nthOf with -1 gives no
    // folder.
    int v[6] = {0, 0, 0, 0, 0, 0};
    char name[28];
    if (!readInts(f, v, version == 1 ? 5 : 6) || !readEditorName(f, name, 24))
      return false;
    EinwTreeLastfall *l = New_EinwTree_Lastfall();
    if (!l)
      return false;
    l->id = v[0];
    l->nummer = v[1];
    l->typ = v[2];
    l->altGruppe = v[3];
    l->einwirkung = nthOf(s.einwirkungen.first, v[4]);
    l->gruppe = nthOf(s.gruppen.first, v[5] - 1);
    std::memcpy(l->name, name, sizeof l->name);
  }
  return readEnd(f);
}

bool readEditorImperfektionen(FILE *f, int count)
{
  for (int k = 0; k < count; ++k) {
    int v[6];
    double d[2];
    char name[28];
    if (!readInts(f, v, 6) || std::fscanf(f, "%lf%lf", &d[0], &d[1]) != 2 ||
        !readEditorName(f, name, 24) || v[3] < 0 || v[3] > kMaxRows)
      return false;
    EinwTreeImperfektion *m = New_EinwTree_Imperfektion();
    if (!m)
      return false;
    m->id = v[0];
    m->nummer = v[1];
    m->typ = v[2];
    m->exchangeInt = v[4];
    m->eigenform = v[5];
    m->exzentrizitaet = d[0];
    m->kriechzahl = d[1];
    std::memcpy(m->name, name, sizeof m->name);
    if (v[3] == 0)
      continue;
    m->rows = static_cast<EinwImperfektionRow *>(
        KVTCalloc(__FILE__, __LINE__, "null", size_t(v[3]), sizeof(EinwImperfektionRow)));
    if (!m->rows)
      return false;
    for (int r = 0; r < v[3]; ++r) {
      if (std::fscanf(f, "%d%lf", &m->rows[r].lastfall, &m->rows[r].faktor) != 2)
        return false;
      // The count grows with each complete row, so a record cut short in the middle claims no more
      // rows than were filled.
      m->rowCount = r + 1;
    }
  }
  return readEnd(f);
}

bool readEditorGroupNames(FILE *f)
{
  for (;;) {
    int n = 0;
    if (!readInt(f, &n))
      return false;
    // -1 is the regular end; other numbers outside 0 to 10 are damage.
    if (n < 0 || n > 10)
      return n == -1;
    char text[KVT_TEXT_SIZE];
    if (Read_Bracketed_Text(f, text) < 0)
      return false;
    // group 10 and names beyond 41 characters do not fit the editor's ten names
    if (n <= 9)
      Set_Alt_Group_Name(n, Trim_Blanks(text));
  }
}

bool readEditorNotes(FILE *f)
{
  EinwEditorState &s = Einw_Editor();
  for (;;) {
    int kind = 0, index = 0;
    // One condition covers the end and the damage: -1 is below 1 and returns true. A failed read
    // of the kind leaves it 0, and a failed read of the index leaves it between 1 and 4, so both
    // return false.
    if (!readInt(f, &kind) || kind < 1 || kind > 4 || !readInt(f, &index))
      return kind == -1;
    char **slot = nullptr;
    switch (kind) {
    case 1:
      if (EinwTreeEinwirkung *e = nthOf(s.einwirkungen.first, index))
        slot = &e->notes;
      break;
    case 2:
      if (EinwTreeLastfallGruppe *g = nthOf(s.gruppen.first, index))
        slot = &g->notes;
      break;
    case 3:
      if (EinwTreeLastfall *l = nthOf(s.lastfaelle.first, index))
        slot = &l->notes;
      break;
    default:
      if (EinwTreeImperfektion *m = nthOf(s.imperfektionen.first, index))
        slot = &m->notes;
      break;
    }
    // Stricter than the model side: a note for a record that does not exist refuses the block.
    if (!slot)
      return false;
    // a damaged comment refuses the block, as the model's notes section does
    char *text = nullptr;
    if (Read_Text_Block_Checked(f, &text) != 1) {
      std::free(text);
      return false;
    }
    if (!text)
      continue;
    // the editor's texts live in the KVTMalloc family
    char *copy = KVTStrdup(__FILE__, __LINE__, "null", text);
    std::free(text);
    // A second note for the same record replaces the first. The two releases are not
    // interchangeable: text comes from the C heap, the stored note from the KVT functions.
    KVTFree(__FILE__, __LINE__, "null", *slot);
    *slot = copy;
  }
}

bool readEditorBody(FILE *f, int version)
{
  EinwEditorState &s = Einw_Editor();
  int h[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  // Version 1 ends before the folder count and version 2 before the norm. Values not read stay 0,
  // which means no folders and norm 0.
  const int n = version >= 3 ? 8 : version == 2 ? 7 : 6;
  if (!readInts(f, h, n))
    return false;
  s.norm = h[7] >= 0 && h[7] <= 5 ? h[7] : 0;
  // The chain stops at the first damaged section, since the following ones could no longer be
  // found. Folders refer to actions and load cases to both, hence the order. The counters below
  // are set even after damage: with 5 in the header and ids 3 and 9 read, the counter becomes 9.
  bool ok = readEditorActions(f, version, h[0]) && (version == 1 || readEditorFolders(f, h[6])) &&
            readEditorCases(f, version, h[2]) && readEditorImperfektionen(f, h[4]) &&
            readEditorGroupNames(f) && (version < 7 || readEditorNotes(f));
  // the identifier counters: those of the block, never below an identifier read
  int maxE = h[1], maxL = h[3], maxI = h[5];
  for (EinwTreeEinwirkung *e = s.einwirkungen.first; e; e = e->next)
    maxE = std::max(maxE, e->id);
  for (EinwTreeLastfall *l = s.lastfaelle.first; l; l = l->next)
    maxL = std::max(maxL, l->id);
  for (EinwTreeImperfektion *m = s.imperfektionen.first; m; m = m->next)
    maxI = std::max(maxI, m->id);
  s.einwirkungIds = maxE;
  s.lastfallIds = maxL;
  s.imperfektionIds = maxI;
  return ok;
}

void clearGroupNames()
{
  for (int n = 0; n < 10; ++n)
    Set_Alt_Group_Name(n, "");
}

} // namespace

// ---- model side --------------------------------------------------------------------------------

int Write_Einwirkungen_Block(FILE *f)
{
  if (!f)
    return 0;
  EinwirkungsGruppe *g = Global_EinwirkungsGruppe;
  const std::vector<Einwirkung *> actions = actionsOf(g, false);
  const std::vector<Einwirkung *> impActions = actionsOf(g, true);
  const std::vector<LastfallGruppe *> folders = foldersOf(actions);
  const std::vector<Lastfall *> cases = loadCasesOf(actions);
  const std::vector<Lastfall *> imperfections = loadCasesOf(impActions);
  int maxIds[3];
  // Has to come before the first output: the header carries the highest ids, and the records must
  // not go out with ids of 0 or less.
  numberModel(actions, cases, imperfections, maxIds);

  std::fprintf(f, "\n%s %d\n", kKeyword, int(EINW_BLOCK_VERSION));
  std::fprintf(f, " %d %d %d %d %d %d %d %d\n", int(actions.size()), maxIds[0], int(cases.size()),
               maxIds[1], int(imperfections.size()), maxIds[2], int(folders.size()),
               Einw_Editor().norm);
  for (Einwirkung *a : actions) {
    // The final 2 stands in the place of the open state, for which the model has no value of its
    // own; the folders below get the same.
    std::fprintf(f, " %d %d %d %d %d %d %d %d ", a->head.ID, a->head.number, a->actionType,
                 a->category, (a->flags & EINWIRKUNG_SCHWINGUNG) ? 1 : 0, a->duration & KLED_MASK,
                 (a->duration & KLED_AUTO) ? 1 : 0, 2);
    writeName(f, a->head.name);
  }
  endSection(f);
  // a parent and a load case's folder are written as rows of this section (the readers assign
  // folders by their row), which the folder ids need not be
  auto row = [&folders](const LastfallGruppe *x) {
    for (size_t k = 0; x && k < folders.size(); ++k)
      if (folders[k] == x)
        return int(k) + 1;
    return 0;
  };
  for (LastfallGruppe *x : folders) {
    std::fprintf(f, " %d %d 0 0 %d %d %d ", folderCode(x->head.type & ~MODELL_MARKE),
                 x->bridgeSubtype, row(x->parent), positionIn(actions, x->owner), 2);
    writeName(f, x->head.name);
  }
  endSection(f);
  for (Einwirkung *a : actions)
    for (int i = 0; i < Count_Einwirkung_Lastfaelle(a); ++i) {
      Lastfall *lc = Get_Einwirkung_Lastfall(a, i);
      if (!lc)
        continue;
      const unsigned int t = lc->head.type & ~MODELL_MARKE;
      // Types 30 to 55 are written as code 2 with a number from 1: type 35 becomes 2 and 6, and
      // readModelCases forms 6 + 29 = 35 again. Type 0 becomes 999. The remaining types share code
      // 1 and come back as type 1.
      const int code = t >= 30 && t <= 55 ? 2 : t == 0 ? 999 : 1;
      std::fprintf(f, " %d %d %d %d %d %d ", lc->head.ID, lc->head.number, code,
                   code == 2 ? int(t) - 29 : 1, positionIn(actions, a), row(lc->gruppe));
      writeName(f, lc->head.name);
    }
  endSection(f);
  for (Lastfall *lc : imperfections)
    writeModelImperfektion(f, lc);
  endSection(f);
  // The model keeps no group names, but the readers of version 7 expect the section, so ten empty
  // entries are written.
  for (int n = 0; n < 10; ++n)
    std::fprintf(f, " %d \256\257\n", n);
  endSection(f);
  // notes: actions counted with the imperfection action, the others in the order above
  int i = 0;
  for (int k = 0; k < Count_EinwirkungsGruppe_Einwirkungen(g); ++k)
    if (Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(g, k)) {
      if (a->head.text)
        writeNote(f, 1, i, a->head.text);
      ++i;
    }
  for (size_t k = 0; k < folders.size(); ++k)
    if (folders[k]->head.text)
      writeNote(f, 2, int(k), folders[k]->head.text);
  for (size_t k = 0; k < cases.size(); ++k)
    if (cases[k]->head.text)
      writeNote(f, 3, int(k), cases[k]->head.text);
  for (size_t k = 0; k < imperfections.size(); ++k)
    if (imperfections[k]->head.text)
      writeNote(f, 4, int(k), imperfections[k]->head.text);
  endSection(f);
  return std::ferror(f) ? 0 : 1;
}

int Read_Einwirkungen_Block(FILE *f)
{
  if (!f)
    return 0;
  // a file that is no block of a known version changes nothing
  int version = EINW_BLOCK_VERSION;
  // Versions 1 and 2 are accepted on the editor side only, and a version above 7 is refused here,
  // while the editor tries it after a warning.
  if (!Find_Keyword_Value(kKeyword, f, &version) || version < 3 || version > 7)
    return 0;
  if (!Global_EinwirkungsGruppe) {
    Global_EinwirkungsGruppe = Create_EinwirkungsGruppe();
    if (!Global_EinwirkungsGruppe)
      return 0;
  }
  EinwirkungsGruppe *g = Global_EinwirkungsGruppe;
  // Mark and sweep: everything is marked, the block confirms what it names, and the purge removes
  // the rest. Confirmed records stay the same objects, so references to them survive the exchange.
  ForEach_Einwirkung(g, markAction, nullptr);
  ForEach_Lastfall(g, markCase, nullptr);
  ForEach_LastfallGruppe(g, markFolder, nullptr);
  bool ok = readModelBody(f, g, version);
  // Runs after damage as well, so that no marks stay behind. A result of 0 from here on therefore
  // does not mean an unchanged model: records the reading did not reach are gone. The notes follow
  // the purge because their indices count the remaining records.
  purgeMarked(g);
  if (ok && version >= 7)
    ok = readModelNotes(f, g);
  Compact_EinwirkungsGruppe(g, 0);
  return ok ? 1 : 0;
}

int Read_Einwirkungen_Block_If(FILE *f) { return f ? Read_Einwirkungen_Block(f) : 0; }

// ---- editor side -------------------------------------------------------------------------------

int writeActionsBlock(FILE *f) { return writeEditorBlock(f, true); }

int writeActionsBlockWithoutNotes(FILE *f) { return writeEditorBlock(f, true, false); }

// For callers that keep the version themselves and read the body back with
// Read_Actions_Block_Version.
int Write_Actions_Block_Body(FILE *f) { return writeEditorBlock(f, false); }

int Read_Actions_Block_Version(FILE *f, int version)
{
  // The old tree and group names go before the file is looked at, so a null file leaves the editor
  // empty.
  Free_Einw_Tree();
  clearGroupNames();
  if (!f)
    return 0;
  // A newer block is read in the layout of EINW_BLOCK_VERSION after the warning; the outcome
  // depends on whether its sections still fit. Versions below 1 are treated as 1.
  if (version >= 8) {
    versionWarning();
    version = EINW_BLOCK_VERSION;
  }
  if (version < 1)
    version = 1;
  return readEditorBody(f, version) ? 1 : 0;
}

void readActionsBlock(FILE *f)
{
  // Tries the current keyword first and then the old one, which is read as version 1. The service
  // at the end is called when neither is found, not when a block was found but proved damaged;
  // that result is dropped here.
  int version = EINW_BLOCK_VERSION;
  if (f && Find_Keyword_Value(kKeyword, f, &version)) {
    Read_Actions_Block_Version(f, version);
    return;
  }
  if (f && Find_Keyword_Value(kOldKeyword, f, nullptr)) {
    Read_Actions_Block_Version(f, 1);
    return;
  }
  Free_Einw_Tree();
  clearGroupNames();
  if (Einw_Nchw_Services.On_Einwirk_Block_Missing)
    Einw_Nchw_Services.On_Einwirk_Block_Missing();
}

const char *Einw_Exchange_File_Name(char *buffer, int size)
{
  return KVTComponentFileName(buffer, "ZMRA.TMP", size);
}

FILE *Pass_Model_To_Actions_Editor(char *name, int size)
{
  if (!Einw_Exchange_File_Name(name, size))
    return nullptr;
  // Opened for writing and reading, as the same stream serves both steps. On success the caller
  // receives it open and has to close it and remove the named file; when writing fails, both are
  // done here.
  FILE *f = std::fopen(name, "w+");
  if (!f)
    return nullptr;
  if (!Write_Einwirkungen_Block(f)) {
    std::fclose(f);
    std::remove(name);
    return nullptr;
  }
  // Needed between writing and reading on one stream, and it puts the reader at the start of the
  // block.
  std::rewind(f);
  Take_Model_Snow();
  readActionsBlock(f);
  return f;
}

int Print_Einwirkungen(FILE *printFile)
{
  if (!printFile)
    return 0;
  char name[KVT_PATH_MAX + 1];
  // The printout is made from the editor's tree, which this call fills from the model. Whatever
  // the tree held before is lost, and it is empty afterwards.
  FILE *f = Pass_Model_To_Actions_Editor(name, sizeof name);
  if (!f)
    return 0;
  Print_Belastungsstruktur(printFile);
  // Closed before the removal, because Windows does not delete a file that is still open this way.
  readClose(f);
  std::remove(name);
  Free_Einw_Tree();
  return 1;
}
