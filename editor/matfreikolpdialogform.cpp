// The form of the free-layup dialog (see matfreikolpdialogform.h).
#include "editor/matfreikolpdialogform.h"

#include "editor/formbuild.h"
#include "editor/orvospinbox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMetaObject>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Looks texts up under the context name MatfreiKolpDialog and returns the source text when no
// translation is found. Translation files are keyed by this name, so changing it would lose their
// entries.
QString tr(const char *text)
{
    return QCoreApplication::translate("MatfreiKolpDialog", text);
}

// A strength or rate field: right-aligned, 3 decimals, from 0.001 in steps of 0.1.
ORVOSpinBox *valueBox(QWidget *parent, const char *name)
{
    auto *box = makeNamed<ORVOSpinBox>(parent, name);
    box->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    // The decimals must be set before the minimum: Qt rounds a bound to the current decimals, and
    // with the default of two, 0.001 would become 0.
    box->setDecimals(3);
    box->setMinimum(0.001);
    box->setSingleStep(0.1);
    return box;
}

} // namespace

// Creates the widgets and layouts, links them and fills the member pointers, so it must run before
// the dialog touches any field. Signals are connected and record values entered afterwards, in the
// dialog's constructor.
void Ui_MatfreiKolpDialog::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("MatfreiKolpDialog"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->resize(596, 637);
    QSizePolicy fixed(QSizePolicy::Fixed, QSizePolicy::Fixed);
    fixed.setHeightForWidth(dialog->sizePolicy().hasHeightForWidth());
    dialog->setSizePolicy(fixed);
    dialog->setStyleSheet(QString());
    QFont font;
    font.setFamily(QStringLiteral("Arial"));
    font.setPointSize(10);
    dialog->setFont(font);

    // Built on the dialog itself, this becomes its main layout. The row layouts start without a
    // parent and get one when addLayout puts them in here.
    verticalLayout_2 = makeNamed<QVBoxLayout>(dialog, "verticalLayout_2");
    horizontalLayout = makeLayout<QHBoxLayout>("horizontalLayout");
    label = makeNamed<QLabel>(dialog, "label");
    horizontalLayout->addWidget(label);
    name = makeNamed<QLineEdit>(dialog, "name");
    name->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    name->setMinimumSize(100, 0);
    horizontalLayout->addWidget(name);
    verticalLayout_2->addLayout(horizontalLayout);

    groupBox_2 = makeNamed<QGroupBox>(dialog, "groupBox_2");
    groupBox_2->setFlat(true);
    // Grid columns are label, field, unit and free space; the two check boxes take rows 0 and 1,
    // the values rows 2 to 5.
    gridLayout = makeNamed<QGridLayout>(groupBox_2, "gridLayout");
    cb_Klebstoff = makeNamed<QCheckBox>(groupBox_2, "cb_Klebstoff");
    gridLayout->addWidget(cb_Klebstoff, 0, 0);
    cb_schmal_verleimt = makeNamed<QCheckBox>(groupBox_2, "cb_schmal_verleimt");
    gridLayout->addWidget(cb_schmal_verleimt, 1, 0);
    label_2 = makeNamed<QLabel>(groupBox_2, "label_2");
    gridLayout->addWidget(label_2, 2, 0);
    sb_schubfestigkeit = valueBox(groupBox_2, "sb_schubfestigkeit");
    gridLayout->addWidget(sb_schubfestigkeit, 2, 1);
    label_4 = makeNamed<QLabel>(groupBox_2, "label_4");
    gridLayout->addWidget(label_4, 2, 2);
    // One stretching spacer is enough for the whole fourth column: it takes the spare width and
    // keeps the fields beside their labels.
    horizontalSpacer = new QSpacerItem(175, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(horizontalSpacer, 2, 3);
    label_3 = makeNamed<QLabel>(groupBox_2, "label_3");
    gridLayout->addWidget(label_3, 3, 0);
    sb_rollschubfestigkeit = valueBox(groupBox_2, "sb_rollschubfestigkeit");
    gridLayout->addWidget(sb_rollschubfestigkeit, 3, 1);
    label_5 = makeNamed<QLabel>(groupBox_2, "label_5");
    gridLayout->addWidget(label_5, 3, 2);
    label_7 = makeNamed<QLabel>(groupBox_2, "label_7");
    gridLayout->addWidget(label_7, 4, 0);
    sb_torsionsschubfestigkeit = valueBox(groupBox_2, "sb_torsionsschubfestigkeit");
    gridLayout->addWidget(sb_torsionsschubfestigkeit, 4, 1);
    label_8 = makeNamed<QLabel>(groupBox_2, "label_8");
    gridLayout->addWidget(label_8, 4, 2);
    label_9 = makeNamed<QLabel>(groupBox_2, "label_9");
    gridLayout->addWidget(label_9, 5, 0);
    sb_beta = valueBox(groupBox_2, "sb_beta");
    // Only a start value; initSettings replaces it with the record's rate or its default before
    // the dialog is seen.
    sb_beta->setValue(0.7);
    gridLayout->addWidget(sb_beta, 5, 1);
    label_10 = makeNamed<QLabel>(groupBox_2, "label_10");
    // Spans the unit and free-space columns.
    gridLayout->addWidget(label_10, 5, 2, 1, 2);
    verticalLayout_2->addWidget(groupBox_2);

    groupBox = makeNamed<QGroupBox>(dialog, "groupBox");
    groupBox->setFlat(true);
    verticalLayout = makeNamed<QVBoxLayout>(groupBox, "verticalLayout");
    table_schicht = makeNamed<QTableWidget>(groupBox, "table_schicht");
    // Must equal the number of COL_ values in the dialog's source.
    table_schicht->setColumnCount(5);
    // Opens a cell's editor as soon as the cell is entered, so the combo boxes need no double
    // click.
    table_schicht->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Tab leaves the table for the next widget instead of walking through the cells.
    table_schicht->setTabKeyNavigation(false);
    table_schicht->setAlternatingRowColors(true);
    table_schicht->setSelectionMode(QAbstractItemView::NoSelection);
    table_schicht->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Also the lower limit for columns sized to their contents, so the narrow last column stays
    // wide enough to click.
    table_schicht->horizontalHeader()->setMinimumSectionSize(38);
    verticalLayout->addWidget(table_schicht);
    pb_new_lage = makeNamed<QPushButton>(groupBox, "pb_new_lage");
    verticalLayout->addWidget(pb_new_lage);
    verticalLayout_2->addWidget(groupBox);

    horizontalLayout_3 = makeLayout<QHBoxLayout>("horizontalLayout_3");
    horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_3->addItem(horizontalSpacer_2);
    label_6 = makeNamed<QLabel>(dialog, "label_6");
    label_6->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    label_6->setMinimumSize(50, 0);
    horizontalLayout_3->addWidget(label_6);
    sb_summe_d = makeNamed<QDoubleSpinBox>(dialog, "sb_summe_d");
    sb_summe_d->setLayoutDirection(Qt::LeftToRight);
    // The C locale shows a decimal point whatever the system's language.
    sb_summe_d->setLocale(QLocale(QLocale::C, QLocale::AnyCountry));
    sb_summe_d->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    // Blocks typing only; setValue from the dialog still works.
    sb_summe_d->setReadOnly(true);
    sb_summe_d->setButtonSymbols(QAbstractSpinBox::NoButtons);
    sb_summe_d->setDecimals(1);
    // Qt's default maximum of 99.99 would already cut the sum of three new layers, 3 x 40 = 120.
    sb_summe_d->setMaximum(999.0);
    horizontalLayout_3->addWidget(sb_summe_d);
    horizontalSpacer_3 = new QSpacerItem(15, 20, QSizePolicy::Minimum, QSizePolicy::Minimum);
    horizontalLayout_3->addItem(horizontalSpacer_3);
    verticalLayout_2->addLayout(horizontalLayout_3);

    horizontalLayout_2 = makeLayout<QHBoxLayout>("horizontalLayout_2");
    pb_bibliothek = makeNamed<QPushButton>(dialog, "pb_bibliothek");
    pb_bibliothek->setFlat(true);
    pb_bibliothek->setIcon(QIcon(QStringLiteral(":/images/images/orvo_matlib.png")));
    pb_bibliothek->setIconSize(QSize(30, 28));
    horizontalLayout_2->addWidget(pb_bibliothek);
    buttonBox = makeNamed<QDialogButtonBox>(dialog, "buttonBox");
    buttonBox->setStyleSheet(QString());
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                  QDialogButtonBox::Help);
    buttonBox->setCenterButtons(false);
    horizontalLayout_2->addWidget(buttonBox);
    verticalLayout_2->addLayout(horizontalLayout_2);

    // Buddies are linked here because each label is created before its field.
    label_2->setBuddy(sb_schubfestigkeit);
    label_3->setBuddy(sb_rollschubfestigkeit);
    label_7->setBuddy(sb_torsionsschubfestigkeit);
    label_9->setBuddy(sb_beta);
    label_6->setBuddy(sb_summe_d);
    // Each call places the second widget directly after the first, so the pairs form a chain and
    // must stay in this order. A widget inserted between two others needs both neighbouring pairs
    // changed.
    QWidget::setTabOrder(name, cb_schmal_verleimt);
    QWidget::setTabOrder(cb_schmal_verleimt, sb_schubfestigkeit);
    QWidget::setTabOrder(sb_schubfestigkeit, sb_rollschubfestigkeit);
    QWidget::setTabOrder(sb_rollschubfestigkeit, table_schicht);
    QWidget::setTabOrder(table_schicht, pb_new_lage);
    QWidget::setTabOrder(pb_new_lage, pb_bibliothek);
    QWidget::setTabOrder(pb_bibliothek, sb_summe_d);

    // Sets texts through the member pointers, so all widgets must exist by now.
    retranslateUi(dialog);
    // Connects slots named on_object_signal by object name. The dialog's own slots do not follow
    // that pattern; its constructor connects them explicitly.
    QMetaObject::connectSlotsByName(dialog);
}

// Holds the form's visible texts apart from its construction, so they can be set again without
// rebuilding the widgets. The table's header labels are not among them; the dialog's constructor
// sets those.
void Ui_MatfreiKolpDialog::retranslateUi(QDialog *dialog)
{
    // Qt replaces [*] with an asterisk while the window is marked as modified and otherwise hides
    // it, so translations must keep it.
    dialog->setWindowTitle(tr("Freies Material [*]"));
    label->setText(tr("Name"));
    groupBox_2->setTitle(tr("Parameter"));
    cb_Klebstoff->setText(tr("Klebstoff temperaturbeständig"));
    cb_schmal_verleimt->setText(tr("Schmalflächen verleimt"));
    label_2->setText(tr("Schubfestigkeit"));
    label_4->setText(tr("N/mm²"));
    label_3->setText(tr("Rollschubfestigkeit"));
    label_5->setText(tr("N/mm²"));
    label_7->setText(tr("Torsionsschubfestigkeit"));
    label_8->setText(tr("N/mm²"));
    label_9->setText(tr("<html><head/><body><p><span style=\" font-size:10pt;\">Ideelle "
                        "Abbrandgeschwindigkeit β</span></p></body></html>"));
    label_10->setText(tr("mm/min"));
    groupBox->setTitle(tr("Brettlagen"));
    // The & makes the following letter the button's shortcut, here Alt+N.
    pb_new_lage->setText(tr("&neue Brettlage"));
    label_6->setText(tr("<html><head/><body><p>Σ d [mm]</p></body></html>"));
    pb_bibliothek->setText(QString());
}
