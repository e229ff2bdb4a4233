// Print screens, stored views and the print start of the main window.
#include "print/drulinedialog.h"
#include "ui_drulinedialog.h"
#include "ui_druckeindialog2.h"
#include "print/druckeindialog2.h"
#include "print/print02.h"
#include "app/tests/resultfixture.h"
#include "app/startup.h"
#include "app/calcseam.h"
#include "editor/editorhost.h"
#include "editor/formwidgets.h"
#include "kvtlib/kvtmem.h"
#include "platform/orvowin/pvlview.h"
#include "platform/orvowin/script.h"
#include "print/druareadialog.h"
#include "ui_druareadialog.h"
#include "print/viewsettingsdialog.h"
#include "ui_viewsettingsdialog.h"
#include "platform/pvlview/pvldocument.h"
#include "platform/pvlview/pvlpainter.h"
#include "testdata/support/keptpictures.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QProcess>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Three samples of a cut line's diagram: stations 0, 500, 1000 with the values 1, -1, 3 (the
// line owns its arrays, allocated through the KVTMalloc family).
void setSamples(KOLP_CUTLINE *line)
{
    line->freeSamples();
    const double s[3] = {0, 500, 1000};
    const double v[3] = {1, -1, 3};
    for (double **a : {&line->sampleS, &line->sampleX, &line->sampleY, &line->sampleValue})
        *a = static_cast<double *>(KVTMalloc("print_test", __LINE__, "null", sizeof s));
    std::memcpy(line->sampleS, s, sizeof s);
    std::memcpy(line->sampleValue, v, sizeof v);
    std::memset(line->sampleX, 0, sizeof s);
    std::memset(line->sampleY, 0, sizeof s);
    line->sampleCount = 3;
}

} // namespace

class PrintTest : public ResultAreaTest {
protected:
    void SetUp() override
    {
        ResultAreaTest::SetUp();
        printServiceCalls().clear();
    }

    // The project: a line support "Lager", a joint-less wall, three cut lines; results of the
    // load case for the area, the line support, and a check with its summary.
    void openWithResults(int cutLines = 0)
    {
        openProject([cutLines] {
            meba95_data.lineSupports << new KOLP_LINESUPPORT(-1000, 1400, 1000, 1400, 1, nullptr);
            for (int i = 0; i < cutLines; ++i)
                meba95_data.cutLines << new KOLP_CUTLINE(i + 1);
        });
        addBuffer(1, 2, loadCase, 1, 18);
        addBuffer(3, 2, loadCase, 2, 12);
        finishCalculation();
    }
    // Three checks of one type, "Erste" (id 100), "Zweite" (200) and "Dritte" (300), each with an
    // extremization named "Extremierung" and its results; the window shows those of "Zweite".
    struct ThreeChecks {
        Extremierung *second;
        APP_Result_Buffer *firstResults, *secondResults;
    };
    ThreeChecks openWithThreeChecks()
    {
        openWithResults();
        Extremierung *first = addCheck("Erste", 221, 100);
        Extremierung *second = addCheck("Zweite", 221, 200);
        Extremierung *third = addCheck("Dritte", 221, 300);
        ThreeChecks c{second, addBuffer(1, 7, first, 1, 18), addBuffer(1, 7, second, 1, 18)};
        addBuffer(1, 7, third, 1, 18);
        finishCalculation();
        selectMode(1);
        selectResultType(NachweisType, 200);
        return c;
    }
    int screensOfKind(int kind) const
    {
        int n = 0;
        for (const DRUCKSCREEN_DATA *s : meba95_data.printScreens)
            n += s->kind == kind ? 1 : 0;
        return n;
    }
};

TEST_F(PrintTest, AreaCommandByMode)
{
    openWithResults();
    selectMode(1);
    w->areaViewContour.log.calls.clear();
    w->setWindowModified(false);
    KVTScriptAnswer(1);
    w->druScreenAreaAct->trigger();
    ASSERT_EQ(meba95_data.printScreens.size(), 1);
    DRUCKSCREEN_DATA *s = meba95_data.printScreens[0];
    EXPECT_EQ(s->kind, 0);
    EXPECT_EQ(s->treeType, int(LastfallType));
    EXPECT_EQ(s->resultType, w->resultQuantityCombo->currentData(Qt::UserRole).toInt());
    EXPECT_EQ(s->resultObject, loadCase);
    EXPECT_EQ(s->subType, int(LastfallType));
    EXPECT_EQ(s->view->viewOpt1, w->resultTypeCombo->currentIndex());
    EXPECT_EQ(s->view->viewOpt2, w->loadCaseCombo->currentIndex());
    EXPECT_EQ(s->view->viewType, w->resultQuantityCombo->currentIndex());
    EXPECT_EQ(s->captionLarge, w->resultTypeCombo->currentText());
    EXPECT_TRUE(s->subCaptionMedium.isEmpty());
    EXPECT_EQ(w->areaViewContour.log.count(QStringLiteral("getCameraSetting")), 1);
    EXPECT_TRUE(w->isWindowModified());

    // "Verformung": a deformation screen with the deformation view's camera.
    selectMode(2);
    w->areaViewDeform.log.calls.clear();
    KVTScriptAnswer(1);
    w->druScreenAreaAct->trigger();
    ASSERT_EQ(meba95_data.printScreens.size(), 2);
    EXPECT_EQ(meba95_data.printScreens[1]->kind, 1);
    EXPECT_EQ(meba95_data.printScreens[1]->view->viewKind, 1);
    EXPECT_EQ(w->areaViewDeform.log.count(QStringLiteral("getCameraSetting")), 1);

    // A rejected dialog leaves no screen and no picture.
    KVTScriptAnswer(0);
    w->addDruScreenArea();
    EXPECT_EQ(meba95_data.printScreens.size(), 2);
}

// "Konturen": the print-graphic command opens the area dialog; its preview captures the contour
// view and shows a list of the one 12 x 5 cm picture; OK keeps the contour graphic.
TEST_F(PrintTest, AreaDialogPreviewDrawsTheNewGraphic)
{
    openWithResults();
    setEditorHost(w.get());  // as the program start registers its window
    selectMode(1);
    w->areaViewContour.log.calls.clear();
    const int views = Count_PVL_View_Calls();
    QByteArray list;
    kvt::scriptAction([&](QWidget *box) {
        auto *dialog = qobject_cast<DruAreaDialog *>(box);
        if (!dialog)
            return 0;
        EXPECT_TRUE(keepPicture(dialog->grab(), "druareadialog.png"));
        dialog->ui->pbViewer->click();
        QFile file(tmp_pvl_file_name);
        if (file.open(QIODevice::ReadOnly))
            list = file.readAll();
        return 1;
    });
    w->druScreenAreaAct->trigger();
    ASSERT_EQ(meba95_data.printScreens.size(), 1);
    const DRUCKSCREEN_DATA *s = meba95_data.printScreens[0];
    EXPECT_EQ(s->kind, 0);
    // The new graphic's own picture: its result drawn into its file.
    EXPECT_EQ(w->areaViewContour.log.calls.count(
                  QStringLiteral("printScreen(0,%1)").arg(QString::fromLocal8Bit(druPictureNamePng(0, nullptr, s->id, -1)))),
              1);
    EXPECT_EQ(w->areaViewDeform.log.count(QStringLiteral("writeScreenPng")), 0);
    EXPECT_EQ(Count_PVL_View_Calls(), views + 1);
    EXPECT_EQ(QString::fromLocal8Bit(Last_PVL_View_File()), tmp_pvl_file_name);
    EXPECT_TRUE(list.contains("Ausgew\204hlte Grafiken"));
    EXPECT_TRUE(list.contains("75 8 0 5 12 5 \256%PROJ%_dru95_scr_" + QByteArray::number(s->id) + ".png\257\n"));
}

TEST_F(PrintTest, LineDiagramsAndOtherElementsInLines)
{
    openWithResults();
    selectMode(7);
    ASSERT_EQ(w->elementListEntryType(-1), int(LineSupportItemType));
    KVTScriptAnswer(1);
    w->addDruScreenArea();
    ASSERT_EQ(meba95_data.printScreens.size(), 1);
    DRUCKSCREEN_DATA *s = meba95_data.printScreens[0];
    EXPECT_EQ(s->kind, 4);
    EXPECT_EQ(s->linePlot->elementId, meba95_data.lineSupports[0]->id);
    EXPECT_EQ(w->lineView.log.calls.filter(QStringLiteral("writeScreenPng")).value(0),
              QStringLiteral("writeScreenPng(%1)").arg(QString::fromLocal8Bit(druPictureNamePng(0, nullptr, s->id, -1))));
    KVTScriptAnswer(1);
    w->addDruScreenLine();
    ASSERT_EQ(meba95_data.printScreens.size(), 2);
    s = meba95_data.printScreens[1];
    EXPECT_EQ(s->kind, 4);
    EXPECT_EQ(s->resultType, -1);   // all components
    EXPECT_EQ(s->linePlot->bounds[0], -w->wallItem->breite() / 2);
    EXPECT_EQ(s->linePlot->bounds[3], w->wallItem->hoehe() / 2);
    EXPECT_EQ(s->captionLarge, s->objectName());

    // Another element (a joint) as current entry: both commands give a contour picture.
    auto *joint = new QListWidgetItem(QStringLiteral("Fuge"), w->lineResultList);
    joint->setData(TypeRole, int(FugeItemType));
    w->lineResultList->setCurrentItem(joint);
    KVTScriptAnswer(1);
    w->addDruScreenArea();
    KVTScriptAnswer(1);
    w->addDruScreenLine();
    ASSERT_EQ(meba95_data.printScreens.size(), 4);
    EXPECT_EQ(meba95_data.printScreens[2]->kind, 0);
    EXPECT_EQ(meba95_data.printScreens[3]->kind, 0);
    delete joint;
}

TEST_F(PrintTest, LineCommandInContoursUsesTheCutLines)
{
    openWithResults();
    setEditorHost(w.get());  // as the program start registers its window
    selectMode(1);
    // Without a cut line nothing happens.
    w->addDruScreenLine();
    EXPECT_TRUE(meba95_data.printScreens.isEmpty());

    auto *c1 = new KOLP_CUTLINE(1);
    auto *c2 = new KOLP_CUTLINE(2);
    w->addCutLine(c1);
    w->addCutLine(c2);
    w->cutLineTable->setCurrentCell(-1, -1);
    int views = Count_PVL_View_Calls();
    kvt::scriptAction([&](QWidget *box) {
        auto *dialog = qobject_cast<DruLineDialog *>(box);
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return 0;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Schnittlinie drucken"));
        EXPECT_TRUE(dialog->ui->cbCutKoorTab->isVisibleTo(dialog));
        EXPECT_GT(dialog->ui->tbwValues->rowCount(), 0);
        // The preview has the main window's cut-line view compute each ticked row's diagram.
        w->cutLineView.log.calls.clear();
        dialog->ui->pbViewer->click();
        EXPECT_FALSE(w->cutLineView.log.calls.filter(QStringLiteral("setPrintScreen")).isEmpty());
        EXPECT_EQ(Count_PVL_View_Calls(), views + 1);
        EXPECT_TRUE(keepPicture(box->grab(), "drulinedialog.png"));
        return 1;
    });
    w->addDruScreenLine();
    ASSERT_EQ(meba95_data.printScreens.size(), 1);
    DRUCKSCREEN_DATA *s = meba95_data.printScreens[0];
    EXPECT_EQ(s->kind, 5);
    EXPECT_EQ(s->linePlot->elementId, c1->id);
    EXPECT_EQ(s->linePlot->name, QStringLiteral("Schnitt 1"));
    EXPECT_EQ(s->captionLarge, QStringLiteral("Schnitt 1"));
    EXPECT_FALSE(s->linePlot->values1.isEmpty());
}

TEST_F(PrintTest, SummaryEntriesGiveTheSummaryCode)
{
    openWithResults();
    Extremierung *stress = addCheck("Spannung", 221, 100);
    Nachweis *check = Get_NachweisGruppe_Nachweis(checks, 0);
    APP_Result_Buffer *b = addBuffer(1, 7, stress, 1, 18);
    (void)b;
    addBuffer(1, 15, check, 1, 18);
    finishCalculation();
    selectMode(1);
    selectResultType(NachweisType, 100);
    const int summary = w->loadCaseCombo->findData(int(ZusammenfassungType), TypeRole);
    ASSERT_GE(summary, 0);
    w->loadCaseCombo->setCurrentIndex(summary);
    auto *c = new KOLP_CUTLINE(1);
    w->addCutLine(c);
    KVTScriptAnswer(1);
    w->addDruScreenArea();
    KVTScriptAnswer(1);
    w->addDruScreenLine();
    ASSERT_EQ(meba95_data.printScreens.size(), 2);
    for (const DRUCKSCREEN_DATA *s : meba95_data.printScreens)
        EXPECT_EQ(s->subType, 65642);
}

TEST_F(PrintTest, DeletingCutLines)
{
    openWithResults(3);
    selectMode(1);
    auto addScreen = [](int kind, int elementId) {
        auto *s = new DRUCKSCREEN_DATA(QString(), QString(), QString(), QString(), QString(),
                                       QString(), 0, 0);
        s->kind = kind;
        s->linePlot->elementId = elementId;
        meba95_data.printScreens << s;
        return s;
    };
    KOLP_CUTLINE *first = meba95_data.cutLines[0];
    const int secondId = meba95_data.cutLines[1]->id;
    addScreen(5, secondId);
    DRUCKSCREEN_DATA *keptOther = addScreen(5, first->id);
    DRUCKSCREEN_DATA *keptKind = addScreen(4, secondId);
    addScreen(5, secondId);
    // A picture of a screen that goes.
    const QString picture = QString::fromLocal8Bit(druPictureNamePng(0, nullptr, meba95_data.printScreens[0]->id, -1));
    writeFile(picture, "png");

    // "No" changes nothing.
    KVTScriptAnswer(QMessageBox::No);
    w->cutLineTable->setCurrentCell(1, 1);
    w->clickCutLine(w->cutLineTable->item(1, 1));
    EXPECT_EQ(meba95_data.cutLines.size(), 3);
    EXPECT_EQ(meba95_data.printScreens.size(), 4);

    w->setWindowModified(false);
    w->cutLineView.log.calls.clear();
    KVTScriptAnswer(QMessageBox::Yes);
    w->cutLineTable->setCurrentCell(1, 1);
    w->clickCutLine(w->cutLineTable->item(1, 1));
    EXPECT_EQ(meba95_data.cutLines.size(), 2);
    EXPECT_EQ(w->cutLineTable->rowCount(), 2);
    EXPECT_EQ(meba95_data.printScreens, QList<DRUCKSCREEN_DATA *>({keptOther, keptKind}));
    // The saved data file still names the screen: its picture goes with the save.
    EXPECT_TRUE(QFile::exists(picture));
    EXPECT_EQ(w->cutLineView.cutLine, first);
    EXPECT_TRUE(w->isWindowModified());  // the data file loses the line and its screens

    // A click on a name shows that cut line.
    w->cutLineTable->setCurrentCell(1, 0);
    w->clickCutLine(w->cutLineTable->item(1, 0));
    EXPECT_EQ(w->cutLineView.cutLine, meba95_data.cutLines[1]);
    EXPECT_EQ(w->cutLineView.log.calls.last(), QStringLiteral("setCutLine(0)"));

    // Deleting the rest hides view and table and switches the spline off.
    for (int i = 0; i < 2; ++i) {
        KVTScriptAnswer(QMessageBox::Yes);
        w->cutLineTable->setCurrentCell(0, 1);
        w->clickCutLine(w->cutLineTable->item(0, 1));
    }
    EXPECT_TRUE(meba95_data.cutLines.isEmpty());
    EXPECT_TRUE(w->cutLineView.isHidden());
    EXPECT_TRUE(w->cutLineTable->isHidden());
    EXPECT_FALSE(w->cutLineView.splineEnabled);
    EXPECT_TRUE(QFile::exists(picture));
    ASSERT_TRUE(w->fileSave());
    EXPECT_FALSE(QFile::exists(picture));
}

TEST_F(PrintTest, StoredViews)
{
    openWithResults();
    auto answerName = [](const QString &name, int answer) {
        kvt::scriptAction([name, answer](QWidget *box) {
            auto *d = static_cast<QInputDialog *>(box);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Ansicht speichern"));
            // the whole title shows in the title bar
            EXPECT_GE(d->width(), kvt::titleBarWidth(d));
            if (!qEnvironmentVariableIsEmpty("KOLPS_KEEP_PICTURES")) {
                QElapsedTimer drawn;  // the frame of the window manager drawn first
                drawn.start();
                while (drawn.elapsed() < 300)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
                d->screen()->grabWindow(0).save(qEnvironmentVariable("KOLPS_KEEP_PICTURES") +
                                                "/ansicht_speichern.png");
            }
            EXPECT_EQ(d->labelText(), QStringLiteral("Name:"));
            EXPECT_EQ(d->textValue(), QStringLiteral("Ansicht"));
            d->setTextValue(name);
            return answer;
        });
    };
    // Outside "Konturen" and "Verformung" nothing is stored.
    selectMode(7);
    answerName(QStringLiteral("Linien"), 1);
    w->addViewSetting();
    EXPECT_TRUE(meba95_data.viewList.isEmpty());

    selectMode(1);
    answerName(QString(), 1);
    w->addViewSetting();
    answerName(QStringLiteral("Abgebrochen"), 0);
    w->addViewSetting();
    EXPECT_TRUE(meba95_data.viewList.isEmpty());

    w->setWindowModified(false);
    w->viewSettingsAct->setEnabled(false);
    answerName(QStringLiteral("Oben"), 1);
    w->addViewSetting();
    ASSERT_EQ(meba95_data.viewList.size(), 1);
    const ANSICHT_DATA *v = meba95_data.viewList[0];
    EXPECT_EQ(v->name, QStringLiteral("Oben"));
    EXPECT_EQ(v->viewOpt1, w->resultTypeCombo->currentIndex());
    EXPECT_EQ(v->viewOpt2, w->loadCaseCombo->currentIndex());
    EXPECT_EQ(v->viewType, w->resultQuantityCombo->currentIndex());
    EXPECT_EQ(*v->nodeCell, loadCase);
    EXPECT_EQ(v->viewKind, 0);
    EXPECT_EQ(v->text, w->loadCaseCombo->currentText());
    EXPECT_TRUE(w->viewSettingsAct->isEnabled());
    EXPECT_TRUE(w->isWindowModified());  // the data file gains the view

    // "Ansicht laden" accepted without a change leaves the window unmarked; a view renamed in
    // it marks the window.
    w->setWindowModified(false);
    KVTScriptAnswer(1);
    w->ViewSettings();
    EXPECT_FALSE(w->isWindowModified());
    kvt::scriptAction([](QWidget *box) {
        box->findChild<QTableWidget *>(QStringLiteral("tblViewSettings"))->item(0, 0)->setText(QStringLiteral("Unten"));
        static_cast<QDialog *>(box)->accept();
        return 1;
    });
    w->ViewSettings();
    EXPECT_TRUE(w->isWindowModified());
    EXPECT_EQ(v->name, QStringLiteral("Unten"));

    // A view applied in the dialog sets the three combos to its entries; Cancel keeps it applied.
    setEditorHost(w.get());  // as the program start registers its window
    const int quantity = w->resultQuantityCombo->currentIndex();
    ASSERT_GT(w->resultQuantityCombo->count(), 1);
    w->resultQuantityCombo->setCurrentIndex(quantity == 0 ? 1 : 0);
    int rows = -1;
    kvt::scriptAction([&rows](QWidget *box) {
        if (auto *d = qobject_cast<ViewSettingsDialog *>(box)) {
            rows = d->ui->tblViewSettings->rowCount();
            EXPECT_TRUE(keepPicture(d->grab(), "viewsettingsdialog.png"));
            emit d->ui->tblViewSettings->cellClicked(0, 0);
        }
        return 0;
    });
    w->ViewSettings();
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(w->resultTypeCombo->currentIndex(), v->viewOpt1);
    EXPECT_EQ(w->loadCaseCombo->currentIndex(), v->viewOpt2);
    EXPECT_EQ(w->resultQuantityCombo->currentIndex(), quantity);
    EXPECT_EQ(meba95_data.viewList.size(), 1);
}

// A stored view on the second load case and a quantity other than the first, saved and opened
// again with its results: "Ansicht laden" shows that load case and quantity (the reading once
// wrote the result-type code into the view's quantity), and opening leaves the data file as it
// was. A view whose load case has no results in the file, or whose quantity the results no
// longer offer, is named in the dialog and the window keeps what it showed (by its position the
// first would show the load case now at that place).
TEST_F(PrintTest, StoredViewKeepsItsLoadCaseAndQuantityThroughSaveAndReopen)
{
    openProject([] {
        Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(Global_EinwirkungsGruppe, 0);
        New_Lastfall(a, 1, 2, 12, "LF2", 0, nullptr, nullptr);
        New_Lastfall(a, 1, 3, 13, "LF3", 0, nullptr, nullptr);
    });
    Einwirkung *action = Get_EinwirkungsGruppe_Einwirkung(Global_EinwirkungsGruppe, 0);
    std::vector<void *> cases = {Get_Einwirkung_Lastfall(action, 0), Get_Einwirkung_Lastfall(action, 1),
                                 Get_Einwirkung_Lastfall(action, 2)};
    ASSERT_NE(cases[2], nullptr);
    APP_Result_Buffer *area = Create_APP_Result_Buffer(1, 2, 1, 0, 0, 18, 3);
    area->rows = cases;
    finishCalculation();
    selectMode(1);
    w->loadCaseCombo->setCurrentIndex(1);
    ASSERT_EQ(w->loadCaseCombo->currentText(), QStringLiteral("LF2"));
    ASSERT_GT(w->resultQuantityCombo->count(), 2);
    w->resultQuantityCombo->setCurrentIndex(2);
    const int quantity = w->resultQuantityCombo->currentData(Qt::UserRole).toInt();
    const QString quantityText = w->resultQuantityCombo->currentText();
    ASSERT_NE(quantity, int(LastfallType));
    auto store = [this](const QString &name) {
        kvt::scriptAction([name](QWidget *box) {
            static_cast<QInputDialog *>(box)->setTextValue(name);
            return 1;
        });
        w->addViewSetting();
    };
    store(QStringLiteral("Zweiter"));
    store(QStringLiteral("Fehlende Gr\u00f6\u00dfe"));
    ASSERT_EQ(meba95_data.viewList.size(), 2);
    *meba95_data.viewList[1]->resultTypeCell = 9999;  // a quantity the results do not offer
    // "Zweiter" once more on LF3, for the file whose LF2 results are gone.
    w->loadCaseCombo->setCurrentIndex(2);
    w->resultQuantityCombo->setCurrentIndex(2);
    store(QStringLiteral("Dritter"));

    auto fileBytes = [] {
        QFile f(data_file_name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    auto reopen = [&] {
        w->saveAct->trigger();
        ASSERT_FALSE(w->isWindowModified());
        w.reset();
        checks = nullptr;  // the project reset frees the check group
        resetWindowProject();
        setCalLastfaelle([](bool) { return 1; });
        const QByteArray saved = fileBytes();
        ASSERT_FALSE(saved.isEmpty());
        w = open();
        setEditorHost(w.get());
        EXPECT_EQ(w->statusLabel->text().left(21), QStringLiteral("Ergebnisse eingelesen"));
        EXPECT_FALSE(w->isWindowModified());
        EXPECT_EQ(fileBytes(), saved);
    };
    // "Ansicht laden" with a click on the view's row; what the dialog says below its table.
    auto load = [this](int row) {
        QString said;
        kvt::scriptAction([row, &said](QWidget *box) {
            auto *d = qobject_cast<ViewSettingsDialog *>(box);
            if (!d)
                return 0;
            emit d->ui->tblViewSettings->cellClicked(row, 0);
            auto *gone = d->findChild<QLabel *>(QStringLiteral("lbViewGone"));
            if (gone && gone->isVisibleTo(d)) {
                said = gone->text();
                keepPicture(d->grab(), "viewsettingsdialog-gone.png");
            }
            return 0;
        });
        w->ViewSettings();
        return said;
    };
    auto shown = [this] {
        return w->loadCaseCombo->currentText() + QLatin1Char('|') + w->resultQuantityCombo->currentText();
    };

    reopen();
    ASSERT_EQ(meba95_data.viewList.size(), 3);
    EXPECT_EQ(*meba95_data.viewList[0]->resultTypeCell, quantity);
    selectMode(1);
    w->loadCaseCombo->setCurrentIndex(0);
    w->resultQuantityCombo->setCurrentIndex(0);
    EXPECT_EQ(load(0), QString());
    EXPECT_EQ(shown(), QStringLiteral("LF2|") + quantityText);
    EXPECT_EQ(w->resultQuantityCombo->currentData(Qt::UserRole).toInt(), quantity);
    // The view of the missing quantity leaves LF2 and the quantity shown as they were.
    const QString before = shown();
    EXPECT_EQ(load(1), QStringLiteral("Die Ansicht \u201eFehlende Gr\u00f6\u00dfe\u201c wird nicht gezeigt: ihre "
                                      "Ergebnisgr\u00f6\u00dfe gibt es f\u00fcr den Lastfall \u201eLF2\u201c nicht mehr."));
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(load(2), QString());
    EXPECT_EQ(shown(), QStringLiteral("LF3|") + quantityText);

    // The results of LF2 gone from the file: LF3 now stands at LF2's place. "Zweiter" is named,
    // not shown on LF3; "Dritter" finds LF3 by its name at its new place.
    action = Get_EinwirkungsGruppe_Einwirkung(Global_EinwirkungsGruppe, 0);
    ASSERT_EQ(appResultList.size(), 1u);
    appResultList[0]->rows = {Get_Einwirkung_Lastfall(action, 0), nullptr, Get_Einwirkung_Lastfall(action, 2)};
    rebuildResultItems();
    w->setWindowModified(true);
    reopen();
    ASSERT_EQ(meba95_data.viewList.size(), 3);
    selectMode(1);
    w->loadCaseCombo->setCurrentIndex(0);
    w->resultQuantityCombo->setCurrentIndex(0);
    const QString first = shown();
    EXPECT_EQ(load(0), QStringLiteral("Die Ansicht \u201eZweiter\u201c wird nicht gezeigt: ihr Lastfall \u201eLF2\u201c "
                                      "ist nicht mehr vorhanden."));
    EXPECT_EQ(shown(), first);
    EXPECT_EQ(load(2), QString());
    EXPECT_EQ(shown(), QStringLiteral("LF3|") + quantityText);
    EXPECT_EQ(*meba95_data.viewList[0]->resultTypeCell, quantity);
    setEditorHost(nullptr);
}

TEST_F(PrintTest, PrintSettingsDialog)
{
    openWithResults();
    meba95_data.druckEinData.printScreens = 0;
    w->setWindowModified(false);
    int shownWidth = 0, titleWidth = 0;
    kvt::scriptAction([&](QWidget *box) {
        auto *dialog = static_cast<DruckEinDialog2 *>(box);
        dialog->ui->gbDruScreen->setChecked(true);
        EXPECT_TRUE(keepPicture(box->grab(), "druckeindialog2.png"));
        dialog->ui->buttonBox->button(QDialogButtonBox::Ok)->click();
        // The whole title "Druckeinstellungen" fits the title bar at the smallest width the
        // dialog can take.
        shownWidth = box->minimumSize().expandedTo(box->minimumSizeHint()).width();
        titleWidth = windowTitleWidth(box->windowTitle());
        return 1;
    });
    w->DruckEinstellungen();
    EXPECT_GE(shownWidth, titleWidth);
    EXPECT_GT(titleWidth, 150);
    EXPECT_EQ(meba95_data.druckEinData.printScreens, 1);
    EXPECT_TRUE(w->isWindowModified());
}

// The user's first print graphic, confirmed in its dialog, reaches the print list: the chapter
// of the selected graphics is switched on with it and the status line says so; a cancelled one
// switches nothing on.
TEST_F(PrintTest, FirstConfirmedGraphicReachesTheList)
{
    openWithResults();
    ASSERT_EQ(meba95_data.druckEinData.printScreens, 0);  // a new project's value
    selectMode(1);
    KVTScriptAnswer(0);
    w->druScreenAreaAct->trigger();
    EXPECT_TRUE(meba95_data.printScreens.isEmpty());
    EXPECT_EQ(meba95_data.druckEinData.printScreens, 0);

    KVTScriptAnswer(1);
    w->druScreenAreaAct->trigger();
    ASSERT_EQ(meba95_data.printScreens.size(), 1);
    EXPECT_EQ(meba95_data.druckEinData.printScreens, 1);
    EXPECT_TRUE(w->statusLabel->text().contains(QStringLiteral("\"Ausgew\u00e4hlte Grafiken\" in den Druckeinstellungen eingeschaltet")))
        << w->statusLabel->text().toStdString();
    w->printPreviewAct->trigger();
    QFile list(pvl_file_name);
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const QByteArray bytes = list.readAll();
    EXPECT_TRUE(bytes.contains("Ausgew\204hlte Grafiken"));
    // Its row in the print settings is ticked and can be unticked: the box is on.
    kvt::scriptAction([](QWidget *box) {
        auto *dialog = static_cast<DruckEinDialog2 *>(box);
        EXPECT_TRUE(dialog->ui->gbDruScreen->isChecked());
        EXPECT_EQ(dialog->ui->tblDruScreen->item(0, 5)->checkState(), Qt::Checked);
        EXPECT_TRUE(dialog->ui->tblDruScreen->isEnabled());
        return 0;
    });
    w->DruckEinstellungen();
}

// A graphic opened from "Druckeinstellungen" previews its own picture (its load case, quantity
// and camera), not what the window shows now; the window's result stays shown.
TEST_F(PrintTest, PreviewFromPrintSettingsShowsTheGraphicsOwnPicture)
{
    openWithResults();
    setEditorHost(w.get());
    selectMode(1);
    QComboBox *quantities = w->resultQuantityCombo;
    ASSERT_GE(quantities->count(), 2);
    const int own = quantities->currentData(Qt::UserRole).toInt();
    KVTScriptAnswer(1);
    w->druScreenAreaAct->trigger();
    DRUCKSCREEN_DATA *s = meba95_data.printScreens.value(0);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->resultType, own);
    // The window now shows another quantity.
    int other = -1;
    for (int i = 0; i < quantities->count() && other < 0; ++i)
        if (quantities->itemData(i, Qt::UserRole).isValid() && quantities->itemData(i, Qt::UserRole).toInt() != own)
            other = i;
    ASSERT_GE(other, 0);
    quantities->setCurrentIndex(other);
    const int shown = quantities->currentData(Qt::UserRole).toInt();
    w->areaViewContour.log.calls.clear();
    kvt::scriptAction([](QWidget *box) {
        auto *table = box->findChild<QTableWidget *>(QStringLiteral("tblDruScreen"));
        emit table->cellDoubleClicked(0, 1);
        return 0;
    });
    kvt::scriptAction([](QWidget *box) {
        auto *dialog = qobject_cast<DruAreaDialog *>(box);
        if (dialog)
            dialog->ui->pbViewer->click();
        return 0;
    });
    w->DruckEinstellungen();
    const QStringList calls = w->areaViewContour.log.calls;
    const int drawn = calls.indexOf(QStringLiteral("printScreen(0,%1)").arg(QString::fromLocal8Bit(druPictureNamePng(0, nullptr, s->id, -1))));
    ASSERT_GE(drawn, 0) << calls.join(QLatin1Char('\n')).toStdString();
    // The picture shows the graphic's quantity ...
    const QStringList drawnResults = calls.mid(drawn).filter(QStringLiteral("showResult("));
    ASSERT_FALSE(drawnResults.isEmpty());
    EXPECT_TRUE(drawnResults[0].contains(QStringLiteral(",%1,").arg(own))) << drawnResults[0].toStdString();
    // ... and the window still shows its own.
    EXPECT_EQ(quantities->currentData(Qt::UserRole).toInt(), shown);
    EXPECT_EQ(w->viewMode(), 1);
}

// A stored view names its check and extremization by their ids, as a graphic does: when the
// results of an earlier check go, binding and "Ansicht laden" keep the view on its own check (by
// position and name it moved onto the next check's extremization of the same name); when its own
// go, it is named gone.
TEST_F(PrintTest, StoredViewKeepsItsCheckWhenAnEarlierChecksResultsGo)
{
    ThreeChecks c = openWithThreeChecks();
    Extremierung *second = c.second;
    APP_Result_Buffer *firstResults = c.firstResults, *secondResults = c.secondResults;
    ASSERT_EQ(variantPointer(w->loadCaseCombo->currentData(ModelRecordRole)), second);
    kvt::scriptAction([](QWidget *box) {
        static_cast<QInputDialog *>(box)->setTextValue(QStringLiteral("Zweite"));
        return 1;
    });
    w->addViewSetting();
    ANSICHT_DATA *v = meba95_data.viewList.value(0);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->boundById, 1);
    EXPECT_EQ(v->sourceCheckId, 200);
    const int typeBefore = v->viewOpt1;

    // "Erste" has no results any more: "Zweite" moves up one place, "Dritte" takes its place.
    firstResults->rows[0] = nullptr;
    rebuildResultItems();
    fillLastfallCombo(w->resultTypeCombo, -1);
    ASSERT_EQ(w->resultTypeCombo->itemData(typeBefore, IdRole).toInt(), 300);
    w->bindViewSource(v);
    EXPECT_EQ(*v->nodeCell, static_cast<void *>(second));
    EXPECT_EQ(w->resultTypeCombo->itemData(v->viewOpt1, IdRole).toInt(), 200);
    setEditorHost(w.get());
    selectResultType(LastfallType);
    kvt::scriptAction([](QWidget *box) {
        if (auto *d = qobject_cast<ViewSettingsDialog *>(box))
            emit d->ui->tblViewSettings->cellClicked(0, 0);
        return 0;
    });
    w->ViewSettings();
    EXPECT_EQ(w->resultTypeCombo->currentData(IdRole).toInt(), 200);
    EXPECT_EQ(variantPointer(w->loadCaseCombo->currentData(ModelRecordRole)), second);

    // "Zweite" goes too: the view finds nothing of its own, never "Dritte".
    secondResults->rows[0] = nullptr;
    rebuildResultItems();
    fillLastfallCombo(w->resultTypeCombo, -1);
    w->bindViewSource(v);
    EXPECT_EQ(*v->nodeCell, nullptr);
    setEditorHost(nullptr);
}

// A graphic names its check and extremization by their ids: when the results of an earlier
// check go, it keeps its own (by position it would move onto the next check's); when its own
// go, the print list and the window name it and it is not printed.
TEST_F(PrintTest, GraphicKeepsItsCheckAndIsNamedWhenItIsGone)
{
    ThreeChecks c = openWithThreeChecks();
    Extremierung *second = c.second;
    APP_Result_Buffer *firstResults = c.firstResults, *secondResults = c.secondResults;
    ASSERT_EQ(variantPointer(w->loadCaseCombo->currentData(ModelRecordRole)), second);
    KVTScriptAnswer(1);
    w->druScreenAreaAct->trigger();
    DRUCKSCREEN_DATA *s = meba95_data.printScreens.value(0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->sourceCheckId, 200);
    EXPECT_EQ(s->boundById, 1);
    const int typeBefore = s->view->viewOpt1;

    // "Erste" has no results any more: "Zweite" moves up one place in the result types.
    firstResults->rows[0] = nullptr;
    rebuildResultItems();
    fillLastfallCombo(w->resultTypeCombo, -1);
    ASSERT_EQ(w->resultTypeCombo->itemData(typeBefore, IdRole).toInt(), 300);
    w->areaViewContour.log.calls.clear();
    w->printPreviewAct->trigger();
    EXPECT_EQ(s->resultObject, second);
    EXPECT_EQ(s->sourceState, int(ScreenSourcePresent));
    EXPECT_EQ(w->resultTypeCombo->itemData(s->view->viewOpt1, IdRole).toInt(), 200);
    // Drawn for the print (without a display the view cannot draw, and the graphic then keeps no
    // picture name: the list names the gap).
    EXPECT_EQ(w->areaViewContour.log.calls.filter(QStringLiteral("printScreen(0,")).size(), 1)
        << w->areaViewContour.log.calls.join(QLatin1Char('\n')).toStdString();

    // "Zweite" goes too: its graphic is named, not printed.
    secondResults->rows[0] = nullptr;
    rebuildResultItems();
    fillLastfallCombo(w->resultTypeCombo, -1);
    w->areaViewContour.log.calls.clear();
    installMessageLine(w->statusLabel);
    kvt::scriptAction([](QWidget *) { return QMessageBox::Ok; });  // the box of the message line
    w->printPreviewAct->trigger();
    const QString said = w->statusLabel->text();
    QCoreApplication::processEvents();
    removeMessageLine();
    EXPECT_EQ(s->sourceState, int(ScreenSourceGone));
    EXPECT_EQ(s->resultObject, nullptr);
    EXPECT_EQ(s->pictureFile[0], '\0');
    EXPECT_TRUE(w->areaViewContour.log.calls.filter(QStringLiteral("printScreen(")).isEmpty());
    QFile list(pvl_file_name);
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const QByteArray bytes = list.readAll();
    const QByteArray named = "Diese Grafik wird nicht gedruckt: ihre Extremierung \"Extremierung\" ist nicht mehr vorhanden.";
    EXPECT_TRUE(bytes.contains(named)) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("_dru95_"));
    EXPECT_FALSE(bytes.contains("#SHOWGRAFIC"));
    EXPECT_TRUE(said.contains(QString::fromLatin1(named))) << said.toStdString();

    // The print settings name it in its row and below the table.
    kvt::scriptAction([](QWidget *box) {
        auto *dialog = static_cast<DruckEinDialog2 *>(box);
        dialog->ui->tabWidget->setCurrentWidget(dialog->ui->tab_3);
        EXPECT_EQ(dialog->ui->tblDruScreen->item(0, 1)->text(),
                  QStringLiteral("Extremierung \u2013 nicht mehr vorhanden"));
        auto *gone = box->findChild<QLabel *>(QStringLiteral("lbDruScreenGone"));
        EXPECT_TRUE(gone && gone->isVisibleTo(box));
        EXPECT_FALSE(dialog->ui->rbDruScreenKat->isVisibleTo(box));
        EXPECT_FALSE(dialog->ui->rbDruScreenEnde->isVisibleTo(box));
        EXPECT_TRUE(keepPicture(box->grab(), "druckeindialog2-grafik-fehlt.png"));
        return 0;
    });
    w->DruckEinstellungen();

    // A change discards the results: the graphic stays, its row says it has none.
    w->setDirty(1, 1, 1);
    ASSERT_EQ(meba95_data.printScreens.size(), 1);
    EXPECT_EQ(s->sourceState, int(ScreenNoResults));
    kvt::scriptAction([](QWidget *box) {
        auto *dialog = static_cast<DruckEinDialog2 *>(box);
        dialog->ui->tabWidget->setCurrentWidget(dialog->ui->tab_3);
        EXPECT_TRUE(dialog->ui->tblDruScreen->item(0, 1)->text().endsWith(QStringLiteral(" \u2013 keine Ergebnisse")))
            << dialog->ui->tblDruScreen->item(0, 1)->text().toStdString();
        EXPECT_TRUE(keepPicture(box->grab(), "druckeindialog2-keine-ergebnisse.png"));
        return 0;
    });
    w->DruckEinstellungen();
}

// "Höhe der Diagramme" acts on the printed list: the detail list of the present check results
// holds the layer diagrams drawn at the height of their run, so after the height was changed the
// print runs the checks again, once; an OK without a change runs nothing.
TEST_F(PrintTest, ChangedDiagramHeightRunsTheChecksBeforeThePrint)
{
    openWithResults();
    int runs = 0;
    setDesignRun([&runs] { ++runs; });
    const CALCULATION_MODES mode = calc_mode;
    auto settings = [&](double height) {
        calc_mode = CALC_PLATTE;  // the field is shown for plates and folded plates
        kvt::scriptAction([height](QWidget *box) {
            auto *dialog = static_cast<DruckEinDialog2 *>(box);
            EXPECT_FALSE(dialog->ui->sbDetailpointGrafH->isHidden());
            if (height > 0)
                dialog->ui->sbDetailpointGrafH->setValue(height);
            dialog->ui->buttonBox->button(QDialogButtonBox::Ok)->click();
            return 1;
        });
        w->DruckEinstellungen();
        calc_mode = mode;
    };
    settings(-1);
    w->printPreviewAct->trigger();
    EXPECT_EQ(runs, 0);
    settings(6.0);
    EXPECT_DOUBLE_EQ(meba95_data.druckEinData.detailPointPlotHeight, 6.0);
    EXPECT_TRUE(w->statusLabel->text().startsWith(QStringLiteral("H\u00f6he der Diagramme ge\u00e4ndert")))
        << w->statusLabel->text().toStdString();
    w->printPreviewAct->trigger();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(meba95_data.calc_state & 0x10);
    w->printPreviewAct->trigger();
    EXPECT_EQ(runs, 1);
    setDesignRun({});
}

namespace {

// The share of pixels in which two pictures of one size differ by more than a trace (1.0 for
// pictures of different sizes).
double differingShare(const QImage &a, const QImage &b)
{
    if (a.isNull() || a.size() != b.size())
        return 1.0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    qint64 differ = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c) {
            const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
            if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 24)
                ++differ;
        }
    return double(differ) / (double(x.width()) * x.height());
}

// A pixel of a colour, not white, grey or black.
bool coloured(QRgb p)
{
    return std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}) >= 40;
}

// How far apart the colours of two pictures lie, of any sizes: the shares of their coloured
// pixels (not white, grey or black) in 64 colour boxes, summed differences (0 alike, 2 apart).
double colourDistance(const QImage &a, const QImage &b)
{
    auto shares = [](const QImage &image) {
        std::vector<double> box(64, 0.0);
        const QImage x = image.convertToFormat(QImage::Format_RGB32);
        double n = 0;
        for (int r = 0; r < x.height(); ++r)
            for (int c = 0; c < x.width(); ++c) {
                const QRgb p = x.pixel(c, r);
                if (!coloured(p))
                    continue;
                box[size_t((qRed(p) >> 6) * 16 + (qGreen(p) >> 6) * 4 + (qBlue(p) >> 6))] += 1;
                n += 1;
            }
        for (double &v : box)
            v = n > 0 ? v / n : 0.0;
        return box;
    };
    const std::vector<double> x = shares(a), y = shares(b);
    double d = 0;
    for (size_t i = 0; i < x.size(); ++i)
        d += std::fabs(x[i] - y[i]);
    return d;
}

// The height in pixels of the figures of a picture's legend (its left sixth): the median height
// of the bands of rows that hold black pixels there, one band for each label line.
double legendFigureHeight(const QImage &image)
{
    const QImage x = image.convertToFormat(QImage::Format_RGB32);
    std::vector<int> bands;
    int run = 0;
    for (int r = 0; r <= x.height(); ++r) {
        bool dark = false;
        for (int c = 0; r < x.height() && c < x.width() / 6 && !dark; ++c) {
            const QRgb p = x.pixel(c, r);
            dark = qRed(p) < 90 && qGreen(p) < 90 && qBlue(p) < 90;
        }
        if (dark) {
            ++run;
        } else if (run > 0) {
            bands.push_back(run);
            run = 0;
        }
    }
    if (bands.empty())
        return 0;
    std::sort(bands.begin(), bands.end());
    return bands[bands.size() / 2];
}

// The share of a picture's free part (right of the legend's 17 %, above the bottom line's 8 %,
// below a top margin of 8 %) that its coloured drawing spans, across or down, the larger.
double drawingSpan(const QImage &image)
{
    const QImage x = image.convertToFormat(QImage::Format_RGB32);
    int left = x.width(), right = -1, top = x.height(), bottom = -1;
    for (int r = 0; r < x.height(); ++r)
        for (int c = x.width() / 5; c < x.width(); ++c) {
            const QRgb p = x.pixel(c, r);
            if (!coloured(p))
                continue;
            left = std::min(left, c), right = std::max(right, c);
            top = std::min(top, r), bottom = std::max(bottom, r);
        }
    if (right < left)
        return 0;
    return std::max((right - left + 1) / (0.76 * x.width()), (bottom - top + 1) / (0.84 * x.height()));
}

} // namespace

// The shipped example calculated; a graphic of its second load case's quantity made while the
// window shows them; then the window on the first load case and another quantity. The printed
// list's page of the selected graphics names the graphic's load case and quantity with its
// unit, and its picture is the one the window showed for them, not the one it shows at the print.
TEST_F(PrintTest, PrintedGraphicNamesItsResultsAndShowsThem)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() || !qEnvironmentVariableIsSet("DISPLAY"))
        GTEST_SKIP() << "needs pdftotext and a display for the result views";
    ShippedExampleRun run(dir.path());
    ASSERT_TRUE(QFile::copy(QStringLiteral(KOLPS_SOURCE_DIR "/data/nachweis.def"), dir.path() + "/nachweis.def"));
    w = open();
    setEditorHost(w.get());
    w->calcAct->trigger();
    ASSERT_TRUE(meba95_data.calc_state & 0x10);
    selectMode(1);
    selectResultType(LastfallType);
    ASSERT_GE(w->loadCaseCombo->count(), 2);
    w->loadCaseCombo->setCurrentIndex(1);
    QComboBox *quantities = w->resultQuantityCombo;
    ASSERT_GE(quantities->count(), 2);
    const QString caseName = w->loadCaseCombo->currentText();
    const QString quantityName = quantities->currentText();
    ASSERT_EQ(quantityName, QStringLiteral("nxx"));  // a force per length: kN/m
    const int own = quantities->currentIndex();
    const QString ownPicture = dir.path() + QStringLiteral("/own.png");
    ASSERT_EQ(w->areaViewContour.writeScreenPng(QFile::encodeName(ownPicture).constData(), nullptr, nullptr), 1);
    KVTScriptAnswer(1);
    w->druScreenAreaAct->trigger();
    DRUCKSCREEN_DATA *s = meba95_data.printScreens.value(0);
    ASSERT_NE(s, nullptr);

    w->loadCaseCombo->setCurrentIndex(0);
    int other = -1;
    for (int i = 0; i < quantities->count() && other < 0; ++i)
        if (i != own && quantities->itemData(i, Qt::UserRole).isValid())
            other = i;
    ASSERT_GE(other, 0);
    quantities->setCurrentIndex(other);
    const QString shownPicture = dir.path() + QStringLiteral("/shown.png");
    ASSERT_EQ(w->areaViewContour.writeScreenPng(QFile::encodeName(shownPicture).constData(), nullptr, nullptr), 1);
    ASSERT_GT(differingShare(QImage(ownPicture), QImage(shownPicture)), 0.01);

    w->startPrint();
    const QImage printed(QString::fromLocal8Bit(s->pictureFile));
    ASSERT_FALSE(printed.isNull()) << s->pictureFile;
    const double toOwn = colourDistance(printed, QImage(ownPicture));
    const double toShown = colourDistance(printed, QImage(shownPicture));
    EXPECT_LT(toOwn, 0.5 * toShown) << toOwn << " " << toShown;
    keepPicture(printed, "druckgrafik-bild.png");
    // The picture fills its frame: drawn at the frame's proportions (12 x 5 cm), the legend's
    // figures printed at least as high as those of the list's small text (a 6.4 pt font, figures
    // of about 3.6 pt); before, the window's picture (509 x 464 pixels here) took less than half
    // the frame's width and its figures printed 2.7 pt high (1.5 pt from a larger window).
    ASSERT_GT(s->graphicHeight, 0.0);
    EXPECT_NEAR(double(printed.width()) / printed.height(), s->graphicWidth / s->graphicHeight, 0.01)
        << printed.width() << " x " << printed.height();
    // the picture is fitted into its frame: cm per pixel of the side that fills it
    const double cmPerPixel = std::min(s->graphicWidth / printed.width(), s->graphicHeight / printed.height());
    const double figurePt = legendFigureHeight(printed) * cmPerPixel / 2.54 * 72.0;
    EXPECT_GE(figurePt, 3.6) << legendFigureHeight(printed) << " px of " << printed.width() << " x "
                             << printed.height();
    // the drawing fills the free part of the picture, across or down (before: 0.89)
    EXPECT_GT(drawingSpan(printed), 0.95);

    const QString pdf = dir.path() + QStringLiteral("/liste.pdf");
    ASSERT_EQ(Pvl_Write_Pdf(QFile::encodeName(component_base).constData(), QFile::encodeName(pvl_file_name).constData(),
                            QFile::encodeName(pdf).constData()),
              1);
    if (!keptPicturePath(QStringLiteral("druckgrafik-liste.pdf")).isEmpty()) {
        QFile::remove(keptPicturePath(QStringLiteral("druckgrafik-liste.pdf")));
        QFile::copy(pdf, keptPicturePath(QStringLiteral("druckgrafik-liste.pdf")));
    }
    QProcess layout;
    layout.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(layout.waitForFinished(120000));
    const QStringList lines = QString::fromUtf8(layout.readAllStandardOutput()).split(QLatin1Char('\n'));
    int chapter = -1;
    for (int i = 0; i < lines.size() && chapter < 0; ++i)
        if (lines[i].contains(QStringLiteral("Ausgewählte Grafiken")) && !lines[i].contains(QStringLiteral("....")))
            chapter = i;
    ASSERT_GE(chapter, 0);
    const QString page = lines.mid(chapter, 8).join(QLatin1Char('\n'));
    EXPECT_TRUE(page.contains(caseName)) << page.toStdString();
    // The quantity with its unit, as the picture's legend gives it.
    EXPECT_TRUE(page.contains(QStringLiteral("nxx [kN/m]"))) << page.toStdString();
}

// ---- Print start ----------------------------------------------------------------------------

TEST_F(PrintTest, WithoutScreensStraightToThePrintList)
{
    openWithResults();
    const int views = Count_PVL_View_Calls();
    w->printPreviewAct->trigger();
    EXPECT_EQ(printServiceCalls(), QStringList({"printAll", "Print_PvlView"}));
    // The list was written and handed to the viewer with the component's path.
    EXPECT_TRUE(QFileInfo::exists(pvl_file_name));
    EXPECT_EQ(Count_PVL_View_Calls(), views + 1);
    EXPECT_EQ(QString::fromLocal8Bit(Last_PVL_View_Project()), component_base);
    EXPECT_EQ(QString::fromLocal8Bit(Last_PVL_View_File()), pvl_file_name);
    printServiceCalls().clear();
    KVTScriptAnswer(0);   // the print dialog: cancelled
    w->printAct->trigger();
    EXPECT_EQ(printServiceCalls(), QStringList({"printAll", "Print_PvlPrint"}));
    EXPECT_EQ(KVTScriptPending(), 0);
    // Input the calculation start refuses (no check defined): nothing printed.
    printServiceCalls().clear();
    meba95_data.calc_state &= ~0x10;
    Global_NachweisGruppe = nullptr;
    KVTScriptAnswer(QMessageBox::Yes);
    w->startPrint();
    Global_NachweisGruppe = checks;
    EXPECT_TRUE(printServiceCalls().isEmpty());
}

TEST_F(PrintTest, PictureScreensAreRenderedAndCombosRestored)
{
    openWithResults();
    selectMode(1);
    KVTScriptAnswer(1);
    w->addDruScreenArea();
    DRUCKSCREEN_DATA *s = meba95_data.printScreens.value(0);
    ASSERT_NE(s, nullptr);
    s->rotate90 = 1;
    // A screen whose load case no longer exists is skipped.
    KVTScriptAnswer(1);
    w->addDruScreenArea();
    DRUCKSCREEN_DATA *gone = meba95_data.printScreens.value(1);
    ASSERT_NE(gone, nullptr);
    gone->sourceEntryId += 7;
    // An older picture of the screen is never printed in place of one drawn now: it goes first.
    const QByteArray expectedName = druPictureNamePng(0, "screen0", s->id, s->resultType);
    QImage old(4, 2, QImage::Format_RGB32);
    old.fill(Qt::white);
    ASSERT_TRUE(old.save(QString::fromLocal8Bit(expectedName)));

    selectMode(0);
    const int typeIndex = w->resultTypeCombo->currentIndex();
    w->areaViewContour.log.calls.clear();
    w->printPreviewAct->trigger();
    // The name of the picture drawn now, or none where it could not be drawn (no display).
    EXPECT_EQ(QByteArray(s->pictureFile),
              QFile::exists(QString::fromLocal8Bit(expectedName)) ? expectedName : QByteArray());
    const QStringList printed = w->areaViewContour.log.calls.filter(QStringLiteral("printScreen("));
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0], QStringLiteral("printScreen(0,%1)").arg(QString::fromLocal8Bit(expectedName)));
    EXPECT_EQ(gone->pictureFile[0], '\0');
    EXPECT_NE(QImage(QString::fromLocal8Bit(expectedName)).size(), QSize(4, 2));
    EXPECT_EQ(w->viewMode(), 0);
    EXPECT_EQ(w->resultTypeCombo->currentIndex(), typeIndex);
    EXPECT_EQ(printServiceCalls(), QStringList({"printAll", "Print_PvlView"}));
}

// The shipped example, calculated, with a picture graphic, printed and saved with its results.
// Its picture deleted, the component reopened: the print start draws the picture again from the
// graphic's stored view, and the list prints it, not a gap. When the picture cannot be drawn
// (a folder stands at its name), the list names the gap at the graphic's place and the window
// says it in its message line.
TEST_F(PrintTest, MissingPictureOfAReopenedComponentIsDrawnAgain)
{
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        GTEST_SKIP() << "needs a display for the result views";
    ShippedExampleRun run(dir.path());
    w = open();
    setEditorHost(w.get());
    w->calcAct->trigger();
    ASSERT_TRUE(meba95_data.calc_state & 0x10);
    selectMode(1);
    KVTScriptAnswer(1);
    w->druScreenAreaAct->trigger();
    ASSERT_EQ(meba95_data.printScreens.size(), 1);
    tickEveryPrintChapter(*w);
    ASSERT_FALSE(previewedPrintList(*w).empty());
    const QString drawn = QFile::decodeName(meba95_data.printScreens[0]->pictureFile);
    ASSERT_TRUE(QFile::exists(drawn)) << drawn.toStdString();
    const QImage first(drawn);
    ASSERT_FALSE(first.isNull());
    ASSERT_TRUE(w->fileSave());
    w.reset();
    // The picture saved beside the component.
    ASSERT_TRUE(QFile::remove(dir.path() + QLatin1Char('/') + QFileInfo(drawn).fileName()));

    resetWindowProject();
    w = open();
    setEditorHost(w.get());
    ASSERT_EQ(w->statusLabel->text(), QStringLiteral("Ergebnisse eingelesen"));
    ASSERT_EQ(meba95_data.printScreens.size(), 1);
    const std::string list = previewedPrintList(*w);
    ASSERT_FALSE(list.empty());
    // Drawn under its name among the working files of this window.
    const QString picture = QFile::decodeName(meba95_data.printScreens[0]->pictureFile);
    EXPECT_EQ(QFileInfo(picture).fileName(), QFileInfo(drawn).fileName());
    const QImage again(picture);
    ASSERT_FALSE(again.isNull()) << picture.toStdString();
    // The same stored view of the same results: the same picture.
    EXPECT_LT(differingShare(again, first), 0.001);
    keepPicture(again, "druckgrafik-neu-gezeichnet.png");
    const std::string block = "\256" + std::string(QFile::encodeName(picture).constData()) + "\257";
    EXPECT_NE(list.find("Ausgew\204hlte Grafiken"), std::string::npos);
    EXPECT_NE(list.find(block), std::string::npos) << list;
    EXPECT_EQ(list.find("Das Bild dieser Grafik fehlt"), std::string::npos);
    keepPrintList(QStringLiteral("druckgrafik-neu-gezeichnet.pdf"));

    // A folder, not empty, at the picture's name: the drawing cannot write it.
    ASSERT_TRUE(QFile::remove(picture));
    ASSERT_TRUE(QDir().mkpath(picture + QStringLiteral("/darin")));
    installMessageLine(w->statusLabel);
    kvt::scriptAction([](QWidget *) { return QMessageBox::Ok; });  // the box of the message line
    const std::string gap = previewedPrintList(*w);
    const QString said = w->statusLabel->text();
    QCoreApplication::processEvents();
    removeMessageLine();
    keepPrintList(QStringLiteral("druckgrafik-bild-fehlt.pdf"));
    const std::string named = "Das Bild dieser Grafik fehlt: es konnte nicht erzeugt werden.";
    const size_t at = gap.find(named);
    EXPECT_NE(at, std::string::npos) << gap;
    // At the graphic's place: after the chapter's heading.
    EXPECT_LT(gap.find("Ausgew\204hlte Grafiken"), at);
    EXPECT_EQ(said, QStringLiteral("Druckliste: Das Bild der Druckgrafik %1 fehlt; es konnte nicht erzeugt werden.")
                        .arg(meba95_data.printScreens[0]->id))
        << said.toStdString();
    w.reset();
    dropExampleChecks();
}

TEST_F(PrintTest, RotatingAPictureTurnsIt270Degrees)
{
    const QString name = dir.path() + QStringLiteral("/bild.png");
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(0, 0, qRgb(255, 0, 0));     // top left
    ASSERT_TRUE(picture.save(name));
    EXPECT_EQ(rotatePictureFile(QFile::encodeName(name).constData()), 1);
    const QImage turned(name);
    ASSERT_EQ(turned.size(), QSize(2, 3));
    // A quarter turn counter-clockwise: the top-left corner goes to the bottom left.
    EXPECT_EQ(turned.pixel(0, 2), qRgb(255, 0, 0));
    EXPECT_EQ(rotatePictureFile(QFile::encodeName(dir.path() + "/fehlt.png").constData()), 0);
    EXPECT_EQ(rotatePictureFile(nullptr), 0);
}

class CutLineListTest : public PrintTest {
protected:
    // A cut-line screen of one cut line whose current diagram is (0, 1), (500, -1), (1000, 3).
    DRUCKSCREEN_DATA *cutLineScreen()
    {
        selectMode(1);
        line = new KOLP_CUTLINE(1);
        setDosName(line->name, KOLP_NAME_SIZE, QStringLiteral("Schnitt A"));
        w->addCutLine(line);
        KVTScriptAnswer(1);
        w->addDruScreenLine();
        DRUCKSCREEN_DATA *s = meba95_data.printScreens.value(0);
        if (!s)
            return nullptr;
        setSamples(line);
        line->minValue = -1;
        line->maxValue = 3;
        line->length = 1000;
        line->positiveIntegral = 12.5;
        line->negativeIntegral = -2.5;
        return s;
    }
    QByteArray listOf(DRUCKSCREEN_DATA *s)
    {
        QFile f(cutListFileName(0, s->id, s->treeType, s->view->viewOpt2, s->resultType));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
    }
    KOLP_CUTLINE *line = nullptr;
};

TEST_F(CutLineListTest, ListFileOfTheSelectedPlots)
{
    openWithResults();
    DRUCKSCREEN_DATA *s = cutLineScreen();
    ASSERT_NE(s, nullptr);
    ASSERT_GE(s->linePlot->values1.size(), 2);
    s->linePlot->captions[0] = QStringLiteral("n x");
    for (int &v : s->linePlot->values2)
        v = 0;
    s->linePlot->values2[0] = 1;
    w->cutLineView.log.calls.clear();
    w->printPreviewAct->trigger();
    const QByteArray list = listOf(s);
    // Two drawing blocks: the group's title, then the one selected diagram with its label.
    EXPECT_EQ(list.count("#SHOWGRAFIC\n"), 2) << list.constData();
    EXPECT_TRUE(list.contains("Schnitt A"));
    EXPECT_TRUE(list.contains("-1.000 / 3.000"));
    // The integral with the unit of the plot's quantity (nxx: N/mm over mm, N).
    EXPECT_TRUE(list.contains("Int = 10.00 [N]")) << list.constData();
    EXPECT_TRUE(list.endsWith(" -1\n"));
    EXPECT_EQ(w->cutLineView.log.count(QStringLiteral("setPrintScreen")), 2);
    // The print-list viewer reads both as drawings, the title after the reservation of its
    // height and the diagram's (1 + 5 cm), which keeps them on one page.
    PvlDocument doc;
    doc.readText(list.toStdString());
    ASSERT_EQ(doc.blocks().size(), 3u);
    EXPECT_EQ(doc.blocks()[0].kind, PvlBlock::Record);
    EXPECT_EQ(doc.blocks()[0].keyword, "RESERVESPACE");
    for (size_t i = 1; i < doc.blocks().size(); ++i) {
        EXPECT_EQ(doc.blocks()[i].kind, PvlBlock::Graphic);
        EXPECT_FALSE(doc.blocks()[i].codes.empty());
    }
    const PvlLayout layout(doc);
    ASSERT_FALSE(layout.pages().empty());
    EXPECT_TRUE(keepPicture(PvlPainter(layout).render(0, 60), "cutlinelist.png"));
    EXPECT_EQ(printServiceCalls(), QStringList({"printAll", "Print_PvlView"}));

    // Without a selected plot the file exists and is empty.
    s->linePlot->values2[0] = 0;
    w->printPreviewAct->trigger();
    EXPECT_EQ(listOf(s), QByteArray());
}

TEST_F(CutLineListTest, AListFileThatCannotBeWrittenStopsThePrint)
{
    openWithResults();
    DRUCKSCREEN_DATA *s = cutLineScreen();
    ASSERT_NE(s, nullptr);
    const QString name = cutListFileName(0, s->id, s->treeType, s->view->viewOpt2, s->resultType);
    writeFile(name, "vorher");
    // The temporary file's place is taken by a folder: nothing can be written.
    QDir().mkpath(QFile::decodeName(QFile::encodeName(name) + ".part"));
    selectMode(0);
    const int modeIndex = w->modeCombo->currentIndex();
    QString message;
    kvt::scriptAction([&](QWidget *box) {
        message = static_cast<QMessageBox *>(box)->text();
        return int(QMessageBox::Ok);
    });
    w->printPreviewAct->trigger();
    // The message names the saved component's file, not its working copy.
    EXPECT_EQ(message, QStringLiteral("Druckdatei: %1 konnte nicht angelegt werden")
                           .arg(base + name.mid(component_base.size())));
    EXPECT_TRUE(printServiceCalls().isEmpty());
    EXPECT_EQ(w->modeCombo->currentIndex(), modeIndex);
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("vorher"));
}
