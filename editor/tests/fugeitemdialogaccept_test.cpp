// The joint dialog at work: the order of the slots behind its inputs, what it enables for the
// connection type, the fastener tree and the line input, the principle sketch, the question of
// the reduced minimum thickness, and OK with its clipping, collision test and write-back.
#include "dialogcatchers.h"
#include "jointdialogfixture.h"
#include "scriptedbox.h"

#include "editor/fugeitem.h"
#include "editor/fugeitemdialog.h"
#include "editor/fugeitemdialogform.h"
#include "editor/orvospinbox.h"
#include "editor/vmpanels.h"
#include "Meba76qt/HolzGueten/vmnamen.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/fastener/fastenercatalog.h"
#include "model/fugetexts.h"
#include "model/kolpfuge.h"
#include "model/programfolders.h"
#include "platform/orvowin/helpview.h"
#include "platform/orvowin/numberfields.h"
#include "platform/orvowin/script.h"
#include "platform/text/dostext.h"
#include "testdata/support/keptpictures.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The joint dialog fixture with joints anywhere on its wall and the shipped sketches as the
// sibling data folder; the slot log is switched off after each test.
struct JointWork : JointDialog {
    void SetUp() override
    {
        JointDialog::SetUp();
        savedSibling = sibling_data_folder;
        sibling_data_folder = QStringLiteral(KOLPS_SOURCE_DIR "/data/fugen/");
    }
    void TearDown() override
    {
        FugeItemDialog::slotCallLog = nullptr;
        sibling_data_folder = savedSibling;
        JointDialog::TearDown();
    }
    // A joint from (x1, y1) to (x2, y2) with its item and tree node.
    KOLP_TreeItem *joint(double x1, double y1, double x2, double y2, KOLP_FUGE **record,
                         FugeItem **sceneItem = nullptr, const char *name = "Fuge 1")
    {
        auto *r = new KOLP_FUGE(x1, y1, x2, y2, 1, nullptr);  // owned by the node
        auto *item = new FugeItem(wall, QString::fromLatin1(name), x1, y1, x2, y2, &scene);
        KOLP_TreeItem *n = node(item->name, FugeItemType, item, r);
        item->setTreeItem(n);
        *record = r;
        if (sceneItem)
            *sceneItem = item;
        return n;
    }

    QString savedSibling;
};

// The slot log against the expected names, printed readably.
#define EXPECT_LOG(log, ...) EXPECT_EQ((log).join(',').toStdString(), QStringList(__VA_ARGS__).join(',').toStdString())

} // namespace

// --- the slots behind the inputs -------------------------------------------------------------

TEST_F(JointWork, SlotsRunInTheOrderOfTheirConnections)
{
    KOLP_FUGE *r = nullptr;
    KOLP_TreeItem *n = joint(-1000, 0, 1000, 0, &r);
    QStringList log;
    FugeItemDialog::slotCallLog = &log;
    FugeItemDialog dialog(nullptr, n);
    FugeItemDialog::slotCallLog = nullptr;
    Ui_FugeItemDialog *ui = dialog.form();
    ui->rbDeckOben->setChecked(true);
    ui->rbDeckNH->setChecked(true);

    // A new diameter: the lengths first, the computation last.
    ui->cob_vm_d->blockSignals(true);
    ui->cob_vm_d->clear();
    ui->cob_vm_d->addItem(QStringLiteral("4.00 mm"), 4.0);
    ui->cob_vm_d->addItem(QStringLiteral("5.00 mm"), 5.0);
    ui->cob_vm_d->setCurrentIndex(0);
    ui->cob_vm_d->blockSignals(false);
    log.clear();
    ui->cob_vm_d->setCurrentIndex(1);
    EXPECT_LOG(log, (QStringList{"fill_cb_vm_l_check", "set_auto_unterleg", "set_holzart_options",
                                "check_allowed_screws", "connect_Verbindungsmittel"}));

    // A connection type checked from code only updates the form; a click also recomputes.
    log.clear();
    ui->rbDeckUnten->setChecked(true);
    EXPECT_LOG(log, (QStringList{"setActivitys", "setActivitys"}));
    log.clear();
    ui->rbDeckBeidseitg->click();
    EXPECT_LOG(log, (QStringList{"setActivitys", "setActivitys", "connect_Verbindungsmittel"}));

    // Board materials: the grade list is refilled before the joint is computed with it.
    log.clear();
    ui->rbDeckOSB->click();  // from softwood, which has no toggled connection
    EXPECT_LOG(log, (QStringList{"setActivitys", "fill_cb_Decklage", "connect_Verbindungsmittel"}));
    log.clear();
    ui->rbDeckSperrholz->click();
    EXPECT_LOG(log, (QStringList{"setActivitys", "setActivitys", "fill_cb_Decklage",
                                "connect_Verbindungsmittel"}));
    log.clear();
    ui->rbDeckStahl->click();  // plywood loses its check: its toggled runs as well
    EXPECT_EQ(log.count(QStringLiteral("setActivitys")), 3);
    EXPECT_EQ(log.mid(log.size() - 2),
              (QStringList{"fill_cb_Decklage", "connect_Verbindungsmittel"}));

    // A new grade recomputes, and the notice names a board without k_mod in the class.
    ui->cobDecklageGuete->blockSignals(true);
    ui->cobDecklageGuete->clear();
    ui->cobDecklageGuete->addItem(QStringLiteral("S235 (St37)"), 5);
    ui->cobDecklageGuete->addItem(QStringLiteral("S355 (St52)"), 7);
    ui->cobDecklageGuete->setCurrentIndex(0);
    ui->cobDecklageGuete->blockSignals(false);
    log.clear();
    ui->cobDecklageGuete->setCurrentIndex(1);
    EXPECT_LOG(log, (QStringList{"connect_Verbindungsmittel", "showBoardKmodNotice"}));

    // Spacing along the joint and edge distance: nothing; board width and row spacing: the form.
    log.clear();
    ui->sb_Vm_a1->setValue(ui->sb_Vm_a1->value() + 10);
    ui->sb_VM_rand->setValue(ui->sb_VM_rand->value() + 10);
    EXPECT_TRUE(log.isEmpty()) << log.join(',').toStdString();
    ui->sb_deck_b->setValue(ui->sb_deck_b->value() + 10);
    ui->sb_Vm_a2->setValue(ui->sb_Vm_a2->value() + 10);
    EXPECT_LOG(log, (QStringList{"setActivitys", "setActivitys"}));

    // A "min" box applies its own rule only; the tree switches, updates and recomputes.
    log.clear();
    ui->cb_Vm_a1->toggle();
    EXPECT_LOG(log, QStringList{"set_min_a1"});
    log.clear();
    ui->tree_vm->setCurrentItem(treeItemWithData(ui->tree_vm, VM_BOLZEN));
    EXPECT_LOG(log, (QStringList{"switch_method", "setActivitys", "connect_Verbindungsmittel"}));
}

// --- activity -------------------------------------------------------------------------------

TEST_F(JointWork, CrossedScrewsLeaveOnlyTheFullThreadScrews)
{
    KOLP_FUGE *r = nullptr;
    KOLP_TreeItem *n = joint(-1000, 0, 1000, 0, &r);
    FugeItemDialog dialog(nullptr, n);
    Ui_FugeItemDialog *ui = dialog.form();
    ui->tree_vm->setCurrentItem(treeItemWithData(ui->tree_vm, VM_NAGEL));
    r->connectionType = FUGE_VG_SCHRAUBEN_45;
    ui->rbVollgewinde->setChecked(true);

    QTreeWidget *tree = ui->tree_vm;
    EXPECT_TRUE(tree->topLevelItem(0)->isDisabled());  // "Nägel" with all its children
    EXPECT_TRUE(treeItemWithData(tree, VM_SONDERNAGEL_1A)->isDisabled());
    for (int code : {int(VM_SCHRAUBE_2A), int(VM_SPAX_SENK_TG), int(VM_SPAX_TELLER_TG),
                     int(VM_BOLZEN)})
        EXPECT_TRUE(treeItemWithData(tree, code)->isDisabled()) << code;
    for (int code : {int(VM_SPAX_SENK_VG), int(VM_SPAX_USER), int(VM_ASSY_VG_ZYL),
                     int(VM_ASSY_VG_SENKFR), int(VM_ASSY_USER)})
        EXPECT_FALSE(treeItemWithData(tree, code)->isDisabled()) << code;
    EXPECT_EQ(tree->currentItem(), treeItemWithData(tree, VM_SPAX_SENK_VG));
    for (QComboBox *thread : {dialog.vmBenAssy->cob_ben_gewinde, dialog.vmBenSpax->cob_ben_gewinde}) {
        EXPECT_EQ(thread->currentText(), QStringLiteral("Vollgewinde"));
        EXPECT_FALSE(thread->isEnabled());
    }

    // Back to a splice board: everything may be chosen again but the Simpson connectors.
    r->connectionType = FUGE_STOSSBRETT_OBEN;
    ui->rbDeckOben->setChecked(true);
    ui->rbDeckSperrholz->setChecked(true);
    EXPECT_FALSE(tree->topLevelItem(0)->isDisabled());
    EXPECT_FALSE(treeItemWithData(tree, VM_NAGEL)->isDisabled());
    EXPECT_FALSE(treeItemWithData(tree, VM_BOLZEN)->isDisabled());
    EXPECT_TRUE(treeItemWithData(tree, VM_SIMPSON_CNA)->isDisabled());
    EXPECT_TRUE(dialog.vmBenAssy->cob_ben_gewinde->isEnabled());
    for (QRadioButton *metal : {ui->rbDeckStahl, ui->rbDeckAlu}) {
        metal->setChecked(true);
        EXPECT_FALSE(treeItemWithData(tree, VM_SIMPSON_CNA)->isDisabled());
        EXPECT_FALSE(treeItemWithData(tree, VM_SIMPSON_CSA)->isDisabled());
    }
}

TEST_F(JointWork, SpliceBoardRowsAndConnectorParts)
{
    KOLP_FUGE *r = nullptr;
    KOLP_TreeItem *n = joint(-1000, 0, 1000, 0, &r);
    FugeItemDialog dialog(nullptr, n);
    Ui_FugeItemDialog *ui = dialog.form();
    ui->rbDeckBeidseitg->setChecked(true);
    ui->cob_reihig->setCurrentIndex(0);
    EXPECT_TRUE(ui->gbDeckbrett->isEnabled());
    EXPECT_TRUE(ui->gbAnordnung->isEnabled());
    EXPECT_FALSE(ui->sb_Vm_a2->isEnabled());
    EXPECT_FALSE(ui->cb_Vm_a2->isEnabled());
    ui->cob_reihig->setCurrentIndex(2);
    EXPECT_TRUE(ui->lb_Vm_a2->isEnabled());
    EXPECT_TRUE(ui->cb_Vm_a2->isEnabled());
    // Bolts are placed on both sides.
    ui->tree_vm->setCurrentItem(treeItemWithData(ui->tree_vm, VM_BOLZEN));
    EXPECT_FALSE(ui->gbAnordnung->isEnabled());
    // A board with a grain direction: plywood, OSB and softwood, not a metal plate.
    ui->rbDeckStahl->setChecked(true);
    EXPECT_FALSE(ui->rb_deckbrett_senk->isEnabled());
    ui->rbDeckOSB->setChecked(true);
    EXPECT_TRUE(ui->rb_deckbrett_senk->isEnabled());
    ui->rbDeckNH->setChecked(true);
    EXPECT_TRUE(ui->rb_deckbrett_senk->isEnabled());

    // A connector: no board, no rows, no fastener.
    ui->rbX_FIX_C90->setChecked(true);
    for (QWidget *w : std::initializer_list<QWidget *>{ui->gbDeckbrett, ui->cob_reihig,
                                                       ui->sb_deck_b, ui->gb_Verbindungsmittel,
                                                       ui->gb_vm_options, ui->sb_Vm_a2})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(JointWork, LineInputByModeAndOrientation)
{
    KOLP_FUGE *r = nullptr;
    KOLP_TreeItem *n = joint(-1000, 0, 1000, 300, &r);
    FugeItemDialog dialog(nullptr, n);
    Ui_FugeItemDialog *ui = dialog.form();

    ui->rbLineHorizontal->setChecked(true);  // across the wall, by coordinates
    EXPECT_TRUE(ui->rb_Koor->isChecked());
    ui->sb_ya->setValue(250);
    EXPECT_EQ(ui->sb_ye->value(), 250);
    EXPECT_FALSE(ui->sb_ye->isEnabled());
    EXPECT_TRUE(ui->sb_xe->isEnabled());
    EXPECT_FALSE(ui->sb_alfa->isEnabled());

    ui->rbLineVertikal->setChecked(true);
    ui->rb_l_alfa->setChecked(true);
    EXPECT_DOUBLE_EQ(ui->sb_alfa->value(), 90.0);
    EXPECT_FALSE(ui->sb_alfa->isEnabled());
    EXPECT_TRUE(ui->sb_l->isEnabled());
    EXPECT_FALSE(ui->sb_xe->isEnabled());
    EXPECT_FALSE(ui->sb_ye->isEnabled());
    // The end point follows length and angle.
    ui->sb_l->setValue(800);
    EXPECT_EQ(ui->sb_xe->value(), ui->sb_xa->value());
    EXPECT_EQ(ui->sb_ye->value(), ui->sb_ya->value() + 800);
}

TEST_F(JointWork, SpringInputsByModeAndDesign)
{
    KOLP_FUGE *r = nullptr;
    KOLP_TreeItem *n = joint(-1000, 0, 1000, 0, &r);
    calc_mode = CALC_FALTWERK;
    FugeItemDialog dialog(nullptr, n);
    Ui_FugeItemDialog *ui = dialog.form();
    ui->cb_Bemessung->setChecked(true);
    ui->cpl.free->setChecked(true);
    ui->cmm.rigid->setChecked(true);
    EXPECT_TRUE(ui->gb_Feder_Scheibe->isEnabled());
    EXPECT_TRUE(ui->gb_Feder_Platte->isEnabled());
    EXPECT_FALSE(ui->sb_Feder_cpl->isHidden());
    EXPECT_TRUE(ui->sb_Feder_cmm->isHidden());
    EXPECT_TRUE(ui->cpn.automatic->isEnabled());
    ui->cb_Bemessung->setChecked(false);
    for (FugeSpringRow *row : {&ui->cpl, &ui->cpm, &ui->cmn, &ui->cpn, &ui->cml, &ui->cmm})
        EXPECT_FALSE(row->automatic->isEnabled());
}

TEST_F(JointWork, ReducedMinimumThicknessNeedsAYes)
{
    KOLP_FUGE *r = nullptr;
    KOLP_TreeItem *n = joint(-1000, 0, 1000, 0, &r);
    FugeItemDialog dialog(nullptr, n);
    Ui_FugeItemDialog *ui = dialog.form();
    QStringList texts, titles;
    answerBox(&texts, QMessageBox::No, &titles);
    ui->cb_mindestdicke_t->setChecked(true);
    EXPECT_FALSE(ui->cb_mindestdicke_t->isChecked());
    ASSERT_EQ(texts.size(), 1);  // unchecking asks nothing
    EXPECT_EQ(titles.value(0), QStringLiteral("Hinweis"));
    EXPECT_EQ(texts.value(0),
              QStringLiteral("Wenn Sie diese Option wählen, kann die Mindestdicke verringert "
                             "werden\ndafür verdoppeln sich die Randabstände\nMöchten Sie das "
                             "wirklich?"));
    answerBox(&texts, QMessageBox::Yes);
    ui->cb_mindestdicke_t->setChecked(true);
    EXPECT_TRUE(ui->cb_mindestdicke_t->isChecked());
}

// --- principle sketch -----------------------------------------------------------------------

// The sketch's word, and so its caption ("Decklagen parallel/senkrecht zur Fuge"), is the
// chosen direction of the face layers, whatever the direction of the joint line.
TEST(JointSketch, NameByConnectionTypeAndFaceLayers)
{
    const struct {
        int type;
        bool parallel;
        const char *name;
    } cases[] = {
        {0, true, "verb_oben_parallel_parallel.png"},
        {1, false, "verb_unten_senkrecht_senkrecht.png"},
        {2, true, "verb_oben_unten_parallel_parallel.png"},
        {3, false, "rothoblaas_senkrecht_senkrecht.png"},
        {6, true, "vschraube_parallel_parallel.png"},
        {-1, true, ""},
        {7, true, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FugeItemDialog::principleSketchName(c.type, c.parallel), QString::fromLatin1(c.name))
            << c.type << " " << c.parallel;
}

TEST_F(JointWork, SketchFromTheSiblingDataFolderDesignedOrNot)
{
    KOLP_FUGE *r = nullptr;
    KOLP_TreeItem *n = joint(-1000, 0, 1000, 0, &r);
    r->bemessen = 1;
    r->connectionType = FUGE_STOSSBRETT_OBEN;
    FugeItemDialog dialog(nullptr, n);
    Ui_FugeItemDialog *ui = dialog.form();
    typeLineQuietly(ui, -1000, 0, 1000, 0);
    ui->rbDeckOben->setChecked(true);
    ui->cb_Bemessung->setChecked(true);
    const QPixmap shown = ui->lb_pic_fugentyp->pixmap(Qt::ReturnByValue);
    ASSERT_FALSE(shown.isNull());
    const QImage expected(QStringLiteral(KOLPS_SOURCE_DIR "/data/fugen/verb_oben_parallel_parallel.png"));
    EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_RGB32),
              expected.convertToFormat(QImage::Format_RGB32));

    // Not designed: the sketch still follows the connection type and the chosen face layers; a
    // vertical joint line with the layers parallel to it keeps the "parallel" sketch.
    ui->cb_Bemessung->setChecked(false);
    typeLineQuietly(ui, 0, -1000, 0, 1000);
    ui->rbDeckUnten->setChecked(true);
    r->connectionType = FUGE_STOSSBRETT_UNTEN;
    ui->rb_deckbrett_senk->setChecked(true);
    ui->rb_deckbrett_para->setChecked(true);
    const QString belowName = FugeItemDialog::principleSketchName(1, true);
    EXPECT_EQ(belowName, QStringLiteral("verb_unten_parallel_parallel.png"));
    const QImage below(QStringLiteral(KOLPS_SOURCE_DIR "/data/fugen/") + belowName);
    ASSERT_FALSE(below.isNull());
    EXPECT_EQ(ui->lb_pic_fugentyp->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_RGB32),
              below.convertToFormat(QImage::Format_RGB32));

    // Choosing the face layers across the joint shows the "senkrecht" sketch at once.
    ui->rb_deckbrett_senk->setChecked(true);
    const QImage across(QStringLiteral(KOLPS_SOURCE_DIR "/data/fugen/verb_unten_senkrecht_senkrecht.png"));
    ASSERT_FALSE(across.isNull());
    EXPECT_EQ(ui->lb_pic_fugentyp->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_RGB32),
              across.convertToFormat(QImage::Format_RGB32));

    // A sketch that is not there leaves the label empty.
    sibling_data_folder = QString::fromStdString(folder->path() + "/");
    ui->cb_Bemessung->setChecked(true);
    EXPECT_TRUE(ui->lb_pic_fugentyp->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_FALSE(ui->lb_pic_fugentyp->isHidden());
}

TEST(JointSketch, EveryShippedSketchIsThere)
{
    for (int type = 0; type <= 6; ++type)
        for (bool parallel : {true, false}) {
            const QString name = FugeItemDialog::principleSketchName(type, parallel);
            const QImage image(QStringLiteral(KOLPS_SOURCE_DIR "/data/fugen/") + name);
            EXPECT_FALSE(image.isNull()) << name.toStdString();
            // White background.
            EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::white)) << name.toStdString();
        }
}

// --- OK --------------------------------------------------------------------------------------

TEST_F(JointWork, AcceptWritesLineNameModesAndSprings)
{
    KOLP_FUGE *r = nullptr;
    FugeItem *item = nullptr;
    KOLP_TreeItem *n = joint(-1000, 0, 1000, 0, &r, &item);
    meba95_data.inputOriginX = 0.4;
    meba95_data.inputOriginY = -0.6;
    FugeItemDialog dialog(nullptr, n);
    Ui_FugeItemDialog *ui = dialog.form();
    ui->rbLineFree->setChecked(true);
    ui->rb_Koor->setChecked(true);
    typeLineQuietly(ui, -1200, -300, 1300, 500);
    ui->le_name->setText(QStringLiteral("Fuge Süd"));
    ui->cbMetaLine->setChecked(false);
    ui->cb_Bemessung->setChecked(false);
    ui->cml.automatic->setChecked(true);
    ui->cmm.hinged->setChecked(true);
    ui->cmn.rigid->setChecked(true);
    ui->cpl.free->setChecked(true);
    ui->cpm.free->setChecked(true);
    ui->cpn.hinged->setChecked(true);
    ui->sb_Feder_cpl->setValue(1234.5);
    ui->sb_Feder_cml->setValue(77.25);  // written whatever the mode
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    // The record keeps the exact values, the item whole numbers around its corner.
    EXPECT_DOUBLE_EQ(r->x1, -1199.6);
    EXPECT_DOUBLE_EQ(r->y1, -300.6);
    EXPECT_DOUBLE_EQ(r->x2, 1300.4);
    EXPECT_DOUBLE_EQ(r->y2, 499.4);
    EXPECT_EQ(item->pos(), QPointF(-1199.6, -300.6));
    // Scene points truncated (-1199, -300; 1300, 499), mapped (0.6, 0.6; 2499.6, 799.6) and
    // rounded.
    EXPECT_EQ(item->line, QLineF(1, 1, 2500, 800));
    EXPECT_EQ(QByteArray(r->name), QByteArray("Fuge S\x81" "d"));
    EXPECT_EQ(item->name, QStringLiteral("Fuge Süd"));
    EXPECT_EQ(n->text(), QStringLiteral("Fuge Süd"));
    EXPECT_EQ(r->lineOrientation, 2);
    EXPECT_EQ(r->lineInput, 0);
    EXPECT_EQ(r->bemessen, 0);
    EXPECT_EQ(r->modeCml, FUGE_FEDER_AUTO);
    EXPECT_EQ(r->modeCmm, FUGE_FEDER_GELENKIG);
    EXPECT_EQ(r->modeCmn, FUGE_FEDER_STARR);
    EXPECT_EQ(r->modeCpl, FUGE_FEDER_FREI);
    EXPECT_EQ(r->modeCpm, FUGE_FEDER_FREI);
    EXPECT_EQ(r->modeCpn, FUGE_FEDER_GELENKIG);
    EXPECT_DOUBLE_EQ(r->userCpl, 1234.5);
    EXPECT_DOUBLE_EQ(r->userCml, 77.25);
    EXPECT_EQ(r->autoClip, 0);
}

TEST_F(JointWork, AcceptMakesHorizontalAndVerticalLinesStraightAndCutsLongNames)
{
    for (bool horizontal : {true, false}) {
        KOLP_FUGE *r = nullptr;
        KOLP_TreeItem *n = joint(-1000, 0, 1000, 0, &r);
        FugeItemDialog dialog(nullptr, n);
        Ui_FugeItemDialog *ui = dialog.form();
        (horizontal ? ui->rbLineHorizontal : ui->rbLineVertikal)->setChecked(true);
        // The line of the first pass stays in the scene: the second one keeps away from it.
        const int x = horizontal ? -700 : 1500;
        typeLineQuietly(ui, x, 100, 900, 400);
        ui->le_name->setText(QString(120, QLatin1Char('x')));
        dialog.accept();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_DOUBLE_EQ(r->x1, x);
        EXPECT_DOUBLE_EQ(r->y1, 100.0);
        EXPECT_DOUBLE_EQ(r->x2, horizontal ? 900.0 : x);
        EXPECT_DOUBLE_EQ(r->y2, horizontal ? 100.0 : 400.0);
        EXPECT_EQ(r->lineOrientation, horizontal ? 0 : 1);
        EXPECT_EQ(std::strlen(r->name), 99u);
        EXPECT_EQ(n->text(), QString(99, QLatin1Char('x')));
    }
}

TEST_F(JointWork, ACollisionKeepsRecordItemAndDialog)
{
    KOLP_FUGE *other = nullptr;
    joint(1500, -500, 1500, 500, &other, nullptr, "Fuge 2");
    KOLP_FUGE *r = nullptr;
    FugeItem *item = nullptr;
    KOLP_TreeItem *n = joint(-1000, 0, 1000, 0, &r, &item);
    const QByteArray before(reinterpret_cast<const char *>(r), sizeof *r);
    FugeItemDialog dialog(nullptr, n);
    Ui_FugeItemDialog *ui = dialog.form();
    const QByteArray opened(reinterpret_cast<const char *>(r), sizeof *r);
    const QPointF pos = item->pos();
    const QLineF line = item->line;
    typeLineQuietly(ui, -1000, 0, 2000, 0);  // across the other joint
    QStringList texts;
    answerBox(&texts, QMessageBox::Ok);
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(texts, QStringList{QStringLiteral("Kollision mit Element: Fuge 2 vom Typ: ") +
                                 elementTypeName(FugeItemType)});
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(r), sizeof *r), opened);
    EXPECT_EQ(item->pos(), pos);
    EXPECT_EQ(item->line, line);
    (void)before;

    // The corrected line is taken.
    typeLineQuietly(ui, -1000, 0, 1200, 0);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(r->x2, 1200.0);
}

TEST_F(JointWork, ClippingSpansTheWallOverOpeningsAndRefusesALineOutside)
{
    opening(0, 200, 400, 400);
    KOLP_FUGE *r = nullptr;
    FugeItem *item = nullptr;
    KOLP_TreeItem *n = joint(-1000, 200, 1000, 200, &r, &item);
    FugeItemDialog dialog(nullptr, n);
    Ui_FugeItemDialog *ui = dialog.form();
    ui->cbMetaLine->setChecked(true);

    // Entirely outside: refused with a note, nothing changed.
    typeLineQuietly(ui, 3000, 200, 4000, 200);
    QStringList texts;
    answerBox(&texts, QMessageBox::Ok);
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(texts, QStringList{QStringLiteral("Die Fuge liegt außerhalb der Wand.")});
    EXPECT_DOUBLE_EQ(r->x1, -1000.0);
    EXPECT_EQ(item->pos(), QPointF(-1000, 200));

    // From outside over the opening to outside: the first to the last wall edge.
    typeLineQuietly(ui, -3000, 200, 3000, 200);
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(r->x1, -2500.0);
    EXPECT_DOUBLE_EQ(r->x2, 2500.0);
    EXPECT_DOUBLE_EQ(r->y1, 200.0);
    EXPECT_EQ(r->autoClip, 1);
    EXPECT_EQ(item->autoClip, 1);
}

// --- live calculation -------------------------------------------------------------------------

namespace {

// The joint dialog with the shipped catalogues as DATA (the wood screws of DIN 571).
struct JointLive : JointWork {
    void SetUp() override
    {
        JointWork::SetUp();
        setenv("DATA", KOLPS_SOURCE_DIR "/data", 1);
        resetFastenerCatalogues();
    }
    // A designed joint with a 24 mm plywood board on top (face grain along the joint) and a
    // wood screw 8 x 100 of the shipped catalogue (length index 12), from (x1, y1) to (x2, y2).
    KOLP_TreeItem *screwJoint(KOLP_FUGE **r, double x1 = -1000, double y1 = 0, double x2 = 1000,
                              double y2 = 0, int lengthIndex = 12)
    {
        KOLP_TreeItem *n = joint(x1, y1, x2, y2, r);
        (*r)->connectionType = FUGE_STOSSBRETT_OBEN;
        (*r)->boardMaterial = MAT_SPERRHOLZ;
        (*r)->boardGrade = 5;
        (*r)->boardThickness = 24.0;
        (*r)->boardCrosswise = 0;
        (*r)->bemessen = 1;
        (*r)->fastener.fastenerType = VM_SCHRAUBE_2A;
        (*r)->fastener.diameterIndex = 3;
        (*r)->fastener.lengthIndex = lengthIndex;
        return n;
    }
};

QString newtons(double v)
{
    return QString::number(v, 'f', 0) + QStringLiteral(" N");
}

// The joint as the form describes it, computed by the one-sided board driver at the angle.
int oneSideReference(FugeItemDialog &dialog, KOLP_FUGE *ref, double angle)
{
    dialog.writeToJoint(ref);
    return ref->oneSideConnection(angle);
}

void expectFastenerValues(const Ui_FugeItemDialog *ui, const FastenerCapacityResult &r)
{
    EXPECT_EQ(ui->lb_FvRk->text(), newtons(r.capacity));
    EXPECT_EQ(ui->lb_Faxk_t1->text(), newtons(r.faxkT1));
    EXPECT_EQ(ui->lb_Faxk_t2->text(), newtons(r.faxkT2));
    EXPECT_EQ(ui->lb_Faxk_c->text(), newtons(r.faxkC));
}

} // namespace

// The dialog shows the capacities the check uses: those of setupConnection on the joint as the
// form describes it, with the grain angle from the joint line, here at 30 degrees, whether the
// splice board's face grain runs along the joint or across it.
TEST_F(JointLive, BoardCapacitiesAreThoseOfTheCheck)
{
    KOLP_FUGE *r = nullptr;
    KOLP_TreeItem *n = screwJoint(&r, 0, 0, 1732, 1000);
    FugeItemDialog dialog(nullptr, n);
    Ui_FugeItemDialog *ui = dialog.form();
    ASSERT_DOUBLE_EQ(ui->cob_vm_d->currentData().toDouble(), 8.0);
    ASSERT_EQ(ui->cob_vm_l->currentText(), QStringLiteral("100 mm"));
    ASSERT_NEAR(dialog.jointAngle(), M_PI / 6.0, 1e-3);
    // A board of solid softwood: its embedment strength depends on the angle to the grain.
    ui->rbDeckNH->click();

    for (QRadioButton *direction : {ui->rb_deckbrett_para, ui->rb_deckbrett_senk}) {
        SCOPED_TRACE(direction->objectName().toStdString());
        direction->click();
        KOLP_FUGE check(0, 0, 0, 0, 0, nullptr);
        dialog.writeToJoint(&check);
        const int code = check.setupConnection();
        ASSERT_TRUE(code == 0 || code >= 1000) << fastenerMessageString(code, 0).toStdString();
        EXPECT_EQ(dialog.lastError(), code);
        EXPECT_FALSE(ui->vm_erg_widerstand->isHidden());
        EXPECT_TRUE(ui->vm_erg_fehler->isHidden());
        EXPECT_GT(check.oneSide.capacity.capacity, 0.0);
        expectFastenerValues(ui, check.oneSide.capacity);
        EXPECT_EQ(ui->lb_FheadRk->text(), newtons(check.oneSide.headCapacity));
        EXPECT_FALSE(ui->lb_FheadRk->isHidden());
        EXPECT_TRUE(ui->lb_FxRk->isHidden());
        EXPECT_TRUE(ui->lb_FyRk0->isHidden());
        // A quarter turn more, the angle the dialog took for a board across the joint, gives
        // another capacity: the check's is the one shown.
        KOLP_FUGE turned(0, 0, 0, 0, 0, nullptr);
        EXPECT_EQ(oneSideReference(dialog, &turned, M_PI / 6.0 + M_PI / 2.0), code);
        std::printf("F_v,Rk at 30 degrees %.1f N, at 120 degrees %.1f N; F_ax %.1f %.1f\n",
                    check.oneSide.capacity.capacity, turned.oneSide.capacity.capacity,
                    check.oneSide.capacity.faxkT1, turned.oneSide.capacity.faxkT1);
        EXPECT_GT(std::fabs(turned.oneSide.capacity.capacity - check.oneSide.capacity.capacity),
                  1.0);
    }

    // A line upwards computes at 90 degrees in the dialog and in the check alike.
    ui->rbLineFree->setChecked(true);
    typeLineQuietly(ui, 0, 0, 0, 1000);
    dialog.connect_Verbindungsmittel();
    KOLP_FUGE upwards(0, 0, 0, 0, 0, nullptr);
    EXPECT_EQ(oneSideReference(dialog, &upwards, M_PI / 2.0), dialog.lastError());
    expectFastenerValues(ui, upwards.oneSide.capacity);
    EXPECT_EQ(ui->lb_FheadRk->text(), newtons(upwards.oneSide.headCapacity));
}

TEST_F(JointLive, AnErrorShowsOnlyTheRedBoxAndOkAsksFirst)
{
    KOLP_FUGE *r = nullptr;
    KOLP_TreeItem *n = screwJoint(&r);
    FugeItemDialog dialog(nullptr, n);
    Ui_FugeItemDialog *ui = dialog.form();
    const QString capacity = ui->lb_FvRk->text();
    ASSERT_FALSE(capacity.isEmpty());

    // 100 mm through a 90 mm board: too short.
    ui->sb_deck_t->setValue(90.0);
    const int code = dialog.lastError();
    ASSERT_GT(code, 0);
    ASSERT_LT(code, 1000);
    EXPECT_TRUE(ui->vm_erg_widerstand->isHidden());
    EXPECT_FALSE(ui->vm_erg_fehler->isHidden());
    EXPECT_EQ(ui->lb_fehler_2->text(), fastenerMessageString(code, 70));
    EXPECT_EQ(ui->lb_FvRk->text(), capacity);  // the last values stay behind the red box

    // OK of a designed joint with an error: Cancel keeps editing, OK writes.
    ui->le_name->setText(QStringLiteral("Fuge kurz"));
    QStringList texts, titles;
    answerBox(&texts, QMessageBox::Cancel, &titles);
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(titles, QStringList{QStringLiteral("Fehler! Berechnung nicht möglich")});
    EXPECT_EQ(texts, QStringList{fastenerMessageString(code, 30)});
    EXPECT_STREQ(r->name, "Fuge 1");
    answerBox(&texts, QMessageBox::Ok);
    // The 90 mm board asks for larger spacings than the joint has: kept on "Ja".
    QStringList minima;
    answerBox(&minima, QMessageBox::Yes);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(minima.size(), 1);
    EXPECT_TRUE(minima[0].contains(QStringLiteral("Mindestwert"))) << minima[0].toStdString();
    EXPECT_STREQ(r->name, "Fuge kurz");
    // The connection inputs went through the record writer.
    EXPECT_DOUBLE_EQ(r->boardThickness, 90.0);

    // Not designed: no question.
    KOLP_FUGE *r2 = nullptr;
    KOLP_TreeItem *n2 = screwJoint(&r2, -1000, 500, 1000, 500);
    r2->bemessen = 0;
    r2->boardThickness = 90.0;
    FugeItemDialog second(nullptr, n2);
    ASSERT_GT(second.lastError(), 0);
    second.accept();
    EXPECT_EQ(second.result(), QDialog::Accepted);
}

TEST_F(JointLive, ConnectorsShowTheirOwnCapacities)
{
    KOLP_FUGE *r = nullptr;
    KOLP_TreeItem *n = screwJoint(&r);
    FugeItemDialog dialog(nullptr, n);
    Ui_FugeItemDialog *ui = dialog.form();
    ui->rbX_FIX_C90->setEnabled(true);
    ui->rbX_FIX_C90->click();
    KOLP_FUGE ref(0, 0, 0, 0, 0, nullptr);
    dialog.writeToJoint(&ref);
    ASSERT_EQ(ref.connectionType, FUGE_XFIX_C90);
    EXPECT_EQ(ref.xfixValues(FUGE_XFIX_C90), dialog.lastError());
    EXPECT_FALSE(ui->vm_erg_widerstand->isHidden());
    for (QLabel *l : {ui->lb_FvRk, ui->lb_Faxk_t1, ui->lb_Faxk_t2, ui->lb_Faxk_c, ui->lb_FheadRk})
        EXPECT_TRUE(l->text().isEmpty()) << l->objectName().toStdString();
    EXPECT_EQ(ui->lb_FxRk->text(), newtons(ref.connector.fxRk));
    EXPECT_EQ(ui->lb_FyRk->text(), newtons(ref.connector.fyRk));
    for (QLabel *l : {ui->lb_FxRk0, ui->lb_FxRk, ui->lb_FyRk0, ui->lb_FyRk})
        EXPECT_FALSE(l->isHidden()) << l->objectName().toStdString();
}

TEST_F(JointLive, ANewBoardMaterialIsComputedWithAGradeOfItsOwn)
{
    KOLP_FUGE *r = nullptr;
    KOLP_TreeItem *n = screwJoint(&r);
    FugeItemDialog dialog(nullptr, n);
    Ui_FugeItemDialog *ui = dialog.form();
    ASSERT_EQ(ui->cobDecklageGuete->currentData().toInt(), 5);  // F60/10

    ui->rbDeckOSB->click();
    EXPECT_EQ(ui->cobDecklageGuete->currentText(), QStringLiteral("OSB 2"));
    KOLP_FUGE ref(0, 0, 0, 0, 0, nullptr);
    EXPECT_EQ(oneSideReference(dialog, &ref, 0.0), dialog.lastError());
    EXPECT_EQ(ref.boardMaterial, MAT_OSB);
    EXPECT_EQ(ref.boardGrade, 0);
    expectFastenerValues(ui, ref.oneSide.capacity);

    // A new grade is computed at once.
    ui->cobDecklageGuete->setCurrentIndex(2);
    KOLP_FUGE osb4(0, 0, 0, 0, 0, nullptr);
    EXPECT_EQ(oneSideReference(dialog, &osb4, 0.0), dialog.lastError());
    EXPECT_EQ(osb4.boardGrade, 2);
    expectFastenerValues(ui, osb4.oneSide.capacity);
}

TEST_F(JointLive, PicturesOfTheResultBoxes)
{
    if (keptPicturePath(QStringLiteral("fuge_gruen.png")).isEmpty())
        GTEST_SKIP() << "KOLPS_KEEP_PICTURES names the folder for the pictures";
    KOLP_FUGE *r = nullptr;
    KOLP_TreeItem *n = screwJoint(&r);
    FugeItemDialog dialog(nullptr, n);
    Ui_FugeItemDialog *ui = dialog.form();
    dialog.show();
    ui->tabWidget->setCurrentIndex(2);
    EXPECT_TRUE(keepPicture(dialog.grab(), "fuge_gruen.png"));
    ui->sb_deck_t->setValue(90.0);
    EXPECT_TRUE(keepPicture(dialog.grab(), "fuge_rot.png"));
    ui->tabWidget->setCurrentIndex(1);
    EXPECT_TRUE(keepPicture(dialog.grab(), "fuge_stosstyp.png"));
}

TEST(JointHelp, TheShippedPageOfTheTopic)
{
    // The help of the shipped data folder as kolpsapp names it at start-up.
    const QString before = kvt::helpFolder();
    ASSERT_EQ(Init_Helpview(KOLPS_SOURCE_DIR "/data/help", "7Q_KOLPS.HLP"), 1);
    EXPECT_EQ(Helpview("fugen"), 1);
    if (QWidget *w = kvt::helpWindow())
        w->hide();
    if (!before.isEmpty())
        Init_Helpview(QFile::encodeName(QFileInfo(before).path()).constData(), "7Q_KOLPS.HLP");
}

// A splice board joint with "min" unticked. The first row's distance from the joint edge takes
// its minimum as its field's floor (a typed 0 becomes the minimum, the record stores no less: the
// rows' lever z = 2 e needs it); the board width 100 lies below its rule minimum and is not
// raised: the field shows red with the minimum and its rule, OK asks with the box's own two
// buttons "Ja" and "Nein", "Nein" keeps the dialog open, "Ja" stores the width as typed. Only
// "min" makes the width follow its minimum, also when the row count changes.
TEST_F(JointWork, TheEdgeDistanceNeverBelowItsMinimumTheWidthKeptOrRefused)
{
    KOLP_FUGE *r = nullptr;
    KOLP_TreeItem *n = joint(-1000, 0, 1000, 0, &r);
    ASSERT_DOUBLE_EQ(r->edgeDistance, 0.0);  // a new record
    FugeItemDialog dialog(nullptr, n);
    Ui_FugeItemDialog *ui = dialog.form();
    double boardEdge = 0.0, jointEdge = 0.0;
    dialog.computeMinBoardWidth(&boardEdge, &jointEdge);
    ASSERT_GT(jointEdge, 1.0);
    const int edgeFloor = int(std::ceil(jointEdge - 1e-9));
    // A new joint's dialog starts at the minimum.
    EXPECT_EQ(ui->sb_VM_rand->value(), edgeFloor);
    ui->cb_Bemessung->setChecked(true);
    ui->rbDeckOben->setChecked(true);
    ui->cbDeckbrett_min->setChecked(false);
    ui->cb_Vm_rand->setChecked(false);
    dialog.setActivitys();
    ui->sb_VM_rand->setValue(0);
    ui->sb_deck_b->setValue(100);
    const double width = dialog.computeMinBoardWidth(&boardEdge, &jointEdge);
    ASSERT_GT(width, 100.0);
    EXPECT_EQ(ui->sb_VM_rand->value(), edgeFloor);
    EXPECT_EQ(ui->sb_VM_rand->minimum(), edgeFloor);
    // Typed below the floor, the guarded field refuses the text with its range (on Return, when
    // left and on OK alike); at the floor it takes it.
    const kvt::NumberFieldReading typed = kvt::readNumberField(ui->sb_VM_rand, QStringLiteral("0"));
    EXPECT_FALSE(typed.ok);
    EXPECT_TRUE(typed.message.contains(QString::number(edgeFloor))) << typed.message.toStdString();
    EXPECT_TRUE(kvt::readNumberField(ui->sb_VM_rand, QString::number(edgeFloor)).ok);
    EXPECT_EQ(ui->sb_deck_b->value(), 100);
    EXPECT_TRUE(ui->sb_deck_b->toolTip().contains(QStringLiteral("Mindestwert %1 mm").arg(std::ceil(width))))
        << ui->sb_deck_b->toolTip().toStdString();
    EXPECT_FALSE(ui->sb_deck_b->styleSheet().isEmpty()) << "shown in red";
    ui->tabWidget->setCurrentIndex(1);
    dialog.show();
    keepPicture(dialog.grab(), "fugedialog_unter_minimum.png");

    // The question is answered "Nein", then "Ja"; a box of a failed calculation before it is
    // confirmed.
    QStringList questions, buttons;
    for (int i = 0; i < 6; ++i)
        kvt::scriptAction([&questions, &buttons](QWidget *box) {
            if (box->windowTitle() != QStringLiteral("Werte unter dem Mindestwert"))
                return int(QMessageBox::Ok);
            if (auto *m = qobject_cast<QMessageBox *>(box)) {
                questions << m->text();
                for (QAbstractButton *b : m->buttons())
                    buttons << b->text();
            }
            return questions.size() == 1 ? int(QMessageBox::No) : int(QMessageBox::Yes);
        });
    dialog.accept();
    EXPECT_NE(dialog.result(), int(QDialog::Accepted));
    EXPECT_EQ(ui->sb_deck_b->value(), 100);
    dialog.accept();
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    ASSERT_EQ(questions.size(), 2);
    EXPECT_TRUE(questions[0].contains(
        QStringLiteral("Breite des Stoßbretts: 100 mm, Mindestwert %1 mm").arg(std::ceil(width))))
        << questions[0].toStdString();
    EXPECT_FALSE(questions[0].contains(QStringLiteral("Verbindungsmittelabstand vom Fugenrand"))) << questions[0].toStdString();
    // The text names the box's buttons and no other.
    buttons.sort();
    buttons.removeDuplicates();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
    EXPECT_TRUE(questions[0].contains(QStringLiteral("\"Ja\"")) && questions[0].contains(QStringLiteral("\"Nein\"")))
        << questions[0].toStdString();
    EXPECT_FALSE(questions[0].contains(QStringLiteral("\"min\""))) << questions[0].toStdString();
    EXPECT_GE(r->edgeDistance, jointEdge - 1e-9);
    EXPECT_DOUBLE_EQ(r->boardWidth, 100.0);
    KVTScriptClear();

    // "min" makes the width follow, and keeps it at the minimum of the rows chosen later.
    ui->cbDeckbrett_min->setChecked(true);
    dialog.adaptBoardWidth();
    dialog.adaptEdgeDistance();
    EXPECT_EQ(ui->sb_deck_b->value(), int(std::ceil(width)));
    EXPECT_EQ(ui->sb_VM_rand->value(), edgeFloor);
    EXPECT_TRUE(dialog.valuesBelowMinimum().isEmpty());
    ui->cob_reihig->setCurrentIndex(ui->cob_reihig->findData(2));
    ASSERT_EQ(ui->cob_reihig->currentData().toInt(), 2);
    const double twoRows = dialog.computeMinBoardWidth(nullptr, nullptr);
    // one more row on each side: 2 a2,min more
    EXPECT_NEAR(twoRows, width + 2.0 * dialog.computeMinA2(), 1e-9);
    EXPECT_EQ(ui->sb_deck_b->value(), int(std::ceil(twoRows - 1e-9)));
    EXPECT_TRUE(dialog.valuesBelowMinimum().isEmpty());
}

// a1 and the board width kept below their minima with "Ja": the record keeps both minima (a2,
// disabled for one row, none) and the next OK of the unchanged joint asks no more; a1 changed by
// 1 mm (still below) asks again, and "Nein" there keeps the record as it was. A joint no longer
// designed keeps no minimum.
TEST_F(JointWork, ValuesKeptBelowTheirMinimaAreAskedForOncePerChange)
{
    KOLP_FUGE *r = nullptr;
    KOLP_TreeItem *n = joint(-1000, 0, 1000, 0, &r);
    QStringList questions;
    QList<int> answers;  // one answer per question, in turn
    // OK of the dialog with three scripted answers (a box of a failed calculation confirmed):
    // how many of them were left unused.
    auto accept = [&](FugeItemDialog &dialog, QList<int> given) {
        answers = given;
        for (int i = 0; i < 3; ++i)
            kvt::scriptAction([&questions, &answers](QWidget *box) {
                if (box->windowTitle() != QStringLiteral("Werte unter dem Mindestwert"))
                    return int(QMessageBox::Ok);
                if (auto *m = qobject_cast<QMessageBox *>(box))
                    questions << m->text();
                return answers.isEmpty() ? int(QMessageBox::No) : answers.takeFirst();
            });
        dialog.accept();
        const int left = KVTScriptPending();
        KVTScriptClear();
        return left;
    };
    int a1Min = 0, widthMin = 0;
    {
        FugeItemDialog dialog(nullptr, n);
        Ui_FugeItemDialog *ui = dialog.form();
        ui->cb_Bemessung->setChecked(true);
        ui->rbDeckOben->setChecked(true);
        ui->cbDeckbrett_min->setChecked(false);
        ui->cb_Vm_a1->setChecked(false);
        dialog.setActivitys();
        a1Min = int(std::ceil(dialog.minA1ForConnection() - 1e-9));
        widthMin = int(std::ceil(dialog.computeMinBoardWidth(nullptr, nullptr) - 1e-9));
        ASSERT_GT(a1Min, 20);
        ASSERT_GT(widthMin, 100);
        ui->sb_Vm_a1->setValue(a1Min - 10);
        ui->sb_deck_b->setValue(100);
        accept(dialog, {int(QMessageBox::Yes)});
        ASSERT_EQ(dialog.result(), int(QDialog::Accepted));
        ASSERT_EQ(questions.size(), 1);
        EXPECT_TRUE(questions[0].contains(QStringLiteral("a1: %1 mm, Mindestwert %2 mm").arg(a1Min - 10).arg(a1Min)))
            << questions[0].toStdString();
    }
    EXPECT_DOUBLE_EQ(r->spacing, a1Min - 10);
    EXPECT_DOUBLE_EQ(r->keptMinA1, a1Min);
    EXPECT_DOUBLE_EQ(r->keptMinA2, 0.0);
    EXPECT_DOUBLE_EQ(r->boardWidth, 100.0);
    EXPECT_DOUBLE_EQ(r->keptMinBoardWidth, widthMin);

    // Opened again and confirmed unchanged: no question, the minima kept as they were.
    {
        FugeItemDialog dialog(nullptr, n);
        EXPECT_EQ(accept(dialog, {}), 3);
        EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
        EXPECT_EQ(questions.size(), 1);
        EXPECT_DOUBLE_EQ(r->keptMinA1, a1Min);
        EXPECT_DOUBLE_EQ(r->keptMinBoardWidth, widthMin);
    }
    // a1 one millimetre larger, still below: asked again; "Nein" keeps the dialog and the record.
    {
        FugeItemDialog dialog(nullptr, n);
        dialog.form()->sb_Vm_a1->setValue(a1Min - 9);
        accept(dialog, {int(QMessageBox::No)});
        EXPECT_NE(dialog.result(), int(QDialog::Accepted));
        ASSERT_EQ(questions.size(), 2);
        EXPECT_TRUE(questions[1].contains(QStringLiteral("a1: %1 mm").arg(a1Min - 9))) << questions[1].toStdString();
        EXPECT_DOUBLE_EQ(r->spacing, a1Min - 10);
        EXPECT_DOUBLE_EQ(r->keptMinA1, a1Min);
        // Not designed: nothing is asked and no minimum kept.
        dialog.form()->cb_Bemessung->setChecked(false);
        EXPECT_EQ(accept(dialog, {}), 3);
        EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
        EXPECT_EQ(questions.size(), 2);
        EXPECT_DOUBLE_EQ(r->keptMinA1, 0.0);
        EXPECT_DOUBLE_EQ(r->keptMinBoardWidth, 0.0);
    }
}

// A stored joint whose distance from the joint edge lies below its minimum (0: no lever for the
// rows) is written back at the minimum: OK never stores a distance that leaves no lever.
TEST_F(JointWork, WritingAJointRaisesTheEdgeDistanceToItsMinimum)
{
    KOLP_FUGE *r = nullptr;
    KOLP_TreeItem *n = joint(-1000, 0, 1000, 0, &r);
    r->bemessen = 1;
    FugeItemDialog dialog(nullptr, n);
    double jointEdge = 0.0;
    dialog.computeMinBoardWidth(nullptr, &jointEdge);
    ASSERT_GT(jointEdge, 1.0);
    // The field without its floor, as before the floor is set: the writer raises the value.
    dialog.form()->sb_VM_rand->setMinimum(0);
    dialog.form()->sb_VM_rand->setValue(0);
    KOLP_FUGE scratch(0, 0, 0, 0, 0, nullptr);
    dialog.writeToJoint(&scratch);
    EXPECT_GE(scratch.edgeDistance, jointEdge - 1e-9);
    EXPECT_LT(scratch.edgeDistance, jointEdge + 1.0);
}

// A new joint ticked "Fuge bemessen": its spring about the panel normal leaves the default "starr"
// for "auto" (a rigid spring there gathers an end moment that follows the net), whose box shows
// the connection's own stiffness read-only; the other springs keep their modes. "starr" chosen
// again, the dialog says what it means and what "auto" would take; OK keeps the choice, and the
// reopened designed joint keeps it too and says so at once. The plate springs have no notice.
TEST_F(JointWork, ADesignedJointTakesItsOwnStiffnessAboutTheNormal)
{
    KOLP_FUGE *r = nullptr;
    KOLP_TreeItem *n = joint(-1000, 0, 1000, 0, &r);
    calc_mode = CALC_SCHEIBE;
    FugeItemDialog dialog(nullptr, n);
    Ui_FugeItemDialog *ui = dialog.form();
    ASSERT_TRUE(ui->cmn.rigid->isChecked());
    EXPECT_TRUE(ui->lb_Feder_cmn_starr->isHidden());
    EXPECT_TRUE(ui->sb_Feder_cmn->isHidden());
    ui->cb_Bemessung->setChecked(true);
    EXPECT_TRUE(ui->cmn.automatic->isChecked());
    EXPECT_TRUE(ui->cpl.rigid->isChecked());
    EXPECT_TRUE(ui->cpm.rigid->isChecked());
    KOLP_FUGE form(0, 0, 0, 0, 0, nullptr);
    dialog.writeToJoint(&form);
    const double own = form.automaticSpring(FUGE_AXIS_MN);
    ASSERT_GT(own, 0.0);
    EXPECT_FALSE(ui->sb_Feder_cmn->isHidden());
    EXPECT_TRUE(ui->sb_Feder_cmn->isReadOnly());
    EXPECT_NEAR(ui->sb_Feder_cmn->value(), own, 0.006);
    EXPECT_TRUE(ui->sb_Feder_cpl->isHidden());  // "starr": no box
    EXPECT_TRUE(ui->lb_Feder_cmn_starr->isHidden());
    ui->tabWidget->setCurrentIndex(0);
    dialog.show();
    keepPicture(dialog.grab(), "fugedialog_neu_bemessen.png");

    ui->cmn.rigid->setChecked(true);
    EXPECT_TRUE(ui->sb_Feder_cmn->isHidden());
    EXPECT_FALSE(ui->lb_Feder_cmn_starr->isHidden());
    const QString notice = ui->lb_Feder_cmn_starr->text();
    EXPECT_TRUE(notice.contains(QStringLiteral("folgt dann dem FE-Netz"))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QStringLiteral("\"auto\" nimmt die Steifigkeit der Verbindung (%1 kNm/m)")
                                    .arg(QString::fromStdString(springValueDigits(own)))))
        << notice.toStdString();
    keepPicture(dialog.grab(), "fugedialog_cmn_starr.png");
    // "frei": the user's value, editable
    ui->cmn.free->setChecked(true);
    EXPECT_FALSE(ui->sb_Feder_cmn->isReadOnly());
    EXPECT_TRUE(ui->lb_Feder_cmn_starr->isHidden());
    // a value typed there within a factor of 100 of "starr" (13000 kNm/m and more) is named as
    // nearly rigid as it is typed
    ui->sb_Feder_cmn->setValue(20000.0);
    EXPECT_FALSE(ui->lb_Feder_cmn_starr->isHidden());
    EXPECT_TRUE(ui->lb_Feder_cmn_starr->text().startsWith(
        QStringLiteral("Drehfeder um n-Richtung nahezu starr (frei, 20000 kNm/m; das ")))
        << ui->lb_Feder_cmn_starr->text().toStdString();
    // and so is one far below it that is 100 times the connection's own stiffness or more, with
    // how many times; 99 times is not
    ASSERT_LT(150 * own, 13000.0);
    ui->sb_Feder_cmn->setValue(150 * own);
    EXPECT_FALSE(ui->lb_Feder_cmn_starr->isHidden());
    const QString typed = ui->lb_Feder_cmn_starr->text();
    EXPECT_TRUE(typed.startsWith(QStringLiteral("Drehfeder um n-Richtung nahezu starr (frei, %1 kNm/m; das 150fache der "
                                                "Steifigkeit der Verbindung): das Moment")
                                     .arg(QString::fromStdString(springValueDigits(ui->sb_Feder_cmn->value())))))
        << typed.toStdString();
    EXPECT_TRUE(typed.contains(QStringLiteral("und mit ihm das Ergebnis des Nachweises"))) << typed.toStdString();
    keepPicture(dialog.grab(), "fugedialog_cmn_nahezu_starr.png");
    ui->sb_Feder_cmn->setValue(99 * own);
    EXPECT_TRUE(ui->lb_Feder_cmn_starr->isHidden());
    ui->cmn.rigid->setChecked(true);

    QStringList texts;
    answerBox(&texts, QMessageBox::Yes);
    dialog.accept();
    ASSERT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_EQ(r->bemessen, 1);
    EXPECT_EQ(r->modeCmn, FUGE_FEDER_STARR);
    KVTScriptClear();

    FugeItemDialog again(nullptr, n);
    EXPECT_TRUE(again.form()->cmn.rigid->isChecked());
    EXPECT_FALSE(again.form()->lb_Feder_cmn_starr->isHidden());
    // designed already: "Fuge bemessen" cleared and ticked again keeps the user's "starr"
    again.form()->cb_Bemessung->setChecked(false);
    again.form()->cb_Bemessung->setChecked(true);
    EXPECT_TRUE(again.form()->cmn.rigid->isChecked());
    calc_mode = CALC_PLATTE;
    again.setActivitys();
    EXPECT_TRUE(again.form()->lb_Feder_cmn_starr->isHidden());
    calc_mode = CALC_SCHEIBE;
}
