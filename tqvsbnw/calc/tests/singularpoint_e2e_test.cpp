// The plate of 5000 x 4000 mm (five 30 mm C24 layers, outer layers in x) hinged on its short
// edges, with a point support P holding z at the middle of a long edge, under G = 2 and Q = 3
// kN/m2 (check 221 of 1.35 G + 1.5 Q), analysed by the real meshex and solvex.
#include "tqvsbnw/calc/tests/designrunfixture.h"
#include "tqvsbnw/calc/singularregions.h"

#include "kvtlib/ptrarr.h"

#include <QElapsedTimer>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

class SingularPlate : public DesignRunEndToEnd {
protected:
    // The plate; P at (0, 2000); with an opening of 1000 x 1000 mm in the middle when asked, and
    // fixed detail points 100 and 200 mm from P.
    KOLP_POINTSUPPORT *plate(bool opening, bool detailPoints, double density)
    {
        d.wall.layup = makeLayup({{30, 0}, {30, 1}, {30, 0}, {30, 1}, {30, 0}});
        d.wall.layup.G_R = 50000.0;
        d.wall.layup.f_v = 2.5;
        d.wall.layup.f_r = 1.0;
        d.wall.layup.f_tor = 2.5;
        cltSectionValues(&d.wall.layup);
        d.wall.width = 5000.0;
        d.wall.height = 4000.0;
        d.kolp.density = density;
        for (double x : {-2500.0, 2500.0}) {
            auto *s = new KOLP_LINESUPPORT(x, -2000, x, 2000, int(d.lineSupports.size()) + 1, nullptr);
            s->linkId = 0;
            d.lineSupports.append(s);
        }
        auto *P = new KOLP_POINTSUPPORT(0.0, 2000.0, 1);
        std::snprintf(P->name, sizeof P->name, "P");
        d.pointSupports = {P};
        if (opening)
            d.openings = {new KOLP_LOCH(-500, -500, 1000, 1000, 1)};
        Einwirkung *Q = New_Einwirkung(actions, 1, 2, 1, 2, 2, "Q", 0, nullptr);
        Q->duration = 2;
        Lastfall *lcQ = New_Lastfall(Q, 0, 2, 2, "Nutz", 0, nullptr, nullptr);
        auto *collective = static_cast<Lastkollektiv *>(Get_PtrArr_Item(check->lastkollektive, 0));
        Add_Lastkollektiv_Zeile(collective, 2, lcQ, 1.5, 1.0);
        d.kolp.loadCaseNumbers = {1, 2};
        const double q[2] = {2.0, 3.0};
        for (int loadCase : {1, 2}) {
            auto *load = new KOLP_AREALOAD(loadCase, 0);
            load->qz = q[loadCase - 1];
            load->gamma = 0.0;
            load->weightDirection = 1;
            load->loadCase = loadCase;
            d.areaLoads.append(load);
        }
        if (detailPoints) {
            for (double y : {1900.0, 1800.0}) {
                auto *p = new DetailPunkt(nullptr, y > 1850 ? "D100" : "D200", 0, 0, 0.0, y, 0.0);
                p->isFixPoint = 1;
                d.detailPoints.append(p);
            }
        }
        calc_mode = CALC_PLATTE;
        return P;
    }
};

TEST_F(SingularPlate, Explore)
{
    const char *env = std::getenv("W169");
    const std::string args = env ? env : "0 0 2";
    int op = 0, dp = 0;
    double density = 2;
    std::sscanf(args.c_str(), "%d %d %lf", &op, &dp, &density);
    plate(op, dp, density);
    QElapsedTimer t;
    t.start();
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    const qint64 analysis = t.restart();
    startDesignRun();
    ASSERT_FALSE(designRunAborted());
    std::printf("nodes %d analysis %lld ms check %lld ms\n", int(d.kolp.netNodes.size()), analysis,
                t.elapsed());
    APP_Result_Buffer *summary = bufferOf(1, 15);
    double Umax = 0;
    int at = -1;
    for (int i = 0; i < d.kolp.netNodes.size(); ++i) {
        const double U = summary->values[size_t(i) * summary->ncomp + 36];
        if (U > Umax) {
            Umax = U;
            at = i;
        }
    }
    std::printf("Umax %.4f at %.1f %.1f checkValue %.4f\n", Umax, d.kolp.netNodes[at].x,
                d.kolp.netNodes[at].y, d.checkValue);
    for (size_t r = 0; r < singularRegions().size(); ++r) {
        const SingularRegion &g = singularRegions()[r];
        double U = 0;
        for (int n : g.nodes)
            U = std::max(U, summary->values[size_t(n) * summary->ncomp + 36]);
        const double *row0 = singularRegionRow(int(r), 0);
        std::printf("region %s nodes %d samples %d U %.4f  lc1 mxx %.4f myy %.4f mxy %.4f vx %.4f vy %.4f\n",
                    singularRegionNote(g).c_str(), int(g.nodes.size()), int(g.samples.size()), U,
                    row0[9], row0[10], row0[11], row0[12], row0[13]);
    }
}
