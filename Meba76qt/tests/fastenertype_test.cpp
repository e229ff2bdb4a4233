// Fastener families: every code -3..61 against the family sets written out here, plus the
// argument-dependent predicates of the user-defined screws and the design-rule switch.
#include "Meba76qt/fastenertype.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

bool in(const std::set<int> &s, int v) { return s.count(v) != 0; }

// Both ends belong to the set, so range(2, 10) holds nine codes; with a above b the loop never
// runs and the set stays empty.
std::set<int> range(int a, int b)
{
    std::set<int> s;
    for (int i = a; i <= b; ++i)
        s.insert(i);
    return s;
}

// The first set is taken by value and serves as the result, so the caller's own set stays as it
// was; codes in both sets appear once.
std::set<int> join(std::set<int> a, const std::set<int> &b)
{
    a.insert(b.begin(), b.end());
    return a;
}

}  // namespace

TEST(FastenerType, FamiliesOverAllCodes)
{
    const std::set<int> wood = range(2, 10);
    const std::set<int> spax = {11, 12, 13, 44};
    const std::set<int> assy = {14, 15, 43};
    const std::set<int> topix = range(47, 60);
    const std::set<int> special = join(join(range(16, 24), range(34, 42)), {45, 46});
    const std::set<int> connectors = join(range(25, 28), range(31, 33));
    // Every nail and screw: 0..60 without the staple and the connectors, dowel and bolt.
    std::set<int> nailOrScrew = range(0, 60);
    nailOrScrew.erase(1);
    // This span also takes out 29 and 30, which the connector set above leaves out.
    for (int c = 25; c <= 33; ++c)
        nailOrScrew.erase(c);

    // Running past both ends checks that -3..-1 and 61 belong to no family.
    for (int c = -3; c <= 61; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(isWoodScrew(c), in(wood, c) ? 1 : 0);
        EXPECT_EQ(isSpaxScrew(c), in(spax, c) ? 1 : 0);
        EXPECT_EQ(isAssyScrew(c), in(assy, c) ? 1 : 0);
        EXPECT_EQ(isTopixScrew(c), in(topix, c) ? 1 : 0);
        EXPECT_EQ(isSpecialNail(c), in(special, c) ? 1 : 0);
        EXPECT_EQ(isNail(c), (c == 0 || in(special, c)) ? 1 : 0);
        EXPECT_EQ(isNailOrScrew(c), in(nailOrScrew, c) ? 1 : 0);
        EXPECT_EQ(isNailScrewOrStaple(c), (in(nailOrScrew, c) || c == 1) ? 1 : 0);
        EXPECT_EQ(isRingDiscConnector(c), in(connectors, c) ? 1 : 0);
    }
}

TEST(FastenerType, FullThreadAndCountersunkFixedCodes)
{
    const std::set<int> fullThread = {13, 14, 15, 47, 49, 50, 51, 53, 54, 56, 58, 59, 60};
    const std::set<int> countersunk = {11, 13, 15, 50, 51, 53, 54, 55, 60};
    for (int c = -3; c <= 61; ++c) {
        // For 43 and 44 the answer depends on the other arguments, so they have no fixed
        // expectation and get their own tables in the next test.
        if (c == 43 || c == 44)
            continue;
        SCOPED_TRACE(c);
        EXPECT_EQ(isFullThreadScrew(c, 2, 2), in(fullThread, c) ? 1 : 0);
        EXPECT_EQ(hasCountersunkHead(c, 0), in(countersunk, c) ? 1 : 0);
    }
}

TEST(FastenerType, UserScrewsReadOnlyTheirOwnKind)
{
    struct Case { int type, assy, spax, expected; };
    // The unused argument is often set to mislead: in {44, 1, 0, 0} the assy value 1 would mean a
    // full thread for type 43, so a predicate reading the wrong argument returns 1 and fails.
    const Case threads[] = {
        {44, 1, 0, 0}, {44, 3, 1, 1}, {44, 0, 2, 1}, {44, 2, 3, 0},
        {43, 0, 2, 0}, {43, 1, 0, 1}, {43, 2, 0, 1}, {43, 3, 0, 1}, {43, 4, 2, 0}, {43, -1, 2, 0},
    };
    for (const Case &c : threads)
        EXPECT_EQ(isFullThreadScrew(c.type, c.assy, c.spax), c.expected)
            << c.type << " " << c.assy << " " << c.spax;

    struct Head { int type, kind, expected; };
    // For 43 the rows test the ends of the accepted kinds, 0 and 3, and their neighbours -1 and 4.
    // For 44 the kinds 2 and 4 count, but 3 between them does not.
    const Head heads[] = {
        {43, -1, 0}, {43, 0, 1}, {43, 3, 1}, {43, 4, 0},
        {44, 2, 1}, {44, 4, 1}, {44, 3, 0}, {44, 0, 0},
    };
    for (const Head &h : heads)
        EXPECT_EQ(hasCountersunkHead(h.type, h.kind), h.expected) << h.type << " " << h.kind;
}

TEST(FastenerType, DesignRuleSwitchesScrewsAtSixMillimetres)
{
    struct Case { int type; double d; int expected; };
    // The switch lies just above 6: 6.001 still gives 0 and 6.002 gives 30. NAN must fall on the 0
    // side, and the codes in the last row come back unchanged.
    const Case cases[] = {
        {13, 6.0, 0}, {13, 6.001, 0}, {13, 6.002, 30}, {2, 8.0, 30}, {43, 4.0, 0},
        {60, 10.0, 30}, {13, NAN, 0},
        {16, 8.0, 16}, {-1, 8.0, -1}, {0, 8.0, 0}, {29, 12.0, 29}, {46, 8.0, 46},
    };
    for (const Case &c : cases)
        EXPECT_EQ(designRuleFastenerType(c.type, c.d), c.expected) << c.type << " " << c.d;
}
