// The splice board limits of the joint dialog: the range of the board thickness by board
// material, by one board or boards on both sides, and by the panel thickness.
#include "editor/fugeitemdialog.h"

#include "editor/fugeitemdialogform.h"
#include "editor/orvospinbox.h"
#include "Meba76qt/clt/kolpaufbau.h"

#include <QRadioButton>

#include <algorithm>

void FugeItemDialog::limitBoardThickness()
{
    const double T = wallLayup ? wallLayup->d_gesamt : 0.0;
    const bool bothSides = ui->rbDeckBeidseitg->isChecked();
    // Boards on both sides leave at least 2 mm of panel between them.
    const double h = T * 0.5 - 1.0;
    double minimum = 0.1, maximum = 0.0;
    if (ui->rbDeckOSB->isChecked()) {
        minimum = 6.0;
        maximum = bothSides ? std::max(std::min(h, 30.0), 7.0) : 30.0;
    } else if (ui->rbDeckNH->isChecked()) {
        minimum = 24.0;
        maximum = bothSides ? std::max(std::min(h, 300.0), 25.0) : 300.0;
    } else {
        maximum = bothSides ? std::max(std::min(h, T - 30.0), 1.1) : std::max(T - 30.0, 1.1);
    }
    ui->sb_deck_t->setMaximum(maximum);
    ui->sb_deck_t->setMinimum(minimum);
}
