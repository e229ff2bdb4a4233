// Progress captions of the default hooks and the report of flagged dump values.
#include "orvoextr/extrem/nwcaption.h"

#include "kvtlib/kvtfile.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/einwirkung/nwmessage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdlib.h>
#include <string>

namespace {

// Checks the texts that the caption functions build for extremizations, load collectives and
// groups, and the error line that a flagged dump value leaves behind. A small helper makes each
// record, a caption function receives it, and Get_Last_Caption gives back the text shown last.
// That text outlives a call that shows nothing, so the order of calls inside a test matters. The
// flag test instead reads a message file from a temporary component directory, which it removes
// again.
template <class T>
T named(int number, const char *name)
{
    // Value-initialised, so a parent that the test does not set is no stray pointer.
    T t{};
    t.head.number = number;
    // Only the pointer is stored: the text must outlive the record, which is why the long names
    // below are kept in local strings.
    t.head.name = const_cast<char *>(name);
    return t;
}

TEST(Captions, NamesNumbersAndSubExtremizations)
{
    auto x = named<Extremierung>(4, "Biegung");
    Show_Extremierung_Caption(nullptr, nullptr, &x, nullptr, -1);
    EXPECT_STREQ(Get_Last_Caption(), "Extremierung 4: Biegung");
    auto y = named<Extremierung>(5, nullptr);
    Show_Extremierung_Caption(nullptr, nullptr, &y, nullptr, -1);
    EXPECT_STREQ(Get_Last_Caption(), "Extremierung 5");
    y.parent = &x;  // a sub-extremization shows nothing
    // Puts a known caption in place first, so that the next call can be seen to leave it alone.
    Show_Extremierung_Caption(nullptr, nullptr, &x, nullptr, -1);
    Show_Extremierung_Caption(nullptr, nullptr, &y, nullptr, -1);
    EXPECT_STREQ(Get_Last_Caption(), "Extremierung 4: Biegung");
    // Any caption names a sub-extremization by its outermost one: by its label without a name,
    // by its name (a k_mod group) with one; never as an extremization 5 of the check.
    Show_Extremierung_Caption_Any(nullptr, nullptr, &y, nullptr, -1);
    EXPECT_STREQ(Get_Last_Caption(), "Extremierung 4/5");
    y.head.name = const_cast<char *>("Gruppe 5 (kmod = 0.90)");
    Show_Extremierung_Caption_Any(nullptr, nullptr, &y, nullptr, -1);
    EXPECT_STREQ(Get_Last_Caption(), "Extremierung 4, Gruppe 5 (kmod = 0.90)");
    Show_Extremierung_Caption_Any(nullptr, nullptr, nullptr, nullptr, -1);
    EXPECT_STREQ(Get_Last_Caption(), "");

    auto lk = named<Lastkollektiv>(7, "GZT");
    Show_Lastkollektiv_Caption(nullptr, nullptr, &lk, nullptr, -1);
    EXPECT_STREQ(Get_Last_Caption(), "Lastkollektiv 7: GZT");
    auto g = named<LastkollektivGruppe>(2, "");
    Show_LastkollektivGruppe_Caption(nullptr, nullptr, &g, &lk, nullptr, -1);
    EXPECT_STREQ(Get_Last_Caption(), "Lastkollektivgruppe 2, Lk 7: GZT");
    // Without a collective the whole ", Lk ..." part falls away.
    Show_LastkollektivGruppe_Caption(nullptr, nullptr, &g, nullptr, nullptr, -1);
    EXPECT_STREQ(Get_Last_Caption(), "Lastkollektivgruppe 2");
}

TEST(Captions, TwoLongNamesAreCutAtTheBuffer)
{
    std::string a(99, 'a'), b(99, 'b');
    auto g = named<LastkollektivGruppe>(123456, a.c_str());
    auto lk = named<Lastkollektiv>(654321, b.c_str());
    Show_LastkollektivGruppe_Caption(nullptr, nullptr, &g, &lk, nullptr, -1);
    std::string want = "Lastkollektivgruppe 123456: " + a + ", Lk 654321: " + b;  // 239 characters: it fits
    EXPECT_EQ(Get_Last_Caption(), want.substr(0, APP_CAPTION_SIZE - 1));
    std::string c(400, 'c');
    auto long_ = named<LastkollektivGruppe>(1, c.c_str());
    // Uncut, this text would have 23 + 400 + 13 + 99 = 535 characters; the cut keeps one place of
    // the buffer for the terminating zero.
    Show_LastkollektivGruppe_Caption(nullptr, nullptr, &long_, &lk, nullptr, -1);
    EXPECT_EQ(std::string(Get_Last_Caption()).size(), size_t(APP_CAPTION_SIZE - 1));
}

TEST(PointFlag, MessageWithoutTheFlagBit)
{
    // Must be a writable array, because mkdtemp replaces the X characters in place.
    char tmpl[] = "/tmp/nwcaptionXXXXXX";
    std::string dir = mkdtemp(tmpl);
    KVTSetComponentPath((dir + "/POS").c_str());
    Reset_NW_Message_State();
    auto check = named<Nachweis>(2, "N");
    // 0x10000005 without the flag bit 0x10000000 is 5, the last number of the line expected below.
    Report_Point_Flag(nullptr, &check, 1, 0x10000005, "Extremierung", 4);
    Reset_NW_Message_State();
    std::ifstream in(KVTComponentFile("nw.erf"), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_NE(s.str().find("#NO -6999"), std::string::npos) << s.str();
    EXPECT_NE(s.str().find("2 Extremierung 4 1 5\n"), std::string::npos) << s.str();
    // The files go first, since a directory can be removed only when it is empty.
    KVTRemoveComponentFiles("*");
    std::remove(dir.c_str());
    KVTSetComponentPath("");
}

} // namespace
