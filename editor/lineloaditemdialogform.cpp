// The form of the line load dialog.
#include "editor/lineloaditemdialogform.h"

#include "editor/editorresources.h"
#include "editor/formbuild.h"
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
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The context is a fixed string and has to match the one in the translation files. A text without
// a translation comes back unchanged, so the German source text is then shown.
QString tr(const char *text)
{
    return QCoreApplication::translate("LineLoadItemDialog", text);
}

// One range for all six ordinates, negative values included. A spin box clamps what setValue gives
// it, so a narrower range would alter stored ordinates as soon as the dialog fills the form.
ORVOSpinBox *ordinateBox(QWidget *parent, const char *name, double value)
{
    return formDecimalBox(parent, name, 3, -9999, 9999, 1, value);
}

} // namespace

// Must run before the dialog touches a widget, since the pointers declared by this form are null
// until then. Widgets come first, then their texts, then the connections.
void Ui_LineLoadItemDialog::setupUi(QDialog *dialog)
{
    // Comes before the first ":/" path, because the window icon is read from the resources.
    initEditorResources();
    // A name the caller has already given is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("LineLoadItemDialog"));
    dialog->resize(448, 744);
    dialog->setWindowIcon(QIcon(QStringLiteral(":/but_lineload_nr.png")));
    verticalLayout_4 = makeNamed<QVBoxLayout>(dialog, "verticalLayout_4");

    groupBox = formGroupBox(dialog, "groupBox");
    formLayout = makeNamed<QFormLayout>(groupBox, "formLayout");
    {
        // Only the left and right margins become 4; top and bottom stay as the style sets them.
        const QMargins m = formLayout->contentsMargins();
        formLayout->setContentsMargins(4, m.top(), 4, m.bottom());
    }
    label_13 = makeNamed<QLabel>(groupBox, "label_13");
    le_name = makeNamed<QLineEdit>(groupBox, "le_name");
    formLayout->addRow(label_13, le_name);
    label_14 = makeNamed<QLabel>(groupBox, "label_14");
    cob_Einwirkung = makeNamed<QComboBox>(groupBox, "cob_Einwirkung");
    formLayout->addRow(label_14, cob_Einwirkung);
    label_15 = makeNamed<QLabel>(groupBox, "label_15");
    cob_Lastfall = makeNamed<QComboBox>(groupBox, "cob_Lastfall");
    formLayout->addRow(label_15, cob_Lastfall);
    verticalLayout_4->addWidget(groupBox);

    // Has to precede the next lines: groupBox_4 and groupBox_2 are members of the shared base, not
    // made in this function, and must exist before they enter the layout. Adding them one by one
    // lets the cut switch stand between them.
    setupLineInput(dialog, "buttonGroup_2", "buttonGroup", "lb_ende");
    verticalLayout_4->addWidget(groupBox_4);
    cbMetaLine = makeNamed<QCheckBox>(dialog, "cbMetaLine");
    cbMetaLine->setFont(formFont());
    verticalLayout_4->addWidget(cbMetaLine);
    verticalLayout_4->addWidget(groupBox_2);

    groupBox_3 = formGroupBox(dialog, "groupBox_3");
    // Columns: 0 label, 1 start, 2 end, 3 "konstant". Rows: 0 headings, 1 x/l, 2 y/m, 3 z, 4 load
    // direction. The cell numbers alone fix the place, so the order of the calls does not affect
    // the picture, but the order of creation gives the default Tab order.
    gridLayout_2 = makeNamed<QGridLayout>(groupBox_3, "gridLayout_2");
    sb_qlxe = ordinateBox(groupBox_3, "sb_qlxe", 0);
    gridLayout_2->addWidget(sb_qlxe, 1, 2);
    lb_Last_qy = formLabel(groupBox_3, "lb_Last_qy");
    gridLayout_2->addWidget(lb_Last_qy, 2, 0);
    cbLoadParallelConstant = makeNamed<QCheckBox>(groupBox_3, "cbLoadParallelConstant");
    gridLayout_2->addWidget(cbLoadParallelConstant, 1, 3);
    cob_Lasttyp = makeNamed<QComboBox>(groupBox_3, "cob_Lasttyp");
    // Spans one row and two columns, so the combo is as wide as the start and end boxes together.
    gridLayout_2->addWidget(cob_Lasttyp, 4, 1, 1, 2);
    lbl_Last_a = formLabel(groupBox_3, "lbl_Last_a");
    lbl_Last_a->setAlignment(Qt::AlignCenter);
    gridLayout_2->addWidget(lbl_Last_a, 0, 1);
    cbLoadSenkrechtConstant = makeNamed<QCheckBox>(groupBox_3, "cbLoadSenkrechtConstant");
    gridLayout_2->addWidget(cbLoadSenkrechtConstant, 2, 3);
    // The 5 is seen only when there is no record; otherwise fillFromRecord replaces it.
    sb_qmya = ordinateBox(groupBox_3, "sb_qmya", 5);
    gridLayout_2->addWidget(sb_qmya, 2, 1);
    lbl_Last_e = formLabel(groupBox_3, "lbl_Last_e");
    lbl_Last_e->setAlignment(Qt::AlignCenter);
    gridLayout_2->addWidget(lbl_Last_e, 0, 2);
    label_4 = formLabel(groupBox_3, "label_4");
    gridLayout_2->addWidget(label_4, 4, 0);
    sb_qlxa = ordinateBox(groupBox_3, "sb_qlxa", 0);
    gridLayout_2->addWidget(sb_qlxa, 1, 1);
    sb_qmye = ordinateBox(groupBox_3, "sb_qmye", 5);
    gridLayout_2->addWidget(sb_qmye, 2, 2);
    lb_Last_qx = formLabel(groupBox_3, "lb_Last_qx");
    gridLayout_2->addWidget(lb_Last_qx, 1, 0);
    lb_Last_qz = formLabel(groupBox_3, "lb_Last_qz");
    gridLayout_2->addWidget(lb_Last_qz, 3, 0);
    // Despite the "ql" in their names, sb_qlza and sb_qlze hold the ordinates across the panel:
    // the dialog exchanges them with qzStart and qzEnd.
    sb_qlza = ordinateBox(groupBox_3, "sb_qlza", 0);
    gridLayout_2->addWidget(sb_qlza, 3, 1);
    sb_qlze = ordinateBox(groupBox_3, "sb_qlze", 5);
    gridLayout_2->addWidget(sb_qlze, 3, 2);
    cbLoadPlatteConstant = makeNamed<QCheckBox>(groupBox_3, "cbLoadPlatteConstant");
    gridLayout_2->addWidget(cbLoadPlatteConstant, 3, 3);
    verticalLayout_4->addWidget(groupBox_3);
    // Takes up the spare height when the dialog grows, so that the groups stay together and the
    // buttons stay at the bottom.
    verticalLayout_4->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    buttonBox = makeNamed<QDialogButtonBox>(dialog, "buttonBox");
    buttonBox->setFont(formFont());
    buttonBox->setOrientation(Qt::Horizontal);
    // Help is wired by the dialog through connectHelp; only the accepted and rejected signals are
    // connected here.
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                  QDialogButtonBox::Help);
    verticalLayout_4->addWidget(buttonBox);

    retranslateUi(dialog);
    // The slots are looked up by name at run time, so a plain QDialog pointer is enough and the
    // overrides of the actual dialog are called.
    QObject::connect(buttonBox, SIGNAL(accepted()), dialog, SLOT(accept()));
    QObject::connect(buttonBox, SIGNAL(rejected()), dialog, SLOT(reject()));
    // Searches by object name for slots called on_<object>_<signal>, and so has to follow the
    // naming of the widgets.
    QMetaObject::connectSlotsByName(dialog);
}

// Sets texts only and creates nothing, but uses the widgets without a test, so all of them must
// exist.
void Ui_LineLoadItemDialog::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(tr("Linienlast[*]"));
    groupBox->setTitle(tr("Allgemeine Angaben"));
    label_13->setText(tr("Name"));
    label_14->setText(tr("Einwirkung"));
    label_15->setText(tr("Lastfall"));
    cbMetaLine->setText(tr("Lastlinie automatisch mit Öffnungen und Rändern verschneiden"));
    groupBox_3->setTitle(tr("Lastordinaten"));
    // Plain placeholders: the dialog replaces all three with rich text after setupUi. Calling
    // retranslateUi again later would bring the plain text back.
    lb_Last_qy->setText(tr("qy"));
    lb_Last_qx->setText(tr("qx"));
    lb_Last_qz->setText(tr("qz"));
    for (QCheckBox *c : {cbLoadParallelConstant, cbLoadSenkrechtConstant, cbLoadPlatteConstant})
        c->setText(tr("konstant"));
    lbl_Last_a->setText(tr("Anfang [kN/m]"));
    lbl_Last_e->setText(tr("Ende [kN/m]"));
    label_4->setText(tr("Lastrichtung"));
}
