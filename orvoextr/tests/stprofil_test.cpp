// Steel profiles by name: primary and alternative names without regard to case, the tabulated
// values of HE100B and unknown names.
#include "orvoextr/stprofil.h"

#include <gtest/gtest.h>

TEST(FindSteelProfile, NamesAndValues)
{
    const STEEL_PROFILE *p = Find_Steel_Profile("HE100B");
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->name, "HE100B");
    EXPECT_EQ(p->type, 'D');
    // EN 10365 HE 100 B: h = b = 100 mm, A = 26.0 cm2, I_y = 449.5 cm4, I_z = 167.3 cm4.
    EXPECT_FLOAT_EQ(p->values[STEEL_PROFILE_H], 10.0f);
    EXPECT_FLOAT_EQ(p->values[STEEL_PROFILE_B], 10.0f);
    EXPECT_FLOAT_EQ(p->values[STEEL_PROFILE_A], 26.0f);
    EXPECT_FLOAT_EQ(p->values[STEEL_PROFILE_IY], 449.5f);
    EXPECT_FLOAT_EQ(p->values[STEEL_PROFILE_IZ], 167.3f);

    EXPECT_EQ(Find_Steel_Profile("he100b"), p);
    EXPECT_EQ(Find_Steel_Profile("HEB100"), p);
    EXPECT_EQ(Find_Steel_Profile("heb100"), p);
    // Repeated lookups give the same record.
    EXPECT_EQ(Find_Steel_Profile("IPE200"), Find_Steel_Profile("ipe200"));

    EXPECT_EQ(Find_Steel_Profile("XYZ999"), nullptr);
    EXPECT_EQ(Find_Steel_Profile(""), nullptr);
    EXPECT_EQ(Find_Steel_Profile(nullptr), nullptr);
}
