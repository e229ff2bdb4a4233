// The template store window and its form: object names and texts, button states by tab, the
// entry labels, and the messages and outcomes of saving, loading, deleting and renaming.
#include "editor/pscstoragemanager.h"

#include "platform/orvowin/script.h"
#include "formcheck.h"
#include "scriptedbox.h"
#include "testdata/support/tempdir.h"

#include <QDialog>
#include <QMessageBox>
#include <QSignalSpy>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct Value {
    int n = 0;
};

int writeValue(FILE *fp, void *record)
{
    return std::fprintf(fp, " %d\r\n", static_cast<Value *>(record)->n) > 0;
}

int readValue(FILE *fp, void *record)
{
    return std::fscanf(fp, " %d", &static_cast<Value *>(record)->n) == 1;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class PscWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("DRAM", dir.path().c_str(), 1);
        KVTScriptClear();
    }
    void TearDown() override
    {
        KVTScriptClear();
        unsetenv("DRAM");
    }
    std::unique_ptr<PSC_DataStorageManager> window()
    {
        return std::make_unique<PSC_DataStorageManager>("TEST", "Test", &value, readValue,
                                                        writeValue);
    }
    void saveAs(PSC_DataStorageManager &w, const QString &name, int n)
    {
        value.n = n;
        w.le_bezeichnung->setText(name);
        w.pb_save->click();
    }
    TempDir dir{"pscwin"};
    Value value;
    QStringList texts;
};

} // namespace

TEST(PscForm, WidgetsTextsAndStartPage)
{
    QDialog dialog;
    Ui_PSC_DataStorageManager form;
    form.setupUi(&dialog);
    EXPECT_EQ(dialog.objectName(), "PSC_DataStorageManager");
    EXPECT_EQ(dialog.size(), QSize(517, 431));
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(dialog.windowTitle(), "Vorlagen [*]");
    EXPECT_EQ(form.tabWidget->currentIndex(), 2);
    const struct {
        const char *tab;
        const char *tabText;
        const char *label;
        const char *labelText;
        const char *list;
        const char *picture;
    } pages[] = {
        {"tab", "speichern", "lbl_speichern", "aktuell gespeicherte ", "lw_speichern",
         "Save_PSC_Data.png"},
        {"tab_2", "laden", "lbl_laden", "aktuell gescheicherte ", "lw_laden", "Load_PSC_Data.png"},
        {"tab_3", "bearbeiten", "lbl_bearbeiten", "aktuell gescheicherte ", "lw_bearbeiten",
         "Work_PSC_Data.png"},
    };
    for (int i = 0; i < 3; ++i) {
        const auto &p = pages[i];
        QWidget *page = dialog.findChild<QWidget *>(p.tab);
        ASSERT_TRUE(page) << p.tab;
        EXPECT_EQ(form.tabWidget->indexOf(page), i);
        EXPECT_EQ(form.tabWidget->tabText(i), p.tabText);
        EXPECT_EQ(page->findChild<QLabel *>(p.label)->text(), p.labelText);
        const QString sheet = page->findChild<QListWidget *>(p.list)->styleSheet();
        EXPECT_TRUE(sheet.startsWith(QStringLiteral("background-image: url(:/images/images/") +
                                     p.picture + ");\nbackground-position: bottom right;\n"))
            << p.list;
        EXPECT_EQ(sheet.contains("background-attachment: fixed;"), i > 0) << p.list;
    }
    const char *buttons[][2] = {{"pb_rename", "&umbenennen"}, {"pb_abbruch", "a&bbrechen"},
                                {"pb_save", "&speichern"},    {"pb_laden", "&laden"},
                                {"pb_delete", "l&öschen"},    {"pb_ok", "&Ok"}};
    for (const auto &b : buttons)
        EXPECT_EQ(dialog.findChild<QPushButton *>(b[0])->text(), QString::fromUtf8(b[1])) << b[0];
    EXPECT_EQ(dialog.findChild<QLabel *>("lbl_bezeichnung")->text(), "Bezeichnung");
    EXPECT_TRUE(dialog.findChild<QLineEdit *>("le_bezeichnung"));
}

TEST_F(PscWindow, TitleTabAndButtonStates)
{
    auto w = window();
    EXPECT_EQ(w->windowTitle(), "Test speichern und laden");
    EXPECT_EQ(w->tabWidget->currentIndex(), 0);
    const bool expected[3][6] = {{true, false, false, false, true, false},
                                 {false, true, false, false, true, false},
                                 {false, false, true, true, true, true}};
    for (int tab : {2, 1, 0}) {
        w->tabWidget->setCurrentIndex(tab);
        QPushButton *b[6] = {w->pb_save, w->pb_laden, w->pb_rename,
                             w->pb_delete, w->pb_abbruch, w->pb_ok};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(b[i]->isEnabled(), expected[tab][i]) << tab << " " << i;
    }
    w->set_buttons_activity(5);
    EXPECT_TRUE(w->pb_save->isEnabled());
}

TEST_F(PscWindow, SaveLoadAndTheirMessages)
{
    auto w = window();
    QSignalSpy accepted(w.get(), &QDialog::accepted);

    answerBox(&texts, QMessageBox::Ok);
    saveAs(*w, "   ", 1);
    EXPECT_EQ(texts.value(0), "Bitte geben Sie einen lesbaren Namen für das zu speichernde "
                              "Lastschema ein.");
    EXPECT_EQ(accepted.count(), 0);

    saveAs(*w, "  Wand A ", 5);
    EXPECT_EQ(accepted.count(), 1);
    saveAs(*w, "Wand B", 6);
    ASSERT_EQ(w->lw_laden->count(), 2);
    auto *label = qobject_cast<QLabel *>(w->lw_laden->itemWidget(w->lw_laden->item(0)));
    ASSERT_TRUE(label);
    EXPECT_TRUE(label->text().startsWith(
        "<html><head/><body><p><span style=\" font-size:10pt;\">Wand A</span><br/>"
        "<span style=\" color:#757575;\">gespeichert am "));
    EXPECT_EQ(w->lw_bearbeiten->item(0)->sizeHint().height(), 34);

    // The same name again: No keeps the file, the question shows the text as typed.
    const QByteArray before = fileBytes(PSC_StorePath());
    answerBox(&texts, QMessageBox::No);
    saveAs(*w, " Wand A", 7);
    EXPECT_EQ(texts.value(1), "Der Datensatz mit der Bezeichnung\n Wand A\nexistiert bereits! "
                              "Soll der Datensatz überschrieben werden?");
    EXPECT_EQ(fileBytes(PSC_StorePath()), before);

    // Loading the second entry fills the record and closes the window.
    w->tabWidget->setCurrentIndex(1);
    w->lw_laden->setCurrentRow(1);
    EXPECT_EQ(w->le_bezeichnung->text(), "Wand B");
    value.n = 0;
    w->pb_laden->click();
    EXPECT_EQ(value.n, 6);
    EXPECT_EQ(accepted.count(), 3);
}

TEST_F(PscWindow, EditsAreWrittenOnOkOnlyAndFailuresKeepTheWindowOpen)
{
    {
        auto first = window();
        saveAs(*first, "a", 1);
        saveAs(*first, "b", 2);
    }
    auto w = window();
    const QByteArray before = fileBytes(PSC_StorePath());
    w->tabWidget->setCurrentIndex(2);
    w->lw_bearbeiten->setCurrentRow(0);
    w->pb_delete->click();
    EXPECT_EQ(w->lw_bearbeiten->count(), 1);
    EXPECT_EQ(w->le_bezeichnung->text(), "b");
    w->le_bezeichnung->setText("  c  ");
    w->pb_rename->click();
    w->pb_abbruch->click();
    EXPECT_EQ(fileBytes(PSC_StorePath()), before);
    EXPECT_EQ(w->lw_bearbeiten->count(), 2);

    // A store that cannot be written: message, window open, edits kept.
    w->show();
    w->lw_bearbeiten->setCurrentRow(0);
    w->pb_delete->click();
    PSC_SetTempFileOpener([](const char *) { return std::fopen("/dev/full", "wb"); });
    answerBox(&texts, QMessageBox::Ok);
    w->pb_ok->click();
    PSC_SetTempFileOpener(nullptr);
    EXPECT_EQ(texts.value(0),
              QStringLiteral("Die Vorlagendatei %1 konnte nicht geschrieben werden.")
                  .arg(PSC_StorePath()));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(PSC_Changed(), 1);
    EXPECT_EQ(fileBytes(PSC_StorePath()), before);

    w->pb_ok->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->lw_bearbeiten->count(), 1);
    EXPECT_FALSE(fileBytes(PSC_StorePath()).contains("~~~~~ a\r\n"));
}

TEST_F(PscWindow, DamagedPayloadIsRefusedAndTheWindowStays)
{
    QFile file(QString::fromStdString(dir.path()) + "/editor_tests.PSC");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("##### TEST\r\n~~~~~ kaputt\r\n~~~~~ 0\r\n keine Zahl\r\n\r\n");
    file.close();
    auto w = window();
    w->show();
    w->tabWidget->setCurrentIndex(1);
    w->lw_laden->setCurrentRow(0);
    value.n = 4;
    answerBox(&texts, QMessageBox::Ok);
    w->pb_laden->click();
    EXPECT_EQ(texts, QStringList{"Die Vorlage ist fehlerhaft und wird nicht geladen."});
    EXPECT_EQ(value.n, 4);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(PscWindow, WithoutStorePathSavingSaysSo)
{
    unsetenv("DRAM");
    auto w = window();
    answerBox(&texts, QMessageBox::Ok);
    saveAs(*w, "x", 1);
    EXPECT_EQ(texts, QStringList{"Die Vorlagendatei kann nicht angelegt werden."});
}

TEST_F(PscWindow, Picture)
{
    {
        auto first = window();
        saveAs(*first, "Decke 5-lagig", 1);
        saveAs(*first, "Wand 3-lagig", 2);
    }
    auto w = window();
    w->tabWidget->setCurrentIndex(2);
    w->lw_bearbeiten->setCurrentRow(1);
    saveDialogPicture(*w, "pscstoragemanager.png");
}
