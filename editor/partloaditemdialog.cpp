// The partial area load dialog and its preview.
#include "editor/partloaditemdialog.h"

#include "editor/tablewidget.h"
#include "editor/orvospinbox.h"
#include "editor/partloaditem.h"
#include "editor/partloaditemdialogform.h"
#include "model/kolpbase.h"
#include "model/kolpdata.h"
#include "model/kolpgeometry.h"
#include "model/kolploads.h"
#include "model/kolptreeitem.h"
#include "model/kolptrees.h"
#include "platform/orvowin/script.h"
#include "platform/text/dostext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Yes or no, without parent and title; closing the box counts as no.
bool askYesNo(const QString &text)
{
    // The box is created without a parent, so it is named and run through kvt::execModal instead
    // of being tied to the dialog.
    QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::Yes | QMessageBox::No);
    const int answer = kvt::execModal(&box, QMessageBox::Yes, "Teilflächenlast: Koordinaten");
    // The clicked button decides where there is one. Qt takes the No button as the escape button
    // of a Yes/No box, so closing the window arrives here as No; the returned code counts only
    // when no button is known.
    if (box.clickedButton())
        return box.clickedButton() == box.button(QMessageBox::Yes);
    return answer == QMessageBox::Yes;
}

// Begins with a line break, so the request stands on its own line below the reason given by
// entriesValid.
const QString lineEnd = QStringLiteral("\nBitte korrigieren");

} // namespace

// Keeps only the pointer to the form and does not own it; the dialog creates the form first and
// deletes it.
PartLoadItemDialog::PaintWidget::PaintWidget(QWidget *parent, Ui_PartLoadItemDialog *form)
    : QWidget(parent), m_form(form)
{
}

void PartLoadItemDialog::PaintWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    draw(&painter);
}

// Reads the form's fields afresh at each paint and keeps nothing between paints. The preview
// therefore shows what is typed, not what the record holds, and a change needs no more than
// updatePainting.
void PartLoadItemDialog::PaintWidget::draw(QPainter *painter) const
{
    painter->setPen(QPen(QBrush(Qt::blue), 2));
    QFont font = painter->font();
    font.setPointSize(12);
    painter->setFont(font);
    const double h = painter->fontMetrics().height();
    painter->setBrush(QBrush(QColor(3, 194, 252, 140), Qt::SolidPattern));
    // One font height is kept free on each side, room for the corner numbers. A widget of 300 x
    // 300 with a font height of 20 leaves 260 x 260 for the shape.
    const double aw = width() - 2 * h, ah = height() - 2 * h;
    const QPen black(QBrush(Qt::black), 2);

    if (m_form->rb_form_rechteck->isChecked()) {
        const double w = m_form->sb_breite->value(), d = m_form->sb_hoehe->value();
        // A rectangle without extent has no scale.
        if (w <= 0 || d <= 0)
            return;
        // The smaller of the two ratios keeps the proportions and fits both directions. For 2000 x
        // 1000 in 260 x 260 the ratios are 0.13 across and 0.26 down; 0.13 is taken and the shape
        // becomes 260 x 130 pixels.
        const double scale = std::min(ah / d, aw / w);
        painter->drawRect(QRectF(h, h, w * scale, d * scale));
        painter->setPen(black);
        auto at = [&](double x, double y, const char *text) {
            painter->drawText(QPoint(int(x), int(y)), QString::fromLatin1(text));
        };
        // The numbers run clockwise from the top left corner, y pointing down. entriesValid uses
        // the same order for the corners of the load plane, so the two must be changed together.
        at(1.25 * h, 0.75 * h, "1");
        at(w * scale + 1.25 * h, 0.75 * h, "2");
        at(w * scale + 1.25 * h, d * scale + 0.75 * h, "3");
        at(1.25 * h, d * scale + 0.75 * h, "4");
    } else if (m_form->rb_form_polygon->isChecked()) {
        const QPolygonF points = cornerTablePoints(m_form->twKoordinaten);
        if (points.isEmpty())
            return;
        const QRectF box = points.boundingRect();
        // A polygon without extent in x or y has no scale.
        if (box.width() <= 0 || box.height() <= 0)
            return;
        const double scale = std::min(ah / box.height(), aw / box.width());
        QPolygon mapped;
        for (const QPointF &p : points) {
            // Coordinates are cut to whole units towards zero before scaling.
            const QPointF t(std::trunc(p.x()), std::trunc(p.y()));
            // Moves the left and top edge of the bounding box to the border. With left 500, scale
            // 0.13 and h 20, a corner at x = 1500 lands at 1000 * 0.13 + 20 = 150.
            mapped << QPoint(int((t.x() - box.left()) * scale + h),
                             int((t.y() - box.top()) * scale + h));
        }
        painter->drawPolygon(mapped, Qt::OddEvenFill);
        painter->setPen(black);
        // The label is the table row plus one, which is the number the selectors P1 to P3 expect
        // for this corner.
        for (int i = 0; i < mapped.size(); ++i)
            painter->drawText(QPoint(int(mapped[i].x() + h / 4), int(mapped[i].y() - h / 4)),
                              QString::number(i + 1));
    }
}

// The order matters: the form is built first, then filled from the record, and only then
// connected, so that loading a record sets off none of the slots below.
PartLoadItemDialog::PartLoadItemDialog(QWidget *parent, QStandardItemModel *model,
                                       KOLP_TreeItem *node)
    : ElementItemDialog(parent, node, "teillast"), ui(new Ui_PartLoadItemDialog)
{
    // Both casts are unchecked and rely on the node belonging to a partial area load. Either
    // pointer may be null: data2maske then leaves the form as built, and accept closes without
    // storing.
    item = static_cast<PartLoadItem *>(sceneItemPointer());
    record = static_cast<KOLP_PARTLOAD *>(recordPointer());
    ui->setupUi(this);
    limitNameField(ui->le_name);
    fillLoadCaseCombos(model, ui->cob_Einwirkung, ui->cob_Lastfall, treeItem);

    // Made before data2maske, which ends in a request to repaint the preview.
    paintWidget = new PaintWidget(this, ui);
    paintWidget->resize(300, 300);
    paintWidget->setObjectName(QStringLiteral("wd_paint"));
    ui->vl_1->addWidget(paintWidget);
    paintWidget->setMinimumHeight(200);
    paintWidget->show();

    // The in-plane ordinates are never shown; their state follows the mode all the same.
    const bool inPlane = calc_mode == CALC_SCHEIBE || calc_mode == CALC_FALTWERK;
    const bool plate = calc_mode == CALC_PLATTE || calc_mode == CALC_FALTWERK;
    // The casts give the list one element type, as a braced list of labels and spin boxes has none
    // in common.
    for (QWidget *w : {static_cast<QWidget *>(ui->lb_Last_qx), static_cast<QWidget *>(ui->sb_qx1),
                       static_cast<QWidget *>(ui->sb_qx2), static_cast<QWidget *>(ui->sb_qx3),
                       static_cast<QWidget *>(ui->lb_Last_qy), static_cast<QWidget *>(ui->sb_qy1),
                       static_cast<QWidget *>(ui->sb_qy2), static_cast<QWidget *>(ui->sb_qy3)}) {
        w->hide();
        w->setEnabled(inPlane);
    }
    // Here row 1 gets its final state; rows 2 and 3 are set again by setActivitys according to
    // "konstant".
    for (QWidget *w : {static_cast<QWidget *>(ui->lb_Last_qz), static_cast<QWidget *>(ui->sb_qz1),
                       static_cast<QWidget *>(ui->sb_qz2), static_cast<QWidget *>(ui->sb_qz3)})
        w->setEnabled(plate);

    QTableWidget *table = ui->twKoordinaten;
    setupPointTable(table, this);
    // Must stay ahead of the connects. Otherwise checking the stored shape would run
    // onWandformChanged with a radio button as sender and could ask the question about taking over
    // coordinates while the dialog opens.
    data2maske();

    connect(ui->cob_Einwirkung, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            QOverload<int>::of(&PartLoadItemDialog::update_cob_Lastfall));
    connectHelp(ui->buttonBox);
    // The overload without argument is chosen on purpose: clicked carries a bool, which
    // AddPoint(int) would take as row 0 or 1. Both buttons share the slot and are told apart by
    // sender().
    connect(ui->pbAddPointPre, &QPushButton::clicked, this,
            QOverload<>::of(&PartLoadItemDialog::AddPoint));
    connect(ui->pbAddPointPost, &QPushButton::clicked, this,
            QOverload<>::of(&PartLoadItemDialog::AddPoint));
    connect(table, &QTableWidget::cellClicked, this, &PartLoadItemDialog::updateTable);
    connect(table, &QTableWidget::cellChanged, this, &PartLoadItemDialog::updatePainting);
    connect(ui->cbLoadKonstant, &QCheckBox::toggled, this, &PartLoadItemDialog::setActivitys);
    // Only the fields of row 1 are connected. setActivitys writes to rows 2 and 3, so it does not
    // call itself again.
    for (ORVOSpinBox *box : {ui->sb_qx1, ui->sb_qy1, ui->sb_qz1})
        connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &PartLoadItemDialog::setActivitys);
    // A change of shape emits toggled twice, once from the button left and once from the button
    // chosen, so onWandformChanged runs twice. It needs the first of these to know which shape was
    // left.
    for (QRadioButton *b : {ui->rb_form_rechteck, ui->rb_form_polygon, ui->rb_form_kreis})
        connect(b, &QRadioButton::toggled, this, &PartLoadItemDialog::onWandformChanged);
    // The preview follows the size fields as they are typed.
    for (QSpinBox *b : {ui->sb_breite, ui->sb_hoehe})
        connect(b, QOverload<int>::of(&QSpinBox::valueChanged), this,
                &PartLoadItemDialog::updatePainting);
    // Catches up on what data2maske changed while nothing was connected: the enabled state for
    // "konstant" and the values copied from row 1.
    setActivitys();
    adjustSize();
}

PartLoadItemDialog::~PartLoadItemDialog()
{
    // Frees only the object holding the pointers; the widgets are children of the dialog and go
    // with it.
    delete ui;
}

// Fills the form from the record. Shape and corner table come before the point limits, which are
// computed from them, and the limits before the point numbers.
void PartLoadItemDialog::data2maske()
{
    if (!record)
        return;
    ui->le_name->setText(fromDosText(record->name));
    // The shape codes are 0 rectangle, 1 polygon and 2 circle, the same that accept writes back.
    ui->rb_form_rechteck->setChecked(record->shape == 0);
    ui->rb_form_polygon->setChecked(record->shape == 1);
    ui->rb_form_kreis->setChecked(record->shape == 2);
    setTruncatedValue(ui->sb_hoehe, record->h);
    setTruncatedValue(ui->sb_breite, record->b);
    // Shows the anchor relative to the input origin; accept and entriesValid add the origin again.
    showRelativePosition(ui->sb_x0, ui->sb_y0, record->x, record->y);
    fillCornerTable(ui->twKoordinaten, record->points);
    // Makes the last corner the current row, the one the two add buttons refer to. An empty table
    // gives row -1, which means no current row.
    ui->twKoordinaten->setCurrentCell(ui->twKoordinaten->rowCount() - 1, 0);
    ui->cbLoadKonstant->setChecked(record->constant != 0);
    // A stored number above the limit is cut to it by setValue: with 5 polygon corners a stored 7
    // shows as 5.
    updatePointLimits();
    ui->sb_p1->setValue(record->p1);
    ui->sb_p2->setValue(record->p2);
    ui->sb_p3->setValue(record->p3);
    // The two arrays run in parallel; an ordinate and its field must keep the same index in both.
    const double values[9] = {record->qx1, record->qx2, record->qx3, record->qy1, record->qy2,
                              record->qy3, record->qz1, record->qz2, record->qz3};
    ORVOSpinBox *boxes[9] = {ui->sb_qx1, ui->sb_qx2, ui->sb_qx3, ui->sb_qy1, ui->sb_qy2,
                             ui->sb_qy3, ui->sb_qz1, ui->sb_qz2, ui->sb_qz3};
    for (int i = 0; i < 9; ++i)
        boxes[i]->setValue(values[i]);
    // Called directly, not by a signal, so sender() is null and no question is asked; only labels,
    // visibility and limits are brought in line with the shape.
    onWandformChanged();
}

// Lowering the maximum also lowers a value above it. With P2 = 4 and P3 = 5, deleting one of five
// rows turns both into 4, which entriesValid then refuses on OK.
void PartLoadItemDialog::updatePointLimits()
{
    const int rows = ui->twKoordinaten->rowCount();
    const int limit = ui->rb_form_polygon->isChecked() ? std::max(rows, 1) : 3;
    for (QSpinBox *b : {ui->sb_p1, ui->sb_p2, ui->sb_p3})
        b->setMaximum(limit);
}

// Adapts the form to the checked shape. It runs from the radio buttons and once directly from
// data2maske, and on a change of shape it runs twice, so its settings must bear being repeated.
void PartLoadItemDialog::onWandformChanged()
{
    if (ui->rb_form_rechteck->isChecked()) {
        ui->gb_ankerpunkt->setTitle(QStringLiteral("Ankerpunkt"));
        ui->lbl_ankerpunkt->setText(QStringLiteral("oben links"));
        ui->lbl_breite->setText(QStringLiteral("Breite"));
        // Needed because the circle branch disables the height.
        ui->lbl_hoehe->setEnabled(true);
        ui->sb_hoehe->setEnabled(true);
    } else if (ui->rb_form_polygon->isChecked()) {
        ui->lbl_ankerpunkt->setText(QStringLiteral("oben links"));
        ui->lbl_breite->setText(QStringLiteral("Breite"));
        ui->lbl_hoehe->setEnabled(true);
        ui->sb_hoehe->setEnabled(true);
        // The shape that was left offers its stored outline as the polygon's corners.
        const QObject *from = sender();
        QString question;
        if (from == ui->rb_form_rechteck)
            question = QStringLiteral("Sollen die Koordinaten des Rechtecks übernommen werden?");
        else if (from == ui->rb_form_kreis)
            question = QStringLiteral("Sollen die Koordinaten des Kreises übernommen werden?");
        if (!question.isEmpty() && record) {
            // The table stands empty while the question is open and is filled again with either
            // answer. Corners typed but not yet accepted are lost in both cases, since both
            // sources are the record.
            fillCornerTable(ui->twKoordinaten, QPolygonF());
            const bool take = askYesNo(question);
            fillCornerTable(ui->twKoordinaten,
                            take ? partLoadOutlinePolygon(record, true) : record->points);
        }
    } else if (ui->rb_form_kreis->isChecked()) {
        // For a circle the anchor is the centre and the width field holds the diameter, so the
        // height has no use.
        ui->gb_ankerpunkt->setTitle(QStringLiteral("Mittelpunkt"));
        ui->lbl_ankerpunkt->setText(QString());
        ui->lbl_hoehe->setEnabled(false);
        ui->sb_hoehe->setEnabled(false);
        ui->lbl_breite->setText(QStringLiteral("Durchmesser"));
        // Ticking the box runs setActivitys through its signal, which copies row 1 and disables
        // the point selectors. The box is locked further down, so a circle keeps a constant load.
        ui->cbLoadKonstant->setChecked(true);
    }
    ui->gb_ankerpunkt->setVisible(true);
    ui->gbKoordinaten->setVisible(ui->rb_form_polygon->isChecked());
    ui->cbLoadKonstant->setEnabled(!ui->rb_form_kreis->isChecked());
    // Comes after the table may have been refilled, since the limit counts its rows.
    updatePointLimits();
    updatePainting();
    // Showing or hiding the coordinate group changes the space the dialog needs.
    adjustSize();
}

void PartLoadItemDialog::updatePainting()
{
    // update() only schedules a paint event, so several calls in a row cost one repaint.
    if (paintWidget)
        paintWidget->update();
}

void PartLoadItemDialog::update_cob_Lastfall(int)
{
    updateLoadCaseCombo(ui->cob_Einwirkung, ui->cob_Lastfall, -1);
}

void PartLoadItemDialog::update_cob_Lastfall()
{
    update_cob_Lastfall(-1);
}

// Touches only the ordinate fields that belong to the calculation mode; the constructor has
// disabled the others and they stay so.
void PartLoadItemDialog::setActivitys()
{
    const bool k = ui->cbLoadKonstant->isChecked();
    if (calc_mode == CALC_SCHEIBE || calc_mode == CALC_FALTWERK)
        for (QWidget *w : {ui->sb_qx2, ui->sb_qx3, ui->sb_qy2, ui->sb_qy3})
            w->setEnabled(!k);
    if (calc_mode == CALC_PLATTE || calc_mode == CALC_FALTWERK)
        for (QWidget *w : {ui->sb_qz2, ui->sb_qz3})
            w->setEnabled(!k);
    for (QWidget *w : {ui->sb_p1, ui->sb_p2, ui->sb_p3})
        w->setEnabled(!k);
    // Copies even into hidden or disabled fields, since accept stores all nine ordinates. With qz1
    // = 5 the rows 2 and 3 become 5 as well, and they keep that value when "konstant" is switched
    // off.
    if (k) {
        ui->sb_qx2->setValue(ui->sb_qx1->value());
        ui->sb_qx3->setValue(ui->sb_qx1->value());
        ui->sb_qy2->setValue(ui->sb_qy1->value());
        ui->sb_qy3->setValue(ui->sb_qy1->value());
        ui->sb_qz2->setValue(ui->sb_qz1->value());
        ui->sb_qz3->setValue(ui->sb_qz1->value());
    }
}

void PartLoadItemDialog::AddPoint()
{
    AddPoint(-1);
}

void PartLoadItemDialog::AddPoint(int row)
{
    QTableWidget *table = ui->twKoordinaten;
    if (row == -1)
        row = table->rowCount();
    // sender() is still the clicked button here, because AddPoint() calls this overload directly
    // from within the slot. The row computed above is passed along as the position for an append.
    insertPointRow(table, addButtonRow(table, sender(), ui->pbAddPointPre, ui->pbAddPointPost, row));
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    updatePointLimits();
    updatePainting();
}

void PartLoadItemDialog::updateTable(int row, int col)
{
    QTableWidget *table = ui->twKoordinaten;
    // Clicks in the other columns only refresh. Keeping three rows preserves the smallest polygon
    // that entriesValid accepts: of four rows one can go, after that the click has no effect.
    if (col == 2 && row >= 0 && table->rowCount() > 3)
        table->removeRow(row);
    // Removing a row does not emit cellChanged, so preview and limits are refreshed here.
    updatePainting();
    updatePointLimits();
}

// Returns false so that a check can report and leave entriesValid in one statement.
bool PartLoadItemDialog::refuse(const QString &text)
{
    showElementMessage(QStringLiteral("Fehler"), text, QStringLiteral(":/error_msg_symbol.png"));
    return false;
}

// Checks in order and stops at the first fault, so one message is shown per OK. It only reads the
// form and never writes to the record, which lets accept leave the dialog open with nothing
// changed.
bool PartLoadItemDialog::entriesValid()
{
    const bool polygon = ui->rb_form_polygon->isChecked();
    const QPolygonF corners = cornerTablePoints(ui->twKoordinaten);
    if (polygon && corners.size() < 3)
        return refuse(QStringLiteral("Es müssen mindestens 3 Polygonpunkte eingegeben werden") +
                      lineEnd);
    // The outline as the analysis will take it: a side crossing another would load some of the
    // area twice and leave the rest out.
    if (record) {
        // Works on a copy: the typed values replace shape, anchor, size and corners, while the
        // record itself stays as it was.
        KOLP_PARTLOAD typed(*record);
        typed.shape = polygon ? 1 : ui->rb_form_kreis->isChecked() ? 2 : 0;
        typed.x = ui->sb_x0->value() + meba95_data.inputOriginX;
        typed.y = ui->sb_y0->value() + meba95_data.inputOriginY;
        typed.b = ui->sb_breite->value();
        typed.h = ui->sb_hoehe->value();
        typed.points = corners;
        // A fault value of zero means the outline is in order; any other is turned into the
        // message text.
        if (const OutlineFault fault = partLoadOutlineFault(&typed))
            return refuse(outlineFaultText(fault) + lineEnd);
    }
    // A constant load needs no plane through three points, so the point numbers are not looked at.
    if (ui->cbLoadKonstant->isChecked() || ui->rb_form_kreis->isChecked())
        return true;

    const int p[3] = {ui->sb_p1->value(), ui->sb_p2->value(), ui->sb_p3->value()};
    const QString head = QStringLiteral("In der Definition der Lastordinaten\n");
    if (p[0] == p[1])
        return refuse(head + QStringLiteral("sind Punkt P1 und P2 identisch") + lineEnd);
    if (p[0] == p[2])
        return refuse(head + QStringLiteral("sind Punkt P1 und P3 identisch") + lineEnd);
    if (p[1] == p[2])
        return refuse(head + QStringLiteral("sind Punkt P2 und P3 identisch") + lineEnd);

    // The corners that carry the load plane: a rectangle's first three, a polygon's rows.
    QPolygonF vertices = corners;
    // Circles have returned above, which leaves the rectangle. Its corners are taken relative to
    // the anchor, as a shift does not change whether three points lie on a line.
    if (!polygon) {
        const double b = ui->sb_breite->value(), h = ui->sb_hoehe->value();
        vertices = QPolygonF({QPointF(0, 0), QPointF(b, 0), QPointF(b, h)});
    }
    QPointF v[3];
    for (int i = 0; i < 3; ++i) {
        // Point numbers start at 1, list positions at 0. The test must come before at(), which
        // requires a valid index.
        if (p[i] < 1 || p[i] > vertices.size())
            return refuse(head + QStringLiteral("gibt es den Punkt P%1 nicht").arg(i + 1) +
                          lineEnd);
        v[i] = vertices.at(p[i] - 1);
    }
    // Twice the signed area of the triangle P1, P2, P3; zero means the points are on one line. A
    // rectangle of 2000 x 1000 with points 1, 2, 3 gives 2000 * 1000 - 0 * 2000 = 2000000 and
    // passes. The points (0,0), (100,100), (300,300) give 100 * 300 - 100 * 300 = 0 and are
    // refused.
    const double cross = (v[1].x() - v[0].x()) * (v[2].y() - v[0].y()) -
                         (v[1].y() - v[0].y()) * (v[2].x() - v[0].x());
    if (cross == 0.0)
        return refuse(head +
                      QStringLiteral("liegen die Punkte P1, P2 und P3 auf einer Geraden") +
                      lineEnd);
    return true;
}

// Runs in three steps: check the form, write the record, then bring the scene item and tree entry
// in line with it. Nothing may be written before entriesValid has agreed.
void PartLoadItemDialog::accept()
{
    if (!record || !item) {
        QDialog::reject();
        return;
    }
    if (!entriesValid())
        return;
    // The selectors were not checked for a constant load and may hold equal numbers; 1, 2, 3 are
    // stored in their place.
    if (ui->cbLoadKonstant->isChecked()) {
        ui->sb_p1->setValue(1);
        ui->sb_p2->setValue(2);
        ui->sb_p3->setValue(3);
    }

    const QString text = ui->le_name->text();
    int id = -1;
    // Without a current load case the previous assignment stays. Otherwise item and record must
    // receive the same one together.
    if (QStandardItem *loadCase = currentLoadCase(ui->cob_Lastfall, &id)) {
        item->loadCaseItem = loadCase;
        item->setId(id);
        record->loadCase = id;
    }

    record->h = ui->sb_hoehe->value();
    record->b = ui->sb_breite->value();
    record->x = ui->sb_x0->value() + meba95_data.inputOriginX;
    record->y = ui->sb_y0->value() + meba95_data.inputOriginY;
    record->constant = ui->cbLoadKonstant->isChecked() ? 1 : 0;
    record->p1 = ui->sb_p1->value();
    record->p2 = ui->sb_p2->value();
    record->p3 = ui->sb_p3->value();
    record->qx1 = ui->sb_qx1->value();
    record->qx2 = ui->sb_qx2->value();
    record->qx3 = ui->sb_qx3->value();
    record->qy1 = ui->sb_qy1->value();
    record->qy2 = ui->sb_qy2->value();
    record->qy3 = ui->sb_qy3->value();
    record->qz1 = ui->sb_qz1->value();
    record->qz2 = ui->sb_qz2->value();
    record->qz3 = ui->sb_qz3->value();
    // sizeof gives the capacity of the array in the record, so name must remain an array there and
    // not become a pointer.
    setDosName(record->name, sizeof record->name, text);

    // Follows the general fields because polygon and circle replace sizes stored above.
    if (ui->rb_form_rechteck->isChecked()) {
        record->shape = 0;
    } else if (ui->rb_form_polygon->isChecked()) {
        record->shape = 1;
        record->points = cornerTablePoints(ui->twKoordinaten);
        // A polygon's size comes from its corners, not from the size fields: x from 0 to 4000 and
        // y from 500 to 2500 give b = 4000 and h = 2000.
        const QRectF box = record->points.boundingRect();
        record->b = box.width();
        record->h = box.height();
    } else if (ui->rb_form_kreis->isChecked()) {
        record->shape = 2;
        // The diameter goes into both sizes; the disabled height field may still hold an old
        // value.
        record->h = ui->sb_breite->value();
    }

    // The accept's own move is announced by the main window; drags announce theirs again.
    item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    // The rectangle is computed from the record, so all fields above must be written by now.
    item->setRect(partLoadBoundingRect(record));
    applyItemName(item, treeItem, text);
    // With the flag off, Qt does not report this move to the item's itemChange.
    item->setPos(record->x, record->y);
    item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    item->copyValues(*record);
    item->update();
    // Comes last, as it closes the dialog with the result Accepted, when record and item already
    // agree.
    QDialog::accept();
}
