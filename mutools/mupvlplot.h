// Drawing blocks of the print list and the plot file written beside them.
//
// A drawing block of the print list is "#SHOWGRAFIC", the caption flags and lines, "-1", the
// paper extents "%lf %lf %lf %lf" (x1, x2, y1, y2 in cm), one code line per drawing instruction
// and an end line holding -1 that the owner of the block writes. One block is current at a time
// (Grafic_File); the opener fixes how world points become paper points: turned by the rotation
// about the origin (x' = cos a x + sin a y, y' = cos a y - sin a x), then multiplied by the x and
// y scales (cm per world unit).
//
// Code lines (x, y paper cm; «» stands for the bytes 0xAE and 0xAF around a text):
//   " 1  x1 y1 x2 y2"  line               " 2 x y «t»"        text        " 3 x y «t»"  turned text
//   " 4 n", " 7 n", " 8 n", " 16 v", " 23 a b"  codes the viewer reads (written by their owners)
//   " 6 w"  line width                   " 9 x y x y code «t»"  aligned text ("10": turned)
//   " 13 h" text height                  " 14 angle 0"  angle of following turned texts (degrees)
//   " 18 n x y ..."  filled polygon      " 20  p"  fill pattern 0-64   " 24  x1 y1 x2 y2" filled box
//   " 27 x y %FONT%\name"  picture       " 30" / " 31" push / pop (" 52" / " 53" in RGB mode)
//   " 38 n values 0"  dash pattern       "50 r g b" pen, "51 r g b" fill colour (RGB mode only)
//   "59", "60", "61", "62 n"  colour groups (RGB mode only)
//
// While a plot file is open every primitive also writes its geometry there as entity records
// ("orvo-Sheetora (1.0)A" vector format): world coordinates after the turn, not scaled, with y
// mirrored about the block's mirror sum when the block's y axis points down.
//
// The state is process-wide (one block, one plot file, single thread). Every code goes through
// Fprintf_If_Open: without a block file nothing is written while the state, the drawing box and
// the plot file are still served. Caller texts are written through "%s"; only the explicit format
// arguments of the _Printf forms and the plot title are formats.
#pragma once

#include <cstdio>

// ---- The current block ------------------------------------------------------------------------

// The file of the current block; callers add their own code lines and the end line " -1\n".
extern FILE *Grafic_File;
// The plot file while one is open (null: no entity records).
extern FILE *Plot_File;

// A caption block: six slots of 80 bytes (480 bytes), slot k = 1..6 at byte 80 (k - 1), each a
// zero-terminated text; a slot with a first byte other than 0 is set. Slots 1-3 form the first
// caption group, 4-6 the second.
enum { GRAFIC_CAPTION_SIZE = 80, GRAFIC_CAPTION_SLOTS = 6 };

// Makes fp the current block file and writes the block header. The box (x1, y1)-(x2, y2) is in
// world units; the order of each pair gives the direction of the axis on paper (y1 >= y2: y
// points down, and plot y values are mirrored). A rotation that rounds to 0 at three decimals
// leaves the box unturned while the primitives still turn their points by it. captions may be
// null. Returns what the last write returned.
int Open_Pvl_Grafic_XY(FILE *fp, double x1, double y1, double x2, double y2, double xScale,
                       double yScale, double rotation, const char *captions);
int Open_Pvl_Grafic(FILE *fp, double x1, double y1, double x2, double y2, double scale,
                    double rotation, const char *captions);

// " 30" / " 31" (with " 52" / " 53" in RGB mode). The saved state has ONE level: the text angle,
// the rotation and, with a plot file, its pen, filling, line type and font. Two pushes followed
// by two pops restore, at each pop, what the second push saved.
void Grafic_Push_State(void);
void Grafic_Pop_State(void);

// " 20  n" while the fill-pattern switch is on, else " 20  0".
void Grafic_Fill_Pattern(int n);
// The fill-pattern switch (initially on): off writes patterns as 0 and leaves out the fills that
// depend on it (Grafic_Fill_Polygon, the fill of Grafic_Bar, Grafic_Fill_Index).
void Set_Grafic_Fill_Patterns(int on);
int Get_Grafic_Fill_Patterns(void);
// RGB mode (initially on): off writes no colour codes (50, 51, 52, 53, 59-62).
void Set_Grafic_RGB_Mode(int on);
int Get_Grafic_RGB_Mode(void);

// Stores the current block file and makes fp current; Pop_Grafic_File makes the stored file
// current again and returns it. One level: a second push replaces the stored file.
void Push_Grafic_File(FILE *fp);
FILE *Pop_Grafic_File(void);

// World lengths along x and y of a paper length; each output may be null.
void Paper_To_World_Length(double length, double *x, double *y);
// Paper point of a world point (turned, then scaled); each output may be null.
void Grafic_Paper_Point(double x, double y, double *px, double *py);
// The first index i with min(paper height / drawing height, paper width / drawing width) above
// 1 / scales[i] (scales are ratio denominators, the preferred one first). -1 when none fits, with
// the message of a too small scale in message mode 0.
int Choose_Grafic_Scale(double paperWidth, double paperHeight, double drawingWidth,
                        double drawingHeight, int n, const double *scales);

// The world extent of everything drawn since the last reset (before the turn); empty after a
// reset (1e100, 1e100, -1e100, -1e100). Each output may be null.
void Reset_Drawing_Box(void);
void Get_Drawing_Box(double *minX, double *minY, double *maxX, double *maxY);

// The state the opener fixed: scales, rotation (radians), x direction (1 when x2 > x1, else 3),
// y-down flag and mirror mode (1 and 2 when y1 >= y2, else 0 and 0), mirror sum (y1 + y2 after
// the turn) and orientation sign (+1 when both axes run the same way, else -1).
double Get_Grafic_X_Scale(void);
double Get_Grafic_Y_Scale(void);
double Get_Grafic_Rotation(void);
int Get_Grafic_X_Direction(void);
int Get_Grafic_Y_Down(void);
int Get_Grafic_Mirror_Mode(void);
double Get_Grafic_Mirror_Sum(void);
double Get_Grafic_Orientation(void);
// The dimension writer's toggle of staggered texts; every opener sets it to 0.
extern int Grafic_Dimension_Stagger;

// ---- Plot file ----------------------------------------------------------------------------------

// The header writer of Open_Plot_File_With_Header: (file, number, -min x, -min y, width, height).
typedef void (*PLOT_HEADER_FCT)(FILE *fp, int number, double originX, double originY,
                                double width, double height);

// Starts the plot file fp (opened for writing by the caller; Close_Plot_File closes it): header
// with the grey tables (the _Colour form: coloured tables), "*ENTITIES", "-setcoorsys 0",
// "-setlayer 0"; both counters 1; pen 41, filling 17, line type 0, font 0. The box is the drawing's
// box in world units, turned by the rotation for its extent. A null fp leaves the plot output off.
// A file opened before and not closed stays with its caller.
void Open_Plot_File(FILE *fp, double x1, double y1, double x2, double y2, double scale,
                    double rotation, const char *titleFormat, ...) __attribute__((format(printf, 8, 9)));
void Open_Plot_File_Colour(FILE *fp, double x1, double y1, double x2, double y2, double scale,
                           double rotation, const char *titleFormat, ...) __attribute__((format(printf, 8, 9)));
void Open_Plot_File_With_Header(FILE *fp, double x1, double y1, double x2, double y2,
                                double scale, double rotation, int number, PLOT_HEADER_FCT header);
// "*EOI\n\n", closes the file and forgets it; nothing without a plot file.
void Close_Plot_File(void);
// Header lines up to "*EOT" (the coordinates line uses the plot scale of the opener).
void Write_Plot_Header(FILE *fp, const char *title, double originX, double originY, double width,
                       double height);
void Write_Plot_Header_Colour(FILE *fp, const char *title, double originX, double originY,
                              double width, double height);
// Selections of the following entities, clamped: pen 0..41, filling -1..17 (negative: no area
// records), line type 0..3, font 0..11. The layer (0..4) is written as "-setlayer n".
void Set_Plot_Pen(int n);
void Set_Plot_Filling(int n);
void Set_Plot_Linetype(int n);
void Set_Plot_Font(int n);
void Set_Plot_Layer(int n);
int Get_Plot_Pen(void);
int Get_Plot_Filling(void);
int Get_Plot_Linetype(void);
int Get_Plot_Font(void);
// Numbers of the next point and segment records.
int Get_Plot_Point_Counter(void);
int Get_Plot_Segment_Counter(void);

// ---- Colours, dash patterns and fill patterns ----------------------------------------------

// 0xBBGGRR with each channel limited to 0..255; Unpack_RGB's outputs may be null.
int Pack_RGB(int r, int g, int b);
void Unpack_RGB(int colour, int *r, int *g, int *b);
// The colour with its HSL lightness times (1 + percent / 100); channels are not limited (a
// lightness above 1 gives channels above 255), a lightness of 0 or less gives black.
void Change_RGB_Lightness(int r, int g, int b, double percent, int *outR, int *outG, int *outB);
// "50 r g b" with the pen lightness change applied; the colour is kept as the last pen colour.
void Grafic_Pen_Color(int colour);
void Grafic_Pen_RGB(int r, int g, int b);
// Stores the pen lightness change (percent) and writes the last pen colour again with it.
void Set_Grafic_Pen_Lightness(double percent);
// "51 r g b" with the fill lightness change applied; kept as the last fill colour.
void Grafic_Fill_Color(int colour);
void Grafic_Fill_RGB(int r, int g, int b);
// Stores percent as fill lightness change and writes the last fill colour as pen colour.
void Grafic_Pen_From_Fill(double percent);
// Nearest_RGB_Color of the colour made lighter / darker by percent.
int Lighter_Color(int colour, double percent);
int Darker_Color(int colour, double percent);
void Grafic_Code_59(void);
void Grafic_Code_60(void);
void Grafic_Code_61(void);
// "61", "62 value", "59", " 20  pattern", "60"; "20 0" only while the fill-pattern switch is off;
// nothing at all in RGB mode off.
void Grafic_Fill_Index(int value, int pattern);
// " 38 n values 0": 1 "0.1 0.1", 2 "0.03 0.05", 3 "0.28 0.05 0.04 0.05", 4 "0.01 0.28", else solid.
void Grafic_Dash_Style(int style);
// A paragraph and a block of the 65 fill patterns with their numbers.
void Write_Fill_Pattern_Page(FILE *fp);
// The page in the temporary print list ".TMP" of the component, shown in the print-list viewer.
void Show_Fill_Patterns(void);

// ---- Texts ------------------------------------------------------------------------------------

// The angle of turned texts, radians, times the block's orientation sign; values above 2 pi are
// brought into (0, 2 pi], negative ones are kept.
void Set_Grafic_Text_Angle(double angle);
double Get_Grafic_Text_Angle(void);
// Alignment of formatted texts: kind 3 left, 4 centre, 1 right; type 0 bottom, 4 middle, 2 top.
int Grafic_Text_Code(int type, int kind);
int Plot_Text_Alignment(int type, int kind);
void Grafic_Text_Turned(double x, double y, const char *text);
void Grafic_Text_Rotated(double x, double y, const char *text);
void Grafic_Text_Printf_Rotated(double x, double y, int type, int kind, const char *format, ...)
    __attribute__((format(printf, 5, 6)));
void Grafic_Text_Printf(double x, double y, int type, int kind, const char *format, ...)
    __attribute__((format(printf, 5, 6)));
void Grafic_Text_At(double x, double y, const char *text);
void Grafic_Text(double x, double y, const char *text);
void Grafic_Text_Right(double x, double y, const char *text);
void Grafic_Text_Under(double x, double y, const char *text);
void Grafic_Text_Over(double x, double y, const char *text);
void Grafic_Text_Vertical(double x, double y, const char *text);
// A label in a blank frame of half height 0.8 height / scale, turned with the drawing.
void Grafic_Framed_Text(const char *text, double x, double y, double height, double scale);
void Grafic_Framed_Text_Code4(double x, double y, double height, double scale, const char *text);
void Grafic_Framed_Label(double x, double y, double height, const char *text);
void Grafic_Framed_Number(double x, double y, double height, int number);
// A label in a blank circle.
void Grafic_Circled_Text(double x, double y, double height, double scale, const char *text);
void Grafic_Circled_Number(double x, double y, double height, double scale, int number);

// ---- Shapes (world coordinates; diameters for circular shapes; arc angles in degrees) -----------

void Grafic_Line(double x1, double y1, double x2, double y2);
// A line of two points relative to the centre; the relative part keeps its shape on paper when
// the two scales differ (both relative coordinates take the x scale). No plot record.
void Grafic_Line_Relative(double dx1, double dy1, double dx2, double dy2, double xc, double yc);
// An open arrowhead at (x1, y1), the line running to (x2, y2).
void Grafic_Line_Arrow(double x1, double y1, double x2, double y2, double headLength,
                       double headWidth);
void Grafic_Rect(double x1, double y1, double x2, double y2);
void Grafic_Rect_Centered(double x, double y, double width, double height);
void Grafic_Fill_Rect(double x1, double y1, double x2, double y2);
void Grafic_Fill_Rect_Centered(double x, double y, double width, double height);
// The outer rectangle filled with the current pattern, the inner one (when strictly inside)
// with pattern 0, which stays in force.
void Grafic_Fill_Rect_Hole(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4);
// Chords on a fixed grid of angles from 0 (pi/32 up to a sweep of 180, else pi/16).
void Grafic_Arc(double xc, double yc, double diameter, double start, double sweep);
void Grafic_Arc_Uniform(double xc, double yc, double diameter, double start, double sweep);
void Grafic_Fill_Sector(double xc, double yc, double diameter, double start, double sweep);
void Grafic_Slot(double xc, double yc, double width, double height);
void Grafic_Fill_Slot(double xc, double yc, double width, double height);
void Grafic_Fill_Circle(double xc, double yc, double diameter);
void Grafic_Fill_Circle_Uniform(double xc, double yc, double diameter);
void Grafic_Fill_Ring(double xc, double yc, double outerDiameter, double innerDiameter);
// The caller's arrays are read only.
void Write_Grafic_Polygon(int n, const double *x, const double *y);
void Write_Grafic_Triangle(const double *x, const double *y);
void Write_Grafic_Quad(const double *x, const double *y);
void Grafic_Fill_Polygon(int n, const double *x, const double *y);
// Outer ring of n points; m polygonal holes whose counts[k] points follow one another in hx, hy;
// c circular holes with centres cx, cy and areas.
void Grafic_Fill_Polygon_Holes(int n, const double *x, const double *y, int m, const int *counts,
                               const double *hx, const double *hy, int c, const double *cx,
                               const double *cy, const double *areas);
// |n| points; closed for n >= 0, open for n < 0; nothing below 2 points.
void Grafic_Polyline(int n, const double *x, const double *y);
// A strip of the given width along the line: filled while the fill switch is on, outlined when
// outline is set.
void Grafic_Bar(double x1, double y1, double x2, double y2, double width, int outline);
