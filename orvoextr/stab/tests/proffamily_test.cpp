// Family lists of profile names and the change of a member section's shape type: the shipped lists
// against the shipped table, fixture lists with the counts and ends of the thirteen families, the
// carried-over dimensions, catalogue profiles, round tubes and damaged list files.
#include "orvoextr/stab/membersection.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "profilefixture.h"

namespace {

// Counts, first and last names of the thirteen families.
struct FamilyEnds {
    int count;
    const char *first, *last;
};
const FamilyEnds kFamilyEnds[PROFILE_FAMILIES] = {
    {43, "1/2I300", "1/2IPE600"},        {22, "C150X51X12.2", "C380X86X74"},
    {19, "DIL100", "DIL600"},            {193, "HD210X210X100", "HX1000R"},
    {114, "I100", "IPN550"},             {109, "L20X3", "L200X24"},
    {3, "M100X100X19.3", "M100X100X24.2"}, {390, "MSH40X40X2.6", "MSH260X260X8.8"},
    {6, "S100X70X11.5", "S75X60X8.5"},   {19, "T20", "TB60"},
    {24, "U30", "U400"},                 {175, "W130X130X23.8", "W1000X450X488"},
    {9, "Z30", "Z160"},
};

class ProfileFamilyTest : public ProfileFiles {
protected:
    // The fixture lists: each family with its count and ends, numbered fillers between; "IPE300"
    // at entry 32 of family 5 and "HE100B" at entry 9 of family 4.
    void writeFamilyLists()
    {
        std::string text = "# Fixture\n";
        for (int f = 0; f < PROFILE_FAMILIES; ++f) {
            const FamilyEnds &e = kFamilyEnds[f];
            text += "FAMILIE " + std::to_string(f + 1) + " " + std::to_string(e.count) + "\n";
            for (int i = 0; i < e.count; ++i) {
                std::string name = i == 0 ? e.first : i == e.count - 1 ? e.last : "";
                if (f == 4 && i == 32)
                    name = "IPE300";
                if (f == 3 && i == 9)
                    name = "HE100B";
                if (name.empty())
                    name = std::string(e.first) + "~" + std::to_string(i);
                text += name + "\n";
            }
        }
        dir.write("data/" PROFILE_FAMILY_LIST_FILE, text);
    }
    // The picked profiles as table records (sorted): record numbers 1..7.
    void writeFamilyTable()
    {
        writeTable(tableRecord("C380X86X74", {38, 8.6f, 1.8f, 1.6f}, "S  U") +
                   tableRecord("HE100B", {10, 10, 0.6f, 1.0f}) +
                   tableRecord("I100", {10, 5, 0.45f, 0.68f}) +
                   tableRecord("IPE300", {30, 15, 0.71f, 1.07f}) +
                   tableRecord("L20X3", {2, 2, 0.3f, 0.3f}, "S  L") +
                   tableRecord("R10.2X1.0", {1.02f, 1.02f, 0.1f}, "S  K") +
                   tableRecord("R114.3X5.0", {11.43f, 11.43f, 0.5f}, "S  K"));
    }
    static MemberSection standard(const char *name, int family, int entry)
    {
        MemberSection rec{};
        Set_Member_Section(&rec, 5, 100, name);
        rec.family = family, rec.entry = entry;
        return rec;
    }
};

TEST_F(ProfileFamilyTest, ShippedListsHoldTableNamesInTableOrder)
{
    setenv("DATA", KOLPS_SOURCE_DIR "/data", 1);
    ASSERT_STREQ(Profile_Family_Entry(5, 32), "IPE300");
    float v[PROFILE_VALUE_COUNT];
    char code[8];
    int listed = 0;
    for (int f = 1; f <= PROFILE_FAMILIES; ++f) {
        const int n = Profile_Family_Size(f);
        listed += n;
        int previous = 0;
        for (int e = 0; e < n; ++e) {
            const char *name = Profile_Family_Entry(f, e);
            ASSERT_NE(name, nullptr);
            const int number = Lookup_Profile(name, v, code);
            EXPECT_GT(number, previous) << f << " " << name;  // in the table, in its order
            EXPECT_EQ(Profile_List_Family(name, code[3]), f) << name;
            previous = number;
        }
        EXPECT_EQ(Profile_Family_Entry(f, n), nullptr);
    }
    // The shipped sources: HE 144 (with the HEA/HEB/HEM names), I 41, L 21, hollow 46, T 1, UPN 15;
    // no halved I, C, DIL, M, S, W or Z sections.
    EXPECT_EQ(Profile_Family_Size(4), 144);
    EXPECT_EQ(Profile_Family_Size(2), 0);
    EXPECT_EQ(listed, 144 + 41 + 21 + 46 + 1 + 15);
    EXPECT_EQ(Profile_Family_Size(0), 0);
    EXPECT_EQ(Profile_Family_Size(14), 0);

    // The default record stays what it is; on the shipped lists a change to a channel finds the
    // empty C family and keeps the name and its entry.
    MemberSection rec{};
    Init_Member_Section(&rec);
    ASSERT_EQ(Change_Member_Section_Type(0, &rec), 1);
    EXPECT_STREQ(rec.name, "IPE300");
    EXPECT_EQ(rec.family, 5);
    EXPECT_EQ(rec.entry, 32);
    EXPECT_EQ(rec.profileNumber, Lookup_Profile("IPE300", v, code));
    ASSERT_EQ(Change_Member_Section_Type(2, &rec), 1);
    EXPECT_STREQ(rec.name, "IPE300");
    EXPECT_EQ(rec.entry, 32);
    EXPECT_EQ(rec.family, 2);
    EXPECT_EQ(rec.type, 2);
    // Channels of the U family: entry 32 is beyond its 15 names, the last one is taken.
    rec.family = 11;
    Change_Member_Section_Type(2, &rec);
    EXPECT_STREQ(rec.name, "UPN80");
    EXPECT_EQ(rec.entry, 14);
}

TEST_F(ProfileFamilyTest, StandardProfileTakesTheEntryOfTheNewFamily)
{
    writeFamilyLists();
    writeFamilyTable();
    EXPECT_EQ(Profile_Family_Size(8), 390);
    EXPECT_STREQ(Profile_Family_Entry(12, 174), "W1000X450X488");
    struct Case {
        const char *name;
        int family, entry, type;
        const char *newName;
        int newFamily, newEntry, newNumber;
    } cases[] = {
        {"IPE300", 5, 32, 2, "C380X86X74", 2, 21, 1},  // entry 32 of 22 channels: the last
        {"HE100B", 4, 9, 0, "HE100B", 4, 9, 2},        // wide flange stays wide flange
        {"L20X3", 6, 0, 0, "I100", 5, 0, 3},           // an angle to an I: family 5
        {"IPE300", 5, -3, 0, "I100", 5, 0, 3},         // negative entry: the first
        {"L20X3", 6, 0, 4, "L20X3", 6, 0, 5},
        {"IPE300", 5, 32, 3, "TB60", 10, 18, 0},       // tees, halved I only from halved I
        {"IPE300", 1, 50, 3, "1/2IPE600", 1, 42, 0},
        {"IPE300", 5, 32, 1, "MSH40X40X2.6~32", 8, 32, 0},
        {"IPE300", 5, 3, 5, "Z30~3", 13, 3, 0},
    };
    for (const Case &c : cases) {
        MemberSection rec = standard(c.name, c.family, c.entry);
        rec.tapered = 1;
        ASSERT_EQ(Change_Member_Section_Type(c.type, &rec), 1) << c.name;
        EXPECT_STREQ(rec.name, c.newName) << c.name << " " << c.type;
        EXPECT_EQ(rec.family, c.newFamily) << c.name << " " << c.type;
        EXPECT_EQ(rec.entry, c.newEntry) << c.name << " " << c.type;
        EXPECT_EQ(rec.profileNumber, c.newNumber) << c.name << " " << c.type;
        EXPECT_EQ(rec.type, c.type);
        EXPECT_EQ(rec.mode, 0);
        EXPECT_EQ(rec.tapered, 0);
    }
    // The dimensions come from the profile before the change: IPE300's depth, width, flange and
    // web under the channel's name.
    MemberSection rec = standard("IPE300", 5, 32);
    Change_Member_Section_Type(2, &rec);
    EXPECT_FLOAT_EQ(float(rec.start[0]), 30);
    EXPECT_FLOAT_EQ(float(rec.start[1]), 15);
    EXPECT_FLOAT_EQ(float(rec.start[5]), 1.07f);
    EXPECT_FLOAT_EQ(float(rec.start[6]), 0.71f);
    EXPECT_EQ(rec.end[0], rec.start[0]);
}

TEST_F(ProfileFamilyTest, ParametricTargetsCarryTheDimensionsOver)
{
    writeFamilyLists();
    writeFamilyTable();
    // Standard IPE 300 to the composite Q23: depth, width twice, web, flange twice, twice the web.
    MemberSection rec = standard("IPE300", 5, 32);
    ASSERT_EQ(Change_Member_Section_Type(8, &rec), 1);
    EXPECT_EQ(rec.mode, 1);
    EXPECT_EQ(rec.type, 8);
    const double q23[8] = {30, 15, 15, 0.71, 1.07, 1.07, 1.42, 1.42};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(rec.start[i], q23[i], 1e-6) << i;
    // To a solid rectangle: depth and web thickness.
    rec = standard("IPE300", 5, 32);
    Change_Member_Section_Type(10, &rec);
    EXPECT_EQ(rec.mode, 1);
    EXPECT_NEAR(rec.start[0], 30, 1e-6);
    EXPECT_NEAR(rec.start[1], 0.71, 1e-6);

    // A parametric I (depth 20, width 10) to Q23: the second width 0.4·b, the offsets 0.2·b.
    MemberSection par{};
    const UniformDimensions i20 = {{20, 10, 0.6, 1.0, 10, 4, 2, 2, 1.0, 1.0}};
    Set_Parametric_Member_Section(&par, 5, 100, 0, 0, &i20, &i20);
    ASSERT_EQ(Change_Member_Section_Type(8, &par), 1);
    const double parQ23[8] = {20, 10, 4, 0.6, 1.0, 1.0, 2, 2};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(par.start[i], parQ23[i], 1e-12) << i;

    // A tapered parametric I to a round tube loses the taper; to a channel it keeps both ends.
    const UniformDimensions i40 = {{40, 10, 0.6, 1.0, 10, 4, 2, 2, 1.0, 1.0}};
    Set_Parametric_Member_Section(&par, 5, 100, 0, 1, &i20, &i40);
    ASSERT_EQ(Change_Member_Section_Type(2, &par), 1);
    EXPECT_EQ(par.tapered, 1);
    EXPECT_EQ(par.end[0], 40);
    ASSERT_EQ(Change_Member_Section_Type(6, &par), 1);
    EXPECT_EQ(par.tapered, 0);
    EXPECT_EQ(par.type, 6);
    EXPECT_EQ(par.end[0], 20);

    // Imported: type 999, the dimensions written back as for a standard profile.
    ASSERT_EQ(Change_Member_Section_Type(MEMBER_SECTION_TYPE_IMPORTED, &par), 1);
    EXPECT_EQ(par.type, MEMBER_SECTION_TYPE_IMPORTED);
    EXPECT_EQ(par.start[0], 20);

    // Types that do not exist and a missing record change nothing.
    MemberSection before = standard("IPE300", 5, 32);
    rec = before;
    EXPECT_EQ(Change_Member_Section_Type(13, &rec), 0);
    EXPECT_EQ(Change_Member_Section_Type(-1, &rec), 0);
    EXPECT_STREQ(rec.name, before.name);
    EXPECT_EQ(rec.type, before.type);
    EXPECT_EQ(rec.mode, before.mode);
    EXPECT_EQ(rec.family, before.family);
    EXPECT_EQ(rec.start[0], before.start[0]);
    EXPECT_EQ(Change_Member_Section_Type(0, nullptr), 0);
}

TEST_F(ProfileFamilyTest, CatalogueProfilesAndRoundTubes)
{
    writeFamilyLists();
    writeFamilyTable();
    // A catalogue profile keeps its name and entry; tube and rectangle get the catalogue families.
    struct Case {
        int type, family, mode;
    } cases[] = {{6, 4096, 0}, {10, 4097, 0}, {0, 5, 0}, {2, 5, 0}, {8, 5, 1}};
    for (const Case &c : cases) {
        MemberSection rec = standard("IPE300", 5, PROFILE_CATALOGUE_RESULT);
        rec.tapered = 1;
        ASSERT_EQ(Change_Member_Section_Type(c.type, &rec), 1);
        EXPECT_STREQ(rec.name, "IPE300") << c.type;
        EXPECT_EQ(rec.entry, PROFILE_CATALOGUE_RESULT) << c.type;
        EXPECT_EQ(rec.family, c.family) << c.type;
        EXPECT_EQ(rec.mode, c.mode) << c.type;
        EXPECT_EQ(rec.type, c.type);
        if (c.mode == 0) {
            EXPECT_EQ(rec.tapered, 0) << c.type;
        }
    }
    // Round tubes by the two list indexes: 114.3 x 5.0 is diameter 28, thickness 13.
    MemberSection rec = standard("IPE300", 28, 28);
    rec.entry2 = 13;
    ASSERT_EQ(Change_Member_Section_Type(6, &rec), 1);
    EXPECT_STREQ(rec.name, "R114.3X5.0");
    EXPECT_EQ(rec.profileNumber, 7);
    EXPECT_EQ(rec.type, 6);
    EXPECT_EQ(rec.mode, 0);
    EXPECT_EQ(rec.entry, 28);
    // Indexes beyond the lists are clamped (1016.0, thickness 1.0), which no tube has.
    rec.entry = 99, rec.entry2 = -4;
    Change_Member_Section_Type(6, &rec);
    EXPECT_STREQ(rec.name, " ??? ");
    EXPECT_LE(rec.profileNumber, 0);
    EXPECT_EQ(rec.entry, 99);
    EXPECT_EQ(rec.entry2, -4);
}

TEST_F(ProfileFamilyTest, MissingOrDamagedListsLeaveEveryFamilyEmpty)
{
    writeFamilyTable();
    MemberSection rec = standard("L20X3", 6, 0);
    ASSERT_EQ(Change_Member_Section_Type(0, &rec), 1);  // no list file
    EXPECT_STREQ(rec.name, "L20X3");
    EXPECT_EQ(rec.family, 5);
    const char *damaged[] = {
        "FAMILIE 5 2\nI100\n",                  // fewer names than counted
        "FAMILIE 14 1\nI100\n",                 // no such family
        "FAMILIE 5 1\nI100\nFAMILIE 5 1\nI100\n",  // a family twice
        "FAMILIE 5 1\nI 100\n",                 // a blank in a name
        "FAMILIE 5 1\n\n",                      // an empty name
        "FAMILIE 5 -1\n",
        "FAMILIE 5 1 7\nI100\n",
        "LISTE 5 1\nI100\n",
    };
    for (const char *text : damaged) {
        dir.write("data/" PROFILE_FAMILY_LIST_FILE, text);
        Reset_Profile_Family_Lists();
        EXPECT_EQ(Profile_Family_Size(5), 0) << text;
    }
    dir.write("data/" PROFILE_FAMILY_LIST_FILE, "# ok\r\nFAMILIE 5 1\r\nI100\r\n");
    Reset_Profile_Family_Lists();
    EXPECT_EQ(Profile_Family_Size(5), 1);
    EXPECT_STREQ(Profile_Family_Entry(5, 0), "I100");
    // Another DATA folder loads its own lists.
    setenv("DATA", KOLPS_SOURCE_DIR "/data", 1);
    EXPECT_STREQ(Profile_Family_Entry(5, 32), "IPE300");
}

TEST_F(ProfileFamilyTest, NamesFallIntoTheirFamilies)
{
    struct Case {
        const char *name;
        char letter;
        int family;
    } cases[] = {{"1/2IPE300", 'D', 1}, {"C150X51X12.2", 'U', 2}, {"DIL100", 'D', 3},
                 {"HE100B", 'D', 4},    {"HX1000R", 'D', 4},     {"HEA100", 'D', 4},
                 {"I80", 'D', 5},       {"IPN550", 'D', 5},      {"L20X3", 'L', 6},
                 {"M100X100X19.3", 'D', 7}, {"MSH40X40X2.6", 'R', 8}, {"QR40X40X2.0", 'R', 8},
                 {"RR80X40X3.0", 'R', 8}, {"S75X60X8.5", 'D', 9}, {"T100", 'T', 10},
                 {"TB60", 'T', 10},     {"UPN80", 'U', 11},      {"W130X130X23.8", 'D', 12},
                 {"Z30", 'Z', 13},      {"z30", 'Z', 13},        {"R114.3X5.0", 'K', 0},
                 {"DX1", 'D', 0},       {"HA1", 'D', 0},         {"FL10X5", 'F', 0},
                 {"", 'D', 0}};
    for (const Case &c : cases)
        EXPECT_EQ(Profile_List_Family(c.name, c.letter), c.family) << c.name;
    EXPECT_EQ(Profile_List_Family(nullptr, 'D'), 0);
}

} // namespace
