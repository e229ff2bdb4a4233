// The sheet "Allgemeine Nachweiseinstellungen": the general settings of all design checks of a
// position (altitude for snow, service class, DIN 18800 combination principle, concrete and
// steel, timber material, modification and deformation factors, deflection limits, gamma_G of
// DIN 1055-100, automatic extremization rules of the Eurocode checks), in sections chosen by
// the check flag word. OK stores the edited copies and regenerates all checks.
#pragma once

// Modal; 1 after OK, 0 after cancel or with the flag word 0 (no sheet).
int Edit_Nachweis_Global_Settings(void);

// Sections of the sheet (their open state lives for the program run).
enum {
    NCHW_ABSCHNITT_EUROCODE, NCHW_ABSCHNITT_HOEHE, NCHW_ABSCHNITT_HOLZBAU,
    NCHW_ABSCHNITT_DIN18800, NCHW_ABSCHNITT_DIN1045, NCHW_ABSCHNITT_DIN1052,
    NCHW_ABSCHNITT_DIN1055, NCHW_ABSCHNITTE
};
int Get_Nchw_Abschnitt_Offen(int section);
void Set_Nchw_Abschnitt_Offen(int section, int open);
// The view area of the sheet while it is open (-1 otherwise), for tests.
int Nchw_Global_Settings_Area(void);
