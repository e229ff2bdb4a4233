// A steel beam in the shipped example wall takes its profile from the profile manager: the
// answer of a stand-in manager is looked up in the shipped catalogue, shown in the beam dialog,
// kept in the beam's record and in the saved project; an answer the catalogue lacks changes
// nothing and says so.
#include "Meba76qt/HolzGueten/holzguete.h"
#include "app/beamdialogseam.h"
#include "app/startup.h"
#include "editor/beamitemdialog.h"
#include "editor/beamitemdialogform.h"
#include "editor/profilemanager.h"
#include "orvoextr/querschnitt/dwqb.h"
#include "orvoextr/stab/profmgr.h"
#include "orvoextr/stab/stprofil.h"
#include "platform/orvowin/message.h"
#include "testdata/support/tempdir.h"
#include "windowfixture.h"
#include "testdata/support/keptpictures.h"

#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

#include <cstring>
#include <filesystem>
#include <vector>

namespace {

class SteelProfileInExample : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        for (const char *name : {"EXEC", "TEMP", "DATA"})
            saved.push_back({name, qgetenv(name)});
        previousMakers = setBeamDialogMakers({});
        installBeamDialogs();
        resetProfileManagerKind();
        profileManagerSwitch = 0;

        // The example as the run command opens it, with a steel beam HE100B added below its
        // top edge.
        ASSERT_TRUE(startShippedExample(dir.path()));
        ASSERT_EQ(meba95_data.read_data(), 53);
        auto *steel = new KOLP_BEAM(-1800, -1000, 1800, -1000, 1, -99, nullptr);
        steel->materialType = MAT_STAHLBLECH;
        steel->setProfile(QStringLiteral("HE100B"));
        steel->calcSectionValues();
        meba95_data.beams.append(steel);
        ASSERT_EQ(meba95_data.write_data(), 0);
        resetWindowProject();

        // The shipped catalogue, the stand-in manager and the scratch folder of its answer.
        qputenv("DATA", QByteArrayLiteral(KOLPS_SOURCE_DIR "/data"));
        qputenv("EXEC", QFile::encodeName(exec.path().c_str()));
        qputenv("TEMP", QFile::encodeName(temp.path().c_str()));
        const std::string manager = exec.write("Tarvex", profileManagerStandIn());
        std::filesystem::permissions(manager, std::filesystem::perms::owner_all);
    }
    void TearDown() override
    {
        resetProfileManagerKind();
        profileManagerSwitch = 0;
        setBeamDialogMakers(previousMakers);
        for (const auto &e : saved) {
            if (e.second.isNull())
                qunsetenv(e.first);
            else
                qputenv(e.first, e.second);
        }
        WindowTest::TearDown();
    }

    // Opens the beam's dialog in the window, presses "Profil" with answer as the manager's
    // choice, lets look at the dialog, then presses OK. Returns the dialog's result.
    // Message boxes shown meanwhile are answered and their texts kept in messages.
    int pickProfile(MainWindow &w, const char *answer, const std::function<void(BeamItemDialog &)> &look)
    {
        exec.write("answer", answer);
        messages.clear();
        kvt::scriptAction([this, &look](QWidget *box) {
            auto *d = qobject_cast<BeamItemDialog *>(box);
            EXPECT_NE(d, nullptr);
            if (!d)
                return int(QDialog::Rejected);
            kvt::scriptAction([this](QWidget *message) {
                auto *box = qobject_cast<QMessageBox *>(message);
                messages << (box ? box->text() : QString());
                return int(QMessageBox::Ok);
            });
            d->ui->pb_profilmanager->click();
            KVTScriptClear();
            look(*d);
            d->accept();  // "OK"
            return d->result();
        });
        auto *node = static_cast<KOLP_TreeItem *>(w.beamGroup->child(0));
        const int result = w.BeamEinstellungen(node);
        KVTScriptClear();
        return result;
    }

    TempDir exec{"kolps-exec"};
    TempDir temp{"kolps-temp"};
    std::vector<std::pair<const char *, QByteArray>> saved;
    BeamDialogMakers previousMakers;
    QStringList messages;
};

} // namespace

TEST_F(SteelProfileInExample, ManagerAnswerIsShownStoredAndSaved)
{
    auto w = open();
    ASSERT_EQ(meba95_data.beams.size(), 1);
    ASSERT_EQ(w->beamGroup->rowCount(), 1);
    KOLP_BEAM *beam = meba95_data.beams[0];
    ASSERT_STREQ(beam->profileName, "HE100B");

    // IPE 300 of the shipped catalogue: h 30 cm, b 15 cm, I_y 8356 cm4 (EN 10365).
    const int result = pickProfile(*w, "IPE300\n", [](BeamItemDialog &d) {
        EXPECT_EQ(d.ui->pb_profilmanager->text(), QStringLiteral("IPE300"));
        EXPECT_EQ(d.ui->sb_b->value(), 150);
        EXPECT_EQ(d.ui->sb_h->value(), 300);
        EXPECT_TRUE(keepPicture(d.grab(), "beamdialog_ipe300.png"));
    });
    EXPECT_EQ(result, int(QDialog::Accepted));
    EXPECT_TRUE(messages.isEmpty());
    beam = meba95_data.beams[0];
    EXPECT_STREQ(beam->profileName, "IPE300");
    EXPECT_EQ(beam->b, 150.0);
    EXPECT_EQ(beam->h, 300.0);
    EXPECT_NEAR(beam->profile.values[STEEL_PROFILE_IY], 8356.0, 0.002 * 8356.0);
    // The record's I_y in mm4: the catalogue's cm4 times 10^4.
    EXPECT_NEAR(beam->Iy, 8356.0e4, 0.002 * 8356.0e4);
    EXPECT_NEAR(beam->Iy, 1.0e4 * beam->profile.values[STEEL_PROFILE_IY], 1.0);
    const double iy = beam->Iy;

    // Saved and reopened, the beam keeps its profile and section.
    ASSERT_EQ(meba95_data.write_data(), 0);
    w.reset();
    resetWindowProject();
    w = open();
    ASSERT_EQ(meba95_data.beams.size(), 1);
    beam = meba95_data.beams[0];
    EXPECT_STREQ(beam->profileName, "IPE300");
    EXPECT_DOUBLE_EQ(beam->Iy, iy);
    EXPECT_EQ(beam->h, 300.0);

    // A name the catalogue lacks: the message, the old profile stays in dialog and record.
    const int kept = pickProfile(*w, "IPE301\n", [&](BeamItemDialog &d) {
        EXPECT_EQ(d.ui->pb_profilmanager->text(), QStringLiteral("IPE300"));
        EXPECT_EQ(d.ui->sb_h->value(), 300);
    });
    EXPECT_EQ(kept, int(QDialog::Accepted));
    EXPECT_EQ(messages, QStringList({QStringLiteral("Das Profil IPE301 ist im Profilkatalog nicht vorhanden.")}));
    beam = meba95_data.beams[0];
    EXPECT_STREQ(beam->profileName, "IPE300");
    EXPECT_DOUBLE_EQ(beam->Iy, iy);
    w.reset();
}
