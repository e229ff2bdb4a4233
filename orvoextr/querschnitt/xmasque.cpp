// Cross-section mask model: records, life cycle, numbering, references, lists, options, the
// predefined stress-strain lines and the process-wide state of the mask library.
#include "orvoextr/querschnitt/xmasque.h"

#include <cmath>
#include <cstddef>
#include <cstring>

#include "kvtlib/kvtmem.h"
#include "orvoextr/querschnitt/xmmodule.h"

// Takes one zero-filled block from KVTCalloc and records the place of use through __FILE__ and
// __LINE__. The create functions rely on the zeros: fields they do not set, such as the centre of
// a group or the hull of a mask, start as null or 0.
#define XM_ALLOC(n) KVTCalloc(__FILE__, __LINE__, "null", 1, (n))
#define XM_FREE(p) KVTFree(__FILE__, __LINE__, "null", (p))

const XMasque_Kind XMasque_Kind_Line = {"Spannungsdehnungslinie", "M", 0};
const XMasque_Kind XMasque_Kind_Node = {"Querschnittsknoten", "N", 1};
const XMasque_Kind XMasque_Kind_Edge = {"Querschnittskante", "E", 2};
const XMasque_Kind XMasque_Kind_Group = {"Querschnittsgruppe", "G", 3};
const XMasque_Kind XMasque_Kind_Mask = {"Querschnitt", "Q", 4};

// ---------------------------------------------------------------- process-wide state

static XMasque_Law unit_law(double eps0, double kappa, double scale, double sigma0, double amp,
                            double shape, int kind) {
    // Builds a law with a single piece that has no upper strain limit. With eps_ref 0 and
    // inv_width 1 its stress is sigma0 + amp·f(eps, shape) for the given kind.
    XMasque_Law law;
    memset(&law, 0, sizeof law);
    law.work_strain.eps0 = eps0;
    law.work_strain.kappa = kappa;
    law.work_strain.scale = scale;
    // Zeroed memory would read as kind 0, a constant law, and not as -1 for none. Each of the ten
    // slots therefore passes through Reset_Law_Segment, including the nine that stay unused.
    for (auto &s : law.segments) Reset_Law_Segment(&s);
    law.n_segments = 1;
    XMasque_Segment &g = law.segments[0];
    g.eps_ref = 0.0;
    g.eps_hi = XMASQUE_NO_LIMIT;
    g.sigma0 = sigma0;
    g.amplitude = amp;
    g.inv_width = 1.0;
    g.shape = shape;
    g.kind = kind;
    return law;
}

static XMasque_Module start_state() {
    XMasque_Module m;
    // What is not set below starts as zero. That covers the switches word, so initial strain
    // planes are out of effect at first, and the current mask, which is null.
    memset(&m, 0, sizeof m);
    m.centroid_flag = 1;
    m.mask_default = {0, 0.0};
    m.group_default = {0, 1.0};
    m.factors = {0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0, 0};
    m.prestrain_factor = 1.0;
    m.utilisation_target = 1.0;
    for (double &s : m.result_scales) s = 1.0;
    // The first three unit laws are linear and differ only in their work strain: none, scale -1 on
    // the initial planes, and curvature 1. The fourth is constant with sigma0 1 and amplitude 0,
    // so its stress is 1 at any strain.
    m.unit_linear = unit_law(0, 0, 0, 0, 1, 1, 1);
    m.unit_plane = unit_law(0, 0, -1.0, 0, 1, 1, 1);
    m.unit_moment = unit_law(0, 1.0, 0, 0, 1, 1, 1);
    m.unit_area = unit_law(1.0, 0, 0, 1, 0, 0, 0);
    return m;
}

static XMasque_Module module_state = start_state();

XMasque_Module &Masque_Module(void) { return module_state; }

// These references are bound once to fields inside module_state. They stay usable after a reset
// because the reset assigns new contents to the same object instead of replacing it.
XMasque_Law &Unit_Law_Linear = module_state.unit_linear;
XMasque_Law &Unit_Law_Plane = module_state.unit_plane;
XMasque_Law &Unit_Law_Moment = module_state.unit_moment;
XMasque_Law &Unit_Law_Area = module_state.unit_area;

// Drops the current mask pointer without freeing the mask, which still belongs to its creator.
// Switches and defaults changed by a caller are lost too.
void Reset_Masque_Module_For_Tests(void) { module_state = start_state(); }

uint32_t Get_Masque_Switches(void) { return module_state.switches; }
void Set_Masque_Switches(uint32_t switches) { module_state.switches = switches; }

// Needs both the process-wide switch and the flag of this mask. Turning the switch off hides the
// planes of each mask at once and leaves the mask flags as they are.
int Masque_Has_Initial_Planes(const XMasque *mask) {
    return mask && (module_state.switches & XMASQUE_SWITCH_PLANES) &&
           (mask->flags & XMASQUE_HAS_PLANES);
}

// An active bit alone is not enough: a plane whose three coefficients are exactly zero counts as
// inactive. A null plane does too.
int Is_Masque_Plane_Active(const XMasque_Plane *plane) {
    return plane && (module_state.switches & XMASQUE_SWITCH_PLANES) &&
           (plane->pflags & XMASQUE_PLANE_ACTIVE) &&
           (plane->e0 != 0.0 || plane->ky != 0.0 || plane->kz != 0.0);
}

// Applies the same conditions as Is_Masque_Plane_Active, so a change to one has to be made in
// both. A result of 0.0 does not tell an inactive plane from an active one that crosses zero at
// this point.
double Eval_Masque_Plane(const XMasque_Plane *plane, double y, double z) {
    if (!plane || !(module_state.switches & XMASQUE_SWITCH_PLANES) ||
        !(plane->pflags & XMASQUE_PLANE_ACTIVE))
        return 0.0;
    if (plane->e0 == 0.0 && plane->ky == 0.0 && plane->kz == 0.0) return 0.0;
    // With e0 = 1, ky = 0.5 and kz = -0.25 the point y = 2, z = 4 gives 1 + 1 - 1 = 1 mm/m.
    return plane->e0 + y * plane->ky + z * plane->kz;
}

// Either output pointer may be null. The result is 1 even without a record, so it does not show
// whether the defaults were used.
int Get_Masque_Aux_Values(const XMasque_Aux *record, double *a, double *b) {
    if (a) *a = record ? record->a : 1.0;
    if (b) *b = record ? record->b : 0.1;
    return 1;
}

int Set_Masque_Aux_Values(XMasque_Aux *record, double a, double b) {
    if (!record) return 0;
    record->a = a;
    record->b = b;
    return 1;
}

// ---------------------------------------------------------------- headers

static XMasque_Header *hdr(void *record) { return static_cast<XMasque_Header *>(record); }
static const XMasque_Header *hdr(const void *record) {
    return static_cast<const XMasque_Header *>(record);
}

// Element 0 marks the record as not yet numbered; append_numbered replaces it when the record
// enters a mask list.
int Init_Masque_Header(void *record, const XMasque_Kind *kind, int nummer, int refs) {
    if (!record) return 0;
    XMasque_Header *h = hdr(record);
    h->kind = kind;
    h->nummer = nummer;
    h->element = 0;
    h->refs = refs;
    return 1;
}

// Replaces the whole header, reference count included. The saved count must therefore still agree
// with the pointers that lead to this record.
int Copy_Masque_Header(void *record, const XMasque_Header *saved) {
    if (!record || !saved) return 0;
    *hdr(record) = *saved;
    return 1;
}

// Neither checks that the number is free nor raises max_element of a mask. Set before insertion, a
// positive number is kept by append_numbered, which then raises the maximum if needed.
int Set_Masque_Element_Number(void *record, int element) {
    if (!record) return 0;
    hdr(record)->element = element;
    return 1;
}

int Get_Masque_Element_Number(const void *record) { return record ? hdr(record)->element : 0; }
int Get_Masque_Nummer(const void *record) { return record ? hdr(record)->nummer : 0; }
int Get_Masque_Refs(const void *record) { return record ? hdr(record)->refs : 0; }
const XMasque_Kind *Get_Masque_Kind(const void *record) {
    return record ? hdr(record)->kind : nullptr;
}

// Null is a harmless 0 here and in Release_Masque_Ref. Callers rely on that and pass optional
// pointers such as a line's ref or a group's centre untested.
int Add_Masque_Ref(void *record) {
    if (!record) return 0;
    hdr(record)->refs++;
    return 1;
}

// Only counts; reaching zero frees nothing. Each call has to match one earlier Add_Masque_Ref, and
// the record must still be allocated when it is made.
int Release_Masque_Ref(void *record) {
    if (!record) return 0;
    hdr(record)->refs--;
    return 1;
}

// ---------------------------------------------------------------- masks

XMasque *Create_Masque(int nummer, int user_size) {
    // Must come before the cast to size_t: -1 would turn into the largest size_t, and the sum
    // would wrap to one byte less than the record itself.
    if (user_size < 0) user_size = 0;
    XMasque *m = static_cast<XMasque *>(XM_ALLOC(sizeof(XMasque) + (size_t)user_size));
    if (!m) return nullptr;
    Init_Masque_Header(m, &XMasque_Kind_Mask, nummer, 0);
    m->user_size = user_size;
    m->nodes = Create_PtrArr(0);
    m->edges = Create_PtrArr(0);
    m->lines = Create_PtrArr(0);
    m->groups = Create_PtrArr(0);
    // Any of the four lists may be missing here, and all four pointers go to Free_PtrArr as they
    // are, so that function has to accept null.
    if (!m->nodes || !m->edges || !m->lines || !m->groups) {
        Free_PtrArr(m->nodes);
        Free_PtrArr(m->edges);
        Free_PtrArr(m->lines);
        Free_PtrArr(m->groups);
        XM_FREE(m);
        return nullptr;
    }
    return m;
}

// Frees the records from the referring side to the referred side: groups, lines, edges, nodes.
// Each free function lowers counts in the records it points at, so those must still exist. The
// counts themselves are not consulted, so pointers held elsewhere to these records end with the
// mask.
void Free_Masque(XMasque *mask) {
    if (!mask) return;
    for (int i = 0; i < Get_PtrArr_Count(mask->groups); i++)
        Free_Masque_Group(static_cast<XMasque_Group *>(Get_PtrArr_Item(mask->groups, i)));
    // A line's reference always points to a line earlier in the list: release all references
    // first so that no line is touched after it was freed.
    for (int i = 0; i < Get_PtrArr_Count(mask->lines); i++) {
        XMasque_Line *l = static_cast<XMasque_Line *>(Get_PtrArr_Item(mask->lines, i));
        if (l && l->ref) {
            Release_Masque_Ref(l->ref);
            // Clearing the pointer keeps Free_Masque_Line in the next loop from releasing the same
            // reference again, by then possibly in a freed line.
            l->ref = nullptr;
        }
    }
    for (int i = 0; i < Get_PtrArr_Count(mask->lines); i++)
        Free_Masque_Line(static_cast<XMasque_Line *>(Get_PtrArr_Item(mask->lines, i)));
    // Edges go before nodes because Free_Masque_Edge still writes to the counts of both end nodes.
    for (int i = 0; i < Get_PtrArr_Count(mask->edges); i++)
        Free_Masque_Edge(static_cast<XMasque_Edge *>(Get_PtrArr_Item(mask->edges, i)));
    for (int i = 0; i < Get_PtrArr_Count(mask->nodes); i++)
        Free_Masque_Node(static_cast<XMasque_Node *>(Get_PtrArr_Item(mask->nodes, i)));
    Free_PtrArr(mask->nodes);
    Free_PtrArr(mask->edges);
    Free_PtrArr(mask->lines);
    Free_PtrArr(mask->groups);
    if (mask->hull) XM_FREE(mask->hull);
    // Without this the module would keep a pointer to freed memory and later result requests would
    // use it.
    if (module_state.current == mask) {
        module_state.current = nullptr;
        module_state.current_set = 0;
    }
    XM_FREE(mask);
}

void Release_Masque(XMasque *mask) {
    if (mask && !(mask->flags & XMASQUE_KEEP)) Free_Masque(mask);
}

void *Get_Masque_User_Data(XMasque *mask) {
    if (!mask || mask->user_size <= 0) return nullptr;
    // The block lies in the same allocation as the mask. It must not be freed separately and is
    // gone after Free_Masque.
    return reinterpret_cast<char *>(mask) + sizeof(XMasque);
}

// Returns the previous state as 0 or 1, so a caller can restore it. A null mask also gives 0 and
// looks like a switch that was off.
int Set_Masque_Switch(XMasque *mask, int on) {
    if (!mask) return 0;
    int previous = (mask->flags & XMASQUE_LIMIT_SWITCH) ? 1 : 0;
    if (on)
        mask->flags |= XMASQUE_LIMIT_SWITCH;
    else
        mask->flags &= ~(uint32_t)XMASQUE_LIMIT_SWITCH;
    // The hull is marked out of date even when the switch keeps its value.
    mask->flags &= ~(uint32_t)XMASQUE_HULL_VALID;
    return previous;
}

int Clear_Masque_Flags(XMasque *mask, uint32_t bits) {
    if (!mask) return 0;
    // Bits outside XMASQUE_CLEARABLE are ignored without an error. For bits = 0x1804 the mask
    // 0x10007 leaves 0x4: only the laws flag is cleared, while the keep flag 0x1000 and the hull
    // flag 0x800 stay.
    mask->flags &= ~(bits & XMASQUE_CLEARABLE);
    return 1;
}

int Set_Masque_Options(XMasque *mask, const XMasque_Options *options) {
    if (!mask) return 0;
    const XMasque_Options &o = options ? *options : module_state.mask_default;
    // Equal options leave the laws flag set and so spare a rebuild. A real change clears it,
    // because the law builder reads these options.
    if (o.flags == mask->options.flags && o.value == mask->options.value) return 1;
    mask->options = o;
    mask->flags &= ~(uint32_t)XMASQUE_LAWS_VALID;
    return 1;
}

int Get_Masque_Options(const XMasque *mask, XMasque_Options *out) {
    if (!mask || !out) return 0;
    *out = mask->options;
    return 1;
}

// ---------------------------------------------------------------- nodes and edges

XMasque_Node *Create_Masque_Node(int nummer, double y, double z) {
    XMasque_Node *n = static_cast<XMasque_Node *>(XM_ALLOC(sizeof(XMasque_Node)));
    if (!n) return nullptr;
    Init_Masque_Header(n, &XMasque_Kind_Node, nummer, 0);
    // Until an axis is applied, the coordinates in the axis system equal the input coordinates.
    n->y = n->yr = y;
    n->z = n->zr = z;
    return n;
}

// Changes only the input coordinates. yr and zr keep their old values, and the node does not know
// its mask, so the caller has to clear the mask's node flag with Clear_Masque_Flags.
int Set_Masque_Node(XMasque_Node *node, double y, double z) {
    if (!node) return 0;
    node->y = y;
    node->z = z;
    return 1;
}

void Free_Masque_Node(XMasque_Node *node) {
    if (node) XM_FREE(node);
}

XMasque_Edge *Create_Masque_Edge(int nummer, XMasque_Node *anf, XMasque_Node *end, double stich) {
    if (!anf || !end) return nullptr;
    XMasque_Edge *e = static_cast<XMasque_Edge *>(XM_ALLOC(sizeof(XMasque_Edge)));
    if (!e) return nullptr;
    Init_Masque_Header(e, &XMasque_Kind_Edge, nummer, 0);
    e->anf = anf;
    e->end = end;
    // The edge does not own its nodes but counts as one pointer to each. A corner node shared by
    // two edges therefore has a count of 2.
    Add_Masque_Ref(anf);
    Add_Masque_Ref(end);
    Set_Masque_Edge_Stich(e, stich);
    return e;
}

// Keeps type and stich in step, so stich should be changed through this function. Only an exact 0
// gives a straight edge; a negative rise is an arc as well.
int Set_Masque_Edge_Stich(XMasque_Edge *edge, double stich) {
    if (!edge) return 0;
    edge->stich = stich;
    edge->type = stich != 0.0 ? 1 : 0;
    return 1;
}

void Free_Masque_Edge(XMasque_Edge *edge) {
    if (!edge) return;
    Release_Masque_Ref(edge->anf);
    Release_Masque_Ref(edge->end);
    XM_FREE(edge);
}

// ---------------------------------------------------------------- stress-strain lines

static void fresh_law(XMasque_Law *law) {
    // Leaves n_segments at 0: the line has no pieces until the law builder has run.
    memset(law, 0, sizeof *law);
    for (auto &s : law->segments) Reset_Law_Segment(&s);
}

XMasque_Line *Create_Masque_Line(int nummer, uint32_t flags, const char *name,
                                 const XMasque_Params *params) {
    if (!params) return nullptr;
    XMasque_Line *l = static_cast<XMasque_Line *>(XM_ALLOC(sizeof(XMasque_Line)));
    if (!l) return nullptr;
    Init_Masque_Header(l, &XMasque_Kind_Line, nummer, 0);
    l->flags = flags;
    if (name) {
        // The line gets its own copy of the name, which Free_Masque_Line frees. The caller keeps
        // its string.
        l->name = KVTStrdup(__FILE__, __LINE__, "null", name);
        if (!l->name) {
            XM_FREE(l);
            return nullptr;
        }
    }
    l->params = *params;
    l->ref_factor = -1.0;
    fresh_law(&l->law);
    return l;
}

// Frees the name and gives back the reference, so the referred line must still exist. A predefined
// line must not come here, since neither its record nor its name was allocated by KVTCalloc or
// KVTStrdup.
void Free_Masque_Line(XMasque_Line *line) {
    if (!line) return;
    if (line->name) XM_FREE(line->name);
    Release_Masque_Ref(line->ref);
    XM_FREE(line);
}

int Set_Masque_Line_Params(XMasque *mask, XMasque_Line *line, const XMasque_Params *params) {
    if (!line || !params) return 0;
    line->params = *params;
    // The pieces still follow the old parameters until they are rebuilt. With a null mask nothing
    // marks them as out of date, and the caller has to do so.
    if (mask) mask->flags &= ~(uint32_t)XMASQUE_LAWS_VALID;
    return 1;
}

int Copy_Masque_Line(XMasque_Line *dest, const XMasque_Line *src) {
    // Copying a line onto itself succeeds without any work; a null argument gives 0.
    if (!dest || !src || dest == src) return dest && src;
    char *name = nullptr;
    if (src->name) {
        // The name is duplicated before anything in dest changes, so running out of memory leaves
        // dest as it was.
        name = KVTStrdup(__FILE__, __LINE__, "null", src->name);
        if (!name) return 0;
    }
    if (dest->name) XM_FREE(dest->name);
    dest->name = name;
    dest->flags = src->flags;
    dest->params = src->params;
    // Moves the count along with the pointer. The header of dest stays, with its numbers and
    // count, and so does its law, which still has the pieces of the former parameters until it is
    // rebuilt.
    if (dest->ref != src->ref) {
        Release_Masque_Ref(dest->ref);
        dest->ref = src->ref;
        Add_Masque_Ref(dest->ref);
    }
    dest->ref_factor = src->ref_factor;
    dest->ref_element = src->ref_element;
    dest->spare[0] = src->spare[0];
    dest->spare[1] = src->spare[1];
    return 1;
}

int Set_Masque_Line_Ref(XMasque_Line *line, XMasque_Line *ref, double factor) {
    if (!line) return 0;
    // Setting the same ref again is harmless: the count drops by one and rises by one, and a count
    // of zero in between frees nothing.
    Release_Masque_Ref(line->ref);
    line->ref = nullptr;
    line->ref_element = 0;
    line->spare[0] = line->spare[1] = 0;
    line->ref_factor = factor;
    if (ref) {
        line->ref = ref;
        // Takes the element number as it is now. A referred line that is not yet in a mask still
        // has 0, and inserting it later does not update this copy, so it should be inserted first.
        line->ref_element = ref->hdr.element;
        Add_Masque_Ref(ref);
    }
    return 1;
}

XMasque_Line *Clone_Masque_Line(const XMasque_Line *line) {
    if (!line) return nullptr;
    XMasque_Line *c = static_cast<XMasque_Line *>(XM_ALLOC(sizeof(XMasque_Line)));
    if (!c) return nullptr;
    *c = *line;
    // The structure copy leaves both lines pointing at one string. Without this reset and the
    // duplicate below, the name would be freed twice.
    c->name = nullptr;
    if (line->name) {
        c->name = KVTStrdup(__FILE__, __LINE__, "null", line->name);
        if (!c->name) {
            XM_FREE(c);
            return nullptr;
        }
    }
    // The copied pointer is one more reference to that line. It is counted after the last failure
    // exit, so a failed clone leaves the count unchanged.
    Add_Masque_Ref(c->ref);
    return c;
}

// The predefined concrete and reinforcing-steel lines (kN/m2, mm/m).
static XMasque_Line predefined(const char *name, int nummer, int typ, double betaD, double betaZ,
                               double epsD, double epsZ, double epsu, double exponent) {
    XMasque_Line l;
    memset(&l, 0, sizeof l);
    l.hdr = {&XMasque_Kind_Line, nummer, 0, 1};
    l.flags = (uint32_t)typ | XMASQUE_LINE_EXTERN;
    l.name = const_cast<char *>(name); // never written through
    l.params.betaD = betaD;
    l.params.betaZ = betaZ;
    l.params.epsD = epsD;
    l.params.epsZ = epsZ;
    l.params.epsu = epsu;
    l.params.exponent = exponent;
    l.ref_factor = -1.0;
    fresh_law(&l.law);
    return l;
}

// Order matters: default_params takes the third entry. Concretes (typ 1) have no tensile strength
// and a negative epsu; steels (typ 2) are symmetric with a positive one. Strength over strain
// gives the stiffness, for "BSt 500 S" 500000 / 2.381, about 210000 kN/m2 per mm/m, and for the SA
// and SB steels 500000 / 2.5 = 200000.
static const XMasque_Line predefined_lines[] = {
    predefined("B15", -15, 1, 10500, 0, -2, 0, -3.5, 2),
    predefined("B25", -25, 1, 17500, 0, -2, 0, -3.5, 2),
    predefined("B35", -35, 1, 23000, 0, -2, 0, -3.5, 2),
    predefined("B45", -45, 1, 27000, 0, -2, 0, -3.5, 2),
    predefined("B55", -55, 1, 30000, 0, -2, 0, -3.5, 2),
    predefined("BSt 220/340", -220, 2, 220000, 220000, -1.048, 1.048, 5, 1),
    predefined("BSt 420 S", -420, 2, 420000, 420000, -2, 2, 5, 1),
    predefined("BSt 500 S", -500, 2, 500000, 500000, -2.381, 2.381, 5, 1),
    predefined("C12/15", -1215, 1, 12000, 0, -2, 0, -3.5, 2),
    predefined("C16/20", -1620, 1, 16000, 0, -2, 0, -3.5, 2),
    predefined("C20/25", -2025, 1, 20000, 0, -2, 0, -3.5, 2),
    predefined("C25/30", -2530, 1, 25000, 0, -2, 0, -3.5, 2),
    predefined("C30/37", -3037, 1, 30000, 0, -2, 0, -3.5, 2),
    predefined("C35/45", -3545, 1, 35000, 0, -2, 0, -3.5, 2),
    predefined("C40/50", -4050, 1, 40000, 0, -2, 0, -3.5, 2),
    predefined("C45/55", -4555, 1, 45000, 0, -2, 0, -3.5, 2),
    predefined("C50/60", -5060, 1, 50000, 0, -2, 0, -3.5, 2),
    predefined("C55/67", -5567, 1, 55000, 0, -2.2, 0, -3.1, 1.75),
    predefined("C60/75", -6075, 1, 60000, 0, -2.3, 0, -2.9, 1.6),
    predefined("C70/85", -7085, 1, 70000, 0, -2.4, 0, -2.7, 1.45),
    predefined("C80/95", -8095, 1, 80000, 0, -2.5, 0, -2.6, 1.4),
    predefined("C90/105", -90105, 1, 90000, 0, -2.6, 0, -2.6, 1.4),
    predefined("C100/115", -100115, 1, 100000, 0, -2.6, 0, -2.6, 1.4),
    predefined("BSt 500 SA", -5001, 2, 500000, 500000, -2.5, 2.5, 25, 1),
    predefined("BSt 500 SB", -5002, 2, 500000, 500000, -2.5, 2.5, 25, 1),
};

// Compares the full name exactly, case and blanks included. The result points into the static
// table, so it must be neither changed nor freed; Clone_Masque_Line gives a copy with its own
// name.
const XMasque_Line *Find_Predefined_Line(const char *name) {
    if (!name) return nullptr;
    for (const XMasque_Line &l : predefined_lines)
        if (strcmp(l.name, name) == 0) return &l;
    return nullptr;
}

// Parameter block used when no group is named: that of "B35".
static const XMasque_Params &default_params() { return predefined_lines[2].params; }

// Finds the yield point as the intersection of two straight lines: the elastic one through the
// origin with slope E, and the hardening one with slope H that reaches the strength at the limit
// strain. The strength is multiplied by 1000, so a value in N/mm2 becomes kN/m2; the modulus in
// N/mm2 already has the value needed for strains in mm/m.
int Make_Bilinear_Line_Params(double modulus, double strength, double limit_strain,
                              double hardening, XMasque_Params *out) {
    if (!out) return 0;
    memset(out, 0, sizeof *out);
    double E = modulus, H = hardening, eu = limit_strain;
    if (eu <= 0.0) eu = 150.0;
    double F = 1000.0 * strength;
    // If the strength cannot be reached within the limit strain, the modulus is raised until it is
    // reached exactly there. With modulus 1000, strength 500 and limit 100, F = 500000 exceeds
    // 100000 and E becomes 5000.
    if (F > E * eu) E = F / eu;
    // Keeps H below a positive E, so that the divisor E - H cannot become zero; negative hardening
    // is treated as none.
    if (H >= 0.9999 * E)
        H = 0.9999 * E;
    else if (H < 0.0)
        H = 0.0;
    // Example: E = 210000, F = 500000, eu = 25 and H = 1000 give ey = 475000 / 209000 = 2.273 and
    // a yield stress of about 477273. Hardening over the remaining 22.727 mm/m adds 22727 and ends
    // at 500000. With H = 0, ey is 2.381, as for "BSt 500 S".
    double ey = (F - eu * H) / (E - H);
    out->betaD = out->betaZ = E * ey;
    out->epsD = -ey;
    out->epsZ = ey;
    out->epsu = eu;
    out->exponent = 1.0;
    out->steigung = H;
    return 1;
}

// ---------------------------------------------------------------- groups

static XMasque_Group *create_group(int nummer, XMasque_Line *line, int gtype) {
    if (!line) return nullptr;
    XMasque_Group *g = static_cast<XMasque_Group *>(XM_ALLOC(sizeof(XMasque_Group)));
    if (!g) return nullptr;
    Init_Masque_Header(g, &XMasque_Kind_Group, nummer, 0);
    g->gtype = gtype;
    g->items = Create_PtrArr(0);
    if (!g->items) {
        XM_FREE(g);
        return nullptr;
    }
    // The group refers to the line but does not own it; the line may serve several groups.
    g->line = line;
    Add_Masque_Ref(line);
    // A copy of the present default. Changing the default later does not reach groups that already
    // exist.
    g->options = module_state.group_default;
    return g;
}

XMasque_Group *Create_Masque_Point_Group(int nummer, XMasque_Line *line) {
    return create_group(nummer, line, XMASQUE_POINTS);
}
XMasque_Group *Create_Masque_Area(int nummer, XMasque_Line *line) {
    return create_group(nummer, line, XMASQUE_AREA);
}
XMasque_Group *Create_Masque_Line_Group(int nummer, XMasque_Line *line) {
    return create_group(nummer, line, XMASQUE_LINES);
}

XMasque_Group *Create_Masque_Circle(int nummer, XMasque_Line *line, XMasque_Node *centre,
                                    double radius) {
    // Tested before create_group, which already counts a reference on the line that would
    // otherwise have to be undone.
    if (!centre) return nullptr;
    XMasque_Group *g = create_group(nummer, line, XMASQUE_CIRCLE);
    if (!g) return nullptr;
    g->centre = centre;
    Add_Masque_Ref(centre);
    g->radius = radius;
    return g;
}

void Free_Masque_Group(XMasque_Group *group) {
    if (!group) return;
    int n = Get_PtrArr_Count(group->items);
    for (int i = 0; i < n; i++) {
        void *item = Get_PtrArr_Item(group->items, i);
        if (!item) continue;
        // Points and strips are small records allocated for this group and are freed here. The
        // items of an area are the edges themselves, which belong to the mask, so they only lose a
        // reference. A circle has no items.
        switch (group->gtype) {
        case XMASQUE_POINTS:
            Release_Masque_Ref(static_cast<XMasque_Point *>(item)->node);
            XM_FREE(item);
            break;
        case XMASQUE_AREA:
            Release_Masque_Ref(item);
            break;
        case XMASQUE_LINES:
            Release_Masque_Ref(static_cast<XMasque_Strip *>(item)->edge);
            XM_FREE(item);
            break;
        default:
            break;
        }
    }
    Release_Masque_Ref(group->centre);
    Free_PtrArr(group->items);
    Release_Masque_Ref(group->line);
    XM_FREE(group);
}

int Set_Masque_Group_Line(XMasque_Group *group, XMasque_Line *line) {
    if (!group) return 0;
    if (group->line != line) {
        Release_Masque_Ref(group->line);
        group->line = line;
        Add_Masque_Ref(line);
    }
    return 1;
}

// Appends an item to a group's list; 1 when the list then holds it at the end.
static int append_item(PTRARR *list, void *item) {
    int index = Get_PtrArr_Count(list);
    // The outcome is not taken from this call but read back below: the list must have grown by
    // exactly one and hold the item in the new place.
    Set_PtrArr_Item(list, index, item);
    return Get_PtrArr_Count(list) == index + 1 && Get_PtrArr_Item(list, index) == item;
}

XMasque_Point *Add_Masque_Group_Point(XMasque_Group *group, XMasque_Node *node, double area) {
    if (!group || !node || group->gtype != XMASQUE_POINTS) return nullptr;
    XMasque_Point *p = static_cast<XMasque_Point *>(XM_ALLOC(sizeof(XMasque_Point)));
    if (!p) return nullptr;
    p->node = node;
    p->area = area;
    if (!append_item(group->items, p)) {
        XM_FREE(p);
        return nullptr;
    }
    // Counted only once the list holds the point, so the failure path above has just the point
    // record to free.
    Add_Masque_Ref(node);
    return p;
}

int Get_Masque_Group_Point_Count(const XMasque_Group *group) {
    return group && group->gtype == XMASQUE_POINTS ? Get_PtrArr_Count(group->items) : 0;
}

XMasque_Point *Get_Masque_Group_Point(const XMasque_Group *group, int index) {
    // The type test keeps an edge or a strip from being read as a point, since the list itself
    // stores untyped pointers.
    if (!group || group->gtype != XMASQUE_POINTS) return nullptr;
    return static_cast<XMasque_Point *>(Get_PtrArr_Item(group->items, index));
}

// The argument has no header, so a pointer of another kind cannot be detected here.
int Set_Masque_Item_Value(void *point_or_strip, double value) {
    // XMasque_Point and XMasque_Strip share their layout: a pointer, then the value.
    static_assert(offsetof(XMasque_Point, area) == offsetof(XMasque_Strip, thickness),
                  "point and strip values at the same place");
    if (!point_or_strip) return 0;
    static_cast<XMasque_Point *>(point_or_strip)->area = value;
    return 1;
}

int Add_Masque_Area_Edge(XMasque_Group *group, XMasque_Edge *edge) {
    if (!group || !edge || group->gtype != XMASQUE_AREA) return 0;
    // The list stores the edge pointer itself. Two neighbouring areas may share an edge, and each
    // then counts as one reference.
    if (!append_item(group->items, edge)) return 0;
    Add_Masque_Ref(edge);
    return 1;
}

int Get_Masque_Area_Edge_Count(const XMasque_Group *group) {
    return group && group->gtype == XMASQUE_AREA ? Get_PtrArr_Count(group->items) : 0;
}

XMasque_Edge *Get_Masque_Area_Edge(const XMasque_Group *group, int index) {
    if (!group || group->gtype != XMASQUE_AREA) return nullptr;
    return static_cast<XMasque_Edge *>(Get_PtrArr_Item(group->items, index));
}

int Set_Masque_Circle_Radius(XMasque_Group *group, double radius) {
    if (!group || group->gtype != XMASQUE_CIRCLE) return 0;
    group->radius = radius;
    return 1;
}

XMasque_Strip *Add_Masque_Strip(XMasque_Group *group, XMasque_Edge *edge, double thickness) {
    if (!group || !edge || group->gtype != XMASQUE_LINES) return nullptr;
    XMasque_Strip *s = static_cast<XMasque_Strip *>(XM_ALLOC(sizeof(XMasque_Strip)));
    if (!s) return nullptr;
    s->edge = edge;
    s->thickness = thickness;
    if (!append_item(group->items, s)) {
        XM_FREE(s);
        return nullptr;
    }
    Add_Masque_Ref(edge);
    return s;
}

int Get_Masque_Strip_Count(const XMasque_Group *group) {
    return group && group->gtype == XMASQUE_LINES ? Get_PtrArr_Count(group->items) : 0;
}

XMasque_Strip *Get_Masque_Strip(const XMasque_Group *group, int index) {
    if (!group || group->gtype != XMASQUE_LINES) return nullptr;
    return static_cast<XMasque_Strip *>(Get_PtrArr_Item(group->items, index));
}

// Returns the former options so that a caller can put them back. Unlike in Set_Masque_Options,
// null options do not select the default: nothing changes and the default is merely returned.
XMasque_Options Set_Masque_Group_Options(XMasque_Group *group, const XMasque_Options *options) {
    if (!group || !options) return module_state.group_default;
    XMasque_Options previous = group->options;
    group->options = *options;
    return previous;
}

XMasque_Options Get_Masque_Group_Options(const XMasque_Group *group) {
    return group ? group->options : module_state.group_default;
}

// Reads the parameters before it replaces them, so out receives the old ones. Without a group it
// gives the default block, and for a group without a line zeros.
int Get_Masque_Group_Params(XMasque_Params *out, XMasque_Group *group,
                            const XMasque_Params *replacement) {
    if (!out) return 0;
    if (!group)
        *out = default_params();
    else if (group->line)
        *out = group->line->params;
    else
        memset(out, 0, sizeof *out);
    // Writes to the line, so other groups on the same line change too, and no mask flag is
    // cleared. out and replacement must be different blocks, or the new values are overwritten
    // before they are used.
    if (group && group->line && replacement) group->line->params = *replacement;
    return 1;
}

int Copy_Masque_Group_Params(XMasque_Params *out, const XMasque_Group *group) {
    if (!out) return 0;
    memset(out, 0, sizeof *out);
    if (!group)
        *out = default_params();
    else if (group->line)
        *out = group->line->params;
    return 1;
}

int Set_Masque_Group_Plane(XMasque_Group *group, const XMasque_Plane *plane) {
    if (!group) return 0;
    // The test includes the process-wide switch. With the switch off even a valid plane is stored
    // as zeros, and turning the switch on later does not bring it back, so the switch has to be
    // set first.
    if (Is_Masque_Plane_Active(plane))
        group->plane = *plane;
    else
        memset(&group->plane, 0, sizeof group->plane);
    return 1;
}

// ---------------------------------------------------------------- mask lists

// Appends a record with the numbering rule: an element of 0 or less gets max_element + 1, a
// positive one stays and raises max_element. 0 (numbering undone) when the list does not store it.
static int append_numbered(XMasque *mask, PTRARR *list, void *record) {
    if (!mask || !list || !record) return 0;
    XMasque_Header *h = hdr(record);
    int saved_element = h->element, saved_max = mask->max_element;
    // With max_element 7, a new record gets 8. One that brings 12 keeps it, and the next new one
    // gets 13; one that brings 3 keeps it and leaves the maximum alone, without a test whether 3
    // is taken.
    if (h->element <= 0)
        h->element = ++mask->max_element;
    else if (h->element > mask->max_element)
        mask->max_element = h->element;
    if (!append_item(list, record)) {
        h->element = saved_element;
        mask->max_element = saved_max;
        return 0;
    }
    return 1;
}

// Takes the record out of the list without freeing it, so it then belongs to the caller.
// max_element stays, so its number is not handed out again, and references from other records
// remain.
static void *remove_at(PTRARR *list, int index) { return Remove_PtrArr_Item(list, index); }

static int find_index(const PTRARR *list, const void *record) {
    // A search for null would otherwise match an empty slot of the list.
    if (!record) return -1;
    for (int i = 0; i < Get_PtrArr_Count(list); i++)
        if (Get_PtrArr_Item(list, i) == record) return i;
    return -1;
}

static void *find_by_nummer(const PTRARR *list, int nummer) {
    for (int i = 0; i < Get_PtrArr_Count(list); i++) {
        void *r = Get_PtrArr_Item(list, i);
        // Empty slots are skipped. The external number comes from the creator and may repeat; the
        // first match in list order wins.
        if (r && hdr(r)->nummer == nummer) return r;
    }
    return nullptr;
}

static void *find_by_element(const PTRARR *list, int element) {
    for (int i = 0; i < Get_PtrArr_Count(list); i++) {
        void *r = Get_PtrArr_Item(list, i);
        if (r && hdr(r)->element == element) return r;
    }
    return nullptr;
}

// Generates the seven list functions of one record kind; the header declares them one by one, so a
// new function needs a declaration for each kind there. A null mask gives 0, -1 or null.
#define XM_LIST_FAMILY(Name, Type, field)                                                        \
    int Add_Masque_##Name(XMasque *mask, Type *r) {                                              \
        return mask ? append_numbered(mask, mask->field, r) : 0;                                 \
    }                                                                                            \
    Type *Remove_Masque_##Name(XMasque *mask, int index) {                                       \
        return mask ? static_cast<Type *>(remove_at(mask->field, index)) : nullptr;              \
    }                                                                                            \
    int Get_Masque_##Name##_Count(const XMasque *mask) {                                         \
        return mask ? Get_PtrArr_Count(mask->field) : 0;                                         \
    }                                                                                            \
    int Find_Masque_##Name##_Index(const XMasque *mask, const Type *r) {                         \
        return mask ? find_index(mask->field, r) : -1;                                           \
    }                                                                                            \
    Type *Get_Masque_##Name(const XMasque *mask, int index) {                                    \
        return mask ? static_cast<Type *>(Get_PtrArr_Item(mask->field, index)) : nullptr;        \
    }                                                                                            \
    Type *Find_Masque_##Name##_By_Nummer(const XMasque *mask, int nummer) {                      \
        return mask ? static_cast<Type *>(find_by_nummer(mask->field, nummer)) : nullptr;        \
    }                                                                                            \
    Type *Find_Masque_##Name##_By_Element(const XMasque *mask, int element) {                    \
        return mask ? static_cast<Type *>(find_by_element(mask->field, element)) : nullptr;      \
    }

// The four kinds have separate lists but share max_element of the mask. Inserting a new node, edge
// and line into an empty mask numbers them 1, 2 and 3.
XM_LIST_FAMILY(Node, XMasque_Node, nodes)
XM_LIST_FAMILY(Edge, XMasque_Edge, edges)
XM_LIST_FAMILY(Line, XMasque_Line, lines)
XM_LIST_FAMILY(Group, XMasque_Group, groups)
