// The result-quantity catalogue: golden lists over calculation mode, family, source and check.
#include "model/resultcatalog.h"

#include "kvtlib/kvtparam.h"
#include "model/kolpdata.h"
#include "model/kolppoints.h"
#include "model/kolptreeitem.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "widgetapp.h"

#include <QComboBox>

namespace {

// The list as "text code" or "text code/max", "--" for a separator.
QStringList listOf(const QComboBox &box)
{
    QStringList list;
    for (int i = 0; i < box.count(); ++i) {
        const QVariant code = box.itemData(i, Qt::UserRole);
        if (!code.isValid()) {
            list << QStringLiteral("--");
            continue;
        }
        QString s = box.itemText(i) + ' ' + QString::number(code.toInt());
        const QVariant max = box.itemData(i, Qt::UserRole + 1);
        if (max.isValid())
            s += '/' + QString::number(max.toInt());
        list << s;
    }
    return list;
}

enum Src { LC, EXT, SUM, COLL, NONE };

class Catalogue : public WidgetTest {
protected:
    void SetUp() override
    {
        data.typ = 221;
        check.head.ID = 5;
        check.data = &data;
        data.nInts = 10;
        data.ints = switches;
        ext.owner = &check;
        coll.owner = &check;
    }
    void TearDown() override { calc_mode = CALC_SCHEIBE; }
    // Chooses the source in the two source combos and fills the quantity combo.
    QStringList fill(CALCULATION_MODES mode, int view, Src src, int checkType,
                     const KOLP_WAND *wall = nullptr, int key = -1)
    {
        calc_mode = mode;
        data.typ = checkType;
        types.clear();
        cases.clear();
        if (src == LC) {
            types.addItem(QStringLiteral("Lastfall"), int(LastfallType));
        } else if (src != NONE) {
            types.addItem(QStringLiteral("N"), int(NachweisType));
            const int sub = src == EXT ? ExtremierungType
                            : src == SUM ? ZusammenfassungType : Lastfallkollektiv;
            void *record = src == EXT ? static_cast<void *>(&ext)
                           : src == SUM ? static_cast<void *>(&check) : static_cast<void *>(&coll);
            cases.addItem(QStringLiteral("x"), sub);
            cases.setItemData(0, pointerVariant(record), ModelRecordRole);
        }
        box.addItem(QStringLiteral("alt"), 99);
        fillResultCombo(&box, view, &types, &cases, wall, key);
        return listOf(box);
    }
    NachweisData data{};
    int switches[10] = {};
    Nachweis check{};
    Extremierung ext{};
    Lastkollektiv coll{};
    QComboBox types, cases, box;
};

const QStringList SCHEIBE_MINMAX = {"min nxx 6", "min nyy 7", "min nxy 8", "max nxx 22",
                                    "max nyy 23", "max nxy 24", "min ux 0", "min uy 1",
                                    "max ux 16", "max uy 17"};
const QStringList SCHEIBE_LC = {"nxx 6", "nyy 7", "nxy 8", "ux 0", "uy 1"};
const QStringList STRESS_221 = {"σxx,min 38", "σyy,min 39", "σxx,max 40", "σyy,max 41",
                                "τxy 47", "τyx 48", "τtor,nxy 49", "τtor 43", "Uσxx 51",
                                "Uσyy 52", "Uτxy 53", "Uτyx 54", "Uτtor 55", "U 36"};

}  // namespace

TEST_F(Catalogue, AreaListsOfTheStressCheck)
{
    EXPECT_EQ(fill(CALC_SCHEIBE, 1, SUM, 221), SCHEIBE_MINMAX + QStringList("--") + STRESS_221);
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(fill(CALC_SCHEIBE, 2, COLL, 221), SCHEIBE_LC + QStringList("--") + STRESS_221);
    EXPECT_EQ(fill(CALC_SCHEIBE, 1, EXT, 224), SCHEIBE_MINMAX + QStringList("--") + STRESS_221);

    KOLP_WAND wall;
    wall.schubZiziva = 1;
    QStringList withTorsion = STRESS_221;
    withTorsion.insert(7, QStringLiteral("Mφ,tor 50"));
    EXPECT_EQ(fill(CALC_SCHEIBE, 1, SUM, 221, &wall), SCHEIBE_MINMAX + QStringList("--") + withTorsion);
    wall.schubZiziva = 0;
    EXPECT_EQ(fill(CALC_FALTWERK, 1, SUM, 221, &wall).mid(23), STRESS_221);
    EXPECT_EQ(fill(CALC_PLATTE, 1, SUM, 221, &wall),
              (QStringList{"min mxx 9", "min myy 10", "min mxy 11", "max mxx 25", "max myy 26",
                           "max mxy 27", "min qx 12", "min qy 13", "max qx 28", "max qy 29",
                           "min uz 2", "max uz 18", "--", "σxx,min 38", "σyy,min 39",
                           "σxx,max 40", "σyy,max 41", "τxy 47", "τyx 48", "Uσxx 51",
                           "Uσyy 52", "Uτxy 53", "Uτyx 54", "U 36"}));
    EXPECT_EQ(fill(CALC_FALTWERK, 1, LC, 0),
              (QStringList{"nxx 6", "nyy 7", "nxy 8", "mxx 9", "myy 10", "mxy 11", "qx 12",
                           "qy 13", "ux 0", "uy 1", "uz 2"}));
}

TEST_F(Catalogue, DeflectionAndOtherChecks)
{
    // A part of the deflection check is offered where it is made: the wall's deflection check on,
    // a check point of the part with a span, a collective of a kind the check asks for (1, w_inst).
    KOLP_WAND &w = meba95_data.wall;
    const KOLP_WAND saved = w;
    w.verfNchw = 1;
    KOLP_WAND_NW_VERF_SCHEIBE_POINT inPlane;
    inPlane.l = 3000.0;
    w.scheibePoints.append(inPlane);
    KOLP_WAND_NW_VERF_PLATTE_POINT plate;
    plate.l = 3000.0;
    w.plattePoints.append(plate);
    Resize_KVTParam(&coll.param, 1, 0, 0);
    coll.param.ints[0] = 1;
    switches[0] = 1;
    EXPECT_EQ(fill(CALC_SCHEIBE, 1, COLL, 222),
              SCHEIBE_LC + QStringList({"--", "wxy,inst 37", "wxy,inst,req 38", "Uxy 51"}));
    EXPECT_EQ(fill(CALC_PLATTE, 1, COLL, 222).mid(6),
              (QStringList{"--", "wz,inst 39", "wz,inst,req 40", "Uz 52"}));
    switches[1] = 1;
    calc_mode = CALC_FALTWERK;
    fillResultCombo(&box, 1, &types, &cases, nullptr, -1);
    EXPECT_EQ(listOf(box).mid(11),
              (QStringList{"--", "wxy,inst 37", "wxy,inst,req 38", "wxy,fin 41", "wxy,fin,req 42",
                           "Uxy 51", "wz,inst 39", "wz,inst,req 40", "wz,fin 43", "wz,fin,req 44",
                           "Uz 52"}));
    // Not made, nothing of the part offered (no picture of zeros): the in-plane points without a
    // span; a combination without a kind, or of a kind the check does not ask for (3, w_net,fin);
    // the deflection check switched off.
    w.scheibePoints[0].l = 0.0;
    EXPECT_EQ(fill(CALC_FALTWERK, 1, COLL, 222).mid(11),
              (QStringList{"--", "wz,inst 39", "wz,inst,req 40", "wz,fin 43", "wz,fin,req 44",
                           "Uz 52"}));
    for (int kind : {0, 3}) {
        coll.param.ints[0] = kind;
        EXPECT_EQ(fill(CALC_FALTWERK, 1, COLL, 222).mid(11), QStringList{"--"}) << kind;
    }
    coll.param.ints[0] = 1;
    w.verfNchw = 0;
    EXPECT_EQ(fill(CALC_PLATTE, 1, COLL, 222).mid(6), QStringList{"--"});
    Free_KVTParam(&coll.param);
    w = saved;

    EXPECT_EQ(fill(CALC_SCHEIBE, 1, COLL, 999), SCHEIBE_LC + QStringList("--"));
    EXPECT_EQ(fill(CALC_SCHEIBE, 6, COLL, 999), (QStringList{"N 6", "Vy 7", "Mz 11", "--"}));
    EXPECT_EQ(fill(CALC_SCHEIBE, 7, COLL, 999), (QStringList{"pl 6", "pm 7", "mz 11"}));
    EXPECT_EQ(fill(CALC_SCHEIBE, 8, COLL, 999), (QStringList{"pl 6", "pm 7", "mz 11"}));
    for (int view : {1, 5, 7, 8})
        EXPECT_TRUE(fill(CALC_SCHEIBE, view, SUM, 211).isEmpty()) << view;
    // The steel summary offers no U_c/t: the run rates no c/t, a zero curve would read as met.
    EXPECT_EQ(fill(CALC_SCHEIBE, 6, SUM, 211),
              (QStringList{"min/max N 6/18", "min/max Vy 7/19", "min/max Mz 11/23",
                           "min/max ux 0/12", "min/max uy 1/13", "--", "σ min/max 24/25",
                           "τd 26", "σ sv 29", "U 27"}));
    EXPECT_EQ(box.currentIndex(), 0);
    // A check without parameter record, or no source at all: nothing.
    check.data = nullptr;
    EXPECT_TRUE(fill(CALC_SCHEIBE, 1, SUM, 0).isEmpty());
    check.data = &data;
    EXPECT_TRUE(fill(CALC_SCHEIBE, 1, NONE, 221).isEmpty());
}

TEST_F(Catalogue, BeamsLinesAndJoints)
{
    EXPECT_EQ(fill(CALC_PLATTE, 6, LC, 0), (QStringList{"Vz 8", "My 10", "Mt 9", "uz 2"}));
    EXPECT_EQ(box.currentIndex(), -1);  // the Platte beam list has no code 6
    EXPECT_EQ(fill(CALC_FALTWERK, 6, LC, 0).at(box.currentIndex()), QStringLiteral("N 6"));
    EXPECT_EQ(fill(CALC_PLATTE, 6, SUM, 221).mid(4),
              (QStringList{"--", "σ c0/t0 26/27", "τz 28", "τt 29", "Uσ 31", "Uτ 32", "U 24"}));
    EXPECT_EQ(fill(CALC_PLATTE, 5, LC, 0),
              (QStringList{"pn 8", "ml 9", "mm 10", "uz 2", "φ x 3", "φ y 4"}));

    EXPECT_EQ(fill(CALC_SCHEIBE, 8, SUM, 221, nullptr, -1),
              (QStringList{"min/max pl 6/18", "min/max pm 7/19", "min/max mz 11/23", "--",
                           "U 24"}));
    EXPECT_EQ(fill(CALC_FALTWERK, 8, EXT, 221, nullptr, 3),
              (QStringList{"min/max pl 6/18", "min/max pm 7/19", "min/max pn 8/20",
                           "min/max ml 9/21", "min/max mm 10/22", "min/max mn 11/23", "--",
                           "Fx,d 51", "U 24"}));
    EXPECT_EQ(fill(CALC_PLATTE, 8, SUM, 221, nullptr, 1).mid(3),
              (QStringList{"--", "min/max σ 28/29", "τ 30", "--", "Uσ 42", "Uτ 43", "--",
                           "U Fv 36", "U Fax 37", "U kom 38", "U VM 35", "U Deck 48", "U 24"}));
    EXPECT_EQ(fill(CALC_PLATTE, 8, SUM, 221, nullptr, 6).mid(3),
              (QStringList{"--", "U Fax 37", "U m 39", "U 24"}));
    EXPECT_EQ(fill(CALC_SCHEIBE, 8, SUM, 221, nullptr, 5).mid(3),
              (QStringList{"--", "Fx,d 51", "Fy,d 52", "U x 53", "U y 54", "U xy 55", "U 24"}));
    EXPECT_EQ(fill(CALC_SCHEIBE, 8, SUM, 222, nullptr, 5).size(), 3);
    EXPECT_EQ(fill(CALC_SCHEIBE, 8, LC, 0).last(), QStringLiteral("Δ φ n 5"));
}

TEST_F(Catalogue, ModesWithoutQuantities)
{
    for (int view : {0, 3, 4, 9, -1}) {
        EXPECT_TRUE(fill(CALC_SCHEIBE, view, LC, 0).isEmpty()) << view;
        EXPECT_EQ(box.currentIndex(), -1);
    }
    calc_mode = static_cast<CALCULATION_MODES>(3);
    box.addItem(QStringLiteral("alt"));
    fillResultCombo(&box, 1, &types, &cases, nullptr, -1);
    EXPECT_EQ(box.count(), 0);
    // Window construction: no source combos.
    calc_mode = CALC_SCHEIBE;
    fillResultCombo(&box, 1, nullptr, nullptr, nullptr, -1);
    EXPECT_EQ(box.count(), 0);
    fillResultCombo(nullptr, 1, nullptr, nullptr, nullptr, -1);
}
