// The whole result print list: order and conditions of its chapters, the summary line, a list
// that cannot be written, and handing it to the viewer and the printer.
#include "print/tests/resultfixture.h"

#include "kvtlib/kvtmem.h"
#include "model/kolppoints.h"
#include "model/kolprecords.h"
#include "model/kolptrees.h"
#include "model/programfolders.h"
#include "mutools/mumessage.h"
#include "nad/nadset.h"
#include "platform/orvowin/message.h"
#include "platform/orvowin/pvlview.h"
#include "platform/orvowin/script.h"
#include "print/print02.h"
#include "print/print02private.h"
#include "tqvsbnw/calc/resultsources.h"
#include "tqvsbnw/designrun.h"
#include "testdata/support/keptpictures.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QMessageBox>

#include <algorithm>
#include <sys/resource.h>
#include <csignal>

#include <QApplication>
#include <QDir>

#include <cmath>
#include <limits>
#include <set>
#include <sstream>

namespace {

// A numbered heading's text as the writer sets it ("\316@2.1. " and the text).
std::string heading(const std::string &text)
{
    return ". " + text;
}

// The text lines of the summary chapter joined by blanks, so that a note reads whole wherever
// the line width broke it.
std::string summaryWords(const std::string &b)
{
    const size_t at = b.rfind(heading("Zusammenfassung"));
    std::string words;
    size_t line = at == std::string::npos ? b.size() : b.find('\n', at);
    while (line != std::string::npos && line + 1 < b.size()) {
        const size_t end = b.find('\n', line + 1);
        const std::string text = b.substr(line + 1, (end == std::string::npos ? b.size() : end) - line - 1);
        const size_t first = text.find_first_not_of(' ');
        if (!text.empty() && text[0] == ' ' && first != std::string::npos)
            words += (words.empty() ? "" : " ") + text.substr(first);
        line = end;
    }
    return words;
}

class ResultList : public ResultListFixture {
protected:
    void SetUp() override
    {
        ResultListFixture::SetUp();
        savedName = basic_name;
        savedNad = activeEc5Nad;
        activeEc5Nad = nullptr;
        basic_name = QString::fromUtf8("Wand \303\204");  // "Wand Ä"
        printServiceCalls().clear();
    }
    void TearDown() override
    {
        basic_name = savedName;
        activeEc5Nad = savedNad;
        ResultListFixture::TearDown();
    }
    // printAll's list, or "<kein>" when it returned -1.
    std::string list()
    {
        if (meba95_data.printAll(nullptr) != 0)
            return "<kein>";
        return fileBytes(QFile::encodeName(pvl_file_name).toStdString());
    }
    QString savedName;
    NadEc5Params *savedNad = nullptr;
};

TEST_F(ResultList, ChaptersOfAListWithoutResults)
{
    MEBA95_DATA &d = meba95_data;
    d.druckEinData.printRemarks = 1;
    d.druckEinData.remarksText = QString::fromUtf8("Statik f\303\274r das Haus");
    d.druckEinData.printAnnexParams = 1;   // no annex applies: neither tables nor the DIN line
    d.druckEinData.printDetailPoints = 1;  // no detail points: no chapter
    d.druckEinData.printLoadCaseResults = 1;
    const std::string b = list();
    EXPECT_EQ(b.rfind("#SETFLAGS\n 640\n\n#SETLAYOUT\n 4115\n#CONTENTS\n Wand \216 \n", 0), 0u) << b.substr(0, 80);
    EXPECT_NE(inOrder(b, {"\316HVorbemerkungen\n", "Statik f\201r das Haus",
                          heading("Eingabedaten Wandscheibe aus Brettsperrholz"),
                          heading("Berechnungseinstellungen"), "Netzdichtefaktor = 2 [-]\n",
                          "Systembeschreibung", heading("Einwirkungen / Lasten"), heading("Nachweise"),
                          heading("Zusammenfassung"), "Gesamtausnutzung: nicht ermittelt"}),
              std::string::npos);
    for (const char *absent : {"DIN EN 1995", "Lastfallergebnisse", "Nachweisergebnisse", "Detailnachweispunkte",
                               "#INCLUDE", "LOADTYPS.OCM", "Ausgew\204hlte Grafiken", "max,Ges", "ok."})
        EXPECT_FALSE(has(b, absent)) << absent;
    // Written beside the list and renamed over it: no temporary file is left.
    EXPECT_EQ(QDir(QString::fromStdString(dir.path())).entryList({QStringLiteral("*tmp-*")}, QDir::Files),
              QStringList());
}

// A list without check results rates nothing: its head says it holds the input alone (with the
// load-case results when the analysis has them), its summary gives no utilisation and no verdict,
// only why, never "u_max,Ges = 0.000 <= 1 => ok." read from the empty results of a failed run.
TEST_F(ResultList, AListWithoutCheckResultsSaysWhyAndRatesNothing)
{
    MEBA95_DATA &d = meba95_data;
    madeCheck(221, "Tragf\204higkeit");
    d.checkValue = 0.0;
    d.druckEinData.printDetailPoints = 1;
    struct Case {
        int state;
        const char *reason;  // UTF-8
        const char *head;
    };
    const Case cases[] = {
        {0, "", "\316bNur Eingabedaten: es liegen keine Ergebnisse vor\316r"},
        {0x08,
         "Fehler beim Berechnen der Nachweisergebnisse im Nachweis \"Tragf\303\244higkeit\": Speicher nicht "
         "ausreichend.\nDie Nachweise wurden nicht gef\303\274hrt.",
         "\316bOhne Nachweisergebnisse: die Nachweise sind nicht gef\201hrt\316r"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state);
        d.calc_state = c.state;
        setPrintListMissingResults(QString::fromUtf8(c.reason));
        const std::string b = list();
        EXPECT_LT(b.find(c.head), b.find(heading("Berechnungseinstellungen"))) << b.substr(0, 400);
        EXPECT_TRUE(has(summaryWords(b), "Gesamtausnutzung: nicht ermittelt, die Nachweise sind nicht gef\201hrt"))
            << summaryWords(b);
        if (*c.reason) {
            const std::string why = "im Nachweis \"Tragf\204higkeit\": Speicher nicht ausreichend.";
            // Wrapped at the layout's width (a paragraph a line): compared in the text lines joined.
            std::string words;
            std::istringstream lines(b);
            for (std::string l; std::getline(lines, l);)
                if (l.size() > 1 && l[0] == ' ' && l.find_first_not_of(' ') != std::string::npos)
                    words += (words.empty() ? "" : " ") + l.substr(l.find_first_not_of(' '));
            EXPECT_EQ(countOf(words, why), 2u) << b;  // at the head and in the summary
            EXPECT_TRUE(has(summaryWords(b), why)) << summaryWords(b);
        }
        const std::string chapter = heading("Nachweisergebnisse");
        for (const char *absent : {"max,Ges", "ok.", "#INCLUDE", chapter.c_str()})
            EXPECT_FALSE(has(b, absent)) << absent;
    }
    setPrintListMissingResults(QString());
}

TEST_F(ResultList, SettingsLinesByModeAnnexAndSmoothing)
{
    MEBA95_DATA &d = meba95_data;
    activeEc5Nad = getEc5Nad();
    struct Case {
        CALCULATION_MODES mode;
        int serviceClass;
        double radius;
        const char *title, *annex, *density;
    };
    const Case cases[] = {
        {CALC_SCHEIBE, 1, 0.1, "Eingabedaten Wandscheibe aus Brettsperrholz", "Deutschland, Nutzungsklasse 1",
         "Netzdichtefaktor = 2 [-]\n"},
        {CALC_PLATTE, 3, 0.5, "Eingabedaten Platte aus Brettsperrholz", "Deutschland, Nutzungsklasse 3",
         "Netzdichtefaktor = 2 [-], Gl\204ttungsradius = 0 [mm] \n"},
        {CALC_FALTWERK, 0, 250, "Eingabedaten Platte/Scheibe aus Brettsperrholz", "Deutschland, undefiniert",
         "Gl\204ttungsradius = 250 [mm] \n"},
        {CALC_SCHEIBE, 4, 0, "Eingabedaten Wandscheibe", "Deutschland, undefiniert", "Netzdichtefaktor = 2 [-]\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        calc_mode = c.mode;
        d.wall.serviceClass = c.serviceClass;
        d.kolp.gaussRadius = c.radius;
        const std::string b = list();
        EXPECT_NE(inOrder(b, {heading(c.title), std::string("Nachweise nach DIN EN 1995, ") + c.annex,
                              heading("Berechnungseinstellungen"), c.density}),
                  std::string::npos);
    }
}

TEST_F(ResultList, LegendOfTheLoadTypesWithALineLoad)
{
    EXPECT_FALSE(has(list(), "LOADTYPS"));
    meba95_data.lineLoads << new KOLP_LINELOAD(-2500, 1400, 2500, 1400, 1, 0, nullptr);
    EXPECT_TRUE(has(list(), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 13.000000 0.000000 3.800000\n"
                            " 27 0.0 3.8 %FONT%\\LOADTYPS.OCM\n -1\n"));
}

TEST_F(ResultList, ChaptersOfResultsAndDetailPoints)
{
    MEBA95_DATA &d = meba95_data;
    Lastfall *lc = loadCase(1, "Eigengewicht");
    Nachweis *uls = check(221, "Tragf\204higkeit");
    Nachweis *fire = madeCheck(224, "Brandschutz");
    d.wall.brndNchw = 1;
    d.kolp.summaries << FeSummary();
    buffer(1, 2, {lc}, 1, 12);
    d.druckEinData.printLoadCaseResults = 1;
    d.druckEinData.printLoadSums = 1;
    d.pointSupports << new KOLP_POINTSUPPORT(0, -1400, 1);
    d.druckEinData.pointSupportLoadCaseFlags = 1;
    d.calc_state = 0x08 | 0x10;
    std::string b = list();
    EXPECT_NE(inOrder(b, {heading("Lastfallergebnisse"), heading("Punktlagerergebnisse"), heading("Lastsummen"),
                          heading("1 : Eigengewicht"), heading("Zusammenfassung")}),
              std::string::npos);
    // Level 1 for the sums, level 2 for the blocks before them (numbers 5.1. and 6.).
    EXPECT_TRUE(has(b, "\316@5.1. Punktlagerergebnisse"));
    EXPECT_TRUE(has(b, "\316@6. Lastsummen"));
    EXPECT_FALSE(has(b, "Brandfall"));
    // Checks with nothing to print (no result blocks asked for): no chapter, no check heading; the
    // summary follows as chapter 7.
    EXPECT_FALSE(has(b, "Nachweisergebnisse"));
    EXPECT_TRUE(has(b, "\316@7. Zusammenfassung"));
    // The fire warning only where joints exist; the load-case chapter only when asked for.
    d.joints << new KOLP_FUGE(-2500, 0, 2500, 0, 1, nullptr);
    d.druckEinData.printLoadCaseResults = 0;
    d.detailPoints << new DetailPunkt(nullptr, QStringLiteral("D1"), 0, 1, 0.0, 0.0, 0.0);
    d.druckEinData.printDetailPoints = 1;
    b = list();
    EXPECT_FALSE(has(b, "Lastfallergebnisse"));
    // The fire check's warning is its content: the chapter and the fire check's heading, not the
    // load-bearing check's, which is not made.
    const size_t chapter = b.find(heading("Nachweisergebnisse"));
    ASSERT_NE(chapter, std::string::npos);
    EXPECT_EQ(b.find(heading(uls->head.name), chapter), std::string::npos);
    EXPECT_NE(inOrder(b, {heading("Nachweisergebnisse"), heading(fire->head.name),
                          "\316bAchtung! Fugen werden im Brandfall nicht nachgewiesen!\316r",
                          heading("Detailnachweispunkte"), "#BOOKMARK\n 3\n Detailnachweispunkte\n",
                          "\n#INCLUDE\n%PROJ%NWLB.PVL\n", heading("Zusammenfassung")}),
              std::string::npos);
    // Once in the check's chapter, once as the part the summary names.
    EXPECT_EQ(countOf(b, "Brandfall"), 2u);
}

// Checks switched off or not made have nothing to print: no chapter and no heading of theirs,
// even with their area results asked for; a made fire check of the beams alone (the panel's fire
// check switched off) has no area pictures and no heading of them. The summary names them.
TEST_F(ResultList, ChecksNotMadeGetNoEmptyChapters)
{
    MEBA95_DATA &d = meba95_data;
    DRUCKEIN_DATA &o = d.druckEinData;
    o.printUlsResults = o.printFireResults = 1;
    o.ulsAreaFlags = o.fireAreaFlags = 0x1 | 0x20;
    d.calc_state = 0x10;
    check(221, "Tragf\204higkeit");
    Nachweis *fire = madeCheck(224, "Brandschutz");
    d.wall.brndNchw = 0;
    std::string b = list();
    EXPECT_FALSE(has(b, "Nachweisergebnisse")) << b;
    EXPECT_FALSE(has(b, "Fl\204chenergebnisse")) << b;
    const std::string summary = b.substr(b.rfind(heading("Zusammenfassung")));
    EXPECT_NE(inOrder(summary, {"Tragf\204higkeit: nicht gef\201hrt", "Brandschutz: nicht gef\201hrt"}),
              std::string::npos)
        << summary;
    // A timber beam that asks for its fire check: the fire check is made, for the beam alone.
    auto *beam = new KOLP_BEAM(0, 0, 3000, 0, 1, -99, nullptr);
    std::snprintf(beam->name, KOLP_NAME_SIZE, "%s", "Stab 1");
    beam->checkSettings.fireCheck = 1;
    d.beams << beam;
    ASSERT_TRUE(checkMadeInRun(fire));
    b = list();
    EXPECT_FALSE(has(b, "Fl\204chenergebnisse")) << b;
    EXPECT_TRUE(has(summaryWords(b), std::string("Brandschutz, Bauteil \"") + d.wall.name +
                                         "\": nicht gef\201hrt: Brandschutznachweis ausgeschaltet"))
        << summaryWords(b);
}

// A deflection check that the plate's check points give no span is named under the overall
// utilisation as not made, never counted as 0, and the overall utilisation says it covers only
// the checks made; a span takes the note away.
TEST_F(ResultList, SummaryNamesADeflectionCheckWithoutSpan)
{
    MEBA95_DATA &d = meba95_data;
    const CALCULATION_MODES savedMode = calc_mode;
    calc_mode = CALC_PLATTE;
    madeCheck(221, "Tragf\204higkeit");
    madeCheck(222, "Holz: Durchbiegung", 0, 1);
    d.wall.verfNchw = 1;
    d.calc_state = 0x10;
    const std::string b = list();
    EXPECT_NE(inOrder(b, {heading("Zusammenfassung"), "Gesamtausnutzung der gef\201hrten Nachweise",
                          "Nicht nachgewiesen und nicht in u\316\\max,Ges\316r enthalten:",
                          "   Holz: Durchbiegung: nicht gef\201hrt: keine St\201tzweite",
                          "Nachweispunkte Platte)"}),
              std::string::npos)
        << b.substr(b.rfind("Zusammenfassung"));
    EXPECT_EQ(countOf(b, "nicht gef\201hrt: keine St\201tzweite"), 1u);
    KOLP_WAND_NW_VERF_PLATTE_POINT p;
    p.l = 5000.0;
    p.nodeIndex = 0;  // bound to a node of the net, as the results bind it
    appendCheckPoint(d.wall.plattePoints, p);
    const std::string made = list();
    EXPECT_FALSE(has(made, "keine St\201tzweite"));
    EXPECT_TRUE(has(made, "Gesamtausnutzung aller Nachweise"));
    calc_mode = savedMode;
}

// A check without any combination is not made: the summary names it, the overall utilisation
// covers only the checks made, and what it alone was to cover (the panel, a steel beam) is named
// as covered by none. A check that is made takes the notes away.
TEST_F(ResultList, SummaryNamesACheckWithoutCombination)
{
    MEBA95_DATA &d = meba95_data;
    d.calc_state = 0x10;
    d.checkValue = 0.150;
    const std::string fireNote = "Brandschutz: nicht gef\201hrt: weder Extremalbildungsvorschriften "
                                 "noch Lastkollektive zugeordnet";
    const std::string panelNote = std::string("Bauteil \"") + d.wall.name + "\": von keinem Nachweis erfasst";
    // Alone, the fire check leaves no check made: no overall utilisation and no verdict.
    struct Case {
        const char *name;
        bool bearing;  // the load-bearing check with a collective beside the fire check
        std::vector<std::string> head, named, absent;
    };
    const Case cases[] = {
        {"beside a made check",
         true,
         {"Gesamtausnutzung der gef\201hrten Nachweise", "0.150",
          "Nicht nachgewiesen und nicht in u\316\\max,Ges\316r enthalten:"},
         {fireNote},
         {panelNote}},
        {"alone",
         false,
         {"\316bGesamtausnutzung: kein Nachweis gef\201hrt\316r\n", "Nicht nachgewiesen:\n"},
         {panelNote, fireNote},
         {"u\316\\max,Ges", "0.150", "ok."}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        newChecks();
        if (c.bearing)
            madeCheck(221, "Tragf\204higkeit");
        check(224, "Brandschutz");
        const std::string b = list();
        const std::string summary = b.substr(b.rfind(heading("Zusammenfassung")));
        size_t at = 0;
        for (const std::string &part : c.head)
            if (at != std::string::npos)
                at = summary.find(part, at);
        ASSERT_NE(at, std::string::npos) << summary;
        for (const std::string &note : c.named) {
            at = summary.find(note.substr(0, 60), at);
            EXPECT_NE(at, std::string::npos) << note << "\n" << summary;
        }
        for (const std::string &note : c.absent)
            EXPECT_FALSE(has(summary, note.substr(0, 40))) << summary;
        EXPECT_FALSE(has(summary, "aller Nachweise"));
    }
    // A steel beam whose only steel check has no combination is covered by none.
    auto *steel = new KOLP_BEAM(0, 0, 3000, 0, 1, -99, nullptr);
    steel->materialType = 12;
    std::snprintf(steel->name, KOLP_NAME_SIZE, "%s", "Stab 1");
    std::snprintf(steel->profileName, KOLP_PROFILE_SIZE, "%s", "HE100B");
    d.beams << steel;
    newChecks();
    madeCheck(221, "Tragf\204higkeit");
    Nachweis *metal = check(211, "Stahl");
    std::string summary = list();
    summary = summary.substr(summary.rfind(heading("Zusammenfassung")));
    EXPECT_NE(inOrder(summary, {"Gesamtausnutzung der gef\201hrten Nachweise",
                                "Stab 1 (HE100B): von keinem Nachweis erfasst",
                                "Stahl: nicht gef\201hrt: weder Extremalbildungsvorschriften"}),
              std::string::npos)
        << summary;
    // An empty collective rates nothing: the steel check is still not made, its collective named
    // as empty.
    Lastkollektiv *lk = New_Nachweis_Lastkollektiv(metal, 0, 1, 1, "LK1");
    summary = list();
    summary = summary.substr(summary.rfind(heading("Zusammenfassung")));
    EXPECT_NE(inOrder(summary, {"Gesamtausnutzung der gef\201hrten Nachweise",
                                "Stab 1 (HE100B): von keinem Nachweis erfasst",
                                "Stahl: nicht gef\201hrt: die zugeordneten Extremalbildungsvorschriften"}),
              std::string::npos)
        << summary;
    // With a row the steel check is made and covers the beam.
    Add_Lastkollektiv_Zeile(lk, 1, action, 1.35, 1.0);
    summary = list();
    summary = summary.substr(summary.rfind(heading("Zusammenfassung")));
    EXPECT_FALSE(has(summary, "von keinem Nachweis erfasst")) << summary;
    EXPECT_FALSE(has(summary, "Stahl: nicht gef\201hrt")) << summary;
}

// Beside the overall utilisation, "aller Nachweise" stands only when every check, part and
// element was checked: a fire check switched off in the settings is named as not made, the
// joints that the fire check does not rate and the c/t limits of a steel check as parts.
TEST_F(ResultList, SummaryNamesPartsNotMadeAndAFireCheckSwitchedOff)
{
    MEBA95_DATA &d = meba95_data;
    d.calc_state = 0x10;
    d.checkValue = 0.420;
    madeCheck(221, "Tragf\204higkeit");
    madeCheck(224, "Brandschutz");
    d.wall.brndNchw = 0;
    auto summaryOf = [](const std::string &b) { return summaryWords(b); };
    std::string summary = summaryOf(list());
    EXPECT_NE(inOrder(summary, {"Gesamtausnutzung der gef\201hrten Nachweise", "0.420",
                                "Brandschutz: nicht gef\201hrt: Brandschutznachweis ausgeschaltet",
                                "(Nachweiseinstellungen > Brandschutz)"}),
              std::string::npos)
        << summary;
    EXPECT_EQ(uncheckedCountText(uncheckedNotesOf(checks)), "1 Nachweis nicht gef\u00fchrt");
    // Switched on: made, and all is checked.
    d.wall.brndNchw = 1;
    summary = summaryOf(list());
    EXPECT_TRUE(has(summary, "Gesamtausnutzung aller Nachweise u\316\\max,Ges\316r\316b = 0.420")) << summary;
    EXPECT_FALSE(has(summary, "Ma\341gebend"));  // no run of this session: nothing known of it
    EXPECT_FALSE(has(summary, "Nicht nachgewiesen"));
    // A joint: the fire check does not rate it.
    d.joints << new KOLP_FUGE(-2500, 0, 2500, 0, 1, nullptr);
    const std::string b = list();
    EXPECT_EQ(countOf(b, "Brandfall"), 2u);  // the check chapter's warning and the note
    summary = summaryOf(b);
    EXPECT_NE(inOrder(summary, {"Gesamtausnutzung der gef\201hrten Nachweise",
                                "Brandschutz, Fugen: nicht gef\201hrt: Fugen werden im Brandfall nicht nachgewiesen"}),
              std::string::npos)
        << summary;
    EXPECT_EQ(uncheckedCountText(uncheckedNotesOf(checks)), "1 Nachweisteil nicht gef\u00fchrt");
    qDeleteAll(d.joints);
    d.joints.clear();
    // A steel beam under a made steel check: its c/t limits are not rated.
    auto *steel = new KOLP_BEAM(0, 0, 3000, 0, 1, -99, nullptr);
    steel->materialType = 12;
    std::snprintf(steel->name, KOLP_NAME_SIZE, "%s", "Stab 1");
    d.beams << steel;
    madeCheck(211, "Stahl");
    summary = summaryOf(list());
    EXPECT_NE(inOrder(summary, {"Gesamtausnutzung der gef\201hrten Nachweise",
                                "Stahl, Grenzwerte c/t: nicht gef\201hrt"}),
              std::string::npos)
        << summary;
}

namespace {

// The words of a PDF as pdftotext places them: text and left and right edge in points, with the
// page width; empty when pdftotext is missing.
struct PdfWord {
    std::string text;
    double x1 = 0, x2 = 0;
};
std::vector<PdfWord> pdfWords(const QString &pdf, double *pageWidth)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000))
        return {};
    QXmlStreamReader xml(p.readAllStandardOutput());
    std::vector<PdfWord> words;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            *pageWidth = xml.attributes().value(QLatin1String("width")).toDouble();
        } else if (xml.name() == QLatin1String("word")) {
            PdfWord w;
            w.x1 = xml.attributes().value(QLatin1String("xMin")).toDouble();
            w.x2 = xml.attributes().value(QLatin1String("xMax")).toDouble();
            w.text = xml.readElementText().toStdString();
            words.push_back(w);
        }
    }
    return words;
}

}  // namespace

// The summary of a folded plate whose in-plane check points give no span and of a steel beam
// that only a timber check meets, as a reader sees it in the PDF: the overall utilisation says it
// covers the checks made, both left-outs are named in full, and no word of them leaves the text
// width (17 cm from 2.5 cm).
TEST_F(ResultList, SummaryOfWhatIsNotCheckedStaysOnThePage)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "needs pdftotext";
    MEBA95_DATA &d = meba95_data;
    const CALCULATION_MODES savedMode = calc_mode;
    calc_mode = CALC_FALTWERK;
    madeCheck(221, "Tragf\204higkeit");
    madeCheck(222, "Holz: Durchbiegung", 0, 1);
    d.wall.verfNchw = 1;
    KOLP_WAND_NW_VERF_PLATTE_POINT p;
    p.l = 5000.0;
    p.nodeIndex = 0;  // bound to a node of the net, as the results bind it
    appendCheckPoint(d.wall.plattePoints, p);
    auto *steel = new KOLP_BEAM(0, 0, 3000, 0, 1, -99, nullptr);
    steel->materialType = 12;
    std::snprintf(steel->name, KOLP_NAME_SIZE, "%s", "Stab 1");
    std::snprintf(steel->profileName, KOLP_PROFILE_SIZE, "%s", "HE100B");
    d.beams << steel;
    d.calc_state = 0x10;
    d.checkValue = 0.770;
    const std::string b = list();
    const std::string summary = b.substr(b.rfind("Zusammenfassung"));
    EXPECT_NE(inOrder(summary, {"Gesamtausnutzung der gef\201hrten Nachweise", "0.770",
                                "Stab 1 (HE100B): von keinem Nachweis erfasst",
                                "Holz: Durchbiegung, Verformung Scheibe: nicht gef\201hrt: keine St\201tzweite",
                                "Nachweispunkte Scheibe)"}),
              std::string::npos)
        << summary;
    // The plate part is made: only the in-plane part is named, never the whole check, and the
    // status counts it as a part.
    EXPECT_FALSE(has(summary, "Nachweispunkte Platte"));
    EXPECT_FALSE(has(summary, "Holz: Durchbiegung: nicht gef\201hrt"));
    EXPECT_EQ(uncheckedCountText(uncheckedNotesOf(checks)),
              "1 Stab nicht nachgewiesen, 1 Nachweisteil nicht gef\u00fchrt");

    const QString pdf = QString::fromStdString(dir.file("liste.pdf"));
    ASSERT_EQ(Pvl_Write_Pdf(QFile::encodeName(component_base).constData(),
                            QFile::encodeName(pvl_file_name).constData(), QFile::encodeName(pdf).constData()),
              1);
    // The list kept for a look at its pages.
    if (!keptPicturePath(QStringLiteral("summary.pdf")).isEmpty()) {
        QFile::remove(keptPicturePath(QStringLiteral("summary.pdf")));
        QFile::copy(pdf, keptPicturePath(QStringLiteral("summary.pdf")));
    }
    double pageWidth = 0;
    const std::vector<PdfWord> words = pdfWords(pdf, &pageWidth);
    ASSERT_GT(pageWidth, 500.0);
    const double cm = 72.0 / 2.54, left = 2.5 * cm - 2.0, right = 19.5 * cm + 2.0;
    std::string text, outside;
    for (const PdfWord &w : words) {
        text += w.text + " ";
        if (w.x1 < left || w.x2 > right)
            outside += w.text + " ";
    }
    EXPECT_EQ(outside, "");
    EXPECT_NE(text.find("Nicht nachgewiesen und nicht in"), std::string::npos) << text;
    EXPECT_NE(text.find("Stab 1 (HE100B): von keinem Nachweis erfasst"), std::string::npos) << text;
    EXPECT_NE(text.find("Nachweispunkte Scheibe)"), std::string::npos) << text;
    calc_mode = savedMode;
}

// The user's comments as the list gives them: an action's and a load case's under their names in
// the load listing; in the PDF every line of them whole, beside the comment logo inside the text
// width.
TEST_F(ResultList, CommentsOfActionsAndLoadCases)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "needs pdftotext";
    Lastfall *lc = loadCase(1, "Dach");
    Set_KVTExportHead_Text(KVTStrdup(__FILE__, __LINE__, "null", "Eigengewicht laut Hersteller"), &action->head);
    Set_KVTExportHead_Text(KVTStrdup(__FILE__, __LINE__, "null", "Schnee zweite Zeile\nmit Verwehung"), &lc->head);
    QStandardItemModel tree;
    ASSERT_EQ(buildEinwirkungTree(tree.invisibleRootItem()), 1);
    ASSERT_EQ(meba95_data.printAll(&tree), 0);
    const std::string b = fileBytes(QFile::encodeName(pvl_file_name).toStdString());
    EXPECT_NE(inOrder(b, {heading("Einwirkungen / Lasten"), "St\204ndig", "Eigengewicht laut Hersteller",
                          "\316bDach", "Schnee zweite Zeile\n", "mit Verwehung\n", heading("Nachweise")}),
              std::string::npos)
        << b;

    const QString pdf = QString::fromStdString(dir.file("kommentare.pdf"));
    ASSERT_EQ(Pvl_Write_Pdf(QFile::encodeName(component_base).constData(),
                            QFile::encodeName(pvl_file_name).constData(), QFile::encodeName(pdf).constData()),
              1);
    if (!keptPicturePath(QStringLiteral("comments.pdf")).isEmpty()) {
        QFile::remove(keptPicturePath(QStringLiteral("comments.pdf")));
        QFile::copy(pdf, keptPicturePath(QStringLiteral("comments.pdf")));
    }
    double pageWidth = 0;
    const std::vector<PdfWord> words = pdfWords(pdf, &pageWidth);
    ASSERT_GT(pageWidth, 500.0);
    const double cm = 72.0 / 2.54, left = 2.5 * cm - 2.0, right = 19.5 * cm + 2.0;
    std::string text, outside;
    for (const PdfWord &w : words) {
        text += w.text + " ";
        if (w.x1 < left || w.x2 > right)
            outside += w.text + " ";
    }
    EXPECT_EQ(outside, "");
    for (const char *line : {"Eigengewicht laut Hersteller", "Schnee zweite Zeile mit Verwehung"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

// The notes are broken at blanks inside the text width: each line at most the width, the first
// indented by three blanks, the others by six, every word kept.
TEST(SummaryWrap, LinesBreakAtBlanksInsideTheWidth)
{
    const std::string text = "Holz: Durchbiegung: nicht gef\201hrt: keine St\201tzweite "
                             "(Nachweiseinstellungen > Verformungsnachweis > Nachweispunkte Platte)";
    const std::vector<std::string> lines = print02::wrapAtBlanks(text, 40, "   ", "      ");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "   Holz: Durchbiegung: nicht gef\201hrt:");
    EXPECT_EQ(lines[1], "      keine St\201tzweite");
    EXPECT_EQ(lines[2], "      (Nachweiseinstellungen >");
    EXPECT_EQ(lines[3], "      Verformungsnachweis >");
    EXPECT_EQ(lines[4], "      Nachweispunkte Platte)");
    std::string joined;
    for (const std::string &line : lines) {
        EXPECT_LE(line.size(), 40u) << line;
        joined += (joined.empty() ? "" : " ") + line.substr(line.find_first_not_of(' '));
    }
    EXPECT_EQ(joined, text);
    EXPECT_TRUE(print02::wrapAtBlanks("", 40, "", "").empty());
    EXPECT_EQ(print02::wrapAtBlanks("kurz", 40, " ", "  "), std::vector<std::string>{" kurz"});
    // A word longer than the width stands alone on its line.
    EXPECT_EQ(print02::wrapAtBlanks("a Nachweiseinstellungen b", 10, "", " "),
              (std::vector<std::string>{"a", " Nachweiseinstellungen", " b"}));
    // A place glued with the unbreakable blank moves to the next line whole and prints with
    // plain blanks: never "y =" at a line's end and its value on the next.
    std::string place = "Knoten 157 bei x = -501 mm, y = -1000 mm";
    std::replace(place.begin(), place.end(), ' ', print02::kUnbreakableBlank);
    EXPECT_EQ(print02::wrapAtBlanks("Ma\341gebend: Bauteil \"Wand\", " + place, 50, "", "   "),
              (std::vector<std::string>{"Ma\341gebend: Bauteil \"Wand\",",
                                        "   Knoten 157 bei x = -501 mm, y = -1000 mm"}));
    // The place as the summary's "Ma\341gebend:" line gives it breaks between its parts: the line
    // is filled, and a coordinate stays with its value and unit.
    const std::string governing = "Ma\341gebend: Nachweis \"Tragf\204higkeit\", Bauteil \"Wand\", " +
                                  print02::breakablePlace("Knoten 1094 bei x = 0.53 m, y = -0.61 m");
    struct Case {
        size_t width;
        std::vector<std::string> lines;
    };
    for (const Case &c : {Case{80, {"Ma\341gebend: Nachweis \"Tragf\204higkeit\", Bauteil \"Wand\", Knoten 1094 bei x = 0.53 m,",
                                    "   y = -0.61 m"}},
                          Case{75, {"Ma\341gebend: Nachweis \"Tragf\204higkeit\", Bauteil \"Wand\", Knoten 1094",
                                    "   bei x = 0.53 m, y = -0.61 m"}}})
        EXPECT_EQ(print02::wrapAtBlanks(governing, c.width, "", "   "), c.lines) << c.width;
}

// The list's body font gives every character one width: a wrapped text fills the style's whole
// count of characters per line. The summary's governing line of the example wall (92 characters)
// stands on one line, where four fifths of the count broke it after "x = -0.50 m," with a third of
// the line free; a longer text still breaks inside the count.
TEST_F(ResultList, WrappedTextFillsTheWholeLine)
{
    const size_t count = size_t(Pvl_Text_Chars_Per_Line());
    ASSERT_GT(count, 92u);
    const std::string governing = "Ma\341gebend: Nachweis \"Tragf\204higkeit\", Bauteil \"Wand\", " +
                                  print02::breakablePlace("Knoten 157 bei x = -0.50 m, y = -1.00 m");
    ASSERT_EQ(governing.size(), 92u);
    const auto written = [](const std::string &text) {
        std::string bytes;
        if (FILE *fp = std::tmpfile()) {
            print02::wrappedText(fp, text, "", "   ");
            std::rewind(fp);
            char buf[4096];
            size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0)
                bytes.append(buf, n);
            std::fclose(fp);
        }
        return bytes;
    };
    const auto textLines = [](const std::string &bytes) {
        size_t n = 0;
        for (size_t at = bytes.find("#END_OF_TEXT"); at != std::string::npos; at = bytes.find("#END_OF_TEXT", at + 1))
            ++n;
        return n;
    };
    const std::string one = written(governing);
    EXPECT_EQ(textLines(one), 1u) << one;
    EXPECT_NE(one.find("x = -0.50 m, y = -1.00 m"), std::string::npos) << one;
    // Twice the text: two lines or three, none longer than the count.
    const std::string twice = written(governing + " " + governing);
    EXPECT_GE(textLines(twice), 2u);
    for (const std::string &line : print02::wrapAtBlanks(governing + " " + governing, count, "", "   "))
        EXPECT_LE(line.size(), count) << line;
}

// A list under its head line (the summary's singular places): wherever the page ends, each
// item's lines stand on one page and the first item on the page of the head. Filler lines put
// the page's end before the head, inside the head and every item, and after the list.
TEST_F(ResultList, ListItemsStayOnOnePageWithTheirHead)
{
    std::vector<std::string> items;
    for (int k = 1; k <= 3; ++k) {
        std::string item;
        for (int word = 0; word < 40; ++word)
            item += (item.empty() ? "" : " ") + ("S" + std::to_string(k) + "wort");
        items.push_back(item);
    }
    int splitLists = 0;
    for (int filler = 40; filler <= 90; ++filler) {
        SCOPED_TRACE(filler);
        const std::string bytes = bytesOf([&](FILE *fp) {
            for (int n = 0; n < filler; ++n)
                Print_Pvl_Text(fp, "Zeile %d", n);
            print02::keptList(fp, "Listenkopf:", items);
            Print_Pvl_Text(fp, "Danach");
        });
        PvlDocument doc;
        doc.readText(bytes);
        const PvlLayout layout(doc);
        // the pages each marker stands on
        const auto pagesOf = [&layout](const QString &marker) {
            std::set<size_t> pages;
            for (size_t p = 0; p < layout.pages().size(); ++p)
                for (const PvlItem &it : layout.pages()[p].items)
                    if (it.kind == PvlItem::Text && it.text.contains(marker))
                        pages.insert(p);
            return pages;
        };
        const std::set<size_t> head = pagesOf(QStringLiteral("Listenkopf:"));
        ASSERT_EQ(head.size(), 1u) << bytes.substr(bytes.size() > 3000 ? bytes.size() - 3000 : 0) << "\n"
                                   << layout.dump().right(3000).toStdString();
        std::set<size_t> all = head;
        for (int k = 1; k <= 3; ++k) {
            const std::set<size_t> item = pagesOf(QStringLiteral("S%1wort").arg(k));
            ASSERT_EQ(item.size(), 1u) << "item " << k;
            // every word of the item printed, none cut off
            int words = 0;
            for (const PvlItem &it : layout.pages()[*item.begin()].items)
                words += it.kind == PvlItem::Text ? int(it.text.count(QStringLiteral("S%1wort").arg(k))) : 0;
            EXPECT_EQ(words, 40) << "item " << k;
            if (k == 1) {
                EXPECT_EQ(*item.begin(), *head.begin());
            }
            all.insert(*item.begin());
        }
        splitLists += all.size() > 1 ? 1 : 0;
    }
    // The page's end fell inside the list at some filler.
    EXPECT_GT(splitLists, 0);
}

TEST_F(ResultList, SummaryLineByTheLimitOfTheDetailList)
{
    const std::string ok = "\316{C 1 0 160 0}\316Hok.\316{C 768}";
    const std::string notOk = "\316{C 1 230 0 0}\316Hnicht ok. !!\316{C 768}";
    struct Case {
        double u;
        const char *shown;
        bool satisfied;
    };
    // 1.0005 prints as 1.000 but is not below the limit; 1.009 was "ok." by the old limit.
    const Case cases[] = {{1.0004, "1.000 \363 1", true}, {1.0005, "1.000 > 1", false}, {1.0006, "1.001 > 1", false},
                          {1.009, "1.009 > 1", false}, {0.25, "0.250 \363 1", true},
                          {std::numeric_limits<double>::quiet_NaN(), "nan > 1", false}};
    // The results of a run that made the load-bearing check.
    madeCheck(221, "Tragf\204higkeit");
    meba95_data.calc_state = 0x10;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shown);
        meba95_data.checkValue = c.u;
        const std::string b = list();
        EXPECT_TRUE(has(b, std::string("\316bGesamtausnutzung aller Nachweise u\316\\max,Ges\316r\316b = ") + c.shown +
                               " \210 " + (c.satisfied ? ok : notOk)));
    }
}

// The writers' messages go to the message line, where the window shows them, not to the
// console: a selected cut-line graphic whose cut line is gone gives its message; the message log
// writes to the message line afterwards as before (the console switch of the list made every
// later message of the session go to the console).
TEST_F(ResultList, WritersMessagesGoToTheMessageLine)
{
    MEBA95_DATA &d = meba95_data;
    auto *s = new DRUCKSCREEN_DATA(QStringLiteral("Schnitt"), QString(), QString(), QString(),
                                   QString(), QString(), 0, 0);
    s->kind = 5;
    s->linePlot->elementId = 99;  // no such cut line
    s->linePlot->values2 = {0, 1};
    s->printCutCoordinates = 1;
    d.printScreens << s;
    d.druckEinData.printScreens = 1;
    Set_Message_Console(0);
    Set_Message_Mode(MESSAGE_LINE);
    Enable_Messages();
    std::vector<QString> line;
    kvt::setPrintMessageSink([&line](const QString &text) { line.push_back(text); });
    testing::internal::CaptureStdout();
    const std::string b = list();
    Put_Warning("danach");
    const std::string out = testing::internal::GetCapturedStdout();
    kvt::setPrintMessageSink(nullptr);
    EXPECT_TRUE(has(b, "#INCLUDE"));
    EXPECT_EQ(line, (std::vector<QString>{
                        QStringLiteral("Druckliste: Die Schnittlinie 99 der Druckgrafik %1 gibt es "
                                       "nicht mehr; ihre Koordinaten fehlen.").arg(s->id),
                        QStringLiteral("WARNUNG: danach!")}));
    EXPECT_FALSE(has(out, "Schnittlinie")) << out;
    EXPECT_EQ(Get_Message_Mode(), MESSAGE_LINE);
    EXPECT_EQ(Get_Message_Console(), 0);
}

TEST_F(ResultList, AListThatCannotBeCreatedKeepsTheOldOne)
{
    Set_Message_Console(0);
    // The folder of the list does not exist.
    setComponentFileNames(QString::fromStdString(dir.file("fehlt/W1")), 0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(meba95_data.printAll(nullptr), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Fehler: Druckdatei: " + QFile::encodeName(pvl_file_name).toStdString() +
                  " konnte nicht angelegt werden\n");
    EXPECT_EQ(Get_Message_Console(), 0);
    EXPECT_FALSE(QFileInfo::exists(pvl_file_name));

    // A list that cannot be written to its end (the file size limit of the process stands for a
    // full disk): -1, and the list written before stays byte for byte.
    setComponentFileNames(QString::fromStdString(dir.file("W1")), 0);
    ASSERT_EQ(meba95_data.printAll(nullptr), 0);
    EXPECT_EQ(Get_Message_Console(), 0);
    const std::string before = fileBytes(QFile::encodeName(pvl_file_name).toStdString());
    ASSERT_GT(before.size(), 2048u);
    meba95_data.checkValue = 2.0;
    testing::internal::CaptureStdout();
    int result = 0;
    withFileSizeLimit(2048, [&] { result = meba95_data.printAll(nullptr); });
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(has(out, "konnte nicht angelegt werden"));
    EXPECT_EQ(fileBytes(QFile::encodeName(pvl_file_name).toStdString()), before);
    EXPECT_EQ(Get_Message_Console(), 0);
    // No temporary file is left beside the list.
    EXPECT_EQ(QDir(QString::fromStdString(dir.path())).entryList({QStringLiteral("*tmp-*")}, QDir::Files),
              QStringList());
}

TEST_F(ResultList, ViewAndPrintHandTheListOver)
{
    // Without a list: the warning box, no viewer or printer.
    const int views = Count_PVL_View_Calls();
    for (void (MEBA95_DATA::*call)() : {&MEBA95_DATA::Print_PvlView, &MEBA95_DATA::Print_PvlPrint}) {
        QString title, text;
        kvt::scriptAction([&](QWidget *box) {
            title = box->windowTitle();
            text = static_cast<QMessageBox *>(box)->text();
            return int(QMessageBox::Ok);
        });
        (meba95_data.*call)();
        EXPECT_EQ(title, QStringLiteral("ABBRUCH"));
        EXPECT_EQ(text, QStringLiteral("Die Druckliste kann nicht erzeugt werden!"));
    }
    EXPECT_EQ(Count_PVL_View_Calls(), views);
    // With the list: one viewer call with the component path and the list.
    ASSERT_EQ(meba95_data.printAll(nullptr), 0);
    meba95_data.Print_PvlView();
    EXPECT_EQ(Count_PVL_View_Calls(), views + 1);
    EXPECT_EQ(std::string(Last_PVL_View_Project()), QFile::encodeName(component_base).toStdString());
    EXPECT_EQ(std::string(Last_PVL_View_File()), QFile::encodeName(pvl_file_name).toStdString());
    if (QWidget *viewer = Last_PVL_View_Window())
        viewer->close();
    // The printer: its dialog answered with cancel.
    KVTScriptAnswer(0);
    meba95_data.Print_PvlPrint();
    EXPECT_EQ(KVTScriptPending(), 0);
    EXPECT_EQ(printServiceCalls(), QStringList({"Print_PvlView", "Print_PvlPrint", "printAll", "Print_PvlView",
                                                "Print_PvlPrint"}));
    // No splash screen is left behind.
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && w->inherits("QSplashScreen"));
}

} // namespace
