// The actions tree ("Einwirkungen") and the checks tree ("Nachweise") built from the global
// groups, and the combos filled from the trees and from the index of the design-check results.
#pragma once

#include <QModelIndex>

class QComboBox;
class QStandardItem;
class QStandardItemModel;
class KOLP_TreeItem;
struct Einwirkung;
struct LastfallGruppe;

// The 8-bit caption of an action: its name for an imperfection action, else "Ständige
// Einwirkung: name", "Veränderliche Einwirkung: name" or "Einwirkung: name" by its type. True
// when it fits the buffer (a longer caption is cut to it).
bool einwirkungCaption(const Einwirkung *action, char *buffer, int size);
// Fills the root of a fresh actions model from Global_EinwirkungsGruppe: action nodes, group
// folders, load-case nodes (checked, "Sichtbarkeitsschalter"); the loads below each load case's
// previous node move to its new node; the analysis's load-case number list is refilled in tree
// order. 1 when built, 3 for a null root, 0 when a group folder cannot be placed. The optional
// combo receives the load cases.
int buildEinwirkungTree(QStandardItem *root, QComboBox *combo = nullptr);
// The folder node of a load-case group below an action node, made (parents first) when missing;
// text is a scratch buffer of 200 bytes. Null for a null group or node.
KOLP_TreeItem *ensureGruppenordnerItem(QStandardItem *actionNode, const LastfallGruppe *group,
                                       char *text);
// Fills the root of a fresh checks model from Global_NachweisGruppe, sets the check-type flags
// of meba95_data and copies service class and deflection limits of the current check
// definition into the wall. Returns 0.
int buildNachweisTree(QStandardItem *root);

// Appends one combo entry per node of the type below parent (recursively, node before its
// children); the entry whose IdRole equals currentId (when >= 0) becomes current.
void fillComboFromTree(QStandardItemModel *model, QComboBox *combo, int type, int currentId,
                       const QModelIndex &parent);
// Fills the load-case combo with the load cases of the action chosen in the action combo.
void updateLoadCaseCombo(QComboBox *actionCombo, QComboBox *loadCaseCombo, int loadCaseId);
// Makes current the entry whose node has the IdRole of the node's nearest ancestor of the type
// (of the node itself for type -1).
void selectComboAncestor(QComboBox *combo, int type, QStandardItem *node);

// Fills the result-type combo: "Lastfall" and the checks with results, each once. 0 for a null
// combo, else 1.
int fillLastfallCombo(QComboBox *combo, int owner);
// Fills the load-case combo for a result type (LastfallType or NachweisType) and view mode: the
// load cases, or the extremizations, load collectives and summary of the check, each once.
int fillNachweisCombo(QComboBox *combo, int resultType, int viewMode, int checkId);
// The record behind position n of the load-case combo that fillNachweisCombo shows for the
// same view mode and source (check results: the entries of the check, or of all checks in turn
// for checkId -1); null beyond.
void *findLastfallByIndex(int viewMode, int checkResults, int n, int checkId = -1);
// "<number> <suffix>: <name>" of a load-case group; true when it fits the buffer.
bool lastfallGruppeCaption(const LastfallGruppe *group, char *buffer, int size);
