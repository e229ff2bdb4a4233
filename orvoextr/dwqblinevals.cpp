// Thin-walled section model: per-wall values of the outline mode. The Saint-Venant torsion term
// of a wall with the extra material of the fillets at its joined ends.
#include "orvoextr/dwqbintern.h"

#include <algorithm>
#include <cmath>

namespace {
// Length of an outline piece: its chord, or the sum of the chords of an arc piece's samples.
double Piece_Length(const DWQB_Outline_Segment &sg)
{
    if (!(sg.flags & DWQB_SEG_ARC))
        return std::hypot(sg.y2 - sg.y1, sg.z2 - sg.z1);
    double len = 0.0;
    Walk_DWQB_Segment_Pieces(
        &sg, std::max(2 * sg.n, 1),
        [](double y1, double z1, double y2, double z2, double, double, void *u) {
            *static_cast<double *>(u) += std::hypot(y2 - y1, z2 - z1);
            return 1;
        },
        &len);
    return len;
}

// Fillet term of one face piece next to a node. inner/node: the piece's end points away from
// and at the node, g the along-parameter of the inner end, other: the node-side end point of the
// other face piece at that node, at_start: the node is the wall's start.
double Fillet_Term(const DWQB_Line *w, const DWQB_Outline_Segment &sg, double g, double iy,
                   double iz, double ny, double nz, double oy, double oz, bool at_start,
                   bool slot6)
{
    const double a = Piece_Length(sg);
    if (a <= 0.0)
        return 0.0; // an empty piece: the corner has no fillet
    const double f = w->length * std::fabs(at_start ? g + 1.0 : g - 1.0) / 2.0;
    const DWQB_Node *A = w->anf, *E = w->end;
    const double b = (g + 1.0) / 2.0;
    const double cy = A->y + b * (E->y - A->y), cz = A->z + b * (E->z - A->z);
    const double H = 2.0 * std::hypot(iy - cy, iz - cz);
    const DWQB_Node *N = at_start ? A : E;
    const double I = std::min(2.0 * std::hypot(ny - N->y, nz - N->z), std::hypot(ny - oy, nz - oz));
    const double K = (H + I) / 2.0;
    double term = (a + f) / 12.0 * (K * K * K + K * (H - I) * (H - I) / 4.0);
    if (slot6) {
        const double te = 2.0 * (w->arc.t_half + w->arc.t_slope), Kp = (te + H) / 2.0;
        term -= f / 6.0 * Kp * (Kp * Kp + (H - te) * (H - te) / 4.0);
    }
    return term;
}
} // namespace

void Calc_DWQB_Fillet_Torsion(DWQB_Line *w, double *out)
{
    if (!out)
        return;
    *out = 0.0;
    if (!w)
        return;
    const double tm = 2.0 * w->arc.t_half, dt = 4.0 * w->arc.t_slope;
    double T = w->arc.length / 3.0 * (tm * tm * tm + tm * dt * dt / 4.0);
    const DWQB_Outline_Segment *S = w->seg;
    auto valid = [S](int i) { return DWQB_Segment_Valid(&S[i]); };
    if (w->next_anf || w->prev_anf) {
        // Slot 1 runs from the node along the right face, slot 8 towards the node on the left.
        if (valid(1))
            T += Fillet_Term(w, S[1], S[1].s2, S[1].y2, S[1].z2, S[1].y1, S[1].z1, S[8].y2,
                             S[8].z2, true, false);
        if (valid(8))
            T += Fillet_Term(w, S[8], S[8].s1, S[8].y1, S[8].z1, S[8].y2, S[8].z2, S[1].y1,
                             S[1].z1, true, false);
    }
    if (w->prev_end || w->next_end) {
        if (valid(3))
            T += Fillet_Term(w, S[3], S[3].s1, S[3].y1, S[3].z1, S[3].y2, S[3].z2, S[6].y1,
                             S[6].z1, false, false);
        if (valid(6))
            T += Fillet_Term(w, S[6], S[6].s2, S[6].y2, S[6].z2, S[6].y1, S[6].z1, S[3].y2,
                             S[3].z2, false, true);
    }
    *out = T;
}
