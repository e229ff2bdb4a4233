#include "print/viewsettingsdialog.h"

#include "ui_viewsettingsdialog.h"

#include "editor/editorhost.h"
#include "model/kolpdata.h"
#include "model/kolptreeitem.h"
#include "model/kolpviews.h"
#include "model/resultcaptions.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "platform/orvowin/script.h"
#include "print/print02private.h"
#include "platform/orvowin/helpview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>

namespace {

bool confirmDeleting = true;

ANSICHT_DATA *rowView(const QTableWidget *table, int row)
{
    const QTableWidgetItem *item = table->item(row, 0);
    return item ? static_cast<ANSICHT_DATA *>(variantPointer(item->data(Qt::UserRole))) : nullptr;
}

// The caption of the stored result in its name-and-unit form; the check type of a check result
// comes from the current checks, so a view whose record is gone gets no caption.
QString viewCaption(const ANSICHT_DATA *v)
{
    const int treeType = v->treeTypeCell ? *v->treeTypeCell : 0;
    const int subType = v->subTypeCell ? *v->subTypeCell : 0;
    const int value = v->resultTypeCell ? *v->resultTypeCell : 0;
    int checkType = -1;
    if (treeType == NachweisType) {
        const Nachweis *check = currentResultRecordCheck(v->nodeCell ? *v->nodeCell : nullptr);
        if (!check)
            return QString();
        checkType = Get_Nachweis_Typ(check);
    }
    QString caption;
    if (!resultCaption(caption, nullptr, treeType, checkType, subType, value, false))
        return QString();
    return caption;
}

// The first entry of the combo whose int data equals the value; -1 when none does.
int findEntry(const QComboBox *combo, int value)
{
    for (int i = 0; i < combo->count(); ++i) {
        const QVariant data = combo->itemData(i, Qt::UserRole);
        if (data.isValid() && data.toInt() == value)
            return i;
    }
    return -1;
}

// The first entry of the combo whose record is the pointer; -1 when none is.
int findRecordEntry(const QComboBox *combo, const void *record)
{
    for (int i = 0; i < combo->count(); ++i)
        if (variantPointer(combo->itemData(i, ModelRecordRole)) == record)
            return i;
    return -1;
}

} // namespace

bool ViewSettingsDialog::askBeforeDeleting()
{
    return confirmDeleting;
}

void ViewSettingsDialog::resetDeleteConfirmation()
{
    confirmDeleting = true;
}

ViewSettingsDialog::ViewSettingsDialog(QWidget *parent) : QDialog(parent), ui(new Ui_ViewSettingsDialog)
{
    ui->setupUi(this);
    kvt::setHelpTopic(this, "Menu_berechnung");  // F1: the result views
    QTableWidget *table = ui->tblViewSettings;
    connect(table, SIGNAL(cellClicked(int, int)), this, SLOT(tableItemClicked(int, int)));
    int row = 0;
    for (ANSICHT_DATA *v : meba95_data.viewList) {
        if (!v)
            continue;
        table->insertRow(row);
        auto *name = new QTableWidgetItem;
        name->setData(Qt::UserRole, QVariant::fromValue(static_cast<void *>(v)));
        name->setData(Qt::DecorationRole, QIcon(QStringLiteral(":/blech_result_1.png")));
        name->setData(Qt::DisplayRole, v->name);
        table->setItem(row, 0, name);
        auto *caption = new QTableWidgetItem(viewCaption(v));
        caption->setFlags(caption->flags() & ~Qt::ItemIsEditable);
        table->setItem(row, 1, caption);
        auto *trash = new QTableWidgetItem;
        trash->setData(Qt::DecorationRole, QIcon(QStringLiteral(":/but_trash_mo.png")));
        trash->setFlags(Qt::ItemIsEnabled);
        table->setItem(row, 2, trash);
        ++row;
    }
    // The captions have two lines (name, unit): the rows grow to show both.
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    table->adjustSize();
    adjustSize();
}

ViewSettingsDialog::~ViewSettingsDialog()
{
    delete ui;
}

void ViewSettingsDialog::shrink()
{
    adjustSize();
}

void ViewSettingsDialog::setActivitys() {}

void ViewSettingsDialog::tableItemClicked(int row, int column)
{
    const bool blocked = ui->tblViewSettings->blockSignals(true);
    if (column == 2)
        removeRow(row);
    else
        applyView(row);
    ui->tblViewSettings->blockSignals(blocked);
}

void ViewSettingsDialog::applyView(int row)
{
    ANSICHT_DATA *v = rowView(ui->tblViewSettings, row);
    EditorHost *host = editorHost();
    if (!v || !host)
        return;
    // Each change refills the combos after it, so each search runs over what the previous
    // change produced.
    if (QComboBox *combo = host->resultCombo(0))
        combo->setCurrentIndex(findEntry(combo, v->treeTypeCell ? *v->treeTypeCell : 0));
    if (QComboBox *combo = host->resultCombo(1))
        combo->setCurrentIndex(findRecordEntry(combo, v->nodeCell ? *v->nodeCell : nullptr));
    if (QComboBox *combo = host->resultCombo(2))
        combo->setCurrentIndex(findEntry(combo, v->resultTypeCell ? *v->resultTypeCell : 0));
    const int mode = host->resultViewMode();
    if (mode == 1 || mode == 2)
        host->setAreaViewCamera(mode - 1, v, false);
}

void ViewSettingsDialog::removeRow(int row)
{
    if (print02::confirmDeleting(&confirmDeleting, QStringLiteral("Ausgewählte Ansicht wirklich löschen?"),
                                 "ViewSettingsDialog", "Ansicht löschen"))
        ui->tblViewSettings->removeRow(row);
}

void ViewSettingsDialog::accept()
{
    QList<ANSICHT_DATA *> kept;
    for (int row = 0; row < ui->tblViewSettings->rowCount(); ++row)
        if (ANSICHT_DATA *v = rowView(ui->tblViewSettings, row)) {
            v->name = ui->tblViewSettings->item(row, 0)->text();
            kept << v;
        }
    // The records of removed rows are referred to by nothing else.
    for (ANSICHT_DATA *v : meba95_data.viewList)
        if (v && !kept.contains(v))
            delete v;
    meba95_data.viewList = kept;
    QDialog::accept();
}
