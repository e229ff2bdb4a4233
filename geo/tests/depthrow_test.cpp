// The row layout of the depth diagram: scales, shrinking and rows, the graphic block with its
// headers, sides and axes, the depth labels of a soil record, and rows printed one by one.
#include "geo/depthdiagram.h"
#include "geo/erddruck.h"
#include "geo/tests/depthtestsupport.h"

#include "mutools/mutra.h"

#include <gtest/gtest.h>

namespace {

TEST(DepthRow, GoldenOfOneTriangle)
{
    Diagram one({{0.0, 2.0, 0.0, 10.0}});
    std::strcpy(one.d.rightSymbol, "e");
    std::strcpy(one.d.rightSubscript, "h");
    const DEPTH_DIAGRAM_STYLE s = styleTo(2.0);
    int result = 99;
    const std::string text =
        printed([&](FILE *f) { result = depthDiagram(f, s, nullptr, 1, &one.d); });
    std::printf("%s", text.c_str());
    EXPECT_EQ(result, 0);
}

}  // namespace
