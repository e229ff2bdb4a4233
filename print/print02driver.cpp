// The result print list: printAll writes the whole list of the component in one pass (remarks,
// annex, input, loads, check settings, load-case and check results, the selected graphics, the
// detail checks and the summary); Print_PvlView and Print_PvlPrint hand it to the viewer or the
// printer.
// nwsection.h first: its records use a name that Qt defines as a macro.
#include "orvoextr/extrem/nwsection.h"

#include "print/knotenkontur.h"
#include "print/print01private.h"
#include "print/print02.h"
#include "print/print02private.h"

#include "kvtlib/kvtpvl.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/programfolders.h"
#include "mutools/mupvlplot.h"
#include "mutools/mupvlwrt.h"
#include "mutools/usercomment.h"
#include "nachweise/nchwedit.h"
#include "nad/nadprint.h"
#include "nad/nadset.h"
#include "orvoextr/extrem/appresult.h"
#include "orvoextr/einwirkung/einwblock.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "platform/orvogrft/pvllayout.h"
#include "platform/orvowin/pvlview.h"
#include "platform/orvowin/script.h"
#include "tqvsbnw/calc/resultsources.h"
#include "tqvsbnw/calc/singularregions.h"
#include "tqvsbnw/resultindex.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QSplashScreen>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>


namespace {

const char *serviceClassText(int serviceClass)
{
    switch (serviceClass) {
    case 1:
        return "Nutzungsklasse 1";
    case 2:
        return "Nutzungsklasse 2";
    case 3:
        return "Nutzungsklasse 3";
    default:
        return "undefiniert";
    }
}

// The summary line with the overall utilisation u: fulfilled below the limit of the detail list.
// When the run left something unchecked, u covers only the checks made, and the line says so;
// when it made no check, there is no u to rate and no verdict.
void printSummaryLine(FILE *fp, double u, bool partial, bool noneMade)
{
    if (noneMade) {
        Print_Pvl_Text(fp, "\316" "bGesamtausnutzung: kein Nachweis gef\201hrt\316r");
        return;
    }
    char verdict[96];
    if (utilisationSatisfied(u))
        std::snprintf(verdict, sizeof verdict, "\316{C %d 0 160 0}\316Hok.\316{C %d}", 1, 768);
    else
        std::snprintf(verdict, sizeof verdict, "\316{C %d 230 0 0}\316Hnicht ok. !!\316{C %d}", 1, 768);
    Print_Pvl_Text(fp, "\316" "bGesamtausnutzung %s u\316\\max,Ges\316r\316" "b = %.3lf %s 1 \210 %s",
                   partial ? "der gef\201hrten Nachweise" : "aller Nachweise", u,
                   utilisationSatisfied(u) ? "\363" : ">", verdict);
}

QString &missingResultsReason()
{
    static QString reason;
    return reason;
}

// Why the list has no check results, as a line of the list; empty when not known.
std::string missingResultsLine()
{
    return missingResultsReason().isEmpty() ? std::string() : print02::dosText(missingResultsReason().simplified());
}

// The head of a list without check results: it holds the input (and the load-case results, when
// the analysis has them) alone.
void printWithoutResultsMark(FILE *fp, bool analysisResults)
{
    Print_Pvl_Text(fp, analysisResults ? "\316bOhne Nachweisergebnisse: die Nachweise sind nicht gef\201hrt\316r"
                                       : "\316bNur Eingabedaten: es liegen keine Ergebnisse vor\316r");
    const std::string why = missingResultsLine();
    if (!why.empty())
        print02::wrappedText(fp, why, "", "");
}

// The summary of a list without check results: no utilisation and no verdict, only why.
void printNoResultsSummary(FILE *fp)
{
    Print_Pvl_Text(fp, "\316bGesamtausnutzung: nicht ermittelt, die Nachweise sind nicht gef\201hrt\316r");
    const std::string why = missingResultsLine();
    if (!why.empty())
        print02::wrappedText(fp, why, "   ", "   ");
}

// The print setting under which the list shows the value that governs the overall utilisation
// ("Druckeinstellungen > Tragf\204higkeit > Linienergebnisse > Fugen Nachweisergebnisse"); empty
// when the list shows it.
std::string settingShowing(const DRUCKEIN_DATA &o, const OverallGoverning &g)
{
    const char *tab = nullptr;
    int print = 0, area = 0, line = 0, beam = 0, joint = 0;
    switch (g.checkType) {
    case 211:
    case 221:
        tab = "Tragf\204higkeit";
        print = o.printUlsResults, area = o.ulsAreaFlags, line = o.ulsLineResults, beam = o.ulsBeamFlags;
        joint = o.ulsJointFlags;
        break;
    case 224:
        tab = "Brandschutz";
        print = o.printFireResults, area = o.fireAreaFlags, line = o.fireLineResults, beam = o.fireBeamFlags;
        break;
    case 222:
        tab = "Verformung";
        print = o.printDeflectionResults, area = o.deflectionAreaFlags, line = o.deflectionLineResults;
        beam = o.deflectionBeamFlags;
        break;
    default:
        return std::string();
    }
    bool shown = false;
    const char *item = nullptr;
    if (g.kind == 1) {
        shown = print && (area & 0x1) && (area & (g.checkType == 222 ? 0x60 : 0x20));
        item = g.checkType == 222 ? "Fl\204chenelemente > Nachweisergebnisse (grafisch)"
                                  : "Fl\204chenelemente > Nachweisergebnisse";
    } else if (g.kind == 2) {
        shown = print && line && (beam & 0x20);
        item = "Linienergebnisse > St\204be Nachweisergebnisse";
    } else if (g.kind == 7) {
        shown = print && line && (joint & 0x60);
        item = "Linienergebnisse > Fugen Nachweisergebnisse";
    }
    if (shown || !item)
        return std::string();
    return std::string("Druckeinstellungen > ") + tab + " > " + item;
}

// What governs the overall utilisation: the check, the element and the place of u_max,Ges, and
// the print setting that shows it where this list does not.
void printGoverning(FILE *fp, const DRUCKEIN_DATA &o, const OverallGoverning &g)
{
    std::string text = "Ma\341gebend: Nachweis \"" + g.check + "\"";
    if (!g.element.empty())
        text += ", " + g.element;
    if (!g.place.empty()) {
        // The place breaks between its parts, never between a coordinate and its value.
        text += ", " + print02::breakablePlace(g.place);
    }
    print02::wrappedText(fp, text, "", "   ");
    const std::string setting = settingShowing(o, g);
    if (!setting.empty())
        print02::wrappedText(fp, "In dieser Druckliste nicht ausgegeben (" + setting + ")", "   ", "   ");
}

// A governing joint whose verdict follows the net (its spring about the panel normal (nearly)
// rigid): the notice stands beside the overall verdict as beside the joint's own.
void printGoverningNetNotice(FILE *fp, const OverallGoverning &g)
{
    if (g.kind != 7)
        return;
    for (const KOLP_FUGE *joint : meba95_data.joints) {
        if (!joint || g.element != joint->name)
            continue;
        const std::string notice = print02::jointNetNotice(joint);
        if (!notice.empty())
            print02::wrappedText(fp, "Hinweis: " + std::string(joint->name) + ": " + notice, "   ", "      ");
        return;
    }
}

// How the run rated the regions around singular points (point supports, opening corners): the
// checks read the field at a named distance there, not the singular node's own value.
void printSingularRegions(FILE *fp)
{
    // Each place stays on one page, the first with the list's head.
    print02::keptList(fp, "Singul\204re Stellen, im Abstand bewertet:", singularRegionNotes());
}

// The legend picture of the load types.
void printLoadTypeLegend(FILE *fp)
{
    const double scale = 1.0;
    Open_Pvl_Grafic(fp, 0, 0, 13.0, 3.8, scale, 0.0, nullptr);
    Fprintf_If_Open(Grafic_File, " 27 %.1f %.1f %%FONT%%\\%s\n", 0 * scale, 3.8 * scale, "LOADTYPS.OCM");
    Fprintf_If_Open(Grafic_File, " -1\n");
}

void reportListNotCreated()
{
    print02::reportListNotCreated(pvl_file_name);
}

// The viewer or the printer on the list.
void handOver(int (*call)(const char *, const char *))
{
    print02::writeAndHandOver(pvl_file_name, QStringLiteral("Die Druckliste kann nicht erzeugt werden!"),
                              [] { return true; }, call);
}

} // namespace

void setPrintListMissingResults(const QString &reason)
{
    missingResultsReason() = reason;
}

int MEBA95_DATA::printAll(QStandardItemModel *M)
{
    printServiceCalls() << QStringLiteral("printAll");
    printModel = M;
    // The messages of the writers (a scale that does not fit, a cut line that is gone) go to
    // the message line as every other message: the window shows them. On the console a user of
    // the window never saw them, and the first of them left the message log writing to the
    // console for the rest of the session.

    print02::ListFile list(pvl_file_name);
    FILE *fp = list.file();
    if (!fp) {
        reportListNotCreated();
        return -1;
    }
    print02::beginList(fp, 640);
    // A list without check results says so at its head, before anything a reader could take for
    // a result.
    const bool results = (calc_state & 0x10) != 0;
    if (!results)
        printWithoutResultsMark(fp, (calc_state & 0x08) != 0);

    if (druckEinData.printRemarks && !druckEinData.remarksText.isEmpty()) {
        PVL_printf(fp, "\316HVorbemerkungen\n");
        Print_Wrapped_Text(fp, print02::dosText(druckEinData.remarksText).c_str());
        PVL_endText(fp);
    }
    if (activeEc5Nad && druckEinData.printAnnexParams) {
        Print_Pvl_Text(fp, "   \n");
        printEc5Nad(fp);
        printEc9Nad(fp);
    }
    if (calc_mode >= CALC_SCHEIBE && calc_mode <= CALC_FALTWERK)
        Print_Pvl_Heading(fp, 1, "Eingabedaten %s aus Brettsperrholz", print01::componentName());
    if (activeEc5Nad)
        Print_Pvl_Text(fp, "Nachweise nach DIN EN 1995, %s, %s", currentNadLabel(),
                       serviceClassText(wall.serviceClass));
    Print_Pvl_Heading(fp, 2, "%s", "Berechnungseinstellungen");
    if (kolp.gaussRadius > 0.1)
        Print_Pvl_Text(fp, "Netzdichtefaktor = %.0lf [-], Gl\204ttungsradius = %.0lf [mm] ", kolp.density,
                       kolp.gaussRadius);
    else
        Print_Pvl_Text(fp, "Netzdichtefaktor = %.0lf [-]", kolp.density);
    printSystemDescription(fp);
    Print_Pvl_Heading(fp, 1, "%s", "Einwirkungen / Lasten");
    Print_Einwirkungen(fp);
    if (!lineLoads.isEmpty())
        printLoadTypeLegend(fp);
    printLoadTree(fp);
    Print_Pvl_Heading(fp, 1, "%s", "Nachweise");
    Print_Nachweise(fp);
    // A chapter or a check with nothing to print writes no heading.
    if (druckEinData.printLoadCaseResults && (calc_state & 0x08)) {
        Print_Pvl_Heading_If_Content(fp, 1, "%s", "Lastfallergebnisse");
        printLoadCaseChapter(fp);
        Drop_Pvl_Pending_Headings();
    }
    if (calc_state & 0x10) {
        Print_Pvl_Heading_If_Content(fp, 1, "%s", "Nachweisergebnisse");
        printCheckChapter(fp);
        Drop_Pvl_Pending_Headings();
    }
    printSelectedGraphics(fp);
    if (results && druckEinData.printDetailPoints && hasDetailPoints() == 1) {
        Print_Pvl_Heading(fp, 1, "%s", "Detailnachweispunkte");
        PVL_setBookmark(fp, 3, "Detailnachweispunkte");
        std::fprintf(fp, "\n#INCLUDE\n%%PROJ%%NWLB.PVL\n");
    }
    Print_Pvl_Heading(fp, 1, "%s", "Zusammenfassung");
    // What the checks leave out (elements no check covers, checks not made) is named beside the
    // overall utilisation, never counted as 0.
    const std::vector<UncheckedNote> left =
        results ? uncheckedNotesOf(Global_NachweisGruppe) : std::vector<UncheckedNote>();
    const bool noneMade = results && !anyCheckMade(Global_NachweisGruppe);
    if (results)
        printSummaryLine(fp, checkValue, !left.empty(), noneMade);
    else
        printNoResultsSummary(fp);
    // What governs is known for the run of this session only (not for results read from a file).
    const OverallGoverning &governing = overallGoverning();
    if (results && !noneMade && !governing.check.empty() && governing.U == checkValue) {
        printGoverning(fp, druckEinData, governing);
        printGoverningNetNotice(fp, governing);
    }
    if (results && !noneMade && panelStrengthRated(Global_NachweisGruppe))
        printSingularRegions(fp);
    if (!left.empty()) {
        Print_Pvl_Text(fp, noneMade ? "Nicht nachgewiesen:"
                                    : "Nicht nachgewiesen und nicht in u\316\\max,Ges\316r enthalten:");
        for (const UncheckedNote &note : left)
            print02::wrappedText(fp, note.text, "   ", "      ");
    }
    Close_Pvl_Bookmarks(fp);
    if (!list.finish()) {
        reportListNotCreated();
        return -1;
    }
    return 0;
}

void MEBA95_DATA::printLoadCaseChapter(FILE *fp)
{
    const DRUCKEIN_DATA &o = druckEinData;
    print02::beginSignChapter();
    if ((o.areaLoadCaseFlags & 0x1) && (o.areaLoadCaseFlags & (0x2 | 0x8))) {
        Print_Pvl_Heading(fp, 2, "%s", "Fl\204chenergebnisse");
        printLoadCaseAreaResults(fp);
    }
    if (o.lineLoadCaseFlags & 0x1) {
        if (!lineSupports.isEmpty() && (o.lineSupportLoadCaseFlags & 0x2)) {
            Print_Pvl_Heading(fp, 2, "%s", "Linienlagerergebnisse");
            print02::supportSignConvention(fp);
            printLineSupportLoadCaseResults(fp);
        }
        if (!beams.isEmpty() && (o.lineLoadCaseFlags & 0x2)) {
            Print_Pvl_Heading(fp, 2, "%s", "Stabergebnisse");
            printBeamLoadCaseResults(fp);
        }
        if (!joints.isEmpty() && (o.jointLoadCaseFlags & (0x2 | 0x8))) {
            Print_Pvl_Heading(fp, 2, "%s", "Fugenergebnisse");
            print02::jointSignConvention(fp);
            printJointLoadCaseResults(fp);
        }
    }
    if (!pointSupports.isEmpty() && (o.pointSupportLoadCaseFlags & 0x1)) {
        Print_Pvl_Heading(fp, 2, "%s", "Punktlagerergebnisse");
        printPointSupportLoadCaseResults(fp);
    }
    if (!kolp.summaries.isEmpty() && o.printLoadSums) {
        Print_Pvl_Heading(fp, 1, "%s", "Lastsummen");
        printLoadSumTables(fp);
    }
}

void MEBA95_DATA::printCheckChapter(FILE *fp)
{
    NachweisGruppe *group = Global_NachweisGruppe;
    const int count = Count_NachweisGruppe_Nachweise(group);
    print02::beginSignChapter();
    for (int i = 0; i < count; ++i) {
        Nachweis *n = Get_NachweisGruppe_Nachweis(group, i);
        // A check the run did not make (switched off, without a combination to rate) has no
        // results: it is left out here, never given headings with nothing under them; the
        // summary names it with why.
        if (!n || !checkMadeInRun(n))
            continue;
        Print_Pvl_Heading_If_Content(fp, 2, "%s", n->head.name ? n->head.name : "");
        if (Get_Nachweis_Typ(n) == 224 && !joints.isEmpty()) {
            Print_Pvl_Pending_Headings(fp);
            Print_Pvl_Text(fp, "\316" "bAchtung! Fugen werden im Brandfall nicht nachgewiesen!\316r");
        }
        printCheckAreaResults(fp, n);
        printCheckPointResults(fp, n);
        int layout = 0, row = 0;
        printBeamCheckResults(fp, findResultNode(2, n, &layout, &row), row);
        printLineSupportCheckResults(fp, findResultNode(3, n, &layout, &row), row);
        printJointCheckResults(fp, findResultNode(7, n, &layout, &row), row);
        printPointSupportCheckResults(fp, findResultNode(4, n, &layout, &row), row);
    }
    printGoverningAreaResults(*this, fp);
}

void MEBA95_DATA::Print_PvlView()
{
    printServiceCalls() << QStringLiteral("Print_PvlView");
    handOver(Quick_PVL_View);
}

void MEBA95_DATA::Print_PvlPrint()
{
    printServiceCalls() << QStringLiteral("Print_PvlPrint");
    handOver(Quick_PVL_Print);
}

