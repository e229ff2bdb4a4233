#include "app/printservices.h"

#include "editor/formwidgets.h"
#include "model/kolpdata.h"
#include "model/kolpviews.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QListWidget>
#include <QVBoxLayout>

// ---- Dialogs ------------------------------------------------------------------------------

namespace {

QDoubleSpinBox *sizeBox(QWidget *parent, double value)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setRange(1.0, 100.0);
    box->setDecimals(1);
    box->setValue(value);
    return box;
}

QDialogButtonBox *okCancel(QDialog *dialog)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

} // namespace

DruScreenDialog::DruScreenDialog(QWidget *parent, DRUCKSCREEN_DATA *s, const QString &title)
    : QDialog(parent), screen(s)
{
    setWindowTitle(title);
    fitWindowTitle(this);
    form = new QFormLayout(this);
    cb_active = new QCheckBox(QStringLiteral("drucken"), this);
    cb_active->setChecked(screen && screen->screenActive != 0);
    sb_width = sizeBox(this, screen ? screen->graphicWidth : 12.0);
    sb_height = sizeBox(this, screen ? screen->graphicHeight : 5.0);
    form->addRow(cb_active);
    form->addRow(QStringLiteral("Breite [cm]"), sb_width);
    form->addRow(QStringLiteral("Höhe [cm]"), sb_height);
}

void DruScreenDialog::done(int result)
{
    if (result == QDialog::Accepted && screen) {
        screen->screenActive = cb_active->isChecked() ? 1 : 0;
        screen->graphicWidth = sb_width->value();
        screen->graphicHeight = sb_height->value();
        writeScreen();
    }
    QDialog::done(result);
}

DruLineDialog::DruLineDialog(QWidget *parent, DRUCKSCREEN_DATA *s)
    : DruScreenDialog(parent, s, QStringLiteral("Druckgrafik Linienplot"))
{
    lw_plots = new QListWidget(this);
    if (screen && screen->linePlot) {
        const LINIENPLOT_DATA *p = screen->linePlot;
        for (int i = 0; i < p->captions.size(); ++i) {
            auto *entry = new QListWidgetItem(p->captions[i], lw_plots);
            entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            entry->setCheckState(p->values2.value(i) ? Qt::Checked : Qt::Unchecked);
        }
    }
    form->addRow(lw_plots);
    form->addRow(okCancel(this));
}

void DruLineDialog::writeScreen()
{
    if (LINIENPLOT_DATA *p = screen->linePlot)
        for (int i = 0; i < lw_plots->count() && i < p->values2.size(); ++i)
            p->values2[i] = lw_plots->item(i)->checkState() == Qt::Checked ? 1 : 0;
}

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
