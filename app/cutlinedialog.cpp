/*
 * Lays out and runs the dialog for one cut line of a wall, which can be horizontal, vertical, an
 * open or closed spline or a circle. The constructor fills the fields from the record, and
 * accept() writes them back and rebuilds the record's point list from the chosen form. Until then
 * the record stays untouched, so Cancel needs no undo. The checked radio button decides which
 * fields are enabled and how the points are made. The point table supplies the points just for the
 * two splines; for the other forms they follow from the coordinates and the wall size. Coordinates
 * count from the middle of the wall.
 */
#include "app/cutlinedialog.h"

#include "editor/delegates.h"
#include "editor/formbuild.h"
#include "model/kolpbase.h"
#include "model/kolpviews.h"
#include "platform/orvowin/helpview.h"
#include "platform/text/dostext.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>


namespace {

QSpinBox *coordinateBox(QWidget *parent, const char *name, int minimum, int maximum)
{
    auto *box = makeNamed<QSpinBox>(parent, name);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setRange(minimum, maximum);
    box->setSingleStep(10);
    return box;
}

QLabel *namedLabel(QWidget *parent, const char *name, const char *text)
{
    auto *label = makeNamed<QLabel>(parent, name);
    label->setText(QString::fromUtf8(text));
    return label;
}

QRadioButton *formButton(QWidget *parent, const char *name, const char *text)
{
    auto *button = makeNamed<QRadioButton>(parent, name);
    button->setText(QString::fromUtf8(text));
    return button;
}

QTableWidgetItem *trashItem()
{
    auto *item = new QTableWidgetItem(QIcon(QStringLiteral(":/but_trash_nr.png")), QString());
    // Enabled alone lets the cell be clicked, which is how a row gets deleted, but neither edited
    // nor selected.
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

void Ui_CutLineDialog::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("CutLineDialog"));
    dialog->resize(325, 566);
    dialog->setWindowTitle(QStringLiteral("Schnittlinie"));
    dialog->setWindowIcon(QIcon(QStringLiteral(":/cutline_nr.png")));
    const QFont font(QStringLiteral("Arial"), 10);
    verticalLayout = new QVBoxLayout(dialog);

    groupBox = makeNamed<QGroupBox>(dialog, "groupBox");
    groupBox->setTitle(QStringLiteral("Allgemeine Angaben"));
    groupBox->setFlat(true);
    groupBox->setFont(font);
    gridLayout = new QGridLayout(groupBox);
    label_13 = namedLabel(groupBox, "label_13", "Name");
    le_name = makeNamed<QLineEdit>(groupBox, "le_name");
    rb_horizontal = formButton(groupBox, "rb_horizontal", "Horizontal");
    lb_y = namedLabel(groupBox, "lb_y", "y [mm] =");
    sb_y = coordinateBox(groupBox, "sb_y", -9999999, 9999999);
    rb_vertikal = formButton(groupBox, "rb_vertikal", "Vertikal");
    lb_x = namedLabel(groupBox, "lb_x", "x [mm] =");
    sb_x = coordinateBox(groupBox, "sb_x", -9999999, 9999999);
    rb_splineOpen = formButton(groupBox, "rb_splineOpen", "offener Spline");
    rb_splineClosed = formButton(groupBox, "rb_splineClosed", "geschlossener Spline");
    rb_splineCircle = formButton(groupBox, "rb_splineCircle", "Kreis");
    gridLayout->addWidget(label_13, 0, 0);
    gridLayout->addWidget(le_name, 0, 1, 1, 3);
    gridLayout->addWidget(rb_horizontal, 1, 0);
    gridLayout->addWidget(lb_y, 1, 2);
    gridLayout->addWidget(sb_y, 1, 3);
    gridLayout->addWidget(rb_vertikal, 2, 0);
    gridLayout->addWidget(lb_x, 2, 2);
    gridLayout->addWidget(sb_x, 2, 3);
    gridLayout->addWidget(rb_splineOpen, 3, 0, 1, 2);
    gridLayout->addWidget(rb_splineClosed, 4, 0, 1, 2);
    gridLayout->addWidget(rb_splineCircle, 5, 0);

    // The circle fields share one container, so set_activity can switch them all with a single
    // call.
    wd_Circle = makeNamed<QWidget>(groupBox, "wd_Circle");
    gridLayout_2 = new QGridLayout(wd_Circle);
    gridLayout_2->setContentsMargins(20, 0, 0, 0);
    lb_center_4 = namedLabel(wd_Circle, "lb_center_4", "x [mm]");
    lb_center_4->setAlignment(Qt::AlignCenter);
    lb_center_5 = namedLabel(wd_Circle, "lb_center_5", "y [mm]");
    lb_center_5->setAlignment(Qt::AlignCenter);
    lb_center = namedLabel(wd_Circle, "lb_center", "Mittelpunkt (x/y)");
    sb_xm = coordinateBox(wd_Circle, "sb_xm", -9999999, 9999999);
    lb_center_2 = namedLabel(wd_Circle, "lb_center_2", "/");
    sb_ym = coordinateBox(wd_Circle, "sb_ym", -9999999, 9999999);
    lb_d = namedLabel(wd_Circle, "lb_d", "Durchmesser");
    // A spin box pulls values into its range, so a record with diameter 0 shows 100. Since
    // accept() stores this box for each form, 100 is then written even for a line that is no
    // circle.
    sb_d = coordinateBox(wd_Circle, "sb_d", 100, 9999);
    setFieldUnit({sb_d}, "mm");  // the refusal's unit: no label shows it
    gridLayout_2->addWidget(lb_center_4, 0, 1);
    gridLayout_2->addWidget(lb_center_5, 0, 3);
    gridLayout_2->addWidget(lb_center, 1, 0);
    gridLayout_2->addWidget(sb_xm, 1, 1);
    gridLayout_2->addWidget(lb_center_2, 1, 2);
    gridLayout_2->addWidget(sb_ym, 1, 3);
    gridLayout_2->addWidget(lb_d, 2, 0);
    gridLayout_2->addWidget(sb_d, 2, 1);
    gridLayout->addWidget(wd_Circle, 6, 0, 1, 4);
    verticalLayout->addWidget(groupBox);

    gb_xy = makeNamed<QGroupBox>(dialog, "gb_xy");
    gb_xy->setTitle(QStringLiteral("Koordinaten der Stützpunkte"));
    gb_xy->setFlat(true);
    gb_xy->setFont(font);
    verticalLayout_2 = new QVBoxLayout(gb_xy);
    tw_xy = makeNamed<QTableWidget>(gb_xy, "tw_xy");
    tw_xy->setColumnCount(3);
    tw_xy->setSelectionMode(QAbstractItemView::MultiSelection);
    tw_xy->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int c = 0; c < 3; ++c) {
        auto *header = new QTableWidgetItem(c == 0 ? QStringLiteral("x[mm]")
                                            : c == 1 ? QStringLiteral("y[mm]") : QString());
        if (c < 2) {
            header->setTextAlignment(Qt::AlignCenter);
            header->setFont(font);
        }
        tw_xy->setHorizontalHeaderItem(c, header);
    }
    tw_xy->horizontalHeader()->setStretchLastSection(false);
    tw_xy->horizontalHeader()->setCascadingSectionResizes(false);
    pbAddPointPre = makeNamed<QPushButton>(gb_xy, "pbAddPointPre");
    pbAddPointPre->setText(QStringLiteral("Punkt anfügen vor aktueller Zeile"));
    pbAddPointPost = makeNamed<QPushButton>(gb_xy, "pbAddPointPost");
    pbAddPointPost->setText(QStringLiteral("Punkt anfügen hinter aktueller Zeile"));
    verticalLayout_2->addWidget(tw_xy);
    verticalLayout_2->addWidget(pbAddPointPre);
    verticalLayout_2->addWidget(pbAddPointPost);
    verticalLayout->addWidget(gb_xy);

    buttonBox = makeNamed<QDialogButtonBox>(dialog, "buttonBox");
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                  QDialogButtonBox::Help);
    buttonBox->setFont(font);
    verticalLayout->addWidget(buttonBox);
    // QDialog::accept is virtual, so OK arrives in CutLineDialog::accept and the record is written
    // before the dialog closes.
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

CutLineDialog::CutLineDialog(QWidget *parent, KOLP_CUTLINE *line, double width, double height)
    : QDialog(parent), ui(new Ui_CutLineDialog), cutLine(line), wallWidth(width), wallHeight(height)
{
    ui->setupUi(this);
    // One delegate serves both coordinate columns. The table does not take ownership of a
    // delegate, so it is tied to the dialog instead.
    auto *delegate = new SpinBoxDelegate(this, 0, -99999.9, 99999, 1);
    ui->tw_xy->setItemDelegateForColumn(0, delegate);
    ui->tw_xy->setItemDelegateForColumn(1, delegate);
    // A change of form toggles two buttons, one off and one on, so set_activity runs twice; it
    // reads the state of the buttons afresh, and the last run leaves the right fields enabled.
    for (QRadioButton *b : {ui->rb_horizontal, ui->rb_vertikal, ui->rb_splineOpen,
                            ui->rb_splineClosed, ui->rb_splineCircle})
        connect(b, &QRadioButton::toggled, this, &CutLineDialog::set_activity);
    connect(ui->pbAddPointPre, &QPushButton::clicked, this, qOverload<>(&CutLineDialog::AddPoint));
    connect(ui->pbAddPointPost, &QPushButton::clicked, this, qOverload<>(&CutLineDialog::AddPoint));
    connect(ui->tw_xy, &QTableWidget::cellClicked, this, &CutLineDialog::delXY);
    connect(ui->buttonBox, &QDialogButtonBox::clicked, this, &CutLineDialog::slotHelp);
    for (int c = 0; c < 3; ++c)
        ui->tw_xy->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);

    if (cutLine) {
        ui->le_name->setText(fromDosText(cutLine->name));
        // The position in this array is the record's kind: 0 horizontal, 1 vertical, 2 open
        // spline, 3 closed spline, 4 circle. accept() writes the same numbers, so both places must
        // change together.
        QRadioButton *const forms[] = {ui->rb_horizontal, ui->rb_vertikal, ui->rb_splineOpen,
                                       ui->rb_splineClosed, ui->rb_splineCircle};
        // With a kind outside 0..4 no button is checked, and accept() then leaves the kind as it
        // is unless the user picks a form.
        if (cutLine->kind >= 0 && cutLine->kind <= 4)
            forms[cutLine->kind]->setChecked(true);
        ui->sb_x->setValue(spinBoxInt(cutLine->x));
        ui->sb_y->setValue(spinBoxInt(cutLine->y));
        ui->sb_xm->setValue(spinBoxInt(cutLine->xm));
        ui->sb_ym->setValue(spinBoxInt(cutLine->ym));
        ui->sb_d->setValue(spinBoxInt(cutLine->d));
        // The points are loaded for each form, not just for splines. Someone who turns a circle
        // into a spline therefore starts with its four points in the table.
        for (const QPointF &p : cutLine->points)
            addXY(p.x(), p.y());
    }
    // Needed even though the buttons are connected: without a record or with an unknown kind
    // nothing has toggled yet, and all the fields would stay enabled.
    set_activity();
    adjustSize();
}

CutLineDialog::~CutLineDialog()
{
    // Frees the struct of pointers; the widgets themselves are children of the dialog and go with
    // it.
    delete ui;
}

void CutLineDialog::accept()
{
    if (cutLine) {
        setDosName(cutLine->name, sizeof cutLine->name, ui->le_name->text());
        if (ui->rb_splineOpen->isChecked())
            cutLine->kind = 2;
        else if (ui->rb_splineClosed->isChecked())
            cutLine->kind = 3;
        else if (ui->rb_horizontal->isChecked())
            cutLine->kind = 0;
        else if (ui->rb_vertikal->isChecked())
            cutLine->kind = 1;
        else if (ui->rb_splineCircle->isChecked())
            cutLine->kind = 4;
        // These values are stored whatever the form, so entries in disabled fields are still there
        // when the line is opened again.
        cutLine->x = ui->sb_x->value();
        cutLine->y = ui->sb_y->value();
        cutLine->xm = ui->sb_xm->value();
        cutLine->ym = ui->sb_ym->value();
        cutLine->d = ui->sb_d->value();
        QList<QPointF> &p = cutLine->points;
        p.clear();
        const double W = wallWidth, H = wallHeight;
        switch (cutLine->kind) {
        case 0:
            // The line stops half a millimetre inside each edge: with W = 5000 it runs from x =
            // -2499.5 to 2499.5.
            p << QPointF(0.5 - W / 2, cutLine->y) << QPointF(W / 2 - 0.5, cutLine->y);
            break;
        case 1:
            // The vertical line starts at the larger y: with H = 2800 it runs from 1399.5 to
            // -1399.5.
            p << QPointF(cutLine->x, H / 2 - 0.5) << QPointF(cutLine->x, 0.5 - H / 2);
            break;
        case 2:
        case 3:
            // Both splines store the rows in table order, without repeating the first point at the
            // end; the kind alone tells that a spline is closed.
            for (int r = 0; r < ui->tw_xy->rowCount(); ++r) {
                auto number = [this, r](int c) {
                    const QTableWidgetItem *item = ui->tw_xy->item(r, c);
                    return item ? item->text().toDouble() : 0.0;
                };
                p << QPointF(number(0), number(1));
            }
            break;
        case 4: {
            // The circle is kept as four points on its axes. Centre (100, 200) with diameter 500
            // gives r = 250 and the points (100, 450), (-150, 200), (100, -50) and (350, 200).
            const double xm = cutLine->xm, ym = cutLine->ym, r = cutLine->d / 2;
            p << QPointF(xm, ym + r) << QPointF(xm - r, ym) << QPointF(xm, ym - r)
              << QPointF(xm + r, ym);
            break;
        }
        default:
            break;
        }
        // Set after the switch so that the count agrees with the new list for each form; an
        // unknown kind ends with no points and a count of 0.
        cutLine->pointCount = p.size();
    }
    QDialog::accept();
}

void CutLineDialog::shrink()
{
    adjustSize();
}

void CutLineDialog::addXY(double x, double y)
{
    QTableWidget *t = ui->tw_xy;
    const int row = t->rowCount();
    t->insertRow(row);
    // The text has no decimals and accept() reads it back, so a spline point at 12.4 becomes 12 on
    // OK even if nobody touched it.
    t->setItem(row, 0, new QTableWidgetItem(QString::number(x, 'f', 0)));
    t->setItem(row, 1, new QTableWidgetItem(QString::number(y, 'f', 0)));
    t->setItem(row, 2, trashItem());
    t->resizeRowsToContents();
}

void CutLineDialog::addXY(double x)
{
    addXY(x, 0.0);
}

void CutLineDialog::addXY()
{
    addXY(0.0, 0.0);
}

void CutLineDialog::delXY(int row, int column)
{
    // The signal comes for clicks in each column; just the bin in the third one removes its row,
    // so clicking a coordinate is harmless.
    if (column == 2)
        ui->tw_xy->removeRow(row);
}

void CutLineDialog::AddPoint(int row)
{
    QTableWidget *t = ui->tw_xy;
    // A row of -1 asks for the end of the table, but a click on either button replaces it with a
    // place next to the current row.
    if (row == -1)
        row = t->rowCount();
    // sender() still names the clicked button here because the slot without argument calls this
    // one directly. With row 1 current, "before" inserts at 1 and "after" at 2. Without a current
    // row currentRow() is -1, so "after" gives 0 and can put the first point into an empty table.
    if (sender() == ui->pbAddPointPre)
        row = t->currentRow();
    else if (sender() == ui->pbAddPointPost)
        row = t->currentRow() + 1;
    // Without a current row "before" has no place to go.
    if (row < 0 || row > t->rowCount())
        return;
    t->insertRow(row);
    for (int c = 0; c < 2; ++c) {
        auto *item = new QTableWidgetItem(QStringLiteral("0"));
        // The flags leave out selection, unlike the default ones of the rows made by addXY, so
        // these cells can be edited but do not join a row selection.
        item->setFlags(Qt::ItemIsEditable | Qt::ItemIsEnabled);
        t->setItem(row, c, item);
    }
    t->setItem(row, 2, trashItem());
    t->resizeRowsToContents();
}

void CutLineDialog::AddPoint()
{
    AddPoint(-1);
}

void CutLineDialog::set_activity()
{
    // With no form checked every field here is disabled, which is also the state of a dialog
    // opened without a record.
    ui->gb_xy->setEnabled(ui->rb_splineOpen->isChecked() || ui->rb_splineClosed->isChecked());
    ui->wd_Circle->setEnabled(ui->rb_splineCircle->isChecked());
    ui->lb_y->setEnabled(ui->rb_horizontal->isChecked());
    ui->sb_y->setEnabled(ui->rb_horizontal->isChecked());
    ui->lb_x->setEnabled(ui->rb_vertikal->isChecked());
    ui->sb_x->setEnabled(ui->rb_vertikal->isChecked());
}

void CutLineDialog::slotHelp(QAbstractButton *button)
{
    // The signal comes for OK and Cancel too; those are handled by the accepted and rejected
    // connections, so the role is tested to react to Help alone.
    if (ui->buttonBox->buttonRole(button) == QDialogButtonBox::HelpRole)
        Helpview("Menu_ergebnisse");
}
