// Shared fixture of the sheet layout, row table and dialog tests: a sheet with one view area at
// (150, 150)-(550, 450), scripted input and item lookups.
#pragma once

#include "mutools/sheetlayout.h"
#include "mutools/viewarea.h"

#include "platform/orvowin/propsheet.h"
#include "platform/orvowin/px/pxgraf.h"
#include "platform/orvowin/script.h"
#include "platform/orvowin/tests/lazyapp.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace sheettest {

enum { AX1 = 150, AY1 = 150, AX2 = 550, AY2 = 450 };

inline void click(int x, int y)
{
    KVTPostMouse(KVT_LEFT_DOWN, x, y);
    KVTPostMouse(KVT_LEFT_UP, x, y);
}

inline void type(const char *text)
{
    for (const char *p = text; *p; ++p)
        KVTPostKey(static_cast<unsigned char>(*p));
}

// Runs pass() with the keys typed once the editor waits (keys waiting at a click are dropped).
inline int withKeys(const std::vector<int> &keys, const std::function<int()> &pass)
{
    int step = 0;
    KVTSetIdleScript([&step, keys] {
        if (step++ == 0)
            for (int k : keys)
                KVTPostKey(k);
    });
    const int result = pass();
    KVTSetIdleScript({});
    return result;
}

inline std::vector<int> keysOf(const char *text, int end = 13)
{
    std::vector<int> keys;
    for (const char *p = text; *p; ++p)
        keys.push_back(static_cast<unsigned char>(*p));
    keys.push_back(end);
    return keys;
}

inline std::vector<View_Area_Item *> items(int area, int type = 0)
{
    std::vector<View_Area_Item *> list;
    Scrollable_View_Area *s = View_Area_Slot(area);
    for (View_Area_Item *i = s ? s->first : nullptr; i; i = i->next)
        if (type == 0 || i->type == type)
            list.push_back(i);
    return list;
}

inline View_Area_Item *labelWithText(int area, const char *text)
{
    for (View_Area_Item *i : items(area, VA_LABEL))
        if (i->text && std::strcmp(i->text, text) == 0)
            return i;
    return nullptr;
}

class SheetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureTestApplication();
        Init_Prop_Sheets();
        pxResetState();
        KVTClearInput();
        KVTScriptClear();
        M_LEFT = M_RIGHT = M_SCROLL = 0;
        Set_Picture_Path(KOLPS_SOURCE_DIR "/data");
        ASSERT_GT(Define_Prop_Sheet(100, 100, 700, 600, 1, 0, "Ansicht", 40, 1), 0);
        area = Define_View_Area(AX1, AY1, AX2, AY2, 0, 1);
        ASSERT_GE(area, 0);
        Set_View_Area_Back_Color(area, Nearest_RGB_Color(255, 251, 240));
        while (Count_Layout_Areas() > 0)
            Unregister_Layout_Area();
        for (int d = 0; d < LAYOUT_PAGE_DEPTHS; ++d)
            Release_Page_Values(d, 1);
        Set_Layout_Page_Depth(0);
        Layout_Set_Transform(0, 0, 0, 1);
        Layout_Set_Line_Mode(1);
        Layout_Select_Area(area);
    }
    void TearDown() override
    {
        // Fields registered by the test point into the fixture; they are released (and their
        // values written back, as a closing page does) while the fixture still lives.
        for (int d = 0; d < LAYOUT_PAGE_DEPTHS; ++d)
            Release_Page_Values(d, 1);
        Layout_Select_Area(-1);
        while (Count_Layout_Areas() > 0)
            Unregister_Layout_Area();
        Undefine_All_View_Areas();
        while (Count_Prop_Sheets() > 0)
            Undefine_Prop_Sheet();
        KVTClearInput();
        KVTScriptClear();
        KVTSetIdleScript({});
        M_LEFT = M_RIGHT = M_SCROLL = 0;
    }
    void paint()
    {
        Scrollable_View_Area *s = View_Area_Slot(area);
        View_Area_Paint(s->scrollX, s->scrollY, s->x1, s->y1, s->x2, s->y2, s);
    }
    // For dialogs that open their own sheet: the fixture's sheet and area removed.
    void removeSheet()
    {
        Undefine_All_View_Areas();
        while (Count_Prop_Sheets() > 0)
            Undefine_Prop_Sheet();
        area = -1;
    }
    QImage grabArea() const
    {
        return pxScreenImage().copy(AX1, AY1, AX2 - AX1 + 1, AY2 - AY1 + 1);
    }
    int area = -1;
};

} // namespace sheettest
