// The calculation start: its refusals in their order, the early return with valid check
// results, the analysis failing and succeeding, and the expert calculation options.
#include "app/tests/calcfixture.h"

#include "app/cheatform.h"
#include "editor/graphicsscene.h"
#include "model/kolploads.h"
#include "model/kolprecords.h"
#include "testdata/support/keptpictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>

#include <functional>

namespace {

// A joint from (x1, y1) to (x2, y2) in the project's joint list (freed with the project).
KOLP_FUGE *addJoint(const QString &name, double x1, double y1, double x2, double y2)
{
    // The last number is taken before the append, so the first joint of an empty list gets 1 and
    // the second gets 2.
    auto *j = new KOLP_FUGE(x1, y1, x2, y2, meba95_data.joints.size() + 1, nullptr);
    setRecordName(j->name, name);
    // With the design flag off, the start skips the fastener checks for this joint. A test that
    // wants them sets the flag to 1 itself.
    j->bemessen = 0;
    meba95_data.joints << j;
    return j;
}

const char *const odd = "Die Brettsperrholzschichtanzahl muss ungerade sein!";

} // namespace

// Fixture for starts in a real window with a faked analysis. CalcTest supplies the design-run fake
// and the box recorder; this class adds the analysis fake with its counter, and two helpers that
// start the calculation and compare the outcome.
class CalcStartTest : public CalcTest {
protected:
    // An empty rectangular wall with a calculable layup and checks, in an open window.
    void openCalculable()
    {
        writeProject();
        w = open();
        // Five layers x y x y x, 200 mm in all. This meets every layup rule the tests below break
        // one at a time: at least three layers, an odd number, one in y, the outer ones in x.
        setLayup({0, 1, 0, 1, 0});
        // The group holds no checks, yet its presence is enough to get past the first refusal.
        addChecks();
        // The distance at which two joints count as meeting;
        // JointsThatMeetAreRefusedFirstListedFirst measures its cases against this value.
        meba95_data.feModel.tolerance = 10.0;
        // The fake reads analysisResult when it is called, so a test can still choose a failing
        // analysis after openCalculable.
        setCalLastfaelle([this](bool onlyLoad) {
            EXPECT_FALSE(onlyLoad);
            ++analyses;
            return analysisResult;
        });
    }
    // Starts and expects a refusal with exactly one box of the title and text.
    void expectRefusal(const QString &title, const QString &text)
    {
        SCOPED_TRACE(title.toStdString());
        // Kept to show that a refused start leaves the calculation state as it found it, whatever
        // bits were set.
        const int state = meba95_data.calc_state;
        // Three answers are scripted although one box is expected: a surplus box is then recorded
        // and makes the count below fail.
        recordBoxes();
        EXPECT_FALSE(w->startCalulation());
        // A failed ASSERT leaves only this helper, which keeps boxes[0] from being read in an
        // empty list; the calling test goes on.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, title);
        EXPECT_EQ(boxes[0].text, text);
        EXPECT_EQ(meba95_data.calc_state, state);
        // The counter runs over the whole test, so this helper can't follow a start that reached
        // the counting analysis.
        EXPECT_EQ(analyses, 0);
        clearBoxes();
    }
    // Starts and expects the start to pass its checks without a box.
    void expectAccepted()
    {
        recordBoxes();
        EXPECT_TRUE(w->startCalulation());
        EXPECT_TRUE(boxes.empty());
        clearBoxes();
    }

    // Starts of the analysis since the test began; no helper sets it back to 0.
    int analyses = 0;
    // What the faked analysis returns: 1 for success, 0 for failure.
    int analysisResult = 1;
};

TEST_F(CalcStartTest, InputFaultsAreRefusedInTheirOrder)
{
    openCalculable();
    struct Case {
        const char *what;
        std::function<void()> setUp;
        QString title, text;
    };
    const QString fehler = QStringLiteral("Fehler");
    // The cases build on one another and must keep their order. The first has both no checks and a
    // two-layer panel, which shows that the checks are asked for before the layup is looked at;
    // the second puts the check group back for all that follow. "x y y x" has enough layers and
    // fails only for being even, "x x x" is odd but has no y layer, and "y x y" fails only by its
    // outer layers.
    const std::vector<Case> cases = {
        {"no checks, even with a wrong layup", [this] { dropChecks(); setLayup({0, 0}); },
         QStringLiteral("Eingabe"), QStringLiteral("Bitte zuerst mindestens einen Nachweis anlegen")},
        {"two layers", [this] { addChecks(); setLayup({0, 0}); }, fehler,
         QStringLiteral("Mindestens 3 Brettsperrholzschichten erforderlich!")},
        {"x y y x", [] { setLayup({0, 1, 1, 0}); }, fehler, QString::fromUtf8(odd)},
        {"x x x", [] { setLayup({0, 0, 0}); }, fehler,
         QStringLiteral("Mindestens eine Brettsperrholzschicht muss in y-Richtung zeigen!")},
        {"y x y", [] { setLayup({1, 0, 1}); }, fehler,
         QStringLiteral("Die erste und letzte Brettsperrholzschicht müssen immer in x-Richtung zeigen!")},
        {"no layup at all", [] { meba95_data.wall.layup.anz_schichten = 0; }, fehler,
         QStringLiteral("Mindestens 3 Brettsperrholzschichten erforderlich!")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.setUp();
        expectRefusal(c.title, c.text);
    }
}

// The number of fasteners is the joint's length over the spacing, cut to a whole number, and a
// designed joint needs at least two.
TEST_F(CalcStartTest, DesignedJointsNeedTwoFastenersAndConsistentData)
{
    openCalculable();
    KOLP_FUGE *j = addJoint(QStringLiteral("F1"), 0.0, 0.0, 150.0, 0.0);
    j->spacing = 100.0;
    j->bemessen = 1;
    // Makes sure the refusal below comes from the number of fasteners and not from inconsistent
    // fastener data.
    ASSERT_EQ(j->setupConnection(), 0) << "the default joint's fasteners are consistent";
    // 150 / 100 = 1.5 fasteners, cut to 1.
    expectRefusal(QStringLiteral("Fehler bei Fuge:F1 zu wenig Verbindungsmittel!"), QString());
    // Without the design flag the length does not matter.
    j->bemessen = 0;
    // This start reaches the counting analysis, so no expectRefusal may come after it in this
    // test.
    expectAccepted();
    // 200 / 100 = 2 fasteners pass.
    setCalLastfaelle({});
    // The accepted start above left valid check results; with them the next start would return at
    // once and never look at the joint's new length.
    meba95_data.calc_state = 0;
    j->bemessen = 1;
    j->x2 = 200.0;
    expectAccepted();
}

TEST_F(CalcStartTest, InconsistentFastenerDataNameTheFastenerMessage)
{
    openCalculable();
    KOLP_FUGE *j = addJoint(QStringLiteral("F1"), 0.0, 0.0, 1000.0, 0.0);
    j->bemessen = 1;
    // 1000 / 100 = 10 fasteners, so the joint can't be refused for having too few.
    j->spacing = 100.0;
    // The joint's standard fastener is too long for a panel of three 40 mm layers.
    setLayup({0, 1, 0});
    // Must come after setLayup, since the same fastener passes in the thicker default panel. Code
    // 11 is the one whose message the box shows below.
    ASSERT_EQ(j->setupConnection(), 11);
    expectRefusal(QStringLiteral("Fehler bei Fuge:F1 Verbindungsmittel! Berechnung nicht möglich"),
                  QStringLiteral("Verbindungsmittel ist zu lang\n"));
}

TEST_F(CalcStartTest, JointsThatMeetAreRefusedFirstListedFirst)
{
    openCalculable();
    struct Case {
        const char *what;
        QLineF b;
        bool refused;
    };
    // A from (0, 0) to (1000, 0); tolerance 10.
    const std::vector<Case> cases = {
        {"touching at an end", QLineF(1000, 0, 1000, 800), true},
        {"crossing", QLineF(500, -400, 500, 400), true},
        {"parallel 8 apart", QLineF(0, 8, 1000, 8), true},
        {"parallel 10 apart (the tolerance itself)", QLineF(0, 10, 1000, 10), true},
        {"parallel 20 apart", QLineF(0, 20, 1000, 20), false},
        {"in line, 15 beyond the end", QLineF(1015, 0, 2000, 0), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        dropChecks();  // the project reset only forgets them
        // Starts each case with a fresh project; the layup, check group and tolerance that
        // openCalculable had set are therefore put in again below.
        resetProject();
        setLayup({0, 1, 0, 1, 0});
        addChecks();
        meba95_data.feModel.tolerance = 10.0;
        addJoint(QStringLiteral("A"), 0, 0, 1000, 0);
        addJoint(QStringLiteral("B"), c.b.x1(), c.b.y1(), c.b.x2(), c.b.y2());
        // B listed first is named first.
        std::swap(meba95_data.joints[0], meba95_data.joints[1]);
        if (c.refused) {
            // Both joints have the design flag off, so meeting joints are refused whether or not
            // they are to be designed.
            expectRefusal(QStringLiteral("Fehler Fuge:B schneidet A"), QString());
        } else {
            expectAccepted();
        }
    }
}

TEST_F(CalcStartTest, ValidCheckResultsEndTheStartAtOnce)
{
    openCalculable();
    // Bit 0x10 marks valid check results and is what ends the start early. The next test uses
    // 0x0e, the same value without that bit, and does reach the analysis.
    meba95_data.calc_state = 0x1e;
    recordBoxes();
    EXPECT_TRUE(w->startCalulation());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(analyses, 0);
    EXPECT_EQ(designRuns, 0);
    EXPECT_EQ(meba95_data.calc_state, 0x1e);
}

TEST_F(CalcStartTest, FailedAnalysisDiscardsTheResults)
{
    openCalculable();
    analysisResult = 0;
    // Earlier results without the check bit 0x10, so the start doesn't return early. Of 0x0e the
    // mask 0x1c below covers 0x0c, which the failed analysis has to clear.
    meba95_data.calc_state = 0x0e;
    w->setWindowModified(false);
    writeFile(appbuf_file_name, "stale");
    // True although the analysis fails: the return value tells that the start passed its checks,
    // not that there are results.
    EXPECT_TRUE(w->startCalulation());
    EXPECT_EQ(analyses, 1);
    EXPECT_EQ(designRuns, 0);
    EXPECT_EQ(meba95_data.calc_state & 0x1c, 0);
    EXPECT_FALSE(QFile::exists(appbuf_file_name));
    EXPECT_TRUE(w->calcAct->isEnabled());
}

TEST_F(CalcStartTest, SuccessfulAnalysisRunsTheChecksAndUpdatesTheWindow)
{
    openCalculable();
    KOLP_FUGE *j = addJoint(QStringLiteral("F1"), 0.0, 0.0, 1000.0, 0.0);
    // Values left from an earlier run; the design run below must find them reset to 0, and the
    // governing points to -1.
    j->fastenerResult.fastenerUtilisation = 0.7;
    j->fastenerResult.connectorUtilisation = 0.5;
    j->boardResult.boardUtilisation = 1.2;
    j->fastenerResult.governingPoint = 4;
    j->boardResult.governingPoint = 2;
    // Replaces the counting fake of openCalculable with one that also leaves three net nodes,
    // which give the progress bar its range.
    setCalLastfaelle([this](bool) {
        ++analyses;
        meba95_data.kolp.netNodes = QList<FeNetNode>() << FeNetNode() << FeNetNode() << FeNetNode();
        return 1;
    });
    // Stays -1 if the design run is never called, so the comparison with 3 fails then too.
    int seenRange = -1;
    setDesignRun([&] {
        ++designRuns;
        // The run finds the status line and the bar ready for its progress.
        EXPECT_EQ(meba95_data.statusLabel, w->statusLabel);
        ASSERT_EQ(meba95_data.progressBar, w->progressBar);
        seenRange = w->progressBar->maximum();
        EXPECT_EQ(w->progressBar->minimum(), 0);
        EXPECT_EQ(j->fastenerResult.fastenerUtilisation, 0.0);
        EXPECT_EQ(j->fastenerResult.connectorUtilisation, 0.0);
        EXPECT_EQ(j->boardResult.boardUtilisation, 0.0);
        EXPECT_EQ(j->fastenerResult.governingPoint, -1);
        EXPECT_EQ(j->boardResult.governingPoint, -1);
    });
    w->resultTypeCombo->clear();
    // A marker entry: it is gone afterwards only if the start refilled the list.
    w->resultTypeCombo->addItem(QStringLiteral("alt"));
    EXPECT_TRUE(w->startCalulation());
    EXPECT_EQ(analyses, 1);
    EXPECT_EQ(designRuns, 1);
    EXPECT_EQ(seenRange, 3);
    // Both bits must be set: 0x10 for the check results and 0x08 beside it. The 0x10 is what makes
    // the second start below return without calculating.
    EXPECT_EQ(meba95_data.calc_state & 0x18, 0x18);
    EXPECT_EQ(w->statusLabel->text().toStdString(), "Berechnung der Nachweise abgeschlossen");
    // Refilled from the check results (none here: the fake run makes none).
    EXPECT_EQ(w->resultTypeCombo->findText(QStringLiteral("alt")), -1);
    EXPECT_FALSE(w->calcAct->isEnabled());
    EXPECT_TRUE(w->modeCombo->isEnabled());
    // A second start without a change calculates nothing.
    EXPECT_TRUE(w->startCalulation());
    EXPECT_EQ(analyses, 1);
    EXPECT_EQ(designRuns, 1);
}

TEST_F(CalcStartTest, CollisionOrElementOutsideStopsBeforeTheAnalysis)
{
    // The elements go into the project before the window opens, so that it builds scene items for
    // them; openCalculable would write an empty wall. Read as corner and size, the opening spans x
    // -1000 to -400 and y -500 to -100, with the support at its centre.
    writeProject([] {
        meba95_data.openings << new KOLP_LOCH(-1000.0, -500.0, 600.0, 400.0, 1);
        auto *s = new KOLP_POINTSUPPORT(-700.0, -300.0, 1);
        setRecordName(s->name, QStringLiteral("P1"));
        meba95_data.pointSupports << s;
    });
    w = open();
    // The item's position filter keeps point elements out of openings, so the colliding position
    // has to be set past it.
    placeUnfiltered(sceneItemOf(w->pointSupportGroup->child(0)), QPointF(-700.0, -300.0));
    setLayup({0, 1, 0});
    addChecks();
    setCalLastfaelle([this](bool) { return ++analyses, 1; });
    recordBoxes();
    EXPECT_FALSE(w->startCalulation());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Fehler: 1 Kollision(en)"));
    EXPECT_EQ(analyses, 0);
    EXPECT_EQ(designRuns, 0);
    EXPECT_EQ(meba95_data.calc_state & 0x18, 0);
}

// A partial load beyond the wall in the plate calculation: the start names it and asks; "Nein"
// starts nothing, "Ja" runs the analysis.
TEST_F(CalcStartTest, PartialLoadOffThePanelAsksBeforeTheAnalysis)
{
    openCalculable();
    // A global that outlives the test, hence the way back to CALC_SCHEIBE at the end.
    calc_mode = CALC_PLATTE;
    auto *l = new KOLP_PARTLOAD(2600.0, 0.0, 400.0, 400.0, 0, 0, 1);
    setRecordName(l->name, QStringLiteral("T"));
    l->qz1 = 5.0;
    meba95_data.partLoads << l;
    const QString title = QStringLiteral("Hinweis: 1 Teilflächenlast(en) nicht wie eingegeben angesetzt");
    recordBoxes(1, QMessageBox::No);
    EXPECT_FALSE(w->startCalulation());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, title);
    EXPECT_EQ(analyses, 0);
    EXPECT_EQ(meba95_data.calc_state & 0x18, 0);
    // Empties the record so that the second start's box is again the only one and stands at index
    // 0.
    clearBoxes();
    recordBoxes(1, QMessageBox::Yes);
    EXPECT_TRUE(w->startCalulation());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, title);
    EXPECT_EQ(analyses, 1);
    clearBoxes();
    calc_mode = CALC_SCHEIBE;
}

// A partial load whose outline the analysis cannot take as drawn, however it came into the
// component: the start names each with its reason and starts nothing; a corner of 1e19 mm
// reaches no clipper (it threw out of the start before).
TEST_F(CalcStartTest, PartialLoadWithAnInvalidOutlineStopsTheStart)
{
    openCalculable();
    calc_mode = CALC_PLATTE;
    // Adds a load whose outline comes from its corner points (shape 1); the rectangle's position
    // and size stay 0.
    auto polygon = [](const char *name, QVector<QPointF> corners) {
        auto *l = new KOLP_PARTLOAD(0.0, 0.0, 0.0, 0.0, 0, 0, 1);
        setRecordName(l->name, QString::fromLatin1(name));
        l->shape = 1;
        l->points = QPolygonF(corners);
        l->qz1 = 5.0;
        meba95_data.partLoads << l;
    };
    // A bow tie: the side from (1000, 0) to (0, 500) and the closing side from (1000, 500) to (0,
    // 0) cross at (500, 250).
    polygon("Fliege", {{0, 0}, {1000, 0}, {0, 500}, {1000, 500}});
    polygon("Weit", {{0, 0}, {1e19, 0}, {0, 500}});
    // Scripted by hand instead of through recordBoxes because the box's picture is kept as well.
    // One answer suffices, as both loads are reported in a single box.
    kvt::scriptAction([this](QWidget *box) {
        auto *m = qobject_cast<QMessageBox *>(box);
        boxes.push_back({box->windowTitle(), m ? m->text() : QString()});
        keepPicture(box->grab(), QStringLiteral("teilflaechenlast_umriss_ungueltig.png"));
        return int(QMessageBox::Ok);
    });
    EXPECT_FALSE(w->startCalulation());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Fehler: 2 Teilflächenlast(en) mit ungültigem Umriss"));
    EXPECT_EQ(boxes[0].text,
              QStringLiteral("Teilflächenlast Fliege: Der Umriss überschneidet sich selbst: die Seite "
                             "von Punkt 2 nach Punkt 3 trifft die Seite von Punkt 4 nach Punkt 1\n"
                             "Teilflächenlast Weit: Punkt 2 liegt außerhalb des Koordinatenbereichs "
                             "(±16777216 mm)\n"));
    EXPECT_EQ(analyses, 0);
    EXPECT_EQ(meba95_data.calc_state & 0x18, 0);
    clearBoxes();
    calc_mode = CALC_SCHEIBE;
}

TEST_F(CalcStartTest, ExpertOptionsDialog)
{
    openCalculable();
    // A plain pointer to the window that w owns; CalcTest::TearDown sets it back to null.
    main_window = w.get();
    // The options live in the global project data. The destructor puts the start values back
    // however the test is left, also after a failed ASSERT.
    struct Restore {
        ~Restore()
        {
            MEBA95_DATA &d = meba95_data;
            d.unitsKNm = d.emodByGamma = d.shearFlexible = 1;
            d.plateTheory = d.shearForceMethod = 0;
        }
    } restore;

    // After start: kN and m, both boxes checked, "automatisch", "Stoffgesetz"; OK without a
    // change still invalidates every result and deletes the result files.
    meba95_data.calc_state = 0x1e;
    // Cleared so that the mark found after OK can only come from the dialog.
    w->setWindowModified(false);
    writeFile(appbuf_file_name, "results");
    bool seen = false;
    kvt::scriptAction([&seen](QWidget *box) {
        // Another kind of box leaves seen false, and the check after the call then fails.
        auto *f = dynamic_cast<CheatForm *>(box);
        if (!f)
            return 0;
        seen = true;
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Cheatcodes"));
        EXPECT_TRUE(f->rbKNm->isChecked());
        EXPECT_FALSE(f->rbNmm->isChecked());
        EXPECT_TRUE(f->cbEmodGamma->isChecked());
        EXPECT_TRUE(f->cbSchubweich->isChecked());
        EXPECT_TRUE(f->rbAuto->isChecked());
        EXPECT_TRUE(f->rbStoffgesetz->isChecked());
        keepPicture(f->grab(), "cheatform.png");
        f->accept();
        return 1;
    });
    // The slot is called by its name, as no action of the window leads to it; the result is false
    // if no such slot exists.
    EXPECT_TRUE(QMetaObject::invokeMethod(w.get(), "cheat_codes"));
    EXPECT_TRUE(seen);
    EXPECT_EQ(meba95_data.calc_state & 0x1c, 0);
    EXPECT_TRUE(w->isWindowModified());
    EXPECT_FALSE(QFile::exists(appbuf_file_name));
    EXPECT_EQ(meba95_data.unitsKNm, 1);
    EXPECT_EQ(meba95_data.plateTheory, 0);

    // "Mindlin", "Gleichgewicht", N and mm, both boxes cleared.
    kvt::scriptAction([](QWidget *box) {
        auto *f = dynamic_cast<CheatForm *>(box);
        f->rbMindlin->setChecked(true);
        f->rbGleichgewicht->setChecked(true);
        f->rbNmm->setChecked(true);
        f->cbEmodGamma->setChecked(false);
        f->cbSchubweich->setChecked(false);
        f->accept();
        return 1;
    });
    QMetaObject::invokeMethod(w.get(), "cheat_codes");
    // "Mindlin" is stored as 2, where "automatisch" was 0; "Gleichgewicht" is 1 against 0 for
    // "Stoffgesetz".
    EXPECT_EQ(meba95_data.plateTheory, 2);
    EXPECT_EQ(meba95_data.shearForceMethod, 1);
    EXPECT_EQ(meba95_data.unitsKNm, 0);
    EXPECT_EQ(meba95_data.emodByGamma, 0);
    EXPECT_EQ(meba95_data.shearFlexible, 0);

    // Cancel after changes keeps the options and the results.
    meba95_data.calc_state = 0x1e;
    w->setWindowModified(false);
    // The first OK deleted the file, so it is written anew to show that Cancel leaves it in place.
    writeFile(appbuf_file_name, "results");
    kvt::scriptAction([](QWidget *box) {
        auto *f = dynamic_cast<CheatForm *>(box);
        f->rbKirchhoff->setChecked(true);
        f->rbKNm->setChecked(true);
        f->reject();
        return 0;
    });
    QMetaObject::invokeMethod(w.get(), "cheat_codes");
    // Still the values of the second OK: "Kirchhoff" and kN and m, chosen just before the cancel,
    // must not get through.
    EXPECT_EQ(meba95_data.plateTheory, 2);
    EXPECT_EQ(meba95_data.unitsKNm, 0);
    EXPECT_EQ(meba95_data.calc_state, 0x1e);
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_TRUE(QFile::exists(appbuf_file_name));

    // No action of the window leads to the dialog.
    for (QAction *a : w->findChildren<QAction *>())
        EXPECT_NE(a->text(), QStringLiteral("Cheatcodes"));
}
