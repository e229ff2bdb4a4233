// Progress window and wait box.
#include "mutools/progresswin.h"

#include "mutools/mumessage.h"
#include "mutools/mutext.h"
#include "mutools/progressbar.h"
#include "mutools/shade.h"
#include "mutools/viewarea.h"

#include "platform/orvowin/message.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

int allowed = 1;
Progress_Rows *record = nullptr;
char statusText[PROGRESS_ROWS][100];
int values[PROGRESS_ROWS], maxima[PROGRESS_ROWS];
int centreSet = 0, centreX = 0, centreY = 0;
int barColour = 0, backColour = 0;
int area = -1;

bool isOpen()
{
    return record && allowed;
}

bool validRow(int row)
{
    return row >= 0 && row < PROGRESS_ROWS;
}

int rowCount()
{
    if (!record || record->rows < 0)
        return 0;
    return record->rows > PROGRESS_ROWS ? PROGRESS_ROWS : record->rows;
}

void outline(int x1, int y1, int x2, int y2, int colour)
{
    Add_Line_to_View_Area(area, x1, y1, x2, y1, colour);
    Add_Line_to_View_Area(area, x2, y1, x2, y2, colour);
    Add_Line_to_View_Area(area, x2, y2, x1, y2, colour);
    Add_Line_to_View_Area(area, x1, y2, x1, y1, colour);
}

void paint()
{
    if (!isOpen() || area < 0)
        return;
    Clear_View_Area(area);
    Set_View_Area_Back_Color(area, backColour);
    const int W = record->width;
    const int black = Nearest_RGB_Color(0, 0, 0);
    for (int i = 0; i < rowCount(); ++i) {
        const int y = 30 + 47 * i;
        const bool active = maxima[i] > 0;
        Add_Label_to_View_Area(area, 20, y, record->row[i].caption, 4096,
                               active ? black : Nearest_RGB_Color(120, 120, 120), 0);
        if (!active) {
            outline(20, y + 7, W - 40, y + 22, Nearest_RGB_Color(80, 80, 80));
            Add_Rect_to_View_Area(area, 22, y + 9, W - 42, y + 20, Nearest_RGB_Color(225, 225, 225));
            continue;
        }
        if (statusText[i][0]) {
            Pop_RFont(4098);
            const int w = Text_Extent_Width(statusText[i], -1);
            Push_RFont();
            const int cx = static_cast<int>(std::lround((W - 60) / 2.0)) + 20;
            Add_Label_to_View_Area(area, cx - w / 2, y, statusText[i], 4098, black, 0);
        }
        char counter[64];
        std::snprintf(counter, sizeof counter,
                      record->row[i].upperLimit == 1 ? "%d von maximal %d" : "%d von %d", values[i],
                      maxima[i]);
        Add_Label_to_View_Area(area, W - 40, y, counter, 0, black, 1);
        Add_Rect_to_View_Area(area, 20, y + 7, W - 40, y + 22, Nearest_RGB_Color(255, 255, 225));
        outline(20, y + 7, W - 40, y + 22, black);
        const int L = static_cast<int>(std::lround(static_cast<double>(values[i]) / maxima[i] * (W - 64)));
        for (int j = 0; j <= 6; ++j)
            Add_Rect_to_View_Area(area, 22, y + 9 + j, 22 + L, y + 20 - j,
                                  j == 0 ? barColour : Shade_Color(barColour, 10 * j));
    }
    Change_Activity_View_Area(area, 1);
    Update_View_Area(area);
}

} // namespace

Progress_Rows *Init_Progress_Rows(Progress_Rows *r, int rows)
{
    if (!r)
        return r;
    r->title[0] = 0;
    r->text2[0] = 0;
    r->width = -1;
    if (rows > PROGRESS_ROWS)
        rows = PROGRESS_ROWS;
    if (rows < 0)
        rows = 0;
    r->rows = rows;
    for (int i = 0; i < PROGRESS_ROWS; ++i) {
        r->row[i].caption[0] = 0;
        if (i < rows) {
            r->row[i].maximum = 0;
            r->row[i].upperLimit = 0;
        }
    }
    return r;
}

void Open_Progress_Window(Progress_Rows *r)
{
    if (!allowed || !r)
        return;
    if (isOpen())
        Close_Progress_Window();
    record = r;
    barColour = Nearest_RGB_Color(0, 88, 176);
    backColour = Nearest_RGB_Color(233, 240, 245);
    for (int i = 0; i < PROGRESS_ROWS; ++i) {
        statusText[i][0] = 0;
        values[i] = 0;
        maxima[i] = i < rowCount() ? r->row[i].maximum : 0;
    }
    if (!centreSet) {
        centreX = NPIXEL_X / 2;
        centreY = NPIXEL_Y / 2;
        centreSet = 1;
    }
    int w = r->width < 200 ? 200 : r->width;
    if (w > NPIXEL_X - 44)
        w = NPIXEL_X - 44;
    int h = 48 * rowCount() + 31;
    if (h > NPIXEL_Y - 87)
        h = NPIXEL_Y - 87;
    int x1 = centreX - (w + 14) / 2, x2 = x1 + w + 13;
    int y1 = centreY - (h + 42) / 2, y2 = y1 + h + 41;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    centreX = x1 + (w + 14) / 2;
    centreY = y1 + (h + 42) / 2;
    const int buffer = pxBuff(-1);
    char title[100];
    Copy_Bounded(title, r->title, sizeof title);
    if (!Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title, 40, 1)) {
        pxBuff(buffer);
        record = nullptr;
        return;
    }
    area = Define_View_Area(x1 + 14, y1 + 42, x2 - 14, y2 - 14, 0, 0);
    Activate_Prop_Sheet();
    pxBuff(buffer);
    paint();
}

void Close_Progress_Window(void)
{
    if (isOpen()) {
        if (area >= 0)
            Undefine_View_Area(area);
        Undefine_Prop_Sheet();
    }
    area = -1;
    record = nullptr;
}

void Enable_Progress_Window(void)
{
    allowed = 1;
}

void Disable_Progress_Window(void)
{
    allowed = 0;
}

int Progress_Window_Open(void)
{
    return isOpen() ? 1 : 0;
}

int Progress_Window_Area(void)
{
    return isOpen() ? area : -1;
}

void Set_Progress_Text(int row, const char *text)
{
    if (!validRow(row) || !text)
        return;
    Copy_Bounded(statusText[row], text, sizeof statusText[row]);
    paint();
}

void Set_Progress_Max(int row, int maximum)
{
    if (!validRow(row))
        return;
    maxima[row] = maximum;
    values[row] = 0;
    paint();
}

void Step_Progress(int row)
{
    if (!validRow(row) || maxima[row] <= 0)
        return;
    ++values[row];
    paint();
}

void Step_Progress_Text(int row, const char *text)
{
    if (!validRow(row))
        return;
    if (text)
        Copy_Bounded(statusText[row], text, sizeof statusText[row]);
    Step_Progress(row);
}

void Set_Progress_Value(int row, int value)
{
    if (!validRow(row) || maxima[row] <= 0)
        return;
    values[row] = value;
    paint();
}

int Get_Progress_Value(int row)
{
    return validRow(row) ? values[row] : -1;
}

void Reset_Progress(int row)
{
    if (!validRow(row))
        return;
    values[row] = 0;
    maxima[row] = -1;
    paint();
}

// ---- wait box --------------------------------------------------------------------------------

namespace {

int waitOpen = 0;
char waitText[256];

void showWaitLine(const char *format, va_list args)
{
    std::vsnprintf(waitText, sizeof waitText, format, args);
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    if (!waitOpen) {
        Init_Message();
        for (int k = 0; k < 6; ++k)
            Fill_Message(" ");
        Fill_Message("................... Bitte etwas Geduld ...................");
        Fill_Message(" ");
        Show_Message();
        Start_Wait_Animation(cx - 48, cy - 62);
    }
    const int oldColour = pxQFgc();
    pxFgc(GetKVTColor(-1));
    pxRect(cx - 131, cy + 47, cx + 123, cy + 59);
    pxFgc(BLACK_CI);
    Pop_RFont(4098);
    pxBTxt(cx, cy + 53, cx, cy + 53, waitText, static_cast<int>(std::strlen(waitText)), 210);
    Push_RFont();
    pxFgc(oldColour);
    pxFlsh();
    waitOpen = 1;
}

} // namespace

void Show_Wait_Text(const char *format, ...)
{
    if (!Messages_Enabled() || !format)
        return;
    va_list args;
    va_start(args, format);
    showWaitLine(format, args);
    va_end(args);
}

void Update_Wait_Text(const char *format, ...)
{
    if (!Messages_Enabled() || !format || !waitOpen)
        return;
    va_list args;
    va_start(args, format);
    showWaitLine(format, args);
    va_end(args);
}

int Wait_Text_Open(void)
{
    return waitOpen;
}

void Close_Wait_Text(void)
{
    if (!Messages_Enabled() || !waitOpen)
        return;
    Stop_Wait_Animation();
    Quit_Message();
    waitOpen = 0;
}
