// The whole print list of the shipped example read as a reader reads its pages: every chapter
// ticked in the print settings, a detail point in the panel, the list exported to PDF through the
// print-list viewer as the run command does. The words of the PDF (pdftotext's word boxes) must
// stay inside the printable width of the page, and no word may be printed over a word of another
// line.
#include "print/druckeindialog2.h"
#include "model/kolpfuge.h"
#include "model/kolppoints.h"
#include "platform/orvowin/pvlview.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <algorithm>
#include <vector>

namespace {

// One word of a PDF page as pdftotext places it (points from the top-left corner of the page).
struct PdfWord {
    int page = 0;
    int line = 0;  // pdftotext's line of the word, unique over the document
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    QString text;
};

// The words of the PDF file with their lines; the page width in points is put into pageWidth.
std::vector<PdfWord> pdfWords(const QString &pdf, double *pageWidth)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(120000))
        return {};
    QXmlStreamReader xml(p.readAllStandardOutput());
    std::vector<PdfWord> words;
    int page = -1, line = -1;
    auto number = [&xml](const char *name) { return xml.attributes().value(QLatin1String(name)).toDouble(); };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
            *pageWidth = number("width");
        } else if (xml.name() == QLatin1String("line")) {
            ++line;
        } else if (xml.name() == QLatin1String("word")) {
            PdfWord w;
            w.page = page;
            w.line = line;
            w.x1 = number("xMin");
            w.y1 = number("yMin");
            w.x2 = number("xMax");
            w.y2 = number("yMax");
            w.text = xml.readElementText();
            words.push_back(w);
        }
    }
    return words;
}

QString describe(const PdfWord &w)
{
    return QStringLiteral("S. %1 \"%2\" (%3, %4 - %5, %6 pt)")
        .arg(w.page + 1)
        .arg(w.text)
        .arg(w.x1, 0, 'f', 1)
        .arg(w.y1, 0, 'f', 1)
        .arg(w.x2, 0, 'f', 1)
        .arg(w.y2, 0, 'f', 1);
}

} // namespace

TEST_F(WindowTest, WholePrintListOfTheExampleKeepsItsWordsOnThePageAndApart)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "needs pdftotext";
    ShippedExampleRun run(dir.path());
    ASSERT_TRUE(QFile::copy(QStringLiteral(KOLPS_SOURCE_DIR "/data/nachweis.def"), dir.path() + "/nachweis.def"));
    auto w = open();
    const int shippedPoints = meba95_data.detailPoints.size();
    // A detail point of the panel below the window's lower left corner, kept in the project.
    meba95_data.detailPoints << new DetailPunkt(nullptr, QStringLiteral("Brüstung links"), 0, 2, -700.0, 900.0, 0.0);
    // A rigid joint right of the window, so that the joint pages (the graphic of all joints, the
    // joint diagrams with their sign convention) are read too.
    auto *joint = new KOLP_FUGE(1400.0, -1400.0, 1400.0, 1400.0, meba95_data.joints.size() + 1, nullptr);
    std::snprintf(joint->name, KOLP_NAME_SIZE, "%s", "Fuge rechts");
    joint->modeCpl = joint->modeCpm = joint->modeCmn = FUGE_FEDER_STARR;
    joint->modeCpn = joint->modeCml = joint->modeCmm = FUGE_FEDER_STARR;
    meba95_data.joints << joint;
    ASSERT_EQ(meba95_data.write_data(), 0);
    w.reset();
    resetWindowProject();
    dropExampleChecks();
    w = open();
    ASSERT_EQ(meba95_data.detailPoints.size(), shippedPoints + 1);
    ASSERT_EQ(meba95_data.joints.size(), 1);
    qputenv("DATA", KOLPS_SOURCE_DIR "/data");

    // The print settings: the dialog's defaults, then every chapter and option ticked but the
    // turns of the graphics by 90 degrees (the panel stands as on the screen).
    kvt::scriptAction([](QWidget *box) {
        auto *d = qobject_cast<DruckEinDialog2 *>(box);
        if (!d)
            return 0;
        auto *buttons = d->findChild<QDialogButtonBox *>();
        buttons->button(QDialogButtonBox::RestoreDefaults)->click();
        for (QGroupBox *g : d->findChildren<QGroupBox *>())
            if (g->isCheckable())
                g->setChecked(true);
        for (QCheckBox *c : d->findChildren<QCheckBox *>())
            c->setChecked(!c->objectName().contains(QLatin1String("Dreh90")));
        buttons->button(QDialogButtonBox::Ok)->click();
        return 1;
    });
    w->DruckEinstellungen();
    ASSERT_EQ(KVTScriptPending(), 0);
    EXPECT_EQ(meba95_data.druckEinData.printDetailPoints, 1);

    ASSERT_TRUE(w->calcAct->isEnabled());
    w->calcAct->trigger();
    ASSERT_TRUE(meba95_data.calc_state & 0x10);
    w->startPrint();
    const QString pdf = dir.path() + QStringLiteral("/liste.pdf");
    ASSERT_EQ(Pvl_Write_Pdf(QFile::encodeName(component_base).constData(),
                            QFile::encodeName(pvl_file_name).constData(), QFile::encodeName(pdf).constData()),
              1);

    // The list kept for a look at its pages.
    QFile::remove(QStringLiteral(KOLPS_BINARY_DIR "/app/wholelist.pdf"));
    QFile::copy(pdf, QStringLiteral(KOLPS_BINARY_DIR "/app/wholelist.pdf"));

    double pageWidth = 0;
    const std::vector<PdfWord> words = pdfWords(pdf, &pageWidth);
    ASSERT_GT(words.size(), 500u);
    ASSERT_GT(pageWidth, 500.0);
    // The printable width: the text area of 17 cm from 2.5 cm; a word's box may reach a little
    // beyond its last glyph.
    const double cm = 72.0 / 2.54, left = 2.5 * cm - 2.0, right = 19.5 * cm + 2.0;
    QStringList outside, over;
    for (const PdfWord &a : words)
        if (a.x1 < left || a.x2 > right)
            outside << describe(a);
    // Two words of different lines overlap when their boxes share more than a sliver in both
    // directions (boxes of neighbouring lines may touch).
    for (size_t i = 0; i < words.size(); ++i)
        for (size_t k = i + 1; k < words.size() && words[k].page == words[i].page; ++k) {
            const PdfWord &a = words[i], &b = words[k];
            if (a.line == b.line)
                continue;
            const double dx = std::min(a.x2, b.x2) - std::max(a.x1, b.x1);
            const double dy = std::min(a.y2, b.y2) - std::max(a.y1, b.y1);
            const double lower = std::min(a.y2 - a.y1, b.y2 - b.y1);
            if (dx > 1.0 && dy > 0.25 * lower)
                over << describe(a) + QStringLiteral(" / ") + describe(b);
        }
    EXPECT_TRUE(outside.isEmpty()) << outside.size() << " Wörter außerhalb:\n" << outside.join('\n').toStdString();
    EXPECT_TRUE(over.isEmpty()) << over.size() << " Überdeckungen:\n" << over.join('\n').toStdString();

    w.reset();
    dropExampleChecks();
}
