// Message boxes (answered by the script queue), file filters, the MIME table and the small
// conversions.
#include "editor/messagehelpers.h"

#include "platform/orvowin/script.h"
#include "testdata/support/keptpictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// Checks message boxes, file dialog filters, MIME lookups and small conversions against fixed
// expected values. The box tests first queue an answer, either an action or a plain number, and
// then call the helper that opens the box, so the queue replies in place of a user. expectBox
// fills a BoxSeen while the box is open, and the test reads it once the helper has returned. The
// queue is shared, which is why the box tests clear it before use and two of them check at the end
// that nothing is pending.
struct BoxSeen {
    QString title;
    QString text;
    QString informative;
    bool hasInformativeLabel = false;
    Qt::WindowModality modality = Qt::NonModal;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
};

// Queues an action that records the box and clicks the button at index click (-1: none, then
// the action answers with answer).
void expectBox(BoxSeen &seen, int click, int answer = 0)
{
    // The action holds a reference to seen, so the caller's BoxSeen has to live until the box is
    // answered. click and answer are copied, because expectBox has returned by then.
    kvt::scriptAction([&seen, click, answer](QWidget *widget) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        EXPECT_TRUE(box);
        // EXPECT_TRUE doesn't leave the action, so this return keeps a null box from being used
        // below.
        if (!box)
            return answer;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.informative = box->informativeText();
        // Found by Qt's internal object name, since an empty informativeText() can't tell a
        // missing label from an empty one.
        seen.hasInformativeLabel =
            box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")) != nullptr;
        seen.modality = box->windowModality();
        seen.icon = box->icon();
        const QList<QAbstractButton *> buttons = box->buttons();
        for (QAbstractButton *b : buttons)
            seen.buttons << b->text();
        if (box->defaultButton())
            seen.defaultButton = box->defaultButton()->text();
        if (click >= 0) {
            // The buttons in the order they were added.
            QList<QAbstractButton *> ordered;
            // Accept buttons go to the front and the others to the back, so in a two-button
            // question 0 is the accepting button and 1 the other one, whatever order buttons()
            // has. Several accept buttons would come out reversed.
            for (QAbstractButton *b : buttons)
                if (box->buttonRole(b) == QMessageBox::AcceptRole)
                    ordered.prepend(b);
                else
                    ordered.append(b);
            ordered.at(click)->click();
        }
        return answer;
    });
}

} // namespace

TEST(MessageBoxes, InformationAndWarning)
{
    KVTScriptClear();
    const QString app = QCoreApplication::applicationName();
    BoxSeen info;
    expectBox(info, -1, QMessageBox::Ok);
    showInformation(nullptr, "Hinweis", "Berechnung beendet", QString());
    EXPECT_EQ(info.title, app + " - Hinweis");
    EXPECT_EQ(info.text, "Berechnung beendet");
    EXPECT_TRUE(info.informative.isEmpty());
    EXPECT_FALSE(info.hasInformativeLabel);
    // Without a parent the box blocks the whole application; with one, as in the second half, it
    // blocks that window alone.
    EXPECT_EQ(info.modality, Qt::ApplicationModal);
    EXPECT_EQ(info.icon, QMessageBox::Information);
    EXPECT_EQ(info.buttons.size(), 1);

    QWidget parent;
    BoxSeen warning;
    expectBox(warning, -1, QMessageBox::Ok);
    // The %1 in the title must come through as it stands and not be taken for a placeholder.
    showWarning(&parent, "Achtung %1", "Datei fehlt", "Bitte pr\u00fcfen Sie den Pfad.");
    EXPECT_EQ(warning.title, app + " - Achtung %1");
    EXPECT_EQ(warning.informative, QString::fromUtf8("Bitte prüfen Sie den Pfad."));
    EXPECT_TRUE(warning.hasInformativeLabel);
    EXPECT_EQ(warning.modality, Qt::WindowModal);
    EXPECT_EQ(warning.icon, QMessageBox::Warning);
    // A helper that opened no box would leave its action in the queue and show up here.
    EXPECT_EQ(KVTScriptPending(), 0);
}

TEST(MessageBoxes, QuestionAndDeleteConfirmation)
{
    KVTScriptClear();
    BoxSeen question;
    expectBox(question, 0);
    EXPECT_TRUE(askQuestion(nullptr, "Frage", "Speichern?", "", "Speichern", "Verwerfen"));
    EXPECT_EQ(question.icon, QMessageBox::Question);
    EXPECT_EQ(question.defaultButton, "Speichern");
    EXPECT_TRUE(question.buttons.contains("Verwerfen"));
    EXPECT_FALSE(question.hasInformativeLabel);

    BoxSeen no;
    expectBox(no, 1);
    EXPECT_FALSE(askQuestion(nullptr, "Frage", "Speichern?", "", "Ja", "Nein"));

    // Fixed answers: 1 accepts, anything else rejects (a closed box).
    KVTScriptAnswer(1);
    EXPECT_TRUE(askQuestion(nullptr, "Frage", "?", "", "Ja", "Nein"));
    KVTScriptAnswer(0);
    EXPECT_FALSE(askQuestion(nullptr, "Frage", "?", "", "Ja", "Nein"));

    BoxSeen remove;
    expectBox(remove, 1);
    EXPECT_FALSE(confirmDelete(nullptr, "Löschen", "Lastfall 3 löschen?", "Ergebnisse gehen verloren."));
    // confirmDelete brings its own captions, while askQuestion gets them from the caller. The
    // ampersands mark the shortcut letters and belong to what text() returns.
    EXPECT_EQ(remove.defaultButton, "&Delete");
    EXPECT_TRUE(remove.buttons.contains("Do &Not Delete"));
    EXPECT_TRUE(remove.hasInformativeLabel);
    BoxSeen yes;
    expectBox(yes, 0);
    EXPECT_TRUE(confirmDelete(nullptr, "Löschen", "Lastfall 3 löschen?", ""));
    EXPECT_EQ(KVTScriptPending(), 0);
}

TEST(FileDialogFilter, SortedPatternsOrAnAsterisk)
{
    // The patterns are sorted, whatever order they were passed in. An empty list falls back to
    // *.*, so the dialog still offers files.
    EXPECT_EQ(fileDialogFilter("Bilder", {"png", "bmp"}), "Bilder (*.bmp *.png)");
    EXPECT_EQ(fileDialogFilter("Bilder", {}), "Bilder (*.*)");
    // Case-sensitive order: capitals first.
    EXPECT_EQ(fileDialogFilter("Alle", {"png", "jpg", "BMP"}), "Alle (*.BMP *.jpg *.png)");
    // A name ends at its first zero byte.
    EXPECT_EQ(fileDialogFilter("X", {QByteArray("ti\0f", 4)}), "X (*.ti)");
    EXPECT_EQ(fileDialogFilter("%1 %2", {"gif"}), "%1 %2 (*.gif)");
}

TEST(DistributeEvenly, LargerSharesFirst)
{
    struct Case {
        int total, parts;
        std::vector<int> expected;
    };
    // 10 in 3 parts is 3 each with 1 left over, so the first part gets 4. 2 in 4 parts is 0 each
    // with 2 left over, so the first two get 1.
    const Case cases[] = {
        {10, 3, {4, 3, 3}}, {9, 3, {3, 3, 3}}, {2, 4, {1, 1, 0, 0}}, {7, 1, {7}},
        {-7, 1, {-7}}, {0, 2, {0, 0}},
        // A negative total keeps its remainder undistributed.
        {-10, 3, {-3, -3, -3}},
        // Fewer than one part: nothing.
        {10, 0, {}}, {10, -2, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(distributeEvenly(c.total, c.parts), c.expected) << c.total << "/" << c.parts;
}

TEST(SplitMilliseconds, WholeHoursMinutesSeconds)
{
    // No result can be -1, so an output that was not written is noticed.
    int h = -1, m = -1, s = -1;
    // The remaining 999 ms are dropped, not rounded up to 4 s.
    splitMilliseconds(3723999, &h, &m, &s);   // 1 h 2 min 3.999 s
    EXPECT_EQ(h, 1);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(s, 3);
    splitMilliseconds(61 * 3600000 + 59 * 60000 + 59000, &h, &m, &s);
    EXPECT_EQ(h, 61);   // hours are not wrapped
    EXPECT_EQ(m, 59);
    EXPECT_EQ(s, 59);
    // An output that isn't wanted may be null: here the minutes, below the hours and the seconds.
    splitMilliseconds(999, &h, nullptr, &s);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(s, 0);
    splitMilliseconds(125000, nullptr, &m, nullptr);
    EXPECT_EQ(m, 2);
}

TEST(ApplicationPath, ProgramFolderAndSubFolder)
{
    // canonicalPath resolves links, so a program folder reached through a link still compares
    // equal.
    const QString program = QDir(QCoreApplication::applicationDirPath()).canonicalPath();
    EXPECT_EQ(applicationPath(), program);
    EXPECT_EQ(applicationPath("gibt-es-nicht"), program);
    QDir up(program);
    up.cdUp();
    EXPECT_EQ(applicationPath(".."), up.canonicalPath());
}

TEST(MimeTypes, TableFilterAndExtensions)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("mime.types");
    {
        // The scope closes and flushes the file before readMimeTypes opens it.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Text));
        // Covers a tab and double blanks as separators, a type that appears twice and a type
        // without extensions.
        QTextStream(&out) << "application/x-kolps-test\tkol  kolx\n"
                          << "application/x-kolps-test kvt\n"
                          << "application/x-kolps-leer\n";
    }
    readMimeTypes(file);
    readMimeTypes(dir.filePath("fehlt.types"));   // silently nothing
    // kvt comes from the second line of the same type: lines are merged, the later one doesn't
    // replace the earlier.
    EXPECT_EQ(mimeExtensions({"application/x-kolps-test"}),
              QSet<QString>({"kol", "kolx", "kvt"}));
    EXPECT_TRUE(mimeExtensions({"application/x-kolps-leer"}).isEmpty());
    EXPECT_EQ(mimeFileDialogFilter("KOLPS", {"application/x-kolps-test", "gibt/es-nicht"}),
              "KOLPS (*.kol *.kolx *.kvt)");
    EXPECT_EQ(mimeFileDialogFilter("Nichts", {"gibt/es-nicht"}), "Nichts (*.*)");

    // An audio type first adds wav, even when the table knows the type not.
    EXPECT_EQ(mimeExtensions({"audio/x-kolps-unbekannt"}), QSet<QString>({"wav"}));
    // The wav rule looks at the first type alone and is case-sensitive.
    EXPECT_FALSE(mimeExtensions({"gibt/es-nicht", "audio/x-kolps-unbekannt"}).contains("wav"));
    EXPECT_FALSE(mimeExtensions({"Audio/x-kolps-unbekannt"}).contains("wav"));
    EXPECT_TRUE(mimeExtensions({}).isEmpty());
}

TEST(MessageBoxes, Picture)
{
    KVTScriptClear();
    bool saved = false;
    // The picture has to be taken while the box is open, hence inside the action. The 0 it returns
    // then answers the question, whose result doesn't matter here.
    kvt::scriptAction([&saved](QWidget *box) {
        box->adjustSize();
        saved = keepPicture(box->grab(), "askquestion.png");
        return 0;
    });
    askQuestion(nullptr, "Speichern", "Die Eingaben wurden geändert.",
                "Sollen die Änderungen gespeichert werden?", "&Speichern", "&Verwerfen");
    EXPECT_TRUE(saved);
}
