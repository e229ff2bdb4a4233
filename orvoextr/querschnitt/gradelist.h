// The user grade list shared by the steel and the aluminium grade tables: a growable array of
// grade records, each identified by its user code (the low 15 bits of the caller's code with bit
// 0x8000 set). The position found last is remembered, since the same grade is looked up again and
// again while a member is checked. The texts of a record belong to the list; the function given
// at construction releases them whenever a record leaves the list.
#pragma once

#include "kvtlib/kvtmem.h"

#include <cstddef>
#include <cstring>

enum { USER_GRADE_BIT = 0x8000 };

struct PS_STRINGLIST;

// Appends the name of each of the n codes to a property sheet's string list (colour BLACK_CI);
// the last position holding the selected code, 0 when none holds it, without codes or for n <= 0.
int Fill_Grade_Stringlist(PS_STRINGLIST *sheet, const int *codes, int n, int selected,
                          const char *(*name)(int code));

// The code under which a user grade is stored.
inline int userGradeCode(int code)
{
    return (code & 0x7fff) | USER_GRADE_BIT;
}

template <typename Grade>
class UserGradeList {
public:
    using ReleaseTexts = void (*)(Grade *);

    UserGradeList(const char *source, ReleaseTexts release) : source_(source), release_(release) {}

    int count() const { return count_; }

    // The grade at position i, null outside 0..count-1.
    Grade *at(int i) { return i >= 0 && i < count_ ? &items_[i] : nullptr; }

    // Position of the grade stored under the user code of code; -1 when there is none.
    int find(int code)
    {
        const int wanted = userGradeCode(code);
        if (last_ >= 0 && last_ < count_ && items_[last_].code == wanted)
            return last_;
        for (int i = 0; i < count_; ++i) {
            if (items_[i].code == wanted) {
                last_ = i;
                return i;
            }
        }
        return -1;
    }

    // The slot for the grade with the user code of code: its own slot when it is stored (its
    // texts still in place, for the caller to release after copying the new ones), else a new
    // zeroed slot at the end. Null when the list cannot grow. The list may move: a pointer into
    // it taken before is stale afterwards.
    Grade *slotFor(int code)
    {
        const int i = find(code);
        if (i >= 0)
            return &items_[i];
        if (count_ >= capacity_) {
            void *grown = KVTRealloc(source_, __LINE__, "null", items_,
                                     sizeof(Grade) * static_cast<size_t>(count_ + 10));
            if (!grown)
                return nullptr;
            items_ = static_cast<Grade *>(grown);
            capacity_ = count_ + 10;
        }
        Grade *slot = &items_[count_++];
        *slot = Grade{};
        return slot;
    }

    // Takes the grade with the user code of code out of the list; 1 when it was there.
    int remove(int code)
    {
        const int i = find(code);
        if (i < 0)
            return 0;
        release_(&items_[i]);
        --count_;
        if (i < count_)
            std::memmove(&items_[i], &items_[i + 1],
                         sizeof(Grade) * static_cast<size_t>(count_ - i));
        return 1;
    }

    // Empties the list; its storage is kept for the next grades.
    void clear()
    {
        for (int i = 0; i < count_; ++i)
            release_(&items_[i]);
        count_ = 0;
    }

private:
    const char *source_;
    ReleaseTexts release_;
    Grade *items_ = nullptr;
    int count_ = 0;
    int capacity_ = 0;
    int last_ = -1;
};
