// Copy, cut and paste of elements through the system clipboard (also between two running
// components): entries of a type code and the element's payload, read until the stream ends.
#include "app/mainwindow.h"

#include "app/itemchecks.h"
#include "editor/arealoaditem.h"
#include "editor/beamitem.h"
#include "editor/elementclipboard.h"
#include "editor/elementitem.h"
#include "editor/fugeitem.h"
#include "editor/graphicsscene.h"
#include "editor/kolpitem.h"
#include "editor/lineloaditem.h"
#include "editor/partloaditem.h"
#include "editor/singleloaditem.h"
#include "editor/toolboxdata.h"
#include "model/kolpclipboard.h"
#include "model/kolpdata.h"
#include "model/kolpfuge.h"
#include "model/kolpgeometry.h"
#include "model/kolploads.h"
#include "model/kolprecords.h"
#include "model/kolptreeitem.h"
#include "platform/orvowin/script.h"
#include "platform/text/dostext.h"

#include <QClipboard>
#include <QDataStream>
#include <QGraphicsItem>
#include <QGuiApplication>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalBlocker>

#include <cstring>

namespace {

// The kinds whose element payload copy writes.
bool copiesPayload(int type)
{
    switch (type) {
    case LochRectItemType: case PartLoadItemType: case LineSupportItemType: case BeamItemType:
    case FugeItemType:
    case LineLoadItemType: case SingleLoadItemType: case AreaLoadItemType:
    case PointSupportItemType: case DetailPointAreaItemType: case DetailPointBeamItemType:
    case DetailPointVerfItemType:
        return true;
    default:
        return false;
    }
}

template <class Item> Item *nodeItem(KOLP_TreeItem *node)
{
    return node ? static_cast<Item *>(static_cast<ElementItemBase *>(
                      variantPointer(node->data(SceneItemRole))))
                : nullptr;
}

// After the stream gave the new element its name: the tree row and the result-list entry show
// it too (they were made with the constructor's name).
void showStreamedName(KOLP_TreeItem *node)
{
    auto *item = node ? static_cast<ElementItemBase *>(variantPointer(node->data(SceneItemRole)))
                      : nullptr;
    if (!item)
        return;
    node->setText(item->name);
    if (QListWidgetItem *entry = linkedTreeItem(node))
        entry->setText(item->name);
}

// A pasted element keeps the number its constructor drew: the copied number belongs to the
// original, whose print screens, result rows and edge-beam links are found by it.
int *recordIdField(KOLP_TreeItem *node)
{
    void *r = node ? variantPointer(node->data(RecordRole)) : nullptr;
    if (!r)
        return nullptr;
    switch (node->itemType()) {
    case LochRectItemType: return &static_cast<KOLP_LOCH *>(r)->id;
    case LineSupportItemType: return &static_cast<KOLP_LINESUPPORT *>(r)->id;
    case PointSupportItemType: return &static_cast<KOLP_POINTSUPPORT *>(r)->id;
    case BeamItemType: return &static_cast<KOLP_BEAM *>(r)->id;
    case FugeItemType: return &static_cast<KOLP_FUGE *>(r)->number;
    default: return nullptr;
    }
}

// A pasted element whose name another element of its kind bears already takes a name of its
// own, so that a message or a question naming it is not ambiguous: the name's base (without a
// trailing number) with the next number no element of the kind bears ("Last 1" copied beside
// "Last 1" and "Last 2" becomes "Last 3"; "Wind" becomes "Wind 2"). A name that is free (the
// element was cut) stays. True when the name changed.
template <class Record> bool giveOwnName(Record *record, const QVector<Record *> &list)
{
    auto taken = [&list, record](const char *name) {
        for (const Record *r : list)
            if (r && r != record && std::strcmp(r->name, name) == 0)
                return true;
        return false;
    };
    if (!taken(record->name))
        return false;
    QByteArray base(record->name);
    int number = 1;
    const int space = base.lastIndexOf(' ');
    bool numbered = false;
    const int n = space > 0 ? base.mid(space + 1).toInt(&numbered) : 0;
    if (numbered && n > 0) {
        number = n;
        base = base.left(space);
    }
    // Room for the number: the base is cut so that " <number>" always fits the field.
    base = base.left(int(sizeof record->name) - 13);
    for (int k = 0; k <= list.size(); ++k) {
        writeElementName(record->name, sizeof record->name, base.constData(), ++number);
        if (!taken(record->name))
            break;
    }
    return true;
}

// The record's new name when giveOwnName gave it one, else null.
template <class Record> const char *renamed(void *r, const QVector<Record *> &list)
{
    auto *record = static_cast<Record *>(r);
    return giveOwnName(record, list) ? record->name : nullptr;
}

// giveOwnName for the record of a pasted tree node, by its kind; the item, the tree row and the
// result-list entry show the new name.
void giveOwnName(KOLP_TreeItem *node)
{
    void *r = node ? variantPointer(node->data(RecordRole)) : nullptr;
    if (!r)
        return;
    const MEBA95_DATA &d = meba95_data;
    const char *name = nullptr;
    switch (node->itemType()) {
    case LochRectItemType: name = renamed<KOLP_LOCH>(r, d.openings); break;
    case LineSupportItemType: name = renamed<KOLP_LINESUPPORT>(r, d.lineSupports); break;
    case PointSupportItemType: name = renamed<KOLP_POINTSUPPORT>(r, d.pointSupports); break;
    case BeamItemType: name = renamed<KOLP_BEAM>(r, d.beams); break;
    case FugeItemType: name = renamed<KOLP_FUGE>(r, d.joints); break;
    case LineLoadItemType: name = renamed<KOLP_LINELOAD>(r, d.lineLoads); break;
    case SingleLoadItemType: name = renamed<KOLP_SINGLELOAD>(r, d.singleLoads); break;
    case AreaLoadItemType: name = renamed<KOLP_AREALOAD>(r, d.areaLoads); break;
    case PartLoadItemType: name = renamed<KOLP_PARTLOAD>(r, d.partLoads); break;
    default: break;
    }
    if (!name)
        return;
    if (auto *item = nodeItem<ElementItemBase>(node))
        item->setName(fromDosText(name));
    showStreamedName(node);
}

// Reads the element's payload into the new element, which keeps its own number and shows the
// name read.
void streamInNewElement(QDataStream &s, KOLP_TreeItem *node)
{
    int *id = recordIdField(node);
    const int own = id ? *id : 0;
    streamInTreeItem(s, node);
    if (id)
        *id = own;
    showStreamedName(node);
}

// A pasted load: its record read first, then its element made (which may refuse it: no such
// load case here); the item stream goes into the new item or is skipped. The new node, or null.
template <class Record, class Item>
KOLP_TreeItem *pasteLoad(QDataStream &s, int type, Record *record, void (*readIn)(QDataStream &, Record *),
               KOLP_TreeItem *(MainWindow::*make)(Record *, bool), MainWindow *w)
{
    const int own = record->id;
    readIn(s, record);
    record->id = own;
    KOLP_TreeItem *node = (w->*make)(record, false);
    if (Item *item = nodeItem<Item>(node)) {
        s >> *item;
        showStreamedName(node);
        return node;
    }
    skipItemStream(s, type);
    return nullptr;
}

} // namespace

void MainWindow::editCopy()
{
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    if (selected.isEmpty())
        return;
    pasteOffset = 50;
    copyItemsToClipboard(selected);
    updateUi();
}

void MainWindow::editCut()
{
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    if (selected.isEmpty())
        return;
    copyItemsToClipboard(selected);
    editDelete();
}

void MainWindow::editPaste()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    const QString format = QString::fromLatin1(elementMimeType);
    if (!data || !data->hasFormat(format))
        return;
    QDataStream stream(data->data(format));
    const QByteArray before = meba95_data.comparedInput();
    const int storedLastId = meba95_data.storedLastId;
    // A paste whose every element was refused changes nothing: the numbers its elements drew
    // belong to no record, and the file's counter stays.
    if (pasteItems(stream, pasteOffset, true) == 0)
        meba95_data.storedLastId = storedLastId;
    pasteOffset += 50;
    setDirtyIfChanged(before, 1, 1, 1);
}

void MainWindow::copyItemsToClipboard(const QList<QGraphicsItem *> &items)
{
    QByteArray bytes;
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        writeItemsToStream(stream, items);
    }
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(elementMimeType), bytes);
    // Copying changes nothing of the component: no mark, the results and their files stay
    // (a cut marks it when its delete is answered).
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

void MainWindow::writeItemsToStream(QDataStream &stream, const QList<QGraphicsItem *> &items)
{
    for (QGraphicsItem *g : items) {
        const int type = g->type();
        stream << qint32(type);
        if (copiesPayload(type))
            streamOutTreeItem(stream, static_cast<KOLP_TreeItem *>(
                                          variantPointer(g->data(ItemDataTreeItem))));
    }
}

int MainWindow::pasteItems(QDataStream &stream, int offset, bool selectPasted)
{
    int taken = 0;
    QSet<QGraphicsItem *> pasted;
    QList<KOLP_TreeItem *> made;  // the elements made, in the stream's order
    while (!stream.atEnd() && stream.status() == QDataStream::Ok) {
        qint32 type = 0;
        stream >> type;
        if (stream.status() != QDataStream::Ok)
            break;
        switch (type) {
        case KOLPItemType: {
            auto *wall = new KOLPItem(QStringLiteral("Wand"), QPolygonF(QRectF(0, 0, 0, 0)), scene);
            stream >> *wall;
            wall->setPos(wall->pos() + QPointF(offset, offset));
            ++taken;
            if (selectPasted)
                pasted.insert(wall);
            break;
        }
        case LochRectItemType:
            if (KOLP_TreeItem *node = newOpening(false)) {
                streamInNewElement(stream, node);
                // A pasted opening owns no beams.
                if (auto *loch = static_cast<KOLP_LOCH *>(variantPointer(node->data(RecordRole))))
                    for (int k = 0; k < 4; ++k) {
                        loch->edgeBeam[k] = -99;
                        loch->edgeBeamFlag[k] = 0;
                    }
                made << node;
            }
            break;
        case LineSupportItemType:
        case PointSupportItemType:
        case FugeItemType: {
            KOLP_TreeItem *node = type == LineSupportItemType ? newLineSupport(false)
                                  : type == FugeItemType      ? newJoint(false)
                                                              : newPointSupport(false);
            if (!node)
                break;
            streamInNewElement(stream, node);
            // The joint item follows the pasted record's clip switch.
            if (auto *joint = type == FugeItemType ? nodeItem<FugeItem>(node) : nullptr)
                if (KOLP_FUGE *record = joint->dataRecord())
                    joint->autoClip = record->autoClip;
            made << node;
            break;
        }
        case BeamItemType:
            if (KOLP_TreeItem *node = createBeam(false, -99, -500, 100, 500, 100)) {
                streamInNewElement(stream, node);
                // A pasted beam belongs to no opening.
                if (auto *beam = static_cast<KOLP_BEAM *>(variantPointer(node->data(RecordRole))))
                    beam->ownerOpening = -99;
                if (auto *item = nodeItem<BeamItem>(node))
                    item->edgeBeam = 0;
                made << node;
            }
            break;
        case LineLoadItemType:
            made << pasteLoad<KOLP_LINELOAD, LineLoadItem>(
                stream, type, new KOLP_LINELOAD(-500, 0, 500, 0, -1, 0, nullptr), streamInLineLoad,
                &MainWindow::newLineLoad, this);
            break;
        case SingleLoadItemType:
            made << pasteLoad<KOLP_SINGLELOAD, SingleLoadItem>(stream, type, new KOLP_SINGLELOAD(-500, -100, -1),
                                                       streamInSingleLoad, &MainWindow::newSingleLoad, this);
            break;
        case AreaLoadItemType:
            made << pasteLoad<KOLP_AREALOAD, AreaLoadItem>(stream, type, new KOLP_AREALOAD(-1, 0),
                                                   streamInAreaLoad, &MainWindow::newAreaLoad, this);
            break;
        case PartLoadItemType:
            made << pasteLoad<KOLP_PARTLOAD, PartLoadItem>(stream, type,
                                                   new KOLP_PARTLOAD(-500, 0, 0, 0, 0, 0, -1),
                                                   streamInPartLoad, &MainWindow::newPartLoad, this);
            break;
        case DetailPointAreaItemType:
        case DetailPointBeamItemType:
        case DetailPointVerfItemType:
            // Points belong to their wall or beam: copied along, but not pasted.
            skipItemStream(stream, type);
            break;
        default:
            break;
        }
    }
    made.removeAll(nullptr);
    // The pasted elements stand apart from their originals by (offset, offset), moved as the
    // toolbox moves them (record written back, on a rectangular wall kept on it by the move
    // rules), and are the selection afterwards: two equal supports or loads on one spot would be
    // taken twice by the analysis without the user seeing them. An area load covers the wall
    // and stays where its original is. An element whose place falls off the wall all the same
    // (a polygonal wall, a partial-area load, which no move rule holds) is not pasted: the
    // window names it.
    ToolBoxDATA shift;
    shift.move = 1;
    shift.rotate = 0;
    shift.dx = shift.dy = offset;
    const WallTest wall(*wallItem);
    QStringList refused, invalid;
    for (KOLP_TreeItem *node : made) {
        auto *item = nodeItem<ElementItemBase>(node);
        if (offset != 0) {
            // The paste marks the component once at its end, when anything was taken.
            const QSignalBlocker quiet(item);
            moveElement(node->index(), shift);
        }
        QGraphicsItem *g = item ? qobject_cast<QGraphicsItem *>(item) : nullptr;
        // A partial load whose outline crosses itself (or lies beyond the coordinate range)
        // would be loaded other than drawn.
        const auto *load = g && g->type() == PartLoadItemType
                               ? static_cast<const KOLP_PARTLOAD *>(variantPointer(node->data(RecordRole)))
                               : nullptr;
        const OutlineFault fault = load ? partLoadOutlineFault(load) : OutlineFault();
        if (fault && fault.kind != OutlineFault::NoArea) {
            invalid << elementTypeName(g->type()) + QStringLiteral(": ") + item->name
                           + QStringLiteral(" – ") + outlineFaultText(fault);
            removeElement(node);
            continue;
        }
        if (g && wall.placeOffWall(g)) {
            refused << elementTypeName(g->type()) + QStringLiteral(": ") + item->name;
            removeElement(node);
            continue;
        }
        giveOwnName(node);
        ++taken;
        if (g && selectPasted)
            pasted.insert(g);
    }
    if (!refused.isEmpty() || !invalid.isEmpty()) {
        QStringList parts;
        if (!refused.isEmpty())
            parts << QStringLiteral("Außerhalb der Wand, nicht eingefügt:\n") +
                         refused.join(QLatin1Char('\n'));
        if (!invalid.isEmpty())
            parts << QStringLiteral("Umriss ungültig, nicht eingefügt:\n") +
                         invalid.join(QLatin1Char('\n'));
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Einfügen"),
                        parts.join(QStringLiteral("\n\n")), QMessageBox::Ok);
        kvt::execModal(&box, QMessageBox::Ok, "Einfügen");
    }
    if (selectPasted)
        selectPastedItems(pasted);
    else
        selectionChanged();
    return taken;
}

void MainWindow::selectPastedItems(const QSet<QGraphicsItem *> &items)
{
    scene->clearSelection();
    for (QGraphicsItem *g : items)
        g->setSelected(true);
    selectionChanged();
}
