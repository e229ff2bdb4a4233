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

// Fill shades (rows y/y+6, y+1/y+5, y+2/y+4, y+3, y+7), black, light frame, track.
int shade[5], black, light, track;

void make_colours()
{
    shade[0] = Nearest_Color_Index(32, 96, 192);
    shade[1] = Nearest_Color_Index(0, 127, 207);
    shade[2] = Nearest_Color_Index(113, 175, 229);
    shade[3] = Nearest_Color_Index(166, 202, 240);
    shade[4] = Nearest_Color_Index(32, 64, 128);
    black = Nearest_Color_Index(0, 0, 0);
    light = Nearest_Color_Index(255, 251, 240);
    track = Nearest_Color_Index(235, 245, 225);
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

int Open_Progress_Bar(int x, int y, int width, int /*frame: no box in this program*/)
{
    int slot = 0;
    while (slot < SLOTS && bars[slot].in_use) ++slot;
    if (slot == SLOTS) return -1;
    bars[slot] = Bar{true, x, y, width, 0, 0, 0.0};
    make_colours();

    pxFgc(track);
    pxRect(x, y, x + width, y + 7);
    pxFgc(black);
    pxLine(x - 1, y - 1, x + width, y - 1);
    pxLine(x - 1, y - 1, x - 1, y + 7);
    pxFgc(light);
    pxLine(x, y + 8, x + width + 1, y + 8);
    pxLine(x + width + 1, y, x + width + 1, y + 7);
    return slot;
}

void Set_Progress_Bar(int slot, double fraction)
{
    if (!valid(slot)) return;
    Bar &b = bars[slot];
    const double length = b.width * fraction;
    const int n = !(length > 0.0) ? 0 : length >= b.width ? b.width : static_cast<int>(length);
    if (n == b.drawn) return;

    if (n > b.drawn) {
        const int x1 = b.x + b.drawn, x2 = b.x + n;
        const int rows[8] = {0, 1, 2, 3, 2, 1, 0, 4};  // shade of row y + i
        for (int i = 0; i < 8; ++i) {
            pxFgc(shade[rows[i]]);
            pxLine(x1, b.y + i, x2, b.y + i);
        }
    } else {
        pxFgc(track);
        pxRect(b.x + n, b.y, b.x + b.drawn, b.y + 7);
    }
    pxFgc(black);
    pxLine(b.x + n, b.y, b.x + n, b.y + 7);
    b.drawn = n;
    pxFlsh();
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
