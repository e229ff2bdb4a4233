// Print output and pixel picture of imported cross sections.
#include "qimpprint.h"

#include "printmarks.h"
#include "qimpgeom.h"
#include "qimport.h"
#include "secdraw.h"
#include "secmodel.h"
#include "secoutline.h"

#include "platform/orvogrft/pvllayout.h"
#include "platform/orvowin/px/pxgraf.h"
#include "platform/os/numlocale.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Writes imported cross sections as print layout commands and draws them as pixels. The
// thin-walled print reads nodes and walls, fits a frame round them and follows the graphic with
// two tables; the shape variant prints a section model with its values and falls back to the
// former when no usable model results. Thick-walled sections get values only.
// Print_Marked_Sections chooses among these by the type of each marked entry. The pixel picture
// takes its coordinates from the lines after the entry's PICTURE keyword, through the cursor that
// the keyword search sets.
int g_picture_factor = PVL_PICTURE_FACTOR;

// A missing, unreadable or non-finite value becomes 0, so a line that combines several values can
// still be printed. Put_Value_Lines instead leaves out the line of such a value.
double Value_Or_Zero(const ImportedSection *entry, const char *key)
{
    double v = 0.0;
    return Get_Imported_Value(entry, key, &v) && std::isfinite(v) ? v : 0.0;
}

// The caption lines of a section block (or the empty caption with QPRINT_NO_CAPTION).
void Put_Caption(FILE *f, const ImportedSection *entry, int flags, const char *kind)
{
    // The header line is written in either case, because the block's next lines follow it; only
    // the two text lines are dropped.
    if (flags & QPRINT_NO_CAPTION) {
        std::fputs("0 0 0\n", f);
        return;
    }
    std::fputs("1 0 1\n", f);
    std::fprintf(f, " Sonderquerschnitt: %s\n", Imported_Section_Name(entry));
    std::fprintf(f, " importiert aus dem Programm \316H\316_7Q-QELM\316r,  Typ: %s\n", kind);
}

// The position is written twice, as start and end of a label without extent. The text stands
// between the bytes 0xAE and 0xAF, so it must not contain them itself.
void Put_Label(FILE *f, double y, double z, const char *text)
{
    std::fprintf(f, " 9 %f %f %f %f 210 \256%s\257\n", y, z, y, z, text);
}

// A value line for each key present (format with one %12.2f; absolute values when asked).
struct Value_Line {
    const char *key;
    const char *format;
    bool absolute;
};

void Put_Value_Lines(FILE *f, const ImportedSection *entry, const Value_Line *lines, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        double v;
        // The value is read only after a successful lookup, so v needs no start value. A key that
        // is absent costs its line, not the whole table.
        if (Get_Imported_Value(entry, lines[i].key, &v) && std::isfinite(v))
            std::fprintf(f, lines[i].format, lines[i].absolute ? std::fabs(v) : v);
    }
}

}  // namespace

// A factor below 1 is ignored and the old one stays. The factor enters the size number of the
// thin-walled picture; the shape print writes -1 in that place.
void Set_Picture_Factor(int n)
{
    if (n >= 1)
        g_picture_factor = n;
}

int Picture_Factor(void) { return g_picture_factor; }

void Print_Axis_Arrow(FILE *f, double y0, double z0, double y1, double z1, const char *label,
                      double left, double right, double upper, double lower, double scale,
                      double unit)
{
    const double len = std::hypot(y1 - y0, z1 - z0);
    // Written as negated comparisons so that a NaN length or scale is refused as well; a zero
    // length would give no direction to divide out.
    if (!f || !(len > 0.0) || !(scale > 0.0))
        return;
    CNumericLocale c;
    // Only the direction of the second point matters, since the vector is reduced to length 1.
    // Callers can therefore pass a point far away.
    const double u = (y1 - y0) / len, v = (z1 - z0) / len;
    // The shaft takes half the distance to the nearest picture edge, so it stays inside in any
    // direction. With edges at 10 and -10 across and 6 and -6 in height around an origin at 0, A
    // is 3, which is 30 drawing units at scale 10.
    const double A = 0.5 * std::min({std::fabs(y0 - left), std::fabs(y0 - right),
                                     std::fabs(z0 - upper), std::fabs(z0 - lower)});
    // Head and label in drawing units (text units times scale).
    const double ey = scale * (y0 + A * u), ez = scale * (z0 + A * v);
    std::fputs(" 6 0.04\n", f);
    std::fprintf(f, " 1 %f %f %f %f\n", scale * y0, scale * z0, ey, ez);
    std::fputs(" 6 0.01\n 20 10\n", f);
    // The head is a triangle: its tip lies 0.3 units beyond the shaft end, its base corners 0.1
    // units to either side, along the perpendicular (-v, u).
    std::fprintf(f, "18 3 %f %f %f %f %f %f\n", ey + 0.3 * unit * u, ez + 0.3 * unit * v,
                 ey - 0.1 * unit * v, ez + 0.1 * unit * u, ey + 0.1 * unit * v,
                 ez - 0.1 * unit * u);
    std::fputs(" 7 5\n 23 0 0\n", f);
    // The offset is divided by scale because the label position is multiplied by it afterwards;
    // the label thus stands 0.6 units beyond the shaft end, clear of the head's tip at 0.3.
    const double at = A + 0.6 * unit / scale;
    Put_Label(f, scale * (y0 + at * u), scale * (z0 + at * v), label ? label : "");
}

int Print_Thin_Walled_Section(FILE *f, const ImportedSection *entry, int flags)
{
    if (!f || !entry)
        return 0;
    CNumericLocale c;
    std::vector<IMPORTED_NODE> nodes;
    std::vector<IMPORTED_WALL> walls;
    if (!Read_Imported_Walls(entry, nodes, walls) || nodes.empty())
        return 0;

    // Node box, enlarged by the thickness and by a margin to 1.5 times its area.
    double y_min = nodes[0].y, y_max = y_min, z_min = nodes[0].z, z_max = z_min, t_max = 0.0;
    for (const IMPORTED_NODE &n : nodes) {
        y_min = std::min(y_min, n.y);
        y_max = std::max(y_max, n.y);
        z_min = std::min(z_min, n.z);
        z_max = std::max(z_max, n.z);
    }
    for (const IMPORTED_WALL &w : walls)
        t_max = std::max(t_max, w.t);
    const double cy = (y_min + y_max) / 2.0, cz = (z_min + z_max) / 2.0;
    // The thickness keeps a straight wall printable: nodes from y 0 to 10 at the same z with a
    // thickness of 0.5 give W 10.5 and H 0.5 rather than a height of zero.
    double W = y_max + t_max - y_min, H = z_max + t_max - z_min;
    if (!(W > 0.0 && H > 0.0))
        return 0;  // nothing to scale: a point or a line without thickness
    // The margin m solves (W + m)(H + m) = 1.5 W H, the positive root of m² + (W + H) m - W H / 2
    // = 0. For W = H = 10 it is sqrt(150) - 10 = 2.25, and 12.25 squared is about 150.
    const double margin = std::sqrt((W + H) * (W + H) / 4.0 + W * H / 2.0) - (W + H) / 2.0;
    W += margin;
    H += margin;

    // Picture size in cm, its size number and the drawing unit (mm per picture cm).
    double width, height, text_margin;
    // The picture fills a frame of 7 by 9 cm in the direction that limits it and keeps its
    // proportions: W 20 and H 10 give 7 by 3.5 cm. The text beside it starts 1.5 cm after the
    // picture, hence 8.5 at full width.
    if (W / H > 7.0 / 9.0) {
        width = 7.0;
        height = 7.0 * H / W;
        text_margin = 8.5;
    } else {
        height = 9.0;
        width = 9.0 * W / H;
        text_margin = width + 1.5;
    }
    const int size_number = static_cast<int>(g_picture_factor * width * height);
    // One cm of the printed picture covers s mm of the section: W 20 at a width of 7 gives 28.6.
    // Offsets given as multiples of s keep their printed size whatever the section measures.
    const double s = 10.0 * W / width;

    std::fprintf(f, "#SETFLAGS\n %d\n\n", 4295);
    std::fprintf(f, "#SETYPOS\n%d 1\n", 768);
    std::fputs("#SHOWGRAFIC\n", f);
    Put_Caption(f, entry, flags, "d\201nnwandig");
    std::fputs("0 0 0\n", f);
    std::fprintf(f, "%d\n", size_number);
    // The window is given in mm with the larger y first, so y grows towards the left; the axis
    // arrows below use the same edges.
    std::fprintf(f, "%f %f %f %f\n", 10.0 * (cy + W / 2.0), 10.0 * (cy - W / 2.0),
                 10.0 * (cz + H / 2.0), 10.0 * (cz - H / 2.0));

    // Filled wall strips.
    std::fputs("20 11\n", f);
    for (const IMPORTED_WALL &w : walls) {
        const IMPORTED_NODE &a = nodes[size_t(w.a)], &b = nodes[size_t(w.b)];
        double y[4], z[4];
        // A wall for which no strip can be formed is left out of the fill and, in the next loop,
        // of the outlines and numbers too. The table of lines still lists it.
        if (!Wall_Strip_Corners(a.y, a.z, b.y, b.z, w.t, y, z))
            continue;
        std::fputs("18 4\n", f);
        for (int k = 0; k < 4; ++k)
            std::fprintf(f, k < 3 ? "%.2f %.2f  " : "%.2f %.2f\n", 10.0 * y[k], 10.0 * z[k]);
    }

    // Strip outlines, axes and line numbers.
    std::fputs(" 7 3\n 20 0\n 21 1\n 23 1 0\n", f);
    // A second pass, so that outlines and numbers are drawn after all fills and are not covered by
    // the strip of a later wall.
    for (const IMPORTED_WALL &w : walls) {
        const IMPORTED_NODE &a = nodes[size_t(w.a)], &b = nodes[size_t(w.b)];
        double y[4], z[4];
        if (!Wall_Strip_Corners(a.y, a.z, b.y, b.z, w.t, y, z))
            continue;
        std::fputs(" 6 0.01\n", f);
        for (int k = 0; k < 4; ++k)
            std::fprintf(f, " 1 %f %f %f %f\n", 10.0 * y[k], 10.0 * z[k], 10.0 * y[(k + 1) % 4],
                         10.0 * z[(k + 1) % 4]);
        std::fputs(" 6 0.03\n", f);
        std::fprintf(f, " 1 %f %f %f %f\n", 10.0 * a.y, 10.0 * a.z, 10.0 * b.y, 10.0 * b.z);
        std::fputs(" 4 1\n", f);
        // The factor 5 is the mean of both ends and the step from cm to mm in one: ends at 2 and 6
        // give 40 mm.
        const double my = 5.0 * (a.y + b.y), mz = 5.0 * (a.z + b.z);
        std::fprintf(f, " 9 %f %f %f %f 210 \256%d \257\n", my, mz, my, mz, w.number);
    }

    // Nodes with their numbers.
    std::fputs(" 7 2\n", f);
    for (const IMPORTED_NODE &n : nodes) {
        std::fprintf(f, " 34 %f %f Global_Node_Mask\n", 10.0 * n.y, 10.0 * n.z);
        // The number is set off from its node by 0.2 and 0.1 cm of the printed picture, so it does
        // not sit on the node mark.
        const double ly = 10.0 * n.y - 0.2 * s, lz = 10.0 * n.z - 0.1 * s;
        std::fprintf(f, " 9 %f %f %f %f 210 \256 %d  \257\n", ly, lz, ly, lz, n.number);
    }

    // Principal axes directions y and z through the centroid with its mark.
    double ey, ez;
    // Both coordinates are needed: if one is missing or not finite, the arrows, the mark and its
    // letter are left out and the rest is printed all the same.
    if (Get_Imported_Value(entry, ".EY_", &ey) && Get_Imported_Value(entry, ".EZ_", &ez) &&
        All_Finite({ey, ez})) {
        const double left = cy + W / 2.0, right = cy - W / 2.0;
        const double upper = cz + H / 2.0, lower = cz - H / 2.0;
        // The 1000 only gives the direction. Scale 10 turns the cm passed here into the mm of the
        // window, and s sizes head and label.
        Print_Axis_Arrow(f, ey, ez, ey + 1000.0, ez, "m", left, right, upper, lower, 10.0, s);
        Print_Axis_Arrow(f, ey, ez, ey, ez + 1000.0, "n", left, right, upper, lower, 10.0, s);
        std::fprintf(f, " 34 %f %f Global_Node_Mask\n", 10.0 * ey, 10.0 * ez);
        Put_Label(f, 10.0 * ey - 0.3 * s, 10.0 * ez - 0.1 * s, "S");
    }

    std::fputs("-1\n\n", f);
    std::fprintf(f, "#SETMARGINS\n%d %f 0\n", 257, text_margin);
    std::fprintf(f, "#SETYPOS\n%d 1\n", 1024);
    if (!(flags & QPRINT_NO_CAPTION))
        std::fprintf(f, "#SETYPOS\n%d 1.0\n", 256);

    std::fputs("#SHOWTABLE\n 0 1 0\n \316H\316_Punktkoordinaten\316r\n 1 1 -1 -1 1\n 5.4\n"
               "   Nr.      y       z\n    -      mm      mm\n",
               f);
    for (const IMPORTED_NODE &n : nodes)
        std::fprintf(f, " \316b%4d\316r %8.1f%8.1f\n", n.number, 10.0 * n.y, 10.0 * n.z);
    std::fputs("#END_OF_TEXT\n", f);

    std::fputs("#SHOWTABLE\n 0 1 0\n \316H\316_Linienelemente\316r\n 1 1 -1 -1 1\n 5.4\n"
               "   Nr.  PktA PktE Dicke\n    -     -    -    mm\n",
               f);
    // A wall stores the positions of its end nodes in the vector; the table shows the numbers
    // those nodes carry, which need not be the same.
    for (const IMPORTED_WALL &w : walls)
        std::fprintf(f, " \316b%4d\316r %5d%5d %6.1f\n", w.number, nodes[size_t(w.a)].number,
                     nodes[size_t(w.b)].number, 10.0 * w.t);
    std::fputs("#END_OF_TEXT\n", f);
    std::fprintf(f, "#SETMARGINS\n%d 0 0\n", 257);
    std::fprintf(f, "#SETYPOS\n%d 0\n", 4);
    return 1;
}

int Print_Thin_Walled_Section_Shape(FILE *f, const ImportedSection *entry, int flags)
{
    if (!f || !entry)
        return 0;
    // The model belongs to this function and is released on each way out: after a failed
    // conversion, before the fallback and after the drawing. The sizes are taken only after the
    // conversion.
    SECTION_MODEL *model = Imported_Section_To_Shape(entry);
    if (model && !Section_Model_To_DWQB(model)) {
        Free_Section_Model(model);
        model = nullptr;
    }
    const double b = model ? model->y_max - model->y_min : 0.0;
    const double h = model ? model->z_max - model->z_min : 0.0;
    // Without a model both sizes are 0, so this one test also catches a failed import or
    // conversion. Nothing has been written to f yet, so the plain print starts on a clean output.
    if (!(b > 0.0 && h > 0.0)) {
        Free_Section_Model(model);
        return Print_Thin_Walled_Section(f, entry, flags);
    }
    CNumericLocale c;
    double width, height;
    // The drawing fits into 6 by 4.5 cm with its proportions kept: b 30 and h 10 give 6 by 2 cm, b
    // 10 and h 20 give 2.25 by 4.5 cm.
    if (b / h > 4.0 / 3.0) {
        width = 6.0;
        height = 6.0 * h / b;
    } else {
        width = 4.5 * b / h;
        height = 4.5;
    }
    const double y_mn = Value_Or_Zero(entry, ".YMN"), y_mx = Value_Or_Zero(entry, ".YMX");
    const double z_mn = Value_Or_Zero(entry, ".ZMN"), z_mx = Value_Or_Zero(entry, ".ZMX");
    const double e_y = Value_Or_Zero(entry, ".EY_"), e_z = Value_Or_Zero(entry, ".EZ_");
    const double y_m = Value_Or_Zero(entry, ".YM_"), z_m = Value_Or_Zero(entry, ".ZM_");
    const double alpha = Value_Or_Zero(entry, ".ALF");  // degrees, as the export gives angles

    std::fputs("#SHOWTABLE\n", f);
    Put_Caption(f, entry, flags, "d\201nnwandig");
    std::fputs(" 0 0 -1 -1 0\n", f);
    if (flags & QPRINT_MM) {
        std::fprintf(f,
                     " Querschnittsabmessungen:  y\316\\min\316r = %.1f mm, y\316\\max\316r = %.1f mm, "
                     "z\316\\min\316r = %.1f mm, z\316\\max\316r = %.1f mm\n",
                     10.0 * y_mn, 10.0 * y_mx, 10.0 * z_mn, 10.0 * z_mx);
        std::fprintf(f, " Querschnittsbreite/h\224he:  b = %.1f mm, h = %.1f mm\n", 10.0 * b,
                     10.0 * h);
        std::fprintf(f,
                     " Schwerpunkt, Hauptachsendrehwinkel:  e\316\\y\316r = %.1f mm, "
                     "e\316\\z\316r = %.1f mm, \272 = %.2f \370\n",
                     10.0 * e_y, 10.0 * e_z, alpha);
        // The export gives both points in the same axes, so the distance is their difference: a
        // shear centre at -1.5 and a centroid at 2 print as -35.0 mm.
        if (flags & QPRINT_SHEAR_CENTRE)
            std::fprintf(f,
                         " Abstand Schubmittelpunkt vom Schwerpunkt:  y\316\\SM\316r = %.1f mm, "
                         "z\316\\SM\316r = %.1f mm\n",
                         10.0 * (y_m - e_y), 10.0 * (z_m - e_z));
    } else {
        std::fprintf(f,
                     " Querschnittsabmessungen:  y\316\\min\316r = %.2f cm, y\316\\max\316r = %.2f cm, "
                     "z\316\\min\316r = %.2f cm, z\316\\max\316r = %.2f cm\n",
                     y_mn, y_mx, z_mn, z_mx);
        std::fprintf(f, " Querschnittsbreite/h\224he:  b = %.2f cm, h = %.2f cm\n", b, h);
        std::fprintf(f,
                     " Schwerpunkt, Hauptachsendrehwinkel:  e\316\\y\316r = %.2f cm, "
                     "e\316\\z\316r = %.2f cm, \272 = %.2f \370\n",
                     e_y, e_z, alpha);
        if (flags & QPRINT_SHEAR_CENTRE)
            std::fprintf(f,
                         " Abstand Schubmittelpunkt vom Schwerpunkt:  y\316\\SM\316r = %.2f cm, "
                         "z\316\\SM\316r = %.2f cm\n",
                         y_m - e_y, z_m - e_z);
    }
    std::fputs("#END_OF_TEXT\n", f);

    std::fprintf(f, "#SETFLAGS\n %d\n\n", 4231);
    std::fprintf(f, "#SETYPOS\n%d 1\n", 768);
    std::fputs("#SHOWGRAFIC\n0 0 0\n0 0 0\n", f);
    std::fprintf(f, "%d\n", -1);
    std::fprintf(f, "%f %f %f %f\n", 0.0, width, 0.0, height);
    Grafic_Section_Model(f, model, 0.0, 0.0, width, height);
    std::fprintf(f, "%d\n", -1);
    Free_Section_Model(model);

    std::fprintf(f, "#SETMARGINS\n%d %f 0\n", 257, 8.5);
    std::fprintf(f, "#SETYPOS\n%d 1\n", 1024);
    std::fprintf(f, "#SETYPOS\n%d -0.25\n", 256);
    std::fputs("#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0\n", f);
    // Section moduli are printed without their sign; the other values keep theirs. The order here
    // is the order on paper.
    static const Value_Line values[] = {
        {".A__", " Querschnittsfl\204che         A   = %12.2f cm\316/2\316r\n", false},
        {".I11", " Biegetr\204gheitsmoment       I\316\\\301\316r  = %12.2f cm\316/4\316r\n", false},
        {".I22", " Biegetr\204gheitsmoment       I\316\\\323\316r  = %12.2f cm\316/4\316r\n", false},
        {".W1+", " Widerstandsmoment          W\301+ = %12.2f cm\316/3\316r\n", true},
        {".W1-", " Widerstandsmoment          W\301- = %12.2f cm\316/3\316r\n", true},
        {".W2+", " Widerstandsmoment          W\323+ = %12.2f cm\316/3\316r\n", true},
        {".W2-", " Widerstandsmoment          W\323- = %12.2f cm\316/3\316r\n", true},
        {".IT_", " Torsionstr\204gheitsmoment    I\316\\T\316r  = %12.2f cm\316/4\316r\n", false},
    };
    Put_Value_Lines(f, entry, values, sizeof values / sizeof *values);
    if (flags & QPRINT_SHEAR_CENTRE) {
        double v;
        // This line and the one for .rom insert OMEGA besides the number, which the one-value
        // formats of Value_Line cannot do, so they are written directly.
        if (Get_Imported_Value(entry, ".CM_", &v) && std::isfinite(v))
            std::fprintf(f, " W\224lbtr\204gheitsmoment        I\316\\%s\316r  = %12.2f cm\316/6\316r\n",
                         OMEGA, v);
        static const Value_Line lengths[] = {
            {".iM_", " Querschnittsstrecke        i\316\\M\316r  = %12.2f cm\n", false},
            {".r1_", " Querschnittsstrecke        r\316\\\301\316r  = %12.2f cm\n", false},
            {".r2_", " Querschnittsstrecke        r\316\\\323\316r  = %12.2f cm\n", false},
        };
        Put_Value_Lines(f, entry, lengths, sizeof lengths / sizeof *lengths);
        if (Get_Imported_Value(entry, ".rom", &v) && std::isfinite(v))
            std::fprintf(f, " Querschnittsstrecke        r\316\\%s\316r  = %12.2f\n", OMEGA, v);
    }
    std::fputs("#END_OF_TEXT\n", f);
    std::fprintf(f, "#SETMARGINS\n%d 0 0\n", 257);
    std::fprintf(f, "#SETYPOS\n%d 0\n", 4);
    return 1;
}

int Print_Thick_Walled_Section(FILE *f, const ImportedSection *entry)
{
    if (!f || !entry || !entry->text)
        return 0;
    CNumericLocale c;
    std::fputs("#SHOWTABLE\n", f);
    // The caption is always printed here, because this printer takes no flags; QPRINT_NO_CAPTION
    // given for a whole run has no effect on thick-walled sections.
    Put_Caption(f, entry, 0, "dickwandig (ohne Abbildung)");
    std::fputs(" 1 0 -1 -1 0\n Kennwerte\n", f);
    static const Value_Line values[] = {
        {".A__", "     Querschnittsfl\204che         A   = %12.2f cm\316/2\316r\n", false},
        {".ALF", "     Hauptachsenwinkel          \272   = %12.2f \370\n", false},
        {".I11", "     Tr\204gheitsmoment            I\316\\\301\316r  = %12.2f cm\316/4\316r\n", false},
        {".I22", "     Tr\204gheitsmoment            I\316\\\323\316r  = %12.2f cm\316/4\316r\n", false},
        {".W1+", "     Widerstandsmoment          W\301+ = %12.2f cm\316/3\316r\n", true},
        {".W1-", "     Widerstandsmoment          W\301- = %12.2f cm\316/3\316r\n", true},
        {".W2+", "     Widerstandsmoment          W\323+ = %12.2f cm\316/3\316r\n", true},
        {".W2-", "     Widerstandsmoment          W\323- = %12.2f cm\316/3\316r\n", true},
    };
    Put_Value_Lines(f, entry, values, sizeof values / sizeof *values);
    std::fputs("#END_OF_TEXT\n", f);
    return 1;
}

int Print_Imported_Section(FILE *f, const ImportedSection *entry)
{
    return Print_Thin_Walled_Section(f, entry, 0);
}

int Print_Imported_Section_Flags(FILE *f, const ImportedSection *entry, int flags)
{
    return flags & QPRINT_SHAPE ? Print_Thin_Walled_Section_Shape(f, entry, flags)
                                : Print_Thin_Walled_Section(f, entry, flags);
}

int Print_Marked_Sections(FILE *f, int flags)
{
    int written = 0;
    // Positions count from 1 and the lookup gives null after the last entry, which ends the loop.
    // The print must not remove entries, or later positions would shift.
    for (int i = 1; ImportedSection *e = Imported_Section_At(i); ++i) {
        if (!e->print_mark)
            continue;
        // Each printer returns 1 or 0, so the sum is the number of sections printed; a marked one
        // that cannot be read does not stop the others.
        written += Imported_Section_Type(e) == 1 ? Print_Imported_Section_Flags(f, e, flags)
                                                 : Print_Thick_Walled_Section(f, e);
    }
    return written;
}

int Print_Marked_Sections_Plain(FILE *f) { return Print_Marked_Sections(f, 0); }

void Draw_Imported_Picture(const ImportedSection *entry, int x1, int y1, int x2, int y2,
                           int margin, int type_filter)
{
    const int background = Nearest_Color_Index(255, 251, 240);
    // The background is painted before any check, so an empty, filtered or unreadable entry leaves
    // a blank field and not the previous picture.
    pxFgc(background);
    pxRect(x1, y1, x2, y2);
    const int type = Imported_Section_Type(entry);
    int count = 0;
    // The types 1 and 2 are separate bits: a filter of 3 admits both, and an entry of type 0 never
    // passes. The search comes last because it sets the cursor for the lines read below.
    if (!entry || !entry->text || !(type & type_filter) ||
        !Find_Imported_Keyword(entry, "PICTURE", &count))
        return;

    // The shorter side sets one scale for both directions, so the shape is not distorted. In a
    // field of 100 by 60 with margin 5, s is 50 and the centre lies at 50 and 30; a coordinate of
    // 0.5 in z lands at 55, just at the margin.
    const double s = std::min(x2 - x1, y2 - y1) - 2.0 * margin;
    if (!(s > 0.0))
        return;  // no room inside the margin (or corners given the wrong way round)
    const double cx = x1 + margin + (x2 - x1 - 2.0 * margin) / 2.0;
    const double cy = y1 + margin + (y2 - y1 - 2.0 * margin) / 2.0;
    auto X = [&](double y) { return static_cast<int>(std::lround(cx + s * y)); };
    auto Y = [&](double z) { return static_cast<int>(std::lround(cy + s * z)); };
    int vx1, vy1, vx2, vy2;
    // The caller's view is saved here and set again at the end. The reading loops therefore leave
    // by break and not by return.
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(x1, y1, x2, y2);
    CNumericLocale c;

    if (type == 1) {
        const int fill = Nearest_Color_Index(128, 192, 192), edge = Nearest_Color_Index(64, 96, 128);
        for (int i = 0; i < count; ++i) {
            const char *line = Next_Imported_Line();
            double ya, za, yb, zb, t, y[4], z[4];
            // A missing or damaged line ends the drawing, but the walls already drawn stay. A wall
            // without a strip is merely skipped.
            if (!line || std::sscanf(line, "%lf%lf%lf%lf%lf", &ya, &za, &yb, &zb, &t) != 5 ||
                !All_Finite({ya, za, yb, zb, t}))
                break;
            if (!Wall_Strip_Corners(ya, za, yb, zb, t, y, z))
                continue;
            int px[4], py[4];
            for (int k = 0; k < 4; ++k) {
                px[k] = X(y[k]);
                py[k] = Y(z[k]);
            }
            pxFgc(fill);
            pxFill(4, px, py);
            pxFgc(edge);
            for (int k = 0; k < 4; ++k)
                pxLine(px[k], py[k], px[(k + 1) % 4], py[(k + 1) % 4]);
        }
    } else if (type == 2) {
        const int fill = Nearest_Color_Index(200, 200, 170);
        bool ok = true;
        // The loop runs once more than count: outline 0 is the outer one, filled with the section
        // colour, and the count outlines after it are filled with the background as openings.
        for (int p = 0; ok && p <= count; ++p) {
            const char *line = Next_Imported_Line();
            int n = 0;
            // The point count is taken out before the next line is fetched, since all lines share
            // one buffer.
            if (!line || std::sscanf(line, "%d", &n) != 1 || n < 0)
                break;
            std::vector<int> px, py;
            for (int k = 0; k < n; ++k) {
                double y, z;
                line = Next_Imported_Line();
                if (!line || std::sscanf(line, "%lf%lf", &y, &z) != 2 || !All_Finite({y, z})) {
                    ok = false;
                    break;
                }
                px.push_back(X(y));
                py.push_back(Y(z));
            }
            // Two points still give a line but no area, fewer give nothing. After a damaged point
            // the outline is dropped, and ok ends the outer loop too, as the cursor no longer
            // stands at the start of an outline.
            if (!ok || px.size() < 2)
                continue;
            if (px.size() >= 3) {
                pxFgc(p == 0 ? fill : background);
                pxFill(int(px.size()), px.data(), py.data());
            }
            pxFgc(BLACK_CI);
            // The modulo joins the last point to the first, so the outline is closed without the
            // first point being repeated in the text.
            for (size_t k = 0; k < px.size(); ++k)
                pxLine(px[k], py[k], px[(k + 1) % px.size()], py[(k + 1) % py.size()]);
        }
    }
    pxView(vx1, vy1, vx2, vy2);
}
