// Piecewise form of the stress-strain laws: every line is turned into at most ten pieces, each a
// closed shape function over a range of strain, with the steps of stress (jump) and slope (kink)
// recorded at the upper end of each piece. Strains in mm/m, stresses in kN/m2.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "orvoextr/querschnitt/xmasque.h"
#include "orvoextr/querschnitt/xmmodule.h"

namespace {

// Appends pieces to a law; a new piece is fresh, at most ten are built.
struct PieceList {
    XMasque_Segment *segs;
    int n = 0;

    // Null before the first piece, which add_kink accepts, so the builders need no special case
    // for the lowest piece.
    XMasque_Segment *last() { return n > 0 ? &segs[n - 1] : nullptr; }
    XMasque_Segment *add() {
        if (n >= XMASQUE_MAX_SEGMENTS) return nullptr;
        XMasque_Segment *g = &segs[n++];
        Reset_Law_Segment(g);
        return g;
    }
};

// Dummy piece that takes the writes of a piece beyond the tenth (never stored).
XMasque_Segment *or_spill(XMasque_Segment *g) {
    static XMasque_Segment spill;
    if (g) return g;
    Reset_Law_Segment(&spill);
    return &spill;
}

// The kink at the upper end of a piece is the slope after it minus the slope before it. The piece
// itself enters minus its end slope, and its successor adds its own starting slope here. A slope
// of 200 followed by 50 gives -200 + 50 = -150.
void add_kink(XMasque_Segment *previous, double slope) {
    if (previous) previous->kink += slope;
}

// A straight piece of the given slope; its own kink is minus that slope.
void make_linear(XMasque_Segment *g, double slope) {
    g->kind = 1;
    g->amplitude = slope;
    g->shape = 1.0;
    g->kink = -slope;
}

// Constant piece when it carries a stress, else none.
void constant_if_stress(XMasque_Segment *g) {
    // A piece without stress keeps the kind of a fresh piece.
    if (g->sigma0 != 0.0) g->kind = 0;
}

// Working copy of the line parameters. In the general laws eD is a negative strain and fD a
// positive number entering as stress -fD; the steel laws use eD, eZ and eu as positive distances
// from zero strain on both sides. A is the slope given to the pieces beyond the strain limits when
// with_A is set.
struct LawTerms {
    double fD, fZ, eD, eZ, n, s, eu;
    int fkt;
    bool compression;
    double U; // upper strain limit of the material kind
    bool with_A;
    double A;
};

void build_rigid_plastic(PieceList &b, const LawTerms &t) {
    XMasque_Segment *g = b.add();
    g->eps_hi = 0.0;
    if (t.fD > 0.0) {
        g->kind = 0;
        g->sigma0 = -t.fD;
    }
    // The stress steps from -fD to fZ at zero strain, so the jump is their sum: 20 and 5 give 25.
    g->jump = t.fD + t.fZ;
    g = b.add();
    g->eps_hi = XMASQUE_NO_LIMIT;
    if (t.fZ > 0.0) {
        g->kind = 0;
        g->sigma0 = t.fZ;
    }
}

// Pieces are appended in rising order of strain; each one starts where the previous one ends, so
// only eps_hi is stored. The previous piece must be fetched before add(), because last() then
// returns the new one.
void build_general(PieceList &b, const XMasque_Params &p, const LawTerms &t) {
    const double fD = t.fD, fZ = t.fZ, eD = t.eD, eZ = t.eZ, n = t.n, s = t.s;
    const int fkt = t.fkt;
    // The sign of eu does not matter: 3.5 and -3.5 both give a compression limit of -3.5.
    const double L = -fabs(t.eu), U = t.U;
    XMasque_Segment *g, *prev;

    // P0: beyond the compression limit
    if (L > -XMASQUE_NO_LIMIT) {
        g = or_spill(b.add());
        g->eps_ref = g->eps_hi = L;
        // Stress at the limit on the line of slope s through (eD, -fD). With fD = 30, eD = -2, L =
        // -3.5 and s = 2 this is 2 · (-1.5) - 30 = -33. Under fkt 4 the stress has dropped to zero
        // there.
        g->sigma0 = fkt == 4 ? 0.0 : s * (L - eD) - fD;
        if (t.with_A)
            make_linear(g, t.A);
        else
            constant_if_stress(g);
    }
    // P1: from the limit to the compressive strength
    if (L < eD) {
        prev = b.last();
        g = or_spill(b.add());
        g->eps_ref = g->eps_hi = eD;
        g->sigma0 = -fD;
        if (fkt != 3 && fkt != 4) {
            if (s != 0.0) {
                make_linear(g, s);
                add_kink(prev, s);
            } else if (fD != 0.0) {
                g->kind = 0;
            }
        } else if (fkt == 4 && n != 0.0) {
            // A straight descent from -fD at eD to zero at L. With fD = 30, eD = -2 and L = -3.5
            // the slope is 30 / -1.5 = -20, and -30 + (-20) · (-1.5) = 0 at L.
            double m = fD / (L - eD);
            make_linear(g, m);
            add_kink(prev, m);
        } else if (fkt == 3 && n != 0.0) {
            // The curve of the rising branch is carried on past eD: reference, amplitude, width,
            // shape and kind equal those P2 uses for fkt 3, so both pieces belong to one function.
            g->eps_ref = 0.0;
            g->sigma0 = 0.0;
            g->amplitude = -fD;
            g->inv_width = 1.0 / eD;
            g->shape = n;
            g->kind = 4;
            double x = L / eD, d = x * (n - 2.0) + 1.0;
            add_kink(prev, (n - x * (x * (n - 2.0) + 2.0)) * (fD / eD) / (d * d));
        }
    }
    // P2: the rising compression branch
    XMasque_Segment *p2 = nullptr;
    // This branch ends at zero strain, so its kink holds minus the slope at the origin. With fD =
    // 30, eD = -2 and n = 2 that is 30 · 2 / -2 = -30, and the tension branch adds its own
    // starting slope to it. An exponent of 0 leaves the piece without stress.
    if (eD < 0.0) {
        prev = b.last();
        g = p2 = or_spill(b.add());
        g->eps_ref = 0.0;
        g->eps_hi = 0.0;
        if (n != 0.0) {
            g->amplitude = -fD;
            g->inv_width = 1.0 / eD;
            g->shape = n;
            if (fkt == 1 || fkt == 3) {
                g->kind = 4;
                g->kink = fD * n / eD;
            } else if (fkt == 2 || fkt == 4) {
                g->kind = 5;
                g->kink = 1.5 * fD / eD;
            } else {
                g->kink = fD * n / eD;
                // Exponents 2 and 1 have kinds of their own and the others use the general kind 3.
                // Only the straight branch, n = 1, leaves eD with a slope that has to be entered
                // in the previous piece.
                g->kind = n == 2.0 ? 2 : (n == 1.0 ? 1 : 3);
                if (n == 1.0) add_kink(prev, -fD / eD);
            }
        }
    }
    // P3 and P4: the tension branch and what follows it
    double end = eZ, after = fZ;
    // P3 keeps end and after up to date as the strain and stress at which the tension branch
    // finishes; P4 and P5 continue from them. A branch that adds a descent or a drop must change
    // both consistently.
    if (eZ > 0.0) {
        prev = b.last();
        g = or_spill(b.add());
        g->eps_ref = 0.0;
        g->eps_hi = eZ;
        if (!t.compression) {
            if (n != 0.0) {
                // The symmetric kind repeats the compression branch with fZ and eZ. Here the
                // starting slope lies at the lower end of the piece, so it goes into the kink of
                // the previous piece.
                g->amplitude = fZ;
                g->inv_width = 1.0 / eZ;
                g->shape = n;
                if (fkt == 1 || fkt == 3) {
                    g->kind = 4;
                    add_kink(prev, n * fZ / eZ);
                } else if (fkt == 2 || fkt == 4) {
                    g->kind = 5;
                    add_kink(prev, 1.5 * fZ / eZ);
                } else {
                    g->kind = n == 2.0 ? 2 : (n != 1.0 ? 3 : 1);
                    if (n == 1.0) g->kink = -fZ / eZ;
                    add_kink(prev, n * fZ / eZ);
                }
            }
        } else if (fZ == 0.0) {
            // no tensile stress
        } else if (fkt == 9) {
            g->inv_width = 1.0 / eZ;
            // The amplitude is fZ over a width of eZ, so the slope is fZ / eZ and the kink left by
            // make_linear has to be replaced. No drop is entered at eZ, and P4 goes on from fZ.
            make_linear(g, fZ);
            g->kink = -fZ / eZ;
            add_kink(prev, fZ / eZ);
        } else if (fkt == 7 && p2) {
            g->amplitude = fZ;
            g->inv_width = 1.0 / eZ;
            g->kind = 3;
            // The exponent is chosen so that the tension branch starts with the slope the
            // compression branch has at zero. The starting slope of this form is shape · fZ / eZ,
            // so a slope of 45 with fZ / eZ = 30 gives 1.5. The test avoids dividing by zero and a
            // negative exponent.
            double slope0 = 0.0, q = fZ / eZ;
            Eval_Law_Segment(p2, 1.0, 0.0, nullptr, &slope0);
            g->shape = (q != 0.0 && slope0 / q >= 0.0) ? slope0 / q : 0.0;
        } else {
            g->inv_width = 1.0 / eZ;
            make_linear(g, fZ);
            g->kink = -fZ / eZ;
            add_kink(prev, fZ / eZ);
            if (fkt == 8) {
                // p10 is the share of fZ that remains and p11 the length of the descent as a
                // multiple of eZ. With fZ = 3, eZ = 0.1, p10 = 0.4 and p11 = 0.5 the stress falls
                // by 1.8 to 1.2 between 0.1 and 0.15, a slope of -1.8 · 20 = -36. Without a length
                // the same fall is entered as a jump.
                double d = fZ * (p.p10 - 1.0);
                if (p.p11 > 0.0) {
                    XMasque_Segment *h = or_spill(b.add());
                    double w = 1.0 / (eZ * p.p11);
                    h->eps_ref = eZ;
                    h->sigma0 = fZ;
                    h->eps_hi = eZ * (1.0 + p.p11);
                    make_linear(h, d);
                    h->inv_width = w;
                    h->kink = -d * w;
                    g->kink += d * w;
                    end = eZ * (1.0 + p.p11);
                } else {
                    g->jump = d;
                }
                after = fZ * p.p10;
            } else {
                // The remaining laws lose the whole tensile stress at once at eZ, so what follows
                // starts from zero.
                g->jump = -fZ;
                after = 0.0;
            }
        }
        // Continues from the end of the tension branch up to the limit of the material kind;
        // nothing is added when the branch already reaches that limit.
        if (U > end) {
            prev = b.last();
            g = or_spill(b.add());
            g->eps_ref = end;
            g->sigma0 = after;
            g->eps_hi = std::min(U, XMASQUE_NO_LIMIT);
            if (s != 0.0) {
                make_linear(g, s);
                add_kink(prev, s);
            } else if (after != 0.0) {
                g->kind = 0;
            }
        }
    } else {
        after = t.compression ? 0.0 : fZ;
        if (U > eZ) {
            prev = b.last();
            g = or_spill(b.add());
            g->eps_ref = eZ;
            g->eps_hi = std::min(U, XMASQUE_NO_LIMIT);
            g->sigma0 = after;
            if (s != 0.0) {
                make_linear(g, s);
                add_kink(prev, s);
            } else {
                constant_if_stress(g);
            }
        }
    }
    // P5: beyond the tension limit
    if (U < XMASQUE_NO_LIMIT) {
        prev = b.last();
        g = or_spill(b.add());
        g->eps_ref = U;
        // Carries the line of slope s from end on to U, so the stress is continuous at the limit.
        g->sigma0 = s * (U - end) + after;
        g->eps_hi = XMASQUE_NO_LIMIT;
        if (t.with_A) {
            make_linear(g, t.A);
            add_kink(prev, t.A);
        } else {
            constant_if_stress(g);
        }
    }
}

// Steel laws: code 5 stays at its top stress beyond the plateau, code 6 softens linearly to zero
// at the limit strain and carries nothing beyond.
void build_steel(PieceList &b, const LawTerms &t) {
    const double fD = t.fD, fZ = t.fZ, eD = t.eD, eZ = t.eZ, n = t.n, s = t.s, eu = t.eu;
    const bool code5 = t.fkt == 5;
    // ey is the strain at which the elastic line reaches fZ. Without a positive slope it is 0, and
    // the two elastic pieces are left out.
    double ey = s > 0.0 ? fZ / s : 0.0;
    double eh, top, c;
    if (fZ >= fD) {
        eh = ey;
        top = fZ;
        c = 2.01;
    } else {
        top = fD;
        if (eD > ey) {
            eh = eD;
            // c compares the elastic slope with the mean slope of the hardening part. With s =
            // 200, ey = 2.5, eD = 10, fZ = 500 and fD = 550 it is 200 · 7.5 / 50 = 30. The floor
            // of 2.01 keeps c - 2 positive for the root and the divisions below.
            c = std::max(s * (eD - ey) / (fD - fZ), 2.01);
        } else {
            eh = ey;
            c = 2.01;
        }
    }
    double topC, yC, EC;
    // A negative n is a stress that lowers the compression side only, while its strains stay. With
    // top = 550, fZ = 500, ey = 2.5 and n = -50, topC is 500, yC is 450 and the slope EC falls
    // from 200 to 180. A reduction that uses up the whole top stress leaves no compression stress
    // at all.
    if (n < 0.0) {
        topC = top + n;
        if (topC <= 0.0) {
            topC = yC = EC = 0.0;
        } else {
            yC = std::max(fZ + n, 0.0);
            EC = ey > 0.0 ? yC / ey : 0.0;
        }
    } else {
        topC = top;
        yC = fZ;
        EC = s;
    }
    XMasque_Segment *g, *prev;
    // Q0: beyond the compression limit
    if (eu < XMASQUE_NO_LIMIT) {
        g = or_spill(b.add());
        g->eps_ref = g->eps_hi = -eu;
        if (code5) g->sigma0 = -topC;
        if (t.with_A)
            make_linear(g, t.A);
        else
            constant_if_stress(g);
    }
    // Q1: softening (6) or constant (5) between the limit and the plateau
    if (eu > eZ) {
        prev = b.last();
        g = or_spill(b.add());
        g->eps_ref = -eu;
        g->eps_hi = -eZ;
        if (!code5) {
            // The line is anchored at zero stress at -eu and reaches -topC at -eZ. With topC =
            // 500, eZ = 10 and eu = 50 the slope is -12.5, and -12.5 · 40 = -500.
            double m = topC / (eZ - eu);
            make_linear(g, m);
            add_kink(prev, m);
        } else {
            g->kind = 0;
            g->sigma0 = -topC;
        }
    }
    // Q2: compression plateau
    if (eZ > eh) {
        g = or_spill(b.add());
        g->eps_ref = g->eps_hi = -eh;
        g->kind = 0;
        g->sigma0 = -topC;
    }
    // For this width w, 1 - sqrt(1 - w²) equals (c - 2) / (c - 1), the reciprocal of the factor in
    // the arc amplitudes. With c = 3, w is 0.866, the term is 0.5 and the factor 2.
    double arc_width = std::sqrt(c * (c - 2.0)) / (c - 1.0);
    // Q3: compression hardening arc from -topC at -eh (slope 0) to -yC at -ey (slope EC)
    if (eh > ey) {
        g = or_spill(b.add());
        g->eps_ref = -eh;
        g->kind = 6;
        g->sigma0 = -topC;
        g->amplitude = (c - 1.0) * (topC - yC) / (c - 2.0);
        g->inv_width = arc_width / (eh - ey);
        g->shape = c;
        // The elastic piece that follows adds EC, so the kink at -ey becomes 0 and the arc runs
        // into the elastic line smoothly.
        g->kink = -EC;
        g->eps_hi = -ey;
    }
    // Q4, Q5: the elastic parts
    if (ey > 0.0) {
        prev = b.last();
        g = or_spill(b.add());
        g->eps_ref = 0.0;
        g->eps_hi = 0.0;
        make_linear(g, EC);
        add_kink(prev, EC);
        // The elastic range is split at zero because the compression slope may be reduced. When EC
        // equals s the kink at zero is 0, and merge_pieces joins the halves again.
        prev = g;
        g = or_spill(b.add());
        g->eps_ref = 0.0;
        g->eps_hi = ey;
        make_linear(g, s);
        add_kink(prev, s);
    }
    // Q6: tension hardening arc
    if (eh > ey) {
        prev = b.last();
        g = or_spill(b.add());
        g->eps_ref = eh;
        g->kind = 6;
        g->sigma0 = top;
        g->amplitude = (c - 1.0) * (fZ - top) / (c - 2.0);
        // The arc is anchored at its flat end eh, so the width is negative towards ey. The kink of
        // the elastic piece becomes -s + s = 0.
        g->inv_width = arc_width / (ey - eh);
        g->shape = c;
        g->eps_hi = eh;
        add_kink(prev, s);
    }
    // Q7: tension plateau
    if (eh < eZ) {
        g = or_spill(b.add());
        g->eps_ref = eh;
        g->kind = 0;
        g->sigma0 = top;
        g->eps_hi = eZ;
    }
    // Q8: softening (6) or constant (5) up to the limit
    if (eZ < eu) {
        prev = b.last();
        g = or_spill(b.add());
        if (!code5) {
            g->eps_ref = g->eps_hi = eu;
            // Mirror of Q1: zero stress at eu, top at eZ, hence a negative slope.
            double m = top / (eZ - eu);
            make_linear(g, m);
            add_kink(prev, m);
        } else {
            g->eps_ref = eu;
            g->kind = 0;
            g->sigma0 = top;
            g->eps_hi = eu;
        }
    }
    // Q9: beyond the tension limit
    if (eu < XMASQUE_NO_LIMIT) {
        prev = b.last();
        g = or_spill(b.add());
        g->eps_ref = eu;
        g->eps_hi = XMASQUE_NO_LIMIT;
        if (code5) g->sigma0 = top;
        if (t.with_A) {
            make_linear(g, t.A);
            add_kink(prev, t.A);
        } else {
            constant_if_stress(g);
        }
    }
}

// Adjacent pieces that describe the same function (same constant, or same straight line) and
// meet without a step are merged: the later piece covers both ranges.
int merge_pieces(XMasque_Segment *segs, int count, const LawTerms &t) {
    if (count < 2) return count;
    // S turns a difference in slope into a stress, so that kinks, jumps and slope differences can
    // all be compared with T, a tiny share of the strengths. If both strengths are 0, T is 0 and
    // nothing is merged.
    double S = fabs(t.eD) + fabs(t.eZ);
    double T = (fabs(t.fZ) + fabs(t.fD)) * 1e-10;
    int cur = 0;
    for (int k = 1; k < count; k++) {
        const XMasque_Segment &c = segs[cur], &nx = segs[k];
        bool merge = c.kind == nx.kind && S * fabs(c.kink) + fabs(c.jump) < T &&
                     (c.kind == 0 ||
                      (c.kind == 1 &&
                       S * fabs(c.amplitude * c.inv_width - nx.amplitude * nx.inv_width) < T));
        if (!merge) cur++;
        // Overwriting the earlier piece is enough to merge, because ranges are given by upper ends
        // only: the later piece then starts where the overwritten one did. The target index never
        // passes the source, so no unread piece is lost.
        if (cur != k) segs[cur] = nx;
    }
    // Slots vacated by merging still hold copies of moved pieces and are reset.
    for (int k = cur + 1; k < count; k++) Reset_Law_Segment(&segs[k]);
    return cur + 1;
}

} // namespace

// Rebuilds the law in place from the parameters of the line, so it has to be called again after a
// change of parameters or options for the pieces to follow. Null options stand for the module's
// default; only a null line gives 0.
int Build_Masque_Line_Segments(XMasque_Line *line, const XMasque_Options *options) {
    if (!line) return 0;
    const XMasque_Options o = options ? *options : Masque_Module().mask_default;
    const XMasque_Params &p = line->params;
    XMasque_Law &law = line->law;

    if (o.flags & XMASQUE_OPT_NO_PRESTRAIN) {
        memset(&law.prestrain, 0, sizeof law.prestrain);
    } else {
        law.prestrain.phi = p.phiV;
        law.prestrain.eps0 = p.epsV;
        law.prestrain.kappa = p.gradV;
    }
    for (XMasque_Segment &g : law.segments) Reset_Law_Segment(&g);
    law.n_segments = 0;

    LawTerms t;
    t.fD = p.betaD;
    t.fZ = p.betaZ;
    t.eD = p.epsD;
    t.eZ = p.epsZ;
    t.n = p.exponent;
    t.s = p.steigung;
    t.eu = p.epsu;
    t.fkt = XMASQUE_LINE_FKT(line->flags);
    double lowest;
    t.compression = Get_Masque_Line_Limits(line, &lowest, &t.U) == 1;
    // The extra stiffness can be switched off separately for the compression kind and for the
    // others.
    bool blocked = t.compression ? (o.flags & XMASQUE_OPT_NO_STIFF_COMP)
                                 : (o.flags & XMASQUE_OPT_NO_STIFF_SYM);
    double strain_scale = fabs(t.eD) + fabs(t.eZ);
    t.with_A = (o.flags & XMASQUE_OPT_STIFFNESS) && o.value > 0.0 && !blocked && strain_scale > 0.0;
    // The slope is the given share of a mean stiffness. With value 0.001, fD = 30000, fZ = 0, eD =
    // -2 and eZ = 0 it is 0.001 · 30000 / 2 = 15. The test for a positive strain scale prevents a
    // division by zero.
    t.A = t.with_A ? o.value * (fabs(t.fZ) + fabs(t.fD)) / strain_scale : 0.0;

    PieceList b{law.segments};
    // A very large exponent overrides the fkt code. Its two pieces are stored without merging.
    if (t.n >= 10000.0) {
        build_rigid_plastic(b, t);
        law.n_segments = b.n;
        return 1;
    }
    if (t.fkt == 5 || t.fkt == 6)
        build_steel(b, t);
    else
        build_general(b, p, t);
    law.n_segments = merge_pieces(law.segments, b.n, t);
    return 1;
}
