// Joints in the main window: scene item, tree row and result-list entry of a loaded joint, the
// display sizes, visibility and selection, deleting, and copy and paste with the joint record.
#include "app/tests/windowfixture.h"

#include "editor/fugeitem.h"
#include "editor/fugeitemdialog.h"
#include "editor/graphicsscene.h"
#include "model/kolpclipboard.h"
#include "model/kolpfuge.h"
#include "model/kolptreeitem.h"
#include "platform/text/dostext.h"
#include "testdata/support/keptpictures.h"

#include <QClipboard>
#include <QDataStream>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QTreeView>

#include <cstdio>
#include <cstdlib>

namespace {

FugeItem *jointItem(QStandardItem *node)
{
    return static_cast<FugeItem *>(static_cast<ElementItemBase *>(variantPointer(node->data(SceneItemRole))));
}

void setName(KOLP_FUGE *joint, const QString &name)
{
    char *text = toDosText(name);
    std::snprintf(joint->name, sizeof joint->name, "%s", text);
    std::free(text);
}

void answerNextBox(int answer)
{
    kvt::scriptAction([answer](QWidget *) { return answer; });
}

QByteArray recordBytes(const KOLP_FUGE &joint)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    writeRecord(s, joint);
    return bytes;
}

} // namespace

class JointsTest : public WindowTest {
protected:
    // A wall 4000 x 2800 with FemRand 5.9 and the joints "Fuge A" (100, 200)-(300, 200) and
    // "Fuge B" entered from (300, 600) to (100, 600) without automatic clipping.
    void writeJoints()
    {
        writeProject([] {
            MEBA95_DATA &d = meba95_data;
            d.wall.width = 4000.0;
            d.wall.height = 2800.0;
            d.wall.femRand = 5.9;
            auto *a = new KOLP_FUGE(100.0, 200.0, 300.0, 200.0, 1, nullptr);
            setName(a, QStringLiteral("Fuge A"));
            auto *b = new KOLP_FUGE(300.0, 600.0, 100.0, 600.0, 2, nullptr);
            setName(b, QStringLiteral("Fuge B"));
            b->autoClip = 0;
            d.joints << a << b;
        });
    }
};

TEST_F(JointsTest, LoadedJointsAppearInSceneTreeAndList)
{
    writeJoints();
    auto w = open();
    ASSERT_EQ(meba95_data.joints.size(), 2);
    ASSERT_EQ(w->fugeGroup->rowCount(), 2);
    ASSERT_EQ(w->lineResultList->count(), 2);
    EXPECT_EQ(w->lineResultList->currentRow(), 0);

    QStandardItem *a = w->fugeGroup->child(0);
    EXPECT_EQ(a->text(), QStringLiteral("Fuge A"));
    EXPECT_EQ(a->data(TypeRole).toInt(), 65560);
    EXPECT_EQ(variantPointer(a->data(RecordRole)), meba95_data.joints[0]);
    EXPECT_EQ(linkedTreeItem(a), w->lineResultList->item(0));
    EXPECT_EQ(w->lineResultList->item(0)->text(), QStringLiteral("Fuge A"));
    EXPECT_EQ(w->lineResultList->item(0)->data(TypeRole).toInt(), 65560);
    EXPECT_EQ(variantPointer(w->lineResultList->item(0)->data(RecordRole)), meba95_data.joints[0]);

    FugeItem *itemA = jointItem(a);
    ASSERT_NE(itemA, nullptr);
    EXPECT_EQ(itemA->scene(), w->scene);
    EXPECT_EQ(itemA->treeItem, a);
    EXPECT_EQ(itemA->dataRecord(), meba95_data.joints[0]);
    EXPECT_EQ(itemA->getFemRand(), 5);  // 5.9 truncated
    EXPECT_EQ(itemA->pos(), QPointF(100, 200));
    EXPECT_EQ(itemA->line, QLineF(0, 0, 200, 0));
    EXPECT_EQ(itemA->boundingRect(), QRectF(-5, -5, 210, 10));
    EXPECT_EQ(itemA->autoClip, 1);
    EXPECT_EQ(itemA->contextMenu, w->treeContextMenu);
    EXPECT_EQ(itemA->deleteAction, w->treeDeleteAct);
    EXPECT_EQ(itemA->moveRotateAction, w->treeToolBoxAct);

    FugeItem *itemB = jointItem(w->fugeGroup->child(1));
    ASSERT_NE(itemB, nullptr);
    EXPECT_EQ(itemB->pos(), QPointF(100, 600));
    EXPECT_EQ(itemB->line, QLineF(200, 0, 0, 0));
    EXPECT_EQ(itemB->autoClip, 0);

    // The item's change reaches the window: the results go.
    meba95_data.calc_state = 0x10;
    emit itemA->dirty(1, 1, 1);
    EXPECT_EQ(meba95_data.calc_state & 0x10, 0);

    // Display sizes of kind 11: symbol size times 0.25, font size times 0.25, truncated.
    displaySettings.symbol_size[DK_FUGE] = 90;
    displaySettings.font_size[DK_FUGE] = 15;
    w->updateGrafSettingsItems(displaySettings);
    EXPECT_EQ(itemA->symbolSize, 22);
    EXPECT_EQ(itemA->textSize, 3);

    // "Fugen" switched off hides the joints; on again shows them.
    w->fugeGroup->setCheckState(Qt::Unchecked);
    w->TreeSystem_click(w->fugeGroup->index());
    EXPECT_FALSE(itemA->isVisible());
    EXPECT_FALSE(itemB->isVisible());
    w->fugeGroup->setCheckState(Qt::Checked);
    w->TreeSystem_click(w->fugeGroup->index());
    EXPECT_TRUE(itemA->isVisible());

    // Selection in step: the row selects the item, the item the row.
    w->treeSystem->selectionModel()->select(a->index(), QItemSelectionModel::Select);
    EXPECT_TRUE(itemA->isSelected());
    EXPECT_FALSE(itemB->isSelected());
    w->treeSystem->clearSelection();
    w->scene->clearSelection();
    itemB->setSelected(true);
    EXPECT_TRUE(w->treeSystem->selectionModel()->isSelected(w->fugeGroup->child(1)->index()));
    w->scene->clearSelection();

    w->resize(1100, 700);
    w->treeSystem->expandAll();
    w->show();
    QCoreApplication::processEvents();
    w->slotFitPage();
    EXPECT_TRUE(keepPicture(w->grab(), "jointswindow.png"));
}

TEST_F(JointsTest, DeletingAJointRemovesItemRowListEntryAndRecord)
{
    writeJoints();
    auto w = open();
    KOLP_FUGE *second = meba95_data.joints[1];
    FugeItem *first = jointItem(w->fugeGroup->child(0));
    first->setSelected(true);
    answerNextBox(QMessageBox::Yes);
    w->editDelete();
    ASSERT_EQ(meba95_data.joints.size(), 1);
    EXPECT_EQ(meba95_data.joints[0], second);
    ASSERT_EQ(w->fugeGroup->rowCount(), 1);
    EXPECT_EQ(w->fugeGroup->child(0)->text(), QStringLiteral("Fuge B"));
    // The other joint's entry stays, still linked to its row.
    ASSERT_EQ(w->lineResultList->count(), 1);
    EXPECT_EQ(w->lineResultList->item(0)->text(), QStringLiteral("Fuge B"));
    EXPECT_EQ(linkedTreeItem(w->fugeGroup->child(0)), w->lineResultList->item(0));
    EXPECT_EQ(w->scene->items().size(), 2);  // the wall and the other joint

    // Through the context menu's row.
    QModelIndex row = w->fugeGroup->child(0)->index();
    w->deleteItem(row);
    EXPECT_TRUE(meba95_data.joints.isEmpty());
    EXPECT_EQ(w->fugeGroup->rowCount(), 0);
    EXPECT_EQ(w->lineResultList->count(), 0);
    EXPECT_EQ(w->scene->items().size(), 1);
}

TEST_F(JointsTest, JointRecordStreamRoundTrip)
{
    KOLP_FUGE joint(10.0, 20.0, 30.0, 40.0, 7, nullptr);
    setName(&joint, QStringLiteral("Fuge Süd"));
    joint.connectionType = FUGE_SLOT;
    joint.rowCount = 3;
    joint.boardCrosswise = 1;
    joint.autoA1 = 1;
    joint.autoEdgeDistance = 1;
    joint.spacing = 150.0;
    joint.slotDepth = 45.0;
    joint.edgeDistance = 60.0;
    joint.lineOrientation = 1;
    joint.bemessen = 1;
    joint.modeCmm = FUGE_FEDER_FREI;
    joint.userCmm = 1234.5;
    joint.autoClip = 0;
    const QByteArray bytes = recordBytes(joint);
    KOLP_FUGE fresh(0.0, 0.0, 0.0, 0.0, 0, nullptr);
    {
        QDataStream s(bytes);
        readRecord(s, fresh);
    }
    EXPECT_EQ(recordBytes(fresh), bytes);
    EXPECT_STREQ(fresh.name, joint.name);
    EXPECT_EQ(fresh.x2, 30.0);
    EXPECT_EQ(fresh.connectionType, FUGE_SLOT);
    EXPECT_EQ(fresh.spacing, 150.0);
    EXPECT_EQ(fresh.autoEdgeDistance, 1);
    EXPECT_EQ(fresh.userCmm, 1234.5);
    EXPECT_EQ(fresh.autoClip, 0);
    // The name (length and eight UTF-16 units), then 4 D, 8 I, 4 I, 3 D, 5 D, 3 I, 1 D, 7 I,
    // 6 D, 1 I: 19 doubles and 23 ints.
    EXPECT_EQ(bytes.size(), 4 + 8 * 2 + 19 * 8 + 23 * 4);

    // A short stream keeps the fields after its end.
    KOLP_FUGE cut(0.0, 0.0, 0.0, 0.0, 0, nullptr);
    {
        QDataStream s(bytes.left(bytes.size() - 4));
        readRecord(s, cut);
    }
    EXPECT_EQ(cut.userCmm, 1234.5);
    EXPECT_EQ(cut.autoClip, 1);
}

TEST_F(JointsTest, CopyAndPasteOfAJointKeepsItsRecord)
{
    writeJoints();
    auto w = open();
    KOLP_FUGE *original = meba95_data.joints[1];
    setName(original, QStringLiteral("A&B"));
    original->connectionType = FUGE_XFIX_C45;
    original->spacing = 250.0;
    original->modeCpl = FUGE_FEDER_FREI;
    original->userCpl = 777.0;
    FugeItem *item = jointItem(w->fugeGroup->child(1));
    item->name = QStringLiteral("A&B");
    item->setSelected(true);
    w->editCopy();
    w->scene->clearSelection();
    w->editPaste();

    ASSERT_EQ(meba95_data.joints.size(), 3);
    KOLP_FUGE *pasted = meba95_data.joints[2];
    EXPECT_NE(pasted, original);
    // The copied name comes through with its "&", made its own by the next number.
    EXPECT_STREQ(pasted->name, "A&B 2");
    // Apart from the original by the first paste's offset, 50 in x and y.
    EXPECT_EQ(pasted->x1, 300.0 + 50.0);
    EXPECT_EQ(pasted->y1, 600.0 + 50.0);
    EXPECT_EQ(pasted->x2, 100.0 + 50.0);
    EXPECT_EQ(pasted->y2, 600.0 + 50.0);
    EXPECT_EQ(pasted->connectionType, FUGE_XFIX_C45);
    EXPECT_EQ(pasted->spacing, 250.0);
    EXPECT_EQ(pasted->modeCpl, FUGE_FEDER_FREI);
    EXPECT_EQ(pasted->userCpl, 777.0);
    EXPECT_EQ(pasted->autoClip, 0);

    ASSERT_EQ(w->fugeGroup->rowCount(), 3);
    QStandardItem *row = w->fugeGroup->child(2);
    EXPECT_EQ(row->text(), QStringLiteral("A&B 2"));
    EXPECT_EQ(variantPointer(row->data(RecordRole)), pasted);
    FugeItem *copy = jointItem(row);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, QStringLiteral("A&B 2"));
    EXPECT_EQ(copy->pos(), item->pos() + QPointF(50.0, 50.0));
    EXPECT_EQ(copy->line, item->line);
    EXPECT_EQ(copy->autoClip, 0);
    ASSERT_EQ(w->lineResultList->count(), 3);
    EXPECT_EQ(w->lineResultList->item(2)->text(), QStringLiteral("A&B 2"));
    EXPECT_EQ(linkedTreeItem(row), w->lineResultList->item(2));
}

TEST_F(JointsTest, JointDialogKeepsANewJointOnOkAndDropsItOnCancel)
{
    writeJoints();
    auto w = open();
    const int joints = meba95_data.joints.size(), rows = w->fugeGroup->rowCount();
    const int entries = w->lineResultList->count();

    // "Neue Fuge", Cancel: no record, row or list entry is left.
    QString title;
    kvt::scriptAction([&title](QWidget *box) {
        EXPECT_NE(qobject_cast<FugeItemDialog *>(box), nullptr);
        title = box->windowTitle();
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(w->newJoint(true), nullptr);
    EXPECT_EQ(title, QStringLiteral("Fuge[*]"));
    EXPECT_EQ(meba95_data.joints.size(), joints);
    EXPECT_EQ(w->fugeGroup->rowCount(), rows);
    EXPECT_EQ(w->lineResultList->count(), entries);

    // OK: the joint stays and the project counts as changed (results and saved state void).
    meba95_data.calc_state = 0x02 | 0x04 | 0x08 | 0x10;
    w->setWindowModified(false);
    KVTScriptAnswer(QDialog::Accepted);
    KOLP_TreeItem *node = w->newJoint(true);
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(meba95_data.joints.size(), joints + 1);
    EXPECT_EQ(variantPointer(node->data(RecordRole)), meba95_data.joints.last());
    EXPECT_EQ(w->fugeGroup->rowCount(), rows + 1);
    EXPECT_EQ(w->lineResultList->count(), entries + 1);
    EXPECT_EQ(meba95_data.calc_state, 0);
    EXPECT_TRUE(w->isWindowModified());
    EXPECT_EQ(meba95_data.joints.last()->fastener.resinCoated, 1);

    // Cancel on an existing joint: its record stays as it was but for the resin-coated flag.
    KOLP_FUGE *a = meba95_data.joints[0];
    a->fastener.resinCoated = 1;
    const QByteArray before = recordBytes(*a);
    a->fastener.resinCoated = 0;
    KVTScriptAnswer(QDialog::Rejected);
    EXPECT_EQ(w->FugeEinstellungen(static_cast<KOLP_TreeItem *>(w->fugeGroup->child(0))), int(QDialog::Rejected));
    EXPECT_EQ(recordBytes(*a), before);
    EXPECT_EQ(w->FugeEinstellungen(nullptr), -1);
}
