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
// Writes the window contents back into the modes and rebuilds the favourability lists.
void Sync_Lkom_Gruppierungen(void);
