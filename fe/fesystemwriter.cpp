// The system and material blocks of the analysis input: CALCPARAM, UNITS, SYSTEM, DENSITY and the one
// material record derived from the wall's CLT layup.
#include "Meba76qt/clt/cltsection.h"
#include "fe/feinpformat.h"
#include "fe/femodel.h"
#include "fe/kolpnet.h"
#include "model/kolpdata.h"
#include "platform/os/numlocale.h"

#include <cstdio>

int FeModel::writeFeSystem(FILE *file, int pass)
{
    if (file == nullptr)
        return 1;
    CNumericLocale numbers;
    MEBA95_DATA &d = meba95_data;
    MEBA95_KOLP &k = d.kolp;
    const double gamma = d.emodByGamma ? 1.3 : 1.0;
    const double F = d.unitsKNm ? 1000.0 : 1.0;
    const double t = d.unitsKNm ? 0.001 : 1.0;

    std::fprintf(file, FEINP_CALCPARAM, d.plateTheory, d.shearForceMethod);
    if (pass != 0 && pass != 1)
        return 1;
    std::fprintf(file, FEINP_UNITS, d.unitsKNm ? 0 : 1);

    // A copy of the active layup: the positions are computed for this pass without touching the
    // catalogue record. Without a layup the functions give what they give for an empty one.
    const int dir = d.wall.outerLayerAxis != 0 ? 1 : 0;
    KOLP_AUFBAU L{};
    if (const KOLP_AUFBAU *active = d.wall.aufbau())
        L = *active;
    cltCentroids(&L, dir);
    cltLayerStaticMoments(&L, 0);
    cltLayerStaticMoments(&L, 1);

    // The layup functions answer kN/m2: / 1000 gives N/mm2.
    const double scale = 1000.0 * gamma;
    if (pass == 0) {
        k.e1 = cltMembraneModulus(&L, dir) / scale;
        k.e2 = cltMembraneModulus(&L, 1 - dir) / scale;
    } else {
        k.e1 = cltPlateModulus(&L, dir) / scale;
        k.e2 = cltPlateModulus(&L, 1 - dir) / scale;
    }
    k.g = cltPlaneShearModulus(&L) / scale;
    k.gq1 = cltTransverseShearModulus(&L, dir) / scale;
    k.gq2 = cltTransverseShearModulus(&L, 1 - dir) / scale;
    k.kappa1 = dir == 0 ? L.kappa_x : L.kappa_y;
    k.kappa2 = dir == 0 ? L.kappa_y : L.kappa_x;
    k.materialCode = -10;
    k.system = pass == 0 ? 2 : 1;
    k.fibreAngle = d.wall.faserwinkel();
    k.poisson = 0.0;
    k.thickness = L.d_gesamt;
    k.materialKind = pass == 1 && d.shearFlexible ? 3 : 1;

    std::fprintf(file, FEINP_SYSTEM, k.system);
    std::fprintf(file, FEINP_DENSITY_CALC, k.density);
    std::fprintf(file, FEINP_MATERIAL_HEAD);
    if (k.materialKind == 3)
        std::fprintf(file, FEINP_MATERIAL_KIND3, 3, k.e1 * F, k.poisson, k.thickness * t, 6e-06,
                     k.e2 * F, k.g * F, k.fibreAngle, k.kappa1 * k.gq1 * F,
                     k.kappa2 * k.gq2 * F);
    else
        std::fprintf(file, FEINP_MATERIAL_KIND1, 1, k.e1 * F, k.poisson, k.thickness * t, 6e-06,
                     k.e2 * F, (pass == 0 ? k.g : (k.gq1 + k.gq2) * 0.5) * F, k.fibreAngle);
    return 0;
}
