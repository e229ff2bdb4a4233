// Stage progress bars and text width of solvex's graphics window. See progbar.h.
#include "solvex/analysis/progbar.h"

#include "platform/orvowin/px/pxgraf.h"

#include <chrono>
#include <cstring>

namespace {

constexpr int SLOTS = 6;

struct Bar {
    bool in_use = false;
    int x = 0, y = 0, width = 0, frame = 0;
    int drawn = 0;
    double delay = 0.0;
};

Bar bars[SLOTS];

BAR_COLOURS colours;

void make_colours()
{
    colours.shade[0] = Nearest_Color_Index(32, 96, 192);
    colours.shade[1] = Nearest_Color_Index(0, 127, 207);
    colours.shade[2] = Nearest_Color_Index(113, 175, 229);
    colours.shade[3] = Nearest_Color_Index(166, 202, 240);
    colours.shade[4] = Nearest_Color_Index(32, 64, 128);
    colours.black = Nearest_Color_Index(0, 0, 0);
    colours.light = Nearest_Color_Index(255, 251, 240);
    colours.track = Nearest_Color_Index(235, 245, 225);
}

bool valid(int slot)
{
    return slot >= 0 && slot < SLOTS && bars[slot].in_use;
}

}  // namespace

double Clock_Milliseconds()
{
    using namespace std::chrono;
    static const steady_clock::time_point start = steady_clock::now();
    return duration<double, std::milli>(steady_clock::now() - start).count();
}

void Busy_Wait_Milliseconds(double ms)
{
    const double until = Clock_Milliseconds() + ms;
    while (Clock_Milliseconds() < until) {
    }
}

int Text_Width(const char *text)
{
    if (!text) return 0;
    int extent[4] = {0, 0, 0, 0};
    pxQTxX(text, static_cast<int>(strlen(text)), 0, 0, extent);
    return extent[1] - extent[0];
}

void Draw_Bar_Track(int x, int y, int width, const BAR_COLOURS &c)
{
    pxFgc(c.track);
    pxRect(x, y, x + width, y + 7);
    pxFgc(c.black);
    pxLine(x - 1, y - 1, x + width, y - 1);
    pxLine(x - 1, y - 1, x - 1, y + 7);
    pxFgc(c.light);
    pxLine(x, y + 8, x + width + 1, y + 8);
    pxLine(x + width + 1, y, x + width + 1, y + 7);
}

int Bar_Length(int width, double fraction)
{
    const double length = width * fraction;
    return !(length > 0.0) ? 0 : length >= width ? width : static_cast<int>(length);
}

void Draw_Bar_Length(int x, int y, int drawn, int n, const BAR_COLOURS &c)
{
    if (n > drawn) {
        const int rows[8] = {0, 1, 2, 3, 2, 1, 0, 4};  // shade of row y + i
        for (int i = 0; i < 8; ++i) {
            pxFgc(c.shade[rows[i]]);
            pxLine(x + drawn, y + i, x + n, y + i);
        }
    } else {
        pxFgc(c.track);
        pxRect(x + n, y, x + drawn, y + 7);
    }
    pxFgc(c.black);
    pxLine(x + n, y, x + n, y + 7);
    pxFlsh();
}

int Open_Progress_Bar(int x, int y, int width, int /*frame: no box in this program*/)
{
    int slot = 0;
    while (slot < SLOTS && bars[slot].in_use) ++slot;
    if (slot == SLOTS) return -1;
    bars[slot] = Bar{true, x, y, width, 0, 0, 0.0};
    make_colours();
    Draw_Bar_Track(x, y, width, colours);
    return slot;
}

void Set_Progress_Bar(int slot, double fraction)
{
    if (!valid(slot)) return;
    Bar &b = bars[slot];
    const int n = Bar_Length(b.width, fraction);
    if (n == b.drawn) return;
    Draw_Bar_Length(b.x, b.y, b.drawn, n, colours);
    b.drawn = n;
    if (b.delay > 0.0) Busy_Wait_Milliseconds(b.delay * 1000.0);
}

void Set_Progress_Bar_Delay(int slot, double seconds)
{
    if (valid(slot)) bars[slot].delay = seconds;
}

void Close_Progress_Bar(int slot)
{
    if (valid(slot)) bars[slot].in_use = false;
}
