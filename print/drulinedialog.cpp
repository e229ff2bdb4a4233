/*
 * Runs the dialog that edits one print-graphic record and can preview it as a print list. The
 * constructor wires the widgets and has initSettings load the record into them; from then on the
 * user works on the widgets, and accept writes their state back to the record. The preview takes
 * sizes, captions and check marks straight from the widgets, so it shows edits that are not yet
 * accepted. For a cut line the host computes one result at a time into the shared KOLP_CUTLINE,
 * and the plot callback reads the samples from there. Each diagram must therefore be written
 * before the next result is computed.
 */
#include "print/drulinedialog.h"

#include "ui_drulinedialog.h"

#include "editor/editorhost.h"
#include "model/kolpdata.h"
#include "model/kolpviews.h"
#include "mutools/mupvlwrt.h"
#include "platform/orvogrft/xyplot.h"
#include "platform/orvowin/numformat.h"
#include "platform/orvowin/pvlview.h"
#include "print/print01private.h"
#include "print/print02.h"
#include "print/print02private.h"
#include "platform/orvowin/helpview.h"

#include <QFile>
#include <QHeaderView>
#include <QIcon>
#include <QTableWidgetItem>

#include <algorithm>
#include <cstdio>

// Value callback for the plot code: yields the values at both ends of segment index, from sampleS
// for axis 0 and from sampleValue for higher axes. With samples 2, 5, 9, index 1 gives 5 and 9.
// After the last sample the second value wraps to the first one, so the read stays inside the
// array.
void cutLinePlotValues(int axis, int index, void *context, double *first, double *second)
{
    // Axis -1 is answered before the context is looked at, so it works without one, and either
    // output pointer may be null.
    if (axis == -1) {
        if (first)
            *first = -1;
        if (second)
            *second = -1;
        return;
    }
    const auto *c = static_cast<const CutLinePlotContext *>(context);
    // Unusable arguments, like an index out of range further down, leave both outputs untouched; a
    // caller must not rely on them being set.
    if (axis < -1 || !c || !c->line || !first || !second)
        return;
    const KOLP_CUTLINE *line = c->line;
    const double *values = axis == 0 ? line->sampleS : line->sampleValue;
    const int n = line->sampleCount;
    if (!values || index < 0 || index >= n)
        return;
    *first = values[index];
    *second = index + 1 < n ? values[index + 1] : values[0];
}

// The descriptor keeps the pointer to the context, so the context must live as long as the
// descriptor is drawn. The least and greatest values are not filled in here; the caller sets them
// for each diagram.
XYPlotDescriptor cutLinePlotDescriptor(CutLinePlotContext *context, KOLP_CUTLINE *line, int axisCode)
{
    context->line = line;
    // Segments lie between neighbouring samples, so there is one fewer: 5 samples give 4 segments,
    // with indices 0 to 3.
    context->segments = line->sampleCount - 1;
    XYPlotDescriptor d;
    d.segmentCount = context->segments;
    d.curveCount = 1;
    d.values = cutLinePlotValues;
    d.context = context;
    d.zero = 0;
    d.length = static_cast<float>(line->length);
    d.axisCode = axisCode;
    return d;
}

// Builds the text block beside a diagram: extremes with three decimals, integrals with two. The
// name must already be in the list's character set, while the unit is converted here.
QByteArray cutLinePlotLabel(const QByteArray &name, double min, double max, double pos, double neg,
                            const QString &unit)
{
    // A value that rounds to zero prints without a minus sign.
    auto f = [](double v, int decimals) {
        // The buffer is local to the lambda; the QByteArray copies the text out before it goes
        // away.
        char text[FORMAT_NUMBER_SIZE];
        return QByteArray(formatNumber(v, FORMAT_NUMBER_FIXED, 0, 0, decimals, text));
    };
    QByteArray label = "0 1 3\n " + name + "\n min/max\n" + f(min, 3) + " / " + f(max, 3) + "\n Int = ";
    if (pos > 0 && neg < 0)
        label += f(pos + neg, 2);
    else
        label += f(neg, 2) + " + " + f(pos, 2) + " = " + f(pos + neg, 2);
    if (!unit.isEmpty())
        label += " " + QByteArray(print02::dosText(unit).c_str());
    return label;
}

namespace {

// A row name in one line: its line breaks become blanks.
QString oneLine(QString name)
{
    return name.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

// The record is not owned: the destructor deletes only the widgets, so the record must outlive the
// dialog. A null record is accepted and leaves the fields at their form defaults.
DruLineDialog::DruLineDialog(QWidget *parent, DRUCKSCREEN_DATA *record)
    : QDialog(parent), ui(new Ui_DruLineDialog), record_(record)
{
    ui->setupUi(this);
    kvt::setHelpTopic(this, "druckgrafik_schnitt");  // F1: the page of this dialog
    connect(ui->buttonBox, SIGNAL(accepted()), this, SLOT(accept()));
    connect(ui->buttonBox, SIGNAL(rejected()), this, SLOT(reject()));
    connect(ui->pbReset, SIGNAL(clicked()), this, SLOT(initSettings()));
    connect(ui->pbViewer, SIGNAL(clicked()), this, SLOT(pvlPreview()));
    connect(ui->pbPrinter, SIGNAL(clicked()), this, SLOT(pvlPreview()));
    connect(ui->cbUeberAuto, &QCheckBox::stateChanged, this, &DruLineDialog::setActivitys);
    connect(ui->cbUnterAuto, &QCheckBox::stateChanged, this, &DruLineDialog::setActivitys);
    for (QPushButton *b : {ui->pbCopyUber1, ui->pbCopyUber2, ui->pbCopyUber3, ui->pbCopyUnter1, ui->pbCopyUnter2,
                           ui->pbCopyUnter3})
        connect(b, SIGNAL(clicked()), this, SLOT(setActivitys()));
    initSettings();
    // The check boxes signal only when their state changes, so a box that already had the record's
    // state would leave its caption group unadjusted without this call.
    setActivitys();
    // Connected only after the table is filled. Inserting items also emits itemChanged, and
    // setActivitys would then overwrite the first lower caption line while loading.
    connect(ui->tbwValues, SIGNAL(itemChanged(QTableWidgetItem *)), this, SLOT(setActivitys()));
    adjustSize();
}

DruLineDialog::~DruLineDialog()
{
    delete ui;
}

// Serves both the first load and the reset button. A reset brings back sizes, switches and caption
// lines from the record, which still holds the values from before the edits because only accept
// stores the widgets.
void DruLineDialog::initSettings()
{
    if (!record_) {
        ui->cbCutKoorTab->setVisible(false);
        return;
    }
    ui->spSizeBreite->setValue(record_->graphicWidth);
    ui->spSizeHoehe->setValue(record_->graphicHeight);
    ui->cbCutKoorTab->setChecked(record_->printCutCoordinates != 0);
    ui->cbUeberAuto->setChecked(record_->captionOn != 0);
    ui->cbUnterAuto->setChecked(record_->subCaptionOn != 0);
    print02::loadCaptionLines(*record_, {ui->leUber1, ui->leUber2, ui->leUber3,
                                         ui->leUnter1, ui->leUnter2, ui->leUnter3});
    // The table and the title once: "Standardeinstellungen" leaves the rows as the user set them.
    QTableWidget *table = ui->tbwValues;
    if (table->rowCount() != 0)
        return;
    // The coordinate table exists only for a cut line, kind 5, so the other kinds hide its switch.
    ui->cbCutKoorTab->setVisible(record_->kind == 5);
    switch (record_->kind) {
    case 4:
        setWindowTitle(QCoreApplication::translate("DruLineDialog", "Auflagerreaktionen drucken"));
        break;
    case 3:
        setWindowTitle(QCoreApplication::translate("DruLineDialog", "Stabschnittgrößen drucken"));
        break;
    case 5:
        setWindowTitle(QCoreApplication::translate("DruLineDialog", "Schnittlinie drucken"));
        break;
    default:
        break;
    }
    if (const LINIENPLOT_DATA *plot = record_->linePlot) {
        const QIcon icon(QStringLiteral(":/blech_result_5.png"));
        for (int i = 0; i < plot->captions.size(); ++i) {
            table->insertRow(i);
            auto *type = new QTableWidgetItem;
            type->setData(Qt::DecorationRole, icon);
            type->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            table->setItem(i, 0, type);
            auto *name = new QTableWidgetItem(oneLine(plot->captions[i]));
            name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            table->setItem(i, 1, name);
            auto *active = new QTableWidgetItem;
            active->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            // value(i) gives 0 when values2 is shorter than the captions, so a row without an
            // entry starts unchecked.
            active->setCheckState(plot->values2.value(i) != 0 ? Qt::Checked : Qt::Unchecked);
            table->setItem(i, 2, active);
        }
    }
    // Every row shows (up to eight; more scroll) and the names take the width.
    table->resizeColumnsToContents();
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    const int shown = std::min(table->rowCount(), 8);
    // The height is the header, both frame edges and the shown rows: a header of 24, a frame of 1
    // and three rows of 30 give 24 + 2 + 90 = 116.
    int height = table->horizontalHeader()->sizeHint().height() + 2 * table->frameWidth();
    for (int i = 0; i < shown; ++i)
        height += table->rowHeight(i);
    table->setMinimumHeight(height);
    table->adjustSize();
}

// Does two jobs: it sets the enable state of the caption groups, and it copies a caption text from
// the record when the signal came from one of the listed sources. A direct call, as in the
// constructor, has no sender and copies nothing.
void DruLineDialog::setActivitys()
{
    ui->wdUber->setEnabled(ui->cbUeberAuto->isChecked());
    ui->wdUnter->setEnabled(ui->cbUnterAuto->isChecked());
    if (!record_)
        return;
    const QObject *from = sender();
    const struct {
        const QObject *source;
        QLineEdit *line;
        const QString &text;
        // Read after the two setEnabled calls above, so a group just switched off no longer
        // receives a text.
        bool enabled;
    } copies[] = {{ui->pbCopyUber1, ui->leUber1, record_->captionLarge, ui->wdUber->isEnabled()},
                  {ui->pbCopyUber2, ui->leUber2, record_->captionMedium, ui->wdUber->isEnabled()},
                  {ui->pbCopyUber3, ui->leUber3, record_->captionSmall, ui->wdUber->isEnabled()},
                  {ui->pbCopyUnter1, ui->leUnter1, record_->subCaptionLarge, ui->wdUnter->isEnabled()},
                  {ui->tbwValues, ui->leUnter1, record_->subCaptionLarge, ui->wdUnter->isEnabled()},
                  {ui->pbCopyUnter2, ui->leUnter2, record_->subCaptionMedium, ui->wdUnter->isEnabled()},
                  {ui->pbCopyUnter3, ui->leUnter3, record_->subCaptionSmall, ui->wdUnter->isEnabled()}};
    for (const auto &c : copies)
        if (from == c.source && c.enabled)
            c.line->setText(c.text);
}

void DruLineDialog::shrink()
{
    adjustSize();
}

// Builds a lower caption from the table. Kinds 3 and 4 join the names of the checked rows: A and C
// checked out of A, B, C give "A, C". Kind 5 takes the first row whatever its check mark.
QString DruLineDialog::getTempUnter1()
{
    if (!record_)
        return QString();
    const QTableWidget *table = ui->tbwValues;
    auto name = [table](int row) {
        const QTableWidgetItem *item = table->item(row, 1);
        return item ? item->text() : QString();
    };
    switch (record_->kind) {
    case 3:
    case 4: {
        QStringList names;
        for (int i = 0; i < table->rowCount(); ++i) {
            const QTableWidgetItem *active = table->item(i, 2);
            if (active && active->checkState() == Qt::Checked)
                names << name(i);
        }
        return names.join(QStringLiteral(", "));
    }
    case 5:
        return QStringLiteral("Schnittlinie ") + (table->rowCount() > 0 ? name(0) : QString());
    default:
        return QString();
    }
}

void DruLineDialog::accept()
{
    if (record_) {
        record_->graphicWidth = ui->spSizeBreite->value();
        record_->graphicHeight = ui->spSizeHoehe->value();
        record_->printCutCoordinates = ui->cbCutKoorTab->isChecked() ? 1 : 0;
        record_->captionOn = ui->cbUeberAuto->isChecked() ? 1 : 0;
        record_->subCaptionOn = ui->cbUnterAuto->isChecked() ? 1 : 0;
        print02::storeCaptionLines(*record_, {ui->leUber1, ui->leUber2, ui->leUber3,
                                              ui->leUnter1, ui->leUnter2, ui->leUnter3});
        if (LINIENPLOT_DATA *plot = record_->linePlot) {
            const QTableWidget *table = ui->tbwValues;
            // Bounded by both the table and the captions, so neither is read past its end.
            for (int i = 0; i < table->rowCount() && i < plot->captions.size(); ++i) {
                plot->captions[i] = table->item(i, 1)->text();
                // Pads a short values2 before the write: with three captions and one entry it
                // grows to three, one per row.
                while (plot->values2.size() <= i)
                    plot->values2.append(0);
                // A checked row is stored as 2, and loading treats any nonzero value as checked,
                // so a stored 1 comes back as 2.
                plot->values2[i] = table->item(i, 2)->checkState() == Qt::Unchecked ? 0 : 2;
            }
        }
    }
    QDialog::accept();
}

// The sender tells which of the two buttons was pressed, so this has to run as their slot; the
// list itself is written the same way for both.
void DruLineDialog::pvlPreview()
{
    const print02::ListCall call = print02::previewCall(sender(), ui->pbViewer, ui->pbPrinter);
    print02::writeAndHandOver(tmp_pvl_file_name, QStringLiteral("Die Druckliste kann nicht erzeugt werden!"),
                              [this] { return writePvlFile(); }, call);
}

// Returns true only when the whole list reached the file. A cut line that can't be found is no
// failure: the list then carries a note in its place.
bool DruLineDialog::writePvlFile()
{
    if (!record_)
        return false;
    print02::ListFile list(tmp_pvl_file_name);
    FILE *fp = list.file();
    if (!fp) {
        print02::reportListNotCreated(tmp_pvl_file_name);
        return false;
    }
    print02::beginList(fp, 0x280);
    Print_Pvl_Heading(fp, 1, "%s", "Ausgew\204hlte Lastfallgrafiken");
    // Both caption groups are in the preview whatever their switches; the switches decide for
    // the print list.
    print02::writeCaptionLines(fp, false, ui->leUber1->text(), ui->leUber2->text(), ui->leUber3->text());
    if (record_->kind == 5) {
        const LINIENPLOT_DATA *plot = record_->linePlot;
        KOLP_CUTLINE *line = plot ? meba95_data.cutLines.value(meba95_data.cutLineIndex(plot->elementId)) : nullptr;
        if (line)
            writeCutLine(fp, line);
        else
            Print_Pvl_Text(fp, "%s", "Schnittlinie nicht mehr vorhanden");
    }
    print02::writeCaptionLines(fp, true, ui->leUnter1->text(), ui->leUnter2->text(), ui->leUnter3->text());
    Close_Pvl_Bookmarks(fp);
    // A short write (a full disk) gives no preview: the caller says "ABBRUCH".
    if (!list.finish()) {
        print02::reportListNotCreated(tmp_pvl_file_name);
        return false;
    }
    return true;
}

// The caller found the line through the record's linePlot, so that pointer is not null here.
void DruLineDialog::writeCutLine(FILE *fp, KOLP_CUTLINE *line)
{
    if (ui->cbCutKoorTab->isChecked()) {
        Print_Pvl_Heading(fp, 3, "%s",
                          "Koordinaten der Schnittlinie (Ursprung im Knotenpunkt, x nach rechts, y nach oben)");
        const int n = line->points.size();
        double *x = print01::allocateCells<double>(nullptr, static_cast<size_t>(n));
        double *y = print01::allocateCells<double>(nullptr, static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            x[i] = line->points[i].x();
            y[i] = line->points[i].y();
        }
        print01::Columns columns(5);
        print01::setColumn(columns.c[0], "Nr", "ZZ", 3, nullptr);
        print01::setColumn(columns.c[1], "x\316\\k\316r", "mm", 7, x, 1);
        print01::setColumn(columns.c[2], "y\316\\k\316r", "mm", 7, y, 1);
        print01::writeTable(fp, columns, 3, n, 64);
        // The columns point to these arrays, so they are freed only after the table is written.
        print01::freeCells(x);
        print01::freeCells(y);
    }

    const LINIENPLOT_DATA *plot = record_->linePlot;
    QList<int> selected;
    for (int i = 0; i < ui->tbwValues->rowCount(); ++i) {
        const QTableWidgetItem *active = ui->tbwValues->item(i, 2);
        if (active && active->checkState() != Qt::Unchecked)
            selected << i;
    }
    if (selected.isEmpty())
        return;
    EditorHost *host = editorHost();
    // Has the host compute the row's result into the line, replacing the samples, extremes and
    // integrals of the row before. Without a host the line keeps what it holds.
    auto compute = [&](int row) {
        if (host)
            host->setCutLinePrintScreen(line, record_, plot->values1.value(row));
    };
    // The descriptor and the header below read the line's samples and length, so the first
    // selected result must be in place before they are built.
    compute(selected.first());
    CutLinePlotContext context;
    // Larger values up, as on the screen and in the print list.
    XYPlotDescriptor d = cutLinePlotDescriptor(&context, line, XYPLOT_AXIS_UPRIGHT);
    const QByteArray title = "0 1 0\n " + QByteArray(line->name) + "\n";
    // One header serves all diagrams and is told their number; the loop then writes exactly one
    // frame for each selected row.
    printXYPlotSimpleHeader(fp, &d, 0, 0.5f, static_cast<float>(ui->spSizeBreite->value()),
                            static_cast<float>(ui->spSizeHoehe->value()), title.constData(), selected.size());
    for (int row : selected) {
        compute(row);
        // Each diagram draws its own samples (the count of a later diagram may differ).
        context.segments = line->sampleCount - 1;
        // The count is kept in the context and in the descriptor, and both must follow the samples
        // just computed.
        d.segmentCount = context.segments;
        d.minValue = static_cast<float>(line->minValue);
        d.maxValue = static_cast<float>(line->maxValue);
        const QByteArray name(print02::dosText(oneLine(plot->captions.value(row))).c_str());
        const QByteArray label = cutLinePlotLabel(name, d.minValue, d.maxValue, line->positiveIntegral,
                                                  line->negativeIntegral, line->integralUnit);
        printXYPlotSimpleFrame(fp, &d, label.constData());
    }
}
