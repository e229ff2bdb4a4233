// The area print-graphic dialog: the form loaded from and stored into its record, the copy and
// reset buttons, and the temporary print list of the one graphic with the picture captured from
// the area view a recording main window shows.
#include "print/tests/printfixture.h"

#include "print/druareadialog.h"
#include "ui_druareadialog.h"

#include "editor/editorhost.h"
#include "model/kolpdata.h"
#include "model/kolptreeitem.h"
#include "model/kolpviews.h"
#include "model/programfolders.h"
#include "platform/orvowin/pvlview.h"
#include "platform/orvowin/numberfields.h"
#include "platform/orvowin/script.h"
#include "testdata/support/typedtext.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QKeyEvent>

#include <fstream>
#include <sstream>

namespace {

// The main window as the dialog sees it: the pictures of print screens asked of it (each
// written as a 4 x 2 picture, so that a turn shows in its size), answering "drawn" or, with
// resultsGone, that the screen's results are gone.
class RecordingHost : public EditorHost {
public:
    void setDirty(int, int, int) override {}
    void set_statusKosLabel(double, double) override {}
    QPixmap woodPixmap() const override { return {}; }
    int writePrintScreenPng(DRUCKSCREEN_DATA *screen, const char *fileName) override
    {
        screens << screen;
        captures << QString::fromLocal8Bit(fileName);
        if (resultsGone)
            return -1;
        QImage picture(4, 2, QImage::Format_RGB32);
        picture.fill(Qt::white);
        return picture.save(QString::fromLocal8Bit(fileName)) ? 1 : 0;
    }
    bool resultsGone = false;
    QList<DRUCKSCREEN_DATA *> screens;
    QStringList captures;
};

class AreaDialog : public PrintFixture {
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        basic_name = QStringLiteral("Wand A");
        record = std::make_unique<DRUCKSCREEN_DATA>(QStringLiteral("Oben groß"), QStringLiteral("Oben mittel"),
                                                    QStringLiteral("Oben klein"), QStringLiteral("Unten groß"),
                                                    QStringLiteral("Unten mittel"), QStringLiteral("Unten klein"), 0, 0);
        record->kind = 0;
        setEditorHost(&host);
        dialog = std::make_unique<DruAreaDialog>(nullptr, record.get());
        ui = dialog->ui;
    }
    void TearDown() override
    {
        dialog.reset();
        setEditorHost(nullptr);
        KVTScriptClear();
        record.reset();
        PrintFixture::TearDown();
    }
    std::string list() const
    {
        std::ifstream in(QFile::encodeName(tmp_pvl_file_name).constData(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string preview()
    {
        QFile::remove(tmp_pvl_file_name);
        dialog->pvlPreview();
        return list();
    }
    QSize pictureSize() const { return QImage(QString::fromLocal8Bit(druPictureNamePng(0, nullptr, record->id, -1))).size(); }

    RecordingHost host;
    std::unique_ptr<DRUCKSCREEN_DATA> record;
    std::unique_ptr<DruAreaDialog> dialog;
    Ui_DruAreaDialog *ui = nullptr;
};

TEST_F(AreaDialog, FormFromTheRecord)
{
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Druckgrafik einfügen"));
    EXPECT_EQ(ui->spSizeBreite->text(), QStringLiteral("12.00"));
    EXPECT_EQ(ui->spSizeHoehe->text(), QStringLiteral("5.00"));
    EXPECT_TRUE(ui->cbRahmen->isChecked());
    EXPECT_FALSE(ui->cbDreh90->isChecked());
    EXPECT_TRUE(ui->cbUeberAuto->isChecked());
    EXPECT_FALSE(ui->cbUnterAuto->isChecked());
    EXPECT_TRUE(ui->wdUber->isEnabled());
    EXPECT_FALSE(ui->wdUnter->isEnabled());
    EXPECT_EQ(ui->leUber1->text(), QStringLiteral("Oben groß"));
    EXPECT_EQ(ui->leUnter3->text(), QStringLiteral("Unten klein"));
    // a graphic of no size prints nothing: 0.01 cm is the smallest size the fields keep
    for (ORVOSpinBox *box : {ui->spSizeBreite, ui->spSizeHoehe}) {
        EXPECT_EQ(box->minimum(), 0.01);
        EXPECT_EQ(box->maximum(), 999.99);
        EXPECT_EQ(box->decimals(), 2);
        box->setValue(1500);
        EXPECT_EQ(box->value(), 999.99);
    }
    // Any nonzero switch reads as checked.
    record->rotate90 = 7;
    dialog->initSettings();
    EXPECT_TRUE(ui->cbDreh90->isChecked());
}

TEST_F(AreaDialog, CopyButtonsAndStandardSettingsRestoreFromTheRecord)
{
    ui->cbUnterAuto->setChecked(true);
    for (QLineEdit *line : {ui->leUber1, ui->leUber2, ui->leUber3, ui->leUnter1, ui->leUnter2, ui->leUnter3})
        line->setText(QStringLiteral("neu"));
    // Each copy button restores its own line only.
    ui->pbCopyUber2->click();
    ui->pbCopyUnter3->click();
    EXPECT_EQ(ui->leUber1->text(), QStringLiteral("neu"));
    EXPECT_EQ(ui->leUber2->text(), QStringLiteral("Oben mittel"));
    EXPECT_EQ(ui->leUber3->text(), QStringLiteral("neu"));
    EXPECT_EQ(ui->leUnter2->text(), QStringLiteral("neu"));
    EXPECT_EQ(ui->leUnter3->text(), QStringLiteral("Unten klein"));
    // A copy button of a disabled group cannot be pressed.
    ui->cbUeberAuto->setChecked(false);
    EXPECT_FALSE(ui->pbCopyUber1->isEnabled());
    ui->pbCopyUber1->click();
    EXPECT_EQ(ui->leUber1->text(), QStringLiteral("neu"));
    // "Standardeinstellungen": the record's values, captions included.
    ui->spSizeBreite->setValue(3);
    ui->cbRahmen->setChecked(false);
    ui->pbReset->click();
    EXPECT_EQ(ui->spSizeBreite->value(), 12.0);
    EXPECT_TRUE(ui->cbRahmen->isChecked());
    EXPECT_TRUE(ui->cbUeberAuto->isChecked());
    EXPECT_FALSE(ui->cbUnterAuto->isChecked());
    EXPECT_FALSE(ui->wdUnter->isEnabled());
    EXPECT_EQ(ui->leUber1->text(), QStringLiteral("Oben groß"));
    EXPECT_EQ(ui->leUnter2->text(), QStringLiteral("Unten mittel"));
}

TEST_F(AreaDialog, OkStoresTheFormAndKeepsTheKindCancelKeepsEverything)
{
    auto edit = [this] {
        ui->spSizeBreite->setValue(0.5);
        ui->spSizeHoehe->setValue(7.25);
        ui->cbDreh90->setChecked(true);
        ui->cbRahmen->setChecked(false);
        ui->cbUeberAuto->setChecked(false);
        ui->cbUnterAuto->setChecked(true);
        ui->leUber1->setText(QStringLiteral("100 % Last"));
        ui->leUnter3->setText(QString());
    };
    // Cancel after previews: nothing of the record changes.
    record->kind = 0;
    edit();
    dialog->pvlPreview();
    dialog->pvlPreview();
    dialog->reject();
    EXPECT_EQ(record->graphicWidth, 12.0);
    EXPECT_EQ(record->graphicHeight, 5.0);
    EXPECT_EQ(record->rotate90, 0);
    EXPECT_EQ(record->frameOn, 1);
    EXPECT_EQ(record->captionOn, 1);
    EXPECT_EQ(record->subCaptionOn, 0);
    EXPECT_EQ(record->captionLarge, QStringLiteral("Oben groß"));
    EXPECT_EQ(record->subCaptionSmall, QStringLiteral("Unten klein"));
    EXPECT_EQ(record->kind, 0);

    // OK: the contour graphic stays a contour graphic.
    edit();
    dialog->accept();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(record->graphicWidth, 0.5);
    EXPECT_EQ(record->graphicHeight, 7.25);
    EXPECT_EQ(record->rotate90, 1);
    EXPECT_EQ(record->frameOn, 0);
    EXPECT_EQ(record->captionOn, 0);
    EXPECT_EQ(record->subCaptionOn, 1);
    EXPECT_EQ(record->captionLarge, QStringLiteral("100 % Last"));
    EXPECT_EQ(record->captionMedium, QStringLiteral("Oben mittel"));
    EXPECT_EQ(record->subCaptionSmall, QString());
    EXPECT_EQ(record->kind, 0);
}

TEST_F(AreaDialog, PreviewListOfTheGraphic)
{
    const std::string picture = "\256%PROJ%_dru95_scr_" + std::to_string(record->id) + ".png\257\n";
    ui->leUber2->setText(QStringLiteral("100 % Last"));
    ui->cbUnterAuto->setChecked(true);
    const std::string out = preview();
    EXPECT_EQ(out.rfind("#SETFLAGS\n 896\n\n#SETLAYOUT\n 4115\n", 0), 0u) << out;
    EXPECT_NE(inOrder(out, {"#CONTENTS\n Wand A \n", "Ausgew\204hlte Grafiken", "1.1. Oben gro\341",
                            "\316\010100 % Last\316\015", "Oben klein",
                            "0.000000 12.000000 0.000000 5.000000\n", "75 8 0 5 12 5 " + picture, " -1\n",
                            "Unten gro\341", "\316\010Unten mittel\316\015", "Unten klein"}),
              std::string::npos)
        << out;
    EXPECT_EQ(codeLines(out, " 1  ").size(), 4u);  // the frame

    // Turned, no frame, no captions: contents, heading and the 5 x 12 picture alone.
    ui->cbDreh90->setChecked(true);
    ui->cbRahmen->setChecked(false);
    ui->cbUeberAuto->setChecked(false);
    ui->cbUnterAuto->setChecked(false);
    const std::string plain = preview();
    EXPECT_TRUE(has(plain, "0.000000 5.000000 0.000000 12.000000\n75 8 0 12 5 12 " + picture));
    EXPECT_TRUE(codeLines(plain, " 1  ").empty());
    for (const char *caption : {"Oben", "Unten", "Last"})
        EXPECT_FALSE(has(plain, caption)) << caption;
    EXPECT_TRUE(has(plain, "Ausgew\204hlte Grafiken"));
}

// The preview's picture is the graphic's own, drawn by the main window from the record (its
// load case, quantity and camera), turned once per drawing; a graphic whose results are gone is
// named in place of a picture.
TEST_F(AreaDialog, PictureIsTheGraphicsOwnAndTurnedOncePerDrawing)
{
    const QString name = QString::fromLocal8Bit(druPictureNamePng(0, nullptr, record->id, -1));
    EXPECT_TRUE(name.startsWith(component_base + QStringLiteral("_dru95_scr_")));
    ui->cbDreh90->setChecked(true);
    preview();
    EXPECT_EQ(host.captures, QStringList{name});
    EXPECT_EQ(host.screens, QList<DRUCKSCREEN_DATA *>{record.get()});
    EXPECT_EQ(pictureSize(), QSize(2, 4));
    preview();
    EXPECT_EQ(pictureSize(), QSize(2, 4));  // drawn anew, then turned once
    ui->cbDreh90->setChecked(false);
    preview();
    EXPECT_EQ(pictureSize(), QSize(4, 2));
    // A line-diagram graphic keeps the picture made with it: nothing is drawn, nothing turned.
    record->kind = 3;
    ui->cbDreh90->setChecked(true);
    preview();
    EXPECT_EQ(host.captures.size(), 3);
    EXPECT_EQ(pictureSize(), QSize(4, 2));
    // Results gone: the reason stands where the picture would, and no picture block.
    record->kind = 0;
    record->treeType = LastfallType;
    record->view->text = QStringLiteral("LF 2");
    record->sourceState = ScreenSourceGone;
    host.resultsGone = true;
    const std::string gone = preview();
    EXPECT_TRUE(has(gone, "Diese Grafik wird nicht gedruckt: ihr Lastfall \"LF 2\" ist nicht mehr vorhanden."))
        << gone;
    EXPECT_FALSE(has(gone, "_dru95_")) << gone;
    // Without a registered main window nothing is drawn.
    setEditorHost(nullptr);
    EXPECT_TRUE(has(preview(), "Ausgew\204hlte Grafiken"));
}

TEST_F(AreaDialog, ViewerAndPrinterButtonsHandTheListOver)
{
    const int views = Count_PVL_View_Calls();
    ui->pbViewer->click();
    EXPECT_EQ(Count_PVL_View_Calls(), views + 1);
    EXPECT_EQ(QString::fromLocal8Bit(Last_PVL_View_File()), tmp_pvl_file_name);
    EXPECT_EQ(QString::fromLocal8Bit(Last_PVL_View_Project()), component_base);
    // The printer asks with its print dialog (cancelled here); the viewer is not called.
    bool printDialogShown = false;
    kvt::scriptAction([&](QWidget *) {
        printDialogShown = true;
        return 0;
    });
    ui->pbPrinter->click();
    EXPECT_TRUE(printDialogShown);
    EXPECT_EQ(Count_PVL_View_Calls(), views + 1);
    // Another sender writes the list and shows nothing.
    dialog->pvlPreview();
    EXPECT_EQ(Count_PVL_View_Calls(), views + 1);
    EXPECT_EQ(KVTScriptPending(), 0);
}

TEST_F(AreaDialog, ListThatCannotBeCreatedIsReported)
{
    tmp_pvl_file_name = QString::fromStdString(dir.file("fehlt/wand_tmp.pvl"));
    dialog->show();
    ui->spSizeBreite->setValue(20);
    QString title, text;
    kvt::scriptAction([&](QWidget *box) {
        title = box->windowTitle();
        if (auto *message = qobject_cast<QMessageBox *>(box))
            text = message->text();
        return 0;
    });
    const int views = Count_PVL_View_Calls();
    testing::internal::CaptureStdout();
    ui->pbViewer->click();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Fehler: Druckdatei: " + QFile::encodeName(tmp_pvl_file_name).toStdString() +
                       " konnte nicht angelegt werden\n");
    EXPECT_EQ(title, QStringLiteral("ABBRUCH"));
    EXPECT_EQ(text, QStringLiteral("Die Druckdatei kann nicht erzeugt werden!"));
    EXPECT_EQ(Count_PVL_View_Calls(), views);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(record->graphicWidth, 12.0);
}

// A preview that cannot be written to its end (the file size limit stands for a full disk) is no
// preview: "ABBRUCH", no viewer, the previous preview kept whole, the dialog open.
TEST_F(AreaDialog, ShortWriteIsReportedNotShown)
{
    const std::string whole = preview();
    ASSERT_GT(whole.size(), 200u);
    dialog->show();
    ui->leUber1->setText(QStringLiteral("neu"));
    const auto [title, views] = previewOnAFullDisk(ui->pbViewer);
    EXPECT_EQ(title, QStringLiteral("ABBRUCH"));
    EXPECT_EQ(views, 0);
    EXPECT_EQ(list(), whole);
    EXPECT_TRUE(dialog->isVisible());
}

} // namespace

// A graphic of no size prints nothing: OK with 0 in either size field (typed, ended by Return,
// Tab or the OK itself) shows the refusal and keeps the dialog and the record; the smallest size
// the fields keep, 0.01 cm, is taken.
TEST_F(AreaDialog, GraphicOfNoSizeIsRefused)
{
    kvt::guardNumberFields(dialog.get());
    dialog->show();
    for (const char *name : {"spSizeBreite", "spSizeHoehe"}) {
        SCOPED_TRACE(name);
        auto *field = dialog->findChild<QDoubleSpinBox *>(QString::fromLatin1(name));
        ASSERT_TRUE(field);
        for (int key : {int(Qt::Key_Return), int(Qt::Key_Tab), 0}) {
            QStringList shown;
            kvt::scriptAction([&shown](QWidget *w) {
                if (auto *m = qobject_cast<QMessageBox *>(w)) {
                    shown << m->text();
                    if (m->text().startsWith(QString::fromUtf8("„Breite")) &&
                        !qEnvironmentVariableIsEmpty("KOLPS_KEEP_PICTURES"))
                        m->grab().save(qEnvironmentVariable("KOLPS_KEEP_PICTURES") + "/druarea_refusal.png");
                }
                return int(QMessageBox::Ok);
            });
            field->setFocus();
            typeIntoNumberField(field, QStringLiteral("0"));
            if (key) {
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                QApplication::sendEvent(field, &press);
            }
            // Return tells at once; after Tab the OK does
            if (key != Qt::Key_Return)
                ui->buttonBox->button(QDialogButtonBox::Ok)->click();
            KVTScriptClear();
            ASSERT_EQ(shown.size(), 1) << key;
            EXPECT_TRUE(shown[0].contains(QString::fromUtf8(
                "0 liegt außerhalb des zulässigen Bereichs 0.01 bis 999.99 cm")))
                << shown[0].toStdString();
            EXPECT_NE(dialog->result(), int(QDialog::Accepted));
            EXPECT_EQ(record->graphicWidth, 12.0);
            EXPECT_EQ(record->graphicHeight, 5.0);
            typeIntoNumberField(field, QStringLiteral("12"));
        }
    }
    typeIntoNumberField(ui->spSizeHoehe, QStringLiteral("0,01"));
    ui->buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dialog->result(), int(QDialog::Accepted));
    EXPECT_DOUBLE_EQ(record->graphicHeight, 0.01);
}
