// Profile lookups against files of the test: DATA and EXEC name folders of one TempDir, the
// catalogue and table state is forgotten before and after every test, and writers for catalogue
// records (rotated names, alternative names) and PROFIL records.
#pragma once

#include "orvoextr/querschnitt/dwqb.h"
#include "orvoextr/stab/profil.h"
#include "orvoextr/stab/stprofil.h"
#include "testdata/support/tempdir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

struct CatalogueRow {
    std::string name;
    std::string alt;
    int code = 0;      // type code 0..15
    int rotation = 0;  // rotation count 0..15
    int series = 1;
    std::vector<std::pair<int, float>> values;  // stored values by place
    bool rotateStored = true;  // false: the name bytes stay as they are
};

inline void putFloat(std::string &bytes, size_t at, float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 4; ++i)
        bytes[at + size_t(i)] = char(bits >> (8 * i) & 0xff);
}

// The places a sound profile record must fill (height, width, web thickness, area and the two
// principal moments, above 0): a record of the tests that leaves one of them 0 gets 1 there, so
// that it stays a profile the lookups serve. values starts at the record's first value.
inline void fillKeyPlaces(std::string &record, size_t values, bool table)
{
    const int iy = table ? int(PROFILE_TABLE_IY) : int(STEEL_PROFILE_IY);
    const int iz = table ? int(PROFILE_TABLE_IZ) : int(STEEL_PROFILE_IZ);
    for (int place : {0, 1, 2, 4, iy, iz}) {
        const size_t at = values + 4 * size_t(place);
        if (record.compare(at, 4, std::string(4, '\0')) == 0)
            putFloat(record, at, 1.0f);
    }
}

// One 200-byte record; the name bytes rotated left by the rotation count mod 8.
inline std::string catalogueRecord(const CatalogueRow &row)
{
    std::string r(STEEL_PROFILE_RECORD_SIZE, '\0');
    r[0] = char(row.code << 4 | row.rotation);
    r[1] = char(row.name.size());
    r[2] = char(row.alt.size());
    r[3] = char(row.series);
    const std::string names = row.name + row.alt;
    const int n = row.rotateStored ? row.rotation % 8 : 0;
    for (size_t k = 0; k < names.size(); ++k) {
        const unsigned c = static_cast<unsigned char>(names[k]);
        r[5 + k] = char((c << n | c >> (8 - n)) & 0xff);
    }
    for (const auto &v : row.values)
        putFloat(r, 44 + 4 * size_t(v.first), v.second);
    fillKeyPlaces(r, 44, false);
    return r;
}

// One PROFIL record: name blank-padded to 16 bytes, values 0.., code of four characters; the
// key places the values leave 0 hold 1.
inline std::string tableRecord(const std::string &name, const std::vector<float> &values,
                               const char *code = "S  D")
{
    std::string r(PROFILE_RECORD_SIZE, '\0');
    std::memset(&r[0], ' ', 16);
    std::memcpy(&r[0], name.data(), name.size());
    for (size_t k = 0; k < values.size(); ++k)
        putFloat(r, 16 + 4 * k, values[k]);
    fillKeyPlaces(r, 16, true);
    std::memcpy(&r[156], code, 4);
    return r;
}

// EN 10365 values of IPE 300 in cm at the table places.
inline std::vector<float> ipe300Values()
{
    std::vector<float> v(35, 0.0f);
    v[0] = 30, v[1] = 15, v[2] = 0.71f, v[3] = 1.07f, v[4] = 53.81f, v[6] = 15, v[7] = 7.5f;
    v[13] = 8356, v[14] = -557.1f, v[15] = 557.1f, v[17] = 628.4f, v[18] = 603.8f;
    v[19] = -80.5f, v[20] = 80.5f, v[22] = 125.2f, v[23] = 20.12f, v[24] = 125.9e3f, v[25] = 1.5f;
    return v;
}

class ProfileFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        save("DATA", savedData, hadData);
        save("EXEC", savedExec, hadExec);
        std::filesystem::create_directories(dir.file("data"));
        std::filesystem::create_directories(dir.file("exec"));
        setenv("DATA", dir.file("data").c_str(), 1);
        setenv("EXEC", dir.file("exec").c_str(), 1);
        resetState();
    }
    void TearDown() override
    {
        resetState();
        restore("DATA", savedData, hadData);
        restore("EXEC", savedExec, hadExec);
    }
    static void resetState()
    {
        Reset_Steel_Profile_State();
        Reset_Profile_Table_State();
        profileManagerSwitch = 0;
    }

    void writeCatalogue(const std::vector<CatalogueRow> &rows)
    {
        std::string bytes;
        for (const CatalogueRow &row : rows)
            bytes += catalogueRecord(row);
        dir.write("data/Steelcat.bin", bytes);
    }
    void writeTable(const std::string &bytes) { dir.write("data/PROFIL", bytes); }
    // The profile manager 2 program in EXEC, executable.
    void installTarvex()
    {
        const std::string path = dir.write("exec/Tarvex", "#!/bin/sh\n");
        chmod(path.c_str(), 0755);
    }

    TempDir dir{"profiles"};

private:
    static void save(const char *name, std::string &value, bool &had)
    {
        const char *v = std::getenv(name);
        had = v != nullptr;
        value = v ? v : "";
    }
    static void restore(const char *name, const std::string &value, bool had)
    {
        if (had)
            setenv(name, value.c_str(), 1);
        else
            unsetenv(name);
    }
    std::string savedData, savedExec;
    bool hadData = false, hadExec = false;
};
