// The point support dialog.
#include "editor/pointsupportitemdialog.h"

#include "editor/orvospinbox.h"
#include "editor/pointsupportitem.h"
#include "editor/pointsupportitemdialogform.h"
#include "fe/kolpnet.h"
#include "model/kolpbase.h"
#include "model/kolpdata.h"
#include "model/kolprecords.h"
#include "platform/text/dostext.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <cmath>
#include <cstdlib>

namespace {

// The widgets of one degree of freedom and its record fields.
struct Freedom {
    // The struct owns nothing. The widgets belong to the form, while mode and k point into the
    // record, so writing through them changes the record at once.
    QRadioButton *fest, *frei, *feder;
    ORVOSpinBox *spring;
    int *mode;
    double *k;
};

// In the record's order x, y, z, rotation about x, y, z.
void freedoms(Ui_PointSupportItemDialog *ui, KOLP_POINTSUPPORT *r, Freedom out[6])
{
    // Filling and writing back both use this table, which keeps each widget tied to the same field
    // in both directions. It takes addresses inside r, so r must not be null.
    out[0] = {ui->rb_xFest, ui->rb_xFrei, ui->rb_xFeder, ui->sb_kx, &r->modeX, &r->kX};
    out[1] = {ui->rb_yFest, ui->rb_yFrei, ui->rb_yFeder, ui->sb_ky, &r->modeY, &r->kY};
    out[2] = {ui->rb_zFest, ui->rb_zFrei, ui->rb_zFeder, ui->sb_kz, &r->modeZ, &r->kZ};
    out[3] = {ui->rb_mxFest, ui->rb_mxFrei, ui->rb_mxFeder, ui->sb_kmx, &r->modeMx, &r->kMx};
    out[4] = {ui->rb_myFest, ui->rb_myFrei, ui->rb_myFeder, ui->sb_kmy, &r->modeMy, &r->kMy};
    out[5] = {ui->rb_mzFest, ui->rb_mzFrei, ui->rb_mzFeder, ui->sb_kmz, &r->modeMz, &r->kMz};
}


} // namespace

PointSupportItemDialog::PointSupportItemDialog(QWidget *parent, KOLP_TreeItem *node)
    : ElementItemDialog(parent, node, "punktlager"), ui(new Ui_PointSupportItemDialog)
{
    // Both casts are unchecked and rely on the tree node belonging to a point support.
    item = static_cast<PointSupportItem *>(sceneItemPointer());
    record = static_cast<KOLP_POINTSUPPORT *>(recordPointer());
    ui->setupUi(this);
    limitNameField(ui->le_name);
    ui->gbScheibe->setEnabled(calc_mode == CALC_SCHEIBE || calc_mode == CALC_FALTWERK);
    ui->gbPlatte->setEnabled(calc_mode == CALC_PLATTE || calc_mode == CALC_FALTWERK);
    // Filling comes before the connections below, so the toggles it causes do not reach
    // setEnables. The explicit call afterwards sets the first state.
    fillFromRecord();
    setEnables();
    // Changing a choice toggles two buttons, the old and the new one, so setEnables can run twice.
    // It only reads the buttons and gives the same result each time. The cast picks the overload
    // that takes a bool.
    for (QRadioButton *b : {ui->rb_xFest,  ui->rb_xFrei,  ui->rb_xFeder,  ui->rb_yFest,
                            ui->rb_yFrei,  ui->rb_yFeder,  ui->rb_mzFest, ui->rb_mzFrei,
                            ui->rb_mzFeder, ui->rb_zFest,  ui->rb_zFrei,  ui->rb_zFeder,
                            ui->rb_mxFest, ui->rb_mxFrei, ui->rb_mxFeder, ui->rb_myFest,
                            ui->rb_myFrei, ui->rb_myFeder})
        connect(b, &QRadioButton::toggled, this,
                static_cast<void (PointSupportItemDialog::*)(bool)>(
                    &PointSupportItemDialog::setEnables));
    connectHelp(ui->buttonBox);
    adjustSize();
}

PointSupportItemDialog::~PointSupportItemDialog()
{
    delete ui;
}

void PointSupportItemDialog::fillFromRecord()
{
    if (!record)
        return;
    // The turn in force, as the analysis takes it: reduced to one turn.
    ui->sb_alfa->setValue(pointSupportTurn(record->alpha));
    // Read back from the box and not taken from the record, because the box rounds. An alpha of
    // 372.27 is reduced to 12.27 and shown as 12.3, and 12.3 is what accept has to compare with.
    shownTurn = ui->sb_alfa->value();
    showRelativePosition(ui->sb_x, ui->sb_y, record->x, record->y);
    Freedom f[6];
    freedoms(ui, record, f);
    for (const Freedom &d : f)
        d.fest->setChecked(*d.mode == 1);
    for (const Freedom &d : f)
        d.frei->setChecked(*d.mode == 0);
    for (const Freedom &d : f)
        d.feder->setChecked(*d.mode == 2);
    for (const Freedom &d : f)
        d.spring->setValue(*d.k);
    ui->le_name->setText(fromDosText(record->name));
}

void PointSupportItemDialog::setEnables(bool)
{
    // The bool of the toggled signal tells the state of one button only, so it is ignored and all
    // six are read again.
    setEnables();
}

void PointSupportItemDialog::setEnables()
{
    const std::pair<ORVOSpinBox *, QRadioButton *> pairs[] = {
        {ui->sb_kx, ui->rb_xFeder},   {ui->sb_ky, ui->rb_yFeder},   {ui->sb_kmz, ui->rb_mzFeder},
        {ui->sb_kz, ui->rb_zFeder},   {ui->sb_kmx, ui->rb_mxFeder}, {ui->sb_kmy, ui->rb_myFeder}};
    for (const auto &p : pairs)
        p.first->setEnabled(p.second->isChecked());
}

void PointSupportItemDialog::accept()
{
    QPointF p;
    // accept returns here before its first write, so a refused position leaves the dialog open and
    // the other entries unsaved.
    if (!pointPositionFree(item, record, ui->sb_x, ui->sb_y, &p))
        return;

    // An exact comparison works because both values come from the same box. If 12.3 is still
    // shown, the record keeps its 372.27.
    if (ui->sb_alfa->value() != shownTurn)
        record->alpha = ui->sb_alfa->value();
    record->x = p.x();
    record->y = p.y();
    Freedom f[6];
    freedoms(ui, record, f);
    // Runs over all six freedoms, so a group disabled by the calculation mode writes back the
    // values it shows. If none of the three buttons is checked, the stored mode stays.
    for (const Freedom &d : f) {
        if (d.fest->isChecked())
            *d.mode = 1;
        else if (d.frei->isChecked())
            *d.mode = 0;
        else if (d.feder->isChecked())
            *d.mode = 2;
        *d.k = d.spring->value();
    }
    // sizeof gives the room for the name only as long as name is an array in the record; for a
    // pointer it would give the pointer's size.
    setDosName(record->name, sizeof record->name, ui->le_name->text());

    applyItemName(item, treeItem, ui->le_name->text());
    // The item is updated from the finished record and not from the widgets, so both agree,
    // including an angle that was kept with its extra turn. paint reads these copies, so a
    // condition left out here would go on being drawn in its old state.
    item->placeAt(QPointF(record->x, record->y));
    item->angle = record->alpha;
    item->condX = record->modeX;
    item->condY = record->modeY;
    item->condMz = record->modeMz;
    item->condZ = record->modeZ;
    item->condMx = record->modeMx;
    item->condMy = record->modeMy;
    item->update();
    QDialog::accept();
}
