// The joint dialog's line geometry and the connection types the wall allows: a horizontal or
// vertical line right across the wall, length and angle from the end points and back, and the
// connector types (SLOT, X-fix C 45, X-fix C 90) by calculation mode and wall layup.
#include "editor/fugeitemdialog.h"

#include "editor/formbuild.h"
#include "editor/fugeitemdialogform.h"
#include "Meba76qt/clt/kolpaufbau.h"
#include "model/kolpdata.h"

#include <QRadioButton>
#include <QSpinBox>

void FugeItemDialog::setActivitys_hor_vert()
{
    ui->rb_Koor->setChecked(true);
    const KOLP_WAND &wall = meba95_data.wall;
    const double x0 = meba95_data.inputOriginX, y0 = meba95_data.inputOriginY;
    // One value after the other with the signals on: each change reaches the boxes' slots.
    if (ui->rbLineVertikal->isChecked()) {
        const double x = (wall.minX() + wall.maxX()) * 0.5 - x0;
        ui->sb_xa->setValue(spinBoxInt(x));
        ui->sb_xe->setValue(spinBoxInt(x));
        ui->sb_ya->setValue(spinBoxInt(wall.minY() - y0));
        ui->sb_ye->setValue(spinBoxInt(wall.maxY() - y0));
    } else if (ui->rbLineHorizontal->isChecked()) {
        const double y = (wall.minY() + wall.maxY()) * 0.5 - y0;
        ui->sb_ya->setValue(spinBoxInt(y));
        ui->sb_ye->setValue(spinBoxInt(y));
        ui->sb_xa->setValue(spinBoxInt(wall.minX() - x0));
        ui->sb_xe->setValue(spinBoxInt(wall.maxX() - x0));
    }
}

void FugeItemDialog::setAlfa()
{
    ui->input.setLineAlfa();
}

void FugeItemDialog::check_allowed_fugentyp()
{
    const bool inPlane = calc_mode == CALC_SCHEIBE;
    ui->rbSLOT->setEnabled(inPlane);
    ui->rbX_FIX_C45->setEnabled(inPlane);
    ui->rbX_FIX_C90->setEnabled(inPlane);
    // Without a layup the connectors cannot be checked against the panel: none is offered.
    const double T = wallLayup ? wallLayup->d_gesamt : 0.0;
    if (T < 89.0)
        ui->rbSLOT->setEnabled(false);
    if (T < 60.0)
        ui->rbX_FIX_C45->setEnabled(false);
    if (T < 90.0)
        ui->rbX_FIX_C90->setEnabled(false);
    if (wallLayup && wallLayup->schicht[0].d > 40.0) {
        ui->rbX_FIX_C45->setEnabled(false);
        ui->rbX_FIX_C90->setEnabled(false);
    }
}
