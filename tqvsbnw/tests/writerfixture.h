// Shared fixture of the kind writers' tests: the run fixture with a point system built in memory
// (rows and output numbers), the detail record every point takes, the load cases LF1 and LF2 as
// the kind's load-case source, and the text written into the detail file without its section
// markers.
#pragma once

#include "tqvsbnw/tests/runfixture.h"

#include "tqvsbnw/supportkinds.h"

#include "orvoextr/extrem/appresult.h"
#include "orvoextr/extrem/appstore.h"
#include "orvoextr/extrem/nwintern.h"
#include "orvoextr/extrem/nwlfres.h"
#include "orvoextr/extrem/nwpktsys.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

using Row = std::array<float, 9>;

struct PointSetup {
    std::vector<Row> rows;
    std::vector<int> outputs;  // output number per point, -1 none
};
inline PointSetup points;

inline int pointRow(int i, int *number, int *flags, float *values, void *)
{
    *number = 10 + i;
    *flags = 1;
    const int n = Get_Point_Stride();
    for (int k = 0; k < n && k < 9; ++k)
        values[k] = points.rows[size_t(i)][size_t(k)];
    return 1;
}

inline int pointPrint(int k, int *output, int *point, void *)
{
    int seen = 0;
    for (size_t i = 0; i < points.outputs.size(); ++i)
        if (points.outputs[i] >= 0 && seen++ == k) {
            *output = points.outputs[i];
            *point = int(i);
        }
    return 1;
}

inline std::string withoutSectionMarkers(const std::string &text)
{
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size() - 1;
        const std::string line = text.substr(at, end - at + 1);
        if (line.rfind("#{", 0) != 0 && line.rfind("#}", 0) != 0)
            out += line;
        at = end + 1;
    }
    return out;
}

// The value of component c of load case lc at point p in the fake load-case buffer.
// The envelope of one point and 12 components: the row at the minimum (maximum) of component j
// holds -(a + j) (a + j) at j and zeros elsewhere.
struct PointEnvelope {
    explicit PointEnvelope(double a) : values(size_t(2 * 12 * 12), 0.0)
    {
        env = Result_MinMax{values.data(), 1, 12, 2 * 12 * 12, 0, 12 * 12, 0};
        for (int j = 0; j < 12; ++j)
            for (int side = 0; side < 2; ++side)
                Envelope_Group(&env, 0, j, side)[j] = side ? a + j : -a - j;
    }
    std::vector<double> values;
    Result_MinMax env{};
};

inline double fakeValue(int lc, int p, int c)
{
    return lc * 100 + p * 10 + c;
}

class KindWriterTest : public DesignRunTest {
protected:
    void SetUp() override
    {
        DesignRunTest::SetUp();
        resetSupportKinds();
        Open_NWDP_File("w+");
    }
    void TearDown() override
    {
        Free_Lastfall_Result_Set_Memory(&kindResultSource(0));
        Free_Point_System();
        Reset_DetailPoints();
        resetSupportKinds();
        Reset_NW_Report_State();
        if (buffer)
            Free_APP_Result_Buffer(buffer);
        DesignRunTest::TearDown();
    }
    // The points of a kind in a mode, with the detail record every point takes.
    void setUpPoints(int kind, int mode, const PointSetup &setup,
                     const APP_DetailPoint &detail = supportDefaultPoint())
    {
        const SupportFamily *f = supportFamily(kind);
        setUpPointSystem(f->rowValues, f->coordinates, f->pointsSection, setup, detail);
        selectSupportKind(kind, mode);
    }
    // The point system of rows of stride values and the detail record of section.
    void setUpPointSystem(int stride, int coordinates, const char *section, const PointSetup &setup,
                          const APP_DetailPoint &detail)
    {
        points = setup;
        APP_PointSystem_Description d;
        d.memberTableSize = 1;
        d.memberCount = int(setup.rows.size());
        d.pointStride = stride;
        d.pointCoordinates = coordinates;
        d.memberPoint = pointRow;
        d.memberPrint = pointPrint;
        for (int o : setup.outputs)
            d.memberPrintCount += o >= 0;
        ASSERT_EQ(Build_Point_System(&d), 1);
        Set_Point_Block(0, d.memberCount);
        FILE *empty = std::tmpfile();
        ASSERT_EQ(Read_DetailPoints(empty, section, &detail, nullptr), 1);
        std::fclose(empty);
    }
    // The load cases LF1 and LF2 of the fixture as the kind's load-case source.
    void setUpLoadCases()
    {
        struct Layers {
            static int id(int layer, void *) { return layer + 1; }
            static const double *block(int layer, int point, void *)
            {
                static double row[12];
                for (int c = 0; c < 12; ++c)
                    row[c] = fakeValue(layer + 1, point, c);
                return row;
            }
        };
        APP_Point_Rows rows;
        rows.memberTableSize = 1;
        rows.points = Get_Point_Count();
        rows.values = 1;
        rows.point = [](int, int *key, double *values, void *) {
            *key = 1;
            values[0] = 0.0;
            return 1;
        };
        APP_Layer_Layout layout;
        layout.layers = 2;
        layout.points = rows.points;
        layout.components = 12;
        layout.id = Layers::id;
        layout.owner = [](int layer, void *) -> void * { return layer == 0 ? nullptr : nullptr; };
        layout.block = Layers::block;
        buffer = Create_APP_Result_With_Blocks(3, 2, rows, layout);
        ASSERT_NE(buffer, nullptr);
        ASSERT_EQ(Open_Lastfall_Result_Set_Memory(buffer, &kindResultSource(0)), 1);
        ASSERT_EQ(Read_Lastfall_Result_Block_Memory(12, 0, rows.points, &kindResultSource(0)), 1);
    }
    std::string report()
    {
        FILE *f = Get_NWDP_File();
        std::fflush(f);
        std::rewind(f);
        std::string text;
        char chunk[4096];
        size_t n;
        while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
            text.append(chunk, n);
        std::fseek(f, 0, SEEK_END);
        return withoutSectionMarkers(text);
    }
    APP_Result_Buffer *buffer = nullptr;
};
