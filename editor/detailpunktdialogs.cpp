// The detail point table dialog and the single detail point dialog.
#include "editor/detailpunktdialogs.h"

#include "editor/beamitem.h"
#include "editor/delegates.h"
#include "editor/detailpointitems.h"
#include "editor/detailpunktforms.h"
#include "editor/editorhost.h"
#include "editor/kolpitem.h"
#include "editor/tablewidget.h"
#include "model/codenames.h"
#include "model/kolpdata.h"
#include "model/kolppoints.h"
#include "model/kolprecords.h"
#include "model/kolptreeitem.h"

#include <QComboBox>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace {

// The help page of the area detail points names the component the calculation mode makes of the
// panel (wall, plate, folded plate), as the dialog's points belong to it.
const char *areaDetailHelpTopic()
{
    // by CALCULATION_MODES: Scheibe, Platte, Faltwerk
    static const char *const areaHelpTopic[] = {"detail_wand", "detail_area", "detail_faltwerk"};
    // The mode is used as an index only for the two values tested; any other value takes the first
    // topic, so the table is not read out of its bounds.
    return calc_mode == CALC_PLATTE || calc_mode == CALC_FALTWERK ? areaHelpTopic[calc_mode]
                                                                  : areaHelpTopic[CALC_SCHEIBE];
}

// The wall item the points belong to: the main window's, else the beam item's wall.
QObject *editorWall(const BeamItem *beamItem)
{
    if (EditorHost *host = editorHost())
        if (KOLPItem *wall = host->wallItem())
            return wall;
    // May be null, which detailPointPositionFree accepts.
    return beamItem ? beamItem->wall : nullptr;
}

} // namespace

bool detailPointPositionFree(QObject *wall, const QPointF &pos)
{
    // The cast works through the QGraphicsItem interface that Qt declares. A null wall, one
    // without that interface or one outside a scene offers nothing to collide with, so the
    // position counts as free.
    auto *wallItem = qobject_cast<QGraphicsItem *>(wall);
    if (!wallItem || !wallItem->scene())
        return true;
    // A temporary area point is put into the scene, so that the typed position is tested by the
    // point items' own collision check.
    auto *trial = new DetailPointAreaItem(wall, QStringLiteral("Test"), pos.x(), pos.y(),
                                          wallItem->scene());
    QPointF probe = pos;
    QString name;
    int type = 0;
    const bool hit = trial->checkCollision(probe, 1, &name, &type);
    // Deleting the item also takes it out of the scene. That happens before the message, so the
    // trial point is not on show while the message is open; name and type are all the message
    // needs.
    delete trial;
    if (hit)
        showCollisionMessage(name, type);
    return !hit;
}

QPointF projectOntoBeam(const QPointF &a, const QPointF &b, const QPointF &p, double *s)
{
    // The dot product with the beam's direction, divided by L, gives the distance t from a along
    // the beam, which is then limited to 0..L. From (0, 0) to (3000, 4000), L is 5000; p = (3000,
    // 0) gives t = 1800 and the point (1080, 1440). A p beyond the end gives b.
    const QPointF d = b - a;
    const double L = std::hypot(d.x(), d.y());
    // A beam without length has no direction to divide by; its start is the only point on it.
    if (L <= 0.0) {
        *s = 0.0;
        return a;
    }
    const double t = ((p.x() - a.x()) * d.x() + (p.y() - a.y()) * d.y()) / L;
    *s = std::min(std::max(t, 0.0), L);
    return a + d * (*s / L);
}

DetailPunktDialog::DetailPunktDialog(QWidget *parent, int mode_, double L, KOLP_BEAM *beam_,
                                     BeamItem *beamItem_)
    : ElementItemDialog(parent, nullptr, mode_ == 0 ? areaDetailHelpTopic() : "detail_beam"),
      mode(mode_), beamLength(L), beam(beam_), beamItem(beamItem_),
      ui(new Ui_DetailPunktDialog)
{
    ui->setupUi(this);
    QTableWidget *table = ui->twDtlPoints;
    QHeaderView *header = table->horizontalHeader();
    // Kind 7 is exempt from the family and grade rule for column 1. The beam table depends on
    // that, as its check levels are in column 1.
    comboDelegate = new ComboBoxDelegate(this, 7);
    if (mode == 0) {
        // Coordinates are entered relative to the input origin, so they may be negative.
        spinDelegate = new SpinBoxDelegate(this, 0, -99999, 99999, 100);
        table->setColumnCount(5);
        table->setHorizontalHeaderLabels({QStringLiteral("x [mm]"), QStringLiteral("y [mm]"),
                                          QStringLiteral("Umfang"), QStringLiteral("Fixpunkt"),
                                          QString()});
        for (int c = 0; c < 5; ++c)
            header->setSectionResizeMode(c, c < 3 ? QHeaderView::Stretch
                                                  : QHeaderView::ResizeToContents);
        table->setItemDelegateForColumn(0, spinDelegate);
        table->setItemDelegateForColumn(1, spinDelegate);
        table->setItemDelegateForColumn(2, comboDelegate);
    } else {
        // The station runs from 0 to the beam's length; a negative length is raised to 0, so that
        // the range is never reversed.
        spinDelegate = new SpinBoxDelegate(this, 0, 0, std::max(0.0, L), 100);
        table->setColumnCount(4);
        table->setHorizontalHeaderLabels({QStringLiteral("s [mm]"), QStringLiteral("Umfang"),
                                          QStringLiteral("Fixpunkt"), QString()});
        for (int c = 0; c < 4; ++c)
            header->setSectionResizeMode(c, c < 2 ? QHeaderView::Stretch
                                                  : QHeaderView::ResizeToContents);
        table->setItemDelegateForColumn(0, spinDelegate);
        table->setItemDelegateForColumn(1, comboDelegate);
    }
    ui->lbNode->setVisible(mode != 0);
    ui->lbNode->setText(QStringLiteral("Ein Punkt ohne Fixpunkt wird am nächsten Netzknoten des "
                                       "Stabes nachgewiesen; die Druckliste nennt dann beide Stellen."));

    table->clearContents();
    if (mode == 0) {
        for (const DetailPunkt *d : qAsConst(meba95_data.detailPoints))
            AddPoint1(d);
    } else if (beam) {
        for (const DetailPunkt *d : qAsConst(beam->detailPoints))
            AddPoint1(d);
    }
    // In an empty table the row is -1, which leaves no cell current.
    table->setCurrentCell(table->rowCount() - 1, 0);
    table->resizeRowsToContents();

    connect(ui->pbAddPoint, &QPushButton::clicked, this, &DetailPunktDialog::AddPoint);
    connect(table, &QTableWidget::cellClicked, this, &DetailPunktDialog::DelPoint);
    connectHelp(ui->buttonBox);
}

DetailPunktDialog::~DetailPunktDialog()
{
    delete ui;
}

void DetailPunktDialog::set_activity(int)
{
}

void DetailPunktDialog::AddPoint1(const DetailPunkt *d)
{
    if (!d)
        return;
    QTableWidget *table = ui->twDtlPoints;
    // Rows are appended in the order of the list, and accept builds the new list in the order of
    // the rows.
    const int row = table->rowCount();
    table->insertRow(row);
    auto number = [table, row](int column, double value) {
        auto *cell = new QTableWidgetItem;
        table->setItem(row, column, cell);
        // The value is stored as a number, not as text. A coordinate of 1250.4 is shown without
        // decimals, but cellValue still reads 1250.4 as long as the cell is not edited.
        table->model()->setData(table->model()->index(row, column), value, Qt::EditRole);
    };
    // The column counter serves both layouts: check level, fix flag and trash are columns 2, 3 and
    // 4 for area points, and 1, 2 and 3 for beam points.
    int c = 0;
    if (mode == 0) {
        // With an input origin of 500 a stored x of 1750 appears as 1250; rowPoint adds the 500
        // again.
        number(c++, d->x - meba95_data.inputOriginX);
        number(c++, d->y - meba95_data.inputOriginY);
    } else {
        number(c++, d->s);
    }
    table->setItem(row, c++, new QTableWidgetItem(checkLevelName(d->level)));
    auto *fix = new QTableWidgetItem;
    // Neither editable nor selectable: the cell reacts to its check box only.
    fix->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    fix->setCheckState(d->isFixPoint ? Qt::Checked : Qt::Unchecked);
    table->setItem(row, c++, fix);
    table->setCellWidget(row, c, trashCellLabel());
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
}

void DetailPunktDialog::AddPoint()
{
    // A local point is enough, since AddPoint1 only copies its values into the cells. Its stored x
    // and y are 0, so with an input origin of 500 an area row starts at -500.
    const DetailPunkt fresh(nullptr, QStringLiteral("Punkt 1"), 0, 1, 0.0, 0.0, 0.0);
    AddPoint1(&fresh);
}

void DetailPunktDialog::DelPoint(int row, int col)
{
    // Only the table row goes; the stored points are left alone until accept, so cancelling the
    // dialog keeps them.
    if (row >= 0 && col == trashColumn())
        ui->twDtlPoints->removeRow(row);
}

double DetailPunktDialog::cellValue(int row, int column) const
{
    const QTableWidgetItem *cell = ui->twDtlPoints->item(row, column);
    // A missing cell and a content that is no number both count as 0.
    return cell ? cell->data(Qt::EditRole).toDouble() : 0.0;
}

DetailPunkt *DetailPunktDialog::rowPoint(int row) const
{
    const QTableWidget *table = ui->twDtlPoints;
    // Makes a new record for the row, which the caller takes over; records shown when the dialog
    // opened are not reused.
    auto *d = new DetailPunkt(nullptr, QStringLiteral("Punkt 1"), 0, 1, 0.0, 0.0, 0.0);
    d->kind = mode;
    // The fix flag is always in the column after the check level, so this one offset covers both
    // layouts.
    const int levelColumn = mode == 0 ? 2 : 1;
    const QTableWidgetItem *level = table->item(row, levelColumn);
    d->level = checkLevelFromText(level ? level->text() : QString());
    const QTableWidgetItem *fix = table->item(row, levelColumn + 1);
    d->isFixPoint = fix && fix->checkState() == Qt::Checked ? 1 : 0;
    if (mode == 0) {
        d->x = cellValue(row, 0) + meba95_data.inputOriginX;
        d->y = cellValue(row, 1) + meba95_data.inputOriginY;
    } else if (beam) {
        d->s = cellValue(row, 0);
        // A beam of length 0 has all its points at its start.
        const double t = beamLength > 0.0 ? d->s / beamLength : 0.0;
        // The place follows from the station by interpolation: with x1 = 1000, x2 = 4000, length
        // 3000 and s = 750, t is 0.25 and x is 1750.
        d->x = beam->x1 + t * (beam->x2 - beam->x1);
        d->y = beam->y1 + t * (beam->y2 - beam->y1);
    }
    return d;
}

void DetailPunktDialog::accept()
{
    const QTableWidget *table = ui->twDtlPoints;
    if (mode == 0) {
        QObject *wall = editorWall(beamItem);
        // All rows are tested before anything is deleted. The first occupied position returns with
        // the dialog still open and the old points untouched.
        for (int row = 0; row < table->rowCount(); ++row) {
            const QPointF p(cellValue(row, 0) + meba95_data.inputOriginX,
                            cellValue(row, 1) + meba95_data.inputOriginY);
            if (!detailPointPositionFree(wall, p))
                return;
        }
    }
    // Without a beam there is no list to store into, so the dialog closes without changing
    // anything.
    if (mode == 1 && !beam) {
        QDialog::accept();
        return;
    }

    // The old set goes first, last point first; points without a tree row are freed here.
    const QList<DetailPunkt *> old =
        mode == 0 ? QList<DetailPunkt *>::fromVector(meba95_data.detailPoints) : beam->detailPoints;
    // The loop runs over its own copy of the list, because deleteDetailPoint may take entries out
    // of the original meanwhile.
    for (int i = old.size() - 1; i >= 0; --i)
        deleteDetailPoint(old[i]);
    // Clearing after the deletion makes sure that no pointer to a deleted record stays in the
    // list.
    if (mode == 0)
        meba95_data.detailPoints.clear();
    else
        beam->detailPoints.clear();
    // The item list is paired by position with the beam's points, so it has to be emptied with
    // them.
    if (beamItem && mode == 1)
        beamItem->detailItems.clear();

    EditorHost *host = editorHost();
    for (int row = 0; row < table->rowCount(); ++row) {
        DetailPunkt *d = rowPoint(row);
        if (mode == 0) {
            if (host)
                host->addDetailPointAreaItem(d);
            // Without a main window the point gets no scene item and no tree row, but it is still
            // stored.
            meba95_data.detailPoints.append(d);
        } else {
            KOLP_TreeItem *node = host ? host->addDetailPointBeamItem(d, beam) : nullptr;
            if (node && beamItem)
                if (auto *item = static_cast<DetailPointBeamItem *>(
                        variantPointer(node->data(SceneItemRole))))
                    beamItem->detailItems.append(item);
            // Record and item are appended in the same pass, which keeps the two lists in the same
            // order.
            beam->detailPoints.append(d);
        }
    }
    QDialog::accept();
}

DetailPunktSingleDialog::DetailPunktSingleDialog(QWidget *parent, KOLP_TreeItem *node)
    : ElementItemDialog(parent, node, nullptr), ui(new Ui_DetailPunktSingleDialog)
{
    item = static_cast<DetailPointItem *>(sceneItemPointer());
    punkt = static_cast<DetailPunkt *>(recordPointer());
    ui->setupUi(this);
    // The level is also stored as the entry's data, so that reading and writing do not depend on
    // the entry's text or position. The entries must exist before data2maske looks one up.
    for (int level = 0; level <= 2; ++level)
        ui->cob_umfang->addItem(QIcon(), checkLevelName(level), level);
    data2maske();
    adjustSize();
}

DetailPunktSingleDialog::~DetailPunktSingleDialog()
{
    delete ui;
}

void DetailPunktSingleDialog::data2maske()
{
    if (!punkt)
        return;
    showRelativePosition(ui->sb_x, ui->sb_y, punkt->x, punkt->y);
    // A level outside 0..2 is not found; the index is then -1 and the box shows no entry.
    ui->cob_umfang->setCurrentIndex(ui->cob_umfang->findData(punkt->level, Qt::UserRole,
                                                             Qt::MatchExactly |
                                                                 Qt::MatchCaseSensitive));
    ui->cb_isFixPoint->setChecked(punkt->isFixPoint != 0);
}

void DetailPunktSingleDialog::set_activity(int)
{
}

void DetailPunktSingleDialog::accept()
{
    auto *pointItem = static_cast<DetailPointItem *>(sceneItemPointer());
    // Without a record there is nothing to store, so the dialog ends as if cancelled.
    if (!punkt) {
        QDialog::reject();
        return;
    }
    QPointF p(ui->sb_x->value() + meba95_data.inputOriginX,
              ui->sb_y->value() + meba95_data.inputOriginY);
    if (punkt->kind == 0) {
        QObject *wall = pointItem ? pointItem->wall : nullptr;
        if (!wall)
            wall = editorWall(nullptr);
        // Nothing has been written yet, so an occupied position leaves the point as it was and the
        // dialog open.
        if (!detailPointPositionFree(wall, p))
            return;
    } else {
        // A point on a beam stays on it: the entered point projected onto the beam.
        const KOLP_BEAM *owner = nullptr;
        // The scene item knows its beam directly; only without it are the beams searched for the
        // one whose list holds the point.
        if (treeItem && treeItem->itemType() == DetailPointBeamItemType && pointItem)
            owner = static_cast<DetailPointBeamItem *>(pointItem)->beam;
        for (const KOLP_BEAM *b : qAsConst(meba95_data.beams))
            if (!owner && b && b->detailPoints.contains(punkt))
                owner = b;
        // The projection sets the station s as well, so that it matches the new x and y. If no
        // beam is found, the position is taken as entered and s stays.
        if (owner)
            p = projectOntoBeam(QPointF(owner->x1, owner->y1), QPointF(owner->x2, owner->y2), p,
                                &punkt->s);
    }
    punkt->x = p.x();
    punkt->y = p.y();
    const QVariant level = ui->cob_umfang->currentData(Qt::UserRole);
    // With no entry selected, level 0 is stored.
    punkt->level = level.isValid() ? level.toInt() : 0;
    punkt->isFixPoint = ui->cb_isFixPoint->isChecked() ? 1 : 0;
    if (pointItem) {
        pointItem->setPos(p);
        // A changed fix flag alone does not move the item, so the repaint in the new flag colour
        // has to be requested.
        pointItem->update();
    }
    QDialog::accept();
}
