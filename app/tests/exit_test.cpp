// Leaving and saving: the exit dialog, "Ende" with its three answers, the close box and
// "Eingabedaten speichern", also when the data file or the result buffer file cannot be
// written.
#include "app/tests/calcfixture.h"
#include "app/tests/exitcode.h"

#include "app/editorsseam.h"
#include "app/exitdialog.h"
#include "Meba76qt/clt/cltcatalog.h"
#include "Meba76qt/clt/kolpaufbau.h"
#include "editor/kolpitemdialog.h"
#include "nachweise/nchwedit.h"
#include "nachweise/nchwverwaltung.h"
#include "orvoextr/einwirkung/einwdialog.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "testdata/support/sheetsteps.h"
#include "editor/kolpitemdialogform.h"
#include "editor/graphicsscene.h"
#include "editor/graphicsview.h"
#include "model/componentlock.h"
#include "model/datafileio.h"
#include "model/kolprecords.h"
#include "model/workingfiles.h"
#include "platform/orvowin/pvlviewwindow.h"
#include "platform/os/readrule.h"
#include "orvoextr/extrem/appresultfile.h"
#include "testdata/support/keptpictures.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSpinBox>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QTableWidget>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QApplication>
#include <QIcon>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QScreen>
#include <QtTest/QTest>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <functional>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// Answers the next exit dialog by clicking the button.
void clickInExitDialog(QPushButton *ExitDialog::*button)
{
    kvt::scriptAction([button](QWidget *box) {
        auto *d = dynamic_cast<ExitDialog *>(box);
        if (!d)
            return 0;
        (d->*button)->click();
        return d->result();
    });
}

// Whether selecting the scene item of the first point support selects its tree row.
bool sceneSelectsTree(MainWindow &w)
{
    QStandardItem *node = w.pointSupportGroup->child(0);
    QGraphicsItem *item = sceneItemOf(node);
    w.scene->clearSelection();
    w.treeSystem->clearSelection();
    item->setSelected(true);
    const bool selected = w.treeSystem->selectionModel()->isSelected(node->index());
    w.scene->clearSelection();
    return selected;
}

// Files beyond limit bytes cannot be written while it lives (the write fails, no signal).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit l = old;
        l.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }

private:
    rlimit old{};
    void (*oldHandler)(int) = nullptr;
};

// A result buffer file of one buffer of points points with two coordinates and one value.
QByteArray largeBufferFile(int points)
{
    std::vector<int32_t> head = {1, 1, 7, 0, 2, 1, 0, points};
    QByteArray bytes(reinterpret_cast<const char *>(head.data()), int(head.size() * sizeof(int32_t)));
    bytes.append(QByteArray(int(sizeof(double)) * 3 * points, '\0'));
    return bytes;
}

// The question before the refused data file is replaced (by a save, or the save a calculation
// or print start makes first); copy is the refused file's copy.
QString replaceRefusedQuestion(const QString &copy)
{
    return QStringLiteral("Die Datei ") + data_file_name +
           QStringLiteral(" wurde beim Öffnen nicht gelesen.\nEine Kopie der Datei liegt in ") + copy +
           QStringLiteral(".\nWird sie ersetzt, gehen ihre Ergebnisse und Bilder verloren.\nSoll sie "
                          "durch die Eingabe dieses Fensters ersetzt werden?");
}

// A file that lay beside a refused data file, after the "Ja" that replaced the file: the result
// buffer file is the new component's (no check results), every other result is gone.
QByteArray afterTheYes(const QString &file)
{
    return QFileInfo(file).fileName() == QFileInfo(appbuf_file_name).fileName() ? QByteArray(4, '\0')
                                                                                 : QByteArray("<missing>");
}

} // namespace

class ExitTest : public CalcTest {
protected:
    // A project with the point support "P1", saved, in an open window.
    void openProject()
    {
        writeProject([] {
            auto *s = new KOLP_POINTSUPPORT(0.0, 500.0, 1);
            setRecordName(s->name, QStringLiteral("P1"));
            meba95_data.pointSupports << s;
        });
        w = open();
        savedProject = fileBytes(data_file_name);
    }
    // Opens the window on a data file of these bytes, which it refuses, with the analysis files,
    // result buffer and a print-screen picture of that file beside it (returned): the refusal,
    // then the wall settings of the new component, "Höhe" 3000. The refused file's copy is the
    // only new file.
    QStringList openRefusedFile(const QByteArray &bytes);
    // The shipped example opened, calculated and given a print screen of its first result (its
    // first caption line in caption), every chapter of the print ticked.
    void openCalculatedWithAPrintScreen(QString *caption)
    {
        w = open();
        w->calcAct->trigger();
        ASSERT_TRUE(meba95_data.calc_state & 0x10);
        KVTScriptAnswer(1);
        w->addDruScreenArea();
        ASSERT_EQ(meba95_data.printScreens.size(), 1);
        *caption = meba95_data.printScreens[0]->captionLarge;
        tickEveryPrintChapter(*w);
    }
    QByteArray savedProject;
};

TEST_F(ExitTest, ExitDialogFormAndCodes)
{
    ExitDialog d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Beenden"));
    EXPECT_EQ(d.size(), QSize(382, 160));
    EXPECT_EQ(d.windowModality(), Qt::ApplicationModal);
    EXPECT_FALSE(d.windowIcon().isNull());
    struct Button {
        QPushButton *b;
        const char *name, *text;
        int iconSize, minWidth, code;
    };
    const std::vector<Button> buttons = {
        {d.butAbbruch, "butAbbruch", "&abbrechen", 20, 151, 0},
        {d.butExitNoSave, "butExitNoSave", "Ende &ohne zu speichern", 24, 181, 2},
        {d.butExitSave, "butExitSave", "Ende mit &Speichern", 24, 181, 1},
    };
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Button &b = buttons[i];
        SCOPED_TRACE(b.name);
        EXPECT_EQ(d.verticalLayout->itemAt(int(i))->widget(), b.b);
        EXPECT_EQ(b.b->objectName(), QString::fromLatin1(b.name));
        EXPECT_EQ(b.b->text(), QString::fromLatin1(b.text));
        EXPECT_EQ(b.b->toolTip(), QStringLiteral("abbrechen"));
        EXPECT_FALSE(b.b->icon().isNull());
        EXPECT_EQ(b.b->iconSize(), QSize(b.iconSize, b.iconSize));
        EXPECT_EQ(b.b->minimumSize(), QSize(b.minWidth, 41));
        EXPECT_EQ(b.b->font().family(), QStringLiteral("Arial"));
        EXPECT_EQ(b.b->font().pointSize(), 10);
        d.setResult(-5);
        b.b->click();
        EXPECT_EQ(d.result(), b.code);
    }
    EXPECT_FALSE(d.butExitSave->autoDefault());
    d.setResult(1);
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_EQ(d.result(), 0);
    keepPicture(d.grab(), "exitdialog.png");
}

TEST_F(ExitTest, GoingOnKeepsTheWindow)
{
    openProject();
    w->setWindowModified(true);
    clickInExitDialog(&ExitDialog::butAbbruch);
    EXPECT_EQ(exitCodeOf([this] { w->ExitClicked(); }), Stayed);
    EXPECT_EQ(KVTScriptPending(), 0);
    EXPECT_TRUE(w->isWindowModified());
    EXPECT_EQ(fileBytes(data_file_name), savedProject);
    EXPECT_TRUE(sceneSelectsTree(*w));
}

// "Ende ohne zu speichern" leaves the saved results as they are, after a change of the input as
// without one: the change and its outdated results were never saved.
TEST_F(ExitTest, EndingWithoutSavingKeepsTheSavedResults)
{
    for (bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "changed since reading" : "unchanged");
        openProject();
        w.reset();
        writeFile(appbuf_file_name, "results");
        w = open();
        meba95_data.loadedCalcState = 0x1e;
        meba95_data.calc_state = changed ? 0x0e : 0x1e;
        meba95_data.wall.width = 1234.0;  // not saved
        clickInExitDialog(&ExitDialog::butExitNoSave);
        EXPECT_EQ(exitCodeOf([this] { w->ExitClicked(); }), 0);
        // The window's selection links are cut before it goes.
        EXPECT_FALSE(sceneSelectsTree(*w));
        w.reset();
        EXPECT_EQ(fileBytes(appbuf_file_name), QByteArray("results"));
        EXPECT_EQ(fileBytes(data_file_name), savedProject);
    }
}

TEST_F(ExitTest, EndingWithSavingWritesEverything)
{
    for (bool printList : {true, false}) {
        SCOPED_TRACE(printList ? "with print list" : "without print list");
        openProject();
        for (const QString &f : {data_file_name, ini_file_name, appbuf_file_name, kvt_pvl_file_name,
                                 pvl_file_name})
            QFile::remove(f);
        if (printList)
            writeFile(pvl_file_name, "Druckliste");
        // An unsaved change (a view setting: the print list still fits the input) brings the
        // exit dialog; the component itself opened unmodified.
        EXPECT_FALSE(w->isWindowModified());
        w->setDirty(0, 0, 1);
        clickInExitDialog(&ExitDialog::butExitSave);
        EXPECT_EQ(exitCodeOf([this] { w->ExitClicked(); }), 0);
        EXPECT_TRUE(QFile::exists(data_file_name));
        EXPECT_TRUE(QFile::exists(ini_file_name));
        // No check results: the file holds the count 0.
        EXPECT_EQ(fileBytes(appbuf_file_name), QByteArray(4, '\0'));
        EXPECT_EQ(fileBytes(kvt_pvl_file_name), printList ? QByteArray("Druckliste") : QByteArray("<missing>"));
        EXPECT_FALSE(sceneSelectsTree(*w));
        w.reset();
    }
}

TEST_F(ExitTest, FailedDataWriteKeepsTheWindowAndTheFiles)
{
    openProject();
    writeFile(pvl_file_name, "Druckliste");
    writeFile(appbuf_file_name, "previous results");
    meba95_data.wall.width = 4321.0;
    w->setDirty(0, 0, 1);
    dataFileFailWriteAtLine = 3;
    // What the status line said before (the end of a calculation) must not stay; the window's
    // own start-up notes are out of the way first.
    QCoreApplication::processEvents();
    w->statusLabel->setText(QStringLiteral("Berechnung der Nachweise abgeschlossen"));
    const QString failed = QStringLiteral("Speichern fehlgeschlagen: die Eingabe ist nicht in %1 gespeichert, "
                                          "die gespeicherte Datei ist unver\u00e4ndert");

    // "Ende mit Speichern": one box, the window stays with its input and selection links.
    clickInExitDialog(&ExitDialog::butExitSave);
    recordBoxes();
    EXPECT_EQ(exitCodeOf([this] { w->ExitClicked(); }), Stayed);
    EXPECT_EQ(boxes.size(), 1u);
    clearBoxes();
    EXPECT_EQ(fileBytes(data_file_name), savedProject);
    EXPECT_EQ(fileBytes(appbuf_file_name), QByteArray("previous results"));
    EXPECT_FALSE(QFile::exists(kvt_pvl_file_name));
    EXPECT_TRUE(w->isWindowModified());
    EXPECT_DOUBLE_EQ(meba95_data.wall.width, 4321.0);
    EXPECT_EQ(w->statusLabel->text(), failed.arg(QDir::toNativeSeparators(data_file_name)));
    EXPECT_TRUE(sceneSelectsTree(*w));

    // "Eingabedaten speichern": one box, false, the mark stays.
    w->statusLabel->setText(QStringLiteral("Berechnung der Nachweise abgeschlossen"));
    recordBoxes(2);
    EXPECT_FALSE(w->fileSave());
    EXPECT_EQ(boxes.size(), 1u);
    clearBoxes();
    EXPECT_EQ(w->statusLabel->text(), failed.arg(QDir::toNativeSeparators(data_file_name)));
    w->resize(1100, 700);
    EXPECT_TRUE(keepPicture(w->grab(), QStringLiteral("save_failed_status.png")));
    EXPECT_TRUE(w->isWindowModified());
    EXPECT_TRUE(w->saveAct->isEnabled());
    EXPECT_EQ(fileBytes(data_file_name), savedProject);

    // The same when the data file's place cannot take a file.
    dataFileFailWriteAtLine = 0;
    setComponentFileNames(dir.path() + QStringLiteral("/C9"), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QFileInfo(data_file_name).fileName()));
    recordBoxes(2);
    EXPECT_FALSE(w->fileSave());
    EXPECT_EQ(boxes.size(), 1u);
    clearBoxes();
    EXPECT_TRUE(w->isWindowModified());
    EXPECT_EQ(w->statusLabel->text(), failed.arg(QDir::toNativeSeparators(data_file_name)));
    EXPECT_TRUE(w->statusLabel->text().endsWith(QStringLiteral("C9_00.inp gespeichert, die gespeicherte Datei ist unver\u00e4ndert")))
        << w->statusLabel->text().toStdString();
}

TEST_F(ExitTest, SavingClearsTheModifiedMark)
{
    openProject();
    meba95_data.wall.width = 4321.0;
    w->setDirty(0, 0, 1);
    EXPECT_TRUE(w->isWindowModified());
    EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("[*]")));
    recordBoxes();
    EXPECT_TRUE(w->fileSave());
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_FALSE(w->saveAct->isEnabled());
    EXPECT_NE(fileBytes(data_file_name), savedProject);
    EXPECT_TRUE(QFile::exists(ini_file_name));
    // The next change enables it again.
    w->setDirty(0, 0, 1);
    EXPECT_TRUE(w->saveAct->isEnabled());
}

// A data file refused at the start (here: of a newer version, with a .bak of an earlier refusal
// beside it) is saved over only on the user's word: "Eingabedaten speichern" and "Ende mit
// Speichern" ask, "Nein" is the default and Escape answers it, and with "Nein" the file, the
// window and its mark stay. "Ja" writes; the earlier .bak and the refused file's copy stay.
TEST_F(ExitTest, RefusedFileIsSavedOverOnlyOnTheUsersWord)
{
    const QByteArray earlier = "Sicherung einer früheren Fassung\n";
    const QByteArray refused = " 53\n Neuer\n";
    const QString bak = data_file_name + QStringLiteral(".bak");
    const QString copy = data_file_name + QStringLiteral(".bak2");
    writeFile(bak, earlier);
    writeFile(data_file_name, refused);
    const QString keep = qEnvironmentVariable("KOLPS_KEEP_PICTURES");
    QString refusal;
    kvt::scriptAction([&refusal, &keep](QWidget *box) {
        refusal = kvt::messageText(box);
        if (!keep.isEmpty())
            box->grab().save(keep + QStringLiteral("/refusedfile.png"));
        return 1;
    });
    KVTScriptAnswer(1);  // the wall settings of the component that delivered no wall
    w = open();
    KVTScriptClear();
    EXPECT_TRUE(refusal.endsWith(QStringLiteral("\nEine Kopie der Datei liegt in ") + copy +
                                 QStringLiteral(".")))
        << refusal.toStdString();
    EXPECT_EQ(fileBytes(copy), refused);
    w->setDirty(0, 0, 1);

    // The question, looked at and answered by a key of the user's.
    const QString question = replaceRefusedQuestion(copy);
    int asked = 0;
    auto answerWith = [&](int key, const char *picture) {
        kvt::scriptAction([&, key, picture](QWidget *box) {
            ++asked;
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Achtung"));
            EXPECT_EQ(kvt::messageText(box), question);
            auto *no = box->findChild<QPushButton *>(QStringLiteral("kvtMessageNo"));
            EXPECT_TRUE(no && no->isDefault());
            if (!keep.isEmpty() && picture)
                box->grab().save(keep + QLatin1Char('/') + QLatin1String(picture));
            QTest::keyClick(box, Qt::Key(key));
            EXPECT_FALSE(box->isVisible());  // the key answered
            return static_cast<QDialog *>(box)->result();
        });
    };
    answerWith(Qt::Key_Escape, "refusedquestion.png");
    EXPECT_FALSE(w->fileSave());
    EXPECT_EQ(w->statusLabel->text(),
              QStringLiteral("Nicht gespeichert: %1 bleibt, wie sie ist").arg(QDir::toNativeSeparators(data_file_name)));
    clickInExitDialog(&ExitDialog::butExitSave);
    answerWith(Qt::Key_Return, nullptr);
    EXPECT_EQ(exitCodeOf([this] { w->ExitClicked(); }), Stayed);
    KVTScriptClear();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(fileBytes(data_file_name), refused);
    EXPECT_TRUE(w->isWindowModified());

    // "Ja": written, and every copy stays as it was.
    KVTScriptAnswer(1);
    EXPECT_TRUE(w->fileSave());
    EXPECT_EQ(KVTScriptPending(), 0);
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_TRUE(fileBytes(data_file_name).startsWith(" 53\n"));
    EXPECT_EQ(fileBytes(bak), earlier);
    EXPECT_EQ(fileBytes(copy), refused);
}

// The next wall settings dialog: "Höhe" set to height, then its own OK.
void setWallHeight(int height)
{
    kvt::scriptAction([height](QWidget *box) {
        auto *d = qobject_cast<KOLPItemDialog *>(box);
        EXPECT_NE(d, nullptr) << "another dialog: " << box->metaObject()->className();
        if (!d)
            return 0;
        d->ui->sb_hoehe->setValue(height);
        d->ui->buttonBox->button(QDialogButtonBox::Ok)->click();
        return d->result();
    });
}

// The files of the component's folder with their bytes.
QMap<QString, QByteArray> folderFiles(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir(folder).entryList(QDir::Files))
        files.insert(name, fileBytes(folder + QLatin1Char('/') + name));
    return files;
}

QStringList ExitTest::openRefusedFile(const QByteArray &bytes)
{
    w.reset();
    resetWindowProject();
    for (const QString &name : QDir(dir.path()).entryList(QDir::Files))
        QFile::remove(dir.path() + QLatin1Char('/') + name);
    writeFile(data_file_name, bytes);
    // (The picture last.)
    const QStringList beside = {fem_base_name + QStringLiteral(".fem"), fem_base_name + QStringLiteral(".net"),
                                fem_base_name + QStringLiteral(".inp"), fem_base_name + QStringLiteral("0.inp"),
                                appbuf_file_name, jointResultFileName(0), component_base + QStringLiteral("NWLB.PVL"),
                                pvl_file_name, component_base + QStringLiteral("02.SPF"),
                                component_base + QStringLiteral("_dru95_scr_1.png")};
    for (const QString &f : beside)
        writeFile(f, "Ergebnis " + QFileInfo(f).fileName().toUtf8());
    const QMap<QString, QByteArray> before = folderFiles(dir.path());
    kvt::scriptAction([](QWidget *box) {
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Fehler"));
        return 1;
    });
    setWallHeight(3000);
    w = open();
    EXPECT_EQ(KVTScriptPending(), 0);
    QMap<QString, QByteArray> opened = folderFiles(dir.path());
    EXPECT_EQ(opened.take(QFileInfo(data_file_name).fileName() + QStringLiteral(".bak")), bytes);
    EXPECT_EQ(opened, before);
    return beside;
}

// A data file this program refuses (of a newer version, a version that is no whole number, the
// shipped example cut inside its check block at line 86) keeps everything beside it: its
// analysis files, result buffer and print-screen picture stay byte for byte when the window
// opens, after an edit, after "Nein" to replacing the file (which writes no file of the
// component at all: no settings either) and after leaving without saving. The window holds a
// new component with the wall just typed, nothing of the refused file. Only "Ja" lets the
// window's input take the component's place: then the results of the refused file go.
TEST_F(ExitTest, RefusedFileKeepsEverythingBesideItUntilTheUsersYes)
{
    QFile example(QStringLiteral(KOLPS_SOURCE_DIR "/examples/wand/wand_00.inp"));
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    const QList<QByteArray> exampleLines = example.readAll().split('\n');
    QByteArray cut;
    for (int i = 0; i < 85; ++i)
        cut += exampleLines.value(i) + '\n';
    const struct {
        const char *what;
        QByteArray bytes;
    } refusedFiles[] = {
        {"newer version", " 53\n Neuer\n"},
        {"version 52.5", "52.5\n Wand\n"},
        {"version nan", "nan\n Wand\n"},
        {"example cut at line 86", cut},
    };
    const QString keep = qEnvironmentVariable("KOLPS_KEEP_PICTURES");
    for (const auto &c : refusedFiles) {
        SCOPED_TRACE(c.what);
        const QStringList beside = openRefusedFile(c.bytes);
        const QMap<QString, QByteArray> kept = folderFiles(dir.path());
        const MEBA95_DATA &d = meba95_data;
        EXPECT_DOUBLE_EQ(d.wall.height, 3000.0);
        EXPECT_TRUE(d.openings.isEmpty() && d.pointSupports.isEmpty() && d.lineSupports.isEmpty()
                    && d.areaLoads.isEmpty() && d.lineLoads.isEmpty() && d.singleLoads.isEmpty());
        EXPECT_EQ(Global_EinwirkungsGruppe, nullptr);
        EXPECT_EQ(d.calc_state, 0);
        EXPECT_TRUE(w->isWindowModified());
        if (!keep.isEmpty() && c.bytes == cut) {
            w->setGeometry(0, 0, 1200, 800);
            w->show();
            QCoreApplication::processEvents();
            w->grab().save(keep + QStringLiteral("/refusedexample.png"));
            w->hide();
        }

        // An edit of the new component.
        setWallHeight(3100);
        w->wandAct->trigger();
        EXPECT_DOUBLE_EQ(d.wall.height, 3100.0);
        EXPECT_EQ(folderFiles(dir.path()), kept);

        // "Nein" to replacing the refused file: nothing of the component is written.
        KVTScriptAnswer(0);
        EXPECT_FALSE(w->fileSave());
        EXPECT_EQ(KVTScriptPending(), 0);
        EXPECT_EQ(folderFiles(dir.path()), kept);

        // Leaving without saving: "Ende ohne zu speichern", then the close box with "Ja".
        clickInExitDialog(&ExitDialog::butExitNoSave);
        EXPECT_EQ(exitCodeOf([this] { w->ExitClicked(); }), 0);
        EXPECT_EQ(folderFiles(dir.path()), kept);
        KVTScriptAnswer(QMessageBox::Yes);
        EXPECT_EQ(exitCodeOf([this] { EXPECT_TRUE(w->close()); }), 32768);
        EXPECT_EQ(folderFiles(dir.path()), kept);

        // "Ja": the window's input is the component now; the refused file's results go.
        KVTScriptAnswer(1);
        EXPECT_TRUE(w->fileSave());
        EXPECT_EQ(KVTScriptPending(), 0);
        EXPECT_TRUE(fileBytes(data_file_name).startsWith(" 53\n"));
        // (The result buffer file is the new component's: no check results.)
        for (const QString &f : beside)
            EXPECT_EQ(fileBytes(f), afterTheYes(f))
                << f.toStdString();
        EXPECT_TRUE(QFile::exists(ini_file_name));
        KVTScriptClear();
    }
}

// The refused file moved away while the window holds it: "Eingabedaten speichern" (Ctrl+S) still
// asks before anything beside it goes, and says the file is no longer there. "Nein" writes no
// file and removes nothing (results, buffer, pictures png and bmp compared byte for byte); "Ja"
// writes the window's input in its place, and only then the refused file's results go.
TEST_F(ExitTest, RefusedFileMovedAwayStillAsksBeforeAnythingBesideItGoes)
{
    const QStringList beside = openRefusedFile(" 53\n Neuer\n");
    writeFile(savedComponentBase() + QStringLiteral("_dru95_scr_1.bmp"), "Bild");
    const QString moved = dir.path() + QStringLiteral("/woanders.inp");
    ASSERT_TRUE(QFile::rename(data_file_name, moved));
    const QMap<QString, QByteArray> kept = folderFiles(dir.path());
    QString question;
    kvt::scriptAction([&question](QWidget *box) {
        question = kvt::messageText(box);
        keepPicture(box->grab(), "refusedmovedquestion.png");
        auto *no = box->findChild<QPushButton *>(QStringLiteral("kvtMessageNo"));
        EXPECT_TRUE(no && no->isDefault());
        QTest::keyClick(box, Qt::Key_Return);
        return static_cast<QDialog *>(box)->result();
    });
    w->saveAct->trigger();
    EXPECT_EQ(KVTScriptPending(), 0);
    KVTScriptClear();
    EXPECT_EQ(question, QStringLiteral("Die Datei ") + data_file_name +
                            QStringLiteral(" wurde beim Öffnen nicht gelesen. Sie liegt nicht mehr "
                                           "dort.\nEine Kopie der Datei liegt in ") +
                            data_file_name +
                            QStringLiteral(".bak.\nWird die Eingabe dieses Fensters dort "
                                           "gespeichert, gehen die Ergebnisse und Bilder dieser "
                                           "Datei verloren.\nSoll die Eingabe dieses Fensters dort "
                                           "gespeichert werden?"));
    EXPECT_EQ(folderFiles(dir.path()), kept);
    EXPECT_TRUE(w->isWindowModified());

    KVTScriptAnswer(1);
    w->saveAct->trigger();
    EXPECT_EQ(KVTScriptPending(), 0);
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_TRUE(fileBytes(data_file_name).startsWith(" 53\n"));
    EXPECT_EQ(fileBytes(moved), QByteArray(" 53\n Neuer\n"));
    for (const QString &f : beside)
        EXPECT_EQ(fileBytes(f), afterTheYes(f))
            << f.toStdString();
    KVTScriptClear();
}

// While the component's data file is a refused one, "Berechnung starten", "Druckvorschau" and
// "Drucken" write over nothing beside it in silence: each asks what a save over the file asks,
// and "Nein" (the default, here Return) writes no file and runs no analysis. "Ja" saves the
// window's input in the file's place (its copy stays), then the calculation runs and its files
// are the new input's.
TEST_F(ExitTest, RefusedFileIsCalculatedOverOnlyOnTheUsersWord)
{
    const QByteArray refused = "52.5\n Wand\n";
    const QStringList beside = openRefusedFile(refused);
    const QMap<QString, QByteArray> kept = folderFiles(dir.path());
    setLayup({0, 1, 0, 1, 0});
    addChecks();
    // The analysis writes its input and results beside the data file, as meshex and solvex do.
    int analyses = 0;
    setCalLastfaelle([&analyses](bool) {
        ++analyses;
        for (const char *suffix : {".inp", ".net", ".fem"}) {
            QFile f(fem_base_name + QLatin1String(suffix));
            if (f.open(QIODevice::WriteOnly))
                f.write("neu");
        }
        return 1;
    });
    struct SeamBack {
        ~SeamBack() { setCalLastfaelle({}); }
    } seamBack;

    const QString question = replaceRefusedQuestion(data_file_name + QStringLiteral(".bak"));
    const QString keep = qEnvironmentVariable("KOLPS_KEEP_PICTURES");
    int asked = 0;
    auto answer = [&](int key) {
        kvt::scriptAction([&, key](QWidget *box) {
            ++asked;
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Achtung"));
            EXPECT_EQ(kvt::messageText(box), question);
            auto *no = box->findChild<QPushButton *>(QStringLiteral("kvtMessageNo"));
            EXPECT_TRUE(no && no->isDefault());
            if (!keep.isEmpty() && asked == 1)
                box->grab().save(keep + QStringLiteral("/refusedcalcquestion.png"));
            QTest::keyClick(box, Qt::Key(key));
            return static_cast<QDialog *>(box)->result();
        });
    };
    int gestures = 0;
    for (QAction *gesture : {w->calcAct, w->printPreviewAct, w->printAct}) {
        SCOPED_TRACE(gesture->text().toStdString());
        answer(Qt::Key_Return);
        gesture->trigger();
        EXPECT_EQ(KVTScriptPending(), 0);
        EXPECT_EQ(asked, ++gestures);
        EXPECT_EQ(analyses, 0);
        EXPECT_EQ(folderFiles(dir.path()), kept);
        EXPECT_TRUE(meba95_data.holdsRefusedFile());
        EXPECT_TRUE(w->isWindowModified());
    }

    // "Ja": saved first, then calculated.
    KVTScriptAnswer(1);
    w->calcAct->trigger();
    EXPECT_EQ(KVTScriptPending(), 0);
    EXPECT_EQ(analyses, 1);
    EXPECT_FALSE(meba95_data.holdsRefusedFile());
    EXPECT_TRUE(fileBytes(data_file_name).startsWith(" 53\n"));
    EXPECT_EQ(fileBytes(data_file_name + QStringLiteral(".bak")), refused);
    for (const char *suffix : {".inp", ".net", ".fem"})
        EXPECT_EQ(fileBytes(fem_base_name + QLatin1String(suffix)), QByteArray("neu")) << suffix;
    EXPECT_FALSE(QFile::exists(beside.last()));  // the refused file's picture
    EXPECT_NE(meba95_data.calc_state & 0x10, 0);
}

// A new component in an empty folder: the input of its first wall settings is unsaved input.
// OK marks the window modified, and "Ende" (Ctrl+Q) asks before anything is dropped; going on
// keeps it, "Ende ohne zu speichern" leaves the folder as empty as it was. Escape or the close
// box in that first dialog (it has no Cancel) end the program only after the exit question:
// "Nein" keeps the dialog with what was typed.
TEST_F(WindowTest, NewComponentInputIsNeverDroppedWithoutAQuestion)
{
    ASSERT_TRUE(folderFiles(dir.path()).isEmpty());
    setWallHeight(3000);
    auto w = open();
    EXPECT_EQ(KVTScriptPending(), 0);
    EXPECT_DOUBLE_EQ(meba95_data.wall.height, 3000.0);
    EXPECT_TRUE(w->isWindowModified());
    EXPECT_TRUE(w->saveAct->isEnabled());
    EXPECT_EQ(w->exitAct->shortcut(), QKeySequence(QKeySequence::Quit));
    const QMap<QString, QByteArray> opened = folderFiles(dir.path());
    clickInExitDialog(&ExitDialog::butAbbruch);
    EXPECT_EQ(exitCodeOf([&w] { w->exitAct->trigger(); }), Stayed);
    EXPECT_EQ(KVTScriptPending(), 0);  // the exit dialog came
    clickInExitDialog(&ExitDialog::butExitNoSave);
    EXPECT_EQ(exitCodeOf([&w] { w->exitAct->trigger(); }), 0);
    EXPECT_EQ(KVTScriptPending(), 0);
    EXPECT_EQ(folderFiles(dir.path()), opened);
    EXPECT_FALSE(QFile::exists(data_file_name));
    w.reset();

    // Escape, then the close box, each answered "Nein": the dialog stays with "Höhe" 3000;
    // Escape answered "Ja" ends the start.
    resetWindowProject();
    QStringList questions;
    auto question = [&questions](int answer) {
        kvt::scriptAction([&questions, answer](QWidget *box) {
            auto *m = qobject_cast<QMessageBox *>(box);
            questions << box->windowTitle() + QLatin1Char('|') + (m ? m->text() : QString());
            return answer;
        });
    };
    kvt::scriptAction([](QWidget *box) {
        auto *d = qobject_cast<KOLPItemDialog *>(box);
        EXPECT_NE(d, nullptr);
        if (!d)
            return 0;
        EXPECT_FALSE(d->ui->buttonBox->button(QDialogButtonBox::Cancel)->isEnabled());
        d->ui->sb_hoehe->setValue(3000);
        QTest::keyClick(d, Qt::Key_Escape);
        EXPECT_TRUE(d->isVisible());
        d->close();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->ui->sb_hoehe->value(), 3000);
        QTest::keyClick(d, Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
        return d->result();
    });
    question(QMessageBox::No);
    question(QMessageBox::No);
    question(QMessageBox::Yes);
    w = open();
    EXPECT_EQ(KVTScriptPending(), 0);
    EXPECT_TRUE(w->startCancelled);
    const QString asked = QStringLiteral("Achtung|Programm beenden\nohne vorherhige\nDatensicherung ?");
    EXPECT_EQ(questions, QStringList({asked, asked, asked}));
    EXPECT_FALSE(QFile::exists(data_file_name));
}

TEST_F(ExitTest, CloseBoxAsksOnlyWithUnsavedChanges)
{
    openProject();
    w->setWindowModified(false);
    recordBoxes();
    EXPECT_EQ(exitCodeOf([this] { EXPECT_TRUE(w->close()); }), 32768);
    EXPECT_TRUE(boxes.empty());
    clearBoxes();
    EXPECT_FALSE(sceneSelectsTree(*w));
    w.reset();

    openProject();
    w->setWindowModified(true);
    bool noIsDefault = false;
    kvt::scriptAction([this, &noIsDefault](QWidget *box) {
        auto *m = qobject_cast<QMessageBox *>(box);
        boxes.push_back({box->windowTitle(), m ? m->text() : QString()});
        noIsDefault = m && m->defaultButton() == m->button(QMessageBox::No);
        return int(QMessageBox::No);
    });
    EXPECT_EQ(exitCodeOf([this] { EXPECT_FALSE(w->close()); }), Stayed);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Achtung"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("Programm beenden\nohne vorherhige\nDatensicherung ?"));
    EXPECT_TRUE(noIsDefault);
    EXPECT_TRUE(sceneSelectsTree(*w));
    clearBoxes();

    KVTScriptAnswer(QMessageBox::Yes);
    EXPECT_EQ(exitCodeOf([this] { EXPECT_TRUE(w->close()); }), 32768);
    // Nothing was saved on the way out.
    EXPECT_EQ(fileBytes(data_file_name), savedProject);
}

TEST_F(ExitTest, FailedResultBufferWriteKeepsThePreviousFile)
{
    openProject();
    // A buffer of some 1.2 MB in the result list.
    writeFile(appbuf_file_name, largeBufferFile(50000));
    {
        FILE *f = std::fopen(QFile::encodeName(appbuf_file_name).constData(), "rb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(Read_APP_Result_Buffers(f, Global_EinwirkungsGruppe, Global_NachweisGruppe), 1);
        std::fclose(f);
    }
    writeFile(appbuf_file_name, "previous results");
    meba95_data.calc_state |= 0x10;  // the check results are valid and stay with the project
    {
        // The data file and the settings fit, the buffers do not.
        FileSizeLimit limit(256 * 1024);
        clickInExitDialog(&ExitDialog::butExitSave);
        EXPECT_EQ(exitCodeOf([this] { w->ExitClicked(); }), 0);
    }
    EXPECT_EQ(fileBytes(appbuf_file_name), QByteArray("previous results"));
    EXPECT_NE(fileBytes(data_file_name), QByteArray("<missing>"));
    // No temporary file is left beside it.
    const QFileInfo buffer(appbuf_file_name);
    EXPECT_EQ(buffer.dir().entryList({buffer.fileName() + QLatin1Char('*')}, QDir::Files),
              QStringList(buffer.fileName()));
}

// The shipped example calculated, saved ("Eingabedaten speichern") and left with "Ende": nothing
// is unsaved, so the program ends without the exit question, and the results that belong to the
// saved input stay on disk and are read again when the component is reopened. A change after
// the save brings the question back.
TEST_F(WindowTest, SavedResultsSurviveTheExit)
{
    ShippedExampleRun run(dir.path());
    auto w = open();
    w->calcAct->trigger();
    ASSERT_TRUE(meba95_data.calc_state & 0x10);
    w->saveAct->trigger();
    EXPECT_FALSE(w->isWindowModified());
    const QStringList results = {fem_base_name + QStringLiteral(".fem"), fem_base_name + QStringLiteral(".net"),
                                 fem_base_name + QStringLiteral(".inp"), appbuf_file_name};
    for (const QString &f : results)
        ASSERT_TRUE(QFile::exists(f)) << f.toStdString();

    // No exit dialog: an unscripted one would answer "abbrechen" and the window would stay.
    EXPECT_EQ(exitCodeOf([&w] { w->ExitClicked(); }), 0);
    EXPECT_EQ(KVTScriptPending(), 0);
    for (const QString &f : results)
        EXPECT_TRUE(QFile::exists(f)) << f.toStdString();
    w.reset();

    // Reopened: the results are read, not thrown away, and show at once as after the
    // calculation: the contour view of load case 1 with the menu "Ergebnisse" active.
    resetWindowProject();
    w = open();
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("Ergebnisse eingelesen"));
    EXPECT_TRUE(meba95_data.calc_state & 0x08);
    EXPECT_EQ(w->viewMode(), 1);
    EXPECT_TRUE(w->ergMenu->isEnabled());
    EXPECT_FALSE(w->areaViewContour.isHidden());
    EXPECT_EQ(w->loadCaseCombo->currentIndex(), 0);
    EXPECT_FALSE(w->isWindowModified());
    if (!qEnvironmentVariableIsEmpty("KOLPS_KEEP_PICTURES")) {
        // The window as the user meets it: the results read, then "Verformung" after "Linien".
        const QString folder = qEnvironmentVariable("KOLPS_KEEP_PICTURES");
        auto keep = [&](const char *name) {
            QElapsedTimer drawn;
            drawn.start();
            while (drawn.elapsed() < 800)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            w->screen()->grabWindow(0).save(folder + QLatin1Char('/') + QLatin1String(name));
        };
        w->setGeometry(0, 0, 1600, 1000);
        w->show();
        keep("reopened.png");
        w->modeCombo->setCurrentIndex(w->modeCombo->findData(7));
        keep("lines.png");
        w->modeCombo->setCurrentIndex(w->modeCombo->findData(2));
        keep("deformed_after_lines.png");
        w->modeCombo->setCurrentIndex(w->modeCombo->findData(1));
        w->hide();
    }

    // "Linien" and "System" of the reopened component show it fitted, as "Verformung" does: the
    // whole panel in the view and filling it but for the fit's margin of 3 % of its larger side
    // on each side (1/1.06 = 0.94 of the view's width or height).
    for (const int mode : {7, 0}) {
        SCOPED_TRACE(mode);
        w.reset();
        resetWindowProject();
        w = open();
        ASSERT_EQ(w->viewMode(), 1);
        w->setGeometry(0, 0, 1600, 1000);
        w->show();
        QCoreApplication::processEvents();
        w->modeCombo->setCurrentIndex(w->modeCombo->findData(mode));
        QCoreApplication::processEvents();
        ASSERT_TRUE(w->view->isVisible());
        const QRectF panel = w->view->scene()->itemsBoundingRect();
        const QRectF seen = visibleSceneRect(w->view);
        EXPECT_TRUE(seen.adjusted(-1, -1, 1, 1).contains(panel))
            << seen.width() << " x " << seen.height() << " shown of " << panel.width() << " x " << panel.height();
        EXPECT_GT(std::max(panel.width() / seen.width(), panel.height() / seen.height()), 0.9);
        w->hide();
    }

    // Unsaved input: the question comes; "abbrechen" keeps the window.
    w->setDirty(0, 0, 1);
    clickInExitDialog(&ExitDialog::butAbbruch);
    EXPECT_EQ(exitCodeOf([&w] { w->ExitClicked(); }), Stayed);
    EXPECT_EQ(KVTScriptPending(), 0);
    w.reset();
    dropExampleChecks();
}

// The calculated, saved example: an OK (a tick) that changes nothing in "Nachweisverwaltung",
// the actions manager, "Wandeinstellungen" or "Druckeinstellungen" leaves the input unchanged
// (no "*", the results and their status line in place, the checks the same records), and "Ende"
// then keeps the result files. A changed value still counts as a change.
TEST_F(WindowTest, AnOkThatChangesNothingKeepsTheResults)
{
    ShippedExampleRun run(dir.path());
    ASSERT_TRUE(QFile::copy(QStringLiteral(KOLPS_SOURCE_DIR "/data/nachweis.def"),
                            dir.path() + "/nachweis.def"));
    setActionsEditor(Window_Edit_Einwirkungen);
    setChecksEditor([] { return Window_Edit_Nachweise(nullptr); });
    auto w = open();
    w->calcAct->trigger();
    ASSERT_TRUE(meba95_data.calc_state & 0x10);
    w->saveAct->trigger();
    ASSERT_FALSE(w->isWindowModified());
    const QString done = w->statusLabel->text();
    ASSERT_NE(done, resultsOutdatedText());
    const int mode = w->viewMode();
    ASSERT_EQ(mode, 1);
    NachweisGruppe *checks = Global_NachweisGruppe;
    ASSERT_GT(Count_NachweisGruppe_Nachweise(checks), 0);
    Nachweis *firstCheck = Get_NachweisGruppe_Nachweis(checks, 0);
    const size_t buffers = appResultList.size();
    ASSERT_GT(buffers, 0u);
    const QStringList results = {fem_base_name + QStringLiteral(".fem"), appbuf_file_name};

    auto okOf = [](QWidget *box) {
        auto *buttons = box->findChild<QDialogButtonBox *>();
        EXPECT_NE(buttons, nullptr);
        if (buttons)
            buttons->button(QDialogButtonBox::Ok)->click();
        return 1;
    };
    struct Case {
        const char *name;
        std::function<void()> ok;
    };
    const Case cases[] = {
        {"Nachweisverwaltung",
         [&] {
             runDialog({[] { clickControl(Nchw_Dialog_Button(NCHW_BTN_ENDE)); }},
                       [&] { w->nachweiseAct->trigger(); });
         }},
        {"Einwirkungsverwaltung",
         [&] {
             runDialog({[] { clickControl(Einw_Dialog_Button(EINW_BTN_FINISH)); }},
                       [&] { w->einwirkungenAct->trigger(); });
         }},
        {"Wandeinstellungen",
         [&] {
             kvt::scriptAction(okOf);
             w->KolpEinstellungen(false);
         }},
        {"Druckeinstellungen",
         [&] {
             kvt::scriptAction(okOf);
             w->DruckEinstellungen();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.ok();
        EXPECT_EQ(KVTScriptPending(), 0);
        KVTScriptClear();
        EXPECT_FALSE(w->isWindowModified());
        EXPECT_TRUE(meba95_data.calc_state & 0x10);
        EXPECT_TRUE(meba95_data.calc_state & 0x02);
        EXPECT_EQ(w->statusLabel->text().toStdString(), done.toStdString());
        EXPECT_TRUE(w->ergMenu->isEnabled());
        EXPECT_EQ(w->viewMode(), mode);
        EXPECT_EQ(Global_NachweisGruppe, checks);
        EXPECT_EQ(Get_NachweisGruppe_Nachweis(Global_NachweisGruppe, 0), firstCheck);
        EXPECT_EQ(appResultList.size(), buffers);
    }
    // Nothing unsaved: "Ende" asks nothing and the results stay on disk.
    EXPECT_EQ(exitCodeOf([&w] { w->ExitClicked(); }), 0);
    EXPECT_EQ(KVTScriptPending(), 0);
    for (const QString &f : results)
        EXPECT_TRUE(QFile::exists(f)) << f.toStdString();

    // A changed value is a change: the wall's name.
    kvt::scriptAction([&](QWidget *box) {
        static_cast<KOLPItemDialog *>(box)->ui->le_name->setText(QStringLiteral("Wand neu"));
        return okOf(box);
    });
    w->KolpEinstellungen(false);
    EXPECT_TRUE(w->isWindowModified());
    EXPECT_FALSE(meba95_data.calc_state & 0x10);
    EXPECT_EQ(w->statusLabel->text(), resultsOutdatedText());
    setActionsEditor({});
    setChecksEditor({});
    w.reset();
    dropExampleChecks();
}

// The OK of a sub-dialog of "Wandeinstellungen" acts at once: what it stored stands after the
// wall dialog's "Abbrechen" too, and is a change of the component like one the wall's OK makes.
// On the calculated, saved example each sub-dialog changes one value, OK, then "Abbrechen" of the
// wall: "*", the results outdated, "Ende" asks, and the next save writes the change (the data
// file differs from the one saved before the gesture and holds the new value).
TEST_F(WindowTest, ASubDialogsChangeOutlivesTheWallDialogsCancelMarked)
{
    ShippedExampleRun run(dir.path());
    auto w = open();
    // The wall dialog: button opens the sub-dialog, whose script ran first; then "Abbrechen".
    auto cancelWallAfter = [](const char *button) {
        kvt::scriptAction([button](QWidget *box) {
            auto *wall = qobject_cast<KOLPItemDialog *>(box);
            EXPECT_NE(wall, nullptr);
            if (!wall)
                return 0;
            if (std::string(button) == "pb_hersteller_benutzerdef")
                wall->MatFreiEinstellungen();  // enabled only with the own layup ticked
            else
                box->findChild<QPushButton *>(QLatin1String(button))->click();
            wall->ui->buttonBox->button(QDialogButtonBox::Cancel)->click();
            return wall->result();
        });
    };
    auto ok = [](QWidget *box) {
        box->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        return qobject_cast<QDialog *>(box)->result();
    };
    struct Case {
        const char *name;
        const char *button;
        std::function<int(QWidget *)> subDialog;
        std::function<bool()> stored;  // the change as the data object holds it
    };
    const Case cases[] = {
        {"Nachweiseinstellungen: Brandschutz", "pbDIN",
         [&](QWidget *box) {
             box->findChild<QGroupBox *>(QStringLiteral("gb_brnd_nchw"))->setChecked(true);
             return ok(box);
         },
         [] { return meba95_data.wall.brndNchw == 1; }},
        // The board's dialog writes at its own OK; the check settings are then cancelled.
        {"Nachweiseinstellungen: Brandschutzplatte", "pbDIN",
         [&](QWidget *box) {
             box->findChild<QGroupBox *>(QStringLiteral("gb_brnd_nchw"))->setChecked(true);
             for (const char *tick : {"cb_brnd_seite_v", "cb_brnd_protected_v", "cb_brnd_tf_free_v"})
                 box->findChild<QCheckBox *>(QLatin1String(tick))->setChecked(true);
             kvt::scriptAction([&](QWidget *board) {
                 board->findChild<QDoubleSpinBox *>(QStringLiteral("sb_brnd_platte_d"))->setValue(25.0);
                 return ok(board);
             });
             auto *platte = box->findChild<QPushButton *>(QStringLiteral("pb_brnd_platte_v"));
             EXPECT_TRUE(platte->isEnabled());
             platte->click();
             box->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
             return qobject_cast<QDialog *>(box)->result();
         },
         [] { return meba95_data.wall.brndPlatteWertV == 25.0; }},
        {"Berechnungseinstellungen", "pbCalculation",
         [&](QWidget *box) {
             auto *density = box->findChild<QSpinBox *>(QStringLiteral("sb_Density"));
             density->setValue(density->value() == 50 ? 60 : 50);
             return ok(box);
         },
         [density = meba95_data.kolp.density] { return meba95_data.kolp.density != density; }},
        {"Eigener Aufbau", "pb_hersteller_benutzerdef",
         [&](QWidget *box) {
             auto *table = box->findChild<QTableWidget *>(QStringLiteral("table_schicht"));
             auto *add = box->findChild<QPushButton *>(QStringLiteral("pb_new_lage"));
             while (table->rowCount() < 3 || table->rowCount() % 2 == 0)
                 add->click();
             box->findChild<QLineEdit *>(QStringLiteral("name"))->setText(QStringLiteral("Eigen 3"));
             return ok(box);
         },
         [] { return std::string(meba95_data.wall.layup.name) == "Eigen 3"; }},
        {"Detailnachweispunkte", "pbDetailPkt",
         [&](QWidget *box) {
             auto *table = box->findChild<QTableWidget *>(QStringLiteral("twDtlPoints"));
             EXPECT_EQ(table->rowCount(), 1);
             QTableWidgetItem *fix = table->item(0, 3);
             fix->setCheckState(fix->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
             return ok(box);
         },
         [fix = meba95_data.detailPoints.value(0) ? meba95_data.detailPoints[0]->isFixPoint : -1] {
             return meba95_data.detailPoints.size() == 1 && meba95_data.detailPoints[0]->isFixPoint != fix;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        w->calcAct->trigger();
        ASSERT_TRUE(meba95_data.calc_state & 0x10);
        w->saveAct->trigger();
        ASSERT_FALSE(w->isWindowModified());
        const QByteArray saved = fileBytes(data_file_name);
        ASSERT_FALSE(c.stored());

        cancelWallAfter(c.button);
        kvt::scriptAction(c.subDialog);
        EXPECT_EQ(w->KolpEinstellungen(false), int(QDialog::Rejected));
        EXPECT_EQ(KVTScriptPending(), 0);
        KVTScriptClear();
        EXPECT_TRUE(c.stored());
        EXPECT_TRUE(w->isWindowModified());
        EXPECT_TRUE(w->saveAct->isEnabled());
        EXPECT_FALSE(meba95_data.calc_state & 0x10);
        EXPECT_EQ(w->statusLabel->text(), resultsOutdatedText());
        // "Ende" asks; "abbrechen" keeps the window.
        int asked = 0;
        kvt::scriptAction([&asked](QWidget *box) {
            auto *d = dynamic_cast<ExitDialog *>(box);
            if (!d)
                return 0;
            ++asked;
            d->butAbbruch->click();
            return d->result();
        });
        EXPECT_EQ(exitCodeOf([&w] { w->ExitClicked(); }), Stayed);
        KVTScriptClear();
        EXPECT_EQ(asked, 1);
        // Saved, the change is in the data file.
        EXPECT_EQ(fileBytes(data_file_name), saved);
        w->saveAct->trigger();
        EXPECT_NE(fileBytes(data_file_name), saved);
        w.reset();
        resetWindowProject();
        w = open();
        EXPECT_TRUE(c.stored());
    }
    w.reset();
    dropExampleChecks();
}

// Opening "Wandeinstellungen" writes no stored value: the board width and axis distance typed in
// the check settings (150 and 160 mm, where the catalogue type has 185) stay through the wall
// dialog's "Abbrechen" and its OK without a change, and the data file saved after each is the
// one saved before. Another type chosen and cancelled leaves them too; chosen and confirmed,
// the type brings its own boards (a change, marked).
TEST_F(WindowTest, TheWallDialogKeepsTheBoardsTypedInTheCheckSettings)
{
    writeProject([] {
        meba95_data.wall.brettBreite = 150;
        meba95_data.wall.brettAchs = 160;
        meba95_data.wall.eBrettEqualBBrett = 0;
    });
    auto w = open();
    ASSERT_EQ(meba95_data.wall.brettBreite, 150);
    // The first save marks the state saved, which the file keeps: the second is the one to
    // compare with.
    ASSERT_TRUE(w->fileSave());
    ASSERT_TRUE(w->fileSave());
    const QByteArray saved = fileBytes(data_file_name);
    ASSERT_TRUE(saved.contains(" 150 160 "));
    const KOLP_WAND &wall = meba95_data.wall;
    const KOLP_AUFBAU *catalogue = cltTypeRecord(wall.productLine, wall.productType);
    ASSERT_NE(catalogue, nullptr);
    ASSERT_EQ(int(catalogue->b_x), 185);
    // Another type of the line: its boards are the line's 185 mm.
    const int otherType = wall.productType == 0 ? 1 : 0;
    const KOLP_AUFBAU *other = cltTypeRecord(wall.productLine, otherType);
    ASSERT_NE(other, nullptr);

    auto wallDialog = [&w](QDialogButtonBox::StandardButton button, int type) {
        kvt::scriptAction([button, type](QWidget *box) {
            auto *d = qobject_cast<KOLPItemDialog *>(box);
            EXPECT_NE(d, nullptr);
            if (!d)
                return 0;
            if (type >= 0)
                d->ui->cob_hersteller_typ->setCurrentIndex(d->ui->cob_hersteller_typ->findData(type));
            keepPicture(d->grab(), QStringLiteral("walldialog_type_%1.png").arg(type));
            d->ui->buttonBox->button(button)->click();
            return d->result();
        });
        w->wandAct->trigger();
        EXPECT_EQ(KVTScriptPending(), 0);
    };
    struct Gesture {
        const char *name;
        QDialogButtonBox::StandardButton button;
        int type;
    };
    for (const Gesture &g : {Gesture{"Abbrechen", QDialogButtonBox::Cancel, -1},
                             Gesture{"OK", QDialogButtonBox::Ok, -1},
                             Gesture{"anderer Typ, Abbrechen", QDialogButtonBox::Cancel, otherType}}) {
        SCOPED_TRACE(g.name);
        wallDialog(g.button, g.type);
        EXPECT_EQ(wall.brettBreite, 150);
        EXPECT_EQ(wall.brettAchs, 160);
        EXPECT_FALSE(w->isWindowModified());
        ASSERT_TRUE(w->fileSave());
        EXPECT_EQ(fileBytes(data_file_name), saved);
    }
    wallDialog(QDialogButtonBox::Ok, otherType);
    EXPECT_EQ(wall.productType, otherType);
    EXPECT_EQ(wall.brettBreite, int(other->b_x));
    EXPECT_EQ(wall.brettAchs, int(other->e_x));
    EXPECT_TRUE(w->isWindowModified());
}

// The print list a save leaves beside the data file ("_KVT.pvl") is the one of the input saved:
// after a change of the input the earlier print list (and the copy of an earlier save) no longer
// describes the component, so the save leaves no copy; once the list is made again, the save
// copies it. The status line says that the results no longer fit the changed input.
TEST_F(WindowTest, SaveCopiesOnlyTheCurrentPrintList)
{
    ShippedExampleRun run(dir.path());
    auto w = open();
    w->calcAct->trigger();
    ASSERT_TRUE(meba95_data.calc_state & 0x10);
    const std::string first = previewedPrintList(*w);
    ASSERT_FALSE(first.empty());
    w->saveAct->trigger();
    EXPECT_EQ(fileBytes(kvt_pvl_file_name).toStdString(), first);

    // A change of the input (here of the wall): the results shown no longer belong to it.
    EXPECT_EQ(w->statusLabel->text().left(9), QStringLiteral("Berechnun"));
    w->setDirty(1, 1, 1);
    EXPECT_EQ(w->statusLabel->text(),
              QStringLiteral("Eingabe ge\u00e4ndert: die Ergebnisse passen nicht mehr zur Eingabe"));
    EXPECT_EQ(w->statusLabel->text(), resultsOutdatedText());
    // Selecting a row of the system tree says the selection and keeps the note.
    QItemSelectionModel *rows = w->treeSystem->selectionModel();
    rows->select(w->wallTreeItem->index(), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(w->statusLabel->text(),
              QStringLiteral("Kein Objekt ausgew\u00e4hlt. \u2013 ") + resultsOutdatedText());
    if (!qEnvironmentVariableIsEmpty("KOLPS_KEEP_PICTURES")) {
        w->resize(1600, 1000);
        w->show();
        QCoreApplication::processEvents();
        w->statusBar()->grab().save(qEnvironmentVariable("KOLPS_KEEP_PICTURES") +
                                    "/status_selection_outdated.png");
        w->hide();
    }
    w->saveAct->trigger();
    EXPECT_TRUE(QFile::exists(pvl_file_name));  // the list itself stays for its viewer
    EXPECT_FALSE(QFile::exists(kvt_pvl_file_name));
    // Saved, the title has no mark: the status line no longer says the input is changed, and a
    // selection afterwards says the same.
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_EQ(w->statusLabel->text(),
              QStringLiteral("Kein Objekt ausgew\u00e4hlt. \u2013 Eingabe gespeichert: die Ergebnisse "
                             "passen nicht mehr zur Eingabe"));
    rows->clearSelection();
    rows->select(w->wallTreeItem->index(), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(w->statusLabel->text(),
              QStringLiteral("Kein Objekt ausgew\u00e4hlt. \u2013 ") + resultsOutdatedText(false));
    // Changed again: "geändert" with the mark.
    w->setDirty(1, 1, 1);
    EXPECT_EQ(w->statusLabel->text(),
              QStringLiteral("Kein Objekt ausgew\u00e4hlt. \u2013 ") + resultsOutdatedText());
    w->saveAct->trigger();
    EXPECT_EQ(w->statusLabel->text(),
              QStringLiteral("Kein Objekt ausgew\u00e4hlt. \u2013 ") + resultsOutdatedText(false));

    // A change that keeps the results (a view setting) keeps the status line.
    w->calcAct->trigger();
    ASSERT_TRUE(meba95_data.calc_state & 0x10);
    const QString done = w->statusLabel->text();
    w->setDirty(0, 0, 1);
    EXPECT_EQ(w->statusLabel->text(), done);
    // After the new run a selection is said alone.
    rows->clearSelection();
    rows->select(w->wallTreeItem->index(), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("Kein Objekt ausgew\u00e4hlt."));
    const std::string second = previewedPrintList(*w);
    ASSERT_FALSE(second.empty());
    w->saveAct->trigger();
    EXPECT_EQ(fileBytes(kvt_pvl_file_name).toStdString(), second);
    w.reset();
    dropExampleChecks();
}

// A component opened and saved without any change is written back byte for byte: the same data
// file (its element-number counter, a cut line's coordinates), and no copy of the print list
// where the last save left none. Here the shipped example, calculated, with a cut line and its
// print list, saved, its copy of the print list taken away, then opened afresh and saved twice.
TEST_F(WindowTest, ASaveWithoutAChangeWritesTheSameBytes)
{
    ShippedExampleRun run(dir.path());
    auto w = open();
    w->calcAct->trigger();
    ASSERT_TRUE(meba95_data.calc_state & 0x10);
    kvt::scriptAction([](QWidget *box) {
        static_cast<QDialog *>(box)->accept();
        return 1;
    });
    w->addCutLine();
    ASSERT_EQ(meba95_data.cutLines.size(), 1);
    ASSERT_FALSE(previewedPrintList(*w).empty());
    ASSERT_TRUE(w->fileSave());
    const QByteArray saved = fileBytes(data_file_name);
    w.reset();
    ASSERT_TRUE(QFile::remove(kvt_pvl_file_name));  // beside the saved file

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        resetWindowProject();
        w = open();
        ASSERT_FALSE(w->isWindowModified());
        ASSERT_TRUE(w->fileSave());
        EXPECT_EQ(fileBytes(data_file_name).toStdString(), saved.toStdString());
        EXPECT_FALSE(QFile::exists(kvt_pvl_file_name));
        w.reset();
    }
    dropExampleChecks();
}

// A component another opening writes (its lock held, naming a process of another user on another
// host): the window says at its opening who holds it and that it only reads it, its title says
// "schreibgesch\u00fctzt"; "Eingabedaten speichern" and "Ende mit Speichern" are refused with
// that reason, the window stays with its mark, and "Ende ohne zu speichern" leaves every file of
// the component as it was. Once the holder has let go, the next opening saves, and so does the
// save of a window that opened read-only while the holder lived.
TEST_F(ExitTest, AComponentAnotherWindowWritesOpensReadOnly)
{
    openProject();
    w.reset();
    auto holder = std::make_unique<ComponentLock>(base);
    ASSERT_TRUE(holder->held());
    writeFile(holder->path(), "4242\nanderswo\nkollege\n2026-12-16T08:05:00\n");
    const QMap<QString, QByteArray> before = folderFiles(dir.path());
    const QString reason = QStringLiteral("Das Bauteil wird bereits bearbeitet von Benutzer kollege auf Rechner "
                                          "anderswo (Prozess 4242, seit 16.12.2026 08:05 Uhr).");
    QStringList shown;
    keepTitledBox(&shown, "readonly-opening.png");
    w = open();
    EXPECT_EQ(shown, QStringList{"Warnung|" + reason + "\nEs wird nur zum Lesen ge\u00f6ffnet: Speichern ist in "
                                                        "diesem Fenster erst m\u00f6glich, wenn das Bauteil frei ist "
                                                        "und seine Eingabedatei unver\u00e4ndert."});
    EXPECT_EQ(w->windowTitle(), QStringLiteral("7Q-KOLP, Testwand [*] \u2013 schreibgesch\u00fctzt"));

    meba95_data.wall.width = 4321.0;
    w->setDirty(0, 0, 1);
    const QString refusal = "Fehler|Die Datei " + data_file_name
                            + " wurde nicht gespeichert: das Bauteil ist nur zum Lesen ge\u00f6ffnet.\n" + reason;
    shown.clear();
    keepTitledBox(&shown, "readonly-save.png");
    EXPECT_FALSE(w->fileSave());
    clickInExitDialog(&ExitDialog::butExitSave);
    keepTitledBox(&shown);
    EXPECT_EQ(exitCodeOf([this] { w->ExitClicked(); }), Stayed);
    EXPECT_EQ(shown, (QStringList{refusal, refusal}));
    EXPECT_TRUE(w->isWindowModified());
    EXPECT_EQ(folderFiles(dir.path()), before);
    clickInExitDialog(&ExitDialog::butExitNoSave);
    EXPECT_EQ(exitCodeOf([this] { w->ExitClicked(); }), 0);
    w.reset();
    EXPECT_EQ(folderFiles(dir.path()), before);
    EXPECT_EQ(KVTScriptPending(), 0);

    // The holder has let go; a journal beside the component that cannot be read is named at the
    // opening and stays, and the window only reads (the journal may name any of its files); once
    // the journal is gone, the next opening saves.
    holder.reset();
    const QString journal = data_file_name + QStringLiteral(".0badc0de.kolps-journal");
    writeFile(journal, "kein Protokoll\n");
    shown.clear();
    keepTitledBox(&shown, "journal-unreadable.png");
    w = open();
    EXPECT_EQ(shown, QStringList{"Warnung|Das Protokoll " + journal
                                 + " einer unterbrochenen Speicherung ist nicht lesbar; es bleibt stehen, und keine "
                                   "Datei wurde nach ihm ge\u00e4ndert.\nEine unterbrochene Speicherung des Bauteils "
                                   "l\u00e4sst sich weder sicher abschlie\u00dfen noch zur\u00fccknehmen; gespeichert "
                                   "werden kann erst, wenn ihr Protokoll gepr\u00fcft und entfernt ist."});
    EXPECT_TRUE(QFile::exists(journal));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("7Q-KOLP, Testwand [*] \u2013 schreibgesch\u00fctzt"));
    w.reset();
    ASSERT_TRUE(QFile::remove(journal));
    w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("7Q-KOLP, Testwand [*]"));
    meba95_data.wall.width = 4321.0;
    w->setDirty(0, 0, 1);
    EXPECT_TRUE(w->fileSave());
    EXPECT_NE(fileBytes(data_file_name), savedProject);

    // A window opened read-only saves once the holder has let go (the data file unchanged), and
    // its title then drops the mark.
    w.reset();
    ASSERT_TRUE(QFile::remove(journal));
    holder = std::make_unique<ComponentLock>(base);
    ASSERT_TRUE(holder->held());
    shown.clear();
    keepTitledBox(&shown);
    w = open();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("7Q-KOLP, Testwand [*] \u2013 schreibgesch\u00fctzt"));
    holder.reset();
    const QByteArray beforeSave = fileBytes(data_file_name);
    meba95_data.wall.width = 4567.0;
    w->setDirty(0, 0, 1);
    EXPECT_TRUE(w->fileSave());
    EXPECT_NE(fileBytes(data_file_name), beforeSave);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("7Q-KOLP, Testwand [*]"));
}

// The working folders in folder (TEMP of the example run).
QStringList workingFolders(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("kolps-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
}

// The shipped example calculated, given a print screen, printed and saved; then each input
// change a user makes on it (Ctrl+Right on the opening; a change in a sub-dialog kept through
// the wall dialog's "Abbrechen"; a move from the toolbox; the wall's height changed, calculated
// and printed again), each left without a save by "Ende ohne zu speichern" and by the close box
// ("Ja"). Every file beside the saved data file keeps its bytes, no working folder is left, and
// reopened the component has its results and its print screen, which its print draws.
TEST_F(ExitTest, AnUnsavedChangeLeavesEverySavedFileAsSaved)
{
    ShippedExampleRun run(dir.path());
    QString caption;
    ASSERT_NO_FATAL_FAILURE(openCalculatedWithAPrintScreen(&caption));
    ASSERT_FALSE(previewedPrintList(*w).empty());
    ASSERT_TRUE(w->fileSave());
    w.reset();
    EXPECT_EQ(workingFolders(dir.path()), QStringList());
    const QMap<QString, QByteArray> saved = folderFiles(dir.path());
    for (auto f = saved.begin(); f != saved.end(); ++f)
        EXPECT_FALSE(f.value().contains("/kolps-")) << f.key().toStdString();  // no working file named
    for (const char *suffix : {"95_00_fem0.inp", "95_00_fem.inp", "95_00_fem.net", "95_00_fem.fem", "NWLB.PVL",
                               "appbuf_00.buf", "95_00.pvl", "02.SPF", "95_00.ini", "_00.nad", "_00.inp"})
        ASSERT_TRUE(saved.contains(QStringLiteral("wand") + QLatin1String(suffix))) << suffix;

    auto arrowKeyOnTheOpening = [this] {
        QGraphicsItem *item = sceneItemOf(w->lochGroup->child(0));
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Right, Qt::ControlModifier);
        e.ignore();
        item->scene()->sendEvent(item, &e);
        EXPECT_TRUE(e.isAccepted());
    };
    auto subDialogThroughCancel = [this] {
        kvt::scriptAction([](QWidget *box) {
            auto *wall = qobject_cast<KOLPItemDialog *>(box);
            if (!wall)
                return 0;
            kvt::scriptAction([](QWidget *settings) {
                auto *density = settings->findChild<QSpinBox *>(QStringLiteral("sb_Density"));
                density->setValue(density->value() == 50 ? 60 : 50);
                settings->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
                return qobject_cast<QDialog *>(settings)->result();
            });
            wall->findChild<QPushButton *>(QStringLiteral("pbCalculation"))->click();
            wall->ui->buttonBox->button(QDialogButtonBox::Cancel)->click();
            return wall->result();
        });
        w->wandAct->trigger();
    };
    auto toolboxMove = [this] {
        ToolBoxDATA d;
        d.align = false;
        d.move = 1;
        d.dx = 10.0;
        QModelIndex index = w->lochGroup->child(0)->index();
        d.index = &index;
        w->applyToolboxSelection(d);
    };
    auto calculatedAndPrintedAgain = [this] {
        setWallHeight(2900);
        w->wandAct->trigger();
        w->calcAct->trigger();
        ASSERT_TRUE(meba95_data.calc_state & 0x10);
        ASSERT_FALSE(previewedPrintList(*w).empty());
    };
    const struct {
        const char *name;
        std::function<void()> change;
    } changes[] = {
        {"Strg+Rechts auf der \u00d6ffnung", arrowKeyOnTheOpening},
        {"Teildialog, dann Abbrechen", subDialogThroughCancel},
        {"Werkzeugkasten", toolboxMove},
        {"neu berechnet und gedruckt", calculatedAndPrintedAgain},
    };
    const struct {
        const char *name;
        std::function<int()> leave;
        int code;
    } exits[] = {
        {"Ende ohne zu speichern",
         [this] {
             clickInExitDialog(&ExitDialog::butExitNoSave);
             return exitCodeOf([this] { w->ExitClicked(); });
         },
         0},
        {"close box",
         [this] {
             KVTScriptAnswer(QMessageBox::Yes);
             return exitCodeOf([this] { EXPECT_TRUE(w->close()); });
         },
         32768},
    };
    for (const auto &c : changes)
        for (const auto &e : exits) {
            SCOPED_TRACE(std::string(c.name) + ", " + e.name);
            resetWindowProject();
            w = open();
            ASSERT_EQ(w->statusLabel->text(), QStringLiteral("Ergebnisse eingelesen"));
            c.change();
            EXPECT_TRUE(w->isWindowModified());
            EXPECT_EQ(e.leave(), e.code);
            EXPECT_EQ(KVTScriptPending(), 0);
            w.reset();
            EXPECT_EQ(folderFiles(dir.path()), saved);
            EXPECT_EQ(workingFolders(dir.path()), QStringList());
        }

    // Reopened: the saved results and the print screen, printed in its chapter.
    resetWindowProject();
    w = open();
    EXPECT_EQ(w->statusLabel->text(), QStringLiteral("Ergebnisse eingelesen"));
    ASSERT_EQ(meba95_data.printScreens.size(), 1);
    const std::string list = previewedPrintList(*w);
    char *dosCaption = toDosText(caption);
    EXPECT_NE(list.find(std::string("Ausgew\204hlte Grafiken")), std::string::npos);
    EXPECT_NE(list.find(dosCaption), std::string::npos) << list;
    std::free(dosCaption);
    EXPECT_EQ(list.find("Nicht gedruckt"), std::string::npos);
    w.reset();
    EXPECT_EQ(folderFiles(dir.path()), saved);
    dropExampleChecks();
}

// The print list's PDF through the viewer with the dialog's suggestion (Return): the dialog offers
// the saved component's folder and name, and the PDF stands there after "Ende ohne zu speichern".
// Beside "wand" lie components named like its result files ("wand_cut_1", "wand_dru95_a",
// "wand95_fug00_b"): wand's opening, run, print, save and exit leave each of their files byte for
// byte.
TEST_F(ExitTest, TheViewersPdfAndANeighbourComponentOutliveTheSession)
{
    ShippedExampleRun run(dir.path());
    const QStringList neighbour = {"wand_cut_1_00.inp", "wand_cut_195_00.pvl", "wand_cut_1_KVT.pvl",
                                   "wand_cut_1_cut_1_2_3_4.pvl", "wand_cut_1_dru95_scr_1.png", "wand_cut_1NWLB.PVL",
                                   "wand_cut_195_fug00_000.erg", "wand_cut_195_00_fem.fem",
                                   "wand_dru95_a_dru95_scr_1.png", "wand95_fug00_b95_fug00_000.erg"};
    for (const QString &name : neighbour)
        writeFile(dir.path() + QLatin1Char('/') + name, "Nachbar " + name.toLatin1());
    auto theirs = [&] {
        QMap<QString, QByteArray> files;
        for (const QString &name : neighbour)
            files.insert(name, fileBytes(dir.path() + QLatin1Char('/') + name));
        return files;
    };
    const QMap<QString, QByteArray> before = theirs();

    w = open();
    w->calcAct->trigger();
    ASSERT_TRUE(meba95_data.calc_state & 0x10);
    ASSERT_FALSE(previewedPrintList(*w).empty());
    ASSERT_TRUE(w->fileSave());
    EXPECT_EQ(theirs(), before);

    setWallHeight(2900);
    w->wandAct->trigger();
    w->calcAct->trigger();
    w->printPreviewAct->trigger();
    auto *viewer = qobject_cast<PvlViewWindow *>(Last_PVL_View_Window());
    ASSERT_NE(viewer, nullptr);
    EXPECT_FALSE(viewer->windowTitle().contains(QLatin1String("kolps-"))) << viewer->windowTitle().toStdString();
    QString offered;
    kvt::scriptAction([&offered](QWidget *box) {
        auto *dialog = qobject_cast<QFileDialog *>(box);
        if (!dialog)
            return int(QDialog::Rejected);
        offered = dialog->selectedFiles().value(0);
        return int(QDialog::Accepted);  // Return: the name offered
    });
    EXPECT_TRUE(viewer->savePdf());
    viewer->close();
    const QString pdf = dir.path() + QStringLiteral("/wand95_00.pdf");
    EXPECT_EQ(offered, pdf);
    clickInExitDialog(&ExitDialog::butExitNoSave);
    EXPECT_EQ(exitCodeOf([this] { w->ExitClicked(); }), 0);
    w.reset();
    EXPECT_TRUE(fileBytes(pdf).startsWith("%PDF"));
    EXPECT_EQ(theirs(), before);

    dropExampleChecks();
}

// The maker of working folders that never makes one (TEMP and the component's folder full).
char *noFolder(char *)
{
    return nullptr;
}

// Without any working folder the opening says so, "Berechnung starten" and the print are refused
// with the reason, and an input change left by "Ende ohne zu speichern" keeps every saved file
// (the results of the saved input too).
TEST_F(ExitTest, WithoutAnyWorkingFolderNothingSavedIsLost)
{
    ShippedExampleRun run(dir.path());
    w = open();
    w->calcAct->trigger();
    ASSERT_TRUE(meba95_data.calc_state & 0x10);
    ASSERT_TRUE(w->fileSave());
    w.reset();
    const QMap<QString, QByteArray> saved = folderFiles(dir.path());
    ASSERT_TRUE(saved.contains(QStringLiteral("wand95_00_fem.fem")));

    setMakeWorkingFolder(noFolder);
    resetWindowProject();
    QStringList boxes;
    keepTitledBox(&boxes, "no_working_folder.png");
    w = open();
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Warnung|Der Arbeitsordner f\u00fcr Berechnung und Druck konnte "
                                                "weder in TEMP noch neben der Eingabedatei angelegt werden.\n"
                                                "Berechnung und Druck sind gesperrt, damit die gespeicherten "
                                                "Ergebnisse erhalten bleiben; Eingaben k\u00f6nnen gespeichert "
                                                "werden.")});
    const QString refusal = QStringLiteral("Berechnung starten|Berechnung und Druck sind nicht m\u00f6glich: Ein "
                                           "Arbeitsordner konnte weder in TEMP noch neben der Eingabedatei angelegt "
                                           "werden.\nDie gespeicherten Ergebnisse bleiben unver\u00e4ndert; "
                                           "Eingaben k\u00f6nnen gespeichert werden.");
    setWallHeight(2900);
    w->wandAct->trigger();
    for (QAction *start : {w->calcAct, w->printPreviewAct}) {
        boxes.clear();
        kvt::scriptAction([&boxes](QWidget *box) {
            auto *message = qobject_cast<QMessageBox *>(box);
            boxes << box->windowTitle() + QStringLiteral("|") + (message ? message->text() : QString());
            return int(QMessageBox::Ok);
        });
        start->trigger();
        EXPECT_EQ(boxes, QStringList{refusal});
    }
    // A print screen's picture (the graphic dialog's preview) is not drawn over the saved one.
    DRUCKSCREEN_DATA screen(false);
    const QByteArray picture = druPictureNamePng(0, nullptr, screen.id, -1);
    EXPECT_EQ(w->writePrintScreenPng(&screen, picture.constData()), 0);
    EXPECT_FALSE(QFile::exists(QFile::decodeName(picture)));
    EXPECT_EQ(folderFiles(dir.path()), saved);
    clickInExitDialog(&ExitDialog::butExitNoSave);
    EXPECT_EQ(exitCodeOf([this] { w->ExitClicked(); }), 0);
    w.reset();
    setMakeWorkingFolder(nullptr);
    EXPECT_EQ(KVTScriptPending(), 0);
    EXPECT_EQ(folderFiles(dir.path()), saved);
    dropExampleChecks();
}

// A saved result file that cannot be read (a link to nothing) is named by the opening's warning
// and left out; the window works in its working folder, and the link stays as it is.
TEST_F(ExitTest, AnUnreadableResultFileIsNamedAndLeftOut)
{
    writeProject();
    const QString net = fem_base_name + QStringLiteral(".net");
    ASSERT_TRUE(QFile::link(dir.path() + QStringLiteral("/fehlt"), net));
    QStringList boxes;
    keepTitledBox(&boxes, "unreadable_result_file.png");
    w = open();
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Warnung|Die Datei ") + net +
                                 QStringLiteral(" kann nicht gelesen werden und wurde nicht in den Arbeitsordner "
                                                "kopiert.\nDiese Sitzung arbeitet ohne sie; sie bleibt, wie sie ist.")});
    EXPECT_TRUE(workingFilesActive());
    EXPECT_FALSE(workingFolderMissing());
    w.reset();
    EXPECT_EQ(QFileInfo(net).symLinkTarget(), dir.path() + QStringLiteral("/fehlt"));
}

// The lines of the readers about a working file (a damaged result file read from the working
// folder) name the saved file it stands for.
TEST_F(ExitTest, ReaderLinesNameTheSavedFile)
{
    writeProject();
    w = open();
    ASSERT_TRUE(workingFilesActive());
    const QString working = fem_base_name + QStringLiteral(".fem");
    ASSERT_TRUE(working.startsWith(workingFolder()));
    ReadReportCollector lines;
    testing::internal::CaptureStdout();
    readRefuseText(QFile::encodeName(working).toStdString(), 3, "Ergebnisse", "Datei besch\u00e4digt",
                   readSkipsRecord);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(lines.take(), std::vector<std::string>{"Datei " + QFile::encodeName(base).toStdString() +
                                                     "95_00_fem.fem, Zeile 3, Ergebnisse: Datei besch\u00e4digt, "
                                                     "der Satz wird \u00fcbergangen"});
}

// A window opened outside the example run puts its working folder into the test binary's own
// TEMP ("kolps-test-temp-<pid>-XXXXXX", removed after the last test), never into the user's.
TEST_F(ExitTest, TheWorkingFolderLiesInTheTestsOwnTemp)
{
    writeProject();
    w = open();
    const QString temp = QFile::decodeName(qgetenv("TEMP"));
    EXPECT_TRUE(QFileInfo(temp).fileName().startsWith(QStringLiteral("kolps-test-temp-%1-").arg(::getpid())))
        << temp.toStdString();
    EXPECT_TRUE(workingFolder().startsWith(temp + QStringLiteral("/kolps-"))) << workingFolder().toStdString();
}

// A print screen is input: the shipped example calculated with a print screen and saved, then
// changed and saved without results, keeps the screen in its data file through both saves;
// reopened, the status line names it as without a picture until the next calculation, and the
// next print calculates and prints it in its chapter under its caption, saved again with it.
TEST_F(ExitTest, APrintScreenOutlivesASaveWithoutResults)
{
    ShippedExampleRun run(dir.path());
    QString caption;
    ASSERT_NO_FATAL_FAILURE(openCalculatedWithAPrintScreen(&caption));
    ASSERT_TRUE(w->fileSave());
    setWallHeight(2900);
    w->wandAct->trigger();
    ASSERT_FALSE(meba95_data.calc_state & 0x10);
    ASSERT_TRUE(w->fileSave());
    w.reset();
    EXPECT_FALSE(QFile::exists(fem_base_name + QStringLiteral(".fem")));  // the save removed the results
    char *dosCaption = toDosText(caption);
    const std::string captionBytes = dosCaption;
    std::free(dosCaption);
    EXPECT_TRUE(fileBytes(data_file_name).contains(QByteArray::fromStdString(captionBytes)));

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        resetWindowProject();
        w = open();
        ASSERT_EQ(meba95_data.printScreens.size(), 1);
        if (round == 1) {
            EXPECT_EQ(w->statusLabel->text(),
                      QStringLiteral("Es liegen keine Ergebnisse vor \u2013 1 Druckgrafik ohne Bild bis zur n\u00e4chsten "
                                     "Berechnung"));
            if (!qEnvironmentVariableIsEmpty("KOLPS_KEEP_PICTURES")) {
                w->resize(1200, 800);
                w->show();
                QCoreApplication::processEvents();
                keepPicture(w->statusBar()->grab(), "status_screen_without_picture.png");
                w->hide();
            }
            // Saved again without results, the screen stays in the file.
            w->setDirty(0, 0, 1);
            ASSERT_TRUE(w->fileSave());
            EXPECT_TRUE(fileBytes(data_file_name).contains(QByteArray::fromStdString(captionBytes)));
        }
        const std::string list = previewedPrintList(*w);
        EXPECT_TRUE(meba95_data.calc_state & 0x10);
        EXPECT_NE(list.find(captionBytes), std::string::npos) << list;
        EXPECT_EQ(list.find("Nicht gedruckt"), std::string::npos) << list;
        ASSERT_TRUE(w->fileSave());
        w.reset();
    }
    dropExampleChecks();
}
