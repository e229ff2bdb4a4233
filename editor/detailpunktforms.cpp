// The forms of the detail point dialogs.
#include "editor/detailpunktforms.h"

#include "editor/editorresources.h"
#include "editor/formwidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The dialog's name (when it has none), size, font and icon.
void setupDialog(QDialog *dialog, const char *name, int width, int height)
{
    initEditorResources();
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QString::fromLatin1(name));
    dialog->resize(width, height);
    dialog->setFont(formFont());
    dialog->setWindowIcon(QIcon(QStringLiteral(":/but_dtlpkt.png")));
}

void connectBox(QDialog *dialog, QDialogButtonBox *box)
{
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QMetaObject::connectSlotsByName(dialog);
}

QLabel *centredLabel(QDialog *dialog, const char *name, const QString &text)
{
    auto *label = makeFormWidget<QLabel>(dialog, name);
    label->setFont(formFont());
    label->setAlignment(Qt::AlignCenter);
    label->setText(text);
    return label;
}

} // namespace

void Ui_DetailPunktDialog::setupUi(QDialog *dialog)
{
    auto tr = [](const char *text) {
        return QCoreApplication::translate("DetailPunktDialog", text);
    };
    setupDialog(dialog, "DetailPunktDialog", 390, 285);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    twDtlPoints = makeFormWidget<QTableWidget>(dialog, "twDtlPoints");
    twDtlPoints->setEditTriggers(QAbstractItemView::AllEditTriggers);
    twDtlPoints->setAlternatingRowColors(true);
    twDtlPoints->setSelectionMode(QAbstractItemView::ExtendedSelection);
    twDtlPoints->setSelectionBehavior(QAbstractItemView::SelectRows);
    verticalLayout->addWidget(twDtlPoints);

    lbNode = makeFormWidget<QLabel>(dialog, "lbNode");
    lbNode->setFont(formFont());
    lbNode->setWordWrap(true);
    verticalLayout->addWidget(lbNode);

    pbAddPoint = makeFormWidget<QPushButton>(dialog, "pbAddPoint");
    pbAddPoint->setFont(formFont());
    verticalLayout->addWidget(pbAddPoint);

    buttonBox = formHelpButtonBox(dialog, "buttonBox");
    buttonBox->setFont(formFont());
    verticalLayout->addWidget(buttonBox);

    dialog->setWindowTitle(tr("Detailnachweispunkte"));
    pbAddPoint->setText(tr("Punkt anfügen"));
    connectBox(dialog, buttonBox);
}

void Ui_DetailPunktSingleDialog::setupUi(QDialog *dialog)
{
    auto tr = [](const char *text) {
        return QCoreApplication::translate("DetailPunktSingleDialog", text);
    };
    setupDialog(dialog, "DetailPunktSingleDialog", 332, 107);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    label = centredLabel(dialog, "label", tr("x [mm]"));
    gridLayout->addWidget(label, 0, 0);
    label_2 = centredLabel(dialog, "label_2", tr("y [mm]"));
    gridLayout->addWidget(label_2, 0, 1);
    label_3 = centredLabel(dialog, "label_3", tr("Umfang"));
    gridLayout->addWidget(label_3, 0, 2);
    sb_x = formSpinBox(dialog, "sb_x", -99999, 99999, 100);
    gridLayout->addWidget(sb_x, 1, 0);
    sb_y = formSpinBox(dialog, "sb_y", -99999, 99999, 100);
    gridLayout->addWidget(sb_y, 1, 1);
    cob_umfang = makeFormWidget<QComboBox>(dialog, "cob_umfang");
    cob_umfang->setFont(formFont());
    gridLayout->addWidget(cob_umfang, 1, 2);
    cb_isFixPoint = makeFormWidget<QCheckBox>(dialog, "cb_isFixPoint");
    cb_isFixPoint->setFont(formFont());
    cb_isFixPoint->setText(tr("Fixpunkt"));
    gridLayout->addWidget(cb_isFixPoint, 1, 3);
    verticalLayout->addLayout(gridLayout);

    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout->addItem(verticalSpacer);

    buttonBox = makeFormWidget<QDialogButtonBox>(dialog, "buttonBox");
    buttonBox->setFont(formFont());
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    verticalLayout->addWidget(buttonBox);

    dialog->setWindowTitle(tr("Detailnachweispunkt"));
    connectBox(dialog, buttonBox);
}
