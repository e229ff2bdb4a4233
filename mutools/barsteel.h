// Bar reinforcement area dialog ("Bew.fläche Stabstahl"): the user enters how many bars of each
// of nine diameters are placed; the dialog shows the area of each diameter group and the total
// and returns the total on confirmation. Beside it, four small drawing functions for sheet texts.
#pragma once

enum { BAR_DIAMETERS = 9 };

// Total area in m² on confirmation, -1 on cancel. The counts are kept between calls.
double Edit_Bar_Steel_Area(void);

// Fills (x - 1, y + 3)-(x + 8 characters, y - 10) with the sheet background; the drawing
// colour stays as it was. y is the text's base line.
void Clear_Text_Field(int x, int y, int characters);
// The same rectangle in the colour (which stays set).
void Fill_Text_Field(int x, int y, int characters, int colour);
// Text in the font flags and colour; font and colour are restored.
void Draw_Colored_Text(int x, int y, const char *text, int font, int colour);
// The same in a state colour: system colour -6 for state -1, -1 for state 0, else -9.
void Draw_State_Text(int x, int y, const char *text, int font, int state);

// ---- for tests ---------------------------------------------------------------------------------
// The row label of diameter i (0..8) and the area texts last drawn (row 9: the total).
const char *Bar_Steel_Row_Label(int i);
const char *Bar_Steel_Area_Text(int i);
// The count field of row i of the open dialog (0 when none is open).
int Bar_Steel_Count_Field(int i);
