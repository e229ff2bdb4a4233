// Layout pages, the records of register sheets and the nesting state that the layout pages and
// register sheets share.
#include "mutools/layoutpage.h"

#include "mutools/layoutlevel.h"
#include "mutools/mumessage.h"
#include "mutools/mutext.h"
#include "mutools/mutra.h"
#include "mutools/sheetcentre.h"
#include "mutools/sheetlayout.h"
#include "mutools/viewarea.h"

#include "kvtlib/kvttext.h"
#include "kvtlib/kvtwin.h"
#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"

#include <cstdlib>
#include <cstring>

namespace {

Register_Level_State levels[REGISTER_LEVELS + 1];  // index = depth 1..10
int level = 0;
int acceptRequest = 0, cancelRequest = 0, refreshRequest = 0;
int releaseOption = 1;
int defaultButtonOn = 1;
SHEET_CENTRE pageCentre;

void setDefaultsOf(Register_Page *p)
{
    std::memset(p, 0, sizeof *p);
    p->flag = 1;
    p->enabledColour = -9;
    p->disabledColour = -6;
    p->areaX = p->areaY = p->areaWidth = p->areaHeight = -1;
    p->scrollX = p->scrollY = -1;
    p->tableWidth = -1;
    p->tableX = 30;
    p->tableY = 10;
}

} // namespace

// ---- records ---------------------------------------------------------------------------------

void Init_Register_Sheet(Register_Sheet *s)
{
    if (!s)
        return;
    std::memset(s, 0, sizeof *s);
    s->option = 40;
    s->pageHeight = 150;
    s->pageWidth = 200;
    s->topMargin = s->bottomMargin = s->leftMargin = s->rightMargin = 8;
    s->lastPage = -1;
    s->forcedElement = -1;
}

void Init_Register_Pages(int count, Register_Page *pages)
{
    if (!pages)
        return;
    for (int i = 0; i < count; ++i)
        setDefaultsOf(&pages[i]);
}

// ---- shared nesting state ----------------------------------------------------------------------

Register_Level_State *Open_Register_Level(Register_Sheet *sheet, Register_Page *pages, int count)
{
    if (level >= REGISTER_LEVELS) {
        Put_Message_Mode(MESSAGE_STDOUT, "Zu viele verschachtelte Dialogseiten (h\x94" "chstens %d).",
                         REGISTER_LEVELS);
        return nullptr;
    }
    Register_Level_State &L = levels[++level];
    L = Register_Level_State();
    L.sheet = sheet;
    L.pages = pages;
    L.count = count;
    L.page = 0;
    const size_t n = static_cast<size_t>(count);
    L.areas = static_cast<int *>(Safe_Realloc(nullptr, n * sizeof(int), 1));
    L.escapes = static_cast<int *>(Safe_Realloc(nullptr, n * sizeof(int), 1));
    L.tables = static_cast<int *>(Safe_Realloc(nullptr, n * sizeof(int), 1));
    L.drawTable = static_cast<int *>(Safe_Realloc(nullptr, n * sizeof(int), 1));
    L.members = static_cast<int *>(Safe_Realloc(nullptr, n * sizeof(int), 1));
    for (int i = 0; i < count; ++i) {
        L.areas[i] = L.escapes[i] = L.tables[i] = -1;
        L.drawTable[i] = 1;
    }
    Set_Layout_Page_Depth(level);
    return &L;
}

void Close_Register_Level(void)
{
    if (level < 1)
        return;
    Register_Level_State &L = levels[level];
    Safe_Free(&L.areas);
    Safe_Free(&L.escapes);
    Safe_Free(&L.tables);
    Safe_Free(&L.drawTable);
    Safe_Free(&L.members);
    L = Register_Level_State();
    --level;
    Set_Layout_Page_Depth(level);
    acceptRequest = cancelRequest = refreshRequest = 0;
}

int Register_Level(void)
{
    return level;
}

Register_Level_State *Current_Register_Level(void)
{
    return level >= 1 ? &levels[level] : nullptr;
}

int Register_Page_Area(int page)
{
    const Register_Level_State *L = Current_Register_Level();
    return L && page >= 0 && page < L->count ? L->areas[page] : -1;
}

int Register_Page_Table(int page)
{
    const Register_Level_State *L = Current_Register_Level();
    return L && page >= 0 && page < L->count ? L->tables[page] : -1;
}

void Accept_Register_Sheet(void)
{
    acceptRequest = 1;
}

void Cancel_Register_Sheet(void)
{
    cancelRequest = 1;
}

void Refresh_Register_Sheet(void)
{
    refreshRequest = 1;
}

int Take_Register_Request(int which)
{
    int *flag = which == 0 ? &acceptRequest : which == 1 ? &cancelRequest : &refreshRequest;
    const int value = *flag;
    *flag = 0;
    return value;
}

void Clear_Register_Requests(void)
{
    acceptRequest = cancelRequest = 0;
}

void Set_Page_Release_Option(int on)
{
    releaseOption = on ? 1 : 0;
}

int Page_Release_Option(void)
{
    return releaseOption;
}

void Set_Register_Default_Button(int on)
{
    defaultButtonOn = on ? 1 : 0;
}

void Enable_Register_Default_Button(void)
{
    defaultButtonOn = 1;
}

void Disable_Register_Default_Button(void)
{
    defaultButtonOn = 0;
}

int Register_Default_Button(void)
{
    return defaultButtonOn;
}

SHEET_CENTRE *Register_Sheet_Centre(void)
{
    Start_Sheet_Centre(&pageCentre);
    return &pageCentre;
}

int Finish_Page_Values(int depth)
{
    Release_Page_Values(depth, releaseOption);
    return Run_Page_Checks(depth);
}

int Run_Page_Checks(int depth)
{
    if (depth < 1 || depth > level)
        return 0;
    const Register_Level_State &L = levels[depth];
    for (int i = 0; i < L.count; ++i)
        if (L.pages[i].check && L.pages[i].flag != -2)
            if (const int r = L.pages[i].check(L.tables[i]))
                return r;
    return 0;
}

void Rebuild_Register_Page(Register_Level_State *L, int i)
{
    Register_Page &p = L->pages[i];
    const int area = L->areas[i];
    if (area < 0)
        return;
    Clear_View_Area(area);
    Layout_Select_Area(area);
    if (p.fill)
        p.fill(area, L->tables[i]);
    if (L->tables[i] >= 0 && L->drawTable[i])
        Draw_Sheet_Table(L->tables[i]);
    Update_View_Area(area);
    if (p.scrollX >= 1 || p.scrollY >= 1) {
        // the stored pixel position comes back as it was left
        int x = 0, y = 0;
        Inquire_View_Area_Scroll(area, &x, &y);
        int dx = (p.scrollX > 0 ? p.scrollX : 0) - x, dy = (p.scrollY > 0 ? p.scrollY : 0) - y;
        Scroll_View_Area_By(area, &dx, &dy);
        p.scrollX = p.scrollY = -1;
    }
    Change_Activity_View_Area(area, 1);
    Update_View_Area(area);
    if (L->escapes[i] > 0)
        Change_Activity_PS(L->escapes[i], 1);
}

void Release_Register_Page(Register_Level_State *L, int i, int registered)
{
    const int area = L->areas[i];
    if (area < 0)
        return;
    Inquire_View_Area_Scroll(area, &L->pages[i].scrollX, &L->pages[i].scrollY);
    Undefine_Area_Tables(area);
    Undefine_View_Area(area);
    if (registered)
        Unregister_Layout_Area();
    L->areas[i] = L->tables[i] = -1;
}

void Define_Register_Page_Area(Register_Level_State *L, int i, int x1, int y1, int x2, int y2,
                               int registered)
{
    Register_Page &p = L->pages[i];
    if (p.flag == -2 || !p.fill)
        return;
    if (p.areaX >= 0 && p.areaWidth >= 1) {
        x1 += p.areaX;
        if (x2 > x1 + p.areaWidth - 1)
            x2 = x1 + p.areaWidth - 1;
    }
    if (p.areaY >= 0 && p.areaHeight >= 1) {
        y1 += p.areaY;
        if (y2 > y1 + p.areaHeight - 1)
            y2 = y1 + p.areaHeight - 1;
    }
    // made active when the page is shown
    L->escapes[i] = Add_Escape_Area_to_PS(x1, y1, x2, y2, 0, PAGE_AREA_ID + i);
    Set_Escape_Area_to_MouseMoveEvent(L->escapes[i], 1);
    const int area = Define_View_Area(x1, y1, x2, y2, p.hSlider ? 1 : 0, p.vSlider ? 1 : 0);
    L->areas[i] = area;
    if (area < 0)
        return;
    if (registered)
        Register_Layout_Area(level, area, x1, y1, x2, y2, &L->dx, &L->dy);
    if (p.rowSize > 0 && p.rowDraw) {
        const int right = p.tableWidth > 0 ? p.tableX + p.tableWidth
                                           : (x2 - x1) - 10 - (p.vSlider ? 17 : 0);
        L->tables[i] = Define_Sheet_Table(area, p.tableY, p.tableX, right, 20, p.rowSize, p.rowDraw);
    }
}

// ---- layout page -------------------------------------------------------------------------------

Register_Buttons Place_Register_Buttons(const Register_Sheet *s, int x1, int x2, int bottom)
{
    Register_Buttons b;
    const int type = s->type;
    const int by = bottom - 29, cx = (x1 + x2) / 2;
    b.helpX = s->status ? x1 + s->leftMargin + 32 : cx - 23;
    b.okX = x2 - s->rightMargin - 23;
    auto breakButton = [&] {
        b.breakButton = Add_Single_Button_to_PS(x1 + s->leftMargin - 3, by, 1, PAGE_BREAK_ID,
                                                nullptr, SYMBOLIC_BREAK_RASTER, 0);
        Set_Comment_to_Button_PS(b.breakButton, "abbrechen");
    };
    auto help = [&] {
        if (!s->helpTopic[0])
            return;
        b.helpX = s->status ? x1 + s->leftMargin + 32 : cx - 23;
        b.help = Add_Help_to_PS(b.helpX, by, 1, 0, 0, s->helpTopic);
        Set_Comment_to_Button_PS(b.help, "Hilfe");
    };
    auto ok = [&] {
        b.ok = Add_Single_Button_to_PS(b.okX, by, 1, PAGE_OK_ID, nullptr, SYMBOLIC_OK_RASTER, 0);
        Set_Comment_to_Button_PS(b.ok, "best\x84tigen");
    };
    switch (type) {
    case 1:
        b.breakButton = Add_Single_Button_to_PS(cx - 50, by, 1, PAGE_BREAK_ID, "Weiter      ",
                                                nullptr, 0);
        break;
    case 2:
    case 4:
        break;
    case 3:
        b.ok = Add_Single_Button_to_PS(cx - 50, by, 1, PAGE_OK_ID, "Weiter      ", nullptr, 0);
        break;
    case 6:
        ok();
        break;
    case 8:
        b.ok = Add_Single_Button_to_PS(cx - 50, bottom - 37, 1, PAGE_OK_ID, "Weiter      ", nullptr,
                                       0);
        break;
    case 9:
        help();
        ok();
        break;
    default:  // 0, 5, 7 and 10 on
        breakButton();
        help();
        if (type != 7)
            ok();
        break;
    }
    return b;
}

int Default_Register_Button(const Register_Sheet *s, const Register_Buttons &b)
{
    switch (s->type) {
    case 1:
    case 3:
    case 6:
    case 8:
        return b.ok ? b.ok : b.breakButton;
    case 5:
    case 9:
        return b.ok;
    default:
        return b.breakButton;
    }
}

void Define_Register_Frame(const Register_Sheet *s, int contentWidth, int contentHeight,
                           int *x1, int *y1, int *x2, int *y2)
{
    SHEET_CENTRE *centre = Register_Sheet_Centre();
    const int b = s->type == 2 ? 0 : 27;
    int w = contentWidth, h = contentHeight;
    const int maxW = NPIXEL_X - s->leftMargin - s->rightMargin - 15;
    const int maxH = NPIXEL_Y - 33 - s->topMargin - s->bottomMargin - b - 30;
    const int W = s->leftMargin + s->rightMargin + (w < maxW ? w : maxW);
    const int H = 33 + s->topMargin + s->bottomMargin + b + (h < maxH ? h : maxH);
    *x1 = centre->x - W / 2;
    *y1 = centre->y - H / 2;
    *x2 = *x1 + W - 1;
    *y2 = *y1 + H - 1;
    Check_Prop_Sheet_Frames(x1, y1, x2, y2);
}

int Define_Register_Prop_Sheet(const Register_Sheet *s, int reserve, int *x1, int *y1, int *x2,
                               int *y2)
{
    if (s->type == 4 || s->type == 8) {
        Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
        if (s->type == 8)
            KVTSetMinMaxSize(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
        Set_NoFrameFlag_to_Next_PropSheet();
        *x1 = 0;
        *y1 = 0;
        *x2 = NPIXEL_X - 1;
        *y2 = NPIXEL_Y - 1;
        if (!Define_Prop_Sheet(*x1, *y1, *x2, *y2, 0, 0, "", reserve, 1))
            return 0;
        if (s->type == 8) {
            pxFgc(MENUE_CI);
            pxRect(*x1, *y1, *x2, *y2);
        }
        return 1;
    }
    if (!Define_Prop_Sheet(*x1, *y1, *x2, *y2, 1, 0, s->title, reserve, 1))
        return 0;
    Set_Windows_Break_Button(PAGE_BREAK_ID);
    return 1;
}

void End_Register_Prop_Sheet(const Register_Sheet *s)
{
    Undefine_Prop_Sheet();
    if (s->type == 4 || s->type == 8)
        Set_Prop_Sheet_Screen_Base(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
}

void Draw_Register_Status(const Register_Sheet *s, int left, int right, int bottom, int dx, int dy)
{
    if (!s->status)
        return;
    char text[200] = "";
    s->status(text);
    text[sizeof text - 1] = 0;
    Draw_Text_Box(left + dx, bottom - 26 + dy, right + dx, bottom - 9 + dy, text, 209, 1, 4096,
                  BLACK_CI, BUTTON_CI);
}

int Run_Register_Element(Register_Level_State *L, int event)
{
    const Register_Sheet *s = L->sheet;
    Activate_Hover_Painter(0);
    const int handled = s->button ? s->button(event) : 0;
    Activate_Hover_Painter(1);
    if (!handled && L->reg && event >= 1000 && event < 1000 + L->count) {
        L->page = event - 1000;
    } else if (!handled && event >= PAGE_AREA_ID && event < PAGE_AREA_ID + 1000) {
        const int i = event - PAGE_AREA_ID;
        if (i < L->count && L->areas[i] >= 0) {
            const int t = L->tables[i];
            if (t < 0 || Edit_Sheet_Table(t) == 0)
                Edit_View_Area(L->areas[i]);
        }
    }
    if (Take_Register_Request(1))
        return PAGE_BREAK_ID;
    if (Take_Register_Request(0))
        return PAGE_OK_ID;
    return 0;
}

int Edit_Layout_Page(Register_Sheet *s, Register_Page *area)
{
    if (!s || !area)
        return 0;
    if (level >= REGISTER_LEVELS) {
        Open_Register_Level(s, area, 1);  // logs the refusal
        return 0;
    }
    Hover_Painter();
    const bool registered = s->type != 1 && s->type != 3;
    int x1, y1, x2, y2;
    Define_Register_Frame(s, s->pageWidth, s->pageHeight, &x1, &y1, &x2, &y2);
    if (!Define_Register_Prop_Sheet(s, s->option + 105, &x1, &y1, &x2, &y2))
        return 0;
    Register_Level_State *L = Open_Register_Level(s, area, 1);
    const int top = (s->type == 4 || s->type == 8) ? 0 : 33;
    const int b = (s->type == 2 || s->type == 4) ? 0 : 27;
    Define_Register_Page_Area(L, 0, x1 + s->leftMargin, y1 + top + s->topMargin,
                              x2 - s->rightMargin, y2 - b - s->bottomMargin, registered);
    const Register_Buttons buttons = Place_Register_Buttons(s, x1, x2, y2);
    if (s->defined)
        s->defined(x1, y1, x2, y2);
    if (area->tableCallback)
        area->tableCallback(L->tables[0]);
    if (Register_Default_Button())
        if (const int jump = Default_Register_Button(s, buttons))
            Move_Mouse_Cursor_to_Button_of_PS(jump);
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&L->dx, &L->dy);

    SHEET_CENTRE *centre = Register_Sheet_Centre();
    int result = 0;
    for (;;) {
        Clear_Register_Requests();
        Draw_Register_Status(s, buttons.helpX + 30, buttons.okX - 20, y2, L->dx, L->dy);
        if (buttons.ok && Register_Default_Button())
            Change_Activity_PS(buttons.ok, 1);
        if (s->cycle)
            s->cycle(L->page);
        Rebuild_Register_Page(L, 0);
        if (Take_Register_Request(2))
            Rebuild_Register_Page(L, 0);
        int event;
        if (s->forcedElement >= 0) {
            event = s->forcedElement;
            s->forcedElement = -1;
        } else {
            event = Edit_Prop_Sheet();
        }
        if (event != PAGE_BREAK_ID && event != PAGE_OK_ID)
            event = Run_Register_Element(L, event);
        if (event == PAGE_BREAK_ID) {
            if (s->cancel && s->cancel())
                continue;
            result = 0;
            break;
        }
        if (event == PAGE_OK_ID) {
            if (Finish_Page_Values(level))
                continue;
            if (s->accept && s->accept())
                continue;
            result = 1;
            break;
        }
    }
    // the centre follows the user's moves of the page
    centre->x += L->dx;
    centre->y += L->dy;
    Release_Page_Values(level, releaseOption);
    Release_Register_Page(L, 0, registered);
    if (s->end)
        s->end();
    s->lastPage = L->page;
    End_Register_Prop_Sheet(s);
    Close_Register_Level();
    return result;
}

// ---- preliminary remark ------------------------------------------------------------------------

namespace {

enum { REMARK_CAPACITY = 5000 };
char *remarkBuffer = nullptr;
int remarkActivity = 1;

void fillRemark(int area, int)
{
    Add_Editor_to_View_Area(area, 10, 10, 430, 210, remarkBuffer, REMARK_CAPACITY,
                            Nearest_RGB_Color(0, 0, 0), Nearest_RGB_Color(255, 255, 255), 1,
                            &remarkActivity);
}

} // namespace

int Edit_Preliminary_Remark(char **text)
{
    if (!text)
        return 0;
    static int prepared = 0;
    static Register_Sheet sheet;
    static Register_Page page;
    if (!prepared) {
        Init_Register_Sheet(&sheet);
        sheet.pageHeight = 220;
        sheet.pageWidth = 440;
        Init_Register_Pages(1, &page);
        page.tableY = 30;
        page.tableX = 10;
        prepared = 1;
    }
    sheet.forcedElement = -1;
    Copy_Bounded(sheet.title, "Vorbemerkung", sizeof sheet.title);
    Copy_Bounded(page.caption, "Vorbemerkung", sizeof page.caption);
    page.fill = fillRemark;
    char *buffer = Alloc_Text_Copy(*text ? *text : "", REMARK_CAPACITY);
    if (!buffer)
        return 0;
    if (!*text)
        buffer[0] = 0;
    char *outer = remarkBuffer;
    remarkBuffer = buffer;
    const int confirmed = Edit_Layout_Page(&sheet, &page);
    remarkBuffer = outer;
    if (confirmed) {
        char *copy = static_cast<char *>(std::malloc(std::strlen(buffer) + 1));
        if (copy) {
            std::strcpy(copy, buffer);
            std::free(*text);
            *text = copy;
        }
    }
    std::free(buffer);
    return confirmed ? 1 : 0;
}
