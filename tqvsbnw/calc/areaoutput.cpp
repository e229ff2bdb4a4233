// Check-list output of the area and beam points; see areaoutput.h.
#include "tqvsbnw/calc/areaoutput.h"
#include "tqvsbnw/calc/singularregions.h"

#include "tqvsbnw/areatables.h"
#include "tqvsbnw/calc/areakind.h"
#include "tqvsbnw/calc/membercheck.h"
#include "tqvsbnw/calc/panelcheck.h"
#include "tqvsbnw/calc/panelcheckparts.h"
#include "tqvsbnw/calc/resultsources.h"
#include "tqvsbnw/memberlookups.h"
#include "tqvsbnw/resulthooks.h"
#include "tqvsbnw/resultindex.h"

#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/HolzGueten/materialnamen.h"
#include "Meba76qt/clt/cltcatalog.h"
#include "Meba76qt/clt/cltformat.h"
#include "Meba76qt/clt/cltsection.h"
#include "Meba76qt/clt/kolpaufbau.h"
#include "model/kolpchecks.h"
#include "model/kolpdata.h"
#include "model/kolppoints.h"
#include "model/kolprecords.h"
#include "orvoextr/einwirkung/chkinput.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/extrem/nwdetail.h"
#include "orvoextr/extrem/nwpktsys.h"
#include "orvoextr/extrem/nwreport.h"
#include "orvoextr/extrem/nwsection.h"
#include "orvoextr/querschnitt/stguete.h"
#include "orvoextr/stab/stprofil.h"
#include "platform/text/dostext.h"
#include "tqvsbnw/nachweisinput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The line prefixes of the check output: two blanks (list lines), three blanks (detail lines).
const char *const twoBlanks = Get_Check_Line_Indent2();
const char *const threeBlanks = Get_Check_Line_Indent();

// The check list and the point's current detail section.
FILE *listFile() { return Get_NWDP_File(); }
FILE *detailFile() { return Get_Point_Print_Stream(); }

// The run's applicability test with the check's type record (the one handed over, else the
// check's own).
int checkApplies(int point, int kind, const NachweisData *data, const Nachweis *check)
{
    if (!data && check)
        data = static_cast<const NachweisData *>(check->data);
    return checkAppliesToPoint(point, kind, data);
}

void checkHeading(const Nachweis *check)
{
    FILE *file = listFile();
    if (!file || !check)
        return;
    std::fprintf(file, "\n#SHOWTABLE\n1 0 0\n Nachweis %d:  %s\n0 0 -1 -1\n", check->head.number,
                 check->head.name ? check->head.name : "");
    std::fputs("#END_OF_TEXT\n", file);
}

// The extreme of check value j handed to the check summary. The library hands over the start of
// the minimum (maximum) area of the point's envelope: for each check value j the whole record of
// the combination where j is extreme, count - 1 values each. The extreme of j itself is value j of
// its own record, at j * count; 0 beyond the values.
double extremeOf(const double *area, int count, int j)
{
    return area && j + 1 < count ? area[j * count] : 0.0;
}

// One line of the extreme-value table of an area check: the minimum or the maximum of one column
// of the check rows (AreaCheckRow), with the label and unit of what the column holds. The values
// carry the three decimals of the formula lines above them, so that each can be found there.
struct ExtremeLine {
    int flag;   // result-flag group; 0 always
    int kind;   // 4 minimum, 5 maximum
    int column;
    const char *format;
    const char *fireFormat;  // the label of the fire check where it differs, else null
};

const ExtremeLine extremeLines[] = {
    {0x100000, 4, AREA_SIGMA_XX, "\314\316\\xx,min\316r = %+.3f N/mm\375", nullptr},
    {0x100000, 4, AREA_SIGMA_YY, "\314\316\\yy,min\316r = %+.3f N/mm\375", nullptr},
    {0x100000, 5, AREA_SIGMA_XX2, "\314\316\\xx,max\316r = %+.3f N/mm\375", nullptr},
    {0x100000, 5, AREA_SIGMA_YY2, "\314\316\\yy,max\316r = %+.3f N/mm\375", nullptr},
    {0x200000, 5, AREA_TAU_XY, "\326\316\\xy\316r = %.3f N/mm\375", nullptr},
    {0x200000, 5, AREA_TAU_YX, "\326\316\\yx\316r = %.3f N/mm\375", nullptr},
    {0x400000, 5, AREA_TAU_TOR, "\326\316\\tor\316r = %.3f N/mm\375", nullptr},
    {0x100000, 5, AREA_U_SIGMA, "U\316\\\314\316r = %.3f", nullptr},
    {0x200000, 5, AREA_U_TAU, "U\316\\\326\316r = %.3f", nullptr},
    {0x400000, 5, AREA_U_TOR, "U\316\\tor\316r = %.3f", "U\316\\\326,tor\316r = %.3f"},
    {0, 5, AREA_U2, "U = %.3f", nullptr},
};

}  // namespace

std::string detailPointName(int kind, int point)
{
    return detailPointText(kind == 1 ? findDetailPunkt(point) : kind == 2 ? beamDetailPoint(point) : nullptr);
}

std::string detailPointText(const DetailPunkt *point)
{
    if (!point)
        return std::string();
    char *dos = toDosText(point->name);
    const std::string name(dos ? dos : "");
    std::free(dos);
    return name;
}

void areaDetailPointLabel(char *text, int size, int point, int output, int position, const float *xy)
{
    if (!text || size <= 0)
        return;
    const int lead = writeDetailPointLead(text, size, 1, point);
    areaPointLabel(text + lead, size - lead, point, output, position, xy);
    // A node near a singular point carries its region's rated values: the label says so.
    const std::string region = singularRegionPlace(point + Get_Point_Block_Start());
    const size_t used = std::strlen(text);
    if (!region.empty() && used + 1 < size_t(size))
        std::snprintf(text + used, size_t(size) - used, "%s", region.c_str());
}

void writeSummaryHeading(FILE *file, int kind, int point)
{
    const std::string name = detailPointName(kind, point);
    std::fprintf(file, "\n#SHOWTABLE\n1 0 0\n Zusammenfassung aller Nachweise%s%s\n0 0 -1 -1\n",
                 name.empty() ? "" : " am Detailpunkt ", name.c_str());
}

// ---- Slot 4 -------------------------------------------------------------------------------------------

void areaCheckHeading(int point, NachweisData *data, Nachweis *check, void *, int)
{
    // A deflection part not made is named once by each check at the point.
    panelcheck::resetDeflectionNotMadeLines();
    // A check without a combination to rate writes nothing at the point: no heading over none
    // (the block "Nicht nachgewiesen" names it); nor does a check of another kind of point (a
    // panel point lists no steel check).
    if (!checkHasCombinations(check) || !checkApplies(point, 1, data, check))
        return;
    AreaTableFormat tables;
    areaCheckTableFormat(point, &tables);
    if (areaPointOutputMask(point) || tables.flags)
        checkHeading(check);
}

void memberCheckHeading(int point, NachweisData *data, Nachweis *check, void *, int)
{
    // Only the checks of the point's material: a steel point lists no timber check; and only
    // checks with a combination to rate.
    if (!checkApplies(point, 2, data, check) || !checkHasCombinations(check))
        return;
    MemberHeadingFlags tables;
    memberHeadingFlags(point, &tables);
    const MemberCheckOutput *output = memberCheckOutputFlags(point);
    if ((output && output->mask) || tables.flags)
        checkHeading(check);
}

// ---- Slot 6 -------------------------------------------------------------------------------------------

void areaExtremizationReport(int point, NachweisData *data, Nachweis *check, void *user, int source)
{
    const Check_Start_Callback report = kindOpsTable[1].writeExtremizationReport;
    if (report && checkApplies(point, 1, data, check))
        report(point, data, check, user, source);
}

void memberExtremizationReport(int point, NachweisData *data, Nachweis *check, void *user, int source)
{
    if (!checkApplies(point, 2, data, check))
        return;
    if (const Check_Start_Callback report = kindOpsTable[2].writeExtremizationReport) {
        report(point, data, check, user, source);
        return;
    }
    // The beam kind has no report of its own: its point's formula lines (the member check's
    // report, the steel and timber lines) and summary still need the text block that the area
    // kind opens, else the print list drops them as lines outside a block.
    FILE *detail = detailFile();
    const MemberCheckOutput *output = memberCheckOutputFlags(point);
    const int checkType = data ? data->typ : check ? Get_Nachweis_Typ(check) : 0;
    if (!detail || !output || !output->mask || checkType == 998 || checkType == 999 ||
        !checkHasCombinations(check))
        return;
    std::fputs("\n#SHOWTABLE\n0 1 1\n \316b\316_Nachweis der Lastkombinationen\316r\n \n0 0 -1 -1\n", detail);
}

// ---- Slot 7 -------------------------------------------------------------------------------------------

void areaCheckSummary(int point, NachweisData *data, Nachweis *check, void *user, int source,
                      int status, int components, const double *min, const double *max,
                      int checkValues, const double *checkMin, const double *checkMax,
                      ExtrInfo *checkSources)
{
    if (!checkApplies(point, 1, data, check) || !(areaPointOutputMask(point) & 4))
        return;
    if (materialClassOf(1, point) != 1)
        return;
    if (FILE *detail = detailFile())
        std::fputs("  \316bZusammenfassung:\316r\n", detail);
    writeAreaCheckSummary(point, data, check, user, source, status, components, min, max,
                          checkValues, checkMin, checkMax, checkSources);
}

std::string deflectionLimitText(int part, int point, int kind)
{
    DeflectionPointInput in;
    const int flag = 0x1000 << kind;
    if (part == DEFLECTION_IN_PLANE)
        fillScheibePointInput(flag, &in, findScheibeCheckPoint(point));
    else
        fillPlattePointInput(flag, &in, findPlatteCheckPoint(point));
    const double n = in.limits[2 * kind + (in.cantilever ? 1 : 0)];
    char text[96];
    if (in.l > 0.0)
        std::snprintf(text, sizeof text, "l/%g = %.0f mm/%g%s", n, in.l, n,
                      in.cantilever ? " (Kragarm)" : "");
    else
        std::snprintf(text, sizeof text, "l/%g", n);
    return text;
}

std::string deflectionCombinationRule(int kind)
{
    // k_def and the w_net,fin choice as the check input of the run takes them.
    NachweisBeiwerte factors;
    Fill_NachweisBeiwerte(&factors, Global_NachweisGruppe, PANEL_CHECK_DEFLECTION, nullptr);
    const char *const creep =
        "st\204ndig 1 + k\316\\def\316r, ver\204nderlich 1 + \270\316\\2\316r k\316\\def\316r "
        "(Leiteinwirkung) bzw. \270\316\\0\316r + \270\316\\2\316r k\316\\def\316r";
    char text[320];
    if (kind == 0)
        std::snprintf(text, sizeof text,
                      "(w\316\\inst\316r: charakteristische Kombination ohne Kriecheinfluss)");
    else if (kind == 1)
        std::snprintf(text, sizeof text, "(w\316\\fin\316r mit Kriecheinfluss: %s; k\316\\def\316r = %.2f)",
                      creep, factors.kdef);
    else if ((factors.sls & 0xFFFF) == 1)
        std::snprintf(text, sizeof text,
                      "(w\316\\net,fin\316r charakteristisch wie w\316\\fin\316r: %s; k\316\\def\316r = %.2f)",
                      creep, factors.kdef);
    else
        std::snprintf(text, sizeof text,
                      "(w\316\\net,fin\316r quasi-st\204ndig: \270\316\\2\316r (1 + k\316\\def\316r) "
                      "\300 je Einwirkung; k\316\\def\316r = %.2f)",
                      factors.kdef);
    return text;
}

namespace {

// The summary of a deflection check at a point: per part of the mode each deflection checked
// there (w_inst, w_fin, w_net,fin, the largest over the combinations) with the rule its
// combination applies to the actions, its limit l/n with the point's span l and divisor n, and
// its own U = w / (l/n); the part's U is the largest of these, so that it follows from the
// printed numbers. A part not made says why. Then the point's largest U. The stress lines of the
// load-bearing checks have no meaning here.
void writeDeflectionSummary(FILE *detail, int point, const Nachweis *check, int count,
                            const double *max)
{
    const NachweisData *data = Get_Nachweis_Data(check);
    const bool asked[3] = {hasInstDeflectionCheck(data) != 0, hasFinDeflectionCheck(data) != 0,
                           hasNetFinDeflectionCheck(data) != 0};
    static const char *const kinds[3] = {"inst", "fin", "net,fin"};
    static const int columns[3] = {AREA_W_INST, AREA_W_FIN, AREA_W_NET_FIN};
    double U = 0.0;
    for (int part : {DEFLECTION_IN_PLANE, DEFLECTION_PLATE}) {
        if (!deflectionPartInMode(part))
            continue;
        const char *axis = part == DEFLECTION_IN_PLANE ? "xy" : "z";
        // A part made at the point has its limit l/n in the row; else no value of it is one.
        bool made = false;
        for (int k = 0; k < 3; ++k)
            made = made || (asked[k] && extremeOf(max, count, columns[k] + 2 * part + 1) > 0.0);
        if (!made) {
            std::string reason = deflectionPartNotMadeReason(check, part, nullptr);
            const char *points = part == DEFLECTION_IN_PLANE ? "Scheibe" : "Platte";
            if (reason.empty())
                reason = std::string("Verformung ") + points +
                         ": nicht gef\201hrt: keine St\201tzweite an diesem Knoten (Nachweispunkte " +
                         points + ")";
            std::fprintf(detail, "%s%s\n", threeBlanks, reason.c_str());
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            const double w = extremeOf(max, count, columns[k] + 2 * part);
            const double wReq = extremeOf(max, count, columns[k] + 2 * part + 1);
            if (!asked[k] || !(wReq > 0.0))
                continue;
            const double Ukind = w / wReq;
            std::fprintf(detail, "%sw\316\\%s,%s\316r = %.2f mm, w\316\\%s,%s,req\316r = %s = %.2f mm "
                                 "\210 U\316\\%s,%s\316r = %.3f\n",
                         threeBlanks, axis, kinds[k], w, axis, kinds[k],
                         deflectionLimitText(part, point, k).c_str(), wReq, axis, kinds[k], Ukind);
            std::fprintf(detail, "%s   %s\n", threeBlanks, deflectionCombinationRule(k).c_str());
        }
        // The check's own U of the part: the largest of the kinds' quotients above.
        const double Ucheck = extremeOf(max, count, AREA_U_DEFLECTION + part);
        std::fprintf(detail, "%sU\316\\%s\316r = %.3f\n", threeBlanks, axis, Ucheck);
        U = std::max(U, Ucheck);
    }
    Print_Max_Ausnutzung(detail, threeBlanks, U);
}

}  // namespace

void writeAreaCheckSummary(int point, NachweisData *, Nachweis *check, void *, int, int status,
                           int, const double *, const double *, int checkValues,
                           const double *checkMin, const double *checkMax, ExtrInfo *checkSources)
{
    FILE *detail = detailFile();
    if (!detail)
        return;
    if (check && check->typ == PANEL_CHECK_DEFLECTION) {
        writeDeflectionSummary(detail, point, check, checkValues, checkMax);
        return;
    }
    if (checkSources && areaOutputMask(point).sourceLabels)
        writeAreaExtremeValues(detail, point, check, status, checkValues, checkMin, checkMax,
                               checkSources);
    Print_Max_Ausnutzung(detail, threeBlanks, extremeOf(checkMax, checkValues, AREA_U2));
}

int writeAreaExtremeValues(FILE *file, int point, Nachweis *check, int resultFlags, int count,
                           const double *minRow, const double *maxRow, ExtrInfo *labels)
{
    if (!file || !check || !minRow || !maxRow || !labels)
        return 0;
    if (!areaOutputMask(point).sourceLabels)
        return 1;
    std::vector<Extr_Result_Item> items;
    std::vector<const char *> formats;
    const bool fire = Get_Nachweis_Typ(check) == PANEL_CHECK_FIRE;
    for (const ExtremeLine &line : extremeLines) {
        if (line.flag && !(resultFlags & line.flag))
            continue;
        if (line.column + 1 >= count)
            continue;
        items.push_back({line.kind, line.column});
        formats.push_back(fire && line.fireFormat ? line.fireFormat : line.format);
    }
    Extr_Result_Table table;
    // The lines sit inside the point's detail text: no frame of their own, the three-blank
    // indent of the check lines, each value with the source label of its extreme.
    table.flags = EXTR_TABLE_NO_FRAME | EXTR_TABLE_INDENT;
    table.indent = 3;
    // Each extreme from the record of its own combination (extremeOf), so that value and source
    // label belong together.
    table.minValues = minRow;
    table.maxValues = maxRow;
    table.stride = count;
    table.sources = labels;
    table.items = items.data();
    table.formats = formats.data();
    table.count = int(items.size());
    table.minLineWidth = 81;
    table.labelOptions = 8;
    return Print_Extr_Result_Table(file, point, &table);
}

void memberCheckSummary(int point, NachweisData *data, Nachweis *check, void *, int, int, int,
                        const double *, const double *, int checkValues, const double *,
                        const double *checkMax, ExtrInfo *)
{
    const MemberCheckOutput *output = memberCheckOutputFlags(point);
    if (!checkApplies(point, 2, data, check) || !output || !(output->mask & 4))
        return;
    FILE *detail = detailFile();
    if (!detail)
        return;
    std::fputs("  \316bZusammenfassung:\316r\n", detail);
    const int c = materialClassOf(2, point);
    if (c == 1)
        Print_Max_Ausnutzung(detail, threeBlanks, extremeOf(checkMax, checkValues, 0));
    else if (c == 2)
        Print_Max_Ausnutzung(detail, threeBlanks, extremeOf(checkMax, checkValues, 8));
}

// ---- Slot 8 -------------------------------------------------------------------------------------------

void memberSummaryOfChecks(int point, int status, const double *row, const void *sources)
{
    MemberPointSwitch summary;
    memberSummarySwitch(point, &summary);
    FILE *file = listFile();
    if (!summary.on || status == 0 || !file)
        return;
    writeSummaryHeading(file, 2, point);
    const int c = materialClassOf(2, point);
    if ((c == 1 || c == 2) && row) {
        // The check and the combination whose U governs at the point, as the panel points name it.
        const ExtrInfo *table = static_cast<const ExtrInfo *>(sources);
        const std::string governing =
            table ? governingCheckLabel(Get_ExtrInfo_Extra_Entry(const_cast<ExtrInfo *>(table), point, 8))
                  : std::string();
        if (!governing.empty())
            std::fprintf(file, "%sMa\341gebend: %s\n", twoBlanks, governing.c_str());
        Print_Max_Ausnutzung(file, threeBlanks, row[8]);
    }
    std::fputs("#END_OF_TEXT\n", file);
}

// ---- Slot 1 -------------------------------------------------------------------------------------------

namespace {

// A strength mean of a layup direction without layers is not a number: printed as 0.
double printable(double v) { return std::isfinite(v) ? v : 0.0; }

}  // namespace


namespace {

// The strengths the plate check rates each layer with (cltLayerDesignValues): its f_m,k, its f_v,k
// in its own direction and the rolling shear strength f_R,k across it, a line per layer.
void plateLayerStrengths(FILE *file, const KOLP_AUFBAU *layup, int xKey, int yKey)
{
    std::fprintf(file, "%sNachweis Platte je Lage: f\316\\m,k\316r, f\316\\v,k\316r in ihrer Richtung, "
                       "f\316\\R,k\316r quer dazu (Rollschub)\n",
                 twoBlanks);
    for (int i = 0; i < layup->anz_schichten && i < KOLP_MAX_SCHICHTEN; ++i) {
        const KOLP_SCHICHT &s = layup->schicht[i];
        const bool inX = s.richtung == xKey;
        std::fprintf(file,
                     "%sLage %d: d = %.1lf mm, %s in %s-Richtung: f\316\\m,k\316r = %.2lf N/mm\375, "
                     "f\316\\v,k\316r = %.2lf N/mm\375, f\316\\R,k\316r = %.2lf N/mm\375\n",
                     twoBlanks, i + 1, s.d, materialGradeName(s.material, s.guete), inX ? "x" : "y",
                     printable(s.f_m / 1000.0), printable(s.f_v / 1000.0),
                     printable(cltRollingShearStrength(layup, i, inX ? yKey : xKey)));
    }
}

}  // namespace

void areaSectionDescription(int point)
{
    FILE *file = listFile();
    AreaSwitchCache section{-1, 0};
    areaSectionSwitch(point, &section);
    if (!file || !section.value)
        return;
    WandNachweisInput in;
    fillWandNachweisInput(&in);
    const DetailPunkt *detail = findDetailPunkt(point);
    const int level = detail ? detail->level : 0;
    const KOLP_AUFBAU *layup = meba95_data.wall.aufbau();
    const bool coverInY = in.decklagenRichtung != 0;
    const double dx = layup ? (coverInY ? layup->d_y : layup->d_x) : 0.0;
    const double dy = layup ? (coverInY ? layup->d_x : layup->d_y) : 0.0;
    const int xKey = coverInY ? 1 : 0;
    const int yKey = coverInY ? 0 : 1;
    const double b = in.boardWidth;
    const double ip = rectPolarMoment(b, b);  // one square crossing area
    std::fputs("\n#SHOWTABLE\n1 0 0\n Querschnittsbeschreibung\n0 0 -1 -1\n", file);
    if (materialClassOf(1, point) == 1) {
        const char *layupText = cltLayupText(layup, in.decklagenRichtung, 1);
        if (in.userLayup)
            std::fprintf(file, "%s%s (benutzerdefiniert), Aufbau %s\n", twoBlanks,
                         layup ? layup->name : "", layupText);
        else
            std::fprintf(file, "%s%s %s, Aufbau %s\n", twoBlanks, cltProductName(in.productLine),
                         cltTypeName(in.productLine, in.layupType), layupText);
        if (level >= 1 && in.shearMethod == 0)
            std::fprintf(file,
                         "%sd\316\\x\316r = %.1lf mm, d\316\\y\316r = %.1lf mm, b = %.0lf mm, e = "
                         "%.0lf mm (Achsabst. d. Bretter), t\316\\*\316r = %.1lf mm, t\316\\m\316r = "
                         "%.1lf mm\n",
                         twoBlanks, dx, dy, b, in.boardSpacing, in.tStar, in.tM);
        else if (level >= 1 && in.shearMethod == 1)
            std::fprintf(file,
                         "%sd\316\\x\316r = %.1lf mm, d\316\\y\316r = %.1lf mm, b = %.0lf mm "
                         "(Brettbr.), e = %.0lf mm (Achsabst.), I\316\\p\316r = %.0lf mm\316/4\316r\n",
                         twoBlanks, dx, dy, b, in.boardSpacing, ip);
        if (level >= 2) {
            // The strengths the check rates each direction with: the means over its layers.
            auto mean = [&](bool compression, int key) {
                if (!layup)
                    return 0.0;
                return printable((compression ? cltMeanCompressionStrength(layup, key, in.serviceClass)
                                              : cltMeanTensionStrength(layup, key, in.serviceClass)) /
                                 1000.0);
            };
            // The in-plane check (Scheibe, Faltwerk) takes the means and the panel's f_v,k and
            // f_tor,k; the plate check (Platte, Faltwerk) each layer's own f_m,k, its f_v,k in its
            // direction and the rolling shear strength f_R,k across it.
            if (calc_mode != CALC_PLATTE)
                std::fprintf(file,
                             "%sf\316\\c0,k,x\316r = %.2lf N/mm\375, f\316\\t0,k,x\316r = %.2lf N/mm\375, "
                             "f\316\\c0,k,y\316r = %.2lf N/mm\375, f\316\\t0,k,y\316r = %.2lf N/mm\375, "
                             "f\316\\v,k\316r = %.2lf N/mm\375, f\316\\tor,k\316r = %.2lf N/mm\375\n",
                             twoBlanks, mean(true, xKey), mean(false, xKey), mean(true, yKey),
                             mean(false, yKey), layup ? layup->f_v : 0.0, layup ? layup->f_tor : 0.0);
            if (calc_mode != CALC_SCHEIBE && layup)
                plateLayerStrengths(file, layup, xKey, yKey);
        }
    } else {
        std::fprintf(file, " %sMaterial: ?????\n", twoBlanks);
    }
    std::fputs("#END_OF_TEXT\n", file);
}


void memberSectionHeader(int point)
{
    MemberPointSwitch section;
    memberSectionSwitch(point, &section);
    if (section.on)
        printSectionDescription(point);
}

void printSectionDescription(int point)
{
    FILE *file = listFile();
    if (!file)
        return;
    const int c = materialClassOf(2, point);
    const KOLP_BEAM *beam = beamOfMemberPoint(point);
    std::fprintf(file, "\n#SHOWTABLE\n1 0 0\n Querschnittsbeschreibung %s\n0 0 -1 -1\n",
                 beam ? beam->name : "");
    int record = -1;
    memberResultPointLocation(point, &record, nullptr, nullptr);
    BeamNachweisInput in;
    if (beam && fillBeamNachweisInput(record, &in, false)) {
        const bool metal = isMetalPlate(in.materialType);
        char section[128];
        char size[64];
        if (metal) {
            formatText(section, sizeof section, "Stahlprofil %s", Get_StGuete_Name(in.grade));
            formatText(size, sizeof size, "%s", in.profileName);
        } else {
            formatText(section, sizeof section, "%s", materialGradeText(in.materialType, in.grade));
            formatText(size, sizeof size, "%.0lf/%.0lf", in.b, in.h);
        }
        if (c == 1) {
            std::fprintf(file,
                         " %s%s, b/h = %s, A\316\\n\316r = %.0lf mm\316/2\316r, W\316\\z\316r = "
                         "b\236h\375/6 = %.0lf mm\316/3\316r, W\316\\y\316r = h\236b\375/6 = %.0lf "
                         "mm\316/3\316r, W\316\\t\316r = %.0lf mm\316/3\316r\n",
                         twoBlanks, section, size, in.A, in.Wh, in.Wb, in.Wt);  // each W for the moment of its axis
            std::fprintf(file, " %sk\316\\cr\316r = %.2lf, k\316\\m\316r = %.2lf, k\316\\shape\316r = %.4lf\n",
                         twoBlanks, in.kcr, in.km, in.kShape);
            if (in.raiseByKh)
                std::fprintf(file,
                             "%s Erh. gem. DIN EN1995-1-1:2010-12,3.2(3) und 3.3 (3) mit k\316\\ht\316r = "
                             "%.3lf, k\316\\hy\316r = %.3lf, k\316\\hz\316r = %.3lf\n",
                             twoBlanks, in.kht, in.khy, in.khz);
            std::fprintf(file,
                         " %sf\316\\c0,k\316r= %.2lf N/mm\375, f\316\\c90,k\316r= %.2lf N/mm\375, "
                         "f\316\\t0,k\316r= %.2lf N/mm\375, f\316\\v,k\316r= %.2lf N/mm\375, f\316\\m,k\316r= "
                         "%.2lf N/mm\375\n",
                         twoBlanks, in.fc0k, in.fc90k, in.ft0k, in.fvk, in.fmk);
        } else if (c == 2) {
            // The section values in the profile's own axes (EN 10365: y the strong axis), each
            // named for its axis; then the profile's position in the wall.
            const float *v = in.profile.values;
            std::fprintf(file, " %s%s, %s, f\316\\%s\316r = %.0lf N/mm\375\n", twoBlanks, section, size,
                         in.materialType == MAT_ALUBLECH ? "0,k" : "y,k",
                         in.materialType == MAT_ALUBLECH ? in.f0k : in.fyk);
            // Principal axes turned against the profile's own (angles, Z sections): e, I_y, I_z,
            // I_yz and I_u, I_v, alpha, the values the stress check resolves the moments with.
            if (Steel_Profile_Axes(&in.profile).turned) {
                std::fprintf(file, " %sA = %.0lf mm\316/2\316r\n", twoBlanks, in.A);
                const std::string indent = std::string(" ") + twoBlanks;
                writeTurnedProfileAxes(file, indent.c_str(), &in.profile);
            } else {
                std::fprintf(file,
                             " %sA = %.0lf mm\316/2\316r, W\316\\y\316r = %.0lf mm\316/3\316r, W\316\\z\316r = "
                             "%.0lf mm\316/3\316r\n",
                             twoBlanks, in.A, Steel_Profile_Elastic_Modulus(v, true) * 1000.0,
                             Steel_Profile_Elastic_Modulus(v, false) * 1000.0);
            }
            std::fprintf(file, " %sLage in der Wand: %s\n %s%s\n", twoBlanks, steelOrientationText(in, false),
                         twoBlanks, steelOrientationText(in, true));
            writeAnalysisMoments(file, (std::string(" ") + twoBlanks).c_str(), in, calc_mode);
        } else {
            std::fprintf(file, " %sMaterial: ?????\n", twoBlanks);
        }
    }
    std::fputs("#END_OF_TEXT\n", file);
}

// ---- Lookups and writers ------------------------------------------------------------------------------

const KOLP_WAND_NW_VERF_SCHEIBE_POINT *findScheibeCheckPoint(int point)
{
    const int number = point + Get_Point_Block_Start();
    for (const KOLP_WAND_NW_VERF_SCHEIBE_POINT &p : meba95_data.wall.scheibePoints)
        if (p.nodeIndex == number)
            return &p;
    return nullptr;
}

const KOLP_WAND_NW_VERF_PLATTE_POINT *findPlatteCheckPoint(int point)
{
    const int number = point + Get_Point_Block_Start();
    for (const KOLP_WAND_NW_VERF_PLATTE_POINT &p : meba95_data.wall.plattePoints)
        if (p.nodeIndex == number)
            return &p;
    return nullptr;
}
