// Pixel-graphics signs that work is going on, drawn straight onto the screen over whatever is
// there: up to six progress bars, a process-wide timeout, a sand clock stepped by the caller, a
// zoom-rectangle animation, an animated waiting symbol and a modal box showing one picture.
//
// Everything runs on the GUI thread. The waiting symbol advances on a GUI-thread timer of 100 ms
// while the caller lets events through (KVTSleep, the message pump of the sheets, pxFlsh).
#pragma once

enum { PROGRESS_BAR_SLOTS = 6 };

// The first free slot 0..5 with the empty bar drawn (8 pixels high at (x, y)), or -1 when all six
// are in use. framed: the screen around the bar is saved and a sheet box drawn under the bar.
int Open_Progress_Bar(int x, int y, int width, int framed);
// Shows the fraction (clamped to 0..1) of the bar; other and free slots are ignored.
void Set_Progress_Bar(int slot, double fraction);
// Waiting time in seconds after each change of the bar (0 none).
void Set_Progress_Bar_Delay(int slot, double seconds);
void Close_Progress_Bar(int slot);
// Current length of the filled part in pixels (-1 for a free or unknown slot).
int Progress_Bar_Length(int slot);

void Set_Timeout(double seconds);
int Timeout_Reached(void);

void Init_Sand_Clock(int x, int y, int background);
// Draws the next of the 12 frames when 50 ms have passed since the last one; 1 when it drew.
int Step_Sand_Clock(void);

// One saved rectangle (framed bars use it too): saved and filled with the sheet background.
void Save_Clear_Rectangle(int x1, int y1, int x2, int y2);
void Restore_Saved_Rectangle(void);

// steps < 0: the defaults, 10 steps of 15 ms.
void Set_Zoom_Animation(int steps, int delayMs);
void Zoom_Animation_Settings(int *steps, int *delayMs);
void Animate_Zoom_Rectangle(int ax1, int ay1, int ax2, int ay2, int bx1, int by1, int bx2, int by2);

// Starts the waiting symbol (84 x 84 pixels) at (x, y); centred on the screen when x or y is
// negative. A symbol already running is stopped first.
void Start_Wait_Animation(int x, int y);
void Stop_Wait_Animation(void);
// Whether the symbol runs, its position and the frame drawn last.
int Wait_Animation_Running(void);
void Wait_Animation_State(int *x, int *y, int *frame);
// Draws the next frame at once (what the timer does every 100 ms).
void Step_Wait_Animation(void);

// Modal box with the picture (width x height pixels) and an OK button.
void Show_Picture_Box(const char *title, const char *picture, int width, int height);
