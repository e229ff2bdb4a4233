// The form of the area load dialog.
#include "editor/arealoaditemdialogform.h"

#include "editor/editorresources.h"
#include "editor/formwidgets.h"
#include "editor/orvospinbox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Builds the widgets of the area load dialog and places them, leaving values and enabled states to
// the dialog that uses them. setupUi() creates two groups, one with a form layout and one with a
// grid, stacks them above a spacer and the button row, and then has retranslateUi() set the texts.
// That order is fixed, because retranslateUi() uses the widget pointers without checking them. The
// small helpers give the labels and load fields a common look, and each visible text goes through
// the translation lookup.
QString tr(const char *text)
{
    // The context name is part of the lookup key; when no translation is found, the German source
    // text is returned.
    return QCoreApplication::translate("AreaLoadItemDialog", text);
}

// A load field: 4 decimals, -9999 ... 9999, the spin box's default step and value.
ORVOSpinBox *loadBox(QWidget *parent, const char *name)
{
    // Unlike the unit weight, a load may be negative and so act against the axis.
    return formDecimalBox(parent, name, 4, -9999, 9999, 1, 0);
}

QLabel *label(QWidget *parent, const char *name, bool arial)
{
    // With arial false the label keeps the font it was created with.
    auto *l = makeFormWidget<QLabel>(parent, name);
    if (arial)
        l->setFont(formFont());
    return l;
}

} // namespace

void Ui_AreaLoadItemDialog::setupUi(QDialog *dialog)
{
    // Comes before the window icon is loaded from its resource path.
    initEditorResources();
    // A name the caller has already given is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("AreaLoadItemDialog"));
    // Only a starting size: the dialog's constructor calls adjustSize() after filling the form.
    dialog->resize(420, 404);
    dialog->setWindowIcon(QIcon(QStringLiteral(":/but_areaload_nr.png")));
    // Passing the dialog as parent also installs the layout on it.
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    groupBox = formFlatGroup(dialog, "groupBox");
    formLayout = new QFormLayout(groupBox);
    formLayout->setObjectName(QStringLiteral("formLayout"));
    {
        // Only the left and right margins become 4; top and bottom stay as the style sets them.
        const QMargins m = formLayout->contentsMargins();
        formLayout->setContentsMargins(4, m.top(), 4, m.bottom());
    }
    label_13 = label(groupBox, "label_13", false);
    formLayout->setWidget(0, QFormLayout::LabelRole, label_13);
    le_name = makeFormWidget<QLineEdit>(groupBox, "le_name");
    formLayout->setWidget(0, QFormLayout::FieldRole, le_name);
    label_14 = label(groupBox, "label_14", false);
    formLayout->setWidget(1, QFormLayout::LabelRole, label_14);
    // Stays empty here; the dialog fills it together with cob_Lastfall.
    cob_Einwirkung = makeFormWidget<QComboBox>(groupBox, "cob_Einwirkung");
    formLayout->setWidget(1, QFormLayout::FieldRole, cob_Einwirkung);
    label_15 = label(groupBox, "label_15", false);
    formLayout->setWidget(2, QFormLayout::LabelRole, label_15);
    cob_Lastfall = makeFormWidget<QComboBox>(groupBox, "cob_Lastfall");
    formLayout->setWidget(2, QFormLayout::FieldRole, cob_Lastfall);

    groupBox_2 = formFlatGroup(dialog, "groupBox_2");
    // Column 0 holds the captions and the direction buttons, column 2 the fields and column 3 the
    // units. Row 0 is the unit weight, rows 1 and 2 its direction, rows 3 to 5 qx, qy and qz.
    gridLayout = new QGridLayout(groupBox_2);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    // Sits between caption and field of the qz row and gets an empty text, so it shows nothing.
    lbAlfa = label(groupBox_2, "lbAlfa", false);
    gridLayout->addWidget(lbAlfa, 5, 1);
    lb_wichte_e = label(groupBox_2, "lb_wichte_e", false);
    gridLayout->addWidget(lb_wichte_e, 0, 3);
    lb_qy = label(groupBox_2, "lb_qy", true);
    gridLayout->addWidget(lb_qy, 4, 0);
    // Rows and columns are given explicitly, so the order of these calls does not affect the
    // picture. It does set the default Tab order, which in Qt follows the creation of the widgets.
    sb_qx = loadBox(groupBox_2, "sb_qx");
    gridLayout->addWidget(sb_qx, 3, 2);
    lb_qx = label(groupBox_2, "lb_qx", true);
    gridLayout->addWidget(lb_qx, 3, 0);
    lb_qx_e = label(groupBox_2, "lb_qx_e", false);
    gridLayout->addWidget(lb_qx_e, 3, 3);
    lb_qy_e = label(groupBox_2, "lb_qy_e", false);
    gridLayout->addWidget(lb_qy_e, 4, 3);
    // Shares its parent with rb_rho_z, so Qt lets only one of the two be ticked; the dialog's
    // branches on the direction rely on this.
    rb_rho_y = makeFormWidget<QRadioButton>(groupBox_2, "rb_rho_y");
    gridLayout->addWidget(rb_rho_y, 1, 0);
    lb_qz_e = label(groupBox_2, "lb_qz_e", false);
    gridLayout->addWidget(lb_qz_e, 5, 3);
    lb_qz = label(groupBox_2, "lb_qz", true);
    gridLayout->addWidget(lb_qz, 5, 0);
    lb_wichte = label(groupBox_2, "lb_wichte", true);
    gridLayout->addWidget(lb_wichte, 0, 0);
    sb_qz = loadBox(groupBox_2, "sb_qz");
    gridLayout->addWidget(sb_qz, 5, 2);
    // a unit weight below 0 would lift the panel: the field takes 0 and more
    sb_wichte = formDecimalBox(groupBox_2, "sb_wichte", 4, 0, 9999, 1, 0);
    gridLayout->addWidget(sb_wichte, 0, 2);
    sb_qy = loadBox(groupBox_2, "sb_qy");
    gridLayout->addWidget(sb_qy, 4, 2);
    rb_rho_z = makeFormWidget<QRadioButton>(groupBox_2, "rb_rho_z");
    gridLayout->addWidget(rb_rho_z, 2, 0);

    // Takes up spare height when the window grows, so the groups stay together at the top and the
    // buttons at the bottom.
    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    buttonBox = formHelpButtonBox(dialog, "buttonBox");
    buttonBox->setFont(formFont());
    // Here the call order is the order on the screen, from top to bottom. The layout takes
    // ownership of the spacer.
    verticalLayout->addWidget(groupBox);
    verticalLayout->addWidget(groupBox_2);
    verticalLayout->addItem(verticalSpacer);
    verticalLayout->addWidget(buttonBox);

    retranslateUi(dialog);
    // accept() is virtual, so OK reaches the override in AreaLoadItemDialog, which checks and
    // stores the input.
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Connects only slots named after the pattern on_object_signal, which is one reason to keep
    // the object names stable. A slot such as update_cob_Lastfall does not fit the pattern and is
    // connected by hand.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_AreaLoadItemDialog::retranslateUi(QDialog *dialog)
{
    // One text serves the captions and fields of qx, qy and qz, the other those of the unit
    // weight.
    const QString perArea = tr("Als Flächenlast in [kN/m²]");
    const QString perVolume = tr("Als Raumgewicht in [kN/m³]");
    dialog->setWindowTitle(tr("Flächenlast/Eigengewicht"));
    groupBox->setTitle(tr("Allgemeine Angaben"));
    label_13->setText(tr("Name"));
    label_14->setText(tr("Einwirkung"));
    label_15->setText(tr("Lastfall"));
    groupBox_2->setTitle(tr("Last"));
    lbAlfa->setText(QString());
    lb_wichte_e->setText(tr("[kN/m³]"));
    lb_qy->setToolTip(perArea);
    lb_qy->setText(tr("zusätzliche Flächenlast in y-Richtung"));
    sb_qx->setToolTip(perArea);
    lb_qx->setToolTip(perArea);
    lb_qx->setText(tr("zusätzliche Flächenlast in x-Richtung"));
    lb_qx_e->setText(tr("[kN/m²]"));
    lb_qy_e->setText(tr("[kN/m²]"));
    rb_rho_y->setText(tr("Eigengewicht in y-Richtung (Wand)"));
    lb_qz_e->setText(tr("[kN/m²]"));
    lb_qz->setToolTip(perArea);
    lb_qz->setText(tr("zusätzliche Flächenlast in z-Richtung"));
    lb_wichte->setToolTip(perVolume);
    // The line break keeps the first column narrow; it is part of the lookup key for translations.
    lb_wichte->setText(tr("Wichte (die resultierende Flächen-\nlast wird automatisch berechnet)"));
    sb_qz->setToolTip(perArea);
    sb_wichte->setToolTip(perVolume);
    sb_qy->setToolTip(perArea);
    rb_rho_z->setText(tr("Eigengewicht in z-Richtung (Decke)"));
}
