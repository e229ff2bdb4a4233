// The remembered centre of a dialog sheet: the screen centre on first use, moved afterwards by
// the distance the user dragged the sheet.
#pragma once

struct SHEET_CENTRE {
    int set;
    int x, y;
};

// Sets the centre to the screen centre when it was never set.
void Start_Sheet_Centre(SHEET_CENTRE *centre);
// The end of the dialog: the centre follows the current sheet's displacement, the automatic float
// mode is switched off and the sheet undefined.
void End_Sheet_Centre(SHEET_CENTRE *centre);
