// A hand-built point-system file: 6 member points on members 1 and 2 (signed numbers -1, 1, 1,
// -1, -2, -2, position s = point index), 2 node points (nodes 11 and 12), print and export
// assignments (bit 28 marks an export number), optional extra blocks.
#pragma once

#include "orvoextr/extrem/nwpktsys.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

struct PointSysFile {
    struct Point {
        int number;
        std::vector<float> values;
    };
    std::vector<Point> members{{-1, {0}}, {1, {1}}, {1, {2}}, {-1, {3}}, {-2, {4}}, {-2, {5}}};
    std::vector<std::pair<int, int>> memberPairs{{0, 30}, {1, 10},     {2, 20},
                                                 {3, 40}, {1, APP_POINT_BIT28 | 7},
                                                 {4, APP_POINT_BIT28 | 5}, {17, 99}};
    std::vector<Point> nodes{{11, {3.5f, 0, 0, 0, 0}}, {12, {4.5f, 1, 0, 0, 0}}};
    std::vector<std::pair<int, int>> nodePairs{{0, 3}, {1, APP_POINT_BIT28 | 9}};
    bool extra = false;
    int pairCountOverride = -1;

    static void word(std::vector<unsigned char> &b, int32_t v)
    {
        uint32_t u = (uint32_t)v;
        for (int k = 0; k < 4; ++k)
            b.push_back((unsigned char)(u >> (8 * k)));
    }
    static void real(std::vector<unsigned char> &b, float f)
    {
        uint32_t u;
        std::memcpy(&u, &f, 4);
        word(b, (int32_t)u);
    }
    void set(std::vector<unsigned char> &b, const std::vector<Point> &pts,
             const std::vector<std::pair<int, int>> &pairs) const
    {
        for (size_t i = 0; i < pts.size(); ++i) {
            word(b, pts[i].number);
            for (float v : pts[i].values)
                real(b, v);
            if (extra) {
                int n = i == 0 && &pts == &members ? 0 : 3;
                word(b, n);
                for (int k = 0; k < n; ++k)
                    b.push_back((unsigned char)(i + k));
            }
        }
        word(b, pairCountOverride >= 0 && &pts == &members ? pairCountOverride : (int)pairs.size());
        for (auto &p : pairs) {
            word(b, p.first);
            word(b, p.second);
        }
    }
    std::vector<unsigned char> bytes() const
    {
        std::vector<unsigned char> b;
        if (extra) {
            word(b, APP_POINT_BIT28 | 1);
            word(b, 2);
        } else {
            word(b, 2);
        }
        word(b, (int)members.size());
        word(b, 2);
        word(b, (int)nodes.size());
        if (!members.empty())
            set(b, members, memberPairs);
        if (!nodes.empty())
            set(b, nodes, nodePairs);
        return b;
    }
    static FILE *openBytes(const std::vector<unsigned char> &b)
    {
        FILE *fp = tmpfile();
        if (!b.empty())
            fwrite(b.data(), 1, b.size(), fp);
        rewind(fp);
        return fp;
    }
    FILE *open() const { return openBytes(bytes()); }
};

// The fixture point system read as the layer's tests read it: one value per member point, five
// per node point of which two are coordinates. 1 when it was read.
inline int readFixturePointSystem(const PointSysFile &f = PointSysFile())
{
    Set_Point_Shape(1, 1);
    Set_Knoten_Shape(5, 2);
    FILE *fp = f.open();
    const int read = Read_Point_System(fp);
    fclose(fp);
    return read;
}
