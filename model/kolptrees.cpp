// The actions and checks trees and the combos filled from them and from the result index.
#include "model/kolptrees.h"

#include "model/kolpdata.h"
#include "model/kolptreeitem.h"
#include "orvoextr/extrem/appresult.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "platform/text/dostext.h"
#include "tqvsbnw/checkparams.h"
#include "tqvsbnw/resultindex.h"

#include <QComboBox>
#include <QIcon>
#include <QStandardItemModel>

#include <cstdio>
#include <set>
#include <utility>

namespace {

// snprintf that reports whether the text fitted; a longer text is cut to the buffer.
template <class... Args>
bool formatInto(char *buffer, int size, const char *format, Args... args)
{
    if (buffer == nullptr || size <= 0)
        return false;
    const int n = std::snprintf(buffer, static_cast<size_t>(size), format, args...);
    return n > 0 && n < size;
}

const char *nameOf(const KVTExportHead &head)
{
    return head.name ? head.name : "";
}

KOLP_TreeItem *newNode(const QString &text, int type)
{
    auto *item = new KOLP_TreeItem(text, type);
    item->setEditable(false);
    return item;
}

}  // namespace

bool einwirkungCaption(const Einwirkung *a, char *buffer, int size)
{
    if (a == nullptr)
        return false;
    if (a->flags & EINWIRKUNG_IMPERFEKTION)
        return formatInto(buffer, size, "%s", nameOf(a->head));
    const char *kind = a->head.type == 0   ? "St\x84ndige Einwirkung"
                       : a->head.type == 1 ? "Ver\x84nderliche Einwirkung"
                                           : "Einwirkung";
    return formatInto(buffer, size, "%s: %s", kind, nameOf(a->head));
}

KOLP_TreeItem *ensureGruppenordnerItem(QStandardItem *actionNode, const LastfallGruppe *g,
                                       char *text)
{
    if (g == nullptr || actionNode == nullptr || actionNode->model() == nullptr)
        return nullptr;
    QStandardItemModel *model = actionNode->model();
    if (KOLP_TreeItem *f = findGroupFolderItem(model, actionNode->index(), g))
        return f;
    QStandardItem *parent = actionNode;
    if (g->parent) {
        parent = findGroupFolderItem(model, actionNode->index(), g->parent);
        if (parent == nullptr)
            parent = ensureGruppenordnerItem(actionNode, g->parent, text);
        if (parent == nullptr)
            return nullptr;
    }
    char scratch[200];
    char *buffer = text ? text : scratch;
    formatInto(buffer, 200, "%s%s",
               Get_Lastfall_Gruppe_Kind(g) == 0 ? " (additiv, nicht aufgeteilt)" : "",
               nameOf(g->head));
    KOLP_TreeItem *folder = newNode(fromDosText(buffer), GruppenordnerType);
    folder->setData(pointerVariant(g), SceneItemRole);
    folder->setData(g->head.type, RecordRole);
    folder->setData(g->head.ID, IdRole);
    parent->appendRow(folder);
    return folder;
}

int buildEinwirkungTree(QStandardItem *root, QComboBox *combo)
{
    if (root == nullptr)
        return 3;
    if (combo) {
        combo->blockSignals(true);
        combo->clear();
    }
    meba95_data.kolp.loadCaseNumbers.clear();
    const EinwirkungsGruppe *group = Global_EinwirkungsGruppe;
    // A load case's node of an earlier tree is gone once that tree's model was released: the
    // run-time slot is cleared before anything follows it.
    for (int i = 0; i < Count_EinwirkungsGruppe_Einwirkungen(group); ++i) {
        Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(group, i);
        for (int l = 0; a && l < Count_Einwirkung_Lastfaelle(a); ++l)
            if (Lastfall *lf = Get_Einwirkung_Lastfall(a, l))
                if (!isLiveTreeNode(lf->treeItem))
                    lf->treeItem = nullptr;
    }
    for (int i = 0; i < Count_EinwirkungsGruppe_Einwirkungen(group); ++i) {
        Einwirkung *a = Get_EinwirkungsGruppe_Einwirkung(group, i);
        if (a == nullptr || (a->flags & EINWIRKUNG_IMPERFEKTION))
            continue;
        char text[200];
        if (a->head.number == 0) {
            einwirkungCaption(a, text, sizeof text);
        } else {
            char caption[100];
            einwirkungCaption(a, caption, sizeof caption);
            formatInto(text, sizeof text, "%d: %s", a->head.number, caption);
        }
        KOLP_TreeItem *actionNode = newNode(fromDosText(text), EinwirkungsType);
        actionNode->setData(pointerVariant(a->typeData), SceneItemRole);
        actionNode->setData(pointerVariant(a), ModelRecordRole);
        actionNode->setData(a->head.ID, IdRole);
        root->appendRow(actionNode);

        for (int g = 0; g < Count_Einwirkung_LastfallGruppen(a); ++g) {
            LastfallGruppe *lg = Get_Einwirkung_LastfallGruppe(a, g);
            if (lg && ensureGruppenordnerItem(actionNode, lg, text) == nullptr) {
                if (combo)
                    combo->blockSignals(false);
                return 0;
            }
        }
        for (int l = 0; l < Count_Einwirkung_Lastfaelle(a); ++l) {
            Lastfall *lf = Get_Einwirkung_Lastfall(a, l);
            if (lf == nullptr)
                continue;
            const QString name = fromDosText(nameOf(lf->head));
            QStandardItem *parent = actionNode;
            if (lf->gruppe)
                if (KOLP_TreeItem *f = findGroupFolderItem(actionNode->model(),
                                                           actionNode->index(), lf->gruppe))
                    parent = f;
            KOLP_TreeItem *node = newNode(name, LastfallType);
            node->setCheckable(true);
            node->setCheckState(Qt::Checked);
            node->setToolTip(QStringLiteral("Sichtbarkeitsschalter"));
            node->setData(pointerVariant(a->typeData), SceneItemRole);
            node->setData(pointerVariant(lf), RecordRole);
            node->setData(pointerVariant(lf), ModelRecordRole);
            node->setData(lf->head.ID, IdRole);
            parent->appendRow(node);
            // The node of the tree this one replaces (still alive, in another model) hands
            // its loads over.
            auto *old = static_cast<QStandardItem *>(lf->treeItem);
            lf->treeItem = node;
            if (old && old != node && old->model() != node->model()) {
                const int rows = old->rowCount();
                for (int r = 0; r < rows; ++r)
                    if (QStandardItem *child = old->takeChild(r, 0))
                        node->appendRow(child);
                old->removeRows(0, old->rowCount());
            }
            if (combo) {
                combo->addItem(QIcon(), name, LastfallType);
                combo->setItemData(combo->count() - 1, lf->head.ID, Qt::UserRole + 1);
            }
            meba95_data.kolp.loadCaseNumbers.append(lf->head.ID);
        }
    }
    if (combo) {
        if (combo->count() > 1)
            combo->setCurrentIndex(0);
        combo->blockSignals(false);
    }
    return 1;
}

int buildNachweisTree(QStandardItem *root)
{
    meba95_data.hasFireCheck = 0;
    meba95_data.hasDeflectionCheck = 0;
    const NachweisGruppe *group = Global_NachweisGruppe;
    for (int i = 0; root && i < Count_NachweisGruppe_Nachweise(group); ++i) {
        Nachweis *n = Get_NachweisGruppe_Nachweis(group, i);
        if (n == nullptr)
            continue;
        KOLP_TreeItem *node = newNode(fromDosText(n->head.name), NachweisType);
        node->setData(pointerVariant(n), ModelRecordRole);
        node->setIcon(QIcon(QStringLiteral(":/but_nach_mo.png")));
        root->appendRow(node);
        const int type = Get_Nachweis_Typ(n);
        if (type == 224)
            meba95_data.hasFireCheck = 1;
        else if (type == 222)
            meba95_data.hasDeflectionCheck = 1;
        for (int e = 0; e < Count_Nachweis_Extremierungen(n); ++e)
            if (Extremierung *x = Get_Nachweis_Extremierung(n, e)) {
                KOLP_TreeItem *child = newNode(fromDosText(x->head.name), ExtremierungType);
                child->setData(pointerVariant(x), ModelRecordRole);
                node->appendRow(child);
            }
        for (int k = 0; k < Count_Nachweis_Lastkollektive(n); ++k)
            if (Lastkollektiv *x = Get_Nachweis_Lastkollektiv(n, k)) {
                KOLP_TreeItem *child = newNode(fromDosText(x->head.name), Lastfallkollektiv);
                child->setData(pointerVariant(x), ModelRecordRole);
                node->appendRow(child);
            }
    }
    int *serviceClass = nullptr;
    double *limits[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    getCheckParameterFields(&serviceClass, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, &limits[0], &limits[1], &limits[2], &limits[3],
                            &limits[4], &limits[5]);
    KOLP_WAND &wall = meba95_data.wall;
    if (serviceClass)
        wall.serviceClass = *serviceClass + 1;
    double *targets[6] = {&wall.durchbGrenzInstN,   &wall.durchbGrenzInstK,
                          &wall.durchbGrenzFinN,    &wall.durchbGrenzFinK,
                          &wall.durchbGrenzNetfinN, &wall.durchbGrenzNetfinK};
    for (int i = 0; i < 6; ++i)
        if (limits[i])
            *targets[i] = *limits[i];
    return 0;
}

void fillComboFromTree(QStandardItemModel *model, QComboBox *combo, int type, int currentId,
                       const QModelIndex &parent)
{
    if (model == nullptr || combo == nullptr)
        return;
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex index = model->index(r, 0, parent);
        QStandardItem *node = model->itemFromIndex(index);
        if (node == nullptr)
            continue;
        if (node->data(TypeRole).toInt() == type) {
            const QVariant text = node->data(Qt::DisplayRole);
            combo->addItem(QIcon(), text.canConvert<QString>() ? text.toString() : QString(),
                           pointerVariant(node));
            if (currentId >= 0 && node->data(IdRole).toInt() == currentId)
                combo->setCurrentIndex(combo->count() - 1);
        }
        if (model->hasChildren(index))
            fillComboFromTree(model, combo, type, currentId, index);
    }
}

void updateLoadCaseCombo(QComboBox *actionCombo, QComboBox *loadCaseCombo, int loadCaseId)
{
    if (actionCombo == nullptr || loadCaseCombo == nullptr)
        return;
    const QVariant data = actionCombo->currentData(Qt::UserRole);
    if (!data.isValid())
        return;
    QStandardItem *node = variantToItem(data);
    loadCaseCombo->clear();
    if (node && node->hasChildren())
        fillComboFromTree(node->model(), loadCaseCombo, LastfallType, loadCaseId, node->index());
}

void selectComboAncestor(QComboBox *combo, int type, QStandardItem *node)
{
    if (combo == nullptr || node == nullptr)
        return;
    QStandardItem *found = node;
    if (type != -1) {
        for (;;) {
            QStandardItem *p = found->parent();
            if (p == nullptr)
                return;
            const int t = p->data(TypeRole).toInt();
            found = p;
            if (t == type || t == -999)
                break;
        }
    }
    const int id = found->data(IdRole).toInt();
    for (int i = 0; i < combo->count(); ++i) {
        QStandardItem *entry = variantToItem(combo->itemData(i, Qt::UserRole));
        if (entry && entry->data(IdRole).toInt() == id)
            combo->setCurrentIndex(i);
    }
}

namespace {

bool ownerAccepted(int viewMode, int owner)
{
    switch (viewMode) {
    case -1: return true;
    case 1:
    case 2: return owner == 1;
    case 4: return owner == 4;
    case 7: return owner == 2 || owner == 3 || owner == 6;
    default: return false;
    }
}

const KVTExportHead *headOf(const void *record)
{
    return static_cast<const KVTExportHead *>(record);
}

// The distinct buffers of the result index in the order they are first named.
std::vector<APP_Result_Buffer *> indexBuffers()
{
    std::vector<APP_Result_Buffer *> buffers;
    std::set<APP_Result_Buffer *> seen;
    for (int i = 0; i < resultItemCount && i < int(resultItemTable.size()); ++i) {
        APP_Result_Buffer *b = resultItemTable[i].buffer;
        if (b && seen.insert(b).second)
            buffers.push_back(b);
    }
    return buffers;
}

struct ResultEntry {
    int type;
    int id;
    void *record;
};

// The entries of the load-case combo for a result type, view mode and check (-1: every check),
// in the order shown: each load case, extremization and load collective once (keyed by ID, the
// last row's record kept), one summary per check.
std::vector<ResultEntry> resultEntries(int resultType, int viewMode, int checkId)
{
    std::vector<ResultEntry> entries;
    auto add = [&entries](int type, int id, void *record) {
        const bool summary = type == ZusammenfassungType;
        for (ResultEntry &e : entries)
            if (e.id == id && (e.type == ZusammenfassungType) == summary) {
                e.record = record;
                return;
            }
        entries.push_back({type, id, record});
    };
    for (APP_Result_Buffer *b : indexBuffers()) {
        if (b->rows.empty() || !ownerAccepted(viewMode, b->owner))
            continue;
        const int family = Get_Result_LType(b->resultType);
        for (void *row : b->rows) {
            if (row == nullptr)
                continue;
            if (family == 2 && resultType == LastfallType) {
                add(LastfallType, headOf(row)->ID, row);
            } else if (resultType == NachweisType && (family == 7 || family == 11 || family == 21)) {
                const Nachweis *n = family == 7 ? static_cast<Extremierung *>(row)->owner
                                                : static_cast<Lastkollektiv *>(row)->owner;
                if (n && (checkId < 0 || n->head.ID == checkId))
                    add(family == 7 ? ExtremierungType : Lastfallkollektiv, headOf(row)->ID, row);
            } else if (resultType == NachweisType && family == 15
                       && (checkId < 0 || headOf(row)->ID == checkId)) {
                add(ZusammenfassungType, headOf(row)->ID, row);
            }
        }
    }
    return entries;
}

}  // namespace

int fillLastfallCombo(QComboBox *combo, int owner)
{
    if (combo == nullptr)
        return 0;
    combo->blockSignals(true);
    combo->clear();
    for (int i = 0; i < resultItemCount && i < int(resultItemTable.size()); ++i) {
        APP_Result_Buffer *b = resultItemTable[i].buffer;
        if (b == nullptr || b->rows.empty())
            continue;
        const int family = Get_Result_LType(b->resultType);
        for (void *row : b->rows) {
            if ((family == 2 || family == 7) && owner >= 0 && owner != b->owner)
                break;
            if (family == 2) {
                if (combo->findData(int(LastfallType), Qt::UserRole) < 0) {
                    combo->addItem(QIcon(), QStringLiteral("Lastfall"), int(LastfallType));
                    combo->setItemData(combo->count() - 1, -1, IdRole);
                }
            } else if ((family == 11 || family == 7) && row) {
                const Nachweis *n = family == 7 ? static_cast<Extremierung *>(row)->owner
                                                : static_cast<Lastkollektiv *>(row)->owner;
                if (n && combo->findData(n->head.ID, IdRole) < 0) {
                    combo->addItem(QIcon(), fromDosText(n->head.name), int(NachweisType));
                    combo->setItemData(combo->count() - 1, n->head.ID, IdRole);
                }
            }
        }
    }
    if (combo->count() > 1)
        combo->setCurrentIndex(0);
    combo->blockSignals(false);
    return 1;
}

int fillNachweisCombo(QComboBox *combo, int resultType, int viewMode, int checkId)
{
    if (combo == nullptr)
        return 0;
    combo->blockSignals(true);
    combo->clear();
    for (const ResultEntry &e : resultEntries(resultType, viewMode, checkId)) {
        const QString text = e.type == ZusammenfassungType
                                 ? QStringLiteral("Zusammenfassung")
                                 : fromDosText(headOf(e.record)->name);
        combo->addItem(QIcon(), text, e.type);
        const int i = combo->count() - 1;
        combo->setItemData(i, e.id, IdRole);
        combo->setItemData(i, pointerVariant(e.record), ModelRecordRole);
    }
    if (combo->count() > 1)
        combo->setCurrentIndex(0);
    combo->blockSignals(false);
    return 1;
}

void *findLastfallByIndex(int viewMode, int checkResults, int n, int checkId)
{
    const std::vector<ResultEntry> entries =
        resultEntries(checkResults ? NachweisType : LastfallType, viewMode, checkId);
    return n >= 0 && n < static_cast<int>(entries.size()) ? entries[static_cast<size_t>(n)].record
                                                          : nullptr;
}

bool lastfallGruppeCaption(const Lastfall *g, char *buffer, int size)
{
    if (g == nullptr)
        return false;
    const int kind = Get_Lastfall_Base_Kind(g);
    char suffix[32] = "";
    if (kind == 0)
        formatInto(suffix, sizeof suffix, "%s", " (additiv, nicht aufgeteilt)");
    else if (kind >= 30 && kind <= 55)
        formatInto(suffix, sizeof suffix, " (Gruppe %c)", 'A' + kind - 30);
    char caption[100];
    const bool a = formatInto(caption, sizeof caption, "%s%s: %s", "", suffix, nameOf(g->head));
    const bool b = formatInto(buffer, size, "%d %s", g->head.number, caption);
    return a && b;
}
