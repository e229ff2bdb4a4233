// The joints section of the input print list ("Fugen"): one table of the joint lines with their
// spring stiffnesses, then per joint its connection, cover layer, fasteners and sketches.
#include "model/kolpdata.h"

#include "Meba76qt/HolzGueten/materialnamen.h"
#include "Meba76qt/fastener/fastenermessage.h"
#include "kvtlib/kvtmem.h"
#include "model/kolpfuge.h"
#include "mutools/mupvlwrt.h"
#include "mutools/mutra.h"
#include "platform/orvogrft/pvllayout.h"
#include "mutools/mutext.h"
#include "print/print01.h"
#include "print/print01private.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

enum { kNameCell = 20, kSpringCell = 10, kColumns = 12 };

// The table text of a spring: its mode's word, else the value in the column's unit.
void springText(char *cell, int mode, double value)
{
    if (mode == FUGE_FEDER_STARR) {
        std::snprintf(cell, kSpringCell, "%s", "  starr ");
    } else if (mode == FUGE_FEDER_GELENKIG) {
        std::snprintf(cell, kSpringCell, "%s", "gelenkig");
    } else {
        print01::springValueText(cell, kSpringCell, value);
    }
}

const char *connectionText(int type)
{
    switch (type) {
    case FUGE_STOSSBRETT_OBEN: return "eingelassenes Sto\341brett oben";
    case FUGE_STOSSBRETT_UNTEN: return "eingelassenes Sto\341brett unten";
    case FUGE_STOSSBRETT_BEIDSEITIG: return "eingelassenes Sto\341brett beidseitig";
    case FUGE_SLOT: return "Rothoblaas SLOT 90";
    case FUGE_XFIX_C45: return "X-fix C 45";
    case FUGE_XFIX_C90: return "X-fix C 90";
    case FUGE_VG_SCHRAUBEN_45: return "Vollgewindeschrauben unter 45\370";
    default: return "undefiniert";
    }
}

void jointTable(FILE *fp, const QVector<KOLP_FUGE *> &joints)
{
    const size_t n = static_cast<size_t>(joints.size());
    char *names = print01::allocateCells<char>(nullptr, n * kNameCell);
    double *coords[4] = {};
    for (double *&c : coords)
        c = print01::allocateCells<double>(nullptr, n);
    char *springs[6] = {};
    for (char *&s : springs)
        s = print01::allocateCells<char>(nullptr, n * kSpringCell);
    for (size_t i = 0; i < n; ++i) {
        const KOLP_FUGE *j = joints[static_cast<int>(i)];
        // The name cut to the cell (19 characters and the end).
        Copy_Bounded(names + i * kNameCell, j->name, kNameCell);
        coords[0][i] = j->x1;
        coords[1][i] = j->y1;
        coords[2][i] = j->x2;
        coords[3][i] = j->y2;
        // The columns c_p,l, c_p,m, c_m,n, c_p,n, c_m,l, c_m,m from the springs in axis order.
        const FugeSprings c = j->springsInPrintUnits();
        const int column[6] = {0, 1, 3, 4, 5, 2};
        for (int k = 0; k < 6; ++k)
            springText(springs[column[k]] + i * kSpringCell, c.mode[k], c.value[k]);
    }
    PvlTabellenSpalte *columns = nullptr;
    Alloc_Pvl_Columns(kColumns, &columns);
    int k = 0;
    print01::setColumn(columns[k++], "Name", "TXT", kNameCell, names);
    print01::setColumn(columns[k++], "x\316\\a\316r", "[mm]", 6, coords[0]);
    print01::setColumn(columns[k++], "y\316\\a\316r", "[mm]", 6, coords[1]);
    print01::setColumn(columns[k++], "x\316\\e\316r", "[mm]", 6, coords[2]);
    print01::setColumn(columns[k++], "y\316\\e\316r", "[mm]", 6, coords[3]);
    if (calc_mode == CALC_SCHEIBE || calc_mode == CALC_FALTWERK) {
        print01::setColumn(columns[k++], "Feder-p\316\\l\316r", "TXT kN/m\316/2\316r", kSpringCell, springs[0]);
        print01::setColumn(columns[k++], "Feder-p\316\\m\316r", "TXT kN/m\316/2\316r", kSpringCell, springs[1]);
        print01::setColumn(columns[k++], "Feder-m\316\\n\316r", "TXT kNm/m", kSpringCell, springs[2]);
    }
    if (calc_mode == CALC_PLATTE || calc_mode == CALC_FALTWERK) {
        print01::setColumn(columns[k++], "Feder-p\316\\n\316r", "TXT kN/m\316/2\316r", kSpringCell, springs[3]);
        print01::setColumn(columns[k++], "Feder-m\316\\l\316r", "TXT kNm/m", kSpringCell, springs[4]);
        print01::setColumn(columns[k++], "Feder-m\316\\m\316r", "TXT kNm/m", kSpringCell, springs[5]);
    }
    PvlTabelle(fp, k, static_cast<int>(n), columns, nullptr, nullptr, 0, 0, nullptr, nullptr, 0,
               nullptr);
    Safe_Free(&columns);
    KVTFree(__FILE__, __LINE__, "printJoints", names);
    for (double *c : coords)
        KVTFree(__FILE__, __LINE__, "printJoints", c);
    for (char *s : springs)
        KVTFree(__FILE__, __LINE__, "printJoints", s);
}

// "x-Richtung" or "y-Richtung": the wall's axis along a joint (across it when across is set);
// null for a joint that runs along neither axis.
const char *jointAxisWord(const KOLP_FUGE *j, bool across)
{
    const double dx = std::fabs(j->x2 - j->x1), dy = std::fabs(j->y2 - j->y1);
    if (dx <= 1e-6 * dy)
        return across ? "x-Richtung" : "y-Richtung";
    if (dy <= 1e-6 * dx)
        return across ? "y-Richtung" : "x-Richtung";
    return nullptr;
}

// The let-in cover layer of a splice-board joint and, for one-sided boards, its stiffness.
void coverLayerLines(FILE *fp, const KOLP_FUGE *j)
{
    const int type = j->connectionType;
    if (type != FUGE_STOSSBRETT_OBEN && type != FUGE_STOSSBRETT_UNTEN &&
        type != FUGE_STOSSBRETT_BEIDSEITIG)
        return;
    const bool below = type == FUGE_STOSSBRETT_UNTEN;
    Print_Pvl_Text(fp, "Eingelassene Decklage %s aus %s, Dicke t=%.2lf mm, Breite = %.1lf mm",
                   below ? "unten" : "oben", materialGradeText(j->boardMaterial, j->boardGrade),
                   j->boardThickness, j->boardWidth);
    // The board's grain is stored relative to the joint; the words name the wall's axis it runs
    // in, as the wall's own cover layers are named ("Decklagen in y-Richtung"), so that a board
    // along a vertical joint reads y. A skew joint has no axis: only the relation is named.
    const char *along = jointAxisWord(j, false), *across = jointAxisWord(j, true);
    char words[64];
    if (j->boardMaterial == 6) {
        const char *axis = j->boardCrosswise ? across : along;
        const char *relation = j->boardCrosswise ? "senkrecht zur Fuge" : "parallel zur Fuge";
        if (!axis)
            std::snprintf(words, sizeof words, "%s", relation);
        else if (below)
            std::snprintf(words, sizeof words, "in %s", axis);
        else
            std::snprintf(words, sizeof words, "in %s (%s)", axis, relation);
        Print_Pvl_Text(fp, "Decklagen %s", words);
    } else if (j->boardMaterial == 0) {
        // The fibres as the board lies: the check rates its sections by them.
        const char *axis = j->boardCrosswise ? across : along;
        const char *relation = j->boardCrosswise ? "senkrecht zur Fuge" : "parallel zur Fuge";
        if (axis)
            Print_Pvl_Text(fp, "Fasern in %s (%s)", axis, relation);
        else
            Print_Pvl_Text(fp, "Fasern %s", relation);
    }
    if (type == FUGE_STOSSBRETT_OBEN || type == FUGE_STOSSBRETT_UNTEN)
        Print_Pvl_Text(fp,
                       "E\316\\l\316r = %.0lf N/mm\375 \210 EI\316\\Feder-ml\316r = %.0lf Nmm, "
                       "E\316\\m\316r = %.0lf N/mm\375 \210 EI\316\\Feder-mm\316r = %.0lf Nmm\n",
                       j->boardOneSide.eL, j->boardOneSide.eiL, j->boardOneSide.eM,
                       j->boardOneSide.eiM);
}

// Plan and section sketch side by side when both fit the text width, else one below the other.
void jointSketches(FILE *fp, const KOLP_FUGE *j, const DRUCKEIN_DATA &p)
{
    if (p.jointSketchPlan && p.jointSketchSection &&
        p.jointSketchPlanWidth + p.jointSketchSectionWidth < 17.0) {
        PVL_setYPositionCM(fp, 768, 0);
        const int slot = Pvl_Store_Y_Position(fp);
        const double left = Pvl_Get_Left_Margin();
        printJointPlanSketch(fp, j);
        Pvl_Restore_Y_Position(fp, slot);
        Pvl_Set_Left_Margin(fp, left + p.jointSketchPlanWidth + 1.5);
        printJointSectionSketch(fp, j);
        Pvl_Set_Left_Margin(fp, left);
        // Below the lower of the two sketches.
        PVL_setYPositionCM(fp, 4, 0.35);
        return;
    }
    if (p.jointSketchPlan)
        printJointPlanSketch(fp, j);
    if (p.jointSketchSection)
        printJointSectionSketch(fp, j);
}

} // namespace

void MEBA95_DATA::printJoints(FILE *fp, int level)
{
    if (joints.isEmpty())
        return;
    Print_Pvl_Heading(fp, level, "%s", "Fugen");
    jointTable(fp, joints);
    for (KOLP_FUGE *j : joints) {
        j->setupConnection();
        Print_Pvl_Heading(fp, level + 1, "%s", j->name);
        if (!j->bemessen) {
            Print_Pvl_Text(fp, "\316bSto\341 wird nicht bemessen!");
            continue;
        }
        Print_Pvl_Text(fp, "\316bSto\341 mittels %s", connectionText(j->connectionType));
        coverLayerLines(fp, j);
        Print_Pvl_Text(fp, "\316_Verbindungsmittel");
        j->fastenerDescription(fp);
        if (j->connectionType == FUGE_VG_SCHRAUBEN_45) {
            const FastenerSpacings &side = j->screws45.capacity.sideFace1;
            const double a4t = std::max(side.at0.a4t, side.at90.a4t);
            if (a4t > 0.25 * j->screws45.screwLength / 1.4142135623730951)
                Print_Pvl_Text(fp, "Achtung! %s", fastenerMessage(117));
        }
        if (j->connectionType == FUGE_STOSSBRETT_BEIDSEITIG)
            Print_Pvl_Text(fp, "Verbindungsmittel %s anordnen",
                           j->twoSides.staggered ? "wechselseitig" : "beidseitig");
        jointSketches(fp, j, druckEinData);
    }
}
