// A joint created, designed and saved in the main window with the shipped catalogues: "Neue
// Fuge", a wood screw with a plywood board in the joint dialog, OK, save and reopen.
#include "app/tests/windowfixture.h"

#include "editor/fugeitemdialog.h"
#include "editor/fugeitemdialogform.h"
#include "editor/orvospinbox.h"
#include "Meba76qt/HolzGueten/vmnamen.h"
#include "Meba76qt/fastener/fastenercatalog.h"
#include "model/kolpclipboard.h"
#include "model/kolpfuge.h"
#include "testdata/support/treeitems.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>

#include <cstdlib>

namespace {

QByteArray recordBytes(const KOLP_FUGE &joint)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    writeRecord(s, joint);
    return bytes;
}

} // namespace

class JointDesignTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        if (const char *d = std::getenv("DATA"))
            savedData = d;
        setenv("DATA", KOLPS_SOURCE_DIR "/data", 1);
        savedPrivate = CurOb_Privat_Datapath();
        Set_CurOb_Privat_Datapath(QFile::encodeName(dir.path()).constData());
        resetFastenerCatalogues();
    }
    void TearDown() override
    {
        resetFastenerCatalogues();
        Set_CurOb_Privat_Datapath(savedPrivate.c_str());
        if (savedData.empty())
            unsetenv("DATA");
        else
            setenv("DATA", savedData.c_str(), 1);
        WindowTest::TearDown();
    }
    std::string savedData, savedPrivate;
};

TEST_F(JointDesignTest, NewJointDesignedSavedAndReopened)
{
    // A wall of the first catalogue layup (140 mm).
    writeProject([] {
        meba95_data.wall.width = 4000.0;
        meba95_data.wall.height = 2800.0;
    });
    auto w = open();
    ASSERT_TRUE(meba95_data.wall.aufbau());
    ASSERT_DOUBLE_EQ(meba95_data.wall.aufbau()->d_gesamt, 140.0);

    QStringList nails, screws, shown;
    QString fv;
    kvt::scriptAction([&](QWidget *box) {
        auto *dialog = qobject_cast<FugeItemDialog *>(box);
        if (!dialog)
            return int(QDialog::Rejected);
        Ui_FugeItemDialog *ui = dialog->form();
        ui->tree_vm->setCurrentItem(treeItemWithData(ui->tree_vm, VM_NAGEL));
        for (int i = 0; i < ui->cob_vm_d->count(); ++i)
            nails << ui->cob_vm_d->itemText(i);
        ui->cb_Bemessung->setChecked(true);
        ui->rbDeckOben->click();
        ui->rbDeckSperrholz->click();
        ui->rb_deckbrett_para->click();
        ui->sb_deck_t->setValue(24.0);
        ui->tree_vm->setCurrentItem(treeItemWithData(ui->tree_vm, VM_SCHRAUBE_2A));
        for (int i = 0; i < ui->cob_vm_d->count(); ++i)
            screws << ui->cob_vm_d->itemText(i);
        ui->cob_vm_d->setCurrentIndex(ui->cob_vm_d->findData(8.0));
        ui->cob_vm_l->setCurrentIndex(ui->cob_vm_l->findText(QStringLiteral("100 mm")));
        ui->cpl.automatic->setChecked(true);
        // The board, its edge distances and rows at their minima ("min"): nothing lies below.
        ui->cbDeckbrett_min->setChecked(true);
        if (!ui->vm_erg_widerstand->isHidden())
            for (QLabel *l : {ui->lb_FvRk, ui->lb_Faxk_t1, ui->lb_Faxk_t2, ui->lb_Faxk_c,
                              ui->lb_FheadRk})
                shown << l->text();
        dialog->accept();
        return dialog->result();
    });
    KOLP_TreeItem *node = w->newJoint(true);
    ASSERT_NE(node, nullptr);
    EXPECT_FALSE(nails.isEmpty());
    EXPECT_TRUE(screws.contains(QStringLiteral("8.00 mm")));
    KOLP_FUGE *joint = meba95_data.joints.last();
    EXPECT_EQ(joint->connectionType, FUGE_STOSSBRETT_OBEN);
    EXPECT_EQ(joint->fastener.fastenerType, VM_SCHRAUBE_2A);
    EXPECT_DOUBLE_EQ(joint->fastener.d, 8.0);
    EXPECT_DOUBLE_EQ(joint->boardThickness, 24.0);
    EXPECT_EQ(joint->bemessen, 1);
    EXPECT_EQ(joint->modeCpl, FUGE_FEDER_AUTO);
    // Designed from new: the spring about the normal is the connection's own ("auto"), the
    // others as the record's defaults give them; the first row stands at its distance from the
    // joint edge, not on the joint line.
    EXPECT_EQ(joint->modeCmn, FUGE_FEDER_AUTO);
    EXPECT_EQ(joint->modeCpm, FUGE_FEDER_STARR);
    EXPECT_GT(joint->edgeDistance, 0.0);

    // The capacities shown are those of the saved joint's own computation (the line is vertical
    // and the board's face grain runs along it: both take the angle of the line).
    KOLP_FUGE computed = *joint;
    const int code = computed.setupConnection();
    ASSERT_TRUE(code == 0 || code >= 1000) << code;
    ASSERT_EQ(shown.size(), 5);
    auto newtons = [](double v) { return QString::number(v, 'f', 0) + QStringLiteral(" N"); };
    EXPECT_GT(computed.oneSide.capacity.capacity, 0.0);
    EXPECT_EQ(shown, (QStringList{newtons(computed.oneSide.capacity.capacity),
                                  newtons(computed.oneSide.capacity.faxkT1),
                                  newtons(computed.oneSide.capacity.faxkT2),
                                  newtons(computed.oneSide.capacity.faxkC),
                                  newtons(computed.oneSide.headCapacity)}));
    // c_p,l on "auto": the box showed the joint's automatic value in kN/m2 (the N/mm2 of the
    // formula x 1000), which OK stored; the joint's spring is that value.
    EXPECT_GT(joint->userCpl, 0.0);
    EXPECT_NEAR(joint->userCpl, joint->autoCpl() * 1000, 0.005);
    EXPECT_NEAR(joint->federCpl(), joint->userCpl, 0.005);

    // Saved and read again: the same record.
    const QByteArray saved = recordBytes(*joint);
    ASSERT_EQ(meba95_data.write_data(), 0);
    w.reset();
    resetWindowProject();
    auto again = open();
    ASSERT_EQ(meba95_data.joints.size(), 1);
    EXPECT_EQ(recordBytes(*meba95_data.joints.first()), saved);
}
