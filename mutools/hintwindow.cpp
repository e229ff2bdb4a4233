// Hint window and printed message channels.
#include "mutools/hintwindow.h"

#include "mutools/mumessage.h"
#include "mutools/mupvlwrt.h"
#include "mutools/mutext.h"
#include "mutools/registersheet.h"
#include "mutools/sheetlayout.h"
#include "mutools/viewarea.h"

#include "platform/orvowin/px/pxgraf.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Page width set by Show_Hint_Window, from which the painter centres the check box.
int textWidth = 0;
int showAgainBox = 0;
// Borrowed from the caller and set only while Show_Hint_With_Option runs. When set, it replaces
// the standard label of the check box.
const char *optionText = nullptr;
int optionResult = 0;
int hintBackground = -1;
int hintChannel = -1;
// 1 until the static page of Show_Hint_Window has been initialised once.
int pagePrepared = 1;
int installed = 0;
int lastWidth = 0, lastHeight = 0;
int boxMode = 1;

const unsigned char MARK = 0xCE;

void ensureInstalled()
{
    if (!installed)
        Install_Hint_Window();
}

bool channelFree(int index)
{
    return Select_Message_Channel(index) != 0;
}

// Gets only the area, so the channel, width, background and check box state reach it through the
// variables above, which must be set before the sheet is opened.
void hintPainter(int area, int)
{
    const int defaultBack = Nearest_RGB_Color(255, 245, 220);
    const int grey = Nearest_RGB_Color(130, 130, 130);
    Layout_Select_Area(area);
    const int back = hintBackground < 0 ? defaultBack : hintBackground;
    Layout_Set_Back_Color(back);
    Set_View_Area_Back_Color(area, back);
    Layout_Set_Text_Color(BLACK_CI);
    // Each message moves this position down, so every paint has to start again at the top.
    Set_Hint_Text_Position(15, 20);
    for (int i = 0; i < Count_Channel_Messages(hintChannel); ++i)
        Draw_Hint_Message(Get_Channel_Message(hintChannel, i));
    if (showAgainBox || optionText) {
        int x, y;
        Get_Hint_Text_Position(&x, &y);
        y += 25;
        // The box with its label is taken as 245 wide: a page width of 400 gives 77.5, rounded to
        // 78.
        x = static_cast<int>(std::lround((textWidth - 245) / 2.0));
        if (!optionText)
            Layout_Set_Text_Color(grey);
        Layout_Checkbox(x, y, optionText ? optionText : "Diesen Hinweis nicht nochmal anzeigen",
                        &optionResult, &boxMode);
        Layout_Set_Text_Color(BLACK_CI);
    }
}

} // namespace

void Install_Hint_Window(void)
{
    Set_Message_Hint_Functions(Draw_Hint_Message, Show_Hint_Window);
    installed = 1;
}

// Works from mark to mark, moving x by the width each drawn piece returns. With M for the mark
// byte, "abMbcdMxef" draws "ab" plain and "cd" as a heading, skips the x and goes on with "ef".
void Draw_Hint_Line(int x, int y, const char *text)
{
    const char *line = text;
    while (line && *line) {
        const char *open = std::strchr(line, MARK);
        if (!open) {
            Layout_Label(x, y, line, nullptr);
            return;
        }
        if (open > line)
            x += Layout_Label(x, y, std::string(line, open).c_str(), nullptr);
        if (!open[1])
            return;
        const int code = std::tolower(static_cast<unsigned char>(open[1]));
        const char *start = open + 2;
        // Without a closing mark the span runs to the end of the text and the loop ends after it.
        const char *close = std::strchr(start, MARK);
        const std::string span = close ? std::string(start, close) : std::string(start);
        // The letter after the closing mark is skipped. close[1] is tested first so that close[2]
        // is never read beyond the terminating zero.
        const char *rest = (close && close[1] && close[2]) ? close + 2 : nullptr;
        if (code == 'c') {
            const int keep = Layout_Get_Text_Color();
            int colour;
            // The span holds a colour number, a blank and the text: "12 Wort" draws "Wort" in
            // colour 12. Without a number the colour stays; without a blank nothing is drawn.
            if (std::sscanf(span.c_str(), "%d", &colour) == 1)
                Layout_Set_Text_Color(colour);
            const size_t blank = span.find(' ');
            if (blank != std::string::npos && blank + 1 < span.size())
                x += Layout_Label(x, y, span.substr(blank + 1).c_str(), nullptr);
            Layout_Set_Text_Color(keep);
        } else if (code == 'b' && !span.empty()) {
            x += Layout_Column_Heading(x, y, span.c_str(), nullptr);
        }
        line = rest;
    }
}

void Draw_Hint_Message(const char *text)
{
    if (!text)
        return;
    std::string line = text;
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    int font = 4096, step = 16;
    size_t at = 0;
    // Codes are read only at the start, and unknown ones are skipped as well. A single "^" at the
    // very end is drawn as text. "^b^2Text" gives font 69632, step 8 and the text "Text".
    while (at + 1 < line.size() && line[at] == '^') {
        switch (line[at + 1]) {
        case 'b':
            font += 65536;
            break;
        case 'p':
            font ^= 4096;
            break;
        case '2':
            step = 8;
            break;
        default:
            break;
        }
        at += 2;
    }
    Layout_Set_Font(font);
    int x, y;
    Get_Hint_Text_Position(&x, &y);
    Draw_Hint_Line(x, y, line.c_str() + at);
    Set_Hint_Text_Position(x, y + step);
}

int Show_Hint_Window(int index)
{
    ensureInstalled();
    Set_Hint_Text_Position(15, 20);
    // Static, so both outlive the call. The sheet is initialised again each time, the page only
    // the first time, which is why its sliders and painter are assigned on every call.
    static Register_Sheet sheet;
    static Register_Page page;
    Init_Register_Sheet(&sheet);
    if (pagePrepared) {
        Init_Register_Pages(1, &page);
        pagePrepared = 0;
    }
    hintChannel = index;
    sheet.type = 1;
    Copy_Bounded(sheet.title, Get_Message_Channel_Title(index), sizeof sheet.title);
    const int count = Count_Channel_Messages(index);
    const bool withBox = showAgainBox || optionText;
    // Each message counts 16, even one that steps only 8. Three messages give 98, or 118 with the
    // check box.
    sheet.pageHeight = 16 * count + (withBox ? 70 : 50);
    int width = 40;
    if (count > 0) {
        int widest = 0;
        for (int i = 0; i < count; ++i) {
            const int w = Label_Width(Get_Channel_Message(index, i), 4096);
            if (w > widest)
                widest = w;
        }
        width = widest + 40;
    }
    page.hSlider = 0;
    // Wider pages are cut to 800 and get a horizontal slider instead.
    if (width > 800) {
        width = 800;
        page.hSlider = 1;
    }
    textWidth = width;
    sheet.pageWidth = width;
    page.vSlider = 1;
    page.fill = hintPainter;
    lastWidth = sheet.pageWidth;
    lastHeight = sheet.pageHeight;
    // Takes mouse events until the left button is no longer down; the limit of 1000 keeps this
    // from looping forever.
    for (int k = 0; M_LEFT && k < 1000; ++k)
        Get_Mouse_Event();
    return Edit_Register_Sheet(&sheet, 1, &page);
}

int Show_Hint_Once(void)
{
    ensureInstalled();
    // The channel is not asked for when messages are off. The result 1 means that the hint stays
    // switched on.
    if (!Messages_Enabled() || channelFree(Get_Current_Message_Channel()))
        return 1;
    // Must be set before the channel is shown, because both the page height and the painter depend
    // on it, and cleared afterwards so that later hint windows have no box.
    showAgainBox = 1;
    optionResult = 0;
    Show_Message_Channel(MESSAGE_HINT);
    showAgainBox = 0;
    return optionResult ? 0 : 1;
}

int Show_Hint_With_Option(const char *text)
{
    ensureInstalled();
    if (!Messages_Enabled() || channelFree(Get_Current_Message_Channel()))
        return 0;
    optionText = text;
    // Cleared first so that a tick from an earlier window does not count as this answer.
    optionResult = 0;
    Show_Message_Channel(MESSAGE_HINT);
    optionText = nullptr;
    return optionResult ? 1 : 0;
}

void Set_Hint_Background(int colour)
{
    hintBackground = colour;
}

void Print_Message_Channel(FILE *fp)
{
    const int index = Get_Current_Message_Channel();
    Begin_Pvl_Box(4);
    for (int i = 0; i < Count_Channel_Messages(index); ++i) {
        std::string line = Get_Channel_Message(index, i);
        if (!line.empty() && line.back() == '\n')
            line.pop_back();
        // The opening mark with code b has no closing mark, so it covers the whole line. The
        // literal is split because b would otherwise be read as part of the hex escape, and "%s"
        // keeps percent signs in a message from acting as formats.
        Add_Pvl_Box_Line(4, "%s", ("\xCE" "b" + line).c_str());
    }
    Print_Pvl_Box(fp, 4, -1.0);
}

void Hint_Window_Size(int *width, int *height)
{
    *width = lastWidth;
    *height = lastHeight;
}
