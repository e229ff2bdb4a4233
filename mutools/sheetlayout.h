// Sheet layout kit of the dialog toolkit: a small vocabulary that places labels, notes, formula
// symbols, headings, lines and world-coordinate shapes, input fields, switches, choice lists,
// picture and text buttons and hover texts into the scrollable view areas (viewarea.h) of a
// property sheet by pixel position.
//
// A caller selects the target area with Layout_Select_Area and then adds items; every operation
// returns the pixel width it used so that items can be chained from left to right. While no area
// is selected (key below 0, the state at start) every public drawing operation adds nothing and
// returns 0; the "_Text" variants leave that test to their caller.
//
// All state is global and single-threaded: one current area, one font, two colours, one layout
// transform, the per-page value registries of the input fields, the area registry and the hover
// lists of the buttons.
//
// Texts are the program's 8-bit texts. A text may contain marks: byte 0xCE, a code letter, the
// marked text, a closing 0xCE and one more code character ('b'/'B' bold, 'c'/'C' colour number,
// blank, coloured text). An activity argument is a pointer to an int: 0 inactive (grey text, no
// hotspot), anything else (or a null pointer) active. A mode argument (input fields) is a pointer to
// an int: 1 editable, -1 display only, anything else inactive.
#pragma once

#include <cstdint>

// ---- layout state ------------------------------------------------------------------------------
void Layout_Select_Area(int key);
int Layout_Get_Area(void);
void Layout_Set_Font(int flags);
int Layout_Get_Font(void);
void Layout_Set_Text_Color(int colour);
int Layout_Get_Text_Color(void);
void Layout_Set_Back_Color(int colour);
int Layout_Get_Back_Color(void);
void Layout_Set_Line_Mode(int mode);
void Layout_Set_Transform(double x0, double y0, double angle, double scale);
double Layout_Scale(void);
// Screen position (area origin) and owner of the current area, taken from the area registry by
// Layout_Select_Area ((-1000, -1000) and the previous owner when no entry names the key).
void Layout_Area_Origin(int *x, int *y);
int Layout_Area_Owner(void);

// ---- measuring ---------------------------------------------------------------------------------
int Marked_Text_Width(const char *text);
// Width of a label: w + 3 + e for a text of width w > 0, else e (e = 2 with an emphasis bit).
int Label_Width(const char *text, int flags);

// ---- labels ------------------------------------------------------------------------------------
int Layout_Label(int x, int y, const char *text, const int *activity);
int Layout_Text(int x, int y, const char *text, int activity);
int Layout_Label_Format(int x, int y, const char *format, ...) __attribute__((format(printf, 3, 4)));
// Horizontal code 1 right-aligned at x, 4 centred, other left; vertical code 0 lowers by 9, 4 by 5.
int Layout_Aligned_Label(int x, int y, const char *text, int vertical, int horizontal,
                         const int *activity);
int Layout_Centred_Text(int x, int y, const char *text, const int *activity);
int Layout_Area_Centred_Label(int y, const char *text, const int *activity);
int Layout_Area_Centred_Text(int y, const char *text, const int *activity);
int Layout_Column_Heading(int x, int y, const char *text, const int *activity);
int Layout_Column_Heading_Format(int x, int y, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
int Layout_Note(int x, int y, const char *text, const int *activity);
int Layout_Bold_Note(int x, int y, const char *text, const int *activity);
// A label that, when active, sets *target = key when clicked (hotspot cursor 18).
int Layout_Link(int x, int y, const char *text, intptr_t key, intptr_t *target,
                const int *activity);
int Layout_Link_Text(int x, int y, const char *text, intptr_t key, intptr_t *target,
                     const int *activity);

// ---- formula symbols ---------------------------------------------------------------------------
int Layout_Symbol_Text(int x, int y, const char *symbol, const char *index, const int *activity);
int Layout_Symbol(int x, int y, const char *symbol, const char *index, const int *activity);
int Layout_Bold_Symbol(int x, int y, const char *symbol, const char *index, const int *activity);
int Layout_Symbol_Exponent(int x, int y, const char *symbol, const char *index,
                           const char *exponent, const int *activity);
int Layout_Aligned_Symbol(int x, int y, const char *symbol, const char *index, int vertical,
                          int horizontal, const int *activity);
int Layout_Aligned_Symbol_Text(int x, int y, const char *symbol, const char *index, int vertical,
                               int horizontal, const int *activity);
// Names used by the earth-pressure pages for two of the operations above.
#define Layout_Symbol_Aligned Layout_Aligned_Symbol

// ---- headings and titles -----------------------------------------------------------------------
int Layout_Group_Heading(int x, int y, const char *text, const int *activity);
int Layout_Title(int x, int y, const char *text, const int *activity);
int Layout_Boxed_Heading(int x, int y, const char *text, const int *activity);

// ---- world-coordinate drawing (through the layout transform) -----------------------------------
// Area pixel x' = cos a u + sin a v, y' = -sin a u + cos a v with u = s x - X0, v = s y - Y0.
void Layout_To_Screen(double *x, double *y);
void Layout_From_Screen(double *x, double *y);
double Layout_Screen_Distance(double x1, double y1, double x2, double y2);
void Layout_Line(double x1, double y1, double x2, double y2);
void Layout_Rect_Outline(double x1, double y1, double x2, double y2);
// 1 when the rectangle item was added, else 0.
int Layout_Rect(double x1, double y1, double x2, double y2);
void Layout_Circle(double cx, double cy, double r);
void Layout_Arc(double cx, double cy, double r, double start, double end);
void Layout_Polygon(int n, const double *x, const double *y);
int Layout_Disc(double cx, double cy, double r);
void Layout_Fill_Polygon(int n, const double *x, const double *y);
// kind: which given coordinates are area pixels (1 the x values, 0 the y values, 3 all four).
void Layout_Dimension_Line(int kind, double x1, double y1, double x2, double y2, double length);

// ---- value raster and level colours ------------------------------------------------------------
void Value_Raster_Default(void);
void Set_Value_Raster_Offset(double offset);
void Set_Value_Raster_Step(double step);
int Value_Raster_Point(int k);
void Init_Level_Colors(void);
int Set_Level_Color_A(int index, int colour);
int Set_Level_Color_B(int index, int colour);
int Level_Color_A(double value);
int Level_Color_B(double value);

// ---- page depth and value registries -----------------------------------------------------------
// The layout-page and register-sheet engines set the nesting depth of the page being built (0
// when no page is open; 0..9). The registries keep their entries per depth.
enum { LAYOUT_PAGE_DEPTHS = 10, LAYOUT_REGISTRY_SIZE = 99 };
void Set_Layout_Page_Depth(int depth);
int Layout_Page_Depth(void);
// The end of a page of the depth: display-factor variables divided back by their factors and
// released, int proxies written back (rounded half away from zero; released only when release is
// non-zero), limit entries released. Entries of other depths stay.
void Release_Page_Values(int depth, int release);
// Entries of the depth in the three registries (limits, int proxies, display factors).
void Count_Page_Values(int depth, int *limits, int *proxies, int *factors);

void Clamp_Float_Field(double *value);
// The double proxy of the int (null when the registry is full or the depth out of range).
double *Int_Field_Proxy(int *value);
void Set_Int_Proxy(int *value, int newValue);
int Get_Int_Proxy(int *value);

// ---- input fields ------------------------------------------------------------------------------
int Layout_Float_Field(int x, int y, double *value, int width, int decimals, int *mode);
#define Layout_Float_Plain Layout_Float_Field
int Layout_Float(int x, int y, double *value, int width, int decimals, int colour, int *mode);
int Layout_Float_Factor(int x, int y, double *value, double factor, int width, int decimals,
                        int *mode);
int Layout_Float_Min(int x, int y, double *value, double factor, int width, int decimals,
                     double minimum, double maximum, const char *name, int *mode);
int Layout_Int_Field(int x, int y, int *value, int width, int *mode);
int Layout_Int_Field_Limited(int x, int y, int *value, int width, int minimum, int maximum,
                             int *mode);
int Layout_Float_Labelled(int x, int y, const char *label, double *value, int width, int decimals,
                          const char *unit, int *mode);
int Layout_Symbol_Float(int x, int y, const char *symbol, const char *index, double *value,
                        double factor, int width, int decimals, const char *unit, int *mode);
int Layout_Density_Field(int x, int y, double *value, int *activity);

int Layout_Text_Field(int x, int y, char *buffer, int ignored, int *mode);
// Pads or cuts the buffer (n + 1 bytes at least) to exactly n characters first.
int Layout_Fixed_Text_Field(int x, int y, char *buffer, int n, int *mode);
// A text field of a buffer of capacity + 1 bytes, padded or cut to capacity characters, showing
// visible characters.
int Layout_Text_Field_Width(int x, int y, char *buffer, int capacity, int visible, int *mode);
int Layout_Radio(int x, int y, const char *text, int ownValue, int *value, int *activity);
int Layout_Checkbox(int x, int y, const char *text, int *value, int *mode);
int Layout_Radio_Switch(int area, double x, double y, int ownValue, int *value,
                        const char *onPicture, const char *offPicture,
                        const char *onInactivePicture, const char *offInactivePicture,
                        int *activity);
int Layout_Switch(int area, double x, double y, int *value, const char *onPicture,
                  const char *offPicture, const char *onInactivePicture,
                  const char *offInactivePicture, int *activity);
int Layout_Stringlist(int x, int y, const char *texts, const int *colours, int stride, int count,
                      int *index, int *mode);
int Stringlist_Width(const char *texts, int stride, int count, int flags);

// A grade list (concrete and steel grades): count texts of textLength characters each, their
// colours, entry flags (0x1000 a separator row) and keys.
struct GRADE_LIST {
    int kind;
    int option;
    int count;
    int textLength;
    char *texts;
    int *colours;
    int *flags;
    int *keys;
};
enum { GRADE_LIST_SEPARATOR = 0x1000 };
int Layout_Grade_List(int x, int y, const GRADE_LIST *list, int *index, int *mode);

// Box and mode of the last field, switch, list or button (for the hover texts).
void Layout_Last_Item(int *x1, int *x2, int *y1, int *y2, int *mode);

// ---- area registry and hover painter -----------------------------------------------------------
enum { LAYOUT_AREAS = 20, LAYOUT_HOVER_ENTRIES = 100, HOVER_TEXT_LINES = 5, HOVER_LINE_LENGTH = 99 };
void Register_Layout_Area(int owner, int key, int left, int top, int right, int bottom, int *dx,
                          int *dy);
void Unregister_Layout_Area(void);
int Count_Layout_Areas(void);
void Activate_Hover_Painter(int on);
int Hover_Painter_Installed(void);
// The call-always function: hover texts and hover buttons under the mouse.
void Hover_Painter(void);
// Entries of the two hover lists (texts, buttons), and one text entry's lines.
int Count_Hover_Texts(void);
int Count_Hover_Buttons(void);
int Hover_Text_Lines(int entry, const char **lines);

// ---- pictures and buttons ----------------------------------------------------------------------
// Vertical code 2: y is the bottom, 4 the middle, other the top; horizontal code 1: x is the right
// edge, 4 the middle, other the left.
int Layout_Picture_Hotspot(int area, double x, double y, double width, double height,
                           int vertical, int horizontal, const char *picture,
                           const char *inactivePicture, int colour, intptr_t key,
                           intptr_t *target, int active);
// Only while the hover painter is installed; the hover picture (null when none or not placed).
const char *Layout_Hover_Picture(int area, double x, double y, double width, double height,
                                 int vertical, int horizontal, const char *picture,
                                 const char *inactivePicture, const char *hoverPicture,
                                 const char *inactiveHoverPicture, int colour, intptr_t key,
                                 intptr_t *target, int active);
// Buttons 18 pixels high, only while the hover painter is installed: the 1-based hover entry (0
// when none was counted).
int Layout_Frame_Button(int area, double x, double y, double width, int vertical, int horizontal,
                        int textColour, int frameColour, int ignored, const char *text,
                        intptr_t key, intptr_t *target, int active);
int Layout_Text_Button(int area, double x, double y, double width, int vertical, int horizontal,
                       const char *text, intptr_t key, intptr_t *target, int active);
// placement: 1 below the item, else above; code 3: the box to the left of the item centre.
void Layout_Hover_Text(const char *text, int below, int code);

int Layout_Delete_Collectives_Button(int x, int y, const char *hint, int clickValue,
                                     int *variable, int *activity);
int Layout_Import_Component_Button(int x, int y, const char *text, int clickValue,
                                   int *variable, int *activity);
int Layout_Import_File_Button(int x, int y, const char *text, int clickValue, int *variable,
                              int *activity);
int Layout_Explorer_Button(int x, int y, int clickValue, int *variable, int *activity);
