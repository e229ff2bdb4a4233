// The chapter "Systembeschreibung" of the input print list: the wall, its layup and product,
// the fire and deflection settings, the static values of the in-plane shear check, the
// strengths, and the lists of openings, supports and beams.
#include "model/kolpdata.h"

#include "Meba76qt/HolzGueten/holzbrand.h"
#include "Meba76qt/HolzGueten/holzfestigkeit.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/HolzGueten/materialnamen.h"
#include "Meba76qt/clt/cltcatalog.h"
#include "Meba76qt/clt/cltsection.h"
#include "fe/kolpnet.h"
#include "model/kolpchecks.h"
#include "model/kolprecords.h"
#include "mutools/mupvlwrt.h"
#include "nad/nadset.h"
#include "orvoextr/querschnitt/stguete.h"
#include "print/print01private.h"
#include "tqvsbnw/calc/checksections.h"
#include "tqvsbnw/calc/panelcheck.h"
#include "tqvsbnw/nachweisinput.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using print01::allocateCells;
using print01::cellText;
using print01::Columns;
using print01::freeCells;
using print01::inPlaneMode;
using print01::kNoValue;
using print01::plateMode;
using print01::setColumn;
using print01::writeTable;

namespace {

// ---- Fire sections -------------------------------------------------------------------------

enum { kSideCell = 10, kFlagCell = 4 };

struct FireRow {
    const char *side;
    int exposed, boarded, tCh, tF;  // tF: the failure time in force (t_ch without its own)
    double k2, dEf;
    int depthEntered;               // d_ef entered by the user, not computed
    double dComputed;               // d_ef as computed, named beside a smaller entered one
    int boardKind;                  // the protective board: its kind and thickness [mm]
    double boardThickness;
    int tFEnteredBelowTch = -1;     // an own t_f entered below t_ch [min], -1 when none
};

// The fire table: one row per face or side; number cells that do not apply hold no value.
void fireTable(FILE *fp, const FireRow *rows, int n)
{
    char *sides = allocateCells<char>(nullptr, static_cast<size_t>(n) * kSideCell);
    char *fire = allocateCells<char>(nullptr, static_cast<size_t>(n) * kFlagCell);
    char *boarded = allocateCells<char>(nullptr, static_cast<size_t>(n) * kFlagCell);
    double *values[4] = {};
    for (double *&v : values)
        v = allocateCells<double>(nullptr, static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const FireRow &r = rows[i];
        const bool protectedFace = r.exposed && r.boarded;
        cellText(sides + i * kSideCell, kSideCell, r.side);
        cellText(fire + i * kFlagCell, kFlagCell, r.exposed ? "x" : "-");
        cellText(boarded + i * kFlagCell, kFlagCell, protectedFace ? "x" : "-");
        values[0][i] = protectedFace ? r.tCh : kNoValue;
        values[1][i] = protectedFace ? r.tF : kNoValue;
        values[2][i] = protectedFace ? r.k2 : kNoValue;
        values[3][i] = r.exposed ? r.dEf : kNoValue;
    }
    Columns columns;
    setColumn(columns.c[0], "Seite", "TXT", kSideCell, sides);
    setColumn(columns.c[1], "Brand", "TXT", kFlagCell, fire);
    setColumn(columns.c[2], "gesch\201tzt", "TXT", kFlagCell, boarded);
    setColumn(columns.c[3], "t\316\\ch\316r", "[min]", 4, values[0]);
    setColumn(columns.c[4], "t\316\\f\316r", "[min]", 4, values[1]);
    setColumn(columns.c[5], "k\316\\2\316r", "[-]", 6, values[2], 3);
    setColumn(columns.c[6], "d\316\\ef\316r", "[mm]", 6, values[3], 1);
    writeTable(fp, columns, 7, n);
    freeCells(sides);
    freeCells(fire);
    freeCells(boarded);
    for (double *v : values)
        freeCells(v);
}

// Under the fire table, per row: an entered d_ef named as such, with the computed one where the
// entered is smaller (the check takes the entered one), and the protective board of a protected
// face or side with its kind and thickness (the inputs its t_ch, t_f and k2 stand for); a board
// without kind or thickness is named as not described.
void fireRowNotes(FILE *fp, const FireRow *rows, int n)
{
    for (int i = 0; i < n; ++i) {
        const FireRow &r = rows[i];
        if (!r.exposed)
            continue;
        if (r.depthEntered && enteredCharDepthBelowComputed(r.dEf, r.dComputed))
            Print_Pvl_Text(fp,
                           "Seite %s: Abbrandtiefe d\316\\ef\316r = %.1lf mm benutzerdefiniert "
                           "(berechnet: %.1lf mm)\n",
                           r.side, r.dEf, r.dComputed);
        else if (r.depthEntered)
            Print_Pvl_Text(fp, "Seite %s: Abbrandtiefe d\316\\ef\316r = %.1lf mm benutzerdefiniert\n",
                           r.side, r.dEf);
        if (!r.boarded)
            continue;
        if (r.tFEnteredBelowTch >= 0)
            Print_Pvl_Text(fp,
                           "Seite %s: t\316\\f\316r = %d min eingegeben, unter t\316\\ch\316r: es gilt "
                           "t\316\\f\316r = t\316\\ch\316r = %d min\n",
                           r.side, r.tFEnteredBelowTch, r.tCh);
        const char *kind = fireBoardName(r.boardKind);
        if (kind && r.boardThickness > 0.0)
            Print_Pvl_Text(fp, "Seite %s: Brandschutzplatte %s, Dicke h\316\\p\316r = %.1lf mm\n",
                           r.side, kind, r.boardThickness);
        else
            Print_Pvl_Text(fp, "Seite %s: Brandschutzplatte ohne Angabe von Art und Dicke\n",
                           r.side);
    }
}

// The fire duration every fire check of the component takes (the wall's and the beams').
void fireDurationLine(FILE *fp, int minutes)
{
    Print_Pvl_Text(fp, "Feuerwiderstandsdauer t\316\\f\316r = %d min\n", minutes);
}

void charringRateLine(FILE *fp, bool user, double rate)
{
    if (user)
        Print_Pvl_Text(fp, "benutzerdefinierte Abbrandrate \273\316\\n\316r = %.3lf mm/min \n", rate);
    else
        Print_Pvl_Text(fp, "Abbrandrate \273\316\\n\316r = %.3lf mm/min\n", rate);
}

// ---- Deflection check points ----------------------------------------------------------------

struct CheckPointRow {
    double x, y, span, angle;
    int direction;  // in-plane points: 0 x, 1 y, 2 inclined by angle
    int cantilever, fixedPoint;
};

// The table of the plate points, or with withDirection of the in-plane points (their direction
// and angle after the span); an unknown direction code leaves its cell empty.
void checkPointTable(FILE *fp, const char *title, const QVector<CheckPointRow> &rows,
                     bool withDirection)
{
    enum { kFlag = 4 };
    const int n = rows.size();
    Print_Pvl_Text(fp, "%s", title);
    double *v[4] = {};
    for (double *&c : v)
        c = allocateCells<double>(nullptr, static_cast<size_t>(n));
    char *direction = allocateCells<char>(nullptr, static_cast<size_t>(n) * kFlag);
    char *cant = allocateCells<char>(nullptr, static_cast<size_t>(n) * kFlag);
    char *fixed = allocateCells<char>(nullptr, static_cast<size_t>(n) * kFlag);
    for (int i = 0; i < n; ++i) {
        const CheckPointRow &p = rows[i];
        v[0][i] = p.x;
        v[1][i] = p.y;
        v[2][i] = p.span;
        v[3][i] = p.angle;
        const char *d = p.direction == 0 ? "x" : p.direction == 1 ? "y"
                      : p.direction == 2 ? "\272" : "";
        cellText(direction + i * kFlag, kFlag, d);
        cellText(cant + i * kFlag, kFlag, p.cantilever ? "x" : "-");
        cellText(fixed + i * kFlag, kFlag, p.fixedPoint ? "x" : "-");
    }
    Columns columns(15);
    int k = 0;
    setColumn(columns.c[k++], "Nr", "ZZ", 3, nullptr);
    setColumn(columns.c[k++], "x", "[mm]", 4, v[0]);
    setColumn(columns.c[k++], "y", "[mm]", 4, v[1]);
    setColumn(columns.c[k++], "l", "[mm]", 4, v[2]);
    if (withDirection) {
        setColumn(columns.c[k++], "Richtung", "TXT", kFlag, direction);
        setColumn(columns.c[k++], "\272", "[\370]", 4, v[3]);
    }
    setColumn(columns.c[k++], "Kragarm", "TXT", kFlag, cant);
    setColumn(columns.c[k++], "Fixpunkt", "TXT", kFlag, fixed);
    writeTable(fp, columns, k, n);
    for (double *c : v)
        freeCells(c);
    freeCells(direction);
    freeCells(cant);
    freeCells(fixed);
}

// ---- Element tables ------------------------------------------------------------------------

enum { kNameCell = 20, kBearingCell = 10 };

// The bearing cell of one degree of freedom: free, rigid, else the spring constant.
void bearingText(char *cell, int kind, double spring)
{
    if (kind == 0)
        cellText(cell, kBearingCell, "  frei  ");
    else if (kind == 1)
        cellText(cell, kBearingCell, "  starr ");
    else
        print01::springValueText(cell, kBearingCell, spring);
}

// One support as its table row: name, position (four or two coordinates) and the kind and
// spring of x, y, z, mx, my, mz.
struct SupportRow {
    const char *name;
    double position[4];
    int modes[6];
    double springs[6];
    double turn = 0.0;  // a point support's axes against the panel's, degrees
};

struct BearingColumn {
    const char *heading;
    const char *unit;
    int dof;  // index into the row's x, y, z, mx, my, mz
    bool inPlane;
};

// The supports section: heading (unless level 0), then one table of name, position columns, the
// turn of the support's axes (withTurn) and the bearing columns of the calculation mode
// (in-plane x, y, mz; plate z, mx, my), which then hold along the turned axes.
void supportSection(FILE *fp, int level, const char *heading, const QVector<SupportRow> &rows,
                    const char *const *positionHeadings, int positionCount,
                    const BearingColumn *kinds, bool withTurn = false)
{
    if (rows.isEmpty())
        return;
    if (level != 0)
        Print_Pvl_Heading(fp, level, "%s", heading);
    const int n = rows.size();
    char *names = allocateCells<char>(nullptr, static_cast<size_t>(n) * kNameCell);
    double *pos[4] = {};
    for (int c = 0; c < positionCount; ++c)
        pos[c] = allocateCells<double>(nullptr, static_cast<size_t>(n));
    double *turns = allocateCells<double>(nullptr, static_cast<size_t>(n));
    char *bearings[6] = {};
    for (char *&b : bearings)
        b = allocateCells<char>(nullptr, static_cast<size_t>(n) * kBearingCell);
    for (int i = 0; i < n; ++i) {
        const SupportRow &r = rows[i];
        cellText(names + i * kNameCell, kNameCell, r.name);
        for (int c = 0; c < positionCount; ++c)
            pos[c][i] = r.position[c];
        turns[i] = r.turn;
        for (int d = 0; d < 6; ++d)
            bearingText(bearings[d] + i * kBearingCell, r.modes[d], r.springs[d]);
    }
    Columns columns;
    int k = 0;
    setColumn(columns.c[k++], "Name", "TXT", kNameCell, names);
    for (int c = 0; c < positionCount; ++c)
        setColumn(columns.c[k++], positionHeadings[c], "[mm]", 6, pos[c]);
    if (withTurn)
        setColumn(columns.c[k++], "\272", "[\370]", 5, turns, 1);
    for (int pass = 0; pass < 2; ++pass) {
        const bool inPlane = pass == 0;
        if (inPlane ? !inPlaneMode() : !plateMode())
            continue;
        for (int d = 0; d < 6; ++d)
            if (kinds[d].inPlane == inPlane)
                setColumn(columns.c[k++], kinds[d].heading, kinds[d].unit, kBearingCell,
                          bearings[kinds[d].dof]);
    }
    writeTable(fp, columns, k, n);
    freeCells(names);
    for (double *p : pos)
        freeCells(p);
    freeCells(turns);
    for (char *b : bearings)
        freeCells(b);
}

} // namespace

// ---- Fire sections -----------------------------------------------------------------------------

void MEBA95_DATA::printWallFireProtection(FILE *fp, int level)
{
    // The depths and the residual layup below, from the input as the check run takes them.
    prepareWallFireSection();
    const KOLP_WAND &w = wall;
    Print_Pvl_Heading(fp, level, "%s", "Brandschutz ");
    fireDurationLine(fp, w.brndTime);
    const KOLP_AUFBAU *layup = w.aufbau();
    if (w.brndBetaBenutzer)
        charringRateLine(fp, true, w.brndBetaNVorgabe);
    else if (layup)
        charringRateLine(fp, false, layup->beta_n);
    // d_ef: the depth the design-check run took off each face for the residual section below.
    // t_f: the failure time in force, t_ch where the face has no t_f of its own.
    const FireRow rows[2] = {
        {"+z", w.brndSeiteV, w.brndProtectedV, w.brndTchV, w.brndTfFreeV ? w.brndTfV : w.brndTchV,
         w.brndK2V, checkFireDepthTop(), w.brndAutoV, checkFireComputedDepthTop(), w.brndPlatteV,
         w.brndPlatteWertV, -1},
        {"-z", w.brndSeiteH, w.brndProtectedH, w.brndTchH, w.brndTfFreeH ? w.brndTfH : w.brndTchH,
         w.brndK2H, checkFireDepthBottom(), w.brndAutoH, checkFireComputedDepthBottom(),
         w.brndPlatteH, w.brndPlatteWertH, -1}};
    fireTable(fp, rows, 2);
    fireRowNotes(fp, rows, 2);
    Print_Pvl_Text(fp, "Brandquerschnitt \210  %s mm", cltLayupText(&w.checkLayup, w.outerLayerAxis, 0));
    // The handbook's shear method rates the fire check with t* and t_m of the residual layup.
    if (inPlaneMode() && w.schubZiziva == 0 && w.checkLayup.anz_schichten > 0) {
        double tm = 0.0;
        const double tStar = cltEffectiveThickness(&w.checkLayup, &tm);
        Print_Pvl_Text(fp, "Restquerschnitt: t\316\\*,fi\316r = %.1lf mm, t\316\\m,fi\316r = %.1lf mm\n", tStar,
                       tm);
    }
}

void MEBA95_DATA::printBeamFireProtection(FILE *fp, int beamIndex, int level)
{
    if (!hasFireCheck || beamIndex < 0 || beamIndex >= beams.size())
        return;
    const KOLP_BEAM *beam = beams[beamIndex];
    // A metal beam has no fire check: its fire settings are not input of any check.
    if (!beam || isMetalPlate(beam->materialType))
        return;
    const KOLP_NW_SETTINGS &s = beam->checkSettings;
    // The rate and the residual section the beam's own fire check works with.
    const double rate =
        s.userCharringRate ? s.charringRate : charringRateBetaN(beam->materialType, beam->grade);
    FireRow rows[4];
    int n = 0;
    for (int k = 0; k < 4; ++k) {
        const KOLP_FIRE_SIDE &f = s.fireSides[k];
        if (f.exposed)
            rows[n++] = {fireSideName(k), 1, f.boarded, f.tCh, fireSideFailureTime(f), f.k2, f.dEf,
                         f.depthEditable, fireSideComputedCharDepth(f, rate, wall.brndTime),
                         f.boardKind, f.boardThickness, fireSideTfBelowTch(f) ? f.tF : -1};
    }
    if (!s.fireCheck || n == 0)
        return;
    Print_Pvl_Heading(fp, level, "Brandschutz %s", beam->name);
    // The beam's charring runs for the component's fire duration; without the wall's own fire
    // section above, the beam's section says it.
    if (!wall.brndNchw)
        fireDurationLine(fp, wall.brndTime);
    charringRateLine(fp, s.userCharringRate != 0, rate);
    fireTable(fp, rows, n);
    fireRowNotes(fp, rows, n);
    BeamNachweisInput residual;
    beam->fillNachweisInput(&residual, true);
    Print_Pvl_Text(fp, "Brandquerschnitt \210  %.0lf / %.0lf mm", residual.b, residual.h);
}

// ---- Deflection ----------------------------------------------------------------------------------

void MEBA95_DATA::printDeflectionInput(FILE *fp, int level)
{
    const KOLP_WAND &w = wall;
    const int S = w.scheibePoints.size();
    const int P = w.plattePoints.size();
    bool pointsOfMode = false;
    if (calc_mode == CALC_SCHEIBE)
        pointsOfMode = S > 0;
    else if (calc_mode == CALC_PLATTE)
        pointsOfMode = P > 0;
    else if (calc_mode == CALC_FALTWERK)
        pointsOfMode = S + P > 0;
    if (!pointsOfMode || !hasDeflectionCheck || !w.verfNchw)
        return;
    Print_Pvl_Heading(fp, level, "%s", "Verformung ");

    // The limits the check takes, with where they come from: the annex's table or the user's.
    {
        if (!w.durchbEc5Standard)
            Print_Pvl_Text(fp, "Benutzerdefinierte Grenzwerte\n");
        else if (activeEc5Nad)
            Print_Pvl_Text(fp, "Grenzwerte nach DIN EN 1995-1-1, Tab 7.2, nationaler Anhang \"%s\"\n",
                           currentNadLabel());
        else
            Print_Pvl_Text(fp, "Grenzwerte nach DIN EN 1995-1-1, Tab 7.2 (empfohlene Werte)\n");
        enum { kRowCell = 14, kLimitCell = 10 };
        char rowNames[3 * kRowCell];
        char normal[3 * kLimitCell];
        char cantilever[3 * kLimitCell];
        const char *const names[3] = {"w\316\\inst\316r", "w\316\\fin\316r", "w\316\\net,fin\316r"};
        double limits[6];
        w.deflectionLimits(limits);
        for (int i = 0; i < 3; ++i) {
            cellText(rowNames + i * kRowCell, kRowCell, names[i]);
            std::snprintf(normal + i * kLimitCell, kLimitCell, "l/%.0lf", limits[2 * i]);
            std::snprintf(cantilever + i * kLimitCell, kLimitCell, "l/%.0lf", limits[2 * i + 1]);
        }
        Columns columns;
        setColumn(columns.c[0], "Nachweis", "TXT", kRowCell, rowNames);
        setColumn(columns.c[1], "normal", "TXT", kLimitCell, normal);
        setColumn(columns.c[2], "Kragarm", "TXT", kLimitCell, cantilever);
        writeTable(fp, columns, 3, 3);
    }

    if (plateMode() && P > 0) {
        QVector<CheckPointRow> rows;
        for (const KOLP_WAND_NW_VERF_PLATTE_POINT &p : w.plattePoints)
            rows.append({p.x, p.y, p.l, 0.0, -1, p.cantilever, p.fixedPoint});
        checkPointTable(fp, "Nachweispunkte Platte\n", rows, false);
    }
    if (inPlaneMode() && S > 0) {
        QVector<CheckPointRow> rows;
        for (const KOLP_WAND_NW_VERF_SCHEIBE_POINT &p : w.scheibePoints)
            rows.append({p.x, p.y, p.l, p.alpha, p.direction, p.cantilever, p.fixedPoint});
        checkPointTable(fp, "Nachweispunkte Scheibe\n", rows, true);
    }
}

// ---- Openings ------------------------------------------------------------------------------------

void MEBA95_DATA::printOpenings(FILE *fp, int level)
{
    if (openings.isEmpty())
        return;
    // Shapes 0 rectangle, 1 circle, 2 circle segment, 3 polygon; any other code is not listed.
    QVector<const KOLP_LOCH *> byShape[4];
    for (const KOLP_LOCH *o : openings)
        if (o->shape >= 0 && o->shape <= 3)
            byShape[o->shape].append(o);

    // One table of the openings of a shape: name and the values that fill takes from each.
    struct ShapeTable {
        const char *heading;
        int ncols;
        const char *titles[6];
    };
    const ShapeTable tables[3] = {
        {"Rechteckige \231ffnungen", 4, {"x", "y", "Breite", "H\224he"}},
        {"Kreisf\224rmige \231ffnungen", 3, {"x", "y", "\214"}},
        {"Kreissegmente", 6,
         {"x\316\\a\316r", "y\316\\a\316r", "x\316\\e\316r", "y\316\\e\316r", "Stich 1", "Stich 2"}}};
    for (int shape = 0; shape < 3; ++shape) {
        const QVector<const KOLP_LOCH *> &list = byShape[shape];
        if (list.isEmpty())
            continue;
        const ShapeTable &table = tables[shape];
        const int n = list.size();
        char *names = allocateCells<char>(nullptr, static_cast<size_t>(n) * kNameCell);
        double *v[6] = {};
        for (int c = 0; c < table.ncols; ++c)
            v[c] = allocateCells<double>(nullptr, static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            const KOLP_LOCH *o = list[i];
            cellText(names + i * kNameCell, kNameCell, o->name);
            v[0][i] = o->x;
            v[1][i] = o->y;
            if (shape == 0) {
                v[2][i] = o->b;
                v[3][i] = o->h;
            } else if (shape == 1) {
                v[2][i] = o->b;
            } else {
                v[2][i] = o->x2;
                v[3][i] = o->y2;
                v[4][i] = o->option1 ? o->sag1 : kNoValue;
                v[5][i] = o->option2 ? o->sag2 : kNoValue;
            }
        }
        Print_Pvl_Heading(fp, level, "%s", table.heading);
        Columns columns(table.ncols + 2);
        setColumn(columns.c[0], "Name", "TXT", kNameCell, names);
        for (int c = 0; c < table.ncols; ++c)
            setColumn(columns.c[c + 1], table.titles[c], "[mm]", 6, v[c]);
        writeTable(fp, columns, table.ncols + 1, n);
        if (shape == 2)
            Print_Pvl_Text(fp, "Wenn man vom Anfangsknoten Richtung Endknoten schaut, ist Stich 1 "
                               "links und Stich 2 rechts der Sehne");
        freeCells(names);
        for (double *c : v)
            freeCells(c);
    }

    if (byShape[3].isEmpty())
        return;
    Print_Pvl_Heading(fp, level, "%s", "Polygonale \231ffnungen");
    for (const KOLP_LOCH *o : byShape[3]) {
        Print_Pvl_Text(fp, "\316b%s", o->name);
        const int n = o->points.size();
        double *xs = allocateCells<double>(nullptr, static_cast<size_t>(n));
        double *ys = allocateCells<double>(nullptr, static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            xs[i] = o->x + o->points[i].x();
            ys[i] = o->y + o->points[i].y();
        }
        Columns columns(6);
        setColumn(columns.c[0], "x\316\\i\316r", "[mm]", 6, xs);
        setColumn(columns.c[1], "y\316\\i\316r", "[mm]", 6, ys);
        writeTable(fp, columns, 2, n);
        freeCells(xs);
        freeCells(ys);
    }
}

// ---- Supports ------------------------------------------------------------------------------------

void MEBA95_DATA::printLineSupports(FILE *fp, int level)
{
    QVector<SupportRow> rows;
    for (const KOLP_LINESUPPORT *s : lineSupports)
        rows.append({s->name,
                     {s->x1, s->y1, s->x2, s->y2},
                     {s->modeAlong, s->modeAcross, s->modeZ, s->modeRotAlong, s->modeRotAcross,
                      s->modeRotZ},
                     {s->kAlong, s->kAcross, s->kZ, s->kRotAlong, s->kRotAcross, s->kRotZ}});
    // The springs in the units they are entered in: per metre of support.
    const BearingColumn kinds[6] = {{"Lager - x", "TXT kN/m\316/2\316r", 0, true},
                                    {"Lager - y", "TXT kN/m\316/2\316r", 1, true},
                                    {"Lager - mz", "TXT kNm/m", 5, true},
                                    {"Lager - z", "TXT kN/m\316/2\316r", 2, false},
                                    {"Lager - mx", "TXT kNm/m", 3, false},
                                    {"Lager - my", "TXT kNm/m", 4, false}};
    const char *const headings[4] = {"x\316\\a\316r", "y\316\\a\316r", "x\316\\e\316r", "y\316\\e\316r"};
    supportSection(fp, level, "Linienlager", rows, headings, 4, kinds);
}

void MEBA95_DATA::printPointSupports(FILE *fp, int level)
{
    QVector<SupportRow> rows;
    for (const KOLP_POINTSUPPORT *s : pointSupports)
        rows.append({s->name,
                     {s->x, s->y, 0.0, 0.0},
                     {s->modeX, s->modeY, s->modeZ, s->modeMx, s->modeMy, s->modeMz},
                     {s->kX, s->kY, s->kZ, s->kMx, s->kMy, s->kMz},
                     pointSupportTurn(s->alpha)});
    // "Lager - x" and "Lager - y" are the support's own axes, turned by the angle of the row.
    const BearingColumn kinds[6] = {{"Lager - x", "TXT kN/m", 0, true},
                                    {"Lager - y", "TXT kN/m", 1, true},
                                    {"Lager - mz", "TXT kNm", 5, true},
                                    {"Lager - z", "TXT kN/m", 2, false},
                                    {"Lager - mx", "TXT kNm", 3, false},
                                    {"Lager - my", "TXT kNm", 4, false}};
    const char *const headings[2] = {"x", "y"};
    supportSection(fp, level, "Punktlager", rows, headings, 2, kinds, true);
}

// ---- Beams ---------------------------------------------------------------------------------------

void MEBA95_DATA::printBeams(FILE *fp, int level)
{
    if (beams.isEmpty())
        return;
    if (level != 0)
        Print_Pvl_Heading(fp, level, "%s", "St\204be");
    enum { kMaterialCell = 26, kProfileCell = 16 };
    const int n = beams.size();
    char *names = allocateCells<char>(nullptr, static_cast<size_t>(n) * kNameCell);
    char *materials = allocateCells<char>(nullptr, static_cast<size_t>(n) * kMaterialCell);
    char *profiles = allocateCells<char>(nullptr, static_cast<size_t>(n) * kProfileCell);
    double *pos[4] = {};
    for (double *&p : pos)
        p = allocateCells<double>(nullptr, static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const KOLP_BEAM *b = beams[i];
        cellText(names + i * kNameCell, kNameCell, b->name);
        pos[0][i] = b->x1;
        pos[1][i] = b->y1;
        pos[2][i] = b->x2;
        pos[3][i] = b->y2;
        if (isMetalPlate(b->materialType)) {
            std::snprintf(materials + i * kMaterialCell, kMaterialCell, "Stahlprofil %s",
                          Get_StGuete_Name(b->grade));
            cellText(profiles + i * kProfileCell, kProfileCell, b->profileName);
        } else {
            cellText(materials + i * kMaterialCell, kMaterialCell,
                     materialGradeText(b->materialType, b->grade));
            std::snprintf(profiles + i * kProfileCell, kProfileCell, "%.0lf / %.0lf", b->b, b->h);
        }
    }
    Columns columns(9);
    setColumn(columns.c[0], "Name", "TXT", kNameCell, names);
    setColumn(columns.c[1], "x\316\\a\316r", "[mm]", 6, pos[0]);
    setColumn(columns.c[2], "y\316\\a\316r", "[mm]", 6, pos[1]);
    setColumn(columns.c[3], "x\316\\e\316r", "[mm]", 6, pos[2]);
    setColumn(columns.c[4], "y\316\\e\316r", "[mm]", 6, pos[3]);
    setColumn(columns.c[5], "Material", "TXT", kMaterialCell, materials);
    setColumn(columns.c[6], "Profil", "TXT B/H", kProfileCell, profiles);
    writeTable(fp, columns, 7, n);
    freeCells(names);
    freeCells(materials);
    freeCells(profiles);
    for (double *p : pos)
        freeCells(p);
    // A beam's own fire check is made whatever the wall's switch: its input is printed with it.
    if (hasFireCheck)
        for (int i = 0; i < n; ++i)
            printBeamFireProtection(fp, i, level + 1);
}

namespace {

// The distinct values of the layers' moduli that pick selects (kN/m2), in N/mm2 and layer order,
// joined by "/"; "---" without such a layer.
template <class Pick>
std::string moduliText(const KOLP_AUFBAU *layup, Pick pick)
{
    std::vector<double> seen;
    std::string text;
    for (int i = 0; i < layup->anz_schichten && i < KOLP_MAX_SCHICHTEN; ++i) {
        double value = 0.0;
        if (!pick(layup->schicht[i], &value))
            continue;
        value /= 1000.0;
        bool known = false;
        for (double v : seen)
            known = known || std::fabs(v - value) < 0.5;
        if (known)
            continue;
        seen.push_back(value);
        char number[32];
        std::snprintf(number, sizeof number, "%.0lf", value);
        text += (text.empty() ? "" : "/") + std::string(number);
    }
    return text.empty() ? "---" : text;
}

// The section values of the layers running in the wall's direction axis ("x" or "y"), layer
// orientation k: their stiffness centroid below the top face, the bending stiffness about it
// with the layers' E, and the shear stiffness GA = sum G t (the cross layers with their rolling
// shear modulus) with the shear correction factor, so that a stress or a deflection can be
// recomputed from the list.
void printDirectionSectionValues(FILE *fp, const KOLP_AUFBAU *layup, const char *axis, int k)
{
    const double zs = k == KOLP_RICHTUNG_X ? layup->z_s_x : layup->z_s_y;
    if (std::isnan(zs)) {
        Print_Pvl_Text(fp, "Lagen in %s-Richtung: keine\n", axis);
        return;
    }
    const double kappa = k == KOLP_RICHTUNG_X ? layup->kappa_x : layup->kappa_y;
    const double EI = cltBendingStiffness(layup, k);          // kNm2/m
    const double GA = cltShearStiffnessR(layup, k) / 1000.0;  // kN/m
    const std::string E = moduliText(layup, [k](const KOLP_SCHICHT &s, double *v) {
        *v = s.E;
        return s.richtung == k;
    });
    const std::string G = moduliText(layup, [k](const KOLP_SCHICHT &s, double *v) {
        *v = s.G;
        return s.richtung == k;
    });
    const std::string GR = moduliText(layup, [layup, k](const KOLP_SCHICHT &s, double *v) {
        *v = layup->G_R > 0.01 ? layup->G_R : s.G / 10.0;
        return s.richtung != k;
    });
    // The cross layers' rolling shear modulus, where there are cross layers.
    const std::string moduli =
        "G = " + G + " N/mm\375" +
        (GR == "---" ? std::string() : ", G\316\\R\316r = " + GR + " N/mm\375");
    Print_Pvl_Text(fp,
                   "Lagen in %s-Richtung: z\316\\s,%s\316r = %.1lf mm unter der Oberseite, "
                   "EI\316\\%s\316r = %.3lf kNm\375/m mit E = %s N/mm\375\n",
                   axis, axis, zs, axis, EI, E.c_str());
    Print_Pvl_Text(fp,
                   "GA\316\\%s\316r = %.0lf kN/m mit %s; \325\316\\%s\316r = %.6lf, "
                   "\325\316\\%s\316r GA\316\\%s\316r = %.0lf kN/m\n",
                   axis, GA, moduli.c_str(), axis, kappa, axis, axis, kappa * GA);
}

// The bending strength the plate check takes: the layers' f_m,k, which the product line may
// have raised over the board grade's value by a system factor; the factor is printed with it,
// so that f_m,d = k_mod f_m,k / gamma_M of the check can be recomputed from the list.
void printBendingStrength(FILE *fp, const KOLP_AUFBAU *layup, int serviceClass)
{
    double sumT = 0.0, sumTf = 0.0, sumTBase = 0.0;
    for (int i = 0; i < layup->anz_schichten; ++i) {
        const KOLP_SCHICHT &s = layup->schicht[i];
        double base = 0.0;
        materialValues2(s.material, s.guete, serviceClass, MAT_ACTION_FLATWISE, 1.0, 1.0, &base,
                        nullptr, nullptr, nullptr, nullptr, nullptr);
        sumT += s.d;
        sumTf += s.d * s.f_m / 1000.0;
        sumTBase += s.d * base / 1000.0;
    }
    if (!(sumT > 0.0) || !(sumTf > 0.0))
        return;
    const double fmk = sumTf / sumT, base = sumTBase / sumT;
    if (base > 0.0 && std::fabs(fmk / base - 1.0) > 0.0005)
        Print_Pvl_Text(fp,
                       "f\316\\m,k\316r = %.2lf N/mm\375 = k\316\\sys\316r f\316\\m,k,Brett\316r = "
                       "%.3lf \316/.\316r %.2lf N/mm\375 (Systemfaktor des Schichtaufbaus)\n",
                       fmk, fmk / base, base);
    else
        Print_Pvl_Text(fp, "f\316\\m,k\316r = %.2lf N/mm\375\n", fmk);
}

// Which shear strengths the checks of the mode take. The layup's f_v,k and f_tor,k are those of
// the panel in its plane (net shear and torsion of the glued crossings): the in-plane check takes
// them. The plate check rates the shear of each layer with the board's own f_v,k where the layer
// runs in the checked direction and with the rolling shear strength f_R,k where it runs across;
// the product line's rule may give f_R,k per layer. Each value is printed with its layer, so
// that every shear utilisation can be recomputed from the list.
void printShearStrengthUse(FILE *fp, const KOLP_AUFBAU *layup, int coverInY)
{
    if (inPlaneMode())
        Print_Pvl_Text(fp,
                       "Nachweis Scheibe: Schub mit f\316\\v,k\316r = %.2lf N/mm\375, Torsion der "
                       "Kreuzungsfl\204chen mit f\316\\tor,k\316r = %.2lf N/mm\375\n",
                       layup->f_v, layup->f_tor);
    if (!plateMode())
        return;
    if (!inPlaneMode())
        Print_Pvl_Text(fp, "f\316\\v,k\316r und f\316\\tor,k\316r gelten der Scheibe, der Nachweis "
                           "Platte nimmt sie nicht\n");
    Print_Pvl_Text(fp, "Nachweis Platte: Schub je Lage mit f\316\\v,k\316r in Nachweisrichtung, mit "
                       "f\316\\R,k\316r quer dazu (Rollschub):\n");
    for (int i = 0; i < layup->anz_schichten && i < KOLP_MAX_SCHICHTEN; ++i) {
        const KOLP_SCHICHT &s = layup->schicht[i];
        // The wall's x layers carry the orientation code of the cover layers' axis.
        const bool inX = s.richtung == (coverInY ? KOLP_RICHTUNG_Y : KOLP_RICHTUNG_X);
        const int across = s.richtung == KOLP_RICHTUNG_X ? KOLP_RICHTUNG_Y : KOLP_RICHTUNG_X;
        Print_Pvl_Text(fp,
                       "Lage %d: d = %.1lf mm, %s in %s-Richtung: f\316\\v,k\316r = %.2lf N/mm\375, "
                       "f\316\\R,k\316r = %.2lf N/mm\375\n",
                       i + 1, s.d, materialGradeName(s.material, s.guete), inX ? "x" : "y",
                       s.f_v / 1000.0, cltRollingShearStrength(layup, i, across));
    }
}

}  // namespace

// ---- The chapter ---------------------------------------------------------------------------------

void MEBA95_DATA::printSystemDescription(FILE *fp)
{
    // Without a list file nothing is written (nor the graphics' plot-view file).
    if (!fp)
        return;
    KOLP_WAND &w = wall;
    Print_Pvl_Heading(fp, 1, "%s", "Systembeschreibung");
    Print_Pvl_Text(fp, "Systeml\204nge l = %.0lf mm, Systemh\224he h = %.0lf mm", w.width, w.height);
    Print_Pvl_Heading(fp, 2, "%s", print01::componentTypeHeading());
    // The layup's centroids are brought up to date here, the one change this chapter makes.
    KOLP_AUFBAU *layup = const_cast<KOLP_AUFBAU *>(w.aufbau());
    const int coverInY = w.outerLayerAxis != 0;
    if (!layup) {
        Print_Pvl_Text(fp, "Schichtaufbau nicht definiert (Produktlinie %d, Typ %d)", w.productLine,
                       w.productType);
    } else {
        cltCentroids(layup, w.outerLayerAxis);
        const char *layupText = cltLayupText(layup, w.outerLayerAxis, 1);
        if (w.userLayup)
            Print_Pvl_Text(fp, "%s (benutzerdefiniert), Aufbau %s", layup->name, layupText);
        else
            Print_Pvl_Text(fp, "%s %s, Aufbau %s", cltProductName(w.productLine),
                           cltTypeName(w.productLine, w.productType), layupText);
        Print_Pvl_Text(fp,
                       "Decklagen in %s, d = %.1lf mm \210 d\316\\x\316r = %.0lf mm, "
                       "d\316\\y\316r = %.0lf mm, ",
                       coverInY ? "y-Richtung" : "x-Richtung", layup->d_gesamt,
                       coverInY ? layup->d_y : layup->d_x, coverInY ? layup->d_x : layup->d_y);
        Print_Pvl_Text(fp, "Schmalfl\204chen%sverleimt ", layup->schmal_verleimt ? " " : " nicht ");
    }
    if (std::fabs(w.fibreAngle) > 0.5)
        Print_Pvl_Text(fp, "Fasern zus\204tzlich um = %.0lf\370 (im Uhrzeigersinn) verdreht",
                       w.fibreAngle);
    if (hasFireCheck && w.brndNchw)
        printWallFireProtection(fp, 2);
    if (hasDeflectionCheck && w.verfNchw)
        printDeflectionInput(fp, 2);

    if (layup) {
        Print_Pvl_Heading(fp, 2, "%s", "Statische Werte");
        // Per wall direction: the layers running in x have the orientation of the cover layers
        // when these run in x, the other one when they run in y.
        printDirectionSectionValues(fp, layup, "x", coverInY ? KOLP_RICHTUNG_Y : KOLP_RICHTUNG_X);
        printDirectionSectionValues(fp, layup, "y", coverInY ? KOLP_RICHTUNG_X : KOLP_RICHTUNG_Y);
        const double ip = rectPolarMoment(w.brettBreite, w.brettBreite);
        double tm = 0.0;
        const double tStar = cltEffectiveThickness(layup, &tm);
        Print_Pvl_Text(fp, "Brettbreite b = %d mm, Achsabstand der Bretter a = %d mm\n",
                       w.brettBreite, w.brettAchs);
        if (inPlaneMode()) {
            if (w.schubZiziva == 1)
                Print_Pvl_Text(fp, "Nachweis nach Ziziva mit I\316\\p\316r = %.0lf mm\316/4\316r\n", ip);
            else
                Print_Pvl_Text(fp,
                               "Nachweis nach Brettsperrholzhandbuch mit t\316\\*\316r = %.1lf mm, "
                               "t\316\\m\316r = %.1lf mm\n",
                               tStar, tm);
        }
        // What the check settings switch off of the panel's load-bearing checks.
        if (!w.nwTragfaehigkeit)
            Print_Pvl_Text(fp, "Tragf\204higkeitsnachweise der Wand: nicht gef\201hrt (deaktiviert)\n");
        else if (inPlaneMode()) {
            if (!w.nwSchub)
                Print_Pvl_Text(fp, "Scheibenschubspannungen: nicht gef\201hrt (deaktiviert)\n");
            if (!w.nwTorsionSchub)
                Print_Pvl_Text(fp, "Torsionsschubspannungen im Kreuzungspunkt: nicht gef\201hrt (deaktiviert)\n");
        }
        Print_Pvl_Heading(fp, 2, "%s", "Festigkeiten");
        // The means over the layers running in the wall's y direction, kN/m2 to N/mm2.
        const int o = coverInY ? 0 : 1;
        const double values[5] = {cltMeanCompressionStrength(layup, o, w.serviceClass) / 1000,
                                  cltMeanTensionStrength(layup, o, w.serviceClass) / 1000,
                                  layup->f_v, layup->f_tor, layup->f_r};
        char texts[5][32];
        for (int i = 0; i < 5; ++i) {
            if (std::isnan(values[i]))
                std::snprintf(texts[i], sizeof texts[i], "---");
            else
                std::snprintf(texts[i], sizeof texts[i], "%.2lf", values[i]);
        }
        Print_Pvl_Text(fp,
                       "f\316\\c0,k\316r = %s N/mm\375, f\316\\t0,k\316r = %s N/mm\375, "
                       "f\316\\v,k\316r = %s N/mm\375, f\316\\tor,k\316r = %s N/mm\375, "
                       "f\316\\vR,k\316r = %s N/mm\375\n",
                       texts[0], texts[1], texts[2], texts[3], texts[4]);
        printShearStrengthUse(fp, layup, coverInY);
        if (plateMode())
            printBendingStrength(fp, layup, w.serviceClass);
    }
    Print_Pvl_Text(fp, "Bitte die Schichtaufbauten und die Festigkeiten mit den aktuellen "
                       "Herstellerangaben \201berpr\201fen");

    printOpenings(fp, 2);
    printLineSupports(fp, 2);
    printPointSupports(fp, 2);
    printJoints(fp, 2);
    printBeams(fp, 2);
    if (druckEinData.systemPlotFlags & 0x01)
        printSystemGraphic(fp, 2);
    if (druckEinData.printJointPlot && !joints.isEmpty())
        printAllJointsGraphic(fp, 2);
}
