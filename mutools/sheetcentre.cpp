// Remembered dialog centres (see sheetcentre.h).
#include "mutools/sheetcentre.h"

#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"

// Keeps a dialog's centre across openings: the start call fills it once, the end call shifts it by
// the drag distance and closes the sheet.
void Start_Sheet_Centre(SHEET_CENTRE *centre)
{
    if (centre && !centre->set) {
        centre->x = NPIXEL_X / 2;
        centre->y = NPIXEL_Y / 2;
        centre->set = 1;
    }
}

void End_Sheet_Centre(SHEET_CENTRE *centre)
{
    int dx = 0, dy = 0;
    // Read before the sheet is undefined below.
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    if (centre) {
        centre->x += dx;
        centre->y += dy;
    }
    Set_Prop_Sheet_Edit_Float_Auto_Mode(0);
    Undefine_Prop_Sheet();
}
