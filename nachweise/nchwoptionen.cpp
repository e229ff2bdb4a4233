// Descriptions of a check type (the options area of the check management dialog and the type
// list of the new-check dialog) and the dialog "Nachweisoptionen"; see nchwtree.h.
#include "nachweise/nchwtree.h"

#include "nachweise/nchwzustand.h"

#include "kvtlib/kvtwin.h"
#include "mutools/viewarea.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int TEXT_FONT = 4096;
const int BOLD_FONT = 4098;
// The least room right of the label column for the values to stand beside their labels.
const int VALUE_ROOM = 200;
// Shared by the two functions below: Show_Nachweis_Optionen fills this area, and
// Edit_Nachweis_Optionen has it redrawn after OK.
int optionenArea = -1;

// The limit-state line(s) of a type; sets an unknown combination-type mask to 7 and an unknown
// limit-state mask to 0, as the description shows them.
std::vector<const char *> grenzzustandZeilen(NchwTypDef *t)
{
    // The combination mask is looked at only for limit state 2. Its bits add up: 1 selten, 2
    // h\x84ufig, 4 quasist\x84ndig, so 5 reads "seltene oder quasist\x84ndige"; 8 stands alone.
    // The corrected masks are written into the type itself and so hold for every check that uses
    // it.
    switch (t->grenzMask) {
    case 1:
        return {"Tragf\x84higkeitsnachweis"};
    case 2: {
        const char *kombi;
        switch (t->kombiMask) {
        case 1: kombi = "f\x81r seltene Kombinationen"; break;
        case 2: kombi = "f\x81r h\x84ufige Kombinationen"; break;
        case 3: kombi = "f\x81r seltene oder h\x84ufige Kombinationen"; break;
        case 4: kombi = "f\x81r quasist\x84ndige Kombinationen"; break;
        case 5: kombi = "f\x81r seltene oder quasist\x84ndige Kombinationen"; break;
        case 6: kombi = "f\x81r h\x84ufige oder quasist\x84ndige Kombinationen"; break;
        case 8: kombi = "f\x81r nicht-h\x84ufige Kombinationen"; break;
        default:
            t->kombiMask = 7;
            kombi = "f\x81r frei w\x84hlbare Kombinationen";
        }
        return {"Gebrauchstauglichkeitsnachweis", kombi};
    }
    case 3:
        return {"Nachweistyp frei w\x84hlbar"};
    default:
        t->grenzMask = 0;
        return {"Nachweistyp irelevant"};
    }
}

} // namespace

std::string Nchw_Kombityp_Text(const char *what, int own, int other)
{
    // The bit of the current calculation mode decides, the other bits of both masks are ignored.
    // In mode 1 the bit is 2: own 2 with other 0 gives "erforderlich", own 2 with other 3
    // "erlaubt", own 1 "nicht m\x94glich".
    const int bit = 1 << Get_Nchw_Rechenmodus();
    const char *state = !(own & bit)   ? " nicht m\x94glich"
                        : (other & bit) ? " erlaubt"
                                        : " erforderlich";
    return std::string(what) + state;
}

const char *Nchw_Regel_Text(int mask)
{
    // Only a mask with exactly one known bit names a rule; a combination such as 3, like 0, reads
    // "einstellbar".
    switch (mask) {
    case 1: return "DIN1055-100";
    case 2: return "Eurocode";
    case 4: return "DIN 18800";
    case 8: return "charakteristisch";
    case 16: return "DIN 1072";
    // The literal is split because a hex escape takes in all following hex digits: without the
    // break the c would become part of \x81.
    case 32: return "Br\x81" "ckenbau";
    default: return "einstellbar";
    }
}

const char *Nchw_Kombination_Text(NchwTypDef *t)
{
    // Indexed by the mask. The empty places 0 and 7 and every value outside 1 to 8 lead to the
    // free choice below, which also stores 7 in the type.
    static const char *kombi[] = {nullptr, "selten", "h\x84ufig", "selten oder h\x84ufig",
                                  "quasist\x84ndig", "selten oder quasist\x84ndig",
                                  "h\x84ufig oder quasist\x84ndig", nullptr, "nicht-h\x84ufig"};
    const char *k = t->kombiMask >= 1 && t->kombiMask <= 8 ? kombi[t->kombiMask] : nullptr;
    if (!k) {
        t->kombiMask = 7;
        k = "frei w\x84hlbar";
    }
    return k;
}

namespace {

// Whether an option is on: a check box by its value, a radio button when its group's value
// (held by the group's first option) is its own.
int groupHolder(const NchwTypDef *t, int i)
{
    // Returns the first radio button of the group, or i itself when none precedes it. With options
    // 2, 3 and 4 in one group the answer is 2 for all three, so werte[2] holds the choice of the
    // whole group.
    for (int k = 0; k < i; ++k)
        if (t->options[k].kind == NCHW_OPTION_RADIO && t->options[k].group == t->options[i].group)
            return k;
    return i;
}

bool optionOn(const NchwTypDef *t, const int *werte, int i)
{
    const NchwOption &o = t->options[i];
    if (o.kind == NCHW_OPTION_CHECKBOX)
        return werte[i] != 0;
    // A group whose stored value is 5 has the button with value 5 on and the others off. Texts are
    // never on, so nothing can depend on them.
    if (o.kind == NCHW_OPTION_RADIO)
        return werte[groupHolder(t, i)] == o.value;
    return false;
}

// Activities of the options: an option with a dependency is active only while the option with
// that id is active and on; repeated until nothing changes.
std::vector<int> activities(const NchwTypDef *t, const int *werte)
{
    std::vector<int> active(t->optionCount, 1);
    // The flags start at 1 and can only fall, so the loop ends. Several passes are needed when an
    // option stands before the one it depends on: if C needs B, B needs A, A is off and they are
    // listed as C, B, A, the first pass switches off B, the second C, and the third finds no
    // change.
    for (bool changed = true; changed;) {
        changed = false;
        for (int i = 0; i < t->optionCount; ++i) {
            const int dep = t->options[i].dependency;
            if (dep == 0)
                continue;
            // Stays 0 when no other option carries the id, which makes the dependent option
            // inactive. With duplicate ids the first match counts.
            int on = 0;
            for (int k = 0; k < t->optionCount; ++k)
                if (k != i && t->options[k].id == dep && t->options[k].kind != NCHW_OPTION_TEXT) {
                    on = active[k] && optionOn(t, werte, k);
                    break;
                }
            if (active[i] != on) {
                active[i] = on;
                changed = true;
            }
        }
    }
    return active;
}

// The picture of a check box or radio button in the options area.
struct OptionBild {
    int kind;
    int on;
    int colour;
};

void drawOptionBild(int x1, int y1, int x2, int y2, void *data)
{
    const OptionBild *b = static_cast<const OptionBild *>(data);
    const int cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    pxFgc(b->colour);
    if (b->kind == NCHW_OPTION_RADIO) {
        // The corners of an octagon around the centre; the modulo below joins the last corner to
        // the first.
        const int xs[8] = {cx - 2, cx + 2, cx + 4, cx + 4, cx + 2, cx - 2, cx - 4, cx - 4};
        const int ys[8] = {cy - 4, cy - 4, cy - 2, cy + 2, cy + 4, cy + 4, cy + 2, cy - 2};
        for (int k = 0; k < 8; ++k)
            pxLine(xs[k], ys[k], xs[(k + 1) % 8], ys[(k + 1) % 8]);
        if (b->on)
            pxRect(cx - 1, cy - 1, cx + 1, cy + 1);
        return;
    }
    pxFRct(cx - 4, cy - 4, cx + 4, cy + 4);
    if (b->on) {
        pxLine(cx - 2, cy, cx - 1, cy + 2);
        pxLine(cx - 1, cy + 2, cx + 2, cy - 2);
    }
}

void addOptionBild(int area, int x, int y, int kind, int on, int colour)
{
    // The drawing callback gets this pointer as its data when the area is painted, after this
    // function has returned, so the values cannot live in a local variable. If the allocation
    // fails, only the picture is missing; the caller still adds the option's text.
    auto *b = static_cast<OptionBild *>(std::malloc(sizeof(OptionBild)));
    if (!b)
        return;
    *b = {kind, on, colour};
    // y is the text line's position, as for the labels, so the picture occupies the 10 pixels
    // above it and its centre lies at x + 5, y - 5.
    Add_Owned_Drawing_to_View_Area(area, x, y - 10, x + 10, y, b, drawOptionBild);
}

} // namespace

void Set_Nchw_Optionen_Area(int area)
{
    optionenArea = area;
}

void Show_Nachweis_Optionen(void)
{
    NchwTreeNachweis *check = Get_Nchw_Current_Nachweis();
    const int area = optionenArea;
    // Without a current check, its type or a usable area nothing is changed, not even the old
    // contents.
    if (!check || !check->typ || !View_Area_Slot(area))
        return;
    NchwTypDef *t = check->typ;
    Clear_View_Area(area);
    const int black = Nearest_Color_Index(0, 0, 0);
    const int green = Nearest_Color_Index(50, 170, 50);
    const int red = Nearest_Color_Index(255, 0, 0);
    // The values stand right of the widest label of the first three groups; where that leaves
    // less than VALUE_ROOM pixels (the check manager's narrow area) they stand indented under
    // their labels. A value wider than its room is broken at blanks into several lines.
    const int lx = 8;
    int vx = 0;
    for (const char *l : {"NACHWEISTYP:", "LASTKOMBINATIONEN:", "RECHENMODUS:"})
        vx = std::max(vx, Text_Width_Font(l, BOLD_FONT));
    vx += lx + 8;
    const Scrollable_View_Area *slot = View_Area_Slot(area);
    const int width = slot->x2 - slot->x1 - 4;
    // With a widest label of 150 pixels vx is 166: a width of 400 leaves 234 and the values stand
    // beside their labels, a width of 300 leaves 134 and they move below them, to vx 20 with a
    // room of 280.
    const bool stacked = width - vx < VALUE_ROOM;
    if (stacked)
        vx = lx + 12;
    const int room = width - vx;
    int y = 18;
    // Beside each other, label and first value share one line, so y must not advance here; only
    // the stacked layout gives the label a line of its own.
    auto label = [&](const char *text) {
        Add_Label_to_View_Area(area, lx, y, text, BOLD_FONT, green, 0);
        if (stacked)
            y += 15;
    };
    // y moves on by 15 for each broken line, so whatever follows starts below a long value without
    // knowing its height.
    auto value = [&](const char *text, int font) {
        for (const std::string &line : View_Area_Text_Lines(text, font, room)) {
            Add_Label_to_View_Area(area, vx, y, line.c_str(), font, black, 0);
            y += 15;
        }
    };
    // Bit 0 of the flags marks an active check; the description follows in either case.
    if (!(check->flags & 1)) {
        Add_Label_to_View_Area(area, lx, y, "Der Nachweis ist deaktiviert!", BOLD_FONT, red, 0);
        y += 20;
    }
    label("NACHWEISTYP:");
    value(Nchw_Material_Text(t->material), TEXT_FONT);
    value(t->text, BOLD_FONT);
    for (const char *line : grenzzustandZeilen(t))
        value(line, TEXT_FONT);
    y += 6;
    label("LASTKOMBINATIONEN:");
    // Each call passes its own mask first and the competing one second; swapping them would
    // exchange "erlaubt" and "erforderlich" between the two kinds.
    value(Nchw_Kombityp_Text("Extremierungen", t->extrMask, t->lkomMask).c_str(), TEXT_FONT);
    value(Nchw_Kombityp_Text("Lastkollektive", t->lkomMask, t->extrMask).c_str(), TEXT_FONT);
    value((std::string("Kombinationsregel: ") + Nchw_Regel_Text(t->regelMask)).c_str(), TEXT_FONT);
    y += 6;
    label("RECHENMODUS:");
    value(Nchw_Rechenmodus_Text(t->rechenmodus), TEXT_FONT);
    y += 6;
    Add_Label_to_View_Area(area, lx, y, "OPTIONALE EINSTELLUNGEN:", BOLD_FONT, green, 0);
    y += 15;  // the options under their label, which is wider than the label column
    if (t->optionCount == 0) {
        Add_Label_to_View_Area(area, lx + 15, y, "nicht vorhanden", TEXT_FONT, black, 0);
        y += 15;
    } else {
        const std::vector<int> active = activities(t, check->werte);
        const int grey = GetKVTColor(-1);
        for (int i = 0; i < t->optionCount; ++i) {
            const NchwOption &o = t->options[i];
            // The factor is 15/19: the dialog below advances 19 pixels per option, this area 15,
            // and the extra distance shrinks in the same ratio. The cast cuts off the fraction, so
            // a yStep of 10 becomes 7.
            y += static_cast<int>(o.yStep * 0.7894736842105263);
            if (o.kind == NCHW_OPTION_TEXT) {
                Add_Label_to_View_Area(area, lx + o.xIndent + 15, y, o.text, TEXT_FONT, black, 0);
            } else {
                const int colour = active[i] ? black : grey;
                addOptionBild(area, lx + o.xIndent + 15, y, o.kind,
                              optionOn(t, check->werte, i), colour);
                Add_Label_to_View_Area(area, lx + o.xIndent + 31, y, o.text, TEXT_FONT, colour, 0);
            }
            y += 15;
        }
    }
    Set_View_Area_Scroll(area, 0, 0);
    Update_View_Area(area);
    // Also takes back the deactivation that Edit_Nachweis_Optionen makes before calling this
    // function.
    Change_Activity_View_Area(area, 1);
}

int Edit_Nachweis_Optionen(NchwTypDef *t, int *werte)
{
    if (!t || !werte)
        return 0;
    if (t->optionCount == 0) {
        Init_Message();
        Fill_Message("F\x81r den aktuell ausgew\x84hlten");
        Fill_Message("Nachweis sind keine optionalen");
        Fill_Message("Einstellungen verf\x81gbar");
        Draw_Message();
        return 0;
    }
    int x1 = NPIXEL_X / 2 - t->sheetWidth / 2, y1 = NPIXEL_Y / 2 - t->sheetHeight / 2;
    int x2 = x1 + t->sheetWidth - 1, y2 = y1 + t->sheetHeight - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    ScopedPropSheet sheet(x1, y1, x2, y2, 1, 0, "Nachweisoptionen", t->optionCount + 4, 1);
    if (!sheet.sheetNumber())
        return 0;
    // Options report their index plus 1 as code, so 999, 1000 and 1001 for OK, cancel and help
    // stay distinct only while a type has fewer than 999 options.
    Set_Windows_Break_Button(1000);
    Set_KeyboardBreakEvent_to_PS(1000);
    Set_Windows_OK_Button(999);

    // The buttons write into this copy, which is why cancel leaves werte untouched. They hold
    // pointers to its elements, so the vector must not be resized while the sheet exists.
    std::vector<int> work(werte, werte + t->optionCount);
    // 0 means no button: text options keep it and are passed over when texts are connected and
    // activities set.
    std::vector<int> handles(t->optionCount, 0);
    int y = y1 + 33 + 12;
    for (int i = 0; i < t->optionCount; ++i) {
        const NchwOption &o = t->options[i];
        y += o.yStep;
        const int x = x1 + 12 + o.xIndent;
        if (o.kind == NCHW_OPTION_CHECKBOX) {
            handles[i] = Add_Logical_Button_to_PS(x, y, 1, i + 1, &work[i], 0, 0, 0);
        } else if (o.kind == NCHW_OPTION_RADIO) {
            // All buttons of a group are tied to the element of its first button, the same place
            // optionOn reads.
            handles[i] = Add_Alternativ_Button_to_PS(x, y, 1, i + 1, o.group, o.value, 0, 0,
                                                     &work[groupHolder(t, i)]);
        } else {
            // For a text the value field is not a state but the font, with 0 or less meaning the
            // normal one.
            Draw_Funny_Text_to_PS(x, y + 12, o.text, o.value > 0 ? o.value : TEXT_FONT, 0);
        }
        if (handles[i])
            Add_Aligned_Connected_Text_to_Button_of_PS(handles[i], o.text, TEXT_FONT, 0);
        y += 19;
    }
    const int by = y2 - 34;
    Add_Single_Button_to_PS(x1 + 10, by, 1, 1000, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS((x1 + x2) / 2 - 12, by, 1, 1001, 0, t->help);
    Add_Single_Button_to_PS(x2 - 10 - SYMBOLIC_OK_RASTER->width, by, 1, 999, nullptr,
                            SYMBOLIC_OK_RASTER, 0);
    // Works on the copy, so dependent options follow the clicks before OK has stored anything.
    auto updateActivities = [&] {
        const std::vector<int> active = activities(t, work.data());
        for (int i = 0; i < t->optionCount; ++i)
            if (handles[i])
                Change_Activity_PS(handles[i], active[i] ? 1 : -1);
    };
    updateActivities();
    Activate_Prop_Sheet();

    int result = 0;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 999) {
            // Elements belonging to texts keep what the caller had there.
            for (int i = 0; i < t->optionCount; ++i)
                if (t->options[i].kind != NCHW_OPTION_TEXT)
                    werte[i] = work[i];
            result = 1;
            break;
        }
        if (code == 1000 || code == 0)
            break;
        // Any other code leaves the sheet open; a changed option may have switched others on or
        // off.
        updateActivities();
    }
    // The sheet is removed before the options area is redrawn, not only when its scope ends. The
    // redraw shows the current check's own values, so the copy into werte has to come first.
    sheet.undefine();
    if (result) {
        Change_Activity_View_Area(optionenArea, 0);
        Show_Nachweis_Optionen();
    }
    return result;
}

void Show_Nchw_Typ(int x0, int y0, int x1, int y1, int index)
{
    NchwTypDef *t = First_Nchw_Typ();
    // index counts from 0 along the type list; past its end nothing is drawn and the old picture
    // stays.
    for (int i = 0; t && i < index; ++i)
        t = t->next;
    if (!t)
        return;
    pxFgc(GetKVTColor(-1));
    pxRect(x0, y0, x1, y1);
    // Compares pointers, not characters: the branch is taken when the material yields the very
    // same string as 63, and the mask is then set to 63 in the type itself.
    if (Nchw_Material_Text(t->material) == Nchw_Material_Text(63))
        t->material = 63;
    const int lx = x0 + 8, vx = x0 + 110;
    int y = y0 + 16;
    pxFgc(Nearest_Color_Index(0, 0, 0));
    // A null label makes a continuation row: only the value is drawn, in the value column, and y
    // still advances by 15.
    auto line = [&](const char *label, const char *value, int font) {
        if (label) {
            Pop_RFont(BOLD_FONT);
            pxText(lx, y, label, -1);
            Push_RFont();
        }
        Pop_RFont(font);
        pxText(vx, y, value, -1);
        Push_RFont();
        y += 15;
    };
    line("BEZEICHNUNG:", t->name, TEXT_FONT);
    line(nullptr, t->text, BOLD_FONT);
    const std::string nummer = "interne Nummer = " + std::to_string(t->nachweistyp);
    line(nullptr, nummer.c_str(), BOLD_FONT);
    line("MATERIAL:", Nchw_Material_Text(t->material), TEXT_FONT);
    line("KOMBI-TYPEN:", Nchw_Kombityp_Text("Extremierungen", t->extrMask, t->lkomMask).c_str(), TEXT_FONT);
    line(nullptr, Nchw_Kombityp_Text("Lastkollektive", t->lkomMask, t->extrMask).c_str(), TEXT_FONT);
    // The combination row appears only for limit state 2. Unlike grenzzustandZeilen, the default
    // case leaves the mask unchanged, while Nchw_Kombination_Text may still set the combination
    // mask to 7.
    switch (t->grenzMask) {
    case 1:
        line("NACHWEISTYP:", "Tragf\x84higkeitsnachweis", TEXT_FONT);
        break;
    case 2: {
        line("NACHWEISTYP:", "Gebrauchstauglichkeitsnachweis", TEXT_FONT);
        line("KOMBINATION:", Nchw_Kombination_Text(t), TEXT_FONT);
        break;
    }
    case 3:
        line("NACHWEISTYP:", "frei w\x84hlbar", TEXT_FONT);
        break;
    default:
        line("NACHWEISTYP:", "irelevant", TEXT_FONT);
    }
    line("KOMBI-REGEL:", Nchw_Regel_Text(t->regelMask), TEXT_FONT);
    line("OPTIONEN:", t->optionCount > 0 ? "einstellbar" : "keine", TEXT_FONT);
    line("RECHENMODUS:", Nchw_Rechenmodus_Text(t->rechenmodus), TEXT_FONT);
}
