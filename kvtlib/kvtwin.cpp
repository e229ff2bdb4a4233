// Small window helpers and the table display of print-list tables, text files and texts.
#include "kvtlib/kvtwin.h"

#include "kvtlib/kvtfile.h"
#include "platform/orvogrft/pvltable.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/pvltablesheet.h"
#include "platform/orvowin/px/pxgraf.h"

#include <cstdio>
#include <cstring>

int Text_Width(const char *text)
{
    if (!text)
        return 0;
    int extent[4];
    pxQTxX(text, -1, 0, 0, extent);
    return extent[1] - extent[0];
}

int Text_Width_Font(const char *text, int font)
{
    Pop_RFont(font);
    const int w = Text_Width(text);
    Push_RFont();
    return w;
}

namespace {
void rubber(int cx, int cy, int x, int y)
{
    pxLine(cx, cy, x, cy);
    pxLine(x, cy, x, y);
    pxLine(x, y, cx, y);
    pxLine(cx, y, cx, cy);
    pxFlsh();
}
} // namespace

void Drag_Rubber_Rect(int cx, int cy, int *x, int *y)
{
    Get_Mouse_Event();
    int mx = M_XPOS, my = M_YPOS;
    pxFgc(2);
    msVisi(-1);
    pxSBop(3);
    rubber(cx, cy, mx, my);
    while (M_LEFT) {
        pxSBop(0);
        const int kind = Get_Mouse_Event();
        pxSBop(3);
        if (M_XPOS != mx || M_YPOS != my) {
            rubber(cx, cy, mx, my);
            mx = M_XPOS;
            my = M_YPOS;
            rubber(cx, cy, mx, my);
        }
        if (kind == 0 && M_LEFT)
            break;  // nothing can arrive any more
    }
    rubber(cx, cy, mx, my);
    pxSBop(0);
    msVisi(0);
    if (x)
        *x = mx;
    if (y)
        *y = my;
}

void Reset_PS_Button(int button, int coloured, const char *comment)
{
    Reset_Button_Frame(button);
    Change_Action_State_PS(button, 0);
    if (coloured)
        Snap_Colored_Layout_of_Single_Button(button);
    if (comment)
        Set_Comment_to_Button_PS(button, comment);
}

int Key_Abort_Ask(const char *question, int key)
{
    int result = -1;
    while (hitkey() != -1) {
        if (getkey() == key) {
            Init_Message();
            Fill_Message(question ? question : "");
            result = Answer_is_Yes(0) ? 1 : 0;
        }
    }
    return result;
}

void Draw_Text_Box(int x1, int y1, int x2, int y2, const char *text, int alignment, int style,
                   int font, int textColour, int fillColour)
{
    const int colour = pxQFgc();
    int v[4];
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    pxView(x1, y1, x2, y2);
    int border = 0;
    if (style > 0) {
        Draw_Funny_Area_to_PS(style, x1, y1, x2, y2, 0);
        border = style <= 2 ? 1 : 2;
        x1 += border;
        y1 += border;
        x2 -= border;
        y2 -= border;
        pxView(x1, y1, x2, y2);
    }
    if (fillColour != -10000) {
        pxFgc(fillColour);
        pxRect(x1, y1, x2, y2);
    }
    if (text && textColour != -10000) {
        if (font >= 0)
            Pop_RFont(font);
        pxFgc(textColour);
        // the box is already shrunk by the border: the text starts 3 pixels inside it
        pxBTxt(x1 + 3, y1, x2 - 1, y2, text, -1, alignment);
        if (font >= 0)
            Push_RFont();
    }
    pxFgc(colour);
    pxView(v[0], v[1], v[2], v[3]);
    pxFlsh();
}

const int *PVL_Table_Layout(void)
{
    static int layout[13];
    static bool ready = false;
    if (!ready) {
        const int values[13] = {768, 20, 20, NPIXEL_X - 21, NPIXEL_Y - 21, (NPIXEL_X - 1) / 2,
                                (NPIXEL_Y - 1) / 2, 0, 0, 1, 0, 0, 0};
        std::memcpy(layout, values, sizeof layout);
        ready = true;
    }
    return layout;
}

void Show_PVL_Table_File(const char *path, const char *title)
{
    FILE *fp = path ? std::fopen(path, "rb") : nullptr;
    PVL_TABLE *table = nullptr;
    if (fp) {
        table = readPVLTableFromFILE(fp);
        std::fclose(fp);
    }
    if (!table) {
        PrintMessage("Fehler beim Anzeigen der Tabelle \"%s\"", title ? title : "");
        return;
    }
    PVLTablePropSheet(title, 0, table, PVL_Table_Layout());
    deletePVLTable(table);
}

namespace {
const char kHead[] = "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n";
}

void Show_Text_File_As_Table(const char *path, const char *title)
{
    char name[260];
    FILE *src = nullptr;
    FILE *tmp = nullptr;
    if (!path || !KVTTempFileName(name) || !(src = std::fopen(path, "rb")) ||
        !(tmp = std::fopen(name, "wb"))) {
        if (src)
            std::fclose(src);
        PrintMessage("Fehler beim Anzeigen der Datei %s", path ? path : "");
        return;
    }
    std::fputs(kHead, tmp);
    char piece[200];
    bool lineStart = true;
    while (std::fgets(piece, sizeof piece, src)) {
        if (lineStart)
            std::fputc(' ', tmp);
        std::fputs(piece, tmp);
        const size_t n = std::strlen(piece);
        lineStart = n > 0 && piece[n - 1] == '\n';
    }
    if (!lineStart)
        std::fputc('\n', tmp);
    std::fputs("#END_OF_TEXT\n", tmp);
    std::fclose(tmp);
    Show_PVL_Table_File(name, title);
    std::remove(name);
    std::fclose(src);
}

void Show_Text_As_Table(const char *text, const char *title)
{
    char name[260];
    FILE *tmp = nullptr;
    if (!KVTTempFileName(name) || !(tmp = std::fopen(name, "wb"))) {
        PrintMessage("Fehler beim Anzeigen des Textes \"%s\"", title ? title : "");
        return;
    }
    std::fputs(kHead, tmp);
    const char *p = text ? text : "";
    while (*p) {
        const char *e = std::strchr(p, '\n');
        const size_t n = e ? static_cast<size_t>(e - p) : std::strlen(p);
        std::fputc(' ', tmp);
        std::fwrite(p, 1, n, tmp);
        std::fputc('\n', tmp);
        p += n + (e ? 1 : 0);
    }
    std::fputs("#END_OF_TEXT\n", tmp);
    std::fclose(tmp);
    Show_PVL_Table_File(name, title);
    std::remove(name);
}
