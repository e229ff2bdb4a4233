// The area load dialog.
#include "editor/arealoaditemdialog.h"

#include "editor/arealoaditem.h"
#include "editor/arealoaditemdialogform.h"
#include "editor/orvospinbox.h"
#include "model/kolpbase.h"
#include "model/kolpdata.h"
#include "model/kolploads.h"
#include "model/kolptreeitem.h"
#include "model/kolptrees.h"
#include "orvoextr/einwirkung/lastfall.h"
#include "platform/orvowin/script.h"
#include "platform/text/dostext.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>

// Lets the user edit one area load: the constructor copies the record into the widgets, and
// accept() writes the widgets back to the record and then to the scene item. Nothing reaches the
// record before OK. Changing the action refills the load cases and, for a load that has no load
// case yet, also resets the unit weight through weightOfAction(). Two flags steer this:
// weightFollowsAction ends with the first weight the user enters, and settingWeight marks values
// the dialog sets itself. The combos and fields are filled before their signals are connected, so
// loading does not count as input.
AreaLoadItemDialog::AreaLoadItemDialog(QWidget *parent, QStandardItemModel *model,
                                       KOLP_TreeItem *node)
    : ElementItemDialog(parent, node, "flaechenlast"), ui(new Ui_AreaLoadItemDialog)
{
    record = static_cast<KOLP_AREALOAD *>(recordPointer());
    item = static_cast<AreaLoadItem *>(sceneItemPointer());
    ui->setupUi(this);
    limitNameField(ui->le_name);

    // Faltwerk sets both flags, Scheibe only the first and Platte only the second.
    const bool inPlane = calc_mode == CALC_SCHEIBE || calc_mode == CALC_FALTWERK;
    const bool plate = calc_mode == CALC_PLATTE || calc_mode == CALC_FALTWERK;
    // Disabled buttons still show the stored direction, and accept() still reads them; that is how
    // it notices a direction that does not suit the mode.
    ui->rb_rho_y->setEnabled(calc_mode == CALC_FALTWERK);
    ui->rb_rho_z->setEnabled(calc_mode == CALC_FALTWERK);
    for (QWidget *w : {static_cast<QWidget *>(ui->lb_qx), static_cast<QWidget *>(ui->sb_qx),
                       static_cast<QWidget *>(ui->lb_qx_e), static_cast<QWidget *>(ui->lb_qy),
                       static_cast<QWidget *>(ui->sb_qy), static_cast<QWidget *>(ui->lb_qy_e)})
        w->setEnabled(inPlane);
    for (QWidget *w : {static_cast<QWidget *>(ui->lb_qz), static_cast<QWidget *>(ui->sb_qz),
                       static_cast<QWidget *>(ui->lb_qz_e)})
        w->setEnabled(plate);

    fillLoadCaseCombos(model, ui->cob_Einwirkung, ui->cob_Lastfall, treeItem);
    if (record) {
        ui->sb_wichte->setValue(record->gamma);
        ui->sb_qx->setValue(record->qx);
        ui->sb_qy->setValue(record->qy);
        ui->sb_qz->setValue(record->qz);
        // A stored value other than 0 or 1 ticks neither button here.
        if (record->weightDirection == 0)
            ui->rb_rho_y->setChecked(true);
        else if (record->weightDirection == 1)
            ui->rb_rho_z->setChecked(true);
        ui->le_name->setText(fromDosText(record->name));
    }

    connect(ui->cob_Einwirkung, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            QOverload<int>::of(&AreaLoadItemDialog::update_cob_Lastfall));
    // A load without load case is new: its weight follows the action until the user types one.
    weightFollowsAction = record && record->loadCase < 0;
    // Kept because weightOfAction() may overwrite the field with 0 and needs this value again when
    // a permanent action is chosen.
    defaultWeight = record ? record->gamma : 0.0;
    // The combo has its entry already and will send no signal for it, so the first adjustment is
    // made by hand.
    weightOfAction();
    connect(ui->cob_Einwirkung, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { weightOfAction(); });
    connect(ui->sb_wichte, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, [this] {
        // setValue() emits valueChanged just as typing does; the flag tells the two apart.
        if (!settingWeight)
            weightFollowsAction = false;
    });
    connectHelp(ui->buttonBox);
    adjustSize();
}

AreaLoadItemDialog::~AreaLoadItemDialog()
{
    // Closing hides the spin boxes, and a spin box hidden with a typed text commits it: the
    // weight's slot must not run while the base class takes the dialog down.
    disconnect(ui->sb_wichte, nullptr, this, nullptr);
    // Frees only the struct of pointers; the widgets belong to their Qt parents.
    delete ui;
}

void AreaLoadItemDialog::update_cob_Lastfall(int)
{
    // The signal's index is not used, since the helper gets the action combo itself.
    updateLoadCaseCombo(ui->cob_Einwirkung, ui->cob_Lastfall, -1);
}

void AreaLoadItemDialog::update_cob_Lastfall()
{
    update_cob_Lastfall(-1);
}

const Einwirkung *AreaLoadItemDialog::chosenAction() const
{
    // Two steps: the combo entry holds the tree node, and the node holds the Einwirkung record.
    const QStandardItem *node = variantToItem(ui->cob_Einwirkung->currentData(Qt::UserRole));
    return node ? static_cast<const Einwirkung *>(variantPointer(node->data(ModelRecordRole)))
                : nullptr;
}

void AreaLoadItemDialog::weightOfAction()
{
    const Einwirkung *action = chosenAction();
    // A load that already has a load case keeps its stored weight whatever action is chosen.
    if (!weightFollowsAction || !action)
        return;
    // The signal arrives while setValue() is still running, so the flag needs to stand only around
    // this call. With a default of 25, going from a permanent action to another and back shows 25,
    // 0, 25.
    settingWeight = true;
    ui->sb_wichte->setValue(action->actionType == 1 ? defaultWeight : 0.0);
    settingWeight = false;
}

bool AreaLoadItemDialog::confirmWeight()
{
    const Einwirkung *action = chosenAction();
    const double weight = ui->sb_wichte->value();
    // There is nothing to ask without an action, for a permanent one (type 1) or for weight 0.
    if (!action || action->actionType == 1 || weight == 0.0)
        return true;
    const QString kind = action->actionType == 2 ? QStringLiteral("veränderlichen")
                                                 : QStringLiteral("nicht ständigen");
    // The component as the calculation mode names it.
    const QString component = calc_mode == CALC_SCHEIBE  ? QStringLiteral("der Wand")
                              : calc_mode == CALC_PLATTE ? QStringLiteral("der Platte")
                                                         : QStringLiteral("des Faltwerks");
    // The number fills %1 first; the three texts then go in by a single arg() call, so a percent
    // sign in the action's name is not taken for a placeholder.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Hinweis"),
                    QStringLiteral("Die Wichte %1 kN/m³ fügt der %2 Einwirkung „%3“ das "
                                   "Eigengewicht %4 hinzu.\nDas Eigengewicht gehört zu "
                                   "einer ständigen Einwirkung.\n\nWichte trotzdem übernehmen?")
                        .arg(weight, 0, 'f', 3)
                        .arg(kind, ui->cob_Einwirkung->currentText(), component),
                    QMessageBox::Yes | QMessageBox::No);
    // Enter means No, so the weight is taken only by a deliberate Yes.
    box.setDefaultButton(QMessageBox::No);
    if (kvt::execModal(&box, QMessageBox::No, "Wichte bei nicht ständiger Einwirkung") ==
        QMessageBox::Yes)
        return true;
    ui->sb_wichte->setFocus();
    return false;
}

void AreaLoadItemDialog::accept()
{
    // Without a record there is nowhere to store the input, so OK closes the dialog like Cancel.
    if (!record) {
        QDialog::reject();
        return;
    }
    // Asked before the first assignment: after a No the record is still unchanged.
    if (!confirmWeight())
        return;
    record->qx = ui->sb_qx->value();
    record->qy = ui->sb_qy->value();
    record->qz = ui->sb_qz->value();
    record->gamma = ui->sb_wichte->value();

    const QString corrected =
        QStringLiteral("Richtung der Eigengewichtslast wird automatisch korrigiert\n");
    // Tests the mode together with the ticked button. In Faltwerk neither of the first two
    // branches applies, and the choice is stored as it stands; with no button ticked the stored
    // direction stays.
    if (calc_mode == CALC_SCHEIBE && ui->rb_rho_z->isChecked()) {
        showElementMessage(QStringLiteral("Warnung"), corrected +
                           QStringLiteral("Eigengewicht wirkt nun in y-Richtung (Scheibenrichtung)"),
                           QStringLiteral(":/warning_msg_symbol.png"));
        record->weightDirection = 0;
    } else if (calc_mode == CALC_PLATTE && ui->rb_rho_y->isChecked()) {
        showElementMessage(QStringLiteral("Warnung"), corrected +
                           QStringLiteral("Eigengewicht wirkt nun in z-Richtung (Plattenrichtung)"),
                           QStringLiteral(":/warning_msg_symbol.png"));
        record->weightDirection = 1;
    } else if (ui->rb_rho_y->isChecked()) {
        record->weightDirection = 0;
    } else if (ui->rb_rho_z->isChecked()) {
        record->weightDirection = 1;
    }

    // The field's size is passed along as the limit, and the constructor reads the name back with
    // fromDosText().
    setDosName(record->name, sizeof record->name, ui->le_name->text());
    applyItemName(item, treeItem, ui->le_name->text());

    int id = -1;
    // With no load case selected, the record and the item both keep their former one.
    QStandardItem *loadCase = currentLoadCase(ui->cob_Lastfall, &id);
    if (loadCase)
        record->loadCase = id;
    if (item) {
        if (loadCase) {
            item->loadCaseItem = loadCase;
            item->setId(id);
        }
        // The item draws its label from its own copies, so they must follow the record before
        // update() requests the repaint.
        item->qx = record->qx;
        item->qy = record->qy;
        item->unitWeight = record->gamma;
        item->update();
    }
    QDialog::accept();
}

