// The product tables of the CLT catalogue: every line's header, its types with their layers from
// the top face, its constants and its rules (material values overridden or scaled per layer,
// product strengths and board widths derived per type).
//
// Unless a line says otherwise every layer is softwood C24 with factor 1.0 and every type has
// unglued narrow faces and board widths of 185 mm. The listed names are kept as the makers list
// them, also where a line names two types alike.
#include "Meba76qt/clt/cltcatalog.h"
#include "Meba76qt/clt/cltderive.h"
#include "Meba76qt/clt/cltfactors.h"

#include <algorithm>
#include <cmath>

namespace {

// About 0.9756. The seven fills 10 to 16 pass it as their line factor, while the layer rules of
// the same lines divide the bending strength by cltDecreasingLayerFactor, so both have to be
// looked at together when the bending strength of one of these lines is changed.
const double kPerLayerGroup = 1.0 / 1.025;  // line factor of the lines 10 to 16

// ---- Types ----------------------------------------------------------------------------------

const CLT_TYPE_DEF kLine1[] = {
    {"X-60/3s", "20x 20y 20x", 2.7},
    {"X-70/3s", "20x 30y 20x", 2.3},
    {"X-80/3s", "30x 20y 30x", 2},
    {"X-90/3s", "30x 30y 30x", 2.1},
    {"X-100/3s", "30x 40y 30x", 1.9},
    {"X-110/3s", "40x 30y 40x", 1.7},
    {"X-120/3s", "40x 40y 40x", 1.8},
    {"X-100/5s", "20x 20y 20x 20y 20x", 3.2},
    {"X-110/5s", "20x 20y 30x 20y 20x", 2.9},
    {"X-120/5s", "20x 30y 20x 30y 20x", 2.7},
    {"X-130/5s", "30x 20y 30x 20y 30x", 2.5},
    {"X-140/5s", "40x 20y 20x 20y 40x", 2.3},
    {"X-150/5s", "30x 30y 30x 30y 30x", 2.5},
    {"X-160/5s", "40x 20y 40x 20y 40x", 2},
    {"X-170/5s", "40x 30y 30x 30y 40x", 2.2},
    {"X-180/5s", "40x 30y 40x 30y 40x", 2.1},
    {"X-190/5s", "40x 40y 30x 40y 40x", 2.1},
    {"X-200/5s", "40x 40y 40x 40y 40x", 2.1},
};

// Every row carries a third figure of its own, while the header in the fill passes 0.0 for f_v.
// The layers add up to the number in the name: 235/7s is 4 x 40 + 3 x 25 = 235.
const CLT_TYPE_DEF kLine2[] = {
    {"80/3s", "30x 20y 30x", 2.2},
    {"100/3s", "40x 20y 40x", 1.6},
    {"120/3s", "40x 40y 40x", 2.2},
    {"140/3s", "50x 40y 50x", 2},
    {"130/5s", "30x 20y 30x 20y 30x", 2.2},
    {"150/5s", "30x 30y 30x 30y 30x", 2.7},
    {"160/5s", "40x 20y 40x 20y 40x", 2},
    {"180/5s", "40x 30y 40x 30y 40x", 2.3},
    {"200/5s", "40x 40y 40x 40y 40x", 2.7},
    {"220/7s", "40x 20y 40x 20y 40x 20y 40x", 2.2},
    {"235/7s", "40x 25y 40x 25y 40x 25y 40x", 2.4},
    {"240/7ss", "40x 40y 20x 40y 20x 40y 40x", 1.3},
    {"250/7s", "40x 30y 40x 30y 40x 30y 40x", 2.5},
    {"280/7s", "40x 40y 40x 40y 40x 40y 40x", 2.9},
    {"280/9s", "40x 20y 40x 20y 40x 20y 40x 20y 40x", 2.3},
    {"300/9s", "40x 25y 40x 25y 40x 25y 40x 25y 40x", 2.5},
    {"300/9ss", "40x 40y 20x 40y 20x 40y 20x 40y 40x", 1.7},
};

// Two rows are both named 115L/5s and have equal layers, so neither name nor layup tells them
// apart, only their position. The board thicknesses are 20, 23, 29 and 40 mm: 166L/5s is 3 x 40 +
// 2 x 23.
const CLT_TYPE_DEF kLine3[] = {
    {"66L/3s", "23x 20y 23x"},
    {"69L/3s", "23x 23y 23x"},
    {"78L/3s", "29x 20y 29x"},
    {"81L/3s", "29x 23y 29x"},
    {"87L/3s", "29x 29y 29x"},
    {"98L/3s", "29x 40y 29x"},
    {"100L/3s", "40x 20y 40x"},
    {"103L/3s", "40x 23y 40x"},
    {"109L/3s", "40x 29y 40x"},
    {"120L/3s", "40x 40y 40x"},
    {"109L/5s", "23x 20y 23x 20y 23x"},
    {"115L/5s", "23x 23y 23x 23y 23x"},
    {"115L/5s", "23x 23y 23x 23y 23x"},
    {"133L/5s", "29x 23y 29x 23y 29x"},
    {"145L/5s", "29x 29y 29x 29y 29x"},
    {"160L/5s", "40x 20y 40x 20y 40x"},
    {"166L/5s", "40x 23y 40x 23y 40x"},
    {"178L/5s", "40x 29y 40x 29y 40x"},
    {"200L/5s", "40x 40y 40x 40y 40x"},
    {"185L/7s", "29x 23y 29x 23y 29x 23y 29x"},
    {"203L/7s", "29x 29y 29x 29y 29x 29y 29x"},
    {"220L/7s", "40x 20y 40x 20y 40x 20y 40x"},
    {"229L/7s", "40x 23y 40x 23y 40x 23y 40x"},
    {"247L/7s", "40x 29y 40x 29y 40x 29y 40x"},
    {"280L/7s", "40x 40y 40x 40y 40x 40y 40x"},
    {"261L/9s", "29x 29y 29x 29y 29x 29y 29x 29y 29x"},
    {"292L/9s", "40x 23y 40x 23y 40x 23y 40x 23y 40x"},
};

// The directions alternate in every row, so the number of layers and the number of direction
// groups agree here. The thicker panels grow at the faces: 220/5s is 60 + 30 + 40 + 30 + 60.
const CLT_TYPE_DEF kLine4[] = {
    {"BBS 125 60/3s", "20x 20y 20x"},
    {"BBS 125 80/3s", "20x 40y 20x"},
    {"BBS 125 90/3s", "30x 30y 30x"},
    {"BBS 125 100/3s", "35x 30y 35x"},
    {"BBS 125 120/3s", "40x 40y 40x"},
    {"BBS 125 100/5s", "20x 20y 20x 20y 20x"},
    {"BBS 125 120/5s", "20x 30y 20x 30y 20x"},
    {"BBS 125 140/5s", "40x 20y 20x 20y 40x"},
    {"BBS 125 160/5s", "40x 20y 40x 20y 40x"},
    {"BBS 125 180/5s", "40x 30y 40x 30y 40x"},
    {"BBS 125 200/5s", "40x 40y 40x 40y 40x"},
    {"BBS 125 220/5s", "60x 30y 40x 30y 60x"},
    {"BBS 125 240/5s", "60x 40y 40x 40y 60x"},
    {"BBS 125 260/7s", "60x 20y 40x 20y 40x 20y 60x"},
    {"BBS 125 280/7s", "60x 40y 20x 40y 20x 40y 60x"},
};

// Row for row the same layers as kLine4. The two lines part only in their names and in the tension
// and compression strengths their layer rules set.
const CLT_TYPE_DEF kLine5[] = {
    {"BBS XL 60/3s", "20x 20y 20x"},
    {"BBS XL 80/3s", "20x 40y 20x"},
    {"BBS XL 90/3s", "30x 30y 30x"},
    {"BBS XL 100/3s", "35x 30y 35x"},
    {"BBS XL 120/3s", "40x 40y 40x"},
    {"BBS XL 100/5s", "20x 20y 20x 20y 20x"},
    {"BBS XL 120/5s", "20x 30y 20x 30y 20x"},
    {"BBS XL 140/5s", "40x 20y 20x 20y 40x"},
    {"BBS XL 160/5s", "40x 20y 40x 20y 40x"},
    {"BBS XL 180/5s", "40x 30y 40x 30y 40x"},
    {"BBS XL 200/5s", "40x 40y 40x 40y 40x"},
    {"BBS XL 220/5s", "60x 30y 40x 30y 60x"},
    {"BBS XL 240/5s", "60x 40y 40x 40y 60x"},
    {"BBS XL 260/7s", "60x 20y 40x 20y 40x 20y 60x"},
    {"BBS XL 280/7s", "60x 40y 20x 40y 20x 40y 60x"},
};

// In the ss rows the outer x layers are doubled, and the names count each board layer: 8ss 300 has
// eight entries but only five direction groups (x, y, x, y, x). A rule working with the layer
// count sees eight.
const CLT_TYPE_DEF kLine6[] = {
    {"KLH 3s 60 DL", "20x 20y 20x"},
    {"KLH 3s 70 DL", "20x 30y 20x"},
    {"KLH 3s 80 DL", "30x 20y 30x"},
    {"KLH 3s 90 DL", "30x 30y 30x"},
    {"KLH 3s 100 DL", "40x 20y 40x"},
    {"KLH 3s 110 DL", "40x 30y 40x"},
    {"KLH 3s 120 DL", "40x 40y 40x"},
    {"KLH 5s 100 DL", "20x 20y 20x 20y 20x"},
    {"KLH 5s 110 DL", "20x 20y 30x 20y 20x"},
    {"KLH 5s 120 DL", "30x 20y 20x 20y 30x"},
    {"KLH 5s 130 DL", "30x 20y 30x 20y 30x"},
    {"KLH 5s 140 DL", "40x 20y 20x 20y 40x"},
    {"KLH 5s 150 DL", "40x 20y 30x 20y 40x"},
    {"KLH 5s 160 DL", "40x 20y 40x 20y 40x"},
    {"KLH 5s 170 DL", "40x 30y 30x 30y 40x"},
    {"KLH 5s 180 DL", "40x 30y 40x 30y 40x"},
    {"KLH 5s 190 DL", "40x 40y 30x 40y 40x"},
    {"KLH 5s 200 DL", "40x 40y 40x 40y 40x"},
    {"KLH 5ss 160 DL", "30x 30x 40y 30x 30x"},
    {"KLH 7s 180 DL", "20x 40y 20x 20y 20x 40y 20x"},
    {"KLH 7s 200 DL", "20x 40y 20x 40y 20x 40y 20x"},
    {"KLH 7s 220 DL", "30x 40y 30x 20y 30x 40y 30x"},
    {"KLH 7s 240 DL", "30x 40y 30x 40y 30x 40y 30x"},
    {"KLH 7ss 180 DL", "30x 30x 20y 20x 20y 30x 30x"},
    {"KLH 7ss 200 DL", "30x 30x 20y 40x 20y 30x 30x"},
    {"KLH 7ss 220 DL", "40x 40x 20y 20x 20y 40x 40x"},
    {"KLH 7ss 240 DL", "40x 40x 20y 40x 20y 40x 40x"},
    {"KLH 7ss 260 DL", "40x 40x 30y 40x 30y 40x 40x"},
    {"KLH 7ss 280 DL", "40x 40x 40y 40x 40y 40x 40x"},
    {"KLH 8ss 300 DL", "40x 40x 30y 40x 40x 30y 40x 40x"},
    {"KLH 8ss 320 DL", "40x 40x 40y 40x 40x 40y 40x 40x"},
};

// Equal thickness does not mean an equal layup to the DL line: 100 DQ is 30 + 40 + 30, 100 DL is
// 40 + 20 + 40, and 140 DQ is 30 + 20 + 40 + 20 + 30. The tables therefore cannot be merged by
// thickness.
const CLT_TYPE_DEF kLine7[] = {
    {"KLH 3s 60 DQ", "20x 20y 20x"},
    {"KLH 3s 70 DQ", "20x 30y 20x"},
    {"KLH 3s 80 DQ", "30x 20y 30x"},
    {"KLH 3s 90 DQ", "30x 30y 30x"},
    {"KLH 3s 100 DQ", "30x 40y 30x"},
    {"KLH 3s 110 DQ", "40x 30y 40x"},
    {"KLH 3s 120 DQ", "40x 40y 40x"},
    {"KLH 5s 100 DQ", "20x 20y 20x 20y 20x"},
    {"KLH 5s 110 DQ", "20x 20y 30x 20y 20x"},
    {"KLH 5s 120 DQ", "30x 20y 20x 20y 30x"},
    {"KLH 5s 130 DQ", "30x 20y 30x 20y 30x"},
    {"KLH 5s 140 DQ", "30x 20y 40x 20y 30x"},
    {"KLH 5s 150 DQ", "30x 30y 30x 30y 30x"},
    {"KLH 5s 160 DQ", "40x 20y 40x 20y 40x"},
};

// Every row has at least three layers and alternating directions, so bestWoodDerived finds one,
// three or five layer groups for the 3s, 5s and 7s types.
const CLT_TYPE_DEF kLine8[] = {
    {"CLT 60/3s", "20x 20y 20x"},
    {"CLT 80/3s", "30x 20y 30x"},
    {"CLT 90/3s", "30x 30y 30x"},
    {"CLT 100/3s", "40x 20y 40x"},
    {"CLT 120/3s", "40x 40y 40x"},
    {"CLT 140/5s", "40x 20y 20x 20y 40x"},
    {"CLT 160/5s", "40x 20y 40x 20y 40x"},
    {"CLT 180/5s", "40x 30y 40x 30y 40x"},
    {"CLT 200/5s", "40x 40y 40x 40y 40x"},
    {"CLT 220/7s", "40x 40y 20x 20y 20x 40y 40x"},
    {"CLT 240/7s", "40x 40y 20x 40y 20x 40y 40x"},
    {"CLT 260/7s", "40x 40y 30x 40y 30x 40y 40x"},
    {"CLT 280/7s", "40x 40y 40x 40y 40x 40y 40x"},
};

// The names do not show doubled layers. The 4s types have two neighbouring y layers (80 4s: 20x
// 20y 20y 20x), and 210 7s runs x x y x y x x, seven layers in five direction groups.
const CLT_TYPE_DEF kLine9[] = {
    {"60 3s", "20x 20y 20x"},
    {"70 3s", "20x 30y 20x"},
    {"80 3s", "20x 40y 20x"},
    {"80 4s", "20x 20y 20y 20x"},
    {"90 3s", "30x 30y 30x"},
    {"100 3s", "30x 40y 30x"},
    {"100 4s", "30x 20y 20y 30x"},
    {"100 5s", "20x 20y 20x 20y 20x"},
    {"120 3s", "40x 40y 40x"},
    {"120 5s", "30x 20y 20x 20y 30x"},
    {"130 5s", "30x 20y 30x 20y 30x"},
    {"140 5s", "40x 20y 20x 20y 40x"},
    {"150 5s", "40x 20y 30x 20y 40x"},
    {"160 5s", "40x 20y 40x 20y 40x"},
    {"170 5s", "40x 30y 30x 30y 40x"},
    {"180 5s", "40x 30y 40x 30y 40x"},
    {"190 5s", "40x 40y 30x 40y 40x"},
    {"200 5s", "40x 40y 40x 40y 40x"},
    {"210 7s", "30x 30x 30y 30x 30y 30x 30x"},
    {"220 7s", "40x 40x 20y 20x 20y 40x 40x"},
    {"230 7s", "30x 40x 30y 30x 30y 40x 30x"},
    {"240 7s", "40x 40x 20y 40x 20y 40x 40x"},
    {"250 7s", "40x 40x 30y 30x 30y 40x 40x"},
    {"260 7s", "40x 40x 40y 20x 40y 40x 40x"},
    {"270 7s", "40x 40x 40y 30x 40y 40x 40x"},
    {"280 7s", "40x 40x 40y 40x 40y 40x 40x"},
    {"290 9s", "40x 30x 30y 30x 30y 30x 30y 30x 40x"},
    {"300 9s", "40x 40x 20y 40x 20y 40x 20y 40x 40x:f0"},
    {"320 9s", "40x 40x 20y 40x 40y 40x 20y 40x 40x:f0"},
};

// These nine layups also open kLine11 in the same order, and both lines use the same layer rule
// and the same header values.
const CLT_TYPE_DEF kLine10[] = {
    {"C060 3s", "20x 20y 20x"},
    {"C080 3s", "20x 40y 20x"},
    {"C090 3s", "30x 30y 30x"},
    {"C100 3s", "30x 40y 30x"},
    {"C120 3s", "40x 40y 40x"},
    {"C100 5s", "20x 20y 20x 20y 20x"},
    {"C120 5s", "30x 20y 20x 20y 30x"},
    {"C140 5s", "40x 20y 20x 20y 40x"},
    {"C160 5s", "40x 20y 40x 20y 40x"},
};

// The rows ending in -2 have doubled outer x layers. Each board still counts, so L160 5s-2 with
// 30x 30x 40y 30x 30x enters storaEnsoLayer as five layers although its direction changes only
// twice.
const CLT_TYPE_DEF kLine11[] = {
    {"L060 3s", "20x 20y 20x"},
    {"L080 3s", "20x 40y 20x"},
    {"L090 3s", "30x 30y 30x"},
    {"L100 3s", "30x 40y 30x"},
    {"L120 3s", "40x 40y 40x"},
    {"L100 5s", "20x 20y 20x 20y 20x"},
    {"L120 5s", "30x 20y 20x 20y 30x"},
    {"L140 5s", "40x 20y 20x 20y 40x"},
    {"L160 5s", "40x 20y 40x 20y 40x"},
    {"L180 5s", "40x 30y 40x 30y 40x"},
    {"L200 5s", "40x 40y 40x 40y 40x"},
    {"L160 5s-2", "30x 30x 40y 30x 30x"},
    {"L180 7s", "30x 20y 30x 20y 30x 20y 30x"},
    {"L200 7s", "20x 40y 20x 40y 20x 40y 20x"},
    {"L240 7s", "30x 40y 30x 40y 30x 40y 30x"},
    {"L220 7s-2", "30x 30x 30y 40x 30y 30x 30x"},
    {"L240 7s-2", "40x 40x 20y 40x 20y 40x 40x"},
    {"L260 7s-2", "40x 40x 30y 40x 30y 40x 40x"},
    {"L280 7s-2", "40x 40x 40y 40x 40y 40x 40x"},
    {"L300 8s-2", "40x 40x 30y 40x 40x 30y 40x 40x"},
    {"L300 8s-2", "40x 40x 40y 40x 40x 40y 40x 40x"},
};

// Types of equal thickness differ in the second layer: 220 7s continues with 40y, 220 7ss with
// 40x. The suffix therefore belongs to the identity of the type and the thickness alone does not
// select one.
const CLT_TYPE_DEF kLine12[] = {
    {"60 3s", "20x 20y 20x"},
    {"80 3s", "30x 20y 30x"},
    {"90 3s", "30x 30y 30x"},
    {"100 3s", "40x 20y 40x"},
    {"120 3s", "40x 40y 40x"},
    {"100 5s", "20x 20y 20x 20y 20x"},
    {"120 5s", "30x 20y 20x 20y 30x"},
    {"140 5s", "40x 20y 20x 20y 40x"},
    {"160 5s", "40x 20y 40x 20y 40x"},
    {"180 5s", "40x 30y 40x 30y 40x"},
    {"200 5s", "40x 40y 40x 40y 40x"},
    {"200 7ss", "20x 40x 20y 40x 20y 40x 20x"},
    {"220 7s", "40x 40y 20x 20y 20x 40y 40x"},
    {"220 7ss", "40x 40x 20y 20x 20y 40x 40x"},
    {"240 7s", "40x 20y 40x 40y 40x 20y 40x"},
    {"240 7ss", "40x 40x 20y 40x 20y 40x 40x"},
    {"260 7ss", "40x 40x 30y 40x 30y 40x 40x"},
    {"280 7ss", "40x 40x 40y 40x 40y 40x 40x"},
    {"300 9ss", "40x 40x 20y 40x 20y 40x 40x 40x 0x:g0:f0"},
    {"320 8ss", "40x 40x 40y 40x 40x 40y 40x 40x"},
};

// The s and ss types of one thickness carry very differently along x: of the 240 mm, 240 7s has 40
// + 20 + 20 + 40 = 120 mm in x layers, 240 7ss has 5 x 40 = 200 mm. Of the 8-layer rows, 8s
// doubles y in the middle, 8ss doubles x.
const CLT_TYPE_DEF kLine13[] = {
    {"60 3s", "20x 20y 20x"},
    {"80 3s", "20x 40y 20x"},
    {"90 3s", "30x 30y 30x"},
    {"100 3s", "30x 40y 30x"},
    {"120 3s", "40x 40y 40x"},
    {"100 5s", "20x 20y 20x 20y 20x"},
    {"120 5s", "30x 20y 20x 20y 30x"},
    {"140 5s", "40x 20y 20x 20y 40x"},
    {"160 5s", "40x 20y 40x 20y 40x"},
    {"180 5s", "40x 30y 40x 30y 40x"},
    {"200 5s", "40x 40y 40x 40y 40x"},
    {"200 7s", "30x 30y 30x 20y 30x 30y 30x"},
    {"200 7ss", "30x 30x 30y 20x 30y 30x 30x"},
    {"210 7s", "30x 30y 30x 30y 30x 30y 30x"},
    {"210 7ss", "30x 30x 30y 30x 30y 30x 30x"},
    {"220 7s", "40x 40y 20x 20y 20x 40y 40x"},
    {"220 7ss", "40x 40x 20y 20x 20y 40x 40x"},
    {"240 7s", "40x 40y 20x 40y 20x 40y 40x"},
    {"240 7ss", "40x 40x 20y 40x 20y 40x 40x"},
    {"260 7s", "40x 40y 30x 40y 30x 40y 40x"},
    {"260 7ss", "40x 40x 30y 40x 30y 40x 40x"},
    {"280 7s", "40x 40y 40x 40y 40x 40y 40x"},
    {"280 7ss", "40x 40x 40y 40x 40y 40x 40x"},
    {"300 8s", "40x 40y 30x 40y 40y 30x 40y 40x"},
    {"300 8ss", "40x 40x 30y 40x 40x 30y 40x 40x"},
    {"320 8s", "40x 40y 40x 40y 40y 40x 40y 40x"},
    {"320 8ss", "40x 40x 40y 40x 40x 40y 40x 40x"},
};

// Layer thicknesses need not be whole or round: 140 5s is 32.5 + 20 + 35 + 20 + 32.5 = 140, and
// 220 7ss is 5 x 36 + 2 x 20 = 220.
const CLT_TYPE_DEF kLine14[] = {
    {"60 3s", "20x 20y 20x"},
    {"80 3s", "20x 40y 20x"},
    {"90 3s", "30x 30y 30x"},
    {"100 3s", "40x 20y 40x"},
    {"120 3s", "40x 40y 40x"},
    {"100 5s", "20x 20y 20x 20y 20x"},
    {"120 5s", "20x 30y 20x 30y 20x"},
    {"140 5s", "32.5x 20y 35x 20y 32.5x"},
    {"160 5s", "40x 20y 40x 20y 40x"},
    {"180 5s", "40x 30y 40x 30y 40x"},
    {"200 5s", "40x 40y 40x 40y 40x"},
    {"220 7ss", "36x 36x 20y 36x 20y 36x 36x"},
    {"240 7ss", "40x 40x 20y 40x 20y 40x 40x"},
    {"260 7ss", "40x 40x 30y 40x 30y 40x 40x"},
    {"280 7s", "40x 40y 40x 40y 40x 40y 40x"},
    {"280 7ss", "40x 40x 40y 40x 40y 40x 40x"},
};

// Each of these layups also stands in kLine13 under the same name; what sets the line apart is the
// grade of the outer layers in its header and the stronger layer rule.
const CLT_TYPE_DEF kLine15[] = {
    {"120 3s", "40x 40y 40x"},
    {"140 5s", "40x 20y 20x 20y 40x"},
    {"160 5s", "40x 20y 40x 20y 40x"},
    {"180 5s", "40x 30y 40x 30y 40x"},
    {"200 5s", "40x 40y 40x 40y 40x"},
    {"220 7s", "40x 40y 20x 20y 20x 40y 40x"},
    {"220 7ss", "40x 40x 20y 20x 20y 40x 40x"},
    {"240 7s", "40x 40y 20x 40y 20x 40y 40x"},
    {"240 7ss", "40x 40x 20y 40x 20y 40x 40x"},
    {"260 7s", "40x 40y 30x 40y 30x 40y 40x"},
    {"260 7ss", "40x 40x 30y 40x 30y 40x 40x"},
    {"280 7s", "40x 40y 40x 40y 40x 40y 40x"},
    {"280 7ss", "40x 40x 40y 40x 40y 40x 40x"},
    {"300 8s", "40x 40y 30x 40y 40y 30x 40y 40x"},
    {"300 8ss", "40x 40x 30y 40x 40x 30y 40x 40x"},
    {"320 8s", "40x 40y 40x 40y 40y 40x 40y 40x"},
    {"320 8ss", "40x 40x 40y 40x 40x 40y 40x 40x"},
};

// Each of these layups also stands in kLine14 under the same name, as kLine15 relates to kLine13.
const CLT_TYPE_DEF kLine16[] = {
    {"100 3s", "40x 20y 40x"},
    {"120 3s", "40x 40y 40x"},
    {"160 5s", "40x 20y 40x 20y 40x"},
    {"180 5s", "40x 30y 40x 30y 40x"},
    {"200 5s", "40x 40y 40x 40y 40x"},
    {"240 7ss", "40x 40x 20y 40x 20y 40x 40x"},
    {"260 7ss", "40x 40x 30y 40x 30y 40x 40x"},
    {"280 7s", "40x 40y 40x 40y 40x 40y 40x"},
    {"280 7ss", "40x 40x 40y 40x 40y 40x 40x"},
};

// A letter after the thickness separates layups of equal thickness: 200a/7ss is 30x 30x 30y 20x
// 30y 30x 30x, 200b/7ss is 20x 20x 40y 40x 40y 20x 20x. Only CLT 180/5s fills the fourth field;
// since the fields are positional, it has to write the 0 in the third one to reach it.
const CLT_TYPE_DEF kLine17[] = {
    {"CLT 60/3s", "20x 20y 20x"},
    {"CLT 80/3s", "30x 20y 30x"},
    {"CLT 90/3s", "30x 30y 30x"},
    {"CLT 100a/3s", "40x 20y 40x"},
    {"CLT 100b/3s", "30x 40y 30x"},
    {"CLT 120/3s", "40x 40y 40x"},
    {"CLT 100/5s", "20x 20y 20x 20y 20x"},
    {"CLT 120/5s", "30x 20y 20x 20y 30x"},
    {"CLT 140a/5s", "40x 20y 20x 20y 40x"},
    {"CLT 140b/5s", "30x 30y 20x 30y 30x"},
    {"CLT 160a/5s", "40x 20y 40x 20y 40x"},
    {"CLT 160b/5s", "30x 30y 40x 30y 30x"},
    {"CLT 180/5s", "40x 30y 40x 30y 40x", 0, 3.7},
    {"CLT 200/5s", "40x 40y 40x 40y 40x"},
    {"CLT 180/7s", "30x 20y 30x 20y 30x 20y 30x"},
    {"CLT 220/7s", "30x 30y 30x 40y 30x 30y 30x"},
    {"CLT 240/7s", "40x 30y 30x 40y 30x 30y 40x"},
    {"CLT 260/7s", "40x 40y 30x 40y 30x 40y 40x"},
    {"CLT 280/7s", "40x 40y 40x 40y 40x 40y 40x"},
    {"CLT 180/7ss", "30x 30x 20y 20x 20y 30x 30x"},
    {"CLT 200a/7ss", "30x 30x 30y 20x 30y 30x 30x"},
    {"CLT 200b/7ss", "20x 20x 40y 40x 40y 20x 20x"},
    {"CLT 220/7ss", "30x 30x 30y 40x 30y 30x 30x"},
    {"CLT 240/7ss", "40x 40x 20y 40x 20y 40x 40x"},
    {"CLT 260/7ss", "40x 40x 30y 40x 30y 40x 40x"},
    {"CLT 280/7ss", "40x 40x 40y 40x 40y 40x 40x"},
    {"CLT 280/7ss", "40x 40x 30y 40x 40x 30y 40x 40x"},
};
// Line 0 and the lines 18 to 23. Kept as the makers list them: Ziegler types 1 and 13 carry the
// names of types 0 and 11; type 8 of the Binderholz BBS 2 lines ("140/5s") carries the layers of
// type 9.
const CLT_TYPE_DEF kLine0[] = {
    {"70", "23.3x 23.3y 23.3x"},
    {"80", "23.3x 33.3y 23.3x"},
    {"80 plus", "24.4x 31.2y:m13 24.4x"},
    {"90", "33.3x 23.3y 33.3x"},
    {"90-4L", "22.5x 22.5y 22.5y 22.5x"},
    {"100", "100/3x 100/3y 100/3x"},
    {"100-4L", "24x 26y 26y 24x"},
    {"100 plus", "34.4x 31.2y:m13 34.4x"},
    {"120", "24x 24y 24x 24y 24x"},
    {"130", "24x 24y 34x 24y 24x"},
    {"140", "34x 24y 24x 24y 34x"},
    {"150", "34x 24y 34x 24y 34x:f0"},
    {"160", "34x 34y 24x 34y 34x"},
    {"170", "34x 34y 34x 34y 34x"},
    {"180", "24.3x 24.3x 24.3y 34.3x 24.3y 24.3x 24.3x"},
    {"190", "24.3x 34.3x 24.3y 24.3x 24.3y 34.3x 24.3x"},
    {"200", "24.3x 34.3x 24.3y 34.3x 24.3y 34.3x 24.3x"},
    {"210", "34.3x 34.3x 24.3y 24.3x 24.3y 34.3x 34.3x"},
    {"220", "34.3x 34.3x 24.3y 34.3x 24.3y 34.3x 34.3x"},
    {"230", "34.3x 34.3x 34.3y 24.3x 34.3y 34.3x 34.3x"},
    {"240", "34.3x 34.3x 34.3y 34.3x 34.3y 34.3x 34.3x"},
    {"260", "34.3x 34.3x 24.3y 24.3x 24.3y 24.3x 24.3y 34.3x 34.3x"},
    {"270", "34.3x 34.3x 24.3y 24.3x 34.3y 24.3x 24.3y 34.3x 34.3x"},
    {"280", "34.3x 34.3x 24.3y 34.3x 24.3y 34.3x 24.3y 34.3x 34.3x"},
    {"290", "34.3x 34.3x 24.3y 34.3x 34.3y 34.3x 24.3y 34.3x 34.3x"},
    {"300", "34.3x 34.3x 34.3y 34.3x 24.3y 34.3x 34.3y 34.3x 34.3x:f0"},
    {"310", "34.3x 34.3x 34.3y 34.3x 34.3y 34.3x 34.3y 34.3x 34.3x:f0"},
};

// Up to five layups share one thickness and are told apart by the letter: the outer x layers of
// 160a to 160e are 30, 40, 30, 20 and 40 mm. As the outer layer is the first to char, picking the
// wrong letter also changes the fire check.
const CLT_TYPE_DEF kLine18[] = {
    {"CLT 80a/3s", "30x 20y 30x"},
    {"CLT 80a/3s", "20x 40y 20x"},
    {"CLT 90/3s", "30x 30y 30x"},
    {"CLT 100a/3s", "40x 20y 40x"},
    {"CLT 100b/3s", "30x 40y 30x"},
    {"CLT 100c/3s", "33x 33y 33x"},
    {"CLT 110/3s", "40x 30y 40x"},
    {"CLT 120/3s", "40x 40y 40x"},
    {"CLT 100/5s", "20x 20y 20x 20y 20x"},
    {"CLT 110/5s", "20x 20y 20x 30y 20x"},
    {"CLT 120a/5s", "30x 20y 20x 20y 30x"},
    {"CLT 120b/5s", "20x 30y 20x 30y 20x"},
    {"CLT 130a/5s", "30x 20y 30x 20y 30x"},
    {"CLT 120b/5s", "20x 30y 30x 30y 20x"},
    {"CLT 140a/5s", "30x 30y 20x 30y 30x"},
    {"CLT 140b/5s", "40x 20y 20x 20y 40x"},
    {"CLT 140c/5s", "20x 40y 20x 40y 20x"},
    {"CLT 140d/5s", "28x 28y 28x 28y 28x"},
    {"CLT 150a/5s", "30x 30y 30x 30y 30x"},
    {"CLT 150b/5s", "40x 20y 30x 20y 40x"},
    {"CLT 150c/5s", "20x 40y 30x 40y 20x"},
    {"CLT 160a/5s", "30x 30y 40x 30y 30x"},
    {"CLT 160b/5s", "40x 30y 20x 30y 40x"},
    {"CLT 160c/5s", "30x 40y 20x 40y 30x"},
    {"CLT 160d/5s", "20x 40y 40x 40y 20x"},
    {"CLT 160e/5s", "40x 20y 40x 20y 40x"},
    {"CLT 170a/5s", "30x 40y 30x 40y 30x"},
    {"CLT 170b/5s", "40x 30y 30x 30y 40x"},
    {"CLT 180a/5s", "40x 40y 20x 40y 40x"},
    {"CLT 180b/5s", "30x 40y 40x 40y 30x"},
    {"CLT 180c/5s", "40x 30y 40x 30y 40x"},
    {"CLT 190/5s", "40x 35y 40x 35y 40x"},
    {"CLT 200/5s", "40x 40y 40x 40y 40x"},
    {"CLT 200/7s", "30x 30y 30x 20y 30x 30y 30x"},
    {"CLT 210/7s", "30x 30y 30x 30y 30x 30y 30x"},
    {"CLT 220a/7s", "30x 30y 30x 40y 30x 30y 30x"},
    {"CLT 220b/7s", "40x 30y 20x 40y 20x 30y 40x"},
    {"CLT 220c/7s", "40x 20y 30x 40y 30x 20y 40x"},
    {"CLT 230a/7s", "30x 40y 30x 30y 30x 40y 30x"},
    {"CLT 230b/7s", "40x 30y 30x 30y 30x 30y 40x"},
    {"CLT 240a/7s", "40x 30y 40x 20y 40x 30y 40x"},
    {"CLT 240b/7s", "40x 40y 30x 20y 30x 40y 40x"},
    {"CLT 240c/7s", "40x 30y 30x 40y 30x 30y 40x"},
    {"CLT 250a/7s", "40x 30y 40x 30y 40x 30y 40x"},
    {"CLT 250b/7s", "40x 40y 30x 30y 30x 40y 40x"},
    {"CLT 260a/7s", "40x 30y 40x 40y 40x 30y 40x"},
    {"CLT 260b/7s", "40x 40y 30x 40y 30x 40y 40x"},
    {"CLT 260c/7s", "30x 40y 40x 40y 40x 40y 30x"},
    {"CLT 270/7s", "40x 40y 40x 30y 40x 40y 40x"},
    {"CLT 280/7s", "40x 40y 40x 40y 40x 40y 40x"},
};

// The same layups as the first eleven rows of kLine20 except for 140/5s, which is 30 + 30 + 20 +
// 30 + 30 here and 40 + 20 + 20 + 20 + 40 there, so one table cannot serve both lines.
const CLT_TYPE_DEF kLine19[] = {
    {"60/3s", "20x 20y 20x"},
    {"80/3s", "30x 20y 30x"},
    {"90/3s", "30x 30y 30x"},
    {"100/3s", "30x 40y 30x"},
    {"120/3s", "40x 40y 40x"},
    {"100/5s", "20x 20y 20x 20y 20x"},
    {"120/5s", "30x 20y 20x 20y 30x"},
    {"140/5s", "30x 30y 20x 30y 30x"},
    {"160/5s", "40x 20y 40x 20y 40x"},
    {"180/5s", "40x 30y 40x 30y 40x"},
    {"200/5s", "40x 40y 40x 40y 40x"},
};

// Blanks separate the layers, so a suffix after a colon has to stay attached to its layer. In the
// four 9-layer rows it stands on the eighth layer, not on the last one.
const CLT_TYPE_DEF kLine20[] = {
    {"60/3s", "20x 20y 20x"},
    {"80/3s", "30x 20y 30x"},
    {"90/3s", "30x 30y 30x"},
    {"100/3s", "30x 40y 30x"},
    {"120/3s", "40x 40y 40x"},
    {"100/5s", "20x 20y 20x 20y 20x"},
    {"120/5s", "30x 20y 20x 20y 30x"},
    {"140/5s", "40x 20y 20x 20y 40x"},
    {"160/5s", "40x 20y 40x 20y 40x"},
    {"180/5s", "40x 30y 40x 30y 40x"},
    {"200/5s", "40x 40y 40x 40y 40x"},
    {"160/5s-2", "30x 30x 40y 30x 30x"},
    {"180/7s", "30x 20y 30x 20y 30x 20y 30x"},
    {"200/7s", "20x 40y 20x 40y 20x 40y 20x"},
    {"220/7s", "40x 20y 40x 20y 40x 20y 40x"},
    {"240/7s", "30x 40y 30x 40y 30x 40y 30x"},
    {"180/7s-2", "30x 30x 20y 20x 20y 30x 30x"},
    {"200/7s-2", "30x 30x 30y 20x 30y 30x 30x"},
    {"220/7s-2", "40x 40x 20y 20x 20y 40x 40x"},
    {"240/7s-2", "40x 40x 20y 40x 20y 40x 40x"},
    {"260/7s-2", "40x 40x 30y 40x 30y 40x 40x"},
    {"280/7s-2", "40x 40x 40y 40x 40y 40x 40x"},
    {"300/8s-2", "40x 40x 30y 40x 40x 30y 40x 40x"},
    {"320/8s-2", "40x 40x 40y 40x 40x 40y 40x 40x"},
    {"280/9s-2", "30x 30x 40y 20x 40y 20x 40y 30x:f2 30x"},
    {"320/9s-2", "40x 40x 30y 30x 40y 30x 30y 40x:f2 40x"},
    {"340/9s-2", "40x 40x 30y 40x 40y 40x 30y 40x:f2 40x"},
    {"360/9s-2", "40x 40x 40y 40x 40y 40x 40y 40x:f2 40x"},
};

// Every row has a third figure, as in kLine1, and the header again passes 0.0 for f_v. The LL
// types double the outer x layers: of 360 mm, L-360/9s has 5 x 40 = 200 mm in x and LL-360/9s 6 x
// 40 = 240 mm. LL-400/11s is 7 x 40 + 4 x 30.
const CLT_TYPE_DEF kLine21[] = {
    {"L-60/3s", "20x 20y 20x", 2.7},
    {"L-80/3s", "30x 20y 30x", 2},
    {"L-90/3s", "30x 30y 30x", 2.1},
    {"L-100/3s", "40x 20y 40x", 1.9},
    {"L-110/3s", "40x 30y 40x", 1.7},
    {"L-120/3s", "40x 40y 40x", 1.8},
    {"L-100/5s", "20x 20y 20x 20y 20x", 3.2},
    {"L-110/5s", "20x 20y 30x 20y 20x", 2.9},
    {"L-120/5s", "20x 30y 20x 30y 20x", 2.7},
    {"L-130/5s", "30x 20y 30x 20y 30x", 2.5},
    {"L-140/5s", "40x 20y 20x 20y 40x", 2.3},
    {"L-150/5s", "30x 30y 30x 30y 30x", 2.5},
    {"L-160/5s", "40x 20y 40x 20y 40x", 2},
    {"L-170/5s", "40x 30y 30x 30y 40x", 2.2},
    {"L-180/5s", "40x 30y 40x 30y 40x", 2.1},
    {"L-200/5s", "40x 40y 40x 40y 40x", 2.1},
    {"L-220/7s", "40x 20y 40x 20y 40x 20y 40x", 2.1},
    {"L-240/7s", "40x 20y 40x 40y 40x 20y 40x", 2.1},
    {"L-260/7s", "40x 30y 40x 40y 40x 30y 40x", 2.1},
    {"L-280/7s", "40x 40y 40x 40y 40x 40y 40x", 2.1},
    {"L-290/9s", "40x 30y 30x 30y 30x 30y 30x 30y 40x", 2.1},
    {"L-310/9s", "40x 30y 40x 30y 30x 30y 40x 30y 40x", 2.1},
    {"L-320/9s", "40x 30y 40x 30y 40x 30y 40x 30y 40x", 2.1},
    {"L-360/9s", "40x 40y 40x 40y 40x 40y 40x 40y 40x", 2.1},
    {"LL-190/7s", "30x 30x 20y 30x 20y 30x 30x", 2.1},
    {"LL-210/7s", "30x 30x 30y 30x 30y 30x 30x", 2.1},
    {"LL-230/7s", "30x 30x 40y 30x 40y 30x 30x", 2.1},
    {"LL-240/7s", "40x 40x 20y 40x 20y 40x 40x", 2.1},
    {"LL-260/7s", "40x 40x 30y 40x 30y 40x 40x", 2.1},
    {"LL-280/7s", "40x 40x 40y 40x 40y 40x 40x", 2.1},
    {"LL-300/9s", "40x 40x 20y 40x 20y 40x 20y 40x 40x", 2.1},
    {"LL-330/9s", "40x 40x 30y 40x 30y 40x 30y 40x 40x", 2.1},
    {"LL-360/9s", "40x 40x 40y 40x 40y 40x 40y 40x 40x", 2.1},
    {"LL-400/11s", "40x 40x 30y 40x 30y 40x 30y 40x 30y 40x 40x", 2.1},
};

// The names count direction groups and not boards: 120/3s has five entries, 20x 20x 40y 20x 20x,
// and 280/5s has seven, 20 + 60 + 40 + 40 + 40 + 60 + 20 = 280. A rule based on anz_schichten
// would see five and seven, but the layer rule of this line does not use the count.
const CLT_TYPE_DEF kLine22[] = {
    {"BBS 2 125 60/3s", "20x 20y 20x"},
    {"BBS 2 125 80/3s", "30x 20y 30x"},
    {"BBS 2 125 90/3s", "30x 30y 30x"},
    {"BBS 2 125 100/3s", "30x 40y 30x"},
    {"BBS 2 125 120/3s", "20x 20x 40y 20x 20x"},
    {"BBS 2 125 160/3s", "20x 40x 40y 40x 20x"},
    {"BBS 2 125 100/5s", "20x 20y 20x 20y 20x"},
    {"BBS 2 125 120/5s", "30x 20y 20x 20y 30x"},
    {"BBS 2 125 140/5s", "20x 20x 20y 40x 20y 20x 20x"},
    {"BBS 2 125 160/5s", "20x 20x 20y 40x 20y 20x 20x"},
    {"BBS 2 125 180/5s", "20x 40x 20y 20x 20y 40x 20x"},
    {"BBS 2 125 200/5s", "20x 40x 20y 40x 20y 40x 20x"},
    {"BBS 2 125 220/5s", "20x 40x 30y 40x 30y 40x 20x"},
    {"BBS 2 125 240/5s", "20x 60x 20y 40x 20y 60x 20x"},
    {"BBS 2 125 260/5s", "20x 60x 30y 40x 30y 60x 20x"},
    {"BBS 2 125 280/5s", "20x 60x 40y 40x 40y 60x 20x"},
};

// Row for row the same layers as kLine22; as with kLine4 and kLine5, only the names and the layer
// rule differ.
const CLT_TYPE_DEF kLine23[] = {
    {"BBS 2 XL 60/3s", "20x 20y 20x"},
    {"BBS 2 XL 80/3s", "30x 20y 30x"},
    {"BBS 2 XL 90/3s", "30x 30y 30x"},
    {"BBS 2 XL 100/3s", "30x 40y 30x"},
    {"BBS 2 XL 120/3s", "20x 20x 40y 20x 20x"},
    {"BBS 2 XL 160/3s", "20x 40x 40y 40x 20x"},
    {"BBS 2 XL 100/5s", "20x 20y 20x 20y 20x"},
    {"BBS 2 XL 120/5s", "30x 20y 20x 20y 30x"},
    {"BBS 2 XL 140/5s", "20x 20x 20y 40x 20y 20x 20x"},
    {"BBS 2 XL 160/5s", "20x 20x 20y 40x 20y 20x 20x"},
    {"BBS 2 XL 180/5s", "20x 40x 20y 20x 20y 40x 20x"},
    {"BBS 2 XL 200/5s", "20x 40x 20y 40x 20y 40x 20x"},
    {"BBS 2 XL 220/5s", "20x 40x 30y 40x 30y 40x 20x"},
    {"BBS 2 XL 240/5s", "20x 60x 20y 40x 20y 60x 20x"},
    {"BBS 2 XL 260/5s", "20x 60x 30y 40x 30y 60x 20x"},
    {"BBS 2 XL 280/5s", "20x 60x 40y 40x 40y 60x 20x"},
};

// ---- Rules ----------------------------------------------------------------------------------

int layersOf(const KOLP_AUFBAU *a)
{
    // Counts every layer singly, also neighbours running in the same direction. Where direction
    // groups matter, as in bestWoodDerived, they have to be counted separately.
    return a->anz_schichten;
}

// Derix: bending strength raised with the number of layers (up to five count).
void derixLayer(const KOLP_AUFBAU *a, KOLP_SCHICHT *s)
{
    // Multiplies the value the layer already holds, so it may run only once per layer; a second
    // run would compound the factor. Types with 7, 9 or 11 layers get the factor of five.
    s->f_m *= cltBendingSystemFactor(std::min(layersOf(a), 5));
}

// Merkle: the smallest rolling shear strength of the layers, at most 1.1.
void merkleRollingShear(KOLP_AUFBAU *a)
{
    // The start value is the upper limit and also the result for a layup without layers.
    double fr = 1.1;
    // Every layer takes part whatever its direction, so a single layer with a low value lowers the
    // whole panel.
    for (int i = 0; i < a->anz_schichten; ++i)
        fr = std::fmin(fr, cltRollingShearStrengthByThickness(a->schicht[i].d));
    // One value for the whole panel, in place of the 0.0 the header of this line gives for f_r.
    a->f_r = fr;
}

// Decker: bending strength raised by 2.5 % per layer, at most 10 %.
void deckerLayer(const KOLP_AUFBAU *a, KOLP_SCHICHT *s)
{
    // Three layers give 1.075, which takes a bending strength of 24000 to 25800; five would give
    // 1.125 and stop at 1.1. Four layers already reach the limit, so in kLine3 only the 3s types
    // stay below it. It scales the present value and must run once per layer.
    s->f_m *= std::fmin(1.0 + 0.025 * layersOf(a), 1.1);
}

// Shear of the glued crossings (Decker, Leno).
void crossingShear(KOLP_AUFBAU *a)
{
    // Computed from the layup itself, so the layers have to be in place before this rule runs.
    a->f_v = cltLayupShearStrengthCrossing(a);
}

// The layup is not read: each layer gets the same values, whatever its direction or the number of
// layers.
void binderholz125Layer(const KOLP_AUFBAU *, KOLP_SCHICHT *s)
{
    // Layer values are in kN/m², a thousand times the N/mm² used for f_v and f_r in the headers: E
    // is 12000 N/mm² and f_m 18 N/mm². G is not set and keeps the value the layer came with.
    s->E = 12000000.0;
    s->f_m = 18000.0;
    s->f_t0 = 10150.0;
    s->f_c0 = 21000.0;
}

// Same stiffness and bending strength as binderholz125Layer; only tension (14150 against 10150)
// and compression (24000 against 21000) are higher.
void binderholzXlLayer(const KOLP_AUFBAU *, KOLP_SCHICHT *s)
{
    s->E = 12000000.0;
    s->f_m = 18000.0;
    s->f_t0 = 14150.0;
    s->f_c0 = 24000.0;
}

// Serves both KLH lines. The values are assigned and not scaled, so running it again changes
// nothing, unlike derixLayer and deckerLayer.
void klhLayer(const KOLP_AUFBAU *, KOLP_SCHICHT *s)
{
    // G is replaced as well, which the Binderholz, best wood and Pfeifer rules leave alone.
    s->E = 12000000.0;
    s->G = 690000.0;
    s->f_m = 24000.0;
    s->f_t0 = 16500.0;
    s->f_c0 = 24000.0;
}

// G and f_c0 are not touched here and keep the values the layer came with.
void bestWoodLayer(const KOLP_AUFBAU *a, KOLP_SCHICHT *s)
{
    s->E = 12000000.0;
    s->f_t0 = 14150.0;
    // The factor is applied to the fixed 24000 and not to the layer's own f_m, so a repeated run
    // does no harm. The 7s types of this line use the factor of five layers.
    s->f_m = 24000.0 * cltBendingSystemFactorShifted(std::min(layersOf(a), 5));
}

// best wood: board widths from the thinnest layer, rolling shear by the glued narrow faces, and
// the shear of the crossings counted over the layer groups of all but the last two layers.
void bestWoodDerived(KOLP_AUFBAU *a)
{
    // Has to come first: p2 below reads d_x and d_y, and the header of this line gives a board
    // width of 0.
    cltSetDefaultBoardWidths(a);
    // Needs the total thickness and the narrow-face setting of the layup to be in place already.
    a->f_r = cltThicknessFactor(a->d_gesamt, a->schmal_verleimt);
    const int n = a->anz_schichten;
    // Sum of the layer thicknesses in mm, the common divisor of both limits p1 and p2.
    double t = 0.0;
    for (int i = 0; i < n; ++i)
        t += a->schicht[i].d;
    // Limit from the narrower of the two board widths, at most 4.0. At t = 100 mm a width of 40 mm
    // gives 3.2, while 80 mm would give 6.4 and is held at 4.0. The limit is reached as soon as
    // the width is half the thickness.
    const double p2 = std::fmin(8.0 * std::fmin(a->d_x, a->d_y) / t, 4.0);
    // With fewer than three layers the group count below has nothing to run over, so p1 counts as
    // 0. As p2 is not negative, f_v becomes 0.
    if (n < 3) {
        a->f_v = std::fmin(0.0, p2);
        return;
    }
    // Counts runs of equal direction, so doubled layers count once. For 40x 20y 40x 20y 40x the
    // loop visits the first three layers and finds three groups; a three-layer panel has one.
    int groups = 0;
    // The test for i == 0 opens the first group and also keeps the comparison from reading the
    // layer before the first.
    for (int i = 0; i < n - 2; ++i)
        if (i == 0 || a->schicht[i].richtung != a->schicht[i - 1].richtung)
            ++groups;
    // 370 x 2.5 / 6 is about 154.2 per group, spread over the thickness in mm: CLT 100/3s gives 1
    // x 154.2 / 100 = 1.54, CLT 160/5s gives 3 x 154.2 / 160 = 2.89. The decimal points matter, as
    // integer operands would cut the quotient.
    const double p1 = groups * 370.0 * (2.5 / 6.0) / t;
    // The smaller limit governs: p1 grows with the number of groups, p2 with the board width.
    a->f_v = std::fmin(p1, p2);
}

// Leno 2: shear of the crossings, rolling shear stepped by the total thickness.
void leno2Derived(KOLP_AUFBAU *a)
{
    // One rule supplies both f_v and f_r, for which the header of this line gives 0.0. The Leno
    // line gets the same two values from two separate rules, crossingShear and lenoFinal.
    crossingShear(a);
    a->f_r = cltRollingShearStrengthStepped(a->d_gesamt);
}

// Stora Enso and MM crosslam: the bending strength of three-layer panels reduced by 1/1.025.
void storaEnsoLayer(const KOLP_AUFBAU *a, KOLP_SCHICHT *s)
{
    // All five values are assigned without regard to the layer's direction, so the y layers get
    // the same timber as the x layers.
    s->E = 12000000.0;
    s->G = 690000.0;
    s->f_t0 = 14000.0;
    s->f_c0 = 21000.0;
    // The divisor depends on the layer count with doubled layers counted singly. A divisor of
    // 1.025 would turn 26400 into about 25756.
    s->f_m = 26400.0 / cltDecreasingLayerFactor(layersOf(a));
}

// Same scheme as storaEnsoLayer, with a lower G (650000 against 690000) and a lower tension
// strength (12000 against 14000).
void mmCrosslamLayer(const KOLP_AUFBAU *a, KOLP_SCHICHT *s)
{
    s->E = 12000000.0;
    s->G = 650000.0;
    s->f_t0 = 12000.0;
    s->f_c0 = 21000.0;
    s->f_m = 26400.0 / cltDecreasingLayerFactor(layersOf(a));
}

// Differs from storaEnsoLayer only in E, 11800000 against 12000000. It serves both CL26 lines.
void hasslacherCl26Layer(const KOLP_AUFBAU *a, KOLP_SCHICHT *s)
{
    s->E = 11800000.0;
    s->G = 690000.0;
    s->f_t0 = 14000.0;
    s->f_c0 = 21000.0;
    // Assigned from the fixed 26400, so the bending strength the layer held before has no
    // influence.
    s->f_m = 26400.0 / cltDecreasingLayerFactor(layersOf(a));
}

// Serves both CL36 lines. Their headers name a grade for the outer layers, but this rule makes no
// difference between outer and inner layers: whichever layer it is given gets these five values.
void hasslacherCl36Layer(const KOLP_AUFBAU *a, KOLP_SCHICHT *s)
{
    s->E = 14700000.0;
    s->G = 690000.0;
    s->f_t0 = 19500.0;
    s->f_c0 = 24500.0;
    // The same divisor as in the CL26 rule on a base of 36000, so the ratio of the two bending
    // strengths stays 36 / 26.4 for every layer count.
    s->f_m = 36000.0 / cltDecreasingLayerFactor(layersOf(a));
}

// The values are those of C24 in kN/m²: E 11000 N/mm², bending 24, tension 14.5 and compression
// 21. G is left as it is.
void pfeiferLayer(const KOLP_AUFBAU *, KOLP_SCHICHT *s)
{
    s->E = 11000000.0;
    s->f_m = 24000.0;
    s->f_t0 = 14500.0;
    s->f_c0 = 21000.0;
}

// Leno: the shear of the crossings, and finally the rolling shear stepped by the total thickness.
void lenoFinal(KOLP_AUFBAU *a)
{
    // Reads only the total thickness, so all types of one thickness get the same f_r whatever
    // their layers.
    a->f_r = cltRollingShearStrengthStepped(a->d_gesamt);
}

// Ziegler and Theurl CLTPlus: fixed values of the layer timber.
void zieglerLayer(const KOLP_AUFBAU *, KOLP_SCHICHT *s)
{
    s->E = 11600000.0;
    s->G = 690000.0;
    s->f_c0 = 21000.0;
    s->f_m = 24000.0;
    s->f_t0 = 14500.0;
}

// N is deduced from the array, so a row added to a table is counted without a number to maintain.
// A plain pointer in place of the array does not compile, which rules out a wrong count.
template <size_t N>
void writeLine(const CLT_LINE_DEF &def, const CLT_TYPE_DEF (&types)[N])
{
    // The definition is a temporary of the calling fill and lives until the end of that statement;
    // the type tables are static and last for the whole run.
    cltWriteLine(&def, types, static_cast<int>(N));
}

}  // namespace

// ---- Fills ----------------------------------------------------------------------------------
// Fields: index, name, line factor, thickness range, adhesive in fire, charring rate, f_v, f_r,
// f_tor, board width, grade of the outer layers, layer rule, derived values, final rule.

void fillCltLineDerixXLam(void)
{
    // The fields are positional, and a swap of two neighbouring numbers still compiles, so check
    // an edit against the list above. With the adhesive flag 1 and 0.7 mm/min an unprotected face
    // chars 21 mm in 30 minutes, through a 20 mm outer layer and on into the next without a faster
    // phase; with k_0 = 1, d_ef is 28 mm.
    writeLine({1, "Derix X-Lam", 1.0, 80, 260, 1, 0.7, 0.0, 1.0, 2.5, 185, -1, derixLayer,
               nullptr, nullptr},
              kLine1);
}

// Without a layer rule the layers keep the values of their grade; only the rolling shear is
// derived.
void fillCltLineMerkleXLam(void)
{
    writeLine({2, "Merkle X-Lam", 1.0, 80, 240, 1, 0.7, 0.0, 0.0, 2.5, 185, -1, nullptr,
               merkleRollingShear, nullptr},
              kLine2);
}

void fillCltLineDeckerBsp(void)
{
    writeLine({3, "Decker ED BSP", 1.0, 80, 240, 0, 0.8, 0.0, 1.0, 2.5, 185, -1, deckerLayer,
               crossingShear, nullptr},
              kLine3);
}

// All header values equal those of the BBS XL fill; the two products differ through their layer
// rules.
void fillCltLineBinderholzBbs125(void)
{
    writeLine({4, "Binderholz BBS 125", 1.1, 80, 260, 0, 0.9, 2.0, 1.0, 2.0, 185, -1,
               binderholz125Layer, nullptr, nullptr},
              kLine4);
}

// Has its own table although the layups equal those of BBS 125, because the type names differ.
void fillCltLineBinderholzBbsXl(void)
{
    writeLine({5, "Binderholz BBS XL", 1.1, 80, 260, 0, 0.9, 2.0, 1.0, 2.0, 185, -1,
               binderholzXlLayer, nullptr, nullptr},
              kLine5);
}

// f_v and f_r are fixed by the header here, so the line needs neither a derived nor a final rule.
void fillCltLineKlhDl(void)
{
    writeLine({6, "KLH DL", 1.0, 80, 260, 0, 0.9, 2.7, 1.2, 2.0, 185, -1, klhLayer, nullptr,
               nullptr},
              kLine6);
}

// Header values and layer rule are those of the DL line; only index, name and table change.
void fillCltLineKlhDq(void)
{
    writeLine({7, "KLH DQ", 1.0, 80, 260, 0, 0.9, 2.7, 1.2, 2.0, 185, -1, klhLayer, nullptr,
               nullptr},
              kLine7);
}

// The board width of 0 goes with bestWoodDerived, which sets the widths per type. That rule also
// supplies f_v and f_r, both 0.0 here.
void fillCltLineBestWood(void)
{
    writeLine({8, "best wood", 1.05, 40, 300, 0, 0.7, 0.0, 0.0, 2.5, 0, -1, bestWoodLayer,
               bestWoodDerived, nullptr},
              kLine8);
}

// The header values are those of the Leno line. One derived rule sets f_v and f_r, so no final
// rule is needed.
void fillCltLineLeno2(void)
{
    writeLine({9, "Leno 2", 1.0, 80, 220, 1, 0.7, 0.0, 0.0, 2.5, 185, -1, nullptr, leno2Derived,
               nullptr},
              kLine9);
}

// Worked fire case for C160 5s, unprotected for 60 minutes: 40 mm at 0.9 takes 44.4 minutes, the
// next 20 mm at 1.8 another 11.1, and the remaining 4.4 minutes add 8 mm, 68 mm in all.
void fillCltLineStoraEnsoTypC(void)
{
    writeLine({10, "Storaenso Typ C", kPerLayerGroup, 80, 260, 0, 0.9, 2.7, 1.25, 2.5, 185, -1,
               storaEnsoLayer, nullptr, nullptr},
              kLine10);
}

// Same values and layer rule as Typ C, with the larger table.
void fillCltLineStoraEnsoTypL(void)
{
    writeLine({11, "Storaenso Typ L", kPerLayerGroup, 80, 260, 0, 0.9, 2.7, 1.25, 2.5, 185, -1,
               storaEnsoLayer, nullptr, nullptr},
              kLine11);
}

// Shares the line factor and the fire values with the Stora Enso lines but has its own f_v, f_r
// and layer rule.
void fillCltLineMmCrosslam(void)
{
    writeLine({12, "MMcrosslam", kPerLayerGroup, 80, 260, 0, 0.9, 4.0, 1.1, 2.5, 185, -1,
               mmCrosslamLayer, nullptr, nullptr},
              kLine12);
}

// The name is split into two literals because f is a hex digit: written together, the escape would
// swallow it and no longer fit into one char. The byte 0xE1 in front of f is not valid UTF-8, so
// the text must not be handled as such.
void fillCltLineHasslacherCl26Gross(void)
{
    writeLine({13, "Hasslacher CL26 Gro\xe1" "f", kPerLayerGroup, 80, 260, 0, 0.8, 4.0, 1.5, 2.5,
               185, -1, hasslacherCl26Layer, nullptr, nullptr},
              kLine13);
}

// Differs from the Groß line only in index, name and table; the layer rule is shared.
void fillCltLineHasslacherCl26Std(void)
{
    writeLine({14, "Hasslacher CL26 Std", kPerLayerGroup, 80, 260, 0, 0.8, 4.0, 1.5, 2.5, 185,
               -1, hasslacherCl26Layer, nullptr, nullptr},
              kLine14);
}

// The 9 names the grade of the outer layers, where the CL26 lines pass -1. The split name has the
// same reason as there.
void fillCltLineHasslacherCl36Gross(void)
{
    writeLine({15, "Hasslacher CL36 Gro\xe1" "f", kPerLayerGroup, 80, 260, 0, 0.8, 4.0, 1.5, 2.5,
               185, 9, hasslacherCl36Layer, nullptr, nullptr},
              kLine15);
}

// Header values and layer rule as in the CL36 line before it; the table is the shorter one of the
// Std layups.
void fillCltLineHasslacherCl36Std(void)
{
    writeLine({16, "Hasslacher CL36 Std", kPerLayerGroup, 80, 260, 0, 0.8, 4.0, 1.5, 2.5, 185, 9,
               hasslacherCl36Layer, nullptr, nullptr},
              kLine16);
}

// As for best wood the header gives a board width of 0 and the widths come from the derived rule,
// but f_v and f_r are fixed numbers here.
void fillCltLinePfeifer(void)
{
    writeLine({17, "Pfeifer", 1.0, 40, 300, 0, 0.7, 3.5, 1.3, 2.5, 0, -1, pfeiferLayer,
               cltSetDefaultBoardWidths, nullptr},
              kLine17);
}

// Uses the derived and the final rule: crossingShear sets f_v and lenoFinal sets f_r. Both have
// the same signature, so the compiler does not notice if the two are exchanged.
void cltFillLineLeno(void)
{
    writeLine({0, "Leno", 1.0, 80, 220, 1, 0.7, 0.0, 0.0, 2.5, 185, -1, nullptr, crossingShear,
               lenoFinal},
              kLine0);
}

// The highest charring rate of the catalogue lines, without a fire-resistant adhesive: a 30 mm
// outer layer is gone after 30 minutes and the next chars at 2.0 mm/min. The header gives a board
// width of 185, yet the default widths are set as the final rule.
void fillCltLineZiegler(void)
{
    writeLine({18, "Ziegler", 1.0, 40, 300, 0, 1.0, 4.0, 0.9, 2.5, 185, -1, zieglerLayer, nullptr,
               cltSetDefaultBoardWidths},
              kLine18);
}

// All values are those of the Ziegler line, including its layer rule and the board widths as final
// rule; only the table is its own.
void fillCltLineTheurlWand(void)
{
    writeLine({19, "Theurl CLTPlus Wand", 1.0, 40, 300, 0, 1.0, 4.0, 0.9, 2.5, 185, -1,
               zieglerLayer, nullptr, cltSetDefaultBoardWidths},
              kLine19);
}

// Differs from the wall line in index, name and table, which adds the doubled and the 7- to
// 9-layer types.
void fillCltLineTheurlDecke(void)
{
    writeLine({20, "Theurl CLTPlus Decke", 1.0, 40, 300, 0, 1.0, 4.0, 0.9, 2.5, 185, -1,
               zieglerLayer, nullptr, cltSetDefaultBoardWidths},
              kLine20);
}

// Header values and layer rule as for Derix X-Lam, so the limit of five counted layers also holds
// for the 9- and 11-layer types of this table.
void fillCltLineDerixXLamL(void)
{
    writeLine({21, "Derix X-Lam L", 1.0, 80, 260, 1, 0.7, 0.0, 1.0, 2.5, 185, -1, derixLayer,
               nullptr, nullptr},
              kLine21);
}

// Takes the timber values of the first BBS 125 line; a change in binderholz125Layer reaches both
// lines.
void fillCltLineBinderholzBbs2_125(void)
{
    writeLine({22, "Binderholz BBS 2 125", 1.1, 80, 260, 0, 0.9, 2.0, 1.0, 2.0, 185, -1,
               binderholz125Layer, nullptr, nullptr},
              kLine22);
}

// Takes its timber values from binderholzXlLayer, shared with the first XL line in the same way.
void fillCltLineBinderholzBbs2Xl(void)
{
    writeLine({23, "Binderholz BBS 2 XL", 1.1, 80, 260, 0, 0.9, 2.0, 1.0, 2.0, 185, -1,
               binderholzXlLayer, nullptr, nullptr},
              kLine23);
}
