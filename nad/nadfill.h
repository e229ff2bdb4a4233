// Fills a fixed array of an annex record from a list of values (the defaults tables).
#pragma once

#include <cstddef>
#include <initializer_list>

// Copies the values in order; values beyond the array are ignored, missing ones leave the rest.
template <size_t N>
void nadSetValues(double (&target)[N], std::initializer_list<double> values)
{
  size_t i = 0;
  for (double v : values)
    if (i < N)
      target[i++] = v;
}
