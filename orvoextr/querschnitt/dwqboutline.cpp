// Thin-walled section model: the closed outline of every wall (ten pieces: corner pieces that join
// the face corners to the nodes, the two faces, fillet halves and rounded or cut end faces), so
// that the regions of all walls tile the section and meet in the nodes; and the services over
// those outlines (walking a piece in straight sub-pieces, points between axis and outline, the
// bounding box of the section, record lookups).
#include "orvoextr/querschnitt/dwqbintern.h"

#include <algorithm>
#include <cmath>

namespace {
const DWQB_Outline_Segment kTemplate = {DWQB_SEG_UNSET, 0, 0, 0, 0, 0, 0, -1, 1, -1, -1, nullptr};

void Set_Straight(DWQB_Outline_Segment *seg, uint32_t flags, double y1, double z1, double y2,
                  double z2, double s1, double q1, double s2, double q2)
{
    *seg = kTemplate;
    seg->flags = flags;
    seg->y1 = y1;
    seg->z1 = z1;
    seg->y2 = y2;
    seg->z2 = z2;
    seg->s1 = s1;
    seg->q1 = q1;
    seg->s2 = s2;
    seg->q2 = q2;
}

// Rise of a fillet arc of radius r over a chord h: the arc bulges away from its centre; the sign
// is negative for a positive r.
double Fillet_Rise(double r, double h)
{
    const double arg = r * r - h * h / 4.0;
    double rho = arg > 0.0 ? std::fabs(r) - std::sqrt(arg) : std::fabs(r);
    return r > 0.0 ? -rho : rho;
}

void Set_Arc(DWQB_Outline_Segment *seg, double y1, double z1, double y2, double z2, double r,
             double s1, double q1, double s2, double q2)
{
    const double h = std::hypot(y2 - y1, z2 - z1);
    Set_Straight(seg, DWQB_SEG_SET | DWQB_SEG_ARC, y1, z1, y2, z2, s1, q1, s2, q2);
    seg->stich = Fillet_Rise(r, h);
    seg->n = DWQB_Fillet_Pieces(h, seg->stich);
}

// Where a wall meets node N in a corner call: as the arriving wall A (flags 5: N is its end; 10:
// its start) or as the leaving wall B (flags 5: N is its start; 10: its end).
struct Corner_End {
    double s;   // parameter at N
    double q;   // face of the corner
    double r;   // corner radius
    double rot; // end-face rotation at N
    bool at_start;
};

Corner_End Arriving(const DWQB_Line *a, int flags)
{
    if (flags == 5)
        return {1.0, -1.0, a->rad[3], a->rot_end, false};
    return {-1.0, 1.0, a->rad[0], a->rot_anf, true};
}

Corner_End Leaving(const DWQB_Line *b, int flags)
{
    if (flags == 5)
        return {-1.0, -1.0, b->rad[1], b->rot_anf, true};
    return {1.0, 1.0, b->rad[2], b->rot_end, false};
}

void Point(const DWQB_Line *l, double s, double q, double *y, double *z)
{
    Get_DWQB_Arc_Point(s, q, &l->arc, y, z);
}

// Plain pieces of one wall at a corner point K (parameter sk on its face q).
void Plain_Arriving(DWQB_Node *N, const DWQB_Line *a, const Corner_End &e, double sk,
                    DWQB_Outline_Segment *face, DWQB_Outline_Segment *corner)
{
    double ky, kz;
    Point(a, sk, e.q, &ky, &kz);
    if (face)
        Set_Straight(face, DWQB_SEG_UNSET | DWQB_SEG_SET, ky, kz, ky, kz, sk, e.q, sk, e.q);
    if (corner)
        Set_Straight(corner, DWQB_SEG_SET, ky, kz, N->y, N->z, sk, e.q, e.s, 0.0);
}

void Plain_Leaving(DWQB_Node *N, const DWQB_Line *b, const Corner_End &e, double sk,
                   DWQB_Outline_Segment *corner, DWQB_Outline_Segment *face)
{
    double ky, kz;
    Point(b, sk, e.q, &ky, &kz);
    if (corner)
        Set_Straight(corner, DWQB_SEG_SET, N->y, N->z, ky, kz, e.s, 0.0, sk, e.q);
    if (face)
        Set_Straight(face, DWQB_SEG_UNSET | DWQB_SEG_SET, ky, kz, ky, kz, sk, e.q, sk, e.q);
}

// Free end of a wall at N: square, cut by the end-face rotation, and rounded by the corner radius.
void Line_Node_Outline(DWQB_Node *N, DWQB_Line *w, bool arriving, int flags,
                       DWQB_Outline_Segment *face, DWQB_Outline_Segment *corner)
{
    const Corner_End e = arriving ? Arriving(w, flags) : Leaving(w, flags);
    double sf = e.s;
    if (w->kenn != 1 && std::fabs(e.rot) > 1e-6) {
        const double theta =
            e.rot + w->arc.dir + (e.at_start ? w->arc.phi : -w->arc.phi);
        if (!_Calc_Line_Node_Rot_Outline(N, w, &sf, theta, e.q)) {
            Print_DWQB_Message("_Line_Node_Outline: Schnittpunkt nicht gefunden: Linie %d\n",
                               w->nummer);
            sf = e.s;
        }
    }
    if (arriving)
        Plain_Arriving(N, w, e, sf, face, corner);
    else
        Plain_Leaving(N, w, e, sf, corner, face);
    if (w->kenn == 1 || !(e.r > 1e-6))
        return;

    // Round the corner between the face and the end face.
    double fy, fz;
    Point(w, sf, e.q, &fy, &fz);
    DWQB_Arc E, Es;
    if (arriving)
        Calc_DWQB_Arc(fy, fz, N->y, N->z, 0.0, 0.0, 0.0, 0.001, &E);
    else
        Calc_DWQB_Arc(N->y, N->z, fy, fz, 0.0, 0.0, 0.0, 0.001, &E);
    Es = E;
    Es.radius += e.r;
    DWQB_Arc Ws = w->arc;
    const bool left_face = e.q > 0.0;
    Ws.radius += left_face ? -e.r : e.r;
    Set_DWQB_Intersection(&Ws, e.q, &Es, 0.0);
    double s_face = sf, s_end = arriving ? -1.0 : 1.0;
    if (!Solve_DWQB_Intersection(&s_face, &s_end, sf, s_end)) {
        if (arriving)
            Print_DWQB_Message(
                "_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Linie %d, Knoten %d\n",
                w->nummer, N->nummer);
        else
            Print_DWQB_Message(
                "_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linie %d\n",
                N->nummer, w->nummer);
        return;
    }
    double t1y, t1z, t2y, t2z;
    Point(w, s_face, e.q, &t1y, &t1z);
    Get_DWQB_Arc_Point(s_end, 0.0, &E, &t2y, &t2z);
    const double r = std::fabs(e.r);
    if (arriving) {
        if (face)
            Set_Arc(face, t1y, t1z, t2y, t2z, r, s_face, e.q, sf, e.q / 2.0);
        if (corner)
            Set_Straight(corner, DWQB_SEG_SET, t2y, t2z, N->y, N->z, sf, e.q / 2.0, e.s, 0.0);
    } else {
        if (corner)
            Set_Straight(corner, DWQB_SEG_SET, N->y, N->z, t2y, t2z, e.s, 0.0, sf, e.q / 2.0);
        if (face)
            Set_Arc(face, t2y, t2z, t1y, t1z, r, sf, e.q / 2.0, s_face, e.q);
    }
}

// Unit travel direction of a wall at N: into N for the arriving wall, out of N for the leaving.
void Travel(const DWQB_Line *l, double s, double q, bool negate, double *ty, double *tz)
{
    Get_DWQB_Arc_Tangent(s, q, &l->arc, ty, tz);
    const double len = l->arc.length;
    if (len > 0.0) {
        *ty /= len;
        *tz /= len;
    } else {
        *ty = *tz = 0.0;
    }
    if (negate) {
        *ty = -*ty;
        *tz = -*tz;
    }
}
} // namespace

int _Calc_Line_Node_Rot_Outline(DWQB_Node *N, DWQB_Line *wall, double *s, double theta, double q)
{
    if (!N || !wall || !s)
        return 0;
    const double L = wall->arc.length;
    DWQB_Arc ray;
    Calc_DWQB_Arc(N->y, N->z, N->y - L * std::sin(theta), N->z + L * std::cos(theta), 0.0, 0.0, 0.0,
                  0.001, &ray);
    Set_DWQB_Intersection(&ray, 0.0, &wall->arc, q);
    double s_ray = 0.0, s_wall = *s;
    if (Solve_DWQB_Intersection(&s_ray, &s_wall, 0.0, *s)) {
        *s = s_wall;
        return 1;
    }
    Print_DWQB_Message(
        "_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten %d, Rot = %.3f, "
        "Linie %d\n",
        N->nummer, theta, wall->nummer);
    return 0;
}

void _Line_Outline(DWQB_Node *N, DWQB_Line *A, int flags_a, DWQB_Outline_Segment *face_a,
                   DWQB_Outline_Segment *corner_a, DWQB_Line *B, int flags_b,
                   DWQB_Outline_Segment *corner_b, DWQB_Outline_Segment *face_b)
{
    if (!N)
        return;
    if (!A || !B || A->kenn == 1 || B->kenn == 1) {
        if (A)
            Line_Node_Outline(N, A, true, flags_a, face_a, corner_a);
        if (B)
            Line_Node_Outline(N, B, false, flags_b, face_b, corner_b);
        return;
    }
    const Corner_End ea = Arriving(A, flags_a), eb = Leaving(B, flags_b);
    double tay, taz, tby, tbz;
    Travel(A, ea.s, ea.q, ea.at_start, &tay, &taz);
    Travel(B, eb.s, eb.q, !eb.at_start, &tby, &tbz);
    const double c = tay * tbz - taz * tby;

    double sa = ea.s, sb = eb.s;
    if (std::fabs(c) > 0.01) {
        double sha, shb;
        Set_DWQB_Intersection(&A->arc, ea.q, &B->arc, eb.q);
        if (Solve_DWQB_Intersection(&sha, &shb, ea.s, eb.s)) {
            double r = eb.r;
            if (std::fabs(ea.r - eb.r) > 1e-6) {
                Print_DWQB_Message("_Line_Outline(%d->%d): rad_l = %.3f != rad_r = %.3f\n",
                                   A->nummer, B->nummer, ea.r, eb.r);
                r = (ea.r + eb.r) / 2.0;
            }
            if (r > 1e-6) {
                // Fillet: offset both faces by r' and intersect them at the fillet centre.
                const double rr = c < 0.0 ? -r : r;
                DWQB_Arc ca = A->arc, cb = B->arc;
                ca.radius += ea.at_start ? -rr : rr;
                cb.radius += eb.at_start ? rr : -rr;
                Set_DWQB_Intersection(&ca, ea.q, &cb, eb.q);
                double ssa, ssb;
                if (Solve_DWQB_Intersection(&ssa, &ssb, sha, shb)) {
                    double tAy, tAz, tBy, tBz;
                    Point(A, ssa, ea.q, &tAy, &tAz);
                    Point(B, ssb, eb.q, &tBy, &tBz);
                    DWQB_Arc F;
                    Calc_DWQB_Arc(tAy, tAz, tBy, tBz,
                                  Fillet_Rise(rr, std::hypot(tBy - tAy, tBz - tAz)), 0.0, 0.0,
                                  0.001, &F);
                    const double my = F.yc - F.radius * F.sin_dir;
                    const double mz = F.zc + F.radius * F.cos_dir;
                    if (face_a)
                        Set_Arc(face_a, tAy, tAz, my, mz, rr, ssa, ea.q, sha, ea.q / 2.0);
                    if (corner_a)
                        Set_Straight(corner_a, DWQB_SEG_SET, my, mz, N->y, N->z, sha, ea.q / 2.0,
                                     ea.s, 0.0);
                    if (corner_b)
                        Set_Straight(corner_b, DWQB_SEG_SET, N->y, N->z, my, mz, eb.s, 0.0, shb,
                                     eb.q / 2.0);
                    if (face_b)
                        Set_Arc(face_b, my, mz, tBy, tBz, rr, shb, eb.q / 2.0, ssb, eb.q);
                    return;
                }
                Print_DWQB_Message("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: "
                                   "Knoten %d, Linien %d und %d\n",
                                   N->nummer, A->nummer, B->nummer);
            }
            Plain_Arriving(N, A, ea, sha, face_a, corner_a);
            Plain_Leaving(N, B, eb, shb, corner_b, face_b);
            return;
        }
        Print_DWQB_Message("_Line_Outline: Schnittpunkt nicht gefunden: Knoten %d, Linien %d und "
                           "%d\n",
                           N->nummer, A->nummer, B->nummer);
    }
    // Nearly collinear walls (or no intersection): cut along the bisector through N.
    if (std::fabs(tay + tby) + std::fabs(taz + tbz) > 1e-6) {
        const double theta = std::atan2(taz + tbz, tay + tby);
        if (!_Calc_Line_Node_Rot_Outline(N, A, &sa, theta, ea.q))
            sa = ea.s;
        if (!_Calc_Line_Node_Rot_Outline(N, B, &sb, theta, eb.q))
            sb = eb.s;
    }
    Plain_Arriving(N, A, ea, sa, face_a, corner_a);
    Plain_Leaving(N, B, eb, sb, corner_b, face_b);
}

namespace {
bool Is_Set(const DWQB_Outline_Segment &s)
{
    return (s.flags & DWQB_SEG_SET) != 0;
}

// First partner of W around node N, turning clockwise (cw) or counter-clockwise; walls with
// kenn 1 are skipped. Null when the search comes back to W or meets a missing link; *fault is
// set when a candidate touches neither end of the node.
DWQB_Line *Partner(DWQB_Line *W, DWQB_Node *N, bool cw, bool *fault)
{
    if (W->kenn == 1)
        return nullptr;
    auto step = [cw, N](DWQB_Line *l) -> DWQB_Line * {
        if (l->anf == N)
            return cw ? l->prev_anf : l->next_anf;
        return cw ? l->prev_end : l->next_end;
    };
    DWQB_Line *c = step(W);
    for (int guard = 0; c && c != W && guard < 1000; ++guard) {
        if (c->anf != N && c->end != N) {
            *fault = true;
            return nullptr;
        }
        if (c->kenn != 1)
            return c;
        c = step(c);
    }
    return nullptr;
}

// Pieces of a wall in a corner call: as the arriving wall (flags 5: N is its end, pieces 3 and 4;
// 10: its start, 8 and 9) its face and corner piece, as the leaving wall (5: N its start, 0 and 1;
// 10: its end, 5 and 6) its corner and face piece.
DWQB_Outline_Segment *Arriving_Face(DWQB_Line *l, int f) { return &l->seg[f == 5 ? 3 : 8]; }
DWQB_Outline_Segment *Arriving_Corner(DWQB_Line *l, int f) { return &l->seg[f == 5 ? 4 : 9]; }
DWQB_Outline_Segment *Leaving_Corner(DWQB_Line *l, int f) { return &l->seg[f == 5 ? 0 : 5]; }
DWQB_Outline_Segment *Leaving_Face(DWQB_Line *l, int f) { return &l->seg[f == 5 ? 1 : 6]; }

// The corner of wall W at node N on one of its sides: W leaves N (its partner is the first wall
// clockwise, arriving) or arrives at N (its partner is the first wall counter-clockwise, leaving);
// flags as in _Line_Outline. Without partner the end is free.
void Corner(DWQB_Line *W, DWQB_Node *N, bool w_leaves, int flags, bool *fault)
{
    if (w_leaves) {
        DWQB_Line *A = Partner(W, N, true, fault);
        const int fa = A ? (A->end == N ? 5 : 10) : 0;
        _Line_Outline(N, A, fa, A ? Arriving_Face(A, fa) : nullptr,
                      A ? Arriving_Corner(A, fa) : nullptr, W, flags, Leaving_Corner(W, flags),
                      Leaving_Face(W, flags));
    } else {
        DWQB_Line *B = Partner(W, N, false, fault);
        const int fb = B ? (B->anf == N ? 5 : 10) : 0;
        _Line_Outline(N, W, flags, Arriving_Face(W, flags), Arriving_Corner(W, flags), B, fb,
                      B ? Leaving_Corner(B, fb) : nullptr, B ? Leaving_Face(B, fb) : nullptr);
    }
}

// The face middle (slot 2 or 7) between the pieces before and after it, when it is not set yet;
// it needs the two pieces on either side.
void Face_Middle(DWQB_Line *W, int mid)
{
    const DWQB_Outline_Segment *sg = W->seg;
    if (Is_Set(sg[mid]))
        return;
    if (!Is_Set(sg[mid - 2]) || !Is_Set(sg[mid - 1]) || !Is_Set(sg[mid + 1]) ||
        !Is_Set(sg[mid + 2])) {
        Print_DWQB_Message("Fehler in _Set_Line_Outlines: line %d\n", W->nummer);
        return;
    }
    const DWQB_Outline_Segment &a = sg[mid - 1], &b = sg[mid + 1];
    DWQB_Outline_Segment *m = &W->seg[mid];
    Set_Straight(m, DWQB_SEG_SET, a.y2, a.z2, b.y1, b.z1, a.s2, a.q2, b.s1, b.q1);
    m->owner = W;
    if (W->arc.n_pieces > 0) {
        m->flags |= DWQB_SEG_ARC;
        m->n = W->arc.n_pieces;
    }
}
} // namespace

int _Set_Line_Outlines(int)
{
    for (DWQB_Line *W = Get_DWQB_First_Line(); W; W = W->next)
        for (DWQB_Outline_Segment &s : W->seg)
            s = kTemplate;

    for (DWQB_Line *W = Get_DWQB_First_Line(); W; W = W->next) {
        DWQB_Node *S = W->anf, *E = W->end;
        if (!S || !E)
            continue;
        DWQB_Outline_Segment *sg = W->seg;
        bool fault = false;
        if (!Is_Set(sg[0]))
            Corner(W, S, true, 5, &fault);
        if (!Is_Set(sg[4]))
            Corner(W, E, false, 5, &fault);
        Face_Middle(W, 2);
        if (!Is_Set(sg[5]))
            Corner(W, E, true, 10, &fault);
        if (!Is_Set(sg[9]))
            Corner(W, S, false, 10, &fault);
        Face_Middle(W, 7);
        if (fault)
            Print_DWQB_Message("Fehler in _Set_Line_Outlines: line %d\n", W->nummer);
    }

    for (DWQB_Line *W = Get_DWQB_First_Line(); W; W = W->next) {
        for (int i = 0; i < 10; ++i)
            W->seg[i].flags = (W->seg[i].flags & ~DWQB_SEG_SLOT) | static_cast<uint32_t>(i);
        if (W->next_anf || W->prev_anf) {
            W->seg[0].flags |= DWQB_SEG_LINKED;
            W->seg[9].flags |= DWQB_SEG_LINKED;
        }
        if (W->prev_end || W->next_end) {
            W->seg[4].flags |= DWQB_SEG_LINKED;
            W->seg[5].flags |= DWQB_SEG_LINKED;
        }
        if (!W->anf || !W->end)
            continue;
        if (Is_Set(W->seg[9]) && Is_Set(W->seg[0]))
            Trim_DWQB_Joint(&W->seg[9], &W->seg[0], W->end->y, W->end->z);
        if (Is_Set(W->seg[4]) && Is_Set(W->seg[5]))
            Trim_DWQB_Joint(&W->seg[4], &W->seg[5], W->anf->y, W->anf->z);
    }
    return 1;
}

// Outline sampling, outline points and bounding box ----------------------------------------------

namespace {
// Point of an outline piece at m in [-1, 1] as the sampling walks take it.
void Segment_Sample(const DWQB_Outline_Segment *seg, double m, double *y, double *z)
{
    if ((seg->flags & DWQB_SEG_ARC) && seg->owner) {
        const double s = ((seg->s2 - seg->s1) * m + (seg->s2 + seg->s1)) / 2.0;
        const double q = ((seg->q2 - seg->q1) * m + (seg->q2 + seg->q1)) / 2.0;
        Get_DWQB_Arc_Point(s, q, &seg->owner->arc, y, z);
    } else if (seg->flags & DWQB_SEG_ARC) {
        DWQB_Arc arc;
        Calc_DWQB_Arc(seg->y1, seg->z1, seg->y2, seg->z2, seg->stich, 0.0, 0.0, 0.001, &arc);
        Get_DWQB_Arc_Point(m, 0.0, &arc, y, z);
    } else {
        *y = ((seg->y2 - seg->y1) * m + (seg->y1 + seg->y2)) / 2.0;
        *z = ((seg->z2 - seg->z1) * m + (seg->z1 + seg->z2)) / 2.0;
    }
}
} // namespace

int Walk_DWQB_Segment_Pieces(const DWQB_Outline_Segment *seg, int n, DWQB_Piece_Fn fn, void *user)
{
    if (!seg || !fn)
        return 0;
    if (n < 0)
        n = seg->n;
    const int count = std::max(n, 1);
    double yp, zp;
    Get_DWQB_Line_Point(-1.0, seg, &yp, &zp);
    return DWQB_Walk_Pieces(
        count, yp, zp, seg->s1,
        [seg, count](int i, double *y, double *z, double *s) {
            const double m = i < count ? i * (2.0 / count) - 1.0 : 1.0;
            Segment_Sample(seg, m, y, z);
            *s = (seg->s1 + seg->s2) / 2.0 + m * (seg->s2 - seg->s1) / 2.0;
        },
        fn, user);
}

void Get_DWQB_Outline_Point(DWQB_Line *line, double a, double b, double *y, double *z)
{
    double py = 0.0, pz = 0.0;
    if (line) {
        const DWQB_Outline_Segment *sg = line->seg;
        const DWQB_Outline_Segment *piece;
        double o, l, g, h, m;
        const bool left = b > 0.0;
        if (left) {
            m = (a * (sg[6].s1 - sg[8].s2) + (sg[8].s2 + sg[6].s1)) / 2.0;
            piece = &sg[6];
            for (int i : {8, 7})
                if (DWQB_Segment_Valid(&sg[i]) && sg[i].s1 >= m) {
                    piece = &sg[i];
                    break;
                }
            o = piece->s2;
            l = piece->s1;
            g = sg[9].s2;
            h = sg[5].s1;
        } else {
            m = (a * (sg[3].s2 - sg[1].s1) + (sg[1].s1 + sg[3].s2)) / 2.0;
            piece = &sg[3];
            for (int i : {1, 2})
                if (DWQB_Segment_Valid(&sg[i]) && sg[i].s2 >= m) {
                    piece = &sg[i];
                    break;
                }
            o = piece->s1;
            l = piece->s2;
            g = sg[0].s1;
            h = sg[4].s2;
        }
        double t = 0.0;
        if (l != o) {
            const double mc = std::min(std::max(m, std::min(o, l)), std::max(o, l));
            t = (2.0 * mc - (o + l)) / (l - o);
        }
        if (left)
            t = -t;
        double fy, fz, ay, az;
        Get_DWQB_Line_Point(t, piece, &fy, &fz);
        Get_DWQB_Arc_Point(((h - g) * a + (g + h)) / 2.0, 0.0, &line->arc, &ay, &az);
        const double f = std::fabs(b);
        py = ay + f * (fy - ay);
        pz = az + f * (fz - az);
    }
    if (y)
        *y = py;
    if (z)
        *z = pz;
}

int Get_DWQB_Outline_Box(double *ymin, double *zmin, double *ymax, double *zmax)
{
    const double *v = DWQB_Current_Section.values;
    double b[4] = {v[DWQB_VAL_YMIN], v[DWQB_VAL_ZMIN], v[DWQB_VAL_YMAX], v[DWQB_VAL_ZMAX]};
    int result = 0;
    if (!(b[2] > b[0] && b[3] > b[1])) {
        result = 1;
        bool any = false;
        auto take = [&b, &any](double y, double z) {
            if (!any) {
                b[0] = b[2] = y;
                b[1] = b[3] = z;
                any = true;
                return;
            }
            b[0] = std::min(b[0], y);
            b[2] = std::max(b[2], y);
            b[1] = std::min(b[1], z);
            b[3] = std::max(b[3], z);
        };
        if (DWQB_Outline_Mode()) {
            _Set_Line_Outlines(_Winged_Edge_Structure());
            for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next)
                for (const DWQB_Outline_Segment &s : l->seg) {
                    if (!DWQB_Segment_Valid(&s))
                        continue;
                    take(s.y1, s.z1);
                    if (!(s.flags & DWQB_SEG_ARC)) {
                        take(s.y2, s.z2);
                        continue;
                    }
                    const int k = std::max(2 * s.n, 1);
                    for (int i = 1; i <= k; ++i) {
                        double y, z;
                        Segment_Sample(&s, i < k ? i * (2.0 / k) - 1.0 : 1.0, &y, &z);
                        take(y, z);
                    }
                }
        } else {
            for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
                if (!l->anf || !l->end)
                    continue;
                const double y1 = l->anf->y, z1 = l->anf->z, y2 = l->end->y, z2 = l->end->z;
                const double L = std::hypot(y2 - y1, z2 - z1), h = l->t_mittel / 2.0;
                const double wy = L > 0.0 ? std::fabs(z2 - z1) * h / L : std::fabs(h);
                const double wz = L > 0.0 ? std::fabs(y2 - y1) * h / L : std::fabs(h);
                take(std::min(y1, y2) - wy, std::min(z1, z2) - wz);
                take(std::max(y1, y2) + wy, std::max(z1, z2) + wz);
            }
        }
        if (!any)
            b[0] = b[1] = b[2] = b[3] = 0.0;
    }
    if (ymin)
        *ymin = b[0];
    if (zmin)
        *zmin = b[1];
    if (ymax)
        *ymax = b[2];
    if (zmax)
        *zmax = b[3];
    return result;
}

int Get_DWQB_Line_Chain(int nummer, int *chain_code, int *chain_first, int *chain_rev_anf,
                        double *frac_anf, int *chain_last, int *chain_rev_end, double *frac_end,
                        double *c_chain, double *t_chain)
{
    for (DWQB_Line *l = Get_DWQB_First_Line(); l; l = l->next) {
        if (l->nummer != nummer)
            continue;
        if (chain_code)
            *chain_code = l->chain_code;
        if (chain_first)
            *chain_first = l->chain_first;
        if (chain_rev_anf)
            *chain_rev_anf = l->chain_rev_anf;
        if (frac_anf)
            *frac_anf = l->frac_anf;
        if (chain_last)
            *chain_last = l->chain_last;
        if (chain_rev_end)
            *chain_rev_end = l->chain_rev_end;
        if (frac_end)
            *frac_end = l->frac_end;
        if (c_chain)
            *c_chain = l->c_chain;
        if (t_chain)
            *t_chain = l->t_chain;
        return 1;
    }
    return 0;
}

int Get_DWQB_Line_Kenn(const DWQB_Line *line)
{
    return line ? line->kenn : 0;
}
