// Test support: every point of a kind run takes the default detail record with the given
// settings (1-based setting number, value); the detail lists stay empty.
#pragma once

#include "orvoextr/extrem/nwdetail.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <utility>

inline void setDefaultDetailSettings(std::initializer_list<std::pair<int, int>> values)
{
    APP_DetailPoint p;
    for (const auto &v : values)
        p.values[v.first - 1] = v.second;
    FILE *f = std::tmpfile();
    ASSERT_EQ(Read_DetailPoints(f, "1DETAILPOINTS", &p, nullptr), 1);
    std::fclose(f);
}
