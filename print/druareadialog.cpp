#include "print/druareadialog.h"

#include "ui_druareadialog.h"

#include "editor/editorhost.h"
#include "model/kolpdata.h"
#include "model/kolpviews.h"
#include "mutools/mupvlwrt.h"
#include "platform/orvowin/pvlview.h"
#include "print/print02.h"
#include "print/print02private.h"
#include "platform/orvowin/helpview.h"

#include <QFile>

#include <cstdio>

DruAreaDialog::DruAreaDialog(QWidget *parent, DRUCKSCREEN_DATA *record)
    : QDialog(parent), ui(new Ui_DruAreaDialog), record_(record)
{
    ui->setupUi(this);
    kvt::setHelpTopic(this, "druckgrafik");  // F1: the page of this dialog
    connect(ui->buttonBox, SIGNAL(accepted()), this, SLOT(accept()));
    connect(ui->buttonBox, SIGNAL(rejected()), this, SLOT(reject()));
    connect(ui->pbReset, SIGNAL(clicked()), this, SLOT(initSettings()));
    connect(ui->pbViewer, SIGNAL(clicked()), this, SLOT(pvlPreview()));
    connect(ui->pbPrinter, SIGNAL(clicked()), this, SLOT(pvlPreview()));
    connect(ui->cbUeberAuto, &QCheckBox::stateChanged, this, &DruAreaDialog::setActivitys);
    connect(ui->cbUnterAuto, &QCheckBox::stateChanged, this, &DruAreaDialog::setActivitys);
    for (QPushButton *b : {ui->pbCopyUber1, ui->pbCopyUber2, ui->pbCopyUber3, ui->pbCopyUnter1, ui->pbCopyUnter2,
                           ui->pbCopyUnter3})
        connect(b, SIGNAL(clicked()), this, SLOT(setActivitys()));
    initSettings();
    setActivitys();
    adjustSize();
}

DruAreaDialog::~DruAreaDialog()
{
    delete ui;
}

void DruAreaDialog::initSettings()
{
    if (!record_)
        return;
    ui->spSizeBreite->setValue(record_->graphicWidth);
    ui->spSizeHoehe->setValue(record_->graphicHeight);
    ui->cbDreh90->setChecked(record_->rotate90 != 0);
    ui->cbRahmen->setChecked(record_->frameOn != 0);
    ui->cbUeberAuto->setChecked(record_->captionOn != 0);
    ui->cbUnterAuto->setChecked(record_->subCaptionOn != 0);
    print02::loadCaptionLines(*record_, {ui->leUber1, ui->leUber2, ui->leUber3,
                                         ui->leUnter1, ui->leUnter2, ui->leUnter3});
}

void DruAreaDialog::setActivitys()
{
    ui->wdUber->setEnabled(ui->cbUeberAuto->isChecked());
    ui->wdUnter->setEnabled(ui->cbUnterAuto->isChecked());
    if (!record_)
        return;
    const QObject *from = sender();
    const struct {
        QPushButton *button;
        QLineEdit *line;
        const QString &text;
    } copies[] = {{ui->pbCopyUber1, ui->leUber1, record_->captionLarge},
                  {ui->pbCopyUber2, ui->leUber2, record_->captionMedium},
                  {ui->pbCopyUber3, ui->leUber3, record_->captionSmall},
                  {ui->pbCopyUnter1, ui->leUnter1, record_->subCaptionLarge},
                  {ui->pbCopyUnter2, ui->leUnter2, record_->subCaptionMedium},
                  {ui->pbCopyUnter3, ui->leUnter3, record_->subCaptionSmall}};
    for (const auto &c : copies)
        if (from == c.button)
            c.line->setText(c.text);
}

void DruAreaDialog::shrink()
{
    adjustSize();
}

void DruAreaDialog::accept()
{
    if (record_) {
        record_->graphicWidth = ui->spSizeBreite->value();
        record_->graphicHeight = ui->spSizeHoehe->value();
        record_->rotate90 = ui->cbDreh90->isChecked() ? 1 : 0;
        record_->frameOn = ui->cbRahmen->isChecked() ? 1 : 0;
        record_->captionOn = ui->cbUeberAuto->isChecked() ? 1 : 0;
        record_->subCaptionOn = ui->cbUnterAuto->isChecked() ? 1 : 0;
        print02::storeCaptionLines(*record_, {ui->leUber1, ui->leUber2, ui->leUber3,
                                              ui->leUnter1, ui->leUnter2, ui->leUnter3});
    }
    QDialog::accept();
}

void DruAreaDialog::pvlPreview()
{
    const print02::ListCall call = print02::previewCall(sender(), ui->pbViewer, ui->pbPrinter);
    print02::writeAndHandOver(tmp_pvl_file_name, QStringLiteral("Die Druckdatei kann nicht erzeugt werden!"),
                              [this] { return writePvlFile(); }, call);
}

bool DruAreaDialog::writePvlFile()
{
    if (!record_)
        return false;
    const bool turned = ui->cbDreh90->isChecked();
    // The graphic's own picture: its load case or extremization, quantity and camera, whatever
    // the window shows now. A picture is turned only right after it was drawn: turning the file
    // left from an earlier preview again at every run would leave it in any of four positions.
    // The line diagrams (kinds 3 and 4) keep the picture made with them.
    int drawn = 0;
    if (EditorHost *host = editorHost(); host && (record_->kind == 0 || record_->kind == 1)) {
        const QByteArray picture = druPictureNamePng(0, nullptr, record_->id, -1);
        drawn = host->writePrintScreenPng(record_, picture.constData());
        if (drawn == 1 && turned)
            rotatePictureFile(picture.constData());
    }
    print02::ListFile list(tmp_pvl_file_name);
    FILE *fp = list.file();
    if (!fp) {
        print02::reportListNotCreated(tmp_pvl_file_name);
        return false;
    }
    print02::beginList(fp, 0x380);
    Print_Pvl_Heading(fp, 1, "%s", "Ausgew\204hlte Grafiken");
    if (ui->cbUeberAuto->isChecked())
        print02::writeCaptionLines(fp, false, ui->leUber1->text(), ui->leUber2->text(), ui->leUber3->text());
    if (drawn < 0) {
        // The graphic's results are gone: the preview says so in place of an older picture.
        print02::writeScreenGone(fp, *record_);
    } else {
        const QByteArray printedName = druPictureNamePng(1, nullptr, record_->id, -1);
        print02::writePictureBlock(fp, ui->spSizeBreite->value(), ui->spSizeHoehe->value(), turned,
                                   ui->cbRahmen->isChecked(), printedName.constData());
    }
    if (ui->cbUnterAuto->isChecked())
        print02::writeCaptionLines(fp, true, ui->leUnter1->text(), ui->leUnter2->text(), ui->leUnter3->text());
    Close_Pvl_Bookmarks(fp);
    // A short write (a full disk) gives no preview: the caller says "ABBRUCH".
    if (!list.finish()) {
        print02::reportListNotCreated(tmp_pvl_file_name);
        return false;
    }
    return true;
}
