// The stand-in profile manager: its command line, the profiles of the filter's families, the
// preselected default, the answer file and its window.
#include "platform/orvowin/helpview.h"
#include "platform/orvowin/process.h"
#include "orvoextr/stab/stprofil.h"
#include "platform/profilmanager/profilmanager.h"
#include "testdata/support/tempdir.h"
#include "testdata/support/keptpictures.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

TEST(ProfilManager, CommandLine)
{
    const ProfileManagerArgs a =
        parseProfileManagerArgs({"TRANSFER", "DEFAULT=HE~100~B", "FILTER=DRKUL", "anderes"});
    EXPECT_TRUE(a.transfer);
    EXPECT_EQ(a.defaultProfile, QStringLiteral("HE 100 B"));
    EXPECT_TRUE(a.hasFilter);
    EXPECT_EQ(a.filter, QStringLiteral("DRKUL"));
    const ProfileManagerArgs none = parseProfileManagerArgs({});
    EXPECT_FALSE(none.transfer);
    EXPECT_FALSE(none.hasFilter);
    EXPECT_TRUE(none.defaultProfile.isEmpty());
}

// "DRKUL" offers the double-T sections and the channel, not the T section; without a filter
// every family is offered.
TEST(ProfilManager, FilterChoosesFamilies)
{
    const QStringList rows = profileManagerRows(true, QStringLiteral("DRKUL"));
    EXPECT_TRUE(rows.contains(QStringLiteral("HE100B")));
    EXPECT_TRUE(rows.contains(QStringLiteral("HE200B")));
    EXPECT_TRUE(rows.contains(QStringLiteral("UPN100")));
    EXPECT_FALSE(rows.contains(QStringLiteral("T100")));
    EXPECT_TRUE(profileManagerRows(false, QString()).contains(QStringLiteral("T100")));
    // The shipped catalogue's channels by size (the catalogue holds them as text: UPN80 last).
    EXPECT_EQ(profileManagerRows(true, QStringLiteral("u")),
              QStringList({"UPN80", "UPN100", "UPN120", "UPN140", "UPN160", "UPN180", "UPN200",
                           "UPN220", "UPN240", "UPN260", "UPN280", "UPN300", "UPN320", "UPN350",
                           "UPN380"}));
    EXPECT_TRUE(profileManagerRows(true, QString()).isEmpty());
}

// A catalogue record the lookups refuse as damaged (here UPN120 with an area that is not a
// number) is not offered; the list of the others stays whole.
TEST(ProfilManager, DamagedRecordIsNotOffered)
{
    TempDir dir;
    QFile shipped(QStringLiteral(KOLPS_SOURCE_DIR "/data/Steelcat.bin"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QByteArray bytes = shipped.readAll();
    int record = -1;
    for (int i = 0; i < Steel_Profile_Count() && record < 0; ++i)
        if (std::strcmp(Steel_Profile_At(i)->name, "UPN120") == 0)
            record = i;
    ASSERT_GE(record, 0);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    bytes.replace(record * STEEL_PROFILE_RECORD_SIZE + 44 + 4 * STEEL_PROFILE_A, 4,
                  QByteArray(reinterpret_cast<const char *>(&nan), 4));
    dir.write("Steelcat.bin", bytes.toStdString());
    const std::string savedData = std::getenv("DATA");
    setenv("DATA", dir.path().c_str(), 1);
    Reset_Steel_Profile_State();
    testing::internal::CaptureStdout();
    const QStringList rows = profileManagerRows(true, QStringLiteral("u"));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(rows, QStringList({"UPN80", "UPN100", "UPN140", "UPN160", "UPN180", "UPN200",
                                 "UPN220", "UPN240", "UPN260", "UPN280", "UPN300", "UPN320",
                                 "UPN350", "UPN380"}));
    setenv("DATA", savedData.c_str(), 1);
    Reset_Steel_Profile_State();
}

// Family by family, each by size: HE100A before HE1000A, all HE...A before the first HE...B.
TEST(ProfilManager, ProfilesSortedByFamilyThenSize)
{
    const QStringList rows = profileManagerRows(true, QStringLiteral("DRKUL"));
    const int he100a = rows.indexOf(QStringLiteral("HE100A"));
    const int he1000a = rows.indexOf(QStringLiteral("HE1000A"));
    const int he120a = rows.indexOf(QStringLiteral("HE120A"));
    const int he100b = rows.indexOf(QStringLiteral("HE100B"));
    ASSERT_GE(he100a, 0);
    ASSERT_GE(he1000a, 0);
    ASSERT_GE(he100b, 0);
    EXPECT_LT(he100a, he120a);
    EXPECT_LT(he120a, he1000a);
    EXPECT_LT(he1000a, he100b);
    // Within one family the sizes rise.
    double last = 0.0;
    for (const QString &r : rows) {
        if (!r.startsWith(QLatin1String("IPE")))
            continue;
        bool ok = false;
        const double size = r.mid(3).toDouble(&ok);
        if (!ok)
            continue;
        EXPECT_GT(size, last) << r.toStdString();
        last = size;
    }
    EXPECT_GT(last, 0.0);
}

TEST(ProfilManager, DefaultRowByNameOrAlternative)
{
    const QStringList rows = profileManagerRows(true, QStringLiteral("DRKUL"));
    EXPECT_EQ(rows.value(profileManagerDefaultRow(rows, QStringLiteral("HE 100 B"))),
              QStringLiteral("HE100B"));
    EXPECT_EQ(rows.value(profileManagerDefaultRow(rows, QStringLiteral("heb200"))),
              QStringLiteral("HE200B"));
    EXPECT_EQ(profileManagerDefaultRow(rows, QStringLiteral("T100")), -1);
    EXPECT_EQ(profileManagerDefaultRow(rows, QString()), -1);
}

TEST(ProfilManager, AnswerFileHoldsTheName)
{
    TempDir dir;
    ASSERT_TRUE(writeProfileAnswer(QString::fromStdString(dir.path()), QStringLiteral("IPE200")));
    QFile f(QString::fromStdString(dir.file("PROFIL")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("IPE200\n"));
    EXPECT_FALSE(writeProfileAnswer(QString::fromStdString(dir.file("missing")),
                                    QStringLiteral("IPE200")));
}

TEST(ProfilManager, WindowPreselectsTheDefault)
{
    ProfileManagerWindow w(
        parseProfileManagerArgs({"TRANSFER", "DEFAULT=HE~200~B", "FILTER=DRKUL"}));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("KVT - Profilmanager 2.0"));
    EXPECT_EQ(w.chosenProfile(), QStringLiteral("HE200B"));
    EXPECT_TRUE(w.buttons->button(QDialogButtonBox::Ok)->isEnabled());
    w.show();
    EXPECT_TRUE(keepPicture(w.grab(), "profilmanager.png"));

    ProfileManagerWindow none(parseProfileManagerArgs({"TRANSFER"}));
    EXPECT_TRUE(none.chosenProfile().isEmpty());
    EXPECT_FALSE(none.buttons->button(QDialogButtonBox::Ok)->isEnabled());
    none.list->setCurrentRow(0);
    EXPECT_TRUE(none.buttons->button(QDialogButtonBox::Ok)->isEnabled());
}

// Below the list the chosen profile's section values; an angle's principal axes turned against
// its legs with e, I_y, I_z, I_yz and I_u, I_v, alpha (L100X10 of EN 10056-1: e 2.82 cm, I_y =
// I_z 176.7 cm4, I_u 280.35 (table: 280), I_v 73.0 cm4, alpha 45 degrees; I_yz = (I_v - I_u) /
// 2 = -103.7 cm4); an I section its I_y, I_z (HE200B: EN 10365 5696 and 2003 cm4).
TEST(ProfilManager, WindowShowsTheSectionValuesWithAnAnglesPrincipalAxes)
{
    const QString angle = profileManagerValues(QStringLiteral("L100X10"));
    for (const char *part : {"A = 19.15 cm²", "e_y = 2.82 cm, e_z = 2.82 cm", "I_y = 176.7 cm⁴, I_z = 176.7 cm⁴",
                             "I_yz = -103.7 cm⁴", "I_u = 280.", "I_v = 73.0 cm⁴", "α = 45.00°"})
        EXPECT_TRUE(angle.contains(QString::fromUtf8(part))) << part << "\n" << angle.toStdString();
    const QString beam = profileManagerValues(QStringLiteral("HE 200 B"));
    EXPECT_TRUE(beam.contains(QString::fromUtf8("I_y = 569"))) << beam.toStdString();
    EXPECT_FALSE(beam.contains(QStringLiteral("Hauptachsen"))) << beam.toStdString();
    EXPECT_TRUE(profileManagerValues(QStringLiteral("L1X1")).isEmpty());
    ProfileManagerWindow w(parseProfileManagerArgs({"TRANSFER", "DEFAULT=L100X10", "FILTER=L"}));
    EXPECT_EQ(w.values->text(), angle);
    w.list->setCurrentRow(0);
    EXPECT_EQ(w.values->text(), profileManagerValues(w.chosenProfile()));
    w.list->setCurrentRow(w.list->count() - 1);
    w.show();
    w.list->setCurrentRow(profileManagerDefaultRow(profileManagerRows(true, QStringLiteral("L")),
                                                   QStringLiteral("L100X10")));
    EXPECT_TRUE(keepPicture(w.grab(), "profilmanager_angle.png"));
}

// The program itself, started as the beam dialog starts it: without a user it is cancelled at
// once, ends with 1 and writes no answer.
TEST(ProfilManager, ProgramWithoutUserWritesNoAnswer)
{
    TempDir dir;
    const QByteArray savedTemp = qgetenv("TEMP");
    qputenv("TEMP", QByteArray::fromStdString(dir.path()));
    const char *program = KOLPS_BINARY_DIR "/exec/Tarvex";
    const char *argv[] = {program, "TRANSFER", "DEFAULT=HE~100~B", "FILTER=DRKUL", nullptr};
    EXPECT_EQ(KVTSpawnv(0, program, argv), 1);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(dir.file("PROFIL"))));
    if (savedTemp.isNull())
        qunsetenv("TEMP");
    else
        qputenv("TEMP", savedTemp);
}

// F1 in the window, and its "Hilfe" button, open the page of the profile manager from the help
// of the shipped data, titled by its topic.
TEST(ProfilManager, F1AndHelpShowTheProfileManagerPage)
{
    ASSERT_EQ(initProfileManagerHelp(QStringLiteral(KOLPS_SOURCE_DIR "/data")), 1);
    for (const bool key : {true, false}) {
        SCOPED_TRACE(key ? "F1" : "Hilfe");
        if (QWidget *h = kvt::helpWindow())
            h->hide();
        ProfileManagerWindow w(parseProfileManagerArgs({"TRANSFER", "FILTER=DRKUL"}));
        QAbstractButton *help = w.buttons->button(QDialogButtonBox::Help);
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->text(), QStringLiteral("Hilfe"));
        QString title;
        QTimer::singleShot(0, &w, [&] {
            if (key) {
                w.list->setFocus();
                QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
                QApplication::sendEvent(w.list, &f1);
            } else {
                help->click();
            }
            QWidget *shown = kvt::helpWindow();
            title = shown && shown->isVisible() ? shown->windowTitle() : QString();
            w.reject();
        });
        w.exec();
        EXPECT_EQ(title, QString::fromUtf8("Hilfe – Profilmanager"));
    }
    kvt::helpWindow()->hide();
}
