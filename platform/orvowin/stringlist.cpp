// String lists of property sheets and the list and picture fields of view areas (see the header).
#include "platform/orvowin/stringlist.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

struct PS_STRINGLIST {
    struct Entry {
        int color;
        std::string text;
    };
    std::vector<Entry> entries;
};

PS_STRINGLIST *Create_Stringlist_of_PS(void)
{
    return new (std::nothrow) PS_STRINGLIST;
}

void Free_Stringlist_of_PS(PS_STRINGLIST *list)
{
    delete list;
}

int Fill_Stringlist_of_PS(PS_STRINGLIST *list, int colorIndex, const char *text)
{
    if (!list)
        return 0;
    try {
        list->entries.push_back({colorIndex, text ? std::string(text) : std::string()});
    } catch (const std::bad_alloc &) {
        return 0;
    }
    return static_cast<int>(list->entries.size());
}

void Truncate_Stringlist_of_PS(PS_STRINGLIST *list, int n)
{
    if (list && n >= 0 && static_cast<size_t>(n) < list->entries.size())
        list->entries.resize(static_cast<size_t>(n));
}

int Count_Stringlist_of_PS(const PS_STRINGLIST *list)
{
    return list ? static_cast<int>(list->entries.size()) : 0;
}

const char *Stringlist_Text_of_PS(const PS_STRINGLIST *list, int i)
{
    if (!list || i < 0 || static_cast<size_t>(i) >= list->entries.size())
        return nullptr;
    return list->entries[static_cast<size_t>(i)].text.c_str();
}

int Stringlist_Color_of_PS(const PS_STRINGLIST *list, int i)
{
    if (!list || i < 0 || static_cast<size_t>(i) >= list->entries.size())
        return -1;
    return list->entries[static_cast<size_t>(i)].color;
}

// ---- View-area fields -----------------------------------------------------------------------

namespace {

struct ViewAreaSlot {
    bool open = false;
    std::vector<VIEW_AREA_FIELD> fields;
};

ViewAreaSlot g_areas[VIEW_AREA_SLOTS];

ViewAreaSlot *openArea(int area)
{
    if (area < 0 || area >= VIEW_AREA_SLOTS || !g_areas[area].open)
        return nullptr;
    return &g_areas[area];
}

bool append(ViewAreaSlot *slot, const VIEW_AREA_FIELD &field)
{
    try {
        slot->fields.push_back(field);
    } catch (const std::bad_alloc &) {
        return false;
    }
    return true;
}

}  // namespace

int Open_View_Area_Fields(int area)
{
    if (area < 0 || area >= VIEW_AREA_SLOTS)
        return 0;
    g_areas[area].fields.clear();
    g_areas[area].open = true;
    return 1;
}

int Close_View_Area_Fields(int area)
{
    if (area < 0 || area >= VIEW_AREA_SLOTS)
        return 0;
    g_areas[area].fields.clear();
    g_areas[area].open = false;
    return 1;
}

int Count_View_Area_Fields(int area)
{
    ViewAreaSlot *slot = openArea(area);
    return slot ? static_cast<int>(slot->fields.size()) : 0;
}

const VIEW_AREA_FIELD *Get_View_Area_Field(int area, int i)
{
    ViewAreaSlot *slot = openArea(area);
    if (!slot || i < 0 || static_cast<size_t>(i) >= slot->fields.size())
        return nullptr;
    return &slot->fields[static_cast<size_t>(i)];
}

int Add_Picture_to_View_Area(int area, const char *file, int x1, int y1, int x2, int y2, int flags)
{
    ViewAreaSlot *slot = openArea(area);
    if (!slot)
        return 0;
    VIEW_AREA_FIELD field{};
    field.kind = VIEW_FIELD_PICTURE;
    field.x1 = x1;
    field.y1 = y1;
    field.x2 = x2;
    field.y2 = y2;
    field.flags = flags;
    snprintf(field.file, sizeof field.file, "%s", file ? file : "");
    return append(slot, field) ? 1 : 0;
}

int Add_Stringlist_to_View_Area(int area, int x, int y, const PS_LIST_ITEM *items, int flags,
                                int width, int count, int *index, VIEW_AREA_LIST_CALLBACK changed)
{
    ViewAreaSlot *slot = openArea(area);
    if (!slot || !index)
        return 0;
    if (*index < 0 || *index >= count)
        *index = 0;
    VIEW_AREA_FIELD field{};
    field.kind = VIEW_FIELD_STRINGLIST;
    field.x1 = x;
    field.y1 = y;
    field.flags = flags;
    field.items = items;
    field.width = width;
    field.count = count;
    field.index = index;
    field.changed = changed;
    return append(slot, field) ? 1 : 0;
}
