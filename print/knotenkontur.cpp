// Contour pictures of the area results: captions, the pictures of the net and their rows.
#include "print/knotenkontur.h"
#include "print/print01private.h"
#include "print/print02private.h"

#include "fe/fesingularcaption.h"
#include "fe/kolpnet.h"
#include "kvtlib/kvtpvl.h"
#include "model/kolpchecks.h"
#include "model/kolpdata.h"
#include "model/kolpgeometry.h"
#include "mutools/mupvlplot.h"
#include "mutools/mupvlwrt.h"
#include "orvoextr/extrem/appresult.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "platform/orvogrft/pvllayout.h"
#include "platform/pvlview/pvlgraphic.h"
#include "tqvsbnw/calc/panelcheck.h"
#include "tqvsbnw/resultindex.h"

#include <QPolygonF>
#include <QRectF>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The width taken so far in the current row of pictures [cm].
double contourRowWidth = 0.0;

// The node values of one component of the object's node-result buffer; a node whose column the
// buffer does not hold has no value.
class NodeValues {
public:
    NodeValues(const void *object, int component) : component(component)
    {
        int layout = 0;
        buffer = object ? findResultNode(1, object, &layout, &row) : nullptr;
    }
    bool present() const { return buffer != nullptr; }
    // The value of the node numbered number; false when it has none.
    bool at(int number, double *value) const
    {
        int components = 0;
        const double *v = print02::resultVector(buffer, row, number - 1, &components);
        if (!v || component < 0 || component >= components)
            return false;
        *value = v[component];
        return true;
    }
    // Smallest and largest value over the nodes that have one (1e20 / -1e20 without any).
    void range(const MEBA95_KOLP &net, double *lo, double *hi) const
    {
        *lo = 1e20;
        *hi = -1e20;
        for (int i = 0; i < net.netNodes.size(); ++i) {
            double v = 0.0;
            if (at(net.netNodes[i].number, &v)) {
                *lo = std::min(*lo, v);
                *hi = std::max(*hi, v);
            }
        }
    }

private:
    APP_Result_Buffer *buffer = nullptr;
    int row = 0;
    int component;
};

struct CaptionRow {
    int component;
    const char *heading;
    const char *minMax;
};

#define U_X "u\316\\x\316r"
#define U_Y "u\316\\y\316r"
#define U_Z "u\316\\z\316r"
#define MM(q) "min " q " = %s mm, max " q " = %s mm"
#define KNM(q, unit) "min " q " = %s " unit ", max " q " = %s " unit
#define STRESS(q) "min " q " = %s N/mm\375, max " q " = %s N/mm\375"
#define RATIO(q) "min " q " = %s, max " q " = %s"

const CaptionRow loadCaseRows[] = {
    {0, "\316HVerformungen " U_X " [mm]", MM(U_X)},
    {1, "\316HVerformungen " U_Y " [mm]", MM(U_Y)},
    {2, "\316HVerformungen " U_Z " [mm]", MM(U_Z)},
    {6, "\316HNormalkr\204fte n\316\\xx\316r [kN/m]", KNM("n\316\\xx\316r", "kN/m")},
    {7, "\316HNormalkr\204fte n\316\\yy\316r [kN/m]", KNM("n\316\\yy\316r", "kN/m")},
    {8, "\316HNormalkr\204fte n\316\\xy\316r [kN/m]", KNM("n\316\\xy\316r", "kN/m")},
    {9, "\316HMomente m\316\\xx\316r [kNm/m]", KNM("m\316\\xx\316r", "kNm/m")},
    {10, "\316HMomente m\316\\yy\316r [kNm/m]", KNM("m\316\\yy\316r", "kNm/m")},
    {11, "\316HMomente m\316\\xy\316r [kNm/m]", KNM("m\316\\xy\316r", "kNm/m")},
};

const CaptionRow extremeRows[] = {
    {0, "\316HVerformung min " U_X " [mm]", MM(U_X)},
    {1, "\316HVerformung min " U_Y " [mm]", MM(U_Y)},
    {2, "\316HVerformung min " U_Z " [mm]", MM(U_Z)},
    {6, "\316HNormalkr\204fte min n\316\\xx\316r [kN/m]", KNM("n\316\\xx\316r", "kN/m")},
    {7, "\316HNormalkr\204fte min n\316\\yy\316r [kN/m]", KNM("n\316\\yy\316r", "kN/m")},
    {8, "\316HNormalkr\204fte min n\316\\xy\316r [kN/m]", KNM("n\316\\xy\316r", "kN/m")},
    {9, "\316HMomente min m\316\\xx\316r [kNm/m]", KNM("m\316\\xx\316r", "kNm/m")},
    {10, "\316HMomente min m\316\\yy\316r [kNm/m]", KNM("m\316\\yy\316r", "kNm/m")},
    {11, "\316HMomente min m\316\\xy\316r [kNm/m]", KNM("m\316\\xy\316r", "kNm/m")},
    {16, "\316HVerformung max " U_X " [mm]", MM(U_X)},
    {17, "\316HVerformung max " U_Y " [mm]", MM(U_Y)},
    {18, "\316HVerformung max " U_Z " [mm]", MM(U_Z)},
    {22, "\316HNormalkr\204fte max n\316\\xx\316r [kN/m]", KNM("n\316\\xx\316r", "kN/m")},
    {23, "\316HNormalkr\204fte max n\316\\yy\316r [kN/m]", KNM("n\316\\yy\316r", "kN/m")},
    {24, "\316HNormalkr\204fte max n\316\\xy\316r [kN/m]", KNM("n\316\\xy\316r", "kN/m")},
    {25, "\316HMomente max m\316\\xx\316r [kNm/m]", KNM("m\316\\xx\316r", "kNm/m")},
    {26, "\316HMomente max m\316\\yy\316r [kNm/m]", KNM("m\316\\yy\316r", "kNm/m")},
    {27, "\316HMomente max m\316\\xy\316r [kNm/m]", KNM("m\316\\xy\316r", "kNm/m")},
    {36, "\316HGesamtausnutzung U", "min U = %s, max U = %s"},
    {38, "\316HNormalspannungen \314\316\\xx,min\316r [N/mm\375]", STRESS("\314\316\\xx,min\316r")},
    {39, "\316HNormalspannungen \314\316\\yy,min\316r [N/mm\375]", STRESS("\314\316\\yy,min\316r")},
    {40, "\316HNormalspannungen \314\316\\xx,max\316r [N/mm\375]", STRESS("\314\316\\xx,max\316r")},
    {41, "\316HNormalspannungen \314\316\\yy,max\316r [N/mm\375]", STRESS("\314\316\\yy,max\316r")},
    {43, "\316HTorsionsschubspannungen \326\316\\tor\316r [N/mm\375]", STRESS("\326\316\\tor\316r")},
    {47, "\316HSchubspannungen \326\316\\xy\316r [N/mm\375]", STRESS("\326\316\\xy\316r")},
    {48, "\316HSchubspannungen \326\316\\yx\316r [N/mm\375]", STRESS("\326\316\\yx\316r")},
    {51, "\316HAusnutzung U\316\\\314xx\316r", RATIO("U\316\\\314xx\316r")},
    {52, "\316HAusnutzung U\316\\\314yy\316r", RATIO("U\316\\\314yy\316r")},
    {53, "\316HAusnutzung U\316\\\326xy\316r", RATIO("U\316\\\326xy\316r")},
    {54, "\316HAusnutzung U\316\\\326yx\316r", RATIO("U\316\\\326yx\316r")},
    {55, "\316HAusnutzung U\316\\\326tor\316r", RATIO("U\316\\\326tor\316r")},
};

// The deflections and their limits are lengths, in mm like the displacements.
#define W(q) "\316HVerformung w\316\\" q "\316r [mm]", MM("w\316\\" q "\316r")
const CaptionRow deflectionRows[] = {
    {37, W("y,inst")},    {38, W("y,instreq")},   {39, W("z,inst")},    {40, W("z,instreq")},
    {41, W("y,fin")},     {42, W("y,finreq")},    {43, W("z,fin")},     {44, W("z,finreq")},
    {45, W("y,netfin")},  {46, W("y,netfinreq")}, {47, W("z,netfin")},  {48, W("z,netfinreq")},
    {51, "\316HAusnutzung U\316\\y\316r", RATIO("U\316\\y\316r")},
    {52, "\316HAusnutzung U\316\\z\316r", RATIO("U\316\\z\316r")},
};
#undef W

// The summary of all checks: the governing U of every node over the checks made there.
const CaptionRow governingRows[] = {
    {10, "\316HMa\341gebende Ausnutzung U aller Nachweise", "min U = %s, max U = %s"},
};

// An extreme as the picture's legend shows it: the value as the graphic carries it (four
// decimals) in the legend's digits, so that the caption and the legend agree.
std::string legendText(double v)
{
    char written[48];
    std::snprintf(written, sizeof written, "%.4f", v);
    return pvlLegendValue(std::strtod(written, nullptr));
}

template <size_t N>
void setCaptions(const CaptionRow (&rows)[N], ContourPictureSettings &settings, MEBA95_KOLP &net, int component)
{
    double lo = 0, hi = 0;
    NodeValues(settings.resultObject, component).range(net, &lo, &hi);
    for (const CaptionRow &r : rows)
        if (r.component == component) {
            std::snprintf(settings.caption[1], sizeof settings.caption[1], "%s", r.heading);
            std::snprintf(settings.caption[2], sizeof settings.caption[2], r.minMax,
                          legendText(lo).c_str(), legendText(hi).c_str());
            return;
        }
}

using CaptionStep = void (*)(ContourPictureSettings &, MEBA95_KOLP &, int);

// Whether a picture shows values the checks rated around singular points: forces, stresses and
// utilisations; the displacements (components 0..5 of a load case, 16..21 the maxima of a check)
// and the deflection check's values stay the nodes' own.
bool ratedPicture(CaptionStep step, int component)
{
    if (step == setDeflectionContourCaptions)
        return false;
    return !(component >= 0 && component <= 5) && !(component >= 16 && component <= 21);
}

// Beside a series with rated pictures, once the run has rated the regions: which places were
// rated on a circle and at what radius (ratedRegionsCaption).
void ratedRegionsNote(FILE *file, const std::vector<std::pair<CaptionStep, int>> &pictures)
{
    if (!(meba95_data.calc_state & 0x10))
        return;
    bool rated = false;
    for (const auto &p : pictures)
        rated = rated || ratedPicture(p.first, p.second);
    const std::string caption = rated ? ratedRegionsCaption(meba95_data) : std::string();
    if (!caption.empty())
        print02::wrappedText(file, caption + " (Schnittgr\224\341en, Spannungen und Ausnutzungen; "
                                             "Verformungen mit den Werten der Knoten)", "", "   ");
}

// The series of one object: the pictures of the components in order, each with its caption step.
void writeSeries(const void *object, MEBA95_KOLP &net, const QPolygonF &outline, FILE *file,
                 const std::vector<std::pair<CaptionStep, int>> &pictures)
{
    if (!file || net.netNodes.isEmpty() || !object || !NodeValues(object, 0).present())
        return;
    ContourPictureSettings settings;
    settings.resultObject = object;
    advanceContourLayout(file, 0);
    for (const auto &p : pictures) {
        p.first(settings, net, p.second);
        nodeContourPrint(file, settings, net, outline, p.second);
        advanceContourLayout(file, settings.pictureWidth);
    }
    PVL_setYPositionCM(file, 4, 0);
    PVL_setMarginsCM(file, 1, 0, 0);
    PVL_setFlags(file, 2);
    ratedRegionsNote(file, pictures);
}

void add(std::vector<std::pair<CaptionStep, int>> &pictures, CaptionStep step, std::initializer_list<int> components)
{
    for (int c : components)
        pictures.push_back({step, c});
}

} // namespace

void setLoadCaseContourCaptions(ContourPictureSettings &settings, MEBA95_KOLP &net, int component)
{
    setCaptions(loadCaseRows, settings, net, component);
}

void setExtremeContourCaptions(ContourPictureSettings &settings, MEBA95_KOLP &net, int component)
{
    setCaptions(extremeRows, settings, net, component);
}

void setDeflectionContourCaptions(ContourPictureSettings &settings, MEBA95_KOLP &net, int component)
{
    setCaptions(deflectionRows, settings, net, component);
}

void nodeContourPrint(FILE *file, ContourPictureSettings &settings, MEBA95_KOLP &net, const QPolygonF &outline,
                      int component)
{
    const NodeValues values(settings.resultObject, component);
    if (!file || !values.present())
        return;
    double xmin = 1e300, ymin = 1e300, xmax = -1e300, ymax = -1e300;
    for (const QPointF &p : outline) {
        xmin = std::min(xmin, p.x());
        xmax = std::max(xmax, p.x());
        ymin = std::min(ymin, p.y());
        ymax = std::max(ymax, p.y());
    }
    double lo = 0, hi = 0;
    values.range(net, &lo, &hi);
    const double W = xmax - xmin, H = ymax - ymin;
    const double sx = W / settings.pictureWidth, sy = H / settings.pictureHeight;
    double s = 0.0, space = 0.0;
    if (outline.isEmpty())
        return;
    if (sx > sy && sx >= 0.001) {
        s = sx;
        const double h = H / s;
        settings.pictureHeight = h < 3.0 ? 3.0 : h;
        space = h < 3.0 ? 5.0 : h + 2.0;
    } else if (sy >= 0.001) {
        s = sy;
        settings.pictureWidth = W / s;
        space = settings.pictureHeight + 2.0;
    } else {
        return;
    }
    PVL_reserveSpaceCM(file, static_cast<float>(space));

    auto marks = [&settings](int first) {
        int m[3];
        for (int i = 0; i < 3; ++i)
            m[i] = settings.caption[first + i][0] != 0;
        return std::vector<int>(m, m + 3);
    };
    const std::vector<int> top = marks(0), bottom = marks(3);
    std::fprintf(file, "#SHOWTABLE\n%d %d %d\n", top[0], top[1], top[2]);
    for (int i = 0; i < 3; ++i)
        if (top[static_cast<size_t>(i)])
            std::fprintf(file, " %s\n", settings.caption[i]);
    std::fprintf(file, " %d %d %d\n", bottom[0], bottom[1], bottom[2]);
    for (int i = 0; i < 3; ++i)
        if (bottom[static_cast<size_t>(i)])
            std::fprintf(file, " %s\n", settings.caption[3 + i]);
    std::fprintf(file, "0 0 -1 -1\n#END_OF_TEXT\n");
    // Back by the space the viewer leaves after the captions: the picture stands right below them.
    PVL_setYPositionCM(file, 1, -0.4);
    PVL_setFlags(file, 0x800);

    // The frame "0 H W 0" makes y grow downward: model y downward, as the editor and the result
    // views show the panel.
    Open_Pvl_Grafic_XY(file, 0, settings.pictureHeight * s, settings.pictureWidth * s, 0, 1 / s, 1 / s, 0, nullptr);
    Set_Grafic_RGB_Mode(1);
    Fprintf_If_Open(Grafic_File, " 4 %d\n", 1);
    Grafic_Pen_RGB(0, 0, 0);
    Fprintf_If_Open(Grafic_File, " 72 %.4f %.4f\n", lo, hi);
    for (const FeNetElement &e : net.netElements) {
        double x[3], y[3], v[3];
        bool complete = true;
        for (int k = 0; k < 3 && complete; ++k) {
            const FeNetNode *n = e.nodes[k];
            complete = n && values.at(n->number, &v[k]);
            if (complete) {
                x[k] = (n->x - xmin) / s;
                y[k] = (n->y - ymin) / s;
            }
        }
        if (complete) {
            // The same text as printf's " %.2f %.2f %.4f" per corner, formatted here: a picture
            // has one line per triangle, tens of thousands of them. printf writes a value too
            // large for the line.
            const double values[9] = {x[0], y[0], v[0], x[1], y[1], v[1], x[2], y[2], v[2]};
            char line[400] = " 46";
            char *at = line + 3, *const last = line + sizeof line - 2;  // room for "\n" and the end
            bool fits = true;
            for (int i = 0; i < 9 && fits; ++i) {
                *at++ = ' ';
                const std::to_chars_result r =
                    std::to_chars(at, last, values[i], std::chars_format::fixed, i % 3 == 2 ? 4 : 2);
                fits = r.ec == std::errc() && r.ptr < last;
                at = r.ptr;
            }
            if (fits) {
                *at++ = '\n';
                *at = '\0';
                Fprintf_If_Open(Grafic_File, "%s", line);
            } else {
                Fprintf_If_Open(Grafic_File, " 46 %.2f %.2f %.4f %.2f %.2f %.4f %.2f %.2f %.4f\n", x[0], y[0], v[0],
                                x[1], y[1], v[1], x[2], y[2], v[2]);
            }
        }
    }
    Fprintf_If_Open(Grafic_File, " 4 %d\n", 1);
    Fprintf_If_Open(Grafic_File, " -1\n");
    PVL_setFlags(file, 2);
}

void advanceContourLayout(FILE *file, double width)
{
    if (width < 1) {
        PVL_storeYPosition(file, 1);
        contourRowWidth = 0.0;
        return;
    }
    contourRowWidth += width + 3;
    if (contourRowWidth + width + 3 < 16) {
        PVL_restoreYPosition(file, 1);
        PVL_setMarginsCM(file, 1, static_cast<float>(contourRowWidth + 0.5), 0);
    } else {
        PVL_setYPositionCM(file, 4, 0);
        PVL_setMarginsCM(file, 1, 0, 0);
        PVL_storeYPosition(file, 1);
        contourRowWidth = 0.0;
    }
}

void printNodeContourPlots(Nachweis *check, MEBA95_KOLP &net, const QPolygonF &outline, const int *flags, FILE *file)
{
    const int f = flags ? *flags : 0;
    std::vector<std::pair<CaptionStep, int>> pictures;
    if (f & 0x8) {
        if (print01::inPlaneMode())
            add(pictures, setExtremeContourCaptions, {6, 22, 7, 23, 8, 24});
        if (print01::plateMode())
            add(pictures, setExtremeContourCaptions, {9, 25, 10, 26, 11, 27});
    }
    if (f & 0x2) {
        if (print01::inPlaneMode())
            add(pictures, setExtremeContourCaptions, {0, 16, 1, 17});
        if (print01::plateMode())
            add(pictures, setExtremeContourCaptions, {2, 18});
    }
    const int type = check ? Get_Nachweis_Typ(check) : 0;
    // What the wall's check settings switch off has no values: no picture of it (the list names
    // it as not made). The shear pictures are the in-plane check's only in the mode Scheibe.
    const KOLP_WAND &wall = meba95_data.wall;
    if ((f & 0x20) && (type == 221 || type == 224) && wall.nwTragfaehigkeit) {
        const bool shear = wall.nwSchub || calc_mode != CALC_SCHEIBE;
        const bool torsion = print01::inPlaneMode() && wall.nwTorsionSchub;
        add(pictures, setExtremeContourCaptions, {38, 39, 40, 41});
        if (shear)
            add(pictures, setExtremeContourCaptions, {47, 48});
        if (torsion)
            add(pictures, setExtremeContourCaptions, {43});
        add(pictures, setExtremeContourCaptions, {51, 52});
        if (shear)
            add(pictures, setExtremeContourCaptions, {53, 54});
        if (torsion)
            add(pictures, setExtremeContourCaptions, {55});
        add(pictures, setExtremeContourCaptions, {36});
    } else if ((f & 0x20) && (type == 221 || type == 224)) {
        // The panel's utilisations are not made: its reason stands in place of the pictures,
        // never a heading with nothing under it.
        print02::wrappedText(file, std::string("Bauteil \"") + wall.name + "\": nicht gef\201hrt: " +
                                       panelSwitchedOffReason(PANEL_OFF_ULS),
                             "", "   ");
    } else if ((f & 0x20) && type == 222) {
        const auto *data = static_cast<const NachweisData *>(check->data);
        const bool inst = hasInstDeflectionCheck(data), fin = hasFinDeflectionCheck(data),
                   netFin = hasNetFinDeflectionCheck(data);
        auto deflections = [&](int part, int first, int utilisation) {
            // A part that is not made has no values: its reason stands in place of pictures of
            // zeros.
            const std::string reason = deflectionPartNotMadeReason(check, part, nullptr);
            if (!reason.empty()) {
                print02::wrappedText(file, reason, "", "   ");
                return;
            }
            if (inst)
                add(pictures, setDeflectionContourCaptions, {first, first + 1});
            if (fin)
                add(pictures, setDeflectionContourCaptions, {first + 4, first + 5});
            if (netFin)
                add(pictures, setDeflectionContourCaptions, {first + 8, first + 9});
            add(pictures, setDeflectionContourCaptions, {utilisation});
        };
        if (print01::inPlaneMode())
            deflections(DEFLECTION_IN_PLANE, 37, 51);
        if (print01::plateMode())
            deflections(DEFLECTION_PLATE, 39, 52);
    }
    writeSeries(check, net, outline, file, pictures);
}

void printLoadCaseContourPlots(Lastfall *loadCase, MEBA95_KOLP &net, const QPolygonF &outline, const int *flags,
                               FILE *file)
{
    const int f = flags ? *flags : 0;
    std::vector<std::pair<CaptionStep, int>> pictures;
    if (f & 0x8) {
        if (print01::inPlaneMode())
            add(pictures, setLoadCaseContourCaptions, {0, 1});
        if (print01::plateMode())
            add(pictures, setLoadCaseContourCaptions, {2});
    }
    if (f & 0x2) {
        if (print01::inPlaneMode())
            add(pictures, setLoadCaseContourCaptions, {6, 7, 8});
        if (print01::plateMode())
            add(pictures, setLoadCaseContourCaptions, {9, 10, 11});
    }
    writeSeries(loadCase, net, outline, file, pictures);
}

void printGoverningContourPlot(const NachweisGruppe *group, MEBA95_KOLP &net, const QPolygonF &outline,
                               FILE *file)
{
    if (!group || !NodeValues(group, 10).present())
        return;
    writeSeries(group, net, outline, file,
                {{[](ContourPictureSettings &settings, MEBA95_KOLP &n, int component) {
                      setCaptions(governingRows, settings, n, component);
                  },
                  10}});
}

void printGoverningAreaResults(MEBA95_DATA &d, FILE *fp)
{
    // Beside the pictures of each check, the one of the governing U over all of them, when the
    // utilisation pictures of more than one check are printed.
    const DRUCKEIN_DATA &o = d.druckEinData;
    const int count = Count_NachweisGruppe_Nachweise(Global_NachweisGruppe);
    int asked = 0;
    for (int i = 0; i < count; ++i) {
        const Nachweis *n = Get_NachweisGruppe_Nachweis(Global_NachweisGruppe, i);
        const int type = n ? Get_Nachweis_Typ(n) : 0;
        const bool on = (type == 221 && o.printUlsResults && (o.ulsAreaFlags & 0x21) == 0x21) ||
                        (type == 224 && o.printFireResults && (o.fireAreaFlags & 0x21) == 0x21) ||
                        (type == 222 && o.printDeflectionResults && (o.deflectionAreaFlags & 0x21) == 0x21);
        asked += on ? 1 : 0;
    }
    if (asked < 2 || !NodeValues(Global_NachweisGruppe, 10).present())
        return;
    // The headings stay on the page of their picture: the picture's height at the series' width
    // (at most its full height) and about 3 cm for the headings and the caption.
    const QPolygonF outline = wallOutlinePolygon(d);
    const QRectF box = outline.boundingRect();
    const ContourPictureSettings picture;
    const double height = box.width() > 0.0
                              ? std::min(picture.pictureHeight, picture.pictureWidth * box.height() / box.width())
                              : picture.pictureHeight;
    PVL_reserveSpaceCM(fp, height + 3.0);
    Print_Pvl_Heading(fp, 2, "%s", "Alle Nachweise");
    Print_Pvl_Heading(fp, 3, "%s", "Ma\341gebende Ausnutzung Fl\204chenergebnisse");
    printGoverningContourPlot(Global_NachweisGruppe, d.kolp, outline, fp);
}

void MEBA95_DATA::printCheckAreaResults(FILE *fp, Nachweis *check)
{
    const DRUCKEIN_DATA &o = druckEinData;
    const int *flags = nullptr;
    const char *heading = nullptr;
    switch (check ? Get_Nachweis_Typ(check) : 0) {
    case 221:
        flags = o.printUlsResults ? &o.ulsAreaFlags : nullptr;
        heading = "Tragf\204higkeit Fl\204chenergebnisse";
        break;
    case 224:
        flags = o.printFireResults ? &o.fireAreaFlags : nullptr;
        heading = "Brandschutz Fl\204chenergebnisse ";
        break;
    case 222:
        flags = o.printDeflectionResults ? &o.deflectionAreaFlags : nullptr;
        heading = "Verformung Fl\204chenergebnisse ";
        break;
    case 999:
        flags = o.printForceResults ? &o.forceAreaFlags : nullptr;
        heading = "Schnittgr\224\341enermittlung Fl\204chenergebnisse ";
        break;
    default:
        break;
    }
    // A check without node results (the fire check of the beams alone) has no pictures here.
    if (!flags || !(*flags & 0x1) || !NodeValues(check, 0).present())
        return;
    const QPolygonF outline = wallOutlinePolygon(*this);
    Print_Pvl_Heading(fp, 3, "%s", heading);
    printNodeContourPlots(check, kolp, outline, flags, fp);
}

void MEBA95_DATA::printLoadCaseAreaResults(FILE *fp)
{
    if (!druckEinData.printLoadCaseResults || !(calc_state & 0x08))
        return;
    const QPolygonF outline = wallOutlinePolygon(*this);
    print02::walkLoadCases(fp, 1, [&](const void *owner, APP_Result_Buffer *, int, const char *caption) {
        Print_Pvl_Heading(fp, 3, "%s", caption);
        printLoadCaseContourPlots(static_cast<Lastfall *>(const_cast<void *>(owner)), kolp, outline,
                                  &druckEinData.areaLoadCaseFlags, fp);
        return true;
    });
}
