// After the numeric locale is reset, numbers are written with a decimal point even though the
// environment is German. The test switches the C runtime into a German locale the way
// QCoreApplication does (setlocale(LC_ALL, "") with LANG/LC_ALL set) and proves first that the
// German locale is in force ("1,5"), then that osResetNumericLocale gives "1.5" back.
#include "platform/os/numlocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string printed(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Restores environment and locale after a test.
class GermanEnvironment {
public:
    GermanEnvironment()
    {
        save("LC_ALL");
        save("LANG");
        save("LC_NUMERIC");
        save("LOCPATH");
        oldLocale_ = std::setlocale(LC_ALL, nullptr);
        setenv("LC_ALL", "de_DE.UTF-8", 1);
        setenv("LANG", "de_DE.UTF-8", 1);
        unsetenv("LC_NUMERIC");
        active_ = std::setlocale(LC_ALL, "") != nullptr;
#ifdef KOLPS_TEST_LOCPATH
        if (!active_) {
            // Not installed on the machine: the private copy generated into the build tree.
            setenv("LOCPATH", KOLPS_TEST_LOCPATH, 1);
            active_ = std::setlocale(LC_ALL, "") != nullptr;
        }
#endif
    }
    ~GermanEnvironment()
    {
        for (const auto &v : vars_) {
            if (v.set)
                setenv(v.name.c_str(), v.value.c_str(), 1);
            else
                unsetenv(v.name.c_str());
        }
        std::setlocale(LC_ALL, oldLocale_.c_str());
    }
    bool active() const { return active_; }

private:
    struct Var {
        std::string name, value;
        bool set;
    };
    void save(const char *name)
    {
        const char *v = std::getenv(name);
        vars_.push_back({name, v ? v : "", v != nullptr});
    }
    std::vector<Var> vars_;
    std::string oldLocale_;
    bool active_ = false;
};

} // namespace

TEST(NumericLocale, GermanEnvironmentWritesDecimalPointAfterReset)
{
    GermanEnvironment german;
    if (!german.active())
        GTEST_SKIP() << "no German locale on this machine (Debian package locales missing)";
    ASSERT_EQ(printed(1.5), "1,5") << "the German locale is not in force";
    osResetNumericLocale();
    EXPECT_EQ(printed(1.5), "1.5");
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    EXPECT_EQ(std::strtod("2.25", nullptr), 2.25);
    // The other categories stay German (messages, collation).
    EXPECT_NE(std::string(std::setlocale(LC_CTYPE, nullptr)), "C");
}

TEST(NumericLocale, ResetWorksWithoutAGermanLocale)
{
    osResetNumericLocale();
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    EXPECT_EQ(printed(1.5), "1.5");
}
