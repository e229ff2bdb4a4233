// Dialog sketches: small drawings of what is being entered, drawn straight into a property sheet
// with the pixel graphics. A world-to-pixel transform with origin, rotation and separate scales;
// lines of a pixel width, points, rectangles, circles, polygons and bands, arrows, an axes
// symbol, dimension lines with their values, texts at world points and three fill patterns.
//
// Primitives take world coordinates, transform them, round every pixel coordinate half away from
// zero and draw in the current colour (pxFgc). The state is process-wide.
#pragma once

// ---- transform and state -------------------------------------------------------------------------
// X = sx (cos a (x - x0) + sin a (y - y0)), Y = sy (-sin a (x - x0) + cos a (y - y0)); a negative
// sy makes the world's y axis point up. Start: origin 0, angle 0, scales 1.
void Set_Sketch_Transform(double x0, double y0, double angle, double sx, double sy);
void World_To_Pixel(double *x, double *y);
// Both given: as World_To_Pixel; only x: x × sx; only y: y × sy (lengths).
void World_To_Pixel_Opt(double *x, double *y);
void Pixel_To_World(double *x, double *y);
double Sketch_Scale_X(void);
double Sketch_Scale_Y(void);
double Sketch_Pixel_Distance(double x1, double y1, double x2, double y2);
// Width of lines and diameter of points in pixels (start 1).
void Set_Sketch_Line_Width(int pixels);
int Sketch_Line_Width(void);
// The style of pxSLn, remembered (0 solid).
void Set_Sketch_Line_Style(int style);
int Sketch_Line_Style(void);
// User fill patterns of 16 words (pxSUFA): 1 the words 0x5555 and 0 alternating, 2 the words
// 0x0810, 0x0660, 0x9189, 0x6006 four times, 3 sixteen times 0x1111.
void Set_Fill_Pattern_1(void);
void Set_Fill_Pattern_2(void);
void Set_Fill_Pattern_3(void);
// The 16 words of pattern 1..3 (null for other numbers).
const unsigned short *Sketch_Fill_Pattern(int n);

// ---- primitives ----------------------------------------------------------------------------------
void Sketch_Line(double x1, double y1, double x2, double y2);
void Sketch_Point(double x, double y);
void Sketch_Rect(double x1, double y1, double x2, double y2);
void Sketch_Centered_Rect(double xc, double yc, double w, double h);
void Sketch_Filled_Rect(double x1, double y1, double x2, double y2);
void Sketch_Filled_Centered_Rect(double xc, double yc, double w, double h);
// Filled in the sheet background (colour -1); the drawing colour stays.
void Sketch_Clear_Rect(double x1, double y1, double x2, double y2);
void Sketch_Circle(double xc, double yc, double r);
void Sketch_Filled_Circle(double xc, double yc, double r);
void Sketch_Polygon(int n, const double *xs, const double *ys);
void Sketch_Filled_Polygon(int n, const double *xs, const double *ys);
// A filled quadrilateral of the world width centred on the segment; with a pattern (16 words) it
// is filled with that pattern and the fill style is solid again afterwards.
void Sketch_Band(double x1, double y1, double x2, double y2, double width,
                 const unsigned short *pattern);
// Shaft and head at (x2, y2); the head is at most as long as the arrow and at most as wide as it
// is long. filled 1: a filled triangle, else two lines.
void Sketch_Arrow(double x1, double y1, double x2, double y2, double headLength, double headWidth,
                  int filled);
// Two filled arrows of the given pixel lengths from (X0, Y0), turned by the angle, with labels.
void Sketch_Axes(double X0, double Y0, const char *xLabel, const char *yLabel, double xLength,
                 double yLength, double angle, double scale);
void Sketch_Axes_2(double X0, double Y0, const char *xLabel, const char *yLabel, double ignored,
                   double xLength, double yLength, double angle, double scale);
// A dimension line five pixels beyond both ends, extension lines of the offset (pixels), the text
// above its middle and the raised text behind it. Mode 0: y1 and y2 are pixels; mode 1: x1 and
// x2 are pixels; other modes: all world.
void Sketch_Dimension(int mode, double x1, double y1, double x2, double y2, const char *text,
                      const char *raised, double offset);
// The same with the segment's length as text: below 1 in centimetres with a raised 5 for half
// centimetres, else metres with two decimals (and the raised 5); nothing below 0.01.
void Sketch_Dimension_Value(int mode, double x1, double y1, double x2, double y2, double offset);
// The two texts of a length (text of 32, raised of 8 bytes); 0 when nothing is drawn.
int Sketch_Dimension_Texts(double length, char *text, char *raised);

// ---- texts (the font flags selected around each, Pop_RFont / Push_RFont) ---------------------------
void Sketch_Text(double x, double y, const char *text, int fontFlags, int bold);
void Sketch_Text_Plain(double x, double y, const char *text, int fontFlags);
void Sketch_Text_Bold(double x, double y, const char *text, int fontFlags);
// Ends at the point.
void Sketch_Text_Right(double x, double y, const char *text, int fontFlags);
// In the 10 × 10 box around the point: horizontal 1 right-aligned, 4 centred, other left; vertical
// 0 on the base line, 4 middle, other top.
void Sketch_Text_Aligned(double x, double y, const char *text, int fontFlags, int vertical,
                         int horizontal);
// Pixel width in the font flags without the bold bit 0x10000, plus 5 with it, else plus 3.
int Text_Width_Flags(const char *text, int fontFlags);

// ---- bit sets -------------------------------------------------------------------------------------
struct BIT_SET {
    int bits;
    int tag;
    int used;
    unsigned char *bytes;  // (bits + 7) / 8 zeroed bytes (Safe_Realloc)
};
void Init_Bit_Set(BIT_SET *set, int bits, int tag);
