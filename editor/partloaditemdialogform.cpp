// The form of the partial area load dialog.
#include "editor/partloaditemdialogform.h"

#include "editor/formbuild.h"
#include "editor/formwidgets.h"
#include "editor/orvospinbox.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The form class is no QObject and has no tr of its own. The context string must match the one in
// the translation files; where no translation is found, Qt returns the text itself.
QString tr(const char *text)
{
    return QCoreApplication::translate("PartLoadItemDialog", text);
}

// Creates a named child widget and gives it the form's font. The type is named by the caller, as
// in arial<QLabel>, since it cannot be deduced from the arguments.
template <class W> W *arial(QWidget *parent, const char *name)
{
    W *w = makeFormWidget<W>(parent, name);
    w->setFont(formFont());
    return w;
}

QLabel *centred(QWidget *parent, const char *name)
{
    auto *l = arial<QLabel>(parent, name);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// An ordinate field: 3 decimals, -9999 ... 9999, step 1.
ORVOSpinBox *ordinateBox(QWidget *parent, const char *name, double value)
{
    return formDecimalBox(parent, name, 3, -9999, 9999, 1, value);
}

// A point selector: 1 ... 99.
QSpinBox *pointBox(QWidget *parent, const char *name)
{
    // The upper bound of 99 holds only until the dialog's updatePointLimits sets it to the number
    // of corners; the lower bound of 1 stays.
    return formSpinBox(parent, name, 1, 99, 1);
}

} // namespace

// Creates the widgets and stores them in the members, which are null until then, so the dialog
// calls this before it touches any field. Texts and connections come at the end, when everything
// they refer to exists.
void Ui_PartLoadItemDialog::setupUi(QDialog *dialog)
{
    // A name the dialog already has is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("PartLoadItemDialog"));
    dialog->resize(734, 461);
    verticalLayout_7 = new QVBoxLayout(dialog);
    verticalLayout_7->setObjectName(QStringLiteral("verticalLayout_7"));
    // Made without a parent; addLayout puts it into the outer layout further down, and from then
    // on it belongs to that layout.
    horizontalLayout_2 = makeLayout<QHBoxLayout>("horizontalLayout_2");
    // The left column. The dialog later appends its preview to this layout, which places it below
    // the groups added here.
    vl_1 = makeLayout<QVBoxLayout>("vl_1");
    vl_1->setSpacing(4);

    groupBox = formFlatGroup(dialog, "groupBox");
    formLayout_3 = new QFormLayout(groupBox);
    formLayout_3->setObjectName(QStringLiteral("formLayout_3"));
    {
        // Only the left and right margins are set to 4; top and bottom keep what the layout
        // reports.
        const QMargins m = formLayout_3->contentsMargins();
        formLayout_3->setContentsMargins(4, m.top(), 4, m.bottom());
    }
    label_13 = arial<QLabel>(groupBox, "label_13");
    formLayout_3->setWidget(0, QFormLayout::LabelRole, label_13);
    le_name = arial<QLineEdit>(groupBox, "le_name");
    formLayout_3->setWidget(0, QFormLayout::FieldRole, le_name);
    label_14 = arial<QLabel>(groupBox, "label_14");
    formLayout_3->setWidget(1, QFormLayout::LabelRole, label_14);
    cob_Einwirkung = arial<QComboBox>(groupBox, "cob_Einwirkung");
    formLayout_3->setWidget(1, QFormLayout::FieldRole, cob_Einwirkung);
    label_15 = arial<QLabel>(groupBox, "label_15");
    formLayout_3->setWidget(2, QFormLayout::LabelRole, label_15);
    cob_Lastfall = arial<QComboBox>(groupBox, "cob_Lastfall");
    formLayout_3->setWidget(2, QFormLayout::FieldRole, cob_Lastfall);
    vl_1->addWidget(groupBox);

    gb_ankerpunkt = formFlatGroup(dialog, "gb_ankerpunkt");
    verticalLayout = new QVBoxLayout(gb_ankerpunkt);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    gridLayout = makeLayout<QGridLayout>("gridLayout");
    // The place is decided by the grid cell, not by the order of creation: y stands in column 2,
    // to the right of x in column 1. Negative values are allowed, as the position is relative to
    // the input origin.
    sb_y0 = formSpinBox(gb_ankerpunkt, "sb_y0", -99999, 99999, 10);
    gridLayout->addWidget(sb_y0, 1, 2);
    label_2 = centred(gb_ankerpunkt, "label_2");
    gridLayout->addWidget(label_2, 0, 1);
    label_3 = centred(gb_ankerpunkt, "label_3");
    gridLayout->addWidget(label_3, 0, 2);
    sb_x0 = formSpinBox(gb_ankerpunkt, "sb_x0", -99999, 99999, 10);
    gridLayout->addWidget(sb_x0, 1, 1);
    // The dialog changes this text with the shape and empties it for a circle.
    lbl_ankerpunkt = arial<QLabel>(gb_ankerpunkt, "lbl_ankerpunkt");
    gridLayout->addWidget(lbl_ankerpunkt, 1, 0);
    verticalLayout->addLayout(gridLayout);
    vl_1->addWidget(gb_ankerpunkt);

    gb_masse = formFlatGroup(dialog, "gb_masse");
    horizontalLayout = new QHBoxLayout(gb_masse);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    verticalLayout_4 = makeLayout<QVBoxLayout>("verticalLayout_4");
    // The three buttons share one parent, which makes them exclude each other in Qt without a
    // button group. A button moved to another parent would drop out of this.
    rb_form_rechteck = arial<QRadioButton>(gb_masse, "rb_form_rechteck");
    verticalLayout_4->addWidget(rb_form_rechteck);
    rb_form_polygon = arial<QRadioButton>(gb_masse, "rb_form_polygon");
    verticalLayout_4->addWidget(rb_form_polygon);
    rb_form_kreis = arial<QRadioButton>(gb_masse, "rb_form_kreis");
    verticalLayout_4->addWidget(rb_form_kreis);
    horizontalLayout->addLayout(verticalLayout_4);
    gridLayout_2 = makeLayout<QGridLayout>("gridLayout_2");
    // A member because the dialog turns this label into "Durchmesser" for a circle.
    lbl_breite = arial<QLabel>(gb_masse, "lbl_breite");
    gridLayout_2->addWidget(lbl_breite, 0, 0);
    // Zero can be entered; the preview then draws nothing, since such a rectangle has no scale.
    sb_breite = formSpinBox(gb_masse, "sb_breite", 0, 999999, 10);
    gridLayout_2->addWidget(sb_breite, 0, 1);
    lbl_breite_e = centred(gb_masse, "lbl_breite_e");
    gridLayout_2->addWidget(lbl_breite_e, 0, 2);
    lbl_hoehe = arial<QLabel>(gb_masse, "lbl_hoehe");
    gridLayout_2->addWidget(lbl_hoehe, 1, 0);
    sb_hoehe = formSpinBox(gb_masse, "sb_hoehe", 0, 999999, 10);
    gridLayout_2->addWidget(sb_hoehe, 1, 1);
    lbl_hoehe_e = centred(gb_masse, "lbl_hoehe_e");
    gridLayout_2->addWidget(lbl_hoehe_e, 1, 2);
    horizontalLayout->addLayout(gridLayout_2);
    vl_1->addWidget(gb_masse);
    horizontalLayout_2->addLayout(vl_1);

    // The right column: ordinates above, corner table below.
    vl_2 = makeLayout<QVBoxLayout>("vl_2");
    vl_2->setSpacing(4);
    groupBox_3 = formFlatGroup(dialog, "groupBox_3");
    verticalLayout_3 = new QVBoxLayout(groupBox_3);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    cbLoadKonstant = arial<QCheckBox>(groupBox_3, "cbLoadKonstant");
    verticalLayout_3->addWidget(cbLoadKonstant);
    gridLayout_3 = makeLayout<QGridLayout>("gridLayout_3");
    lb_Punkt = centred(groupBox_3, "lb_Punkt");
    gridLayout_3->addWidget(lb_Punkt, 0, 0);
    lb_Last_qx = centred(groupBox_3, "lb_Last_qx");
    gridLayout_3->addWidget(lb_Last_qx, 0, 1);
    lb_Last_qy = centred(groupBox_3, "lb_Last_qy");
    gridLayout_3->addWidget(lb_Last_qy, 0, 2);
    lb_Last_qz = centred(groupBox_3, "lb_Last_qz");
    gridLayout_3->addWidget(lb_Last_qz, 0, 3);
    // Holds the addresses of the member pointers, so the loop below can assign the members
    // themselves. The table of names must have the same arrangement, or a field would carry the
    // name of another.
    ORVOSpinBox **boxes[3][3] = {{&sb_qx1, &sb_qy1, &sb_qz1},
                                 {&sb_qx2, &sb_qy2, &sb_qz2},
                                 {&sb_qx3, &sb_qy3, &sb_qz3}};
    const char *names[3][3] = {{"sb_qx1", "sb_qy1", "sb_qz1"},
                               {"sb_qx2", "sb_qy2", "sb_qz2"},
                               {"sb_qx3", "sb_qy3", "sb_qz3"}};
    // Each field starts at 0 except qy at 5; data2maske replaces these values when there is a
    // record. Grid row 0 holds the headings and column 0 the point numbers, hence the offset of
    // one: row 1, col 2 is sb_qz2 and goes to cell (2, 3).
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            *boxes[row][col] = ordinateBox(groupBox_3, names[row][col], col == 1 ? 5.0 : 0.0);
            gridLayout_3->addWidget(*boxes[row][col], row + 1, col + 1);
        }
    // Each selector stands in the same grid row as the ordinates that act at its point.
    sb_p1 = pointBox(groupBox_3, "sb_p1");
    gridLayout_3->addWidget(sb_p1, 1, 0);
    sb_p2 = pointBox(groupBox_3, "sb_p2");
    gridLayout_3->addWidget(sb_p2, 2, 0);
    sb_p3 = pointBox(groupBox_3, "sb_p3");
    gridLayout_3->addWidget(sb_p3, 3, 0);
    verticalLayout_3->addLayout(gridLayout_3);
    vl_2->addWidget(groupBox_3);

    gbKoordinaten = formFlatGroup(dialog, "gbKoordinaten");
    verticalLayout_2 = new QVBoxLayout(gbKoordinaten);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    twKoordinaten = arial<QTableWidget>(gbKoordinaten, "twKoordinaten");
    // The dialog treats a click in column 2 as the wish to delete the row, so the number and order
    // of columns must fit its updateTable.
    twKoordinaten->setColumnCount(3);
    twKoordinaten->setAlternatingRowColors(true);
    // One whole row at a time is selected, which fits the add buttons, as they work on a single
    // current row.
    twKoordinaten->setSelectionMode(QAbstractItemView::SingleSelection);
    twKoordinaten->setSelectionBehavior(QAbstractItemView::SelectRows);
    verticalLayout_2->addWidget(twKoordinaten);
    // The dialog compares the sender of a click with these two pointers to choose between
    // inserting before and after.
    pbAddPointPre = arial<QPushButton>(gbKoordinaten, "pbAddPointPre");
    verticalLayout_2->addWidget(pbAddPointPre);
    pbAddPointPost = arial<QPushButton>(gbKoordinaten, "pbAddPointPost");
    verticalLayout_2->addWidget(pbAddPointPost);
    vl_2->addWidget(gbKoordinaten);
    // Takes up the spare height, so the ordinates stay at the top when the coordinate group is
    // hidden. The spacer is no QObject; the layout owns it once it is added.
    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    vl_2->addItem(verticalSpacer);
    horizontalLayout_2->addLayout(vl_2);
    verticalLayout_7->addLayout(horizontalLayout_2);

    // Added to the outer layout, so the buttons span both columns. The help button is connected by
    // the dialog, not here.
    buttonBox = formHelpButtonBox(dialog, "buttonBox");
    verticalLayout_7->addWidget(buttonBox);

    // the numbers of the corner points (rows of the table) the loads act at
    setFieldName(sb_p1, QStringLiteral("Punkt 1"), "-");
    // These names are fixed strings and, unlike the labels, do not pass through tr.
    setFieldName(sb_p2, QStringLiteral("Punkt 2"), "-");
    setFieldName(sb_p3, QStringLiteral("Punkt 3"), "-");
    // Must follow the creation of all widgets, as it uses their pointers unchecked.
    retranslateUi(dialog);
    // accept is virtual, so naming the base class's function still runs the dialog's own accept
    // with its checks.
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Connects slots named on_<object name>_<signal> and depends on the object names set above.
    // The slots the dialog class declares do not follow this pattern; its constructor connects
    // them one by one.
    QMetaObject::connectSlotsByName(dialog);
}

// Sets the texts as they read for a rectangle. After a later call, for instance on a change of
// language, the dialog has to run onWandformChanged again to restore the wording for a circle.
void Ui_PartLoadItemDialog::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(tr("Teilflächenlast"));
    groupBox->setTitle(tr("Allgemeine Angaben"));
    label_13->setText(tr("Name"));
    label_14->setText(tr("Einwirkung"));
    label_15->setText(tr("Lastfall"));
    gb_ankerpunkt->setTitle(tr("Ankerpunkt"));
    label_2->setText(tr("x [mm]"));
    label_3->setText(tr("y [mm]"));
    lbl_ankerpunkt->setText(tr("oben links"));
    gb_masse->setTitle(tr("Form"));
    rb_form_rechteck->setText(tr("Rechteck"));
    rb_form_polygon->setText(tr("Polygon"));
    rb_form_kreis->setText(tr("Kreis"));
    lbl_breite->setText(tr("Breite"));
    lbl_breite_e->setText(tr("[mm]"));
    lbl_hoehe->setText(tr("Höhe"));
    lbl_hoehe_e->setText(tr("[mm]"));
    groupBox_3->setTitle(tr("Lastordinaten"));
    cbLoadKonstant->setText(tr("konstant"));
    lb_Punkt->setText(tr("Punkt"));
    lb_Last_qx->setText(tr("qx [kN/m²]"));
    lb_Last_qy->setText(tr("qy [kN/m²]"));
    lb_Last_qz->setText(tr("qz [kN/m²]"));
    gbKoordinaten->setTitle(tr("Eckpunktkoordinaten"));
    pbAddPointPre->setText(tr("Punkt anfügen vor aktueller Zeile"));
    pbAddPointPost->setText(tr("Punkt anfügen hinter aktueller Zeile"));
}
