// The actions and checks trees built from the global groups, and the combos filled from the
// trees and from the result index.
#include "model/kolptrees.h"

#include "model/kolpdata.h"
#include "model/kolptreeitem.h"
#include "nad/nadset.h"
#include "orvoextr/extrem/appresult.h"
#include "orvoextr/einwirkung/einwgruppe.h"
#include "orvoextr/einwirkung/lastmodell.h"
#include "orvoextr/einwirkung/lkomliste.h"
#include "tqvsbnw/checkparams.h"
#include "tqvsbnw/resultindex.h"
#include "widgetapp.h"

#include <QComboBox>
#include <QStandardItemModel>

#include <cstring>
#include <memory>

namespace {

// A small load and check model: two actions with load cases (one in a nested group), an
// imperfection action, and two checks with an extremization and load collectives.

struct FakeModel {
    // The pointers kept here are handles into the two groups, and the destructor frees only those
    // groups. Record order matters: the trees are expected to follow it, apart from folders, which
    // are made when a record first needs them.
    FakeModel()
    {
        actions = Create_EinwirkungsGruppe();
        a0 = New_Einwirkung(actions, 0, 1, 1, 0, 1, "x", 0, nullptr);
        // The next action lands behind this null slot, so every walk over the actions has to step
        // over it instead of stopping there.
        Set_PtrArr_Item(actions->einwirkungen, 1, nullptr);  // an empty slot
        imp = New_Einwirkung(actions, 1, 0, 0, 4, 3, "imp", 0, nullptr);
        // The flag alone keeps this action out of the tree. Its load case lf3, number 13,
        // therefore must not turn up in the collected load case numbers either.
        imp->flags |= EINWIRKUNG_IMPERFEKTION;
        a1 = New_Einwirkung(actions, 1, 2, 1, 3, 2, "y", 0, nullptr);
        // The inner group first: its parent is made first.
        inner = New_LastfallGruppe(a0, 0, 0, 2, 32, "G2", 0, nullptr, nullptr);
        outer = New_LastfallGruppe(a0, 0, 0, 1, 31, "G1", 0, nullptr, nullptr);
        // The link is set only now because inner was created before outer. A builder going through
        // the groups in order thus meets the child while its parent has no folder yet.
        inner->parent = outer;
        lf1 = New_Lastfall(a0, 0, 1, 11, "LF 1", 0, nullptr, nullptr);
        lf2 = New_Lastfall(a0, 0, 2, 12, "LF 2", 0, nullptr, inner);
        lf3 = New_Lastfall(imp, 0, 3, 13, "LF 3", 0, nullptr, nullptr);
        lf4 = New_Lastfall(a1, 0, 4, 21, "LF 4", 0, nullptr, nullptr);

        checks = Create_NachweisGruppe_Empty();
        n1 = New_NachweisGruppe_Nachweis(checks, 0, 1, 100, "Verformung", 222, nullptr);
        Set_PtrArr_Item(checks->nachweise, 1, nullptr);  // an empty slot
        n2 = New_NachweisGruppe_Nachweis(checks, 0, 2, 200, "Brand", 224, nullptr);
        e1 = New_Nachweis_Extremierung(n1, 0, 1, 101, "Extremierung 1");
        k1 = New_Nachweis_Lastkollektiv(n1, 0, 1, 102, "LK 1");
        k2 = New_Nachweis_Lastkollektiv(n2, 0, 1, 201, "LK 2");
    }
    ~FakeModel()
    {
        Free_NachweisGruppe(checks);
        Free_EinwirkungsGruppe(actions);
    }
    // A copy would hold the same two group pointers, and both destructors would free them.
    FakeModel(const FakeModel &) = delete;
    FakeModel &operator=(const FakeModel &) = delete;
    EinwirkungsGruppe *actions;
    Einwirkung *a0, *a1, *imp;
    LastfallGruppe *outer, *inner;
    Lastfall *lf1, *lf2, *lf3, *lf4;
    NachweisGruppe *checks;
    Nachweis *n1, *n2;
    Extremierung *e1;
    Lastkollektiv *k1, *k2;
};

class Trees : public WidgetTest {
protected:
    // The builders take their input from these globals, so they are pointed at this test's own
    // model. The fixture is constructed anew for each test, so changes to records do not carry
    // over.
    void SetUp() override
    {
        Global_EinwirkungsGruppe = m.actions;
        Global_NachweisGruppe = m.checks;
        // Group 31 gets kind 0 and a plain caption; other groups get kind 1 and the additive
        // wording. This is why G1 and G2 are captioned differently in the folder test.
        Set_Lastfall_Kind_Hook([](const LastfallGruppe *folder, const Nachweis *) {
            return folder->head.ID == 31 ? 0 : 1;
        });
    }
    // Runs before the member m is destroyed, so the globals are cleared while the groups still
    // exist. Setting resultItemCount to zero drops the entries of result buffers that were local
    // to the test body.
    void TearDown() override
    {
        Global_EinwirkungsGruppe = nullptr;
        Global_NachweisGruppe = nullptr;
        Set_Lastfall_Kind_Hook(nullptr);
        setCheckParameterFieldsSource(nullptr);
        resultItemCount = 0;
        meba95_data.kolp.loadCaseNumbers.clear();
    }
    // Builds the actions tree from whatever Global_EinwirkungsGruppe holds at the time of the
    // call, so a test can swap the groups between calls. The caller owns the model, and releasing
    // it deletes the nodes.
    std::unique_ptr<QStandardItemModel> actionsModel()
    {
        std::unique_ptr<QStandardItemModel> model(new QStandardItemModel);
        model->setItemPrototype(new KOLP_TreeItem(QString(), undefinedType));
        auto *root = new KOLP_TreeItem(QStringLiteral("Gesamte Belastung"), GesamteBelastungType);
        // The root joins the model before the build, since placing group folders needs a model to
        // search.
        model->appendRow(root);
        // An EXPECT is needed here: the ASSERT macros return without a value, which does not
        // compile in a function that returns a model.
        EXPECT_EQ(buildEinwirkungTree(root), 1);
        return model;
    }
    FakeModel m;
};

}  // namespace

TEST_F(Trees, ActionCaptionsAre8BitAndNumbered)
{
    char buffer[200];
    ASSERT_TRUE(einwirkungCaption(m.a0, buffer, sizeof buffer));
    // Byte 0x84 is the a-umlaut of the DOS code pages. The escape ends at the "n", which is not a
    // hex digit.
    EXPECT_STREQ(buffer, "St\x84ndige Einwirkung: x");
    EXPECT_TRUE(einwirkungCaption(m.imp, buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "imp");
    Einwirkung other{};
    other.head.type = 7;
    // A type without wording of its own falls back to the plain word, and that still counts as
    // success.
    EXPECT_TRUE(einwirkungCaption(&other, buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "Einwirkung: ");
    char small[8];
    // Eight bytes hold seven characters and the terminating zero. The result is false, yet the
    // buffer stays a valid string.
    EXPECT_FALSE(einwirkungCaption(m.a0, small, sizeof small));
    EXPECT_STREQ(small, "St\x84ndig");  // cut to the buffer

    auto model = actionsModel();
    QStandardItem *root = model->item(0);
    ASSERT_EQ(root->rowCount(), 2);  // the imperfection action has no node
    EXPECT_EQ(root->child(0)->text(), QStringLiteral("Ständige Einwirkung: x"));
    // The number prefix is added by the tree and is not part of einwirkungCaption. Action y has
    // number 3 and gets "3: ", while x has number 0 and gets none.
    EXPECT_EQ(root->child(1)->text(), QStringLiteral("3: Veränderliche Einwirkung: y"));
    EXPECT_EQ(root->child(1)->data(IdRole).toInt(), 2);
    EXPECT_EQ(variantPointer(root->child(1)->data(ModelRecordRole)), m.a1);
    // Record order, not tree order: 11 comes before 12 although LF 2 is shown above LF 1.
    EXPECT_EQ(meba95_data.kolp.loadCaseNumbers, (QList<int>{11, 12, 21}));
}

TEST_F(Trees, GroupFoldersParentFirstAndLoadCaseNodes)
{
    auto model = actionsModel();
    QStandardItem *action = model->item(0)->child(0);
    // Rows of the action: the outer folder (made for the inner group), then load case 1.
    ASSERT_EQ(action->rowCount(), 2);
    QStandardItem *outer = action->child(0);
    EXPECT_EQ(outer->data(TypeRole).toInt(), GruppenordnerType);
    EXPECT_EQ(outer->text(), QStringLiteral("G1"));
    // Load case 2 hangs below the inner folder, so the outer one has a single child.
    ASSERT_EQ(outer->rowCount(), 1);
    QStandardItem *inner = outer->child(0);
    EXPECT_EQ(inner->text(), QStringLiteral(" (additiv, nicht aufgeteilt)G2"));
    EXPECT_EQ(inner->data(IdRole).toInt(), 32);
    EXPECT_EQ(findGroupFolderItem(model.get(), action->index(), m.inner), inner);
    // The folder is looked up by its record's address; a load case is not a group record, so
    // nothing is found.
    EXPECT_EQ(findGroupFolderItem(model.get(), action->index(), m.lf1), nullptr);

    ASSERT_EQ(inner->rowCount(), 1);
    QStandardItem *lf2 = inner->child(0);
    EXPECT_EQ(lf2->text(), QStringLiteral("LF 2"));
    QStandardItem *lf1 = action->child(1);
    for (QStandardItem *lc : {lf1, lf2}) {
        EXPECT_EQ(lc->data(TypeRole).toInt(), LastfallType);
        EXPECT_TRUE(lc->isCheckable());
        EXPECT_EQ(lc->checkState(), Qt::Checked);
        EXPECT_EQ(lc->toolTip(), QStringLiteral("Sichtbarkeitsschalter"));
        EXPECT_FALSE(lc->isEditable());
    }
    // Record and node refer to each other: treeItem leads from the load case to its node,
    // RecordRole leads back.
    EXPECT_EQ(m.lf2->treeItem, lf2);
    EXPECT_EQ(variantPointer(lf2->data(RecordRole)), m.lf2);

    // A root in no model cannot place a group folder.
    KOLP_TreeItem loose(QString(), GesamteBelastungType);
    // The return values tell the cases apart: 1 for a finished build, 0 for a root outside a
    // model, 3 for a null root.
    EXPECT_EQ(buildEinwirkungTree(&loose), 0);
    EXPECT_EQ(buildEinwirkungTree(nullptr), 3);
}

TEST_F(Trees, RebuildMovesTheLoadsInOrder)
{
    auto first = actionsModel();
    // Fetched before the second build, which overwrites the slot with the new node.
    auto *lcNode = static_cast<QStandardItem *>(m.lf1->treeItem);
    lcNode->appendRow(new KOLP_TreeItem(QStringLiteral("Last A"), undefinedType));
    lcNode->appendRow(new KOLP_TreeItem(QStringLiteral("Last B"), undefinedType));
    auto second = actionsModel();
    auto *newNode = static_cast<QStandardItem *>(m.lf1->treeItem);
    // The first model is still alive, so the two nodes cannot share an address and the comparison
    // is meaningful.
    ASSERT_NE(newNode, lcNode);
    ASSERT_EQ(newNode->rowCount(), 2);
    EXPECT_EQ(newNode->child(0)->text(), QStringLiteral("Last A"));
    EXPECT_EQ(newNode->child(1)->text(), QStringLiteral("Last B"));
    EXPECT_EQ(lcNode->rowCount(), 0);
    // Deleting the old model must not take the loads along: they now belong to the new node.
    first.reset();
    EXPECT_EQ(newNode->rowCount(), 2);
}

// The tree is rebuilt after its model was released (a new window, groups read anew): the load
// cases' slots point at freed nodes, which the build must neither follow nor keep.
TEST_F(Trees, RebuildAfterTheModelWasReleased)
{
    auto first = actionsModel();
    auto *lcNode = static_cast<QStandardItem *>(m.lf1->treeItem);
    lcNode->appendRow(new KOLP_TreeItem(QStringLiteral("Last A"), undefinedType));
    first.reset();
    // The slot still holds the old address, so it may be passed to the liveness check but not
    // dereferenced.
    EXPECT_FALSE(isLiveTreeNode(m.lf1->treeItem));
    auto second = actionsModel();
    auto *newNode = static_cast<QStandardItem *>(m.lf1->treeItem);
    // Liveness comes first, as the next line dereferences the node. Comparing with lcNode would
    // prove nothing, because the allocator may hand out the same address again.
    ASSERT_TRUE(isLiveTreeNode(newNode));
    EXPECT_EQ(newNode->model(), second.get());
    // "Last A" was deleted together with the first model, so there is nothing to move.
    EXPECT_EQ(newNode->rowCount(), 0);
    // The groups replaced by others: their load cases get nodes of their own; the records
    // that were replaced keep theirs.
    FakeModel other;
    // The second set has the same IDs and numbers as the first, so only the record addresses
    // distinguish them.
    Global_EinwirkungsGruppe = other.actions;
    auto third = actionsModel();
    EXPECT_EQ(static_cast<QStandardItem *>(other.lf1->treeItem)->model(), third.get());
    EXPECT_EQ(m.lf1->treeItem, newNode);
    // The other groups are freed at the end of this body, so the global must not keep pointing at
    // them.
    Global_EinwirkungsGruppe = m.actions;
}

TEST_F(Trees, ChecksTreeFlagsAndDefinitionValues)
{
    QStandardItemModel model;
    // A reference to the process-wide wall record: values set here outlast the test unless they
    // are reset at its end.
    KOLP_WAND &wall = meba95_data.wall;
    wall.serviceClass = 1;
    wall.durchbGrenzInstN = 300.0;
    NadEc5Params *savedEc5 = activeEc5Nad;
    activeEc5Nad = nullptr;
    // A finished checks tree returns 0, unlike the actions tree, which returns 1.
    EXPECT_EQ(buildNachweisTree(model.invisibleRootItem()), 0);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.item(0)->text(), QStringLiteral("Verformung"));
    ASSERT_EQ(model.item(0)->rowCount(), 2);
    // The null slot between the checks leaves no row, and within a check the extremization comes
    // before the load collective.
    EXPECT_EQ(model.item(0)->child(0)->data(TypeRole).toInt(), ExtremierungType);
    EXPECT_EQ(model.item(0)->child(1)->data(TypeRole).toInt(), Lastfallkollektiv);
    EXPECT_EQ(variantPointer(model.item(0)->child(1)->data(ModelRecordRole)), m.k1);
    EXPECT_EQ(meba95_data.hasFireCheck, 1);
    EXPECT_EQ(meba95_data.hasDeflectionCheck, 1);
    EXPECT_EQ(wall.serviceClass, 1);  // no EC5 annex: unchanged
    EXPECT_EQ(wall.durchbGrenzInstN, 300.0);

    // With an EC5 annex the settings record of the check group gives them.
    NadEc5Params ec5{};
    // Points at a local variable, so the saved pointer has to be put back before this body ends.
    activeEc5Nad = &ec5;
    NachweisGruppeData *settings = static_cast<NachweisGruppeData *>(m.checks->data);
    settings->holzInt[0] = 2;
    settings->moreDouble[3] = 125.0;
    QStandardItemModel again;
    buildNachweisTree(again.invisibleRootItem());
    // The stored service class counts from zero: holzInt[0] = 2 becomes class 3. Likewise, index 1
    // from the parameter fields becomes class 2 further down.
    EXPECT_EQ(wall.serviceClass, 3);
    EXPECT_EQ(wall.durchbGrenzInstN, 300.0);
    EXPECT_EQ(wall.durchbGrenzFinK, 125.0);
    activeEc5Nad = savedEc5;

    // The source hands out pointers, so the values are static and outlive the call. The six limits
    // all differ, which exposes any swapped pair: reals[5] = 301 must arrive as durchbGrenzInstN
    // and reals[10] = 152 as durchbGrenzNetfinK.
    setCheckParameterFieldsSource([](CheckParameterFields *f) {
        static int serviceIndex = 1;
        static double limits[6] = {301, 151, 201, 101, 302, 152};
        f->ints[0] = &serviceIndex;
        for (int i = 0; i < 6; ++i)
            f->reals[5 + i] = &limits[i];
        return true;
    });
    // Without a check group both flags drop back to 0, and the wall values come from the parameter
    // fields.
    Global_NachweisGruppe = nullptr;
    QStandardItemModel empty;
    buildNachweisTree(empty.invisibleRootItem());
    EXPECT_EQ(meba95_data.hasFireCheck, 0);
    EXPECT_EQ(meba95_data.hasDeflectionCheck, 0);
    EXPECT_EQ(wall.serviceClass, 2);
    EXPECT_EQ(wall.durchbGrenzInstN, 301.0);
    EXPECT_EQ(wall.durchbGrenzInstK, 151.0);
    EXPECT_EQ(wall.durchbGrenzFinN, 201.0);
    EXPECT_EQ(wall.durchbGrenzFinK, 101.0);
    EXPECT_EQ(wall.durchbGrenzNetfinN, 302.0);
    EXPECT_EQ(wall.durchbGrenzNetfinK, 152.0);
    // Puts the shared wall record back to its defaults for later tests.
    wall = KOLP_WAND();
}

TEST_F(Trees, LoadDialogCombosFollowTheTree)
{
    auto model = actionsModel();
    QComboBox actionCombo, loadCaseCombo;
    fillComboFromTree(model.get(), &actionCombo, EinwirkungsType, -1, QModelIndex());
    ASSERT_EQ(actionCombo.count(), 2);
    // Moved off row 0 first, so that the expected index 0 can only come from the selection.
    actionCombo.setCurrentIndex(1);
    // A load below load case 2, which lies in a group folder.
    auto *load = new KOLP_TreeItem(QStringLiteral("Last"), undefinedType);
    static_cast<QStandardItem *>(m.lf2->treeItem)->appendRow(load);
    // The search climbs from the load through LF 2, G2 and G1 to action x, so folders in between
    // do not stop it.
    selectComboAncestor(&actionCombo, EinwirkungsType, load);
    EXPECT_EQ(actionCombo.currentIndex(), 0);
    // Lists the load cases of the action currently chosen, here x, and selects the one with number
    // 12.
    updateLoadCaseCombo(&actionCombo, &loadCaseCombo, 12);
    ASSERT_EQ(loadCaseCombo.count(), 2);
    EXPECT_EQ(loadCaseCombo.itemText(0), QStringLiteral("LF 2"));  // tree order: folder first
    EXPECT_EQ(loadCaseCombo.currentIndex(), 0);
    loadCaseCombo.setCurrentIndex(1);
    selectComboAncestor(&loadCaseCombo, LastfallType, load);
    EXPECT_EQ(loadCaseCombo.currentIndex(), 0);
    // No ancestor of the type: nothing changes.
    selectComboAncestor(&loadCaseCombo, CutLineType, load);
    EXPECT_EQ(loadCaseCombo.currentIndex(), 0);
}

namespace {

// Result buffers of a run: load cases named twice, an extremization and a load collective of
// check 100, a load collective of check 200, the summary of check 100 named twice, and a line
// buffer.
struct FakeResults {
    // Appends eight entries for six buffers; the repeated ones show whether the combos drop
    // duplicates. The count is reset first so that positions start at zero.
    explicit FakeResults(FakeModel &m)
    {
        set(loadCases, 1, 2, {m.lf1, m.lf2});
        set(extremes, 1, 7, {m.e1});
        set(collectives, 1, 11, {m.k1});
        set(others, 1, 111, {m.k2});
        set(summary, 1, 15, {m.n1});
        set(lines, 2, 2, {m.lf4});
        resultItemCount = 0;
        for (APP_Result_Buffer *b : {&loadCases, &loadCases, &extremes, &collectives, &others,
                                     &summary, &summary, &lines})
            appendResultItem(b, 0);
    }
    static void set(APP_Result_Buffer &b, int owner, int resultType, std::vector<void *> rows)
    {
        b.owner = owner;
        b.resultType = resultType;
        b.rows = std::move(rows);
    }
    APP_Result_Buffer loadCases, extremes, collectives, others, summary, lines;
};

// Comparing the whole list at once checks order, count and duplicates together.
QStringList texts(const QComboBox &c)
{
    QStringList list;
    for (int i = 0; i < c.count(); ++i)
        list << c.itemText(i);
    return list;
}

}  // namespace

TEST_F(Trees, ResultCombosListEveryEntryOnce)
{
    FakeResults r(m);
    QComboBox types;
    EXPECT_EQ(fillLastfallCombo(nullptr, -1), 0);
    EXPECT_EQ(fillLastfallCombo(&types, -1), 1);
    // Eight index entries shrink to three: one shared "Lastfall" entry with ID -1, then each check
    // once, in order of first appearance.
    EXPECT_EQ(texts(types), (QStringList{"Lastfall", "Verformung", "Brand"}));
    EXPECT_EQ(types.currentIndex(), 0);
    EXPECT_EQ(types.itemData(0, IdRole).toInt(), -1);
    EXPECT_EQ(types.itemData(2, IdRole).toInt(), 200);
    EXPECT_EQ(types.itemData(1, Qt::UserRole).toInt(), NachweisType);

    QComboBox cases;
    EXPECT_EQ(fillNachweisCombo(&cases, LastfallType, 1, -1), 1);
    EXPECT_EQ(texts(cases), (QStringList{"LF 1", "LF 2"}));
    EXPECT_EQ(variantPointer(cases.itemData(1, ModelRecordRole)), m.lf2);
    fillNachweisCombo(&cases, LastfallType, 7, -1);
    // Selector 7 reaches the line buffer, the one with owner 2, while selector 1 gave the load
    // cases of owner 1.
    EXPECT_EQ(texts(cases), (QStringList{"LF 4"}));
    fillNachweisCombo(&cases, LastfallType, 0, -1);
    // The combo still held LF 4, so a count of 0 also shows that filling clears the old entries.
    EXPECT_EQ(cases.count(), 0);

    fillNachweisCombo(&cases, NachweisType, 1, 100);
    // LK 2 is missing because it belongs to check 200, and the summary appears once although its
    // buffer was appended twice.
    EXPECT_EQ(texts(cases), (QStringList{"Extremierung 1", "LK 1", "Zusammenfassung"}));
    EXPECT_EQ(cases.itemData(0, Qt::UserRole).toInt(), ExtremierungType);
    EXPECT_EQ(cases.itemData(1, Qt::UserRole).toInt(), Lastfallkollektiv);
    EXPECT_EQ(cases.itemData(2, Qt::UserRole).toInt(), ZusammenfassungType);
    // A summary has no record of its own; its entry carries the check itself and the check's ID.
    EXPECT_EQ(variantPointer(cases.itemData(2, ModelRecordRole)), m.n1);
    EXPECT_EQ(cases.itemData(2, IdRole).toInt(), 100);

    // Stored positions name the entries the combo shows.
    for (int i = 0; i < cases.count(); ++i)
        EXPECT_EQ(findLastfallByIndex(1, 1, i, 100), variantPointer(cases.itemData(i, ModelRecordRole)));
    // Positions 0 to 2 are taken, so 3 is just past the end.
    EXPECT_EQ(findLastfallByIndex(1, 1, 3, 100), nullptr);
    EXPECT_EQ(findLastfallByIndex(1, 0, 1), m.lf2);
    // Counting the repeated buffer would make position 2 LF 1 again; duplicates are skipped here
    // as in the combo.
    EXPECT_EQ(findLastfallByIndex(1, 0, 2), nullptr);
    EXPECT_EQ(findLastfallByIndex(0, 0, 0), nullptr);
}

TEST(LastfallGruppeCaption, KindSuffix)
{
    Lastfall *lc = Create_Lastfall(31, 4, 1, "G", 0, nullptr, nullptr, nullptr);
    char buffer[100];
    ASSERT_TRUE(lastfallGruppeCaption(lc, buffer, sizeof buffer));
    // Two spaces, because the number is followed by one and the suffix begins with another.
    // Without a suffix, as for type 56, one remains: "4 : G".
    EXPECT_STREQ(buffer, "4  (Gruppe B): G");
    lc->head.type = 56;
    ASSERT_TRUE(lastfallGruppeCaption(lc, buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "4 : G");
    LastfallGruppe *folder = Create_LastfallGruppe(0, 0, 1, 1, "F", 0, nullptr, nullptr, nullptr);
    lc->gruppe = folder;
    ASSERT_TRUE(lastfallGruppeCaption(lc, buffer, sizeof buffer));
    // The type is still 56, so this suffix comes from the folder alone.
    EXPECT_STREQ(buffer, "4  (additiv, nicht aufgeteilt): G");
    char small[6];
    EXPECT_FALSE(lastfallGruppeCaption(lc, small, sizeof small));
    EXPECT_FALSE(lastfallGruppeCaption(nullptr, buffer, sizeof buffer));
    // The load case still points at the folder, so it is freed first. Neither belongs to a group,
    // hence the freeing by hand.
    Free_Lastfall(lc);
    Free_LastfallGruppe(folder);
}

TEST_F(Trees, ActionsTreeShowsTheRecordsOfTheTextForm)
{
    // Names stand between the bytes 0xAE and 0xAF. Octal escapes end after three digits, whereas a
    // hex escape would swallow the "A" of "Alt". The line after a load case names its group: 5
    // puts LF 1 into "Alt", -1 leaves LF 2 directly below the action.
    const char text[] = "2\n"
                        "0x0 1 \256St\257 1 0\n0 1 1 1 0\n1\n0x1e 1 \256Alt\257 5 0\n-1\n0 0\n"
                        "2\n0x1 1 \256LF 1\257 1 0\n5\n0\n0\n0x1 2 \256LF 2\257 2 0\n-1\n0\n0\n"
                        "0x1 2 \256Wind\257 3 0\n0 2 1 1 3\n0\n1\n0x1 3 \256LF 3\257 3 0\n-1\n0\n0\n";
    FILE *f = std::tmpfile();
    std::fputs(text, f);
    // A stream that was written to needs repositioning before it may be read.
    std::rewind(f);
    EinwirkungsGruppe *g = Read_EinwirkungsGruppe(f);
    std::fclose(f);
    ASSERT_NE(g, nullptr);
    Global_EinwirkungsGruppe = g;
    auto model = actionsModel();
    QStandardItem *root = model->item(0);
    ASSERT_EQ(root->rowCount(), 2);
    EXPECT_EQ(root->child(0)->text(), QStringLiteral("1: Ständige Einwirkung: St"));
    EXPECT_EQ(root->child(1)->text(), QStringLiteral("2: Veränderliche Einwirkung: Wind"));
    QStandardItem *folder = root->child(0)->child(0);
    EXPECT_EQ(folder->text(), QStringLiteral("Alt"));
    ASSERT_EQ(folder->rowCount(), 1);
    EXPECT_EQ(folder->child(0)->text(), QStringLiteral("LF 1"));
    EXPECT_EQ(root->child(0)->child(1)->text(), QStringLiteral("LF 2"));
    EXPECT_EQ(meba95_data.kolp.loadCaseNumbers, (QList<int>{1, 2, 3}));
    // Cleared before the free, so the global never points at released groups. The fixture's own
    // groups are untouched and go with m.
    Global_EinwirkungsGruppe = nullptr;
    Free_EinwirkungsGruppe(g);
}
