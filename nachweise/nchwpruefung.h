// The consistency report of the check definitions: four examinations of the checks, their
// extremization rules, load collectives and object selections, each finding one line of a view
// area, and the sheet "Überprüfung des aktuellen Zustandes" that shows them.
#pragma once

// Line styles of the report.
enum { PRUEF_WARNUNG = 0x11000, PRUEF_MELDUNG = 4096, PRUEF_HINWEIS = 4098 };

// Each examination writes its findings into the area from *y on (x 10, 15 pixels a line) and
// returns their number; without findings it writes its status line ("Nachweise", "Extremierungen",
// "Lastkollektive", "Nachweisobjekte" with the check mark) and returns 0.
int Pruefe_Nachweis_Zuordnung(int area, int *y);
int Pruefe_Extremierungen(int area, int *y);
int Pruefe_Lastkollektive(int area, int *y);
int Pruefe_Nachweisobjekte(int area, int *y);
// The four examinations from y, then the load-collective limit warning; the number of findings.
int Pruefe_Nachweise(int area, int y);
// The sheet (at most 560 x 350) with the legend, the examinations and, without findings, "keine
// auf Fehler hinweisende Datenzustände entdeckt."; it stays until closed.
void Show_Nachweis_Pruefung(void);
// The sheet's view area while it is open (-1 otherwise), for tests.
int Nchw_Pruefung_Area(void);
