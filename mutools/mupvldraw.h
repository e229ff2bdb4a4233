// Ready-made structural drawings of the print-list drawing blocks (mupvlplot.h): dimensions and
// dimension chains, axis and level symbols, arrows and loads, supports and fasteners, leader
// labels. Everything draws into the current block in its world coordinates and, while a plot
// file is open, into the plot file; nothing else is written. Paper sizes are centimetres; xs and
// ys below are the block's scales, smax the larger one.
//
// Caller texts (labels, captions) are always written as they are: a "%" in a label prints as a
// percent sign and is never read as a format.
#pragma once

#include <cstdio>

struct PTRARR;

// ---- Dimensions ---------------------------------------------------------------------------------

// Dimension style bits: 1 no end mark at the first point, 2 none at the second, 8 small circles in
// place of oblique ticks, 16 number form switch (whole numbers in Grafic_Dimension_Value, metres
// in Grafic_Dimension_Cm).
void Set_Dimension_Style(int flags);
// Texts that do not fit alternate between two distances while the switch is on (initially on).
void Dimension_Stagger_On(void);
void Dimension_Stagger_Off(void);

// One dimension p1-p2 with base size d (paper cm; texts 2.1 d high), the main text and a raised
// text (may be empty), the text width (world) and the side (-1 beyond p1, 1 beyond p2, 0 middle).
// Returns the distance level of the text: 0 at the line, 2 or 3.2 when staggered; 0 and nothing
// written for a length below 0.01.
double Grafic_Dimension(double x1, double y1, double x2, double y2, double d, const char *text,
                        const char *raised, double textWidth, int side);
// Text modes of the following forms: -1 / 1 text beyond the first / second point; -2 / 2 the
// same only when the text does not fit; any other value: middle, staggered when it does not fit.
// length / divisor with a raised 5 for halves (divisor <= 0: the raised first decimal).
double Grafic_Dimension_Value(int mode, double x1, double y1, double x2, double y2, double d,
                              double divisor);
// 0 when |divisor| < 0.00001, else Grafic_Dimension_Value.
double Grafic_Dimension_Value_If(double x1, double y1, double x2, double y2, double d,
                                 double divisor, int mode);
// Length in metres written as centimetres below 1 m ("24" raised "5"), else as metres ("1.24").
double Grafic_Dimension_Cm(double x1, double y1, double x2, double y2, double d);
// Whole units with the first decimal raised.
double Grafic_Dimension_Decimal(double x1, double y1, double x2, double y2, double d, int mode);
// Grafic_Dimension_Decimal on the line moved by offset to the left of p1 -> p2.
double Grafic_Dimension_Offset(double x1, double y1, double x2, double y2, double offset,
                               double d, int mode);
// A chain of Grafic_Dimension_Cm through the points moved onto the line (x1, y1)-(x2, y2), in
// their order along it. The caller's arrays are read only.
void Grafic_Dimension_Points(int n, const double *x, const double *y, double x1, double y1,
                             double x2, double y2, double d);
// Appends a point (two doubles, malloc) to the chain array; 1, or 0 when it cannot be stored.
int Add_Dimension_Point(PTRARR *array, double x, double y);
// Chain through the collected points: kind 0 / 2 horizontal on y = position sorted by x
// descending / ascending, 1 / 3 vertical on x = position sorted by y descending / ascending.
// unit "cm": Grafic_Dimension_Value with the divisor (nothing for a zero divisor), "mm":
// Grafic_Dimension_Decimal, otherwise Grafic_Dimension_Cm. The points are freed and the array
// emptied (not for an unknown kind). Returns the largest level.
double Grafic_Dimension_Chain(PTRARR *array, const char *unit, int kind, double position,
                              double d, double divisor, int mode);
// Chains along the line through (x0, y0) at angle (radians); _Along sorts by x ascending,
// _Sorted by order (1 x descending, 2 x ascending, 3 y descending, 4 y ascending, else as
// collected). Points freed, array emptied; the largest level.
double Grafic_Dimension_Chain_Along(PTRARR *array, const char *unit, double x0, double y0,
                                    double angle, double d, double divisor, int mode);
double Grafic_Dimension_Chain_Sorted(PTRARR *array, const char *unit, double x0, double y0,
                                     double angle, double d, double divisor, int mode, int order);

// ---- Axis and level symbols (sizes on paper) --------------------------------------------------

void Grafic_Axes(double x, double y, const char *first, const char *second, double size,
                 double angle);
void Grafic_Axis_Arrow(double x, double y, double size, double angle, const char *text);
// A triangle standing on its tip at (x, y): black (pattern 64) when filled, else blank.
void Grafic_Level_Triangle(double x, double y, const char *text, int filled, double size);
// The black triangle with two bars under its tip (water level).
void Grafic_Level_Triangle_Bars(double x, double y, const char *text, double size);
// The triangle with the given fill pattern, a line of the given paper length and two texts.
void Grafic_Level_Mark(double x, double y, double length, const char *first, const char *second,
                       int pattern, double size);

// ---- Arrows and loads (sizes in world units) ------------------------------------------------------

// Arrow styles: 0 open, 1 outlined head, 2 filled head (pattern 55); any other draws nothing.
// Tip at (x, y), direction in radians, shaft length L, head length a, head width w.
void Grafic_Arrow(double x, double y, double direction, double L, double a, double w, int style);
// The same with the label w behind the tail, aligned by the direction.
void Grafic_Arrow_Label(double x, double y, double direction, double L, double a, double w,
                        int style, double textHeight, const char *label);
void Grafic_Arrow_To(double tipX, double tipY, double tailX, double tailY, double a, double w,
                     int style);
// An arc with an arrowhead at its end angle (radians), pointing towards rising angles; a negative
// radius puts the head at the opposite point of the circle.
void Grafic_Moment_Arrow(double xc, double yc, double r, double start, double end, double a,
                         double w, int style, double textHeight, const char *label);
// Single loads: the arrow's tip at (x, y), its tail d above (right of) it.
void Grafic_Point_Load_Vertical(double x, double y, double d, const char *label);
void Grafic_Point_Load_Horizontal(double x, double y, double d, const char *label);

// A uniform line load: filled arrows of length e down onto P1 -> P2 and the labelled value.
void Grafic_Line_Load(double x1, double y1, double x2, double y2, double e, double textHeight,
                      const char *label);
// A linearly varying load on the line (x1, -depth1) -> (x2, -depth2), arrows e ... f long.
void Grafic_Line_Load_Depth(double x1, double depth1, double x2, double depth2, double e,
                            double f, double textHeight, const char *label);
// A chain of open arrows along P1 -> P2 pointing forward for positive values of the value
// running from e to f, backward otherwise.
void Grafic_Arrows_Along_Line(double x1, double y1, double x2, double y2, double e, double f);
// Load diagrams: open arrows onto P1 -> P2 whose tails lie on the ordinates e ... f, horizontal,
// vertical or normal to the line.
void Grafic_Load_Diagram_Horizontal(double x1, double y1, double x2, double y2, double e, double f);
void Grafic_Load_Diagram_Vertical(double x1, double y1, double x2, double y2, double e, double f);
void Grafic_Load_Diagram_Normal(double x1, double y1, double x2, double y2, double e, double f);

// ---- Supports and fasteners -----------------------------------------------------------------------

// Support triangle with its apex at (x, y), turned clockwise by angle (degrees), sized by s
// (paper); optional hinge circle and ground line.
void Grafic_Support_Symbol(double x, double y, double angle, int pattern, int hinge, int ground,
                           double s);
// The hatched ground under a fixed support.
void Grafic_Ground_Hatch(double x, double y, double angle, double s);
// A hatched strip of width w (world) along P1 -> P2: side 0 below / left, 1 above / right,
// 2 right of the direction, 3 left of it; any other side: the line itself.
void Grafic_Hatched_Strip(double x1, double y1, double x2, double y2, double w, int side);
// Bolt and pin symbols, world sizes: 0 head with washer (side view), 1 nut with washer and bolt
// end, 2 and 3 hexagons in plan, 4 and 5 pins with bars, 6 and 7 crossed dots; e extra length.
void Grafic_Fastener_Symbol(int kind, double s, double x, double y, double e);

// ---- Leader labels and bold text ------------------------------------------------------------------

// A label on an underline at the knee (kx, ky) with a leader from (x, y) to the nearer end; the
// format and its arguments make the label (at most 255 characters), which is then written as it
// is.
void Grafic_Leader_Label(double x, double y, double kx, double ky, double h, const char *format,
                         ...) __attribute__((format(printf, 6, 7)));
// The same with a small filled right triangle after the text unless noMarker is set.
void Grafic_Leader_Label_Marker(double x, double y, double kx, double ky, int noMarker, double h,
                                const char *format, ...) __attribute__((format(printf, 7, 8)));
// The text overprinted four times 0.01 cm apart.
void Grafic_Text_Bold(double x, double y, const char *text);

// ---- Dimension, section and bar-layout marks (sizes on paper) -----------------------------------

// A dimension arrow P1 <-> P2 with an upper text above the line and an inner text (in a gap of the
// line when the upper text is empty, else below the line).
void Grafic_Dimension_Arrow(double x1, double y1, double x2, double y2, const char *upper,
                            const char *inner);
// A dash-dot section line with strokes of paper length 2 e (to the left for e > 0), arrows and
// letters at the ends whose letter is not null.
void Grafic_Section_Line(double x1, double y1, double x2, double y2, double e, const char *start,
                         const char *end);
// The layout mark of a reinforcement layer along P1 -> P2: grade index 0..2, diameter index 0..9.
// 0 and nothing written for a range shorter than 5 units or an index outside its table.
int Grafic_Bar_Layout_Mark(double x1, double y1, double x2, double y2, double s, int grade,
                           int diameter, double spacing, double area, double cover, double V,
                           int number);

// ---- Member diagrams ------------------------------------------------------------------------------

// An ordinate diagram of values along a straight member. The two arrays belong to the record
// (Init / Copy / Free); the record itself belongs to the caller.
typedef struct Pvl_Member_Diagram {
    char name[12];       // at most 11 characters; not drawn
    int fillPattern;     // pattern of the area; negative: no pattern code
    double startX, startY, endX, endY;
    int dashedFibre;     // non-zero: the dashed fibre 0.1 cm right of start -> end
    int reserved;
    int count;           // stations
    double *positions;   // distance of each station from the start, ascending
    double *values;
    double valueScale;   // world units per unit of value
    double labelOffset;  // paper cm between an ordinate's end and its label
    int decimals;        // decimals of the labels
    int flip;            // non-zero: positive values to the right of start -> end
} Pvl_Member_Diagram;

void Init_Member_Diagram(Pvl_Member_Diagram *diagram, int count);
void Copy_Member_Diagram(Pvl_Member_Diagram *target, const Pvl_Member_Diagram *source);
void Free_Member_Diagram(Pvl_Member_Diagram *diagram);
void Grafic_Member_Diagram(const Pvl_Member_Diagram *diagram);

// ---- Diagram frames with value axes ---------------------------------------------------------------

enum { PVL_DIAGRAM_CAPTION_SIZE = 100 };

typedef struct Pvl_Diagram_Frame {
    double width, height;                                    // paper cm of the whole block
    double topMargin, rightMargin, bottomMargin, leftMargin; // paper cm around the value ranges
    double xMin, xMax, yMin, yMax;
    int xDirection;    // 1 x to the right, else to the left; 3 also right-aligns the x caption
    int yDirection;    // 0 y upwards, else downwards; 2 also bottom-aligns the y caption
    double xTickStep;  // <= 0: no ticks
    double yTickStep;
    int grid;          // non-zero: dashed grid lines through the ticks
    char xCaption[PVL_DIAGRAM_CAPTION_SIZE];
    char yCaption[PVL_DIAGRAM_CAPTION_SIZE];
} Pvl_Diagram_Frame;

Pvl_Diagram_Frame *Init_Diagram_Frame(Pvl_Diagram_Frame *frame);
// Opens a block in value coordinates on fp and draws the axes: 0, or 1 with nothing written for
// ranges that are empty or reversed at three decimals (then Close_Pvl_Diagram and Plot_Pvl_Curve
// write nothing until the next successful open).
int Open_Pvl_Diagram(FILE *fp, const Pvl_Diagram_Frame *frame);
void Close_Pvl_Diagram(void);
// A block of its own with the axes through 0 and the polyline; nothing for a zero x or y range.
void Plot_Pvl_Curve(FILE *fp, int count, const double *x, const double *y, int xDirection,
                    int yMirrored, double width, double height);

// ---- Depth diagrams ---------------------------------------------------------------------------------

// The values over depth in the box (x1, y1)-(x2, y2) (left, bottom, right, top), value scale
// along the top, the name upright beside the zero line and an optional caption; count 2..100.
// With constant values the first and the last value of the caller's array are set to 0.
// 1 when drawn, 0 with nothing written.
int Grafic_Depth_Diagram(double x1, double y1, double x2, double y2, const double *depths,
                         double *values, int count, const char *name, const char *caption,
                         double h);
// The same with the values at even heights from the bottom to the top edge (z0 .. z1 only
// checked for a span of at least 0.1).
int Grafic_Depth_Diagram_Even(double x1, double y1, double x2, double y2, double z0, double z1,
                              double *values, int count, const char *name, const char *caption,
                              double h);
