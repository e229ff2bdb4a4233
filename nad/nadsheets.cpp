// Annex sheets and flag pictures; see nadsheets.h.
#include "nad/nadsheets.h"

#include "nad/naddisplay.h"
#include "nad/nadfile.h"
#include "nad/nadhooks.h"
#include "nad/nadpages.h"
#include "nad/nadset.h"
#include "nad/naselectdialog.h"

#include "kvtlib/kvtwin.h"
#include "mutools/sheetcentre.h"
#include "mutools/viewarea.h"
#include "platform/orvowin/environment.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char *const kButtons = "NAD/Buttons.bmp";
const int kPaper[3] = {255, 251, 240};

int paper()
{
  return Nearest_RGB_Color(kPaper[0], kPaper[1], kPaper[2]);
}

std::string flagStrip()
{
  const char *data = KVTGetEnv("DATA");
  return data && *data ? std::string(data) + "/NAD/EuroFlags.bmp" : std::string();
}

// Fits the rectangle of the given size around the centre onto the screen and remembers the
// centre it ends at.
void placeAroundCentre(SHEET_CENTRE *centre, int width, int height, int *x1, int *y1, int *x2,
                       int *y2)
{
  Start_Sheet_Centre(centre);
  *x1 = centre->x - width / 2;
  *y1 = centre->y - height / 2;
  *x2 = *x1 + width - 1;
  *y2 = *y1 + height - 1;
  Check_Prop_Sheet_Frames(x1, y1, x2, y2);
  centre->x = *x1 + width / 2;
  centre->y = *y1 + height / 2;
}

// The two areas of a scrolling sheet: an upper view area beside its scroll bar from `top` pixels
// below the sheet's top edge, and a lower button strip of 40 pixels; each with its escape code.
// False, with the areas already made undone and the sheet's centre ended, when one cannot be made.
bool defineUpperAndLowerAreas(SHEET_CENTRE *centre, int x1, int y1, int x2, int y2, int top,
                              int codeUpper, int codeLower, int *upper, int *lower)
{
  const int ax1 = x1 + 4, ay1 = y1 + top, ax2 = x2 - 4, ay2 = y2 - 44;
  Add_Escape_Area_to_PS(ax1, ay1, ax2 - 17, ay2, 1, codeUpper);
  Add_Escape_Area_to_PS(ax1, ay2 + 4, ax2, y2 - 4, 1, codeLower);
  *upper = Define_View_Area(ax1, ay1, ax2 - 17, ay2, 0, 1);
  *lower = Define_View_Area(ax1, ay2 + 4, ax2, y2 - 4, 0, 0);
  if (*upper >= 0 && *lower >= 0)
    return true;
  if (*upper >= 0)
    Undefine_View_Area(*upper);
  if (*lower >= 0)
    Undefine_View_Area(*lower);
  End_Sheet_Centre(centre);
  return false;
}

// Flag drawing of a list row (the view area's drawing callback).
void drawRowFlag(int x1, int y1, int x2, int y2, void *data)
{
  drawFlagByNumber(x1, y1, x2, y2, 201, static_cast<int>(reinterpret_cast<intptr_t>(data)));
}

// The flag of the framed entry of the annex list (the current annex); that of "Deutschland" when
// none is framed, as the sheet then puts "Deutschland" in force.
int framedNadFlag()
{
  for (int i = 0; i < nadCount; ++i)
    if (currentNad && nadNames[i] && std::strcmp(nadNames[i], currentNad) == 0)
      return nadFlagNumbers[i];
  return NAD_FLAG_GERMANY;
}

// The picture beside "Auswahl:": the flag of the framed annex (26 x 19) in the middle of the
// 32 x 32 field, redrawn whenever the frame moves.
void drawSelectPicture(int x1, int y1, int x2, int y2, void *)
{
  const int left = (x1 + x2 + 1 - NAD_FLAG_WIDTH) / 2, top = (y1 + y2 + 1 - NAD_FLAG_HEIGHT) / 2;
  drawFlagByNumber(left, top, left + NAD_FLAG_WIDTH - 1, top + NAD_FLAG_HEIGHT - 1, 201, framedNadFlag());
}

} // namespace

void drawNadFlag(int x, int y)
{
  const std::string strip = flagStrip();
  if (strip.empty())
    return;
  const int flag = currentNadFlag();
  pxDrawPartialTransparentDIB(strip.c_str(), 0, 19 * flag, 25, 19 * flag + 18, x, y, x + 24,
                              y + 18, 201, -1, kPaper[0], kPaper[1], kPaper[2]);
}

void drawFlagByNumber(int x1, int y1, int x2, int y2, int mode, int flag)
{
  const std::string strip = flagStrip();
  if (strip.empty())
    return;
  const int row = flag > 19 ? 323 : 19 * (flag < 0 ? 0 : flag);
  pxDrawPartialTransparentDIB(strip.c_str(), 0, row, NAD_FLAG_WIDTH - 1,
                              row + NAD_FLAG_HEIGHT - 1, x1, y1, x2, y2, mode, -1, kPaper[0],
                              kPaper[1], kPaper[2]);
}

void shortenToWidth(const char *name, int width, int font, char *out, int size)
{
  if (!out || size <= 0)
    return;
  out[0] = '\0';
  if (!name)
    return;
  std::string text(name);
  if (Text_Width_Font(text.c_str(), font) > width) {
    while (!text.empty() && Text_Width_Font((text + "...").c_str(), font) > width)
      text.pop_back();
    text += "...";
  }
  std::strncpy(out, text.c_str(), size_t(size - 1));
  out[size - 1] = '\0';
}

// ---- selection sheet ------------------------------------------------------------------------------

namespace {

SHEET_CENTRE selectionCentre;

enum { CODE_LIST = 1, CODE_OK = 2, CODE_CANCEL = 3, CODE_HEADER = 4 };
enum { ROW_STEP = 25, NAME_WIDTH = 180, NAME_FONT = 4096 };

// Row hot spots store entry + 1 here; 0 when no row was clicked since the last painting.
intptr_t clickedRow = 0;

// Builds the rows of the annex list; a click stored since the last painting makes its entry
// current first.
void paintAnnexList(int area)
{
  if (clickedRow > 0 && clickedRow <= nadCount)
    setCurrentNad(nadNames[clickedRow - 1]);
  clickedRow = 0;
  Clear_View_Area(area);
  const int black = Nearest_RGB_Color(0, 0, 0);
  const int white = Nearest_RGB_Color(255, 255, 255);
  const int blue = Nearest_RGB_Color(0, 100, 150);
  int currentY = -1;
  for (int i = 0; i < nadCount; ++i) {
    const int y = 5 + ROW_STEP * i;
    const bool current = currentNad && nadNames[i] && std::strcmp(nadNames[i], currentNad) == 0;
    if (current) {
      currentY = y;
      Add_Rect_to_View_Area(area, 2, y - 2, 240, y + 21, white);
      Add_Line_to_View_Area(area, 2, y - 2, 240, y - 2, black);
      Add_Line_to_View_Area(area, 2, y + 21, 240, y + 21, black);
      Add_Line_to_View_Area(area, 2, y - 2, 2, y + 21, black);
      Add_Line_to_View_Area(area, 240, y - 2, 240, y + 21, black);
    }
    Add_Drawing_to_View_Area(area, 5, y, 5 + NAD_FLAG_WIDTH - 2, y + NAD_FLAG_HEIGHT - 1,
                             reinterpret_cast<void *>(intptr_t(nadFlagNumbers[i])), drawRowFlag);
    char shown[NAD_NAME_SIZE + 8];
    shortenToWidth(nadNames[i], NAME_WIDTH, NAME_FONT, shown, sizeof shown);
    Add_Label_to_View_Area(area, 37, y + 14, shown, NAME_FONT, i < 2 ? blue : black, 0);
    Add_Hotspot_to_View_Area(area, 2, y - 2, 220, y + 21, i + 1, &clickedRow);
  }
  Update_View_Area(area);
  if (currentY >= 0)
    Scroll_View_Area_To_Rect(area, 0, currentY - 2, 240, currentY + ROW_STEP);
}

} // namespace

int nadSelectionSheet(void)
{
  enum { W = 290, H = 289 };
  int x1, y1, x2, y2;
  placeAroundCentre(&selectionCentre, W, H, &x1, &y1, &x2, &y2);
  const std::string atEntry = currentNadName();
  ScopedPropSheet sheet(x1, y1, x2, y2, 1, 0, "Nationale Anwendungsdokumente", 20, 1);
  if (!sheet.sheetNumber())
    return 0;
  Set_Windows_Break_Button(CODE_CANCEL);
  Set_KeyboardBreakEvent_to_PS(CODE_CANCEL);
  Set_Windows_OK_Button(CODE_OK);
  Add_Single_Button_to_PS(x1 + 8, y2 - 30, 1, CODE_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 1);
  Add_Help_to_PS(x1 + W / 2 - 8, y2 - 30, 1, 0, 1, "NAD_SELECTION_SHEET");
  const int ok = Add_Single_Button_to_PS(x2 - 30, y2 - 30, 1, CODE_OK, nullptr,
                                         SYMBOLIC_OK_RASTER, 1);
  Add_Single_Button_to_PS(x1 + 237, y1 + 113, 0, CODE_HEADER, nullptr, SYMBOLIC_MORE_RASTER, 0);

  // Header strip: "Auswahl:", its picture and the button that starts the annex editor.
  const int hx1 = x1 + 5, hy1 = y1 + 36, hx2 = x2 - 5, hy2 = y1 + 36 + NAD_BUTTON_TALL + 8;
  Add_Escape_Area_to_PS(hx1, hy1, hx2, hy2, 1, CODE_HEADER);
  const int header = Define_View_Area(hx1, hy1, hx2, hy2, 0, 0);
  // List of the annexes with a vertical slider.
  const int lx1 = x1 + 5, ly1 = hy2 + 4, lx2 = x2 - 5 - 17, ly2 = y2 - 40;
  Add_Escape_Area_to_PS(lx1, ly1, lx2, ly2, 1, CODE_LIST);
  const int list = Define_View_Area(lx1, ly1, lx2, ly2, 0, 1);
  if (header < 0 || list < 0) {
    if (header >= 0)
      Undefine_View_Area(header);
    if (list >= 0)
      Undefine_View_Area(list);
    End_Sheet_Centre(&selectionCentre);
    return 0;
  }
  static int editAction = 0;
  static int buttonActive = 1;
  editAction = 0;
  Set_View_Area_Back_Color(header, paper());
  Set_View_Area_Back_Color(list, paper());
  Add_Label_to_View_Area(header, 8, 30, "Auswahl:", 4098, Nearest_RGB_Color(0, 0, 0), 0);
  Add_Drawing_to_View_Area(header, 70, 10, 101, 41, nullptr, drawSelectPicture);
  Add_Picture_Button_to_View_Area(header, 160, 4, NAD_BUTTON_WIDTH, NAD_BUTTON_TALL, kButtons,
                                  NAD_ROW_EDIT, paper(), 0, "Anwendungsdokumente bearbeiten", 1,
                                  &editAction, &buttonActive);
  Update_View_Area(header);
  clickedRow = 0;
  paintAnnexList(list);
  Move_Mouse_Cursor_to_Button_of_PS(ok);
  Activate_Prop_Sheet();

  int result = 0;
  for (;;) {
    const int code = Edit_Prop_Sheet();
    if (code == CODE_LIST) {
      if (Edit_View_Area(list)) {
        paintAnnexList(list);
        Update_View_Area(header);  // the picture shows the newly framed annex
      }
    } else if (code == CODE_HEADER) {
      Edit_View_Area(header);
      if (editAction == 1) {
        startAnnexEditor();
        nadList();
        paintAnnexList(list);
        Update_View_Area(header);
        editAction = 0;
      }
    } else if (code == CODE_OK) {
      result = 1;
      break;
    } else if (code == CODE_CANCEL || code == 0) {
      setCurrentNad(atEntry.c_str());
      break;
    }
  }
  Undefine_View_Area(list);
  Undefine_View_Area(header);
  End_Sheet_Centre(&selectionCentre);
  selectCurrentNad();
  return result;
}

// ---- warning sheet --------------------------------------------------------------------------------

namespace {

SHEET_CENTRE warningCentre;
int warningCalls = 0;

// A name on a yellow field, centred in the sheet's width.
enum { LINE_FONT = 0x1006 };

void yellowName(int area, int width, int y, const char *name)
{
  Add_Rect_to_View_Area(area, 20, y - 11, width - 20, y + 3, Nearest_RGB_Color(232, 232, 0));
  char shown[NAD_NAME_SIZE + 8];
  shortenToWidth(name, width - 50, LINE_FONT, shown, sizeof shown);
  Add_Label_to_View_Area(area, 25, y, shown, LINE_FONT, Nearest_RGB_Color(0, 0, 0), 0);
}

} // namespace

int nadWarningSheet(const char *requested, const char *inForce)
{
  ++warningCalls;
  enum { W = 260, H = 224 };
  int x1, y1, x2, y2;
  placeAroundCentre(&warningCentre, W, H, &x1, &y1, &x2, &y2);
  ScopedPropSheet sheet(x1, y1, x2, y2, 1, 0, "Warnung", 10, 1);
  if (!sheet.sheetNumber())
    return 0;
  Set_Windows_OK_Button(2);
  Set_Windows_Break_Button(2);
  const int ax1 = x1 + 4, ay1 = y1 + 35, ax2 = x2 - 4, ay2 = y2 - 4;
  Add_Escape_Area_to_PS(ax1, ay1, ax2, ay2, 1, 1);
  const int area = Define_View_Area(ax1, ay1, ax2, ay2, 0, 0);
  if (area < 0) {
    End_Sheet_Centre(&warningCentre);
    return 0;
  }
  Set_View_Area_Back_Color(area, paper());
  const int black = Nearest_RGB_Color(0, 0, 0);
  const int w = ax2 - ax1;
  auto line = [&](int y, const char *text) {
    Add_Label_to_View_Area(area, 12, y, text, LINE_FONT, black, 0);
  };
  line(14, "Das mit dem Programm verkn\201pfte NAD");
  yellowName(area, w, 29, requested ? requested : "");
  line(44, "kann nicht gefunden werden.");
  line(57, "Um die Stabilit\204t des Programms zu");
  line(70, "gew\204hrleisten, wird auf das NAD");
  yellowName(area, w, 85, inForce ? inForce : "");
  line(100, "umgeschaltet. Wenn Sie dies");
  line(113, "nicht w\201nschen, w\204hlen Sie");
  line(126, "bitte ein anderes NAD aus.");
  static int choose = 0;
  static int active = 1;
  choose = 0;
  Add_Picture_Button_to_View_Area(area, (w - NAD_BUTTON_WIDTH) / 2, 132, NAD_BUTTON_WIDTH,
                                  NAD_BUTTON_TALL, kButtons, NAD_ROW_CHOOSE, paper(), 0,
                                  "Anwendungsdokument ausw\204hlen", 1, &choose, &active);
  Update_View_Area(area);
  Activate_Prop_Sheet();
  for (;;) {
    const int code = Edit_Prop_Sheet();
    if (code == 1) {
      if (Edit_View_Area(area) && choose == 1)
        break;
    } else {
      break; // OK, Enter, the close box, or a wait nobody can answer
    }
  }
  Undefine_View_Area(area);
  End_Sheet_Centre(&warningCentre);
  if (choose == 1) {
    nadSelectionSheet();
    return 1;
  }
  return 0;
}

int nadWarningSheetCalls(void)
{
  return warningCalls;
}

int openNadSelection(void)
{
  return nadSelectionSheet();
}

// ---- display options ------------------------------------------------------------------------------

namespace {

SHEET_CENTRE optionsCentre;

} // namespace

namespace {

// The strip of "abbrechen" (action 1) and "ok" (action 2) below a sheet's page.
void addCancelOkStrip(int lower, int width, int *action, int *active)
{
  Set_View_Area_Back_Color(lower, paper());
  Add_Picture_Button_to_View_Area(lower, 8, 6, NAD_BUTTON_WIDTH, NAD_BUTTON_LOW, kButtons,
                                  NAD_ROW_CANCEL, paper(), 0, "abbrechen", 1, action, active);
  Add_Picture_Button_to_View_Area(lower, width - NAD_BUTTON_WIDTH - 8, 6, NAD_BUTTON_WIDTH,
                                  NAD_BUTTON_LOW, kButtons, NAD_ROW_OK, paper(), 0, "ok", 2,
                                  action, active);
  Update_View_Area(lower);
}

// The wait of a sheet with a page above the strip: 1 after "ok", 0 after "abbrechen", the close
// box or Esc. redraw: the page is drawn anew after an edit that changed it.
int runPageSheet(int page, int pageCode, int lower, int lowerCode, const int &action, bool redraw)
{
  for (;;) {
    const int code = Edit_Prop_Sheet();
    if (code == pageCode) {
      if (Edit_View_Area(page) && redraw)
        Update_View_Area(page);
    } else if (code == lowerCode) {
      Edit_View_Area(lower);
      if (action == 2)
        return 1;
      if (action == 1)
        return 0;
    } else {
      return 0;  // the close box and Esc end the sheet like cancel
    }
  }
}

} // namespace

int nadDisplayOptionsSheet(void)
{
  scanAppNadDefinitions();
  selectNadApplication();
  const int count = nadAppDefinitionCount();
  int height = 18 * count + 130;
  if (height >= NPIXEL_Y - 59)
    height = NPIXEL_Y;
  int x1, y1, x2, y2;
  placeAroundCentre(&optionsCentre, 320, height, &x1, &y1, &x2, &y2);
  ScopedPropSheet sheet(x1, y1, x2, y2, 1, 0, "Darstellungsoptionen", 10, 1);
  if (!sheet.sheetNumber())
    return 0;
  enum { CODE_UPPER = 1, CODE_LOWER = 2, CODE_CLOSE = 3 };
  Set_Windows_Break_Button(CODE_CLOSE);
  Set_KeyboardBreakEvent_to_PS(CODE_CLOSE);
  int upper = -1, lower = -1;
  if (!defineUpperAndLowerAreas(&optionsCentre, x1, y1, x2, y2, 35, CODE_UPPER, CODE_LOWER, &upper,
                                &lower))
    return 0;
  static int filter = 0;
  static int chosen = 0;
  filter = count > 0 ? nadDisplayFiltered() : 0;
  chosen = 0;
  const int application = selectNadApplication();
  for (int i = 0; i < count; ++i)
    if (nadAppDefinition(i)->applicationNumber == application)
      chosen = i;
  const int black = Nearest_RGB_Color(0, 0, 0);
  const int grey = Nearest_RGB_Color(150, 150, 150);
  Set_View_Area_Back_Color(upper, paper());
  static int always = 1;
  Add_Radio_to_View_Area(upper, 30, 20, "alle Regeln darstellen", 4096, black, 0, &filter, &always);
  Add_Radio_to_View_Area(upper, 30, 38, "Darstellung optimieren f\201r", 4096, black, 1, &filter,
                         &always);
  for (int i = 0; i < count; ++i) {
    const NadAppDefinition *d = nadAppDefinition(i);
    const int y = 58 + 18 * i;
    Add_Radio_to_View_Area(upper, 50, y, d->name ? d->name : "", 4096, black, i, &chosen, &filter);
    char service[120];
    std::snprintf(service, sizeof service, "(%s)", d->service ? d->service : "");
    Add_Label_to_View_Area(upper, 120, y, service, 4096, grey, 0);
  }
  Update_View_Area(upper);
  static int action = 0;
  static int active = 1;
  action = 0;
  addCancelOkStrip(lower, x2 - x1 - 8, &action, &active);
  Activate_Prop_Sheet();
  const int result = runPageSheet(upper, CODE_UPPER, lower, CODE_LOWER, action, true);
  Undefine_View_Area(upper);
  Undefine_View_Area(lower);
  End_Sheet_Centre(&optionsCentre);
  if (result) {
    setNadDisplayApplication(filter && count > 0 ? nadAppDefinition(chosen)->applicationNumber : 0);
  }
  return result;
}

// ---- annex documents sheet ------------------------------------------------------------------------

namespace {

SHEET_CENTRE documentsCentre;

// The file number of the named annex in the list (0 for a shipped one, -1 when not listed).
int annexFileNumber(const char *name)
{
  for (int i = 0; i < nadCount; ++i)
    if (name && nadNames[i] && std::strcmp(nadNames[i], name) == 0)
      return nadFileNumbers[i];
  return -1;
}

int nextUserAnnexNumber()
{
  int highest = 0;
  for (int i = 0; i < nadCount; ++i)
    if (nadFileNumbers[i] > highest)
      highest = nadFileNumbers[i];
  return highest + 1;
}

// The pages of an annex the sheet edits: the radio button's text and the page's builder over
// the working copy of the annex.
struct AnnexDocumentPage {
  const char *label;
  void (*build)(int area, NadParameterSet *set, int editable);
};

const AnnexDocumentPage kAnnexPages[] = {
    {"EC0", [](int area, NadParameterSet *set, int on) { fillEc0FactorArea(area, &set->ec0, on); }},
    {"EC2", [](int area, NadParameterSet *set, int on) { buildEc2NadPage(area, &set->ec2, on); }},
    {"EC3", [](int area, NadParameterSet *set, int on) { buildEc3NadPages(area, &set->ec3, on); }},
    {"EC5", [](int area, NadParameterSet *set, int on) { buildEc5NadPage(area, &set->ec5, on); }},
    {"EC6", [](int area, NadParameterSet *set, int on) { buildEc6NadPage(area, &set->ec6, on); }},
    {"EC9", [](int area, NadParameterSet *set, int on) { buildEc9NadPage(area, &set->ec9, on); }},
};
const int kAnnexPageCount = int(sizeof kAnnexPages / sizeof kAnnexPages[0]);
int annexPageButtons[kAnnexPageCount];

} // namespace

int annexDocumentPageButton(int page)
{
  return page >= 0 && page < kAnnexPageCount ? annexPageButtons[page] : -1;
}

int annexDocumentsSheet(void)
{
  nadList();
  getEc0Nad();  // the current annex loaded
  const std::string name = currentNadName();
  const int number = annexFileNumber(name.c_str());
  static NadParameterSet work{};
  work = activeNadSet;

  enum { W = 460, H = 580, TOP = 96, CODE_PAGE = 1, CODE_BUTTONS = 2, CODE_CLOSE = 3,
         CODE_CHOICE = 4 };
  int x1, y1, x2, y2;
  placeAroundCentre(&documentsCentre, W, H, &x1, &y1, &x2, &y2);
  ScopedPropSheet sheet(x1, y1, x2, y2, 1, 0, "Anwendungsdokumente bearbeiten", 10, 1);
  if (!sheet.sheetNumber())
    return 0;
  Set_Windows_Break_Button(CODE_CLOSE);
  Set_KeyboardBreakEvent_to_PS(CODE_CLOSE);
  int page = -1, lower = -1;
  if (!defineUpperAndLowerAreas(&documentsCentre, x1, y1, x2, y2, TOP, CODE_PAGE, CODE_BUTTONS,
                                &page, &lower))
    return 0;
  Set_View_Area_Back_Color(page, paper());
  // One radio button per page of the annex; the page shown is built over the working copy, so
  // that values typed on one page are kept when another is shown.
  static int shown = 0;
  shown = 0;
  const int choiceWidth = (x2 - x1 - 20) / kAnnexPageCount;
  for (int k = 0; k < kAnnexPageCount; ++k) {
    annexPageButtons[k] = Add_Alternativ_Button_to_PS(x1 + 10 + k * choiceWidth, y1 + TOP - 22, 1,
                                                      CODE_CHOICE, 1, k, 0, 0, &shown);
    Add_Aligned_Connected_Text_to_Button_of_PS(annexPageButtons[k], kAnnexPages[k].label, 4096,
                                               BLACK_CI);
  }
  kAnnexPages[shown].build(page, &work, 1);
  static int action = 0;
  static int active = 1;
  action = 0;
  addCancelOkStrip(lower, x2 - x1 - 8, &action, &active);
  Activate_Prop_Sheet();
  // The annex edited, and where OK puts it.
  char line[120];
  std::snprintf(line, sizeof line, "Anhang: %s", name.c_str());
  Draw_Funny_Text_to_PS(x1 + 10, y1 + 48, line, 4096, 0);
  Draw_Funny_Text_to_PS(x1 + 10, y1 + 64,
                        number > 0 ? "OK speichert die Werte in diesem Anhang."
                                   : "Mitgeliefert: OK legt eine bearbeitete Kopie an.",
                        4096, 0);
  int result = 0;
  for (;;) {
    const int code = Edit_Prop_Sheet();
    if (code == CODE_CHOICE) {
      kAnnexPages[shown].build(page, &work, 1);
    } else if (code == CODE_PAGE) {
      Edit_View_Area(page);
    } else if (code == CODE_BUTTONS) {
      Edit_View_Area(lower);
      if (action == 2 || action == 1) {
        result = action == 2 ? 1 : 0;
        break;
      }
    } else {
      break;  // the close box and Esc end the sheet like cancel
    }
  }
  Undefine_View_Area(page);
  Undefine_View_Area(lower);
  End_Sheet_Centre(&documentsCentre);
  if (!result)
    return 0;

  int target = number;
  if (target <= 0) {
    target = nextUserAnnexNumber();
    std::string copyName = name + " (bearbeitet)";
    setNadSetName(&work, copyName.c_str());
    work.userAnnex = 1;
  }
  if (!saveNadFile(target, &work)) {
    Init_Message();
    Set_Message_Title("Anwendungsdokumente");
    Fill_Message("Der Anhang konnte nicht gespeichert werden:");
    Fill_Message(nadUserFilePath(target).c_str());
    Draw_Message();
    return 0;
  }
  nadList();
  if (number > 0)
    selectCurrentNad();  // the edited values in force
  return 1;
}
