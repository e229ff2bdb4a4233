// The opening dialog.
#include "editor/lochitemdialog.h"

#include "editor/elementitemdialog.h"

#include "editor/delegates.h"
#include "editor/editorhost.h"
#include "editor/kolpitem.h"
#include "editor/lochitemdialogform.h"
#include "editor/lochrectitem.h"
#include "editor/plainmessage.h"
#include "editor/tablewidget.h"
#include "model/kolpdata.h"
#include "model/kolpgeometry.h"
#include "model/kolprecords.h"
#include "model/kolptreeitem.h"
#include "platform/orvowin/helpview.h"
#include "platform/text/dostext.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

#include <cstdlib>
#include <cstring>

namespace {

// Edits one opening record in a modal form and writes it back once it passes the checks. The
// constructor takes scene item and record from the tree node, lets data2maske() fill the form and
// only then connects the signals. After that onWandformChanged() shows the groups that fit the
// chosen shape, and set_activity() enables what depends on the check boxes. accept() checks a
// polygon's corners, writes the record, has the item test its new place, and restores record and
// rectangle if that place is refused.
const char *const beamButtonStyle = "background-color: rgba(0, 200, 0, 100); ";

// An error message with the program's error symbol; the caller's dialog stays open.
void showError(QWidget *parent, const QString &text)
{
    plainMessage(parent, QStringLiteral("Fehler"), text,
                 QPixmap(QStringLiteral(":/error_msg_symbol.png")));
}

// Yes or no, without parent; closing the box counts as no.
bool askYesNo(const QString &text)
{
    return plainQuestion(nullptr, QStringLiteral("Öffnung"), text, true);
}

// The refusal of a place in the wall's margin: the margin and the nearest place the opening may
// take (input coordinates).
QString marginRefusal(const LochRectItem &item, const QPointF &nearest)
{
    const auto *wall = qobject_cast<const KOLPItem *>(item.wall);
    // If the wall is missing or is not a KOLPItem, the cast gives null and the message names a
    // margin of 0. Otherwise the left value of FemRand is quoted. The numbers are rounded to whole
    // millimetres, so 1234.6 appears as 1235.
    const double margin = wall ? wall->FemRand.left() : 0.0;
    return QStringLiteral("Die Öffnung liegt zu nah am Wandrand: zwischen Öffnung und Wandrand "
                          "ist der minimale Objektabstand von %1\u00a0mm einzuhalten, oder die Öffnung "
                          "reicht über den Rand hinaus.\nNächste zulässige Lage: x\u00a0=\u00a0%2\u00a0mm, "
                          "y\u00a0=\u00a0%3\u00a0mm\nBitte korrigieren")
        .arg(QString::number(margin, 'f', 0), QString::number(nearest.x(), 'f', 0),
             QString::number(nearest.y(), 'f', 0));
}

// The record's name field from a Qt string: the 8-bit text, cut to the field, zero-terminated.
void storeName(KOLP_LOCH *record, const QString &text)
{
    char *dos = toDosText(text);
    // The cleared field supplies the terminator that strncpy() leaves out when the text fills all
    // the bytes it may copy. It also leaves an empty name if the conversion returns null.
    std::memset(record->name, 0, sizeof record->name);
    if (dos)
        std::strncpy(record->name, dos, sizeof record->name - 1);
    // The converted text belongs to this function and is released with free(), which accepts null.
    std::free(dos);
}

} // namespace

LochItemDialog::LochItemDialog(QWidget *parent, KOLP_TreeItem *treeItem)
    : QDialog(parent), ui(new Ui_LochItemDialog), m_treeItem(treeItem)
{
    if (treeItem) {
        // The pointers are cast without a type check, so the node must carry an opening under
        // these two roles. Without a node both members stay null, which the methods below test
        // for.
        item = static_cast<LochRectItem *>(variantPointer(treeItem->data(SceneItemRole)));
        record = static_cast<KOLP_LOCH *>(variantPointer(treeItem->data(RecordRole)));
    }
    ui->setupUi(this);
    ui->gb_beam->hide();
    // Every 8-bit character is one byte: the name fits the record's field with its terminator.
    ui->le_name->setMaxLength(int(sizeof(KOLP_LOCH::name)) - 1);

    QTableWidget *table = ui->twKoordinaten;
    setupPointTable(table, this);

    // AddPoint is overloaded, and the cast selects the version without an argument. Connected to
    // the int version, the button's checked flag would arrive as row 0 instead of -1.
    connect(ui->pbAddPointPre, &QPushButton::clicked, this,
            static_cast<void (LochItemDialog::*)()>(&LochItemDialog::AddPoint));
    connect(ui->pbAddPointPost, &QPushButton::clicked, this,
            static_cast<void (LochItemDialog::*)()>(&LochItemDialog::AddPoint));
    connect(table, &QTableWidget::cellClicked, this, &LochItemDialog::DelPoint);

    // Loading must come before the connections. cb_beamTop is set before cb_beamBottom, so a
    // connected set_activity() would find the bottom box still unchecked and delete a beam that
    // the record refers to. The direct call of set_activity() comes after loading for the same
    // reason.
    data2maske();
    set_activity(0);

    // A change of shape sends toggled twice, once from the button that is left and once from the
    // chosen one. onWandformChanged() makes use of the first.
    for (QRadioButton *b : {ui->rb_form_rechteck, ui->rb_form_polygon, ui->rb_form_kreis,
                            ui->rb_form_kreisSeg})
        connect(b, &QRadioButton::toggled, this, &LochItemDialog::onWandformChanged);
    for (QPushButton *b : {ui->pb_beamTop, ui->pb_beamBottom, ui->pb_beamLeft, ui->pb_beamRight})
        connect(b, &QPushButton::clicked, this, &LochItemDialog::addBeam);
    for (QCheckBox *b : {ui->cb_beamBottom, ui->cb_beamTop, ui->cb_beamLeft, ui->cb_beamRight,
                         ui->cbSeg1, ui->cbSeg2})
        connect(b, &QCheckBox::toggled, this, &LochItemDialog::set_activity);
    connect(ui->pbSwap, &QPushButton::clicked, this, &LochItemDialog::swapCoor);
    // This signal reports every button of the box. OK and Cancel are handled through accepted and
    // rejected, which setupUi() connects.
    connect(ui->buttonBox, &QDialogButtonBox::clicked, this, &LochItemDialog::slotHelp);

    ui->pbSwap->hide();
    adjustSize();
}

LochItemDialog::~LochItemDialog()
{
    // Frees only the holder of the pointers; the widgets are children of the dialog and go with
    // it.
    delete ui;
}

void LochItemDialog::shrink()
{
    adjustSize();
}

QStandardItem *LochItemDialog::beamNode(int id) const
{
    // Callers must expect null, here or from the search. set_activity() then skips the deletion,
    // and addBeam() resets its button.
    if (!m_treeItem || !m_treeItem->parent())
        return nullptr;
    return findTreeItemByObjectId(m_treeItem->parent()->parent(), id);
}

void LochItemDialog::data2maske()
{
    if (!record)
        return;
    const double ox = meba95_data.inputOriginX, oy = meba95_data.inputOriginY;
    const KOLP_LOCH &r = *record;
    ui->rb_form_rechteck->setChecked(r.shape == 0);
    ui->rb_form_polygon->setChecked(r.shape == 3);
    ui->rb_form_kreis->setChecked(r.shape == 1);
    ui->rb_form_kreisSeg->setChecked(r.shape == 2);
    ui->cbSeg1->setChecked(r.option1 != 0);
    ui->cbSeg2->setChecked(r.option2 != 0);
    // The cast cuts off fractions: with the input origin at 1000, a stored x of 1234.7 is shown as
    // 234. The same r.x also goes into sb_x0 below, and accept() reads whichever of the two boxes
    // belongs to the chosen shape.
    ui->sb_seg_xa->setValue(int(r.x - ox));
    ui->sb_seg_ya->setValue(int(r.y - oy));
    ui->sb_seg_xe->setValue(int(r.x2 - ox));
    ui->sb_seg_ye->setValue(int(r.y2 - oy));
    // The spin box starts at 50, so a stored sag of 0 is shown as 50. The check box, not this
    // number, tells whether the arc is on.
    ui->sb_seg_h1->setValue(int(r.sag1));
    ui->sb_seg_h2->setValue(int(r.sag2));
    ui->sb_hoehe->setValue(int(r.h));
    ui->sb_breite->setValue(int(r.b));
    ui->sb_x0->setValue(int(r.x - ox));
    ui->sb_y0->setValue(int(r.y - oy));
    ui->le_name->setText(fromDosText(r.name));
    ui->cb_beamTop->setChecked(r.edgeBeamFlag[LOCH_EDGE_TOP] != 0);
    ui->cb_beamBottom->setChecked(r.edgeBeamFlag[LOCH_EDGE_BOTTOM] != 0);
    ui->cb_beamLeft->setChecked(r.edgeBeamFlag[LOCH_EDGE_LEFT] != 0);
    ui->cb_beamRight->setChecked(r.edgeBeamFlag[LOCH_EDGE_RIGHT] != 0);
    // The outline is put into the table whatever the shape, so corners are already there when the
    // user changes to the polygon. Note that record->points is replaced while the dialog opens,
    // not on OK.
    record->points = openingOutlinePolygon(record, true);
    fillTable(record->points);
    // Makes the last corner the current row, which the add buttons need as their reference.
    ui->twKoordinaten->setCurrentCell(ui->twKoordinaten->rowCount() - 1, 0);
    // The signals are not connected yet, so the groups are set by a direct call. sender() is null
    // then, and no question is asked.
    onWandformChanged();
}

void LochItemDialog::fillTable(const QPolygonF &points)
{
    fillCornerTable(ui->twKoordinaten, points);
}

void LochItemDialog::onWandformChanged()
{
    // Takes back what the circle branch changes: title, labels and the locked height.
    if (ui->rb_form_rechteck->isChecked()) {
        ui->gb_ankerpunkt->setTitle(QStringLiteral("Ankerpunkt"));
        ui->lbl_ankerpunkt->setText(QStringLiteral("oben links"));
        ui->lbl_breite->setText(QStringLiteral("Breite"));
        ui->lbl_hoehe->setEnabled(true);
        ui->sb_hoehe->setEnabled(true);
    }
    if (ui->rb_form_polygon->isChecked()) {
        ui->lbl_ankerpunkt->setText(QStringLiteral("oben links"));
        ui->lbl_breite->setText(QStringLiteral("Breite"));
        ui->lbl_hoehe->setEnabled(true);
        ui->sb_hoehe->setEnabled(true);
        // The shape that was left offers its outline as the polygon's corners.
        const QObject *from = sender();
        QString question;
        // Qt checks the new button before it unchecks the old one, so polygon is already checked
        // when the signal of the shape being left arrives, and the sender names that shape. The
        // polygon button's own signal matches no case, which keeps it to one question for each
        // change.
        if (from == ui->rb_form_rechteck)
            question = QStringLiteral("Sollen die Koordinaten des Rechtecks übernommen werden?");
        else if (from == ui->rb_form_kreis)
            question = QStringLiteral("Sollen die Koordinaten des Kreises übernommen werden?");
        else if (from == ui->rb_form_kreisSeg)
            question =
                QStringLiteral("Sollen die Koordinaten des Kreissegments übernommen werden?");
        if (!question.isEmpty() && record) {
            const bool take = askYesNo(question);
            fillTable(take ? openingOutlinePolygon(record, true) : record->points);
        }
    }
    if (ui->rb_form_kreis->isChecked()) {
        ui->gb_ankerpunkt->setTitle(QStringLiteral("Mittelpunkt"));
        ui->lbl_ankerpunkt->setText(QString());
        // A circle has one dimension. The height is locked, and accept() stores the diameter as
        // both b and h.
        ui->lbl_hoehe->setEnabled(false);
        ui->sb_hoehe->setEnabled(false);
        ui->lbl_breite->setText(QStringLiteral("Durchmesser"));
    }
    const bool circle = ui->rb_form_kreis->isChecked();
    const bool rectangle = ui->rb_form_rechteck->isChecked();
    const bool polygon = ui->rb_form_polygon->isChecked();
    // The polygon shows no size group because accept() derives width and height from its corners.
    // A circle segment shows only its own group, which holds its start point as well.
    ui->gb_masse->setVisible(circle || rectangle);
    ui->gb_segment->setVisible(ui->rb_form_kreisSeg->isChecked());
    ui->gb_ankerpunkt->setVisible(circle || rectangle || polygon);
    ui->gbKoordinaten->setVisible(polygon);
    // Runs after the visibility changes, so that the window shrinks to the groups still shown.
    adjustSize();
}

// Serves six check boxes and one direct call from the constructor; the argument is not used, the
// boxes are read instead.
void LochItemDialog::set_activity(int)
{
    if (record && !ui->cb_beamBottom->isChecked() && record->edgeBeam[LOCH_EDGE_BOTTOM] >= 0) {
        if (QStandardItem *node = beamNode(record->edgeBeam[LOCH_EDGE_BOTTOM])) {
            if (EditorHost *host = editorHost()) {
                QModelIndex index = node->index();
                host->deleteItem(index);
            }
        }
        ui->pb_beamBottom->setText(QStringLiteral("Parameter"));
        ui->pb_beamBottom->setStyleSheet(QString());
        // A negative id means that no beam is linked. After this, toggling another box does not
        // try to delete the beam again, and addBeam() would create a new one. The record is
        // changed at once, not in accept().
        record->edgeBeam[LOCH_EDGE_BOTTOM] = -99;
        record->edgeBeamFlag[LOCH_EDGE_BOTTOM] = 0;
    }
    // At least one arc of a segment stays on.
    if (sender() == ui->cbSeg1 && !ui->cbSeg1->isChecked())
        ui->cbSeg2->setChecked(true);
    // setChecked() enters this slot again through toggled, now with the other box as sender. That
    // box is checked, so the nested call goes no deeper.
    if (sender() == ui->cbSeg2 && !ui->cbSeg2->isChecked())
        ui->cbSeg1->setChecked(true);
    ui->sb_seg_h1->setEnabled(ui->cbSeg1->isChecked());
    ui->sb_seg_h2->setEnabled(ui->cbSeg2->isChecked());
    ui->pb_beamTop->setEnabled(ui->cb_beamTop->isChecked());
    ui->pb_beamBottom->setEnabled(ui->cb_beamBottom->isChecked());
    ui->pb_beamLeft->setEnabled(ui->cb_beamLeft->isChecked());
    ui->pb_beamRight->setEnabled(ui->cb_beamRight->isChecked());
}

void LochItemDialog::addBeam()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button || !record)
        return;
    // Beams are created in absolute coordinates from the values in the form, not from the record.
    // With x0 = 1000, y0 = 500, w = 800 and h = 600 the bottom beam runs from (1000, 1100) to
    // (1800, 1100), as y grows downwards from the top left anchor.
    const double x0 = ui->sb_x0->value() + meba95_data.inputOriginX;
    const double y0 = ui->sb_y0->value() + meba95_data.inputOriginY;
    const double w = ui->sb_breite->value(), h = ui->sb_hoehe->value();
    EditorHost *host = editorHost();
    KOLP_TreeItem *result = nullptr;
    int slot = -1;
    if (button == ui->pb_beamBottom) {
        slot = LOCH_EDGE_BOTTOM;
        // Without a linked beam one is created. Otherwise the settings of the existing beam are
        // opened and its node is used as the result, so the button takes over a changed name.
        if (record->edgeBeam[LOCH_EDGE_BOTTOM] < 0) {
            if (host)
                result = host->createBeam(true, record->id, x0, y0 + h, x0 + w, y0 + h);
        } else if (auto *node = dynamic_cast<KOLP_TreeItem *>(
                       beamNode(record->edgeBeam[LOCH_EDGE_BOTTOM]))) {
            if (host)
                host->BeamEinstellungen(node);
            result = node;
        }
    } else if (host) {
        if (button == ui->pb_beamTop) {
            slot = LOCH_EDGE_TOP;
            result = host->createBeam(true, record->id, x0, y0, x0 + w, y0);
        } else if (button == ui->pb_beamLeft) {
            slot = LOCH_EDGE_LEFT;
            result = host->createBeam(true, record->id, x0, y0, x0, y0 + h);
        } else if (button == ui->pb_beamRight) {
            slot = LOCH_EDGE_RIGHT;
            result = host->createBeam(true, record->id, x0 + w, y0, x0 + w, y0 + h);
        }
    }
    if (result && slot >= 0) {
        // This id is what beamNode() later searches the tree for.
        record->edgeBeam[slot] = treeItemObjectId(result);
        button->setText(result->text());
        button->setStyleSheet(QString::fromLatin1(beamButtonStyle));
    } else {
        button->setText(QStringLiteral("Parameter"));
        button->setStyleSheet(QString());
    }
}

void LochItemDialog::swapCoor()
{
    // The start is saved first because the next two lines overwrite it. The sags stay with their
    // numbers.
    const int xa = ui->sb_seg_xa->value(), ya = ui->sb_seg_ya->value();
    ui->sb_seg_xa->setValue(ui->sb_seg_xe->value());
    ui->sb_seg_ya->setValue(ui->sb_seg_ye->value());
    ui->sb_seg_xe->setValue(xa);
    ui->sb_seg_ye->setValue(ya);
}

void LochItemDialog::AddPoint()
{
    // As this is a direct call within the slot, sender() still names the clicked button, and the
    // other overload can tell "before" from "after".
    AddPoint(-1);
}

void LochItemDialog::AddPoint(int row)
{
    QTableWidget *table = ui->twKoordinaten;
    insertPointRow(table, addButtonRow(table, sender(), ui->pbAddPointPre, ui->pbAddPointPost, row));
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
}

void LochItemDialog::DelPoint(int row, int col)
{
    QTableWidget *table = ui->twKoordinaten;
    // With 4 rows a click removes one, with 3 it does nothing, which keeps the minimum that
    // accept() demands.
    if (row >= 0 && col == 2 && table->rowCount() > 3)
        table->removeRow(row);
}

void LochItemDialog::slotHelp(QAbstractButton *button)
{
    if (button == ui->buttonBox->button(QDialogButtonBox::Help))
        Helpview("loch");
}

void LochItemDialog::accept()
{
    QTableWidget *table = ui->twKoordinaten;
    if (ui->rb_form_polygon->isChecked() && table->rowCount() < 3) {
        showError(this, QStringLiteral(
                            "Es müssen mindestens 3 Polygonpunkte eingegeben werden\n"
                            "Bitte korrigieren"));
        return;
    }
    // With nothing to write to, the dialog closes as if cancelled.
    if (!record) {
        QDialog::reject();
        return;
    }
    const double ox = meba95_data.inputOriginX, oy = meba95_data.inputOriginY;
    // A polygon the net can cut out as drawn: sides that do not cross, corners in range.
    if (ui->rb_form_polygon->isChecked()) {
        // Table corners are relative to the anchor point. The check uses an absolute copy: origin
        // 1000, anchor 500 and corner 200 give 1700. The points stored further down remain
        // relative.
        const QPolygonF corners = cornerTablePoints(table).translated(ui->sb_x0->value() + ox,
                                                                      ui->sb_y0->value() + oy);
        if (const OutlineFault fault = outlineFault(corners)) {
            showError(this, outlineFaultText(fault) + QStringLiteral("\nBitte korrigieren"));
            return;
        }
    }
    // The form's values go into the record first, so that the opening is tested as it is to
    // be (shape, size, edge beams); a place the rule refuses puts the record back as it was.
    const KOLP_LOCH kept = *record;
    // The copy in kept has its own value of the corner list, so clearing r.points below does not
    // touch it.
    KOLP_LOCH &r = *record;
    r.h = ui->sb_hoehe->value();
    r.b = ui->sb_breite->value();
    r.x = ui->sb_x0->value();
    r.y = ui->sb_y0->value();
    r.x2 = ui->sb_seg_xe->value();
    r.y2 = ui->sb_seg_ye->value();
    // An arc that is switched off is stored with sag 0, whatever its disabled box shows.
    r.sag1 = ui->cbSeg1->isChecked() ? ui->sb_seg_h1->value() : 0.0;
    r.sag2 = ui->cbSeg2->isChecked() ? ui->sb_seg_h2->value() : 0.0;
    r.option1 = ui->cbSeg1->isChecked();
    r.option2 = ui->cbSeg2->isChecked();
    // Turns the form's values into absolute ones. The segment branch below replaces x and y and
    // adds the origin itself, so it has to stay after these lines.
    r.x += ox;
    r.x2 += ox;
    r.y += oy;
    r.y2 += oy;
    storeName(record, ui->le_name->text());

    if (ui->rb_form_rechteck->isChecked())
        r.shape = 0;
    if (ui->rb_form_polygon->isChecked()) {
        r.shape = 3;
        r.points.clear();
        r.points = cornerTablePoints(table);
        const QRectF box = r.points.boundingRect();
        // Corners (0, 0), (900, 0) and (300, 600) give b = 900 and h = 600, replacing the values
        // from the hidden size boxes.
        r.b = box.width();
        r.h = box.height();
    }
    if (ui->rb_form_kreis->isChecked()) {
        r.shape = 1;
        r.h = ui->sb_breite->value();
    }
    if (ui->rb_form_kreisSeg->isChecked()) {
        r.shape = 2;
        r.x = ui->sb_seg_xa->value() + ox;
        r.y = ui->sb_seg_ya->value() + oy;
    }
    // Only the flags are taken here; the beam ids in edgeBeam are kept up by addBeam() and
    // set_activity().
    r.edgeBeamFlag[LOCH_EDGE_TOP] = ui->cb_beamTop->isChecked();
    r.edgeBeamFlag[LOCH_EDGE_BOTTOM] = ui->cb_beamBottom->isChecked();
    r.edgeBeamFlag[LOCH_EDGE_LEFT] = ui->cb_beamLeft->isChecked();
    r.edgeBeamFlag[LOCH_EDGE_RIGHT] = ui->cb_beamRight->isChecked();

    // Without a scene item there is no place test, and the values written above stand.
    if (item) {
        const QRectF keptRect = item->rect;
        // placeFault() receives only a position, so the item must already have its new rectangle
        // when it is asked. The old one is kept for a refusal.
        item->setRect(openingBoundingRect(record));
        QPointF corrected;
        QString name;
        int type = 0;
        const LochRectItem::PlaceFault fault =
            item->placeFault(QPointF(r.x, r.y), &corrected, &name, &type);
        // Record and rectangle are put back together, or the scene would show a size the record
        // does not have. A collision is reported with the partner's name and type, other faults
        // with the nearest allowed place, converted back to input coordinates.
        if (fault != LochRectItem::PlaceFault::None) {
            *record = kept;
            item->setRect(keptRect);
            if (fault == LochRectItem::PlaceFault::Partner)
                showCollisionMessage(name, type);
            else
                showError(this, marginRefusal(*item, corrected - QPointF(ox, oy)));
            return;
        }
        // The item is moved only after the place was accepted, so a refusal has no position to
        // undo.
        item->setName(ui->le_name->text());
        item->setPos(r.x, r.y);
        item->update();
    }
    if (m_treeItem)
        m_treeItem->setText(ui->le_name->text());
    QDialog::accept();
}
