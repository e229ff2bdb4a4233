// Ruler ("Lineal") around a drawing on the screen: a band of the first colour along the top and
// the left edge of the view port, framed in the second colour, with ticks and value labels in
// world units. The world values come from the caller's four transforms between world and screen,
// so the ruler always matches the drawing that set them.
#pragma once

typedef int (*Lineal_To_Screen_Fn)(double world);
typedef double (*Lineal_To_World_Fn)(int screen);

// Ruler type (the profile drawing uses 15: ticks and labels along the top and the left edge).
void Set_Lineal_Type(int type);
// Band colour, frame and label colour, and the label mode (accepted and kept).
void Set_Lineal_Color(int band, int frame, int mode);
// The rectangle the ruler frames (inclusive corners, any order); code 17 frames the drawing with
// the bands inside the rectangle.
void Set_Lineal_Viewport(int code, int x1, int y1, int x2, int y2);
// World y → screen x, world z → screen y and back; all four are needed to draw.
void Set_Lineal_Transform(Lineal_To_Screen_Fn world_to_x, Lineal_To_Screen_Fn world_to_y,
                          Lineal_To_World_Fn x_to_world, Lineal_To_World_Fn y_to_world);
// Draws the ruler with the settings above; nothing without transforms or with an empty rectangle.
void Draw_Lineal(void);

// The settings as last given, and how often the ruler was drawn (for the callers' tests).
struct LINEAL_STATE {
    int type, band, frame, mode, code, x1, y1, x2, y2;
    Lineal_To_Screen_Fn world_to_x, world_to_y;
    Lineal_To_World_Fn x_to_world, y_to_world;
    int draw_count;
};
const LINEAL_STATE &Get_Lineal_State(void);
void Reset_Lineal_State(void);
