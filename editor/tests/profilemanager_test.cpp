// The profile-manager hand-over of the beam dialog, with a script in place of the manager: the
// command line, the answer taken over into record and dialog, the warning while the manager is
// open, the answers that change nothing, and the old manager.
#include "detailpointfixture.h"
#include "dialogcatchers.h"
#include "testdata/support/tempdir.h"

#include "editor/beamitemdialog.h"
#include "editor/beamitemdialogform.h"
#include "editor/profilemanager.h"
#include "orvoextr/querschnitt/dwqb.h"
#include "orvoextr/stab/stprofil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// A stand-in manager: records its command line in EXEC/args, registers its window title and
// copies EXEC/answer (when there is one) to TEMP/PROFIL.
std::string managerScript(const char *title)
{
    return std::string("#!/bin/sh\n"
                       "printf '%s\\n' \"$0\" \"$@\" > \"$EXEC/args\"\n"
                       "printf '%s\\n' '") +
           title +
           "' >> \"$KVT_WINDOW_REGISTRY/$$\"\n"
           "if [ -f \"$EXEC/answer\" ]; then cp \"$EXEC/answer\" \"$TEMP/PROFIL\"; fi\n";
}

struct ProfileManagerTest : DetailPointFixture {
    TempDir exec{"kolps-exec"};
    TempDir temp{"kolps-temp"};
    QByteArray savedExec, savedTemp;
    KOLP_BEAM *record = nullptr;
    BeamItem *item = nullptr;

    void SetUp() override
    {
        DetailPointFixture::SetUp();
        savedExec = qgetenv("EXEC");
        savedTemp = qgetenv("TEMP");
        qputenv("EXEC", QByteArray::fromStdString(exec.path()));
        qputenv("TEMP", QByteArray::fromStdString(temp.path()));
        installManager("Tarvex", profileManagerTitleNew);
        resetProfileManagerKind();
        profileManagerSwitch = 0;
        item = beam(0, 0, 1000, 0, &record);
        record->materialType = 12;
        record->grade = 5;
        std::strcpy(record->profileName, "HE 100 B");
        record->b = 100;
        record->h = 100;
    }
    void TearDown() override
    {
        resetProfileManagerKind();
        restore("EXEC", savedExec);
        restore("TEMP", savedTemp);
        DetailPointFixture::TearDown();
    }
    static void restore(const char *name, const QByteArray &value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    void installManager(const char *program, const char *title)
    {
        const std::string path = exec.write(program, managerScript(title));
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
    void answer(const std::string &text) { exec.write("answer", text); }
    QStringList args() const
    {
        std::ifstream in(exec.file("args"));
        QStringList lines;
        for (std::string line; std::getline(in, line);)
            lines << QString::fromStdString(line);
        return lines;
    }
    bool answerFileExists() const { return std::filesystem::exists(temp.file("PROFIL")); }
};

} // namespace

TEST_F(ProfileManagerTest, PickedProfileIsTakenOver)
{
    answer("  HEB200  \n");
    BeamItemDialog d(nullptr, item->treeItem);
    d.ui->pb_profilmanager->click();
    EXPECT_EQ(args(), QStringList({QString::fromStdString(exec.file("Tarvex")), "TRANSFER",
                                   "DEFAULT=HE~100~B", "FILTER=DRKUL"}));
    EXPECT_STREQ(record->profileName, "HEB200");
    EXPECT_EQ(std::memcmp(&record->profile, Find_Steel_Profile("HEB200"), sizeof record->profile),
              0);
    EXPECT_FALSE(answerFileExists());
    EXPECT_EQ(d.ui->pb_profilmanager->text(), QStringLiteral("HEB200"));
    EXPECT_EQ(d.ui->sb_b->value(), 200);
    EXPECT_EQ(d.ui->sb_h->value(), 200);
    EXPECT_EQ(profileManagerSwitch, 1);
    // The profile stays when the beam dialog is cancelled.
    d.reject();
    EXPECT_STREQ(record->profileName, "HEB200");
}

// b and h are 10 x the entry's cm values, exchanged when the section is turned.
TEST_F(ProfileManagerTest, SizesFollowTheTurn)
{
    answer("IPE200\r\n");  // h 20 cm, b 10 cm
    BeamItemDialog d(nullptr, item->treeItem);
    d.ui->pb_profilmanager->click();
    EXPECT_EQ(d.ui->sb_b->value(), 100);
    EXPECT_EQ(d.ui->sb_h->value(), 200);
    answer("IPE200\n");
    d.ui->cb_dreh90->setChecked(true);
    d.ui->pb_profilmanager->click();
    EXPECT_EQ(d.ui->sb_b->value(), 200);
    EXPECT_EQ(d.ui->sb_h->value(), 100);
    d.accept();
    EXPECT_EQ(record->b, 200.0);
    EXPECT_EQ(record->h, 100.0);
    EXPECT_EQ(record->notRotated, 0);
}

TEST_F(ProfileManagerTest, OpenManagerWindowIsReported)
{
    answer("HEB200\n");
    QWidget open;
    open.setWindowTitle(QString::fromLatin1(profileManagerTitleNew));
    open.show();
    BeamItemDialog d(nullptr, item->treeItem);
    MessageCatcher msg;
    msg.arm("profilemanager-busy.png");
    d.ui->pb_profilmanager->click();
    EXPECT_EQ(msg.shown, 1);
    EXPECT_EQ(msg.title, QStringLiteral("Achtung!"));
    // Three lines, as the launcher of the member checks words it.
    EXPECT_EQ(msg.text, QStringLiteral("Der Profilmanager ist bereits aktiv.\nBitte schließen Sie das "
                                       "Fenster\nund versuchen es erneut."));
    EXPECT_TRUE(msg.picture);
    EXPECT_TRUE(args().isEmpty());
    EXPECT_STREQ(record->profileName, "HE 100 B");
}

// Answers that change nothing: no file, an empty first line, EXEC or TEMP unset (silently);
// a name the catalogue does not hold or one longer than 39 characters (with the message).
TEST_F(ProfileManagerTest, UnusableAnswersChangeNothing)
{
    struct Case {
        const char *what;
        const char *answer;  // null: the manager writes none
        const char *unset;
        bool message;
    };
    const Case cases[] = {
        {"no answer file", nullptr, nullptr, false},
        {"empty first line", "\nHEB200\n", nullptr, false},
        {"EXEC unset", "HEB200\n", "EXEC", false},
        {"TEMP unset", "HEB200\n", "TEMP", false},
        {"unknown profile", "HEM999\n", nullptr, true},
        {"over-long name", "HEB200HEB200HEB200HEB200HEB200HEB200HEB200\n", nullptr, true},
    };
    for (const Case &c : cases) {
        std::filesystem::remove(exec.file("answer"));
        if (c.answer)
            answer(c.answer);
        qputenv("EXEC", QByteArray::fromStdString(exec.path()));
        qputenv("TEMP", QByteArray::fromStdString(temp.path()));
        if (c.unset)
            qunsetenv(c.unset);
        BeamItemDialog d(nullptr, item->treeItem);
        MessageCatcher msg;
        msg.arm();
        d.ui->pb_profilmanager->click();
        if (!c.message)
            KVTScriptClear();
        EXPECT_EQ(msg.shown, c.message ? 1 : 0) << c.what;
        if (c.message) {
            EXPECT_TRUE(msg.text.startsWith(QStringLiteral("Das Profil HE")) &&
                        msg.text.endsWith(QStringLiteral(" ist im Profilkatalog nicht vorhanden.")))
                << c.what;
        }
        EXPECT_STREQ(record->profileName, "HE 100 B") << c.what;
        EXPECT_EQ(d.ui->pb_profilmanager->text(), QStringLiteral("HE 100 B")) << c.what;
        EXPECT_EQ(d.ui->sb_b->value(), 100) << c.what;
        std::filesystem::remove(temp.file("PROFIL"));
    }
}

// Without EXEC/Tarvex the old manager EXEC/PROFILE gets only "TRANSFER"; the kind found at the
// first start is kept.
TEST_F(ProfileManagerTest, OldManagerWithoutTarvex)
{
    std::filesystem::remove(exec.file("Tarvex"));
    installManager("PROFILE", profileManagerTitleOld);
    answer("HE100A\n");
    BeamItemDialog d(nullptr, item->treeItem);
    d.ui->pb_profilmanager->click();
    EXPECT_EQ(args(), QStringList({QString::fromStdString(exec.file("PROFILE")), "TRANSFER"}));
    EXPECT_STREQ(record->profileName, "HE100A");
    EXPECT_EQ(d.ui->sb_h->value(), 96);

    installManager("Tarvex", profileManagerTitleNew);
    std::filesystem::remove(exec.file("args"));
    answer("HE100A\n");
    d.ui->pb_profilmanager->click();
    EXPECT_EQ(args().value(0), QString::fromStdString(exec.file("PROFILE")));
}
