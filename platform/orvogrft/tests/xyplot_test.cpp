// XY diagrams in a print list.
#include "platform/orvogrft/xyplot.h"
#include "platform/orvogrft/tests/writtentext.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Stations 0, 500, 1000 with the values 1, -1, 3.
int source(int curve, int i, void *, double *a, double *b)
{
  static const double x[] = {0, 500, 1000};
  static const double v[] = {1, -1, 3};
  const double *arr = curve == 0 ? x : v;
  *a = arr[i];
  *b = arr[i + 1];
  return 1;
}

XYPlotDescriptor descriptor()
{
  XYPlotDescriptor d;
  d.segmentCount = 2;
  d.valueSource = source;
  d.xLength = 1000;
  d.yMin = -1;
  d.yMax = 3;
  d.axisCode = 28732;
  return d;
}

} // namespace

TEST(XYPlot, OneDiagramUnderItsTitle)
{
  const std::string text = recordsOf([](FILE *fp) {
    XYPlotDescriptor d = descriptor();
    printXYPlotSimpleHeader(fp, &d, 0, 0.5, 10.0f, 4.0f, "0 1 0\n Schnitt 1\n", 2);
    printXYPlotSimpleFrame(fp, &d, "0 1 1\n Mx\n Int = 1.00");
    d.yMin = 0;
    d.yMax = 0;
    printXYPlotSimpleFrame(fp, &d, nullptr);
  });
  // Values -1 ... 3 fill half of the 4 cm, centred: y = 1 + (v + 1) / 4 * 2.
  const std::string first =
      "#SHOWGRAFIC\n0 1 0\n Schnitt 1\n0 1 1\n Mx\n Int = 1.00\n-1\n"
      "0.000000 10.000000 0.000000 4.000000\n"
      " 6 0.018000\n"
      " 1  0.000000 0.000000 10.000000 0.000000\n"
      " 1  10.000000 0.000000 10.000000 4.000000\n"
      " 1  10.000000 4.000000 0.000000 4.000000\n"
      " 1  0.000000 4.000000 0.000000 0.000000\n"
      " 1  0.000000 1.500000 10.000000 1.500000\n"
      " 6 0.040000\n"
      " 1  0.000000 2.000000 5.000000 1.000000\n"
      " 1  5.000000 1.000000 10.000000 3.000000\n"
      " -1\n";
  ASSERT_EQ(text.substr(0, first.size()), first);
  // The second diagram has no title; a range of 0 still gives a frame.
  EXPECT_EQ(text.substr(first.size(), 35), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.0000");
}

TEST(XYPlot, CaptionCountsFollowTheLinesThereAre)
{
  const std::string text = recordsOf([](FILE *fp) {
    XYPlotDescriptor d = descriptor();
    printXYPlotSimpleHeader(fp, &d, 0, 0.5, 10.0f, 4.0f, "0 1 0\n T\n", 1);
    printXYPlotSimpleFrame(fp, &d, "0 1 3\n n\nx\n min/max\n-1.000 / 3.000\n Int = 2.00");
  });
  EXPECT_EQ(text.substr(0, 70), std::string("#SHOWGRAFIC\n0 1 0\n T\n0 1 4\n n\nx\n min/max\n-1.000 / 3.000\n Int = 2.00\n-1\n").substr(0, 70));
}

TEST(XYPlot, NothingWithoutFileOrDescriptor)
{
  XYPlotDescriptor d = descriptor();
  printXYPlotSimpleHeader(nullptr, &d, 0, 0.5, 10, 4, "0 1 0\n T\n", 1);
  printXYPlotSimpleFrame(nullptr, &d, "x");
  const std::string text = recordsOf([](FILE *fp) { printXYPlotSimpleFrame(fp, nullptr, "x"); });
  EXPECT_TRUE(text.empty());
}
