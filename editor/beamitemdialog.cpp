// The beam dialog.
#include "editor/beamitemdialog.h"

#include "editor/beamdindialogs.h"
#include "editor/beamitem.h"
#include "editor/beamitemdialogform.h"
#include "editor/detailpunktdialogs.h"
#include "editor/formbuild.h"
#include "editor/profilemanager.h"
#include "Meba76qt/HolzGueten/holzbrand.h"
#include "Meba76qt/HolzGueten/materialnamen.h"
#include "model/kolpbase.h"
#include "model/kolpdata.h"
#include "model/kolprecords.h"
#include "orvoextr/querschnitt/dwqb.h"
#include "orvoextr/querschnitt/stguete.h"
#include "orvoextr/stab/stprofil.h"
#include "platform/orvowin/script.h"
#include "platform/text/dostext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Material type of a steel profile; the dialog offers the timber types 0 to 3 and this one.
const int steelProfileType = 12;

// The grade names of the timber types 0 to 3; the item data of an entry is its position.
const char *const softwoodGrades[] = {"C14", "C16 (S7)", "C18", "C20", "C22", "C24 (S10)",
                                      "C27", "C30 (S13)", "C35", "C40", "C45", "C50"};
// A grade is stored as its position in these lists, D30 as 2, so a name put in or taken out before
// the end would change the grade of beams already stored.
const char *const hardwoodGrades[] = {"D18", "D24", "D30", "D35", "D40", "D50", "D60", "D70"};
const char *const glulamEcGrades[] = {"GL20h", "GL22h", "GL24h", "GL26h", "GL28h",
                                      "GL30h", "GL32h", "GL20c", "GL22c", "GL24c",
                                      "GL26c", "GL28c", "GL30c", "GL32c"};
// The same name can sit at different positions in the two glulam lists: GL24c is 9 in the one
// above and 1 here. A grade number therefore means something only together with its material type.
const char *const glulamDinGrades[] = {"GL24h (BS11)", "GL24c (BS11)", "GL28h (BS14)",
                                       "GL28c (BS14)", "GL32h (BS16)", "GL32c (BS16)",
                                       "GL36h (BS18)", "GL36c (BS18)"};
// The grade a new softwood beam shows: "C24 (S10)".
const int softwoodDefaultGrade = 5;

// N is deduced from the array's type, so the argument must be the array itself; a plain pointer
// would not compile.
template <std::size_t N> void appendGrades(QComboBox *box, const char *const (&names)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        box->addItem(QString::fromLatin1(names[i]), int(i));
}

// Refusal of a profile name (8-bit text) the catalogue does not serve.
// Names the catalogue's own fault when it cannot serve (missing or damaged file) and a profile
// whose record is damaged.
QString unknownProfileText(const char *name)
{
    if (const char *problem = Steel_Profile_Problem(name))
        return fromDosText(problem);
    return QStringLiteral("Das Profil %1 ist im Profilkatalog nicht vorhanden.")
        .arg(fromDosText(name));
}

} // namespace

BeamItemDialog::BeamItemDialog(QWidget *parent, KOLP_TreeItem *node)
    : ElementItemDialog(parent, node, "stab"), ui(new Ui_BeamItemDialog)
{
    // Neither cast is checked at run time, so the node must be a beam's.
    item = static_cast<BeamItem *>(sceneItemPointer());
    record = static_cast<KOLP_BEAM *>(recordPointer());
    ui->setupUi(this);
    // The modulus is hidden but still travels through its field: fillFromRecord loads it and
    // accept writes it back, as a whole number within the field's range.
    ui->lb_E->setVisible(false);
    ui->sb_E->setVisible(false);
    for (int type = 0; type <= 3; ++type)
        ui->cob_Mat->addItem(fromDosText(materialGradeText(type, -1)), type);
    ui->cob_Mat->addItem(QStringLiteral("Stahlprofil"), steelProfileType);

    // The grade list has to follow the material already while the record is loaded, so this
    // connection precedes fillFromRecord. The one to set_activity comes after it, and a single
    // direct call then sets the fields up from the complete input.
    connect(ui->cob_Mat, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BeamItemDialog::fill_cob_Holzgueten);
    fillFromRecord();
    connect(ui->cob_Mat, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BeamItemDialog::set_activity);
    set_activity();
    connect(ui->pbDIN, &QPushButton::clicked, this, &BeamItemDialog::DinEinstellungen);
    connect(ui->pb_profilmanager, &QPushButton::clicked, this,
            &BeamItemDialog::startProfilManager);
    // Must stay behind fillFromRecord: ticking the box there for a turned profile would otherwise
    // emit toggled and exchange the width and height just loaded.
    connect(ui->cb_dreh90, &QCheckBox::toggled, this, &BeamItemDialog::swapWidthHeight);
    connect(ui->pbDetailPkt, &QPushButton::clicked, this, &BeamItemDialog::EditDetailPtsDialog);
    ui->input.connectLineInput(this, &BeamItemDialog::set_activity);
    connectHelp(ui->buttonBox);
}

BeamItemDialog::~BeamItemDialog()
{
    // The form object was created without a parent, so Qt does not free it.
    delete ui;
}

int BeamItemDialog::currentMaterial() const
{
    const int index = ui->cob_Mat->currentIndex();
    // The index is -1 when findData did not find the stored type; the dialog then works with type
    // 0, softwood.
    return index < 0 ? 0 : ui->cob_Mat->itemData(index).toInt();
}

int BeamItemDialog::currentGrade() const
{
    const int index = ui->cob_Guete->currentIndex();
    return index < 0 ? 0 : ui->cob_Guete->itemData(index).toInt();
}

void BeamItemDialog::fillFromRecord()
{
    if (!record)
        return;
    // Coordinates, orientation, input mode, length and angle; the orientation shown is the one
    // the end points give (the record's is written only when the user chooses another).
    ui->input.fillLineInput(record->x1, record->y1, record->x2, record->y2, record->inputMode);
    ui->cob_Mat->setCurrentIndex(ui->cob_Mat->findData(record->materialType));
    // Needed although the material box has its own connection: its first entry became current when
    // it was added, so choosing type 0 again emits no signal and the grade list would stay empty.
    fill_cob_Holzgueten();
    // Comes after the list is filled, since filling clears the box and picks a default. An unknown
    // grade leaves no entry current, and currentGrade then returns 0.
    ui->cob_Guete->setCurrentIndex(ui->cob_Guete->findData(record->grade));
    ui->le_name->setText(fromDosText(record->name));
    ui->sb_E->setValue(spinBoxInt(record->E));
    ui->sb_b->setValue(spinBoxInt(record->b));
    ui->sb_h->setValue(spinBoxInt(record->h));
    ui->pb_profilmanager->setText(fromDosText(record->profileName));
    ui->cb_dreh90->setChecked(record->notRotated == 0);
    ui->cb_BSH_Klebefungen_in_scheibenrichtung->setChecked(record->glueLinesInPlane != 0);
    ui->cb_kh->setChecked(record->raiseByKh != 0);
}

void BeamItemDialog::fill_cob_Holzgueten()
{
    const int m = currentMaterial();
    // Clearing and refilling the box would otherwise announce several passing selections to
    // whatever listens to it.
    const QSignalBlocker block(ui->cob_Guete);
    ui->cob_Guete->clear();
    switch (m) {
    case steelProfileType:
        // Steel entries carry their grade code instead of their position: the second row returns
        // 7, not 1. Code that reads the selection has to go through the item data.
        for (int code : {5, 7})
            ui->cob_Guete->addItem(fromDosText(Get_StGuete_Name(code)), code);
        break;
    case 1:
        appendGrades(ui->cob_Guete, hardwoodGrades);
        break;
    case 2:
        appendGrades(ui->cob_Guete, glulamEcGrades);
        break;
    case 3:
        appendGrades(ui->cob_Guete, glulamDinGrades);
        break;
    default:
        appendGrades(ui->cob_Guete, softwoodGrades);
        // The other lists start on their first entry, because QComboBox makes the first item added
        // to an empty box current.
        if (m == 0)
            ui->cob_Guete->setCurrentIndex(softwoodDefaultGrade);
        break;
    }
}

void BeamItemDialog::set_activity()
{
    const int m = currentMaterial();
    const bool steel = m == steelProfileType;
    // The casts give the braced list one element type, which the loop needs to deduce it. The size
    // fields are locked for steel because accept takes the sizes from the catalogue row.
    for (QWidget *w : {static_cast<QWidget *>(ui->cb_kh), static_cast<QWidget *>(ui->lbl_b),
                       static_cast<QWidget *>(ui->sb_b), static_cast<QWidget *>(ui->lbl_h),
                       static_cast<QWidget *>(ui->sb_h)})
        w->setEnabled(!steel);
    ui->lb_profilmanager->setEnabled(steel);
    ui->pb_profilmanager->setEnabled(steel);
    ui->cb_dreh90->setVisible(steel);
    ui->cb_BSH_Klebefungen_in_scheibenrichtung->setVisible(m == 2 || m == 3);
    ui->input.lineInputActivities();
}

void BeamItemDialog::setAlfa()
{
    ui->input.setLineAlfa();
}

void BeamItemDialog::swapWidthHeight()
{
    // The first value is kept before it is overwritten: 100 and 200 become 200 and 100. Both
    // fields have the same range, so no value is clipped and a second toggle restores the first
    // state.
    const int b = ui->sb_b->value();
    ui->sb_b->setValue(ui->sb_h->value());
    ui->sb_h->setValue(b);
}

void BeamItemDialog::startProfilManager()
{
    profileManagerSwitch = 1;
    setProfileManagerFilter("DRKUL");
    setProfileManagerDefault(record ? record->profileName : nullptr);
    applyProfileManagerResult();
}

void BeamItemDialog::applyProfileManagerResult()
{
    const char *name = startProfileManager(1);
    // A null name means there is no profile to take over, and the record and the fields stay as
    // they are.
    if (!name || !record)
        return;
    // The record keeps 39 characters; a longer name is no catalogue profile either.
    const STEEL_PROFILE *entry =
        std::strlen(name) < sizeof record->profileName ? Find_Steel_Profile(name) : nullptr;
    if (!entry) {
        showElementMessage(QStringLiteral("Warnung"), unknownProfileText(name),
                           QStringLiteral(":/warning_msg_symbol.png"));
        return;
    }
    // The length test above has already turned away longer names, so nothing is cut here. The row
    // is copied into the record by value, which spares the later users of the section a catalogue
    // lookup.
    std::snprintf(record->profileName, sizeof record->profileName, "%s", name);
    record->profile = *entry;
    ui->pb_profilmanager->setText(fromDosText(record->profileName));
    // The catalogue holds cm and the fields mm: a row with b = 10 and h = 20 shows 100 and 200, or
    // 200 and 100 when turned. The record's own b and h wait for accept.
    const double b = 10.0 * entry->values[STEEL_PROFILE_B];
    const double h = 10.0 * entry->values[STEEL_PROFILE_H];
    const bool turned = ui->cb_dreh90->isChecked();
    ui->sb_b->setValue(spinBoxInt(turned ? h : b));
    ui->sb_h->setValue(spinBoxInt(turned ? b : h));
}

void BeamItemDialog::DinEinstellungen()
{
    if (!record)
        return;
    // The settings dialog works on this local copy, so cancelling it leaves the record alone. The
    // dialog is deleted only after this method has returned, hence its destructor must not touch
    // the copy.
    KOLP_NW_SETTINGS copy = record->checkSettings;
    // The charring rate of the material and grade the dialog shows now, not of those stored
    // before: the fire settings preview the depths the check takes after OK.
    const double betaN = charringRateBetaN(currentMaterial(), currentGrade());
    // The material chosen in the box decides, even before OK. One branch is cast to QDialog
    // because the two dialog classes give the conditional no common pointer type.
    QDialog *d = currentMaterial() == steelProfileType
                     ? static_cast<QDialog *>(new BeamStDinDialog(this, &copy))
                     : new BeamDinDialog(this, &copy, betaN);
    if (kvt::execModal(d, QDialog::Rejected, "Nachweiseinstellungen Stab") == QDialog::Accepted)
        record->checkSettings = copy;
    d->deleteLater();
}

int BeamItemDialog::EditDetailPtsDialog()
{
    // The length comes from the fields, not from the record, so end points still unsaved count:
    // differences of 3000 and 4000 give 5000 mm.
    const double dx = ui->input.sb_xe->value() - ui->input.sb_xa->value();
    const double dy = ui->input.sb_ye->value() - ui->input.sb_ya->value();
    auto *d = new DetailPunktDialog(this, 1, std::sqrt(dx * dx + dy * dy), record, item);
    const int result = kvt::execModal(d, QDialog::Rejected, "Detailnachweispunkte");
    d->deleteLater();
    return result;
}

void BeamItemDialog::accept()
{
    const bool steel = currentMaterial() == steelProfileType;
    // Looked up anew from the stored name, so the sizes written below come from the catalogue as
    // it is now. For timber entry stays null, which skips the profile block further down.
    const STEEL_PROFILE *entry =
        steel && record ? Find_Steel_Profile(record->profileName) : nullptr;
    if (steel && record && !entry) {
        // Without a catalogue row there are no sizes to store: the user picks a profile first.
        showElementMessage(QStringLiteral("Warnung"),
                           unknownProfileText(record->profileName),
                           QStringLiteral(":/warning_msg_symbol.png"));
        return;
    }
    QPointF a, e;
    // The last test that can refuse the input. Up to here nothing has been written, so returning
    // keeps the record unchanged; a and e go on to commitLine as the new end points.
    if (!linePositionFree(item, record, ui->input, false, nullptr, &a, &e))
        return;

    commitLine(item, record, a, e);
    const QString name = ui->le_name->text();
    setDosName(record->name, sizeof record->name, name);
    applyItemName(item, treeItem, name);

    record->materialType = currentMaterial();
    record->grade = currentGrade();
    record->E = ui->sb_E->value();
    record->b = ui->sb_b->value();
    record->h = ui->sb_h->value();
    const bool turned = ui->cb_dreh90->isChecked();
    // The flag is the inverse of the check box. It has to be set before calcSectionValues runs,
    // since the section values depend on the orientation.
    record->notRotated = turned ? 0 : 1;
    record->glueLinesInPlane = ui->cb_BSH_Klebefungen_in_scheibenrichtung->isChecked() ? 1 : 0;
    record->raiseByKh = ui->cb_kh->isChecked() ? 1 : 0;
    if (entry) {
        record->profile = *entry;
        // The section values of the new profile and orientation (area, moments, modulus).
        record->calcSectionValues();
        // These sizes replace the field values written above. Fractions of a millimetre are
        // dropped: 9.55 cm gives 95.
        const double b = std::trunc(10.0 * entry->values[STEEL_PROFILE_B]);
        const double h = std::trunc(10.0 * entry->values[STEEL_PROFILE_H]);
        record->b = turned ? h : b;
        record->h = turned ? b : h;
    }
    // An ownerOpening of -99 stands for no opening. The flag set here frees the beam from the wall
    // constraint when it is dragged.
    item->edgeBeam = record->ownerOpening != -99 ? 1 : 0;
    // Points beyond the new end leave with their items (the removal hook), the others follow.
    record->trimDetailPoints();
    item->placeDetailItems();
    ui->input.storeLineModes(&record->orientation, &record->inputMode);
    // A null rectangle tells Qt to repaint the whole item, which brings up the new band width and
    // colour.
    item->update(QRectF());
    // Qualified, because a plain accept() would call this override again without end.
    QDialog::accept();
}

void BeamItemDialog::reject()
{
    QDialog::reject();
}
