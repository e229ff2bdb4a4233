// The national annex of a component: switching it is an input change, it is saved with the
// component and in force again when the component is opened, and the print list names the annex
// its results were calculated under.
#include "app/tests/windowfixture.h"

#include "editor/kolpcalcdialog.h"
#include "editor/kolpcalcdialogform.h"
#include "nad/nadset.h"
#include "nad/naselectdialog.h"
#include "app/editorsseam.h"
#include "testdata/support/jointrecord.h"

#include <QLabel>
#include <QRadioButton>

namespace {

// The line of the print list that names the annex ("" when there is none).
std::string annexLine(const std::string &list)
{
    const std::string head = "Nachweise nach DIN EN 1995, ";
    const size_t at = list.find(head);
    if (at == std::string::npos)
        return std::string();
    const size_t end = list.find_first_of("\r\n", at);
    return list.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The partial factor the joint's splice-board block says its strengths divide by, as printed
// ("" when the list has no such line, "mehrere" when it has two that differ).
std::string boardGammaM(const std::string &list)
{
    const std::string head = "/ \300\316\\M\316r mit \300\316\\M\316r = ";
    std::string found;
    for (size_t at = list.find(head); at != std::string::npos; at = list.find(head, at + 1)) {
        const std::string value = list.substr(at + head.size(), 4);
        if (!found.empty() && value != found)
            return "mehrere";
        found = value;
    }
    return found;
}

class AnnexChoiceTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        setNaSelectDialogMaker(makeNaSelectDialog);
    }
    void TearDown() override
    {
        w.reset();
        setNaSelectDialogMaker(nullptr);
        setChecksEditor({});
        dropExampleChecks();
        WindowTest::TearDown();
        resetNadModule();  // the annex as a fresh process has it
    }

    // The annex chosen as the user does: "Wand" > "Berechnungseinstellungen" > the flag > the
    // annex's row > OK, OK in the calculation settings, then wallButton in the wall's dialog.
    void chooseInCalculationSettings(const QString &annex,
                                     QDialogButtonBox::StandardButton wallButton = QDialogButtonBox::Ok)
    {
        kvt::scriptAction([wallButton](QWidget *box) {
            box->findChild<QPushButton *>(QStringLiteral("pbCalculation"))->click();
            box->findChild<QDialogButtonBox *>()->button(wallButton)->click();
            return qobject_cast<QDialog *>(box)->result();
        });
        kvt::scriptAction([annex](QWidget *box) {
            auto *calc = qobject_cast<KolpCalcDialog *>(box);
            EXPECT_NE(calc, nullptr);
            if (!calc)
                return int(QDialog::Rejected);
            calc->ui->pbNAD->click();
            auto *select = qobject_cast<NA_SelectDialog *>(calc->naSelectDialog);
            EXPECT_NE(select, nullptr);
            bool found = false;
            for (QRadioButton *row : select ? select->annexButtons() : QList<QRadioButton *>())
                if (row->text() == annex) {
                    row->setChecked(true);
                    found = true;
                }
            EXPECT_TRUE(found) << annex.toStdString();
            if (select)
                select->buttonBox->button(QDialogButtonBox::Ok)->click();
            calc->ui->buttonBox->button(QDialogButtonBox::Ok)->click();
            return calc->result();
        });
        w->wandAct->trigger();
        EXPECT_EQ(KVTScriptPending(), 0);
    }

    // The window after an annex switch: marked, results set aside, the calculation possible.
    void expectOutdated()
    {
        EXPECT_TRUE(w->isWindowModified());
        EXPECT_EQ(meba95_data.calc_state & 0x10, 0);
        EXPECT_TRUE(w->calcAct->isEnabled());
        EXPECT_EQ(w->statusLabel->text(), resultsOutdatedText());
    }

    // Both shipped annexes from their files (DATA is the component's folder), the annex module
    // as a fresh process has it; false when a file cannot be copied.
    bool copyShippedAnnexes()
    {
        if (!QDir(dir.path()).mkdir(QStringLiteral("NAD")))
            return false;
        for (const char *name : {"Standard.NAD", "Deutschland.NAD"})
            if (!QFile::copy(QStringLiteral(KOLPS_SOURCE_DIR "/data/NAD/") + QLatin1String(name),
                             dir.path() + QStringLiteral("/NAD/") + QLatin1String(name)))
                return false;
        resetNadModule();
        return true;
    }

    // A designed joint right of the example's window with a 24 mm plywood board screwed on, and
    // the print settings that list its board block. The board's design strengths divide by the
    // annex's gamma_M of plywood ("LVL, Sperrholz, OSB"): 1.30 in the shipped "Deutschland",
    // 1.20 in "EC-Standardparameter" (the recommended value of EN 1995-1-1, Table 2.3).
    static void addPlywoodBoardJoint()
    {
        auto *joint = new KOLP_FUGE(1400.0, -1400.0, 1400.0, 1400.0, meba95_data.joints.size() + 1, nullptr);
        ScrewedBoard board = printListBoard();
        board.designedAndRigid = false;
        makeScrewedBoard(*joint, board);
        joint->setDesigned(true);
        meba95_data.joints << joint;
        DRUCKEIN_DATA &o = meba95_data.druckEinData;
        o.printUlsResults = 1;
        o.ulsLineResults = 1;
        o.ulsJointFlags = 0x08 | 0x20 | 0x40;
    }

    // The window closed without a save and the component opened again.
    void reopen()
    {
        w.reset();
        resetWindowProject();
        w = open();
    }

    std::unique_ptr<MainWindow> w;
};

} // namespace

// The calculated example switched to "EC-Standardparameter" (the input changes and the results
// go), calculated again, saved and reopened in a process that started under "Deutschland": the
// component comes back under "EC-Standardparameter" with its results, and every print list names
// the annex its results were calculated under. A switch through the check dialog's flag that is
// not saved leaves the saved choice as it was.
TEST_F(AnnexChoiceTest, SwitchRecalculateSaveReopen)
{
    ShippedExampleRun run(dir.path());
    ASSERT_TRUE(copyShippedAnnexes());
    const QString choice = dir.path() + QStringLiteral("/wand_00.nad");
    ASSERT_EQ(annexChoiceFileName(), choice);

    ASSERT_TRUE(QFile::copy(QStringLiteral(KOLPS_SOURCE_DIR "/data/nachweis.def"), dir.path() + "/nachweis.def"));
    w = open();
    ASSERT_STREQ(currentNadName(), "Deutschland");
    ASSERT_EQ(activeNadSet.nationalRules, 1);
    addPlywoodBoardJoint();
    w->setDirty(1, 1, 1);
    w->calcAct->trigger();
    ASSERT_TRUE(meba95_data.calc_state & 0x10);
    w->saveAct->trigger();
    ASSERT_FALSE(w->isWindowModified());
    const std::string germanList = previewedPrintList(*w);
    EXPECT_EQ(annexLine(germanList).rfind("Nachweise nach DIN EN 1995, Deutschland, ", 0), 0u);
    EXPECT_EQ(boardGammaM(germanList), "1.30");

    chooseInCalculationSettings(QStringLiteral("EC-Standardparameter"));
    EXPECT_STREQ(currentNadName(), "EC-Standardparameter");
    EXPECT_EQ(activeNadSet.nationalRules, 0);
    expectOutdated();
    // "Druckvorschau" calculates first: the results it prints are those of the new annex.
    std::string list = previewedPrintList(*w);
    ASSERT_TRUE(meba95_data.calc_state & 0x10);
    EXPECT_EQ(annexLine(list).rfind("Nachweise nach DIN EN 1995, EC-Standardparameter, ", 0), 0u);
    EXPECT_NE(list.find("Nachweisergebnisse"), std::string::npos);
    // The recalculation took the annex switched to: the board's strengths divide by its gamma_M.
    EXPECT_EQ(boardGammaM(list), "1.20");
    w->saveAct->trigger();
    EXPECT_FALSE(w->isWindowModified());
    QFile saved(choice);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("\n\nACTIV_NADNAME\n\256EC-Standardparameter\257\n0\n"));
    saved.close();

    // Reopened by a new process: it starts under "Deutschland".
    w.reset();
    resetWindowProject();
    resetNadModule();
    ASSERT_STREQ(currentNadName(), "Deutschland");
    w = open();
    EXPECT_STREQ(currentNadName(), "EC-Standardparameter");
    EXPECT_EQ(activeNadSet.nationalRules, 0);
    EXPECT_EQ(activeEc5Nad, &activeNadSet.ec5);
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("Ergebnisse eingelesen"));
    EXPECT_TRUE(meba95_data.calc_state & 0x10);
    EXPECT_FALSE(w->isWindowModified());
    list = previewedPrintList(*w);
    EXPECT_EQ(annexLine(list).rfind("Nachweise nach DIN EN 1995, EC-Standardparameter, ", 0), 0u);
    EXPECT_NE(list.find("Nachweisergebnisse"), std::string::npos);
    EXPECT_EQ(boardGammaM(list), "1.20");

    // The switch stands when the wall's dialog is cancelled after it: still a change.
    chooseInCalculationSettings(QStringLiteral("Deutschland"), QDialogButtonBox::Cancel);
    EXPECT_STREQ(currentNadName(), "Deutschland");
    expectOutdated();
    reopen();
    ASSERT_STREQ(currentNadName(), "EC-Standardparameter");

    // "Nachweise", the flag, "Deutschland", OK, and the check dialog closed without a change of
    // its own: the switch is a change as well.
    setChecksEditor([] {
        setActiveNadByName("Deutschland");
        return 0;
    });
    w->EditNachweise();
    EXPECT_STREQ(currentNadName(), "Deutschland");
    expectOutdated();
    // Left without saving: the component keeps the annex it was saved under.
    reopen();
    EXPECT_STREQ(currentNadName(), "EC-Standardparameter");
    EXPECT_TRUE(meba95_data.calc_state & 0x10);
    EXPECT_FALSE(w->isWindowModified());
}

// Results stand beside the component, calculated under "EC-Standardparameter": when its
// annex-choice file is then missing or names no annex, which annex the results were calculated
// under cannot be told. The default "Deutschland" is in force, the window names the file with the
// annex now in force, and the results are set aside (the component changed, to be calculated
// again). A NUL byte on the file's keyword line is that line's damage only: the annex named on the
// next line is in force and the results stay. An edit of the annex's values (the check dialog's
// flag, the annex sheets, OK) is a change of the component as a switch of the annex is.
TEST_F(AnnexChoiceTest, ResultsBesideAMissingOrUnreadableAnnexFileAreSetAside)
{
    ShippedExampleRun run(dir.path());
    ASSERT_TRUE(copyShippedAnnexes());
    const QString choice = dir.path() + QStringLiteral("/wand_00.nad");
    w = open();
    chooseInCalculationSettings(QStringLiteral("EC-Standardparameter"));
    w->calcAct->trigger();
    ASSERT_TRUE(meba95_data.calc_state & 0x10);
    w->saveAct->trigger();
    ASSERT_FALSE(w->isWindowModified());

    const struct {
        const char *what;
        QByteArray file;  // null: none
        const char *inForce;
        const char *line;  // the line naming the file ("" when the results stay)
    } cases[] = {
        {"missing", QByteArray(), "Deutschland", "Nationaler Anhang: die Datei fehlt, es gilt „Deutschland“"},
        {"empty", QByteArray(""), "Deutschland", "Nationaler Anhang: die Datei nennt keinen Anhang, es gilt „Deutschland“"},
        {"NUL on the keyword line",
         QByteArray("\n\nACTIV_NADNAME\0x\n\256EC-Standardparameter\257\n0\n", 43), "EC-Standardparameter", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        w.reset();
        resetWindowProject();
        resetNadModule();  // a new process, under "Deutschland"
        QFile::remove(choice);
        if (!c.file.isNull()) {
            QFile f(choice);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.file);
        }
        QStringList boxes;
        if (*c.line)
            keepTitledBox(&boxes, "annexfileunreadable.png");
        w = open();
        KVTScriptClear();
        EXPECT_STREQ(currentNadName(), c.inForce);
        if (*c.line) {
            ASSERT_EQ(boxes.size(), 1);
            EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Warnung|Die Datei ") + choice +
                                            QStringLiteral(" wurde nicht vollständig übernommen:\nDatei ") + choice))
                << boxes[0].toStdString();
            EXPECT_TRUE(boxes[0].contains(QString::fromUtf8(c.line))) << boxes[0].toStdString();
            expectOutdated();
        } else {
            EXPECT_EQ(w->statusLabel->text(), QStringLiteral("Ergebnisse eingelesen"));
            EXPECT_TRUE(meba95_data.calc_state & 0x10);
            EXPECT_FALSE(w->isWindowModified());
        }
    }

    // The annex's values edited through the check dialog, the dialog itself left unchanged.
    const double gamma = activeNadSet.ec5.gammaMClt;
    setChecksEditor([gamma] {
        activeNadSet.ec5.gammaMClt = gamma + 0.05;
        return 0;
    });
    w->EditNachweise();
    EXPECT_STREQ(currentNadName(), "EC-Standardparameter");
    expectOutdated();
}
