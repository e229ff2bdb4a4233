// Stage progress bars and text width of solvex's graphics window.
//
// Up to six bars at a time. A bar is a track 8 pixels high with a dark frame above and left and a
// light one below and right; its fill is drawn in five shades of blue with a black end marker.
// Only the changed part of a bar is drawn. In the analysis program a bar has no frame box of its
// own (the frame flag is ignored) and closing it frees the slot and leaves the bar on the screen.
#pragma once

// Pixel width of the text in the current font of the graphics window; 0 for no text.
int Text_Width(const char *text);

// Takes the first free slot, draws the empty bar and returns the slot; -1 when all six are in use.
int Open_Progress_Bar(int x, int y, int width, int frame);
// Draws the bar to width x fraction pixels (truncated, clamped to 0..width); when the length
// changed, waits the slot's delay afterwards. Slots that are not open draw nothing.
void Set_Progress_Bar(int slot, double fraction);
void Set_Progress_Bar_Delay(int slot, double seconds);
void Close_Progress_Bar(int slot);

// Busy wait of the given milliseconds on the monotonic clock.
void Busy_Wait_Milliseconds(double ms);
// Milliseconds of the monotonic clock since an arbitrary start.
double Clock_Milliseconds();
