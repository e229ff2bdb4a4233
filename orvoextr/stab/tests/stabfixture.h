// Fixture of the timber member check tests: one member point (head and check data) answered by
// the node-data hook, a temporary description file and an open point section as the point file.
#pragma once

#include "orvoextr/stab/stabholz.h"
#include "orvoextr/extrem/tests/checkfixture.h"
#include "orvoextr/extrem/tests/layerfixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

class StabPointTest : public PointLayerTest {
protected:
    static StabNodeHead head;
    static StabCheckData data;
    static int hookAnswer;

    void SetUp() override
    {
        PointLayerTest::SetUp();
        std::memset(&head, 0, sizeof head);
        std::memset(&data, 0, sizeof data);
        hookAnswer = 1;
        head.materialFamily = 1;
        head.gradeIndex = 1;  // NH S10
        head.sectionType = 1;
        dims()[0] = 10;
        dims()[1] = 20;
        Get_APP_Callbacks().nodeData = [](int, void **r1, void **r2, void **) {
            if (hookAnswer) {
                *r1 = &head;
                *r2 = &data;
            }
            return hookAnswer;
        };
        description = std::tmpfile();
        Check_Description_Stream = description;
        Set_Point_Block(0, 6);
        ASSERT_EQ(Open_Print_Channel(), 1);
        ASSERT_EQ(Open_NWND_Spool(), 1);
        ASSERT_EQ(Select_Point_Section(1, 0x01), 1);
        pointStart = contentsOf(Get_NWND_File()).size();
    }
    void TearDown() override
    {
        Check_Description_Stream = nullptr;
        if (description)
            std::fclose(description);
        Get_APP_Callbacks().nodeData = nullptr;
        Set_Stab_Axis_Names();
        PointLayerTest::TearDown();
    }
    static float *dims() { return Stab_Dimensions(&data); }
    static void set(int item, float value) { *Stab_Item_Ref(&data, item) = value; }
    // What was written into the description file / the point file since the start (and clears
    // the description file).
    std::string desc()
    {
        std::string s = contentsOf(description);
        std::fclose(description);
        description = std::tmpfile();
        Check_Description_Stream = description;
        return s;
    }
    std::string point()
    {
        std::string s = contentsOf(Get_NWND_File());
        std::fseek(Get_NWND_File(), 0, SEEK_END);
        std::string out = s.substr(pointStart);
        pointStart = s.size();
        return out;
    }
    FILE *description = nullptr;
    size_t pointStart = 0;
};

inline StabNodeHead StabPointTest::head;
inline StabCheckData StabPointTest::data;
inline int StabPointTest::hookAnswer = 1;
