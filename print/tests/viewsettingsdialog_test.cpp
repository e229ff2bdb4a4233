// The view settings dialog: the table of stored views with their result captions, applying a
// view to a recording main window whose combos refill one another, the trash cell with its
// confirmation, and OK/Cancel on the list of stored views.
#include "print/tests/resultfixture.h"

#include "print/viewsettingsdialog.h"
#include "ui_viewsettingsdialog.h"

#include "editor/editorhost.h"
#include "model/kolpdata.h"
#include "model/kolptreeitem.h"
#include "model/kolpviews.h"
#include "platform/orvowin/script.h"
#include "testdata/support/keptpictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>

namespace {

// The main window's result combos as the dialog reaches them: a change of the result type
// refills the entries combo with that type's records, a change of the entry refills the
// quantities (codes 0..2 for a load case, 0 and 36 for a check entry); every change is recorded
// as the main window's setCobViewMode.
class RecordingHost : public EditorHost {
public:
    RecordingHost()
    {
        types.addItem(QStringLiteral("Lastfall"), int(LastfallType));
        types.addItem(QStringLiteral("Nachweis"), int(NachweisType));
        QObject::connect(&types, QOverload<int>::of(&QComboBox::currentIndexChanged), [this](int i) {
            log << QStringLiteral("setCobViewMode type %1").arg(i);
            entries.clear();
            for (void *record : recordsOf.value(types.itemData(i).toInt())) {
                entries.addItem(QStringLiteral("Eintrag"));
                entries.setItemData(entries.count() - 1, pointerVariant(record), ModelRecordRole);
            }
        });
        QObject::connect(&entries, QOverload<int>::of(&QComboBox::currentIndexChanged), [this](int i) {
            log << QStringLiteral("setCobViewMode entry %1").arg(i);
            quantities.clear();
            const bool check = types.currentData().toInt() == NachweisType;
            for (int code : check ? QList<int>{0, 36} : QList<int>{0, 1, 2})
                quantities.addItem(QString::number(code), code);
        });
        QObject::connect(&quantities, QOverload<int>::of(&QComboBox::currentIndexChanged),
                         [this](int i) { log << QStringLiteral("setCobViewMode quantity %1").arg(i); });
    }
    void setDirty(int, int, int) override {}
    void set_statusKosLabel(double, double) override {}
    QPixmap woodPixmap() const override { return {}; }
    QComboBox *resultCombo(int which) override
    {
        return which == 0 ? &types : which == 1 ? &entries : which == 2 ? &quantities : nullptr;
    }
    int resultViewMode() const override { return mode; }
    void setAreaViewCamera(int view, ANSICHT_DATA *stored, bool withSlider) override
    {
        log << QStringLiteral("setCameraSetting %1 %2 %3").arg(view).arg(stored->name).arg(withSlider);
    }
    QComboBox types, entries, quantities;
    QMap<int, QList<void *>> recordsOf;
    int mode = 1;
    QStringList log;
};

class ViewDialog : public ResultListFixture {
protected:
    void SetUp() override
    {
        ResultListFixture::SetUp();
        ViewSettingsDialog::resetDeleteConfirmation();
        setEditorHost(&host);
    }
    void TearDown() override
    {
        setEditorHost(nullptr);
        KVTScriptClear();
        qDeleteAll(meba95_data.viewList);
        meba95_data.viewList.clear();
        ViewSettingsDialog::resetDeleteConfirmation();
        ResultListFixture::TearDown();
    }
    ANSICHT_DATA *view(const char *name, int type, void *record, int subType, int value)
    {
        auto *v = new ANSICHT_DATA(QString::fromUtf8(name), false);
        *v->treeTypeCell = type;
        *v->nodeCell = record;
        *v->subTypeCell = subType;
        *v->resultTypeCell = value;
        meba95_data.viewList << v;
        return v;
    }
    static QStringList names(const QTableWidget *t)
    {
        QStringList out;
        for (int r = 0; r < t->rowCount(); ++r)
            out << t->item(r, 0)->text();
        return out;
    }
    // Answers the next confirmation box, ticking its check box when asked to.
    void answerConfirmation(int answer, bool tick, bool *asked = nullptr)
    {
        kvt::scriptAction([=](QWidget *box) {
            if (asked)
                *asked = true;
            auto *message = qobject_cast<QMessageBox *>(box);
            EXPECT_EQ(message ? message->text() : QString(), QStringLiteral("Ausgewählte Ansicht wirklich löschen?"));
            if (message && message->checkBox()) {
                EXPECT_EQ(message->checkBox()->text(), QStringLiteral("Diese Warnung nicht mehr anzeigen"));
                message->checkBox()->setChecked(tick);
            }
            return answer;
        });
    }
    RecordingHost host;
};

TEST_F(ViewDialog, RowsWithNameCaptionAndTrashCell)
{
    Lastfall *lc = loadCase(1, "Eigengewicht");
    Nachweis *check = this->check(221, "GZT");
    Extremierung *ex = New_Nachweis_Extremierung(check, 0, 1, 1, "Ex 1");
    int gone = 0;  // a record that is no longer among the checks
    view("Lastfall ux", LastfallType, lc, LastfallType, 0);
    view("Extremierung", NachweisType, ex, ExtremierungType, 0);
    view("Veraltet", NachweisType, &gone, ExtremierungType, 0);
    view("", LastfallType, lc, LastfallType, 4);  // a quantity without caption
    ViewSettingsDialog dialog(nullptr);
    const QTableWidget *t = dialog.ui->tblViewSettings;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Ansichten [*]"));
    ASSERT_EQ(t->rowCount(), 4);
    EXPECT_EQ(t->horizontalHeaderItem(0)->text(), QStringLiteral("Name"));
    EXPECT_EQ(t->horizontalHeaderItem(1)->text(), QStringLiteral("Wert"));
    EXPECT_EQ(names(t), (QStringList{"Lastfall ux", "Extremierung", "Veraltet", ""}));
    EXPECT_EQ(t->item(0, 1)->text(), QStringLiteral("ux \n[mm]"));
    EXPECT_EQ(t->item(1, 1)->text(), QStringLiteral("min ux \n[mm]"));
    EXPECT_EQ(t->item(2, 1)->text(), QString());
    EXPECT_EQ(t->item(3, 1)->text(), QString());
    EXPECT_EQ(variantPointer(t->item(1, 0)->data(Qt::UserRole)), meba95_data.viewList[1]);
    EXPECT_TRUE(t->item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(t->item(0, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(t->item(0, 2)->flags(), Qt::ItemIsEnabled);
    dialog.show();
    EXPECT_TRUE(keepPicture(dialog.grab(), "viewsettingsrows.png"));
}

TEST_F(ViewDialog, ClickAppliesTheViewThroughTheRefilledCombos)
{
    int lc1 = 0, lc2 = 0, ex = 0;
    host.recordsOf[LastfallType] = {&lc1, &lc2};
    host.recordsOf[NachweisType] = {&ex};
    view("A", NachweisType, &ex, ExtremierungType, 36);
    view("B", LastfallType, &lc2, LastfallType, 2);
    view("C", LastfallType, &lc1, LastfallType, 9);  // quantity not offered
    ViewSettingsDialog dialog(nullptr);
    QTableWidget *t = dialog.ui->tblViewSettings;

    struct Case {
        int row, column, mode;
        int type, entry, quantity;
        QString camera;
    };
    const std::vector<Case> cases = {
        {0, 0, 1, 1, 0, 1, "setCameraSetting 0 A 0"},
        {1, 1, 2, 0, 1, 2, "setCameraSetting 1 B 0"},
        {2, 0, 0, 0, 1, 2, ""},  // its quantity gone: B stays shown, the dialog says why
        {1, 0, 7, 0, 1, 2, ""},
        {0, 1, 4, 1, 0, 1, ""},
    };
    for (const Case &c : cases) {
        host.mode = c.mode;
        host.log.clear();
        t->selectAll();  // several rows selected: the clicked row acts
        emit t->cellClicked(c.row, c.column);
        EXPECT_EQ(host.types.currentIndex(), c.type) << c.row << " mode " << c.mode;
        EXPECT_EQ(host.entries.currentIndex(), c.entry) << c.row << " mode " << c.mode;
        EXPECT_EQ(host.quantities.currentIndex(), c.quantity) << c.row << " mode " << c.mode;
        EXPECT_EQ(host.log.filter(QStringLiteral("setCameraSetting")), c.camera.isEmpty() ? QStringList() : QStringList{c.camera});
        const auto *gone = dialog.findChild<QLabel *>(QStringLiteral("lbViewGone"));
        ASSERT_NE(gone, nullptr);
        EXPECT_EQ(gone->isVisibleTo(&dialog), c.quantity == 2 && c.row == 2) << c.row;
        if (c.row == 2) {
            EXPECT_TRUE(gone->text().startsWith(QStringLiteral("Die Ansicht \u201eC\u201c wird nicht gezeigt: ihre Ergebnisgr\u00f6\u00dfe")))
                << gone->text().toStdString();
        }
    }
    // The searches run in order, each over the entries the previous change made: from "B" to "A"
    // the type changes first, then the entry of the new list, then the quantity.
    host.mode = 0;
    emit t->cellClicked(1, 0);
    host.log.clear();
    emit t->cellClicked(0, 0);
    ASSERT_FALSE(host.log.isEmpty());
    EXPECT_EQ(host.log.first(), QStringLiteral("setCobViewMode type 1"));
    EXPECT_LT(host.log.lastIndexOf(QStringLiteral("setCobViewMode entry 0")),
              host.log.lastIndexOf(QStringLiteral("setCobViewMode quantity 1")));
    // A click on the trash cell never applies the view.
    host.log.clear();
    answerConfirmation(QMessageBox::Cancel, false);
    emit t->cellClicked(1, 2);
    EXPECT_TRUE(host.log.isEmpty());
}

TEST_F(ViewDialog, TrashCellAsksUntilSwitchedOff)
{
    for (const char *name : {"A", "B", "C", "D"})
        view(name, LastfallType, nullptr, LastfallType, 0);
    {
        ViewSettingsDialog dialog(nullptr);
        QTableWidget *t = dialog.ui->tblViewSettings;
        answerConfirmation(QMessageBox::Cancel, false);
        emit t->cellClicked(1, 2);
        EXPECT_EQ(names(t), (QStringList{"A", "B", "C", "D"}));
        answerConfirmation(QMessageBox::Ok, false);
        emit t->cellClicked(1, 2);
        EXPECT_EQ(names(t), (QStringList{"A", "C", "D"}));
        // Ticked and cancelled: the row stays, the question is off for the program run.
        answerConfirmation(QMessageBox::Cancel, true);
        emit t->cellClicked(0, 2);
        EXPECT_EQ(names(t), (QStringList{"A", "C", "D"}));
        EXPECT_FALSE(ViewSettingsDialog::askBeforeDeleting());
        dialog.reject();
    }
    // Cancel kept the list; a second dialog removes without asking.
    ASSERT_EQ(meba95_data.viewList.size(), 4);
    ViewSettingsDialog dialog(nullptr);
    QTableWidget *t = dialog.ui->tblViewSettings;
    bool asked = false;
    answerConfirmation(QMessageBox::Cancel, false, &asked);
    emit t->cellClicked(3, 2);
    EXPECT_FALSE(asked);
    EXPECT_EQ(names(t), (QStringList{"A", "B", "C"}));
    KVTScriptClear();
}

TEST_F(ViewDialog, OkStoresNamesInTableOrderCancelKeepsTheList)
{
    ANSICHT_DATA *a = view("A", LastfallType, nullptr, LastfallType, 0);
    view("B", LastfallType, nullptr, LastfallType, 0);
    ANSICHT_DATA *c = view("C", LastfallType, nullptr, LastfallType, 0);
    {
        ViewSettingsDialog dialog(nullptr);
        QTableWidget *t = dialog.ui->tblViewSettings;
        t->item(0, 0)->setText(QStringLiteral("neu"));
        dialog.reject();
    }
    EXPECT_EQ(a->name, QStringLiteral("A"));
    ViewSettingsDialog dialog(nullptr);
    QTableWidget *t = dialog.ui->tblViewSettings;
    t->item(0, 0)->setText(QString());
    t->item(2, 0)->setText(QStringLiteral("100 % Last"));
    answerConfirmation(QMessageBox::Ok, false);
    emit t->cellClicked(1, 2);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(meba95_data.viewList, (QList<ANSICHT_DATA *>{a, c}));
    EXPECT_EQ(a->name, QString());
    EXPECT_EQ(c->name, QStringLiteral("100 % Last"));
}

TEST_F(ViewDialog, EmptyListAndNoMainWindow)
{
    ViewSettingsDialog dialog(nullptr);
    EXPECT_EQ(dialog.ui->tblViewSettings->rowCount(), 0);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(meba95_data.viewList.isEmpty());
    // Without a registered main window a click applies nothing and does not fail.
    view("A", LastfallType, nullptr, LastfallType, 0);
    setEditorHost(nullptr);
    ViewSettingsDialog second(nullptr);
    emit second.ui->tblViewSettings->cellClicked(0, 0);
    EXPECT_TRUE(host.log.isEmpty());
}

} // namespace
