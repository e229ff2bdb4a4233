#include "editor/tooldialog.h"

#include "editor/formwidgets.h"
#include "editor/orvospinbox.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QModelIndex>
#include <QVBoxLayout>

ToolDialog::ToolDialog(QWidget *parent, QModelIndex *index) : QDialog(parent), data(toolBoxSettings)
{
    setObjectName(QStringLiteral("ToolDialog"));
    setWindowTitle(QStringLiteral("Verschieben/Verdrehen"));
    setFont(formFont());
    data.index = index;
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    dxBox = formDecimalBox(this, "sb_dx", 1, -1.0e6, 1.0e6, 10.0, data.dx);
    dyBox = formDecimalBox(this, "sb_dy", 1, -1.0e6, 1.0e6, 10.0, data.dy);
    form->addRow(QStringLiteral("Verschiebung x [mm]"), dxBox);
    form->addRow(QStringLiteral("Verschiebung y [mm]"), dyBox);
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &ToolDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ToolDialog::reject);
    layout->addWidget(buttons);
}

void ToolDialog::setMainWinHasDirtyChild(bool value)
{
    mainWinHasDirtyChild = value;
}

void ToolDialog::slotAlign()
{
    emit alignChanged(data);
}

void ToolDialog::accept()
{
    data.dx = dxBox->value();
    data.dy = dyBox->value();
    QModelIndex *index = data.index;
    toolBoxSettings = data;
    toolBoxSettings.index = nullptr;
    data.index = index;
    emit dataChanged(data);
    QDialog::accept();
}
