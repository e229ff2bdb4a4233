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

// Drawing shared by the stage bars and the memory bar of the window. A bar's colours: five fill
// shades (rows y and y + 6, y + 1 and y + 5, y + 2 and y + 4, y + 3, y + 7), black for the dark
// frame and the end marker, the light frame and the empty track.
struct BAR_COLOURS {
    int shade[5];
    int black, light, track;
};
// The empty track (x, y)-(x + width, y + 7), the dark frame lines above and left, the light ones
// below and right.
void Draw_Bar_Track(int x, int y, int width, const BAR_COLOURS &colours);
// Pixel length of a bar at the fraction: width x fraction truncated, clamped to 0..width.
int Bar_Length(int width, double fraction);
// Redraws the bar from its drawn length to n: a growing bar gets its shades from the old to the
// new end, a shrinking one the track back; then the end marker at n and a flush.
void Draw_Bar_Length(int x, int y, int drawn, int n, const BAR_COLOURS &colours);

// Busy wait of the given milliseconds on the monotonic clock.
void Busy_Wait_Milliseconds(double ms);
// Milliseconds of the monotonic clock since an arbitrary start.
double Clock_Milliseconds();
