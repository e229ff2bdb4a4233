// The net file reader on hand-written net files.
#include "fe/fenetreader.h"
#include "fe/kolpnet.h"
#include "testdata/support/tempdir.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

int readText(MEBA95_KOLP &kolp, const std::string &text, bool knm = false)
{
    TempDir dir("fe-net");
    return readNetFileFrom(QString::fromStdString(dir.write("w.net", text)), knm, kolp, true,
                           true);
}

}  // namespace

TEST(NetFileReader, OwnerCodesFillPointLineAndAreaNumbers)
{
    MEBA95_KOLP k;
    ASSERT_EQ(readText(k, "NODES 8\n"
                          "1 0.0 0.0  1 7\n"
                          "2 10.0 0.0  2 3 0.25\n"
                          "3 10.0 10.0  3 2\n"
                          "4 5.0 0.0  4 2\n"     // copies node 2: line 3
                          "2 9.0 9.0  1 5\n"     // a repeated number: copies take the first
                          "6 0.0 5.0  4 9\n"     // names a later node: nothing copied
                          "7 0.0 6.0  5 1\n"
                          "9 1.0 1.0  0 0\n"
                          "\nELEMENTS 1\n1  1 2 3  1\n"),
              0);
    ASSERT_EQ(k.netNodes.size(), 8);
    struct Expect {
        int kind, owner, point, line, area;
        double parameter;
    };
    const Expect e[8] = {{1, 7, 7, 0, 0, 0.0}, {2, 3, 0, 3, 0, 0.25}, {3, 2, 0, 0, 2, 0.0},
                         {4, 2, 0, 3, 0, 0.0}, {1, 5, 5, 0, 0, 0.0},  {4, 9, 0, 0, 0, 0.0},
                         {5, 1, 0, 0, 0, 0.0}, {0, 0, 0, 0, 0, 0.0}};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const FeNetNode &n = k.netNodes[i];
        EXPECT_EQ(n.ownerKind, e[i].kind);
        EXPECT_EQ(n.ownerNumber, e[i].owner);
        EXPECT_EQ(n.pointNumber, e[i].point);
        EXPECT_EQ(n.lineNumber, e[i].line);
        EXPECT_EQ(n.areaNumber, e[i].area);
        EXPECT_DOUBLE_EQ(n.lineParameter, e[i].parameter);
    }
    EXPECT_DOUBLE_EQ(k.netNodes[1].x, 10.0);
    EXPECT_EQ(k.findNetNode(2), &k.netNodes[1]);
    EXPECT_EQ(k.findNetNode(8), nullptr);
    ASSERT_EQ(k.netElements.size(), 1);
    EXPECT_EQ(k.netElements[0].nodes[1], &k.netNodes[1]);
    EXPECT_EQ(k.netElements[0].areaNumber, 1);
}

TEST(NetFileReader, MetresMissingNodesAndLineEnds)
{
    for (const char *eol : {"\n", "\r\n"}) {
        SCOPED_TRACE(eol[0] == '\r' ? "CRLF" : "LF");
        const std::string n(eol);
        MEBA95_KOLP k;
        ASSERT_EQ(readText(k,
                           "NODES 2" + n + "1 2.5 -0.5 3 1" + n + "2 1.0 0.0 3 1" + n + n +
                               "ELEMENTS 2" + n + "1 1 2 7 1" + n + "2 2 1 1 1" + n,
                           true),
                  0);
        ASSERT_EQ(k.netNodes.size(), 2);
        EXPECT_DOUBLE_EQ(k.netNodes[0].x, 2500.0);
        EXPECT_DOUBLE_EQ(k.netNodes[0].y, -500.0);
        ASSERT_EQ(k.netElements.size(), 2);
        EXPECT_EQ(k.netElements[0].nodes[0], &k.netNodes[0]);
        EXPECT_EQ(k.netElements[0].nodes[2], nullptr);  // node 7 is not listed
        EXPECT_EQ(k.netElements[1].number, 2);
    }
}

TEST(NetFileReader, ShortLinesEndTheirSectionOnly)
{
    MEBA95_KOLP k;
    // The third node lacks its owner number; the owner-2 node without a parameter keeps 0, not
    // the parameter of the node before it, and ends the section too.
    ASSERT_EQ(readText(k, "NODES 4\n1 0 0 2 1 0.75\n2 1 0 2 1\n3 1 1 3\n4 0 1 3 1\n"
                          "ELEMENTS 3\n1 1 2 3 1\n2 1 2\n3 1 2 4 1\n"),
              0);
    ASSERT_EQ(k.netNodes.size(), 2);
    EXPECT_DOUBLE_EQ(k.netNodes[1].lineParameter, 0.0);
    EXPECT_EQ(k.netElements.size(), 1);

    MEBA95_KOLP k2;
    ASSERT_EQ(readText(k2, "NODES 2\n1 0 0 3 1\n1 abc 0 3 1\n"), 0);
    EXPECT_EQ(k2.netNodes.size(), 1);
    EXPECT_TRUE(k2.netElements.isEmpty());
    // A very long line is read whole and only ends its section.
    MEBA95_KOLP k3;
    ASSERT_EQ(readText(k3, "NODES 2\n1 0 0 3 1" + std::string(5000, ' ') + "x\n2 0 0 3 1\n"), 0);
    EXPECT_EQ(k3.netNodes.size(), 2);
    MEBA95_KOLP k4;
    ASSERT_EQ(readText(k4, "NODES 1\n1 nan 0 3 1\n"), 0);
    EXPECT_TRUE(k4.netNodes.isEmpty());
}

// A coordinate beyond the range of the net generator (after the unit factor) ends the section
// with its line, as a damaged line does: nothing non-finite or out of range is taken.
TEST(NetFileReader, CoordinatesBeyondTheNetRangeEndTheSection)
{
    // 1e308 is no readable number at all (beyond any real value): the line is damaged; 16777.3 m
    // is one, but beyond the range in mm: refused with its line.
    for (const char *node : {"2 1e308 0 3 1", "2 0 -1e308 3 1", "2 16777.3 0 3 1"}) {
        SCOPED_TRACE(node);
        const bool named = std::string(node).find("e308") == std::string::npos;
        MEBA95_KOLP k;
        testing::internal::CaptureStdout();
        ASSERT_EQ(readText(k, std::string("NODES 3\n1 1.5 0 3 1\n") + node + "\n3 0 1 3 1\n",
                           true),
                  0);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out.find("/w.net, Zeile 3, Knoten x: 1.67773e+07 ung\u00fcltig, das Lesen endet "
                           "hier") != std::string::npos,
                  named)
            << out;
        ASSERT_EQ(k.netNodes.size(), 1);
        EXPECT_DOUBLE_EQ(k.netNodes[0].x, 1500.0);
    }
}

TEST(NetFileReader, EmptyOrCountlessNodesStillReadElements)
{
    for (const char *head : {"NODES 0\n", "NODES\n1 0 0 3 1\n", ""}) {
        SCOPED_TRACE(head);
        MEBA95_KOLP k;
        ASSERT_EQ(readText(k, std::string(head) + "ELEMENTS 1\n5 1 2 3 4\n"), 0);
        EXPECT_TRUE(k.netNodes.isEmpty());
        ASSERT_EQ(k.netElements.size(), 1);
        EXPECT_EQ(k.netElements[0].number, 5);
        EXPECT_EQ(k.netElements[0].nodes[0], nullptr);
        EXPECT_EQ(k.netElements[0].areaNumber, 4);
    }
}

TEST(NetFileReader, MissingFileChangesNothing)
{
    MEBA95_KOLP k;
    ASSERT_EQ(readText(k, "NODES 1\n1 0 0 3 1\nELEMENTS 1\n1 1 1 1 1\n"), 0);
    EXPECT_EQ(readNetFileFrom("/nonexistent/kolps/w.net", false, k, true, true), 1);
    EXPECT_EQ(k.netNodes.size(), 1);
    EXPECT_EQ(k.netElements.size(), 1);
    EXPECT_EQ(k.netElements[0].nodes[0], &k.netNodes[0]);
}
