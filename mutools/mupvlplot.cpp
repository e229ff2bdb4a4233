// Drawing blocks of the print list: the current block, its header and paper coordinates, the
// drawing state and the plot file beside the drawing (see mupvlplot.h). Shapes, texts and colours
// are in mupvlshape.cpp and mupvlgtext.cpp.
#include "mutools/mupvlplot.h"

#include "kvtlib/kvtpvl.h"
#include "mutools/mumessage.h"
#include "mutools/mupoly.h"
#include "mutools/mupvlplotstate.h"
#include "mutools/ttgeom.h"
#include "mutools/ttool.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

FILE *Grafic_File = nullptr;
FILE *Plot_File = nullptr;
int Grafic_Dimension_Stagger = 0;

namespace pvlplot {

// Its scales are divisors in the marks and in Paper_To_World_Length, so a zero scale handed to the
// opener yields infinite lengths there.
WriterState writer;
PlotState plot;

void turn(double &x, double &y)
{
    Transform_Points(&x, &y, 1, 0.0, 0.0, writer.rotation, 1.0);
}

void unturn(double &x, double &y)
{
    Transform_Points(&x, &y, 1, 0.0, 0.0, -writer.rotation, 1.0);
}

// Relies on the reversed limits set by Reset_Drawing_Box: the first point after a reset replaces
// all four.
void extendBox(double x, double y)
{
    writer.box[0] = std::min(writer.box[0], x);
    writer.box[1] = std::min(writer.box[1], y);
    writer.box[2] = std::max(writer.box[2], x);
    writer.box[3] = std::max(writer.box[3], y);
}

// mirrorSum belongs to the turned box, so y has to be turned before it comes here. For a block
// from y1 = 5 to y2 = 0 the sum is 5 and y = 1 becomes 4.
double plotY(double y)
{
    return writer.mirrorMode == 2 ? writer.mirrorSum - y : y;
}

bool plotAreas()
{
    return Plot_File && plot.filling >= 0;
}

// The line record defines its start point and refers to its end by number; the point record that
// follows defines that end. With both counters at 1 it uses points 1 and 2 and segment 1, and the
// next line begins at point 3, segment 2.
void plotLine(double x1, double y1, double x2, double y2)
{
    if (!Plot_File)
        return;
    std::fprintf(Plot_File, "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", plot.segment,
                 plot.point, x1, plotY(y1), plot.point + 1, plot.pen, plot.linetype);
    std::fprintf(Plot_File, "-point @%d %lf %lf\n", plot.point + 1, x2, plotY(y2));
    plot.point += 2;
    plot.segment += 1;
}

// Writes one side of a ring: it defines the side's start point and refers to the next number,
// which the following call has to define. No other counted record may therefore come between the
// sides of a ring. Unlike plotLine it writes y as given, without plotY.
void plotSegment(SegmentForm form, double x, double y, int first, bool closing, double radius)
{
    if (!Plot_File)
        return;
    const int next = closing ? first : plot.point + 1;
    switch (form) {
    case kPolygonSegment:
        std::fprintf(Plot_File, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 1 0.0 )\n", plot.segment,
                     plot.point, x, y, next, plot.pen);
        break;
    case kRectSegment:
        std::fprintf(Plot_File, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 0.0 )\n", plot.segment,
                     plot.point, x, y, next, plot.pen);
        break;
    case kRectClosing:
        std::fprintf(Plot_File, " 0 ( @%d ( @%d %.4f %.4f ) #%d %d 0 0 0.0 )\n", plot.segment,
                     plot.point, x, y, next, plot.pen);
        break;
    case kArcSegment:
        std::fprintf(Plot_File, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n", plot.segment,
                     plot.point, x, y, next, plot.pen, radius);
        break;
    }
    plot.segment += 1;
    plot.point += 1;
}

// Keeps the number of the first point so that the last side can refer back to it. Four points
// starting at number 7 refer to 8, 9, 10 and then 7. With n of 0 or less nothing is written.
void plotRing(SegmentForm form, int n, const double *x, const double *y, SegmentForm closingForm)
{
    const int first = plot.point;
    for (int k = 0; k < n; ++k)
        plotSegment(k == n - 1 ? closingForm : form, x[k], y[k], first, k == n - 1);
}

// Two arcs of radius r, from (xc, yc + r) to (xc, yc - r) and back, as the second one closes on
// the first point.
void plotCircleRing(double xc, double yc, double r)
{
    const int first = plot.point;
    plotSegment(kArcSegment, xc, yc + r, first, false, r);
    plotSegment(kArcSegment, xc, yc - r, first, true, r);
}

} // namespace pvlplot

using namespace pvlplot;

namespace {

// The one saved level of the drawing state (of the plot state only pen, filling, line type and
// font are given back).
struct SavedState {
    PlotState plot;
    double textAngle = 0.0;
    double rotation = 0.0;
} saved;

// Null until the first push, so a pop before that leaves no current block file.
FILE *storedGraficFile = nullptr;

// The flags line and the set slots of one caption group (slots first..first+2, 1-based).
void writeCaptionGroup(FILE *fp, const char *captions, int first)
{
    const char *slot[3];
    int set[3];
    for (int k = 0; k < 3; ++k) {
        // Turns the 1-based slot number into a byte offset: first = 4 gives 240, 320 and 400.
        slot[k] = captions + GRAFIC_CAPTION_SIZE * (first - 1 + k);
        set[k] = slot[k][0] != '\0' ? 1 : 0;
    }
    // The flags come before the texts and tell how many caption lines follow, since empty slots
    // write none.
    Fprintf_If_Open(fp, " %d %d %d\n", set[0], set[1], set[2]);
    for (int k = 0; k < 3; ++k) {
        if (!set[k])
            continue;
        // A slot holds at most 79 characters and its terminator.
        char text[GRAFIC_CAPTION_SIZE];
        // Copies 79 bytes whatever the text's length, so the caller's block must be readable in
        // full even when its last text is short.
        std::memcpy(text, slot[k], GRAFIC_CAPTION_SIZE - 1);
        text[GRAFIC_CAPTION_SIZE - 1] = '\0';
        Fprintf_If_Open(fp, " %s\n", text);
    }
}

// Extents of the four corners turned by the rotation, each axis keeping its direction.
void turnBox(double &x1, double &y1, double &x2, double &y2, double rotation)
{
    // For the box (0, 0)-(4, 2) turned by pi/2 the corners become (0, 0), (0, -4), (2, -4) and (2,
    // 0), so the extents are x 0 to 2 and y -4 to 0.
    double cx[4] = {x1, x2, x2, x1};
    double cy[4] = {y1, y1, y2, y2};
    Transform_Points(cx, cy, 4, 0.0, 0.0, rotation, 1.0);
    const double minX = cx[Index_Of_Extreme(4, cx, 0)];
    const double maxX = cx[Index_Of_Extreme(4, cx, 1)];
    const double minY = cy[Index_Of_Extreme(4, cy, 0)];
    const double maxY = cy[Index_Of_Extreme(4, cy, 1)];
    // Read before the corners are overwritten, because the order of each pair carries the axis
    // direction that the opener evaluates next. Equal values count as descending, as in the
    // opener's y1 >= y2.
    const bool xUp = x2 > x1;
    const bool yUp = y2 > y1;
    x1 = xUp ? minX : maxX;
    x2 = xUp ? maxX : minX;
    y1 = yUp ? minY : maxY;
    y2 = yUp ? maxY : minY;
}

void writeColourOrGrey(FILE *fp, bool colour, const char *title, double originX, double originY,
                       double width, double height);

} // namespace

// ---- The current block ------------------------------------------------------------------------

void pvlplot::startBlock(FILE *fp, double xScale, double yScale, double rotation)
{
    // Fill switch, RGB mode and drawing box are left alone and carry over from the block before;
    // the mirror and direction fields are set by Open_Pvl_Grafic_XY once the box has been turned.
    Grafic_Dimension_Stagger = 0;
    Grafic_File = fp;
    writer.xScale = xScale;
    writer.yScale = yScale;
    writer.smallerScale = std::min(xScale, yScale);
    writer.largerScale = std::max(xScale, yScale);
    writer.rotation = rotation;
    writer.textAngle = 0.0;
}

int Open_Pvl_Grafic_XY(FILE *fp, double x1, double y1, double x2, double y2, double xScale,
                       double yScale, double rotation, const char *captions)
{
    startBlock(fp, xScale, yScale, rotation);
    if (Round_Decimals(std::fabs(rotation), 3) != 0.0)
        turnBox(x1, y1, x2, y2, rotation);
    writer.mirrorSum = y1 + y2;
    writer.mirrorMode = y1 >= y2 ? 2 : 0;
    writer.yDown = y1 >= y2 ? 1 : 0;
    writer.xDirection = x2 > x1 ? 1 : 3;
    // Running x from 0 to 10 and y from 10 to 0 gives -1, while two reversed axes give +1 again.
    writer.orientation = (x2 > x1) == (y2 > y1) ? 1.0 : -1.0;

    if (captions) {
        Fprintf_If_Open(fp, "#SHOWGRAFIC\n");
        writeCaptionGroup(fp, captions, 1);
        writeCaptionGroup(fp, captions, 4);
    } else {
        Fprintf_If_Open(fp, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    }
    Fprintf_If_Open(fp, "%d\n", -1);
    return Fprintf_If_Open(fp, "%lf %lf %lf %lf\n", x1 * xScale, x2 * xScale, y1 * yScale,
                           y2 * yScale);
}

int Open_Pvl_Grafic(FILE *fp, double x1, double y1, double x2, double y2, double scale,
                    double rotation, const char *captions)
{
    return Open_Pvl_Grafic_XY(fp, x1, y1, x2, y2, scale, scale, rotation, captions);
}

namespace {

// The mode is read at each call, so switching it between a push and its pop writes an unpaired 52
// or 53.
void stateCodes(const char *code, const char *rgbCode)
{
    Fprintf_If_Open(Grafic_File, "%s", code);
    if (writer.rgbMode)
        Fprintf_If_Open(Grafic_File, "%s", rgbCode);
}

} // namespace

void Grafic_Push_State(void)
{
    stateCodes(" 30\n", " 52\n");
    if (Plot_File)
        saved.plot = plot;
    // The rotation is saved too, so code between push and pop may change it for its own drawing.
    saved.textAngle = writer.textAngle;
    saved.rotation = writer.rotation;
}

void Grafic_Pop_State(void)
{
    stateCodes(" 31\n", " 53\n");
    if (Plot_File) {
        // The selections only: the counters run on.
        plot.pen = saved.plot.pen;
        plot.filling = saved.plot.filling;
        plot.linetype = saved.plot.linetype;
        plot.font = saved.plot.font;
    }
    writer.textAngle = saved.textAngle;
    writer.rotation = saved.rotation;
}

void Grafic_Fill_Pattern(int n)
{
    Fprintf_If_Open(Grafic_File, " 20  %d\n", writer.fillPatterns ? n : 0);
}

void Set_Grafic_Fill_Patterns(int on) { writer.fillPatterns = on ? 1 : 0; }
int Get_Grafic_Fill_Patterns(void) { return writer.fillPatterns; }
void Set_Grafic_RGB_Mode(int on) { writer.rgbMode = on ? 1 : 0; }
int Get_Grafic_RGB_Mode(void) { return writer.rgbMode; }

void Push_Grafic_File(FILE *fp)
{
    storedGraficFile = Grafic_File;
    Grafic_File = fp;
}

FILE *Pop_Grafic_File(void)
{
    Grafic_File = storedGraficFile;
    return Grafic_File;
}

void Paper_To_World_Length(double length, double *x, double *y)
{
    if (x)
        *x = length / writer.xScale;
    if (y)
        *y = length / writer.yScale;
}

void Grafic_Paper_Point(double x, double y, double *px, double *py)
{
    turn(x, y);
    if (px)
        *px = paperX(x);
    if (py)
        *py = paperY(y);
}

int Choose_Grafic_Scale(double paperWidth, double paperHeight, double drawingWidth,
                        double drawingHeight, int n, const double *scales)
{
    // The tighter of the two directions decides. Paper 20 by 15 with a drawing of 30 by 10 gives
    // min(1.5, 0.667); for scales {1, 2} the first needs more than 1 and fails, the second more
    // than 0.5, so index 1 is returned. An exact fit is refused, and a null table or n of 0 ends
    // in the message.
    const double ratio = std::min(paperHeight / drawingHeight, paperWidth / drawingWidth);
    for (int i = 0; scales && i < n; ++i) {
        if (ratio > 1.0 / scales[i])
            return i;
    }
    Set_Message_Mode(MESSAGE_LINE);
    Put_Message("%s", "Ben\224tigter Ma\341stab f\201r Darstellung in der Druckliste zu klein!\n"
                      "  -> Geometriedaten \201berpr\201fen und korrigieren.");
    return -1;
}

void Reset_Drawing_Box(void)
{
    writer.box[0] = writer.box[1] = 1e100;
    writer.box[2] = writer.box[3] = -1e100;
}

void Get_Drawing_Box(double *minX, double *minY, double *maxX, double *maxY)
{
    if (minX)
        *minX = writer.box[0];
    if (minY)
        *minY = writer.box[1];
    if (maxX)
        *maxX = writer.box[2];
    if (maxY)
        *maxY = writer.box[3];
}

double Get_Grafic_X_Scale(void) { return writer.xScale; }
double Get_Grafic_Y_Scale(void) { return writer.yScale; }
double Get_Grafic_Rotation(void) { return writer.rotation; }
int Get_Grafic_X_Direction(void) { return writer.xDirection; }
int Get_Grafic_Y_Down(void) { return writer.yDown; }
int Get_Grafic_Mirror_Mode(void) { return writer.mirrorMode; }
double Get_Grafic_Mirror_Sum(void) { return writer.mirrorSum; }
double Get_Grafic_Orientation(void) { return writer.orientation; }

// ---- Plot file ----------------------------------------------------------------------------------

namespace {

const char kMarkOpen = '\256';
const char kMarkClose = '\257';

struct Font {
    const char *name;
    const char *colourName;
    int flag;
    double height;
    double slant;
};

// The row is the number given to Set_Plot_Font. Rows come in pairs, upright at 2k and slanted by
// 15 at 2k + 1, and the count 12 is repeated in that setter's limit 11, in the -fonts record and
// in its loop.
const Font kFonts[12] = {
    {" 0.18  normal  ", " 0.18  normal  ", 0, 1.8, 0},
    {" 0.18  kursiv  ", " 0.18  kursiv  ", 0, 1.8, 15},
    {" 0.20  normal  ", " 0.20  normal  ", 0, 2.0, 0},
    {" 0.20  kursiv  ", " 0.20  kursiv  ", 0, 2.0, 15},
    {" 0.35  normal  ", " 0.35  normal  ", 1, 3.5, 0},
    {" 0.35  kursiv  ", " 0.35  kursiv  ", 1, 3.5, 15},
    {" 0.50  normal  ", " 0.50  normal  ", 0, 5.0, 0},
    {" 0.50  kursiv  ", " 0.50  kursiv  ", 0, 5.0, 15},
    {" 0.70  normal  ", " 0.70  normal  ", 1, 7.0, 0},
    {" 0.70  kursiv  ", " 0.70  kursiv  ", 1, 7.0, 15},
    {" 1.0   normal  ", " 1.0   normal  ", 1, 10.0, 0},
    {" 1.00  kursiv  ", " 1.0   kursiv  ", 1, 10.0, 15},
};

const char *const kPenWidths[7] = {"0.180000", "0.200000", "0.350000", "0.500000",
                                   "0.750000", "1.000000", "0.020000"};

// Pen 7c + k has width k in colour c: pen 17 is colour 2 at 0.5. The clamp in Set_Plot_Pen and the
// pen numbers in the fillings rely on this order, so a width added to kPenWidths affects them too.
void writePens(FILE *fp)
{
    for (int c = 0; c <= 5; ++c)
        for (int k = 0; k < 7; ++k)
            std::fprintf(fp, " %d  %s %d\n", 7 * c + k, kPenWidths[k], c);
}

void writeColourOrGrey(FILE *fp, bool colour, const char *title, double originX, double originY,
                       double width, double height)
{
    if (!fp)
        return;
    std::fprintf(fp, "orvo-Sheetora (1.0)A\n%s\n%lf %lf\n0\n\n", title ? title : "", width,
                 height);
    std::fprintf(fp, "*TABLES\n");
    // The rows below list five colours, and writePens and the filling loops run to colour 5, so
    // the counts and the limits of the setters agree only with plot.colours at 5.
    std::fprintf(fp, "-colors %d\n", plot.colours);
    if (colour)
        std::fprintf(fp, " 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n"
                         " 5  255 255 0\n");
    else
        std::fprintf(fp, " 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n 4  198 198 198\n"
                         " 5  230 230 230\n");
    if (colour) {
        std::fprintf(fp, "-pens %d\n", 42);
        writePens(fp);
        std::fprintf(fp, "-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n"
                         " 3 1 0 1.0 2.0\n");
    } else {
        std::fprintf(fp, "-pens %d\n", 43);
        writePens(fp);
        std::fprintf(fp, " %d  0.0001 %d\n\n", 42, 5);
        std::fprintf(fp, "-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n2 2 0 3.0 1.0 0.5 1.0\n"
                         "3 1 0 1.0 2.0\n4 1 0 0.1 20.0\n");
    }
    std::fprintf(fp, "-fonts 12\n");
    for (int k = 0; k < 12; ++k) {
        const Font &f = kFonts[k];
        if (colour)
            std::fprintf(fp, " %d %c%s%c 0 %d %f 0.700000 3.000000 %f 1\n", k, kMarkOpen,
                         f.colourName, kMarkClose, f.flag, f.height, f.slant);
        else
            std::fprintf(fp, "%3d %c%s%c 0 %d %9.6f 0.700000 3.000000 %f 1\n", k, kMarkOpen,
                         f.name, kMarkClose, f.flag, f.height, f.slant);
    }
    if (colour) {
        std::fprintf(fp, "-fillings %d\n", 18);
        for (int c = 0; c <= 5; ++c) {
            // Three fillings for each colour, numbered 3c to 3c + 2: two with the thinnest pen 7c
            // + 6 and one with pen 7c. Colour 2 gives fillings 6, 7 and 8 with pens 20, 20 and 14.
            std::fprintf(fp, " %d -45.000000 1   0 1.000000 %d 0\n", 3 * c, 7 * c + 6);
            std::fprintf(fp, " %d 45.000000 2   0 1.000000 %d 0    1 1.000000 %d 1 \n", 3 * c + 1,
                         7 * c + 6, 7 * c + 6);
            std::fprintf(fp, " %d 0.000000 1   0 0.010000 %d 0\n", 3 * c + 2, 7 * c);
        }
    } else {
        std::fprintf(fp, "-fillings %d\n", plot.colours + 3);
        for (int j = 0; j <= 5; ++j)
            std::fprintf(fp, " %d 00.0 1 0 0.20000 %d 0\n", j, 7 * j + 2);
        std::fprintf(fp, " %d 0.000000 1   0 1.000000 1 0\n", 6);
        std::fprintf(fp, " %d 0.000000 1   0 10000.000000 1 4\n", 7);
    }
    // World units of a metre are assumed: at 2 cm per unit the ratio is 50 and the name reads
    // 1:50. The scale must not be zero.
    const double ratio = 100.0 / plot.scale;
    std::fprintf(fp, "-coordinates 1\n");
    std::fprintf(fp, " 0 %c1:%.0lf%c %.0lf 0 %lf %lf 0 0.0 0.0 0 0.0 0.0\n", kMarkOpen, ratio,
                 kMarkClose, ratio, originX * plot.scale, originY * plot.scale);
    std::fprintf(fp, "-layers 5\n");
    static const char *const layers[5] = {"Schnitt", "Bewehrung", "Verma\341ung", "Schraffur",
                                          "Texte"};
    for (int k = 0; k < 5; ++k)
        std::fprintf(fp, " %d %cFolie %d%c 1 1 %c%s%c\n", k, kMarkOpen, k + 1, kMarkClose,
                     kMarkOpen, layers[k], kMarkClose);
    std::fprintf(fp, "*EOT\n\n");
}

enum HeaderKind { kGrey, kColour, kCaller };

void openPlot(FILE *fp, double x1, double y1, double x2, double y2, double scale, double rotation,
              HeaderKind kind, const char *title, int number, PLOT_HEADER_FCT header)
{
    // Assigned before the test, so a null fp also ends the output to an earlier plot file;
    // counters and selections then keep their old values.
    Plot_File = fp;
    // Has to precede the header, whose coordinates record divides by it.
    plot.scale = scale;
    if (!fp)
        return;
    double cx[4] = {x1, x2, x1, x2};
    double cy[4] = {y1, y1, y2, y2};
    Transform_Points(cx, cy, 4, 0.0, 0.0, rotation, 1.0);
    // The negated minima handed to the header are the shift that brings the box to zero: x from -2
    // to 8 gives an origin of 2 and a width of 10 times the scale.
    const double minX = *std::min_element(cx, cx + 4);
    const double maxX = *std::max_element(cx, cx + 4);
    const double minY = *std::min_element(cy, cy + 4);
    const double maxY = *std::max_element(cy, cy + 4);
    const double width = (maxX - minX) * scale;
    const double height = (maxY - minY) * scale;
    plot.point = 1;
    plot.segment = 1;
    switch (kind) {
    case kGrey: Write_Plot_Header(fp, title, -minX, -minY, width, height); break;
    case kColour: Write_Plot_Header_Colour(fp, title, -minX, -minY, width, height); break;
    case kCaller:
        // Without a header function the file begins with the entities.
        if (header)
            header(fp, number, -minX, -minY, width, height);
        break;
    }
    std::fprintf(fp, "*ENTITIES\n");
    std::fprintf(fp, "-setcoorsys 0\n");
    std::fprintf(fp, "-setlayer %d\n", 0);
    // Unlike the layer record above, these calls write nothing; they set the state that the
    // following entity records print.
    Set_Plot_Pen(7 * plot.colours + 6);
    Set_Plot_Filling(3 * plot.colours + 2);
    Set_Plot_Linetype(0);
    Set_Plot_Font(0);
}

int clampTo(int n, int low, int high) { return std::max(low, std::min(n, high)); }

} // namespace

namespace {

// The title formatted into at most 255 characters.
std::string plotTitle(const char *format, va_list ap)
{
    char title[256] = "";
    if (format)
        std::vsnprintf(title, sizeof title, format, ap);
    return title;
}

} // namespace

void Open_Plot_File(FILE *fp, double x1, double y1, double x2, double y2, double scale,
                    double rotation, const char *titleFormat, ...)
{
    va_list ap;
    va_start(ap, titleFormat);
    // Formatted even when fp is null, so the arguments must fit the format in that case too.
    const std::string title = plotTitle(titleFormat, ap);
    va_end(ap);
    openPlot(fp, x1, y1, x2, y2, scale, rotation, kGrey, title.c_str(), 0, nullptr);
}

void Open_Plot_File_Colour(FILE *fp, double x1, double y1, double x2, double y2, double scale,
                           double rotation, const char *titleFormat, ...)
{
    va_list ap;
    va_start(ap, titleFormat);
    const std::string title = plotTitle(titleFormat, ap);
    va_end(ap);
    openPlot(fp, x1, y1, x2, y2, scale, rotation, kColour, title.c_str(), 0, nullptr);
}

void Open_Plot_File_With_Header(FILE *fp, double x1, double y1, double x2, double y2,
                                double scale, double rotation, int number, PLOT_HEADER_FCT header)
{
    openPlot(fp, x1, y1, x2, y2, scale, rotation, kCaller, nullptr, number, header);
}

void Close_Plot_File(void)
{
    // A second close does nothing, as the pointer is cleared at the end. The caller hands over fp
    // and must not close it as well.
    if (!Plot_File)
        return;
    std::fprintf(Plot_File, "*EOI\n\n");
    std::fclose(Plot_File);
    Plot_File = nullptr;
}

void Write_Plot_Header(FILE *fp, const char *title, double originX, double originY, double width,
                       double height)
{
    writeColourOrGrey(fp, false, title, originX, originY, width, height);
}

void Write_Plot_Header_Colour(FILE *fp, const char *title, double originX, double originY,
                              double width, double height)
{
    writeColourOrGrey(fp, true, title, originX, originY, width, height);
}

void Set_Plot_Pen(int n) { plot.pen = clampTo(n, 0, 7 * plot.colours + 6); }
// The lower limit is -1, not 0: a negative filling makes plotAreas false.
void Set_Plot_Filling(int n) { plot.filling = clampTo(n, -1, 3 * plot.colours + 2); }
void Set_Plot_Linetype(int n) { plot.linetype = clampTo(n, 0, 3); }
void Set_Plot_Font(int n) { plot.font = clampTo(n, 0, 11); }

// Written at once and not kept in the state, so Grafic_Pop_State does not bring back an earlier
// layer.
void Set_Plot_Layer(int n)
{
    if (Plot_File)
        std::fprintf(Plot_File, "-setlayer %d\n", clampTo(n, 0, 4));
}

int Get_Plot_Pen(void) { return plot.pen; }
int Get_Plot_Filling(void) { return plot.filling; }
int Get_Plot_Linetype(void) { return plot.linetype; }
int Get_Plot_Font(void) { return plot.font; }
int Get_Plot_Point_Counter(void) { return plot.point; }
int Get_Plot_Segment_Counter(void) { return plot.segment; }
