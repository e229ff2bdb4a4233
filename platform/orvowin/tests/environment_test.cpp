// Environment services: KVTGetEnv, SetKVTDllDirectory and the stdio table.
#include "platform/orvowin/environment.h"

#include "platform/os/osenv.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

int printedThroughOwnTable = 0;

int countingFprintf(FILE *fp, const char *format, ...)
{
    ++printedThroughOwnTable;
    va_list ap;
    va_start(ap, format);
    int r = std::vfprintf(fp, format, ap);
    va_end(ap);
    return r;
}

} // namespace

TEST(KVTGetEnv, ValueOrNull)
{
    osSetEnv("KOLPS_ENV_TEST", "/exec");
    EXPECT_STREQ(KVTGetEnv("KOLPS_ENV_TEST"), "/exec");
    osSetEnv("KOLPS_ENV_TEST", "");
    EXPECT_EQ(KVTGetEnv("KOLPS_ENV_TEST"), nullptr);
    osSetEnv("KOLPS_ENV_TEST", nullptr);
    EXPECT_EQ(KVTGetEnv("KOLPS_ENV_TEST"), nullptr);
    EXPECT_EQ(KVTGetEnv(nullptr), nullptr);
}

TEST(SetKVTDllDirectory, KeepsTheFolder)
{
    EXPECT_EQ(SetKVTDllDirectory("/opt/kvt"), 1);
    EXPECT_STREQ(KVTDllDirectory(), "/opt/kvt");
    EXPECT_EQ(SetKVTDllDirectory(nullptr), 1);
    EXPECT_EQ(KVTDllDirectory(), nullptr);
}

TEST(KVTStdio, DefaultIsTheCLibrary)
{
    KVTSetStdioFctPtr(nullptr);
    ASSERT_EQ(KVT_STDIO_FCT, KVTDefaultStdioTable());
    EXPECT_EQ(KVT_STDIO_FCT->count, 18);
    char buf[64];
    EXPECT_EQ(KVT_STDIO_FCT->sprintf(buf, "%d-%s", 7, "x"), 3);
    EXPECT_STREQ(buf, "7-x");
    int a = 0;
    char word[16];
    EXPECT_EQ(KVT_STDIO_FCT->sscanf("12 Wand", "%d %15s", &a, word), 2);
    EXPECT_EQ(a, 12);
    FILE *fp = KVT_STDIO_FCT->fopen("/dev/null", "w");
    ASSERT_NE(fp, nullptr);
    EXPECT_EQ(KVT_STDIO_FCT->fprintf(fp, "%g", 1.5), 3);
    EXPECT_EQ(KVT_STDIO_FCT->fclose(fp), 0);
}

TEST(KVTStdio, ProgramTableIsKept)
{
    KVT_STDIO_TABLE own = *KVTDefaultStdioTable();
    own.fprintf = countingFprintf;
    EXPECT_EQ(KVTSetStdioFctPtr(&own), 1);
    EXPECT_EQ(KVT_STDIO_FCT, &own);
    FILE *fp = std::fopen("/dev/null", "w");
    ASSERT_NE(fp, nullptr);
    KVT_STDIO_FCT->fprintf(fp, "%s", "x");
    std::fclose(fp);
    EXPECT_EQ(printedThroughOwnTable, 1);
    // A table of another layout is refused: the C library's is used.
    own.count = 17;
    EXPECT_EQ(KVTSetStdioFctPtr(&own), 0);
    EXPECT_EQ(KVT_STDIO_FCT, KVTDefaultStdioTable());
}
