// The active annex's building factors in the check editor's Eurocode tables.
#include "nad/nadec0.h"
#include "nad/nadset.h"

#include "nachweise/nchwfaktoren.h"
#include "nachweise/nchwwerte.h"
#include "nachweise/nchwzustand.h"

#include "nadfixture.h"

namespace {

using NadApply = NadFixture;

} // namespace

TEST_F(NadApply, BuildingFactorsAndTheSnowRow)
{
  NadEc0Params *v = getEc0Nad();
  // A national value in every group shows where it lands.
  v->buildingPersistent[1][0] = 1.45;
  v->buildingAccidental[5][0] = 1.1;
  v->buildingEarthquake[6][0] = 1.2;
  v->buildingServiceability[4][1] = 0.9;
  v->buildingPsi[10][3] = 0.75;
  for (int snow : {1, 0}) {
    Set_Nachweis_Snow(snow);
    Apply_NAD_Factors();
    for (int k = 0; k < 5; ++k) {
      EXPECT_DOUBLE_EQ(Eurocode_gamma_sup1_norm[k], v->buildingPersistent[k][0]) << k;
      EXPECT_DOUBLE_EQ(Eurocode_gamma_inf1_norm[k], v->buildingPersistent[k][1]) << k;
      EXPECT_DOUBLE_EQ(Eurocode_gamma_sup1_spec[k], v->buildingAccidental[k][0]) << k;
      EXPECT_DOUBLE_EQ(Eurocode_gamma_inf_erdbeben[k], v->buildingEarthquake[k][1]) << k;
      EXPECT_DOUBLE_EQ(Eurocode_gamma_inf_gebrauch[k], v->buildingServiceability[k][1]) << k;
    }
    EXPECT_DOUBLE_EQ(Eurocode_gamma_sup1_norm[1], 1.45);
    EXPECT_DOUBLE_EQ(Eurocode_gamma_inf_gebrauch[4], 0.9);
    EXPECT_DOUBLE_EQ(Eurocode_gamma_sup1_norm[5], 0.0);
    EXPECT_DOUBLE_EQ(Eurocode_gamma_inf1_norm[5], 0.0);
    // Entry 5 of both accidental (earthquake) tables: F,sup of the accidental (seismic) row.
    EXPECT_DOUBLE_EQ(Eurocode_gamma_sup1_spec[5], 1.1);
    EXPECT_DOUBLE_EQ(Eurocode_gamma_inf1_spec[5], 1.1);
    EXPECT_DOUBLE_EQ(Eurocode_gamma_sup_erdbeben[5], 1.2);
    EXPECT_DOUBLE_EQ(Eurocode_gamma_inf_erdbeben[5], 1.2);
    EXPECT_DOUBLE_EQ(Eurocode_gamma_sup_gebrauch[5], 0.0);
    // psi: rows 1-6, the snow row of the altitude switch, then wind ... other actions.
    EXPECT_DOUBLE_EQ(Eurocode_psi_0[1], 0.7);
    EXPECT_DOUBLE_EQ(Eurocode_psi_2[2], 0.8);
    EXPECT_DOUBLE_EQ(Eurocode_psi_0[6], snow ? 0.7 : 0.5);
    EXPECT_DOUBLE_EQ(Eurocode_psi_1[6], snow ? 0.5 : 0.2);
    EXPECT_DOUBLE_EQ(Eurocode_psi_2[6], snow ? 0.2 : 0.0);
    EXPECT_DOUBLE_EQ(Eurocode_psi_erdbeben[6], 0.5);
    EXPECT_DOUBLE_EQ(Eurocode_psi_0[7], 0.6);   // wind
    EXPECT_DOUBLE_EQ(Eurocode_psi_1[8], 0.5);   // temperature
    EXPECT_DOUBLE_EQ(Eurocode_psi_erdbeben[9], 0.75);  // settlements
    EXPECT_DOUBLE_EQ(Eurocode_psi_1[10], 0.7);  // other actions
  }
}
