// The cut-line print-graphic dialog: title and table by the screen type, the form stored into its
// record, the automatic sub-caption, the diagrams' value source, and the temporary print list with
// the coordinate table and one XY diagram per ticked row, computed by a recording main window.
#include "print/tests/printfixture.h"

#include "print/drulinedialog.h"
#include "ui_drulinedialog.h"

#include "editor/editorhost.h"
#include "kvtlib/kvtmem.h"
#include "model/kolpdata.h"
#include "model/kolpviews.h"
#include "model/programfolders.h"
#include "platform/orvowin/numberfields.h"
#include "platform/orvowin/pvlview.h"
#include "platform/orvowin/script.h"
#include "testdata/support/keptpictures.h"

#include <QFile>
#include <QMessageBox>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>

namespace {

// Replaces the cut line's samples: stations and values, the extremes, the length and the
// integrals (the arrays through the KVTMalloc family, which the line frees).
void setSamples(KOLP_CUTLINE *line, const std::vector<double> &s, const std::vector<double> &v, double pos,
                double neg)
{
    line->freeSamples();
    const size_t bytes = s.size() * sizeof(double);
    for (double **a : {&line->sampleS, &line->sampleX, &line->sampleY, &line->sampleValue}) {
        *a = static_cast<double *>(KVTMalloc("drulinedialog_test", __LINE__, "null", bytes));
        std::memset(*a, 0, bytes);
    }
    std::memcpy(line->sampleS, s.data(), bytes);
    std::memcpy(line->sampleValue, v.data(), bytes);
    line->sampleCount = static_cast<int>(s.size());
    line->minValue = *std::min_element(v.begin(), v.end());
    line->maxValue = *std::max_element(v.begin(), v.end());
    line->length = s.back();
    line->positiveIntegral = pos;
    line->negativeIntegral = neg;
}

// The main window as the dialog sees it: its cut-line view computes the diagram of a component
// (here from a table of hand values) and records each call.
class RecordingHost : public EditorHost {
public:
    void setDirty(int, int, int) override {}
    void set_statusKosLabel(double, double) override {}
    QPixmap woodPixmap() const override { return {}; }
    void setCutLinePrintScreen(KOLP_CUTLINE *line, DRUCKSCREEN_DATA *screen, int component) override
    {
        calls << QStringLiteral("%1 %2").arg(line ? line->id : -1).arg(component);
        (void)screen;
        // 36: stations 0, 1000, 2000 with -1, 3, 0.5 (both signs); 11: 0.5, 1, 2 (positive only).
        if (component == 36)
            setSamples(line, {0, 1000, 2000}, {-1, 3, 0.5}, 3.5, -1.0);
        else
            setSamples(line, {0, 1000, 2000}, {0.5, 1, 2}, 3.5, 0.0);
    }
    QStringList calls;
};

class LineDialog : public PrintFixture {
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        basic_name = QStringLiteral("Wand A");
        line = new KOLP_CUTLINE(4);
        std::snprintf(line->name, sizeof line->name, "%s", "Schnitt 4");
        line->points = {QPointF(-1000, 0), QPointF(1000, 500.5)};
        meba95_data.cutLines.append(line);
        setEditorHost(&host);
    }
    void TearDown() override
    {
        dialog.reset();
        setEditorHost(nullptr);
        KVTScriptClear();
        record.reset();
        PrintFixture::TearDown();
    }
    // A screen of the type with the rows (name, result code, active).
    void open(int kind, const std::vector<std::tuple<QString, int, int>> &rows)
    {
        dialog.reset();
        record = std::make_unique<DRUCKSCREEN_DATA>(QStringLiteral("Oben groß"), QStringLiteral("Oben mittel"),
                                                    QStringLiteral("Oben klein"), QStringLiteral("Unten groß"),
                                                    QStringLiteral("Unten mittel"), QStringLiteral("Unten klein"), 0, 0);
        record->kind = kind;
        record->linePlot->elementId = line->id;
        for (const auto &r : rows) {
            record->linePlot->captions << std::get<0>(r);
            record->linePlot->values1 << std::get<1>(r);
            record->linePlot->values2 << std::get<2>(r);
        }
        dialog = std::make_unique<DruLineDialog>(nullptr, record.get());
        ui = dialog->ui;
    }
    void openCutLine()
    {
        open(5, {{QStringLiteral("nx\n[kN/m]"), 36, 1}, {QStringLiteral("Sx"), 30, 0},
                 {QStringLiteral("mx [kNm/m]"), 11, 1}});
    }
    std::string preview()
    {
        QFile::remove(tmp_pvl_file_name);
        dialog->pvlPreview();
        return fileBytes(QFile::encodeName(tmp_pvl_file_name).toStdString());
    }

    RecordingHost host;
    KOLP_CUTLINE *line = nullptr;  // owned by the project
    std::unique_ptr<DRUCKSCREEN_DATA> record;
    std::unique_ptr<DruLineDialog> dialog;
    Ui_DruLineDialog *ui = nullptr;
};

TEST_F(LineDialog, TitleCoordinateSwitchAndTableByScreenType)
{
    const struct {
        int kind;
        const char *title;
        bool coordinates;
    } cases[] = {{4, "Auflagerreaktionen drucken", false},
                 {3, "Stabschnittgrößen drucken", false},
                 {5, "Schnittlinie drucken", true},
                 {7, "Schnittlinie(n) drucken", false}};
    for (const auto &c : cases) {
        open(c.kind, {{QStringLiteral("nx\n[kN/m]"), 36, 1}, {QStringLiteral("Sx"), 30, 0}});
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.title)) << c.kind;
        EXPECT_EQ(ui->cbCutKoorTab->isVisibleTo(dialog.get()), c.coordinates) << c.kind;
    }
    QTableWidget *t = ui->tbwValues;
    ASSERT_EQ(t->rowCount(), 2);
    EXPECT_EQ(t->horizontalHeaderItem(0)->text(), QStringLiteral("Typ"));
    EXPECT_EQ(t->horizontalHeaderItem(1)->text(), QStringLiteral("Name"));
    EXPECT_EQ(t->horizontalHeaderItem(2)->text(), QStringLiteral("aktiv"));
    EXPECT_FALSE(t->item(0, 0)->data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_EQ(t->item(0, 1)->text(), QStringLiteral("nx [kN/m]"));  // a line break as a blank
    EXPECT_FALSE(t->item(0, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(t->item(0, 2)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(t->item(0, 2)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(t->item(0, 2)->checkState(), Qt::Checked);
    EXPECT_EQ(t->item(1, 2)->checkState(), Qt::Unchecked);
    for (ORVOSpinBox *box : {ui->spSizeBreite, ui->spSizeHoehe}) {
        EXPECT_EQ(box->decimals(), 2);
        box->setValue(1500);
        EXPECT_EQ(box->value(), 999.99);
    }
    // No record: the form stays empty and OK closes.
    DruLineDialog empty(nullptr, nullptr);
    EXPECT_EQ(empty.ui->tbwValues->rowCount(), 0);
    empty.accept();
    EXPECT_EQ(empty.result(), QDialog::Accepted);
}

TEST_F(LineDialog, ResetKeepsTheTableAndARowTickRestoresTheFirstSubCaption)
{
    openCutLine();
    QTableWidget *t = ui->tbwValues;
    ui->spSizeBreite->setValue(3);
    ui->leUber2->setText(QStringLiteral("neu"));
    t->item(1, 2)->setCheckState(Qt::Checked);
    ui->pbReset->click();
    EXPECT_EQ(ui->spSizeBreite->value(), 12.0);
    EXPECT_EQ(ui->leUber2->text(), QStringLiteral("Oben mittel"));
    EXPECT_EQ(t->rowCount(), 3);
    EXPECT_EQ(t->item(1, 2)->checkState(), Qt::Checked);  // the table as the user set it

    // A tick while the sub-caption group is off changes nothing; while on, leUnter1 comes back.
    ui->leUnter1->setText(QStringLiteral("eigen"));
    t->item(0, 2)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(ui->leUnter1->text(), QStringLiteral("eigen"));
    ui->cbUnterAuto->setChecked(true);
    t->item(0, 2)->setCheckState(Qt::Checked);
    EXPECT_EQ(ui->leUnter1->text(), QStringLiteral("Unten groß"));
    ui->leUnter3->setText(QStringLiteral("eigen"));
    ui->pbCopyUnter3->click();
    EXPECT_EQ(ui->leUnter3->text(), QStringLiteral("Unten klein"));
}

TEST_F(LineDialog, OkStoresFormNamesAndMarksCancelKeepsEverything)
{
    openCutLine();
    // a diagram of no size prints nothing: the sizes take 0.01 to 999.99 cm
    for (QAbstractSpinBox *size : {ui->spSizeBreite, ui->spSizeHoehe}) {
        EXPECT_FALSE(kvt::readNumberField(size, QStringLiteral("0")).ok);
        EXPECT_TRUE(kvt::readNumberField(size, QStringLiteral("0,01")).ok);
    }
    auto edit = [this] {
        ui->spSizeBreite->setValue(0.5);
        ui->spSizeHoehe->setValue(4.5);
        ui->cbCutKoorTab->setChecked(true);
        ui->cbUeberAuto->setChecked(false);
        ui->cbUnterAuto->setChecked(true);
        ui->leUber1->setText(QStringLiteral("100 % Last"));
        ui->leUnter2->setText(QString());
        ui->tbwValues->item(0, 2)->setCheckState(Qt::Unchecked);
        ui->tbwValues->item(1, 2)->setCheckState(Qt::Checked);
    };
    edit();
    preview();
    dialog->reject();
    EXPECT_EQ(record->graphicWidth, 12.0);
    EXPECT_EQ(record->printCutCoordinates, 0);
    EXPECT_EQ(record->captionOn, 1);
    EXPECT_EQ(record->captionLarge, QStringLiteral("Oben groß"));
    EXPECT_EQ(record->linePlot->captions[0], QStringLiteral("nx\n[kN/m]"));
    EXPECT_EQ(record->linePlot->values2, (QList<int>{1, 0, 1}));

    record->rotate90 = 1;
    record->frameOn = 0;
    edit();
    dialog->accept();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(record->graphicWidth, 0.5);
    EXPECT_EQ(record->graphicHeight, 4.5);
    EXPECT_EQ(record->printCutCoordinates, 1);
    EXPECT_EQ(record->captionOn, 0);
    EXPECT_EQ(record->subCaptionOn, 1);
    EXPECT_EQ(record->captionLarge, QStringLiteral("100 % Last"));
    EXPECT_EQ(record->subCaptionMedium, QString());
    EXPECT_EQ(record->linePlot->captions,
              (QStringList{QStringLiteral("nx [kN/m]"), QStringLiteral("Sx"), QStringLiteral("mx [kNm/m]")}));
    EXPECT_EQ(record->linePlot->values2, (QList<int>{0, 2, 2}));
    EXPECT_EQ(record->linePlot->values1, (QList<int>{36, 30, 11}));
    EXPECT_EQ(record->kind, 5);
    EXPECT_EQ(record->rotate90, 1);
    EXPECT_EQ(record->frameOn, 0);
}

TEST_F(LineDialog, AutomaticFirstSubCaption)
{
    const std::vector<std::tuple<QString, int, int>> rows = {
        {QStringLiteral("Ax"), 1, 1}, {QStringLiteral("Ay"), 2, 0}, {QStringLiteral("M\nz"), 3, 1}};
    open(4, rows);
    EXPECT_EQ(dialog->getTempUnter1(), QStringLiteral("Ax, M z"));
    open(3, rows);
    ui->tbwValues->item(0, 2)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(dialog->getTempUnter1(), QStringLiteral("M z"));
    open(5, rows);
    EXPECT_EQ(dialog->getTempUnter1(), QStringLiteral("Schnittlinie Ax"));
    open(5, {});
    EXPECT_EQ(dialog->getTempUnter1(), QStringLiteral("Schnittlinie "));
    open(0, rows);
    EXPECT_EQ(dialog->getTempUnter1(), QString());
}

TEST_F(LineDialog, PreviewOfACutLineWithTwoTickedRows)
{
    openCutLine();
    ui->cbCutKoorTab->setChecked(true);
    ui->cbUeberAuto->setChecked(false);  // the captions are in the preview all the same
    ui->leUber2->setText(QStringLiteral("100 % Last"));
    ui->spSizeBreite->setValue(14);
    ui->spSizeHoehe->setValue(4);
    const std::string out = preview();
    EXPECT_EQ(out.rfind("#SETFLAGS\n 640\n\n#SETLAYOUT\n 4115\n#CONTENTS\n Wand A \n", 0), 0u) << out;
    EXPECT_NE(inOrder(out, {"Ausgew\204hlte Lastfallgrafiken", "1.1. Oben gro\341", "\316\010100 % Last\316\015",
                            "Oben klein", "Koordinaten der Schnittlinie (Ursprung im Knotenpunkt, x nach rechts, y "
                            "nach oben)", "x\316\\k\316r", "   1 -1000.0     0.0\n   2  1000.0   500.5\n",
                            codeText("Schnitt 4"), codeText("nx [kN/m]"), codeText("-1.000 / 3.000"),
                            codeText("Int = 2.50"), codeText("mx [kNm/m]"), codeText("0.500 / 2.000"),
                            codeText("Int = 0.00 + 3.50 = 3.50"), "Unten gro\341", "\316\010Unten mittel\316\015",
                            "Unten klein"}),
              std::string::npos)
        << out;
    // The first ticked row is computed before the header, then each ticked row for its diagram.
    const QString id = QString::number(line->id);
    EXPECT_EQ(host.calls, (QStringList{id + " 36", id + " 36", id + " 11"}));
    // Header block 14 cm wide; two diagrams of 14 x 4 cm; the x axis ends at the length 2000 mm.
    EXPECT_EQ(countOf(out, "0.000000 14.000000 0.000000 4.000000\n"), 2u);
    EXPECT_EQ(countOf(out, codeText("2000 mm")), 2u);
    // Both diagrams stand upright (the maximum above the minimum), as on the screen and in the
    // print list: code 36 and code 11 alike.
    const auto y = [&out](const std::string &text, size_t from) {
        const size_t at = out.find(" 212 " + codeText(text), from);
        const size_t line = out.rfind(" 9 ", at);
        return std::stod(out.substr(line + 3 + out.substr(line + 3).find(' ') + 1));
    };
    const size_t second = out.find(codeText("Int = 2.50"));
    EXPECT_GT(y("3.000", 0), y("-1.000", 0));
    EXPECT_GT(y("2.000", second), y("0.500", second));
}

TEST_F(LineDialog, PreviewWithoutTickedRowsOfABeamAndOfAMissingCutLine)
{
    // No ticked row: the coordinate table, no diagram and no computation.
    openCutLine();
    ui->cbCutKoorTab->setChecked(true);
    for (int i = 0; i < 3; ++i)
        ui->tbwValues->item(i, 2)->setCheckState(Qt::Unchecked);
    std::string out = preview();
    EXPECT_TRUE(has(out, "   2  1000.0   500.5\n"));
    EXPECT_FALSE(has(out, codeText("Schnitt 4")));
    EXPECT_FALSE(has(out, "#SHOWGRAFIC"));
    EXPECT_TRUE(host.calls.isEmpty());
    // Without the coordinate switch neither table nor diagram.
    ui->cbCutKoorTab->setChecked(false);
    out = preview();
    EXPECT_FALSE(has(out, "Koordinaten der Schnittlinie"));

    // A beam screen: contents, heading and the caption lines only.
    open(3, {{QStringLiteral("My"), 36, 1}});
    out = preview();
    EXPECT_NE(inOrder(out, {"#CONTENTS\n Wand A \n", "Ausgew\204hlte Lastfallgrafiken", "Oben gro\341",
                            "Oben klein", "Unten gro\341", "Unten klein"}),
              std::string::npos);
    EXPECT_FALSE(has(out, "#SHOWGRAFIC"));
    EXPECT_TRUE(host.calls.isEmpty());

    // The cut line deleted: the text in place of table and diagrams.
    openCutLine();
    ui->cbCutKoorTab->setChecked(true);
    meba95_data.cutLines.removeOne(line);
    delete line;
    out = preview();
    EXPECT_NE(inOrder(out, {"Oben klein", "Schnittlinie nicht mehr vorhanden", "Unten gro\341"}), std::string::npos);
    EXPECT_FALSE(has(out, "Koordinaten der Schnittlinie"));
    EXPECT_FALSE(has(out, "#SHOWGRAFIC"));
}

TEST_F(LineDialog, ViewerButtonAndAListThatCannotBeCreated)
{
    openCutLine();
    const int views = Count_PVL_View_Calls();
    ui->pbViewer->click();
    EXPECT_EQ(Count_PVL_View_Calls(), views + 1);
    EXPECT_EQ(QString::fromLocal8Bit(Last_PVL_View_File()), tmp_pvl_file_name);
    dialog->pvlPreview();  // a direct call shows nothing
    EXPECT_EQ(Count_PVL_View_Calls(), views + 1);

    tmp_pvl_file_name = QString::fromStdString(dir.file("fehlt/wand_tmp.pvl"));
    dialog->show();
    QString title, text;
    kvt::scriptAction([&](QWidget *box) {
        title = box->windowTitle();
        if (auto *message = qobject_cast<QMessageBox *>(box))
            text = message->text();
        return 0;
    });
    testing::internal::CaptureStdout();
    ui->pbViewer->click();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Fehler: Druckdatei: " +
                                                          QFile::encodeName(tmp_pvl_file_name).toStdString() +
                                                          " konnte nicht angelegt werden\n");
    EXPECT_EQ(title, QStringLiteral("ABBRUCH"));
    EXPECT_EQ(text, QStringLiteral("Die Druckliste kann nicht erzeugt werden!"));
    EXPECT_EQ(Count_PVL_View_Calls(), views + 1);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(record->graphicWidth, 12.0);
    EXPECT_TRUE(keepPicture(dialog->grab(), "drulinedialog.png"));
}

// A preview cut short by a full disk (the file size limit) is no preview: "ABBRUCH", no viewer,
// the previous preview kept whole.
TEST_F(LineDialog, ShortWriteIsReportedNotShown)
{
    openCutLine();
    const std::string whole = preview();
    ASSERT_GT(whole.size(), 200u);
    dialog->show();
    const auto [title, views] = previewOnAFullDisk(ui->pbViewer);
    EXPECT_EQ(title, QStringLiteral("ABBRUCH"));
    EXPECT_EQ(views, 0);
    EXPECT_EQ(fileBytes(QFile::encodeName(tmp_pvl_file_name).toStdString()), whole);
    EXPECT_TRUE(dialog->isVisible());
}

TEST(CutLinePlotValues, SegmentsOfTheCurrentDiagram)
{
    KOLP_CUTLINE c(1);
    setSamples(&c, {0, 500, 1000}, {1, -1, 3}, 0, 0);
    CutLinePlotContext context;
    context.line = &c;
    const struct {
        int axis, index;
        double first, second;
    } cases[] = {{-1, 0, -1, -1}, {0, 0, 0, 500}, {0, 1, 500, 1000}, {1, 0, 1, -1}, {2, 1, -1, 3},
                 {1, 2, 3, 1},     // the last sample pairs with the first
                 {-2, 0, 7, 7},    // unknown axis: unchanged
                 {0, 3, 7, 7}};    // outside the samples: unchanged
    for (const auto &k : cases) {
        double a = 7, b = 7;
        cutLinePlotValues(k.axis, k.index, &context, &a, &b);
        EXPECT_EQ(a, k.first) << k.axis << " " << k.index;
        EXPECT_EQ(b, k.second) << k.axis << " " << k.index;
    }
    // No samples (the arrays freed) or no cut line: unchanged.
    double a = 7, b = 7;
    c.freeSamples();
    cutLinePlotValues(1, 0, &context, &a, &b);
    context.line = nullptr;
    cutLinePlotValues(0, 0, &context, &a, &b);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, 7);
}

TEST(CutLinePlotValues, Labels)
{
    // Both signs: the total alone; one sign (or a value that is no number): the split sum; then
    // the integral's unit.
    const QString N = QStringLiteral("[N]");
    EXPECT_EQ(cutLinePlotLabel("n\nx", -1, 3, 12.5, -2.5, N),
              QByteArray("0 1 3\n n\nx\n min/max\n-1.000 / 3.000\n Int = 10.00 [N]"));
    EXPECT_EQ(cutLinePlotLabel("Mx", 0, 3, 12.5, 0, QStringLiteral("[kNm]")),
              QByteArray("0 1 3\n Mx\n min/max\n0.000 / 3.000\n Int = 0.00 + 12.50 = 12.50 [kNm]"));
    EXPECT_EQ(cutLinePlotLabel("s", -3, 0, 0, -4.25, N).right(30), QByteArray("Int = -4.25 + 0.00 = -4.25 [N]"));
    EXPECT_TRUE(cutLinePlotLabel("s", 0, 0, std::numeric_limits<double>::quiet_NaN(), -1, N).contains(" + "));
    EXPECT_TRUE(cutLinePlotLabel("100 % Last", 0, 0, 0, 0, N).contains(" 100 % Last\n"));
    // Values that round to zero print without a sign; the unit in print-list text (² as 0xFD).
    EXPECT_EQ(cutLinePlotLabel("uz", -0.0002, 0.5, 0, -0.001, QStringLiteral("[mm\u00B2]")),
              QByteArray("0 1 3\n uz\n min/max\n0.000 / 0.500\n Int = 0.00 + 0.00 = 0.00 [mm\xFD]"));
    // Without a unit (a quantity without one): nothing after the number.
    EXPECT_TRUE(cutLinePlotLabel("s", 0, 1, 1, 0, QString()).endsWith("= 1.00"));
}

} // namespace
