// Progress window of solvex. See progress.h.
//
// Layout in pixels of the graphics window: caption column at x 22, bars and frames from x 102 to
// 483; rows: net generation (y 22-31), count panel (43-76), equation system (88-97), results
// (108-117), separator at y 132, bandwidth line at y 149, memory bar at y 156 with its scale
// below (ticks from y 168, labels at y 188).
#include "solvex/analysis/progress.h"

#include "platform/orvowin/process.h"
#include "platform/orvowin/px/pxgraf.h"
#include "solvex/analysis/femmodel.h"
#include "solvex/analysis/progbar.h"

#include <cstdio>

namespace {

// Draws solver status as it is reported and paces it so that fast runs stay visible.
// Set_Solver_Stage ticks off the finished row, opens the next bar and restarts the stage clock;
// Set_Stage_Progress then moves that bar, refreshes the memory bar from the booked bytes and waits
// if the run is ahead of the clock. The window state and the memory bar are file-wide statics, so
// there is one window per process. Call Draw_Solver_Window first: it clears the window and draws
// the frames that the bars sit in.
constexpr double MEGABYTE = 1048576.0;
constexpr int MEMORY_SCALE[10] = {5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000};
constexpr double STAGE_MILLISECONDS = 400.0;

// A tick, 10 rows of 2 bytes.
const unsigned char DONE_MARK[20] = {0x00, 0x20, 0x00, 0x60, 0x00, 0xE0, 0x01, 0xC0, 0x83, 0x80,
                                     0xC7, 0x00, 0xEE, 0x00, 0x7C, 0x00, 0x38, 0x00, 0x10, 0x00};

// bar is the open slot of the stage bar, -1 when there is none; scale_index points into
// MEMORY_SCALE.
struct WindowState {
    int stage = 0;
    double fraction = 0.0;
    double stage_start = 0.0;
    int bar = -1;
    int scale_index = 0;
};
WindowState win;
bool pacing = true;

// drawn is the length in pixels now on the screen. It must follow every drawing, because the next
// update paints only the difference from it.
struct MemoryBar {
    bool open = false;
    int x = 0, y = 0, width = 0, drawn = 0;
    double delay = 0.0;
    BAR_COLOURS colours = {};
};
MemoryBar mem;

// Also used to erase rows and scale labels, so it has to stay the colour the window is cleared
// with.
int background()
{
    return Nearest_RGB_Color(230, 230, 230);
}

int grey()
{
    return Nearest_RGB_Color(150, 150, 150);
}

int black()
{
    return Nearest_RGB_Color(0, 0, 0);
}

void caption(int y, const char *text)
{
    pxFgc(grey());
    pxText(22, y, text, -1);
    // The black copy lies one pixel to the right and comes second, so the grey one shows only as
    // an edge on the left.
    pxFgc(black());
    pxText(23, y, text, -1);
}

// The width is measured in the current font, so the font must be selected before the call.
void right_aligned_number(int right, int y, int value)
{
    char buf[16];
    snprintf(buf, sizeof buf, "%d", value);
    pxText(right - Text_Width(buf), y, buf, -1);
}

void centred_text(int centre, int y, const char *text)
{
    pxText(centre - Text_Width(text) / 2, y, text, -1);
}

// Erases the whole bar row, frame included, before the tick is drawn at its left end.
void done_mark(int y1, int y2)
{
    pxFgc(background());
    pxRect(102, y1, 484, y2);
    pxFgc(Nearest_RGB_Color(0, 120, 0));
    pxMask(102, y1, 112, y2, DONE_MARK, 2);
}

double used_memory()
{
    return static_cast<double>(fem_model.booked);
}

}  // namespace

void Draw_Solver_Window()
{
    pxBgc(background());
    pxCls();
    Pop_RFont(3);
    caption(31, "Netzgener.");
    caption(55, "System");
    caption(97, "Gls.-System");
    caption(117, "Ergebnisse");
    caption(164, "Speicher");

    pxFgc(grey());
    pxFRct(102, 22, 483, 31);
    pxFRct(102, 43, 483, 76);
    for (int x : {185, 285, 371}) pxLine(x, 43, x, 76);
    pxFRct(102, 88, 483, 97);
    pxFRct(102, 108, 483, 117);
    pxFgc(black());
    pxLine(22, 132, 483, 132);

    win.stage_start = Clock_Milliseconds();
    pxFlsh();
}

void Show_Solver_Field(int field, int value)
{
    Pop_RFont(3);
    pxFgc(black());
    char buf[64];
    switch (field) {
    case 1:
        if (value == 0 || value == 1) pxText(111, 56, "Platte", -1);
        else if (value == 2) pxText(111, 56, "Scheibe", -1);
        break;
    case 2:
        pxText(221, 56, "Positionen", -1);
        right_aligned_number(213, 56, value);
        break;
    case 3:
        // The hex escape ends at the l, which is not a hex digit; a following letter a to f would
        // be read into it.
        pxText(221, 70, "Lastf\x84lle", -1);  // code page 850
        right_aligned_number(213, 70, value);
        break;
    case 4:
        pxText(327, 56, "Linien", -1);
        right_aligned_number(319, 56, value);
        break;
    case 5:
        pxText(327, 70, "Punkte", -1);
        right_aligned_number(319, 70, value);
        break;
    case 6:
        pxText(426, 56, "Knoten", -1);
        right_aligned_number(418, 56, value);
        break;
    case 7:
        pxText(426, 70, "Elemente", -1);
        right_aligned_number(418, 70, value);
        break;
    case 8:
        Set_RFont(6);
        snprintf(buf, sizeof buf, "Bandbreite: %d Knoten", value);
        pxText(101, 149, buf, -1);
        break;
    case 9:
        Set_RFont(6);
        snprintf(buf, sizeof buf, "%d Freiwerte/Knoten", value);
        pxText(241, 149, buf, -1);
        break;
    default:
        break;
    }
    Push_RFont();
    pxFlsh();
}

void Set_Solver_Stage(int stage)
{
    win.stage = stage;
    win.fraction = 0.0;
    win.stage_start = Clock_Milliseconds();
    // Closing gives the slot back before the next bar is opened; the old bar stays on the screen
    // until done_mark erases its row.
    if (win.bar >= 0) {
        Close_Progress_Bar(win.bar);
        win.bar = -1;
    }
    switch (stage) {
    case 1:
        // One pixel inside the frame drawn at (102, 22): the track covers rows 23 to 30.
        win.bar = Open_Progress_Bar(103, 23, 380, 0);
        break;
    case 2:
        done_mark(22, 31);
        win.bar = Open_Progress_Bar(103, 89, 380, 0);
        Draw_Memory_Scale();
        break;
    case 3:
        done_mark(88, 97);
        win.bar = Open_Progress_Bar(103, 109, 380, 0);
        break;
    case 4:
        done_mark(108, 117);
        // The drain sleeps between its steps, so the last tick is flushed out first.
        pxFlsh();
        Drain_Memory_Bar();
        break;
    default:
        break;
    }
}

void Set_Stage_Progress(double fraction)
{
    win.fraction = fraction;
    // After stage 4 the slot is -1 and this draws nothing.
    Set_Progress_Bar(win.bar, fraction);
    Update_Memory_Bar();
    // A stage takes at least 400 ms to fill, so that a fast run can still be followed.
    if (!pacing) return;
    // Fraction 0.25 may not return before 100 ms after the stage start. A stage that is already
    // slower does not wait at all.
    const double until = win.stage_start + STAGE_MILLISECONDS * fraction;
    while (Clock_Milliseconds() < until) {
    }
}

int Solver_Stage()
{
    return win.stage;
}

double Solver_Stage_Fraction()
{
    return win.fraction;
}

int Memory_Scale_Megabytes()
{
    return MEMORY_SCALE[win.scale_index];
}

// ---- memory bar ------------------------------------------------------------------------------

void Update_Memory_Bar()
{
    if (win.scale_index < 0) return;
    // The limit itself counts as full: exactly 5 MB booked moves the scale on to 10.
    const double limit = MEMORY_SCALE[win.scale_index] * MEGABYTE;
    const double used = used_memory();
    if (used < limit) {
        Set_Memory_Bar_If_Open(used / limit);
        return;
    }
    // One step per update; the last step of the scale stays.
    if (win.scale_index + 1 >= static_cast<int>(sizeof MEMORY_SCALE / sizeof MEMORY_SCALE[0])) {
        // From 5000 MB on the quotient is 1 or more, and Bar_Length clamps the bar to its full
        // width.
        Set_Memory_Bar_If_Open(used / limit);
        return;
    }
    // With 60 MB booked on the 5 MB scale, four updates lead over 10, 20 and 50 to 100; until then
    // the bar is clamped to full.
    ++win.scale_index;
    const int scale = MEMORY_SCALE[win.scale_index];
    pxFgc(background());
    // Ends left of x 465, so the unit MB drawn by Draw_Memory_Scale survives.
    pxRect(95, 178, 460, 190);
    Pop_RFont(6);
    pxFgc(black());
    for (int i = 0; i <= 5; ++i) {
        char buf[16];
        // On the 50 MB scale the labels are 0, 10, 20, 30, 40, 50.
        snprintf(buf, sizeof buf, "%d", i * scale / 5);
        centred_text(101 + 70 * i, 188, buf);
    }
    Push_RFont();
    // The bar is redrawn against the new limit at once, so it shrinks together with the change of
    // labels: 6 MB on the new 10 MB scale gives 0.6.
    Set_Memory_Bar_If_Open(used / (scale * MEGABYTE));
}

void Draw_Memory_Scale()
{
    Init_Memory_Bar(103, 156, 348);
    pxFgc(grey());
    // 50 short ticks, each a fiftieth of the scale. The black ones follow at every fifth position
    // and cover the grey ones there.
    for (int x = 101; x <= 444; x += 7) pxLine(x, 169, x, 171);
    pxFgc(black());
    for (int x = 101; x <= 451; x += 35) pxLine(x, 169, x, 177);
    pxLine(101, 168, 451, 168);
    Pop_RFont(6);
    for (int i = 0; i <= 5; ++i) {
        char buf[4] = {static_cast<char>('0' + i), 0};
        centred_text(101 + 70 * i, 188, buf);
    }
    pxText(465, 188, "MB", -1);
    Push_RFont();
    // The labels 0 to 5 just drawn belong to the first step, 5 MB, so the index has to start there
    // too.
    win.scale_index = 0;
}

// Also resets the delay, so Set_Memory_Bar_Delay has to come after it, and again after each switch
// to stage 2.
void Init_Memory_Bar(int x, int y, int width)
{
    mem.delay = 0.0;
    mem.x = x;
    mem.y = y;
    mem.width = width;
    mem.open = true;
    mem.drawn = 0;
    BAR_COLOURS &c = mem.colours;
    c.track = Nearest_RGB_Color(235, 245, 225);
    c.light = Nearest_RGB_Color(255, 251, 240);
    c.black = Nearest_RGB_Color(0, 0, 0);
    c.shade[0] = Nearest_RGB_Color(226, 96, 96);
    c.shade[1] = Nearest_RGB_Color(252, 96, 96);
    c.shade[2] = Nearest_RGB_Color(252, 155, 155);
    c.shade[3] = Nearest_RGB_Color(252, 214, 214);
    c.shade[4] = Nearest_RGB_Color(198, 36, 36);
    Draw_Bar_Track(x, y, width, c);
}

// Does not ask whether the bar is open; callers that may run before stage 2 or after closing use
// Set_Memory_Bar_If_Open.
void Set_Memory_Bar(double fraction)
{
    const int n = Bar_Length(mem.width, fraction);
    if (n == mem.drawn) return;
    Draw_Bar_Length(mem.x, mem.y, mem.drawn, n, mem.colours);
    mem.drawn = n;
    // The delay is kept in seconds, the wait takes milliseconds. An unchanged length has returned
    // above without waiting.
    if (mem.delay > 0.0) Busy_Wait_Milliseconds(mem.delay * 1000.0);
}

void Set_Memory_Bar_If_Open(double fraction)
{
    if (mem.open) Set_Memory_Bar(fraction);
}

void Set_Memory_Bar_Delay(double seconds)
{
    if (mem.open) mem.delay = seconds;
}

void Close_Memory_Bar()
{
    mem.open = false;
}

// Empties the bar in six settings from the present level to 0. With 4 MB on the 5 MB scale the
// step is 0.16, giving 0.8, 0.64, 0.48, 0.32, 0.16 and 0. Paced, this takes at least about 0.9 s;
// the booked memory itself is not touched.
void Drain_Memory_Bar()
{
    const double step = used_memory() / (MEMORY_SCALE[win.scale_index] * MEGABYTE) * 0.2;
    for (int n = 5; n >= 0; --n) {
        if (mem.open) Set_Memory_Bar(n * step);
        if (pacing) KVTSleep(100);
    }
    if (pacing) KVTSleep(300);
}

void Set_Solver_Window_Pacing(int on)
{
    pacing = on != 0;
}
