// The standard-profile table: bisection over a table of the original layout, the one-entry
// cache, the catalogue path, shape codes by name, and the list of profiles in use.
#include "orvoextr/stab/tests/profilefixture.h"

#include <cstdio>

namespace {

// 2364 sorted records as the original table: 894 names before the round tubes, 1237 tubes from
// record 895 ("R" and a digit), the rest after them ("RR..." sorts behind "R9..."). Value 5 is
// the record number (a place free to hold any number; the dimensions stay those of a profile).
std::string originalLayout(std::vector<std::string> *names = nullptr)
{
    std::string bytes;
    for (int n = 1; n <= 2364; ++n) {
        char name[16];
        if (n < 895)
            std::snprintf(name, sizeof name, "A%04d", n);
        else if (n <= 2131)
            std::snprintf(name, sizeof name, "R%04dX1.0", n);
        else
            std::snprintf(name, sizeof name, "RR%04d", n);
        if (names)
            names->push_back(name);
        bytes += tableRecord(name, {1, 1, 1, 0, 1, float(n), 2.0f * float(n)}, "S  K");
    }
    return bytes;
}

class ProfileTable : public ProfileFiles {};

TEST_F(ProfileTable, EveryRecordOfTheOriginalLayoutIsFoundWithinElevenRounds)
{
    std::vector<std::string> names;
    writeTable(originalLayout(&names));
    int worst = 0;
    float values[PROFILE_VALUE_COUNT];
    char code[5];
    for (size_t i = 0; i < names.size(); ++i) {
        const int n = int(i) + 1;
        ASSERT_EQ(Lookup_Profile(names[i].c_str(), values, code), n) << names[i];
        EXPECT_FLOAT_EQ(values[5], float(n));
        EXPECT_FLOAT_EQ(values[6], 2.0f * float(n));
        EXPECT_STREQ(code, "S  K");
        worst = std::max(worst, Profile_Search_Rounds());
    }
    EXPECT_EQ(worst, 7);
    int first = 0, last = 0;
    EXPECT_EQ(Round_Tube_Record_Range(&first, &last), 1);
    EXPECT_EQ(first, 895);
    EXPECT_EQ(last, 2131);
    // Names between the stored ones, before the first and behind the last are unknown.
    for (const char *name : {"A0000", "A04491", "R0000", "ZZZ", "0"}) {
        values[0] = 5.0f;
        EXPECT_EQ(Lookup_Profile(name, values, code), 0) << name;
        EXPECT_STREQ(code, "ERR");
        EXPECT_EQ(values[0], 0.0f);
    }
}

TEST_F(ProfileTable, NamesAreTrimmedCutAtABlankAndComparedWithoutCase)
{
    writeTable(tableRecord("HE100B", {10.0f}) + tableRecord("HEB100", {10.0f}) +
               tableRecord("IPE300", {30.0f}) + tableRecord("IPE330", {33.0f}));
    float values[PROFILE_VALUE_COUNT];
    char code[5];
    struct Case {
        const char *name;
        int record;
    } cases[] = {{"ipe300", 3}, {" IPE300 ", 3}, {"HE100B x", 1}, {"heb100", 2}, {"IPE33", 0},
                 {"IPE3300", 0}, {"", 0}};
    for (const Case &c : cases)
        EXPECT_EQ(Lookup_Profile(c.name, values, code), c.record) << c.name;
    // A name longer than the 36-character key is cut, never written beyond it.
    const std::string overlong = "IPE300" + std::string(60, 'X');
    EXPECT_EQ(Lookup_Profile(overlong.c_str(), values, code), 0);
    EXPECT_STREQ(code, "ERR");
    EXPECT_EQ(Lookup_Profile("IPE300", values, code), 3);
}

TEST_F(ProfileTable, UnknownNameEmptiesTheCacheAndMissingFilesLeaveValuesAlone)
{
    writeTable(tableRecord("IPE300", {30.0f}));
    float values[PROFILE_VALUE_COUNT];
    char code[5];
    const long opens = Profile_Table_Opens();
    ASSERT_EQ(Lookup_Profile("IPE300", values, code), 1);
    ASSERT_EQ(Lookup_Profile("IPE300", values, code), 1);
    EXPECT_EQ(Profile_Table_Opens(), opens + 1);  // the second from the cache
    EXPECT_EQ(Lookup_Profile("IPE999", values, code), 0);
    EXPECT_STREQ(code, "ERR");
    EXPECT_EQ(Lookup_Profile("IPE300", values, code), 1);
    EXPECT_EQ(Profile_Table_Opens(), opens + 3);  // read from the file again
    EXPECT_FLOAT_EQ(values[0], 30.0f);

    std::remove(dir.file("data/PROFIL").c_str());
    std::strcpy(code, "KEEP");
    values[0] = 7.0f;
    EXPECT_EQ(Lookup_Profile("IPE330", values, code), 0);
    EXPECT_STREQ(code, "KEEP");
    EXPECT_FLOAT_EQ(values[0], 7.0f);
    writeTable(tableRecord("IPE300", {30.0f}));
    unsetenv("DATA");
    EXPECT_EQ(Lookup_Profile("IPE300", values, code), 0);  // the failure emptied the cache
    EXPECT_STREQ(code, "KEEP");
}

TEST_F(ProfileTable, CataloguePathMapsTheValuePlaces)
{
    CatalogueRow row{"IPE300", "", 0, 2, 1, {}};
    for (int k = 0; k < STEEL_PROFILE_VALUES; ++k)
        row.values.push_back({k, k == 12 || k == 13 ? 10.0f * (100 + k) : float(100 + k)});
    row.values.push_back({27, -5.0f});
    row.values.push_back({30, -1.0f});
    writeCatalogue({row});
    writeTable(tableRecord("IPE300", {1.0f}));
    installTarvex();
    Enable_Profile_Manager2();
    float v[PROFILE_VALUE_COUNT];
    char code[5];
    ASSERT_EQ(Lookup_Profile(" ipe300", v, code), PROFILE_CATALOGUE_RESULT);
    EXPECT_STREQ(code, "0   ");
    for (int k = 0; k <= 8; ++k)
        EXPECT_FLOAT_EQ(v[k], float(100 + k)) << k;
    for (int k = 9; k <= 23; ++k)
        EXPECT_FLOAT_EQ(v[k], float(101 + k)) << k;  // catalogue value k + 1
    EXPECT_FLOAT_EQ(v[24], 125.0f);
    EXPECT_FLOAT_EQ(v[25], 126.0f);  // root radius
    EXPECT_FLOAT_EQ(v[26], 0.0f);    // catalogue −5 raised to 0
    EXPECT_FLOAT_EQ(v[27], 129.0f);
    EXPECT_FLOAT_EQ(v[28], 0.0f);
    EXPECT_FLOAT_EQ(v[29], 0.0f);    // catalogue −1 raised to 0
    EXPECT_FLOAT_EQ(v[33], 134.0f);
    EXPECT_FLOAT_EQ(v[34], 0.0f);
    EXPECT_EQ(Lookup_Profile("IPE330", v, code), 0);
    EXPECT_STREQ(code, "ERR");
    EXPECT_FLOAT_EQ(v[0], 0.0f);

    int result = 0;
    Lookup_Profile_Ref(&result, v, "IPE300    ", 10);
    EXPECT_EQ(result, PROFILE_CATALOGUE_RESULT);
    Reset_Steel_Profile_State();  // switched off: the by-reference lookup declines
    Lookup_Profile_Ref(&result, v, "IPE300    ", 10);
    EXPECT_EQ(result, -1);
}

TEST_F(ProfileTable, FamilyByNameAndByCatalogueLetter)
{
    struct Case {
        const char *name;
        int shape;
    } cases[] = {{"MSH40X40X2.6", 4}, {"RR100X50", 4}, {"qr60", 4}, {"R114.3X5.0", 7},
                 {"Q31", 0}, {"1/2IPE300", 2}, {"\xab" "IPE300", 2}, {"C150X51X12.2", 3},
                 {"L20X3", 5}, {"Z30", 6}, {"F100X10", 11}, {"ipe300", 1}, {"HE100B", 1},
                 {"T100", 2}, {"UPN100", 3}, {"", 0}, {"X1", 0}};
    for (const Case &c : cases)
        EXPECT_EQ(Profile_Family(c.name), c.shape) << c.name;
    EXPECT_EQ(Profile_Family(nullptr), 0);

    // With the catalogue installed its letter decides ("Q31" here is a round bar).
    writeCatalogue({{"Q31", "", 9, 0, 30, {}}, {"XK", "", 5, 0, 24, {}}});
    installTarvex();
    Enable_Profile_Manager2();
    EXPECT_EQ(Profile_Family("Q31"), 12);
    EXPECT_EQ(Profile_Family("xk"), 7);
    EXPECT_EQ(Profile_Family("L20X3"), 5);  // not in the catalogue: by name
}

TEST_F(ProfileTable, ProfilesInUse)
{
    std::string bytes;
    std::vector<std::string> names;
    for (int i = 0; i < 12; ++i) {
        names.push_back("IPE" + std::to_string(100 + 10 * i));
        bytes += tableRecord(names.back(), {float(i + 1)});
    }
    writeTable(bytes);
    EXPECT_EQ(Add_Profile_Entry("IPE100"), 131073);
    EXPECT_EQ(Add_Profile_Entry(" IPE110 "), 131074);
    EXPECT_EQ(Add_Profile_Entry("IPE100"), 131073);
    EXPECT_EQ(Add_Profile_Entry("IPE999"), 0);
    for (size_t i = 2; i < names.size(); ++i)  // the eleventh and twelfth grow the list
        EXPECT_EQ(Add_Profile_Entry(names[i].c_str()), 131073 + int(i));

    float v[40];
    std::fill(v, v + 40, -1.0f);
    int shape = -1;
    EXPECT_EQ(Get_Profile_Entry("IPE210", v, 40, &shape), 131084);
    EXPECT_FLOAT_EQ(v[0], 12.0f);
    EXPECT_EQ(shape, 1);
    for (int k = 35; k < 40; ++k)
        EXPECT_EQ(v[k], 0.0f) << k;
    std::fill(v, v + 40, -1.0f);
    EXPECT_EQ(Get_Profile_Entry("IPE110", v, 1, &shape), 131074);
    EXPECT_FLOAT_EQ(v[1], -1.0f);  // only n values
    EXPECT_EQ(Get_Profile_Entry("IPE999", v, 1, &shape), 0);

    char name[8];
    EXPECT_EQ(Get_Profile_Entry_By_Key(131075, name, sizeof name, v, 1, &shape), 131075);
    EXPECT_STREQ(name, "IPE120");
    EXPECT_EQ(Get_Profile_Entry_By_Key(131085, name, sizeof name, v, 1, &shape), 0);

    // By reference, fixed-length blank-padded names.
    int result = 0, n = 2;
    Add_Profile_Entry_Ref(&result, "IPE130      xx", 10);
    EXPECT_EQ(result, 131076);
    Get_Profile_Entry_Ref(&result, v, &n, &shape, "IPE130  ", 8);
    EXPECT_EQ(result, 131076);
    char fixed[40];
    const int key = 131076;
    Get_Profile_Entry_By_Key_Ref(&result, &key, v, &n, &shape, fixed, 40);
    EXPECT_EQ(result, 131076);
    EXPECT_EQ(std::string(fixed, 40), "IPE130" + std::string(34, ' '));
}

}  // namespace
