#include "app/printservices.h"

#include "editor/formwidgets.h"
#include "model/kolpdata.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QVBoxLayout>

// ---- Dialogs ------------------------------------------------------------------------------

namespace {

QDialogButtonBox *okCancel(QDialog *dialog)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

} // namespace

DruckEinDialog2::DruckEinDialog2(QWidget *parent, DRUCKEIN_DATA *o) : QDialog(parent), options(o)
{
    setWindowTitle(QStringLiteral("Druckeinstellungen"));
    auto *layout = new QVBoxLayout(this);
    cb_screens = new QCheckBox(QStringLiteral("Druckgrafiken ausgeben"), this);
    cb_screens->setChecked(options && options->printScreens != 0);
    layout->addWidget(cb_screens);
    layout->addWidget(okCancel(this));
    fitWindowTitle(this);
}

void DruckEinDialog2::done(int result)
{
    if (result == QDialog::Accepted && options)
        options->printScreens = cb_screens->isChecked() ? 1 : 0;
    QDialog::done(result);
}
