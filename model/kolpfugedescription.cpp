// The joint in the print list of the input: the fastener described in words and a drawing of the
// joint's cross-section. Texts are format strings for the print list: 8-bit text in the
// program's code page, 0xCE ("\316") the markup byte ("\316\\" subscript, "\316/" superscript,
// "\316r" normal text).
#include "model/kolpfuge.h"

#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/HolzGueten/vmnamen.h"
#include "Meba76qt/fastener/fastenercatalog.h"
#include "Meba76qt/fastener/slipmodulus.h"
#include "Meba76qt/fastener/yieldmoment.h"
#include "Meba76qt/fastenertype.h"
#include "kvtlib/kvtpvl.h"
#include "kvtlib/ptrarr.h"
#include "model/kolpdata.h"
#include "mutools/mupvldraw.h"
#include "mutools/mupvlplot.h"
#include "mutools/mupvlwrt.h"
#include "orvoextr/querschnitt/stguete.h"
#include "platform/orvogrft/pvllayout.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

const char kAngle[] = "\xBB";   // the print list's Greek letter of the screw-in angle
const char kSpecies[] = "Verwendung der Holzarten: Fichte, Tanne oder Kiefer";

// Keeps a null name away from the %s conversions of Print_Pvl_Text, so a code without a name
// leaves a gap in the line instead of passing a null pointer.
const char *orEmpty(const char *text)
{
    return text ? text : "";
}

const char *predrilledText(int predrilled)
{
    return predrilled ? "vorgebohrt" : "nicht vorgebohrt";
}

const char *commaPredrilled(int predrilled)
{
    return predrilled ? ", vorgebohrt" : ", nicht vorgebohrt";
}

const char *steelText(int stainless)
{
    return stainless ? "aus rostfreiem Stahl" : "aus Kohlenstoffstahl";
}

const char *washerKindText(int kind)
{
    return kind == 1 ? "gepresste" : "gedrehte";
}

const char *boltKind(const FugeFastenerData &f)
{
    return f.threadedRod ? "Gewindestange" : "Bolzen";
}

const char *fittedText(const FugeFastenerData &f)
{
    return f.fittedBolt ? " als Passbolzen" : "";
}

const char *gradeName(int code)
{
    return orEmpty(Get_StGuete_Name(code));
}

// An index outside the bolt table yields 0, so the print then reads "M 0" rather than reading past
// the array.
double boltSize(int index)
{
    return index >= 0 && index < boltDiameters.count ? boltDiameters.diameters[index] : 0.0;
}

// The name of a user screw without its blanks.
std::string withoutBlanks(const char *name)
{
    // The loop dereferences the name at once, so it must not be null. Blanks inside the name are
    // dropped too: "My Screw 8" becomes "MyScrew8".
    std::string s;
    for (const char *c = name; *c; ++c)
        if (*c != ' ')
            s += *c;
    return s;
}

void plainWasher(FILE *fp, double diameter)
{
    Print_Pvl_Text(fp, "Unterlegscheibe d = %.0lf mm", diameter);
}

// The lines of a user-defined ASSY (43) or SPAX (44) screw.
void userScrewLines(FILE *fp, const FugeFastenerData &f, bool assy)
{
    // The type is fixed by the assy flag rather than read from f, because the catalogue name and
    // the countersunk test below both need it.
    const int type = assy ? VM_ASSY_USER : VM_SPAX_USER;
    const FugeUserScrew &u = assy ? f.userAssy : f.userSpax;
    const std::string name = withoutBlanks(u.name);
    Print_Pvl_Text(fp, "%s(%s)%s", name.c_str(), orEmpty(fastenerTypeName(type, 0)),
                   assy && u.assyPlus ? ", Assy PLUS" : "");
    // Head, thread and tip codes are numbered separately for ASSY and SPAX, so each goes through
    // the name function of its own family. orEmpty covers codes that have no name.
    Print_Pvl_Text(fp, "%s %.1lf mm, %s, %s, %.0lf x %.0lf mm, d\316\\1\316r = %.1lf mm",
                   orEmpty(assy ? assyHeadName(u.headType) : spaxHeadName(u.headType)), u.dk,
                   orEmpty(assy ? assyThreadName(u.threadType) : spaxThreadName(u.threadType)),
                   orEmpty(assy ? assyTipName(u.tipType) : spaxTipName(u.tipType)), u.d, u.length,
                   u.d1);
    Print_Pvl_Text(fp, "%s, %s%s", steelText(u.stainless), predrilledText(f.predrilled),
                   f.douglas ? ", Douglasie" : "");
    // Decides whether two effective lengths are printed, head side and tip side. Thread type 1 has
    // both in either family, type 3 only for ASSY: an ASSY screw of type 3 prints both lengths, a
    // SPAX screw of type 3 only the screw-in angle.
    const bool headAndTip = u.threadType == 1 || (assy && u.threadType == 3);
    if (u.threadType == 0)
        Print_Pvl_Text(fp, "l\316\\ef\316r = %.1lf mm, Einschraubwinkel %s = %.1lf \xF8", u.lef,
                       kAngle, f.screwAngle);
    else if (headAndTip)
        Print_Pvl_Text(fp,
                       "l\316\\ef,Kopf\316r = %.1lf mm, l\316\\ef,Spitze\316r = %.1lf mm, "
                       "Einschraubwinkel %s = %.1lf \xF8",
                       u.lefHead, u.lef, kAngle, f.screwAngle);
    else
        Print_Pvl_Text(fp, "Einschraubwinkel %s = %.1lf \xF8", kAngle, f.screwAngle);
    if (f.speciesPermitted)
        Print_Pvl_Text(fp, "%s", kSpecies);
    // A washer counts only with a diameter above 1, the same limit fastenerLines uses. The kind of
    // washer is named only for a countersunk head; the other heads get the plain washer line.
    if (u.washer && u.washerDiameter > 1) {
        if (hasCountersunkHead(type, u.headType))
            Print_Pvl_Text(fp, "%s Unterlegscheibe d = %.0lf mm", washerKindText(u.washerKind),
                           u.washerDiameter);
        else
            plainWasher(fp, u.washerDiameter);
    }
}

// Step 3: the fastener by its type.
void fastenerLines(FILE *fp, const FugeFastenerData &f)
{
    // The branches below are tried in order and the first match prints. The two user-defined types
    // stand before the general SPAX and ASSY tests, so they reach userScrewLines even if those
    // tests accept them as well. A type that matches no branch prints nothing here.
    const int type = f.fastenerType;
    const char *name = orEmpty(fastenerTypeName(type, 0));
    const bool washer = f.washerUsed && f.washerDiameter > 1;
    if (isSpecialNail(type)) {
        Print_Pvl_Text(fp, "%s, %.1lf x %.1lf mm, d\316\\k\316r = %.1lf mm, l\316\\ef\316r = %.1lf mm%s",
                       name, f.d, f.length, f.dk, f.lef, commaPredrilled(f.predrilled));
        if (f.predrilledCore)
            Print_Pvl_Text(fp, "Vorgebohrt mit Bohrlochdurchmesser %s Kerndurchmesser", "\xF3");
    } else if (type == VM_NAGEL) {
        Print_Pvl_Text(fp, "%s, %.1lf x %.1lf mm, d\316\\k\316r = %.1lf mm%s%s", name, f.d,
                       f.length, f.dk, commaPredrilled(f.predrilled),
                       f.fibreSaturated ? ", Bauholz mit Fasers\x84ttigung" : "");
    } else if (type == VM_SPAX_USER) {
        userScrewLines(fp, f, false);
    } else if (isSpaxScrew(type)) {
        Print_Pvl_Text(fp,
                       "%s, %.1lf x %.1lf mm, d\316\\k\316r = %.1lf mm, l\316\\ef\316r = %.1lf mm, "
                       "Einschraubwinkel %s = %.1lf \xF8",
                       name, f.d, f.length, f.dk, f.lef, kAngle, f.screwAngle);
        Print_Pvl_Text(fp, "%s, %s", steelText(f.stainless), predrilledText(f.predrilled));
        if (f.speciesPermitted)
            Print_Pvl_Text(fp, "%s", kSpecies);
        if (washer && type != VM_SPAX_TELLER_TG)
            plainWasher(fp, f.washerDiameter);
    } else if (type == VM_ASSY_USER) {
        userScrewLines(fp, f, true);
    } else if (isAssyScrew(type)) {
        Print_Pvl_Text(fp,
                       "%s, %.0lf x %.0lf mm, l\316\\ef\316r = %.0lf mm, d\316\\1\316r = %.1lf mm, "
                       "d\316\\k\316r = %.1lf mm%s",
                       name, f.d, f.length, f.lef, f.d1, f.dk, f.douglas ? ", Douglasie" : "");
        Print_Pvl_Text(fp, "%s, %s", steelText(f.stainless), predrilledText(f.predrilled));
        Print_Pvl_Text(fp, "Einschraubwinkel %s = %.1lf \xF8", kAngle, f.screwAngle);
        if (f.speciesPermitted)
            Print_Pvl_Text(fp, "%s", kSpecies);
        if (washer) {
            if (type == VM_ASSY_VG_SENKFR)
                Print_Pvl_Text(fp, "%s Unterlegscheibe d = %.0lf mm", washerKindText(f.washerKind),
                               f.washerDiameter);
            else
                plainWasher(fp, f.washerDiameter);
        }
    } else if (type == VM_KLAMMER) {
        // For a staple the field dk carries the width printed as "br", not a head diameter, and
        // the wire diameter gets two decimals.
        Print_Pvl_Text(fp, "%s, %.2lf x %.0lf mm, br = %.1lf mm %s%s", name, f.d, f.length, f.dk,
                       f.resinCoated ? ", geharzt" : "",
                       f.fibreSaturated ? ", Bauholz mit Fasers\x84ttigung" : "");
    } else if (isWoodScrew(type)) {
        Print_Pvl_Text(fp, "%s, %.1lf x %.0lf mm, d\316\\k\316r = %.1lf mm, l\316\\ef\316r = %.1lf mm%s", name,
                       f.d, f.length, f.dk, f.lef, commaPredrilled(f.predrilled));
        // The thread's yield moment as the capacity takes it, 0.15 f_u,k d^2.6: half the 0.3
        // f_u,k d^2.6 of the smooth shank. One formatting pass: "%%" prints the percent sign.
        Print_Pvl_Text(fp,
                       "M\316\\y,k\316r im Gewindeteil auf 50%% abgem.: 0.15 f\316\\u,k\316r d\316/2.6\316r = "
                       "%.0lf Nmm",
                       woodScrewYieldMoment(f.d, connectionTensileStrength(f)));
        if (washer)
            plainWasher(fp, f.washerDiameter);
        // Only the grade codes 22 to 27 are printed by name; with another code the line gives the
        // tensile strength, the same value that went into the yield moment above.
        if (f.steelGrade >= 22 && f.steelGrade <= 27)
            Print_Pvl_Text(fp, "%s", gradeName(f.steelGrade));
        else
            Print_Pvl_Text(fp, "f\316\\u,k\316r = %.1lf N/mm\316/2\316r",
                           connectionTensileStrength(f));
    } else if (type == VM_STABDUEBEL) {
        // The literal is split after \x81 because a hex escape takes in every hex digit that
        // follows, and the "be" of "bel" would become part of it.
        Print_Pvl_Text(fp, "Stabd\x81" "bel %.0lf mm, %s", f.d, gradeName(f.steelGrade));
    } else if (type == VM_BOLZEN) {
        // A negative grade means that the strength was given as a number: f.fuk is printed in
        // place of a grade name, which would have no valid code to look up.
        if (f.steelGrade < 0)
            Print_Pvl_Text(fp, "%s %.0lf mm, f\316\\u,k\316r = %.1lf N/mm\316/2\316r, %s\316r",
                           boltKind(f), f.d, f.fuk, fittedText(f));
        else
            Print_Pvl_Text(fp, "%s %.0lf mm, %s %s\316r", boltKind(f), f.d,
                           gradeName(f.steelGrade), fittedText(f));
        if (washer)
            plainWasher(fp, f.washerDiameter);
    } else if (type == VM_RINGDUEBEL_A1) {
        Print_Pvl_Text(fp, "Ringd\x81" "bel Typ A1 dc %.0lf\n", f.d);
        // In the connector branches f.d is the diameter dc of the connector, so the size of the
        // bolt through it has to come from boltSizeIndex.
        Print_Pvl_Text(fp, "%s M %.0lf, %s%s\316r", boltKind(f), boltSize(f.boltSizeIndex),
                       gradeName(f.steelGrade), fittedText(f));
    } else if (isRingDiscConnector(type)) {
        Print_Pvl_Text(fp, "%s d\316\\c\316r = %.0lf mm, %s\316r\n", name, f.d,
                       gradeName(f.steelGrade));
        Print_Pvl_Text(fp, "%s M %.0lf, %s%s\316r", boltKind(f), boltSize(f.boltSizeIndex),
                       gradeName(f.steelGrade), fittedText(f));
        if (washer)
            plainWasher(fp, f.washerDiameter);
    }
}

} // namespace

// Slot and X-fix joints print their own values and return early. The other joints go through
// fastenerLines, then stiffness, rope effect, capacities and spacing. Each path ends with
// keptBelowMinimumLines, so a new early return has to call it too, or the note about minimum
// values kept by the user is lost.
void KOLP_FUGE::fastenerDescription(FILE *fp) const
{
    const FugeFastenerData &f = fastener;
    if (connectionType == FUGE_SLOT) {
        Print_Pvl_Text(fp,
                       "Rotho Blaas SLOT90, Abstand e\316\\x\316r = %.0lf mm, t\316\\gap\316r = "
                       "%.0lf mm, b\316\\in\316r = %.0lf mm, F\316\\x,Rk\316r = %.0lf N",
                       spacing, slotGap, slotDepth, slot.fxRk);
        keptBelowMinimumLines(fp);
        return;
    }
    if (connectionType == FUGE_XFIX_C45 || connectionType == FUGE_XFIX_C90) {
        // The edge distance of 150 mm is fixed text in the format string; only the spacing, the
        // remaining thickness and the capacities come from the joint.
        Print_Pvl_Text(fp,
                       "X-fix C %d, Abstand e\316\\x\316r = %.0lf mm, Mindestrandabstand "
                       "e\316\\edge\316r = 150 mm, t\316\\rest\316r = %.0lf mm",
                       connectionType == FUGE_XFIX_C45 ? 45 : 90, spacing, connector.tRest);
        Print_Pvl_Text(fp, "F\316\\x,Rk\316r = %.0lf N, F\316\\y,Rk\316r = %.0lf N", connector.fxRk,
                       connector.fyRk);
        keptBelowMinimumLines(fp);
        return;
    }
    fastenerLines(fp, f);

    // Stiffness.
    const int type = f.fastenerType;
    // Calculated for every fastener that gets this far but printed only in the two branches below.
    // Screws of the SPAX and ASSY families show the axial modulus as well, the second group only
    // the lateral one.
    const double k = fastenerSlipModulus(type, f.predrilled, f.d, f.material1, f.grade1,
                                         f.thickness1, f.material2, f.grade2, f.thickness2,
                                         nullptr);
    if (isSpaxScrew(type) || isAssyScrew(type)) {
        // The axial modulus depends on the thread length that can act in one part. A 45 degree
        // screw has at most half its length on each side of the joint: length 200 and lef 120 give
        // min(100, 120) = 100. Through a one-sided splice board the board thickness is lost:
        // length 100, board 27 and lef 80 give min(73, 80) = 73.
        double l = f.lef;
        if (connectionType == FUGE_VG_SCHRAUBEN_45)
            l = std::min(f.length / 2, f.lef);
        else if (connectionType == FUGE_STOSSBRETT_OBEN || connectionType == FUGE_STOSSBRETT_UNTEN)
            l = std::min(f.length - boardThickness, f.lef);
        Print_Pvl_Text(fp, "k\316\\ser,quer\316r = %.2lf N/mm, k\316\\ser,axial\316r = %.2lf N/mm", k,
                       axialSlipModulus(0, f.d, l));
    } else if (isNail(type) || isWoodScrew(type) || type == VM_STABDUEBEL || type == VM_BOLZEN) {
        Print_Pvl_Text(fp, "k\316\\ser,quer\316r = %.2lf N/mm", k);
    }

    // Rope effect: stated only where it adds to F_v,Rk, not for the fasteners of a splice board
    // that can take no axial force (neither head pull-through nor withdrawal in the board).
    const bool board = connectionType >= FUGE_STOSSBRETT_OBEN && connectionType <= FUGE_STOSSBRETT_BEIDSEITIG;
    // Read from the result that belongs to the joint, as one-sided and two-sided boards keep
    // separate ones. It matters only for boards; for other joints the test below goes by
    // f.ropeEffect alone.
    const double axial = connectionType == FUGE_STOSSBRETT_BEIDSEITIG ? twoSides.axialCapacity
                                                                       : oneSide.axialCapacity;
    if (f.ropeEffect && (!board || axial > 0.0)) {
        const bool washerKind = type == 26 || type == 27 || type == 28 || type == 30
                                || type == 32 || type == 33;
        if (washerKind)
            Print_Pvl_Text(fp,
                           "F\316\\v,Rk\316r wird gem\x84\xE1 DIN EN 1995, 8.2.2(2) erh\x94ht mit "
                           "Unterlegscheibe d = %.0lf mm",
                           f.washerDiameter);
        else
            Print_Pvl_Text(fp, "F\316\\v,Rk\316r wird gem\x84\xE1 DIN EN 1995, %s erh\x94ht",
                           "8.2.2(2)");
    }

    // Capacities and spacing of the fastener connections.
    if (connectionType == FUGE_VG_SCHRAUBEN_45) {
        // The result holds a withdrawal capacity for each of two parts, and the smaller is printed
        // because the weaker one governs.
        const FastenerCapacityResult &r = screws45.capacity;
        Print_Pvl_Text(fp,
                       "M\316\\y,k\316r = %.2lf Nmm, R\316\\tu,k\316r = %.0lf N, F\316\\ax,k\316r = "
                       "%.0lf N, F\316\\vR,k\316r = %.0lf N",
                       r.myk, r.rtuk, std::min(r.faxkT1, r.faxkT2), r.capacity);
    } else if (connectionType >= FUGE_STOSSBRETT_OBEN
               && connectionType <= FUGE_STOSSBRETT_BEIDSEITIG) {
        // The one-sided and two-sided results have the same type, so one print statement serves
        // both once the right one is picked.
        const FastenerCapacityResult &r =
            connectionType == FUGE_STOSSBRETT_BEIDSEITIG ? twoSides.capacity : oneSide.capacity;
        if (rowCount > 1)
            Print_Pvl_Text(fp, "Verbindungsmittel %d-reihig mit %.1lf mm Abstand der Reihen",
                           rowCount, rowSpacing);
        Print_Pvl_Text(fp,
                       "M\316\\y,k\316r = %.2lf Nmm, R\316\\tu,k\316r = %.0lf N, F\316\\head,k\316r = "
                       "%.0lf N, F\316\\ax,k\316r = %.0lf N, F\316\\vR,k\316r = %.0lf N",
                       r.myk, r.rtuk, r.fheadRk, std::min(r.faxkT1, r.faxkT2), r.capacity);
    } else {
        // Joints that are neither 45 degree screws nor splice boards have no capacity or spacing
        // line and end here.
        keptBelowMinimumLines(fp);
        return;
    }
    // With staggered fasteners on both faces the printed distance is twice the stored spacing: a
    // spacing of 100 is printed as 200. Without staggering the stored value is printed as it is.
    const bool doubled = connectionType == FUGE_STOSSBRETT_BEIDSEITIG && twoSides.staggered == 1;
    Print_Pvl_Text(fp, "Verbindungsmittelabstand e\316\\x\316r = %.0lf mm",
                   doubled ? 2 * spacing : spacing);
    keptBelowMinimumLines(fp);
}

// Prints one line for each dimension that lies below a minimum recorded in the joint, and nothing
// when there is none.
void KOLP_FUGE::keptBelowMinimumLines(FILE *fp) const
{
    const bool board = connectionType >= FUGE_STOSSBRETT_OBEN && connectionType <= FUGE_STOSSBRETT_BEIDSEITIG;
    // The row spacing counts only between two rows, the board width only for a board.
    const struct {
        // Each row of the table pairs a current value with its recorded minimum. The flag applies
        // suppresses rows that have no meaning for this joint, so a leftover minimum from another
        // joint type is not printed.
        bool applies;
        const char *name;
        const char *minimum;
        double value, kept;
    } values[3] = {
        {true, "a\316\\1\316r", "a\316\\1,min\316r", spacing, keptMinA1},
        {rowCount > 1, "a\316\\2\316r", "a\316\\2,min\316r", rowSpacing, keptMinA2},
        {board, "Breite des Sto\341bretts b", "b\316\\min\316r", boardWidth, keptMinBoardWidth}};
    // A kept minimum of 0 means none was recorded, and a value equal to the minimum is not
    // reported. A spacing of 40 with a kept minimum of 48 prints "40 mm < 48 mm"; a spacing raised
    // later to 50 silences the line although the 48 is still stored.
    for (const auto &v : values)
        if (v.applies && v.kept > 0.0 && v.value < v.kept)
            Print_Pvl_Text(fp, "%s = %.0lf mm < %s = %.0lf mm, vom Anwender beibehalten", v.name, v.value,
                           v.minimum, v.kept);
}

// ---- Cross-section drawing ----------------------------------------------------------------------

namespace {

// Scales of the drawing as ratios 1/n, the largest first.
const double kScaleDenominators[] = {1,   2,   5,   10,  15,   20,   25,   30,   40,   50,
                                     60,  70,  75,  80,  90,   100,  125,  150,  175,  200,
                                     250, 500, 750, 1000, 2000, 2500, 5000, 10000};

// Without a layup the height is 0. fitScale then skips the vertical condition, which avoids a
// division by zero.
double layupHeight()
{
    const KOLP_AUFBAU *layup = meba95_data.wall.aufbau();
    return layup ? layup->d_gesamt : 0.0;
}

// The size of the print graphic (cm); unset sizes count as 16 x 12.
void graphicSize(double *w, double *g)
{
    const DRUCKEIN_DATA &p = meba95_data.druckEinData;
    *w = p.jointSketchSectionWidth > 0 ? p.jointSketchSectionWidth : 16.0;
    *g = p.jointSketchSectionHeight > 0 ? p.jointSketchSectionHeight : 12.0;
}

// The largest listed scale that fits; the extents widened by the margins.
double fitScale(double *xMin, double *yMin, double *xMax, double *yMax, double left, double right,
                double bottom, double top)
{
    // The four extents are read first and widened at the end. The margins count in units of 0.6 on
    // paper, whereas the extents are in drawing units, hence the division by the scale before they
    // are added.
    double w = 0, g = 0;
    graphicSize(&w, &g);
    const double dx = *xMax - *xMin, dy = *yMax - *yMin;
    double room = 1e300;
    // The guards keep an empty extent from dividing by zero; such a direction simply sets no
    // limit. If both are empty, room stays huge and the scale becomes 1:1.
    if (dx > 0)
        room = std::min(room, (w - 2 * left * 0.6) / dx);
    if (dy > 0)
        room = std::min(room, (g - (bottom + top) * 0.6) / dy);
    // When not even the smallest scale fits, the smallest is taken.
    double scale = 1.0 / kScaleDenominators[std::size(kScaleDenominators) - 1];
    // The list must stay sorted by rising denominator, because the first scale that fits is taken.
    // A paper width of 16 without left margin and an extent of 528 give room = 0.0303: 1/30 is too
    // large, 1/40 = 0.025 fits. A right margin of 2 then adds 2 * 0.6 * 40 = 48 to xMax.
    for (double n : kScaleDenominators) {
        if (1.0 / n <= room) {
            scale = 1.0 / n;
            break;
        }
    }
    *xMin -= left * 0.6 / scale;
    *xMax += right * 0.6 / scale;
    *yMin -= bottom * 0.6 / scale;
    *yMax += top * 0.6 / scale;
    return scale;
}

// Half width of the drawn panel parts.
double halfWidth(const KOLP_FUGE &j, double h)
{
    // The default serves the splice boards. A board reaches from -b/2 to b/2, so with a half width
    // of b as much panel shows beside the board as lies beneath it.
    switch (j.connectionType) {
    case FUGE_VG_SCHRAUBEN_45:
        return 2 * h;
    case FUGE_SLOT:
        return 240;
    case FUGE_XFIX_C45:
    case FUGE_XFIX_C90:
        return 150;
    default:
        return j.boardWidth;
    }
}

// The outline comes after the filling so that the filling doesn't cover it.
void fillRectangle(double x1, double y1, double x2, double y2)
{
    Grafic_Fill_Rect(x1, y1, x2, y2);
    Grafic_Rect(x1, y1, x2, y2);
}

} // namespace

double KOLP_FUGE::sectionExtents(double *xMin, double *yMin, double *xMax, double *yMax,
                                 double left, double right, double bottom, double top) const
{
    const double h = layupHeight();
    // The extents are a tenth wider than the drawn panels. The fixed values below follow the same
    // rule: 240 * 1.1 = 264 for the slot and 150 * 1.1 = 165 for X-fix. Whoever changes halfWidth
    // has to change them along with it.
    double x = 1.1 * halfWidth(*this, h);
    if (connectionType == FUGE_SLOT)
        x = 264;
    else if (connectionType == FUGE_XFIX_C45 || connectionType == FUGE_XFIX_C90)
        x = 165;
    *xMin = -x;
    *xMax = x;
    *yMin = -1.1 * h;
    *yMax = 1.1 * h;
    return fitScale(xMin, yMin, xMax, yMax, left, right, bottom, top);
}

double KOLP_FUGE::planExtents(double *xMin, double *yMin, double *xMax, double *yMax,
                              double left, double right, double bottom, double top) const
{
    double x = 0, y = 0;
    switch (connectionType) {
    case FUGE_SLOT:
        // The plan shows 1.5 spacings to each side but at least 360: a spacing of 200 gives
        // max(300, 327.3) * 1.1 = 360, a spacing of 300 gives 495.
        x = std::max(1.5 * spacing, 360 / 1.1) * 1.1;
        y = 264;
        break;
    case FUGE_XFIX_C45:
    case FUGE_XFIX_C90:
        x = spacing * 1.1;
        y = 158.4;
        break;
    case FUGE_VG_SCHRAUBEN_45:
        x = 3 * spacing * 1.1;
        // length / (2 * sqrt(2)) is half the projection of a screw lying at 45 degrees. A length
        // of 200 gives 70.7, widened by 1.5 * 1.1 to 116.7.
        y = 1.5 * 1.1 * fastener.length / (2 * std::sqrt(2.0));
        break;
    default:
        // The length follows the wider of the board and the row of fasteners, so several fasteners
        // stay visible even on a narrow board.
        x = std::max(1.5 * boardWidth, 3 * spacing) * 1.1;
        y = 1.1 * boardWidth;
        break;
    }
    *xMin = -x;
    *xMax = x;
    *yMin = -y;
    *yMax = y;
    return fitScale(xMin, yMin, xMax, yMax, left, right, bottom, top);
}

// A rectangle across the axis (ux, uy) at (x, y): size across, thickness towards (ox, oy).
static void acrossAxis(double x, double y, double ux, double uy, double ox, double oy,
                       double size, double thickness)
{
    // (-uy, ux) is the axis turned by 90 degrees. Both direction vectors must have length 1,
    // otherwise size and thickness are scaled with them. The four corners run around the outline
    // in order, so the polygon does not cross itself.
    const double ax = -uy * size / 2, ay = ux * size / 2;
    const double bx = ox * thickness, by = oy * thickness;
    const double qx[4] = {x + ax, x - ax, x - ax + bx, x + ax + bx};
    const double qy[4] = {y + ay, y - ay, y - ay + by, y + ay + by};
    Grafic_Fill_Polygon(4, qx, qy);
    Write_Grafic_Polygon(4, qx, qy);
}

// Washer (when larger than the head) and head at the end (x, y), outward along (ox, oy).
static void endPiece(double x, double y, double ux, double uy, double ox, double oy, double head,
                     double washer)
{
    // The washer lies directly on the end point, and the head moves outward by its thickness to
    // rest on it. A washer of 50 and a head of 24 give a washer 5 thick, then a head 8 thick
    // starting 5 further out. A washer of 0 leaves only the head.
    double shift = 0;
    if (washer > head) {
        acrossAxis(x, y, ux, uy, ox, oy, washer, washer / 10);
        shift = washer / 10;
    }
    acrossAxis(x + ox * shift, y + oy * shift, ux, uy, ox, oy, head, head / 3);
}

// The shank of width d from (x1, y1) to (x2, y2), pointed or blunt at its end; false for a
// length of 0. (ux, uy) receives the direction.
static bool shank(double x1, double y1, double x2, double y2, double d, bool pointed, double *ux,
                  double *uy)
{
    // The negated comparison also rejects a length that is not a number. On false ux and uy are
    // not written, so the caller has to stop before using them.
    const double length = std::hypot(x2 - x1, y2 - y1);
    if (!(length > 0))
        return false;
    *ux = (x2 - x1) / length;
    *uy = (y2 - y1) / length;
    const double nx = -*uy * d / 2, ny = *ux * d / 2;
    // The point takes two diameters but at most half the shank, so a short screw keeps some
    // straight length: d = 8 gives 16 at length 200 but 10 at length 20. With a tip of 0 the three
    // end points lie on one line and the end is square.
    const double tip = pointed ? std::min(2 * d, length / 2) : 0.0;
    const double px[5] = {x1 + nx, x2 - *ux * tip + nx, x2, x2 - *ux * tip - nx, x1 - nx};
    const double py[5] = {y1 + ny, y2 - *uy * tip + ny, y2, y2 - *uy * tip - ny, y1 - ny};
    Grafic_Fill_Polygon(5, px, py);
    Write_Grafic_Polygon(5, px, py);
    return true;
}

// Draws a blunt shank with a washer and head at both ends. Nothing is drawn when the two end
// points coincide.
void boltSymbol(double x1, double y1, double x2, double y2, double d, double head, double washer)
{
    double ux = 0, uy = 0;
    if (!shank(x1, y1, x2, y2, d, false, &ux, &uy))
        return;
    // A head of at least two shank diameters is drawn smaller: with d = 12, a head of 24 becomes
    // 18.5, while one of 20 stays as it is.
    const double h = head >= 2 * d ? head / 1.3 : head;
    endPiece(x1, y1, ux, uy, -ux, -uy, h, washer);
    endPiece(x2, y2, ux, uy, ux, uy, h, washer);   // washer and nut
}

// The order of the points matters: the head sits at (x1, y1) and the tip at (x2, y2), so callers
// pass the head end first.
void screwSymbol(double x1, double y1, double x2, double y2, double d, double head, double washer)
{
    double ux = 0, uy = 0;
    if (!shank(x1, y1, x2, y2, d, true, &ux, &uy))
        return;
    // endPiece compares the washer with the head as drawn here, after any reduction, not with the
    // real head diameter.
    endPiece(x1, y1, ux, uy, -ux, -uy, head >= 2 * d ? head / 3 : head, washer);
}

// Draws the panels first, then the boards, fasteners or connectors over them, and the dimension
// chains last, from points gathered on the way. The origin is the joint line at mid-thickness, and
// y = -h/2 is the top face.
int KOLP_FUGE::jointSectionDrawing(FILE *fp) const
{
    const KOLP_AUFBAU *layup = meba95_data.wall.aufbau();
    const double h = layup ? layup->d_gesamt : 0.0;
    const double xHalf = halfWidth(*this, h);
    double xMin, yMin, xMax, yMax;
    // The right margin of 2 moves xMax outward by 1.2 / scale, which leaves room for the depth
    // chain placed 0.6 / scale beyond the panel edge.
    const double scale = sectionExtents(&xMin, &yMin, &xMax, &yMax, 0, 2, 0, 2);
    Print_Pvl_Heading_NoBookmark(fp, 2, "Schnitt Ma\xE1stab 1:%2.0lf", 1.0 / scale);
    // Reserves the height of the drawing at its scale plus 1 for the graphic that follows.
    PVL_reserveSpaceCM(fp, (yMax - yMin) * scale + 1);
    int result = Open_Pvl_Grafic(fp, xMin, yMax, xMax, yMin, scale, 0.0, nullptr);
    Fprintf_If_Open(Grafic_File, " 6 %lf\n", 0.04);
    Set_Dimension_Style(8);

    const double angle = std::atan2(y2 - y1, x2 - x1);
    // The panels get one of two styles depending on the direction of the joint line. The limit is
    // 45 degrees: a line from (0,0) to (3,0) has angle 0 and is flat, one from (0,0) to (0,3) has
    // 90 degrees and is not.
    const bool flat = std::fabs(angle) <= M_PI / 4;
    auto panelStyle = [flat]() {
        if (flat) {
            Grafic_Pen_RGB(100, 62, 15);
            Grafic_Fill_RGB(218, 165, 32);
            Grafic_Fill_Pattern(32);
        } else {
            Grafic_Pen_RGB(0, 0, 0);
            Grafic_Fill_RGB(205, 133, 63);
            Grafic_Fill_Pattern(42);
        }
    };
    // Each panel gives up half of the slot gap: a gap of 10 puts the inner edges at -5 and 5. In
    // the other joints the panels meet at 0.
    const double gap = connectionType == FUGE_SLOT ? slotGap / 2 : 0.0;
    PTRARR *across = Create_PtrArr(8);
    PTRARR *depth = Create_PtrArr(8);
    for (int side : {-1, 1}) {
        const double inner = side * gap, outer = side * xHalf;
        // Set again for each side, because the first pass leaves the pen black after the face
        // lines.
        panelStyle();
        // On the left side outer is smaller than inner, so min and max put the corners in rising
        // order for both sides.
        fillRectangle(std::min(inner, outer), -h / 2, std::max(inner, outer), h / 2);
        if (layup) {
            double top = -h / 2;
            for (int i = 0; i < layup->anz_schichten; ++i) {
                const double t = layup->schicht[i].d;
                // Every second layer is drawn over the panel, except when it is the last one: five
                // layers draw indices 1 and 3, four layers only index 1. The position still
                // advances by the thickness of each layer, drawn or not.
                if (i % 2 == 1 && i != layup->anz_schichten - 1)
                    fillRectangle(std::min(inner, outer), top, std::max(inner, outer), top + t);
                top += t;
            }
        }
        Grafic_Pen_RGB(0, 0, 0);
        Grafic_Line(inner, -h / 2, outer, -h / 2);
        Grafic_Line(inner, h / 2, outer, h / 2);
        // The break line at the outer end, beyond the faces.
        Grafic_Push_State();
        Fprintf_If_Open(Grafic_File, " 6 %lf\n", 0.018);
        Grafic_Fill_RGB(255, 255, 255);
        Fprintf_If_Open(Grafic_File, " 38 %d %s %d\n", 2, "0.15 0.15", 0);
        // Runs from -1.3 h to 1.3 h, while the faces lie at -0.5 h and 0.5 h.
        Grafic_Line(outer, -0.65 * h * 2, outer, 0.65 * h * 2);
        Grafic_Pop_State();
        Add_Dimension_Point(across, outer, h / 2);
        Add_Dimension_Point(across, inner, h / 2);
    }
    Add_Dimension_Point(depth, xHalf, -h / 2);
    Add_Dimension_Point(depth, xHalf, h / 2);

    const FugeFastenerData &f = fastener;
    // An unused washer is passed as 0, which endPiece takes as no washer, even if a diameter is
    // still stored.
    const double d = f.d, head = f.dk, washer = f.washerUsed ? f.washerDiameter : 0.0;
    switch (connectionType) {
    case FUGE_VG_SCHRAUBEN_45: {
        // Half the screw length projected on each axis at 45 degrees, 70.7 for a length of 200.
        // The two screws mirror each other, cross at the middle of the joint, and both have their
        // heads on the top side.
        const double c = f.length / 2 / std::sqrt(2.0);
        Grafic_Pen_RGB(0, 0, 0);
        Grafic_Fill_RGB(182, 182, 182);
        screwSymbol(-c, -c, c, c, d, head, 0);
        screwSymbol(c, -c, -c, c, d, head, 0);
        break;
    }
    case FUGE_STOSSBRETT_OBEN:
    case FUGE_STOSSBRETT_UNTEN:
    case FUGE_STOSSBRETT_BEIDSEITIG: {
        const double t = boardThickness, b = boardWidth;
        const bool plate = isMetalPlate(boardMaterial) != 0;
        // Sets the pattern in both cases, since the one used for the panels would otherwise remain
        // active for a metal plate.
        auto boardStyle = [plate]() {
            if (plate) {
                Grafic_Pen_RGB(14, 117, 176);
                Grafic_Fill_RGB(100, 201, 255);
                Grafic_Fill_Pattern(0);
            } else {
                Grafic_Pen_RGB(0, 0, 0);
                Grafic_Fill_RGB(125, 57, 5);
                Grafic_Fill_Pattern(33);
            }
        };
        // Faces: -1 the top face (y = -H/2), +1 the bottom face.
        QList<int> faces;
        if (connectionType != FUGE_STOSSBRETT_UNTEN)
            faces.append(-1);
        if (connectionType != FUGE_STOSSBRETT_OBEN)
            faces.append(1);
        for (int face : faces) {
            boardStyle();
            // The board is let into the panel, flush with its face. With h = 100 and t = 27 the
            // top board reaches from -50 to -23, and -23 becomes a point of the depth chain.
            const double outside = face * h / 2, inside = face * (h / 2 - t);
            fillRectangle(-b / 2, std::min(outside, inside), b / 2, std::max(outside, inside));
            Add_Dimension_Point(depth, xHalf, inside);
        }
        Grafic_Pen_RGB(0, 0, 0);
        Grafic_Fill_RGB(182, 182, 182);
        // A row count of 0 is drawn as one row.
        const int rows = std::max(1, rowCount);
        // Positions start at the board edge and run towards the joint. With b = 200, edge distance
        // 40 and row spacing 30, two rows give x = -60 and -30, and the side factor mirrors them
        // to 60 and 30.
        const double first = edgeDistance - b / 2;
        for (int r = 0; r < rows; ++r) {
            const double x = first + r * rowSpacing;
            for (int side : {-1, 1}) {
                const double xs = side * x;
                for (int face : faces) {
                    // Staggered fasteners on two boards are drawn from one face per side. As x is
                    // normally negative, side 1 is the left half: it keeps the fasteners of the
                    // bottom face, and the right half those of the top face.
                    if (faces.size() == 2 && twoSides.staggered && (face == 1) != (side == 1))
                        continue;
                    const double from = face * h / 2;
                    // The fastener runs from its face into the panel and is cut off at the
                    // opposite face: h = 100 and length 160 draw it from -50 to 50.
                    const double to = from - face * std::min(f.length, h);
                    if (f.fastenerType == VM_BOLZEN)
                        boltSymbol(xs, from, xs, to, d, head, washer);
                    else
                        screwSymbol(xs, from, xs, to, d, head, isNail(f.fastenerType) ? 0 : washer);
                }
                // Added once per position, outside the loop over the faces, so fasteners entering
                // at the same x from both faces share one dimension point.
                Add_Dimension_Point(across, xs, -h / 2);
            }
        }
        break;
    }
    case FUGE_SLOT: {
        Grafic_Pen_RGB(0, 0, 0);
        Grafic_Fill_RGB(235, 137, 52);
        // slotDepth is measured down from the top face, and the connector hangs below that level
        // with its own height.
        const double top = -h / 2 + slotDepth;
        fillRectangle(-60, top, 60, top + slot.connectorHeight);
        break;
    }
    case FUGE_XFIX_C45:
    case FUGE_XFIX_C90: {
        const double depthC = connectionType == FUGE_XFIX_C45 ? 45 : 90;
        Grafic_Pen_RGB(0, 0, 0);
        Grafic_Fill_RGB(182, 182, 182);
        // The white middle part is drawn after the grey body and over its full depth, so grey
        // remains only from 20 to 50 on each side. In the other order the body would cover it.
        fillRectangle(-50, -h / 2, 50, -h / 2 + depthC);
        Grafic_Fill_RGB(255, 255, 255);
        fillRectangle(-20, -h / 2, 20, -h / 2 + depthC);
        break;
    }
    default:
        break;
    }
    // Dividing by the scale keeps the chains at the same distance on paper whatever scale was
    // chosen.
    const double offset = 0.6 / scale;
    Grafic_Dimension_Chain(across, "mm", 2, -h / 2 - offset, 0.1, 3, 2);
    Grafic_Dimension_Chain(depth, "mm", 3, xHalf + offset, 0.1, 3, 2);
    // The point lists belong to this method and can go only after both chains have been drawn from
    // them.
    Free_PtrArr(across);
    Free_PtrArr(depth);
    // The caller receives the outcome of writing this closing record.
    result = Fprintf_If_Open(Grafic_File, " -1\n");
    return result;
}
