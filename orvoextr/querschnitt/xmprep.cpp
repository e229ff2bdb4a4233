// Preparation of a cross-section mask: reference axis and node coordinates, strain limits,
// piecewise laws of the lines, the scan for initial strain planes, strain extremes of a strain
// state by material kind, and the result requests on the current mask.
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "orvoextr/querschnitt/xmasque.h"
#include "orvoextr/querschnitt/xmmodule.h"
#include "orvoextr/querschnitt/xmresult.h"
#include "orvoextr/querschnitt/xmsecval.h"

// Keeps the derived data of a cross-section mask in step with its inputs and answers strain
// questions on it. The axis setters only store an axis; Prepare_Masque compares it with the axis
// last applied, looks at the valid bits in the mask's flags, and renews node coordinates, strain
// limits, laws and the plane scan where needed. The strain extremes turn the axis into the
// direction of curvature, so that strain depends on yr alone, and put the old axis back
// afterwards. Result requests work on one mask held in the module state, which has to be set
// before Get_Masque_Result is called.
static const double two_pi = 6.283185307179586;
static const double deg_to_rad = 0.017453292519943295;

// ---------------------------------------------------------------- axis

static bool same_axis(const XMasque_Axis &a, const XMasque_Axis &b) {
    // Byte comparison, so 0.0 and -0.0 count as different; that costs no more than a needless node
    // transformation in Prepare_Masque.
    return memcmp(&a, &b, sizeof a) == 0;
}

static void invert_axis(XMasque_Axis *a) {
    if (a->y0 != 0.0 || a->z0 != 0.0) {
        // The inverse has its origin at minus the old origin as seen in the turned axis, and the
        // opposite angle. An axis at (1, 0) with 90 degrees becomes origin (0, 1) with -90
        // degrees, which takes (0, 0) back to (1, 0). Both coordinates are worked out before
        // either is stored, since each needs the two old values.
        double c = cos(a->angle), s = sin(a->angle);
        double y0 = -(a->y0 * c + a->z0 * s);
        double z0 = a->y0 * s - a->z0 * c;
        a->y0 = y0;
        a->z0 = z0;
    }
    a->angle = -a->angle;
}

int Transform_Masque_Nodes(XMasque *mask) {
    if (!mask) return 0;
    const XMasque_Axis &a = mask->axis;
    double c = cos(a.angle), s = sin(a.angle);
    for (int i = 0; i < Get_Masque_Node_Count(mask); i++) {
        XMasque_Node *n = Get_Masque_Node(mask, i);
        if (!n) continue;
        // Starts from the untouched y and z, so repeated calls do not add up. With the axis at (1,
        // 0) and 90 degrees, node (1, 2) has dy = 0 and dz = 2 and gets yr = 2, zr = 0.
        double dy = n->y - a.y0, dz = n->z - a.z0;
        n->yr = dy * c + dz * s;
        n->zr = dz * c - dy * s;
    }
    // This copy lets Prepare_Masque notice a later axis change, since the setters leave
    // XMASQUE_NODES_VALID alone.
    mask->applied_axis = mask->axis;
    mask->flags |= XMASQUE_NODES_VALID;
    return 1;
}

// Stores the axis only, or its inverse if the lowest bit of mode is set. yr and zr still belong to
// the previous axis until Prepare_Masque or Transform_Masque_Nodes runs.
int Set_Masque_Axis(XMasque *mask, double y0, double z0, double angle, int mode) {
    if (!mask) return 0;
    mask->axis = {y0, z0, angle};
    if (mode & 1) invert_axis(&mask->axis);
    return 1;
}

int Set_Masque_Axis_Record(XMasque *mask, const XMasque_Axis *axis, int mode) {
    if (!mask || !axis) return 0;
    // The caller may pass the mask's own axis, for instance to invert it in place; then there is
    // nothing to copy.
    if (axis != &mask->axis) mask->axis = *axis;
    if (mode & 1) invert_axis(&mask->axis);
    return 1;
}

int Invert_Masque_Axis_Record(const XMasque_Axis *src, XMasque_Axis *dst, int mode) {
    if (!src || !dst) return 0;
    if (src != dst) *dst = *src;
    if (mode & 1) invert_axis(dst);
    return 1;
}

int Transform_Masque_Plane(const XMasque_Plane *plane, double y, double z, double angle,
                           XMasque_Plane *out) {
    if (!out) return 0;
    if (!plane) {
        memset(out, 0, sizeof *out);
        return 0;
    }
    // Working from a copy allows out to be the same record as plane.
    XMasque_Plane p = *plane;
    double c = cos(angle), s = sin(angle);
    // The new constant is the plane evaluated at (y, z), and the slopes turn like a vector. e0 =
    // 1, ky = 2, kz = 0 moved to (3, 0) with 90 degrees gives e0 = 7, ky = 0, kz = -2.
    out->e0 = p.e0 + y * p.ky + z * p.kz;
    out->ky = c * p.ky + s * p.kz;
    out->kz = c * p.kz - s * p.ky;
    out->pflags = p.pflags;
    out->spare = p.spare;
    return 1;
}

// ---------------------------------------------------------------- strain limits

int Get_Masque_Line_Limits(const XMasque_Line *line, double *lowest, double *highest) {
    if (!line || !lowest || !highest) return 0;
    int typ = (int)(line->flags & XMASQUE_LINE_TYP_MASK);
    double eu = fabs(line->params.epsu);
    // Type 1 is compression and type 2 symmetric whatever the sign of epsu; for other types a
    // negative epsu means compression. An epsu of -3.5 with type 0 gives -3.5 to XMASQUE_NO_LIMIT
    // and kind 1, while 25 with type 2 gives -25 to 25 and kind 2.
    bool compression = typ == 1 || (typ != 2 && line->params.epsu < 0.0);
    *lowest = -eu;
    *highest = compression ? XMASQUE_NO_LIMIT : eu;
    return compression ? 1 : 2;
}

int Calc_Masque_Strain_Limits(XMasque *mask) {
    if (!mask) return 0;
    XMasque_Limits &l = mask->limits;
    // Both ranges start crossed, so the first line of a kind replaces the start values, and a kind
    // without lines shows afterwards by its low end lying above its high end.
    l.comp_lo = l.sym_lo = XMASQUE_NO_LIMIT;
    l.comp_hi = l.sym_hi = -XMASQUE_NO_LIMIT;
    for (double &w : l.work) w = 0.0;
    for (int i = 0; i < Get_Masque_Line_Count(mask); i++) {
        const XMasque_Line *line = Get_Masque_Line(mask, i);
        double lo, hi;
        int kind = Get_Masque_Line_Limits(line, &lo, &hi);
        if (kind == 1) {
            l.comp_lo = fmin(l.comp_lo, lo);
            // The upper end comes from epsD, because hi is XMASQUE_NO_LIMIT for this kind and
            // would swamp the range.
            l.comp_hi = fmax(l.comp_hi, line->params.epsD);
        } else if (kind == 2) {
            l.sym_lo = fmin(l.sym_lo, lo);
            l.sym_hi = fmax(l.sym_hi, hi);
        }
    }
    bool comp_seen = l.comp_lo <= l.comp_hi, sym_seen = l.sym_lo <= l.sym_hi;
    // A kind without a range of its own takes over the other one: with only symmetric lines from
    // -25 to 25, comp_lo and comp_hi become -25 and 25 as well. Without either range the four
    // limits are 0.
    if (!comp_seen && !sym_seen) {
        l.comp_lo = l.comp_hi = l.sym_lo = l.sym_hi = 0.0;
    } else if (!comp_seen) {
        l.comp_lo = l.sym_lo;
        l.comp_hi = l.sym_hi;
    } else if (!sym_seen) {
        l.sym_lo = l.comp_lo;
        l.sym_hi = l.comp_hi;
    }
    mask->flags |= XMASQUE_LIMITS_VALID;
    return 1;
}

// ---------------------------------------------------------------- laws and preparation

int Build_Masque_Segments(XMasque *mask) {
    if (!mask) return 0;
    mask->flags &= ~(uint32_t)XMASQUE_HAS_PRESTRAIN;
    int result = 1;
    for (int i = 0; i < Get_Masque_Line_Count(mask); i++) {
        XMasque_Line *line = Get_Masque_Line(mask, i);
        // result is tested first, so no further line is built after a failure; a missing line
        // counts as one.
        if (result && line && Build_Masque_Line_Segments(line, &mask->options)) {
            if (line->law.prestrain.eps0 != 0.0 || line->law.prestrain.kappa != 0.0)
                mask->flags |= XMASQUE_HAS_PRESTRAIN;
        } else {
            result = 0;
        }
    }
    // Set after a failure too, so the return value of this call is what reports it.
    mask->flags |= XMASQUE_LAWS_VALID;
    return result;
}

int Trim_Masque_Segments(XMasque *mask, int mode) {
    if (!mask) return 0;
    // Building afresh undoes an earlier trim, so one mode may follow the other on the same mask.
    Build_Masque_Segments(mask);
    for (int i = 0; i < Get_Masque_Line_Count(mask); i++) {
        XMasque_Line *line = Get_Masque_Line(mask, i);
        if (!line) continue;
        XMasque_Law &law = line->law;
        int n = law.n_segments < XMASQUE_MAX_SEGMENTS ? law.n_segments : XMASQUE_MAX_SEGMENTS;
        // Relies on segments in ascending strain order, as each loop stops at the first one that
        // does not match. With upper ends -2, 0 and 3, mode 1 resets the first two and mode 2 the
        // third. A segment reaching across zero has a positive upper end, so mode 1 keeps it and
        // mode 2 resets it.
        if (mode == 1) {
            for (int k = 0; k < n && law.segments[k].eps_hi <= 0.0; k++)
                Reset_Law_Segment(&law.segments[k]);
        } else if (mode == 2) {
            for (int k = n - 1; k >= 0 && law.segments[k].eps_hi > 0.0; k--)
                Reset_Law_Segment(&law.segments[k]);
        }
    }
    mask->flags |= XMASQUE_LAWS_VALID;
    return 1;
}

int Scan_Masque_Initial_Planes(XMasque *mask) {
    if (!mask) return 0;
    mask->flags &= ~(uint32_t)XMASQUE_HAS_PLANES;
    // The switches do not belong to the mask, so the caller's setting is saved here and put back
    // below; the break leaves only the loop and still reaches that.
    uint32_t saved = Get_Masque_Switches();
    Set_Masque_Switches(XMASQUE_SWITCH_PLANES);
    for (int i = 0; i < Get_Masque_Group_Count(mask); i++) {
        const XMasque_Group *g = Get_Masque_Group(mask, i);
        if (g && Is_Masque_Plane_Active(&g->plane)) {
            mask->flags |= XMASQUE_HAS_PLANES;
            break;
        }
    }
    Set_Masque_Switches(saved);
    mask->flags |= XMASQUE_PLANES_SCANNED;
    return 1;
}

// Renews what is out of date and leaves the rest, so repeated calls are cheap and a mere axis
// change redoes only the nodes. bits names flags to clear first, which forces those parts to be
// done again. The plane scan does not enter the return value.
int Prepare_Masque(XMasque *mask, uint32_t bits) {
    if (!mask) return 0;
    if (bits) Clear_Masque_Flags(mask, bits);
    int ok = 1;
    if (!(mask->flags & XMASQUE_NODES_VALID) || !same_axis(mask->axis, mask->applied_axis))
        ok &= Transform_Masque_Nodes(mask);
    if (!(mask->flags & XMASQUE_LIMITS_VALID)) ok &= Calc_Masque_Strain_Limits(mask);
    if (!(mask->flags & XMASQUE_LAWS_VALID)) {
        // A hull found with the old laws must not outlive them.
        mask->flags &= ~(uint32_t)XMASQUE_HULL_VALID;
        ok &= Build_Masque_Segments(mask);
    }
    if (!(mask->flags & XMASQUE_PLANES_SCANNED)) Scan_Masque_Initial_Planes(mask);
    return ok ? 1 : 0;
}

// ---------------------------------------------------------------- strain states and extremes

// Least and greatest yr of a list of nodes.
static void widen(const XMasque_Node *n, double *least, double *greatest, bool *any) {
    if (!n) return;
    // The first node sets both ends without a comparison, as the caller's variables may hold
    // nothing yet.
    if (!*any || n->yr < *least) *least = n->yr;
    if (!*any || n->yr > *greatest) *greatest = n->yr;
    *any = true;
}

// Gives the range of yr, not of strain; the strain follows from it once the axis lies in the
// curvature direction. The nodes must already be transformed for the current axis. End nodes
// suffice for edges and strips, because a straight line has its least and greatest yr there. A
// group without usable nodes returns 0 and leaves both outputs untouched.
int Get_Masque_Group_Strain_Range(const XMasque_Group *group, double *least, double *greatest) {
    if (!group || !least || !greatest) return 0;
    bool any = false;
    int n = Get_PtrArr_Count(group->items);
    switch (group->gtype) {
    case XMASQUE_POINTS:
        for (int i = 0; i < n; i++) {
            const XMasque_Point *p = Get_Masque_Group_Point(group, i);
            if (p) widen(p->node, least, greatest, &any);
        }
        break;
    case XMASQUE_AREA:
        for (int i = 0; i < n; i++) {
            const XMasque_Edge *e = Get_Masque_Area_Edge(group, i);
            if (!e) continue;
            widen(e->anf, least, greatest, &any);
            widen(e->end, least, greatest, &any);
        }
        break;
    case XMASQUE_LINES:
        for (int i = 0; i < n; i++) {
            const XMasque_Strip *s = Get_Masque_Strip(group, i);
            if (!s || !s->edge) continue;
            widen(s->edge->anf, least, greatest, &any);
            widen(s->edge->end, least, greatest, &any);
        }
        break;
    case XMASQUE_CIRCLE:
        if (group->centre) {
            *least = group->centre->yr - group->radius;
            *greatest = group->centre->yr + group->radius;
            any = true;
        }
        break;
    default:
        break;
    }
    return any ? 1 : 0;
}

// Curvatures add as vectors, the other parts as plain numbers: 3 at phi 0 and 4 at 90 degrees give
// 5 at about 53.13 degrees. A null operand counts as zero. The resulting kappa is not negative, so
// -2 at phi 0 comes out as 2 at phi pi. out is written last and may be one of the operands.
int Sum_Masque_Strains(const XMasque_Strain *a, const XMasque_Strain *b, XMasque_Strain *out) {
    if (!out) return 0;
    double vy = 0.0, vz = 0.0, eps0 = 0.0, scale = 0.0;
    for (const XMasque_Strain *s : {a, b}) {
        if (!s) continue;
        vy += s->kappa * cos(s->phi);
        vz += s->kappa * sin(s->phi);
        eps0 += s->eps0;
        scale += s->scale;
    }
    out->kappa = sqrt(vy * vy + vz * vz);
    out->phi = out->kappa != 0.0 ? atan2(vz, vy) : 0.0;
    out->eps0 = eps0;
    out->scale = scale;
    return 1;
}

// The extra strain of a group's initial plane: expressed in the mask's axis, scaled by -scale.
static int plane_strain(const XMasque *mask, const XMasque_Group *group, double scale,
                        XMasque_Strain *out) {
    const XMasque_Plane &p = group->plane;
    if (p.e0 == 0.0 && p.ky == 0.0 && p.kz == 0.0) return 0;
    XMasque_Plane t;
    Transform_Masque_Plane(&p, mask->axis.y0, mask->axis.z0, mask->axis.angle, &t);
    double ky = -scale * t.ky, kz = -scale * t.kz;
    out->eps0 = -scale * t.e0;
    out->kappa = sqrt(ky * ky + kz * kz);
    out->phi = out->kappa != 0.0 ? atan2(kz, ky) : 0.0;
    // atan2 gives -pi to pi, and this moves the negative half up by a full turn. A plane with only
    // ky = 1, at axis angle 0 and scale 1, ends as kappa 1 with phi pi.
    if (out->phi < 0.0) out->phi += two_pi;
    out->scale = 0.0;
    return 1;
}

int Get_Masque_Group_Strain(const XMasque *mask, const XMasque_Strain *strain,
                            const XMasque_Group *group, XMasque_Strain *out) {
    if (!mask || !strain || !group || !out) return 0;
    const XMasque_Line *line = group->line;
    *out = *strain;
    if (!line) return 1;

    const XMasque_Module &st = Masque_Module();
    const XMasque_Strain &pre = line->law.prestrain;
    bool E = pre.eps0 != 0.0, K = pre.kappa != 0.0;
    bool O = (mask->options.flags & XMASQUE_OPT_PLANES) != 0;
    bool W = (Get_Masque_Switches() & XMASQUE_SWITCH_PLANES) != 0;
    bool G = (group->plane.pflags & XMASQUE_PLANE_ACTIVE) != 0;

    bool use_pre = false, use_plane = false;
    // Whichever inner branch runs, the pre-strain counts if its eps0 or kappa is non-zero, and the
    // plane if mask option, module switch and group flag are all set. Without
    // XMASQUE_HULL_PRESTRAIN the pre-strain is left out.
    if (mask->flags & XMASQUE_HULL_PRESTRAIN) {
        if (E) {
            use_pre = true;
            use_plane = O && W && G;
        } else if (O && W && G) {
            use_plane = true;
            use_pre = K;
        } else {
            use_pre = K;
        }
    } else {
        use_plane = O && W && G;
    }

    XMasque_Strain pre_strain = pre;
    if (st.prestrain_factor != 1.0) {
        pre_strain.eps0 *= st.prestrain_factor;
        pre_strain.kappa *= st.prestrain_factor;
    }
    XMasque_Strain plane = {0, 0, 0, 0};
    if (use_plane) {
        // a plane acting alone needs a scale; a plane of zeros falls back to the pre-strain
        if (!plane_strain(mask, group, strain->scale, &plane) || (!use_pre && strain->scale == 0.0))
            use_plane = false;
    }

    if (use_pre || use_plane) {
        // The caller's kappa is taken along the mask's current axis, hence phi 0, so the axis must
        // be turned into the strain direction beforehand, as Calc_Masque_Strain_Extremes does. The
        // caller's scale has done its work in plane_strain and is not passed on.
        XMasque_Strain base = *strain, extra;
        base.phi = 0.0;
        base.scale = 0.0;
        if (use_pre && use_plane)
            Sum_Masque_Strains(&pre_strain, &plane, &extra);
        else
            extra = use_pre ? pre_strain : plane;
        Sum_Masque_Strains(&base, &extra, out);
    }
    return 1;
}

int Get_Masque_Group_Strain_Bounds(XMasque *mask, const XMasque_Strain *s,
                                   const XMasque_Group *group, double *lo, double *hi,
                                   double *at_lo, double *at_hi) {
    if (!mask || !s || !group || !lo || !hi || !at_lo || !at_hi) return 0;
    double least, greatest;
    if (!Get_Masque_Group_Strain_Range(group, &least, &greatest)) return 0;
    if (s->kappa == 0.0) {
        *lo = *hi = s->eps0;
        *at_lo = least;
        *at_hi = greatest;
        return 1;
    }
    // With the axis turned by phi the strain is eps0 + kappa * yr, so only the two ends of yr
    // matter. The mask itself is changed for this and put back below.
    XMasque_Axis saved = mask->axis;
    bool turned = fabs(s->phi) > 1e-10;
    if (turned) {
        Set_Masque_Axis(mask, saved.y0, saved.z0, saved.angle + s->phi, 0);
        Prepare_Masque(mask, 0);
        Get_Masque_Group_Strain_Range(group, &least, &greatest);
    }
    // eps0 = -1, kappa = 2 and yr from -0.5 to 0.5 give a = -2 and b = 0. A negative kappa puts
    // the lower strain at the greatest yr, hence the exchange. The positions returned are yr in
    // the turned axis.
    double a = s->eps0 + s->kappa * least, b = s->eps0 + s->kappa * greatest;
    if (a <= b) {
        *lo = a, *at_lo = least, *hi = b, *at_hi = greatest;
    } else {
        *lo = b, *at_lo = greatest, *hi = a, *at_hi = least;
    }
    // The nodes are transformed back at once, because the caller goes on to read yr of the next
    // group in its own axis.
    if (turned) {
        Set_Masque_Axis_Record(mask, &saved, 0);
        Prepare_Masque(mask, 0);
    }
    return 1;
}

int Calc_Masque_Group_Strain_Extremes(XMasque *mask, const XMasque_Strain *strain,
                                      const XMasque_Group *group, XMasque_Extremes *extremes) {
    if (!mask || !strain || !group || !extremes) return 0;
    const XMasque_Line *line = group->line;
    int typ = line ? (int)(line->flags & XMASQUE_LINE_TYP_MASK) : 0;
    // Groups of other line types, or without a line, leave the extremes alone and are no error.
    if (typ != 1 && typ != 2) return 1;
    XMasque_Strain s;
    Get_Masque_Group_Strain(mask, strain, group, &s);
    double lo, hi, at_lo, at_hi;
    if (!Get_Masque_Group_Strain_Bounds(mask, &s, group, &lo, &hi, &at_lo, &at_hi)) return 1;
    // The record must already hold start values that the first group can beat, as set in
    // Calc_Masque_Strain_Extremes. On a tie the position found first stays.
    double &mn = typ == 1 ? extremes->min1 : extremes->min2;
    double &mx = typ == 1 ? extremes->max1 : extremes->max2;
    double &at_mn = typ == 1 ? extremes->at_min1 : extremes->at_min2;
    double &at_mx = typ == 1 ? extremes->at_max1 : extremes->at_max2;
    if (lo < mn) mn = lo, at_mn = at_lo;
    if (hi > mx) mx = hi, at_mx = at_hi;
    return 1;
}

int Calc_Masque_Strain_Extremes(XMasque *mask, const XMasque_Strain *strain,
                                XMasque_Extremes *out) {
    if (!mask || !strain || !out) return 0;
    out->phi = strain->phi;
    out->min1 = out->min2 = XMASQUE_NO_LIMIT;
    out->max1 = out->max2 = -XMASQUE_NO_LIMIT;
    out->at_min1 = out->at_max1 = out->at_min2 = out->at_max2 = 0.0;
    XMasque_Axis saved = mask->axis;
    // One turn for all groups; Get_Masque_Group_Strain_Bounds turns again only where an added
    // strain changes a group's direction.
    if (strain->phi != 0.0)
        Set_Masque_Axis(mask, saved.y0, saved.z0, saved.angle + strain->phi, 0);
    Prepare_Masque(mask, 0);
    // the axis now follows the strain's direction: the groups see the state with phi 0
    XMasque_Strain along = *strain;
    along.phi = 0.0;
    int ok = 1;
    for (int i = 0; i < Get_Masque_Group_Count(mask); i++)
        if (!Calc_Masque_Group_Strain_Extremes(mask, &along, Get_Masque_Group(mask, i), out))
            ok = 0;
    // A kind that met no group still has its least value above its greatest and takes over the
    // other kind's values: with only kind 2 from -1 to 2, min1 and max1 become -1 and 2.
    if (out->min1 > out->max1) {
        if (out->min2 > out->max2) {
            out->min1 = out->max1 = out->min2 = out->max2 = 0.0;
        } else {
            out->min1 = out->min2;
            out->max1 = out->max2;
            out->at_min1 = out->at_min2;
            out->at_max1 = out->at_max2;
        }
    } else if (out->min2 > out->max2) {
        out->min2 = out->min1;
        out->max2 = out->max1;
        out->at_min2 = out->at_min1;
        out->at_max2 = out->at_max1;
    }
    // Only the axis record goes back; yr and zr stay turned until the next Prepare_Masque sees
    // that it differs from applied_axis.
    if (strain->phi != 0.0) Set_Masque_Axis_Record(mask, &saved, 0);
    return ok;
}

// ---------------------------------------------------------------- current mask and results

int Set_Current_Masque(XMasque *mask, int mode, int reset) {
    XMasque_Module &st = Masque_Module();
    // A reset takes effect even with a null mask, while a null mask without reset keeps the
    // current one. Only the pointer is stored, so the mask must stay alive as long as it is
    // current.
    if (reset) {
        st.current = nullptr;
        st.current_set = 0;
    }
    if (!mask) return 0;
    st.current = mask;
    st.current_set = 1;
    st.centroid_flag = mode == 1 ? 1 : 0;
    return 1;
}

int Clear_Current_Masque(void) {
    XMasque_Module &st = Masque_Module();
    int was = st.current_set;
    st.current = nullptr;
    st.current_set = 0;
    return was ? 1 : 0;
}

XMasque *Get_Current_Masque(void) { return Masque_Module().current; }

// Apart from a null result the return value is 1, and a failed request shows as a record of zeros.
// x holds at least three values, four for types 1 and 5, and six for type 4.
int Get_Masque_Result(int type, const double *x, XMasque_Analysis_Result *result) {
    if (!result) return 0;
    memset(result, 0, sizeof *result);
    if (!x) return 1;
    XMasque_Module &st = Masque_Module();
    XMasque *mask = st.current;
    Clear_Masque_Flags(mask, XMASQUE_CLEARABLE);
    double load[4] = {x[0], x[1], x[2], 0.0};
    bool takes_load = type >= 2 && type <= 4;
    if (takes_load && st.centroid_flag != 1) {
        XMasque_Section_Values v;
        Calc_Masque_Section_Values(mask, 1, 1, &v);
        // Moves the moments from the origin to the centroid: N = -100, My = 0 and zs = 0.3 give
        // 30. With centroid_flag 1 the loads are taken as given about the centroid.
        load[1] = x[1] - x[0] * v.zs;
        load[2] = x[2] + x[0] * v.ys;
    }
    int ok = 1;
    switch (type) {
    case 1:
    case 5: {
        double request[3] = {x[0] * deg_to_rad, x[1], x[2]};
        int flags = x[3] == 1.0 ? 16 : 32;
        ok = type == 1 ? Result_Strain_From_Edges(mask, request, flags, result)
                       : Result_Lever_Arm(mask, request, flags, result);
        break;
    }
    case 2:
    case 3:
        // Stored before the call, because the Result functions move load to the origin in place.
        result->N_req = load[0];
        result->My_req = load[1];
        result->Mz_req = load[2];
        ok = type == 2 ? Result_Strain_From_Resultants(mask, load, result)
                       : Result_Capacity(mask, load, result);
        break;
    case 4: {
        result->N_req = load[0];
        result->My_req = load[1];
        result->Mz_req = load[2];
        XMasque_Section_Values a, b;
        Calc_Masque_Section_Values(mask, 2, 0, &a);
        Calc_Masque_Section_Values(mask, 1, 0, &b);
        // Turns a percentage of the area of kind 1 into a factor on the area of kind 2: areas 0.2
        // and 0.001 with x[4] = 0.5 give 200 * 0.01 * 0.5 = 1. Without area of kind 2 the factor
        // is 0.
        double q = a.A > 0.0 ? (b.A / a.A) * 0.01 * x[4] : 0.0;
        double design[4] = {q, b.A * (100.0 * x[5]), a.A, x[3]};
        ok = Result_Design(mask, load, design, result);
        break;
    }
    default:
        break;
    }
    if (!ok) memset(result, 0, sizeof *result);
    return 1;
}
