// The steel-profile catalogue: search order and record reads, names in other case and
// alternative names through the cache, small files, name rotation, conversions on reading, the
// older value record, the choice between catalogue and PROFIL, the presence test of the
// profile manager, shear areas, and missing or damaged catalogues.
#include "orvoextr/stab/tests/profilefixture.h"

#include "kvtlib/kvtmem.h"
#include "platform/os/readrule.h"

#include <cmath>
#include <limits>

#include <strings.h>

namespace {

// Seven records in catalogue order (case-insensitive), rotation counts varying, HE200A with the
// alternative name HEA200.
std::vector<CatalogueRow> sevenRows()
{
    return {
        {"HE100B", "HEB100", 0, 0, 3, {{0, 10.0f}, {4, 26.0f}}},
        {"HE200A", "HEA200", 0, 3, 2, {{0, 19.0f}, {4, 53.8f}, {10, 10.5f}, {27, 1.8f}}},
        {"IPE200", "", 0, 5, 1, {{0, 20.0f}}},
        {"ipe300", "", 0, 11, 1, {{0, 30.0f}}},
        {"L100X10", "", 3, 8, 32, {{0, 10.0f}}},
        {"UPN100", "", 1, 1, 15, {{0, 10.0f}}},
        {"Z30", "", 6, 7, 50, {{1, 10.0f}, {2, 1.0f}, {12, 120.0f}, {13, -35.0f}}},
    };
}

class Catalogue : public ProfileFiles {
protected:
    void SetUp() override
    {
        ProfileFiles::SetUp();
        writeCatalogue(sevenRows());
    }
    // Record reads of one file search for name (the cache bypassed).
    long readsToLoad(const char *name, bool *found = nullptr)
    {
        const long before = Steel_Catalogue_Record_Reads();
        STEEL_PROFILE *p = Load_Steel_Profile(name);
        if (found)
            *found = p != nullptr;
        Free_Steel_Profile(p);
        return Steel_Catalogue_Record_Reads() - before;
    }
};

TEST_F(Catalogue, EndRecordsAreFoundWithoutBisectionAndInnerOnesByIt)
{
    bool found = false;
    EXPECT_EQ(readsToLoad("HE100B", &found), 1);  // record 0
    EXPECT_TRUE(found);
    EXPECT_EQ(readsToLoad("Z30", &found), 2);  // record 0, then the last
    EXPECT_TRUE(found);
    // Inner records: the two ends and a few bisection steps, never the whole file.
    for (const char *name : {"HE200A", "IPE200", "IPE300", "L100X10", "UPN100"}) {
        const long reads = readsToLoad(name, &found);
        EXPECT_TRUE(found) << name;
        EXPECT_LE(reads, 5) << name;
    }
}

TEST_F(Catalogue, OtherCaseAndAlternativeNamesThroughTheCache)
{
    const STEEL_PROFILE *p = Find_Steel_Profile("IPE300");  // stored as "ipe300", rotation 11
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->name, "ipe300");
    EXPECT_FLOAT_EQ(p->values[0], 30.0f);

    // An alternative name costs the search by primary name and then the scan.
    bool found = false;
    const long primary = readsToLoad("HE200A");
    EXPECT_GE(readsToLoad("hea200", &found), primary + 2);  // the scan ends at record 1

    EXPECT_TRUE(found);
    const STEEL_PROFILE *h = Find_Steel_Profile("hea200");
    ASSERT_NE(h, nullptr);
    EXPECT_STREQ(h->name, "HE200A");
    EXPECT_STREQ(h->alt_name, "HEA200");
    EXPECT_EQ(h->type, 'D');
    EXPECT_EQ(h->series, 2);
    const long opens = Steel_Catalogue_Opens();
    EXPECT_EQ(Find_Steel_Profile("HE200A"), h);
    EXPECT_EQ(Find_Steel_Profile("HEA200"), h);
    EXPECT_EQ(Find_Steel_Profile("ipe300"), p);
    EXPECT_EQ(Steel_Catalogue_Opens(), opens);

    // Names not found are not remembered: every request opens the file again.
    EXPECT_EQ(Find_Steel_Profile("IPE999"), nullptr);
    EXPECT_EQ(Find_Steel_Profile("IPE999"), nullptr);
    EXPECT_EQ(Steel_Catalogue_Opens(), opens + 2);
    EXPECT_EQ(Find_Steel_Profile(nullptr), nullptr);
}

// The cache owns its records: a reset frees each with its names, and the next request reads the
// profile from the file again.
TEST_F(Catalogue, ResetFreesTheCachedRecordsWithTheirNames)
{
    const long before = KVTMemLiveBlocks();
    for (const char *name : {"HE100B", "HEA200", "IPE300"})
        ASSERT_NE(Find_Steel_Profile(name), nullptr) << name;
    // HE100B and HE200A: record, name and alternative name; ipe300: record and name.
    EXPECT_EQ(KVTMemLiveBlocks() - before, 3 + 3 + 2);

    Reset_Steel_Profile_State();
    EXPECT_EQ(KVTMemLiveBlocks(), before);
    const long opens = Steel_Catalogue_Opens();
    const STEEL_PROFILE *h = Find_Steel_Profile("HEA200");
    ASSERT_NE(h, nullptr);
    EXPECT_STREQ(h->name, "HE200A");
    EXPECT_FLOAT_EQ(h->values[0], 19.0f);
    EXPECT_EQ(Steel_Catalogue_Opens(), opens + 1);
    EXPECT_EQ(KVTMemLiveBlocks() - before, 3);
}

TEST_F(Catalogue, FilesOfOneAndTwoRecordsGoFromTheEndChecksToTheScan)
{
    for (size_t count : {1u, 2u}) {
        std::vector<CatalogueRow> rows = sevenRows();
        rows.resize(count);
        writeCatalogue(rows);
        bool found = false;
        // Both end checks (one record is read twice), then the pass: HEB100 is the alternative
        // name of record 0, an unknown name costs every record.
        EXPECT_EQ(readsToLoad("HEB100", &found), 3) << count;
        EXPECT_TRUE(found);
        EXPECT_EQ(readsToLoad("XYZ", &found), long(2 + count)) << count;
        EXPECT_FALSE(found);
    }
}

TEST_F(Catalogue, RotationCountsAndConversionsOnReading)
{
    // Counts 0 and 8 leave the bytes as stored; 3 and 11 both rotate by three.
    CatalogueRow plain{"ABC", "", 0, 8, 1, {}};
    plain.rotateStored = false;
    CatalogueRow three{"ABD", "", 0, 3, 1, {}};
    CatalogueRow eleven{"ABE", "", 0, 11, 1, {}};
    CatalogueRow zero{"ABF", "", 0, 0, 1, {}};
    writeCatalogue({plain, three, eleven, zero});
    for (const char *name : {"ABC", "ABD", "ABE", "ABF"})
        EXPECT_NE(Find_Steel_Profile(name), nullptr) << name;

    writeCatalogue(sevenRows());
    const STEEL_PROFILE *z = Find_Steel_Profile("Z30");
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->type, 'Z');
    EXPECT_FLOAT_EQ(z->values[STEEL_PROFILE_B], 19.0f);  // 2·10 − 1
    EXPECT_FLOAT_EQ(z->values[12], 12.0f);               // stored as 120
    EXPECT_FLOAT_EQ(z->values[13], -3.5f);
    EXPECT_EQ(Find_Steel_Profile("L100X10")->type, 'L');
    EXPECT_EQ(Find_Steel_Profile("UPN100")->type, 'U');
}

TEST_F(Catalogue, FlagsCodesAndTypeCodesWithoutLetter)
{
    CatalogueRow row{"X1", "", 10, 0, 61, {}};
    std::string bytes = catalogueRecord(row);
    bytes[4] = char(0x80 | 0x40 | 5 << 3 | 6);
    dir.write("data/Steelcat.bin", bytes);
    const STEEL_PROFILE *p = Find_Steel_Profile("x1");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->type, 0);
    EXPECT_EQ(p->series, 61);
    EXPECT_EQ(p->flag_a, 1);
    EXPECT_EQ(p->flag_b, 1);
    EXPECT_EQ(p->code_1, 5);
    EXPECT_EQ(p->code_2, 6);
}

TEST_F(Catalogue, OverlongNameLengthsStayInsideTheNameArea)
{
    CatalogueRow row{"LONG", "", 0, 0, 1, {{0, 7.0f}}};
    std::string bytes = catalogueRecord(row);
    std::memset(&bytes[5], 'X', 39);
    bytes[1] = char(30);
    bytes[2] = char(30);  // 30 + 30 > 39: the alternative name is cut to 9 bytes
    dir.write("data/Steelcat.bin", bytes);
    auto *p = static_cast<STEEL_PROFILE *>(KVTCalloc(__FILE__, __LINE__, "null", 1, sizeof(STEEL_PROFILE)));
    FILE *fp = std::fopen(dir.file("data/Steelcat.bin").c_str(), "rb");
    ASSERT_EQ(Read_Steel_Profile_Record(fp, p), 1);
    EXPECT_EQ(std::strlen(p->name), 30u);
    EXPECT_EQ(std::strlen(p->alt_name), 9u);
    EXPECT_FLOAT_EQ(p->values[0], 7.0f);
    EXPECT_EQ(Read_Steel_Profile_Record(fp, p), 0);  // end of the file
    std::fclose(fp);
    Free_Steel_Profile(p);
}

TEST_F(Catalogue, OlderValueRecordFromTheCatalogue)
{
    PROFILE_VALUE_RECORD r{};
    ASSERT_EQ(Get_Steel_Profile_Values("IPE200", &r), 1);
    EXPECT_STREQ(r.name, "neues Profil   ");
    EXPECT_EQ(r.type, 'D');
    ASSERT_EQ(Get_Steel_Profile_Values("HE200A", &r), 1);
    EXPECT_STREQ(r.name, "HEA200");
    EXPECT_FLOAT_EQ(r.values[0], 19.0f);
    EXPECT_FLOAT_EQ(r.values[9], 10.5f);   // catalogue value 10
    EXPECT_FLOAT_EQ(r.values[26], 1.8f);   // catalogue value 27
    r.values[0] = -1.0f;
    EXPECT_EQ(Get_Steel_Profile_Values("NONE", &r), 0);
    EXPECT_FLOAT_EQ(r.values[0], -1.0f);  // untouched
}

// Names longer than the value record's fields: the table key is cut to 15 characters, the
// record's name to 19; the values beside the name stay intact.
TEST_F(Catalogue, NamesLongerThanTheValueRecordFieldsAreCut)
{
    std::vector<float> v(27, 0.0f);
    v[0] = 12.5f;
    writeTable(tableRecord("ABCDEFGHIJKLMNO", v));
    PROFILE_VALUE_RECORD *r = Find_Profile_Value_Record("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->name, "ABCDEFGHIJKLMNO");
    EXPECT_FLOAT_EQ(r->values[0], 12.5f);

    const std::string alt = "HEB300-WITH-A-VERY-LONG-NAME-X";  // 30 characters
    writeCatalogue({{"HE300B", alt, 0, 2, 3, {{0, 30.0f}}}});
    PROFILE_VALUE_RECORD c{};
    ASSERT_EQ(Get_Steel_Profile_Values("HE300B", &c), 1);
    EXPECT_EQ(std::string(c.name), alt.substr(0, 19));
    EXPECT_EQ(c.type, 'D');
    EXPECT_FLOAT_EQ(c.values[0], 30.0f);
    EXPECT_EQ(Find_Steel_Profile(alt.c_str()), Find_Steel_Profile("HE300B"));
}

TEST_F(Catalogue, ValueRecordFromTableWhileSwitchedOffFromCatalogueWhenOnAndInstalled)
{
    std::vector<float> v300(27, 0.0f), v330(27, 0.0f);
    v300[0] = 30.0f;
    v300[26] = 2.5f;
    v330[0] = 33.0f;
    writeTable(tableRecord("IPE300", v300, "S  D") + tableRecord("IPE330", v330, "S  U"));
    installTarvex();

    // Switched off: PROFIL, the first name beginning with the key.
    PROFILE_VALUE_RECORD *r = Find_Profile_Value_Record(" ipe3 ");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->type, 'D');
    EXPECT_STREQ(r->name, "IPE3           ");
    EXPECT_FLOAT_EQ(r->values[0], 30.0f);
    EXPECT_FLOAT_EQ(r->values[26], 2.5f);
    r = Find_Profile_Value_Record("IPE33");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->type, 'U');
    EXPECT_EQ(Find_Profile_Value_Record("IPE4"), nullptr);
    EXPECT_EQ(Find_Profile_Value_Record("   "), nullptr);
    EXPECT_EQ(Find_Profile_Value_Record(nullptr), nullptr);

    Enable_Profile_Manager2();
    r = Find_Profile_Value_Record("IPE300");
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->name, "neues Profil   ");
    EXPECT_EQ(Find_Profile_Value_Record("IPE3"), nullptr);  // the catalogue has no prefix match
}

TEST_F(Catalogue, ProfileManager2PresenceAndSettings)
{
    installTarvex();
    EXPECT_EQ(Profile_Manager2_Installed(), 0);  // switched off
    EXPECT_EQ(profileManagerSwitch, 0);
    Enable_Profile_Manager2();
    EXPECT_EQ(profileManagerSwitch, 1);
    EXPECT_EQ(Profile_Manager2_Installed(), 1);
    std::remove(dir.file("exec/Tarvex").c_str());
    EXPECT_EQ(Profile_Manager2_Installed(), 1);  // decided once

    Reset_Steel_Profile_State();
    Enable_Profile_Manager2();
    dir.write("exec/Tarvex", "not executable");
    EXPECT_EQ(Profile_Manager2_Installed(), 0);

    EXPECT_EQ(Shapeview_Installed(), 0);
    std::filesystem::create_directories(dir.file("exec/7Q-QELM"));
    const std::string viewer = dir.write("exec/7Q-QELM/Shapeview", "#!/bin/sh\n");
    chmod(viewer.c_str(), 0755);
    EXPECT_EQ(Shapeview_Installed(), 0);  // decided once
    Reset_Steel_Profile_State();
    EXPECT_EQ(Shapeview_Installed(), 1);  // independent of the switch

    EXPECT_EQ(Get_Profile_Manager_Default(), nullptr);
    Set_Profile_Manager_Default("HE 100 B");
    EXPECT_STREQ(Get_Profile_Manager_Default(), "HE~100~B");
    Set_Profile_Manager_Filter("DRKUL");
    EXPECT_STREQ(Get_Profile_Manager_Filter(), "DRKUL");
    Set_Profile_Manager_Default(nullptr);
    EXPECT_EQ(Get_Profile_Manager_Default(), nullptr);
}

TEST_F(Catalogue, MissingOrDamagedCatalogueAnswersNoneWithAGermanMessage)
{
    EXPECT_EQ(Steel_Catalogue_Problem(), nullptr);
    EXPECT_EQ(Steel_Profile_Count(), 7);
    EXPECT_STREQ(Steel_Profile_At(6)->name, "Z30");
    EXPECT_EQ(Steel_Profile_At(1), Find_Steel_Profile("HEA200"));
    EXPECT_EQ(Steel_Profile_At(7), nullptr);
    EXPECT_EQ(Steel_Profile_At(-1), nullptr);

    // Damaged: the last record cut short. Nothing beyond the file is read.
    std::string bytes;
    for (const CatalogueRow &row : sevenRows())
        bytes += catalogueRecord(row);
    dir.write("data/Steelcat.bin", bytes.substr(0, bytes.size() - 60));
    EXPECT_NE(std::string(Steel_Catalogue_Problem()).find("besch\204digt"), std::string::npos);
    EXPECT_EQ(Find_Steel_Profile("NONE"), nullptr);
    dir.write("data/Steelcat.bin", "");
    EXPECT_NE(Steel_Catalogue_Problem(), nullptr);
    EXPECT_EQ(Find_Steel_Profile("IPE200"), nullptr);
    EXPECT_EQ(Steel_Profile_Count(), 0);

    std::remove(dir.file("data/Steelcat.bin").c_str());
    EXPECT_NE(std::string(Steel_Catalogue_Problem()).find("fehlt"), std::string::npos);
    EXPECT_EQ(Find_Steel_Profile("HE100B"), nullptr);
    EXPECT_EQ(Steel_Profile_At(0), nullptr);
    unsetenv("DATA");
    EXPECT_NE(std::string(Steel_Catalogue_Problem()).find("DATA"), std::string::npos);
    EXPECT_EQ(Find_Steel_Profile("HE100B"), nullptr);
}

// Damaged files: the whole records before a partial one are still served, the partial record
// (and a file shorter than one record) never, whatever its bytes say.
TEST_F(Catalogue, WholeRecordsOfADamagedFileAreFoundThePartialOneNever)
{
    std::string bytes;
    for (const CatalogueRow &row : sevenRows())
        bytes += catalogueRecord(row);
    struct Case {
        const char *what;
        size_t size;
        int count;                        // whole records
        std::vector<const char *> found;  // names served
        std::vector<const char *> none;   // names not served
    };
    const Case cases[] = {
        {"empty", 0, 0, {}, {"HE100B", "HEB100", "Z30"}},
        {"shorter than one record", 100, 0, {}, {"HE100B", "HEB100"}},
        {"one record and a piece", 300, 1, {"HE100B", "HEB100"}, {"HE200A", "HEA200"}},
        {"six records and a piece", bytes.size() - 60, 6,
         {"HE100B", "HEA200", "IPE300", "L100X10", "UPN100"}, {"Z30"}},
    };
    for (const Case &c : cases) {
        Reset_Steel_Profile_State();
        dir.write("data/Steelcat.bin", bytes.substr(0, c.size));
        EXPECT_EQ(Steel_Profile_Count(), c.count) << c.what;
        EXPECT_EQ(Steel_Profile_At(c.count), nullptr) << c.what;
        for (const char *name : c.found) {
            const STEEL_PROFILE *p = Find_Steel_Profile(name);
            EXPECT_NE(p, nullptr) << c.what << " " << name;
            if (p) {
                EXPECT_TRUE(strcasecmp(p->name, name) == 0 ||
                            (p->alt_name && strcasecmp(p->alt_name, name) == 0))
                    << c.what << " " << name;
            }
        }
        for (const char *name : c.none)
            EXPECT_EQ(Find_Steel_Profile(name), nullptr) << c.what << " " << name;
        if (c.size % STEEL_PROFILE_RECORD_SIZE != 0 || c.size == 0) {
            EXPECT_NE(std::string(Steel_Catalogue_Problem()).find("besch\204digt"),
                      std::string::npos)
                << c.what;
        }
    }
    // Nothing of a missing catalogue is remembered: once DATA names a folder holding it, the
    // profile is there.
    Reset_Steel_Profile_State();
    unsetenv("DATA");
    EXPECT_EQ(Find_Steel_Profile("HE100B"), nullptr);
    setenv("DATA", dir.file("data").c_str(), 1);
    dir.write("data/Steelcat.bin", bytes);
    EXPECT_NE(Find_Steel_Profile("HE100B"), nullptr);
}

// One damaged value in a record of each profile file: not a number, infinite, beyond any real
// profile (3e38, -1e30, 20 m, 2e9 cm4), zero or negative where a profile must have size. The
// record is refused with one line naming the file, the record, the profile and the value; no
// lookup hands any of its values on, while the other records of the file are served.
struct Damage {
    int place;  // catalogue place (the table's place follows from it)
    float value;
    const char *field;  // as the message names it
};

std::vector<Damage> damages()
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    return {
        {STEEL_PROFILE_A, nan, "A: nan"},
        {STEEL_PROFILE_H, inf, "h: inf"},
        {STEEL_PROFILE_IY, 3e38f, "I_y: 3e+38"},
        {STEEL_PROFILE_B, -1e30f, "b: -1e+30"},
        {STEEL_PROFILE_H, 2000.0f, "h: 2000"},
        {STEEL_PROFILE_IZ, 2e9f, "I_z: 2e+09"},
        {STEEL_PROFILE_H, 0.0f, "h: 0"},
        {STEEL_PROFILE_TW, -0.5f, "s: -0.5"},
        {STEEL_PROFILE_IT, -inf, "Wert 24: -inf"},
    };
}

// The one refusal line written since the last call ("" when none, all lines when several).
std::string refusal()
{
    std::string all;
    for (const std::string &line : readRefusalsTake())
        all += (all.empty() ? "" : "\n") + line;
    return all;
}

TEST_F(Catalogue, DamagedRecordIsRefusedOnceAndNothingOfItIsHandedOn)
{
    installTarvex();
    for (const Damage &d : damages()) {
        SCOPED_TRACE(d.field);
        resetState();
        Enable_Profile_Manager2();
        refusal();
        std::string bytes;
        for (const CatalogueRow &row : sevenRows()) {
            std::string record = catalogueRecord(row);
            if (row.name == "IPE200")
                putFloat(record, 44 + 4 * size_t(d.place), d.value);
            bytes += record;
        }
        dir.write("data/Steelcat.bin", bytes);

        EXPECT_EQ(Find_Steel_Profile("IPE200"), nullptr);
        EXPECT_EQ(refusal(), "Datei " + dir.file("data/Steelcat.bin") + ", Satz 3, IPE200, " +
                                 d.field + " ung\u00fcltig, der Satz wird \u00fcbergangen");
        EXPECT_EQ(Find_Steel_Profile("ipe200"), nullptr);
        EXPECT_EQ(refusal(), "") << "reported once";
        EXPECT_STREQ(Steel_Profile_Problem("IPE200"),
                     "Das Profil IPE200 ist im Profilkatalog besch\204digt.");
        EXPECT_EQ(Steel_Profile_Problem("HE100B"), nullptr);
        EXPECT_EQ(Steel_Profile_Problem("NONE"), nullptr);  // simply not there
        for (const char *name : {"HE100B", "HEA200", "IPE300", "Z30"})
            EXPECT_NE(Find_Steel_Profile(name), nullptr) << name;

        // The lookups of the member sections and the value record get nothing of it.
        float values[PROFILE_VALUE_COUNT];
        std::fill(values, values + PROFILE_VALUE_COUNT, 7.0f);
        char code[5];
        EXPECT_LE(Lookup_Profile("IPE200", values, code), 0);
        EXPECT_STREQ(code, "ERR");
        EXPECT_EQ(std::count(values, values + PROFILE_VALUE_COUNT, 0.0f), PROFILE_VALUE_COUNT);
        EXPECT_EQ(Add_Profile_Entry("IPE200"), 0);
        EXPECT_EQ(Find_Profile_Value_Record("IPE200"), nullptr);
        PROFILE_VALUE_RECORD r{};
        EXPECT_EQ(Get_Steel_Profile_Values("IPE200", &r), 0);
        EXPECT_EQ(refusal(), "");
    }
}

// The same damage in PROFIL: the bisection and the older linear search both refuse the record;
// a record cut short at the end of the file is never read.
TEST_F(Catalogue, DamagedOrCutProfileTableRecordIsRefused)
{
    for (const Damage &d : damages()) {
        SCOPED_TRACE(d.field);
        resetState();
        refusal();
        // Catalogue places from 10 on sit one place lower in the table.
        const int place = d.place < 10 ? d.place : d.place - 1;
        std::string ipe = tableRecord("IPE300", ipe300Values());
        putFloat(ipe, 16 + 4 * size_t(place), d.value);
        writeTable(tableRecord("HE100B", {10, 10, 0.6f, 1.0f}) + ipe +
                   tableRecord("U100", {10, 5, 0.6f, 0.85f}, "S  U"));
        // Named as in the catalogue, but a plain value by its table place.
        std::string field = d.field;
        if (field.rfind("Wert", 0) == 0)
            field = "Wert " + std::to_string(place) + field.substr(field.find(':'));

        float values[PROFILE_VALUE_COUNT];
        char code[5];
        EXPECT_EQ(Lookup_Profile("IPE300", values, code), 0);
        EXPECT_STREQ(code, "ERR");
        EXPECT_EQ(std::count(values, values + PROFILE_VALUE_COUNT, 0.0f), PROFILE_VALUE_COUNT);
        EXPECT_EQ(refusal(), "Datei " + dir.file("data/PROFIL") + ", Satz 2, IPE300, " + field +
                                 " ung\u00fcltig, der Satz wird \u00fcbergangen");
        EXPECT_EQ(Find_Profile_Value_Record("IPE3"), nullptr);
        EXPECT_EQ(Lookup_Profile("U100", values, code), 3);
        EXPECT_FLOAT_EQ(values[0], 10.0f);
    }

    resetState();
    const std::string whole = tableRecord("HE100B", {10, 10, 0.6f, 1.0f}) +
                              tableRecord("IPE300", ipe300Values());
    writeTable(whole + tableRecord("U100", {10, 5, 0.6f, 0.85f}).substr(0, 100));
    float values[PROFILE_VALUE_COUNT];
    char code[5];
    EXPECT_EQ(Lookup_Profile("IPE300", values, code), 2);
    EXPECT_FLOAT_EQ(values[4], 53.81f);
    EXPECT_EQ(Lookup_Profile("U100", values, code), 0);
    EXPECT_EQ(Find_Profile_Value_Record("U100"), nullptr);
    EXPECT_EQ(refusal(), "");
}

TEST(ProfileShearAreas, RulesBySeries)
{
    // IPE 300 (cm): web 0.71·(30 − 2.14) = 19.78, y 2·15·1.07 = 32.1,
    // z 53.81 − 32.1 + (0.71 + 3.0)·1.07 = 25.68 (EN 10365: A_v,z 25.68 cm2).
    STEEL_PROFILE p{};
    p.values[STEEL_PROFILE_H] = 30.0f;
    p.values[STEEL_PROFILE_B] = 15.0f;
    p.values[STEEL_PROFILE_TW] = 0.71f;
    p.values[STEEL_PROFILE_TF] = 1.07f;
    p.values[STEEL_PROFILE_A] = 53.81f;
    p.values[STEEL_PROFILE_R1] = 1.5f;
    struct Case {
        int series, rule;
        double web, y, z;
    } cases[] = {
        {1, 1, 19.7806, 32.1, 25.6797},
        {58, 1, 19.7806, 32.1, 25.6797},
        {15, 1, 19.7806, 32.1, 53.81 - 32.1 + 2.21 * 1.07},
        {19, 1, 0.71 * 28.93, 16.05, 53.81 - 16.05 + 3.71 * 1.07 / 2},
        {24, 1, 0.0, 53.81 * 2 / M_PI, 53.81 * 2 / M_PI},
        {26, 1, 0.0, 53.81 * 15 / 45, 53.81 * 30 / 45},
        {60, 1, 0.0, 1.07 * 15, 1.07 * 30},
        {30, 1, 0.0, 0.0, 0.0},
        {0, 0, 0.0, 0.0, 0.0},
        {61, 0, 0.0, 0.0, 0.0},
    };
    for (const Case &c : cases) {
        p.series = c.series;
        double web = -1, y = -1, z = -1;
        EXPECT_EQ(Calc_Profile_Shear_Areas(&p, &web, &y, &z), c.rule) << c.series;
        EXPECT_NEAR(web, c.web, 1e-3) << c.series;
        EXPECT_NEAR(y, c.y, 1e-3) << c.series;
        EXPECT_NEAR(z, c.z, 1e-3) << c.series;
    }
    double web = -1, y = -1, z = -1;
    EXPECT_EQ(Calc_Profile_Shear_Areas(nullptr, &web, &y, &z), 0);
    EXPECT_EQ(web + y + z, 0.0);
}

}  // namespace
