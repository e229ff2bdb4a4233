// Small window helpers: text widths, a rubber-band rectangle, the reset of a sheet button, a
// keyboard abort question, a framed text box, and the display of a print-list table file, of a
// text file or of a text in the table sheet.
#pragma once

// Width in pixels of the text in the current font; 0 for a null text.
int Text_Width(const char *text);
// The same in the font (selected for the measurement, then restored; also for a null text).
int Text_Width_Font(const char *text, int font);
// Lets the user drag a rectangle from the fixed corner while the left button is held (drawn in
// exclusive-or mode, so the screen is unchanged afterwards); the release point goes to *x, *y.
void Drag_Rubber_Rect(int cornerX, int cornerY, int *x, int *y);
void Reset_PS_Button(int button, int coloured, const char *comment);
// Reads every waiting key; asks the question each time the key is among them. 1 when the last
// question was answered yes, 0 when no, -1 when the key was not pressed.
int Key_Abort_Ask(const char *question, int key);
// A framed, filled box with a clipped text; -10000 means "none" for the two colours; font below 0
// keeps the current font.
void Draw_Text_Box(int x1, int y1, int x2, int y2, const char *text, int alignment, int style,
                   int font, int textColour, int fillColour);
void Show_PVL_Table_File(const char *path, const char *title);
void Show_Text_File_As_Table(const char *path, const char *title);
void Show_Text_As_Table(const char *text, const char *title);
// The layout record passed to the table sheet (13 values, filled on first use).
const int *PVL_Table_Layout(void);
