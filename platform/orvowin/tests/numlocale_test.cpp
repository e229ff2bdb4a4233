// The numeric locale after the QApplication exists: a program started under a German
// environment (LANG and LC_ALL de_DE.UTF-8) creates its QApplication, which switches the C
// runtime to German ("1,5"), then calls osResetNumericLocale and writes 1.5 as "1.5". The test
// helper program does exactly this and prints both values.
#include "platform/os/numlocale.h"

#include <QLocale>
#include <QProcess>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

namespace {

std::string printed(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

QString runHelperUnderGerman(bool privateLocale)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    env.remove(QStringLiteral("LC_NUMERIC"));
    if (privateLocale)
        env.insert(QStringLiteral("LOCPATH"), QStringLiteral(KOLPS_TEST_LOCPATH));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KVT_TEST_HELPER), {QStringLiteral("locale")});
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
}

} // namespace

TEST(NumericLocale, GermanEnvironmentWritesDecimalPointAfterQApplication)
{
    // The machine's own de_DE.UTF-8 when installed, else the copy generated into the build tree.
    QString out = runHelperUnderGerman(false);
    if (!out.startsWith(QStringLiteral("before=<1,5>")))
        out = runHelperUnderGerman(true);
    if (!out.startsWith(QStringLiteral("before=<1,5>")))
        GTEST_SKIP() << "no German locale on this machine: " << out.toStdString();
    EXPECT_EQ(out, QStringLiteral("before=<1,5> after=<1.5>"));
}

TEST(NumericLocale, GermanQLocaleLeavesTheCLocale)
{
    // What the programs do after the reset: German for the user interface only.
    QLocale old;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    osResetNumericLocale();
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    EXPECT_EQ(printed(1.5), "1.5");
    EXPECT_EQ(QLocale().toString(1.5), QStringLiteral("1,5"));
    QLocale::setDefault(old);
}
