// What a check run leaves out, read in the print list of the shipped example as a reader reads
// it: a steel beam that only the timber check "Tragfähigkeit" meets and a deflection check whose
// check points give no span. No beam heading stands without a beam block under it, and the
// summary names both left-outs beside the overall utilisation, every word inside the text width
// of the page (pdftotext's word boxes).
#include "print/druckeindialog2.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "model/kolprecords.h"
#include "platform/orvowin/pvlview.h"
#include "tqvsbnw/designrun.h"
#include "fe/fesingular.h"
#include "tqvsbnw/calc/resultsources.h"
#include "windowfixture.h"
#include "testdata/support/keptpictures.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// The text of the PDF with the words that leave the text width (17 cm from 2.5 cm).
void pdfText(const QString &pdf, std::string *text, std::string *outside)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(120000));
    QXmlStreamReader xml(p.readAllStandardOutput());
    const double cm = 72.0 / 2.54, left = 2.5 * cm - 2.0, right = 19.5 * cm + 2.0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("word"))
            continue;
        const double x1 = xml.attributes().value(QLatin1String("xMin")).toDouble();
        const double x2 = xml.attributes().value(QLatin1String("xMax")).toDouble();
        const std::string word = xml.readElementText().toStdString();
        *text += word + " ";
        if (x1 < left || x2 > right)
            *outside += word + " ";
    }
}

// The window's print list written as a PDF into the folder (kept as name when pictures are kept):
// its text and the words outside the text width.
void printedText(const QString &folder, const QString &name, std::string *text, std::string *outside)
{
    const QString pdf = folder + QStringLiteral("/liste.pdf");
    ASSERT_EQ(Pvl_Write_Pdf(QFile::encodeName(component_base).constData(),
                            QFile::encodeName(pvl_file_name).constData(), QFile::encodeName(pdf).constData()),
              1);
    if (!keptPicturePath(name).isEmpty()) {
        QFile::remove(keptPicturePath(name));
        QFile::copy(pdf, keptPicturePath(name));
    }
    pdfText(pdf, text, outside);
}

// Ticks every chapter of the print settings and calculates: the check results are there.
void calculateForEveryChapter(MainWindow &w)
{
    tickEveryPrintChapter(w);
    ASSERT_EQ(KVTScriptPending(), 0);
    w.calcAct->trigger();
    ASSERT_TRUE(meba95_data.calc_state & 0x10);
}

} // namespace

TEST_F(WindowTest, ExampleNamesWhatItsChecksLeaveOut)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "needs pdftotext";
    ShippedExampleRun run(dir.path());
    // The installation's data (the steel profile of the beam below) before anything is read.
    ASSERT_TRUE(useInstalledChecksAndData(dir.path()));
    auto w = open();
    ASSERT_EQ(Count_NachweisGruppe_Nachweise(Global_NachweisGruppe), 1);
    auto *steel = new KOLP_BEAM(-1800, 1000, -1000, 1000, 1, -99, nullptr);
    std::snprintf(steel->name, KOLP_NAME_SIZE, "%s", "Stab 1");
    steel->materialType = MAT_STAHLBLECH;
    steel->setProfile(QStringLiteral("HE100B"));
    steel->calcSectionValues();
    meba95_data.beams.append(steel);
    Nachweis *deflection = newExampleCheck(1, "Holz: Durchbiegung", 222);
    static_cast<NachweisData *>(deflection->data)->ints[1] = 1;  // w_fin
    meba95_data.wall.verfNchw = 1;
    meba95_data.wall.scheibePoints.clear();

    // Every chapter of the print settings ticked but the turns of the graphics by 90 degrees.
    tickEveryPrintChapter(*w);
    ASSERT_EQ(KVTScriptPending(), 0);

    ASSERT_TRUE(w->calcAct->isEnabled());
    w->calcAct->trigger();
    ASSERT_TRUE(meba95_data.calc_state & 0x10);
    EXPECT_EQ(meba95_data.statusLabel->text(),
              QString::fromUtf8("Berechnung der Nachweise abgeschlossen, 1 Stab nicht nachgewiesen, "
                                "1 Nachweis nicht geführt"));
    w->startPrint();
    QFile list(pvl_file_name);
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const std::string pvl = list.readAll().toStdString();
    // The timber check has no timber beam: no beam heading at all in the check results.
    const size_t results = pvl.find("Nachweisergebnisse");
    ASSERT_NE(results, std::string::npos);
    EXPECT_EQ(pvl.find("Stabergebnisse", results), std::string::npos);

    std::string text, outside;
    printedText(dir.path(), QStringLiteral("notchecked.pdf"), &text, &outside);
    const size_t summary = text.rfind("Zusammenfassung");
    ASSERT_NE(summary, std::string::npos) << text;
    const std::string tail = text.substr(summary);
    EXPECT_NE(tail.find("Gesamtausnutzung der geführten Nachweise"), std::string::npos) << tail;
    EXPECT_NE(tail.find("Stab 1 (HE100B): von keinem Nachweis erfasst"), std::string::npos) << tail;
    EXPECT_NE(tail.find("Holz: Durchbiegung: nicht geführt: keine Stützweite"), std::string::npos) << tail;
    EXPECT_NE(tail.find("Nachweispunkte Scheibe)"), std::string::npos) << tail;
    EXPECT_EQ(outside, "");

    w.reset();
    dropExampleChecks();
}

// The example with "Scheibenschubspannungen" and "Torsionsschubspannungen im Kreuzungspunkt"
// unticked in its check settings: neither part is made, the status counts them as parts not made,
// the summary of the print list names each, and the example's detail point names them where
// their lines stood, every word inside the text width.
TEST_F(WindowTest, ExampleNamesTheShearPartsSwitchedOff)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "needs pdftotext";
    ShippedExampleRun run(dir.path());
    ASSERT_TRUE(useInstalledChecksAndData(dir.path()));
    auto w = open();
    meba95_data.wall.nwSchub = 0;
    meba95_data.wall.nwTorsionSchub = 0;
    ASSERT_NO_FATAL_FAILURE(calculateForEveryChapter(*w));
    EXPECT_EQ(meba95_data.statusLabel->text(),
              QString::fromUtf8("Berechnung der Nachweise abgeschlossen, 2 Nachweisteile nicht geführt"));
    w->startPrint();

    std::string text, outside;
    printedText(dir.path(), QStringLiteral("schubteile_aus.pdf"), &text, &outside);
    const std::string shear = "Scheibenschub: nicht geführt: deaktiviert (Nachweiseinstellungen > "
                              "Scheibenschubspannungen)";
    const std::string torsion = "Torsionsschub im Kreuzungspunkt: nicht geführt: deaktiviert "
                                "(Nachweiseinstellungen > Torsionsschubspannungen im Kreuzungspunkt)";
    // The component's input says so beside the shear method.
    EXPECT_NE(text.find("Scheibenschubspannungen: nicht geführt (deaktiviert) Torsionsschubspannungen im "
                        "Kreuzungspunkt: nicht geführt (deaktiviert)"),
              std::string::npos)
        << text;
    // No contour pictures of the parts not made (their values would all read 0).
    for (const char *caption : {"Schubspannungen τxy", "Schubspannungen τyx", "Torsionsschubspannungen τtor",
                                "Ausnutzung Uτxy", "Ausnutzung Uτyx", "Ausnutzung Uτtor"})
        EXPECT_EQ(text.find(caption), std::string::npos) << caption;
    EXPECT_NE(text.find("Normalspannungen σ xx,max"), std::string::npos) << text;
    // Nor values of them in the detail point's summary of its extremes.
    for (const char *value : {"τ xy =", "τ yx =", "τ tor =", "U τ =", "U tor ="})
        EXPECT_EQ(text.find(value), std::string::npos) << value;
    // At the detail point, in place of the values.
    const size_t summary = text.rfind("Zusammenfassung");
    ASSERT_NE(summary, std::string::npos) << text;
    EXPECT_NE(text.substr(0, summary).find(shear), std::string::npos) << text;
    EXPECT_NE(text.substr(0, summary).find(torsion), std::string::npos) << text;
    const std::string tail = text.substr(summary);
    EXPECT_NE(tail.find("Bauteil \"Wand\", " + shear), std::string::npos) << tail;
    EXPECT_NE(tail.find("Bauteil \"Wand\", " + torsion), std::string::npos) << tail;
    EXPECT_EQ(outside, "");

    w.reset();
    dropExampleChecks();
}

// The example with a steel column (HE100B, web in the wall plane) and a glulam post standing in
// the wall from its top edge to the foot, each with a detail point in the middle: under the top
// load both are compressed. The column's settings ask for buckling out of the plane only (the
// defaults), the post's for buckling about its n axis only. The print list rates what is asked
// (the points' formula lines with chi and k_c) and names what is not in the beam's block and in
// the summary, every word inside the text width.
TEST_F(WindowTest, ExampleColumnAndPostNameTheirStability)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "needs pdftotext";
    ShippedExampleRun run(dir.path());
    ASSERT_TRUE(useInstalledChecksAndData(dir.path()));
    auto w = open();
    KOLP_BEAM *column = exampleSteelColumn(-1500, 1);
    auto *post = new KOLP_BEAM(1500, -1400, 1500, 1400, 2, -99, nullptr);
    post->materialType = MAT_BSH_EC;
    post->grade = 2;
    post->b = 120.0;
    post->h = 240.0;
    post->calcSectionValues();
    post->checkSettings.bucklingM = 0;
    post->checkSettings.fireCheck = 0;
    for (KOLP_BEAM *b : {column, post}) {
        auto *middle = new DetailPunkt(nullptr, "M", 2, 2, b->x1, 0.0, 1400.0);
        middle->isFixPoint = 1;
        b->detailPoints << middle;
        meba95_data.beams.append(b);
    }
    ASSERT_NE(newExampleCheck(1, "Stahl", 211), nullptr);
    ASSERT_NO_FATAL_FAILURE(calculateForEveryChapter(*w));
    w->startPrint();
    std::string text, outside;
    printedText(dir.path(), QStringLiteral("stability.pdf"), &text, &outside);
    for (const char *rated : {"Knicken aus der Ebene heraus (um die z-Achse des Profils): L cr",
                              "Knicken um die n-Achse: l ef = 2800 mm"})
        EXPECT_NE(text.find(rated), std::string::npos) << rated << "\n" << text;
    for (const char *named : {"Knicken in der Ebene (um die y-Achse des Profils): nicht geführt: ausgeschaltet",
                              "Knicken um die m-Achse: nicht geführt: ausgeschaltet",
                              "Stahl, Knicken in der Ebene: nicht geführt: ausgeschaltet (Nachweiseinstellungen Stab)",
                              "Tragfähigkeit, Knicken um die m-Achse: nicht geführt: ausgeschaltet"})
        EXPECT_NE(text.find(named), std::string::npos) << named << "\n" << text;
    const size_t summary = text.rfind("Zusammenfassung");
    ASSERT_NE(summary, std::string::npos);
    const std::string tail = text.substr(summary);
    for (const char *named : {"Stahl, Stab \"Stab 1\", Knicken in der Ebene: nicht geführt",
                              "Tragfähigkeit, Stab \"Stab 2\", Knicken um die m-Achse: nicht geführt"})
        EXPECT_NE(tail.find(named), std::string::npos) << named << "\n" << tail;
    EXPECT_EQ(outside, "");
    w.reset();
    dropExampleChecks();
}

// The example with its load-bearing check switched off and a fire check without any combination:
// no check is made. The status says so, not "abgeschlossen" beside a count, and the summary gives
// no overall utilisation and no verdict, only what is not checked.
TEST_F(WindowTest, ExampleWithoutAnyCheckMadeSaysSo)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "needs pdftotext";
    ShippedExampleRun run(dir.path());
    auto w = open();
    ASSERT_EQ(Count_NachweisGruppe_Nachweise(Global_NachweisGruppe), 1);
    Set_Nachweis_Aktiv(Get_NachweisGruppe_Nachweis(Global_NachweisGruppe, 0), 0);
    Nachweis *fire = newExampleCheck(1, "Brandschutz", 224);
    Free_Lastkollektiv(Remove_Nachweis_Lastkollektiv(fire, 0));
    ASSERT_NO_FATAL_FAILURE(calculateForEveryChapter(*w));
    EXPECT_EQ(meba95_data.statusLabel->text(),
              QString::fromUtf8("Berechnung der Nachweise abgeschlossen, kein Nachweis geführt"));
    w->startPrint();
    std::string text, outside;
    printedText(dir.path(), QStringLiteral("nocheckmade.pdf"), &text, &outside);
    const std::string tail = text.substr(text.rfind("Zusammenfassung"));
    EXPECT_NE(tail.find("Gesamtausnutzung: kein Nachweis geführt Nicht nachgewiesen:"), std::string::npos) << tail;
    EXPECT_NE(tail.find("Brandschutz: nicht geführt: weder Extremalbildungsvorschriften noch"), std::string::npos)
        << tail;
    // the check switched off is named with that reason, not only the panel it leaves unchecked
    EXPECT_NE(tail.find("Tragfähigkeit: nicht geführt: deaktiviert (Nachweisverwaltung > \"aktiviert\")"),
              std::string::npos)
        << tail;
    for (const char *absent : {"max,Ges", "ok.", "Maßgebend"})
        EXPECT_EQ(tail.find(absent), std::string::npos) << absent << "\n" << tail;
    // No chapter of check results: neither check has any.
    EXPECT_EQ(text.find("Nachweisergebnisse"), std::string::npos);
    EXPECT_EQ(outside, "");
    w.reset();
    dropExampleChecks();
}

// The summary of a component reopened with its results names what governs its overall
// utilisation as right after the run: the place is stored with the results (behind the result
// buffers) and read back with them. Before, the reopened summary printed the first line only.
TEST_F(WindowTest, ReopenedSummaryKeepsItsGoverningPlace)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "needs pdftotext";
    ShippedExampleRun run(dir.path());
    auto summaryTail = [&](MainWindow &window, const char *name) {
        tickEveryPrintChapter(window);
        window.startPrint();
        std::string text, outside;
        printedText(dir.path(), QString::fromLatin1(name), &text, &outside);
        const size_t at = text.rfind("Zusammenfassung");
        return at == std::string::npos ? std::string() : text.substr(at);
    };
    auto w = open();
    w->calcAct->trigger();
    ASSERT_TRUE(meba95_data.calc_state & 0x10);
    const std::string calculated = summaryTail(*w, "governing-run.pdf");
    const size_t governs = calculated.find("Maßgebend: Nachweis ");
    ASSERT_NE(governs, std::string::npos) << calculated;
    w->saveAct->trigger();
    ASSERT_FALSE(w->isWindowModified());
    w.reset();

    // A new program run knows nothing of the run before: only what the files hold.
    resetOverallUtilisation();
    resetWindowProject();
    w = open();
    ASSERT_EQ(w->statusLabel->text(), QStringLiteral("Ergebnisse eingelesen"));
    const std::string reopened = summaryTail(*w, "governing-reopened.pdf");
    // the same summary: overall utilisation, verdict and the governing check, element and place
    EXPECT_EQ(reopened, calculated);
    EXPECT_NE(reopened.find("Maßgebend: Nachweis "), std::string::npos) << reopened;
    w.reset();
}

// The shipped example calculated as a plate (5 kN/m2 on it in its first load case, a point support "P"
// holding z at the middle of its top edge): the summary names how the checks rated the regions
// around P and the window's four corners, at the layup's thickness from each, and the governing
// place says when it stands in such a region. The reopened summary names them alike.
TEST_F(WindowTest, PlateSummaryNamesHowItsSingularPointsAreRated)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "needs pdftotext";
    ShippedExampleRun run(dir.path());
    auto w = open();
    MEBA95_DATA &d = meba95_data;
    calc_mode = CALC_PLATTE;
    auto *P = new KOLP_POINTSUPPORT(0.0, -1400.0, 1);
    std::snprintf(P->name, sizeof P->name, "P");
    d.pointSupports << P;
    auto *load = new KOLP_AREALOAD(1, 0);
    load->qz = 5.0;
    load->gamma = 0.0;
    load->weightDirection = 1;
    load->loadCase = d.lineLoads.value(0) ? d.lineLoads[0]->loadCase : 1;
    d.areaLoads << load;
    w->saveAct->trigger();
    w.reset();
    resetWindowProject();
    w = open();
    ASSERT_EQ(calc_mode, CALC_PLATTE);
    ASSERT_EQ(meba95_data.pointSupports.size(), 1);
    std::string whole;
    auto summaryTail = [&](MainWindow &window, const char *name) {
        tickEveryPrintChapter(window);
        window.startPrint();
        std::string text, outside;
        printedText(dir.path(), QString::fromLatin1(name), &text, &outside);
        EXPECT_EQ(outside, "");
        whole = text;
        const size_t at = text.rfind("Zusammenfassung");
        return at == std::string::npos ? std::string() : text.substr(at);
    };
    w->calcAct->trigger();
    ASSERT_TRUE(meba95_data.calc_state & 0x10);
    const std::string calculated = summaryTail(*w, "singulaer-run.pdf");
    const double t = panelThickness(meba95_data);
    const std::string distance = "bewertet im Abstand r = " + std::to_string(int(std::lround(t))) + " mm";
    // Beside the contour pictures of the moments (load cases and check): which places were rated
    // on a circle and at what radius, the deformations named as the nodes' own.
    const std::string caption = "Im Abstand bewertet (Kreis r = " + std::to_string(int(std::lround(t))) +
                                " mm um die Stelle): Punktlager \"P\" bei x = 0 mm, y = -1400 mm; Ecke von Öffnung";
    const std::string flat = QString::fromStdString(whole).simplified().toStdString();
    const size_t firstCaption = flat.find(caption);
    ASSERT_NE(firstCaption, std::string::npos) << flat;
    EXPECT_LT(firstCaption, flat.rfind("Zusammenfassung"));
    EXPECT_NE(flat.find("Verformungen mit den Werten der Knoten", firstCaption), std::string::npos);
    // The governing sentence in one unit: its node's place in mm, as its region's centre.
    const size_t governs = calculated.find("Maßgebend: ");
    ASSERT_NE(governs, std::string::npos) << calculated;
    const size_t listed = calculated.find("Singuläre Stellen", governs);
    const std::string sentence =
        QString::fromStdString(calculated.substr(governs, listed - governs)).simplified().toStdString();
    EXPECT_NE(sentence.find(" mm, y = "), std::string::npos) << sentence;
    for (const char *metres : {" m,", " m ", " m)"})
        EXPECT_EQ(sentence.find(metres), std::string::npos) << metres << ": " << sentence;
    EXPECT_NE(calculated.find("Singuläre Stellen, im Abstand bewertet:"), std::string::npos) << calculated;
    EXPECT_NE(calculated.find("Punktlager \"P\" bei x = 0 mm, y = -1400 mm: " + distance + " (Dicke des Aufbaus) vom Mittelpunkt"),
              std::string::npos)
        << calculated;
    // The plate hangs on P: P's region governs, and the governing place says how it was rated.
    EXPECT_NE(calculated.find("(Bereich um Punktlager \"P\" bei x = 0 mm, y = -1400 mm: " + distance + ")"),
              std::string::npos)
        << calculated;
    size_t corners = 0;
    for (size_t at = calculated.find("Ecke von Öffnung"); at != std::string::npos;
         at = calculated.find("Ecke von Öffnung", at + 1))
        ++corners;
    EXPECT_EQ(corners, 4u) << calculated;
    w->saveAct->trigger();
    w.reset();
    resetOverallUtilisation();
    resetWindowProject();
    w = open();
    const std::string reopened = summaryTail(*w, "singulaer-reopened.pdf");
    EXPECT_EQ(reopened, calculated);
    w.reset();
    calc_mode = CALC_SCHEIBE;
}
