// Bar reinforcement area dialog: nine count fields with step arrows, the area of each diameter
// group and the total, redrawn after every event; and the small text drawing helpers it uses.
#include "mutools/barsteel.h"

#include "mutools/sheetcentre.h"
#include "mutools/ttool.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"

#include <cstdio>

namespace {

// Diameters in metres, so areas come out in m². The index is shared by counts, labels, areaTexts
// and countFields; a changed diameter order would attach the kept counts to other bars.
const double DIAMETERS[BAR_DIAMETERS] = {0.006, 0.008, 0.010, 0.012, 0.014,
                                         0.016, 0.020, 0.025, 0.028};
// Static because the sheet's float fields are given the addresses of these entries and the next
// call starts from the values left here.
double counts[BAR_DIAMETERS] = {};
SHEET_CENTRE centre = {0, 0, 0};
// One row more than there are diameters: the last one belongs to the total.
char labels[BAR_DIAMETERS + 1][16];
char areaTexts[BAR_DIAMETERS + 1][32];
int countFields[BAR_DIAMETERS] = {};

void makeLabels()
{
    // Metres to whole millimetres. The added 0.5 makes the cast round: a product landing just
    // under 6 would otherwise be cut to 5.
    for (int i = 0; i < BAR_DIAMETERS; ++i)
        std::snprintf(labels[i], sizeof labels[i], "\x8C %2d =",
                      static_cast<int>(DIAMETERS[i] * 1000 + 0.5));
    std::snprintf(labels[BAR_DIAMETERS], sizeof labels[BAR_DIAMETERS], "\xB2 =");
}

// Areas of the rows (m², rounded to 6 decimals) and their sum, written into the sheet.
double showAreas(int x1, int y1)
{
    // The sheet elements are added at plain coordinates, but these texts are drawn directly, so
    // the sheet's displacement has to be added by hand.
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    double total = 0;
    // The extra last pass prints the total, so it must follow all diameter rows.
    for (int i = 0; i <= BAR_DIAMETERS; ++i) {
        double area = 0;
        if (i < BAR_DIAMETERS) {
            const int n = static_cast<int>(counts[i]);
            // π/4 · d² per bar. Ten bars of 12 mm: 10 × 0.785398 × 0.000144 = 0.00113097, rounded
            // to 0.001131 m² and shown as 11.31 cm². Six decimals in m² are two in cm², so the
            // total adds up the figures as displayed.
            area = Round_Decimals(n * 0.7853981633974483 * DIAMETERS[i] * DIAMETERS[i], 6);
            total += area;
        } else {
            area = total;
        }
        // The ninth row lies at y1 + 254; the total skips the 25 step to sit below the line drawn
        // at y1 + 264.
        const int y = i < BAR_DIAMETERS ? y1 + 54 + 25 * i : y1 + 283;
        std::snprintf(areaTexts[i], sizeof areaTexts[i], "%6.2f cm\xFD", area * 10000);
        // Clearing first keeps old digits from showing through. The text normally has 10
        // characters, so a width of 11 covers it.
        Clear_Text_Field(x1 + 123 + dx, y + dy, 11);
        Draw_State_Text(x1 + 123 + dx, y + dy, areaTexts[i], 0, 1);
    }
    pxFlsh();
    return total;
}

} // namespace

double Edit_Bar_Steel_Area(void)
{
    makeLabels();
    Start_Sheet_Centre(&centre);
    int x1 = centre.x - 109, y1 = centre.y - 165, x2 = centre.x + 108, y2 = centre.y + 164;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // The value returned here goes back to pxBuff on both ways out of the set-up: when no sheet is
    // created and after activation.
    const int buffering = pxBuff(-1);
    ScopedPropSheet sheet(x1, y1, x2, y2, 1, 0, "Bew.fl\x84" "che Stabstahl", 29, 1);
    // A missing sheet gives the caller the same -1 as a cancelled dialog.
    if (!sheet.sheetNumber()) {
        pxBuff(buffering);
        return -1;
    }
    Set_Windows_Break_Button(1);
    Set_KeyboardBreakEvent_to_PS(1);
    for (int i = 0; i < BAR_DIAMETERS; ++i) {
        Draw_Funny_Text_to_PS(x1 + 68, y1 + 54 + 25 * i, labels[i], 0, 2);
        // The field works on counts[i] itself, which is where showAreas picks up the number; the
        // arrows step by 1 within 0 to 99.
        countFields[i] = Add_Float_to_PS(x1 + 13, y1 + 42 + 25 * i, 2, "%2.0f", 1, 10, &counts[i]);
        Add_SingleStep_to_Float(countFields[i], 1, 0, 99);
    }
    Draw_Funny_Line_to_PS(4, x1 + 80, y1 + 264, x1 + 203, y1 + 264);
    Draw_Funny_Text_to_PS(x1 + 91, y1 + 283, labels[BAR_DIAMETERS], 0, 2);
    const int cancel = Add_Single_Button_to_PS(x1 + 12, y1 + 301, 1, 1, nullptr,
                                               SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(cancel, "abbrechen");
    const int ok = Add_Single_Button_to_PS(x1 + 179, y1 + 302, 1, 2, nullptr, SYMBOLIC_OK_RASTER,
                                           0);
    Set_Comment_to_Button_PS(ok, "\x81" "bernehmen");
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
    Activate_Prop_Sheet();
    pxBuff(buffering);
    Move_Mouse_Cursor_to_Button_of_PS(cancel);

    // Drawn once before the first event, so that counts kept from an earlier call show their areas
    // at once.
    double total = showAreas(x1, y1);
    double result = -1;
    for (;;) {
        const int event = Edit_Prop_Sheet();
        // Events 0 and 1 leave result at -1. Event 2 is tested only after showAreas has run again,
        // so the returned total includes the last edit.
        if (event == 1 || event == 0)
            break;
        total = showAreas(x1, y1);
        if (event == 2) {
            result = total;
            break;
        }
    }
    End_Sheet_Centre(&centre);
    // The field numbers belong to this sheet; zeros make Bar_Steel_Count_Field report that no
    // dialog is open.
    for (int &f : countFields)
        f = 0;
    return result;
}

void Clear_Text_Field(int x, int y, int characters)
{
    const int fg = pxQFgc();
    pxFgc(GetKVTColor(-1));
    // Eight pixels per character: 11 characters reach from x - 1 to x + 88.
    pxRect(x - 1, y + 3, x + 8 * characters, y - 10);
    pxFgc(fg);
}

void Fill_Text_Field(int x, int y, int characters, int colour)
{
    pxFgc(colour);
    pxRect(x - 1, y + 3, x + 8 * characters, y - 10);
}

void Draw_Colored_Text(int x, int y, const char *text, int font, int colour)
{
    // Leaves before font or colour is touched, so nothing needs restoring.
    if (!text)
        return;
    const int fg = pxQFgc();
    // Pop_RFont comes before the text and Push_RFont after it; the two calls must stay paired in
    // this order.
    Pop_RFont(font);
    pxFgc(colour);
    pxText(x, y, text, -1);
    Push_RFont();
    pxFgc(fg);
}

void Draw_State_Text(int x, int y, const char *text, int font, int state)
{
    Draw_Colored_Text(x, y, text, font, state == -1 ? -6 : (state == 0 ? -1 : -9));
}

const char *Bar_Steel_Row_Label(int i)
{
    // Built on request, so the labels are available even if the dialog has never been opened.
    makeLabels();
    return i >= 0 && i <= BAR_DIAMETERS ? labels[i] : "";
}

const char *Bar_Steel_Area_Text(int i)
{
    // Empty until showAreas has run for the first time; later the pointer refers to a buffer that
    // the next redraw overwrites.
    return i >= 0 && i <= BAR_DIAMETERS ? areaTexts[i] : "";
}

int Bar_Steel_Count_Field(int i)
{
    return i >= 0 && i < BAR_DIAMETERS ? countFields[i] : 0;
}
