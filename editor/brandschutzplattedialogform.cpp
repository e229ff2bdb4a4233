// The form of the fire-protection board dialog.
#include "editor/brandschutzplattedialogform.h"

#include "editor/formbuild.h"
#include "editor/orvospinbox.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

void Ui_BrandSchutzPlatteDialog::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("BrandSchutzPlatteDialog"));
    dialog->resize(428, 124);
    QFont font(QStringLiteral("Arial"), 10);
    QFont bold(font);
    bold.setBold(true);
    bold.setWeight(75);

    // The outermost layout gets the dialog as parent, while the row layout below starts without
    // one: addLayout nests it and hands it to this layout.
    verticalLayout = makeNamed<QVBoxLayout>(dialog, "verticalLayout");
    rb_GipsPlatte_Typ_F = makeNamed<QRadioButton>(dialog, "rb_GipsPlatte_Typ_F");
    rb_GipsPlatte_Typ_F->setFont(font);
    verticalLayout->addWidget(rb_GipsPlatte_Typ_F);
    rb_Steinwolle_D20 = makeNamed<QRadioButton>(dialog, "rb_Steinwolle_D20");
    rb_Steinwolle_D20->setFont(font);
    verticalLayout->addWidget(rb_Steinwolle_D20);

    horizontalLayout = makeLayout<QHBoxLayout>("horizontalLayout");
    label = makeNamed<QLabel>(dialog, "label");
    label->setFont(font);
    horizontalLayout->addWidget(label);
    sb_brnd_platte_d = makeNamed<ORVOSpinBox>(dialog, "sb_brnd_platte_d");
    sb_brnd_platte_d->setFont(font);
    sb_brnd_platte_d->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    // The field bounds what the dialog can hand back: one decimal, from 1.0 to 9999.0. A stored
    // thickness of 0 is shown as 1.0, and OK then writes 1.0.
    sb_brnd_platte_d->setDecimals(1);
    sb_brnd_platte_d->setRange(1.0, 9999.0);
    horizontalLayout->addWidget(sb_brnd_platte_d);
    lb_k2a = makeNamed<QLabel>(dialog, "lb_k2a");
    lb_k2a->setFont(font);
    horizontalLayout->addWidget(lb_k2a);
    lb_k2 = makeNamed<QLabel>(dialog, "lb_k2");
    lb_k2->setFont(bold);
    horizontalLayout->addWidget(lb_k2);
    // The stretching spacer takes the spare width of the row, so the thickness field and the
    // factor stay together at the left.
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    verticalLayout->addLayout(horizontalLayout);

    buttonBox = makeNamed<QDialogButtonBox>(dialog, "buttonBox");
    buttonBox->setFont(font);
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    verticalLayout->addWidget(buttonBox);

    setFieldUnit({sb_brnd_platte_d}, "mm");
    // Runs only after the widgets exist, because it writes through their pointers.
    retranslateUi(dialog);
    // The slot is found by name in the dialog's own class, so OK runs an overriding accept(),
    // which is where the caller's variables are written; Cancel runs reject() and bypasses it.
    QObject::connect(buttonBox, SIGNAL(accepted()), dialog, SLOT(accept()));
    QObject::connect(buttonBox, SIGNAL(rejected()), dialog, SLOT(reject()));
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_BrandSchutzPlatteDialog::retranslateUi(QDialog *dialog)
{
    // The context string and the source text together form the lookup key; without a matching
    // entry the source text itself is shown.
    auto tr = [](const char *text) {
        return QCoreApplication::translate("BrandSchutzPlatteDialog", text);
    };
    // Qt shows the [*] as a mark only while the window is flagged as modified.
    dialog->setWindowTitle(tr("Brandschutzplatte [*]"));
    rb_GipsPlatte_Typ_F->setText(tr("Gipsplatte Typ F gemäß EC 5, 3.4.3.2 (2)"));
    rb_Steinwolle_D20->setText(
        tr("Steinwolle mit d ≥ 20 mm, ρ ≥ 26 kg/m², Schmelzpunkt T ≥ 1000°C"));
    label->setText(tr("Dicke d"));
    // The key is the complete rich text, so a changed font size or style here needs a new
    // translation entry too. The temporary byte array lives until the call ends, which keeps
    // constData() valid.
    lb_k2a->setText(tr(formRichText({{"mm ⇒ ", 10, false, false},
                                     {"k", 10, true, false},
                                     {"2", 12, true, true},
                                     {" = ", 10, true, false}})
                           .toUtf8()
                           .constData()));
    // A placeholder until the dialog computes the factor. Calling this method again later puts the
    // dash back until the next computation.
    lb_k2->setText(tr("-"));
}
