// The lists behind the drag-and-drop windows of the generation dialog's pages
// "Die Lastfälle wirken ..." (21 "günstig und ungünstig", 22 "... immer ungünstig", 23 "... immer
// günstig") and "Lastfallgruppierungen" (31 "unabhängig, einzeln", 32 and 33 the groupings p + 1
// and p + 2 of the page position p), the drop step of a drag, the grouping slider and the write
// back of the window contents into the modes. The lists are those built by Apply_Lkom_Regel.
#pragma once

// Entry kinds: 1 grouping (pointer to its mode), 2 Lastfall, 3 Imperfektion.
int Count_Lkom_Fenster(int window);
// Kind of entry i of the window's list (0 outside), its pointer in *p.
int Get_Lkom_Fenster_Eintrag(int window, int i, void **p);
// The drop of a drag: entry i of the source window is appended to the target window's list,
// removed from the source, and the target sorted by kind and table order. 1 when moved.
int Move_Lkom_Eintrag(int source, int i, int target);
// Grouping slider: page position 7 from 3850 on, else (v + 150) / 500.
void Scroll_Lkom_Gruppierungen(int positionOnly, int v);
int Get_Lkom_Gruppierung_Seite(void);
// Number 1..9 of the grouping whose entry pointer this is, 0 for any other pointer.
int Lkom_Gruppierung_Nummer(const void *entry);
// Writes the window contents back into the modes and rebuilds the favourability lists.
void Sync_Lkom_Gruppierungen(void);

// ---- drawing and mouse ------------------------------------------------------------------------
// The windows are scrolled areas of the generation dialog; each remembers the screen rectangle
// and the scroll offset of its last paint.

// Draws the window's list with its lines starting at x and the list top (line i has its base
// line at top + 16 i + 17), clipped to (x1, y1)-(x2, y2), which is first filled in the sheet
// colour. Windows 32 and 33 show their grouping number as a large digit ("bigdigit.bmp") behind.
void Draw_Lkom_Fenster(int window, int x, int top, int x1, int y1, int x2, int y2);
// Paint callback of the six scrolled windows (PS_AREA_PAINT): the window is the area's code
// (21..23, 31..33, the dialog's codes 201..203, 301..303, or ten times the window); draws it with
// the new offset and remembers rectangle and offset.
void Scroll_Lkom_Fenster(int window, int scrollX, int scrollY, int x1, int y1, int x2, int y2,
                         void *data);
// Draws the window again at its remembered rectangle and offset (nothing before its first paint).
void Redraw_Lkom_Fenster(int window);
// Forgets every remembered rectangle (the dialog closed).
void Reset_Lkom_Fenster(void);
// Height in pixels of the window's content (for the slider of its area).
int Lkom_Fenster_Hoehe(int window);
// Index of the entry under the screen point in the window as last drawn, -1 for none.
int Find_Lkom_Fenster_Eintrag(int window, int x, int y);
// One drag, called with the left button pressed in the window (M_XPOS, M_YPOS): the entry
// under the mouse follows it while the button is held and goes to the window of the same page
// where it is released. 1 when an entry was moved to another window.
int Drag_Lkom_Eintrag(int window);

// Fills the view area with the factor table of the page "Faktorisierung" (the choices of the
// factor source, design situation and basis, and one row per factor record) and updates it.
void Draw_Lkom_Faktor_Seite(int area);
