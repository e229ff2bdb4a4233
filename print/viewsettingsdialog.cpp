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
#include <QLabel>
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

// The view's source as the window names it: "Lastfall" or "Extremierung" with the name the view
// was stored with.
QString viewSourceName(const ANSICHT_DATA *v)
{
    const bool loadCase = !v->treeTypeCell || *v->treeTypeCell != NachweisType;
    QString source = loadCase ? QStringLiteral("Lastfall") : QStringLiteral("Extremierung");
    if (!v->text.isEmpty())
        source += QStringLiteral(" \u201e%1\u201c").arg(v->text);
    return source;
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
    // Why a view is not shown (its load case or quantity is gone): said below the table.
    viewGone = new QLabel(this);
    viewGone->setObjectName(QStringLiteral("lbViewGone"));
    viewGone->setWordWrap(true);
    viewGone->setStyleSheet(QStringLiteral("color: #a00000;"));
    viewGone->hide();
    ui->verticalLayout->insertWidget(ui->verticalLayout->indexOf(table) + 1, viewGone);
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
    QComboBox *types = host->resultCombo(0);
    QComboBox *cases = host->resultCombo(1);
    QComboBox *quantities = host->resultCombo(2);
    viewGone->hide();
    // A view whose source is gone (its record no longer read) shows nothing in place of it.
    void *source = v->nodeCell ? *v->nodeCell : nullptr;
    auto sayGone = [this, v](const QString &what) {
        viewGone->setText(QStringLiteral("Die Ansicht \u201e%1\u201c wird nicht gezeigt: %2").arg(v->name, what));
        viewGone->show();
        adjustSize();  // the table keeps its rows in view above the message
    };
    const QString sourceName = viewSourceName(v);
    const bool loadCase = sourceName.startsWith(QLatin1String("Lastfall"));
    const QString sourceGone = QStringLiteral("%1 %2 ist nicht mehr vorhanden.")
                                   .arg(loadCase ? QStringLiteral("ihr") : QStringLiteral("ihre"), sourceName);
    if (!source || !types || !cases || !quantities) {
        sayGone(sourceGone);
        return;
    }
    const int shownType = types->currentIndex(), shownCase = cases->currentIndex(),
              shownQuantity = quantities->currentIndex();
    auto restore = [&] {
        types->setCurrentIndex(shownType);
        cases->setCurrentIndex(shownCase);
        quantities->setCurrentIndex(shownQuantity);
    };
    // Each change refills the combos after it, so each search runs over what the previous
    // change produced. The result type of the view's check by its id (several checks share the
    // type code: never another check's entry); a view without ids at its stored place, else the
    // first entry of its code.
    const int treeType = v->treeTypeCell ? *v->treeTypeCell : 0;
    int typeEntry = v->viewOpt1;
    if (v->boundById && treeType == NachweisType) {
        typeEntry = -1;
        for (int i = 0; i < types->count() && typeEntry < 0; ++i)
            if (types->itemData(i, Qt::UserRole).toInt() == treeType &&
                types->itemData(i, IdRole).toInt() == v->sourceCheckId)
                typeEntry = i;
    } else if (typeEntry < 0 || typeEntry >= types->count() ||
               types->itemData(typeEntry, Qt::UserRole).toInt() != treeType) {
        typeEntry = findEntry(types, treeType);
    }
    types->setCurrentIndex(typeEntry);
    const int caseEntry = findRecordEntry(cases, source);
    if (typeEntry < 0 || caseEntry < 0) {
        restore();
        sayGone(sourceGone);
        return;
    }
    cases->setCurrentIndex(caseEntry);
    const int quantityEntry = findEntry(quantities, v->resultTypeCell ? *v->resultTypeCell : 0);
    if (quantityEntry < 0) {
        restore();
        QString quantity = viewCaption(v).simplified();
        if (!quantity.isEmpty())
            quantity = QStringLiteral(" \u201e%1\u201c").arg(quantity);
        sayGone(QStringLiteral("ihre Ergebnisgr\u00f6\u00dfe%1 gibt es f\u00fcr %2 %3 nicht mehr.")
                    .arg(quantity, loadCase ? QStringLiteral("den") : QStringLiteral("die"), sourceName));
        return;
    }
    quantities->setCurrentIndex(quantityEntry);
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
