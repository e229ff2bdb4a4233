// The fastener of the joint dialog as a record: every fastener input of the form and its panels
// into a FugeFastenerData, the special nail's code from its classes, and the working values of
// the chosen fastener (diameter, length, effective length, core and head diameter, washer) from
// its catalogue or from the panel that defines it.
#include "editor/fugeitemdialog.h"

#include "editor/fugeitemdialogform.h"
#include "editor/orvospinbox.h"
#include "editor/vmpanels.h"
#include "Meba76qt/fastener/fastenercatalog.h"
#include "Meba76qt/fastenertype.h"
#include "model/kolpverbindung.h"
#include "platform/text/dostext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include <cstdio>
#include <cstdlib>

namespace {

// Flags are stored in the record as int, so a checked button becomes 1 and an unchecked one 0.
int on(const QAbstractButton *b)
{
    return b->isChecked() ? 1 : 0;
}

// QGroupBox does not derive from QAbstractButton, so the title check box of a group needs its own
// overload.
int on(const QGroupBox *b)
{
    return b->isChecked() ? 1 : 0;
}

// The current item's number under Qt::UserRole; 0 when there is none.
double currentNumber(const QComboBox *box)
{
    return box->currentData(Qt::UserRole).toDouble();
}

int currentCode(const QComboBox *box)
{
    // An item without a number reads as 0 too, so a result of 0 does not show whether anything was
    // selected.
    return box->currentData(Qt::UserRole).toInt();
}

// The user screw panels (ASSY, SPAX) into the record's user screw; the name is cut to the field.
template <class Panel> void readUserScrew(const Panel *p, bool at45, FugeUserScrew *s)
{
    // The converted name is a heap buffer owned here and released with std::free. A null result is
    // stored as an empty name, and freeing null has no effect.
    char *name = toDosText(p->le_ben_name->text());
    std::snprintf(s->name, sizeof s->name, "%s", name ? name : "");
    std::free(name);
    // Head, thread and tip are stored as list positions, so reordering the items of these boxes
    // would change the meaning of records already filled.
    s->headType = p->cob_ben_kopf->currentIndex();
    s->threadType = p->cob_ben_gewinde->currentIndex();
    s->tipType = p->cob_ben_spitze->currentIndex();
    s->d = p->sb_ben_d->value();
    s->dk = p->sb_ben_dk->value();
    s->d1 = p->sb_ben_d1->value();
    s->length = p->sb_ben_l->value();
    s->lefHead = p->sb_ben_lef_k->value();
    s->lef = p->sb_ben_lef_s->value();
    s->washerDiameter = p->sb_ben_du->value();
    s->angle = at45 ? 45.0 : 90.0;
    s->stainless = p->rb_mat_c_stahl->isChecked() ? 0 : 1;
    s->washer = on(p->gb_unterleg);
    s->washerAuto = on(p->cb_ben_du_auto);
}

// The working values of a user screw.
template <class Panel> void resolveUserScrew(const Panel *p, FugeFastenerData *f)
{
    // Writes the fields common to all fastener types, whereas readUserScrew keeps the same inputs
    // in the screw's own sub-record.
    f->d = p->sb_ben_d->value();
    f->d1 = p->sb_ben_d1->value();
    f->dk = p->sb_ben_dk->value();
    f->length = p->sb_ben_l->value();
    f->lef = p->sb_ben_lef_s->value();
    f->washerUsed = on(p->gb_unterleg);
    f->washerDiameter = p->sb_ben_du->value();
    f->stainless = p->rb_mat_c_stahl->isChecked() ? 0 : 1;
}

} // namespace

// Finds the catalogue entry by the row of the diameter list, so that list must have the
// catalogue's order. Returns null for a type without a catalogue or a row outside it, and then
// leaves lengthIndex untouched, so the caller has to initialise it. An unusable length row gives
// -1 but still returns the entry, whose diameters remain usable.
const FastenerCatalogueEntry *FugeItemDialog::chosenCatalogueEntry(int code, int *lengthIndex) const
{
    const FastenerCatalogue *catalogue = catalogueOfFastenerType(code);
    const int i = ui->cob_vm_d->currentIndex(), j = ui->cob_vm_l->currentIndex();
    if (!catalogue || i < 0 || i >= catalogue->count)
        return nullptr;
    const FastenerCatalogueEntry *entry = &catalogue->entries[i];
    *lengthIndex = j >= 0 && j < entry->n_l ? j : -1;
    return entry;
}

// Fills the record in three stages: the raw inputs of every panel, chosen or not, then the final
// type code, then the working values derived from both. It also writes to the form, since the
// washer rule and resolveFastenerValues set spin boxes, even when the record is only a scratch
// one.
void FugeItemDialog::readFastenerSettings(FugeFastenerData *f)
{
    f->fastenerType = currentFastenerCode();
    // Has to run before the washer boxes are read below, otherwise the record would take the
    // washer diameter of the previous fastener or head.
    set_auto_unterleg();

    const bool at45 = ui->rbVollgewinde->isChecked();
    f->diameterIndex = ui->cob_vm_d->currentIndex();
    f->lengthIndex = ui->cob_vm_l->currentIndex();
    // Diameter and length from the lists are the starting values. Bolts and dowels keep them,
    // because resolveFastenerValues does not set either for those types.
    f->d = currentNumber(ui->cob_vm_d);
    f->length = currentNumber(ui->cob_vm_l);

    f->nailFree = on(vmBenNagel->gb_frei);
    f->nailD = vmBenNagel->sb_frei_nagel_d->value();
    f->nailLength = vmBenNagel->sb_frei_nagel_l->value();
    f->nailDk = vmBenNagel->sb_frei_nagel_dk->value();

    f->specialNailFree = on(vmBenSondernagel->gb_frei);
    f->specialNailD = vmBenSondernagel->sb_d->value();
    f->specialNailLength = vmBenSondernagel->sb_l->value();
    f->specialNailLef = vmBenSondernagel->sb_lef->value();
    f->specialNailDk = vmBenSondernagel->sb_dk->value();

    f->stapleFree = on(vmBenKlammer->gb_frei);
    f->stapleD = vmBenKlammer->sb_d->value();
    f->stapleLef = vmBenKlammer->sb_lef->value();
    f->stapleLength = vmBenKlammer->sb_l->value();
    f->stapleBackWidth = vmBenKlammer->sb_br->value();
    f->stapleGrainAngle = vmBenKlammer->sb_winkel_faser->value();

    f->screwFree = on(vmBenSchraube->gb_frei);
    f->screwD = vmBenSchraube->sb_frei_schraube_d->value();
    f->screwD1 = vmBenSchraube->sb_frei_schraube_d1->value();
    f->screwLength = vmBenSchraube->sb_frei_schraube_l->value();
    f->screwLef = vmBenSchraube->sb_frei_schraube_lef->value();
    f->screwDk = vmBenSchraube->sb_frei_schraube_dk->value();
    f->screwWasher = on(vmBenSchraube->gb_unterlegscheibe);
    f->screwWasherDiameter = vmBenSchraube->sb_frei_schraube_du->value();
    f->screwWasherAuto = on(vmBenSchraube->cb_frei_schraube_du_auto);

    f->spaxAssyWasher = on(vmSpaxAssy->gb_unterlegscheibe);
    f->spaxAssyWasherDiameter = vmSpaxAssy->sb_frei_du->value();
    f->spaxAssyWasherAuto = on(vmSpaxAssy->cb_frei_du_auto);
    f->spaxAssyStainless = on(vmSpaxAssy->rb_rostfrei);
    f->spaxAssyAngle = at45 ? 45.0 : 90.0;

    f->boltWasherDiameter = vmUnterleg->sb_du->value();
    f->boltWasherAuto = on(vmUnterleg->cb_du_auto);

    readUserScrew(vmBenAssy, at45, &f->userAssy);
    // The same numbers that set_auto_unterleg passes to washerOuterDiameter for a countersunk
    // head: 2 for the turned washer, 1 for the other.
    f->userAssy.washerKind = vmBenAssy->rb_u_gedreht->isChecked() ? 2 : 1;
    f->userAssy.assyPlus = on(vmBenAssy->cb_AssyPlus);
    readUserScrew(vmBenSpax, at45, &f->userSpax);

    // These are the boxes as ticked. resolveFastenerValues clears predrilled again for nails and
    // staples, so it must run after this.
    f->predrilled = on(ui->cb_vorgebohrt);
    f->predrilledCore = on(ui->cb_vorgebohrt_12_8_1_8);
    f->minThicknessRule = on(ui->cb_mindestdicke_t);
    f->resinCoated = on(ui->cb_geharzt);
    f->speciesPermitted = on(ui->cb_fichte_tanne_kiefer);
    f->douglas = on(ui->cb_douglasie);
    f->fittedBolt = on(ui->cb_passbolzen);
    f->threadedRod = on(ui->cb_gewindestange);
    f->fuk = ui->sb_frei_fuk->value();

    const VM_BEN_SONDERNAGEL *n = vmBenSondernagel;
    // The index of the checked button becomes the class, 0 to 2. With none checked the record
    // keeps the class it had.
    const QRadioButton *const loadClasses[3] = {n->rb_TFKL1, n->rb_TFKL2, n->rb_TFKL3};
    for (int c = 0; c < 3; ++c)
        if (loadClasses[c]->isChecked())
            f->nailLoadClass = c;
    // Letters A to F become 0 to 5; the code calculation below relies on this order.
    const QRadioButton *const letters[6] = {n->rb_TFKLA, n->rb_TFKLB, n->rb_TFKLC,
                                            n->rb_TFKLD, n->rb_TFKLE, n->rb_TFKLF};
    for (int l = 0; l < 6; ++l)
        if (letters[l]->isChecked())
            f->nailWithdrawalClass = l;

    // The special nail of the tree takes the code of its classes; a wood screw is stored as 5.
    if (n->rb_TFKLF->isChecked())
        f->nailWithdrawalClass = 5;
    // The codes form two blocks, A to C counted from 1A and D to F from 1D, with three codes per
    // load class. Load class button 2 with letter B gives c = 1, l = 1 and 1A + 4; button 3 with
    // letter E gives c = 2, l = 4 and 1D + 7. The fastener type constants must stay consecutive
    // within each block.
    if (f->fastenerType == VM_SONDERNAGEL_1A) {
        const int c = f->nailLoadClass, l = f->nailWithdrawalClass;
        f->fastenerType = l < 3 ? VM_SONDERNAGEL_1A + 3 * c + l : VM_SONDERNAGEL_1D + 3 * c + (l - 3);
    } else if (f->fastenerType == VM_SCHRAUBE_1A) {
        f->fastenerType = VM_SCHRAUBE_2A;
    }
    // Comes last because it branches on the final type code and overwrites some of the raw values
    // read above.
    resolveFastenerValues(f);
}

// Picks the source of the working values by type: catalogue entry, lists or panel. A field that a
// branch does not set keeps what the record already held.
void FugeItemDialog::resolveFastenerValues(FugeFastenerData *f)
{
    const int code = f->fastenerType;
    int j = -1;
    const FastenerCatalogueEntry *entry = chosenCatalogueEntry(code, &j);
    const double entryD = entry ? entry->d : 0.0, entryDk = entry ? entry->dk : 0.0;
    const double entryD1 = entry ? entry->d1 : 0.0;
    // The check on j keeps an unselected length, -1, from indexing the arrays; length and
    // effective length are then 0.
    const double entryL = entry && j >= 0 ? entry->l[j] : 0.0;
    const double entryLef = entry && j >= 0 ? entry->lef[j] : 0.0;

    // Nothing is copied from the catalogue here. The panel's values count whether or not its group
    // is ticked, so without the tick the panel must already hold the chosen sizes.
    if (code == VM_NAGEL) {
        f->fastenerFree = on(vmBenNagel->gb_frei);
        f->d = vmBenNagel->sb_frei_nagel_d->value();
        f->length = vmBenNagel->sb_frei_nagel_l->value();
        f->dk = vmBenNagel->sb_frei_nagel_dk->value();
        f->predrilled = 0;
        f->predrilledCore = 0;
        f->washerUsed = 0;
    } else if (code == VM_SIMPSON_CNA || code == VM_SIMPSON_CSA) {
        f->d = entryD;
        f->dk = entryDk;
        f->length = entryL;
        f->lef = entryLef;
        // Replaces the strength read from the form; these two types have a fixed value.
        f->fuk = 600.0;
        f->predrilled = 0;
        f->washerUsed = 0;
    } else if (isSpecialNail(code)) {
        VM_BEN_SONDERNAGEL *p = vmBenSondernagel;
        f->fastenerFree = on(p->gb_frei);
        // Without own dimensions the catalogue values are put into the panel, so the form shows
        // what is used.
        if (!p->gb_frei->isChecked()) {
            p->sb_d->setValue(entryD);
            p->sb_l->setValue(entryL);
            p->sb_dk->setValue(entryDk);
            p->sb_lef->setValue(entryLef);
        }
        // Reading back from the boxes gives values rounded to their decimals and held within their
        // ranges. limitUserFastenerLength sets the range of the length: a board of 27 on one side
        // and d = 4 give a minimum of 27 + 4 * 4 = 43.
        f->d = p->sb_d->value();
        f->lef = p->sb_lef->value();
        f->length = p->sb_l->value();
        f->dk = p->sb_dk->value();
        f->predrilled = 0;
        f->washerUsed = 0;
    } else if (code == VM_KLAMMER) {
        VM_BEN_KLAMMER *p = vmBenKlammer;
        f->fastenerFree = on(p->gb_frei);
        // For staples the entry's dk holds the back width. The length is not copied, so it comes
        // from the panel in both cases.
        if (!p->gb_frei->isChecked()) {
            p->sb_d->setValue(entryD);
            p->sb_br->setValue(entryDk);
            p->sb_lef->setValue(entryLef);
        }
        f->d = p->sb_d->value();
        f->lef = p->sb_lef->value();
        f->length = p->sb_l->value();
        f->dk = p->sb_br->value();
        f->predrilled = 0;
        f->washerUsed = 0;
    } else if (isWoodScrew(code)) {
        VM_BEN_SCHRAUBE *p = vmBenSchraube;
        f->fastenerFree = on(p->gb_frei);
        if (!p->gb_frei->isChecked()) {
            // A changed diameter emits valueChanged, to which set_auto_unterleg is connected, so
            // with the automatic washer ticked the washer diameter read further down fits the new
            // screw. Keep this ahead of that read.
            p->sb_frei_schraube_d->setValue(currentNumber(ui->cob_vm_d));
            p->sb_frei_schraube_l->setValue(currentNumber(ui->cob_vm_l));
            p->sb_frei_schraube_dk->setValue(entryDk);
            p->sb_frei_schraube_d1->setValue(entryD1);
            p->sb_frei_schraube_lef->setValue(entryLef);
        }
        f->d = p->sb_frei_schraube_d->value();
        f->d1 = p->sb_frei_schraube_d1->value();
        f->length = p->sb_frei_schraube_l->value();
        f->lef = p->sb_frei_schraube_lef->value();
        f->dk = p->sb_frei_schraube_dk->value();
        f->washerUsed = on(p->gb_unterlegscheibe);
        f->washerDiameter = p->sb_frei_schraube_du->value();
        f->washerAuto = on(p->cb_frei_schraube_du_auto);
    } else if (code == VM_SPAX_SENK_TG || code == VM_SPAX_SENK_VG || code == VM_ASSY_VG_ZYL ||
               code == VM_ASSY_VG_SENKFR) {
        f->stainless = on(vmSpaxAssy->rb_rostfrei);
        f->washerUsed = on(vmSpaxAssy->gb_unterlegscheibe);
        f->washerDiameter = vmSpaxAssy->sb_frei_du->value();
        f->washerAuto = on(vmSpaxAssy->cb_frei_du_auto);
        // These screws have no panel for own dimensions: sizes come from the lists and the
        // catalogue, and only washer and material from the panel.
        f->d = currentNumber(ui->cob_vm_d);
        f->length = currentNumber(ui->cob_vm_l);
        f->d1 = entryD1;
        f->dk = entryDk;
        f->lef = entryLef;
        if (code == VM_ASSY_VG_SENKFR)
            f->washerKind = vmSpaxAssy->rb_u_gedreht->isChecked() ? 2 : 1;
    } else if (code == VM_SPAX_TELLER_TG) {
        f->stainless = on(vmSpaxAssy->rb_rostfrei);
        f->d = currentNumber(ui->cob_vm_d);
        f->length = currentNumber(ui->cob_vm_l);
        f->d1 = entryD1;
        f->dk = entryDk;
        f->lef = entryLef;
        f->washerUsed = 0;
    } else if (code == VM_BOLZEN) {
        // A bolt counts as having a washer without any box to ask, and the washer's outer diameter
        // also serves as its head diameter.
        f->washerUsed = 1;
        f->washerDiameter = vmUnterleg->sb_du->value();
        f->dk = vmUnterleg->sb_du->value();
        f->washerAuto = on(vmUnterleg->cb_du_auto);
    } else if (code == VM_ASSY_USER) {
        resolveUserScrew(vmBenAssy, f);
    } else if (code == VM_SPAX_USER) {
        resolveUserScrew(vmBenSpax, f);
    }

    // Dowels have their own grade list and neither head nor washer, so both diameters are cleared
    // of values left from another type.
    if (code == VM_STABDUEBEL) {
        f->steelGrade = currentCode(ui->cob_sd_guete);
        f->washerDiameter = 0.0;
        f->dk = 0.0;
    } else {
        f->steelGrade = currentCode(ui->cob_vm_guete);
    }
    f->screwAngle = ui->rbVollgewinde->isChecked() ? 45.0 : 90.0;
    // Overrides the user panel's check box that readFastenerSettings stored earlier, so it has to
    // follow that read.
    if (code == VM_ASSY_VG_ZYL || code == VM_ASSY_VG_SENKFR)
        f->userAssy.assyPlus = 1;
}
