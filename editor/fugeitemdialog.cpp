// The joint dialog: construction, the fastener panels and tree, the fixed lists.
#include "editor/fugeitemdialog.h"

#include "editor/fugeitem.h"
#include "editor/fugeitemdialogform.h"
#include "editor/orvospinbox.h"
#include "editor/vmpanels.h"
#include "Meba76qt/HolzGueten/vmnamen.h"
#include "Meba76qt/fastener/fastenercatalog.h"
#include "platform/text/dostext.h"
#include "model/fugetexts.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/kolptreeitem.h"
#include "nad/nadset.h"
#include "orvoextr/querschnitt/stguete.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

namespace {

// The steel grades of screws and bolts ("fuk frei", -99, lets the user type f_u,k) and of dowels.
const int screwGrades[] = {22, 23, 24, 25, 26, 27, 29, 30, 31};
const int dowelGrades[] = {29, 30, 31};
const int freeTensileStrength = -99;

QString gradeName(int code)
{
    return fromDosText(Get_StGuete_Name(code));
}

// Fills a combo with the 8-bit names of kinds 0 .. count-1.
void fillNames(QComboBox *box, const char *(*name)(int), int count)
{
    for (int i = 0; i < count; ++i)
        box->addItem(fromDosText(name(i)));
}

} // namespace

FugeItemDialog::FugeItemDialog(QWidget *parent, KOLP_TreeItem *item)
    : ElementItemDialog(parent, item, "fugen"), ui(new Ui_FugeItemDialog)
{
    fugeItem = static_cast<FugeItem *>(sceneItemPointer());
    fuge = static_cast<KOLP_FUGE *>(recordPointer());
    // A joint needs both; without one of them the dialog touches neither and refuses to run.
    if (!fuge || !fugeItem) {
        fuge = nullptr;
        fugeItem = nullptr;
    }
    wallLayup = meba95_data.wall.aufbau();
    ui->setupUi(this);

    // The SLOT connector and the softwood splice board are not offered.
    for (QWidget *w : std::initializer_list<QWidget *>{ui->rbSLOT, ui->lb_tgap, ui->sb_tgap,
                                                       ui->lb_bin, ui->sb_bin, ui->rbDeckNH})
        w->hide();

    loadJointDialogCatalogues();

    for (int rows = 1; rows <= 5; ++rows)
        ui->cob_reihig->addItem(QStringLiteral("%1-reihig").arg(rows), rows);

    ui->gb_Feder_Scheibe->setEnabled(calc_mode == CALC_SCHEIBE || calc_mode == CALC_FALTWERK);
    ui->gb_Feder_Platte->setEnabled(calc_mode == CALC_PLATTE || calc_mode == CALC_FALTWERK);

    createFastenerPanels();

    fugeError = -1;
    if (fuge) {
        // Every joint opened here counts as resin-coated (staples always are).
        fuge->fastener.resinCoated = 1;
        const QSignalBlocker block(ui->cb_geharzt);
        ui->cb_geharzt->setChecked(true);
    }
    ui->cb_geharzt->setEnabled(false);

    if (fuge) {
        set_fuge_data();
        setActivitys();
    }

    const bool inPlane = calc_mode == CALC_SCHEIBE;
    ui->rbSLOT->setEnabled(inPlane);
    ui->rbX_FIX_C45->setEnabled(inPlane);
    ui->rbX_FIX_C90->setEnabled(inPlane);

    for (QSpinBox *b : {ui->sb_xa, ui->sb_xe, ui->sb_ya, ui->sb_ye})
        connect(b, QOverload<int>::of(&QSpinBox::valueChanged), this, &FugeItemDialog::setActivitys);
    connect(ui->rbLineVertikal, &QRadioButton::toggled, this, &FugeItemDialog::setActivitys_hor_vert);
    connect(ui->rbLineHorizontal, &QRadioButton::toggled, this,
            &FugeItemDialog::setActivitys_hor_vert);
    connect(ui->rb_Koor, &QRadioButton::toggled, this, &FugeItemDialog::setActivitys);
    connect(ui->rb_l_alfa, &QRadioButton::toggled, this, &FugeItemDialog::setActivitys);
    // The sketch's caption follows the chosen direction of the face layers.
    connect(ui->rb_deckbrett_para, &QRadioButton::toggled, this, &FugeItemDialog::setPicTyp);
    connect(ui->sb_l, QOverload<int>::of(&QSpinBox::valueChanged), this, &FugeItemDialog::setActivitys);
    connect(ui->sb_alfa, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &FugeItemDialog::setActivitys);
    connectHelp(ui->buttonBox);

    if (fuge) {
        show_Verbindungsmittel(1);
        connectFastenerInputs();
        setActivitys();
    }
    // Filling the form chose the stored fastener; the title's mark waits for the user's change.
    setWindowModified(false);
    // The captions set after the layouts took their sizes (the line input's one-line texts) count
    // in the minimum sizes, so that no caption is cut whatever the widest tab is.
    for (QWidget *w : findChildren<QWidget *>())
        w->updateGeometry();
    for (QLayout *l : findChildren<QLayout *>())
        l->invalidate();
    adjustSize();
}

FugeItemDialog::~FugeItemDialog()
{
    delete ui;
}

int FugeItemDialog::exec()
{
    if (!fuge)
        return QDialog::Rejected;
    return QDialog::exec();
}

void FugeItemDialog::createFastenerPanels()
{
    vmBenNagel = new VM_BEN_NAGEL(this);
    vmBenSondernagel = new VM_BEN_SONDERNAGEL(this);
    vmBenAssy = new VM_BEN_ASSY(this);
    vmBenSpax = new VM_BEN_SPAX(this);
    vmBenKlammer = new VM_BEN_KLAMMER(this);
    vmBenSchraube = new VM_BEN_SCHRAUBE(this);
    vmSpaxAssy = new VM_SPAX_ASSY(this);
    vmUnterleg = new VM_UNTERLEG(this);

    ui->vm_erg_widerstand->hide();
    ui->vm_erg_fehler->hide();

    vmBenAssy->sb_ben_d->setMinimum(6.0);
    vmBenSpax->sb_ben_d->setMinimum(6.0);

    for (QWidget *panel : std::initializer_list<QWidget *>{vmBenNagel, vmBenSondernagel, vmBenAssy,
                                                           vmBenSpax, vmBenKlammer, vmBenSchraube,
                                                           vmSpaxAssy, vmUnterleg})
        ui->vl_vm_sp1->addWidget(panel);
    ui->vl_vm_sp1->addStretch(1);

    // Only load-bearing class "3" and the withdrawal classes "C" to "F" can be chosen.
    for (QRadioButton *b : {vmBenSondernagel->rb_TFKL1, vmBenSondernagel->rb_TFKL2,
                            vmBenSondernagel->rb_TFKLA, vmBenSondernagel->rb_TFKLB})
        b->setEnabled(false);

    fillNames(vmBenAssy->cob_ben_kopf, assyHeadName, 11);
    fillNames(vmBenAssy->cob_ben_gewinde, assyThreadName, 4);
    fillNames(vmBenAssy->cob_ben_spitze, assyTipName, 4);
    fillNames(vmBenSpax->cob_ben_kopf, spaxHeadName, 7);
    fillNames(vmBenSpax->cob_ben_gewinde, spaxThreadName, 3);
    fillNames(vmBenSpax->cob_ben_spitze, spaxTipName, 3);

    fillFastenerTree();

    activeEc5Nad = getEc5Nad();

    ui->cb_douglasie->setText(wrappedOptionText(
        "Douglasie\ngem\xe4\xdf ETA-12/0114, 4.2.4 m\xfcssen bei Douglasien und bei nicht "
        "vorgebohrten Schrauben die Mindestabst\xe4nde in Faserrichtung um 50% erh\xf6ht "
        "werden "));
    ui->cb_vorgebohrt_12_8_1_8->setText(wrappedOptionText(
        "vorgebohrt mit d <= dKern\nWenn der Bohrlochdurchmesser nicht gr\xf6\xdf"
        "er als der Kerndurchmesser des Sondernagels ist, darf gem\xe4\xdf NAD 8.3.2 (NA.13) "
        "der Ausziehparameter fax,k mit 70%% in Ansatz gebracht werden "));
    ui->cb_mindestdicke_t->setText(
        QStringLiteral("Mindestdicke t nach Gleichung (8.18)\n") +
        wrappedOptionText("Die Mindestdicke t darf bei Nadelh\xf6lzern auch nach Gleichung "
                          "(8.18) berechnet werden, sofern die Randabst\xe4nde senkrecht zur "
                          "Faser erh\xf6ht werden "));
    ui->cb_fichte_tanne_kiefer->setText(wrappedOptionText(
        "Fichte, Tanne, Kiefer\n gem\xe4\xdf ETA-12/0114, 4.2.2 d\xfcrfen Schrauben mit d >= 8 "
        "mm ohne Vorbohren nur in die Holzarten Fichte, Tanne oder Kiefer eingeschraubt "
        "werden"));

    for (int code : screwGrades)
        ui->cob_vm_guete->addItem(gradeName(code), code);
    ui->cob_vm_guete->addItem(QStringLiteral("fuk frei"), freeTensileStrength);
    for (int code : dowelGrades)
        ui->cob_sd_guete->addItem(gradeName(code), code);
}

void FugeItemDialog::fillFastenerTree()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    auto add = [&font](QTreeWidgetItem *item, const QString &text, int data, bool selectable) {
        item->setFont(0, font);
        item->setText(0, text);
        item->setFlags(selectable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled);
        item->setData(0, Qt::UserRole, data);
        return item;
    };
    auto group = [&](const QString &text, int data) {
        return add(new QTreeWidgetItem(ui->tree_vm), text, data, false);
    };
    // The 8-bit family name of the code (Latin-1 for the codes whose twin carries it).
    auto fastener = [&](QTreeWidgetItem *parent, int nameCode, int data, bool latin1 = false) {
        const QString text = latin1 ? QString::fromLatin1(fastenerTypeNameBase(nameCode, 1))
                                    : fromDosText(fastenerTypeName(nameCode, 1));
        add(new QTreeWidgetItem(parent), text, data, true);
    };

    QTreeWidgetItem *nails = group(QStringLiteral("Nägel"), -1);
    fastener(nails, VM_NAGEL, VM_NAGEL);
    fastener(nails, VM_SONDERNAGEL_1A, VM_SONDERNAGEL_1A);
    fastener(nails, VM_KLAMMER, VM_KLAMMER);
    fastener(nails, VM_SIMPSON_CNA, VM_SIMPSON_CNA);
    fastener(nails, VM_SIMPSON_CSA, VM_SIMPSON_CSA);
    QTreeWidgetItem *screws = group(QStringLiteral("Schrauben"), -2);
    // The wood screws stand under their family name with the code of class 2A.
    fastener(screws, VM_SCHRAUBE_1A, VM_SCHRAUBE_2A);
    fastener(screws, VM_SPAX_SENK_TG, VM_SPAX_SENK_TG);
    fastener(screws, VM_SPAX_TELLER_TG, VM_SPAX_TELLER_TG);
    fastener(screws, VM_SPAX_SENK_VG, VM_SPAX_SENK_VG);
    fastener(screws, VM_SPAX_USER, VM_SPAX_USER);
    fastener(screws, VM_ASSY_VG_ZYL, VM_ASSY_VG_ZYL);
    fastener(screws, VM_ASSY_VG_SENKFR, VM_ASSY_VG_SENKFR, true);
    fastener(screws, VM_ASSY_USER, VM_ASSY_USER, true);
    QTreeWidgetItem *bolts = group(QStringLiteral("Bolzen/Stabdübel"), -3);
    fastener(bolts, VM_BOLZEN, VM_BOLZEN);
}
