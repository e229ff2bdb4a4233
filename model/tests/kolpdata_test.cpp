// The project data object: the start values of a new component, element numbering, ownership
// on destruction, the wall's layup limit and the per-component file names.
#include "model/kolpdata.h"
#include "model/kolprecords.h"

#include "Meba76qt/clt/cltcatalog.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(MebaData, FreshObjectDefaults)
{
    MEBA95_DATA d;
    const KOLP_WAND &w = d.wall;
    EXPECT_STREQ(w.name, "Wand");
    EXPECT_DOUBLE_EQ(w.width, 5000.0);
    EXPECT_DOUBLE_EQ(w.height, 2800.0);
    EXPECT_DOUBLE_EQ(w.thickness, 140.0);
    EXPECT_EQ(w.productLine, 1);
    EXPECT_EQ(w.productType, 11);
    EXPECT_EQ(w.serviceClass, 1);
    EXPECT_EQ(w.outerLayerAxis, 1);
    EXPECT_DOUBLE_EQ(w.femRand, 20.0);
    EXPECT_EQ(w.defaultFemRand, 1);
    EXPECT_EQ(w.brettBreite, 185);
    EXPECT_EQ(w.brettAchs, 185);
    EXPECT_EQ(w.nwSetting2, 100);
    EXPECT_DOUBLE_EQ(w.brndValueV, 2.0);
    EXPECT_DOUBLE_EQ(w.brndValueH, 2.0);
    EXPECT_DOUBLE_EQ(w.brndBetaNVorgabe, 0.7);
    const double limits[6] = {w.durchbGrenzInstN, w.durchbGrenzInstK, w.durchbGrenzFinN,
                              w.durchbGrenzFinK, w.durchbGrenzNetfinN, w.durchbGrenzNetfinK};
    const double expected[6] = {300, 150, 200, 100, 300, 150};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(limits[i], expected[i]) << i;
    EXPECT_TRUE(w.outline.isEmpty());
    EXPECT_TRUE(w.scheibePoints.isEmpty());
    EXPECT_EQ(w.layup.anz_schichten, 0);

    EXPECT_EQ(d.newProject, 1);
    EXPECT_EQ(d.lastId, 0);
    EXPECT_EQ(d.calc_state, 0);
    EXPECT_EQ(d.unitsKNm, 1);
    EXPECT_EQ(d.emodByGamma, 1);
    EXPECT_EQ(d.shearFlexible, 1);
    EXPECT_EQ(d.plateTheory, 0);
    EXPECT_EQ(d.shearForceMethod, 0);
    EXPECT_DOUBLE_EQ(d.kolp.density, 2.0);
    EXPECT_EQ(d.kolp.defaultDensity, 1);
    EXPECT_EQ(d.druckEinData.singleLoadPlotScale, 50);
    EXPECT_EQ(d.druckEinData.totalLoadPlotScale, 50);
    EXPECT_DOUBLE_EQ(d.druckEinData.systemPlotWidth, 17.0);
    EXPECT_DOUBLE_EQ(d.druckEinData.detailPointPlotHeight, 3.0);
    EXPECT_EQ(d.druckEinData.printJointPlot, 0);
    // A new component has no data file yet: the node tolerance must already be usable.
    EXPECT_DOUBLE_EQ(d.feModel.tolerance, 10.0);
    EXPECT_EQ(d.feModel.toleranceIsStandard, 1);
    for (PTRARR *list : d.printLists)
        EXPECT_NE(list, nullptr);
    EXPECT_TRUE(d.openings.isEmpty());
    EXPECT_TRUE(d.printScreens.isEmpty());
}

TEST(MebaData, ConsecutiveIdsAndDestructionKeepsRecords)
{
    const int before = meba95_data.lastId;
    KOLP_POINTSUPPORT *a = new KOLP_POINTSUPPORT(0, 0, -1);
    KOLP_LOCH *b = new KOLP_LOCH(0, 0, 100, 100, -1);
    EXPECT_EQ(a->id, before + 1);
    EXPECT_EQ(b->id, before + 2);
    EXPECT_EQ(meba95_data.lastId, before + 2);

    {
        MEBA95_DATA local;
        local.pointSupports.append(a);
        local.openings.append(b);
    }
    // The records belong to their tree nodes, not to the lists: still intact.
    EXPECT_STREQ(a->name, "Lagerpunkt");
    EXPECT_DOUBLE_EQ(b->b, 100.0);
    delete a;
    delete b;
}

TEST(KolpWand, LayupLimit)
{
    KOLP_WAND w;
    w.userLayup = 1;
    w.layup.d_gesamt = 140.0;
    EXPECT_EQ(w.aufbau(), &w.layup);
    EXPECT_DOUBLE_EQ(w.calcLayupLimit(), 20.0);
    w.layup.d_gesamt = 12.0;
    EXPECT_DOUBLE_EQ(w.calcLayupLimit(), 12.0);

    // Catalogue layup of the default product line and type: a real panel, thicker than 20 mm.
    w.userLayup = 0;
    const KOLP_AUFBAU *cat = w.aufbau();
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat, cltTypeRecord(1, 11));
    EXPECT_GT(cat->d_gesamt, 20.0);
    EXPECT_DOUBLE_EQ(w.calcLayupLimit(), 20.0);

    // No such catalogue type: the wall thickness stands in.
    w.productType = 999;
    EXPECT_EQ(w.aufbau(), nullptr);
    w.thickness = 12.0;
    EXPECT_DOUBLE_EQ(w.calcLayupLimit(), 12.0);

    w.fibreAngle = 30.0;
    EXPECT_DOUBLE_EQ(w.faserwinkel(), 30.0);
}

TEST(ComponentFileNames, FormedFromBaseAndIndex)
{
    setComponentFileNames("/p/B001", 3);
    EXPECT_EQ(data_file_name, "/p/B001_03.inp");
    EXPECT_EQ(pvl_file_name, "/p/B00195_03.pvl");
    EXPECT_EQ(kvt_pvl_file_name, "/p/B001_KVT.pvl");
    EXPECT_EQ(ini_file_name, "/p/B00195_03.ini");
    EXPECT_EQ(bin_file_name, "/p/B001_03.bin");
    EXPECT_EQ(trs_file_name, "/p/B001_03.trs");
    EXPECT_EQ(fem_base_name, "/p/B00195_03_fem");
    EXPECT_EQ(appbuf_file_name, "/p/B001appbuf_03.buf");
    EXPECT_EQ(tmp_pvl_file_name, "/p/B001_tmp.pvl");
    setComponentFileNames(QString(), 0);
}
