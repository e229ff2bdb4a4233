// The elements of the panel in the main window: the scene item and tree node of each record
// (add...Item), the element settings slots with the refiling of a load whose load case changed,
// and the new-element functions with their placement offsets and numbering counters.
#include "app/mainwindow.h"

#include "app/beamdialogseam.h"
#include "Meba76qt/HolzGueten/holzbrand.h"
#include "Meba76qt/HolzGueten/holzguete.h"
#include "editor/arealoaditem.h"
#include "editor/arealoaditemdialog.h"
#include "editor/beamitem.h"
#include "editor/detailpointitems.h"
#include "editor/detailpunktdialogs.h"
#include "editor/fugeitem.h"
#include "editor/fugeitemdialog.h"
#include "editor/graphicsscene.h"
#include "editor/kolpdindialog.h"
#include "editor/kolpitem.h"
#include "editor/lineloaditem.h"
#include "editor/lineloaditemdialog.h"
#include "editor/linesupportitem.h"
#include "editor/linesupportitemdialog.h"
#include "editor/lochitemdialog.h"
#include "editor/lochrectitem.h"
#include "editor/partloaditem.h"
#include "editor/partloaditemdialog.h"
#include "editor/pointsupportitem.h"
#include "editor/pointsupportitemdialog.h"
#include "editor/singleloaditem.h"
#include "editor/singleloaditemdialog.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/kolpgeometry.h"
#include "model/kolploads.h"
#include "model/kolppoints.h"
#include "model/kolprecords.h"
#include "model/kolptreeitem.h"
#include "platform/orvowin/script.h"
#include "platform/text/dostext.h"

#include <QAction>
#include <QListWidget>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QTreeView>

#include <cmath>
#include <cstring>

namespace {

// Placement offsets and numbering counters of the new-element functions (whole process).
struct NewElementState {
    // Each new-element function adds its step here before it places the record, so successive
    // elements are staggered instead of covering each other. A cancelled dialog does not take the
    // step back.
    int offset = 0;
    // The last number handed out for this kind. It is raised only for elements that get a number,
    // and it keeps its value when the dialog is rejected, so the next element may skip a number.
    int counter = 0;
};
// One state for each kind, so that placing or numbering a joint does not shift the beams. A kind
// added here must also join the list in resetNewElementPlacement.
NewElementState lochState, pointSupportState, lineSupportState, jointState, beamState,
    areaLoadState, partLoadState, lineLoadState, singleLoadState;

// A numbered new element takes the next number whose name no element of its list bears yet: a
// component read from a file already holds "Fuge 1", so the first new joint is not "Fuge 1"
// again. The record's name "<base> <n>" is rewritten with the free number; the counter follows.
template <class Record>
void takeFreeNumber(Record *record, const QVector<Record *> &list, int &counter)
{
    // A copy, because the loop below rewrites record->name while the base name is still needed.
    const QByteArray name(record->name);
    // The last blank separates the number, so a base that contains blanks stays whole: "A B 3"
    // gives the base "A B".
    const int space = name.lastIndexOf(' ');
    // A name without a blank has no number part to replace. It stays as it is, even if another
    // element bears it.
    if (space < 0)
        return;
    const QByteArray base = name.left(space);
    // Names count as equal only if they match byte for byte. The record itself is skipped, so the
    // check also holds if it is already in the list; null entries are passed over.
    auto taken = [&list, record] {
        for (const Record *r : list)
            if (r && r != record && std::strcmp(r->name, record->name) == 0)
                return true;
        return false;
    };
    // The name is tested before the counter moves, so a free name is kept. With counter 1 and
    // "Fuge 1" and "Fuge 2" in the list, the loop writes "Fuge 2", then "Fuge 3", and leaves the
    // counter at 3 for the caller's state.
    while (taken())
        writeElementName(record->name, sizeof record->name, base.constData(), ++counter);
}

}  // namespace

// Puts the offsets and counters of all kinds back to zero. They belong to the process and not to a
// component, so without this call the next new element goes on from the last position and number.
// After a reset the numbers start at 1 again, and takeFreeNumber steps past the names already in
// the list.
void resetNewElementPlacement()
{
    // The loop runs over pointers so that the assignment reaches the shared states themselves; a
    // list of values would only reset copies.
    for (NewElementState *state : {&lochState, &pointSupportState, &lineSupportState, &jointState,
                                   &beamState, &areaLoadState, &partLoadState, &lineLoadState,
                                   &singleLoadState})
        *state = NewElementState();
}

namespace {

// Scene items and list entries go with their tree node.
void deleteElementSceneItem(void *item)
{
    // The pointer has lost its type in the node's data. makeElementNode stored it as an
    // ElementItemBase pointer, and it must come back as exactly that type before the virtual
    // destructor runs.
    delete static_cast<ElementItemBase *>(item);
}
void deleteResultListEntry(void *entry)
{
    // Deleting a QListWidgetItem also takes it out of the list widget that shows it, so the row
    // disappears from lineResultList without a further call.
    delete static_cast<QListWidgetItem *>(entry);
}

// The integer FemRand the elements take from the wall (truncated toward zero).
int wallFemRand(const KOLPItem *wall)
{
    // Truncation drops the fraction on both sides of zero: 49.9 gives 49 and -49.9 gives -49.
    // Without a wall the value is 0.
    return wall ? static_cast<int>(std::trunc(wall->FemRand.bottom())) : 0;
}

// Width and height of the wall's outline (KOLPItem::breite and hoehe measure the bounding
// rectangle, which the pen widens by its width).
QSizeF wallSize(const KOLPItem *wall)
{
    // Without a wall the result is a default QSizeF, whose width and height are -1 and not 0.
    return wall ? wall->polygon().boundingRect().size() : QSizeF();
}

} // namespace

// Registers the two functions above as the way a tree node frees its scene item and its result
// list entry. It has to run before nodes carrying such pointers are deleted.
void MainWindow::installTreeItemReleaseHooks()
{
    // Static, because setTreeItemReleaseHooks gets the address: the structure must still exist
    // when nodes are released long after this call has returned.
    static const TreeItemReleaseHooks hooks = {deleteElementSceneItem, deleteResultListEntry};
    setTreeItemReleaseHooks(&hooks);
}

// Builds the node that ties a scene item to its record and returns it without a parent. The caller
// must hand it to a tree, through appendElementNode for panel elements or fileLoadNode for loads,
// or delete it. The wiring of the double click is left to the caller too, since it differs from
// kind to kind.
KOLP_TreeItem *MainWindow::makeElementNode(ElementItemBase *item, void *record, int type,
                                           const char *icon, bool withMenu, bool connect)
{
    auto *node = new KOLP_TreeItem(item->name, type);
    // Detail points and check points pass false, so they are not given the tree's context menu or
    // its delete, edit, order and move actions.
    if (withMenu) {
        item->contextMenu = treeContextMenu;
        item->deleteAction = treeDeleteAct;
        item->editAction = treeEditAct;
        item->toFrontAction = treeFrontAct;
        item->toBackAction = treeBackAct;
        item->moveRotateAction = treeToolBoxAct;
    }
    node->setEditable(false);
    // From here on the node is responsible for the item: deleting the node deletes the item
    // through the release hook. Whoever moves the item to another node must first clear this role
    // on the old one.
    node->setData(pointerVariant(item), SceneItemRole);
    node->setData(pointerVariant(record), RecordRole);
    // Detail points and check points pass a null icon, which must not reach the QIcon constructor
    // as an empty path.
    if (icon)
        node->setIcon(QIcon(QString::fromLatin1(icon)));
    // The parameter connect hides the member function of the same name in this body, so both
    // connections are written with QObject:: in front.
    if (connect)
        QObject::connect(item, &ElementItemBase::dirty, this, &MainWindow::setDirty);
    // Connected whatever the connect argument says, so an item that does not mark the component as
    // changed can still show its status notes.
    QObject::connect(item, &ElementItemBase::statusNote, this, &MainWindow::showStatusNote);
    return node;
}

// The group takes ownership of the node with appendRow, so from then on the node is removed
// through the tree and no longer with a plain delete.
void MainWindow::appendElementNode(KOLP_TreeItem *group, KOLP_TreeItem *node, const QString &name)
{
    group->appendRow(node);
    node->setText(name);
}

// Adds a row for the element to the line result list and links it to the node. The label is copied
// from the node's text, so the add functions call this after appendElementNode has set the name.
void MainWindow::addResultListEntry(KOLP_TreeItem *node, void *record, int type, const char *icon)
{
    // Created without a list; the insertItem call below hands it over to lineResultList.
    auto *entry = new QListWidgetItem(nullptr, 0);
    entry->setData(Qt::DecorationRole, QIcon(QString::fromLatin1(icon)));
    entry->setData(Qt::DisplayRole, node->text());
    // Record and type are stored in the same roles as on the tree node, so a list row leads to its
    // record without a search in the tree.
    entry->setData(RecordRole, pointerVariant(record));
    entry->setData(TypeRole, type);
    // Always the last row. finishNewElement relies on this when it removes the last row after a
    // rejected dialog.
    lineResultList->insertItem(lineResultList->count(), entry);
    // Each insertion makes the first row current again, so the list does not follow the newest
    // entry.
    lineResultList->setCurrentRow(0);
    // Lets the release hook delete the entry together with the node.
    node->setData(pointerVariant(entry), ListEntryRole);
}

// Hangs a load's node below the row of its load case. A load case of -1 means that none is chosen
// yet, and the load's settings dialog is asked first. A null result means the node is gone and
// with it the item and the record, so the caller must touch neither of them.
KOLP_TreeItem *MainWindow::fileLoadNode(KOLP_TreeItem *node, ElementItemBase *item, int loadCase,
                                        QStandardItem **loadCaseItem,
                                        int (MainWindow::*settings)(KOLP_TreeItem *))
{
    // Set before the dialog runs, because finishLoadDialog reads it: with -1 it does not move the
    // load to a new node, and the node held here stays valid for the filing below.
    node->setData(loadCase, IdRole);
    if (loadCase == -1) {
        // 0 is QDialog::Rejected. The node is in no tree yet, so a plain delete is enough and no
        // row has to be removed.
        if ((this->*settings)(node) == 0) {
            delete node;
            return nullptr;
        }
        // The load is new to the input (its record joins the project's list after this), which
        // the dialog's own comparison of the input cannot see.
        setDirty(1, 1, 1);
    }
    // The id is taken from the item and not from the loadCase argument, since the dialog may have
    // chosen the load case in the meantime.
    node->setData(item->getId(), IdRole);
    // The search covers the rows of type LastfallType below gesamteBelastungItem, so the actions
    // tree must be built before loads are added. The result is also written into the item, which
    // must happen before the delete below: the target is a field of that item.
    QStandardItem *caseNode = findTreeItem(gesamteBelastungItem, LastfallType, item->getId());
    *loadCaseItem = caseNode;
    // The id names no load case in the tree. The load cannot be shown anywhere, so it is given up
    // entirely.
    if (!caseNode) {
        delete node;
        return nullptr;
    }
    caseNode->appendRow(node);
    node->setText(item->name);
    return node;
}

// Makes the scene item from the record, then the node, then links the two both ways. The other add
// functions follow the same pattern; the link from item to node has to be renewed whenever a node
// is replaced, as finishLoadDialog does.
KOLP_TreeItem *MainWindow::addLochItem(KOLP_LOCH *record)
{
    auto *item = new LochRectItem(wallItem, fromDosText(record->name), QPointF(record->x, record->y),
                                  openingBoundingRect(record), scene);
    item->setFemRand(wallFemRand(wallItem));
    item->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    KOLP_TreeItem *node = makeElementNode(item, record, LochRectItemType, ":/loch_mo.png", true);
    item->setTreeItem(node);
    connect(item, &ElementItemBase::doubleClicked, this, &MainWindow::LochEinstellungen);
    appendElementNode(lochGroup, node, item->name);
    return node;
}

KOLP_TreeItem *MainWindow::addPointSupportItem(KOLP_POINTSUPPORT *record)
{
    // The modes go in as x, y, Mz and then z, Mx, My, not with the three directions first. The
    // components of a single load are passed in the same order.
    auto *item = new PointSupportItem(wallItem, fromDosText(record->name), record->x, record->y,
                                      record->alpha, record->modeX, record->modeY, record->modeMz,
                                      record->modeZ, record->modeMx, record->modeMy, scene);
    KOLP_TreeItem *node = makeElementNode(item, record, PointSupportItemType,
                                          ":/but_pointsupport_mo.png", true);
    item->setTreeItem(node);
    connect(item, &ElementItemBase::doubleClicked, this, &MainWindow::PointSupportEinstellungen);
    appendElementNode(pointSupportGroup, node, item->name);
    return node;
}

KOLP_TreeItem *MainWindow::addLineSupportItem(KOLP_LINESUPPORT *record)
{
    auto *item = new LineSupportItem(wallItem, fromDosText(record->name), record->x1, record->y1,
                                     record->x2, record->y2, scene);
    item->setFemRand(wallFemRand(wallItem));
    item->metaLine = record->cutWithOpenings;
    KOLP_TreeItem *node = makeElementNode(item, record, LineSupportItemType,
                                          ":/but_linesupport_mo.png", true);
    item->setTreeItem(node);
    connect(item, &ElementItemBase::doubleClicked, this, &MainWindow::LineSupportEinstellungen);
    appendElementNode(lineSupportGroup, node, item->name);
    // Only line supports, beams and joints get an entry in the result list. Their new-element
    // functions therefore pass lineEntry as true to finishNewElement, and the two must stay in
    // step.
    addResultListEntry(node, record, LineSupportItemType, ":/but_linesupport_mo.png");
    return node;
}

KOLP_TreeItem *MainWindow::addBeamItem(KOLP_BEAM *record)
{
    auto *item = new BeamItem(wallItem, fromDosText(record->name), record->x1, record->y1,
                              record->x2, record->y2, scene);
    item->setFemRand(wallFemRand(wallItem));
    // An opening's edge beam follows its opening.
    item->edgeBeam = record->ownerOpening != -99 ? 1 : 0;
    KOLP_TreeItem *node = makeElementNode(item, record, BeamItemType, ":/but_beam_mo.png", true);
    item->setTreeItem(node);
    connect(item, &ElementItemBase::doubleClicked, this, &MainWindow::BeamEinstellungen);
    appendElementNode(beamGroup, node, item->name);
    addResultListEntry(node, record, BeamItemType, ":/but_beam_mo.png");
    return node;
}

KOLP_TreeItem *MainWindow::addFugeItem(KOLP_FUGE *record)
{
    auto *item = new FugeItem(wallItem, fromDosText(record->name), record->x1, record->y1,
                              record->x2, record->y2, scene);
    item->setFemRand(wallFemRand(wallItem));
    item->autoClip = record->autoClip;
    KOLP_TreeItem *node = makeElementNode(item, record, FugeItemType, ":/but_fuge.png", true);
    item->setTreeItem(node);
    connect(item, &ElementItemBase::doubleClicked, this, &MainWindow::FugeEinstellungen);
    appendElementNode(fugeGroup, node, item->name);
    addResultListEntry(node, record, FugeItemType, ":/but_fuge.png");
    return node;
}

// Common part for detail points on the area and on beams. They have no icon and no context menu,
// but a double click opens their settings. Their record also keeps a pointer to the node, so it
// can be reached from the record without a search.
KOLP_TreeItem *MainWindow::addDetailPointNode(DetailPointItem *item, DetailPunkt *point, int type,
                                              KOLP_TreeItem *group)
{
    KOLP_TreeItem *node = makeElementNode(item, point, type, nullptr, false);
    item->setTreeItem(node);
    connect(item, &ElementItemBase::doubleClicked, this, &MainWindow::DetailPointEinstellungen);
    appendElementNode(group, node, item->name);
    point->treeItem = node;
    return node;
}

KOLP_TreeItem *MainWindow::addDetailPointAreaItem(DetailPunkt *point)
{
    return addDetailPointNode(new DetailPointAreaItem(wallItem, point->name, point->x, point->y, scene),
                              point, DetailPointAreaItemType, detailAreaGroup);
}

// Only the node is added here. The caller has to enter the new item in the beam item's
// detailItems, as populateElements does.
KOLP_TreeItem *MainWindow::addDetailPointBeamItem(DetailPunkt *point, KOLP_BEAM *beam)
{
    return addDetailPointNode(
        new DetailPointBeamItem(wallItem, beam, point->name, point->x, point->y, scene), point,
        DetailPointBeamItemType, detailBeamGroup);
}

// The check points are named by their kind whatever the record holds; they get no menu, and
// only their dirty signal is connected (a drag that moves the record marks the component).
KOLP_TreeItem *MainWindow::addCheckPointNode(const QString &kind, double x, double y, void *record)
{
    auto *item = new DetailPointVerfItem(wallItem, kind, x, y, scene);
    KOLP_TreeItem *node = makeElementNode(item, record, DetailPointVerfItemType, nullptr, false);
    item->setTreeItem(node);
    appendElementNode(verfPointGroup, node, item->name);
    return node;
}

KOLP_TreeItem *MainWindow::addScheibePointItem(KOLP_WAND_NW_VERF_SCHEIBE_POINT *point)
{
    // The node stores the address of the point and the point stores the node, so the point must
    // not move in memory while the node exists.
    point->treeItem = addCheckPointNode(QStringLiteral("S"), point->x, point->y, point);
    return point->treeItem;
}

KOLP_TreeItem *MainWindow::addPlattePointItem(KOLP_WAND_NW_VERF_PLATTE_POINT *point)
{
    point->treeItem = addCheckPointNode(QStringLiteral("P"), point->x, point->y, point);
    return point->treeItem;
}

KOLP_TreeItem *MainWindow::addAreaLoadItem(KOLP_AREALOAD *record)
{
    auto *item = new AreaLoadItem(wallItem, fromDosText(record->name), record->qx, record->qy,
                                  record->gamma, scene);
    KOLP_TreeItem *node = makeElementNode(item, record, AreaLoadItemType,
                                          ":/but_areaload_nr.png", true);
    item->setTreeItem(node);
    // Must come before fileLoadNode, which looks up the load case by the item's id. The other
    // three load kinds keep the same order.
    item->setId(record->loadCase);
    connect(item, &ElementItemBase::doubleClicked, this, &MainWindow::AreaLoadEinstellungen);
    // The address of the item's own field is passed so that the item knows its load case row.
    // finishLoadDialog later reads that field to find the row a load moves to.
    return fileLoadNode(node, item, record->loadCase, &item->loadCaseItem,
                        &MainWindow::AreaLoadEinstellungen);
}

KOLP_TreeItem *MainWindow::addPartLoadItem(KOLP_PARTLOAD *record)
{
    auto *item = new PartLoadItem(wallItem, fromDosText(record->name), QPointF(record->x, record->y),
                                  partLoadBoundingRect(record), record->qx1, record->qx2, record->qx3,
                                  record->qy1, record->qy2, record->qy3, record->qz1, record->qz2,
                                  record->qz3, scene);
    KOLP_TreeItem *node = makeElementNode(item, record, PartLoadItemType, ":/partloads.png", true);
    item->setTreeItem(node);
    item->setId(record->loadCase);
    connect(item, &ElementItemBase::doubleClicked, this, &MainWindow::PartLoadEinstellungen);
    return fileLoadNode(node, item, record->loadCase, &item->loadCaseItem,
                        &MainWindow::PartLoadEinstellungen);
}

KOLP_TreeItem *MainWindow::addLineLoadItem(KOLP_LINELOAD *record)
{
    auto *item = new LineLoadItem(wallItem, fromDosText(record->name), record->x1, record->y1,
                                  record->x2, record->y2, record->qmStart, record->qmEnd,
                                  record->qlStart, record->qlEnd, record->qzStart, record->qzEnd,
                                  record->loadType, scene);
    item->setFemRand(wallFemRand(wallItem));
    item->metaLine = record->cutWithOpenings;
    KOLP_TreeItem *node = makeElementNode(item, record, LineLoadItemType, ":/lineloads.png", true);
    item->setTreeItem(node);
    item->setId(record->loadCase);
    connect(item, &ElementItemBase::doubleClicked, this, &MainWindow::LineLoadEinstellungen);
    return fileLoadNode(node, item, record->loadCase, &item->loadCaseItem,
                        &MainWindow::LineLoadEinstellungen);
}

KOLP_TreeItem *MainWindow::addSingleLoadItem(KOLP_SINGLELOAD *record)
{
    auto *item = new SingleLoadItem(wallItem, fromDosText(record->name), record->x, record->y,
                                    record->fx, record->fy, record->mz, record->fz, record->mx,
                                    record->my, scene);
    KOLP_TreeItem *node = makeElementNode(item, record, SingleLoadItemType,
                                          ":/singleloads.png", true);
    item->setTreeItem(node);
    item->setId(record->loadCase);
    connect(item, &ElementItemBase::doubleClicked, this, &MainWindow::SingleLoadEinstellungen);
    return fileLoadNode(node, item, record->loadCase, &item->loadCaseItem,
                        &MainWindow::SingleLoadEinstellungen);
}

// Builds scene items and tree nodes for all records of the loaded component. The wall item, the
// group nodes and the actions tree with its load cases must exist beforehand: the items hang on
// the wall, and a load that does not find its load case is dropped.
void MainWindow::populateElements()
{
    // Each of these loops runs over a const copy of the list. The copy shares its data until one
    // side changes, so it costs little, and a change to the project's list during the loop does
    // not disturb the iteration.
    const QVector<KOLP_LOCH *> openings = meba95_data.openings;
    for (KOLP_LOCH *r : openings)
        if (r)
            addLochItem(r);
    const QVector<KOLP_POINTSUPPORT *> pointSupports = meba95_data.pointSupports;
    for (KOLP_POINTSUPPORT *r : pointSupports)
        if (r)
            addPointSupportItem(r);
    // Each beam with its detail points, whose items the beam item lists in the record's order.
    const QVector<KOLP_BEAM *> beams = meba95_data.beams;
    for (KOLP_BEAM *r : beams) {
        if (!r)
            continue;
        auto *beamItem = static_cast<BeamItem *>(variantPointer(addBeamItem(r)->data(SceneItemRole)));
        const QList<DetailPunkt *> points = r->detailPoints;
        for (DetailPunkt *p : points)
            if (p)
                beamItem->detailItems.append(static_cast<DetailPointBeamItem *>(
                    variantPointer(addDetailPointBeamItem(p, r)->data(SceneItemRole))));
    }
    const QVector<KOLP_LINESUPPORT *> lineSupports = meba95_data.lineSupports;
    for (KOLP_LINESUPPORT *r : lineSupports)
        if (r)
            addLineSupportItem(r);
    const QVector<KOLP_FUGE *> joints = meba95_data.joints;
    for (KOLP_FUGE *r : joints)
        if (r)
            addFugeItem(r);

    // A load whose load case is not in the actions tree is dropped (its node releases the
    // record); the user is told once which loads went, before the next save loses them.
    QStringList dropped;
    // A null node means that the add function has already given the load up, so the message is
    // built from the name alone and not from the record.
    auto keep = [&dropped](KOLP_TreeItem *node, const char *name) {
        if (!node)
            dropped << QStringLiteral("Last ohne gültigen Lastfall entfernt: ") + fromDosText(name);
    };
    const QVector<KOLP_AREALOAD *> areaLoads = meba95_data.areaLoads;
    for (KOLP_AREALOAD *r : areaLoads)
        if (r) {
            // Copied before the call, because a load without a valid load case loses its record
            // inside addAreaLoadItem while the message still needs its name. The same holds in the
            // three loops that follow.
            const QByteArray name(r->name);
            keep(addAreaLoadItem(r), name.constData());
        }
    const QVector<KOLP_PARTLOAD *> partLoads = meba95_data.partLoads;
    for (KOLP_PARTLOAD *r : partLoads)
        if (r) {
            const QByteArray name(r->name);
            keep(addPartLoadItem(r), name.constData());
        }
    const QVector<KOLP_LINELOAD *> lineLoads = meba95_data.lineLoads;
    for (KOLP_LINELOAD *r : lineLoads)
        if (r) {
            const QByteArray name(r->name);
            keep(addLineLoadItem(r), name.constData());
        }
    const QVector<KOLP_SINGLELOAD *> singleLoads = meba95_data.singleLoads;
    for (KOLP_SINGLELOAD *r : singleLoads)
        if (r) {
            const QByteArray name(r->name);
            keep(addSingleLoadItem(r), name.constData());
        }
    const QVector<DetailPunkt *> detailPoints = meba95_data.detailPoints;
    for (DetailPunkt *p : detailPoints)
        if (p)
            addDetailPointAreaItem(p);
    // The wall's lists hold the check points by value: their addresses stay while the list
    // is not changed.
    for (KOLP_WAND_NW_VERF_SCHEIBE_POINT &p : meba95_data.wall.scheibePoints)
        addScheibePointItem(&p);
    // By reference, as in the loop above: nodes keep the address of the point, and a loop over
    // copies would leave them pointing to a variable that ends with each pass.
    for (KOLP_WAND_NW_VERF_PLATTE_POINT &p : meba95_data.wall.plattePoints)
        addPlattePointItem(&p);
    // One box for all dropped loads, one line each, shown after every element is in place.
    if (!dropped.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Warnung"), dropped.join(QLatin1Char('\n')),
                        QMessageBox::Ok);
        kvt::execModal(&box, QMessageBox::Ok, "Last ohne gültigen Lastfall");
    }
}

// --- Element settings slots -------------------------------------------------------------

int MainWindow::runElementDialog(QDialog *dialog, const char *what)
{
    // The three flags are the same as in the setDirty(1, 1, 1) of a new element, whereas a cut
    // line, which leaves the results valid, passes -1, -1, 1.
    const int result = runInputDialog(dialog, what, 1, 1, 1);
    // The callers create the dialog with new and give it up here. deleteLater waits for the event
    // loop, so events still pending for the dialog find it alive.
    dialog->deleteLater();
    return result;
}

// Returns the dialog's result, or -1 without a node. The -1 differs from QDialog::Rejected, which
// is 0, so a caller can tell a missing node from a cancelled dialog. The other settings slots keep
// to the same rule.
int MainWindow::LochEinstellungen(KOLP_TreeItem *item)
{
    if (!item)
        return -1;
    return runElementDialog(new LochItemDialog(this, item), "Öffnung");
}

int MainWindow::PointSupportEinstellungen(KOLP_TreeItem *item)
{
    if (!item)
        return -1;
    return runElementDialog(new PointSupportItemDialog(this, item), "Punktlager");
}

int MainWindow::LineSupportEinstellungen(KOLP_TreeItem *item)
{
    if (!item)
        return -1;
    return runElementDialog(new LineSupportItemDialog(this, item), "Linienlager");
}

int MainWindow::BeamEinstellungen(KOLP_TreeItem *item)
{
    if (!item)
        return -1;
    // The maker may be missing or may return null, and both lead to the return at the end.
    // Accepted is what matters there: with Rejected, finishNewElement would remove every beam just
    // created by the user.
    const BeamDialogMaker make = beamDialogMakers().beam;
    if (QDialog *dialog = make ? make(this, item) : nullptr)
        return runElementDialog(dialog, "Stab");
    // No beam dialog in this program: the beam stands as it is, as after an accepted dialog
    // that changed nothing.
    return QDialog::Accepted;
}

int MainWindow::DetailPointEinstellungen(KOLP_TreeItem *item)
{
    if (!item)
        return -1;
    return runElementDialog(new DetailPunktSingleDialog(this, item), "Detailnachweispunkt");
}

int MainWindow::FugeEinstellungen(KOLP_TreeItem *item)
{
    if (!item)
        return -1;
    return runElementDialog(new FugeItemDialog(this, item), "Fuge");
}

// Runs a load's dialog and brings the tree in line with the outcome. If the load case changed, the
// load gets a new node below the new case and the node passed in is deleted; otherwise the node
// stays. The component is marked as changed only if the input differs from its state before the
// dialog.
int MainWindow::finishLoadDialog(QDialog *dialog, KOLP_TreeItem *node, int type, const char *icon,
                                 const char *what)
{
    // Taken before the dialog opens, since an accepted dialog changes the records that the
    // comparison at the end looks at.
    const QByteArray before = meba95_data.comparedInput();
    const int result = kvt::execModal(dialog, QDialog::Rejected, what);
    if (result != QDialog::Accepted) {
        dialog->deleteLater();
        return result;
    }
    auto *item = static_cast<ElementItemBase *>(variantPointer(node->data(SceneItemRole)));
    // The node still holds the load case it is filed under, while the item already bears the one
    // chosen in the dialog. The difference between the two shows that the load has to move.
    const int oldCase = node->data(IdRole).toInt();
    QStandardItem *caseNode = nullptr;
    if (item) {
        // The type argument alone picks the cast, so it must match the class of the item in the
        // node.
        switch (type) {
        case AreaLoadItemType: caseNode = static_cast<AreaLoadItem *>(item)->loadCaseItem; break;
        case PartLoadItemType: caseNode = static_cast<PartLoadItem *>(item)->loadCaseItem; break;
        case LineLoadItemType: caseNode = static_cast<LineLoadItem *>(item)->loadCaseItem; break;
        case SingleLoadItemType: caseNode = static_cast<SingleLoadItem *>(item)->loadCaseItem; break;
        default: break;
        }
    }
    // A node filed under 3 whose item now says 5 moves. With 3 and 3 it stays and is only
    // refreshed. With -1 the load is new, and fileLoadNode files the node after this function
    // returns.
    if (item && oldCase != -1 && oldCase != item->getId() && caseNode) {
        // The dialog chose another load case: the load moves below it with a new node; the old
        // node gives up item and record before its row goes.
        auto *moved = new KOLP_TreeItem(item->name, type);
        moved->setIcon(QIcon(QString::fromLatin1(icon)));
        // The item must point to the new node before the old one is deleted, or it would keep the
        // address of a node that no longer exists.
        switch (type) {
        case AreaLoadItemType: static_cast<AreaLoadItem *>(item)->setTreeItem(moved); break;
        case PartLoadItemType: static_cast<PartLoadItem *>(item)->setTreeItem(moved); break;
        case LineLoadItemType: static_cast<LineLoadItem *>(item)->setTreeItem(moved); break;
        case SingleLoadItemType: static_cast<SingleLoadItem *>(item)->setTreeItem(moved); break;
        default: break;
        }
        moved->setEditable(false);
        moved->setData(node->data(SceneItemRole), SceneItemRole);
        moved->setData(node->data(RecordRole), RecordRole);
        moved->setData(item->getId(), IdRole);
        moved->setText(item->name);
        caseNode->appendRow(moved);
        if (type == SingleLoadItemType)
            treeEin->setCurrentIndex(moved->index());
        // Item and record now belong to the new node. The old one has to forget both before it is
        // removed, because its release would otherwise delete what the new node points to.
        node->setData(-1, TypeRole);
        node->setData(QVariant(), SceneItemRole);
        node->setData(QVariant(), RecordRole);
        // The node passed in is invalid after this line, so a caller must not use it again once a
        // settings slot for loads has returned.
        removeTreeRow(node);
    } else {
        // The area load item holds its own copies of these three values for drawing, while the
        // dialog's result is read from the record. Without the transfer the scene would go on
        // showing the old load.
        if (item && type == AreaLoadItemType) {
            auto *area = static_cast<AreaLoadItem *>(item);
            if (auto *record = static_cast<KOLP_AREALOAD *>(variantPointer(node->data(RecordRole)))) {
                area->qx = record->qx;
                area->qy = record->qy;
                area->unitWeight = record->gamma;
            }
            // An empty rectangle makes QGraphicsItem::update repaint the whole item.
            area->update(QRectF());
        }
    }
    // An accepted dialog without a change leaves the results valid. A new load is not in the
    // project's list at this point, so fileLoadNode marks the component for it.
    setDirtyIfChanged(before, 1, 1, 1);
    dialog->deleteLater();
    return result;
}

int MainWindow::AreaLoadEinstellungen(KOLP_TreeItem *item)
{
    if (!item)
        return -1;
    return finishLoadDialog(new AreaLoadItemDialog(this, einModel, item), item, AreaLoadItemType,
                            ":/but_areaload_nr.png", "Flächenlast");
}

int MainWindow::PartLoadEinstellungen(KOLP_TreeItem *item)
{
    if (!item)
        return -1;
    return finishLoadDialog(new PartLoadItemDialog(this, einModel, item), item, PartLoadItemType,
                            ":/partloads.png", "Teilflächenlast");
}

int MainWindow::LineLoadEinstellungen(KOLP_TreeItem *item)
{
    if (!item)
        return -1;
    return finishLoadDialog(new LineLoadItemDialog(this, einModel, item), item, LineLoadItemType,
                            ":/lineloads.png", "Linienlast");
}

int MainWindow::SingleLoadEinstellungen(KOLP_TreeItem *item)
{
    if (!item)
        return -1;
    return finishLoadDialog(new SingleLoadItemDialog(this, einModel, item), item, SingleLoadItemType,
                            ":/singleloads.png", "Einzellast");
}

int MainWindow::DinEinstellungen()
{
    // The selected beams: the first accepted dialog's settings go to every further selected
    // beam of its kind (steel or aluminium, timber) without a dialog; a beam of the other kind
    // asks with its own dialog, never taking settings of a dialog it does not have. A rejected
    // dialog leaves its beam as it was and the next beam of its kind asks.
    int result = QDialog::Rejected;
    // Set once any beam dialog was accepted. It decides at the end whether the function is
    // finished or the wall's dialog opens.
    bool taken = false;
    bool takenOf[2] = {false, false};  // timber, metal
    // An entry holds settings only where takenOf is true for the same kind; it is not read before
    // that.
    KOLP_NW_SETTINGS acceptedOf[2];
    const QByteArray before = meba95_data.comparedInput();
    // Qt returns the selected items in no particular order, so the beam that asks first need not
    // be the one selected first.
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    for (QGraphicsItem *g : selected) {
        if (g->type() != BeamItemType)
            continue;
        KOLP_BEAM *beam = static_cast<BeamItem *>(g)->dataRecord();
        if (!beam)
            continue;
        // The kind is the index into both arrays. If a steel beam, a timber beam and another steel
        // beam come in this order and the dialogs are accepted, the first two ask and the third
        // takes the settings of the first.
        const int kind = isMetalPlate(beam->materialType) ? 1 : 0;
        if (takenOf[kind]) {
            beam->checkSettings = acceptedOf[kind];
            continue;
        }
        // The dialog works on a copy, so a rejected one leaves the beam's own settings untouched.
        KOLP_NW_SETTINGS copy = beam->checkSettings;
        const BeamDialogMakers &makers = beamDialogMakers();
        QDialog *dialog = nullptr;
        if (isMetalPlate(beam->materialType)) {
            if (makers.steelCheck)
                dialog = makers.steelCheck(this, &copy);
        } else if (makers.timberCheck) {
            dialog = makers.timberCheck(this, &copy, charringRateBetaN(beam->materialType, beam->grade));
        }
        if (!dialog)
            continue;  // no check settings dialog for this beam in the program
        result = kvt::execModal(dialog, QDialog::Rejected, "Nachweiseinstellungen Stab");
        dialog->deleteLater();
        if (result == QDialog::Accepted) {
            beam->checkSettings = copy;
            acceptedOf[kind] = copy;
            takenOf[kind] = true;
            taken = true;
        }
    }
    if (taken) {
        // Compares once for all beams together, after the last one has been written.
        setDirtyIfChanged(before, 1, 1, 1);
        return result;
    }
    // No beam took new settings, be it that none was selected or that no beam dialog was accepted,
    // so the wall's own check settings are offered.
    return runElementDialog(new KolpDinDialog(this, wallItem), "Nachweiseinstellungen");
}

// --- New elements -------------------------------------------------------------------------

KOLP_TreeItem *MainWindow::finishNewElement(KOLP_TreeItem *node, bool interactive, bool lineEntry,
                                            int (MainWindow::*settings)(KOLP_TreeItem *))
{
    // Elements created by the program itself are kept without a dialog, and the component is not
    // marked as changed here.
    if (!interactive)
        return node;
    // The element is already in the scene, in the tree and possibly in the result list while its
    // dialog is open, so a rejection has to undo all three.
    const int result = (this->*settings)(node);
    if (result == QDialog::Rejected) {
        if (node->itemType() == BeamItemType) {
            // Its list entry and any detail points its dialog made go with it.
            removeBeamRow(node);
            return nullptr;
        }
        // The entry to remove is the last row, because addResultListEntry appends and nothing else
        // was added for this element since. The caller has to pass lineEntry correctly, or the row
        // of another element would go.
        if (lineEntry && lineResultList->count() > 0) {
            // The entry goes with the list's model; the node must not release it again.
            node->setData(QVariant(), ListEntryRole);
            lineResultList->model()->removeRows(lineResultList->count() - 1, 1);
        }
        // Removing the row releases the scene item and the record too. The null returned next
        // tells the caller that its record pointer is no longer valid.
        removeTreeRow(node);
        return nullptr;
    }
    // The element is new to the input (its record joins the project's list after this), which
    // the dialog's own comparison of the input cannot see.
    setDirty(1, 1, 1);
    return node;
}

KOLP_TreeItem *MainWindow::newOpening(bool interactive)
{
    // Each opening lies 200 further right and 200 further along y than the last, counted from the
    // corner at -w/2, -h/2. On a wall of 4000 by 3000 the first starts at -1800, -1300 and the
    // second at -1600, -1100.
    lochState.offset += 200;
    // Only an interactive call uses up a number; otherwise the record is built with 0 and its name
    // is not checked against the list.
    const int number = interactive ? ++lochState.counter : 0;
    const double w = wallSize(wallItem).width(), h = wallSize(wallItem).height();
    auto *record = new KOLP_LOCH(lochState.offset - w / 2, lochState.offset - h / 2, 800, 600, number);
    if (interactive)
        takeFreeNumber(record, meba95_data.openings, lochState.counter);
    KOLP_TreeItem *node = finishNewElement(addLochItem(record), interactive, false,
                                           &MainWindow::LochEinstellungen);
    // The record joins the list only once the element is certain to stay. After a rejection it has
    // been released with its node, so it must not be appended or read. All new-element functions
    // keep to this.
    if (node)
        meba95_data.openings.append(record);
    return node;
}

KOLP_TreeItem *MainWindow::newPointSupport(bool interactive)
{
    pointSupportState.offset += 100;
    const int number = interactive ? ++pointSupportState.counter : 0;
    const double o = pointSupportState.offset;
    // The offset is already 100 for the first support, so it lies at 0, 0 and the second at 100,
    // 100.
    auto *record = new KOLP_POINTSUPPORT(o - 100, o - 100, number);
    if (interactive)
        takeFreeNumber(record, meba95_data.pointSupports, pointSupportState.counter);
    KOLP_TreeItem *node = finishNewElement(addPointSupportItem(record), interactive, false,
                                           &MainWindow::PointSupportEinstellungen);
    if (node)
        meba95_data.pointSupports.append(record);
    return node;
}

KOLP_TreeItem *MainWindow::newLineSupport(bool interactive)
{
    lineSupportState.offset += 100;
    const int number = interactive ? ++lineSupportState.counter : 0;
    const double o = lineSupportState.offset;
    auto *record = new KOLP_LINESUPPORT(o - 100, o - 100, o + 100, o - 100, number, nullptr);
    if (interactive)
        takeFreeNumber(record, meba95_data.lineSupports, lineSupportState.counter);
    KOLP_TreeItem *node = finishNewElement(addLineSupportItem(record), interactive, true,
                                           &MainWindow::LineSupportEinstellungen);
    if (node)
        meba95_data.lineSupports.append(record);
    return node;
}

KOLP_TreeItem *MainWindow::newJoint(bool interactive)
{
    jointState.offset += 100;
    const int number = interactive ? ++jointState.counter : 0;
    const double o = jointState.offset, h = wallSize(wallItem).height();
    // A vertical joint over the full height of the wall, moved in x only. With a height of 3000
    // the first runs from 100, -1500 to 100, 1500, the second lies at x = 200.
    auto *record = new KOLP_FUGE(o, -h / 2, o, h / 2, number, nullptr);
    if (interactive)
        takeFreeNumber(record, meba95_data.joints, jointState.counter);
    KOLP_TreeItem *node = finishNewElement(addFugeItem(record), interactive, true,
                                           &MainWindow::FugeEinstellungen);
    if (node)
        meba95_data.joints.append(record);
    return node;
}

KOLP_TreeItem *MainWindow::createBeam(bool interactive, int openingId, double x1, double y1,
                                      double x2, double y2)
{
    // A free beam is placed by the offset; an opening's edge beam lies exactly where it is asked.
    double o = 0.0;
    // -99 stands for a beam without an opening. editAddItem asks for -500, 100 to 500, 100, so the
    // first free beam runs from -400, 200 to 600, 200. Edge beams do not move the offset for the
    // next free beam.
    if (openingId == -99) {
        beamState.offset += 100;
        o = beamState.offset;
    }
    const int number = interactive ? ++beamState.counter : 0;
    auto *record = new KOLP_BEAM(x1 + o, y1 + o, x2 + o, y2 + o, number, openingId, nullptr);
    if (interactive)
        takeFreeNumber(record, meba95_data.beams, beamState.counter);
    KOLP_TreeItem *node = finishNewElement(addBeamItem(record), interactive, true,
                                           &MainWindow::BeamEinstellungen);
    if (node)
        meba95_data.beams.append(record);
    return node;
}

// Adds the given record, or a new one if it is null. The parameter numbered only concerns the
// name: whether a dialog opens is decided in fileLoadNode, by a load case of -1. The other three
// load functions work alike, but they also advance a placement offset, which an area load without
// a position does not need.
KOLP_TreeItem *MainWindow::newAreaLoad(KOLP_AREALOAD *record, bool numbered)
{
    if (!record) {
        // Without numbering the record is built with -1 and the counter stays where it is.
        record = new KOLP_AREALOAD(numbered ? ++areaLoadState.counter : -1, 0);
        if (numbered)
            takeFreeNumber(record, meba95_data.areaLoads, areaLoadState.counter);
    }
    KOLP_TreeItem *node = addAreaLoadItem(record);
    if (node)
        meba95_data.areaLoads.append(record);
    return node;
}

KOLP_TreeItem *MainWindow::newPartLoad(KOLP_PARTLOAD *record, bool numbered)
{
    // Advanced even when the caller brings its own record, so a later new load keeps its distance
    // as if this one had been placed here.
    partLoadState.offset += 100;
    if (!record) {
        const double o = partLoadState.offset;
        // Counted from the same corner as an opening, in steps of 100: on a wall of 4000 by 3000
        // the first load of 900 by 700 starts at -1900, -1400.
        record = new KOLP_PARTLOAD(o - wallSize(wallItem).width() / 2, o - wallSize(wallItem).height() / 2, 900, 700,
                                   0, 0, numbered ? ++partLoadState.counter : -1);
        if (numbered)
            takeFreeNumber(record, meba95_data.partLoads, partLoadState.counter);
    }
    KOLP_TreeItem *node = addPartLoadItem(record);
    // A null node covers both a cancelled dialog and a missing load case. In either case the
    // record is gone, including one passed in by the caller.
    if (node)
        meba95_data.partLoads.append(record);
    return node;
}

KOLP_TreeItem *MainWindow::newLineLoad(KOLP_LINELOAD *record, bool numbered)
{
    lineLoadState.offset += 100;
    if (!record) {
        const double o = lineLoadState.offset;
        record = new KOLP_LINELOAD(o - 500, o - 100, o + 500, o - 100,
                                   numbered ? ++lineLoadState.counter : -1, 0, nullptr);
        if (numbered)
            takeFreeNumber(record, meba95_data.lineLoads, lineLoadState.counter);
    }
    KOLP_TreeItem *node = addLineLoadItem(record);
    if (node)
        meba95_data.lineLoads.append(record);
    return node;
}

KOLP_TreeItem *MainWindow::newSingleLoad(KOLP_SINGLELOAD *record, bool numbered)
{
    singleLoadState.offset += 100;
    if (!record) {
        const double o = singleLoadState.offset;
        // The first load lies at -900, 0 and the second at -800, 100, away from the point
        // supports, which start at 0, 0.
        record = new KOLP_SINGLELOAD(o - 1000, o - 100, numbered ? ++singleLoadState.counter : -1);
        if (numbered)
            takeFreeNumber(record, meba95_data.singleLoads, singleLoadState.counter);
    }
    KOLP_TreeItem *node = addSingleLoadItem(record);
    if (node)
        meba95_data.singleLoads.append(record);
    return node;
}
