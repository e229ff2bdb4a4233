// The form of the line support dialog.
#include "editor/linesupportitemdialogform.h"

#include "editor/editorresources.h"
#include "editor/formbuild.h"
#include "editor/formwidgets.h"
#include "editor/orvospinbox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Builds the line support form and gives it its texts. setupUi() fills a left column with name,
// line input and meta line switch and a right column with two boxes of bearing conditions, then
// calls retranslateUi(), which writes through the widget pointers and so needs the finished form.
// The local tr() looks texts up under the context LineSupportItemDialog, and the German source
// text appears when no translation is loaded.
QString tr(const char *text)
{
    return QCoreApplication::translate("LineSupportItemDialog", text);
}

} // namespace

void Ui_LineSupportItemDialog::setupUi(QDialog *dialog)
{
    // The window icon below has a ":/" path into Qt's resource system, so the resources are set up
    // before it is loaded.
    initEditorResources();
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("LineSupportItemDialog"));
    dialog->resize(847, 430);
    dialog->setWindowIcon(QIcon(QStringLiteral(":/but_linesupport_mo.png")));
    // This layout belongs to the dialog itself. The two made without a parent get theirs from the
    // addLayout() calls further down.
    verticalLayout_6 = makeNamed<QVBoxLayout>(dialog, "verticalLayout_6");
    horizontalLayout_4 = makeLayout<QHBoxLayout>("horizontalLayout_4");
    verticalLayout_4 = makeLayout<QVBoxLayout>("verticalLayout_4");

    groupBox = formGroupBox(dialog, "groupBox");
    horizontalLayout_3 = makeNamed<QHBoxLayout>(groupBox, "horizontalLayout_3");
    label_11 = makeNamed<QLabel>(groupBox, "label_11");
    horizontalLayout_3->addWidget(label_11);
    le_name = makeNamed<QLineEdit>(groupBox, "le_name");
    horizontalLayout_3->addWidget(le_name);
    verticalLayout_4->addWidget(groupBox);

    // groupBox_4 and groupBox_2 are not created in this function, so this call has to come before
    // they are added to the column. It leaves their placing to the caller, which lets the meta
    // line switch sit between them.
    setupLineInput(dialog, "buttonGroup_5", "buttonGroup_4", "label_7");
    verticalLayout_4->addWidget(groupBox_4);
    cbMetaLine = makeNamed<QCheckBox>(dialog, "cbMetaLine");
    cbMetaLine->setFont(formFont());
    verticalLayout_4->addWidget(cbMetaLine);
    verticalLayout_4->addWidget(groupBox_2);
    horizontalLayout_4->addLayout(verticalLayout_4);

    verticalLayout_5 = makeLayout<QVBoxLayout>("verticalLayout_5");
    // The order fest, frei, Feder is fixed here: b[0], b[1] and b[2] are assigned to the members
    // in the same order after each call.
    static const char *const xNames[3] = {"rb_xFest", "rb_xFrei", "rb_xFeder"};
    static const char *const yNames[3] = {"rb_yFest", "rb_yFrei", "rb_yFeder"};
    static const char *const mzNames[3] = {"rb_mzFest", "rb_mzFrei", "rb_mzFeder"};
    static const char *const zNames[3] = {"rb_zFest", "rb_zFrei", "rb_zFeder"};
    static const char *const mxNames[3] = {"rb_mxFest", "rb_mxFrei", "rb_mxFeder"};
    static const char *const myNames[3] = {"rb_myFest", "rb_myFrei", "rb_myFeder"};
    // One scratch array serves all six conditions. Its three pointers must be copied to the
    // members before the next formFreedomRows() call overwrites them.
    QRadioButton *b[3];
    gbSupportScheibe = formGroupBox(dialog, "gbSupportScheibe");
    gridLayout_2 = makeNamed<QGridLayout>(gbSupportScheibe, "gridLayout_2");
    // Each condition gets its own QButtonGroup because nine radio buttons share this box; without
    // the groups, choosing a button for one condition would clear the others. Conditions start at
    // grid rows 0, 2 and 4, two rows apart.
    formFreedomRows(dialog, gbSupportScheibe, gridLayout_2, 0, 3, label_4, "label_4", label_5,
                    "label_5", sb_k_laengs, "sb_k_laengs", b, xNames, buttonGroup, "buttonGroup");
    rb_xFest = b[0], rb_xFrei = b[1], rb_xFeder = b[2];
    // Here x and y mean along and across the line, as the headings in retranslateUi() show, not
    // the axes of the input coordinates.
    formFreedomRows(dialog, gbSupportScheibe, gridLayout_2, 2, 3, label_8, "label_8", label_6,
                    "label_6", sb_k_quer, "sb_k_quer", b, yNames, buttonGroup_2, "buttonGroup_2");
    rb_yFest = b[0], rb_yFrei = b[1], rb_yFeder = b[2];
    formFreedomRows(dialog, gbSupportScheibe, gridLayout_2, 4, 2, label_10, "label_10", label_9,
                    "label_9", sb_k_dreh_z, "sb_k_dreh_z", b, mzNames, buttonGroup_3,
                    "buttonGroup_3");
    rb_mzFest = b[0], rb_mzFrei = b[1], rb_mzFeder = b[2];
    verticalLayout_5->addWidget(gbSupportScheibe);

    gbSupportPlatte = formGroupBox(dialog, "gbSupportPlatte");
    gridLayout_3 = makeNamed<QGridLayout>(gbSupportPlatte, "gridLayout_3");
    // The numbering jumps from buttonGroup_3 to buttonGroup_6 because setupLineInput() was given
    // the names buttonGroup_4 and buttonGroup_5.
    formFreedomRows(dialog, gbSupportPlatte, gridLayout_3, 0, 3, label_15, "label_15", label_16,
                    "label_16", sb_k_z, "sb_k_z", b, zNames, buttonGroup_6, "buttonGroup_6");
    rb_zFest = b[0], rb_zFrei = b[1], rb_zFeder = b[2];
    formFreedomRows(dialog, gbSupportPlatte, gridLayout_3, 2, 3, label_12, "label_12", label_14,
                    "label_14", sb_k_dreh_x, "sb_k_dreh_x", b, mxNames, buttonGroup_7,
                    "buttonGroup_7");
    rb_mxFest = b[0], rb_mxFrei = b[1], rb_mxFeder = b[2];
    formFreedomRows(dialog, gbSupportPlatte, gridLayout_3, 4, 2, label_13, "label_13", label_17,
                    "label_17", sb_k_dreh_y, "sb_k_dreh_y", b, myNames, buttonGroup_8,
                    "buttonGroup_8");
    rb_myFest = b[0], rb_myFrei = b[1], rb_myFeder = b[2];
    verticalLayout_5->addWidget(gbSupportPlatte);
    // Takes up the spare height, so that both boxes stay at the top when the dialog grows.
    verticalLayout_5->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    horizontalLayout_4->addLayout(verticalLayout_5);
    verticalLayout_6->addLayout(horizontalLayout_4);
    verticalLayout_6->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Fixed));

    buttonBox = makeNamed<QDialogButtonBox>(dialog, "buttonBox");
    buttonBox->setFont(formFont());
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                  QDialogButtonBox::Help);
    verticalLayout_6->addWidget(buttonBox);

    // Has to follow the creation of every widget, since it dereferences them without a test.
    retranslateUi(dialog);
    // accept() is virtual, so this connection reaches the dialog's own override with its checks.
    QObject::connect(buttonBox, SIGNAL(accepted()), dialog, SLOT(accept()));
    QObject::connect(buttonBox, SIGNAL(rejected()), dialog, SLOT(reject()));
    // Matches slots by object name, so it can work only after the widgets have been named.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_LineSupportItemDialog::retranslateUi(QDialog *dialog)
{
    // Qt shows the "[*]" as an asterisk while the window is marked as modified and hides it
    // otherwise.
    dialog->setWindowTitle(tr("Linienlager[*]"));
    groupBox->setTitle(tr("Allgemeine Angaben"));
    label_11->setText(tr("Name"));
    cbMetaLine->setText(tr("Lagerlinie automatisch mit Öffnungen und Rändern verschneiden"));
    gbSupportScheibe->setTitle(tr("Lagerbedingungen in Scheibenrichtung"));
    gbSupportPlatte->setTitle(tr("Lagerbedingungen in Plattenrichtung"));
    // The table copies the widget pointers on each call. It must not become static, or a second
    // form would write its texts into the widgets of the first.
    struct Texts {
        QLabel *heading;
        const char *headingText;
        QLabel *spring;
        const char *springText;
        QRadioButton *fest, *frei, *feder;
    } rows[] = {
        {label_4, "Verschiebung in Längsrichtung", label_5, "Federkonstante [kN/m²]", rb_xFest,
         rb_xFrei, rb_xFeder},
        {label_8, "Verschiebung in Querrichtung", label_6, "Federkonstante [kN/m²]", rb_yFest,
         rb_yFrei, rb_yFeder},
        {label_10, "Verdrehung um die z-Achse", label_9, "Federkonstante [kNm/m]", rb_mzFest,
         rb_mzFrei, rb_mzFeder},
        {label_15, "Verschiebung in z-Richtung", label_16, "Federkonstante [kN/m²]", rb_zFest,
         rb_zFrei, rb_zFeder},
        {label_12, "Verdrehung um die Längsachse", label_14, "Federkonstante [kNm/m]", rb_mxFest,
         rb_mxFrei, rb_mxFeder},
        {label_13, "Verdrehung senkrecht zur Längsachse", label_17, "Federkonstante [kNm/m]",
         rb_myFest, rb_myFrei, rb_myFeder},
    };
    // The units are per metre of line: 1000 kN/m² means 1000 kN on each metre of line for one
    // metre of displacement.
    for (const Texts &t : rows) {
        t.heading->setText(tr(t.headingText));
        t.spring->setText(tr(t.springText));
        t.fest->setText(tr("fest"));
        t.frei->setText(tr("frei"));
        t.feder->setText(tr("Feder"));
    }
}
