// Check objects: one object list per kind (0..8) that the component fills, the counted selections
// of the checks (count first, then the object numbers; no list for an empty selection; the caller
// owns it) and the selection sheet "Auswahl der %s".
#pragma once

enum { NCHW_OBJEKT_ARTEN = 9, NCHW_OBJEKT_LABEL_LEN = 30, NCHW_OBJEKT_ZEILEN = 20 };

// Empties the kind's list and makes room for capacity entries (kinds above 8 are ignored; a
// capacity of 0 leaves the kind without list).
void Init_Objektliste(int kind, int capacity);
// Appends an unselected entry labelled "%d: %s" (the name without surrounding blanks, the label
// cut to 30 characters); a kind above 8, without list, or a full list is ignored.
void Add_Objekt(int kind, int number, const char *name);
// 1 when the kind's list holds the number.
int Objekt_Existiert(int number, int kind);
// Whether the kind has a list (Init_Objektliste gave it room for entries).
int Objektliste_Vorhanden(int kind);
// Entries of a kind and their labels, the selected flags and the widest label (pixels).
int Count_Objekte(int kind);
const char *Objekt_Label(int kind, int index);
int Objekt_Selected(int kind, int index);
int Objekt_Label_Breite(int kind);

// The selection of the current kind as a new counted list (NULL when nothing is selected).
int *Get_Objektauswahl(void);
// Makes the kind current, selects exactly the entries whose numbers the selection holds, frees
// the selection and returns Get_Objektauswahl (list order).
int *Set_Objektauswahl(int *selection, int kind);
// The sheet "Auswahl der %s" (the kind's name): the new selection on OK (the given one freed), the
// given one on cancel; NULL for a kind above 8 and, with the message "Es existieren aktuell
// keine" / "Nachweisobjekte vom Typ" / the name, for an empty kind.
int *Select_Objekte(int kind, const char *name, int *selection);
// While the sheet is open (tests): the number of columns and the screen rectangle of an entry's
// box; 0 when the entry is not there.
int Objekt_Spalten(void);
int Objekt_Eintrag_Rect(int index, int *x1, int *y1, int *x2, int *y2);
