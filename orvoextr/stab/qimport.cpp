// The store of imported cross sections.
#include "qimport.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Keeps imported sections in a doubly linked list whose ends are first and last; new entries are
// allocated here and own their text. A successful keyword search leaves cursor on the line after
// the match, and the line reader hands out the text from there, so the search has to come first
// and another successful one redirects the reading. Deleting takes an entry off the list at once,
// but a referenced one keeps its memory until its count falls to zero. Merging, dropping and
// clearing go through that same deletion.
ImportedSection *first = nullptr, *last = nullptr;
// Line cursor of the keyword search: the next line of the text searched last.
const char *cursor = nullptr;
// The line Next_Imported_Line hands out (without its line end).
char lineBuffer[IMPORTED_LINE_MAX + 1];

// A name byte that would end the bracketed name or its line becomes a blank.
char nameByte(char c)
{
    return c == '\xAE' || c == '\xAF' || c == '\n' || c == '\r' || c == '\0' ? ' ' : c;
}

void setName(ImportedSection *e, const char *name) { Format_Imported_Name(e->name, name); }

// An entry without a neighbour on one side stands at that end of the list, so first or last is
// moved instead of a neighbour's link.
void unlink(ImportedSection *e)
{
    (e->previous ? e->previous->next : first) = e->next;
    (e->next ? e->next->previous : last) = e->previous;
    e->previous = e->next = nullptr;
}

void freeEntry(ImportedSection *e)
{
    // The cursor may point into the text about to be freed; once cleared, the next line request
    // returns null instead of reading released memory.
    if (cursor && e->text && cursor >= e->text && cursor < e->text + e->length)
        cursor = nullptr;
    std::free(e->text);
    std::free(e);
}

// The line after the line at p, or none at the end of the text.
const char *nextLine(const char *p)
{
    const char *nl = std::strchr(p, '\n');
    // A line end that closes the text starts no further line: "a\nb\n" has two lines, and asking
    // for the line after b gives null.
    return nl && nl[1] ? nl + 1 : nullptr;
}

} // namespace

void Format_Imported_Name(char *out, const char *name)
{
    // The format both pads and cuts: a name of 3 characters gets 21 blanks, one of 30 loses its
    // last 6. Null counts as an empty name.
    std::snprintf(out, IMPORTED_NAME_LENGTH + 1, "%-24.24s", name ? name : "");
    for (int i = 0; i < IMPORTED_NAME_LENGTH; ++i)
        out[i] = nameByte(out[i]);
}

ImportedSection *New_Imported_Section(void)
{
    auto *e = static_cast<ImportedSection *>(std::calloc(1, sizeof(ImportedSection)));
    if (!e)
        return nullptr;
    setName(e, "");
    e->previous = last;
    (last ? last->next : first) = e;
    last = e;
    return e;
}

int Set_Imported_Section_Text(ImportedSection *e, const char *text)
{
    if (!e)
        return 0;
    char *copy = nullptr;
    int32_t length = 0;
    if (text) {
        length = static_cast<int32_t>(std::strlen(text) + 1);
        copy = static_cast<char *>(std::malloc(size_t(length)));
        if (!copy)
            return 0;
        std::memcpy(copy, text, size_t(length));
    }
    // The old text goes only after the copy exists, so a failed allocation leaves the entry
    // unchanged and text may even be the entry's own.
    std::free(e->text);
    e->text = copy;
    e->length = length;
    return 1;
}

void Delete_Imported_Section(ImportedSection *e)
{
    // A detached entry is already off the list. Its links are null, so unlinking it again would
    // overwrite first and last and lose the store.
    if (!e || e->detached)
        return;
    unlink(e);
    if (e->references > 0)
        e->detached = 1;  // still referenced by member sections: freed with the last reference
    else
        freeEntry(e);
}

ImportedSection *Copy_Imported_Section(const ImportedSection *e)
{
    if (!e)
        return nullptr;
    ImportedSection *c = New_Imported_Section();
    if (!c)
        return nullptr;
    c->type = e->type;
    std::memcpy(c->name, e->name, sizeof c->name);
    // The copy starts without references or print mark. If its text cannot be allocated, the
    // half-filled entry is taken out of the store again.
    if (e->text && !Set_Imported_Section_Text(c, e->text)) {
        Delete_Imported_Section(c);
        return nullptr;
    }
    return c;
}

ImportedSection *Ref_Imported_Section(ImportedSection *e, int delta)
{
    if (!e)
        return nullptr;
    e->references += delta;
    // An entry still in the store stays even with a count of zero, until it is deleted or dropped
    // as unreferenced.
    if (e->detached && e->references <= 0) {
        freeEntry(e);
        return nullptr;
    }
    return e;
}

void Drop_Unreferenced_Sections(void)
{
    for (ImportedSection *e = first; e;) {
        // The successor is read first because the deletion may free e.
        ImportedSection *n = e->next;
        if (e->references <= 0)
            Delete_Imported_Section(e);
        e = n;
    }
}

int Compare_Imported_Sections(const ImportedSection *a, const ImportedSection *b)
{
    if (!a || !b)
        return 1;
    // Zero means equal, as with strcmp. References and print marks do not count, so entries in
    // different use can still be merged.
    if (a->type != b->type || a->length != b->length || std::strcmp(a->name, b->name) != 0)
        return 1;
    if (a->length > 0 && (!a->text || !b->text || std::memcmp(a->text, b->text, size_t(a->length)) != 0))
        return 1;
    return 0;
}

ImportedSection *Merge_Imported_Section(ImportedSection *e)
{
    if (!e || e->detached)
        return e;
    for (ImportedSection *o = first; o; o = o->next) {
        if (o != e && Compare_Imported_Sections(o, e) == 0) {
            // The references move over before the deletion, so e is freed at once; holders of e
            // have to go on with the returned entry.
            o->references += e->references;
            e->references = 0;
            Delete_Imported_Section(e);
            return o;
        }
    }
    return e;
}

int Imported_Section_Type(const ImportedSection *e) { return e ? e->type : 0; }

const char *Imported_Section_Name(const ImportedSection *e) { return e ? e->name : nullptr; }

int Imported_Section_Position(const ImportedSection *e)
{
    int n = 1;
    for (const ImportedSection *o = first; o; o = o->next, ++n)
        if (o == e)
            return n;
    return 0;
}

ImportedSection *Imported_Section_At(int position)
{
    if (position < 1)
        return nullptr;
    ImportedSection *o = first;
    while (o && --position > 0)
        o = o->next;
    return o;
}

int Count_Imported_Sections(void)
{
    int n = 0;
    for (const ImportedSection *o = first; o; o = o->next)
        ++n;
    return n;
}

int Find_Imported_Keyword(const ImportedSection *e, const char *keyword, int *value)
{
    if (!e || !e->text || !keyword)
        return 0;
    const size_t k = std::strlen(keyword);
    // The search starts at the second line and compares only the keyword's own length, so a longer
    // word beginning with it matches too. A failed search leaves the cursor where it was.
    for (const char *p = nextLine(e->text); p; p = nextLine(p)) {
        if (std::strncmp(p, keyword, k) == 0) {
            if (value)
                *value = std::atoi(p + k);
            cursor = nextLine(p);
            return 1;
        }
    }
    return 0;
}

const char *Next_Imported_Line(void)
{
    if (!cursor)
        return nullptr;
    const char *p = cursor;
    size_t n = std::strcspn(p, "\r\n");
    if (n >= sizeof lineBuffer)
        n = sizeof lineBuffer - 1;
    std::memcpy(lineBuffer, p, n);
    lineBuffer[n] = '\0';
    // The cursor passes the whole line even when the buffer got only its beginning. The next call
    // overwrites the buffer.
    cursor = nextLine(p);
    return lineBuffer;
}

int Get_Imported_Value(const ImportedSection *e, const char *key, double *value)
{
    if (!e || !e->text || !key || std::strlen(key) != 4)
        return 0;
    const char *p = nextLine(e->text);
    while (p && std::strncmp(p, "VALUES", 6) != 0)
        p = nextLine(p);
    // Only lines after the VALUES line count, and the first one with the key decides: if no number
    // follows it, the result is 0 and value stays untouched.
    for (p = p ? nextLine(p) : nullptr; p; p = nextLine(p)) {
        if (std::strncmp(p, key, 4) == 0) {
            char *end = nullptr;
            const double v = std::strtod(p + 4, &end);
            if (end == p + 4)
                return 0;
            if (value)
                *value = v;
            return 1;
        }
    }
    return 0;
}

void Clear_Print_Marks(void)
{
    for (ImportedSection *o = first; o; o = o->next)
        o->print_mark = 0;
}

void Mark_For_Print(ImportedSection *e)
{
    if (e)
        e->print_mark = 1;
}

int Rename_Imported_Section(ImportedSection *e, const char *name)
{
    if (!e)
        return 0;
    // The name field changes even when the text has no place for the name and the result is 0.
    setName(e, name);
    if (!e->text)
        return 0;
    // The OBJECT line as the keyword search finds it (never the first line).
    const char *p = nextLine(e->text);
    while (p && std::strncmp(p, "OBJECT", 6) != 0)
        p = nextLine(p);
    // The name follows the three numbers on their line (7Q-QELM) or stands on the line after
    // them (the export files written here): the first of the two lines that holds 0xAE.
    p = p ? nextLine(p) : nullptr;
    size_t lineLength = p ? std::strcspn(p, "\n") : 0;
    const char *open = p ? static_cast<const char *>(std::memchr(p, 0xAE, lineLength)) : nullptr;
    if (p && !open && (p = nextLine(p)) != nullptr) {
        lineLength = std::strcspn(p, "\n");
        open = static_cast<const char *>(std::memchr(p, 0xAE, lineLength));
    }
    const char *close = open ? static_cast<const char *>(
                                   std::memchr(open + 1, 0xAF, lineLength - size_t(open + 1 - p)))
                             : nullptr;
    if (!close)
        return 0;
    char *dst = e->text + (open + 1 - e->text);
    const size_t room = size_t(close - open - 1), n = std::strlen(name ? name : "");
    // The name is overwritten in place, so the text keeps its length and the bracket its width:
    // with room for 6, "AB" gets 4 blanks and an 8-character name loses 2.
    for (size_t i = 0; i < room; ++i)
        dst[i] = i < n ? nameByte(name[i]) : ' ';
    return 1;
}

void Clear_Imported_Sections(void)
{
    // Every deletion moves first on, also for referenced entries, which are unlinked but not
    // freed; so the loop ends.
    while (first)
        Delete_Imported_Section(first);
    cursor = nullptr;
}
