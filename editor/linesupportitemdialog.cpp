// The line support dialog.
#include "editor/linesupportitemdialog.h"

#include "editor/linesupportitem.h"
#include "editor/linesupportitemdialogform.h"
#include "editor/orvospinbox.h"
#include "model/kolpbase.h"
#include "model/kolpdata.h"
#include "model/kolprecords.h"
#include "platform/text/dostext.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The widgets of one condition and its record fields.
struct Condition {
    // The choice maps to the mode number: fest 1, frei 0, feder 2. fillFromRecord and accept both
    // rely on this mapping and must change together.
    QRadioButton *fest, *frei, *feder;
    ORVOSpinBox *spring;
    // Points into the record, so writing through it changes the record directly; use it only while
    // the record exists.
    int *mode;
    double *k;
};

// Along, across, rotation about z (plane); z, rotation about the line, perpendicular (plate).
void conditions(Ui_LineSupportItemDialog *ui, KOLP_LINESUPPORT *r, Condition out[6])
{
    // Takes addresses inside r, so r must not be null. One table serves reading and writing, which
    // keeps each widget tied to the same field both ways.
    out[0] = {ui->rb_xFest, ui->rb_xFrei, ui->rb_xFeder, ui->sb_k_laengs, &r->modeAlong,
              &r->kAlong};
    out[1] = {ui->rb_yFest, ui->rb_yFrei, ui->rb_yFeder, ui->sb_k_quer, &r->modeAcross,
              &r->kAcross};
    out[2] = {ui->rb_mzFest, ui->rb_mzFrei, ui->rb_mzFeder, ui->sb_k_dreh_z, &r->modeRotZ,
              &r->kRotZ};
    out[3] = {ui->rb_zFest, ui->rb_zFrei, ui->rb_zFeder, ui->sb_k_z, &r->modeZ, &r->kZ};
    // The names differ here: the mx widgets belong to the rotation about the line (RotAlong), the
    // my widgets to RotAcross.
    out[4] = {ui->rb_mxFest, ui->rb_mxFrei, ui->rb_mxFeder, ui->sb_k_dreh_x, &r->modeRotAlong,
              &r->kRotAlong};
    out[5] = {ui->rb_myFest, ui->rb_myFrei, ui->rb_myFeder, ui->sb_k_dreh_y, &r->modeRotAcross,
              &r->kRotAcross};
}

} // namespace

// The record is read before the signals are connected, so filling the form does not start a pass
// for every button it sets. The last setActivitys then fixes the final state.
LineSupportItemDialog::LineSupportItemDialog(QWidget *parent, KOLP_TreeItem *node)
    : ElementItemDialog(parent, node, "linienlager"), ui(new Ui_LineSupportItemDialog)
{
    item = static_cast<LineSupportItem *>(sceneItemPointer());
    record = static_cast<KOLP_LINESUPPORT *>(recordPointer());
    ui->setupUi(this);
    limitNameField(ui->le_name);
    // Faltwerk opens both groups, Scheibe and Platte one each.
    ui->gbSupportScheibe->setEnabled(calc_mode == CALC_SCHEIBE || calc_mode == CALC_FALTWERK);
    ui->gbSupportPlatte->setEnabled(calc_mode == CALC_PLATTE || calc_mode == CALC_FALTWERK);
    fillFromRecord();
    setActivitys();
    ui->connectLineInput(this, &LineSupportItemDialog::setActivitys);
    // Moving from one choice to another toggles two buttons and so runs setActivitys twice; it
    // only derives states from the widgets, so the repeat changes nothing.
    for (QRadioButton *b :
         {ui->rb_xFest, ui->rb_xFrei, ui->rb_xFeder, ui->rb_yFest, ui->rb_yFrei, ui->rb_yFeder,
          ui->rb_mzFest, ui->rb_mzFrei, ui->rb_mzFeder, ui->rb_zFest, ui->rb_zFrei,
          ui->rb_zFeder, ui->rb_mxFest, ui->rb_mxFrei, ui->rb_mxFeder, ui->rb_myFest,
          ui->rb_myFrei, ui->rb_myFeder})
        connect(b, &QRadioButton::toggled, this, [this](bool) { setActivitys(); });
    connectHelp(ui->buttonBox);
    setActivitys();
    adjustSize();
}

LineSupportItemDialog::~LineSupportItemDialog()
{
    delete ui;
}

void LineSupportItemDialog::fillFromRecord()
{
    if (!record)
        return;
    ui->fillLineInput(record->x1, record->y1, record->x2, record->y2, record->inputMode);
    Condition c[6];
    conditions(ui, record, c);
    // A mode other than 0, 1 or 2 leaves the buttons as the form set them. The spring value is
    // loaded for every mode, so a constant stored beside "fest" or "frei" is not lost when OK
    // writes it back.
    for (const Condition &d : c) {
        if (*d.mode == 1)
            d.fest->setChecked(true);
        else if (*d.mode == 0)
            d.frei->setChecked(true);
        else if (*d.mode == 2)
            d.feder->setChecked(true);
        d.spring->setValue(*d.k);
    }
    ui->le_name->setText(fromDosText(record->name));
    ui->cbMetaLine->setChecked(record->cutWithOpenings != 0);
}

void LineSupportItemDialog::setActivitys()
{
    const std::pair<ORVOSpinBox *, QRadioButton *> springs[] = {
        {ui->sb_k_laengs, ui->rb_xFeder}, {ui->sb_k_quer, ui->rb_yFeder},
        {ui->sb_k_dreh_z, ui->rb_mzFeder}, {ui->sb_k_z, ui->rb_zFeder},
        {ui->sb_k_dreh_x, ui->rb_mxFeder}, {ui->sb_k_dreh_y, ui->rb_myFeder}};
    // Only the box is locked, its value stays: switching from "feder" to "frei" and back shows the
    // same constant again.
    for (const auto &s : springs)
        s.first->setEnabled(s.second->isChecked());
    ui->lineInputActivities();
}

// Updates the form only. Unlike in the line load dialog, the item is not placed here, so this
// dialog needs no reject of its own to put it back.
void LineSupportItemDialog::setAlfa()
{
    ui->setLineAlfa();
}

// A line refused by the position test leaves record and item unchanged and the dialog open; all
// writing comes after it. The test also supplies the end points that commitLine takes over.
void LineSupportItemDialog::accept()
{
    const bool meta = ui->cbMetaLine->isChecked();
    QPointF a, e;
    if (!linePositionFree(item, record, *ui, meta, ":/tip_msg_symbol.png", &a, &e))
        return;

    commitLine(item, record, a, e);
    Condition c[6];
    // Built anew, as the table is local to each call; the loop below writes through its pointers
    // straight into the record.
    conditions(ui, record, c);
    for (const Condition &d : c) {
        // If no button of a condition is checked, its mode stays as it was, while the spring value
        // is written in any case.
        if (d.fest->isChecked())
            *d.mode = 1;
        else if (d.frei->isChecked())
            *d.mode = 0;
        else if (d.feder->isChecked())
            *d.mode = 2;
        *d.k = d.spring->value();
    }
    // The item gets the switch as 1 or 0 first and the record copies it, so the two agree when
    // update asks for a repaint.
    item->metaLine = meta ? 1 : 0;
    record->cutWithOpenings = item->metaLine;
    setDosName(record->name, sizeof record->name, ui->le_name->text());
    applyItemName(item, treeItem, ui->le_name->text());
    item->update();
    ui->storeLineModes(&record->orientation, &record->inputMode);
    QDialog::accept();
}
