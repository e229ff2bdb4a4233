#include "editor/tooldialog.h"

#include "editor/tooldialogform.h"
#include "platform/orvowin/helpview.h"
#include "platform/orvowin/numberfields.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QModelIndex>
#include <QRadioButton>
#include <QSpinBox>

#include <cmath>

namespace {

// A stored value as a whole number of the spin boxes (cut towards zero).
int whole(double v)
{
    return static_cast<int>(std::trunc(v));
}

} // namespace

ToolDialog::ToolDialog(QWidget *parent, QModelIndex *index_)
    : QDialog(parent), ui(new Ui_ToolDialog), index(index_)
{
    ui->setupUi(this);
    mainWinHasDirtyChild = false;
    const ToolBoxDATA &s = toolBoxSettings;
    ui->rb_align->setChecked(s.align);
    ui->sb_dx->setValue(whole(s.dx));
    ui->sb_dy->setValue(whole(s.dy));
    ui->sb_ax->setValue(whole(s.alignX));
    ui->sb_ay->setValue(whole(s.alignY));
    ui->rb_align_xl->setChecked(s.alignMode == ALIGN_XL);
    ui->rb_align_xr->setChecked(s.alignMode == ALIGN_XR);
    ui->rb_align_yo->setChecked(s.alignMode == ALIGN_YO);
    ui->rb_align_yu->setChecked(s.alignMode == ALIGN_YU);
    // Rotate first, then move: the defaults, which set both, end in the move mode.
    if (s.rotate)
        ui->rb_rotate->setChecked(true);
    if (s.move)
        ui->rb_move->setChecked(true);
    ui->sb_xm->setValue(whole(s.xm));
    ui->sb_ym->setValue(whole(s.ym));
    ui->sb_alfa->setValue(whole(s.angle));
    setActivitys();

    for (QRadioButton *b : {ui->rb_align, ui->rb_move})
        connect(b, &QRadioButton::toggled, this, &ToolDialog::slotAlign);
    for (QSpinBox *b : {ui->sb_ax, ui->sb_ay})
        connect(b, QOverload<int>::of(&QSpinBox::valueChanged), this, &ToolDialog::slotAlign);
    for (QRadioButton *b : {ui->rb_align_xl, ui->rb_align_xr, ui->rb_align_yo, ui->rb_align_yu})
        connect(b, &QRadioButton::toggled, this, &ToolDialog::slotAlign);
    for (QRadioButton *b : {ui->rb_align, ui->rb_move, ui->rb_rotate})
        connect(b, &QRadioButton::toggled, this, &ToolDialog::setActivitys);
    connect(ui->buttonBox, &QDialogButtonBox::clicked, this, &ToolDialog::slotApply);
    for (QRadioButton *b : {ui->rb_align_xl, ui->rb_align_xr, ui->rb_align_yo, ui->rb_align_yu})
        connect(b, &QRadioButton::toggled, this, &ToolDialog::setActivitys);
    adjustSize();
}

ToolDialog::~ToolDialog()
{
    delete ui;
}

void ToolDialog::setMainWinHasDirtyChild(bool value)
{
    mainWinHasDirtyChild = value;
}

void ToolDialog::shrink()
{
    adjustSize();
}

void ToolDialog::setActivitys()
{
    ui->gb_align->setEnabled(ui->rb_align->isChecked());
    ui->gb_move->setEnabled(ui->rb_move->isChecked());
    ui->gb_rotate->setEnabled(ui->rb_rotate->isChecked());
    const bool x = ui->rb_align_xl->isChecked() || ui->rb_align_xr->isChecked();
    const bool y = ui->rb_align_yo->isChecked() || ui->rb_align_yu->isChecked();
    ui->sb_ax->setEnabled(x);
    ui->lbl_ax->setEnabled(x);
    ui->sb_ay->setEnabled(y);
    ui->lbl_ay->setEnabled(y);
}

bool ToolDialog::checkedAlignMode(ALIGNMODES *mode) const
{
    const QRadioButton *buttons[4] = {ui->rb_align_xl, ui->rb_align_xr, ui->rb_align_yo,
                                      ui->rb_align_yu};
    const ALIGNMODES modes[4] = {ALIGN_XL, ALIGN_XR, ALIGN_YO, ALIGN_YU};
    for (int k = 0; k < 4; ++k)
        if (buttons[k]->isChecked()) {
            *mode = modes[k];
            return true;
        }
    return false;
}

void ToolDialog::readAlign(ToolBoxDATA &d) const
{
    d.dx = ui->sb_dx->value();
    d.dy = ui->sb_dy->value();
    d.align = ui->rb_align->isChecked();
    d.alignX = ui->sb_ax->value();
    d.alignY = ui->sb_ay->value();
    ALIGNMODES mode = ALIGN_XL;
    checkedAlignMode(&mode);
    d.alignMode = mode;
}

void ToolDialog::slotAlign()
{
    ToolBoxDATA d;
    readAlign(d);
    emit alignChanged(d);
}

void ToolDialog::slotApply(QAbstractButton *button)
{
    const QDialogButtonBox::StandardButton which = ui->buttonBox->standardButton(button);
    if (which == QDialogButtonBox::Help) {
        Helpview("toolbox");
        return;
    }
    if (which != QDialogButtonBox::Apply)
        return;
    // Apply takes what the fields show, as OK does: a refused text is told and nothing moves.
    if (!kvt::numberFieldsAccepted(this))
        return;
    applyValues();
}

void ToolDialog::readAll(ToolBoxDATA &d) const
{
    readAlign(d);
    d.rotate = ui->rb_rotate->isChecked();
    d.move = ui->rb_move->isChecked();
    d.xm = ui->sb_xm->value();
    d.ym = ui->sb_ym->value();
    d.index = index;
    d.angle = ui->sb_alfa->value();
}

void ToolDialog::applyValues()
{
    // The shift applied is kept, whatever closes the dialog.
    if (std::abs(ui->sb_dx->value() - toolBoxSettings.dx) > 0.001)
        toolBoxSettings.dx = ui->sb_dx->value();
    if (std::abs(ui->sb_dy->value() - toolBoxSettings.dy) > 0.001)
        toolBoxSettings.dy = ui->sb_dy->value();
    ToolBoxDATA d;
    readAll(d);
    lastApplied = d;
    applied = true;
    emit dataChanged(d);
}

bool ToolDialog::shownValuesApplied() const
{
    if (!applied)
        return false;
    ToolBoxDATA d;
    readAll(d);
    const ToolBoxDATA &a = lastApplied;
    return d.align == a.align && d.move == a.move && d.rotate == a.rotate && d.dx == a.dx &&
           d.dy == a.dy && d.alignX == a.alignX && d.alignY == a.alignY &&
           d.alignMode == a.alignMode && d.xm == a.xm && d.ym == a.ym && d.angle == a.angle;
}

void ToolDialog::accept()
{
    // OK applies what the dialog shows and closes, as Apply and then Close would; values that
    // Apply has just applied unchanged are not applied a second time.
    if (!shownValuesApplied())
        applyValues();
    ToolBoxDATA &s = toolBoxSettings;
    s.dx = ui->sb_dx->value();
    s.dy = ui->sb_dy->value();
    s.align = ui->rb_align->isChecked();
    s.alignX = ui->sb_ax->value();
    s.alignY = ui->sb_ay->value();
    checkedAlignMode(&s.alignMode);  // unchanged when no edge is checked
    s.rotate = ui->rb_rotate->isChecked();
    s.move = ui->rb_move->isChecked();
    s.xm = ui->sb_xm->value();
    s.ym = ui->sb_ym->value();
    s.angle = ui->sb_alfa->value();
    QDialog::accept();
}
