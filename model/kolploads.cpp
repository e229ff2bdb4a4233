// Load records: constructors with their defaults. A new load carries nothing until the user
// types its values (a default of some kN would load the model unasked).
#include "model/kolploads.h"

#include "model/kolpdata.h"

// calc_mode is read once, here: the weight acts along y (0) in Scheibe mode and along z (1) in any
// other. The wall pointer refers to the global project's panel and is not owned.
KOLP_AREALOAD::KOLP_AREALOAD(int number, int kind_)
    : val1(0.0), val2(0.0), qx(0.0), qy(0.0), qz(0.0), gamma(5.0), kind(kind_), reserved(0),
      weightDirection(calc_mode == CALC_SCHEIBE ? 0 : 1), ref2(-1), ref3(-1), id(0),
      loadCase(-1), linkId(-99), wall(&meba95_data.wall)
{
    // The literal is split after \x84 because a hex escape takes every following hex digit, so the
    // "c" of "chenlast" would become part of it.
    writeElementName(name, sizeof name, "Fl\x84" "chenlast/Eigengewicht", number);
    // Only this constructor draws a number; a copied record keeps the id of its source.
    id = nextElementId();
}

// With constant at 1 the ordinates at P1 hold everywhere; p1 to p3 preselect corners 1, 2 and 3
// for a plane.
KOLP_PARTLOAD::KOLP_PARTLOAD(double x_, double y_, double b_, double h_, double, double,
                             int number)
    : qx1(0.0), qx2(0.0), qx3(0.0), qy1(0.0), qy2(0.0), qy3(0.0), qz1(0.0), qz2(0.0), qz3(0.0),
      ref2(-1), ref3(-1), id(0), loadCase(-1), linkId(-99), shape(0), constant(1), p1(1), p2(2),
      p3(3), opt2(1), b(b_), h(h_), x(x_), y(y_), r1(0.0), r2(0.0), r3(0.0),
      resultant{0.0, 0.0, 0.0}, r4(0.0)
{
    writeElementName(name, sizeof name, "Last", number);
    id = nextElementId();
}

// Only the pointer feLine_ is stored, with no group created here.
KOLP_LINELOAD::KOLP_LINELOAD(double x1_, double y1_, double x2_, double y2_, int number,
                             int loadType_, IdGroup *feLine_)
    : x1(x1_), y1(y1_), x2(x2_), y2(y2_), qmStart(0.0), qmEnd(0.0), qlStart(0.0), qlEnd(0.0),
      qzStart(0.0), qzEnd(0.0), cutWithOpenings(0), ref2(-1), ref3(-1), id(0), loadCase(-1),
      linkId(-99), loadType(loadType_), inputMode(0), orientation(0), qmConstant(1),
      qlConstant(1), feLine(feLine_)
{
    writeElementName(name, sizeof name, "Linienlast", number);
    id = nextElementId();
}

KOLP_SINGLELOAD::KOLP_SINGLELOAD(double x_, double y_, int number)
    : x(x_), y(y_), fx(0.0), fy(0.0), mz(0.0), fz(0.0), mx(0.0), my(0.0), reserved(0.0),
      alpha(0.0), holeDiameter(0.0), inputMode(0), bearingForce(0), ref2(-1), ref3(-1), id(0),
      loadCase(-1), linkId(-99)
{
    writeElementName(name, sizeof name, "Einzellast", number);
    id = nextElementId();
}
