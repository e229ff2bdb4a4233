// Thin-walled section model: the node and line lists, the published section record, keys of the
// last built section, the saved arrays, line lookups, the provider slot and the message printer.
#include "orvoextr/querschnitt/dwqbintern.h"

#include "kvtlib/kvtmem.h"
#include "orvoextr/querschnitt/xmasque.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

// Keeps the one module-wide cross section in dwqb as two linked lists, nodes and lines, in the
// order they were added. Nodes must be added before the lines that name them, since a line turns
// its node numbers into pointers at once. Clearing moves the records to free lists, from which
// later additions draw first. Saving copies both lists into the fixed arrays of the published
// section, and lookups by number scan the line list. The provider object shares this state and is
// released with the section.
int profileManagerSwitch = 0;
int DWQB_Run_Mode = 0;
DWQB_Section DWQB_Current_Section = {" ", -1, -1, -1, 0, 0, 0, {}, {}, {}, {}, {}, {}, {}, 0, {}};
DWQB_Module dwqb;

static const char *const kTag = "dwqb";

void Print_DWQB_Message(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::fflush(stdout);
}

int Get_DWQB_Status(void)
{
    return dwqb.status;
}

DWQB_Node *Get_DWQB_First_Node(void)
{
    return dwqb.node_head;
}

DWQB_Line *Get_DWQB_First_Line(void)
{
    return dwqb.line_head;
}

void Clear_DWQB(void)
{
    dwqb.status = DWQB_STATUS_OK;
    // Both lists go to the front of their free lists in one step.
    if (dwqb.line_head) {
        // The tail is set whenever the head is, so hooking the old free list behind it moves the
        // whole list without a walk.
        dwqb.line_tail->next = dwqb.line_free;
        dwqb.line_free = dwqb.line_head;
    }
    if (dwqb.node_head) {
        dwqb.node_tail->next = dwqb.node_free;
        dwqb.node_free = dwqb.node_head;
    }
    dwqb.line_head = dwqb.line_tail = nullptr;
    dwqb.node_head = dwqb.node_tail = nullptr;
    // The cached line now lies on the free list and may be reused under another number, so the
    // cache must go with the lists.
    dwqb.cache_nummer = 0;
    dwqb.cache_line = nullptr;

    Release_Masque(dwqb.mask);
    Release_Masque(dwqb.mask2);
    dwqb.mask = dwqb.mask2 = nullptr;
    dwqb.mask_failed = dwqb.mask2_failed = 0;

    // The key is kept; with the object and the failure mark gone, the next request creates anew
    // even for the same key.
    if (dwqb.provider_object && dwqb.provider && dwqb.provider->release)
        dwqb.provider->release(dwqb.provider_object, dwqb.provider->user);
    dwqb.provider_object = nullptr;
    dwqb.provider_failed = 0;
}

void Reset_DWQB(void)
{
    Clear_DWQB();
    DWQB_Section &s = DWQB_Current_Section;
    std::memset(s.name, 0, sizeof s.name);
    s.name[0] = ' ';
    for (double &v : s.values)
        v = 0.0;
    s.id1 = s.id2 = s.id3 = -1;
    s.flags = 0;
    // The saved arrays keep their old contents; the zero counts alone mark them as empty.
    s.n_lines_saved = s.n_nodes_saved = 0;
    s.n_cells = 0;
}

void Reset_DWQB_Module_For_Tests(void)
{
    // Must come before the table is dropped, because clearing releases the held object through
    // that table.
    Reset_DWQB();
    dwqb.provider = nullptr;
    dwqb.provider_key = 0.0;
    DWQB_Run_Mode = 0;
    Release_DWQB_Run_Blocks();
    Reset_DWQB_Masque_Defaults_For_Tests();
}

namespace {
// Takes a zeroed record from the free list, or allocates one, and appends it to the list. A failed
// allocation leaves the section incomplete (status 6, so that the section-value run refuses it)
// and returns null.
template <class T> T *Append_Record(T *&free_list, T *&head, T *&tail)
{
    T *r = free_list;
    if (r)
        free_list = r->next;
    else
        r = static_cast<T *>(KVTMalloc(kTag, __LINE__, "null", sizeof(T)));
    if (!r) {
        // The status stays set through later successful additions until Clear_DWQB resets it.
        dwqb.status = DWQB_STATUS_MISSING_NODE;
        return nullptr;
    }
    // Also wipes the link left from the free list, so the new tail ends the list. The free list
    // head was advanced before this.
    std::memset(r, 0, sizeof *r);
    r->prev = tail;
    if (tail)
        tail->next = r;
    else
        head = r;
    tail = r;
    return r;
}
} // namespace

void Add_DWQB_Node(int nummer, double y, double z)
{
    DWQB_Node *n = Append_Record(dwqb.node_free, dwqb.node_head, dwqb.node_tail);
    if (!n)
        return;
    n->nummer = nummer;
    n->y = y;
    n->z = z;
}

void Add_DWQB_Line(int nummer, int kenn, int anf, int end, const double *par)
{
    DWQB_Line *l = Append_Record(dwqb.line_free, dwqb.line_head, dwqb.line_tail);
    if (!l)
        return;
    // Defaults for a line whose arc is not computed because an end node is missing: direction
    // cosine 1 and the usual tolerance.
    l->arc.cos_dir = 1.0;
    l->arc.tol = 0.001;
    for (DWQB_Outline_Segment &s : l->seg)
        s.flags = DWQB_SEG_UNSET;

    static const double zero[9] = {};
    const double *p = par ? par : zero;
    l->nummer = nummer;
    l->kenn = kenn;
    l->t_anf = p[0];
    l->t_end = p[1];
    l->rot_anf = p[3];
    l->rot_end = p[4];
    for (int i = 0; i < 4; ++i)
        l->rad[i] = p[5 + i];
    // Plain mean of both ends: 0.8 and 1.2 give 1.0.
    l->t_mittel = (l->t_anf + l->t_end) / 2.0;

    // One pass resolves both ends. A line that starts and ends at the same node counts there as
    // two line ends.
    for (DWQB_Node *n = dwqb.node_head; n; n = n->next) {
        if (n->nummer == anf) {
            l->anf = n;
            ++n->n_lines;
        }
        if (n->nummer == end) {
            l->end = n;
            ++n->n_lines;
        }
    }
    // p[2], the rise, is used only here and not stored with the other parameters. A line lacking a
    // node stays in the list with a null end, and the status reports it.
    if (l->anf && l->end)
        Calc_DWQB_Arc(l->anf->y, l->anf->z, l->end->y, l->end->z, p[2], l->t_anf, l->t_end, 0.001,
                      &l->arc);
    else
        dwqb.status = DWQB_STATUS_MISSING_NODE;
}

void Add_DWQB_Straight_Line(int nummer, int anf, int end, double t)
{
    const double par[9] = {t, t, 0, 0, 0, 0, 0, 0, 0};
    Add_DWQB_Line(nummer, 0, anf, end, par);
}

int Save_DWQB_Arrays(void)
{
    DWQB_Section &s = DWQB_Current_Section;
    // Both counts are zeroed first and grow with each entry, so they stay right when the arrays
    // fill up. With 101 nodes the first 100 are saved, no line is, and the result is 1.
    s.n_nodes_saved = 0;
    s.n_lines_saved = 0;
    int i = 0;
    for (DWQB_Node *n = dwqb.node_head; n; n = n->next, ++i) {
        // The mark is the node's index in the saved arrays; the line loop below relies on it, so
        // nodes go first.
        n->mark = i;
        if (i >= DWQB_SAVED_MAX)
            return 1;
        s.node_nr[i] = n->nummer;
        s.node_y[i] = static_cast<float>(n->y);
        s.node_z[i] = static_cast<float>(n->z);
        s.n_nodes_saved = i + 1;
    }
    int j = 0;
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next, ++j) {
        if (j >= DWQB_SAVED_MAX)
            return 1;
        s.line_nr[j] = l->nummer;
        // Stores the index, not the node number; -1 stands for a missing end.
        s.line_anf[j] = l->anf ? l->anf->mark : -1;
        s.line_end[j] = l->end ? l->end->mark : -1;
        s.line_t[j] = static_cast<float>(l->t_mittel);
        s.n_lines_saved = j + 1;
    }
    return 0;
}

int Compare_DWQB_Key(const DWQB_Key *a, const DWQB_Key *b)
{
    if (!a)
        return b ? -1 : 0;
    if (!b)
        return 1;
    // Covers the 128 data bytes and len, but stops before capacity and the block pointer, which
    // may differ between equal keys.
    int c = std::memcmp(a, b, offsetof(DWQB_Key, len) + sizeof(a->len));
    if (c != 0)
        return c;
    // Both lengths are equal here, so a's length fits both blocks.
    if (a->len > 0) {
        if (!a->block)
            return b->block ? -1 : 0;
        if (!b->block)
            return 1;
        return std::memcmp(a->block, b->block, static_cast<size_t>(a->len));
    }
    return 0;
}

// The target must be initialised, because its capacity and block are read. The block only grows:
// with capacity 64 and a source length of 40 it is reused and capacity stays 64.
int Copy_DWQB_Key(DWQB_Key *dst, const DWQB_Key *src)
{
    if (!dst || !src)
        return 0;
    std::memcpy(dst->data, src->data, sizeof dst->data);
    dst->len = src->len;
    if (src->len > 0) {
        if (dst->capacity < src->len) {
            void *b = KVTRealloc(kTag, __LINE__, "null", dst->block, static_cast<size_t>(src->len));
            if (!b) {
                // The data bytes are already overwritten; length 0 keeps the key from claiming
                // extra bytes it did not receive.
                dst->len = 0;
                return 0;
            }
            dst->block = b;
            dst->capacity = src->len;
        }
        if (src->block)
            std::memcpy(dst->block, src->block, static_cast<size_t>(src->len));
        else
            std::memset(dst->block, 0, static_cast<size_t>(src->len));
    }
    return 1;
}

void Free_DWQB_Key(DWQB_Key *key)
{
    if (key && key->block)
        KVTFree(kTag, __LINE__, "null", key->block);
}

int Get_DWQB_Line_Omega(int nummer, double *omega_anf, double *omega_end)
{
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next) {
        if (l->nummer == nummer) {
            if (omega_anf)
                *omega_anf = l->omega_anf;
            if (omega_end)
                *omega_end = l->omega_end;
            return 1;
        }
    }
    return 0;
}

DWQB_Line *Find_DWQB_Line(int nummer)
{
    // Only hits are remembered, so a number that was not found is searched again and is found once
    // its line has been added.
    if (dwqb.cache_line && dwqb.cache_nummer == nummer)
        return dwqb.cache_line;
    for (DWQB_Line *l = dwqb.line_head; l; l = l->next) {
        if (l->nummer == nummer) {
            dwqb.cache_nummer = nummer;
            dwqb.cache_line = l;
            return l;
        }
    }
    return nullptr;
}

DWQB_Outline_Segment *Get_DWQB_Line_Segments(int nummer)
{
    DWQB_Line *l = Find_DWQB_Line(nummer);
    return l ? l->seg : nullptr;
}

void Get_DWQB_Line_Point(double t, const DWQB_Outline_Segment *seg, double *y, double *z)
{
    double py = 0.0, pz = 0.0;
    if (seg) {
        if (!(seg->flags & DWQB_SEG_ARC)) {
            // t runs from -1 (start) to 1 (end): y1 = 2, y2 = 6 and t = 0.5 give (4 * 0.5 + 8) / 2
            // = 5.
            py = ((seg->y2 - seg->y1) * t + (seg->y1 + seg->y2)) / 2.0;
            pz = ((seg->z2 - seg->z1) * t + (seg->z1 + seg->z2)) / 2.0;
        } else if (seg->owner) {
            // The piece may cover just part of the owner's arc, so t is first mapped to its own
            // range: s1 = -1, s2 = 0 and t = 0 give s = -0.5.
            double s = ((seg->s2 - seg->s1) * t + (seg->s1 + seg->s2)) / 2.0;
            double q = ((seg->q2 - seg->q1) * t + (seg->q1 + seg->q2)) / 2.0;
            Get_DWQB_Arc_Point(s, q, &seg->owner->arc, &py, &pz);
        } else {
            // Without an owner the arc is rebuilt from end points and rise; with zero thickness, q
            // = 0 follows the curve itself.
            DWQB_Arc arc;
            Calc_DWQB_Arc(seg->y1, seg->z1, seg->y2, seg->z2, seg->stich, 0.0, 0.0, 0.001, &arc);
            Get_DWQB_Arc_Point(t, 0.0, &arc, &py, &pz);
        }
    }
    if (y)
        *y = py;
    if (z)
        *z = pz;
}

size_t DWQB_Result_Buffer_Size(int n_parts, int n_walls)
{
    // One part and three walls need 3 part records (root, list of all walls, the part), 4 pointers
    // and 3 elements.
    return static_cast<size_t>(n_parts + 2) * sizeof(DWQB_Part) +
           static_cast<size_t>(n_walls + n_parts) * sizeof(void *) +
           static_cast<size_t>(n_walls) * sizeof(DWQB_Element);
}

// Provider slot --------------------------------------------------------------------------------

DWQB_Provider_Table *Set_DWQB_Provider(DWQB_Provider_Table *table)
{
    DWQB_Provider_Table *old = dwqb.provider;
    dwqb.provider = table;
    return old;
}

DWQB_Provider_Table *Get_DWQB_Provider(void)
{
    return dwqb.provider;
}

void *Get_DWQB_Provider_Object(double *key)
{
    if (!key || !DWQB_Outline_Mode())
        return nullptr;
    // Keys within 1e-8 count as the same key; a larger change releases the old object and also
    // lifts an earlier failure.
    double d = dwqb.provider_key - *key;
    if (d > 1e-8 || d < -1e-8) {
        if (dwqb.provider_object && dwqb.provider && dwqb.provider->release)
            dwqb.provider->release(dwqb.provider_object, dwqb.provider->user);
        dwqb.provider_object = nullptr;
        dwqb.provider_key = *key;
    } else {
        if (dwqb.provider_failed)
            return nullptr;
        if (dwqb.provider_object)
            return dwqb.provider_object;
    }
    // Set in advance so that each early return below leaves the failure recorded; the same key is
    // then not tried again until the section is cleared.
    dwqb.provider_failed = 1;
    if (!dwqb.provider || !dwqb.provider->create)
        return nullptr;
    dwqb.provider_object = dwqb.provider->create(key, dwqb.provider->user);
    if (!dwqb.provider_object)
        return nullptr;
    dwqb.provider_failed = 0;
    return dwqb.provider_object;
}

void *Peek_DWQB_Provider_Object(void)
{
    // Only reports an object that already exists and, unlike the request by key, never creates
    // one.
    if (!DWQB_Outline_Mode() || dwqb.provider_failed)
        return nullptr;
    return dwqb.provider_object;
}

int Call_DWQB_Provider(void *object, void *a, void *b, void *c, void *d, void *e)
{
    if (!dwqb.provider || !dwqb.provider->evaluate)
        return 0;
    return dwqb.provider->evaluate(object, a, b, c, d, e, dwqb.provider->user);
}
