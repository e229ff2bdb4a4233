// Item delegates and the table widget: numeric cells, family and grade lists, plain combo
// lists and pictures in cells.
#include "editor/delegates.h"
#include "editor/orvospinbox.h"
#include "editor/tablewidget.h"
#include "platform/orvowin/script.h"
#include "testdata/support/typedtext.h"
#include "Meba76qt/HolzGueten/tests/annexfixture.h"
#include "testdata/support/keptpictures.h"

#include <QComboBox>
#include <QMessageBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Restores the default locale a test changed.
struct DefaultLocale {
    // A default-constructed QLocale copies the default locale in force, so the member captures it
    // when the struct is built; build it before the first setDefault call. The destructor puts it
    // back even when a fatal assertion leaves the test early.
    QLocale saved;
    ~DefaultLocale() { QLocale::setDefault(saved); }
};

QStringList itemsOf(QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Horizontal extent [left, right] of the dark pixels inside a rectangle of an image.
std::pair<int, int> inkExtent(const QImage &image, const QRect &rect)
{
    // The bounds start crossed: for a rectangle with x 2 to 197 and no dark pixel the result is
    // {198, 1}. Left greater than right thus means that nothing was drawn, and callers must check
    // that before using the numbers. A grey value of 99 or less counts as ink. The rectangle has
    // to lie inside the image.
    int left = rect.right() + 1, right = rect.left() - 1;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

// A free-layup table: family (kind 2), grade (kind 3), direction (kind 1), thickness.
struct LayupTable {
    // The table has to stay the first member: members are initialised in declaration order, and
    // the delegates below take its address.
    QTableWidget table{3, 4};
    ComboBoxDelegate *family = new ComboBoxDelegate(&table, 2, &table);
    ComboBoxDelegate *grade = new ComboBoxDelegate(&table, 3, &table);
    ComboBoxDelegate *direction = new ComboBoxDelegate(&table, 1, &table);
    SpinBoxDelegate *thickness = new SpinBoxDelegate(&table, 1, 4.0, 99.0, 1.0);

    LayupTable()
    {
        // The column order is part of the behaviour under test: the grade delegate reads the
        // family from column 0 of its row, and the family delegate writes the first grade into
        // column 1. Setting a column delegate does not hand its ownership to the table.
        table.setItemDelegateForColumn(0, family);
        table.setItemDelegateForColumn(1, grade);
        table.setItemDelegateForColumn(2, direction);
        table.setItemDelegateForColumn(3, thickness);
        // QTableWidget::item returns null for a cell without an item, and setText and text below
        // dereference it unchecked, so each cell gets an item here.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                table.setItem(r, c, new QTableWidgetItem);
    }
    QModelIndex index(int r, int c) { return table.model()->index(r, c); }
    void setText(int r, int c, const QString &text) { table.item(r, c)->setText(text); }
    QString text(int r, int c) { return table.item(r, c)->text(); }
    // An editor of a delegate for a cell, as the view would create and fill it.
    std::unique_ptr<QComboBox> comboFor(ComboBoxDelegate *delegate, int r, int c)
    {
        // The combo is a child of the viewport and is also held by the unique_ptr, so it must be
        // destroyed before the table, or it would be deleted twice. Callers therefore declare it
        // after the LayupTable. The list is filled on creation, which is why setEditorData, which
        // selects an entry, comes second.
        QStyleOptionViewItem option;
        std::unique_ptr<QComboBox> combo(
            qobject_cast<QComboBox *>(delegate->createEditor(table.viewport(), option, index(r, c))));
        delegate->setEditorData(combo.get(), index(r, c));
        return combo;
    }
};

// The order equals that of the kind 2 list, so a position here is also the combo index of the
// family. The grade kinds do not run parallel to it: position 2 offers 14 grades, as kind 6 does,
// and position 3 offers the 8 starting with GL24h (BS11), as kind 5 does.
const QStringList kFamilies = {"Nadelvollholz", "Laubholz", "Brettschichtholz EC",
                               "Brettschichtholz DIN"};

} // namespace

TEST(SpinBoxDelegate, ShowsFixedDecimalsWithAPointUnderAnyLocale)
{
    DefaultLocale restore;
    SpinBoxDelegate delegate(nullptr, 2, 0.0, 100.0, 0.5);
    for (const QLocale &locale : {QLocale(QLocale::German, QLocale::Germany), QLocale::c(),
                                  QLocale(QLocale::French, QLocale::France),
                                  QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(locale);
        EXPECT_EQ(delegate.displayText(2.5, locale), "2.50") << locale.name().toStdString();
        // Display does not clamp: 1234.5 lies above the maximum of 100 and still appears in full,
        // without a group separator. Text is converted to a number first, and -0.004 rounds to
        // zero but keeps its sign.
        EXPECT_EQ(delegate.displayText(1234.5, locale), "1234.50");
        EXPECT_EQ(delegate.displayText(QString("3"), locale), "3.00");
        EXPECT_EQ(delegate.displayText(-0.004, locale), "-0.00");
    }
    // The new number of decimals applies to the next displayText call, without creating the
    // delegate anew: 2.4 becomes "2".
    delegate.setDecimals(0);
    EXPECT_EQ(delegate.displayText(2.4, QLocale()), "2");
    delegate.setDecimals(3);
    EXPECT_EQ(delegate.displayText(2.5, QLocale()), "2.500");
}

TEST(SpinBoxDelegate, EditorTakesTheFieldsOfTheMomentAndTheGermanLocale)
{
    QWidget parent;
    SpinBoxDelegate delegate(nullptr, 1, 4.0, 99.0, 1.0);
    QStyleOptionViewItem option;
    option.rect = QRect(10, 20, 80, 24);
    // The index is invalid on purpose: decimals, range and step come from the delegate, not from a
    // cell. The editor is released before its parent because it is declared later.
    std::unique_ptr<QWidget> first(delegate.createEditor(&parent, option, QModelIndex()));
    auto *box = qobject_cast<ORVOSpinBox *>(first.get());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->parentWidget(), &parent);
    EXPECT_EQ(box->decimals(), 1);
    EXPECT_DOUBLE_EQ(box->minimum(), 4.0);
    EXPECT_DOUBLE_EQ(box->maximum(), 99.0);
    EXPECT_DOUBLE_EQ(box->singleStep(), 1.0);
    EXPECT_FALSE(box->hasFrame());
    EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(box->locale().language(), QLocale::German);
    // Placing the editor is a separate step of the delegate interface; it takes the rectangle of
    // the option unchanged, here 80 by 24 at (10, 20).
    delegate.updateEditorGeometry(box, option, QModelIndex());
    EXPECT_EQ(box->geometry(), option.rect);

    // The first editor stays open across this change, so both can be compared: the second gets 3
    // decimals and the range -1 to 1, while the first remains at 1 decimal.
    delegate.setRange(-1.0, 1.0);
    delegate.setDecimals(3);
    std::unique_ptr<QWidget> second(delegate.createEditor(&parent, option, QModelIndex()));
    auto *box2 = qobject_cast<ORVOSpinBox *>(second.get());
    EXPECT_EQ(box2->decimals(), 3);
    EXPECT_DOUBLE_EQ(box2->minimum(), -1.0);
    EXPECT_DOUBLE_EQ(box2->maximum(), 1.0);
    // The earlier editor keeps its own.
    EXPECT_EQ(box->decimals(), 1);
}

TEST(SpinBoxDelegate, TypedButUnconfirmedNumberIsStoredWhenTheEditorCloses)
{
    QTableWidget table(2, 1);
    SpinBoxDelegate delegate(nullptr, 2, 0.0, 100.0, 0.5);
    table.setItemDelegate(&delegate);
    table.setItem(0, 0, new QTableWidgetItem);
    table.item(0, 0)->setData(Qt::EditRole, 2.5);
    table.setItem(1, 0, new QTableWidgetItem);
    table.item(1, 0)->setData(Qt::EditRole, 1.0);
    table.show();

    table.setCurrentCell(0, 0);
    table.editItem(table.item(0, 0));
    // Item views create their editors as children of the viewport, so the search starts there and
    // not at the table.
    auto *box = table.viewport()->findChild<ORVOSpinBox *>();
    ASSERT_TRUE(box);
    EXPECT_DOUBLE_EQ(box->value(), 2.5);
    QLineEdit *edit = box->findChild<QLineEdit *>();
    // With everything selected the typed text replaces the shown number instead of being inserted
    // into it. The comma is the decimal sign of the editor's German locale, so "37,25" is stored
    // as 37.25.
    edit->selectAll();
    QTest::keyClicks(box, "37,25");
    // Leaving the cell closes the editor without Return.
    table.setCurrentCell(1, 0);
    EXPECT_DOUBLE_EQ(table.item(0, 0)->data(Qt::EditRole).toDouble(), 37.25);
    // A closed editor is deleted with deleteLater and remains a child of the viewport until that
    // event is delivered. Without this call findChild could return the old box instead of the new
    // one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Out of range, or a minus the field cannot take: refused with a message naming the column
    // and its range, the cell keeps its value (never the bound, never the number without sign).
    table.setHorizontalHeaderLabels({QStringLiteral("d [mm]")});
    struct Refused {
        const char *typed;
        const char *message;
    };
    for (const Refused &c : {Refused{"250", "„d“: 250 liegt außerhalb des zulässigen Bereichs 0.00 bis 100.00 mm"},
                             Refused{"−40", "„d“: −40 liegt außerhalb des zulässigen Bereichs"},
                             Refused{"1e308", "1e308 liegt außerhalb"}}) {
        SCOPED_TRACE(c.typed);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The edited cell has to be the current one, so that moving to row 0 further down is a
        // real change of cell; that change commits and closes the editor.
        table.setCurrentCell(1, 0);
        table.editItem(table.item(1, 0));
        box = table.viewport()->findChild<ORVOSpinBox *>();
        ASSERT_TRUE(box);
        typeIntoNumberField(box, QString::fromUtf8(c.typed));
        // The field keeps the typed characters, even those out of range, so the refusal happens on
        // commit and the message can quote the input literally.
        EXPECT_EQ(box->findChild<QLineEdit *>()->text(), QString::fromUtf8(c.typed));
        QString message;
        // The answer must be in place before the cell is left, since the message box waits for
        // one. The handler copies the text of the box and replies with Ok.
        kvt::scriptAction([&message](QWidget *m) {
            if (auto *b = qobject_cast<QMessageBox *>(m))
                message = b->text();
            return int(QMessageBox::Ok);
        });
        table.setCurrentCell(0, 0);
        // the message comes once the editor is closed
        EXPECT_TRUE(message.isEmpty());
        // The message is posted rather than shown during the commit, so the event loop has to run
        // once before the text can be checked.
        QCoreApplication::processEvents();
        // The handler refers to message, a local of this pass, so it is cleared before that
        // variable goes out of scope.
        KVTScriptClear();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.message))) << message.toStdString();
        EXPECT_DOUBLE_EQ(table.item(1, 0)->data(Qt::EditRole).toDouble(), 1.0);
    }
}

TEST(SpinBoxDelegate, ValueChangedAnnouncesCommitData)
{
    SpinBoxDelegate delegate(nullptr, 2, 0.0, 100.0, 0.5);
    ORVOSpinBox box;
    // The signal passes a double and no widget, yet commitData has to name the editor it came
    // from; the argument check below covers that.
    QObject::connect(&box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), &delegate,
                     &SpinBoxDelegate::valueChanged);
    QSignalSpy spy(&delegate, &QAbstractItemDelegate::commitData);
    box.setValue(3.0);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<QWidget *>(), &box);
}

TEST(SpinBoxDelegate, CellTextIsRightAligned)
{
    QTableWidget table(1, 1);
    // A column of 200 pixels is far wider than "2.50", so left, centred and right alignment give
    // clearly different ink positions.
    table.horizontalHeader()->setDefaultSectionSize(200);
    SpinBoxDelegate delegate(nullptr, 2, 0.0, 100.0, 0.5);
    table.setItemDelegate(&delegate);
    table.setItem(0, 0, new QTableWidgetItem);
    table.item(0, 0)->setData(Qt::EditRole, 2.5);
    table.resize(300, 120);
    table.show();
    // The inset of 2 pixels keeps grid lines and cell borders out of the measurement. The
    // rectangle is in viewport coordinates, which is why the viewport is grabbed and not the whole
    // table.
    const QRect cell = table.visualRect(table.model()->index(0, 0)).adjusted(2, 2, -2, -2);
    const QImage image = table.viewport()->grab().toImage();
    const auto ink = inkExtent(image, cell);
    ASSERT_LE(ink.first, ink.second) << "no text drawn";
    EXPECT_GT(ink.first, cell.center().x());
    EXPECT_GT(ink.second, cell.right() - 15);
}

TEST(ComboBoxDelegate, ListsOfTheKinds)
{
    // The grade lists depend on the rule set in force, so it is fixed before an editor is created.
    // Hardwood has 8 grades here, but 6 under RuleSet(false).
    RuleSet eurocode(true);
    QTableWidget table(1, 2);
    table.setItem(0, 0, new QTableWidgetItem);
    table.setItem(0, 1, new QTableWidgetItem);
    const struct {
        int kind;
        int count;
        // Null marks a kind without a list. Such a kind, here 8 and -1, still yields a combo box,
        // but an empty one, so there is no first entry to compare.
        const char *first;
    } cases[] = {{0, 4, "Frei"}, {1, 2, "x-Richtung"}, {2, 4, "Nadelvollholz"}, {3, 12, "C14"},
                 {4, 8, "D18"}, {5, 8, "GL24h (BS11)"}, {6, 14, "GL20h"}, {7, 3, "minimal"},
                 {8, 0, nullptr}, {-1, 0, nullptr}};
    for (const auto &c : cases) {
        ComboBoxDelegate delegate(nullptr, c.kind, &table);
        QStyleOptionViewItem option;
        std::unique_ptr<QComboBox> combo(qobject_cast<QComboBox *>(
            delegate.createEditor(&table, option, table.model()->index(0, 0))));
        ASSERT_TRUE(combo) << c.kind;
        EXPECT_EQ(combo->count(), c.count) << c.kind;
        EXPECT_FALSE(combo->hasFrame());
        if (c.first) {
            EXPECT_EQ(combo->itemText(0), QString::fromUtf8(c.first)) << c.kind;
        }
    }
    ComboBoxDelegate screed(nullptr, 0, &table);
    QStyleOptionViewItem option;
    std::unique_ptr<QComboBox> combo(qobject_cast<QComboBox *>(
        screed.createEditor(&table, option, table.model()->index(0, 0))));
    EXPECT_EQ(itemsOf(combo.get()), QStringList({"Frei", "Zement-Estrich", "Anhydrit-Estrich",
                                                 "Gussasphalt-Estrich"}));
    ComboBoxDelegate families(nullptr, 2, &table);
    combo.reset(qobject_cast<QComboBox *>(
        families.createEditor(&table, option, table.model()->index(0, 0))));
    EXPECT_EQ(itemsOf(combo.get()), kFamilies);
}

TEST(ComboBoxDelegate, GradeCellOffersTheGradesOfItsRowsFamily)
{
    RuleSet eurocode(true);
    LayupTable t;
    // Before any switch: the kind's own list (grades of softwood).
    t.setText(0, 0, "unbekannt");
    // The family is looked up in column 0 of the edited row when the editor is created.
    // "unbekannt" matches none, so the delegate falls back to the list it holds, at first that of
    // kind 3.
    auto combo = t.comboFor(t.grade, 0, 1);
    ASSERT_EQ(combo->count(), 12);
    EXPECT_EQ(combo->itemText(0), "C14");
    EXPECT_EQ(combo->itemText(11), "C50");

    // The second family: the 8 hardwood grades.
    t.setText(1, 0, kFamilies[1]);
    combo = t.comboFor(t.grade, 1, 1);
    ASSERT_EQ(combo->count(), 8);
    EXPECT_EQ(combo->itemText(0), "D18");
    EXPECT_EQ(combo->itemText(7), "D70");

    // A row without a family name offers what the previous grade editor offered.
    combo = t.comboFor(t.grade, 0, 1);
    EXPECT_EQ(combo->count(), 8);
    EXPECT_EQ(combo->itemText(0), "D18");

    t.setText(2, 0, kFamilies[2]);
    combo = t.comboFor(t.grade, 2, 1);
    EXPECT_EQ(combo->count(), 14);
    EXPECT_EQ(combo->itemText(13), "GL32c");
    t.setText(2, 0, kFamilies[3]);
    combo = t.comboFor(t.grade, 2, 1);
    EXPECT_EQ(combo->count(), 8);
    EXPECT_EQ(combo->itemText(0), "GL24h (BS11)");

    // Only column 1 switches: the same delegate in column 2 keeps its last list.
    t.setText(0, 0, kFamilies[2]);
    // Row 0 now names a family with 14 grades, so a switch would show 14. The 8 are left over from
    // the editor of row 2.
    EXPECT_EQ(t.comboFor(t.grade, 0, 2)->count(), 8);
}

TEST(ComboBoxDelegate, GradeListsFollowTheRuleSetInForce)
{
    // Without a national annex the DIN 1052 table has six hardwood grades; the list offers
    // those and no padding.
    RuleSet din(false);
    LayupTable t;
    t.setText(0, 0, kFamilies[1]);
    auto combo = t.comboFor(t.grade, 0, 1);
    EXPECT_EQ(itemsOf(combo.get()), QStringList({"D30", "D35", "D40", "D50", "D60", "D70"}));
}

TEST(ComboBoxDelegate, ChoosingAFamilyWritesItsFirstGradeIntoTheRow)
{
    RuleSet eurocode(true);
    LayupTable t;
    for (int family = 0; family < 4; ++family) {
        // Both texts are markers: "alt" must be replaced in the edited row, while "bleibt" in row
        // 0 shows that no other row is written.
        t.setText(1, 1, "alt");
        t.setText(0, 1, "bleibt");
        auto combo = t.comboFor(t.family, 1, 0);
        combo->setCurrentIndex(family);
        t.family->setModelData(combo.get(), t.table.model(), t.index(1, 0));
        EXPECT_EQ(t.text(1, 0), kFamilies[family]);
        // The first grade the grade cell of that row then offers.
        const QString first = t.comboFor(t.grade, 1, 1)->itemText(0);
        EXPECT_EQ(t.text(1, 1), first) << family;
        EXPECT_EQ(t.text(0, 1), "bleibt");
    }
    EXPECT_EQ(t.text(1, 1), "GL24h (BS11)");
    // A direction chosen in column 2 changes nothing else.
    auto combo = t.comboFor(t.direction, 1, 2);
    combo->setCurrentIndex(1);
    t.direction->setModelData(combo.get(), t.table.model(), t.index(1, 2));
    EXPECT_EQ(t.text(1, 2), "y-Richtung");
    EXPECT_EQ(t.text(1, 1), "GL24h (BS11)");
}

TEST(ComboBoxDelegate, CellTextSelectsAnItemExactlyOrNone)
{
    LayupTable t;
    t.setText(0, 2, "y-Richtung");
    EXPECT_EQ(t.comboFor(t.direction, 0, 2)->currentIndex(), 1);
    // The comparison is case-sensitive, so a capital Y already leaves the combo without a
    // selection. The delegate with the tv_ prefix differs: it ignores case and falls back to entry
    // 0.
    t.setText(0, 2, "Y-Richtung");
    EXPECT_EQ(t.comboFor(t.direction, 0, 2)->currentIndex(), -1);
    t.setText(0, 2, "z-Richtung");
    auto combo = t.comboFor(t.direction, 0, 2);
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_TRUE(combo->currentText().isEmpty());

    // Activating an entry commits the editor.
    QSignalSpy spy(t.direction, &QAbstractItemDelegate::commitData);
    // Changing the index from code does not emit activated, which stands for a choice by the user,
    // so the signal is emitted by hand.
    emit combo->activated(0);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<QWidget *>(), combo.get());
}

TEST(ComboBoxDelegate, CheckLevelsNeverSwitch)
{
    RuleSet eurocode(true);
    LayupTable t;
    ComboBoxDelegate levels(&t.table, 7, &t.table);
    // The hardwood family in column 0 would switch a grade delegate in column 1 to D18 and the
    // following grades; a delegate of kind 7 keeps its three levels in all three columns.
    t.setText(0, 0, kFamilies[1]);
    for (int column : {0, 1, 2}) {
        auto combo = t.comboFor(&levels, 0, column);
        EXPECT_EQ(itemsOf(combo.get()), QStringList({"minimal", "standard", "maximal"})) << column;
    }
    // Column 0 with a check level: position 1 writes no grade.
    t.setText(0, 1, "bleibt");
    auto combo = t.comboFor(&levels, 0, 0);
    combo->setCurrentIndex(1);
    levels.setModelData(combo.get(), t.table.model(), t.index(0, 0));
    EXPECT_EQ(t.text(0, 0), "standard");
    EXPECT_EQ(t.text(0, 1), "D18");
}

TEST(tv_ComboBoxDelegate, CellTextSelectsIgnoringCaseElseTheFirst)
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), "ZWEI");
    tv_ComboBoxDelegate delegate(nullptr, {"Eins", "Zwei", "Drei"});
    QWidget parent;
    QStyleOptionViewItem option;
    std::unique_ptr<QComboBox> combo(
        qobject_cast<QComboBox *>(delegate.createEditor(&parent, option, model.index(0, 0))));
    ASSERT_TRUE(combo);
    EXPECT_EQ(itemsOf(combo.get()), QStringList({"Eins", "Zwei", "Drei"}));
    delegate.setEditorData(combo.get(), model.index(0, 0));
    EXPECT_EQ(combo->currentIndex(), 1);
    combo->setCurrentIndex(2);
    delegate.setModelData(combo.get(), &model, model.index(0, 0));
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "Drei");

    std::unique_ptr<QComboBox> fresh(
        qobject_cast<QComboBox *>(delegate.createEditor(&parent, option, model.index(0, 0))));
    model.setData(model.index(0, 0), "vier");
    delegate.setEditorData(fresh.get(), model.index(0, 0));
    EXPECT_EQ(fresh->currentIndex(), 0);
    // An index without a model reads as an empty text.
    delegate.setEditorData(fresh.get(), QModelIndex());
    EXPECT_EQ(fresh->currentIndex(), 0);
}

TEST(TableWidget, CellPixmapIsCentredAndReturned)
{
    TableWidget table;
    table.setRowCount(2);
    table.setColumnCount(2);
    // An empty path still yields a label, with a null pixmap, so callers can use the returned
    // pointer without a check.
    QLabel *empty = table.setCellPixmap(0, 1, QString());
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->pixmap(Qt::ReturnByValue).isNull());
    QWidget *container = table.cellWidget(0, 1);
    ASSERT_TRUE(container);
    EXPECT_EQ(empty->parentWidget(), container);
    auto *layout = qobject_cast<QHBoxLayout *>(container->layout());
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->alignment(), Qt::AlignCenter);
    EXPECT_EQ(layout->contentsMargins(), QMargins(0, 0, 0, 0));

    QTemporaryDir dir;
    const QString file = dir.filePath("bild.png");
    QImage picture(16, 12, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(file));
    // Setting a new cell widget makes the table delete the old one. From here on container and
    // empty may be compared as addresses but no longer dereferenced.
    QLabel *shown = table.setCellPixmap(0, 1, file);
    EXPECT_EQ(shown->pixmap(Qt::ReturnByValue).size(), QSize(16, 12));
    EXPECT_NE(table.cellWidget(0, 1), container);
    QLabel *missing = table.setCellPixmap(1, 0, dir.filePath("fehlt.png"));
    EXPECT_TRUE(missing->pixmap(Qt::ReturnByValue).isNull());
}

TEST(Delegates, Picture)
{
    LayupTable t;
    ComboBoxDelegate levels(&t.table, 7, &t.table);
    t.table.setColumnCount(5);
    t.table.setItemDelegateForColumn(4, &levels);
    t.table.setHorizontalHeaderLabels({"Material", "Güte", "Richtung", "Dicke [mm]", "Umfang"});
    const char *rows[3][5] = {{"Nadelvollholz", "C24", "x-Richtung", "40", "standard"},
                              {"Laubholz", "D30", "y-Richtung", "20", "minimal"},
                              {"Brettschichtholz EC", "GL24h", "x-Richtung", "40.5", "maximal"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c) {
            // LayupTable fills four columns, so the cells of the added fifth column have no items
            // yet.
            if (!t.table.item(r, c))
                t.table.setItem(r, c, new QTableWidgetItem);
            // The thickness is stored as a number, so that the spin box delegate formats it with
            // its one decimal: 40 is drawn as 40.0 and 40.5 stays 40.5.
            if (c == 3)
                t.table.item(r, c)->setData(Qt::EditRole, QString(rows[r][c]).toDouble());
            else
                t.table.item(r, c)->setText(QString::fromUtf8(rows[r][c]));
        }
    t.table.resize(620, 160);
    t.table.resizeColumnsToContents();
    t.table.show();
    // The editor is opened after the columns have their final width and before the grab, so the
    // picture shows an open grade list in the hardwood row.
    t.table.setCurrentCell(1, 1);
    t.table.editItem(t.table.item(1, 1));
    EXPECT_TRUE(keepPicture(t.table.grab(), "delegates.png"));
}
