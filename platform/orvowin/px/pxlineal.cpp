#include "pxlineal.h"

#include "pxgraf.h"
#include "pxgtext.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int BAND = 20;  // pixels of the band along each edge

LINEAL_STATE g_lineal{};

// A tick step of 1, 2 or 5 times a power of ten, not below the given world distance.
double Nice_Step(double least)
{
    if (!(least > 0.0))
        return 1.0;
    const double p = std::pow(10.0, std::floor(std::log10(least)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * p >= least)
            return m * p;
    return 10.0 * p;
}

void Label(double value, double step, char *buf, size_t size)
{
    const int decimals = step >= 1.0 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    std::snprintf(buf, size, "%.*f", decimals, std::fabs(value) < step * 1e-6 ? 0.0 : value);
}

// Ticks and labels for the world values between screen positions a and b along one edge.
template <typename Place>
void Ticks(Lineal_To_World_Fn to_world, Lineal_To_Screen_Fn to_screen, int a, int b, Place place)
{
    const double wa = to_world(a), wb = to_world(b);
    const double per_pixel = std::fabs(to_world(a + 1) - wa);
    const double step = Nice_Step(50.0 * per_pixel);
    const double lo = std::min(wa, wb), hi = std::max(wa, wb);
    for (double v = std::ceil(lo / step - 1e-9) * step; v <= hi + step * 1e-9; v += step) {
        char buf[32];
        Label(v, step, buf, sizeof buf);
        place(to_screen(v), buf);
    }
}

}  // namespace

void Set_Lineal_Type(int type) { g_lineal.type = type; }

void Set_Lineal_Color(int band, int frame, int mode)
{
    g_lineal.band = band;
    g_lineal.frame = frame;
    g_lineal.mode = mode;
}

void Set_Lineal_Viewport(int code, int x1, int y1, int x2, int y2)
{
    g_lineal.code = code;
    g_lineal.x1 = std::min(x1, x2);
    g_lineal.y1 = std::min(y1, y2);
    g_lineal.x2 = std::max(x1, x2);
    g_lineal.y2 = std::max(y1, y2);
}

void Set_Lineal_Transform(Lineal_To_Screen_Fn world_to_x, Lineal_To_Screen_Fn world_to_y,
                          Lineal_To_World_Fn x_to_world, Lineal_To_World_Fn y_to_world)
{
    g_lineal.world_to_x = world_to_x;
    g_lineal.world_to_y = world_to_y;
    g_lineal.x_to_world = x_to_world;
    g_lineal.y_to_world = y_to_world;
}

void Draw_Lineal(void)
{
    const LINEAL_STATE &L = g_lineal;
    if (!L.world_to_x || !L.world_to_y || !L.x_to_world || !L.y_to_world)
        return;
    if (L.x2 - L.x1 <= 2 * BAND || L.y2 - L.y1 <= 2 * BAND)
        return;
    ++g_lineal.draw_count;
    const int fg = pxQFgc();
    pxFgc(L.band);
    pxRect(L.x1, L.y1, L.x2, L.y1 + BAND - 1);
    pxRect(L.x1, L.y1, L.x1 + BAND - 1, L.y2);
    pxFgc(L.frame);
    pxFRct(L.x1, L.y1, L.x2, L.y2);
    pxLine(L.x1 + BAND, L.y1 + BAND, L.x2, L.y1 + BAND);
    pxLine(L.x1 + BAND, L.y1 + BAND, L.x1 + BAND, L.y2);
    pxChH(10);
    pxOrnt(3.14159265358979323846);
    Ticks(L.x_to_world, L.world_to_x, L.x1 + BAND, L.x2 - BAND, [&](int x, const char *text) {
        pxLine(x, L.y1 + BAND - 6, x, L.y1 + BAND);
        pxGBTt(x, L.y1 + 2, text, -1, 200 + 2 + 24);
    });
    Ticks(L.y_to_world, L.world_to_y, L.y1 + BAND, L.y2 - BAND, [&](int y, const char *text) {
        pxLine(L.x1 + BAND - 6, y, L.x1 + BAND, y);
        pxOrnt(3.14159265358979323846 / 2);
        pxGBTt(L.x1 + 2 + 10, y, text, -1, 200 + 2 + 0);
        pxOrnt(3.14159265358979323846);
    });
    pxFgc(fg);
}

const LINEAL_STATE &Get_Lineal_State(void) { return g_lineal; }

void Reset_Lineal_State(void) { g_lineal = LINEAL_STATE{}; }
