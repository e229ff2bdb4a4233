// Drawings of steel profiles and section models scaled into a rectangle: on the screen through the
// pixel graphics with a ruler around the drawing, and as graphic codes of a print-list graphic.
//
// Every wall's outline polygon is filled and its edges drawn, except the edges that lie on an
// inner joint of walls. Round bars (no section model) are drawn as a 60-point circle, flat bars
// the same direct way. The top face (smallest z) is at the top of the rectangle; the y axis is
// drawn mirrored (large y at the left). Graphic codes are written in the "C" numeric format into
// the caller's open file.
#pragma once

#include <cstdio>

struct SECTION_MODEL;
struct STEEL_PROFILE;

// Print-list graphic (rectangle in the graphic's units).
void Grafic_Steel_Profile(FILE *file, const char *name, double x1, double y1, double x2, double y2);
void Grafic_Section_Model(FILE *file, SECTION_MODEL *model, double x1, double y1, double x2,
                          double y2);
void Grafic_Bar_Profile(FILE *file, const STEEL_PROFILE *profile, double x1, double y1, double x2,
                        double y2);
void Grafic_Section_Outlines(FILE *file, double x1, double y1, double x2, double y2);
void Set_Profile_Grafic_Style(int fill_r, int fill_g, int fill_b, int edge_r, int edge_g,
                              int edge_b, int line_width, int fill_pattern);

// Screen (rectangle in pixels).
void Draw_Steel_Profile(const char *name, int x1, int y1, int x2, int y2);
void Draw_Section(SECTION_MODEL *model, int x1, int y1, int x2, int y2);
void Draw_Section_Model(SECTION_MODEL *model, int x1, int y1, int x2, int y2);
void Draw_Bar_Profile(const STEEL_PROFILE *profile, int x1, int y1, int x2, int y2);
// Colours as Nearest_RGB_Color gives them; PROFILE_DEFAULT_COLOR stands for each one's default.
constexpr int PROFILE_DEFAULT_COLOR = 0x40000000;
void Set_Profile_Draw_Colors(int fill, int edge, int ruler_on, int ruler_1, int ruler_2);

// The ruler's transforms between world (y, z) and screen (X, Y) of the last screen drawing.
int Lineal_World_To_Screen_X(double y);
int Lineal_World_To_Screen_Y(double z);
double Lineal_Screen_To_World_X(int x);
double Lineal_Screen_To_World_Y(int y);
