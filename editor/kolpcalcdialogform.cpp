// The form of the calculation settings dialog.
#include "editor/kolpcalcdialogform.h"

#include "editor/editorresources.h"
#include "editor/kolpcalcdialog.h"
#include "editor/formbuild.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Both ends of the range can be chosen, and Qt clamps a later setValue to them: a stored distance
// of 3 put into the node distance slider comes up as 5, the end of its range.
QSlider *slider(QDialog *dialog, const char *name, const QFont &font, int min, int max,
                int tickInterval)
{
    QSlider *s = makeNamed<QSlider>(dialog, name);
    s->setFont(font);
    // A new QSlider stands at 0, so a minimum above 0 moves it to that minimum right here, before
    // setupUi makes its connections.
    s->setRange(min, max);
    s->setOrientation(Qt::Horizontal);
    s->setTickPosition(QSlider::TicksBothSides);
    s->setTickInterval(tickInterval);
    return s;
}

// The minimum must equal that of the slider in the same row; otherwise one of the two could show a
// low value which the other has to clamp.
QSpinBox *spinBox(QDialog *dialog, const char *name, const QFont &font, int min, int max)
{
    QSpinBox *s = makeNamed<QSpinBox>(dialog, name);
    s->setFont(font);
    s->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    s->setRange(min, max);
    s->setSingleStep(1);
    return s;
}

template <class W> W *fontWidget(QDialog *dialog, const char *name, const QFont &font)
{
    W *w = makeNamed<W>(dialog, name);
    w->setFont(font);
    return w;
}

} // namespace

void Ui_KolpCalcDialog::setupUi(QDialog *dialog)
{
    // A name given by the caller stays. The texts do not depend on it, because retranslateUi uses
    // a fixed context and not the object name.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("KolpCalcDialog"));
    dialog->resize(668, 220);
    QFont font(QStringLiteral("Arial"), 10);
    dialog->setFont(font);
    // A path starting with ":/" is found only among registered Qt resources, so this call has to
    // stand before the first QIcon that is made from such a path.
    initEditorResources();
    dialog->setWindowIcon(QIcon(QStringLiteral(":/but_calc.png")));

    verticalLayout = makeNamed<QVBoxLayout>(dialog, "verticalLayout");
    // Columns are 0 label, 1 slider, 2 spin box, 3 "standard" box; rows are 0 density, 1 node
    // distance, 2 object distance, 3 smoothing radius. The widgets are made in a different order
    // from the grid. Without a setTabOrder call Qt takes the Tab key order from the order of
    // creation, so moving a creation line changes the way through the dialog.
    gridLayout = makeLayout<QGridLayout>("gridLayout");
    label = fontWidget<QLabel>(dialog, "label", font);
    gridLayout->addWidget(label, 0, 0);
    label_2 = fontWidget<QLabel>(dialog, "label_2", font);
    gridLayout->addWidget(label_2, 1, 0);
    sl_minDeltaPoint = slider(dialog, "sl_minDeltaPoint", font, KolpCalcDialog::minimumMinDeltaPoint,
                              200, 10);
    gridLayout->addWidget(sl_minDeltaPoint, 1, 1);
    sb_minDeltaPoint = spinBox(dialog, "sb_minDeltaPoint", font, KolpCalcDialog::minimumMinDeltaPoint, 100);
    gridLayout->addWidget(sb_minDeltaPoint, 1, 2);
    sl_FemRand = slider(dialog, "sl_FemRand", font, 10, 999, 100);
    gridLayout->addWidget(sl_FemRand, 2, 1);
    sb_Density = spinBox(dialog, "sb_Density", font, KolpCalcDialog::minimumDensity, 100);
    gridLayout->addWidget(sb_Density, 0, 2);
    cb_defaultDensity = fontWidget<QCheckBox>(dialog, "cb_defaultDensity", font);
    gridLayout->addWidget(cb_defaultDensity, 0, 3);
    label_3 = fontWidget<QLabel>(dialog, "label_3", font);
    gridLayout->addWidget(label_3, 2, 0);
    cb_defaultFemRand = fontWidget<QCheckBox>(dialog, "cb_defaultFemRand", font);
    gridLayout->addWidget(cb_defaultFemRand, 2, 3);
    sl_FemSmooth = slider(dialog, "sl_FemSmooth", font, 0, 200, 10);
    sl_FemSmooth->setSliderPosition(0);
    gridLayout->addWidget(sl_FemSmooth, 3, 1);
    cb_defaultFemSmooth = fontWidget<QCheckBox>(dialog, "cb_defaultFemSmooth", font);
    gridLayout->addWidget(cb_defaultFemSmooth, 3, 3);
    sl_Density = slider(dialog, "sl_Density", font, KolpCalcDialog::minimumDensity, 100, 10);
    // The slider column is shared by the four rows, so this one minimum width keeps all the
    // sliders at 200 or more; a height of 0 sets no limit.
    sl_Density->setMinimumSize(200, 0);
    gridLayout->addWidget(sl_Density, 0, 1);
    sb_FemSmooth = spinBox(dialog, "sb_FemSmooth", font, 0, 200);
    gridLayout->addWidget(sb_FemSmooth, 3, 2);
    cb_defaultminDeltaPoint = fontWidget<QCheckBox>(dialog, "cb_defaultminDeltaPoint", font);
    gridLayout->addWidget(cb_defaultminDeltaPoint, 1, 3);
    sb_FemRand = spinBox(dialog, "sb_FemRand", font, 10, 999);
    gridLayout->addWidget(sb_FemRand, 2, 2);
    label_4 = fontWidget<QLabel>(dialog, "label_4", font);
    gridLayout->addWidget(label_4, 3, 0);
    verticalLayout->addLayout(gridLayout);

    horizontalLayout = makeLayout<QHBoxLayout>("horizontalLayout");
    pbNAD = makeNamed<QPushButton>(dialog, "pbNAD");
    pbNAD->setIcon(QIcon(QStringLiteral(":/nad.png")));
    pbNAD->setIconSize(QSize(31, 29));
    horizontalLayout->addWidget(pbNAD);
    buttonBox = fontWidget<QDialogButtonBox>(dialog, "buttonBox", font);
    buttonBox->setOrientation(Qt::Horizontal);
    // Ok and Cancel reach the dialog through accepted() and rejected(), connected below. Help
    // gives neither signal, so it leaves the dialog open and the dialog class has to answer it.
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                  QDialogButtonBox::Help);
    horizontalLayout->addWidget(buttonBox);
    verticalLayout->addLayout(horizontalLayout);

    // Comes after the last widget is made, since retranslateUi uses the label and box pointers
    // without a test.
    retranslateUi(dialog);
    // The dialog is known here only as a QDialog, but accept() is virtual, so the override in
    // KolpCalcDialog runs and stores the values.
    QObject::connect(buttonBox, SIGNAL(accepted()), dialog, SLOT(accept()));
    QObject::connect(buttonBox, SIGNAL(rejected()), dialog, SLOT(reject()));
    // Qt matches slots named on_object_signal with the object names of the children, so the
    // widgets must exist and carry their names by now.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_KolpCalcDialog::retranslateUi(QDialog *dialog)
{
    // The context must stay equal to the one in the translation files, or the German source text
    // is shown. translate() reads the source as UTF-8, which the umlauts and the ß in these texts
    // need.
    auto tr = [](const char *text) { return QCoreApplication::translate("KolpCalcDialog", text); };
    dialog->setWindowTitle(tr("Berechnungseinstellungen"));
    label->setText(tr("Netzdichte [-]"));
    label_2->setText(tr("minimaler Knotenabstand [mm]"));
    label_3->setText(tr("minimaler Objektabstand [mm]"));
    label_4->setText(tr("Glättungsradius für Gaußglättung [mm]"));
    cb_defaultDensity->setText(tr("standard"));
    cb_defaultminDeltaPoint->setText(tr("standard"));
    cb_defaultFemRand->setText(tr("standard"));
    cb_defaultFemSmooth->setText(tr("standard"));
}
