// The joint dialog: construction on a joint node (form, hidden widgets, row list, spring boxes
// and connector types by calculation mode, catalogues, EC5 parameters, resin-coated flag, the
// record untouched on Cancel), the fastener tree, the fixed lists and option captions, the
// fastener panels' own states, the refusal without record, and pictures.
#include "dialogcatchers.h"
#include "formcheck.h"
#include "jointdialogfixture.h"

#include "editor/fugeitem.h"
#include "editor/fugeitemdialog.h"
#include "editor/fugeitemdialogform.h"
#include "editor/orvospinbox.h"
#include "editor/vmpanels.h"
#include "Meba76qt/HolzGueten/vmnamen.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "Meba76qt/fastener/cltspacings.h"
#include "Meba76qt/fastener/fastenercatalog.h"
#include "Meba76qt/fastener/fastenerspacings.h"
#include "model/kolpfuge.h"
#include "nad/nadset.h"
#include "platform/orvowin/curob.h"
#include "platform/orvowin/script.h"
#include "platform/text/dostext.h"
#include "testdata/support/tempdir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

TEST_F(JointDialog, FormOfTheDialog)
{
    QDialog bare;
    Ui_FugeItemDialog form;
    form.setupUi(&bare);
    EXPECT_EQ(bare.size(), QSize(720, 663));
    EXPECT_EQ(bare.windowTitle(), QStringLiteral("Fuge[*]"));
    ASSERT_EQ(form.tabWidget->count(), 3);
    EXPECT_EQ(form.tabWidget->currentIndex(), 0);
    EXPECT_EQ(form.tabWidget->tabText(0), QStringLiteral("Position/Berechnung"));
    EXPECT_EQ(form.tabWidget->tabText(1), QStringLiteral("Stoßtyp"));
    EXPECT_EQ(form.tabWidget->tabText(2), QStringLiteral("Verbindungsmittel"));
    const QString tip = QStringLiteral(
        "<html><head/><body><p>Federsteifigkeit = Null </p><p>bedeudet &quot;Vollgelenk&quot;"
        "</p></body></html>");
    checkFormRows(bare, {
        {"rbDeckUnten", "QRadioButton", "text", QStringLiteral("eingelassenes Stoßbrett unten")},
        {"rbX_FIX_C45", "QRadioButton", "text",
         QStringLiteral("X-fix C 45 (Scheibenschub  und Normalkraft)")},
        {"gbAnordnung", "QGroupBox", "title", QStringLiteral("Verbindungsmittelanordung")},
        {"label_4", "QLabel", "text", QStringLiteral("in l-Richtung (längs) [kN/m²] ")},
        {"label_6", "QLabel", "text",
         QStringLiteral("um n-Richtung (Drehfeder) [kNm/m]") + QString(26, QLatin1Char(' '))},
        {"rb_Feder_cmm_frei", "QRadioButton", "text", QStringLiteral("frei")},
        {"sb_Feder_cml", "ORVOSpinBox", "toolTip", tip},
        {"sb_Feder_cpl", "ORVOSpinBox", "maximum", 9999999.0},
        {"sb_Feder_cpl", "ORVOSpinBox", "decimals", 2},
        {"sb_alfa", "ORVOSpinBox", "decimals", 4},
        {"sb_l", "QSpinBox", "minimum", 100},
        {"sb_l", "QSpinBox", "maximum", 9999},
        {"sb_xa", "QSpinBox", "minimum", -99999},
        {"sb_Vm_a1", "QSpinBox", "minimum", 4},
        {"sb_VM_rand", "QSpinBox", "maximum", 400},
        {"sb_deck_b", "QSpinBox", "minimum", 20},
        {"sb_deck_t", "ORVOSpinBox", "maximum", 999.99},
        {"sb_frei_fuk", "ORVOSpinBox", "layoutDirection", int(Qt::RightToLeft)},
        {"rb_Koor", "QRadioButton", "text", QStringLiteral("Koordinaten eingeben")},
        {"label_7", "QLabel", "text", QStringLiteral("Ende")},
        {"buttonGroup_2", "QButtonGroup", nullptr, {}},
        {"buttonGroup_9", "QButtonGroup", nullptr, {}},
        {"tree_vm", "QTreeWidget", "headerHidden", true},
    });
}

TEST_F(JointDialog, ConstructionOnAJointNode)
{
    KOLP_FUGE *r = nullptr;
    KOLP_TreeItem *n = jointNode(&r);
    r->fastener.resinCoated = 1;
    const QByteArray expected(reinterpret_cast<const char *>(r), sizeof *r);
    r->fastener.resinCoated = 0;
    {
        FugeItemDialog dialog(nullptr, n);
        Ui_FugeItemDialog *ui = dialog.form();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Fuge[*]"));
        // Opened, the joint is not yet changed: the title shows "Fuge", not "Fuge*".
        EXPECT_FALSE(dialog.isWindowModified());
        EXPECT_EQ(ui->tabWidget->count(), 3);
        EXPECT_EQ(ui->tabWidget->tabText(ui->tabWidget->currentIndex()),
                  QStringLiteral("Position/Berechnung"));
        // The construction ends with a computation of the joint.
        EXPECT_NE(dialog.lastError(), -1);
        dialog.show();
        for (QWidget *w : std::initializer_list<QWidget *>{ui->rbSLOT, ui->lb_tgap, ui->sb_tgap,
                                                           ui->lb_bin, ui->sb_bin, ui->rbDeckNH})
            EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
        EXPECT_EQ(comboTexts(ui->cob_reihig),
                  QStringList({"1-reihig", "2-reihig", "3-reihig", "4-reihig", "5-reihig"}));
        EXPECT_EQ(comboData(ui->cob_reihig), QList<int>({1, 2, 3, 4, 5}));
        EXPECT_FALSE(ui->cb_geharzt->isEnabled());
        EXPECT_TRUE(ui->cb_geharzt->isChecked());
        EXPECT_NE(ui->vm_erg_widerstand->isHidden(), ui->vm_erg_fehler->isHidden());
        // The catalogues of the joint dialog are loaded, the others are not; a missing file
        // leaves its table empty.
        EXPECT_EQ(nagelCatalogue.loaded, 1);
        EXPECT_EQ(nagelCatalogue.count, 1);
        EXPECT_EQ(klammerCatalogue.loaded, 0);
        EXPECT_EQ(topixK6kVgCatalogue.loaded, 0);
        EXPECT_EQ(boltDiameters.count, 8);
        KVTScriptAnswer(QDialog::Rejected);
        EXPECT_EQ(kvt::execModal(&dialog, QDialog::Rejected, "Fuge"), QDialog::Rejected);
    }
    // Cancel: the record keeps every byte but the resin-coated flag, which opening set.
    EXPECT_EQ(r->fastener.resinCoated, 1);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(r), sizeof *r), expected);
    EXPECT_EQ(activeEc5Nad, getEc5Nad());
}

TEST_F(JointDialog, SpringBoxesAndConnectorTypesFollowTheCalculationMode)
{
    KOLP_FUGE *r = nullptr;
    KOLP_TreeItem *n = jointNode(&r);
    struct Case {
        CALCULATION_MODES mode;
        bool scheibe, platte, connectors;
    };
    for (const Case &c : {Case{CALC_SCHEIBE, true, false, true}, Case{CALC_PLATTE, false, true, false},
                          Case{CALC_FALTWERK, true, true, false}}) {
        calc_mode = c.mode;
        FugeItemDialog dialog(nullptr, n);
        Ui_FugeItemDialog *ui = dialog.form();
        EXPECT_EQ(ui->gb_Feder_Scheibe->isEnabled(), c.scheibe) << c.mode;
        EXPECT_EQ(ui->gb_Feder_Platte->isEnabled(), c.platte) << c.mode;
        EXPECT_EQ(ui->rbX_FIX_C45->isEnabled(), c.connectors) << c.mode;
        EXPECT_EQ(ui->rbX_FIX_C90->isEnabled(), c.connectors) << c.mode;
    }
}

TEST_F(JointDialog, FastenerTree)
{
    KOLP_FUGE *r = nullptr;
    FugeItemDialog dialog(nullptr, jointNode(&r));
    QTreeWidget *tree = dialog.form()->tree_vm;
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    const QStringList groups = {"Nägel", "Schrauben", "Bolzen/Stabdübel"};
    const QList<QList<int>> codes = {{0, 16, 1, 45, 46}, {5, 11, 12, 13, 44, 14, 15, 43}, {30}};
    for (int g = 0; g < 3; ++g) {
        QTreeWidgetItem *group = tree->topLevelItem(g);
        EXPECT_EQ(group->text(0), groups[g]);
        EXPECT_EQ(group->data(0, Qt::UserRole).toInt(), -1 - g);
        EXPECT_EQ(group->flags(), Qt::ItemIsEnabled);
        EXPECT_EQ(group->font(0).family(), QStringLiteral("Arial"));
        EXPECT_EQ(group->font(0).pointSize(), 9);
        QList<int> data;
        for (int i = 0; i < group->childCount(); ++i) {
            QTreeWidgetItem *item = group->child(i);
            data << item->data(0, Qt::UserRole).toInt();
            // The Simpson connectors need a let-in steel or aluminium board.
            const bool simpson = data.last() == 45 || data.last() == 46;
            EXPECT_EQ(item->flags(), simpson ? Qt::ItemFlags(Qt::ItemIsSelectable)
                                             : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            EXPECT_EQ(item->font(0).pointSize(), 9);
        }
        EXPECT_EQ(data, codes[g]);
    }
    EXPECT_EQ(treeItemWithData(tree, 5)->text(0), QStringLiteral("Holzschraube"));
    EXPECT_EQ(treeItemWithData(tree, 0)->text(0), QStringLiteral("Nagel"));
    EXPECT_EQ(treeItemWithData(tree, 16)->text(0), QStringLiteral("Sondernagel"));
    EXPECT_EQ(treeItemWithData(tree, 30)->text(0), QStringLiteral("Bolzen"));
    EXPECT_EQ(treeItemWithData(tree, 15)->text(0),
              QString::fromLatin1(fastenerTypeNameBase(15, 1)));
    EXPECT_EQ(treeItemWithData(tree, 15)->text(0), fromDosText(fastenerTypeName(15, 1)));
    // No dowel, connector or TOPIX item.
    for (int code : {29, 25, 26, 27, 28, 31, 32, 33, 47, 60})
        EXPECT_EQ(treeItemWithData(tree, code), nullptr) << code;
}

TEST_F(JointDialog, FixedListsAndOptionCaptions)
{
    KOLP_FUGE *r = nullptr;
    FugeItemDialog dialog(nullptr, jointNode(&r));
    Ui_FugeItemDialog *ui = dialog.form();
    EXPECT_EQ(comboTexts(ui->cob_vm_guete),
              QStringList({"FK 3.6", "FK 4.6", "FK 4.8", "FK 5.6", "FK 5.8", "FK 8.8",
                           "S235 (1052)", "S275 (1052)", "S355 (1052)", "fuk frei"}));
    EXPECT_EQ(comboData(ui->cob_vm_guete), QList<int>({22, 23, 24, 25, 26, 27, 29, 30, 31, -99}));
    EXPECT_EQ(comboTexts(ui->cob_sd_guete),
              QStringList({"S235 (1052)", "S275 (1052)", "S355 (1052)"}));
    EXPECT_EQ(comboData(ui->cob_sd_guete), QList<int>({29, 30, 31}));

    struct Names {
        QComboBox *box;
        const char *(*name)(int);
        int count;
    };
    for (const Names &n : {Names{dialog.vmBenAssy->cob_ben_kopf, assyHeadName, 11},
                           Names{dialog.vmBenAssy->cob_ben_gewinde, assyThreadName, 4},
                           Names{dialog.vmBenAssy->cob_ben_spitze, assyTipName, 4},
                           Names{dialog.vmBenSpax->cob_ben_kopf, spaxHeadName, 7},
                           Names{dialog.vmBenSpax->cob_ben_gewinde, spaxThreadName, 3},
                           Names{dialog.vmBenSpax->cob_ben_spitze, spaxTipName, 3}}) {
        ASSERT_EQ(n.box->count(), n.count);
        for (int i = 0; i < n.count; ++i) {
            EXPECT_EQ(n.box->itemText(i), fromDosText(n.name(i)));
            EXPECT_FALSE(n.box->itemData(i).isValid());
        }
    }
    EXPECT_EQ(dialog.vmBenAssy->cob_ben_kopf->itemText(1), QStringLiteral("Senkfrästaschenkopf"));
    EXPECT_EQ(dialog.vmBenSpax->cob_ben_kopf->itemText(5), QStringLiteral("Rückwandkopf"));
    EXPECT_DOUBLE_EQ(dialog.vmBenAssy->sb_ben_d->minimum(), 6.0);
    EXPECT_DOUBLE_EQ(dialog.vmBenSpax->sb_ben_d->minimum(), 6.0);
    for (QRadioButton *b : {dialog.vmBenSondernagel->rb_TFKL1, dialog.vmBenSondernagel->rb_TFKL2,
                            dialog.vmBenSondernagel->rb_TFKLA, dialog.vmBenSondernagel->rb_TFKLB})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(dialog.vmBenSondernagel->rb_TFKL3->isEnabled());
    EXPECT_TRUE(dialog.vmBenSondernagel->rb_TFKLC->isEnabled());

    // Every caption line of at most 50 characters unless it is one word.
    for (QCheckBox *b : {ui->cb_douglasie, ui->cb_vorgebohrt_12_8_1_8, ui->cb_mindestdicke_t,
                         ui->cb_fichte_tanne_kiefer}) {
        const QStringList lines = b->text().split(QLatin1Char('\n'));
        EXPECT_GT(lines.size(), 2) << b->objectName().toStdString();
        for (const QString &line : lines)
            EXPECT_TRUE(line.size() <= 50 || !line.trimmed().contains(QLatin1Char(' ')))
                << line.toStdString();
    }
    EXPECT_TRUE(ui->cb_mindestdicke_t->text().startsWith(
        QStringLiteral("Mindestdicke t nach Gleichung (8.18)\nDie Mindestdicke t darf bei ")));
    EXPECT_TRUE(ui->cb_douglasie->text().startsWith(QStringLiteral("Douglasie\ngemäß ETA-12/0114")));
    EXPECT_TRUE(ui->cb_vorgebohrt_12_8_1_8->text().contains(QStringLiteral("70%%")));
    EXPECT_TRUE(ui->cb_fichte_tanne_kiefer->text().contains(QStringLiteral("dürfen Schrauben")));
    EXPECT_TRUE(ui->cb_douglasie->text().endsWith(QStringLiteral("\n")));

    // The panels in their order below the lists, then a stretch; all hidden but the one of the
    // loaded joint's nail.
    QVBoxLayout *column = ui->vl_vm_sp1;
    const QList<QWidget *> panels = {dialog.vmBenNagel, dialog.vmBenSondernagel, dialog.vmBenAssy,
                                     dialog.vmBenSpax, dialog.vmBenKlammer, dialog.vmBenSchraube,
                                     dialog.vmSpaxAssy, dialog.vmUnterleg};
    const int first = column->indexOf(dialog.vmBenNagel);
    for (int i = 0; i < panels.size(); ++i) {
        EXPECT_EQ(column->indexOf(panels[i]), first + i);
        EXPECT_EQ(panels[i]->parent(), column->parentWidget());
        EXPECT_EQ(panels[i]->isHidden(), panels[i] != dialog.vmBenNagel);
    }
    EXPECT_NE(column->itemAt(first + 8)->spacerItem(), nullptr);
}

TEST_F(JointDialog, NodeWithoutRecordOrItemRefuses)
{
    KOLP_FUGE *r = nullptr;
    KOLP_TreeItem *good = jointNode(&r);
    KOLP_TreeItem noRecord(QStringLiteral("Fuge"), FugeItemType);
    noRecord.setData(good->data(SceneItemRole), SceneItemRole);
    KOLP_TreeItem noItem(QStringLiteral("Fuge"), FugeItemType);
    auto *lone = new KOLP_FUGE(0, 0, 1, 1, 2, nullptr);  // owned by noItem
    lone->fastener.resinCoated = 0;
    noItem.setData(pointerVariant(lone), RecordRole);
    for (KOLP_TreeItem *n : {&noRecord, &noItem, static_cast<KOLP_TreeItem *>(nullptr)}) {
        FugeItemDialog dialog(nullptr, n);
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);  // at once, without waiting
        EXPECT_FALSE(dialog.isVisible());
    }
    // The record of a node without item is not touched.
    EXPECT_EQ(lone->fastener.resinCoated, 0);
}

// --- the panels on their own ---------------------------------------------------------------

TEST(FastenerPanels, FreshPanelsAndTheirBoxes)
{
    VM_BEN_NAGEL nail;
    VM_BEN_SONDERNAGEL special;
    VM_BEN_KLAMMER staple;
    VM_BEN_SCHRAUBE screw;
    VM_BEN_ASSY assy;
    VM_BEN_SPAX spax;
    VM_SPAX_ASSY options;
    VM_UNTERLEG bolt;
    VM_NACHWEISE results;
    struct Panel {
        QWidget *w;
        const char *className, *formName;
    };
    for (const Panel &p : {Panel{&nail, "VM_BEN_NAGEL", "Ui::vm_benutzer_nagel"},
                           Panel{&special, "VM_BEN_SONDERNAGEL", "Ui::vm_benutzer_sondernagel"},
                           Panel{&staple, "VM_BEN_KLAMMER", "Ui::vm_benutzer_klammer"},
                           Panel{&screw, "VM_BEN_SCHRAUBE", "Ui::vm_benutzer_schraube"},
                           Panel{&assy, "VM_BEN_ASSY", "Ui::vm_benutzer_assy"},
                           Panel{&spax, "VM_BEN_SPAX", "Ui::vm_benutzer_spax"},
                           Panel{&options, "VM_SPAX_ASSY", "Ui::vm_spax_assy"},
                           Panel{&bolt, "VM_UNTERLEG", "Ui::vm_unterleg"},
                           Panel{&results, "VM_NACHWEISE", "Ui::vm_nachweise"}}) {
        EXPECT_TRUE(p.w->isHidden()) << p.className;
        EXPECT_STREQ(p.w->metaObject()->className(), p.className);
        EXPECT_NE(p.w->qt_metacast(p.className), nullptr) << p.className;
        EXPECT_NE(p.w->qt_metacast(p.formName), nullptr) << p.formName;
        EXPECT_EQ(p.w->windowTitle(), QStringLiteral("Form"));
        p.w->show();
    }
    // Free-input boxes off: fields disabled, showing their minimum; washer boxes on.
    EXPECT_FALSE(nail.gb_frei->isChecked());
    for (ORVOSpinBox *b : {nail.sb_frei_nagel_d, nail.sb_frei_nagel_dk, nail.sb_frei_nagel_l}) {
        EXPECT_FALSE(b->isEnabled());
        // The head diameter may be 0 (a catalogue without one: no head pull-through).
        EXPECT_EQ(b->text(), b == nail.sb_frei_nagel_dk ? QStringLiteral("0.0") : QStringLiteral("1.0"));
    }
    for (QGroupBox *g : {special.gb_frei, staple.gb_frei, screw.gb_frei}) {
        EXPECT_TRUE(g->isCheckable());
        EXPECT_FALSE(g->isChecked());
    }
    EXPECT_FALSE(screw.sb_frei_schraube_d1->isEnabled());
    nail.gb_frei->setChecked(true);
    EXPECT_TRUE(nail.sb_frei_nagel_d->isEnabled());
    for (QGroupBox *g : {screw.gb_unterlegscheibe, assy.gb_unterleg, spax.gb_unterleg,
                         options.gb_unterlegscheibe})
        EXPECT_TRUE(g->isCheckable() && g->isChecked()) << g->objectName().toStdString();
    EXPECT_FALSE(bolt.gb_unterlegscheibe->isCheckable());
    EXPECT_TRUE(options.sb_frei_du->isEnabled());
    EXPECT_DOUBLE_EQ(options.sb_frei_du->value(), 1.0);
    EXPECT_FALSE(options.rb_Kohlenstoffstahl->isChecked() || options.rb_rostfrei->isChecked());
    EXPECT_EQ(nail.gb_frei->title(), QStringLiteral("Benutzerdefiniert, alle Angaben in [mm]"));
    EXPECT_EQ(spax.gb_assy_benutzer->title(),
              QStringLiteral("Benutzerdefiniert, alle Angaben in [mm],[°]"));
    EXPECT_EQ(special.gb_TFKL->title(), QStringLiteral("Tragfähigkeitsklasse gemäß Tab NA.16"));
    EXPECT_EQ(assy.le_ben_name->text(), QStringLiteral("Name"));
    EXPECT_EQ(staple.label->text(), QStringLiteral("Winkel Klammerrücken-Faser"));
    EXPECT_TRUE(options.label_40->text().contains(QStringLiteral("vertical-align:sub")));
    EXPECT_EQ(results.findChild<QWidget *>(QStringLiteral("pgbar_ergebnis_4"))->property("value"),
              24);

    // "automatisch" disables d_U at once in the SPAX, screw, SPAX/ASSY and bolt panels, not in
    // the ASSY panel; unticking enables it again.
    struct Auto {
        QCheckBox *box;
        QWidget *field;
        bool disables;
    };
    for (const Auto &a : {Auto{spax.cb_ben_du_auto, spax.sb_ben_du, true},
                          Auto{screw.cb_frei_schraube_du_auto, screw.sb_frei_schraube_du, true},
                          Auto{options.cb_frei_du_auto, options.sb_frei_du, true},
                          Auto{bolt.cb_du_auto, bolt.sb_du, true},
                          Auto{assy.cb_ben_du_auto, assy.sb_ben_du, false}}) {
        EXPECT_FALSE(a.box->isChecked());
        a.box->setChecked(true);
        EXPECT_EQ(a.field->isEnabled(), !a.disables) << a.field->objectName().toStdString();
        a.box->setChecked(false);
        EXPECT_TRUE(a.field->isEnabled());
    }
    // A washer box switched off disables d_U, "automatisch" and the washer kinds.
    struct Washer {
        QGroupBox *box;
        QList<QWidget *> children;
    };
    for (const Washer &w :
         {Washer{screw.gb_unterlegscheibe,
                 {screw.sb_frei_schraube_du, screw.cb_frei_schraube_du_auto}},
          Washer{spax.gb_unterleg, {spax.sb_ben_du, spax.cb_ben_du_auto}},
          Washer{assy.gb_unterleg,
                 {assy.sb_ben_du, assy.cb_ben_du_auto, assy.rb_u_gedreht, assy.rb_u_gepresst}},
          Washer{options.gb_unterlegscheibe,
                 {options.sb_frei_du, options.cb_frei_du_auto, options.rb_u_gedreht,
                  options.rb_u_gepresst}}}) {
        w.box->setChecked(false);
        for (QWidget *c : w.children)
            EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
        w.box->setChecked(true);
    }
}

TEST(FastenerPanels, RadioButtonsAndNumberFields)
{
    VM_BEN_SONDERNAGEL special;
    VM_BEN_ASSY assy;
    VM_SPAX_ASSY options;
    VM_BEN_NAGEL nail;
    VM_BEN_KLAMMER staple;
    VM_BEN_SCHRAUBE screw;
    VM_UNTERLEG bolt;

    // "E" leaves the class "1".."3" alone and deselects the other letters.
    special.rb_TFKL3->setChecked(true);
    special.rb_TFKLC->setChecked(true);
    special.rb_TFKLE->setChecked(true);
    EXPECT_TRUE(special.rb_TFKL3->isChecked());
    EXPECT_FALSE(special.rb_TFKLC->isChecked());
    // Steel and washer kinds are exclusive per parent only.
    assy.rb_u_gedreht->setChecked(true);
    assy.rb_mat_c_stahl->setChecked(true);
    assy.rb_mat_e_stahl->setChecked(true);
    EXPECT_FALSE(assy.rb_mat_c_stahl->isChecked());
    EXPECT_TRUE(assy.rb_u_gedreht->isChecked());
    options.rb_Kohlenstoffstahl->setChecked(true);
    options.rb_u_gepresst->setChecked(true);
    options.rb_u_gedreht->setChecked(true);
    EXPECT_FALSE(options.rb_u_gepresst->isChecked());
    EXPECT_TRUE(options.rb_Kohlenstoffstahl->isChecked());

    // No wrap at the range ends.
    nail.sb_frei_nagel_d->setValue(99.0);
    nail.sb_frei_nagel_d->stepUp();
    EXPECT_DOUBLE_EQ(nail.sb_frei_nagel_d->value(), 99.0);
    for (ORVOSpinBox *b : {nail.sb_frei_nagel_l, staple.sb_l, screw.sb_frei_schraube_l}) {
        b->setValue(1.0);
        b->stepDown();
        EXPECT_DOUBLE_EQ(b->value(), 1.0);
    }
    // Two decimals only in the staple diameter.
    staple.sb_d->setValue(1.53);
    EXPECT_DOUBLE_EQ(staple.sb_d->value(), 1.53);
    for (ORVOSpinBox *b : {nail.sb_frei_nagel_d, staple.sb_lef, screw.sb_frei_schraube_d1,
                           special.sb_dk, assy.sb_ben_lef_k}) {
        b->setValue(1.53);
        EXPECT_DOUBLE_EQ(b->value(), 1.5) << b->objectName().toStdString();
    }
    for (ORVOSpinBox *b : {options.sb_frei_du, bolt.sb_du, screw.sb_frei_schraube_du}) {
        b->setValue(32.27);
        EXPECT_DOUBLE_EQ(b->value(), 32.3);
    }
    // The staple's grain angle stays editable while its box is off.
    EXPECT_FALSE(staple.gb_frei->isChecked());
    EXPECT_TRUE(staple.sb_winkel_faser->isEnabled());
    EXPECT_DOUBLE_EQ(staple.sb_winkel_faser->minimum(), 0.0);
    EXPECT_DOUBLE_EQ(staple.sb_winkel_faser->maximum(), 90.0);
    EXPECT_DOUBLE_EQ(staple.sb_winkel_faser->singleStep(), 5.0);
    EXPECT_DOUBLE_EQ(options.sb_frei_du->singleStep(), 10.0);
    EXPECT_DOUBLE_EQ(assy.sb_ben_l->singleStep(), 10.0);
}

TEST_F(JointDialog, Pictures)
{
    KOLP_FUGE *r = nullptr;
    FugeItemDialog dialog(nullptr, jointNode(&r));
    const char *const files[3] = {"fugeitemdialog_position.png", "fugeitemdialog_stosstyp.png",
                                  "fugeitemdialog_verbindungsmittel.png"};
    for (int i = 0; i < 3; ++i) {
        dialog.form()->tabWidget->setCurrentIndex(i);
        saveDialogPicture(dialog, files[i]);
    }
    // The fastener column with the panels shown.
    for (QWidget *p : std::initializer_list<QWidget *>{dialog.vmBenSondernagel, dialog.vmBenAssy})
        p->show();
    dialog.adjustSize();
    saveDialogPicture(dialog, "fugeitemdialog_panels.png");
    VM_BEN_SPAX spax;
    spax.show();
    saveDialogPicture(spax, "vm_benutzer_spax.png");
    VM_SPAX_ASSY options;
    saveDialogPicture(options, "vm_spax_assy.png");
    VM_BEN_SCHRAUBE screw;
    saveDialogPicture(screw, "vm_benutzer_schraube.png");
    VM_BEN_KLAMMER staple;
    saveDialogPicture(staple, "vm_benutzer_klammer.png");
}

// A family whose catalogue file is in neither folder: its lists stay empty and the notice under
// them names the file and both folders searched; a family with its file shows no notice.
TEST_F(JointDialog, MissingCatalogueFileIsNamed)
{
    KOLP_FUGE *r = nullptr;
    FugeItemDialog dialog(nullptr, jointNode(&r));
    Ui_FugeItemDialog *ui = dialog.form();
    ui->tabWidget->setCurrentIndex(2);
    dialog.show();
    chooseFastener(ui->tree_vm, 1);  // staples: ec5_klammer.dat is nowhere
    dialog.switch_method();
    EXPECT_EQ(ui->cob_vm_d->count(), 0);
    EXPECT_FALSE(ui->lbl_katalog_fehlt->isHidden());
    const QString root = QString::fromStdString(folder->path());
    EXPECT_EQ(ui->lbl_katalog_fehlt->text(),
              QStringLiteral("Die Katalogdatei \"ec5_klammer.dat\" ist nicht vorhanden; die Liste "
                             "bleibt leer.\nGesucht in:\n  Benutzerordner: ")
                  + root + QStringLiteral("\n  Katalogordner: ") + root
                  + QStringLiteral("/nodata/catalogues"));
    saveDialogPicture(dialog, "fugeitemdialog_katalog_fehlt.png");
    chooseFastener(ui->tree_vm, 0);  // nails: the file in the user's folder
    dialog.switch_method();
    EXPECT_GT(ui->cob_vm_d->count(), 0);
    EXPECT_TRUE(ui->lbl_katalog_fehlt->isHidden());
    EXPECT_EQ(missingFastenerCatalogueText(0), std::string());
    EXPECT_EQ(missingFastenerCatalogueText(27), std::string());  // a connector: no table
    EXPECT_STREQ(fastenerCatalogueFileName(14), "ec5_assy_plus_vg_z.dat");
}

// --- line geometry and connection types ------------------------------------------------------

TEST_F(JointDialog, LineAcrossTheWallAndLengthAndAngle)
{
    KOLP_FUGE *r = nullptr;
    FugeItemDialog dialog(nullptr, jointNode(&r));
    Ui_FugeItemDialog *ui = dialog.form();
    // The wall 5000 x 2800 centred on the origin; the input origin at (100, -50).
    meba95_data.inputOriginX = 100;
    meba95_data.inputOriginY = -50;
    ui->rb_l_alfa->setChecked(true);
    ui->rbLineVertikal->setChecked(true);
    EXPECT_TRUE(ui->rb_Koor->isChecked());
    EXPECT_EQ(ui->sb_xa->value(), -100);
    EXPECT_EQ(ui->sb_xe->value(), -100);
    EXPECT_EQ(ui->sb_ya->value(), -1400 + 50);
    EXPECT_EQ(ui->sb_ye->value(), 1400 + 50);
    ui->rb_l_alfa->setChecked(true);
    ui->rbLineHorizontal->setChecked(true);
    EXPECT_TRUE(ui->rb_Koor->isChecked());
    EXPECT_EQ(ui->sb_ya->value(), 50);
    EXPECT_EQ(ui->sb_ye->value(), 50);
    EXPECT_EQ(ui->sb_xa->value(), -2600);
    EXPECT_EQ(ui->sb_xe->value(), 2400);

    // Length and angle from the coordinates, with the boxes' signals held.
    struct Coordinates {
        QRadioButton *orientation;
        int xe, ye, length;
        double angle;
    };
    ui->rb_Koor->setChecked(true);
    int changes = 0;
    QObject::connect(ui->sb_l, QOverload<int>::of(&QSpinBox::valueChanged), [&changes] { ++changes; });
    for (const Coordinates &c : {Coordinates{ui->rbLineFree, 100, 100, 141, 45.0},
                                 Coordinates{ui->rbLineFree, 100, -100, 141, 315.0},
                                 Coordinates{ui->rbLineVertikal, 100, 100, 100, 90.0},
                                 Coordinates{ui->rbLineFree, 30, 40, 100, 53.1301}}) {
        QSignalBlocker o(c.orientation);
        c.orientation->setChecked(true);
        for (QSpinBox *b : {ui->sb_xa, ui->sb_ya})
            b->setValue(0);
        ui->sb_xe->setValue(c.xe);
        ui->sb_ye->setValue(c.ye);
        dialog.setAlfa();
        EXPECT_EQ(ui->sb_l->value(), c.length) << c.xe << " " << c.ye;  // 50 shows as 100
        EXPECT_NEAR(ui->sb_alfa->value(), c.angle, 1e-4) << c.xe << " " << c.ye;
    }
    EXPECT_EQ(changes, 0);

    // The end point from start, length and angle.
    ui->rb_l_alfa->setChecked(true);
    {
        QSignalBlocker o(ui->rbLineFree);
        ui->rbLineFree->setChecked(true);
    }
    ui->sb_xa->setValue(0);
    ui->sb_ya->setValue(0);
    ui->sb_l->setValue(100);
    ui->sb_alfa->setValue(90.0);
    dialog.setAlfa();
    EXPECT_EQ(ui->sb_xe->value(), 0);
    EXPECT_EQ(ui->sb_ye->value(), 100);
    {
        QSignalBlocker o(ui->rbLineHorizontal);
        ui->rbLineHorizontal->setChecked(true);
    }
    dialog.setAlfa();
    EXPECT_EQ(ui->sb_xe->value(), 0);
    EXPECT_EQ(ui->sb_ye->value(), 0);
}

TEST_F(OwnLayup, ConnectorTypesFollowModeAndLayup)
{
    KOLP_FUGE *r = nullptr;
    FugeItemDialog dialog(nullptr, jointNode(&r));
    Ui_FugeItemDialog *ui = dialog.form();
    struct Case {
        CALCULATION_MODES mode;
        double total, outer;
        bool slot, c45, c90;
    };
    for (const Case &c : {Case{CALC_SCHEIBE, 80, 20, false, true, false},
                          Case{CALC_SCHEIBE, 60, 20, false, true, false},
                          Case{CALC_SCHEIBE, 59.9, 20, false, false, false},
                          Case{CALC_SCHEIBE, 89, 20, true, true, false},
                          Case{CALC_SCHEIBE, 200, 40, true, true, true},
                          Case{CALC_SCHEIBE, 200, 42, true, false, false},
                          Case{CALC_PLATTE, 200, 20, false, false, false},
                          Case{CALC_FALTWERK, 200, 20, false, false, false}}) {
        calc_mode = c.mode;
        meba95_data.wall.layup.d_gesamt = c.total;
        meba95_data.wall.layup.schicht[0].d = c.outer;
        dialog.check_allowed_fugentyp();
        EXPECT_EQ(ui->rbSLOT->isEnabled(), c.slot) << c.mode << " " << c.total << " " << c.outer;
        EXPECT_EQ(ui->rbX_FIX_C45->isEnabled(), c.c45) << c.mode << " " << c.total << " " << c.outer;
        EXPECT_EQ(ui->rbX_FIX_C90->isEnabled(), c.c90) << c.mode << " " << c.total << " " << c.outer;
    }
    // Only disabling: a checked type stays checked.
    calc_mode = CALC_SCHEIBE;
    meba95_data.wall.layup.d_gesamt = 200;
    meba95_data.wall.layup.schicht[0].d = 20;
    dialog.check_allowed_fugentyp();
    ui->rbX_FIX_C90->setChecked(true);
    meba95_data.wall.layup.d_gesamt = 80;
    dialog.check_allowed_fugentyp();
    EXPECT_TRUE(ui->rbX_FIX_C90->isChecked());

    // Help opens the topic "fugen", OK and Cancel do not.
    EXPECT_TRUE(helpShows(ui->buttonBox, QDialogButtonBox::Help, "fugen"));
    EXPECT_FALSE(helpShows(ui->buttonBox, QDialogButtonBox::Ok, "fugen"));
    EXPECT_FALSE(helpShows(ui->buttonBox, QDialogButtonBox::Cancel, "fugen"));
}

// --- washers, user lengths, steel grade, predrilling, thread kinds -----------------------------

TEST_F(JointDialog, AutomaticWasherDiameters)
{
    KOLP_FUGE *r = nullptr;
    FugeItemDialog dialog(nullptr, jointNode(&r));
    Ui_FugeItemDialog *ui = dialog.form();

    // Wood screws: the user screw's own diameter, kind 0 (EN 14592 washer table).
    chooseFastener(ui->tree_vm, 5);
    // The user's own diameter (without it each computation shows the listed one).
    dialog.vmBenSchraube->gb_frei->setChecked(true);
    dialog.vmBenSchraube->cb_frei_schraube_du_auto->setChecked(true);
    for (auto [d, du] : {std::pair{8.0, 28.0}, {10.0, 34.0}, {12.0, 44.0}, {4.8, 1.0}}) {
        dialog.vmBenSchraube->sb_frei_schraube_d->setValue(d);
        dialog.set_auto_unterleg();
        EXPECT_DOUBLE_EQ(dialog.vmBenSchraube->sb_frei_schraube_du->value(), du) << d;
    }

    // Catalogue SPAX and ASSY screws and bolts: the listed diameter and the kind of the code.
    struct Case {
        int code;
        double d;
        bool turned;
        double du;
    };
    dialog.vmSpaxAssy->cb_frei_du_auto->setChecked(true);
    dialog.vmUnterleg->cb_du_auto->setChecked(true);
    for (const Case &c : {Case{11, 10, false, 32}, Case{13, 8, false, 25}, Case{14, 10, false, 34},
                          Case{15, 10, true, 30}, Case{15, 10, false, 33}, Case{30, 12, false, 44}}) {
        chooseFastener(ui->tree_vm, c.code);
        chooseDiameter(ui->cob_vm_d, c.d);
        (c.turned ? dialog.vmSpaxAssy->rb_u_gedreht : dialog.vmSpaxAssy->rb_u_gepresst)
            ->setChecked(true);
        dialog.set_auto_unterleg();
        ORVOSpinBox *box = c.code == 30 ? dialog.vmUnterleg->sb_du : dialog.vmSpaxAssy->sb_frei_du;
        EXPECT_DOUBLE_EQ(box->value(), c.du) << c.code;
    }
    // Without "automatisch" the washer stays.
    dialog.vmUnterleg->cb_du_auto->setChecked(false);
    dialog.vmUnterleg->sb_du->setValue(77.0);
    dialog.set_auto_unterleg();
    EXPECT_DOUBLE_EQ(dialog.vmUnterleg->sb_du->value(), 77.0);

    // User ASSY: a countersunk head forces "automatisch" and offers "gedreht"/"gepresst".
    VM_BEN_ASSY *assy = dialog.vmBenAssy;
    chooseFastener(ui->tree_vm, 43);
    assy->sb_ben_d->setValue(8.0);
    assy->cob_ben_kopf->setCurrentIndex(0);  // "Senkkopf"
    assy->rb_u_gedreht->setChecked(true);
    dialog.set_auto_unterleg();
    EXPECT_TRUE(assy->cb_ben_du_auto->isChecked());
    EXPECT_FALSE(assy->cb_ben_du_auto->isEnabled());
    EXPECT_TRUE(assy->rb_u_gedreht->isEnabled());
    EXPECT_TRUE(assy->rb_u_gepresst->isEnabled());
    EXPECT_DOUBLE_EQ(assy->sb_ben_du->value(), 25.0);
    assy->rb_u_gepresst->setChecked(true);
    dialog.set_auto_unterleg();
    EXPECT_DOUBLE_EQ(assy->sb_ben_du->value(), 28.0);
    assy->sb_ben_d->setValue(10.0);
    assy->cob_ben_kopf->setCurrentIndex(6);  // "Zylinderkopf"
    dialog.set_auto_unterleg();
    EXPECT_TRUE(assy->cb_ben_du_auto->isEnabled());
    EXPECT_FALSE(assy->rb_u_gedreht->isEnabled());
    EXPECT_FALSE(assy->rb_u_gepresst->isEnabled());
    EXPECT_DOUBLE_EQ(assy->sb_ben_du->value(), 34.0);

    // User SPAX: a countersunk head disables "automatisch" but keeps its state; kind 0.
    VM_BEN_SPAX *spax = dialog.vmBenSpax;
    spax->cb_ben_du_auto->setChecked(false);
    chooseFastener(ui->tree_vm, 44);
    spax->sb_ben_d->setValue(10.0);
    spax->cob_ben_kopf->setCurrentIndex(2);  // "Senkkopf"
    spax->sb_ben_du->setValue(50.0);
    dialog.set_auto_unterleg();
    EXPECT_FALSE(spax->cb_ben_du_auto->isEnabled());
    EXPECT_FALSE(spax->cb_ben_du_auto->isChecked());
    EXPECT_DOUBLE_EQ(spax->sb_ben_du->value(), 50.0);
    spax->cb_ben_du_auto->setChecked(true);
    dialog.set_auto_unterleg();
    EXPECT_TRUE(spax->cb_ben_du_auto->isChecked());
    EXPECT_DOUBLE_EQ(spax->sb_ben_du->value(), 34.0);
    spax->cob_ben_kopf->setCurrentIndex(0);  // "Tellerkopf"
    dialog.set_auto_unterleg();
    EXPECT_TRUE(spax->cb_ben_du_auto->isEnabled());

    // Dowels and TOPIX screws: nothing changes.
    dialog.vmSpaxAssy->sb_frei_du->setValue(66.0);
    dialog.vmUnterleg->cb_du_auto->setChecked(true);
    for (int code : {29, 47, 25}) {
        chooseFastener(ui->tree_vm, code);
        dialog.set_auto_unterleg();
        EXPECT_DOUBLE_EQ(dialog.vmSpaxAssy->sb_frei_du->value(), 66.0) << code;
        EXPECT_DOUBLE_EQ(dialog.vmUnterleg->sb_du->value(), 77.0) << code;
    }
}

TEST_F(OwnLayup, UserLengthsSteelGradeAndPredrilling)
{
    KOLP_FUGE *r = nullptr;
    meba95_data.wall.layup.d_gesamt = 140.0;
    FugeItemDialog dialog(nullptr, jointNode(&r));
    Ui_FugeItemDialog *ui = dialog.form();

    // Boards 24 mm on both sides of a 140 mm panel, a nail of 4 mm: at least t + 4 d = 40;
    // alternating fasteners may reach through (140), from both sides they end 4 d before the
    // far board (140 - 24 - 16 = 100).
    chooseFastener(ui->tree_vm, 0);
    ui->rbDeckBeidseitg->setChecked(true);
    ui->sb_deck_t->setValue(24.0);
    dialog.vmBenNagel->sb_frei_nagel_d->setValue(4.0);
    dialog.vmBenNagel->sb_frei_nagel_l->setValue(120.0);
    ui->rbVmWechselseitig->setChecked(true);
    dialog.limitUserFastenerLength();
    EXPECT_DOUBLE_EQ(dialog.vmBenNagel->sb_frei_nagel_l->minimum(), 40.0);
    EXPECT_DOUBLE_EQ(dialog.vmBenNagel->sb_frei_nagel_l->maximum(), 140.0);
    EXPECT_DOUBLE_EQ(dialog.vmBenNagel->sb_frei_nagel_l->value(), 120.0);
    ui->rbVmBeidseitig->setChecked(true);
    dialog.limitUserFastenerLength();
    EXPECT_DOUBLE_EQ(dialog.vmBenNagel->sb_frei_nagel_l->minimum(), 40.0);
    EXPECT_DOUBLE_EQ(dialog.vmBenNagel->sb_frei_nagel_l->maximum(), 100.0);
    EXPECT_DOUBLE_EQ(dialog.vmBenNagel->sb_frei_nagel_l->value(), 100.0);
    EXPECT_TRUE(ui->cob_vm_d->isEnabled());
    dialog.vmBenNagel->gb_frei->setChecked(true);
    dialog.limitUserFastenerLength();
    EXPECT_FALSE(ui->cob_vm_d->isEnabled());
    EXPECT_FALSE(ui->cob_vm_l->isEnabled());
    // One board: at least t + 4 d, at most the panel.
    ui->rbDeckOben->setChecked(true);
    chooseFastener(ui->tree_vm, 5);
    dialog.vmBenSchraube->sb_frei_schraube_d->setValue(6.0);
    dialog.limitUserFastenerLength();
    EXPECT_DOUBLE_EQ(dialog.vmBenSchraube->sb_frei_schraube_l->minimum(), 48.0);
    EXPECT_DOUBLE_EQ(dialog.vmBenSchraube->sb_frei_schraube_l->maximum(), 140.0);
    // Connectors and 45° screws: 0 .. 0 (the 45° screws offer no staple); the nail diameter
    // never below 2.8.
    ui->rbX_FIX_C90->setChecked(true);
    chooseFastener(ui->tree_vm, 1);
    dialog.limitUserFastenerLength();
    EXPECT_DOUBLE_EQ(dialog.vmBenKlammer->sb_l->minimum(), 0.0);
    EXPECT_DOUBLE_EQ(dialog.vmBenKlammer->sb_l->maximum(), 0.0);
    chooseFastener(ui->tree_vm, 30);
    dialog.limitUserFastenerLength();
    EXPECT_DOUBLE_EQ(dialog.vmBenNagel->sb_frei_nagel_d->minimum(), 2.8);

    // Steel grade: "fuk frei" keeps the typed value, a grade shows its own f_u,k (with a
    // fastener connection, whose inputs the connectors lock).
    ui->rbDeckOben->setChecked(true);
    ui->cob_vm_guete->setCurrentIndex(ui->cob_vm_guete->findData(-99));
    ui->sb_frei_fuk->setValue(555.0);
    dialog.showSteelGradeFuk();
    EXPECT_TRUE(ui->sb_frei_fuk->isEnabled());
    EXPECT_DOUBLE_EQ(ui->sb_frei_fuk->value(), 555.0);
    ui->cob_vm_guete->setCurrentIndex(ui->cob_vm_guete->findData(29));
    dialog.showSteelGradeFuk();
    EXPECT_FALSE(ui->sb_frei_fuk->isEnabled());
    EXPECT_DOUBLE_EQ(ui->sb_frei_fuk->value(), 360.0);  // S235 after DIN 1052: f_u,k 360
    ui->cob_vm_guete->setCurrentIndex(ui->cob_vm_guete->findData(27));
    dialog.showSteelGradeFuk();
    EXPECT_DOUBLE_EQ(ui->sb_frei_fuk->value(), 800.0);  // property class 8.8

    // The predrilling pair: a box checked by loading needs two clicks the first time; then one
    // click on the checked box empties the pair, a click on the other moves the check.
    // (A click runs the toggle through the dialog's connection.)
    QCheckBox *a = ui->cb_vorgebohrt, *b = ui->cb_vorgebohrt_12_8_1_8;
    auto clickA = [&] { a->click(); };
    auto clickB = [&] { b->click(); };
    // The remembered flag is the run's: a dialog of an earlier test may have left it set. Clicks
    // until a click leaves the box checked (the flag then set), and one more, leave it unset as
    // at the program's start.
    for (int i = 0; i < 3; ++i) {
        clickA();
        if (a->isChecked())
            break;
    }
    clickA();
    ASSERT_FALSE(a->isChecked() || b->isChecked());
    a->setChecked(true);
    clickA();
    EXPECT_TRUE(a->isChecked());
    clickA();
    EXPECT_FALSE(a->isChecked() || b->isChecked());
    clickB();
    EXPECT_TRUE(b->isChecked());
    clickA();
    EXPECT_TRUE(a->isChecked());
    EXPECT_FALSE(b->isChecked());
    clickA();
    EXPECT_FALSE(a->isChecked() || b->isChecked());

    // Head-end thread length: ASSY "Unterkopfgewinde" and "Doppelgewinde", SPAX "Doppelgewinde".
    for (int kind = 0; kind < 4; ++kind) {
        dialog.vmBenAssy->cob_ben_gewinde->setCurrentIndex(kind);
        dialog.assyThreadKindChanged();
        EXPECT_EQ(dialog.vmBenAssy->sb_ben_lef_k->isEnabled(), kind == 1 || kind == 3) << kind;
        EXPECT_EQ(dialog.vmBenAssy->lbl_kopf->isEnabled(), kind == 1 || kind == 3) << kind;
    }
    for (int kind = 0; kind < 3; ++kind) {
        dialog.vmBenSpax->cob_ben_gewinde->setCurrentIndex(kind);
        dialog.spaxThreadKindChanged();
        EXPECT_EQ(dialog.vmBenSpax->sb_ben_lef_k->isEnabled(), kind == 1) << kind;
        EXPECT_EQ(dialog.vmBenSpax->lbl_lefk->isEnabled(), kind == 1) << kind;
    }
}

TEST_F(JointDialog, FastenerSettingsIntoTheRecord)
{
    KOLP_FUGE *r = nullptr;
    FugeItemDialog dialog(nullptr, jointNode(&r));
    Ui_FugeItemDialog *ui = dialog.form();
    ui->cob_vm_guete->setCurrentIndex(ui->cob_vm_guete->findData(27));
    ui->cob_sd_guete->setCurrentIndex(ui->cob_sd_guete->findData(31));

    // Special nails: the code of the classes ("F" whatever the other letters show).
    VM_BEN_SONDERNAGEL *n = dialog.vmBenSondernagel;
    chooseFastener(ui->tree_vm, 16);
    n->rb_TFKL3->setChecked(true);
    struct Letter {
        QRadioButton *button;
        int code;
    };
    for (const Letter &l : {Letter{n->rb_TFKLC, 24}, Letter{n->rb_TFKLD, 40},
                            Letter{n->rb_TFKLF, 42}}) {
        l.button->setChecked(true);
        FugeFastenerData f;
        ui->cb_vorgebohrt->setChecked(true);
        dialog.readFastenerSettings(&f);
        EXPECT_EQ(f.fastenerType, l.code);
        EXPECT_EQ(f.nailLoadClass, 2);
        EXPECT_EQ(f.predrilled, 0);  // nails are never predrilled
        EXPECT_EQ(f.steelGrade, 27);
    }

    // A wood screw of the tree is stored as 5 and keeps the predrilling box; the panel shows
    // and gives the listed diameter and length.
    chooseFastener(ui->tree_vm, 5);
    chooseDiameter(ui->cob_vm_d, 8.0);
    ui->cob_vm_l->clear();
    ui->cob_vm_l->addItem(QStringLiteral("120 mm"), 120.0);
    // Without the activity rules, which offer no wood screw for the 45-degree screws.
    checkQuietly(ui->rbVollgewinde);
    {
        FugeFastenerData f;
        dialog.readFastenerSettings(&f);
        EXPECT_EQ(f.fastenerType, 5);
        EXPECT_EQ(f.predrilled, 1);
        EXPECT_DOUBLE_EQ(f.d, 8.0);
        EXPECT_DOUBLE_EQ(f.length, 120.0);
        EXPECT_DOUBLE_EQ(dialog.vmBenSchraube->sb_frei_schraube_l->value(), 120.0);
        // No catalogue loaded: the catalogue values are 0; the head diameter keeps that 0 (no
        // head pull-through, on the safe side), not the 1 mm of a lower field limit.
        EXPECT_DOUBLE_EQ(f.dk, 0.0);
        EXPECT_DOUBLE_EQ(f.screwAngle, 45.0);
        EXPECT_DOUBLE_EQ(f.spaxAssyAngle, 45.0);
        EXPECT_DOUBLE_EQ(f.userAssy.angle, 45.0);
        EXPECT_DOUBLE_EQ(f.userSpax.angle, 45.0);
    }
    ui->rbDeckOben->setChecked(true);

    // The washer read is the one set_auto_unterleg gives (a 10 mm bolt: 34).
    chooseFastener(ui->tree_vm, 30);
    chooseDiameter(ui->cob_vm_d, 10.0);
    dialog.vmUnterleg->cb_du_auto->setChecked(true);
    {
        FugeFastenerData f;
        dialog.readFastenerSettings(&f);
        EXPECT_DOUBLE_EQ(f.washerDiameter, 34.0);
        EXPECT_DOUBLE_EQ(f.dk, 34.0);
        EXPECT_EQ(f.washerUsed, 1);
        EXPECT_DOUBLE_EQ(f.screwAngle, 90.0);
    }
    // A dowel: no washer, no head, the dowel grade.
    chooseFastener(ui->tree_vm, 29);
    {
        FugeFastenerData f;
        f.washerDiameter = 12.0;
        f.dk = 12.0;
        dialog.readFastenerSettings(&f);
        EXPECT_EQ(f.steelGrade, 31);
        EXPECT_DOUBLE_EQ(f.washerDiameter, 0.0);
        EXPECT_DOUBLE_EQ(f.dk, 0.0);
    }
    // Simpson CNA (with a steel board): catalogue values (none loaded here) and f_u,k 600
    // whatever the panel shows.
    ui->rbDeckStahl->setChecked(true);
    chooseFastener(ui->tree_vm, 45);
    n->sb_d->setValue(9.0);
    ui->sb_frei_fuk->setValue(450.0);
    {
        FugeFastenerData f;
        dialog.readFastenerSettings(&f);
        EXPECT_EQ(f.fastenerType, 45);
        EXPECT_DOUBLE_EQ(f.fuk, 600.0);
        EXPECT_DOUBLE_EQ(f.d, 0.0);
    }
    // ASSY plus VG of the catalogue is an ASSY plus screw; the user ASSY screw's own values and
    // its name cut to the record's field.
    chooseFastener(ui->tree_vm, 14);
    {
        FugeFastenerData f;
        dialog.readFastenerSettings(&f);
        EXPECT_EQ(f.userAssy.assyPlus, 1);
    }
    chooseFastener(ui->tree_vm, 43);
    dialog.vmBenAssy->le_ben_name->setMaxLength(500);
    dialog.vmBenAssy->le_ben_name->setText(QString(150, QLatin1Char('x')));
    dialog.vmBenAssy->sb_ben_d->setValue(10.0);
    dialog.vmBenAssy->sb_ben_lef_s->setValue(80.0);
    dialog.vmBenAssy->rb_mat_c_stahl->setChecked(true);
    dialog.vmBenAssy->rb_u_gedreht->setChecked(true);
    {
        FugeFastenerData f;
        dialog.readFastenerSettings(&f);
        EXPECT_EQ(std::strlen(f.userAssy.name), sizeof f.userAssy.name - 1);
        EXPECT_DOUBLE_EQ(f.d, 10.0);
        EXPECT_DOUBLE_EQ(f.lef, 80.0);
        EXPECT_EQ(f.stainless, 0);
        EXPECT_EQ(f.userAssy.washerKind, 2);
        EXPECT_EQ(f.userAssy.assyPlus, 0);
        EXPECT_EQ(f.resinCoated, 1);
    }
}

TEST_F(OwnLayup, BoardThicknessRange)
{
    KOLP_FUGE *r = nullptr;
    FugeItemDialog dialog(nullptr, jointNode(&r));
    Ui_FugeItemDialog *ui = dialog.form();
    struct Case {
        QRadioButton *material, *type;
        double T, minimum, maximum;
    };
    for (const Case &c : {Case{ui->rbDeckOSB, ui->rbDeckOben, 140, 6, 30},
                          Case{ui->rbDeckOSB, ui->rbDeckBeidseitg, 40, 6, 19},
                          Case{ui->rbDeckOSB, ui->rbDeckBeidseitg, 10, 6, 7},
                          Case{ui->rbDeckSperrholz, ui->rbDeckBeidseitg, 40, 0.1, 10},
                          Case{ui->rbDeckSperrholz, ui->rbDeckOben, 140, 0.1, 110},
                          Case{ui->rbDeckStahl, ui->rbDeckUnten, 20, 0.1, 1.1},
                          Case{ui->rbDeckNH, ui->rbDeckBeidseitg, 200, 24, 99}}) {
        c.material->setChecked(true);
        c.type->setChecked(true);
        meba95_data.wall.layup.d_gesamt = c.T;
        dialog.limitBoardThickness();
        EXPECT_DOUBLE_EQ(ui->sb_deck_t->minimum(), c.minimum) << c.T;
        EXPECT_DOUBLE_EQ(ui->sb_deck_t->maximum(), c.maximum) << c.T;
    }
}

// A designed joint's board without k_mod in the wall's service class (EN 1995-1-1 Table 3.1:
// OSB 2 none in class 2, OSB 3 and 4 none in class 3) is named under the board's grade as soon
// as it is chosen; a board with one, or a joint that is not designed, shows no notice.
TEST_F(OwnLayup, BoardWithoutKmodInTheServiceClassIsNamed)
{
    const int savedClass = meba95_data.wall.serviceClass;
    meba95_data.wall.serviceClass = 2;
    KOLP_FUGE *r = nullptr;
    FugeItemDialog dialog(nullptr, jointNode(&r));
    Ui_FugeItemDialog *ui = dialog.form();
    QLabel *notice = ui->lbl_deck_kmod_hinweis;
    ui->cb_Bemessung->setChecked(true);
    ui->rbDeckOben->setChecked(true);
    ui->rbDeckSperrholz->click();
    EXPECT_TRUE(notice->isHidden());
    ui->rbDeckOSB->click();
    ASSERT_EQ(ui->cobDecklageGuete->currentText(), QStringLiteral("OSB 2"));
    EXPECT_FALSE(notice->isHidden());
    EXPECT_EQ(notice->text(), QStringLiteral("OSB 2 hat in Nutzungsklasse 2 keinen Modifikationsbeiwert "
                                             "kmod (DIN EN 1995-1-1, Tab. 3.1): die Fuge kann so nicht "
                                             "nachgewiesen werden."));
    ui->cobDecklageGuete->setCurrentIndex(1);  // OSB 3
    EXPECT_TRUE(notice->isHidden());
    meba95_data.wall.serviceClass = 3;
    ui->cobDecklageGuete->setCurrentIndex(2);  // OSB 4
    EXPECT_FALSE(notice->isHidden());
    EXPECT_TRUE(notice->text().startsWith(QStringLiteral("OSB 4 hat in Nutzungsklasse 3")));
    ui->cb_Bemessung->setChecked(false);
    EXPECT_TRUE(notice->isHidden());
    ui->cb_Bemessung->setChecked(true);
    ui->rbDeckNH->click();
    EXPECT_TRUE(notice->isHidden());
    meba95_data.wall.serviceClass = savedClass;
}

TEST_F(OwnLayup, MinimumSpacingsAndBoardWidth)
{
    KOLP_WAND &wall = meba95_data.wall;
    wall.layup.d_gesamt = 140.0;
    wall.outerLayerAxis = 0;  // outer layers along x
    KOLP_FUGE *r = nullptr;
    FugeItemDialog dialog(nullptr, jointNode(&r));
    Ui_FugeItemDialog *ui = dialog.form();
    // The line typed without the boxes' slots (whose activity rules would replace the bolt
    // under the 45° screws).
    auto line = [ui](int xe, int ye) { typeLineQuietly(ui, 0, 0, xe, ye); };
    chooseFastener(ui->tree_vm, 30);
    chooseDiameter(ui->cob_vm_d, 12.0);
    const double a1 = cltMinSpacingA1(&wall.layup, 30, 12.0, 0, 0.0);
    const double a2 = cltMinSpacingA2(&wall.layup, 30, 12.0, 0);
    ASSERT_GT(a1, 0.0);
    ASSERT_GT(a2, 0.0);

    // Crossed screws: along the grain a1 alone, at 45° the smaller of a1 and a2 over cos 45°;
    // the row spacing is the CLT a2 itself. (The bolt stays chosen: no activity rules.)
    checkQuietly(ui->rbVollgewinde);
    line(1000, 0);
    EXPECT_NEAR(dialog.computeMinA1(), a1, 1e-9);
    EXPECT_NEAR(dialog.computeMinA2(), a2, 1e-9);
    line(1000, 1000);
    EXPECT_NEAR(dialog.computeMinA1(), std::min(a1, a2) * std::sqrt(2.0), 1e-9);
    // A vertical joint across vertical outer layers is a joint along the grain.
    wall.outerLayerAxis = 1;
    line(0, 1000);
    EXPECT_NEAR(dialog.computeMinA1(), a1, 1e-9);
    wall.outerLayerAxis = 0;
    line(1000, 0);

    // Connectors: 320 for SLOT, 300 for X-fix, whatever the fastener.
    // (The field keeps its value below the minimum and names the minimum and its rule.)
    ui->cb_Vm_a1->setChecked(false);
    ui->sb_Vm_a1->setValue(100);
    ui->rbSLOT->setChecked(true);
    dialog.set_min_a1();
    EXPECT_EQ(ui->sb_Vm_a1->value(), 100);
    EXPECT_TRUE(ui->sb_Vm_a1->toolTip().contains(QStringLiteral("Mindestwert 320 mm: Mindestabstand des SLOT")))
        << ui->sb_Vm_a1->toolTip().toStdString();
    ui->rbX_FIX_C90->setChecked(true);
    dialog.set_min_a1();
    EXPECT_TRUE(ui->sb_Vm_a1->toolTip().contains(QStringLiteral("Mindestwert 300 mm: Mindestabstand des X-fix")))
        << ui->sb_Vm_a1->toolTip().toStdString();
    EXPECT_DOUBLE_EQ(dialog.computeMinA2(), 0.0);

    // One splice board along the joint: a1 the larger, a2 the smaller of CLT and board; the
    // board is the one the form shows (a change of material counts at once).
    ui->rbDeckOben->setChecked(true);
    ui->rb_deckbrett_para->setChecked(true);
    ui->sb_deck_t->setValue(24.0);
    FugeFastenerData f;
    dialog.readFastenerSettings(&f);
    for (auto [button, material] : {std::pair{ui->rbDeckSperrholz, int(MAT_SPERRHOLZ)},
                                    std::pair{ui->rbDeckOSB, int(MAT_OSB)}}) {
        button->setChecked(true);
        const double b1 = minSpacingA1(material, r->boardGrade, 24.0, 30, 12.0,
                                       f.stapleGrainAngle, f.predrilled, 0, f.douglas, 0, 0.0);
        const double b2 = minSpacingA2(material, r->boardGrade, 24.0, 30, 12.0,
                                       f.stapleGrainAngle, f.predrilled, 0, 0, 90.0);
        EXPECT_NEAR(dialog.computeMinA1(), std::max(a1, b1), 1e-9) << material;
        EXPECT_NEAR(dialog.computeMinA2(), std::min(a2, b2), 1e-9) << material;
    }

    // Board width: 2 (e_b + e_c) + 1 for one row, each further row 2 a2min more.
    ui->cob_reihig->setCurrentIndex(0);
    double eb = 0.0, ec = 0.0;
    const double w1 = dialog.computeMinBoardWidth(&eb, &ec);
    EXPECT_NEAR(eb, minEdgeDistanceA4t(MAT_OSB, r->boardGrade, 24.0, 30, 12.0, f.predrilled, 0,
                                       f.douglas, 0, 90.0), 1e-9);
    EXPECT_NEAR(ec, cltMinEdgeDistanceA4t(&wall.layup, 30, 12.0, 0, 90.0), 1e-9);
    EXPECT_NEAR(w1, 2.0 * (eb + ec) + 1.0, 1e-9);
    ui->cob_reihig->setCurrentIndex(2);
    EXPECT_NEAR(dialog.computeMinBoardWidth(nullptr, nullptr), w1 + 4.0 * dialog.computeMinA2(),
                1e-9);

    // The row spacing box only for two rows or more; "min" boxes follow and lock.
    ui->cob_reihig->setCurrentIndex(0);
    dialog.set_min_a2();
    EXPECT_FALSE(ui->sb_Vm_a2->isEnabled());
    ui->cob_reihig->setCurrentIndex(1);
    dialog.set_min_a2();
    EXPECT_TRUE(ui->sb_Vm_a2->isEnabled());
    ui->cb_Vm_a1->setChecked(true);
    dialog.set_min_a1();
    EXPECT_EQ(ui->sb_Vm_a1->value(), int(std::ceil(dialog.computeMinA1() - 1e-9)));
    EXPECT_FALSE(ui->sb_Vm_a1->isEnabled());
    ui->cbDeckbrett_min->setChecked(true);
    dialog.adaptBoardWidth();
    EXPECT_EQ(ui->sb_deck_b->value(), int(std::ceil(dialog.computeMinBoardWidth(nullptr, nullptr) - 1e-9)));
    EXPECT_FALSE(ui->sb_deck_b->isEnabled());
    EXPECT_TRUE(ui->cb_Vm_rand->isChecked() && ui->cb_Vm_a2->isChecked());
    EXPECT_FALSE(ui->cb_Vm_rand->isEnabled() || ui->cb_Vm_a2->isEnabled());
    dialog.adaptEdgeDistance();
    EXPECT_EQ(ui->sb_VM_rand->value(), int(std::ceil(ec - 1e-9)));
    EXPECT_FALSE(ui->sb_VM_rand->isEnabled());
    ui->cbDeckbrett_min->setChecked(false);
    dialog.adaptBoardWidth();
    EXPECT_TRUE(ui->cb_Vm_rand->isEnabled() && ui->cb_Vm_rand->isChecked());
    EXPECT_TRUE(ui->sb_deck_b->isEnabled());
}
