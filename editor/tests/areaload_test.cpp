// The area load item (place at the wall's corner, label, zoom-following extent, clipboard), its
// dialog (enabling by mode, direction warnings, OK and Cancel, help) and its form.
#include "formcheck.h"
#include "pointitemfixture.h"

#include "editor/arealoaditem.h"
#include "editor/arealoaditemdialog.h"
#include "editor/arealoaditemdialogform.h"
#include "editor/displaysettings.h"
#include "editor/orvospinbox.h"
#include "platform/orvowin/helpview.h"
#include "platform/orvowin/numberfields.h"
#include "platform/orvowin/script.h"
#include "platform/text/dostext.h"
#include "testdata/support/typedtext.h"

#include <QComboBox>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstring>

namespace {

// Drives the area load item, its dialog and its bare form against a fixture wall, model and scene.
// The fixture's helper ties a record, a scene item and a tree node together; the dialog is then
// built from that node, reads the record and writes back to record, item and node on OK. Message
// boxes are answered by actions queued beforehand, so a test queues them before the step that
// opens a box and clears the rest afterwards. The calculation mode and the display settings are
// shared state, set before the dialog or item that reads them is built.
struct AreaLoads : PointItemFixture {
    QStandardItem *lc11 = nullptr;
    void SetUp() override
    {
        PointItemFixture::SetUp();
        lc11 = addLoadCases(11);
    }
    // A new area load with its tree node below the load case (or the system folder).
    AreaLoadItem *areaLoad(KOLP_AREALOAD **record, QStandardItem *parent = nullptr)
    {
        auto *r = new KOLP_AREALOAD(1, 0);
        auto *item = new AreaLoadItem(wall, fromDosText(r->name), r->qx, r->qy, r->gamma, &scene);
        KOLP_TreeItem *n = node(item->name, AreaLoadItemType, item, r, parent);
        // The load case id is kept in three places, the record, the node's IdRole and the item.
        // They start out equal here, and for a fresh record the id is -1.
        n->setData(r->loadCase, IdRole);
        // The tests open the dialog through item->treeItem, so this link has to be set before the
        // item is handed out.
        item->setTreeItem(n);
        item->setId(r->loadCase);
        *record = r;
        return item;
    }
};

// Answers the next message boxes and keeps their texts and titles.
struct Messages {
    QStringList texts, titles;
    // The queued actions hold a pointer to this object, so leftovers must be cleared before it
    // goes out of scope.
    void arm(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            kvt::scriptAction([this](QWidget *w) {
                // A window of another kind gets the same answer but leaves no text, so it shows up
                // as a missing entry in the lists.
                if (auto *box = qobject_cast<QMessageBox *>(w)) {
                    texts << box->text();
                    titles << box->windowTitle();
                }
                return int(QMessageBox::Ok);
            });
    }
};

} // namespace

TEST_F(AreaLoads, SymbolSitsAtTheWallsCornerAndCannotMove)
{
    KOLP_AREALOAD *r = nullptr;
    AreaLoadItem *rect = areaLoad(&r);
    EXPECT_EQ(rect->pos(), QPointF(-2500, 1400));
    // 6 is ItemIsSelectable (2) plus ItemIsFocusable (4). ItemIsMovable (1) is absent, which keeps
    // the symbol at the corner.
    EXPECT_EQ(int(rect->flags()), 6);
    EXPECT_EQ(rect->type(), AreaLoadItemType);
    EXPECT_EQ(rect->getId(), -1);

    // Polygon: the first of the two outline points with the smallest x, truncated.
    wand.shape = 1;
    // Two points share x = -300.7. The one listed first wins although the other has the smaller y.
    // Truncation goes towards zero, so -300.7 becomes -300, where rounding down would give -301,
    // and 500.9 becomes 500.
    wand.outline = {QPointF(0, 0), QPointF(-300.7, 500.9), QPointF(-300.7, -200), QPointF(800, 0)};
    auto *poly = new AreaLoadItem(wall, QStringLiteral("A"), 0, 0, 5, &scene);
    EXPECT_EQ(poly->pos(), QPointF(-300, 500));
    // Without outline points there is no smallest x to look for, and the item has to fall back to
    // the origin.
    wand.outline.clear();
    auto *empty = new AreaLoadItem(wall, QStringLiteral("A"), 0, 0, 5, &scene);
    EXPECT_EQ(empty->pos(), QPointF(0, 0));
}

TEST_F(AreaLoads, LabelShowsValuesAndNameOrNothingAtFontSizeZero)
{
    displaySettings.show_xy[DK_AREALOAD] = 1;
    displaySettings.show_name[DK_AREALOAD] = 1;
    KOLP_AREALOAD *r = nullptr;
    AreaLoadItem *item = areaLoad(&r);
    {
        RecordingDevice dev;
        // The text engine may hand the Greek letter over as a run of its own.
        EXPECT_EQ(recordPaint(dev, item)->texts.join(QString()),
                  QString::fromUtf8("ρ/qx/qy = 5/0.000/0.000") + item->name);
    }
    // The fields are set directly, so the text must be built from the current values at each call.
    // Loads get three decimals, 1.23456 becoming 1.235, while the unit weight is rounded to a
    // whole number, 4.6 becoming 5.
    item->qx = 1.23456;
    item->qy = -2;
    item->unitWeight = 4.6;
    EXPECT_EQ(item->valueText(), QString::fromUtf8("ρ/qx/qy = 5/1.235/-2.000"));

    // The product 0.75 is truncated; rounding would give 1 and a visible label.
    displaySettings.font_size[DK_AREALOAD] = 3;  // 0.25 * 3 -> 0
    auto *small = new AreaLoadItem(wall, QStringLiteral("A"), 0, 0, 5, &scene);
    // The item took its font size when it was built, so changing the setting now leaves it at 0.
    displaySettings.font_size[DK_AREALOAD] = 5;
    EXPECT_EQ(small->fontSize, 0);
    RecordingDevice dev;
    // Both show switches are still on here, so the font size alone suppresses the label.
    EXPECT_TRUE(recordPaint(dev, small)->texts.isEmpty());
    // The switches are shared by all items, so they are turned off again for the tests that
    // follow.
    displaySettings.show_xy[DK_AREALOAD] = 0;
    displaySettings.show_name[DK_AREALOAD] = 0;
}

TEST_F(AreaLoads, ExtentFollowsTheZoomOfTheLastPaint)
{
    KOLP_AREALOAD *r = nullptr;
    AreaLoadItem *item = areaLoad(&r);
    // The extents below are worked out from this pixmap size, so another size ends the test here.
    ASSERT_EQ(item->pixmap.size(), QSize(31, 26));
    // Before any paint: zoom 1, symbol size 50 -> 31 * 50 / 20 = 77.5, 26 * 50 / 20 = 65.
    EXPECT_EQ(item->boundingRect(), QRectF(0, -65, 77.5, 65));
    // A view zoomed out to 0.5: the symbol doubles in item units to keep its screen size.
    RecordingDevice dev;
    QPainter painter(&dev);
    // The item derives its factor from the painter's scale, 1 / 0.5 = 2, since paint gets neither
    // an option nor a widget.
    painter.scale(0.5, 0.5);
    item->paint(&painter, nullptr, nullptr);
    painter.end();
    EXPECT_DOUBLE_EQ(item->zoomFactor, 2.0);
    // The extent is anchored at the item's origin and grows to the right and upwards: 77.5 x 2 =
    // 155 and 65 x 2 = 130, with y running from -130 to 0.
    EXPECT_EQ(item->boundingRect(), QRectF(0, -130, 155, 130));
    // The shape decides what a click hits, so it has to grow together with the drawn symbol.
    EXPECT_EQ(item->shape().boundingRect(), QRectF(0, -130, 155, 130));
}

TEST_F(AreaLoads, CopyAndPasteKeepsPlaceValuesScaleAndTheName)
{
    KOLP_AREALOAD *r = nullptr;
    AreaLoadItem *item = areaLoad(&r);
    // The characters & and < > have a meaning in markup; the name must come through the stream
    // unchanged.
    item->setName(QStringLiteral("Dach & <Schnee>"));
    item->setZValue(3);
    item->qx = 1.5;
    item->qy = -2.5;
    item->unitWeight = 4.2;
    item->setScale(1.5);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << *item;
    }
    QDataStream in(bytes);
    // The copy starts with an empty name and zero loads, so the values compared below can only
    // come from the stream.
    auto *copy = new AreaLoadItem(wall, QString(), 0, 0, 0, &scene);
    QString announced;
    QObject::connect(copy, &ElementItemBase::NameChanged, [&](const QString &t) { announced = t; });
    in >> *copy;
    // Reader and writer must agree on the fields. A value left over would be taken for the start
    // of whatever follows in the stream.
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(copy->name, QStringLiteral("Dach & <Schnee>"));
    EXPECT_EQ(announced, copy->name);
    EXPECT_EQ(copy->pos(), item->pos());
    EXPECT_EQ(copy->zValue(), 3.0);
    EXPECT_EQ((QList<double>{copy->qx, copy->qy, copy->unitWeight, copy->scale()}),
              (QList<double>{1.5, -2.5, 4.2, 1.5}));
    EXPECT_TRUE(copy->toolTip().isEmpty());
}

TEST_F(AreaLoads, DialogEnablesTheRowsOfTheMode)
{
    // In-plane loads belong to the wall mode and qz to the plate mode. Only the folded plate mode
    // has both, and so a choice of self weight direction.
    const struct {
        CALCULATION_MODES mode;
        bool radios, inPlane, plate;
    } cases[] = {{CALC_SCHEIBE, false, true, false},
                 {CALC_PLATTE, false, false, true},
                 {CALC_FALTWERK, true, true, true}};
    for (const auto &c : cases) {
        // The mode is set before the dialog is built, because the enabling is checked right after
        // construction.
        calc_mode = c.mode;
        KOLP_AREALOAD *r = nullptr;
        AreaLoadItem *item = areaLoad(&r);
        AreaLoadItemDialog d(nullptr, &model, item->treeItem);
        EXPECT_EQ(d.ui->rb_rho_y->isEnabled(), c.radios) << c.mode;
        EXPECT_EQ(d.ui->rb_rho_z->isEnabled(), c.radios) << c.mode;
        for (QWidget *w : {static_cast<QWidget *>(d.ui->lb_qx), static_cast<QWidget *>(d.ui->sb_qx),
                           static_cast<QWidget *>(d.ui->lb_qy_e), static_cast<QWidget *>(d.ui->sb_qy)})
            EXPECT_EQ(w->isEnabled(), c.inPlane) << c.mode << qPrintable(w->objectName());
        for (QWidget *w : {static_cast<QWidget *>(d.ui->lb_qz), static_cast<QWidget *>(d.ui->sb_qz),
                           static_cast<QWidget *>(d.ui->lb_qz_e)})
            EXPECT_EQ(w->isEnabled(), c.plate) << c.mode << qPrintable(w->objectName());
        // Self weight acts in each of the three modes, so this field stays open throughout.
        EXPECT_TRUE(d.ui->sb_wichte->isEnabled());
        if (c.mode == CALC_FALTWERK)
            saveDialogPicture(d, "arealoaddialog.png");
    }
}

TEST_F(AreaLoads, OkCorrectsTheSelfWeightDirectionOfTheModeWithOneWarning)
{
    const QString head = QStringLiteral("Richtung der Eigengewichtslast wird automatisch korrigiert\n");
    // The warning depends on the radio checked at OK and the mode. With z checked in the wall mode
    // the direction is put back to 0 and reported; with y checked there, or either one in the
    // folded plate mode, the choice is stored silently.
    const struct {
        CALCULATION_MODES mode;
        int stored;    // direction in the record before
        bool checkY;   // radio checked in the dialog (y, else z)
        const char *warning;
        int direction;
    } cases[] = {
        {CALC_SCHEIBE, 1, false, "Eigengewicht wirkt nun in y-Richtung (Scheibenrichtung)", 0},
        {CALC_PLATTE, 0, true, "Eigengewicht wirkt nun in z-Richtung (Plattenrichtung)", 1},
        {CALC_FALTWERK, 0, false, nullptr, 1},
        {CALC_FALTWERK, 1, true, nullptr, 0},
        {CALC_SCHEIBE, 0, true, nullptr, 0},
    };
    for (const auto &c : cases) {
        calc_mode = c.mode;
        KOLP_AREALOAD *r = nullptr;
        AreaLoadItem *item = areaLoad(&r);
        // The direction goes into the record before the dialog is built from it.
        r->weightDirection = c.stored;
        AreaLoadItemDialog d(nullptr, &model, item->treeItem);
        (c.checkY ? d.ui->rb_rho_y : d.ui->rb_rho_z)->setChecked(true);
        Messages m;
        // Two answers are queued although one box at most is expected. A second box would then be
        // recorded and break the comparison instead of waiting for a user.
        m.arm(2);
        d.accept();
        // Unused answers still point to m, which ends with this pass of the loop.
        KVTScriptClear();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        if (c.warning) {
            EXPECT_EQ(m.texts, QStringList{head + QString::fromUtf8(c.warning)}) << c.mode;
            EXPECT_EQ(m.titles, QStringList{QStringLiteral("Warnung")});
        } else {
            EXPECT_TRUE(m.texts.isEmpty()) << c.mode;
        }
        EXPECT_EQ(r->weightDirection, c.direction) << c.mode;
    }
}

TEST_F(AreaLoads, OkWritesRecordItemAndLoadCaseAndCancelWritesNothing)
{
    KOLP_AREALOAD *r = nullptr;
    AreaLoadItem *item = areaLoad(&r);
    {
        AreaLoadItemDialog d(nullptr, &model, item->treeItem);
        EXPECT_DOUBLE_EQ(d.ui->sb_wichte->value(), 5.0);
        EXPECT_TRUE(d.ui->rb_rho_y->isChecked());
        // Each entry differs from the record's value, so a field written despite Cancel would show
        // in the comparison below.
        d.ui->sb_qx->setValue(1.25);
        d.ui->sb_qy->setValue(-3.5);
        d.ui->sb_qz->setValue(2);
        d.ui->sb_wichte->setValue(4.8);
        d.ui->le_name->setText(QStringLiteral("Decke"));
        d.reject();
    }
    EXPECT_EQ((QList<double>{r->qx, r->qy, r->qz, r->gamma}), (QList<double>{0, 0, 0, 5}));
    EXPECT_EQ(r->loadCase, -1);

    QString announced;
    // Connected only after the cancelled dialog, so the name recorded here comes from the accepted
    // one.
    QObject::connect(item, &ElementItemBase::NameChanged, [&](const QString &t) { announced = t; });
    AreaLoadItemDialog d(nullptr, &model, item->treeItem);
    d.ui->cob_Einwirkung->setCurrentIndex(1);  // "Q": its first load case becomes current
    EXPECT_EQ(d.ui->cob_Lastfall->currentText(), QStringLiteral("LF 20"));
    d.ui->cob_Einwirkung->setCurrentIndex(0);
    EXPECT_EQ(d.ui->cob_Lastfall->currentText(), QStringLiteral("LF 10"));
    // Going back to the first action has filled the list with its load cases again; the second
    // entry is the one with id 11.
    d.ui->cob_Lastfall->setCurrentIndex(1);
    d.ui->sb_qx->setValue(1.25);
    d.ui->sb_qy->setValue(-3.5);
    d.ui->sb_qz->setValue(2);
    d.ui->sb_wichte->setValue(4.8);
    d.ui->le_name->setText(QStringLiteral("Decke"));
    d.accept();
    EXPECT_EQ((QList<double>{r->qx, r->qy, r->qz, r->gamma}), (QList<double>{1.25, -3.5, 2, 4.8}));
    EXPECT_STREQ(r->name, "Decke");
    EXPECT_EQ(r->loadCase, 11);
    EXPECT_EQ(item->getId(), 11);
    // The item also has to point to the tree node of the new load case, not just carry its id.
    EXPECT_EQ(item->loadCaseItem, lc11);
    EXPECT_EQ(item->name, QStringLiteral("Decke"));
    EXPECT_EQ(announced, QStringLiteral("Decke"));
    EXPECT_EQ(item->treeItem->text(), QStringLiteral("Decke"));
    // The item mirrors qx, qy and the unit weight for its label; qz is checked in the record
    // alone.
    EXPECT_EQ((QList<double>{item->qx, item->qy, item->unitWeight}), (QList<double>{1.25, -3.5, 4.8}));
}

// A negative unit weight is refused with the field's range, however it is typed and whichever
// way the field is left; the record keeps its unit weight. 0 (no self weight) is taken.
TEST_F(AreaLoads, NegativeUnitWeightIsRefused)
{
    KOLP_AREALOAD *r = nullptr;
    AreaLoadItem *item = areaLoad(&r);
    // A plain minus, a typographic minus with a decimal comma, and an exponent. The last is
    // -0.0001, one step below 0 at the field's four decimals, so it must not pass as zero.
    for (const char *typed : {"-5", "−0,5", "-1e-4"}) {
        SCOPED_TRACE(typed);
        AreaLoadItemDialog d(nullptr, &model, item->treeItem);
        kvt::guardNumberFields(&d);
        // The dialog is shown so that focus and the Return key reach the field.
        d.show();
        ORVOSpinBox *field = d.ui->sb_wichte;
        Messages m;
        // One answer for the box after Return and one for the box after OK.
        m.arm(2);
        field->setFocus();
        typeIntoNumberField(field, QString::fromUtf8(typed));
        QTest::keyClick(field, Qt::Key_Return);
        d.ui->buttonBox->button(QDialogButtonBox::Ok)->click();
        KVTScriptClear();
        ASSERT_EQ(m.texts.size(), 2) << "Return and OK each tell";
        for (const QString &t : m.texts)
            EXPECT_TRUE(t.contains(QString::fromUtf8("liegt außerhalb des zulässigen Bereichs "
                                                     "0.0000 bis 9999.0000 kN/m³")))
                << t.toStdString();
        EXPECT_NE(d.result(), int(QDialog::Accepted));
        EXPECT_DOUBLE_EQ(r->gamma, 5.0);
    }
    AreaLoadItemDialog d(nullptr, &model, item->treeItem);
    kvt::guardNumberFields(&d);
    // The lower bound belongs to the range, so 0 is accepted without a message and stored.
    typeIntoNumberField(d.ui->sb_wichte, QStringLiteral("0"));
    d.ui->buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    EXPECT_DOUBLE_EQ(r->gamma, 0.0);
}

TEST_F(AreaLoads, HelpOpensFlaechenlast)
{
    KOLP_AREALOAD *r = nullptr;
    AreaLoadItem *item = areaLoad(&r);
    AreaLoadItemDialog d(nullptr, &model, item->treeItem);
    if (QWidget *w = kvt::helpWindow())
        w->setWindowTitle(QString());
    // The signal is emitted directly with the Help button as its argument, the way the button box
    // reports a click.
    emit d.ui->buttonBox->clicked(d.ui->buttonBox->button(QDialogButtonBox::Help));
    ASSERT_TRUE(kvt::helpWindow());
    EXPECT_EQ(kvt::helpTopicShown(), QStringLiteral("flaechenlast"));
    kvt::helpWindow()->hide();
}

TEST(AreaLoadForm, BareFormHoldsItsWidgets)
{
    QDialog dialog;
    Ui_AreaLoadItemDialog ui;
    // The form is set up on a plain QDialog, so no dialog code has filled it: both lists are
    // empty, neither radio is checked and the name is blank.
    ui.setupUi(&dialog);
    const QString area = QString::fromUtf8("Als Flächenlast in [kN/m²]");
    checkFormRows(dialog, {
        {"AreaLoadItemDialog", "QDialog", "windowTitle", QString::fromUtf8("Flächenlast/Eigengewicht")},
        {"AreaLoadItemDialog", nullptr, "size", QSize(420, 404)},
        {"groupBox", "QGroupBox", "title", QStringLiteral("Allgemeine Angaben")},
        {"groupBox", nullptr, "flat", true},
        {"groupBox_2", "QGroupBox", "title", QStringLiteral("Last")},
        {"le_name", "QLineEdit", "text", QString()},
        {"cob_Einwirkung", "QComboBox", "count", 0},
        {"cob_Lastfall", "QComboBox", "count", 0},
        {"rb_rho_y", "QRadioButton", "text", QStringLiteral("Eigengewicht in y-Richtung (Wand)")},
        {"rb_rho_y", nullptr, "checked", false},
        {"rb_rho_z", "QRadioButton", "text", QStringLiteral("Eigengewicht in z-Richtung (Decke)")},
        {"rb_rho_z", nullptr, "checked", false},
        {"lb_wichte", "QLabel", "text",
         QString::fromUtf8("Wichte (die resultierende Flächen-\nlast wird automatisch berechnet)")},
        {"lb_wichte", nullptr, "toolTip", QString::fromUtf8("Als Raumgewicht in [kN/m³]")},
        {"lb_wichte_e", "QLabel", "text", QString::fromUtf8("[kN/m³]")},
        {"lb_qx", "QLabel", "text", QString::fromUtf8("zusätzliche Flächenlast in x-Richtung")},
        {"lb_qy", "QLabel", "text", QString::fromUtf8("zusätzliche Flächenlast in y-Richtung")},
        {"lb_qz", "QLabel", "text", QString::fromUtf8("zusätzliche Flächenlast in z-Richtung")},
        {"lb_qz", nullptr, "toolTip", area},
        {"lb_qz_e", "QLabel", "text", QString::fromUtf8("[kN/m²]")},
        {"lbAlfa", "QLabel", "text", QString()},
        {"sb_qx", "ORVOSpinBox", "toolTip", area},
        {"sb_wichte", "ORVOSpinBox", "toolTip", QString::fromUtf8("Als Raumgewicht in [kN/m³]")},
        {"buttonBox", "QDialogButtonBox", nullptr, {}},
    });
    // a load acts either way; a unit weight below 0 would lift the panel
    for (ORVOSpinBox *box : {ui.sb_wichte, ui.sb_qx, ui.sb_qy, ui.sb_qz}) {
        EXPECT_EQ(box->text(), QStringLiteral("0.0000")) << qPrintable(box->objectName());
        EXPECT_EQ(box->minimum(), box == ui.sb_wichte ? 0.0 : -9999.0);
        EXPECT_EQ(box->maximum(), 9999.0);
        // A value set by code is clamped to the maximum, 12345 becoming 9999; no message is
        // involved.
        box->setValue(12345);
        EXPECT_EQ(box->value(), 9999.0);
    }
    EXPECT_EQ(ui.buttonBox->standardButtons(),
              QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
}
