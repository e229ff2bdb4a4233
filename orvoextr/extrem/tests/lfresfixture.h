// A hand-built load-case result file: six int32 header words, the int32 load-case ids, then the
// float64 values of every load case, point and component (little-endian).
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

inline void lfresWord(std::vector<unsigned char> &b, int32_t v)
{
    for (int k = 0; k < 4; ++k)
        b.push_back((unsigned char)((uint32_t)v >> (8 * k)));
}

inline void lfresReal(std::vector<unsigned char> &b, double d)
{
    uint64_t u;
    std::memcpy(&u, &d, 8);
    for (int k = 0; k < 8; ++k)
        b.push_back((unsigned char)(u >> (8 * k)));
}

// value(load-case position, point, component); by default 100 lc + 10 p + c + 0.5.
inline std::vector<unsigned char>
resultFile(std::vector<int> ids, int points = 6, int comps = 2,
           std::function<double(int, int, int)> value = nullptr)
{
    std::vector<unsigned char> b;
    int n = (int)ids.size();
    for (int32_t w : {n, 0, points, comps, points * comps, 24 + 4 * n})
        lfresWord(b, w);
    for (int id : ids)
        lfresWord(b, id);
    for (int lc = 0; lc < n; ++lc)
        for (int p = 0; p < points; ++p)
            for (int c = 0; c < comps; ++c)
                lfresReal(b, value ? value(lc, p, c) : 100.0 * lc + 10.0 * p + c + 0.5);
    return b;
}
