// Defaults of the records whose file blocks come later: EC0, EC1, EC6, EC9.
#include "nad/nadec0.h"
#include "nad/nadec1.h"
#include "nad/nadec6.h"
#include "nad/nadec9.h"

#include <gtest/gtest.h>

TEST(Ec0Defaults, MatchEn1990)
{
  NadEc0Params r;
  initEc0Nad(&r);
  EXPECT_EQ(r.version, 0);
  // Table A1.2(B): gamma_G,sup 1.35, gamma_G,inf 1.00, gamma_Q 1.50.
  EXPECT_DOUBLE_EQ(r.buildingPersistent[NAD_EC0_PERMANENT][0], 1.35);
  EXPECT_DOUBLE_EQ(r.buildingPersistent[NAD_EC0_PERMANENT][1], 1.0);
  EXPECT_DOUBLE_EQ(r.buildingPersistent[NAD_EC0_VARIABLE][0], 1.5);
  EXPECT_DOUBLE_EQ(r.buildingPersistent[NAD_EC0_VARIABLE][1], 0.0);
  EXPECT_DOUBLE_EQ(r.buildingAccidental[NAD_EC0_ACCIDENTAL][0], 1.0);
  // Table A1.1: category A (0.7, 0.5, 0.3), snow up to 1000 m (0.5, 0.2, 0), wind (0.6, 0.2, 0).
  const double categoryA[4] = {0.7, 0.5, 0.3, 0.3};
  const double snow[4] = {0.5, 0.2, 0.0, 0.5};
  const double wind[4] = {0.6, 0.2, 0.0, 0.0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(r.buildingPsi[0][i], categoryA[i]);
    EXPECT_DOUBLE_EQ(r.buildingPsi[6][i], snow[i]);
    EXPECT_DOUBLE_EQ(r.buildingPsi[8][i], wind[i]);
  }
  // Table A2.1: gr1a tandem system (0.75, 0.75, 0); railway alpha 0.8, 0.7, 0.6.
  EXPECT_DOUBLE_EQ(r.roadPsi[0][0], 0.75);
  EXPECT_DOUBLE_EQ(r.roadPsi[0][1], 0.75);
  EXPECT_DOUBLE_EQ(r.railAlpha[2], 0.6);
  EXPECT_DOUBLE_EQ(r.railPsi[8][1], -0.2);   // the note "a" of row 9
  EXPECT_DOUBLE_EQ(r.railPsi[30][2], 1.0);
  // Accidental, earthquake and serviceability bridge rows: four (1, 1), nine (1, 0), two (0, 0).
  EXPECT_DOUBLE_EQ(r.bridgeServiceability[3][1], 1.0);
  EXPECT_DOUBLE_EQ(r.bridgeServiceability[4][1], 0.0);
  EXPECT_DOUBLE_EQ(r.bridgeServiceability[12][0], 1.0);
  EXPECT_DOUBLE_EQ(r.bridgeServiceability[13][0], 0.0);
}

TEST(OtherRecords, Defaults)
{
  NadEc1Params ec1{};
  initEc1Nad(&ec1);
  EXPECT_EQ(ec1.switch1, 2);
  EXPECT_EQ(ec1.switch2, 2);
  selectEc1Variant(&ec1, 1);
  EXPECT_EQ(ec1.kind, 2);
  selectEc1Variant(&ec1, 0);
  EXPECT_EQ(ec1.kind, 1);

  NadEc6Params ec6;
  initEc6Nad(&ec6);
  EXPECT_DOUBLE_EQ(ec6.gammaMMasonryAcc, 1.5);
  initEc6NadNational(&ec6);
  EXPECT_EQ(ec6.nationalRules, 1);
  EXPECT_DOUBLE_EQ(ec6.gammaMMasonry, 1.5);
  EXPECT_DOUBLE_EQ(ec6.gammaMMasonryAcc, 1.3);
  EXPECT_DOUBLE_EQ(ec6.gammaMMasonryQuake, 1.2);

  // EN 1999-1-1 6.1.3 and 8.1.1: gamma_M1 1.10, gamma_M2 1.25, gamma_Ma 3.0.
  NadEc9Params ec9;
  initEc9Nad(&ec9);
  EXPECT_EQ(ec9.version, 5);
  EXPECT_DOUBLE_EQ(ec9.gammaM1, 1.1);
  EXPECT_DOUBLE_EQ(ec9.gammaM2, 1.25);
  EXPECT_DOUBLE_EQ(ec9.gammaMa, 3.0);
  EXPECT_DOUBLE_EQ(ec9.constantC, 1.2);
  EXPECT_EQ(initEc9NadNational(&ec9)->nationalRules, 1);
}
