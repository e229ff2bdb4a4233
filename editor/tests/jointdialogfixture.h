// Fixture of the joint dialog tests: a joint of the line item fixture's wall with its scene
// item and tree node, a private data folder with a nail and a TOPIX catalogue and an empty DATA
// folder, and helpers that choose a fastener, a diameter or a tree item.
#pragma once

#include "lineitemfixture.h"

#include "editor/fugeitem.h"
#include "editor/fugeitemdialogform.h"
#include "Meba76qt/fastener/fastenercatalog.h"
#include "model/kolpfuge.h"
#include "nad/nadset.h"
#include "platform/orvowin/curob.h"
#include "platform/orvowin/script.h"
#include "testdata/support/tempdir.h"
#include "testdata/support/treeitems.h"

#include <QComboBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTreeWidget>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// The joint dialog on a joint of the point item fixture's wall, with a private data folder that
// holds a nail catalogue and a TOPIX catalogue, and an empty DATA folder.
struct JointDialog : LineItemFixture {
    void SetUp() override
    {
        LineItemFixture::SetUp();
        folder = std::make_unique<TempDir>("fugedlg");
        const std::string root = folder->path();
        std::ofstream(root + "/ec5_nagel.dat") << "1\n1\n3.1 6.8 40 50 60\n";
        std::ofstream(root + "/ec5_topix_k6k_vg.dat") << "1\n1\n6 4 4.3 12 0 80 60\n";
        if (const char *d = std::getenv("DATA"))
            savedData = d;
        setenv("DATA", (root + "/nodata").c_str(), 1);
        savedPrivate = CurOb_Privat_Datapath();
        Set_CurOb_Privat_Datapath(root.c_str());
        resetFastenerCatalogues();
        savedNad = activeEc5Nad;
        activeEc5Nad = nullptr;
    }
    void TearDown() override
    {
        activeEc5Nad = savedNad;
        resetFastenerCatalogues();
        Set_CurOb_Privat_Datapath(savedPrivate.c_str());
        if (savedData.empty())
            unsetenv("DATA");
        else
            setenv("DATA", savedData.c_str(), 1);
        EXPECT_EQ(KVTScriptPending(), 0);
        KVTScriptClear();
        LineItemFixture::TearDown();
    }
    KOLP_TreeItem *jointNode(KOLP_FUGE **record)
    {
        auto *r = new KOLP_FUGE(-1000, 0, 1000, 0, 1, nullptr);  // owned by the node
        auto *item = new FugeItem(wall, QStringLiteral("Fuge 1"), -1000, 0, 1000, 0, &scene);
        KOLP_TreeItem *n = node(item->name, FugeItemType, item, r);
        item->setTreeItem(n);
        *record = r;
        return n;
    }

    std::unique_ptr<TempDir> folder;
    std::string savedData, savedPrivate;
    NadEc5Params *savedNad = nullptr;
};

// The dialog on a wall with its own layup (the tests set its thickness); the wall record is
// restored afterwards.
struct OwnLayup : JointDialog {
    void SetUp() override
    {
        JointDialog::SetUp();
        savedWall = meba95_data.wall;
        meba95_data.wall.userLayup = 1;
    }
    void TearDown() override
    {
        meba95_data.wall = savedWall;
        JointDialog::TearDown();
    }
    KOLP_WAND savedWall;
};

// Makes the fastener of the code current in the tree; codes the tree does not offer are added
// under the first group, as a loaded joint may carry them. The tree's slots do not run (the
// activity rules would replace a fastener that the connection type does not allow).
inline void chooseFastener(QTreeWidget *tree, int code)
{
    QTreeWidgetItem *item = treeItemWithData(tree, code);
    if (!item) {
        item = new QTreeWidgetItem(tree->topLevelItem(0));
        item->setData(0, Qt::UserRole, code);
    }
    const QSignalBlocker quiet(tree);
    tree->setCurrentItem(item);
}

// Checks the radio button without the slots of it and of its siblings (the button that loses
// its check included).
inline void checkQuietly(QRadioButton *button)
{
    std::vector<std::unique_ptr<QSignalBlocker>> quiet;
    for (QRadioButton *sibling : button->parentWidget()->findChildren<QRadioButton *>())
        quiet.push_back(std::make_unique<QSignalBlocker>(sibling));
    button->setChecked(true);
}

// The line in the form's coordinate boxes without the boxes' slots.
inline void typeLineQuietly(Ui_FugeItemDialog *ui, int xa, int ya, int xe, int ye)
{
    const int values[] = {xa, ya, xe, ye};
    QSpinBox *const boxes[] = {ui->sb_xa, ui->sb_ya, ui->sb_xe, ui->sb_ye};
    for (int i = 0; i < 4; ++i) {
        const QSignalBlocker quiet(boxes[i]);
        boxes[i]->setValue(values[i]);
    }
}

inline void chooseDiameter(QComboBox *box, double d)
{
    box->clear();
    box->addItem(QString::number(d), d);
}

// The texts and the integer data of a list's entries.
inline QStringList comboTexts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

inline QList<int> comboData(const QComboBox *box)
{
    QList<int> data;
    for (int i = 0; i < box->count(); ++i)
        data << box->itemData(i).toInt();
    return data;
}

