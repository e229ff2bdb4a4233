// Member sections built against profile files of the test: the section model, the profile
// conversion and the member stresses start empty, in run mode 1 with the converter options of
// the design run, and are emptied again after the test.
#pragma once

#include "orvoextr/querschnitt/dwqb.h"
#include "orvoextr/stab/membersection.h"
#include "profilefixture.h"

class MemberSectionFiles : public ProfileFiles {
protected:
    void SetUp() override
    {
        ProfileFiles::SetUp();
        Reset_DWQB_Module_For_Tests();
        Reset_Profile_Converter_For_Tests();
        Reset_Member_Stress_Results_For_Tests();
        DWQB_Run_Mode = 1;
        Profile_Converter_Options = 0x1E01E;
    }
    void TearDown() override
    {
        DWQB_Run_Mode = 0;
        Reset_Profile_Converter_For_Tests();
        Reset_DWQB_Module_For_Tests();
        ProfileFiles::TearDown();
    }
};
