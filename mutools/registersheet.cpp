// Register sheets and the paged dialog.
#include "mutools/registersheet.h"

#include "mutools/layoutlevel.h"
#include "mutools/sheetcentre.h"
#include "mutools/sheetlayout.h"
#include "mutools/viewarea.h"

#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"

#include <algorithm>
#include <vector>

namespace {

int visibleCount(int n, const Register_Page *pages)
{
    int v = 0;
    for (int j = 0; j < n; ++j)
        v += pages[j].flag != -2;
    return v;
}

// A tab caption in the enabled (mode 2) or disabled (greyed) look.
void drawCaption(const Register_Page &p, int x, int stripBottom, bool enabled)
{
    const int mode = enabled ? 2 : 1;
    if (p.upperCaption[0]) {
        Draw_Funny_Text_to_PS(x, stripBottom - 18, p.upperCaption, 4098, mode);
        Draw_Funny_Text_to_PS(x, stripBottom - 6, p.caption, 4096, mode);
    } else {
        Draw_Funny_Text_to_PS(x, stripBottom - 10, p.caption, 4096, mode);
    }
}

void showPage(Register_Level_State *L, int page, int active)
{
    if (page < 0 || page >= L->count || L->areas[page] < 0)
        return;
    Change_Activity_View_Area(L->areas[page], active);
    if (L->escapes[page] > 0)
        Change_Activity_PS(L->escapes[page], active);
}

// Ends a sheet: values released, areas removed, the level closed.
void endSheet(Register_Level_State *L, int registered, int shown)
{
    Release_Page_Values(Register_Level(), Page_Release_Option());
    for (int j = 0; j < L->count; ++j)
        Release_Register_Page(L, j, registered);
    if (L->sheet && L->sheet->end)
        L->sheet->end();
    if (L->sheet)
        L->sheet->lastPage = shown;
}

int forcedOrEdit(Register_Sheet *s)
{
    if (s && s->forcedElement >= 0) {
        const int e = s->forcedElement;
        s->forcedElement = -1;
        return e;
    }
    return Edit_Prop_Sheet();
}

} // namespace

int Edit_Register_Sheet(Register_Sheet *s, int n, Register_Page *pages)
{
    if (!s || !pages)
        return 0;
    Hover_Painter();
    SHEET_CENTRE *centre = Register_Sheet_Centre();
    if (n < 1)
        return 0;
    if (Register_Level() >= REGISTER_LEVELS) {
        Open_Register_Level(s, pages, n);  // logs the refusal
        return 0;
    }
    const int buffer = pxBuff(-1);
    const bool full = s->type == 4 || s->type == 8;
    const bool registered = s->type != 1 && s->type != 3;
    int f = 10, m = s->tabHeight < 1 ? 30 : s->tabHeight, g = m + 10;
    const int h = full ? 0 : 33;
    const int b = (s->type == 2 || full) ? 0 : 27;
    if (n == 1)
        f = g = m = 0;
    const int v = std::max(1, visibleCount(n, pages));
    const int tabWidth = s->tabWidth >= 1 ? s->tabWidth : (s->pageWidth + 2 * f - v + 1) / v;
    const int lm = s->leftMargin, rm = s->rightMargin, tm = s->topMargin, bm = s->bottomMargin;

    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!full) {
        const int W = std::min(s->pageWidth, NPIXEL_X - 2 * f - lm - rm - 15) + 2 * f + lm + rm;
        const int H = b + std::min(s->pageHeight, NPIXEL_Y - 2 * f - m - h - tm - bm - b - 30) + g +
                      f + h + tm + bm;
        x1 = centre->x - W / 2;
        y1 = centre->y - H / 2;
        x2 = x1 + W - 1;
        y2 = y1 + H - 1;
        Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    }
    if (!Define_Register_Prop_Sheet(s, 5 * n + s->option + 100, &x1, &y1, &x2, &y2)) {
        pxBuff(buffer);
        return 0;
    }
    Register_Level_State *L = Open_Register_Level(s, pages, n);
    L->x1 = x1;
    L->y1 = y1;
    L->x2 = x2;
    L->y2 = y2;
    const bool tabs = n > 1;
    const int stripTop = y1 + h + tm, stripBottom = stripTop + m;
    auto tabX = [&](int r) { return x1 + lm + 8 + r * (tabWidth + 1); };
    std::vector<int> rank(n, -1);
    if (tabs) {
        L->tabWidth = tabWidth;
        const int old = pxQFgc();
        pxFgc(GetKVTColor(-1));
        pxRect(x1 + lm, stripTop, x2 - rm, stripBottom);
        pxFgc(old);
        L->reg = Add_Register_to_PS(x1 + lm, stripTop, x2 - rm, y2 - bm - b, stripBottom);
        int r = 0;
        const int lastVisible = [&] {
            int last = -1;
            for (int j = 0; j < n; ++j)
                if (pages[j].flag != -2)
                    last = j;
            return last;
        }();
        for (int j = 0; j < n; ++j) {
            if (pages[j].flag == -2) {
                L->members[j] = Add_Member_to_Register(L->reg, x2 - rm, x2 - rm, 0, 1000 + j);
                continue;
            }
            if (s->tabPicture[0] == 0)
                drawCaption(pages[j], tabX(r), stripBottom, true);
            int right = x1 + lm + r + (r + 1) * tabWidth;
            if (j == lastVisible && s->tabWidth < 1)
                right = x2 - rm;
            L->members[j] = Add_Member_to_Register(L->reg, x1 + lm + r * (tabWidth + 1), right, 1,
                                                   1000 + j);
            rank[j] = r++;
        }
        if (s->tabPicture[0])
            pxDrawTransparentDIB(s->tabPicture, x1 + lm, stripTop, x2 - rm, stripBottom, 0, 0, 192,
                                 192, 192);
        if (!full) {
            int start = std::max(0, std::min(s->lastPage, n - 1));
            if (pages[start].flag == -2)
                start = lastVisible >= 0 ? lastVisible : 0;
            L->page = start;
        }
        Set_Selected_Register_Member(L->reg, L->members[L->page]);
    }
    for (int j = 0; j < n; ++j) {
        Define_Register_Page_Area(L, j, x1 + f + lm, y1 + h + tm + m + f, x2 - f - rm,
                                  y2 - f - bm - b, registered);
        showPage(L, j, 0);
    }
    const Register_Buttons buttons = Place_Register_Buttons(s, x1, x2, y2);
    const bool okPlace = s->type == 0 || s->type == 5 || s->type == 6 || s->type == 7 || s->type >= 9;
    const int statusRight = okPlace ? x2 - rm - 23 : (x1 + x2) / 2;
    if (s->defined)
        s->defined(x1, y1, x2, y2);
    for (int j = 0; j < n; ++j)
        if (pages[j].tableCallback)
            pages[j].tableCallback(L->tables[j]);
    const int defaultButton = Default_Register_Button(s, buttons);
    if (Register_Default_Button() && defaultButton)
        Move_Mouse_Cursor_to_Button_of_PS(defaultButton);
    Activate_Prop_Sheet();
    pxBuff(buffer);
    Prop_Sheet_Displacement(&L->dx, &L->dy);

    int shown = -1, result = 0;
    Clear_Register_Requests();
    for (;;) {
        Draw_Register_Status(s, buttons.helpX + 30, statusRight - 20, y2, L->dx, L->dy);
        if (defaultButton)
            Change_Activity_PS(defaultButton, 1);
        const int cycleBuffer = pxBuff(-1);
        if (s->cycle)
            s->cycle(L->page);
        if (shown >= 0 && L->page != shown) {
            showPage(L, shown, 0);
            if (s->pageChange && s->pageChange(shown, L->page))
                L->page = shown;
        }
        if (tabs) {
            if (pages[L->page].flag == 0) {
                int next = shown >= 0 && shown != L->page ? shown : -1;
                for (int j = 0; next < 0 && j < n; ++j)
                    if (pages[j].flag != 0 && pages[j].flag != -2)
                        next = j;
                if (next >= 0) {
                    L->page = next;
                    Set_Selected_Register_Member(L->reg, L->members[next]);
                }
            }
            for (int j = 0; j < n; ++j)
                if (j != L->page && pages[j].flag == 0 && rank[j] >= 0 && !s->tabPicture[0])
                    drawCaption(pages[j], tabX(rank[j]), stripBottom, false);
        }
        Rebuild_Register_Page(L, L->page);
        if (Take_Register_Request(2))
            Rebuild_Register_Page(L, L->page);
        shown = L->page;
        pxBuff(cycleBuffer);
        int event = forcedOrEdit(s);
        if (event != PAGE_BREAK_ID && event != PAGE_OK_ID)
            event = Run_Register_Element(L, event);
        if (event == PAGE_OK_ID) {
            if (Finish_Page_Values(Register_Level()) || (s->accept && s->accept())) {
                Clear_Register_Requests();
                continue;
            }
            result = 1;
            break;
        }
        if (event == PAGE_BREAK_ID) {
            if (s->cancel && s->cancel()) {
                Clear_Register_Requests();
                continue;
            }
            result = 0;
            break;
        }
    }
    centre->x += L->dx;
    centre->y += L->dy;
    endSheet(L, registered, shown);
    End_Register_Prop_Sheet(s);
    Close_Register_Level();
    return result;
}

void Select_Register_Page(int page)
{
    Register_Level_State *L = Current_Register_Level();
    if (!L || page < 0 || page >= L->count)
        return;
    L->page = page;
    if (L->reg)
        Set_Selected_Register_Member(L->reg, L->members[page]);
}

int Current_Register_Page(void)
{
    const Register_Level_State *L = Current_Register_Level();
    return L ? L->page : -1;
}

void Set_Register_Page_Flag(int page, int flag)
{
    Register_Level_State *L = Current_Register_Level();
    if (L && page >= 0 && page < L->count)
        L->pages[page].flag = flag;
}

int Register_Page_Flag(int page)
{
    const Register_Level_State *L = Current_Register_Level();
    return L && page >= 0 && page < L->count ? L->pages[page].flag : 0;
}

void Set_Register_Page_Table_Flag(int page, int flag)
{
    Register_Level_State *L = Current_Register_Level();
    if (L && page >= 0 && page < L->count)
        L->drawTable[page] = flag;
}

int Check_All_Register_Pages(void)
{
    const int innermost = Register_Level();
    if (innermost < 1)
        return 0;
    if (const int r = Finish_Page_Values(innermost))
        return r;
    for (int depth = innermost - 1; depth >= 1; --depth)
        if (const int r = Run_Page_Checks(depth))
            return r;
    return 0;
}

void Register_Sheet_Position(int *x, int *y)
{
    const Register_Level_State *L = Current_Register_Level();
    if (x)
        *x = L ? L->x1 + L->dx : 0;
    if (y)
        *y = L ? L->y1 + L->dy : 0;
}

int Register_Tab_Width(void)
{
    const Register_Level_State *L = Current_Register_Level();
    return L ? L->tabWidth : 0;
}

void Refresh_Register_Page(void)
{
    Refresh_Register_Sheet();
}

void Register_Sheet_Frame(int *x1, int *y1, int *x2, int *y2)
{
    const Register_Level_State *L = Current_Register_Level();
    *x1 = L ? L->x1 : 0;
    *y1 = L ? L->y1 : 0;
    *x2 = L ? L->x2 : 0;
    *y2 = L ? L->y2 : 0;
}

// ---- paged dialog ----------------------------------------------------------------------------

namespace {
SHEET_CENTRE pagedCentre;
int lastPageAtLevel[REGISTER_LEVELS + 1];
enum { PAGED_BREAK = 1, PAGED_OK = 2 };
}

int Edit_Page_Sheet(int pageHeight, int pageWidth, const char *title, int n, Register_Page *pages,
                    REGISTER_STATUS_FCT status, const char *helpTopic)
{
    if (!pages && n >= 1)
        return 0;
    Hover_Painter();
    Start_Sheet_Centre(&pagedCentre);
    if (n < 1)
        return 0;
    Register_Sheet rs;  // carries the status callback; no other callbacks
    Init_Register_Sheet(&rs);
    rs.status = status;
    if (Register_Level() >= REGISTER_LEVELS) {
        Open_Register_Level(&rs, pages, n);  // logs the refusal
        return 0;
    }
    const int buffer = pxBuff(-1);
    const bool tabs = n > 1;
    const int e = tabs ? 10 : 7, sm = tabs ? 20 : 14, t = tabs ? 40 : 35, m = tabs ? 30 : 0;
    const int b = tabs ? 35 : 30;
    const int width = std::min(pageWidth, NPIXEL_X - sm - 30);
    const int W = width + 4 * e;
    const int H = std::min(pageHeight, NPIXEL_Y - t - b - m - 45) + m + 2 * e + t + b;
    const int tabWidth = (width + 2 * e - n + 1) / n;
    int x1 = pagedCentre.x - W / 2, y1 = pagedCentre.y - H / 2, x2 = x1 + W - 1, y2 = y1 + H - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    pagedCentre.x = x1 + W / 2;
    pagedCentre.y = y1 + H / 2;
    ScopedPropSheet sheet(x1, y1, x2, y2, 1, 0, title, 140, 1);
    if (!sheet.sheetNumber()) {
        pxBuff(buffer);
        return 0;
    }
    Set_Windows_Break_Button(PAGED_BREAK);
    Register_Level_State *L = Open_Register_Level(&rs, pages, n);
    L->x1 = x1;
    L->y1 = y1;
    L->x2 = x2;
    L->y2 = y2;
    const int stripBottom = y1 + t + m;
    auto tabX = [&](int k) { return x1 + e + 8 + k * (tabWidth + 1); };
    std::vector<int> flags(n);
    for (int k = 0; k < n; ++k)
        flags[k] = pages[k].flag;
    if (tabs) {
        L->tabWidth = tabWidth;
        const int old = pxQFgc();
        pxFgc(GetKVTColor(-1));
        pxRect(x1 + e, y1 + t, x2 - e, stripBottom);
        pxFgc(old);
        L->reg = Add_Register_to_PS(x1 + e, y1 + t, x2 - e, y2 - b, stripBottom);
        for (int k = 0; k < n; ++k) {
            drawCaption(pages[k], tabX(k), stripBottom, true);
            const int right = k == n - 1 ? x2 - e : x1 + e + (k + 1) * tabWidth + k;
            L->members[k] = Add_Member_to_Register(L->reg, x1 + e + k * (tabWidth + 1), right,
                                                   pages[k].flag ? 1 : -1, 1000 + k);
        }
        L->page = std::min(lastPageAtLevel[Register_Level()], n - 1);
        Set_Selected_Register_Member(L->reg, L->members[L->page]);
    }
    for (int k = 0; k < n; ++k) {
        Define_Register_Page_Area(L, k, x1 + sm, y1 + t + m + e, x2 - sm, y2 - b - e, 1);
        showPage(L, k, 0);
    }
    const int by = y2 - 29;
    const int breakButton =
        Add_Single_Button_to_PS(x1 + e - 3, by, 1, PAGED_BREAK, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(breakButton, "abbrechen");
    const int helpX = status ? x1 + e + 30 : (x1 + x2) / 2;
    const int help = Add_Help_to_PS(helpX, by, 1, 0, 0, helpTopic ? helpTopic : "");
    Set_Comment_to_Button_PS(help, "Hilfe");
    const int ok = Add_Single_Button_to_PS(x2 - e - 20, by, 1, PAGED_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(ok, "best\x84tigen");
    for (int k = 0; k < n; ++k)
        if (pages[k].tableCallback)
            pages[k].tableCallback(L->tables[k]);
    Move_Mouse_Cursor_to_Button_of_PS(breakButton);
    Activate_Prop_Sheet();
    pxBuff(buffer);
    Prop_Sheet_Displacement(&L->dx, &L->dy);

    int result = 0, shown = -1;
    for (;;) {
        Draw_Register_Status(&rs, helpX + 30, x2 - e - 40, y2, L->dx, L->dy);
        for (bool again = true; again;) {
            again = false;
            if (tabs) {
                if (pages[L->page].flag == 0) {
                    L->page = L->page == 0 ? 1 : L->page - 1;
                    Set_Selected_Register_Member(L->reg, L->members[L->page]);
                }
                for (int k = 0; k < n; ++k) {
                    if ((pages[k].flag != 0) != (flags[k] != 0))
                        Change_Activity_PS(L->members[k], pages[k].flag ? 1 : -1);
                    flags[k] = pages[k].flag;
                    if (k != L->page)
                        drawCaption(pages[k], tabX(k), stripBottom, pages[k].flag != 0);
                }
            }
            if (shown >= 0 && shown != L->page)
                showPage(L, shown, 0);
            Rebuild_Register_Page(L, L->page);
            shown = L->page;
            for (int k = 0; k < n; ++k)
                if (pages[k].flag != flags[k])
                    again = true;
        }
        int event = Edit_Prop_Sheet();
        if (event != PAGED_BREAK && event != PAGED_OK) {
            event = Run_Register_Element(L, event);
            event = event == PAGE_BREAK_ID ? PAGED_BREAK : event == PAGE_OK_ID ? PAGED_OK : 0;
        }
        if (event == PAGED_BREAK) {
            result = 0;
            break;
        }
        if (event == PAGED_OK && Finish_Page_Values(Register_Level()) == 0) {
            result = 1;
            break;
        }
    }
    pagedCentre.x += L->dx;
    pagedCentre.y += L->dy;
    lastPageAtLevel[Register_Level()] = shown;
    endSheet(L, 1, shown);
    sheet.undefine();
    Close_Register_Level();
    return result;
}
