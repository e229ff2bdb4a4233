// The annex source of the concrete materials; see nadmaterial.h.
#include "nad/nadmaterial.h"

#include "mutools/concrete.h"
#include "nad/nadec2.h"
#include "nad/nadset.h"

#include <cstring>

// Hands the active EC2 annex's partial factors to the concrete materials: the first function fills
// the value block, the second installs it as their source. Both arrays are copied in the
// destination's size; a null block is ignored.
void Nad_EC2_Annex_Values(EC2_ANNEX_SOURCE_VALUES *values)
{
  if (!values)
    return;
  const NadEc2Params *ec2 = getEc2Nad();
  values->id = ec2->nationalRules;
  std::memcpy(values->gammaC, ec2->gammaC, sizeof values->gammaC);
  std::memcpy(values->gammaS, ec2->gammaS, sizeof values->gammaS);
  values->gammaCSls = ec2->gammaCSls;
  values->gammaSSls = ec2->gammaSSls;
  values->alphaCc = ec2->alphaCc;
  values->alphaLct = ec2->alphaLct;
}

void Install_EC2_Annex_Source(void)
{
  Set_EC2_Annex_Source(Nad_EC2_Annex_Values);
}
