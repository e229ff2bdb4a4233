// The definitions store of the actions dialog; see einwstore.h.
#include "orvoextr/einwirkung/einwstore.h"

#include "orvoextr/einwirkung/einwblock.h"
#include "orvoextr/einwirkung/einwcheck.h"
#include "orvoextr/einwirkung/einwpages.h"
#include "orvoextr/einwirkung/einwtree.h"
#include "orvoextr/einwirkung/lastschema.h"

#include "kvtlib/kvtread.h"
#include "kvtlib/kvtwin.h"
#include "platform/orvowin/environment.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"
#include "platform/os/readrule.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

const char kStoreName[] = "Einwirk.def";
// The copy lies in the same directory as the store, because rename can replace a file in one step
// only within one file system.
const char kCopyName[] = "Einwirk.de#";

std::string inDram(const char *file)
{
  // Without the environment variable the path is empty. Callers must test for that before they
  // open anything.
  const char *dram = KVTGetEnv("DRAM");
  return dram ? std::string(dram) + "/" + file : std::string();
}

void message(const char *line)
{
  Init_Message();
  Fill_Message(line);
  Draw_Message();
}

// Copies the bytes [from, to) of src (to < 0: up to the end) to dst.
bool copyRange(FILE *src, FILE *dst, long from, long to)
{
  if (std::fseek(src, from, SEEK_SET) != 0)
    return false;
  char buffer[4096];
  // The value -1 means "up to the end" and is never counted down, so the loop then runs until
  // nothing more can be read. A bounded range counts down to 0: 10000 bytes go in pieces of 4096,
  // 4096 and 1808.
  long left = to < 0 ? -1 : to - from;
  while (left != 0) {
    const size_t want = left < 0 ? sizeof buffer : std::min(sizeof buffer, size_t(left));
    const size_t got = std::fread(buffer, 1, want, src);
    // Nothing read means end of file or a read error; the ferror test at the end tells them apart.
    // A file that ends before the range does is therefore no error.
    if (got == 0)
      break;
    if (std::fwrite(buffer, 1, got, dst) != got)
      return false;
    if (left > 0)
      left -= long(got);
  }
  return !std::ferror(src);
}

// The offset of the '#' of the entry after the one whose '#' lies before pos; -1 for none.
long nextHeader(FILE *f, long pos)
{
  if (std::fseek(f, pos, SEEK_SET) != 0)
    return -1;
  // A '#' counts only directly behind a line end, so one inside a line is passed over. The flag
  // starts at 0 because pos lies within the header line of the current entry.
  int c, lineStart = 0;
  while ((c = std::fgetc(f)) != EOF) {
    // The stream already stands behind the '#', hence the minus one: if it was byte 120, ftell
    // gives 121 and the result is 120.
    if (lineStart && c == '#')
      return std::ftell(f) - 1;
    lineStart = c == '\n';
  }
  return -1;
}

// Writes the store anew through the copy: body gets the old store (NULL when there is none) and
// the copy. Only a copy written completely replaces the store; otherwise the message, the copy
// is removed and the store stays as it was.
bool rewriteStore(const std::function<bool(FILE *store, FILE *copy)> &body)
{
  const std::string store = inDram(kStoreName), copyPath = inDram(kCopyName);
  if (store.empty())
    return false;
  // A store that does not exist yet gives a null src, and the body must cope with it: saving
  // starts a new store, renaming and deleting give up.
  FILE *src = std::fopen(store.c_str(), "rb");
  FILE *dst = std::fopen(copyPath.c_str(), "wb");
  bool ok = dst && body(src, dst);
  if (src)
    std::fclose(src);
  if (dst) {
    // Output can still fail when the buffer is written out, so flush and close are checked before
    // the copy may replace the store.
    ok = ok && !std::ferror(dst) && std::fflush(dst) == 0;
    // The call of fclose stands in front of ok so that the file is closed even when an earlier
    // step has failed.
    ok = std::fclose(dst) == 0 && ok;
  }
  // POSIX rename replaces the store in one step
  ok = ok && std::rename(copyPath.c_str(), store.c_str()) == 0;
  if (!ok) {
    if (dst) // only a copy made here is removed
      std::remove(copyPath.c_str());
    message("Einwirk.def konnte nicht geschrieben werden.");
  }
  return ok;
}

// ---- the sheet ----------------------------------------------------------------------------------

struct StoreSheet {
  // The name buffers and line numbers in this record are handed to the controls, which work on
  // them directly. The record must therefore stay in place while the sheet is open, and there can
  // be only one such sheet at a time.
  bool open = false;
  EinwDefinition entries[EINW_STORE_ENTRIES];
  int count = 0;
  int reg = 0;
  int members[4] = {};
  int page = EINW_STORE_SAVE_PAGE;
  int x = 0, y = 0;
  char saveName[EINW_STORE_NAME + 1] = "";
  char renameName[EINW_STORE_NAME + 1] = "";
  int loadLine = 0, renameLine = 0, deleteLine = 0;
  // control handle by code
  int saveNameField = 0, saveOk = 0, loadList = 0, loadOk = 0, renameField = 0, renameList = 0,
      deleteList = 0, deleteOk = 0;
};
StoreSheet g_store;
// The last page and the window position lie outside the record because the record is reset with
// every opening, while these should last until the next one.
int g_lastPage = EINW_STORE_SAVE_PAGE;
int g_cx = -1, g_cy = -1;

void rescan()
{
  StoreSheet &s = g_store;
  s.count = Scan_Einwirkung_Definitions(s.entries, EINW_STORE_ENTRIES);
  for (int h : {s.loadList, s.renameList, s.deleteList}) {
    PS_STRINGLIST *l = Stringlist_of_PS(h);
    if (!l)
      continue;
    // The list is emptied first, otherwise the names from the previous scan would remain above the
    // new ones.
    Truncate_Stringlist_of_PS(l, 0);
    for (int i = 0; i < s.count; ++i)
      Fill_Stringlist_of_PS(l, BLACK_CI, s.entries[i].name);
  }
  for (int *line : {&s.loadLine, &s.renameLine, &s.deleteLine})
    if (*line >= s.count)
      *line = 0;
}

std::vector<int> pageControls(int page)
{
  const StoreSheet &s = g_store;
  switch (page) {
  case EINW_STORE_SAVE_PAGE: return {s.saveNameField, s.saveOk};
  case EINW_STORE_LOAD_PAGE: return {s.loadList, s.loadOk};
  case EINW_STORE_RENAME_PAGE: return {s.renameList, s.renameField};
  default: return {s.deleteList, s.deleteOk};
  }
}

// Draws the page's texts; the line wordLine is drawn as before, the word of the action in bold
// and after.
struct Emphasis {
  // The index counts from 0. The text at that index in the list passed to drawTexts is not drawn
  // and only holds the place, which is why the callers put an empty string there.
  int line;
  const char *before, *word, *after;
};
void drawTexts(std::initializer_list<const char *> lines, const Emphasis &e)
{
  const StoreSheet &s = g_store;
  int y = s.y + 118, i = 0;
  for (const char *l : lines) {
    if (i++ != e.line) {
      Draw_Funny_Text_to_PS(s.x + 20, y, l, 4096, 0);
    } else {
      int x = s.x + 20;
      Draw_Funny_Text_to_PS(x, y, e.before, 4096, 0);
      // Each piece is measured with the same font code it was drawn with, so that the next one
      // joins it without gap or overlap.
      x += Text_Width_Font(e.before, 4096);
      Draw_Funny_Text_to_PS(x, y, e.word, 0x11000, 0);
      x += Text_Width_Font(e.word, 0x11000);
      Draw_Funny_Text_to_PS(x, y, e.after, 4096, 0);
    }
    y += 14;
  }
}

int widthOf(const char *text) { return Text_Width_Font(text, 4096); }

void showPage(int page)
{
  StoreSheet &s = g_store;
  // The controls of all pages are switched off first, because pages share the same places: three
  // of the OK buttons lie at one position. Then the area is cleared, and only after that the new
  // page draws its texts and switches on its own controls.
  for (int p : {EINW_STORE_SAVE_PAGE, EINW_STORE_LOAD_PAGE, EINW_STORE_RENAME_PAGE,
                EINW_STORE_DELETE_PAGE})
    for (int h : pageControls(p))
      Change_Activity_PS(h, 0);
  Draw_Funny_Area_to_PS(0, s.x + 10, s.y + 97, s.x + 299, s.y + 246, 1);
  s.page = g_lastPage = page;
  // With an empty store the controls get -1 instead of 1. The loop in runStore still tests count
  // itself before it uses an entry.
  const int entries = s.count > 0 ? 1 : -1;
  switch (page) {
  case EINW_STORE_SAVE_PAGE:
    drawTexts({"Sie k\224nnen die aktuellen Defintionen", "von Einwirkungen und Lastf\204llen", ""},
              {2, "schreibtischbezogen ", "speichern", "."});
    Draw_Funny_Text_to_PS(s.x + 20, s.y + 178, "Bezeichnung", 4096, 0);
    Change_Activity_PS(s.saveNameField, 1);
    Change_Activity_PS(s.saveOk, 1);
    break;
  case EINW_STORE_LOAD_PAGE:
    drawTexts({"Sie k\224nnen bereits gespeicherte", "",
               "die aktuellen Definitionen \201berschrieben."},
              {1, "Defintionen ", "laden", ". Hierdurch werden"});
    Change_Activity_PS(s.loadList, entries);
    Change_Activity_PS(s.loadOk, entries);
    break;
  case EINW_STORE_RENAME_PAGE:
    drawTexts({"Sie k\224nnen bereits gespeicherte", ""}, {1, "Defintionen ", "umbenennen", "."});
    Draw_Funny_Text_to_PS(s.x + 20, s.y + 160, "Auswahl", 4096, 0);
    Draw_Funny_Text_to_PS(s.x + 20, s.y + 236, "aktuelle Bezeichnung", 4096, 0);
    Change_Activity_PS(s.renameList, entries);
    Change_Activity_PS(s.renameField, entries);
    break;
  default:
    drawTexts({"Sie k\224nnen gespeicherte Definitionen", ""},
              {1, "", "l\224schen", ", wenn Sie sie nicht mehr ben\224tigen."});
    Change_Activity_PS(s.deleteList, entries);
    Change_Activity_PS(s.deleteOk, entries);
    break;
  }
}

// The index only works while the four page codes follow one another in the order save, load,
// rename, delete, which is also the order in which the tabs are made.
int memberOf(int page) { return g_store.members[page - EINW_STORE_SAVE_PAGE]; }

// After a load: the tree of the open actions dialog anew, its start page.
void afterLoad()
{
  // The actions are sorted before the tree is built anew, so that the tree shows the new order.
  Sort_Einwirkungen_By_Nummer();
  Refresh_Einw_Tree();
  Show_Einw_Page(EINW_PAGE_START, nullptr);
}

bool askLoad()
{
  const EinwEditorState &s = Einw_Editor();
  // With neither actions nor load cases there is nothing to warn about, and the load goes ahead.
  // Imperfections alone do not raise the question.
  if (!s.einwirkungen.first && !s.lastfaelle.first)
    return true;
  Init_Message();
  Set_Message_Title("Warnung");
  Set_Message_Symbol(2, 1, 0, 0);
  for (const char *l : {"Es sind bereits Einwirkungen und/oder Lastf\204lle",
                        "definiert! Das gespeicherte Belastungsschema",
                        "wird die aktuellen Definitionen \201berschreiben!", " ",
                        "Wenn bereits Lastbilder definiert sind, werden",
                        "diese entweder gel\224scht oder falsch zugeordnet.", " ",
                        "Wollen Sie das wirklich?"})
    Fill_Message(l);
  return Answer_is_Yes(0) == 1;
}

// Runs the sheet's loop; true when it ends with a loaded definition.
bool runStore()
{
  StoreSheet &s = g_store;
  for (;;) {
    const int code = Edit_Prop_Sheet();
    switch (code) {
    case EINW_STORE_CLOSE:
    case 0: return false;
    case EINW_STORE_SAVE_PAGE:
    case EINW_STORE_LOAD_PAGE:
    case EINW_STORE_RENAME_PAGE:
    case EINW_STORE_DELETE_PAGE: showPage(code); break;
    case EINW_STORE_SAVE_OK:
      // A successful save ends the sheet, and false tells the caller that nothing was loaded.
      // After a failed one the sheet stays open, so the user can correct the name or try again.
      if (Save_Einwirkung_Definition(s.saveName))
        return false;
      break;
    case EINW_STORE_LOAD_OK:
      // The order matters: first an entry must exist, then the user must agree, and only then does
      // the load change the editor's data.
      if (s.count > 0 && askLoad() && Load_Einwirkung_Definition(&s.entries[s.loadLine]))
        return true;
      break;
    case EINW_STORE_RENAME_LIST:
      // Choosing a line copies its name into the edit field, so the user changes the existing name
      // instead of typing it from nothing.
      if (s.count > 0)
        std::snprintf(s.renameName, sizeof s.renameName, "%.28s", s.entries[s.renameLine].name);
      Change_Activity_PS(s.renameField, 1);
      break;
    case EINW_STORE_RENAME_NAME:
      if (s.count > 0 && Length_Without_Blanks(s.renameName) > 0 &&
          Rename_Einwirkung_Definition(&s.entries[s.renameLine], s.renameName)) {
        // The scan must be repeated because a name of another length shifts all entries behind it,
        // and their stored positions would point to the wrong bytes. The same holds after a
        // deletion.
        rescan();
        showPage(EINW_STORE_RENAME_PAGE);
      }
      break;
    case EINW_STORE_DELETE_OK:
      if (s.count > 0) {
        Init_Message();
        Fill_Message("Eintrag wirklich l\224schen?");
        if (Answer_is_Yes(0) && Delete_Einwirkung_Definition(&s.entries[s.deleteLine])) {
          rescan();
          showPage(EINW_STORE_DELETE_PAGE);
        }
      }
      break;
    default: break;
    }
  }
}

} // namespace

const char *Einw_Store_Path(char *buffer, int size)
{
  const std::string path = inDram(kStoreName);
  // The test leaves room for the closing zero: a path of 20 characters needs a size of at least
  // 21. A path that does not fit gives null and is not cut.
  if (!buffer || path.empty() || int(path.size()) >= size)
    return nullptr;
  std::snprintf(buffer, size_t(size), "%s", path.c_str());
  return buffer;
}

int Scan_Einwirkung_Definitions(EinwDefinition *entries, int max)
{
  const std::string path = inDram(kStoreName);
  FILE *f = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
  if (!f)
    return 0;
  max = std::min(max, int(EINW_STORE_ENTRIES));
  // The flag starts at 1 so that a '#' as the very first byte of the file counts as a header.
  int n = 0, c, lineStart = 1;
  while (n < max && (c = std::fgetc(f)) != EOF) {
    if (!(lineStart && c == '#')) {
      lineStart = c == '\n';
      continue;
    }
    EinwDefinition e{};
    // The position is the byte behind the '#', so the header itself starts at position - 1. Load,
    // rename and delete all build on this.
    e.position = std::ftell(f);
    if (std::fscanf(f, "%d", &e.number) != 1)
      break;
    int ch;
    while ((ch = std::fgetc(f)) == ' ' || ch == '\t') {
    }
    if (ch == EOF)
      break;
    std::ungetc(ch, f);
    e.version = 1;
    // The version is optional. If the name's opening byte 0xAE follows the number directly, the
    // version stays 1; otherwise a number must stand there. The character was put back before, so
    // the next read sees it again.
    if (ch != 0xAE && std::fscanf(f, "%d", &e.version) != 1)
      break;
    char text[KVT_TEXT_SIZE];
    if (Read_Bracketed_Text(f, text) <= 0)
      break; // an empty or missing name ends the list
    std::snprintf(e.name, sizeof e.name, "%.31s", text);
    // With a null array the entries are only counted, as Save_Einwirkung_Definition needs it.
    if (entries)
      entries[n] = e;
    ++n;
    // Only the header line is skipped here. The body is passed over by the main loop, as long as
    // none of its lines begins with '#'.
    while ((c = std::fgetc(f)) != EOF && c != '\n') {
    }
    lineStart = 1;
  }
  readClose(f);
  return n;
}

int Save_Einwirkung_Definition(const char *name)
{
  if (!name || Length_Without_Blanks(name) == 0) {
    message("Bitte w\204hlen Sie eine lesbare Bezeichnung.");
    return 0;
  }
  // The new number is the count of entries found: with three in the store it is 3. The functions
  // here find an entry by its position, not by this number.
  const int number = Scan_Einwirkung_Definitions(nullptr, EINW_STORE_ENTRIES);
  return rewriteStore([&](FILE *src, FILE *dst) {
           if (src && !copyRange(src, dst, 0, -1))
             return false;
           // The leading line end puts the '#' at the start of a line even if the old store does
           // not end with one; without it the scan could miss the entry. The version written here
           // later tells the reader which layout the body has.
           std::fprintf(dst, "\n#%d %d \256%-28.28s\257\n", number, int(EINW_BLOCK_VERSION), name);
           return Write_Actions_Block_Body(dst) == 1;
         })
             ? 1
             : 0;
}

int Load_Einwirkung_Definition(const EinwDefinition *entry)
{
  const std::string path = inDram(kStoreName);
  FILE *f = entry && !path.empty() ? std::fopen(path.c_str(), "rb") : nullptr;
  if (!f)
    return 0;
  if (std::fseek(f, entry->position, SEEK_SET) != 0) {
    readClose(f);
    return 0;
  }
  // The position lies inside the header line, so skipping to the end of that line puts the stream
  // at the start of the body.
  Skip_Line(f);
  Read_Actions_Block_Version(f, entry->version);
  readClose(f);
  // imperfections of types the editor does not offer go
  EinwEditorState &s = Einw_Editor();
  for (EinwTreeImperfektion *m = s.imperfektionen.first; m;) {
    // The successor is taken before the deletion, because m must not be used afterwards.
    EinwTreeImperfektion *next = m->next;
    // Bit 1 of the flags admits type 1 and bit 2 admits type 2; other types stay. With flags = 1,
    // for example, type 2 is removed and type 1 kept.
    if ((m->typ == 1 && !(s.imperfektionFlags & 1)) || (m->typ == 2 && !(s.imperfektionFlags & 2)))
      Delete_EinwTree_Imperfektion(m);
    m = next;
  }
  return 1;
}

int Rename_Einwirkung_Definition(const EinwDefinition *entry, const char *name)
{
  if (!entry || !name || Length_Without_Blanks(name) == 0)
    return 0;
  return rewriteStore([&](FILE *src, FILE *dst) {
           // Everything in front of the '#' is copied unchanged. For an entry at the very start
           // the position is 1, so the range from 0 to 0 is empty. The position must come from a
           // scan of the store as it is now.
           if (!src || !copyRange(src, dst, 0, entry->position - 1))
             return false;
           // No line end is written here, because the rest copied below begins with the one of the
           // old header.
           std::fprintf(dst, "#%d %d \256%.28s\257", entry->number, entry->version, name);
           // the rest of the store from the old header line's end
           if (std::fseek(src, entry->position, SEEK_SET) != 0)
             return false;
           int c;
           while ((c = std::fgetc(src)) != EOF && c != '\n') {
           }
           // Here the old header was the last line and had no line end, so nothing is left to
           // copy.
           if (c == EOF)
             return true;
           return copyRange(src, dst, std::ftell(src) - 1, -1);
         })
             ? 1
             : 0;
}

int Delete_Einwirkung_Definition(const EinwDefinition *entry)
{
  if (!entry)
    return 0;
  return rewriteStore([&](FILE *src, FILE *dst) {
           if (!src || !copyRange(src, dst, 0, entry->position - 1))
             return false;
           const long next = nextHeader(src, entry->position);
           // For the last entry there is no next header, and the copy simply ends. With headers at
           // bytes 0, 500 and 900, deleting the second keeps the bytes before 500 and those from
           // 900 on.
           return next < 0 || copyRange(src, dst, next, -1);
         })
             ? 1
             : 0;
}

void Manage_Einwirkung_Definitions(void)
{
  StoreSheet &s = g_store;
  s = StoreSheet();
  // This first scan supplies the name for the rename field before the controls exist. The lists
  // are filled by rescan further down, once their handles are known.
  s.count = Scan_Einwirkung_Definitions(s.entries, EINW_STORE_ENTRIES);
  if (s.count > 0)
    std::snprintf(s.renameName, sizeof s.renameName, "%.28s", s.entries[0].name);
  int x, y;
  std::optional<ScopedPropSheet> sheet;
  Define_Einw_Sheet(&g_cx, &g_cy, 310, 256, "Import / Export", &x, &y, sheet);
  s.x = x;
  s.y = y;
  s.open = true;
  int dx = 0, dy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  pxDrawTransparentDIB("copysave.bmp", x + dx + 10, y + dy + 38, x + dx + 299, y + dy + 69, 201, 0,
                       192, 192, 192);
  s.reg = Add_Register_to_PS(x + 8, y + 74, x + 301, y + 250, y + 95);
  static const char *const tabs[4] = {"sichern", "laden", "umbenennen", "l\224schen"};
  int tx = x + 10;
  for (int i = 0; i < 4; ++i) {
    // Each tab is as wide as its text plus 10 on either side, and the next begins 2 further on: a
    // text of width 40 gives a tab of 60 and a step of 62.
    const int w = widthOf(tabs[i]) + 20;
    s.members[i] = Add_Member_to_Register(s.reg, tx, tx + w, 1, EINW_STORE_SAVE_PAGE + i);
    Add_Connected_Text_to_Button_of_PS(s.members[i], tx + 10, y + 89, tabs[i], 4096, 0, BLACK_CI);
    tx += w + 2;
  }
  s.saveNameField = Add_Text_to_PS(x + 20, y + 186, EINW_STORE_NAME, 0, EINW_STORE_SAVE_NAME, s.saveName);
  s.saveOk = Add_Single_Button_to_PS(x + 250, y + 212, 0, EINW_STORE_SAVE_OK, nullptr,
                                     SYMBOLIC_OK_RASTER, 0);
  s.loadList = Add_Stringlist_to_PS(x + 20, y + 150, 0, EINW_STORE_LOAD_LIST, 28, 5, 40, &s.loadLine);
  s.loadOk = Add_Single_Button_to_PS(x + 250, y + 212, 0, EINW_STORE_LOAD_OK, nullptr,
                                     SYMBOLIC_OK_RASTER, 0);
  s.renameList = Add_Stringlist_to_PS(x + 20, y + 166, 0, EINW_STORE_RENAME_LIST, 28, 3, 40, &s.renameLine);
  s.renameField = Add_Text_to_PS(x + 20, y + 240 - 2, EINW_STORE_NAME, 0, EINW_STORE_RENAME_NAME, s.renameName);
  s.deleteList = Add_Stringlist_to_PS(x + 20, y + 150, 0, EINW_STORE_DELETE_LIST, 28, 5, 40, &s.deleteLine);
  s.deleteOk = Add_Single_Button_to_PS(x + 250, y + 212, 0, EINW_STORE_DELETE_OK, nullptr,
                                       SYMBOLIC_OK_RASTER, 0);
  // Closing the window and the break key both give the same code, so runStore has one way out for
  // them.
  Set_Windows_Break_Button(EINW_STORE_CLOSE);
  Set_KeyboardBreakEvent_to_PS(EINW_STORE_CLOSE);
  rescan();
  Set_Selected_Register_Member(s.reg, memberOf(g_lastPage));
  Activate_Prop_Sheet();
  showPage(g_lastPage);
  const bool loaded = runStore();
  Close_Einw_Sheet(&g_cx, &g_cy);
  // The record may be reset only after the sheet is closed, since the controls worked on its
  // buffers. This also clears open, so Einw_Store_Control answers 0 again.
  s = StoreSheet();
  if (loaded)
    afterLoad();
}

int Einw_Store_Control(int code)
{
  const StoreSheet &s = g_store;
  // Handles are valid only while the sheet is open; 0 stands for no control, also for unknown
  // codes.
  if (!s.open)
    return 0;
  switch (code) {
  case EINW_STORE_SAVE_NAME: return s.saveNameField;
  case EINW_STORE_SAVE_OK: return s.saveOk;
  case EINW_STORE_LOAD_LIST: return s.loadList;
  case EINW_STORE_LOAD_OK: return s.loadOk;
  case EINW_STORE_RENAME_NAME: return s.renameField;
  case EINW_STORE_RENAME_LIST: return s.renameList;
  case EINW_STORE_DELETE_LIST: return s.deleteList;
  case EINW_STORE_DELETE_OK: return s.deleteOk;
  default:
    // The range must be checked before memberOf, which uses the code as an array index.
    if (code >= EINW_STORE_SAVE_PAGE && code <= EINW_STORE_DELETE_PAGE)
      return memberOf(code);
    return 0;
  }
}
