// Number cells of the editor's tables after a refused and after a taken text: Return, Enter,
// Tab, Escape and a click on another cell give at most one message, never use the editor the
// table closed, and either keep the editor open with the text typed or close it with the cell's
// old value (refused) or the number typed (taken).
#include "editor/delegates.h"
#include "editor/detailpunktdialogs.h"
#include "editor/kolpdindialog.h"
#include "editor/matfreikolpdialog.h"
#include "editor/partloaditem.h"
#include "editor/partloaditemdialog.h"
#include "editor/partloaditemdialogform.h"
#include "editor/tests/pointitemfixture.h"
#include "platform/orvowin/numberfields.h"
#include "platform/text/dostext.h"
#include "editor/tablewidget.h"
#include "editor/tests/celleditorgestures.h"
#include "Meba76qt/clt/kolpaufbau.h"
#include "model/kolpdata.h"
#include "testdata/support/tempdir.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

// A plain table with the delegate: the gestures and the shape of the message.
TEST(CellEditorGuard, EveryGestureAfterARefusedAndATakenText)
{
    QDialog window;
    QTableWidget table(2, 2, &window);
    table.resize(400, 200);
    setupPointTable(&table, &window);
    table.setRowCount(2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) {
            table.setItem(r, c, new QTableWidgetItem);
            table.item(r, c)->setData(Qt::EditRole, 100.0 * (r + 1));
        }
    celledit::expectEveryGesture(window, &table, 0, 1, 0, QStringLiteral("1e308"), QStringLiteral("2500,5"),
                       2500.5);
    // the message names the column on one line and gives its unit
    QTableWidgetItem *cell = table.item(1, 0);
    const celledit::Outcome o =
        celledit::edit(&table, 1, 0, 1, QStringLiteral("-1e6"), celledit::Return);
    EXPECT_EQ(o.message.toStdString(),
              "„x“: -1e6 liegt außerhalb des zulässigen Bereichs -99999 bis 99999 mm.\n"
              "Der Wert wird nicht übernommen.");
    celledit::edit(&table, 1, 0, 1, QStringLiteral("0"), celledit::Escape);
    EXPECT_DOUBLE_EQ(cell->data(Qt::EditRole).toDouble(), 200.0);

    // A step in a cell reads the typed text first: "2500,5" in the whole-number column x is
    // refused (Qt made 25006 of it: "," a group separator, then the step) and the editor keeps
    // the text; "2500" steps by 100 to 2600, which Return stores.
    for (const auto &c : {std::make_pair("2500,5", 200.0), std::make_pair("2500", 2600.0)}) {
        SCOPED_TRACE(c.first);
        const QModelIndex index = table.model()->index(1, 0);
        table.setCurrentIndex(index);
        table.edit(index);
        auto *box = qobject_cast<ORVOSpinBox *>(table.indexWidget(index));
        ASSERT_TRUE(box);
        box->setFocus();
        typeIntoNumberField(box, QString::fromLatin1(c.first));
        QStringList shown;
        for (int i = 0; i < 2; ++i)
            kvt::scriptAction([&shown](QWidget *w) {
                shown << w->windowTitle();
                return int(QMessageBox::Ok);
            });
        QTest::keyClick(box, Qt::Key_Up);
        const bool refused = c.second == 200.0;
        EXPECT_EQ(shown.size(), refused ? 1 : 0);
        ASSERT_EQ(table.indexWidget(index), box);
        EXPECT_EQ(box->findChild<QLineEdit *>()->text(),
                  refused ? QString::fromLatin1(c.first) : QStringLiteral("2600"));
        celledit::edit(&table, 1, 0, 1, box->findChild<QLineEdit *>()->text(),
                       refused ? celledit::Escape : celledit::Return);
        KVTScriptClear();
        EXPECT_DOUBLE_EQ(cell->data(Qt::EditRole).toDouble(), c.second);
    }
}

// The layers of a free layup: "neue Brettlage" twice, then d (4.0 to 99.0 mm, one decimal).
TEST(CellEditorGuard, LayersOfAFreeLayup)
{
    TempDir dir("celleditorguard");
    setenv("DRAM", dir.path().c_str(), 1);
    {
        KOLP_AUFBAU record{};
        MatfreiKolpDialog d(nullptr, &record);
        auto *table = d.findChild<QTableWidget *>("table_schicht");
        auto *add = d.findChild<QPushButton *>("pb_new_lage");
        ASSERT_TRUE(table && add);
        add->click();
        add->click();
        ASSERT_GE(table->rowCount(), 2);
        celledit::expectEveryGesture(d, table, 1, 3, 0, QStringLiteral("-40"), QStringLiteral("12,5"), 12.5);
    }
    unsetenv("DRAM");
}

// The check points of the plate and of the diaphragm ("Punkt anfügen"), Stützweite.
TEST(CellEditorGuard, CheckPointsOfTheChecks)
{
    meba95_data.wall = KOLP_WAND();
    calc_mode = CALC_FALTWERK;
    {
        KolpDinDialog d(nullptr, nullptr);
        for (const char *name : {"Platte", "Scheibe"}) {
            SCOPED_TRACE(name);
            auto *table = d.findChild<QTableWidget *>(QStringLiteral("twPoint%1Verf").arg(name));
            auto *add = d.findChild<QPushButton *>(QStringLiteral("pbAddPoint%1").arg(name));
            ASSERT_TRUE(table && add);
            add->click();
            ASSERT_GE(table->rowCount(), 1);
            const int span = QString::fromLatin1(name) == QLatin1String("Platte") ? 2 : 4;
            table->item(0, span)->setData(Qt::EditRole, 1000.0);
            celledit::expectEveryGesture(d, table, 0, span, 0, QStringLiteral("1e308"),
                               QStringLiteral("3000 mm"), 3000.0);
        }
    }
    meba95_data.wall = KOLP_WAND();
    calc_mode = CALC_SCHEIBE;
}

// The detail points of an area (x, y) and of a beam (s along it).
TEST(CellEditorGuard, DetailPoints)
{
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        DetailPunktDialog d(nullptr, mode, 3000, nullptr, nullptr);
        auto *table = d.findChild<QTableWidget *>("twDtlPoints");
        ASSERT_TRUE(table);
        table->setRowCount(1);
        for (int c = 0; c < table->columnCount(); ++c)
            table->setItem(0, c, new QTableWidgetItem);
        table->item(0, 0)->setData(Qt::EditRole, 500.0);
        celledit::expectEveryGesture(d, table, 0, 0, 1, QStringLiteral("abc"), QStringLiteral("1500"),
                           1500.0);
    }
}

// The corners of a partial area load given as a polygon.
struct CellEditorGuardLoads : PointItemFixture {
};

TEST_F(CellEditorGuardLoads, CornersOfAPolygonLoad)
{
    addLoadCases(11);
    PartLoadItem *item =
        partLoad(0, 0, 1000, 1000, 1, nullptr,
                 QPolygonF({QPointF(0, 0), QPointF(1000, 0), QPointF(1000, 800)}));
    PartLoadItemDialog d(nullptr, &model, item->treeItem);
    QTableWidget *table = d.ui->twKoordinaten;
    ASSERT_GE(table->rowCount(), 3);
    celledit::expectEveryGesture(d, table, 2, 1, 0, QStringLiteral("14 cm"),
                                 QStringLiteral("750,5 mm"), 750.5);
}

// A click on the delete cell of the row whose cell holds a refused text: the table closes the
// editor (the text refused) and the click deletes the row; no message follows about the value of
// a row that is gone. A click that deletes another row leaves the refused cell: its message comes.
TEST_F(CellEditorGuardLoads, DeletingTheRowOfARefusedTextGivesNoMessage)
{
    addLoadCases(11);
    for (int deleted : {3, 0}) {
        SCOPED_TRACE(deleted);
        PartLoadItem *item = partLoad(
            0, 0, 1000, 1000, 1, nullptr,
            QPolygonF({QPointF(0, 0), QPointF(1000, 0), QPointF(1000, 800), QPointF(0, 800)}));
        PartLoadItemDialog d(nullptr, &model, item->treeItem);
        d.show();
        QApplication::setActiveWindow(&d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        QTableWidget *table = d.ui->twKoordinaten;
        celledit::showTable(table);
        ASSERT_EQ(table->rowCount(), 4);
        ASSERT_TRUE(celledit::openAndType(table, 3, 1, QStringLiteral("14 cm")));
        QStringList shown;
        celledit::keepMessages(&shown, 3);
        const QRect bin = table->visualRect(table->model()->index(deleted, 2));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, bin.center());
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        KVTScriptClear();
        EXPECT_EQ(table->rowCount(), 3);
        if (deleted == 3) {
            EXPECT_TRUE(shown.isEmpty()) << shown.value(0).toStdString();
        } else {
            ASSERT_EQ(shown.size(), 1);
            EXPECT_TRUE(shown[0].contains(QString::fromUtf8("„14 cm“"))) << shown[0].toStdString();
        }
        // the OK after it has nothing left to tell
        EXPECT_TRUE(kvt::numberFieldsAccepted(&d));
    }
}

// OK pressed with the mouse while a cell holds a refused text: the table closes the editor as
// the focus leaves it, the guarded OK shows the one message and the dialog stays open; with a
// text the cell takes, OK closes the dialog with the number stored.
TEST(CellEditorGuard, OkRightAfterACellText)
{
    for (const auto &c : {std::make_pair("1e308", false), std::make_pair("-250", true)}) {
        SCOPED_TRACE(c.first);
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        auto *table = new QTableWidget(1, 2, &dialog);
        setupPointTable(table, &dialog);
        for (int col = 0; col < 2; ++col) {
            table->setItem(0, col, new QTableWidgetItem);
            table->item(0, col)->setData(Qt::EditRole, 100.0);
        }
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        layout->addWidget(table);
        layout->addWidget(buttons);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        kvt::guardNumberFields(&dialog);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        ASSERT_TRUE(celledit::openAndType(table, 0, 1, QString::fromLatin1(c.first)));
        QStringList shown;
        celledit::keepMessages(&shown, 3);
        QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
        QTest::mouseClick(ok, Qt::LeftButton);
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        KVTScriptClear();
        EXPECT_EQ(dialog.result(), c.second ? int(QDialog::Accepted) : int(QDialog::Rejected));
        EXPECT_EQ(dialog.isVisible(), !c.second);
        ASSERT_EQ(shown.size(), c.second ? 0 : 1);
        if (!c.second) {
            EXPECT_TRUE(shown[0].startsWith(QString::fromUtf8("„y“: 1e308 liegt außerhalb")))
                << shown[0].toStdString();
        }
        EXPECT_DOUBLE_EQ(table->item(0, 1)->data(Qt::EditRole).toDouble(),
                         c.second ? -250.0 : 100.0);
    }
}
