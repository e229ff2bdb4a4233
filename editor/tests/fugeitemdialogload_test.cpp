// The joint dialog's record and lists: loading a joint into the form, the form back into a
// record and the automatic springs, the fastener switch with its grades and species options,
// the diameter and length lists with the sizes that fit, and the splice board grades.
#include "formcheck.h"
#include "jointdialogfixture.h"

#include "editor/fugeitemdialog.h"
#include "editor/fugeitemdialogform.h"
#include "editor/orvospinbox.h"
#include "editor/vmpanels.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/fastenertype.h"
#include "model/kolpbase.h"
#include "model/kolpdata.h"
#include "platform/text/dostext.h"
#include "testdata/support/keptpictures.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>

#include <cmath>
#include <cstring>

namespace {

void fillJoint(KOLP_FUGE *r);

// The joint dialog with catalogues of several sizes in the private data folder and a wall of
// its own layup (thickness set by each test).
struct JointLists : OwnLayup {
    void SetUp() override
    {
        OwnLayup::SetUp();
        const std::string root = folder->path();
        // Nails: 2.0 (too thin under a board), 3.1, 4.0 mm.
        std::ofstream(root + "/ec5_nagel.dat")
            << "1\n3\n2.0 5 20 30\n3.1 6.8 40 50 60\n4.0 9 30 40 60 100 140 160\n";
        // Wood screws d d1 dk fak_lef k, lengths; lef = 0.6 l.
        std::ofstream(root + "/ec5_schraube.dat")
            << "1\n3\n6 4 12 0.6 0 60 80 100 120 140 160\n8 5.5 15 0.6 0 80 100 120 140 160 "
               "200\n10 7 18 0.6 0 100 140\n";
        // Staples d, crown width, lengths; then their effective lengths.
        std::ofstream(root + "/ec5_klammer.dat")
            << "1\n2\n1.5 11.5 40 50 60\n30 40 50\n1.8 12 50 70\n40 60\n";
        // Special nails and the Simpson nail: d dk, pairs l lef.
        std::ofstream(root + "/ec5_sondernagel.dat") << "1\n2\n4 8 40 30 60 50 80 70\n6 12 80 60\n";
        std::ofstream(root + "/ec5_simpson_cna.dat") << "1\n1\n4.0 8.5 40 32 60 52\n";
        // SPAX full thread: d d1 dk k xLE100 xLE200 xGT200, lengths.
        std::ofstream(root + "/ec5_spax_s_vg.dat")
            << "1\n2\n6 4 12 0 10 12 14 100 160\n8 5 15 0 10 12 14 100 160 200\n";
        // ASSY plus VG countersunk, format 1: d d1 dk k fak_lef, lengths.
        std::ofstream(root + "/ec5_assy_plus_vg_s.dat")
            << "1\n2\n6 4 12 0 0.9 100 120\n10 6 18 0 0.9 200\n";
        meba95_data.wall.layup.d_gesamt = 140.0;
    }
    // A joint with the fastener and connection type; the dialog on it.
    std::unique_ptr<FugeItemDialog> open(KOLP_FUGE **record, int type, int connection,
                                         int diameterIndex = 0, int lengthIndex = 0)
    {
        KOLP_TreeItem *n = jointNode(record);
        (*record)->fastener.fastenerType = type;
        (*record)->fastener.diameterIndex = diameterIndex;
        (*record)->fastener.lengthIndex = lengthIndex;
        (*record)->connectionType = connection;
        return std::make_unique<FugeItemDialog>(nullptr, n);
    }
    // The joint of fillJoint on a 160 mm panel with the input origin at (100, -50).
    KOLP_TreeItem *filledJoint(KOLP_FUGE **record)
    {
        meba95_data.wall.layup.d_gesamt = 160.0;
        meba95_data.inputOriginX = 100;
        meba95_data.inputOriginY = -50;
        KOLP_TreeItem *n = jointNode(record);
        fillJoint(*record);
        return n;
    }
};

// Whether the widget itself is enabled (whatever its parents are).
bool ownEnabled(const QWidget *w)
{
    return !w->testAttribute(Qt::WA_ForceDisabled);
}

// The fastener of the code chosen in the tree as a user would, with the tree's own signals
// held so that only the switch runs (whatever else is connected to the tree).
void select(FugeItemDialog &dialog, int code)
{
    QTreeWidget *tree = dialog.form()->tree_vm;
    {
        const QSignalBlocker block(tree);
        chooseFastener(tree, code);
    }
    dialog.switch_method();
}

// A new current diameter, then its lengths and the admissible sizes as the diameter list's
// own connection does it.
void chooseDiameterIndex(FugeItemDialog &dialog, int index)
{
    {
        const QSignalBlocker block(dialog.form()->cob_vm_d);
        dialog.form()->cob_vm_d->setCurrentIndex(index);
    }
    dialog.fill_cb_vm_l_check(index);
}

bool itemEnabled(const QComboBox *box, int index)
{
    return static_cast<QStandardItemModel *>(box->model())->item(index)->isEnabled();
}

QList<bool> enabledItems(const QComboBox *box)
{
    QList<bool> out;
    for (int i = 0; i < box->count(); ++i)
        out << itemEnabled(box, i);
    return out;
}

QList<double> itemNumbers(const QComboBox *box)
{
    QList<double> out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemData(i).toDouble();
    return out;
}

} // namespace

// --- diameter and length lists ------------------------------------------------------------------

TEST_F(JointLists, LengthListOfTheChosenDiameter)
{
    KOLP_FUGE *r = nullptr;
    auto dialog = open(&r, VM_NAGEL, FUGE_STOSSBRETT_OBEN, 2, 1);
    Ui_FugeItemDialog *ui = dialog->form();
    EXPECT_EQ(comboTexts(ui->cob_vm_d), QStringList({"2.00 mm", "3.10 mm", "4.00 mm"}));
    EXPECT_EQ(itemNumbers(ui->cob_vm_d), QList<double>({2.0, 3.1, 4.0}));
    EXPECT_EQ(comboTexts(ui->cob_vm_l),
              QStringList({"30 mm", "40 mm", "60 mm", "100 mm", "140 mm", "160 mm"}));
    EXPECT_EQ(itemNumbers(ui->cob_vm_l), QList<double>({30, 40, 60, 100, 140, 160}));
    EXPECT_EQ(ui->cob_vm_d->currentIndex(), 2);
    EXPECT_EQ(ui->cob_vm_l->currentIndex(), 1);
    // The panel shows the loaded catalogue nail: d, the chosen length, the head.
    EXPECT_DOUBLE_EQ(dialog->vmBenNagel->sb_frei_nagel_d->value(), 4.0);
    EXPECT_DOUBLE_EQ(dialog->vmBenNagel->sb_frei_nagel_l->value(), 40.0);
    EXPECT_DOUBLE_EQ(dialog->vmBenNagel->sb_frei_nagel_dk->value(), 9.0);
    EXPECT_FALSE(dialog->vmBenNagel->sb_frei_nagel_dk->isEnabled());

    // A new diameter refills the lengths, the first one current, without a signal of the list.
    int lengthSignals = 0;
    QObject::connect(ui->cob_vm_l, QOverload<int>::of(&QComboBox::currentIndexChanged),
                     [&lengthSignals] { ++lengthSignals; });
    ui->cob_vm_d->setCurrentIndex(1);
    dialog->fill_cb_vm_l_nocheck(1);
    EXPECT_EQ(lengthSignals, 0);
    EXPECT_EQ(comboTexts(ui->cob_vm_l), QStringList({"40 mm", "50 mm", "60 mm"}));
    EXPECT_EQ(ui->cob_vm_l->currentIndex(), 0);
    EXPECT_DOUBLE_EQ(dialog->vmBenNagel->sb_frei_nagel_d->value(), 3.1);
    EXPECT_DOUBLE_EQ(dialog->vmBenNagel->sb_frei_nagel_l->value(), 40.0);
    EXPECT_DOUBLE_EQ(dialog->vmBenNagel->sb_frei_nagel_dk->value(), 6.8);
    ui->cob_vm_l->setCurrentIndex(2);
    dialog->set_frei_l();
    EXPECT_DOUBLE_EQ(dialog->vmBenNagel->sb_frei_nagel_l->value(), 60.0);

    // In free input the panel keeps its own values.
    dialog->vmBenNagel->gb_frei->setChecked(true);
    dialog->vmBenNagel->sb_frei_nagel_d->setValue(5.5);
    dialog->vmBenNagel->sb_frei_nagel_l->setValue(77.0);
    ui->cob_vm_d->setCurrentIndex(0);
    dialog->fill_cb_vm_l_nocheck(0);
    dialog->set_frei_l();
    EXPECT_DOUBLE_EQ(dialog->vmBenNagel->sb_frei_nagel_d->value(), 5.5);
    EXPECT_DOUBLE_EQ(dialog->vmBenNagel->sb_frei_nagel_l->value(), 77.0);
    EXPECT_TRUE(dialog->vmBenNagel->sb_frei_nagel_dk->isEnabled());

    // Staples, wood screws and special nails show their catalogue values.
    select(*dialog, VM_KLAMMER);
    chooseDiameterIndex(*dialog, 1);
    EXPECT_EQ(comboTexts(ui->cob_vm_l), QStringList({"50 mm", "70 mm"}));
    EXPECT_DOUBLE_EQ(dialog->vmBenKlammer->sb_d->value(), 1.8);
    EXPECT_DOUBLE_EQ(dialog->vmBenKlammer->sb_br->value(), 12.0);
    EXPECT_DOUBLE_EQ(dialog->vmBenKlammer->sb_lef->value(), 40.0);
    ui->cob_vm_l->setCurrentIndex(1);
    dialog->set_frei_l();
    EXPECT_DOUBLE_EQ(dialog->vmBenKlammer->sb_l->value(), 70.0);
    EXPECT_DOUBLE_EQ(dialog->vmBenKlammer->sb_lef->value(), 60.0);

    select(*dialog, VM_SCHRAUBE_2A);
    chooseDiameterIndex(*dialog, 1);
    ui->cob_vm_l->setCurrentIndex(2);
    dialog->set_frei_l();
    VM_BEN_SCHRAUBE *s = dialog->vmBenSchraube;
    EXPECT_DOUBLE_EQ(s->sb_frei_schraube_d->value(), 8.0);
    EXPECT_DOUBLE_EQ(s->sb_frei_schraube_l->value(), 120.0);
    EXPECT_DOUBLE_EQ(s->sb_frei_schraube_dk->value(), 15.0);
    EXPECT_DOUBLE_EQ(s->sb_frei_schraube_d1->value(), 5.5);
    EXPECT_DOUBLE_EQ(s->sb_frei_schraube_lef->value(), 72.0);  // 0.6 x 120

    select(*dialog, VM_SONDERNAGEL_1A);
    chooseDiameterIndex(*dialog, 0);
    ui->cob_vm_l->setCurrentIndex(2);
    dialog->set_frei_l();
    EXPECT_DOUBLE_EQ(dialog->vmBenSondernagel->sb_l->value(), 80.0);
    EXPECT_DOUBLE_EQ(dialog->vmBenSondernagel->sb_lef->value(), 70.0);
    // The Simpson nail (offered with a let-in steel board) writes its length values even in
    // free input.
    ui->rbDeckOben->setChecked(true);
    ui->rbDeckStahl->setChecked(true);
    select(*dialog, VM_SIMPSON_CNA);
    EXPECT_FALSE(dialog->vmBenSondernagel->gb_frei->isChecked());
    dialog->vmBenSondernagel->gb_frei->setChecked(true);
    ui->cob_vm_l->setCurrentIndex(1);
    dialog->set_frei_l();
    EXPECT_DOUBLE_EQ(dialog->vmBenSondernagel->sb_l->value(), 60.0);
    EXPECT_DOUBLE_EQ(dialog->vmBenSondernagel->sb_lef->value(), 52.0);
    EXPECT_DOUBLE_EQ(dialog->vmBenSondernagel->sb_dk->value(), 8.5);

    // Dowels, bolts, TOPIX screws (catalogue loaded) and the user screws list no lengths.
    loadTopixK6kVgCatalogue();
    ASSERT_EQ(topixK6kVgCatalogue.count, 1);
    for (int code : {VM_STABDUEBEL, VM_BOLZEN, VM_TOPIX_K6K_VG, VM_ASSY_USER, VM_SPAX_USER}) {
        chooseFastener(ui->tree_vm, code);
        dialog->fill_cb_vm_l_nocheck(0);
        EXPECT_EQ(ui->cob_vm_l->count(), 0) << code;
    }
}

TEST_F(JointLists, SizesThatFitThePanelAndTheBoard)
{
    KOLP_FUGE *r = nullptr;
    auto dialog = open(&r, VM_NAGEL, FUGE_STOSSBRETT_OBEN, 2, 0);
    Ui_FugeItemDialog *ui = dialog->form();
    ui->sb_deck_t->setValue(24.0);

    // One board of 24 mm on a 140 mm panel, nails of 4 mm: lengths 40 to 140; the 2 mm nail is
    // too thin for any board, 3.1 mm fits with 40 to 60 mm.
    dialog->check_allowed_screws();
    EXPECT_EQ(enabledItems(ui->cob_vm_d), QList<bool>({false, true, true}));
    EXPECT_EQ(enabledItems(ui->cob_vm_l), QList<bool>({false, true, true, true, true, false}));
    EXPECT_EQ(ui->cob_vm_l->currentIndex(), 1);  // 30 mm moved to the first that fits

    // Boards on both sides, fasteners from both sides: at most 140 - 4 d = 124.
    ui->rbDeckBeidseitg->setChecked(true);
    ui->rbVmBeidseitig->setChecked(true);
    dialog->check_allowed_screws();
    EXPECT_EQ(enabledItems(ui->cob_vm_l), QList<bool>({false, true, true, true, false, false}));
    // Alternating: at most T + t = 164.
    ui->rbVmWechselseitig->setChecked(true);
    dialog->check_allowed_screws();
    EXPECT_EQ(enabledItems(ui->cob_vm_l), QList<bool>({false, true, true, true, true, true}));

    // An inadmissible current diameter moves to the first one that fits, with its lengths.
    {
        const QSignalBlocker block(ui->cob_vm_d);
        ui->cob_vm_d->setCurrentIndex(0);
    }
    dialog->fill_cb_vm_l_nocheck(0);
    dialog->check_allowed_screws();
    EXPECT_EQ(ui->cob_vm_d->currentIndex(), 1);
    EXPECT_EQ(comboTexts(ui->cob_vm_l), QStringList({"40 mm", "50 mm", "60 mm"}));

    // A board too thick for every nail: nothing fits, the selection stays on the disabled item.
    ui->rbDeckOben->setChecked(true);
    {
        // Beyond the board's own limit, which a computation would apply.
        const QSignalBlocker block(ui->sb_deck_t);
        ui->sb_deck_t->setMaximum(999.99);
        ui->sb_deck_t->setValue(130.0);
    }
    dialog->check_allowed_screws();
    EXPECT_EQ(enabledItems(ui->cob_vm_d), QList<bool>({false, false, false}));
    EXPECT_EQ(ui->cob_vm_d->currentIndex(), 1);

    // The connectors re-enable nothing.
    ui->rbSLOT->setChecked(true);
    dialog->check_allowed_screws();
    EXPECT_EQ(enabledItems(ui->cob_vm_d), QList<bool>({false, false, false}));

    // Crossed full-thread screws in a 100 mm panel: up to 100 sqrt 2 = 141.4 mm, only d > 7.9.
    meba95_data.wall.layup.d_gesamt = 100.0;
    // Without the activity rules, which offer no wood screw for the 45-degree screws.
    checkQuietly(ui->rbVollgewinde);
    select(*dialog, VM_SCHRAUBE_2A);
    chooseDiameterIndex(*dialog, 0);
    EXPECT_EQ(enabledItems(ui->cob_vm_d), QList<bool>({false, true, true}));
    EXPECT_EQ(ui->cob_vm_d->currentIndex(), 1);
    EXPECT_EQ(itemNumbers(ui->cob_vm_l), QList<double>({80, 100, 120, 140, 160, 200}));
    EXPECT_EQ(enabledItems(ui->cob_vm_l), QList<bool>({true, true, true, true, false, false}));
    // A user ASSY or SPAX screw gets the length maximum.
    for (int code : {VM_ASSY_USER, VM_SPAX_USER}) {
        select(*dialog, code);
        dialog->check_allowed_screws();
        ORVOSpinBox *l = code == VM_ASSY_USER ? dialog->vmBenAssy->sb_ben_l : dialog->vmBenSpax->sb_ben_l;
        EXPECT_DOUBLE_EQ(l->maximum(), 141.4) << code;  // 100 sqrt 2 in a box of one decimal
    }

    // Dowels and bolts are never restricted.
    ui->rbDeckOben->setChecked(true);
    ui->sb_deck_t->setValue(90.0);
    for (int code : {VM_STABDUEBEL, VM_BOLZEN}) {
        select(*dialog, code);
        dialog->check_allowed_screws();
        EXPECT_FALSE(enabledItems(ui->cob_vm_d).contains(false)) << code;
        EXPECT_GT(ui->cob_vm_d->count(), 0) << code;
    }
}

// --- fastener switch, grades and species options ------------------------------------------------

TEST_F(JointLists, FastenerSwitchShowsThePanelsOfTheFastener)
{
    KOLP_FUGE *r = nullptr;
    auto dialog = open(&r, VM_NAGEL, FUGE_SLOT);
    Ui_FugeItemDialog *ui = dialog->form();
    // A let-in steel board: every fastener of the tree may be chosen.
    ui->rbDeckOben->setChecked(true);
    ui->rbDeckStahl->setChecked(true);
    dialog->show();
    ui->tabWidget->setCurrentIndex(2);
    struct Case {
        int code;
        QWidget *panel;
        bool lengths, steelGrade, dowelGrade, fuk;
        QStringList diameters;
    };
    const QStringList nails = {"2.00 mm", "3.10 mm", "4.00 mm"};
    const QStringList dowels = {"6.00 mm", "8.00 mm", "10.00 mm", "12.00 mm", "16.00 mm",
                                "20.00 mm", "24.00 mm"};
    QStringList bolts = dowels;
    bolts << "30.00 mm";
    for (const Case &c :
         {Case{VM_NAGEL, dialog->vmBenNagel, true, false, false, false, nails},
          Case{VM_SONDERNAGEL_1A, dialog->vmBenSondernagel, true, false, false, true,
               {"4.00 mm", "6.00 mm"}},
          Case{VM_SIMPSON_CNA, dialog->vmBenSondernagel, true, false, false, false, {"4.00 mm"}},
          Case{VM_KLAMMER, dialog->vmBenKlammer, true, false, false, true, {"1.50 mm", "1.80 mm"}},
          Case{VM_SCHRAUBE_2A, dialog->vmBenSchraube, true, true, false, true,
               {"6.00 mm", "8.00 mm", "10.00 mm"}},
          Case{VM_SPAX_SENK_VG, dialog->vmSpaxAssy, true, false, false, false, {"6.00 mm", "8.00 mm"}},
          Case{VM_STABDUEBEL, nullptr, false, false, true, false, dowels},
          Case{VM_BOLZEN, dialog->vmUnterleg, false, true, false, true, bolts},
          Case{VM_ASSY_USER, dialog->vmBenAssy, false, false, false, false, {}},
          Case{VM_SPAX_USER, dialog->vmBenSpax, false, false, false, false, {}}}) {
        select(*dialog, c.code);
        EXPECT_EQ(comboTexts(ui->cob_vm_d), c.diameters) << c.code;
        for (QWidget *p : std::initializer_list<QWidget *>{
                 dialog->vmBenNagel, dialog->vmBenSondernagel, dialog->vmBenAssy, dialog->vmBenSpax,
                 dialog->vmBenKlammer, dialog->vmBenSchraube, dialog->vmSpaxAssy, dialog->vmUnterleg})
            EXPECT_EQ(p->isVisible(), p == c.panel) << c.code << " " << p->metaObject()->className();
        const bool userScrew = c.code == VM_ASSY_USER || c.code == VM_SPAX_USER;
        EXPECT_EQ(ui->cob_vm_d->isVisible(), !userScrew) << c.code;
        EXPECT_EQ(ui->cob_vm_l->isVisible(), c.lengths) << c.code;
        EXPECT_EQ(ui->cob_vm_guete->isVisible(), c.steelGrade) << c.code;
        EXPECT_EQ(ui->cob_sd_guete->isVisible(), c.dowelGrade) << c.code;
        EXPECT_EQ(ui->sb_frei_fuk->isVisible(), c.fuk) << c.code;
        EXPECT_EQ(ui->cb_passbolzen->isVisible(), c.code == VM_BOLZEN) << c.code;
        EXPECT_EQ(ui->cb_geharzt->isVisible(), c.code == VM_KLAMMER) << c.code;
        EXPECT_EQ(ui->cb_vorgebohrt->isVisible(),
                  isWoodScrew(c.code) || c.code == VM_SPAX_SENK_VG || userScrew) << c.code;
        EXPECT_EQ(ui->cb_douglasie->isVisible(), c.code == VM_SPAX_SENK_VG || userScrew) << c.code;
        // Predrilled no wider than the core: the special nails of the classes; the minimum
        // thickness option is offered for none (nothing would follow it).
        EXPECT_EQ(ui->cb_vorgebohrt_12_8_1_8->isVisible(), c.code == VM_SONDERNAGEL_1A) << c.code;
        EXPECT_FALSE(ui->cb_mindestdicke_t->isVisible()) << c.code;
    }
    // Simpson: no free input and no classes; staples ask f_u,k from 800.
    select(*dialog, VM_SIMPSON_CSA);
    EXPECT_FALSE(dialog->vmBenSondernagel->gb_frei->isVisible());
    EXPECT_FALSE(dialog->vmBenSondernagel->gb_TFKL->isVisible());
    EXPECT_TRUE(ui->cob_vm_d->isEnabled());  // its catalogue was not loaded: empty, enabled
    EXPECT_EQ(ui->cob_vm_d->count(), 0);
    select(*dialog, VM_KLAMMER);
    EXPECT_DOUBLE_EQ(ui->sb_frei_fuk->minimum(), 800.0);
    // ASSY countersunk: the washer kinds from the record.
    r->fastener.washerKind = 2;
    select(*dialog, VM_ASSY_VG_SENKFR);
    EXPECT_TRUE(dialog->vmSpaxAssy->rb_u_gedreht->isVisible());
    EXPECT_TRUE(dialog->vmSpaxAssy->rb_u_gedreht->isChecked());
    select(*dialog, VM_SPAX_TELLER_TG);
    EXPECT_FALSE(dialog->vmSpaxAssy->gb_unterlegscheibe->isVisible());
    EXPECT_FALSE(dialog->vmSpaxAssy->rb_u_gedreht->isVisible());
    // The connectors and TOPIX screws: empty, disabled lists.
    select(*dialog, VM_TOPIX_K6K_VG);
    EXPECT_TRUE(ui->cob_vm_d->isVisible());
    EXPECT_FALSE(ui->cob_vm_d->isEnabled());
    EXPECT_EQ(ui->cob_vm_d->count(), 0);

    // A family header changes nothing, not even the modified mark.
    select(*dialog, VM_NAGEL);
    dialog->setWindowModified(false);
    {
        const QSignalBlocker block(ui->tree_vm);
        ui->tree_vm->setCurrentItem(ui->tree_vm->topLevelItem(1));
    }
    dialog->switch_method();
    EXPECT_FALSE(dialog->isWindowModified());
    EXPECT_TRUE(dialog->vmBenNagel->isVisible());
    EXPECT_EQ(comboTexts(ui->cob_vm_d), nails);
    chooseFastener(ui->tree_vm, VM_BOLZEN);
    dialog->switch_method();
    EXPECT_TRUE(dialog->isWindowModified());
}

TEST_F(JointLists, SwitchKeepsPositionsAndGradesFollowFirstUse)
{
    KOLP_FUGE *r = nullptr;
    KOLP_TreeItem *n = jointNode(&r);
    r->fastener.fastenerType = VM_SCHRAUBE_2A;
    r->fastener.steelGrade = 27;
    r->fastener.diameterIndex = 2;
    r->fastener.lengthIndex = 1;
    r->connectionType = FUGE_SLOT;
    FugeItemDialog dialog(nullptr, n);
    Ui_FugeItemDialog *ui = dialog.form();
    // The first selection of the family (loading) takes the record's grade.
    EXPECT_EQ(ui->cob_vm_guete->currentData().toInt(), 27);
    EXPECT_DOUBLE_EQ(ui->sb_frei_fuk->value(), 800.0);

    // Within the nail family positions that exist in the new list are kept.
    select(dialog, VM_NAGEL);
    chooseDiameterIndex(dialog, 2);
    ui->cob_vm_l->setCurrentIndex(1);
    select(dialog, VM_KLAMMER);  // two diameters: position 2 does not exist
    EXPECT_EQ(ui->cob_vm_d->currentIndex(), 0);
    select(dialog, VM_SONDERNAGEL_1A);
    chooseDiameterIndex(dialog, 0);
    ui->cob_vm_l->setCurrentIndex(2);
    select(dialog, VM_NAGEL);
    EXPECT_EQ(ui->cob_vm_d->currentIndex(), 0);
    EXPECT_EQ(ui->cob_vm_l->currentIndex(), 0);  // 2 does not exist among 20, 30
    chooseDiameterIndex(dialog, 2);
    ui->cob_vm_l->setCurrentIndex(3);
    select(dialog, VM_SONDERNAGEL_1A);
    EXPECT_EQ(ui->cob_vm_d->currentIndex(), 0);
    select(dialog, VM_NAGEL);
    chooseDiameterIndex(dialog, 1);
    ui->cob_vm_l->setCurrentIndex(2);
    select(dialog, VM_SCHRAUBE_2A);
    EXPECT_EQ(ui->cob_vm_d->currentIndex(), 1);
    EXPECT_EQ(ui->cob_vm_l->currentIndex(), 2);
    // A later selection of the family takes the first grade.
    EXPECT_EQ(ui->cob_vm_guete->currentIndex(), 0);
    select(dialog, VM_BOLZEN);  // the first bolt selection: the record's grade
    EXPECT_EQ(ui->cob_vm_guete->currentData().toInt(), 27);
    select(dialog, VM_BOLZEN);
    EXPECT_EQ(ui->cob_vm_guete->currentIndex(), 0);
    r->fastener.steelGrade = 31;
    select(dialog, VM_STABDUEBEL);
    EXPECT_EQ(ui->cob_sd_guete->currentData().toInt(), 31);
    select(dialog, VM_STABDUEBEL);
    EXPECT_EQ(ui->cob_sd_guete->currentIndex(), 0);
}

// A wood screw above 8 mm is only screwed in predrilled: the dialog ticks and locks
// "vorgebohrt" from its first opening on, and says so where it does it on its own. Chosen in the
// tree at a remembered 10 mm position (the diameter list's signals held, as the switch holds
// them), and loaded from a record stored without the tick; a record stored with it changes
// nothing and needs no notice; the user's own click on the box takes the notice away.
TEST_F(JointLists, PredrillingOfThickWoodScrewsIsSetFromTheFirstOpeningAndSaid)
{
    KOLP_FUGE *r = nullptr;
    // A nail at its third diameter (4.0 mm); the third wood screw is 10 mm.
    auto dialog = open(&r, VM_NAGEL, FUGE_SLOT, 2, 0);
    Ui_FugeItemDialog *ui = dialog->form();
    EXPECT_FALSE(ui->cb_vorgebohrt->isChecked());
    EXPECT_TRUE(ui->lbl_vorgebohrt_hinweis->isHidden());
    select(*dialog, VM_SCHRAUBE_2A);
    ASSERT_DOUBLE_EQ(ui->cob_vm_d->currentData().toDouble(), 10.0);
    EXPECT_TRUE(ui->cb_vorgebohrt->isChecked());
    EXPECT_FALSE(ownEnabled(ui->cb_vorgebohrt));
    EXPECT_FALSE(ui->lbl_vorgebohrt_hinweis->isHidden());
    EXPECT_EQ(ui->lbl_vorgebohrt_hinweis->text(),
              QStringLiteral("Hinweis: „vorgebohrt“ wurde gesetzt: Holzschrauben mit d = 10.00 mm > "
                             "8 mm werden nur vorgebohrt eingeschraubt und so berechnet."));
    // At 8 mm the box is open again with the tick the dialog set; the user's click is his own.
    chooseDiameterIndex(*dialog, 1);
    dialog->set_holzart_options();
    ASSERT_TRUE(ownEnabled(ui->cb_vorgebohrt));
    EXPECT_TRUE(ui->cb_vorgebohrt->isChecked());
    EXPECT_FALSE(ui->lbl_vorgebohrt_hinweis->isHidden());
    dialog->togglePredrilled();  // a click's slot (under SLOT the options box itself is locked)
    EXPECT_TRUE(ui->lbl_vorgebohrt_hinweis->isHidden());
    // Another family at 10 mm again: no notice of the screw's rule.
    chooseDiameterIndex(*dialog, 2);
    select(*dialog, VM_NAGEL);
    EXPECT_TRUE(ui->lbl_vorgebohrt_hinweis->isHidden());

    for (int stored : {0, 1}) {
        SCOPED_TRACE(stored);
        KOLP_FUGE *loaded = nullptr;
        KOLP_TreeItem *n = jointNode(&loaded);
        loaded->fastener.fastenerType = VM_SCHRAUBE_2A;
        loaded->fastener.diameterIndex = 2;
        loaded->fastener.predrilled = stored;
        loaded->connectionType = FUGE_SLOT;
        FugeItemDialog again(nullptr, n);
        EXPECT_TRUE(again.form()->cb_vorgebohrt->isChecked());
        EXPECT_FALSE(ownEnabled(again.form()->cb_vorgebohrt));
        EXPECT_EQ(again.form()->lbl_vorgebohrt_hinweis->isHidden(), stored == 1);
    }

    // A look at the fastener tab of a splice-board joint loaded without the tick.
    if (!keptPicturePath(QStringLiteral("fuge_vorgebohrt_gesetzt.png")).isEmpty()) {
        KOLP_FUGE *loaded = nullptr;
        auto shown = open(&loaded, VM_SCHRAUBE_2A, FUGE_STOSSBRETT_OBEN, 2, 0);
        shown->show();
        shown->form()->tabWidget->setCurrentIndex(2);
        EXPECT_TRUE(keepPicture(shown->grab(), QStringLiteral("fuge_vorgebohrt_gesetzt.png")));
    }
}

// A special nail stored "vorgebohrt" no wider than its core (its withdrawal parameter taken at
// 70 %) opens with that box shown and ticked, and a click takes it away in the record written.
// Its head diameter of 0 (no head pull-through, on the safe side) stays 0 in the panel and in the
// record.
TEST_F(JointLists, SpecialNailPredrilledCoreAndHeadDiameterZero)
{
    KOLP_FUGE *r = nullptr;
    KOLP_TreeItem *n = jointNode(&r);
    r->connectionType = FUGE_STOSSBRETT_OBEN;
    r->fastener.fastenerType = VM_SONDERNAGEL_1A;
    r->fastener.predrilledCore = 1;
    r->fastener.specialNailFree = 1;
    r->fastener.specialNailDk = 0.0;
    FugeItemDialog dialog(nullptr, n);
    dialog.show();
    Ui_FugeItemDialog *ui = dialog.form();
    ui->tabWidget->setCurrentIndex(2);
    EXPECT_TRUE(ui->cb_vorgebohrt_12_8_1_8->isVisible());
    EXPECT_TRUE(ui->cb_vorgebohrt_12_8_1_8->isChecked());
    EXPECT_DOUBLE_EQ(dialog.vmBenSondernagel->sb_dk->value(), 0.0);
    // A look at the fastener tab with the special nail's options.
    EXPECT_TRUE(keepPicture(dialog.grab(), QStringLiteral("fuge_sondernagel_vorgebohrt.png")));
    KOLP_FUGE written(0, 0, 0, 0, 0, nullptr);
    dialog.writeToJoint(&written);
    EXPECT_EQ(written.fastener.predrilledCore, 1);
    EXPECT_DOUBLE_EQ(written.fastener.dk, 0.0);
    // A box that loading checked takes two clicks the first time in a run (its remembered state).
    ui->cb_vorgebohrt_12_8_1_8->click();
    if (ui->cb_vorgebohrt_12_8_1_8->isChecked())
        ui->cb_vorgebohrt_12_8_1_8->click();
    EXPECT_FALSE(ui->cb_vorgebohrt_12_8_1_8->isChecked());
    dialog.writeToJoint(&written);
    EXPECT_EQ(written.fastener.predrilledCore, 0);
}

TEST_F(JointLists, SpeciesOptionsAndPredrilling)
{
    KOLP_FUGE *r = nullptr;
    // With SLOT no size is refused; the options box itself is then locked, so the boxes'
    // own state is looked at.
    auto dialog = open(&r, VM_SCHRAUBE_2A, FUGE_SLOT, 1, 0);
    Ui_FugeItemDialog *ui = dialog->form();
    QCheckBox *predrilled = ui->cb_vorgebohrt;

    // Wood screw 8.0: "vorgebohrt" open with the user's choice; 10: checked and locked; back to
    // 8.0: open again and still checked.
    EXPECT_TRUE(ownEnabled(predrilled));
    EXPECT_FALSE(predrilled->isChecked());
    chooseDiameterIndex(*dialog, 2);
    dialog->set_holzart_options();
    EXPECT_FALSE(ownEnabled(predrilled));
    EXPECT_TRUE(predrilled->isChecked());
    chooseDiameterIndex(*dialog, 1);
    dialog->set_holzart_options();
    EXPECT_TRUE(ownEnabled(predrilled));
    EXPECT_TRUE(predrilled->isChecked());

    // ASSY: with "vorgebohrt" the species box is locked and checked; without it open again, the
    // tick kept. Douglas only above 7.9 mm.
    select(*dialog, VM_ASSY_VG_SENKFR);
    EXPECT_FALSE(ownEnabled(ui->cb_fichte_tanne_kiefer));
    EXPECT_TRUE(ui->cb_fichte_tanne_kiefer->isChecked());
    EXPECT_TRUE(ownEnabled(ui->cb_douglasie));
    EXPECT_TRUE(ui->cb_fichte_tanne_kiefer->text().simplified().contains(
        QStringLiteral("gemäß ETA-11/0190, 4.2.2 dürfen Schrauben mit d >= 8 mm ohne Vorbohren")));
    EXPECT_TRUE(ui->cb_douglasie->text().simplified().contains(
        QStringLiteral("gemäß ETA-11/0190, A.1.4.1 müssen bei Douglasien")));
    ui->buttonGroup->setExclusive(false);
    predrilled->setChecked(false);
    ui->buttonGroup->setExclusive(true);
    dialog->set_holzart_options();
    EXPECT_TRUE(ownEnabled(ui->cb_fichte_tanne_kiefer));
    EXPECT_TRUE(ui->cb_fichte_tanne_kiefer->isChecked());

    // SPAX captions; a 6 mm SPAX screw cannot take the Douglas rule.
    select(*dialog, VM_SPAX_SENK_VG);
    chooseDiameterIndex(*dialog, 0);
    dialog->set_holzart_options();
    EXPECT_FALSE(ownEnabled(ui->cb_douglasie));
    EXPECT_TRUE(ui->cb_fichte_tanne_kiefer->text().startsWith(QStringLiteral("Fichte, Tanne, Kiefer\n")));
    EXPECT_TRUE(ui->cb_fichte_tanne_kiefer->text().simplified().contains(
        QStringLiteral("gemäß ETA-12/0114, 4.2.2 dürfen Schrauben")));
    EXPECT_TRUE(ui->cb_douglasie->text().simplified().contains(
        QStringLiteral("gemäß ETA-12/0114, 4.2.4 müssen")));
    // Switching to a remembered 8 mm position judges the species boxes by 8 mm.
    chooseDiameterIndex(*dialog, 1);
    select(*dialog, VM_ASSY_VG_SENKFR);
    EXPECT_DOUBLE_EQ(ui->cob_vm_d->currentData().toDouble(), 10.0);
    EXPECT_TRUE(ownEnabled(ui->cb_douglasie));
    // A user screw is judged by its own diameter.
    dialog->vmBenSpax->sb_ben_d->setValue(10.0);
    select(*dialog, VM_SPAX_USER);
    EXPECT_TRUE(ownEnabled(ui->cb_douglasie));
    dialog->vmBenSpax->sb_ben_d->setValue(6.0);
    dialog->set_holzart_options();
    EXPECT_FALSE(ownEnabled(ui->cb_douglasie));
}

// --- splice board grades -------------------------------------------------------------------------

TEST_F(JointDialog, SpliceBoardGrades)
{
    KOLP_FUGE *r = nullptr;
    KOLP_TreeItem *n = jointNode(&r);
    r->boardMaterial = 99;  // no button
    FugeItemDialog dialog(nullptr, n);
    Ui_FugeItemDialog *ui = dialog.form();
    EXPECT_EQ(ui->cobDecklageGuete->count(), 0);

    struct Case {
        QRadioButton *button;
        QStringList texts;
        QList<int> data;
        int current;
    };
    QList<int> aluminium;
    for (int i = 0; i <= 50; ++i)
        aluminium << i;
    for (const Case &c :
         {Case{ui->rbDeckStahl, {"S235 (St37)", "S355 (St52)"}, {5, 7}, 0},
          Case{ui->rbDeckSperrholz, {"F20/10", "F20/15", "F25/10", "F40/30", "F50/25", "F60/10"},
               {0, 1, 2, 3, 4, 5}, 0},
          Case{ui->rbDeckOSB, {"OSB 2", "OSB 3", "OSB 4"}, {0, 1, 2}, 0},
          Case{ui->rbDeckNH,
               {"C14", "C16 (S7)", "C18", "C20", "C22", "C24 (S10)", "C27", "C30 (S13)", "C35",
                "C40", "C45", "C50"},
               {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 5}}) {
        c.button->setChecked(true);
        dialog.fill_cb_Decklage();
        EXPECT_EQ(comboTexts(ui->cobDecklageGuete), c.texts);
        EXPECT_EQ(comboData(ui->cobDecklageGuete), c.data);
        EXPECT_EQ(ui->cobDecklageGuete->currentIndex(), c.current);
        // The same button again resets the choice.
        ui->cobDecklageGuete->setCurrentIndex(1);
        dialog.fill_cb_Decklage();
        EXPECT_EQ(ui->cobDecklageGuete->currentIndex(), c.current);
    }
    ui->rbDeckAlu->setChecked(true);
    int emitted = 0;
    QObject::connect(ui->cobDecklageGuete, QOverload<int>::of(&QComboBox::currentIndexChanged),
                     [&emitted] { ++emitted; });
    dialog.fill_cb_Decklage();
    EXPECT_EQ(emitted, 0);
    EXPECT_EQ(comboData(ui->cobDecklageGuete), aluminium);
    EXPECT_EQ(ui->cobDecklageGuete->itemText(0), QStringLiteral("3004 H14"));
    EXPECT_EQ(ui->cobDecklageGuete->itemText(50), QStringLiteral("8011A H26"));
}

// --- loading the record and writing it back ------------------------------------------------------

namespace {

// A joint whose every input differs from the defaults: a catalogue wood screw 8 x 120 under a
// plywood board, with whole-millimetre geometry relative to the input origin (100, -50).
void fillJoint(KOLP_FUGE *r)
{
    std::snprintf(r->name, sizeof r->name, "Fuge S\x81" "d");
    r->x1 = 100 - 900;
    r->y1 = -50 + 200;
    r->x2 = 100 + 1100;
    r->y2 = -50 + 700;
    r->lineOrientation = 1;  // as stored; the points say oblique
    // By coordinates: by length and angle the end point would follow the truncated length.
    r->lineInput = 0;
    r->autoClip = 0;
    r->bemessen = 1;
    r->modeCpl = FUGE_FEDER_AUTO;
    r->modeCpm = FUGE_FEDER_FREI;
    r->modeCmn = FUGE_FEDER_GELENKIG;
    r->modeCpn = FUGE_FEDER_STARR;
    r->modeCml = FUGE_FEDER_FREI;
    r->modeCmm = FUGE_FEDER_AUTO;
    r->userCpl = 1.5;
    r->userCpm = 2222.25;
    r->userCmn = 3.0;
    r->userCpn = 4.0;
    r->userCml = 5.75;
    r->userCmm = 6.0;

    FugeFastenerData &f = r->fastener;
    f.fastenerType = VM_SCHRAUBE_2A;
    f.diameterIndex = 1;
    f.lengthIndex = 2;
    f.steelGrade = 27;
    f.fuk = 800.0;
    f.predrilled = 1;
    f.predrilledCore = 0;
    f.minThicknessRule = 1;
    f.resinCoated = 1;
    f.speciesPermitted = 1;
    f.douglas = 1;
    f.fittedBolt = 1;
    f.threadedRod = 1;
    auto user = [](FugeUserScrew &s, const char *name, double d) {
        std::snprintf(s.name, sizeof s.name, "%s", name);
        s.headType = 2;
        s.threadType = 1;
        s.tipType = 1;
        s.d = d;
        s.dk = 20.0;
        s.d1 = 6.5;
        s.length = 200.0;
        s.lefHead = 40.0;
        s.lef = 100.0;
        s.washerDiameter = 30.0;
        s.stainless = 1;
        s.washer = 0;
        s.washerAuto = 1;
        s.angle = 90.0;
    };
    user(f.userAssy, "Meine ASSY", 10.0);
    f.userAssy.washerKind = 2;
    f.userAssy.assyPlus = 1;
    user(f.userSpax, "Meine SPAX", 12.0);
    f.nailFree = 1;
    f.nailD = 4.2;
    f.nailLength = 90.0;
    f.nailDk = 8.4;
    f.specialNailFree = 1;
    f.specialNailD = 4.5;
    f.specialNailLength = 75.0;
    f.specialNailLef = 50.0;
    f.specialNailDk = 8.5;
    f.stapleFree = 1;
    f.stapleD = 1.53;
    f.stapleLef = 40.0;
    f.stapleLength = 60.0;
    f.stapleBackWidth = 11.5;
    f.stapleGrainAngle = 30.0;
    f.screwFree = 0;  // the catalogue's values below
    f.screwD = 8.0;
    f.screwD1 = 5.5;
    f.screwLength = 120.0;
    f.screwLef = 72.0;
    f.screwDk = 15.0;
    f.screwWasher = 1;
    f.screwWasherAuto = 1;
    f.screwWasherDiameter = 28.0;  // the table's washer of 8 mm
    f.spaxAssyWasher = 0;
    f.spaxAssyWasherDiameter = 40.0;
    f.spaxAssyWasherAuto = 0;
    f.spaxAssyStainless = 1;
    f.spaxAssyAngle = 90.0;
    f.boltWasherDiameter = 44.0;
    f.boltWasherAuto = 0;
    f.nailLoadClass = 2;
    f.nailWithdrawalClass = 4;

    r->connectionType = FUGE_STOSSBRETT_OBEN;
    r->spacing = 300.0;
    r->rowSpacing = 200.0;
    r->rowCount = 2;
    r->boardWidth = 700.0;
    r->boardThickness = 24.5;
    r->boardMaterial = MAT_SPERRHOLZ;
    r->boardGrade = 3;
    r->slotGap = 4.0;
    r->slotDepth = 50.0;
    r->autoEdgeDistance = 0;
    r->edgeDistance = 150.0;
    r->boardCrosswise = 1;
    r->autoA1 = r->autoA2 = r->autoBoard = 0;
    r->twoSides.staggered = 1;
}

} // namespace

TEST_F(JointLists, RecordIntoTheFormAndBack)
{
    KOLP_FUGE *r = nullptr;
    KOLP_TreeItem *n = filledJoint(&r);
    const KOLP_FUGE stored = *r;
    FugeItemDialog dialog(nullptr, n);
    Ui_FugeItemDialog *ui = dialog.form();

    // What the form shows.
    EXPECT_EQ(ui->le_name->text(), QStringLiteral("Fuge Süd"));
    EXPECT_EQ(ui->sb_xa->value(), -900);
    EXPECT_EQ(ui->sb_ye->value(), 700);
    EXPECT_TRUE(ui->rbLineFree->isChecked());
    EXPECT_EQ(r->lineOrientation, 2);
    EXPECT_TRUE(ui->rb_Koor->isChecked());
    EXPECT_EQ(ui->sb_l->value(), int(std::hypot(2000.0, 500.0)));
    EXPECT_NEAR(ui->sb_alfa->value(), std::atan2(500.0, 2000.0) * 180.0 / M_PI, 1e-4);
    EXPECT_FALSE(ui->cbMetaLine->isChecked());
    EXPECT_TRUE(ui->cb_Bemessung->isChecked());
    struct Spring {
        const FugeSpringRow &row;
        int mode;
        double value;
    };
    for (const Spring &s : {Spring{ui->cpl, FUGE_FEDER_AUTO, 1.5}, Spring{ui->cpm, FUGE_FEDER_FREI, 2222.25},
                            Spring{ui->cmn, FUGE_FEDER_GELENKIG, 3.0},
                            Spring{ui->cpn, FUGE_FEDER_STARR, 4.0},
                            Spring{ui->cml, FUGE_FEDER_FREI, 5.75},
                            Spring{ui->cmm, FUGE_FEDER_AUTO, 6.0}}) {
        // A designed joint shows the automatic values in its "auto" rows.
        if (s.mode != FUGE_FEDER_AUTO) {
            EXPECT_DOUBLE_EQ(s.row.value->value(), s.value) << s.row.value->objectName().toStdString();
        }
        QRadioButton *const buttons[4] = {s.row.free, s.row.automatic, s.row.hinged, s.row.rigid};
        EXPECT_TRUE(buttons[s.mode]->isChecked()) << s.row.value->objectName().toStdString();
    }
    EXPECT_EQ(ui->tree_vm->currentItem()->text(0), QStringLiteral("Holzschraube"));
    EXPECT_TRUE(!dialog.vmBenSchraube->isHidden());
    EXPECT_EQ(ui->cob_vm_d->currentText(), QStringLiteral("8.00 mm"));
    EXPECT_EQ(ui->cob_vm_l->currentText(), QStringLiteral("120 mm"));
    EXPECT_EQ(ui->cob_vm_guete->currentData().toInt(), 27);
    EXPECT_EQ(ui->cobDecklageGuete->currentText(), QStringLiteral("F40/30"));
    EXPECT_EQ(ui->cob_reihig->currentData().toInt(), 2);
    EXPECT_TRUE(ui->rb_deckbrett_senk->isChecked());
    EXPECT_TRUE(ui->rbVmWechselseitig->isChecked());
    EXPECT_EQ(dialog.vmBenAssy->le_ben_name->text(), QStringLiteral("Meine ASSY"));
    EXPECT_TRUE(dialog.vmBenAssy->rb_u_gedreht->isChecked());
    EXPECT_TRUE(dialog.vmBenAssy->rb_mat_e_stahl->isChecked());
    EXPECT_TRUE(dialog.vmBenSondernagel->rb_TFKL3->isChecked());
    EXPECT_TRUE(dialog.vmBenSondernagel->rb_TFKLE->isChecked());

    // The form back into a record: equal to the stored joint.
    KOLP_FUGE out(0, 0, 0, 0, 0, nullptr);
    dialog.writeToJoint(&out);
    EXPECT_DOUBLE_EQ(out.x1, stored.x1);
    EXPECT_DOUBLE_EQ(out.y1, stored.y1);
    EXPECT_DOUBLE_EQ(out.x2, stored.x2);
    EXPECT_DOUBLE_EQ(out.y2, stored.y2);
    EXPECT_EQ(out.connectionType, stored.connectionType);
    EXPECT_DOUBLE_EQ(out.spacing, stored.spacing);
    EXPECT_DOUBLE_EQ(out.rowSpacing, stored.rowSpacing);
    EXPECT_EQ(out.rowCount, stored.rowCount);
    EXPECT_DOUBLE_EQ(out.boardWidth, stored.boardWidth);
    EXPECT_DOUBLE_EQ(out.boardThickness, stored.boardThickness);
    EXPECT_EQ(out.boardMaterial, stored.boardMaterial);
    EXPECT_EQ(out.boardGrade, stored.boardGrade);
    EXPECT_DOUBLE_EQ(out.slotGap, stored.slotGap);
    EXPECT_DOUBLE_EQ(out.slotDepth, stored.slotDepth);
    EXPECT_EQ(out.autoEdgeDistance, stored.autoEdgeDistance);
    EXPECT_DOUBLE_EQ(out.edgeDistance, stored.edgeDistance);
    EXPECT_EQ(out.boardCrosswise, stored.boardCrosswise);
    EXPECT_EQ(out.autoA1 + out.autoA2 + out.autoBoard, 0);
    EXPECT_EQ(out.twoSides.staggered, 1);
    double boardEdge = 0.0;
    dialog.computeMinBoardWidth(&boardEdge, nullptr);
    EXPECT_GT(boardEdge, 0.0);
    EXPECT_DOUBLE_EQ(out.minEdgeDistance, boardEdge);

    const FugeFastenerData &a = stored.fastener, &b = out.fastener;
    // The user screws as stored, every option and the option block.
    EXPECT_EQ(std::memcmp(&a.userAssy, &b.userAssy, sizeof a.userAssy), 0);
    EXPECT_EQ(std::memcmp(&a.userSpax, &b.userSpax, sizeof a.userSpax), 0);
    using F = FugeFastenerData;
    for (int F::*field :
         {&F::fastenerType, &F::diameterIndex, &F::lengthIndex, &F::steelGrade, &F::predrilled,
          &F::predrilledCore, &F::minThicknessRule, &F::resinCoated, &F::speciesPermitted,
          &F::douglas, &F::fittedBolt, &F::threadedRod, &F::nailFree, &F::stapleFree,
          &F::specialNailFree, &F::screwFree, &F::screwWasher, &F::screwWasherAuto,
          &F::spaxAssyWasher, &F::spaxAssyWasherAuto, &F::spaxAssyStainless, &F::boltWasherAuto,
          &F::nailLoadClass, &F::nailWithdrawalClass})
        EXPECT_EQ(b.*field, a.*field);
    for (double F::*field :
         {&F::fuk, &F::nailD, &F::nailLength, &F::nailDk, &F::specialNailD, &F::specialNailLength,
          &F::specialNailLef, &F::specialNailDk, &F::stapleD, &F::stapleLef, &F::stapleLength,
          &F::stapleBackWidth, &F::stapleGrainAngle, &F::screwD, &F::screwD1, &F::screwLength,
          &F::screwLef, &F::screwDk, &F::screwWasherDiameter, &F::spaxAssyWasherDiameter,
          &F::spaxAssyAngle, &F::boltWasherDiameter})
        EXPECT_DOUBLE_EQ(b.*field, a.*field);
    // The working values of the catalogue screw 8 x 120.
    EXPECT_DOUBLE_EQ(b.d, 8.0);
    EXPECT_DOUBLE_EQ(b.length, 120.0);
    EXPECT_DOUBLE_EQ(b.lef, 72.0);
    EXPECT_DOUBLE_EQ(b.washerDiameter, 28.0);

    // The dialog's own joint is written without moving it.
    ui->sb_xa->setValue(-5);
    ui->sb_Vm_a1->setValue(333);
    dialog.writeToJoint(nullptr);
    EXPECT_DOUBLE_EQ(r->x1, stored.x1);
    EXPECT_DOUBLE_EQ(r->spacing, 333.0);
    EXPECT_EQ(r->lineOrientation, 2);
}

TEST_F(JointLists, LoadingEdgeCases)
{
    meba95_data.inputOriginX = 0;
    meba95_data.inputOriginY = 0;
    // The form as the construction leaves it: after loading, the activity rules make a
    // horizontal or vertical line straight and, by coordinates, derive length and angle from
    // them (0 or 90 degrees for those); by length and angle the end point follows them.
    struct Line {
        double x1, y1, x2, y2;
        int input;
        int xa, ya, xe, ye, length;
        double angle;
        int orientation;
    };
    // A vertical line running down has the angle 270 (its direction, as a sloped line's).
    for (const Line &c : {Line{0, 0, 0, -1000, 0, 0, 0, 0, -1000, 1000, 270.0, 1},
                          Line{0, 0, 1000, -1000, 0, 0, 0, 1000, -1000, 1414, 315.0, 2},
                          Line{99.9, -99.9, 1000, -99.5, 0, 99, -99, 1000, -99, 901, 0.0, 0},
                          Line{-99.9, 0, -100.5, 800, 0, -99, 0, -99, 800, 800, 90.0, 1}}) {
        KOLP_FUGE *r = nullptr;
        KOLP_TreeItem *n = jointNode(&r);
        r->x1 = c.x1;
        r->y1 = c.y1;
        r->x2 = c.x2;
        r->y2 = c.y2;
        r->lineInput = c.input;
        r->lineOrientation = 2;
        FugeItemDialog dialog(nullptr, n);
        Ui_FugeItemDialog *ui = dialog.form();
        EXPECT_EQ(ui->sb_xa->value(), c.xa);
        EXPECT_EQ(ui->sb_ya->value(), c.ya);
        EXPECT_EQ(ui->sb_xe->value(), c.xe);
        EXPECT_EQ(ui->sb_ye->value(), c.ye);
        EXPECT_EQ(ui->sb_l->value(), c.length);
        EXPECT_NEAR(ui->sb_alfa->value(), c.angle, 1e-4);
        EXPECT_EQ(r->lineOrientation, c.orientation);
    }

    // A stored grade the list lacks selects the second entry; a wood screw or a bolt then takes
    // the first from the switch, other fasteners keep the second.
    for (auto [code, index] : {std::pair{VM_NAGEL, 1}, {VM_SCHRAUBE_2A, 0}, {VM_BOLZEN, 0}}) {
        KOLP_FUGE *r = nullptr;
        KOLP_TreeItem *n = jointNode(&r);
        r->fastener.fastenerType = code;
        r->fastener.steelGrade = 5;
        FugeItemDialog dialog(nullptr, n);
        EXPECT_EQ(dialog.form()->cob_vm_guete->currentIndex(), index) << code;
        EXPECT_EQ(dialog.form()->cob_sd_guete->currentIndex(), 1) << code;
    }

    // A fastener the tree does not offer shows the nail; class 1 with letter A shows 3 and C;
    // indices outside the lists leave them without a current entry.
    for (int code : {int(VM_STABDUEBEL), int(VM_TOPIX_K6K_VG), int(VM_RINGDUEBEL_A1), 99}) {
        KOLP_FUGE *r = nullptr;
        KOLP_TreeItem *n = jointNode(&r);
        r->fastener.fastenerType = code;
        r->fastener.nailLoadClass = 0;
        r->fastener.nailWithdrawalClass = 0;
        r->fastener.diameterIndex = 7;
        r->rowCount = 9;
        r->boardGrade = 40;
        r->connectionType = FUGE_SLOT;
        FugeItemDialog dialog(nullptr, n);
        Ui_FugeItemDialog *ui = dialog.form();
        ASSERT_NE(ui->tree_vm->currentItem(), nullptr) << code;
        EXPECT_EQ(ui->tree_vm->currentItem()->text(0), QStringLiteral("Nagel")) << code;
        EXPECT_TRUE(!dialog.vmBenNagel->isHidden()) << code;
        EXPECT_TRUE(dialog.vmBenSondernagel->rb_TFKL3->isChecked());
        EXPECT_TRUE(dialog.vmBenSondernagel->rb_TFKLC->isChecked());
        EXPECT_EQ(ui->cob_vm_d->currentIndex(), -1);
        EXPECT_EQ(ui->cob_vm_l->count(), 0);
        EXPECT_EQ(ui->cob_reihig->currentIndex(), -1);
        EXPECT_EQ(ui->cobDecklageGuete->currentIndex(), -1);
        // The readers then take 0.
        KOLP_FUGE out(0, 0, 0, 0, 0, nullptr);
        dialog.writeToJoint(&out);
        EXPECT_EQ(out.rowCount, 0);
        EXPECT_EQ(out.boardGrade, 0);
        EXPECT_EQ(out.fastener.fastenerType, VM_NAGEL);
    }
}

// --- the record from the form, the automatic springs ---------------------------------------------

TEST_F(JointLists, RecordFromTheFormAndAutomaticSprings)
{
    meba95_data.wall.layup.d_gesamt = 140.0;
    meba95_data.inputOriginX = 10;
    meba95_data.inputOriginY = 20;
    KOLP_FUGE *r = nullptr;
    auto dialog = open(&r, VM_NAGEL, FUGE_STOSSBRETT_OBEN, 2, 3);
    Ui_FugeItemDialog *ui = dialog->form();

    // The connection type of the buttons.
    QRadioButton *const types[7] = {ui->rbDeckOben, ui->rbDeckUnten, ui->rbDeckBeidseitg,
                                    ui->rbSLOT,     ui->rbX_FIX_C45, ui->rbX_FIX_C90,
                                    ui->rbVollgewinde};
    for (int t = 0; t < 7; ++t) {
        types[t]->setChecked(true);
        EXPECT_EQ(dialog->connectionTypeFromDialog(), t);
    }
    ui->rbDeckOben->setChecked(true);

    // A scratch record lies where the joint would lie after OK.
    ui->sb_xa->setValue(-500);
    ui->sb_ya->setValue(0);
    ui->sb_xe->setValue(500);
    ui->sb_ye->setValue(0);
    KOLP_FUGE scratch(0, 0, 0, 0, 0, nullptr);
    dialog->writeToJoint(&scratch);
    EXPECT_DOUBLE_EQ(scratch.x1, -490.0);
    EXPECT_DOUBLE_EQ(scratch.y1, 20.0);
    EXPECT_DOUBLE_EQ(scratch.x2, 510.0);

    // The edge distance as entered at or above the first row's minimum distance; one below it
    // (the field's floor taken away) is stored as the minimum.
    double jointEdge = 0.0;
    dialog->computeMinBoardWidth(nullptr, &jointEdge);
    ASSERT_GT(jointEdge, 10.0);
    ui->cb_Vm_rand->setChecked(false);
    ui->sb_VM_rand->setMinimum(0);
    ui->sb_VM_rand->setValue(1);
    dialog->writeToJoint(&scratch);
    EXPECT_DOUBLE_EQ(scratch.edgeDistance, jointEdge);
    ui->sb_VM_rand->setValue(int(jointEdge) + 50);
    dialog->writeToJoint(&scratch);
    EXPECT_DOUBLE_EQ(scratch.edgeDistance, int(jointEdge) + 50);

    // The automatic springs: the values of a record written the same way, in the "auto" rows
    // of the calculation mode only, and only while the joint is designed; in the units of the
    // rows' labels: N/mm2 x 1000 = kN/m2, Nmm/mm / 1000 = kNm/m.
    ui->sb_Vm_a1->setValue(100);
    ui->sb_deck_t->setValue(24.0);
    for (const FugeSpringRow *row : {&ui->cpl, &ui->cpm, &ui->cmn, &ui->cpn, &ui->cml, &ui->cmm}) {
        row->automatic->setChecked(true);
        row->value->setValue(1.0);
    }
    ui->cmm.rigid->setChecked(true);
    KOLP_FUGE same(0, 0, 0, 0, 0, nullptr);
    dialog->writeToJoint(&same);
    const double cpl = same.autoCpl() * 1000, cpm = same.autoCpm() * 1000;
    const double cm = same.autoCmn() / 1000;
    const double cpn = same.autoCpn() * 1000, cml = same.autoCml() / 1000;
    ASSERT_GT(cpl, 1.0);

    // Without "Fuge bemessen" nothing changes; the scratch joint still draws an element number.
    ui->cb_Bemessung->setChecked(false);
    const int before = nextElementId();
    dialog->cal_federn();
    EXPECT_EQ(nextElementId(), before + 2);
    EXPECT_DOUBLE_EQ(ui->sb_Feder_cpl->value(), 1.0);
    ui->cb_Bemessung->setChecked(true);
    struct Mode {
        CALCULATION_MODES mode;
        bool inPlane, plate;
    };
    auto shown = [](double box, double value) { return std::fabs(box - value) < 0.006; };
    for (const Mode &m : {Mode{CALC_SCHEIBE, true, false}, Mode{CALC_PLATTE, false, true},
                          Mode{CALC_FALTWERK, true, true}}) {
        for (const FugeSpringRow *row : {&ui->cpl, &ui->cpm, &ui->cmn, &ui->cpn, &ui->cml, &ui->cmm})
            row->value->setValue(1.0);
        calc_mode = m.mode;
        dialog->cal_federn();
        EXPECT_EQ(shown(ui->sb_Feder_cpl->value(), cpl), m.inPlane) << m.mode;
        EXPECT_EQ(shown(ui->sb_Feder_cpm->value(), cpm), m.inPlane) << m.mode;
        EXPECT_EQ(shown(ui->sb_Feder_cmn->value(), cm), m.inPlane) << m.mode;
        EXPECT_EQ(shown(ui->sb_Feder_cpn->value(), cpn), m.plate) << m.mode;
        EXPECT_EQ(shown(ui->sb_Feder_cml->value(), cml), m.plate) << m.mode;
        EXPECT_DOUBLE_EQ(ui->sb_Feder_cmm->value(), 1.0) << m.mode;  // "starr" keeps its box
    }
    calc_mode = CALC_SCHEIBE;

    // Without a checked board button the record keeps its board material.
    for (QRadioButton *b : {ui->rbDeckSperrholz, ui->rbDeckNH, ui->rbDeckOSB, ui->rbDeckStahl,
                            ui->rbDeckAlu}) {
        b->setAutoExclusive(false);
        b->setChecked(false);
    }
    scratch.boardMaterial = MAT_ALUBLECH;
    dialog->writeToJoint(&scratch);
    EXPECT_EQ(scratch.boardMaterial, MAT_ALUBLECH);
    // No connection type checked gives -1.
    for (QRadioButton *b : types) {
        b->setAutoExclusive(false);
        b->setChecked(false);
    }
    EXPECT_EQ(dialog->connectionTypeFromDialog(), -1);
}

// An X-fix C 90 at s = 400 on "auto": 2e4 / 400 = 50 N/mm2 shows as 50000.00 under "[kN/m²]",
// the value the joint then gives the analysis and the print; a user value stays as typed, and a
// row turned from "auto" to "frei" keeps the same spring.
TEST_F(JointLists, AutomaticSpringsShowInTheUnitsOfTheirLabels)
{
    meba95_data.wall.layup.d_gesamt = 140.0;
    KOLP_FUGE *r = nullptr;
    KOLP_TreeItem *n = jointNode(&r);
    r->connectionType = FUGE_XFIX_C90;
    r->spacing = 400;
    r->autoA1 = 0;
    r->bemessen = 1;
    r->modeCpl = r->modeCpm = FUGE_FEDER_AUTO;
    r->modeCmn = FUGE_FEDER_FREI;
    r->userCmn = 250.0;
    calc_mode = CALC_SCHEIBE;
    FugeItemDialog dialog(nullptr, n);
    Ui_FugeItemDialog *ui = dialog.form();
    ASSERT_TRUE(ui->rbX_FIX_C90->isChecked());
    ASSERT_EQ(ui->sb_Vm_a1->value(), 400);
    dialog.cal_federn();
    EXPECT_TRUE(ui->cpl.label->text().contains(QStringLiteral("[kN/m²]")));
    EXPECT_TRUE(ui->cmn.label->text().contains(QStringLiteral("[kNm/m]")));
    EXPECT_DOUBLE_EQ(ui->sb_Feder_cpl->value(), 50000.0);
    EXPECT_DOUBLE_EQ(ui->sb_Feder_cpm->value(), 50000.0);
    EXPECT_DOUBLE_EQ(ui->sb_Feder_cmn->value(), 250.0);
    // The joint of the form's connection gives the analysis the value shown.
    KOLP_FUGE written(0, 0, 0, 0, 0, nullptr);
    dialog.writeToJoint(&written);
    written.modeCpl = FUGE_FEDER_AUTO;
    EXPECT_DOUBLE_EQ(written.federCpl(), ui->sb_Feder_cpl->value());
    // Turned to "frei", the row shows the value it had: the same spring, now the user's.
    ui->cpl.free->setChecked(true);
    EXPECT_FALSE(ui->sb_Feder_cpl->isHidden());
    EXPECT_DOUBLE_EQ(ui->sb_Feder_cpl->value(), 50000.0);
    ui->tabWidget->setCurrentIndex(0);
    saveDialogPicture(dialog, "fugeitemdialog_federn_auto.png");
}

TEST_F(OwnLayup, MinimumAlongTheJointAndLineAngles)
{
    meba95_data.wall.layup.d_gesamt = 140.0;
    KOLP_FUGE *r = nullptr;
    FugeItemDialog dialog(nullptr, jointNode(&r));
    Ui_FugeItemDialog *ui = dialog.form();
    ui->rbLineFree->setChecked(true);  // the loaded horizontal line would keep y
    ui->sb_xa->setValue(0);
    ui->sb_ya->setValue(0);
    ui->sb_xe->setValue(-100);
    ui->sb_ye->setValue(100);
    ui->rb_deckbrett_para->setChecked(true);
    EXPECT_NEAR(dialog.jointAngle(), 0.75 * M_PI, 1e-12);
    // The board's direction does not turn the line.
    ui->rb_deckbrett_senk->setChecked(true);
    EXPECT_NEAR(dialog.jointAngle(), 0.75 * M_PI, 1e-12);

    ui->rbSLOT->setChecked(true);
    EXPECT_DOUBLE_EQ(dialog.minA1ForConnection(), 320.0);
    ui->rbX_FIX_C45->setChecked(true);
    EXPECT_DOUBLE_EQ(dialog.minA1ForConnection(), 300.0);
    ui->rbDeckOben->setChecked(true);
    EXPECT_DOUBLE_EQ(dialog.minA1ForConnection(), dialog.computeMinA1());
    ui->cb_Vm_a1->setChecked(true);
    dialog.set_min_a1();
    EXPECT_EQ(ui->sb_Vm_a1->value(), int(std::ceil(dialog.computeMinA1() - 1e-9)));
}

TEST_F(JointLists, PicturesOfALoadedJoint)
{
    KOLP_FUGE *r = nullptr;
    KOLP_TreeItem *n = filledJoint(&r);
    FugeItemDialog dialog(nullptr, n);
    const char *const files[3] = {"fugeitemdialog_loaded_position.png",
                                  "fugeitemdialog_loaded_stosstyp.png",
                                  "fugeitemdialog_loaded_verbindungsmittel.png"};
    for (int i = 0; i < 3; ++i) {
        dialog.form()->tabWidget->setCurrentIndex(i);
        saveDialogPicture(dialog, files[i]);
    }
}
