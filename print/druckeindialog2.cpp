#include "print/druckeindialog2.h"

#include "ui_druckeindialog2.h"

#include "model/druckein.h"
#include "model/kolpdata.h"
#include "model/kolptreeitem.h"
#include "model/kolpviews.h"
#include "model/programfolders.h"
#include "model/resultcaptions.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "platform/orvowin/helpview.h"
#include "platform/orvowin/script.h"
#include "platform/text/dostext.h"
#include "print/druareadialog.h"
#include "print/drulinedialog.h"
#include "print/print02private.h"

#include <QGuiApplication>
#include <QLabel>
#include <QIcon>
#include <QInputDialog>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>

#include <algorithm>
#include <vector>

bool DruckEinDialog2::deleteWarning = true;

namespace {

// One print option and the widget that edits it: a switch (check box or checkable group box,
// 0/1), one bit of a flag word, a size (cm) or a load scale factor (shown as stored). The one table
// that loading, Restore Defaults and OK all read, so that the three never disagree.
struct OptionWidget {
    enum Kind { Switch, Bit, Size, Scale } kind;
    const char *widget;
    int DRUCKEIN_DATA::*word;     // switch, flag word or scale
    double DRUCKEIN_DATA::*size;  // size
    int bit;
    bool hasDefault;              // Restore Defaults sets it (else leaves the widget alone)
    double defaultValue;          // checked 0/1, size in cm, scale factor
    double smallest = 0.0;        // size: the field's minimum (cm)
};

constexpr int kNoDefault = -1;

OptionWidget sw(const char *widget, int DRUCKEIN_DATA::*field, int defaultValue)
{
    return {OptionWidget::Switch, widget, field, nullptr, 0, defaultValue != kNoDefault, double(defaultValue)};
}

// A bit of a flag word; the default of the bit comes from the default of its word.
OptionWidget bit(const char *widget, int DRUCKEIN_DATA::*word, int mask, int wordDefault)
{
    return {OptionWidget::Bit, widget, word, nullptr, mask, wordDefault != kNoDefault,
            (wordDefault != kNoDefault && (wordDefault & mask)) ? 1.0 : 0.0};
}

// A graphic size in cm with the field's minimum (3 cm for the graphics, 0 for the joint
// sketches, whose 0 the list reports as a graphic that cannot be drawn).
OptionWidget size(const char *widget, double DRUCKEIN_DATA::*field, double defaultValue, double smallest = 3.0)
{
    return {OptionWidget::Size, widget, nullptr, field, 0, true, defaultValue, smallest};
}

OptionWidget scale(const char *widget, int DRUCKEIN_DATA::*field, int shownDefault)
{
    return {OptionWidget::Scale, widget, field, nullptr, 0, true, double(shownDefault)};
}

const std::vector<OptionWidget> &optionWidgets()
{
    using D = DRUCKEIN_DATA;
    static const std::vector<OptionWidget> table = {
        sw("cb_paramNA", &D::printAnnexParams, 0),
        sw("cb_Vorbemerkungen", &D::printRemarks, 1),
        size("sbGrafSystemB", &D::systemPlotWidth, 16.0),
        size("sbGrafSystemH", &D::systemPlotHeight, 12.0),
        bit("gbSystemGraf", &D::systemPlotFlags, 0x01, 0xBF),
        bit("cbSysMassLoch", &D::systemPlotFlags, 0x02, 0xBF),
        bit("cbSysMassLineSupport", &D::systemPlotFlags, 0x04, 0xBF),
        bit("cbSysMassPointSupport", &D::systemPlotFlags, 0x08, 0xBF),
        bit("cbSysMassBeam", &D::systemPlotFlags, 0x10, 0xBF),
        bit("cbSysMassWand", &D::systemPlotFlags, 0x20, 0xBF),
        bit("cbSystemDreh90", &D::systemPlotFlags, 0x40, 0xBF),
        bit("cbSystemOptimal", &D::systemPlotFlags, 0x80, 0xBF),
        bit("gbEinGrafEinzel", &D::singleLoadPlotFlags, 0x01, 0x0A),
        bit("cbGrafEinEinzelOptimal", &D::singleLoadPlotFlags, 0x02, 0x0A),
        bit("cbGrafEinEinzelDreh90", &D::singleLoadPlotFlags, 0x04, 0x0A),
        bit("cbEinEinzelMass", &D::singleLoadPlotFlags, 0x08, 0x0A),
        bit("gbEinGrafGesamt", &D::totalLoadPlotFlags, 0x01, 0x0B),
        bit("cbGrafEinGesamtOptimal", &D::totalLoadPlotFlags, 0x02, 0x0B),
        bit("cbGrafEinGesamtDreh90", &D::totalLoadPlotFlags, 0x04, 0x0B),
        bit("cbEinGesamtMass", &D::totalLoadPlotFlags, 0x08, 0x0B),
        scale("sbScaleEinEinzelLast", &D::singleLoadPlotScale, 50),
        scale("sbScaleEinGesamtLast", &D::totalLoadPlotScale, 50),
        sw("gbLFprint", &D::printLoadCaseResults, 1),
        sw("gbDruScreen", &D::printScreens, kNoDefault),
        size("sbGrafEinEinzelB", &D::singleLoadPlotWidth, 16.0),
        size("sbGrafEinEinzelH", &D::singleLoadPlotHeight, 8.0),
        size("sbGrafEinGesamtB", &D::totalLoadPlotWidth, 16.0),
        size("sbGrafEinGesamtH", &D::totalLoadPlotHeight, 12.0),
        bit("gbAreaLFPrint", &D::areaLoadCaseFlags, 0x01, 0x03),
        bit("cbAreaLFschniGraf", &D::areaLoadCaseFlags, 0x02, 0x03),
        bit("cbAreaLFverfGraf", &D::areaLoadCaseFlags, 0x08, 0x03),
        bit("gbStabLFPrint", &D::lineLoadCaseFlags, 0x01, 0x01),
        bit("cbStabLFschniGraf", &D::lineLoadCaseFlags, 0x02, 0x01),
        bit("cbFugeLFschniGraf", &D::jointLoadCaseFlags, 0x02, 0x02),
        bit("cbFugeLFverfGraf", &D::jointLoadCaseFlags, 0x08, 0x02),
        bit("cbLinesupportLFschniGraf", &D::lineSupportLoadCaseFlags, 0x02, 0x02),
        bit("cbLagerLFPrint", &D::pointSupportLoadCaseFlags, 0x01, 0x01),
        sw("gbDetailPoints", &D::printDetailPoints, 1),
        sw("cbSummaryLFPrint", &D::printLoadSums, 1),
        size("sbStabExtreGrafB", &D::linePlotWidth, 16.0),
        size("sbStabExtreGrafH", &D::linePlotHeight, 3.0),
        size("sbDetailpointGrafH", &D::detailPointPlotHeight, 3.8),
        sw("gb_NW_Tragf", &D::printUlsResults, 1),
        sw("gb_NW_Brand", &D::printFireResults, 1),
        sw("gb_NW_Verf", &D::printDeflectionResults, 1),
        sw("gb_NW_999", &D::printForceResults, 1),
        sw("gb_NW_TragfLineExtrePrint", &D::ulsLineResults, 0),
        sw("gb_NW_BrandLineExtrePrint", &D::fireLineResults, 0),
        sw("gb_NW_VerfLineExtrePrint", &D::deflectionLineResults, kNoDefault),
        sw("gb_NW_999LineExtrePrint", &D::forceLineResults, 1),
        // Area words: 0x01 print, 0x02 extreme deformations, 0x08 extreme internal forces,
        // 0x20 check results (deformation checks: graphic), 0x40 deformation check table.
        bit("gb_NW_TragfAreaExtrePrint", &D::ulsAreaFlags, 0x01, 0x29),
        bit("cb_NW_TragfAreaExtreVerf", &D::ulsAreaFlags, 0x02, 0x29),
        bit("cb_NW_TragfAreaExtreSchni", &D::ulsAreaFlags, 0x08, 0x29),
        bit("cb_NW_TragfAreaExtreErg", &D::ulsAreaFlags, 0x20, 0x29),
        bit("cb_NW_TragfBeamExtreVerf", &D::ulsBeamFlags, 0x02, 0x28),
        bit("cb_NW_TragfBeamExtreSchni", &D::ulsBeamFlags, 0x08, 0x28),
        bit("cb_NW_TragfBeamExtreErg", &D::ulsBeamFlags, 0x20, 0x28),
        bit("cb_NW_TragfFugeExtreVerf", &D::ulsJointFlags, 0x02, 0x68),
        bit("cb_NW_TragfFugeExtreSchni", &D::ulsJointFlags, 0x08, 0x68),
        bit("cb_NW_TragfFugeExtreErg", &D::ulsJointFlags, 0x20, 0x68),
        bit("cb_NW_TragfFugeVMErg", &D::ulsJointFlags, 0x40, 0x68),
        bit("cb_NW_TragfLinesupportExtre", &D::ulsLineSupportFlags, 0x08, 0x00),
        bit("cb_NW_TragfPointExtrePrint", &D::ulsPointSupportFlags, 0x01, 0x00),
        bit("gb_NW_BrandAreaExtrePrint", &D::fireAreaFlags, 0x01, 0x29),
        bit("cb_NW_BrandAreaExtreVerf", &D::fireAreaFlags, 0x02, 0x29),
        bit("cb_NW_BrandAreaExtreSchni", &D::fireAreaFlags, 0x08, 0x29),
        bit("cb_NW_BrandAreaExtreErg", &D::fireAreaFlags, 0x20, 0x29),
        bit("cb_NW_BrandBeamExtreVerf", &D::fireBeamFlags, 0x02, 0x28),
        bit("cb_NW_BrandBeamExtreSchni", &D::fireBeamFlags, 0x08, 0x28),
        bit("cb_NW_BrandBeamExtreErg", &D::fireBeamFlags, 0x20, 0x28),
        bit("cb_NW_BrandLinesupportExtre", &D::fireLineSupportFlags, 0x08, kNoDefault),
        bit("cb_NW_BrandPointExtrePrint", &D::firePointSupportFlags, 0x01, 0x00),
        // The deformation and internal-force words keep their print bit 0x01 on Restore Defaults.
        bit("gb_NW_VerfAreaExtrePrint", &D::deflectionAreaFlags, 0x01, kNoDefault),
        bit("cb_NW_VerfAreaExtreVerf", &D::deflectionAreaFlags, 0x02, 0x42),
        bit("cb_NW_VerfAreaExtreSchni", &D::deflectionAreaFlags, 0x08, 0x42),
        bit("cb_NW_VerfAreaExtreErgGraf", &D::deflectionAreaFlags, 0x20, 0x42),
        bit("cb_NW_VerfAreaExtreErgTab", &D::deflectionAreaFlags, 0x40, 0x42),
        bit("cb_NW_VerfBeamExtreVerf", &D::deflectionBeamFlags, 0x02, kNoDefault),
        bit("cb_NW_VerfBeamExtreSchni", &D::deflectionBeamFlags, 0x08, kNoDefault),
        bit("cb_NW_VerfLinesupportExtre", &D::deflectionLineSupportFlags, 0x08, kNoDefault),
        bit("cb_NW_VerfPointExtrePrint", &D::deflectionPointSupportFlags, 0x01, kNoDefault),
        bit("gb_NW_999AreaExtrePrint", &D::forceAreaFlags, 0x01, kNoDefault),
        bit("cb_NW_999AreaExtreVerf", &D::forceAreaFlags, 0x02, 0x0A),
        bit("cb_NW_999AreaExtreSchni", &D::forceAreaFlags, 0x08, 0x0A),
        bit("cb_NW_999BeamExtreVerf", &D::forceBeamFlags, 0x02, 0x08),
        bit("cb_NW_999BeamExtreSchni", &D::forceBeamFlags, 0x08, 0x08),
        bit("cb_NW_999FugeExtreVerf", &D::forceJointFlags, 0x02, 0x08),
        bit("cb_NW_999FugeExtreSchni", &D::forceJointFlags, 0x08, 0x08),
        bit("cb_NW_999LinesupportExtre", &D::forceLineSupportFlags, 0x08, kNoDefault),
        bit("cb_NW_999PointExtrePrint", &D::forcePointSupportFlags, 0x01, kNoDefault),
        sw("gbEinGrafFuge", &D::printJointPlot, 1),
        sw("cbEinGrafFugeOptimal", &D::jointPlotOptimalScale, 1),
        sw("cbEinGrafFugeDreh90", &D::jointPlotRotate90, 0),
        sw("cbEinGrafFugeMass", &D::jointPlotDimensions, 1),
        sw("cbSkizzeFugeAnsicht", &D::jointSketchPlan, 1),
        sw("cbSkizzeFugeSchnitt", &D::jointSketchSection, 1),
        size("sbGrafEinFugeB", &D::jointPlotWidth, 16.0),
        size("sbGrafEinFugeH", &D::jointPlotHeight, 12.0),
        size("sb_SkizzeFugeAnsichtB", &D::jointSketchPlanWidth, 16.0, 0.0),
        size("sb_SkizzeFugeAnsichtH", &D::jointSketchPlanHeight, 12.0, 0.0),
        size("sb_SkizzeFugeSchnittB", &D::jointSketchSectionWidth, 16.0, 0.0),
        size("sb_SkizzeFugeSchnittH", &D::jointSketchSectionHeight, 12.0, 0.0),
    };
    return table;
}

// The extreme-value plots take the line plots' size.
void followLinePlotSize(DRUCKEIN_DATA &o)
{
    o.extremePlotWidth = o.linePlotWidth;
    o.extremePlotHeight = o.linePlotHeight;
}

bool isChecked(const QWidget *w)
{
    if (const auto *box = qobject_cast<const QGroupBox *>(w))
        return box->isChecked();
    const auto *button = qobject_cast<const QAbstractButton *>(w);
    return button && button->isChecked();
}

void setChecked(QWidget *w, bool on)
{
    if (auto *box = qobject_cast<QGroupBox *>(w))
        box->setChecked(on);
    else if (auto *button = qobject_cast<QAbstractButton *>(w))
        button->setChecked(on);
}

DRUCKSCREEN_DATA *rowScreen(const QTableWidget *table, int row)
{
    const QTableWidgetItem *item = table->item(row, 0);
    return item ? static_cast<DRUCKSCREEN_DATA *>(variantPointer(item->data(Qt::UserRole))) : nullptr;
}

// An item the user cannot edit (the other default flags stay).
QTableWidgetItem *fixedItem(const QString &text = QString())
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// The result source of a screen, looked up in the current load cases and checks (a stale
// record is never followed): the source column's text and the check type for the caption.
void screenSource(const DRUCKSCREEN_DATA *s, QString *name, int *checkType)
{
    *name = s->captionLarge;
    *checkType = 0;
    if (s->treeType == LastfallType) {
        const Lastfall *lc = s->resultObject ? print02::modelLoadCase(s->resultObject) : nullptr;
        *name = lc ? fromDosText(lc->head.name) : QStringLiteral("Lastfall");
    } else if (s->treeType == NachweisType && s->resultObject) {
        if (const Nachweis *check = currentResultRecordCheck(s->resultObject)) {
            *name = fromDosText(check->head.name);
            *checkType = Get_Nachweis_Typ(check);
        }
    }
}

} // namespace

double usableGraphicSize(const DRUCKEIN_DATA &o, double DRUCKEIN_DATA::*field)
{
    const double stored = o.*field;
    for (const OptionWidget &f : optionWidgets())
        if (f.kind == OptionWidget::Size && f.size == field)
            return stored < f.smallest ? f.defaultValue : stored;
    return stored;
}

void setStandardPrintOptions(DRUCKEIN_DATA &o)
{
    for (const OptionWidget &f : optionWidgets()) {
        if (!f.hasDefault)
            continue;
        switch (f.kind) {
        case OptionWidget::Switch:
            o.*f.word = f.defaultValue != 0 ? 1 : 0;
            break;
        case OptionWidget::Bit:
            o.*f.word = f.defaultValue != 0 ? (o.*f.word | f.bit) : (o.*f.word & ~f.bit);
            break;
        case OptionWidget::Size:
            o.*f.size = f.defaultValue;
            break;
        case OptionWidget::Scale:
            o.*f.word = static_cast<int>(f.defaultValue);
            break;
        }
    }
    followLinePlotSize(o);
}

DruckEinDialog2::DruckEinDialog2(QWidget *parent, DRUCKEIN_DATA *options)
    : QDialog(parent), ui(new Ui_DruckEinDialog2), options_(options)
{
    ui->setupUi(this);
    // The tabs scroll inside the dialog, so that OK and Abbrechen stay on a low screen.
    tabScroll = new QScrollArea(this);
    tabScroll->setObjectName(QStringLiteral("tabScrollArea"));
    tabScroll->setWidgetResizable(true);
    tabScroll->setFrameShape(QFrame::NoFrame);
    tabScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    delete ui->verticalLayout->replaceWidget(ui->tabWidget, tabScroll);
    tabScroll->setWidget(ui->tabWidget);
    connect(ui->cb_Vorbemerkungen, SIGNAL(stateChanged(int)), this, SLOT(setActivitys()));
    connect(ui->tblDruScreen, SIGNAL(cellClicked(int, int)), this, SLOT(tableItemClicked(int, int)));
    connect(ui->tblDruScreen, SIGNAL(cellDoubleClicked(int, int)), this, SLOT(tableItemDoubleClicked(int, int)));
    connect(ui->pb_Vorbemerkungen, SIGNAL(clicked()), this, SLOT(VorbemerkungenClicked()));
    connect(ui->buttonBox, SIGNAL(clicked(QAbstractButton *)), this, SLOT(slotButtonBox(QAbstractButton *)));
    connect(ui->cbSkizzeFugeAnsicht, SIGNAL(toggled(bool)), this, SLOT(setActivitys()));
    connect(ui->cbSkizzeFugeSchnitt, SIGNAL(toggled(bool)), this, SLOT(setActivitys()));
    // The detail-point diagrams exist in the plate and folded-plate modes only.
    const bool plate = calc_mode == 1 || calc_mode == 2;
    ui->lbDetailpointGrafH->setVisible(plate);
    ui->sbDetailpointGrafH->setVisible(plate);
    // The selected graphics are printed in their own chapter after the check results; a
    // choice of places for them has no writer behind it and is not offered.
    ui->rbDruScreenKat->hide();
    ui->rbDruScreenEnde->hide();
    screensGone = new QLabel(QStringLiteral("Grafiken, deren Ergebnisse nicht mehr vorhanden sind, werden "
                                            "nicht gedruckt."),
                             ui->gbDruScreen);
    screensGone->setObjectName(QStringLiteral("lbDruScreenGone"));
    screensGone->setWordWrap(true);
    screensGone->setStyleSheet(QStringLiteral("color: #a00000;"));
    screensGone->hide();
    ui->vl_gbDruScreen->insertWidget(ui->vl_gbDruScreen->indexOf(ui->tblDruScreen), screensGone);
    loadOptions();
    buildTable();
    ui->tblDruScreen->resizeColumnsToContents();
    ui->tblDruScreen->adjustSize();
    restoreWindowGeometry();
    setActivitys();
    shrink();
}

DruckEinDialog2::~DruckEinDialog2()
{
    delete ui;
}

void DruckEinDialog2::loadOptions()
{
    if (!options_)
        return;
    DRUCKEIN_DATA &o = *options_;
    for (const OptionWidget &f : optionWidgets()) {
        QWidget *w = findChild<QWidget *>(QLatin1String(f.widget));
        switch (f.kind) {
        case OptionWidget::Switch:
            setChecked(w, o.*f.word != 0);
            break;
        case OptionWidget::Bit:
            setChecked(w, (o.*f.word & f.bit) != 0);
            break;
        case OptionWidget::Size:
            if (auto *box = qobject_cast<QDoubleSpinBox *>(w))
                box->setValue(usableGraphicSize(o, f.size));
            break;
        case OptionWidget::Scale:
            if (auto *box = qobject_cast<QSpinBox *>(w))
                box->setValue(o.*f.word);
            break;
        }
    }
    ui->rbDruScreenKat->setChecked(o.screenPlacement == 0);
    ui->rbDruScreenEnde->setChecked(o.screenPlacement == 1);
    remarks_ = o.remarksText;
}

void DruckEinDialog2::buildTable()
{
    QTableWidget *table = ui->tblDruScreen;
    for (DRUCKSCREEN_DATA *s : meba95_data.printScreens) {
        const int row = table->rowCount();
        table->insertRow(row);
        const bool area = s->kind == 0 || s->kind == 1;
        QTableWidgetItem *type = fixedItem();
        type->setData(Qt::DecorationRole,
                      QIcon(area ? QStringLiteral(":/blech_result_1.png") : QStringLiteral(":/blech_result_5.png")));
        type->setData(Qt::UserRole, pointerVariant(s));
        table->setItem(row, 0, type);
        QString source;
        int checkType = 0;
        screenSource(s, &source, &checkType);
        table->setItem(row, 1, fixedItem(source));
        QString value;
        if (area) {
            resultCaption(value, nullptr, s->treeType, checkType, ExtremierungType, s->resultType, false);
            value.remove(QLatin1Char('\n'));
        } else if (s->kind >= 2 && s->kind <= 5) {
            value = QStringLiteral("-");
        }
        table->setItem(row, 2, fixedItem(value));
        // A graphic whose load case, extremization or quantity is gone, or that has no results
        // yet, says so in its row.
        const QString gone = screenSourceGoneText(*s);
        if (!gone.isEmpty()) {
            QTableWidgetItem *missing = table->item(row, s->sourceState == ScreenQuantityGone ? 2 : 1);
            // A gone source by the name it had (older files keep none).
            if (s->sourceState == ScreenSourceGone && s->view && !s->view->text.isEmpty())
                missing->setText(s->view->text);
            missing->setText(missing->text() + (s->sourceState == ScreenNoResults ? QStringLiteral(" \u2013 keine Ergebnisse")
                                                                                   : QStringLiteral(" \u2013 nicht mehr vorhanden")));
            for (int c = 0; c < 3; ++c) {
                table->item(row, c)->setToolTip(gone);
                table->item(row, c)->setForeground(QColor(0xa0, 0, 0));
            }
            screensGone->show();
        }
        ui->tblDruScreen->setCellPixmap(row, 3, QStringLiteral(":/but_up.png"));
        ui->tblDruScreen->setCellPixmap(row, 4, QStringLiteral(":/but_down.png"));
        QTableWidgetItem *active = fixedItem();
        active->setCheckState(s->screenActive != 0 ? Qt::Checked : Qt::Unchecked);
        table->setItem(row, 5, active);
        auto *trash = new QLabel(table);
        trash->setStyleSheet(QStringLiteral("image: url(:/images/images/trash.png);"));
        table->setCellWidget(row, 6, trash);
    }
}

void DruckEinDialog2::setActivitys()
{
    ui->pb_Vorbemerkungen->setEnabled(ui->cb_Vorbemerkungen->isChecked());
    const bool plan = ui->cbSkizzeFugeAnsicht->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(ui->lb_SkizzeFugeAnsichtB), static_cast<QWidget *>(ui->sb_SkizzeFugeAnsichtB),
                       static_cast<QWidget *>(ui->lb_SkizzeFugeAnsichtH), static_cast<QWidget *>(ui->sb_SkizzeFugeAnsichtH),
                       static_cast<QWidget *>(ui->lb_SkizzeFugeAnsicht)})
        w->setEnabled(plan);
    const bool section = ui->cbSkizzeFugeSchnitt->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(ui->lb_SkizzeFugeSchnittB), static_cast<QWidget *>(ui->sb_SkizzeFugeSchnittB),
                       static_cast<QWidget *>(ui->lb_SkizzeFugeSchnittH), static_cast<QWidget *>(ui->sb_SkizzeFugeSchnittH),
                       static_cast<QWidget *>(ui->lb_SkizzeFugeSchnitt)})
        w->setEnabled(section);
}

void DruckEinDialog2::shrink()
{
    // The whole tabs when the screen has room for them, else the screen's height with the
    // tabs scrolling; never wider than the tabs need.
    const QSize tabs = ui->tabWidget->sizeHint();
    tabScroll->setMinimumWidth(tabs.width() + tabScroll->verticalScrollBar()->sizeHint().width());
    adjustSize();
    const QMargins m = layout()->contentsMargins();
    const int wanted = m.top() + tabs.height() + layout()->spacing()
                       + ui->buttonBox->sizeHint().height() + m.bottom();
    QScreen *screen = QGuiApplication::screenAt(frameGeometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    int room = wanted;
    if (screen) {
        // The window frame's own height, from the platform once the dialog has been shown.
        const int frame = isVisible() ? frameGeometry().height() - height() : 40;
        room = screen->availableGeometry().height() - frame;
    }
    resize(width(), std::max(minimumSizeHint().height(), std::min(wanted, room)));
    if (screen && frameGeometry().bottom() > screen->availableGeometry().bottom())
        move(x(), screen->availableGeometry().top());
}

void DruckEinDialog2::VorbemerkungenClicked()
{
    QInputDialog editor(this);
    editor.setOption(QInputDialog::UsePlainTextEditForTextInput);
    editor.setWindowTitle(QCoreApplication::translate("DruckEinDialog2", "Vorbemerkungen"));
    editor.setLabelText(QCoreApplication::translate("DruckEinDialog2", "Text:"));
    editor.setTextValue(remarks_);
    // A cancelled editor leaves the copy and the mark as they were: an earlier confirmed text
    // is not lost.
    if (kvt::execModal(&editor, QDialog::Rejected, "Vorbemerkungen") == QDialog::Accepted) {
        remarks_ = editor.textValue();
        remarksConfirmed_ = true;
    }
}

void DruckEinDialog2::slotButtonBox(QAbstractButton *button)
{
    if (button == ui->buttonBox->button(QDialogButtonBox::Help)) {
        Helpview("Menu_drucken");
    } else if (button == ui->buttonBox->button(QDialogButtonBox::RestoreDefaults)) {
        for (const OptionWidget &f : optionWidgets()) {
            if (!f.hasDefault)
                continue;
            QWidget *w = findChild<QWidget *>(QLatin1String(f.widget));
            if (f.kind == OptionWidget::Switch || f.kind == OptionWidget::Bit)
                setChecked(w, f.defaultValue != 0);
            else if (auto *box = qobject_cast<QDoubleSpinBox *>(w))
                box->setValue(f.defaultValue);
            else if (auto *box = qobject_cast<QSpinBox *>(w))
                box->setValue(static_cast<int>(f.defaultValue));
        }
        if (options_)
            remarks_ = options_->remarksText;
    }
}

void DruckEinDialog2::tableItemClicked(int row, int column)
{
    QTableWidget *table = ui->tblDruScreen;
    const QSignalBlocker blocker(table);
    auto swapRows = [table](int a, int b) {
        for (int c = 0; c < table->columnCount(); ++c) {
            QTableWidgetItem *first = table->takeItem(a, c);
            QTableWidgetItem *second = table->takeItem(b, c);
            if (second)
                table->setItem(a, c, second);
            if (first)
                table->setItem(b, c, first);
        }
    };
    if (column == 3 && row > 0 && row < table->rowCount()) {
        swapRows(row - 1, row);
    } else if (column == 4 && row >= 0 && row < table->rowCount() - 1) {
        swapRows(row, row + 1);
    } else if (column == 6 && row >= 0 && row < table->rowCount()) {
        if (print02::confirmDeleting(&deleteWarning, QStringLiteral("Ausgewählte Grafik wirklich löschen?"),
                                     "DruckEinDialog2", "Grafik löschen"))
            table->removeRow(row);
    }
}

void DruckEinDialog2::tableItemDoubleClicked(int row, int)
{
    DRUCKSCREEN_DATA *s = rowScreen(ui->tblDruScreen, row);
    if (!s)
        return;
    QDialog *dialog = s->kind == 0 || s->kind == 1 ? static_cast<QDialog *>(new DruAreaDialog(this, s))
                                                   : static_cast<QDialog *>(new DruLineDialog(this, s));
    kvt::execModal(dialog, QDialog::Rejected, "Druckgrafik");
    delete dialog;
}

void DruckEinDialog2::accept()
{
    if (options_) {
        DRUCKEIN_DATA &o = *options_;
        for (const OptionWidget &f : optionWidgets()) {
            const QWidget *w = findChild<QWidget *>(QLatin1String(f.widget));
            switch (f.kind) {
            case OptionWidget::Switch:
                o.*f.word = isChecked(w) ? 1 : 0;
                break;
            case OptionWidget::Bit:
                o.*f.word = isChecked(w) ? (o.*f.word | f.bit) : (o.*f.word & ~f.bit);
                break;
            case OptionWidget::Size:
                if (const auto *box = qobject_cast<const QDoubleSpinBox *>(w))
                    o.*f.size = box->value();
                break;
            case OptionWidget::Scale:
                if (const auto *box = qobject_cast<const QSpinBox *>(w))
                    o.*f.word = box->value();
                break;
            }
        }
        followLinePlotSize(o);
        o.screenPlacement = ui->rbDruScreenKat->isChecked() ? 0 : 1;
        if (remarksConfirmed_)
            o.remarksText = remarks_;
    }
    // The list in table order with the print marks; the records of removed rows are released
    // (their pictures with them). A mark left as it was keeps its value (a new screen's 1), so
    // that an OK without a change leaves the input unchanged; a mark set here stores 2.
    QList<DRUCKSCREEN_DATA *> kept;
    const QTableWidget *table = ui->tblDruScreen;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (DRUCKSCREEN_DATA *s = rowScreen(table, row)) {
            if (table->item(row, 5)->checkState() == Qt::Unchecked)
                s->screenActive = 0;
            else if (s->screenActive == 0)
                s->screenActive = 2;
            kept << s;
        }
    }
    for (DRUCKSCREEN_DATA *s : meba95_data.printScreens)
        if (!kept.contains(s))
            delete s;
    meba95_data.printScreens = kept;

    QSettings settings;
    settings.beginGroup(objectName());
    settings.setValue(QStringLiteral("pos"), pos());
    settings.setValue(QStringLiteral("size"), size());
    settings.setValue(QStringLiteral("windowGeometry"), saveGeometry());
    settings.endGroup();
    QDialog::accept();
}

void DruckEinDialog2::restoreWindowGeometry()
{
    QSettings settings;
    settings.beginGroup(objectName());
    if (!settings.contains(QStringLiteral("pos")))
        return;
    move(settings.value(QStringLiteral("pos")).toPoint());
    resize(settings.value(QStringLiteral("size")).toSize());
    if (!restoreGeometry(settings.value(QStringLiteral("windowGeometry")).toByteArray())) {
        const QList<QScreen *> screens = QGuiApplication::screens();
        // Centred on the first screen.
        if (!screens.isEmpty())
            move(pos() + screens.first()->geometry().center() - frameGeometry().center());
    }
}
