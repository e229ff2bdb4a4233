// The form of the opening dialog.
#include "editor/lochitemdialogform.h"

#include "editor/editorresources.h"
#include "editor/formbuild.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Builds the opening form and gives it its texts. setupUi() puts the groups for name and shape,
// anchor point, size, circle segment, polygon corners and edge beams side by side, with the button
// box below, and calls retranslateUi() once they exist. All groups are created whatever the shape;
// LochItemDialog then shows those that fit. Small local helpers create named widgets and layouts,
// and tr() looks texts up under the context LochItemDialog, falling back to the German source
// text.
QString tr(const char *text)
{
    return QCoreApplication::translate("LochItemDialog", text);
}

// A widget with its object name; fonted widgets get the form's font once more.
template <class W> W *widget(QWidget *parent, const char *name, const QFont *font = nullptr)
{
    // The parent owns the new widget, so the form's pointers must not be deleted one by one.
    W *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    // A widget made without a font still takes over the dialog's font, since Qt passes fonts on
    // from parent to child.
    if (font)
        w->setFont(*font);
    return w;
}

// A flat group box.
QGroupBox *group(QWidget *parent, const char *name, const QFont &font)
{
    QGroupBox *g = widget<QGroupBox>(parent, name, &font);
    g->setFlat(true);
    return g;
}

// A millimetre spin box: text right and vertically centred, step 10.
QSpinBox *mmBox(QWidget *parent, const char *name, const QFont &font, int min, int max)
{
    QSpinBox *s = widget<QSpinBox>(parent, name, &font);
    s->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    // Values set from code are clamped to this range too, so a record value outside it is shown as
    // the nearest limit.
    s->setRange(min, max);
    // The step applies to arrows and mouse wheel; any whole millimetre can still be typed.
    s->setSingleStep(10);
    return s;
}

QSpacerItem *expandingSpacer()
{
    // The layout that receives the spacer also takes ownership of it.
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

template <class L> L *layout(QWidget *on, const char *name)
{
    // With a widget, the layout is installed on it at once. With nullptr it has no owner until
    // addLayout() puts it into another layout.
    L *l = new L(on);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

} // namespace

void Ui_LochItemDialog::setupUi(QDialog *dialog)
{
    // A name the caller has already given to the dialog is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("LochItemDialog"));
    dialog->resize(1020, 268);
    const QFont font(QStringLiteral("Arial"), 10);
    dialog->setFont(font);
    // Must come before the icon is loaded, because its ":/" path points into the Qt resources.
    initEditorResources();
    dialog->setWindowIcon(QIcon(QStringLiteral(":/loch_nr.png")));

    verticalLayout_3 = layout<QVBoxLayout>(dialog, "verticalLayout_3");
    // Made without a widget because the dialog already has verticalLayout_3 as its layout; it is
    // added there near the end.
    horizontalLayout = layout<QHBoxLayout>(nullptr, "horizontalLayout");

    // General: name and shape.
    gb_geometrie = group(dialog, "gb_geometrie", font);
    verticalLayout = layout<QVBoxLayout>(gb_geometrie, "verticalLayout");
    label_13 = widget<QLabel>(gb_geometrie, "label_13", &font);
    verticalLayout->addWidget(label_13);
    le_name = widget<QLineEdit>(gb_geometrie, "le_name", &font);
    verticalLayout->addWidget(le_name);
    // The four shape buttons need no QButtonGroup: they share one parent, and Qt makes radio
    // buttons of the same parent exclude each other.
    rb_form_rechteck = widget<QRadioButton>(gb_geometrie, "rb_form_rechteck", &font);
    verticalLayout->addWidget(rb_form_rechteck);
    rb_form_polygon = widget<QRadioButton>(gb_geometrie, "rb_form_polygon", &font);
    verticalLayout->addWidget(rb_form_polygon);
    rb_form_kreis = widget<QRadioButton>(gb_geometrie, "rb_form_kreis", &font);
    verticalLayout->addWidget(rb_form_kreis);
    rb_form_kreisSeg = widget<QRadioButton>(gb_geometrie, "rb_form_kreisSeg", &font);
    verticalLayout->addWidget(rb_form_kreisSeg);
    // This spacer and the one after label_4 share the spare height, so the note on units floats
    // between the shape buttons and the lower edge.
    verticalSpacer = expandingSpacer();
    verticalLayout->addItem(verticalSpacer);
    label_4 = widget<QLabel>(gb_geometrie, "label_4", &font);
    verticalLayout->addWidget(label_4);
    verticalSpacer_2 = expandingSpacer();
    verticalLayout->addItem(verticalSpacer_2);
    horizontalLayout->addWidget(gb_geometrie);

    // Anchor point.
    gb_ankerpunkt = group(dialog, "gb_ankerpunkt", font);
    formLayout_2 = layout<QFormLayout>(gb_ankerpunkt, "formLayout_2");
    lbl_ankerpunkt = widget<QLabel>(gb_ankerpunkt, "lbl_ankerpunkt", &font);
    // Placed in the field column, the hint stands directly above the coordinate boxes. For a
    // circle its text is emptied while the row remains.
    formLayout_2->setWidget(0, QFormLayout::FieldRole, lbl_ankerpunkt);
    lbl_breite_3 = widget<QLabel>(gb_ankerpunkt, "lbl_breite_3", &font);
    formLayout_2->setWidget(1, QFormLayout::LabelRole, lbl_breite_3);
    // Negative values are allowed because positions are relative to the input origin; the sizes
    // below start at 0.
    sb_x0 = mmBox(gb_ankerpunkt, "sb_x0", font, -99999, 99999);
    formLayout_2->setWidget(1, QFormLayout::FieldRole, sb_x0);
    lbl_hoehe_2 = widget<QLabel>(gb_ankerpunkt, "lbl_hoehe_2", &font);
    formLayout_2->setWidget(2, QFormLayout::LabelRole, lbl_hoehe_2);
    sb_y0 = mmBox(gb_ankerpunkt, "sb_y0", font, -99999, 99999);
    formLayout_2->setWidget(2, QFormLayout::FieldRole, sb_y0);
    verticalSpacer_3 = expandingSpacer();
    formLayout_2->setItem(3, QFormLayout::FieldRole, verticalSpacer_3);
    horizontalLayout->addWidget(gb_ankerpunkt);

    // Size.
    gb_masse = group(dialog, "gb_masse", font);
    formLayout = layout<QFormLayout>(gb_masse, "formLayout");
    lbl_breite = widget<QLabel>(gb_masse, "lbl_breite", &font);
    formLayout->setWidget(0, QFormLayout::LabelRole, lbl_breite);
    // For a circle this box holds the diameter, and onWandformChanged() changes its label to
    // match.
    sb_breite = mmBox(gb_masse, "sb_breite", font, 0, 999999);
    formLayout->setWidget(0, QFormLayout::FieldRole, sb_breite);
    lbl_hoehe = widget<QLabel>(gb_masse, "lbl_hoehe", &font);
    formLayout->setWidget(1, QFormLayout::LabelRole, lbl_hoehe);
    sb_hoehe = mmBox(gb_masse, "sb_hoehe", font, 0, 999999);
    formLayout->setWidget(1, QFormLayout::FieldRole, sb_hoehe);
    horizontalLayout->addWidget(gb_masse);

    // Circle segment: chord and the two sags. Created in the keyboard focus order.
    gb_segment = group(dialog, "gb_segment", font);
    gridLayout_2 = layout<QGridLayout>(gb_segment, "gridLayout_2");
    // Qt's default tab order follows the order of creation, while the grid positions are given
    // explicitly. Moving one of these blocks leaves the picture as it is but changes the way the
    // Tab key goes.
    sb_seg_xa = mmBox(gb_segment, "sb_seg_xa", font, -99999, 99999);
    // Row 0 holds the headings, row 1 the start, row 2 the end of the chord, rows 3 and 4 the
    // sags. Column 1 is x and column 2 is y.
    gridLayout_2->addWidget(sb_seg_xa, 1, 1);
    label_3 = widget<QLabel>(gb_segment, "label_3", &font);
    label_3->setAlignment(Qt::AlignCenter);
    gridLayout_2->addWidget(label_3, 0, 2);
    label = widget<QLabel>(gb_segment, "label", &font);
    gridLayout_2->addWidget(label, 1, 0);
    sb_seg_ya = mmBox(gb_segment, "sb_seg_ya", font, -99999, 99999);
    gridLayout_2->addWidget(sb_seg_ya, 1, 2);
    label_7 = widget<QLabel>(gb_segment, "label_7", &font);
    gridLayout_2->addWidget(label_7, 2, 0);
    verticalSpacer_4 = expandingSpacer();
    gridLayout_2->addItem(verticalSpacer_4, 5, 2);
    sb_seg_ye = mmBox(gb_segment, "sb_seg_ye", font, -99999, 99999);
    gridLayout_2->addWidget(sb_seg_ye, 2, 2);
    sb_seg_xe = mmBox(gb_segment, "sb_seg_xe", font, -99999, 99999);
    gridLayout_2->addWidget(sb_seg_xe, 2, 1);
    // A sag of 0 cannot be entered, so an arc is switched off with its check box.
    sb_seg_h2 = mmBox(gb_segment, "sb_seg_h2", font, 50, 9999);
    gridLayout_2->addWidget(sb_seg_h2, 4, 2);
    label_2 = widget<QLabel>(gb_segment, "label_2", &font);
    label_2->setAlignment(Qt::AlignCenter);
    gridLayout_2->addWidget(label_2, 0, 1);
    sb_seg_h1 = mmBox(gb_segment, "sb_seg_h1", font, 50, 9999);
    gridLayout_2->addWidget(sb_seg_h1, 3, 2);
    pbSwap = widget<QPushButton>(gb_segment, "pbSwap");
    pbSwap->setMaximumWidth(30);
    // Spans rows 1 and 2, beside both ends of the chord that it exchanges.
    gridLayout_2->addWidget(pbSwap, 1, 3, 2, 1);
    cbSeg1 = widget<QCheckBox>(gb_segment, "cbSeg1", &font);
    cbSeg1->setTristate(false);
    // Spans columns 0 and 1, which puts the text right beside its sag box in column 2.
    gridLayout_2->addWidget(cbSeg1, 3, 0, 1, 2);
    cbSeg2 = widget<QCheckBox>(gb_segment, "cbSeg2", &font);
    gridLayout_2->addWidget(cbSeg2, 4, 0, 1, 2);
    horizontalLayout->addWidget(gb_segment);

    // Polygon corners.
    gbKoordinaten = group(dialog, "gbKoordinaten", font);
    verticalLayout_2 = layout<QVBoxLayout>(gbKoordinaten, "verticalLayout_2");
    twKoordinaten = widget<QTableWidget>(gbKoordinaten, "twKoordinaten");
    // The third column, index 2, is the one DelPoint() reacts to; changing the column order means
    // changing that test as well.
    twKoordinaten->setColumnCount(3);
    // The table starts empty and is filled from the record by fillTable().
    twKoordinaten->setRowCount(0);
    twKoordinaten->setAlternatingRowColors(true);
    // One row at a time can be selected, which suits the add buttons, as they insert before or
    // after a single current row.
    twKoordinaten->setSelectionMode(QAbstractItemView::SingleSelection);
    twKoordinaten->setSelectionBehavior(QAbstractItemView::SelectRows);
    verticalLayout_2->addWidget(twKoordinaten);
    pbAddPointPre = widget<QPushButton>(gbKoordinaten, "pbAddPointPre");
    verticalLayout_2->addWidget(pbAddPointPre);
    pbAddPointPost = widget<QPushButton>(gbKoordinaten, "pbAddPointPost");
    verticalLayout_2->addWidget(pbAddPointPost);
    horizontalLayout->addWidget(gbKoordinaten);

    // Edge beams: one row per edge, check box and button.
    gb_beam = group(dialog, "gb_beam", font);
    // The constructor of LochItemDialog hides this group, but its check boxes must exist all the
    // same: data2maske(), set_activity() and accept() use them without a null test.
    gridLayout = layout<QGridLayout>(gb_beam, "gridLayout");
    cb_beamTop = widget<QCheckBox>(gb_beam, "cb_beamTop");
    gridLayout->addWidget(cb_beamTop, 0, 0);
    pb_beamTop = widget<QPushButton>(gb_beam, "pb_beamTop");
    gridLayout->addWidget(pb_beamTop, 0, 1);
    cb_beamBottom = widget<QCheckBox>(gb_beam, "cb_beamBottom");
    gridLayout->addWidget(cb_beamBottom, 1, 0);
    pb_beamBottom = widget<QPushButton>(gb_beam, "pb_beamBottom");
    gridLayout->addWidget(pb_beamBottom, 1, 1);
    cb_beamLeft = widget<QCheckBox>(gb_beam, "cb_beamLeft");
    gridLayout->addWidget(cb_beamLeft, 2, 0);
    pb_beamLeft = widget<QPushButton>(gb_beam, "pb_beamLeft");
    gridLayout->addWidget(pb_beamLeft, 2, 1);
    cb_beamRight = widget<QCheckBox>(gb_beam, "cb_beamRight");
    gridLayout->addWidget(cb_beamRight, 3, 0);
    pb_beamRight = widget<QPushButton>(gb_beam, "pb_beamRight");
    gridLayout->addWidget(pb_beamRight, 3, 1);
    horizontalLayout->addWidget(gb_beam);

    // Hands the row of groups to the dialog's layout, which owns it from here on.
    verticalLayout_3->addLayout(horizontalLayout);
    buttonBox = widget<QDialogButtonBox>(dialog, "buttonBox", &font);
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                  QDialogButtonBox::Help);
    verticalLayout_3->addWidget(buttonBox);

    // "Alle Maße in [mm]"
    setFieldUnit({sb_x0, sb_y0, sb_breite, sb_hoehe, sb_seg_xa, sb_seg_ya, sb_seg_xe, sb_seg_ye,
                  sb_seg_h1, sb_seg_h2},
                 "mm");
    // Comes after the last widget is created, because each pointer is used there without a test.
    retranslateUi(dialog);

    // The slot is virtual, so OK runs LochItemDialog::accept() and the dialog stays open when that
    // returns early.
    QObject::connect(buttonBox, SIGNAL(accepted()), dialog, SLOT(accept()));
    QObject::connect(buttonBox, SIGNAL(rejected()), dialog, SLOT(reject()));
    // Finds slots by the object names of the child widgets, so it has to follow their naming.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_LochItemDialog::retranslateUi(QDialog *dialog)
{
    // The "[*]" is Qt's place for the asterisk of a modified window and stays invisible otherwise.
    dialog->setWindowTitle(tr("Öffnung [*]"));
    gb_geometrie->setTitle(tr("Allgemeine Angaben"));
    label_13->setText(tr("Name"));
    rb_form_rechteck->setText(tr("Rechteck"));
    rb_form_polygon->setText(tr("Polygon"));
    rb_form_kreis->setText(tr("Kreis"));
    rb_form_kreisSeg->setText(tr("Kreissegment(e)"));
    label_4->setText(tr("Alle Maße in [mm]"));
    // This title and the texts of lbl_ankerpunkt and lbl_breite are starting values that
    // onWandformChanged() replaces according to the shape. If the texts are set again later, that
    // slot has to run afterwards, or a circle would be labelled like a rectangle.
    gb_ankerpunkt->setTitle(tr("Ankerpunkt"));
    lbl_ankerpunkt->setText(tr("oben links"));
    lbl_breite_3->setText(tr("x"));
    lbl_hoehe_2->setText(tr("y"));
    gb_masse->setTitle(tr("Maße"));
    lbl_breite->setText(tr("Breite"));
    lbl_hoehe->setText(tr("Höhe"));
    gb_segment->setTitle(tr("Segementkoordinaten"));
    label_2->setText(tr("x"));
    label_3->setText(tr("y"));
    label->setText(tr("Anfang"));
    label_7->setText(tr("Ende"));
    pbSwap->setText(tr("sw"));
    cbSeg1->setText(tr("Segmenthöhe 1"));
    cbSeg2->setText(tr("Segmenthöhe 2"));
    gbKoordinaten->setTitle(tr("Eckpunktkoordinaten"));
    pbAddPointPre->setText(tr("Punkt anfügen vor aktueller Zeile"));
    pbAddPointPost->setText(tr("Punkt anfügen hinter aktueller Zeile"));
    gb_beam->setTitle(tr("Randbalken"));
    cb_beamTop->setText(tr("oben"));
    // addBeam() puts the beam's name on these buttons and goes back to this same word when there
    // is no beam, so the two texts should be changed together.
    pb_beamTop->setText(tr("Parameter"));
    cb_beamBottom->setText(tr("unten"));
    pb_beamBottom->setText(tr("Parameter"));
    cb_beamLeft->setText(tr("links"));
    pb_beamLeft->setText(tr("Parameter"));
    cb_beamRight->setText(tr("rechts"));
    pb_beamRight->setText(tr("Parameter"));
}
