// The form of the beam dialog.
#include "editor/beamitemdialogform.h"

#include "editor/editorresources.h"
#include "editor/formbuild.h"
#include "editor/formwidgets.h"
#include "editor/orvospinbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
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
#include <QVBoxLayout>

namespace {

// The context name is part of the lookup key: with another one the existing translations would no
// longer be found. Without a match Qt returns the German source text.
QString tr(const char *text)
{
    return QCoreApplication::translate("BeamItemDialog", text);
}

// The buttons show a picture alone; retranslateUi gives them an empty text.
QPushButton *iconButton(QWidget *parent, const char *name, const char *icon)
{
    QPushButton *b = makeNamed<QPushButton>(parent, name);
    b->setIcon(QIcon(QString::fromLatin1(icon)));
    b->setIconSize(QSize(31, 29));
    return b;
}

} // namespace

// Builds two columns above a row of buttons: name and line input on the left, material and section
// on the right. It is meant to run once per dialog, before any member is used, because the
// pointers are set here and each call would create a new set of widgets.
void Ui_BeamItemDialog::setupUi(QDialog *dialog)
{
    // The ":/" paths of the icons below are found only once the resources are registered.
    initEditorResources();
    // A name the caller has already given is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("BeamItemDialog"));
    dialog->resize(650, 408);
    dialog->setWindowIcon(QIcon(QStringLiteral(":/but_beam_nr.png")));
    // This layout gets the dialog as its parent. Those from makeLayout start without one and join
    // the dialog when addLayout takes them in, so a new sub-layout must be added somewhere as
    // well.
    verticalLayout_6 = makeNamed<QVBoxLayout>(dialog, "verticalLayout_6");
    horizontalLayout_5 = makeLayout<QHBoxLayout>("horizontalLayout_5");
    verticalLayout_3 = makeLayout<QVBoxLayout>("verticalLayout_3");

    groupBox = formGroupBox(dialog, "groupBox");
    horizontalLayout_3 = makeNamed<QHBoxLayout>(groupBox, "horizontalLayout_3");
    label_11 = makeNamed<QLabel>(groupBox, "label_11");
    horizontalLayout_3->addWidget(label_11);
    le_name = makeNamed<QLineEdit>(groupBox, "le_name");
    // The text ends up in a name field of fixed size in the record. The limit also applies to text
    // set by the program, not just to typing.
    le_name->setMaxLength(15);
    horizontalLayout_3->addWidget(le_name);
    verticalLayout_3->addWidget(groupBox);

    // The shared groups, named as in this form.
    input.setupLineInput(dialog, "buttonGroup_2", "buttonGroup_3", "label_7");
    // These members are second pointers to the widgets of the line input, not widgets of their
    // own. The objects are renamed because this form has its own groupBox_4, verticalLayout_2 and
    // verticalLayout_3, and equal names would make a search by name ambiguous. Member and object
    // names differ as a result: input.verticalLayout_3 is called "verticalLayout".
    groupBox_5 = input.groupBox_4;
    groupBox_5->setObjectName(QStringLiteral("groupBox_5"));
    input.verticalLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    input.verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_5"));
    gb_Koordinaten = input.groupBox_2;
    gb_Koordinaten->setObjectName(QStringLiteral("gb_Koordinaten"));
    input.verticalLayout_3->setObjectName(QStringLiteral("verticalLayout"));
    input.gridLayout->setObjectName(QStringLiteral("gridLayout_2"));
    // The length reaches as far as the coordinates do (a beam drawn longer than 9999 mm shows
    // its own length, not the field's limit); a negative length runs against the angle.
    input.sb_l->setRange(-99999, 99999);
    // The casts bring labels and spin boxes to one element type, so a single loop can give them
    // all this form's font.
    for (QWidget *w : {static_cast<QWidget *>(input.label), static_cast<QWidget *>(input.endLabel),
                       static_cast<QWidget *>(input.lb_l), static_cast<QWidget *>(input.lb_alfa),
                       static_cast<QWidget *>(input.sb_xa), static_cast<QWidget *>(input.sb_ya),
                       static_cast<QWidget *>(input.sb_xe), static_cast<QWidget *>(input.sb_ye),
                       static_cast<QWidget *>(input.sb_l), static_cast<QWidget *>(input.sb_alfa)})
        w->setFont(formFont());
    // The spacer takes up spare height, which keeps the coordinate rows together at the top when
    // the dialog grows.
    input.verticalLayout_3->addItem(
        new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    verticalLayout_3->addWidget(groupBox_5);
    verticalLayout_3->addWidget(gb_Koordinaten);
    horizontalLayout_5->addLayout(verticalLayout_3);

    verticalLayout_2 = makeLayout<QVBoxLayout>("verticalLayout_2");
    groupBox_3 = formGroupBox(dialog, "groupBox_3");
    gridLayout = makeNamed<QGridLayout>(groupBox_3, "gridLayout");
    label_10 = formLabel(groupBox_3, "label_10");
    gridLayout->addWidget(label_10, 0, 0);
    label_13 = formLabel(groupBox_3, "label_13");
    gridLayout->addWidget(label_13, 0, 1);
    cob_Mat = makeNamed<QComboBox>(groupBox_3, "cob_Mat");
    gridLayout->addWidget(cob_Mat, 1, 0);
    cob_Guete = makeNamed<QComboBox>(groupBox_3, "cob_Guete");
    gridLayout->addWidget(cob_Guete, 1, 1);
    cb_kh = makeNamed<QCheckBox>(groupBox_3, "cb_kh");
    gridLayout->addWidget(cb_kh, 2, 0, 1, 2);
    cb_BSH_Klebefungen_in_scheibenrichtung =
        makeNamed<QCheckBox>(groupBox_3, "cb_BSH_Klebefungen_in_scheibenrichtung");
    gridLayout->addWidget(cb_BSH_Klebefungen_in_scheibenrichtung, 3, 0, 1, 2);
    lb_E = formLabel(groupBox_3, "lb_E");
    gridLayout->addWidget(lb_E, 4, 0);
    sb_E = formSpinBox(groupBox_3, "sb_E", 100, 99999999, 1);
    // Only a starting value: with a record, fillFromRecord replaces it and the default sizes
    // below.
    sb_E->setValue(210000);
    gridLayout->addWidget(sb_E, 4, 1);
    verticalLayout_2->addWidget(groupBox_3);

    groupBox_4 = formGroupBox(dialog, "groupBox_4");
    gridLayout_3 = makeNamed<QGridLayout>(groupBox_4, "gridLayout_3");
    lbl_b = formLabel(groupBox_4, "lbl_b");
    gridLayout_3->addWidget(lbl_b, 0, 0);
    // Width and height need the same limits. With different ones, swapWidthHeight could clip a
    // value, and turning the section back would not restore it.
    sb_b = formSpinBox(groupBox_4, "sb_b", 10, 9999, 10);
    sb_b->setValue(100);
    gridLayout_3->addWidget(sb_b, 0, 1);
    lbl_h = formLabel(groupBox_4, "lbl_h");
    gridLayout_3->addWidget(lbl_h, 1, 0);
    sb_h = formSpinBox(groupBox_4, "sb_h", 10, 9999, 10);
    sb_h->setValue(200);
    gridLayout_3->addWidget(sb_h, 1, 1);
    lb_profilmanager = makeNamed<QLabel>(groupBox_4, "lb_profilmanager");
    gridLayout_3->addWidget(lb_profilmanager, 2, 0);
    pb_profilmanager = makeNamed<QPushButton>(groupBox_4, "pb_profilmanager");
    gridLayout_3->addWidget(pb_profilmanager, 2, 1);
    cb_dreh90 = makeNamed<QCheckBox>(groupBox_4, "cb_dreh90");
    gridLayout_3->addWidget(cb_dreh90, 3, 0, 1, 2);
    verticalLayout_2->addWidget(groupBox_4);
    // Does for the right column what the spacer on the left does there, so the two group boxes
    // keep their height.
    verticalLayout_2->addItem(
        new QSpacerItem(20, 182, QSizePolicy::Minimum, QSizePolicy::Expanding));
    horizontalLayout_5->addLayout(verticalLayout_2);
    verticalLayout_6->addLayout(horizontalLayout_5);

    horizontalLayout_4 = makeLayout<QHBoxLayout>("horizontalLayout_4");
    pbDIN = iconButton(dialog, "pbDIN", ":/but_din_nr.png");
    horizontalLayout_4->addWidget(pbDIN);
    pbDetailPkt = iconButton(dialog, "pbDetailPkt", ":/but_dtlpkt.png");
    horizontalLayout_4->addWidget(pbDetailPkt);
    buttonBox = formHelpButtonBox(dialog, "buttonBox");
    buttonBox->setFont(formFont());
    horizontalLayout_4->addWidget(buttonBox);
    verticalLayout_6->addLayout(horizontalLayout_4);

    setFieldUnit({sb_E}, "N/mm²");
    // Has to wait until the widgets exist, since it goes through their pointers without testing
    // them.
    retranslateUi(dialog);
    // The connection names QDialog::accept, but the function is virtual, so OK reaches
    // BeamItemDialog::accept with its tests and Cancel reaches the override of reject.
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Qt looks for slots of the form on_<object>_<signal> and matches them with the children's
    // object names, so this has to follow the creation and renaming of the widgets.
    QMetaObject::connectSlotsByName(dialog);
}

// Sets only texts, so it can run again after a change of language, apart from the profile button
// noted below. The texts of the shared line input are not among them.
void Ui_BeamItemDialog::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(tr("Stab[*]"));
    groupBox->setTitle(tr("Allgemeine Angaben"));
    label_11->setText(tr("Name"));
    groupBox_3->setTitle(tr("Material"));
    label_10->setText(tr("Materialtyp"));
    label_13->setText(tr("Güte"));
    cb_kh->setText(tr("fm,k und ft0,k mit dem Beiwert kh erhöhen"));
    cb_kh->setToolTip(tr("<html><head/><body><p>Die Biege- und Zugfestigkeiten dürfen nach "
                         "<span style=\" color:#008000;\">DIN EN1995-1-1:2010-12,3.2(3) und "
                         "3.3 (3) in Abhägigkeit der Querschnittsabmessungen erhöht werden"
                         "</span></p></body></html>"));
    cb_BSH_Klebefungen_in_scheibenrichtung->setText(tr("Klebefugen in Scheibenrichtung"));
    cb_BSH_Klebefungen_in_scheibenrichtung->setToolTip(
        tr("<html><head/><body><p>Bei deaktivierter Option liegen die Klebefugen senkrecht zur "
           "Scheibenrichtung</p></body></html>"));
    lb_E->setText(tr("Elastizitätsmodul"));
    groupBox_4->setTitle(tr("Querschnitt"));
    // The plane is that of the wall panel. The height lies in it, which is why BeamItem draws a
    // timber band as wide as the height and the width does not show in the scene.
    lbl_b->setText(tr("Breite [mm] (senkrecht zur Ebene)"));
    lbl_h->setText(tr("Höhe[mm] (in der Ebene)"));
    lb_profilmanager->setText(tr("Stahlprofil:"));
    // A starting text that the dialog replaces with the name of the beam's profile. Running this
    // method later would cover that name until it is set again.
    pb_profilmanager->setText(tr("Profilmanager"));
    cb_dreh90->setText(tr("Querschnitt um 90° drehen"));
    pbDIN->setText(QString());
    pbDetailPkt->setText(QString());
    // With no text on the button, the tooltip is what tells the user its purpose.
    pbDetailPkt->setToolTip(tr("Detailnachweispunkte"));
}
