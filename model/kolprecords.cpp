// Element records of openings, supports and beams: constructors and the beam's section values.
#include "model/kolprecords.h"

#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/vmhelpers.h"
#include "nad/nadec5.h"
#include "nad/nadset.h"
#include "orvoextr/querschnitt/alguete.h"
#include "orvoextr/querschnitt/stguete.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const char *const defaultProfileName = "HE100B";

}  // namespace

KOLP_LOCH::KOLP_LOCH(double x_, double y_, double b_, double h_, int number)
    : onEdge(0), pending(0), shape(0), id(0), linkId(-99), option1(1), option2(0), b(b_), h(h_),
      factor1(1.0), factor2(1.0), x(x_), y(y_), x2(x_ + b_), y2(y_ + h_), sag1(200.0),
      sag2(0.0), minX(0.0), minY(0.0), maxX(0.0), maxY(0.0)
{
    writeElementName(name, sizeof name, "\x99" "ffnung", number);
    for (int i = 0; i < 4; ++i) {
        edgeBeam[i] = -99;
        edgeBeamFlag[i] = 0;
    }
    id = nextElementId();
}

KOLP_POINTSUPPORT::KOLP_POINTSUPPORT(double x_, double y_, int number)
    : x(x_), y(y_), alpha(0.0), modeX(1), modeY(0), modeZ(1), modeMx(0), modeMy(0), modeMz(0),
      id(0), linkId(-99), opt1(-1), reserved(0), kX(100000.0), kY(100000.0), kZ(100000.0),
      kMx(10000.0), kMy(10000.0), kMz(10000.0)
{
    writeElementName(name, sizeof name, "Lagerpunkt", number);
    id = nextElementId();
}

KOLP_LINESUPPORT::KOLP_LINESUPPORT(double x1_, double y1_, double x2_, double y2_, int number,
                                   IdGroup *feGroup_)
    : x1(x1_), y1(y1_), x2(x2_), y2(y2_), modeAlong(1), modeAcross(1), modeZ(1),
      modeRotAlong(0), modeRotAcross(0), modeRotZ(0), id(0), linkId(-99), orientation(0),
      inputMode(0), cutWithOpenings(0), kAlong(100000.0), kAcross(100000.0), kZ(100000.0),
      kRotAlong(10000.0), kRotAcross(10000.0), kRotZ(10000.0), feGroup(feGroup_)
{
    writeElementName(name, sizeof name, "Lagerlinie", number);
    id = nextElementId();
}

KOLP_BEAM::KOLP_BEAM(double x1_, double y1_, double x2_, double y2_, int number,
                     int ownerOpening_, IdGroup *feGroup_)
    : x1(x1_), y1(y1_), x2(x2_), y2(y2_), r1(0.0), r2(0.0), materialType(0), grade(5),
      matOpt1(0), matOpt2(0), matOpt3(0), id(0), ownerOpening(ownerOpening_), notRotated(1),
      glueLinesInPlane(0), raiseByKh(0), orientation(0), inputMode(0), profile(),
      E(0.0), G(0.0), A(0.0), Iy(0.0), Iz(0.0), It(0.0), b(100.0), h(200.0), Wt(0.0),
      kShape(0.0), connection(0), feGroup(feGroup_)
{
    writeElementName(name, sizeof name, "Stab", number);
    std::snprintf(profileName, sizeof profileName, "%s", defaultProfileName);
    profile = steelProfileRow(profileName);
    calcSectionValues();
    id = nextElementId();
}

void KOLP_BEAM::setProfile(const QString &text)
{
    setDosName(profileName, sizeof profileName, text);
    profile = steelProfileRow(profileName);
}

bool KOLP_BEAM::profileUnknown() const
{
    return isMetalPlate(materialType) && Find_Steel_Profile(profileName) == nullptr;
}

void KOLP_BEAM::calcSectionValues()
{
    if (materialType == MAT_STAHLBLECH || materialType == MAT_ALUBLECH) {
        // The row holds cm units: lengths x 10, area x 100, second moments x 10000. Upright
        // (not turned) the profile's web lies in the wall plane: b is the flange width, h the
        // profile height and Iy, the in-plane moment, the one about the profile's y axis;
        // turned, the two dimensions and moments exchange (as the beam dialog shows them).
        // Fastened along its length to the panel, the beam cannot move sideways out of it and
        // bends about the profile's own axes, not about its principal axes where these are
        // turned (an angle, a Z section): the second moments about the profile's axes, the
        // product moment taken by the panel's hold (equal to the principal ones otherwise).
        double inPlane = 0.0;
        double outOfPlane = 0.0;
        steelBeamMoments(profile, notRotated == 0, &inPlane, &outOfPlane);
        const double d1 = profile.values[STEEL_PROFILE_B] * 10.0;
        const double d2 = profile.values[STEEL_PROFILE_H] * 10.0;
        b = notRotated == 0 ? d2 : d1;
        h = notRotated == 0 ? d1 : d2;
        Iy = inPlane * 10000.0;
        Iz = outOfPlane * 10000.0;
        A = profile.values[STEEL_PROFILE_A] * 100.0;
        // The torsion stiffness G I_t of the plate analysis: the profile's St. Venant constant
        // and the grade's shear modulus, never the values of a timber rectangle left over from
        // the default section or an earlier material.
        It = profile.values[STEEL_PROFILE_IT] * 10000.0;
        if (materialType == MAT_STAHLBLECH) {
            E = Get_StGuete_Data(grade | 0x10000)->E;
            G = Get_StGuete_Data(grade | 0x10000)->G;
        } else {
            E = Get_AlGuete_Data(grade)->E;
            G = Get_AlGuete_Data(grade)->G;
        }
        // The torsion modulus and shape factor of a rectangle have no meaning for a profile;
        // the metal member checks take their section moduli from the profile row.
        Wt = 0.0;
        kShape = 0.0;
        return;
    }
    A = b * h;
    Iy = b * h * h * h / 12.0;
    Iz = h * b * b * b / 12.0;
    if (b > 0.0 && h >= 0.0)
        torsionConstant(b, h, It, Wt);
    double e = 0.0;
    double g = 0.0;
    materialValues(materialType, grade, MAT_ACTION_INPLANE, h, &e, &g, nullptr, nullptr);
    E = e / 1000.0;
    G = g / 1000.0;
    kShape = annexTorsionShapeFactor(b, h);
}

double annexTorsionShapeFactor(double b, double h)
{
    const NadEc5Params *nad = activeEc5Nad;
    return torsionShapeFactor(0, b, h, nad ? nad->kShapeFactor : 0.15, nad ? nad->kShapeMax : 2.0);
}

void torsionConstant(double a, double b, double &It, double &Wt)
{
    const double d = std::max(a, b);
    const double t = std::min(a, b);
    if (!(t > 0.0)) {
        It = 0.0;
        Wt = 0.0;
        return;
    }
    const double n = d / t;
    double k1;
    double k2;
    if (n > 4.0) {
        k1 = (1.0 - 0.63 / n) / 3.0;
        k2 = k1;
    } else {
        k1 = (1.0 - 0.63 / n + 0.052 / std::pow(n, 5)) / 3.0;
        k2 = k1 / (1.0 - 0.65 / (1.0 + n * n * n));
    }
    It = k1 * d * t * t * t;
    Wt = k2 * d * t * t;
}

void steelBeamMoments(const STEEL_PROFILE &profile, bool turned, double *inPlane, double *outOfPlane)
{
    const STEEL_PROFILE_AXES a = Steel_Profile_Axes(&profile);
    *inPlane = turned ? a.Iz : a.Iy;
    *outOfPlane = turned ? a.Iy : a.Iz;
}

STEEL_PROFILE steelProfileRow(const char *name)
{
    const STEEL_PROFILE *p = Find_Steel_Profile(name);
    if (p == nullptr)
        p = Find_Steel_Profile(defaultProfileName);
    return p ? *p : STEEL_PROFILE{};
}
