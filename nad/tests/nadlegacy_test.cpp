// The legacy annex list and the local definitions of older projects.
#include "nad/nadlegacy.h"

#include "nadfixture.h"

namespace {

class Legacy : public NadFixture {
public:
  void TearDown() override
  {
    freeLegacyNadList();
    NadFixture::TearDown();
  }

  // An annex block body as the old defaults file and the project file carry it.
  static std::string body(double gammaC, double permanentSup)
  {
    NadEc2Params ec2;
    initEc2Nad(&ec2);
    ec2.gammaC[0] = gammaC;
    NadEc3Params ec3;
    initEc3Nad(&ec3);
    NadEc5Params ec5;
    initEc5Nad(&ec5);
    std::string s = writtenBy(writeEc2Nad, ec2) + " EC3 Parameter\n 0\n" +
                    writtenBy(writeEc3Nad, ec3) + " EC5 Parameter\n" + writtenBy(writeEc5Nad, ec5);
    char line[64];
    std::snprintf(line, sizeof line, " Lastfaktoren 0\n %.2f 1.00\n", permanentSup);
    s += line;
    for (int i = 0; i < 6; ++i)
      s += " 1.00 0.00\n";
    for (int i = 0; i < 12; ++i)
      s += " 0.50 0.50 0.50\n";
    return s;
  }
};

} // namespace

TEST_F(Legacy, BeforeAnyFileTheNameIsTheStandardRecord)
{
  EXPECT_STREQ(legacyNadName(), "*** unbekannt ***");
  loadLegacyNadList();
  EXPECT_EQ(legacyNadCount(), 1);
  EXPECT_STREQ(legacyNadName(), "EC-Standardparameter");
  EXPECT_EQ(currentLegacyNad()->kind, 0);
  EXPECT_DOUBLE_EQ(currentLegacyNad()->loadFactors[0], 1.35);
  EXPECT_DOUBLE_EQ(currentLegacyNad()->loadFactors[91], 0.5);   // psi2 of "sonstige"
}

TEST_F(Legacy, LocalDefinitionsMatchAnAnnexOfTheList)
{
  writeText(dram / "NADs-EC2.DEF",
            "#NAD 5 \256" + std::string(40, 'L') + "\257\n" + body(1.4, 1.30) +
                "#NAD 18 \256Deutschland\257\n" + body(1.5, 1.35));
  FILE *project = streamOf("KOPF\nACTIV_NAD_EC2\n" + body(1.4, 1.30));
  EXPECT_EQ(readActiveNadEc2(project), 1);
  std::fclose(project);
  EXPECT_EQ(legacyNadCount(), 3);
  EXPECT_EQ(legacyNadName(), std::string(25, 'L'));
  EXPECT_EQ(currentLegacyNad()->flagNumber, 5);
  EXPECT_DOUBLE_EQ(currentLegacyNad()->loadFactors[0], 1.30);

  // Definitions equal to no annex stay as "lokale Definitionen".
  project = streamOf("ACTIV_NAD_EC2\n" + body(1.45, 1.30));
  EXPECT_EQ(readActiveNadEc2(project), 1);
  std::fclose(project);
  EXPECT_EQ(legacyNadCount(), 4);
  EXPECT_STREQ(legacyNadName(), "lokale Definitionen");
  EXPECT_EQ(currentLegacyNad()->flagNumber, 17);

  // A file without the block: 0, the list as it was.
  project = streamOf("nichts\n");
  EXPECT_EQ(readActiveNadEc2(project), 0);
  std::fclose(project);
  EXPECT_EQ(legacyNadCount(), 4);
}
