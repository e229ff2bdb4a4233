// Scrollable view areas of the dialog toolkit: scrolled drawing regions inside the property sheet
// being built, each holding a list of items (labels, lines, pictures, masks, check boxes, radio
// buttons, selectable labels, hotspots, number and text fields, choice lists, picture buttons and
// a multi-line editor). A dialog defines its areas after Define_Prop_Sheet, fills them, calls
// Update_View_Area and passes the areas' events to Edit_View_Area in its own loop around
// Edit_Prop_Sheet.
//
// Indexes are 0..19; every call ignores an index outside that range or a slot without area
// (value-returning calls then give 0, or -1 where said). Positions of items are content
// coordinates of the area; texts are the program's 8-bit texts. Field texts (formatted numbers,
// text fields, list entries, inactive texts) pass through 512-byte work buffers and are cut at 511
// characters.
#pragma once

#include "platform/orvowin/stringlist.h"

#include <cstdint>
#include <string>
#include <vector>

enum { VIEW_AREA_MAX = 20 };

enum View_Area_Item_Type {
    VA_LABEL = 1, VA_LINE = 2, VA_PICTURE = 3, VA_DRAWING = 4, VA_MASK = 5, VA_ROTATED_LABEL = 6,
    VA_CHECKBOX = 7, VA_RADIO = 8, VA_SELECTABLE_LABEL = 9, VA_FLOAT = 10, VA_RECT = 11,
    VA_HOTSPOT = 12, VA_GROUP_MARK = 13, VA_TREE_IMAGE = 14, VA_TEXT = 15, VA_STRINGLIST = 16,
    VA_PICTURE_LIST = 17, VA_PICTURE_BUTTON = 18, VA_EDITOR = 19
};

// Caller-drawn box: called with the screen box and the caller's data.
typedef void (*VIEW_AREA_DRAW_CALLBACK)(int x1, int y1, int x2, int y2, void *data);
// Change callback of check boxes, radio buttons and choice lists: the new value or index.
typedef void (*VIEW_AREA_ITEM_CALLBACK)(int value);
typedef VIEW_AREA_ITEM_CALLBACK VIEW_AREA_LIST_CALLBACK;
// Change callback of number fields: the field's number.
typedef void (*VIEW_AREA_FLOAT_CALLBACK)(double *value);

// A mask item's record (the caller's): width, height, mask mode, rows of 16-bit words.
struct VIEW_AREA_MASK {
    int width;
    int height;
    int mode;
    const unsigned short *bits;
};

struct View_Area_Editor;

namespace kvt {
struct NumberRule;
}

struct View_Area_Item {
    int type;
    int color;
    int font;        // font flags as Pop_RFont takes them
    int aux;         // auxiliary value (by type)
    int x1, y1, x2, y2;
    int aux2;        // second auxiliary value (by type)
    int *value;      // bound int (check box, radio, list index, picture button)
    int *activity;   // active while *activity is non-zero
    double *number;  // number field
    char *text;      // owned copy or the caller's buffer (text field, editor)
    char *text2;     // inactive text or hint (owned)
    VIEW_AREA_DRAW_CALLBACK draw;
    VIEW_AREA_ITEM_CALLBACK action;
    VIEW_AREA_FLOAT_CALLBACK floatAction;
    intptr_t object1;  // user data, mask record, on-picture
    intptr_t object2;  // off-picture, key, tree image
    intptr_t object3;  // target (intptr_t *), list entries (const PS_LIST_ITEM *)
    View_Area_Editor *editor;
    kvt::NumberRule *rule;  // number field: what its editor takes (owned; null: any number)
    View_Area_Item *next;
};

struct Scrollable_View_Area {
    int x1, y1, x2, y2;
    int backColor;
    int frameFlag;
    int contentWidth, contentHeight;
    int scrollX, scrollY;
    int area;         // sheet area handle; -1 free, 9999 reserved
    int vSlider, hSlider;
    int activity;
    int keyBreak, rightBreak;
    int *stopFlag;
    int hoverRectFlag;
    int hx1, hy1, hx2, hy2;
    intptr_t breakValue;
    intptr_t *breakTarget;
    intptr_t okValue;
    intptr_t *okTarget;
    intptr_t helpValue;
    intptr_t *helpTarget;
    View_Area_Item *first, *last;
};

enum { VIEW_AREA_FREE = -1, VIEW_AREA_RESERVED = 9999 };

// ---- areas ------------------------------------------------------------------------------------
// A new area over the rectangle of the current sheet, with optional sliders; its index, or -1
// (and a line on standard output) when all 20 slots are taken.
int Define_View_Area(int x1, int y1, int x2, int y2, int hSlider, int vSlider);
int Reserve_View_Area(void);
void Define_Reserved_View_Area(int index, int x1, int y1, int x2, int y2, int hSlider,
                               int vSlider);
void Update_View_Area(int index);
void Clear_View_Area(int index);
void Clear_View_Area_From_Mark(int index, intptr_t key);
void Undefine_View_Area(int index);
void Undefine_All_View_Areas(void);
// The short keys of the areas (UseSheetBreakShortKey, UseSheetOkShortKey, UseSheetHelpShortKey,
// UseSheetJumpShortKey of the user's settings) are read once, at the first area; this makes the
// next area read them again, after the settings changed.
void Reread_View_Area_Short_Keys(void);
void Reshape_View_Area(int index, int x1, int y1, int x2, int y2);
void Change_Activity_View_Area(int index, int activity);
// The slot record (null for an index outside 0..19 or a free slot); for the toolkit and tests.
Scrollable_View_Area *View_Area_Slot(int index);

void Set_View_Area_Back_Color(int index, int colour);
int Get_View_Area_Back_Color(int index);
void Set_View_Area_Frameflag(int index, int flag);
void Set_View_Area_Key_Break(int index, int flag);
void Set_View_Area_Right_Break(int index, int flag);
void Set_View_Area_Stop_Flag(int index, int *flag);
void Set_View_Area_Hover_Rect(int index, int x1, int y1, int x2, int y2);
void Set_View_Area_Break_Key(int index, intptr_t value, intptr_t *target);
void Set_View_Area_Ok_Key(int index, intptr_t value, intptr_t *target);
void Set_View_Area_Help_Key(int index, intptr_t value, intptr_t *target);

// ---- items (content coordinates) -----------------------------------------------------------------
int Add_Label_to_View_Area(int index, int x, int y, const char *text, int font, int colour,
                           int rightAlign);
// The text broken at blanks into lines no wider than width pixels in font, for labels one under
// the other; a word wider than that keeps its own line. One empty line for an empty text.
std::vector<std::string> View_Area_Text_Lines(const char *text, int font, int width);
int Add_Line_to_View_Area(int index, int x1, int y1, int x2, int y2, int colour);
int Add_Picture_to_View_Area(int index, const char *file, int x1, int y1, int x2, int y2,
                             int transparent);
void Add_Drawing_to_View_Area(int index, int x1, int y1, int x2, int y2, void *data,
                              VIEW_AREA_DRAW_CALLBACK draw);
// The same with data the item owns: a block from malloc, freed with the item (at once when the
// item cannot be added).
void Add_Owned_Drawing_to_View_Area(int index, int x1, int y1, int x2, int y2, void *data,
                                    VIEW_AREA_DRAW_CALLBACK draw);
int Add_Mask_to_View_Area(int index, int x, int y, const VIEW_AREA_MASK *mask, int colour);
void Add_Rotated_Label_to_View_Area(int index, int x, int y, const char *text, int font,
                                    int colour, int angle);
int Add_Checkbox_to_View_Area(int index, int x, int y, const char *text, int font, int colour,
                              int *variable, int *activity);
int Add_Radio_to_View_Area(int index, int x, int y, const char *text, int font, int colour,
                           int ownValue, int *variable, int *activity);
void Add_Selectable_Label_to_View_Area(int index, int x, int y, const char *text, int font,
                                       int colour, int rightAlign, int highlight, intptr_t key,
                                       intptr_t *target);
int Add_Float_to_View_Area(int index, int x, int y, double *variable, const char *format,
                           int font, int colour, int *activity);
// The rule of the last number field of the area: its editor takes a typed text only from
// minimum to maximum with at most decimals decimals and refuses any other with a message that
// names the field (name: the program's 8-bit text) and gives the range and unit ("-": a number
// without unit).
void Set_Float_Rule_of_View_Area(int index, double minimum, double maximum, int decimals,
                                 const char *name, const char *unit);
void Add_Rect_to_View_Area(int index, int x1, int y1, int x2, int y2, int colour);
int Add_Hotspot_to_View_Area(int index, int x1, int y1, int x2, int y2, intptr_t key,
                             intptr_t *target);
void Add_Group_Mark_to_View_Area(int index, intptr_t key);
void Add_Tree_Image_to_View_Area(int index, int image, int x1, int y1, int x2, int y2,
                                 int colour);
void Add_Text_to_View_Area(int index, int x, int y, char *buffer, int font, int colour,
                           int *activity);
void Add_Stringlist_to_View_Area(int index, int x, int y, const PS_LIST_ITEM *entries, int font,
                                 int width, int count, int *variable, int *activity);
void Add_Picture_List_to_View_Area(int index, int x, int y, const char *file, int width,
                                   int height, int count, int value, int *variable,
                                   int *activity);
void Add_Picture_Button_to_View_Area(int index, int x, int y, int width, int height,
                                     const char *file, int rowOffset, int transparent,
                                     int cursor, const char *hint, int clickValue, int *variable,
                                     int *activity);
int Add_Editor_to_View_Area(int index, int x1, int y1, int x2, int y2, char *buffer,
                            int maxLength, int textColour, int backColour, int frame,
                            int *activity);

// Changes of the last item of the list (only when it has the named type).
void Fix_View_Area_Picture(int index);
void Set_View_Area_Box_Pictures(int index, int onPicture, int offPicture);
void Set_Hotspot_Cursor(int index, int cursor);
void Set_Hotspot_Hint(int index, const char *text, int font, int colour, int alignment);
void Set_Text_Field_Width(int index, int characters);
void Set_Field_Inactive_Text(int index, const char *text);
void Set_View_Area_Item_Callback(int index, VIEW_AREA_ITEM_CALLBACK callback);
void Set_View_Area_Item_Callback(int index, VIEW_AREA_FLOAT_CALLBACK callback);
void Set_Editor_Font(int index, int font);

// ---- scrolling and geometry --------------------------------------------------------------------
void Set_View_Area_Scroll(int index, double fx, double fy);
void Get_View_Area_Scroll(int index, double *fx, double *fy);
void Scroll_View_Area_By(int index, int *dx, int *dy);
void Scroll_View_Area_To_Rect(int index, int x1, int y1, int x2, int y2);
void Inquire_View_Area_Scroll(int index, int *x, int *y);
void Save_View_Area_Scroll(int index);
void View_Area_Screen_Position(int index, int *x, int *y);
void View_Area_Size(int index, int *width, int *height);
void View_Area_Content_Size(int index, int *width, int *height);
// Pixel width of the first length characters in the current font.
int Text_Extent_Width(const char *text, int length);

// ---- painting --------------------------------------------------------------------------------
void View_Area_Paint_Callback(int value, int scrollX, int scrollY, int x1, int y1, int x2, int y2,
                              void *slot);
void View_Area_Paint(int scrollX, int scrollY, int x1, int y1, int x2, int y2,
                     Scrollable_View_Area *slot);

// ---- input -----------------------------------------------------------------------------------
// One pass of input of the area: 1 when something may have changed, else 0.
int Edit_View_Area(int index);
void Hover_View_Area(int index);
// Hint box under the mouse (on 1) or removal of a shown one (on 0).
void Show_Hint_Box(const char *text, int on);
// Rectangle of the hint box last shown (for tests).
void Hint_Box_Rect(int *x1, int *y1, int *x2, int *y2);

// ---- popup choice lists ------------------------------------------------------------------------
int Popup_String_List(int sx, int sy, View_Area_Item *item);
int Popup_Picture_List(int areaTop, int areaBottom, int sx, int sy, View_Area_Item *item);

// ---- editor ----------------------------------------------------------------------------------
struct View_Area_Editor {
    int capacity;       // entries of the line table
    int lines;          // entries in use, including the end entry
    int cursorX, cursorY;
    int x1, y1, x2, y2;
    int font;
    int backColor, textColor;
    int maxLength;
    int length;
    int visible;
    int first;
    char **lineTable;
    char *cursor;
    char *text;
    char *selStart, *selEnd;
    View_Area_Item *item;
};
void Paint_Editor(View_Area_Item *item, int x1, int y1, int x2, int y2);
// The editing loop of an editor item at its screen box; returns when the user clicks outside.
void Edit_View_Area_Editor(View_Area_Item *item, int x1, int y1, int x2, int y2);
void Editor_Text_Extent(const char *text, int n, int *extent);
void Free_View_Area_Editor(View_Area_Editor *editor);
