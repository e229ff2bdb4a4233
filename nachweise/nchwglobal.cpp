// The sheet "Allgemeine Nachweiseinstellungen"; see nchwglobal.h.
#include "nachweise/nchwglobal.h"

#include "nachweise/nchweinst.h"
#include "nachweise/nchwgen.h"
#include "nachweise/nchwtabellen.h"
#include "nachweise/nchwtree.h"
#include "nachweise/nchwzustand.h"

#include "mutools/viewarea.h"
#include "orvoextr/einwirkung/einwstate.h"
#include "orvoextr/einwirkung/einwtree.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Edits the general design-check settings in a modal property sheet, working on file-level copies.
// Edit_Nachweis_Global_Settings fills the copies with load, draws the sections with layout and
// loops until OK or cancel; after each stay in the view area layout runs again, so toggled
// sections and standard values show at once. The controls get the addresses of the copies' fields.
// On OK, store writes the copies back before the load-duration classes are renewed and the checks
// regenerated, since those steps read the stored settings. The state is shared, so one sheet can
// run at a time.
enum { CODE_OK = 1, CODE_CANCEL = 2, CODE_AREA = 3 };
enum { W = 360, H = 500 };
// Font codes for labels and controls, and the line height in pixels by which y advances.
enum { NORMAL = 0x1000, BOLD = 0x11000, ZEILE = 15 };

// Open state by section, indexed by the NCHW_ABSCHNITT enum, so the order here must follow it: at
// program start the Eurocode, altitude and timber sections are open and the four others closed.
int offen[NCHW_ABSCHNITTE] = {1, 1, 1, 0, 0, 0, 0};
int sheetArea = -1;

// The edit copies of the sheet.
struct Kopie {
    int snow;          // radio: 1 "über NN + 1000m", 2 "bis  NN + 1000m"
    // 4 combines by DIN 18800, 1 by DIN 1055-100; these are the values of the two radio buttons.
    int prinzip;       // 4 or 1
    int gammaG;        // 1..3
    // Concrete and steel factors in pairs: 0/1 permanent and transient, 2/3 accidental, 4/5
    // fatigue, 6/7 seismic.
    double para[8];
    // Full copy of the settings record. store writes it back as a whole, so load must have filled
    // it first, including members that have no control here.
    NchwGlobalSettings g;
    int auto_[4];      // automatic rules: bits 1, 2, 4, 8
    int betonStandard; // the DIN 1045-1 "standard" box (not stored)
};
Kopie k;
// The hotspots write into this variable. 0 means that no mark was hit, which is why the section
// number is stored plus one.
intptr_t geklickt = 0;  // the section mark clicked last (section + 1)
// Activity flag for controls that are not tied to a standard switch; it stays 1.
int aktiv = 1;
// Activity flags of the number fields, recomputed by standards from the switches before each
// drawing. They have static storage because the fields receive their addresses.
int betonAktiv, materialAktiv, kmodAktiv, grenzAktiv;

int colour(int r, int g, int b) { return Nearest_RGB_Color(r, g, b); }

// A section band: the mark box (a hotspot) and the white bold title; returns the next y.
int abschnitt(int area, int y, int section, const char *title)
{
    Add_Rect_to_View_Area(area, 4, y, 316, y + 14, colour(40, 70, 150));
    Add_Rect_to_View_Area(area, 8, y + 2, 18, y + 12, colour(255, 255, 255));
    const int mark = colour(40, 70, 150);
    Add_Line_to_View_Area(area, 10, y + 7, 16, y + 7, mark);
    // The vertical stroke turns the minus of an open section into the plus of a closed one.
    if (!offen[section])
        Add_Line_to_View_Area(area, 13, y + 4, 13, y + 10, mark);
    // The hotspot covers just the white mark box, so a click on the title does not toggle the
    // section.
    Add_Hotspot_to_View_Area(area, 8, y + 2, 18, y + 12, section + 1, &geklickt);
    Add_Label_to_View_Area(area, 26, y + 11, title, BOLD, colour(255, 255, 255), 0);
    return y + 14 + 16;
}

// Returns the y of the next line. Callers that put a control beside the text ignore the result and
// keep their y.
int text(int area, int x, int y, const char *line, int c = BLACK_CI)
{
    Add_Label_to_View_Area(area, x, y, line, NORMAL, c, 0);
    return y + ZEILE;
}

int grau(int area, int x, int y, const char *line)
{
    return text(area, x, y, line, colour(128, 128, 128));
}

// Whether a check type of the loaded catalogue reads the DIN 1052:2008 factors of the sheet (the
// types 121 to 125); the EN 1995 types take gamma_M, k_mod and k_def from the national annex.
// Without a loaded catalogue no type reads them.
bool din1052Angeboten()
{
    for (int typ = 121; typ <= 125; ++typ)
        if (Find_Nchw_Typ(typ))
            return true;
    return false;
}

// A table row: a text and one or two fields.
int zeile(int area, int y, const char *name, double *a, double *b, int *act,
          const char *format = "%5.2f")
{
    text(area, 30, y, name);
    Add_Float_to_View_Area(area, 190, y, a, format, NORMAL, BLACK_CI, act);
    if (b)
        Add_Float_to_View_Area(area, 250, y, b, format, NORMAL, BLACK_CI, act);
    return y + ZEILE + 3;
}

// The standard values of the switches that are on.
void standards()
{
    if (k.betonStandard) {
        // Same pair order as para: 1.3 and 1.0 in the second pair are the accidental values,
        // although layout shows that row last.
        const double std[8] = {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15};
        std::copy(std, std + 8, k.para);
    }
    if (k.g.materialStandard) {
        k.g.gammaM[0] = 1.3;
        k.g.gammaM[1] = 1.3;
        k.g.gammaM[2] = 1.0;
    }
    if (k.g.kmodStandard) {
        static const double kmod12[5] = {0.6, 0.7, 0.8, 0.9, 1.1};
        static const double kmod3[5] = {0.5, 0.55, 0.65, 0.7, 0.9};
        static const double kdef[3] = {0.6, 0.8, 2.0};
        // The service class is kept as a list index from 0 to 2, and the clamp protects the access
        // to kdef. Index 1, shown as class 2, takes kmod12 and kdef 0.8; index 2 takes kmod3 and
        // kdef 2.0.
        const int nk = std::clamp(k.g.nutzungsklasse, 0, 2);
        std::copy(nk == 2 ? kmod3 : kmod12, (nk == 2 ? kmod3 : kmod12) + 5, k.g.kmod);
        k.g.kdef = kdef[nk];
    }
    if (k.g.richtwerte) {
        // Pairs of span and cantilever limits: 300/150 for w Q,inst, 200/100 for each of the two
        // following rows.
        const double richt[6] = {300, 150, 200, 100, 200, 100};
        std::copy(richt, richt + 6, k.g.grenzen);
    }
    // A field group is active exactly when its standard switch is off.
    betonAktiv = !k.betonStandard;
    materialAktiv = !k.g.materialStandard;
    kmodAktiv = !k.g.kmodStandard;
    grenzAktiv = !k.g.richtwerte;
}

// Rebuilds the whole area from the copies. y runs down as a cursor through the sections, each
// drawn if its bit in flags is set: 32 Eurocode, 1 altitude, 16 service class and DIN 1052, 2 DIN
// 18800, 4 DIN 1045-1, 8 DIN 1055-100. A closed section shows its band alone.
void layout(int area, int flags)
{
    // Must come before the fields are added, so that they are set up with the standard values and
    // the matching activity flags.
    standards();
    Clear_View_Area(area);
    const int black = BLACK_CI;
    int y = 6;
    if (flags & 32) {
        y = abschnitt(area, y, NCHW_ABSCHNITT_EUROCODE, "Tragf\x84higkeitsnachweise nach Eurocode");
        if (offen[NCHW_ABSCHNITT_EUROCODE]) {
            y = text(area, 10, y, "automatische Einrichtung von Extremalbildungs-");
            // The literal is split after the hex escape because the following e would otherwise be
            // read as one more hex digit. The same holds for the other split texts below.
            y = text(area, 10, y, "vorschriften bei linearer Schnittgr\x94\xE1" "enermittlung:") + 4;
            struct Box {
                const char *title;
                const char *notes[3];
            };
            // The order is fixed: box b edits k.auto_[b], which load and store map to bit 1 << b
            // of the stored word. Moving an entry would change the meaning of stored settings.
            static const Box boxes[4] = {
                {"st\x84ndige und vor\x81" "bergeh. Bemessungssituation",
                 {"Standardnachweis, unverzichtbarer Normalfall,",
                  "Sonderlasten bleiben unber\x81" "cksichtigt", nullptr}},
                {"au\xE1" "ergew\x94" "hnliche Bemessungssituation",
                 {"nur relevant (dann aber unverzichtbar) wenn Lastf\x84lle",
                  "vom Typ Sonderlast definiert sind. Diese werden mit",
                  "abgeminderten Sicherheitsfaktoren nachgewiesen."}},
                {"Sonderfall: Norddeutsche Tiefebene",
                 {"au\xE1" "ergew\x94" "hnliche Bemessungssituation f\x81r Orte der",
                  "Norddeutschen Tiefebene mit 2,3-fachen Schneelasten",
                  "und abgeminderten Sicherheitsfaktoren."}},
                {"Erdbeben",
                 {"nur relevant (dann aber unverzichtbar) wenn Lastf\x84lle",
                  "vom Typ Erdbeben definiert sind.", nullptr}},
            };
            for (int b = 0; b < 4; ++b) {
                Add_Checkbox_to_View_Area(area, 14, y, boxes[b].title, NORMAL, black, &k.auto_[b],
                                          &aktiv);
                y += ZEILE;
                // Unused note slots are null and take up no line.
                for (const char *note : boxes[b].notes)
                    if (note)
                        y = grau(area, 34, y, note);
                y += 4;
            }
        }
        y += 6;
    }
    if (flags & 1) {
        y = abschnitt(area, y, NCHW_ABSCHNITT_HOEHE, "H\x94he \x81" "ber NN:");
        if (offen[NCHW_ABSCHNITT_HOEHE]) {
            y = text(area, 10, y, "Zur Festlegung der Kombinationsbeiwerte f\x81r");
            y = text(area, 10, y, "Schneeeinwirkungen nach DIN 1055-100.");
            y = text(area, 10, y, "Das Bauwerk wird erstellt");
            // Both radio buttons share k.snow and differ in the value they stand for, 1 here and 2
            // below.
            Add_Radio_to_View_Area(area, 30, y, "\x81" "ber NN + 1000m", NORMAL, black, 1, &k.snow,
                                   &aktiv);
            y += ZEILE + 2;
            Add_Radio_to_View_Area(area, 30, y, "bis  NN + 1000m", NORMAL, black, 2, &k.snow,
                                   &aktiv);
            y += ZEILE + 2;
        }
        y += 6;
    }
    if (flags & 16) {
        y = abschnitt(area, y, NCHW_ABSCHNITT_HOLZBAU, "Holzbau");
        if (offen[NCHW_ABSCHNITT_HOLZBAU]) {
            static const PS_LIST_ITEM klassen[3] = {{0, "1"}, {0, "2"}, {0, "3"}};
            text(area, 10, y, "Nutzungsklasse des Bauwerks:");
            // The list works on the zero-based index, so the entry "1" is stored as 0.
            Add_Stringlist_to_View_Area(area, 215, y - 11, klassen, NORMAL, 3, 3,
                                        &k.g.nutzungsklasse, &aktiv);
            y += ZEILE + 8;
        }
        y += 6;
    }
    if (flags & 2) {
        y = abschnitt(area, y, NCHW_ABSCHNITT_DIN18800, "DIN 18800 (Stahlbau):");
        if (offen[NCHW_ABSCHNITT_DIN18800]) {
            y = text(area, 10, y, "Bei Nachweisen nach DIN 18800 werden die");
            y = text(area, 10, y, "Schnittgr\x94\xE1" "en kombiniert nach den Regeln") + 2;
            Add_Radio_to_View_Area(area, 30, y, "gem\x84\xE1 DIN 18800", NORMAL, black, 4,
                                   &k.prinzip, &aktiv);
            y = grau(area, 50, y + ZEILE, "Prinzip: Haupt- und Nebenkombinationen") + 2;
            Add_Radio_to_View_Area(area, 30, y, "gem\x84\xE1 DIN 1055-100", NORMAL, black, 1,
                                   &k.prinzip, &aktiv);
            y = grau(area, 50, y + ZEILE, "Prinzip: f\x81hrende und nichtf\x81hr. Einwirkungen");
        }
        y += 6;
    }
    if (flags & 4) {
        y = abschnitt(area, y, NCHW_ABSCHNITT_DIN1045, "DIN 1045-1 (Stahlbeton):");
        if (offen[NCHW_ABSCHNITT_DIN1045]) {
            y = text(area, 10, y, "F\x81r Tragf\x84higkeitsnachweise nach DIN 1045-1");
            Add_Checkbox_to_View_Area(area, 14, y, "standard", NORMAL, black, &k.betonStandard,
                                      &aktiv);
            y += ZEILE + 4;
            Add_Label_to_View_Area(area, 30, y, "Bemessungssituation", BOLD, black, 0);
            Add_Label_to_View_Area(area, 200, y, "\xC0" "c", BOLD, black, 0);
            Add_Label_to_View_Area(area, 260, y, "\xC0" "s", BOLD, black, 0);
            y += ZEILE + 2;
            // The rows follow the reading order of the sheet, not the order of para; the indices
            // 0/1, 4/5, 6/7 and 2/3 belong to the row titles and must move with them.
            y = zeile(area, y, "st\x84ndig u. vor\x81" "bergehend", &k.para[0], &k.para[1],
                      &betonAktiv);
            y = zeile(area, y, "Erm\x81" "dungsnachweis", &k.para[4], &k.para[5], &betonAktiv);
            y = zeile(area, y, "Erdbeben", &k.para[6], &k.para[7], &betonAktiv);
            y = zeile(area, y, "au\xE1" "ergew\x94" "hnlich", &k.para[2], &k.para[3],
                      &betonAktiv);
        }
        y += 6;
    }
    if (flags & 16) {
        y = abschnitt(area, y, NCHW_ABSCHNITT_DIN1052, "DIN 1052:2008 (Holzbau)");
        if (offen[NCHW_ABSCHNITT_DIN1052]) {
            // The section stays editable, but the user is told that its factors have no effect on
            // the checks on offer.
            if (!din1052Angeboten()) {
                y = grau(area, 10, y, "Kein angebotener Nachweis liest \xC0" "M, kmod");
                y = grau(area, 10, y, "und kdef dieses Abschnitts: die Nachweise");
                y = grau(area, 10, y, "nach EN 1995-1-1 nehmen sie aus dem");
                y = grau(area, 10, y, "nationalen Anhang.") + 4;
            }
            text(area, 10, y, "Materialsicherheitsbeiwerte:");
            Add_Checkbox_to_View_Area(area, 215, y, "standard", NORMAL, black,
                                      &k.g.materialStandard, &aktiv);
            y += ZEILE + 4;
            Add_Label_to_View_Area(area, 30, y, "Bemessungssituation", BOLD, black, 0);
            Add_Label_to_View_Area(area, 200, y, "\xC0" "M", BOLD, black, 0);
            y += ZEILE + 2;
            // Index 0 is permanent and transient, 1 seismic, 2 accidental; the writers of the
            // timber input pick gammaM by the same indices.
            y = zeile(area, y, "st\x84ndig u. vor\x81" "bergehend", &k.g.gammaM[0], nullptr,
                      &materialAktiv);
            y = zeile(area, y, "Erdbeben", &k.g.gammaM[1], nullptr, &materialAktiv);
            y = zeile(area, y, "au\xE1" "ergew\x94" "hnlich", &k.g.gammaM[2], nullptr,
                      &materialAktiv) + 4;
            text(area, 10, y, "Modifikationsbeiwerte:");
            Add_Checkbox_to_View_Area(area, 215, y, "standard", NORMAL, black, &k.g.kmodStandard,
                                      &aktiv);
            y += ZEILE + 4;
            Add_Label_to_View_Area(area, 30, y, "Lasteinwirkungsdauer", BOLD, black, 0);
            Add_Label_to_View_Area(area, 200, y, "kmod", BOLD, black, 0);
            y += ZEILE + 2;
            const char *dauer[5] = {"st\x84ndig", "lang", "mittel", "kurz", "sehr kurz"};
            for (int d = 0; d < 5; ++d)
                y = zeile(area, y, dauer[d], &k.g.kmod[d], nullptr, &kmodAktiv);
            // kdef shares the activity flag of the kmod fields because the one switch kmodStandard
            // sets both.
            y = zeile(area, y + 4, "Verform.-beiwert:  kdef", &k.g.kdef, nullptr, &kmodAktiv) + 4;
            y = text(area, 10, y, "Grenzwerte f\x81r Gebrauchstauglichkeitsnachweise:");
            Add_Checkbox_to_View_Area(area, 14, y, "nach Norm empfohlene Richtwerte verwenden",
                                      NORMAL, black, &k.g.richtwerte, &aktiv);
            y += ZEILE + 4;
            // One row of limits: index points to the span value in grenzen, and index + 1 is the
            // cantilever value. A null head keeps the row under the heading before it.
            struct Grenze {
                const char *head;
                const char *name;
                int index;
            };
            static const Grenze grenzen[3] = {
                {"f\x81r seltene Bemessungssituation:", "w Q,inst", 0},
                {nullptr, "w fin - w G,inst", 2},
                {"f\x81r quasist\x84ndige Bemessungssituation:", "w fin - w 0", 4}};
            for (const Grenze &g : grenzen) {
                if (g.head)
                    y = text(area, 10, y, g.head);
                text(area, 20, y, g.name);
                text(area, 110, y, "\xF3 l  / v");
                Add_Float_to_View_Area(area, 160, y, &k.g.grenzen[g.index], "%3.0f", NORMAL,
                                       black, &grenzAktiv);
                text(area, 200, y, "Kragarm: l  / v");
                Add_Float_to_View_Area(area, 290, y, &k.g.grenzen[g.index + 1], "%3.0f", NORMAL,
                                       black, &grenzAktiv);
                y += ZEILE + 4;
            }
        }
        y += 6;
    }
    if (flags & 8) {
        y = abschnitt(area, y, NCHW_ABSCHNITT_DIN1055, "DIN 1055-100");
        if (offen[NCHW_ABSCHNITT_DIN1055]) {
            y = text(area, 10, y, "Teilsicherheitsbeiwerte \xC0" "G");
            y = text(area, 10, y, "f\x81r die Standardkombination nach DIN 1055-100");
            text(area, 10, y + 2, "\xC0" "G,sup / \xC0" "G,inf =");
            const char *paare[3] = {"1.35 / 1.00", "1.10 / 0.90", "1.05 / 0.95"};
            for (int p = 0; p < 3; ++p) {
                // The variant counts from 1, so the pair 1.10 / 0.90 is stored as 2.
                Add_Radio_to_View_Area(area, 130, y + 2, paare[p], NORMAL, black, p + 1,
                                       &k.gammaG, &aktiv);
                y += ZEILE + 2;
            }
        }
    }
    Update_View_Area(area);
}

// Fills all copies from the stored settings; it must run before the first layout, which already
// reads and changes them.
void load()
{
    // -1 stands for a setting not made yet and becomes 0, the case up to 1000 m.
    if (Get_Nachweis_Snow() == -1)
        Set_Nachweis_Snow(0);
    // The stored switch is 1 or 0 while the radio buttons use 1 and 2, so each value other than 1
    // becomes 2. store reverses this.
    k.snow = Get_Nachweis_Snow() == 1 ? 1 : 2;
    k.g = Nachweis_Global_Settings();
    k.prinzip = k.g.prinzip;
    k.gammaG = Get_Nachweis_GammaG_Variante();
    std::copy(Nachweis_Para_Doubles(), Nachweis_Para_Doubles() + 8, k.para);
    // Splits the rule word into one flag per checkbox: 11 = 1 + 2 + 8 switches on boxes 0, 1 and 3
    // and leaves the North German Plain off.
    for (int b = 0; b < 4; ++b)
        k.auto_[b] = (Get_Nachweis_Rest() >> b) & 1;
    // The box starts off because its state is not stored. Starting with it on would let the first
    // layout replace the loaded factors by the standard ones.
    k.betonStandard = 0;
}

// The automatic load-duration classes follow a changed snow switch at once: in the actions
// editor's nodes and in the check editor's table entries, which the regeneration, the k_mod
// groups and the print read.
void renewAutoKled()
{
    // Must precede the loop, which copies the classes from the nodes of the actions editor.
    Set_Auto_KLED();
    for (int i = 0; i < Count_Nchw_Einwirkungen(); ++i) {
        NchwEinwirkung *e = Get_Nchw_Einwirkung(i);
        // Entries whose class is not automatic, or that have no node, keep their class.
        if (e && e->kledAuto && e->node)
            e->kled = static_cast<const EinwTreeEinwirkung *>(e->node)->kled;
    }
}

void store(int flags)
{
    Set_Nachweis_Snow(k.snow == 1 ? 1 : 0);
    // The radio value was edited outside k.g, so it has to be put into the record before the
    // record is copied back. Values other than 4 become 1.
    k.g.prinzip = k.prinzip == 4 ? 4 : 1;
    Nachweis_Global_Settings() = k.g;
    Set_Nachweis_GammaG_Variante(k.gammaG);
    std::copy(k.para, k.para + 8, Nachweis_Para_Doubles());
    // The rule word is written just when the Eurocode section was offered, so without that section
    // the stored rules stay as they are.
    if (flags & 32) {
        int rest = 0;
        for (int b = 0; b < 4; ++b)
            rest |= k.auto_[b] ? 1 << b : 0;
        Set_Nachweis_Rest(rest);
    }
}

} // namespace

int Get_Nchw_Abschnitt_Offen(int section)
{
    // A section number out of range counts as closed.
    return section >= 0 && section < NCHW_ABSCHNITTE ? offen[section] : 0;
}

void Set_Nchw_Abschnitt_Offen(int section, int open)
{
    if (section >= 0 && section < NCHW_ABSCHNITTE)
        offen[section] = open != 0;
}

int Nchw_Global_Settings_Area(void) { return sheetArea; }

// The order matters: the proposal for the automatic rules comes before load, so that the
// checkboxes show it, and the settings are stored after the sheet has been taken down.
int Edit_Nachweis_Global_Settings(void)
{
    const int flags = Get_Nachweis_Flags();
    if (flags == 0)
        return 0;
    // With the Eurocode section and no check yet, the usual automatic rules are proposed.
    if ((flags & 32) && !First_Nchw_Nachweis())
        Set_Nachweis_Rest(11);
    load();

    // The sheet shrinks to a smaller screen and is centred. On 1024 x 768 it spans x 332 to 691
    // and y 134 to 633.
    const int w = std::min<int>(W, NPIXEL_X), h = std::min<int>(H, NPIXEL_Y);
    const int x1 = (NPIXEL_X - w) / 2, y1 = (NPIXEL_Y - h) / 2;
    const int x2 = x1 + w - 1, y2 = y1 + h - 1;
    ScopedPropSheet sheet(x1, y1, x2, y2, 1, 0, "Allgemeine Nachweiseinstellungen", 20, 1);
    if (!sheet.sheetNumber())
        return 0;
    // The window's close button, the break key and the cancel button give the same code and so
    // leave through the same branch.
    Set_Windows_Break_Button(CODE_CANCEL);
    Set_KeyboardBreakEvent_to_PS(CODE_CANCEL);
    Set_Windows_OK_Button(CODE_OK);
    Add_Single_Button_to_PS(x1 + 8, y2 - 30, 1, CODE_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 1);
    // Its own page: the settings of the sheet, not the check management of "XNCHW_GLOBAL".
    Add_Help_to_PS(x1 + w / 2 - 8, y2 - 30, 1, 0, 1, "XNCHW_ALLGEMEIN");
    Add_Single_Button_to_PS(x2 - 30, y2 - 30, 1, CODE_OK, nullptr, SYMBOLIC_OK_RASTER, 1);
    // The escape area has the same rectangle as the view area below; it ends Edit_Prop_Sheet with
    // CODE_AREA, and the loop then hands control to the view area. Change both rectangles
    // together.
    Add_Escape_Area_to_PS(x1 + 9, y1 + 41, x2 - 9, y2 - 40, 1, CODE_AREA);
    sheetArea = Define_View_Area(x1 + 9, y1 + 41, x2 - 9, y2 - 40, 0, 1);
    if (sheetArea < 0)
        return 0;
    Set_View_Area_Back_Color(sheetArea, Nearest_RGB_Color(255, 251, 240));
    layout(sheetArea, flags);
    Activate_Prop_Sheet();

    int result = 0;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == CODE_AREA) {
            // Cleared before each stay in the area, or an old click would toggle its section
            // again.
            geklickt = 0;
            Edit_View_Area(sheetArea);
            if (geklickt > 0)
                offen[geklickt - 1] = !offen[geklickt - 1];
            // Drawn again even without a click on a mark, because a changed standard switch alters
            // values and activity flags.
            layout(sheetArea, flags);
        } else if (code == CODE_OK) {
            result = 1;
            break;
        } else if (code == CODE_CANCEL || code == 0) {
            break;
        }
    }
    // The area is removed before its sheet, and the handle goes back to -1 so that
    // Nchw_Global_Settings_Area reports the sheet as closed.
    Undefine_View_Area(sheetArea);
    sheetArea = -1;
    sheet.undefine();
    if (result) {
        // The regeneration reads the stored settings and the renewed load-duration classes, so it
        // has to follow both calls; the page is refreshed last to show the new rules.
        store(flags);
        renewAutoKled();
        Regenerate_Nachweise();
        Refresh_Nchw_Extremierung_Page();
    }
    return result;
}
