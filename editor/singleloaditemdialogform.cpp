// The form of the single load dialog.
#include "editor/singleloaditemdialogform.h"

#include "editor/editorresources.h"
#include "editor/formwidgets.h"
#include "editor/orvospinbox.h"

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
#include <QRadioButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("SingleLoadItemDialog", text);
}

QLabel *label(QWidget *parent, const char *name, Qt::Alignment alignment = {})
{
    auto *l = makeFormWidget<QLabel>(parent, name);
    l->setFont(formFont());
    if (alignment)
        l->setAlignment(alignment);
    return l;
}

// A force or moment field: 2 decimals, -9999 ... 9999, step 10.
ORVOSpinBox *loadBox(QWidget *parent, const char *name, double value)
{
    return formDecimalBox(parent, name, 2, -9999, 9999, 10, value);
}

QSpacerItem *horizontalSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

const Qt::Alignment rightAligned = Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter;

} // namespace

void Ui_SingleLoadItemDialog::setupUi(QDialog *dialog)
{
    initEditorResources();
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("SingleLoadItemDialog"));
    dialog->resize(314, 560);
    dialog->setWindowIcon(QIcon(QStringLiteral(":/but_force_nr.png")));
    verticalLayout_4 = new QVBoxLayout(dialog);
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));

    groupBox = formFlatGroup(dialog, "groupBox");
    formLayout = new QFormLayout(groupBox);
    formLayout->setObjectName(QStringLiteral("formLayout"));
    {
        const QMargins m = formLayout->contentsMargins();
        formLayout->setContentsMargins(4, m.top(), 4, m.bottom());
    }
    label_13 = label(groupBox, "label_13");
    formLayout->setWidget(0, QFormLayout::LabelRole, label_13);
    le_name = makeFormWidget<QLineEdit>(groupBox, "le_name");
    le_name->setFont(formFont());
    formLayout->setWidget(0, QFormLayout::FieldRole, le_name);
    label_14 = label(groupBox, "label_14");
    formLayout->setWidget(1, QFormLayout::LabelRole, label_14);
    cob_Einwirkung = makeFormWidget<QComboBox>(groupBox, "cob_Einwirkung");
    cob_Einwirkung->setFont(formFont());
    formLayout->setWidget(1, QFormLayout::FieldRole, cob_Einwirkung);
    label_15 = label(groupBox, "label_15");
    formLayout->setWidget(2, QFormLayout::LabelRole, label_15);
    cob_Lastfall = makeFormWidget<QComboBox>(groupBox, "cob_Lastfall");
    cob_Lastfall->setFont(formFont());
    formLayout->setWidget(2, QFormLayout::FieldRole, cob_Lastfall);
    verticalLayout_4->addWidget(groupBox);

    groupBox_2 = formFlatGroup(dialog, "groupBox_2");
    horizontalLayout = new QHBoxLayout(groupBox_2);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    label_2 = label(groupBox_2, "label_2", Qt::AlignCenter);
    horizontalLayout->addWidget(label_2);
    sb_x = formSpinBox(groupBox_2, "sb_x", -99999, 99999, 10);
    horizontalLayout->addWidget(sb_x);
    label_4 = label(groupBox_2, "label_4", Qt::AlignCenter);
    horizontalLayout->addWidget(label_4);
    horizontalLayout->addItem(horizontalSpacer());
    label_3 = label(groupBox_2, "label_3", Qt::AlignCenter);
    horizontalLayout->addWidget(label_3);
    sb_y = formSpinBox(groupBox_2, "sb_y", -99999, 99999, 10);
    horizontalLayout->addWidget(sb_y);
    label_5 = label(groupBox_2, "label_5", Qt::AlignCenter);
    horizontalLayout->addWidget(label_5);
    horizontalLayout->addItem(horizontalSpacer());
    verticalLayout_4->addWidget(groupBox_2);

    gbScheibe = formFlatGroup(dialog, "gbScheibe");
    verticalLayout_3 = new QVBoxLayout(gbScheibe);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    horizontalLayout_3 = new QHBoxLayout();
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    rb_Load_xy = makeFormWidget<QRadioButton>(gbScheibe, "rb_Load_xy");
    rb_Load_xy->setFont(formFont());
    verticalLayout->addWidget(rb_Load_xy);
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    lb_Fx = label(gbScheibe, "lb_Fx", rightAligned);
    gridLayout->addWidget(lb_Fx, 0, 0);
    sb_fx = loadBox(gbScheibe, "sb_fx", 5);
    gridLayout->addWidget(sb_fx, 0, 1);
    lb_Efx = label(gbScheibe, "lb_Efx");
    gridLayout->addWidget(lb_Efx, 0, 2);
    lb_Fy = label(gbScheibe, "lb_Fy", rightAligned);
    gridLayout->addWidget(lb_Fy, 1, 0);
    sb_fy = loadBox(gbScheibe, "sb_fy", 0);
    gridLayout->addWidget(sb_fy, 1, 1);
    lb_Efy = label(gbScheibe, "lb_Efy");
    gridLayout->addWidget(lb_Efy, 1, 2);
    lb_Mz = label(gbScheibe, "lb_Mz", rightAligned);
    gridLayout->addWidget(lb_Mz, 2, 0);
    sb_mz = loadBox(gbScheibe, "sb_mz", 0);
    gridLayout->addWidget(sb_mz, 2, 1);
    lb_EMz = label(gbScheibe, "lb_EMz");
    gridLayout->addWidget(lb_EMz, 2, 2);
    verticalLayout->addLayout(gridLayout);
    horizontalLayout_3->addLayout(verticalLayout);

    verticalLayout_2 = new QVBoxLayout();
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    rb_Load_alfa = makeFormWidget<QRadioButton>(gbScheibe, "rb_Load_alfa");
    rb_Load_alfa->setFont(formFont());
    verticalLayout_2->addWidget(rb_Load_alfa);
    gridLayout_3 = new QGridLayout();
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    lb_Fxy_2 = label(gbScheibe, "lb_Fxy_2");
    gridLayout_3->addWidget(lb_Fxy_2, 0, 2);
    lb_Fxy = label(gbScheibe, "lb_Fxy", rightAligned);
    gridLayout_3->addWidget(lb_Fxy, 0, 0);
    sb_fxy = loadBox(gbScheibe, "sb_fxy", 5);
    gridLayout_3->addWidget(sb_fxy, 0, 1);
    sb_Fxy_alfa = formDecimalBox(gbScheibe, "sb_Fxy_alfa", 2, 0, 360, 10, 0);
    gridLayout_3->addWidget(sb_Fxy_alfa, 1, 1);
    lb_Fxy_alfa_2 = label(gbScheibe, "lb_Fxy_alfa_2");
    gridLayout_3->addWidget(lb_Fxy_alfa_2, 1, 2);
    lb_Fxy_alfa = label(gbScheibe, "lb_Fxy_alfa", rightAligned);
    lb_Fxy_alfa->setTextFormat(Qt::RichText);
    gridLayout_3->addWidget(lb_Fxy_alfa, 1, 0);
    verticalLayout_2->addLayout(gridLayout_3);
    verticalLayout_2->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum,
                                              QSizePolicy::Expanding));
    horizontalLayout_3->addLayout(verticalLayout_2);
    horizontalLayout_3->addItem(horizontalSpacer());
    verticalLayout_3->addLayout(horizontalLayout_3);

    cb_screwhole = makeFormWidget<QCheckBox>(gbScheibe, "cb_screwhole");
    cb_screwhole->setFont(formFont());
    verticalLayout_3->addWidget(cb_screwhole);
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    lb_screwhole_d = label(gbScheibe, "lb_screwhole_d", rightAligned);
    horizontalLayout_2->addWidget(lb_screwhole_d);
    sb_screwhole_d = formDecimalBox(gbScheibe, "sb_screwhole_d", 2, 4, 300, 10, 5);
    horizontalLayout_2->addWidget(sb_screwhole_d);
    lb_screwhole_d_2 = label(gbScheibe, "lb_screwhole_d_2");
    horizontalLayout_2->addWidget(lb_screwhole_d_2);
    verticalLayout_3->addLayout(horizontalLayout_2);
    verticalLayout_4->addWidget(gbScheibe);

    gbPlatte = formFlatGroup(dialog, "gbPlatte");
    gridLayout_2 = new QGridLayout(gbPlatte);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    lb_Fz = label(gbPlatte, "lb_Fz", rightAligned);
    gridLayout_2->addWidget(lb_Fz, 0, 0);
    lb_EMy = label(gbPlatte, "lb_EMy");
    gridLayout_2->addWidget(lb_EMy, 2, 2);
    lb_EMx = label(gbPlatte, "lb_EMx");
    gridLayout_2->addWidget(lb_EMx, 1, 2);
    sb_my = loadBox(gbPlatte, "sb_my", 0);
    gridLayout_2->addWidget(sb_my, 2, 1);
    lb_Efz = label(gbPlatte, "lb_Efz");
    gridLayout_2->addWidget(lb_Efz, 0, 2);
    sb_fz = loadBox(gbPlatte, "sb_fz", 0);
    gridLayout_2->addWidget(sb_fz, 0, 1);
    sb_mx = loadBox(gbPlatte, "sb_mx", 0);
    gridLayout_2->addWidget(sb_mx, 1, 1);
    lb_My = label(gbPlatte, "lb_My", rightAligned);
    gridLayout_2->addWidget(lb_My, 2, 0);
    lb_Mx = label(gbPlatte, "lb_Mx", rightAligned);
    gridLayout_2->addWidget(lb_Mx, 1, 0);
    gridLayout_2->addItem(horizontalSpacer(), 1, 3);
    verticalLayout_4->addWidget(gbPlatte);

    verticalLayout_4->addItem(new QSpacerItem(20, 3, QSizePolicy::Minimum,
                                              QSizePolicy::Expanding));
    buttonBox = makeFormWidget<QDialogButtonBox>(dialog, "buttonBox");
    buttonBox->setFont(formFont());
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                  QDialogButtonBox::Help);
    verticalLayout_4->addWidget(buttonBox);

    retranslateUi(dialog);
    QObject::connect(buttonBox, SIGNAL(accepted()), dialog, SLOT(accept()));
    QObject::connect(buttonBox, SIGNAL(rejected()), dialog, SLOT(reject()));
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_SingleLoadItemDialog::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(tr("Einzellast[*]"));
    groupBox->setTitle(tr("Allgemeine Angaben"));
    label_13->setText(tr("Name"));
    label_14->setText(tr("Einwirkung"));
    label_15->setText(tr("Lastfall"));
    groupBox_2->setTitle(tr("Knotenkoordinaten"));
    label_2->setText(tr("x"));
    label_4->setText(tr("[mm]"));
    label_3->setText(tr("y"));
    label_5->setText(tr("[mm]"));
    gbScheibe->setTitle(tr("Lastordinaten Scheibe"));
    rb_Load_xy->setText(tr("Kr\303\244fte x, y"));
    lb_Fx->setText(tr("Fx"));
    lb_Efx->setText(tr("[kN]"));
    lb_Fy->setText(tr("Fy"));
    lb_Efy->setText(tr("[kN]"));
    lb_Mz->setText(tr("Mz"));
    lb_EMz->setText(tr("[kNm]"));
    rb_Load_alfa->setText(tr("Kraft und Winkel"));
    lb_Fxy_2->setText(tr("[kN]"));
    lb_Fxy->setText(tr("F"));
    lb_Fxy_alfa_2->setText(tr("[\302\260]"));
    lb_Fxy_alfa->setText(tr("<html><head/><body><p><span style=\" font-size:10pt;\">\316\261"
                            "</span></p></body></html>"));
    cb_screwhole->setText(tr("Lochleibungskraft"));
    lb_screwhole_d->setText(tr("Lochdurchmesser"));
    lb_screwhole_d_2->setText(tr("[mm]"));
    gbPlatte->setTitle(tr("Lastordinaten Platte"));
    lb_Fz->setText(tr("Fz"));
    lb_EMy->setText(tr("[kNm]"));
    lb_EMx->setText(tr("[kNm]"));
    lb_Efz->setText(tr("[kN]"));
    lb_My->setText(tr("My"));
    lb_Mx->setText(tr("Mx"));
}
