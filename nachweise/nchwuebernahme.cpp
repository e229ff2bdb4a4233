// Taking over generated load collectives; see nchwuebernahme.h.
#include "nachweise/nchwuebernahme.h"

#include "nachweise/nchwlkom.h"
#include "nachweise/nchwseiten.h"

#include "mutools/sheetcentre.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"

#include <algorithm>
#include <cstdio>

namespace {

// Decides how a finished generation run ends up in a check: as individual load collectives, as a
// stored rule, or not at all. Nchw_Uebernahmemodus fetches the limits and the generated number,
// lets Nchw_Uebernahme_Methoden work out which methods remain, and runs the sheet until OK or
// cancel. After OK it closes the sheet and hands the chosen method to Nchw_Lkom_Uebernehmen, which
// moves the nodes out of the generation container or saves the rule. The file-level variables hold
// the keep flag of the last sheet and the handles of the open one.
int behalten = 0;
SHEET_CENTRE centre;
int liste = 0, loeschen = 0;

// Empties the check's own list. The loop reads firstLkom afresh each round, so it depends on
// Free_Nchw_Lastkollektiv unlinking the node it frees; the count is then set to 0 to match the
// empty list.
void removeLkoms(NchwTreeNachweis *check)
{
    while (check->firstLkom)
        Free_Nchw_Lastkollektiv(check->firstLkom);
    check->lkomCount = 0;
}

void message(std::initializer_list<const char *> lines)
{
    Init_Message();
    for (const char *l : lines)
        Fill_Message(l);
    Draw_Message();
}

enum { W = 428, H = 380, CODE_LISTE = 1, CODE_ANSEHEN = 2, CODE_OK = 10, CODE_CANCEL = 11,
       CODE_LOESCHEN = 12 };

// The explanation under the list for the chosen line.
void erklaerung(int x1, int y1, int wahl)
{
    // Redrawing the area first wipes the text of the previous choice, so UEBERNAHME_KEINE can
    // return right after it and leave the field blank.
    Draw_Funny_Area_to_PS(2, x1 + 100, y1 + 250, x1 + W - 12, y1 + 330, 1);
    static const char *sofort[] = {"Alle sich ergebenden Lastkollektive werden jetzt",
                                   "erzeugt und erscheinen sofort im Objektfenster",
                                   "der Nachweisverwaltung.",
                                   "Vorteil:  Lastkollektive k\x94nnen einzeln augew\x84hlt,",
                                   "nachbearbeitet oder gel\x94scht werden."};
    static const char *regel[] = {"Im Objektfenster der Nachweisverwaltung erscheint",
                                  "das nebenstehende Symbol. Die Durchf\x81hrung der",
                                  "Generierungsvorschrift erfolgt im Rechenprogramm.",
                                  "Vorteil:  Die Generierungsvorschrift kann zu einem",
                                  "sp\x84teren Zeitpunkt ge\x84ndert werden."};
    if (wahl == UEBERNAHME_KEINE)
        return;
    const char *const *lines = wahl == UEBERNAHME_SOFORT ? sofort : regel;
    for (int i = 0; i < 5; ++i)
        Draw_Funny_Text_to_PS(x1 + 106, y1 + 266 + 14 * i, lines[i], 0x1006, 0);
    // the picture: one sheet of load collectives (immediate) or a rule symbol
    int dx = 0, dy = 0;
    // The px calls need the sheet's displacement added, while the PS calls above take the
    // coordinates as they are.
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    const int px = x1 + 5 + dx, py = y1 + 250 + dy;
    pxFgc(GetKVTColor(-1));
    pxRect(px, py, px + 90, py + 80);
    pxFgc(wahl == UEBERNAHME_SOFORT ? Nearest_RGB_Color(200, 0, 0) : Nearest_RGB_Color(200, 160, 0));
    for (int i = 0; i < 4; ++i)
        pxRect(px + 12 + 8 * i, py + 10 + 8 * i, px + 52 + 8 * i, py + 40 + 8 * i);
    pxFgc(WHITE_CI);
    for (int i = 0; i < 4; ++i)
        pxRect(px + 14 + 8 * i, py + 12 + 8 * i, px + 50 + 8 * i, py + 38 + 8 * i);
    pxFlsh();
}

} // namespace

// Works from numbers alone, without a sheet. Example with direkt 200 and speicher 1000: n = 150
// preselects the rule, n = 500 marks the immediate line red and leaves the rule, n = 1500 exceeds
// both and yields UEBERNAHME_KEINE. If rules are forbidden, 150 gives UEBERNAHME_SOFORT and 500
// already gives UEBERNAHME_KEINE.
NchwUebernahmeMethoden Nchw_Uebernahme_Methoden(int n, int maximum, int direkt, int speicher,
                                               int regelBearbeitet, int regelnVerboten)
{
    NchwUebernahmeMethoden m = {};
    const bool regeln = speicher > 0 && !regelnVerboten;
    m.regelZeile = regeln;
    m.sofortRot = n > direkt;
    m.regelRot = n > speicher;
    (void)maximum;
    if (regeln)
        m.wahl = regelBearbeitet || n <= speicher ? UEBERNAHME_REGEL : UEBERNAHME_SOFORT;
    else
        m.wahl = UEBERNAHME_SOFORT;  // a rule edited while rules are forbidden: the only line
    // Overrides the choice above: past direkt only the rule can remain, and it drops out too when
    // n exceeds speicher or the rule line is not offered.
    if (n > direkt) {
        m.wahl = UEBERNAHME_REGEL;
        if (n > speicher || !regeln) {
            m.wahl = UEBERNAHME_KEINE;
            m.keineMethode = 1;
        }
    }
    return m;
}

// Old collectives are removed inside each branch, just before the new result goes in, so an
// unknown method or a missing check leaves everything as it was.
NchwTreeLkomRegel *Nchw_Lkom_Uebernehmen(NchwTreeNachweis *check, NchwTreeLkomRegel *edited,
                                         int method, int keepExisting)
{
    if (!check)
        return nullptr;
    NchwTreeNachweis *container = Get_Lkom_Generation_Container();
    if (method == UEBERNAHME_SOFORT) {
        // An empty run still honours the wish to delete the old collectives, but the edited rule
        // survives, since nothing was generated to replace it.
        if (!container->firstLkom) {
            if (!keepExisting)
                removeLkoms(check);
            Init_Lkom_Generation();
            return nullptr;
        }
        if (!keepExisting)
            removeLkoms(check);
        // From here on the caller's pointer to the edited rule is invalid.
        if (edited)
            Free_Nchw_LkomRegel(edited);
        int count = 0;
        for (NchwTreeLastkollektiv *k = container->firstLkom; k; k = k->next)
            ++count;
        NchwTreeLastkollektiv *first = container->firstLkom, *last = container->lastLkom;
        // The whole chain is hooked on in one go: its head points back to the check's last node,
        // and either that node's next or, for an empty check, firstLkom takes the head. No node is
        // copied.
        first->prev = check->lastLkom;
        (check->lastLkom ? check->lastLkom->next : check->firstLkom) = first;
        check->lastLkom = last;
        check->lkomCount += count;
        // The nodes now belong to the check, so the container must let go of them; otherwise two
        // lists would hold the same nodes.
        container->firstLkom = container->lastLkom = nullptr;
        container->lkomCount = 0;
        // Numbers run through old and new nodes alike: two kept and three generated collectives
        // end up as 1 to 5. The owner is set as well because the new nodes come from the
        // container.
        int nummer = 0;
        for (NchwTreeLastkollektiv *k = check->firstLkom; k; k = k->next) {
            k->nummer = ++nummer;
            k->owner = check;
        }
        return nullptr;
    }
    if (method != UEBERNAHME_REGEL)
        return nullptr;
    if (!keepExisting)
        removeLkoms(check);
    // the count of the run stays for the rule; the collectives themselves are discarded
    NchwTreeLkomRegel *rule = Save_Lkom_Regel(check, edited);
    Init_Lkom_Generation();
    return rule;
}

int Get_Nchw_Lkom_Behalten(void) { return behalten; }
int Nchw_Uebernahme_Liste(void) { return liste; }
int Nchw_Uebernahme_Loeschen(void) { return loeschen; }

int Nchw_Uebernahmemodus(NchwTreeNachweis *check, NchwTreeLkomRegel *edited, int regelnVerboten)
{
    int speicher = 0, maximum = 0, zweite = 0, direkt = 0;
    Get_Lkom_Generation_Limits(&speicher, &maximum, &zweite, &direkt);
    const int n = N_GENERATED_LKOMS_EXIST;
    const NchwUebernahmeMethoden m =
        Nchw_Uebernahme_Methoden(n, maximum, direkt, speicher, edited != nullptr, regelnVerboten);

    Start_Sheet_Centre(&centre);
    int x1 = centre.x - 214, y1 = centre.y - 190, x2 = centre.x + 213, y2 = centre.y + 189;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    ScopedPropSheet sheet(x1, y1, x2, y2, 1, 0, "\x9A" "bernahmemodus", 20, 1);
    if (!sheet.sheetNumber())
        return 0;
    Set_Windows_Break_Button(CODE_CANCEL);
    Set_KeyboardBreakEvent_to_PS(CODE_CANCEL);
    Draw_Funny_Text_to_PS(x1 + 15, y1 + 52, "W\x84hlen Sie eine der folgenden M\x94glichkeiten", 4096, 0);
    // The same text one pixel further right makes it look bold; the count and the last hint line
    // are drawn twice for the same effect.
    Draw_Funny_Text_to_PS(x1 + 16, y1 + 52, "W\x84hlen Sie eine der folgenden M\x94glichkeiten", 4096, 0);
    // the view button with its text
    static const PS_RASTER face = {40, 36, PS_SYMBOL_MORE};
    Add_Single_Button_to_PS(x1 + 15, y1 + 66, 1, CODE_ANSEHEN, nullptr, &face, 0);
    Draw_Funny_Text_to_PS(x1 + 62, y1 + 80, "Klicken Sie auf das nebenstehende Symbol, um die", 0x1006, 0);
    Draw_Funny_Text_to_PS(x1 + 62, y1 + 94, "sich aktuell ergebenden Lastkollektive einzusehen.", 0x1006, 0);
    // the number of load collectives
    Draw_Funny_Area_to_PS(5, x1 + 12, y1 + 110, x2 - 12, y1 + 160, 0);
    Draw_Funny_Text_to_PS(x1 + 22, y1 + 128, "Unter Ber\x81" "cksichtigung der aktuell definierten", 4096, 0);
    Draw_Funny_Text_to_PS(x1 + 22, y1 + 143, "Einschr\x84nkungen ergeben sich", 4096, 0);
    char anzahl[64];
    // Above the counting maximum the exact number is not shown: with a maximum of 9999 and n =
    // 10000 the text says more than 9999.
    if (n > maximum)
        std::snprintf(anzahl, sizeof anzahl, "\x81" "ber %d Lastkollektive.", maximum);
    else
        std::snprintf(anzahl, sizeof anzahl, "%d Lastkollektive.", n);
    Draw_Funny_Text_to_PS(x1 + 222, y1 + 143, anzahl, 4096, 0);
    Draw_Funny_Text_to_PS(x1 + 223, y1 + 143, anzahl, 4096, 0);
    // the methods
    int wahl = m.wahl;
    liste = Add_Stringlist_to_PS(x1 + 15, y1 + 170, m.keineMethode ? -1 : 1, CODE_LISTE, 28, 3, 3,
                                 &wahl);
    PS_STRINGLIST *l = Stringlist_of_PS(liste);
    const int black = Nearest_RGB_Color(0, 0, 0), red = Nearest_RGB_Color(255, 0, 0);
    // Row numbers double as UEBERNAHME_ values, since the list writes the chosen row into wahl:
    // row 0 is UEBERNAHME_SOFORT, row 1 UEBERNAHME_REGEL. A new line must keep this order.
    Fill_Stringlist_of_PS(l, m.sofortRot ? red : black, "Generierung jetzt durchf\x81hren");
    if (m.regelZeile)
        Fill_Stringlist_of_PS(l, m.regelRot ? red : black, "Generierungsvorschrift speichern");
    // Blank rows are added up to three and the last one is chosen, so wahl becomes 2, which equals
    // UEBERNAHME_KEINE, whether or not the rule line was listed.
    if (m.keineMethode) {
        while (Count_Stringlist_of_PS(l) < 2)
            Fill_Stringlist_of_PS(l, black, " ");
        Fill_Stringlist_of_PS(l, black, " ");
        wahl = Count_Stringlist_of_PS(l) - 1;
    }
    int box = 0;
    loeschen = Add_Logical_Button_to_PS(x1 + 15, y1 + 230, m.keineMethode || !check->firstLkom ? -1 : 1,
                                        CODE_LOESCHEN, &box, 0, 0, 0);
    Add_Aligned_Connected_Text_to_Button_of_PS(loeschen,
                                               "bestehende Lastkollektive zum Nachweis vorher l\x94schen",
                                               4096, Nearest_RGB_Color(72, 72, 68));
    Add_Single_Button_to_PS(x1 + 8, y2 - 30, 1, CODE_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 1);
    Add_Help_to_PS(x1 + W / 2 - 8, y2 - 30, 1, 0, 1, "");
    const int ok = Add_Single_Button_to_PS(x2 - 30, y2 - 30, m.keineMethode ? -1 : 1, CODE_OK,
                                           nullptr, SYMBOLIC_OK_RASTER, 1);
    (void)ok;
    Activate_Prop_Sheet();
    if (m.keineMethode) {
        const char *hint[] = {"Es existiert im aktuell bearbeiteten Modul",
                              "keine Methode, die so viele Lastkollektive", "verwalten kann."};
        for (int i = 0; i < 3; ++i)
            Draw_Funny_Text_to_PS(x1 + 106, y1 + 266 + 14 * i, hint[i], 0x1006, 0);
        Draw_Funny_Text_to_PS(x1 + 106, y1 + 266 + 42, "Verringern Sie die Anzahl der Lastkollektive!", 0x1006, 0);
        Draw_Funny_Text_to_PS(x1 + 107, y1 + 266 + 42, "Verringern Sie die Anzahl der Lastkollektive!", 0x1006, 0);
    } else {
        erklaerung(x1, y1, wahl);
    }
    int vorher = wahl, result = 0;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == CODE_LISTE) {
            // Switching to the rule is possible here: the list is inactive without a method, so
            // with n above direkt the rule must be the one left.
            if (wahl == UEBERNAHME_SOFORT && m.sofortRot) {
                message({"Es ergeben sich zu viele", "Lastkollektive f\x81r die",
                         "ausgew\x84hlte Methode!"});
                wahl = UEBERNAHME_REGEL;
            } else if (wahl == UEBERNAHME_SOFORT && edited && vorher != wahl) {
                message({"Die Lastkollektive ergeben sich aus einer bereits",
                         "definierten Lastkollektiv-Generierungsvorschrift.",
                         "Wenn Sie \"Generierung jetzt durchf\x81hren\" w\x84hlen,",
                         "werden die Lastkollektive erzeugt und die",
                         "Generierungsvorschrift aufgegeben."});
            } else if (wahl == UEBERNAHME_REGEL && m.regelRot) {
                wahl = vorher;
            }
            Change_Activity_PS(liste, 1);
            vorher = wahl;
            erklaerung(x1, y1, wahl);
        } else if (code == CODE_ANSEHEN) {
            // The overview takes its collectives from the page state, so the shown node is swapped
            // for the head of the generated list and put back afterwards.
            NchwPageState &s = Nchw_Page_State();
            NchwTreeLastkollektiv *shown = s.lkom;
            s.lkom = Get_Lkom_Generation_Container()->firstLkom;
            Show_Lkom_Uebersicht();
            s.lkom = shown;
        } else if (code == CODE_OK) {
            result = m.keineMethode ? 0 : 1;
            break;
        } else if (code == CODE_CANCEL || code == 0) {
            break;
        }
    }
    // Set after a cancel too. An unticked check box leaves box at 0, which means keep.
    behalten = !box;
    liste = loeschen = 0;
    End_Sheet_Centre(&centre);
    sheet.undefine();  // removed: the guard leaves the sheets of the take-over alone
    if (result)
        Nchw_Lkom_Uebernehmen(check, edited, wahl, behalten);
    return result;
}
