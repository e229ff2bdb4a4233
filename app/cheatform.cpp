/*
 * Builds a modal dialog of analysis options in code, without a form file. The constructor copies
 * the global meba95_data into the buttons, and accept() copies them back before it marks the
 * results stale, so Cancel leaves the data as it was. The radio buttons are read by position,
 * which makes their order in the lists part of the stored meaning. The main window's slot that
 * runs the dialog is defined here as well.
 */
#include "app/cheatform.h"

#include "app/mainwindow.h"
#include "model/kolpdata.h"
#include "platform/orvowin/script.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

// A group box with its radio buttons one above the other (they exclude each other within it).
QGroupBox *radioGroup(const QString &title, std::initializer_list<QRadioButton **> buttons,
                      std::initializer_list<const char *> texts)
{
    auto *box = new QGroupBox(title);
    auto *layout = new QVBoxLayout(box);
    // The texts advance in step with the buttons, so there must be at least as many texts as
    // buttons; a shorter list would be read past its end.
    auto text = texts.begin();
    for (QRadioButton **b : buttons) {
        *b = new QRadioButton(QString::fromUtf8(*text++), box);
        layout->addWidget(*b);
    }
    return box;
}

// The first checked button's position, or -1 when none is checked.
int checkedIndex(std::initializer_list<const QRadioButton *> buttons)
{
    int i = 0;
    for (const QRadioButton *b : buttons) {
        if (b->isChecked())
            return i;
        ++i;
    }
    return -1;
}

} // namespace

CheatForm::CheatForm()
{
    gbEinheiten = radioGroup(QStringLiteral("Einheiten"), {&rbKNm, &rbNmm},
                             {"Berechnung in kN und m", "Berechnung in N und mm"});
    gbTheorie = radioGroup(QStringLiteral("Theorie"), {&rbAuto, &rbKirchhoff, &rbMindlin},
                           {"automatisch", "Kirchhoff", "Mindlin"});
    gbQuerkraft = radioGroup(QStringLiteral("Querkraftberechnung"), {&rbStoffgesetz, &rbGleichgewicht},
                             {"Stoffgesetz", "Gleichgewicht"});
    cbEmodGamma = new QCheckBox(QStringLiteral("Lastfaelle Emod durch gamma"));
    cbSchubweich = new QCheckBox(QStringLiteral("Schubweich rechnen"));
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    auto *layout = new QVBoxLayout(this);
    // The boxes are created without a parent; adding them to the dialog's layout makes them its
    // children, and they are deleted with it.
    for (QWidget *w : std::initializer_list<QWidget *>{gbEinheiten, gbTheorie, gbQuerkraft,
                                                       cbEmodGamma, cbSchubweich, buttonBox})
        layout->addWidget(w);

    const MEBA95_DATA &d = meba95_data;
    rbKNm->setChecked(d.unitsKNm == 1);
    rbNmm->setChecked(d.unitsKNm == 0);
    cbEmodGamma->setChecked(d.emodByGamma != 0);
    cbSchubweich->setChecked(d.shearFlexible != 0);
    // A stored value that matches none of the buttons, such as 3 here, leaves the whole group
    // unchecked.
    rbAuto->setChecked(d.plateTheory == 0);
    rbKirchhoff->setChecked(d.plateTheory == 1);
    rbMindlin->setChecked(d.plateTheory == 2);
    rbStoffgesetz->setChecked(d.shearForceMethod == 0);
    rbGleichgewicht->setChecked(d.shearForceMethod == 1);

    connect(buttonBox, &QDialogButtonBox::accepted, this, &CheatForm::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &CheatForm::reject);
    setWindowTitle(QStringLiteral("Cheatcodes"));
}

void CheatForm::accept()
{
    MEBA95_DATA &d = meba95_data;
    const int units = checkedIndex({rbKNm, rbNmm});
    // Position and stored value run opposite ways: kN and m is position 0 and stores 1, N and mm
    // is position 1 and stores 0. With no button checked the index is -1 and the old value stays.
    if (units >= 0)
        d.unitsKNm = units == 0 ? 1 : 0;
    d.emodByGamma = cbEmodGamma->isChecked() ? 1 : 0;
    d.shearFlexible = cbSchubweich->isChecked() ? 1 : 0;
    // Here the position is the stored code itself, so the list must keep the order the constructor
    // uses: Mindlin at position 2 stores 2.
    const int theory = checkedIndex({rbAuto, rbKirchhoff, rbMindlin});
    if (theory >= 0)
        d.plateTheory = theory;
    const int shear = checkedIndex({rbStoffgesetz, rbGleichgewicht});
    if (shear >= 0)
        d.shearForceMethod = shear;
    // The stored results were computed with the old options: all of them go.
    if (main_window)
        main_window->setDirty(1, 1, 1);
    QDialog::accept();
}

void MainWindow::cheat_codes()
{
    CheatForm form;
    kvt::execModal(&form, QDialog::Rejected, "Cheatcodes");
}
