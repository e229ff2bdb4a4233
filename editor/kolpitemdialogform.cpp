// The form of the wall settings dialog (see kolpitemdialogform.h).
#include "editor/kolpitemdialogform.h"

#include "editor/formbuild.h"
#include "editor/orvospinbox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Builds the dialog's widgets, layouts and source texts. The helpers return named, preset widgets;
// setupUi creates each one under its parent group, adds it to a layout as it goes, from the left
// column over the right one to the button row, and keeps the pointers in the form's fields for the
// dialog to use. It then calls retranslateUi, which dereferences those pointers and two table
// header items, so a new widget must exist before that call. Signals are connected last. Texts are
// translated under the context KOLPItemDialog with the source text as the key, so rewording one
// loses its translation.
QString tr(const char *text)
{
    return QCoreApplication::translate("KOLPItemDialog", text);
}

QFont arial10()
{
    QFont font;
    font.setFamily(QStringLiteral("Arial"));
    font.setPointSize(10);
    return font;
}

// A widget that carries the form's font again, as the form sets it on these.
template <class W> W *fontWidget(QWidget *parent, const char *name)
{
    W *w = makeNamed<W>(parent, name);
    w->setFont(arial10());
    return w;
}

QGroupBox *flatGroup(QWidget *parent, const char *name)
{
    QGroupBox *box = fontWidget<QGroupBox>(parent, name);
    box->setFlat(true);
    return box;
}

// For whole millimetres. The range has to be set because a QSpinBox ends at 99 by default: a width
// of 2500 would be cut to 99. Values above 99999 are clamped in the same way.
QSpinBox *sizeBox(QWidget *parent, const char *name)
{
    auto *box = makeNamed<QSpinBox>(parent, name);
    box->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    box->setRange(0, 99999);
    box->setSingleStep(1);
    return box;
}

// The button shows its icon alone, since retranslateUi gives these buttons an empty text. The path
// is a Qt resource path and is read as Latin-1.
QPushButton *iconButton(QWidget *parent, const char *name, const char *icon)
{
    auto *button = makeNamed<QPushButton>(parent, name);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setIconSize(QSize(31, 29));
    return button;
}

} // namespace

void Ui_KOLPItemDialog::setupUi(QDialog *dialog)
{
    // A name the caller has already given the dialog is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("KOLPItemDialog"));
    dialog->resize(758, 637);
    dialog->setFont(arial10());
    dialog->setWindowIcon(QIcon(QStringLiteral(":/icon_nr.png")));

    // This layout is installed on the dialog itself. Those from makeLayout are built without a
    // parent and get one when they are added to another layout, so each of them needs its
    // addLayout call.
    verticalLayout_6 = makeNamed<QVBoxLayout>(dialog, "verticalLayout_6");
    horizontalLayout_5 = makeLayout<QHBoxLayout>("horizontalLayout_5");
    verticalLayout_5 = makeLayout<QVBoxLayout>("verticalLayout_5");

    // The three modes need no button group: radio buttons under the same parent exclude each other
    // by default, and this box holds no others.
    gbCalcMode = flatGroup(dialog, "gbCalcMode");
    verticalLayout_3 = makeNamed<QVBoxLayout>(gbCalcMode, "verticalLayout_3");
    rbCalcScheibe = makeNamed<QRadioButton>(gbCalcMode, "rbCalcScheibe");
    rbCalcPlatte = makeNamed<QRadioButton>(gbCalcMode, "rbCalcPlatte");
    rbCalcFaltwerk = makeNamed<QRadioButton>(gbCalcMode, "rbCalcFaltwerk");
    for (QRadioButton *b : {rbCalcScheibe, rbCalcPlatte, rbCalcFaltwerk})
        verticalLayout_3->addWidget(b);
    verticalLayout_5->addWidget(gbCalcMode);

    gb_wandtyp = flatGroup(dialog, "gb_wandtyp");
    verticalLayout = makeNamed<QVBoxLayout>(gb_wandtyp, "verticalLayout");
    label_11 = makeNamed<QLabel>(gb_wandtyp, "label_11");
    verticalLayout->addWidget(label_11);
    le_name = makeNamed<QLineEdit>(gb_wandtyp, "le_name");
    verticalLayout->addWidget(le_name);
    rb_nkl1 = makeNamed<QRadioButton>(gb_wandtyp, "rb_nkl1");
    // The material box holds two independent pairs of radio buttons, service class and outer-layer
    // direction. Under one parent all four would exclude each other, so each pair gets its own
    // group; without them, choosing a direction would clear the service class.
    buttonGroup = new QButtonGroup(dialog);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    buttonGroup->addButton(rb_nkl1);
    verticalLayout->addWidget(rb_nkl1);
    rb_nkl2 = makeNamed<QRadioButton>(gb_wandtyp, "rb_nkl2");
    buttonGroup->addButton(rb_nkl2);
    verticalLayout->addWidget(rb_nkl2);

    // Product line, type and layer label sit in a container of their own, so that hiding or
    // disabling this one widget covers all of them.
    wd_hersteller = fontWidget<QWidget>(gb_wandtyp, "wd_hersteller");
    formLayout_2 = makeNamed<QFormLayout>(wd_hersteller, "formLayout_2");
    hll_hersteller = fontWidget<QLabel>(wd_hersteller, "hll_hersteller");
    formLayout_2->setWidget(0, QFormLayout::LabelRole, hll_hersteller);
    cob_hersteller = fontWidget<QComboBox>(wd_hersteller, "cob_hersteller");
    // The lists are still empty here, so the minimum width keeps the boxes from starting out very
    // narrow; the height of 0 sets no minimum.
    cob_hersteller->setMinimumSize(150, 0);
    formLayout_2->setWidget(0, QFormLayout::FieldRole, cob_hersteller);
    hll_hersteller_typ = fontWidget<QLabel>(wd_hersteller, "hll_hersteller_typ");
    formLayout_2->setWidget(1, QFormLayout::LabelRole, hll_hersteller_typ);
    cob_hersteller_typ = fontWidget<QComboBox>(wd_hersteller, "cob_hersteller_typ");
    cob_hersteller_typ->setMinimumSize(150, 0);
    formLayout_2->setWidget(1, QFormLayout::FieldRole, cob_hersteller_typ);
    // This label takes the layers as rich text and stands in the field column; the one ending in
    // _2 is its caption in the label column. The text format stays at Qt's default, which detects
    // the markup by itself.
    lb_KOLP_Aufbau = fontWidget<QLabel>(wd_hersteller, "lb_KOLP_Aufbau");
    formLayout_2->setWidget(2, QFormLayout::FieldRole, lb_KOLP_Aufbau);
    lb_KOLP_Aufbau_2 = fontWidget<QLabel>(wd_hersteller, "lb_KOLP_Aufbau_2");
    formLayout_2->setWidget(2, QFormLayout::LabelRole, lb_KOLP_Aufbau_2);
    verticalLayout->addWidget(wd_hersteller);

    horizontalLayout_3 = makeLayout<QHBoxLayout>("horizontalLayout_3");
    // The check box has no text of its own; the push button next to it carries the wording for
    // both.
    cb_hersteller_benutzerdef = fontWidget<QCheckBox>(gb_wandtyp, "cb_hersteller_benutzerdef");
    horizontalLayout_3->addWidget(cb_hersteller_benutzerdef);
    pb_hersteller_benutzerdef = makeNamed<QPushButton>(gb_wandtyp, "pb_hersteller_benutzerdef");
    pb_hersteller_benutzerdef->setMinimumSize(180, 0);
    horizontalLayout_3->addWidget(pb_hersteller_benutzerdef);
    // Takes up the spare width, so that the check box and the button stay at the left. The layout
    // owns the spacer once it is added.
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_3->addItem(horizontalSpacer);
    verticalLayout->addLayout(horizontalLayout_3);

    rb_decklagen_x = makeNamed<QRadioButton>(gb_wandtyp, "rb_decklagen_x");
    // Second group, for the outer-layer direction; see buttonGroup above. Both groups belong to
    // the dialog and are deleted with it.
    buttonGroup_2 = new QButtonGroup(dialog);
    buttonGroup_2->setObjectName(QStringLiteral("buttonGroup_2"));
    buttonGroup_2->addButton(rb_decklagen_x);
    verticalLayout->addWidget(rb_decklagen_x);
    rb_decklagen_y = makeNamed<QRadioButton>(gb_wandtyp, "rb_decklagen_y");
    buttonGroup_2->addButton(rb_decklagen_y);
    verticalLayout->addWidget(rb_decklagen_y);

    gridLayout = makeLayout<QGridLayout>("gridLayout");
    sb_alfa_faser = makeNamed<ORVOSpinBox>(gb_wandtyp, "sb_alfa_faser");
    sb_alfa_faser->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    // Only the upper limit is set here; the lower one remains whatever ORVOSpinBox starts with.
    sb_alfa_faser->setMaximum(90.0);
    gridLayout->addWidget(sb_alfa_faser, 0, 1);
    label = makeNamed<QLabel>(gb_wandtyp, "label");
    gridLayout->addWidget(label, 0, 0);
    label_2 = makeNamed<QLabel>(gb_wandtyp, "label_2");
    gridLayout->addWidget(label_2, 0, 2);
    verticalLayout->addLayout(gridLayout);

    cb_schmal_verleimt = fontWidget<QCheckBox>(gb_wandtyp, "cb_schmal_verleimt");
    verticalLayout->addWidget(cb_schmal_verleimt);
    // Absorbs the spare height below the material controls, which would otherwise spread apart
    // when the dialog grows.
    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout->addItem(verticalSpacer);
    verticalLayout_5->addWidget(gb_wandtyp);
    horizontalLayout_5->addLayout(verticalLayout_5);

    verticalLayout_2 = makeLayout<QVBoxLayout>("verticalLayout_2");
    gb_geometrie = flatGroup(dialog, "gb_geometrie");
    horizontalLayout_4 = makeNamed<QHBoxLayout>(gb_geometrie, "horizontalLayout_4");
    rb_form_polygon = fontWidget<QRadioButton>(gb_geometrie, "rb_form_polygon");
    horizontalLayout_4->addWidget(rb_form_polygon);
    rb_form_rechteck = fontWidget<QRadioButton>(gb_geometrie, "rb_form_rechteck");
    horizontalLayout_4->addWidget(rb_form_rechteck);
    verticalLayout_2->addWidget(gb_geometrie);

    gb_Rechteck = flatGroup(dialog, "gb_Rechteck");
    horizontalLayout_2 = makeNamed<QHBoxLayout>(gb_Rechteck, "horizontalLayout_2");
    lbl_breite = fontWidget<QLabel>(gb_Rechteck, "lbl_breite");
    horizontalLayout_2->addWidget(lbl_breite);
    sb_breite = sizeBox(gb_Rechteck, "sb_breite");
    horizontalLayout_2->addWidget(sb_breite);
    lbl_hoehe = fontWidget<QLabel>(gb_Rechteck, "lbl_hoehe");
    horizontalLayout_2->addWidget(lbl_hoehe);
    sb_hoehe = sizeBox(gb_Rechteck, "sb_hoehe");
    horizontalLayout_2->addWidget(sb_hoehe);
    verticalLayout_2->addWidget(gb_Rechteck);

    gbKoordinaten = flatGroup(dialog, "gbKoordinaten");
    verticalLayout_4 = makeNamed<QVBoxLayout>(gbKoordinaten, "verticalLayout_4");
    twKoordinaten = makeNamed<QTableWidget>(gbKoordinaten, "twKoordinaten");
    // The column count must come first, because a header item for a column that does not exist is
    // not accepted. Only columns 0 and 1 get items, which retranslateUi needs for its texts; the
    // other three show their column number until they are given a header.
    twKoordinaten->setColumnCount(5);
    twKoordinaten->setHorizontalHeaderItem(0, new QTableWidgetItem());
    twKoordinaten->setHorizontalHeaderItem(1, new QTableWidgetItem());
    twKoordinaten->setAlternatingRowColors(true);
    // One whole row at a time, which leaves a single current row as the reference for inserting a
    // corner before or after it.
    twKoordinaten->setSelectionMode(QAbstractItemView::SingleSelection);
    twKoordinaten->setSelectionBehavior(QAbstractItemView::SelectRows);
    verticalLayout_4->addWidget(twKoordinaten);
    // AddPoint tells the two insert buttons apart by the sender's object name, so the names
    // pbAddPointPre and pbAddPointPost must not change on their own.
    pbAddPointPre = makeNamed<QPushButton>(gbKoordinaten, "pbAddPointPre");
    verticalLayout_4->addWidget(pbAddPointPre);
    pbAddPointPost = makeNamed<QPushButton>(gbKoordinaten, "pbAddPointPost");
    verticalLayout_4->addWidget(pbAddPointPost);
    verticalLayout_2->addWidget(gbKoordinaten);
    horizontalLayout_5->addLayout(verticalLayout_2);
    verticalLayout_6->addLayout(horizontalLayout_5);

    horizontalLayout = makeLayout<QHBoxLayout>("horizontalLayout");
    pbDIN = iconButton(dialog, "pbDIN", ":/but_din_nr.png");
    horizontalLayout->addWidget(pbDIN);
    pbCalculation = iconButton(dialog, "pbCalculation", ":/but_calc.png");
    horizontalLayout->addWidget(pbCalculation);
    pbDetailPkt = iconButton(dialog, "pbDetailPkt", ":/but_dtlpkt.png");
    horizontalLayout->addWidget(pbDetailPkt);
    buttonBox = fontWidget<QDialogButtonBox>(dialog, "buttonBox");
    buttonBox->setOrientation(Qt::Horizontal);
    // Help emits helpRequested, neither accepted nor rejected, so the two connections at the end
    // do not cover it.
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                  QDialogButtonBox::Help);
    horizontalLayout->addWidget(buttonBox);
    verticalLayout_6->addLayout(horizontalLayout);

    setFieldUnit({sb_breite, sb_hoehe}, "mm");
    retranslateUi(dialog);
    // accept and reject are virtual, so the overrides in KOLPItemDialog run although only a
    // QDialog pointer is known here. The string form is resolved at run time: a misspelt slot
    // compiles and merely logs a warning.
    QObject::connect(buttonBox, SIGNAL(accepted()), dialog, SLOT(accept()));
    QObject::connect(buttonBox, SIGNAL(rejected()), dialog, SLOT(reject()));
    // Connects slots named on_<object>_<signal> by the children's object names, so it has to
    // follow the creation of all widgets.
    QMetaObject::connectSlotsByName(dialog);
}

// Can run again after a change of language, as it sets texts only. It also empties the layer
// label, which then has to be filled anew through setKolpAufbauLabel.
void Ui_KOLPItemDialog::retranslateUi(QDialog *dialog)
{
    // Qt replaces the [*] by an asterisk while the window is marked as modified and hides it
    // otherwise.
    dialog->setWindowTitle(tr("Scheibe [*]"));
    gbCalcMode->setTitle(tr("Berechnungsmodus"));
    rbCalcScheibe->setText(tr("Scheibe (Lasten senkrecht zur Systemebene unber.)"));
    rbCalcPlatte->setText(tr("Platte  (Lasten in Richtung der Systemebene unber.)"));
    rbCalcFaltwerk->setText(tr("Faltwerk  (alle Lasten werden berücksichtigt)"));
    gb_wandtyp->setTitle(tr("Material"));
    label_11->setText(tr("Name"));
    rb_nkl1->setText(tr("Nutzungsklasse 1"));
    rb_nkl2->setText(tr("Nutzungsklasse 2"));
    hll_hersteller->setText(tr("Hersteller"));
    hll_hersteller_typ->setText(tr("Typ"));
    lb_KOLP_Aufbau->setText(QString());
    lb_KOLP_Aufbau_2->setText(tr("Aufbau"));
    cb_hersteller_benutzerdef->setText(QString());
    pb_hersteller_benutzerdef->setText(tr("Benutzerdefiniert"));
    rb_decklagen_x->setText(tr("Decklagen horizontal (x-Richtung)"));
    rb_decklagen_y->setText(tr("Decklagen vertikal (y-Richtung)"));
    sb_alfa_faser->setToolTip(tr("Verdrehung der Faser im Uhrzeigersinn"));
    label->setText(tr("Faserwinkel"));
    label_2->setText(tr("°"));
    cb_schmal_verleimt->setText(tr("Schmalflächen verleimt"));
    gb_geometrie->setTitle(tr("Geometrie (alle Maße in [mm])"));
    rb_form_polygon->setText(tr("Polygon"));
    rb_form_rechteck->setText(tr("Rechteck"));
    gb_Rechteck->setTitle(tr("Rechteck"));
    lbl_breite->setText(tr("Breite"));
    lbl_hoehe->setText(tr("Höhe"));
    gbKoordinaten->setTitle(tr("Eckpunktkoordinaten"));
    // horizontalHeaderItem returns null for a column without an item; setupUi creates these two
    // beforehand.
    twKoordinaten->horizontalHeaderItem(0)->setText(tr("x [mm]"));
    twKoordinaten->horizontalHeaderItem(1)->setText(tr("y [mm]"));
    pbAddPointPre->setText(tr("Punkt anfügen vor aktueller Zeile"));
    pbAddPointPost->setText(tr("Punkt anfügen hinter aktueller Zeile"));
    pbDIN->setText(QString());
    pbCalculation->setToolTip(tr("Berechnungseinstellungen"));
    pbCalculation->setText(QString());
    pbDetailPkt->setToolTip(tr("Detailnachweispunkte"));
    pbDetailPkt->setText(QString());
}
