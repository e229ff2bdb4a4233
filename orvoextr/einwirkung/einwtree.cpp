// The actions editor's nodes, state and small services; see einwtree.h. The tree window is
// einwtreeview.cpp.
#include "orvoextr/einwirkung/einwtree.h"

#include "orvoextr/einwirkung/einwpages.h"

#include "kvtlib/kvtmem.h"
#include "kvtlib/kvtread.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/px/pxgraf.h"
#include "platform/orvowin/stringlist.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Default destructor for check data, the counterpart of noDatum. It uses std::free, so a creator
// put into the service table has to bring its own matching destructor.
void freeDatum(void *data)
{
  if (data)
    std::free(data);
}
void *noDatum(void) { return nullptr; }

// The message of a node that cannot be allocated.
void allocationMessage(const char *line)
{
  Init_Message();
  Set_Message_Title("Speicherallokierungsfehler");
  Fill_Message("Sorry");
  Fill_Message(line);
  Draw_Message();
}

// Adds the node at the tail. List order is what the position questions, the numbering and the
// choice lists count by, so a new node gets the highest position.
template <class T>
void append(EinwList<T> &list, T *node)
{
  node->prev = list.last;
  node->next = nullptr;
  if (list.last)
    list.last->next = node;
  else
    list.first = node;
  list.last = node;
  ++list.count;
}

// The node must be a member of exactly this list, because its neighbours and the list ends are
// rewired without a check. Its own links are cleared as well, so a loop that deletes has to read
// next beforehand.
template <class T>
void unlink(EinwList<T> &list, T *node)
{
  if (node->prev)
    node->prev->next = node->next;
  else
    list.first = node->next;
  if (node->next)
    node->next->prev = node->prev;
  else
    list.last = node->prev;
  node->prev = node->next = nullptr;
  --list.count;
}

// No constructor runs on the node. The creators below set just a few fields and leave the others
// as the allocation delivers them, so a new field whose default is not zero must be set in its
// creator.
template <class T>
T *allocNode(const char *what)
{
  T *n = static_cast<T *>(KVTCalloc(__FILE__, __LINE__, "null", 1, sizeof(T)));
  if (!n)
    allocationMessage(what);
  return n;
}

// Unlinks first, while the node's links are still readable, then drops the page pointer so that
// the state does not keep the address of freed memory. The node itself goes last because notes and
// check data are reached through it.
void freeLastfall(EinwTreeLastfall *l)
{
  EinwEditorState &s = Einw_Editor();
  unlink(s.lastfaelle, l);
  if (s.pageLastfall == l)
    s.pageLastfall = nullptr;
  KVTFree(__FILE__, __LINE__, "null", l->notes);
  // Check data goes back through the same table that created it, so the create and free slots have
  // to be exchanged as a pair.
  Einw_Nchw_Services.Free_Lastfall_NchwData(l->nchwData);
  KVTFree(__FILE__, __LINE__, "null", l);
}

// Folders and load cases whose einwirkung points to this node are not searched here; whoever
// deletes an action has to deal with those pointers.
void freeEinwirkung(EinwTreeEinwirkung *e)
{
  EinwEditorState &s = Einw_Editor();
  unlink(s.einwirkungen, e);
  if (s.pageEinwirkung == e)
    s.pageEinwirkung = nullptr;
  KVTFree(__FILE__, __LINE__, "null", e->notes);
  KVTFree(__FILE__, __LINE__, "null", e);
}

void freeImperfektion(EinwTreeImperfektion *m)
{
  EinwEditorState &s = Einw_Editor();
  unlink(s.imperfektionen, m);
  if (s.pageImperfektion == m)
    s.pageImperfektion = nullptr;
  KVTFree(__FILE__, __LINE__, "null", m->notes);
  Einw_Nchw_Services.Free_Imperfektion_NchwData(m->nchwData);
  // The rows are a separate heap block that belongs to this node, so they must be released before
  // it.
  KVTFree(__FILE__, __LINE__, "null", m->rows);
  KVTFree(__FILE__, __LINE__, "null", m);
}

// Frees the folder record alone. Sub-folders and load cases point up to it through parent and
// gruppe, so they have to be gone or reassigned before this call.
void freeGruppe(EinwTreeLastfallGruppe *g)
{
  EinwEditorState &s = Einw_Editor();
  unlink(s.gruppen, g);
  if (s.pageGruppe == g)
    s.pageGruppe = nullptr;
  KVTFree(__FILE__, __LINE__, "null", g->notes);
  KVTFree(__FILE__, __LINE__, "null", g);
}

} // namespace

// The slots are filled by position: a new member of the struct needs its entry at the same place
// here. The first four are called without a NULL test when nodes are created and freed, so they
// must hold a function.
EinwNchwServices Einw_Nchw_Services = {noDatum, noDatum, freeDatum, freeDatum, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr, nullptr};

EinwEditorState::EinwEditorState()
{
  // Index 0 gives "A: " and index 9 gives "J: ", the prefix that Set_Alt_Group_Name keeps in front
  // of a user's text.
  for (int i = 0; i < 10; ++i)
    std::snprintf(altGroupNames[i], sizeof altGroupNames[i], "%c: ", 'A' + i);
  std::snprintf(helpKey, sizeof helpKey, "XEINW_GLOBAL");
  limitProgram[0] = '\0';
  frame.flags = 0x4AC60 | 0x8000;
  frame.firstCode = 48;
  frame.event = Einw_Tree_Event;
}

EinwEditorState &Einw_Editor()
{
  // Built on the first call, so the state is ready whichever module asks first.
  static EinwEditorState state;
  return state;
}

// ---- nodes ---------------------------------------------------------------------------------------

EinwTreeEinwirkung *New_EinwTree_Einwirkung(void)
{
  EinwEditorState &s = Einw_Editor();
  auto *e = allocNode<EinwTreeEinwirkung>("Einwirkung kann nicht erzeugt werden");
  if (!e)
    return nullptr;
  e->schwingung = 1;
  e->kledAuto = 1;
  // The count is read before the node is appended: the first action of an empty list gets class 0
  // (permanent), each later one class 2 (medium).
  e->kled = s.einwirkungen.count == 0 ? 0 : 2;
  // Incrementing before use makes the first identifier 1. Deleting a node does not lower the
  // counter, so an identifier is not handed out again until Free_Einw_Tree resets it.
  e->id = ++s.einwirkungIds;
  append(s.einwirkungen, e);
  return e;
}

EinwTreeLastfallGruppe *New_EinwTree_LastfallGruppe(void)
{
  auto *g = allocNode<EinwTreeLastfallGruppe>("Ordner kann nicht erzeugt werden");
  if (!g)
    return nullptr;
  // Folders carry no identifier; load cases and sub-folders refer to them by address.
  append(Einw_Editor().gruppen, g);
  return g;
}

EinwTreeLastfall *New_EinwTree_Lastfall(void)
{
  EinwEditorState &s = Einw_Editor();
  auto *l = allocNode<EinwTreeLastfall>("Lastfall kann nicht erzeugt werden");
  if (!l)
    return nullptr;
  // NULL is a valid result here, and the default table gives it; the load case then simply has no
  // check data.
  l->nchwData = Einw_Nchw_Services.Create_Lastfall_NchwData();
  l->id = ++s.lastfallIds;
  append(s.lastfaelle, l);
  return l;
}

EinwTreeImperfektion *New_EinwTree_Imperfektion(void)
{
  EinwEditorState &s = Einw_Editor();
  auto *m = allocNode<EinwTreeImperfektion>("Imperfektion kann nicht erzeugt werden");
  if (!m)
    return nullptr;
  m->nchwData = Einw_Nchw_Services.Create_Imperfektion_NchwData();
  m->id = ++s.imperfektionIds;
  append(s.imperfektionen, m);
  return m;
}

void Free_Einw_Tree(void)
{
  EinwEditorState &s = Einw_Editor();
  // The tree elements go while the nodes they were built from still exist.
  Remove_Einw_Tree_Elements(0);
  // Each pass frees the head, and unlinking moves first on, so the loop ends with an empty list.
  // Load cases go before the folders and actions they point to.
  while (s.lastfaelle.first)
    freeLastfall(s.lastfaelle.first);
  while (s.gruppen.first)
    freeGruppe(s.gruppen.first);
  while (s.einwirkungen.first)
    freeEinwirkung(s.einwirkungen.first);
  while (s.imperfektionen.first)
    freeImperfektion(s.imperfektionen.first);
  s.einwirkungen = {};
  s.gruppen = {};
  s.lastfaelle = {};
  s.imperfektionen = {};
  s.einwirkungIds = s.lastfallIds = s.imperfektionIds = 0;
  // The creators number from 1, so -1 matches no node they made.
  s.currentEinwirkungId = s.currentLastfallId = s.currentImperfektionId = -1;
  s.pageEinwirkung = nullptr;
  s.pageGruppe = nullptr;
  s.pageLastfall = nullptr;
  s.pageImperfektion = nullptr;
}

void Delete_LastfallGruppe_Content(EinwTreeLastfallGruppe *folder)
{
  if (!folder)
    return;
  EinwEditorState &s = Einw_Editor();
  for (EinwTreeLastfallGruppe *g = s.gruppen.first; g;) {
    // With the list F, A, A1, B, where A and B lie in F and A1 in A, next is A1 when A is reached.
    // The recursion frees A1, and reading A's link again gives B, so the walk does not step onto
    // freed memory.
    EinwTreeLastfallGruppe *next = g->next;
    if (g->parent == folder) {
      Delete_LastfallGruppe_Content(g);
      next = g->next; // the recursion removed only nodes below g
      freeGruppe(g);
    }
    g = next;
  }
  for (EinwTreeLastfall *l = s.lastfaelle.first; l;) {
    // Read before the free, since unlinking clears the link and the node is then released.
    EinwTreeLastfall *next = l->next;
    if (l->gruppe == folder)
      freeLastfall(l);
    l = next;
  }
}

void Delete_EinwTree_Lastfall(EinwTreeLastfall *lastfall)
{
  if (lastfall)
    freeLastfall(lastfall);
}

void Delete_EinwTree_LastfallGruppe(EinwTreeLastfallGruppe *folder)
{
  if (!folder)
    return;
  // The content must go first, because freeGruppe does not look after what still points to the
  // folder.
  Delete_LastfallGruppe_Content(folder);
  freeGruppe(folder);
}

void Delete_EinwTree_Einwirkung(EinwTreeEinwirkung *einwirkung)
{
  if (einwirkung)
    freeEinwirkung(einwirkung);
}

void Delete_EinwTree_Imperfektion(EinwTreeImperfektion *imperfektion)
{
  if (imperfektion)
    freeImperfektion(imperfektion);
}

void Propagate_LastfallGruppe_Einwirkung(EinwTreeLastfallGruppe *folder)
{
  if (!folder)
    return;
  EinwEditorState &s = Einw_Editor();
  for (EinwTreeLastfallGruppe *g = s.gruppen.first; g; g = g->next)
    if (g->parent == folder) {
      // Set before the recursion, since the call below reads the action from the folder it is
      // given. A folder without an action passes on NULL and so clears the assignment of
      // everything below it.
      g->einwirkung = folder->einwirkung;
      Propagate_LastfallGruppe_Einwirkung(g);
    }
  for (EinwTreeLastfall *l = s.lastfaelle.first; l; l = l->next)
    if (l->gruppe == folder)
      l->einwirkung = folder->einwirkung;
}

// The counter is shared by the whole recursion and is left at the next free number, so a caller
// can go on with another folder. Starting at 5, a sub-folder with two load cases takes 5 and 6,
// the folder's own load case gets 7, and the counter ends at 8.
void Number_LastfallGruppe_Lastfaelle(EinwTreeLastfallGruppe *folder, int *counter)
{
  if (!folder || !counter)
    return;
  EinwEditorState &s = Einw_Editor();
  for (EinwTreeLastfallGruppe *g = s.gruppen.first; g; g = g->next)
    if (g->parent == folder)
      Number_LastfallGruppe_Lastfaelle(g, counter);
  for (EinwTreeLastfall *l = s.lastfaelle.first; l; l = l->next)
    if (l->gruppe == folder)
      l->nummer = (*counter)++;
}

// ---- entry points and small services ---------------------------------------------------------

void Set_Einw_Norm(int norm, int imperfektionFlags)
{
  EinwEditorState &s = Einw_Editor();
  // Describe_Einwirkung chooses its texts by this value at each call, so it has to be stored
  // before the labels are updated.
  s.norm = norm;
  s.imperfektionFlags = imperfektionFlags;
  Update_Einw_Labels(); // the action page's labels follow the standard
}

// Returns the value just set, unlike the Set_Current functions, which return the previous one.
int Set_Einw_KLED_Option(int on)
{
  Einw_Editor().kledOption = on;
  return on;
}

int Set_Einw_EC2_Option(int on)
{
  Einw_Editor().ec2Option = on;
  return on;
}

void Set_Einw_Help_Key(const char *key)
{
  if (!key)
    return;
  EinwEditorState &s = Einw_Editor();
  // At most 49 characters plus the terminator fill the 50-byte buffer; a longer key is cut.
  std::snprintf(s.helpKey, sizeof s.helpKey, "%.49s", key);
}

void Set_Lastfall_Import_Hook(int (*hook)(void)) { Einw_Editor().importHook = hook; }

void Set_Lastfall_Picture_Counter(int (*counter)(int)) { Einw_Editor().pictureCounter = counter; }

void Set_Einw_Comment_Flags(int einwirkungen, int ordner, int lastfaelle, int imperfektionen)
{
  int *f = Einw_Editor().commentFlags;
  // The index order is fixed: actions, folders, load cases, imperfections.
  f[0] = einwirkungen;
  f[1] = ordner;
  f[2] = lastfaelle;
  f[3] = imperfektionen;
}

// The index starts at 0 while altGruppe of a load case starts at 1, so group 3 is asked for with n
// = 2 and gives "C: ". The pointer leads into the editor state, and its text changes with the next
// Set_Alt_Group_Name for that group.
const char *Get_Alt_Group_Name(int n)
{
  if (n < 0 || n > 9)
    return "";
  return Einw_Editor().altGroupNames[n];
}

void Set_Alt_Group_Name(int n, const char *text)
{
  if (n < 0 || n > 9)
    return;
  char *name = Einw_Editor().altGroupNames[n];
  // The prefix takes 3 characters and the text at most 41, which with the terminator makes 45 of
  // the 46 bytes. The text must come without its prefix and must not lie in this same buffer,
  // since snprintf does not allow overlap.
  std::snprintf(name, 46, "%c: %.41s", 'A' + n, text ? text : "");
}

namespace {
// Hands back the old value so that a caller can restore it later.
int exchange(int &slot, int id)
{
  const int previous = slot;
  slot = id;
  return previous;
}
} // namespace

int Set_Current_Einwirkung_Id(int id) { return exchange(Einw_Editor().currentEinwirkungId, id); }
int Set_Current_Lastfall_Id(int id) { return exchange(Einw_Editor().currentLastfallId, id); }
int Set_Current_Imperfektion_Id(int id)
{
  return exchange(Einw_Editor().currentImperfektionId, id);
}
int Get_Current_Einwirkung_Id(void) { return Einw_Editor().currentEinwirkungId; }
int Get_Current_Lastfall_Id(void) { return Einw_Editor().currentLastfallId; }
int Get_Current_Imperfektion_Id(void) { return Einw_Editor().currentImperfektionId; }

EinwTreeEinwirkung *Get_Nth_Einwirkung(int n)
{
  EinwTreeEinwirkung *e = Einw_Editor().einwirkungen.first;
  for (int i = 0; e && i < n; ++i)
    e = e->next;
  // For a negative n the loop does not run and e is still the first action, hence the test here.
  // For n at or beyond the count the walk has already ended at NULL.
  return n < 0 ? nullptr : e;
}

void Get_Einw_Counts(int *einwirkungen, int *gruppen, int *lastfaelle, int *imperfektionen)
{
  const EinwEditorState &s = Einw_Editor();
  if (einwirkungen)
    *einwirkungen = s.einwirkungen.count;
  if (gruppen)
    *gruppen = s.gruppen.count;
  if (lastfaelle)
    *lastfaelle = s.lastfaelle.count;
  if (imperfektionen)
    *imperfektionen = s.imperfektionen.count;
}

namespace {

// Walks the load cases or imperfections with their identifier, number and name.
template <class F>
void eachObject(int kind, F f)
{
  // The callback returns true to go on and false to stop the walk. A kind other than the two below
  // visits nothing, so the lists stay empty and a search answers "absent".
  const EinwEditorState &s = Einw_Editor();
  if (kind == EINW_KIND_LASTFALL) {
    for (EinwTreeLastfall *l = s.lastfaelle.first; l; l = l->next)
      if (!f(l->id, l->nummer, l->name, static_cast<void *>(l)))
        return;
  } else if (kind == EINW_KIND_IMPERFEKTION) {
    for (EinwTreeImperfektion *m = s.imperfektionen.first; m; m = m->next)
      if (!f(m->id, m->nummer, m->name, static_cast<void *>(m)))
        return;
  }
}

} // namespace

void Fill_Einw_Number_List(PS_STRINGLIST *list, int kind, int withNew)
{
  if (!list)
    return;
  Truncate_Stringlist_of_PS(list, 0);
  eachObject(kind, [&](int, int nummer, const char *, void *) {
    char text[16];
    std::snprintf(text, sizeof text, "%3d", nummer);
    Fill_Stringlist_of_PS(list, BLACK_CI, text);
    return true;
  });
  // Added last, so the entries before it keep the positions that EINW_FIND_ID_AT_POSITION expects.
  if (withNew)
    Fill_Stringlist_of_PS(list, RED_CI, "neu");
}

void Fill_Einw_Name_List(PS_STRINGLIST *list, int kind)
{
  if (!list)
    return;
  Truncate_Stringlist_of_PS(list, 0);
  eachObject(kind, [&](int, int nummer, const char *name, void *) {
    char text[48];
    std::snprintf(text, sizeof text, "%d: %s", nummer, Trim_Blanks(name));
    Fill_Stringlist_of_PS(list, BLACK_CI, text);
    return true;
  });
}

// For load cases with the identifiers 1, 4 and 6, the identifier at position 1 is 4, the position
// of identifier 6 is 2, and asking for identifier 2 gives -1.
int Find_Einw_Object(int kind, int question, int value, void **node)
{
  int answer = -1, position = 0;
  void *found = nullptr;
  eachObject(kind, [&](int id, int nummer, const char *, void *n) {
    bool hit = false;
    switch (question) {
    case EINW_FIND_POSITION_OF_ID: hit = id == value; if (hit) answer = position; break;
    case EINW_FIND_ID_AT_POSITION: hit = position == value; if (hit) answer = id; break;
    case EINW_FIND_ID_OF_NUMBER: hit = nummer == value; if (hit) answer = id; break;
    case EINW_FIND_NUMBER_OF_ID: hit = id == value; if (hit) answer = nummer; break;
    // Only this question records the node; with the others *node becomes NULL even on a hit.
    case EINW_FIND_NODE_OF_ID: hit = id == value; if (hit) { answer = id; found = n; } break;
    default: break;
    }
    ++position;
    // Stops at the first hit, so if a number occurs twice the earlier node in the list answers.
    return !hit;
  });
  if (node)
    *node = found;
  return answer;
}

int Get_Einw_Lastfall_Info(int id, int *nummer, int *typ, int *gruppe, char *name,
                           int *einwNummer, char *einwName, char *beschreibung)
{
  void *node = nullptr;
  // The answer is not needed: node stays NULL when the identifier is unknown, and l is tested from
  // here on.
  Find_Einw_Object(EINW_KIND_LASTFALL, EINW_FIND_NODE_OF_ID, id, &node);
  auto *l = static_cast<EinwTreeLastfall *>(node);
  // A NULL buffer is skipped, so a caller can ask for single values. The sizes passed below are a
  // contract with the caller's buffers; longer text is cut.
  auto put = [](char *buffer, size_t size, const char *text) {
    if (buffer)
      std::snprintf(buffer, size, "%s", text);
  };
  if (nummer)
    *nummer = l ? l->nummer : 0;
  // The folder outranks the load case's own type. In a folder with row 2 the answer is type 3 with
  // group 99; outside a folder it is the load case's typ and altGruppe.
  if (typ)
    *typ = !l ? 0 : l->gruppe ? l->gruppe->row + 1 : l->typ;
  if (gruppe)
    *gruppe = !l ? 0 : l->gruppe ? 99 : l->altGruppe;
  put(name, 28, l ? l->name : "");
  // NULL both for an unknown load case and for one without an action; the texts below tell the two
  // apart by l.
  const EinwTreeEinwirkung *e = l ? l->einwirkung : nullptr;
  if (einwNummer)
    *einwNummer = e ? e->nummer : 0;
  put(einwName, 28, e ? e->name : l ? "keine Zuordnung" : "");
  put(beschreibung, 80,
      e ? Describe_Einwirkung(e->art, e->kategorie)
        : l ? "wird bei den Nachweisen nicht ber\201cksichtigt" : "");
  return l ? 1 : 0;
}

int Get_Einwirkung_Choice_List(PS_STRINGLIST *list, int withNone)
{
  if (!list)
    return 0;
  Truncate_Stringlist_of_PS(list, 0);
  // Entries follow list order, so a chosen index fits Get_Nth_Einwirkung. With three actions,
  // "(keine Zuordnung)" is entry 3, for which that function gives NULL, meaning no action.
  for (EinwTreeEinwirkung *e = Einw_Editor().einwirkungen.first; e; e = e->next) {
    char text[48];
    std::snprintf(text, sizeof text, "%d: %s", e->nummer, Trim_Blanks(e->name));
    Fill_Stringlist_of_PS(list, BLACK_CI, text);
  }
  if (withNone)
    Fill_Stringlist_of_PS(list, Nearest_Color_Index(200, 0, 0), "(keine Zuordnung)");
  return Count_Stringlist_of_PS(list);
}

void *Get_Lastfall_NchwData(int id)
{
  void *node = nullptr;
  Find_Einw_Object(EINW_KIND_LASTFALL, EINW_FIND_NODE_OF_ID, id, &node);
  // NULL means either an unknown identifier or a load case without check data; the caller cannot
  // tell which.
  return node ? static_cast<EinwTreeLastfall *>(node)->nchwData : nullptr;
}

void *Get_Imperfektion_NchwData(int id)
{
  void *node = nullptr;
  Find_Einw_Object(EINW_KIND_IMPERFEKTION, EINW_FIND_NODE_OF_ID, id, &node);
  return node ? static_cast<EinwTreeImperfektion *>(node)->nchwData : nullptr;
}

// The result is a constant string that must not be freed or changed. It depends on the standard
// set at the time of the call, so it has to be fetched again after Set_Einw_Norm.
const char *Describe_Einwirkung(int art, int kategorie)
{
  // Indexed by category - 1, so the order of the texts is fixed by the category numbers 1 to 11.
  static const char *const nutz[] = {
      "ver\204nderliche Nutzlasten in Wohn-, B\201ror\204umen",
      "ver\204nderliche Nutzlasten in Versammlungs-, Verkaufsr\204umen",
      "ver\204nderliche Nutzlasten in Lagerr\204umen",
      "ver\204nderliche Verkehrslasten - Fahrzeuge bis 30 kN",
      "ver\204nderliche Verkehrslasten - Fahrzeuge bis 160 kN",
      "ver\204nderliche Dachlasten",
      "ver\204nderliche Schneelasten",
      "ver\204nderliche Windlasten",
      "ver\204nderliche Temperaturlasten",
      "ver\204nderliche Baugrundsetzungen",
      "sonstige ver\204nderliche Einwirkungen"};
  static const char *const unknown = "????????";
  const char *staendig = "st\204ndige Lasten";
  const char *sonder = "Sonderlast f\201r au\341ergew\224hnliche Bemessungssituation";
  const char *veraenderlich = "ver\204nderliche Lasten";
  switch (Einw_Editor().norm) {
  case 0:
    switch (art) {
    case 1: return staendig;
    case 2: return kategorie >= 1 && kategorie <= 11 ? nutz[kategorie - 1] : unknown;
    case 3: return "Fl\201ssigkeitsdruck/Maschinenlasten (\300=1.35)";
    case 4:
      // Restraint actions know only categories 9 to 11 and have wordings of their own instead of
      // the table's.
      return kategorie == 9    ? "Zwang aus Temperatur"
             : kategorie == 10 ? "Zwang aus Baugrundsetzungen"
             : kategorie == 11 ? "Zwang aus sonstigen Einwirkungen"
                               : unknown;
    case 5: return "Vorspannung";
    case 6: return sonder;
    case 7: return "Erdbebenlast";
    default: return unknown;
    }
  case 1:
    if (art == 1)
      return staendig;
    if (art == 6)
      return sonder;
    // Kinds 2 to 5 are treated alike here and only the category decides.
    if (art >= 2 && art <= 5) {
      if ((kategorie >= 1 && kategorie <= 3) || kategorie == 7 || kategorie == 8)
        return nutz[kategorie - 1];
      // Categories 7 and 8 have already returned, so this catches 4 to 6 and 9 to 11. Category 8
      // thus reads as wind loads, while 9 falls under the other variable actions.
      if (kategorie >= 4 && kategorie <= 11)
        return nutz[10];
    }
    return unknown;
  case 2:
    // From here on the category plays no part. Kind 7 has a text only under standard 0.
    return art == 1 ? staendig : art >= 2 && art <= 5 ? veraenderlich : art == 6 ? sonder : unknown;
  case 3:
    return art == 1 ? staendig
           : art == 4 ? "Zwangslasten"
           : art == 2 || art == 3 || art == 5 || art == 6 ? veraenderlich
                                                          : unknown;
  // Unlike standard 2, kind 6 counts as variable here too.
  case 4: return art == 1 ? staendig : art >= 2 && art <= 6 ? veraenderlich : unknown;
  case 5:
    // bridge design defines no description of an action: an empty text rather than a stale one
    return "";
  default: return unknown;
  }
}
