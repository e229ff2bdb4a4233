// The actions editor's state block and small services; see einwstate.h.
#include "orvoextr/einwirkung/einwstate.h"

#include "orvoextr/einwirkung/chkinput.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/einwtree.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/einwirkung/lastschema.h"

#include "kvtlib/kvtread.h"

#include <cstring>

namespace {

// A text between the name bytes, cut to the field (49 characters).
bool readText(FILE *file, char *field)
{
  char buffer[KVT_TEXT_SIZE];
  // Only a negative result counts as failure, so an empty text is accepted and leaves an empty
  // field.
  if (Read_Bracketed_Text(file, buffer) < 0)
    return false;
  std::snprintf(field, EINW_STATE_TEXT, "%.49s", buffer);
  return true;
}

// The blank in the format skips line ends too, so the numbers need not stand on lines of their
// own. On failure the values read so far stay in the array.
bool readInts(FILE *file, int *values, int n)
{
  for (int i = 0; i < n; ++i)
    if (std::fscanf(file, " %d", &values[i]) != 1)
      return false;
  return true;
}

EinwTreeLastfall *lastfallOf(int id)
{
  // The node starts as null and the result of the search is not looked at, so a search that sets
  // nothing yields null. The functions below that take a load case identifier rely on that null.
  void *node = nullptr;
  Find_Einw_Object(EINW_KIND_LASTFALL, EINW_FIND_NODE_OF_ID, id, &node);
  return static_cast<EinwTreeLastfall *>(node);
}

EinwTreeImperfektion *imperfektionOf(int id)
{
  void *node = nullptr;
  Find_Einw_Object(EINW_KIND_IMPERFEKTION, EINW_FIND_NODE_OF_ID, id, &node);
  return static_cast<EinwTreeImperfektion *>(node);
}

EinwTreeEinwirkung *einwirkungOf(int id)
{
  // Actions are searched by walking the list here, not through Find_Einw_Object as for load cases
  // and imperfections.
  for (EinwTreeEinwirkung *e = Einw_Editor().einwirkungen.first; e; e = e->next)
    if (e->id == id)
      return e;
  return nullptr;
}

} // namespace

// ---- state block -------------------------------------------------------------------------------

int Get_Einwirkungen_State(Einw_State *state)
{
  if (!state)
    return 0;
  const EinwEditorState &s = Einw_Editor();
  *state = Einw_State{};
  state->norm = s.norm;
  state->imperfektionFlags = s.imperfektionFlags;
  Get_Lastschema_Flags(state->flags, &state->selected, &state->slotCount, EINW_STATE_FLAGS);
  for (int i = 0; i < 4; ++i)
    state->comments[i] = s.commentFlags[i];
  state->ec2 = s.ec2Option;
  state->kled = s.kledOption;
  std::snprintf(state->helpKey, sizeof state->helpKey, "%.49s", s.helpKey);
  state->limit = s.lastfallLimit;
  std::snprintf(state->program, sizeof state->program, "%.49s", s.limitProgram);
  return 1;
}

int Set_Einwirkungen_State(const Einw_State *state)
{
  if (!state)
    return 0;
  Set_Einw_Norm(state->norm, state->imperfektionFlags);
  // The count is cut to the size of the flags array, as a record read from a file can name more
  // slots than it holds: 25 slots give n = 20.
  const int n = state->slotCount < EINW_STATE_FLAGS ? state->slotCount : EINW_STATE_FLAGS;
  Set_Lastschema_Flags(state->flags, state->selected, n);
  Set_Einw_Comment_Flags(state->comments[0], state->comments[1], state->comments[2],
                         state->comments[3]);
  Set_Einw_EC2_Option(state->ec2);
  Set_Einw_KLED_Option(state->kled);
  Set_Einw_Help_Key(state->helpKey);
  // The record's program field holds up to 49 characters, but this buffer passes on 43. Of a name
  // with 45 characters the last two are lost.
  char program[44];
  std::snprintf(program, sizeof program, "%.43s", state->program);
  Set_Lastfall_Limit(state->limit, program);
  return 1;
}

int Write_Einwirkungen_State(FILE *file, const Einw_State *state)
{
  if (!file || !state)
    return 0;
  std::fprintf(file, "\nEINWIRK-STATE %d\n", 0);
  std::fprintf(file, "%d %d\n", state->norm, state->imperfektionFlags);
  std::fprintf(file, "%d %d\n", state->selected, state->slotCount);
  // One line is written for every slot, also past the end of the array, because the reader takes
  // as many lines as slotCount says. With 22 slots the last two lines are 0.
  for (int i = 0; i < state->slotCount; ++i)
    std::fprintf(file, "%d\n", i < EINW_STATE_FLAGS ? state->flags[i] : 0);
  std::fprintf(file, "%d %d %d %d\n", state->comments[0], state->comments[1], state->comments[2],
               state->comments[3]);
  std::fprintf(file, "%d\n", state->ec2);
  std::fprintf(file, "%d\n", state->kled);
  std::fprintf(file, "\256%s\257\n", state->helpKey);
  std::fprintf(file, "%d\n", state->limit);
  std::fprintf(file, "\256%s\257\n", state->program);
  // The error mark of a stream stays set once a write has failed, so one test at the end covers
  // all the writes above. Data still in the buffer can fail later, when the caller flushes or
  // closes.
  return std::ferror(file) ? 0 : 1;
}

int Read_Einwirkungen_State(FILE *file, Einw_State *state)
{
  if (!file || !state || !Find_Keyword_Value("EINWIRK-STATE", file, nullptr))
    return 0;
  Einw_State r{};
  int head[4];
  if (!readInts(file, head, 4))
    return 0;
  r.norm = head[0];
  r.imperfektionFlags = head[1];
  r.selected = head[2];
  r.slotCount = head[3];
  // All lines that slotCount announces must be consumed, even those that are dropped. Otherwise
  // the comment switches below would be read from left-over slot flags.
  for (int i = 0; i < r.slotCount; ++i) {
    int flag;
    if (!readInts(file, &flag, 1))
      return 0;
    if (i < EINW_STATE_FLAGS)
      r.flags[i] = flag;
  }
  // The order of the conditions is the order of the values in the file and must match
  // Write_Einwirkungen_State. The chain stops at the first value that fails, before the caller's
  // record is touched.
  if (!readInts(file, r.comments, 4) || !readInts(file, &r.ec2, 1) || !readInts(file, &r.kled, 1)
      || !readText(file, r.helpKey) || !readInts(file, &r.limit, 1) || !readText(file, r.program))
    return 0;
  *state = r;
  return 1;
}

// ---- automatic load-duration class and names ---------------------------------------------------

int Auto_KLED_Class_Snow(int art, int kategorie, int snow)
{
  switch (art) {
  case EINW_ART_STAENDIG:
  case EINW_ART_FLUESSIGKEIT:
  case EINW_ART_VORSPANNUNG: return 0;
  case EINW_ART_VERAENDERLICH:
    switch (kategorie) {
    case 3: return 1;
    case 6:
    case 8: return 3;
    // This is the one category whose class depends on the snow argument: with snow = 0 it gives 3,
    // with any other value 2.
    case 7: return snow ? 2 : 3;
    case 10: return 0;
    default: return 2;
    }
  case EINW_ART_ZWANG: return kategorie == 10 ? 0 : 2;
  case EINW_ART_SONDERLAST:
  case EINW_ART_ERDBEBEN: return 4;
  default: return 2;
  }
}

int Auto_KLED_Class(int art, int kategorie)
{
  // If the service is not registered, the switch counts as 0. Negative answers count as off too,
  // because only a value above 0 is passed on as snow.
  const int snow = Einw_Nchw_Services.Get_Nachweis_Snow ? Einw_Nchw_Services.Get_Nachweis_Snow()
                                                        : 0;
  return Auto_KLED_Class_Snow(art, kategorie, snow > 0);
}

void Set_Auto_KLED(void)
{
  // Actions with the automatic switch off keep the class they have.
  for (EinwTreeEinwirkung *e = Einw_Editor().einwirkungen.first; e; e = e->next)
    if (e->kledAuto)
      e->kled = Auto_KLED_Class(e->art, e->kategorie);
}

void Apply_Auto_KLED(EinwirkungsGruppe *actions, int snow)
{
  for (int i = 0; i < Count_EinwirkungsGruppe_Einwirkungen(actions); ++i) {
    Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(actions, i);
    // The duration word holds the class together with other bits, so only the bits under KLED_MASK
    // are replaced and the rest is kept. Missing entries are skipped.
    if (a && (a->duration & KLED_AUTO))
      a->duration = (a->duration & ~KLED_MASK)
                    | (Auto_KLED_Class_Snow(a->actionType, a->category, snow > 0) & KLED_MASK);
  }
}

void Take_Model_Snow(void)
{
  if (Einw_Nchw_Services.Set_Nachweis_Snow)
    Einw_Nchw_Services.Set_Nachweis_Snow(Get_NachweisGruppe_Snow(Global_NachweisGruppe));
}

void Strip_Quotes(char *text)
{
  // One character replaces one character, so the length stays the same and the change can be made
  // in place. A null text is accepted.
  for (char *p = text; p && *p; ++p)
    if (*p == '\'')
      *p = '`';
}

// ---- counts by folder type ---------------------------------------------------------------------

int Einw_Ordner_Typ_Code(const EinwTreeLastfallGruppe *folder)
{
  if (!folder)
    return -1;
  // The offset keeps bridge folders apart from the plain types 0 and 1: bridge type 0 gives 101,
  // bridge type 2 gives 103.
  return folder->typ == EINW_ORDNER_ADDITIV || folder->typ == EINW_ORDNER_ALTERNATIV
             ? folder->typ
             : 101 + folder->brueckenTyp;
}

int Count_Nchw_LastfallGruppen_Of_Typ(int code)
{
  int n = 0;
  for (EinwTreeLastfallGruppe *g = Einw_Editor().gruppen.first; g; g = g->next)
    n += Einw_Ordner_Typ_Code(g) == code;
  return n;
}

int Count_Nchw_Lastfaelle_Of_Typ(int code)
{
  int n = 0;
  // A load case counts only for the folder it lies in directly, not for the folders above that
  // one. Load cases without a folder are left out.
  for (EinwTreeLastfall *l = Einw_Editor().lastfaelle.first; l; l = l->next)
    n += l->gruppe && Einw_Ordner_Typ_Code(l->gruppe) == code;
  return n;
}

// ---- lookups -----------------------------------------------------------------------------------

int Count_Einw_Objects(int kind)
{
  const EinwEditorState &s = Einw_Editor();
  return kind == EINW_KIND_LASTFALL       ? s.lastfaelle.count
         : kind == EINW_KIND_IMPERFEKTION ? s.imperfektionen.count
                                          : 0;
}

void Update_Lastbild_Counts(void)
{
  EinwEditorState &s = Einw_Editor();
  // Without a registered counter the picture counts stay as they are.
  if (!s.pictureCounter)
    return;
  for (EinwTreeLastfall *l = s.lastfaelle.first; l; l = l->next)
    l->bilder = s.pictureCounter(l->id);
}

int Get_Ordner_Row(const EinwTreeLastfallGruppe *folder) { return folder ? folder->row : 0; }

EinwTreeLastfallGruppe *Find_Ordner_By_Row(int row)
{
  // Row 0 stands for "no folder", as in Get_Ordner_Row, so it must not match a folder whose row
  // happens to be 0.
  if (row == 0)
    return nullptr;
  for (EinwTreeLastfallGruppe *g = Einw_Editor().gruppen.first; g; g = g->next)
    if (g->row == row)
      return g;
  return nullptr;
}

int Get_Lastfall_Info_ById(int id, const char **label, int *nummer, int *typ, int *gruppe)
{
  EinwTreeLastfall *l = lastfallOf(id);
  if (!l)
    return 0;
  // The label lives inside the load case, behind the first five characters of its work text, which
  // stay untouched. The caller gets a pointer, not a copy: it is good while the load case exists
  // and until its work text is written again.
  char *text = l->work + 5;
  std::snprintf(text, sizeof l->work - 5, "%d: %s", l->nummer, Trim_Blanks(l->name));
  if (label)
    *label = text;
  if (nummer)
    *nummer = l->nummer;
  if (typ)
    *typ = l->gruppe ? l->gruppe->typ : l->typ;
  // Outside a folder the load case's own group counts, in a bridge folder the bridge type, in
  // other folders 0.
  if (gruppe)
    *gruppe = !l->gruppe                             ? l->altGruppe
              : l->gruppe->typ == EINW_ORDNER_BRUECKE ? l->gruppe->brueckenTyp
                                                      : 0;
  return 1;
}

int Get_Imperfektion_Info_ById(int id, const char **label, int *nummer, int *typ)
{
  EinwTreeImperfektion *m = imperfektionOf(id);
  // The substitutes are set before the test for a missing object, so that a caller can show the
  // outputs without looking at the result.
  if (label)
    *label = " ??? ";
  if (nummer)
    *nummer = 0;
  if (typ)
    *typ = 0;
  if (!m)
    return 0;
  char *text = m->work + 5;
  std::snprintf(text, sizeof m->work - 5, "%d: %s", m->nummer, Trim_Blanks(m->name));
  if (label)
    *label = text;
  if (nummer)
    *nummer = m->nummer;
  if (typ)
    *typ = m->typ;
  return 1;
}

int Import_Lastfall(int einwPosition, const char *name, int bilder)
{
  // The highest number is found before the new object is made. Gaps are not filled: 1, 2 and 7
  // lead to 8, and an empty list leads to 1.
  int highest = 0;
  for (EinwTreeLastfall *l = Einw_Editor().lastfaelle.first; l; l = l->next)
    highest = l->nummer > highest ? l->nummer : highest;
  EinwTreeLastfall *l = New_EinwTree_Lastfall();
  if (!l)
    return -1;
  l->nummer = highest + 1;
  l->marker = 1;
  l->bilder = bilder;
  // The format both pads and cuts to 24 characters: "Wind" gets 20 blanks behind it. A missing
  // name gives 24 blanks.
  std::snprintf(l->name, sizeof l->name, "%-24.24s", name ? name : "");
  l->einwirkung = Get_Nth_Einwirkung(einwPosition);
  l->typ = EINW_LF_ADDITIV;
  l->altGruppe = 1;
  return l->id;
}

void Remove_Imported_Lastfall(int id, int mode)
{
  EinwTreeLastfall *l = lastfallOf(id);
  if (!l)
    return;
  // Mode 1 keeps the load case and only takes the mark away. After any other mode pointers to it
  // must no longer be used.
  if (mode == 1)
    l->marker = 0;
  else
    Delete_EinwTree_Lastfall(l);
}

void Mark_Imported_Lastfall(int id)
{
  if (EinwTreeLastfall *l = lastfallOf(id))
    l->marker = 1;
}

void Set_Lastfall_Limit(int limit, const char *program)
{
  EinwEditorState &s = Einw_Editor();
  s.lastfallLimit = limit;
  std::snprintf(s.limitProgram, sizeof s.limitProgram, "%.49s", program ? program : "");
}

const char *Get_Einwirkung_Notes(int id)
{
  const EinwTreeEinwirkung *e = einwirkungOf(id);
  // The result points at the notes held by the editor's object and is not a copy, so it must not
  // be kept beyond the life of that object. The two functions below work the same way.
  return e ? e->notes : nullptr;
}

const char *Get_Lastfall_Notes(int id)
{
  const EinwTreeLastfall *l = lastfallOf(id);
  return l ? l->notes : nullptr;
}

const char *Get_Imperfektion_Notes(int id)
{
  const EinwTreeImperfektion *m = imperfektionOf(id);
  return m ? m->notes : nullptr;
}

int Get_Lastfall_Einwirkung_Id(int id)
{
  const EinwTreeLastfall *l = lastfallOf(id);
  return l && l->einwirkung ? l->einwirkung->id : 0;
}

int Get_Einwirkung_Info(int id, int *nummer, int *art, int *kategorie)
{
  const EinwTreeEinwirkung *e = einwirkungOf(id);
  if (!e)
    return 0;
  // Each output may be null when the caller does not need it. If the action is missing, the
  // function has already returned and the outputs are unchanged.
  if (nummer)
    *nummer = e->nummer;
  if (art)
    *art = e->art;
  if (kategorie)
    *kategorie = e->kategorie;
  return 1;
}

// The result points into the editor's picture table, so the caller must not free it.
const TREEVIEW_PICTURE *Get_Einw_Picture(void) { return &Einw_Tree_Pictures()[EINW_PIC_EINWIRKUNG]; }

const TREEVIEW_PICTURE *Get_Einw_Picture_2(void) { return &Einw_Tree_Pictures()[EINW_PIC_LASTFALL]; }
