// String lists of property sheets (see the header).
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
