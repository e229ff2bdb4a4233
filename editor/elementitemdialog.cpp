// The shared part of the element dialogs.
#include "editor/elementitemdialog.h"

#include "editor/editorresources.h"
#include "editor/elementitem.h"
#include "editor/lineelementitem.h"
#include "editor/lineinputform.h"
#include "editor/pointelementitem.h"
#include "model/kolpdata.h"
#include "model/kolpbase.h"
#include "model/kolptreeitem.h"
#include "model/kolptrees.h"
#include "platform/orvowin/helpview.h"
#include "platform/orvowin/script.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QStandardItemModel>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>

ElementItemDialog::ElementItemDialog(QWidget *parent, KOLP_TreeItem *item, const char *helpTopic)
    : QDialog(parent), treeItem(item), m_helpTopic(helpTopic)
{
    initEditorResources();
}

void *ElementItemDialog::sceneItemPointer() const
{
    return treeItem ? variantPointer(treeItem->data(SceneItemRole)) : nullptr;
}

void *ElementItemDialog::recordPointer() const
{
    return treeItem ? variantPointer(treeItem->data(RecordRole)) : nullptr;
}

void ElementItemDialog::connectHelp(QDialogButtonBox *box)
{
    m_helpBox = box;
    connect(box, &QDialogButtonBox::clicked, this, &ElementItemDialog::slotHelp);
}

void ElementItemDialog::setTruncatedValue(QSpinBox *field, double value)
{
    const double t = std::trunc(value);
    field->setValue(t > 2e9 ? 2000000000 : t < -2e9 ? -2000000000 : int(t));
}

void ElementItemDialog::showRelativePosition(QSpinBox *xField, QSpinBox *yField, double x,
                                             double y)
{
    setTruncatedValue(xField, x - meba95_data.inputOriginX);
    setTruncatedValue(yField, y - meba95_data.inputOriginY);
}

bool ElementItemDialog::pointPositionFree(PointElementItem *item, const void *record,
                                          const QSpinBox *xField, const QSpinBox *yField,
                                          QPointF *pos)
{
    if (!item || !record) {
        QDialog::reject();
        return false;
    }
    *pos = QPointF(xField->value() + meba95_data.inputOriginX,
                   yField->value() + meba95_data.inputOriginY);
    QPointF probe = *pos;
    QString partner;
    int partnerType = 0;
    if (item->checkCollision(probe, 1, &partner, &partnerType)) {
        showCollisionMessage(partner, partnerType);
        return false;
    }
    return true;
}

void ElementItemDialog::setupLoadCaseCombos(QStandardItemModel *model, QComboBox *actions,
                                            QComboBox *loadCases, int recordLoadCase)
{
    m_actions = actions;
    m_loadCases = loadCases;
    fillLoadCaseCombos(model, actions, loadCases, treeItem);
    int currentId = -1;
    const QStandardItem *current = currentLoadCase(loadCases, &currentId);
    m_loadCaseChosen = recordLoadCase < 0 || (current && currentId == recordLoadCase);
    connect(loadCases, QOverload<int>::of(&QComboBox::activated), this,
            [this](int) { m_loadCaseChosen = true; });
}

void ElementItemDialog::refillLoadCases()
{
    if (!m_actions || !m_loadCases)
        return;
    updateLoadCaseCombo(m_actions, m_loadCases, -1);
    m_loadCaseChosen = true;
}

QStandardItem *ElementItemDialog::chosenLoadCase() const
{
    if (!m_loadCases || !m_loadCaseChosen)
        return nullptr;
    return currentLoadCase(m_loadCases, nullptr);
}

void ElementItemDialog::giveChosenLoadCase(ElementItemBase *item, QStandardItem **loadCaseItem,
                                           int *recordLoadCase) const
{
    QStandardItem *node = chosenLoadCase();
    if (!node)
        return;
    *loadCaseItem = node;
    const int id = node->data(IdRole).toInt();
    item->setId(id);
    *recordLoadCase = id;
}

bool ElementItemDialog::linePositionFree(LineElementItem *item, const void *record,
                                         const LineInputWidgets &form, bool cutWithOpenings,
                                         const char *picture, QPointF *start, QPointF *end)
{
    if (!item || !record) {
        QDialog::reject();
        return false;
    }
    if (form.endBeyondFields()) {
        // The fields would cut the end to their limit: the line is refused, not shortened.
        showElementMessage(QStringLiteral("Warnung"),
                           QStringLiteral("Der Endpunkt aus Länge und Winkel liegt außerhalb des "
                                          "Eingabebereichs der Koordinaten (%1 bis %2 mm).")
                               .arg(form.sb_xe->minimum())
                               .arg(form.sb_xe->maximum()),
                           QStringLiteral(":/warning_msg_symbol.png"));
        return false;
    }
    form.linePoints(start, end);
    if (cutWithOpenings)
        return true;
    QPointF p(std::min(start->x(), end->x()), std::min(start->y(), end->y()));
    QString partner;
    int type = 0;
    if (item->checkLineCollision(*start, *end, p, &partner, &type)) {
        showCollisionMessage(partner, type, picture);
        return false;
    }
    return true;
}

void ElementItemDialog::shrink()
{
    adjustSize();
}

void ElementItemDialog::slotHelp(QAbstractButton *button)
{
    if (m_helpBox && m_helpTopic && button == static_cast<QAbstractButton *>(m_helpBox->button(QDialogButtonBox::Help)))
        Helpview(m_helpTopic);
}

namespace {

// One message box without parent, run modally with its OK button; label names it to the
// scripted answers. Without a picture the box shows the standard critical icon.
void runElementMessage(const QString &title, const QString &text, const QString &picture,
                       const char *label)
{
    initEditorResources();
    QMessageBox box;
    box.setWindowTitle(title);
    box.setText(text);
    if (picture.isEmpty())
        box.setIcon(QMessageBox::Critical);
    else
        box.setIconPixmap(QPixmap(picture));
    box.setStandardButtons(QMessageBox::Ok);
    kvt::execModal(&box, QMessageBox::Ok, label);
}

} // namespace

void showElementMessage(const QString &title, const QString &text, const QString &picture)
{
    const QByteArray what = title.isEmpty() ? QByteArrayLiteral("Meldung") : title.toUtf8();
    runElementMessage(title, text, picture, what.constData());
}

void showCollisionMessage(const QString &name, int type, const char *picture)
{
    runElementMessage(QString(),
                      QStringLiteral("Kollision mit Element: ") + name +
                          QStringLiteral(" vom Typ: ") + elementTypeName(type),
                      QString::fromLatin1(picture), "Kollision");
}

int recordNameLength()
{
    return KOLP_NAME_SIZE - 1;
}

void limitNameField(QLineEdit *field)
{
    field->setMaxLength(recordNameLength());
}

void applyItemName(ElementItemBase *item, KOLP_TreeItem *node, const QString &text)
{
    if (item)
        item->setName(text);
    if (node) {
        node->setText(text);
        // Line supports, beams and joints also stand in the result list.
        if (QListWidgetItem *entry = linkedTreeItem(node))
            entry->setText(text);
    }
}

void fillLoadCaseCombos(QStandardItemModel *model, QComboBox *actions, QComboBox *loadCases,
                        KOLP_TreeItem *node)
{
    fillComboFromTree(model, actions, EinwirkungsType, -1, QModelIndex());
    selectComboAncestor(actions, EinwirkungsType, node);
    const QVariant ownId = node ? node->data(IdRole) : QVariant();
    updateLoadCaseCombo(actions, loadCases, ownId.isValid() ? ownId.toInt() : -1);
    selectComboAncestor(loadCases, LastfallType, node);
}

QStandardItem *currentLoadCase(const QComboBox *loadCases, int *id)
{
    const int index = loadCases->currentIndex();
    QStandardItem *node =
        index < 0 ? nullptr : variantToItem(loadCases->itemData(index, Qt::UserRole));
    if (node && id)
        *id = node->data(IdRole).toInt();
    return node;
}
