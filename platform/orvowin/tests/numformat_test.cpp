// formatNumber: the number texts of tables and print lists.
#include "platform/orvowin/numformat.h"

#include <gtest/gtest.h>

#include <string>

TEST(FormatNumber, FormsOfTheFlags)
{
    const struct {
        double value;
        int flags, width, decimals;
        const char *text;
    } cases[] = {
        {3.14159, 0, 8, 2, "    3.14"},
        {-3.14159, 0, 8, 3, "  -3.142"},
        {2.75, 16, 5, 3, "    3"},     // integer form: no decimals
        {12.0, 16, 1, 0, "12"},        // wider than the width: kept whole
        {1.35, 882, 8, 2, "1.35"},
        {1.5, 882, 8, 2, "1.5"},
        {2.0, 882, 8, 2, "2"},
        {120.0, 882, 8, 0, "120"},     // no point: the zeros of the integer stay
        {-0.001, 0, 6, 2, "  0.00"},   // rounds to zero: no minus sign
        {-0.001, 882, 0, 2, "0"},
        {-0.4, 16, 3, 0, "  0"},
        {7.25, 99, 6, 1, "   7.2"},    // unknown flags as 0 (7.25 is stored below 7.25)
        {1e100, 0, 4, 0, nullptr},     // huge: cut to the buffer, never overrun
    };
    for (const auto &c : cases) {
        char out[FORMAT_NUMBER_SIZE];
        formatNumber(c.value, c.flags, c.width, 0, c.decimals, out);
        if (c.text)
            EXPECT_STREQ(out, c.text) << c.value << " flags " << c.flags;
        else
            EXPECT_LT(std::string(out).size(), size_t(FORMAT_NUMBER_SIZE));
    }
    EXPECT_EQ(formatNumber(1.0, 0, 4, 0, 1, nullptr), nullptr);
}
