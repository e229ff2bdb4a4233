// The consistency report of the check definitions; see nchwpruefung.h.
#include "nachweise/nchwpruefung.h"

#include "nachweise/nchweinst.h"
#include "nachweise/nchwfaktoren.h"
#include "nachweise/nchwobjekte.h"
#include "nachweise/nchwtabellen.h"
#include "nachweise/nchwtree.h"

#include "kvtlib/kvtmem.h"
#include "kvtlib/kvttext.h"
#include "mutools/sheetcentre.h"
#include "mutools/viewarea.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace {

// Examines the checks of the tree in four passes and writes the findings as lines of a view area,
// in styles that tell warnings, messages and hints apart. The passes walk the list from
// First_Nchw_Nachweis, share one running y through a pointer and end in ende(), which writes a
// status line or a gap and hands the count back. Pruefe_Nachweise sets the shared colours, runs
// the passes and adds the counts. Show_Nachweis_Pruefung puts a legend and this report on a sheet,
// with its area in sheetArea while it is open, and serves it until closed.
const char SRC[] = "nachweise/nchwpruefung";

// Colour indices looked up by setColours; they stay 0 until it has run, so it has to come before
// the first line, status line or legend label that uses them.
int farbeStatus = 0, farbeHinweis = 0;
SHEET_CENTRE centre;
int sheetArea = -1;

void setColours()
{
    farbeStatus = Nearest_RGB_Color(0, 120, 0);
    farbeHinweis = Nearest_RGB_Color(30, 160, 180);
}

// One line of the report in its style.
void line(int area, int *y, int style, const char *format, ...)
{
    char text[300];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    const int colour = style == PRUEF_HINWEIS ? farbeHinweis : Nearest_RGB_Color(0, 0, 0);
    Add_Label_to_View_Area(area, 10, *y, text, style, colour, 0);
    *y += 15;
}

// The end of an examination: its status line without findings, else 5 pixels more.
int ende(int area, int *y, const char *what, int findings)
{
    // The step differs by outcome: without findings the status line moves y by 20; with findings
    // line() has already moved it by 15 a line and 5 more follow, so two one-line findings take 35
    // in all.
    if (findings == 0) {
        char text[64];
        std::snprintf(text, sizeof text, "%s %c", what, 6);
        Add_Label_to_View_Area(area, 10, *y, text, PRUEF_MELDUNG, farbeStatus, 0);
        *y += 20;
    } else {
        *y += 5;
    }
    return findings;
}

// Number of object kinds the check's type offers, held to 0..3 because the callers index auswahl
// and objekte with it. A check without a type has 0, so n->typ may be used inside loops bounded by
// this count.
int kindCount(const NchwTreeNachweis *n)
{
    return n->typ ? std::clamp(n->typ->auswahlCount, 0, 3) : 0;
}

} // namespace

// Looks at what is assigned to each check: rules and load collectives first, then objects. One
// check can give several findings, and a warning with its hint is two lines but one finding, so
// the count is not the number of lines.
int Pruefe_Nachweis_Zuordnung(int area, int *y)
{
    int findings = 0;
    for (const NchwTreeNachweis *n = First_Nchw_Nachweis(); n; n = n->next) {
        // Bit 0 of flags marks an active check; an inactive one is reported once and spared the
        // other tests of this pass.
        if (!(n->flags & 1)) {
            line(area, y, PRUEF_MELDUNG, "Der Nachweis %d ist deaktiviert.", n->nummer);
            ++findings;
            continue;
        }
        const bool lkoms = n->firstLkom || n->firstRegel;
        if (n->firstExtr && !Get_Nachweis_Extremierung_Mode() && !lkoms) {
            line(area, y, PRUEF_WARNUNG, "Dem Nachweis %d sind keine Lastkollektive zugeordnet.",
                 n->nummer);
            line(area, y, PRUEF_HINWEIS,
                 "Das Rechenprogramm zeigt aktuell die Notwendigkeit einer nichtlinearen "
                 "Berechnung an");
            ++findings;
        } else if (!n->firstExtr && !lkoms) {
            line(area, y, PRUEF_WARNUNG,
                 "Dem Nachweis %d sind weder Extremierungsvorschriften noch Lastkollektive "
                 "zugeordnet.",
                 n->nummer);
            ++findings;
        }
        const int kinds = kindCount(n);
        if (kinds == 0)
            continue;
        // left loses one for each kind that brings no objects: mode 1, or mode 2 without a list.
        // Mode 0 keeps its place without a list. Modes 1, 2 (no list) and 0 take it from 3 to 1
        // and no zero-object warning follows; modes 1 and 1 take it from 2 to 0.
        int left = kinds;
        for (int c = 0; c < kinds; ++c) {
            if (n->auswahl[c] == 2 && !n->objekte[c]) {
                char name[NCHW_AUSWAHL_TITEL_LEN + 1];
                Copy_String_Trim_Pad(n->typ->auswahlTitel[c], name, sizeof name,
                                     TRIM_LEADING | TRIM_TRAILING);
                line(area, y, PRUEF_WARNUNG, "Dem Nachweis %d sind keine %s zugeordnet.",
                     n->nummer, name);
                ++findings;
                --left;
            } else if (n->auswahl[c] == 1) {
                --left;
            }
        }
        // With a single kind the general warning is skipped for mode 0 and where a list exists.
        // Mode 2 without a list gets through and so receives both warnings.
        if (kinds == 1 && (n->auswahl[0] == 0 || n->objekte[0]))
            continue;
        if (left == 0) {
            line(area, y, PRUEF_WARNUNG, "Der Nachweis %d wird mit 0 Objekten gef\x81hrt.",
                 n->nummer);
            ++findings;
        }
    }
    return ende(area, y, "Nachweise", findings);
}

// Tests that the tables are not empty, that user-defined ones name existing load cases or actions,
// and that these agree with the standard table. Calc_Standard_Extremierung is given the check, so
// the outer loop does not run over const nodes here.
int Pruefe_Extremierungen(int area, int *y)
{
    int findings = 0;
    for (NchwTreeNachweis *n = First_Nchw_Nachweis(); n; n = n->next)
        for (const NchwTreeExtremierung *e = n->firstExtr; e; e = e->next) {
            if (e->zeilenCount <= 0 || !e->zeilen) {
                line(area, y, PRUEF_WARNUNG, "Nachweis %d - Extremierung %d: Die Tabelle ist leer.",
                     n->nummer, e->nummer);
                ++findings;
                continue;
            }
            if (e->typ != 2)
                continue;
            for (int i = 0; i < e->zeilenCount; ++i) {
                const int nr = e->zeilen[i].nummer;
                // basis decides what the numbers mean: 1 for load cases, any other value for
                // actions.
                if (e->basis == 1 && !Find_Nchw_Lastfall(nr)) {
                    line(area, y, PRUEF_WARNUNG,
                         "Nachweis %d - Extremierung %d: Der Lastfall %d existiert nicht.",
                         n->nummer, e->nummer, nr);
                    ++findings;
                } else if (e->basis != 1 && !Find_Nchw_Einwirkung(nr)) {
                    line(area, y, PRUEF_WARNUNG,
                         "Nachweis %d - Extremierung %d: Die Einwirkung %d existiert nicht.",
                         n->nummer, e->nummer, nr);
                    ++findings;
                }
            }
            int count = 0, regel = 0, basis = 0, grenz = 0, kombi = 0;
            // Calculated anew for each user-defined rule and owned here: the array has to be freed
            // after the comparison, whatever its result. Of the outputs only count is used.
            NchwFaktorzeile *standard =
                Calc_Standard_Extremierung(n, &count, &regel, &basis, &grenz, &kombi);
            if (Compare_Faktorzeilen(e->zeilen, e->zeilenCount, standard, count)) {
                line(area, y, PRUEF_MELDUNG,
                     "Nachweis %d - Extremierung %d: Der Tabelleninhalt entspricht nicht dem "
                     "Standard.",
                     n->nummer, e->nummer);
                ++findings;
            }
            KVTFree(SRC, __LINE__, "null", standard);
        }
    return ende(area, y, "Extremierungen", findings);
}

// First counts over the rows what a collective contains, then judges the counters. The sign of a
// number tells the kind of row: above 0 a load case, below 0 an imperfection with its number
// negated; 0 is reported as a finding.
int Pruefe_Lastkollektive(int area, int *y)
{
    int findings = 0;
    const int nLf = Count_Nchw_Lastfaelle();
    for (const NchwTreeNachweis *n = First_Nchw_Nachweis(); n; n = n->next)
        for (const NchwTreeLastkollektiv *k = n->firstLkom; k; k = k->next) {
            // occurrence counters of the load cases, the imperfections and the 100 groups
            std::vector<int> vorkommen(size_t(std::max(nLf, 0)), 0);
            int gruppen[101] = {};
            int imperfektionen = 0;
            const int nr = n->nummer, kn = k->nummer;
            if (k->zeilenCount <= 0 || !k->zeilen) {
                line(area, y, PRUEF_MELDUNG, "Nachweis %d - Lastkollektiv %d: Die Tabelle ist leer.",
                     nr, kn);
                ++findings;
                continue;
            }
            for (int i = 0; i < k->zeilenCount; ++i) {
                const int z = k->zeilen[i].nummer;
                if (z > 0) {
                    int index = -1;
                    // Searches the position and not just the existence, because the counters are
                    // kept by list position.
                    for (int l = 0; l < nLf; ++l)
                        if (Get_Nchw_Lastfall(l)->nummer == z)
                            index = l;
                    if (index >= 0) {
                        ++vorkommen[size_t(index)];
                    } else {
                        line(area, y, PRUEF_WARNUNG,
                             "Nachweis %d - Lastkollektiv %d: Der Lastfall %d existiert nicht.", nr,
                             kn, z);
                        ++findings;
                    }
                } else if (z < 0) {
                    if (Find_Nchw_Imperfektion(-z)) {
                        ++imperfektionen;
                    } else {
                        line(area, y, PRUEF_WARNUNG,
                             "Nachweis %d - Lastkollektiv %d: Die Imperfektion %d existiert nicht.",
                             nr, kn, z);
                        ++findings;
                    }
                } else {
                    line(area, y, PRUEF_WARNUNG,
                         "Nachweis %d - Lastkollektiv %d: Nulleintrag in Nummernspalte.", nr, kn);
                    ++findings;
                }
            }
            // Checks of type 989 are exempt from the search for missing permanent load cases; the
            // duplicate and group tests still apply to them.
            const bool pruefeStaendig = !(n->typ && n->typ->nachweistyp == 989);
            for (int l = 0; l < nLf; ++l) {
                const NchwLastfall *lf = Get_Nchw_Lastfall(l);
                const int c = vorkommen[size_t(l)];
                if (c == 0 && pruefeStaendig && lf->einwirkung && lf->einwirkung->kind == 1) {
                    line(area, y, PRUEF_MELDUNG,
                         "Nachweis %d - Lastkollektiv %d:  LF:%d (st\x84ndige Last) ist nicht "
                         "aufgef\x81hrt.",
                         nr, kn, lf->nummer);
                    ++findings;
                } else if (c >= 2) {
                    line(area, y, PRUEF_MELDUNG,
                         "Nachweis %d - Lastkollektiv %d:  LF:%d ist mehrfach aufgef\x81hrt.", nr,
                         kn, lf->nummer);
                    ++findings;
                }
                // A load case counts once for its group even if it is listed twice, so a duplicate
                // alone does not also raise the group message. Two different load cases with
                // altSet 3 bring gruppen[3] to 2 and are reported as group C (64 + 3).
                if (c >= 1 && lf->altSet >= 1 && lf->altSet <= 100)
                    ++gruppen[lf->altSet];
            }
            for (int g = 1; g <= 100; ++g)
                if (gruppen[g] > 1) {
                    line(area, y, PRUEF_MELDUNG,
                         "Nachweis %d - Lastkollektiv %d:  Es sind mehrere Lastf\x84lle der alt. "
                         "Gruppe %c aufgef\x81hrt.",
                         nr, kn, 64 + g);
                    ++findings;
                }
            if (imperfektionen > 1) {
                line(area, y, PRUEF_MELDUNG,
                     "Nachweis %d - Lastkollektiv %d:  Es sind mehrere Imperfektionen "
                     "aufgef\x81hrt.",
                     nr, kn);
                ++findings;
            }
        }
    return ende(area, y, "Lastkollektive", findings);
}

// Looks up the objects of explicit selections only. Mode 2 without a list is passed over here;
// Pruefe_Nachweis_Zuordnung reports it for active checks.
int Pruefe_Nachweisobjekte(int area, int *y)
{
    int findings = 0;
    for (const NchwTreeNachweis *n = First_Nchw_Nachweis(); n; n = n->next)
        for (int c = 0; c < kindCount(n); ++c) {
            const int *list = n->objekte[c];
            if (n->auswahl[c] != 2 || !list)
                continue;
            char name[NCHW_AUSWAHL_TITEL_LEN + 1];
            Copy_String_Trim_Pad(n->typ->auswahlTitel[c], name, sizeof name,
                                 TRIM_LEADING | TRIM_TRAILING);
            // list[0] holds the count and the object numbers follow from list[1]: {2, 7, 9} names
            // objects 7 and 9.
            for (int i = 1; i <= list[0]; ++i)
                if (!Objekt_Existiert(list[i], n->typ->auswahlKind[c])) {
                    line(area, y, PRUEF_WARNUNG, "Nachweis %d: Objektnr. %d (Typ:%s) existiert nicht.",
                         n->nummer, list[i], name);
                    ++findings;
                }
        }
    return ende(area, y, "Nachweisobjekte", findings);
}

// y is a copy, so the caller's position stays where the report began, while the passes advance it
// among themselves through the pointer. The limit warning comes last and adds nothing to the
// count.
int Pruefe_Nachweise(int area, int y)
{
    setColours();
    int findings = Pruefe_Nachweis_Zuordnung(area, &y);
    findings += Pruefe_Extremierungen(area, &y);
    findings += Pruefe_Lastkollektive(area, &y);
    findings += Pruefe_Nachweisobjekte(area, &y);
    Warn_Lkom_Limit();
    return findings;
}

int Nchw_Pruefung_Area(void) { return sheetArea; }

// Fills the area once, then loops until the sheet is closed. If no area can be defined, the report
// is left out but the sheet is still served.
void Show_Nachweis_Pruefung(void)
{
    const int w = std::min(560, NPIXEL_X - 15), h = std::min(350, NPIXEL_Y - 15);
    Start_Sheet_Centre(&centre);
    int x1 = centre.x - w / 2, y1 = centre.y - h / 2, x2 = x1 + w - 1, y2 = y1 + h - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    ScopedPropSheet sheet(x1, y1, x2, y2, 1, 0,
                          "\x9A" "berp\x81" "fung des aktuellen Zustandes", 10, 1);
    if (!sheet.sheetNumber())
        return;
    Set_Windows_Break_Button(1);
    Set_KeyboardBreakEvent_to_PS(1);
    sheetArea = Define_View_Area(x1 + 5, y1 + 38, x2 - 5, y2 - 5, 1, 1);
    if (sheetArea >= 0) {
        // Needed here although Pruefe_Nachweise sets them again: the legend below already uses
        // both colours.
        setColours();
        Set_View_Area_Back_Color(sheetArea, WHITE_CI);
        // the check picture: a green check mark in a frame
        const int green = Nearest_RGB_Color(0, 140, 0), grey = Nearest_RGB_Color(128, 128, 128);
        Add_Line_to_View_Area(sheetArea, 10, 8, 60, 8, grey);
        Add_Line_to_View_Area(sheetArea, 10, 58, 60, 58, grey);
        Add_Line_to_View_Area(sheetArea, 10, 8, 10, 58, grey);
        Add_Line_to_View_Area(sheetArea, 60, 8, 60, 58, grey);
        for (int d = 0; d < 3; ++d) {
            Add_Line_to_View_Area(sheetArea, 18, 32 + d, 30, 46 + d, green);
            Add_Line_to_View_Area(sheetArea, 30, 46 + d, 52, 18 + d, green);
        }
        int y = 20;
        const int black = Nearest_RGB_Color(0, 0, 0);
        Add_Label_to_View_Area(sheetArea, 75, y,
                               "fett gesetzte Warnungen (weisen auf kritische, unzul\x84ssige "
                               "Zust\x84nde hin)",
                               PRUEF_WARNUNG, black, 0);
        Add_Label_to_View_Area(sheetArea, 75, y + 15,
                               "normal gesetzte Meldungen (weisen auf aussergew\x94hnliche "
                               "Zust\x84nde hin)",
                               PRUEF_MELDUNG, black, 0);
        Add_Label_to_View_Area(sheetArea, 75, y + 30,
                               "Statusmeldungen (geben Auskunft \x81" "ber den Verlauf der "
                               "\x9A" "berpr\x81" "fungen)",
                               PRUEF_MELDUNG, farbeStatus, 0);
        Add_Label_to_View_Area(sheetArea, 75, y + 45,
                               "blass gesetzte Hinweise (geben Tips, wie Missst\x84nde behoben "
                               "werden k\x94nnen)",
                               PRUEF_HINWEIS, farbeHinweis, 0);
        Add_Line_to_View_Area(sheetArea, 10, 90, 540, 90, grey);
        y = 105;
        const int findings = Pruefe_Nachweise(sheetArea, y);
        // y is still 105 after the call, and without findings the passes used four times 20, so
        // the label lands at 185.
        if (findings == 0) {
            // below the four status lines
            Add_Label_to_View_Area(sheetArea, 10, y + 4 * 20,
                                   "keine auf Fehler hinweisende Datenzust\x84nde entdeckt.",
                                   PRUEF_WARNUNG, farbeStatus, 0);
        }
        Update_View_Area(sheetArea);
        // The 3 is the code by which the loop below knows that the view area is to be edited; 1
        // and 0 end the loop.
        Add_Escape_Area_to_PS(x1 + 5, y1 + 38, x2 - 5, y2 - 5, 1, 3);
    }
    Activate_Prop_Sheet();
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 3 && sheetArea >= 0)
            Edit_View_Area(sheetArea);
        else if (code == 1 || code == 0)
            break;
    }
    if (sheetArea >= 0)
        Undefine_View_Area(sheetArea);
    sheetArea = -1;
    End_Sheet_Centre(&centre);
}
