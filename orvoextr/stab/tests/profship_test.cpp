// The shipped profile data: the committed files are what the sources give, both lookups find
// every name with the same numbers, and the section values agree with the published tables and
// a hand calculation.
#include "orvoextr/stab/profship.h"
#include "orvoextr/stab/tests/profilefixture.h"
#include "kvtlib/kvtmem.h"
#include "orvoextr/querschnitt/dwqb.h"
#include "orvoextr/stab/membersection.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

const std::string shippedData = KOLPS_SOURCE_DIR "/data";

std::string readBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ShippedProfiles : public ProfileFiles {
protected:
    void SetUp() override
    {
        ProfileFiles::SetUp();
        setenv("DATA", shippedData.c_str(), 1);
    }
};

TEST_F(ShippedProfiles, CommittedFilesAreWhatTheSourcesGive)
{
    std::vector<SHIPPED_PROFILE> profiles;
    std::string error;
    ASSERT_TRUE(Read_Profile_Sources(shippedData + "/profiles", profiles, error)) << error;
    ASSERT_TRUE(Write_Profile_Files(profiles, dir.file("data"), error)) << error;
    for (const char *file : {"Steelcat.bin", "PROFIL", PROFILE_FAMILY_LIST_FILE}) {
        const std::string made = readBytes(dir.file("data/") + file);
        EXPECT_FALSE(made.empty()) << file;
        EXPECT_TRUE(made == readBytes(shippedData + "/" + file))
            << file << ": run cmake --build build --target profil_write_shipped";
    }
    EXPECT_FALSE(std::ifstream(dir.file("data/PROFIL.tmp")).good());
}

TEST_F(ShippedProfiles, BadSourcesAndUnwritableFoldersGiveGermanMessages)
{
    std::vector<SHIPPED_PROFILE> profiles;
    std::string error;
    EXPECT_FALSE(Read_Profile_Sources(dir.file("none"), profiles, error));
    EXPECT_NE(error.find("fehlt"), std::string::npos);
    dir.write("data/ipe.csv", "# series,1\nIPE80,,80,46,3.8,x,5\n");
    EXPECT_FALSE(Read_Profile_Sources(dir.file("data"), profiles, error));
    EXPECT_NE(error.find("Zeile 2 in der Profilquelle ipe.csv"), std::string::npos) << error;
    dir.write("data/ipe.csv", "# series,1\nIPE80,,80,46,3.8,5.2,5\nIPE80,,80,46,3.8,5.2,5\n");
    profiles.clear();
    ASSERT_TRUE(Read_Profile_Sources(dir.file("data"), profiles, error));
    EXPECT_FALSE(Write_Profile_Files(profiles, dir.file("data"), error));
    EXPECT_NE(error.find("mehrfach"), std::string::npos);
    profiles.resize(1);
    EXPECT_FALSE(Write_Profile_Files(profiles, dir.file("none"), error));
    EXPECT_NE(error.find("nicht geschrieben"), std::string::npos);

    // A run that cannot write the second file keeps both previous files as they were and
    // leaves no temp file behind.
    std::filesystem::create_directories(dir.file("old/PROFIL.tmp"));
    dir.write("old/Steelcat.bin", "previous catalogue");
    dir.write("old/PROFIL", "previous table");
    error.clear();
    EXPECT_FALSE(Write_Profile_Files(profiles, dir.file("old"), error));
    EXPECT_NE(error.find("PROFIL kann nicht geschrieben"), std::string::npos) << error;
    EXPECT_EQ(readBytes(dir.file("old/Steelcat.bin")), "previous catalogue");
    EXPECT_EQ(readBytes(dir.file("old/PROFIL")), "previous table");
    EXPECT_FALSE(std::filesystem::exists(dir.file("old/Steelcat.bin.tmp")));
}

TEST_F(ShippedProfiles, EveryCatalogueNameIsInTheTableWithTheSameNumbers)
{
    const int count = Steel_Profile_Count();
    ASSERT_GT(count, 1300);
    FILE *fp = std::fopen((shippedData + "/Steelcat.bin").c_str(), "rb");
    ASSERT_NE(fp, nullptr);
    auto *p = static_cast<STEEL_PROFILE *>(KVTCalloc(__FILE__, __LINE__, "null", 1, sizeof(STEEL_PROFILE)));
    int records = 0;
    float v[PROFILE_VALUE_COUNT];
    char code[5];
    while (Read_Steel_Profile_Record(fp, p) == 1) {
        ++records;
        for (const char *name : {p->name, p->alt_name}) {
            if (!name)
                continue;
            ASSERT_GT(Lookup_Profile(name, v, code), 0) << name;
            EXPECT_EQ(code[3], char(p->type)) << name;
            for (int k : {0, 1, 2, 3, 4, 6, 7, 8})
                EXPECT_EQ(v[k], p->values[k]) << name << " " << k;
            EXPECT_EQ(v[13], p->values[STEEL_PROFILE_IY]) << name;
            EXPECT_EQ(v[17], p->values[STEEL_PROFILE_WPLY]) << name;
            EXPECT_EQ(v[18], p->values[STEEL_PROFILE_IZ]) << name;
            EXPECT_EQ(v[22], p->values[STEEL_PROFILE_WPLZ]) << name;
            EXPECT_EQ(v[23], p->values[STEEL_PROFILE_IT]) << name;
            EXPECT_EQ(v[24], p->values[STEEL_PROFILE_IW]) << name;
            EXPECT_EQ(v[25], p->values[STEEL_PROFILE_R1]) << name;
            EXPECT_EQ(Find_Steel_Profile(name) != nullptr, true) << name;
        }
    }
    std::fclose(fp);
    Free_Steel_Profile(p);
    EXPECT_EQ(records, count);
    int first = 0, last = 0;
    ASSERT_EQ(Round_Tube_Record_Range(&first, &last), 1);
    EXPECT_EQ(last - first + 1, 1237);
    for (const char *name : {"HE100B", "HEB200", "UPN100", "T100", "IPE300", "R114.3X5.0", "QR100X100X5.0",
                             "RR200X100X8.0", "L100X10", "L20X3", "I80", "I600"})
        EXPECT_NE(Find_Steel_Profile(name), nullptr) << name;
}

// EN 10365 table values (cm units) and the generator's values from the dimensions.
TEST_F(ShippedProfiles, SectionValuesAgreeWithThePublishedTables)
{
    struct Published {
        const char *name;
        double h, b, tw, tf, r, a, iy, iz, wy, wply, wplz, it, iw;
    } table[] = {
        {"IPE300", 30, 15, 0.71, 1.07, 1.5, 53.8, 8356, 603.8, 557.1, 628.4, 125.2, 20.12, 125.9e3},
        {"IPE200", 20, 10, 0.56, 0.85, 1.2, 28.5, 1943, 142.4, 194.3, 220.6, 44.61, 6.98, 12.99e3},
        {"HE200A", 19, 20, 0.65, 1.0, 1.8, 53.8, 3692, 1336, 388.6, 429.5, 203.8, 20.98, 108.0e3},
        {"HE200B", 20, 20, 0.9, 1.5, 1.8, 78.1, 5696, 2003, 569.6, 642.5, 305.8, 59.28, 171.1e3},
    };
    for (const Published &t : table) {
        const STEEL_PROFILE *p = Find_Steel_Profile(t.name);
        ASSERT_NE(p, nullptr) << t.name;
        const float *v = p->values;
        EXPECT_FLOAT_EQ(v[STEEL_PROFILE_H], float(t.h)) << t.name;
        EXPECT_FLOAT_EQ(v[STEEL_PROFILE_B], float(t.b)) << t.name;
        EXPECT_FLOAT_EQ(v[STEEL_PROFILE_TW], float(t.tw)) << t.name;
        EXPECT_FLOAT_EQ(v[STEEL_PROFILE_TF], float(t.tf)) << t.name;
        EXPECT_FLOAT_EQ(v[STEEL_PROFILE_R1], float(t.r)) << t.name;
        // Rounded table values: A to 0.1 %, the moments and moduli to 0.2 %, the torsion and
        // warping constants (approximate formulas of the tables) to 1 %.
        EXPECT_NEAR(v[STEEL_PROFILE_A], t.a, 0.001 * t.a + 0.05) << t.name;
        EXPECT_NEAR(v[STEEL_PROFILE_IY], t.iy, 0.002 * t.iy) << t.name;
        EXPECT_NEAR(v[STEEL_PROFILE_IZ], t.iz, 0.002 * t.iz) << t.name;
        EXPECT_NEAR(v[STEEL_PROFILE_WY], t.wy, 0.002 * t.wy) << t.name;
        EXPECT_NEAR(v[STEEL_PROFILE_WPLY], t.wply, 0.002 * t.wply) << t.name;
        EXPECT_NEAR(v[STEEL_PROFILE_WPLZ], t.wplz, 0.002 * t.wplz) << t.name;
        EXPECT_NEAR(v[STEEL_PROFILE_IT], t.it, 0.01 * t.it) << t.name;
        EXPECT_NEAR(v[STEEL_PROFILE_IW], t.iw, 0.01 * t.iw) << t.name;
        EXPECT_EQ(p->series, t.name[0] == 'I' ? 1 : t.name[5] == 'A' ? 2 : 3) << t.name;
    }
}

TEST(ProfileSectionValues, IPE200ByHandWithItsFillets)
{
    // IPE 200 (mm): h 200, b 100, tw 5.6, tf 8.5, r 12. A fillet: (1 − π/4)·144 = 30.90 mm2,
    // centroid 0.2234·12 = 2.681 mm from both walls, own moment 0.007541·12⁴ = 156.4 mm4.
    // A = 2·100·8.5 + 183·5.6 + 4·30.90 = 1700 + 1024.8 + 123.6 = 2848.4 mm2
    // I_y = 2·(100·8.5³/12 + 850·95.75²) + 5.6·183³/12 + 4·(156.5 + 30.90·(91.5 − 2.680)²)
    //     = 15 595 898 + 2 859 961 + 975 798 = 19 431 657 mm4 (table 1943 cm4)
    // I_z = 2·8.5·100³/12 + 183·5.6³/12 + 4·(156.5 + 30.90·(2.8 + 2.680)²)
    //     = 1 416 667 + 2 678 + 4 338 = 1 423 683 mm4 (table 142.4 cm4)
    float v[39];
    Rolled_I_Section_Values(200, 100, 5.6, 8.5, 12, v);
    EXPECT_NEAR(v[STEEL_PROFILE_A], 28.484, 0.002);
    EXPECT_NEAR(v[STEEL_PROFILE_IY], 1943.17, 0.01);
    EXPECT_NEAR(v[STEEL_PROFILE_IZ], 142.368, 0.001);
    EXPECT_NEAR(v[STEEL_PROFILE_WY], 194.317, 0.001);
    EXPECT_FLOAT_EQ(v[STEEL_PROFILE_WY], v[STEEL_PROFILE_WY2]);
    EXPECT_NEAR(v[STEEL_PROFILE_WZ], 142.368 / 5.0, 0.001);
    EXPECT_FLOAT_EQ(v[STEEL_PROFILE_ZS], 10.0f);
    EXPECT_FLOAT_EQ(v[STEEL_PROFILE_YS], 5.0f);
    // Without fillets the plate formulas hold exactly.
    Rolled_I_Section_Values(200, 100, 6, 10, 0, v);
    EXPECT_NEAR(v[STEEL_PROFILE_A], 30.8, 1e-5);
    EXPECT_NEAR(v[STEEL_PROFILE_IY], (100 * std::pow(200, 3) - 94 * std::pow(180, 3)) / 12 / 1e4, 1e-3);
    EXPECT_NEAR(v[STEEL_PROFILE_WPLY], (100 * 10 * 190 + 6 * 90 * 90) / 1e3, 1e-4);

    // Square hollow section 100 x 100 x 5 (EN 10219-2, r_o 10, r_i 5): A 18.4 cm2, I 271 cm4,
    // W_el 54.2, W_pl 64.6 cm3, I_t 441 cm4. By hand: A = 2·5·(100 + 100 − 10) − (4 − π)(10² − 5²)
    // = 1900 − 64.38 = 1835.6 mm2; I_t = t³p/3 + 2K·A_m with R_c 7.5, p = 380 − 15·(4 − π) =
    // 367.12, A_m = 95² − 56.25·(4 − π) = 8976.7, K = 2·A_m·t/p = 244.52: 440.5 cm4.
    Hollow_Section_Values(100, 100, 5, v);
    EXPECT_NEAR(v[STEEL_PROFILE_A], 18.356, 0.001);
    EXPECT_NEAR(v[STEEL_PROFILE_IY], 271.1, 0.1);
    EXPECT_FLOAT_EQ(v[STEEL_PROFILE_IY], v[STEEL_PROFILE_IZ]);
    EXPECT_NEAR(v[STEEL_PROFILE_WY], 54.2, 0.05);
    EXPECT_NEAR(v[STEEL_PROFILE_WPLY], 64.6, 0.2);
    EXPECT_NEAR(v[STEEL_PROFILE_IT], 440.5, 0.1);
    EXPECT_FLOAT_EQ(v[STEEL_PROFILE_R1], 1.0f);
    EXPECT_FLOAT_EQ(v[STEEL_PROFILE_R2], 0.5f);
    // Rectangular 200 x 100 x 8 (r_o 20, r_i 12): A 43.2 cm2, I_y 2091, I_z 705 cm4 (EN 10219-2).
    Hollow_Section_Values(200, 100, 8, v);
    EXPECT_NEAR(v[STEEL_PROFILE_A], 43.2, 0.05);
    EXPECT_NEAR(v[STEEL_PROFILE_IY], 2091, 1);
    EXPECT_NEAR(v[STEEL_PROFILE_IZ], 705, 1);

    // Equal angles (EN 10056-1): L 100 x 10 (r1 12, r2 6) A 19.2 cm2, e 2.82 cm, I_y = I_z 177,
    // I_u 280, I_v 73.0 cm4; L 50 x 5 (r1 7, r2 3.5) A 4.80, e 1.40, I_u 17.4, I_v 4.59.
    struct Angle {
        double b, t, r1, r2, a, e, iu, iv;
    } angles[] = {{100, 10, 12, 6, 19.2, 2.82, 280, 73.0}, {50, 5, 7, 3.5, 4.80, 1.40, 17.4, 4.59}};
    for (const Angle &l : angles) {
        Angle_Section_Values(l.b, l.b, l.t, l.r1, l.r2, v);
        EXPECT_NEAR(v[STEEL_PROFILE_A], l.a, 0.005 * l.a) << l.b;
        EXPECT_NEAR(v[STEEL_PROFILE_ZS], l.b / 10 - l.e, 0.005) << l.b;  // centroid from the top
        EXPECT_NEAR(v[STEEL_PROFILE_YS], l.b / 10 - l.e, 0.005) << l.b;
        EXPECT_NEAR(v[STEEL_PROFILE_IY], l.iu, 0.01 * l.iu) << l.b;
        EXPECT_NEAR(v[STEEL_PROFILE_IZ], l.iv, 0.01 * l.iv) << l.b;
        EXPECT_NEAR(std::fabs(v[STEEL_PROFILE_TAN_ALPHA]), 1.0, 1e-6) << l.b;
        // I_y of the legs' axes: (I_u + I_v)/2 = 177 for L 100 x 10.
    }
    Angle_Section_Values(100, 100, 10, 12, 6, v);
    EXPECT_NEAR((v[STEEL_PROFILE_IY] + v[STEEL_PROFILE_IZ]) / 2, 177, 0.5);
    // Without radii the outline is two plates: A = (2·100 − 10)·10, I_u + I_v = 2·I_y.
    Angle_Section_Values(100, 100, 10, 0, 0, v);
    EXPECT_NEAR(v[STEEL_PROFILE_A], 19.0, 1e-5);
    const double e = (100 * 10 * 50 + 90 * 10 * 5) / 1900.0;  // mm from the back of a leg
    const double iy = 10 * std::pow(100, 3) / 12 + 1000 * std::pow(50 - e, 2) + 90 * 1000 / 12.0 +
                      900 * std::pow(e - 5, 2);
    EXPECT_NEAR((v[STEEL_PROFILE_IY] + v[STEEL_PROFILE_IZ]) / 2, iy / 1e4, 1e-3);

    // I sections with 14 % flange slope (DIN 1025-1 table values): I 100 A 10.6, I_y 171, I_z 12.2;
    // I 200 A 33.4, I_y 2140, I_z 117, W_pl,y 2·S_y = 2·125 = 250; I 300 A 69.0, I_y 9800, I_z 451.
    struct Sloped {
        double h, b, tw, tf, r1, r2, a, iy, iz;
    } sloped[] = {{100, 50, 4.5, 6.8, 4.5, 2.7, 10.6, 171, 12.2},
                  {200, 90, 7.5, 11.3, 7.5, 4.5, 33.4, 2140, 117},
                  {300, 125, 10.8, 16.2, 10.8, 6.5, 69.0, 9800, 451}};
    for (const Sloped &i : sloped) {
        Sloped_I_Section_Values(i.h, i.b, i.tw, i.tf, i.r1, i.r2, 14, v);
        EXPECT_NEAR(v[STEEL_PROFILE_A], i.a, 0.005 * i.a) << i.h;
        EXPECT_NEAR(v[STEEL_PROFILE_IY], i.iy, 0.005 * i.iy) << i.h;
        EXPECT_NEAR(v[STEEL_PROFILE_IZ], i.iz, 0.006 * i.iz) << i.h;
        EXPECT_FLOAT_EQ(v[STEEL_PROFILE_SLOPE], 14.0f);
    }
    Sloped_I_Section_Values(200, 90, 7.5, 11.3, 7.5, 4.5, 14, v);
    EXPECT_NEAR(v[STEEL_PROFILE_WPLY], 250.0, 1.5);
    // Without slope and radii the outline gives the plate values exactly.
    Sloped_I_Section_Values(200, 100, 6, 10, 0, 0, 0, v);
    EXPECT_NEAR(v[STEEL_PROFILE_A], 30.8, 1e-4);
    EXPECT_NEAR(v[STEEL_PROFILE_IY], (100 * std::pow(200, 3) - 94 * std::pow(180, 3)) / 12 / 1e4, 1e-2);
    EXPECT_NEAR(v[STEEL_PROFILE_WPLY], (100 * 10 * 190 + 6 * 90 * 90) / 1e3, 1e-3);
    EXPECT_NEAR(v[STEEL_PROFILE_WPLZ], (2 * 10 * 100 * 100 / 4.0 + 180 * 36 / 4.0) / 1e3, 1e-3);
    // With radii and no slope it agrees with the closed form of the rolled sections (IPE 200).
    float closed[39];
    Rolled_I_Section_Values(200, 100, 5.6, 8.5, 12, closed);
    Sloped_I_Section_Values(200, 100, 5.6, 8.5, 12, 0, 0, v);
    for (int k : {STEEL_PROFILE_A, STEEL_PROFILE_IY, STEEL_PROFILE_IZ, STEEL_PROFILE_WPLY, STEEL_PROFILE_WPLZ})
        EXPECT_NEAR(v[k], closed[k], 1e-4 * closed[k]) << k;

    // UPN channels (EN 10365 table values): A, I_y, I_z, e_y from the back of the web.
    struct Channel {
        double h, b, tw, tf, r1, r2, slope, reference, a, iy, iz, e;
    } channels[] = {{100, 50, 6, 8.5, 8.5, 4.5, 8, 25, 13.5, 206, 29.3, 1.55},
                    {200, 75, 8.5, 11.5, 11.5, 6, 8, 37.5, 32.2, 1910, 148, 2.01},
                    {300, 100, 10, 16, 16, 8, 8, 50, 58.8, 8030, 495, 2.70},
                    {380, 102, 13.5, 16, 16, 8, 5, 44.25, 80.4, 15760, 615, 2.38}};
    for (const Channel &c : channels) {
        Channel_Section_Values(c.h, c.b, c.tw, c.tf, c.r1, c.r2, c.slope, c.reference, v);
        EXPECT_NEAR(v[STEEL_PROFILE_A], c.a, 0.005 * c.a) << c.h;
        EXPECT_NEAR(v[STEEL_PROFILE_IY], c.iy, 0.005 * c.iy) << c.h;
        EXPECT_NEAR(v[STEEL_PROFILE_IZ], c.iz, 0.008 * c.iz) << c.h;
        EXPECT_NEAR(v[STEEL_PROFILE_YS], c.e, 0.011) << c.h;
        EXPECT_NEAR(v[STEEL_PROFILE_WZ2], v[STEEL_PROFILE_IZ] / (c.b / 10 - v[STEEL_PROFILE_YS]), 1e-3);
    }
    Channel_Section_Values(200, 75, 8.5, 11.5, 11.5, 6, 8, 37.5, v);
    EXPECT_NEAR(v[STEEL_PROFILE_WPLY], 228.0, 1.5);  // 2·S_y = 2·114 cm3
    // Plates without slope and radii (web 10 x 200, flanges 90 x 10, b 100): A = 3800, the
    // equal-area line lies in the web at y = 1900/200 = 9.5 mm; W_pl,z is the sum of the first
    // moments of both parts about it.
    Channel_Section_Values(200, 100, 10, 10, 0, 0, 0, 0, v);
    const double m = 9.5;  // 200·m = 3800/2
    const double left = 200 * m * m / 2;
    const double right = 200 * (10 - m) * (10 - m) / 2 + 2 * 10 * 90 * (10 + 45 - m);
    EXPECT_NEAR(v[STEEL_PROFILE_WPLZ], (left + right) / 1e3, 1e-3);
    EXPECT_NEAR(v[STEEL_PROFILE_WPLY], (100 * 10 * 190 + 10 * 90 * 90) / 1e3, 1e-3);

    // Round tube D 114.3, t 5: A = π(11.43² − 10.43²)/4 = 17.169 cm2,
    // I = π(11.43⁴ − 10.43⁴)/64 = 256.92 cm4 (EN 10219-2: 257 cm4).
    Round_Tube_Values(114.3, 5.0, v);
    EXPECT_NEAR(v[STEEL_PROFILE_A], 17.169, 0.001);
    EXPECT_NEAR(v[STEEL_PROFILE_IY], 256.92, 0.01);
    EXPECT_NEAR(v[STEEL_PROFILE_IT], 2 * 256.92, 0.02);
    EXPECT_NEAR(v[STEEL_PROFILE_WPLY], (std::pow(11.43, 3) - std::pow(10.43, 3)) / 6, 1e-3);
}

}  // namespace

// The member section of a shipped hollow profile, as the member check builds it (run mode 1, the
// design run's converter options), in the centre-line mode and in the outline mode that the
// profile manager switches on: built without a message of the section model, with the table's
// A and I and the torsion constant of the closed cell. By hand (EN 10219-2 corners: r_o 2t, r_i t
// up to t = 6, 2.5t and 1.5t up to t = 10; centre-line radius r_c = (r_o + r_i) / 2):
//   QR 100 x 100 x 5: u_m = 2 (95 + 95) - 2 r_c (4 - pi) = 367.12 mm, A_m = 95 95 - r_c^2 (4 - pi)
//     = 8976.7 mm2, Bredt 4 A_m^2 t / u_m = 438.99 cm4; A = 2 t (h + b - 2t) - (4 - pi)(r_o^2 -
//     r_i^2) = 18.356 cm2, I 271.1 cm4.
//   RR 200 x 100 x 8: u_m = 2 (92 + 192) - 32 (4 - pi) = 540.53 mm, A_m = 92 192 - 256 (4 - pi)
//     = 17 444.2 mm2, Bredt 1801.5 cm4; A = 16 284 - 256 (4 - pi) = 43.242 cm2, I_y 2091,
//     I_z 705 cm4.
// The table adds the open part t^3 u_m / 3 (1.53 and 9.23 cm4) to Bredt's value.
TEST_F(ShippedProfiles, HollowSectionsBuildQuietlyWithTableValuesAndBredtsTorsion)
{
    const double pi = 3.14159265358979323846;
    const struct {
        const char *name;
        double h, b, t, ro, ri, A, Iy, Iz;
    } profiles[] = {{"QR100X100X5.0", 100, 100, 5, 10, 5, 18.356, 271.1, 271.1},
                    {"RR200X100X8.0", 200, 100, 8, 20, 12, 43.242, 2091, 705}};
    for (const auto &p : profiles) {
        const double rc = (p.ro + p.ri) / 2.0;
        const double um = 2.0 * (p.b - p.t) + 2.0 * (p.h - p.t) - 2.0 * rc * (4.0 - pi);
        const double am = (p.b - p.t) * (p.h - p.t) - rc * rc * (4.0 - pi);
        const double bredt = 4.0 * am * am * p.t / um / 1e4;
        const double open = p.t * p.t * p.t * um / 3.0 / 1e4;
        EXPECT_NEAR(2.0 * p.t * (p.h + p.b - 2.0 * p.t) / 100.0 -
                        (4.0 - pi) * (p.ro * p.ro - p.ri * p.ri) / 100.0,
                    p.A, 5e-4)
            << p.name;
        const STEEL_PROFILE *row = Find_Steel_Profile(p.name);
        ASSERT_NE(row, nullptr) << p.name;
        for (int outline : {0, 1}) {
            SCOPED_TRACE(std::string(p.name) + (outline ? " outline" : " centre line"));
            Reset_DWQB_Module_For_Tests();
            Reset_Profile_Converter_For_Tests();
            DWQB_Run_Mode = 1;
            Profile_Converter_Options = 0x1E01E;
            profileManagerSwitch = outline;
            MemberSection section{};
            Init_Member_Section(&section);
            testing::internal::CaptureStdout();
            const int set = Set_Member_Section(&section, 5, 100, p.name);
            const int made = Make_Member_Section_DWQB(&section, 0.5, nullptr, 1);
            // The outline mode walks the cell (winged-edge structure) for the outlines.
            _Winged_Edge_Structure();
            const std::string messages = testing::internal::GetCapturedStdout();
            EXPECT_EQ(set, 1);
            EXPECT_EQ(made, 1);
            EXPECT_EQ(messages, "");
            const double *v = DWQB_Current_Section.values;
            EXPECT_NEAR(v[DWQB_VAL_A], p.A, 5e-4);
            EXPECT_NEAR(v[DWQB_VAL_A], row->values[STEEL_PROFILE_A], 1e-4);
            EXPECT_NEAR(v[DWQB_VAL_I1], p.Iy, 0.001 * p.Iy);
            EXPECT_NEAR(v[DWQB_VAL_I2], p.Iz, 0.001 * p.Iz);
            EXPECT_NEAR(v[DWQB_VAL_I1], row->values[STEEL_PROFILE_IY], 1e-3);
            EXPECT_NEAR(v[DWQB_VAL_I2], row->values[STEEL_PROFILE_IZ], 1e-3);
            EXPECT_NEAR(v[DWQB_VAL_IT], bredt + open, 1e-3 * bredt);
            EXPECT_NEAR(v[DWQB_VAL_IT], bredt, 0.006 * bredt);
            Release_Member_Section(&section);
        }
    }
    profileManagerSwitch = 0;
    DWQB_Run_Mode = 0;
    Reset_Profile_Converter_For_Tests();
    Reset_DWQB_Module_For_Tests();
}

// The member sections of a shipped angle and tee, as the member check builds them (run mode 1,
// the design run's converter options), in the centre-line mode and in the outline mode of the
// profile manager: the table's values placed about the profile's own centroid. Centre-line
// model in cm, the box of the walls centred at the origin, z downwards, the top face at z = -5.
//
// L 100 x 10 (EN 10056-1: h = b = 100, t = 10, r1 = 12, r2 = 6 mm; A 19.2 cm2, e 2.82 cm,
// I_y = I_z 177, I_u 280, I_v 73.0 cm4). By hand with the heel at (0, 0) and the legs along +y and
// +z (mm): legs 10 x 100 at (5, 50) and 90 x 10 at (55, 5); root fillet (1 - pi/4) 12^2 = 30.90
// mm2 at 10 + 2.680 from both legs; the two toe roundings (1 - pi/4) 6^2 = 7.726 mm2 taken off.
//   A = 1000 + 900 + 30.90 - 2 7.726 = 1915.45 mm2 = 19.15 cm2
//   e = (1000 5 + 900 55 + 30.90 12.680 - 7.726 (8.660 + 98.660)) / 1915.45 = 28.22 mm
//   I_y = I_z = 176.68 cm4, I_yz = -103.67 cm4 (legs and fillet about their own centroids and
//   the parallel axes), I_u = 176.68 + 103.67 = 280.35 cm4, I_v = 176.68 - 103.67 = 73.01 cm4.
// In the section model the upright leg stands at y = 4.5, the lower leg at z = 4.5, the heel at
// (5, 5): the centroid lies 2.822 cm inside the heel at y_s = z_s = 2.178, the first principal
// axis along the symmetry line through the heel (alpha = 45 degrees). The points of the walls'
// faces at the heel, (5, 4.5) and (4.5, 5), lie eta = (2.822 + 2.322) / sqrt 2 = 3.637 cm towards
// the heel; the inner face corners of the leg tips, (4, -5) and (-5, 4), eta = (1.822 - 7.178) /
// sqrt 2 = -3.787 cm; the outer ones zeta = -+10 / sqrt 2 = -+7.071 cm off the symmetry line.
//   M_2 = 1 kNm: sigma = -M_2 eta / I_v = -100 3.637 / 73.01 = -4.982 kN/cm2 at the heel,
//   +100 3.787 / 73.01 = +5.187 kN/cm2 at the leg tips (-49.8 / +51.9 N/mm2); with N = 200 kN
//   N/A = 10.441 kN/cm2 more at every point: M_2 = +-2 kNm gives at most 10.441 + 2 5.187 =
//   20.815 (208.2 N/mm2) or 10.441 + 2 4.982 = 20.405 kN/cm2 (204.1 N/mm2).
//   M_1 = 1 kNm: -+100 7.071 / 280.35 = -+2.522 kN/cm2.
//
// T 100 (EN 10055, tabulated: A 20.9 cm2, I_y 179, I_z 88.3 cm4, centroid 2.74 cm below the
// flange top): the flange top at z = -5, the web tip at z = +5, the centroid at z_s = -5 + 2.74 =
// -2.26. M_1 = 1 kNm: sigma = 100 (z - z_s) / 179 = 100 (-2.74) / 179 = -1.531 kN/cm2 at the
// flange top, 100 7.26 / 179 = +4.056 kN/cm2 at the web tip.
TEST_F(ShippedProfiles, AnglesAndTeesAreRatedAboutTheirOwnCentroid)
{
    const double pi = 3.14159265358979323846;
    struct Case {
        const char *name;
        double A, ys, zs, alpha, I1, I2;
        double N, M1, M2, sigmaMin, sigmaMax;  // kN, kNcm, kN/cm2
    } cases[] = {
        {"L100X10", 19.15, 2.178, 2.178, pi / 4, 280.35, 73.01, 0, 0, 100, -4.982, 5.187},
        {"L100X10", 19.15, 2.178, 2.178, pi / 4, 280.35, 73.01, 200, 0, 200, 10.441 - 2 * 4.982,
         10.441 + 2 * 5.187},
        {"L100X10", 19.15, 2.178, 2.178, pi / 4, 280.35, 73.01, 200, 0, -200, 10.441 - 2 * 5.187,
         10.441 + 2 * 4.982},
        {"L100X10", 19.15, 2.178, 2.178, pi / 4, 280.35, 73.01, 0, 100, 0, -2.522, 2.522},
        {"T100", 20.9, 0, -2.26, 0, 179, 88.3, 0, 100, 0, -1.531, 4.056},
    };
    for (const Case &c : cases) {
        for (int outline : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (outline ? " outline" : " centre line") + " N " +
                         std::to_string(c.N) + " M1 " + std::to_string(c.M1));
            Reset_DWQB_Module_For_Tests();
            Reset_Profile_Converter_For_Tests();
            DWQB_Run_Mode = 1;
            Profile_Converter_Options = 0x1E01E;
            profileManagerSwitch = outline;
            MemberSection section{};
            Init_Member_Section(&section);
            testing::internal::CaptureStdout();
            EXPECT_EQ(Set_Member_Section(&section, 5, 100, c.name), 1);
            EXPECT_EQ(Make_Member_Section_DWQB(&section, 0.5, nullptr, 1), 1);
            if (outline)
                _Winged_Edge_Structure();
            EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
            const double *v = DWQB_Current_Section.values;
            EXPECT_NEAR(v[DWQB_VAL_A], c.A, 0.001 * c.A);
            EXPECT_NEAR(v[DWQB_VAL_YS], c.ys, 0.002);
            EXPECT_NEAR(v[DWQB_VAL_ZS], c.zs, 0.002);
            EXPECT_NEAR(v[DWQB_VAL_ALPHA], c.alpha, 1e-6);
            EXPECT_NEAR(v[DWQB_VAL_I1], c.I1, 0.001 * c.I1);
            EXPECT_NEAR(v[DWQB_VAL_I2], c.I2, 0.001 * c.I2);
            if (!outline) {
                ASSERT_EQ(Evaluate_Member_Stresses(c.N, 0, 0, 0, c.M1, c.M2, 0, 0), 0);
                EXPECT_NEAR(DWQB_Current_Stress_Results.sigma_min, c.sigmaMin, 0.003);
                EXPECT_NEAR(DWQB_Current_Stress_Results.sigma_max, c.sigmaMax, 0.003);
            }
            Release_Member_Section(&section);
        }
    }
    profileManagerSwitch = 0;
    DWQB_Run_Mode = 0;
    Reset_Profile_Converter_For_Tests();
    Reset_DWQB_Module_For_Tests();
}

// A closed profile written in a form the profile table does not hold ("QR100X100X5" for
// QR100X100X5.0, a blank inside the name) takes its shape from the name's letters and zero
// dimensions: its walls collapse into a point. The conversion fails (the member check then names
// the section as not buildable) without a message of the section model in either mode; in the
// outline mode the collapsed ring once had two faces of area 0, both counted as cells
// ("4 + 2 - 4 - 1 = 1 != 0", for the round tube "16 + 2 - 16 - 1").
TEST_F(ShippedProfiles, ClosedProfilesTheTableLacksFailWithoutSectionModelMessages)
{
    for (const char *name : {"QR100X100X5", "RR200X100X8", "QR 100X100X5.0", "R114.3X5"}) {
        for (int outline : {0, 1}) {
            SCOPED_TRACE(std::string(name) + (outline ? " outline" : " centre line"));
            Reset_DWQB_Module_For_Tests();
            Reset_Profile_Converter_For_Tests();
            DWQB_Run_Mode = 1;
            profileManagerSwitch = outline;
            MemberSection section{};
            Init_Member_Section(&section);
            testing::internal::CaptureStdout();
            EXPECT_EQ(Set_Member_Section(&section, 5, 100, name), 1);
            const int made = Make_Member_Section_DWQB(&section, 0.5, nullptr, 1);
            const std::string messages = testing::internal::GetCapturedStdout();
            EXPECT_EQ(section.profileNumber, 0);
            EXPECT_EQ(made, 0);
            EXPECT_EQ(messages, "");
            EXPECT_EQ(DWQB_Current_Stress_Table.kind, 0);
            Release_Member_Section(&section);
        }
    }
    profileManagerSwitch = 0;
    DWQB_Run_Mode = 0;
    Reset_Profile_Converter_For_Tests();
    Reset_DWQB_Module_For_Tests();
}
