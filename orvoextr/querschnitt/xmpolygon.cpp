// Reinforced-concrete masks from a polygon and a list of bars.
#include "orvoextr/querschnitt/xmpolygon.h"

// Builds a complete mask from polygon corners and bars. Copies of the two material lines go in
// first, because the groups refer to them; then the polygon becomes one area group with a closed
// chain of edges, and each bar a point group with its own node. Fewer than three corners produce
// no area. If a step fails, the mask is released with all it holds and null is returned.
XMasque *Create_Polygon_Masque(int nummer, int n, const double *y, const double *z, int m,
                               const double *yb, const double *zb, const double *ab,
                               const XMasque_Line *concrete, const XMasque_Line *steel) {
    // The concrete line may be null only without a polygon, the steel line only without bars; the
    // predefined lines below then fill in.
    if (n > 2 && (!y || !z || !concrete)) return nullptr;
    if (m > 0 && (!yb || !zb || !ab || !steel)) return nullptr;
    XMasque *mask = Create_Masque(nummer, 0);
    if (!mask) return nullptr;
    if (!concrete) concrete = Find_Predefined_Line("B25");
    if (!steel) steel = Find_Predefined_Line("BSt 500 SA");

    // Each record is appended as soon as it is made; a record made but not appended is freed
    // here, everything appended goes with the mask.
    XMasque_Line *lc = Clone_Masque_Line(concrete);
    if (!lc || !Add_Masque_Line(mask, lc)) {
        Free_Masque_Line(lc);
        Release_Masque(mask);
        return nullptr;
    }
    XMasque_Line *ls = Clone_Masque_Line(steel);
    if (!ls || !Add_Masque_Line(mask, ls)) {
        Free_Masque_Line(ls);
        Release_Masque(mask);
        return nullptr;
    }
    auto node = [&](int num, double yy, double zz) {
        XMasque_Node *nd = Create_Masque_Node(num, yy, zz);
        if (nd && Add_Masque_Node(mask, nd)) return nd;
        Free_Masque_Node(nd);
        return (XMasque_Node *)nullptr;
    };
    auto group = [&](XMasque_Group *g) {
        if (g && Add_Masque_Group(mask, g)) return g;
        Free_Masque_Group(g);
        return (XMasque_Group *)nullptr;
    };
    auto edge = [&](XMasque_Group *area, int num, XMasque_Node *a, XMasque_Node *b) {
        XMasque_Edge *e = Create_Masque_Edge(num, a, b, 0.0);
        if (!e || !Add_Masque_Edge(mask, e)) {
            Free_Masque_Edge(e);
            return false;
        }
        // The mask already owns the edge here, so a failure must not free it again.
        return Add_Masque_Area_Edge(area, e) != 0;
    };
    bool ok = true;
    if (n > 2) {
        XMasque_Group *area = group(Create_Masque_Area(1, lc));
        XMasque_Node *first = area ? node(1, y[0], z[0]) : nullptr;
        XMasque_Node *prev = first;
        ok = first != nullptr;
        for (int i = 1; ok && i < n; i++) {
            XMasque_Node *next = node(i + 1, y[i], z[i]);
            ok = next && edge(area, i, prev, next);
            prev = next;
        }
        // Closes the ring: four corners give edges 1-2, 2-3, 3-4 and 4-1, so the input should not
        // repeat the first corner.
        ok = ok && edge(area, n, prev, first);
    }
    for (int j = 0; ok && j < m; j++) {
        XMasque_Node *nd = node(j + 1, yb[j], zb[j]);
        // Group number 1 belongs to the area, so the bars start at 2.
        XMasque_Group *g = nd ? group(Create_Masque_Point_Group(j + 2, ls)) : nullptr;
        ok = g && Add_Masque_Group_Point(g, nd, ab[j]);
    }
    if (!ok) {
        Release_Masque(mask);
        return nullptr;
    }
    return mask;
}
