// The form of the point support dialog.
#include "editor/pointsupportitemdialogform.h"

#include "editor/editorresources.h"
#include "editor/formbuild.h"
#include "editor/formwidgets.h"
#include "editor/orvospinbox.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Builds the widgets of the point support dialog and gives them their texts. setupUi stacks the
// general group, the plane group, the plate group and the button row in one vertical layout, and
// stores each widget in a member for the dialog to use. The six freedoms come from
// formFreedomRows, which hands back its three radio buttons in a shared array. Texts are set apart
// from the building, in retranslateUi, which setupUi calls once all widgets exist. All of them
// pass through this helper and so share one translation context.
QString tr(const char *text)
{
    return QCoreApplication::translate("PointSupportItemDialog", text);
}

} // namespace

void Ui_PointSupportItemDialog::setupUi(QDialog *dialog)
{
    // Comes before the icon below, whose path starts with ":/" and is looked up in Qt's resource
    // system.
    initEditorResources();
    // Only an empty name is filled in, so a name the caller has given stays.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("PointSupportItemDialog"));
    // A starting size only; the dialog's constructor calls adjustSize once the form is filled.
    dialog->resize(431, 532);
    dialog->setWindowIcon(QIcon(QStringLiteral(":/but_pointsupport_nr.png")));
    // Created with the dialog as parent, the layout becomes the dialog's own. The order of the
    // addWidget calls on it is the order from top to bottom.
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    groupBox = formGroupBox(dialog, "groupBox");
    gridLayout = new QGridLayout(groupBox);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setVerticalSpacing(5);
    label_11 = makeFormWidget<QLabel>(groupBox, "label_11");
    gridLayout->addWidget(label_11, 0, 0);
    le_name = makeFormWidget<QLineEdit>(groupBox, "le_name");
    // Starts in column 2 and spans five columns, up to column 6, so the name reaches as far as the
    // unit behind y in the row below.
    gridLayout->addWidget(le_name, 0, 2, 1, 5);
    label_12 = makeFormWidget<QLabel>(groupBox, "label_12");
    gridLayout->addWidget(label_12, 1, 0);
    label_2 = formLabel(groupBox, "label_2");
    label_2->setAlignment(Qt::AlignCenter);
    gridLayout->addWidget(label_2, 1, 1, Qt::AlignRight);
    // The range includes negative numbers because the dialog shows positions relative to the input
    // origin, and a point can lie on either side of it.
    sb_x = formSpinBox(groupBox, "sb_x", -99999, 99999, 10);
    gridLayout->addWidget(sb_x, 1, 2);
    label_7 = formLabel(groupBox, "label_7");
    label_7->setAlignment(Qt::AlignCenter);
    gridLayout->addWidget(label_7, 1, 3);
    label_3 = formLabel(groupBox, "label_3");
    label_3->setAlignment(Qt::AlignCenter);
    gridLayout->addWidget(label_3, 1, 4, Qt::AlignRight);
    sb_y = formSpinBox(groupBox, "sb_y", -99999, 99999, 10);
    gridLayout->addWidget(sb_y, 1, 5);
    label_20 = formLabel(groupBox, "label_20");
    label_20->setAlignment(Qt::AlignCenter);
    gridLayout->addWidget(label_20, 1, 6);
    lb_alfa = makeFormWidget<QLabel>(groupBox, "lb_alfa");
    // The format is fixed because retranslateUi supplies HTML for this label.
    lb_alfa->setTextFormat(Qt::RichText);
    lb_alfa->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    gridLayout->addWidget(lb_alfa, 2, 0);
    label_21 = makeFormWidget<QLabel>(groupBox, "label_21");
    label_21->setTextFormat(Qt::RichText);
    gridLayout->addWidget(label_21, 2, 1);
    // The box ends at 360, so a larger angle would be cut to 360 instead of being turned back.
    // That is why fillFromRecord reduces the angle before setting it.
    sb_alfa = formDecimalBox(groupBox, "sb_alfa", 1, 0.0, 360.0, 10.0, 0.0);
    gridLayout->addWidget(sb_alfa, 2, 2);
    lb_alfa_2 = makeFormWidget<QLabel>(groupBox, "lb_alfa_2");
    gridLayout->addWidget(lb_alfa_2, 2, 3);
    verticalLayout->addWidget(groupBox);

    gbScheibe = formGroupBox(dialog, "gbScheibe");
    gridLayout_2 = new QGridLayout(gbScheibe);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    // Object names in the order fest, frei, feder. The same order applies to the array b, so index
    // 0 is fixed, 1 is free and 2 is spring.
    static const char *const xNames[3] = {"rb_xFest", "rb_xFrei", "rb_xFeder"};
    static const char *const yNames[3] = {"rb_yFest", "rb_yFrei", "rb_yFeder"};
    static const char *const mzNames[3] = {"rb_mzFest", "rb_mzFrei", "rb_mzFeder"};
    static const char *const zNames[3] = {"rb_zFest", "rb_zFrei", "rb_zFeder"};
    static const char *const mxNames[3] = {"rb_mxFest", "rb_mxFrei", "rb_mxFeder"};
    static const char *const myNames[3] = {"rb_myFest", "rb_myFrei", "rb_myFeder"};
    // Working space for one freedom at a time. Each call below overwrites it, so the three
    // pointers must be copied into the members before the next call.
    QRadioButton *b[3];
    // The call also sets the two labels, the spring box and the button group passed to it;
    // retranslateUi and the dialog use these members later. The starting rows 0, 2 and 4 give each
    // freedom two grid rows.
    formFreedomRows(dialog, gbScheibe, gridLayout_2, 0, 2, label_4, "label_4", label_5, "label_5", sb_kx,
                "sb_kx", b, xNames, buttonGroup, "buttonGroup");
    rb_xFest = b[0], rb_xFrei = b[1], rb_xFeder = b[2];
    // The heading is label_8 and the spring label is label_6. The numbers do not follow each
    // other, so the pairs here must match those in retranslateUi.
    formFreedomRows(dialog, gbScheibe, gridLayout_2, 2, 2, label_8, "label_8", label_6, "label_6", sb_ky,
                "sb_ky", b, yNames, buttonGroup_2, "buttonGroup_2");
    rb_yFest = b[0], rb_yFrei = b[1], rb_yFeder = b[2];
    // The rotation about z belongs to the plane group, although the record lists it last. The
    // dialog's table of freedoms ties it to its fields by name, so the position on the form does
    // not matter.
    formFreedomRows(dialog, gbScheibe, gridLayout_2, 4, 2, label_10, "label_10", label_9, "label_9",
                sb_kmz, "sb_kmz", b, mzNames, buttonGroup_3, "buttonGroup_3");
    rb_mzFest = b[0], rb_mzFrei = b[1], rb_mzFeder = b[2];
    verticalLayout->addWidget(gbScheibe);

    gbPlatte = formGroupBox(dialog, "gbPlatte");
    gridLayout_3 = new QGridLayout(gbPlatte);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    // The plate group has a grid of its own, so the rows start again at 0.
    formFreedomRows(dialog, gbPlatte, gridLayout_3, 0, 2, label_13, "label_13", label_15, "label_15",
                sb_kz, "sb_kz", b, zNames, buttonGroup_4, "buttonGroup_4");
    rb_zFest = b[0], rb_zFrei = b[1], rb_zFeder = b[2];
    formFreedomRows(dialog, gbPlatte, gridLayout_3, 2, 2, label_16, "label_16", label_19, "label_19",
                sb_kmx, "sb_kmx", b, mxNames, buttonGroup_5, "buttonGroup_5");
    rb_mxFest = b[0], rb_mxFrei = b[1], rb_mxFeder = b[2];
    formFreedomRows(dialog, gbPlatte, gridLayout_3, 4, 2, label_17, "label_17", label_18, "label_18",
                sb_kmy, "sb_kmy", b, myNames, buttonGroup_6, "buttonGroup_6");
    rb_myFest = b[0], rb_myFrei = b[1], rb_myFeder = b[2];
    verticalLayout->addWidget(gbPlatte);

    buttonBox = makeFormWidget<QDialogButtonBox>(dialog, "buttonBox");
    buttonBox->setFont(formFont());
    buttonBox->setOrientation(Qt::Horizontal);
    // OK and Cancel are connected below. Help gets its connection in the dialog's constructor
    // through connectHelp.
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                  QDialogButtonBox::Help);
    verticalLayout->addWidget(buttonBox);

    // Has to follow the creation of all widgets, since it uses every label and button pointer
    // without a test.
    retranslateUi(dialog);
    // accept is virtual, so OK runs the override in PointSupportItemDialog with its position check
    // and not just the closing of the dialog.
    QObject::connect(buttonBox, SIGNAL(accepted()), dialog, SLOT(accept()));
    QObject::connect(buttonBox, SIGNAL(rejected()), dialog, SLOT(reject()));
    // Qt matches slots of the form on_object_signal by object name, so this call has to come after
    // the widgets are named.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_PointSupportItemDialog::retranslateUi(QDialog *dialog)
{
    // Qt replaces "[*]" with an asterisk while the window is marked as modified and hides it
    // otherwise.
    dialog->setWindowTitle(tr("Punktlager[*]"));
    groupBox->setTitle(tr("Allgemeine Angaben"));
    label_11->setText(tr("Name"));
    label_12->setText(tr("Koordinaten"));
    label_2->setText(tr("x"));
    label_7->setText(tr("[mm]"));
    label_3->setText(tr("y"));
    label_20->setText(tr("[mm]"));
    lb_alfa->setText(tr("<html><head/><body><p>Lagerdrehung</p></body></html>"));
    // The escapes are UTF-8 bytes, the encoding translate expects, and keep the source file free
    // of special characters.
    label_21->setText(tr("<html><head/><body><p align=\"right\">\316\261</p></body></html>"));
    lb_alfa_2->setText(tr("[\302\260]"));
    gbScheibe->setTitle(tr("Lagerbedingungen Scheibe"));
    gbPlatte->setTitle(tr("Lagerbedingungen Platte"));
    // One row per freedom. The table copies the member pointers on each call, so it is valid only
    // after setupUi has set them. Displacement springs are labelled in kN/m, rotational springs in
    // kNm.
    struct Texts {
        QLabel *heading;
        const char *headingText;
        QLabel *spring;
        const char *springText;
        QRadioButton *fest, *frei, *feder;
    } rows[] = {
        {label_4, "Verschiebung in x - Richtung", label_5, "Federkonstante [kN/m]", rb_xFest,
         rb_xFrei, rb_xFeder},
        {label_8, "Verschiebung in y - Richtung", label_6, "Federkonstante [kN/m]", rb_yFest,
         rb_yFrei, rb_yFeder},
        {label_10, "Verdrehung um die z-Achse", label_9, "Federkonstante [kNm]", rb_mzFest,
         rb_mzFrei, rb_mzFeder},
        {label_13, "Verschiebung in z - Richtung", label_15, "Federkonstante [kN/m]", rb_zFest,
         rb_zFrei, rb_zFeder},
        {label_16, "Verdrehung um die x-Achse", label_19, "Federkonstante [kNm]", rb_mxFest,
         rb_mxFrei, rb_mxFeder},
        {label_17, "Verdrehung um die y-Achse", label_18, "Federkonstante [kNm]", rb_myFest,
         rb_myFrei, rb_myFeder},
    };
    // The literals in the table are plain text; translation happens here, at the moment they are
    // set. The three button texts are the same for all six freedoms and so are not part of the
    // table.
    for (const Texts &t : rows) {
        t.heading->setText(tr(t.headingText));
        t.spring->setText(tr(t.springText));
        t.fest->setText(tr("fest"));
        t.frei->setText(tr("frei"));
        t.feder->setText(tr("Feder"));
    }
}
