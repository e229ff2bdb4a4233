// The actions and checks trees built from the global groups, and the combos filled from the
// trees and from the result index.
#include "model/kolptrees.h"

#include "model/kolpdata.h"
#include "model/kolptreeitem.h"
#include "orvoextr/appresult.h"
#include "orvoextr/einwgruppe.h"
#include "orvoextr/lastmodell.h"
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
    FakeModel()
    {
        a0.head = {0, 0, 1, "x"};
        a1.head = {1, 3, 2, "y"};
        imp.head = {1, 4, 3, "imp"};
        imp.flags = EINWIRKUNG_IMPERFEKTION;
        outer.head = {0, 1, 31, "G1"};
        inner.head = {0, 2, 32, "G2"};
        inner.enclosing = &outer;
        lf1.head = {0, 1, 11, "LF 1"};
        lf2.head = {0, 2, 12, "LF 2"};
        lf2.gruppe = &inner;
        lf3.head = {0, 3, 13, "LF 3"};
        lf4.head = {0, 4, 21, "LF 4"};
        a0.gruppen = {&inner, &outer};  // the inner group first: its parent is made first
        a0.lastfaelle = {&lf1, &lf2};
        imp.lastfaelle = {&lf3};
        a1.lastfaelle = {&lf4};
        actions.einwirkungen = {&a0, nullptr, &imp, &a1};

        d1.typeId = 222;
        d2.typeId = 224;
        n1.head = {0, 1, 100, "Verformung"};
        n1.data = &d1;
        n2.head = {0, 2, 200, "Brand"};
        n2.data = &d2;
        e1.head = {0, 1, 101, "Extremierung 1"};
        e1.nachweis = &n1;
        k1.head = {0, 1, 102, "LK 1"};
        k1.nachweis = &n1;
        k2.head = {0, 1, 201, "LK 2"};
        k2.nachweis = &n2;
        n1.extremierungen = {&e1};
        n1.kollektive = {&k1};
        n2.kollektive = {&k2};
        checks.nachweise = {&n1, nullptr, &n2};
    }
    Einwirkung a0, a1, imp;
    LastfallGruppe outer, inner;
    Lastfall lf1, lf2, lf3, lf4;
    EinwirkungsGruppe actions;
    NachweisData d1, d2;
    Nachweis n1, n2;
    Extremierung e1;
    Lastkollektiv k1, k2;
    NachweisGruppe checks;
};

class Trees : public WidgetTest {
protected:
    void SetUp() override
    {
        Global_EinwirkungsGruppe = &m.actions;
        Global_NachweisGruppe = &m.checks;
        setLastfallGruppeKindHook([](const LastfallGruppe *enclosing) {
            return enclosing->head.id == 31 ? 0 : 1;
        });
    }
    void TearDown() override
    {
        Global_EinwirkungsGruppe = nullptr;
        Global_NachweisGruppe = nullptr;
        setLastfallGruppeKindHook(nullptr);
        setCheckParameterFieldsSource(nullptr);
        resultItemCount = 0;
        meba95_data.kolp.loadCaseNumbers.clear();
    }
    std::unique_ptr<QStandardItemModel> actionsModel()
    {
        std::unique_ptr<QStandardItemModel> model(new QStandardItemModel);
        model->setItemPrototype(new KOLP_TreeItem(QString(), undefinedType));
        auto *root = new KOLP_TreeItem(QStringLiteral("Gesamte Belastung"), GesamteBelastungType);
        model->appendRow(root);
        EXPECT_EQ(buildEinwirkungTree(root), 1);
        return model;
    }
    FakeModel m;
};

}  // namespace

TEST_F(Trees, ActionCaptionsAre8BitAndNumbered)
{
    char buffer[200];
    ASSERT_TRUE(einwirkungCaption(&m.a0, buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "St\x84ndige Einwirkung: x");
    EXPECT_TRUE(einwirkungCaption(&m.imp, buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "imp");
    Einwirkung other;
    other.head.type = 7;
    EXPECT_TRUE(einwirkungCaption(&other, buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "Einwirkung: ");
    char small[8];
    EXPECT_FALSE(einwirkungCaption(&m.a0, small, sizeof small));
    EXPECT_STREQ(small, "St\x84ndig");  // cut to the buffer

    auto model = actionsModel();
    QStandardItem *root = model->item(0);
    ASSERT_EQ(root->rowCount(), 2);  // the imperfection action has no node
    EXPECT_EQ(root->child(0)->text(), QStringLiteral("Ständige Einwirkung: x"));
    EXPECT_EQ(root->child(1)->text(), QStringLiteral("3: Veränderliche Einwirkung: y"));
    EXPECT_EQ(root->child(1)->data(IdRole).toInt(), 2);
    EXPECT_EQ(variantPointer(root->child(1)->data(ModelRecordRole)), &m.a1);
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
    ASSERT_EQ(outer->rowCount(), 1);
    QStandardItem *inner = outer->child(0);
    EXPECT_EQ(inner->text(), QStringLiteral(" (abschnittsweise aufzuteilen)G2"));
    EXPECT_EQ(inner->data(IdRole).toInt(), 32);
    EXPECT_EQ(findGroupFolderItem(model.get(), action->index(), &m.inner), inner);
    EXPECT_EQ(findGroupFolderItem(model.get(), action->index(), &m.lf1), nullptr);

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
    EXPECT_EQ(m.lf2.treeItem, lf2);
    EXPECT_EQ(variantPointer(lf2->data(RecordRole)), &m.lf2);

    // A root in no model cannot place a group folder.
    KOLP_TreeItem loose(QString(), GesamteBelastungType);
    EXPECT_EQ(buildEinwirkungTree(&loose), 0);
    EXPECT_EQ(buildEinwirkungTree(nullptr), 3);
}

TEST_F(Trees, RebuildMovesTheLoadsInOrder)
{
    auto first = actionsModel();
    auto *lcNode = static_cast<QStandardItem *>(m.lf1.treeItem);
    lcNode->appendRow(new KOLP_TreeItem(QStringLiteral("Last A"), undefinedType));
    lcNode->appendRow(new KOLP_TreeItem(QStringLiteral("Last B"), undefinedType));
    auto second = actionsModel();
    auto *newNode = static_cast<QStandardItem *>(m.lf1.treeItem);
    ASSERT_NE(newNode, lcNode);
    ASSERT_EQ(newNode->rowCount(), 2);
    EXPECT_EQ(newNode->child(0)->text(), QStringLiteral("Last A"));
    EXPECT_EQ(newNode->child(1)->text(), QStringLiteral("Last B"));
    EXPECT_EQ(lcNode->rowCount(), 0);
    first.reset();
    EXPECT_EQ(newNode->rowCount(), 2);
}

TEST_F(Trees, ChecksTreeFlagsAndDefinitionValues)
{
    QStandardItemModel model;
    KOLP_WAND &wall = meba95_data.wall;
    wall.serviceClass = 1;
    wall.durchbGrenzInstN = 300.0;
    EXPECT_EQ(buildNachweisTree(model.invisibleRootItem()), 0);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.item(0)->text(), QStringLiteral("Verformung"));
    ASSERT_EQ(model.item(0)->rowCount(), 2);
    EXPECT_EQ(model.item(0)->child(0)->data(TypeRole).toInt(), ExtremierungType);
    EXPECT_EQ(model.item(0)->child(1)->data(TypeRole).toInt(), Lastfallkollektiv);
    EXPECT_EQ(variantPointer(model.item(0)->child(1)->data(ModelRecordRole)), &m.k1);
    EXPECT_EQ(meba95_data.hasFireCheck, 1);
    EXPECT_EQ(meba95_data.hasDeflectionCheck, 1);
    EXPECT_EQ(wall.serviceClass, 1);  // no definition: unchanged
    EXPECT_EQ(wall.durchbGrenzInstN, 300.0);

    setCheckParameterFieldsSource([](CheckParameterFields *f) {
        static int serviceIndex = 1;
        static double limits[6] = {301, 151, 201, 101, 302, 152};
        f->ints[0] = &serviceIndex;
        for (int i = 0; i < 6; ++i)
            f->reals[5 + i] = &limits[i];
        return true;
    });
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
    wall = KOLP_WAND();
}

TEST_F(Trees, LoadDialogCombosFollowTheTree)
{
    auto model = actionsModel();
    QComboBox actionCombo, loadCaseCombo;
    fillComboFromTree(model.get(), &actionCombo, EinwirkungsType, -1, QModelIndex());
    ASSERT_EQ(actionCombo.count(), 2);
    actionCombo.setCurrentIndex(1);
    // A load below load case 2, which lies in a group folder.
    auto *load = new KOLP_TreeItem(QStringLiteral("Last"), undefinedType);
    static_cast<QStandardItem *>(m.lf2.treeItem)->appendRow(load);
    selectComboAncestor(&actionCombo, EinwirkungsType, load);
    EXPECT_EQ(actionCombo.currentIndex(), 0);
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
    explicit FakeResults(FakeModel &m)
    {
        loadCases = {1, 2, {&m.lf1, &m.lf2}};
        extremes = {1, 7, {&m.e1}};
        collectives = {1, 11, {&m.k1}};
        others = {1, 111, {&m.k2}};
        summary = {1, 15, {&m.n1}};
        lines = {2, 2, {&m.lf4}};
        resultItemCount = 0;
        for (APP_Result_Buffer *b : {&loadCases, &loadCases, &extremes, &collectives, &others,
                                     &summary, &summary, &lines})
            appendResultItem(b, 0);
    }
    APP_Result_Buffer loadCases, extremes, collectives, others, summary, lines;
};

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
    EXPECT_EQ(texts(types), (QStringList{"Lastfall", "Verformung", "Brand"}));
    EXPECT_EQ(types.currentIndex(), 0);
    EXPECT_EQ(types.itemData(0, IdRole).toInt(), -1);
    EXPECT_EQ(types.itemData(2, IdRole).toInt(), 200);
    EXPECT_EQ(types.itemData(1, Qt::UserRole).toInt(), NachweisType);

    QComboBox cases;
    EXPECT_EQ(fillNachweisCombo(&cases, LastfallType, 1, -1), 1);
    EXPECT_EQ(texts(cases), (QStringList{"LF 1", "LF 2"}));
    EXPECT_EQ(variantPointer(cases.itemData(1, ModelRecordRole)), &m.lf2);
    fillNachweisCombo(&cases, LastfallType, 7, -1);
    EXPECT_EQ(texts(cases), (QStringList{"LF 4"}));
    fillNachweisCombo(&cases, LastfallType, 0, -1);
    EXPECT_EQ(cases.count(), 0);

    fillNachweisCombo(&cases, NachweisType, 1, 100);
    EXPECT_EQ(texts(cases), (QStringList{"Extremierung 1", "LK 1", "Zusammenfassung"}));
    EXPECT_EQ(cases.itemData(0, Qt::UserRole).toInt(), ExtremierungType);
    EXPECT_EQ(cases.itemData(1, Qt::UserRole).toInt(), Lastfallkollektiv);
    EXPECT_EQ(cases.itemData(2, Qt::UserRole).toInt(), ZusammenfassungType);
    EXPECT_EQ(variantPointer(cases.itemData(2, ModelRecordRole)), &m.n1);
    EXPECT_EQ(cases.itemData(2, IdRole).toInt(), 100);

    // Stored positions name the entries the combo shows.
    for (int i = 0; i < cases.count(); ++i)
        EXPECT_EQ(findLastfallByIndex(1, 1, i, 100), variantPointer(cases.itemData(i, ModelRecordRole)));
    EXPECT_EQ(findLastfallByIndex(1, 1, 3, 100), nullptr);
    EXPECT_EQ(findLastfallByIndex(1, 0, 1), &m.lf2);
    EXPECT_EQ(findLastfallByIndex(1, 0, 2), nullptr);
    EXPECT_EQ(findLastfallByIndex(0, 0, 0), nullptr);
}

TEST(LastfallGruppeCaption, KindSuffix)
{
    LastfallGruppe g;
    g.head = {31, 4, 1, "G"};
    char buffer[100];
    ASSERT_TRUE(lastfallGruppeCaption(&g, buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "4  (Gruppe B): G");
    g.head.type = 56;
    ASSERT_TRUE(lastfallGruppeCaption(&g, buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "4 : G");
    RecordHead reference;
    reference.type = 0;
    g.reference = &reference;
    ASSERT_TRUE(lastfallGruppeCaption(&g, buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "4  (abschnittsweise aufzuteilen): G");
    char small[6];
    EXPECT_FALSE(lastfallGruppeCaption(&g, small, sizeof small));
    EXPECT_FALSE(lastfallGruppeCaption(nullptr, buffer, sizeof buffer));
}
