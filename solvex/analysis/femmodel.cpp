// The analysis model of solvex: the model instance, the memory account and the lookups that the
// element passes use. See femmodel.h.
#include "solvex/analysis/femmodel.h"

#include "solvex/analysis/solver.h"
#include "solvex/runtime/kvtmem.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

FEM_MODEL fem_model;
int fem_debug = 0;
std::string fem_net_file_name;

// The largest entry, 15, equals the length of FEM_ELEMENTLOAD::v and of the copy loop in
// Next_ElementLoad; a type with more values needs all three changed together.
const int FEM_ELEMENTLOAD_VALUES[8] = {0, 3, 9, 9, 15, 7, 10, 8};

namespace {

// Kept outside fem_model, so Reset_FEM_Model leaves an installed hook in place. While it is null,
// FEM_Alloc goes past the limit without spilling.
void (*spill_hook)() = nullptr;

// Every block of the memory account carries this header in front of it and stands in one list, so
// that a reset can return all blocks of the previous model. The header keeps the block aligned
// like a block of calloc.
struct alignas(alignof(std::max_align_t)) BlockHeader {
    BlockHeader *prev;
    BlockHeader *next;
};
BlockHeader *live_blocks = nullptr;

// FEM_Alloc hands out the address just behind the header, so one header back is the start of the
// calloc block. Valid just for pointers that FEM_Alloc returned.
BlockHeader *header_of(void *block)
{
    return static_cast<BlockHeader *>(block) - 1;
}

void unlink_block(BlockHeader *h)
{
    // A null prev marks the head of the list, in which case live_blocks itself has to move on.
    if (h->prev) h->prev->next = h->next;
    else live_blocks = h->next;
    if (h->next) h->next->prev = h->prev;
}

void free_all_blocks()
{
    while (live_blocks) {
        BlockHeader *h = live_blocks;
        // The successor is read before the free, since the link lies inside the block being
        // released.
        live_blocks = h->next;
        free(h);
    }
}

}  // namespace

std::string FEM_File_Name(const char *ending)
{
    std::string name = fem_net_file_name;
    // "plate.net" with ".inp" gives "plate.inp". A name shorter than four characters is kept whole
    // and the ending is appended to it.
    if (name.size() >= 4) name.resize(name.size() - 4);
    return name + ending;
}

void Reset_FEM_Model()
{
    Reset_Solver_State();
    free_all_blocks();
    // The fresh model also clears the list heads, cursors and booked totals that referred to the
    // freed blocks, and puts memory_limit back to its default, so a lowered limit must be set
    // again after a reset.
    fem_model = FEM_MODEL();
}

// ---------------------------------------------------------------------------------------------
// Memory account

void Set_FEM_Spill_Hook(void (*hook)())
{
    spill_hook = hook;
}

void *FEM_Alloc(long long size)
{
    if (size <= 0) {
        // Pure bookkeeping: a size of -4096 lowers booked by 4096 without touching a block. The
        // peak is not updated on this path.
        fem_model.booked += size;
        return nullptr;
    }
    // Above the limit the out-of-core store first releases factored rows (and books their
    // release); the new block is booked afterwards.
    if (fem_model.booked + size > fem_model.memory_limit && spill_hook) spill_hook();
    // Keeps header plus size from wrapping around in size_t, which would yield a block far smaller
    // than requested.
    if (static_cast<unsigned long long>(size) > SIZE_MAX - sizeof(BlockHeader))
        solvexrt::Fatal_Exit(solvexrt::OUT_OF_MEMORY_TEXT);
    auto *h = static_cast<BlockHeader *>(calloc(1, sizeof(BlockHeader) + static_cast<size_t>(size)));
    if (!h) solvexrt::Fatal_Exit(solvexrt::OUT_OF_MEMORY_TEXT);
    h->prev = nullptr;
    h->next = live_blocks;
    if (live_blocks) live_blocks->prev = h;
    live_blocks = h;
    void *block = h + 1;
    // Booked without the header, so that FEM_Free, given the same size, brings the account back
    // exactly. The limit is not tested again after the hook: if too little was released, the block
    // is still handed out and booked may exceed memory_limit.
    fem_model.booked += size;
    if (fem_model.booked > fem_model.peak_booked) fem_model.peak_booked = fem_model.booked;
    return block;
}

// The header does not store the size, so the caller must pass the one it allocated with; any other
// value leaves booked off by the difference until the next reset.
void FEM_Free(void *block, long long size)
{
    if (!block) return;
    BlockHeader *h = header_of(block);
    unlink_block(h);
    free(h);
    fem_model.booked -= size;
}

long long FEM_Memory_Left()
{
    long long left = fem_model.memory_limit - fem_model.booked;
    // booked can stand above the limit, and the result is then 0 rather than negative.
    return left > 0 ? left : 0;
}

void Set_FEM_Memory_Limit(long long bytes)
{
    fem_model.memory_limit = bytes > 0 ? bytes : FEM_MEMORY_LIMIT;
}

void Print_FEM_Memory()
{
    if (fem_debug) printf("FEM: Used Memory = %lld Bytes\n", fem_model.booked);
}

// ---------------------------------------------------------------------------------------------
// Lookups. The system kind picks the values: the plate uses components 3, 4, 5 of a six, the wall
// components 1, 2, 6.

namespace {

// Any system value other than 2 is treated as a plate.
bool is_wall()
{
    return fem_model.system == 2;
}

// The plate's swapped order takes component 5 before component 4.
void pick3(const double c[6], double out[3], bool swapped)
{
    // For c = {1, 2, 3, 4, 5, 6} the plate gets 3, 4, 5, or 3, 5, 4 when swapped; the wall gets 1,
    // 2, 6 either way.
    Pick_System_Values(c, out);
    if (swapped && !is_wall()) {
        out[1] = c[4];
        out[2] = c[3];
    }
}

void zero(double *v, int n)
{
    for (int i = 0; i < n; ++i) v[i] = 0.0;
}

// The first record of the point wins and later ones are not added. Without a record k is zeroed,
// so callers may use it whatever the return value.
int point_support(int point, double k[3], bool swapped)
{
    for (int i = 0; i < fem_model.n_pointsupports; ++i) {
        if (fem_model.pointsupports[i].point == point) {
            pick3(fem_model.pointsupports[i].c, k, swapped);
            return 1;
        }
    }
    zero(k, 3);
    return 0;
}

int slant_support(int point, double *angle, double k[3])
{
    for (int i = 0; i < fem_model.n_slantsupports; ++i) {
        if (fem_model.slantsupports[i].point == point) {
            *angle = fem_model.slantsupports[i].angle;
            pick3(fem_model.slantsupports[i].c, k, false);
            return 1;
        }
    }
    *angle = 0.0;
    zero(k, 3);
    return 0;
}

bool has_node(const FEM_NODE *a, const FEM_NODE *b, const FEM_NODE *node)
{
    return a == node || b == node;
}

// The first two-node element of a list that is not yet assembled and has the node at one end.
template <class T>
T *first_open_element_at(T *head, const FEM_NODE *node)
{
    // The search starts at the head on each call, so a caller reaches the next element just by
    // setting the flag of the one it was given.
    for (T *e = head; e; e = e->next)
        if (e->flag == 0 && has_node(e->a, e->b, node)) return e;
    return nullptr;
}

}  // namespace

void Pick_System_Values(const double c[6], double out[3])
{
    if (is_wall()) {
        out[0] = c[0];
        out[1] = c[1];
        out[2] = c[5];
    } else {
        out[0] = c[2];
        out[1] = c[3];
        out[2] = c[4];
    }
}

int Find_Material_Index(int id)
{
    for (int i = 0; i < fem_model.n_materials; ++i)
        if (fem_model.materials[i].id == id) return i;
    // An unknown id gives the index of the first material, so the result alone does not show
    // whether the id was found.
    return 0;
}

int Get_Material_Values(int index, double x, double y, int *kind, double out[7])
{
    // Also refuses -1, the unresolved index of a triangle; kind and out then keep their old
    // contents.
    if (index < 0 || index >= fem_model.n_materials) return 0;
    const FEM_MATERIAL &m = fem_model.materials[index];
    *kind = m.kind;
    out[0] = m.v[0];
    out[1] = m.v[1];
    // Thickness as a plane over the panel: t0 = 0.2 with gradients 0.01 and 0.005 gives 0.25 at x
    // = 4, y = 2.
    out[2] = m.v[2] + x * m.v[3] + y * m.v[4];
    for (int i = 0; i < 4; ++i) out[3 + i] = m.v[5 + i];
    return 1;
}

int Get_Material_Extra3(int index, double out[3])
{
    if (index < 0 || index >= fem_model.n_materials) return 0;
    for (int i = 0; i < 3; ++i) out[i] = fem_model.materials[index].extra[i];
    return 1;
}

int Get_Material_Extra1(int index, double *out)
{
    if (index < 0 || index >= fem_model.n_materials) return 0;
    *out = fem_model.materials[index].extra[0];
    return 1;
}

int Get_Material_Extra5(int index, double out[5])
{
    if (index < 0 || index >= fem_model.n_materials) return 0;
    for (int i = 0; i < 5; ++i) out[i] = fem_model.materials[index].extra[i];
    return 1;
}

int Get_PointSupport(int point, double k[3])
{
    return point_support(point, k, false);
}

int Get_PointSupport_Swapped(int point, double k[3])
{
    return point_support(point, k, true);
}

int Get_SlantSupport(int point, double *angle, double k[3])
{
    return slant_support(point, angle, k);
}

void Slant_Transform(double angle, double t[3][3])
{
    const double a = angle * 0.017453292519943295;
    const double c = std::cos(a), s = std::sin(a);
    // A rotation vector (about x, about y) of the plate is (dw/dy, -dw/dx).
    const double wall[3][3] = {{c, s, 0.0}, {-s, c, 0.0}, {0.0, 0.0, 1.0}};
    // At angle 0 this gives q = (w, dw/dy, -dw/dx), so even an unturned plate support reorders the
    // two slopes and changes a sign.
    const double plate[3][3] = {{1.0, 0.0, 0.0}, {0.0, -s, c}, {0.0, -c, -s}};
    const double (*chosen)[3] = is_wall() ? wall : plate;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) t[i][j] = chosen[i][j];
}

int Get_BeamJoint(int id, int end, double f[3])
{
    for (int i = 0; i < fem_model.n_beamjoints; ++i) {
        const FEM_BEAMJOINT &j = fem_model.beamjoints[i];
        if (j.id != id) continue;
        const double *t = end ? j.end : j.start;
        // Same answer as for an id without a record: 0 with f untouched. One factor below 1 is
        // enough to return all three, as with 1, 1, 0.5.
        if (t[0] >= 1.0 && t[1] >= 1.0 && t[2] >= 1.0) return 0;  // rigid
        for (int k = 0; k < 3; ++k) f[k] = t[k];
        return 1;
    }
    return 0;
}

int Get_AreaLoad(int lc, int area, double x, double y, double load[2])
{
    for (int i = 0; i < fem_model.n_arealoads; ++i) {
        const FEM_AREALOAD &a = fem_model.arealoads[i];
        // The first record for this load case and area decides; further ones are not summed.
        if (a.lc != lc || a.area != area) continue;
        if (is_wall()) {
            load[0] = a.v[0] + a.v[1] * x + a.v[2] * y;
            load[1] = a.v[3] + a.v[4] * x + a.v[5] * y;
            // 2 tells the caller that the load varies over the area, 1 that it is constant and one
            // evaluation serves for all points. 0 is left for no load.
            return (a.v[1] != 0.0 || a.v[2] != 0.0 || a.v[4] != 0.0 || a.v[5] != 0.0) ? 2 : 1;
        }
        load[0] = a.v[6] + a.v[7] * x + a.v[8] * y;
        load[1] = 0.0;
        return (a.v[7] != 0.0 || a.v[8] != 0.0) ? 2 : 1;
    }
    load[0] = load[1] = 0.0;
    return 0;
}

int Get_PointLoad(int lc, int point, double v[3])
{
    for (int i = 0; i < fem_model.n_pointloads; ++i) {
        const FEM_POINTLOAD &p = fem_model.pointloads[i];
        if (p.lc == lc && p.point == point) {
            pick3(p.v, v, false);
            return 1;
        }
    }
    zero(v, 3);
    return 0;
}

int Get_HoleBearing_Load(int lc, const FEM_NODE *node, double v[3])
{
    // Bearing loads act in the panel's plane, so a plate falls through to zeros and 0.
    if (is_wall()) {
        for (int i = 0; i < fem_model.n_holebearings; ++i) {
            const FEM_HOLEBEARING &h = fem_model.holebearings[i];
            if (h.lc != lc) continue;
            for (int j = 0; j < h.n_entries; ++j) {
                if (h.entries[j].node == node) {
                    v[0] = h.entries[j].fx;
                    v[1] = h.entries[j].fy;
                    v[2] = h.entries[j].m;
                    return 1;
                }
            }
        }
    }
    zero(v, 3);
    return 0;
}

int Get_ElementMaterial(int triangle, int *kind, double v[10])
{
    for (FEM_ELEMENTMATERIAL *m = fem_model.elementmaterials.head; m; m = m->next) {
        if (m->triangle == triangle) {
            *kind = m->kind;
            for (int i = 0; i < 10; ++i) v[i] = m->v[i];
            return 1;
        }
    }
    *kind = 0;
    zero(v, 10);
    return 0;
}

// Must run before a triangle's loads are read with Next_ElementLoad, because the cursor is shared
// and stands wherever the previous search left it.
void Rewind_ElementLoads()
{
    fem_model.elementload_cursor = fem_model.elementloads.head;
}

int Next_ElementLoad(int triangle, int *lc, double v[15])
{
    for (FEM_ELEMENTLOAD *l = fem_model.elementload_cursor; l; l = l->next) {
        if (l->triangle == triangle) {
            *lc = l->lc;
            for (int i = 0; i < 15; ++i) v[i] = l->v[i];
            // The cursor moves behind the hit, so repeated calls with one triangle yield its loads
            // in list order. The returned type doubles as the loop condition, which works because
            // type 0 is unused.
            fem_model.elementload_cursor = l->next;
            return l->type;
        }
    }
    // After the last hit further calls return 0, for other triangles too, until the cursor is
    // rewound.
    fem_model.elementload_cursor = nullptr;
    return 0;
}

FEM_LINESUPPORT_ELEMENT *Find_LineSupport_Element_At_Node(const FEM_NODE *node)
{
    return first_open_element_at(fem_model.linesupport_elements.head, node);
}

FEM_BEAM_ELEMENT *Find_Beam_Element_At_Node(const FEM_NODE *node)
{
    return first_open_element_at(fem_model.beam_elements.head, node);
}

FEM_CHAIN_ELEMENT *Find_Chain_Element_At_Node(const FEM_NODE *node)
{
    return first_open_element_at(fem_model.chain_elements.head, node);
}

FEM_LINELOAD_EDGE *Find_LineLoad_Edge_At_Node(const FEM_NODE *node)
{
    return first_open_element_at(fem_model.lineload_edges.head, node);
}

FEM_SPRING_ELEMENT *Find_Spring_Element_At_Node(const FEM_NODE *node)
{
    // Matches on either side of the spring, since the element couples a and b with their partners
    // a2 and b2.
    for (FEM_SPRING_ELEMENT *e = fem_model.spring_elements.head; e; e = e->next)
        if (e->flag == 0 && (has_node(e->a, e->b, node) || has_node(e->a2, e->b2, node))) return e;
    return nullptr;
}

int Next_Spring_Element_At_Node(int restart, const FEM_NODE *node, FEM_NODE *out[4])
{
    // Unlike the Find functions this ignores the flag and walks by the cursor. A new node needs
    // restart, or elements before the cursor are missed; as there is one cursor, two walks cannot
    // be interleaved.
    FEM_SPRING_ELEMENT *e = restart ? fem_model.spring_elements.head : fem_model.spring_cursor;
    for (; e; e = e->next) {
        if (has_node(e->a, e->b, node) || has_node(e->a2, e->b2, node)) {
            out[0] = e->a;
            out[1] = e->b;
            out[2] = e->a2;
            out[3] = e->b2;
            fem_model.spring_cursor = e->next;
            return 1;
        }
    }
    fem_model.spring_cursor = nullptr;
    return 0;
}
