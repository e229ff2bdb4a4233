// The element clipboard's per-element payload: the record stream (model/kolpclipboard.h)
// followed by the scene item's own stream, written and read through the element's tree node
// (record under RecordRole, scene item under SceneItemRole). The detail and check points carry
// their item stream only.
#pragma once

class KOLP_TreeItem;
class QDataStream;

// Writes the payload of the node's type (without the type code); nothing for another type or
// a null node. A part whose record or item is missing is left out.
void streamOutTreeItem(QDataStream &stream, KOLP_TreeItem *node);
// Reads the payload into the record and scene item the node already carries; a missing record
// or item leaves its part unread.
void streamInTreeItem(QDataStream &stream, KOLP_TreeItem *node);
// Reads and discards the scene item stream of an element of the type, so that the entries
// after it stay aligned; nothing for a type without an item stream.
void skipItemStream(QDataStream &stream, int type);
