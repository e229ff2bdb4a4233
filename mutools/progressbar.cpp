// Progress bars, timeout, sand clock, zoom animation, waiting symbol and picture box.
#include "mutools/progressbar.h"

#include "platform/orvowin/process.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"
#include "platform/os/osenv.h"

#include <QCoreApplication>
#include <QTimer>

#include <atomic>
#include <vector>

namespace {

struct Bar {
    int used;
    int x, y, width;
    int framed;
    int length;
    double delay;
};
Bar bars[PROGRESS_BAR_SLOTS];

int rowColour[8];
int endColour, emptyColour, edgeColour;

void resolveBarColours()
{
    static const int rgb[8][3] = {{32, 96, 192},    {0, 127, 207},   {113, 175, 229},
                                  {166, 202, 240},  {113, 175, 229}, {0, 127, 207},
                                  {32, 96, 192},    {32, 64, 128}};
    for (int k = 0; k < 8; ++k)
        rowColour[k] = Nearest_Color_Index(rgb[k][0], rgb[k][1], rgb[k][2]);
    endColour = Nearest_Color_Index(0, 0, 0);
    emptyColour = Nearest_Color_Index(235, 245, 225);
    edgeColour = Nearest_Color_Index(255, 251, 240);
}

Bar *usedBar(int slot)
{
    if (slot < 0 || slot >= PROGRESS_BAR_SLOTS || !bars[slot].used)
        return nullptr;
    return &bars[slot];
}

double now()
{
    return osMilliseconds() * 0.001;
}

// A screen rectangle kept in a buffer of the pixel layer.
struct SavedRect {
    int open = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::vector<char> pixels;

    void save(int a, int b, int c, int d)
    {
        x1 = a;
        y1 = b;
        x2 = c;
        y2 = d;
        pixels.assign(static_cast<size_t>(pxQSvR(a, b, c, d)), 0);
        pxSvRc(a, b, c, d, pixels.data());
        open = 1;
    }
    void restore()
    {
        if (open)
            pxStRc(x1, y1, x2, y2, pixels.data());
    }
};

SavedRect savedRect;
double deadline = 0;

void waitFor(double seconds)
{
    const int64_t end = osMilliseconds() + static_cast<int64_t>(seconds * 1000);
    for (int64_t t = osMilliseconds(); t < end; t = osMilliseconds())
        KVTSleep(static_cast<int>(end - t));
}

void fill(int colour, int x1, int y1, int x2, int y2)
{
    pxFgc(colour);
    pxRect(x1, y1, x2, y2);
}

} // namespace

// ---- progress bars -------------------------------------------------------------------------------

int Open_Progress_Bar(int x, int y, int width, int framed)
{
    int slot = 0;
    while (slot < PROGRESS_BAR_SLOTS && bars[slot].used)
        ++slot;
    if (slot == PROGRESS_BAR_SLOTS)
        return -1;
    resolveBarColours();
    const int oldColour = pxQFgc();
    if (framed) {
        Save_Clear_Rectangle(x - 10, y - 10, x + width + 20, y + 28);
        Draw_Prop_Sheet_Box(x - 10, y - 10, x + width + 10, y + 18);
    }
    fill(emptyColour, x, y, x + width, y + 7);
    pxFgc(endColour);
    pxLine(x - 1, y - 1, x + width, y - 1);
    pxLine(x - 1, y - 1, x - 1, y + 7);
    pxFgc(edgeColour);
    pxLine(x, y + 8, x + width + 1, y + 8);
    pxLine(x + width + 1, y, x + width + 1, y + 7);
    pxFgc(oldColour);
    pxFlsh();
    bars[slot] = Bar{1, x, y, width, framed ? 1 : 0, 0, 0.0};
    return slot;
}

void Set_Progress_Bar(int slot, double fraction)
{
    Bar *b = usedBar(slot);
    if (!b)
        return;
    if (fraction < 0)
        fraction = 0;
    if (fraction > 1)
        fraction = 1;
    int length = static_cast<int>(fraction * b->width);
    if (length < 0)
        length = 0;
    if (length > b->width)
        length = b->width;
    if (length == b->length)
        return;
    const int oldColour = pxQFgc();
    if (length > b->length) {
        for (int row = 0; row < 8; ++row) {
            pxFgc(rowColour[row]);
            pxLine(b->x + b->length, b->y + row, b->x + length, b->y + row);
        }
    } else {
        fill(emptyColour, b->x + length, b->y, b->x + b->length, b->y + 7);
    }
    pxFgc(endColour);
    pxLine(b->x + length, b->y, b->x + length, b->y + 7);
    pxFgc(oldColour);
    b->length = length;
    pxFlsh();
    if (b->delay > 0)
        waitFor(b->delay);
}

void Set_Progress_Bar_Delay(int slot, double seconds)
{
    if (Bar *b = usedBar(slot))
        b->delay = seconds;
}

void Close_Progress_Bar(int slot)
{
    Bar *b = usedBar(slot);
    if (!b)
        return;
    if (b->framed) {
        Restore_Saved_Rectangle();
    } else {
        const int oldColour = pxQFgc();
        fill(GetKVTColor(-1), b->x - 1, b->y - 1, b->x + b->width + 1, b->y + 8);
        pxFgc(oldColour);
    }
    pxFlsh();
    b->used = 0;
}

int Progress_Bar_Length(int slot)
{
    const Bar *b = usedBar(slot);
    return b ? b->length : -1;
}

// ---- timeout and sand clock ------------------------------------------------------------------

void Set_Timeout(double seconds)
{
    deadline = now() + seconds;
}

int Timeout_Reached(void)
{
    return now() >= deadline ? 1 : 0;
}

namespace {
int clockX, clockY, clockBack, clockFrame;
}

void Init_Sand_Clock(int x, int y, int background)
{
    clockX = x;
    clockY = y;
    clockBack = background;
    clockFrame = 0;
    deadline = now();
}

int Step_Sand_Clock(void)
{
    if (now() < deadline)
        return 0;
    const int oldColour = pxQFgc();
    fill(clockBack, clockX, clockY, clockX + 31, clockY + 61);
    pxFgc(oldColour);
    pxDrawPartialTransparentDIB("animsandclock.bmp", 31 * clockFrame, 0, 31 * clockFrame + 30, 61,
                                clockX, clockY, clockX + 31, clockY + 61, 201, -1, 192, 192, 192);
    pxFlsh();
    clockFrame = (clockFrame + 1) % 12;
    deadline = now() + 0.05;
    return 1;
}

// ---- saved rectangle -------------------------------------------------------------------------

void Save_Clear_Rectangle(int x1, int y1, int x2, int y2)
{
    savedRect.save(x1, y1, x2, y2);
    const int oldColour = pxQFgc();
    fill(GetKVTColor(-1), x1, y1, x2, y2);
    pxFgc(oldColour);
}

void Restore_Saved_Rectangle(void)
{
    savedRect.restore();
    savedRect.open = 0;
    pxFlsh();
}

// ---- zoom animation --------------------------------------------------------------------------

namespace {
int zoomSteps = 10, zoomDelay = 15;
}

void Set_Zoom_Animation(int steps, int delayMs)
{
    if (steps < 0) {
        zoomSteps = 10;
        zoomDelay = 15;
        return;
    }
    zoomSteps = steps;
    zoomDelay = delayMs;
}

void Zoom_Animation_Settings(int *steps, int *delayMs)
{
    if (steps)
        *steps = zoomSteps;
    if (delayMs)
        *delayMs = zoomDelay;
}

void Animate_Zoom_Rectangle(int ax1, int ay1, int ax2, int ay2, int bx1, int by1, int bx2, int by2)
{
    const int oldColour = pxQFgc();
    pxFgc(100);
    pxSBop(3);
    auto frame = [](int x1, int y1, int x2, int y2) {
        pxLine(x1, y1, x2, y1);
        pxLine(x2, y1, x2, y2);
        pxLine(x2, y2, x1, y2);
        pxLine(x1, y2, x1, y1);
    };
    for (int i = 0; i <= zoomSteps; ++i) {
        const double t = static_cast<double>(i) / (zoomSteps + 1);
        auto at = [t](int a, int b) { return static_cast<int>(a + (b - a) * t); };
        const int x1 = at(ax1, bx1), y1 = at(ay1, by1), x2 = at(ax2, bx2), y2 = at(ay2, by2);
        frame(x1, y1, x2, y2);
        pxFlsh();
        KVTSleep(zoomDelay);
        frame(x1, y1, x2, y2);
    }
    pxFlsh();
    pxFgc(oldColour);
    pxSBop(0);
}

// ---- waiting symbol --------------------------------------------------------------------------

namespace {

struct WaitSymbol {
    std::atomic<bool> running{false};
    int x = 0, y = 0;
    int frame = -1;
    SavedRect under;
    QTimer *timer = nullptr;
};
WaitSymbol waitSymbol;

void drawWaitFrame()
{
    WaitSymbol &w = waitSymbol;
    w.frame = (w.frame + 1) % 12;
    const int previous = pxBuff(-1);
    w.under.restore();
    pxDrawPartialTransparentDIB("Anima2.bmp", 1 + 85 * w.frame, 1, 1 + 85 * w.frame + 83, 84, w.x,
                                w.y, w.x + 83, w.y + 83, 0, 0, 255, 255, 0);
    pxBuff(previous);
    pxFlsh();
}

} // namespace

void Start_Wait_Animation(int x, int y)
{
    WaitSymbol &w = waitSymbol;
    if (w.running)
        Stop_Wait_Animation();
    if (x < 0 || y < 0) {
        x = NPIXEL_X / 2 - 41;
        y = NPIXEL_Y / 2 - 41;
    }
    w.x = x;
    w.y = y;
    w.frame = -1;
    w.under.save(x, y, x + 83, y + 83);
    w.running = true;
    drawWaitFrame();
    if (QCoreApplication::instance()) {
        if (!w.timer) {
            w.timer = new QTimer(QCoreApplication::instance());
            QObject::connect(w.timer, &QTimer::timeout, [] {
                if (waitSymbol.running)
                    drawWaitFrame();
            });
        }
        w.timer->start(100);
    }
}

void Stop_Wait_Animation(void)
{
    WaitSymbol &w = waitSymbol;
    if (!w.running)
        return;
    w.running = false;
    if (w.timer)
        w.timer->stop();
    w.under.restore();
    w.under.open = 0;
    pxFlsh();
}

int Wait_Animation_Running(void)
{
    return waitSymbol.running ? 1 : 0;
}

void Wait_Animation_State(int *x, int *y, int *frame)
{
    if (x)
        *x = waitSymbol.x;
    if (y)
        *y = waitSymbol.y;
    if (frame)
        *frame = waitSymbol.frame;
}

void Step_Wait_Animation(void)
{
    if (waitSymbol.running)
        drawWaitFrame();
}

// ---- picture box -----------------------------------------------------------------------------

void Show_Picture_Box(const char *title, const char *picture, int width, int height)
{
    const int x1 = NPIXEL_X / 2 - (width + 4) / 2, y1 = NPIXEL_Y / 2 - (height + 66) / 2;
    ScopedPropSheet sheet(x1, y1, x1 + width + 3, y1 + height + 65, 1, 0, title, 3, 1);
    if (!sheet.sheetNumber())
        return;
    Set_Windows_Break_Button(1);
    Set_KeyboardBreakEvent_to_PS(1);
    const int bx = NPIXEL_X / 2 - 18, by = y1 + height + 37;
    const int ok = Add_Single_Button_to_PS(bx, by, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    Change_Action_State_PS(ok, 0);
    Reset_Button_Frame(ok);
    Activate_Prop_Sheet();
    pxDrawDIB(picture, x1 + 2, y1 + 32, x1 + width + 1, y1 + height + 31);
    pxFlsh();
    msStCu(bx + 10, by + 5);
    Edit_Prop_Sheet();
}
