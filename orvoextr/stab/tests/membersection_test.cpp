// Member sections: the record and its text form, the conversion into the thin-walled section
// (IPE 300 with its published table values, parametric shapes, solids, sections by values, the
// cache) and the member stresses on the converted section.
#include "orvoextr/stab/membersection.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "orvoextr/stab/secmodel.h"
#include "orvoextr/stab/secoutline.h"
#include "orvoextr/stab/stmember.h"
#include "platform/orvowin/stringlist.h"
#include "membersectionfixture.h"

namespace {

// A channel 100 x 50 with table values chosen apart, so that every exchange shows.
std::vector<float> u100Values()
{
    // All 35 places start at 0, so a place not set below reads as absent from the row. The
    // centroid lies 1.55 from the back of a channel 5 wide, which puts it at 2.5 - 1.55 = 0.95
    // from the middle of the box.
    std::vector<float> v(35, 0.0f);
    v[0] = 10, v[1] = 5, v[2] = 0.6f, v[3] = 0.85f, v[4] = 13.5f, v[6] = 5, v[7] = 1.55f;
    // From place 9 on this older record lies one place below the catalogue numbering: 13 is the
    // strong-axis moment (catalogue place 14), 14 and 15 its two moduli, 17 the plastic modulus,
    // 18 the weak-axis moment, 19 and 20 its moduli, 22 the weak plastic modulus. The moduli carry
    // signs, one negative in each pair.
    v[13] = 206, v[14] = -41.2f, v[15] = 41.2f, v[17] = 49, v[18] = 29.3f;
    v[19] = -8.5f, v[20] = 19, v[22] = 16.2f;
    return v;
}

// The tests share process-wide state: the profile table file, the cache of the last converted
// section and the current section and stress table. A test that needs table profiles therefore
// writes the table first, and one that needs a real rebuild resets the section cache itself.
class MemberSectionTest : public MemberSectionFiles {
protected:
    // HE100B, HEB100, IPE300 (record 3), L100X10, U100.
    void writeFixtureTable()
    {
        // The order of the records is their profile number, counted from 1. Other tests rely on 3
        // for IPE300, 4 for L100X10 and 5 for U100, so a new record belongs at the end.
        writeTable(tableRecord("HE100B", {10, 10, 0.6f, 1.0f}) +
                   tableRecord("HEB100", {10, 10, 0.6f, 1.0f}) +
                   tableRecord("IPE300", ipe300Values()) +
                   tableRecord("L100X10", {10, 10, 1.0f, 1.0f}, "S  L") +
                   tableRecord("U100", u100Values(), "S  U"));
    }
    static std::string padded(const char *prefix, const char *name)
    {
        // The converter's name has fixed columns: 4 for the prefix, where "-" asks for the turned
        // profile, and 35 for the name padded with blanks, 39 characters in all.
        char buf[64];
        std::snprintf(buf, sizeof buf, "%-4s%-35s", prefix, name);
        return buf;
    }
    // Converts a shape given by its kind number and dimensions instead of a table profile. The
    // result is the converter's code, 0 when the section was built; the section itself is then
    // read through values() and table().
    static int buildParametric(int kind, std::vector<float> d, int mode = 1)
    {
        SectionDescription descr{2, 5, 0, 0, 0, kind, 0};
        ShapeDimensions dims{};
        // Dimensions not given stay 0 from the initialisation. The loop runs over the caller's
        // list, so that list must not be longer than dims.d.
        for (size_t i = 0; i < d.size(); ++i)
            dims.d[i] = d[i];
        return Make_Profile_DWQB(nullptr, &descr, "    ", &dims, mode, nullptr, nullptr);
    }
    // Both accessors refer to the global current section, so what they show changes with the next
    // conversion; a value needed for a later comparison has to be copied first.
    const double *values() const { return DWQB_Current_Section.values; }
    const DWQB_Stress_Table &table() const { return DWQB_Current_Stress_Table; }
};

TEST_F(MemberSectionTest, InitGivesTheDefaultIpe300)
{
    MemberSection rec{};
    ASSERT_EQ(Init_Member_Section(&rec), 1);
    EXPECT_STREQ(rec.name, "IPE300");
    EXPECT_EQ(rec.profileNumber, 311);  // no table: the original number
    EXPECT_EQ(rec.family, 5);
    EXPECT_EQ(rec.entry, 32);
    EXPECT_EQ(rec.grade, 5);
    EXPECT_EQ(rec.setting, 110);
    EXPECT_EQ(rec.word9, 7319);
    EXPECT_EQ(rec.aux_values[0], 180.0);
    EXPECT_EQ(rec.aux_values[1], 1.0);
    EXPECT_EQ(rec.aux_values[2], 0.0);
    EXPECT_EQ(rec.tapered, 0);
    EXPECT_EQ(rec.imported, nullptr);
    writeFixtureTable();
    // The first initialisation ran before the table existed and took the number 311. The table
    // state is reset after the file is written, so that the second one looks the profile up and
    // finds record 3.
    Reset_Profile_Table_State();
    Init_Member_Section(&rec);
    EXPECT_EQ(rec.profileNumber, 3);  // the table's own number of IPE300
    EXPECT_EQ(Init_Member_Section(nullptr), 0);
}

TEST_F(MemberSectionTest, SetFillsTheProfileDimensions)
{
    writeFixtureTable();
    MemberSection rec{};
    ASSERT_EQ(Set_Member_Section(&rec, 5, 100, "IPE300"), 1);
    EXPECT_EQ(rec.profileNumber, 3);
    EXPECT_EQ(rec.setting, 100);
    EXPECT_FLOAT_EQ(rec.start[0], 30);
    EXPECT_FLOAT_EQ(rec.start[1], 15);
    // For a table profile place 5 of the dimensions is the flange thickness and place 6 the web
    // thickness. Other member types use the same places for other dimensions.
    EXPECT_FLOAT_EQ(rec.start[5], 1.07f);
    EXPECT_FLOAT_EQ(rec.start[6], 0.71f);
    // A record set from a single name is not tapered, so both ends carry the same ten dimensions.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(rec.end[i], rec.start[i]);
    // The return value does not tell that a name is unknown: the call still gives 1, and only a
    // profile number of 0 or less shows it.
    ASSERT_EQ(Set_Member_Section(&rec, 5, 100, "NIX1"), 1);
    EXPECT_LE(rec.profileNumber, 0);  // unknown profile
}

TEST_F(MemberSectionTest, CommonDimensionsCarryAShapeOver)
{
    writeFixtureTable();
    MemberSection rec{};
    Set_Member_Section(&rec, 5, 100, "IPE300");
    // The two sets hold the dimensions of the start and the end in an order that does not depend
    // on the member type. They are the step between reading a record as one type and writing it as
    // another.
    UniformDimensions a, b;
    ASSERT_EQ(Get_Uniform_Dimensions(&rec, &a, &b), 1);
    // The type is changed before the dimensions are applied, because the places they are written
    // to follow from the record's type at that moment.
    rec.mode = 1, rec.type = 8;
    ASSERT_EQ(Apply_Uniform_Dimensions(&rec, &a, &b), 1);
    // In type 8 the web 0.71 stands in place 3 and the flange 1.07 in places 4 and 5. The last two
    // places come out as 1.42, twice the web thickness.
    const double standard[8] = {30, 15, 15, 0.71, 1.07, 1.07, 1.42, 1.42};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(rec.start[i], standard[i], 1e-6) << i;
    // A parametric I: the second width and the offsets come from the width.
    MemberSection par{};
    const UniformDimensions i20 = {{20, 10, 0.6, 1.0, 10, 4, 2, 2, 1.0, 1.0}};
    Set_Parametric_Member_Section(&par, 5, 100, 0, 0, &i20, &i20);
    EXPECT_DOUBLE_EQ(par.start[0], 20);
    // As an I (type 0) the record keeps its web thickness in place 6. After the change to type 8
    // the same place holds 2.0, which is why dimensions cannot be copied from type to type place
    // by place.
    EXPECT_DOUBLE_EQ(par.start[6], 0.6);
    ASSERT_EQ(Get_Uniform_Dimensions(&par, &a, &b), 1);
    par.type = 8;
    Apply_Uniform_Dimensions(&par, &a, &b);
    EXPECT_DOUBLE_EQ(par.start[2], 4.0);  // 0.4 * width
    EXPECT_DOUBLE_EQ(par.start[6], 2.0);  // 0.2 * width
    EXPECT_DOUBLE_EQ(par.start[7], 2.0);
    // Unknown profile: the defaults.
    Set_Member_Section(&rec, 5, 100, "NIX1");
    // The record held 30 x 15 before. An unknown name replaces these with the default 20 x 10
    // instead of leaving the former profile's dimensions behind.
    EXPECT_EQ(rec.start[0], 20);
    EXPECT_EQ(rec.start[1], 10);
}

TEST_F(MemberSectionTest, RectanglesAndMemberTypes)
{
    MemberSection rec{};
    const UniformDimensions u = {{20, 10, 6, 1, 10, 4, 2, 2, 1, 1}};
    const UniformDimensions v = {{40, 10, 8, 1, 10, 4, 2, 2, 1, 1}};
    Set_Parametric_Member_Section(&rec, 5, 100, 10, 1, &u, &v);  // depth 20 -> 40, width 6 -> 8
    // Both start at -1, so that the zeros expected further down can only come from the call
    // itself.
    double d = -1, w = -1;
    // Halfway along, the depth is 20 + 0.5 * 20 = 30 and the width 6 + 0.5 * 2 = 7. The width of
    // this type comes from the third common dimension (6 and 8), not from the second, which is 10
    // at both ends.
    EXPECT_EQ(Get_Rectangle_Dimensions(&rec, 0.5, &d, &w), 1);
    EXPECT_DOUBLE_EQ(d, 30);
    EXPECT_DOUBLE_EQ(w, 7);
    // A record of another type is no rectangle: the call gives 0 and sets both results to 0 rather
    // than leaving the 30 and 7 of the call before.
    rec.type = 0;
    EXPECT_EQ(Get_Rectangle_Dimensions(&rec, 0.5, &d, &w), 0);
    EXPECT_EQ(d, 0.0);
    EXPECT_EQ(w, 0.0);
    // The member type is derived from the name alone, no table being written in this test; -1
    // stands for a name no type fits.
    EXPECT_EQ(Profile_Member_Type("IPE300"), 0);
    EXPECT_EQ(Profile_Member_Type("L20X3"), 4);
    EXPECT_EQ(Profile_Member_Type("XYZ"), -1);
}

TEST_F(MemberSectionTest, RoundTubeNamesAndIndexes)
{
    int d = 0, pos = 0, t = 0;
    // The name is split into places in the lists of standard sizes: diameter 28 is 114.3,
    // thickness 13 is 5.0. The third result is the place among the thicknesses this diameter
    // allows; its range begins at index 5, hence 13 - 5 = 8.
    EXPECT_EQ(Parse_Tube_Profile_Name("R114.3X5.0", &d, &pos, &t), 1);
    EXPECT_EQ(d, 28);
    EXPECT_EQ(t, 13);
    EXPECT_EQ(pos, 8);
    // Without the leading R nothing is recognised and the diameter index is -1. In the next case
    // the diameter is known but not the thickness, so the diameter index stays 28 and only the
    // thickness becomes -1.
    EXPECT_EQ(Parse_Tube_Profile_Name("114.3X5.0", &d, &pos, &t), 0);
    EXPECT_EQ(d, -1);
    EXPECT_EQ(Parse_Tube_Profile_Name("R114.3X1.0", &d, &pos, &t), 0);  // not in the range
    EXPECT_EQ(d, 28);
    EXPECT_EQ(t, -1);
    // Indexes past the end are pulled back to the last diameter, 54, and to the last thickness it
    // allows, 32. The place 20 within the range means that the range of this diameter begins at 32
    // - 20 = 12.
    d = 60, t = 40;
    Clamp_Tube_Indexes(&d, &t, &pos);
    EXPECT_EQ(d, 54);
    EXPECT_EQ(t, 32);
    EXPECT_EQ(pos, 20);
    writeTable(tableRecord("IPE300", {30}) + tableRecord("R10.2X1.0", {1.02f}) +
               tableRecord("R114.3X5.0", {11.43f}));
    char name[40];
    EXPECT_EQ(Find_Tube_Profile_Name(28, 13, name), 1);
    // The name comes back padded with blanks to 15 characters, so a comparison with the bare name
    // would fail.
    EXPECT_EQ(std::string(name), "R114.3X5.0     ");
    // Thickness 14 lies inside the range 5 to 30 of this diameter, but the table has no such
    // record. The result is then 0 and the name a placeholder, not an empty text.
    EXPECT_EQ(Find_Tube_Profile_Name(28, 14, name), 0);
    EXPECT_STREQ(name, " ??? ");
    EXPECT_EQ(Find_Tube_Profile_Name(28, 2, name), 0);  // outside the diameter's range

    PS_STRINGLIST *list = Create_Stringlist_of_PS();
    EXPECT_EQ(Fill_Tube_Diameter_List(list), 55);
    EXPECT_STREQ(Stringlist_Text_of_PS(list, 0), "  10.2");
    EXPECT_STREQ(Stringlist_Text_of_PS(list, 54), "1016.0");
    // The list is emptied before it is used again, since texts 0 and 25 are read below as the
    // first and last thickness.
    Truncate_Stringlist_of_PS(list, 0);
    EXPECT_EQ(Fill_Tube_Thickness_List(28, list), 26);  // 114.3: indices 5..30
    EXPECT_STREQ(Stringlist_Text_of_PS(list, 0), " 2.0");
    EXPECT_STREQ(Stringlist_Text_of_PS(list, 25), "32.0");
    // The 55 diameters have the indexes 0 to 54, so 55 is the first one outside and adds no
    // thickness.
    EXPECT_EQ(Fill_Tube_Thickness_List(55, list), 0);
    Free_Stringlist_of_PS(list);
}

TEST_F(MemberSectionTest, TaperedRecordsInterpolateAndCut)
{
    MemberSection rec{};
    Init_Member_Section(&rec);
    rec.mode = 1, rec.type = 0, rec.tapered = 1;
    // Only the depth differs between the ends. At x = 0.25 it is 30 + 0.25 * 20 = 35.
    rec.start[0] = 30, rec.end[0] = 50;
    SectionDescription d{};
    ShapeDimensions dims{};
    char name[44];
    const struct { double x, depth; } cases[] = {{0.25, 35}, {0.0, 30}, {1.0, 50}};
    for (const auto &c : cases) {
        ASSERT_EQ(Get_Member_Section_At(&rec, c.x, &d, &dims, name), 1);
        EXPECT_FLOAT_EQ(dims.d[0], c.depth) << c.x;
        // A parametric type is described by a kind one higher than itself, here type 0 as kind 1,
        // because kind 0 stands for a profile of the table.
        EXPECT_EQ(d.kind, 1);
    }
    MemberSection cut = rec;
    // Both new ends are interpolated from the old ones: 30 + 0.25 * 20 = 35 and 30 + 0.75 * 20 =
    // 45. The record is a copy, as the cut changes it in place.
    Cut_Member_Section(&cut, 0.25, 0.75);
    EXPECT_DOUBLE_EQ(cut.start[0], 35);
    EXPECT_DOUBLE_EQ(cut.end[0], 45);
    cut = rec;
    // A cut this close to the start counts as the start itself. Plain interpolation would give
    // 30.000002, which the exact comparison below would refuse.
    Cut_Member_Section(&cut, 1e-7, 0.5);
    EXPECT_DOUBLE_EQ(cut.start[0], 30);
    EXPECT_DOUBLE_EQ(cut.end[0], 40);
    MemberSection at{};
    // A copy taken at one position has the same depth at both ends: 30 + 0.5 * 20 = 40.
    Copy_Member_Section_At(&at, &rec, 0.5);
    EXPECT_DOUBLE_EQ(at.start[0], 40);
    EXPECT_DOUBLE_EQ(at.end[0], 40);
}

TEST_F(MemberSectionTest, DimensionTableOfTheParametricTypes)
{
    MemberSection rec{};
    Init_Member_Section(&rec);
    rec.mode = 1;
    // Each place holds its own number plus 1, so an expected value names the place it was taken
    // from: 7 means place 6. A 0 in the table below is a zero that was written, since no place
    // holds 0.
    for (int i = 0; i < 10; ++i)
        rec.start[i] = rec.end[i] = i + 1;  // S_i = i + 1
    SectionDescription d{};
    char name[44];
    const float U = -7.0f;  // not written
    // Each row gives the member type, the kind it is described by and the source of each
    // dimension. Type 5, for example, takes its four dimensions from places 0, 1, 6 and 5 and
    // leaves the other four alone.
    const struct { int type, kind; float dims[8]; } cases[] = {
        {5, 6, {1, 2, 7, 6, U, U, U, U}},
        {11, 12, {1, 0, U, U, U, U, U, U}},
        {7, 8, {3, 1, 5, 0, 3, 1, 4, 4}},
        {8, 9, {3, 6, 7, 8, 2, 5, 8, 1}},
        {12, 13, {1, 6, 5, 7, 2, 3, U, U}},
    };
    for (const auto &c : cases) {
        rec.type = c.type;
        ShapeDimensions dims;
        // The marker is filled in again for each type; otherwise places left alone by one type
        // would still show the dimensions of the type before.
        std::fill(dims.d, dims.d + 8, U);
        ASSERT_EQ(Get_Member_Section_At(&rec, 0.0, &d, &dims, name), 1);
        EXPECT_EQ(d.kind, c.kind);
        for (int k = 0; k < 8; ++k)
            EXPECT_FLOAT_EQ(dims.d[k], c.dims[k]) << "type " << c.type << " D" << k;
    }
    // Type 13 is one past the last parametric type listed above and has no shape, so the record
    // cannot be described.
    rec.type = 13;
    ShapeDimensions dims{};
    EXPECT_EQ(Get_Member_Section_At(&rec, 0.0, &d, &dims, name), 0);
    EXPECT_EQ(Get_Member_Section_At(&rec, 0.0, nullptr, &dims, name), 0);
}

TEST_F(MemberSectionTest, TurnedProfileHasThePaddedName)
{
    MemberSection rec{};
    Init_Member_Section(&rec);
    std::strcpy(rec.name, "L100X10");
    // The turned flag reaches the converter only through the name: it puts "-" into the 4-column
    // prefix. The length is 4 + 7 + 28 = 39, the same layout that padded() makes.
    rec.turned = 1;
    rec.profileNumber = 4;
    SectionDescription d{};
    ShapeDimensions dims{};
    char name[44];
    ASSERT_EQ(Get_Member_Section_At(&rec, 0.0, &d, &dims, name), 1);
    EXPECT_EQ(std::string(name), std::string("-   L100X10") + std::string(28, ' '));
    EXPECT_EQ(std::strlen(name), 39u);
    EXPECT_EQ(d.kind, 0);
    EXPECT_EQ(d.profileNumber, 4);
    rec.type = MEMBER_SECTION_TYPE_IMPORTED;  // no store of imported sections: cannot be described
    EXPECT_EQ(Get_Member_Section_At(&rec, 0.0, &d, &dims, name), 0);
}

TEST_F(MemberSectionTest, TextFormIsExactAndReadsBack)
{
    MemberSection rec{};
    Init_Member_Section(&rec);
    rec.start[0] = 12.5;
    TempDir tmp{"msect"};
    const std::string path = tmp.file("rec.txt");
    // One stream serves for writing and reading. Between the two directions it has to be
    // positioned anew, which the rewind calls do.
    FILE *fp = std::fopen(path.c_str(), "w+b");
    ASSERT_NE(fp, nullptr);
    ASSERT_EQ(Write_Member_Section(fp, &rec), 1);
    std::rewind(fp);
    std::string text(4096, '\0');
    text.resize(std::fread(&text[0], 1, text.size(), fp));
    const std::string z = " 0.000000";
    std::string zeros8;
    for (int i = 0; i < 8; ++i)
        zeros8 += z;
    // Three rows of ten numbers follow the two head lines: the auxiliary values, the start and the
    // end dimensions. Then come the name in its bracket characters and the position of the
    // imported section, 0 for none. The number 311 appears because this test writes no profile
    // table.
    const std::string golden = "0 5 110\n 0 5 32 0 0 311 0 0 0 7319\n 180.000000 1.000000" +
                               zeros8 + "\n 12.500000" + z + zeros8 + "\n" + zeros8 + z + z +
                               "\n\xAEIPE300\xAF\n0\n";
    EXPECT_EQ(text, golden);
    std::rewind(fp);
    MemberSection back;
    // The record is filled with a pattern, so that a byte the reader leaves out shows up in the
    // comparison below. The pointer is set to null afterwards, since the pattern would be no valid
    // address.
    std::memset(&back, 0x55, sizeof back);
    back.imported = nullptr;
    ASSERT_EQ(Read_Member_Section(fp, &back), 1);
    std::fclose(fp);
    // The comparison covers the whole record, including the characters behind the end of the name,
    // so the reader has to set those too.
    EXPECT_EQ(std::memcmp(&back, &rec, sizeof rec), 0);

    // Each refused text breaks at another point: the store position, the name, the head line or a
    // row of dimensions. A name added here that begins with a hexadecimal digit needs a split
    // literal after \xAE, or the digit joins the escape.
    const struct { const char *text; int ok; } reads[] = {
        {"999 5 110\n 0 5 32 0 0 311 0 0 0 7319\n 0 0 0 0 0 0 0 0 0 0\n 0 0 0 0 0 0 0 0 0 0\n"
         " 0 0 0 0 0 0 0 0 0 0\n\xAEQ\xAF\n0\n", 1},
        {"999 5 110\n 0 5 32 0 0 311 0 0 0 7319\n 0 0 0 0 0 0 0 0 0 0\n 0 0 0 0 0 0 0 0 0 0\n"
         " 0 0 0 0 0 0 0 0 0 0\n\xAEQ\xAF\n3\n", 0},  // position the store does not have
        {"0 5 110\n 0 5 32 0 0 311 0 0 0 7319\n 0 0 0 0 0 0 0 0 0 0\n 0 0 0 0 0 0 0 0 0 0\n"
         " 0 0 0 0 0 0 0 0 0 0\n\xAE\xAF\n0\n", 0},  // empty name
        {"0 5 110\n 0 5 32 0 0 311 0 0 0 7319\n 0 0 0 0 0 0 0 0 0 0\n 0 0 0 0 0 0 0 0 0 0\n"
         " 0 0 0 0 0 0 0 0 0 0\nIPE300\n0\n", 0},  // no bracketed name
        {"0 5 x\n", 0},
        {"0 5 110\n 0 5 32 0 0 311 0 0 0 7319\n 0 0 0 zz\n", 0},
    };
    for (const auto &r : reads) {
        const std::string p = tmp.write("r.txt", r.text);
        FILE *in = std::fopen(p.c_str(), "rb");
        MemberSection m{};
        Init_Member_Section(&m);
        EXPECT_EQ(Read_Member_Section(in, &m), r.ok) << r.text;
        if (r.ok) {
            EXPECT_EQ(m.imported, nullptr);
        }
        std::fclose(in);
    }
}

TEST_F(MemberSectionTest, Ipe300BecomesTheThinWalledSectionWithItsTableValues)
{
    writeFixtureTable();
    // The fourth word is the profile number, 3 for IPE300, and the sixth the kind, 0 for a profile
    // of the table.
    SectionDescription d{2, 5, 0, 3, 0, 0, 0};
    ASSERT_EQ(Make_Profile_DWQB(nullptr, &d, padded("", "IPE300").c_str(), nullptr, 1, nullptr,
                                nullptr),
              0);
    const DWQB_Section &S = DWQB_Current_Section;
    EXPECT_EQ(S.n_lines_saved, 5);
    EXPECT_NEAR(values()[DWQB_VAL_YMIN], -7.5, 1e-9);
    EXPECT_NEAR(values()[DWQB_VAL_YMAX], 7.5, 1e-9);
    EXPECT_NEAR(values()[DWQB_VAL_ZMIN], -15, 1e-9);
    EXPECT_NEAR(values()[DWQB_VAL_ZMAX], 15, 1e-9);
    // The area is the table's. The plates alone, without the root fillets, would give 2 * 15 *
    // 1.07 + 27.86 * 0.71 = 51.88.
    EXPECT_NEAR(values()[DWQB_VAL_A], 53.81, 1e-4);
    EXPECT_NEAR(values()[DWQB_VAL_YS], 0, 1e-9);
    EXPECT_NEAR(values()[DWQB_VAL_ZS], 0, 1e-9);
    EXPECT_NEAR(values()[DWQB_VAL_ALPHA], 0, 1e-12);
    EXPECT_NEAR(values()[DWQB_VAL_I1], 8356, 1e-2);
    EXPECT_NEAR(values()[DWQB_VAL_I2], 603.8, 1e-3);
    EXPECT_NEAR(values()[DWQB_VAL_IT], 20.12, 1e-4);
    EXPECT_NEAR(values()[DWQB_VAL_IOMEGA], 125.9e3, 1);
    EXPECT_NEAR(values()[DWQB_VAL_WPL_Y], 628.4, 1e-3);
    EXPECT_NEAR(values()[DWQB_VAL_WPL_Z], 125.2, 1e-3);
    const DWQB_Stress_Table &T = table();
    EXPECT_EQ(T.kind, 1);
    // The flat width runs from root to root: for a flange half 7.5 less half the web and the
    // radius 1.5, for the web 30 less both flanges and both radii.
    const double flange = (7.5 - 0.355 - 1.5) / 1.07, web = (30 - 2.14 - 3.0) / 0.71;
    EXPECT_NEAR(flange, 5.276, 1e-3);
    EXPECT_NEAR(web, 35.01, 1e-2);
    for (int i = 0; i < 5; ++i) {
        // Class 2 marks the web, which is held at both edges, and class 0 a flange half with one
        // free edge. The points of a wall begin at a multiple of 33 and its end point lies 30
        // further, so the web has its ends at 66 and 96.
        EXPECT_EQ(T.row_class[i], i == 2 ? 2 : 0) << i;
        EXPECT_NEAR(T.ct[i], i == 2 ? web : flange, 1e-5) << i;
        EXPECT_EQ(T.row_points[i][0], 33 * i);
        EXPECT_EQ(T.row_points[i][1], 33 * i + 30);
    }
    // The table holds the stress from a unit moment, z / I. Its extremes therefore belong to the
    // outer faces at z = 15 and -15, not to the flange axes.
    double lo = 0, hi = 0;
    for (int i = 0; i < T.n_values; ++i)
        lo = std::min(lo, T.s_M1[i]), hi = std::max(hi, T.s_M1[i]);
    EXPECT_NEAR(hi, 15.0 / 8356, 1e-9);
    EXPECT_NEAR(lo, -15.0 / 8356, 1e-9);
}

TEST_F(MemberSectionTest, DesignRunSequenceGivesTheFlangeStress)
{
    writeFixtureTable();
    Reset_Profile_Section_Cache();
    MemberSection rec{};
    Init_Member_Section(&rec);
    ASSERT_EQ(Set_Member_Section(&rec, 5, 100, "IPE300"), 1);
    // Success is 1 here, while Make_Profile_DWQB gives 0 for a section that was built; the two
    // codes must not be mixed up.
    ASSERT_EQ(Make_Member_Section_DWQB(&rec, 0.5, nullptr, 1), 1);
    // Describing the record again fills in the kind and the number but leaves the first word as
    // the caller set it. It also leaves the converted section alone, as the moment checked below
    // shows.
    SectionDescription d{2, 0, 0, 0, 0, 0, 0};
    ShapeDimensions dims{};
    char name[44];
    ASSERT_EQ(Get_Member_Section_At(&rec, 0.0, &d, &dims, name), 1);
    EXPECT_EQ(d.kind, 0);
    EXPECT_EQ(d.profileNumber, 3);
    EXPECT_EQ(d.family, 2);  // the caller's word stays
    EXPECT_NEAR(values()[DWQB_VAL_I1], 8356, 1e-2);
    // M1 = 10000 kNcm: sigma = M/I * z = 10000 * 15 / 8356 kN/cm2 at the flange faces.
    ASSERT_EQ(Evaluate_Member_Stresses(0, 0, 0, 0, 10000, 0, 0, 0), 0);
    // R refers to the global results, so after the second evaluation it shows the new stresses
    // without being fetched again.
    const DWQB_Stress_Results &R = DWQB_Current_Stress_Results;
    EXPECT_NEAR(R.sigma_max, 17.95, 5e-3);
    EXPECT_NEAR(R.sigma_max, 10000.0 * 15 / 8356, 1e-6);
    EXPECT_NEAR(R.sigma_min, -10000.0 * 15 / 8356, 1e-6);
    EXPECT_NEAR(table().pz[R.i_sigma_max], 15, 1e-6);  // node coordinates are floats
    EXPECT_NEAR(table().pz[R.i_sigma_min], -15, 1e-6);
    // N = 100 kN adds N/A everywhere.
    Evaluate_Member_Stresses(100, 0, 0, 0, 10000, 0, 0, 0);
    EXPECT_NEAR(R.sigma_max, 100 / 53.81 + 10000.0 * 15 / 8356, 1e-6);
}

TEST_F(MemberSectionTest, MemberCheckReachesTheSectionThroughItsService)
{
    writeFixtureTable();
    // The service found before is kept and set again at the end, so that later tests do not run on
    // the one installed here.
    const MEMBER_SECTION_SERVICE *before = Install_Member_Section_Service();
    const MEMBER_SECTION_SERVICE *svc = Get_Member_Section_Service();
    ASSERT_NE(svc, nullptr);
    const SectionDescription head = {2, 5, 0, 3, 0, 0, 0};
    MEMBER_SECTION_DATA data{};
    // The service gives 1 for success, and the name carries the four blanks of an empty prefix.
    ASSERT_EQ(svc->build(&head, "    IPE300", &data, 1), 1);
    EXPECT_NEAR(svc->values()[DWQB_VAL_A], 53.81, 1e-4);
    const double f[8] = {0, 0, 0, 0, 10000, 0, 0, 0};  // M_y 100 kNm in kNcm
    MEMBER_ELASTIC_STRESSES st;
    ASSERT_EQ(svc->stresses(f, &st), 1);
    EXPECT_NEAR(st.sigma_max, 10000.0 * 15 / 8356, 1e-6);
    EXPECT_NEAR(st.sigma_abs, 10000.0 * 15 / 8356, 1e-6);
    EXPECT_NEAR(st.points[0][1], 15, 1e-6);  // z of the maximum from the centroid
    EXPECT_NEAR(st.points[0][2], st.sigma_max, 1e-12);
    // Plate elements: flanges and web, end stresses at the flange axes z = ±14.465 in N/mm2.
    const SECTION_CLASS_ROW *rows = nullptr;
    ASSERT_EQ(svc->classRows(&rows), 5);
    // The flange axis lies at 15 - 0.535 = 14.465. The stress there is 17.31 kN/cm2, and the
    // factor 10 turns it into 173.1 N/mm2, the unit of the plate rows, while the stresses above
    // stay in kN/cm2.
    const double edge = 10000.0 * 14.465 / 8356 * 10;
    EXPECT_EQ(rows[2].kind, 2);
    EXPECT_NEAR(rows[2].ct, (30 - 2.14 - 3.0) / 0.71, 1e-5);
    // Magnitudes are compared because the sign at end a depends on the direction in which the wall
    // runs. What must hold is that the two ends of the web have opposite signs.
    EXPECT_NEAR(std::fabs(rows[2].sigma_a), edge, 1e-3);
    EXPECT_NEAR(rows[2].sigma_a, -rows[2].sigma_b, 1e-3);
    EXPECT_NEAR(std::fabs(rows[0].sigma_a), edge, 1e-3);
    EXPECT_EQ(rows[0].kind, 0);
    // A bare name is padded; an unknown one is not buildable.
    Reset_Profile_Section_Cache();
    // The cache was emptied just before, so the bare name has to be resolved by itself and cannot
    // pass on the section built above. Number 9 in the next case lies past the five records of the
    // table.
    EXPECT_EQ(svc->build(&head, "IPE300", &data, 1), 1);
    const SectionDescription unknown = {2, 5, 0, 9, 0, 0, 0};
    EXPECT_EQ(svc->build(&unknown, "    HEB999", &data, 1), 0);
    Set_Member_Section_Service(before);
}

TEST_F(MemberSectionTest, ParametricIUsesTheSmallerThicknessAsRadius)
{
    ASSERT_EQ(buildParametric(1, {20, 10, 0.6f, 1.0f}), 0);
    EXPECT_NEAR(table().ct[2], 28.0, 1e-5);
    EXPECT_NEAR(table().ct[0], 4.1, 1e-5);
    // No table row exists for this shape, so the values come from the plates: A = 2 * 10 * 1 + 18
    // * 0.6 = 30.8 and I1 = 0.6 * 18^3 / 12 + 2 * (10 * 9.5^2 + 10 / 12) = 2098.27.
    EXPECT_NEAR(values()[DWQB_VAL_A], 30.8, 1e-5);
    EXPECT_NEAR(values()[DWQB_VAL_I1], 2098.27, 1e-2);
    EXPECT_NEAR(values()[DWQB_VAL_I2], 166.99, 1e-2);
    EXPECT_NEAR(values()[DWQB_VAL_IT], 7.788, 1e-3);
    EXPECT_STREQ(DWQB_Current_Section.name, "I-Querschnitt  ");
}

TEST_F(MemberSectionTest, AngleWithoutFlangeThicknessAndRoundTube)
{
    // A second thickness of 0 means that the angle has one thickness, so both legs get 1.0.
    ASSERT_EQ(buildParametric(5, {10, 8, 1.0f, 0.0f}), 0);
    const DWQB_Section &S = DWQB_Current_Section;
    ASSERT_EQ(S.n_lines_saved, 2);
    EXPECT_FLOAT_EQ(S.line_t[0], 1.0f);
    EXPECT_FLOAT_EQ(S.line_t[1], 1.0f);

    // The tube becomes 16 straight walls. They have class -1 instead of a plate class, and their
    // ratio is diameter over wall, 11.43 / 0.5 = 22.86.
    ASSERT_EQ(buildParametric(7, {11.43f, 0, 0.5f, 0}), 0);
    ASSERT_EQ(S.n_lines_saved, 16);
    for (int i = 0; i < 16; ++i) {
        EXPECT_FLOAT_EQ(S.line_t[i], 0.5f);
        EXPECT_EQ(table().row_class[i], -1);
        EXPECT_NEAR(table().ct[i], 22.86, 1e-5);
    }
    // The nodes lie on the middle line of the wall, at the radius (11.43 - 0.5) / 2 = 5.465.
    for (int k = 0; k < S.n_nodes_saved; ++k)
        EXPECT_NEAR(std::hypot(S.node_y[k], S.node_z[k]), 5.465, 1e-5) << k;
}

TEST_F(MemberSectionTest, CompositeShapes)
{
    // kind, D0..D7, height of the box, wall, its plate kind and c/t by hand.
    const struct { int kind; std::vector<float> d; int walls; double height; int wall, cls; double ct; } cases[] = {
        {13, {20, 1, 1, 0.6f, 10, 10}, 5, 20, 2, 2, (20 - 1.2 - 2) / 0.6},    // Q22 = the I above
        {13, {20, 1, 1, 0.6f, 10, 10}, 5, 20, 0, 0, (5 - 0.3 - 0.6) / 1.0},
        {8, {0, 1, 2, 0, 20, 1, 1.2f, 30}, 10, 30, 0, 0, (2 - 0.3) / 1.0},     // Q31
        {8, {0, 1, 2, 0, 20, 1, 1.2f, 30}, 10, 30, 2, 2, (30 - 1.2 - 2) / 0.6},
        {9, {3, 1, 2, 1.5f, 20, 1, 1.2f, 30}, 10, 30, 1, 0, (1.5 - 0.3) / 1.0}, // Q23
        {10, {10, 1, 2, 4, 20, 1, 1.2f, 30}, 10, 30, 1, 2, (10 - 0.6) / 1.0},   // Q24
        {10, {10, 1, 2, 4, 20, 1, 1.2f, 30}, 10, 30, 0, 0, (4 - 0.5) / 0.6},
    };
    for (const auto &c : cases) {
        // Neighbouring rows describe the same shape and differ only in the wall looked at. Without
        // the reset the second of them would be served from the cache.
        Reset_Profile_Section_Cache();
        ASSERT_EQ(buildParametric(c.kind, c.d), 0) << c.kind;
        EXPECT_EQ(DWQB_Current_Section.n_lines_saved, c.walls) << c.kind;
        EXPECT_NEAR(values()[DWQB_VAL_ZMAX] - values()[DWQB_VAL_ZMIN], c.height, 1e-5) << c.kind;
        EXPECT_EQ(table().row_class[c.wall], c.cls) << c.kind;
        // In the rows with D6 = 1.2 the web ratio divides by 0.6, half of it, since two webs share
        // the dimension: (30 - 1.2 - 2) / 0.6 = 44.67.
        EXPECT_NEAR(table().ct[c.wall], c.ct, 1e-5) << c.kind << " wall " << c.wall;
    }
}

TEST_F(MemberSectionTest, SameKeyBuildsOnceAndFailedKeysStayFailed)
{
    writeFixtureTable();
    SectionDescription d{2, 5, 0, 3, 0, 0, 0};
    const std::string name = padded("", "IPE300");
    ASSERT_EQ(Make_Profile_DWQB(nullptr, &d, name.c_str(), nullptr, 1, nullptr, nullptr), 0);
    const int builds = Profile_Section_Builds();
    // The mode is not part of the key: the walls are kept and only the stress table is made anew
    // for mode 3.
    ASSERT_EQ(Make_Profile_DWQB(nullptr, &d, name.c_str(), nullptr, 3, nullptr, nullptr), 0);
    EXPECT_EQ(Profile_Section_Builds(), builds);
    EXPECT_EQ(table().kind, 3);
    Reset_Profile_Section_Cache();
    ASSERT_EQ(Make_Profile_DWQB(nullptr, &d, name.c_str(), nullptr, 1, nullptr, nullptr), 0);
    // The counter is not set back together with the cache, so builds are counted against the
    // number noted before.
    EXPECT_EQ(Profile_Section_Builds(), builds + 1);

    // A name no rule knows builds no wall and fails; again it fails without a rebuild.
    SectionDescription x{2, 5, 0, 0, 0, 0, 0};
    const std::string x1 = padded("", "X1");
    EXPECT_GT(Make_Profile_DWQB(nullptr, &x, x1.c_str(), nullptr, 1, nullptr, nullptr), 0);
    // After a failure the model is empty and the stress table has kind 0, so the profile converted
    // before cannot be mistaken for the result.
    EXPECT_EQ(DWQB_Current_Section.n_lines_saved, 0);
    EXPECT_EQ(table().kind, 0);
    const int failed = Profile_Section_Builds();
    // A failed key is remembered as well: the same call gives 1 again, and the counter shows that
    // nothing was built.
    EXPECT_EQ(Make_Profile_DWQB(nullptr, &x, x1.c_str(), nullptr, 1, nullptr, nullptr), 1);
    EXPECT_EQ(Profile_Section_Builds(), failed);
}

// A section the outlines build replaces the profile's section in the section model: the next
// conversion of the same profile builds it anew (its walls back in the model) instead of taking
// the cached key while the model holds the box.
TEST_F(MemberSectionTest, SectionOutlinesMakeTheProfileBuildAnew)
{
    writeFixtureTable();
    SectionDescription d{2, 5, 0, 3, 0, 0, 0};
    const std::string name = padded("", "IPE300");
    ASSERT_EQ(Make_Profile_DWQB(nullptr, &d, name.c_str(), nullptr, 1, nullptr, nullptr), 0);
    const int builds = Profile_Section_Builds();
    const int walls = DWQB_Current_Section.n_lines_saved;
    // The replacement below has four walls. The profile must have another number, or the wall
    // counts could not tell the two sections apart.
    ASSERT_NE(walls, 4);

    // A closed square box of four walls.
    SECTION_MODEL *box = New_Section_Model(4, 4);
    ASSERT_NE(box, nullptr);
    const double corner[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (int i = 0; i < 4; ++i)
        Set_Section_Model_Node(box, i, corner[i][0], corner[i][1]);
    for (int j = 0; j < 4; ++j)
        Set_Section_Model_Line(box, j, j, (j + 1) % 4, 0, 1, 1, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Section_Model_To_DWQB(box), 1);
    EXPECT_EQ(DWQB_Current_Section.n_lines_saved, 4);
    Free_Section_Model(box);
    Free_Section_Outlines();

    ASSERT_EQ(Make_Profile_DWQB(nullptr, &d, name.c_str(), nullptr, 1, nullptr, nullptr), 0);
    // Number, name and mode are the same as in the first conversion. That a build is counted all
    // the same shows that the cached key no longer held once the box had taken the model.
    EXPECT_EQ(Profile_Section_Builds(), builds + 1);
    EXPECT_EQ(DWQB_Current_Section.n_lines_saved, walls);
    EXPECT_NEAR(values()[DWQB_VAL_A], 53.81, 1e-4);
}

TEST_F(MemberSectionTest, UnknownProfileNumberWritesTheMessage)
{
    writeFixtureTable();
    TempDir tmp{"msg"};
    const std::string path = tmp.file("msg.txt");
    FILE *msg = std::fopen(path.c_str(), "w+");
    // The table has five records, so number 7 finds none, and the name HEB999 is not in it either.
    // The message goes to the stream given as the last argument.
    SectionDescription d{2, 5, 0, 7, 0, 0, 0};
    EXPECT_GT(Make_Profile_DWQB(nullptr, &d, padded("", "HEB999").c_str(), nullptr, 1, nullptr, msg),
              0);
    std::rewind(msg);
    char line[64] = {};
    ASSERT_NE(std::fgets(line, sizeof line, msg), nullptr);
    std::fclose(msg);
    EXPECT_STREQ(line, " Profil nicht bekannt.\n");
}

TEST_F(MemberSectionTest, TurnedChannelRotatesAndExchangesTableValues)
{
    writeFixtureTable();
    SectionDescription d{2, 5, 0, 5, 0, 0, 0};
    ASSERT_EQ(Make_Profile_DWQB(nullptr, &d, padded("", "U100").c_str(), nullptr, 1, nullptr,
                                nullptr),
              0);
    // The extents are copied here, since the next conversion overwrites the values they are read
    // from.
    const double y0 = values()[DWQB_VAL_YMAX] - values()[DWQB_VAL_YMIN];
    const double z0 = values()[DWQB_VAL_ZMAX] - values()[DWQB_VAL_ZMIN];
    EXPECT_NEAR(y0, 5, 1e-9);
    EXPECT_NEAR(z0, 10, 1e-9);
    // The prefix "-" turns the section by 90 degrees: the box 5 wide and 10 high becomes 10 wide
    // and 5 high and stays centred on the origin.
    ASSERT_EQ(Make_Profile_DWQB(nullptr, &d, padded("-", "U100").c_str(), nullptr, 1, nullptr,
                                nullptr),
              0);
    EXPECT_NEAR(values()[DWQB_VAL_YMAX] - values()[DWQB_VAL_YMIN], 10, 1e-9);
    EXPECT_NEAR(values()[DWQB_VAL_ZMAX] - values()[DWQB_VAL_ZMIN], 5, 1e-9);
    EXPECT_NEAR(values()[DWQB_VAL_YMAX], 5, 1e-9);
    EXPECT_NEAR(values()[DWQB_VAL_ZMAX], 2.5, 1e-9);
    // Table values turned with the section: centroid (0.95, 0) -> (0, 0.95), axes exchanged.
    const struct { int index; double plain, turned; } rows[] = {
        {DWQB_VAL_YS, 2.5 - 1.55, 0},   {DWQB_VAL_ZS, 0, 2.5 - 1.55},
        {DWQB_VAL_I1, 206, 29.3},       {DWQB_VAL_I2, 29.3, 206},
        {DWQB_VAL_W1O, 41.2, 8.5},      {DWQB_VAL_W1U, -41.2, -19},
        {DWQB_VAL_W2O, 19, 41.2},       {DWQB_VAL_W2U, -8.5, -41.2},
        {DWQB_VAL_WPL_Y, 49, 16.2},     {DWQB_VAL_WPL_Z, 16.2, 49},
    };
    // The weak-axis moduli move into the first pair with places and signs exchanged: 8.5 comes
    // from -8.5 and -19 from 19, while 41.2 and -41.2 pass on unchanged. I1 stays tied to its axis
    // and is then the smaller moment, 29.3.
    for (const auto &r : rows)
        EXPECT_NEAR(values()[r.index], r.turned, 1e-5) << r.index;
    // Back to the unturned channel: number and kind are the same, only the prefix differs, so the
    // prefix has to count in the key or the turned values would remain.
    ASSERT_EQ(Make_Profile_DWQB(nullptr, &d, padded("", "U100").c_str(), nullptr, 1, nullptr,
                                nullptr),
              0);
    for (const auto &r : rows)
        EXPECT_NEAR(values()[r.index], r.plain, 1e-5) << r.index;
}

TEST_F(MemberSectionTest, SolidRectangleIsEvaluatedWithFourCornerPoints)
{
    ASSERT_EQ(buildParametric(11, {20, 10}, 1), 0);
    const DWQB_Stress_Table &T = table();
    EXPECT_EQ(DWQB_Current_Section.n_lines_saved, 0);
    // A solid has no walls. Mode 1 is asked for, but the table gets kind 5, which evaluates the
    // four corners instead of plate rows.
    EXPECT_EQ(T.kind, 5);
    ASSERT_EQ(T.n_values, 4);
    const double py[4] = {5, -5, 5, -5}, pz[4] = {10, 10, -10, -10};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(T.py[i], py[i], 1e-6);
        EXPECT_NEAR(T.pz[i], pz[i], 1e-6);
        // The entries are stresses from unit forces on 20 x 10: 1 / A = 1 / 200, 1 / W with W = 10
        // * 20^2 / 6 = 666.67, and the largest shear stress of a rectangle, 1.5 / 200 = 0.0075,
        // which is entered at all four points.
        EXPECT_NEAR(T.s_N[i], 1.0 / 200, 1e-9);
        EXPECT_NEAR(T.s_M1[i], (i < 2 ? 1.0 : -1.0) / 666.6667, 1e-8);
        EXPECT_NEAR(T.t_V1[i], 0.0075, 1e-9);
        EXPECT_NEAR(T.t_V2[i], 0.0075, 1e-9);
    }
    Reset_Profile_Section_Cache();  // same key: a new mode alone would not rebuild
    ASSERT_EQ(buildParametric(11, {20, 10}, 3), 0);
    EXPECT_EQ(table().n_values, 2);
}

TEST_F(MemberSectionTest, SectionByValuesInCm)
{
    // Kind -1 takes the section values themselves, in metres: 0.01 m2 becomes 100 cm2, 1e-4 m4
    // becomes 1e4 cm4 and 1e-3 m3 becomes 1000 cm3. The second modulus is stored with a negative
    // sign.
    ASSERT_EQ(buildParametric(-1, {0.01f, 1e-4f, 1e-3f, 1e-3f}, 3), 0);
    EXPECT_NEAR(values()[DWQB_VAL_A], 100, 1e-3);
    EXPECT_NEAR(values()[DWQB_VAL_I1], 1e4, 1e-1);
    EXPECT_NEAR(values()[DWQB_VAL_W1O], 1000, 1e-2);
    EXPECT_NEAR(values()[DWQB_VAL_W1U], -1000, 1e-2);
}

// ---- Sections of the exchange file -------------------------------------------------------------

class QelmReaderTest : public MemberSectionTest {
protected:
    void SetUp() override
    {
        MemberSectionTest::SetUp();
        // Whether the outside program is installed is state of the process. It is cleared before
        // and after each test, so that an answer found with the files of one test does not reach
        // the next.
        Reset_Qelm_State_For_Tests();
    }
    void TearDown() override
    {
        Reset_Qelm_State_For_Tests();
        MemberSectionTest::TearDown();
    }
    void installFull()
    {
        // The full installation is recognised by these two files, both made executable. They are
        // in place before the options are switched on.
        std::filesystem::create_directories(dir.file("exec/7Q-QELM"));
        for (const char *p : {"exec/7Q-QELM/Q", "exec/7Q-QELM/Shapeview"})
            chmod(dir.write(p, "#!/bin/sh\n").c_str(), 0755);
        Enable_Qelm_Options();
    }
    FILE *open(const std::string &text)
    {
        return std::fopen(dir.write("block.txt", text).c_str(), "rb");
    }
    int read(const std::string &text, FILE *messages = nullptr)
    {
        FILE *fp = open(text);
        const int r = Read_Imported_Section(fp, messages, kenns, params);
        // The line after the block is kept, because it shows how far the reader went: whether
        // extended data were consumed or left in the stream.
        rest.clear();
        char line[256];
        if (std::fgets(line, sizeof line, fp))
            rest = line;
        std::fclose(fp);
        return r;
    }
    static std::string nodes(int n)
    {
        std::string s = " " + std::to_string(n) + " /\n";
        // Node numbers in the exchange text count from 1, and the nodes lie one above the other at
        // z = 1 to n.
        for (int i = 1; i <= n; ++i)
            s += " " + std::to_string(i) + " 0 " + std::to_string(i) + " /\n";
        return s;
    }
    // Both arrays have room for 100 walls, the most the reader accepts; a block that announces 101
    // is refused.
    int kenns[100];
    double params[100][9];
    std::string rest;  // the line after the block as read
};

const char *kPlate = "1 1 /\n'Blech 200x10' /\n 2 /\n 1 0 0 /\n 2 0 20 /\n 1 /\n 1 1 2 1.0 /\n";

TEST_F(QelmReaderTest, BlockWithAndWithoutExtendedData)
{
    installFull();
    ASSERT_EQ(Qelm_Full_Available(), 1);
    // The extended data are one wall line (flag 7, then twelve numbers of which the last nine are
    // the wall values) and a final line with the flags 12 and a single value.
    const std::string ext = " 1 /\n 7 0 0 0 1 2 3 4 5 6 7 8 9 /\n 12 5.5 /\n";
    // Only the type on the first line: no extended data even with the full installation.
    std::string plain = kPlate;
    // The first line turns into "1 / /". The slash ends the list of numbers, so only the type is
    // left and the flag for extended data is missing.
    plain.replace(0, 3, "1 /");
    ASSERT_EQ(read(plain + ext), 0);
    EXPECT_EQ(rest, " 1 /\n");
    EXPECT_STREQ(DWQB_Current_Section.name, "Blech 200x10");
    EXPECT_EQ(DWQB_Current_Section.n_nodes_saved, 2);
    EXPECT_EQ(DWQB_Current_Section.n_lines_saved, 1);
    EXPECT_EQ(kenns[0], 0);
    EXPECT_EQ(params[0][0], 1.0);
    EXPECT_EQ(params[0][2], 0.0);
    // With the flag: the wall values reordered, flags 4 | 8 with one value give I_t alone.
    ASSERT_EQ(read(kPlate + ext), 0);
    EXPECT_EQ(kenns[0], 7);
    // The wall values are stored in another order than they are read: the last two, 8 and 9, move
    // to places 3 and 4, and 4 to 7 follow behind them.
    const double order[9] = {1, 2, 3, 8, 9, 4, 5, 6, 7};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(params[0][k], order[k]) << k;
    // The flags 12 announce two values, but only 5.5 follows. The flag of the missing value is
    // dropped, so 12 becomes 4 and the warping constant stays 0.
    EXPECT_EQ(DWQB_Current_Section.flags, 4);
    EXPECT_EQ(DWQB_Current_Section.values[DWQB_VAL_IT], 5.5);
    EXPECT_EQ(DWQB_Current_Section.values[DWQB_VAL_IOMEGA], 0.0);
}

TEST_F(QelmReaderTest, LimitsAndBrokenBlocks)
{
    TempDir tmp{"qmsg"};
    FILE *msg = std::fopen(tmp.file("m.txt").c_str(), "w+");
    const std::string head = "1 /\n'" + std::string(30, 'N') + "' /\n";
    // Exactly 100 nodes are still accepted, and a wall may refer to the last of them. The name of
    // 30 characters is cut to 27.
    EXPECT_EQ(read(head + nodes(100) + " 1 /\n 1 1 100 0.5 /\n", msg), 0);
    EXPECT_EQ(std::string(DWQB_Current_Section.name), std::string(27, 'N'));
    EXPECT_EQ(read(head + nodes(101), msg), 1);
    // A refused block leaves no nodes in the model, although the block before it had filled it.
    EXPECT_EQ(DWQB_Current_Section.n_nodes_saved, 0);
    std::string walls = " 101 /\n";
    EXPECT_EQ(read(head + nodes(2) + walls, msg), 1);
    EXPECT_EQ(read(head + nodes(2) + " 1 /\n 1 1 3 0.5 /\n", msg), 1);  // end node 3 missing
    EXPECT_EQ(read(head + nodes(2) + " 1 /\n 1 1 x /\n", msg), 1);
    EXPECT_EQ(read("x /\n"), 1);
    EXPECT_EQ(read(head + " 1 /\n" + std::string(120, '1') + "\n"), 1);  // line too long
    std::rewind(msg);
    std::string text(512, '\0');
    text.resize(std::fread(&text[0], 1, text.size(), msg));
    std::fclose(msg);
    // Only the two exceeded limits write a message. The missing end node and the unreadable number
    // are refused without one.
    EXPECT_EQ(text, " Es sind zuviele Knoten im 7Q-QELM-Profil vorhanden.\n"
                    " Es sind zuviele Kanten im 7Q-QELM-Profil vorhanden.\n");
}

TEST_F(QelmReaderTest, ImportedSectionKeepsItsCoordinates)
{
    FILE *fp = open(std::string("#Q000001\n") + kPlate + "#Q000002\n");
    // Kind 99 takes the section from the exchange stream: the name after the prefix is the mark
    // line behind which its block begins.
    SectionDescription d{2, 5, 0, 0, 0, 99, 0};
    ASSERT_EQ(Make_Profile_DWQB(nullptr, &d, "    #Q000001", nullptr, 1, fp, nullptr), 0);
    EXPECT_STREQ(DWQB_Current_Section.name, "Blech 200x10");
    // The coordinates stay as drawn, 0 to 20 with the centroid at 10, whereas a profile of the
    // table is moved to the middle of its box.
    EXPECT_NEAR(values()[DWQB_VAL_ZMIN], 0, 1e-9);
    EXPECT_NEAR(values()[DWQB_VAL_ZMAX], 20, 1e-9);
    EXPECT_NEAR(values()[DWQB_VAL_A], 20, 1e-9);
    EXPECT_NEAR(values()[DWQB_VAL_ZS], 10, 1e-9);
    EXPECT_EQ(table().kind, 1);
    EXPECT_EQ(Make_Profile_DWQB(nullptr, &d, "    #Q000009", nullptr, 1, fp, nullptr), 99);
    std::fclose(fp);
    // Without a stream the result is the same 99 as for a mark that is not found, so the code does
    // not tell the two cases apart.
    EXPECT_EQ(Make_Profile_DWQB(nullptr, &d, "    #Q000002", nullptr, 1, nullptr, nullptr), 99);
}

// ---- Member stresses on a hand-made table ---------------------------------------------------

class MemberStressTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The stress table and the results are global. The tests fill in only the entries they
        // need and rely on the others being 0 after this reset.
        Reset_Profile_Converter_For_Tests();
        Reset_Member_Stress_Results_For_Tests();
    }
    void TearDown() override { Reset_Profile_Converter_For_Tests(); }
    // Two points: s_M1 = 1 and s_M2 = 1 at point 0, s_M1 = -1 at point 1.
    void table2(int mode)
    {
        DWQB_Stress_Table &T = DWQB_Current_Stress_Table;
        T.kind = mode;
        T.n_values = 2;
        T.s_M1[0] = 1, T.s_M2[0] = 1, T.s_M1[1] = -1;
    }
    const DWQB_Stress_Results &R = DWQB_Current_Stress_Results;
};

TEST_F(MemberStressTest, ModesTurnOrCombineTheMoments)
{
    table2(0);
    // Kind 0 means that there is no section: whatever the forces are, the stresses come out as 0.
    Evaluate_Member_Stresses(1, 2, 3, 4, 5, 6, 7, 8);
    EXPECT_EQ(R.sigma[0], 0.0);
    EXPECT_EQ(R.sigma_max, 0.0);
    EXPECT_EQ(R.sigma_min, 0.0);
    table2(7);
    // Mode 7 puts the resultant of both moments on the first axis, sqrt(3^2 + 4^2) = 5, and sets
    // the second moment to 0.
    Evaluate_Member_Stresses(0, 0, 0, 0, 3, 4, 0, 0);
    EXPECT_DOUBLE_EQ(R.sigma[0], 5.0);  // M1' = 5, M2' = 0
    EXPECT_DOUBLE_EQ(R.sigma[1], -5.0);
    table2(2);
    DWQB_Current_Stress_Table.cos_alpha = std::cos(M_PI / 6);
    DWQB_Current_Stress_Table.sin_alpha = std::sin(M_PI / 6);
    // Mode 2 turns the moments by the angle of the table, here 30 degrees: M1 = 1 becomes M1' =
    // 0.866 and M2' = -0.5. Point 1 feels only M1', hence -0.866.
    Evaluate_Member_Stresses(0, 0, 0, 0, 1, 0, 0, 0);
    EXPECT_NEAR(R.sigma[0], 0.866025 - 0.5, 1e-6);  // M1' + M2'
    EXPECT_NEAR(R.sigma[1], -0.866025, 1e-6);
}

TEST_F(MemberStressTest, ExtremeIndices)
{
    DWQB_Stress_Table &T = DWQB_Current_Stress_Table;
    T.kind = 1;
    T.n_values = 3;
    T.s_N[0] = T.s_N[1] = T.s_N[2] = 1;
    // With the same stress at all points the first one is reported, so an index changes only for a
    // strictly larger or smaller value.
    Evaluate_Member_Stresses(2, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(R.i_sigma_min, 0);
    EXPECT_EQ(R.i_sigma_max, 0);
    EXPECT_EQ(R.i_sigma_abs, 0);
    EXPECT_EQ(R.i_sv_abs, 0);
    // -3 and +3: equal magnitudes keep the maximum; -4 is strictly larger.
    T.s_N[0] = 0, T.s_N[1] = -3, T.s_N[2] = 3;
    Evaluate_Member_Stresses(1, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(R.i_sigma_min, 1);
    EXPECT_EQ(R.i_sigma_max, 2);
    EXPECT_EQ(R.i_sigma_abs, 2);
    T.s_N[1] = -4;
    Evaluate_Member_Stresses(1, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(R.i_sigma_abs, 1);
    // The largest magnitude is given without its sign, 4 for a stress of -4; the index leads to
    // the signed value.
    EXPECT_EQ(R.sigma_abs, 4);
}

TEST_F(MemberStressTest, PlateRowEnds)
{
    DWQB_Stress_Table &T = DWQB_Current_Stress_Table;
    T.kind = 1;
    T.n_values = 33;
    T.row_class[0] = -2;
    // A ratio of 0.5 comes back as 1.0 below.
    T.row_class[1] = 2, T.ct[1] = 0.5;
    T.row_points[1][0] = 0, T.row_points[1][1] = 30;
    // Each end of the plate lies a fraction of the row inside its first or last point: 0.1 from
    // the first, 0.2 from the last. The end stress is interpolated between the two points, and the
    // factor 10 gives N/mm2.
    T.frac[1][0] = 0.1, T.frac[1][1] = 0.2;
    T.s_N[0] = 10, T.s_N[30] = 20;
    Evaluate_Member_Stresses(1, 0, 0, 0, 0, 0, 0, 0);
    double ct = -1, a = -1, e = -1;
    EXPECT_EQ(Get_Plate_Row_Stresses(0, &ct, &a, &e), -2);
    EXPECT_EQ(ct, 0.0);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(e, 0.0);
    EXPECT_EQ(Get_Plate_Row_Stresses(1, &ct, &a, &e), 2);
    EXPECT_EQ(ct, 1.0);
    EXPECT_NEAR(a, 110, 1e-9);  // (10 * 0.9 + 20 * 0.1) * 10
    EXPECT_NEAR(e, 180, 1e-9);  // (20 * 0.8 + 10 * 0.2) * 10
    // A row index below 0 gives the same -2 as a row without a plate, and null is accepted for the
    // three results.
    EXPECT_EQ(Get_Plate_Row_Stresses(-1, nullptr, nullptr, nullptr), -2);
}

TEST_F(MemberStressTest, ForceTransformationsAndShifts)
{
    // Modes 1, 3 and 4 leave the forces alone. Modes 5 to 7 combine the two shear forces into the
    // second, sqrt(4 + 9), and take the magnitude of the fourth force; mode 7 also combines the
    // moments, sqrt(25 + 36). Mode 8, past the last known one, clears everything.
    const struct { int mode; double f[8]; } cases[] = {
        {1, {1, 2, 3, -4, 5, 6, 7, 8}},
        {3, {1, 2, 3, -4, 5, 6, 7, 8}},
        {4, {1, 2, 3, -4, 5, 6, 7, 8}},
        {2, {1, 2, 3, -4, 5, 6, 7, 8}},     // angle 0: unchanged
        {5, {1, 0, std::sqrt(13.0), 4, 5, 6, 7, 8}},
        {6, {1, 0, std::sqrt(13.0), 4, 5, 6, 7, 8}},
        {7, {1, 0, std::sqrt(13.0), 4, std::sqrt(61.0), 0, 7, 8}},
        {8, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        // The forces are changed in place, so each mode starts from a fresh set. The -4 shows
        // which modes keep the sign.
        double f[8] = {1, 2, 3, -4, 5, 6, 7, 8};
        Transform_Section_Forces(&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], 0.0, c.mode);
        for (int i = 0; i < 8; ++i)
            EXPECT_NEAR(f[i], c.f[i], 1e-12) << "mode " << c.mode << " force " << i;
    }
    double N = 10, V1 = 1, V2 = 2, W = 3, M1 = 4, M2 = 5, T = 6, B = 7;
    Shift_Section_Forces(0, 0, 0, 0, 0, 2, 0, 0, &N, &V1, &V2, &W, &M1, &M2, &T, &B);
    EXPECT_DOUBLE_EQ(M1, 4 - 20);  // centroid 2 above the reference point
    N = 10, V1 = 1, V2 = 2, W = 3, M1 = 4, M2 = 5, T = 6, B = 7;
    // The same eight offsets go into both calls. The second undoes the first only if it takes the
    // steps back with the forces as they are after the shift, which the comparison to 1e-12
    // checks.
    Shift_Section_Forces(0.5, 1, 0.3, 0.4, 2, 3, -1, 4, &N, &V1, &V2, &W, &M1, &M2, &T, &B);
    Unshift_Section_Forces(0.5, 1, 0.3, 0.4, 2, 3, -1, 4, &N, &V1, &V2, &W, &M1, &M2, &T, &B);
    const double back[8] = {10, 1, 2, 3, 4, 5, 6, 7}, got[8] = {N, V1, V2, W, M1, M2, T, B};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(got[i], back[i], 1e-12) << i;
}

} // namespace
