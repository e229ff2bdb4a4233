// The long wall after a real analysis (meshex and solvex) and design-check run, as the result print
// list gives it: 12000 x 3000 mm with four windows and three designed joints, held along its foot
// and loaded on its top edge. The panel's load-bearing check is in the list (its area results and
// the overall utilisation over the panel), or the list names it as not made: a check the run
// could not make for the panel ends the run as failed (no verdict at all), one switched off by
// the user is named in the summary, and the overall utilisation covers only the checks made.
// Never a utilisation over the joints alone that reads as the whole.
#include "tqvsbnw/calc/tests/designrunfixture.h"

#include "kvtlib/kvtmem.h"
#include "model/kolpdata.h"
#include "model/kolploads.h"
#include "model/kolprecords.h"
#include "platform/text/dostext.h"
#include "platform/orvowin/pvlview.h"
#include "print/print02.h"
#include "testdata/support/jointrecord.h"
#include "testdata/support/keptpictures.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <string>

namespace {

class LongWall : public DesignRunEndToEnd {
protected:
    void SetUp() override
    {
        DesignRunEndToEnd::SetUp();
        d.wall.width = 12000.0;
        d.wall.height = 3000.0;
        d.kolp.density = 1.0;
        ownLayup({{40, 0}, {20, 1}, {40, 0}});
        auto *foot = new KOLP_LINESUPPORT(-6000, 1500, 6000, 1500, 1, nullptr);
        foot->linkId = 0;
        d.lineSupports = {foot};
        d.lineLoads = {loadAcrossTheLine(-6000, -1500, 6000, -1500, 10.0)};
        // Four windows 1000 x 1200 mm, one in each field between the joints.
        int number = 1;
        for (double x : {-4500.0, -1500.0, 1500.0, 4500.0})
            d.openings.append(new KOLP_LOCH(x - 500.0, -900.0, 1000.0, 1200.0, number++));
        for (double x : {-3000.0, 0.0, 3000.0}) {
            auto *joint = new KOLP_FUGE(x, -1500, x, 1500, int(d.joints.size()) + 1, nullptr);
            makeScrewedBoard(*joint);
            const int code = joint->setupConnection();
            ASSERT_TRUE(code == 0 || code >= 1000) << code;
            d.joints.append(joint);
        }
        calc_mode = CALC_SCHEIBE;
        DRUCKEIN_DATA &o = d.druckEinData;
        o.printUlsResults = 1;
        o.ulsAreaFlags = 0x21;  // the area results: the utilisation pictures
        o.ulsLineResults = 1;
        o.ulsJointFlags = 0x20;
    }
    void TearDown() override
    {
        d.druckEinData = DRUCKEIN_DATA();
        KVTMemFailAt(0);
        DesignRunEndToEnd::TearDown();
    }
    // A design-check run over the analysis made, with the environment the data layer installs
    // changed by change; the calculation state as the window leaves it after the run.
    void designRun(void (*change)(DesignRunEnvironment &) = nullptr)
    {
        Free_APP_Result_Buffers();
        rebuildResultItems();
        resetOverallUtilisation();
        resetDesignRun();
        installDesignRunSources();
        if (change) {
            DesignRunEnvironment e = designRunEnvironment();
            change(e);
            setDesignRunEnvironment(e);
        }
        startDesignRun();
        d.calc_state = designRunAborted() ? (d.calc_state & ~0x10) : (d.calc_state | 0x10);
    }
    // The print list as written.
    std::string printList()
    {
        EXPECT_EQ(d.printAll(nullptr), 0);
        QFile f(pvl_file_name);
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }
    // The list's text as a checking engineer reads its PDF (empty without pdftotext); kept as
    // name when pictures are kept.
    std::string pdfText(const char *name)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            return std::string();
        const QString pdf = QString::fromStdString(dir.path() + "/list.pdf");
        EXPECT_EQ(Pvl_Write_Pdf(QFile::encodeName(component_base).constData(),
                                QFile::encodeName(pvl_file_name).constData(), QFile::encodeName(pdf).constData()),
                  1);
        if (!keptPicturePath(QLatin1String(name)).isEmpty()) {
            QFile::remove(keptPicturePath(QLatin1String(name)));
            QFile::copy(pdf, keptPicturePath(QLatin1String(name)));
        }
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(text.waitForFinished(60000));
        return text.readAllStandardOutput().toStdString();
    }
    static std::string summaryOf(const std::string &list)
    {
        const size_t at = list.rfind("Zusammenfassung");
        return at == std::string::npos ? std::string() : list.substr(at);
    }
    static bool has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }
};

// Whatever stops the area kind, the armed allocation of the kind's run.
int failAt = 0;
void (*areaDescribe)(APP_Point_Rows *) = nullptr;
void describeThenFail(APP_Point_Rows *out)
{
    areaDescribe(out);
    KVTMemFailAt(failAt);
}

} // namespace

TEST_F(LongWall, PanelCheckIsListedOrNamedAsNotMade)
{
    ASSERT_EQ(d.cal_lastfaelle(false), 1);
    ASSERT_GT(d.kolp.netNodes.size(), 100);

    // Made: the panel's results stand beside the joints', the summary rates them all.
    designRun();
    ASSERT_FALSE(designRunAborted()) << designRunAbortText();
    ASSERT_NE(findResultNode(1, check, nullptr, nullptr), nullptr);
    ASSERT_NE(findResultNode(7, check, nullptr, nullptr), nullptr);
    EXPECT_TRUE(designRunUnchecked().empty());
    const double U = d.checkValue;
    EXPECT_GT(U, 0.0);
    std::string list = printList();
    EXPECT_TRUE(has(list, "Tragf\204higkeit Fl\204chenergebnisse"));
    std::string summary = summaryOf(list);
    EXPECT_TRUE(has(summary, "Gesamtausnutzung aller Nachweise")) << summary;
    EXPECT_FALSE(has(summary, "nicht gef\201hrt")) << summary;
    EXPECT_TRUE(has(summary, "Singul\204re Stellen, im Abstand bewertet:")) << summary;

    // The area kind without its point source: it checks nothing, and the run fails naming the
    // check and the panel rather than rate the joints alone.
    designRun([](DesignRunEnvironment &e) { e.sources[1] = KindResultSource(); });
    ASSERT_TRUE(designRunAborted());
    EXPECT_EQ(designRunAbortText(), "Fehler beim Berechnen der Nachweisergebnisse im Nachweis \"Tragfaehigkeit\": "
                                    "f\201r das Bauteil \"" + std::string(d.wall.name) +
                                        "\" liegen keine Nachweisergebnisse vor.\n"
                                        "Die Nachweise wurden nicht gef\201hrt; es liegen keine Nachweisergebnisse vor.");
    EXPECT_TRUE(appResultList.empty());
    // The list says why, as the window hands it the run's failure.
    setPrintListMissingResults(fromDosText(designRunAbortText().c_str()).trimmed());
    list = printList();
    setPrintListMissingResults(QString());
    summary = summaryOf(list);
    EXPECT_TRUE(has(summary, "Gesamtausnutzung: nicht ermittelt")) << summary;
    for (const char *absent : {"max,Ges", "ok.", "0.000"})
        EXPECT_FALSE(has(summary, absent)) << absent << "\n" << summary;
    const std::string failed = pdfText("longwall-failed.pdf");
    if (!failed.empty()) {
        EXPECT_TRUE(has(summaryOf(failed), "Gesamtausnutzung: nicht ermittelt")) << summaryOf(failed);
        EXPECT_TRUE(has(failed, "im Nachweis \"Tragfaehigkeit\": für das Bauteil")) << failed;
    }
    // The same for the joints' kind: the panel's results alone are no success either.
    designRun([](DesignRunEnvironment &e) { e.sources[7] = KindResultSource(); });
    ASSERT_TRUE(designRunAborted());
    EXPECT_EQ(designRunAbortText(), "Fehler beim Berechnen der Nachweisergebnisse im Nachweis \"Tragfaehigkeit\": "
                                    "f\201r die Fugen liegen keine Nachweisergebnisse vor.\n"
                                    "Die Nachweise wurden nicht gef\201hrt; es liegen keine Nachweisergebnisse vor.");
    EXPECT_TRUE(appResultList.empty());

    // Memory the area kind's run cannot get at one of its allocations: the run fails, or, once
    // the allocation lies past the run's last, it has the panel's results and the same U.
    installDesignRunSources();
    areaDescribe = designRunEnvironment().sources[1].describe;
    int failedRuns = 0;
    for (failAt = 1;; failAt *= 4) {
        SCOPED_TRACE(failAt);
        const long failedBefore = KVTMemFailedAllocations();
        designRun([](DesignRunEnvironment &e) { e.sources[1].describe = describeThenFail; });
        KVTMemFailAt(0);
        if (KVTMemFailedAllocations() == failedBefore) {
            ASSERT_FALSE(designRunAborted()) << designRunAbortText();
            EXPECT_NE(findResultNode(1, check, nullptr, nullptr), nullptr);
            EXPECT_EQ(d.checkValue, U);
            break;
        }
        ++failedRuns;
        EXPECT_TRUE(designRunAborted());
        EXPECT_TRUE(appResultList.empty());
    }
    EXPECT_GE(failedRuns, 3);

    // Switched off by the user: the run rates the joints, and the summary names the panel's
    // check as not made, its utilisation over the checks made only.
    d.wall.nwTragfaehigkeit = 0;
    designRun();
    ASSERT_FALSE(designRunAborted()) << designRunAbortText();
    EXPECT_NE(findResultNode(7, check, nullptr, nullptr), nullptr);
    EXPECT_EQ(designRunUncheckedText(), "1 Nachweisteil nicht gef\u00fchrt");
    list = printList();
    // In place of the panel's pictures, and again in the summary.
    const std::string results = list.substr(0, list.rfind("Zusammenfassung"));
    EXPECT_TRUE(has(results, "Bauteil \"" + std::string(d.wall.name) + "\": nicht gef\201hrt: deaktiviert")) << results;
    summary = summaryOf(list);
    const std::string off = "Tragfaehigkeit, Bauteil \"" + std::string(d.wall.name) +
                            "\": nicht gef\201hrt: deaktiviert (Nachweiseinstellungen >";
    EXPECT_TRUE(has(summary, "Gesamtausnutzung der gef\201hrten Nachweise")) << summary;
    EXPECT_TRUE(has(summary, off)) << summary;
    EXPECT_TRUE(has(summary, "Ma\341gebend: Nachweis \"Tragfaehigkeit\", ")) << summary;
    EXPECT_FALSE(has(summary, "Ma\341gebend: Nachweis \"Tragfaehigkeit\", Bauteil")) << summary;
    // The panel rated nowhere: no word of how its singular regions were rated.
    EXPECT_FALSE(has(summary, "Singul\204re Stellen")) << summary;
    const std::string switchedOff = pdfText("longwall-switched-off.pdf");
    if (!switchedOff.empty()) {
        EXPECT_TRUE(has(summaryOf(switchedOff), "nicht geführt: deaktiviert")) << summaryOf(switchedOff);
    }
}
