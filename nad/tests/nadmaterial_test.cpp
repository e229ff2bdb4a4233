// The concrete materials read the partial factors of the active annex by name.
#include "nad/nadmaterial.h"

#include "mutools/concrete.h"
#include "nad/nadec2.h"

#include "nadfixture.h"

namespace {

using NadMaterial = NadFixture;

TEST_F(NadMaterial, ConcreteFactorsFollowTheActiveAnnex)
{
  Install_EC2_Annex_Source();
  NadEc2Params *ec2 = getEc2Nad();
  ec2->nationalRules = 1;
  const double gammaC[4] = {1.45, 1.35, 1.25, 1.15};  // persistent, fatigue, earthquake, accidental
  const double gammaS[4] = {1.14, 1.13, 1.12, 1.11};
  std::memcpy(ec2->gammaC, gammaC, sizeof gammaC);
  std::memcpy(ec2->gammaS, gammaS, sizeof gammaS);
  ec2->gammaCSls = 1.05;
  ec2->gammaSSls = 1.06;
  ec2->alphaCc = 0.85;
  ec2->alphaLct = 0.75;

  const EC2_ANNEX_FACTORS *f = EC2_Annex_Factors();
  EXPECT_EQ(EC2_Annex_Id(), 1);
  // by design situation: persistent, accidental, earthquake, fatigue, accidental
  const double byCaseC[5] = {1.45, 1.15, 1.25, 1.35, 1.15};
  const double byCaseS[9] = {1.14, 1.11, 1.12, 1.13, 1.11, 1.05, 1.06, 0.85, 0.75};
  for (int i = 0; i < 5; ++i)
    EXPECT_DOUBLE_EQ(f->gammaC[i], byCaseC[i]) << i;
  for (int i = 0; i < 9; ++i)
    EXPECT_DOUBLE_EQ(f->steel[i], byCaseS[i]) << i;

  ec2->alphaCc = 1.0;  // every load reads the annex again
  EXPECT_DOUBLE_EQ(EC2_Annex_Scaled(30000, 0), 30000 * 1.0 / 1.45);
}

} // namespace
