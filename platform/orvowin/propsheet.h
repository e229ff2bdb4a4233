// Property sheets of liborvowin: modal dialog windows built element by element at screen pixel
// positions, their controls (buttons, fields, lists, registers, escape areas), scrollable areas
// painted by the caller with the px calls, pop-up menus and the in-place editors.
//
// A sheet is a frameless top-level screen window (PxScreenWindow) that shows its rectangle of the
// one screen image. With the frame flag it carries a title band of 33 pixels at its top, with the
// title and a close box; dragging the band moves the sheet. Buttons, register tabs, sliders,
// fields, string lists and editors are Qt child widgets at the callers' positions; frames, texts
// and areas are drawn into the screen image.
//
// Coordinates: every position given to a sheet call (controls, areas, Draw_Funny_*) is a screen
// position at the time the sheet was defined; when the user moves the sheet the layer adds the
// displacement itself. The px calls draw at true screen positions (a caller adds the displacement
// that Inquire_Prop_Sheet_Displacement gives). The area paint callback gets true screen positions.
//
// Sheets form a stack: the last one defined is the current one, receives the calls and the input;
// the sheets below wait. Handles of controls are small positive integers, unique while the process
// runs; 0 is the failure value; unknown, freed and negative handles are ignored.
//
// Input comes from the event queue of the pixel layer (pxinput.h), so tests script sheets with
// KVTPostMouse / KVTPostKey / KVTSetIdleScript. Texts are the program's 8-bit texts.
#pragma once

#include "platform/orvowin/stringlist.h"

class QWidget;

// ---- sheets ----------------------------------------------------------------------------------

// Defines a new sheet over (x1, y1)-(x2, y2) (inclusive screen corners) and makes it current.
//   frame      1: a title band of 33 pixels with the title and a close box, and a raised border;
//              0: no title band (the popups draw their own title)
//   flag       accepted as the callers pass it (0)
//   title      8-bit title text, may be null
//   reserve    size hint for the element table (the tables grow)
//   mode       1 a normal sheet; -2 a sheet without window (it takes no input and is not shown)
// The sheet is shown with Activate_Prop_Sheet. Returns the sheet's number (1 for the first on the
// stack, counting up), or 0 when the rectangle is empty. From the first sheet with a window until
// the last one is removed, the windows that were shown when it was defined (the main window, a
// dialog it was opened from) take no clicks, keys, shortcuts or close requests of the user while
// a sheet window shows (a close request brings the waiting sheet to the front). Callers that can
// leave between definition and removal take a ScopedPropSheet.
int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int frame, int flag, const char *title,
                      int reserve, int mode);
// Shows the current sheet (opens its window) and paints its controls. 1, or 0 without a sheet.
int Activate_Prop_Sheet(void);
// Removes the current sheet with its controls and areas; the screen under it is restored and the
// sheet below becomes current again. 1, or 0 without a sheet.
int Undefine_Prop_Sheet(void);
// Number of sheets on the stack.
int Count_Prop_Sheets(void);

// A sheet for the length of a scope: defined as Define_Prop_Sheet does, removed again (with any
// sheet still above it) when the scope ends, by return or exception, so that the windows below
// never stay without input. undefine() removes it earlier; a sheet the caller removed itself is
// not removed twice.
class ScopedPropSheet
{
public:
    ScopedPropSheet(int x1, int y1, int x2, int y2, int frame, int flag, const char *title,
                    int reserve, int mode);
    ~ScopedPropSheet();
    ScopedPropSheet(const ScopedPropSheet &) = delete;
    ScopedPropSheet &operator=(const ScopedPropSheet &) = delete;
    // The sheet's number as Define_Prop_Sheet gives it; 0 when none was defined or it was removed.
    int sheetNumber() const { return number; }
    void undefine();

private:
    int number;
};

// Waits for one element event of the current sheet and returns the code the caller gave that
// element: a button's, register member's, escape area's or field's code, or one of the codes set
// below (close box, Esc, Enter, click outside, move). A right click reports escape areas only.
// Wheel steps over a scrollable area scroll it (also those a caller's own wait took from the
// queue: M_SCROLL is read and reset). Without a sheet: 0. A wait that no user can
// answer (offscreen, nothing queued, no idle script) ends at once with the break code (the close
// box's code, else the Esc code, else 0) and one line on standard error.
int Edit_Prop_Sheet(void);
// The click at (x, y) that ended an editor of the caller's own (a view area's text editor) is
// handled by the next Edit_Prop_Sheet of the current sheet before any new input, as if it came
// now: a click on a button ends the editing and presses the button at once.
void Keep_Sheet_Click(int x, int y);

// Codes of the current sheet (each sheet starts without them):
void Set_Windows_Break_Button(int code);     // the close box of the title band
void Set_Windows_OK_Button(int code);        // the Enter key
void Set_KeyboardBreakEvent_to_PS(int code); // the Esc key
void Set_ShortKeyOK_Returnvalue(int code);   // the Enter key (the same as Set_Windows_OK_Button)
void Set_MoveButton_ReturnCode(int code);    // returned after the user moved the sheet
void Set_ClickOutsideEvent_to_PS(int code);  // a click outside the sheet
// Any other key (not Esc, Enter, Tab or space) returns the code; the key is then in LAST_SHEET_KEY
// (codes of pxinput.h: Delete 339, cursor up 328, down 336).
void Set_KeyboardEvent_to_PS(int code);
extern int LAST_SHEET_KEY;

// The function called about every 50 ms and on mouse moves while Edit_Prop_Sheet (or an editor
// of this layer) waits; 0 removes it. One function for all sheets.
void Set_CallSometimesFunc_to_PS(void (*callback)(void));
// The call-always function: called like the periodic one, but only while switched on.
void Define_Call_Allways_Function(void (*callback)(void));
void Activate_Call_Allways_Function(int on);

// ---- frames and position ---------------------------------------------------------------------

// Moves the rectangle onto the screen (the screen base) keeping its size; a rectangle larger than
// the screen keeps its top-left corner at the screen's. Returns 1 when it was moved, else 0.
int Check_Prop_Sheet_Frames(int *x1, int *y1, int *x2, int *y2);
// Binds the caller's ints to the current sheet's displacement (the user's move since the sheet was
// defined): they get the displacement now and follow every move until the sheet is undefined.
// Either pointer may be null.
void Prop_Sheet_Displacement(int *dx, int *dy);
// Reads the current sheet's displacement (0, 0 without a sheet).
void Inquire_Prop_Sheet_Displacement(int *dx, int *dy);
// The next sheet defined gets no frame at all (no title band, no border).
void Set_NoFrameFlag_to_Next_PropSheet(void);
// The part of the screen that Check_Prop_Sheet_Frames fits rectangles into (default the screen).
void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2);
// Minimum and maximum size of the next sheet: its rectangle is widened or narrowed to them,
// keeping its top-left corner (the window's size is fixed in any case).
void KVTSetMinMaxSize(int minWidth, int minHeight, int maxWidth, int maxHeight);

// ---- controls --------------------------------------------------------------------------------
// Activity of a control: 1 active; -1 and -2 greyed (shown, takes no input); 0 hidden; -3 hidden
// as well (the check dialogs keep two lists in one place and show one). Only activity 1 takes
// input. Positions are the top-left corner unless said otherwise.

// Built-in pictures of buttons: a picture is a raster of a size and a built-in symbol. A raster
// with symbol PS_SYMBOL_NONE is an empty face of that size (Snap_Colored_Layout_of_Single_Button
// gives it the screen pixels under it).
enum { PS_SYMBOL_NONE = 0, PS_SYMBOL_OK = 1, PS_SYMBOL_BREAK = 2, PS_SYMBOL_MORE = 3 };
struct PS_RASTER {
    int width;
    int height;
    int symbol;
};
extern const PS_RASTER PS_OK_RASTER;
extern const PS_RASTER PS_BREAK_RASTER;
extern const PS_RASTER PS_MORE_RASTER;
#define SYMBOLIC_OK_RASTER (&PS_OK_RASTER)
#define SYMBOLIC_BREAK_RASTER (&PS_BREAK_RASTER)
#define SYMBOLIC_MORE_RASTER (&PS_MORE_RASTER)

// A push button with a text (8-bit) or a picture (when both are given, the picture). flag is
// accepted as passed (0). A click returns its code from Edit_Prop_Sheet.
int Add_Single_Button_to_PS(int x, int y, int activity, int code, const char *text,
                            const PS_RASTER *picture, int flag);
// A button looking like a link: underlined text in the link colour, no frame.
int Add_HTMLStyle_Button_to_PS(int x, int y, int activity, int code, const char *text, int flags);
// The help button ("?"): a click opens Helpview at the topic; the wait goes on.
int Add_Help_to_PS(int x, int y, int activity, int code, int flag, const char *topic);
// A text field of width characters bound to the caller's buffer; the field takes at most
// max(width, length of the buffer's text) characters. After an edit the code is returned.
int Add_Text_to_PS(int x, int y, int width, int activity, int code, char *buffer);
// A number field of width characters showing *value with the printf format (a double format such
// as "%.2lf"); a typed number (a decimal comma counts as a point) is written into *value and the
// code returned; a text that does not read as a number keeps the old value.
int Add_Float_to_PS(int x, int y, int width, const char *format, int activity, int code,
                    double *value);
// Arrows beside a number field that change it by step within min..max (each click returns the
// field's code).
int Add_SingleStep_to_Float(int field, double step, double min, double max);
// In automatic mode a number typed into a field with step arrows is kept within their range.
// (A click into any field selects its whole text, so typing replaces it.)
void Set_Prop_Sheet_Edit_Float_Auto_Mode(int on);
// A check box toggling *value between 0 and 1 (code returned after each toggle).
int Add_Logical_Button_to_PS(int x, int y, int activity, int code, int *value, int flag1,
                             int flag2, int layout);
// A radio button of a group: a click writes value into *bound (code returned); the buttons of a
// group show which one holds the bound value.
int Add_Alternativ_Button_to_PS(int x, int y, int activity, int code, int group, int value,
                                int flag, int layout, int *bound);
// A list of width characters and rows lines; a click selects a line (0-based) into *index and
// returns the code. The control owns a string list (Stringlist_of_PS) that the caller fills with
// Fill_Stringlist_of_PS / Truncate_Stringlist_of_PS; the list shown follows it. capacity is a
// size hint.
int Add_Stringlist_to_PS(int x, int y, int activity, int code, int width, int rows, int capacity,
                         int *index);
PS_STRINGLIST *Stringlist_of_PS(int handle);
// New size of a string list control in characters and lines. 1 done, 0 for another handle.
int Resize_Stringlist_of_PS(int handle, int width, int rows);

// A text connected to a button: drawn at (x, y) (base line) in the font and colour, greyed and
// hidden with the button; a click on it counts as a click on the button.
int Add_Connected_Text_to_Button_of_PS(int button, int x, int y, const char *text, int font,
                                       int flag, int colour);
// The same placed right beside the button, centred on its height.
int Add_Aligned_Connected_Text_to_Button_of_PS(int button, const char *text, int font, int colour);
// Text and background colour of a text button (palette, direct or system colours); the two
// flags are accepted as passed.
int Set_TextStyle_of_Button_PS(int button, int flag1, int flag2, int textColour, int backColour);
// The tool tip of a control (8-bit text; null removes it).
int Set_Comment_to_Button_PS(int button, const char *comment);
// Puts the mouse on the middle of the control.
int Move_Mouse_Cursor_to_Button_of_PS(int button);
// The button is drawn flat (without its raised frame).
int Reset_Button_Frame(int button);
// 0: the button shows no pressed state when clicked; 1 (default): it does.
int Change_Action_State_PS(int button, int state);
// The button's face becomes the screen pixels under it now.
int Snap_Colored_Layout_of_Single_Button(int button);
// A strip of picture buttons of one size: the picture (8-bit file name, grey 192/192/192 shown
// through) is drawn where the buttons stand, left to right at a fixed step, and each button
// takes the pixels under it as its face, with its tool tip. activity(code) gives a button's start
// activity; handles[code] receives each button's handle.
struct PS_PictureButton {
    int code;
    const char *comment;
};
void Add_Picture_Button_Strip_PS(const char *picture, int x, int y, int size, int step,
                                 const PS_PictureButton *buttons, int count,
                                 int (*activity)(int code), int *handles);
// Activity of any control; 0 for an unknown handle.
int ActivState_of_Button_PS(int handle);
// Sets the activity of any control (buttons, fields, lists, members, escape areas, scrollable
// areas, sliders); an active scrollable area is repainted. 1 done, 0 for an unknown handle.
int Change_Activity_PS(int handle, int activity);

// A rectangle that returns the code when clicked (and, when switched on, when the mouse moves
// over it). Areas added later lie above earlier ones; all lie under the controls that are widgets
// (buttons, fields, lists), which take their clicks.
int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int activity, int code);
int Set_Escape_Area_to_MouseMoveEvent(int area, int on);

// A register: the page frame (x1, y1)-(x2, y2) with the tab strip from y1 to stripBottom.
int Add_Register_to_PS(int x1, int y1, int x2, int y2, int stripBottom);
// A tab of the register from x1 to x2; a click selects it and returns the code. A tab of zero
// width or activity 0 is hidden and takes no click; activity -1 greys it.
int Add_Member_to_Register(int reg, int x1, int x2, int activity, int code);
// Selects the member (a handle from Add_Member_to_Register) of the register.
int Set_Selected_Register_Member(int reg, int member);
// The selected member of a register, 0 when none.
int Selected_Register_Member(int reg);

// A control of another library (the tree windows of liborvogrft): its widget becomes a child of
// the sheet window over (x1, y1)-(x2, y2) and is deleted with the control; a left click inside
// calls click(data, x, y) with the screen point, which answers the code Edit_Prop_Sheet returns,
// or -1 to go on waiting. The widget takes no mouse input of its own (clicks come through the
// sheet's input queue like every other control's).
typedef int (*PS_CLIENT_CLICK)(void *data, int x, int y);
int Add_Client_Control_to_PS(int x1, int y1, int x2, int y2, int activity, QWidget *widget,
                             PS_CLIENT_CLICK click, void *data);
// New rectangle of a client control (screen position at the sheet's definition). 1 done, 0 for
// another handle.
int Reshape_Client_Control_PS(int handle, int x1, int y1, int x2, int y2);

// A table of cells: columns side by side, visibleRows lines shown of rows (arrows beside the
// table scroll when there are more). Each column has a printf format for numbers (one double
// conversion; null: text), a width in characters, an activity (1 editable; -1 greyed; -2 not
// editable but drawn black; 0 hidden, the sheet's drawing shows through) and the text a cell of this column gets when another cell of an
// empty line is filled (null: none). A click on an editable cell edits it in place; Enter, Tab
// or cursor up/down take the value and return the table's code; a number cell takes only a
// readable number (shown in its format; an empty text empties the cell). Cells hold 8-bit text.
struct PS_TABLE_COLUMN {
    const char *format;
    int width;
    int activity;
    const char *newValue;
};
int Add_Table_to_PS(int x, int y, int activity, int code, int columns,
                    const PS_TABLE_COLUMN *columnList, int visibleRows, int rows);
// Cell text (blank-free; "" for an empty cell, null for another handle or a cell outside).
const char *Get_Table_Cell_of_PS(int handle, int row, int column);
// Sets a cell (a number column shows a readable text in its format); 1 done, else 0.
int Set_Table_Cell_of_PS(int handle, int row, int column, const char *text);
// Empties every cell; 1 done, else 0.
int Clear_Table_of_PS(int handle);
// The activity of a column; 1 done, else 0.
int Set_Table_Column_Activity_PS(int handle, int column, int activity);
// The text colour of a column (a palette index, direct or system colour) whatever its activity;
// PS_TABLE_TEXT_BY_ACTIVITY restores the colour by activity (black, greyed). 1 done, else 0.
enum { PS_TABLE_TEXT_BY_ACTIVITY = 0x7fffffff };
int Set_Table_Column_Text_Color_PS(int handle, int column, int colour);
// The colour set for a column: 1 with its components, 0 when it follows the activity.
int Table_Column_Text_Color_PS(int handle, int column, int *r, int *g, int *b);
// The height of the table's lines in pixels (8..100; 18 at the start); the control's height
// follows. 1 done, else 0.
int Set_Table_Row_Height_PS(int handle, int pixels);
// New number of lines (at least 1): the cells of the lines kept stay, new lines are empty; the
// lines shown stay as set at the start unless there are fewer lines. 1 done, else 0.
int Set_Table_Rows_PS(int handle, int rows);
// Places a column: gap free pixels left of it, in which the sheet's drawing shows through, and
// its width in pixels (0 or less: from its characters). The control widens. 1 done, else 0.
int Set_Table_Column_Geometry_PS(int handle, int column, int gap, int pixels);
// Number of lines of the table, and the screen rectangle of a cell (for tests); 0 for another
// handle.
int Count_Table_Rows_of_PS(int handle);
int Table_Cell_Rect_of_PS(int handle, int row, int column, int *x1, int *y1, int *x2, int *y2);

// ---- drawing into the current sheet ------------------------------------------------------------
// Style 1, 2: a 1-pixel 3-D frame (1 raised, 2 sunk); 3, 4 and above: 2 pixels (3 raised, 4 sunk,
// 5 etched). flag 1 also fills the inside with the sheet colour.
void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int flag);
// Text at (x, y) (base line) in the font (4096 normal, 4098 bold, 0x1000 + n the sheet fonts);
// colour mode 1 greyed, 3 engraved, any other the window text colour.
void Draw_Funny_Text_to_PS(int x, int y, const char *text, int font, int mode);
// A line: kind 1 dark, 2 light, 3 and 4 engraved (dark with a light line below or right of it).
void Draw_Funny_Line_to_PS(int kind, int x1, int y1, int x2, int y2);

// ---- scrollable areas --------------------------------------------------------------------------
// The paint callback: sheet value (the area's code), scroll position, the visible rectangle on
// the screen and the caller's data. It draws with the px calls; the view port is the rectangle.
typedef void (*PS_AREA_PAINT)(int value, int scrollX, int scrollY, int x1, int y1, int x2, int y2,
                              void *data);
// A scrollable area over (x1, y1)-(x2, y2) with the content size 0 x 0; stepX, stepY are the
// pixels of one slider arrow or wheel step; code 0 makes the area report nothing of its own (an
// escape area over it reports). frame 1 draws a sunk frame around it.
int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int activity, int code, int stepX,
                              int stepY, PS_AREA_PAINT paint, void *data, int frame);
// Sliders 17 pixels wide right of (below) the area; the four values are accepted as passed.
int Add_VSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
int Add_HSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
// Page fraction of a slider click on the track and an extra value accepted as passed.
int Set_VSlider_Speed(int slider, double speed, double extra);
int Set_HSlider_Speed(int slider, double speed, double extra);
// The content size in pixels (the scroll position is clamped to it).
int Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height);
// Scroll position, clamped to 0 .. content - visible size; the area is repainted.
int Set_Scrollable_Area_PS(int area, int scrollX, int scrollY);
int Inquire_Scrollable_Area_PS(int area, int *scrollX, int *scrollY);
// New rectangle (true screen corners); the four values after it are accepted as passed.
int Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int a, int b, int c,
                               int d);
int Set_Scrollable_Area_PS_Frameflag(int area, int flag);
// Repaints the area now (calls its paint callback).
int Paint_Scrollable_Area_PS(int area);

// ---- free sliders ------------------------------------------------------------------------------
// A horizontal slider of its own, 17 pixels high and width pixels wide at (x, y), bound to *value
// in min..max: the arrows step by a twentieth of the range, a click on the track puts the value
// at the mouse and the thumb follows the mouse until the button is released; then the code is
// returned when the value changed. Change_Activity_PS greys (-1) or hides (0, -3) it; a value
// the caller changes shows after Change_Activity_PS.
int Add_HSlider_to_PS(int x, int y, int width, int activity, int code, int min, int max,
                      int *value);

// ---- pop-up menu -------------------------------------------------------------------------------
struct MENUE;
// One entry: the text (8-bit), activity (non-zero selectable), a submenu or null, the comment
// (status tip), the action (called when chosen) and an identifier.
struct MENUE_ENTRY {
    const char *text;
    int activity;
    MENUE *submenu;
    const char *comment;
    int (*action)(void);
    const char *ident;
};
// A menu level: its entries and the length of its longest text.
struct MENUE {
    int count;
    int textLength;
    MENUE_ENTRY *entries;
};
// What the last Menue_Manager call chose.
struct MENUE_EXEC_STRUCT {
    int chosen;               // 1 when an entry was chosen, else 0
    int index;                // its place in the main level (0-based), -1 when none
    int subindex;             // its place in the submenu, -1 when it is a main entry
    const MENUE_ENTRY *entry; // the chosen entry, null when none
    int result;               // what its action returned (0 without action)
};
extern MENUE_EXEC_STRUCT MENUE_EXEC_DATA;
// Shows the menu at the mouse, calls the chosen entry's action and returns its result (0 when
// nothing was chosen). Inactive entries cannot be chosen. Tests answer it with KVTScriptAnswer:
// 1-based place in the main level, or 100 x main place + place in the submenu; 0 chooses nothing.
int Menue_Manager(MENUE *menu);

// ---- in-place editors ------------------------------------------------------------------------
// The key that ended the last editor (13 Enter, 9 Tab, 328 up, 336 down, 27 Esc, 0 a click).
extern int LAST_SHEET_EDIT_KEY;
// An editor with its top-left corner at the screen point, on the current sheet (or alone when the
// point lies on none). Enter, Tab and cursor up/down take the value and return non-zero; Esc and
// a click outside return 0, Esc restoring the old value. A number that cannot be read keeps the
// old value.
int Short_Edit_Float(int x, int y, const char *format, double *value);
// The same for a field with a rule (its range, decimals, unit and name): a text the rule refuses
// is never taken; Enter, Tab, the cursor keys and a click outside show the refusal's message,
// the click is dropped and the editor stays open with the text typed. Esc keeps the old value.
namespace kvt {
struct NumberRule;
}
int Short_Edit_Float_Ruled(int x, int y, const char *format, double *value,
                           const kvt::NumberRule &rule);
// The same for a text of visible characters in the caller's buffer; the text may be as long as
// the field (or the capacity of Set_Short_Edit_Text_Scrollmode, for this one call).
int Short_Edit_Text(int x, int y, char *buffer, int visible, int flag);
void Set_Short_Edit_Text_Scrollmode(int capacity);

// ---- for tests ---------------------------------------------------------------------------------
class QWidget;
class PxScreenWindow;
// The window of the current sheet (null without one or for a windowless sheet).
PxScreenWindow *Prop_Sheet_Window(void);
// The Qt widget of a control (null when it has none).
QWidget *Prop_Sheet_Control_Widget(int handle);
