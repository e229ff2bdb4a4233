// Program-hint reactivation panel.
#include "mutools/hintpanel.h"

#include "mutools/mutext.h"
#include "mutools/sheetlayout.h"
#include "mutools/viewarea.h"

#include "platform/orvowin/px/pxgraf.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Set to 1 by a press, since the picture button holds its address. Nothing changes until the next
// paint, which applies the request and writes 0 back.
int reactivateRequest = 0;
int nothingToReactivate = 0; // stays 0: the button's activity while no hint is off

// Covers bits 16 to 18 of the font flags, so masking with the complement leaves the other font
// bits as they are.
enum { BOLD_BITS = 0x70000 };

// x of a line centred in the width (text measured in font flags 4096).
int centredX(const char *text, int width)
{
    // Measuring needs font 4096 to be selected, so the caller's font is kept and put back before
    // returning.
    const int keep = Layout_Get_Font();
    Layout_Set_Font(4096);
    int w = Marked_Text_Width(text);
    Layout_Set_Font(keep);
    if (w < 1)
        w = 0;
    // The 3 is added to each measured width. For width 400 and a text of 97 this gives (400 - 100)
    // / 2 = 150. A text wider than the area yields a negative x.
    return static_cast<int>(std::lround((width - (w + 3)) / 2.0));
}

} // namespace

int *Hint_Reactivation_Request(void)
{
    return &reactivateRequest;
}

void Paint_Hint_Reactivation(int areaKey, int *switches, int width)
{
    // Returning here leaves a pending request set, so it is applied by the next call that has
    // switches.
    if (!switches)
        return;
    Layout_Select_Area(areaKey);
    const int green = Nearest_Color_Index(0, 95, 0);
    const int black = Nearest_Color_Index(0, 0, 0);
    // The request is applied before the count below, so the same paint already shows no hint
    // switched off and an inactive button.
    if (reactivateRequest == 1)
        for (int k = 0; k < PROGRAM_HINTS; ++k)
            switches[k] = 1;
    reactivateRequest = 0;
    int n = 0;
    for (int k = 0; k < PROGRAM_HINTS; ++k)
        n += switches[k] == 0;

    Layout_Set_Font(4096);
    Layout_Set_Text_Color(black);
    // The singular is used for 0 as well as for 1, here and in the button text.
    std::string line1 = std::string("Von insgesamt ") + Number_Word_Case(4) +
                        " m\x94glichen Programmhinweisen " + (n < 2 ? "ist" : "sind");
    Layout_Label(centredX(line1.c_str(), width), 50, line1.c_str(), nullptr);
    Layout_Set_Text_Color(green);
    const std::string line2 = Number_Word_Case(n);
    Layout_Column_Heading(centredX(line2.c_str(), width), 75, line2.c_str(), nullptr);
    Layout_Set_Text_Color(black);
    Layout_Label(centredX("deaktiviert.", width), 100, "deaktiviert.", nullptr);

    // the button with its text on it
    const int area = Layout_Get_Area();
    const int bx = static_cast<int>(std::lround((width - 212) / 2.0));
    // Static because the button is handed its address, which must stay valid after this function
    // returns.
    static int active = 1;
    Layout_Set_Back_Color(Nearest_RGB_Color(255, 251, 240));
    Add_Picture_Button_to_View_Area(area, bx, 130, 212, 21, "but_hinweise_reaktivieren.bmp", 0,
                                    Nearest_RGB_Color(255, 251, 240), 18, nullptr, 1,
                                    &reactivateRequest, n >= 1 ? &active : &nothingToReactivate);
    char text[64];
    std::snprintf(text, sizeof text, "%d %s wieder aktivieren", n, n < 2 ? "Hinweis" : "Hinweise");
    Layout_Set_Font(4096);
    Layout_Text(bx + (212 - Marked_Text_Width(text) - 3) / 2, 145, text, n >= 1 ? 1 : 0);

    // the information box
    const int L = static_cast<int>(std::lround((width - 365) / 2.0));
    const int x0 = L - 3;
    Layout_Set_Back_Color(Nearest_RGB_Color(240, 240, 240));
    Layout_Rect(x0, 202, x0 + 365, 262);
    Layout_Set_Text_Color(green);
    Layout_Rect_Outline(x0, 202, x0 + 365, 262);
    Layout_Set_Back_Color(Nearest_RGB_Color(255, 251, 240));
    const int flags = Layout_Get_Font();
    Layout_Set_Font(flags & ~BOLD_BITS);
    // The title is measured without the bold bits, and 2 is added when they were set.
    const int titleWidth = Marked_Text_Width("Programmhinweise") + 3 + ((flags & BOLD_BITS) ? 2 : 0);
    Layout_Set_Font(flags);
    // Drawn after the outline and across its top edge at y = 202, so the frame is interrupted
    // behind the title.
    Layout_Rect(L + 2, 210, L + 8 + titleWidth, 194.5);
    Layout_Column_Heading(L + 5, 205, "Programmhinweise", nullptr);
    Layout_Set_Text_Color(black);
    // The e after \xE1 is written as \x65 because a hex escape takes in every hex digit that
    // follows it.
    const char *notes[4] = {"Programmhinweise machen den Anwender darauf aufmerksam, dass die",
                            "aktuellen Einstellungen entweder den Anwendungsvoraussetzungen nicht",
                            "entsprechen oder zu ung\x81ltigen bzw. au\xE1\x65rgew\x94hnlichen Ergebnissen",
                            "f\x81hren."};
    for (int k = 0; k < 4; ++k)
        Layout_Note(L + 5, 221 + 10 * k, notes[k], nullptr);
}
