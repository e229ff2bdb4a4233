// Texts, colours, dash patterns and the fill-pattern page of drawing blocks (see mupvlplot.h).
#include "kvtlib/kvtfile.h"
#include "kvtlib/kvtpvl.h"
#include "mutools/mupvlplot.h"
#include "mutools/mupvlplotstate.h"
#include "mutools/mupvlwrt.h"
#include "platform/orvowin/pvlview.h"
#include "platform/orvowin/px/pxgraf.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

using namespace pvlplot;

namespace {

const double kPi = 3.14159265358979323846;
// Degrees per radian. Angles are held in radians here and are multiplied by this factor only when
// a record is written.
const double kDegrees = 57.29577951308232;

// ---- Texts ----

enum AngleForm { kAngleTurned, kAngleZero, kAngleNinety };

// The plot record of a text at a point (turned or as passed), mirrored.
void plotText(double x, double y, const char *text, int alignment, AngleForm form)
{
    if (!Plot_File)
        return;
    // The count written in the record is one more than the string length, so "abc" gives 4 and an
    // empty text gives 1.
    const int length = static_cast<int>(std::strlen(text)) + 1;
    // The mirroring applies to this local copy only, so callers pass the same y they used for the
    // block record.
    y = plotY(y);
    switch (form) {
    // The block rotation is added here but subtracted in writeTextAngle, so a change to either
    // sign has to consider both outputs.
    case kAngleTurned:
        std::fprintf(Plot_File, "-text / 1 %d %d 2 1 %d %lf %lf %lf 1.2 0. 0.\n", length, plot.font,
                     alignment, x, y, (writer.rotation + writer.textAngle) * kDegrees);
        break;
    case kAngleZero:
        std::fprintf(Plot_File, "-text / 1 %d %d 2 1 %d %lf %lf 0. 1.2 0. 0.\n", length, plot.font,
                     alignment, x, y);
        break;
    case kAngleNinety:
        std::fprintf(Plot_File, "-text / 1 %d %d 2 1 %d %lf %lf 90. 1.2 0. 0.\n", length,
                     plot.font, alignment, x, y);
        break;
    }
    // The text itself follows on a line of its own between the bytes 256 and 257 (octal). It is
    // passed as an argument to %s, so a percent sign in it stays literal.
    std::fprintf(Plot_File, "    \256%s\257\n", text);
}

void writeTextAngle()
{
    Fprintf_If_Open(Grafic_File, " 14 %lf 0\n", (writer.textAngle - writer.rotation) * kDegrees);
}

// Turned texts: " 14", then code 3 (code 0) or the code-10 line with the code.
void turnedText(double x, double y, const char *text, int code, int alignment)
{
    if (!text)
        text = "";
    // The point has to be turned before it is used: the block record and the plot record below
    // both take the turned coordinates.
    turn(x, y);
    // The angle record must precede the text record it applies to.
    writeTextAngle();
    if (code == 0)
        Fprintf_If_Open(Grafic_File, " 3 %lf %lf \256%s\257\n", paperX(x), paperY(y), text);
    else
        Fprintf_If_Open(Grafic_File, " 10 %lf %lf %lf %lf %d \256%s\257\n", paperX(x), paperY(y),
                        paperX(x), paperY(y), code, text);
    plotText(x, y, text, alignment, kAngleTurned);
}

// Texts not turned: the code-9 line with the code (code 0: " 2").
void plainText(double x, double y, const char *text, int code, int alignment, AngleForm form)
{
    if (!text)
        text = "";
    // The point is only scaled here, without the turn that turnedText applies, and no angle record
    // is written.
    const double px = x * writer.xScale;
    const double py = y * writer.yScale;
    if (code == 0)
        Fprintf_If_Open(Grafic_File, " 2 %lf %lf \256%s\257\n", px, py, text);
    else
        Fprintf_If_Open(Grafic_File, " 9 %lf %lf %lf %lf %d \256%s\257\n", px, py, px, py, code,
                        text);
    plotText(x, y, text, alignment, form);
}

// Expands the arguments into a fixed buffer, so a result longer than 255 characters is cut off; a
// null format gives an empty text. The caller keeps ownership of the argument list and ends it
// itself.
std::string formatted(const char *format, va_list ap)
{
    char text[256] = "";
    if (format)
        std::vsnprintf(text, sizeof text, format, ap);
    return text;
}

// ---- Colours ----

struct Colour {
    int r = 0, g = 0, b = 0;
};

// Lightness changes in percent, applied each time a colour is written. lastPen and lastFill keep
// the colours as given, so setting a new lightness starts from the given colour and repeated
// changes do not add up.
double penLightness = 0.0;
double fillLightness = 0.0;
Colour lastPen;
Colour lastFill;
[[maybe_unused]] int lastGroupValue = 0;

void writeColour(const char *code, const Colour &c, double percent)
{
    // Outside RGB mode nothing is written, but the callers have already stored the colour, so the
    // remembered state stays current.
    if (!writer.rgbMode)
        return;
    int r, g, b;
    Change_RGB_Lightness(c.r, c.g, c.b, percent, &r, &g, &b);
    Fprintf_If_Open(Grafic_File, "%s %d %d %d\n", code, r, g, b);
}

// Rounds to the nearest whole channel value, halves away from zero: 0.5 gives 127.5 and so 128.
int toChannel(double v)
{
    return static_cast<int>(v * 255.0 + (v < 0 ? -0.5 : 0.5));
}

} // namespace

// ---- Texts ------------------------------------------------------------------------------------

void Set_Grafic_Text_Angle(double angle)
{
    // The sign or factor of the block's orientation is applied on storing, so changing the
    // orientation later does not alter an angle already set.
    angle *= writer.orientation;
    if (angle > 2.0 * kPi) {
        double before;
        // Brings angles above a full turn down into the range above 0 up to 2 pi. The test uses
        // the value before the subtraction: 5 pi becomes 3 pi, the loop runs again because 5 pi
        // exceeds 4 pi, and 3 pi becomes pi, where it stops. Negative angles and exactly 2 pi are
        // stored unchanged.
        do {
            before = angle;
            angle -= 2.0 * kPi;
        } while (before > 4.0 * kPi);
    }
    writer.textAngle = angle;
}

// Returns the stored angle, after the orientation factor and the reduction, which may differ from
// the value passed to Set_Grafic_Text_Angle.
double Get_Grafic_Text_Angle(void) { return writer.textAngle; }

// Adds a horizontal part (1, 2 or 4) and a vertical part (0, 8 or 24) to 200. Type 4 with kind 4
// gives 200 + 2 + 8 = 210, the code Grafic_Text passes directly; type 2 with kind 4 gives 226, as
// in Grafic_Text_Under.
int Grafic_Text_Code(int type, int kind)
{
    const int horizontal = kind == 1 ? 4 : kind == 4 ? 2 : 1;
    const int vertical = type == 0 ? 0 : type == 4 ? 8 : 24;
    return 200 + horizontal + vertical;
}

// Numbers a grid of three rows by three columns from 1 to 9, the plot file's counterpart of
// Grafic_Text_Code. Type 4 with kind 1 gives 3 + 3 = 6, the pair to code 212 in Grafic_Text_Right.
// An unknown type or kind falls back to 5, the middle cell.
int Plot_Text_Alignment(int type, int kind)
{
    int column;
    switch (kind) {
    case 3: column = 1; break;
    case 4: column = 2; break;
    case 1: column = 3; break;
    default: return 5;
    }
    switch (type) {
    case 0: return column;
    case 4: return 3 + column;
    case 2: return 6 + column;
    default: return 5;
    }
}

void Grafic_Text_Turned(double x, double y, const char *text) { turnedText(x, y, text, 0, 7); }
void Grafic_Text_Rotated(double x, double y, const char *text) { turnedText(x, y, text, 210, 5); }

void Grafic_Text_Printf_Rotated(double x, double y, int type, int kind, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    const std::string text = formatted(format, ap);
    va_end(ap);
    turnedText(x, y, text.c_str(), Grafic_Text_Code(type, kind), Plot_Text_Alignment(type, kind));
}

void Grafic_Text_Printf(double x, double y, int type, int kind, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    const std::string text = formatted(format, ap);
    va_end(ap);
    plainText(x, y, text.c_str(), Grafic_Text_Code(type, kind), Plot_Text_Alignment(type, kind),
              kAngleTurned);
}

// The code and alignment pairs in these wrappers must be changed together, since one places the
// text in the block and the other in the plot file.
void Grafic_Text_At(double x, double y, const char *text) { plainText(x, y, text, 0, 7, kAngleZero); }
void Grafic_Text(double x, double y, const char *text) { plainText(x, y, text, 210, 5, kAngleZero); }
void Grafic_Text_Right(double x, double y, const char *text) { plainText(x, y, text, 212, 6, kAngleZero); }
void Grafic_Text_Under(double x, double y, const char *text) { plainText(x, y, text, 226, 8, kAngleZero); }
void Grafic_Text_Over(double x, double y, const char *text) { plainText(x, y, text, 202, 2, kAngleZero); }
void Grafic_Text_Vertical(double x, double y, const char *text) { plainText(x, y, text, 466, 5, kAngleNinety); }

void Grafic_Framed_Text(const char *text, double x, double y, double height, double scale)
{
    if (!text)
        text = "";
    Grafic_Push_State();
    const int n = static_cast<int>(std::strlen(text));
    Grafic_Fill_Pattern(0);
    // Half the box height, with the paper height divided by the scale. For height 0.5 and scale 1
    // it is 0.4; the half width is then 0.4 for one character and 0.8 * 3 * 0.4 = 0.96 for three.
    // An empty text gives a box of no width.
    const double f = 0.8 * height / scale;
    const double g = n < 2 ? n * f : 0.8 * n * f;
    // The filled box comes first, then its outline and the text, so that the fill covers neither
    // of them.
    Grafic_Fill_Rect(x - g, y - f, x + g, y + f);
    Grafic_Rect(x - g, y - f, x + g, y + f);
    Grafic_Text_Rotated(x, y, text);
    Grafic_Pop_State();
}

void Grafic_Framed_Text_Code4(double x, double y, double height, double scale, const char *text)
{
    Fprintf_If_Open(Grafic_File, " 4 %d\n", 2);
    Grafic_Framed_Text(text, x, y, height, scale);
}

void Grafic_Framed_Label(double x, double y, double height, const char *text)
{
    Fprintf_If_Open(Grafic_File, " 13 %lf\n", height);
    // The height is a paper size, and the block's y scale converts it for the box while record 13
    // carries it unconverted.
    Grafic_Framed_Text(text, x, y, height, writer.yScale);
}

void Grafic_Framed_Number(double x, double y, double height, int number)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", number);
    Grafic_Framed_Label(x, y, height, text);
}

void Grafic_Circled_Text(double x, double y, double height, double scale, const char *text)
{
    if (!text)
        text = "";
    Grafic_Push_State();
    // The same record as the default case of Grafic_Dash_Style, with no dash lengths, so an
    // earlier dash pattern does not carry over to the circle's outline.
    Fprintf_If_Open(Grafic_File, " 38 %d %s %d\n", 0, " ", 0);
    Grafic_Fill_Pattern(0);
    Fprintf_If_Open(Grafic_File, " 4 %d\n", 2);
    const int n = static_cast<int>(std::strlen(text));
    const double e = n * (height / scale) * 1.52;
    // The size grows with the character count, and a single character gets half as much again.
    // With height / scale = 0.5, one character gives 1.14, two give 1.52 and three give 2.28.
    const double d = n > 1 ? e : 1.5 * e;
    Grafic_Fill_Circle(x, y, d);
    Grafic_Arc(x, y, d, 0.0, 360.0);
    Grafic_Text_Rotated(x, y, text);
    Grafic_Pop_State();
}

void Grafic_Circled_Number(double x, double y, double height, double scale, int number)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", number);
    Grafic_Circled_Text(x, y, height, scale, text);
}

// ---- Colours ----------------------------------------------------------------------------------

int Pack_RGB(int r, int g, int b)
{
    auto limit = [](int v) { return std::max(0, std::min(v, 255)); };
    // Red lies in the lowest byte, then green, then blue. Limiting each channel first keeps it
    // from spilling into its neighbour: (300, -5, 16) packs to 0x1000FF.
    return limit(r) | (limit(g) << 8) | (limit(b) << 16);
}

void Unpack_RGB(int colour, int *r, int *g, int *b)
{
    if (r)
        *r = colour & 0xFF;
    if (g)
        *g = (colour >> 8) & 0xFF;
    if (b)
        *b = (colour >> 16) & 0xFF;
}

// Converts to hue, lightness and saturation, scales the lightness and converts back. (200, 100,
// 100) with 20 percent has lightness 0.588 and saturation 0.476; the lightness becomes 0.706 and
// the result is (216, 144, 144). The inputs are taken by value, so the output pointers may refer
// to the caller's own input variables; null outputs are skipped.
void Change_RGB_Lightness(int r, int g, int b, double percent, int *outR, int *outG, int *outB)
{
    const double rf = r / 255.0, gf = g / 255.0, bf = b / 255.0;
    const double mx = std::max({rf, gf, bf});
    const double mn = std::min({rf, gf, bf});
    const double l = (mx + mn) / 2.0;
    double h = 0.0, s = 0.0;
    const double d = mx - mn;
    // Greys and black skip this step and keep zero hue and saturation, which also avoids dividing
    // by zero.
    if (l > 0.0 && d > 0.0) {
        s = mx + mn <= 1.0 ? d / (mx + mn) : d / (2.0 - mx - mn);
        const double r2 = (mx - rf) / d, g2 = (mx - gf) / d, b2 = (mx - bf) / d;
        if (rf == mx)
            h = gf == mn ? 5.0 + b2 : 1.0 - g2;
        else if (gf == mx)
            h = bf == mn ? 1.0 + r2 : 3.0 - b2;
        else
            h = rf == mn ? 3.0 + g2 : 5.0 - r2;
        h /= 6.0;
    }
    // The change is relative: 100 doubles the lightness, -100 gives black, and black stays black
    // whatever the percentage.
    const double lightness = l * (1.0 + percent / 100.0);
    const double v = lightness <= 0.5 ? lightness * (1.0 + s) : lightness + s - lightness * s;
    double cr = 0.0, cg = 0.0, cb = 0.0;
    if (v > 0.0) {
        const double m = 2.0 * lightness - v;
        const double sv = (v - m) / v;
        const double h6 = 6.0 * h;
        int sextant = static_cast<int>(h6);
        double fraction = h6 - sextant;
        // A hue of exactly 1 is the same as 0. It does occur: for a red with equal green and blue,
        // b2 is 1, so h is (5 + 1) / 6 and the sextant would be 6.
        if (sextant >= 6) {
            sextant = 0;
            fraction = 0.0;
        }
        const double a = v * sv * fraction;
        const double mid1 = m + a;
        const double mid2 = v - a;
        switch (sextant) {
        case 0: cr = v; cg = mid1; cb = m; break;
        case 1: cr = mid2; cg = v; cb = m; break;
        case 2: cr = m; cg = v; cb = mid1; break;
        case 3: cr = m; cg = mid2; cb = v; break;
        case 4: cr = mid1; cg = m; cb = v; break;
        default: cr = v; cg = m; cb = mid2; break;
        }
    }
    if (outR)
        *outR = toChannel(cr);
    if (outG)
        *outG = toChannel(cg);
    if (outB)
        *outB = toChannel(cb);
}

namespace {

Colour unpacked(int colour)
{
    Colour c;
    Unpack_RGB(colour, &c.r, &c.g, &c.b);
    return c;
}

void setColour(Colour &last, const Colour &given, const char *code, double lightness)
{
    last = given;
    writeColour(code, last, lightness);
}

} // namespace

void Grafic_Pen_Color(int colour) { setColour(lastPen, unpacked(colour), "50", penLightness); }
void Grafic_Pen_RGB(int r, int g, int b) { setColour(lastPen, {r, g, b}, "50", penLightness); }
void Grafic_Fill_Color(int colour) { setColour(lastFill, unpacked(colour), "51", fillLightness); }
void Grafic_Fill_RGB(int r, int g, int b) { setColour(lastFill, {r, g, b}, "51", fillLightness); }

void Set_Grafic_Pen_Lightness(double percent)
{
    penLightness = percent;
    // Writes the current pen again so that the new lightness takes effect without waiting for the
    // next colour call.
    writeColour("50", lastPen, penLightness);
}

void Grafic_Pen_From_Fill(double percent)
{
    fillLightness = percent;
    lastPen = lastFill;
    writeColour("50", lastPen, penLightness);
}

int Lighter_Color(int colour, double percent)
{
    int r, g, b;
    Unpack_RGB(colour, &r, &g, &b);
    Change_RGB_Lightness(r, g, b, percent, &r, &g, &b);
    return Nearest_RGB_Color(r, g, b);
}

int Darker_Color(int colour, double percent) { return Lighter_Color(colour, -percent); }

void Grafic_Code_59(void)
{
    if (writer.rgbMode)
        Fprintf_If_Open(Grafic_File, "59\n");
}

void Grafic_Code_60(void)
{
    if (writer.rgbMode)
        Fprintf_If_Open(Grafic_File, "60\n");
}

void Grafic_Code_61(void)
{
    if (writer.rgbMode)
        Fprintf_If_Open(Grafic_File, "61\n");
}

void Grafic_Fill_Index(int value, int pattern)
{
    if (!writer.rgbMode)
        return;
    lastGroupValue = value;
    // With fill patterns switched off, the requested pattern is replaced by 0 and the group
    // records are left out.
    if (!writer.fillPatterns) {
        Fprintf_If_Open(Grafic_File, "20 0\n");
        return;
    }
    Fprintf_If_Open(Grafic_File, "61\n");
    Fprintf_If_Open(Grafic_File, "62 %d\n", value);
    Fprintf_If_Open(Grafic_File, "59\n");
    Fprintf_If_Open(Grafic_File, " 20  %d\n", pattern);
    Fprintf_If_Open(Grafic_File, "60\n");
}

// The first number counts the lengths listed after it, so both must be changed together: style 3
// lists four. An unknown style writes the empty list and so ends any dash pattern.
void Grafic_Dash_Style(int style)
{
    switch (style) {
    case 1: Fprintf_If_Open(Grafic_File, " 38 %d %s %d\n", 2, "0.1 0.1", 0); break;
    case 2: Fprintf_If_Open(Grafic_File, " 38 %d %s %d\n", 2, "0.03 0.05", 0); break;
    case 3: Fprintf_If_Open(Grafic_File, " 38 %d %s %d\n", 4, "0.28 0.05 0.04 0.05", 0); break;
    case 4: Fprintf_If_Open(Grafic_File, " 38 %d %s %d\n", 2, "0.01 0.28", 0); break;
    default: Fprintf_If_Open(Grafic_File, " 38 %d %s %d\n", 0, " ", 0); break;
    }
}

void Write_Fill_Pattern_Page(FILE *fp)
{
    Print_Pvl_Text(fp, "%s", "\316bAuswahl an F\201llmustern zur Schichtdarstelllung im Ausdruck:");
    Open_Pvl_Grafic_XY(fp, 0.0, 26.0, 15.0, 0.0, 1.0, 1.0, 0.0, nullptr);
    double x = 0.0, y = 0.0;
    for (int i = 0; i <= 64; ++i) {
        Grafic_Fill_Pattern(i);
        Grafic_Fill_Rect(x, y, x + 2.5, y + 2.0);
        Grafic_Rect(x, y, x + 2.5, y + 2.0);
        // A small patch of pattern 0 centred in the cell keeps the number readable on top of the
        // dense patterns.
        Grafic_Fill_Pattern(0);
        Grafic_Fill_Rect(x + 1.0, y + 0.75, x + 1.5, y + 1.25);
        char number[16];
        std::snprintf(number, sizeof number, "%d", i);
        Grafic_Text(x + 1.25, y + 1.0, number);
        // Six cells of 2.5 fill the width of 15, so the 65 patterns take eleven rows, 22 units
        // high, and fit in the 26 opened above. All x values are exact multiples of 2.5, so the
        // comparison meets no rounding error.
        if (x >= 12.5) {
            x = 0.0;
            y += 2.0;
        } else {
            x += 2.5;
        }
    }
    Fprintf_If_Open(Grafic_File, " -1\n");
}

void Show_Fill_Patterns(void)
{
    FILE *fp = KVTOpenComponentFile(".TMP", "w");
    if (!fp)
        return;
    Write_Fill_Pattern_Page(fp);
    // Closing comes before viewing so that buffered output has reached the file when the viewer
    // opens it.
    std::fclose(fp);
    // Without this, later drawing calls would still find a file set and write to the closed
    // stream.
    if (Grafic_File == fp)
        Grafic_File = nullptr;
    char name[261];
    if (!KVTComponentFileName(name, ".TMP", sizeof name))
        return;
    Quick_PVL_View(KVTComponentPath(), name);
}
